// The content's row queries against what they cannot do without: a plain copy of the same row and the same number
// of database text lookups. Each benchmark runs a batch of queries and a batch of the baseline in turn, timed by the
// thread's CPU clock, so that both meet the same machine; the last lines give each one's time per call and median
// ratio, and the ratio of the three together.

#include "GameDB/DatabaseAccess.h"
#include "GameDB/DatabaseTexts.h"
#include "GameDB/GameDBFiles.h"
#include "GameDB/GameDBLoader.h"
#include "GameFramework/EngineLoop.h"
#include "GameFramework/World.h"
#include "GameInstance/WGGameInstance.h"
#include "StringTables/StringTableLists.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
	// The most a query may cost, as a multiple of its baseline.
	constexpr double TargetRatio = 1.5;
	// Calls timed together, so that the cost of reading the clock is spread over 1024 of them.
	constexpr int32 Batch = 1024;

	// Counts only time this thread spends on the processor, so waiting for other threads is left
	// out. Only the difference between two readings has a meaning.
	double ThreadSeconds()
	{
		timespec Now{};
		::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &Now);
		return static_cast<double>(Now.tv_sec) + static_cast<double>(Now.tv_nsec) * 1e-9;
	}

	// The sample content in a running game: its database in the game's game instance, its string tables registered.
	struct FGame
	{
		FGame()
		{
			const std::string Content = std::string(TREKWOOD_SOURCE_DIR) + "/Content/";
			RegisterStringTableLists(FString(Content));
			Instance = static_cast<UWGGameInstance*>(Loop.Init(std::make_unique<UWGGameInstance>()));
			std::ifstream In(GameDBFilePath(Content), std::ios::binary);
			std::ostringstream Text;
			Text << In.rdbuf();
			// The answer is kept rather than acted on; RunPair looks at it and reports the failure
			// under each benchmark's name.
			Instance->bDatabaseLoaded = LoadGameDBFromJson(Text.str().c_str(), Instance->GameDB);
			Thing = Loop.GetWorld()->SpawnActor<AActor>("Thing");
		}

		FEngineLoop Loop;
		// Does not own the instance: the unique pointer was handed to Loop.
		UWGGameInstance* Instance = nullptr;
		AActor* Thing = nullptr;
	};

	FGame& Game()
	{
		// Built on the first call and shared by all benchmarks, so the content is loaded once and
		// outside the timed sections.
		static FGame Instance;
		return Instance;
	}

	struct FSummary
	{
		const char* Name;
		double Ratio;
		double QueryNs;
		double BaselineNs;
		bool bFailed = false; // the sample database did not load: nothing was timed
	};
	std::vector<FSummary> Summaries;

	double Median(std::vector<double> Values)
	{
		// Sorts its own copy, so the caller's order is kept. With an even count it takes the upper
		// of the middle two: 1, 2, 3, 4 gives 3.
		std::sort(Values.begin(), Values.end());
		return Values.empty() ? 0.0 : Values[Values.size() / 2];
	}

	// Query(Row) makes the content's copy of row Row; Baseline(Row) copies the row and looks up its texts.
	template <typename TQuery, typename TBaseline>
	void RunPair(benchmark::State& State, const char* Name, uint32 RowCount, TQuery Query, TBaseline Baseline)
	{
		// A RowCount of 0 must stop here, because the loops below take the index modulo it.
		if (!Game().Instance->bDatabaseLoaded || RowCount == 0)
		{
			State.SkipWithError("the sample database did not load");
			// Adds one failed entry per name, even if the benchmark is run again. The comparison
			// is between pointers, not characters; it works because each name is a single literal
			// in its own benchmark function.
			if (std::none_of(Summaries.begin(), Summaries.end(), [Name](const FSummary& S) { return S.Name == Name; }))
			{
				Summaries.push_back({Name, 0.0, 0.0, 0.0, true});
			}
			return;
		}
		std::vector<double> Ratios;
		std::vector<double> QuerySeconds;
		std::vector<double> BaselineSeconds;
		for (auto _ : State)
		{
			const double Start = ThreadSeconds();
			for (int32 Index = 0; Index < Batch; ++Index)
			{
				// Indexes past the last row start again at row 0: with 100 rows, index 205 asks
				// for row 5. The result is handed to DoNotOptimize so the compiler cannot drop the
				// query.
				benchmark::DoNotOptimize(Query(static_cast<uint32>(Index) % RowCount));
			}
			// One reading ends the queries and starts the baseline, so no time falls between the
			// two.
			const double Queried = ThreadSeconds();
			for (int32 Index = 0; Index < Batch; ++Index)
			{
				Baseline(static_cast<uint32>(Index) % RowCount);
			}
			const double End = ThreadSeconds();
			// The time the library shows covers both batches; the separate figures go into the
			// counters.
			State.SetIterationTime(End - Start);
			// The floor of a nanosecond prevents a division by zero if the clock did not advance.
			Ratios.push_back((Queried - Start) / std::max(End - Queried, 1e-9));
			QuerySeconds.push_back(Queried - Start);
			BaselineSeconds.push_back(End - Queried);
		}
		// The median of the ratios of neighbouring batches, not the ratio of the two medians, so a
		// slow spell that hits both batches of a pair largely cancels out.
		const double Ratio = Median(Ratios);
		State.counters["ratio"] = Ratio;
		// From seconds per batch to nanoseconds per call: 0.001024 s for 1024 calls is 1000 ns.
		State.counters["query_ns"] = Median(QuerySeconds) * 1e9 / Batch;
		State.counters["baseline_ns"] = Median(BaselineSeconds) * 1e9 / Batch;
		// The library may call a benchmark several times while it settles the iteration count;
		// only the last run's figures stay.
		Summaries.erase(std::remove_if(Summaries.begin(), Summaries.end(),
		                               [Name](const FSummary& S) { return S.Name == Name; }),
		                Summaries.end());
		Summaries.push_back({Name, Ratio, State.counters["query_ns"], State.counters["baseline_ns"]});
	}

	template <typename TRow>
	void Copy(const TRow& Row)
	{
		TRow Copied = Row;
		benchmark::DoNotOptimize(Copied);
	}

	void Text(const std::string& Key)
	{
		// Making the FString from the row's key is part of the baseline's cost too.
		FText Looked = GetDatabaseText(FString(Key));
		benchmark::DoNotOptimize(Looked);
	}

	void BM_GetTraitSetting(benchmark::State& State)
	{
		// Fetched before the timed loop, so the first call to Game, which loads the content, is
		// not measured.
		const GameDB& Db = Game().Instance->GameDB;
		RunPair(
		    State, "GetTraitSetting", static_cast<uint32>(Db.TraitSettings.size()),
		    [](uint32 Row) { return UDatabaseAccess::GetTraitSetting(FTraitSetting_ID(Row), Game().Thing); },
		    [&Db](uint32 Row)
		    {
			    const TraitSettingsRow& R = Db.TraitSettings[Row];
			    Copy(R);
			    for (const std::string* Key : {&R.NameMale, &R.NameFemale, &R.DescriptionMale, &R.DescriptionFemale,
			                                   &R.AdditionalDescriptionMale, &R.AdditionalDescriptionFemale})
			    {
				    Text(*Key);
			    }
		    });
	}
	// Manual time makes the library use the value given to SetIterationTime instead of its own
	// clock.
	BENCHMARK(BM_GetTraitSetting)->UseManualTime();

	void BM_GetRiverCrossing(benchmark::State& State)
	{
		const GameDB& Db = Game().Instance->GameDB;
		// This baseline looks up no texts, so the row copy alone is the measure.
		RunPair(
		    State, "GetRiverCrossing", static_cast<uint32>(Db.RiverCrossings.size()),
		    [](uint32 Row) { return UDatabaseAccess::GetRiverCrossing(FRiverCrossing_ID(Row), Game().Thing); },
		    [&Db](uint32 Row) { Copy(Db.RiverCrossings[Row]); });
	}
	BENCHMARK(BM_GetRiverCrossing)->UseManualTime();

	void BM_GetItem(benchmark::State& State)
	{
		const GameDB& Db = Game().Instance->GameDB;
		RunPair(
		    State, "GetItem", static_cast<uint32>(Db.Items.size()),
		    [](uint32 Row) { return UDatabaseAccess::GetItem(FItem_ID(Row), Game().Thing); },
		    [&Db](uint32 Row)
		    {
			    const ItemsRow& R = Db.Items[Row];
			    Copy(R);
			    Text(R.Name);
			    Text(R.PluralName);
			    Text(R.Description);
		    });
	}
	BENCHMARK(BM_GetItem)->UseManualTime();
} // namespace

