// `trekwood particles simulate ASSET`: one root driven frame by frame as a widget drives it, with no widget, on a
// clock that moves by the frame time alone, so that a seed gives the same run every time, with or without workers.

#include "Particles.h"

#include "Core/QueuedThreadPool.h"
#include "Widget/UIParticleAssetFile.h"
#include "Widget/UIParticleClock.h"
#include "Widget/UIParticleNode.h"
#include "Widget/UIParticlePool.h"
#include "Widget/UIParticleUtility.h"

#include <cmath>
#include <limits>
#include <cstdio>
#include <memory>

namespace Trekwood
{
	namespace
	{
		FVector2D ParseSize(const std::string& Text)
		{
			const size_t Cross = Text.find('x');
			if (Cross == std::string::npos)
			{
				throw FUsageError("--size takes WxH, not '" + Text + "'");
			}
			return FVector2D(ParseNumberInRange("--size's width", std::string_view(Text).substr(0, Cross), ParticleSides),
			                 ParseNumberInRange("--size's height", std::string_view(Text).substr(Cross + 1), ParticleSides));
		}

		// Nodes of the tree at each depth (the root's particles are depth 1) that are alive: spawned and not past
		// their life. Unfinished counts the particles still running: alive, or past their life while their own
		// children run on.
		void CountLive(const FUIParticleNode& Node, int32 (&Counts)[5], int64& Unfinished)
		{
			for (const FUIParticleChildSlot& Slot : Node.Slots)
			{
				for (const FUIParticleNode* Particle : Slot.Particles)
				{
					if (!Particle->bDead && Particle->Age < Particle->LifeSpan && Particle->LifeSpan > 0.0f &&
					    Particle->Depth >= 1 && Particle->Depth <= 4)
					{
						++Counts[Particle->Depth];
					}
					if (!Particle->bDead && !(Particle->IsFinished() && Particle->IsEmissionFinished()))
					{
						++Unfinished;
					}
					CountLive(*Particle, Counts, Unfinished);
				}
			}
		}

		int32 PoolCapacity(const FUIParticleRootNode& Root)
		{
			int32 Capacity = 0;
			for (int32 Depth = 0; Depth < FUIParticlePool::DepthCount; ++Depth)
			{
				if (const FUIParticleBlockList* List = FUIParticlePool::Get().FindBlockList(&Root, Depth))
				{
					Capacity += List->Capacity;
				}
			}
			return Capacity;
		}
	} // namespace

	int RunParticlesSimulate(const FParsedArgs& Args)
	{
		const std::vector<std::string>& Positional = Args.Positional();
		if (Positional.size() != 2)
		{
			throw FUsageError("simulate takes one emitter asset file");
		}
		for (const char* Required : {"frames", "fps", "seed"})
		{
			if (!Args.Get(Required))
			{
				throw FUsageError(std::string("simulate needs --") + Required);
			}
		}
		const int32 Frames = NumberOption<int32>(Args, "frames", 0, ParticleFrames);
		const float Fps = NumberOption<float>(Args, "fps", 0.0f, ParticleFps);
		const uint32 Seed = NumberOption<uint32>(Args, "seed", 0, {0, std::numeric_limits<uint32>::max()});
		const FVector2D Size = Args.Get("size") ? ParseSize(*Args.Get("size")) : FVector2D(200.0f, 200.0f);
		const FString File(Positional[1]);
		if (Positional[1] != "-" && GetUIParticleAssetKind(File) != EUIParticleAssetKind::Emitter)
		{
			throw FUsageError("'" + Positional[1] + "' is no UI particle emitter asset file (.json)");
		}

		FUIParticleAssetLibrary Library(FString(ResolveContentDir(Args)));
		FString Error;
		UUIParticleEmitterAsset* Asset = Cast<UUIParticleEmitterAsset>(LoadParticleAssetArgument(Library, Positional[1], Error));
		if (!Asset)
		{
			return FailContent(Error.ToStdString());
		}

		FUIParticleManualClock Clock;
		FScopedUIParticleClock UseClock(Clock);
		FUIParticleRandom::Seed(Seed);
		const bool bPreviousMultiThread = GUIParticleMultiThread;
		GUIParticleMultiThread = Args.Has("multithread");
		std::unique_ptr<FQueuedThreadPool> Pool;
		FQueuedThreadPool* PreviousPool = GThreadPool;
		if (GUIParticleMultiThread && !GThreadPool)
		{
			Pool = std::make_unique<FQueuedThreadPool>(4);
			GThreadPool = Pool.get();
		}

		FUIParticleFrameGeometry Geometry;
		Geometry.Size = Size;
		const float DeltaTime = 1.0f / Fps;
		auto Root = std::make_shared<FUIParticleRootNode>();
		FUIParticlePool::Get().RegisterRoot(Root.get(), Root);
		Root->InitRoot(Asset, 0, 0.0f);
		int64 SpawnedBefore = 0;
		// A particle's parent recycles it on the tick after it finished, so the recycled count alone would miss
		// the last ones of an effect that ends: finished is every particle spawned that no longer runs.
		int64 FinishedBefore = 0;
		double NextReport = 1.0;
		bool bEnded = false;
		for (int32 Frame = 1; Frame <= Frames; ++Frame)
		{
			Clock.AdvanceSeconds(DeltaTime);
			Clock.SetMillisecondsInMinute(static_cast<int32>(std::fmod(Frame * 1000.0 / Fps, 60000.0)));
			bEnded = Root->DriveFrame(Geometry, DeltaTime);
			const double Time = Frame / static_cast<double>(Fps);
			if (Time + 1e-9 >= NextReport || Frame == Frames || bEnded)
			{
				int32 Live[5] = {0, 0, 0, 0, 0};
				int64 Unfinished = 0;
				CountLive(*Root, Live, Unfinished);
				const int64 Finished = Root->SpawnedCount - Unfinished;
				std::printf("t %.3f s: live %d %d %d %d (depth 1-4), spawned %lld, finished %lld, pool %d\n", Time,
				            Live[1], Live[2], Live[3], Live[4], static_cast<long long>(Root->SpawnedCount - SpawnedBefore),
				            static_cast<long long>(Finished - FinishedBefore), PoolCapacity(*Root));
				SpawnedBefore = Root->SpawnedCount;
				FinishedBefore = Finished;
				while (NextReport <= Time + 1e-9)
				{
					NextReport += 1.0;
				}
			}
			if (bEnded)
			{
				std::printf("ended after frame %d\n", Frame);
				break;
			}
		}
		std::printf("hash %016llx\n", static_cast<unsigned long long>(Root->HashTree()));

		FUIParticlePool::Get().ReleaseRoot(Root.get());
		GUIParticleMultiThread = bPreviousMultiThread;
		GThreadPool = PreviousPool;
		return 0;
	}
} // namespace Trekwood
