#pragma once

// Whether a character class, item or wagon is available. A row is locked behind its UnlockScenarioType (a row of
// ScenarioTypes) unless that is the "GlobalNulls" scenario type, which stands for none; it becomes available when
// its scenario type is among the unlocking ones, or when the row itself was unlocked one by one.
//
// Row must be a row of its table; callers check the range. The second set holds rows of the tested table only.

#include "GameDB/GameDB.h"

#include <unordered_set>

using FGameDBRowSet = std::unordered_set<uint32>;

bool IsCharacterClassRowInSet(uint32 Row, const GameDB& Db, const FGameDBRowSet& UnlockingScenarioTypes,
                              const FGameDBRowSet& UnlockedClasses);
bool IsItemRowInSet(uint32 Row, const GameDB& Db, const FGameDBRowSet& UnlockingScenarioTypes,
                    const FGameDBRowSet& UnlockedItems);
bool IsWagonRowInSet(uint32 Row, const GameDB& Db, const FGameDBRowSet& UnlockingScenarioTypes,
                     const FGameDBRowSet& UnlockedWagons);
