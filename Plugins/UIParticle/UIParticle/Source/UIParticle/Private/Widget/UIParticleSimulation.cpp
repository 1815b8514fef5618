// One frame of a particle tree: every node's motion and appearance, recycling, spawn counts, spawning and the
// start-time simulation. Plain values in (the frame geometry, the delta time, the plug-in's clock and random
// source), so a seed and a clock give the same particles on every run and with any number of workers.

#include "Async/TaskGraph.h"
#include "Logging/LogMacros.h"
#include "Materials/MaterialInterface.h"
#include "Widget/UIParticleAsset.h"
#include "Widget/UIParticleClock.h"
#include "Widget/UIParticleNode.h"
#include "Widget/UIParticlePool.h"
#include "Widget/UIParticleUtility.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

DEFINE_LOG_CATEGORY_STATIC(LogUIParticle, Log, All);

namespace
{
	constexpr float DegreesToRadians = 0.017453292f;
	constexpr float RadiansToDegrees = 57.295779513f;
	// The first nodes of a level stay on the calling thread; the rest go to tasks of this many nodes.
	constexpr int32 UpdateCallerNodes = 200;
	constexpr int32 UpdateTaskNodes = 100;

	FVector2D AngleVector(float Degrees)
	{
		const float Radians = Degrees * DegreesToRadians;
		return {std::cos(Radians), std::sin(Radians)};
	}

	bool HasMaterialParameters(const UUIParticleEmitterAsset& Asset)
	{
		return !Asset.ScalarParams.empty() || !Asset.ScalarParamsWhenStart.empty();
	}

	// The asset a root spawns from: every field at its zero value, SamplingTimes 2.
	void ClearToZero(UUIParticleEmitterAsset& Asset)
	{
		// Picks the zero by field type. Properties, position pairs and vector ranges get explicit
		// zeros instead of their own defaults; containers and other class types are replaced by a
		// default-constructed value.
		Asset.VisitFields([](const char*, auto& Field) {
			using T = std::decay_t<decltype(Field)>;
			if constexpr (std::is_same_v<T, FUIParticleProperty>)
			{
				Field = UIParticleDefaults::Float(0.0f);
			}
			else if constexpr (std::is_same_v<T, FPosotion_Vector2DCurve>)
			{
				Field = FPosotion_Vector2DCurve{UIParticleDefaults::Float(0.0f), UIParticleDefaults::Float(0.0f)};
			}
			else if constexpr (std::is_same_v<T, FRange_Vector2D>)
			{
				Field = FRange_Vector2D{FVector2D(0.0f, 0.0f), FVector2D(0.0f, 0.0f), false};
			}
			else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T>)
			{
				Field = T{};
			}
			else
			{
				Field = T();
			}
		});
		// Has to follow the sweep, which sets plain numbers to zero.
		Asset.SamplingTimes = 2;
	}

	// Ticks nodes [Begin, End) of a level, counted in block order over the nodes handed out.
	void TickRange(const FUIParticleBlockList& List, int32 Begin, int32 End, const FUIParticleFrameGeometry& Geometry,
	               float DeltaTime, const FVector2D& Center, float Angle, float RootScale, float RootEmitTime)
	{
		ForEachHandedOutNode(List, Begin, End, [&](FUIParticleNode& Node) {
			Node.Tick(Geometry, DeltaTime, Center, Angle, RootScale, RootEmitTime);
		});
	}
} // namespace

FUIParticleFrameGeometry FUIParticleFrameGeometry::FromGeometry(const FGeometry& Geometry)
{
	const FSlateRenderTransform& Transform = Geometry.GetAccumulatedRenderTransform();
	FUIParticleFrameGeometry Frame;
	Frame.M00 = Transform.Matrix.M00;
	Frame.M01 = Transform.Matrix.M01;
	Frame.M10 = Transform.Matrix.M10;
	Frame.M11 = Transform.Matrix.M11;
	Frame.Translation = Transform.Translation;
	Frame.Size = Geometry.GetLocalSize();
	Frame.LayoutScale = Geometry.GetAccumulatedLayoutScale();
	Frame.AbsolutePosition = Geometry.GetAbsolutePosition();
	return Frame;
}

FVector2D FUIParticleFrameGeometry::GetCenter() const
{
	// Sends the point at half the size through the render transform, with the matrix rows as the
	// images of the X and Y axes. Without rotation or scale, a size of 200 by 100 and a
	// translation of (10, 20) give (110, 70).
	return FVector2D(M00, M01) * (Size.X / 2.0f) + FVector2D(M10, M11) * (Size.Y / 2.0f) + Translation;
}

float FUIParticleFrameGeometry::GetAngle() const
{
	// In radians, the direction the widget's X axis points after the transform. SpawnOne converts
	// it, since emit angles are in degrees.
	return std::atan2(M01, M00);
}

