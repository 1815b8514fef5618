/*
 * Runs a HealthKit step source against a scripted health service and a test clock, and checks
 * which walk it follows, what it delivers and what it writes back. A test first puts a local
 * record and store samples in place, then calls Start(), which binds the recorder and makes the
 * source ask for sync samples. Answers wait until the test calls Deliver or DeliverAll. The sample
 * answer settles the walk and leads to four record queries, whose totals end up in Delivered, or
 * in Conflicts when the local and stored walks start too far apart.
 */
#include "StepTrackerTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
	// An empty object that the weak delegates are bound to. The lambdas need an object as their
	// owner, and a second instance lets a test register a second, separate observer.
	class UObserver : public UObject
	{
	};

	// Date is when the sample was taken and WalkStart is the walk it names, so a sample taken two
	// days ago can name a walk that began nine days ago. StartKey can be replaced to give the
	// start entry another key.
	FHealthKitSampleData SyncSample(FDateTime Date, FDateTime WalkStart, float Maximum, float Distance = 0.0f,
	                                const char* StartKey = SyncKeyStartDate)
	{
		FHealthKitSampleData Sample;
		Sample.Guid = FGuid::NewGuid();
		Sample.StartDate = Date;
		Sample.EndDate = Date;
		Sample.Type = EHealthKitDataType::StepCount;
		FHealthKitMetadataEntry Start;
		Start.Key = StartKey;
		Start.Type = EHealthKitMetadataType::Date;
		Start.DateValue = WalkStart;
		Sample.Metadata.push_back(Start);
		// The order of the entries matters: the start date is Metadata[0], then come maximum
		// distance [1], current distance [2], steps [3] and pushes [4].
		// SamplesThatNameNoWalkOfThisAppAreIgnored changes entries by these indices.
		for (const auto& [Key, Value] : {std::pair{SyncKeyMaximumDistance, Maximum}, std::pair{SyncKeyCurrentDistance, Distance},
		                                 std::pair{SyncKeyCurrentSteps, 0.0f}, std::pair{SyncKeyCurrentWheelchairPushes, 0.0f}})
		{
			FHealthKitMetadataEntry Entry;
			Entry.Key = Key;
			Entry.Type = EHealthKitMetadataType::Float;
			Entry.FloatValue = Value;
			Sample.Metadata.push_back(Entry);
		}
		return Sample;
	}

	FDateTime MetadataStart(const FHealthKitSampleData& Sample)
	{
		for (const FHealthKitMetadataEntry& Entry : Sample.Metadata)
		{
			if (Entry.Key.Equals(SyncKeyStartDate))
			{
				return Entry.DateValue;
			}
		}
		// A sample without the start key gives a default date, so a comparison with a real walk
		// start fails instead of passing by accident.
		return FDateTime();
	}

	// A source over a scripted store, observed by a recorder, with the conflicts answered by the test.
	struct FSyncFixture : FStepTrackerFixture
	{
		FSyncFixture() { Health.bAuthorised = true; Health.LocalOffset = FTimespan::FromHours(-5); }
		~FSyncFixture()
		{
			// Source stays null until Start() is called, so a test that ends before that still
			// tears down cleanly. The source goes before the observer its delegates are bound to.
			if (Source)
			{
				DestroyObject(Source);
			}
			DestroyObject(Observer);
		}
		// Call this before Start(), so that the source finds the walk on the device when it begins
		// to observe. Start is when the walk began and Recorded is when its progress was last
		// noted; the totals keep their defaults.
		void StoreLocalWalk(FDateTime Start, FDateTime Recorded)
		{
			FStepTrackerSyncData Record;
			Record.StartDate = Start;
			Record.RecordedDate = Recorded;
			UWGStepTrackerHealthkitSource::SaveStepTrackerSyncData(Record);
		}
		// The resolver is set before observing starts, so it is in place when the first sample
		// answer reveals a conflict. Both lambdas only record what they are given; a test answers
		// a conflict itself through ResolveConflict_Implementation.
		void Start()
		{
			Source = UWGStepTrackerHealthkitSource::CreateHealthKitStepTrackerDataSource(nullptr);
			StepTrackerDataChanged OnData;
			OnData.BindWeakLambda(Observer, "OnData", [this](const FStepTrackerData& Data) { Delivered.push_back(Data); });
			StepTrackerConflictResolver Resolver;
			Resolver.BindWeakLambda(Observer, "OnConflict",
			                        [this](const TScriptInterface<IWGStepTrackerDataSourceInterface>&,
			                               const FStepTrackerConflictData& Local, const FStepTrackerConflictData& External)
			                        { Conflicts.push_back({Local, External}); });
			Source->SetConflictResolver_Implementation(Resolver);
			Source->StartDataObserving_Implementation(OnData);
		}
		// Health must stay declared before HealthGuard, which takes its address: members are
		// destroyed in reverse order, so the guard ends while the service still exists. The
		// destructor body has destroyed the source by then.
		FScriptedHealthService Health;
		FScopedHealthKitService HealthGuard{&Health};
		UObserver* Observer = NewObject<UObserver>();
		UWGStepTrackerHealthkitSource* Source = nullptr;
		TArray<FStepTrackerData> Delivered;
		TArray<std::pair<FStepTrackerConflictData, FStepTrackerConflictData>> Conflicts;
	};
} // namespace

