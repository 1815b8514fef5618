// The featured contract and journey: the class preferred, the draw within it stable for a local day, and the
// entries that are never featured.

#include "LiveContentFixture.h"

#include "GameFramework/Actor.h"
#include "GameFramework/EngineLoop.h"
#include "GameFramework/World.h"
#include "GameInstance/WGGameInstance.h"
#include "LiveContent/FeaturedContent.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
	// Lies outside 0 to 4, the types MakeDb gives the other scenarios, so only scenario 5 counts
	// as GoneFishin.
	constexpr int32 GoneFishin = 9;

	// Row is a row of UnlockableContracts, not of the contract it offers; the answers in the tests
	// are such rows too.
	FProfileUnlockableContract Contract(int32 Row, bool bUnlocked, bool bCompleted, bool bSeen)
	{
		FProfileUnlockableContract Entry;
		Entry.UnlockableContractID = FUnlockableContract_ID(Row);
		Entry.bIsUnlocked = bUnlocked;
		Entry.bIsCompleted = bCompleted;
		Entry.bIsPurchaseSeen = bSeen;
		return Entry;
	}

	// The defaults describe an unlocked journey that is neither finished nor saved, so a case
	// spells out only what differs.
	FProfileScenario Journey(int32 Row, bool bUnlocked, bool bCompleted = false, bool bSaved = false)
	{
		FProfileScenario Entry;
		Entry.ScenarioID = FScenario_ID(Row);
		Entry.bIsUnlocked = bUnlocked;
		Entry.bIsCompleted = bCompleted;
		Entry.bHasVovovIza = bSaved;
		return Entry;
	}

	// Unlockable contracts 0-3 offer contracts 10-13; scenarios 0-5 have types 0-5, scenario 5 is GoneFishin. A
	// weekly schedule of contract 12 runs on Mondays from 2021-01-04.
	GameDB MakeDb()
	{
		GameDB Db;
		Db.UnlockableContracts.resize(4);
		for (int32 Row = 0; Row < 4; ++Row)
		{
			// The offset of 10 keeps the two kinds of row apart: the scheduled contract 12 has to
			// be traced back to entry 2, and code that mixed them up would give a wrong answer.
			Db.UnlockableContracts[size_t(Row)].Contract = 10 + Row;
		}
		Db.ContractSchedules = {{"2021.01.04-00.00.00", 24.0f, int32(EEventFrequency::Weekly), 1, 12}};
		Db.Scenarios.resize(6);
		for (int32 Row = 0; Row < 5; ++Row)
		{
			Db.Scenarios[size_t(Row)].Type = Row;
		}
		Db.Scenarios[5].Type = GoneFishin;
		// The type is looked up through this global setting, so it has to agree with scenario 5's
		// type above.
		Db.GlobalScenarioTypes.GoneFishin = GoneFishin;
		return Db;
	}

	// Asks for the answer on 200 consecutive days and returns the distinct ones. Comparing that
	// set exactly shows both that each expected entry is drawn at some time and that no other one
	// is. The days are fixed, so the outcome is the same in each run.
	template <typename TFunction>
	std::set<int32> AnswersOverDays(TFunction&& Answer)
	{
		std::set<int32> Seen;
		for (uint32 Day = 738000; Day < 738200; ++Day)
		{
			Seen.insert(Answer(Day));
		}
		return Seen;
	}
}