int main(int Argc, char** Argv)
{
	benchmark::Initialize(&Argc, Argv);
	// An option nobody recognises ends the program before the game is built.
	if (benchmark::ReportUnrecognizedArguments(Argc, Argv))
	{
		return 1;
	}
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	double Queries = 0.0;
	double Baselines = 0.0;
	bool bAnyFailed = false;
	for (const FSummary& Summary : Summaries)
	{
		const std::string Figure = std::string(Summary.Name) + " against a row copy with the same lookups";
		// A failed entry adds nothing to the sums, since its zeros are not measurements.
		if (Summary.bFailed)
		{
			std::printf("%s: failed: the sample database did not load\n", Summary.Name);
			TrekwoodBench::ReportFailedFigure(Figure.c_str(), TrekwoodBench::EBound::AtMost, TargetRatio);
			bAnyFailed = true;
			continue;
		}
		std::printf("%s: %.1f ns, a row copy with the same text lookups %.1f ns; median ratio %.2f (target %.1f: %s)\n",
		            Summary.Name, Summary.QueryNs, Summary.BaselineNs, Summary.Ratio, TargetRatio,
		            Summary.Ratio <= TargetRatio ? "within" : "OVER");
		TrekwoodBench::ReportFigure(Figure.c_str(), Summary.Ratio, TrekwoodBench::EBound::AtMost, TargetRatio);
		// Summing times gives slower queries more weight: 300 ns against 200 and 100 against 100
		// make 400 / 300, about 1.33, where the mean of the two ratios would be 1.25.
		Queries += Summary.QueryNs;
		Baselines += Summary.BaselineNs;
	}
	if (Baselines > 0.0)
	{
		std::printf("All three: ratio %.2f (target %.1f: %s)\n", Queries / Baselines, TargetRatio,
		            Queries / Baselines <= TargetRatio ? "within" : "OVER");
	}
	if (bAnyFailed)
	{
		TrekwoodBench::ReportFailedFigure("all three queries against their row copies", TrekwoodBench::EBound::AtMost,
		                                  TargetRatio);
	}
	else
	{
		// Measured only when all three ran.
		TrekwoodBench::ReportFigure("all three queries against their row copies", Queries / Baselines,
		                            TrekwoodBench::EBound::AtMost, TargetRatio, Baselines > 0.0 && Summaries.size() == 3);
	}
	// Ends the loop while the shared game still exists, before static objects are destroyed.
	Game().Loop.Exit();
	// Depends on loading alone; a ratio over the target is reported but does not change this
	// value.
	return bAnyFailed ? 1 : 0;
}
