// The three location states (arriving, at the location, choosing the way on), the events a location offers, the
// figures that weigh the event categories, and function evaluation for the content.

#include "Events/EventDatabase.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBLookups.h"
#include "SimRows.h"
#include "Simulation/EventFunctions.h"
#include "Simulation/SimCalendar.h"
#include "Simulation/SimCommandTypes.h"
#include "Simulation/SimEventTriggers.h"
#include "Simulation/SimFlowStates.h"
#include "Simulation/SimInventory.h"
#include "Simulation/SimMath.h"
#include "Simulation/SimNeeds.h"
#include "Simulation/SimRiver.h"
#include "Simulation/SimWaypoints.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
	// Stored as the SourceKind of a request whose Source is a row index into LocationNPCs.
	// Requests that come from no NPC leave both fields at 0.
	constexpr uint32 SourceLocationNpc = 3;
	// Indexed by the Type of a LocationEvents row: the travelling state asks for 0 on arrival,
	// Depart for 1 and the rest command for 2. The order must match those numbers.
	constexpr uint32 LocationEventTriggers[] = {uint32(EEventTriggerType::LocationPre),
	                                            uint32(EEventTriggerType::LocationPost),
	                                            uint32(EEventTriggerType::LocationRest)};

	// Both ends are included, so a row running from 1850 to 1850 holds for the whole of that year.
	bool InYears(int32 Year, int32 Start, int32 End) { return Start <= Year && Year <= End; }

	// Any fraction counts as a full point: 71.2 becomes 72. Stats are rounded this way before they
	// are compared or summed.
	int32 RoundUp(float Value) { return SaturatingCast<int32>(std::ceil(Value)); }

	/** The location's NPC row A, or nullptr when A is no NPC of this location. */
	const LocationNPCsRow* FindLocationNpc(const GameDB& Db, uint32 Location, uint32 Npc)
	{
		// The row index may come straight from a command, so the location is compared too.
		// Otherwise a command could start the talk of an NPC who stands somewhere else.
		const LocationNPCsRow* Row = FindRow(Db.LocationNPCs, Npc);
		return Row != nullptr && uint32(Row->Location) == Location ? Row : nullptr;
	}

	/** A waypoint is chosen for the coming leg: the route starts here and the party is before the segment's end. */
	bool HasWaypointAhead(const GameDB& Db, const FSimRunState& State)
	{
		// Arrival moves Location to the route's End but leaves RoutePath alone, so the Start test
		// is what tells a finished route from a newly chosen one. Once LocationPre has set the
		// progress to 0, any SegmentEnd above 0 counts as a chosen waypoint.
		const RoutesRow* Route = FindRow(Db.Routes, State.RoutePath);
		return Route != nullptr && uint32(Route->Start) == State.Location &&
		       State.RouteProgress < State.WaypointData.SegmentEnd;
	}
}

// Table order is the priority: the first LocationEvents row of this type, place and year whose
// event is available wins. OutRequest is written only when the result is true.
bool FSimulation::GetLocationServiceEvent(uint32 Location, uint32 Type, FPendingEvent& OutRequest)
{
	// Type is used as an array index below, so a type of 3 or more has to be turned away here.
	if (Type >= std::size(LocationEventTriggers))
	{
		return false;
	}
	const int32 Year = int32(RunState.DateTime.Year);
	// The event id stays 0 until a row is tried. Trigger and source are filled in before the first
	// availability test, because that test is given the whole request.
	FPendingEvent Request{0, LocationEventTriggers[Type], 0, 0, 0, 0};
	for (uint32 Npc = 0; Npc < Db->LocationNPCs.size(); ++Npc)
	{
		const LocationNPCsRow& Row = Db->LocationNPCs[Npc];
		// The first primary NPC in table order becomes the source. A place without one still
		// offers its events, with source kind and source left at 0.
		if (uint32(Row.Location) == Location && Row.IsPrimaryNPC && InYears(Year, Row.StartYear, Row.EndYear))
		{
			Request.SourceKind = SourceLocationNpc;
			Request.Source = Npc;
			break;
		}
	}
	for (const LocationEventsRow& Row : Db->LocationEvents)
	{
		if (uint32(Row.Type) != Type || uint32(Row.Name) != Location || !InYears(Year, Row.StartYear, Row.EndYear))
		{
			continue;
		}
		// The same request is reused for each row, so only the event id changes between tests.
		Request.EventId = uint32(Row.Event);
		if (IsEventAvailable(Request))
		{
			OutRequest = Request;
			return true;
		}
	}
	return false;
}

