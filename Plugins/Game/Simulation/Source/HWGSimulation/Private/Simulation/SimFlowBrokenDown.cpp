// The broken-down state, where the wagon stands while the party waits for a repair, the recovery or a rescue, and
// the Complete state, which settles the run's status and its completion records.

#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBLookups.h"
#include "SimRows.h"
#include "Simulation/SimAchievements.h"
#include "Simulation/SimClock.h"
#include "Simulation/SimEventTriggers.h"
#include "Simulation/SimFlowTravel.h"

#include <algorithm>

namespace
{
	// A mask with all bits set, so that no party member is left out of the rest.
	constexpr uint32 EveryMemberRests = ~0u;
	// Marks that no rescue is planned. CheckRescueDate tests for it by equality, since a plain
	// date comparison would take so early a date as already due.
	const FSimDate NoRescue{1800, 0};

	/** Units of Item over every inventory entry. */
	int64 CountItem(const FSimRunState& State, uint32 Item)
	{
		int64 Count = 0;
		for (const FInventoryEntry& Entry : State.Inventory)
		{
			Count += Entry.Item == Item ? Entry.Count : 0;
		}
		return Count;
	}
}

// More than a query: a wagon that needs oxen and has none is put into the NoOxen breakdown here,
// counted and announced. Both Enter and Update rely on this. A second call finds the state already
// set and does not count it again.
bool FSimFlowStateBrokenDown::IsBrokenDown()
{
	FSimRunState& State = Sim.GetRunState();
	const GameDB& Db = *Sim.GetGameDB();
	const WagonsRow* Wagon = FindRow(Db.Wagons, State.Wagon);
	// A breakdown already in place is kept, and a wagon whose row asks for no oxen cannot break
	// down for lack of them.
	if (State.BrokenDown.State == uint32(EBreakDown::None) && State.OxenCount == 0 && Wagon != nullptr &&
	    Wagon->Oxen != 0 && State.bBreakdownsAllowed &&
	    !State.ContractConfig.HasModifier(uint32(EContractModifierType::DisableWagonBreakdowns)))
	{
		State.BrokenDown = {uint32(EBreakDown::NoOxen), int32(State.DateTime.GetDayOfYear()),
		                    Db.Globals.BrokenDownRecoverDays};
		++State.BreakdownCount;
		++State.BreakdownsThisSession;
		Sim.PostEvent(FSimEvent(ESimEventType::BreakDownChanged)
		                  .SetByte(0, 0, uint8(EBreakDown::None))
		                  .SetByte(1, 0, uint8(EBreakDown::NoOxen)));
	}
	return State.BrokenDown.State != uint32(EBreakDown::None);
}

bool FSimFlowStateBrokenDown::CheckRescueDate()
{
	FSimRunState& State = Sim.GetRunState();
	const GameDB& Db = *Sim.GetGameDB();
	const FSimDate& Now = State.DateTime;
	const FSimDate& Rescue = State.RescueDate;
	// Years are compared first, then the seconds within the year. A rescue set for second 5000 of
	// this year is not due at 4999 and is due at 5000.
	if (Rescue == NoRescue || Now.Year < Rescue.Year || (Now.Year == Rescue.Year && Now.Seconds < Rescue.Seconds))
	{
		return false;
	}
	const ScenariosRow* Scenario = FindRow(Db.Scenarios, State.Scenario);
	const FPendingEvent Request{Scenario != nullptr ? uint32(Scenario->RescueEvent) : uint32(Db.GlobalNulls.Script),
	                            uint32(EEventTriggerType::RescueEvent), 0, 0, 0, 0};
	// If the event cannot start, the rescue date stays, so the next step tries again.
	if (!Sim.IsEventAvailable(Request))
	{
		return false;
	}
	// Cleared as the event is queued, so that one date brings one rescue.
	State.RescueDate = NoRescue;
	State.PendingEvents.push_back(Request);
	return true;
}

void FSimFlowStateBrokenDown::Enter(EGameState& Next)
{
	FSimRunState& State = Sim.GetRunState();
	// Without a breakdown the state hands over to travelling at once, before anything below is set
	// up.
	if (!IsBrokenDown())
	{
		Next = EGameState::Travelling;
		return;
	}
	State.BrokenDownStepCarry = 0.0f;
	Sim.RunScenarioScript();
	Travel.ReserveDraws();
	// Set one behind the current counter, so the two differ when the state begins.
	State.LastSeenEventExecutionCounter = State.EventExecutionCounter - 1;
	for (FPartyMember& Member : State.Characters)
	{
		if (Member.IsActive())
		{
			// Inactive members keep the route they were last on.
			Member.LastRoute = State.RoutePath;
		}
	}
}

