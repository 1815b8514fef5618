#pragma once

// The journey simulation: one engine-free object holding one run, fed with commands, stepped once per fixed step,
// reporting everything through a synchronous event sink. Game logic lives in the flow states and the rule code.

#include "Core/CoreTypes.h"
#include "Events/EventDatabase.h"
#include "GameDB/InventoryGrid.h"
#include "Simulation/GameState.h"
#include "Simulation/SimAchievements.h"
#include "Simulation/SimClock.h"
#include "Simulation/SimCommand.h"
#include "Simulation/SimEvent.h"
#include "Simulation/SimEventRecords.h"
#include "Simulation/SimRunState.h"

#include <functional>
#include <string>
#include <memory>
#include <utility>

struct GameDB;
struct TraitStatCapsRow;
class FSimulation;
class FSimFlowStateEvent;

constexpr uint32 GameStateCount = 12;

/** What a route choice at a location came to (FSimulation::ChooseRoute). */
enum class ERouteChoice : uint8
{
	Refused,
	Taken,
	WaypointAsked,
};

/**
 * Text format N: the event database's own, then the texts a run made (numbered after them), else the database's
 * first. For the save code, which has no simulation.
 */
const FFormatTextDef& GetFormatTextDef(uint32 N, const FEventDatabase& Events,
                                       const std::vector<FFormatTextDef>& RuntimeTexts);

/** One state of the journey's state machine. The base does nothing: Init, and every state not built yet. */
class FSimFlowState
{
public:
	virtual ~FSimFlowState() = default;
	/** Called right after the state became current; writing Next redirects the machine. */
	virtual void Enter(EGameState& Next) { (void)Next; }
	/** Called before another state becomes current, with the state that was asked for. */
	virtual void Exit(EGameState Requested) { (void)Requested; }
	/** One step; writing Next asks for a change after it. */
	virtual void Update(EGameState& Next) { (void)Next; }
	/** True when the state handled the command; Next is then applied. */
	virtual bool HandleCommand(const FSimCommand& Command, EGameState& Next)
	{
		(void)Command;
		(void)Next;
		return false;
	}
};

/** The operations the rule code and the game mode reach the simulation through. */
class ISimulation : public IAchievementHost
{
public:
	virtual bool ExecuteCommand(const FSimCommand& Command) = 0;
	virtual bool ExecuteDebugCommand(const FSimDebugCommand& Command) = 0;
	virtual bool Update(uint32 LiveClock) = 0;
};

class FSimulation : public ISimulation
{
	// The rules of the command tables (SimCommands.cpp).
	friend struct FSimCommandRules;

public:
	using FEventSink = std::function<void(const FSimEvent&)>;
	using FNodeObserver = std::function<void(uint32)>;

	/** Builds the run state and every location's distance to the final location; no run is started. */
	FSimulation(const GameDB* Db, const FEventDatabase* Events);
	~FSimulation() override;
	FSimulation(const FSimulation&) = delete;
	FSimulation& operator=(const FSimulation&) = delete;

	const FSimRunState& GetRunState() const override { return RunState; }
	const GameDB* GetGameDB() override { return Db; }
	bool IsAchievementIgnored(uint32 Achievement) override;
	void PostEvent(const FSimEvent& Event) override;
	FSimRunState& GetRunState() override { return RunState; }
	TMap<uint32, uint32>& GetAchievementProgressMap(uint32 Achievement) override;
	bool ExecuteCommand(const FSimCommand& Command) override;
	bool ExecuteDebugCommand(const FSimDebugCommand& Command) override;
	/** One step. False when busy or in Complete. */
	bool Update(uint32 LiveClock) override;

