#pragma once

// The parties a run start builds without the character-setup screen: a scenario's fixed characters and a debug
// profile's characters and gravestones. A character lives twice, as the run's party member and as the game mode's
// visual record; each builder appends both together, so entry i of one list is entry i of the other.

#include "Core/Containers.h"
#include "Core/CoreTypes.h"

#include <vector>

struct GameDB;
struct FSimRunSaveData;
struct FSavedProfile;
struct FCharacterVisual;

/**
 * One fixed character of a scenario: ScenarioCharacterTypes row Type with its status, effects and reveal rows. Its
 * class is appended to ClassesWithItems when the type gives the class's items.
 */
void AddScenarioCharacterToParty(const GameDB& Db, std::vector<uint32>& ClassesWithItems,
                                 TArray<FCharacterVisual>& VisualCharacters, FSimRunSaveData& Run, uint32 Type,
                                 uint32 Status, uint32 Effects, uint32 Reveals);
/** One character of a debug profile: DebugCharacters row Character with DebugCharacterStatus row Status. */
void AddDebugCharacterToParty(const GameDB& Db, TArray<FCharacterVisual>& VisualCharacters, FSimRunSaveData& Run,
                              uint32 Character, uint32 Status);
/** One gravestone of a debug profile (nothing unless bUse): the drop in the run, its epitaph in the profile. */
void AddDebugGravestone(const GameDB& Db, FSimRunSaveData& Run, FSavedProfile& Profile, bool bUse, uint32 Gravestone);
