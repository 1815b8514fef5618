#pragma once

// The hunt behind the hunting minigame: a flat field where the hunter walks and shoots, animals come in at the
// edges, roam, bounce off terrain and fall when hit. Engine-free; every rule comes from the game database's hunting
// tables and the run's contract modifiers, and every draw from its own seeded generator except the ricochet, which
// takes the presentation source (MinigameServices.h). Positions are field units around the play area's centre,
// angles radians as atan2 gives them, times seconds of simulation time.

#include "Core/CoreTypes.h"
#include "GameDB/GameDBEnums.h"
#include "Minigames/MinigamePhaseMachine.h"
#include "Simulation/SimContract.h"
#include "Simulation/SimRandom.h"

#include <cmath>
#include <functional>
#include <vector>

struct GameDB;
struct HuntingAnimalsRow;
struct HuntingSkillSettingsRow;
struct HuntingSpawningSettingsRow;

struct HuntingSimSettings
{
	uint32 PrimaryAnimalType = 0;        // HuntingAnimals row
	uint32 PrimaryAnimalSpawnRate = 0;   // HuntingSpawningSettings row
	uint32 SecondaryAnimalSpawnRate = 0; // HuntingSpawningSettings row
	uint32 RandSeed = 0;
	int32 AmmoCount = 20;
	uint32 RouteAnimalGroup = 0; // HuntingAnimalsGroups row
	uint32 SkillRow = 0;         // HuntingSkillSettings row
	FActiveContractConfig ContractConfig;
};

/** What the player does in one step. */
struct HuntingStepInput
{
	float MoveX = 0.0f;
	float MoveY = 0.0f;
	bool bFire = false;
};

enum class EHunterPhase : uint32
{
	Idle = 0,
	Moving = 1,
	Shooting = 2,
};

enum class EHuntingAnimalPhase : uint32
{
	Roaming = 0,
	Dying = 1,
	Dead = 2,
	Gone = 3,
};

struct FHuntingRect
{
	float MinX = 0.0f;
	float MinY = 0.0f;
	float MaxX = 0.0f;
	float MaxY = 0.0f;

	/** Bounds count as inside. */
	bool Contains(float X, float Y) const { return X >= MinX && X <= MaxX && Y >= MinY && Y <= MaxY; }
};

struct HuntingHunter
{
	float X = 0.0f;
	float Y = 0.0f;
	float CollisionRadius = 1.0f;
	float Facing = 3.14159f; // towards -X
	FMinigamePhasePair Phases;
	float PhaseTime = 0.0f;
	float TimeMoving = 0.0f;
	uint32 ShotsFired = 0;
	uint32 ShotsHit = 0;
	float ReloadEndTime = 0.0f;
};

struct HuntingAnimal
{
	float X = 0.0f;
	float Y = 0.0f;
	float ObstacleRadius = 1.0f;
	float Heading = 0.0f;
	FMinigamePhasePair Phases;
	float PhaseTime = 0.0f;
	float HitX = 0.0f;
	float HitY = 0.0f;
	float HitRadius = 1.0f;
	uint32 Type = 0; // HuntingAnimals row
	int32 Health = 1;
	uint32 LastHitProjectile = 0;
	float Fade = 1.0f;
	bool bMeatCollected = false;

	bool IsIn(EHuntingAnimalPhase Phase) const { return Phases.Current == uint32(Phase); }
};

struct HuntingAnimalGroup
{
	// Not above 0: spawning is stopped.
	float NextSpawnTime = -1.0f;
	int32 AliveCount = 0;
	std::vector<HuntingAnimal> Animals;
};

struct HuntingProjectile
{
	float X = 0.0f;
	float Y = 0.0f;
	float Radius = 1.0f;
	float Heading = 0.0f;
	uint32 Id = 0;
	float VX = 0.0f;
	float VY = 0.0f;
	float HitX = 0.0f;
	float HitY = 0.0f;
	float HitRadius = 1.0f;

	bool IsActive() const { return !(std::abs(VX) <= 1e-5f && std::abs(VY) <= 1e-5f); }
};

