#pragma once

// The community goal's global totals as the game's service reports them in "globalStats.json": the reader that
// refills the statistics store, the event that tells the content, and the testers' made-up figures.

#include "Core/DateTime.h"
#include "Core/Delegates.h"
#include "Core/String.h"
#include "GameFramework/GameInstanceSubsystem.h"
#include "UObject/Object.h"

#include <rapidjson/fwd.h>

#include <memory>

DECLARE_MULTICAST_DELEGATE(FOnCommunityGoalDataDownloaded);

/** Tells the content that new statistics arrived; always broadcast on the game thread. */
class UWGCommunityGoalSubsystem : public UGameInstanceSubsystem
{
public:
	FOnCommunityGoalDataDownloaded OnCommunityGoalDataDownloaded;
};

/**
 * Reads the root member "community_goal" of a downloaded statistics file (Version read from its "version") and
 * refills the store with it whole: one record per element, a later event id replacing an earlier one that differs
 * only in letter case. A missing or damaged array keeps the store and raises nothing; a version of 10 or more keeps
 * the store but still raises OnCommunityGoalDataDownloaded, as a successful read does. FilePath only names the file
 * in log lines.
 */
void ParseCommunityGoalStats(const std::shared_ptr<const rapidjson::Value>& Root, int32 Version, const FString& FilePath);

/** The same for a root value the caller keeps alive. */
void ParseCommunityGoalStats(const rapidjson::Value& Root, int32 Version, const FString& FilePath);

class UWGCommunityGoalStats : public UBlueprintFunctionLibrary
{
public:
	/**
	 * Puts made-up totals over the downloaded event EventId: this period's at Time and the previous period's,
	 * finished. False, nothing changed, for an event not downloaded, one without a configuration row of exactly that
	 * key, and in a distribution build.
	 */
	static bool DebugSetCommunityGoalEventStats(const UObject* WorldObject, const FString& EventId, const FDateTime& Time,
	                                            int64 Score1, int64 Score2, int64 PrevScore1, int64 PrevScore2);
	/** Drops the made-up totals, so the downloaded ones count again. */
	static void DebugResetCommunityGoalEventStats();
};
