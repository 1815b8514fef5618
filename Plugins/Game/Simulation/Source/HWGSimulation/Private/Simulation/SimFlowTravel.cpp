// The travelling state: every step moves the clock and the wagon and starts what the trail brings (the day change,
// route, trail, weather and dialog events, illness, animals, gravestones, wear and arrival).

#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBLookups.h"
#include "SimRows.h"
#include "Simulation/SimAchievements.h"
#include "Simulation/SimClock.h"
#include "Simulation/SimEventFlow.h"
#include "Simulation/SimEventTriggers.h"
#include "Simulation/SimFlowTravel.h"
#include "Simulation/SimMath.h"
#include "Simulation/SimSetup.h"
#include "Simulation/SimWagon.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
	constexpr uint32 ScenarioEventDayStart = 0; // EScenarioEventType
	// Caps the stored progress and the permanent gain of a single step, well inside the range of
	// an int32.
	constexpr int32 CategoryProgressLimit = 10000000;
	constexpr float NoDayChangeTransition = -1.0f;

	// Builds a request without a source, the form used for everything that starts on the trail.
	FPendingEvent Request(uint32 Event, EEventTriggerType Trigger, uint32 QueuedByNode)
	{
		return {Event, uint32(Trigger), QueuedByNode, 0, 0, 0};
	}

	/** Reservoir choice: the N-th candidate (from 1) replaces the choice with chance 1/N. */
	bool TakeNth(FSimRandom& Random, uint32 N) { return Random.Next() % N == 0; }

	/** Weighted reservoir choice over a running sum of weights. */
	bool TakeWeighted(FSimRandom& Random, uint32& Sum, uint32 Weight)
	{
		// With weights 2 and then 3, the first candidate is taken for certain and the second
		// replaces it with chance 3 in 5, which leaves 2 in 5 for the first.
		Sum += Weight;
		// The sum is tested first because a leading weight of 0 would otherwise cause a division
		// by zero.
		return Sum != 0 && Random.Next() % Sum + 1 <= Weight;
	}

	// Comparisons 0 to 5 give 1 or 0, so the modifier's multiplier applies in full or not at all.
	// Comparisons 6 and 7 give a difference that is never above 0: for 6, a Run of 3 against a
	// Value of 5 gives -2, and with a multiplier of -10 that adds 20.
	int64 CompareInfluence(uint32 Comparison, int64 Run, int64 Value)
	{
		switch (Comparison)
		{
		case 0: return Run == Value;
		case 1: return Run != Value;
		case 2: return Run < Value;
		// This and the next case are Run <= Value and Run > Value, written with the operands
		// swapped.
		case 3: return Value >= Run;
		case 4: return Value < Run;
		case 5: return Run >= Value;
		case 6: return std::min<int64>(Run - Value, 0);
		case 7: return std::min<int64>(Value - Run, 0);
		default: return 0;
		}
	}

	bool IsTravelDialogRunning(const FEventInstance& Instance)
	{
		// An instance at node 0 counts as not running, whatever its state says.
		return Instance.CurrentNode != 0 && Instance.State != EEventInstanceState::Finished &&
		       Instance.State != EEventInstanceState::Ended;
	}

	void ResetInstance(FEventInstance& Instance) { Instance = FEventInstance{}; }
}

// Groups the region modifiers by category once, so that each travel step reads only the rows it
// needs. The rows of category C lie in RegionModifierRows from RegionModifierStart[C] up to, but
// not including, RegionModifierStart[C + 1].
FSimFlowStateTravelling::FSimFlowStateTravelling(FSimulation& InSim) : Sim(InSim)
{
	const GameDB& Db = *Sim.GetGameDB();
	const uint32 Categories = uint32(Db.EventCategories.size());
	// The extra entry gives the last category an end. With two rows for category 0, none for 1 and
	// one for 2, the starts come out as 0, 2, 2, 3.
	RegionModifierStart.assign(Categories + 1, 0);
	for (const EventCategoryRegionModifiersRow& Modifier : Db.EventCategoryRegionModifiers)
	{
		// A row naming no category is never read: the progress only visits categories of the table.
		if (uint32(Modifier.Category) < Categories)
		{
			// Counted one slot further on, so that the running sum below turns the counts into
			// start positions.
			++RegionModifierStart[uint32(Modifier.Category) + 1];
		}
	}
	for (uint32 Category = 0; Category < Categories; ++Category)
	{
		RegionModifierStart[Category + 1] += RegionModifierStart[Category];
	}
	RegionModifierRows.resize(RegionModifierStart[Categories]);
	// A separate write position for each category leaves the starts untouched. Rows keep their
	// table order within a category, which matters because the permanent gain is clamped after
	// each one.
	std::vector<uint32> Next(RegionModifierStart.begin(), RegionModifierStart.end() - 1);
	for (uint32 Row = 0; Row < Db.EventCategoryRegionModifiers.size(); ++Row)
	{
		const uint32 Category = uint32(Db.EventCategoryRegionModifiers[Row].Category);
		if (Category < Categories)
		{
			RegionModifierRows[Next[Category]++] = Row;
		}
	}
	CategoryScales.assign(Categories, 0.0f);
}

bool FSimFlowStateTravelling::QueueIfAvailable(const FPendingEvent& Pending)
{
	if (!Sim.IsEventAvailable(Pending))
	{
		return false;
	}
	Sim.GetRunState().PendingEvents.push_back(Pending);
	return true;
}

uint32 FSimFlowStateTravelling::ComputeStepSeconds(float& Carry, float Scale) const
{
	const FSimRunState& State = Sim.GetRunState();
	// The leading colons reach the free function; the plain name would find this method itself.
	return ::ComputeStepSeconds(*Sim.GetGameDB(), State.TravelPace, State.DateTime.GetTimeOfDay(), Carry, Scale);
}

