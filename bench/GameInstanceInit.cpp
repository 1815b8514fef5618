// The game instance's start-up next to the bare loader and parser calls on the same files: the corpus's game database
// (the sample database naming 500 generated scripts, make_event_corpus.py) and its scripts, written out as a content
// folder. The bare side reads each file and calls the game-database loader, then the event parser for every row with
// the include texts in place, then empties the caches. Init does that and everything else start-up does. Times are
// the benchmark thread's CPU time; the last line gives the medians and their ratio.

#include "Events/EventDatabase.h"
#include "Events/EventLoader.h"
#include "GameDB/GameDBLoader.h"
#include "GameInstance/WGGameInstance.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
	using TrekwoodBench::FClock;

	// Start-up may cost at most this many times the bare calls.
	constexpr double TargetRatio = 1.1;

	struct FContent
	{
		std::string Dir;
		std::vector<std::string> Keys;
		double BareSeconds = 0.0;
		double InitSeconds = 0.0;
		double Ratio = 0.0;
	};

	FContent& Content()
	{
		static FContent Instance;
		return Instance;
	}

	bool ReadFile(const std::string& Path, std::string& Out)
	{
		std::ifstream In(Path, std::ios::binary);
		std::ostringstream Text;
		if (!In || !(Text << In.rdbuf()))
		{
			std::fprintf(stderr, "cannot read %s\n", Path.c_str());
			return false;
		}
		Out = Text.str();
		return true;
	}

	bool ReadBytes(const std::string& Path, TArray<uint8>& Buffer)
	{
		Buffer.clear();
		if (!FFileHelper::LoadFileToArray(Buffer, FString(Path)))
		{
			return false;
		}
		Buffer.push_back(0);
		return true;
	}

	bool BareLoad(const FContent& C)
	{
		TArray<uint8> Buffer;
		auto Db = std::make_unique<GameDB>();
		if (!ReadBytes(C.Dir + "DB/GameDB.json", Buffer) ||
		    !LoadGameDBFromJson(reinterpret_cast<const char*>(Buffer.data()), *Db))
		{
			return false;
		}
		auto Events = std::make_unique<FEventDatabase>();
		for (uint32 Row = 0; Row < C.Keys.size(); ++Row)
		{
			if (C.Keys[Row].rfind("Include/", 0) == 0)
			{
				if (!ReadBytes(C.Dir + "Events/" + C.Keys[Row] + ".json", Buffer))
				{
					return false;
				}
				Events->IncludeTexts[Row] = reinterpret_cast<const char*>(Buffer.data());
			}
		}
		for (uint32 Row = 0; Row < C.Keys.size(); ++Row)
		{
			std::string Message;
			if (!ReadBytes(C.Dir + "Events/" + C.Keys[Row] + ".json", Buffer) ||
			    !LoadEventDefinitionFromJson(*Events, Row, reinterpret_cast<const char*>(Buffer.data()), *Db, Message))
			{
				std::fprintf(stderr, "%s: %s\n", C.Keys[Row].c_str(), Message.c_str());
				return false;
			}
		}
		ClearEventScriptCaches(*Events);
		return true;
	}

	bool TimedInit()
	{
		auto Instance = std::make_unique<UWGGameInstance>();
		Instance->Init();
		const bool bLoaded = Instance->IsDatabaseLoaded();
		Instance->Shutdown();
		return bLoaded;
	}

	// The bare calls and a start-up in turn, each iteration, so that both meet the same machine.
	void BM_InitAgainstBareLoad(benchmark::State& State)
	{
		FContent& C = Content();
		const auto Bare = [&C] {
			const double Start = FClock::now();
			const bool bBare = BareLoad(C);
			return bBare ? FClock::now() - Start : -1.0;
		};
		const auto Init = [] {
			const double Start = FClock::now();
			const bool bInit = TimedInit();
			return bInit ? FClock::now() - Start : -1.0;
		};
		TrekwoodBench::FPairedMedians Times;
		if (!TrekwoodBench::TimeInTurn(State, Bare, Init, "the content does not load", Times))
		{
			return;
		}
		C.BareSeconds = Times.Bare;
		C.InitSeconds = Times.Subject;
		C.Ratio = Times.Ratio;
		State.counters["bare_ms"] = C.BareSeconds * 1e3;
		State.counters["init_ms"] = C.InitSeconds * 1e3;
		State.counters["ratio"] = C.Ratio;
	}

	// Writes the corpus out as a content folder: its database as DB/GameDB.json, each script as Events/<key>.json.
	bool Prepare(FContent& C)
	{
		std::string DbText;
		std::string CorpusText;
		if (!ReadFile(TREKWOOD_INIT_CORPUS_DB, DbText) || !ReadFile(TREKWOOD_INIT_CORPUS, CorpusText))
		{
			return false;
		}
		GameDB Db;
		if (!LoadGameDBFromJson(DbText.c_str(), Db))
		{
			std::fprintf(stderr, "the corpus's game database does not load\n");
			return false;
		}
		C.Dir = (std::filesystem::temp_directory_path() / ("trekwood-init-bench-" + std::to_string(::getpid())))
		            .string() + "/";
		std::filesystem::create_directories(C.Dir + "DB");
		std::ofstream(C.Dir + "DB/GameDB.json", std::ios::binary) << DbText;
		size_t Row = 0;
		for (size_t Begin = 0; Begin < CorpusText.size() && Row < Db.GeneratedEventScripts.size(); ++Row)
		{
			const size_t End = CorpusText.find('\0', Begin);
			const std::string& Key = Db.GeneratedEventScripts[Row].Name;
			const std::filesystem::path Path = C.Dir + "Events/" + Key + ".json";
			std::filesystem::create_directories(Path.parent_path());
			std::ofstream(Path, std::ios::binary) << CorpusText.substr(Begin, End - Begin);
			C.Keys.push_back(Key);
			Begin = End + 1;
		}
		if (C.Keys.size() != Db.GeneratedEventScripts.size())
		{
			std::fprintf(stderr, "the corpus holds %zu scripts for %zu rows\n", C.Keys.size(),
			             Db.GeneratedEventScripts.size());
			return false;
		}
		FPaths::SetProjectContentDir(FString(C.Dir));
		return true;
	}
} // namespace

BENCHMARK(BM_InitAgainstBareLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int Argc, char** Argv)
{
	benchmark::Initialize(&Argc, Argv);
	if (benchmark::ReportUnrecognizedArguments(Argc, Argv))
	{
		return 1;
	}
	FContent& C = Content();
	if (!Prepare(C))
	{
		return 1;
	}
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	std::error_code Ignored;
	std::filesystem::remove_all(C.Dir, Ignored);
	std::printf("Init over %zu scripts: %.2f ms, bare calls %.2f ms, ratio %.3f (target <= %.1f): %s\n", C.Keys.size(),
	            C.InitSeconds * 1e3, C.BareSeconds * 1e3, C.Ratio, TargetRatio,
	            C.Ratio <= TargetRatio ? "within" : "OVER");
	TrekwoodBench::ReportFigure("game instance init against the bare calls", C.Ratio, TrekwoodBench::EBound::AtMost,
	                            TargetRatio, C.Ratio > 0.0);
	return 0;
}
