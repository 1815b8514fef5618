/*
 * Checks the step tracker against small trails whose distances can be worked out by hand, and
 * against a source that logs its calls. Each test writes a database into temporary folders and
 * creates a tracker, which loads it; the test then asks for locations, tokens and achievements, or
 * fires the delegates the source was given. The loaded tables are process-wide, so the static
 * token count reads them without a tracker, and the fixture puts the earlier ones back at the end.
 */
#include "StepTrackerTestSupport.h"

#include <gtest/gtest.h>

namespace
{
	// A lies at 0 miles, B at 10 and C at 15, which is 0, 16093.4 and 24140.1 metres. The token
	// counts 1, 2 and 3 give a different sum for each set of landmarks, and C has no achievement.
	const std::vector<FTestLandmark> ThreeLandmarks = {{"A", 10, "a", 1}, {"B", 5, "b", 2}, {"C", 0, "", 3}};

	// A tracker over the trail A -> B -> C of 10 and 5 miles, with a recording source.
	struct FTrailFixture : FStepTrackerFixture
	{
		FTrailFixture()
		{
			// The file has to exist before the tracker is created, because creation already runs
			// Init, which loads the database and binds the source.
			WriteDatabase(TrailDatabase(ThreeLandmarks));
			Source = NewObject<URecordingSource>();
			Tracker = UWGStepTracker::CreateWGStepTracker(Source, nullptr);
		}
		~FTrailFixture()
		{
			// The tracker goes before the source it uses; the base fixture restores the database
			// after both.
			DestroyObject(Tracker);
			DestroyObject(Source);
		}
		void Deliver(float Metres)
		{
			FStepTrackerData Data;
			Data.startDate = FDateTime(2026, 3, 1);
			Data.totals.totalDistance.Value = Metres;
			// Takes the path real data would take, through the observer the tracker registered. If
			// the tracker never started observing, the delegate is unbound and nothing is
			// delivered.
			Source->Observer.ExecuteIfBound(Data);
		}
		URecordingSource* Source = nullptr;
		UWGStepTracker* Tracker = nullptr;
	};
} // namespace

TEST(StepTracker, DerivedTrailAndMostRecentLocation)
{
	FTrailFixture F;
	const FSTDerivedTrailInfo& Trail = F.Tracker->GetDerivedTrailData({});
	ASSERT_EQ(Trail.landmarkOrder.size(), 3u);
	for (int32 Index = 0; Index < 3; ++Index)
	{
		EXPECT_EQ(Trail.landmarkOrder[static_cast<size_t>(Index)].Index, Index);
	}
	// Distances are summed from the start of the trail: 10 for B, then 10 + 5 = 15 for C, not the
	// 5 miles of the last leg.
	EXPECT_EQ(F.Tracker->GetDerivedLandmarkData({}, {1}).Distance, 10.0f);
	EXPECT_EQ(F.Tracker->GetDerivedLandmarkData({}, {2}).Distance, 15.0f);
	EXPECT_EQ(F.Tracker->GetFinalLocation().Index, 2);
	EXPECT_FLOAT_EQ(F.Tracker->GetLocationDistance({2}).Value, 15.0f * 1609.34f);
	// An index past the end of the trail gives 0 rather than an error.
	EXPECT_EQ(F.Tracker->GetLocationDistance({7}).Value, 0.0f);

	// The result is the last landmark reached: 5000 is short of B at 16093.4, 20000 lies between B
	// and C, and 30000 is past C at 24140.1. Walking far beyond the end stays at C.
	const std::pair<float, int32> Cases[] = {{0.0f, 0}, {5000.0f, 0}, {20000.0f, 1}, {30000.0f, 2}, {1e9f, 2}};
	for (const auto& [Metres, Expected] : Cases)
	{
		EXPECT_EQ(F.Tracker->GetMostRecentLocation({Metres}).Index, Expected) << Metres;
	}
	// A negative distance means the walked one.
	F.Deliver(20000.0f);
	EXPECT_EQ(F.Tracker->GetMostRecentLocation({-1.0f}).Index, 1);
	EXPECT_EQ(F.Tracker->GetTotalDistanceTravelled().Value, 20000.0f);
}

