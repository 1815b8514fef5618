#pragma once

// The run object: one member of "VovovIza" per slot, holding a run in progress. One table of its keys, in the order
// the writer writes them (SaveRunSection.cpp), gives both directions and each key's reaction when it is missing or
// unusable: the run is unusable, a minor repair, or silent. The members after the party are the world groups of
// SaveRunWorld.h, which the table calls in their place.

#include "Core/Containers.h"
#include "Core/CoreTypes.h"
#include "Core/DateTime.h"
#include "SaveData/SaveDataJson.h"

#include <string>
#include <vector>

struct FEventDatabase;
struct FEventLocal;
struct FSimRunState;
struct FSimRunSaveData;
struct FVisuals;
struct FGeneratedEventScript_ID;

/**
 * Reads a run object into Run and Visuals (as a fresh run state and a reset FVisuals). SlotScenario is the Scenarios
 * row the slot key names; Now is the weekly-challenge clock. bRepaired is set for every minor repair. False when the
 * run cannot be used: the caller then drops it (game state Init) and the load is at least Error_Version.
 */
bool ReadVovovIzaJson(FSaveReadContext& Context, const FSaveJsonValue& Value, uint32 SlotScenario,
                      const FEventDatabase& Events, FDateTime Now, FSimRunState& Run, FVisuals& Visuals,
                      bool& bRepaired);

/** The run object: "VersionSave" 11, "VersionMin" 4, then every key by its rule; false when a group cannot write. */
bool WriteVovovIzaJson(FSaveWriteContext& Context, const FSimRunState& Run, const FVisuals& Visuals,
                       FSaveJsonValue& Out);

/** The "Analytics" record; null when it has no member. */
FSaveJsonValue WriteRunAnalyticsJson(FSaveWriteContext& Context, const FSimRunSaveData& Run);

/**
 * Reorders Values, read in the order of the saved VariableNames, to the script's variables (Locals): a name the
 * script no longer has loses its value, a new one reads 0. False when the lengths differ or an element that is not
 * text is met before a match.
 */
bool RemapScenarioVariables(std::vector<int32>& Values, const FSaveJsonValue& VariableNames,
                            const std::vector<FEventLocal>& Locals, const FEventDatabase& Events);

/** The weekly start (seconds since 2020-01-01) as a date-time; false when it would leave the date-time range. */
bool WeeklyChallengeStartDateTime(int64 Seconds, FDateTime& Out);

/** The keys the run object's own table writes, in order (the world groups' keys not among them). */
std::vector<ESaveKey> RunSectionKeys();

// The run's list, set and map readers. Each empties its target, is false for a value of the wrong kind, and takes
// every element or member it can, false when it skipped any.

/** "RecentEvents": GeneratedEventScripts row names, duplicates kept. */
bool ReadGeneratedEventListJson(FSaveReadContext& Context, const FSaveJsonValue& Value,
                                TArray<FGeneratedEventScript_ID>& Out);
/** "TimesTalkedToNPC": name to i32 number; a repeated name keeps the later value. */
bool ReadTalkCountsJson(FSaveReadContext& Context, const FSaveJsonValue& Value, TMap<std::string, int32>& Out);
/** "WeatherEventsOccurs": WeatherSpecificEvents row names, each row once. */
bool ReadWeatherEventSetJson(FSaveReadContext& Context, const FSaveJsonValue& Value, TSet<uint32>& Out);
/** "IllnessHistory": StatusEffects row name to u32 number, stored bit for bit. */
bool ReadIllnessHistoryJson(FSaveReadContext& Context, const FSaveJsonValue& Value, TMap<uint32, int32>& Out);