// The factors are drawn once per life and then stay fixed, so a particle keeps its place inside
// each range while its curves move. They come from the shared random source in list order: adding
// or moving an entry changes which number every later factor gets from a given seed.
void FUIParticleNode::DrawRandomFactors()
{
	for (float* Factor :
	     {&SizeRandom, &RotationStartRandom, &RotationSpeedRandom, &PositionXRandom, &PositionYRandom, &LifeSpanRandom,
	      &StartSpeedRandom, &AirResistanceRandom, &RadialAccelerationRandom, &TangentialAccelerationRandom,
	      &ScaleFollowSpeedDirectionRandom, &ScaleFollowSpeedVerticalRandom, &VerticalDirectionScaleRandom,
	      &DirectionScaleRandom, &SineDirectionStartRandom, &SineDirectionSpeedRandom, &SineDirectionRangeRandom,
	      &SpawnParticlePerSecondRandom, &MaxParticleCountRandom, &ParticleEmitAngleRandom, &SizeWidthRandoms[0],
	      &SizeWidthRandoms[1], &SizeHeightRandoms[0], &SizeHeightRandoms[1], &ColorRandoms[0], &ColorRandoms[1],
	      &ColorRandoms[2], &ColorRandoms[3], &PivotRandoms[0], &PivotRandoms[1], &GravityRandoms[0],
	      &GravityRandoms[1], &RadiusRandom, &DegreePerSecondRandom})
	{
		*Factor = FUIParticleRandom::Factor();
	}
}

// Moves one node on by DeltaTime. Age comes first because the properties are read at it, then
// appearance, then position by emitter type. Rotation and the speed-driven scales come last
// because they need the new Velocity.
void FUIParticleNode::Update(float DeltaTime)
{
	if (!IsValid(Asset))
	{
		bStopEmit = true;
		return;
	}
	const UUIParticleEmitterAsset& A = *Asset;
	if (bIsRoot)
	{
		// A root does not expire: its age starts again at zero once it passes LifeSpan. Other
		// nodes stop updating when their life is over, but only after their own emission has
		// finished too, so a particle that outlives its span can go on feeding its children.
		if (Age > LifeSpan)
		{
			Age = 0.0f;
		}
	}
	else if ((bDead || Age >= LifeSpan || LifeSpan <= 0.0f) && IsEmissionFinished())
	{
		return;
	}
	Brush.DrawAs = ESlateBrushDrawType::Image;
	Age += DeltaTime;
	LifePercent = Age / LifeSpan;
	const float P = LifePercent;
	const float T = Age;
	const float E = EmitTime;

	Color = A.Color.GetLinearColor(P, T, E, ColorRandoms[0], ColorRandoms[1], ColorRandoms[2], ColorRandoms[3]);
	if (A.UseSeparateSize)
	{
		// The size is read twice with separate pairs of factors, X for the width from the first
		// and Y for the height from the second, so a shared X and Y key in the property does not
		// tie the two together.
		Size = FVector2D(A.Size.GetVector2D(P, T, E, SizeWidthRandoms[0], SizeWidthRandoms[1]).X,
		                 A.Size.GetVector2D(P, T, E, SizeHeightRandoms[0], SizeHeightRandoms[1]).Y) *
		       Scale;
	}
	else
	{
		const float Side = A.Size.GetFloat(P, T, E, SizeRandom) * Scale;
		Size = FVector2D(Side, Side);
	}
	Pivot = A.Pivot.GetVector2D(P, T, E, PivotRandoms[0], PivotRandoms[1]);

	const FVector2D OldPosition = Position;
	switch (EmitterType)
	{
	case EEmitterType::Gravity:
	{
		RadialAccelerationValue = A.RadialAcceleration.GetFloat(P, T, E, RadialAccelerationRandom);
		TangentialAccelerationValue = A.TangentialAcceleration.GetFloat(P, T, E, TangentialAccelerationRandom);
		GravityValue = A.Gravity.GetVector2D(P, T, E, GravityRandoms[0], GravityRandoms[1]);
		// The distance from the point where Init placed the particle. It is zero at birth, so the
		// radial and tangential accelerations have no direction and do nothing until gravity or
		// the start speed has moved it. The tangent is the normal turned by 90 degrees, (1, 0)
		// becoming (0, 1).
		const FVector2D Offset = Position - EmitOffset - EmitPosition;
		const float OffsetSquared = Offset.X * Offset.X + Offset.Y * Offset.Y;
		const FVector2D Normal = OffsetSquared > 1e-8f ? Offset / std::sqrt(OffsetSquared) : FVector2D(0.0f, 0.0f);
		Velocity += (GravityValue + Normal * RadialAccelerationValue +
		             FVector2D(-Normal.Y, Normal.X) * TangentialAccelerationValue) *
		            DeltaTime;
		AirResistanceValue = A.AirResistance.GetFloat(P, T, E, AirResistanceRandom);
		if (AirResistanceValue != 0.0f)
		{
			// Drag slows a component down to a stop, never past it.
			for (float* Component : {&Velocity.X, &Velocity.Y})
			{
				// A speed of 100 with resistance 0.5 and a step of 0.1 becomes 95. With resistance
				// 20 the result would be -100; the sign change makes the product negative and the
				// component is set to 0.
				const float Slowed = *Component - *Component * AirResistanceValue * DeltaTime;
				*Component = *Component * Slowed <= 0.0f ? 0.0f : Slowed;
			}
		}
		SineSpeedValue = A.SineDirectionSpeed.GetFloat(P, T, E, SineDirectionSpeedRandom);
		const float Range = A.SineDirectionRange.GetFloat(P, T, E, SineDirectionRangeRandom);
		// Divided by 1000 below, which makes SineSpeedValue radians per second and SineStartValue
		// a start phase in radians. The clock is shared, so particles with equal speed and start
		// phase swing in step whatever their age.
		const float Milliseconds = static_cast<float>(GetUIParticleClock().GetMillisecondsInMinute());
		const double Phase = static_cast<double>(SineSpeedValue * Milliseconds) / 1000.0 + SineStartValue;
		// The push is at right angles to the velocity and has unit length before Range is applied;
		// a particle at rest gets none.
		const FVector2D Side(-Velocity.Y, Velocity.X);
		const float SideSquared = Side.X * Side.X + Side.Y * Side.Y;
		const FVector2D Push = SideSquared > 1e-8f ? Side / std::sqrt(SideSquared) : FVector2D(0.0f, 0.0f);
		Velocity += Push * (Range * sinf(static_cast<float>(Phase)));
		// Scale is applied to the distance covered, while Velocity itself stays unscaled.
		Position += Velocity * DeltaTime * Scale;
		break;
	}
	case EEmitterType::Curve:
		Position = FVector2D(A.PositionX.GetFloat(P, T, E, PositionXRandom),
		                     A.PositionY.GetFloat(P, T, E, PositionYRandom)) *
		           Scale;
		break;
	case EEmitterType::Radial:
	{
		const float Radius = A.Radius.GetFloat(P, T, E, RadiusRandom);
		const float Speed = A.DegreePerSecond.GetFloat(P, T, E, DegreePerSecondRandom);
		// The angle is summed up step by step instead of computed from the age, so a speed that
		// changes along a curve bends the motion without making it jump. At 90 degrees per second,
		// half a second adds 45.
		OrbitAngle += Speed * DeltaTime;
		Position = EmitPosition + AngleVector(OrbitAngle) * (Radius * Scale);
		break;
	}
	}
	// A pass without time keeps the velocity it had: a change of place over no time says nothing about speed.
	if (EmitterType != EEmitterType::Gravity && DeltaTime > 0.0f)
	{
		// Curve and Radial set the position directly, so the velocity is worked out from the
		// change. RotationFollowSpeed, the speed-driven scales and children that follow this node
		// read it. It is taken before the parent's motion is added below and so leaves that out.
		Velocity = (Position - OldPosition) / DeltaTime;
	}

	if (PositionType == EPositionType::RELATIVE && bFollowParentPosition && Parent)
	{
		if (EmitterType == EEmitterType::Radial)
		{
			Position = Parent->Position + AngleVector(OrbitAngle) * (RadiusValue * DeltaTime);
		}
		else
		{
			// UpdateRoot ticks the parent's level before this one, so the parent's velocity is
			// already that of the current step.
			Position += Parent->Velocity * DeltaTime;
		}
	}

	if (A.RotationFollowSpeed)
	{
		Rotation = std::atan2(Velocity.Y, Velocity.X) * RadiansToDegrees;
	}
	else
	{
		Rotation += A.RotationSpeed.GetFloat(P, T, E, RotationSpeedRandom) * DeltaTime;
	}
	// The speed-driven scales count in hundreds of units per second: a speed of 250 with a
	// property value of 0.4 gives a scale of 1.
	const double SpeedHundreds = static_cast<double>(Velocity.Size()) / 100.0;
	VerticalScaleValue =
	    A.UseScaleFollowSpeedVertical
	        ? static_cast<float>(SpeedHundreds * A.ScaleFollowSpeedVertical.GetFloat(P, T, E, ScaleFollowSpeedVerticalRandom))
	        : A.VerticalDirectionScale.GetFloat(P, T, E, VerticalDirectionScaleRandom);
	DirectionScaleValue =
	    A.UseScaleFollowSpeedDirection
	        ? static_cast<float>(SpeedHundreds *
	                             A.ScaleFollowSpeedDirection.GetFloat(P, T, E, ScaleFollowSpeedDirectionRandom))
	        : A.DirectionScale.GetFloat(P, T, E, DirectionScaleRandom);
}