// Among unlocked entries an unseen purchase comes before a seen one, and a seen one before a
// completed one. The completed entries carry both values of the seen flag, which shows that
// completion decides before it. Locked entries are used when nothing is unlocked, with the running
// contract's entry preferred.
TEST(FeaturedContent, TheContractOfTheBestClassWins)
{
	const GameDB Db = MakeDb();
	const FDateTime Monday(2021, 1, 11, 12);
	// No occurrence runs on this day, but the schedule's placeholder still names contract 12, so
	// entry 2 is preferred just as on Monday.
	const FDateTime Tuesday(2021, 1, 12, 12);
	const struct
	{
		const char* Name;
		TArray<FProfileUnlockableContract> Entries;
		// Separate from the day that seeds the draw: this time only decides which contract is
		// running.
		FDateTime ContractsTime;
		std::set<int32> Answers; // over 200 days
	} Cases[] = {
		{"nothing unlocked: the entry of the contract running now",
		 {Contract(0, false, false, false), Contract(1, false, false, false), Contract(2, false, false, false)}, Monday,
		 {2}},
		{"nothing unlocked, the placeholder's contract", {Contract(3, false, false, false), Contract(2, false, false, false)},
		 Tuesday, {2}},
		{"nothing unlocked, no entry of the running contract: any locked one",
		 {Contract(0, false, false, false), Contract(1, false, false, false)}, Monday, {0, 1}},
		{"a purchase not yet seen beats completed ones",
		 {Contract(0, true, true, false), Contract(1, true, false, false), Contract(2, true, true, true)}, Monday, {1}},
		{"a seen purchase beats a completed one", {Contract(0, true, true, false), Contract(3, true, false, true)}, Monday,
		 {3}},
		{"two unseen purchases share the days", {Contract(0, true, false, false), Contract(3, true, false, false)},
		 Monday, {0, 3}},
		{"no entries: row 0", {}, Monday, {0}},
	};
	for (const auto& Case : Cases)
	{
		FGameSaveDetails Save;
		Save.UnlockableContracts = Case.Entries;
		EXPECT_EQ(AnswersOverDays([&](uint32 Day)
		                          { return ComputeFeaturedContract(Db, Save, Day, Case.ContractsTime).GetIndex(); }),
		          Case.Answers)
			<< Case.Name;
	}
	// Without a readable schedule nothing is running: row 0 rather than an entry of no contract.
	GameDB Unscheduled = MakeDb();
	// An unreadable date leaves not even a placeholder. The answer is then row 0, although the
	// save lists only entries 2 and 3; with a running contract that has no entry, a locked one
	// would be drawn instead.
	Unscheduled.ContractSchedules[0].StartDate = "someday";
	FGameSaveDetails Locked;
	Locked.UnlockableContracts = {Contract(2, false, false, false), Contract(3, false, false, false)};
	EXPECT_EQ(ComputeFeaturedContract(Unscheduled, Locked, 738000, Monday).GetIndex(), 0);
}

// Candidates are unlocked journeys that are unfinished and unlock a class or wagon, or that lead
// to a journey still locked. Scenario 2 qualifies although completed, because 4 is locked;
// scenario 3 does not, because 0 is already unlocked. Without candidates the choice falls back
// step by step: journeys without a saved run, saved ones, the run in progress, locked ones, and at
// last the whole list.
TEST(FeaturedContent, TheJourneyStillUnlocksSomethingButIsNeverTheRunInProgressOrGoneFishin)
{
	GameDB Db = MakeDb();
	Db.CharacterClasses.resize(1);
	Db.CharacterClasses[0].UnlockScenarioType = 1; // finishing scenario 1 unlocks a class
	Db.Wagons.resize(1);
	// Without the GoneFishin exclusion this would make scenario 5 a candidate in the first two
	// cases.
	Db.Wagons[0].UnlockScenarioType = GoneFishin; // and scenario 5, a GoneFishin one, a wagon
	Db.ScenarioUnlocks = {{2, 4}, {3, 0}};         // 2 leads to 4 (locked); 3 leads to 0 (unlocked)
	const struct
	{
		const char* Name;
		TArray<FProfileScenario> Entries;
		// A position in Entries, not a scenario row; -1 means no run. In the third case 2 points
		// at the entry of scenario 3, which is why 3 is missing from the answers.
		int32 InProgress;
		std::set<int32> Answers;
	} Cases[] = {
		{"unfinished unlockers and a lead to a locked journey",
		 {Journey(0, true), Journey(1, true), Journey(2, true, true), Journey(3, true), Journey(4, false),
		  Journey(5, true)},
		 -1, {1, 2}},
		{"the run in progress leaves the candidates",
		 {Journey(0, true), Journey(1, true), Journey(2, true, true), Journey(3, true), Journey(4, false),
		  Journey(5, true)},
		 1, {2}},
		{"no candidates: the journeys without a saved run, not the one in progress",
		 {Journey(0, true), Journey(1, true, true), Journey(3, true), Journey(5, true)}, 2, {0, 1}},
		{"then a saved run before the run in progress",
		 {Journey(0, true, false, true), Journey(1, true, true, true), Journey(3, true, false, true), Journey(5, true)},
		 2, {0, 1}},
		{"only the run in progress and a locked one", {Journey(0, false), Journey(3, true, false, true)}, 1, {3}},
		{"only locked journeys", {Journey(0, false), Journey(4, false), Journey(5, false)}, -1, {0, 4}},
		{"only GoneFishin: a draw over the list", {Journey(5, true), Journey(5, false)}, -1, {5}},
		{"no entries: row 0", {}, -1, {0}},
	};
	for (const auto& Case : Cases)
	{
		FGameSaveDetails Save;
		Save.Scenarios = Case.Entries;
		Save.GameInProgressScenario = Case.InProgress;
		EXPECT_EQ(AnswersOverDays([&](uint32 Day) { return ComputeFeaturedJourney(Db, Save, Day).GetIndex(); }),
		          Case.Answers)
			<< Case.Name;
	}
}

