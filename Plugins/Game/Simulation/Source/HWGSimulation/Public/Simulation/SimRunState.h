#pragma once

// The complete state of one run. FSimRunSaveData is the saved section, read and written member by member by the
// save data; FSimRunState adds the working section, which exists only inside a simulation and is never saved.
// Every set and map is ordered, so whatever iterates them does so the same way on every run.

#include "Core/Containers.h"
#include "Core/CoreTypes.h"
#include "Events/EventDatabase.h"
#include "Simulation/SimCalendar.h"
#include "Simulation/SimContract.h"
#include "Simulation/SimEventCategories.h"
#include "Simulation/SimEventRecords.h"
#include "Simulation/SimPartyMember.h"
#include "Simulation/SimQuests.h"
#include "Simulation/SimRandom.h"
#include "Simulation/SimTradeOffer.h"

#include <string>
#include <utility>
#include <vector>

struct GameDB;

// Run states compare member by member (a copied state equals its source); texts made at run time are among them.
inline bool operator==(const FFormatTextParam& A, const FFormatTextParam& B)
{
	return A.Type == B.Type && A.Value == B.Value;
}
inline bool operator==(const FFormatTextDef& A, const FFormatTextDef& B)
{
	return A.String == B.String && A.Italics == B.Italics && A.Params == B.Params;
}

enum class EScenarioStatus : uint32
{
	Setup = 0,
	InProgress = 1,
	ConditionallyComplete = 2,
	Finished = 3,
	Failed = 4,
};

struct FGravestoneItem
{
	uint32 ItemKind = 0; // Items row
	int32 ItemCount = 0;

	bool operator==(const FGravestoneItem&) const = default;
};

struct FGravestoneDrop
{
	uint64 RecordId = 0; // not saved
	uint32 Route = 0;    // Routes row
	float RouteProgress = 0.0f;
	std::vector<FGravestoneItem> Items;

	bool operator==(const FGravestoneDrop&) const = default;
};

struct FRouteChallengeState
{
	uint32 ChallengeID = 0; // RouteChallenges row
	std::vector<int32> Variables;
	uint32 RewardItem = 0; // Items row
	int32 RewardCount = 0;
	uint32 Status = 0; // ERouteChallengeState

	bool operator==(const FRouteChallengeState&) const = default;
};

/** The current route's waypoint map and the party's place on it. */
struct FWaypointData
{
	uint32 Map = 0;        // WaypointMaps row
	uint32 Connection = 0; // WaypointConnections row being travelled
	std::vector<uint32> Nodes; // per WaypointNodes row, the waypoint placed there (null Waypoint for none)
	std::vector<bool> Reached; // per node: a waypoint slot of the map
	std::vector<bool> Visited; // per node: passed
	float SegmentStart = 0.0f;
	float SegmentEnd = 0.0f;
	float SegmentLength = 0.0f;

	/** Sizes the node lists to the WaypointNodes table, all empty, and zeroes the distances; Map and Connection stay. */
	void Reset(const GameDB& Db);

	bool operator==(const FWaypointData&) const = default;
};

struct FInventoryEntry
{
	uint32 Item = 0; // Items row
	int32 Count = 0;
	int32 X = -1; // negative: not placed in the wagon grid
	int32 Y = -1;
	uint32 Rotation = 0;

	bool IsPlaced() const { return X >= 0 && Y >= 0; }
	bool operator==(const FInventoryEntry&) const = default;
};

struct FSimShopItem
{
	uint32 Item = 0;
	int32 StackCount = 0;

	bool operator==(const FSimShopItem&) const = default;
};

struct FPriorityFood
{
	uint32 Item = 0;
	int32 Position = -1;
	bool FoodPriorityStatus = false;

	bool operator==(const FPriorityFood&) const = default;
};

struct FBrokenDownState
{
	uint32 State = 0; // EBreakDown
	int32 StartDay = 0;
	int32 RecoverDays = 0;

	bool operator==(const FBrokenDownState&) const = default;
};