TEST(StepTrackerSync, AFreshDeviceStartsTheWalkNowAndFetchesFromIt)
{
	FSyncFixture F;
	const FDateTime Now = F.Clock.UtcNow();
	// These 99 steps lie an hour before the walk that is about to start. A fetch that reached back
	// past the start would deliver 99 instead of 0.
	F.Health.AddRecord(EHealthKitDataType::StepCount, Now - FTimespan::FromHours(1), 99.0f);
	F.Start();
	EXPECT_EQ(F.Health.GetObservedTypes().size(), 4u);
	EXPECT_EQ(F.Health.NumSampleQueries(), 1);
	// DeliverAll also answers the queries that earlier answers give rise to: the sample answer
	// starts the record queries, and their totals arrive within this same call.
	F.Health.DeliverAll();
	EXPECT_EQ(F.Source->GetLocalSyncRecord().StartDate, Now);
	// The start sample, then the first progress sample.
	ASSERT_EQ(F.Health.GetWrittenSamples().size(), 2u);
	EXPECT_EQ(F.Health.GetWrittenSamples()[0].StartDate, Now);
	EXPECT_EQ(MetadataStart(F.Health.GetWrittenSamples()[0]), Now);
	ASSERT_EQ(F.Delivered.size(), 1u);
	// Steps before the walk's start do not count.
	EXPECT_EQ(F.Delivered[0].totals.totalSteps, 0);
	EXPECT_EQ(F.Delivered[0].startDate, Now);
	EXPECT_EQ(UWGStepTrackerHealthkitSource::LoadStepTrackerSyncData().StartDate, Now);

	// A second observer observes and checks nothing more; removing one of two keeps observing.
	UObserver* Second = NewObject<UObserver>();
	StepTrackerDataChanged OnSecond;
	OnSecond.BindWeakLambda(Second, "OnData", [](const FStepTrackerData&) {});
	F.Source->StartDataObserving_Implementation(OnSecond);
	// The same delegate is registered twice on purpose. The count of 2 is the fixture's observer
	// plus this one, so the repeat adds nothing.
	F.Source->StartDataObserving_Implementation(OnSecond);
	EXPECT_EQ(F.Source->NumDataObservers(), 2);
	EXPECT_EQ(F.Health.NumSampleQueries(), 1);
	F.Source->StopDataObserving_Implementation(OnSecond);
	EXPECT_TRUE(F.Source->IsObserving());
	F.Source->StopAllDataObserving_Implementation();
	EXPECT_FALSE(F.Source->IsObserving());
	EXPECT_TRUE(F.Health.GetObservedTypes().empty());
	DestroyObject(Second);
}

// No local record is stored, so the walk named by the samples is adopted without asking the
// resolver. The total is counted again from the records (4200), not taken from the sample's 4000,
// while the maximum of 5000 comes from the sample because the records alone cannot show it.
TEST(StepTrackerSync, AReinstalledAppContinuesTheWalkInTheStore)
{
	FSyncFixture F;
	const FDateTime WalkStart = F.Clock.UtcNow() - FTimespan::FromDays(20);
	F.Health.AddSample(SyncSample(WalkStart, WalkStart, 0.0f));
	F.Health.AddSample(SyncSample(WalkStart + FTimespan::FromDays(3), WalkStart, 5000.0f, 4000.0f));
	F.Health.AddRecord(EHealthKitDataType::WalkAndRunDistance, WalkStart + FTimespan::FromDays(1), 4200.0f);
	F.Start();
	F.Health.DeliverAll();
	EXPECT_TRUE(F.Conflicts.empty());
	EXPECT_EQ(F.Source->GetLocalSyncRecord().StartDate, WalkStart);
	EXPECT_EQ(UWGStepTrackerHealthkitSource::LoadStepTrackerSyncData().StartDate, WalkStart);
	ASSERT_FALSE(F.Delivered.empty());
	EXPECT_EQ(F.Delivered.back().totals.totalDistance.Value, 4200.0f);
	EXPECT_EQ(F.Delivered.back().totals.maxDistance.Value, 5000.0f);
	// The adopted start is written again, then the progress.
	ASSERT_GE(F.Health.GetWrittenSamples().size(), 1u);
	EXPECT_EQ(F.Health.GetWrittenSamples()[0].StartDate, WalkStart);
}

