// Game database load speed next to RapidJSON parsing the same text alone into a document (the default grammar, parsed
// iteratively, with the document's own pool allocator), on large databases that the build generates from the schema
// (make_large_gamedb.py): the game database's own tables with their rows shuffled (the loader sorts every table) and in
// key order (as an export that writes sorted tables gives them), and the reader's test tables, which hold every key and
// column kind. Times are the benchmark thread's CPU time, so that other work on the machine does not skew the ratio.
// The loader's own parse decodes the strings into a buffer of their own instead of gathering each on the parser's
// stack and copying it again into the pool; that parse is timed alone too, to show what the reading after it costs. The
// last lines give the times, the load's ratio to each parse and the memory that each adds at its peak, measured as the
// growth of the maximum resident set size of a child process that does only that.
//
// Key shapes that once made the name index quadratic are timed at several sizes: the sample database with "Legs"
// made of one key repeated, or of keys "SharedPrefixLeg_%06d" beside "A" and "B" (all alike in length and in their
// first eight bytes). Their load time per row must stay flat as the rows grow. The sizes of a shape are timed in turn
// each iteration, each load after one of its own size as if the size were timed alone, so that the largest and the
// smallest meet the same machine; the figure is the median of each iteration's ratio.
//
// A subject that cannot be read, parsed or loaded reports its figure as failed, with the reason, and the program
// answers 1, as it does when a figure is over its target.

