// Event script load speed next to RapidJSON parsing the same texts alone, on a corpus the build generates
// (make_event_corpus.py): about 2,000 scripts of 50 nodes, with include scripts spliced in twice a script. The load
// is what start-up does over the game database: the include texts into the database, every script in row order,
// then the caches emptied. The bare parse reads each text into a document (the default grammar, iteratively, the
// document's own pool). Times are the benchmark thread's CPU time; the last lines give the medians, the ratio and
// the memory each adds at its peak (the growth of the maximum resident set size of a child that does only that).

#include "Events/EventDatabase.h"
#include "Events/EventLoader.h"
#include "GameDB/GameDBLoader.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
	using TrekwoodBench::FClock;

	// The load must stay within this many times the bare parse.
	constexpr double TargetRatio = 1.2;

	struct FCorpus
	{
		std::unique_ptr<GameDB> Db;
		std::vector<std::string> Texts; // by row of GeneratedEventScripts
		size_t Bytes = 0;
		size_t Includes = 0;
		double ParseSeconds = 0.0;
		double LoadSeconds = 0.0;
		double Ratio = 0.0;
		long ParsePeakKiB = -1;
		long LoadPeakKiB = -1;
		size_t Nodes = 0;
	};

	FCorpus& Corpus()
	{
		static FCorpus Instance;
		return Instance;
	}

	bool ReadFile(const char* Path, std::string& Out)
	{
		std::ifstream In(Path, std::ios::binary);
		std::ostringstream Text;
		if (!In || !(Text << In.rdbuf()))
		{
			std::fprintf(stderr, "cannot read %s\n", Path);
			return false;
		}
		Out = Text.str();
		return true;
	}

	bool IsInclude(const std::string& Key)
	{
		return Key.rfind("Include/", 0) == 0;
	}

	bool BareParse(const FCorpus& C)
	{
		for (const std::string& Text : C.Texts)
		{
			rapidjson::Document Document;
			Document.Parse<rapidjson::kParseIterativeFlag>(Text.c_str());
			benchmark::DoNotOptimize(&Document);
			if (Document.HasParseError() || !Document.IsObject())
			{
				return false;
			}
		}
		return true;
	}

	// Start-up's loading over one fresh database, destroyed outside the timed span by the caller.
	bool Load(const FCorpus& C, FEventDatabase& Database)
	{
		for (uint32 Row = 0; Row < C.Texts.size(); ++Row)
		{
			if (IsInclude(C.Db->GeneratedEventScripts[Row].Name))
			{
				Database.IncludeTexts[Row] = C.Texts[Row];
			}
		}
		std::string Error;
		for (uint32 Row = 0; Row < C.Texts.size(); ++Row)
		{
			if (!LoadEventDefinitionFromJson(Database, Row, C.Texts[Row].c_str(), *C.Db, Error))
			{
				std::fprintf(stderr, "%s: %s\n", C.Db->GeneratedEventScripts[Row].Name.c_str(), Error.c_str());
				return false;
			}
		}
		ClearEventScriptCaches(Database);
		return true;
	}

	double TimedLoad(const FCorpus& C, size_t* Nodes = nullptr)
	{
		auto Database = std::make_unique<FEventDatabase>();
		const double Start = FClock::now();
		const bool bLoaded = Load(C, *Database);
		const double End = FClock::now();
		if (Nodes != nullptr)
		{
			*Nodes = Database->Nodes.size();
		}
		return bLoaded ? End - Start : -1.0;
	}

	// A bare parse and a load in turn, each iteration, so that both meet the same machine.
	void BM_LoadAgainstParse(benchmark::State& State)
	{
		FCorpus& C = Corpus();
		const auto Parse = [&C] {
			const double Start = FClock::now();
			const bool bParsed = BareParse(C);
			return bParsed ? FClock::now() - Start : -1.0;
		};
		TrekwoodBench::FPairedMedians Times;
		if (!TrekwoodBench::TimeInTurn(State, Parse, [&C] { return TimedLoad(C, &C.Nodes); },
		                               "the corpus does not parse or load", Times))
		{
			return;
		}
		C.ParseSeconds = Times.Bare;
		C.LoadSeconds = Times.Subject;
		C.Ratio = Times.Ratio;
		State.counters["parse_ms"] = C.ParseSeconds * 1e3;
		State.counters["load_ms"] = C.LoadSeconds * 1e3;
		State.counters["ratio"] = C.Ratio;
		State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(C.Bytes));
	}

	bool Prepare(FCorpus& C)
	{
		std::string DbText;
		std::string CorpusText;
		if (!ReadFile(TREKWOOD_EVENT_CORPUS_DB, DbText) || !ReadFile(TREKWOOD_EVENT_CORPUS, CorpusText))
		{
			return false;
		}
		C.Db = std::make_unique<GameDB>();
		FGameDBLoadDiagnostics Why;
		if (!LoadGameDBFromJson(DbText.c_str(), *C.Db, &Why))
		{
			std::fprintf(stderr, "the corpus's game database does not load: %s\n", Why.Describe().c_str());
			return false;
		}
		for (size_t Begin = 0; Begin < CorpusText.size();)
		{
			const size_t End = CorpusText.find('\0', Begin);
			C.Texts.push_back(CorpusText.substr(Begin, End - Begin));
			C.Bytes += End - Begin;
			Begin = End + 1;
		}
		if (C.Texts.size() != C.Db->GeneratedEventScripts.size())
		{
			std::fprintf(stderr, "the corpus holds %zu scripts for %zu rows\n", C.Texts.size(),
			             C.Db->GeneratedEventScripts.size());
			return false;
		}
		for (const GeneratedEventScriptsRow& Row : C.Db->GeneratedEventScripts)
		{
			C.Includes += IsInclude(Row.Name) ? 1 : 0;
		}
		return true;
	}
} // namespace

