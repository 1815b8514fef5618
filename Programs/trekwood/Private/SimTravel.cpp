// `trekwood sim travel`: a sample party of four sets out on the first route from the scenario's start and travels
// it, one line a day (date, progress, food, each member's health and stamina, weather), up to the arrival or --days
// days. Every wait of the content is answered as a player in a hurry would: the first enabled menu option, the
// first route and waypoint offered.

#include "Sim.h"

#include "Events/EventDatabase.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "Simulation/SimCommandMake.h"
#include "Simulation/SimCommandTypes.h"
#include "Simulation/SimDateText.h"
#include "Simulation/SimEventFlow.h"
#include "Simulation/SimSetup.h"
#include "Simulation/Simulation.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace Trekwood
{
	namespace
	{
		constexpr int ExitLost = 1, ExitStuck = 4;
		constexpr uint32 PartySize = 4;
		// A travel day is some 25000 steps at 2 s a step; a party that neither moves on nor arrives is stuck.
		constexpr uint64 StepsPerDayCap = 200000;

		FSimCommand Command(ESimCommandType Type, uint32 A = 0)
		{
			return MakeSimCommand(uint32(Type), A);
		}

		void PrintDay(const FSimulation& Sim, const GameDB& Db)
		{
			const FSimRunState& Run = Sim.GetRunState();
			int64 Food = 0;
			for (const FInventoryEntry& Entry : Run.Inventory)
			{
				const ItemsRow* Item = Entry.Item < Db.Items.size() ? &Db.Items[Entry.Item] : nullptr;
				Food += Item != nullptr && Item->Type == int32(EItemTypes::Food) ? Entry.Count : 0;
			}
			const RoutesRow* Route = Run.RoutePath < Db.Routes.size() ? &Db.Routes[Run.RoutePath] : nullptr;
			std::printf("%s  progress %.2f/%.2f  food %lld", FormatSimDate(Run.DateTime, true).c_str(),
			            double(Run.RouteProgress), Route != nullptr ? double(Route->Distance) : 0.0,
			            static_cast<long long>(Food));
			for (size_t Member = 0; Member < Run.Characters.size(); ++Member)
			{
				const FPartyMember& Character = Run.Characters[Member];
				std::printf("  %zu: health %.2f stamina %.2f", Member + 1,
				            double(Character.GetStatValue(Db, SimStatHealth).Value),
				            double(Character.GetStatValue(Db, SimStatStamina).Value));
			}
			const char* Weather =
			    Run.Weather < Db.WeatherProfiles.size() ? Db.WeatherProfiles[Run.Weather].Name.c_str() : "?";
			std::printf("  weather %s\n", *Weather != '\0' ? Weather : "none");
		}

		/** The first route out of the party's location that is open in the run's year, or the null route. */
		uint32 FirstRoute(const GameDB& Db, const FSimRunState& Run)
		{
			const int32 Year = int32(Run.DateTime.Year);
			for (uint32 Route = 0; Route < Db.Routes.size(); ++Route)
			{
				const RoutesRow& Row = Db.Routes[Route];
				if (int32(Route) != Db.GlobalNulls.Route && uint32(Row.Start) == Run.Location &&
				    Row.StartYear <= Year && Year <= Row.EndYear)
				{
					return Route;
				}
			}
			return uint32(Db.GlobalNulls.Route);
		}

		/** The first connection of the map that leaves the node the current one ends at, or false. */
		bool FirstWaypoint(const GameDB& Db, const FSimRunState& Run, uint32& OutConnection)
		{
			const FWaypointData& Data = Run.WaypointData;
			if (Data.Connection >= Db.WaypointConnections.size())
			{
				return false;
			}
			const WaypointConnectionsRow& Current = Db.WaypointConnections[Data.Connection];
			for (uint32 Connection = 0; Connection < Db.WaypointConnections.size(); ++Connection)
			{
				const WaypointConnectionsRow& Row = Db.WaypointConnections[Connection];
				if (uint32(Row.Map) == Data.Map && Row.Start == Current.End)
				{
					OutConnection = Connection;
					return true;
				}
			}
			return false;
		}
	}

	int RunSimTravel(const FParsedArgs& Args)
	{
		if (Args.Positional().size() != 1)
		{
			throw FUsageError("travel takes no arguments, only options");
		}
		const uint32 Seed = ParseSimNumber<uint32>(Args, "seed", 0);
		// Absent, the journey's arrival ends the run; 0 travels no day at all.
		const std::optional<uint32> Days =
		    Args.Has("days") ? std::optional<uint32>(ParseSimNumber<uint32>(Args, "days", 0)) : std::nullopt;
		auto Db = std::make_unique<GameDB>();
		auto Events = std::make_unique<FEventDatabase>();
		uint32 Scenario = 0;
		if (const int Code = LoadSimContent(Args, *Db, *Events, Scenario))
		{
			return Code;
		}
		auto Sim = std::make_unique<FSimulation>(Db.get(), Events.get());
		Sim->InstallFlowStates();
		bool bDayEnded = false, bAskedRoute = false, bAskedWaypoint = false, bAskedRepair = false;
		std::vector<ESimCommandType> Owed;
		Sim->SetEventSink([&](const FSimEvent& Event) {
			switch (Event.GetType())
			{
			case ESimEventType::DayChangeEnd: bDayEnded = true; break;
			case ESimEventType::SelectRoute: bAskedRoute = true; break;
			case ESimEventType::SelectWaypoint: bAskedWaypoint = true; break;
			case ESimEventType::RepairWagonRequest: bAskedRepair = true; break;
			// The minigames end at once with nothing caught, and what is left unpacked stays behind.
			case ESimEventType::StartHuntingMinigame: Owed.push_back(ESimCommandType::HuntingMinigameFinished); break;
			case ESimEventType::StartFishingMinigame: Owed.push_back(ESimCommandType::FishingMinigameFinished); break;
			case ESimEventType::RaftBegin: Owed.push_back(ESimCommandType::EndRaft); break;
			case ESimEventType::PlaceInventoryCheck: Owed.push_back(ESimCommandType::DiscardUnpackedInventory); break;
			default: break;
			}
		});
		SetUpNewRun(*Sim, Scenario, Seed);
		if (!Sim->StartRun())
		{
			return FailContent("the scenario's run does not start");
		}
		FSimRunState& Run = Sim->GetRunState();
		for (uint32 Look = 0; Look < Db->ClassVisualVariants.size() && Run.Characters.size() < PartySize;)
		{
			if (!Sim->ExecuteCommand(Command(ESimCommandType::AddCharacter, Look)))
			{
				++Look;
			}
		}
		if (Run.Characters.size() < PartySize || !Sim->ExecuteCommand(Command(ESimCommandType::CharacterSetupComplete)))
		{
			return FailContent("the content has no look a party member can take");
		}
		if (Sim->GetCurrentState() == EGameState::Shop)
		{
			Sim->ExecuteCommand(Command(ESimCommandType::ShopCheckout));
		}

		uint32 DaysTravelled = 0;
		uint64 StepsToday = 0;
		bool bSetOut = false;
		uint32 Clock = 1;
		PrintDay(*Sim, *Db);
		if (Days == 0u)
		{
			return 0;
		}
		for (;;)
		{
			const EGameState State = Sim->GetCurrentState();
			if (State == EGameState::Complete)
			{
				PrintDay(*Sim, *Db);
				std::printf("the party was lost on the way\n");
				return Run.Status == EScenarioStatus::Finished ? 0 : ExitLost;
			}
			if (bSetOut && (State == EGameState::LocationPre || State == EGameState::Location))
			{
				PrintDay(*Sim, *Db);
				std::printf("arrived after %u days\n", DaysTravelled);
				return 0;
			}
			if (State == EGameState::Location)
			{
				Sim->ExecuteCommand(Command(ESimCommandType::SetDepartLocation));
			}
			bSetOut = bSetOut || State == EGameState::Travelling || State == EGameState::BrokenDown;
			FEventInstance& Instance = Sim->GetEventInstance();
			if (State == EGameState::Event && Instance.State == EEventInstanceState::WaitingForContent)
			{
				uint32 Option = 0;
				while (Option < Instance.MenuOptions.size() && !Instance.MenuOptions[Option].bEnabled)
				{
					++Option;
				}
				Sim->ExecuteCommand(Command(ESimCommandType::SetMenuOption, Option));
			}
			if (bAskedRoute)
			{
				bAskedRoute = false;
				Sim->ExecuteCommand(Command(ESimCommandType::SetRoute, FirstRoute(*Db, Run)));
			}
			uint32 Connection = 0;
			if (bAskedWaypoint && FirstWaypoint(*Db, Run, Connection))
			{
				bAskedWaypoint = false;
				Sim->ExecuteCommand(Command(ESimCommandType::SetWaypoint, Connection));
			}
			if (bAskedRepair)
			{
				bAskedRepair = false;
				Sim->ExecuteCommand(Command(ESimCommandType::EndRepairWagonRequest));
			}
			while (!Owed.empty())
			{
				const ESimCommandType Type = Owed.front();
				Owed.erase(Owed.begin());
				Sim->ExecuteCommand(Command(Type));
			}
			Sim->Update(Clock++);
			if (bDayEnded)
			{
				bDayEnded = false;
				StepsToday = 0;
				++DaysTravelled;
				PrintDay(*Sim, *Db);
				if (Days && DaysTravelled >= *Days)
				{
					return 0;
				}
			}
			if (++StepsToday > StepsPerDayCap)
			{
				PrintError(std::string("The party made no day's progress in ") + std::to_string(StepsPerDayCap) + " steps (state " +
				           std::to_string(uint32(Sim->GetCurrentState())) + ")");
				return ExitStuck;
			}
		}
	}
}
