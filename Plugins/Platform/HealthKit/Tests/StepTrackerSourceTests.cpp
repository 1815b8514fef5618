// The step tracker's HealthKit source over this plug-in's subsystem and its fake store: the source finds the
// subsystem through its game instance, and a fresh device's walk starts and is written back as a tagged sample.

#include "HealthKitTestSupport.h"
#include "StepTracker/WGStepTrackerHealthkitSource.h"

namespace
{
	class UObserver : public UObject
	{
	};
} // namespace

TEST_F(HealthKitTest, TheStepTrackerSourceRunsOverTheSubsystem)
{
	FFixedDateTimeClock Clock(FDateTime(2026, 3, 11, 9, 0));
	FScopedDateTimeClock ClockGuard(Clock);
	for (const EHealthKitDataType Type : StepTrackerDataTypes)
	{
		Store->SetShareStatus(HealthKitMapping::TypeIdentifier(Type), 2);
	}
	Start();
	UWGStepTrackerHealthkitSource* Source =
	    UWGStepTrackerHealthkitSource::CreateHealthKitStepTrackerDataSource(Instance.get());
	ASSERT_TRUE(Source->IsAvailable_Implementation());
	EXPECT_TRUE(Source->IsAuthorised_Implementation());

	UObserver* Observer = NewObject<UObserver>();
	TArray<FStepTrackerData> Delivered;
	StepTrackerDataChanged OnData;
	OnData.BindWeakLambda(Observer, "OnData", [&](const FStepTrackerData& Data) { Delivered.push_back(Data); });
	Source->StartDataObserving_Implementation(OnData);
	Pump();
	// The store's observers report the start of observing and every sample written, each a fetch; all of them
	// count the one walk that started now.
	ASSERT_FALSE(Delivered.empty());
	for (const FStepTrackerData& Data : Delivered)
	{
		EXPECT_EQ(Data.startDate, Clock.UtcNow());
	}
	bool bTagged = false;
	for (const FHealthSample& Sample : Store->GetSamples())
	{
		bTagged = bTagged || Sample.Metadata.count(SyncKeyStartDate) > 0;
	}
	EXPECT_TRUE(bTagged);
	DestroyObject(Observer);
	DestroyObject(Source);
}
