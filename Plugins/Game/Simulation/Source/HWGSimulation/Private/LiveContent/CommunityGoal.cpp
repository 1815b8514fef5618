/*
 * Works out a player's community goal status, team, rewards and results from the run state, the
 * profile, the database and downloaded statistics. Times become seconds and then a period number
 * with a position inside the period, using the configuration row named by the run state; comparing
 * the join, statistics and current periods decides most answers. Current and prior results share
 * one base, to which each adds the teams' totals. Prior totals are then shaped so that one side
 * leads clearly. The Compute functions take the state and profile as const and only report, so
 * granting rewards is left to the caller.
 */
#include "LiveContent/CommunityGoal.h"

#include "GameInstance/WGGameInstance.h"
#include "LiveContent/CommunityGoalClock.h"
#include "LiveContent/LiveContentTime.h"
#include "Simulation/SimChallengePeriods.h"
#include "Simulation/SimRandom.h"
#include "Simulation/SimRows.h"
#include "Simulation/SimRunState.h"

#include <algorithm>
#include <limits>

namespace
{
	// A configuration index outside the table reads as an empty configuration: period 0, no statistics.
	const CommunityChallengePeriodSettingsRow& ConfigurationOf(const GameDB& Db, const FSimRunState& State)
	{
		// Static, so the returned reference stays valid after the call.
		static const CommunityChallengePeriodSettingsRow Empty;
		const CommunityChallengePeriodSettingsRow* Row =
			FindRow(Db.CommunityChallengePeriodSettings, State.CommunityGoalConfiguration);
		return Row ? *Row : Empty;
	}

	// Period numbers compare as signed 32-bit values, on every client alike.
	struct FPeriod
	{
		int32 Number = 0;
		// The code below treats position 6 as the end of the period.
		uint8 Position = 0;
	};

	FPeriod PeriodOf(const CommunityChallengePeriodSettingsRow& Row, uint32 Time)
	{
		FPeriod Period;
		// The position is written through the out parameter, while the returned number is
		// reinterpreted as signed: 4294967295 becomes -1.
		Period.Number = static_cast<int32>(GetChallengePeriodPosition(Row, Time, Period.Position));
		return Period;
	}

	EWeeklyCommunityGoalTeams TeamOf(const FSimRunState& State)
	{
		// The state holds a raw number; anything above 2 reads as no team instead of becoming an
		// invalid enum value.
		return State.CommunityGoalTeam <= 2 ? static_cast<EWeeklyCommunityGoalTeams>(State.CommunityGoalTeam)
		                                    : EWeeklyCommunityGoalTeams::None;
	}

	uint32 NowSeconds(const FDateTime& Now) { return DateTimeToSeconds2020(Now); }

	// Also looks at the wagons already in Rewards, so two targets that name the same wagon pay it
	// once.
	bool HasWagon(const FSimRunState& State, const FCommunityGoalRewards& Rewards, int32 Wagon)
	{
		return State.WagonsUnlocked.contains(static_cast<uint32>(Wagon)) ||
		       std::find(Rewards.Wagons.begin(), Rewards.Wagons.end(), FWagon_ID(Wagon)) != Rewards.Wagons.end();
	}

	// The team, the player's figures, the challenge with both rewards and the times of Period: what the current and
	// the prior results share.
	FCommunityGoalResults ResultsOfPeriod(const GameDB& Db, const FSimRunState& State, const FSavedProfile& Profile,
	                                      int32 Period)
	{
		FCommunityGoalResults Results;
		Results.Team = TeamOf(State);
		// Without a team the personal and global figures keep their defaults, even if the state
		// still holds contributions.
		if (Results.Team != EWeeklyCommunityGoalTeams::None)
		{
			Results.PersonalProgress = static_cast<int32>(State.CommunityGoalContributions);
			Results.GlobalContributions = State.CommunityGoalGlobalContributions;
		}
		// An empty challenge table (outside the data) leaves row 0 and pays nothing.
		const uint64 Challenges = Db.CommunityGoalChallenges.size();
		if (Challenges != 0)
		{
			// Widened with its sign and then taken as unsigned, so the remainder is a valid row
			// even for a negative period. With 7 challenges, period 23 gives row 2 and period -1
			// gives row 1. Wrapping at 32 bits instead would give row 3 for -1.
			const uint32 Challenge = static_cast<uint32>(static_cast<uint64>(static_cast<int64>(Period)) % Challenges);
			Results.ChallengeID = FCommunityGoalChallenge_ID(static_cast<int32>(Challenge));
			// Computed as if the player's team wins; which side won is not decided here. The
			// losing side gets tokens only.
			Results.WinningTeamRewards = ComputeCommunityGoalRewards(Db, State, Profile, Results.Team, Challenge);
			Results.LosingTeamRewards.GalleryTokensRecieved = Db.CommunityGoalChallenges[Challenge].LosingTeamTokens;
		}
		const FChallengePeriodTimes Times =
			ComputeChallengePeriodTimes(ConfigurationOf(Db, State), static_cast<uint32>(Period));
		Results.StartTime = Times.StartTime;
		Results.LastPhaseTime = Times.LastPhaseTime;
		Results.NextChallengeTime = Times.NextChallengeTime;
		return Results;
	}

