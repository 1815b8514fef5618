// Fishing events, the daily fish and the weekly region over the live-content fixture: a weekly event on Mondays
// 18:00-20:30 from 2021-03-15, three daily fish and seven regions from the default start, 2020-01-06.

#include "LiveContentFixture.h"

#include "GameDB/GameDBFallback.h"
#include "LiveContent/FishingSchedules.h"

#include <gtest/gtest.h>

namespace
{
	FDateTime At(int32 Year, int32 Month, int32 Day, int32 Hour = 0, int32 Minute = 0, int32 Second = 0)
	{
		return FDateTime(Year, Month, Day, Hour, Minute, Second);
	}

	int32 FishRow(const GameDB& Db, const char* Name) { return int32(RowNamed(Db.FishingFishs, Name)); }
}

TEST(FishingSchedules, TheWeeklyEventRunsOnMondaysFromSixToHalfPastEight)
{
	const GameDB& Db = LiveContentFixtureDb();
	const struct
	{
		FDateTime Time;
		bool bActive;
		FDateTime Start;
	} Cases[] = {
		{At(2021, 3, 15, 18), true, At(2021, 3, 15, 18)}, // start included
		{At(2021, 3, 15, 20, 29, 59), true, At(2021, 3, 15, 18)},
		{At(2021, 3, 15, 20, 30), false, {}}, // end excluded
		{At(2021, 3, 15, 17, 59, 59), false, {}},
		{At(2021, 3, 8, 19), false, {}}, // the Monday before the first
		{At(2024, 4, 29, 19, 15), true, At(2024, 4, 29, 18)},
		{At(2024, 4, 30, 19, 15), false, {}},
	};
	for (const auto& Case : Cases)
	{
		FWGFishingConfigEventInfo Info;
		Info.EndTime = FDateTime(7);
		EXPECT_EQ(FindFishingEventAtTime(Db, Case.Time, Info), Case.bActive) << Case.Time.ToIso8601().c_str();
		EXPECT_EQ(Info.StartTime, Case.Start) << Case.Time.ToIso8601().c_str();
		EXPECT_EQ(Info.EndTime, Case.bActive ? Case.Start + FTimespan(2, 30, 0) : FDateTime(7));
	}
	FWGFishingConfigEventInfo Info;
	ASSERT_TRUE(FindFishingEventAtTime(Db, At(2022, 6, 6, 18), Info));
	EXPECT_TRUE(Info.Modifier.ActiveValues.TrophyChanceMultiplier);
	EXPECT_EQ(Info.Modifier.ConfigValues.TrophyChanceMultiplier, 2.0f);
	EXPECT_EQ(Info.Modifier.ConfigValues.BoostedFish.size(), 2u); // Pike and Trout of group B
	EXPECT_EQ(Info.EventDB.GetIndex(), 0);
}

TEST(FishingSchedules, UpcomingEventsStartAfterFromAndNotAfterTo)
{
	const GameDB& Db = LiveContentFixtureDb();
	// From inside a running occurrence: that one is left out, the next listed.
	const TArray<FWGFishingConfigEventInfo> Next =
		CollectFishingEvents(Db, At(2024, 4, 29, 19), At(2024, 5, 13, 18), false);
	ASSERT_EQ(Next.size(), 2u);
	EXPECT_EQ(Next[0].StartTime, At(2024, 5, 6, 18));
	EXPECT_EQ(Next[1].StartTime, At(2024, 5, 13, 18)); // To included
	EXPECT_TRUE(CollectFishingEvents(Db, At(2020, 1, 1), At(2021, 3, 15, 17), false).empty());
	EXPECT_EQ(CollectFishingEvents(Db, At(2021, 3, 15, 19), At(2021, 3, 15, 19), true).size(), 1u);
}

// A step that does not move the date would list the same occurrence for ever: such a row occurs once.
TEST(FishingSchedules, ARowWhoseStepStandsStillOccursOnce)
{
	const struct
	{
		int32 Frequency;
		int32 Period;
	} Cases[] = {{4, 1}, {-1, 1}, {0, 0}, {1, 0}, {2, 0}, {3, 0}, {2, -1}, {0, -3}, {1, -2}, {3, -1}};
	for (const auto& Case : Cases)
	{
		GameDB Db = LiveContentFixtureDb();
		Db.FishingConfigEvents[0].Frequency = Case.Frequency;
		Db.FishingConfigEvents[0].FrequencyPeriod = Case.Period;
		const TArray<FWGFishingConfigEventInfo> Events = CollectFishingEvents(Db, At(2021, 1, 1), At(2030, 1, 1), false);
		ASSERT_EQ(Events.size(), 1u) << Case.Frequency << " by " << Case.Period;
		EXPECT_EQ(Events[0].StartTime, At(2021, 3, 15, 18));
	}
	// A monthly step by one still walks every month that has the 15th.
	GameDB Db = LiveContentFixtureDb();
	Db.FishingConfigEvents[0].Frequency = 2;
	EXPECT_EQ(CollectFishingEvents(Db, At(2021, 1, 1), At(2022, 3, 15, 18), false).size(), 13u);
}

