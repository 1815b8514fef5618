// The store answering on its own thread: every delegate runs on the game thread, and a subsystem destroyed while
// answers are in flight is never touched.

#include "../HealthKitTestSupport.h"

#include "Core/Threading.h"

#include <atomic>

namespace
{
// With the Threaded mode the store answers from a thread of its own, so answers can arrive before
// Pump() is called and while the subsystem is being destroyed.
class HealthKitThreadedTest : public HealthKitTest
{
protected:
	HealthKitThreadedTest()
	    : HealthKitTest(EDispatchQueueMode::Threaded)
	{
	}
};
} // namespace

TEST_F(HealthKitThreadedTest, AnswersComeBackOnTheGameThread)
{
	FZonedDateTimeClock Clock(FDateTime(2024, 5, 2));
	FScopedDateTimeClock UseClock(Clock);
	for (int32 Hour = 0; Hour < 24; ++Hour)
	{
		FHealthSample Sample;
		Sample.TypeIdentifier = HealthTypeId::StepCount;
		Sample.StartDate = Sample.EndDate = FDateTime(2024, 5, 1) + FTimespan::FromHours(Hour);
		Sample.Value = 10;
		Store->AddSample(Sample);
	}
	UAppleHealthKitSubsystem& HealthKit = Start();
	int32 OffGameThread = 0;
	int32 Answers = 0;
	HealthKit.ReceiveHealthKitData.AddLambda(
	    [&](bool bSuccess, const FHealthKitData& Data)
	    {
		    OffGameThread += IsInGameThread() ? 0 : 1;
		    // 24 hourly samples of 10 make 240, so an answer counts only when it succeeded and is
		    // complete.
		    Answers += bSuccess && Data.Value == 240.0f ? 1 : 0;
	    });
	HealthKit.ReceiveHealthKitOnNewData.AddLambda([&](EHealthKitDataType) { OffGameThread += IsInGameThread() ? 0 : 1; });
	HealthKit.StartDataObserving(EHealthKitDataType::StepCount, EHealthKitUpdateFrequency::DoNotUpdate);
	for (int32 Query = 0; Query < 20; ++Query)
	{
		HealthKit.QueryData(FDateTime(2024, 5, 1), FDateTime(2024, 5, 2), EHealthKitDataType::StepCount);
	}
	Pump();
	EXPECT_EQ(Answers, 20);
	EXPECT_EQ(OffGameThread, 0);
}

// Each round destroys the subsystem right after ten queries and the start of an observer, with no
// pump between, so the moment at which answers meet the shutdown varies.
TEST_F(HealthKitThreadedTest, DestroyedWhileAnswersAreInFlight)
{
	FZonedDateTimeClock Clock(FDateTime(2024, 5, 2));
	FScopedDateTimeClock UseClock(Clock);
	for (int32 Round = 0; Round < 10; ++Round)
	{
		UAppleHealthKitSubsystem& HealthKit = Start();
		// Atomic, because a stray answer could come from the store's thread. It lives for one
		// round only, so the pump has to drain late answers before it goes out of scope.
		std::atomic<int32> Raised{0};
		HealthKit.ReceiveHealthKitData.AddLambda([&](bool, const FHealthKitData&) { ++Raised; });
		for (int32 Query = 0; Query < 10; ++Query)
		{
			HealthKit.QueryData(FDateTime(2024, 5, 1), FDateTime(2024, 5, 2), EHealthKitDataType::StepCount);
		}
		HealthKit.StartDataObserving(EHealthKitDataType::StepCount, EHealthKitUpdateFrequency::DoNotUpdate);
		Instance->Shutdown();
		Instance.reset();
		Pump();
		EXPECT_EQ(Raised.load(), 0);
	}
	// The rounds share one store, so an observer left by any of them would show here.
	EXPECT_EQ(Store->NumRunningObserverQueries(), 0);
}
