// The statistics file's community_goal records: what refills the store, what keeps it, the event and its thread,
// the log lines, and the testers' made-up figures over a downloaded event.

#include "Core/Async.h"
#include "Core/Threading.h"
#include "EngineTestSupport.h"
#include "GameFramework/Actor.h"
#include "GameFramework/EngineLoop.h"
#include "GameFramework/World.h"
#include "GameInstance/GameInstanceTestSupport.h"
#include "HWGSimulationLog.h"
#include "LiveContent/CommunityGoalClock.h"
#include "LiveContent/CommunityGoalStats.h"
#include "LiveContent/LiveContentTime.h"
#include "Simulation/SimCalendar.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <atomic>
#include <thread>
#include <vector>

namespace
{
	// Feeds small JSON texts to ParseCommunityGoalStats and checks what becomes of the shared
	// statistics store, the subsystem's event and the captured log. The fixture starts a game,
	// listens to the event and seeds the store; Parse plays the arriving download, and Ids or
	// direct lookups read the store back. On the game thread the event comes before Parse returns;
	// from another thread it waits in FGameThreadTaskQueue until ProcessPending. The last test
	// sets the store's Debug record, which GetCommunityGoalStatsTime prefers to the download.
	// Store and bundle facts outlive a test, so TearDown resets both.
	const char* const File = "Cache/globalStats.json";

	// A game whose instance has the community-goal subsystem, counting the events it hears and whether each came
	// on the game thread; the store holds one old record before each test.
	class CommunityGoalStats : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			auto Instance = std::make_unique<UGameInstance>();
			Instance->AddSubsystemClass<UWGCommunityGoalSubsystem>();
			Game.Init(std::move(Instance));
			// Bound after Init, because the subsystem is looked up in the running game's instance.
			// The lambda holds the fixture, and TearDown ends the game before the fixture's
			// members go.
			Game.GetGameInstance()->GetSubsystem<UWGCommunityGoalSubsystem>()->OnCommunityGoalDataDownloaded.AddLambda(
				[this]
				{
					++Events;
					// Sticky: one event off the game thread leaves it false for the rest of the
					// test.
					bOnGameThread = bOnGameThread && IsInGameThread();
				});
			GetCommunityGoalStatsStore() = {};
			// Fields are EventId, Time and Items, an item being Index, Progress and Score. Old
			// appears in none of the parsed texts, so finding it afterwards means the store was
			// not refilled.
			GetCommunityGoalStatsStore().CommunityGoalStatsByEvent["Old"] = {"Old", 1, {{0, 0.5f, {1, 2}}}};
			// The pointer is to a fixture member, hence the null in TearDown: left in place, it
			// would outlive the object it points at.
			SetGameInstanceBundleFacts(&Facts);
			Facts.Distribution = false;
		}
		void TearDown() override
		{
			Game.Exit();
			GetCommunityGoalStatsStore() = {};
			SetGameInstanceBundleFacts(nullptr);
		}

		static void Parse(const std::string& Json, int32 Version)
		{
			auto Root = std::make_shared<rapidjson::Document>();
			Root->Parse(Json.c_str());
			// A malformed text ends this helper, not the calling test, so the caller goes on with
			// the store unparsed.
			ASSERT_FALSE(Root->HasParseError()) << Json;
			// The aliasing constructor shares the document's ownership while pointing at it as a
			// plain value. rapidjson values live in the document's allocator, so whoever keeps
			// this pointer keeps the whole tree alive after Parse returns.
			ParseCommunityGoalStats(std::shared_ptr<const rapidjson::Value>(Root, Root.get()), Version, File);
		}

		// Takes the ids from the records, not from the map keys, in the map's own order. Good
		// lists Spring before Harvest, yet the text is "Harvest Spring"; an empty store gives an
		// empty text.
		static std::string Ids()
		{
			std::string Text;
			for (const auto& [Key, Record] : GetCommunityGoalStatsStore().CommunityGoalStatsByEvent)
			{
				Text += (Text.empty() ? "" : " ") + Record.EventId.ToStdString();
			}
			return Text;
		}

		FEngineLoop Game;
		FFakeBundleFacts Facts;
		int32 Events = 0;
		bool bOnGameThread = true;
	};

	const char* const Good = R"({"community_goal": [
		{"EventId": "Spring", "Time": 4000, "Items": [{"Index": 3, "Progress": 0.25, "Score": [10, 20]}]},
		{"EventId": "Harvest", "Time": 1, "Items": []}]})";
}

