// The HealthKit subsystem over a scripted store: daily buckets across summer-time changes (checked by zoneinfo),
// failures, observers, tagged samples, and answers that arrive after the subsystem is gone.

#include "HealthKitTestSupport.h"

#include "Core/Async.h"

#include <sstream>

using namespace HealthKitMapping;

namespace
{
// Samples here start on whole hours and the tests expect them to count by their start, so the
// ten-minute length never spreads a value over two buckets.
FHealthSample Steps(FDateTime Start, double Value)
{
	FHealthSample Sample;
	Sample.TypeIdentifier = HealthTypeId::StepCount;
	Sample.StartDate = Start;
	Sample.EndDate = Start + FTimespan::FromMinutes(10);
	Sample.Value = Value;
	return Sample;
}

// Calls tells no answer (0) from a failed one (1 with bSuccess still false), and would also show
// an answer delivered twice.
struct FRecordsAnswer
{
	int32 Calls = 0;
	bool bSuccess = false;
	FHealthKitDataRecords Records;
};

// The delegate holds a reference to Answer, so Answer has to outlive every pump that may still
// deliver to it. The records are copied out because the callback only receives them by reference.
HealthKitDataRecordsCallback Capture(FRecordsAnswer& Answer)
{
	return HealthKitDataRecordsCallback::CreateLambda(
	    [&Answer](bool bSuccess, const FHealthKitDataRecords& Records)
	    {
		    ++Answer.Calls;
		    Answer.bSuccess = bSuccess;
		    Answer.Records = Records;
	    });
}
} // namespace

