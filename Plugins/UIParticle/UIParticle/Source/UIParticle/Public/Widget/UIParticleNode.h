#pragma once

// A running effect is a tree of nodes. Each node is one particle of an emitter asset and also the emitter of the
// child emitters its asset lists. A root node tops each tree: a particle of a transient asset whose one child
// emitter is the asset the user chose, so the user's emitter spawns exactly as any particle spawns its children.
//
// Nodes live in the pool (UIParticlePool.h); a slot keeps every node it ever spawned and reuses dead ones through
// its free list.

#include "Core/Containers.h"
#include "Math/Color.h"
#include "Math/Vector2D.h"
#include "SlateCore/Geometry.h"
#include "SlateCore/Styling.h"
#include "Widget/UIParticleTypes.h"

#include <atomic>
#include <memory>
#include <utility>

class FSlateWindowElementList;
class UObject;
class UUIParticleEmitterAsset;
struct FUIParticleNode;

// What a frame of simulation needs of a widget's allotted geometry, as plain values: the accumulated render
// transform (rows (M00, M01) and (M10, M11), then Translation), the local size, the layout scale and the absolute
// position.
struct FUIParticleFrameGeometry
{
	float M00 = 1.0f;
	float M01 = 0.0f;
	float M10 = 0.0f;
	float M11 = 1.0f;
	FVector2D Translation;
	FVector2D Size;
	float LayoutScale = 1.0f;
	FVector2D AbsolutePosition;

	static FUIParticleFrameGeometry FromGeometry(const FGeometry& Geometry);
	// The widget centre in window space.
	FVector2D GetCenter() const;
	// The widget angle in radians.
	float GetAngle() const;
};

// What painting needs of a frame's widget transform, worked out once per tree instead of once per particle: the
// widget's matrix and translation, its determinant and row lengths, and its angle from the first row alone (with
// that angle's cosine and sine), so that a non-uniform scale keeps both terms in [-1, 1].
struct FUIParticlePaintTransform
{
	explicit FUIParticlePaintTransform(const FUIParticleFrameGeometry& Geometry);

	FMatrix2x2 Widget;
	FVector2D Translation;
	float LayoutScale = 1.0f;
	float Determinant = 0.0f;
	float RowX = 0.0f;
	float RowY = 0.0f;
	float Angle = 0.0f;
	float Cos = 1.0f;
	float Sin = 0.0f;
	// False for a widget scaled to nothing or folded flat: there is no place to draw in.
	bool bDrawable = false;
};

// One child emitter of a node.
struct FUIParticleChildSlot
{
	UUIParticleEmitterAsset* Asset = nullptr;
	// Monotonic clock ticks (UIParticleClock.h) when the slot first tried to spawn.
	int64 StartTime = 0;
	// Every node this slot spawned, alive or dead.
	TArray<FUIParticleNode*> Particles;
	// Indices into Particles of dead nodes, used as a stack.
	TArray<int32> FreeIndices;
	int32 ZOrderOffset = 0;
	float ActivityInParentLifeTime = 0.0f;
	bool bFollowParentPosition = false;
	float FollowParentSpeedPercent = 0.0f;
	bool bStarted = false;
	// Fractional particles carried between frames.
	float SpawnAccumulator = 0.0f;
	// Particles to spawn in the next spawn pass.
	int32 ToSpawn = 0;
	// The asset's MaxParticleCount passed the ceiling and was said so, once for this slot.
	bool bCeilingWarned = false;
};

// Living particles one spawner (one slot) holds at most: a MaxParticleCount above it counts as this, with a warning.
// A screen's worth of particles is a few hundred; at the ceiling the pool's block of 10 x the count is 100,000 nodes.
inline constexpr int32 MaxUIParticlesPerSpawner = 10000;

struct FUIParticleNode
{
	FUIParticleNode();
	virtual ~FUIParticleNode() = default;

	// The asset to use in place of Asset at the current detail level: the first non-null entry of its
	// LevelOfDetail from GUIParticleLOD down to 0, else Asset itself (also for -1 and any level past the list).
	static UUIParticleEmitterAsset* ResolveLevelOfDetail(UUIParticleEmitterAsset* Asset);
	// Makes the node a particle of Asset: with the same asset and slot count the slots are refreshed from the
	// entries in place (their nodes and free lists kept), else they are laid out anew, one per child emitter.
	void BuildSlots(UUIParticleEmitterAsset* Asset);
	// The node will spawn nothing more: no slots, stopped, a particle past its life, or every slot's emission
	// time (of its asset at the current detail level) has run out on the monotonic clock.
	bool IsEmissionFinished() const;
	// The node and its whole subtree have run their course. A root is finished when all its slots' nodes are.
	bool IsFinished() const;
	// Seconds since the slot started, on the plug-in's monotonic clock.
	static double GetSlotElapsedSeconds(const FUIParticleChildSlot& Slot);