TEST(StepTrackerSync, StartsAMinuteApartAreOneWalkFurtherApartAConflict)
{
	// The two values sit one second either side of the one minute limit. The step record at 30
	// seconds lies after the local start but before the other start in both rounds, so its count
	// shows which start was used.
	for (const int Seconds : {59, 61})
	{
		FSyncFixture F;
		const FDateTime LocalStart = F.Clock.UtcNow() - FTimespan::FromDays(4);
		const FDateTime OtherStart = LocalStart + FTimespan::FromSeconds(Seconds);
		F.StoreLocalWalk(LocalStart, F.Clock.UtcNow() - FTimespan::FromDays(1));
		F.Health.AddSample(SyncSample(OtherStart, OtherStart, 100.0f));
		F.Health.AddRecord(EHealthKitDataType::StepCount, LocalStart + FTimespan::FromSeconds(30), 1000.4f);
		F.Health.AddRecord(EHealthKitDataType::WalkAndRunDistance, LocalStart + FTimespan::FromHours(2), 700.0f);
		F.Health.AddRecord(EHealthKitDataType::WheelchairDistance, LocalStart + FTimespan::FromHours(3), 50.0f);
		F.Start();
		F.Health.DeliverAll();
		if (Seconds == 59)
		{
			EXPECT_TRUE(F.Conflicts.empty());
			EXPECT_FALSE(F.Source->IsConflictPending());
			ASSERT_EQ(F.Delivered.size(), 1u);
			// 1000.4 steps are delivered as the whole number 1000. They also show that the local
			// start is kept when the two count as one walk: counting from the other start, 59
			// seconds in, would miss the record at 30 seconds.
			EXPECT_EQ(F.Delivered[0].totals.totalSteps, 1000);
			continue;
		}
		EXPECT_TRUE(F.Delivered.empty());
		ASSERT_EQ(F.Conflicts.size(), 1u);
		const auto& [Local, External] = F.Conflicts[0];
		EXPECT_EQ(Local.startDate, LocalStart);
		EXPECT_EQ(External.startDate, OtherStart);
		// Each side is counted from its own start: the record at 30 seconds belongs to the local
		// walk, and falls before the external walk that starts at 61 seconds. The local distance
		// adds walking and wheelchair, 700 + 50 = 750.
		EXPECT_EQ(Local.StepCount, 1000);
		EXPECT_EQ(External.StepCount, 0);
		EXPECT_EQ(Local.TotalDistance.Value, 750.0f);
		// While the resolver decides, new data asks nothing and raises no second conflict.
		F.Health.RaiseNewData(EHealthKitDataType::StepCount);
		F.Health.DeliverAll();
		EXPECT_EQ(F.Health.NumSampleQueries(), 1);
		EXPECT_EQ(F.Conflicts.size(), 1u);
	}
}

TEST(StepTrackerSync, ResolvingKeepsOneWalkAndWritesItBack)
{
	for (const auto Resolution : {EStepTrackerConflictResolution::KeepLocal, EStepTrackerConflictResolution::KeepExternal})
	{
		FSyncFixture F;
		const FDateTime LocalStart = F.Clock.UtcNow() - FTimespan::FromDays(4);
		const FDateTime OtherStart = F.Clock.UtcNow() - FTimespan::FromDays(9);
		F.StoreLocalWalk(LocalStart, F.Clock.UtcNow() - FTimespan::FromDays(1));
		F.Health.AddSample(SyncSample(F.Clock.UtcNow() - FTimespan::FromDays(2), OtherStart, 100.0f));
		// The 300 steps were taken eight days ago, inside the external walk (nine days) but before
		// the local one (four days). Keeping the local walk must therefore deliver 0 steps, and
		// keeping the external one 300.
		F.Health.AddRecord(EHealthKitDataType::StepCount, OtherStart + FTimespan::FromDays(1), 300.0f);
		F.Start();
		F.Health.DeliverAll();
		ASSERT_EQ(F.Conflicts.size(), 1u);
		F.Source->ResolveConflict_Implementation(Resolution);
		F.Health.DeliverAll();
		ASSERT_EQ(F.Delivered.size(), 1u);
		const TArray<FHealthKitSampleData>& Written = F.Health.GetWrittenSamples();
		if (Resolution == EStepTrackerConflictResolution::KeepLocal)
		{
			EXPECT_EQ(F.Delivered[0].startDate, LocalStart);
			EXPECT_EQ(F.Delivered[0].totals.totalSteps, 0);
			// The local walk's progress becomes the newest sample at once.
			ASSERT_EQ(Written.size(), 1u);
			EXPECT_EQ(MetadataStart(Written[0]), LocalStart);
			EXPECT_EQ(Written[0].StartDate, F.Clock.UtcNow());
		}
		else
		{
			EXPECT_EQ(F.Delivered[0].startDate, OtherStart);
			EXPECT_EQ(F.Delivered[0].totals.totalSteps, 300);
			EXPECT_EQ(UWGStepTrackerHealthkitSource::LoadStepTrackerSyncData().StartDate, OtherStart);
			// Taking over the external walk writes two samples: a start sample dated at the walk's
			// start, then a progress sample that names the same start. Keeping the local walk
			// writes just the progress sample.
			ASSERT_EQ(Written.size(), 2u);
			EXPECT_EQ(Written[0].StartDate, OtherStart);
			EXPECT_EQ(MetadataStart(Written[1]), OtherStart);
		}
		EXPECT_FALSE(F.Source->IsConflictPending());
	}
}

