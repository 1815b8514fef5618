/*
 * Runs queued event tests headless and sums up how much of each event's node graph they reached.
 * Run fills and builds the queue, then gives each test a fresh game mode core, adapter and auto
 * player, ticking core and player in fixed steps until the test ends or stalls. The queue is
 * shared with the player, which adds branches to it during play, so the loop goes on until no
 * branch is left. Coverage is read from the queue's visited nodes after the last test and before
 * the final reset.
 */
#include "AutoPlay/EventTester.h"

#include "Analytics/AnalyticsLogger.h"
#include "AutoPlay/AutoPlayer.h"
#include "AutoPlay/GameModeAutoPlay.h"
#include "Events/EventDatabase.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBLookups.h"
#include "GameMode/GameModeCore.h"
#include "GameMode/GameModeRunStart.h"
#include "Simulation/Simulation.h"

#include <tuple>

namespace
{
// A fixed step makes the result independent of the machine's speed: 300 frames are 10 simulated
// seconds.
constexpr float FrameSeconds = 1.0f / 30.0f;
const char* const ReturnLevel = "EventTester";

// The chain shows the events given at launch, while the picks include those the test added as it
// ran, so it reads like events [A, B], picks [0 2].
FString DescribeTest(const FEventTestItem& Test, const FEventTestLaunch& Launch)
{
	FString Chain;
	for (const FString& Event : Launch.Events)
	{
		Chain += (Chain.IsEmpty() ? "" : ", ") + Event;
	}
	FString Picks;
	for (const int32 Pick : Test.Choices)
	{
		Picks += (Picks.IsEmpty() ? "" : " ") + FString::FromInt(Pick);
	}
	return "events [" + Chain + "], profile " + Launch.Profile + ", picks [" + Picks + "]";
}
} // namespace

FEventTester::FEventTester(const GameDB& InDb, const FEventDatabase& InEvents, FEventTestQueue& InQueue)
    : Db(InDb), Events(InEvents), Queue(InQueue)
{
}

// Returns null when the run does not start; the caller owns the core otherwise.
std::unique_ptr<FWGGameModeCore> FEventTester::StartTestRun(const FEventTestLaunch& Launch, uint32 Seed)
{
	// The run start applies the test as a pending debug profile and pending debug events, as in a level load.
	auto Core = std::make_unique<FWGGameModeCore>(FPlatformRandom(Seed));
	FRunDebugOptions Debug;
	Debug.PendingDebugProfile = Launch.Profile;
	Debug.PendingDebugEvents = Launch.Events;
	// Drops the top bit so that the signed seed cannot turn negative: 0x80000005 becomes 5.
	Debug.RandomSeed = int32(Seed & 0x7FFFFFFFu);
	const FRunStartResult Started =
	    StartLevelRun(*Core, Db, Events, FRunLaunch::ForScenario(uint32(Db.Globals.TrekwoodScenario)), &Debug);
	if (!Started.bStarted)
	{
		return nullptr;
	}
	return Core;
}

FEventTestReport FEventTester::Run(const FEventTesterOptions& Options)
{
	Queue.EventsToTest = Options.Events;
	Queue.ProfilesToUse = Options.Profiles;
	Queue.MaxEventLoopsBeforeFail = Options.MaxEventLoopsBeforeFail;
	// Clears the old event keys first, since the build would skip those events.
	ResetEventTestQueue(Queue);
	BuildEventTestQueue(Queue, Db, Events);

	FEventTestReport Report;
	TArray<FString> StuckLines;
	while (!Queue.TestItems.empty())
	{
		const FEventTestLaunch Launch = RunNextEventTest(Queue, Db, ReturnLevel);
		// Tests is read before it is raised, so the first test uses Options.Seed itself and each
		// later one the next number. A fixed option seed thus gives every test the same seed
		// again.
		const uint32 Seed = Options.Seed + Report.Tests;
		++Report.Tests;
		std::unique_ptr<FWGGameModeCore> Core = StartTestRun(Launch, Seed);
		if (!Core)
		{
			++Report.NotStarted;
			StuckLines.push_back("test " + FString::FromInt(Report.Tests) + " did not start: " +
			                     DescribeTest(Queue.CurrentTest, Launch));
			Queue.bTestRunning = false;
			continue;
		}
		FGameModeAutoPlayGame Game(*Core);
		bool bReturned = false;
		// No level is loaded here; the request is just noted and ends the test after the current
		// frame.
		Game.OnOpenLevel = [&](const FString&) { bReturned = true; };
		FAutoPlayer Player(Game, Seed, {.WaitTime = 0.0f, .bHeadless = true});
		// Set before BeginPlay, which copies the queue's loop limit. The seed of -1 there keeps
		// the one given to the constructor.
		Player.SetTestQueue(&Queue);
		Player.BeginPlay({.WaitTime = 0.0f}, -1);

		// Progress: an action of the player, a new state or node, or distance travelled.
		auto Mark = [&] {
			const FAutoPlayEventView View = Game.GetEventView();
			return std::make_tuple(Player.GetActionCount(), Core->GetGameState(), View.CurrentNode,
			                       Core->GetRunState().MilesTraveled);
		};
		auto Last = Mark();
		uint32 Idle = 0;
		// Stays true both when the frame limit runs out and when progress stops; just the three
		// endings below clear it.
		bool bStuck = true;
		for (uint32 Frame = 0; Frame < Options.MaxFramesPerTest; ++Frame)
		{
			// The core goes first, so the player answers what this frame brought up.
			Core->Tick(FrameSeconds);
			Player.Tick(FrameSeconds);
			if (bReturned || !Queue.bTestRunning || Core->GetGameState() == EGameState::Complete)
			{
				bStuck = false;
				break;
			}
			const auto Now = Mark();
			// Counts equal frames in a row; any change sets it back to 0. With
			// FramesWithoutProgress at 90, a test is given up after 3 simulated seconds of
			// standstill.
			Idle = Now == Last ? Idle + 1 : 0;
			Last = Now;
			if (Idle >= Options.FramesWithoutProgress)
			{
				break;
			}
		}
		if (bStuck)
		{
			++Report.Stuck;
			StuckLines.push_back("test " + FString::FromInt(Report.Tests) + " stuck in " +
			                     FString(GetGameStateName(Core->GetGameState())) + ": " +
			                     DescribeTest(Queue.CurrentTest, Launch));
		}
		// The test's level is left: its observer must not outlive the queue's running flag.
		Queue.bTestRunning = false;
	}

	// Covers every event with a key, including quest events that had no test of their own.
	for (const auto& [EventId, Visited] : Queue.VisitedNodes)
	{
		const TSet<uint32> Reachable = CollectReachableEventNodes(Events, EventId);
		++Report.Events;
		Report.NodesReachable += uint32(Reachable.size());
		for (const uint32 Node : Reachable)
		{
			// Counts visited nodes among the reachable ones, so NodesReached cannot exceed
			// NodesReachable.
			Report.NodesReached += Visited.contains(Node) ? 1 : 0;
		}
		for (FString& Line : RecordEventTestResult(Queue, Db, Events, EventId))
		{
			Report.Lines.push_back(std::move(Line));
		}
	}
	for (FString& Line : StuckLines)
	{
		Report.Lines.push_back(std::move(Line));
	}
	// The report's category, which the analytics logger forwards while recording is on.
	for (const FString& Line : Report.Lines)
	{
		UE_LOG(EventTester, Log, TEXT("%s"), *Line);
	}
	ResetEventTestQueue(Queue);
	return Report;
}
