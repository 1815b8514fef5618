// The engine's queue and the main queue on threads of their own: plays from the game thread while the engine stops,
// restarts and reloads its cache.

#include "../HapticsTestSupport.h"

#include <chrono>
#include <thread>

namespace
{
class HapticsThreadedTest : public HapticsTest
{
protected:
	HapticsThreadedTest()
	    : HapticsTest(EDispatchQueueMode::Threaded)
	{
	}
	// Judges one reading: the engine's thread may clear the cache again right after it was seen whole.
	void WaitForCache(const TArray<FString>& Names)
	{
		TArray<FString> Seen = Handler().GetCachedNames();
		for (int32 Try = 0; Try < 5000 && Seen != Names; ++Try)
		{
			std::this_thread::sleep_for(std::chrono::milliseconds(1));
			Seen = Handler().GetCachedNames();
		}
		ASSERT_EQ(Seen, Names);
	}
};
} // namespace

TEST_F(HapticsThreadedTest, PlaysWhileTheEngineRestarts)
{
	WritePattern(ContentDir() + "explosion.ahap", "explosion", 40);
	WritePattern(ContentDir() + "thud.ahap", "thud");
	UCoreHapticsSubsystem& Haptics = Start();
	WaitForCache({"explosion", "thud"});
	for (int32 Round = 0; Round < 20; ++Round)
	{
		Platform->LastEngine()->SimulateStop(Round % 2 ? 1 : 3);
		for (int32 Play = 0; Play < 5; ++Play)
		{
			Haptics.PlayHapticFile(Play % 2 ? "thud" : "explosion");
		}
	}
	Platform->EngineQueue().Flush();
	GetMainQueue().Flush();
	Platform->ClearPlays();
	Haptics.PlayHapticFile("thud");
	WaitForCache({"explosion", "thud"});
	Platform->EngineQueue().Flush();
	Instance->Shutdown();
	Instance.reset();
	EXPECT_GE(Platform->NumEnginesMade(), 2);
}