TEST(StepTracker, GalleryTokensAndAchievements)
{
	FTrailFixture F;
	struct FCase
	{
		float Old;
		float New;
		int32 Tokens;
		bool bNew;
		int32 Location;
	};
	// A landmark pays when it lies beyond Old and no farther than New. From 0 to 20000 only B
	// pays, 2, as A at 0 counts as reached; from -1 A pays too, 1 + 2 = 3. Starting exactly on B
	// at 16093.4 leaves only C's 3.
	const FCase Cases[] = {
	    {0.0f, 20000.0f, 2, true, 1},        {-1.0f, 20000.0f, 3, true, 1}, {20000.0f, 20000.0f, 0, false, 1},
	    {16093.4f, 30000.0f, 3, true, 2},    {-1.0f, 0.0f, 1, true, 0},     {0.0f, 1e9f, 5, true, 2},
	};
	for (const FCase& Case : Cases)
	{
		// Both outputs start with values that would be wrong in some or all cases, so a result
		// that was not written shows up.
		bool bNew = true;
		FSTLandmarkID Location{99};
		EXPECT_EQ(UWGStepTracker::GetGalleryTokensSinceOldDistance({Case.Old}, {Case.New}, bNew, Location), Case.Tokens)
		    << Case.Old << " -> " << Case.New;
		EXPECT_EQ(bNew, Case.bNew) << Case.Old << " -> " << Case.New;
		EXPECT_EQ(Location.Index, Case.Location) << Case.Old << " -> " << Case.New;
	}
	// A distance that is no walk leaves the caller's location.
	for (const float Bad : {-1.0f, std::nanf("")})
	{
		bool bNew = true;
		FSTLandmarkID Location{99};
		EXPECT_EQ(UWGStepTracker::GetGalleryTokensSinceOldDistance({0.0f}, {Bad}, bNew, Location), 0);
		// The flag is still written as false here, although the location is left alone.
		EXPECT_FALSE(bNew);
		EXPECT_EQ(Location.Index, 99);
	}

	// The first landmark's achievement stays once the walk has passed it.
	EXPECT_EQ(F.Tracker->GetUnlockedGuidebookAchievements({5000.0f}), (TSet<FString>{"a"}));
	EXPECT_EQ(F.Tracker->GetUnlockedGuidebookAchievements({20000.0f}), (TSet<FString>{"a", "b"}));
	// C is reached at 30000 but has an empty achievement, which must not enter the set.
	EXPECT_EQ(F.Tracker->GetUnlockedGuidebookAchievements({30000.0f}), (TSet<FString>{"a", "b"}));
}

TEST(StepTracker, WalksEndOnALoopOfLandmarks)
{
	FStepTrackerFixture F;
	// A -> B -> A with no distance: every walk must still end.
	const std::string Order = "\"##\\\\KeyOrder\\\\##\": [\"Name\"]";
	auto Row = [](const char* Key, const char* Next)
	{
		return std::string("\"") + Key + "\": {\"Zoom\": 0, \"Type\": \"Landmark\", \"State\": \"s\", \"LongTitle\": \"l\", " +
		       "\"ShortTitle\": \"t\", \"ThreeLetterTitle\": \"x\", \"Icon\": \"i\", \"Trivia\": \"v\", \"Next\": \"" + Next +
		       "\", \"Distance\": 0, \"Leg\": \"L\", \"GuidebookAchievement\": \"g" + Key + "\", \"GalleryTokens\": 1}";
	};
	F.WriteDatabase("{\"Dilemas\": {}, \"DilemaConditions\": {}, \"Legs\": {}, \"DilemaResults\": {}, \"Landmarks\": {" +
	                Order + ", " + Row("A", "B") + ", " + Row("B", "A") + "}, \"Trails\": {\"T\": {\"Index\": 0, \"Start\": \"A\"}}}");
	UWGStepTracker* Tracker = UWGStepTracker::CreateWGStepTracker(nullptr, nullptr);
	// The order stops when the walk comes back to A, so each landmark is listed once. No landmark
	// names itself here, so the usual end mark is absent.
	EXPECT_EQ(Tracker->GetDerivedTrailData({}).landmarkOrder.size(), 2u);
	// Both landmarks lie at distance 0, and the expected answer for that tie is the first one.
	EXPECT_EQ(Tracker->GetMostRecentLocation({100.0f}).Index, 0);
	EXPECT_EQ(Tracker->GetUnlockedGuidebookAchievements({100.0f}), (TSet<FString>{"gA", "gB"}));
	bool bNew = false;
	FSTLandmarkID Location;
	// An old distance of -1 lies before both landmarks, so each pays its single token once: 1 + 1
	// = 2.
	EXPECT_EQ(UWGStepTracker::GetGalleryTokensSinceOldDistance({-1.0f}, {100.0f}, bNew, Location), 2);
	DestroyObject(Tracker);
}

TEST(StepTracker, EmptyTablesGiveLandmarkZero)
{
	FStepTrackerFixture F;
	// Leaves a trail whose Start is an empty key and a landmark table without rows.
	F.WriteDatabase(TrailDatabase({}));
	UWGStepTracker* Tracker = UWGStepTracker::CreateWGStepTracker(nullptr, nullptr);
	EXPECT_EQ(Tracker->GetFinalLocation().Index, 0);
	EXPECT_EQ(Tracker->GetMostRecentLocation({5000.0f}).Index, 0);
	EXPECT_EQ(Tracker->GetLocationDistance({0}).Value, 0.0f);
	EXPECT_TRUE(Tracker->GetUnlockedGuidebookAchievements({5000.0f}).empty());
	bool bNew = true;
	FSTLandmarkID Location{4};
	EXPECT_EQ(UWGStepTracker::GetGalleryTokensSinceOldDistance({-1.0f}, {5000.0f}, bNew, Location), 0);
	// A valid distance overwrites the caller's 4 with 0 even on an empty trail, unlike a negative
	// or NaN distance, which leaves the location as it was.
	EXPECT_EQ(Location.Index, 0);
	// Without a source both questions answer false instead of failing.
	EXPECT_FALSE(Tracker->IsAvailable());
	EXPECT_FALSE(Tracker->IsAuthorised());
	DestroyObject(Tracker);
}