	int64 ClampToInt64(__int128 Value)
	{
		return static_cast<int64>(std::clamp<__int128>(Value, std::numeric_limits<int64>::min(),
		                                               std::numeric_limits<int64>::max()));
	}
}

// Checks run from the general to the particular: permission, then statistics, then the clock, then
// the player's own period. A team whose joined period is over stays Active however late it is, so
// its results can still be collected.
ECommunityGoalStatus ComputeCommunityGoalEventStatus(const GameDB& Db, const FSimRunState& State, const FDateTime& Time)
{
	if (!IsCommunityGoalAllowed())
	{
		return ECommunityGoalStatus::NotAllowed;
	}
	const CommunityChallengePeriodSettingsRow& Row = ConfigurationOf(Db, State);
	uint32 StatsSeconds = 0;
	if (!GetCommunityGoalStatsTime(Row, StatsSeconds))
	{
		return ECommunityGoalStatus::Outdated;
	}
	const uint32 T = NowSeconds(Time);
	// A clock behind the statistics' own time cannot be placed against them, so the goal counts as
	// outdated.
	if (T < StatsSeconds)
	{
		return ECommunityGoalStatus::Outdated;
	}
	const FPeriod Stats = PeriodOf(Row, StatsSeconds);
	const int64 Current = PeriodOf(Row, T).Number;
	if (TeamOf(State) != EWeeklyCommunityGoalTeams::None)
	{
		const int32 Joined = PeriodOf(Row, State.CommunityGoalJoinDate).Number;
		if (Current < Joined)
		{
			return ECommunityGoalStatus::Outdated;
		}
		// The statistics report the join period as over: its results are waiting to be collected.
		if (Joined < Stats.Number || (Joined == Stats.Number && Stats.Position == 6))
		{
			return ECommunityGoalStatus::Active;
		}
	}
	// Statistics serve their own period and the next one. With statistics from period 12, a
	// current period of 12 or 13 is Active and 14 is Outdated. The sum is made in 64 bits so that
	// adding 1 to the largest period number cannot overflow.
	return Current == Stats.Number || Current == int64(Stats.Number) + 1 ? ECommunityGoalStatus::Active
	                                                                      : ECommunityGoalStatus::Outdated;
}

// The game instance only has to exist here; the time comes from the community goal clock, and the
// overload below does the work.
EWeeklyCommunityGoalTeams GetCommunityGoalTeamForCurrentPeriod(const UObject* WorldObject, const FSimRunState& State,
                                                               const GameDB& Db)
{
	if (FindWGGameInstance(WorldObject) == nullptr)
	{
		return EWeeklyCommunityGoalTeams::None;
	}
	return GetCommunityGoalTeamForCurrentPeriod(State, Db, UWGCommunityGoal::GetCommunityGoalCurrentTime());
}

EWeeklyCommunityGoalTeams GetCommunityGoalTeamForCurrentPeriod(const FSimRunState& State, const GameDB& Db,
                                                               const FDateTime& Now)
{
	const CommunityChallengePeriodSettingsRow& Row = ConfigurationOf(Db, State);
	uint32 StatsSeconds = 0;
	if (!GetCommunityGoalStatsTime(Row, StatsSeconds))
	{
		return EWeeklyCommunityGoalTeams::None;
	}
	const int32 Joined = PeriodOf(Row, State.CommunityGoalJoinDate).Number;
	const int32 Stats = PeriodOf(Row, StatsSeconds).Number;
	const int32 Current = PeriodOf(Row, NowSeconds(Now)).Number;
	// A team counts only in the period it was joined in, and only if the statistics are not
	// already past it. With statistics from 12, joining in 13 gives the team during 13 and None
	// from 14 on.
	return Joined >= Stats && Joined == Current ? TeamOf(State) : EWeeklyCommunityGoalTeams::None;
}

