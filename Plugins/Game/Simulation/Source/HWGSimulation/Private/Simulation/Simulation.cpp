/*
 * Runs the game as a state machine: Update and RunCommand hand control to the flow-state object of
 * the current state, which answers with the state it wants next. ChangeState then carries out the
 * switch and follows redirects until a state stays put, after which DispatchPendingEvents may move
 * on to the queued events. The constructor fills the state table, SetFlowState swaps objects in,
 * and StartRun checks the run and enters its first state. All of it works on the shared RunState,
 * and bBusy stops updates and commands from nesting. What happens is told to the outside through
 * Sink.
 */
#include "Simulation/Simulation.h"

#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "HWGSimulationLog.h"
#include "Simulation/SimClock.h"
#include "Simulation/SimCommandTypes.h"
#include "Simulation/SimEventFlow.h"
#include "Simulation/SimParty.h"
#include "SimRows.h"

DEFINE_LOG_CATEGORY_STATIC(Sim, Log, All);

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
	constexpr uint32 TriggerScenario = 16; // EEventTriggerType::Scenario
	// A state whose Enter keeps redirecting would otherwise recurse without end; no real chain comes near this.
	constexpr int32 MaxRedirects = 64;

	// In any other state the queue is left alone until the run is back in one of these three.
	bool TakesQueuedEvents(EGameState State)
	{
		return State == EGameState::Location || State == EGameState::Travelling || State == EGameState::BrokenDown;
	}

	// Clears the flag on every way out, exceptions included. It sets false rather than the earlier
	// value, so it may only be taken when the flag is clear, which both users test first.
	struct FBusyScope
	{
		bool& Flag;
		explicit FBusyScope(bool& InFlag) : Flag(InFlag) { Flag = true; }
		~FBusyScope() { Flag = false; }
	};
}

// InDb must not be null, since RunState is built from it here. The do-nothing Sink lets events be
// posted before a receiver is set.
FSimulation::FSimulation(const GameDB* InDb, const FEventDatabase* InEvents)
	: Sink([](const FSimEvent&) {}), Db(InDb), Events(InEvents), RunState(*InDb)
{
	// State 0 is a member of the simulation and has no owned object, so OwnedStates is shifted by
	// one: state 5 lives in OwnedStates[4].
	FlowStates[0] = &InitState;
	// Every state starts as the base behaviour; the rule code puts its states in with SetFlowState.
	for (uint32 State = 1; State < GameStateCount; ++State)
	{
		OwnedStates[State - 1] = std::make_unique<FSimFlowState>();
		FlowStates[State] = OwnedStates[State - 1].get();
	}
	InstallEventFlowState();
	ComputeLocationDistances();
}

FSimulation::~FSimulation() = default;

// State 0 cannot be replaced, and a null object or an index out of range is ignored, so no entry
// of FlowStates is left null.
void FSimulation::SetFlowState(EGameState State, std::unique_ptr<FSimFlowState> Object)
{
	const uint32 Index = uint32(State);
	if (Index == 0 || Index >= GameStateCount || !Object)
	{
		return;
	}
	if (State == EGameState::Event)
	{
		// Nested runs go through the Event state's object; a replacement that is not the runtime has none.
		EventFlow = dynamic_cast<FSimFlowStateEvent*>(Object.get());
	}
	// The move destroys the object installed before, so the raw pointer in FlowStates has to be
	// renewed right after it. A state must not replace itself while its own code is running.
	OwnedStates[Index - 1] = std::move(Object);
	FlowStates[Index] = OwnedStates[Index - 1].get();
}

// An empty function is refused, which is why Sink can be called without a test elsewhere.
void FSimulation::SetEventSink(FEventSink InSink)
{
	if (InSink)
	{
		Sink = std::move(InSink);
	}
}

