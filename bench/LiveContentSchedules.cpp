// A fishing event's expansion against a bare loop of the same period steps: a daily event begun ten years before
// the asked time, expanded to find what runs at that time.

#include "BenchSupport.h"

#include "GameDB/GameDB.h"
#include "LiveContent/FishingSchedules.h"
#include "LiveContent/LiveContentTime.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace
{
	using TrekwoodBench::FClock;

	constexpr double TargetRatio = 1.5;
	// Expansions per timed sample, so a sample is well above the CPU clock's resolution.
	constexpr int Repeats = 20;

	const FDateTime To(2024, 5, 1, 19);

	struct FResult
	{
		int64 Steps = 0;
		double BareSeconds = 0.0;
		double SubjectSeconds = 0.0;
		double Ratio = 0.0;
	};
	FResult Result;

	GameDB MakeDb()
	{
		GameDB Db;
		Db.FishingConfigModifiers.resize(1);
		FishingConfigEventsRow& Row = Db.FishingConfigEvents.emplace_back();
		Row.StartDate = "2014.05.01-18.00.00";
		Row.LengthHours = 2.5f;
		Row.Frequency = int32(EEventFrequency::Daily);
		Row.FrequencyPeriod = 1;
		return Db;
	}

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

	void BM_CollectFishingEventsAgainstBareSteps(benchmark::State& State)
	{
		const GameDB Db = MakeDb();
		Result.Steps = CountSteps();
		const auto Bare = [] {
			const double Start = FClock::now();
			for (int Repeat = 0; Repeat < Repeats; ++Repeat)
			{
				FDateTime Time(2014, 5, 1, 18);
				for (int64 Step = 0; Step < Result.Steps; ++Step)
				{
					Time = AdvanceDateByPeriod(Time, EEventFrequency::Daily, 1);
					benchmark::DoNotOptimize(Time);
				}
			}
			return FClock::now() - Start;
		};
		const auto Subject = [&Db] {
			const double Start = FClock::now();
			for (int Repeat = 0; Repeat < Repeats; ++Repeat)
			{
				const TArray<FWGFishingConfigEventInfo> Events = CollectFishingEvents(Db, To, To, true);
				if (Events.size() != 1)
				{
					return -1.0;
				}
				benchmark::DoNotOptimize(Events.data());
			}
			return FClock::now() - Start;
		};
		TrekwoodBench::FPairedMedians Times;
		if (!TrekwoodBench::TimeInTurn(State, Bare, Subject, "the event is not found", Times))
		{
			return;
		}
		Result.BareSeconds = Times.Bare / Repeats;
		Result.SubjectSeconds = Times.Subject / Repeats;
		Result.Ratio = Times.Ratio;
		State.counters["steps"] = double(Result.Steps);
		State.counters["bare_us"] = Result.BareSeconds * 1e6;
		State.counters["collect_us"] = Result.SubjectSeconds * 1e6;
		State.counters["ratio"] = Result.Ratio;
	}
} // namespace

BENCHMARK(BM_CollectFishingEventsAgainstBareSteps)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);

int main(int Argc, char** Argv)
{
	benchmark::Initialize(&Argc, Argv);
	if (benchmark::ReportUnrecognizedArguments(Argc, Argv))
	{
		return 1;
	}
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	std::printf("CollectFishingEvents over %lld daily steps: %.1f us, bare steps %.1f us, ratio %.3f (target <= %.1f): "
	            "%s\n",
	            static_cast<long long>(Result.Steps), Result.SubjectSeconds * 1e6, Result.BareSeconds * 1e6,
	            Result.Ratio, TargetRatio, Result.Ratio <= TargetRatio ? "within" : "OVER");
	return 0;
}