TEST_F(CommunityGoalStats, AReplyRefillsTheStoreWholeOrLeavesItAsItWas)
{
	// Versions 9 and 10 sit on either side of the limit. Version 10 shows that store and event are
	// separate: Old stays, but the event is raised. Where Spring stands ahead of a bad element,
	// Spring is dropped as well.
	const struct
	{
		const char* Name;
		std::string Json;
		int32 Version;
		const char* Ids;   // the store's event ids afterwards
		bool bEvent;       // OnCommunityGoalDataDownloaded raised
		const char* Level; // the line that tells the outcome
		std::string Line;
	} Cases[] = {
		{"version 0", Good, 0, "Harvest Spring", true, "Log",
		 "Parsing community_goal data completed successfully, file [Cache/globalStats.json]"},
		{"version 9", Good, 9, "Harvest Spring", true, "Log",
		 "Parsing community_goal data completed successfully, file [Cache/globalStats.json]"},
		{"version 10: not read, but the content still hears of it", Good, 10, "Old", true, "Warning",
		 "Cannot parse community_goal data from file [Cache/globalStats.json]: not supported version (1) "},
		{"an empty array empties the store", R"({"community_goal": []})", 0, "", true, "Log",
		 "Parsing community_goal data completed successfully, file [Cache/globalStats.json]"},
		{"no community_goal", R"({"version": 1})", 0, "Old", false, "Error",
		 "Cannot find 'community_goal' field in GlobalStat file [Cache/globalStats.json]"},
		{"community_goal not an array", R"({"community_goal": {"EventId": "Spring"}})", 0, "Old", false, "Error",
		 "Cannot find 'community_goal' field in GlobalStat file [Cache/globalStats.json]"},
		{"one element not an object", R"({"community_goal": [{"EventId": "Spring"}, 7]})", 0, "Old", false, "Error",
		 "Cannot parse community_goal data from file [Cache/globalStats.json]"},
		{"one element of the wrong kind", R"({"community_goal": [{"EventId": "Spring"}, {"Time": "soon"}]})", 0, "Old",
		 false, "Error", "Cannot parse community_goal data from file [Cache/globalStats.json]"},
		{"a fraction for an integer field", R"({"community_goal": [{"EventId": "A", "Items": [{"Index": 1.5}]}]})", 0,
		 "Old", false, "Error", "Cannot parse community_goal data from file [Cache/globalStats.json]"},
		{"a total beyond 64 bits", R"({"community_goal": [{"EventId": "A", "Items": [{"Score": [1e30]}]}]})", 0, "Old",
		 false, "Error", "Cannot parse community_goal data from file [Cache/globalStats.json]"},
	};
	for (const auto& Case : Cases)
	{
		// Old goes back in for each case, since a successful one before it has emptied or replaced
		// the store.
		GetCommunityGoalStatsStore().CommunityGoalStatsByEvent = {{"Old", {"Old", 1, {{0, 0.5f, {1, 2}}}}}};
		Events = 0;
		// The category admits Display and up by default; these cases read its Log lines too.
		LogGlobalStats.SetVerbosity(ELogVerbosity::Log);
		FScopedLogCapture Log;
		Parse(Case.Json, Case.Version);
		// Put back before the first assertion: a failing ASSERT leaves the test at once, and the
		// raised verbosity would then reach later tests.
		LogGlobalStats.ResetFromDefault();
		EXPECT_EQ(Ids(), Case.Ids) << Case.Name;
		// No task queue is run here: a parse on the game thread raises the event before it
		// returns.
		EXPECT_EQ(Events, Case.bEvent ? 1 : 0) << Case.Name;
		const TArray<FBufferedLine> Lines = Log.Lines();
		// The on-screen notice, the same text in the log, then the outcome.
		ASSERT_EQ(Lines.size(), 3u) << Case.Name;
		EXPECT_EQ(Lines[0].Category, FName("LogOnScreen")) << Case.Name;
		for (size_t Line = 0; Line < 2; ++Line)
		{
			EXPECT_EQ(Lines[Line].Data.ToStdString(), "UWGCommunityGoalStats: Recieved GlobalStats") << Case.Name;
		}
		EXPECT_EQ(Lines[1].Category, FName("LogGlobalStats")) << Case.Name;
		EXPECT_EQ(Lines[1].Verbosity, ELogVerbosity::Log) << Case.Name;
		EXPECT_EQ(Lines[2].Data.ToStdString(), Case.Line) << Case.Name;
		EXPECT_STREQ(ToString(Lines[2].Verbosity), Case.Level) << Case.Name;
		EXPECT_EQ(Lines[2].Category, FName("LogGlobalStats")) << Case.Name;
	}
	EXPECT_TRUE(bOnGameThread);
}

