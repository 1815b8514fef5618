// The live content's time base: the 2020-second conversions, the period steps and the community-goal periods, by
// table and against an independent Python model over many moments.

#include "LiveContentFixture.h"

#include "EngineTestSupport.h"
#include "GameDB/GameDBRows.h"
#include "LiveContent/CommunityGoalClock.h"
#include "LiveContent/FishingSchedules.h"
#include "LiveContent/LiveContentTime.h"
#include "LiveContent/WeeklyChallenges.h"
#include "Simulation/SimCalendar.h"
#include "Simulation/SimChallengePeriods.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{
	FDateTime At(int32 Year, int32 Month, int32 Day, int32 Hour = 0, int32 Minute = 0, int32 Second = 0,
	             int32 Millisecond = 0)
	{
		return FDateTime(Year, Month, Day, Hour, Minute, Second, Millisecond);
	}

	// The row's StartMonth counts from 0 while At counts months from 1, so this start is At(2021,
	// 3, 1). 168 hours make a period of seven days, which gives day positions 0 to 6.
	CommunityChallengePeriodSettingsRow WeeklyGoal()
	{
		CommunityChallengePeriodSettingsRow Row;
		Row.Name = "Spring";
		Row.HoursPerChallenge = 168;
		Row.StartYear = 2021;
		Row.StartMonth = 2; // March
		Row.StartDay = 1;
		return Row;
	}

	// The fixture's daily rows name three different fish, so the fish tells its row.
	size_t DailyFishRow(const GameDB& Db, FFishingFish_ID Fish)
	{
		// Without a match the row count comes back, one past the last row, so a wrong fish shows
		// up as a differing number in the compared line instead of stopping the run.
		for (size_t Row = 0; Row < Db.FishingConfigDailyFishs.size(); ++Row)
		{
			if (Db.FishingConfigDailyFishs[Row].Fish == Fish.GetIndex())
			{
				return Row;
			}
		}
		return Db.FishingConfigDailyFishs.size();
	}

	// Fields are period, queue position, start ticks, end ticks and rewards, parted by spaces.
	// Rewards are joined by commas as item:count:score. A period without rewards prints "-", which
	// keeps the number of fields the same on every line.
	std::string WeeklyLine(const GameDB& Db, const FDateTime& Time, int32 Offset)
	{
		const FWeeklyChallengeDetails Details = ComputeWeeklyChallengeDetails(Time, Offset, Db);
		uint32 Position = 0;
		GetWeeklyChallengeQueuePosition(Db, Details.PeriodNumber, Position);
		std::string Rewards;
		for (const FWeeklyChallengeReward& Reward : Details.Rewards)
		{
			Rewards += (Rewards.empty() ? "" : ",") + Db.Items[size_t(Reward.Item.GetIndex())].Name + ":" +
			           std::to_string(Reward.Count) + ":" + std::to_string(Reward.TargetScore);
		}
		return std::to_string(Details.PeriodNumber) + " " + std::to_string(Position) + " " +
		       std::to_string(Details.StartTime.GetTicks()) + " " + std::to_string(Details.EndTime.GetTicks()) + " " +
		       (Rewards.empty() ? "-" : Rewards);
	}

	// The line live_content_model.py prints for moment Ticks and step count Count.
	std::string OurLine(const GameDB& Db, int64 Ticks, int32 Count)
	{
		// The order and spacing of the fields below have to match the script's output exactly,
		// because the two lines are compared as whole strings. A field added here needs the same
		// field in the model.
		const FDateTime Time(Ticks);
		const uint32 Seconds = DateTimeToSeconds2020(Time);
		std::ostringstream Line;
		Line << Ticks << " " << Count << " " << Seconds << " " << Seconds2020ToDateTime(Seconds).GetTicks();
		// Value 4 has no step of its own and leaves the date unchanged, so the loop covers that
		// case as well as the four real frequencies.
		for (int32 Frequency = 0; Frequency < 5; ++Frequency)
		{
			Line << " " << AdvanceDateByPeriod(Time, ToEventFrequency(Frequency), Count).GetTicks();
		}
		uint8 Position = 0;
		// The community goal is given the converted seconds, not Time, so the rounding of the
		// conversion is part of what this field compares.
		const uint32 Period = GetChallengePeriodPosition(WeeklyGoal(), Seconds, Position);
		const FWGFishingConfigModifierInfo Region = ComputeActiveWeeklyRegion(Db, Time);
		Line << " " << Period << " " << int(Position) << " " << DailyFishRow(Db, ComputeDailyFish(Db, Time).Fish);
		// The last offset is folded into -2 to 2 for either sign of Count. The added 5 is needed
		// because % keeps the sign in C++: for Count -7, -7 % 5 is -2, plus 5 is 3, and 3 - 2
		// gives offset 1.
		Line << " " << Region.FishingConfigRegion.GetIndex() << " " << Region.StartTime.GetTicks() << " "
		     << WeeklyLine(Db, Time, 0) << " " << WeeklyLine(Db, Time, (Count % 5 + 5) % 5 - 2);
		return Line.str();
	}
}

