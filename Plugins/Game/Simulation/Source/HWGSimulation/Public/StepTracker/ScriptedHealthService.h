#pragma once

// A health store driven by a script: the program and the tests say what the device holds, and every answer waits in
// a queue until they deliver it, in whatever order the timeline needs. Daily sums use a fixed local offset.

#include "StepTracker/HealthKitService.h"

#include <functional>

class FScriptedHealthService : public IHealthKitService
{
public:
	// The device and the user's answers.
	bool bAvailable = true;
	bool bAuthorised = false;
	// What the next authorisation request answers; it also becomes bAuthorised.
	bool bGrantOnRequest = true;
	// Daily sums: local time is UTC plus this.
	FTimespan LocalOffset;
	// Store errors: record queries of these types, the sample query and sample writes answer failure.
	TSet<EHealthKitDataType> FailingRecordQueries;
	bool bSampleQueryFails = false;
	bool bWriteFails = false;

	/** A record of the type (steps, metres or pushes) starting at Start. */
	void AddRecord(EHealthKitDataType Type, FDateTime Start, float Value);
	/** A stored sample as another device, or another app, may have written it. */
	void AddSample(const FHealthKitSampleData& Sample);
	/** Raises the new-data event now. */
	void RaiseNewData(EHealthKitDataType Type);

	// The queue of answers not delivered yet, oldest first.
	int32 NumPending() const { return static_cast<int32>(Pending.size()); }
	/** What the answer at Index is, such as "records StepCount" or "samples". */
	FString DescribePending(int32 Index) const;
	/** Delivers (and removes) the answer at Index; false when there is none. */
	bool Deliver(int32 Index = 0);
	/** Delivers answers, oldest first, until none is left (also those the deliveries cause), at most Limit. */
	int32 DeliverAll(int32 Limit = 1000);

	const TArray<FHealthKitSampleData>& GetSamples() const { return Samples; }
	// Samples this app wrote and the store kept, in writing order.
	const TArray<FHealthKitSampleData>& GetWrittenSamples() const { return Written; }
	const TSet<EHealthKitDataType>& GetObservedTypes() const { return Observed; }
	int32 NumSampleQueries() const { return SampleQueries; }

	bool IsAvailable() const override { return bAvailable; }
	void Authorize(const TSet<EHealthKitDataType>& ReadTypes, const TSet<EHealthKitDataType>& WriteTypes) override;
	bool IsWriteAuthorised(EHealthKitDataType Type) const override;
	void StartDataObserving(EHealthKitDataType Type, EHealthKitUpdateFrequency BackgroundUpdateFrequency) override;
	void StopDataObserving(EHealthKitDataType Type) override;
	void QueryDataRecords(FGuid Guid, FDateTime FromDate, FDateTime ToDate, EHealthKitDataType Type,
	                      HealthKitDataRecordsCallback Callback) override;
	void QuerySamplesContainingKey(const FString& MetadataKey, EHealthKitDataType Type) override;
	void WriteSample(FDateTime FromDate, FDateTime ToDate, const TArray<FHealthKitMetadataEntry>& Metadata, float Value,
	                 EHealthKitDataType Type, HealthKitWriteCallback Written = {}) override;

	HealthKitAuthorizationCallback& OnAuthorization() override { return AuthorizationEvent; }
	HealthKitStartDataObservingCallback& OnStartDataObserving() override { return StartDataObservingEvent; }
	HealthKitOnNewDataCallback& OnNewData() override { return NewDataEvent; }
	HealthKitSampleCallback& OnSampleData() override { return SampleEvent; }

	/** The daily sums of the type's records starting in [FromDate, ToDate), one per local day, oldest first. */
	FHealthKitDataRecords SumDays(FGuid Guid, FDateTime FromDate, FDateTime ToDate, EHealthKitDataType Type) const;

private:
	struct FPendingAnswer
	{
		FString What;
		std::function<void()> Run;
	};

	TArray<FHealthKitData> Records;
	TArray<FHealthKitSampleData> Samples;
	TArray<FHealthKitSampleData> Written;
	TSet<EHealthKitDataType> Observed;
	TArray<FPendingAnswer> Pending;
	int32 SampleQueries = 0;
	HealthKitAuthorizationCallback AuthorizationEvent;
	HealthKitStartDataObservingCallback StartDataObservingEvent;
	HealthKitOnNewDataCallback NewDataEvent;
	HealthKitSampleCallback SampleEvent;
};
