/*
 * Implements time spans and calendar dates as signed 64-bit counts of 100-nanosecond ticks, with
 * dates counted from 0001-01-01. The date constructor and GetDate translate between year, month
 * and day and a day number through DaysFromCivil and CivilFromDays. Formatting goes through
 * ExpandFormat, which calls back for each field letter. The parsers read digits with small
 * helpers, check ranges and write their out parameter only on success. The current time comes from
 * a replaceable clock, with the system clock as fallback.
 */
#include "Core/DateTime.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>

namespace
{
	// Days from 0001-01-01 to 1970-01-01.
	constexpr int64 UnixEpochDays = 719162;
	constexpr int64 UnixEpochTicks = UnixEpochDays * ETimespan::TicksPerDay;

	// Both day tables start on Monday because GetDayOfWeek yields 0 for a Monday and ToHttpDate
	// uses that value as the index.
	const char* const ShortDayNames[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
	const char* const LongDayNames[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
	const char* const ShortMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
	                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

	// Days since 1970-01-01 of a civil date (proleptic Gregorian).
	int64 DaysFromCivil(int64 Year, int64 Month, int64 Day)
	{
		// Years are counted from March here, which puts the leap day at the very end. January and
		// February therefore belong to the year before.
		Year -= Month <= 2 ? 1 : 0;
		const int64 Era = (Year >= 0 ? Year : Year - 399) / 400;
		const int64 YearOfEra = Year - Era * 400;
		// March is month 0 in this formula, and 153 is the length of each five-month run from
		// March. April 1 gives (153 + 2) / 5 = 31 days, January 1 gives 306.
		const int64 DayOfYear = (153 * (Month + (Month > 2 ? -3 : 9)) + 2) / 5 + Day - 1;
		const int64 DayOfEra = YearOfEra * 365 + YearOfEra / 4 - YearOfEra / 100 + DayOfYear;
		// An era is 400 years, or 146097 days, and 719468 is the distance from 0000-03-01 to
		// 1970-01-01. For 1970-01-01 the era is 4 and the day of era 135080, so 584388 + 135080 -
		// 719468 = 0.
		return Era * 146097 + DayOfEra - 719468;
	}

	// The inverse of DaysFromCivil, using the same March-based years and 400-year eras.
	void CivilFromDays(int64 Days, int32& OutYear, int32& OutMonth, int32& OutDay)
	{
		Days += 719468;
		const int64 Era = (Days >= 0 ? Days : Days - 146096) / 146097;
		const int64 DayOfEra = Days - Era * 146097;
		// Takes out the leap days passed so far, so that dividing by 365 gives a year from 0 to
		// 399. Day 0 has day of era 135080, and (135080 - 92 + 3 - 0) / 365 = 369, which leads to
		// 1970.
		const int64 YearOfEra = (DayOfEra - DayOfEra / 1460 + DayOfEra / 36524 - DayOfEra / 146096) / 365;
		const int64 DayOfYear = DayOfEra - (365 * YearOfEra + YearOfEra / 4 - YearOfEra / 100);
		const int64 MonthPrime = (5 * DayOfYear + 2) / 153;
		OutDay = static_cast<int32>(DayOfYear - (153 * MonthPrime + 2) / 5 + 1);
		OutMonth = static_cast<int32>(MonthPrime < 10 ? MonthPrime + 3 : MonthPrime - 9);
		OutYear = static_cast<int32>(YearOfEra + Era * 400 + (OutMonth <= 2 ? 1 : 0));
	}

	// Rounds toward minus infinity, where plain division rounds toward zero. One tick before an
	// origin must fall in unit -1: FloorDiv(-1, 10) is -1, not 0.
	int64 FloorDiv(int64 A, int64 B)
	{
		const int64 Q = A / B;
		return (A % B != 0 && ((A < 0) != (B < 0))) ? Q - 1 : Q;
	}

	// Converting a NaN or out-of-range double to int64 is undefined in C++, so those cases are
	// settled before the cast. The cast itself drops the fraction.
	int64 SaturatingTicks(double Value)
	{
		if (!(Value == Value))
		{
			return 0;
		}
		// This constant is 2^63, the first double above the int64 range. INT64_MAX has no exact
		// double, so the comparison has to include equality.
		if (Value >= 9.2233720368547758e18)
		{
			return INT64_MAX;
		}
		if (Value <= -9.2233720368547758e18)
		{
			return INT64_MIN;
		}
		return static_cast<int64>(Value);
	}

	FTimespan SpanFrom(double Value, int64 TicksPerUnit)
	{
		const double Scaled = Value * double(TicksPerUnit);
		// The cast truncates, so half a tick is added away from zero to round to the nearest: 0.25
		// microseconds is 2.5 ticks and becomes 3, and -0.25 becomes -3.
		return FTimespan(SaturatingTicks(Scaled + (Scaled >= 0.0 ? 0.5 : -0.5)));
	}

	// Width is a minimum: shorter numbers get leading zeros, longer ones are printed whole.
	void AppendPadded(std::string& Out, int64 Value, int Width)
	{
		char Buffer[32];
		std::snprintf(Buffer, sizeof(Buffer), "%0*lld", Width, static_cast<long long>(Value));
		Out += Buffer;
	}

	// Copies Format, handing each "%" and the letter after it to AppendField(Out, Letter); a "%" that ends the
	// format stays as it is.
	template <typename FieldFunction>
	FString ExpandFormat(const char* Format, FieldFunction&& AppendField)
	{
		std::string Out;
		// A null format gives an empty string.
		for (const char* Cursor = Format; Cursor && *Cursor; ++Cursor)
		{
			if (*Cursor != '%' || Cursor[1] == '\0')
			{
				Out += *Cursor;
				continue;
			}
			// Steps onto the letter here, and the loop then steps past it. Both ToString callbacks
			// print unknown letters as they are, so %% gives a single percent sign.
			AppendField(Out, *++Cursor);
		}
		return FString(std::move(Out));
	}

	bool IsDigit(char C)
	{
		return C >= '0' && C <= '9';
	}

	// Reads exactly Count digits.
	bool ReadDigits(const char*& Cursor, int Count, int32& Out)
	{
		int32 Value = 0;
		for (int Index = 0; Index < Count; ++Index)
		{
			// A terminating zero is not a digit, so text that ends early stops the read here.
			// Cursor and Out change only when all digits were found.
			if (!IsDigit(Cursor[Index]))
			{
				return false;
			}
			Value = Value * 10 + (Cursor[Index] - '0');
		}
		Cursor += Count;
		Out = Value;
		return true;
	}

	// Reads between MinCount and MaxCount digits.
	bool ReadDigitRun(std::string_view Text, size_t MinCount, size_t MaxCount, int64& Out)
	{
		// The whole text must be digits, with no sign or spaces. The length limit also bounds the
		// value, so callers choose it to fit their target type.
		if (Text.size() < MinCount || Text.size() > MaxCount)
		{
			return false;
		}
		int64 Value = 0;
		for (const char C : Text)
		{
			if (!IsDigit(C))
			{
				return false;
			}
			Value = Value * 10 + (C - '0');
		}
		Out = Value;
		return true;
	}

	// Ticks of a fraction of a second given as digits after the point; digits beyond the seventh are dropped.
	bool ReadFractionTicks(std::string_view Digits, int64& OutTicks)
	{
		if (Digits.empty() || Digits.size() > 9)
		{
			return false;
		}
		int64 Value = 0;
		// Missing digits count as zeros, so the value is always in ticks: 5 becomes 5000000 and
		// 123456789 becomes 1234567.
		for (size_t Index = 0; Index < 7; ++Index)
		{
			if (Index < Digits.size())
			{
				if (!IsDigit(Digits[Index]))
				{
					return false;
				}
				Value = Value * 10 + (Digits[Index] - '0');
			}
			else
			{
				Value *= 10;
			}
		}
		// The dropped digits are still checked, so 1234567x is refused.
		for (size_t Index = 7; Index < Digits.size(); ++Index)
		{
			if (!IsDigit(Digits[Index]))
			{
				return false;
			}
		}
		OutTicks = Value;
		return true;
	}

	// Matches the whole name, ignoring case, and returns its index or -1.
	int32 FindName(std::string_view Text, const char* const* Names, int32 Count)
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			if (FString(Text).Equals(Names[Index], ESearchCase::IgnoreCase))
			{
				return Index;
			}
		}
		return -1;
	}

