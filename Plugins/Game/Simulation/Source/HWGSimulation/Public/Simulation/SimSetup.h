#pragma once

// Preparing a run before the simulation starts it: the seed, installing a built or loaded run state with its checks
// and repairs, the contract's start rules and the resets of a new run. The game mode's run start and the save reader
// call these; FSimSetup holds nothing but the simulation it works on.

#include "Core/CoreTypes.h"
#include "Simulation/SimEvent.h"

#include <functional>

struct GameDB;
struct FSimRunSaveData;
struct FEventDatabase;
class FSimulation;

class FSimSetup
{
public:
	explicit FSimSetup(FSimulation& InSimulation) : Simulation(&InSimulation) {}
	virtual ~FSimSetup() = default;

	/** Replaces the simulation's event sink with a copy of Handler; an empty one leaves the sink as it was. */
	virtual void SetEventHandler(std::function<void(const FSimEvent&)> Handler);
	/** RunSeed = Seed ^ 1245, and the run's generator seeded with Seed itself. */
	virtual void SetRandomSeed(uint32 Seed);

	/**
	 * Checks and installs a built or loaded run (the saved section only). False, with nothing installed, when a run
	 * that left Init names no scenario.
	 */
	bool LoadRunState(FSimRunSaveData& Loaded, uint32 LiveClock);
	/** The fallback after a failed LoadRunState: clamps the gravestone drops and installs the rest unchanged. */
	bool RestoreRunState(FSimRunSaveData& Loaded);
	/** Marks a run that is never saved (zen mode). */
	void SetNoAutosaveFlag();
	/** Clears the start flag: the installed run was loaded from a save text, so the run resumes. */
	void ClearNewRunFlag();

private:
	FSimulation* Simulation;
};

/** Moves each of the profile's gravestone drops back to its route's end less the spawn padding; always true. */
bool ClampGravestoneDropProgress(const GameDB& Db, const FEventDatabase& Events, FSimRunSaveData& State,
                                 bool* bOutChanged);
/**
 * The checks of LoadRunState without installing: the gravestone clamp, a scenario for a run past Init, and a wagon
 * grid of the wagon's size. bOutRepaired tells whether anything was mended.
 */
bool ValidateLoadedRunState(const GameDB& Db, const FEventDatabase& Events, FSimRunSaveData& State,
                            bool* bOutRepaired);
/** The contract's start rules, and the launch location unless it is the final location (which leaves it alone). */
void PrepareRunAtStart(const GameDB& Db, FSimRunSaveData& State, uint32 Location);
/** AllStatsStartAt on the first eight stats; NoStartItems empties the goods and gives a wagonless run its oxen. */
void ApplyContractStartStats(const GameDB& Db, FSimRunSaveData& State);
/** AddUndiscardedItem: one unplaced entry of the named item (row 0 when no row has the name). */
void AddContractStartItem(const GameDB& Db, FSimRunSaveData& State);
/**
 * A new run of Scenario at party set-up, as the game mode's new-run path builds one: the seed, the scenario's date,
 * wagon, oxen, pace and ration, fresh weather and category records, the start rules at the scenario's start
 * location, installed with LoadRunState. The run is not started.
 */
void SetUpNewRun(FSimulation& Simulation, uint32 Scenario, uint32 Seed);
/** Weather and sky as a new run has them: all null and 0. */
void ResetRunWeather(const GameDB& Db, FSimRunSaveData& State);
/** One event-category record per row, each with a fresh starting progress drawn from the run's generator. */
void ResizeRunRowRecords(const GameDB& Db, FSimRunSaveData& State);
/** The factor of a category's progress: its Easy or Hard scale by difficulty, times the scenario type's modifier. */
float GetEventCategoryScale(const GameDB& Db, const FSimRunSaveData& State, uint32 Category);
/** The weather a run falls back to: the contract's forced weather, else the dynamic scenario's default, else null. */
uint32 GetDefaultWeather(const GameDB& Db, const FSimRunSaveData& State);
