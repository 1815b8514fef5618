/*
 * Passes the subsystem's health requests to the store and brings the answers back to the game
 * thread. Reads and observers go through AfterReadAuthorization, which asks for permission every
 * time and then runs either the work or its failure path. Answers shared by all listeners leave
 * through the handlers built in the constructor, while those for a single caller leave through
 * DeliverRecords or DeliverWritten. Callbacks that need the bridge hold it weakly, so it must be
 * owned by a shared pointer. Store callbacks may run on other threads, which is why the observer
 * state is kept under ObserverMutex.
 */
#include "HealthKitBridge.h"

#include "Core/GameThreadDelivery.h"
#include "Misc/TimeZone.h"

using namespace HealthKitMapping;

namespace
{
// The unit a written sample is stored in: metres for distances, a plain count for everything else.
EHealthUnit UnitOf(EHealthKitDataType Type)
{
	return IsDistance(Type) ? EHealthUnit::Meter : EHealthUnit::Count;
}
} // namespace

FHealthKitBridge::FHealthKitBridge(UAppleHealthKitSubsystem& Owner, std::shared_ptr<IHealthStore> InStore)
    : HealthStore(std::move(InStore))
    , Subsystem(&Owner)
{
	// Each handler holds the subsystem weakly and checks that it still has its bridge, so an answer that arrives
	// after Deinitialize or after the subsystem is destroyed is dropped.
	const TWeakObjectPtr<UAppleHealthKitSubsystem> Weak = Subsystem;
	// Store callbacks take copies of these handlers. As they capture only the weak subsystem and
	// not the bridge, a copy stays usable after the bridge is gone.
	OnAuthorization = [Weak](bool bSuccess)
	{
		DeliverToGameThread(Weak,
		                    [bSuccess](UAppleHealthKitSubsystem& Target)
		                    {
			                    if (Target.Bridge && Target.ReceiveHealthKitAuthorization.IsBound())
			                    {
				                    Target.ReceiveHealthKitAuthorization.Broadcast(bSuccess);
			                    }
		                    });
	};
	// The data is copied into the task, because the reference may no longer be valid when the game
	// thread gets to it.
	OnData = [Weak](bool bSuccess, const FHealthKitData& Data)
	{
		DeliverToGameThread(Weak,
		                    [bSuccess, Data](UAppleHealthKitSubsystem& Target)
		                    {
			                    if (Target.Bridge && Target.ReceiveHealthKitData.IsBound())
			                    {
				                    Target.ReceiveHealthKitData.Broadcast(bSuccess, Data);
			                    }
		                    });
	};
	OnStartDataObserving = [Weak](bool bSuccess, EHealthKitDataType Type)
	{
		DeliverToGameThread(Weak,
		                    [bSuccess, Type](UAppleHealthKitSubsystem& Target)
		                    {
			                    if (Target.Bridge && Target.ReceiveHealthKitStartDataObserving.IsBound())
			                    {
				                    Target.ReceiveHealthKitStartDataObserving.Broadcast(bSuccess, Type);
			                    }
		                    });
	};
	// Carries no success flag: StartObserverQuery drops updates that report an error before they
	// get here.
	OnNewData = [Weak](EHealthKitDataType Type)
	{
		DeliverToGameThread(Weak,
		                    [Type](UAppleHealthKitSubsystem& Target)
		                    {
			                    if (Target.Bridge && Target.ReceiveHealthKitOnNewData.IsBound())
			                    {
				                    Target.ReceiveHealthKitOnNewData.Broadcast(Type);
			                    }
		                    });
	};
	OnSampleData = [Weak](bool bSuccess, const TArray<FHealthKitSampleData>& Samples)
	{
		DeliverToGameThread(Weak,
		                    [bSuccess, Samples](UAppleHealthKitSubsystem& Target)
		                    {
			                    if (Target.Bridge && Target.ReceiveHealthKitSampleData.IsBound())
			                    {
				                    Target.ReceiveHealthKitSampleData.Broadcast(bSuccess, Samples);
			                    }
		                    });
	};
}