	bool ParseClock(std::string_view Text, int32& Hour, int32& Minute, int32& Second)
	{
		// Checking the length first makes the unterminated view fit for ReadDigits. Only the
		// HH:MM:SS shape is tested, so 99:99:99 passes here and is refused later by Validate.
		if (Text.size() != 8 || Text[2] != ':' || Text[5] != ':')
		{
			return false;
		}
		const char* Cursor = Text.data();
		return ReadDigits(Cursor, 2, Hour) && *Cursor++ == ':' && ReadDigits(Cursor, 2, Minute) && *Cursor++ == ':' &&
		       ReadDigits(Cursor, 2, Second);
	}

	// Null means that the system clock is in use.
	std::atomic<const IDateTimeClock*> InstalledClock{nullptr};
} // namespace

// ---------------------------------------------------------------------------------------------------------------------
// FTimespan

FTimespan::FTimespan(int32 Hours, int32 Minutes, int32 Seconds)
    : FTimespan(0, Hours, Minutes, Seconds, 0)
{
}

// Days is widened first, so the whole sum is done in 64 bits. Parts may exceed their usual range
// and simply add up: 25 hours is one day and one hour. Nanoseconds below a full tick are dropped,
// so 150 gives one tick.
FTimespan::FTimespan(int32 Days, int32 Hours, int32 Minutes, int32 Seconds, int32 FractionNano)
    : Ticks((((int64(Days) * 24 + Hours) * 60 + Minutes) * 60 + Seconds) * ETimespan::TicksPerSecond +
            FractionNano / ETimespan::NanosecondsPerTick)
{
}