	// One frame of life, motion and appearance. Allocates nothing.
	void Update(float DeltaTime);
	// One node's frame: the zero pass of a first tick, the delay, the update, recycling its finished children and
	// counting what its slots spawn next.
	void Tick(const FUIParticleFrameGeometry& Geometry, float DeltaTime, const FVector2D& Center, float Angle,
	          float RootScale, float RootEmitTime);
	// Sets ToSpawn of every slot.
	void ComputeSpawnCounts();
	// Spawns the counted particles, deepest nodes first. Game thread.
	void SpawnPass(const FUIParticleFrameGeometry& Geometry);
	// Spawns one particle into a slot (none when the pool gives no node).
	void SpawnOne(const FUIParticleFrameGeometry& Geometry, int32 SlotIndex);
	// A fresh life: times, appearance and start position, and every node of the subtree killed and reset.
	void Init();
	// Draws every random factor of the node afresh.
	void DrawRandomFactors();
	// This frame's paint data of the node alone: PaintGeometry and Tint, and bPaintReady when it is to be drawn.
	// A particle keeps its place and stays upright in window space whatever the widget's rotation and scale; a
	// degenerate widget transform draws nothing.
	void PreparePaintData(const FUIParticleFrameGeometry& Geometry, const FWidgetStyle& Style);
	void PreparePaintData(const FUIParticlePaintTransform& Transform, const FWidgetStyle& Style);
	// Draws the node, then its subtree slot by slot: one box per ready particle, at Layer + ZOrder, after writing
	// its material parameters. Game thread.
	void Paint(FSlateWindowElementList& Elements, int32 Layer);

	float SpawnTimeAccumulator = 0.0f;
	float Age = 0.0f;
	float LifePercent = 0.0f;
	FVector2D Size;
	float Rotation = 0.0f;
	float OrbitAngle = 0.0f;
	FVector2D Velocity;
	FVector2D Position;
	FLinearColor Color{0.0f, 0.0f, 0.0f, 0.0f};
	FVector2D Pivot;
	float DelayAccumulator = 0.0f;
	float EmitTime = 0.0f;
	float Scale = 1.0f;
	FVector2D WidgetCenter;
	// Radians.
	float WidgetAngle = 0.0f;
	bool bFirstTick = true;
	bool bPaintReady = false;
	FPaintGeometry PaintGeometry;
	FLinearColor Tint{0.0f, 0.0f, 0.0f, 0.0f};
	TArray<FUIParticleChildSlot> Slots;
	float LifeSpan = 0.0f;
	float EmitAngle = 0.0f;
	float RotationStartValue = 0.0f;
	float DirectionScaleValue = 0.0f;
	float VerticalScaleValue = 0.0f;
	EEmitterType EmitterType = EEmitterType::Curve;
	EPositionType PositionType = EPositionType::FREE;
	EParticleDrawEffect DrawEffect = EParticleDrawEffect::None;
	// Painting reads these (bStopEmit aside, which fills a gap) and the fields above, every node twice a frame:
	// together they take the node's first five cache lines instead of six of its nine.
	int32 ZOrder = 0;
	FSlateBrush Brush;
	UUIParticleEmitterAsset* Asset = nullptr;
	bool bIsRoot = false;
	bool bStopEmit = false;
	bool bDead = false;
	FVector2D SpawnOrigin;
	FVector2D StartVelocity;
	bool bFollowParentPosition = false;
	float FollowParentSpeedPercent = 0.0f;