TEST(FishingSchedules, DailyFishAndWeeklyRegionsRotateFromTheStart)
{
	const GameDB& Db = LiveContentFixtureDb();
	const int32 Fish[3] = {FishRow(Db, "Perch"), FishRow(Db, "Pike"), FishRow(Db, "Trout")};
	const struct
	{
		FDateTime Time;
		int32 DailyRow;
		int32 WeeklyRow;
		FDateTime WeekStart;
	} Cases[] = {
		{At(2020, 1, 6), 0, 0, At(2020, 1, 6)},
		{At(2020, 1, 7, 9), 1, 0, At(2020, 1, 6)},
		{At(2020, 1, 9), 0, 0, At(2020, 1, 6)},
		{At(2020, 1, 12, 23, 59), 0, 0, At(2020, 1, 6)},
		{At(2020, 1, 13), 1, 1, At(2020, 1, 13)},
		{At(2020, 1, 5, 0, 0, 1), 0, 0, At(2020, 1, 6)}, // the 24 h before the start truncate to day 0
		{At(2020, 1, 4, 12), 0, 0, At(2020, 1, 6)},      // day -1: (2^64 - 1) mod 3 is row 0
		{At(2019, 12, 29, 12), 0, 1, At(2019, 12, 30)},  // week -1: (2^64 - 1) mod 7 is row 1
		{At(2024, 5, 1, 12), 2, 1, At(2024, 4, 29)},
	};
	for (const auto& Case : Cases)
	{
		const FWGFishingDailyFishInfo Daily = ComputeDailyFish(Db, Case.Time);
		EXPECT_EQ(Daily.Fish.GetIndex(), Fish[Case.DailyRow]) << Case.Time.ToIso8601().c_str();
		EXPECT_EQ(Daily.StartTime, Case.Time.GetDate());
		EXPECT_EQ(Daily.EndTime, Case.Time.GetDate() + FTimespan::FromDays(1));
		const FWGFishingConfigModifierInfo Weekly = ComputeActiveWeeklyRegion(Db, Case.Time);
		EXPECT_EQ(Weekly.FishingConfigRegion.GetIndex(), Case.WeeklyRow) << Case.Time.ToIso8601().c_str();
		EXPECT_EQ(Weekly.StartTime, Case.WeekStart) << Case.Time.ToIso8601().c_str();
		EXPECT_EQ(Weekly.EndTime, Case.WeekStart + FTimespan::FromDays(7));
	}
	EXPECT_EQ(CollectUpcomingFish(Db, At(2020, 1, 6, 12), At(2020, 1, 8, 12)).size(), 2u);
	EXPECT_EQ(CollectUpcomingFish(Db, At(2020, 1, 6, 12), At(2020, 1, 8, 11, 59)).size(), 1u);
	const TArray<FWGFishingConfigModifierInfo> Weeks = CollectUpcomingWeeklyRegions(Db, At(2020, 1, 7), At(2020, 1, 27));
	ASSERT_EQ(Weeks.size(), 2u);
	EXPECT_EQ(Weeks[1].FishingConfigRegion.GetIndex(), 2);

	// A start of its own moves the day's change to its time of day.
	GameDB Moved = Db;
	Moved.GlobalFishingSettings.WeeklyRegionStartDate = "2020.01.06-06.00.00";
	EXPECT_EQ(ComputeDailyFish(Moved, At(2020, 1, 7, 5)).Fish.GetIndex(), Fish[0]);
	EXPECT_EQ(ComputeDailyFish(Moved, At(2020, 1, 7, 6)).Fish.GetIndex(), Fish[1]);
}

