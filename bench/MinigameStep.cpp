// A hunting step against its 1/30 s budget and a bare pass over the same records: 30 animals roaming, 20
// projectiles in flight and 20 terrain colliders. The bare pass moves every animal and projectile once and measures
// its distance to every collider, the least a step over these records does; the target is the step's share of the
// 1/30 s it stands for.

#include "BenchSupport.h"

#include "GameDB/GameDB.h"
#include "Minigames/HuntingSim.h"
#include "Minigames/MinigameFixture.h"
#include "Minigames/MinigameServices.h"
#include "GameFramework/LevelStreaming.h"
#include "GameFramework/World.h"
#include "GameInstance/WGGameInstance.h"
#include "Minigames/RaftCourse.h"
#include "Minigames/RaftMinigame.h"
#include "Minigames/RaftRun.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>

namespace
{
	using TrekwoodBench::FClock;

	constexpr double TargetShare = 0.01; // of the 1/30 s a step stands for
	constexpr int Steps = 64;             // per timed sample

	struct FResult
	{
		double BareSeconds = 0.0;
		double StepSeconds = 0.0;
		double Ratio = 0.0;
	};
	FResult HuntResult;
	FResult RaftResult;
	FResult RaftActorResult;
	constexpr double RaftFrameSeconds = 1.0 / 60.0;

	GameDB MakeDb()
	{
		GameDB Db;
		FillMinigameFixture(Db);
		// 15 of each group from the start, none leaving: a field wider than the animals can cross in the run.
		Db.GlobalHuntingSettings.SpawnAreaWidth = Db.GlobalHuntingSettings.SpawnAreaHeight = 1e6f;
		Db.HuntingSpawningSettings[0] = {"Bench", 15, 15, 30, 1e6f, 1e6f, 1e6f, 1e6f};
		Db.HuntingSpawningSettings[1] = Db.HuntingSpawningSettings[0];
		// Hits count but never fell an animal, so the field stays full.
		for (HuntingAnimalsRow& Animal : Db.HuntingAnimals)
		{
			Animal.Health = 1 << 30;
		}
		return Db;
	}

	// Keeps 20 projectiles flying: any that stopped is fired again from the hunter.
	void KeepProjectilesFlying(HuntingSim& Sim, int32 Round)
	{
		int32 Active = Sim.GetActiveProjectileCount();
		for (int32 I = 0; Active < 20; ++I, ++Active)
		{
			const float Angle = float(Round * 20 + I) * 0.31f;
			Sim.FireHuntingProjectile(Sim.Hunter.X, Sim.Hunter.Y, std::cos(Angle) * 50.0f, std::sin(Angle) * 50.0f);
		}
	}