// Answers the one caller who asked, through its own callback, and not through an event of the
// subsystem. The Bridge check still applies, so nothing arrives after the subsystem has let go of
// its bridge.
void FHealthKitBridge::DeliverRecords(HealthKitDataRecordsCallback Callback, bool bSuccess,
                                      FHealthKitDataRecords Records)
{
	DeliverToGameThread(Subsystem,
	                    [Callback = std::move(Callback), bSuccess, Records = std::move(Records)](
	                        UAppleHealthKitSubsystem& Target)
	                    {
		                    if (Target.Bridge)
		                    {
			                    Callback.ExecuteIfBound(bSuccess, Records);
		                    }
	                    });
}

void FHealthKitBridge::DeliverWritten(HealthKitWriteCallback Callback, bool bSuccess)
{
	// Without a listener no task is posted to the game thread at all.
	if (!Callback.IsBound())
	{
		return;
	}
	DeliverToGameThread(Subsystem,
	                    [Callback = std::move(Callback), bSuccess](UAppleHealthKitSubsystem& Target)
	                    {
		                    if (Target.Bridge)
		                    {
			                    Callback.ExecuteIfBound(bSuccess);
		                    }
	                    });
}

// Success means that the request was carried out, not that the user agreed: HealthKit does not
// reveal whether reading was granted.
void FHealthKitBridge::Authorize(const TSet<EHealthKitDataType>& ReadTypes, const TSet<EHealthKitDataType>& WriteTypes)
{
	TSet<FString> Share;
	TSet<FString> Read;
	for (EHealthKitDataType Type : WriteTypes)
	{
		Share.insert(TypeIdentifier(Type));
	}
	for (EHealthKitDataType Type : ReadTypes)
	{
		Read.insert(TypeIdentifier(Type));
	}
	// The callback takes a copy of the handler and does not use the bridge, so it needs no weak
	// pointer to it.
	auto Handler = OnAuthorization;
	HealthStore->RequestAuthorization(Share, Read, [Handler](bool bSuccess, const FString&) { Handler(bSuccess); });
}

// Runs Work or Failed, never both, and neither once the bridge is gone. Since a refused read is
// not reported as a failure by HealthKit, Work may also run for a type the user denied and then
// finds no data.
void FHealthKitBridge::AfterReadAuthorization(EHealthKitDataType Type, std::function<void()> Work,
                                              std::function<void()> Failed)
{
	std::weak_ptr<FHealthKitBridge> Self = weak_from_this();
	HealthStore->RequestAuthorization({}, {TypeIdentifier(Type)},
	                                  [Self, Work = std::move(Work), Failed = std::move(Failed)](bool bSuccess,
	                                                                                             const FString&)
	                                  {
		                                  // Holds the bridge until Work or Failed returns.
		                                  auto Bridge = Self.lock();
		                                  if (!Bridge)
		                                  {
			                                  return;
		                                  }
		                                  if (bSuccess)
		                                  {
			                                  Work();
			                                  return;
		                                  }
		                                  // A failed request is reported twice: first as a failed
		                                  // authorization, then by Failed in the form the original
		                                  // call expects.
		                                  Bridge->OnAuthorization(false);
		                                  Failed();
	                                  });
}

