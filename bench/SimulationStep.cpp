// The simulation step and the run state, each beside a bare baseline timed in the same run, so later rule code can
// be held against the cost of the step's own machinery.
//
// BM_UpdateIdleRun: Update of a started run that changes nothing; it must not allocate (checked per run).
// BM_BareVirtualStep: one virtual call into a function that does nothing, what any step costs at least.
// BM_BuildRunState / BM_CopyRunState: a fresh run state over the sample database, and a copy of a started one.
// BM_BareCopyBytes: copying as many bytes as the run state's own record holds, without its containers.
// BM_EvaluateTrigger / BM_EvaluateLoneInteger: a typical trigger condition of eleven nodes (an item count, a pace, a
// chosen member's stat) evaluated on a started run with a party of four, and the evaluator's floor, one Integer
// node; neither may allocate.
// BM_FillInventoryGrid: the wagon's grid filled from a nearly full inventory, the baseline of the two below.
// BM_AddItemNearlyFullWagon / BM_DoesItemFit: a stack placed in the wagon's last free cell (then taken out again),
// and a placement test; neither may allocate (checked per run).
// BM_TravellingStep: one step of a party of four travelling the sample journey's longest first leg (as open trail,
// without its waypoints); a step that posts no event may not allocate (checked per run, "quiet_allocations").
// Against BM_BareVirtualStep.
// BM_GameModeTravellingStep: the same step through the game-mode core's tick with a content that shows nothing (its
// dispatch, records, save timers and play clock); against BM_TravellingStep, within 1.2 times.
// BM_JourneyDay: one whole travel day, from a day start through the day change to the next day start; its steps
// per day times BM_BareVirtualStep is the baseline.
// BM_WholeJourney: the sample scenario from party set-up to its finish at Thistlemere, with the fixture journey's
// party, goods and answers (Content/Journeys/WillowRun.txt): its steps, wall time and the heap's peak above the
// start (counters); its steps times BM_BareVirtualStep is the baseline.
// BM_HeadlessJourney: one journey of `trekwood play` without a log (the game mode, its content host and the headless
// player, seed 1), timed in turn with BM_WholeJourney's bare step loop: journeys and game days per second, and the
// pipeline's time per game day against the bare loop's, within 1.5 times.
// BM_RunStateMemory: the run state's size, the heap a fresh one owns, and the heap a copy of the travelling run's
// owns (counters, in bytes); against BM_BareCopyBytes, a copy of the record alone.

#include "Events/EventLoader.h"
#include "BenchSupport.h"
#include "GameMode/GameModeCore.h"
#include "GameMode/HeadlessJourney.h"
#include "Events/EventScriptFiles.h"
#include "Simulation/SimCommandTypes.h"
#include "Simulation/SimSetup.h"
#include "GameDB/GameDBLoader.h"
#include "Simulation/EventFunctions.h"
#include "GameDB/GameDBLookups.h"
#include "Simulation/SimInventory.h"
#include "Simulation/SimFlowTravel.h"
#include "Simulation/SimParty.h"
#include "Simulation/SimWaypoints.h"
#include "Simulation/Simulation.h"

#include <string>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <memory>
#include <new>
#include <sstream>
#include <stdexcept>

// Counts in sanitized builds too, through the sanitizer's allocation hook.
#include "HAL/AllocationCounter.h"
#define TREKWOOD_COUNTS_ALLOCATIONS 1

namespace
{
	const GameDB& SampleDb()
	{
		static const std::unique_ptr<GameDB> Db = [] {
			std::ifstream In(TREKWOOD_SOURCE_DIR "/Content/DB/GameDB.json", std::ios::binary);
			std::ostringstream Text;
			Text << In.rdbuf();
			auto Result = std::make_unique<GameDB>();
			FGameDBLoadDiagnostics Why;
			if (!LoadGameDBFromJson(Text.str().c_str(), *Result, &Why))
			{
				throw std::runtime_error("the sample game database does not load: " + Why.Describe());
			}
			return Result;
		}();
		return *Db;
	}