// Turns one influence kind into a whole number, which UpdateEventCategoryProgress compares with
// the reference value of a modifier. Kinds without a case measure 0.
int32 FSimulation::GetCategoryInfluence(uint32 Kind) const
{
	const std::vector<FPartyMember>& Party = RunState.Characters;
	auto Morale = [&](const FPartyMember& Member) { return RoundUp(Member.GetStatValue(*Db, SimStatMorale).Value); };
	auto CountMembers = [&](auto&& Test) { return int32(std::count_if(Party.begin(), Party.end(), Test)); };
	// Compares the stored stat with the stored maximum, both rounded up, so 99.2 of 100 counts as
	// full health. Morale above goes through GetStatValue instead.
	auto StoredHealthFull = [](const FPartyMember& Member) {
		return RoundUp(Member.Stats[SimStatHealth]) >= RoundUp(Member.StatMax[SimStatHealth]);
	};
	switch (ECategoryInfluences(Kind))
	{
	case ECategoryInfluences::DaysAheadOfSchedule:
	{
		// A location past the end of ScheduleDays is treated as scheduled for day 0. Arriving on
		// day 130 with day 120 scheduled gives 10, and arriving on day 115 gives -5.
		const uint32 Schedule =
		    RunState.Location < RunState.ScheduleDays.size() ? RunState.ScheduleDays[RunState.Location] : 0;
		return int32(RunState.LocationArriveDay - Schedule);
	}
	case ECategoryInfluences::DeadPartyMembers:
		// Members who were abandoned are left out, so they do not count as deaths here.
		return CountMembers([](const FPartyMember& M) { return !M.IsAlive() && M.AbandonState == 0; });
	case ECategoryInfluences::DaysOfFoodLeft:
	{
		const uint32 Need = GetDailyFoodNeed(RunState.Ration);
		const int64 Food = CountInventoryItemsOfType(*Db, RunState, uint32(EItemTypes::Food));
		// Rounds up, so a part day counts as a day: 10 food at a need of 4 is (10 + 3) / 4 = 3
		// days. A need of 0 gives 0 instead of a division by zero.
		return Need >= 1 && Food > 0 ? int32((Food + Need - 1) / Need) : 0;
	}
	case ECategoryInfluences::FoodAmount:
		return CountInventoryItemsOfType(*Db, RunState, uint32(EItemTypes::Food));
	case ECategoryInfluences::HealthyPartyMembers:
		return CountMembers(StoredHealthFull);
	case ECategoryInfluences::InjuredPartyMembers:
		return CountMembers([&](const FPartyMember& M) { return M.IsActive() && !StoredHealthFull(M); });
	case ECategoryInfluences::ExhaustedOxen:
		return int32(RunState.OxenExhaustedCount);
	case ECategoryInfluences::HealthyOxen:
		// The comparison comes first so that the subtraction cannot go below zero when more oxen
		// are recorded as exhausted than are left.
		return int32(RunState.OxenCount > RunState.OxenExhaustedCount ? RunState.OxenCount - RunState.OxenExhaustedCount
		                                                              : 0);
	case ECategoryInfluences::OxenCount:
		return int32(RunState.OxenCount);
	case ECategoryInfluences::HighestMorale:
	case ECategoryInfluences::LowestMorale:
	case ECategoryInfluences::AverageMorale:
	{
		// The first active member replaces both start values, so they are only returned when
		// nobody in the party is active.
		int32 Highest = 0, Lowest = -1, Count = 0;
		int64 Sum = 0;
		for (const FPartyMember& Member : Party)
		{
			if (!Member.IsActive())
			{
				continue;
			}
			const int32 Value = Morale(Member);
			Highest = Count == 0 ? Value : std::max(Highest, Value);
			Lowest = Count == 0 ? Value : std::min(Lowest, Value);
			Sum += Value;
			++Count;
		}
		if (ECategoryInfluences(Kind) == ECategoryInfluences::HighestMorale)
		{
			return Highest;
		}
		if (ECategoryInfluences(Kind) == ECategoryInfluences::LowestMorale)
		{
			return Lowest; // all bits set without an active member
		}
		// Rounded half up.
		return Sum == 0 || Count == 0 ? 0 : int32((Sum + (Count + 1) / 2) / Count);
	}
	case ECategoryInfluences::AlwaysOne:
		return 1;
	case ECategoryInfluences::DaysStarving:
		return int32(GetDaysStarving(*Db, RunState));
	case ECategoryInfluences::DaysUntilWinter:
		return int32(DaysUntilWinter(*Db, RunState.DateTime, RunState.ContractConfig, nullptr));
	case ECategoryInfluences::DaysBrokenDown:
		return RunState.BrokenDown.State != 0
		           ? int32(RunState.DateTime.GetDayOfYear()) - RunState.BrokenDown.StartDay
		           : 0;
	case ECategoryInfluences::Difficulty:
	{
		uint32 Row = 0;
		// The second lookup falls back to the row for difficulty 0 when the scenario's own
		// difficulty has none. If both fail, the influence is 0.
		if (FindDifficultySettingsRowIndex(*Db, GetScenarioDifficulty(*Db, RunState), Row) ||
		    FindDifficultySettingsRowIndex(*Db, 0, Row))
		{
			return Db->DifficultySettings[Row].CategoryInfluencerValue;
		}
		return 0;
	}
	default:
		return 0; // Illnesses among them: no measure is kept for it
	}
}