// One step of a single node: wait out the delay, take over scale and emit time, update, collect
// finished children and work out how many new ones are due. It creates no nodes and only leaves
// counts in the slots for SpawnPass, which is what allows nodes of one level to be ticked on
// several threads.
void FUIParticleNode::Tick(const FUIParticleFrameGeometry& Geometry, float DeltaTime, const FVector2D& Center,
                           float Angle, float RootScale, float RootEmitTime)
{
	if (bFirstTick)
	{
		// Cleared before the nested call, which would otherwise recurse without end. That call
		// runs the node once with no time passing, before the real step is applied.
		bFirstTick = false;
		Tick(Geometry, 0.0f, Center, Angle, 1.0f, 0.0f);
	}
	// The tick that passes the delay still returns, so motion starts on the one after it. With a
	// delay of 0.05 and steps of 0.02 the sum goes 0.02, 0.04, 0.06 and the fourth tick is the
	// first to move.
	if (DelayAccumulator < ActiveDelay)
	{
		DelayAccumulator += DeltaTime;
		return;
	}
	if (bDead)
	{
		return;
	}
	WidgetCenter = Center;
	WidgetAngle = Angle;
	if (bIsRoot)
	{
		// Refreshed each tick for a root, whereas a particle keeps the widget centre it was
		// spawned at. SpawnOne uses the difference for free particles.
		SpawnOrigin = Center;
		if (UserAsset && UserAsset->AutoEmitPosRange)
		{
			FUIParticleRootNode& Self = static_cast<FUIParticleRootNode&>(*this);
			// A box around the centre that covers the widget: a size of 200 by 100 gives -100 to
			// 100 and -50 to 50. The flag makes SpawnOne prefer it to the range in the asset for
			// the root's direct particles.
			Self.EmitPosRange.Min = -Geometry.Size / 2.0f;
			Self.EmitPosRange.Max = Geometry.Size / 2.0f;
			Self.bOwnEmitPosRange = true;
		}
		Scale = 1.0f;
		if (UserAsset && UserAsset->AutoScale)
		{
			// A widget 960 wide with a design width of 1920 gives 0.5. UpdateRoot hands this value
			// on to every level below.
			Scale = UserAsset->ScaleByX ? Geometry.Size.X / UserAsset->DesignSize.X
			                            : Geometry.Size.Y / UserAsset->DesignSize.Y;
		}
		EmitTime += DeltaTime;
	}
	else
	{
		// Only the root sums up emit time; the others copy it, so curves over emit time agree
		// across the whole tree.
		EmitTime = RootEmitTime;
		Scale = RootScale;
	}
	Update(DeltaTime);
	int32 Recycled = 0;
	for (FUIParticleChildSlot& Slot : Slots)
	{
		for (int32 Index = 0; Index < static_cast<int32>(Slot.Particles.size()); ++Index)
		{
			FUIParticleNode* Particle = Slot.Particles[static_cast<size_t>(Index)];
			// A child that is still emitting is kept, since its own children depend on it. The
			// bDead test stops an index from entering the free list twice. The node stays in
			// Particles, so indices remain valid. Children tick after their parent, so the state
			// seen here is that of their previous tick.
			if (Particle && !Particle->bDead && Particle->IsFinished() && Particle->IsEmissionFinished())
			{
				Particle->bDead = true;
				Slot.FreeIndices.push_back(Index);
				++Recycled;
			}
		}
	}
	if (Recycled > 0 && Root && Root->bIsRoot)
	{
		// Atomic because nodes of one level may add to it from different threads at once. Relaxed
		// order is enough for a plain counter.
		static_cast<FUIParticleRootNode*>(Root)->FinishedCount.fetch_add(Recycled, std::memory_order_relaxed);
	}
	SpawnTimeAccumulator += DeltaTime;
	ComputeSpawnCounts();
}