FChallengePeriodTimes ComputeChallengePeriodTimes(const CommunityChallengePeriodSettingsRow& Row, uint32 Period)
{
	// Unsigned arithmetic is deliberate: a negative period arrives wrapped, and the product wraps
	// back, so period -1 starts one Length before the first.
	const uint32 Length = static_cast<uint32>(Row.HoursPerChallenge) * 3600u;
	const uint32 Start = GetChallengePeriodStartSeconds(Row) + Length * Period;
	// Six sevenths of the period, in whole seconds rounded toward zero, as every client computes it.
	const int32 SixSevenths = static_cast<int32>(static_cast<uint32>(Row.HoursPerChallenge) * 21600u) / 7;
	// For 168 hours, Length is 604800 seconds and SixSevenths is 3628800 / 7 = 518400, so the last
	// phase starts after six days and lasts one.
	FChallengePeriodTimes Times;
	Times.StartTime = Seconds2020ToDateTime(Start);
	Times.LastPhaseTime = Seconds2020ToDateTime(Start + static_cast<uint32>(SixSevenths));
	Times.NextChallengeTime = Seconds2020ToDateTime(Start + Length);
	return Times;
}

// Lists what winning the challenge would bring to Team. A row outside the table gives empty
// rewards, and with no team the tokens are still listed but no win is counted.
FCommunityGoalRewards ComputeCommunityGoalRewards(const GameDB& Db, const FSimRunState& State,
                                                  const FSavedProfile& Profile, EWeeklyCommunityGoalTeams Team,
                                                  uint32 ChallengeRow)
{
	FCommunityGoalRewards Rewards;
	const CommunityGoalChallengesRow* Challenge = FindRow(Db.CommunityGoalChallenges, ChallengeRow);
	if (Challenge == nullptr)
	{
		return Rewards;
	}
	Rewards.GalleryTokensRecieved = Challenge->WinningTeamTokens;
	Rewards.UnionWins = Team == EWeeklyCommunityGoalTeams::UnionRailroad ? 1 : 0;
	Rewards.CentralWins = Team == EWeeklyCommunityGoalTeams::CentralRailroad ? 1 : 0;
	const GlobalCommunityChallengeSettingsRow& Settings = Db.GlobalCommunityChallengeSettings;
	// The win being rewarded is included in the totals: 4 earlier wins plus this one reach a
	// target of 5 now, not a period later.
	const uint32 Central = Profile.CommunityGoalCentralWins + static_cast<uint32>(Rewards.CentralWins);
	const uint32 Union = Profile.CommunityGoalUnionWins + static_cast<uint32>(Rewards.UnionWins);
	// Because the targets are tested with >=, one passed in an earlier period still pays as long
	// as its wagon is missing.
	const auto Award = [&](bool bReached, int32 Wagon)
	{
		if (bReached && !HasWagon(State, Rewards, Wagon))
		{
			Rewards.Wagons.push_back(FWagon_ID(Wagon));
		}
	};
	Award(Central >= static_cast<uint32>(Settings.CentralWagonTarget), Settings.CentralWagonReward);
	Award(Union >= static_cast<uint32>(Settings.UnionWagonTarget), Settings.UnionWagonReward);
	const uint32 Transcontinental = static_cast<uint32>(Settings.TranscontinentalWagonTarget);
	// Needs both totals to reach the same target, so wins for one railroad alone are not enough.
	// It comes last, after the other two awards are in Rewards, where HasWagon sees them.
	Award(Central >= Transcontinental && Union >= Transcontinental, Settings.TranscontinentalWagonReward);
	return Rewards;
}