// With the verbosity left alone, the Log-level lines, the notice's second copy and the success
// message, are dropped. A good parse leaves one captured line, a refused one two.
TEST_F(CommunityGoalStats, AtItsDefaultVerbosityTheCategoryWritesOnlyWarningsAndErrors)
{
	const struct
	{
		std::string Json;
		int32 Version;
		std::vector<std::string> Lines; // after the on-screen notice
	} Cases[] = {
		{Good, 0, {}},
		{Good, 10,
		 {"Cannot parse community_goal data from file [Cache/globalStats.json]: not supported version (1) "}},
		{R"({"version": 1})", 0, {"Cannot find 'community_goal' field in GlobalStat file [Cache/globalStats.json]"}},
	};
	for (const auto& Case : Cases)
	{
		FScopedLogCapture Log;
		Parse(Case.Json, Case.Version);
		const TArray<FBufferedLine> Lines = Log.Lines();
		ASSERT_EQ(Lines.size(), Case.Lines.size() + 1) << Case.Json;
		EXPECT_EQ(Lines[0].Category, FName("LogOnScreen"));
		for (size_t Line = 0; Line < Case.Lines.size(); ++Line)
		{
			EXPECT_EQ(Lines[Line + 1].Category, FName("LogGlobalStats"));
			EXPECT_EQ(Lines[Line + 1].Data.ToStdString(), Case.Lines[Line]);
		}
	}
}

TEST_F(CommunityGoalStats, RecordsReadByTheEnginesStructRules)
{
	// Member names in any letter case, missing members at their defaults, integer and float fields, and a later id
	// that differs only in case replacing the earlier record.
	Parse(R"({"community_goal": [
		{"eventid": "spring", "TIME": 5, "items": [{"INDEX": -2, "progress": 1, "SCORE": [-7, 9000000000]}]},
		{"EventId": "Autumn"},
		{"EventId": "SPRING", "Time": 6, "Items": [{}], "Unknown": [1, 2]}]})",
	      3);
	// The third record replaces the first instead of being merged with it: the id is spelt as in
	// the later one, and its empty item holds defaults, not the -2 and 1 given earlier.
	EXPECT_EQ(Ids(), "Autumn SPRING");
	const FCommunityGoalStats& Autumn = GetCommunityGoalStatsStore().CommunityGoalStatsByEvent.at("autumn");
	EXPECT_EQ(Autumn.Time, 0);
	EXPECT_TRUE(Autumn.Items.empty());
	// Both references point into the store, so they are used up before the second parse below
	// refills it.
	const FCommunityGoalStats& Spring = GetCommunityGoalStatsStore().CommunityGoalStatsByEvent.at("Spring");
	EXPECT_EQ(Spring.Time, 6);
	ASSERT_EQ(Spring.Items.size(), 1u);
	EXPECT_EQ(Spring.Items[0].Index, 0);
	EXPECT_EQ(Spring.Items[0].Progress, 0.0f);
	EXPECT_TRUE(Spring.Items[0].Score.empty());

	Parse(R"({"community_goal": [{"eventid": "x", "TIME": 5, "items": [{"INDEX": -2, "progress": 1,
		"SCORE": [-7, 9000000000]}]}]})",
	      0);
	const FCommunityGoalStatsItem& Item = GetCommunityGoalStatsStore().CommunityGoalStatsByEvent.at("X").Items.at(0);
	EXPECT_EQ(Item.Index, -2);
	EXPECT_EQ(Item.Progress, 1.0f);
	EXPECT_EQ(Item.Score, (TArray<int64>{-7, 9000000000}));
}