// Turns the time since the last call into a whole number of particles per slot and carries the
// fraction over.
void FUIParticleNode::ComputeSpawnCounts()
{
	if (!IsEmissionFinished() && Depth <= 3)
	{
		for (FUIParticleChildSlot& Slot : Slots)
		{
			// A slot wakes once its parent has lived the given share of its life: with 0.5 and a
			// life span of 2, at age 1. The clock for EmitSeconds starts at that moment and not at
			// the parent's birth.
			if (Age / LifeSpan < Slot.ActivityInParentLifeTime || !Slot.Asset)
			{
				continue;
			}
			const UUIParticleEmitterAsset* A = ResolveLevelOfDetail(Slot.Asset);
			if (!Slot.bStarted)
			{
				Slot.StartTime = GetUIParticleClock().GetMonotonicTicks();
				Slot.bStarted = true;
			}
			// An EmitSeconds of -1 means no time limit.
			if (A->EmitSeconds != -1.0f && GetSlotElapsedSeconds(Slot) >= A->EmitSeconds)
			{
				Slot.ToSpawn = 0;
				continue;
			}
			float Max = A->MaxParticleCount.GetFloat(LifePercent, Age, EmitTime, MaxParticleCountRandom);
			// Written as a negated comparison so that NaN, which fails every comparison, is also
			// replaced by the ceiling.
			if (!(Max <= static_cast<float>(MaxUIParticlesPerSpawner)))
			{
				if (!Slot.bCeilingWarned)
				{
					Slot.bCeilingWarned = true;
					UE_LOG(LogUIParticle, Warning, "%s: MaxParticleCount %g is more than the %d living particles a "
					       "spawner holds; it counts as %d", *A->GetName(), static_cast<double>(Max),
					       MaxUIParticlesPerSpawner, MaxUIParticlesPerSpawner);
				}
				Max = static_cast<float>(MaxUIParticlesPerSpawner);
			}
			int32 Alive = 0;
			for (const FUIParticleNode* Particle : Slot.Particles)
			{
				// Judged by age as well as by bDead, so a particle kept only because it still
				// emits does not use up a place under the maximum.
				if (Particle &&
				    (Particle->bIsRoot || (!Particle->bDead && Particle->Age < Particle->LifeSpan && Particle->LifeSpan > 0.0f)))
				{
					++Alive;
				}
			}
			const float Rate =
			    A->SpawnParticlePerSecond.GetFloat(LifePercent, Age, EmitTime, SpawnParticlePerSecondRandom);
			// At 25 per second, 0.1 seconds and a carry of 0.3 the total is 2.8: with room to
			// spare, 2 are spawned and 0.8 is carried.
			const float Total = Rate * SpawnTimeAccumulator + Slot.SpawnAccumulator;
			const float Count = std::min(std::trunc(Total), Max - static_cast<float>(Alive));
			// Within int32 whatever the rate: below the ceiling a count is at most the ceiling.
			Slot.ToSpawn = std::isnan(Count) ? 0 : static_cast<int32>(std::clamp(std::trunc(Count), -1.0e9f, 1.0e9f));
			// What the maximum held back is carried too. A total of 2.8 with room for one spawns 1
			// and leaves 1.8, so the place of a particle that dies is filled quickly.
			Slot.SpawnAccumulator = Total - std::trunc(Count);
		}
	}
	// Cleared even if no slot took part, so time that passes before a slot wakes does not come out
	// as a burst.
	SpawnTimeAccumulator = 0.0f;
}

