/*
 * Runs the hunting minigame as an actor that owns a HuntingSim and mirrors its state in world
 * actors. StartMinigame turns the configuration into simulation settings, and Tick feeds movement
 * and fire input to the simulation in fixed steps. During those steps the simulation reports
 * setup, spawns and shots to OnHuntingSimEvent; afterwards SynchroniseActors copies positions,
 * animation, fading and health onto the actors. Animals and projectiles are matched to actors by
 * slot index, so actors are reused as slots refill. Results and bounty conditions are computed
 * from the simulation, so they must be read before EndMinigame releases it.
 */
#include "Minigames/HuntingMinigame.h"

#include "Core/DateTime.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBLookups.h"
#include "GameFramework/GameplayStatics.h"
#include "GameFramework/World.h"
#include "Minigames/FishingMinigame.h"
#include "Minigames/MinigameServices.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>

AWGHuntingBasicActor::AWGHuntingBasicActor()
{
	PrimaryActorTick.bCanEverTick = true;
	SetRootComponent(CreateDefaultSubobject<USceneComponent>(FName("Root")));
}

// The simulation is flat, so the actor is placed at Z 0. Facing comes in radians and is turned
// into degrees: 1.5708 becomes a yaw of about 90.
void AWGHuntingBasicActor::SetLocation(FVector2D Position, float FacingRadians)
{
	// A turn about Z: the quaternion (0, 0, sin(a/2), cos(a/2)) is the yaw a.
	SetActorLocationAndRotation(FVector(Position.X, Position.Y, 0.0f),
	                            FRotator(0.0f, FacingRadians * (180.0f / 3.14159265358979f), 0.0f));
}

// Switches drawing, collision and ticking together, so a slot's actor can lie idle without being
// destroyed.
void AWGHuntingBasicActor::SetEnabledAndVisible(bool Enabled)
{
	SetActorHiddenInGame(!Enabled);
	SetActorEnableCollision(Enabled);
	SetActorTickEnabled(Enabled);
}

AWGHuntingMinigame::AWGHuntingMinigame()
{
	PrimaryActorTick.bCanEverTick = true;
	PrimaryActorTick.bStartWithTickEnabled = false;
}

void AWGHuntingMinigame::StartMinigame()
{
	const GameDB* Db = FindLoadedGameDB(this);
	if (!Db)
	{
		UKismetSystemLibrary::QuitGame(this);
		return;
	}
	HuntingSimSettings Settings;
	Settings.PrimaryAnimalType = uint32(Config.PrimaryAnimalType.GetIndex());
	Settings.PrimaryAnimalSpawnRate = uint32(Config.PrimaryAnimalSpawnRate.GetIndex());
	Settings.SecondaryAnimalSpawnRate = uint32(Config.SecondaryAnimalSpawnRate.GetIndex());
	// A seed of 0 means none was chosen, and the low 32 bits of the current clock ticks are used,
	// so such hunts differ. Any other value is passed on unchanged.
	Settings.RandSeed = Config.RandSeed != 0 ? uint32(Config.RandSeed) : uint32(uint64(FDateTime::Now().GetTicks()));
	Settings.AmmoCount = Config.AmmoCount;
	Settings.RouteAnimalGroup = uint32(Config.RouteAnimalGroup.GetIndex());
	uint32 Skill = 0;
	// The sign is tested before the cast, which would turn a negative stat into a huge unsigned
	// one. A negative or unknown stat uses row 0.
	if (Config.ShootingStat < 0 || !FindHuntingSkillSettingsRowIndex(*Db, uint32(Config.ShootingStat), Skill))
	{
		Skill = 0;
	}
	Settings.SkillRow = Skill;
	Settings.ContractConfig = Config.ContractConfig;
	Simulation = std::make_shared<HuntingSim>(
	    *Db, [this](const HuntingSimEvent& Event) { OnHuntingSimEvent(Event); }, Settings);
	SetActorTickEnabled(true);
}

void AWGHuntingMinigame::EndPregamePhase()
{
	RequestGameplayAfterPregame(Simulation ? &Simulation->Phases : nullptr);
}

void AWGHuntingMinigame::SetPaused(bool Pause)
{
	RequestPauseChange(Simulation ? &Simulation->Phases : nullptr, Pause);
}

