// The contract calendar: occurrences running at a moment and upcoming in a window, the placeholder when none is,
// schedules that never move on, and a contract's listed modifier rows.

#include "LiveContentFixture.h"

#include "GameFramework/Actor.h"
#include "GameFramework/EngineLoop.h"
#include "GameFramework/World.h"
#include "GameInstance/WGGameInstance.h"
#include "LiveContent/ContractScheduling.h"
#include "LiveContent/LiveContentTime.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
	// "contract start end" per entry, the times as "%Y-%m-%d %H:%M".
	std::string Describe(const TArray<FWGContractSchedulingInfo>& Contracts)
	{
		// An empty array yields an empty string, which is how a case expects no contracts at all.
		std::string Text;
		for (const FWGContractSchedulingInfo& Info : Contracts)
		{
			// The separator goes in front of each entry but the first. Times are cut to the
			// minute, so a difference in seconds would not show in a comparison.
			Text += (Text.empty() ? "" : ", ") + std::to_string(Info.Contract.GetIndex()) + " " +
			        Info.StartTime.ToString("%Y-%m-%d %H:%M").ToStdString() + " " +
			        Info.EndTime.ToString("%Y-%m-%d %H:%M").ToStdString();
		}
		return Text;
	}

	// The row keeps its frequency as a plain int32, hence the cast. A frequency outside the enum
	// cannot go through this helper; the case that needs one builds its row directly with 9.
	ContractSchedulesRow Schedule(const char* Start, float Hours, EEventFrequency Frequency, int32 Period,
	                              int32 Contract)
	{
		return {Start, Hours, int32(Frequency), Period, Contract};
	}
}

// The end of an occurrence is exclusive: at 2021-01-12 00:00 the day that began on the 11th no
// longer runs, and the placeholder is returned instead. The placeholder starts at From and ends at
// the row's first start even when that is already past, so its end may lie before its start, as in
// 2021-01-12 to 2021-01-04. Code that uses these entries must not assume a positive length.
TEST(ContractScheduling, TheFixturesWeeklyDayRunsAndComesBack)
{
	const GameDB& Db = LiveContentFixtureDb(); // 24 hours every week from 2021-01-04, contract row 0
	const struct
	{
		const char* Name;
		// Equal From and To ask about a single moment.
		FDateTime From;
		FDateTime To;
		// True asks for occurrences running in the window, with the placeholder when there are
		// none; false asks for those that start after From and no later than To, without a
		// placeholder.
		bool bRunning;
		// The text Describe gives, so the order of the entries is checked too.
		const char* Expected;
	} Cases[] = {
		{"inside the second occurrence", FDateTime(2021, 1, 11, 12), FDateTime(2021, 1, 11, 12), true,
		 "0 2021-01-11 00:00 2021-01-12 00:00"},
		{"at its first start", FDateTime(2021, 1, 4), FDateTime(2021, 1, 4), true, "0 2021-01-04 00:00 2021-01-05 00:00"},
		{"at its end: the placeholder until the row's first start", FDateTime(2021, 1, 12), FDateTime(2021, 1, 12), true,
		 "0 2021-01-12 00:00 2021-01-04 00:00"},
		{"before any occurrence", FDateTime(2020, 12, 1), FDateTime(2020, 12, 1), true,
		 "0 2020-12-01 00:00 2021-01-04 00:00"},
		{"upcoming: From excluded, To included", FDateTime(2021, 1, 4), FDateTime(2021, 1, 18), false,
		 "0 2021-01-11 00:00 2021-01-12 00:00, 0 2021-01-18 00:00 2021-01-19 00:00"},
		{"running over a window: those ending after From", FDateTime(2021, 1, 4, 12), FDateTime(2021, 1, 11), true,
		 "0 2021-01-04 00:00 2021-01-05 00:00, 0 2021-01-11 00:00 2021-01-12 00:00"},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(Describe(CollectScheduledContracts(Db, Case.From, Case.To, Case.bRunning)), Case.Expected) << Case.Name;
	}
}