// Carries out the counts left by ComputeSpawnCounts. DriveFrame and Prewarm call it after
// UpdateRoot has waited for its tasks, because it changes particle lists and uses the pool and the
// random source without locks. Existing children are visited before this node spawns, so particles
// made here do not spawn in the same pass.
void FUIParticleNode::SpawnPass(const FUIParticleFrameGeometry& Geometry)
{
	for (FUIParticleChildSlot& Slot : Slots)
	{
		for (FUIParticleNode* Particle : Slot.Particles)
		{
			if (Particle)
			{
				Particle->SpawnPass(Geometry);
			}
		}
	}
	if (IsEmissionFinished() || Depth > 3)
	{
		return;
	}
	for (int32 SlotIndex = 0; SlotIndex < static_cast<int32>(Slots.size()); ++SlotIndex)
	{
		const int32 Count = Slots[static_cast<size_t>(SlotIndex)].ToSpawn;
		if (Count < 1)
		{
			continue;
		}
		// Asking for the whole count up front lets one block serve a burst: 30 wanted with 12 free
		// adds a block of 300, or less near the ceiling. Nodes waiting in the slot's free list are
		// not taken into account.
		FUIParticlePool::Get().Reserve(Root, Count, Depth);
		for (int32 Index = 0; Index < Count; ++Index)
		{
			SpawnOne(Geometry, SlotIndex);
		}
	}
}

// Starts one life in a slot, preferably in a dead node the slot already owns, otherwise in a new
// one from the pool. Spawns nothing if there is no asset to use or the pool list is full.
void FUIParticleNode::SpawnOne(const FUIParticleFrameGeometry& Geometry, int32 SlotIndex)
{
	FUIParticleChildSlot& Slot = Slots[static_cast<size_t>(SlotIndex)];
	UUIParticleEmitterAsset* A = ResolveLevelOfDetail(Slot.Asset);
	if (!A)
	{
		return;
	}
	const int32 Count = static_cast<int32>(Slot.Particles.size());
	FUIParticleNode* Node = nullptr;
	if (!Slot.FreeIndices.empty())
	{
		const int32 Top = Slot.FreeIndices.back();
		Slot.FreeIndices.pop_back();
		// The index is checked before use. If it does not lead to a dead particle, the whole free
		// list is rebuilt from the bDead flags, which are what decides whether a node may be
		// reused.
		if (Top >= 0 && Top < Count && Slot.Particles[static_cast<size_t>(Top)]->bDead)
		{
			Node = Slot.Particles[static_cast<size_t>(Top)];
		}
		else
		{
			Slot.FreeIndices.clear();
			for (int32 Index = 0; Index < Count; ++Index)
			{
				if (Slot.Particles[static_cast<size_t>(Index)]->bDead)
				{
					Slot.FreeIndices.push_back(Index);
				}
			}
			if (!Slot.FreeIndices.empty())
			{
				Node = Slot.Particles[static_cast<size_t>(Slot.FreeIndices.back())];
				Slot.FreeIndices.pop_back();
			}
		}
	}
	if (!Node)
	{
		// Lists are chosen by the depth of the parent: the root's direct particles come from list
		// 0, though their own Depth becomes 1.
		Node = FUIParticlePool::Get().Allocate(Root, Depth);
		if (!Node)
		{
			return;
		}
		Slot.Particles.push_back(Node);
	}
	FUIParticleNode& N = *Node;
	if (Root && Root->bIsRoot)
	{
		++static_cast<FUIParticleRootNode*>(Root)->SpawnedCount;
	}
	N.bDead = false;
	N.EmitterType = A->EmitterType;
	N.PositionType = A->PositionType;
	N.DrawEffect = A->DrawEffect;
	// Must come before the start values below, which are read with the new factors. A reused node
	// would otherwise repeat its previous life.
	N.DrawRandomFactors();
	N.StartScalarParamRandoms.resize(A->ScalarParamsWhenStart.size());
	N.ScalarParamRandoms.resize(A->ScalarParams.size());
	for (float& Factor : N.StartScalarParamRandoms)
	{
		Factor = FUIParticleRandom::Factor();
	}
	for (float& Factor : N.ScalarParamRandoms)
	{
		Factor = FUIParticleRandom::Factor();
	}

	const float E = EmitTime;
	N.LifeSpan = A->LifeSpan.GetFloat(0.0f, 0.0f, E, N.LifeSpanRandom);
	N.RotationStartValue = A->RotationStart.GetFloat(0.0f, 0.0f, E, N.RotationStartRandom);
	N.SineStartValue = A->SineDirectionStart.GetFloat(0.0f, 0.0f, E, SineDirectionStartRandom);
	N.DirectionScaleValue = A->DirectionScale.GetFloat(0.0f, 0.0f, E, N.DirectionScaleRandom);
	N.VerticalScaleValue = A->VerticalDirectionScale.GetFloat(0.0f, 0.0f, E, N.VerticalDirectionScaleRandom);
	N.EmitAngle = A->ParticleEmitAngle.GetFloat(0.0f, 0.0f, E, N.ParticleEmitAngleRandom);
	if (bIsRoot && UserAsset && UserAsset->EmitAngleByWidgetAngle)
	{
		// Converts radians to degrees, so the emission turns with the widget. Only the root's
		// direct particles get this.
		N.EmitAngle += WidgetAngle * 180.0f / 3.14159265358979323846f;
	}
	const float Speed = A->StartSpeed.GetFloat(0.0f, 0.0f, E, N.StartSpeedRandom);
	N.SpawnOrigin = Geometry.GetCenter();
	const FVector2D Emit(A->EmitPosition.X.GetFloat(0.0f, 0.0f, E, EmitPositionRandom),
	                     A->EmitPosition.Y.GetFloat(0.0f, 0.0f, E, EmitPositionRandom));
	N.EmitPosition = Position + Emit * Scale;
	if (PositionType == EPositionType::FREE)
	{
		// Makes up for the widget having moved since this node was spawned. If its centre was at
		// (100, 0) then and is at (150, 0) now, a layout scale of 2 shifts the emit position by
		// -25 in X.
		N.EmitPosition += (SpawnOrigin - N.SpawnOrigin) / Geometry.LayoutScale;
	}
	N.StartVelocity = AngleVector(N.EmitAngle) * Speed;

	N.Brush = FSlateBrush();
	N.Brush.DrawAs = ESlateBrushDrawType::Image;
	UMaterialInterface* Resource = Cast<UMaterialInterface>(A->ResourceObject);
	if (HasMaterialParameters(*A) && Resource)
	{
		UMaterialInstanceDynamic* Dynamic = Cast<UMaterialInstanceDynamic>(N.Material);
		// A reused node keeps its material instance as long as the parent material is the same,
		// which saves creating one per life. Each node has an instance of its own, so its
		// parameters do not show on others, and the pool reports it to the collector through
		// Material.
		if (!Dynamic || Dynamic->GetParent() != Resource)
		{
			Dynamic = UMaterialInstanceDynamic::Create(Resource, nullptr);
		}
		N.Material = Dynamic;
	}
	else
	{
		N.Material = A->ResourceObject;
	}
	// Has to be set before Init, which fetches the material from the brush to write the start
	// parameters.
	N.Brush.SetResourceObject(N.Material);

	if (N.EmitterType == EEmitterType::Gravity || EmitterType == EEmitterType::Curve)
	{
		const FRange_Vector2D& Range =
		    bIsRoot && static_cast<const FUIParticleRootNode*>(this)->bOwnEmitPosRange
		        ? static_cast<const FUIParticleRootNode*>(this)->EmitPosRange
		        : A->EmitPosRange;
		// Two separate factors spread the start points over the whole box. A side from -100 to 100
		// with factor 0.25 gives -50.
		const float FactorX = FUIParticleRandom::Factor();
		const float FactorY = FUIParticleRandom::Factor();
		N.EmitOffset = Range.Min + (Range.Max - Range.Min) * FVector2D(FactorX, FactorY);
	}
	else if (EmitterType == EEmitterType::Radial)
	{
		N.EmitOffset = A->EmitPosRange.Min;
		N.RadiusValue = A->Radius.GetFloat(0.0f, 0.0f, E, N.RadiusRandom);
	}
	else
	{
		// A non-gravity particle of a gravity parent: no offset and no radius rather than its previous life's.
		N.EmitOffset = FVector2D(0.0f, 0.0f);
		N.RadiusValue = 0.0f;
	}
	N.bFollowParentPosition = Slot.bFollowParentPosition;
	N.FollowParentSpeedPercent = Slot.FollowParentSpeedPercent;
	N.BuildSlots(A);
	// Parent and EmitTime must be in place before Init, which adds a share of the parent's
	// velocity and reads properties at that time.
	N.Parent = this;
	N.Root = Root;
	N.EmitTime = EmitTime;
	N.Init();
	N.bIsRoot = false;
	N.EmitTime = EmitTime;
	N.Depth = Depth + 1;
	N.ZOrder = ZOrder + Slot.ZOrderOffset;
	N.bFirstTick = true;
}