// Returns true when a night has passed and the daily rules have run. It returns false within the
// travel hours and for a zen pace, so the caller's step goes on.
bool FSimFlowStateTravelling::CheckDayChange(uint32 RestMask, bool bOxenRest, float RestFraction)
{
	FSimRunState& State = Sim.GetRunState();
	const GameDB& Db = *Sim.GetGameDB();
	const uint32 Start = GetPaceDayStart(Db, State.TravelPace);
	const uint32 End = GetPaceDayEnd(Db, State.TravelPace);
	const uint32 Time = State.DateTime.GetTimeOfDay();
	if (IsZenPace(Db, State.TravelPace))
	{
		// A zen day has no day change: the night is skipped without any of the daily rules.
		if (Time >= End)
		{
			// Skips to the next morning: with an end at 20:00 and a start at 6:00, that is 86400 -
			// 72000 + 21600 = 36000 seconds, or ten hours.
			AdvanceRunClock(Db, State, SecondsPerDay - Time + Start);
		}
		return false;
	}
	// The end itself already belongs to the night, so a clock that stands exactly on it starts the
	// day change.
	if (Time >= Start && Time < End)
	{
		return false;
	}
	Sim.PostEvent(FSimEvent(ESimEventType::DayChangeStart).SetFloat(0, NoDayChangeTransition));
	// Before the start hour only the rest of the same night is skipped, and the pace stays as it
	// is.
	if (Time < Start)
	{
		AdvanceRunClock(Db, State, Start - Time);
	}
	else
	{
		// A newly chosen pace takes effect only at the end of a day. The start hour on the next
		// line must be that of the new pace, so the order matters.
		State.TravelPace = State.NextPace;
		AdvanceRunClock(Db, State, SecondsPerDay - Time + GetPaceDayStart(Db, State.TravelPace));
	}
	Sim.RollDailyWeather(NoDayChangeTransition);
	Sim.UpdateWeatherTimers(NoDayChangeTransition);
	Sim.CheckWinterDeaths();
	Sim.AdvanceStatusEffectsOneDay(RestMask, RestFraction);
	Sim.ConsumeDailyRations();
	Sim.UpdateStaminaAndOxen(RestMask, bOxenRest, RestFraction);
	Sim.ApplyDailyContractModifiers();
	Sim.UpdateTravelHygiene();
	Sim.UpdateScenarioTravelProgress();
	// Tested after the daily rules, so a party that is lost through them gets neither the
	// start-of-day event nor the scenario's events for the day.
	if (!State.IsPartyLost())
	{
		QueueIfAvailable(Request(uint32(Db.Globals.StartDayEvent), EEventTriggerType::StartDayEvent, 0));
		Sim.RunScenarioEvents(ScenarioEventDayStart);
	}
	const EGameState Current = Sim.GetCurrentState();
	// Grease is used up only on days of travel. A day change inside an event counts as well if the
	// event interrupted travel and will return to it, before the approach had begun.
	const bool bTravelling =
	    Current == EGameState::Travelling ||
	    (Current == EGameState::Event && State.StateToResume == uint32(EGameState::Travelling) &&
	     State.bApproachNotBegunAtEventStart);
	if (State.WagonGreaseDays > 0 && bTravelling)
	{
		--State.WagonGreaseDays;
		Sim.PostEvent(FSimEvent(ESimEventType::WagonGreaseDaysRemainingChanged));
		// The change is reported first and the end after it, on the day the count reaches 0.
		if (State.WagonGreaseDays == 0)
		{
			Sim.PostEvent(FSimEvent(ESimEventType::WagonGreaseEnd));
		}
	}
	Sim.PostEvent(FSimEvent(ESimEventType::DayChangeEnd).SetFloat(0, NoDayChangeTransition));
	return true;
}

void FSimFlowStateTravelling::Enter(EGameState& Next)
{
	FSimRunState& State = Sim.GetRunState();
	const GameDB& Db = *Sim.GetGameDB();
	// Stock and talk counts belong to the place left behind. With the list empty, the next shop
	// builds its own.
	State.ShopItems.clear();
	State.TimesTalkedToNPC.clear();
	// A broken wagon stops the leg before the script and the setup below are run.
	if (State.BrokenDown.State != uint32(EBreakDown::None))
	{
		Next = EGameState::BrokenDown;
		return;
	}
	Sim.RunScenarioScript();
	State.LastSeenEventExecutionCounter = State.EventExecutionCounter - 1;
	if (!State.IsPartyLost() && State.HasUnplacedItems())
	{
		Sim.PostEvent(FSimEvent(ESimEventType::PlaceInventoryCheck).SetByte(0, 0, 1));
	}
	// Makes the first step search the route events, since no progress lies below 0.
	// TriggerRouteEvents then stores the next distance worth a search.
	State.NextRouteEventDistance = 0.0f;
	// Sized here, so that the steps that draw a trail event allocate nothing.
	ReserveDraws();
	// Set once, on the first leg that starts without a recorded wagon, and left alone afterwards.
	if (State.StartWagon == uint32(Db.GlobalNulls.Wagon))
	{
		State.StartWagon = State.Wagon;
	}
	for (FPartyMember& Member : State.Characters)
	{
		// Members who are no longer active keep the last route they took part in.
		if (Member.IsActive())
		{
			Member.LastRoute = State.RoutePath;
		}
	}
}

void FSimFlowStateTravelling::Exit(EGameState Requested)
{
	(void)Requested;
	Sim.UpdateScenarioTravelProgress();
	// A dialog that is still running is dropped with the leg and does not go on later.
	ResetInstance(Sim.GetTravelDialogInstance());
	Sim.GetRunState().ShopCart.clear();
}