// Reports the joined period if it lies before the current one, so a player who returns late sees
// the period they took part in. Without a statistics record the teams' totals keep their defaults.
FCommunityGoalResults ComputeCommunityGoalCurrentResults(const GameDB& Db, const FSimRunState& State,
                                                         const FSavedProfile& Profile, const FDateTime& Now)
{
	const CommunityChallengePeriodSettingsRow& Row = ConfigurationOf(Db, State);
	const FPeriod Joined = PeriodOf(Row, State.CommunityGoalJoinDate);
	const FPeriod Current = PeriodOf(Row, NowSeconds(Now));
	// Without a team the join date is 0, whose period wraps to a large number: the current period is reported.
	const bool bJoinedEarlier = Joined.Number < Current.Number;
	const int32 Period = bJoinedEarlier ? Joined.Number : Current.Number;
	FCommunityGoalResults Results = ResultsOfPeriod(Db, State, Profile, Period);
	// A period already left behind counts as complete; for the running one the phase starts at 0
	// and the statistics below may raise it.
	Results.GoalPhase = bJoinedEarlier || Current.Position == 6 ? 6 : 0;
	if (const FCommunityGoalStats* Record = FindCommunityGoalStats(Row))
	{
		for (const FCommunityGoalStatsItem& Item : Record->Items)
		{
			if (Item.Index != Period)
			{
				continue;
			}
			// Clamped before the conversion: a downloaded fraction may be anything.
			const float Sevenths = std::clamp(Item.Progress * 7.0f, 0.0f, 6.0f);
			// Truncated to whole phases: a progress of 0.5 gives 3.5 and phase 3, and 1.0 is
			// clamped from 7 to 6. The maximum keeps a finished period at 6 even if the download
			// reports less.
			Results.GoalPhase = std::max(Results.GoalPhase, static_cast<int32>(Sevenths));
			// An item with fewer than two scores still counts for the phase, but the search goes
			// on for a later item of the same period that has both totals.
			if (Item.Score.size() >= 2)
			{
				Results.UnionRailroadProgress = std::max<int64>(Item.Score[0], 0);
				Results.CentralRailroadProgress = std::max<int64>(Item.Score[1], 0);
				break;
			}
		}
	}
	return Results;
}

// Gives the results of a finished period, or empty results when there is none to show. With a team
// that is the joined period, once the statistics have passed it or stand at its end. Without one,
// it is the statistics' period, as long as the clock has not moved beyond it.
FCommunityGoalResults ComputeCommunityGoalPriorResults(const GameDB& Db, const FSimRunState& State,
                                                       const FSavedProfile& Profile, const FDateTime& Now)
{
	const CommunityChallengePeriodSettingsRow& Row = ConfigurationOf(Db, State);
	uint32 StatsSeconds = 0;
	if (!GetCommunityGoalStatsTime(Row, StatsSeconds))
	{
		return {};
	}
	const bool bHasTeam = TeamOf(State) != EWeeklyCommunityGoalTeams::None;
	const uint32 N = NowSeconds(Now);
	// Without a team the later of the two times is used, so a clock behind the statistics does not
	// select an older period.
	const uint32 T = bHasTeam ? State.CommunityGoalJoinDate : std::max(StatsSeconds, N);
	const int32 Reported = PeriodOf(Row, T).Number;
	const FPeriod Stats = PeriodOf(Row, StatsSeconds);
	const int32 Current = PeriodOf(Row, N).Number;
	const bool bStatsAtEnd = Stats.Position == 6;
	// The same test as in ComputeCommunityGoalEventStatus; the two must agree, or a goal shown as
	// Active would have no results to collect.
	const bool bJoinedPeriodOver = bHasTeam && (Reported < Stats.Number || (Reported == Stats.Number && bStatsAtEnd));
	if (!bJoinedPeriodOver && !(bStatsAtEnd && Current <= Stats.Number))
	{
		return {};
	}
	const FCommunityGoalStats* Record = FindCommunityGoalStats(Row);
	if (Record == nullptr || !Record->IsUsable())
	{
		return {};
	}
	FCommunityGoalResults Results = ResultsOfPeriod(Db, State, Profile, Reported);
	// Only finished periods get this far, so the phase is fixed and the item's progress is not
	// read.
	Results.GoalPhase = 6;
	int64 Union = 0;
	int64 Central = 0;
	// Stays false when no item of the period has both scores; the totals are then drawn instead of
	// shown as zero.
	bool bFound = false;
	for (const FCommunityGoalStatsItem& Item : Record->Items)
	{
		if (Item.Index == Reported && Item.Score.size() >= 2)
		{
			Union = std::max<int64>(Item.Score[0], 0);
			Central = std::max<int64>(Item.Score[1], 0);
			bFound = true;
			break;
		}
	}
	// Seeded by the configuration's key and the period, so every client draws the same figures.
	const uint32 KeyLength = static_cast<uint32>(Row.Name.size());
	// Sign-extended through int8, so the seed does not depend on whether char is signed on the
	// platform: byte 200 becomes -56, or 4294967240 unsigned. An empty name gives seed 0.
	const uint32 FirstByte = Row.Name.empty() ? 0u : static_cast<uint32>(static_cast<int32>(static_cast<int8>(Row.Name[0])));
	ShapeCommunityGoalPriorTotals(KeyLength * static_cast<uint32>(Reported) * FirstByte, bFound, Union, Central);
	Results.UnionRailroadProgress = Union;
	Results.CentralRailroadProgress = Central;
	return Results;
}