// Runs one query over each CET clock change and compares the buckets with ones computed
// separately. At 100 steps an hour the spring days of 24 and 23 hours plus 13 samples of the last
// day give 2400, 2300 and 1300; the autumn days of 24 and 25 hours plus 11 samples give 2400, 2500
// and 1100. Buckets of a fixed 24 hours would end the second day an hour off in both cases.
TEST_F(HealthKitTest, DailyRecordsFollowLocalMidnightsAcrossBothChanges)
{
	const struct
	{
		const char* Name;
		const char* FirstSampleUtc; // 100 steps every UTC hour from here
		const char* LastSampleUtc;
		const char* NowUtc;
		const char* FromLocal;
	} Cases[] = {
	    {"spring", "2024-03-29 23:00", "2024-04-01 10:00", "2024-04-01 10:30", "2024-03-30 00:00"},
	    {"autumn", "2024-10-25 22:00", "2024-10-28 09:00", "2024-10-28 11:30", "2024-10-26 00:00"},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Python's zoneinfo gives the local-midnight bucket starts (UTC) and each bucket's sum.
		const std::string Program = std::string(R"(
from datetime import datetime, timedelta, timezone
from zoneinfo import ZoneInfo
cet = ZoneInfo("CET")
utc = timezone.utc
first = datetime.fromisoformat(")") + Case.FirstSampleUtc + R"(").replace(tzinfo=utc)
last = datetime.fromisoformat(")" + Case.LastSampleUtc + R"(").replace(tzinfo=utc)
now = datetime.fromisoformat(")" + Case.NowUtc + R"(").replace(tzinfo=utc)
start = datetime.fromisoformat(")" + Case.FromLocal + R"(").replace(tzinfo=cet).astimezone(utc)
samples = []
t = first
while t <= last:
    samples.append(t)
    t += timedelta(hours=1)
day = start.astimezone(cet).date()
while True:
    b0 = datetime(day.year, day.month, day.day, tzinfo=cet).astimezone(utc)
    if b0 >= now:
        break
    nd = day + timedelta(days=1)
    b1 = datetime(nd.year, nd.month, nd.day, tzinfo=cet).astimezone(utc)
    total = sum(100 for s in samples if start <= s < now and b0 <= s < b1)
    print(int(b0.timestamp()), int(b1.timestamp()), total)
    day = nd
)";
		// The script steps by calendar date and converts each local midnight to UTC, so the length
		// of a day follows from the zone's rules. It prints start, end and sum for each bucket and
		// stops at the first midnight that is not before now.
		std::istringstream Expected(RunPython(Program));

		FDateTime First, Last, Now, FromLocal;
		ASSERT_TRUE(FDateTime::Parse(FString(Case.FirstSampleUtc) + ":00", First));
		ASSERT_TRUE(FDateTime::Parse(FString(Case.LastSampleUtc) + ":00", Last));
		ASSERT_TRUE(FDateTime::Parse(FString(Case.NowUtc) + ":00", Now));
		ASSERT_TRUE(FDateTime::Parse(FString(Case.FromLocal) + ":00", FromLocal));
		// A fresh store keeps the spring samples out of the autumn case. The factory installed by
		// SetUp returns whatever Store holds when it is called, so the swap has to come before
		// Start().
		Store = std::make_shared<FFakeHealthStore>();
		for (FDateTime At = First; At <= Last; At += FTimespan::FromHours(1))
		{
			Store->AddSample(Steps(At, 100));
		}
		FZonedDateTimeClock Clock(Now);
		FScopedDateTimeClock UseClock(Clock);
		UAppleHealthKitSubsystem& HealthKit = Start();
		ASSERT_TRUE(HealthKit.IsAvailable());

		// Fractions of a second in the request come back unchanged, but the store sees whole seconds.
		const FGuid Guid(1, 2, 3, 4);
		// FromLocal is a local midnight, and the first sample lies exactly on it. If the 900 ms
		// reached the store, that sample would start before the range and the first spring bucket
		// would hold 2300 instead of 2400. The check on the last statistics query below confirms
		// that the start was cut back to midnight.
		const FDateTime From = Zone.Zone().ToUtc(FromLocal) + FTimespan::FromMilliseconds(900);
		const FDateTime To = Now + FTimespan::FromMilliseconds(300);
		FRecordsAnswer Answer;
		HealthKit.QueryDataRecords(Guid, From, To, EHealthKitDataType::StepCount, Capture(Answer));
		EXPECT_EQ(Answer.Calls, 0) << "answers arrive later, on the game thread";
		Pump();
		ASSERT_EQ(Answer.Calls, 1);
		EXPECT_TRUE(Answer.bSuccess);
		EXPECT_EQ(Answer.Records.Guid, Guid);
		EXPECT_EQ(Answer.Records.FromDate, From);
		EXPECT_EQ(Answer.Records.ToDate, To);
		EXPECT_EQ(Answer.Records.Type, EHealthKitDataType::StepCount);
		EXPECT_EQ(Store->GetStatisticsQueries().back().StartDate, From - FTimespan::FromMilliseconds(900));

		size_t Index = 0;
		int64 BucketStart = 0, BucketEnd = 0, Sum = 0;
		// Extraction fails at the end of the script's output, which ends the loop. Index counts
		// the buckets compared so far, and the assertion stops the test before it reads past a
		// short answer.
		while (Expected >> BucketStart >> BucketEnd >> Sum)
		{
			ASSERT_LT(Index, Answer.Records.Records.size());
			const FHealthKitData& Record = Answer.Records.Records[Index++];
			EXPECT_EQ(Record.StartDate, FDateTime::FromUnixTimestamp(BucketStart));
			// The last bucket is not cut at the end of the query: in spring it runs to 22:00 UTC
			// on 1 April although the clock stands at 10:30.
			EXPECT_EQ(Record.EndDate, FDateTime::FromUnixTimestamp(BucketEnd));
			EXPECT_EQ(Record.Value, static_cast<float>(Sum));
			EXPECT_EQ(Record.Type, EHealthKitDataType::StepCount);
		}
		// The loop only notices missing records; this catches surplus ones. The fixed count of
		// three then rules out a match between an empty script output and an empty answer.
		EXPECT_EQ(Index, Answer.Records.Records.size());
		EXPECT_EQ(Index, 3u);
		// Start() puts a new game instance in place of the old one without shutting it down, so
		// each case ends its own before the next begins.
		Instance->Shutdown();
		Instance.reset();
	}
}

