#include "AutoPlay/EventTestQueue.h"

#include "EngineTestSupport.h"
#include "Events/EventDatabase.h"
#include "Events/EventLoader.h"
#include "Events/EventScriptFiles.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBTestDocument.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace
{
const std::string TestsDir = std::string(TREKWOOD_SOURCE_DIR) + "/Plugins/Game/Simulation/Source/HWGSimulation/Tests/AutoPlay/";

// A hand-made content: events 1-6, where 3 and 4 belong to quest 1 (started by event 5) and 6 to quest 2, which has
// no start event.
struct FQueueContent : ::testing::Test
{
	GameDB Db;
	FEventDatabase Events;
	FEventTestQueue Queue;

	void SetUp() override
	{
		Db.GlobalNulls.Quest = 0;
		for (const char* Name : {"Null", "Alpha", "beta", "QuestMiddle", "QuestEnd", "QuestStart", "Orphan", "\xC3\xA9t\xC3\xA9"})
		{
			Db.GeneratedEventScripts.push_back({Name});
		}
		for (const char* Name : {"Quick", "Slow", "QuickHard"})
		{
			DebugProfilesRow Row;
			Row.Name = Name;
			Db.DebugProfiles.push_back(Row);
		}
		const uint32 Quests[] = {0, 0, 0, 1, 1, 1, 2, 0};
		for (uint32 Id = 0; Id < 8; ++Id)
		{
			FEventDefinition Definition;
			Definition.Id = Id;
			Definition.Quest = Quests[Id];
			Events.Events.push_back(Definition);
		}
		Db.QuestStartEvents.push_back({1, 5});
		EventCategoryEventsRow Category;
		Category.EventToPlay = 2;
		Db.EventCategoryEvents.push_back(Category);
		Category.EventToPlay = 4;
		Db.EventCategoryEvents.push_back(Category);
		Category.EventToPlay = 6;
		Db.EventCategoryEvents.push_back(Category);
		Category.EventToPlay = 1;
		Db.EventCategoryEvents.push_back(Category);
	}

	std::vector<std::pair<uint32, uint32>> Queued() const
	{
		std::vector<std::pair<uint32, uint32>> Tests;
		for (const FEventTestItem& Test : Queue.TestItems)
		{
			Tests.emplace_back(Test.Events.at(0), Test.Profile);
		}
		return Tests;
	}
};
} // namespace

// An event of a quest is tested through the quest's start event, once however many of its events ask; a quest
// without a start event is not tested at all; the others once per profile.
TEST_F(FQueueContent, QuestEventsGoInThroughTheirStartEvent)
{
	const TArray<uint32> Profiles = {0, 2};
	AddEventTest(Queue, Db, Events, 3, Profiles, false);
	AddEventTest(Queue, Db, Events, 4, Profiles, false);
	AddEventTest(Queue, Db, Events, 6, Profiles, false);
	AddEventTest(Queue, Db, Events, 1, Profiles, false);
	AddEventTest(Queue, Db, Events, 1, Profiles, false);
	using P = std::vector<std::pair<uint32, uint32>>;
	EXPECT_EQ(Queued(), (P{{5, 0}, {5, 2}, {1, 0}, {1, 2}}));
	EXPECT_EQ(Queue.TestItems[0].Quest, 1u);
	std::vector<uint32> Keys;
	for (const auto& [Event, Nodes] : Queue.VisitedNodes)
	{
		Keys.push_back(Event);
	}
	EXPECT_EQ(Keys, (std::vector<uint32>{1, 3, 4, 5})) << "6 has no start event";
}

// The queue from the configuration: every category event then every quest start by default; with patterns, the
// scripts whose names match (wildcards, any case) and the profiles likewise.
TEST_F(FQueueContent, BuildFromPatterns)
{
	using P = std::vector<std::pair<uint32, uint32>>;
	const struct
	{
		TArray<FString> Events;
		TArray<FString> Profiles;
		P Expected;
	} Cases[] = {
	    {{}, {"slow"}, {{2, 1}, {5, 1}, {1, 1}}},
	    {{"B*", "alpha"}, {"Quick*"}, {{1, 0}, {1, 2}, {2, 0}, {2, 2}}},
	    {{"?uest*"}, {"Quick"}, {{5, 0}}},
	    {{"nothing"}, {}, {}},
	};
	for (const auto& Case : Cases)
	{
		Queue = {};
		Queue.EventsToTest = Case.Events;
		Queue.ProfilesToUse = Case.Profiles;
		BuildEventTestQueue(Queue, Db, Events);
		EXPECT_TRUE(Queue.bQueueBuilt);
		EXPECT_EQ(Queued(), Case.Expected) << (Case.Events.empty() ? "" : Case.Events[0].c_str());
	}
}

