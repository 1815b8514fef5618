#pragma once

// The player's profile as the save text's "Profile" section holds it: what outlives every run, with the records of
// its larger members (scores, contracts, gallery, unviewed content, the walk). The save data fills and stores it;
// the live content, the statistics and the profile edits read and change it.

#include "Core/Containers.h"
#include "Core/CoreTypes.h"
#include "Core/DateTime.h"
#include "Core/Name.h"
#include "Core/String.h"
#include "GameDB/DatabaseAccessStructs.h"
#include "GameDB/RowHandleLess.h"
#include "SaveData/DisplayPreferences.h"
#include "SaveData/RunVisuals.h"
#include "SaveData/SaveDataTypes.h"

#include <deque>
#include <map>
#include <set>

/** One high score, split by score type. */
struct FPlayerScoreInfo
{
	int32 Travel = 0;
	int32 Time = 0;
	int32 Character = 0;
	int32 Money = 0;
	int32 FinalLocation = 0;
	int32 Special = 0;
	int32 AnimalsFound = 0;
	int32 WagonCondition = 0;
	int32 Scenario = 0;
	int32 Total = 0;
	int64 Context = 0;

	bool operator==(const FPlayerScoreInfo&) const = default;
};

/** Statistics and high scores of one scenario type; saved as one flat object. */
struct FScenarioStats
{
	FPlayerScoreInfo HighScores;
	int32 SuccessfulEmigrantCount = 0;
	int32 AttemptCount = 0;
	int32 SuccessfulAttemptCount = 0;

	bool operator==(const FScenarioStats&) const = default;
};

using FContractBountyConditionsSet_ConditionsArray = TArray<FContractBountyCondition_ID>;
using FBountyConditionMap =
	std::map<FContractBountyConditionSet_ID, FContractBountyConditionsSet_ConditionsArray, FRowHandleLess>;

/** Progress of one unlockable contract. */
struct FUnlockableContractStats
{
	bool RewardReceived = false;
	bool IsPurchaseSeen = false;
	FBountyConditionMap ReachedBountyConditions;
	FBountyConditionMap FailedBountyConditions;

	bool operator==(const FUnlockableContractStats&) const = default;
};

/** A contract run whose reward was given: its end and its whole slot key. */
struct FCompletedContract
{
	uint32 EndDate = 0;
	FString ContractSaveID;

	bool operator==(const FCompletedContract& Other) const
	{
		return EndDate == Other.EndDate && ContractSaveID.Equals(Other.ContractSaveID, ESearchCase::CaseSensitive);
	}
};

/** By end, then by slot key byte by byte, case-sensitive. */
struct FCompletedContractLess
{
	bool operator()(const FCompletedContract& A, const FCompletedContract& B) const
	{
		if (A.EndDate != B.EndDate)
		{
			return A.EndDate < B.EndDate;
		}
		return A.ContractSaveID.ToStdString() < B.ContractSaveID.ToStdString();
	}
};

struct FGalleryItemInfo
{
	FGalleryItem_ID ItemID;
	EAchievementVisualState State = EAchievementVisualState::New;

	bool operator==(const FGalleryItemInfo&) const = default;
};

struct FUnviewedContent
{
	std::set<FScenario_ID, FRowHandleLess> Scenarios;
	std::set<FScenarioType_ID, FRowHandleLess> ScenarioTypeBreadcrumbs;
	std::set<FCollectableAnimal_ID, FRowHandleLess> Animals;
	std::set<FFishingFish_ID, FRowHandleLess> Fish;
	std::set<FCryptid_ID, FRowHandleLess> Cryptids;
	bool IsRandomizePartyPopupShowed = false;
	bool IsRandomizeCharacterPopupShowed = false;

	bool operator==(const FUnviewedContent&) const = default;
};

/** The walk's totals and display choices. */
struct FStepTrackerSaveData
{
	EDistanceUnits DistanceUnits = EDistanceUnits::Locale;
	FDateTime StartDate = FDateTime(2020, 1, 1);
	FDateTime LastSyncDate = FDateTime(2020, 1, 1);
	FDateTime RecentLocationDate = FDateTime(0);
	int32 TotalSteps = 0;
	FMeters TotalDistance;
	FMeters RewardedDistance;
	FMeters MaxDistanceTravelled;
	bool IsWheelchairUser = false;
	EStepTrackerProgressDisplay ProgressDisplay = EStepTrackerProgressDisplay::Steps;

	bool operator==(const FStepTrackerSaveData& Other) const
	{
		return DistanceUnits == Other.DistanceUnits && StartDate == Other.StartDate &&
		       LastSyncDate == Other.LastSyncDate && RecentLocationDate == Other.RecentLocationDate &&
		       TotalSteps == Other.TotalSteps && TotalDistance.Units == Other.TotalDistance.Units &&
		       RewardedDistance.Units == Other.RewardedDistance.Units &&
		       MaxDistanceTravelled.Units == Other.MaxDistanceTravelled.Units &&
		       IsWheelchairUser == Other.IsWheelchairUser && ProgressDisplay == Other.ProgressDisplay;
	}
};

inline constexpr uint8 DefaultMainMenuMusic = 13;

struct FSavedProfile
{
	uint32 XP = 0;
	TMap<FName, FScenarioStats> ScenarioStats;  // by ScenarioTypes key
	TMap<FName, FPlayerScoreInfo> ContractStats; // by Contracts key
	TMap<FName, FUnlockableContractStats> UnlockableContractStats; // by UnlockableContracts key
	uint32 TotalScore = 0;
	uint32 TimePlayed = 0;
	uint32 ShortestRun = 0;
	uint32 LongestRun = 0;
	uint32 DeathCount = 0;
	uint32 DysenteryDeathCount = 0;
	uint32 MostRecentWeeklyChallengeTime = 0;
	uint32 ScenariosCompletedTotal = 0;
	uint32 FoodConsumed = 0;
	uint32 AnimalsCollected = 0;
	uint32 MoneySpent = 0;
	uint32 RouteChallengesCompleted = 0;
	bool IsMainMenuMusicShuffled = false;
	uint8 MainMenuMusic = DefaultMainMenuMusic; // EAumbraActions_Music
	uint32 VisualFilter = 0;                    // GalleryItems row
	uint32 CommunityGoalCentralWins = 0;        // periods won for CentralRailroad
	uint32 CommunityGoalUnionWins = 0;          // periods won for UnionRailroad
	uint32 GalleryTokens = 0;                   // the balance
	TArray<FGalleryItemInfo> GalleryItems;
	TArray<FUnlockableContract_ID> UnlockableContracts; // in purchase order
	TSet<uint32> DisplayedOneOffNotifications;          // Notifications rows
	uint32 LastNotificationPostTime = 0;
	uint32 ContractRewardsHighWaterMark = 0;
	std::set<FCompletedContract, FCompletedContractLess> CompletedContracts;
	TArray<GravestoneEpitaph> GravestoneEpitaphs; // entry i belongs to the run state's gravestone i
	TMap<uint32, uint32> LeastDaysForEachLeg;     // Legs row -> days
	TSet<uint32> ProgressMarkers;                 // EPlayerProgressMarkers
	TMap<uint32, FPlayerScoreInfo> AdditionalLeaderboardScores; // ELeaderboards
	FUnviewedContent UnviewedContent;
	FStepTrackerSaveData StepTrackerData;
	std::deque<int64> RecentOnlineGravestones; // oldest first
};

/** A fish's lifetime statistics. */
struct FFishStats
{
	int32 TotalCollected = 0;
	int32 LargestFish = 0;

	bool operator==(const FFishStats&) const = default;
};