// Like the other From functions, this rounds to the nearest tick and clamps at the int64 limits
// through SpanFrom.
FTimespan FTimespan::FromDays(double Days)
{
	return SpanFrom(Days, ETimespan::TicksPerDay);
}

FTimespan FTimespan::FromHours(double Hours)
{
	return SpanFrom(Hours, ETimespan::TicksPerHour);
}

FTimespan FTimespan::FromMinutes(double Minutes)
{
	return SpanFrom(Minutes, ETimespan::TicksPerMinute);
}

FTimespan FTimespan::FromSeconds(double Seconds)
{
	return SpanFrom(Seconds, ETimespan::TicksPerSecond);
}

FTimespan FTimespan::FromMilliseconds(double Milliseconds)
{
	return SpanFrom(Milliseconds, ETimespan::TicksPerMillisecond);
}

FTimespan FTimespan::FromMicroseconds(double Microseconds)
{
	return SpanFrom(Microseconds, ETimespan::TicksPerMicrosecond);
}

// Truncates instead of rounding: 3 ticks times 0.5 gives 1. The count passes through a double,
// which is exact only up to 2^53 ticks, about 28 years.
FTimespan FTimespan::operator*(double Scalar) const
{
	return FTimespan(SaturatingTicks(double(Ticks) * Scalar));
}

// Dividing by zero gives an infinity, which clamps to the largest or smallest span; a zero span
// divided by zero gives zero.
FTimespan FTimespan::operator/(double Scalar) const
{
	return FTimespan(SaturatingTicks(double(Ticks) / Scalar));
}

FString FTimespan::ToString() const
{
	// The day part appears only when it is not zero: 90 minutes print as 01:30:00.000, a day more
	// as 1.01:30:00.000.
	return ToString(GetDays() == 0 ? "%n%h:%m:%s.%f" : "%n%d.%h:%m:%s.%f");
}

