/*
 * Does date arithmetic on FSimDate, a year plus the seconds elapsed since its 1 January, and on
 * plain 32-bit second counts that start at 2020-01-01. Months and days of the year count from 0,
 * days of the month from 1. GetYearDay is the common step that DateToSimSeconds and
 * DaysUntilWinter build on. Nothing here keeps state, and only RollSimDateYear changes the date it
 * is given.
 */
#include "Simulation/SimCalendar.h"

#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "Simulation/SimContract.h"

namespace
{
	constexpr uint32 DaysBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
	// Minus the seconds from 0001-01-01 to 2020-01-01, modulo 2^32.
	constexpr uint32 EpochOffset = 711075840u;
}

bool IsGregorianLeapYear(uint32 Year)
{
	return Year % 4 == 0 && (Year % 100 != 0 || Year % 400 == 0);
}

uint32 DaysInYear(uint32 Year)
{
	return IsGregorianLeapYear(Year) ? 366u : 365u;
}

int64 DaysBetweenYears(uint32 From, uint32 To)
{
	// Days from 0001-01-01 to 1 January of the year.
	auto DaysBefore = [](uint32 Year) {
		const int64 Y = int64(Year) - 1;
		return Y * 365 + Y / 4 - Y / 100 + Y / 400;
	};
	return DaysBefore(To) - DaysBefore(From);
}

int64 SecondsBetween(const FSimDate& From, const FSimDate& To)
{
	return DaysBetweenYears(From.Year, To.Year) * SecondsPerDay + int64(To.Seconds) - int64(From.Seconds);
}

int64 SecondsOfYearUntil(const FSimDate& Now, const FSimDate& Later)
{
	const int64 Left = int64(Later.Seconds) - int64(Now.Seconds);
	// A mark in a later year can hold fewer seconds than now, and the length of the current year
	// bridges the gap. From 23:00 on 31 December to 01:00 on 1 January: 3600 - 31532400 + 31536000
	// = 7200.
	return Left < 0 && Later.Year > Now.Year ? Left + int64(SecondsInYear(Now.Year)) : Left;
}

uint32 RollSimDateYear(FSimDate& Date)
{
	uint32 Days = 0;
	// The year limit keeps ++Date.Year from wrapping to 0. 2020 with 366 days and 5 seconds
	// becomes 2021 with 5 seconds, and 366 is returned.
	while (Date.Seconds >= SecondsInYear(Date.Year) && Date.Year < UINT32_MAX)
	{
		Date.Seconds -= SecondsInYear(Date.Year);
		Days += DaysInYear(Date.Year);
		++Date.Year;
	}
	return Days;
}

uint32 DaysSinceYearDay(const FSimDate& Now, int32 StartDay)
{
	const int64 Today = Now.GetDayOfYear();
	if (Today >= StartDay)
	{
		return uint32(Today - StartDay);
	}
	// The start lies in the previous year: day 5 with a start on day 360 of a 365-day year is 5 +
	// 365 - 360 = 10 days.
	const int64 PreviousYearDays = Now.Year > 0 && IsGregorianLeapYear(Now.Year - 1) ? 366 : 365;
	return StartDay < PreviousYearDays ? uint32(Today + PreviousYearDays - StartDay) : 0;
}

uint32 GetYearDay(uint32 Year, uint32 Month, uint32 Day)
{
	const uint32 DayOfMonth = Day == 0 ? 1 : Day;
	// A month past December is a caller's fault; the last month keeps the result in range.
	const uint32 MonthIndex = Month < 12 ? Month : 11;
	uint32 Result = DayOfMonth - 1 + DaysBeforeMonth[MonthIndex];
	// The leap day moves only March and later: 1 March 2020 is 0 + 59 + 1 = day 60.
	if (MonthIndex >= 2 && IsGregorianLeapYear(Year))
	{
		++Result;
	}
	return Result;
}

uint32 DateToSimSeconds(uint32 Year, uint32 Month, uint32 Day)
{
	if (Year < 2020)
	{
		return 0;
	}
	const uint32 Y = Year - 1;
	// The sum holds modulo 2^32, and EpochOffset brings 2020-01-01 back to 0.
	const uint32 Days = Y * 365u + Y / 4 - Y / 100 + Y / 400 + GetYearDay(Year, Month, Day);
	return Days * SecondsPerDay + EpochOffset;
}

uint32 GetWeekDay(const FSimDate& Date)
{
	const uint32 A = Date.Year - 1;
	const uint32 R = A % 100;
	const uint32 C = A / 100;
	// 0 is Monday. For 1 January 2020, R = 19 and C = 20, so (0 + 19 + 4 + 0) % 7 = 2, a
	// Wednesday.
	return (Date.GetDayOfYear() + R + R / 4 + 5 * (C % 4)) % 7;
}

uint32 DaysUntilWinter(const GameDB& Db, const FSimDate& Date, const FActiveContractConfig& Contract,
                       bool* bIsDefaultDate)
{
	bool bDefault = true;
	uint32 WinterDay = GetYearDay(Date.Year, uint32(Db.Globals.WinterMonth), uint32(Db.Globals.WinterDay));
	if (const FActiveContractModifier* Override = Contract.FindModifier(uint32(EContractModifierType::OverrideWinterStartDate)))
	{
		int32 Month = 0;
		const bool bDayValid = !Override->NumericParams.empty() && Override->NumericParams[0] >= 1 &&
		                       Override->NumericParams[0] <= 31;
		const bool bMonthValid =
			!Override->StringParams.empty() && EMonthsFromString(Override->StringParams[0].c_str(), Month);
		if (!bDayValid || !bMonthValid)
		{
			if (bIsDefaultDate != nullptr)
			{
				*bIsDefaultDate = false;
			}
			return 360;
		}
		WinterDay = GetYearDay(Date.Year, uint32(Month), uint32(Override->NumericParams[0]));
	}
	if (bIsDefaultDate != nullptr)
	{
		*bIsDefaultDate = bDefault;
	}
	const uint32 Today = Date.GetDayOfYear();
	// A start already reached gives 0, where the unsigned difference would wrap.
	return WinterDay > Today ? WinterDay - Today : 0;
}

uint32 CalculateDaysUntilWinter(const GameDB& Db, const FSimDate& Date, const FActiveContractConfig& Contract)
{
	return DaysUntilWinter(Db, Date, Contract, nullptr);
}
