#pragma once

// The native half of the HealthKit subsystem: the store, the running observer queries and the result handlers that
// carry each answer from the store's queue to the subsystem on the game thread.

#include "HealthKitSubsystem.h"
#include "HealthStore.h"

#include <functional>
#include <mutex>

class FHealthKitBridge : public std::enable_shared_from_this<FHealthKitBridge>
{
public:
	FHealthKitBridge(UAppleHealthKitSubsystem& Owner, std::shared_ptr<IHealthStore> InStore);

	// Result handlers, callable from any thread; each hands its copy of the answer to the game thread.
	std::function<void(bool)> OnAuthorization;
	std::function<void(bool, const FHealthKitData&)> OnData;
	std::function<void(bool, EHealthKitDataType)> OnStartDataObserving;
	std::function<void(EHealthKitDataType)> OnNewData;
	std::function<void(bool, const TArray<FHealthKitSampleData>&)> OnSampleData;
	void DeliverRecords(HealthKitDataRecordsCallback Callback, bool bSuccess, FHealthKitDataRecords Records);
	void DeliverWritten(HealthKitWriteCallback Callback, bool bSuccess);

	IHealthStore& Store() const { return *HealthStore; }

	void Authorize(const TSet<EHealthKitDataType>& ReadTypes, const TSet<EHealthKitDataType>& WriteTypes);
	void StartDataObserving(EHealthKitDataType Type, EHealthKitUpdateFrequency Frequency);
	void StopDataObserving(EHealthKitDataType Type);
	void StopAllObserving();
	void QueryData(FDateTime FromDate, FDateTime ToDate, EHealthKitDataType Type);
	void QueryDataRecords(FGuid Guid, FDateTime FromDate, FDateTime ToDate, EHealthKitDataType Type,
	                      HealthKitDataRecordsCallback Callback);
	void QuerySamplesContainingKey(const FString& MetadataKey, EHealthKitDataType Type);
	void WriteSample(FDateTime FromDate, FDateTime ToDate, const TArray<FHealthKitMetadataEntry>& Metadata, float Value,
	                 EHealthKitDataType Type, HealthKitWriteCallback Written);
	void DeleteSample(FGuid Guid, EHealthKitDataType Type);

private:
	// Runs Work after the store has handled a read request for Type; a failed request reports OnAuthorization(false)
	// and then Failed.
	void AfterReadAuthorization(EHealthKitDataType Type, std::function<void()> Work, std::function<void()> Failed);
	void StartObserverQuery(EHealthKitDataType Type);
	FHealthStatisticsQuery MakeStatisticsQuery(FDateTime FromDate, FDateTime ToDate, EHealthKitDataType Type) const;

	std::shared_ptr<IHealthStore> HealthStore;
	TWeakObjectPtr<UAppleHealthKitSubsystem> Subsystem;
	std::recursive_mutex ObserverMutex;
	TMap<EHealthKitDataType, std::shared_ptr<IHealthObserverQuery>> ObserverQueries;
	// Types whose observer set-up still waits for the store: a second start is refused until it ends.
	TSet<EHealthKitDataType> PendingObservers;
	// Set by StopAllObserving: a set-up that finishes later starts no query.
	bool bStopped = false;
};