FString FTimespan::ToString(const char* Format) const
{
	// Fields are printed by magnitude, so a negative span shows its sign only where the format has
	// %n or %N.
	auto Abs = [](int64 Value) { return Value < 0 ? -Value : Value; };
	const auto AppendField = [&](std::string& Out, char Letter)
	{
		switch (Letter)
		{
			case 'n':
				if (Ticks < 0)
				{
					Out += '-';
				}
				break;
			case 'N':
				Out += Ticks < 0 ? '-' : '+';
				break;
			case 'd':
				Out += std::to_string(Abs(GetDays()));
				break;
			case 'D':
				AppendPadded(Out, Abs(GetDays()), 8);
				break;
			case 'h':
				AppendPadded(Out, Abs(GetHours()), 2);
				break;
			case 'm':
				AppendPadded(Out, Abs(GetMinutes()), 2);
				break;
			case 's':
				AppendPadded(Out, Abs(GetSeconds()), 2);
				break;
			case 'f':
				AppendPadded(Out, Abs(GetFractionMilli()), 3);
				break;
			case 'u':
				AppendPadded(Out, Abs(GetFractionMicro()), 6);
				break;
			case 't':
				AppendPadded(Out, Abs(GetFractionTicks()), 7);
				break;
			default:
				Out += Letter;
				break;
		}
	};
	return ExpandFormat(Format, AppendField);
}

// Accepts an optional sign, optional days with a dot, hours:minutes:seconds and an optional
// fraction. For -1.02:03:04.5 the parts make 93784 seconds, plus 5000000 ticks for the half
// second, and the total of 937845000000 ticks is negated.
bool FTimespan::Parse(const FString& Text, FTimespan& OutTimespan)
{
	const FString Trimmed = Text.TrimStartAndEnd();
	std::string_view View = Trimmed.View();
	bool bNegative = false;
	if (!View.empty() && (View.front() == '-' || View.front() == '+'))
	{
		bNegative = View.front() == '-';
		View.remove_prefix(1);
	}
	const size_t FirstColon = View.find(':');
	// Without a first colon the search is skipped, because npos + 1 would wrap to 0.
	const size_t SecondColon = FirstColon == std::string_view::npos ? FirstColon : View.find(':', FirstColon + 1);
	if (SecondColon == std::string_view::npos || View.find(':', SecondColon + 1) != std::string_view::npos)
	{
		return false;
	}
	std::string_view DaysHours = View.substr(0, FirstColon);
	const std::string_view MinutesText = View.substr(FirstColon + 1, SecondColon - FirstColon - 1);
	std::string_view SecondsText = View.substr(SecondColon + 1);

	int64 Days = 0;
	if (const size_t Dot = DaysHours.find('.'); Dot != std::string_view::npos)
	{
		if (!ReadDigitRun(DaysHours.substr(0, Dot), 1, 8, Days))
		{
			return false;
		}
		DaysHours.remove_prefix(Dot + 1);
	}
	int64 FractionTicks = 0;
	if (const size_t Dot = SecondsText.find('.'); Dot != std::string_view::npos)
	{
		if (!ReadFractionTicks(SecondsText.substr(Dot + 1), FractionTicks))
		{
			return false;
		}
		SecondsText = SecondsText.substr(0, Dot);
	}
	int64 Hours = 0;
	int64 Minutes = 0;
	int64 Seconds = 0;
	// Hours stop at 23 because larger spans must use the day part: 25:00:00 is refused, 1.01:00:00
	// is accepted.
	if (!ReadDigitRun(DaysHours, 1, 2, Hours) || !ReadDigitRun(MinutesText, 1, 2, Minutes) ||
	    !ReadDigitRun(SecondsText, 1, 2, Seconds) || Hours > 23 || Minutes > 59 || Seconds > 59)
	{
		return false;
	}
	const int64 Total =
	    (((Days * 24 + Hours) * 60 + Minutes) * 60 + Seconds) * ETimespan::TicksPerSecond + FractionTicks;
	OutTimespan = FTimespan(bNegative ? -Total : Total);
	return true;
}

// ---------------------------------------------------------------------------------------------------------------------
// FDateTime

FDateTime::FDateTime(int32 Year, int32 Month, int32 Day, int32 Hour, int32 Minute, int32 Second, int32 Millisecond)
{
	// Invalid parts raise no error; the constructor just returns before computing Ticks. Callers
	// that must tell the difference call Validate first, as the parsers do.
	if (!Validate(Year, Month, Day, Hour, Minute, Second, Millisecond))
	{
		return;
	}
	const int64 Days = DaysFromCivil(Year, Month, Day) + UnixEpochDays;
	Ticks = Days * ETimespan::TicksPerDay + Hour * ETimespan::TicksPerHour + Minute * ETimespan::TicksPerMinute +
	        Second * ETimespan::TicksPerSecond + Millisecond * ETimespan::TicksPerMillisecond;
}

