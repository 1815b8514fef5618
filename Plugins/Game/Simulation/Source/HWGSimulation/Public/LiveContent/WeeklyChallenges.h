#pragma once

// The weekly challenge: which scenario every player races in a period, when the period runs and what its three
// score tiers pay. Computed from the database and a time on every call, never stored, so every device agrees.

#include "Core/Containers.h"
#include "Core/DateTime.h"
#include "GameDB/DatabaseAccessStructs.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "Internationalization/Text.h"
#include "UObject/Object.h"

struct FWeeklyChallengeReward
{
	FItem_ID Item;
	int32 Count = 0;
	int32 TargetScore = 0; // the score of the reward's tier

	bool operator==(const FWeeklyChallengeReward& Other) const
	{
		return Item == Other.Item && Count == Other.Count && TargetScore == Other.TargetScore;
	}
};

enum class EWeeklyRewardRecieveState : uint8
{
	NotRecieved = 0,
	NewlyRecieved = 1,
	PreviouslyRecieved = 2,
};

struct FWeeklyRewardState
{
	EWeeklyRewardRecieveState RecievedState = EWeeklyRewardRecieveState::NotRecieved;
	FWeeklyChallengeReward RewardInfo;
};

struct FWeeklyChallengeDetails
{
	int32 PeriodNumber = 0; // whole periods from the schedule's start to the asked time, plus the offset
	FScenario_ID Scenario;
	FText NotificationTitle;
	FText NotificationBody;
	FDateTime StartTime; // UTC
	FDateTime EndTime;   // StartTime + the challenge's duration
	TArray<FWeeklyChallengeReward> Rewards; // at most one per tier, in tier order
	ELeaderboards Leaderboard = ELeaderboards::None;
};

/**
 * The challenge of the period holding Time (UTC), moved by Offset periods. Periods count from GlobalWeeklyChallenges
 * StartUTC in steps of its Frequency, truncated towards zero (the period just before the start is period 0 too); the
 * queue repeats, negative periods counting back from its end. Rewards are drawn from an FSimRandom seeded with the
 * period's start. An unreadable schedule text or an empty queue gives the empty record.
 */
FWeeklyChallengeDetails ComputeWeeklyChallengeDetails(const FDateTime& Time, int32 Offset, const GameDB& Db);

/** The queue position ComputeWeeklyChallengeDetails takes for a period; false for an empty queue. */
bool GetWeeklyChallengeQueuePosition(const GameDB& Db, int64 PeriodNumber, uint32& OutPosition);

class UWGWeeklyChallenges : public UBlueprintFunctionLibrary
{
public:
	/** At the game instance's weekly-challenge clock; the empty record outside a game of the game's class. */
	static FWeeklyChallengeDetails GetWeeklyChallenge(int32 OffsetFromCurrentChallenge, const UObject* WorldObject);
	/** At Time (UTC), over the game instance's database; the empty record outside a game of the game's class. */
	static FWeeklyChallengeDetails GetWeeklyChallengeFromUTCTime(const FDateTime& Time, int32 ChallengeOffsetFromTime,
	                                                             const UObject* WorldObject);
};
