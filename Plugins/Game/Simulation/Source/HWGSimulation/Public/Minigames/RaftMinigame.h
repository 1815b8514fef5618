#pragma once

// The raft minigame's actor: a thin shell over the engine-free run rules (RaftRun) and course (RaftCourse). It
// streams the course's tiles as dynamic streaming levels and switches their obstacle sets, sweeps and traces the
// world on channel 16 for the rules, places every visible actor (camera, raft visual, followers, sky, sign posts)
// from the raft's two numbers each tick, runs the darkness effect and the blink after a hit, and turns the rules'
// events into Blueprint events, sounds and bounty reports.

#include "Core/Containers.h"
#include "Core/Delegates.h"
#include "GameDB/DatabaseAccessStructs.h"
#include "GameFramework/ActorClasses.h"
#include "GameFramework/CameraActor.h"
#include "Math/Vector.h"
#include "Minigames/RaftCourse.h"
#include "Minigames/RaftRun.h"
#include "Simulation/SimContract.h"
#include "UObject/SoftObjectPath.h"

#include <memory>

class ULevel;
class ULevelStreamingDynamic;
class UWorld;

struct FRaftTileInfo
{
	float Length = 4000.0f;
	TSoftObjectPtr<UWorld> Level;
};

struct FRaftSignPostInfo
{
	/** Run-time seconds left before the end tile when the sign is shown. */
	float TimeRemaining = 0.0f;
	TSoftClassPtr<AActor> Asset;
};

struct FRaftPlayerFollowerInfo
{
	TSoftClassPtr<AActor> Asset;
	/** From the raft visual's position. */
	FVector Offset;
	/** Share of the turn towards the target pose per second. */
	float RotationSpeed = 0.0f;
};

/** The raft's look from a damage level on, straight and in its two turn poses. */
struct FRaftDataTableVisualElement
{
	int32 MinCollisionCount = 0;
	TSoftClassPtr<AActor> Asset;
	TSoftClassPtr<AActor> AssetLeft;
	TSoftClassPtr<AActor> AssetRight;
};

struct FRaftDataTableVisual
{
	TArray<FRaftDataTableVisualElement> Elements;
	/** The sunk raft. */
	TSoftClassPtr<AActor> AssetSink;
};

struct FRaftVisualInstance
{
	int32 MinCollisionCount = 0;
	FVector Scale;
	FVector LeftScale;
	FVector RightScale;
	AActor* Actor = nullptr;
	AActor* LeftActor = nullptr;
	AActor* RightActor = nullptr;
};

struct FRaftFollowerInstance
{
	FRaftPlayerFollowerInfo Info;
	AActor* Actor = nullptr;
};

struct FRaftSignPostInstance
{
	float TimeRemaining = 0.0f;
	AActor* Actor = nullptr;
};

struct FRaftTileInstance
{
	bool bPendingRefresh = false;
	const FRaftTileInfo* Info = nullptr;
	ULevelStreamingDynamic* Level = nullptr;
};

// The classes of the tile levels. An obstacle set is one arrangement of obstacles (attached to it) of a
// difficulty; only active sets are visible and collide.
class ARaftObstacleSet : public AActor
{
public:
	ARaftObstacleSet();
	ERaftObstacleSetDifficulty Difficulty = ERaftObstacleSetDifficulty::Easy;
	bool bActive = false;
};

class ARaftObstacle : public AActor
{
public:
	ARaftObstacle();
	bool bRandomizeRotation = true;
};

class ARaftTile : public AActor
{
public:
	ARaftTile();
	float Length = 1000.0f;
	TSoftObjectPtr<UWorld> Level;
};

/** A placement marker of the tile levels' content. */
class URaftObstacleLoc : public USceneComponent
{
};

struct FRaftObstacleSetInfo
{
	TSoftClassPtr<AActor> Asset;
};

class AWGRaftMinigame : public AActor
{
public:
	static constexpr int32 TileCopies = RaftCourse::TileCopies;
	/** The channel of every sweep and trace of the minigame. */
	static constexpr ECollisionChannel TraceChannel = ECollisionChannel(16);

	AWGRaftMinigame();
	~AWGRaftMinigame() override;

	/** The run rules' defaults, which the settings below that the rules read start from. */
	static inline const FRaftRunSettings RunDefaults{};