void FSimFlowStateTravelling::Update(EGameState& Next)
{
	FSimRunState& State = Sim.GetRunState();
	const GameDB& Db = *Sim.GetGameDB();
	// The clock and the wagon both stand still while an event waits to be dispatched.
	if (!State.PendingEvents.empty())
	{
		return;
	}
	if (State.BrokenDown.State != uint32(EBreakDown::None))
	{
		Next = EGameState::BrokenDown;
		return;
	}
	const bool bLost = State.IsPartyLost();
	if (!bLost && Sim.IsWeatherSpecificEventDue())
	{
		// The result is not needed: if an event was queued, this step still finishes and the next
		// one waits for it.
		TriggerWeatherSpecificEvent();
	}
	if (State.HasUnplacedItems())
	{
		if (!bLost)
		{
			// Travel waits until the goods are placed or discarded.
			Sim.PostEvent(FSimEvent(ESimEventType::PlaceInventoryCheck).SetByte(0, 0, 1));
			return;
		}
		// A lost party can no longer place anything, so its loose goods are removed and the step
		// goes on.
		Sim.DiscardUnplacedItems();
	}
	// A day change uses up the whole step, and no distance is covered in it.
	if (CheckDayChange(0, false, 1.0f))
	{
		return;
	}

	const uint32 Seconds = ComputeStepSeconds(State.TravelStepCarry, State.TravelTimeScale);
	AdvanceRunClock(Db, State, Seconds);
	// The length of the step is passed along because the clock has already moved, and the test has
	// to know whether an hour began within that time.
	if (IsNewHour(State.DateTime, Seconds))
	{
		Sim.RunScenarioScript();
	}
	Sim.UpdateWeatherTimers(Db.Globals.BlackScreenWeatherTransitionTime);

	const RoutesRow* Route = FindRow(Db.Routes, State.RoutePath);
	const float Distance = Route != nullptr ? Route->Distance : 0.0f;
	// Looks at the progress before this step's move. Clearing the flag posts the approach only
	// once a leg, until a location sets it again.
	if (State.bApproachNotBegun && State.RouteProgress >= Distance - Db.Globals.LocationPaddingForSpawnModelEvent)
	{
		State.bApproachNotBegun = false;
		Sim.PostEvent(FSimEvent(ESimEventType::LocationApproach));
	}
	const float Hours = float(Seconds) / 3600.0f;
	const float Old = State.RouteProgress;
	State.RouteProgress += Hours * Sim.GetTravelSpeed();
	const float New = State.RouteProgress;
	State.TimeUntilIllness -= Hours;
	State.TimeUntilEvent -= Hours;
	UpdateCollectableAnimalTimer(Seconds);
	// Counts whole miles by the marks passed: from 12.7 to 14.1 gives 14 - 12 = 2. Fractions are
	// not lost, as the next step starts from 14.1.
	if (std::floor(New) > std::floor(Old))
	{
		const uint32 Miles = SaturatingCast<uint32>(std::floor(New) - std::floor(Old));
		FSimulationView View(Sim);
		AddWagonDistanceAchievements(View, Miles);
		State.TotalMilesTraveled += Miles;
		State.MilesTraveled += float(Miles);
	}
	FEventInstance& Dialog = Sim.GetTravelDialogInstance();
	// The wait for the next dialog stands still while one is playing.
	if (!IsTravelDialogRunning(Dialog))
	{
		State.TimeUntilTravelDialog -= Hours;
	}
	if (TriggerRouteEvents(Old, New))
	{
		// A route event starts the wait for a random trail event afresh.
		RollEventTimer(Db, State);
	}
	// Comes before the random draw further down, so that the draw sees this step's progress.
	UpdateEventCategoryProgress();

	if (State.RouteProgress >= Distance)
	{
		// Cut back to the exact end of the route. Without a route the distance is 0, so the leg
		// ends at once and the location stays the same.
		State.RouteProgress = Distance;
		if (Route != nullptr)
		{
			State.Location = uint32(Route->End);
		}
		State.LocationArriveDay = State.DateTime.GetDayOfYear();
		Sim.PostEvent(FSimEvent(ESimEventType::TravelComplete));
		FPendingEvent Arrival;
		// Asked after Location has moved on, so that the event belongs to the place reached and
		// not to the one left.
		if (Sim.GetLocationServiceEvent(State.Location, 0, Arrival))
		{
			Arrival.TriggerType = uint32(EEventTriggerType::LocationPre);
			State.PendingEvents.push_back(Arrival);
			State.StateToResume = uint32(EGameState::LocationPre);
			Next = EGameState::EventDispatch;
		}
		else
		{
			Next = EGameState::LocationPre;
		}
		return;
	}

	FWaypointData& Waypoints = State.WaypointData;
	const WaypointConnectionsRow* Connection = FindRow(Db.WaypointConnections, Waypoints.Connection);
	// A connection to the end node is no stop, as the arrival branch above deals with the end of
	// the route.
	if (Connection != nullptr && State.RouteProgress >= Waypoints.SegmentEnd &&
	    Connection->End != Db.Globals.WaypointNodeEnd)
	{
		const uint32 Node = uint32(Connection->End);
		// A node without a waypoint yields the null entry. No discovery is recorded then.
		uint32 Waypoint = Node < Waypoints.Nodes.size() ? Waypoints.Nodes[Node] : uint32(Db.GlobalNulls.Waypoint);
		if (Node < Waypoints.Visited.size())
		{
			Waypoints.Visited[Node] = true;
		}
		if (FindRow(Db.Waypoints, Waypoint) != nullptr)
		{
			// Under this modifier a visit removes the waypoint from the discovered ones instead of
			// adding it.
			if (State.ContractConfig.HasModifier(uint32(EContractModifierType::WaypointsHiddenAfterVisit)))
			{
				State.DiscoveredWaypoints.erase(Waypoint);
			}
			else
			{
				State.DiscoveredWaypoints.insert(Waypoint);
			}
		}
		// Guarantees a minimum wait before the next random event. A wait that is already longer is
		// kept.
		State.TimeUntilEvent = std::max(State.TimeUntilEvent, Db.Globals.TimeEventPostWaypointMin);
		// The override changes only which event is played. The discovery was recorded above with
		// the waypoint really reached.
		if (State.HuntingOverride != 0)
		{
			for (const HuntingWaypointsRow& Hunting : Db.HuntingWaypoints)
			{
				if (uint32(Hunting.Type) == State.HuntingOverride)
				{
					Waypoint = uint32(Hunting.Waypoint);
					break;
				}
			}
		}
		const WaypointsRow* Target = FindRow(Db.Waypoints, Waypoint);
		// With an event, the dispatcher resumes in the Waypoint state; without one, that state
		// follows directly.
		if (Target != nullptr &&
		    QueueIfAvailable(Request(uint32(Target->Event), EEventTriggerType::Waypoint, 1)))
		{
			State.StateToResume = uint32(EGameState::Waypoint);
			Next = EGameState::EventDispatch;
		}
		else
		{
			Next = EGameState::Waypoint;
		}
		FSimulationView View(Sim);
		CheckWaypointsDiscoveredAchievements(View);
		return;
	}

	const ScenariosRow* Scenario = FindRow(Db.Scenarios, State.Scenario);
	if (!State.bNoAutosave && Scenario != nullptr && Scenario->bAllowGravestones)
	{
		// Downloaded gravestones are looked at only when no local one was shown, so one step shows
		// at most one.
		if (!CheckGravestones(false, State.Gravestone, Old, New) && State.bOnlineGravestonesAllowed)
		{
			CheckGravestones(true, State.OnlineGravestone, Old, New);
		}
	}
	if (IsNewHour(State.DateTime, Seconds) && State.bWagonDamageAllowed &&
	    !State.ContractConfig.HasModifier(uint32(EContractModifierType::DisableWagonDamage)))
	{
		ApplyHourlyWear();
	}

	if (State.TimeUntilIllness <= 0.0f)
	{
		// The timer is parked before the roll, whatever comes of it. Left at or below 0, it would
		// call for a roll again on the next step.
		ParkIllnessTimer(Db, State);
		RollTravelIllness();
	}
	if (State.TimeUntilEvent <= 0.0f)
	{
		RollEventTimer(Db, State);
		TriggerRandomTrailEvent();
	}
	else if (State.TimeUntilEvent > Db.Globals.BufferTimeBeforeTravelDialog / 3600.0f * float(Db.Globals.TimeScale) &&
	         State.TimeUntilTravelDialog <= 0.0f)
	{
		// Rolled first, so a failure to find or start a dialog also waits the full time before the
		// next try.
		RollTravelDialogTimer(Db, State);
		uint32 Event = 0;
		FSimFlowStateEvent* Runtime = Sim.GetEventFlowState();
		if (Runtime != nullptr && PickTravelDialogEvent(Event) &&
		    Runtime->StartEventIn(Request(Event, EEventTriggerType::TravelDialog, 0), Dialog))
		{
			Dialog.State = EEventInstanceState::Running;
		}
	}
	if (IsTravelDialogRunning(Dialog) && Sim.GetEventFlowState() != nullptr &&
	    !Sim.GetEventFlowState()->StepEventIn(Dialog))
	{
		ResetInstance(Dialog);
	}
	Sim.RunRouteChallengeScripts(false);

	const uint32 Region = Route != nullptr ? uint32(Route->Region) : 0;
	// Region 0 stands for none recorded yet. The first region of a run is stored without being
	// treated as a change.
	if (State.LastVisitedRegion == 0)
	{
		State.LastVisitedRegion = Region;
	}
	if (State.LastVisitedRegion != Region)
	{
		Sim.OnRegionChanged();
	}
}

