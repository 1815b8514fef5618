// The engine object under its update thread: callers on four threads against the running step, and a fatal driver
// status met while Shutdown joins the thread.

#include "ApiTestSupport.h"

#include <chrono>
#include <future>
#include <thread>

namespace aumbra::test
{
	namespace
	{
		// Runs in real time, so the engine steps on its own thread while four callers use the same
		// scene and root object.
		TEST(EngineThreads, FourCallersAgainstTheUpdateThread)
		{
			EngineFixture Rig;
			Rig.UseScriptedDriver(false);
			// Each poll that asks for a render uses one up, so a large count keeps the update
			// thread rendering while the callers run. It is set before Initialize, ahead of the
			// first poll.
			Rig.Scripted->Wanted = 1000000;
			AumbraCreationSettings Settings = Rig.Settings();
			Settings.SetupBankPath = "setup.aumbrabnk";
			Settings.UpdatePeriodMilliseconds = 2.0f;
			Settings.bRealTimeThreads = false;
			ASSERT_EQ(Rig.Engine().Initialize(Settings), 0u);
			uint64_t Scene = 0;
			uint64_t Root = 0;
			uint32_t Bank = 0;
			ASSERT_EQ(Rig.Engine().CreateScene(Scene, Root), 0u);
			ASSERT_EQ(Rig.Engine().LoadBank(Bank, "demo.aumbrabnk"), 0u);
			ASSERT_EQ(Rig.Engine().SetObjectFlags(Root, "sound_tone", 1), 0u);
			ASSERT_EQ(Rig.Engine().Commit(), 0u);

			std::atomic<int> Failures{0};
			std::atomic<bool> bSawValue{false};
			const auto Caller = [&](int Which)
			{
				for (int Round = 0; Round < 150; ++Round)
				{
					uint64_t Instance = 0;
					uint64_t Track = 0;
					float Value = 0.0f;
					double Seconds = 0.0;
					int32_t State = 0;
					// The offset starts each caller on a different case, and each then cycles
					// through all four. Over 150 rounds and four callers, every case runs 150
					// times.
					switch ((Which + Round) % 4)
					{
					case 0:
						Failures += Rig.Engine().StartAction(Instance, "play_tone", Root) != 0;
						break;
					case 1:
						// Only the start must succeed. Another caller may commit between any two
						// of these calls, so the later results go unchecked.
						Failures += Rig.Engine().StartTrackedAction(Instance, "play_tone_tracked", Root, Track) != 0;
						Rig.Engine().ResumeTrackedAction(Track);
						Rig.Engine().QueryTrackedAction(Track, Seconds, State);
						Rig.Engine().ReleaseTrackedAction(Track);
						break;
					case 2:
						// Having no value yet is no failure, as it depends on how far the update
						// thread has come.
						if (Rig.Engine().GetReportedValue(Root, "sound_tone", 1, Value) == 0)
						{
							bSawValue = true;
						}
						break;
					default:
						Failures += Rig.Engine().Commit() != 0;
						break;
					}
					std::this_thread::sleep_for(std::chrono::microseconds(200));
				}
				// Covers calls made since this caller's last commit: caller 0 commits in round
				// 147, then starts actions in rounds 148 and 149.
				Rig.Engine().Commit();
			};
			std::vector<std::thread> Threads;
			for (int Which = 0; Which < 4; ++Which)
			{
				Threads.emplace_back(Caller, Which);
			}
			for (std::thread& Thread : Threads)
			{
				Thread.join();
			}
			// Long enough for the thread to apply the last commits and report.
			for (int Wait = 0; Wait < 200 && !bSawValue; ++Wait)
			{
				// At most 200 waits of 5 ms, about a second, ending early once a value is seen.
				std::this_thread::sleep_for(std::chrono::milliseconds(5));
				float Value = 0.0f;
				Rig.Engine().Commit();
				bSawValue = bSawValue || Rig.Engine().GetReportedValue(Root, "sound_tone", 1, Value) == 0;
			}
			EXPECT_EQ(Failures.load(), 0);
			EXPECT_TRUE(bSawValue);
			EXPECT_GT(Rig.Scripted->Passes.load(), 0);
			EXPECT_EQ(Rig.Engine().Shutdown(), 0u);
		}

		TEST(EngineThreads, AFatalStatusDuringShutdownEndsIt)
		{
			EngineFixture Rig;
			Rig.UseScriptedDriver(false);
			AumbraCreationSettings Settings = Rig.Settings();
			Settings.UpdatePeriodMilliseconds = 1.0f;
			Settings.bRealTimeThreads = false;
			ASSERT_EQ(Rig.Engine().Initialize(Settings), 0u);
			// Set only after Initialize has succeeded, so the start meets a running driver.
			Rig.Scripted->Status = -3;
			// The thread's step and the shutdown's final step both meet the fatal status; neither may wait on the
			// other's lock.
			auto Done = std::async(std::launch::async, [&] { return Rig.Engine().Shutdown(); });
			// Shutdown runs on another thread so that this one can limit the wait.
			ASSERT_EQ(Done.wait_for(std::chrono::seconds(10)), std::future_status::ready);
			// The fatal status does not turn into an error from Shutdown, nor leave a fatal
			// shutdown pending.
			EXPECT_EQ(Done.get(), 0u);
			EXPECT_FALSE(Rig.Engine().IsInitialised());
			EXPECT_FALSE(Rig.Engine().IsFatalShutdownPending());
		}
	} // namespace
} // namespace aumbra::test