bool FDateTime::Validate(int32 Year, int32 Month, int32 Day, int32 Hour, int32 Minute, int32 Second, int32 Millisecond)
{
	// DaysInMonth gives the upper limit for the day, so February 29 passes only in leap years. A
	// leap second, written as 60, is refused.
	return Year >= 1 && Year <= 9999 && Month >= 1 && Month <= 12 && Day >= 1 && Day <= DaysInMonth(Year, Month) &&
	       Hour >= 0 && Hour <= 23 && Minute >= 0 && Minute <= 59 && Second >= 0 && Second <= 59 && Millisecond >= 0 &&
	       Millisecond <= 999;
}

bool FDateTime::IsLeapYear(int32 Year)
{
	// Century years need to divide by 400: 2000 is a leap year, 1900 is not.
	return (Year % 4 == 0) && (Year % 100 != 0 || Year % 400 == 0);
}

int32 FDateTime::DaysInMonth(int32 Year, int32 Month)
{
	static const int32 Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
	if (Month < 1 || Month > 12)
	{
		return 0;
	}
	return (Month == 2 && IsLeapYear(Year)) ? 29 : Days[Month - 1];
}

int32 FDateTime::DaysInYear(int32 Year)
{
	return IsLeapYear(Year) ? 366 : 365;
}

FDateTime FDateTime::UtcNow()
{
	return FDateTimeClock::Get().UtcNow();
}

FDateTime FDateTime::Now()
{
	return FDateTimeClock::Get().Now();
}

FDateTime FDateTime::Today()
{
	return Now().GetDate();
}

FDateTime FDateTime::FromUnixTimestamp(int64 UnixTime)
{
	return FDateTime(UnixEpochTicks + UnixTime * ETimespan::TicksPerSecond);
}

void FDateTime::GetDate(int32& OutYear, int32& OutMonth, int32& OutDay) const
{
	// Day numbers here start at 0001-01-01 but CivilFromDays expects 1970-01-01, hence the shift.
	// Tick 0 becomes day -719162, which converts back to year 1, month 1, day 1.
	CivilFromDays(FloorDiv(Ticks, ETimespan::TicksPerDay) - UnixEpochDays, OutYear, OutMonth, OutDay);
}

// This and the month and day getters each run the full conversion, so code that needs several
// parts should call GetDate once, as ToString does.
int32 FDateTime::GetYear() const
{
	int32 Year, Month, Day;
	GetDate(Year, Month, Day);
	return Year;
}

int32 FDateTime::GetMonth() const
{
	int32 Year, Month, Day;
	GetDate(Year, Month, Day);
	return Month;
}

int32 FDateTime::GetDay() const
{
	int32 Year, Month, Day;
	GetDate(Year, Month, Day);
	return Day;
}

int32 FDateTime::GetDayOfYear() const
{
	int32 Year, Month, Day;
	GetDate(Year, Month, Day);
	// The added 1 makes January 1 day 1; March 1 is day 60, or 61 in a leap year.
	return static_cast<int32>(DaysFromCivil(Year, Month, Day) - DaysFromCivil(Year, 1, 1) + 1);
}

// For 1970-01-01 the day number is 719162, and 719162 % 7 = 3, a Thursday.
EDayOfWeek FDateTime::GetDayOfWeek() const
{
	// 0001-01-01 was a Monday.
	return static_cast<EDayOfWeek>(FloorDiv(Ticks, ETimespan::TicksPerDay) % 7);
}

int32 FDateTime::GetHour12() const
{
	// Hours 0 and 12 both show as 12, and 13 shows as 1.
	const int32 Hour = GetHour() % 12;
	return Hour == 0 ? 12 : Hour;
}

int64 FDateTime::ToUnixTimestamp() const
{
	// Flooring puts half a second before the 1970 epoch at -1; truncation would merge it with
	// second 0.
	return FloorDiv(Ticks - UnixEpochTicks, ETimespan::TicksPerSecond);
}

FString FDateTime::ToString() const
{
	return ToString("%Y.%m.%d-%H.%M.%S");
}