	/**
	 * Prepares the run held in the run state and enters its current state. False, with no state entered, when the run
	 * names no scenario (such a run could never leave Init) or has more than MaxPartySize members.
	 */
	bool StartRun();
	/**
	 * The route choice at a location, made in LocationPost or in an event waiting there: Refused when the run does
	 * not take the route; otherwise one RouteChallengeAttempted per challenge of the route and, when no waypoint is
	 * chosen yet for the leg, SelectWaypoint posted (WaypointAsked).
	 */
	ERouteChoice ChooseRoute(uint32 Route);
	/** The connection of the leg leaving the location: false, nothing changed, unless the route starts here and the
	 * connection continues the current one. */
	bool ChooseLocationWaypoint(uint32 Connection);
	/** The only way the current state changes. */
	void ChangeState(EGameState Requested);
	// Route challenges and scenario scripts (SimRouteChallenges.cpp, SimScenarioScript.cpp): persistent scripts run
	// to their end as nested instances of the Event state, without presentation.
	/** Re-runs the current route's challenge scripts when an event ran since the last time (or when forced). */
	void RunRouteChallengeScripts(bool bForce);
	/** Offers challenges for the routes leaving the location (only the chosen one when a route is taken). */
	void RefreshRouteChallenges();
	/** Settles the current route's challenges on arrival, pays the finished ones and clears every route's. */
	void FinishRouteChallenges();
	/** Mode 0 starts a challenge script, mode 1 updates it, mode 2 is its final update; false when it did not run. */
	bool RunRouteChallengeScript(uint32 Route, FRouteChallengeState& Challenge, const FPendingEvent& Request,
	                             uint32 Mode);
	/** Sets the scenario up once (intro queued, mode 0), then updates it (mode 1) until Finished or Failed. */
	void RunScenarioScript();
	bool RunScenarioScriptInstance(const FPendingEvent& Request, uint32 Mode);
	/** Text format N: the event database's, then the run's own, else the database's first. */
	const FFormatTextDef& GetFormatTextDef(uint32 N) const;
	bool CanUseItemsInEvent(uint32 Item) const;

	/** An empty function leaves the sink as it was: the sink is never empty. */
	void SetEventSink(FEventSink Sink);
	void SetNodeObserver(FNodeObserver Observer) { NodeObserver = std::move(Observer); }
	const FNodeObserver& GetNodeObserver() const { return NodeObserver; }
	// Headless runs: each command (or debug command) and whether it was accepted, once it has run.
	using FCommandObserver = std::function<void(const FSimCommand* Command, const FSimDebugCommand* Debug, bool)>;
	void SetCommandObserver(FCommandObserver Observer) { CommandObserver = std::move(Observer); }

	EGameState GetCurrentState() const { return EGameState(RunState.GameState); }
	/** Inside Update, ExecuteCommand or ExecuteDebugCommand: a call now would be refused. */
	bool IsBusy() const { return bBusy; }
	const FEventDatabase* GetEventDatabase() const { return Events; }
	FEventInstance& GetEventInstance() { return EventInstance; }
	FEventInstance& GetTravelDialogInstance() { return TravelDialogInstance; }
	FInventoryGrid& GetScratchGrid() { return ScratchGrid; }
	std::vector<int32>& GetDiscardCounters() { return DiscardCounters; }
	/** The ItemUses rows of the trait-related item uses. */
	const uint32* GetTraitItemUses() const { return TraitItemUses; }

	// Party rules (PartyRules.cpp). A member index past the party, or a stat, trait slot or status effect past its
	// table, changes nothing; most rules also skip members that are dead or away. Values that events report are
	// effective values rounded up, so a change that leaves the rounded value alone reports nothing.
	/** The one writer of a stat's stored value. */
	void SetStatValue(uint32 Member, uint32 Stat, uint32 ChangeType, float Value);
	/** Scales Delta by the member's traits, then sets the stored value plus it. */
	void ApplyStatChange(uint32 Member, uint32 Stat, uint32 ChangeType, float Delta);
	void SetStatMax(uint32 Member, uint32 Stat, uint32 ChangeType, float Value);
	void RevealStat(uint32 Member, uint32 Stat);
	void AbandonMember(uint32 Member, int32 Reason);
	void RejoinMember(uint32 Member);
	void SetTrait(uint32 Member, uint32 Trait, uint32 ChangeType);
	void ChangeTrait(uint32 Member, uint32 NewTrait, uint32 OldTrait, uint32 ChangeType);
	void RecordObtainedTrait(uint32 Trait);
	void CheckTraitSwapAchievements(uint32 OldTrait, uint32 NewTrait);
	/** FromMember passed the effect on, or -1. */
	void AddStatusEffect(uint32 Member, uint32 Effect, int32 FromMember);
	void RemoveStatusEffect(uint32 Member, uint32 Effect);
	void SetStatusEffectDuration(uint32 Member, uint32 Effect, float Days);
	void UpdateExhaustionAndForlorn(uint32 Member);
	/** The day's countdown and rolls, illness scheduling, contagion and despair; bit i of RestMask: member i rests. */
	void AdvanceStatusEffectsOneDay(uint32 RestMask, float RestFraction);
	/** Times each status effect started in this run, by StatusEffects row. */
	const TMap<uint32, int32>& GetStatusEffectStartsThisRun() const { return StatusEffectStartsThisRun; }

