// The performance collector over the engine's tracking chart fed with synthetic frames, its analytics event and log
// lines, the log verbosity names and the no-op performance monitor.

#include "VellmarkPerformanceCollector.h"

#include "EngineTestSupport.h"
#include "HAL/ConsoleCommandHandlers.h"
#include "Logging/OutputDevice.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Modules/ModuleManager.h"
#include "Performance/PerformanceTracking.h"
#include "VellmarkBundleUtils.h"
#include "VellmarkLogModule.h"

#include <gtest/gtest.h>

namespace
{
	// The platform seconds the collector sees; they move only when Play adds to them, which makes
	// start and stop times exact.
	double GSeconds = 100.0;
	double TestSeconds()
	{
		return GSeconds;
	}

	std::vector<std::string> ItemNames(const TArray<FPerformanceItem>& Items)
	{
		std::vector<std::string> Names;
		for (const FPerformanceItem& Item : Items)
		{
			Names.push_back(Item.Name.ToStdString());
		}
		return Names;
	}

	// The seven rows that come even without measured time, in the order in which they close the
	// list.
	const std::vector<std::string> AlwaysRows = {"CPUMemoryMB.Used",      "CPUMemoryMB.Peak", "PhysicalMemoryMB.Used",
	                                             "PhysicalMemoryMB.Peak", "TotalCaptureTime", "CaptureStartTime",
	                                             "CaptureEndTime"};
} // namespace

class PerformanceCollectorTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		LINK_STATIC_MODULE(VellmarkPerformanceCollector);
		LINK_STATIC_MODULE(VellmarkAnalyticsDataHandler);
		FVellmarkBundleUtils::ResetCachesForTesting();
		FPerformanceTracking::SetPlatformSecondsSource(TestSeconds);
		// A global outlives the single test, so it is set back before each one.
		GSeconds = 100.0;
	}
	void TearDown() override
	{
		// Unloaded first, while the test clock and the seconds source are still in place for
		// anything the shutdown reads.
		FModuleManager::Get().UnloadModule("VellmarkPerformanceCollector");
		FPerformanceTracking::SetPlatformSecondsSource(nullptr);
		FCommandLine::Set("");
	}
	void Start(const std::string& Config = std::string())
	{
		WriteTextFile(Folders.ProjectDir() + "Config/DefaultEngine.ini", "[VellmarkPerformanceCollector]\n" + Config);
		// Drops the cached configuration, so the file just written is the one read when the module
		// loads.
		FConfigCacheIni::Get().UnloadAll();
		FModuleManager::Get().LoadModule("VellmarkAnalyticsDataHandler");
		FModuleManager::Get().LoadModule("VellmarkPerformanceCollector");
	}
	// Frames of 1/30 s, and every tenth a 0.2 s hitch bound by the GPU.
	void Play(int Frames)
	{
		for (int Frame = 0; Frame < Frames; ++Frame)
		{
			// Frames 9, 19, 29 and so on: 60 frames hold 6 hitches and 54 ordinary frames.
			const bool bHitch = Frame % 10 == 9;
			FFrameData Data;
			Data.DeltaSeconds = bHitch ? 0.2 : 1.0 / 30.0;
			Data.GameThreadSeconds = 0.012;
			Data.RenderThreadSeconds = 0.010;
			Data.GPUSeconds = bHitch ? 0.19 : 0.008;
			// Rises by one per frame, so the minimum is the first frame's 100 and a mix-up of
			// average, minimum and maximum would show.
			Data.DrawCalls = 100 + Frame;
			Data.PrimitivesDrawn = 5000;
			FPerformanceTracking::FeedFrame(Data);
			// Both clocks move by the frame's length: TotalCaptureTime is taken from the date
			// clock, CaptureStartTime and CaptureEndTime from the platform seconds.
			Clock.Advance(FTimespan::FromSeconds(Data.DeltaSeconds));
			GSeconds += Data.DeltaSeconds;
		}
	}

	FScopedEngineFolders Folders;
	// Declared before its guard, so the guard is destroyed first and never refers to a dead clock.
	FFixedDateTimeClock Clock{FDateTime(2026, 5, 4, 9, 0, 0)};
	FScopedDateTimeClock ClockGuard{Clock};
};