struct HuntingTerrainCollider
{
	float X = 0.0f;
	float Y = 0.0f;
	float Radius = 0.0f;
};

struct HuntingSimEvent
{
	enum EType : int32
	{
		Setup = 0,
		NewAnimalSlot = 1,
		AnimalSpawned = 2,
		ProjectileFired = 3,
	};
	int32 Type = Setup;
	bool bPrimary = false;
	int32 Index = 0;
};

/** Animals one group may start with, whatever the spawning row asks; keeps a step's cost bounded. */
inline constexpr int32 MaxStartingAnimalsPerGroup = 256;

class HuntingSim;

/** What an entity's phase handlers are given besides the entity. */
struct FHuntingEntityStep
{
	HuntingSim& Sim;
	const HuntingStepInput& Input;
	float Seconds;
};

class HuntingSim
{
public:
	using FEventCallback = std::function<void(const HuntingSimEvent&)>;

	HuntingSim(const GameDB& InDb, FEventCallback InCallback, const HuntingSimSettings& InSettings);

	/** One 1/30 s step with Input; true while not in Postgame. */
	bool Step(const HuntingStepInput& Input);
	/** Acts from the next step on, for the hunter and the animals. */
	void AddHuntingTerrainCollider(float X, float Y, float Radius) { TerrainColliders.push_back({X, Y, Radius}); }
	int32 GetActiveProjectileCount() const;

	// The rows the hunt reads; row 0 (or the defaults of an empty table) for a row that is not there.
	const HuntingAnimalsRow& AnimalRow(uint32 Type) const;
	const HuntingSkillSettingsRow& SkillRow() const;
	const HuntingSpawningSettingsRow& SpawningRow(bool bPrimary) const;

	const GameDB& Db;
	FMinigamePhasePair Phases;
	HuntingSimSettings Settings;
	FHuntingRect SpawnArea;
	FHuntingRect PlayArea;
	float PushBackDuration = 0.0f;
	float PushBackDistance = 0.0f;
	FSimRandom Random;
	float Clock = 0.0f;
	HuntingHunter Hunter;
	HuntingAnimalGroup Primary;
	HuntingAnimalGroup Secondary;
	uint32 ProjectileIdCounter = 0;
	std::vector<HuntingProjectile> Projectiles;
	std::vector<HuntingTerrainCollider> TerrainColliders;
	float SpeedFactor = 1.0f;
	float ScaleFactor = 1.0f;
	std::vector<uint32> SecondaryTypes;
	FEventCallback Callback;

	// The rules, for the phase handlers (HuntingSim.cpp).
	void Raise(const HuntingSimEvent& Event)
	{
		if (Callback)
		{
			Callback(Event);
		}
	}
	void SpawnHuntingAnimal(bool bPrimary, uint32 Type);
	float SpawnWait(bool bPrimary);
	void FireHuntingProjectile(float X, float Y, float VX, float VY);
	void PushHunterOutOfColliders(float& X, float& Y) const;
	void StepProjectilesAndAnimals(const HuntingStepInput& Input, bool bSpawning);
	/** The largest penetration of a circle at (X, Y) into the terrain; false when it touches none. */
	bool DeepestCollider(float X, float Y, float Radius, const HuntingTerrainCollider*& Out) const;
	/** Numeric parameter Index of the first modifier of Type, or Default when either is missing. */
	int32 ModifierParam(EContractModifierType Type, size_t Index, int32 Default) const;
	bool HasModifier(EContractModifierType Type) const { return Settings.ContractConfig.HasModifier(uint32(Type)); }

	HuntingAnimalGroup& Group(bool bPrimary) { return bPrimary ? Primary : Secondary; }

private:
	void CollideWithGroup(HuntingProjectile& Projectile, HuntingAnimalGroup& Group, bool& bBounced);
	void UpdateGroup(bool bPrimary, const HuntingStepInput& Input, bool bSpawning);

	MinigamePhaseMachine<HuntingSim, HuntingStepInput> Machine;
};

/** FNV-1a over everything that moves in a hunt (phases, clock, hunter, animals, projectiles, generator): equal runs give equal hashes. */
uint64 HashHuntingState(const HuntingSim& Sim);