	void AddAchievementProgress(uint32 Achievement, uint32 Amount) { ::AddAchievementProgress(*this, Achievement, Amount); }

	// The event runtime's operations, which the goods rules start events through. The constructor installs the
	// runtime as the Event state; a state put in its place that is not the runtime leaves nested runs refused.
	/**
	 * May this event start now? The tests run in a fixed order (SimEventGate.cpp); the last evaluates the trigger
	 * condition over a scratch instance, so nothing of the run changes.
	 */
	virtual bool IsEventAvailable(const FPendingEvent& Request);
	/** May the event be picked from an event category: the weather ban and the tag groups of scenario, route and zen. */
	bool PassesEventFilters(uint32 EventId);
	/** The value of the event's IsImportantTalk function; an unknown or null-script event is not important. */
	bool IsEventImportant(const FPendingEvent& Request);
	/** True when an Event flow state exists to run nested events. */
	virtual bool HasEventFlowState() const;
	/** Runs the event at once, to its end or its first wait; false when it did not run. */
	virtual bool RunNestedEvent(const FPendingEvent& Request);
	/**
	 * Puts in every flow state built so far in place of the do-nothing base: party set-up, shop, the location
	 * states, waypoint, event dispatch and (unless it is in already) the event runtime.
	 */
	void InstallFlowStates();

	// Category influences and location events (SimFlowLocation.cpp).
	/** The figure of an ECategoryInfluences value that weighs event categories; 0 for any other value. */
	int32 GetCategoryInfluence(uint32 Kind) const;
	/** The first available LocationEvents row of the location and ELocationEventTypes type in the run's year. */
	bool GetLocationServiceEvent(uint32 Location, uint32 Type, FPendingEvent& OutRequest);
	/** A compiled event function over the run, without a generator (random codes give their fixed answers). */
	uint32 EvaluateFunction(uint32 Function, FEventInstance& Instance);

	/** The event runtime, the Event flow state; puts a fresh one in when the Event state is not the runtime. */
	FSimFlowStateEvent& InstallEventFlowState();
	FSimFlowStateEvent* GetEventFlowState() const { return EventFlow; }

	// Goods and wagon (SimInventory.cpp, SimWagon.cpp). Counts below 1 add or remove nothing.
	/** Would the ItemShapes row fit at (X, Y) with the wagon filled but for the two skipped entries (-1: none)? */
	bool DoesItemFit(int32 X, int32 Y, uint32 Rotation, uint32 Shape, int32 SkipInventoryIndex, int32 SkipCartIndex);
	/** Adds and tells of it (gold fever, MidasTouch, the unpacked list); false when the inventory bound refuses it. */
	bool AddItem(uint32 Item, int32 Count, bool bNotify);
	void CheckGoldFever();
	/** Takes from entry EntryIndex first for food (-1: none), then from unplaced stacks, then the smallest. */
	void RemoveItems(uint32 Item, int32 Count, int32 EntryIndex);
	void RemoveRandomItemsOfType(uint32 ItemType, int32 Count);
	void DiscardUnplacedItems();
	/** True when the number of cells of Type changed. */
	bool DamageWagon(uint32 Type, uint32 Count, bool bClustered, int32 X, int32 Y);
	void ChangeWagonSlotTypes(uint32 From, uint32 To);
	/** Mends the weakened or exposed cell at (X, Y) with Item; false for a cell outside the wagon, whole or disabled. */
	bool RepairWagonSlot(uint32 X, uint32 Y, uint32 Item);
	/** Displaces what no longer fits after cells became Type, and starts the dropped-item events in the Event state. */
	void DropDisplacedItems(uint32 Type);
	int32 GetMoneyAmount() const;
	int32 GetHuntingAmmoCount(uint32 ItemType) const;
	/** Prices at the current shop: a wagon, and a full stack of an item. */
	uint32 GetWagonPrice(uint32 Wagon) const;
	uint32 GetItemPrice(uint32 Item) const;
	/** What checkout would cost: the chosen shop wagon and every placed cart stack (unplaced ones cost nothing). */
	uint64 GetShoppingCartTotal() const;
	/** Whether the dropped-item events of DropDisplacedItems may start. */
	void SetDroppedItemEventsEnabled(bool bEnabled) { bDroppedItemEvents = bEnabled; }