struct FSimRunSaveData
{
	// Profile-level records.
	uint32 EventsCompleteCount = 0;
	uint32 TotalMilesTraveled = 0;
	TMap<uint32, std::string> AccessibilitySettings;
	TSet<uint32> ScenariosUnlocked;
	TSet<uint32> ItemsUnlocked;
	TSet<uint32> CharacterClassesUnlocked;
	TSet<uint32> WagonsUnlocked;
	TSet<uint32> EpitaphGroupsUnlocked;
	TSet<uint32> ScenarioTypesComplete;
	TMap<uint32, bool> Achievements; // completed -> IsNew
	TMap<uint32, uint32> AchievementProgress;
	TSet<uint32> CompletedWagons;
	TSet<uint32> ObtainedTraits;
	float CollectableAnimalRareSpawnChance = 0.0f;
	std::vector<FGravestoneDrop> Gravestone;
	TMap<uint32, int32> RewardedItems;
	TMap<uint32, int32> TotalAnimals;
	TMap<uint32, std::pair<int32, int32>> TotalFish;
	TMap<uint32, int32> CryptidEncounters;
	uint32 CommunityGoalConfiguration = 0; // CommunityChallengePeriodSettings row
	uint32 CommunityGoalTeam = 0;
	uint32 CommunityGoalJoinDate = 0; // live-clock seconds; 0 = not joined
	uint32 CommunityGoalContributions = 0;
	int32 CommunityGoalGlobalContributions = 0;

	// Run identity, time and scenario.
	uint32 GameState = 0; // EGameState
	uint32 RunSeed = 12345;
	FSimRandom Random{1234};
	FSimDate StartTime;
	FSimDate DateTime;
	int64 WeeklyChallengeStartTime = 0;
	uint32 Scenario = 0;
	EScenarioStatus Status = EScenarioStatus::Setup;
	uint32 CharactersUserLimit = 0;
	std::vector<int32> Variables;
	FActiveContractConfig ContractConfig;

	// Wagon and party.
	uint32 Wagon = 0;
	float WagonWear = 0.0f;
	uint32 WagonGreaseDays = 0;
	std::vector<uint32> WagonDamage; // per grid cell, row-major: 0 normal, 1 weakened, 2 exposed, 3 disabled
	uint32 OxenCount = 0;
	uint32 OxenExhaustedCount = 0;
	std::vector<FPartyMember> Characters;

	// Inventory.
	std::vector<FInventoryEntry> Inventory;
	std::vector<FSimShopItem> ShopItems;
	FPriorityFood PriorityFood;

	// Weather and sky.
	uint32 Weather = 0;
	int32 WeatherEnd = 0;
	float WeatherChangeChanceForDay = 0.0f;
	uint32 WeatherPending = 0;
	uint32 WeatherPendingEndTimeSeconds = 0;
	uint32 WeatherSetUpStartSeconds = 0;
	uint32 LastVisitedRegion = 0;
	TSet<uint32> WeatherEventsOccurs;
	uint32 Sky = 0;
	int32 SkyEnd = 0;

	// Location and travel.
	uint32 Location = 0;
	uint32 LocationArriveDay = 0;
	uint32 NumOfMessyNeatTransformations = 0;
	uint32 Ration = 0;
	uint32 TravelPace = 0;
	uint32 NextPace = 0;
	uint32 RoutePath = 0;
	float RouteProgress = 0.0f;
	float ScenarioTravelProgress = 0.0f;
	FWaypointData WaypointData;
	uint32 LastRationConsumeDay = 0;
	FBrokenDownState BrokenDown;
	int32 GoldFeverProgress = 0;
	int32 Survivors = 0;
	FSimDate RescueDate;
	bool RescueDateReadable = true;

	// Timers and counters.
	float TimeUntilIllness = 0.0f;
	float TimeUntilEvent = 0.0f;
	float TimeUntilBrokenDownEvent = 0.0f;
	float TimeUntilTravelDialog = 0.0f;
	float SecondsUntilCollectableAnimal = 0.0f;
	std::vector<int32> AnimalsCollectedThisRun; // per CollectableAnimals row
	int32 BirdsCounterThisRun = 0;
	uint32 AnimalsCounterThisRun = 0;

