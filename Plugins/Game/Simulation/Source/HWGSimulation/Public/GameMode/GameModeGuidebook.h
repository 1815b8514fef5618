#pragma once

// The guidebook's counts: achievement states, page progress, completion and the completion percentage. Free
// functions over the database and a run state, so the profile summary of a save reads the same numbers without a
// running game.

#include "Core/Containers.h"
#include "Core/CoreTypes.h"
#include "GameDB/DatabaseAccessStructs.h"
#include "SaveData/SaveDataTypes.h" // EAchievementVisualState

struct GameDB;
struct FSimRunSaveData;

struct FGuidebookPageInfo
{
	FGuidebookPage_ID ID;
	int32 NumAchievementsNew = 0;
	int32 NumAchievementsSeen = 0;

	bool operator==(const FGuidebookPageInfo&) const = default;
};

struct FGuidebookAchievementInfo
{
	FGuidebookAchievement_ID ID;
	EAchievementVisualState State = EAchievementVisualState::Locked;
	int32 Progress = 0;

	bool operator==(const FGuidebookAchievementInfo&) const = default;
};

struct FPageProgress
{
	int32 NumAchievementsNew = 0;
	int32 NumAchievementsSeen = 0;

	bool operator==(const FPageProgress&) const = default;
};

struct FGuidebookCompletion
{
	int32 CompleteChapters = 0;
	int32 TotalChapters = 0;
	int32 CompletePages = 0;
	int32 TotalPages = 0;
	int32 CompleteAchievements = 0;
	int32 TotalAchievements = 0;

	bool operator==(const FGuidebookCompletion&) const = default;
};

/** Per page row its achievement rows, per chapter row its page rows, members in ascending row order. */
using FGuidebookGroups = TArray<TArray<uint32>>;
FGuidebookGroups GroupGuidebookAchievementsByPage(const GameDB& Db); // the null achievement left out
FGuidebookGroups GroupGuidebookPagesByChapter(const GameDB& Db);

/** Locked for the null row and for a row outside the table; Unlocked until completed; then New or Seen. */
EAchievementVisualState GetGuidebookAchievementState(const GameDB& Db, const FSimRunSaveData& Run, uint32 Achievement);

/** One state per achievement row and one count pair per page row. */
void ComputeGuidebookProgress(const GameDB& Db, const FSimRunSaveData& Run, TArray<EAchievementVisualState>& OutStates,
                              TArray<FPageProgress>& OutPages);

/** One progress value per achievement row, 0 where Progress has none; entries outside the table are dropped. */
void BuildGuidebookAchievementProgressArray(const GameDB& Db, const TMap<uint32, uint32>& Progress,
                                            TArray<int32>& OutProgress);

/**
 * The guidebook's steps: the rating (XP against PlayerRatings), the visible scenario types completed, the
 * achievements, the visible animals collected (2 each) and the collectable fish (1 caught, 1 more at trophy size).
 */
void CountGuidebookCompletion(const FSimRunSaveData& Run, uint32 XP, const GameDB& Db, int32& OutCompleted,
                              int32& OutTotal);
/** Completed × 100 / total, truncated; 0 for an empty guidebook. */
int32 GetGuidebookCompletePercent(const FSimRunSaveData& Run, uint32 XP, const GameDB& Db);

/** Complete achievements, pages whose every achievement is complete, chapters whose every page is. */
FGuidebookCompletion ComputeGuidebookCompletion(const GameDB& Db, const FGuidebookGroups& AchievementsByPage,
                                                const FGuidebookGroups& PagesByChapter,
                                                const TMap<uint32, bool>& Achievements);