// Every field of 10,000 moments from 2019 to 2040 and the edge values, against the Python model over the fixture.
TEST(LiveContentTime, AgreesWithThePythonModel)
{
	const GameDB& Db = LiveContentFixtureDb();
	// The script runs inside the interpreter under the name __main__, so a main guard in it is
	// entered, and the replaced sys.argv hands it the number of random moments.
	const std::string Model = RunPython(
	    "import runpy, sys\n"
	    "sys.argv = ['model', '10000']\n"
	    "runpy.run_path('" TREKWOOD_SOURCE_DIR
	    "/Plugins/Game/Simulation/Source/HWGSimulation/Tests/LiveContent/live_content_model.py', run_name='__main__')\n",
	    "/usr/bin/python3");
	std::istringstream Lines(Model);
	std::string Expected;
	int Compared = 0;
	int Mismatches = 0;
	while (std::getline(Lines, Expected))
	{
		std::istringstream Fields(Expected);
		int64 Ticks = 0;
		int32 Count = 0;
		// The model chooses the moments. Only the first two fields are read back, as the inputs
		// from which our own line is computed.
		Fields >> Ticks >> Count;
		const std::string Ours = OurLine(Db, Ticks, Count);
		// The order of the two conditions matters: the counter rises only on a real mismatch, and
		// only the first five are printed, while the check after the loop still sees the full
		// count.
		if (Ours != Expected && ++Mismatches <= 5)
		{
			ADD_FAILURE() << "model: " << Expected << "\nours:  " << Ours;
		}
		++Compared;
	}
	EXPECT_EQ(Mismatches, 0);
	// Guards against a script that prints nothing or stops early: with no lines the loop never
	// runs and Mismatches would stay 0.
	EXPECT_EQ(Compared, 10000 + 22 * 5);
}

// A float holds 24 significant bits, so seconds are exact up to 2^24 and coarser above. 2020-03-01
// 00:00:01 is 60 days and a second, 5184001, and survives. In May 2024 the multiples of 16 are
// 136684800 and 136684816, so seconds 7 and 8 fall back to the first and second 9 goes to the
// next. Times outside the range are held at 0 or at the largest uint32.
TEST(LiveContentTime, SecondsSince2020GoThroughAFloat)
{
	const struct
	{
		FDateTime Time;
		uint32 Seconds;
	} Cases[] = {
		{At(2019, 12, 31, 23, 59, 59), 0},
		{At(2020, 1, 1), 0},
		{At(2020, 1, 1, 0, 0, 0, 999), 0}, // truncated, not rounded
		{At(2020, 3, 1, 0, 0, 1), 5184001},
		{At(2024, 5, 1, 0, 0, 7), 136684800},  // spacing 16 from 2^27 s on
		{At(2024, 5, 1, 0, 0, 8), 136684800},  // a tie: to the even multiple
		{At(2024, 5, 1, 0, 0, 9), 136684816},
		{At(2156, 2, 7, 6, 28, 15), 4294967295u}, // rounds up past the 32-bit range
		{FDateTime::MaxValue(), 4294967295u},
		{FDateTime::MinValue(), 0},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(DateTimeToSeconds2020(Case.Time), Case.Seconds) << Case.Time.ToIso8601().c_str();
	}
	EXPECT_EQ(Seconds2020ToDateTime(0), At(2020, 1, 1));
	// The way back is exact here. A float would have turned this value into 2^32 and the result
	// would be one second late.
	EXPECT_EQ(Seconds2020ToDateTime(4294967295u), At(2156, 2, 7, 6, 28, 15));
	// A round trip moves a time by at most half the float spacing: 8 s in 2024-2028.
	const FDateTime Moment = At(2026, 6, 30, 13, 14, 15);
	// The absolute difference is taken because rounding can move the time either way.
	EXPECT_LE((Seconds2020ToDateTime(DateTimeToSeconds2020(Moment)) - Moment).GetDuration(), FTimespan(0, 0, 8));
}