// Repeats the spring case with the numbers written out, so it does not depend on Python, and adds
// a request for type 0 and a query for a single sum.
TEST_F(HealthKitTest, SpringCaseGivesTheKnownBuckets)
{
	// 60 samples in all: 24 on 30 March local time, 23 on the 31st and 13 on 1 April up to 10:00
	// UTC.
	for (FDateTime At(2024, 3, 29, 23); At <= FDateTime(2024, 4, 1, 10); At += FTimespan::FromHours(1))
	{
		Store->AddSample(Steps(At, 100));
	}
	FZonedDateTimeClock Clock(FDateTime(2024, 4, 1, 10, 30)); // 12:30 local
	FScopedDateTimeClock UseClock(Clock);
	UAppleHealthKitSubsystem& HealthKit = Start();
	FRecordsAnswer Answer;
	HealthKit.QueryDataRecords(FGuid(), FDateTime(2024, 3, 29, 23), FDateTime::UtcNow(), EHealthKitDataType::Undefined,
	                           Capture(Answer));
	// The start value -1 means no answer came and -2 means a failed one, so neither can pass for a
	// real sum, not even for zero.
	float Total = -1.0f;
	HealthKit.ReceiveHealthKitData.AddLambda([&](bool bSuccess, const FHealthKitData& Data)
	                                         { Total = bSuccess ? Data.Value : -2.0f; });
	// The range covers 14 samples from 10:00 to 23:00 on the 31st and 11 from 00:00 to 10:00 on 1
	// April, so 25 times 100. A single sum runs straight across the local midnight at 22:00 UTC.
	HealthKit.QueryData(FDateTime(2024, 3, 31, 10), FDateTime::UtcNow(), EHealthKitDataType::StepCount);
	Pump();
	ASSERT_EQ(Answer.Records.Records.size(), 3u);
	// Local midnight is 23:00 UTC in winter time and 22:00 UTC in summer time. The clocks change
	// within the second day, so only the third start has moved.
	const FDateTime Starts[] = {FDateTime(2024, 3, 29, 23), FDateTime(2024, 3, 30, 23), FDateTime(2024, 3, 31, 22)};
	const float Sums[] = {2400, 2300, 1300};
	for (int32 Day = 0; Day < 3; ++Day)
	{
		EXPECT_EQ(Answer.Records.Records[Day].StartDate, Starts[Day]);
		EXPECT_EQ(Answer.Records.Records[Day].Value, Sums[Day]);
	}
	// Type 0 asks for steps but the answer keeps the caller's type.
	EXPECT_EQ(Answer.Records.Type, EHealthKitDataType::Undefined);
	EXPECT_EQ(Store->GetStatisticsQueries()[0].TypeIdentifier, HealthTypeId::StepCount);
	// Only samples that start in the range count: 10:00 on the 31st up to 10:30 on 1 April.
	EXPECT_EQ(Total, 2500.0f);
	// The anchor is today's local midnight.
	EXPECT_EQ(Store->GetStatisticsQueries()[0].AnchorDate, FDateTime(2024, 3, 31, 22));
}