void AWGHuntingMinigame::EndGameplay()
{
	RequestPostgame(Simulation ? &Simulation->Phases : nullptr);
}

void AWGHuntingMinigame::EndMinigame()
{
	SetActorTickEnabled(false);
	if (HunterActor)
	{
		HunterActor->Destroy();
		HunterActor = nullptr;
	}
	Simulation.reset();
}

AWGHuntingActor* AWGHuntingMinigame::CreateActor(const FHuntingActorDetails& Details)
{
	(void)Details;
	UWorld* World = GetWorld();
	return World ? World->SpawnActor<AWGHuntingActor>() : nullptr;
}

AWGHuntingBasicActor* AWGHuntingMinigame::CreateProjectile()
{
	return CreateActor(FHuntingActorDetails{});
}

// Limits the direction to length 1 but leaves shorter ones alone, so half a push stays half: (3,
// 4) has squared length 25 and becomes (0.6, 0.8), while (0.3, 0.4) is kept. The value is stored
// and applies to every step until the next call.
void AWGHuntingMinigame::SetMoveDirection(FVector2D Direction)
{
	const float LengthSquared = Direction.X * Direction.X + Direction.Y * Direction.Y;
	// NaN compares false here and passes on unchanged to the finite check below.
	if (LengthSquared > 1.0f)
	{
		const float Length = std::sqrt(LengthSquared);
		Direction = FVector2D(Direction.X / Length, Direction.Y / Length);
	}
	// A direction that is not a number (or of infinite length) is no direction.
	if (!std::isfinite(Direction.X) || !std::isfinite(Direction.Y))
	{
		Direction = FVector2D();
	}
	MoveDirection = Direction;
}

void AWGHuntingMinigame::AddTerrainCollider(FVector2D Position, float Size)
{
	if (Simulation)
	{
		Simulation->AddHuntingTerrainCollider(Position.X, Position.Y, Size);
	}
}

// Builds a fresh list of circles from the current state. Active projectiles and roaming animals
// each give two, one for where they are on the ground and one for where hits are tested, as these
// positions can differ. Dying, dead and gone animals give none. Without a simulation the list is
// empty.
TArray<FHuntingCollider> AWGHuntingMinigame::GetColliders() const
{
	TArray<FHuntingCollider> Colliders;
	if (!Simulation)
	{
		return Colliders;
	}
	const HuntingSim& Sim = *Simulation;
	Colliders.push_back({EHuntingColliderCategory::Ground, {Sim.Hunter.X, Sim.Hunter.Y}, Sim.Hunter.CollisionRadius});
	for (const HuntingProjectile& P : Sim.Projectiles)
	{
		if (P.IsActive())
		{
			Colliders.push_back({EHuntingColliderCategory::Ground, {P.X, P.Y}, 1.0f});
			Colliders.push_back({EHuntingColliderCategory::Projectile, {P.HitX, P.HitY}, P.HitRadius});
		}
	}
	for (const HuntingAnimalGroup* Group : {&Sim.Primary, &Sim.Secondary})
	{
		for (const HuntingAnimal& A : Group->Animals)
		{
			if (A.IsIn(EHuntingAnimalPhase::Roaming))
			{
				Colliders.push_back({EHuntingColliderCategory::Ground, {A.X, A.Y}, A.ObstacleRadius});
				Colliders.push_back({EHuntingColliderCategory::Projectile, {A.HitX, A.HitY}, A.HitRadius});
			}
		}
	}
	for (const HuntingTerrainCollider& C : Sim.TerrainColliders)
	{
		Colliders.push_back({EHuntingColliderCategory::Ground, {C.X, C.Y}, C.Radius});
	}
	return Colliders;
}

namespace
{
	// Sums of content values and contract parameters are kept in 64 bits and handed out saturated.
	int32 Saturate(int64 Value)
	{
		return int32(std::clamp<int64>(Value, INT32_MIN, INT32_MAX));
	}
} // namespace

