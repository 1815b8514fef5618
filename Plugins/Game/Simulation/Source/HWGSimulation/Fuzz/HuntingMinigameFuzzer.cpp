// Fuzzes the hunt's content data and play: an input fills the hunting tables (within what the loader lets through:
// finite numbers, its lower bounds), the minigame's configuration, a contract of hunting modifiers and bounty
// conditions, then plays frames of any length with any input and phase requests. Nothing may hang, read outside a
// table or overflow; the shots fired never exceed the ammunition, and the hunter stays in the play area.

#include "GameDB/GameDB.h"
#include "GameFramework/World.h"
#include "GameInstance/WGGameInstance.h"
#include "Minigames/HuntingMinigame.h"
#include "Minigames/MinigameFixture.h"
#include "Minigames/MinigameServices.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace
{
	// The provider returns Low once the input runs out, so the bounds hold for exhausted input
	// too, and every result is finite.
	float Value(FuzzedDataProvider& In, float Low = -1e5f, float High = 1e5f)
	{
		return In.ConsumeFloatingPointInRange(Low, High);
	}

	// Writes only into rows that already exist, apart from the projectile angles, so the fixture
	// must have filled the tables first. The order of the draws decides which bytes feed which
	// field: adding or moving one changes what every stored input means.
	void FillTables(FuzzedDataProvider& In, GameDB& Db)
	{
		GlobalHuntingSettingsRow& G = Db.GlobalHuntingSettings;
		G.SpawnProjectileTime = Value(In, 0.0f, 5.0f);
		G.HunterCollisionRadius = Value(In, 1.0f);
		G.ProjectileCollisionRadius = Value(In, 1.0f);
		G.ProjectileCollisionOffsetX = Value(In);
		G.ProjectileCollisionOffsetY = Value(In);
		G.PlayAreaWidth = Value(In, 1.0f);
		G.PlayAreaHeight = Value(In, 1.0f);
		G.SpawnAreaWidth = Value(In, 1.0f);
		G.SpawnAreaHeight = Value(In, 1.0f);
		G.AnimalFadeTime = Value(In, 0.0f, 10.0f);
		for (HuntingAnimalsRow& A : Db.HuntingAnimals)
		{
			// Unlike the other animal fields this may be any int32, negative ones included.
			A.Visual = In.ConsumeIntegral<int32>();
			A.Speed = Value(In, 0.1f);
			A.Food = In.ConsumeIntegralInRange<int32>(0, INT32_MAX);
			A.Score = In.ConsumeIntegralInRange<int32>(0, INT32_MAX);
			A.ObstacleCollisionRadius = Value(In, 1.0f);
			A.CollisionRadius = Value(In, 1.0f);
			A.CollisionOffsetX = Value(In);
			A.DeathMomentumTime = Value(In, 0.0f, 10.0f);
			A.Health = In.ConsumeIntegralInRange<int32>(1, 10);
		}
		for (HuntingSkillSettingsRow& S : Db.HuntingSkillSettings)
		{
			S.ProjectileSpeed = Value(In, 1.0f);
			S.MovementSpeed = Value(In, 0.0f);
			S.ReloadTime = Value(In, 0.0f, 5.0f);
			S.MoveTime = Value(In, 0.0f, 5.0f);
		}
		for (HuntingSpawningSettingsRow& S : Db.HuntingSpawningSettings)
		{
			// Minimum and maximum are drawn independently, here and for the waits below, so a
			// minimum above its maximum is a case the spawning code has to survive.
			S.InitialMin = In.ConsumeIntegralInRange<int32>(0, INT32_MAX);
			S.InitialMax = In.ConsumeIntegralInRange<int32>(0, INT32_MAX);
			S.MaxAnimals = In.ConsumeIntegralInRange<int32>(0, INT32_MAX);
			S.SpawnWaitMin = Value(In, 0.0f);
			S.SpawnWaitMax = Value(In, 0.0f);
			S.RespawnWaitMin = Value(In, 0.0f);
			S.RespawnWaitMax = Value(In, 0.0f);
		}
		// Without this branch the fixture's own angle rows stay. With it the table has one to
		// eight rows 45 apart: three rows give 0, 45 and 90, and eight end at 315.
		if (In.ConsumeBool())
		{
			Db.HuntingProjectileAngles.resize(In.ConsumeIntegralInRange<size_t>(1, 8));
			for (size_t I = 0; I < Db.HuntingProjectileAngles.size(); ++I)
			{
				Db.HuntingProjectileAngles[I] = {int32(I * 45), Value(In), Value(In)};
			}
		}
	}

	// Modifiers may repeat a type and carry from none to three parameters, whatever their type
	// reads. Each bounty condition type is added at most once.
	FActiveContractConfig MakeContract(FuzzedDataProvider& In)
	{
		FActiveContractConfig Contract;
		const size_t Count = In.ConsumeIntegralInRange<size_t>(0, 8);
		for (size_t I = 0; I < Count; ++I)
		{
			FActiveContractModifier& M = Contract.Modifiers.emplace_back();
			M.Type = In.ConsumeIntegralInRange<uint32>(37, 67);
			const size_t Params = In.ConsumeIntegralInRange<size_t>(0, 3);
			for (size_t P = 0; P < Params; ++P)
			{
				M.NumericParams.push_back(In.ConsumeIntegral<int32>());
			}
		}
		for (uint32 Type : {2u, 3u, 13u})
		{
			if (In.ConsumeBool())
			{
				Contract.BountyConditions.push_back({Type, 1, 2, 3, {In.ConsumeIntegral<int32>()}, {}});
			}
		}
		return Contract;
	}
} // namespace

