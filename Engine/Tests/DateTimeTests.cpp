// Date-time arithmetic, fields and text forms, checked against python3's datetime.

#include "Core/DateTime.h"
#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
	// Dates are checked by feeding one table to both sides: a test writes a Python program from
	// its cases, runs it, splits the output into lines and compares line N with what FDateTime
	// gives for case N. The number of lines is asserted first, since a script that fails part way
	// prints fewer and the loops index both lists together. A tick is 100 nanoseconds counted from
	// 1 January of year 1, so Python's microseconds are multiplied by 10. Malformed text, format
	// specifiers, time spans and the replaceable clock are compared with fixed values instead.
	struct FDateCase
	{
		// The order matters: the table fills these by position, and the Python tuple is unpacked
		// in the same order.
		int32 Year, Month, Day, Hour, Minute, Second, Millisecond;
	};

	// Leap days, century rules, the ends of the range, the Unix and 2020 epochs.
	const FDateCase DateCases[] = {
	    {1, 1, 1, 0, 0, 0, 0},        {1, 12, 31, 23, 59, 59, 999},    {4, 2, 29, 12, 0, 0, 0},
	    {100, 3, 1, 0, 0, 0, 0},      {400, 2, 29, 6, 7, 8, 9},        {1600, 12, 31, 0, 0, 0, 1},
	    {1899, 12, 31, 23, 0, 0, 0},  {1900, 2, 28, 1, 2, 3, 4},       {1969, 12, 31, 23, 59, 59, 999},
	    {1970, 1, 1, 0, 0, 0, 0},     {2000, 2, 29, 13, 14, 15, 16},   {2020, 1, 1, 0, 0, 0, 0},
	    {2021, 3, 15, 18, 0, 0, 0},   {2024, 3, 1, 12, 30, 5, 250},    {2038, 1, 19, 3, 14, 8, 0},
	    {2100, 2, 28, 23, 59, 59, 0}, {9999, 12, 31, 23, 59, 59, 999},
	};

	// Gives a line such as cases = [(1,1,1,0,0,0,0),...]; Python accepts the comma after the last
	// tuple.
	std::string PythonDateList()
	{
		std::ostringstream Out;
		Out << "cases = [";
		for (const FDateCase& Case : DateCases)
		{
			Out << "(" << Case.Year << "," << Case.Month << "," << Case.Day << "," << Case.Hour << "," << Case.Minute
			    << "," << Case.Second << "," << Case.Millisecond << "),";
		}
		Out << "]\n";
		return Out.str();
	}

	// A newline at the very end adds no empty line, so the count equals the number of print calls
	// in the script.
	std::vector<std::string> Lines(const std::string& Text)
	{
		std::vector<std::string> Result;
		std::istringstream In(Text);
		for (std::string Line; std::getline(In, Line);)
		{
			Result.push_back(Line);
		}
		return Result;
	}

	int64 Ticks(int32 Y, int32 M, int32 D, int32 H = 0, int32 Mi = 0, int32 S = 0, int32 Ms = 0)
	{
		return FDateTime(Y, M, D, H, Mi, S, Ms).GetTicks();
	}
} // namespace

