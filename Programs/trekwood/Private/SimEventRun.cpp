// `trekwood sim event NAME`: one event of the content run in the Event state of a freshly started run, each wait
// answered from --answer or with the first enabled option; prints what the run posted and the nodes it visited.

#include "Sim.h"

#include "Events/EventDatabase.h"
#include "Events/EventNodeTypes.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBLookups.h"
#include "Simulation/SimEventFlow.h"
#include "Simulation/SimRandom.h"
#include "Simulation/Simulation.h"

#include <cstdio>
#include <memory>
#include <string>

namespace Trekwood
{
	namespace
	{
		// Far above any script's updates; a run still going then is stuck.
		constexpr uint32 MaxUpdates = 100000;

		// Gives the menu positions in the order written: "2,0" gives {2, 0}, and a missing or
		// empty --answer gives an empty list.
		std::vector<uint32> ParseAnswers(const FParsedArgs& Args)
		{
			std::vector<uint32> Answers;
			const std::string Text = Args.Get("answer").value_or("");
			for (size_t Start = 0; Start < Text.size();)
			{
				// After the last comma find returns npos, which min brings down to the text's
				// size; Start then lands one past the end and the loop stops.
				const size_t End = std::min(Text.find(',', Start), Text.size());
				uint32 Value = 0;
				if (!ParseWholeText(std::string_view(Text).substr(Start, End - Start), Value))
				{
					throw FUsageError("--answer wants menu positions separated by commas, not '" + Text + "'");
				}
				Answers.push_back(Value);
				Start = End + 1;
			}
			return Answers;
		}
	}

	int RunSimEvent(const FParsedArgs& Args)
	{
		const std::vector<std::string>& What = Args.Positional();
		if (What.size() != 2)
		{
			throw FUsageError("event takes one event name");
		}
		// Both options are parsed ahead of the content, so a malformed one is reported as bad
		// usage without waiting for the load.
		const uint32 Seed = ParseSimNumber<uint32>(Args, "seed", 0);
		const std::vector<uint32> Answers = ParseAnswers(Args);
		auto Db = std::make_unique<GameDB>();
		auto Events = std::make_unique<FEventDatabase>();
		uint32 Scenario = 0;
		if (const int Code = LoadSimContent(Args, *Db, *Events, Scenario))
		{
			return Code;
		}
		uint32 EventId = 0;
		// The name must have a row in the script table and that row's id an event in the loaded
		// database; an index at or past the end means there is none.
		if (!FindGeneratedEventScriptsRowIndex(*Db, What[1].c_str(), EventId) ||
		    Events->FindEventIndex(EventId) >= Events->Events.size())
		{
			throw FUsageError("no event is named '" + What[1] + "'");
		}
		auto Sim = std::make_unique<FSimulation>(Db.get(), Events.get());
		if (const int Code = StartSimRun(*Sim, *Db, Scenario))
		{
			return Code;
		}
		Sim->GetRunState().Random = FSimRandom(Seed);
		std::vector<uint32> Visited;
		// Set after the run has started but before the state change, so the output leaves out the
		// start yet catches what entering the Event state posts.
		Sim->SetNodeObserver([&Visited](uint32 Node) { Visited.push_back(Node); });
		Sim->SetEventSink([](const FSimEvent& Event) { std::printf("%s\n", SimEventToJson(Event).c_str()); });
		FSimRunState& Run = Sim->GetRunState();
		// Placed at the front, ahead of whatever the start may have queued.
		Run.PendingEvents.insert(Run.PendingEvents.begin(), {EventId, 8, 0, 0, 0, 0});
		Sim->ChangeState(EGameState::Event);
		FEventInstance& Instance = Sim->GetEventInstance();
		size_t NextAnswer = 0;
		// Stays 4 unless the loop sees the event ended.
		int Code = 4;
		for (uint32 Updates = 0; Updates < MaxUpdates; ++Updates)
		{
			if (Instance.State == EEventInstanceState::Ended)
			{
				Code = 0;
				break;
			}
			if (Instance.State == EEventInstanceState::WaitingForContent)
			{
				uint32 Position = 0;
				if (NextAnswer < Answers.size())
				{
					Position = Answers[NextAnswer++];
				}
				else
				{
					// With the first option disabled and the second enabled this stops at 1; with
					// none enabled it stops at the menu's size, and that position is still sent.
					while (Position < Instance.MenuOptions.size() && !Instance.MenuOptions[Position].bEnabled)
					{
						++Position;
					}
				}
				FSimCommand Answer;
				Answer.Type = 24; // SetMenuOption
				Answer.A = Position;
				if (!Sim->ExecuteCommand(Answer))
				{
					PrintError(std::string("The wait at node ") + std::to_string(Instance.CurrentNode) + " was left unanswered");
					break;
				}
			}
			Sim->Update(Updates);
		}
		std::printf("visited:");
		for (const uint32 Node : Visited)
		{
			std::printf(" %u", Node);
		}
		std::printf("\n");
		// A refused answer has already printed its own error while the event was waiting.
		if (Code == 4 && Instance.State != EEventInstanceState::WaitingForContent)
		{
			PrintError(std::string("The event did not end within ") + std::to_string(MaxUpdates) + " updates");
		}
		return Code;
	}
}
