// The output's threads against each other, for ThreadSanitizer: the device's render thread against the update
// thread's submissions, session notifications against polling, and hint notifications against its readers.

#include "OutputTestSupport.h"
#include "platform/SecondaryAudioHint.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace aumbra
{
	using test::OutputRig;

	TEST(OutputThreadTest, RenderThreadAgainstSubmission)
	{
		for (const double DeviceRate : {44100.0, 48000.0})
		{
			OutputRig Rig(DeviceRate);
			auto Device = std::make_shared<NullDeviceUnit>(0.002f);
			Rig.Platform.MakeUnit = [Device] { return Device; };
			OutputDriverPtr Driver = Rig.Open(44100, 128);
			ASSERT_TRUE(Driver);
			// The render thread counts without the output's lock (also when it finds the queue held); this side
			// reads the counts meanwhile.
			const std::shared_ptr<const QueueFeedCounter> Feed = Driver->GetOutput()->GetFeedCounter();
			const auto End = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
			int Passes = 0;
			while (std::chrono::steady_clock::now() < End)
			{
				if (Driver->PollOutput() == OutputResult::RenderAnother)
				{
					Driver->SubmitBuffer(OutputRig::Block(128, 2, 0.25f));
					Driver->EndRenderPass();
					++Passes;
				}
				// Pauses and resumes and the queue's length from this side while the device pulls.
				if (Passes % 50 == 25)
				{
					Driver->Suspend();
					Driver->Resume();
				}
				Driver->GetQueuedDuration();
				Feed->GetLateRuns();
				Feed->GetLeadInFrames();
				std::this_thread::sleep_for(std::chrono::microseconds(200));
			}
			EXPECT_GT(Passes, 10);
			EXPECT_GT(Device->GetRenderedFrames(), 0u);
			EXPECT_GT(Feed->GetQueuedFrames(), 0u);
			// Shutting down stops the device thread while it may be inside the callback.
			Driver.reset();
		}
	}

	TEST(OutputThreadTest, InterruptionsAndRouteChangesAgainstPolling)
	{
		OutputRig Rig;
		OutputDriverPtr Driver = Rig.Open(44100, 256);
		ASSERT_TRUE(Driver);
		std::atomic<bool> bDone{false};
		std::thread Poller([&] {
			while (!bDone.load())
			{
				Rig.Now += 20;
				if (Driver->PollOutput() == OutputResult::RenderAnother)
				{
					Driver->SubmitBuffer(OutputRig::Block(256, 2, 0.1f));
					Driver->EndRenderPass();
				}
				Driver->GetRouteCode();
				int32_t Status = 0;
				Driver->GetStatus(Status);
				Rig.Unit->Pull(64);
			}
		});
		for (int Round = 0; Round < 40; ++Round)
		{
			Rig.Session->PostInterruption(1);
			Rig.Session->PostRouteChange(Round % 2 ? OutputPort::Headphones : OutputPort::BuiltInSpeaker, 2, 1);
			Rig.Session->PostInterruption(0);
			std::this_thread::sleep_for(std::chrono::milliseconds(2));
		}
		Rig.Session->Flush();
		// Let the last restart happen.
		std::this_thread::sleep_for(std::chrono::milliseconds(50));
		bDone = true;
		Poller.join();
		Rig.PollFor(*Driver, 30, 100);
		EXPECT_TRUE(Rig.Unit->IsRunning());
		EXPECT_EQ(Driver->GetRouteCode(), HashName("headphones"));
	}

	TEST(OutputThreadTest, HintNotificationsAgainstReaders)
	{
		auto Platform = std::make_shared<LinuxHintPlatform>();
		auto Hint = SecondaryAudioHint::Create(Platform);
		std::atomic<bool> bDone{false};
		std::thread Notifier([&] {
			for (int Round = 0; Round < 2000; ++Round)
			{
				Platform->Notify(Round % 2);
			}
			Platform->Notify(1);
			bDone = true;
		});
		int Reads = 0;
		while (!bDone.load())
		{
			Hint->IsSilenced();
			if (++Reads % 100 == 0)
			{
				bool bSilenced = false;
				Hint->Poll(bSilenced);
			}
		}
		Notifier.join();
		// A poll that read the platform just before the last notification may store its older answer after
		// it; the next poll sets it right, as the update step's polling does.
		bool bSilenced = false;
		EXPECT_TRUE(Hint->Poll(bSilenced));
		EXPECT_TRUE(bSilenced);
		EXPECT_TRUE(Hint->IsSilenced());
		// A hint going while notifications arrive is never called after it went.
		std::thread Late([&] {
			for (int Round = 0; Round < 500; ++Round)
			{
				Platform->Notify(Round % 2);
			}
		});
		Hint.reset();
		Late.join();
	}
} // namespace aumbra