// Runs in up to three steps: permission to read, background delivery, then the observer query. The
// type stays in PendingObservers meanwhile, so a second call for a type that is pending or already
// observed returns without an event.
void FHealthKitBridge::StartDataObserving(EHealthKitDataType Type, EHealthKitUpdateFrequency Frequency)
{
	{
		std::lock_guard Lock(ObserverMutex);
		if (ObserverQueries.contains(Type) || PendingObservers.contains(Type))
		{
			return;
		}
		PendingObservers.insert(Type);
	}
	std::weak_ptr<FHealthKitBridge> Self = weak_from_this();
	// Shared by both steps that can fail. It removes the pending mark first, so a listener that
	// reacts to the failure can start the type again.
	auto Failed = [Self, Type]
	{
		if (auto Bridge = Self.lock())
		{
			{
				std::lock_guard Lock(Bridge->ObserverMutex);
				Bridge->PendingObservers.erase(Type);
			}
			// Called after the lock has been released, so the handler does not run under
			// ObserverMutex.
			Bridge->OnStartDataObserving(false, Type);
		}
	};
	AfterReadAuthorization(
	    Type,
	    [Self, Type, Frequency, Failed]
	    {
		    auto Bridge = Self.lock();
		    if (!Bridge)
		    {
			    return;
		    }
		    // With DoNotUpdate no background delivery is requested and the query starts right
		    // after permission.
		    if (Frequency == EHealthKitUpdateFrequency::DoNotUpdate)
		    {
			    Bridge->StartObserverQuery(Type);
			    return;
		    }
		    Bridge->HealthStore->EnableBackgroundDelivery(TypeIdentifier(Type), StoreFrequency(Frequency),
		                                                  [Self, Type, Failed](bool bSuccess, const FString&)
		                                                  {
			                                                  auto Inner = Self.lock();
			                                                  if (!Inner)
			                                                  {
				                                                  return;
			                                                  }
			                                                  if (bSuccess)
			                                                  {
				                                                  Inner->StartObserverQuery(Type);
			                                                  }
			                                                  else
			                                                  {
				                                                  Failed();
			                                                  }
		                                                  });
	    },
	    Failed);
}

// Last step of StartDataObserving. It turns the pending mark into a stored query and reports
// success, unless observing was stopped in the meantime.
void FHealthKitBridge::StartObserverQuery(EHealthKitDataType Type)
{
	auto NewDataHandler = OnNewData;
	auto Query = HealthStore->MakeObserverQuery(TypeIdentifier(Type),
	                                            [NewDataHandler, Type](bool bError, std::function<void()> Done)
	                                            {
		                                            if (!bError)
		                                            {
			                                            NewDataHandler(Type);
		                                            }
		                                            // Called after an error too. HealthKit waits for
		                                            // this call after a background update and stops
		                                            // delivering if it repeatedly fails to come.
		                                            Done();
	                                            });
	{
		std::lock_guard Lock(ObserverMutex);
		// StopAllObserving may have run while permission was awaited. A query started now would be
		// missed by it and keep running.
		if (bStopped)
		{
			return;
		}
		PendingObservers.erase(Type);
		ObserverQueries[Type] = Query;
		// Executed under the same lock that stores it. Otherwise StopDataObserving could stop the
		// query between the two steps, and it would then start with nothing left to refer to it.
		HealthStore->ExecuteQuery(Query);
	}
	OnStartDataObserving(true, Type);
}

void FHealthKitBridge::StopDataObserving(EHealthKitDataType Type)
{
	std::lock_guard Lock(ObserverMutex);
	const auto Found = ObserverQueries.find(Type);
	if (Found == ObserverQueries.end())
	{
		return;
	}
	// The pointer is copied first, because erasing the entry makes Found invalid.
	const auto Query = Found->second;
	ObserverQueries.erase(Found);
	HealthStore->StopQuery(Query);
}

// Final for this bridge: bStopped is not cleared again here, so starts still waiting for an answer
// from the store end without a query.
void FHealthKitBridge::StopAllObserving()
{
	std::lock_guard Lock(ObserverMutex);
	for (const auto& [Type, Query] : ObserverQueries)
	{
		HealthStore->StopQuery(Query);
	}
	ObserverQueries.clear();
	PendingObservers.clear();
	bStopped = true;
}

