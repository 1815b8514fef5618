/*
 * Checks which notifications the stats interface lists for a span of UTC time, the text that a
 * step-progress one carries, and which unplayed journey is picked for an hour. A test first
 * installs a fixed clock two hours ahead of UTC, then fills emptied notification tables and builds
 * the stats data from them. The tables' row indexes are the ids that the expected lists name. The
 * clock, the string table and the step landmarks are installed for the length of a test only.
 */
#include "GameDB/DatabaseTexts.h"
#include "GameFramework/EngineLoop.h"
#include "GameFramework/World.h"
#include "GameInstance/WGGameInstance.h"
#include "Internationalization/StringTable.h"
#include "SaveData/NotificationSchedule.h"
#include "SaveDataGenerator.h"
#include "StatsTestSupport.h"
#include "StepLandmarksFixture.h"

#include <gtest/gtest.h>

namespace
{
	// Local time runs two hours ahead of UTC in every test here.
	const FTimespan Offset = FTimespan::FromHours(2);

	// The sample database with its four notification tables emptied, so that ids start at 0 in the
	// order of the Add calls. AddOneOff and AddRecurring tie a notification to a group by the
	// indexes that AddGroup and AddNotification returned.
	struct FNotificationDb
	{
		GameDB Db = SampleSaveGameDB();

		FNotificationDb()
		{
			Db.NotificationGroups.clear();
			Db.NotificationOneOffs.clear();
			Db.NotificationRecurrings.clear();
			Db.Notifications.clear();
		}
		uint32 AddGroup(const char* Start, EEventFrequency Frequency, bool bUtc = false)
		{
			Db.NotificationGroups.push_back({"G", Start, bUtc, int32(Frequency), 1});
			return uint32(Db.NotificationGroups.size() - 1);
		}
		uint32 AddNotification(ENotificationAction Action = ENotificationAction::None,
		                       ENotificationCondition Condition = ENotificationCondition::None)
		{
			// The key comes from the table's size: the first notification is N0, with N0_Title and
			// N0_Body as its text keys, which the step progress test puts into the string table.
			const std::string Key = "N" + std::to_string(Db.Notifications.size());
			Db.Notifications.push_back({Key, Key + "_Title", Key + "_Body", int32(Action), int32(Condition)});
			return uint32(Db.Notifications.size() - 1);
		}
		void AddOneOff(uint32 Group, uint32 Notification)
		{
			Db.NotificationOneOffs.push_back({int32(Group), 0, int32(Notification)});
		}
		void AddRecurring(uint32 Group, int32 Priority, uint32 Notification)
		{
			Db.NotificationRecurrings.push_back({int32(Group), Priority, int32(Notification)});
		}
	};

	/** Local wall-clock time as UTC. */
	FDateTime LocalToUtc(int32 Year, int32 Month, int32 Day, int32 Hour, int32 Minute = 0)
	{
		return FDateTime(Year, Month, Day, Hour, Minute) - Offset;
	}

	struct FShown
	{
		FDateTime Utc;
		int32 Notification;
		int32 Priority;
		bool operator==(const FShown&) const = default;
	};

	std::vector<FShown> Schedule(const FStatsData& Data, const FDateTime& From, const FDateTime& To)
	{
		// The array goes in with a default entry that no expected list contains, so a call that
		// appended instead of starting afresh would fail the comparisons.
		TArray<FNotificationInstance> Notifications{FNotificationInstance{}};
		Data.Stats().GetNotifications_Implementation(From, To, Notifications);
		std::vector<FShown> Out;
		for (const FNotificationInstance& Instance : Notifications)
		{
			Out.push_back({Instance.DisplayTimeUTC, Instance.NotificationID.GetIndex(), Instance.Priority});
		}
		return Out;
	}

	std::ostream& operator<<(std::ostream& Stream, const FShown& Shown)
	{
		return Stream << *Shown.Utc.ToIso8601() << " #" << Shown.Notification << " p" << Shown.Priority;
	}
}