// A location's distance is the mean of its shortest and longest way to the final location. If A
// leads to the end directly in 10, and through B in 5 + 15, A gets (10 + 20) / 2 = 15. Each path
// is walked separately, so the cost grows with the number of paths, not of routes.
void FSimulation::ComputeLocationDistances()
{
	const size_t LocationCount = Db->Locations.size();
	struct FWalk
	{
		std::vector<uint32> Routes; // routes ending here
		float Shortest = std::numeric_limits<float>::infinity();
		float Longest = -std::numeric_limits<float>::infinity();
	};
	std::vector<FWalk> Walk(LocationCount);
	for (size_t Route = 0; Route < Db->Routes.size(); ++Route)
	{
		const uint32 End = uint32(Db->Routes[Route].End);
		if (int32(Route) != Db->GlobalNulls.Route && End < LocationCount)
		{
			Walk[End].Routes.push_back(uint32(Route));
		}
	}
	// Every path back from the final location; a location's list is out of its record while the walk is on it, so a
	// cycle back to it ends there.
	auto Visit = [&](auto&& Self, uint32 Location, float Distance) -> void {
		FWalk& Here = Walk[Location];
		Here.Shortest = std::min(Here.Shortest, Distance);
		Here.Longest = std::max(Here.Longest, Distance);
		std::vector<uint32> Routes = std::move(Here.Routes);
		Here.Routes.clear();
		for (uint32 Route : Routes)
		{
			const RoutesRow& Row = Db->Routes[Route];
			if (uint32(Row.Start) < LocationCount)
			{
				Self(Self, uint32(Row.Start), Distance + Row.Distance);
			}
		}
		// Giving the list back lets another path that comes through this location walk on from it.
		Walk[Location].Routes = std::move(Routes);
	};
	const uint32 Final = uint32(Db->Globals.FinalLocation);
	if (Final < LocationCount)
	{
		Visit(Visit, Final, 0.0f);
		// A cycle leading back to the final location would have raised its longest distance, so
		// both are set to 0 again.
		Walk[Final].Shortest = 0.0f;
		Walk[Final].Longest = 0.0f;
	}
	RunState.LocationDistances.assign(LocationCount, 0.0f);
	for (size_t Location = 0; Location < LocationCount; ++Location)
	{
		const FWalk& Entry = Walk[Location];
		// A location with no way to the end still has its infinite start values and keeps the
		// distance 0.
		if (std::isfinite(Entry.Shortest) && std::isfinite(Entry.Longest))
		{
			RunState.LocationDistances[Location] = (Entry.Shortest + Entry.Longest) / 2.0f;
		}
	}
}

// If the final location is due on day 200 and has 10 schedule days, the start of a route ending
// there gets day 190; if that one has 15, the starts before it get 175. Locations the walk does
// not reach stay at 0 until the shift for the years.
void FSimulation::ComputeScheduleDays()
{
	std::vector<uint32>& Schedule = RunState.ScheduleDays;
	const size_t LocationCount = Db->Locations.size();
	Schedule.assign(LocationCount, 0);
	const uint32 Final = uint32(Db->Globals.FinalLocation);
	if (Final >= LocationCount)
	{
		return;
	}
	// The arrival day of the journey's first year; a run past New Year counts it back from its own year, as the
	// clock's roll moves the schedule of a run that plays on.
	const uint32 BaseYear = GetJourneyBaseYear(RunState);
	Schedule[Final] = GetYearDay(BaseYear, uint32(Db->Globals.ArrivalMonth), uint32(Db->Globals.ArrivalDay));
	// Backwards from the final location, depth first: the first route in table order to reach a start sets it, and
	// a schedule never drops to 0 (a start is only set from a schedule above its location's days).
	auto Visit = [&](auto&& Self, uint32 Location) -> void {
		const uint32 Days = uint32(Db->Locations[Location].RouteScheduleDays);
		for (const RoutesRow& Route : Db->Routes)
		{
			const uint32 Start = uint32(Route.Start);
			if (uint32(Route.End) != Location || Start >= LocationCount)
			{
				continue;
			}
			if (Schedule[Start] == 0 && Days < Schedule[Location])
			{
				Schedule[Start] = Schedule[Location] - Days;
				Self(Self, Start);
			}
		}
	};
	Visit(Visit, Final);
	const uint32 YearsDays = uint32(DaysBetweenYears(BaseYear, RunState.DateTime.Year));
	for (uint32& Day : Schedule)
	{
		Day -= YearsDays;
	}
}