void FSimFlowStateBrokenDown::Exit(EGameState Requested)
{
	(void)Requested;
	Sim.GetRunState().TradeOffers.clear();
}

void FSimFlowStateBrokenDown::Update(EGameState& Next)
{
	FSimRunState& State = Sim.GetRunState();
	const GameDB& Db = *Sim.GetGameDB();
	// A queued event holds everything up: no time passes and no other check runs until the queue
	// is empty.
	if (!State.PendingEvents.empty())
	{
		return;
	}
	const bool bLost = State.IsPartyLost();
	if (!bLost && Sim.IsWeatherSpecificEventDue())
	{
		Travel.TriggerWeatherSpecificEvent();
	}
	if (!IsBrokenDown())
	{
		Next = EGameState::Travelling;
		return;
	}

	// A broken part can be repaired with at least one spare in the inventory, and missing oxen
	// once the team has an ox again. Other states offer no repair and are left to the recovery.
	bool bRepairable = false;
	switch (EBreakDown(State.BrokenDown.State))
	{
	case EBreakDown::WagonWheel: bRepairable = CountItem(State, uint32(Db.GlobalItems.WagonWheel)) > 0; break;
	case EBreakDown::WagonTongue: bRepairable = CountItem(State, uint32(Db.GlobalItems.WagonTongue)) > 0; break;
	case EBreakDown::WagonAxle: bRepairable = CountItem(State, uint32(Db.GlobalItems.WagonAxle)) > 0; break;
	case EBreakDown::NoOxen: bRepairable = State.OxenCount > 0; break;
	default: break;
	}
	const FPendingEvent Repair{uint32(Db.Globals.RepairWagonEvent), uint32(EEventTriggerType::RepairWagonEvent), 0,
	                           0, 0, 0};
	// Comes before the recovery, so a repair wins when both are possible. Queuing the event does
	// not clear the breakdown; the state stays until something else changes it.
	if (bRepairable && Sim.IsEventAvailable(Repair))
	{
		State.PendingEvents.push_back(Repair);
		return;
	}
	const FPendingEvent Recover{uint32(Db.Globals.BrokenDownRecoverEvent),
	                            uint32(EEventTriggerType::BrokenDownRecoverEvent), 0, 0, 0, 0};
	// Due as soon as the full number of days has passed: with 3 recovery days, a breakdown on day
	// 100 recovers from day 103. If the event is not available, the step carries on below.
	if (int64(DaysSinceYearDay(State.DateTime, State.BrokenDown.StartDay)) >= int64(State.BrokenDown.RecoverDays) &&
	    Sim.IsEventAvailable(Recover))
	{
		State.PendingEvents.push_back(Recover);
		return;
	}

	const RoutesRow* Route = FindRow(Db.Routes, State.RoutePath);
	const RegionsRow* Region = Route != nullptr ? FindRow(Db.Regions, Route->Region) : nullptr;
	// A percentage of 50 becomes 0.5. Without a route or region row the fraction is 0.
	const float RestFraction = Region != nullptr ? Region->BrokenDownRestPercentage / 100.0f : 0.0f;
	// A change of day takes up the whole step: each path in this block returns before the clock is
	// advanced.
	if (Travel.CheckDayChange(EveryMemberRests, true, RestFraction))
	{
		uint32 StartDay = uint32(Db.Globals.BrokenDownStartDayEvent);
		uint32 Row = 0;
		// The scenario's route row may replace the global start-of-day event; the null script
		// there means that it does not.
		if (FindScenarioRoutesRowIndex(Db, State.Scenario, Row) &&
		    Db.ScenarioRoutes[Row].OverrideBrokenDownStartDayEvent != Db.GlobalNulls.Script)
		{
			StartDay = uint32(Db.ScenarioRoutes[Row].OverrideBrokenDownStartDayEvent);
		}
		const FPendingEvent Request{StartDay, uint32(EEventTriggerType::BrokenDownStartDayEvent), 0, 0, 0, 0};
		// The day's weather is rolled once on either path. With no event to follow it gets the
		// configured transition time, otherwise a transition of 0.
		if (State.IsPartyLost() || !Sim.IsEventAvailable(Request))
		{
			Sim.RollDailyWeather(Db.Globals.BlackScreenWeatherTransitionTime);
			return;
		}
		State.PendingEvents.push_back(Request);
		Sim.RollDailyWeather(0.0f);
		return;
	}

	const ScenariosRow* Scenario = FindRow(Db.Scenarios, State.Scenario);
	const float Scale = Scenario != nullptr && Scenario->BrokenDownTimeScaleOverride > 0.0f
	                        ? Scenario->BrokenDownTimeScaleOverride
	                        : Db.Globals.BrokenDownTimeScale;
	// The carry keeps the fraction between steps: without it a slow enough scale makes every step 0 seconds long
	// and the spell would never reach its recovery day.
	const uint32 Seconds = Travel.ComputeStepSeconds(State.BrokenDownStepCarry, Scale);
	AdvanceRunClock(Db, State, Seconds);
	// Needs the clock already advanced, because it is given the new time together with the length
	// of the step.
	if (IsNewHour(State.DateTime, Seconds))
	{
		Sim.RunScenarioScript();
	}
	Sim.UpdateWeatherTimers(Db.Globals.BlackScreenWeatherTransitionTime);
	const float Hours = float(Seconds) / 3600.0f;
	// Both timers count in hours, so a step of 1800 seconds takes 0.5 from each.
	State.TimeUntilBrokenDownEvent -= Hours;
	State.TimeUntilIllness -= Hours;
	// A rescue ends the step before illness and trail events are tried. Their timers are already
	// lowered, so one that has run out is handled in a later step.
	if (CheckRescueDate())
	{
		return;
	}
	Travel.UpdateEventCategoryProgress();
	if (State.TimeUntilIllness <= 0.0f)
	{
		ParkIllnessTimer(Db, State);
		Travel.RollTravelIllness();
	}
	if (State.TimeUntilBrokenDownEvent <= 0.0f)
	{
		// Rolled again before the event is triggered: left at or below zero, the timer would fire
		// on every step.
		RollBrokenDownEventTimer(Db, State);
		Travel.TriggerRandomTrailEvent();
	}
	Sim.RunRouteChallengeScripts(false);
}