// Called when a new hour begins. Collects wear and, once a limit is reached, turns it into slot
// damage that may lead to a breakdown or to goods falling out.
void FSimFlowStateTravelling::ApplyHourlyWear()
{
	FSimRunState& State = Sim.GetRunState();
	const GameDB& Db = *Sim.GetGameDB();
	const PacesRow* Pace = FindRow(Db.Paces, State.TravelPace);
	const WagonsRow* Wagon = FindRow(Db.Wagons, State.Wagon);
	const RoutesRow* Route = FindRow(Db.Routes, State.RoutePath);
	const RegionsRow* Region = Route != nullptr ? FindRow(Db.Regions, Route->Region) : nullptr;
	if (Pace == nullptr || Wagon == nullptr)
	{
		return;
	}
	const WagonQualitiesRow* Quality = FindRow(Db.WagonQualities, Wagon->Quality);
	uint32 DifficultyRow = 0;
	const bool bHasDifficulty = FindDifficultySettingsRowIndex(Db, GetScenarioDifficulty(Db, State), DifficultyRow);
	const DifficultySettingsRow* Difficulty = bHasDifficulty ? &Db.DifficultySettings[DifficultyRow] : nullptr;
	float RegionFactor = 0.0f;
	if (Region != nullptr)
	{
		// Each pace has its own wear column in the region. Paces without a case, and routes
		// without a region, cause no wear.
		switch (EPaceTypes(Pace->Name))
		{
		case EPaceTypes::Steady: RegionFactor = Region->WagonWearSteady; break;
		case EPaceTypes::Strenuous: RegionFactor = Region->WagonWearStrenuous; break;
		case EPaceTypes::Gruelling:
		case EPaceTypes::LostHollow: RegionFactor = Region->WagonWearGruelling; break;
		default: RegionFactor = 0.0f; break;
		}
	}
	// All four factors are multiplied, so a missing one makes the wear 0. A pace value of 2, a
	// quality of 0.5, a difficulty of 1.5 and a region of 1 add 1.5.
	const float Wear = Pace->WagonWearValue * (Quality != nullptr ? Quality->WagonWearScale : 0.0f) *
	                   (Difficulty != nullptr ? Difficulty->WagonWearScale : 0.0f) * RegionFactor;
	// A greased wagon gains no wear, and the damage check is passed over for that hour as well.
	if (State.WagonGreaseDays > 0)
	{
		return;
	}
	State.WagonWear += Wear;
	const FActiveContractModifier* Breakdown =
	    State.ContractConfig.FindModifier(uint32(EContractModifierType::BreakdownWagon));
	// The third parameter of the contract is a threshold of its own: wear above it causes damage
	// even below the global limit.
	const bool bForced = Breakdown != nullptr && Breakdown->NumericParams.size() > 2 &&
	                     State.WagonWear > float(Breakdown->NumericParams[2]);
	if (State.WagonWear < Db.Globals.WagonWearLimit && !bForced)
	{
		return;
	}
	int32 Min = Difficulty != nullptr ? Difficulty->WagonWearDamageMin : 0;
	int32 Max = Difficulty != nullptr ? Difficulty->WagonWearDamageMax : 0;
	// The first two parameters replace the damage range of the difficulty.
	if (Breakdown != nullptr && Breakdown->NumericParams.size() > 1)
	{
		Min = Breakdown->NumericParams[0];
		Max = Breakdown->NumericParams[1];
	}
	// Every damage roll starts the collection of wear from 0 again.
	State.WagonWear = 0.0f;
	// The ends are put in order here, so a contract may name them either way round.
	const int32 Count = State.Random.RandomRange(std::min(Min, Max), std::max(Min, Max));
	// The lowest bit of the draw decides between the two kinds of damage with equal chance.
	const uint32 Type = (State.Random.Next() & 1) != 0 ? uint32(EWagonDamageType::Weakened)
	                                                    : uint32(EWagonDamageType::Exposed);
	// Remembered before the damage, to tell goods that fall out now from those that had no place
	// already.
	const bool bWasUnplaced = State.HasUnplacedItems();
	Sim.DamageWagon(Type, uint32(std::max(Count, 0)), false, -1, -1);
	// A breakdown takes precedence, so the event for fallen goods is tried only when the
	// conditions for a breakdown are not met.
	if (CountDamagedWagonSlots(State) >= uint32(std::max(Wagon->SlotDamageLimit, 0)) && State.bBreakdownsAllowed &&
	    !State.ContractConfig.HasModifier(uint32(EContractModifierType::DisableWagonBreakdowns)))
	{
		QueueIfAvailable(Request(uint32(Db.Globals.WagonWearBreakdownEvent), EEventTriggerType::WagonBreakDown, 0));
	}
	else if (!bWasUnplaced && State.HasUnplacedItems())
	{
		QueueIfAvailable(Request(uint32(Db.Globals.WagonWearFalloutEvent), EEventTriggerType::WagonDropItem, 0));
	}
}