TEST(DateTime, FieldsAndTextFormsMatchPython)
{
	// The raw string opens with a newline, which keeps the imports apart from the list before
	// them. Floor division makes the Unix time round down: 1969-12-31 23:59:59.999 is -1, not 0.
	// weekday() counts from Monday as 0 and tm_yday from 1, so the C++ fields must do the same.
	const std::string Program = PythonDateList() + R"(
from datetime import datetime, timedelta, timezone
from email.utils import format_datetime
base = datetime(1, 1, 1)
for (y, mo, d, h, mi, s, ms) in cases:
    t = datetime(y, mo, d, h, mi, s, ms * 1000)
    ticks = (t - base) // timedelta(microseconds=1) * 10
    unix = (t - datetime(1970, 1, 1)) // timedelta(seconds=1)
    iso = f"{y:04d}-{mo:02d}-{d:02d}T{h:02d}:{mi:02d}:{s:02d}.{ms:03d}Z"
    default = f"{y:04d}.{mo:02d}.{d:02d}-{h:02d}.{mi:02d}.{s:02d}"
    http = format_datetime(t.replace(tzinfo=timezone.utc), usegmt=True)
    print(ticks, t.weekday(), t.timetuple().tm_yday, unix, iso, default, http, sep="|")
)";
	const std::vector<std::string> Expected = Lines(RunPython(Program));
	ASSERT_EQ(Expected.size(), std::size(DateCases));
	for (size_t Index = 0; Index < Expected.size(); ++Index)
	{
		const FDateCase& Case = DateCases[Index];
		const FDateTime Date(Case.Year, Case.Month, Case.Day, Case.Hour, Case.Minute, Case.Second, Case.Millisecond);
		std::ostringstream Actual;
		// Columns follow the script's print call, joined by the same bar; the weekday is cast so
		// that it prints as a number.
		Actual << Date.GetTicks() << "|" << static_cast<int>(Date.GetDayOfWeek()) << "|" << Date.GetDayOfYear() << "|"
		       << Date.ToUnixTimestamp() << "|" << *Date.ToIso8601() << "|" << *Date.ToString() << "|"
		       << *Date.ToHttpDate();
		EXPECT_EQ(Actual.str(), Expected[Index]);

		int32 Year, Month, Day;
		// These fields are compared with the case itself, so a date must give back exactly what it
		// was built from.
		Date.GetDate(Year, Month, Day);
		EXPECT_EQ(Year, Case.Year);
		EXPECT_EQ(Month, Case.Month);
		EXPECT_EQ(Day, Case.Day);
		EXPECT_EQ(Date.GetHour(), Case.Hour);
		EXPECT_EQ(Date.GetMinute(), Case.Minute);
		EXPECT_EQ(Date.GetSecond(), Case.Second);
		EXPECT_EQ(Date.GetMillisecond(), Case.Millisecond);
	}
}

TEST(DateTime, ArithmeticMatchesPython)
{
	// Each step adds days, seconds and microseconds (some negative) to the date before it.
	const struct
	{
		// Each part may carry its own sign; a step is the sum of the three.
		int64 Days, Seconds, Microseconds;
	} Steps[] = {{0, 1, 0},
	             {1, 0, 0},
	             {-1, 0, 0},
	             {365, 0, 0},
	             {0, 86399, 999999},
	             {59, -3600, 1},
	             {-36524, 12345, 678901},
	             {1000000, 0, 0},
	             {-900000, -1, -1},
	             {7, 7, 7}};
	std::ostringstream Program;
	Program << "from datetime import datetime, timedelta\nbase = datetime(1, 1, 1)\nt = datetime(2020, 1, 1)\n";
	for (const auto& Step : Steps)
	{
		// The steps accumulate in t as they do in Date below, so a wrong step also shows in every
		// later line. The long ones lead from about 1921 to about 4659 and back to about 2195,
		// inside the years 1 to 9999 that Python can hold.
		Program << "t = t + timedelta(days=" << Step.Days << ", seconds=" << Step.Seconds
		        << ", microseconds=" << Step.Microseconds << ")\n"
		        << "print((t - base) // timedelta(microseconds=1) * 10, t.year, t.month, t.day, t.hour, t.minute, "
		           "t.second, t.microsecond // 1000, (t - datetime(2020, 1, 1)) // timedelta(microseconds=1) * 10)\n";
	}
	const std::vector<std::string> Expected = Lines(RunPython(Program.str()));
	ASSERT_EQ(Expected.size(), std::size(Steps));

	const FDateTime Epoch2020(2020, 1, 1);
	FDateTime Date = Epoch2020;
	for (size_t Index = 0; Index < Expected.size(); ++Index)
	{
		const auto& Step = Steps[Index];
		// The table's integers are small enough for a double to hold exactly, so the casts lose
		// nothing.
		Date += FTimespan::FromDays(double(Step.Days)) + FTimespan::FromSeconds(double(Step.Seconds)) +
		        FTimespan::FromMicroseconds(double(Step.Microseconds));
		std::ostringstream Actual;
		// Single spaces match the separator of Python's print. The last column is the distance
		// from 2020, which is negative once the date falls back to 1921.
		Actual << Date.GetTicks() << " " << Date.GetYear() << " " << Date.GetMonth() << " " << Date.GetDay() << " "
		       << Date.GetHour() << " " << Date.GetMinute() << " " << Date.GetSecond() << " " << Date.GetMillisecond()
		       << " " << (Date - Epoch2020).GetTicks();
		EXPECT_EQ(Actual.str(), Expected[Index]) << "step " << Index;
	}
}