TEST(NotificationSchedule, OneNotificationADayTheOneOffFirst)
{
	// Scope is declared after Clock and so is destroyed before it, which keeps the installed clock
	// alive for as long as it is in use.
	FFixedDateTimeClock Clock(FDateTime(2025, 3, 10, 8), Offset);
	FScopedDateTimeClock Scope(Clock);
	FNotificationDb Tables;
	const uint32 Morning = Tables.AddGroup("2025.01.01-09.00.00", EEventFrequency::Daily);
	const uint32 Evening = Tables.AddGroup("2025.01.01-18.00.00", EEventFrequency::Daily);
	const uint32 OneOff = Tables.AddNotification();
	const uint32 Recurring = Tables.AddNotification();
	Tables.AddOneOff(Morning, OneOff);
	Tables.AddRecurring(Evening, 5, Recurring);
	FStatsData Data(Tables.Db);

	// 09:00 takes the day's slot before the span drops it, so the 18:00 one never shows.
	EXPECT_EQ(Schedule(Data, LocalToUtc(2025, 3, 10, 10), LocalToUtc(2025, 3, 10, 22)), std::vector<FShown>());
	// Over three days the one-off shows once, then the evening's recurring one takes the days.
	const std::vector<FShown> Expected = {{LocalToUtc(2025, 3, 10, 9), int32(OneOff), 0},
	                                      {LocalToUtc(2025, 3, 11, 18), int32(Recurring), 5},
	                                      {LocalToUtc(2025, 3, 12, 18), int32(Recurring), 5}};
	EXPECT_EQ(Schedule(Data, LocalToUtc(2025, 3, 10, 0), LocalToUtc(2025, 3, 12, 23, 59)), Expected);
	// Every call starts again from the profile's displayed set.
	EXPECT_EQ(Schedule(Data, LocalToUtc(2025, 3, 10, 0), LocalToUtc(2025, 3, 12, 23, 59)), Expected);
	// With the one-off already in the displayed set, 09:00 has nothing to show and leaves the
	// day's slot to the recurring one at 18:00.
	Data.Profile.DisplayedOneOffNotifications = {OneOff};
	EXPECT_EQ(Schedule(Data, LocalToUtc(2025, 3, 10, 0), LocalToUtc(2025, 3, 10, 23, 59)),
	          (std::vector<FShown>{{LocalToUtc(2025, 3, 10, 18), int32(Recurring), 5}}));
}

TEST(NotificationSchedule, GroupsStartAtTheirFirstFiringInTheSpan)
{
	FFixedDateTimeClock Clock(FDateTime(2024, 6, 1), Offset);
	FScopedDateTimeClock Scope(Clock);
	FNotificationDb Tables;
	// A weekly group months old (Mondays 08:00 local); a UTC one (Wednesdays 06:00 UTC, 08:00 local); one that no
	// parser reads; one whose frequency never moves it on, long before the span.
	const uint32 Weekly = Tables.AddGroup("2024.01.01-08.00.00", EEventFrequency::Weekly);
	// 3 January 2024 was a Wednesday; 22 weeks later is 5 June, the first firing of the span. The
	// Monday group starts on 1 January and reaches the span after 23 weeks, on 10 June.
	const uint32 Utc = Tables.AddGroup("2024-01-03T06:00:00Z", EEventFrequency::Weekly, true);
	const uint32 Broken = Tables.AddGroup("someday", EEventFrequency::Daily);
	// That the call returns at all shows that the search for a first firing ends even when a step
	// leaves the date where it was.
	const uint32 Stuck = Tables.AddGroup("2023.01.01-08.00.00", EEventFrequency(9));
	for (const uint32 Group : {Weekly, Utc, Broken, Stuck})
	{
		// Notification ids follow the loop: Weekly gets 0, Utc 1, Broken 2 and Stuck 3. The
		// expected list holds only 0 and 1, so the last two groups contribute nothing.
		Tables.AddRecurring(Group, 1, Tables.AddNotification());
	}
	FStatsData Data(Tables.Db);
	EXPECT_EQ(Schedule(Data, FDateTime(2024, 6, 5), FDateTime(2024, 6, 18)),
	          (std::vector<FShown>{{FDateTime(2024, 6, 5, 6), 1, 1},
	                               {LocalToUtc(2024, 6, 10, 8), 0, 1},
	                               {FDateTime(2024, 6, 12, 6), 1, 1},
	                               {LocalToUtc(2024, 6, 17, 8), 0, 1}}));
	// Override changes nothing.
	TArray<FNotificationInstance> Always;
	TArray<FNotificationInstance> Plain;
	Data.Stats().DebugGetNotifications_Implementation(FDateTime(2024, 6, 5), FDateTime(2024, 6, 18), Always,
	                                                   EDebugNotificationConditionOverride::DebugAlways);
	Data.Stats().GetNotifications_Implementation(FDateTime(2024, 6, 5), FDateTime(2024, 6, 18), Plain);
	EXPECT_EQ(Always.size(), Plain.size());
}

