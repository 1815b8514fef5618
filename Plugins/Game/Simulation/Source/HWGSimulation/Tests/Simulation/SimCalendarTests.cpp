#include "Simulation/SimCalendar.h"

#include "EngineTestSupport.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "Simulation/SimContract.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{
	// Calls Visit(year, month from 0, day from 1) for every day of the years [FirstYear, EndYear).
	template <typename F>
	void ForEachDay(uint32 FirstYear, uint32 EndYear, F&& Visit)
	{
		static const uint32 Lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
		for (uint32 Year = FirstYear; Year < EndYear; ++Year)
		{
			for (uint32 Month = 0; Month < 12; ++Month)
			{
				const uint32 Days = Lengths[Month] + (Month == 1 && IsGregorianLeapYear(Year) ? 1 : 0);
				for (uint32 Day = 1; Day <= Days; ++Day)
				{
					Visit(Year, Month, Day);
				}
			}
		}
	}
}

// Every day of 2020-2139 against Python's datetime: seconds since 2020-01-01, the day of the year and the weekday.
TEST(SimCalendar, EveryDayAgreesWithDatetime)
{
	const std::string Expected = RunPython(
		"import datetime\n"
		"epoch = datetime.datetime(2020, 1, 1)\n"
		"d = datetime.date(2020, 1, 1)\n"
		"out = []\n"
		"while d.year < 2140:\n"
		"    s = int((datetime.datetime(d.year, d.month, d.day) - epoch).total_seconds())\n"
		"    out.append('%d %d %d %d %d %d' % (d.year, d.month - 1, d.day, s, d.timetuple().tm_yday - 1, d.weekday()))\n"
		"    d += datetime.timedelta(days=1)\n"
		"print('\\n'.join(out))\n");
	std::ostringstream Ours;
	ForEachDay(2020, 2140, [&Ours](uint32 Year, uint32 Month, uint32 Day) {
		const uint32 YearDay = GetYearDay(Year, Month, Day);
		const FSimDate Date{Year, YearDay * SecondsPerDay + 3600};
		Ours << Year << " " << Month << " " << Day << " " << DateToSimSeconds(Year, Month, Day) << " " << YearDay << " "
		     << GetWeekDay(Date) << "\n";
	});
	EXPECT_EQ(Ours.str(), Expected);
}

// The weekday rule on every day of 1600-2399: four centuries, both century kinds of leap year.
TEST(SimCalendar, WeekdaysAgreeWithDatetimeOverFourCenturies)
{
	const std::string Expected = RunPython("import datetime\n"
	                                       "d = datetime.date(1600, 1, 1)\n"
	                                       "out = []\n"
	                                       "while d.year < 2400:\n"
	                                       "    out.append(str(d.weekday()))\n"
	                                       "    d += datetime.timedelta(days=1)\n"
	                                       "print('\\n'.join(out))\n");
	std::string Ours;
	ForEachDay(1600, 2400, [&Ours](uint32 Year, uint32 Month, uint32 Day) {
		Ours += char('0' + GetWeekDay(FSimDate{Year, GetYearDay(Year, Month, Day) * SecondsPerDay}));
		Ours += '\n';
	});
	EXPECT_EQ(Ours, Expected);
}

TEST(SimCalendar, Edges)
{
	EXPECT_EQ(DateToSimSeconds(2019, 11, 31), 0u);
	EXPECT_EQ(DateToSimSeconds(2020, 0, 1), 0u);
	EXPECT_EQ(DateToSimSeconds(2021, 0, 1), 366u * SecondsPerDay);
	EXPECT_EQ(GetYearDay(2021, 0, 0), 0u); // day 0 reads as the first
	EXPECT_EQ(GetWeekDay(FSimDate{2020, 0}), 2u);
	// A month past December stays inside the year instead of reading past the month table.
	EXPECT_EQ(GetYearDay(2021, 12, 1), GetYearDay(2021, 11, 1));
}

// Days since a day of the year: within a year, and across New Year after a leap and a common year.
TEST(SimCalendar, DaysSinceYearDay)
{
	const struct
	{
		FSimDate Now;
		int32 StartDay;
		uint32 Expected;
	} Cases[] = {
	    {{1848, 102 * SecondsPerDay + 5}, 97, 5},
	    {{1848, 97 * SecondsPerDay}, 97, 0},
	    {{1849, 1 * SecondsPerDay}, 364, 3}, // 1848 has 366 days: 364, 365, then 0 and 1 of 1849
	    {{1850, 0}, 364, 1},                 // 1849 has 365
	    {{1848, 10 * SecondsPerDay}, -2, 12},
	    {{1849, 0}, 400, 0}, // no year holds that day
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(DaysSinceYearDay(Case.Now, Case.StartDay), Case.Expected)
		    << Case.Now.Year << " day " << Case.Now.GetDayOfYear() << " from " << Case.StartDay;
	}
}

TEST(SimCalendar, DaysUntilWinter)
{
	GameDB Db;
	Db.Globals.WinterMonth = int32(EMonths::November);
	Db.Globals.WinterDay = 1;
	const uint32 Winter1848 = GetYearDay(1848, 10, 1); // a leap year
	auto Override = [](std::vector<int32> Numbers, std::vector<std::string> Texts) {
		FActiveContractConfig Contract;
		Contract.Modifiers.push_back({uint32(EContractModifierType::OverrideWinterStartDate), Numbers, Texts});
		return Contract;
	};
	struct FCase
	{
		const char* Name;
		FActiveContractConfig Contract;
		uint32 Day;
		uint32 Expected;
		bool bDefault;
	};
	const FCase Cases[] = {
		{"ten days before", {}, Winter1848 - 10, 10, true},
		{"on the day", {}, Winter1848, 0, true},
		{"after it, never below 0", {}, Winter1848 + 5, 0, true},
		{"override moves it", Override({15}, {"October"}), GetYearDay(1848, 9, 15) - 3, 3, true},
		{"override without a day", Override({}, {"October"}), 0, 360, false},
		{"override day out of range", Override({32}, {"October"}), 0, 360, false},
		{"override month unknown", Override({3}, {"october"}), 0, 360, false},
		{"an end of 0 still applies the override", Override({1}, {"January"}), 10, 0, true},
	};
	for (const FCase& Case : Cases)
	{
		bool bDefault = !Case.bDefault;
		const FSimDate Date{1848, Case.Day * SecondsPerDay + 100};
		EXPECT_EQ(DaysUntilWinter(Db, Date, Case.Contract, &bDefault), Case.Expected) << Case.Name;
		EXPECT_EQ(bDefault, Case.bDefault) << Case.Name;
		EXPECT_EQ(CalculateDaysUntilWinter(Db, Date, Case.Contract), Case.Expected) << Case.Name;
	}
}
