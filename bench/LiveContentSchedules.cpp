// A fishing event's and a contract schedule's expansion against a bare loop of the same period steps: a daily row
// begun ten years before the asked time, expanded to find what runs at that time.

#include "BenchSupport.h"

#include "GameDB/GameDB.h"
#include "LiveContent/ContractScheduling.h"
#include "LiveContent/FishingSchedules.h"
#include "LiveContent/LiveContentTime.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <utility>

namespace
{
	using TrekwoodBench::FClock;

	constexpr double TargetRatio = 1.5;
	// Expansions per timed sample, so a sample is well above the CPU clock's resolution.
	constexpr int Repeats = 20;

	// One hour into the window that opens at 18:00 and lasts 2.5 hours, so exactly one daily
	// occurrence runs at this time: the day before's ended at 20:30.
	const FDateTime To(2024, 5, 1, 19);

	struct FResult
	{
		int64 Steps = 0;
		// Both times are for one expansion, not for a whole sample; they stay zero until a
		// measurement succeeds.
		double BareSeconds = 0.0;
		double SubjectSeconds = 0.0;
		double Ratio = 0.0;
	};
	// The benchmark functions return nothing, so they leave their figures here for main to print
	// after the run.
	FResult Result;
	FResult ContractResult;

	GameDB MakeDb()
	{
		GameDB Db;
		Db.FishingConfigModifiers.resize(1);
		FishingConfigEventsRow& Row = Db.FishingConfigEvents.emplace_back();
		Row.StartDate = "2014.05.01-18.00.00";
		Row.LengthHours = 2.5f;
		Row.Frequency = int32(EEventFrequency::Daily);
		Row.FrequencyPeriod = 1;
		// The same schedule as the fishing row, filled by position, so the values must follow the
		// order of the struct's fields.
		Db.ContractSchedules.push_back({"2014.05.01-18.00.00", 2.5f, int32(EEventFrequency::Daily), 1, 0});
		return Db;
	}

	// Counts the starts from the first up to To, both ends included: 3653 days lie between the two
	// dates (ten years with three leap days), which gives 3654 steps.
	int64 CountSteps()
	{
		int64 Steps = 0;
		FDateTime Start;
		ParseLiveContentDate("2014.05.01-18.00.00", Start);
		for (FDateTime Time = Start; Time <= To; Time = AdvanceDateByPeriod(Time, EEventFrequency::Daily, 1))
		{
			++Steps;
		}
		return Steps;
	}

	// Times Collect(Db) (one expansion; false when it does not find the one occurrence) against the bare steps.
	template <typename TCollect>
	void TimeAgainstBareSteps(benchmark::State& State, TCollect&& Collect, FResult& Out, const char* Label)
	{
		const GameDB Db = MakeDb();
		// Counted before the timing, so that the bare loop pays for the steps alone and not for
		// date parsing or the comparison with To.
		Out.Steps = CountSteps();
		const auto Bare = [&Out] {
			const double Start = FClock::now();
			for (int Repeat = 0; Repeat < Repeats; ++Repeat)
			{
				// Must be the same start as the rows in MakeDb, or the two sides would walk
				// different dates.
				FDateTime Time(2014, 5, 1, 18);
				for (int64 Step = 0; Step < Out.Steps; ++Step)
				{
					Time = AdvanceDateByPeriod(Time, EEventFrequency::Daily, 1);
					// Keeps the compiler from dropping the loop, whose result is otherwise unused.
					benchmark::DoNotOptimize(Time);
				}
			}
			return FClock::now() - Start;
		};
		const auto Subject = [&Db, &Collect] {
			const double Start = FClock::now();
			for (int Repeat = 0; Repeat < Repeats; ++Repeat)
			{
				if (!Collect(Db))
				{
					// A negative time marks failure, as no real duration is below zero.
					return -1.0;
				}
			}
			return FClock::now() - Start;
		};
		TrekwoodBench::FPairedMedians Times;
		if (!TrekwoodBench::TimeInTurn(State, Bare, Subject, "the occurrence is not found", Times))
		{
			return;
		}
		// A sample holds Repeats expansions, hence the division; the ratio needs none, since both
		// sides repeat equally often.
		Out.BareSeconds = Times.Bare / Repeats;
		Out.SubjectSeconds = Times.Subject / Repeats;
		Out.Ratio = Times.Ratio;
		State.counters["steps"] = double(Out.Steps);
		State.counters["bare_us"] = Out.BareSeconds * 1e6;
		State.counters[Label] = Out.SubjectSeconds * 1e6;
		State.counters["ratio"] = Out.Ratio;
	}

	void BM_CollectFishingEventsAgainstBareSteps(benchmark::State& State)
	{
		TimeAgainstBareSteps(
			State,
			[](const GameDB& Db)
			{
				// The asked range is a single moment, yet the row starts in 2014, so the
				// occurrence lies ten years of steps away.
				const TArray<FWGFishingConfigEventInfo> Events = CollectFishingEvents(Db, To, To, true);
				benchmark::DoNotOptimize(Events.data());
				return Events.size() == 1;
			},
			Result, "collect_us");
	}

	void BM_CollectScheduledContractsAgainstBareSteps(benchmark::State& State)
	{
		TimeAgainstBareSteps(
			State,
			[](const GameDB& Db)
			{
				const TArray<FWGContractSchedulingInfo> Contracts = CollectScheduledContracts(Db, To, To, true);
				benchmark::DoNotOptimize(Contracts.data());
				// The start is checked too, so that finding the first occurrence of 2014 instead
				// of the current one counts as failure.
				return Contracts.size() == 1 && Contracts[0].StartTime == FDateTime(2024, 5, 1, 18);
			},
			ContractResult, "collect_us");
	}
} // namespace

BENCHMARK(BM_CollectFishingEventsAgainstBareSteps)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_CollectScheduledContractsAgainstBareSteps)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);

int main(int Argc, char** Argv)
{
	benchmark::Initialize(&Argc, Argv);
	if (benchmark::ReportUnrecognizedArguments(Argc, Argv))
	{
		return 1;
	}
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	// Holds pointers to the results, which are read only after the benchmarks have filled them.
	for (const auto& [Name, Figures] : {std::pair{"CollectFishingEvents", &Result},
	                                     std::pair{"CollectScheduledContracts", &ContractResult}})
	{
		std::printf("%s over %lld daily steps: %.1f us, bare steps %.1f us, ratio %.3f (target <= %.1f): %s\n", Name,
		            static_cast<long long>(Figures->Steps), Figures->SubjectSeconds * 1e6, Figures->BareSeconds * 1e6,
		            Figures->Ratio, TargetRatio, Figures->Ratio <= TargetRatio ? "within" : "OVER");
		// A ratio still at zero means nothing was measured, and the last argument passes that on.
		TrekwoodBench::ReportFigure((std::string(Name) + " against the bare steps").c_str(), Figures->Ratio,
		                            TrekwoodBench::EBound::AtMost, TargetRatio, Figures->Ratio > 0.0);
	}
	return 0;
}