// The free functions take the day as an argument, while the class functions derive it from the
// installed clock. Both must agree for moments on either side of midnight.
TEST(FeaturedContent, OneAnswerAllDayOnTheDevicesLocalDay)
{
	// Days since 0001-01-01 of the local time: 2024-05-01 is day 739006 (Python's toordinal() - 1).
	EXPECT_EQ(GetFeaturedSeedOfDay(FDateTime(2024, 5, 1)), 739006u);
	// The time of day is dropped, so the last second of a day has the same seed as its first.
	EXPECT_EQ(GetFeaturedSeedOfDay(FDateTime(2024, 5, 1, 23, 59, 59)), 739006u);
	EXPECT_EQ(GetFeaturedSeedOfDay(FDateTime(2024, 5, 2)), 739007u);

	FEngineLoop Game;
	auto* Instance = static_cast<UWGGameInstance*>(Game.Init(std::make_unique<UWGGameInstance>()));
	Instance->GameDB = MakeDb();
	AActor* Thing = Game.GetWorld()->SpawnActor<AActor>("Thing");
	FGameSaveDetails Save;
	// Three purchases of the same class leave the choice to the day's seed; a single best entry
	// would give the same answer on a wrong day.
	Save.UnlockableContracts = {Contract(0, true, false, false), Contract(1, true, false, false),
	                            Contract(3, true, false, false)};
	Save.Scenarios = {Journey(0, true), Journey(1, true), Journey(2, true), Journey(3, true)};
	// 23:30 UTC at +02:00 is already the next local day, 00:30 at -02:00 still the day before.
	const struct
	{
		FDateTime Utc;
		FTimespan Offset;
		// The date of Utc plus Offset: 23:30 on May 1 plus two hours is 01:30 on May 2, and 00:30
		// on May 3 minus two hours is 22:30 on May 2.
		FDateTime LocalDay;
	} Moments[] = {
		{FDateTime(2024, 5, 1, 0, 30), FTimespan(), FDateTime(2024, 5, 1)},
		{FDateTime(2024, 5, 1, 23, 30), FTimespan(), FDateTime(2024, 5, 1)},
		{FDateTime(2024, 5, 1, 23, 30), FTimespan(2, 0, 0), FDateTime(2024, 5, 2)},
		{FDateTime(2024, 5, 3, 0, 30), FTimespan(-2, 0, 0), FDateTime(2024, 5, 2)},
	};
	for (const auto& Moment : Moments)
	{
		FFixedDateTimeClock Clock(Moment.Utc, Moment.Offset);
		// Declared after Clock and so destroyed before it, which keeps the installed clock alive
		// for as long as it is in use.
		FScopedDateTimeClock Installed(Clock);
		const uint32 Day = GetFeaturedSeedOfDay(Moment.LocalDay);
		// The seed comes from the local day, but the contract running is looked up in UTC.
		EXPECT_EQ(UWGFeaturedContract::GetFeaturedContract(Save, Thing),
		          ComputeFeaturedContract(Instance->GameDB, Save, Day, Moment.Utc));
		EXPECT_EQ(UWGFeaturedJourney::GetFeaturedJourney(Save, Thing),
		          ComputeFeaturedJourney(Instance->GameDB, Save, Day));
	}
	Game.Exit();
	// Without a world context there is no database to choose from, and the answer is row 0
	// whatever the save holds.
	EXPECT_EQ(UWGFeaturedContract::GetFeaturedContract(Save, nullptr).GetIndex(), 0);
	EXPECT_EQ(UWGFeaturedJourney::GetFeaturedJourney(Save, nullptr).GetIndex(), 0);
}