	// Events, quests and challenges.
	std::vector<FEventCategoryState> EventCategories; // per EventCategories row
	std::vector<FQuestState> Quests;
	TSet<uint32> CompletedQuests;
	TMap<uint32, std::vector<FQuestLogEntry>> QuestLogs;
	std::vector<FFormatTextDef> RuntimeTexts; // numbered after the event database's own
	uint32 SuccessfulQuests = 0;
	TSet<uint32> DiscoveredWaypoints;
	TMap<uint32, std::vector<FRouteChallengeState>> RouteChallenges;
	uint32 RouteChallengesSucceeded = 0;
	TMap<uint32, uint32> AchievementProgressThisRun;
	std::vector<uint32> AchievementsCompletedThisRun;
	TMap<std::string, int32> TimesTalkedToNPC;
	std::vector<FGravestoneDrop> OnlineGravestone;

	// Run statistics.
	float MilesTraveled = 0.0f;
	uint32 RouteDecisionPartingOfRoads = 0;
	uint32 RouteDecisionTwinIslandLookout = 0;
	uint32 BreakdownCount = 0;
	uint32 TradeCount = 0;
	uint32 ShoppingCount = 0;
	uint32 ShoppingCountTotal = 0;
	uint32 GravestoneCount = 0;
	uint32 GravestonesConsumed = 0;
	uint32 HuntingOpportunities = 0;
	uint32 FishingMingamesRun = 0;
	uint32 FishingOpportunities = 0;
	uint32 StartWagon = 0;
	uint32 EventsCompleteThisRun = 0;
	uint32 FoodConsumedThisRun = 0;
	uint32 FishCaughtThisRun = 0;
	uint32 HuntingShotsFired = 0;
	uint32 HuntingShotsHit = 0;
	uint32 SkillChecksPerformed = 0;
	uint32 SkillChecksSucceeded = 0;

	/** The defaults of a fresh run over Db. */
	explicit FSimRunSaveData(const GameDB& Db);

	/** True when the party is not empty and none of its members is alive and present; an empty party is not lost. */
	bool IsPartyLost() const;

	bool operator==(const FSimRunSaveData&) const = default;
};

// What a play session has counted since the last session report; analytics reads and clears it (Reset).
struct FSimSessionStats
{
	uint32 SessionMoneySpent = 0;
	uint32 SessionRiverCrossingFailures = 0;
	uint32 SessionGoldCollected = 0;
	uint32 SessionNitroMishaps = 0;
	uint32 SessionCommunityGoalScore = 0;
	TMap<uint32, int32> SessionStatusEffectCounts; // StatusEffects row -> times started
	TMap<uint32, int32> SessionFishCounts;         // FishingFishs row -> catches

	void Reset() { *this = FSimSessionStats(); }
	bool operator==(const FSimSessionStats&) const = default;
};

