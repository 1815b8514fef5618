#pragma once

// A health store that keeps its samples in memory and answers on its own queue, as the device's store does. Tests
// (and tools) script what it says: availability, sharing status, the authorisation answer, read denials, refused
// background delivery, query errors and refused saves and deletes. Days of a statistics collection are local days of
// FTimeZone::GetLocal().
//
// As on the device, a read denial is invisible: queries of a denied type succeed and find nothing.

#include "Core/DispatchQueue.h"
#include "HealthStore.h"

#include <mutex>

class FFakeHealthStore : public IHealthStore, public std::enable_shared_from_this<FFakeHealthStore>
{
public:
	explicit FFakeHealthStore(EDispatchQueueMode Mode = EDispatchQueueMode::Pumped);

	// The store's own queue: pump it (pumped mode) to let answers arrive.
	FDispatchQueue& Queue() { return StoreQueue; }

	// Script.
	void SetAvailable(bool bInAvailable);
	void SetShareStatus(const FString& TypeIdentifier, int32 Status);
	void SetAuthorizationSucceeds(bool bSucceeds);
	void DenyRead(const FString& TypeIdentifier);
	void SetBackgroundDeliveryFails(bool bFails);
	void SetStatisticsFails(bool bFails);
	void SetSampleQueryFails(bool bFails);
	void SetSaveFails(bool bFails);
	void SetDeleteFails(bool bFails);
	// Adds a sample as another app would; running observers of its type hear of it.
	FString AddSample(FHealthSample Sample);
	// Tells the observers of the type that its samples changed (bError: the update carries an error).
	void NotifyObservers(const FString& TypeIdentifier, bool bError = false);

	// What was asked.
	struct FAuthorizationRequest
	{
		TSet<FString> ShareTypes;
		TSet<FString> ReadTypes;
	};
	TArray<FAuthorizationRequest> GetAuthorizationRequests() const;
	TArray<std::pair<FString, int32>> GetBackgroundDeliveryRequests() const;
	TArray<FHealthSample> GetSamples() const;
	int32 NumRunningObserverQueries() const;
	int32 NumObserverCompletionsCalled() const;
	TArray<FHealthStatisticsQuery> GetStatisticsQueries() const;

	// IHealthStore
	bool IsHealthDataAvailable() const override;
	int32 AuthorizationStatusForType(const FString& TypeIdentifier) const override;
	void RequestAuthorization(const TSet<FString>& ShareTypes, const TSet<FString>& ReadTypes,
	                          FHealthCompletion Completion) override;
	void EnableBackgroundDelivery(const FString& TypeIdentifier, int32 Frequency,
	                              FHealthCompletion Completion) override;
	std::shared_ptr<IHealthObserverQuery> MakeObserverQuery(const FString& TypeIdentifier,
	                                                        FObserverUpdate Update) override;
	void ExecuteQuery(const std::shared_ptr<IHealthObserverQuery>& Query) override;
	void StopQuery(const std::shared_ptr<IHealthObserverQuery>& Query) override;
	void ExecuteStatisticsCollectionQuery(const FHealthStatisticsQuery& Query, FStatisticsResults Results) override;
	void ExecuteSampleQuery(const FString& TypeIdentifier, const FString& MetadataKey, int32 Limit,
	                        FSampleResults Results) override;
	void SaveObject(const FHealthSample& Sample, FHealthCompletion Completion) override;
	void DeleteObjects(const FString& TypeIdentifier, const FString& Uuid, FHealthCompletion Completion) override;

	// The store's cumulative sums per local day, as a collection query gives them (shared with tools).
	static TArray<FHealthStatistics> Collect(const TArray<FHealthSample>& Samples, const FHealthStatisticsQuery& Query);

private:
	struct FObserver;
	TArray<std::shared_ptr<FObserver>> ObserversOf(const FString& TypeIdentifier) const;

	FDispatchQueue StoreQueue;
	mutable std::mutex Mutex;
	bool bAvailable = true;
	bool bAuthorizationSucceeds = true;
	bool bBackgroundDeliveryFails = false;
	bool bStatisticsFails = false;
	bool bSampleQueryFails = false;
	bool bSaveFails = false;
	bool bDeleteFails = false;
	TMap<FString, int32> ShareStatus;
	TSet<FString> ReadDenied;
	TArray<FHealthSample> Samples;
	TArray<FAuthorizationRequest> AuthorizationRequests;
	TArray<std::pair<FString, int32>> BackgroundRequests;
	TArray<FHealthStatisticsQuery> StatisticsQueries;
	TArray<std::shared_ptr<FObserver>> Running;
	int32 CompletionsCalled = 0;
};