// Totals the killed animals, then adjusts the score in a fixed order: percentages, points per
// shot, points per second moving. The order matters because later points are not multiplied. A
// score of 200 at 150 percent becomes 300; 4 shots at -10 bring it to 260; 12.7 seconds at 2 add
// 24, giving 284.
FWGHuntingMinigameResults AWGHuntingMinigame::GetHuntingResults() const
{
	FWGHuntingMinigameResults Results;
	if (!Simulation)
	{
		return Results;
	}
	const HuntingSim& Sim = *Simulation;
	const int64 ShotsFired = Sim.Hunter.ShotsFired;
	int64 Meat = 0;
	int64 Pelts = 0;
	int64 Score = 0;
	const bool bManualMeat = Sim.HasModifier(EContractModifierType::HuntingManualMeatCollection);
	for (const HuntingAnimalGroup* Group : {&Sim.Primary, &Sim.Secondary})
	{
		for (const HuntingAnimal& A : Group->Animals)
		{
			// Dying animals already count, before their death has played out. Under manual
			// collection an animal whose meat was not collected yields no pelts or score either.
			if ((A.IsIn(EHuntingAnimalPhase::Dying) || A.IsIn(EHuntingAnimalPhase::Dead)) &&
			    (!bManualMeat || A.bMeatCollected))
			{
				const HuntingAnimalsRow& Row = Sim.AnimalRow(A.Type);
				Meat += Row.Food;
				Pelts += Row.Pelts;
				Score += Row.Score;
			}
		}
	}
	// Saturating before each multiplication keeps both factors within 32 bits, so their product
	// always fits in 64.
	Score = Saturate(Score);
	const FActiveContractConfig& Contract = Sim.Settings.ContractConfig;
	if (const auto* Multiplier = Contract.FindModifier(uint32(EContractModifierType::HuntingScoreMultiplierPercentage)))
	{
		for (int32 Percent : Multiplier->NumericParams)
		{
			// Zero and negative percentages are skipped. Several parameters compound: 100 with 150
			// and then 50 goes to 150 and then 75.
			if (Percent >= 1)
			{
				Score = Saturate(Score * Percent / 100);
			}
		}
	}
	if (const auto* PerShot = Contract.FindModifier(uint32(EContractModifierType::HuntingScorePerShot)))
	{
		for (int32 Points : PerShot->NumericParams)
		{
			Score = Saturate(Score + ShotsFired * Points);
		}
	}
	if (const auto* PerSecond = Contract.FindModifier(uint32(EContractModifierType::HuntingScorePerSecondMoving)))
	{
		// Whole seconds moving; a hunt cannot walk for more than a few hours.
		const int64 SecondsMoving = int64(std::min(Sim.Hunter.TimeMoving, 1e9f));
		for (int32 Points : PerSecond->NumericParams)
		{
			Score = Saturate(Score + SecondsMoving * Points);
		}
	}
	Results.ShotsFired = Saturate(ShotsFired);
	Results.ShotsHit = Saturate(Sim.Hunter.ShotsHit);
	Results.MeatGained = Saturate(Meat);
	Results.PeltsGained = Saturate(Pelts);
	Results.Score = Saturate(Score);
	return Results;
}

// Compares the shot counters with the contract's conditions and reports those that hold. Misses
// are Fired minus Hit: 10 shots with 8 hits meet a limit of 2 misses but not a limit of 1. Having
// fired nothing also satisfies the condition to miss none, as 0 <= 0.
void AWGHuntingMinigame::CheckForHuntingBountyConditions()
{
	if (!Simulation)
	{
		return;
	}
	const FActiveContractConfig& Contract = Simulation->Settings.ContractConfig;
	const int64 Fired = Simulation->Hunter.ShotsFired;
	const int64 Hit = Simulation->Hunter.ShotsHit;
	const auto Report = [&](EContractBountyConditionType Type) {
		FActiveBountyCondition Condition;
		if (Contract.GetFirstBountyConditionOfType(uint32(Type), Condition))
		{
			ReportBountyCondition(this, Condition);
		}
	};
	// The limit X of the first condition of Type, when it has one.
	const auto Limit = [&](EContractBountyConditionType Type, int64& X) {
		FActiveBountyCondition Condition;
		if (!Contract.GetFirstBountyConditionOfType(uint32(Type), Condition) || Condition.ConditionNumericParams.empty())
		{
			return false;
		}
		X = Condition.ConditionNumericParams[0];
		return true;
	};
	if (Contract.HasBountyConditionOfType(uint32(EContractBountyConditionType::HuntingConditionDontMissAny)) &&
	    Fired <= Hit)
	{
		Report(EContractBountyConditionType::HuntingConditionDontMissAny);
	}
	int64 X = 0;
	if (Limit(EContractBountyConditionType::HuntingConditionDontMissX, X) && X >= Fired - Hit)
	{
		Report(EContractBountyConditionType::HuntingConditionDontMissX);
	}
	if (Limit(EContractBountyConditionType::HuntingConditionDontShootMoreThanX, X) && X >= Fired)
	{
		Report(EContractBountyConditionType::HuntingConditionDontShootMoreThanX);
	}
}