#include "GameDB/GameDBLoader.h"
#include "GameDB/GameDBParse.h"
#include "GameDB/Generated/TestGameDB.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace
{
	using TrekwoodBench::FClock;
	using TrekwoodBench::Median;
	using TrekwoodBench::PeakKiBOf;

	// The load must stay within this many times the bare parse: the game's own tables under it, the reader's test
	// tables (every key and column kind) within half as much again.
	constexpr double TargetRatio = 0.9;
	constexpr double TestTablesTargetRatio = 1.5;
	// A key shape's load time per row at its largest size against its smallest.
	constexpr double TargetPerRowGrowth = 1.15;

	struct FSubject
	{
		using FTimedLoad = double (*)(const std::string& Text, FGameDBLoadDiagnostics& Diagnostics);

		FSubject(const char* InLabel, const char* InPath, const FGameDBCatalogue& InCatalogue, FTimedLoad InTimedLoad)
		    : Label(InLabel)
		    , Path(InPath)
		    , Catalogue(&InCatalogue)
		    , TimedLoad(InTimedLoad)
		{
		}

		const char* Label;
		const char* Path; // none for a generated key shape, whose Text is made in place
		size_t ShapeRows = 0; // the rows of "Legs" in a key shape
		const FGameDBCatalogue* Catalogue;
		// Loads Text into a fresh record, destroyed outside the timed span; returns the load's time in seconds, or a
		// negative value when the load failed.
		FTimedLoad TimedLoad;
		std::string Text;
		// Why the subject failed (its text could not be read, parsed or loaded): its figure says "failed".
		std::string Failure;
		size_t Rows = 0;
		size_t TablesRead = 0;
		double ParseSeconds = 0.0;
		double LoaderParseSeconds = 0.0;
		double LoadSeconds = 0.0;
		double Ratio = 0.0;
		double LoaderParseRatio = 0.0;
		long ParsePeakKiB = -1;
		long LoaderParsePeakKiB = -1;
		long LoadPeakKiB = -1;
	};

	double Seconds(FClock::time_point Start, FClock::time_point End)
	{
		return End - Start;
	}

	// glibc keeps small freed blocks apart and merges them all at the next large request: after a record of many
	// rows is destroyed, that work would fall into whichever timed span allocates next. One large request here
	// does it outside every span.
	void SettleHeap()
	{
		void* Block = std::malloc(size_t(1) << 20);
		benchmark::DoNotOptimize(Block);
		std::free(Block);
	}

	// The load of a text held in a string, as a program that reads a file into one calls it.
	template <typename RecordT, bool (*Load)(const std::string&, RecordT&, FGameDBLoadDiagnostics*)>
	double TimedLoadOf(const std::string& Text, FGameDBLoadDiagnostics& Diagnostics)
	{
		auto Record = std::make_unique<RecordT>();
		const FClock::time_point Start = FClock::now();
		const bool bLoaded = Load(Text, *Record, &Diagnostics);
		const FClock::time_point End = FClock::now();
		benchmark::DoNotOptimize(Record.get());
		Record.reset();
		SettleHeap();
		return bLoaded ? Seconds(Start, End) : -1.0;
	}

	bool LoadGame(const std::string& Text, GameDB& Db, FGameDBLoadDiagnostics* Diagnostics)
	{
		return LoadGameDBFromJson(Text, Db, Diagnostics);
	}

	bool LoadTestTables(const std::string& Text, GameDBTest::FTestGameDB& Db, FGameDBLoadDiagnostics* Diagnostics)
	{
		return LoadGameDBRecordFromJson(Text, GameDBTest::GetTestCatalogue(), &Db, Diagnostics);
	}

	// What the loader itself starts with: a document with its own pool allocator, parsed iteratively.
	bool BareParse(const std::string& Text)
	{
		rapidjson::Document Document;
		Document.Parse<rapidjson::kParseIterativeFlag>(Text.c_str());
		benchmark::DoNotOptimize(&Document);
		return !Document.HasParseError() && Document.IsObject();
	}

	// The loader's own parse, alone.
	bool LoaderParse(const std::string& Text)
	{
		std::unique_ptr<char[]> Strings;
		rapidjson::Document Document;
		ParseGameDBText(Document, Text.c_str(), Text.size(), Strings);
		benchmark::DoNotOptimize(&Document);
		return !Document.HasParseError() && Document.IsObject();
	}

	std::vector<FSubject>& Subjects()
	{
		static std::vector<FSubject> All = {
		    {"GameDB", TREKWOOD_GAMEDB_LARGE, GetGameDBCatalogue(), &TimedLoadOf<GameDB, &LoadGame>},
		    {"GameDBInKeyOrder", TREKWOOD_GAMEDB_LARGE_IN_KEY_ORDER, GetGameDBCatalogue(),
		     &TimedLoadOf<GameDB, &LoadGame>},
		    {"TestTables", TREKWOOD_GAMEDB_LARGE_TEST_TABLES, GameDBTest::GetTestCatalogue(),
		     &TimedLoadOf<GameDBTest::FTestGameDB, &LoadTestTables>},
		};
		if (All.size() == 3)
		{
			for (const char* Shape : {"RepeatedKeyLegs", "SharedPrefixLegs"})
			{
				for (const size_t Rows : {10000u, 50000u, 200000u})
				{
					FSubject& Subject =
					    All.emplace_back(Shape, nullptr, GetGameDBCatalogue(), &TimedLoadOf<GameDB, &LoadGame>);
					Subject.ShapeRows = Rows;
				}
			}
		}
		return All;
	}

	// The sample database with its "Legs" replaced by Rows rows: "B" and then every key "A", or
	// "SharedPrefixLeg_%06d" in a scrambled order after "A" and "B" (the sample's references name those two).
	std::string MakeLegsShape(bool bRepeated, size_t Rows)
	{
		std::ifstream In(TREKWOOD_SAMPLE_GAMEDB, std::ios::binary);
		const std::string Sample((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
		rapidjson::Document Document;
		Document.Parse(Sample.c_str());
		if (Document.HasParseError() || !Document.IsObject() || !Document.HasMember("Legs"))
		{
			return {};
		}
		rapidjson::StringBuffer Buffer;
		rapidjson::Writer<rapidjson::StringBuffer> Writer(Buffer);
		Writer.StartObject();
		for (auto It = Document.MemberBegin(); It != Document.MemberEnd(); ++It)
		{
			Writer.Key(It->name.GetString(), It->name.GetStringLength());
			if (std::string_view(It->name.GetString()) != "Legs")
			{
				It->value.Accept(Writer);
				continue;
			}
			Writer.StartObject();
			for (size_t Row = 0; Row < Rows; ++Row)
			{
				char Key[48];
				if (bRepeated || Row < 2)
				{
					std::snprintf(Key, sizeof(Key), "%s", (bRepeated ? Row != 0 : Row == 0) ? "A" : "B");
				}
				else
				{
					std::snprintf(Key, sizeof(Key), "SharedPrefixLeg_%06zu", (Row * 7919) % Rows);
				}
				Writer.Key(Key);
				Writer.StartObject();
				for (const char* Column : {"VisualLink", "Start", "End", "NextLeg"})
				{
					Writer.Key(Column);
					Writer.String(Column[0] == 'V' ? "" : "A");
				}
				Writer.EndObject();
			}
			Writer.EndObject();
		}
		Writer.EndObject();
		return std::string(Buffer.GetString(), Buffer.GetSize());
	}

	void BM_BareParse(benchmark::State& State, FSubject* Subject)
	{
		for (auto _ : State)
		{
			const FClock::time_point Start = FClock::now();
			const bool bParsed = BareParse(Subject->Text);
			const double Elapsed = Seconds(Start, FClock::now());
			if (!bParsed)
			{
				Subject->Failure = "the text does not parse";
				State.SkipWithError(Subject->Failure.c_str());
				return;
			}
			State.SetIterationTime(Elapsed);
		}
		State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(Subject->Text.size()));
	}

	void BM_Load(benchmark::State& State, FSubject* Subject)
	{
		for (auto _ : State)
		{
			FGameDBLoadDiagnostics Diagnostics;
			const double Elapsed = Subject->TimedLoad(Subject->Text, Diagnostics);
			if (Elapsed < 0.0)
			{
				Subject->Failure = "the database does not load: " + Diagnostics.Describe();
				State.SkipWithError(Subject->Failure.c_str());
				return;
			}
			State.SetIterationTime(Elapsed);
		}
		State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(Subject->Text.size()));
		State.counters["rows"] = static_cast<double>(Subject->Rows);
		State.counters["tables"] = static_cast<double>(Subject->TablesRead);
	}

	// A subject's times over the iterations of one benchmark.
	struct FTimes
	{
		std::vector<double> Parses;
		std::vector<double> LoaderParses;
		std::vector<double> Loads;
		std::vector<double> Ratios;
		std::vector<double> LoaderParseRatios;

		void Settle(FSubject& Subject) const
		{
			Subject.ParseSeconds = Median(Parses);
			Subject.LoaderParseSeconds = Median(LoaderParses);
			Subject.LoadSeconds = Median(Loads);
			Subject.Ratio = Median(Ratios);
			Subject.LoaderParseRatio = Median(LoaderParseRatios);
		}
	};

	// A bare parse, the loader's parse and a load in turn: all meet the same machine, so that the medians of the
	// ratios hold even while other work comes and goes. Answers the seconds of the three, or a negative value (the
	// benchmark stopped, the subject's Failure set) when one failed.
	template <typename StateT>
	double TimeParsesAndLoad(StateT& State, FSubject& Subject, FTimes& Times)
	{
		const FClock::time_point Start = FClock::now();
		const bool bParsed = BareParse(Subject.Text);
		const FClock::time_point Parsed = FClock::now();
		const bool bLoaderParsed = LoaderParse(Subject.Text);
		const double Parse = Seconds(Start, Parsed);
		const double LoaderParsed = Seconds(Parsed, FClock::now());
		FGameDBLoadDiagnostics Diagnostics;
		const double Load = Subject.TimedLoad(Subject.Text, Diagnostics);
		if (!bParsed || !bLoaderParsed || Load < 0.0)
		{
			Subject.Failure = !bParsed         ? std::string("the text does not parse")
			                  : !bLoaderParsed ? std::string("the loader's parse fails")
			                                   : "the database does not load: " + Diagnostics.Describe();
			State.SkipWithError(Subject.Failure.c_str());
			return -1.0;
		}
		Times.Parses.push_back(Parse);
		Times.LoaderParses.push_back(LoaderParsed);
		Times.Loads.push_back(Load);
		Times.Ratios.push_back(Load / Parse);
		Times.LoaderParseRatios.push_back(Load / LoaderParsed);
		return Parse + LoaderParsed + Load;
	}

	// Each iteration times the subject in turn; the summary reports this one.
	void BM_LoadAgainstParse(benchmark::State& State, FSubject* Subject)
	{
		FTimes Times;
		for (auto _ : State)
		{
			const double Elapsed = TimeParsesAndLoad(State, *Subject, Times);
			if (Elapsed < 0.0)
			{
				return;
			}
			State.SetIterationTime(Elapsed);
		}
		Times.Settle(*Subject);
		State.counters["parse_ms"] = Subject->ParseSeconds * 1e3;
		State.counters["loader_parse_ms"] = Subject->LoaderParseSeconds * 1e3;
		State.counters["load_ms"] = Subject->LoadSeconds * 1e3;
		State.counters["ratio"] = Subject->Ratio;
	}

	// A key shape's sizes, smallest first, and the median over the iterations of the per-row load time of the
	// largest against the smallest.
	struct FShape
	{
		const char* Label;
		std::vector<FSubject*> Sizes;
		double Growth = 0.0;
	};

	std::vector<FShape>& Shapes()
	{
		static std::vector<FShape> All;
		return All;
	}

	// Every size of the shape in turn each iteration, each timed as BM_LoadAgainstParse times it, after one untimed
	// load of its own text: so each meets the memory and the caches that the iteration before left it when the size
	// is timed alone, and the sizes meet the same machine as one another.
	void BM_ShapeInTurn(benchmark::State& State, FShape* Shape)
	{
		std::vector<FTimes> Times(Shape->Sizes.size());
		std::vector<double> Growths;
		for (auto _ : State)
		{
			double Elapsed = 0.0;
			double FirstPerRow = 0.0;
			double LastPerRow = 0.0;
			for (size_t Size = 0; Size < Shape->Sizes.size(); ++Size)
			{
				FSubject& Subject = *Shape->Sizes[Size];
				FGameDBLoadDiagnostics Diagnostics;
				if (Subject.TimedLoad(Subject.Text, Diagnostics) < 0.0)
				{
					Subject.Failure = "the database does not load: " + Diagnostics.Describe();
					State.SkipWithError(Subject.Failure.c_str());
					return;
				}
				const double Seconds = TimeParsesAndLoad(State, Subject, Times[Size]);
				if (Seconds < 0.0)
				{
					return;
				}
				Elapsed += Seconds;
				LastPerRow = Times[Size].Loads.back() / static_cast<double>(Subject.ShapeRows);
				FirstPerRow = Size == 0 ? LastPerRow : FirstPerRow;
			}
			State.SetIterationTime(Elapsed);
			Growths.push_back(LastPerRow / FirstPerRow);
		}
		for (size_t Size = 0; Size < Shape->Sizes.size(); ++Size)
		{
			Times[Size].Settle(*Shape->Sizes[Size]);
		}
		Shape->Growth = Median(Growths);
		State.counters["growth"] = Shape->Growth;
	}

	// In one allocation of the file's size, so that reading leaves no freed memory behind for a parse to reuse.
	bool ReadText(FSubject& Subject)
	{
		if (!Subject.Path)
		{
			Subject.Text = MakeLegsShape(std::string_view(Subject.Label) == "RepeatedKeyLegs", Subject.ShapeRows);
			if (Subject.Text.empty())
			{
				Subject.Failure = std::string("cannot read ") + TREKWOOD_SAMPLE_GAMEDB;
				return false;
			}
			return true;
		}
		std::ifstream In(Subject.Path, std::ios::binary | std::ios::ate);
		const std::streamoff Size = In ? static_cast<std::streamoff>(In.tellg()) : -1;
		if (Size >= 0)
		{
			Subject.Text.resize(static_cast<size_t>(Size));
			In.seekg(0);
			In.read(Subject.Text.data(), Size);
		}
		if (Size < 0 || !In)
		{
			Subject.Failure = std::string("cannot read ") + Subject.Path;
			return false;
		}
		return true;
	}

	// Before this process has parsed anything: a child that reuses memory freed here would not grow to its peak.
	void MeasurePeaks(FSubject& Subject)
	{
		Subject.ParsePeakKiB = PeakKiBOf([&] { return BareParse(Subject.Text); });
		Subject.LoaderParsePeakKiB = PeakKiBOf([&] { return LoaderParse(Subject.Text); });
		Subject.LoadPeakKiB = PeakKiBOf(
		    [&]
		    {
			    FGameDBLoadDiagnostics Diagnostics;
			    return Subject.TimedLoad(Subject.Text, Diagnostics) >= 0.0;
		    });
	}

	// Rows: every row of each table that is read, a single-row table counting one.
	bool CountRows(FSubject& Subject)
	{
		const FGameDBCatalogue& Catalogue = *Subject.Catalogue;
		rapidjson::Document Document;
		Document.Parse<rapidjson::kParseIterativeFlag>(Subject.Text.c_str());
		if (Document.HasParseError() || !Document.IsObject())
		{
			Subject.Failure = "the text does not parse";
			return false;
		}
		for (int32 Index = 0; Index < Catalogue.TableCount; ++Index)
		{
			const FGameDBTableDesc& Table = Catalogue.Tables[Index];
			const auto Member = Document.FindMember(Table.Name);
			if (!Table.bActive || Member == Document.MemberEnd() || !Member->value.IsObject())
			{
				continue;
			}
			Subject.Rows += Table.bSingle ? 1 : Member->value.MemberCount();
			++Subject.TablesRead;
		}
		return true;
	}

	// One line per key shape: the median load time per row at each size, and the median of how far the largest
	// strayed from the smallest in each iteration. The figure is failed when a size failed, and not measured unless
	// the shape was timed.
	bool SummariseShape(const FShape& Shape)
	{
		const std::string Figure = std::string(Shape.Label) + " load time per row, largest to smallest";
		std::string Line = std::string(Shape.Label) + ": load time per row (medians)";
		const char* Separator = "";
		for (const FSubject* Subject : Shape.Sizes)
		{
			if (!Subject->Failure.empty())
			{
				std::printf("%s, %zu rows: failed: %s\n", Shape.Label, Subject->ShapeRows, Subject->Failure.c_str());
				return TrekwoodBench::ReportFailedFigure(Figure.c_str(), TrekwoodBench::EBound::AtMost,
				                                         TargetPerRowGrowth);
			}
			char Part[96];
			std::snprintf(Part, sizeof(Part), "%s %zu rows %.0f ns (ratio to the bare parse %.2f)", Separator,
			              Subject->ShapeRows, Subject->LoadSeconds * 1e9 / static_cast<double>(Subject->ShapeRows),
			              Subject->Ratio);
			Line += Part;
			Separator = ",";
		}
		const bool bMeasured = Shape.Growth > 0.0;
		if (bMeasured)
		{
			char Part[80];
			std::snprintf(Part, sizeof(Part), "; largest to smallest %.2f (median of each iteration's)", Shape.Growth);
			Line += Part;
			std::printf("%s\n", Line.c_str());
		}
		return TrekwoodBench::ReportFigure(Figure.c_str(), Shape.Growth, TrekwoodBench::EBound::AtMost,
		                                   TargetPerRowGrowth, bMeasured);
	}

	// One subject's lines and figure: failed when its text could not be read or loaded, not measured when its
	// benchmark was not run.
	bool Summarise(const FSubject& Subject)
	{
		const double Target =
		    Subject.Catalogue == &GameDBTest::GetTestCatalogue() ? TestTablesTargetRatio : TargetRatio;
		const std::string Figure = std::string(Subject.Label) + " load against the bare parse";
		if (!Subject.Failure.empty())
		{
			std::printf("%s: failed: %s\n", Subject.Label, Subject.Failure.c_str());
			return TrekwoodBench::ReportFailedFigure(Figure.c_str(), TrekwoodBench::EBound::AtMost, Target);
		}
		if (Subject.ParseSeconds <= 0.0 || Subject.LoadSeconds <= 0.0)
		{
			return TrekwoodBench::ReportFigure(Figure.c_str(), 0.0, TrekwoodBench::EBound::AtMost, Target, false);
		}
		const double Ratio = Subject.Ratio;
		std::printf(
		    "%s: %.2f MiB of text, %zu rows in %zu tables read (of %d): bare parse %.2f ms, the loader's "
		    "parse %.2f ms, load %.2f ms (medians); median ratio of the load to the bare parse %.2f (target %.1f: "
		    "%s), to its own parse %.2f\n",
		    Subject.Label, static_cast<double>(Subject.Text.size()) / (1024.0 * 1024.0), Subject.Rows,
		    Subject.TablesRead, Subject.Catalogue->TableCount, Subject.ParseSeconds * 1e3,
		    Subject.LoaderParseSeconds * 1e3, Subject.LoadSeconds * 1e3, Ratio, Target,
		    Ratio <= Target ? "within" : "OVER", Subject.LoaderParseRatio);
		std::printf(
		    "%s: peak memory added (max RSS of a child): bare parse %.1f MiB, the loader's parse %.1f MiB, load "
		    "%.1f MiB\n",
		    Subject.Label, static_cast<double>(Subject.ParsePeakKiB) / 1024.0,
		    static_cast<double>(Subject.LoaderParsePeakKiB) / 1024.0,
		    static_cast<double>(Subject.LoadPeakKiB) / 1024.0);
		return TrekwoodBench::ReportFigure(Figure.c_str(), Ratio, TrekwoodBench::EBound::AtMost, Target);
	}
} // namespace

