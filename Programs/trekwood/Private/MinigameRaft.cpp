// `trekwood minigame raft --raft KEY --seed N` runs the raft minigame's actor headless over the minigame fixture: the
// fixture's course of rocks as streamed tile levels in a world of its own, a steersman who changes between left,
// right and no input every half second from a generator seeded from N, at 60 frames a second. It prints the run's
// course and results and a hash of the final state, so equal arguments give equal output.

#include "Minigame.h"

#include "Core/DateTime.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBLookups.h"
#include "GameFramework/World.h"
#include "GameInstance/WGGameInstance.h"
#include "Minigames/MinigameFixture.h"
#include "Minigames/MinigameServices.h"
#include "Minigames/RaftMinigame.h"
#include "Minigames/RaftRun.h"
#include "Simulation/SimRandom.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <memory>

namespace Trekwood
{
	namespace
	{
		constexpr float FrameSeconds = 1.0f / 60.0f;
	} // namespace

	const char* RaftUsage =
	    "Usage: trekwood minigame raft --raft KEY --seed N [--seconds S]\n"
	    "\n"
	    "Runs the raft minigame with the raft KEY (a Rafts row of the minigame fixture: Driftwood ends after\n"
	    "30 s, Ironpine is endless) over the fixture's course of rocks, streamed as tile levels, at 60 frames\n"
	    "a second, for S seconds (default 60) or until the run is complete. N (1 or more) seeds the course,\n"
	    "its tiles and obstacle sets, and the steersman, who holds left, right or nothing for half a second\n"
	    "at a time.\n"
	    "\n"
	    "Prints 'second T: distance D strafe X score S health H' every five seconds, then 'state S' (0\n"
	    "idle, 1 loading, 2 pregame, 3 running, 5 complete), 'results score S collisions C distance D' and\n"
	    "'hash H' (of the final state). An unknown raft is bad usage.\n";

	int RunRaft(const FParsedArgs& Args)
	{
		if (Args.Has("input"))
		{
			throw FUsageError("minigame raft: --input is not one of its options (its steersman is always the seeded one)");
		}
		const uint32 Seed = ParseMinigameSeed(Args, "raft");
		const float Seconds = NumberOption<float>(Args, "seconds", 60.0f, MinigameSeconds);
		auto Instance = std::make_unique<UWGGameInstance>();
		FillMinigameFixture(Instance->GameDB);
		Instance->bDatabaseLoaded = true;
		const std::optional<std::string> Key = Args.Get("raft");
		uint32 RaftRow = 0;
		if (!Key || !FindRaftsRowIndex(Instance->GameDB, Key->c_str(), RaftRow))
		{
			throw FUsageError("minigame raft: --raft names a raft of the fixture (Driftwood or Ironpine)");
		}

		// The run's clock (condition 6 counts its seconds) stands still, so a run replays.
		const FFixedDateTimeClock Clock(FDateTime(2024, 6, 1, 12, 0, 0));
		const FScopedDateTimeClock ClockScope(Clock);
		SeedMinigameRand(Seed);
		const FRaftFixtureLevels Levels(Seed, 6);
		UWorld* World = NewObject<UWorld>(Instance.get(), FName("RaftWorld"));
		World->SetGameInstance(Instance.get());
		Instance->SetWorld(World);
		World->BeginPlay();
		auto* Minigame = World->SpawnActor<AWGRaftMinigame>(FName("Raft"));
		Levels.Apply(*Minigame);
		Minigame->SetRaftID(FRaft_ID(int32(RaftRow)));
		Minigame->Start();
		World->Tick(FrameSeconds);
		Minigame->EndPregame();

		FSimRandom Steersman(Seed ^ 0x5eedu);
		const int32 Frames = int32(std::lround(Seconds / FrameSeconds));
		const RaftRun& Run = *Minigame->GetRun();
		for (int32 Frame = 0; Frame < Frames && Run.RaftState == ERaftState::Running; ++Frame)
		{
			if (Frame % 30 == 0)
			{
				const int32 Choice = Steersman.RandomRange(0, 2);
				Minigame->SetInputMoveLeft(Choice == 0);
				Minigame->SetInputMoveRight(Choice == 1);
			}
			World->Tick(FrameSeconds);
			if ((Frame + 1) % 300 == 0)
			{
				std::printf("second %d: distance %.1f strafe %.1f score %d health %d\n", (Frame + 1) / 60,
				            double(Run.Distance), double(Run.Strafe), Run.Score, Run.GetCurrentHealthValue());
			}
		}
		std::printf("state %u\n", uint32(Run.RaftState));
		std::printf("results score %d collisions %d distance %.1f\n", Run.Score, Run.CollisionCount,
		            double(Run.Distance));
		std::printf("hash %016" PRIx64 "\n", HashRaftRunState(Run));
		Minigame->End();
		World->Tick(FrameSeconds);
		return 0;
	}
}