TEST(DateTime, ParsersAgreeWithPython)
{
	// Text, which parser, and python's reading of the same text as UTC.
	const struct
	{
		const char* Text;
		// Selects the parser in the switch below, where H is the default branch.
		char Parser; // G general, I ISO 8601, H HTTP date
		// A Python expression pasted into the script. Where the text has a form given here as
		// plain numbers, such as the two-digit year 94, they state the expected reading outright.
		const char* Python;
	} Cases[] = {
	    {"2021.03.15-18.00.00", 'G', "datetime(2021,3,15,18,0,0)"},
	    {"2021-03-15 18:00:00.250", 'G', "datetime(2021,3,15,18,0,0,250000)"},
	    {"2024:02:29:01:02:03", 'G', "datetime(2024,2,29,1,2,3)"},
	    {"2024-03-01T12:30:05.250Z", 'I', "datetime.fromisoformat('2024-03-01T12:30:05.250+00:00')"},
	    {"2024-03-01", 'I', "datetime.fromisoformat('2024-03-01')"},
	    {"2024-03-01T12:30", 'I', "datetime.fromisoformat('2024-03-01T12:30')"},
	    {"2024-03-01T00:30:00+02:00", 'I', "datetime.fromisoformat('2024-03-01T00:30:00+02:00')"},
	    {"2024-03-01T23:30:00-0530", 'I', "datetime.fromisoformat('2024-03-01T23:30:00-05:30')"},
	    {"2024-03-01T12:30:05.1234567Z", 'I', "datetime.fromisoformat('2024-03-01T12:30:05.123456+00:00')"},
	    {"Sun, 06 Nov 1994 08:49:37 GMT", 'H', "parsedate_to_datetime('Sun, 06 Nov 1994 08:49:37 GMT')"},
	    {"Sunday, 06-Nov-94 08:49:37 GMT", 'H', "datetime(1994,11,6,8,49,37)"},
	    {"Sun Nov  6 08:49:37 1994", 'H', "datetime(1994,11,6,8,49,37)"},
	    {"Fri, 01 Mar 2024 12:30:05 GMT", 'H', "parsedate_to_datetime('Fri, 01 Mar 2024 12:30:05 GMT')"},
	};
	std::ostringstream Program;
	// Python refuses to subtract a date without a zone from one with a zone, so ticks() moves the
	// latter to UTC and then drops the zone. 2024-03-01T00:30:00+02:00 becomes 22:30 on 29
	// February.
	Program
	    << "from datetime import datetime, timedelta, timezone\nfrom email.utils import parsedate_to_datetime\n"
	       "def ticks(t):\n    if t.tzinfo is not None:\n        t = t.astimezone(timezone.utc).replace(tzinfo=None)\n"
	       "    return (t - datetime(1, 1, 1)) // timedelta(microseconds=1) * 10\n";
	for (const auto& Case : Cases)
	{
		Program << "print(ticks(" << Case.Python << "))\n";
	}
	const std::vector<std::string> Expected = Lines(RunPython(Program.str()));
	ASSERT_EQ(Expected.size(), std::size(Cases));
	for (size_t Index = 0; Index < Expected.size(); ++Index)
	{
		FDateTime Parsed;
		bool bOk = false;
		switch (Cases[Index].Parser)
		{
			case 'G':
				bOk = FDateTime::Parse(Cases[Index].Text, Parsed);
				break;
			case 'I':
				bOk = FDateTime::ParseIso8601(Cases[Index].Text, Parsed);
				break;
			default:
				bOk = FDateTime::ParseHttpDate(Cases[Index].Text, Parsed);
				break;
		}
		ASSERT_TRUE(bOk) << Cases[Index].Text;
		int64 Want = std::stoll(Expected[Index]);
		// Python keeps microseconds; the seventh fractional digit is ours alone.
		if (std::string(Cases[Index].Text).find(".1234567") != std::string::npos)
		{
			// The text's .1234567 is 1234567 ticks, while Python's 123456 microseconds make
			// 1234560.
			Want += 7;
		}
		EXPECT_EQ(Parsed.GetTicks(), Want) << Cases[Index].Text;
	}
}

