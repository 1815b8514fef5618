// Step-tracker database load speed next to RapidJSON parsing the same text alone, on a database the build generates
// (make_large_step_tracker_db.py): 2,000 landmarks chained by forward references, names from the key order. The
// bare parse reads the text into a document (the default grammar, iteratively, the document's own pool). Times are
// the benchmark thread's CPU time; the last line gives both medians and their ratio.

#include "StepTracker/StepTrackerDB.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
	using TrekwoodBench::FClock;

	// The load must stay within this many times the bare parse.
	constexpr double TargetRatio = 1.2;

	struct FResult
	{
		std::string Text;
		size_t Landmarks = 0;
		TrekwoodBench::FPairedMedians Times;
	};

	FResult& Result()
	{
		static FResult Instance;
		return Instance;
	}

	void BM_LoadAgainstParse(benchmark::State& State)
	{
		FResult& R = Result();
		const auto Parse = [&R]
		{
			const double Start = FClock::now();
			rapidjson::Document Document;
			Document.Parse<rapidjson::kParseIterativeFlag>(R.Text.c_str());
			benchmark::DoNotOptimize(Document.MemberCount());
			return Document.HasParseError() ? -1.0 : FClock::now() - Start;
		};
		const auto Load = [&R]
		{
			const double Start = FClock::now();
			DBStepTracker Db;
			const bool bLoaded = LoadStepTrackerDatabase(Db, R.Text.c_str());
			const double Seconds = FClock::now() - Start;
			R.Landmarks = Db.Landmarks.size();
			return bLoaded ? Seconds : -1.0;
		};
		if (!TrekwoodBench::TimeInTurn(State, Parse, Load, "the database does not parse or load", R.Times))
		{
			return;
		}
		State.counters["parse_ms"] = R.Times.Bare * 1e3;
		State.counters["load_ms"] = R.Times.Subject * 1e3;
		State.counters["ratio"] = R.Times.Ratio;
		State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(R.Text.size()));
	}
} // namespace

int main(int Argc, char** Argv)
{
	std::ifstream In(TREKWOOD_STEP_TRACKER_LARGE, std::ios::binary);
	std::ostringstream Text;
	if (!In || !(Text << In.rdbuf()))
	{
		std::fprintf(stderr, "cannot read %s\n", TREKWOOD_STEP_TRACKER_LARGE);
		return 1;
	}
	Result().Text = Text.str();
	benchmark::Initialize(&Argc, Argv);
	benchmark::RegisterBenchmark("StepTrackerDB/LoadAgainstParse", BM_LoadAgainstParse)->UseManualTime()->MinTime(1.0);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	const FResult& R = Result();
	std::printf("StepTrackerDB: %zu landmarks, %.2f MiB of text: bare parse %.3f ms, load %.3f ms, ratio %.2f "
	            "(target at most %.1f)\n",
	            R.Landmarks, static_cast<double>(R.Text.size()) / (1024.0 * 1024.0), R.Times.Bare * 1e3,
	            R.Times.Subject * 1e3, R.Times.Ratio, TargetRatio);
	return TrekwoodBench::ReportFigure("step-tracker database load against the bare parse", R.Times.Ratio,
	                                   TrekwoodBench::EBound::AtMost, TargetRatio, R.Times.Ratio > 0.0)
	           ? 0
	           : 1;
}
