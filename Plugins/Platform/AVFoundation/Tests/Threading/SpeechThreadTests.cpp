// The synthesizer calls its delegate on its own thread: events reach the game thread, in order, and none reaches a
// subsystem destroyed while they are in flight.

#include "../SpeechTestSupport.h"

#include "Core/Threading.h"

namespace
{
class SpeechThreadedTest : public SpeechTest
{
protected:
	SpeechThreadedTest()
	    : SpeechTest(EDispatchQueueMode::Threaded)
	{
	}
};
} // namespace

TEST_F(SpeechThreadedTest, EventsInOrderOnTheGameThread)
{
	USpeechSynthesisSubsystem& Speech = Start();
	int32 OffGameThread = 0;
	Speech.OnSpeechSynthesisEvent.AddLambda([&](const FGuid&, ESpeechSynthesisEvent) { OffGameThread += !IsInGameThread(); });
	TArray<FGuid> Guids;
	for (int32 Index = 0; Index < 30; ++Index)
	{
		Guids.push_back(Speech.Speak("Step", "en", {}));
	}
	for (int32 Index = 0; Index < 30; ++Index)
	{
		Synth().FinishCurrent();
	}
	Pump();
	EXPECT_EQ(OffGameThread, 0);
	ASSERT_EQ(Events.size(), 60u);
	for (size_t Index = 0; Index < 30; ++Index)
	{
		EXPECT_EQ(Events[2 * Index], std::make_pair(Guids[Index], ESpeechSynthesisEvent::Started));
		EXPECT_EQ(Events[2 * Index + 1], std::make_pair(Guids[Index], ESpeechSynthesisEvent::Finished));
	}

	for (int32 Index = 0; Index < 20; ++Index)
	{
		Speech.Speak("More", "", {});
		Synth().FinishCurrent();
	}
	Events.clear();
	Instance->Shutdown();
	Instance.reset();
	Pump();
	EXPECT_TRUE(Events.empty());
}