FHealthStatisticsQuery FHealthKitBridge::MakeStatisticsQuery(FDateTime FromDate, FDateTime ToDate,
                                                             EHealthKitDataType Type) const
{
	FHealthStatisticsQuery Query;
	Query.TypeIdentifier = TypeIdentifier(Type);
	Query.StartDate = ToStoreDate(FromDate);
	Query.EndDate = ToStoreDate(ToDate);
	// Buckets are whole local days: the anchor is today's local midnight, in the store's whole seconds.
	const auto Zone = FTimeZone::GetLocal();
	// Midnight must be taken in local time. In a zone two hours ahead, 23:30 UTC on 10 June is
	// 01:30 on 11 June, so the anchor is midnight of 11 June, or 22:00 UTC on 10 June. Cutting the
	// UTC time would give 00:00 UTC, which is 02:00 local, and shift every day by two hours.
	Query.AnchorDate = ToStoreDate(Zone->ToUtc(Zone->ToLocal(FDateTime::UtcNow()).GetDate()));
	Query.IntervalDays = 1;
	return Query;
}

// Adds up the daily sums of the range and reports a single total through OnData. Both failure
// paths send the requested range and type with a value of 0.
void FHealthKitBridge::QueryData(FDateTime FromDate, FDateTime ToDate, EHealthKitDataType Type)
{
	std::weak_ptr<FHealthKitBridge> Self = weak_from_this();
	auto DataHandler = OnData;
	const FHealthKitData Failure{FromDate, ToDate, 0.0f, Type};
	AfterReadAuthorization(
	    Type,
	    [Self, FromDate, ToDate, Type, DataHandler, Failure]
	    {
		    auto Bridge = Self.lock();
		    if (!Bridge)
		    {
			    return;
		    }
		    // Built only after permission is given, so the anchor is the day on which the query
		    // runs, even if the user took until after midnight to answer.
		    const FHealthStatisticsQuery Query = Bridge->MakeStatisticsQuery(FromDate, ToDate, Type);
		    Bridge->HealthStore->ExecuteStatisticsCollectionQuery(
		        Query,
		        [DataHandler, Failure, Query](bool bSuccess, const TArray<FHealthStatistics>& Statistics,
		                                      const FString&)
		        {
			        if (!bSuccess)
			        {
				        DataHandler(false, Failure);
				        return;
			        }
			        // Summed in double and narrowed to float once at the end, so rounding errors
			        // do not build up from day to day.
			        double Sum = 0.0;
			        for (const FHealthStatistics& Bucket : Statistics)
			        {
				        // Skips buckets without data and those outside the range; one that ends
				        // exactly at the start or begins exactly at the end does not count.
				        if (Bucket.bHasSum && Bucket.EndDate > Query.StartDate && Bucket.StartDate < Query.EndDate)
				        {
					        Sum += Bucket.Sum;
				        }
			        }
			        // Starts from the failure value because it already holds the range and type.
			        // If no bucket has a sum, the answer is a success with 0.
			        FHealthKitData Data = Failure;
			        Data.Value = static_cast<float>(Sum);
			        DataHandler(true, Data);
		        });
	    },
	    [DataHandler, Failure] { DataHandler(false, Failure); });
}

// Like QueryData, but keeps one record for each bucket and answers only the given callback. The
// request's Guid comes back in the answer, so the caller can tell several requests apart.
void FHealthKitBridge::QueryDataRecords(FGuid Guid, FDateTime FromDate, FDateTime ToDate, EHealthKitDataType Type,
                                        HealthKitDataRecordsCallback Callback)
{
	std::weak_ptr<FHealthKitBridge> Self = weak_from_this();
	const FHealthKitDataRecords Request{Guid, FromDate, ToDate, Type, {}};
	AfterReadAuthorization(
	    Type,
	    [Self, Request, Callback]
	    {
		    auto Bridge = Self.lock();
		    if (!Bridge)
		    {
			    return;
		    }
		    Bridge->HealthStore->ExecuteStatisticsCollectionQuery(
		        Bridge->MakeStatisticsQuery(Request.FromDate, Request.ToDate, Request.Type),
		        [Self, Request, Callback](bool bSuccess, const TArray<FHealthStatistics>& Statistics, const FString&)
		        {
			        auto Inner = Self.lock();
			        if (!Inner)
			        {
				        return;
			        }
			        // On failure the answer is the request itself with no records.
			        FHealthKitDataRecords Answer = Request;
			        if (bSuccess)
			        {
				        for (const FHealthStatistics& Bucket : Statistics)
				        {
					        // Dates are those of the bucket and not cut to the requested range, so
					        // the first record can begin before FromDate. A bucket without a sum
					        // still becomes a record, with value 0.
					        Answer.Records.push_back({FromStoreSeconds(ToStoreSeconds(Bucket.StartDate)),
					                                  FromStoreSeconds(ToStoreSeconds(Bucket.EndDate)),
					                                  Bucket.bHasSum ? static_cast<float>(Bucket.Sum) : 0.0f,
					                                  Request.Type});
				        }
			        }
			        Inner->DeliverRecords(Callback, bSuccess, std::move(Answer));
		        });
	    },
	    [Self, Request, Callback]
	    {
		    if (auto Bridge = Self.lock())
		    {
			    Bridge->DeliverRecords(Callback, false, Request);
		    }
	    });
}