void FSimFlowStateComplete::Enter(EGameState& Next)
{
	(void)Next;
	FSimRunState& State = Sim.GetRunState();
	const GameDB& Db = *Sim.GetGameDB();
	// Runs before the status is read, so a change the script makes still counts for the result.
	Sim.RunScenarioScript();
	// Only a finished run goes on to the records. Conditional completion is accepted as finished
	// here, and a status that is neither finished nor failed becomes failed.
	switch (State.Status)
	{
	case EScenarioStatus::Failed: return;
	case EScenarioStatus::Finished: break;
	case EScenarioStatus::ConditionallyComplete: State.Status = EScenarioStatus::Finished; break;
	default: State.Status = EScenarioStatus::Failed; return;
	}
	// A weekly challenge keeps its settled status but leaves no completion records.
	if (State.WeeklyChallengeStartTime != 0)
	{
		return;
	}
	const ScenariosRow* Scenario = FindRow(Db.Scenarios, State.Scenario);
	const bool bNoContract = State.ContractConfig.End == 0;
	if (bNoContract && Scenario != nullptr)
	{
		// True only when this scenario type was not yet in the set, so a later completion of the
		// same type is not a first one.
		State.bFirstCompletion = State.ScenarioTypesComplete.insert(uint32(Scenario->Type)).second;
	}
	FSimulationView View(Sim);
	UpdateScenarioCompletionAchievements(View);
	// The contract test comes first so that a contract run does not record its wagon. Each wagon
	// counts once; one that does not affect the achievement is recorded without adding progress.
	if (bNoContract && State.CompletedWagons.insert(State.Wagon).second)
	{
		const WagonsRow* Wagon = FindRow(Db.Wagons, State.Wagon);
		if (Wagon != nullptr && Wagon->AffectsWagonAchievement)
		{
			Sim.AddAchievementProgress(uint32(Db.GlobalAchievements.DifferentWagons), 1);
		}
	}
}