TEST(StepTracker, AMalformedDatabaseShowsTheDialogAndKeepsTheLastOne)
{
	FTrailFixture F;
	// The fractional Priority makes the load fail after the fixture has already loaded three
	// landmarks.
	F.WriteDatabase("{\"Dilemas\": {\"D\": {\"Priority\": 1.5}}}");
	F.Tracker->Init(F.Source);
	const TArray<FShownMessageDialog> Shown = FMessageDialog::GetShown();
	ASSERT_EQ(Shown.size(), 1u);
	EXPECT_EQ(Shown[0].Message, "Failed to load the database 'DBStepTracker/StepTrackerDB.json'.\nPlease make sure the "
	                            "database and the generated loading code is up to date.");
	EXPECT_EQ(Shown[0].Title, "");
	// The failed load must not empty or half replace the tables, so the three landmarks and the
	// final index 2 remain.
	EXPECT_EQ(GetStepTrackerDB().Landmarks.size(), 3u);
	EXPECT_EQ(F.Tracker->GetFinalLocation().Index, 2);
	// A missing file is no fault of the content: no dialog.
	std::remove((F.Folders.ProjectDir() + "Content/" + StepTrackerDBRelativePath).ToStdString().c_str());
	F.Tracker->Init(F.Source);
	// Still the one dialog from the malformed file; the second Init added none.
	EXPECT_EQ(FMessageDialog::GetShown().size(), 1u);
}

TEST(StepTracker, DataConflictsAndTheSource)
{
	FTrailFixture F;
	// Init binds the source and, being authorised, observes and queries it once.
	EXPECT_EQ(F.Source->Calls, (TArray<FString>{"StartAuthorisationObserving", "SetConflictResolver",
	                                            "StartDataObserving", "QueryData"}));
	EXPECT_FALSE(F.Tracker->IsReady());
	const FStepTrackerData Before = F.Tracker->GetStepTrackerData();
	// Before any data arrives the tracker reports a run starting now, which the fixed clock makes
	// exact, with nothing walked.
	EXPECT_EQ(Before.startDate, F.Clock.UtcNow());
	EXPECT_EQ(Before.totals.totalDistance.Value, 0.0f);
	int32 Updates = 0;
	F.Tracker->OnDataUpdated.AddLambda([&] { ++Updates; });
	F.Deliver(1234.0f);
	EXPECT_TRUE(F.Tracker->IsReady());
	EXPECT_EQ(Updates, 1);
	EXPECT_EQ(F.Tracker->GetStepTrackerData().totals.totalDistance.Value, 1234.0f);
	F.Tracker->MonitorAndQueryDataIfAllowed();
	// The four calls from Init are still all there are: asking again while already observing must
	// not register or query twice.
	EXPECT_EQ(F.Source->Calls.size(), 4u);

	// A conflict from another source is kept local at once; the own source's reaches the event.
	URecordingSource* Other = NewObject<URecordingSource>();
	// Starts a new log, which the last check of this test reads as a whole.
	F.Source->Calls.clear();
	F.Source->Resolver.ExecuteIfBound(TScriptInterface<IWGStepTrackerDataSourceInterface>(Other), {}, {});
	EXPECT_EQ(Other->Calls, (TArray<FString>{"KeepLocal"}));
	EXPECT_TRUE(F.Source->Calls.empty());
	F.Source->Resolver.ExecuteIfBound(TScriptInterface<IWGStepTrackerDataSourceInterface>(F.Source), {}, {});
	// No conflict handler is bound in this test, and the source is still answered with KeepLocal.
	EXPECT_EQ(F.Source->Calls, (TArray<FString>{"KeepLocal"}));
	DestroyObject(Other);

	// KeepExternal and a restart clear the dilemma state; KeepLocal keeps it.
	auto StoreSomething = [] { FPlatformMisc::SetStoredValue(StepTrackerStore, StepTrackerDilemaSection, "LastSelectedOption", "OptionA"); };
	auto Stored = []
	{
		FString Value;
		FPlatformMisc::GetStoredValue(StepTrackerStore, StepTrackerDilemaSection, "LastSelectedOption", Value);
		return Value;
	};
	StoreSomething();
	F.Tracker->ResolveConflict(EStepTrackerConflictResolution::KeepLocal);
	EXPECT_EQ(Stored(), "OptionA");
	F.Tracker->ResolveConflict(EStepTrackerConflictResolution::KeepExternal);
	// Cleared state reads back as the text "None", not as an empty string.
	EXPECT_EQ(Stored(), "None");
	// Stored again because KeepExternal has just cleared it; otherwise the check after RestartRun
	// would pass without the restart doing anything.
	StoreSomething();
	F.Tracker->RestartRun();
	EXPECT_EQ(Stored(), "None");
	// The first KeepLocal comes from the resolver above, the other three entries from the direct
	// calls on the tracker.
	EXPECT_EQ(F.Source->Calls, (TArray<FString>{"KeepLocal", "KeepLocal", "KeepExternal", "RestartRun"}));
}