// Letter case matters: %m is the month and %M the minute, %S is seconds and %s milliseconds, %H
// runs to 23 and %h to 12. FTimespan differs, with %m for minutes.
FString FDateTime::ToString(const char* Format) const
{
	int32 Year, Month, Day;
	GetDate(Year, Month, Day);
	const auto AppendField = [&](std::string& Out, char Letter)
	{
		switch (Letter)
		{
			case 'a':
				Out += IsMorning() ? "am" : "pm";
				break;
			case 'A':
				Out += IsMorning() ? "AM" : "PM";
				break;
			case 'd':
				AppendPadded(Out, Day, 2);
				break;
			case 'D':
				AppendPadded(Out, GetDayOfYear(), 3);
				break;
			case 'm':
				AppendPadded(Out, Month, 2);
				break;
			case 'y':
				AppendPadded(Out, Year % 100, 2);
				break;
			case 'Y':
				AppendPadded(Out, Year, 4);
				break;
			case 'h':
				AppendPadded(Out, GetHour12(), 2);
				break;
			case 'H':
				AppendPadded(Out, GetHour(), 2);
				break;
			case 'M':
				AppendPadded(Out, GetMinute(), 2);
				break;
			case 'S':
				AppendPadded(Out, GetSecond(), 2);
				break;
			case 's':
				AppendPadded(Out, GetMillisecond(), 3);
				break;
			default:
				Out += Letter;
				break;
		}
	};
	return ExpandFormat(Format, AppendField);
}

FString FDateTime::ToIso8601() const
{
	// The Z is literal text and nothing is converted, so the value must already be in UTC. Ticks
	// finer than a millisecond are lost in the output.
	return ToString("%Y-%m-%dT%H:%M:%S.%sZ");
}

FString FDateTime::ToHttpDate() const
{
	int32 Year, Month, Day;
	GetDate(Year, Month, Day);
	// The English names come from the tables, so the process locale can't change the header text.
	return FString::Printf("%s, %02d %s %04d %02d:%02d:%02d GMT", ShortDayNames[static_cast<int>(GetDayOfWeek())], Day,
	                       ShortMonthNames[Month - 1], Year, GetHour(), GetMinute(), GetSecond());
}

// Splits the text into runs of digits at any mix of the separators, so it reads what the default
// ToString writes. A seventh number is taken as whole milliseconds: .5 means 5 ms, not 500.
bool FDateTime::Parse(const FString& Text, FDateTime& OutDateTime)
{
	TArray<int64> Numbers;
	std::string_view View = Text.View();
	size_t Pos = 0;
	while (Pos < View.size())
	{
		const char C = View[Pos];
		if (C == '-' || C == ':' || C == '.' || C == ' ' || C == '\t')
		{
			++Pos;
			continue;
		}
		size_t End = Pos;
		while (End < View.size() && IsDigit(View[End]))
		{
			++End;
		}
		int64 Value = 0;
		// Nine digits at most keep each number within int32 for the casts below.
		if (End == Pos || !ReadDigitRun(View.substr(Pos, End - Pos), 1, 9, Value))
		{
			return false;
		}
		Numbers.push_back(Value);
		Pos = End;
	}
	if (Numbers.size() < 6 || Numbers.size() > 7)
	{
		return false;
	}
	const int32 Millisecond = Numbers.size() == 7 ? static_cast<int32>(Numbers[6]) : 0;
	if (!Validate(static_cast<int32>(Numbers[0]), static_cast<int32>(Numbers[1]), static_cast<int32>(Numbers[2]),
	              static_cast<int32>(Numbers[3]), static_cast<int32>(Numbers[4]), static_cast<int32>(Numbers[5]),
	              Millisecond))
	{
		return false;
	}
	OutDateTime = FDateTime(static_cast<int32>(Numbers[0]), static_cast<int32>(Numbers[1]),
	                        static_cast<int32>(Numbers[2]), static_cast<int32>(Numbers[3]),
	                        static_cast<int32>(Numbers[4]), static_cast<int32>(Numbers[5]), Millisecond);
	return true;
}