// Changes the totals in place, filling in missing ones, breaking a tie and widening a narrow lead.
// The order of the draws is part of the result: moving or adding one would change the figures for
// the same seed.
void ShapeCommunityGoalPriorTotals(uint32 Seed, bool bFound, int64& Union, int64& Central)
{
	FSimRandom Random(Seed);
	if (!bFound || (Union == 0 && Central == 0))
	{
		Union = Random.RandomRange(100000, 10000000);
		Central = Random.RandomRange(100000, 10000000);
	}
	// The bonus is a fiftieth of the tied total. At 1000 each, an odd word lifts Central to 1020.
	// Below 50 the bonus is 0 and the step further down separates the sides.
	if (Union == Central)
	{
		const uint32 Word = Random.Next();
		const int64 Bonus = Union / 50;
		int64& Side = Word & 1u ? Central : Union;
		Side = ClampToInt64(static_cast<__int128>(Side) + Bonus);
	}
	// 128-bit sums: downloaded totals may be anywhere in the 64-bit range.
	const __int128 Margin = (static_cast<__int128>(Union) + Central + 49) / 50;
	const __int128 Gap = Union > Central ? static_cast<__int128>(Union) - Central : static_cast<__int128>(Central) - Union;
	// The lead must be at least 2% of the sum, rounded up. For 5000 against 4990 the margin is 200
	// and the gap 10, so Half is 95 and the result is 5095 against 4895.
	if (Margin > Gap)
	{
		const __int128 Half = (Margin - Gap + 1) / 2;
		// Equal totals count as a Central lead here, so 10 against 10 becomes 9 against 11. Moving
		// the same amount from one side to the other keeps the sum, unless a clamp takes effect.
		const int64 Sign = Union > Central ? 1 : -1;
		Union = ClampToInt64(Union + Sign * Half);
		Central = ClampToInt64(Central - Sign * Half);
	}
}

TArray<FCommunityChallengePeriodSetting_ID> UWGCommunityGoal::GetCommunityGoalConfigurations(const UObject* WorldObject)
{
	const GameDB& Db = *GetGameDBFromWorldObject(WorldObject);
	TArray<FCommunityChallengePeriodSetting_ID> Configurations;
	for (size_t Row = 0; Row < Db.CommunityChallengePeriodSettings.size(); ++Row)
	{
		const FCommunityGoalStats* Record = FindCommunityGoalStats(Db.CommunityChallengePeriodSettings[Row]);
		// The ID is the row's index in the table, so skipped rows leave gaps in the list rather
		// than renumbering it.
		if (Record != nullptr && Record->IsUsable())
		{
			Configurations.push_back(FCommunityChallengePeriodSetting_ID(static_cast<int32>(Row)));
		}
	}
	return Configurations;
}

// Reports the download time for the configuration whose key matches exactly. An empty or unknown
// key falls back to the Gold configuration.
FCommunityGoalDebugInfo UWGCommunityGoal::GetCommunityGoalDebugInfo(const UObject* WorldObject,
                                                                    const FString& Configuration)
{
	FCommunityGoalDebugInfo Info;
	const UWGGameInstance* Game = FindWGGameInstance(WorldObject);
	if (Game == nullptr)
	{
		return Info;
	}
	const GameDB& Db = Game->GameDB;
	const CommunityChallengePeriodSettingsRow* Row = nullptr;
	if (!Configuration.IsEmpty())
	{
		const std::string& Key = Configuration.ToStdString();
		for (const CommunityChallengePeriodSettingsRow& Candidate : Db.CommunityChallengePeriodSettings)
		{
			if (Candidate.Name == Key)
			{
				Row = &Candidate;
				break;
			}
		}
	}
	if (Row == nullptr)
	{
		Row = FindRow(Db.CommunityChallengePeriodSettings,
		              static_cast<uint32>(Db.GlobalCommunityChallengeSettings.GoldConfiguration));
	}
	uint32 Seconds = 0;
	// Without a row or a statistics time the date keeps its default.
	if (Row != nullptr && GetCommunityGoalStatsTime(*Row, Seconds))
	{
		Info.DownloadDateUTC = Seconds2020ToDateTime(Seconds);
	}
	return Info;
}
