#pragma once

// Community challenges run in fixed-length periods of real time (live-clock seconds since 2020-01-01 UTC); a team
// membership counts only in the period it was made in.

#include "Core/CoreTypes.h"

struct GameDB;
struct CommunityChallengePeriodSettingsRow;
struct FSimRunSaveData;
struct FSimRunState;

uint32 GetChallengePeriodStartSeconds(const CommunityChallengePeriodSettingsRow& Row);

/** Period number of Time: 0 when the period length is 0. Unsigned arithmetic, as the schedule is. */
uint32 GetChallengePeriodNumber(const CommunityChallengePeriodSettingsRow& Row, uint32 Time);

/**
 * Period number of Time and, in OutPosition, which seventh of the period it lies in (0-6; one day each for a week).
 * Elapsed time wraps: a time before the start lands in a high period. A length of 0 gives period 0, position 0.
 */
uint32 GetChallengePeriodPosition(const CommunityChallengePeriodSettingsRow& Row, uint32 Time, uint8& OutPosition);

/**
 * The CommunityGoalChallenges row of the period holding Time (period number modulo the row count, the number itself
 * for an empty table). False and *OutChallenge untouched before the first period or for a row out of range.
 */
bool GetChallengePeriodIndex(const GameDB& Db, uint32 PeriodRow, const uint32& Time, uint32* OutChallenge);

/**
 * The run's team when it joined in the current period of the live clock, else 0. With bExcludeLastSeventh the last
 * seventh of a period counts as outside it.
 */
uint32 GetChallengeProgressThisPeriod(const GameDB& Db, const FSimRunState& State, bool bExcludeLastSeventh);

/** Clears the membership; with bTakeConfiguration the period settings become the game's gold configuration. */
void ResetChallengeProgress(const GameDB& Db, FSimRunSaveData& State, bool bTakeConfiguration);