// Results are grouped by row and not merged by time: contract 2 starts on 2021-01-02 but is listed
// after contract 1's last start on the 10th. A row whose step cannot advance, by period or by
// frequency, must still end the walk after one occurrence, or a window up to 2030 would never
// finish.
TEST(ContractScheduling, RowsKeepTableOrderAndOddRowsEndOrAreSkipped)
{
	using enum EEventFrequency;
	const struct
	{
		const char* Name;
		// Start keys appear here in three readable forms: the dotted one of the tables, an HTTP
		// date and ISO 8601. A key in none of them removes its row from the result and from the
		// choice of the placeholder.
		TArray<ContractSchedulesRow> Rows;
		FDateTime From;
		FDateTime To;
		bool bRunning;
		// For the three-day row the start on 2021-01-01 equals From and is left out, which leaves
		// the 4th, 7th and 10th, the last equal to To. The monthly row keeps its day of the month,
		// so February, April and June yield nothing and the 31st is not moved to a month's last
		// day.
		const char* Expected;
	} Cases[] = {
		{"rows in table order, each in time order",
		 {Schedule("2021.01.01-00.00.00", 48.0f, Daily, 3, 1), Schedule("2021.01.02-00.00.00", 1.0f, Weekly, 1, 2)},
		 FDateTime(2021, 1, 1), FDateTime(2021, 1, 10), false,
		 "1 2021-01-04 00:00 2021-01-06 00:00, 1 2021-01-07 00:00 2021-01-09 00:00, 1 2021-01-10 00:00 2021-01-12 00:00, "
		 "2 2021-01-02 00:00 2021-01-02 01:00, 2 2021-01-09 00:00 2021-01-09 01:00"},
		{"monthly from the 31st skips the short months",
		 {Schedule("2021.01.31-10.30.00", 2.0f, Monthly, 1, 4)}, FDateTime(2021, 2, 1), FDateTime(2021, 8, 1), false,
		 "4 2021-03-31 10:30 2021-03-31 12:30, 4 2021-05-31 10:30 2021-05-31 12:30, 4 2021-07-31 10:30 2021-07-31 12:30"},
		{"a period of 0 occurs once", {Schedule("2021.06.01-00.00.00", 24.0f, Daily, 0, 5)}, FDateTime(2021, 1, 1),
		 FDateTime(2030, 1, 1), false, "5 2021-06-01 00:00 2021-06-02 00:00"},
		{"a negative period occurs once", {Schedule("2021.06.01-00.00.00", 24.0f, Weekly, -2, 5)},
		 FDateTime(2021, 6, 1, 1), FDateTime(2021, 6, 1, 1), true, "5 2021-06-01 00:00 2021-06-02 00:00"},
		{"an unknown frequency occurs once", {{"2021.06.01-00.00.00", 24.0f, 9, 1, 6}}, FDateTime(2021, 1, 1),
		 FDateTime(2030, 1, 1), false, "6 2021-06-01 00:00 2021-06-02 00:00"},
		{"an unreadable key is skipped, the placeholder takes the next",
		 {Schedule("someday", 24.0f, Daily, 1, 7), Schedule("Tue, 01 Jun 2021 00:00:00 GMT", 24.0f, Yearly, 1, 8)},
		 FDateTime(2020, 1, 1), FDateTime(2020, 1, 1), true, "8 2020-01-01 00:00 2021-06-01 00:00"},
		{"an ISO 8601 key", {Schedule("2021-06-01T06:00:00Z", 1.5f, Daily, 1, 9)}, FDateTime(2021, 6, 2, 6, 30),
		 FDateTime(2021, 6, 2, 6, 30), true, "9 2021-06-02 06:00 2021-06-02 07:30"},
		{"no readable key: nothing at all", {Schedule("someday", 24.0f, Daily, 1, 7)}, FDateTime(2021, 1, 1),
		 FDateTime(2021, 1, 1), true, ""},
	};
	for (const auto& Case : Cases)
	{
		// A new database for each case keeps the schedules of one case out of the next.
		GameDB Db;
		Db.ContractSchedules = Case.Rows;
		EXPECT_EQ(Describe(CollectScheduledContracts(Db, Case.From, Case.To, Case.bRunning)), Case.Expected) << Case.Name;
	}
	// The same unreadable row is asked for upcoming occurrences, since the table's last case
	// covers running ones only.
	GameDB Unreadable;
	Unreadable.ContractSchedules = {Schedule("someday", 24.0f, Daily, 1, 7)};
	EXPECT_TRUE(CollectScheduledContracts(Unreadable, FDateTime(2021, 1, 1), FDateTime(2022, 1, 1), false).empty());
}