// Puts a node at the start of its life from values its caller has already set: clocks at zero,
// appearance read at age zero, position by emitter type. Below it, old particles are kept for
// reuse and not given back to the pool.
void FUIParticleNode::Init()
{
	SpawnTimeAccumulator = 0.0f;
	Age = 0.0f;
	LifePercent = 0.0f;
	const float E = EmitTime;
	if (Asset)
	{
		const UUIParticleEmitterAsset& A = *Asset;
		if (A.UseSeparateSize)
		{
			Size = FVector2D(A.Size.GetVector2D(0.0f, 0.0f, E, SizeWidthRandoms[0], SizeWidthRandoms[1]).X,
			                 A.Size.GetVector2D(0.0f, 0.0f, E, SizeHeightRandoms[0], SizeHeightRandoms[1]).Y) *
			       Scale;
		}
		else
		{
			const float Side = A.Size.GetFloat(0.0f, 0.0f, E, SizeRandom) * Scale;
			Size = FVector2D(Side, Side);
		}
		Pivot = A.Pivot.GetVector2D(0.0f, 0.0f, E, PivotRandoms[0], PivotRandoms[1]);
		Color = A.Color.GetLinearColor(0.0f, 0.0f, E, ColorRandoms[0], ColorRandoms[1], ColorRandoms[2],
		                               ColorRandoms[3]);
	}
	Rotation = RotationStartValue;
	Velocity = StartVelocity;
	OrbitAngle = EmitAngle;
	DelayAccumulator = 0.0f;
	bStopEmit = false;
	if (Asset && !Asset->ScalarParamsWhenStart.empty())
	{
		if (UMaterialInstanceDynamic* Dynamic = Cast<UMaterialInstanceDynamic>(Brush.GetResourceObject()))
		{
			const TArray<FScalarParamCurve>& Entries = Asset->ScalarParamsWhenStart;
			// Bounded by both arrays, because the factors were sized when the node was spawned and
			// may not match the list of parameters.
			for (size_t Index = 0; Index < Entries.size() && Index < StartScalarParamRandoms.size(); ++Index)
			{
				if (Entries[Index].ScalarParamName != NAME_None)
				{
					Dynamic->SetScalarParameterValue(
					    Entries[Index].ScalarParamName,
					    Entries[Index].Value.GetFloat(0.0f, 0.0f, E, StartScalarParamRandoms[Index]));
				}
			}
			Dynamic->SetScalarParameterValue(FName("LifeSpan"), LifeSpan);
		}
	}
	switch (EmitterType)
	{
	case EEmitterType::Gravity:
		Position = EmitOffset + EmitPosition;
		break;
	case EEmitterType::Curve:
		Position = EmitOffset + EmitPosition +
		           (Asset ? FVector2D(Asset->PositionX.GetFloat(0.0f, 0.0f, E, PositionXRandom),
		                              Asset->PositionY.GetFloat(0.0f, 0.0f, E, PositionYRandom))
		                  : FVector2D(0.0f, 0.0f)) *
		               Scale;
		break;
	case EEmitterType::Radial:
		Position = EmitPosition + AngleVector(EmitAngle) * RadiusValue;
		break;
	}
	if (Asset && Parent && FollowParentSpeedPercent != 0.0f)
	{
		// With a start velocity of (0, 50), a parent moving at (100, 0) and a share of 0.5, the
		// particle sets off at (50, 50).
		Velocity = StartVelocity + Parent->Velocity * FollowParentSpeedPercent;
	}
	for (FUIParticleChildSlot& Slot : Slots)
	{
		Slot.bStarted = false;
		Slot.SpawnAccumulator = 0.0f;
		// Every particle from the previous life becomes free again, and its own slots are reset by
		// the nested Init. Spawning takes from the back of the list, so the highest index is
		// reused first.
		Slot.FreeIndices.clear();
		for (int32 Index = 0; Index < static_cast<int32>(Slot.Particles.size()); ++Index)
		{
			Slot.FreeIndices.push_back(Index);
			Slot.Particles[static_cast<size_t>(Index)]->bDead = true;
			Slot.Particles[static_cast<size_t>(Index)]->Init();
		}
	}
}