bool FDateTime::ParseIso8601(const char* Text, FDateTime& OutDateTime)
{
	if (!Text)
	{
		return false;
	}
	const char* Cursor = Text;
	int32 Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
	// The chain stops at the first mismatch, so text that ends early is refused before anything
	// past its terminator is read.
	if (!ReadDigits(Cursor, 4, Year) || *Cursor++ != '-' || !ReadDigits(Cursor, 2, Month) || *Cursor++ != '-' ||
	    !ReadDigits(Cursor, 2, Day))
	{
		return false;
	}
	int64 FractionTicks = 0;
	int64 OffsetMinutes = 0;
	// The time is optional, and a date alone means midnight. Seconds are optional too, and a
	// fraction may only follow seconds.
	if (*Cursor == 'T')
	{
		++Cursor;
		if (!ReadDigits(Cursor, 2, Hour) || *Cursor++ != ':' || !ReadDigits(Cursor, 2, Minute))
		{
			return false;
		}
		if (*Cursor == ':')
		{
			++Cursor;
			if (!ReadDigits(Cursor, 2, Second))
			{
				return false;
			}
			if (*Cursor == '.' || *Cursor == ',')
			{
				const char* Start = ++Cursor;
				while (IsDigit(*Cursor))
				{
					++Cursor;
				}
				if (!ReadFractionTicks(std::string_view(Start, static_cast<size_t>(Cursor - Start)), FractionTicks))
				{
					return false;
				}
			}
		}
		// Without a zone the time is taken as UTC, just as with Z.
		if (*Cursor == 'Z' || *Cursor == 'z')
		{
			++Cursor;
		}
		else if (*Cursor == '+' || *Cursor == '-')
		{
			const int64 Sign = *Cursor++ == '-' ? -1 : 1;
			int32 ZoneHours = 0, ZoneMinutes = 0;
			if (!ReadDigits(Cursor, 2, ZoneHours))
			{
				return false;
			}
			// Three offset forms are read: +05:30, +0530 and +05.
			if (*Cursor == ':')
			{
				++Cursor;
				if (!ReadDigits(Cursor, 2, ZoneMinutes))
				{
					return false;
				}
			}
			else if (IsDigit(*Cursor) && !ReadDigits(Cursor, 2, ZoneMinutes))
			{
				return false;
			}
			if (ZoneHours > 23 || ZoneMinutes > 59)
			{
				return false;
			}
			OffsetMinutes = Sign * (ZoneHours * 60 + ZoneMinutes);
		}
	}
	// Text left over after the last part read makes the parse fail.
	if (*Cursor != '\0' || !Validate(Year, Month, Day, Hour, Minute, Second, 0))
	{
		return false;
	}
	// The text gives local time, which is UTC plus the offset, so the offset is subtracted:
	// 12:00+05:30 becomes 06:30.
	const int64 Result = FDateTime(Year, Month, Day, Hour, Minute, Second).GetTicks() + FractionTicks -
	                     OffsetMinutes * ETimespan::TicksPerMinute;
	// Parts that are valid by themselves can still leave the supported range once the offset is
	// applied, so the sum is checked again.
	if (Result < MinValue().GetTicks() || Result > MaxValue().GetTicks())
	{
		return false;
	}
	OutDateTime = FDateTime(Result);
	return true;
}

