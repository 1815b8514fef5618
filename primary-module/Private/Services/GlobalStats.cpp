/*
 * Turns a downloaded statistics file into metrics whose text ids are resolved to rows of the game
 * database. LoadConfig has to run first, as it decides whether loading is active and which file is
 * read. A load then goes from file to text to JSON, checks the version, fills the metrics and
 * hands the same JSON root to the community goals reader. When a file's content is refused, its
 * stored ETag is forgotten, so that a later request is not answered with "unchanged" for a file
 * that cannot be used.
 */
#include "Services/GlobalStats.h"

#include "GameDB/GameDBLookups.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/FileManager.h"
#include "Misc/Paths.h"
#include "Serialization/JsonParse.h"
#include "Services/ServicesLog.h"
#include "Services/ServicesPort.h"
#include "TesselClient.h"

#include <rapidjson/document.h>

#include <cmath>

namespace
{
	// The positions must match EStatsTimeSpan, because ResolveTimeSpan casts the index to it:
	// "Week" is found at 2 and becomes the value 2.
	const char* const TimeSpanNames[] = {"NotSet", "Day", "Week", "Fortnight", "Month",
	                                     "Quarter", "HalfYear", "Year", "Total"};

	// The lookup of each row-id kind of GlobalStatsMetrics.inc.
	template <typename TMetric>
	void ResolveRow(TMetric& Metric, const char* FieldName, const GameDB& Db,
	                bool (*Find)(const GameDB&, const char*, uint32&))
	{
		// A failed lookup is only logged. The id is set all the same, from a row that starts at 0.
		uint32 Row = 0;
		if (!Find(Db, *Metric.Value, Row))
		{
			ServicesLog(LogGlobalStats, ELogVerbosity::Warning, "Cannot resolve DB Id for [%s] property by Id [%s]",
			            FieldName, *Metric.Value);
		}
		// decltype takes the id type from the metric itself, which lets one template serve
		// classes, routes and fish.
		Metric.Id = decltype(Metric.Id)(static_cast<int32>(Row));
	}

	// A plain number has no row to look up; the empty overload lets the macro in Resolve treat
	// every kind alike.
	void ResolveMetric(FGlobalStatsNumericMetric&, const char*, const GameDB&) {}
	void ResolveMetric(FGlobalStatsCharacterClassMetric& Metric, const char* Name, const GameDB& Db)
	{
		ResolveRow(Metric, Name, Db, &FindCharacterClassesRowIndex);
	}
	void ResolveMetric(FGlobalStatsRouteMetric& Metric, const char* Name, const GameDB& Db)
	{
		ResolveRow(Metric, Name, Db, &FindRoutesRowIndex);
	}
	void ResolveMetric(FGlobalStatsFishMetric& Metric, const char* Name, const GameDB& Db)
	{
		ResolveRow(Metric, Name, Db, &FindFishingFishsRowIndex);
	}
	void ResolveMetric(FGlobalStatsEffecstMetric& Metric, const char* Name, const GameDB& Db)
	{
		// Keys without a row are logged and left out, so Items can end up smaller than Value.
		for (const auto& [Key, Count] : Metric.Value)
		{
			uint32 Row = 0;
			if (FindStatusEffectsRowIndex(Db, *Key, Row))
			{
				// A later key on the same row replaces the count.
				Metric.Items.insert_or_assign(FStatusEffect_ID(static_cast<int32>(Row)), Count);
			}
			else
			{
				ServicesLog(LogGlobalStats, ELogVerbosity::Warning, "Cannot resolve DB Id for [%s] item of [%s] metric",
				            *Key, Name);
			}
		}
	}

	// A missing key gives an empty text, which LoadConfig takes as a sign to use its default.
	FString ConfigValue(const char* Key)
	{
		FString Value;
		GConfig->GetString("GlobalStats", Key, Value, GGameIni);
		return Value;
	}
} // namespace

void FGlobalStatsMetric::ResolveTimeSpan()
{
	for (int32 Index = 0; Index < static_cast<int32>(std::size(TimeSpanNames)); ++Index)
	{
		// Case is ignored. A name outside the table leaves TimeSpanId as it was.
		if (TimeSpan.Equals(TimeSpanNames[Index], ESearchCase::IgnoreCase))
		{
			TimeSpanId = static_cast<EStatsTimeSpan>(Index);
			return;
		}
	}
}