	void BM_HuntingStepAgainstBarePass(benchmark::State& State)
	{
		const GameDB Db = MakeDb();
		HuntingSimSettings Settings;
		Settings.RandSeed = 9;
		Settings.PrimaryAnimalType = 1;
		Settings.RouteAnimalGroup = 1;
		Settings.SecondaryAnimalSpawnRate = 1;
		// A long timed run outlasts the hunt itself; a fresh field is laid out, untimed, whenever it has thinned.
		std::unique_ptr<HuntingSim> Field;
		const auto LayOut = [&] {
			Field = std::make_unique<HuntingSim>(Db, nullptr, Settings);
			for (int32 I = 0; I < 20; ++I)
			{
				Field->AddHuntingTerrainCollider(float(I % 5) * 300.0f - 600.0f, float(I / 5) * 200.0f - 300.0f, 40.0f);
			}
			Field->Step({});
			Field->Phases.Request(EMinigamePhase::Gameplay);
			Field->Step({});
			SeedMinigameRand(9);
		};
		const auto Full = [&Field] {
			return Field->Primary.AliveCount + Field->Secondary.AliveCount == 30 && Field->TerrainColliders.size() == 20;
		};
		LayOut();
		int32 Round = 0;
		const auto Bare = [&Field] {
			const HuntingSim& Sim = *Field;
			const double Start = FClock::now();
			float Sum = 0.0f;
			for (int Step = 0; Step < Steps; ++Step)
			{
				for (const HuntingAnimalGroup* Group : {&Sim.Primary, &Sim.Secondary})
				{
					for (const HuntingAnimal& A : Group->Animals)
					{
						const float X = A.X + std::cos(A.Heading) * 0.01f;
						const float Y = A.Y + std::sin(A.Heading) * 0.01f;
						for (const HuntingTerrainCollider& C : Sim.TerrainColliders)
						{
							Sum += std::sqrt((X - C.X) * (X - C.X) + (Y - C.Y) * (Y - C.Y));
						}
					}
				}
				for (const HuntingProjectile& P : Sim.Projectiles)
				{
					Sum += P.X + P.VX * MinigameStepSeconds;
				}
			}
			benchmark::DoNotOptimize(Sum);
			return FClock::now() - Start;
		};
		const auto Subject = [&] {
			if (!Full())
			{
				LayOut();
				if (!Full())
				{
					return -1.0;
				}
			}
			KeepProjectilesFlying(*Field, Round++);
			const double Start = FClock::now();
			for (int Step = 0; Step < Steps; ++Step)
			{
				Field->Step({0.3f, 0.4f, false});
			}
			return FClock::now() - Start;
		};
		TrekwoodBench::FPairedMedians Times;
		if (!TrekwoodBench::TimeInTurn(State, Bare, Subject, "the field lost its 30 animals", Times))
		{
			return;
		}
		HuntResult = {Times.Bare / Steps, Times.Subject / Steps, Times.Ratio};
		State.counters["bare_us"] = HuntResult.BareSeconds * 1e6;
		State.counters["step_us"] = HuntResult.StepSeconds * 1e6;
		State.counters["ratio"] = HuntResult.Ratio;
	}

	// A raft tick over a course of 3 laid tiles of 20 obstacle sets, every tile's sets drawn again each tick (the
	// most a tick does), against a bare pass that looks once at every obstacle set of the laid tiles.
	void BM_RaftTickAgainstBarePass(benchmark::State& State)
	{
		GameDB Db;
		FillMinigameFixture(Db);
		FRaftRunSettings Settings;
		Settings.bCheatDisableLifeLoss = true; // an endless raft that never sinks keeps the course streaming
		SeedMinigameRand(9);
		FRaftFixtureCourse World(9, 20, Settings.StartLocation);
		RaftRun Run(Db, 1, Settings, {}, nullptr, [] { return int64(0); });
		Run.Start();
		World.Course.LayStartTile();
		const FRaftViewSettings View{-2000.0f, 4000.0f};
		RaftTick(Run, World.Course, View, float(RaftFrameSeconds), World);
		Run.EndPregame();
		// Two seconds in, the raft is off the start tile and the course ahead is laid.
		for (int32 Warm = 0; Warm < 120; ++Warm)
		{
			RaftTick(Run, World.Course, View, float(RaftFrameSeconds), World);
		}
		int32 Frame = 0;
		const auto Bare = [&] {
			const double Start = FClock::now();
			float Sum = 0.0f;
			for (int Step = 0; Step < Steps; ++Step)
			{
				for (int32 Index : World.Course.ActiveTiles)
				{
					const FRaftCourseTile& Tile = World.Course.Tile(Index);
					for (const FRaftObstacleSet& Set : Tile.Sets)
					{
						Sum += Set.bActive ? Run.Strafe : Run.Distance * 1e-6f;
					}
				}
				Sum += std::sqrt(Run.Strafe * Run.Strafe + float(Step));
			}
			benchmark::DoNotOptimize(Sum);
			return FClock::now() - Start;
		};
		const auto Subject = [&] {
			const double Start = FClock::now();
			for (int Step = 0; Step < Steps; ++Step, ++Frame)
			{
				for (int32 Index : World.Course.ActiveTiles)
				{
					World.Course.Tile(Index).bPendingRefresh = true;
				}
				Run.bInputMoveLeft = (Frame / 30) % 3 == 0;
				Run.bInputMoveRight = (Frame / 30) % 3 == 1;
				RaftTick(Run, World.Course, View, float(RaftFrameSeconds), World);
			}
			const double Seconds = FClock::now() - Start;
			return Run.RaftState == ERaftState::Running && World.Course.ActiveTiles.size() >= 3 ? Seconds : -1.0;
		};
		TrekwoodBench::FPairedMedians Times;
		if (!TrekwoodBench::TimeInTurn(State, Bare, Subject, "the raft stopped running or the course emptied", Times))
		{
			return;
		}
		RaftResult = {Times.Bare / Steps, Times.Subject / Steps, Times.Ratio};
		State.counters["bare_us"] = RaftResult.BareSeconds * 1e6;
		State.counters["tick_us"] = RaftResult.StepSeconds * 1e6;
		State.counters["ratio"] = RaftResult.Ratio;
	}