// Three stages share one subsystem and one store: a read denial, failing queries, then refused
// permission. Store settings stay in force from stage to stage, while Events is cleared between
// them, so the order of the stages matters.
TEST_F(HealthKitTest, FailuresAndDenialsReportAsTheyShould)
{
	UAppleHealthKitSubsystem& HealthKit = Start();
	// One list for all four delegates, so the checks cover the order of the events and the absence
	// of extra ones as well as their content.
	TArray<FString> Events;
	HealthKit.ReceiveHealthKitAuthorization.AddLambda([&](bool bSuccess)
	                                                  { Events.push_back(bSuccess ? "auth ok" : "auth failed"); });
	HealthKit.ReceiveHealthKitData.AddLambda([&](bool bSuccess, const FHealthKitData& Data)
	                                         { Events.push_back(FString::Printf("data %d %g", bSuccess, Data.Value)); });
	HealthKit.ReceiveHealthKitSampleData.AddLambda(
	    [&](bool bSuccess, const TArray<FHealthKitSampleData>& Samples)
	    { Events.push_back(FString::Printf("samples %d %d", bSuccess, int32(Samples.size()))); });
	HealthKit.ReceiveHealthKitStartDataObserving.AddLambda(
	    [&](bool bSuccess, EHealthKitDataType Type) { Events.push_back(FString::Printf("observe %d %d", bSuccess, int32(Type))); });
	// There is a real value of 40 inside the range, so the zeros checked below come from the
	// denial and not from an empty store.
	Store->AddSample(Steps(FDateTime(2024, 5, 1, 8), 40));
	FZonedDateTimeClock Clock(FDateTime(2024, 5, 2));
	FScopedDateTimeClock UseClock(Clock);
	const FDateTime From(2024, 5, 1);
	const FDateTime To(2024, 5, 2);

	// A read denial cannot be told apart from having no data.
	Store->DenyRead(HealthTypeId::StepCount);
	FRecordsAnswer Denied;
	HealthKit.QueryDataRecords(FGuid(9, 9, 9, 9), From, To, EHealthKitDataType::StepCount, Capture(Denied));
	HealthKit.QueryData(From, To, EHealthKitDataType::StepCount);
	HealthKit.QuerySamplesContainingKey("Trekwood_Start_Date", EHealthKitDataType::StepCount);
	Pump();
	EXPECT_TRUE(Denied.bSuccess);
	// Two local days (02:00 to 02:00 in summer time), neither with a sum.
	ASSERT_EQ(Denied.Records.Records.size(), 2u);
	EXPECT_EQ(Denied.Records.Records[0].Value, 0.0f);
	EXPECT_EQ(Denied.Records.Records[1].Value, 0.0f);
	// "auth ok" is missing on purpose: permission obtained on the way to a query is not announced,
	// while a refusal is, as the last stage shows.
	EXPECT_EQ(Events, (TArray<FString>{"data 1 0", "samples 1 0"}));

	Events.clear();
	Store->SetStatisticsFails(true);
	Store->SetSampleQueryFails(true);
	FRecordsAnswer Failed;
	// Steps are still denied from the stage above, so this stage asks for another type and the
	// failure flags are the only thing in its way.
	HealthKit.QueryDataRecords(FGuid(1, 1, 1, 1), From, To, EHealthKitDataType::PushCount, Capture(Failed));
	HealthKit.QueryData(From, To, EHealthKitDataType::PushCount);
	HealthKit.QuerySamplesContainingKey("k", EHealthKitDataType::PushCount);
	Pump();
	EXPECT_FALSE(Failed.bSuccess);
	// A failed answer still carries the caller's Guid, which lets a caller with several requests
	// open tell which one failed.
	EXPECT_EQ(Failed.Records.Guid, FGuid(1, 1, 1, 1));
	EXPECT_TRUE(Failed.Records.Records.empty());
	EXPECT_EQ(Events, (TArray<FString>{"data 0 0", "samples 0 0"}));

	Events.clear();
	Store->SetAuthorizationSucceeds(false);
	FRecordsAnswer Refused;
	HealthKit.QueryDataRecords(FGuid(2, 2, 2, 2), From, To, EHealthKitDataType::StepCount, Capture(Refused));
	// Each call is pumped to its end before the next one, which gives the expected list below a
	// fixed order.
	Pump();
	HealthKit.QueryData(From, To, EHealthKitDataType::StepCount);
	Pump();
	HealthKit.QuerySamplesContainingKey("k", EHealthKitDataType::StepCount);
	Pump();
	HealthKit.StartDataObserving(EHealthKitDataType::PushCount, EHealthKitUpdateFrequency::DoNotUpdate);
	Pump();
	HealthKit.WriteSample(From, To, {}, 1.0f, EHealthKitDataType::StepCount);
	Pump();
	HealthKit.Authorize({EHealthKitDataType::StepCount}, {});
	Pump();
	EXPECT_EQ(Refused.Calls, 1);
	EXPECT_FALSE(Refused.bSuccess);
	EXPECT_EQ(Refused.Records.Guid, FGuid(2, 2, 2, 2));
	// A refusal raises the authorization delegate first and then the operation's own answer. The
	// records query answers through its callback, and the write was given no callback, so both
	// leave only "auth failed" here, as does the plain Authorize call. The 4 in "observe 0 4" is
	// PushCount.
	EXPECT_EQ(Events, (TArray<FString>{"auth failed", "auth failed", "data 0 0", "auth failed", "samples 0 0",
	                                   "auth failed", "observe 0 4", "auth failed", "auth failed"}));
	EXPECT_EQ(Store->GetSamples().size(), 1u) << "a refused write stores nothing";
}

// A write answers whether the store kept the sample; a refused write or delete is logged with the store's reason.
TEST_F(HealthKitTest, RefusedWritesAndDeletesAreAnsweredAndLogged)
{
	UAppleHealthKitSubsystem& HealthKit = Start();
	// The callback is bound weakly to Owner and is only delivered while Owner exists, so Owner is
	// destroyed after the last answer has been checked.
	UObject* Owner = NewObject<UObject>();
	TArray<bool> Answers;
	HealthKitWriteCallback Written;
	Written.BindWeakLambda(Owner, [&](bool bSuccess) { Answers.push_back(bSuccess); });
	const FDateTime When(2024, 5, 1, 8);
	// The capture has to be open before the first refused write, or that write's log line would be
	// missing from the counts.
	FScopedLogCapture Log;

	HealthKit.WriteSample(When, When, {}, 0.0f, EHealthKitDataType::StepCount, Written);
	Pump();
	Store->SetSaveFails(true);
	HealthKit.WriteSample(When, When, {}, 0.0f, EHealthKitDataType::StepCount, Written);
	Pump();
	// Saving works again before permission is withdrawn, so the third write can fail for one
	// reason only and its log line names that reason.
	Store->SetSaveFails(false);
	Store->SetAuthorizationSucceeds(false);
	HealthKit.WriteSample(When, When, {}, 0.0f, EHealthKitDataType::StepCount, Written);
	Pump();
	EXPECT_EQ(Answers, (TArray<bool>{true, false, false}));
	ASSERT_EQ(Store->GetSamples().size(), 1u);
	EXPECT_EQ(Log.CountContaining("sample of HKQuantityTypeIdentifierStepCount not written: save failed"), 1);
	EXPECT_EQ(Log.CountContaining("sample of HKQuantityTypeIdentifierStepCount not written: no permission"), 1);

	// Permission is still being refused at this point, yet the reason logged is the store's own
	// "delete failed": a delete does not stop at a permission request the way a write does.
	Store->SetDeleteFails(true);
	const FGuid Guid = UuidStringToGuid(Store->GetSamples()[0].Uuid);
	HealthKit.DeleteSample(Guid, EHealthKitDataType::StepCount);
	Pump();
	EXPECT_EQ(Store->GetSamples().size(), 1u);
	EXPECT_EQ(
	    Log.CountContaining(("sample " + GuidToUuidString(Guid).ToStdString() + " not deleted: delete failed").c_str()),
	    1);
	DestroyObject(Owner);
}

