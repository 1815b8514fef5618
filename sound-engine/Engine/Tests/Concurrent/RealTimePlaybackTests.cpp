// The demo tone on an engine running in real time: the update thread on its own clock, decoding on the task
// thread and the null device pulling the output at its own pace. Only generous bounds on wall time, polled.

#include "ApiTestSupport.h"
#include "platform/OutputUnit.h"

#include <chrono>
#include <thread>

namespace aumbra::test
{
	namespace
	{
		using SteadyClock = std::chrono::steady_clock;

		// Commits (so the update side's reports show) and reads the tone's play position; -1 once it has none.
		float ReadPosition(AumbraEngine& Engine, uint64_t Emitter)
		{
			Engine.Commit();
			float Position = -1.0f;
			return Engine.GetReportedValue(Emitter, "sound_tone", 1, Position) == 0 ? Position : -1.0f;
		}

		TEST(RealTimePlayback, TheToneAdvancesWithTheClockAndEnds)
		{
			EngineFixture Rig;
			Rig.UseNullDevice();
			AumbraCreationSettings Settings = Rig.Settings();
			Settings.SetupBankPath = "setup.aumbrabnk";
			Settings.bRealTimeThreads = false;
			AumbraEngine& Engine = Rig.Engine();
			ASSERT_EQ(Engine.Initialize(Settings), 0u);
			uint64_t Scene = 0;
			uint64_t Root = 0;
			uint64_t Source = 0;
			uint32_t Bank = 0;
			uint64_t Instance = 0;
			ASSERT_EQ(Engine.CreateScene(Scene, Root), 0u);
			ASSERT_EQ(Engine.LoadBank(Bank, "demo.aumbrabnk"), 0u);
			ASSERT_EQ(Engine.CreateEmitter(Source, Scene, "source"), 0u);
			ASSERT_EQ(Engine.SetObjectFlags(Source, "sound_tone", 1), 0u);
			ASSERT_EQ(Engine.Commit(), 0u);
			const auto Deadline = SteadyClock::now() + std::chrono::seconds(10);
			while (Engine.GetBankLoadResult(HashName("demo.aumbrabnk")) != 0 && SteadyClock::now() < Deadline)
			{
				std::this_thread::sleep_for(std::chrono::milliseconds(5));
			}
			ASSERT_EQ(Engine.GetBankLoadResult(HashName("demo.aumbrabnk")), 0u);

			ASSERT_EQ(Engine.StartAction(Instance, "play_tone", Source), 0u);
			ASSERT_EQ(Engine.Commit(), 0u);
			const auto Started = SteadyClock::now();
			// The position first shows, then moves on: past a quarter of the second-long tone.
			float Position = -1.0f;
			while ((Position = ReadPosition(Engine, Source)) < 0.25f && SteadyClock::now() < Deadline)
			{
				ASSERT_FALSE(Engine.IsFatalShutdownPending());
				std::this_thread::sleep_for(std::chrono::milliseconds(5));
			}
			ASSERT_GE(Position, 0.25f) << "the tone's play position did not advance";
			// It never runs ahead of the wall clock by more than the output's buffer and a step.
			const double Elapsed = std::chrono::duration<double>(SteadyClock::now() - Started).count();
			EXPECT_LE(double(Position), Elapsed + 0.1);
			EXPECT_GT(Rig.NullDevice->GetRenderedFrames(), 0u);

			// The tone ends after its second: its report leaves, and never before the clock has passed that second.
			while (ReadPosition(Engine, Source) >= 0.0f && SteadyClock::now() < Deadline)
			{
				std::this_thread::sleep_for(std::chrono::milliseconds(5));
			}
			EXPECT_LT(ReadPosition(Engine, Source), 0.0f) << "the tone did not end";
			EXPECT_GE(std::chrono::duration<double>(SteadyClock::now() - Started).count(), 0.9);
			EXPECT_EQ(Engine.Shutdown(), 0u);
		}
	} // namespace
} // namespace aumbra::test
