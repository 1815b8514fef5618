// A warmed-up effect runs its frames without allocating. Its own executable, as it counts every allocation of the
// process: through the sanitizer's allocation hooks in a sanitized build, else through replaced global new.

#include "Widget/UIParticleAsset.h"
#include "Widget/UIParticleClock.h"
#include "Widget/UIParticlePool.h"
#include "Widget/UIParticleUtility.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define TREKWOOD_ALLOCATION_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TREKWOOD_ALLOCATION_HOOKS 1
#endif
#endif

namespace
{
	std::atomic<int64> GAllocations{0};
} // namespace

#if TREKWOOD_ALLOCATION_HOOKS
// The sanitizer runtime's hook interface (its header is not installed with every compiler).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*Malloc)(const volatile void*, size_t),
                                                         void (*Free)(const volatile void*));

namespace
{
	void CountAllocation(const volatile void*, size_t)
	{
		GAllocations.fetch_add(1, std::memory_order_relaxed);
	}
	void IgnoreRelease(const volatile void*) {}
	const int GHooks = __sanitizer_install_malloc_and_free_hooks(CountAllocation, IgnoreRelease);
} // namespace
#else
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t Size)
{
	GAllocations.fetch_add(1, std::memory_order_relaxed);
	if (void* Memory = std::malloc(Size == 0 ? 1 : Size))
	{
		return Memory;
	}
	throw std::bad_alloc();
}
void operator delete(void* Memory) noexcept
{
	std::free(Memory);
}
void operator delete(void* Memory, std::size_t) noexcept
{
	std::free(Memory);
}
void* operator new[](std::size_t Size)
{
	return operator new(Size);
}
void operator delete[](void* Memory) noexcept
{
	std::free(Memory);
}
void operator delete[](void* Memory, std::size_t) noexcept
{
	std::free(Memory);
}
#endif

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
	Frames(600);
	const int64 Spawned = Root.SpawnedCount;
	const int64 Before = GAllocations.load();
	ASSERT_GT(Before, 0) << "the counter sees allocations";
	Frames(120);
	EXPECT_EQ(GAllocations.load() - Before, 0);
	EXPECT_GT(Root.SpawnedCount - Spawned, 400) << "the frames counted did spawn";
}
