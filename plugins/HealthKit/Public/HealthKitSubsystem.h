#pragma once

// The game's door to the device's health data: availability, access requests, daily sums of steps and distances,
// observers of new data, samples tagged with a metadata key, and writing and deleting tagged samples. Every answer
// arrives later, on the game thread, through a delegate.

#include "CoreMinimal.h"
#include "GameFramework/GameInstanceSubsystem.h"

#include <memory>

class FHealthKitBridge;

enum class EHealthKitDataType : uint8
{
	Undefined = 0,
	StepCount = 1,
	WalkAndRunDistance = 2,
	CyclingDistance = 3,
	PushCount = 4,
	WheelchairDistance = 5,
};

enum class EHealthKitMetadataType : uint8
{
	Undefined = 0,
	String = 1,
	Date = 2,
	Float = 3,
};

enum class EHealthKitUpdateFrequency : uint8
{
	DoNotUpdate = 0,
	Immediate = 1,
	Hourly = 2,
	Daily = 3,
	Weekly = 4,
};

struct FHealthKitData
{
	FDateTime StartDate;
	FDateTime EndDate;
	float Value = 0.0f;
	EHealthKitDataType Type = EHealthKitDataType::Undefined;
	friend bool operator==(const FHealthKitData&, const FHealthKitData&) = default;
};

struct FHealthKitDataRecords
{
	FGuid Guid;
	FDateTime FromDate;
	FDateTime ToDate;
	EHealthKitDataType Type = EHealthKitDataType::Undefined;
	TArray<FHealthKitData> Records;
};

struct FHealthKitMetadataEntry
{
	FString Key;
	EHealthKitMetadataType Type = EHealthKitMetadataType::Undefined;
	FString StringValue;
	FDateTime DateValue;
	float FloatValue = 0.0f;
};

struct FHealthKitSampleData
{
	FGuid Guid;
	FDateTime StartDate;
	FDateTime EndDate;
	float Value = 0.0f;
	TArray<FHealthKitMetadataEntry> Metadata;
	EHealthKitDataType Type = EHealthKitDataType::Undefined;
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(HealthKitAuthorizationCallback, bool, Success);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(HealthKitDataCallback, bool, Success, const FHealthKitData&,
                                             HealthKitData);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(HealthKitStartDataObservingCallback, bool, Success, EHealthKitDataType,
                                             Type);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(HealthKitOnNewDataCallback, EHealthKitDataType, Type);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(HealthKitSampleCallback, bool, Success,
                                             const TArray<FHealthKitSampleData>&, HealthKitData);
DECLARE_DYNAMIC_DELEGATE_TwoParams(HealthKitDataRecordsCallback, bool, Success, const FHealthKitDataRecords&, Records);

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

class UAppleHealthKitSubsystem : public UGameInstanceSubsystem
{
public:
	UAppleHealthKitSubsystem();
	~UAppleHealthKitSubsystem() override;

	void Initialize(FSubsystemCollectionBase& Collection) override;
	void Deinitialize() override;

	bool IsAvailable() const;
	void Authorize(const TSet<EHealthKitDataType>& ReadTypes, const TSet<EHealthKitDataType>& WriteTypes);
	bool IsWriteAuthorised(EHealthKitDataType Type) const;
	void StartDataObserving(EHealthKitDataType Type, EHealthKitUpdateFrequency BackgroundUpdateFrequency);
	void StopDataObserving(EHealthKitDataType Type);
	void QueryData(FDateTime FromDate, FDateTime ToDate, EHealthKitDataType Type);
	void QueryDataRecords(FGuid Guid, FDateTime FromDate, FDateTime ToDate, EHealthKitDataType Type,
	                      HealthKitDataRecordsCallback Callback);
	void QuerySamplesContainingKey(const FString& MetadataKey, EHealthKitDataType Type);
	void WriteSample(FDateTime FromDate, FDateTime ToDate, const TArray<FHealthKitMetadataEntry>& Metadata, float Value,
	                 EHealthKitDataType Type);
	void DeleteSample(FGuid Guid, EHealthKitDataType Type);

	HealthKitAuthorizationCallback ReceiveHealthKitAuthorization;
	HealthKitDataCallback ReceiveHealthKitData;
	HealthKitStartDataObservingCallback ReceiveHealthKitStartDataObserving;
	HealthKitOnNewDataCallback ReceiveHealthKitOnNewData;
	HealthKitSampleCallback ReceiveHealthKitSampleData;

private:
	friend class FHealthKitBridge;
	std::shared_ptr<FHealthKitBridge> Bridge;
};
