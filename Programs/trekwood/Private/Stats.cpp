// `trekwood stats` reads a "globalStats.json" as the services subsystem does after a download, against the sample
// game database, and prints whether the figures are available, every metric and the subsystem's log lines. Without
// --file it reads the file the game keeps in its caches folder.

#include "Stats.h"

#include "Check.h"
#include "GameDB/GameDBFiles.h"
#include "GameDB/GameDBLoader.h"
#include "LiveContent/CommunityGoalStats.h"
#include "Misc/FileHelper.h"
#include "Misc/LowLevelOutput.h"
#include "Misc/Paths.h"
#include "Services/GlobalStats.h"
#include "Services/WGServicesSubsystem.h"

#include <cstdio>
#include <memory>

namespace Trekwood
{
	namespace
	{
		constexpr const char* Usage =
		    "Usage: trekwood stats [--file FILE] [--db FILE] [--content DIR]\n"
		    "\n"
		    "Reads FILE (default: the game's cached globalStats.json below the caches folder, when the Info.plist\n"
		    "switches the feature on) as the game reads a downloaded file: the 'metrics' are converted and\n"
		    "resolved against the game database, then the document goes to the community-goal reader. Prints\n"
		    "'available: yes' or 'available: no' and one line per metric (time span, value, database row) on\n"
		    "stdout, and the log lines on stderr. A file that does not parse loses its '.etag' beside it, as the\n"
		    "game's does.\n";

		const char* const SpanNames[] = {"NotSet", "Day", "Week", "Fortnight", "Month", "Quarter", "HalfYear", "Year", "Total"};

		std::string Head(const char* Name, const FGlobalStatsMetric& Metric)
		{
			const size_t Span = static_cast<size_t>(Metric.TimeSpanId);
			return std::string(Name) + ": " + (Span < std::size(SpanNames) ? SpanNames[Span] : "?");
		}
		void Print(const char* Name, const FGlobalStatsNumericMetric& Metric)
		{
			std::printf("%s %lld\n", Head(Name, Metric).c_str(), static_cast<long long>(Metric.Value));
		}
		template <typename T>
		void PrintRow(const char* Name, const T& Metric)
		{
			std::printf("%s '%s' row %d\n", Head(Name, Metric).c_str(), *Metric.Value, Metric.Id.GetIndex());
		}
		void Print(const char* Name, const FGlobalStatsCharacterClassMetric& Metric) { PrintRow(Name, Metric); }
		void Print(const char* Name, const FGlobalStatsRouteMetric& Metric) { PrintRow(Name, Metric); }
		void Print(const char* Name, const FGlobalStatsFishMetric& Metric) { PrintRow(Name, Metric); }
		void Print(const char* Name, const FGlobalStatsEffecstMetric& Metric)
		{
			std::printf("%s", Head(Name, Metric).c_str());
			for (const auto& [Key, Count] : Metric.Value)
			{
				std::printf(" '%s'=%lld", *Key, static_cast<long long>(Count));
			}
			std::printf(" rows");
			for (const auto& [Row, Count] : Metric.Items)
			{
				std::printf(" %d=%lld", Row.GetIndex(), static_cast<long long>(Count));
			}
			std::printf("\n");
		}
	} // namespace

	int RunStats(const FParsedArgs& Args)
	{
		if (Args.Has("help"))
		{
			PrintHelpText(Usage);
			return 0;
		}
		if (!Args.Positional().empty())
		{
			throw FUsageError("stats: unexpected argument '" + Args.Positional()[0] + "'");
		}
		const std::string ContentDir = ResolveContentDir(Args);
		const std::string DbPath = Args.Get("db").value_or(GameDBFilePath(ContentDir));
		auto Db = std::make_unique<GameDB>();
		std::string Error;
		if (!LoadGameDBFile(DbPath, *Db, Error))
		{
			PrintError(Error);
			return Exit::Content;
		}

		FGlobalStats Stats;
		if (const std::optional<std::string> File = Args.Get("file"))
		{
			// A file the user names must be there and readable: an absent one is no empty table.
			TArray<uint8> Bytes;
			FString Reason;
			if (!FFileHelper::LoadFileToArray(Bytes, FString(*File), &Reason))
			{
				return FailContent("stats: " + Reason.ToStdString());
			}
			Stats.bActive = true;
			Stats.AssetName = FPaths::GetCleanFilename(FString(*File));
			Stats.AssetFile = FString(*File);
		}
		FScopedLowLevelOutputCapture Output;
		if (!Args.Has("file"))
		{
			// The configuration and the Info.plist decide where the game keeps its file.
			auto Owner = std::make_unique<UWGServicesSubsystem>();
			Stats.LoadConfig(*MakeRealServicesPort(*Owner));
		}
		if (Stats.bActive)
		{
			Stats.LoadFromFile(*Db, [](const rapidjson::Value& Root, int32 Version, const FString& Name)
			                   { ParseCommunityGoalStats(Root, Version, Name); });
		}
		const bool bAvailable = Stats.Metrics.bResolved;
		std::printf("available: %s\n", bAvailable ? "yes" : "no");
#define GLOBAL_STATS_METRIC(Name, Kind) Print(#Name, Stats.Metrics.Name);
#include "Services/GlobalStatsMetrics.inc"
#undef GLOBAL_STATS_METRIC
		std::fflush(stdout);
		for (const FString& Line : Output.GetLines())
		{
			std::fputs(*Line, stderr);
		}
		return bAvailable ? 0 : 1;
	}
} // namespace Trekwood
