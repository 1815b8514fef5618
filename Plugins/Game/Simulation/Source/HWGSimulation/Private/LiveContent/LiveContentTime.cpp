#include "LiveContent/LiveContentTime.h"

#include <cmath>
#include <limits>

namespace
{
	constexpr int64 TicksPerDay = ETimespan::TicksPerDay;

	// Days from 0001-01-01 to Year-Month-01 (Month 1-12) in the proleptic Gregorian calendar, for any year.
	int64 DaysBeforeMonthStart(int64 Year, int64 Month)
	{
		// Years counted from March, so the leap day falls at the end of the shifted year.
		const int64 Y = Month <= 2 ? Year - 1 : Year;
		const int64 Era = (Y >= 0 ? Y : Y - 399) / 400;
		const int64 YearOfEra = Y - Era * 400;
		const int64 MonthFromMarch = (Month + 9) % 12;
		const int64 DayOfYear = (153 * MonthFromMarch + 2) / 5;
		const int64 DayOfEra = YearOfEra * 365 + YearOfEra / 4 - YearOfEra / 100 + DayOfYear;
		// 306 days from 0000-03-01 to 0001-01-01.
		return Era * 146097 + DayOfEra - 306;
	}

	int32 DaysInMonth(int64 Year, int64 Month)
	{
		static constexpr int32 Lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
		const bool bLeap = Year % 4 == 0 && (Year % 100 != 0 || Year % 400 == 0);
		return Lengths[Month - 1] + (Month == 2 && bLeap ? 1 : 0);
	}

	FDateTime ClampedDateTime(long double Ticks)
	{
		if (Ticks <= 0)
		{
			return FDateTime::MinValue();
		}
		if (Ticks >= static_cast<long double>(FDateTime::MaxValue().GetTicks()))
		{
			return FDateTime::MaxValue();
		}
		return FDateTime(static_cast<int64>(Ticks));
	}

	FDateTime DateFromDays(int64 Year, int64 Month, int64 Day, FTimespan TimeOfDay)
	{
		const int64 Days = DaysBeforeMonthStart(Year, Month) + Day - 1;
		return ClampedDateTime(static_cast<long double>(Days) * TicksPerDay + TimeOfDay.GetTicks());
	}

	// Months beyond the engine's years would never end a search for a long enough month.
	constexpr int64 FirstYear = 1;
	constexpr int64 LastYear = 9999;

	FDateTime AdvanceMonths(const FDateTime& Date, int32 Count)
	{
		int32 Year = 0;
		int32 Month = 0;
		int32 Day = 0;
		Date.GetDate(Year, Month, Day);
		int64 Y = Year;
		int64 M = Month;
		do
		{
			M += Count;
			while (M > 12)
			{
				M -= 12;
				++Y;
			}
			while (M < 1)
			{
				M += 12;
				--Y;
			}
			if (Y > LastYear)
			{
				return FDateTime::MaxValue();
			}
			if (Y < FirstYear)
			{
				return FDateTime::MinValue();
			}
		} while (DaysInMonth(Y, M) < Day);
		return DateFromDays(Y, M, Day, Date.GetTimeOfDay());
	}
}

uint32 DateTimeToSeconds2020(const FDateTime& Time)
{
	const double Seconds = static_cast<double>(Time.GetTicks() - GGameTimeEpoch.GetTicks()) / ETimespan::TicksPerSecond;
	// The conversion to float rounds to nearest, ties to even: the granularity every stored time shares.
	const float Rounded = static_cast<float>(Seconds);
	if (!(Rounded > 0.0f))
	{
		return 0;
	}
	if (Rounded >= 4294967296.0f)
	{
		return std::numeric_limits<uint32>::max();
	}
	return static_cast<uint32>(Rounded);
}

FDateTime Seconds2020ToDateTime(uint32 Seconds)
{
	// The epoch and every whole second are multiples of 128 ticks below 2^60, so the double sum the other devices
	// round to the nearest tick is exact and equals this integer sum.
	return FDateTime(GGameTimeEpoch.GetTicks() + static_cast<int64>(Seconds) * ETimespan::TicksPerSecond);
}

FDateTime AdvanceDateByPeriod(const FDateTime& Date, EEventFrequency Frequency, int32 Count)
{
	switch (Frequency)
	{
	case EEventFrequency::Daily:
		return ClampedDateTime(static_cast<long double>(Date.GetTicks()) + static_cast<long double>(Count) * TicksPerDay);
	case EEventFrequency::Weekly:
	{
		const int32 Days = static_cast<int32>(7u * static_cast<uint32>(Count));
		return ClampedDateTime(static_cast<long double>(Date.GetTicks()) + static_cast<long double>(Days) * TicksPerDay);
	}
	case EEventFrequency::Monthly:
		return AdvanceMonths(Date, Count);
	case EEventFrequency::Yearly:
	{
		int32 Year = 0;
		int32 Month = 0;
		int32 Day = 0;
		Date.GetDate(Year, Month, Day);
		const int64 NewYear = int64(Year) + Count;
		if (NewYear > LastYear)
		{
			return FDateTime::MaxValue();
		}
		if (NewYear < FirstYear)
		{
			return FDateTime::MinValue();
		}
		return DateFromDays(NewYear, Month, Day, Date.GetTimeOfDay());
	}
	}
	return Date;
}

EEventFrequency ToEventFrequency(int32 StoredValue)
{
	return StoredValue >= 0 && StoredValue <= 255 ? static_cast<EEventFrequency>(StoredValue)
	                                              : static_cast<EEventFrequency>(255);
}

bool ParseLiveContentDate(const std::string& Text, FDateTime& Out)
{
	const FString EngineText(Text.data(), Text.size());
	return FDateTime::Parse(EngineText, Out) || FDateTime::ParseHttpDate(EngineText, Out) ||
	       FDateTime::ParseIso8601(EngineText.c_str(), Out);
}

FTimespan ScheduleOccurrenceLength(float LengthHours)
{
	// Longer than any date range: a length beyond it lasts past every end.
	constexpr float LongestLengthSeconds = 4.0e11f;
	float Seconds = LengthHours * 3600.0f;
	if (!(Seconds > -LongestLengthSeconds))
	{
		Seconds = -LongestLengthSeconds;
	}
	else if (!(Seconds < LongestLengthSeconds))
	{
		Seconds = LongestLengthSeconds;
	}
	return FTimespan(static_cast<int64>(Seconds) * ETimespan::TicksPerSecond);
}

FDeviceClockReading ReadDeviceClock()
{
	const IDateTimeClock& Clock = FDateTimeClock::Get();
	return {Clock.UtcNow(), Clock.Now()};
}