	// Designer settings.
	FRaftTileInfo StartTileInfo;
	FRaftTileInfo EndTileInfo;
	TArray<FRaftTileInfo> TileInfos;
	TSoftClassPtr<ACameraActor> CameraAsset;
	TSoftClassPtr<AActor> SkyAsset;
	float CameraPitch = -45.5f;
	float CameraYaw = 225.0f;
	float CameraRoll = 0.0f;
	FVector CameraWorldOffset{0.0f, 1500.0f, 0.0f};
	FVector CameraLocalOffset{-2500.0f, 0.0f, 0.0f};
	float TileViewNear = -2000.0f;
	float TileViewFar = 4000.0f;
	FVector StartLocation{0.0f, 10000.0f, -5000.0f};
	float PlayerTurnAngle = 20.0f;
	TArray<FRaftPlayerFollowerInfo> PlayerFollowerInfos;
	TSoftClassPtr<AActor> PlayerSinkAsset; // not read: the sink comes from the raft visual
	TArray<FRaftSignPostInfo> SignPostInfos;
	FVector SignPostOffset;
	float StartDistanceTravelled = RunDefaults.StartDistanceTravelled;
	float StartStrafe = RunDefaults.StartStrafe;
	FVector PlayerOffset{0.0f, 1000.0f, 50.0f};
	float PlayerPitch = 0.0f;
	float PlayerYaw = 0.0f;
	float PlayerRoll = 0.0f;
	float PlayerRadius = RunDefaults.PlayerRadius;
	float PlayerCollisionSweepHeight = RunDefaults.PlayerCollisionSweepHeight;
	float StrafeEndSpeed = RunDefaults.StrafeEndSpeed;
	float StrafeForce = RunDefaults.StrafeForce;
	float StrafeDrag = RunDefaults.StrafeDrag;
	float MaxStrafe = RunDefaults.MaxStrafe;
	float Bounce = RunDefaults.Bounce;
	float StartDelay = 6.0f; // not read: GetStartDelayRemaining answers 0
	float CompleteDelay = RunDefaults.CompleteDelay;
	float CollisionFlashesPerSecond = 16.0f;
	float CameraStrafeWeight = 0.25f;
	float ScoreTickTime = RunDefaults.ScoreTickTime;
	int32 ScorePerSecondBase = RunDefaults.ScorePerSecondBase;
	TSoftClassPtr<AActor> DeathExplosionAsset;
	bool bCheatDisableLifeLoss = RunDefaults.bCheatDisableLifeLoss;
	ACameraActor* Camera = nullptr;
	const UClass* DeathExplosionAsset_Loaded = nullptr;

	// Blueprint-callable functions.
	/** Ignored while running. */
	void SetRaftID(FRaft_ID InRaftID);
	FRaft_ID GetRaftID() const { return RaftID; }
	void SetInitialDamage(int32 Damage) { InitialDamage = Damage; }
	/** Ignored while running. */
	void SetRaftVisual(const FRaftDataTableVisual& InRaftVisual);
	/** Builds the course and the actors and enters Loading; nothing without a loaded game database. */
	void Start();
	void EndPregame();
	void EndTutorial() {}
	void SetPaused(bool bInPaused) { bPaused = bInPaused; }
	/** Releases every streaming level and actor of the run and returns to Idle. */
	void End();
	void SetAsViewTarget();
	void SetInputMoveLeft(bool bMoveLeft);
	void SetInputMoveRight(bool bMoveRight);
	bool GetInputMoveLeft() const { return bInputMoveLeft; }
	bool GetInputMoveRight() const { return bInputMoveRight; }
	/** The move sound, while running, not paused, before the end stretch and with health left. */
	void TryPlayMoveSound();
	int32 GetStartDelayRemaining() const { return 0; }
	bool IsRaftingStarted() const { return GetRaftStateEnum() != ERaftState::Idle; }
	bool IsEndlessMode() const;
	int32 GetScore() const { return Run ? Run->Score : 0; }
	int32 GetScoreMultiplier() const;
	int32 GetCollisionCount() const { return Run ? Run->CollisionCount : 0; }
	int32 GetObstacleCollisionCount() const { return GetCollisionCount(); }
	int32 GetCurrentHealthValue() const;
	/** Reports each met rafting bounty condition to the game mode; changes nothing. */
	void CheckForRaftingBountyConditions();
	/** The state as its number, for the auto-play tool. */
	uint32 GetRaftState() const { return uint32(GetRaftStateEnum()); }

	// Blueprint events.
	virtual void OnCollision() {}
	virtual void OnComplete() {}
	virtual void OnHealthChanged() {}
	virtual void OnInitialized() {}
	virtual void OnStartTileLoaded() {}
	virtual void OnStartTileShown() {}
	virtual void RequestEndPregame() {}
	virtual void RequestEndPostgame() {}