struct FSimRunState : FSimRunSaveData
{
	FSimSessionStats Session;
	// Set when a completion added the scenario's type to the completed types for the first time.
	bool bFirstCompletion = false;
	uint32 LiveClock = 0; // of the last Update outside the Event state
	uint32 Shop = 0;
	uint32 StateAfterShop = 0; // EGameState
	std::vector<FInventoryEntry> ShopCart;
	std::vector<uint32> OfferedWagons;
	uint32 ShopWagon = 0;
	float TravelTimeScale = 1.0f;
	float TravelStepCarry = 0.0f;     // the fraction of a game second a travel step leaves for the next
	float BrokenDownStepCarry = 0.0f; // the same for the broken-down clock, reset when the state is entered
	float NextRouteEventDistance = 0.0f;
	bool bDeathsAllowed = true;
	bool bEventsAllowed = true;
	bool bTravelEventsAllowed = true;
	bool bApproachNotBegun = true;
	bool bBreakdownsAllowed = true;
	bool bWagonDamageAllowed = true;
	bool bOnlineGravestonesAllowed = false;
	bool bWaitingForSpeechBubbles = false;
	bool bAlternativeTriggering = false;
	bool bNoAutosave = false;
	// The start flag: set for a run set up anew, cleared when the run was loaded from a save text.
	bool bNewRun = true;
	uint32 DebugFlags = 0;
	uint32 ControlFlags = 0; // FEventControlFlags mask
	std::vector<FPendingEvent> PendingEvents;
	uint32 StateToResume = 0; // EGameState
	uint32 EventExecutionCounter = 0;
	uint32 LastSeenEventExecutionCounter = 0;
	std::vector<float> LocationDistances; // per Locations row, to the final location
	std::vector<uint32> ScheduleDays;     // per Locations row
	TMap<uint32, FWaypointData> WaypointMapCache; // Routes row -> layout
	FEventCategoryCandidateTable EventCategoryCandidates;
	TMap<uint32, uint32> ItemGuidLookup; // GUID -> Items row, the first row of a GUID
	bool TriggerGroupSwitches[4] = {};
	uint32 HuntingOverride = 0; // EHuntingType
	uint32 GravestoneShown = 0; // the gravestone being visited: its index in Gravestone, or in OnlineGravestone
	bool bGravestoneShownOnline = false;
	uint32 NitroDrops = 0;
	uint32 CommunityGoalProgressThisRun = 0;
	TMap<uint32, int32> CatchesPerFish;
	std::vector<FTradeOffer> TradeOffers;
	// The river crossing at the current location (SimRiver.h).
	uint32 RiverSection = 0;
	uint32 RiverPelts = 0;
	uint32 RiverAttemptType = 0;    // ERiverTravelType
	uint32 RiverAttemptOutcome = 0; // ERiverFordOutcomes or ERiverCaulkOutcomes of the last attempt; 0 success
	int32 GoldFeverTotal = 0;       // gold gained in this session
	bool bGoldFeverHold = false;    // set by an event node, cleared when the event ends
	uint32 VisualState = 0;         // EVisualStateValue of the last SetVisualState node
	uint32 RiverCrossingsSucceeded = 0;
	uint32 RiverCrossingsFailed = 0;
	TMap<uint32, uint32> EventStarts; // event id -> times the Event state started it
	bool bApproachNotBegunAtEventStart = true;
	uint32 BreakdownsThisSession = 0;
	uint32 LoadedLocation = 0; // the Location a loaded run was installed at

	explicit FSimRunState(const GameDB& Db);

	/** Any inventory entry not placed in the wagon grid. */
	bool HasUnplacedItems() const;
	/**
	 * Fills an empty offer list for the current place: the location's trade group, or the route's while travelling.
	 * Its own generator, seeded from the run's seed and the place, leaves the run's untouched.
	 */
	void RollTradeOffers(const GameDB& Db);

	float GetLocationDistance(uint32 Location) const;
	/** Miles left to the final location: along the route while on one, else from the current location. */
	float GetDistanceLeft(const GameDB& Db) const;
	/** False and *OutRow = 0 for an unknown GUID. */
	static bool GetItemFromGuid(const FSimRunState& State, uint32 Guid, uint32* OutRow);
	/** Index of Quest's state in Quests, the first match, or -1. */
	static int32 FindQuestLogIndex(const FSimRunSaveData& State, uint32 Quest);

	bool operator==(const FSimRunState&) const = default;
};

/** Sets the wagon and gives WagonDamage its Width x Height cells, all 0. */
void SetRunWagon(const GameDB& Db, FSimRunSaveData& State, uint32 Wagon);
/** As SetRunWagon, then marks the wagon's disabled, weakened and exposed cells from WagonGrids. */
void ChangeRunWagon(const GameDB& Db, FSimRunSaveData& State, uint32 Wagon);
/** The same with the weakened and exposed cells of other grid names (a scenario's own). */
void ChangeRunWagon(const GameDB& Db, FSimRunSaveData& State, uint32 Wagon, uint32 WeakenedSlots,
                    uint32 ExposedSlots);
uint32 GetScenarioDifficulty(const GameDB& Db, const FSimRunSaveData& State);
/** A completed achievement's progress is its target; otherwise the per-run or profile count. */
uint32 GetAchievementProgress(uint32 Achievement, const FSimRunSaveData& State, const GameDB& Db);
/** No other drop of either list on the same route lies closer than the minimum gravestone spacing. */
bool IsGravestoneSpotFree(const GameDB& Db, const FSimRunSaveData& State, const FGravestoneDrop& Drop);
bool HasLocationRiverCrossing(const GameDB& Db, uint32 Location);