	std::unique_ptr<FSimulation> StartedRun(const FEventDatabase& Events)
	{
		const GameDB& Db = SampleDb();
		auto Sim = std::make_unique<FSimulation>(&Db, &Events);
		Sim->GetRunState().Scenario = uint32(Db.Globals.TrekwoodScenario);
		Sim->GetRunState().DateTime = {1848, 100 * SecondsPerDay};
		Sim->StartRun();
		Sim->ChangeState(EGameState::Location);
		return Sim;
	}

	void BM_UpdateIdleRun(benchmark::State& State)
	{
		const FEventDatabase Events;
		const std::unique_ptr<FSimulation> Sim = StartedRun(Events);
		uint32 Clock = 1;
		const uint64 Before = AllocationCounter::Get();
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(Sim->Update(Clock++));
		}
		const uint64 Allocations = AllocationCounter::Get() - Before;
		State.counters["allocations"] = double(Allocations);
		if (TREKWOOD_COUNTS_ALLOCATIONS && Allocations != 0)
		{
			State.SkipWithError("Update of an idle run allocated");
		}
	}

	struct FNothing
	{
		virtual ~FNothing() = default;
		virtual bool Step(uint32 Clock) { return Clock != 0; }
	};

	void BM_BareVirtualStep(benchmark::State& State)
	{
		const std::unique_ptr<FNothing> Object = std::make_unique<FNothing>();
		FNothing* Volatile = Object.get();
		benchmark::DoNotOptimize(Volatile);
		uint32 Clock = 1;
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(Volatile->Step(Clock++));
		}
	}

	void BM_BuildRunState(benchmark::State& State)
	{
		const GameDB& Db = SampleDb();
		for (auto _ : State)
		{
			FSimRunState Run(Db);
			benchmark::DoNotOptimize(&Run);
		}
	}

	void BM_CopyRunState(benchmark::State& State)
	{
		const FEventDatabase Events;
		const std::unique_ptr<FSimulation> Sim = StartedRun(Events);
		const FSimRunState& Source = Sim->GetRunState();
		for (auto _ : State)
		{
			FSimRunState Copy = Source;
			benchmark::DoNotOptimize(&Copy);
		}
	}

	// The party's daily status-effect step for a party of four drawn from the sample cast.
	void BM_AdvanceStatusEffectsOneDay(benchmark::State& State)
	{
		const FEventDatabase Events;
		const std::unique_ptr<FSimulation> Sim = StartedRun(Events);
		const GameDB& Db = SampleDb();
		FSimRandom Random(7);
		FCharacterChoiceRules Rules;
		const uint32 Scenario = uint32(Db.Globals.TrekwoodScenario);
		for (int Member = 0; Member < 4; ++Member)
		{
			Sim->GetRunState().Characters.push_back(GenerateRandomCharacter(Rules, Db, Random, Scenario, {}, {}, true));
		}
		for (auto _ : State)
		{
			Sim->AdvanceStatusEffectsOneDay(0b0101, 0.5f);
			benchmark::DoNotOptimize(Sim->GetRunState().Characters.data());
		}
	}

	void BM_GenerateRandomCharacter(benchmark::State& State)
	{
		const GameDB& Db = SampleDb();
		FSimRandom Random(7);
		FCharacterChoiceRules Rules;
		const uint32 Scenario = uint32(Db.Globals.TrekwoodScenario);
		for (auto _ : State)
		{
			FPartyMember Member = GenerateRandomCharacter(Rules, Db, Random, Scenario, {}, {}, true);
			benchmark::DoNotOptimize(&Member);
		}
	}

	void CheckNoAllocations(benchmark::State& State, uint64 Before, const char* What)
	{
		const uint64 Allocations = AllocationCounter::Get() - Before;
		State.counters["allocations"] = double(Allocations);
		if (TREKWOOD_COUNTS_ALLOCATIONS && Allocations != 0)
		{
			State.SkipWithError(What);
		}
	}

	// Evaluates the trigger of the script {"TriggerCondition": Expression} over a started run with four members.
	void EvaluateTrigger(benchmark::State& State, const char* Expression)
	{
		const GameDB& Db = SampleDb();
		FEventDatabase Events;
		std::string Error;
		const std::string Script = std::string("{\"TriggerCondition\": ") + Expression + "}";
		if (!LoadEventDefinitionFromJson(Events, 0, Script.c_str(), Db, Error))
		{
			State.SkipWithError(Error.c_str());
			return;
		}
		const std::unique_ptr<FSimulation> Sim = StartedRun(Events);
		FSimRandom Random(7);
		FCharacterChoiceRules Rules;
		const uint32 Scenario = uint32(Db.Globals.TrekwoodScenario);
		for (int Member = 0; Member < 4; ++Member)
		{
			Sim->GetRunState().Characters.push_back(GenerateRandomCharacter(Rules, Db, Random, Scenario, {}, {}, true));
		}
		const uint32 Root = Events.Events.back().TriggerCondition;
		const uint64 Before = AllocationCounter::Get();
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(EvaluateEventFunctionSelect(Events.FunctionCode, Root, &Sim->GetEventInstance(), Db,
			                                                     Events, Sim->GetRunState(), &Random));
		}
		CheckNoAllocations(State, Before, "evaluating an event function allocated");
	}

	// A started run whose wagon has one free cell left, and the item that fills it.
	std::unique_ptr<FSimulation> NearlyFullWagon(const FEventDatabase& Events, uint32& OutItem)
	{
		const GameDB& Db = SampleDb();
		std::unique_ptr<FSimulation> Sim = StartedRun(Events);
		FSimRunState& Run = Sim->GetRunState();
		uint32 Wagon = 0;
		if (!FindWagonsRowIndex(Db, "Prairie", Wagon) || !FindItemsRowIndex(Db, "SpareWheel", OutItem))
		{
			throw std::runtime_error("the sample database has no wagon Prairie or item SpareWheel");
		}
		ChangeRunWagon(Db, Run, Wagon);
		Run.Inventory.reserve(64);
		FInventoryGrid& Grid = Sim->GetScratchGrid();
		FillInventoryGrid(Db, Run, Grid, -1, -1);
		const uint32 Free = uint32(Grid.Width) * Grid.Height - Grid.CountSet();
		AddInventoryItem(Db, Grid, Run, OutItem, int32(Free - 1));
		return Sim;
	}

	void BM_FillInventoryGrid(benchmark::State& State)
	{
		const FEventDatabase Events;
		uint32 Item = 0;
		const std::unique_ptr<FSimulation> Sim = NearlyFullWagon(Events, Item);
		FInventoryGrid& Grid = Sim->GetScratchGrid();
		for (auto _ : State)
		{
			FillInventoryGrid(SampleDb(), Sim->GetRunState(), Grid, -1, -1);
			benchmark::DoNotOptimize(Grid.Bits.data());
		}
	}

	void BM_AddItemNearlyFullWagon(benchmark::State& State)
	{
		const FEventDatabase Events;
		uint32 Item = 0;
		const std::unique_ptr<FSimulation> Sim = NearlyFullWagon(Events, Item);
		std::vector<FInventoryEntry>& Inventory = Sim->GetRunState().Inventory;
		const size_t Size = Inventory.size();
		const uint64 Before = AllocationCounter::Get();
		for (auto _ : State)
		{
			Sim->AddItem(Item, 1, true);
			if (Inventory.size() != Size + 1 || !Inventory.back().IsPlaced())
			{
				State.SkipWithError("the stack found no place");
				break;
			}
			Inventory.pop_back();
		}
		CheckNoAllocations(State, Before, "AddItem allocated");
	}

	void BM_DoesItemFit(benchmark::State& State)
	{
		const FEventDatabase Events;
		uint32 Item = 0;
		const std::unique_ptr<FSimulation> Sim = NearlyFullWagon(Events, Item);
		const uint32 Shape = uint32(SampleDb().Items[Item].Shape);
		int32 Cell = 0;
		const uint64 Before = AllocationCounter::Get();
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(Sim->DoesItemFit(Cell % 4, (Cell / 4) % 3, 0, Shape, 0, -1));
			++Cell;
		}
		CheckNoAllocations(State, Before, "DoesItemFit allocated");
	}

	void BM_EvaluateTrigger(benchmark::State& State)
	{
		EvaluateTrigger(State, R"(["And", ["Greater", ["CountItem", "SaltPork"], 2],
			["Or", ["IsPace", "Steady"],
			       ["GreaterOrEqual", ["GetCharacterStat", "Wit", ["SelectCharacterFromGroup", ["GroupAlive"]]], 3]]])");
	}

	void BM_EvaluateLoneInteger(benchmark::State& State)
	{
		EvaluateTrigger(State, "7");
	}

	void BM_BareCopyBytes(benchmark::State& State)
	{
		std::vector<unsigned char> From(sizeof(FSimRunState), 1);
		std::vector<unsigned char> To(sizeof(FSimRunState));
		for (auto _ : State)
		{
			std::memcpy(To.data(), From.data(), From.size());
			benchmark::DoNotOptimize(To.data());
			benchmark::ClobberMemory();
		}
	}

	// Bytes of heap in use: the sanitizer's own figure in a sanitized build, glibc's otherwise.
