#pragma once

// The builders and readers of the records that the profile and run sections hold: high scores and scenario
// statistics, contract statistics with their bounty-condition maps, completed contracts, achievement flags, fish
// statistics and the run's active contract. Each record is one field table (SaveRecords.cpp); these functions are
// its doors. A builder returns null when it has nothing to write; a reader empties its target first and is false
// when it skipped or refused anything.

#include "SaveData/SaveDataJson.h"
#include "SaveData/SavedProfile.h"

struct FActiveContractConfig;
struct FActiveContractModifier;
struct FActiveBountyCondition;

FSaveJsonValue NameToJsonString(FSaveWriteContext& Context, const FName& Name);

FSaveJsonValue WritePlayerScoreInfoJson(FSaveWriteContext& Context, const FPlayerScoreInfo& Score);
bool ReadPlayerScoreInfoJson(FSaveReadContext& Context, const FSaveJsonValue& Value, FPlayerScoreInfo& Out);
FSaveJsonValue WriteScenarioStatsJson(FSaveWriteContext& Context, const FScenarioStats& Stats);
bool ReadScenarioStatsJson(FSaveReadContext& Context, const FSaveJsonValue& Value, FScenarioStats& Out);
FSaveJsonValue WriteScenarioStatsMapJson(FSaveWriteContext& Context, const TMap<FName, FScenarioStats>& Map);
bool ReadScenarioStatsMapJson(FSaveReadContext& Context, const FSaveJsonValue& Value,
                              TMap<FName, FScenarioStats>& Out);
FSaveJsonValue WriteLeaderboardScoresJson(FSaveWriteContext& Context, const TMap<uint32, FPlayerScoreInfo>& Map);
bool ReadAdditionalLeaderboardScoresJson(FSaveReadContext& Context, const FSaveJsonValue& Value,
                                         TMap<uint32, FPlayerScoreInfo>& Out);
FSaveJsonValue WriteContractStatsJson(FSaveWriteContext& Context, const TMap<FName, FPlayerScoreInfo>& Map);
bool ReadContractStatsJson(FSaveReadContext& Context, const FSaveJsonValue& Value,
                           TMap<FName, FPlayerScoreInfo>& Out);

FSaveJsonValue WriteBountyConditionListJson(FSaveWriteContext& Context,
                                            const FContractBountyConditionsSet_ConditionsArray& List);
bool ReadBountyConditionListJson(FSaveReadContext& Context, const FSaveJsonValue& Value,
                                 FContractBountyConditionsSet_ConditionsArray& Out);
FSaveJsonValue WriteBountyConditionMapJson(FSaveWriteContext& Context, const FBountyConditionMap& Map);
bool ReadBountyConditionMapJson(FSaveReadContext& Context, const FSaveJsonValue& Value, FBountyConditionMap& Out);
/** Absent or null: Default. Otherwise the map, or Default and false when it does not read. */
bool ReadBountyConditionMapOrDefault(FSaveReadContext& Context, const FSaveJsonValue* Value, FBountyConditionMap& Out,
                                     const FBountyConditionMap& Default);
FSaveJsonValue WriteUnlockableContractStatsJson(FSaveWriteContext& Context, const FUnlockableContractStats& Stats);
bool ReadUnlockableContractStatsJson(FSaveReadContext& Context, const FSaveJsonValue& Value,
                                     FUnlockableContractStats& Out);
FSaveJsonValue WriteUnlockableContractStatsMapJson(FSaveWriteContext& Context,
                                                   const TMap<FName, FUnlockableContractStats>& Map);
bool ReadUnlockableContractStatsMapJson(FSaveReadContext& Context, const FSaveJsonValue& Value,
                                        TMap<FName, FUnlockableContractStats>& Out);
FSaveJsonValue WriteUnlockableContractsJson(FSaveWriteContext& Context, const TArray<FUnlockableContract_ID>& List);
bool ReadUnlockableContractsJson(FSaveReadContext& Context, const FSaveJsonValue& Value,
                                 TArray<FUnlockableContract_ID>& Out);

FSaveJsonValue WriteCompletedContractJson(FSaveWriteContext& Context, const FCompletedContract& Contract);
/** The set as an array of WriteCompletedContractJson objects in CompareJsonValues order; null when empty. */
FSaveJsonValue WriteCompletedContractsJson(FSaveWriteContext& Context,
                                           const std::set<FCompletedContract, FCompletedContractLess>& Set);
bool ReadCompletedContractsJson(FSaveReadContext& Context, const FSaveJsonValue& Value,
                                std::set<FCompletedContract, FCompletedContractLess>& Out);

/** The member RowKey: {"IsNew": flag}. */
void WriteAchievementFlagJson(FSaveWriteContext& Context, uint32 Achievement, bool bIsNew, FSaveJsonValue& OutName,
                              FSaveJsonValue& OutValue);
/** The member RowKey: [TotalCollected, LargestFish]; the value is null when both are 0. */
void WriteFishStatsJson(FSaveWriteContext& Context, uint32 Fish, const FFishStats& Stats, FSaveJsonValue& OutName,
                        FSaveJsonValue& OutValue);

FSaveJsonValue WriteContractConfigJson(FSaveWriteContext& Context, const FActiveContractConfig& Config);
FSaveJsonValue WriteContractModifierJson(FSaveWriteContext& Context, const FActiveContractModifier& Modifier);
FSaveJsonValue WriteBountyConditionJson(FSaveWriteContext& Context, const FActiveBountyCondition& Condition);
bool ReadActiveContractConfigJson(FSaveReadContext& Context, const FSaveJsonValue& Value, FActiveContractConfig& Out);
bool ReadContractModifierListJson(FSaveReadContext& Context, const FSaveJsonValue& Value,
                                  std::vector<FActiveContractModifier>& Out);
bool ReadContractModifierJson(FSaveReadContext& Context, const FSaveJsonValue& Value, FActiveContractModifier& Out);
bool ReadActiveBountyConditionListJson(FSaveReadContext& Context, const FSaveJsonValue& Value,
                                       std::vector<FActiveBountyCondition>& Out);
bool ReadActiveBountyConditionJson(FSaveReadContext& Context, const FSaveJsonValue& Value,
                                   FActiveBountyCondition& Out);
bool ReadStringListJson(FSaveReadContext& Context, const FSaveJsonValue& Value, std::vector<std::string>& Out);