TEST(StepTrackerSync, RestartRunKeepsTheMaximumAndFindsItsOwnStart)
{
	FSyncFixture F;
	// The record is dated five minutes after the start of the walk, so it counts once the clock
	// has moved past it. It supplies the 800 metres that the restart has to keep as the maximum.
	F.Health.AddRecord(EHealthKitDataType::WalkAndRunDistance, F.Clock.UtcNow() + FTimespan::FromMinutes(5), 800.0f);
	F.Start();
	F.Health.DeliverAll();
	F.Clock.Advance(FTimespan::FromHours(2));
	F.Health.RaiseNewData(EHealthKitDataType::WalkAndRunDistance);
	F.Health.DeliverAll();
	ASSERT_EQ(F.Delivered.back().totals.totalDistance.Value, 800.0f);
	F.Clock.Advance(FTimespan::FromMinutes(10));
	const FDateTime Restart = F.Clock.UtcNow();
	F.Source->RestartRun_Implementation();
	// There is no DeliverAll between the restart and these checks: RestartRun itself delivers the
	// zeroed totals and writes the sample that names the new start. The later fetch then finds
	// that sample and sees its own walk, not a conflict with the previous one.
	ASSERT_FALSE(F.Delivered.empty());
	EXPECT_EQ(F.Delivered.back().startDate, Restart);
	EXPECT_EQ(F.Delivered.back().totals.totalDistance.Value, 0.0f);
	EXPECT_EQ(F.Delivered.back().totals.maxDistance.Value, 800.0f);
	EXPECT_EQ(MetadataStart(F.Health.GetWrittenSamples().back()), Restart);
	F.Health.RaiseNewData(EHealthKitDataType::StepCount);
	F.Health.DeliverAll();
	EXPECT_TRUE(F.Conflicts.empty());
	EXPECT_EQ(F.Source->GetLocalSyncRecord().StartDate, Restart);
}

TEST(StepTrackerSync, ProgressSamplesAtMostHourlyAndOnlyWhenChanged)
{
	FSyncFixture F;
	const FDateTime WalkStart = F.Clock.UtcNow() - FTimespan::FromDays(3);
	// Both the stored record and the sample in the store are three days old, so the first fetch is
	// free to write a progress sample. That sample starts the hour measured below.
	F.StoreLocalWalk(WalkStart, WalkStart);
	F.Health.AddSample(SyncSample(WalkStart, WalkStart, 0.0f));
	F.Health.AddRecord(EHealthKitDataType::WalkAndRunDistance, WalkStart + FTimespan::FromHours(1), 1000.0f);
	F.Start();
	F.Health.DeliverAll();
	ASSERT_EQ(F.Health.GetWrittenSamples().size(), 1u);
	auto Fetch = [&]
	{
		F.Health.RaiseNewData(EHealthKitDataType::WalkAndRunDistance);
		F.Health.DeliverAll();
	};
	// Within the hour: nothing, even with new progress before today.
	F.Health.AddRecord(EHealthKitDataType::WalkAndRunDistance, WalkStart + FTimespan::FromHours(2), 500.0f);
	F.Clock.Advance(FTimespan::FromMinutes(30));
	Fetch();
	EXPECT_EQ(F.Health.GetWrittenSamples().size(), 1u);
	// After the hour: once, for the changed values; then not again for the same values of the same day.
	F.Clock.Advance(FTimespan::FromMinutes(40));
	Fetch();
	ASSERT_EQ(F.Health.GetWrittenSamples().size(), 2u);
	F.Clock.Advance(FTimespan::FromHours(2));
	Fetch();
	EXPECT_EQ(F.Health.GetWrittenSamples().size(), 2u);
	EXPECT_EQ(F.Delivered.back().totals.totalDistance.Value, 1500.0f);
}

