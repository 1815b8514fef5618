/*
 * Imitates a health data service whose answers arrive only when the caller releases them. Requests
 * work out their outcome and queue it in Pending, and Deliver or DeliverAll later runs the
 * callback or broadcast. Records feed the daily sums and Samples feed the search by metadata key;
 * WriteSample can add to both. The switches for granting and failing are read when a request is
 * made, so changing one does not alter answers already queued.
 */
#include "StepTracker/ScriptedHealthService.h"

#include <map>

// Start serves as both ends, so the record is a point in time and falls into exactly one day.
void FScriptedHealthService::AddRecord(EHealthKitDataType Type, FDateTime Start, float Value)
{
	Records.push_back(FHealthKitData{Start, Start, Value, Type});
}

void FScriptedHealthService::AddSample(const FHealthKitSampleData& Sample)
{
	Samples.push_back(Sample);
}

// Broadcasts at once without going through Pending, and whether or not the type is being observed.
void FScriptedHealthService::RaiseNewData(EHealthKitDataType Type)
{
	NewDataEvent.Broadcast(Type);
}

FString FScriptedHealthService::DescribePending(int32 Index) const
{
	return Index >= 0 && Index < NumPending() ? Pending[static_cast<size_t>(Index)].What : FString();
}

bool FScriptedHealthService::Deliver(int32 Index)
{
	if (Index < 0 || Index >= NumPending())
	{
		return false;
	}
	// Copied and removed before it runs, because the answer may make a new request, and that
	// changes Pending.
	const FPendingAnswer Answer = Pending[static_cast<size_t>(Index)];
	Pending.erase(Pending.begin() + Index);
	Answer.Run();
	return true;
}

// Takes from the front, so answers come in the order of the requests. Those queued by an answer
// count too: with two pending, a Limit of 3 and a first answer that asks again, all three are
// delivered. Limit ends a chain that keeps asking.
int32 FScriptedHealthService::DeliverAll(int32 Limit)
{
	int32 Count = 0;
	while (Count < Limit && Deliver(0))
	{
		++Count;
	}
	return Count;
}

void FScriptedHealthService::Authorize(const TSet<EHealthKitDataType>& ReadTypes,
                                       const TSet<EHealthKitDataType>& WriteTypes)
{
	(void)ReadTypes;
	(void)WriteTypes;
	const bool bGrant = bGrantOnRequest;
	// bAuthorised changes only on delivery, so a record query made before that is still refused.
	Pending.push_back({"authorization", [this, bGrant]
	                   {
		                   bAuthorised = bGrant;
		                   AuthorizationEvent.Broadcast(bGrant);
	                   }});
}

bool FScriptedHealthService::IsWriteAuthorised(EHealthKitDataType Type) const
{
	return bAvailable && bAuthorised && Type == EHealthKitDataType::StepCount;
}

void FScriptedHealthService::StartDataObserving(EHealthKitDataType Type, EHealthKitUpdateFrequency Frequency)
{
	(void)Frequency;
	// The type counts as observed at once, while the confirmation waits in the queue; stopping
	// does not withdraw it.
	Observed.insert(Type);
	Pending.push_back({"observing " + LexToString(Type), [this, Type] { StartDataObservingEvent.Broadcast(true, Type); }});
}

void FScriptedHealthService::StopDataObserving(EHealthKitDataType Type)
{
	Observed.erase(Type);
}

// Days are cut at local midnight, though dates go in and out without the offset. With an offset of
// +2 hours, a record at 23:00 belongs to the local next day, whose entry starts at 22:00. FromDate
// is included and ToDate is not.
FHealthKitDataRecords FScriptedHealthService::SumDays(FGuid Guid, FDateTime FromDate, FDateTime ToDate,
                                                      EHealthKitDataType Type) const
{
	FHealthKitDataRecords Answer{Guid, FromDate, ToDate, Type, {}};
	const int64 Offset = LocalOffset.GetTicks();
	std::map<int64, double> Days;
	for (const FHealthKitData& Record : Records)
	{
		if (Record.Type == Type && Record.StartDate >= FromDate && Record.StartDate < ToDate)
		{
			const int64 Local = Record.StartDate.GetTicks() + Offset;
			// Taking off the remainder rounds down to local midnight. The map keeps the days in
			// order, and a day without records gets no entry.
			Days[Local - Local % ETimespan::TicksPerDay] += Record.Value;
		}
	}
	for (const auto& [LocalDay, Sum] : Days)
	{
		const FDateTime Start(LocalDay - Offset);
		// An entry spans its whole day even if the asked range begins or ends within it.
		Answer.Records.push_back(
		    FHealthKitData{Start, FDateTime(Start.GetTicks() + ETimespan::TicksPerDay), static_cast<float>(Sum), Type});
	}
	return Answer;
}

void FScriptedHealthService::QueryDataRecords(FGuid Guid, FDateTime FromDate, FDateTime ToDate,
                                              EHealthKitDataType Type, HealthKitDataRecordsCallback Callback)
{
	// The sums are those of the moment the query runs.
	const FHealthKitDataRecords Answer = SumDays(Guid, FromDate, ToDate, Type);
	// Permission is fixed now, like the sums. A refused query still answers with its Guid, range
	// and type, but with no records.
	const bool bAllowed = bAuthorised && !FailingRecordQueries.contains(Type);
	Pending.push_back({"records " + LexToString(Type), [Answer, bAllowed, Callback]
	                   {
		                   if (bAllowed)
		                   {
			                   Callback.ExecuteIfBound(true, Answer);
		                   }
		                   else
		                   {
			                   FHealthKitDataRecords Denied = Answer;
			                   Denied.Records.clear();
			                   Callback.ExecuteIfBound(false, Denied);
		                   }
	                   }});
}

void FScriptedHealthService::QuerySamplesContainingKey(const FString& MetadataKey, EHealthKitDataType Type)
{
	// Counts failing queries as well.
	++SampleQueries;
	TArray<FHealthKitSampleData> Found;
	for (const FHealthKitSampleData& Sample : Samples)
	{
		const bool bHasKey = std::any_of(Sample.Metadata.begin(), Sample.Metadata.end(),
		                                 [&](const FHealthKitMetadataEntry& Entry) { return Entry.Key.Equals(MetadataKey); });
		if (Sample.Type == Type && bHasKey)
		{
			Found.push_back(Sample);
		}
	}
	const bool bFails = bSampleQueryFails;
	Pending.push_back({"samples", [this, Found, bFails]
	                   { SampleEvent.Broadcast(!bFails, bFails ? TArray<FHealthKitSampleData>() : Found); }});
}

void FScriptedHealthService::WriteSample(FDateTime FromDate, FDateTime ToDate,
                                         const TArray<FHealthKitMetadataEntry>& Metadata, float Value,
                                         EHealthKitDataType Type, HealthKitWriteCallback Callback)
{
	// A kept write is visible to queries immediately, before its callback is delivered.
	const bool bKept = !bWriteFails;
	if (bKept)
	{
		FHealthKitSampleData Sample{
		    FGuid::NewGuid(), FromDate, ToDate, Value, Metadata, Type, EHealthKitSampleSource::ThisApp};
		Samples.push_back(Sample);
		Written.push_back(Sample);
		// A write of zero leaves only a sample, so it does not create a day in the sums. Any other
		// value counts wholly on the day of FromDate.
		if (Value != 0.0f)
		{
			AddRecord(Type, FromDate, Value);
		}
	}
	Pending.push_back({"write " + LexToString(Type), [Callback, bKept] { Callback.ExecuteIfBound(bKept); }});
}