	// Daily needs (SimNeeds.cpp).
	uint32 GetDailyFoodNeed(uint32 Ration) const;
	/** The food the party eats next: the chosen entry, else the chosen item's first (either only when the chosen item is
	 * food), else the food of highest priority. */
	bool GetPriorityFood(int32& OutIndex, uint32& OutItem) const;
	/** Eats up to Amount units; the outputs are the largest morale restore and gain among the foods eaten. */
	uint32 ConsumeFood(uint32 Amount, float& OutMaxRestore, float& OutMaxGain);
	void ConsumeDailyRations();
	/** Bit i of RestMask: member i rests. */
	void UpdateStaminaAndOxen(uint32 RestMask, bool bOxenRest, float RestFraction);
	void SetOxenExhausted(uint32 Count);
	/** A wagon that needs oxen breaks down when the last one is gone. */
	void SetOxenCount(uint32 Count, bool bByDeath);
	void UpdateTravelHygiene();

	// Gravestones and profile settings (SimGravestones.cpp).
	/**
	 * Leaves a gravestone where the party stands, with a share of the goods when nobody survives. False when it made
	 * none (it stands at a location no route ends at), so that records kept beside the list stay in step.
	 */
	bool AddLocalGravestone();
	uint32 GetScenarioCharactersUserLimit() const { return RunState.CharactersUserLimit; }
	void SetScenarioCharactersUserLimit(uint32 Limit) { RunState.CharactersUserLimit = Limit; }
	/** Epitaph text key -> EEpitaphGroups, filled from the database on first use. */
	TMap<std::string, uint32, std::less<>>& GetEpitaphGroups() { return EpitaphGroups; }

	/** The status effect whose slot is redrawn every day. */
	static constexpr uint32 RefreshedStatusEffect = 9;

	// The day cycle and the time skip (SimDayCycle.cpp).
	/**
	 * Moves the clock on by Seconds of travel time, running the day-start actions at each day start it reaches.
	 * Bit i of RestMask: member i rests. FreeNights: the nights and mornings cost none of the seconds. Flags: bits
	 * 8 and up allow deaths for the skip, the low byte the travel hygiene.
	 */
	void SkipTime(uint32 Seconds, uint32 RestMask, bool bOxenRest, bool bDayEvents, bool bRations, bool bStamina,
	              bool bFreeNights, float RestFraction, float Transition, uint32 Flags);
	void ApplyDailyContractModifiers();
	/** Runs the scenario type's ScenarioEvents rows of When (EScenarioEventType) as nested start-day events. */
	void RunScenarioEvents(uint32 When);
	/** True when winter came: every active member dies. */
	bool CheckWinterDeaths();
	void UpdateScenarioTravelProgress();
	float GetScenarioTravelProgress() const { return RunState.ScenarioTravelProgress; }
	/** The speed of the current pace. */
	float GetTravelSpeed() const;
	FTravelSpeed GetTravelSpeedForPace(uint32 Pace) const;
	/**
	 * The party's condition that sets its speed (PartyRules.cpp): the mean rounded stamina share of the active
	 * members, averaged with the oxen's rested share when there are oxen. Kept between calls, and computed again
	 * whenever any of its inputs differs from the last call's.
	 */
	float GetPartyTravelCondition() const;