void FUIParticleRootNode::InitRoot(UUIParticleEmitterAsset* InUserAsset, int32 InZOrder, float InActiveDelay)
{
	// Given the same asset again, the root keeps its wrapper asset and its pool nodes and only the
	// Z offset changes; the restart below happens either way.
	if (InUserAsset == UserAsset && Asset)
	{
		if (Asset->ChildrenEmitters.size() == 1)
		{
			Asset->ChildrenEmitters[0].ZOrderOffset = InZOrder;
		}
	}
	else
	{
		UserAsset = InUserAsset;
		// The root runs on an emptied asset whose one child is the user's asset. That way the
		// user's particles go through the same slot and spawn code as deeper levels, and rate and
		// maximum are read from the child.
		UUIParticleEmitterAsset* Transient = NewObject<UUIParticleEmitterAsset>(GetTransientPackage());
		ClearToZero(*Transient);
		FChildEmitter Entry;
		Entry.ActivityInParentLifeTime = 0.0f;
		Entry.FollowParentPosition = false;
		Entry.FollowParentSpeedPercent = 0.0f;
		Entry.ZOrderOffset = InZOrder;
		Entry.ChildrenAsset = InUserAsset;
		Transient->ChildrenEmitters.push_back(Entry);
		FUIParticlePool::Get().ReleaseRoot(this);
		// The released nodes are gone with their blocks; the slots must not list them.
		Slots.clear();
		Asset = nullptr;
		bOwnEmitPosRange = false;
		TransientAsset = Transient;
	}
	LifeSpan = 999.0f;
	bIsRoot = true;
	bDead = false;
	DrawRandomFactors();
	EmitTime = 0.0f;
	ActiveDelay = InActiveDelay;
	BuildSlots(TransientAsset);
	ResetRoot();
}

// Restarts the effect without touching the asset. Init runs first and places the root by the old
// emit position, so velocity and position are set again once the new position is known.
void FUIParticleRootNode::ResetRoot()
{
	Init();
	EmitTime = 0.0f;
	EmitPositionRandom = FUIParticleRandom::Factor();
	Velocity = StartVelocity;
	if (Asset)
	{
		EmitPosition = FVector2D(Asset->EmitPosition.X.GetFloat(0.0f, 0.0f, 0.0f, EmitPositionRandom),
		                         Asset->EmitPosition.Y.GetFloat(0.0f, 0.0f, 0.0f, EmitPositionRandom));
		Position = EmitPosition;
	}
	Depth = 0;
	LifeSpan = 999.0f;
	bPrewarmPending = true;
	Root = this;
}

void FUIParticleRootNode::Prewarm(const FUIParticleFrameGeometry& Geometry, float DeltaTime)
{
	if (!UserAsset)
	{
		return;
	}
	const float Offset = UserAsset->StartTimeOffset;
	const int32 Steps = UserAsset->SamplingTimes;
	if (!(Offset > 0.0f && Offset > DeltaTime && Steps >= 1))
	{
		return;
	}
	const float Step = (Offset - DeltaTime) / static_cast<float>(Steps);
	for (int32 Index = 0; Index < Steps; ++Index)
	{
		FUIParticlePool::UpdateRoot(*this, Geometry, Step);
		SpawnPass(Geometry);
	}
}