	// The raft actor's world tick over streamed tiles: three copies of a 2000-long tile of 20 obstacle sets (a third
	// per difficulty, three rocks each, attached) with banks, swept and traced on the world's bodies. The bare pass
	// measures the raft's distance to every body of the world once, the least a sweep over them does.
	void BM_RaftActorTickAgainstBarePass(benchmark::State& State)
	{
		const FName Package("/Game/Bench/RaftTile");
		std::vector<std::vector<FRaftRockField::FRock>> Sets(20);
		for (int32 Set = 0; Set < 20; ++Set)
		{
			for (int32 Rock = 0; Rock < 3; ++Rock)
			{
				Sets[size_t(Set)].push_back(
				    {float((Set * 37 + Rock * 113) % 700) - 350.0f, float(Rock) * 600.0f - 600.0f, 40.0f});
			}
		}
		RegisterRaftTileLevel(Package, 2000.0f, std::move(Sets));
		UWGGameInstance Instance;
		FillMinigameFixture(Instance.GameDB);
		Instance.bDatabaseLoaded = true;
		UWorld* World = NewObject<UWorld>(&Instance, FName("World"));
		World->SetGameInstance(&Instance);
		Instance.SetWorld(World);
		World->BeginPlay();
		SeedMinigameRand(9);
		AWGRaftMinigame* Raft = World->SpawnActor<AWGRaftMinigame>(FName("Raft"));
		Raft->bCheatDisableLifeLoss = true; // the endless raft keeps the course streaming
		Raft->TileInfos = {{2000.0f, TSoftObjectPtr<UWorld>(FSoftObjectPath("/Game/Bench/RaftTile.RaftTile"))}};
		Raft->SetRaftID(FRaft_ID(1));
		Raft->Start();
		for (int32 Warm = 0; Warm < 3; ++Warm)
		{
			World->Tick(float(RaftFrameSeconds));
		}
		Raft->EndPregame();
		for (int32 Warm = 0; Warm < 120; ++Warm)
		{
			World->Tick(float(RaftFrameSeconds));
		}
		int32 Frame = 0;
		const auto Bare = [&] {
			const double Start = FClock::now();
			float Sum = 0.0f;
			const RaftRun& Run = *Raft->GetRun();
			for (int Step = 0; Step < Steps; ++Step)
			{
				for (const FCollisionBody& Body : World->GetCollisionScene().GetBodies())
				{
					const float DX = Body.Center.X - Run.Strafe, DY = Body.Center.Y - Run.Distance;
					Sum += std::sqrt(DX * DX + DY * DY + float(Step));
				}
			}
			benchmark::DoNotOptimize(Sum);
			return FClock::now() - Start;
		};
		const auto Subject = [&] {
			const double Start = FClock::now();
			for (int Step = 0; Step < Steps; ++Step, ++Frame)
			{
				Raft->SetInputMoveLeft((Frame / 30) % 3 == 0);
				Raft->SetInputMoveRight((Frame / 30) % 3 == 1);
				World->Tick(float(RaftFrameSeconds));
			}
			const double Seconds = FClock::now() - Start;
			return Raft->GetRaftStateEnum() == ERaftState::Running && Raft->GetCourse()->ActiveTiles.size() >= 3
			           ? Seconds
			           : -1.0;
		};
		TrekwoodBench::FPairedMedians Times;
		const bool bTimed =
		    TrekwoodBench::TimeInTurn(State, Bare, Subject, "the raft stopped running or the course emptied", Times);
		Raft->End();
		World->Tick(float(RaftFrameSeconds));
		World->EndPlay(EEndPlayReason::Quit);
		FLevelPackages::Get().Unregister(Package);
		if (!bTimed)
		{
			return;
		}
		RaftActorResult = {Times.Bare / Steps, Times.Subject / Steps, Times.Ratio};
		State.counters["bare_us"] = RaftActorResult.BareSeconds * 1e6;
		State.counters["tick_us"] = RaftActorResult.StepSeconds * 1e6;
		State.counters["ratio"] = RaftActorResult.Ratio;
	}
} // namespace

