#pragma once

// Runs as a save stores them, for the tests that put several runs in one save: a generated run made a run of one
// scenario, and a run's member as printed in a save text.

#include "Events/EventDatabase.h"
#include "SaveDataGenerator.h"

#include <string>

struct GameDB;

/**
 * A generated run of the Scenarios row Scenario (no contract, no weekly challenge, no gravestones, which `trekwood
 * save check` could not name), its variables as many as the scenario's script has.
 */
FGeneratedSave MakeStoredRun(const GameDB& Db, const FEventDatabase& Events, uint32 Seed, uint32 Scenario);

/** The run of Slot as Text prints it: "key": {...}; empty when the save holds none. */
std::string StoredRunText(const std::string& Text, const std::string& Slot);