void FGlobalStatsMetrics::Resolve(const GameDB& Db)
{
	// Resolving happens once per filled struct; ParseMetrics assigns a fresh one before each fill,
	// so a new file is resolved again.
	if (bResolved)
	{
		return;
	}
	// Every metric is resolved alike, DaysOnVerdaneTrail, DaysOnRedudidezaVedov and MostCommonRouteToDie too.
#define GLOBAL_STATS_METRIC(Name, Kind) Name.ResolveTimeSpan();
#include "Services/GlobalStatsMetrics.inc"
#undef GLOBAL_STATS_METRIC
// The list is included a second time with another macro body, so each metric now gets the
// ResolveMetric overload of its kind, and #Name supplies the name for the warnings. A metric added
// to the list is picked up here without further edits if its kind has an overload.
#define GLOBAL_STATS_METRIC(Name, Kind) ResolveMetric(Name, #Name, Db);
#include "Services/GlobalStatsMetrics.inc"
#undef GLOBAL_STATS_METRIC
	bResolved = true;
}

void FGlobalStats::LoadConfig(IWGServicesPort& Port)
{
	bActive = Port.BundleBool("GlobalStatsDownload", false);
	ServicesLog(LogGlobalStats, ELogVerbosity::Display, "GlobalStats is %s", bActive ? "active" : "not active");
	// When inactive, the other settings keep their earlier values, and loading through the port
	// stops at the same flag.
	if (!bActive)
	{
		return;
	}
	const FString Enable = ConfigValue("DownloadEnable");
	// Only "true", in any case, switches the download on; "1" or "yes" leaves it off.
	bDownloadEnabled = !Enable.IsEmpty() && Enable.Equals("true", ESearchCase::IgnoreCase);
	ServicesLog(LogGlobalStats, ELogVerbosity::Display, "GlobalStats download is %s",
	            bDownloadEnabled ? "enabled" : "disabled");

	AssetName = ConfigValue("AssetName");
	if (AssetName.IsEmpty())
	{
		AssetName = "globalStats.json";
	}
	FString Dir = ConfigValue("AssetDir");
	if (Dir.IsEmpty())
	{
		Dir = "Stats";
	}
	FString File = ConfigValue("AssetFile");
	if (File.IsEmpty())
	{
		File = AssetName;
	}
	// With all three config values empty, the path ends in "Stats/globalStats.json" below the
	// cache root.
	AssetFile = FPaths::Combine(Port.GetCacheDirRootPath(), Dir, File);
	ServicesLog(LogGlobalStats, ELogVerbosity::Display, "GlobalStats asset name is [%s], file is [%s]",
	            *AssetName, *AssetFile);

	const FString MinutesText = ConfigValue("DownloadIntervalMinutes");
	float Minutes = MinutesText.IsEmpty() ? 0.0f : static_cast<float>(std::atof(*MinutesText));
	// The bundle property outranks the config file, whose value is passed along as the fallback.
	if (Port.BundleHasProperty("GlobalStatsDownloadInterval"))
	{
		Minutes = Port.BundleFloat("GlobalStatsDownloadInterval", Minutes);
	}
	// Held in seconds: 30 minutes become 1800.
	DownloadInterval = Minutes * 60.0f;
	// FTimespan counts ticks of 100 ns, 1e7 to the second, and adding 0.5 before the floor rounds
	// to the nearest tick. The span serves only the log line.
	const FTimespan Span(static_cast<int64>(std::floor(static_cast<double>(DownloadInterval) * 1e7 + 0.5)));
	ServicesLog(LogGlobalStats, ELogVerbosity::Display, "GlobalStats download interval is %s",
	            *Span.ToString());
}

void FGlobalStats::LoadFromFile(IWGServicesPort& Port)
{
	// The database hangs on the game's own instance class, so under any other instance nothing is
	// loaded.
	const GameDB* Db = Port.IsGameInstanceOfGame() ? Port.GetGameDB() : nullptr;
	if (!bActive || !Db)
	{
		return;
	}
	// The lambda borrows Port by reference, which holds because the reader is called before this
	// call returns and is not stored.
	LoadFromFile(*Db, [&Port](const rapidjson::Value& Root, int32 Version, const FString& Name)
	             { Port.ParseCommunityGoalStats(Root, Version, Name); });
}

void FGlobalStats::LoadFromFile(const GameDB& Db, const FCommunityGoalReader& CommunityGoals)
{
	if (!FPaths::FileExists(AssetFile))
	{
		ServicesLog(LogGlobalStats, ELogVerbosity::Display, "Cannot load file [%s] - does not exist", *AssetFile);
		return;
	}
	// Not read at all past the bound: a file of gigabytes would otherwise be held whole, more than once.
	const int64 Size = IFileManager::Get().FileSize(AssetFile);
	// A negative size means that it could not be determined. Such a file is still read, and the
	// parser applies the same bound to its text. A file of exactly MaxFileBytes passes.
	if (Size >= 0 && static_cast<uint64>(Size) > MaxFileBytes)
	{
		ServicesLog(LogGlobalStats, ELogVerbosity::Error, "Cannot parse file [%s]: larger than %llu bytes",
		            *AssetFile, static_cast<unsigned long long>(MaxFileBytes));
		ForgetFileETag();
		return;
	}
	FString Text;
	if (!FFileHelper::LoadFileToString(Text, AssetFile))
	{
		// An unreadable file keeps its ETag, unlike one refused for its size or content.
		ServicesLog(LogGlobalStats, ELogVerbosity::Error, "Cannot open file [%s]", *AssetFile);
		return;
	}
	LoadFromFileText(Text, Db, CommunityGoals);
}