// Case 0 has an unavailable store, case 1 lacks the usage text in Info.plist, and case 2 has no
// store factory. Unlike a refusal, which answers with false, these give no answer at all.
TEST_F(HealthKitTest, WithoutStoreOrUsageTextNothingAnswers)
{
	for (int32 Case = 0; Case < 3; ++Case)
	{
		SCOPED_TRACE(Case);
		Store->SetAvailable(Case != 0);
		WriteInfoPlist(Case != 1);
		// This has to be the last case, because nothing in the loop installs the factory again;
		// TearDown clears it anyway.
		if (Case == 2)
		{
			FHealthStoreFactory::Set(nullptr);
		}
		UAppleHealthKitSubsystem& HealthKit = Start();
		int32 Raised = 0;
		HealthKit.ReceiveHealthKitAuthorization.AddLambda([&](bool) { ++Raised; });
		EXPECT_FALSE(HealthKit.IsAvailable());
		HealthKit.Authorize({EHealthKitDataType::StepCount}, {EHealthKitDataType::StepCount});
		FRecordsAnswer Answer;
		HealthKit.QueryDataRecords(FGuid(), FDateTime(2024, 1, 1), FDateTime(2024, 1, 2),
		                           EHealthKitDataType::StepCount, Capture(Answer));
		// Status 2 normally means that writing is allowed, as the observer test shows, so the
		// false below comes from the subsystem being unavailable.
		Store->SetShareStatus(HealthTypeId::StepCount, 2);
		EXPECT_FALSE(HealthKit.IsWriteAuthorised(EHealthKitDataType::StepCount));
		Pump();
		EXPECT_EQ(Raised, 0);
		EXPECT_EQ(Answer.Calls, 0);
		// The same store serves all three cases, so the list would also show a request left over
		// from an earlier one.
		EXPECT_TRUE(Store->GetAuthorizationRequests().empty());
		Instance->Shutdown();
		Instance.reset();
	}
}

