#pragma once

// What a lost party leaves on the trail, which epitaph texts the profile has unlocked, and the small profile and run
// settings kept beside them.

#include "Core/Containers.h"
#include "Core/CoreTypes.h"

#include <string>
#include <string_view>

class FSimulation;
struct FSimRunSaveData;

/** True when the text's epitaph group (OutGroup, None when the text has none) is None or unlocked. */
bool IsEpitaphTextUnlocked(FSimulation& Simulation, std::string_view Key, uint32& OutGroup);
/**
 * Set: puts Text under Id, true unless it was already there with that text. Clear: removes Id, true when it was
 * present.
 */
bool SetIdFlagInMap(TMap<uint32, std::string>& Map, uint32 Id, bool bSet, std::string_view Text);
/** A bird count replaces the birds counted and moves the animals by the difference (0 resets them). */
void SetAnimalsCounterThisRun(FSimRunSaveData& Run, int32 Value, bool bBird, bool bIgnoreAnimals);