namespace
{
	// Gives the landmark index that the test chose instead of working it out from the distance, so
	// both stages of the walk can be shown with the same 420 steps.
	class UWalkingGameInstance : public UWGGameInstance
	{
	public:
		void GetCurrentStepLocation(const FMeters&, int32& LocationId) override { LocationId = Landmark; }
		int32 Landmark = 0;
	};
}

TEST(NotificationSchedule, StepProgressTellsTheLandmarkAndTheDays)
{
	FFixedDateTimeClock Clock(FDateTime(2025, 5, 20, 12), Offset);
	FScopedDateTimeClock Scope(Clock);
	FEngineLoop Game;
	auto* Instance = static_cast<UWalkingGameInstance*>(Game.Init(std::make_unique<UWalkingGameInstance>()));
	AActor* Owner = Game.GetWorld()->SpawnActor<AActor>("Owner");

	// The registry outlives the test. Holding the earlier table here keeps it alive while another
	// is registered under its id, so it can be put back at the end.
	const std::shared_ptr<const FStringTable> Previous =
	    FStringTableRegistry::Get().FindStringTable(FName(DatabaseStringTableId));
	auto Table = std::make_shared<FStringTable>();
	Table->SetSourceString("N0_Title", "Keep walking");
	Table->SetSourceString("N0_Body", "{Num0} days since {LocationPrevious}; {Num1} steps");
	Table->SetSourceString("WalkDone", "Finished at {LocationPrevious} in {Num0} days, {Num1} steps");
	Table->SetSourceString("Ford_Title", "Ford");
	Table->SetSourceString("Summit_Title", "Summit");
	FStringTableRegistry::Get().RegisterStringTable(DatabaseStringTableId, Table);

	FNotificationDb Tables;
	const uint32 Group = Tables.AddGroup("2025.01.01-19.00.00", EEventFrequency::Daily);
	Tables.AddRecurring(Group, 0, Tables.AddNotification(ENotificationAction::ShowStepProgress));
	Tables.Db.GlobalNotificationSettings.VAVCompleteStepProgressDescription = "WalkDone";
	FStatsData Data(Tables.Db);
	FWGStatsContext Context = Data.Context();
	// An actor in the running game's world links the context to the game instance whose Landmark
	// the cases set.
	Context.Owner = Owner;
	Data.Profile.StepTrackerData.TotalSteps = 420;
	Data.Profile.StepTrackerData.StartDate = LocalToUtc(2025, 5, 1, 7);
	// 23:00 on the 18th to the notification's 19:00 on the 20th is only 44 hours, yet two calendar
	// days, so dividing elapsed time by 24 hours would give 1 instead of the expected 2. The
	// finished walk runs from 1 May to this date: 18 - 1 + 1 = 18 days.
	Data.Profile.StepTrackerData.RecentLocationDate = LocalToUtc(2025, 5, 18, 23);

	const FScopedStepLandmarks Trail({"Ford_Title", "Summit_Title"});
	struct FCase
	{
		int32 Landmark;
		const char* Text;
	};
	// On the way: local days since the landmark was reached. At the end: the walk's days, both ends counted.
	for (const FCase& Case : {FCase{0, "2 days since Ford; 420 steps"},
	                          FCase{1, "Finished at Summit in 18 days, 420 steps"}})
	{
		Instance->Landmark = Case.Landmark;
		TArray<FNotificationInstance> Notifications;
		FDetachedStatsContext(Context).GetNotifications_Implementation(LocalToUtc(2025, 5, 20, 0),
		                                                               LocalToUtc(2025, 5, 20, 23), Notifications);
		ASSERT_EQ(Notifications.size(), 1u);
		EXPECT_EQ(Notifications[0].Title.ToString(), "Keep walking");
		EXPECT_EQ(Notifications[0].Description.ToString(), Case.Text);
	}
	// Later tests must not find this test's strings: the earlier table returns, or the id is freed
	// if there was none.
	if (Previous)
	{
		FStringTableRegistry::Get().RegisterStringTable(DatabaseStringTableId, std::const_pointer_cast<FStringTable>(Previous));
	}
	else
	{
		FStringTableRegistry::Get().UnregisterStringTable(FName(DatabaseStringTableId));
	}
	Game.Exit();
}