// The expected order follows the contract's columns first and the table second: Modifier1 is set 3
// and gives row 4, Modifier2 is set 1 and gives rows 1 and 2, Modifier3 is set 0 and gives row 0.
TEST(ContractScheduling, ModifiersListTheFirstThreeSetsOnly)
{
	GameDB Db;
	Db.Contracts.resize(2);
	Db.Contracts[1].Modifier1 = 3;
	Db.Contracts[1].Modifier2 = 1;
	// Set 0 is an ordinary set with a row of its own, not a mark for no modifier.
	Db.Contracts[1].Modifier3 = 0;
	Db.Contracts[1].Modifier4 = 2; // has rows, kept off the list
	Db.ContractModifiers.resize(6);
	// The set of each modifier row, by row number. Its length must match the resize above, because
	// the loop indexes it by row.
	const int32 Sets[] = {0, 1, 1, 2, 3, 5};
	for (size_t Row = 0; Row < Db.ContractModifiers.size(); ++Row)
	{
		// This column holds the set number that Modifier1 to Modifier3 refer to, not a row of
		// Contracts.
		Db.ContractModifiers[Row].Contract = Sets[Row];
		Db.ContractModifiers[Row].Modifier = int32(Row);
	}
	TArray<int32> Rows;
	for (const FContractModifier_ID Row : CollectContractModifierRows(Db, FContract_ID(1)))
	{
		Rows.push_back(Row.GetIndex());
	}
	EXPECT_EQ(Rows, (TArray<int32>{4, 1, 2, 0}));
	// Row 7 is past the two contracts, and the answer is an empty list.
	EXPECT_TRUE(CollectContractModifierRows(Db, FContract_ID(7)).empty());
}

TEST(ContractScheduling, TheGameInstanceRunsItsContractsClock)
{
	FEngineLoop Game;
	auto* Instance = static_cast<UWGGameInstance*>(Game.Init(std::make_unique<UWGGameInstance>()));
	// The queries below read the database through the game instance, so it must be filled before
	// the first of them.
	Instance->GameDB = LiveContentFixtureDb();
	AActor* Thing = Game.GetWorld()->SpawnActor<AActor>("Thing");
	const FDateTime Now(2021, 1, 11, 12);
	// The contracts clock follows the fishing time override, so this call fixes the time for both
	// checks of the clock and the settings' start.
	UWGGameInstance::Debug_SetFishingTimeOverride(Now, Thing);
	EXPECT_EQ(UWGGameInstance::GetContractsCurrentTime(Thing), Now);
	const TArray<FWGContractSchedulingInfo> Running = UWGContractScheduling::GetContractsAtTime(Now, Thing);
	EXPECT_EQ(Describe(Running), "0 2021-01-11 00:00 2021-01-12 00:00");
	EXPECT_EQ(UWGContractScheduling::GetUpcomingContracts(FDateTime(2021, 1, 4), FDateTime(2021, 1, 18), Thing).size(),
	          2u);
	// The settings start at the current time, not at the occurrence's start: here 12:00 on the
	// 11th, though the contract has run since 00:00. The end stays that of the occurrence.
	const FContractLaunchSettings Settings = UWGGameInstance::GetContractSettings(Running.at(0), Thing);
	EXPECT_EQ(Settings.ContractConfig.ID, 0u);
	EXPECT_EQ(Settings.ContractConfig.Start, DateTimeToSeconds2020(Now));
	EXPECT_EQ(Settings.ContractConfig.End, DateTimeToSeconds2020(FDateTime(2021, 1, 12)));
	Game.Exit();

	// Outside a game of the game's class: no contracts, the 0-tick clock and empty settings.
	EXPECT_TRUE(UWGContractScheduling::GetContractsAtTime(Now, nullptr).empty());
	EXPECT_EQ(UWGGameInstance::GetContractsCurrentTime(nullptr).GetTicks(), 0);
	// Running holds its entries by value, so it can still be used after the game has exited.
	EXPECT_EQ(UWGGameInstance::GetContractSettings(Running.at(0), nullptr), FContractLaunchSettings());
}