TEST_F(HealthKitTest, ObserversStartOnceReportChangesAndStop)
{
	UAppleHealthKitSubsystem& HealthKit = Start();
	TArray<FString> Events;
	HealthKit.ReceiveHealthKitStartDataObserving.AddLambda(
	    [&](bool bSuccess, EHealthKitDataType Type) { Events.push_back(FString::Printf("start %d %d", bSuccess, int32(Type))); });
	HealthKit.ReceiveHealthKitOnNewData.AddLambda([&](EHealthKitDataType Type)
	                                              { Events.push_back(FString::Printf("new %d", int32(Type))); });
	// Only status 2 counts as permission to write; 1 is an answer too, but a refusal.
	Store->SetShareStatus(HealthTypeId::StepCount, 2);
	Store->SetShareStatus(HealthTypeId::PushCount, 1);
	EXPECT_TRUE(HealthKit.IsWriteAuthorised(EHealthKitDataType::StepCount));
	EXPECT_FALSE(HealthKit.IsWriteAuthorised(EHealthKitDataType::PushCount));

	HealthKit.StartDataObserving(EHealthKitDataType::StepCount, EHealthKitUpdateFrequency::DoNotUpdate);
	// Still waiting for the store: a second start is refused at once, with no request of its own.
	HealthKit.StartDataObserving(EHealthKitDataType::StepCount, EHealthKitUpdateFrequency::DoNotUpdate);
	EXPECT_EQ(Store->GetAuthorizationRequests().size(), 1u);
	Pump();
	// Observing is already running, so this start is ignored: no second event, no second query,
	// and its Hourly does not lead to a background delivery request. DoNotUpdate on the first
	// start asked for none either.
	HealthKit.StartDataObserving(EHealthKitDataType::StepCount, EHealthKitUpdateFrequency::Hourly);
	Pump();
	EXPECT_EQ(Events, (TArray<FString>{"start 1 1"}));
	EXPECT_EQ(Store->NumRunningObserverQueries(), 1);
	EXPECT_TRUE(Store->GetBackgroundDeliveryRequests().empty());

	Store->AddSample(Steps(FDateTime(2024, 6, 1, 9), 5));
	// A notification that carries an error. It raises no "new 1", so the list below holds only the
	// one from AddSample, but its completion is still counted.
	Store->NotifyObservers(HealthTypeId::StepCount, true);
	Pump();
	EXPECT_EQ(Events, (TArray<FString>{"start 1 1", "new 1"}));
	EXPECT_EQ(Store->NumObserverCompletionsCalled(), 2) << "the store's completion is called after an error too";

	// Background delivery: Hourly is 2, an unknown frequency is Immediate; a refusal starts no query and a later
	// attempt asks again.
	HealthKit.StartDataObserving(EHealthKitDataType::WalkAndRunDistance, EHealthKitUpdateFrequency::Hourly);
	HealthKit.StartDataObserving(EHealthKitDataType::CyclingDistance, static_cast<EHealthKitUpdateFrequency>(9));
	Pump();
	Store->SetBackgroundDeliveryFails(true);
	HealthKit.StartDataObserving(EHealthKitDataType::PushCount, EHealthKitUpdateFrequency::Weekly);
	Pump();
	Store->SetBackgroundDeliveryFails(false);
	HealthKit.StartDataObserving(EHealthKitDataType::PushCount, EHealthKitUpdateFrequency::Weekly);
	Pump();
	// The refused PushCount attempt appears as well as the successful one, hence two entries with
	// 4. The step observer has none.
	EXPECT_EQ(Store->GetBackgroundDeliveryRequests(),
	          (TArray<std::pair<FString, int32>>{{HealthTypeId::DistanceWalkingRunning, 2},
	                                             {HealthTypeId::DistanceCycling, 1},
	                                             {HealthTypeId::PushCount, 4},
	                                             {HealthTypeId::PushCount, 4}}));
	EXPECT_EQ(Events, (TArray<FString>{"start 1 1", "new 1", "start 1 2", "start 1 3", "start 0 4", "start 1 4"}));
	// Steps, walking, cycling and the second PushCount attempt. A query left behind by the refused
	// attempt would make it 5.
	EXPECT_EQ(Store->NumRunningObserverQueries(), 4);

	HealthKit.StopDataObserving(EHealthKitDataType::StepCount);
	// Stopping a type that is no longer observed changes nothing: one query ends, not two, and the
	// sample added next raises no seventh event.
	HealthKit.StopDataObserving(EHealthKitDataType::StepCount);
	Store->AddSample(Steps(FDateTime(2024, 6, 1, 10), 5));
	Pump();
	EXPECT_EQ(Events.size(), 6u);
	EXPECT_EQ(Store->NumRunningObserverQueries(), 3);

	// Deinitialize stops the rest.
	Instance->Shutdown();
	EXPECT_EQ(Store->NumRunningObserverQueries(), 0);
	Instance.reset();
}

