// The simulation step and the run state, each beside a bare baseline timed in the same run, so later rule code can
// be held against the cost of the step's own machinery.
//
// BM_UpdateIdleRun: Update of a started run that changes nothing; it must not allocate (checked per run).
// BM_BareVirtualStep: one virtual call into a function that does nothing, what any step costs at least.
// BM_BuildRunState / BM_CopyRunState: a fresh run state over the sample database, and a copy of a started one.
// BM_BareCopyBytes: copying as many bytes as the run state's own record holds, without its containers.

#include "GameDB/GameDBLoader.h"
#include "Simulation/SimParty.h"
#include "Simulation/Simulation.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <new>
#include <sstream>
#include <stdexcept>

// Counts in sanitized builds too, through the sanitizer's allocation hook.
#include "HAL/AllocationCounter.h"
#define TREKWOOD_COUNTS_ALLOCATIONS 1

namespace
{
	const GameDB& SampleDb()
	{
		static const std::unique_ptr<GameDB> Db = [] {
			std::ifstream In(TREKWOOD_SOURCE_DIR "/Content/DB/GameDB.json", std::ios::binary);
			std::ostringstream Text;
			Text << In.rdbuf();
			auto Result = std::make_unique<GameDB>();
			FGameDBLoadDiagnostics Why;
			if (!LoadGameDBFromJson(Text.str().c_str(), *Result, &Why))
			{
				throw std::runtime_error("the sample game database does not load: " + Why.Describe());
			}
			return Result;
		}();
		return *Db;
	}

	std::unique_ptr<FSimulation> StartedRun(const FEventDatabase& Events)
	{
		const GameDB& Db = SampleDb();
		auto Sim = std::make_unique<FSimulation>(&Db, &Events);
		Sim->GetRunState().Scenario = uint32(Db.Globals.TrekwoodScenario);
		Sim->GetRunState().DateTime = {1848, 100 * SecondsPerDay};
		Sim->StartRun();
		Sim->ChangeState(EGameState::Location);
		return Sim;
	}

	void BM_UpdateIdleRun(benchmark::State& State)
	{
		const FEventDatabase Events;
		const std::unique_ptr<FSimulation> Sim = StartedRun(Events);
		uint32 Clock = 1;
		const uint64 Before = AllocationCounter::Get();
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(Sim->Update(Clock++));
		}
		const uint64 Allocations = AllocationCounter::Get() - Before;
		State.counters["allocations"] = double(Allocations);
		if (TREKWOOD_COUNTS_ALLOCATIONS && Allocations != 0)
		{
			State.SkipWithError("Update of an idle run allocated");
		}
	}

	struct FNothing
	{
		virtual ~FNothing() = default;
		virtual bool Step(uint32 Clock) { return Clock != 0; }
	};

	void BM_BareVirtualStep(benchmark::State& State)
	{
		const std::unique_ptr<FNothing> Object = std::make_unique<FNothing>();
		FNothing* Volatile = Object.get();
		benchmark::DoNotOptimize(Volatile);
		uint32 Clock = 1;
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(Volatile->Step(Clock++));
		}
	}

	void BM_BuildRunState(benchmark::State& State)
	{
		const GameDB& Db = SampleDb();
		for (auto _ : State)
		{
			FSimRunState Run(Db);
			benchmark::DoNotOptimize(&Run);
		}
	}

	void BM_CopyRunState(benchmark::State& State)
	{
		const FEventDatabase Events;
		const std::unique_ptr<FSimulation> Sim = StartedRun(Events);
		const FSimRunState& Source = Sim->GetRunState();
		for (auto _ : State)
		{
			FSimRunState Copy = Source;
			benchmark::DoNotOptimize(&Copy);
		}
	}

	// The party's daily status-effect step for a party of four drawn from the sample cast.
	void BM_AdvanceStatusEffectsOneDay(benchmark::State& State)
	{
		const FEventDatabase Events;
		const std::unique_ptr<FSimulation> Sim = StartedRun(Events);
		const GameDB& Db = SampleDb();
		FSimRandom Random(7);
		FCharacterChoiceRules Rules;
		const uint32 Scenario = uint32(Db.Globals.TrekwoodScenario);
		for (int Member = 0; Member < 4; ++Member)
		{
			Sim->GetRunState().Characters.push_back(GenerateRandomCharacter(Rules, Db, Random, Scenario, {}, {}, true));
		}
		for (auto _ : State)
		{
			Sim->AdvanceStatusEffectsOneDay(0b0101, 0.5f);
			benchmark::DoNotOptimize(Sim->GetRunState().Characters.data());
		}
	}

	void BM_GenerateRandomCharacter(benchmark::State& State)
	{
		const GameDB& Db = SampleDb();
		FSimRandom Random(7);
		FCharacterChoiceRules Rules;
		const uint32 Scenario = uint32(Db.Globals.TrekwoodScenario);
		for (auto _ : State)
		{
			FPartyMember Member = GenerateRandomCharacter(Rules, Db, Random, Scenario, {}, {}, true);
			benchmark::DoNotOptimize(&Member);
		}
	}

	void BM_BareCopyBytes(benchmark::State& State)
	{
		std::vector<unsigned char> From(sizeof(FSimRunState), 1);
		std::vector<unsigned char> To(sizeof(FSimRunState));
		for (auto _ : State)
		{
			std::memcpy(To.data(), From.data(), From.size());
			benchmark::DoNotOptimize(To.data());
			benchmark::ClobberMemory();
		}
	}
}

BENCHMARK(BM_BareVirtualStep);
BENCHMARK(BM_UpdateIdleRun);
BENCHMARK(BM_BareCopyBytes);
BENCHMARK(BM_BuildRunState);
BENCHMARK(BM_CopyRunState);
BENCHMARK(BM_AdvanceStatusEffectsOneDay);
BENCHMARK(BM_GenerateRandomCharacter);

BENCHMARK_MAIN();
