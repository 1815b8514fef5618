#pragma once

// The game's door to the device's health data: availability, access requests, daily sums of steps and distances,
// observers of new data, samples tagged with a metadata key, and writing and deleting tagged samples. Every answer
// arrives later, on the game thread, through a delegate.

#include "CoreMinimal.h"
#include "GameFramework/GameInstanceSubsystem.h"
#include "StepTracker/HealthKitService.h"

#include <memory>

class FHealthKitBridge;

// The module's own messages: a write or delete the store refused, with the store's reason.
DECLARE_LOG_CATEGORY_EXTERN(LogHealthKit, Log, All);

// The mappings between the game's values and the store's, one place for each.
namespace HealthKitMapping
{
// The store's type identifier of a data type; every value outside 2-5 is the step count.
FString TypeIdentifier(EHealthKitDataType Type);
bool IsDistance(EHealthKitDataType Type);
// 2-5 for their identifiers, 1 for the step count, 0 for any other identifier.
EHealthKitDataType TypeFromIdentifier(const FString& Identifier);
// The store's frequency of an update frequency (DoNotUpdate has none); unknown values are Immediate.
int32 StoreFrequency(EHealthKitUpdateFrequency Frequency);
// The hyphenated upper-case text of a Guid, and back (either case; zero when it does not parse).
FString GuidToUuidString(const FGuid& Guid);
FGuid UuidStringToGuid(const FString& Text);
// Date-times meet the store in whole seconds since 1970, truncated toward zero both ways.
int64 ToStoreSeconds(FDateTime DateTime);
FDateTime FromStoreSeconds(int64 Seconds);
FDateTime ToStoreDate(FDateTime DateTime);
} // namespace HealthKitMapping

// The records, delegates and the service interface are the step tracker's (StepTracker/HealthKitService.h).
class UAppleHealthKitSubsystem : public UGameInstanceSubsystem, public IHealthKitService
{
public:
	UAppleHealthKitSubsystem();
	~UAppleHealthKitSubsystem() override;

	void Initialize(FSubsystemCollectionBase& Collection) override;
	void Deinitialize() override;

	bool IsAvailable() const override;
	void Authorize(const TSet<EHealthKitDataType>& ReadTypes, const TSet<EHealthKitDataType>& WriteTypes) override;
	bool IsWriteAuthorised(EHealthKitDataType Type) const override;
	void StartDataObserving(EHealthKitDataType Type, EHealthKitUpdateFrequency BackgroundUpdateFrequency) override;
	void StopDataObserving(EHealthKitDataType Type) override;
	void QueryData(FDateTime FromDate, FDateTime ToDate, EHealthKitDataType Type);
	void QueryDataRecords(FGuid Guid, FDateTime FromDate, FDateTime ToDate, EHealthKitDataType Type,
	                      HealthKitDataRecordsCallback Callback) override;
	void QuerySamplesContainingKey(const FString& MetadataKey, EHealthKitDataType Type) override;
	void WriteSample(FDateTime FromDate, FDateTime ToDate, const TArray<FHealthKitMetadataEntry>& Metadata, float Value,
	                 EHealthKitDataType Type, HealthKitWriteCallback Written = {}) override;
	void DeleteSample(FGuid Guid, EHealthKitDataType Type);

	HealthKitAuthorizationCallback ReceiveHealthKitAuthorization;
	HealthKitDataCallback ReceiveHealthKitData;
	HealthKitStartDataObservingCallback ReceiveHealthKitStartDataObserving;
	HealthKitOnNewDataCallback ReceiveHealthKitOnNewData;
	HealthKitSampleCallback ReceiveHealthKitSampleData;

	HealthKitAuthorizationCallback& OnAuthorization() override { return ReceiveHealthKitAuthorization; }
	HealthKitStartDataObservingCallback& OnStartDataObserving() override { return ReceiveHealthKitStartDataObserving; }
	HealthKitOnNewDataCallback& OnNewData() override { return ReceiveHealthKitOnNewData; }
	HealthKitSampleCallback& OnSampleData() override { return ReceiveHealthKitSampleData; }

private:
	friend class FHealthKitBridge;
	std::shared_ptr<FHealthKitBridge> Bridge;
};