uint32 FSimulation::EvaluateFunction(uint32 Function, FEventInstance& Instance)
{
	return EvaluateEventFunctionAt(Events->FunctionCode, Function, &Instance, *Db, *Events, RunState);
}

// Reached on arrival, either directly from the travelling state or after the arrival event, which
// names LocationPre as the state to resume.
void FSimFlowStateLocationPre::Enter(EGameState& Next)
{
	(void)Next;
	// A new place rolls its own trade offers.
	Sim.GetRunState().TradeOffers.clear();
	// Where a river is still to be crossed the leg is not over yet.
	if (!HasLocationRiverCrossing(*Sim.GetGameDB(), Sim.GetRunState().Location))
	{
		Sim.FinishRouteChallenges();
	}
}

void FSimFlowStateLocationPre::Update(EGameState& Next)
{
	FSimRunState& State = Sim.GetRunState();
	// Tested before the progress is reset, so a contract that ends here goes to Complete without
	// ever opening the location.
	if (State.ContractConfig.IsActive() && State.Location == State.ContractConfig.EndLocation)
	{
		State.Status = EScenarioStatus::Finished;
		Next = EGameState::Complete;
		return;
	}
	// The next leg is measured from 0, and HasWaypointAhead compares this progress with the end of
	// the chosen segment.
	State.RouteProgress = 0.0f;
	Next = EGameState::Location;
}

void FSimFlowStateLocation::Enter(EGameState& Next)
{
	FSimRunState& State = Sim.GetRunState();
	const GameDB& Db = *Sim.GetGameDB();
	const LocationsRow* Location = FindRow(Db.Locations, State.Location);
	if (Location != nullptr && Location->ResetTravelHygiene)
	{
		for (FPartyMember& Member : State.Characters)
		{
			if (Member.IsActive())
			{
				Member.TravelHygieneDays = 0.0f;
			}
		}
	}
	// Arms the approach again for the next leg. The travelling state clears the flag near the end
	// of a route, and collectable animals stop appearing from then on.
	State.bApproachNotBegun = true;
	State.TravelTimeScale = 1.0f;
	Sim.RunScenarioScript();
	// Read after the scenario script has run. The place's hygiene reset above therefore still
	// applies to a party that passes straight through.
	if (State.ContractConfig.HasModifier(uint32(EContractModifierType::SkipLocations)))
	{
		Depart(Next);
	}
}

