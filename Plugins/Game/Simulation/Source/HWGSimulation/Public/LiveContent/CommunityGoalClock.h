#pragma once

// The live-content clock of the community goals, the statistics store it is bounded by, and the period arithmetic of
// a community-goal configuration.

#include "Core/Containers.h"
#include "Core/DateTime.h"
#include "Core/Delegates.h"
#include "Core/String.h"
#include "GameDB/DatabaseAccessStructs.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "Serialization/JsonStruct.h"
#include "UObject/Object.h"

struct FCommunityGoalStatsItem
{
	int32 Index = 0;       // the challenge period, numbered as GetCommunityChallengePeriodIndex numbers it
	float Progress = 0.0f; // share of the period passed when the statistics were taken; 1 once it is over
	TArray<int64> Score;   // the two teams' totals: UnionRailroad first, CentralRailroad second

	void DescribeJson(FJsonArchive& Ar)
	{
		JsonField(Ar, "Index", Index);
		JsonField(Ar, "Progress", Progress);
		JsonField(Ar, "Score", Score);
	}
};

struct FCommunityGoalStats
{
	FString EventId; // key of the CommunityChallengePeriodSettings row
	int64 Time = 0;  // seconds from the configuration's start to when the statistics were taken
	TArray<FCommunityGoalStatsItem> Items;

	/** An event id and at least one item: only such a record bounds the clock or reports a period. */
	bool IsUsable() const { return !EventId.IsEmpty() && !Items.empty(); }

	void DescribeJson(FJsonArchive& Ar)
	{
		JsonField(Ar, "EventId", EventId);
		JsonField(Ar, "Time", Time);
		JsonField(Ar, "Items", Items);
	}
};

struct FCommunityGoalDebugInfo
{
	FDateTime DownloadDateUTC; // when the statistics in force were taken; 0 ticks without any
};

DECLARE_DELEGATE_RetVal(bool, FIsCommunityGoalAllowedDelegate);

/** Bound by the services subsystem while it lives; the simulation module only reads it. */
FIsCommunityGoalAllowedDelegate& GetIsCommunityGoalAllowedDelegate();

/** The delegate is bound, its target still alive, and it answers true. */
bool IsCommunityGoalAllowed();

/** The downloaded statistics by event id (letter case ignored) and the debug record that shadows its event's entry. */
struct FCommunityGoalStatsStore
{
	TMap<FString, FCommunityGoalStats> CommunityGoalStatsByEvent;
	FCommunityGoalStats Debug;
};
FCommunityGoalStatsStore& GetCommunityGoalStatsStore();

/**
 * The record that stands for configuration Row: the debug record when its event id is the row's key (letter case
 * ignored), else the downloaded one; null when there is none. It may still be unusable.
 */
const FCommunityGoalStats* FindCommunityGoalStats(const CommunityChallengePeriodSettingsRow& Row);

/**
 * When the latest statistics of configuration Row were taken, in seconds since 2020: its start plus the record's
 * Time (32-bit unsigned sum). False when no record with an event id and at least one item is known.
 */
bool GetCommunityGoalStatsTime(const CommunityChallengePeriodSettingsRow& Row, uint32& OutSeconds);

/**
 * The live-content clock at UtcNow: 2020-01-01 (0 seconds) while community goals are not allowed; else the debug
 * time when one is set (not 0 ticks), unbounded; else UtcNow, but never before the gold configuration's latest
 * statistics.
 */
FDateTime ComputeCommunityGoalEffectiveTime(const GameDB& Db, const FDateTime& UtcNow, bool bAllowed,
                                            const FDateTime& DebugTime);

/** The same at the installed clock, with the delegate and the debug time; the game mode's clock for every step. */
FDateTime GetCommunityGoalEffectiveTime(const GameDB& Db);

/**
 * The challenge period of configuration row ConfigurationRow holding Time, with its seventh in OutPosition; period
 * and position 0 for an unknown row or a zero period length.
 */
uint32 GetCommunityChallengePeriodIndex(const GameDB& Db, uint32 ConfigurationRow, const uint32& Time,
                                        uint8& OutPosition);

struct FCommunityGoalRewards;

enum class ECommunityGoalStatus : uint8; // LiveContent/CommunityGoal.h, which includes this header

class UWGCommunityGoal : public UBlueprintFunctionLibrary
{
public:
	/** The debug time when set, else UTC now. */
	static FDateTime GetCommunityGoalCurrentTime();
	/** Moves every community-goal reading and the simulation's live clock; nothing in a distribution build. */
	static void DebugSetCommunityGoalCurrentTime(const FDateTime& Time);
	static void DebugResetCommunityGoalCurrentTime();
	/** The debug time, 0 ticks when none is set. */
	static FDateTime GetCommunityGoalDebugTime();

	/**
	 * The event's status as the world object's profile statistics answer it (the object's own override, if any);
	 * NotAllowed for a null object or one without those statistics.
	 */
	static ECommunityGoalStatus GetCommunityGoalEventStatus(const UObject* WorldObject);

	/** The configurations, in table order, that have a usable statistics record. */
	static TArray<FCommunityChallengePeriodSetting_ID> GetCommunityGoalConfigurations(const UObject* WorldObject);
	/**
	 * When the statistics of the configuration keyed Configuration (the gold configuration for an empty or unknown
	 * key) were taken; 0 ticks outside a game of the game's class or without statistics.
	 */
	static FCommunityGoalDebugInfo GetCommunityGoalDebugInfo(const UObject* WorldObject, const FString& Configuration);

	// The membership in the save text (CommunityGoalSaveEdits.cpp); each returns LoadString unchanged outside a game
	// of the game's class.
	/** Joins Team at the community-goal clock (bForce: also outside an active period or from another team). */
	static FString SetCommunityGoalTeam(const UObject* WorldObject, EWeeklyCommunityGoalTeams Team,
	                                    const FString& LoadString, bool bForce);
	/** Pays out the finished period; Rewards is emptied first and holds what was paid. */
	static FString CompletePreviousCommunityGoal(const UObject* WorldObject, const FString& LoadString,
	                                             FCommunityGoalRewards& Rewards);
	/** A new configuration resets the membership; nothing in a distribution build. */
	static FString Cheat_SetCommunityGoalConfiguration(const UObject* WorldObject, const FString& LoadString,
	                                                   FCommunityChallengePeriodSetting_ID Configuration);
};