// Returns the actor for a slot, growing the array with nulls as needed and calling Make when the
// slot is empty or its actor is no longer usable. If Make returns null the slot stays empty and
// the next call tries again, so callers must check the result.
template <typename TActor, typename TMake>
TActor* AWGHuntingMinigame::SlotActor(TArray<TActor*>& Actors, int32 Slot, TMake&& Make)
{
	if (Actors.size() < size_t(Slot) + 1)
	{
		Actors.resize(size_t(Slot) + 1, nullptr);
	}
	// This reference points into the array and is written after Make returns, so Make must not
	// resize the same array.
	TActor*& Actor = Actors[size_t(Slot)];
	if (!Actor || !IsValidLowLevel(Actor) || !IsValid(Actor) || Actor->IsActorBeingDestroyed())
	{
		Actor = Make();
	}
	return Actor;
}

AWGHuntingActor* AWGHuntingMinigame::AnimalActor(bool bPrimary, int32 Slot)
{
	return SlotActor(bPrimary ? PrimaryAnimalActors : SecondaryAnimalActors, Slot,
	                 [this] { return CreateActor(FHuntingActorDetails{}); });
}

// Called from within the simulation's steps, in the middle of Tick's loop. Events arriving while
// Simulation is not set are ignored, which includes those sent before StartMinigame has stored the
// new simulation.
void AWGHuntingMinigame::OnHuntingSimEvent(const HuntingSimEvent& Event)
{
	if (!Simulation)
	{
		return;
	}
	const HuntingSim& Sim = *Simulation;
	switch (Event.Type)
	{
	case HuntingSimEvent::Setup:
	{
		HunterActor = CreateActor(FHuntingActorDetails{});
		uint32 Visual = 0;
		if (!FindHuntingVisualsRowIndex(Sim.Db, "Hunter_F", Visual))
		{
			Visual = 0;
		}
		if (HunterActor)
		{
			HunterActor->SetHuntingVisual(FHuntingVisual_ID(int32(Visual)));
		}
		break;
	}
	case HuntingSimEvent::AnimalSpawned:
	{
		const HuntingAnimal& Animal = (Event.bPrimary ? Sim.Primary : Sim.Secondary).Animals[size_t(Event.Index)];
		if (AWGHuntingActor* Actor = AnimalActor(Event.bPrimary, Event.Index))
		{
			// Setting the health here stops SynchroniseActors from seeing the previous animal's
			// value in a reused slot and playing a hit on a fresh one.
			Actor->Health = Animal.Health;
			Actor->StartHealth = Animal.Health;
			Actor->SetHuntingVisual(FHuntingVisual_ID(Sim.AnimalRow(Animal.Type).Visual));
			Actor->SetActorScale3D(FVector(Sim.ScaleFactor, Sim.ScaleFactor, Sim.ScaleFactor));
		}
		break;
	}
	case HuntingSimEvent::ProjectileFired:
		if (HunterActor)
		{
			const HuntingProjectile& P = Sim.Projectiles[size_t(Event.Index)];
			HunterActor->ProjectileFired(FVector2D(P.X, P.Y), P.Heading);
		}
		break;
	default:
		break;
	}
}

