#include "AutoPlay/EventTester.h"

#include "AutoPlay/AutoPlayer.h"
#include "AutoPlay/GameModeAutoPlay.h"
#include "Events/EventDatabase.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBLookups.h"
#include "GameMode/GameModeCore.h"
#include "Simulation/SimSetup.h"
#include "Simulation/Simulation.h"

#include <tuple>

namespace
{
constexpr float FrameSeconds = 1.0f / 30.0f;
const char* const ReturnLevel = "EventTester";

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

std::unique_ptr<FWGGameModeCore> FEventTester::StartTestRun(const FEventTestLaunch& Launch, uint32 Seed)
{
	uint32 Profile = 0;
	if (!FindDebugProfilesRowIndex(Db, Launch.Profile.c_str(), Profile))
	{
		return nullptr;
	}
	auto Core = std::make_unique<FWGGameModeCore>(FPlatformRandom(Seed));
	auto Sim = std::make_unique<FSimulation>(&Db, &Events);
	Sim->InstallFlowStates();
	// A profile that names no scenario plays the journey's own.
	uint32 Scenario = uint32(Db.DebugProfiles[Profile].Scenario);
	if (Scenario == uint32(Db.GlobalNulls.Scenario) || Scenario >= Db.Scenarios.size())
	{
		Scenario = uint32(Db.Globals.TrekwoodScenario);
	}
	SetUpNewRun(*Sim, Scenario, Seed);
	if (!Core->StartSimulation(std::move(Sim)))
	{
		return nullptr;
	}
	for (const FString& Event : Launch.Events)
	{
		uint32 Row = 0;
		if (FindGeneratedEventScriptsRowIndex(Db, Event.c_str(), Row))
		{
			Core->QueueEvent(FGeneratedEventScript_ID(int32(Row)));
		}
	}
	return Core;
}

FEventTestReport FEventTester::Run(const FEventTesterOptions& Options)
{
	Queue.EventsToTest = Options.Events;
	Queue.ProfilesToUse = Options.Profiles;
	Queue.MaxEventLoopsBeforeFail = Options.MaxEventLoopsBeforeFail;
	ResetEventTestQueue(Queue);
	BuildEventTestQueue(Queue, Db, Events);

	FEventTestReport Report;
	TArray<FString> StuckLines;
	while (!Queue.TestItems.empty())
	{
		const FEventTestLaunch Launch = RunNextEventTest(Queue, Db, ReturnLevel);
		const uint32 Seed = Options.Seed + Report.Tests;
		++Report.Tests;
		std::unique_ptr<FWGGameModeCore> Core = StartTestRun(Launch, Seed);
		if (!Core)
		{
			++Report.Stuck;
			StuckLines.push_back("test " + FString::FromInt(Report.Tests) + " did not start: " +
			                     DescribeTest(Queue.CurrentTest, Launch));
			Queue.bTestRunning = false;
			continue;
		}
		FGameModeAutoPlayGame Game(*Core);
		bool bReturned = false;
		Game.OnOpenLevel = [&](const FString&) { bReturned = true; };
		FAutoPlayer Player(Game, Seed, {.WaitTime = 0.0f, .bHeadless = true});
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
		bool bStuck = true;
		for (uint32 Frame = 0; Frame < Options.MaxFramesPerTest; ++Frame)
		{
			Core->Tick(FrameSeconds);
			Player.Tick(FrameSeconds);
			if (bReturned || !Queue.bTestRunning || Core->GetGameState() == EGameState::Complete)
			{
				bStuck = false;
				break;
			}
			const auto Now = Mark();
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

	for (const auto& [EventId, Visited] : Queue.VisitedNodes)
	{
		const TSet<uint32> Reachable = CollectReachableEventNodes(Events, EventId);
		++Report.Events;
		Report.NodesReachable += uint32(Reachable.size());
		for (const uint32 Node : Reachable)
		{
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
	ResetEventTestQueue(Queue);
	return Report;
}