TEST(NotificationSchedule, UnplayedJourneyIsFixedWithinAnHour)
{
	FFixedDateTimeClock Clock(FDateTime(2025, 5, 20, 12), Offset);
	FScopedDateTimeClock Scope(Clock);
	FNotificationDb Tables;
	GameDB& Db = Tables.Db;
	// Six visible journeys, each with one unlocked scenario; the null journey stays hidden.
	const ScenarioTypesRow Template = Db.ScenarioTypes[0];
	// Both templates are copies, since the clear calls below destroy the rows they were read from.
	const ScenariosRow ScenarioTemplate = Db.Scenarios[0];
	Db.ScenarioTypes.clear();
	Db.Scenarios.clear();
	Db.ScenarioTypes.push_back(Template);
	Db.ScenarioTypes[0].IsHidden = true;
	Db.GlobalNulls.ScenarioType = 0;
	for (int32 Type = 1; Type <= 6; ++Type)
	{
		ScenarioTypesRow Row = Template;
		Row.Name = "Journey" + std::to_string(Type);
		Row.IsHidden = false;
		Row.NotificationDescription = "Journey_Body";
		Db.ScenarioTypes.push_back(Row);
		ScenariosRow Scenario = ScenarioTemplate;
		Scenario.Type = Type;
		Scenario.bIsUnlocked = Type != 6; // the sixth is unlocked by the run state instead
		Db.Scenarios.push_back(Scenario);
	}
	FStatsData Data(Db);
	// The scenario table has no null row, so journey n owns scenario n - 1 and index 5 unlocks
	// journey 6.
	Data.Run.ScenariosUnlocked = {5};
	const FWGStatsContext Context = Data.Context();
	const FDateTime Hour(2025, 5, 20, 14);
	const FScenarioType_ID Chosen = FindUnplayedJourney(Context, Hour);
	EXPECT_NE(Chosen.GetIndex(), 0);
	std::set<int32> Seen;
	for (int32 Minute = 0; Minute < 60; Minute += 7)
	{
		EXPECT_EQ(FindUnplayedJourney(Context, Hour + FTimespan::FromMinutes(Minute)), Chosen);
	}
	for (int32 Hours = 0; Hours < 48; ++Hours)
	{
		Seen.insert(FindUnplayedJourney(Context, Hour + FTimespan::FromHours(Hours)).GetIndex());
	}
	EXPECT_GT(Seen.size(), 2u);
	EXPECT_EQ(Seen.count(0), 0u);
	// Hidden, described as "None", finished, saved and played journeys are skipped; with none left, the null row.
	Data.Db.ScenarioTypes[1].NotificationDescription = "None";
	Data.Run.ScenarioTypesComplete = {2};
	// Saved journeys are matched by name without letter case: JOURNEY3 rules out Journey3. For
	// journey 4 below, an empty stats record is already enough to count as played.
	Data.ActiveScenarios = {FString("JOURNEY3")};
	Data.Profile.ScenarioStats[FName("Journey4")] = FScenarioStats();
	Data.Db.ScenarioTypes[5].IsHidden = true;
	for (int32 Hours = 0; Hours < 24; ++Hours)
	{
		EXPECT_EQ(FindUnplayedJourney(Data.Context(), Hour + FTimespan::FromHours(Hours)).GetIndex(), 6);
	}
	// Journey 6 was open only through this set, so nothing is left to pick.
	Data.Run.ScenariosUnlocked.clear();
	EXPECT_EQ(FindUnplayedJourney(Data.Context(), Hour).GetIndex(), 0);
	// Empty tables: the null row, nothing read out of range.
	Data.Db.ScenarioTypes.clear();
	Data.Db.Scenarios.clear();
	EXPECT_EQ(FindUnplayedJourney(Data.Context(), Hour).GetIndex(), 0);
}
