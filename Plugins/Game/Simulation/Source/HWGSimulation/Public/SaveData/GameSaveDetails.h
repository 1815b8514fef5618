#pragma once

// What the main menu knows of a save before any journey starts: its scenarios and where their runs stand, the
// unlockable contracts, the guidebook progress and the lifetime figures. Read from the save text alone.

#include "Core/Containers.h"
#include "Core/CoreTypes.h"
#include "GameDB/DatabaseAccessStructs.h"
#include "GameDB/RowHandleLess.h"
#include "Core/DateTime.h"
#include "Core/String.h"
#include "GameMode/CharacterData.h"
#include "GameMode/GameModeGuidebook.h" // FPageProgress
#include "SaveData/SaveDataTypes.h"

#include <map>
#include <string>
#include <vector>

struct GameDB;
struct FEventDatabase;
struct FSavedProfile;
struct FScenarioStats;
struct FSimRunSaveData;

struct FStartScenario
{
	FScenario_ID ScenarioID;
	bool bIsUnlocked = false;
	int32 StartMoney = 0;
};

struct FProfileScenario
{
	FScenario_ID ScenarioID;
	bool bIsUnlocked = false;  // unlocked by default or in the profile
	bool bIsCompleted = false; // its scenario type was completed
	bool bHasVovovIza = false; // the save holds a readable run of it
	float TravelProgress = 0.0f;
	ELoadResult Result = ELoadResult::OK; // of reading that run; OK when none was read
	int32 YearTrail = 0;
	FLocation_ID Location;
	FLocationVisual_ID LocationVisual;
	TArray<FCharacterData> Characters;
	TArray<FStartScenario> StartScenarios; // the scenarios of the same type
};

using FBountyConditionsBySet =
	std::map<FContractBountyConditionSet_ID, TArray<FContractBountyCondition_ID>, FRowHandleLess>;

struct FProfileUnlockableContract
{
	FUnlockableContract_ID UnlockableContractID;
	bool bIsUnlocked = false;     // in the profile's unlockable contracts
	bool bIsCompleted = false;    // its reward was received
	bool bIsPurchaseSeen = false; // the player has seen its offer
	TArray<FStartScenario> StartScenarios;
	FBountyConditionsBySet ReachedBountyConditions;
	FBountyConditionsBySet FailedBountyConditions;
};

struct FGameSaveDetails
{
	ESaveVersion VersionCheck = ESaveVersion::Error;
	ELoadResult Result = ELoadResult::Error_Corrupt;
	int32 GameInProgressScenario = -1; // index into Scenarios of the run the menu offers to continue
	TArray<FProfileScenario> Scenarios; // one per visible scenario type, in menu order
	FProfileScenario WeeklyChallengeScenario;
	int32 SecondsPlayed = 0;
	float ScenarioTravelProgress = 0.0f;
	TArray<EAchievementVisualState> GuidebookAchievements;
	TArray<int32> GuidebookAchievementProgress;
	TArray<FPageProgress> GuidebookPages;
	FPlayerRating_ID PlayerRating;
	int32 GuidebookCompletePercent = 0;
	int32 HighScore = 0;
	int32 TimePlayed = 0;
	int32 GuidebookCompleteChapters = 0;
	int32 GuidebookTotalChapters = 0;
	int32 GuidebookCompletePages = 0;
	int32 GuidebookTotalPages = 0;
	int32 GuidebookCompleteAchievements = 0;
	int32 GuidebookTotalAchievements = 0;
	int32 SuccessfulEmigrantCount = 0;
	int32 SuccessfulAttemptCount = 0;
	int32 ShortestRun = 0;
	int32 LongestRun = 0;
	int32 DeathCount = 0;
	int32 EventsCompleteCount = 0;
	int32 WeeklyRewardMoneyAquired = 0;
	int32 PlayerXP = 0;
	int32 ScenariosCompleted = 0;
	int32 FoodConsumed = 0;
	int32 AnimalsCollected = 0;
	int32 MilesTraveled = 0;
	int32 MoneySpent = 0;
	int32 DysenteryDeaths = 0;
	int32 RouteChallengesCompleted = 0;
	TArray<FProfileUnlockableContract> UnlockableContracts; // one per UnlockableContracts row, by OrderIndex
	// Native only, carried with the struct: the save's run keys in document order; empty for an unreadable header.
	std::vector<std::string> SaveSlotKeys;
};

/** What one save's scenario entries are built from: the profile-scope state read, and the text to read runs from. */
struct FProfileScenarioContext
{
	const GameDB& Db;
	const FEventDatabase& Events;
	const FSimRunSaveData& ProfileState; // ScenariosUnlocked, ScenarioTypesComplete
	const std::vector<uint32>& InProgress; // Scenarios rows with a plain run in the save, in slot order
	const FString& SaveText;
	FDateTime Now; // the weekly-challenge clock
};

/**
 * Out becomes the entry of Scenarios row Row (unlocked by default when bUnlockedByDefault). A row with a run in
 * progress reads that run again from the text; an unreadable run keeps bHasVovovIza false and carries its result.
 */
void BuildProfileScenario(FProfileScenario& Out, const FProfileScenarioContext& Context, uint32 Row,
                          bool bUnlockedByDefault);

/** The profile's statistics of the type of Scenarios row Row (they are kept per type), or nullptr. */
const FScenarioStats* FindScenarioStats(const FSavedProfile& Profile, uint32 Row, const GameDB& Db);

/** The menu's summary of Text read at Now. Every entry but the figures is built even when the text is refused. */
FGameSaveDetails BuildGameSaveDetails(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                      FDateTime Now);