bool FGlobalStats::LoadFromFileText(const FString& Text, const GameDB& Db, const FCommunityGoalReader& CommunityGoals)
{
	// Any false result drops the ETag, a well-formed file with an unsupported metrics version
	// included.
	if (LoadFromText(Text, Db, CommunityGoals))
	{
		return true;
	}
	ForgetFileETag();
	return false;
}

void FGlobalStats::ForgetFileETag() const
{
	if (!FTesselClient::ForgetETag(AssetFile))
	{
		ServicesLog(LogGlobalStats, ELogVerbosity::Error, "Cannot remove the ETag of [%s]", *AssetFile);
	}
}

// Returns true only if the figures were filled. The community goals reader is called whenever the
// version is valid, even if the metrics then fail.
bool FGlobalStats::LoadFromText(const FString& Text, const GameDB& Db, const FCommunityGoalReader& CommunityGoals)
{
	// An empty text has no buffer at all, which the parser must never be handed (found by ServicesAnswersFuzzer).
	const std::string Bytes(Text.View());
	rapidjson::Document Root;
	FJsonParseError Error;
	if (!ParseJsonText(Bytes, Root, &Error, MaxFileBytes) || !Root.IsObject())
	{
		// Overruns of depth or size are logged with the parser's own message; syntax errors and a
		// root that is not an object share one text.
		const bool bBound = Error.Kind == FJsonParseError::EKind::TooDeep || Error.Kind == FJsonParseError::EKind::TooLarge;
		ServicesLog(LogGlobalStats, ELogVerbosity::Error, "Cannot parse file [%s]: %s", *AssetFile,
		            bBound ? *Error.Message : "invalid JSON format");
		return false;
	}
	// Stays -1 when the version is missing, not a number or outside int32. The range is tested
	// before the cast, as casting a double that does not fit is undefined. A fraction is cut off:
	// 12.9 becomes 12.
	int32 Version = -1;
	const auto Member = Root.FindMember("version");
	if (Member != Root.MemberEnd() && Member->value.IsNumber())
	{
		const double Number = Member->value.GetDouble();
		Version = Number >= static_cast<double>(INT32_MIN) && Number <= static_cast<double>(INT32_MAX)
		              ? static_cast<int32>(Number)
		              : -1;
	}
	if (Version < 0)
	{
		ServicesLog(LogGlobalStats, ELogVerbosity::Error, "Invalid version (%d) in file [%s]", Version,
		            *AssetFile);
		return false;
	}
	// The result is kept until the community goals have had the root, since they do not depend on
	// the metrics.
	const bool bFigures = ParseMetrics(Root, Db, Version);
	CommunityGoals(Root, Version, AssetName);
	return bFigures;
}

bool FGlobalStats::ParseMetrics(const rapidjson::Value& Root, const GameDB& Db, int32 Version)
{
	// The last decimal digit of the file's version is the metrics version: 132 gives 2 and is
	// read, 130 gives 0 and is refused.
	const int32 MetricsVersion = Version % 10;
	if (MetricsVersion != 2)
	{
		ServicesLog(LogGlobalStats, ELogVerbosity::Warning, "Not supported 'metrics' version (%d) in file [%s]",
		            MetricsVersion, *AssetFile);
		return false;
	}
	const auto Member = Root.FindMember("metrics");
	if (Member == Root.MemberEnd() || !Member->value.IsObject())
	{
		ServicesLog(LogGlobalStats, ELogVerbosity::Error, "Cannot find 'metrics' field in file [%s]", *AssetFile);
		return false;
	}
	// The earlier figures are given up only here; the returns above leave them in place.
	Metrics = FGlobalStatsMetrics();
	if (!JsonValueToStruct(Member->value, Metrics))
	{
		// A partly filled conversion is not kept.
		Metrics = FGlobalStatsMetrics();
		ServicesLog(LogGlobalStats, ELogVerbosity::Error, "Cannot parse 'metrics' data from file [%s]",
		            *AssetFile);
		return false;
	}
	Metrics.Resolve(Db);
	ServicesLog(LogGlobalStats, ELogVerbosity::Display,
	            "Parsing 'metrics' data completed successfully, file [%s]", *AssetFile);
	return true;
}
