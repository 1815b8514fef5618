#pragma once

// The simulation's calendar: in-game dates as {year, seconds of the year}, and real time as seconds since
// 2020-01-01 00:00 UTC. Gregorian throughout; months 0-11, weekdays 0-6 from Monday.

#include "Core/CoreTypes.h"

struct GameDB;
struct FActiveContractConfig;

constexpr uint32 SecondsPerDay = 86400;

struct FSimDate
{
	uint32 Year = 1800;
	uint32 Seconds = 0; // since the start of Year

	uint32 GetDayOfYear() const { return Seconds / SecondsPerDay; }
	uint32 GetTimeOfDay() const { return Seconds % SecondsPerDay; }

	bool operator==(const FSimDate&) const = default;
};

bool IsGregorianLeapYear(uint32 Year);
uint32 DaysInYear(uint32 Year);
inline uint32 SecondsInYear(uint32 Year) { return DaysInYear(Year) * SecondsPerDay; }

/** Days from 1 January of From to 1 January of To; negative when To is the earlier year. */
int64 DaysBetweenYears(uint32 From, uint32 To);

/** Seconds from From to To; negative when To is the earlier date. */
int64 SecondsBetween(const FSimDate& From, const FSimDate& To);

/**
 * Later's second of the year less Now's, the years not compared, as the rescue's time left is counted; only a Later
 * past New Year whose second comes before Now's (a date the clock reaches once it rolls) adds Now's year's length.
 */
int64 SecondsOfYearUntil(const FSimDate& Now, const FSimDate& Later);

/**
 * Carries seconds at or past the end of the date's year into the years that follow, so the date is a calendar date
 * again; the whole days it carried (0 for a date within its year).
 */
uint32 RollSimDateYear(FSimDate& Date);

/**
 * Whole days from StartDay, a 0-based day of the year before Now's (or of Now's own year), to Now. A breakdown keeps
 * only its day of the year, so a spell across New Year counts the old year's remaining days instead of going
 * negative; a start day ahead of Now in its own year gives 0.
 */
uint32 DaysSinceYearDay(const FSimDate& Now, int32 StartDay);

/** 0-based day of Year for Month (0-11) and Day (1-31; 0 reads as 1). */
uint32 GetYearDay(uint32 Year, uint32 Month, uint32 Day);
inline uint32 GetYearDay(const FSimDate& Date, uint32 Month, uint32 Day) { return GetYearDay(Date.Year, Month, Day); }

/**
 * Seconds from 2020-01-01 00:00 UTC to the start of the date; 0 before 2020. Unsigned 32-bit arithmetic, so dates
 * from early 2156 on wrap.
 */
uint32 DateToSimSeconds(uint32 Year, uint32 Month, uint32 Day);

/** 0 = Monday .. 6 = Sunday. */
uint32 GetWeekDay(const FSimDate& Date);

/**
 * Days from Date to the winter day of its year, never below 0. A contract that overrides the winter start with a
 * day 1-31 and a month name moves it; an override it cannot read gives 360 and *bIsDefaultDate false.
 */
uint32 DaysUntilWinter(const GameDB& Db, const FSimDate& Date, const FActiveContractConfig& Contract,
                       bool* bIsDefaultDate);
uint32 CalculateDaysUntilWinter(const GameDB& Db, const FSimDate& Date, const FActiveContractConfig& Contract);
