#pragma once

// The community-wide figures the maker's service publishes as "globalStats.json": the metric structs the content
// reads, the parse of the file's "metrics" and their resolution against the game database, and the feature's
// configuration (FGlobalStats). The download cycle lives in UWGServicesSubsystem.

#include "CoreMinimal.h"
#include "GameDB/DatabaseAccessStructs.h"
#include "Serialization/JsonStruct.h"

#include <rapidjson/fwd.h>

#include <functional>
#include <map>

struct GameDB;
class IWGServicesPort;

enum class EStatsTimeSpan : uint8
{
	NotSet = 0,
	Day = 1,
	Week = 2,
	Fortnight = 3,
	Month = 4,
	Quarter = 5,
	HalfYear = 6,
	Year = 7,
	Total = 8,
};

struct FGlobalStatsMetric
{
	EStatsTimeSpan TimeSpanId = EStatsTimeSpan::NotSet;
	FString TimeSpan;

	// The first of the nine names that TimeSpan equals (letter case ignored); no match keeps TimeSpanId.
	void ResolveTimeSpan();
	void DescribeJson(FJsonArchive& Ar)
	{
		JsonField(Ar, "TimeSpanId", TimeSpanId);
		JsonField(Ar, "TimeSpan", TimeSpan);
	}
};

struct FGlobalStatsNumericMetric : FGlobalStatsMetric
{
	int64 Value = 0;
	void DescribeJson(FJsonArchive& Ar)
	{
		FGlobalStatsMetric::DescribeJson(Ar);
		JsonField(Ar, "Value", Value);
	}
};

// Value is a game-database key; Id, its row, is only ever derived from it (so it has no JSON form).
struct FGlobalStatsDBIdMetric : FGlobalStatsMetric
{
	FString Value;
	void DescribeJson(FJsonArchive& Ar)
	{
		FGlobalStatsMetric::DescribeJson(Ar);
		JsonField(Ar, "Value", Value);
	}
};

struct FGlobalStatsCharacterClassMetric : FGlobalStatsDBIdMetric
{
	FCharacterClass_ID Id;
};

struct FGlobalStatsRouteMetric : FGlobalStatsDBIdMetric
{
	FRoute_ID Id;
};

struct FGlobalStatsFishMetric : FGlobalStatsDBIdMetric
{
	FFishingFish_ID Id;
};

struct FGlobalStatsDBIdsMetric : FGlobalStatsMetric
{
	TMap<FString, int64> Value;
	void DescribeJson(FJsonArchive& Ar)
	{
		FGlobalStatsMetric::DescribeJson(Ar);
		JsonField(Ar, "Value", Value);
	}
};

struct FStatusEffectRowLess
{
	bool operator()(const FStatusEffect_ID& A, const FStatusEffect_ID& B) const { return A.GetIndex() < B.GetIndex(); }
};

// Items, by row, is only ever derived from Value.
struct FGlobalStatsEffecstMetric : FGlobalStatsDBIdsMetric
{
	std::map<FStatusEffect_ID, int64, FStatusEffectRowLess> Items;
};

// The struct of each kind of GlobalStatsMetrics.inc.
using FGlobalStatsMetricKindNumeric = FGlobalStatsNumericMetric;
using FGlobalStatsMetricKindCharacterClass = FGlobalStatsCharacterClassMetric;
using FGlobalStatsMetricKindRoute = FGlobalStatsRouteMetric;
using FGlobalStatsMetricKindFish = FGlobalStatsFishMetric;
using FGlobalStatsMetricKindEffects = FGlobalStatsEffecstMetric;

struct FGlobalStatsMetrics
{
#define GLOBAL_STATS_METRIC(Name, Kind) FGlobalStatsMetricKind##Kind Name;
#include "Services/GlobalStatsMetrics.inc"
#undef GLOBAL_STATS_METRIC

	// Set once a parse has been resolved against the game database; not part of the JSON form.
	bool bResolved = false;

	// Time spans and rows of every metric, then bResolved; a second call does nothing.
	void Resolve(const GameDB& Db);
	void DescribeJson(FJsonArchive& Ar)
	{
#define GLOBAL_STATS_METRIC(Name, Kind) JsonField(Ar, #Name, Name);
#include "Services/GlobalStatsMetrics.inc"
#undef GLOBAL_STATS_METRIC
	}
};

// The feature's state, one per services subsystem.
struct FGlobalStats
{
	// The largest statistics file read: the service's is a few kilobytes, and a larger one is refused unread.
	static constexpr uint64 MaxFileBytes = uint64(4) << 20;

	bool bActive = false;
	bool bDownloadEnabled = false;
	FString AssetName;
	FString AssetFile;
	float DownloadInterval = 0.0f; // seconds; 0 or less: no periodic download
	FGlobalStatsMetrics Metrics;

	// From the Info.plist and the "GlobalStats" section of the game configuration; the file lies below the bundle's
	// caches folder.
	void LoadConfig(IWGServicesPort& Port);
	// Reads AssetFile when active and the game instance's database is there: the metrics, then the community goals.
	void LoadFromFile(IWGServicesPort& Port);
	// Reads a file's text as LoadFromFile does once it has opened it; CommunityGoals receives the document (root,
	// version, asset name) whenever it has a version. False when the file is refused: larger than MaxFileBytes, no
	// JSON object, no valid version, or figures that could not be taken from it.
	using FCommunityGoalReader = std::function<void(const rapidjson::Value&, int32, const FString&)>;
	bool LoadFromText(const FString& Text, const GameDB& Db, const FCommunityGoalReader& CommunityGoals);
	// Opens AssetFile and reads it so; missing and unreadable files are logged. A refused file (a download cut short,
	// one too large, or an answer without a valid version or figures) loses its ETag, so the next request fetches it
	// whole instead of confirming the refused copy at every later start.
	void LoadFromFile(const GameDB& Db, const FCommunityGoalReader& CommunityGoals);
	// LoadFromText of the text read from AssetFile, which loses its ETag when the text is refused.
	bool LoadFromFileText(const FString& Text, const GameDB& Db, const FCommunityGoalReader& CommunityGoals);
	// The "metrics" of Root for a file of Version; false when they were not taken.
	bool ParseMetrics(const rapidjson::Value& Root, const GameDB& Db, int32 Version);

private:
	void ForgetFileETag() const;
};
