// Notifications cross from the engine's notification thread to the game thread; a task that outlives its
// subsystem drops itself.

#include "../AumbraBridgeTestSupport.h"

namespace
{
	TEST_F(AumbraBridgeTest, NotificationsArriveOnTheGameThreadAndDropWithTheirSubsystem)
	{
		UAumbraSubsystem& Aumbra = Start();
		Listen(Aumbra);
		Aumbra.Init("", {"demo.aumbrabnk"});
		Aumbra.RegisterNotificationSet("Music");
		for (int Round = 0; Round < 5; ++Round)
		{
			Aumbra.StartAction("play_tone", true);
			Step(2);
		}
		PumpFor(5);
		ASSERT_EQ(Heard.size(), 5u);
		for (const auto& Each : Heard)
		{
			EXPECT_TRUE(std::get<3>(Each));
		}
		// The last tones stop while the subsystem goes; their tasks find it gone and do nothing.
		Aumbra.StartAction("play_tone", true);
		Step(2);
		std::this_thread::sleep_for(std::chrono::milliseconds(50));
		const size_t Before = Heard.size();
		Instance->Shutdown();
		Instance.reset();
		FGameThreadTaskQueue::Get().ProcessPending();
		EXPECT_EQ(Heard.size(), Before);
	}
} // namespace