TEST_F(CommunityGoalStats, TheEventReachesTheContentOnTheGameThread)
{
	std::atomic<bool> bParsed = false;
	std::thread Worker(
		[&]
		{
			Parse(Good, 0);
			bParsed = true;
		});
	// Joining makes the worker's writes visible here, so the store can be read without a lock.
	Worker.join();
	ASSERT_TRUE(bParsed);
	// The store is already refilled by the worker; what waits for the game thread is the event.
	EXPECT_EQ(Ids(), "Harvest Spring");
	EXPECT_EQ(Events, 0) << "not until the game thread runs its tasks";
	FGameThreadTaskQueue::Get().ProcessPending();
	EXPECT_EQ(Events, 1);
	EXPECT_TRUE(bOnGameThread);

	// With the game gone, the queued task finds no world and raises nothing.
	std::thread Late([] { Parse(Good, 0); });
	Late.join();
	// Exit comes between queueing the task and running it; TearDown calls it a second time.
	Game.Exit();
	FGameThreadTaskQueue::Get().ProcessPending();
	EXPECT_EQ(Events, 1);
}

TEST_F(CommunityGoalStats, MadeUpFiguresShadowTheDownloadUntilReset)
{
	const auto Owned = std::make_unique<GameDB>();
	GameDB& Db = *Owned;
	// A row is name, hours per period and start year, month and day. The month counts from 0, so 2
	// is March.
	Db.CommunityChallengePeriodSettings = {{"Spring", 168, 2021, 2, 1}, {"Still", 0, 2021, 2, 1}};
	const uint32 Start = DateToSimSeconds(2021, 2, 1);
	const uint32 Week = 168 * 3600;
	// No game of the game's class: the fallback database has no rows, so the setter finds no configuration.
	Parse(Good, 0);
	EXPECT_FALSE(UWGCommunityGoalStats::DebugSetCommunityGoalEventStats(nullptr, "Spring", FDateTime(2021, 6, 1), 1, 2,
	                                                                    3, 4));

	FEngineLoop Other;
	Game.Exit();
	auto* Instance = static_cast<UWGGameInstance*>(Other.Init(std::make_unique<UWGGameInstance>()));
	Instance->GameDB = Db;
	AActor* Thing = Other.GetWorld()->SpawnActor<AActor>("Thing");
	Parse(R"({"community_goal": [{"EventId": "Spring", "Time": 100, "Items": [{"Index": 0}]},
		{"EventId": "Still", "Time": 100, "Items": [{"Index": 0}]}, {"EventId": "Nowhere", "Items": [{}]}]})",
	      0);
	// A quarter into period 12: 12 * 604800 + 151200 = 7408800 seconds after Start. The debug
	// record below must give back index 12, progress 0.25 and that same time.
	const FDateTime Time = Seconds2020ToDateTime(Start + 12 * Week + Week / 4);
	// Store lookups ignore letter case but the configuration's name does not, hence SPRING fails
	// although Spring is downloaded and configured.
	const struct
	{
		const char* Name;
		const char* EventId;
		bool bSet;
	} Refused[] = {
		{"an event never downloaded", "Winter", false},
		{"a downloaded event without a configuration row", "Nowhere", false},
		{"a configuration key differing in case", "SPRING", false},
	};
	for (const auto& Case : Refused)
	{
		EXPECT_EQ(UWGCommunityGoalStats::DebugSetCommunityGoalEventStats(Thing, Case.EventId, Time, 1, 2, 3, 4), Case.bSet)
			<< Case.Name;
		EXPECT_TRUE(GetCommunityGoalStatsStore().Debug.EventId.IsEmpty()) << Case.Name;
	}
	Facts.Distribution = true;
	// The same call succeeds below with the flag cleared, so it is the distribution flag that
	// refuses it.
	EXPECT_FALSE(UWGCommunityGoalStats::DebugSetCommunityGoalEventStats(Thing, "Spring", Time, 1, 2, 3, 4));
	Facts.Distribution = false;

	ASSERT_TRUE(UWGCommunityGoalStats::DebugSetCommunityGoalEventStats(Thing, "Spring", Time, 11, 12, 13, 14));
	const FCommunityGoalStats& Debug = GetCommunityGoalStatsStore().Debug;
	EXPECT_EQ(Debug.Time, int64(12 * Week + Week / 4));
	ASSERT_EQ(Debug.Items.size(), 2u);
	// The current period comes first, with the first two totals; the period before it follows as
	// complete, with the last two.
	EXPECT_EQ(Debug.Items[0].Index, 12);
	EXPECT_FLOAT_EQ(Debug.Items[0].Progress, 0.25f);
	EXPECT_EQ(Debug.Items[0].Score, (TArray<int64>{11, 12}));
	EXPECT_EQ(Debug.Items[1].Index, 11);
	EXPECT_EQ(Debug.Items[1].Progress, 1.0f);
	EXPECT_EQ(Debug.Items[1].Score, (TArray<int64>{13, 14}));

	// It shadows the download, survives the next one, and the reset brings the download back.
	uint32 Seconds = 0;
	// The result is the row's start plus the record's Time, here the debug record's 7408800.
	ASSERT_TRUE(GetCommunityGoalStatsTime(Db.CommunityChallengePeriodSettings[0], Seconds));
	EXPECT_EQ(Seconds, Start + 12 * Week + Week / 4);
	Parse(Good, 0);
	ASSERT_TRUE(GetCommunityGoalStatsTime(Db.CommunityChallengePeriodSettings[0], Seconds));
	EXPECT_EQ(Seconds, Start + 12 * Week + Week / 4);
	UWGCommunityGoalStats::DebugResetCommunityGoalEventStats();
	ASSERT_TRUE(GetCommunityGoalStatsTime(Db.CommunityChallengePeriodSettings[0], Seconds));
	// 4000 is Spring's Time in Good, the latest download, not the 100 parsed earlier: the store
	// went on being refilled beneath the debug record.
	EXPECT_EQ(Seconds, Start + 4000);

	// A configuration of zero-hour periods takes period 0 with nothing of it passed, instead of dividing by zero.
	Parse(R"({"community_goal": [{"EventId": "Still", "Time": 100, "Items": [{"Index": 0}]}]})", 0);
	// Still had to be parsed again because Good replaced the whole store and does not contain it.
	ASSERT_TRUE(UWGCommunityGoalStats::DebugSetCommunityGoalEventStats(Thing, "Still", Time, 1, 2, 3, 4));
	EXPECT_EQ(GetCommunityGoalStatsStore().Debug.Items[0].Index, 0);
	EXPECT_EQ(GetCommunityGoalStatsStore().Debug.Items[0].Progress, 0.0f);
	UWGCommunityGoalStats::DebugResetCommunityGoalEventStats();
	Other.Exit();
}
