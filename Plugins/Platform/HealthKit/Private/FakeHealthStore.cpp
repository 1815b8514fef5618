/*
 * Keeps health samples and running observer queries in memory and answers requests as a health
 * store would, later and on its own queue. A request notes its arguments, reads the switch that
 * decides success or failure and copies the samples it needs while holding Mutex; the task it then
 * queues works from those copies. Adding or deleting a sample also queues an update for the
 * observers of its type. Callbacks run with Mutex released, so they may call the store again. The
 * store must be owned by a shared pointer, because observer updates reach it through a weak one.
 */
#include "FakeHealthStore.h"

#include "Misc/TimeZone.h"

#include <algorithm>
#include <mutex>

namespace
{
std::mutex GFactoryMutex;
FHealthStoreFactory::FFactory GFactory;

const FString NoError;
} // namespace

// An empty factory is allowed and makes Make return null.
void FHealthStoreFactory::Set(FFactory Factory)
{
	std::lock_guard Lock(GFactoryMutex);
	GFactory = std::move(Factory);
}

// The factory runs while the lock is held, so it must not call Set or Make itself: the mutex is
// not recursive and the thread would wait for itself.
std::shared_ptr<IHealthStore> FHealthStoreFactory::Make()
{
	std::lock_guard Lock(GFactoryMutex);
	return GFactory ? GFactory() : nullptr;
}

// One observer query. It is told apart by its address, so two queries for the same type are
// separate and both get updates.
struct FFakeHealthStore::FObserver : IHealthObserverQuery
{
	FString TypeIdentifier;
	FObserverUpdate Update;
};

FFakeHealthStore::FFakeHealthStore(EDispatchQueueMode Mode)
    : StoreQueue("health store", Mode)
{
}

void FFakeHealthStore::SetAvailable(bool bInAvailable)
{
	std::lock_guard Lock(Mutex);
	bAvailable = bInAvailable;
}

// Only AuthorizationStatusForType reads this value. Requesting authorization does not change it,
// and saving does not look at it.
void FFakeHealthStore::SetShareStatus(const FString& TypeIdentifier, int32 Status)
{
	std::lock_guard Lock(Mutex);
	ShareStatus[TypeIdentifier] = Status;
}

// Requests read the switch when they are made, so a change does not affect an answer that is
// already queued. The failure switches below work the same way.
void FFakeHealthStore::SetAuthorizationSucceeds(bool bSucceeds)
{
	std::lock_guard Lock(Mutex);
	bAuthorizationSucceeds = bSucceeds;
}

// A denied type gives no error: queries succeed and find nothing. HealthKit likewise does not tell
// an app that reading was refused.
void FFakeHealthStore::DenyRead(const FString& TypeIdentifier)
{
	std::lock_guard Lock(Mutex);
	ReadDenied.insert(TypeIdentifier);
}

void FFakeHealthStore::SetBackgroundDeliveryFails(bool bFails)
{
	std::lock_guard Lock(Mutex);
	bBackgroundDeliveryFails = bFails;
}

void FFakeHealthStore::SetStatisticsFails(bool bFails)
{
	std::lock_guard Lock(Mutex);
	bStatisticsFails = bFails;
}

void FFakeHealthStore::SetSampleQueryFails(bool bFails)
{
	std::lock_guard Lock(Mutex);
	bSampleQueryFails = bFails;
}

void FFakeHealthStore::SetDeleteFails(bool bFails)
{
	std::lock_guard Lock(Mutex);
	bDeleteFails = bFails;
}

void FFakeHealthStore::SetSaveFails(bool bFails)
{
	std::lock_guard Lock(Mutex);
	bSaveFails = bFails;
}

// Creates a UUID only when the sample has none. A UUID already in use is not refused, and
// DeleteObjects then removes every sample of that type which carries it.
FString FFakeHealthStore::AddSample(FHealthSample Sample)
{
	if (Sample.Uuid.IsEmpty())
	{
		Sample.Uuid = FGuid::NewGuid().ToString(EGuidFormats::DigitsWithHyphens);
	}
	// Copied before the sample is moved into the list, since both are still needed afterwards.
	const FString Uuid = Sample.Uuid;
	const FString Type = Sample.TypeIdentifier;
	{
		std::lock_guard Lock(Mutex);
		Samples.push_back(std::move(Sample));
	}
	// Called after the lock is released, because ObserversOf takes the same mutex.
	NotifyObservers(Type);
	return Uuid;
}