// Queues the events whose trigger lies on the stretch from Old to New. The distance of the nearest
// trigger still ahead is stored, so steps that do not reach it skip the table.
bool FSimFlowStateTravelling::TriggerRouteEvents(float Old, float New)
{
	FSimRunState& State = Sim.GetRunState();
	const GameDB& Db = *Sim.GetGameDB();
	if (New < State.NextRouteEventDistance)
	{
		return false;
	}
	const RoutesRow* Route = FindRow(Db.Routes, State.RoutePath);
	const float Distance = Route != nullptr ? Route->Distance : 0.0f;
	// Starts beyond the end of the route. If no trigger is left, the remaining steps up to the end
	// need no search.
	float Next = Distance + 1.0f;
	bool bQueued = false;
	for (const RouteEventsRow& Row : Db.RouteEvents)
	{
		if (uint32(Row.Route) != State.RoutePath)
		{
			continue;
		}
		// The trigger depends only on the run's seed and the script, so a reloaded run finds the same spot.
		uint32 Hash = State.RunSeed;
		const GeneratedEventScriptsRow* Script = FindRow(Db.GeneratedEventScripts, Row.Event);
		if (Script != nullptr)
		{
			uint32 Index = 0;
			for (const unsigned char Char : Script->Name)
			{
				// The letters go into the four bytes of the hash in turn, so the fifth letter is
				// mixed into the same byte as the first.
				Hash ^= uint32(Char) << ((8 * Index) % 32);
				++Index;
			}
		}
		// A hash of 0 is replaced, so the generator never starts from a seed of 0.
		FSimRandom Place(Hash == 0 ? 12345 : Hash);
		const float V = Place.NextFloat();
		const float Span =
		    Row.SubtractLocationPadding ? Distance - Db.Globals.LocationPaddingForSpawnModelEvent - 0.2f : Distance;
		// Blends between the earliest and the latest share of the span: with a span of 100, shares
		// of 0.2 and 0.6 and a V of 0.5, the trigger lies at 40.
		const float Trigger = Span * (Row.LatestTriggerPercent * V + Row.EarliestTriggerPercent * (1.0f - V));
		// Old is included and New is not, so a trigger on the border of two steps belongs to the
		// later one only. An event that is unavailable when its spot is passed is not tried again
		// on this leg.
		if (Old <= Trigger && Trigger < New)
		{
			const FPendingEvent Pending = Request(uint32(Row.Event), EEventTriggerType::RouteEvent, 1);
			if (Sim.IsEventAvailable(Pending))
			{
				++State.EventsCompleteCount;
				++State.EventsCompleteThisRun;
				State.PendingEvents.push_back(Pending);
				bQueued = true;
			}
		}
		else if (Trigger >= New)
		{
			Next = std::min(Next, Trigger);
		}
	}
	// Kept slightly short of the trigger, so that the search is made again in time for it.
	State.NextRouteEventDistance = Next - 0.001f;
	return bQueued;
}

// Raises the progress of each category by the modifiers that hold at present.
// TriggerRandomTrailEvent later draws from the category with the highest total.
void FSimFlowStateTravelling::UpdateEventCategoryProgress()
{
	FSimRunState& State = Sim.GetRunState();
	const GameDB& Db = *Sim.GetGameDB();
	const bool bBrokenDown = Sim.GetCurrentState() == EGameState::BrokenDown;
	const RoutesRow* Route = FindRow(Db.Routes, State.RoutePath);
	const int32 Region = Route != nullptr ? Route->Region : -1;
	// The scales are worked out again only when the scenario changes.
	if (!bCategoryScalesValid || CategoryScalesScenario != State.Scenario)
	{
		for (uint32 Category = 0; Category < CategoryScales.size(); ++Category)
		{
			CategoryScales[Category] = GetEventCategoryScale(Db, State, Category);
		}
		CategoryScalesScenario = State.Scenario;
		bCategoryScalesValid = true;
	}
	// Each influence is measured once a step: nothing below changes what they measure.
	constexpr uint32 MeasuredKinds = 32;
	// Left without start values: an entry may be read only when its bit in Known is set.
	int32 Measured[MeasuredKinds];
	uint32 Known = 0;
	auto Influence = [&](uint32 Kind) -> int64 {
		// Kinds beyond the 32 bits of Known are measured each time, since a shift by 32 or more is
		// not defined.
		if (Kind >= MeasuredKinds)
		{
			return Sim.GetCategoryInfluence(Kind);
		}
		if ((Known & (1u << Kind)) == 0)
		{
			Measured[Kind] = Sim.GetCategoryInfluence(Kind);
			Known |= 1u << Kind;
		}
		return Measured[Kind];
	};
	for (const auto& [Category, Candidates] : State.EventCategoryCandidates)
	{
		const EventCategoriesRow* Row = FindRow(Db.EventCategories, Category);
		if (Row == nullptr || Category >= State.EventCategories.size() || (bBrokenDown && !Row->AllowBrokenDown))
		{
			continue;
		}
		int64 Permanent = 0;
		int64 Temporary = 0;
		auto Apply = [&](int32 Kind, int32 Comparison, int32 Value, int32 Multiplier, bool bTemporary) {
			const int64 Result = CompareInfluence(uint32(Comparison), Influence(uint32(Kind)), Value);
			// Worked out in 64 bits and capped from above, so a large multiplier cannot overflow.
			const int64 X = std::min<int64>(int64(Multiplier) * Result, std::numeric_limits<int32>::max());
			if (X == 0)
			{
				return;
			}
			if (bTemporary)
			{
				Temporary += X;
			}
			else
			{
				// Clamped after every modifier, so their order counts: 5, then -10, then 3 runs
				// through 5, 0 and 3, whereas the plain sum would be -2.
				Permanent = std::clamp<int64>(Permanent + X, 0, CategoryProgressLimit);
			}
		};
		for (uint32 Index = Candidates.FirstModifierRow;
		     Index <= Candidates.LastModifierRow && Index < Db.EventCategoryModifiers.size(); ++Index)
		{
			const EventCategoryModifiersRow& Modifier = Db.EventCategoryModifiers[Index];
			// The range between first and last row may hold rows of other categories, so each one
			// is checked.
			if (uint32(Modifier.Category) == Category)
			{
				Apply(Modifier.InfluenceType, Modifier.Comparison, Modifier.ReferenceValue, Modifier.ResultMultiplier,
				      Modifier.IsTemporary);
			}
		}
		for (uint32 Slot = RegionModifierStart[Category]; Slot < RegionModifierStart[Category + 1]; ++Slot)
		{
			const EventCategoryRegionModifiersRow& Modifier = Db.EventCategoryRegionModifiers[RegionModifierRows[Slot]];
			// Without a route the region is -1.
			if (Modifier.Region == Region)
			{
				Apply(Modifier.InfluenceType, Modifier.Comparison, Modifier.ReferenceValue, Modifier.ResultMultiplier,
				      Modifier.IsTemporary);
			}
		}
		const float Scale = CategoryScales[Category];
		FEventCategoryState& Record = State.EventCategories[Category];
		const int64 Gain = SaturatingCast<int32>(Scale * float(Permanent));
		// Added in 64 bits and then clamped, so the progress can also fall, though not below 0.
		Record.Progress = int32(std::clamp<int64>(int64(Record.Progress) + Gain, 0, CategoryProgressLimit));
		// Replaced at each step instead of added up, so a temporary influence lasts only as long
		// as its condition holds.
		Record.TemporaryProgress = SaturatingCast<int32>(Scale * float(Temporary));
	}
}