TEST(StepTrackerSync, SamplesThatNameNoWalkOfThisAppAreIgnored)
{
	struct FCase
	{
		const char* What;
		std::function<void(FHealthKitSampleData&)> Change;
	};
	// The cases are built before a fixture exists, so the time is a literal here. For the case
	// dated tomorrow, one day after it has to lie later than the fixture's clock.
	const FDateTime Now = FDateTime(2026, 3, 11, 15, 30);
	const FCase Cases[] = {
	    {"dated tomorrow", [&](FHealthKitSampleData& S) { S.StartDate = Now + FTimespan::FromDays(1); }},
	    {"key in other letter case", [](FHealthKitSampleData& S) { S.Metadata[0].Key = "trekwood_start_date"; }},
	    {"date key of the wrong type", [](FHealthKitSampleData& S) { S.Metadata[0].Type = EHealthKitMetadataType::Float; }},
	    {"written by another app", [](FHealthKitSampleData& S) { S.Source = EHealthKitSampleSource::OtherApp; }},
	    {"negative distance", [](FHealthKitSampleData& S) { S.Metadata[1].FloatValue = -5.0f; }},
	    {"distance not a number", [](FHealthKitSampleData& S) { S.Metadata[2].FloatValue = std::nanf(""); }},
	    {"infinite steps", [](FHealthKitSampleData& S) { S.Metadata[3].FloatValue = INFINITY; }},
	};
	for (const FCase& Case : Cases)
	{
		FSyncFixture F;
		const FDateTime Yesterday = F.Clock.UtcNow() - FTimespan::FromDays(1);
		const FDateTime Old = F.Clock.UtcNow() - FTimespan::FromDays(30);
		// This sample was taken two days ago and names a walk of 30 days ago. The altered one is
		// newer and names yesterday as the start, so if it were accepted the adopted start would
		// be yesterday and not Old.
		F.Health.AddSample(SyncSample(Yesterday - FTimespan::FromDays(1), Old, 10.0f));
		FHealthKitSampleData Bad = SyncSample(Yesterday, Yesterday, 10.0f);
		Case.Change(Bad);
		F.Health.AddSample(Bad);
		F.Start();
		F.Health.DeliverAll();
		// The earlier, sound sample is the walk adopted.
		EXPECT_EQ(F.Source->GetLocalSyncRecord().StartDate, Old) << Case.What;
	}
}

TEST(StepTrackerSync, QueriesWaitForAFetchThatEndsAfterThem)
{
	FSyncFixture F;
	F.Start();
	// Just the newest pending query, the sample query, is answered. The record queries it starts
	// stay open, which leaves a fetch under way when the query below is made.
	F.Health.Deliver(F.Health.NumPending() - 1);
	// The sample answer started a fetch; a query made now is answered by the next fetch.
	int32 Answered = 0;
	StepTrackerDataRecieved Query;
	Query.BindWeakLambda(F.Observer, "OnQuery", [&](const FStepTrackerData&) { ++Answered; });
	// The fetch under way covers data up to the moment it started. One second later the query is
	// newer than that end, so the fetch's totals would be too old for it. The next fetch ends at
	// the query's own time, which is enough to answer it.
	F.Clock.Advance(FTimespan::FromSeconds(1));
	F.Source->QueryData_Implementation(Query);
	F.Health.DeliverAll();
	EXPECT_EQ(Answered, 0);
	EXPECT_EQ(F.Source->NumPendingQueries(), 1);
	F.Health.RaiseNewData(EHealthKitDataType::StepCount);
	F.Health.DeliverAll();
	EXPECT_EQ(Answered, 1);
	EXPECT_EQ(F.Source->NumPendingQueries(), 0);
}

TEST(StepTrackerSync, AnswersOfAnOlderFetchAreDropped)
{
	FSyncFixture F;
	F.Start();
	F.Health.DeliverAll();
	const size_t Before = F.Delivered.size();
	F.Clock.Advance(FTimespan::FromMinutes(1));
	F.Health.RaiseNewData(EHealthKitDataType::StepCount);
	// Deliver(0) answers the first fetch's sample query and leaves its four record queries
	// pending. The second fetch's sample query then joins the end of the queue, and answering it
	// adds four more.
	F.Health.Deliver(0);
	F.Clock.Advance(FTimespan::FromMinutes(1));
	F.Health.RaiseNewData(EHealthKitDataType::StepCount);
	F.Health.Deliver(F.Health.NumPending() - 1);
	// Eight record answers wait, four per fetch; the newer fetch's arrive first, then the older's.
	ASSERT_EQ(F.Health.NumPending(), 8);
	for (int32 Index = 0; Index < 4; ++Index)
	{
		// Index 4 is right in each round: the older fetch's answers hold 0 to 3, and removing
		// entry 4 moves the next of the newer fetch's answers into its place.
		F.Health.Deliver(4);
	}
	EXPECT_EQ(F.Delivered.size(), Before + 1);
	const FDateTime NewestEnd = F.Delivered.back().mostRecentDataDate;
	F.Health.DeliverAll();
	EXPECT_EQ(F.Delivered.size(), Before + 1);
	EXPECT_EQ(NewestEnd, F.Clock.UtcNow());
}