// Repeats the test made in Enter, so the party also leaves when the modifier is found only once
// the state is running.
void FSimFlowStateLocation::Update(EGameState& Next)
{
	if (Sim.GetRunState().ContractConfig.HasModifier(uint32(EContractModifierType::SkipLocations)))
	{
		Depart(Next);
	}
}

// Leaves by way of the departure event when one is available, otherwise straight to LocationPost.
// Both paths end in the same state.
void FSimFlowStateLocation::Depart(EGameState& Next)
{
	FSimRunState& State = Sim.GetRunState();
	FPendingEvent Request;
	if (Sim.GetLocationServiceEvent(State.Location, 1, Request))
	{
		Request.TriggerType = uint32(EEventTriggerType::LocationPost);
		Request.QueuedByNode = 1;
		// The event and the state to resume must both be in place before the change of state,
		// because EventDispatch reads them as soon as it is entered.
		State.PendingEvents.push_back(Request);
		State.StateToResume = uint32(EGameState::LocationPost);
		Next = EGameState::EventDispatch;
		return;
	}
	Next = EGameState::LocationPost;
}

// Only adds to the queue: unlike Depart, it names no state to resume and requests no change of
// state.
bool FSimFlowStateLocation::QueueIfAvailable(const FPendingEvent& Request)
{
	if (!Sim.IsEventAvailable(Request))
	{
		return false;
	}
	Sim.GetRunState().PendingEvents.push_back(Request);
	return true;
}

bool FSimFlowStateLocation::HandleCommand(const FSimCommand& Command, EGameState& Next)
{
	FSimRunState& State = Sim.GetRunState();
	const GameDB& Db = *Sim.GetGameDB();
	// Runs ahead of every command, refused ones included. LocationPre emptied the offers on
	// arrival, so the offers of the last place are gone by now.
	State.RollTradeOffers(Db);
	const LocationsRow* Location = FindRow(Db.Locations, State.Location);
	switch (ESimCommandType(Command.Type))
	{
	case ESimCommandType::SetDepartLocation:
		Depart(Next);
		return true;
	case ESimCommandType::SetLocationShopEnter:
	{
		const ScenariosRow* Scenario = FindRow(Db.Scenarios, State.Scenario);
		const uint32 NoShop = uint32(Db.GlobalNulls.Shop);
		uint32 Shop = NoShop;
		// At the scenario's start location its own shop takes precedence over the one the location
		// lists. Its years are not tested here; the shop state does that on entry and returns at
		// once if they do not fit.
		if (Scenario != nullptr && uint32(Scenario->StartLocation) == State.Location &&
		    uint32(Scenario->SelectInventory) != NoShop)
		{
			Shop = uint32(Scenario->SelectInventory);
		}
		else if (Location != nullptr)
		{
			const ShopsRow* Row = FindRow(Db.Shops, uint32(Location->Shop));
			const int32 Year = int32(State.DateTime.Year);
			Shop = Row != nullptr && InYears(Year, Row->StartYear, Row->EndYear) ? uint32(Location->Shop) : NoShop;
		}
		// The scenario's shop was taken without a row lookup, so the index is checked here before
		// it is stored.
		if (Shop == NoShop || Shop >= Db.Shops.size())
		{
			return false;
		}
		State.Shop = Shop;
		// The shop goes back to this state after checkout or cancel, and also when it has nothing
		// to offer.
		State.StateAfterShop = uint32(EGameState::Location);
		Next = EGameState::Shop;
		return true;
	}
	case ESimCommandType::SetLocationTalk:
	case ESimCommandType::SetLocationServices:
	{
		const LocationNPCsRow* Npc = FindLocationNpc(Db, State.Location, Command.A);
		if (Npc == nullptr)
		{
			return false;
		}
		const bool bTalk = Command.Type == uint32(ESimCommandType::SetLocationTalk);
		const FPendingEvent Request{uint32(bTalk ? Npc->TalkEvent : Npc->ServicesEvent),
		                            uint32(bTalk ? EEventTriggerType::Talk : EEventTriggerType::Service), 0,
		                            SourceLocationNpc, Command.A, 0};
		if (!Sim.IsEventAvailable(Request))
		{
			return false;
		}
		if (bTalk)
		{
			// Counted only once the event has proved available, so a refused talk leaves the count
			// alone. The travelling state clears the counts on entry.
			++State.TimesTalkedToNPC[Npc->Name];
		}
		State.PendingEvents.push_back(Request);
		return true;
	}
	case ESimCommandType::SetLocationStartTrade:
		return Location != nullptr &&
		       QueueIfAvailable({uint32(Location->TradeEvent), uint32(EEventTriggerType::Trade), 0, 0, 0, 0});
	case ESimCommandType::SetLocationRest:
	{
		FPendingEvent Request;
		if (!Sim.GetLocationServiceEvent(State.Location, 2, Request))
		{
			return false;
		}
		State.PendingEvents.push_back(Request);
		return true;
	}
	default:
		return false;
	}
}