TEST(DateTime, ParsersRejectMalformedText)
{
	// Besides impossible fields (30 February, month 13, hour 24, year 0), this parser refuses a
	// missing time, four digits of milliseconds, a part too many and the ISO form with T and Z.
	const char* General[] = {"",
	                         "2021.03.15",
	                         "2021.02.30-00.00.00",
	                         "2021.13.01-00.00.00",
	                         "2021.01.01-24.00.00",
	                         "2021.01.01-00.00.00.1000",
	                         "2021.01.01-00.00.00.000.1",
	                         "2021.01.01-1a.00.00",
	                         "0000.01.01-00.00.00",
	                         "2024-03-01T12:30:05.250Z"};
	// The last one is well formed, but its offset puts it an hour before the first representable
	// moment. Second 60 is refused too, so leap seconds do not parse.
	const char* Iso[] = {"",
	                     "2024",
	                     "2024-3-01",
	                     "2024-03-01T",
	                     "2024-03-01T25:00",
	                     "2024-03-01T12:30:60",
	                     "2024-03-01 12:30",
	                     "2024-03-01T12:30Zjunk",
	                     "2024-02-30",
	                     "2024-03-01T12:30+2",
	                     "0001-01-01T00:00:00+01:00"};
	// Only GMT is taken as the zone, the hour needs two digits, and the form with dashes wants a
	// two-digit year.
	const char* Http[] = {"",
	                      "Sun, 06 Nov 1994 08:49:37 UTC",
	                      "Sun, 06 Foo 1994 08:49:37 GMT",
	                      "Xyz, 06 Nov 1994 08:49:37 GMT",
	                      "Sun, 31 Nov 1994 08:49:37 GMT",
	                      "Sun, 06 Nov 1994 8:49:37 GMT",
	                      "Sunday, 06-Nov-1994 08:49:37 GMT",
	                      "Sun Nov  6 08:49:37"};
	// One value goes through all the failing calls, so the single check after the loops covers the
	// three parsers.
	FDateTime Out(42);
	for (const char* Text : General)
	{
		EXPECT_FALSE(FDateTime::Parse(Text, Out)) << Text;
	}
	for (const char* Text : Iso)
	{
		EXPECT_FALSE(FDateTime::ParseIso8601(Text, Out)) << Text;
	}
	for (const char* Text : Http)
	{
		EXPECT_FALSE(FDateTime::ParseHttpDate(Text, Out)) << Text;
	}
	EXPECT_EQ(Out.GetTicks(), 42) << "a failed parse leaves its output alone";
	// Tick 0 is also the valid date 0001-01-01, so the tick count alone cannot tell the two apart.
	EXPECT_EQ(FDateTime(2023, 2, 29).GetTicks(), 0) << "an invalid date gives tick 0";
}

TEST(DateTime, FormatSpecifiers)
{
	const FDateTime Afternoon(2024, 3, 7, 15, 4, 5, 6);
	// %S is seconds and %s milliseconds; %H runs to 23 and %h is the twelve-hour form. %D is the
	// day of the year: 31 + 29 + 7 = 67. An unknown specifier such as %q loses its percent sign
	// and keeps its letter.
	EXPECT_EQ(Afternoon.ToString("%Y/%y/%m/%d %H|%h %M:%S.%s %a %A %D %% %q"),
	          FString("2024/24/03/07 15|03 04:05.006 pm PM 067 % q"));
	// Hour 0 reads as 12 on the twelve-hour clock.
	EXPECT_EQ(FDateTime(2024, 3, 7, 0, 0, 0).ToString("%h%a"), FString("12am"));
	EXPECT_EQ(FDateTime(5, 1, 1).ToString("%Y"), FString("0005"));
}