bool FSimulation::StartRun()
{
	if (RunState.Scenario == uint32(Db->GlobalNulls.Scenario) || RunState.Scenario >= Db->Scenarios.size())
	{
		UE_LOG(Sim, Error, TEXT("The run names no scenario; it is not started"));
		return false;
	}
	if (RunState.Characters.size() > MaxPartySize)
	{
		UE_LOG(Sim, Error, TEXT("The run's party has %zu members, more than the %u a party holds; it is not started"),
		       RunState.Characters.size(), MaxPartySize);
		return false;
	}
	// The schedule and the event candidates are prepared before the first Enter, so the state
	// entered can already use them.
	ComputeScheduleDays();
	BuildEventCategoryCandidates(*Db, RunState);
	const ScenariosRow& Scenario = Db->Scenarios[RunState.Scenario];
	if (Scenario.PostLoadEvent != Db->GlobalNulls.Script)
	{
		// The event is only queued here; it runs once an update or command ends in a state that
		// takes queued events.
		RunState.PendingEvents.push_back({uint32(Scenario.PostLoadEvent), TriggerScenario, 0, 0, 0, 0});
	}
	const EGameState Current = GetCurrentState();
	if (uint32(Current) >= GameStateCount)
	{
		UE_LOG(Sim, Error, TEXT("The run's state %u is no flow state; it is not started"),
		       RunState.GameState);
		return false;
	}
	// The first Enter posts no state change.
	EGameState Next = Current;
	FlowStates[uint32(Current)]->Enter(Next);
	// If Enter left Next alone, this returns at once unless the run is already over.
	ChangeState(Next);
	return true;
}

void FSimulation::ChangeState(EGameState Requested)
{
	for (int32 Redirects = 0; Redirects < MaxRedirects; ++Redirects)
	{
		if (uint32(Requested) >= GameStateCount)
		{
			UE_LOG(Sim, Error, TEXT("Ignoring a change to %u, which is no flow state"), uint32(Requested));
			return;
		}
		EGameState Next = Requested;
		// A lost or ended run goes to Complete whatever was asked for, but only when no events are
		// queued, so the remaining ones play out first. The test is repeated after each Enter, so
		// a party lost during Enter also ends here.
		if (RunState.PendingEvents.empty() && Next != EGameState::Event && Next != EGameState::EventDispatch &&
		    (RunState.IsPartyLost() || RunState.Status == EScenarioStatus::Finished ||
		     RunState.Status == EScenarioStatus::Failed))
		{
			Next = EGameState::Complete;
		}
		const EGameState Old = GetCurrentState();
		if (Next == Old)
		{
			return;
		}
		// Exit is given the state asked for, which differs from Next when the run has been turned
		// to Complete.
		FlowStates[uint32(Old)]->Exit(Requested);
		FSimEvent Change(ESimEventType::GameStateChange);
		Change.SetU32(0, uint32(Old)).SetU32(1, uint32(Next));
		// Set before Enter, so code run by Enter already finds the new state as the current one.
		RunState.GameState = uint32(Next);
		EGameState Redirect = Next;
		FlowStates[uint32(Next)]->Enter(Redirect);
		// Straight to the sink, after Enter: the receiver sees the state as Enter left it.
		Sink(Change);
		Requested = Redirect;
	}
	UE_LOG(Sim, Error, TEXT("Flow states kept redirecting; stopped in state %u"), RunState.GameState);
}

void FSimulation::DispatchPendingEvents()
{
	if (!RunState.PendingEvents.empty() && TakesQueuedEvents(GetCurrentState()))
	{
		// Has to be saved before ChangeState overwrites GameState.
		RunState.StateToResume = RunState.GameState;
		ChangeState(EGameState::EventDispatch);
	}
}

bool FSimulation::Update(uint32 LiveClock)
{
	if (bBusy)
	{
		return false;
	}
	FBusyScope Busy(bBusy);
	// The live clock stands still during an event.
	if (GetCurrentState() != EGameState::Event)
	{
		RunState.LiveClock = LiveClock;
	}
	if (GetCurrentState() == EGameState::Complete)
	{
		return false;
	}
	EGameState Next = GetCurrentState();
	FlowStates[RunState.GameState]->Update(Next);
	// Called even when the state wants no change, because this is also where an ended run is
	// turned to Complete.
	ChangeState(Next);
	DispatchPendingEvents();
	return true;
}