// The root goes first because its scale and emit time are passed to the rest. Levels then follow
// from the top down, so a child reads a parent that is already up to date.
void FUIParticlePool::UpdateRoot(FUIParticleRootNode& Root, const FUIParticleFrameGeometry& Geometry, float DeltaTime)
{
	const FVector2D Center = Geometry.GetCenter();
	const float Angle = Geometry.GetAngle();
	Root.Tick(Geometry, DeltaTime, Center, Angle, 1.0f, 0.0f);
	const float RootScale = Root.Scale;
	const float RootEmitTime = Root.EmitTime;
	for (int32 Depth = 0; Depth < DepthCount; ++Depth)
	{
		const FUIParticleBlockList* List = Get().FindBlockList(&Root, Depth);
		if (!List)
		{
			continue;
		}
		// Dead nodes are included, since they keep their place in the blocks; Tick returns early
		// for them.
		const int32 Count = List->Capacity - List->FreeCount;
		if (!GUIParticleMultiThread || Count <= UpdateCallerNodes)
		{
			TickRange(*List, 0, Count, Geometry, DeltaTime, Center, Angle, RootScale, RootEmitTime);
			continue;
		}
		// Each task ticks its own nodes and their slots; parents belong to the level already done.
		const int32 Tasks = (Count - UpdateCallerNodes + UpdateTaskNodes - 1) / UpdateTaskNodes;
		// The wait keeps the levels in order, and it keeps the locals captured by reference alive
		// until the last task is done.
		TaskGraph::DispatchAndWait(
		    Tasks,
		    [&](int32 Task) {
			    // With 350 nodes the calling thread takes 0 to 199 and two tasks take 200 to 299
			    // and 300 to 349; the minimum trims the last range.
			    const int32 Begin = UpdateCallerNodes + Task * UpdateTaskNodes;
			    TickRange(*List, Begin, std::min(Count, Begin + UpdateTaskNodes), Geometry, DeltaTime, Center, Angle,
			              RootScale, RootEmitTime);
		    },
		    [&] { TickRange(*List, 0, UpdateCallerNodes, Geometry, DeltaTime, Center, Angle, RootScale, RootEmitTime); });
	}
}

// Counts are worked out for the whole tree before anything is spawned, so particles made in this
// call are first ticked in the next one. Returns true once the root's emission is over and the
// root itself counts as finished.
bool FUIParticleRootNode::DriveFrame(const FUIParticleFrameGeometry& Geometry, float DeltaTime)
{
	if (bPrewarmPending)
	{
		bPrewarmPending = false;
		Prewarm(Geometry, DeltaTime);
	}
	FUIParticlePool::UpdateRoot(*this, Geometry, DeltaTime);
	SpawnPass(Geometry);
	return IsEmissionFinished() && IsFinished();
}

namespace
{
	// FNV-1a over the values' bit patterns.
	struct FTreeHasher
	{
		uint64 Hash = 14695981039346656037ull;

		void Bytes(const void* Data, size_t Size)
		{
			const unsigned char* Byte = static_cast<const unsigned char*>(Data);
			for (size_t Index = 0; Index < Size; ++Index)
			{
				Hash = (Hash ^ Byte[Index]) * 1099511628211ull;
			}
		}
		// Works on raw bytes, so the smallest change in a float shows, and 0.0 and -0.0 hash
		// differently.
		void Add(float Value) { Bytes(&Value, sizeof(Value)); }
		void Add(int32 Value) { Bytes(&Value, sizeof(Value)); }
		void Add(bool Value) { Add(static_cast<int32>(Value)); }
		void Add(const FVector2D& Value)
		{
			Add(Value.X);
			Add(Value.Y);
		}
		void Add(const FLinearColor& Value)
		{
			Add(Value.R);
			Add(Value.G);
			Add(Value.B);
			Add(Value.A);
		}

		// Walks the tree depth first, dead particles included. Order counts, and the list sizes go
		// in before the children so that the same nodes grouped differently give another hash. No
		// pointers are added, which keeps results comparable between runs. A new piece of state
		// goes unnoticed until it is listed here.
		void Node(const FUIParticleNode& N)
		{
			for (const float Value : {N.SpawnTimeAccumulator, N.Age, N.LifePercent, N.Rotation, N.OrbitAngle,
			                          N.DelayAccumulator, N.EmitTime, N.Scale, N.WidgetAngle, N.LifeSpan, N.EmitAngle,
			                          N.RotationStartValue, N.DirectionScaleValue, N.VerticalScaleValue,
			                          N.RadialAccelerationValue, N.TangentialAccelerationValue, N.SineStartValue,
			                          N.SineSpeedValue, N.AirResistanceValue, N.RadiusValue})
			{
				Add(Value);
			}
			for (const FVector2D& Value : {N.Size, N.Velocity, N.Position, N.Pivot, N.WidgetCenter, N.StartVelocity,
			                               N.GravityValue, N.EmitOffset, N.EmitPosition, N.SpawnOrigin})
			{
				Add(Value);
			}
			Add(N.Color);
			Add(N.Depth);
			Add(N.ZOrder);
			Add(static_cast<int32>(N.EmitterType));
			Add(static_cast<int32>(N.PositionType));
			for (const bool Value : {N.bFirstTick, N.bIsRoot, N.bStopEmit, N.bDead})
			{
				Add(Value);
			}
			for (const FUIParticleChildSlot& Slot : N.Slots)
			{
				Add(Slot.ToSpawn);
				Add(Slot.SpawnAccumulator);
				Add(Slot.bStarted);
				Add(static_cast<int32>(Slot.Particles.size()));
				Add(static_cast<int32>(Slot.FreeIndices.size()));
				for (const FUIParticleNode* Particle : Slot.Particles)
				{
					Node(*Particle);
				}
			}
		}
	};
} // namespace

uint64 FUIParticleRootNode::HashTree() const
{
	FTreeHasher Hasher;
	Hasher.Node(*this);
	return Hasher.Hash;
}