// Tries a weather event first and then the categories from the highest total down, until one
// yields an event that can be queued.
bool FSimFlowStateTravelling::TriggerRandomTrailEvent()
{
	FSimRunState& State = Sim.GetRunState();
	const GameDB& Db = *Sim.GetGameDB();
	if (!State.bTravelEventsAllowed)
	{
		return false;
	}
	if (TriggerWeatherSpecificEvent())
	{
		return true;
	}
	const bool bBrokenDown = Sim.GetCurrentState() == EGameState::BrokenDown;
	// A list kept by the state and sized on entry, so a draw needs no new memory.
	std::vector<FCategoryDraw>& Entries = Draws;
	Entries.clear();
	for (const auto& [Category, Candidates] : State.EventCategoryCandidates)
	{
		const EventCategoriesRow* Row = FindRow(Db.EventCategories, Category);
		if (Row == nullptr || Category >= State.EventCategories.size() || (bBrokenDown && !Row->AllowBrokenDown))
		{
			continue;
		}
		const FEventCategoryState& Record = State.EventCategories[Category];
		// Each category gets its random number here, before sorting. A number drawn inside the
		// comparison would give the sort an inconsistent order.
		Entries.push_back({int64(Record.Progress) + int64(Record.TemporaryProgress), State.Random.Next(), Category});
	}
	// The category with the most progress draws first; equal totals go in the random order of their draws.
	std::sort(Entries.begin(), Entries.end(), [](const FCategoryDraw& A, const FCategoryDraw& B) {
		return A.Total != B.Total ? A.Total > B.Total : A.Order < B.Order;
	});
	for (const FCategoryDraw& Entry : Entries)
	{
		// A category loses its progress when it is tried, even if it has no event to give.
		// Categories further down the order keep theirs once an event is found.
		State.EventCategories[Entry.Category].Progress = 0;
		uint32 Event = 0;
		if (PickCategoryEvent(Entry.Category, Event) && Sim.IsEventAllowedInWeather(Event))
		{
			QueueCategoryEvent(Entry.Category, Event);
			return true;
		}
	}
	return false;
}

bool FSimFlowStateTravelling::PickCategoryEvent(uint32 Category, uint32& OutEvent)
{
	FSimRunState& State = Sim.GetRunState();
	const GameDB& Db = *Sim.GetGameDB();
	const auto Found = State.EventCategoryCandidates.find(Category);
	if (Found == State.EventCategoryCandidates.end())
	{
		return false;
	}
	FEventCategoryCandidates& Candidates = Found->second;
	// Raised for every draw from the category, including those that find nothing, so the
	// candidates' weights keep growing.
	++Candidates.DrawCounter;
	const bool bBrokenDown = Sim.GetCurrentState() == EGameState::BrokenDown;
	FCategoryEventCandidate* Chosen = nullptr;
	uint32 Sum = 0;
	for (auto& [Event, Candidate] : Candidates.Events)
	{
		const EventCategoryEventsRow* Row = FindRow(Db.EventCategoryEvents, Candidate.Row);
		// During a breakdown, a candidate without a row is refused as well as one whose row does
		// not allow it.
		if ((bBrokenDown && (Row == nullptr || !Row->AllowBrokenDown)) || !Sim.PassesEventFilters(Event) ||
		    !Sim.IsEventAvailable(Request(Event, EEventTriggerType::RandomTrailEvent, 1)))
		{
			continue;
		}
		const int32 Since = Candidates.DrawCounter - Candidate.LastDraw;
		// The weight is the number of draws since the candidate was last chosen, between 1 and 10.
		// Chosen at draw 7 and seen again at draw 12, it weighs 5; chosen at the draw before, it
		// weighs 1.
		const uint32 Weight = uint32(std::clamp(Since == 0 ? 1 : Since, 1, 10));
		if (TakeWeighted(State.Random, Sum, Weight))
		{
			Chosen = &Candidate;
			OutEvent = Event;
		}
	}
	if (Chosen == nullptr)
	{
		return false;
	}
	Chosen->LastDraw = Candidates.DrawCounter;
	return true;
}

// Shared by trail and weather events, so both raise the same counts and leave the same record of
// execution.
void FSimFlowStateTravelling::QueueCategoryEvent(uint32 Category, uint32 Event)
{
	FSimRunState& State = Sim.GetRunState();
	++State.EventsCompleteCount;
	++State.EventsCompleteThisRun;
	State.PendingEvents.push_back(Request(Event, EEventTriggerType::RandomTrailEvent, 1));
	RecordCategoryEventExecution(Category, Event, State);
}

bool FSimFlowStateTravelling::TriggerWeatherSpecificEvent()
{
	FSimRunState& State = Sim.GetRunState();
	const GameDB& Db = *Sim.GetGameDB();
	// Weather events need changing weather and a present weather other than the default one.
	if (!IsWeatherDynamic(Db, State) || State.Weather == GetDefaultWeather(Db, State))
	{
		return false;
	}
	uint32 Row = 0;
	if (!PickWeatherSpecificEvent(Row))
	{
		return false;
	}
	uint32 Category = 0;
	FindEventCategoriesRowIndex(Db, "Weather", Category);
	QueueCategoryEvent(Category, uint32(Db.WeatherSpecificEvents[Row].GeneratedEventScript));
	// The row is remembered so that PickWeatherSpecificEvent does not offer it again and counts it
	// towards the limit.
	State.WeatherEventsOccurs.insert(Row);
	return true;
}

