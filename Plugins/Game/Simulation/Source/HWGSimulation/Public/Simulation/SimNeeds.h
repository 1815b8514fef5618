#pragma once

// The party's daily needs: meals by the ration, starvation, stamina by pace or rest, tired oxen and hygiene on the
// trail. The rules that change members are FSimulation members (Simulation.h).
//
// LastRationConsumeDay is a day of the run's in-game year (its seconds of the year / 86400): every reading compares
// it with the run's current seconds of the year, so that is the clock it is kept in. When the clock rolls into the
// next year it moves back by the old year's days and is read as signed, a day before the new year's first.

#include "Core/CoreTypes.h"

struct GameDB;
struct DifficultySettingsRow;
struct FSimRunSaveData;

/** Seconds of the run's year at which the last meal was taken: the pace's start time on LastRationConsumeDay. */
uint32 GetMealTime(const GameDB& Db, const FSimRunSaveData& Run);
/** Whole days since the meal time; 0 until it has passed. */
uint32 GetDaysStarving(const GameDB& Db, const FSimRunSaveData& Run);
/** The DifficultySettings row of the scenario's difficulty, else that of difficulty 0; nullptr when neither exists. */
const DifficultySettingsRow* GetDifficultySettingsRow(const GameDB& Db, const FSimRunSaveData& Run);