BENCHMARK(BM_HuntingStepAgainstBarePass)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_RaftTickAgainstBarePass)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_RaftActorTickAgainstBarePass)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);

int main(int Argc, char** Argv)
{
	benchmark::Initialize(&Argc, Argv);
	if (benchmark::ReportUnrecognizedArguments(Argc, Argv))
	{
		return 1;
	}
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	const double Share = HuntResult.StepSeconds / double(MinigameStepSeconds);
	std::printf("HuntingSim step (30 animals, 20 projectiles, 20 colliders): %.2f us, bare pass %.2f us, ratio %.2f, "
	            "%.3f %% of its 1/30 s (target < %.0f %%): %s\n",
	            HuntResult.StepSeconds * 1e6, HuntResult.BareSeconds * 1e6, HuntResult.Ratio, Share * 100.0,
	            TargetShare * 100.0, Share < TargetShare ? "within" : "OVER");
	const double RaftShare = RaftResult.StepSeconds / RaftFrameSeconds;
	std::printf("Raft tick (3 tiles of 20 obstacle sets): %.2f us, bare pass %.2f us, ratio %.2f, %.3f %% of a 1/60 s "
	            "frame (target < %.0f %%): %s\n",
	            RaftResult.StepSeconds * 1e6, RaftResult.BareSeconds * 1e6, RaftResult.Ratio, RaftShare * 100.0,
	            TargetShare * 100.0,
	            RaftResult.StepSeconds <= 0.0 ? "NOT MEASURED" : (RaftShare < TargetShare ? "within" : "OVER"));
	const double ActorShare = RaftActorResult.StepSeconds / RaftFrameSeconds;
	std::printf("Raft actor world tick (3 streamed tiles of 20 obstacle sets): %.2f us, bare pass %.2f us, ratio %.2f, "
	            "%.3f %% of a 1/60 s frame (target < %.0f %%): %s\n",
	            RaftActorResult.StepSeconds * 1e6, RaftActorResult.BareSeconds * 1e6, RaftActorResult.Ratio,
	            ActorShare * 100.0, TargetShare * 100.0,
	            RaftActorResult.StepSeconds <= 0.0 ? "NOT MEASURED" : (ActorShare < TargetShare ? "within" : "OVER"));
	TrekwoodBench::ReportFigure("HuntingSim step, share of its 1/30 s", Share, TrekwoodBench::EBound::Below, TargetShare,
	                            HuntResult.StepSeconds > 0.0);
	TrekwoodBench::ReportFigure("raft tick, share of a 1/60 s frame", RaftShare, TrekwoodBench::EBound::Below,
	                            TargetShare, RaftResult.StepSeconds > 0.0);
	TrekwoodBench::ReportFigure("raft actor world tick, share of a 1/60 s frame", ActorShare,
	                            TrekwoodBench::EBound::Below, TargetShare, RaftActorResult.StepSeconds > 0.0);
	return 0;
}