// A monthly step moves by Count months and repeats the whole step until it reaches a month that
// has the day. From 31 December by 2 it tries February, April and June, and stops at 31 August. A
// yearly step from 29 February does not skip: it lands on 1 March when the target year has no such
// day.
TEST(LiveContentTime, PeriodStepsKeepTheTimeOfDay)
{
	const struct
	{
		FDateTime Date;
		EEventFrequency Frequency;
		int32 Count;
		FDateTime Expected;
	} Cases[] = {
		{At(2021, 1, 31, 10, 30), EEventFrequency::Monthly, 1, At(2021, 3, 31, 10, 30)},
		{At(2024, 1, 31), EEventFrequency::Monthly, 1, At(2024, 3, 31)}, // February 2024 has 29 days only
		{At(2023, 12, 31), EEventFrequency::Monthly, 2, At(2024, 8, 31)}, // February, April and June skipped
		{At(2024, 3, 31), EEventFrequency::Monthly, -1, At(2024, 1, 31)},
		{At(2024, 2, 29), EEventFrequency::Yearly, 1, At(2025, 3, 1)},
		{At(2024, 2, 29, 6), EEventFrequency::Yearly, 4, At(2028, 2, 29, 6)},
		{At(2021, 3, 15, 18), EEventFrequency::Weekly, 1, At(2021, 3, 22, 18)},
		{At(2021, 3, 15, 18), EEventFrequency::Daily, -15, At(2021, 2, 28, 18)},
		{At(2024, 5, 1), static_cast<EEventFrequency>(4), 3, At(2024, 5, 1)},
		{At(9999, 12, 1), EEventFrequency::Monthly, 1, FDateTime::MaxValue()}, // held inside the engine's range
		{At(9999, 12, 1), EEventFrequency::Daily, 100, FDateTime::MaxValue()},
		{At(1, 1, 5), EEventFrequency::Yearly, -1, FDateTime::MinValue()},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(AdvanceDateByPeriod(Case.Date, Case.Frequency, Case.Count), Case.Expected)
			<< Case.Date.ToIso8601().c_str() << " by " << Case.Count << " of " << int(Case.Frequency);
	}
	for (int32 Frequency = 0; Frequency < 5; ++Frequency)
	{
		EXPECT_EQ(AdvanceDateByPeriod(At(2024, 1, 31, 7), ToEventFrequency(Frequency), 0), At(2024, 1, 31, 7));
	}
	// A value too large for the enum is held at 255. Keeping only the low byte of 256 would give
	// 0, which is a real frequency.
	EXPECT_EQ(ToEventFrequency(256), static_cast<EEventFrequency>(255));
}

// Elapsed time is unsigned, so one second before the start becomes 4294967295 s. Divided by 604800
// that is period 7101 with 282495 s left over, which is day 3 of the period.
TEST(LiveContentTime, CommunityChallengePeriodsWrapBeforeTheStart)
{
	GameDB Db;
	Db.CommunityChallengePeriodSettings = {WeeklyGoal(), WeeklyGoal()};
	// The second row tests a period length of zero, which has to yield period 0 and position 0
	// instead of a division by zero.
	Db.CommunityChallengePeriodSettings[1].HoursPerChallenge = 0;
	const uint32 Start = DateToSimSeconds(2021, 2, 1);
	const struct
	{
		uint32 Row;
		uint32 Time;
		uint32 Period;
		uint8 Position;
	} Cases[] = {
		{0, Start, 0, 0},
		{0, Start - 1, 7101, 3}, // elapsed wraps to 2^32 - 1
		{0, Start + 168 * 3600 - 1, 0, 6},
		{0, Start + 168 * 3600 + 86400, 1, 1},
		{1, Start + 1000000, 0, 0}, // no period length
		{2, Start, 0, 0},           // no such configuration
	};
	for (const auto& Case : Cases)
	{
		// 99 is no possible result, so the check on Position also proves that the call writes it
		// when the row or the period length is missing.
		uint8 Position = 99;
		EXPECT_EQ(GetCommunityChallengePeriodIndex(Db, Case.Row, Case.Time, Position), Case.Period)
			<< Case.Row << " at " << Case.Time;
		EXPECT_EQ(Position, Case.Position) << Case.Row << " at " << Case.Time;
	}
}

// Each readable text must come out in UTC: 20:00 at +02:00 is 18:00. Text that is empty, free
// wording or a day that does not exist, such as 30 February, is refused.
TEST(LiveContentTime, ScheduleDatesReadInEveryEngineForm)
{
	const struct
	{
		const char* Text;
		bool bReads;
		FDateTime Expected;
	} Cases[] = {
		{"2021.03.15-18.00.00", true, At(2021, 3, 15, 18)},
		{"2024-01-01 00:00:00.250", true, At(2024, 1, 1, 0, 0, 0, 250)},
		{"Mon, 15 Mar 2021 18:00:00 GMT", true, At(2021, 3, 15, 18)},
		{"Monday, 15-Mar-21 18:00:00 GMT", true, At(2021, 3, 15, 18)},
		{"Mon Mar 15 18:00:00 2021", true, At(2021, 3, 15, 18)},
		{"2021-03-15T20:00:00+02:00", true, At(2021, 3, 15, 18)},
		{"", false, FDateTime(42)},
		{"next Monday", false, FDateTime(42)},
		{"2021.02.30-00.00.00", false, FDateTime(42)},
	};
	for (const auto& Case : Cases)
	{
		// Starting from 42 ticks shows that a failed read leaves the caller's value untouched.
		FDateTime Parsed(42);
		EXPECT_EQ(ParseLiveContentDate(Case.Text, Parsed), Case.bReads) << Case.Text;
		EXPECT_EQ(Parsed, Case.Expected) << Case.Text;
	}
}
