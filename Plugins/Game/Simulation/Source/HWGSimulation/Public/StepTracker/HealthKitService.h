#pragma once

// What the step tracker needs of the device's health data: the HealthKit plug-in's records and events, and the
// calls its subsystem answers. The plug-in's subsystem implements IHealthKitService; the step tracker's HealthKit
// source finds it among the subsystems of its world's game instance, and a source without a world uses the service
// installed with FScopedHealthKitService (the program's and the tests' stand-in for the engine's play world).

#include "CoreMinimal.h"
#include "UObject/Object.h"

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

// Whether a stored sample was written by this app; Unknown while the store does not say.
enum class EHealthKitSampleSource : uint8
{
	Unknown = 0,
	ThisApp = 1,
	OtherApp = 2,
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
	EHealthKitSampleSource Source = EHealthKitSampleSource::Unknown;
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
DECLARE_DYNAMIC_DELEGATE_OneParam(HealthKitWriteCallback, bool, Success);

/** The calls and events of the health store. Every answer and event arrives later, on the game thread. */
class IHealthKitService
{
public:
	virtual ~IHealthKitService() = default;

	virtual bool IsAvailable() const = 0;
	/** The outcome arrives through the authorisation event. */
	virtual void Authorize(const TSet<EHealthKitDataType>& ReadTypes, const TSet<EHealthKitDataType>& WriteTypes) = 0;
	virtual bool IsWriteAuthorised(EHealthKitDataType Type) const = 0;
	virtual void StartDataObserving(EHealthKitDataType Type, EHealthKitUpdateFrequency BackgroundUpdateFrequency) = 0;
	virtual void StopDataObserving(EHealthKitDataType Type) = 0;
	/** The sums of each local day between the dates, in one call of Callback; no records when access is denied. */
	virtual void QueryDataRecords(FGuid Guid, FDateTime FromDate, FDateTime ToDate, EHealthKitDataType Type,
	                              HealthKitDataRecordsCallback Callback) = 0;
	/** The stored samples of the type that carry the key, through the sample event. */
	virtual void QuerySamplesContainingKey(const FString& MetadataKey, EHealthKitDataType Type) = 0;
	/** Written tells whether the store kept the sample (when bound); a failure is also logged with its reason. */
	virtual void WriteSample(FDateTime FromDate, FDateTime ToDate, const TArray<FHealthKitMetadataEntry>& Metadata,
	                         float Value, EHealthKitDataType Type, HealthKitWriteCallback Written = {}) = 0;

	virtual HealthKitAuthorizationCallback& OnAuthorization() = 0;
	virtual HealthKitStartDataObservingCallback& OnStartDataObserving() = 0;
	virtual HealthKitOnNewDataCallback& OnNewData() = 0;
	virtual HealthKitSampleCallback& OnSampleData() = 0;
};

/** The type's name, as messages and the scripted store's answers give it. */
FString LexToString(EHealthKitDataType Type);

/** The service of the game instance of WorldContext's world (or of its outers), else the installed one. */
IHealthKitService* FindHealthKitService(const UObject* WorldContext);

/** Installs the service for objects without a world, for the guard's lifetime (not owned). */
class FScopedHealthKitService
{
public:
	explicit FScopedHealthKitService(IHealthKitService* Service);
	~FScopedHealthKitService();
	FScopedHealthKitService(const FScopedHealthKitService&) = delete;
	FScopedHealthKitService& operator=(const FScopedHealthKitService&) = delete;

private:
	IHealthKitService* Previous;
};