	void BeginPlay() override;
	void Tick(float DeltaSeconds) override;

	// What the content and the tests read of the running minigame.
	ERaftState GetRaftStateEnum() const { return Run ? Run->RaftState : ERaftState::Idle; }
	const RaftRun* GetRun() const { return Run.get(); }
	RaftRun* GetRun() { return Run.get(); }
	const RaftCourse* GetCourse() const { return Course.get(); }
	int32 GetInitialDamage() const { return InitialDamage; }
	float GetDarknessTime() const { return DarknessTime; }
	float GetDarknessMinSeconds() const { return DarknessMinSeconds; }
	float GetDarknessMaxSeconds() const { return DarknessMaxSeconds; }
	const FRaftDataTableVisual& GetRaftVisual() const { return RaftVisual; }
	const TArray<FRaftVisualInstance>& GetVisualInstances() const { return VisualInstances; }
	const TArray<FRaftFollowerInstance>& GetFollowerInstances() const { return FollowerInstances; }
	const TArray<FRaftSignPostInstance>& GetSignPosts() const { return SignPosts; }
	const TArray<FRaftTileInstance>& GetTileInstances() const { return TileInstances; }
	const FRaftTileInstance& GetStartTile() const { return StartTile; }
	const FRaftTileInstance& GetEndTile() const { return EndTile; }
	AActor* GetSinkActor() const { return SinkActor; }
	AActor* GetSkyActor() const { return SkyActor; }
	AActor* GetDeathExplosionActor() const { return DeathExplosionActor.Get(); }
	/** The raft visual actor shown by the last presentation update; null before one. */
	AActor* GetShownVisual() const { return ShownVisual; }
	const GameDB* GetGameDB() const { return Db; }
	const FActiveContractConfig& GetContractConfig() const { return ContractConfig; }

private:
	class FWorldQueries;

	FRaftTileInstance MakeTileInstance(const FRaftTileInfo& Info);
	FRaftTileInstance& TileAt(int32 Index);
	void MirrorTiles();
	void SwitchObstacleSet(int32 Tile, int32 Set, bool bActive);
	void HandleLevelAdded(ULevel* Level, UWorld* InWorld);
	void OnRunEvent(ERaftRunEvent Event);
	void SetUpPresentation();
	void DrawDarknessWait();
	void UpdateDarkness();
	FVector RaftVisualPosition() const;
	void UpdatePresentation(float Seconds, const FRaftPushes& Pushes);
	void ResetRunMembers();

	FRaft_ID RaftID;
	int32 InitialDamage = 0;
	bool bInputMoveLeft = false;
	bool bInputMoveRight = false;
	bool bPaused = false;
	float DarknessTime = -std::numeric_limits<float>::infinity();
	float DarknessMinSeconds = std::numeric_limits<float>::infinity();
	float DarknessMaxSeconds = std::numeric_limits<float>::infinity();
	const GameDB* Db = nullptr;
	FRaftDataTableVisual RaftVisual;
	FRaftTileInstance StartTile;
	FRaftTileInstance EndTile;
	TArray<FRaftTileInstance> TileInstances;
	/** Per course tile (end, start, then the pool): its level's obstacle sets in actor order and the load seen. */
	TArray<TArray<TWeakObjectPtr<ARaftObstacleSet>>> TileSets;
	TArray<int32> TileLoadsSeen;
	TArray<FRaftVisualInstance> VisualInstances;
	TArray<FRaftFollowerInstance> FollowerInstances;
	AActor* SinkActor = nullptr;
	TArray<FRaftSignPostInstance> SignPosts;
	AActor* SkyActor = nullptr;
	TWeakObjectPtr<AActor> DeathExplosionActor;
	AActor* ShownVisual = nullptr;
	FActiveContractConfig ContractConfig;
	FDelegateHandle LevelAddedHandle;
	bool bLevelAddedBound = false;
	std::unique_ptr<RaftRun> Run;
	std::unique_ptr<RaftCourse> Course;
	std::unique_ptr<FWorldQueries> Queries;
	// What End took away during a tick, released once the tick is over.
	std::unique_ptr<RaftRun> RetiredRun;
	std::unique_ptr<RaftCourse> RetiredCourse;
	std::unique_ptr<FWorldQueries> RetiredQueries;
	bool bInTick = false;
};