TEST_F(PerformanceCollectorTest, ValueRowsComeInTheirOrderAndOnlyWhenMeasured)
{
	Start();
	// Before any profile: only the memory and capture rows.
	EXPECT_EQ(ItemNames(UVellmarkPerformanceCollector::GetPerformanceData()), AlwaysRows);
	TMap<FString, FString> Extra{{"level", "Thistlemere"}};
	// A session starts even while the handler is disabled; the event reported next is still not
	// cached.
	ASSERT_TRUE(UVellmarkPerformanceCollector::StartSession("s"));
	UVellmarkPerformanceCollector::ReportPerformanceDataToAnalytics("perf", Extra);
	const TArray<FString> Cached = UVellmarkPerformanceCollector::GetDataHandler()->GetCachedEvents();
	ASSERT_EQ(Cached.size(), 0u) << "the collector's handler starts disabled";

	UVellmarkPerformanceCollector::SetEnabled(true);
	// Still no profile, so this is the forced form of the event: the script expects all 28
	// performance rows with -1, beside real numbers for the memory and capture rows.
	UVellmarkPerformanceCollector::ReportPerformanceDataToAnalytics("perf", Extra);
	ASSERT_EQ(UVellmarkPerformanceCollector::GetDataHandler()->GetCachedEvents().size(), 1u);
	const FString Path = Folders.ProjectDir() + "event.json";
	WriteTextFile(Path, UVellmarkPerformanceCollector::GetDataHandler()->GetCachedEvents()[0].ToStdString());
	// The script merges the objects in "extra" into one table before it looks the rows up by name.
	// It prints "ok" only if every assertion held.
	EXPECT_EQ(RunPython("import json\ne = json.load(open('" + Path.ToStdString() + R"('))
x = {}
for d in e.get('extra', []): x.update(d)
assert e['category'] == 'performance', e
assert x['level'] == 'Thistlemere'
rows = ['MeasuredPerfTime', 'FPS', 'HitchesPerMinute', 'AvgHitchTime'] + ['DynamicResolution.' + s for s in ('Avg', 'Min', 'Max')] + ['FrameTime.' + s for s in ('Avg', 'Min', 'Max')]
for u in ('GameThread', 'RenderThread', 'RHIThread', 'GPU'):
    rows += [u + '.AvgTime', u + '.HitchesPerMinute', u + '.PercentFramesBound']
rows += ['DrawCalls.' + s for s in ('Avg', 'Min', 'Max')] + ['PrimitivesDrawn.' + s for s in ('Avg', 'Min', 'Max')]
assert len(rows) == 28
for r in rows:
    assert x[r] == -1, (r, x.get(r))
for r in ('CPUMemoryMB.Used', 'TotalCaptureTime', 'CaptureStartTime', 'CaptureEndTime'):
    assert isinstance(x[r], (int, float)), r
print('ok')
)"),
	          "ok\n");

	// A profile of 3 s of frames: the performance rows come first, with the chart's figures.
	UVellmarkPerformanceCollector::StartProfile();
	EXPECT_TRUE(UVellmarkPerformanceCollector::IsProfiling());
	// 54 frames of 1/30 s make 1.8 s and 6 hitches of 0.2 s make 1.2 s, 3.0 s together.
	Play(60);
	UVellmarkPerformanceCollector::StopProfile();
	EXPECT_FALSE(UVellmarkPerformanceCollector::IsProfiling());
	// Stopping must also take the chart out of the engine's list, not just clear the collector's
	// pointer.
	EXPECT_EQ(FPerformanceTracking::NumPerformanceDataConsumers(), 0);
	const TArray<FPerformanceItem> Items = UVellmarkPerformanceCollector::GetPerformanceData();
	// 28 performance rows and the 7 that always come.
	ASSERT_EQ(Items.size(), 35u);
	EXPECT_EQ(Items[0].Name, "MeasuredPerfTime");
	const double Measured = 54 * (1.0 / 30.0) + 6 * 0.2;
	EXPECT_NEAR(Items[0].Value, Measured, 1e-4);
	// 60 frames in 3 s are 20 frames per second.
	EXPECT_NEAR(Items[1].Value, 60.0 / Measured, 1e-3); // FPS
	// 6 hitches in 3 s, which is 0.05 minutes, make 120 per minute.
	EXPECT_NEAR(Items[2].Value, 6.0 / (Measured / 60.0), 1e-3);
	// The first 10 rows are the 4 single figures and two triples; the four units with 3 rows each
	// fill 10 to 21, so the last GPU row is 21.
	EXPECT_EQ(Items[21].Name, "GPU.PercentFramesBound");
	// The GPU takes longest only in the 6 hitches, and 6 of 60 frames are 10 percent.
	EXPECT_NEAR(Items[21].Value, 10.0, 1e-4);
	EXPECT_EQ(Items[23].Name, "DrawCalls.Min");
	EXPECT_EQ(Items[23].Value, 100.0f);
	const std::vector<std::string> Names = ItemNames(Items);
	EXPECT_EQ(std::vector<std::string>(Names.end() - 7, Names.end()), AlwaysRows);
	// The closing seven begin at index 28, four of them memory rows, so the capture times sit at
	// 32 to 34.
	EXPECT_NEAR(Items[32].Value, Measured, 1e-4) << "TotalCaptureTime: now minus the chart's start";
	// GSeconds was still 100 when the profile started; the end lies the 3 s of play later.
	EXPECT_EQ(Items[33].Value, 100.0f);
	EXPECT_NEAR(Items[34].Value, 100.0 + Measured, 1e-3);

	// Frames after the stop go nowhere; a disabled collector drops a running chart.
	Play(10);
	// No chart is registered any more, and the getter then leaves the snapshot alone, so the
	// earlier figure must come back unchanged.
	EXPECT_NEAR(UVellmarkPerformanceCollector::GetPerformanceData()[0].Value, Measured, 1e-4);
	UVellmarkPerformanceCollector::StartProfile();
	// Switching off ends the profile without a call to StopProfile.
	UVellmarkPerformanceCollector::SetEnabled(false);
	EXPECT_FALSE(UVellmarkPerformanceCollector::IsProfiling());
	EXPECT_FALSE(UVellmarkPerformanceCollector::IsEnabled());
}