	// Weather (SimWeather.cpp).
	void RollDailyWeather(float Transition);
	void UpdateWeatherTimers(float Transition);
	/** Starts the WeatherForRegions row's weather, at once or after its delay. */
	void ApplyWeatherRegionRow(uint32 Row, bool bOnNewDay, float Transition);
	/** Applies the first WeatherForRegions row whose weather is named WeatherName; an unknown name does nothing. */
	void SetWeather(const std::string& WeatherName, bool bOnNewDay);
	/** The weathers the current route's region allows, one per row. */
	std::vector<std::string> GetWeatherList() const;
	void OnRegionChanged();
	bool IsEventAllowedInWeather(uint32 Event) const;
	bool IsWeatherSpecificEventDue() const;

protected:
	/** Puts the object of State into the table; the simulation owns it. */
	void SetFlowState(EGameState State, std::unique_ptr<FSimFlowState> Object);
	FSimFlowState& GetFlowState(EGameState State) { return *FlowStates[uint32(State)]; }
	/** The generic command rules (SimCommands.cpp), after the current state declined. */
	virtual bool ExecuteGenericCommand(const FSimCommand& Command);
	/** ExecuteCommand without its observer. */
	bool RunCommand(const FSimCommand& Command);
	/** After a command or debug command: the route challenges run again while the party is on the trail. */
	void RunRouteChallengePostStep();
	/** Dispatches the queued events from the states that take them. */
	void DispatchPendingEvents();

private:
	void GenerateRouteChallenges(uint32 Route, TMap<uint32, std::vector<FRouteChallengeState>>& Stash);
	void ComputeLocationDistances();
	/** The definition of the event with this id and its index, or nullptr. */
	const FEventDefinition* FindEventDefinition(uint32 EventId, uint32& OutIndex) const;
	/** Function evaluated over a scratch instance started from Request, without a generator. */
	uint32 EvaluateForRequest(uint32 Function, const FPendingEvent& Request, uint32 EventIndex);
	bool IsWeatherBanned(uint32 EventId) const;
	void ComputeScheduleDays();
	FPartyMember* FindActiveMember(uint32 Member);
	void ApplyTraitCaps(FPartyMember& Member, const TraitStatCapsRow& Cap);
	float ScaleMaxAdjust(const FPartyMember& Member, uint32 Stat, float Amount) const;
	void PostChangedStats(uint32 Member, const int32 (&OldValues)[SimStatCount],
	                      const int32 (&OldMaxima)[SimStatCount], uint32 ChangeType);
	void NoteRoundedStats(const FPartyMember& Member, int32 (&Values)[SimStatCount],
	                      int32 (&Maxima)[SimStatCount]) const;
	/** Event 13, outside Init, Shop and Complete. */
	void NoteUnpackedInventoryChanged();
	void PostInventoryUpdate(uint32 Item, int32 Change);
	float GetShopCostMultiply() const;
	void ScheduleIllnessFromHygiene();
	void SpreadContagion();
	void CheckDespair();

	bool bBusy = false;
	FEventSink Sink;
	FNodeObserver NodeObserver;
	FCommandObserver CommandObserver; // Headless runs.
	const GameDB* Db;
	const FEventDatabase* Events;
	FSimRunState RunState;
	FEventInstance EventInstance;
	FEventInstance TravelDialogInstance;
	FSimFlowState* FlowStates[GameStateCount] = {};
	FInventoryGrid ScratchGrid;
	std::vector<int32> DiscardCounters;
	FSimFlowState InitState;
	std::unique_ptr<FSimFlowState> OwnedStates[GameStateCount - 1];
	uint32 TraitItemUses[3] = {2, 7, 9};
	TMap<uint32, int32> StatusEffectStartsThisRun;
	TMap<std::string, uint32, std::less<>> EpitaphGroups;
	bool bDroppedItemEvents = true;
	FSimFlowStateEvent* EventFlow = nullptr;
	// Status effects being started, as (member, effect): the stat changes of a start can ask for the same effect
	// again (Exhaustion at zero Stamina) before its slot is set.
	TSet<std::pair<uint32, uint32>> StartingEffects;

	// The travel condition with the inputs it was computed from. The key holds, bit for bit, all the computation
	// reads: each member's presence, stored stamina and stamina limits, whether each status effect with a stamina
	// rule is active, and the oxen; so it cannot go stale whoever writes the run state.
	static constexpr uint32 TravelConditionMembers = 8;
	static constexpr uint32 TravelConditionEffects = 64;
	struct FTravelConditionMemberKey
	{
		uint32 bActive = 0;
		uint32 Stamina = 0;
		uint32 Min = 0;
		uint32 Max = 0;
		uint64 Effects = 0; // bit i: the status effect in Slots[i] applies

		bool operator==(const FTravelConditionMemberKey&) const = default;
	};
	struct FTravelConditionCache
	{
		bool bSlotsResolved = false;
		bool bCacheable = false; // false with more stamina-rule effects than a key has bits
		bool bValid = false;
		uint32 SlotCount = 0;
		uint32 Slots[TravelConditionEffects] = {};
		uint32 MemberCount = 0;
		uint32 OxenCount = 0;
		uint32 OxenExhaustedCount = 0;
		FTravelConditionMemberKey Members[TravelConditionMembers];
		float Condition = 0.0f;
	};
	mutable FTravelConditionCache TravelCondition;
	float ComputePartyTravelCondition() const;
};
