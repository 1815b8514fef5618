#pragma once

// The main menu's featured unlockable contract and featured journey: what the player has not done yet, chosen at
// random within its class but the same all day, since the draw is seeded with the local day.

#include "Core/DateTime.h"
#include "GameDB/DatabaseAccessStructs.h"
#include "GameDB/GameDB.h"
#include "SaveData/GameSaveDetails.h"
#include "UObject/Object.h"

/** Days since 0001-01-01 of a local time, kept to 32 bits: the seed of every choice of that day. */
uint32 GetFeaturedSeedOfDay(const FDateTime& LocalNow);

/**
 * Prefers an unlocked, unfinished contract whose purchase is unseen, then one whose purchase was seen, then a
 * completed one. With nothing unlocked, the entry of the contract scheduled at ContractsTime (or of the placeholder
 * the schedule offers); else a draw among the locked ones. Row 0 for an empty list, or with nothing unlocked and no
 * readable schedule.
 */
FUnlockableContract_ID ComputeFeaturedContract(const GameDB& Db, const FGameSaveDetails& ForSave, uint32 DaySeed,
                                               const FDateTime& ContractsTime);

/**
 * Prefers an unlocked journey that still unlocks something (a class, an item or a wagon while unfinished, or a
 * journey not yet unlocked), never the journey in progress nor a GoneFishin one; failing that a journey never
 * started, then one with a saved run, then the run in progress, then a locked one. Row 0 for an empty list.
 */
FScenario_ID ComputeFeaturedJourney(const GameDB& Db, const FGameSaveDetails& ForSave, uint32 DaySeed);

class UWGFeaturedContract : public UBlueprintFunctionLibrary
{
public:
	/** At the contracts clock and the device's local day; row 0 outside a game of the game's class. */
	static FUnlockableContract_ID GetFeaturedContract(const FGameSaveDetails& ForSave, const UObject* WorldObject);
};

class UWGFeaturedJourney : public UBlueprintFunctionLibrary
{
public:
	/** On the device's local day; row 0 outside a game of the game's class. */
	static FScenario_ID GetFeaturedJourney(const FGameSaveDetails& ForSave, const UObject* WorldObject);
};
