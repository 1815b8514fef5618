// The performance tracker: the time-dilation gate of its report, its forwarding to the installed collector, and
// what it does without one.

#include "Analytics/HWGPerformanceTracking.h"

#include "Analytics/JourneyAnalytics.h"
#include "GameFramework/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
	// Writes each start, stop, report and log call as one line of text in Calls, so a test can
	// compare a whole sequence of calls with plain strings. Reading the data leaves no line; it
	// hands back whatever the test put into Data.
	class FRecordingCollector : public IPerformanceCollectorPort
	{
	public:
		void StartProfile() override { Calls.push_back("start"); }
		void StopProfile() override { Calls.push_back("stop"); }
		TArray<FPerformanceStat> GetPerformanceData() override { return Data; }
		void ReportPerformanceDataToAnalytics(const FString& EventName, TMap<FString, FString>& Values) override
		{
			Calls.push_back("report " + EventName.ToStdString() + Join(Values));
		}
		void LogPerformanceData(const FString& Title, TMap<FString, FString>& Values) override
		{
			Calls.push_back("log " + Title.ToStdString() + Join(Values));
		}

		// Each pair gets a leading space, so an empty map adds nothing and the event name stands
		// alone in the line. The pairs follow the map's own iteration order.
		static std::string Join(const TMap<FString, FString>& Values)
		{
			std::string Text;
			for (const auto& [Key, Value] : Values)
			{
				Text += " " + Key.ToStdString() + "=" + Value.ToStdString();
			}
			return Text;
		}

		TArray<FPerformanceStat> Data;
		std::vector<std::string> Calls;
	};

	// Notes autotest events as text, with the flush flag as a suffix; the other overrides are the
	// least the interface accepts.
	class FAutotestBackend : public IJourneyAnalyticsBackend
	{
	public:
		void ApplyProviderModeSettings(const FAnalyticsModeSettings&) override {}
		std::unique_ptr<IGameStatsInstance> CreateGameStatsInstance() override { return nullptr; }
		void SendAutotestEvent(const FString& EventName, bool bFlushFirst) override
		{
			Events.push_back(EventName.ToStdString() + (bFlushFirst ? " flushed" : ""));
		}
		bool IsPerformanceCollectorEnabled() override { return true; }

		std::vector<std::string> Events;
	};

	class PerformanceTrackingTest : public ::testing::Test
	{
	protected:
		// The body runs after the members are built, so both addresses point to finished objects
		// when they are installed.
		PerformanceTrackingTest()
		{
			SetPerformanceCollectorPort(&Collector);
			SetJourneyAnalyticsBackend(&Backend);
		}
		// The installed pointers are raw. They are cleared here because Collector and Backend are
		// destroyed right after this body, and a later call would otherwise reach dead objects.
		~PerformanceTrackingTest() override
		{
			SetPerformanceCollectorPort(nullptr);
			SetJourneyAnalyticsBackend(nullptr);
			DestroyObject(World);
		}

		UWorld* World = NewObject<UWorld>();
		FRecordingCollector Collector;
		FAutotestBackend Backend;
	};
} // namespace

// Values measured while the game runs slowed down or sped up by more than a hundredth are not sent; the answer says
// whether the report went out. Without a world the dilation is 1.
TEST_F(PerformanceTrackingTest, TheReportGoesOutOnlyNearNormalSpeed)
{
	// The edge case 1.01f is stored as about 1.00999999, so its distance from 1 is just under a
	// hundredth and the report goes out. At 1.02f and 0.98f the distance is about 0.02 and it is
	// held back.
	const struct
	{
		float Dilation;
		bool bReported;
	} Cases[] = {
	    {1.0f, true}, {1.005f, true}, {0.995f, true}, {1.01f, true}, {1.02f, false},
	    {0.98f, false}, {0.5f, false}, {2.0f, false}, {0.0f, false},
	};
	UHWGPerformanceTracking* Tracker = UHWGPerformanceTracking::CreatePerformanceTracker(World);
	ASSERT_EQ(Tracker->GetOuter(), World);
	for (const auto& Case : Cases)
	{
		World->GetWorldSettings()->SetTimeDilation(Case.Dilation);
		// Without this a refused report would still show the line of the case before it.
		Collector.Calls.clear();
		TMap<FString, FString> Values{{"stretch", "rapids"}};
		EXPECT_EQ(Tracker->ReportPerformanceDataToAnalytics("perf_run", Values), Case.bReported) << Case.Dilation;
		EXPECT_EQ(Collector.Calls, Case.bReported ? std::vector<std::string>{"report perf_run stretch=rapids"}
		                                          : std::vector<std::string>{})
		    << Case.Dilation;
	}

	// The world is left at a speed the table above refuses, so a true answer from the unplaced
	// tracker cannot have come from this world.
	World->GetWorldSettings()->SetTimeDilation(0.5f);
	UHWGPerformanceTracking* Unplaced = UHWGPerformanceTracking::CreatePerformanceTracker(nullptr);
	TMap<FString, FString> None;
	EXPECT_TRUE(Unplaced->ReportPerformanceDataToAnalytics("perf_run", None)) << "no world: normal speed";
}

// Every call reaches the one collector, whichever tracker makes it; without a collector nothing happens, the data
// is empty and the report still answers the dilation test.
TEST_F(PerformanceTrackingTest, CallsForwardToTheCollectorAndDoNothingWithoutIt)
{
	UHWGPerformanceTracking* First = UHWGPerformanceTracking::CreatePerformanceTracker(World);
	UHWGPerformanceTracking* Second = UHWGPerformanceTracking::CreatePerformanceTracker(World);
	// Filled after both trackers exist and read back through the second one, which shows that the
	// data is fetched from the collector at the call.
	Collector.Data = {{"AvgFPS", 29.5f}, {"Hitches", 3.0f}};

	TMap<FString, FString> Values{{"build", "dev"}, {"area", "river"}};
	First->StartProfile();
	Second->StopProfile();
	First->LogPerformanceData("Crossing", Values);
	// Values was given build first, but the text has area first: the expected line depends on the
	// map walking its keys in sorted order.
	EXPECT_EQ(Collector.Calls, (std::vector<std::string>{"start", "stop", "log Crossing area=river build=dev"}));
	EXPECT_EQ(Second->GetPerformanceData(), Collector.Data);
	First->TriggerControlAnalyticsEvent("LevelLoaded");
	// An empty name is not filtered out; it arrives as the bare suffix.
	First->TriggerControlAnalyticsEvent("");
	EXPECT_EQ(Backend.Events, (std::vector<std::string>{"LevelLoaded flushed", " flushed"}));

	// The collector object itself lives on, so its emptied call list can prove that nothing
	// reaches it any more.
	SetPerformanceCollectorPort(nullptr);
	Collector.Calls.clear();
	First->StartProfile();
	First->StopProfile();
	First->LogPerformanceData("Crossing", Values);
	EXPECT_TRUE(First->GetPerformanceData().empty());
	EXPECT_TRUE(First->ReportPerformanceDataToAnalytics("perf_run", Values));
	// The same call now answers false, so the speed decides the answer even when there is nobody
	// to report to.
	World->GetWorldSettings()->SetTimeDilation(1.02f);
	EXPECT_FALSE(First->ReportPerformanceDataToAnalytics("perf_run", Values));
	EXPECT_TRUE(Collector.Calls.empty());
}