TEST(StepTrackerSync, TheStoredRecordReadsAsFarAsItsDigitsGo)
{
	FStepTrackerFixture F;
	struct FCase
	{
		const char* Key;
		const char* Text;
		std::function<bool(const FStepTrackerSyncData&)> Holds;
	};
	// Reading stops at the first character that is not part of the whole number, so "1234.9" gives
	// 1234 and "77 steps" gives 77. A start date that is zero, negative or too large reads as
	// MaxValue, the value that stands for no walk, while a distance that is too large is held at
	// INT32_MAX.
	const FCase Cases[] = {
	    {"StartDate", "0", [](const FStepTrackerSyncData& R) { return R.StartDate == FDateTime::MaxValue(); }},
	    {"StartDate", "-5", [](const FStepTrackerSyncData& R) { return R.StartDate == FDateTime::MaxValue(); }},
	    {"StartDate", "99999999999999999999", [](const FStepTrackerSyncData& R) { return R.StartDate == FDateTime::MaxValue(); }},
	    {"StartDate", "638000000000000000x", [](const FStepTrackerSyncData& R) { return R.StartDate.GetTicks() == 638000000000000000; }},
	    {"RecordedDate", "abc", [](const FStepTrackerSyncData& R) { return R.RecordedDate.GetTicks() == 0; }},
	    {"CurrentDistance", "1234.9", [](const FStepTrackerSyncData& R) { return R.CurrentDistance == 1234.0f; }},
	    {"MaximumDistance", "5000000000", [](const FStepTrackerSyncData& R) { return R.MaximumDistance == static_cast<float>(INT32_MAX); }},
	    {"CurrentSteps", "77 steps", [](const FStepTrackerSyncData& R) { return R.CurrentSteps == 77; }},
	};
	for (const FCase& Case : Cases)
	{
		// The section is emptied for each case, so a key stored by the case before cannot affect
		// the record that is read.
		FPlatformMisc::DeleteStoredSection(StepTrackerStore, StepTrackerSyncSection);
		FPlatformMisc::SetStoredValue(StepTrackerStore, StepTrackerSyncSection, Case.Key, Case.Text);
		EXPECT_TRUE(Case.Holds(UWGStepTrackerHealthkitSource::LoadStepTrackerSyncData())) << Case.Key << " " << Case.Text;
	}
	// Written back, distances lose their fraction and dates keep their ticks.
	FStepTrackerSyncData Record;
	Record.RecordedDate = FDateTime(2026, 3, 1, 8, 30);
	Record.StartDate = FDateTime(2026, 2, 1);
	Record.MaximumDistance = 5000.9f;
	Record.CurrentDistance = 321.5f;
	Record.CurrentSteps = 4000;
	Record.CurrentWheelchairPushes = 12;
	UWGStepTrackerHealthkitSource::SaveStepTrackerSyncData(Record);
	FString Text;
	FPlatformMisc::GetStoredValue(StepTrackerStore, StepTrackerSyncSection, "MaximumDistance", Text);
	EXPECT_EQ(Text, "5000");
	// The expected record is cut to whole metres before the comparison, because 5000.9 and 321.5
	// are stored as 5000 and 321.
	Record.MaximumDistance = 5000.0f;
	Record.CurrentDistance = 321.0f;
	EXPECT_EQ(UWGStepTrackerHealthkitSource::LoadStepTrackerSyncData(), Record);
}