// Writes one tagged sample among foreign ones, finds it again by its key and deletes it by the
// Guid that came back. This covers the order, the limit and the filtering of the answer, and how
// metadata survives the trip.
TEST_F(HealthKitTest, TaggedSamplesRoundTripNewestFirstAndDeleteByGuid)
{
	UAppleHealthKitSubsystem& HealthKit = Start();
	TArray<FHealthKitSampleData> Found;
	bool bFoundSuccess = false;
	HealthKit.ReceiveHealthKitSampleData.AddLambda(
	    [&](bool bSuccess, const TArray<FHealthKitSampleData>& Samples)
	    {
		    bFoundSuccess = bSuccess;
		    Found = Samples;
	    });
	// From here on the name Start means this date and hides the fixture's Start(), so the
	// subsystem has to be created above. The 789 ms are there to be lost: dates come back as
	// 04:05:06 sharp.
	const FDateTime Start(2024, 2, 3, 4, 5, 6, 789);
	// Fills in only the key and the type; the matching value field is set on the last element
	// right after each push.
	auto Entry = [](const char* Key, EHealthKitMetadataType Type)
	{
		FHealthKitMetadataEntry Made;
		Made.Key = Key;
		Made.Type = Type;
		return Made;
	};
	TArray<FHealthKitMetadataEntry> Metadata;
	Metadata.push_back(Entry("Trekwood_Start_Date", EHealthKitMetadataType::Date));
	Metadata.back().DateValue = Start;
	Metadata.push_back(Entry("Trekwood_Current_Steps", EHealthKitMetadataType::Float));
	Metadata.back().FloatValue = 1.5f;
	// The same key a second time: the later value, 1234.25, replaces 1.5. With the Undefined entry
	// dropped as well, five entries come back as three.
	Metadata.push_back(Entry("Trekwood_Current_Steps", EHealthKitMetadataType::Float));
	Metadata.back().FloatValue = 1234.25f;
	Metadata.push_back(Entry("Skipped", EHealthKitMetadataType::Undefined));
	Metadata.push_back(Entry("Note", EHealthKitMetadataType::String));
	Metadata.back().StringValue = "Hëllo";
	HealthKit.WriteSample(Start, Start, Metadata, 0.0f, EHealthKitDataType::StepCount);
	Pump();
	// A write asks for permission to share just the type it writes.
	ASSERT_EQ(Store->GetAuthorizationRequests().back().ShareTypes, TSet<FString>{HealthTypeId::StepCount});

	// Another app's samples: 120 older tagged ones, one of another class of value, one of a type we do not know.
	for (int32 Index = 0; Index < 120; ++Index)
	{
		FHealthSample Sample = Steps(FDateTime(2023, 1, 1) + FTimespan::FromHours(Index), Index);
		// A kind of value with no counterpart among the metadata types; it comes back as Undefined
		// instead of removing the entry or the sample.
		Sample.Metadata["Trekwood_Start_Date"].Kind = FHealthMetadataValue::EKind::Other;
		Store->AddSample(Sample);
	}
	// Dated after all the others, so it is sure to take one of the 100 places in the answer. It is
	// dropped only afterwards, which leaves 99 and not 100.
	FHealthSample NotQuantity = Steps(FDateTime(2024, 3, 1), 1);
	NotQuantity.bIsQuantitySample = false;
	NotQuantity.Metadata["Trekwood_Start_Date"] = {};
	Store->AddSample(NotQuantity);

	HealthKit.QuerySamplesContainingKey("Trekwood_Start_Date", EHealthKitDataType::StepCount);
	Pump();
	ASSERT_TRUE(bFoundSuccess);
	// At most 100 come back, of which the non-quantity one is dropped.
	ASSERT_EQ(Found.size(), 99u);
	// A reference into Found, still used after the delete below. Another sample answer would
	// replace the contents of Found and leave it dangling.
	const FHealthKitSampleData& Ours = Found[0];
	EXPECT_EQ(Ours.StartDate, FDateTime(2024, 2, 3, 4, 5, 6));
	EXPECT_EQ(Ours.Type, EHealthKitDataType::StepCount);
	ASSERT_EQ(Ours.Metadata.size(), 3u);
	// Looked up by key, so the test does not depend on the order in which metadata comes back.
	TMap<FString, FHealthKitMetadataEntry> ByKey;
	for (const auto& Item : Ours.Metadata)
	{
		ByKey[Item.Key] = Item;
	}
	EXPECT_EQ(ByKey["Trekwood_Start_Date"].Type, EHealthKitMetadataType::Date);
	EXPECT_EQ(ByKey["Trekwood_Start_Date"].DateValue, FDateTime(2024, 2, 3, 4, 5, 6));
	EXPECT_EQ(ByKey["Trekwood_Current_Steps"].FloatValue, 1234.25f);
	EXPECT_EQ(ByKey["Note"].StringValue, "Hëllo");
	// Index 119 is the newest of the hourly samples, so it follows directly after the one written
	// here in 2024.
	EXPECT_EQ(Found[1].StartDate, FDateTime(2023, 1, 1) + FTimespan::FromHours(119));
	EXPECT_EQ(Found[1].Metadata[0].Type, EHealthKitMetadataType::Undefined);

	HealthKit.DeleteSample(Ours.Guid, EHealthKitDataType::StepCount);
	Pump();
	// 1 written, 120 hourly and 1 non-quantity sample make 122, less the deleted one. The loop
	// then checks that the right one is gone.
	EXPECT_EQ(Store->GetSamples().size(), 121u);
	for (const FHealthSample& Sample : Store->GetSamples())
	{
		EXPECT_NE(UuidStringToGuid(Sample.Uuid), Ours.Guid);
	}
}