// Tables are filled before the actor is spawned, and the configuration is complete before
// StartMinigame. One provider feeds setup and play alike, so a short input can leave no bytes for
// frames and then only starts, queries and ends the hunt.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	FuzzedDataProvider In(Data, Size);
	auto Instance = std::make_unique<UWGGameInstance>();
	FillMinigameFixture(Instance->GameDB);
	FillTables(In, Instance->GameDB);
	Instance->bDatabaseLoaded = true;
	UWorld* World = NewObject<UWorld>(Instance.get(), FName("World"));
	World->SetGameInstance(Instance.get());
	Instance->SetWorld(World);
	// The seed comes from the input, so that a failing input plays the same way again.
	SeedMinigameRand(In.ConsumeIntegral<uint32>());

	auto* Minigame = World->SpawnActor<AWGHuntingMinigame>(FName("Hunt"));
	FWGHuntingMinigameConfig& Config = Minigame->Config;
	// Setting the lowest bit keeps the seed from being zero: 0 becomes 1, 6 becomes 7.
	Config.RandSeed = In.ConsumeIntegral<int32>() | 1;
	Config.PrimaryAnimalType = FHuntingAnimal_ID(In.ConsumeIntegralInRange<int32>(-1, 4));
	Config.PrimaryAnimalSpawnRate = FHuntingSpawningSetting_ID(In.ConsumeIntegralInRange<int32>(-1, 3));
	Config.SecondaryAnimalSpawnRate = FHuntingSpawningSetting_ID(In.ConsumeIntegralInRange<int32>(-1, 3));
	Config.RouteAnimalGroup = FHuntingAnimalsGroup_ID(In.ConsumeIntegralInRange<int32>(-1, 3));
	Config.ShootingStat = In.ConsumeIntegralInRange<int32>(-1, 3);
	Config.AmmoCount = In.ConsumeIntegral<int32>();
	Config.ContractConfig = MakeContract(In);
	Minigame->StartMinigame();
	for (int32 I = 0; I < 4; ++I)
	{
		Minigame->AddTerrainCollider({Value(In), Value(In)}, Value(In, 0.0f, 1e4f));
	}
	// Taken once, after StartMinigame, and read after every frame, so the simulation object must
	// stay the same one throughout the loop.
	const HuntingSim& Sim = *Minigame->GetSimulation();
	for (int32 Frame = 0; Frame < 200 && In.remaining_bytes() > 0; ++Frame)
	{
		switch (In.ConsumeIntegralInRange<int32>(0, 7))
		{
		case 0:
			Minigame->EndPregamePhase();
			break;
		case 1:
			Minigame->SetPaused(In.ConsumeBool());
			break;
		case 2:
			Minigame->EndGameplay();
			break;
		case 3:
			Minigame->FireGun();
			break;
		// Four of the eight draws steer, so movement is the commonest action. Components reach 3
		// either way, so directions longer than unit length are tried.
		default:
			Minigame->SetMoveDirection({Value(In, -3.0f, 3.0f), Value(In, -3.0f, 3.0f)});
			break;
		}
		// A frame of zero length is possible, as is one of a quarter second.
		Minigame->Tick(In.ConsumeFloatingPointInRange(0.0f, 0.25f));
		// A negative AmmoCount converts to a large unsigned limit, -1 to 4294967295, so the shot
		// check bites only for counts of zero and up. The position is compared only while X is
		// finite.
		if (Sim.Hunter.ShotsFired > uint32(Config.AmmoCount) ||
		    (std::isfinite(Sim.Hunter.X) && !Sim.PlayArea.Contains(Sim.Hunter.X, Sim.Hunter.Y)))
		{
			std::abort();
		}
	}
	(void)Minigame->GetHuntingResults();
	(void)Minigame->GetColliders();
	// Like the two queries above, this runs in whatever phase the frames stopped, and before
	// EndMinigame.
	Minigame->CheckForHuntingBountyConditions();
	Minigame->EndMinigame();
	return 0;
}
