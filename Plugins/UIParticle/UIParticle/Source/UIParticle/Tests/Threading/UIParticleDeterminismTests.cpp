// Splitting large levels over workers changes nothing: after 300 frames the tree hashes the same with the split
// off and with 1, 2, 4 and 8 workers.

#include "Core/QueuedThreadPool.h"
#include "Widget/UIParticleAsset.h"
#include "Widget/UIParticleClock.h"
#include "Widget/UIParticlePool.h"
#include "Widget/UIParticleUtility.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
	// Over 1,000 particles at depth 1, each with a few children, so depth 1 and depth 2 both split.
	UUIParticleEmitterAsset* Fountain()
	{
		UUIParticleEmitterAsset* Spark = NewObject<UUIParticleEmitterAsset>();
		Spark->EmitSeconds = 0.3f;
		Spark->EmitterType = EEmitterType::Radial;
		Spark->LifeSpan = UIParticleDefaults::FloatRange(0.2f, 0.6f);
		Spark->SpawnParticlePerSecond = UIParticleDefaults::Float(6);
		Spark->PositionType = EPositionType::RELATIVE;
		// At 600 a second and lives of 1.7 to 2.0 s, about 600 x 1.85 = 1,110 drops live at once.
		// MaxParticleCount is raised from its default of 50 to 2000 to leave room for them.
		UUIParticleEmitterAsset* Drop = NewObject<UUIParticleEmitterAsset>();
		Drop->EmitSeconds = -1;
		Drop->LifeSpan = UIParticleDefaults::FloatRange(1.7f, 2.0f);
		Drop->SpawnParticlePerSecond = UIParticleDefaults::Float(600);
		Drop->MaxParticleCount = UIParticleDefaults::Float(2000);
		Drop->Gravity = UIParticleDefaults::Vector2D(0, 120);
		Drop->AirResistance = UIParticleDefaults::FloatRange(0, 0.5f);
		Drop->SineDirectionRange = UIParticleDefaults::Float(2);
		Drop->SineDirectionSpeed = UIParticleDefaults::Float(3);
		Drop->StartSpeed = UIParticleDefaults::FloatRange(40, 160);
		Drop->EmitPosRange = FRange_Vector2D{FVector2D(-50, -5), FVector2D(50, 5), false};
		FChildEmitter Entry;
		Entry.ChildrenAsset = Spark;
		Entry.FollowParentPosition = true;
		Entry.FollowParentSpeedPercent = 0.5f;
		Drop->ChildrenEmitters = {Entry};
		return Drop;
	}

	// What one run yields: the hash to compare, and the peak that shows whether the levels were
	// large enough to split.
	struct FRun
	{
		uint64 Hash = 0;
		int32 LargestLevel = 0;
	};

	// Settings, clock and random seed are set afresh for each run, so runs differ only in the
	// split and the worker count. With Workers at 0, GThreadPool is left as it was.
	FRun RunFountain(bool bSplit, int32 Workers)
	{
		GUIParticleLOD = -1;
		GUIParticleMultiThread = bSplit;
		std::unique_ptr<FQueuedThreadPool> Pool;
		FQueuedThreadPool* Previous = GThreadPool;
		if (Workers > 0)
		{
			Pool = std::make_unique<FQueuedThreadPool>(Workers);
			GThreadPool = Pool.get();
		}
		FUIParticleManualClock Clock;
		FScopedUIParticleClock UseClock(Clock);
		FUIParticleRandom::Seed(42);
		FUIParticleFrameGeometry Geometry{1, 0, 0, 1, {10, 20}, {300, 200}, 1, {}};
		FRun Result;
		{
			// The inner block destroys the root while this run's workers and clock still exist,
			// before the globals are put back.
			FUIParticleRootNode Root;
			Root.InitRoot(Fountain(), 0, 0);
			for (int32 Frame = 1; Frame <= 300; ++Frame)
			{
				Clock.AdvanceSeconds(1.0 / 60.0);
				// The millisecond value is derived from the frame number, reaching 4,800 at frame
				// 300, so it repeats exactly in each run.
				Clock.SetMillisecondsInMinute(Frame * 16);
				Root.DriveFrame(Geometry, 1.0f / 60.0f);
				for (int32 Depth = 0; Depth < FUIParticlePool::DepthCount; ++Depth)
				{
					// A depth may have no block list, hence the null check. Capacity less free
					// blocks is the number of nodes in use.
					if (const FUIParticleBlockList* List = FUIParticlePool::Get().FindBlockList(&Root, Depth))
					{
						Result.LargestLevel = std::max(Result.LargestLevel, List->Capacity - List->FreeCount);
					}
				}
			}
			Result.Hash = Root.HashTree();
		}
		// The global must be restored before the function returns, because Pool then destroys the
		// workers it points to.
		GThreadPool = Previous;
		GUIParticleMultiThread = false;
		return Result;
	}
} // namespace

TEST(UIParticleDeterminism, TheSplitGivesTheSameParticlesForAnyWorkerCount)
{
	const FRun Alone = RunFountain(false, 0);
	// The peak comes from the unsplit run; equal hashes would prove little if the effect stayed
	// too small to be divided.
	ASSERT_GT(Alone.LargestLevel, 1000) << "both splits need a level over 1,000 nodes";
	for (const int32 Workers : {1, 2, 4, 8})
	{
		const FRun Split = RunFountain(true, Workers);
		EXPECT_EQ(Split.Hash, Alone.Hash) << Workers << " workers";
	}
}