// The first token selects one of three layouts: a short day name with a comma, a long one with a
// comma, or a short one without. The day name must exist but is not compared with the date.
bool FDateTime::ParseHttpDate(const FString& Text, FDateTime& OutDateTime)
{
	TArray<FString> Tokens;
	// Empty tokens are dropped because asctime pads a one-digit day with a second space.
	Text.TrimStartAndEnd().ParseIntoArray(Tokens, " ", true);
	int32 Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
	auto ReadDay = [&Day](const FString& Token)
	{
		int64 Value = 0;
		if (!ReadDigitRun(Token.View(), 1, 2, Value))
		{
			return false;
		}
		Day = static_cast<int32>(Value);
		return true;
	};
	auto ReadMonth = [&Month](std::string_view Token)
	{
		// FindName returns -1 for no match, so adding 1 gives months 1 to 12 and leaves 0 for
		// failure.
		Month = FindName(Token, ShortMonthNames, 12) + 1;
		return Month > 0;
	};
	if (Tokens.empty())
	{
		return false;
	}
	if (Tokens[0].EndsWith(","))
	{
		const std::string_view WeekDay = Tokens[0].View().substr(0, Tokens[0].View().size() - 1);
		if (FindName(WeekDay, ShortDayNames, 7) >= 0)
		{
			// RFC 1123: Sun, 06 Nov 1994 08:49:37 GMT
			int64 YearValue = 0;
			if (Tokens.size() != 6 || !ReadDay(Tokens[1]) || !ReadMonth(Tokens[2].View()) ||
			    !ReadDigitRun(Tokens[3].View(), 4, 4, YearValue) ||
			    !ParseClock(Tokens[4].View(), Hour, Minute, Second) || Tokens[5] != "GMT")
			{
				return false;
			}
			Year = static_cast<int32>(YearValue);
		}
		else if (FindName(WeekDay, LongDayNames, 7) >= 0)
		{
			// RFC 850: Sunday, 06-Nov-94 08:49:37 GMT
			TArray<FString> DateParts;
			int64 YearValue = 0;
			if (Tokens.size() != 4 || Tokens[1].ParseIntoArray(DateParts, "-", false) != 3 || !ReadDay(DateParts[0]) ||
			    !ReadMonth(DateParts[1].View()) || !ReadDigitRun(DateParts[2].View(), 2, 2, YearValue) ||
			    !ParseClock(Tokens[2].View(), Hour, Minute, Second) || Tokens[3] != "GMT")
			{
				return false;
			}
			// Two-digit years pivot at 50: 49 means 2049 and 50 means 1950.
			Year = static_cast<int32>(YearValue < 50 ? 2000 + YearValue : 1900 + YearValue);
		}
		else
		{
			return false;
		}
	}
	else
	{
		// asctime: Sun Nov  6 08:49:37 1994
		int64 YearValue = 0;
		if (Tokens.size() != 5 || FindName(Tokens[0].View(), ShortDayNames, 7) < 0 || !ReadMonth(Tokens[1].View()) ||
		    !ReadDay(Tokens[2]) || !ParseClock(Tokens[3].View(), Hour, Minute, Second) ||
		    !ReadDigitRun(Tokens[4].View(), 4, 4, YearValue))
		{
			return false;
		}
		Year = static_cast<int32>(YearValue);
	}
	if (!Validate(Year, Month, Day, Hour, Minute, Second, 0))
	{
		return false;
	}
	OutDateTime = FDateTime(Year, Month, Day, Hour, Minute, Second);
	return true;
}

FString LexToString(const FDateTime& Value)
{
	return Value.ToIso8601();
}

bool LexTryParseString(FDateTime& Out, const FString& Text)
{
	// Reads the ISO 8601 form that LexToString writes.
	return FDateTime::ParseIso8601(*Text, Out);
}

// ---------------------------------------------------------------------------------------------------------------------
// Clocks

FDateTime FSystemDateTimeClock::UtcNow() const
{
	const auto SinceEpoch = std::chrono::system_clock::now().time_since_epoch();
	const int64 Ticks100ns =
	    std::chrono::duration_cast<std::chrono::duration<int64, std::ratio<1, 10000000>>>(SinceEpoch).count();
	return FDateTime(UnixEpochTicks + Ticks100ns);
}

FDateTime FSystemDateTimeClock::Now() const
{
	const FDateTime Utc = UtcNow();
	const std::time_t Seconds = static_cast<std::time_t>(Utc.ToUnixTimestamp());
	std::tm Local{};
	// If the system can't convert the time, UTC is returned unchanged.
	if (!localtime_r(&Seconds, &Local))
	{
		return Utc;
	}
	// tm_gmtoff is the offset in seconds east of UTC at that instant, daylight saving included.
	return Utc + FTimespan(int64(Local.tm_gmtoff) * ETimespan::TicksPerSecond);
}

const IDateTimeClock& FDateTimeClock::Get()
{
	static const FSystemDateTimeClock SystemClock;
	// The pointer is loaded once, so a concurrent Set can't change it between the test and the
	// use. An installed clock is not owned and must outlive its use.
	const IDateTimeClock* Clock = InstalledClock.load();
	return Clock ? *Clock : SystemClock;
}

// Returns the previous clock, or null for the system one, so a caller can put it back later.
const IDateTimeClock* FDateTimeClock::Set(const IDateTimeClock* Clock)
{
	return InstalledClock.exchange(Clock);
}