// The observer runs after RunCommand has released its busy scope, and it hears of refused commands
// too.
bool FSimulation::ExecuteCommand(const FSimCommand& Command)
{
	const bool bHandled = RunCommand(Command);
	if (CommandObserver)
	{
		CommandObserver(&Command, nullptr, bHandled);
	}
	return bHandled;
}

bool FSimulation::RunCommand(const FSimCommand& Command)
{
	if (bBusy || !IsFiniteSimCommand(Command))
	{
		return false;
	}
	FBusyScope Busy(bBusy);
	bool bHandled = false;
	EGameState Next = GetCurrentState();
	// The current state has the first say; if it declines, its Next is dropped and the generic
	// handling decides.
	if (FlowStates[RunState.GameState]->HandleCommand(Command, Next))
	{
		ChangeState(Next);
		DispatchPendingEvents();
		bHandled = true;
	}
	else
	{
		bHandled = ExecuteGenericCommand(Command);
	}
	RunRouteChallengePostStep();
	return bHandled;
}

void FSimulation::RunRouteChallengePostStep()
{
	if (GetCurrentState() == EGameState::Travelling || GetCurrentState() == EGameState::BrokenDown)
	{
		RunRouteChallengeScripts(false);
	}
}

// The achievement is recorded before the sink is called, so a receiver that looks at RunState
// finds it there. State changes go to Sink directly and do not pass through here.
void FSimulation::PostEvent(const FSimEvent& Event)
{
	if (Event.GetType() == ESimEventType::GuidebookAchievementCompleted)
	{
		RunState.AchievementsCompletedThisRun.push_back(Event.GetU32(0));
	}
	Sink(Event);
}

// An achievement without a row can only be switched off by the "ALL" modifier.
bool FSimulation::IsAchievementIgnored(uint32 Achievement)
{
	const GuidebookAchievementsRow* Row = FindRow(Db->GuidebookAchievements, Achievement);
	constexpr uint32 Disable = uint32(EContractModifierType::DisableAchivement);
	return RunState.ContractConfig.HasModifierWithText(Disable, "ALL") ||
	       (Row != nullptr && RunState.ContractConfig.HasModifierWithText(Disable, Row->Name));
}

TMap<uint32, uint32>& FSimulation::GetAchievementProgressMap(uint32 Achievement)
{
	const GuidebookAchievementsRow* Row = FindRow(Db->GuidebookAchievements, Achievement);
	return Row != nullptr && Row->Resets ? RunState.AchievementProgressThisRun : RunState.AchievementProgress;
}

// One number range covers both lists, the database's texts first. With 100 of those, 103 is
// RuntimeTexts[3] and a number past both falls back to the first database text. A reference into
// RuntimeTexts lasts only until that vector grows.
const FFormatTextDef& GetFormatTextDef(uint32 N, const FEventDatabase& Events,
                                       const std::vector<FFormatTextDef>& RuntimeTexts)
{
	const std::vector<FFormatTextDef>& Own = Events.FormatTexts;
	if (N < Own.size())
	{
		return Own[N];
	}
	if (N - Own.size() < RuntimeTexts.size())
	{
		return RuntimeTexts[N - Own.size()];
	}
	// A database always holds its fixed entries; one built without them still gets an empty format.
	static const FFormatTextDef Empty;
	return Own.empty() ? Empty : Own.front();
}

const FFormatTextDef& FSimulation::GetFormatTextDef(uint32 N) const
{
	return ::GetFormatTextDef(N, *Events, RunState.RuntimeTexts);
}

bool FSimulation::CanUseItemsInEvent(uint32 Item) const
{
	if (GetCurrentState() != EGameState::Event)
	{
		return true;
	}
	// An event index that matches no definition restricts nothing.
	if (EventInstance.EventIndex >= Events->Events.size())
	{
		return true;
	}
	const FEventDefinition& Definition = Events->Events[EventInstance.EventIndex];
	return Definition.AllowItemUsage &&
	       std::find(Definition.NoUseItems.begin(), Definition.NoUseItems.end(), Item) == Definition.NoUseItems.end();
}