// A fetch with one failed query records nothing, writes nothing and delivers nothing: the stored progress and the
// store's newest sample stay as they were, queries wait, and the next fetch that reads counts as before.
TEST(StepTrackerSync, AFailedQueryLeavesTheStoredProgressAndTheStoreAsTheyWere)
{
	// Each data type takes a turn as the one that fails, so the rule is shown to hold whichever of
	// the answers is missing.
	for (const EHealthKitDataType Failing : StepTrackerDataTypes)
	{
		SCOPED_TRACE(LexToString(Failing).ToStdString());
		FSyncFixture F;
		const FDateTime WalkStart = F.Clock.UtcNow() - FTimespan::FromDays(3);
		F.StoreLocalWalk(WalkStart, WalkStart);
		F.Health.AddSample(SyncSample(WalkStart, WalkStart, 0.0f));
		for (const EHealthKitDataType Type : StepTrackerDataTypes)
		{
			F.Health.AddRecord(Type, WalkStart + FTimespan::FromHours(1), 1000.0f);
		}
		F.Start();
		F.Health.DeliverAll();
		ASSERT_EQ(F.Delivered.size(), 1u);
		const FStepTrackerSyncData Stored = UWGStepTrackerHealthkitSource::LoadStepTrackerSyncData();
		ASSERT_EQ(Stored.CurrentSteps, 1000);
		const size_t Samples = F.Health.GetWrittenSamples().size();

		// Two hours on, with more walked and one query failing.
		F.Clock.Advance(FTimespan::FromHours(2));
		for (const EHealthKitDataType Type : StepTrackerDataTypes)
		{
			F.Health.AddRecord(Type, WalkStart + FTimespan::FromHours(5), 500.0f);
		}
		F.Health.FailingRecordQueries = {Failing};
		int32 Answered = 0;
		StepTrackerDataRecieved Query;
		Query.BindWeakLambda(F.Observer, "OnQuery", [&](const FStepTrackerData&) { ++Answered; });
		// The query is made before the failing fetch starts, so a good fetch would have answered
		// it. It has to stay waiting and be answered exactly once by the next fetch.
		F.Source->QueryData_Implementation(Query);
		F.Health.RaiseNewData(Failing);
		F.Health.DeliverAll();
		EXPECT_EQ(F.Delivered.size(), 1u);
		EXPECT_EQ(Answered, 0);
		EXPECT_EQ(UWGStepTrackerHealthkitSource::LoadStepTrackerSyncData(), Stored);
		EXPECT_EQ(F.Source->GetLocalSyncRecord().CurrentSteps, Stored.CurrentSteps);
		EXPECT_EQ(F.Health.GetWrittenSamples().size(), Samples);

		F.Health.FailingRecordQueries.clear();
		F.Clock.Advance(FTimespan::FromMinutes(1));
		F.Health.RaiseNewData(Failing);
		F.Health.DeliverAll();
		ASSERT_EQ(F.Delivered.size(), 2u);
		EXPECT_EQ(Answered, 1);
		EXPECT_EQ(F.Delivered.back().totals.totalSteps, 1500);
		EXPECT_EQ(F.Delivered.back().totals.wheelchairPushes, 1500);
		// Two of the four types are distances, and each holds 1000 + 500 metres, so the total is 2
		// x 1500 = 3000. Steps and pushes have one type each and give 1500.
		EXPECT_EQ(F.Delivered.back().totals.totalDistance.Value, 3000.0f);
		EXPECT_EQ(UWGStepTrackerHealthkitSource::LoadStepTrackerSyncData().CurrentSteps, 1500);
		EXPECT_EQ(F.Health.GetWrittenSamples().size(), Samples + 1);
	}
}

// A sample query that fails says nothing about the walks in the store: a fresh device neither starts a walk of its
// own over the one there nor writes a start sample; the next query that answers adopts the store's walk.
TEST(StepTrackerSync, AFailedSampleQueryDecidesNothing)
{
	FSyncFixture F;
	const FDateTime WalkStart = F.Clock.UtcNow() - FTimespan::FromDays(20);
	F.Health.AddSample(SyncSample(WalkStart, WalkStart, 300.0f));
	F.Health.bSampleQueryFails = true;
	F.Start();
	F.Health.DeliverAll();
	// MaxValue means that no walk has been chosen. If a failed answer were treated like an empty
	// one, the source would start a walk now, as on a fresh device, and that start would then
	// compete with the walk of 20 days ago.
	EXPECT_EQ(F.Source->GetLocalSyncRecord().StartDate, FDateTime::MaxValue());
	EXPECT_EQ(UWGStepTrackerHealthkitSource::LoadStepTrackerSyncData().StartDate, FDateTime::MaxValue());
	EXPECT_TRUE(F.Health.GetWrittenSamples().empty());
	EXPECT_TRUE(F.Delivered.empty());

	F.Health.bSampleQueryFails = false;
	F.Health.RaiseNewData(EHealthKitDataType::StepCount);
	F.Health.DeliverAll();
	EXPECT_EQ(F.Source->GetLocalSyncRecord().StartDate, WalkStart);
	ASSERT_EQ(F.Delivered.size(), 1u);
	EXPECT_EQ(F.Delivered[0].startDate, WalkStart);
}