// Reports up to 100 samples that have the metadata key, through OnSampleData.
void FHealthKitBridge::QuerySamplesContainingKey(const FString& MetadataKey, EHealthKitDataType Type)
{
	std::weak_ptr<FHealthKitBridge> Self = weak_from_this();
	auto SampleHandler = OnSampleData;
	AfterReadAuthorization(
	    Type,
	    [Self, MetadataKey, Type, SampleHandler]
	    {
		    auto Bridge = Self.lock();
		    if (!Bridge)
		    {
			    return;
		    }
		    Bridge->HealthStore->ExecuteSampleQuery(
		        TypeIdentifier(Type), MetadataKey, 100,
		        [SampleHandler](bool bSuccess, const TArray<FHealthSample>& Samples, const FString&)
		        {
			        TArray<FHealthKitSampleData> Result;
			        if (bSuccess)
			        {
				        for (const FHealthSample& Sample : Samples)
				        {
					        // Only quantity samples carry a value to report. They are filtered
					        // after the store has applied its limit, so fewer than 100 may be left
					        // even when more exist.
					        if (!Sample.bIsQuantitySample)
					        {
						        continue;
					        }
					        FHealthKitSampleData Data;
					        Data.Guid = UuidStringToGuid(Sample.Uuid);
					        Data.Type = TypeFromIdentifier(Sample.TypeIdentifier);
					        Data.StartDate = FromStoreSeconds(ToStoreSeconds(Sample.StartDate));
					        Data.EndDate = FromStoreSeconds(ToStoreSeconds(Sample.EndDate));
					        Data.Value = static_cast<float>(Sample.Value);
					        for (const auto& [Key, Value] : Sample.Metadata)
					        {
						        FHealthKitMetadataEntry Entry;
						        Entry.Key = Key.c_str();
						        switch (Value.Kind)
						        {
							        case FHealthMetadataValue::EKind::String:
								        Entry.Type = EHealthKitMetadataType::String;
								        Entry.StringValue = Value.String;
								        break;
							        case FHealthMetadataValue::EKind::Date:
								        Entry.Type = EHealthKitMetadataType::Date;
								        Entry.DateValue = FromStoreSeconds(ToStoreSeconds(Value.Date));
								        break;
							        case FHealthMetadataValue::EKind::Number:
								        Entry.Type = EHealthKitMetadataType::Float;
								        Entry.FloatValue = static_cast<float>(Value.Number);
								        break;
							        // The key is still reported, so listeners learn that the entry
							        // exists although its value has no matching type.
							        case FHealthMetadataValue::EKind::Other:
								        Entry.Type = EHealthKitMetadataType::Undefined;
								        break;
						        }
						        Data.Metadata.push_back(std::move(Entry));
					        }
					        Result.push_back(std::move(Data));
				        }
			        }
			        SampleHandler(bSuccess, Result);
		        });
	    },
	    [SampleHandler] { SampleHandler(false, {}); });
}

