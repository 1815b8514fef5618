#pragma once

// The narrow face of the device's health store that the HealthKit subsystem uses. Every completion, update and
// results handler is called on the store's own queue, never on the caller's thread.

#include "CoreMinimal.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace HealthTypeId
{
inline constexpr const char* StepCount = "HKQuantityTypeIdentifierStepCount";
inline constexpr const char* DistanceWalkingRunning = "HKQuantityTypeIdentifierDistanceWalkingRunning";
inline constexpr const char* DistanceCycling = "HKQuantityTypeIdentifierDistanceCycling";
inline constexpr const char* PushCount = "HKQuantityTypeIdentifierPushCount";
inline constexpr const char* DistanceWheelchair = "HKQuantityTypeIdentifierDistanceWheelchair";
} // namespace HealthTypeId

enum class EHealthUnit : uint8
{
	Count,
	Meter,
};

// One metadata value as the store keeps it: a text, a date, a number or something else.
struct FHealthMetadataValue
{
	enum class EKind : uint8
	{
		String,
		Date,
		Number,
		Other,
	};
	EKind Kind = EKind::Other;
	FString String;
	FDateTime Date; // whole seconds since 1970 in the store
	double Number = 0.0;
};

struct FHealthSample
{
	// The store's UUID text, 8-4-4-4-12 hexadecimal digits.
	FString Uuid;
	FString TypeIdentifier;
	FDateTime StartDate;
	FDateTime EndDate;
	double Value = 0.0;
	EHealthUnit Unit = EHealthUnit::Count;
	// Keys are case-sensitive, as in the store.
	std::map<std::string, FHealthMetadataValue> Metadata;
	// Category or workout samples can share a type's query results; only quantity samples carry a value.
	bool bIsQuantitySample = true;
};

struct FHealthStatisticsQuery
{
	FString TypeIdentifier;
	FDateTime StartDate; // samples must start at or after it (strict start date)
	FDateTime EndDate;   // and before it
	FDateTime AnchorDate;
	int32 IntervalDays = 1;
};

// One interval of a statistics collection: its cumulative sum, absent when no sample fell in it.
struct FHealthStatistics
{
	FDateTime StartDate;
	FDateTime EndDate;
	bool bHasSum = false;
	double Sum = 0.0;
	EHealthUnit Unit = EHealthUnit::Count;
};

using FHealthCompletion = std::function<void(bool bSuccess, const FString& Error)>;

class IHealthObserverQuery
{
public:
	virtual ~IHealthObserverQuery() = default;
};

class IHealthStore
{
public:
	virtual ~IHealthStore() = default;

	virtual bool IsHealthDataAvailable() const = 0;
	// 0 not determined, 1 sharing denied, 2 sharing authorised.
	virtual int32 AuthorizationStatusForType(const FString& TypeIdentifier) const = 0;
	// bSuccess says whether the request was handled, not what the user chose.
	virtual void RequestAuthorization(const TSet<FString>& ShareTypes, const TSet<FString>& ReadTypes,
	                                  FHealthCompletion Completion) = 0;
	// Frequency 1 immediate, 2 hourly, 3 daily, 4 weekly.
	virtual void EnableBackgroundDelivery(const FString& TypeIdentifier, int32 Frequency,
	                                      FHealthCompletion Completion) = 0;

	// Update: called whenever samples of the type change, with an error flag; the handler must call Done.
	using FObserverUpdate = std::function<void(bool bError, std::function<void()> Done)>;
	virtual std::shared_ptr<IHealthObserverQuery> MakeObserverQuery(const FString& TypeIdentifier,
	                                                                FObserverUpdate Update) = 0;
	virtual void ExecuteQuery(const std::shared_ptr<IHealthObserverQuery>& Query) = 0;
	virtual void StopQuery(const std::shared_ptr<IHealthObserverQuery>& Query) = 0;

	using FStatisticsResults =
	    std::function<void(bool bSuccess, const TArray<FHealthStatistics>& Statistics, const FString& Error)>;
	virtual void ExecuteStatisticsCollectionQuery(const FHealthStatisticsQuery& Query, FStatisticsResults Results) = 0;

	// Samples of the type carrying MetadataKey, newest start first, at most Limit.
	using FSampleResults =
	    std::function<void(bool bSuccess, const TArray<FHealthSample>& Samples, const FString& Error)>;
	virtual void ExecuteSampleQuery(const FString& TypeIdentifier, const FString& MetadataKey, int32 Limit,
	                                FSampleResults Results) = 0;

	virtual void SaveObject(const FHealthSample& Sample, FHealthCompletion Completion) = 0;
	virtual void DeleteObjects(const FString& TypeIdentifier, const FString& Uuid, FHealthCompletion Completion) = 0;
};

// Where the subsystem gets its store. Without a factory (the default off the device) there is no health data.
struct FHealthStoreFactory
{
	using FFactory = std::function<std::shared_ptr<IHealthStore>()>;
	static void Set(FFactory Factory);
	static std::shared_ptr<IHealthStore> Make();
};