// Answers 1 when a figure is over its target or failed.
int main(int Argc, char** Argv)
{
#if defined(M_MMAP_THRESHOLD) && defined(M_TRIM_THRESHOLD)
	// Freed memory stays with the process, and large blocks come from the heap like small ones. Otherwise the
	// allocator's thresholds, which move with every large block freed, decide whether an iteration finds its memory
	// again or faults every page of it in anew: the largest key shapes loaded 1.7 times slower per row, and their
	// bare parse 1.5 times, after the smaller sizes had run than when run alone. Both sides of every ratio run so.
	// 32 MiB is the most that glibc takes for the first (it refuses more, and keeps its moving threshold then).
	mallopt(M_MMAP_THRESHOLD, 32 << 20);
	mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
	benchmark::Initialize(&Argc, Argv);
	if (benchmark::ReportUnrecognizedArguments(Argc, Argv))
	{
		return 1;
	}
	// A subject whose text cannot be had is not timed; the others still are, and its figure says why it failed.
	for (FSubject& Subject : Subjects())
	{
		ReadText(Subject);
	}
	for (FSubject& Subject : Subjects())
	{
		if (Subject.Failure.empty() && Subject.Path)
		{
			MeasurePeaks(Subject);
		}
	}
	for (FSubject& Subject : Subjects())
	{
		if (!Subject.Path)
		{
			if (Shapes().empty() || std::string_view(Shapes().back().Label) != Subject.Label)
			{
				Shapes().push_back(FShape{Subject.Label, {}});
			}
			Shapes().back().Sizes.push_back(&Subject);
			continue;
		}
		if (!Subject.Failure.empty() || !CountRows(Subject))
		{
			continue;
		}
		const std::string Label = Subject.Label;
		benchmark::RegisterBenchmark((Label + "/BareParse").c_str(), &BM_BareParse, &Subject)
		    ->Unit(benchmark::kMillisecond)
		    ->UseManualTime();
		benchmark::RegisterBenchmark((Label + "/Load").c_str(), &BM_Load, &Subject)
		    ->Unit(benchmark::kMillisecond)
		    ->UseManualTime();
		benchmark::RegisterBenchmark((Label + "/LoadAgainstParse").c_str(), &BM_LoadAgainstParse, &Subject)
		    ->Unit(benchmark::kMillisecond)
		    ->UseManualTime()
		    ->MinTime(2.0);
	}
	for (FShape& Shape : Shapes())
	{
		bool bReady = true;
		for (FSubject* Subject : Shape.Sizes)
		{
			bReady = Subject->Failure.empty() && CountRows(*Subject) && bReady;
		}
		if (bReady)
		{
			benchmark::RegisterBenchmark((std::string(Shape.Label) + "/SizesInTurn").c_str(), &BM_ShapeInTurn, &Shape)
			    ->Unit(benchmark::kMillisecond)
			    ->UseManualTime()
			    ->MinTime(3.0);
		}
	}
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	bool bAllMet = true;
	for (const FSubject& Subject : Subjects())
	{
		if (Subject.Path)
		{
			bAllMet = Summarise(Subject) && bAllMet;
		}
	}
	for (const FShape& Shape : Shapes())
	{
		bAllMet = SummariseShape(Shape) && bAllMet;
	}
	return bAllMet ? 0 : 1;
}