bool FSimFlowStateTravelling::PickWeatherSpecificEvent(uint32& OutRow)
{
	FSimRunState& State = Sim.GetRunState();
	const GameDB& Db = *Sim.GetGameDB();
	if (Db.WeatherSpecificEventLimits.empty())
	{
		return false;
	}
	// The time the present weather still has to run, in days: 129600 seconds left give 1.5.
	const float Days = float(uint32(uint32(State.WeatherEnd) - State.DateTime.Seconds)) / 86400.0f;
	const WeatherSpecificEventLimitsRow* Limit = nullptr;
	for (const WeatherSpecificEventLimitsRow& Row : Db.WeatherSpecificEventLimits)
	{
		// The upper end is left out, so with ranges 0 to 2 and 2 to 5 exactly 2 days fall into the
		// second.
		if (float(Row.MinDays) <= Days && Days < float(Row.MaxDays))
		{
			Limit = &Row;
			break;
		}
	}
	// No matching range means no event, the same as a limit already reached.
	if (Limit == nullptr || int64(State.WeatherEventsOccurs.size()) >= int64(Limit->MaxEvents))
	{
		return false;
	}
	const WeatherProfilesRow* Weather = FindRow(Db.WeatherProfiles, State.Weather);
	if (Weather == nullptr || !(State.Random.Random2RN() < Weather->SpecificEventTriggerChance))
	{
		return false;
	}
	uint32 Count = 0;
	for (uint32 Row = 0; Row < Db.WeatherSpecificEvents.size(); ++Row)
	{
		// The comparison adds 1 for each row that fits the weather and has not been used, which
		// gives the number to draw from.
		Count += Db.WeatherSpecificEvents[Row].WeatherCategory == Weather->WeatherCategory &&
		         State.WeatherEventsOccurs.count(Row) == 0;
	}
	if (Count == 0)
	{
		return false;
	}
	uint32 Pick = State.Random.Next() % Count;
	for (uint32 Row = 0; Row < Db.WeatherSpecificEvents.size(); ++Row)
	{
		// Pick goes down only at rows that pass the first two tests, because they are evaluated
		// first. With three such rows and a Pick of 1, the second is taken.
		if (Db.WeatherSpecificEvents[Row].WeatherCategory == Weather->WeatherCategory &&
		    State.WeatherEventsOccurs.count(Row) == 0 && Pick-- == 0)
		{
			OutRow = Row;
			return true;
		}
	}
	return false;
}

bool FSimFlowStateTravelling::PickTravelDialogEvent(uint32& OutEvent)
{
	FSimRunState& State = Sim.GetRunState();
	uint32 Seen = 0;
	for (const TravelDialogEventsRow& Row : Sim.GetGameDB()->TravelDialogEvents)
	{
		if (Sim.IsEventAvailable(Request(uint32(Row.EventToPlay), EEventTriggerType::TravelDialog, 0)) &&
		    TakeNth(State.Random, ++Seen))
		{
			OutEvent = uint32(Row.EventToPlay);
		}
	}
	// The first available event is always taken, so OutEvent is set whenever Seen is not 0.
	return Seen != 0;
}

// Chooses the illness first, from the group of the route, and then the member who gets it: the one
// with the lowest hygiene under the limit.
void FSimFlowStateTravelling::RollTravelIllness()
{
	FSimRunState& State = Sim.GetRunState();
	const GameDB& Db = *Sim.GetGameDB();
	const RoutesRow* Route = FindRow(Db.Routes, State.RoutePath);
	if (Route == nullptr)
	{
		return;
	}
	uint32 Effect = 0;
	uint32 Seen = 0;
	for (const IllnessGroupValuesRow& Row : Db.IllnessGroupValues)
	{
		if (Row.Name == Route->IllnessGroup && TakeNth(State.Random, ++Seen))
		{
			Effect = uint32(Row.StatusEffect);
		}
	}
	if (Seen == 0)
	{
		return;
	}
	const int32 Limit = Db.GlobalStatusEffects.TravelIllnessHygieneLimit;
	int32 Member = -1;
	float Lowest = 0.0f;
	uint32 Ties = 0;
	for (uint32 Index = 0; Index < State.Characters.size(); ++Index)
	{
		const FPartyMember& Candidate = State.Characters[Index];
		// Immunity counts only against the illness chosen above.
		if (!Candidate.IsActive() ||
		    (Effect < Candidate.StatusEffects.size() && Candidate.StatusEffects[Effect].DaysImmune > 0.0f))
		{
			continue;
		}
		bool bIll = false;
		for (uint32 Slot = 0; Slot < Candidate.StatusEffects.size() && Slot < Db.StatusEffects.size(); ++Slot)
		{
			// One active illness of any kind is enough to pass a member over.
			bIll = bIll || (Candidate.HasStatusEffect(Slot) &&
			                Db.StatusEffects[Slot].Type == int32(EStatusEffectTypes::Illness));
		}
		// Rounded up before the comparison: with a limit of 50, a hygiene of 49.2 becomes 50 and
		// the member is passed over.
		const float Hygiene = std::ceil(Candidate.GetStatValue(Db, SimStatHygiene).Value);
		if (bIll || !(Hygiene < float(Limit)))
		{
			continue;
		}
		if (Member < 0 || Hygiene < Lowest)
		{
			Member = int32(Index);
			Lowest = Hygiene;
			// Starts again at 1 for each new lowest value, so that only members who share that
			// value take part in the random choice.
			Ties = 1;
		}
		else if (Hygiene == Lowest && TakeNth(State.Random, ++Ties))
		{
			Member = int32(Index);
		}
	}
	if (Member >= 0)
	{
		Sim.AddStatusEffect(uint32(Member), Effect, -1);
	}
}

void FSimFlowStateTravelling::UpdateCollectableAnimalTimer(uint32 Seconds)
{
	FSimRunState& State = Sim.GetRunState();
	const GameDB& Db = *Sim.GetGameDB();
	// No animals are due once the party is close to the location, and the timer stands still.
	if (!State.bApproachNotBegun)
	{
		return;
	}
	float Scaled = float(Seconds);
	if (!bAnimalRowsValid || AnimalRowsRoute != State.RoutePath || AnimalRowsScenario != State.Scenario)
	{
		// The frequency rows depend on the route's region and the scenario's type alone.
		const RoutesRow* Route = FindRow(Db.Routes, State.RoutePath);
		const ScenariosRow* Scenario = FindRow(Db.Scenarios, State.Scenario);
		uint32 Row = 0;
		// The pointers found here are kept between steps and looked up again when the route or the
		// scenario changes. A missing row leaves a null pointer, and the time is then not scaled.
		RegionAnimalFrequency =
		    Route != nullptr && FindCollectableAnimalRegionFrequenciesRowIndex(Db, uint32(Route->Region), Row)
		        ? &Db.CollectableAnimalRegionFrequencies[Row]
		        : nullptr;
		ScenarioAnimalFrequency =
		    Scenario != nullptr && FindCollectableAnimalScenarioFrequenciesRowIndex(Db, uint32(Scenario->Type), Row)
		        ? &Db.CollectableAnimalScenarioFrequencies[Row]
		        : nullptr;
		AnimalRowsRoute = State.RoutePath;
		AnimalRowsScenario = State.Scenario;
		bAnimalRowsValid = true;
	}
	if (RegionAnimalFrequency != nullptr)
	{
		Scaled *= RegionAnimalFrequency->Frequency;
	}
	if (ScenarioAnimalFrequency != nullptr)
	{
		Scaled *= ScenarioAnimalFrequency->Frequency;
	}
	const FActiveContractModifier* Rate =
	    State.ContractConfig.FindModifier(uint32(EContractModifierType::CollectableAnimalSpawnRatePercentage));
	if (Rate != nullptr && !Rate->NumericParams.empty())
	{
		// A higher rate makes the timer run faster: 200 percent takes off two seconds for each
		// second that passes, which halves the wait.
		Scaled *= float(Rate->NumericParams[0]) / 100.0f;
	}
	State.SecondsUntilCollectableAnimal -= Scaled;
	if (State.SecondsUntilCollectableAnimal > 0.0f)
	{
		return;
	}
	const GlobalCollectableAnimalSettingsRow& Settings = Db.GlobalCollectableAnimalSettings;
	const float V = State.Random.NextFloat();
	// Blends between the shortest and longest wait: with 1 and 3 days and a V of 0.25, the result
	// is 1.5 days, or 129600 seconds.
	State.SecondsUntilCollectableAnimal = (Settings.TimerMaxDays * V + Settings.TimerMinDays * (1.0f - V)) * 86400.0f;
	uint32 Animal = 0;
	// The timer has already been restarted, so a pick that finds no animal costs a full wait.
	if (PickCollectableAnimal(Animal))
	{
		Sim.PostEvent(FSimEvent(ESimEventType::SpawnCollectableAnimal).SetU32(0, Animal));
	}
}