// Returns shared pointers in a new list, so the caller can go through it without the lock while
// queries are started or stopped.
TArray<std::shared_ptr<FFakeHealthStore::FObserver>> FFakeHealthStore::ObserversOf(const FString& TypeIdentifier) const
{
	std::lock_guard Lock(Mutex);
	TArray<std::shared_ptr<FObserver>> Found;
	for (const auto& Observer : Running)
	{
		if (Observer->TypeIdentifier == TypeIdentifier)
		{
			Found.push_back(Observer);
		}
	}
	return Found;
}

// Queues one task for each observer of the type. The update receives a function to call when it is
// done, and each such call adds one to CompletionsCalled.
void FFakeHealthStore::NotifyObservers(const FString& TypeIdentifier, bool bError)
{
	for (const auto& Observer : ObserversOf(TypeIdentifier))
	{
		std::weak_ptr<FFakeHealthStore> Self = weak_from_this();
		StoreQueue.Async(
		    [Observer, bError, Self]
		    {
			    // Also keeps the store alive until the update returns.
			    auto Store = Self.lock();
			    if (!Store)
			    {
				    return;
			    }
			    {
				    // A query stopped after the change was queued hears nothing more.
				    std::lock_guard Lock(Store->Mutex);
				    if (std::find(Store->Running.begin(), Store->Running.end(), Observer) == Store->Running.end())
				    {
					    return;
				    }
			    }
			    Observer->Update(bError,
			                     [Self]
			                     {
				                     if (auto Owner = Self.lock())
				                     {
					                     std::lock_guard Lock(Owner->Mutex);
					                     ++Owner->CompletionsCalled;
				                     }
			                     });
		    });
	}
}

TArray<FFakeHealthStore::FAuthorizationRequest> FFakeHealthStore::GetAuthorizationRequests() const
{
	std::lock_guard Lock(Mutex);
	return AuthorizationRequests;
}

TArray<std::pair<FString, int32>> FFakeHealthStore::GetBackgroundDeliveryRequests() const
{
	std::lock_guard Lock(Mutex);
	return BackgroundRequests;
}

TArray<FHealthSample> FFakeHealthStore::GetSamples() const
{
	std::lock_guard Lock(Mutex);
	return Samples;
}

int32 FFakeHealthStore::NumRunningObserverQueries() const
{
	std::lock_guard Lock(Mutex);
	return static_cast<int32>(Running.size());
}

int32 FFakeHealthStore::NumObserverCompletionsCalled() const
{
	std::lock_guard Lock(Mutex);
	return CompletionsCalled;
}

TArray<FHealthStatisticsQuery> FFakeHealthStore::GetStatisticsQueries() const
{
	std::lock_guard Lock(Mutex);
	return StatisticsQueries;
}

bool FFakeHealthStore::IsHealthDataAvailable() const
{
	std::lock_guard Lock(Mutex);
	return bAvailable;
}

// A type whose status was never set reports 0.
int32 FFakeHealthStore::AuthorizationStatusForType(const FString& TypeIdentifier) const
{
	std::lock_guard Lock(Mutex);
	const auto Found = ShareStatus.find(TypeIdentifier);
	return Found == ShareStatus.end() ? 0 : Found->second;
}

// The request is recorded whether or not it is going to succeed, so a test can check what was
// asked for in both cases.
void FFakeHealthStore::RequestAuthorization(const TSet<FString>& ShareTypes, const TSet<FString>& ReadTypes,
                                            FHealthCompletion Completion)
{
	bool bSucceeds = false;
	{
		std::lock_guard Lock(Mutex);
		AuthorizationRequests.push_back({ShareTypes, ReadTypes});
		bSucceeds = bAuthorizationSucceeds;
	}
	StoreQueue.Async([Completion = std::move(Completion), bSucceeds]
	                 { Completion(bSucceeds, bSucceeds ? NoError : FString("authorization request failed")); });
}

void FFakeHealthStore::EnableBackgroundDelivery(const FString& TypeIdentifier, int32 Frequency,
                                                FHealthCompletion Completion)
{
	bool bFails = false;
	{
		std::lock_guard Lock(Mutex);
		BackgroundRequests.emplace_back(TypeIdentifier, Frequency);
		bFails = bBackgroundDeliveryFails;
	}
	StoreQueue.Async([Completion = std::move(Completion), bFails]
	                 { Completion(!bFails, bFails ? FString("background delivery refused") : NoError); });
}