TEST_F(PerformanceCollectorTest, LogLinesFrameTheSnapshot)
{
	Start();
	// Counted from an empty snapshot, so the test doesn't depend on how many figure lines the
	// engine prints.
	const size_t Figures = FHealthSnapshot().GetFigureLines().size();
	// Keeps the lines of the collector's snapshot category alone, as anything else logged
	// meanwhile would upset the counts and positions.
	const auto Logged = [](const FScopedLogCapture& Log)
	{
		std::vector<std::string> Out;
		for (const FBufferedLine& Line : Log.Lines())
		{
			if (Line.Category == FName("LogHealthSnapshot") && Line.Verbosity == ELogVerbosity::Log)
			{
				Out.push_back(Line.Data.ToStdString());
			}
		}
		return Out;
	};
	{
		FScopedLogCapture Log;
		TMap<FString, FString> None;
		UVellmarkPerformanceCollector::LogPerformanceData("Crossing", None);
		const std::vector<std::string> Lines = Logged(Log);
		// The title line, TotalCaptureTime and the closing rule frame the figures.
		ASSERT_EQ(Lines.size(), 3 + Figures);
		EXPECT_EQ(Lines.front(), "======= Snapshot: Crossing =======");
		// Zero, since no profile has run in this test.
		EXPECT_EQ(Lines[1], "TotalCaptureTime: 0.000000");
		EXPECT_EQ(Lines[2].rfind("MeasuredPerfTime", 0), 0u) << Lines[2];
		EXPECT_EQ(Lines.back(), std::string(57, '='));
	}
	// The first capture has ended with its block, so this one starts empty.
	FScopedLogCapture Log;
	TMap<FString, FString> Extra{{"a", "1"}, {"b", "2"}};
	UVellmarkPerformanceCollector::LogPerformanceData("Again", Extra);
	const std::vector<std::string> Lines = Logged(Log);
	// The three framing lines and one for each of the two extra values, which come between the
	// title and TotalCaptureTime.
	ASSERT_EQ(Lines.size(), 5 + Figures);
	EXPECT_EQ(Lines[1], "a: 1");
	EXPECT_EQ(Lines[2], "b: 2");
}