#if TREKWOOD_ALLOCATION_HOOK
	extern "C" size_t __sanitizer_get_current_allocated_bytes();
	size_t HeapInUse() { return __sanitizer_get_current_allocated_bytes(); }
#else
	size_t HeapInUse() { return mallinfo2().uordblks; }
#endif

	/** A started run with four members on the longest route out of the start, in the Travelling state. */
	std::unique_ptr<FSimulation> TravellingRun(const FEventDatabase& Events)
	{
		const GameDB& Db = SampleDb();
		std::unique_ptr<FSimulation> Sim = StartedRun(Events);
		Sim->InstallFlowStates();
		FSimRunState& Run = Sim->GetRunState();
		FSimRandom Random(7);
		FCharacterChoiceRules Rules;
		for (int Member = 0; Member < 4; ++Member)
		{
			Run.Characters.push_back(GenerateRandomCharacter(Rules, Db, Random, Run.Scenario, {}, {}, true));
		}
		uint32 Longest = 0;
		for (uint32 Route = 0; Route < Db.Routes.size(); ++Route)
		{
			if (uint32(Db.Routes[Route].Start) == Run.Location &&
			    (Longest == 0 || Db.Routes[Route].Distance > Db.Routes[Longest].Distance))
			{
				Longest = Route;
			}
		}
		if (Longest == 0 || !SetRoutePath(Db, Run, Longest))
		{
			throw std::runtime_error("the sample journey's start has no route to travel");
		}
		// Timed on open trail: the leg's waypoint map would stop the party at its first fork to ask the way.
		ResetWaypointDataBeyondRoute(Db, Longest, Run.WaypointData);
		Run.DateTime.Seconds += 7 * 3600;
		Sim->ChangeState(EGameState::Travelling);
		if (Sim->GetCurrentState() != EGameState::Travelling)
		{
			throw std::runtime_error("the sample party does not set out");
		}
		return Sim;
	}

	void BM_TravellingStep(benchmark::State& State)
	{
		const FEventDatabase Events;
		const std::unique_ptr<FSimulation> Sim = TravellingRun(Events);
		const FSimRunState Snapshot = Sim->GetRunState();
		uint64 Posted = 0;
		Sim->SetEventSink([&Posted](const FSimEvent&) { ++Posted; });
		uint64 Quiet = 0, QuietAllocations = 0, Restarts = 0;
		uint32 Clock = 1;
		for (auto _ : State)
		{
			const uint64 PostedBefore = Posted;
			const uint64 Before = AllocationCounter::Get();
			Sim->Update(Clock++);
			if (Posted == PostedBefore && Sim->GetCurrentState() == EGameState::Travelling)
			{
				++Quiet;
				QuietAllocations += AllocationCounter::Get() - Before;
			}
			if (Sim->GetCurrentState() != EGameState::Travelling)
			{
				State.PauseTiming();
				Sim->GetRunState() = Snapshot;
				++Restarts;
				State.ResumeTiming();
			}
		}
		State.counters["quiet_steps"] = double(Quiet);
		State.counters["quiet_allocations"] = double(QuietAllocations);
		State.counters["restarts"] = double(Restarts);
		if (TREKWOOD_COUNTS_ALLOCATIONS && QuietAllocations != 0)
		{
			State.SkipWithError("a travelling step that posted no event allocated");
		}
	}

	/** The game-mode core with a content that shows nothing: its own records and dispatch, no lines. */
	class FNullHostCore : public FWGGameModeCore
	{
	public:
		FNullHostCore() : FWGGameModeCore(FPlatformRandom(7)) {}
		mutable uint32 Clock = 1;

	protected:
		uint32 GetLiveClockSeconds() const override { return Clock++; }
	};

	void BM_GameModeTravellingStep(benchmark::State& State)
	{
		const FEventDatabase Events;
		FNullHostCore Core;
		Core.AttachSimulation(TravellingRun(Events));
		FSimulation& Sim = Core.GetSimulation();
		uint64 Posted = 0;
		// The dispatcher stays the sink; the count only tells the quiet steps apart.
		Sim.SetEventSink([&](const FSimEvent& Event) {
			++Posted;
			Core.DispatchSimEvents(Event);
		});
		const FSimRunState Snapshot = Sim.GetRunState();
		uint64 Quiet = 0, QuietAllocations = 0, Restarts = 0;
		for (auto _ : State)
		{
			const uint64 PostedBefore = Posted;
			const uint64 Before = AllocationCounter::Get();
			// One tick of 1/30 s is one step.
			Core.Tick(1.0f / 30.0f);
			if (Sim.GetCurrentState() == EGameState::Travelling && PostedBefore == Posted)
			{
				++Quiet;
				QuietAllocations += AllocationCounter::Get() - Before;
			}
			if (Sim.GetCurrentState() != EGameState::Travelling || Core.IsEventPaused())
			{
				State.PauseTiming();
				Sim.GetRunState() = Snapshot;
				Core.bEventPaused = false;
				Core.bSaveRequested = false;
				++Restarts;
				State.ResumeTiming();
			}
		}
		State.counters["quiet_steps"] = double(Quiet);
		State.counters["restarts"] = double(Restarts);
		State.counters["quiet_allocations"] = double(QuietAllocations);
		if (TREKWOOD_COUNTS_ALLOCATIONS && QuietAllocations != 0)
		{
			State.SkipWithError("a quiet step through the game-mode core allocated");
		}
	}

	void BM_JourneyDay(benchmark::State& State)
	{
		const FEventDatabase Events;
		const std::unique_ptr<FSimulation> Sim = TravellingRun(Events);
		uint64 DayEnds = 0;
		Sim->SetEventSink([&DayEnds](const FSimEvent& Event) {
			DayEnds += Event.GetType() == ESimEventType::DayChangeEnd;
		});
		uint32 Clock = 1;
		// To the first day start, so that every timed day runs from one day start to the next.
		while (DayEnds == 0 && Sim->GetCurrentState() == EGameState::Travelling && Clock < 1000000)
		{
			Sim->Update(Clock++);
		}
		const FSimRunState Snapshot = Sim->GetRunState();
		uint64 Steps = 0;
		for (auto _ : State)
		{
			State.PauseTiming();
			Sim->GetRunState() = Snapshot;
			DayEnds = 0;
			State.ResumeTiming();
			while (DayEnds == 0 && Sim->GetCurrentState() == EGameState::Travelling)
			{
				Sim->Update(Clock++);
				++Steps;
			}
		}
		if (Sim->GetCurrentState() != EGameState::Travelling || DayEnds == 0)
		{
			State.SkipWithError("the day ended elsewhere than on the trail");
		}
		State.counters["steps_per_day"] = double(Steps) / double(std::max<int64_t>(State.iterations(), 1));
	}

	const FEventDatabase& SampleEvents()
	{
		static const std::unique_ptr<FEventDatabase> Events = [] {
			auto Result = std::make_unique<FEventDatabase>();
			FEventScriptLoadReport Report;
			if (!LoadEventScripts(*Result, SampleDb(), TREKWOOD_SOURCE_DIR "/Content", Report))
			{
				throw std::runtime_error("the sample event scripts do not load");
			}
			return Result;
		}();
		return *Events;
	}

	template <typename FFind>
	uint32 NamedRow(FFind Find, const char* What)
	{
		uint32 Row = 0;
		if (!Find(Row))
		{
			throw std::runtime_error(std::string("the sample database has no ") + What);
		}
		return Row;
	}

	/**
	 * One whole journey of the sample scenario with the fixture journey's party, goods and answers; Sample is called
	 * after every step. False when the run did not finish within the step cap.
	 */
	template <typename FSample>
	bool PlayWholeJourney(uint32 Seed, uint64& OutSteps, FSample Sample, uint32* OutDays = nullptr)
	{
		const GameDB& Db = SampleDb();
		const auto Route = [&](const char* Name) {
			return NamedRow([&](uint32& Row) { return FindRoutesRowIndex(Db, Name, Row); }, Name);
		};
		const auto Item = [&](const char* Name) {
			return NamedRow([&](uint32& Row) { return FindItemsRowIndex(Db, Name, Row); }, Name);
		};
		const auto Node = [&](const char* Name) {
			return NamedRow([&](uint32& Row) { return FindWaypointNodesRowIndex(Db, Name, Row); }, Name);
		};
		const uint32 Map = NamedRow([&](uint32& Row) { return FindWaypointMapsRowIndex(Db, "EmberfieldTrails", Row); },
		                            "EmberfieldTrails");
		const auto Way = [&](const char* From, const char* To) {
			return NamedRow([&](uint32& Row) { return FindWaypointConnectionsRowIndex(Db, Map, Node(From), Node(To), Row); },
			                "way");
		};
		// The fixture's legs, each taken where it starts: by the river town and Larkspur to the end.
		const uint32 Legs[3] = {Route("EmberfieldToCopperford"), Route("CopperfordToLarkspur"),
		                        Route("LarkspurToThistlemere")};
		const uint32 Ways[2] = {Way("Ferngate", "Owlhollow"), Way("Owlhollow", "MapEnd")};

		FSimulation Sim(&Db, &SampleEvents());
		Sim.InstallFlowStates();
		SetUpNewRun(Sim, uint32(Db.Globals.TrekwoodScenario), Seed);
		std::vector<ESimEventType> Waits;
		Sim.SetEventSink([&Waits](const FSimEvent& Event) {
			const ESimEventType Type = Event.GetType();
			if (Type == ESimEventType::MenuSelect || Type == ESimEventType::SelectRoute ||
			    Type == ESimEventType::SelectWaypoint || Type == ESimEventType::RepairWagonRequest ||
			    Type == ESimEventType::StartHuntingMinigame || Type == ESimEventType::StartFishingMinigame ||
			    Type == ESimEventType::RaftBegin || Type == ESimEventType::PlaceInventoryCheck)
			{
				Waits.push_back(Type);
			}
		});
		if (!Sim.StartRun())
		{
			return false;
		}
		uint32 WaysTaken = 0;
		std::function<void(ESimCommandType, uint32)> Send;
		const auto Answer = [&] {
			while (!Waits.empty())
			{
				const ESimEventType Wait = Waits.front();
				Waits.erase(Waits.begin());
				switch (Wait)
				{
				case ESimEventType::SelectRoute:
					for (const uint32 Leg : Legs)
					{
						if (uint32(Db.Routes[Leg].Start) == Sim.GetRunState().Location)
						{
							Send(ESimCommandType::SetRoute, Leg);
						}
					}
					break;
				case ESimEventType::SelectWaypoint: Send(ESimCommandType::SetWaypoint, Ways[std::min(WaysTaken++, 1u)]); break;
				case ESimEventType::MenuSelect: Send(ESimCommandType::SetMenuOption, 0); break;
				// The fixture's catches: 40 lb from the hunt, 2 fish, the raft landing without a collision.
				case ESimEventType::StartHuntingMinigame: Send(ESimCommandType::HuntingMinigameFinished, 40); break;
				case ESimEventType::StartFishingMinigame: Send(ESimCommandType::FishingMinigameFinished, 2); break;
				case ESimEventType::RaftBegin: Send(ESimCommandType::EndRaft, 0); break;
				// What the catches and the ford left unpacked stays on the trail, as the fixture leaves it.
				case ESimEventType::PlaceInventoryCheck: Send(ESimCommandType::DiscardUnpackedInventory, 0); break;
				default: Send(ESimCommandType::EndRepairWagonRequest, 0); break;
				}
			}
		};
		Send = [&](ESimCommandType Type, uint32 A) {
			FSimCommand Command;
			Command.Type = uint32(Type);
			Command.A = A;
			Sim.ExecuteCommand(Command);
		};
		for (uint32 Variant = 0; Variant < Db.ClassVisualVariants.size(); ++Variant)
		{
			const std::string& Class = Db.CharacterClasses[uint32(Db.ClassVisualVariants[Variant].Name)].Name;
			if (Class == "Cooper" || Class == "Herbalist")
			{
				Send(ESimCommandType::AddCharacter, Variant);
			}
		}
		Send(ESimCommandType::CharacterSetupComplete, 0);
		FSimDebugCommand Purse;
		Purse.Type = uint32(ESimDebugCommandType::CheatAddInventory);
		Purse.A = Item("PurseCoins");
		Purse.B = 100;
		Sim.ExecuteDebugCommand(Purse);
		FSimDebugCommand Axle = Purse;
		Axle.A = Item("SpareAxle");
		Axle.B = 1;
		Sim.ExecuteDebugCommand(Axle);
		for (const char* Good : {"SaltPork", "SaltPork", "Toolkit"})
		{
			Send(ESimCommandType::ShopAddItem, Item(Good));
		}
		Send(ESimCommandType::ShopCheckout, 0);
		constexpr uint64 StepCap = 400000;
		bool bDeparted = false;
		for (OutSteps = 0; Sim.GetCurrentState() != EGameState::Complete && OutSteps < StepCap; ++OutSteps)
		{
			if (Sim.GetCurrentState() == EGameState::Location && Sim.GetRunState().PendingEvents.empty())
			{
				// Each town is left at once, as the fixture leaves it.
				bDeparted = true;
				Send(ESimCommandType::SetDepartLocation, 0);
			}
			Answer();
			Sim.Update(uint32(OutSteps));
			Answer();
			Sample();
		}
		if (OutDays != nullptr)
		{
			const FSimRunState& Run = Sim.GetRunState();
			*OutDays = (Run.DateTime.Seconds - Run.StartTime.Seconds) / SecondsPerDay;
		}
		return bDeparted && Sim.GetCurrentState() == EGameState::Complete &&
		       Sim.GetRunState().Status == EScenarioStatus::Finished;
	}

	void BM_WholeJourney(benchmark::State& State)
	{
		SampleEvents();
		uint64 Steps = 0;
		for (auto _ : State)
		{
			if (!PlayWholeJourney(1, Steps, [] {}))
			{
				State.SkipWithError("the journey did not finish");
				return;
			}
		}
		// The heap's peak, sampled on every step of one more journey outside the timing.
		const size_t Before = HeapInUse();
		size_t Peak = Before;
		PlayWholeJourney(1, Steps, [&Peak] { Peak = std::max(Peak, HeapInUse()); });
		State.counters["steps"] = double(Steps);
		State.counters["peak_heap_bytes"] = double(Peak - Before);
	}

	// Headless journeys.
	void BM_HeadlessJourney(benchmark::State& State)
	{
		FHeadlessJourneyOptions Options;
		Options.Scenario = uint32(SampleDb().Globals.TrekwoodScenario);
		Options.Seed = 1;
		FHeadlessJourneyResult Result;
		uint64 BareSteps = 0;
		uint32 BareDays = 0;
		TrekwoodBench::FPairedMedians Medians;
		const auto Bare = [&] {
			const double Start = TrekwoodBench::FClock::now();
			const bool bFinished = PlayWholeJourney(1, BareSteps, [] {}, &BareDays);
			return bFinished && BareDays > 0 ? TrekwoodBench::FClock::now() - Start : -1.0;
		};
		const auto Pipeline = [&] {
			const double Start = TrekwoodBench::FClock::now();
			Result = PlayHeadlessJourney(SampleDb(), SampleEvents(), Options);
			return Result.End == EHeadlessJourneyEnd::Complete && Result.Days > 0 ? TrekwoodBench::FClock::now() - Start
			                                                                     : -1.0;
		};
		if (!TrekwoodBench::TimeInTurn(State, Bare, Pipeline, "a journey did not finish", Medians))
		{
			return;
		}
		const double PerDayRatio = (Medians.Subject / Result.Days) / (Medians.Bare / BareDays);
		State.counters["journeys_per_second"] = 1.0 / Medians.Subject;
		State.counters["game_days_per_second"] = Result.Days / Medians.Subject;
		State.counters["bare_game_days_per_second"] = BareDays / Medians.Bare;
		State.counters["per_day_ratio"] = PerDayRatio;
		TrekwoodBench::ReportFigure("headless journey per game day against the bare step loop", PerDayRatio,
		                            TrekwoodBench::EBound::AtMost, 1.5);
		if (PerDayRatio > 1.5)
		{
			const std::string Message = "the headless pipeline takes over 1.5 times the bare loop's time per game day (" +
			                            std::to_string(PerDayRatio) + ")";
			State.SkipWithError(Message.c_str());
		}
	}

	void BM_RunStateMemory(benchmark::State& State)
	{
		const FEventDatabase Events;
		const std::unique_ptr<FSimulation> Sim = TravellingRun(Events);
		const FSimRunState& Source = Sim->GetRunState();
		size_t FreshHeap = 0, CopyHeap = 0;
		for (auto _ : State)
		{
			size_t Before = HeapInUse();
			{
				FSimRunState Fresh(SampleDb());
				FreshHeap = HeapInUse() - Before;
				benchmark::DoNotOptimize(&Fresh);
			}
			Before = HeapInUse();
			FSimRunState Copy = Source;
			CopyHeap = HeapInUse() - Before;
			benchmark::DoNotOptimize(&Copy);
		}
		State.counters["size_bytes"] = double(sizeof(FSimRunState));
		State.counters["fresh_heap_bytes"] = double(FreshHeap);
		State.counters["copy_heap_bytes"] = double(CopyHeap);
	}
}

BENCHMARK(BM_BareVirtualStep);
BENCHMARK(BM_UpdateIdleRun);
BENCHMARK(BM_TravellingStep);
BENCHMARK(BM_GameModeTravellingStep);
BENCHMARK(BM_JourneyDay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeJourney)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_HeadlessJourney)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RunStateMemory);
BENCHMARK(BM_BareCopyBytes);
BENCHMARK(BM_BuildRunState);
BENCHMARK(BM_CopyRunState);
BENCHMARK(BM_AdvanceStatusEffectsOneDay);
BENCHMARK(BM_GenerateRandomCharacter);
BENCHMARK(BM_EvaluateLoneInteger);
BENCHMARK(BM_EvaluateTrigger);
BENCHMARK(BM_FillInventoryGrid);
BENCHMARK(BM_AddItemNearlyFullWagon);
BENCHMARK(BM_DoesItemFit);

BENCHMARK_MAIN();
