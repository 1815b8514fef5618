// The caller's side of the engine API: StartAction and Commit on the calling thread, next to the bare pair a
// command queue cannot do without (a mutex lock and a vector append). The engine runs offline over the sample
// content with the update step applied outside the timing every 64 calls, so batches do not pile up; the action
// name is not in the banks, so the applied commands leave nothing behind.
//
// Target, as a ratio of medians in the same run: StartAction + Commit at most 10x the bare pair.

#include "BenchSupport.h"

#include "FileSystem.h"
#include "api/AumbraEngine.h"
#include "platform/AudioSession.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace
{
	constexpr int Batch = 64;

	std::vector<double>& EngineTimes()
	{
		static std::vector<double> Times;
		return Times;
	}
	std::vector<double>& BareTimes()
	{
		static std::vector<double> Times;
		return Times;
	}

	struct FEngineRig
	{
		FEngineRig()
		{
			aumbra::AumbraEngine& Engine = aumbra::GetAumbraEngine();
			Engine.SetHost(aumbra::MakeManualPullHost());
			aumbra::AumbraCreationSettings Settings;
			Settings.SetupBankPath = "setup.aumbrabnk";
			Settings.MixingRate = 44100;
			Settings.FileSystem = std::make_shared<aumbra::PosixFileSystem>(std::string(TREKWOOD_SOURCE_DIR) + "/Content/aumbra");
			bReady = Engine.Initialize(Settings) == 0;
			uint64_t Scene = 0;
			Engine.CreateScene(Scene, Root);
			Engine.Commit();
			Engine.Update();
		}
		~FEngineRig() { aumbra::GetAumbraEngine().Shutdown(); }
		bool bReady = false;
		uint64_t Root = 0;
	};

	void BM_StartActionAndCommit(benchmark::State& State)
	{
		static FEngineRig Rig;
		if (!Rig.bReady)
		{
			State.SkipWithError("the engine did not start");
			return;
		}
		aumbra::AumbraEngine& Engine = aumbra::GetAumbraEngine();
		for (auto _ : State)
		{
			const double Start = TrekwoodBench::FClock::now();
			for (int Index = 0; Index < Batch; ++Index)
			{
				uint64_t Instance = 0;
				Engine.StartAction(Instance, "bench_cue", Rig.Root);
				Engine.Commit();
				benchmark::DoNotOptimize(Instance);
			}
			const double Seconds = TrekwoodBench::FClock::now() - Start;
			State.SetIterationTime(Seconds);
			EngineTimes().push_back(Seconds / Batch);
			Engine.Update();
		}
		State.SetItemsProcessed(State.iterations() * Batch);
	}

	void BM_BareLockAndAppend(benchmark::State& State)
	{
		std::mutex Mutex;
		std::vector<uint64_t> Queue;
		Queue.reserve(Batch);
		uint64_t Next = 0;
		for (auto _ : State)
		{
			const double Start = TrekwoodBench::FClock::now();
			for (int Index = 0; Index < Batch; ++Index)
			{
				std::lock_guard<std::mutex> Lock(Mutex);
				Queue.push_back(++Next);
				benchmark::DoNotOptimize(Queue.data());
			}
			const double Seconds = TrekwoodBench::FClock::now() - Start;
			State.SetIterationTime(Seconds);
			BareTimes().push_back(Seconds / Batch);
			Queue.clear();
		}
		State.SetItemsProcessed(State.iterations() * Batch);
	}

	BENCHMARK(BM_BareLockAndAppend)->UseManualTime()->Unit(benchmark::kNanosecond)->MinTime(0.5);
	BENCHMARK(BM_StartActionAndCommit)->UseManualTime()->Unit(benchmark::kNanosecond)->MinTime(0.5);
} // namespace

int main(int Argc, char** Argv)
{
	benchmark::Initialize(&Argc, Argv);
	if (benchmark::ReportUnrecognizedArguments(Argc, Argv))
	{
		return 1;
	}
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	if (EngineTimes().empty() || BareTimes().empty())
	{
		return 0;
	}
	const double Engine = TrekwoodBench::Median(EngineTimes());
	const double Bare = TrekwoodBench::Median(BareTimes());
	const double Ratio = Engine / Bare;
	const bool bMet = TrekwoodBench::ReportFigure("StartAction + Commit against a bare lock and append", Ratio,
	                                              TrekwoodBench::EBound::AtMost, 10.0);
	std::printf("StartAction + Commit %.1f ns against a bare lock and append %.1f ns: ratio %.2f (target at most 10): %s\n",
	            Engine * 1e9, Bare * 1e9, Ratio, bMet ? "target met" : "TARGET MISSED");
	return bMet ? 0 : 1;
}