TEST_F(PerformanceCollectorTest, ALocalSessionIdReplacesTheOneAsked)
{
	// The switch and the section both give an id; the switch must win over the section and over
	// the id asked for.
	FCommandLine::Set("-LocalSessionId=bench-77");
	Start("LocalSessionId=from-config\n");
	EXPECT_TRUE(UVellmarkPerformanceCollector::StartSession("asked"));
	EXPECT_EQ(UVellmarkPerformanceCollector::GetDataHandler()->GetSessionID(), "bench-77");
	EXPECT_EQ(UVellmarkPerformanceCollector::GetDataHandler()->GetUserID(), "GenericUser");
	UVellmarkPerformanceCollector::EndSession();

	// Without a collector every function gives its neutral answer.
	FModuleManager::Get().UnloadModule("VellmarkPerformanceCollector");
	// These calls run with the module unloaded, so they also prove that no function reaches for a
	// collector that is gone.
	EXPECT_FALSE(UVellmarkPerformanceCollector::StartSession("asked"));
	EXPECT_TRUE(UVellmarkPerformanceCollector::GetPerformanceData().empty());
	EXPECT_FALSE(UVellmarkPerformanceCollector::IsEnabled());
	UVellmarkPerformanceCollector::StartProfile();
	EXPECT_FALSE(UVellmarkPerformanceCollector::IsProfiling());
}

TEST(LogVerbosityNames, NamesReadAsTheEngineNumbers)
{
	// Zero belongs to a real name, "NoLogging", so unknown text needs a number of its own, 8. "
	// Log" gets it too: surrounding spaces are not trimmed.
	const struct
	{
		const char* Text;
		int32 Verbosity;
	} Cases[] = {{"vErBoSe", 6}, {"All", 7},     {"VERYVERBOSE", 7}, {"NoLogging", 0}, {"fatal", 1}, {"Error", 2},
	             {"warning", 3}, {"Display", 4}, {"log", 5},         {"", 8},          {"Loud", 8},  {" Log", 8}};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(ParseLogVerbosity(Case.Text), Case.Verbosity) << Case.Text;
	}
}

TEST(PerformanceMonitor, RegistersUnderItsNameAndTakesNoCommand)
{
	LINK_STATIC_MODULE(PerformanceMonitor);
	ASSERT_NE(FModuleManager::Get().LoadModule("PerformanceMonitor"), nullptr);
	EXPECT_NE(FConsoleCommandHandlers::Find("PerformanceMonitor"), nullptr);
	FBufferedOutputDevice Ar;
	// False means that no handler took the command, although the monitor is registered.
	EXPECT_FALSE(FConsoleCommandHandlers::Exec("stat fps", Ar));
	FModuleManager::Get().UnloadModule("PerformanceMonitor");
	// Unloading must take the handler out again, or its name would still be found after the module
	// is gone.
	EXPECT_EQ(FConsoleCommandHandlers::Find("PerformanceMonitor"), nullptr);
}