// Asks for whatever the next leg still lacks, the route before the waypoint. With both already
// chosen nothing is posted, and Update moves on to travelling.
void FSimFlowStateLocationPost::Enter(EGameState& Next)
{
	(void)Next;
	FSimRunState& State = Sim.GetRunState();
	const GameDB& Db = *Sim.GetGameDB();
	State.RiverSection = 0;
	State.RiverPelts = 0;
	Sim.RefreshRouteChallenges();
	const RoutesRow* Route = FindRow(Db.Routes, State.RoutePath);
	if (Route == nullptr || uint32(Route->Start) != State.Location)
	{
		Sim.PostEvent(FSimEvent(ESimEventType::SelectRoute));
	}
	else if (!HasWaypointAhead(Db, State))
	{
		Sim.PostEvent(FSimEvent(ESimEventType::SelectWaypoint));
	}
}

void FSimFlowStateLocationPost::Exit(EGameState Requested)
{
	(void)Requested;
	Sim.GetRunState().RiverAttemptType = uint32(ERiverTravelType::None);
}

// The only way on from here: the commands below just change the run, and this check notices once
// route and waypoint are both set.
void FSimFlowStateLocationPost::Update(EGameState& Next)
{
	if (HasWaypointAhead(*Sim.GetGameDB(), Sim.GetRunState()))
	{
		Next = EGameState::Travelling;
	}
}

bool FSimFlowStateLocationPost::HandleCommand(const FSimCommand& Command, EGameState& Next)
{
	(void)Next;
	if (Command.Type == uint32(ESimCommandType::SetRoute))
	{
		// A route that still needs a waypoint counts as accepted, so only Refused makes the
		// command fail.
		return Sim.ChooseRoute(Command.A) != ERouteChoice::Refused;
	}
	if (Command.Type == uint32(ESimCommandType::SetWaypoint))
	{
		return Sim.ChooseLocationWaypoint(Command.A);
	}
	return false;
}

ERouteChoice FSimulation::ChooseRoute(uint32 Route)
{
	// Comes first because the waypoint test further down reads the path set here. A refused route
	// posts no events.
	if (!SetRoutePath(*Db, RunState, Route))
	{
		return ERouteChoice::Refused;
	}
	const auto Challenges = RunState.RouteChallenges.find(Route);
	if (Challenges != RunState.RouteChallenges.end())
	{
		// One event is posted for each challenge on the route, so three challenges give three
		// events.
		for (size_t Index = 0; Index < Challenges->second.size(); ++Index)
		{
			PostEvent(FSimEvent(ESimEventType::RouteChallengeAttempted));
		}
	}
	if (HasWaypointAhead(*Db, RunState))
	{
		return ERouteChoice::Taken;
	}
	PostEvent(FSimEvent(ESimEventType::SelectWaypoint));
	return ERouteChoice::WaypointAsked;
}

bool FSimulation::ChooseLocationWaypoint(uint32 Connection)
{
	const RoutesRow* Route = FindRow(Db->Routes, RunState.RoutePath);
	// Without the Start test, a waypoint command sent before a route is chosen would act on the
	// leg just finished, whose path is still stored.
	return Route != nullptr && uint32(Route->Start) == RunState.Location &&
	       AdvanceWaypointConnection(*Db, RunState.WaypointData, Connection);
}