// Running the next test hands the run start the names of its profile and events; a byte of 0x80 or more becomes "?".
TEST_F(FQueueContent, RunNextTestNamesItsLaunch)
{
	Queue.TestItems = {{0, {1}, 0, {}}, {0, {7, 2}, 2, {1, 0}}};
	Queue.ChoiceCursor = 3;
	const FEventTestLaunch Launch = RunNextEventTest(Queue, Db, "Tester");
	EXPECT_EQ(Launch.Profile, FString("QuickHard"));
	EXPECT_EQ(Launch.Events, (TArray<FString>{"??t??", "beta"}));
	EXPECT_TRUE(Queue.bTestRunning);
	EXPECT_EQ(Queue.ChoiceCursor, 0);
	EXPECT_EQ(Queue.CurrentTest.Choices, (TArray<int32>{1, 0}));
	EXPECT_EQ(Queue.ReturnLevelName, FString("Tester"));
	EXPECT_EQ(Queue.TestItems.size(), 1u);

	ResetEventTestQueue(Queue);
	EXPECT_FALSE(Queue.bTestRunning || Queue.bQueueBuilt);
	Queue.TestItems.clear();
	EXPECT_EQ(RunNextEventTest(Queue, Db, "Tester").Profile, FString()) << "an empty queue runs nothing";
}

// The nodes the reachability walk finds in a script using every kind of link are those an independent walk of the
// script file finds; the report names the ones no test ran.
TEST(FEventTestReach, CollectReachableNodesMatchesAWalkOfTheFile)
{
	GameDB Db;
	FGameDBLoadDiagnostics Why;
	ASSERT_TRUE(FGameDBTestDocument().Load(Db, &Why)) << Why.Describe();
	const std::string Path = TestsDir + "Fixtures/EveryLink.json";
	std::string Text;
	ASSERT_TRUE(ReadEventScriptFile(Path, Text));
	FEventDatabase Events;
	const uint32 EventId = 1;
	const size_t First = Events.Nodes.size();
	std::vector<std::string> Keys;
	FEventLoadOptions Options;
	Options.NodeKeys = &Keys;
	std::string Errors;
	ASSERT_TRUE(LoadEventDefinitionFromJson(Events, EventId, Text.c_str(), Db, Errors, Options)) << Errors;

	std::set<std::string> Reached;
	for (const uint32 Node : CollectReachableEventNodes(Events, EventId))
	{
		ASSERT_GE(Node, First);
		ASSERT_LT(Node - First, Keys.size());
		Reached.insert(Keys[Node - First]);
	}
	const std::string Walk = RunPython("import runpy, sys\nsys.argv = ['walk', '" + Path + "']\nrunpy.run_path('" +
	                                   TestsDir + "reachable_nodes.py', run_name='__main__')\n",
	                                   "/usr/bin/python3");
	std::set<std::string> Expected;
	std::istringstream Lines(Walk);
	for (std::string Line; std::getline(Lines, Line);)
	{
		Expected.insert(Line);
	}
	EXPECT_EQ(Reached, Expected);
	EXPECT_FALSE(Reached.contains("DisplayBlankPage#orphan"));
	EXPECT_TRUE(CollectReachableEventNodes(Events, 99).empty()) << "an unknown event";

	// Every reachable node but the menu was visited: the report names the menu alone.
	Db.GeneratedEventScripts.resize(2);
	Db.GeneratedEventScripts[1].Name = "EveryLink";
	FEventTestQueue Queue;
	TSet<uint32>& Visited = Queue.VisitedNodes[EventId];
	for (const uint32 Node : CollectReachableEventNodes(Events, EventId))
	{
		if (Keys[Node - First] != "MenuSelect#ask")
		{
			Visited.insert(Node);
		}
	}
	const TArray<FString> Report = RecordEventTestResult(Queue, Db, Events, EventId);
	ASSERT_EQ(Report.size(), 1u);
	EXPECT_TRUE(Report[0].StartsWith("EveryLink: MenuSelect (node ")) << Report[0].c_str();
}
