#pragma once

// What the save-data tests share: the sample database, an empty event database and short ways to write and read.

#include "Events/EventDatabase.h"
#include "SaveData/SaveDataJson.h"
#include "SaveData/SaveReadOutcome.h"
#include "SaveData/SavedProfile.h"
#include "SaveDataGenerator.h"
#include "Simulation/SimRunState.h"

#include <string>

class FGameDBTestDocument;

using FSaveReadBack = FSaveReadOutcome;

const FEventDatabase& EmptyEvents();
/**
 * The live-content fixture (a weekly challenge with a schedule) with a scenario "Weekly" as the weekly challenge's
 * slot, apart from the null scenario: weekly runs read there.
 */
const GameDB& WeeklySaveDb();
/** The same changes on a fixture document, for tests that add rows of their own. */
void AddWeeklySlotScenario(FGameDBTestDocument& Document);
/** The null scenario's key: the slot a profile-only read names. */
std::string NullSlot(const GameDB& Db);
std::string WriteSave(const GameDB& Db, const FGeneratedSave& Save, const std::string& OtherRuns = {});
FSaveReadBack ReadSave(const GameDB& Db, const std::string& Text, const std::string& Slot, int32 Flags,
                       const std::string& OtherRunsBefore = {});
