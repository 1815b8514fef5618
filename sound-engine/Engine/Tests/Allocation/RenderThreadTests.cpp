// The real-time engine over the null device plays every sample bank (media decoded by tasks, every container kind,
// sends into the reverb lane, the music switch) while the device's render thread is watched: after start-up it
// allocates nothing, frees nothing and never takes a buffer pool's lock.

#include "ApiTestSupport.h"
// MixerAllocationTests.cpp replaces the allocation functions for this executable.
#define TREKWOOD_ALLOCATION_COUNTER_ONLY
#include "HAL/AllocationCounter.h"
#include "platform/OutputUnit.h"

#include <chrono>
#include <thread>

namespace aumbra::test
{
	namespace
	{
		using SteadyClock = std::chrono::steady_clock;

		std::atomic<uint64_t> RenderThreadPoolLocks{0};

		void CountRenderThreadPoolLock()
		{
			if (AllocationCounter::Watched.load(std::memory_order_relaxed) == std::this_thread::get_id())
			{
				RenderThreadPoolLocks.fetch_add(1, std::memory_order_relaxed);
			}
		}

		bool WaitFor(const std::function<bool()>& Done, SteadyClock::time_point Deadline)
		{
			while (!Done() && SteadyClock::now() < Deadline)
			{
				std::this_thread::sleep_for(std::chrono::milliseconds(5));
			}
			return Done();
		}

		TEST(RenderThread, PlayingEverySampleBankAllocatesFreesAndLocksNothingOnTheRenderThread)
		{
			EngineFixture Rig;
			Rig.UseNullDevice();
			AumbraEngine& Engine = Rig.Engine();
			AumbraCreationSettings Settings = Rig.Settings();
			Settings.SetupBankPath = "setup.aumbrabnk";
			Settings.bRealTimeThreads = false;
			ASSERT_EQ(Engine.Initialize(Settings), 0u);
			uint64_t Scene = 0;
			uint64_t Root = 0;
			uint64_t Walker = 0;
			ASSERT_EQ(Engine.CreateScene(Scene, Root), 0u);
			const std::vector<std::string> Banks = {"demo.aumbrabnk", "footsteps.aumbrabnk", "containers_demo.aumbrabnk",
			                                        "music_demo.aumbrabnk"};
			for (const std::string& Bank : Banks)
			{
				uint32_t Id = 0;
				ASSERT_EQ(Engine.LoadBank(Id, Bank.c_str()), 0u);
			}
			ASSERT_EQ(Engine.CreateEmitter(Walker, Scene, "walker"), 0u);
			ASSERT_EQ(Engine.SetObjectFlags(Walker, "sound_tone", 1), 0u);
			ASSERT_EQ(Engine.Commit(), 0u);
			const auto Deadline = SteadyClock::now() + std::chrono::seconds(20);
			for (const std::string& Bank : Banks)
			{
				ASSERT_TRUE(WaitFor([&] { return Engine.GetBankLoadResult(HashName(Bank.c_str())) == 0; }, Deadline))
				    << Bank;
			}
			// Start-up: the device's thread runs and has sized its own buffers.
			const std::shared_ptr<NullDeviceUnit>& Device = Rig.NullDevice;
			ASSERT_TRUE(Device);
			ASSERT_TRUE(WaitFor([&] { return Device->GetRenderedFrames() >= 44100 / 4; }, Deadline));

			AllocationCounter::WatchThread(Device->GetRenderThreadId());
			AudioBufferPool::SetLockObserver(&CountRenderThreadPoolLock);
			const uint64_t Allocations = AllocationCounter::WatchedAllocations.load();
			const uint64_t Frees = AllocationCounter::WatchedFrees.load();
			const uint64_t Rendered = Device->GetRenderedFrames();
			const char* Actions[] = {"play_tone",       "play_tone_music",     "play_tone_ambience", "play_reverb_impulse",
			                         "play_footstep",   "play_timeline",       "play_segment",       "play_intensity",
			                         "play_ground_segment", "play_playlist",   "play_music"};
			for (const char* Action : Actions)
			{
				uint64_t Instance = 0;
				ASSERT_EQ(Engine.StartAction(Instance, Action, Action == Actions[0] ? Walker : Root), 0u) << Action;
			}
			ASSERT_EQ(Engine.Commit(), 0u);
			// The tone's play position shows the mix runs; two seconds take in the playlists' changes and the
			// music's bar.
			float Position = -1.0f;
			ASSERT_TRUE(WaitFor(
			    [&] {
				    Engine.Commit();
				    return Engine.GetReportedValue(Walker, "sound_tone", 1, Position) == 0 && Position >= 0.25f;
			    },
			    Deadline));
			std::this_thread::sleep_for(std::chrono::seconds(2));
			ASSERT_FALSE(Engine.IsFatalShutdownPending());
			const uint64_t RenderedDuring = Device->GetRenderedFrames() - Rendered;
			const uint64_t AllocatedDuring = AllocationCounter::WatchedAllocations.load() - Allocations;
			const uint64_t FreedDuring = AllocationCounter::WatchedFrees.load() - Frees;
			const uint64_t LockedDuring = RenderThreadPoolLocks.load();
			AudioBufferPool::SetLockObserver(nullptr);
			AllocationCounter::WatchThread({});
			EXPECT_GE(RenderedDuring, 44100u * 2) << "the render thread ran";
			EXPECT_EQ(AllocatedDuring, 0u);
			EXPECT_EQ(FreedDuring, 0u);
			EXPECT_EQ(LockedDuring, 0u);
			EXPECT_EQ(Engine.Shutdown(), 0u);
		}
	} // namespace
} // namespace aumbra::test