TEST(Timespan, ParseAndToString)
{
	const struct
	{
		const char* Text;
		int64 Ticks;
	} Valid[] = {
	    {"7.00:00:00", 7 * ETimespan::TicksPerDay},
	    {"00:00:01", ETimespan::TicksPerSecond},
	    {"1:02:03", ETimespan::TicksPerHour + 2 * ETimespan::TicksPerMinute + 3 * ETimespan::TicksPerSecond},
	    {"-1.12:00:00", -(ETimespan::TicksPerDay + 12 * ETimespan::TicksPerHour)},
	    {"+0.00:00:00.5", ETimespan::TicksPerSecond / 2},
	    {"00:00:00.1234567", 1234567},
	    {"00:00:00.123456789", 1234567},
	    {"  14.23:59:59.999 ", 14 * ETimespan::TicksPerDay + ETimespan::TicksPerDay - ETimespan::TicksPerMillisecond},
	};
	// A sign covers the whole span, so -1.12:00:00 is minus 36 hours. Fraction digits past the
	// seventh are cut, not rounded: .123456789 gives 1234567 ticks, not 1234568. Blanks around the
	// text are skipped.
	for (const auto& Case : Valid)
	{
		FTimespan Span;
		ASSERT_TRUE(FTimespan::Parse(Case.Text, Span)) << Case.Text;
		EXPECT_EQ(Span.GetTicks(), Case.Ticks) << Case.Text;
	}
	// Days need a full h:m:s behind them, and hours stop at 23 even without days. Nine fraction
	// digits pass above, but ten are refused, as is a point with no digits.
	const char* Invalid[] = {"",
	                         "7",
	                         "7.00:00",
	                         "24:00:00",
	                         "00:60:00",
	                         "00:00:60",
	                         "1.2.03:00:00",
	                         "00:00:00.",
	                         "00:00:00.1234567890",
	                         "a.00:00:00",
	                         "00:00:00:00",
	                         "--1:00:00"};
	for (const char* Text : Invalid)
	{
		// A fresh 99 for each text shows that a failed parse leaves the span untouched.
		FTimespan Span(99);
		EXPECT_FALSE(FTimespan::Parse(Text, Span)) << Text;
		EXPECT_EQ(Span.GetTicks(), 99);
	}

	// The fifth argument is in nanoseconds: 5000000 of them print as .005. The day part is left
	// out when it is zero, as the next line shows.
	EXPECT_EQ(FTimespan(1, 2, 3, 4, 5000000).ToString(), FString("1.02:03:04.005"));
	EXPECT_EQ(FTimespan(0, 2, 3, 4).ToString(), FString("02:03:04.000"));
	EXPECT_EQ((-FTimespan(1, 2, 3, 4)).ToString(), FString("-1.02:03:04.000"));
	// A single argument is ticks. %f, %u and %t print the same fraction as milliseconds,
	// microseconds and ticks, and %N writes a plus sign where the default text has none.
	EXPECT_EQ(FTimespan(1234567).ToString("%N%h:%m:%s.%f.%u.%t"), FString("+00:00:00.123.123456.1234567"));
	// A span's text reads back to the same span.
	FTimespan Back;
	// Minus 3 days plus 04:05:06.123 is -(2 days 19:54:53.877), so the printed fields differ from
	// the ones given here. %t is needed to keep every tick.
	const FTimespan Span = FTimespan(-3, 4, 5, 6) + FTimespan(1230000);
	ASSERT_TRUE(FTimespan::Parse(Span.ToString("%n%d.%h:%m:%s.%t"), Back));
	EXPECT_EQ(Back, Span);
}

TEST(DateTime, ClockIsReplaceable)
{
	// The second argument is the local offset: 12:00 UTC reads as 14:00 from Now().
	FFixedDateTimeClock Clock(FDateTime(2024, 3, 1, 12, 0, 0), FTimespan(2, 0, 0));
	{
		FScopedDateTimeClock Guard(Clock);
		EXPECT_EQ(FDateTime::UtcNow(), FDateTime(2024, 3, 1, 12, 0, 0));
		EXPECT_EQ(FDateTime::Now(), FDateTime(2024, 3, 1, 14, 0, 0));
		// Twelve hours on, the clock stands at midnight UTC and 02:00 local time on 2 March.
		Clock.Advance(FTimespan(12, 0, 0));
		EXPECT_EQ(FDateTime::Today(), FDateTime(2024, 3, 2));
	}
	// The system clock is back: it reads a date after this code was written.
	EXPECT_GT(FDateTime::UtcNow(), FDateTime(2024, 1, 1));
	EXPECT_EQ(FDateTime::FromUnixTimestamp(0), FDateTime(1970, 1, 1));
	EXPECT_EQ(FDateTime::FromUnixTimestamp(-1).ToUnixTimestamp(), -1);
	// One tick before the epoch is -0.0000001 seconds; cutting towards zero would give 0.
	EXPECT_EQ(FDateTime(Ticks(1970, 1, 1) - 1).ToUnixTimestamp(), -1) << "rounds towards negative infinity";
}
