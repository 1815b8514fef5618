#pragma once

// The hunting minigame: an actor that runs a HuntingSim at a fixed 1/30 s with the player's input, keeps one actor
// per hunter, animal slot and projectile slot in step with it for the content to draw, and reports the hunt's
// results and the contract's hunting bounty conditions.

#include "Core/Containers.h"
#include "Core/Name.h"
#include "GameDB/DatabaseAccessStructs.h"
#include "GameFramework/Actor.h"
#include "GameFramework/ActorState.h"
#include "Math/Vector2D.h"
#include "Minigames/HuntingSim.h"
#include "Simulation/SimContract.h"

#include <memory>

struct FWGHuntingMinigameConfig
{
	FHuntingAnimal_ID PrimaryAnimalType;
	FHuntingSpawningSetting_ID PrimaryAnimalSpawnRate;
	FHuntingSpawningSetting_ID SecondaryAnimalSpawnRate;
	int32 RandSeed = 0; // 0: seeded from the device clock at the start
	int32 HunterPartyMemberIndex = 0;
	int32 ShootingStat = 0;
	int32 AmmoCount = 20;
	FHuntingAnimalsGroup_ID RouteAnimalGroup;
	FName HuntingArena;
	float TimeOfDay = -1.0f;
	int32 HuntingTime = 30;
	bool bHasWeather = false;
	bool bShowScore = false;
	FWeatherProfile_ID WeatherProfile;
	FActiveContractConfig ContractConfig;
};

struct FWGHuntingMinigameResults
{
	int32 MeatGained = 0;
	int32 PeltsGained = 0;
	int32 ShotsFired = 0;
	int32 ShotsHit = 0;
	int32 Score = 0;

	bool operator==(const FWGHuntingMinigameResults&) const = default;
};

enum class EHuntingColliderCategory : uint8
{
	Ground = 0,
	Projectile = 1,
};

struct FHuntingCollider
{
	EHuntingColliderCategory Category = EHuntingColliderCategory::Ground;
	FVector2D Center;
	float Radius = 0.0f;

	bool operator==(const FHuntingCollider&) const = default;
};

enum class EHuntingActorAnimation : uint8
{
	Idle = 0,
	Moving = 1,
	Shooting = 2,
	Dying = 3,
	Dead = 4,
};

struct FHuntingActorDetails
{
};

class AWGHuntingBasicActor : public AActor
{
public:
	AWGHuntingBasicActor();

	float CollisionRadius = 0.0f;

	/** At (X, Y, 0), turned FacingRadians about the vertical axis. */
	virtual void SetLocation(FVector2D Position, float FacingRadians);
	/** Shown, colliding and ticking when enabled; none of them otherwise. */
	virtual void SetEnabledAndVisible(bool Enabled);

	// What the content's collision and drawing read (the engine's actor state).
	bool GetActorEnableCollision() const { return ::GetActorEnableCollision(this); }
	void SetActorEnableCollision(bool bEnabled) { ::SetActorEnableCollision(this, bEnabled); }
	FVector GetActorScale3D() const { return ::GetActorScale3D(this); }
	void SetActorScale3D(const FVector& NewScale) { ::SetActorScale3D(this, NewScale); }
};

class AWGHuntingActor : public AWGHuntingBasicActor
{
public:
	int32 Health = 0;
	int32 StartHealth = 0;

	// Content events.
	virtual void Damaged() {}
	virtual void ProjectileFired(FVector2D Position, float FacingRadians) { (void)Position, (void)FacingRadians; }
	virtual void SetAlpha(float Alpha) { (void)Alpha; }
	virtual void SetAnimation(EHuntingActorAnimation Animation) { (void)Animation; }
	virtual void SetHuntingVisual(FHuntingVisual_ID VisualID) { (void)VisualID; }
};

class AWGHuntingMinigame : public AActor
{
public:
	AWGHuntingMinigame();

	FWGHuntingMinigameConfig Config;
	AWGHuntingActor* HunterActor = nullptr;
	TArray<AWGHuntingActor*> PrimaryAnimalActors;
	TArray<AWGHuntingActor*> SecondaryAnimalActors;
	TArray<AWGHuntingBasicActor*> ProjectileActors;

	// Native events (overridable by the content) and callable functions.
	/** Asks the game to quit without a loaded game database; else starts a new hunt and ticking. */
	virtual void StartMinigame();
	virtual void EndPregamePhase();
	void SetPaused(bool Pause);
	virtual void EndGameplay();
	virtual void EndMinigame();
	virtual AWGHuntingActor* CreateActor(const FHuntingActorDetails& Details);
	virtual AWGHuntingBasicActor* CreateProjectile();
	/** A direction longer than 1 is shortened to length 1. */
	void SetMoveDirection(FVector2D Direction);
	void FireGun() { bFireRequested = true; }
	void AddTerrainCollider(FVector2D Position, float Size);
	TArray<FHuntingCollider> GetColliders() const;
	int32 GetActiveProjectileCount() const { return Simulation ? Simulation->GetActiveProjectileCount() : 0; }
	FWGHuntingMinigameResults GetHuntingResults() const;
	void CheckForHuntingBountyConditions();
	bool IsHuntingStarted() const { return Simulation != nullptr; }

	// Content events.
	virtual void PostSimUpdate(float DeltaSeconds) { (void)DeltaSeconds; }
	virtual void RequestEndPregame() {}
	virtual void RequestEndPostgame() {}

	void Tick(float DeltaSeconds) override;

	const std::shared_ptr<HuntingSim>& GetSimulation() const { return Simulation; }
	FVector2D GetMoveDirection() const { return MoveDirection; }

private:
	void OnHuntingSimEvent(const HuntingSimEvent& Event);
	template <typename TActor, typename TMake>
	TActor* SlotActor(TArray<TActor*>& Actors, int32 Slot, TMake&& Make);
	AWGHuntingActor* AnimalActor(bool bPrimary, int32 Slot);
	void SynchroniseActors();

	std::shared_ptr<HuntingSim> Simulation;
	FVector2D MoveDirection;
	bool bFireRequested = false;
	float StepAccumulator = 0.0f;
};