int main(int Argc, char** Argv)
{
	benchmark::Initialize(&Argc, Argv);
	if (benchmark::ReportUnrecognizedArguments(Argc, Argv))
	{
		return 1;
	}
	FCorpus& C = Corpus();
	if (!Prepare(C))
	{
		return 1;
	}
	C.ParsePeakKiB = TrekwoodBench::PeakKiBOf([&] { return BareParse(C); });
	C.LoadPeakKiB = TrekwoodBench::PeakKiBOf([&] { return TimedLoad(C) >= 0.0; });
	benchmark::RegisterBenchmark("EventScripts/LoadAgainstParse", &BM_LoadAgainstParse)
	    ->Unit(benchmark::kMillisecond)
	    ->UseManualTime()
	    ->MinTime(2.0);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	if (C.ParseSeconds > 0.0)
	{
		std::printf("EventScripts: %zu scripts (%zu include scripts), %.2f MiB of text, %zu nodes loaded: bare parse "
		            "%.2f ms, load %.2f ms (medians); median ratio %.2f (target %.1f: %s)\n",
		            C.Texts.size(), C.Includes, static_cast<double>(C.Bytes) / (1024.0 * 1024.0), C.Nodes,
		            C.ParseSeconds * 1e3, C.LoadSeconds * 1e3, C.Ratio, TargetRatio,
		            C.Ratio <= TargetRatio ? "within" : "OVER");
		TrekwoodBench::ReportFigure("event scripts load against the bare parse", C.Ratio,
		                            TrekwoodBench::EBound::AtMost, TargetRatio);
		std::printf("EventScripts: peak memory added (max RSS of a child): bare parse %.1f MiB, load %.1f MiB\n",
		            static_cast<double>(C.ParsePeakKiB) / 1024.0, static_cast<double>(C.LoadPeakKiB) / 1024.0);
	}
	return 0;
}