	// The random factors, drawn once at spawn: one per property, two pairs for the separate width and height of
	// Size, four for Color, two each for Pivot and Gravity.
	float SizeRandom = 0.0f;
	float RotationStartRandom = 0.0f;
	float RotationSpeedRandom = 0.0f;
	float PositionXRandom = 0.0f;
	float PositionYRandom = 0.0f;
	float LifeSpanRandom = 0.0f;
	float StartSpeedRandom = 0.0f;
	float AirResistanceRandom = 0.0f;
	float RadialAccelerationRandom = 0.0f;
	float TangentialAccelerationRandom = 0.0f;
	float ScaleFollowSpeedDirectionRandom = 0.0f;
	float ScaleFollowSpeedVerticalRandom = 0.0f;
	float VerticalDirectionScaleRandom = 0.0f;
	float DirectionScaleRandom = 0.0f;
	float SineDirectionStartRandom = 0.0f;
	float SineDirectionSpeedRandom = 0.0f;
	float SineDirectionRangeRandom = 0.0f;
	float SpawnParticlePerSecondRandom = 0.0f;
	float MaxParticleCountRandom = 0.0f;
	float ParticleEmitAngleRandom = 0.0f;
	float SizeWidthRandoms[2] = {0.0f, 0.0f};
	float SizeHeightRandoms[2] = {0.0f, 0.0f};
	float ColorRandoms[4] = {0.0f, 0.0f, 0.0f, 0.0f};
	float PivotRandoms[2] = {0.0f, 0.0f};
	float GravityRandoms[2] = {0.0f, 0.0f};

	TArray<float> ScalarParamRandoms;
	TArray<float> StartScalarParamRandoms;
	float EmitPositionRandom = 0.0f;
	FVector2D GravityValue;
	FVector2D EmitOffset;
	float RadialAccelerationValue = 0.0f;
	float TangentialAccelerationValue = 0.0f;
	float SineStartValue = 0.0f;
	float SineSpeedValue = 0.0f;
	float AirResistanceValue = 0.0f;
	// Roots only: seconds to wait before the first update.
	float ActiveDelay = 0.0f;
	// 0 for a root, the parent's depth + 1 for a particle.
	int32 Depth = 0;
	float RadiusValue = 0.0f;
	float RadiusRandom = 0.0f;
	float DegreePerSecondRandom = 0.0f;
	// The brush's resource: a dynamic material instance made for this node, or the asset's resource itself.
	UObject* Material = nullptr;
	// Roots only: the emitter asset the user chose.
	UUIParticleEmitterAsset* UserAsset = nullptr;
	FVector2D EmitPosition;
	FUIParticleNode* Parent = nullptr;
	FUIParticleNode* Root = nullptr;

private:
	bool IsLivingParticle() const;
};

// A tree's top. Destroying it releases every node of its tree from the pool.
struct FUIParticleRootNode : FUIParticleNode
{
	FUIParticleRootNode();
	~FUIParticleRootNode() override;

	// Prepares the root for an emitter asset: the same asset keeps the pooled nodes, another releases them.
	void InitRoot(UUIParticleEmitterAsset* InUserAsset, int32 InZOrder, float InActiveDelay);
	// Kills every particle and arms the start-time simulation.
	void ResetRoot();
	// Runs the emitter's start-time offset in its sampling steps.
	void Prewarm(const FUIParticleFrameGeometry& Geometry, float DeltaTime);
	// A widget's frame of this root: the start-time simulation when pending, the update, the spawn pass. True when
	// the effect has ended: emission over and every particle finished.
	bool DriveFrame(const FUIParticleFrameGeometry& Geometry, float DeltaTime);
	// A hash of every node of the tree, in tree order, over the fields the simulation writes: equal hashes mean
	// the same particles.
	uint64 HashTree() const;

	// The start-time simulation is still to run.
	bool bPrewarmPending = false;
	// With AutoEmitPosRange, the range this root's widget size gives; its top-level spawns read it in place of the
	// asset's, so widgets sharing an asset never write it.
	FRange_Vector2D EmitPosRange;
	bool bOwnEmitPosRange = false;
	// Particles spawned and particles recycled since the root was made (the latter also counted by workers).
	int64 SpawnedCount = 0;
	std::atomic<int64> FinishedCount{0};
	// The root's own asset, made by InitRoot: zero everywhere, with the user's emitter as its one child.
	UUIParticleEmitterAsset* TransientAsset = nullptr;
};

using FUIParticleRootPtr = std::shared_ptr<FUIParticleRootNode>;

// The roots of one multi-emitter widget. Destroying the list releases its roots' nodes at once, then lets the roots
// go.
struct FUIParticleRootList
{
	FUIParticleRootList() = default;
	~FUIParticleRootList();
	FUIParticleRootList(const FUIParticleRootList&) = delete;
	FUIParticleRootList& operator=(const FUIParticleRootList&) = delete;

	TArray<std::pair<FUIParticleRootNode*, FUIParticleRootPtr>> Roots;
	bool bCheckPrewarm = false;
};
