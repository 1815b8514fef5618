#pragma once

// The run's score: nine categories and their total, the categories a run counts, and the player's rating. Free
// functions over the run state, so the completion records, the leg records and the read side share one body.

#include "Core/CoreTypes.h"
#include "SaveData/ProfileStatsInterface.h" // FPlayerScoreFlags
#include "SaveData/SavedProfile.h"          // FPlayerScoreInfo

struct GameDB;
struct FSimRunState;

/**
 * Which categories count: all nine, or only the one a CountOnlyScoreType modifier names, or all but those the
 * scenario's and the contract's exclusion rows take out.
 */
FPlayerScoreFlags ComputeScoresUsed(const GameDB& Db, const FSimRunState& Run);

/**
 * The run's score now; ScenarioScore is the content's own category. Context is 0. The sums and scalings run in
 * single precision and truncate where the game always has, so stored high scores stay comparable.
 */
FPlayerScoreInfo ComputeRunScore(const GameDB& Db, const FSimRunState& Run, int32 ScenarioScore);

/**
 * The PlayerRatings row of XP: the last row whose threshold is at most XP (thresholds unsigned, rows in ascending
 * order), row 0 when XP is below the first or the table is empty.
 */
uint32 FindPlayerRating(const GameDB& Db, uint32 XP);
