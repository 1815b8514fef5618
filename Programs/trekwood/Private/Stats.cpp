// `trekwood stats` reads a "globalStats.json" as the services subsystem does after a download, against the sample
// game database, and prints whether the figures are available, every metric and the subsystem's log lines. Without
// --file it reads the file the game keeps in its caches folder.

#include "Stats.h"

#include "Check.h"
#include "Core/Utf8.h"
#include "GameDB/GameDBFiles.h"
#include "GameDB/GameDBLoader.h"
#include "LiveContent/CommunityGoalStats.h"
#include "Misc/LowLevelOutput.h"
#include "Misc/Paths.h"
#include "OutputFile.h"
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
		    "Reads FILE (- for standard input; default: the game's cached globalStats.json below the caches folder,\n"
		    "when the Info.plist switches the feature on) as the game reads a downloaded file: the 'metrics' are\n"
		    "converted and resolved against the game database, then the document goes to the community-goal\n"
		    "reader. Prints 'available: yes' or 'available: no' and one line per metric (time span, value,\n"
		    "database row) on stdout, and the log lines on stderr; the file's texts show their control characters\n"
		    "as \\xNN. A file that does not parse loses its '.etag' beside it, as the game's does. A file larger\n"
		    "than 4 MiB is refused. Content/Stats/globalStats.json is a sample of the service's file.\n";

		const char* const SpanNames[] = {"NotSet", "Day", "Week", "Fortnight", "Month", "Quarter", "HalfYear", "Year", "Total"};

		std::string Head(const char* Name, const FGlobalStatsMetric& Metric)
		{
			const size_t Span = static_cast<size_t>(Metric.TimeSpanId);
			return std::string(Name) + ": " + (Span < std::size(SpanNames) ? SpanNames[Span] : "?");
		}
		// The file's texts as they may reach the terminal.
		std::string Shown(const FString& Text)
		{
			return "'" + Utf8::Escaped(Text.View()) + "'";
		}
		std::string Line(const char* Name, const FGlobalStatsNumericMetric& Metric)
		{
			return Head(Name, Metric) + " " + std::to_string(Metric.Value) + "\n";
		}
		template <typename T>
		std::string RowLine(const char* Name, const T& Metric)
		{
			return Head(Name, Metric) + " " + Shown(Metric.Value) + " row " + std::to_string(Metric.Id.GetIndex()) + "\n";
		}
		std::string Line(const char* Name, const FGlobalStatsCharacterClassMetric& Metric) { return RowLine(Name, Metric); }
		std::string Line(const char* Name, const FGlobalStatsRouteMetric& Metric) { return RowLine(Name, Metric); }
		std::string Line(const char* Name, const FGlobalStatsFishMetric& Metric) { return RowLine(Name, Metric); }
		std::string Line(const char* Name, const FGlobalStatsEffecstMetric& Metric)
		{
			std::string Out = Head(Name, Metric);
			for (const auto& [Key, Count] : Metric.Value)
			{
				Out += " " + Shown(Key) + "=" + std::to_string(Count);
			}
			Out += " rows";
			for (const auto& [Row, Count] : Metric.Items)
			{
				Out += " " + std::to_string(Row.GetIndex()) + "=" + std::to_string(Count);
			}
			return Out + "\n";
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
		const std::optional<std::string> File = Args.Get("file");
		FString Text;
		if (File)
		{
			// A file the user names must be there and readable: an absent one is no empty table.
			std::string Why;
			if (!ReadInputText(*File, Text, Why))
			{
				return FailContent("stats: " + Why);
			}
			Stats.bActive = true;
			Stats.AssetName = *File == "-" ? FString("globalStats.json") : FPaths::GetCleanFilename(FString(*File));
			Stats.AssetFile = FString(*File);
		}
		FScopedLowLevelOutputCapture Output;
		const auto ReadCommunityGoals = [](const rapidjson::Value& Root, int32 Version, const FString& Name)
		{ ParseCommunityGoalStats(Root, Version, Name); };
		if (!File)
		{
			// The configuration and the Info.plist decide where the game keeps its file.
			auto Owner = std::make_unique<UWGServicesSubsystem>();
			Stats.LoadConfig(*MakeRealServicesPort(*Owner));
			if (Stats.bActive)
			{
				Stats.LoadFromFile(*Db, ReadCommunityGoals);
			}
		}
		else if (*File == "-")
		{
			Stats.LoadFromText(Text, *Db, ReadCommunityGoals);
		}
		else
		{
			Stats.LoadFromFileText(Text, *Db, ReadCommunityGoals);
		}
		const bool bAvailable = Stats.Metrics.bResolved;
		std::string Report = std::string("available: ") + (bAvailable ? "yes" : "no") + "\n";
#define GLOBAL_STATS_METRIC(Name, Kind) Report += Line(#Name, Stats.Metrics.Name);
#include "Services/GlobalStatsMetrics.inc"
#undef GLOBAL_STATS_METRIC
		// Through the program's one output writer, so a closed or full standard output is reported with its reason.
		FOutputFile Out;
		Out.Open("-");
		Out.Write(Report);
		const int Written = Out.CloseOrReport("stats: ");
		for (const FString& Line : Output.GetLines())
		{
			std::fputs(*Line, stderr);
		}
		if (Written != 0)
		{
			return Written;
		}
		return bAvailable ? 0 : 1;
	}
} // namespace Trekwood
