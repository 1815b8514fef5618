#include "AutoPlay/AutoPlayer.h"
#include "AutoPlay/EventTester.h"
#include "AutoPlay/GameModeAutoPlay.h"

#include "../GameMode/GameModeTestWorld.h"
#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <optional>

using namespace GameModeTest;

namespace
{
using FAutoPlayWorld = FGameModeWorld;

std::string Describe(const FEventTestReport& Report)
{
	std::string Text = "tests " + std::to_string(Report.Tests) + " stuck " + std::to_string(Report.Stuck) +
	                   " not started " + std::to_string(Report.NotStarted) + "\n";
	for (const FString& Line : Report.Lines)
	{
		Text += Line.ToStdString() + "\n";
	}
	return Text;
}

// The lines logged in the "EventTester" category.
TArray<FString> EventTesterLines(const FScopedLogCapture& Log)
{
	TArray<FString> Lines;
	for (const FBufferedLine& Line : Log.Lines())
	{
		if (Line.Category == FName("EventTester"))
		{
			Lines.push_back(Line.Data);
		}
	}
	return Lines;
}
} // namespace

// Headless, the auto-player takes a new run of the sample journey through the party set-up and the shop and on
// along the trail without anyone else answering.
TEST_F(FAutoPlayWorld, HeadlessAutoPlayLeavesTheStart)
{
	FScriptedHost& Core = NewRun(11);
	Core.bAnswer = false;
	FGameModeAutoPlayGame Game(Core);
	FAutoPlayer Player(Game, 11, {.WaitTime = 0.0f, .bHeadless = true});
	bool bTravelled = false;
	for (int Frame = 0; Frame < 30 * 600 && !bTravelled; ++Frame)
	{
		Core.Tick(1.0f / 30.0f);
		Player.Tick(1.0f / 30.0f);
		bTravelled = Core.GetRunState().MilesTraveled > 0.0f;
	}
	EXPECT_EQ(Run().Characters.size(), 4u);
	EXPECT_NE(Run().Wagon, uint32(Db->GlobalNulls.Wagon));
	EXPECT_TRUE(bTravelled) << "state " << int(Core.GetGameState());
}

// The event tester over the sample content ends with no stuck test, reaches nodes of every event it queued, and
// reports the same on a second run.
TEST_F(FAutoPlayWorld, EventTesterEndsAndRepeats)
{
	// A profile that names the null scenario starts no run: its tests are reported as not started. Then every
	// profile plays the journey's own scenario from its start.
	for (DebugProfilesRow& Profile : Db->DebugProfiles)
	{
		Profile.Scenario = Db->GlobalNulls.Scenario;
	}
	FEventTestQueue Queue;
	FEventTester Broken(*Db, Events, Queue);
	std::optional<FScopedLogCapture> Log(std::in_place);
	const FEventTestReport Refused = Broken.Run({});
	EXPECT_EQ(Refused.NotStarted, Refused.Tests);
	EXPECT_FALSE(Refused.Lines.empty());
	EXPECT_EQ(EventTesterLines(*Log), Refused.Lines) << "every report line is logged in its category, in order";
	EXPECT_EQ(Refused.Stuck, 0u);
	for (DebugProfilesRow& Profile : Db->DebugProfiles)
	{
		Profile.Scenario = Db->Globals.TrekwoodScenario;
		Profile.StartLocation = Db->Scenarios[size_t(Profile.Scenario)].StartLocation;
	}
	FEventTester Tester(*Db, Events, Queue);
	Log.emplace();
	const FEventTestReport First = Tester.Run({});
	EXPECT_EQ(EventTesterLines(*Log), First.Lines);
	Log.reset();
	EXPECT_GT(First.Tests, 0u);
	EXPECT_EQ(First.Stuck + First.NotStarted, 0u) << Describe(First);
	EXPECT_GT(First.NodesReached, 0u);
	EXPECT_LE(First.NodesReached, First.NodesReachable);
	EXPECT_EQ(First.Lines.size(), First.NodesReachable - First.NodesReached) << "one line per node not reached";
	EXPECT_FALSE(Queue.bQueueBuilt || Queue.bTestRunning) << "reset at the end";

	const FEventTestReport Second = Tester.Run({});
	EXPECT_EQ(Describe(First), Describe(Second));

	// A test that can make no progress is ended and reported, and the next one runs.
	FEventTesterOptions Short;
	Short.FramesWithoutProgress = 1;
	Log.emplace();
	const FEventTestReport Stuck = Tester.Run(Short);
	EXPECT_EQ(EventTesterLines(*Log), Stuck.Lines);
	EXPECT_GT(Stuck.Stuck, 0u);
	EXPECT_LE(Stuck.Stuck, Stuck.Tests);
	EXPECT_GE(Stuck.Tests, First.Tests - First.Stuck > 0 ? 1u : 0u);
}
