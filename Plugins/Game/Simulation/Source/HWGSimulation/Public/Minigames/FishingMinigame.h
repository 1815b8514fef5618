#pragma once

// The fishing minigame: the content plays the fish, the line and the catch; the actor gives it a fixed-step phase
// machine, the fisher's actor, the configuration's multipliers and the fish of a group from the game database.

#include "Core/Containers.h"
#include "GameDB/DatabaseAccessStructs.h"
#include "GameFramework/Actor.h"
#include "LiveContent/FishingMinigameConfig.h"
#include "Math/Vector2D.h"
#include "Minigames/MinigamePhaseMachine.h"

#include <cmath>
#include <functional>
#include <memory>

struct GameDB;

struct FWGFishingMinigameResults
{
	int32 MeatGained = 0;
	int32 Score = 0;
	int32 BaitUsed = 0;

	bool operator==(const FWGFishingMinigameResults&) const = default;
};

/** A fishing simulation event; only 0 (setup) is raised. */
using FishingSimEvent = int32;

/** The step context of the fishing machine: the fishing simulation takes no input. */
struct FFishingStepContext
{
};

class FishingSim
{
public:
	using FEventCallback = std::function<void(FishingSimEvent)>;

	FishingSim(const GameDB& InDb, FEventCallback InCallback);

	/** One 1/30 s step; true while not in Postgame. */
	bool Step();

	const GameDB& Db;
	FMinigamePhasePair Phases;
	MinigamePhaseMachine<FishingSim, FFishingStepContext> Machine;
	FEventCallback Callback;
};

struct FDirectionSpeed
{
	FVector2D Direction;
	float Speed = 0.0f;
};

enum class EFishingActorAnimation : uint8
{
	Idle = 0,
	Moving = 1,
	CastingLine = 2,
	ReelingLine = 3,
	Dead = 4,
	Swimming = 5,
	Nibbling = 6,
	Bitting = 7,
	Caught = 8,
	Despawned = 9,
	CastingIdle = 10,
	ReelingFish = 11,
	Disappointed = 12,
	Celebration = 13,
};

struct FFishingActorDetails
{
};

class AWGFishingBasicActor : public AActor
{
};

/** The fisher; its events are the content's. */
class AWGFishingActor : public AWGFishingBasicActor
{
public:
	virtual void SetFisherVisual(FFishingFisherVisual_ID VisualID) { (void)VisualID; }
	virtual void SetFisherSkill(FFishingSkillSetting_ID VisualID) { (void)VisualID; }
	virtual FDirectionSpeed Vector2DToDirectionAndSpeed(FVector2D Vector)
	{
		(void)Vector;
		return {};
	}
};

class AWGFishingMinigame : public AActor
{
public:
	AWGFishingMinigame();

	FWGFishingMinigameConfig Config;
	AWGFishingActor* FisherActor = nullptr;

	// Native events (overridable by the content) and callable functions.
	/** Asks the game to quit without a loaded game database; else starts a new simulation and ticking. */
	virtual void StartMinigame();
	virtual void EndPregamePhase();
	void SetPaused(bool Pause);
	virtual void EndGameplay();
	virtual void EndMinigame();
	virtual AWGFishingActor* CreateActor(const FFishingActorDetails& Details);
	/** The group's fish in table order; empty without a simulation. */
	TArray<FFishingFish_ID> CollectFishTypes(FFishingFishGroup_ID FishGroup) const;
	float ModifyFishSpawnChance(float Default) const { return Default * Config.FishSpawnMultiplier; }
	float ModifyTrophyFishChance(float Default, FFishingFish_ID Fish) const;
	int32 ModifyFishBiteTime(int32 Default, FFishingFish_ID Fish) const;
	int32 ModifyMaxFishActive(int32 Default) const;
	void SetFishingResults(int32 MeatGained, int32 Score, int32 BaitUsed) { Results = {MeatGained, Score, BaitUsed}; }
	FWGFishingMinigameResults GetFishingResults() const { return Results; }

	// Content events.
	virtual void PostSimUpdate(float DeltaSeconds) { (void)DeltaSeconds; }
	virtual void RequestEndPregame() {}
	virtual void RequestEndPostgame() {}

	void Tick(float DeltaSeconds) override;

	const std::shared_ptr<FishingSim>& GetSimulation() const { return Simulation; }
	float GetStepAccumulator() const { return StepAccumulator; }

private:
	void OnFishingSimEvent(FishingSimEvent Event);

	std::shared_ptr<FishingSim> Simulation;
	float StepAccumulator = 0.0f;
	FWGFishingMinigameResults Results;
};

/**
 * A frame the step accumulator can count down: a number of seconds that leaves it under 2^20 s. From there on a float
 * no longer changes when one step is taken from it, so the loop would never end; such a frame (and one that is not a
 * number) is dropped, with a warning. Shorter frames run every step they owe.
 */
inline constexpr float MinigameLongestFrameSeconds = 1048576.0f;
bool IsCountableMinigameFrame(float Accumulator, float DeltaSeconds);

/**
 * Runs whole fixed steps out of Accumulator + DeltaSeconds, leaving the remainder: a step is due once the
 * accumulator exceeds one step. Shared by the fishing and hunting actors.
 */
template <typename TStep>
void RunFixedMinigameSteps(float& Accumulator, float DeltaSeconds, TStep&& Step)
{
	if (!IsCountableMinigameFrame(Accumulator, DeltaSeconds))
	{
		return;
	}
	Accumulator += DeltaSeconds;
	while (Accumulator > MinigameStepSeconds)
	{
		Accumulator -= MinigameStepSeconds;
		Step();
	}
}