// The query hears nothing until ExecuteQuery puts it in Running.
std::shared_ptr<IHealthObserverQuery> FFakeHealthStore::MakeObserverQuery(const FString& TypeIdentifier,
                                                                         FObserverUpdate Update)
{
	auto Observer = std::make_shared<FObserver>();
	Observer->TypeIdentifier = TypeIdentifier;
	Observer->Update = std::move(Update);
	return Observer;
}

// Null, or a query of another class, fails the cast and is ignored. Executing the same query twice
// lists it once, so it does not hear a change twice.
void FFakeHealthStore::ExecuteQuery(const std::shared_ptr<IHealthObserverQuery>& Query)
{
	auto Observer = std::dynamic_pointer_cast<FObserver>(Query);
	if (!Observer)
	{
		return;
	}
	std::lock_guard Lock(Mutex);
	if (std::find(Running.begin(), Running.end(), Observer) == Running.end())
	{
		Running.push_back(Observer);
	}
}

// A query that is not running is ignored. Updates already queued are dropped by the check in
// NotifyObservers, but one that has passed that check may still arrive.
void FFakeHealthStore::StopQuery(const std::shared_ptr<IHealthObserverQuery>& Query)
{
	std::lock_guard Lock(Mutex);
	Running.erase(std::remove(Running.begin(), Running.end(), Query), Running.end());
}

// Splits the range into intervals counted from the anchor and sums the samples in each. With the
// anchor at local midnight of 10 June, one-day intervals and a range from 8 June 15:00 to 10 June
// 09:00, Index runs from -2 to 0 and gives three buckets. The first begins at midnight of 8 June,
// yet samples before 15:00 stay out. Intervals without samples are returned too, with bHasSum
// unset.
TArray<FHealthStatistics> FFakeHealthStore::Collect(const TArray<FHealthSample>& InSamples,
                                                    const FHealthStatisticsQuery& Query)
{
	TArray<FHealthStatistics> Result;
	// An interval below one day would make Step zero or negative, and the division below needs it
	// positive.
	if (Query.EndDate <= Query.StartDate || Query.IntervalDays < 1)
	{
		return Result;
	}
	const auto Zone = FTimeZone::GetLocal();
	const FDateTime LocalAnchor = Zone->ToLocal(Query.AnchorDate);
	const FTimespan Step(ETimespan::TicksPerDay * Query.IntervalDays);
	// Steps are added in local time and converted afterwards, so an interval keeps its local
	// starting hour even where a clock change makes the day 23 or 25 hours long.
	auto IntervalStart = [&](int64 Index) { return Zone->ToUtc(LocalAnchor + FTimespan(Step.GetTicks() * Index)); };
	// The interval holding the start date, counted in local days from the anchor.
	const int64 LocalDays = (Zone->ToLocal(Query.StartDate) - LocalAnchor).GetTicks();
	// Rounds down for dates before the anchor, where C++ division would round towards zero. A
	// start 33 hours before the anchor gives -2 with 24-hour steps; plain division would give -1,
	// an interval that begins after the start.
	int64 Index = LocalDays >= 0 ? LocalDays / Step.GetTicks() : -((-LocalDays + Step.GetTicks() - 1) / Step.GetTicks());
	// The division is an estimate in local time. These two loops correct it in UTC until the start
	// date lies inside interval Index.
	while (IntervalStart(Index) > Query.StartDate)
	{
		--Index;
	}
	while (IntervalStart(Index + 1) <= Query.StartDate)
	{
		++Index;
	}
	for (; IntervalStart(Index) < Query.EndDate; ++Index)
	{
		FHealthStatistics Bucket;
		Bucket.StartDate = IntervalStart(Index);
		Bucket.EndDate = IntervalStart(Index + 1);
		for (const FHealthSample& Sample : InSamples)
		{
			// A sample counts in the interval of its start; the predicate takes starts in [start, end).
			if (Sample.TypeIdentifier == Query.TypeIdentifier && Sample.bIsQuantitySample &&
			    Sample.StartDate >= Query.StartDate && Sample.StartDate < Query.EndDate &&
			    Sample.StartDate >= Bucket.StartDate && Sample.StartDate < Bucket.EndDate)
			{
				Bucket.bHasSum = true;
				Bucket.Sum += Sample.Value;
				// Values are added as they are, without converting units; the bucket takes the
				// unit of the last sample counted.
				Bucket.Unit = Sample.Unit;
			}
		}
		Result.push_back(Bucket);
	}
	return Result;
}