// The fallback database has no rotation rows: the empty record, never a division by zero.
TEST(FishingSchedules, EmptyRotationsGiveEmptyRecords)
{
	const GameDB& Db = *GetFallbackGameDB();
	const FWGFishingDailyFishInfo Daily = ComputeDailyFish(Db, At(2024, 5, 1));
	EXPECT_EQ(Daily.StartTime.GetTicks(), 0);
	const FWGFishingConfigModifierInfo Weekly = ComputeActiveWeeklyRegion(Db, At(2024, 5, 1));
	EXPECT_EQ(Weekly.StartTime.GetTicks(), 0);
	EXPECT_TRUE(CollectUpcomingFish(Db, At(2024, 5, 1), At(2024, 6, 1)).empty());
	EXPECT_TRUE(CollectUpcomingWeeklyRegions(Db, At(2024, 5, 1), At(2024, 6, 1)).empty());
	FWGFishingConfigEventInfo Info;
	EXPECT_FALSE(UWGFishingConfigEvent::GetEventAtTime(At(2024, 5, 1), Info, nullptr));
	EXPECT_EQ(UWGFishingDailyFish::GetDailyFish(At(2024, 5, 1), nullptr).StartTime.GetTicks(), 0);
}

TEST(FishingSchedules, ModifiersOverrideOnlyWhatTheySet)
{
	const GameDB& Db = LiveContentFixtureDb();
	// The regions in order: bait, arena, time of day, fishing time, weather, two multipliers, fish group.
	const auto Region = [&Db](int32 Row) { return BuildFishingConfigModifier(Db, uint32(Db.FishingConfigWeeklyRegions[size_t(Row)].Modifier)); };
	FWGFishingMinigameConfig Config;
	Config.BaitCount = 5;
	Config.FishingTime = 10;
	ApplyFishingConfigOverrides(Region(3), Config);
	EXPECT_EQ(Config.FishingTime, 90);
	EXPECT_EQ(Config.BaitCount, 5);
	EXPECT_FALSE(Config.bHasWeather);
	ApplyFishingConfigOverrides(Region(0), Config);
	EXPECT_EQ(Config.BaitCount, 30);
	const FWGFishingMinigameConfig After = ApplyFishingConfigOverrides(Region(4), Config);
	EXPECT_TRUE(Config.bHasWeather);
	EXPECT_EQ(Config.WeatherProfile.GetIndex(), 1);
	EXPECT_EQ(After.WeatherProfile.GetIndex(), 1);
	EXPECT_EQ(Region(1).ConfigValues.FishingArena, FName("ReedMarsh"));
	EXPECT_TRUE(Region(1).ActiveValues.FishingArena);
	EXPECT_EQ(Region(2).ConfigValues.TimeOfDay, 6.5f);
	const FWGFishingConfigModifier Multipliers = Region(5);
	EXPECT_TRUE(Multipliers.ActiveValues.FishSpawnMultiplier && Multipliers.ActiveValues.MaxFishActiveMultiplier);
	EXPECT_FALSE(Multipliers.ActiveValues.TrophyChanceMultiplier);
	EXPECT_EQ(Multipliers.ConfigValues.TrophyChanceMultiplier, 1.0f);
	EXPECT_TRUE(Region(6).ActiveValues.FishGroup);
	EXPECT_FALSE(Region(0).ActiveValues.FishGroup); // the null group does not override
	EXPECT_FALSE(Region(0).ActiveValues.CastLineStat);

	// The event after the region: the second wins where both set a value, boosted fish unite.
	FWGFishingMinigameConfig Day;
	Day.BoostedFish.insert(FFishingFish_ID(FishRow(Db, "Perch")));
	FWGFishingConfigEventInfo Event;
	ASSERT_TRUE(FindFishingEventAtTime(Db, At(2024, 4, 29, 18), Event));
	ApplyFishingConfigOverrides(Region(5), Day);
	ApplyFishingConfigOverrides(Event.Modifier, Day);
	EXPECT_EQ(Day.BoostedFish.size(), 4u); // Perch, fish A of the region's group A, Pike and Trout of group B
	EXPECT_EQ(Day.TrophyChanceMultiplier, 2.0f);
	EXPECT_EQ(Day.FishSpawnMultiplier, 1.5f);
}

TEST(FishingSchedules, TheMinigameConfigurationStartsFromItsDefaults)
{
	const FWGFishingMinigameConfig Config;
	EXPECT_EQ(Config.BaitCount, 20);
	EXPECT_EQ(Config.TimeOfDay, -1.0f);
	EXPECT_EQ(Config.FishSpawnMultiplier, 1.0f);
	EXPECT_EQ(Config.MaxFishActiveMultiplier, 1.0f);
	EXPECT_TRUE(Config.FishingArena.IsNone());
	EXPECT_FALSE(Config.IsStandalone || Config.bHasWeather || Config.UseChaining);
}
