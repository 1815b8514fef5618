#pragma once

// The community goal: two teams compete in challenge periods cut from a configuration's start; the downloaded
// statistics report both teams' totals per period. Everything here is computed from the database, the player's
// state and the statistics store, so every client reports and pays out a finished period alike.

#include "Core/Containers.h"
#include "Core/DateTime.h"
#include "GameDB/DatabaseAccessStructs.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "LiveContent/CommunityGoalClock.h"
#include "SaveData/GuidebookAchievementEvents.h"
#include "SaveData/SavedProfile.h"

class UObject;
struct FSimRunState;

enum class ECommunityGoalStatus : uint8
{
	NotAllowed = 0,
	Outdated = 1,
	Active = 2,
};

struct FCommunityGoalRewards : FGuidebookAchievementEvents
{
	int32 GalleryTokensRecieved = 0;
	int32 CentralWins = 0; // 0 or 1
	int32 UnionWins = 0;   // 0 or 1
	TArray<FWagon_ID> Wagons;

	bool operator==(const FCommunityGoalRewards&) const = default;
};

/** The three moments of a challenge period. */
struct FChallengePeriodTimes
{
	FDateTime StartTime;         // the period's start
	FDateTime LastPhaseTime;     // the start of its last seventh
	FDateTime NextChallengeTime; // its end, the next period's start
};

struct FCommunityGoalResults
{
	FDateTime StartTime;
	FDateTime LastPhaseTime;
	FDateTime NextChallengeTime;
	int32 GoalPhase = 0; // the seventh of the period reached, 0-6
	FCommunityGoalRewards WinningTeamRewards;
	FCommunityGoalRewards LosingTeamRewards;
	FCommunityGoalChallenge_ID ChallengeID;
	EWeeklyCommunityGoalTeams Team = EWeeklyCommunityGoalTeams::None;
	int32 PersonalProgress = 0;
	int32 GlobalContributions = 0;
	int64 UnionRailroadProgress = 0;
	int64 CentralRailroadProgress = 0;
};

/**
 * Active while the statistics are at most one period behind Time (or the player joined a period they report as
 * over); Outdated without usable statistics, for a Time before them, or for a clock before the join period;
 * NotAllowed while community goals are not allowed.
 */
ECommunityGoalStatus ComputeCommunityGoalEventStatus(const GameDB& Db, const FSimRunState& State, const FDateTime& Time);

/**
 * The run state's team while the current period (at the community-goal clock) is the join period and the
 * statistics have reached it; None otherwise and outside a game of the game's class.
 */
EWeeklyCommunityGoalTeams GetCommunityGoalTeamForCurrentPeriod(const UObject* WorldObject, const FSimRunState& State,
                                                               const GameDB& Db);
EWeeklyCommunityGoalTeams GetCommunityGoalTeamForCurrentPeriod(const FSimRunState& State, const GameDB& Db,
                                                               const FDateTime& Now);

/** Start, last seventh and end of period Period of configuration Row (32-bit unsigned seconds since 2020). */
FChallengePeriodTimes ComputeChallengePeriodTimes(const CommunityChallengePeriodSettingsRow& Row, uint32 Period);

/**
 * What a win of Team in challenge ChallengeRow pays: the challenge's winning tokens, the team's win, and each wagon
 * whose win target the profile's count plus this win reaches, unless the run state already owns it. A challenge
 * row outside the table pays nothing.
 */
FCommunityGoalRewards ComputeCommunityGoalRewards(const GameDB& Db, const FSimRunState& State,
                                                  const FSavedProfile& Profile, EWeeklyCommunityGoalTeams Team,
                                                  uint32 ChallengeRow);

/**
 * The period the player plays now: the join period when it is over, else the current one, with its challenge,
 * rewards, times, phase and the statistics' totals (0 without them). Now defaults to the community-goal clock.
 */
FCommunityGoalResults ComputeCommunityGoalCurrentResults(const GameDB& Db, const FSimRunState& State,
                                                         const FSavedProfile& Profile,
                                                         const FDateTime& Now = UWGCommunityGoal::GetCommunityGoalCurrentTime());

/**
 * The finished period to pay out (the join period, or the last one the statistics report as over), its totals
 * shaped so that every client sees the same decisive result: missing totals drawn from the period, a tie broken and
 * a margin of about 2 % of the total at least. The zero result while no finished period is reported.
 */
FCommunityGoalResults ComputeCommunityGoalPriorResults(const GameDB& Db, const FSimRunState& State,
                                                       const FSavedProfile& Profile,
                                                       const FDateTime& Now = UWGCommunityGoal::GetCommunityGoalCurrentTime());

/** Union and Central totals of a finished period as every client reports them (seeded by Seed). */
void ShapeCommunityGoalPriorTotals(uint32 Seed, bool bFound, int64& Union, int64& Central);