// Builds the whole sample first and captures it by value, because permission and saving are
// answered later, when the caller's metadata may be gone. Written hears of success or failure as
// long as the bridge exists.
void FHealthKitBridge::WriteSample(FDateTime FromDate, FDateTime ToDate,
                                   const TArray<FHealthKitMetadataEntry>& Metadata, float Value,
                                   EHealthKitDataType Type, HealthKitWriteCallback Written)
{
	FHealthSample Sample;
	for (const FHealthKitMetadataEntry& Entry : Metadata)
	{
		FHealthMetadataValue Stored;
		switch (Entry.Type)
		{
			case EHealthKitMetadataType::Float:
				Stored.Kind = FHealthMetadataValue::EKind::Number;
				Stored.Number = Entry.FloatValue;
				break;
			case EHealthKitMetadataType::Date:
				Stored.Kind = FHealthMetadataValue::EKind::Date;
				Stored.Date = ToStoreDate(Entry.DateValue);
				break;
			case EHealthKitMetadataType::String:
				Stored.Kind = FHealthMetadataValue::EKind::String;
				Stored.String = Entry.StringValue;
				break;
			default:
				// Continues the loop over the entries, not just the switch: an entry of any other
				// type, such as an Undefined one from a sample query, is left out of the sample.
				continue;
		}
		// A later entry with the same key replaces an earlier one.
		Sample.Metadata[*Entry.Key] = Stored;
	}
	Sample.TypeIdentifier = TypeIdentifier(Type);
	Sample.Unit = UnitOf(Type);
	Sample.Value = static_cast<double>(Value);
	Sample.StartDate = ToStoreDate(FromDate);
	Sample.EndDate = ToStoreDate(ToDate);

	std::weak_ptr<FHealthKitBridge> Self = weak_from_this();
	auto AuthorizationHandler = OnAuthorization;
	// Asks for permission to write only this type and to read nothing.
	HealthStore->RequestAuthorization(
	    {Sample.TypeIdentifier}, {},
	    [Self, Sample, AuthorizationHandler, Written](bool bSuccess, const FString& Error)
	    {
		    auto Bridge = Self.lock();
		    if (!bSuccess)
		    {
			    UE_LOG(LogHealthKit, Warning, "sample of %s not written: no permission to write (%s)",
			           *Sample.TypeIdentifier, *Error);
			    // The handler works without the bridge, so it is called before the bridge is
			    // checked. Listeners hear of the failed authorization first, then the caller hears
			    // that the write failed.
			    AuthorizationHandler(false);
			    if (Bridge)
			    {
				    Bridge->DeliverWritten(Written, false);
			    }
			    return;
		    }
		    if (!Bridge)
		    {
			    return;
		    }
		    Bridge->HealthStore->SaveObject(
		        Sample,
		        [Self, Type = Sample.TypeIdentifier, Written](bool bSaved, const FString& Why)
		        {
			        if (!bSaved)
			        {
				        UE_LOG(LogHealthKit, Warning, "sample of %s not written: %s", *Type, *Why);
			        }
			        if (auto Inner = Self.lock())
			        {
				        // The store's verdict is passed on unchanged, so a sample that was
				        // permitted but not saved also reports false.
				        Inner->DeliverWritten(Written, bSaved);
			        }
		        });
	    });
}

// Asks for no permission first, and the outcome is only logged; no event tells listeners about it.
// The callback needs nothing but the UUID text, so it does not depend on the bridge.
void FHealthKitBridge::DeleteSample(FGuid Guid, EHealthKitDataType Type)
{
	const FString Uuid = GuidToUuidString(Guid);
	HealthStore->DeleteObjects(TypeIdentifier(Type), Uuid,
	                           [Uuid](bool bDeleted, const FString& Why)
	                           {
		                           if (!bDeleted)
		                           {
			                           UE_LOG(LogHealthKit, Warning, "sample %s not deleted: %s", *Uuid, *Why);
		                           }
	                           });
}
