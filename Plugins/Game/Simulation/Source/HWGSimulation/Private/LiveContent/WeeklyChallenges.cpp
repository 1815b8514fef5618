/*
 * Works out which challenge belongs to a given time and which rewards it carries, from game data
 * alone. Both UWGWeeklyChallenges entry points find the game instance and end in
 * ComputeWeeklyChallengeDetails; they differ only in where the time comes from. That function
 * turns the time into a period number, wraps it onto the challenge queue, and draws at most one
 * reward per tier with a generator seeded from the period's start. A default result comes back
 * without a game instance, or when the schedule or the queue gives no usable challenge.
 */
#include "LiveContent/WeeklyChallenges.h"

#include "GameInstance/WGGameInstance.h"
#include "LiveContent/LiveContentTime.h"
#include "Simulation/SimRandom.h"

#include <array>

namespace
{
	// Start + Periods x Frequency, held inside the engine's range: a far offset must not wrap into another period.
	FDateTime PeriodStart(const FDateTime& Start, int64 Periods, const FTimespan& Frequency)
	{
		// The product of a period count and a tick count can pass 64 bits, so it is formed in 128
		// bits and narrowed only after both range checks.
		const __int128 Ticks = static_cast<__int128>(Start.GetTicks()) +
		                       static_cast<__int128>(Periods) * static_cast<__int128>(Frequency.GetTicks());
		if (Ticks < 0)
		{
			return FDateTime::MinValue();
		}
		if (Ticks > FDateTime::MaxValue().GetTicks())
		{
			return FDateTime::MaxValue();
		}
		return FDateTime(static_cast<int64>(Ticks));
	}

	// Running state of a one-pass draw for a tier: rows met so far, the row currently chosen and
	// the amount drawn for it.
	struct FTierDraw
	{
		uint32 Seen = 0;
		const WeeklyRewardGroupItemsRow* Row = nullptr;
		int32 Count = 0;
	};
}

bool GetWeeklyChallengeQueuePosition(const GameDB& Db, int64 PeriodNumber, uint32& OutPosition)
{
	const int64 Length = static_cast<int64>(Db.WeeklyChallengeQueueItems.size());
	if (Length == 0)
	{
		return false;
	}
	const int64 Rest = PeriodNumber % Length;
	// The remainder keeps the sign of the period, so negatives are lifted into range: with 5
	// entries, period -2 gives Rest -2 and position 3, and period 7 gives position 2.
	OutPosition = static_cast<uint32>(Rest < 0 ? Rest + Length : Rest);
	return true;
}

FWeeklyChallengeDetails ComputeWeeklyChallengeDetails(const FDateTime& Time, int32 Offset, const GameDB& Db)
{
	const GlobalWeeklyChallengesRow& Schedule = Db.GlobalWeeklyChallenges;
	FDateTime Start;
	FTimespan Frequency;
	FTimespan Duration;
	if (!ParseLiveContentDate(Schedule.StartUTC, Start) ||
	    !FTimespan::Parse(FString(Schedule.Frequency), Frequency) ||
	    !FTimespan::Parse(FString(Schedule.Duration), Duration))
	{
		return {};
	}
	const int64 Elapsed = (Time - Start).GetTicks();
	// A zero frequency would divide by zero, so only the offset counts then.
	const int64 Period = (Frequency.IsZero() ? 0 : Elapsed / Frequency.GetTicks()) + Offset;
	uint32 Position = 0;
	if (!GetWeeklyChallengeQueuePosition(Db, Period, Position))
	{
		return {};
	}
	// As an unsigned number a negative reference becomes huge, so the single size check below
	// rejects it too.
	const uint32 ChallengeRow = static_cast<uint32>(Db.WeeklyChallengeQueueItems[Position].Challenge);
	if (ChallengeRow >= Db.WeeklyChallenges.size())
	{
		return {};
	}
	const WeeklyChallengesRow& Row = Db.WeeklyChallenges[ChallengeRow];
	const FWeeklyChallenge Challenge(Row);

	FWeeklyChallengeDetails Details;
	Details.PeriodNumber = static_cast<int32>(Period);
	Details.StartTime = PeriodStart(Start, Period, Frequency);
	Details.EndTime = PeriodStart(Details.StartTime, 1, Duration);
	Details.Scenario = Challenge.Scenario;
	Details.NotificationTitle = Challenge.NotificationTitle;
	Details.NotificationBody = Challenge.NotificationBody;
	Details.Leaderboard = Challenge.LeaderboardID;

	// Every device seeds with the period's start in whole seconds since 0001-01-01, so all draw the same rewards.
	FSimRandom Random(static_cast<uint32>(static_cast<uint64>(Details.StartTime.GetTicks() / ETimespan::TicksPerSecond)));
	std::array<FTierDraw, 3> Tiers;
	for (const WeeklyRewardGroupItemsRow& Item : Db.WeeklyRewardGroupItems)
	{
		if (Item.Group != Row.RewardGroup || Item.Tier < 0 || Item.Tier >= static_cast<int32>(Tiers.size()))
		{
			continue;
		}
		// Replacing the choice with chance 1 / (rows seen + 1) picks uniformly among the tier's rows.
		FTierDraw& Tier = Tiers[static_cast<size_t>(Item.Tier)];
		// The third matching row has Seen 2, draws from 0 to 2 and wins one time in three. The
		// draws share one generator, so the table's row order and the skipping of rows before any
		// draw affect every later result.
		if (Random.RandomRange(0, static_cast<int32>(Tier.Seen)) == 0)
		{
			Tier.Row = &Item;
			Tier.Count = Random.RandomRange(Item.Min, Item.Max);
		}
		++Tier.Seen;
	}
	const int32 Scores[3] = {Row.Tier1Score, Row.Tier2Score, Row.Tier3Score};
	for (size_t Tier = 0; Tier < Tiers.size(); ++Tier)
	{
		if (Scores[Tier] >= 1 && Tiers[Tier].Row != nullptr && Tiers[Tier].Count >= 1)
		{
			Details.Rewards.push_back({FItem_ID(Tiers[Tier].Row->Item), Tiers[Tier].Count, Scores[Tier]});
		}
	}
	return Details;
}

FWeeklyChallengeDetails UWGWeeklyChallenges::GetWeeklyChallenge(int32 OffsetFromCurrentChallenge,
                                                                const UObject* WorldObject)
{
	const UWGGameInstance* Game = FindWGGameInstance(WorldObject);
	return Game ? ComputeWeeklyChallengeDetails(Game->GetWeeklyChallengeTime(), OffsetFromCurrentChallenge, Game->GameDB)
	            : FWeeklyChallengeDetails();
}

FWeeklyChallengeDetails UWGWeeklyChallenges::GetWeeklyChallengeFromUTCTime(const FDateTime& Time,
                                                                           int32 ChallengeOffsetFromTime,
                                                                           const UObject* WorldObject)
{
	const UWGGameInstance* Game = FindWGGameInstance(WorldObject);
	return Game ? ComputeWeeklyChallengeDetails(Time, ChallengeOffsetFromTime, Game->GameDB) : FWeeklyChallengeDetails();
}
