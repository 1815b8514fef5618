#pragma once

// The save slot key: the text naming a run's member of "VovovIza". An ordinary run is keyed by its scenario; a
// contract run adds "#N", the contract's key, "/" and the base-85 code of a CRC-32 over its modifiers' names, so two
// contracts, or one contract with other modifiers, never share a slot. The same text marks a rewarded contract run.

#include "Core/CoreTypes.h"
#include "Core/DateTime.h"
#include "SaveData/SavedProfile.h"

#include <string>
#include <vector>

struct GameDB;
struct FActiveContractConfig;
struct FSimRunSaveData;

/** The 85 digits, in value order (the RFC 1924 alphabet). */
extern const char Base85Alphabet[86];

/** Appends Value's digits, least significant first; nothing for 0, at most five. Returns how many. */
uint32 AppendBase85(uint32 Value, std::string& Out);
/**
 * Reads digits from Text until the terminator or the first character outside the alphabet, least significant first,
 * wrapping in 32 bits; OutValue is 0 when none was read. Returns the position of the character that stopped it.
 */
const char* ReadBase85(const char* Text, uint32& OutValue);

/** The CRC-32 over the names of the modifiers not added at the start, each character widened to four bytes. */
uint32 ContractModifierChecksum(const FActiveContractConfig& Config);
/** Appends "#N", ContractKey, "/" and the base-85 code of the modifier checksum. */
void AppendContractSaveID(std::string& Key, const FActiveContractConfig& Config, const std::string& ContractKey);
/** The slot key of a run of Scenario under Config (the weekly-challenge scenario's key for a weekly run). */
std::string FormSaveSlotKey(const GameDB& Db, uint32 Scenario, const FActiveContractConfig& Config,
                            bool bWeeklyChallenge);
/** The slot key of the run as the writer forms it. */
std::string FormRunSlotKey(const GameDB& Db, const FSimRunSaveData& Run);
/** The Scenarios row named by the key's text before its first '#'. */
bool FindScenarioRowFromSaveKey(const std::string& Key, const GameDB& Db, uint32& OutRow);
/**
 * The end time a key carries: a "#C" key (judged by its first "#C") the seconds since 2020 its base-85 digits give
 * when "/" follows them; a "#N" key ten years from Now; any other none (false).
 */
bool SlotKeyEndTime(const char* Key, FDateTime Now, FDateTime& OutEnd);
/** Appends the row of every key that is exactly a Scenarios key; keys with a suffix are skipped. */
void ScenarioRowsFromSlotKeys(const GameDB& Db, const std::vector<std::string>& Keys, std::vector<uint32>& Rows);

bool HasReceivedContractReward(const FSavedProfile& Profile, const GameDB& Db, uint32 Scenario,
                               const FActiveContractConfig& Config);
void AddReceivedContractReward(FSavedProfile& Profile, const GameDB& Db, uint32 Scenario,
                               const FActiveContractConfig& Config);
/** The record of an UnlockableContracts row, added empty when there is none. */
FUnlockableContractStats& FindOrAddUnlockableContractRecord(FSavedProfile& Profile, uint32 UnlockableContract,
                                                            const GameDB& Db);
