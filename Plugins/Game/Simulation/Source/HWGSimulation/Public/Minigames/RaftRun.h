#pragma once

// The rules of a raft run, engine-free: steering, drift, the speed curve, hits, repair, score and multiplier, the
// contract's rafting modifiers and bounty conditions, and the run's states. The raft is two numbers, Distance along
// +Y and Strafe along X; the world answers only a sphere sweep and a line trace (IRaftCourseQueries), and the UTC
// clock of the early-hit condition is injected. AWGRaftMinigame is the thin actor over it.

#include "Core/CoreTypes.h"
#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBRows.h"
#include "Simulation/SimContract.h"

#include <functional>
#include <limits>
#include <vector>

struct GameDB;

enum class ERaftState : uint32
{
	Idle = 0,
	Loading = 1,
	Pregame = 2,
	Running = 3,
	Complete = 5,
};

enum class ERaftObstacleSetDifficulty : uint8
{
	Easy = 0,
	Medium = 1,
	Hard = 2,
	Count = 3,
};

struct FRaftPoint
{
	float X = 0.0f;
	float Y = 0.0f;
	float Z = 0.0f;

	bool operator==(const FRaftPoint&) const = default;
};

struct FRaftSweepHit
{
	bool bBlockingHit = false;
	bool bStartPenetrating = false;
	float NormalX = 0.0f;
	float NormalY = 0.0f;
};

/** The world's collision queries on the minigame's trace channel. */
class IRaftCourseQueries
{
public:
	virtual ~IRaftCourseQueries() = default;
	/** A sphere of Radius moved from From to To without rotation; the first blocking hit. */
	virtual FRaftSweepHit SweepSphere(const FRaftPoint& From, const FRaftPoint& To, float Radius) = 0;
	/** Every hit of the line (0, Y, Z) to (ToX, Y, Z), all responses overlapping: the impact X of each goes to Out. */
	virtual void TraceAllHitsAcross(float Y, float Z, float ToX, std::vector<float>& Out) = 0;
};

/** The designer settings the rules read (the actor's properties; defaults are its constructor's). */
struct FRaftRunSettings
{
	FRaftPoint StartLocation{0.0f, 10000.0f, -5000.0f};
	float StartDistanceTravelled = 0.0f;
	float StartStrafe = 0.0f;
	float PlayerRadius = 50.0f;
	float PlayerCollisionSweepHeight = 0.0f;
	float StrafeEndSpeed = 500.0f;
	float StrafeForce = -2000.0f;
	float StrafeDrag = 32.0f;
	float MaxStrafe = 425.0f;
	float Bounce = 1600.0f;
	float CompleteDelay = 4.0f;
	float ScoreTickTime = 0.25f;
	int32 ScorePerSecondBase = 1;
	bool bCheatDisableLifeLoss = false;
	float EndTileLength = 4000.0f;
};

/** What the run tells its host; the actor turns them into Blueprint events, sounds and the death explosion. */
enum class ERaftRunEvent : uint8
{
	HealthChanged,
	Collision,
	Sunk,
	MultiplierUp,
	Complete,
};

/** The two push marks of a run step: the presentation turns the followers by them. */
struct FRaftPushes
{
	bool bLeft = false;
	bool bRight = false;
};

/** Obstacle difficulty at RunTime: thirds of Range, Hard after it; Hard at once when Range is not above 0. */
ERaftObstacleSetDifficulty RaftObstacleDifficulty(float RunTime, float Range);

/** The speed curve of one raft: (fraction of TimeToSpeedMax, fraction of the speed range) points in key order. */
struct FRaftSpeedProfile
{
	struct FPoint
	{
		float Time = 0.0f;
		float Speed = 0.0f;
	};
	std::vector<FPoint> Points;

	/** The rows of Raft, or the whole table when Raft has none. */
	static FRaftSpeedProfile Read(const GameDB& Db, uint32 Raft);
	/** Speed at fraction T; a curve of fewer than two points, or a segment of no length, gives its first speed. */
	float SpeedAt(float T, float SpeedMin, float SpeedMax) const;
};

class RaftRun
{
public:
	using FEventCallback = std::function<void(ERaftRunEvent)>;
	using FUtcClock = std::function<int64()>;

	/** Raft is a Rafts row (the first when it is not there; a raft with all zeros when the table is empty). */
	RaftRun(const GameDB& InDb, uint32 InRaftID, const FRaftRunSettings& InSettings, FActiveContractConfig InContract,
	        FEventCallback InCallback, FUtcClock InClock);

	// States.
	/** Idle to Loading: the clocks, positions, start-up pieces of the contract and the start time. */
	void Start();
	/** A tick in Loading: always moves on to Pregame, loaded start tile or not; true when it did. */
	bool FinishLoading();
	/** Pregame to Running; other states stay. */
	void EndPregame();

