#pragma once

// What the main menu knows of a save before any journey starts: its scenarios and where their runs stand, the
// unlockable contracts, the guidebook progress and the lifetime figures. Read from the save text alone.

#include "Core/Containers.h"
#include "Core/CoreTypes.h"
#include "GameDB/DatabaseAccessStructs.h"
#include "GameDB/RowHandleLess.h"
#include "GameMode/CharacterData.h"
#include "SaveData/SaveDataTypes.h"

#include <map>
#include <string>
#include <vector>

struct FStartScenario
{
	FScenario_ID ScenarioID;
	bool bIsUnlocked = false;
	int32 StartMoney = 0;
};

struct FPageProgress
{
	int32 NumAchievementsNew = 0;
	int32 NumAchievementsSeen = 0;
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
