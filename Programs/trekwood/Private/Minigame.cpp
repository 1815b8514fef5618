// `trekwood minigame hunt --seed N` plays a hunt headless over the minigame fixture database: a player that walks
// and shoots at random (or stands still), steered by a generator seeded from N, at 60 frames a second. It prints the
// hunt's course and results and a hash of the final state, so equal arguments give equal output.

#include "Minigame.h"

#include "GameDB/GameDB.h"
#include "GameFramework/World.h"
#include "GameInstance/WGGameInstance.h"
#include "Minigames/HuntingMinigame.h"
#include "Minigames/MinigameFixture.h"
#include "Minigames/MinigameServices.h"
#include "Simulation/SimRandom.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <memory>

namespace Trekwood
{
	namespace
	{
		constexpr const char* Usage =
		    "Usage: trekwood minigame hunt --seed N [--seconds S] [--input random|idle]\n"
		    "\n"
		    "Plays a hunt over the minigame fixture (animals, skills and spawning rows of its own) at 60 frames a\n"
		    "second: one frame of setup, S seconds of gameplay (default 30) and one second of postgame. N (1 or\n"
		    "more) seeds the hunt and the player: with --input random (the default) the player turns every half\n"
		    "second and pulls the trigger on one frame in four; with idle it stands and never shoots.\n"
		    "\n"
		    "Prints 'second T: hunter X Y, animals A roaming, shots F/H' every five seconds, then 'phase P' (0\n"
		    "setup, 1 pregame, 2 gameplay, 3 paused, 4 postgame), 'results meat M pelts P shots F hit H score S'\n"
		    "and 'hash H' (of the final state).\n";

		constexpr float FrameSeconds = 1.0f / 60.0f;

		int32 RoamingCount(const HuntingSim& Sim)
		{
			int32 Count = 0;
			for (const HuntingAnimalGroup* Group : {&Sim.Primary, &Sim.Secondary})
				for (const HuntingAnimal& Animal : Group->Animals)
					Count += Animal.IsIn(EHuntingAnimalPhase::Roaming) ? 1 : 0;
			return Count;
		}

		int RunHunt(const FParsedArgs& Args)
		{
			if (Args.Has("raft"))
			{
				throw FUsageError("minigame hunt: --raft is not one of its options (the raft's own job does: minigame raft --raft KEY)");
			}
			const uint32 Seed = ParseMinigameSeed(Args, "hunt");
			const float Seconds = NumberOption<float>(Args, "seconds", 30.0f, MinigameSeconds);
			const std::string Input = Args.Get("input").value_or("random");
			if (Input != "random" && Input != "idle")
			{
				throw FUsageError("minigame hunt: --input is random or idle");
			}

			auto Instance = std::make_unique<UWGGameInstance>();
			FillMinigameFixture(Instance->GameDB);
			Instance->bDatabaseLoaded = true;
			UWorld* World = NewObject<UWorld>(Instance.get(), FName("HuntingWorld"));
			World->SetGameInstance(Instance.get());
			Instance->SetWorld(World);
			SeedMinigameRand(Seed);

			auto* Minigame = World->SpawnActor<AWGHuntingMinigame>(FName("Hunt"));
			Minigame->Config.RandSeed = int32(Seed);
			Minigame->Config.ShootingStat = 1;
			Minigame->Config.RouteAnimalGroup = FHuntingAnimalsGroup_ID(1);
			Minigame->Config.PrimaryAnimalType = FHuntingAnimal_ID(1);
			Minigame->Config.SecondaryAnimalSpawnRate = FHuntingSpawningSetting_ID(1);
			Minigame->Config.AmmoCount = 24;
			Minigame->StartMinigame();
			Minigame->Tick(FrameSeconds * 3.0f);
			Minigame->EndPregamePhase();

			FSimRandom Player(Seed ^ 0x5eedu);
			const int32 Frames = int32(std::lround(Seconds / FrameSeconds));
			const HuntingSim& Sim = *Minigame->GetSimulation();
			for (int32 Frame = 0; Frame < Frames; ++Frame)
			{
				if (Input == "random")
				{
					if (Frame % 30 == 0)
					{
						const float Angle = Player.NextFloat() * 6.2831855f;
						const float Length = Player.NextFloat() < 0.25f ? 0.0f : 1.0f;
						Minigame->SetMoveDirection({std::cos(Angle) * Length, std::sin(Angle) * Length});
					}
					if (Player.RandomRange(0, 3) == 0)
					{
						Minigame->FireGun();
					}
				}
				Minigame->Tick(FrameSeconds);
				if ((Frame + 1) % 300 == 0)
				{
					std::printf("second %d: hunter %.2f %.2f, animals %d roaming, shots %u/%u\n", (Frame + 1) / 60,
					            double(Sim.Hunter.X), double(Sim.Hunter.Y), RoamingCount(Sim), Sim.Hunter.ShotsFired,
					            Sim.Hunter.ShotsHit);
				}
			}
			Minigame->EndGameplay();
			Minigame->SetMoveDirection({0, 0});
			for (int32 Frame = 0; Frame < 60; ++Frame)
			{
				Minigame->Tick(FrameSeconds);
			}
			const FWGHuntingMinigameResults Results = Minigame->GetHuntingResults();
			std::printf("phase %u\n", Sim.Phases.Current);
			std::printf("results meat %d pelts %d shots %d hit %d score %d\n", Results.MeatGained, Results.PeltsGained,
			            Results.ShotsFired, Results.ShotsHit, Results.Score);
			std::printf("hash %016" PRIx64 "\n", HashHuntingState(Sim));
			Minigame->EndMinigame();
			return 0;
		}
	} // namespace

	uint32 ParseMinigameSeed(const FParsedArgs& Args, const char* Job)
	{
		const std::string What = std::string("minigame ") + Job + ": --seed";
		const std::optional<std::string> Text = Args.Get("seed");
		if (!Text)
		{
			throw FUsageError(What + " is needed, a whole number from " + MinigameSeeds.Text());
		}
		return ParseNumberInRange(What, *Text, MinigameSeeds);
	}

	int RunMinigame(const FParsedArgs& Args)
	{
		const std::string Job = Args.Positional().empty() ? std::string() : Args.Positional()[0];
		const bool bRaft = Job == "raft";
		const bool bHunt = Job == "hunt";
		if (Args.Has("help"))
		{
			// A job named gets its own help; none, every job's.
			PrintHelpText(bRaft ? RaftUsage : bHunt ? std::string(Usage) : std::string(Usage) + "\n" + RaftUsage);
			return 0;
		}
		if (!bRaft && !bHunt)
		{
			throw FUsageError(Job.empty() ? "name the minigame to play (hunt or raft)"
			                              : "unknown minigame '" + Job + "' (hunt or raft)");
		}
		ExpectPositionals(Args, 1);
		return bRaft ? RunRaft(Args) : RunHunt(Args);
	}
}