	// Per tick.
	/** Recovery after a counted hit; runs every tick, paused or not, from Pregame on. */
	void AdvanceRecovery(float Seconds);
	/** The scale factor u, in Pregame and Running; 1 without its modifier or with a period of 0. */
	float StepScale(float Seconds);
	/** The run step; only in Running and not paused (else no marks and nothing moves). */
	FRaftPushes Step(float Seconds, IRaftCourseQueries& World);
	/** Tells the rules that the course has laid its end tile, at PlacementCursor (the course position past it). */
	void EndTileLaid(float InPlacementCursor)
	{
		bEndTilePlaced = true;
		PlacementCursor = InPlacementCursor;
	}

	// Queries.
	bool IsSunk() const;
	bool IsInEndStretch() const;
	bool IsEndless() const;
	/** MaxCollisions - CollisionCount, or -1 without a limit. */
	int32 GetCurrentHealthValue() const;
	int32 GetScoreMultiplier() const;
	/** The step (row) of the multiplier curve at time X: the last row at or below X, the first when all are above. */
	int32 MultiplierStepAt(float X) const;
	ERaftObstacleSetDifficulty WantedDifficulty() const { return RaftObstacleDifficulty(RunTime, Raft.DifficultyTimeRange); }
	/** The conditions met, in report order (6, 5, 14, 7); changes nothing. */
	std::vector<FActiveBountyCondition> MetBountyConditions() const;
	const RaftsRow& RaftRow() const { return Raft; }

	const GameDB& Db;
	uint32 RaftID = 0;
	FRaftRunSettings Settings;
	FActiveContractConfig ContractConfig;

	ERaftState RaftState = ERaftState::Idle;
	bool bPaused = false;
	bool bInputMoveLeft = false;
	bool bInputMoveRight = false;
	bool bEndTilePlaced = false;
	float Distance = 0.0f;
	float SpeedTime = 0.0f;
	float MultiplierTime = 0.0f;
	float Strafe = 0.0f;
	float StrafeVelocity = 0.0f;
	float AccelerationDelay = 0.0f;
	int32 CollisionCount = 0;
	float RepairRemaining = std::numeric_limits<float>::infinity();
	int32 Score = 0;
	float RecoveryTime = 0.0f;
	float RunTime = 0.0f;
	float CompleteTime = 0.0f;
	float PlacementCursor = 0.0f;
	float ScoreTickAccumulator = 0.0f;
	float SteeringScoreTime = 0.0f;
	float ScalePhaseTime = 0.0f;
	float ScaleFrom = 0.0f;
	float ScaleTo = 0.0f;
	float Scale = 1.0f;
	FRaftPoint PreviousLocation;
	bool bScoreByCollision = false;
	int32 ScorePerCollision = 1;
	float SpeedTimerMultiplier = 1.0f;
	int32 SpeedTimerStep = 0;
	std::vector<float> SpeedTimerMultipliers;
	int64 StartUnixSeconds = 0;
	int64 LastCollisionSecond = 0;
	int32 BountyTargetScore = 0;
	int32 BountyLivesRequired = 0;
	bool bBountyHitsSpaced = true;
	bool bBountyNoEarlyHit = true;
	bool bBountyTargetWithLives = false;
	int32 BountyMultiplierValue = 0;
	float BountyMultiplierSeconds = 0.0f;
	float BountyTimeAtMultiplier = 0.0f;
	int32 MultiplierStep = 0;
	float RepairDistance = std::numeric_limits<float>::infinity();
	float RaftDrift = 0.0f;
	/** The raft's position after the last step (before the side limit). */
	FRaftPoint Location;

private:
	bool Has(EContractModifierType Type) const { return ContractConfig.HasModifier(uint32(Type)); }
	bool HasCondition(EContractBountyConditionType Type) const
	{
		return ContractConfig.HasBountyConditionOfType(uint32(Type));
	}
	/** Numeric parameter Index of the first modifier of Type; false when either is missing. */
	bool ModifierParam(EContractModifierType Type, size_t Index, int32& Out) const;
	void Raise(ERaftRunEvent Event) const
	{
		if (Callback)
		{
			Callback(Event);
		}
	}
	void StartUp();
	void Steer(float Seconds, FRaftPushes& Pushes);
	void Travel(float Seconds);
	void Collide(IRaftCourseQueries& World, float X, float Y);
	void CountHit();
	void ScoreStep(float Seconds);
	float InvulnerabilityTime() const { return Raft.InvulnerabilityTime; }

	RaftsRow Raft;
	FRaftSpeedProfile SpeedCurve;
	FEventCallback Callback;
	FUtcClock Clock;
	std::vector<float> TraceHits;
};

/** FNV-1a over everything that moves in a run: equal runs give equal hashes. */
uint64 HashRaftRunState(const RaftRun& Run);