TEST_F(HealthKitTest, AnswersAfterTheSubsystemIsGoneReachNothing)
{
	FZonedDateTimeClock Clock(FDateTime(2024, 5, 2));
	FScopedDateTimeClock UseClock(Clock);
	UAppleHealthKitSubsystem& HealthKit = Start();
	int32 Raised = 0;
	HealthKit.ReceiveHealthKitAuthorization.AddLambda([&](bool) { ++Raised; });
	HealthKit.ReceiveHealthKitStartDataObserving.AddLambda([&](bool, EHealthKitDataType) { ++Raised; });
	HealthKit.ReceiveHealthKitOnNewData.AddLambda([&](EHealthKitDataType) { ++Raised; });
	HealthKit.StartDataObserving(EHealthKitDataType::StepCount, EHealthKitUpdateFrequency::DoNotUpdate);
	Pump();
	// The one event is the start of observing; the permission obtained for it is not announced.
	ASSERT_EQ(Raised, 1);

	// Answers in flight on the store's queue and on the game thread's, then the game instance goes away.
	FRecordsAnswer Answer;
	HealthKit.Authorize({EHealthKitDataType::StepCount}, {});
	HealthKit.QueryDataRecords(FGuid(), FDateTime(2024, 5, 1), FDateTime(2024, 5, 2), EHealthKitDataType::StepCount,
	                           Capture(Answer));
	// Runs the store's queued work but not the game thread's, so answers posted there stay
	// waiting. The sample added next sets off the running observer, which leaves a notification on
	// the store's queue too.
	Store->Queue().RunPending();
	Store->AddSample(Steps(FDateTime(2024, 5, 1, 12), 7));
	Instance->Shutdown();
	Instance.reset();
	// Both queues are drained with the subsystem already destroyed. An answer that still held on
	// to it would touch freed memory here or change one of the counters.
	Pump();
	EXPECT_EQ(Raised, 1);
	EXPECT_EQ(Answer.Calls, 0);
	EXPECT_EQ(Store->NumRunningObserverQueries(), 0);
}

// Checks the pure conversions without a store. Values outside the enum, here 6 and 255, are
// treated as steps, just like 0.
TEST(HealthKitMapping, TypesGuidsAndDates)
{
	const struct
	{
		int32 Value;
		const char* Identifier;
		bool bDistance;
	} Types[] = {{0, HealthTypeId::StepCount, false},          {1, HealthTypeId::StepCount, false},
	             {2, HealthTypeId::DistanceWalkingRunning, true}, {3, HealthTypeId::DistanceCycling, true},
	             {4, HealthTypeId::PushCount, false},           {5, HealthTypeId::DistanceWheelchair, true},
	             {6, HealthTypeId::StepCount, false},           {255, HealthTypeId::StepCount, false}};
	for (const auto& Row : Types)
	{
		const auto Type = static_cast<EHealthKitDataType>(Row.Value);
		EXPECT_EQ(TypeIdentifier(Type), Row.Identifier) << Row.Value;
		EXPECT_EQ(IsDistance(Type), Row.bDistance) << Row.Value;
	}
	EXPECT_EQ(TypeFromIdentifier(HealthTypeId::DistanceWheelchair), EHealthKitDataType::WheelchairDistance);
	EXPECT_EQ(TypeFromIdentifier(HealthTypeId::StepCount), EHealthKitDataType::StepCount);
	// The way back is stricter: an unknown identifier becomes Undefined and does not fall back to
	// steps.
	EXPECT_EQ(TypeFromIdentifier("HKQuantityTypeIdentifierHeartRate"), EHealthKitDataType::Undefined);

	// The four 32-bit words are written out in order and the dashes cut through them: 89ABCDEF
	// becomes 89AB-CDEF and 02468ACE becomes 0246-8ACE. Output is in upper case, while parsing
	// takes lower case as well.
	const FGuid Guid(0x01234567, 0x89ABCDEF, 0x02468ACE, 0x13579BDF);
	EXPECT_EQ(GuidToUuidString(Guid), "01234567-89AB-CDEF-0246-8ACE13579BDF");
	EXPECT_EQ(UuidStringToGuid("01234567-89ab-cdef-0246-8ace13579bdf"), Guid);
	EXPECT_EQ(UuidStringToGuid("not a uuid"), FGuid());

	// Fractions are cut towards zero, not rounded down: half a second before 1970 gives 0 and one
	// and a half seconds before gives -1. The 999 ms after 01:00:00 are dropped, not rounded up.
	const struct
	{
		FDateTime In;
		int64 Seconds;
	} Dates[] = {{FDateTime(1970, 1, 1), 0},
	             {FDateTime(2024, 3, 31, 1, 0, 0, 999), 1711846800},
	             {FDateTime(1969, 12, 31, 23, 59, 59, 500), 0},
	             {FDateTime(1969, 12, 31, 23, 59, 58, 500), -1}};
	for (const auto& Row : Dates)
	{
		EXPECT_EQ(ToStoreSeconds(Row.In), Row.Seconds) << *Row.In.ToString();
		EXPECT_EQ(FromStoreSeconds(Row.Seconds), ToStoreDate(Row.In));
	}
}