bool FSimFlowStateTravelling::PickCollectableAnimal(uint32& OutAnimal)
{
	FSimRunState& State = Sim.GetRunState();
	const GameDB& Db = *Sim.GetGameDB();
	const GlobalCollectableAnimalSettingsRow& Settings = Db.GlobalCollectableAnimalSettings;
	// Years before the start of the loss count as 0, so they do not raise the chance above its
	// base value.
	const float Years = float(std::max(int64(State.DateTime.Year) - int64(Db.Globals.YearWildlifeLossStart), int64(0)));
	// With a base chance of 80, a loss of 2 a year and 10 years gone by, the chance is 0.6.
	const float Chance = (Settings.SpawnChance - Settings.AnimalModifier * Years) / 100.0f;
	if (Chance <= 0.0f || Chance < State.Random.NextFloat())
	{
		return false;
	}
	const RoutesRow* Route = FindRow(Db.Routes, State.RoutePath);
	const int32 Region = Route != nullptr ? Route->Region : -1;
	const uint32 Period = State.DateTime.GetTimeOfDay() / 3600 < uint32(Settings.NightStartHour)
	                          ? uint32(ECollectableAnimalSpawnTime::Day)
	                          : uint32(ECollectableAnimalSpawnTime::Night);
	auto InPeriod = [&](const CollectableAnimalsRow& Animal) {
		// A spawn time of 0 fits both day and night.
		return Animal.SpawnTime == 0 || uint32(Animal.SpawnTime) == Period;
	};
	auto Pick = [&](bool bRare) {
		uint32 Sum = 0;
		bool bFound = false;
		for (const CollectableAnimalSpawnRegionsRow& Row : Db.CollectableAnimalSpawnRegions)
		{
			const CollectableAnimalsRow* Animal = FindRow(Db.CollectableAnimals, Row.Animal);
			// The bison is left out because it has a chance of its own further down. Animals with
			// a guidebook achievement form the rare group, the others the common one.
			if (Row.Region != Region || Animal == nullptr || Row.Animal == Settings.BisonEntry || !InPeriod(*Animal) ||
			    (Animal->Achievement != Db.GlobalNulls.GuidebookAchievement) != bRare)
			{
				continue;
			}
			// Weights below 1 are raised to 1, so every animal that fits can be chosen.
			if (TakeWeighted(State.Random, Sum, uint32(std::max(Animal->RelativeSpawnWeight, 1))))
			{
				OutAnimal = uint32(Row.Animal);
				bFound = true;
			}
		}
		return bFound;
	};
	// The stored chance grows with each miss but is never used below the base value. With a base
	// of 5 and an increase of 2 it runs 5, 7, 9 until a rare draw succeeds.
	const float Rare = std::max(State.CollectableAnimalRareSpawnChance, Settings.RareSpawnChance);
	if (Rare / 100.0f > State.Random.NextFloat())
	{
		// Reset as soon as the draw succeeds, even if the region has no rare animal to give. The
		// choice then goes on to the bison and the common ones.
		State.CollectableAnimalRareSpawnChance = Settings.RareSpawnChance;
		if (Pick(true))
		{
			return true;
		}
	}
	else
	{
		State.CollectableAnimalRareSpawnChance = Rare + Settings.RareChanceIncrease;
	}
	const CollectableAnimalsRow* Bison = FindRow(Db.CollectableAnimals, Settings.BisonEntry);
	uint32 Listed = 0;
	// The bison must fit the time of day and be listed for the region before its own chance is
	// drawn, and that chance shrinks with the years.
	if (Bison != nullptr && InPeriod(*Bison) &&
	    FindCollectableAnimalSpawnRegionsRowIndex(Db, uint32(Region), uint32(Settings.BisonEntry), Listed) &&
	    (Settings.BisonSpawnChance - Years * Settings.BisonModifier) / 100.0f > State.Random.NextFloat())
	{
		OutAnimal = uint32(Settings.BisonEntry);
		return true;
	}
	return Pick(false);
}

bool FSimFlowStateTravelling::CheckGravestones(bool bOnline, const std::vector<FGravestoneDrop>& List, float Old,
                                               float New)
{
	FSimRunState& State = Sim.GetRunState();
	const FPendingEvent Pending =
	    Request(uint32(Sim.GetGameDB()->Globals.GravestoneEvent), EEventTriggerType::Gravestone, 0);
	for (uint32 Index = 0; Index < List.size(); ++Index)
	{
		const FGravestoneDrop& Drop = List[Index];
		// Old is left out and New is included, so a drop exactly on the border of two steps is met
		// once, by the step that ends there.
		if (Drop.Route != State.RoutePath || !(Drop.RouteProgress > Old && Drop.RouteProgress <= New) ||
		    !Sim.IsEventAvailable(Pending))
		{
			continue;
		}
		// The index means something only together with the flag on the next line, which says which
		// of the two lists it belongs to.
		State.GravestoneShown = Index;
		State.bGravestoneShownOnline = bOnline;
		State.PendingEvents.push_back(Pending);
		++State.GravestoneCount;
		Sim.PostEvent(FSimEvent(ESimEventType::OnlineGravestoneShown).Set64(Drop.RecordId));
		// Ends the search at the first match. Other drops on the same stretch are passed by.
		return true;
	}
	return false;
}
