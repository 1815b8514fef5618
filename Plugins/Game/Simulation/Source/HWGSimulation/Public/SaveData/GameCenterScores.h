#pragma once

// What a save implies for the store's leaderboards and achievement percentages. Only computed here; the content
// posts it through the Game Center subsystem.

#include "Core/Containers.h"
#include "Core/CoreTypes.h"
#include "Core/DateTime.h"
#include "Core/String.h"
#include "GameDB/GameDBEnums.h"

struct GameDB;
struct FSavedProfile;
struct FSimRunSaveData;

/** Parallel arrays: entry i is one leaderboard with its score and context. */
struct FGameCenterHighScores
{
	TArray<FString> LeaderboardIds;
	TArray<int64> Scores;
	TArray<int64> Contexts;
};

struct FGameCenterWeeklyChallengeScores
{
	TArray<FString> LeaderboardIds;
	TArray<int64> Scores;
	TArray<FDateTime> Timestamps;
};

struct FGameCenterScores
{
	FGameCenterHighScores Highscores;
	TMap<FString, float> AchievementProgress; // store identifier -> percent, 0 to 100
	FGameCenterWeeklyChallengeScores WeeklyChallengeScores;
};

/** Adds the leaderboard's entry, or raises its score and context when Score is greater; None and Leg1..Leg5 add nothing. */
void RaiseLeaderboardScore(FGameCenterHighScores& List, ELeaderboards Leaderboard, int64 Score, int64 Context);
/** Appends (identifier, score, timestamp) for any leaderboard but None, repeats included. */
void AppendLeaderboardScore(FGameCenterWeeklyChallengeScores& List, ELeaderboards Leaderboard, int64 Score,
                            FDateTime Timestamp);
/** Raises the percent of GameCenterAchievements row Row (nothing for an empty identifier), capped at 100. */
void SetAchievementProgressPercent(const GameDB& Db, FGameCenterScores& Scores, uint32 Row, float Percent);

/**
 * Out becomes the scores of a profile read from a save: every scenario type's high score, the additional
 * leaderboards, the XP, the unlockable contracts' total, the week's challenge score and the achievement percentages.
 * Progress rows with a Target of 0 or less are skipped.
 */
void CollectGameCenterScores(const FSimRunSaveData& State, const FSavedProfile& Profile, const GameDB& Db,
                             FGameCenterScores& Out);
