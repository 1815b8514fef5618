// A sound shortcut against the bare hand-off it adds to: the same event raised directly with the same GUID text. The
// shortcut's own share is finding the game instance from the world object, one bounds test and one index into a
// constant table. Both run a batch in turn, timed by the thread's CPU clock; the last line gives each one's time per
// call and their median ratio.

#include "BenchSupport.h"
#include "GameFramework/World.h"
#include "GameInstance/SoundActions.h"
#include "GameInstance/WGGameInstance.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace
{
	constexpr int32 Batch = 4096;

	// The content's handler: as little as can be while still using the text.
	class UCountingGameInstance : public UWGGameInstance
	{
	public:
		size_t Bytes = 0;
		void StartAumbraAction(const FString& ActiondGUID) override { Bytes += ActiondGUID.ToStdString().size(); }
	};

	struct FGame
	{
		FGame()
		    : Instance(std::make_unique<UCountingGameInstance>())
		{
			World = NewObject<UWorld>(Instance.get(), FName("World"));
			World->SetGameInstance(Instance.get());
			Instance->SetWorld(World);
			Thing = World->SpawnActor<AActor>(FName("Thing"));
		}
		std::unique_ptr<UCountingGameInstance> Instance;
		UWorld* World = nullptr;
		AActor* Thing = nullptr;
	};

	TrekwoodBench::FPairedMedians Result;

	void BM_StartAumbraUIAction(benchmark::State& State)
	{
		FGame Game;
		constexpr int32 Count = SoundActionCount<EAumbraActions_UI>;
		auto Bare = [&Game]
		{
			const double Start = TrekwoodBench::FClock::now();
			for (int32 Index = 0; Index < Batch; ++Index)
			{
				Game.Instance->StartAumbraAction(FString(SoundActionTables::UI[Index % Count].Guid));
			}
			return TrekwoodBench::FClock::now() - Start;
		};
		auto Subject = [&Game]
		{
			const double Start = TrekwoodBench::FClock::now();
			for (int32 Index = 0; Index < Batch; ++Index)
			{
				UWGGameInstance::StartAumbraUIAction(static_cast<EAumbraActions_UI>(Index % Count), Game.Thing);
			}
			return TrekwoodBench::FClock::now() - Start;
		};
		if (TrekwoodBench::TimeInTurn(State, Bare, Subject, "no time measured", Result))
		{
			benchmark::DoNotOptimize(Game.Instance->Bytes);
			State.counters["ratio"] = Result.Ratio;
		}
	}
	BENCHMARK(BM_StartAumbraUIAction)->UseManualTime()->Iterations(200);
} // namespace

int main(int argc, char** argv)
{
	benchmark::Initialize(&argc, argv);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	std::printf("StartAumbraUIAction: %.1f ns a call, the bare event %.1f ns, ratio %.2f\n",
	            Result.Subject / Batch * 1e9, Result.Bare / Batch * 1e9, Result.Ratio);
	return 0;
}