// Works on the samples as they are at the call, so one added before the answer runs is not
// counted. For a type that may not be read the list stays empty, and the answer is a success whose
// buckets have no sum.
void FFakeHealthStore::ExecuteStatisticsCollectionQuery(const FHealthStatisticsQuery& Query,
                                                        FStatisticsResults Results)
{
	bool bFails = false;
	TArray<FHealthSample> Visible;
	{
		std::lock_guard Lock(Mutex);
		StatisticsQueries.push_back(Query);
		bFails = bStatisticsFails;
		if (!ReadDenied.contains(Query.TypeIdentifier))
		{
			Visible = Samples;
		}
	}
	StoreQueue.Async(
	    [Query, Visible = std::move(Visible), bFails, Results = std::move(Results)]
	    {
		    if (bFails)
		    {
			    Results(false, {}, "statistics query failed");
			    return;
		    }
		    Results(true, Collect(Visible, Query), NoError);
	    });
}

// Finds samples of the type that have the metadata key, whatever its value, newest first. A
// negative limit means no limit, and 0 gives an empty answer.
void FFakeHealthStore::ExecuteSampleQuery(const FString& TypeIdentifier, const FString& MetadataKey, int32 Limit,
                                          FSampleResults Results)
{
	bool bFails = false;
	TArray<FHealthSample> Found;
	{
		std::lock_guard Lock(Mutex);
		bFails = bSampleQueryFails;
		if (!ReadDenied.contains(TypeIdentifier))
		{
			for (const FHealthSample& Sample : Samples)
			{
				const bool bHasKey = Sample.Metadata.contains(*MetadataKey);
				if (Sample.TypeIdentifier.Equals(TypeIdentifier) && bHasKey)
				{
					Found.push_back(Sample);
				}
			}
		}
	}
	// Sorting before the cut makes the limit keep the newest samples. Those with equal start dates
	// stay in the order they were added.
	std::stable_sort(Found.begin(), Found.end(),
	                 [](const FHealthSample& A, const FHealthSample& B) { return A.StartDate > B.StartDate; });
	if (Limit >= 0 && Found.size() > static_cast<size_t>(Limit))
	{
		Found.resize(Limit);
	}
	StoreQueue.Async(
	    [Found = std::move(Found), bFails, Results = std::move(Results)]
	    {
		    if (bFails)
		    {
			    Results(false, {}, "sample query failed");
			    return;
		    }
		    Results(true, Found, NoError);
	    });
}

void FFakeHealthStore::SaveObject(const FHealthSample& Sample, FHealthCompletion Completion)
{
	bool bFails = false;
	{
		std::lock_guard Lock(Mutex);
		bFails = bSaveFails;
	}
	if (!bFails)
	{
		// The observers' updates are queued here, ahead of the completion below. A failed save
		// stores nothing and notifies nobody.
		AddSample(Sample);
	}
	StoreQueue.Async([Completion = std::move(Completion), bFails]
	                 { Completion(!bFails, bFails ? FString("save failed") : NoError); });
}

// Both UUID and type must match. Finding nothing to delete still counts as success, and the
// observers are notified all the same.
void FFakeHealthStore::DeleteObjects(const FString& TypeIdentifier, const FString& Uuid, FHealthCompletion Completion)
{
	bool bFails = false;
	{
		std::lock_guard Lock(Mutex);
		bFails = bDeleteFails;
		if (!bFails)
		{
			Samples.erase(std::remove_if(Samples.begin(), Samples.end(),
			                             [&](const FHealthSample& Sample)
			                             { return Sample.Uuid == Uuid && Sample.TypeIdentifier.Equals(TypeIdentifier); }),
			              Samples.end());
		}
	}
	if (!bFails)
	{
		NotifyObservers(TypeIdentifier);
	}
	StoreQueue.Async([Completion = std::move(Completion), bFails]
	                 { Completion(!bFails, bFails ? FString("delete failed") : NoError); });
}