// Needs a live simulation, which Tick checks just before the call. It runs once per frame however
// many steps were taken, so actors show only the latest state.
void AWGHuntingMinigame::SynchroniseActors()
{
	const HuntingSim& Sim = *Simulation;
	if (HunterActor)
	{
		HunterActor->SetLocation(FVector2D(Sim.Hunter.X, Sim.Hunter.Y), Sim.Hunter.Facing);
		// The phase number is used directly as the animation number, so both enums must agree up
		// to Shooting. In later phases the previous animation is left in place.
		if (Sim.Hunter.Phases.Current <= uint32(EHunterPhase::Shooting))
		{
			HunterActor->SetAnimation(EHuntingActorAnimation(Sim.Hunter.Phases.Current));
		}
	}
	for (bool bPrimary : {true, false})
	{
		const auto& Animals = (bPrimary ? Sim.Primary : Sim.Secondary).Animals;
		for (size_t Slot = 0; Slot < Animals.size(); ++Slot)
		{
			const HuntingAnimal& Animal = Animals[Slot];
			AWGHuntingActor* Actor = AnimalActor(bPrimary, int32(Slot));
			if (!Actor)
			{
				continue;
			}
			Actor->CollisionRadius = Sim.AnimalRow(Animal.Type).CollisionRadius;
			const bool bVisible = !Animal.IsIn(EHuntingAnimalPhase::Gone) && Animal.Fade > 0.0f;
			Actor->SetEnabledAndVisible(bVisible);
			// The remaining updates are for visible actors only; a hidden one keeps its last
			// position and animation.
			if (!bVisible)
			{
				continue;
			}
			Actor->SetLocation(FVector2D(Animal.X, Animal.Y), Animal.Heading);
			if (Animal.IsIn(EHuntingAnimalPhase::Roaming))
			{
				Actor->SetAnimation(EHuntingActorAnimation::Moving);
			}
			else if (Animal.IsIn(EHuntingAnimalPhase::Dying))
			{
				Actor->SetAnimation(EHuntingActorAnimation::Dying);
			}
			else if (Animal.IsIn(EHuntingAnimalPhase::Dead))
			{
				Actor->SetAnimation(EHuntingActorAnimation::Dead);
			}
			Actor->SetAlpha(Animal.Fade);
			// A hit is recognised by the health having changed since the last pass, so several
			// hits within one frame cause a single Damaged call. Health is written first, so
			// Damaged already sees the new value.
			if (Actor->Health != Animal.Health)
			{
				Actor->Health = Animal.Health;
				Actor->Damaged();
			}
		}
	}
	const float ProjectileRadius = Sim.Db.GlobalHuntingSettings.ProjectileCollisionRadius;
	for (size_t Slot = 0; Slot < Sim.Projectiles.size(); ++Slot)
	{
		const HuntingProjectile& P = Sim.Projectiles[Slot];
		// The radius is set only when an actor is made, since it is the same for every projectile.
		AWGHuntingBasicActor* Actor = SlotActor(ProjectileActors, int32(Slot), [this, ProjectileRadius] {
			AWGHuntingBasicActor* Made = CreateProjectile();
			if (Made)
			{
				Made->CollisionRadius = ProjectileRadius;
			}
			return Made;
		});
		if (!Actor)
		{
			continue;
		}
		// Slots of spent projectiles keep their actors, hidden, ready for a later shot.
		Actor->SetEnabledAndVisible(P.IsActive());
		if (P.IsActive())
		{
			Actor->SetLocation(FVector2D(P.X, P.Y), P.Heading);
		}
	}
}

void AWGHuntingMinigame::Tick(float DeltaSeconds)
{
	AActor::Tick(DeltaSeconds);
	if (Simulation)
	{
		// The extra reference keeps the simulation alive through the loop if an event handler
		// calls EndMinigame.
		const std::shared_ptr<HuntingSim> Held = Simulation;
		const bool bReversed = Held->HasModifier(EContractModifierType::HuntingReverseMovement);
		RunFixedMinigameSteps(StepAccumulator, DeltaSeconds, [&] {
			HuntingStepInput Input;
			Input.MoveX = bReversed ? -MoveDirection.X : MoveDirection.X;
			Input.MoveY = bReversed ? -MoveDirection.Y : MoveDirection.Y;
			Input.bFire = bFireRequested;
			Held->Step(Input);
			// Cleared after the first step, so one request reaches one step even when a frame runs
			// several. A frame too short for a step leaves the request waiting for the next.
			bFireRequested = false;
		});
		// Tested again because a handler may have ended the minigame during the steps.
		if (Simulation)
		{
			SynchroniseActors();
		}
	}
	PostSimUpdate(DeltaSeconds);
}
