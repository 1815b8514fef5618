#pragma once

// What the save-data tests share: the sample database, an empty event database and short ways to write and read.

#include "Events/EventDatabase.h"
#include "SaveData/SaveDataJson.h"
#include "SaveData/SaveReadOutcome.h"
#include "SaveData/SavedProfile.h"
#include "SaveDataGenerator.h"
#include "Simulation/SimRunState.h"

#include <string>

using FSaveReadBack = FSaveReadOutcome;

const FEventDatabase& EmptyEvents();
/** The null scenario's key: the slot a profile-only read names. */
std::string NullSlot(const GameDB& Db);
std::string WriteSave(const GameDB& Db, const FGeneratedSave& Save, const std::string& OtherRuns = {});
FSaveReadBack ReadSave(const GameDB& Db, const std::string& Text, const std::string& Slot, int32 Flags,
                       const std::string& OtherRunsBefore = {});
