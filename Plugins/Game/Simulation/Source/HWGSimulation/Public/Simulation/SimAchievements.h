#pragma once

// Guidebook progress. SetAchievementProgress is the only writer of progress and completion; everything else goes
// through it, inside a run (FSimulation) or outside one (the profile editor), both seen as an achievement host.
// An achievement row out of range, the null row, a completed or an ignored achievement never changes.

#include "Core/Containers.h"
#include "Core/CoreTypes.h"

struct GameDB;
struct FSimRunState;
struct FSimEvent;
class FSimulation;

/** What the achievement rules need of their surroundings. */
class IAchievementHost
{
public:
	virtual ~IAchievementHost() = default;
	virtual const FSimRunState& GetRunState() const = 0;
	virtual const GameDB* GetGameDB() = 0;
	virtual bool IsAchievementIgnored(uint32 Achievement) = 0;
	virtual void PostEvent(const FSimEvent& Event) = 0;
	virtual FSimRunState& GetRunState() = 0;
	/** The run's map for an achievement that resets with every run, else the profile's. */
	virtual TMap<uint32, uint32>& GetAchievementProgressMap(uint32 Achievement) = 0;
};

/** 0 for the null achievement (and a row out of range), 2 completed, 1 open. */
uint32 GetAchievementStatus(IAchievementHost& Host, uint32 Achievement);
/** 2 when completed in the run state's profile, else 1. */
uint32 GetAchievementStatusOfRun(uint32 Achievement, const FSimRunState& State);

void SetAchievementProgress(IAchievementHost& Host, uint32 Achievement, uint32 Value);
/** Every meta achievement's progress becomes the share of the other achievements completed, in percent. */
void UpdateMetaPercentAchievements(IAchievementHost& Host);
/** Set, update the meta achievements, then event 68; only for an open, not ignored achievement. */
void SetAchievementProgressAndNotify(IAchievementHost& Host, uint32 Achievement, uint32 Value);
/** The same for the achievement found by name; nothing when no row has that name. */
void SetNamedAchievementProgressAndNotify(IAchievementHost& Host, const char* Name, uint32 Value);
/** Adds Amount (0 included) to the progress, then as SetAchievementProgressAndNotify. */
void AddAchievementProgress(IAchievementHost& Host, uint32 Achievement, uint32 Amount);

/** The simulation as the checks below reach it. */
struct FSimulationView
{
	FSimulation* Simulation = nullptr;
	const GameDB* Db = nullptr;
	FSimRunState* RunState = nullptr;

	explicit FSimulationView(FSimulation& InSimulation);
};

/** After a catch was recorded in the profile's TotalFish; Fish is a FishingFishs row. */
void AddFishCaughtAchievements(FSimulationView& View, uint32 Fish);
/** The animal's own achievement and the animal total, each +1; Animal is a CollectableAnimals row. */
void AddAnimalCollectedAchievements(FSimulationView& View, uint32 Animal);
/** The first achievement of the epitaph group +1. */
void AddEpitaphUseAchievement(FSimulationView& View, uint32 EpitaphGroup);
void UpdateScenarioCompletionAchievements(FSimulationView& View);
void CheckAchievementThresholdsInt(FSimulationView& View, uint32 Score);
void CheckAchievementThresholdsByRow(FSimulationView& View, uint32 Rating);
void AddWagonDistanceAchievements(FSimulationView& View, uint32 Miles);
void AddMoneySpentAchievement(FSimulationView& View, uint32 Amount);
void CheckWaypointsDiscoveredAchievements(FSimulationView& View);
void AddConfiguredAchievementProgress(FSimulationView& View);
void AddAchievementProgressList(FSimulationView& View);
