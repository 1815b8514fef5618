#pragma once

// What a lost party leaves on the trail, which epitaph texts the profile has unlocked, and the small profile and run
// settings kept beside them.

#include "Core/Containers.h"
#include "Core/CoreTypes.h"

#include <string>
#include <string_view>
#include <vector>

class FSimulation;
struct FGravestoneItem;
struct FSimRunSaveData;
struct GameDB;

/** True when the text's epitaph group (OutGroup, None when the text has none) is None or unlocked. */
bool IsEpitaphTextUnlocked(FSimulation& Simulation, std::string_view Key, uint32& OutGroup);
/**
 * Set: puts Text under Id, true unless it was already there with that text. Clear: removes Id, true when it was
 * present.
 */
bool SetIdFlagInMap(TMap<uint32, std::string>& Map, uint32 Id, bool bSet, std::string_view Text);
/** A bird count replaces the birds counted and moves the animals by the difference (0 resets them). */
void SetAnimalsCounterThisRun(FSimRunSaveData& Run, int32 Value, bool bBird, bool bIgnoreAnimals);
/**
 * A gravestone's goods cut to what a local drop can hold: rows past Items and counts below 1 are dropped, the food
 * in all is capped at MaxFoodDrop and each other item at its GravestoneMaxDropCount. Downloaded records pass here
 * before their goods reach a run.
 */
void CapGravestoneItems(const GameDB& Db, std::vector<FGravestoneItem>& Items);
