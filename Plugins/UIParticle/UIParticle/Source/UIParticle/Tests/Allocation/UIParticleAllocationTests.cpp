// A warmed-up effect runs its frames without allocating. Its own executable, as it counts every allocation of the
// process.

#include "HAL/AllocationCounter.h"
#include "Widget/UIParticleAsset.h"
#include "Widget/UIParticleClock.h"
#include "Widget/UIParticlePool.h"
#include "Widget/UIParticleUtility.h"

#include <gtest/gtest.h>

// The emitter spawns at a steady rate and gives its particles trail emitters of their own, so the
// counted frames cover births, deaths and child emitters. Baselines are taken only after the
// warm-up, which leaves setup and early growth out of the count.
TEST(UIParticleAllocation, ASteadyEffectAllocatesNothingPerFrame)
{
	GUIParticleLOD = -1;
	GUIParticleMultiThread = false;
	FUIParticleManualClock Clock;
	FScopedUIParticleClock UseClock(Clock);
	FUIParticleRandom::Seed(5);

	UUIParticleEmitterAsset* Trail = NewObject<UUIParticleEmitterAsset>();
	Trail->EmitSeconds = 0.2f;
	Trail->LifeSpan = UIParticleDefaults::Float(0.3f);
	Trail->SpawnParticlePerSecond = UIParticleDefaults::Float(20);
	UUIParticleEmitterAsset* Steady = NewObject<UUIParticleEmitterAsset>();
	Steady->EmitSeconds = -1;
	Steady->LifeSpan = UIParticleDefaults::FloatRange(0.5f, 1.0f);
	Steady->SpawnParticlePerSecond = UIParticleDefaults::Float(200);
	Steady->Gravity = UIParticleDefaults::Vector2D(0, 50);
	Steady->AirResistance = UIParticleDefaults::Float(0.2f);
	Steady->SineDirectionRange = UIParticleDefaults::Float(1);
	FChildEmitter Entry;
	Entry.ChildrenAsset = Trail;
	Steady->ChildrenEmitters = {Entry};

	FUIParticleRootNode Root;
	Root.InitRoot(Steady, 0, 0);
	const FUIParticleFrameGeometry Geometry{1, 0, 0, 1, {}, {100, 100}, 1, {}};
	auto Frames = [&](int32 Count) {
		for (int32 Frame = 0; Frame < Count; ++Frame)
		{
			Clock.AdvanceSeconds(1.0 / 60.0);
			Root.DriveFrame(Geometry, 1.0f / 60.0f);
		}
	};
	// 600 frames of 1/60 s make ten seconds, ten times the longest particle life of 1.0 s, so
	// births and deaths have settled.
	Frames(600);
	const int64 Spawned = Root.SpawnedCount;
	const uint64 Before = AllocationCounter::Get();
	// A counter stuck at zero would make the later difference 0 - 0 and pass without measuring.
	ASSERT_GT(Before, 0u) << "the counter sees allocations";
	Frames(120);
	EXPECT_EQ(AllocationCounter::Get() - Before, 0u);
	// An effect that had gone idle would allocate nothing either, so this shows that the counted
	// frames did real work.
	EXPECT_GT(Root.SpawnedCount - Spawned, 400) << "the frames counted did spawn";
}