// A conflict whose totals the store could not give is not offered: no walk of 0 to choose against. The conflict is
// asked again at the next data event, and offered once every total reads.
TEST(StepTrackerSync, AFailedConflictQueryOffersNoChoice)
{
	for (const EHealthKitDataType Failing : StepTrackerDataTypes)
	{
		SCOPED_TRACE(LexToString(Failing).ToStdString());
		FSyncFixture F;
		const FDateTime LocalStart = F.Clock.UtcNow() - FTimespan::FromDays(4);
		const FDateTime OtherStart = F.Clock.UtcNow() - FTimespan::FromDays(9);
		F.StoreLocalWalk(LocalStart, F.Clock.UtcNow() - FTimespan::FromDays(1));
		F.Health.AddSample(SyncSample(F.Clock.UtcNow() - FTimespan::FromDays(2), OtherStart, 100.0f));
		for (const EHealthKitDataType Type : StepTrackerDataTypes)
		{
			F.Health.AddRecord(Type, OtherStart + FTimespan::FromDays(1), 300.0f);
		}
		F.Health.FailingRecordQueries = {Failing};
		F.Start();
		F.Health.DeliverAll();
		EXPECT_TRUE(F.Conflicts.empty());
		// The conflict must not count as pending after the failure. A pending conflict holds back
		// new sample queries, so the data event below would ask nothing and the choice would never
		// be offered.
		EXPECT_FALSE(F.Source->IsConflictPending());
		EXPECT_TRUE(F.Delivered.empty());
		EXPECT_EQ(F.Source->GetLocalSyncRecord().StartDate, LocalStart);
		EXPECT_TRUE(F.Health.GetWrittenSamples().empty());

		F.Health.FailingRecordQueries.clear();
		F.Health.RaiseNewData(EHealthKitDataType::StepCount);
		F.Health.DeliverAll();
		ASSERT_EQ(F.Conflicts.size(), 1u);
		const auto& [Local, External] = F.Conflicts[0];
		EXPECT_EQ(External.StepCount, 300);
		EXPECT_EQ(External.PushCount, 300);
		// The walking and wheelchair distances of 300 each make 600. The records are eight days
		// old and so lie before the local walk of four days, which is why the local side has 0
		// steps.
		EXPECT_EQ(External.TotalDistance.Value, 600.0f);
		EXPECT_EQ(Local.StepCount, 0);
	}
}

// A sync sample the store refuses is not counted as written: the start sample and the progress sample are written
// at the next chance rather than an hour later, and the progress is compared against what the store really holds.
TEST(StepTrackerSync, ASyncSampleTheStoreRefusesIsWrittenAgain)
{
	FSyncFixture F;
	F.Health.AddRecord(EHealthKitDataType::StepCount, F.Clock.UtcNow() + FTimespan::FromMinutes(1), 40.0f);
	F.Health.bWriteFails = true;
	F.Start();
	F.Health.DeliverAll();
	ASSERT_EQ(F.Delivered.size(), 1u);
	EXPECT_TRUE(F.Health.GetWrittenSamples().empty());
	const FStepTrackerSyncData External = F.Source->GetExternalSyncRecord();
	// The external record describes what the store holds. With both writes refused its date stays
	// at zero, so the source does not take the samples as written.
	EXPECT_EQ(External.RecordedDate, FDateTime(0));

	F.Health.bWriteFails = false;
	// Five minutes are well within the hourly limit, so the two samples below can appear only
	// because the refused ones were not counted. The walk's start must not move either: the 40
	// steps lie one minute after it and would be lost with a start at the time of the retry.
	F.Clock.Advance(FTimespan::FromMinutes(5));
	F.Health.RaiseNewData(EHealthKitDataType::StepCount);
	F.Health.DeliverAll();
	const TArray<FHealthKitSampleData>& Written = F.Health.GetWrittenSamples();
	ASSERT_EQ(Written.size(), 2u);
	const FDateTime WalkStart = F.Source->GetLocalSyncRecord().StartDate;
	EXPECT_EQ(Written[0].StartDate, WalkStart);
	EXPECT_EQ(MetadataStart(Written[1]), WalkStart);
	EXPECT_EQ(F.Source->GetExternalSyncRecord(), F.Source->GetLocalSyncRecord());
	EXPECT_EQ(F.Delivered.back().totals.totalSteps, 40);
}

// A sync record the stored values refuse is reported, with the store's reason, and the walk goes on in memory.
TEST(StepTrackerSync, ARecordTheStoredValuesRefuseIsReported)
{
	FStepTrackerFixture F;
	// A folder with the name of the stored values file stands where that file would be written,
	// which makes the save fail.
	std::filesystem::create_directories(
	    (FPlatformMisc::GetStoredValuesFolder() + StepTrackerStore + ".ini").ToStdString());
	FStepTrackerSyncData Record;
	Record.StartDate = FDateTime(2026, 2, 1);
	// The capture starts just before the save, and the count has to be exactly 1: the failure is
	// reported, and reported once. The caller also learns of it through the false return value.
	FScopedLogCapture Log;
	EXPECT_FALSE(UWGStepTrackerHealthkitSource::SaveStepTrackerSyncData(Record));
	EXPECT_EQ(Log.CountContaining("the step tracker's sync record (walk from 2026-02-01T00:00:00.000Z) was not "
	                              "stored: "),
	          1);
}
