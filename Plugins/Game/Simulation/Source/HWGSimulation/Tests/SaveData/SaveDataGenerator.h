#pragma once

// Seeded profiles and runs over the sample game database, for the save data's property tests, benchmark and fuzz
// seeds; and the facts a generated record must show in its text, told apart from the writer, for Python to check.

#include "Core/CoreTypes.h"
#include "SaveData/SavedProfile.h"
#include "Simulation/SimRunState.h"

#include <memory>
#include <string>
#include <vector>

struct GameDB;
struct FEventDatabase;

/** One event per GeneratedEventScripts row (id = row); all but row 0 hold the variables Stage and Distance. */
const FEventDatabase& SaveTestEvents(const GameDB& Db);

/** The sample content's game database (Content/DB/GameDB.json), loaded once. */
const GameDB& SampleSaveGameDB();

/** Registers the epitaph string tables that the generated epitaphs name (each call replaces them). */
void RegisterGeneratedEpitaphTables();

struct FGeneratedSave
{
	std::unique_ptr<FSimRunState> Run;
	FSavedProfile Profile;
	FVisuals Visuals;
};

/**
 * Scale 1 gives a few of each record; larger scales repeat the maps and lists that many times more. bEveryKey makes
 * every list hold something and every flag and counter differ from its default, so every profile key is written.
 */
FGeneratedSave GenerateSave(const GameDB& Db, uint32 Seed, uint32 Scale = 1, bool bWithRun = false,
                            bool bEveryKey = false);

/**
 * A generated run made a run of Scenarios row Scenario as a save keeps it beside others: no contract, no weekly
 * challenge, no gravestones (they name their own profile's epitaphs), as many variables as the journey's script has.
 */
FGeneratedSave GenerateStoredRun(const GameDB& Db, const FEventDatabase& Events, uint32 Seed, uint32 Scenario);

/** One value the text must hold: a member path (names and "#index" steps), a kind and its expected text. */
struct FSaveFact
{
	std::vector<std::string> Path;
	char Kind; // 'i' integer, 'f' float bits as hex, 's' string, 'b' bool, 'd' ISO date as 2020 seconds, 'a' absent
	std::string Value;
};
std::vector<FSaveFact> CollectSaveFacts(const GameDB& Db, const FGeneratedSave& Save);
/** The facts as JSON lines written by hand: {"path": [...], "kind": "i", "value": "..."}. */
std::string SaveFactsToJsonLines(const std::vector<FSaveFact>& Facts);
