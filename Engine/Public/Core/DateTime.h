#pragma once

// FTimespan and FDateTime: signed 64-bit counts of 100-nanosecond ticks. A date-time counts ticks since
// 0001-01-01 00:00:00 in the proleptic Gregorian calendar, up to 9999-12-31 23:59:59.9999999.
//
// The current time is read through a replaceable clock (IDateTimeClock), so nothing that asks for UtcNow or Now reads
// the wall clock directly; tests install an FFixedDateTimeClock.

#include "Core/String.h"

namespace ETimespan
{
	inline constexpr int64 TicksPerMicrosecond = 10;
	inline constexpr int64 TicksPerMillisecond = 10000;
	inline constexpr int64 TicksPerSecond = 10000000;
	inline constexpr int64 TicksPerMinute = 600000000;
	inline constexpr int64 TicksPerHour = 36000000000;
	inline constexpr int64 TicksPerDay = 864000000000;
	inline constexpr int64 TicksPerWeek = 6048000000000;
	inline constexpr int64 NanosecondsPerTick = 100;
} // namespace ETimespan

class FTimespan
{
public:
	constexpr FTimespan() = default;
	constexpr explicit FTimespan(int64 InTicks)
	    : Ticks(InTicks)
	{
	}
	FTimespan(int32 Hours, int32 Minutes, int32 Seconds);
	FTimespan(int32 Days, int32 Hours, int32 Minutes, int32 Seconds, int32 FractionNano = 0);

	// The value is rounded to the nearest tick.
	static FTimespan FromDays(double Days);
	static FTimespan FromHours(double Hours);
	static FTimespan FromMinutes(double Minutes);
	static FTimespan FromSeconds(double Seconds);
	static FTimespan FromMilliseconds(double Milliseconds);
	static FTimespan FromMicroseconds(double Microseconds);
	static constexpr FTimespan Zero() { return FTimespan(0); }
	static constexpr FTimespan MaxValue() { return FTimespan(INT64_MAX); }
	static constexpr FTimespan MinValue() { return FTimespan(INT64_MIN); }

	constexpr int64 GetTicks() const { return Ticks; }
	// Components take the sign of the span: -1.02:03:04 has days -1, hours -2, ...
	int32 GetDays() const { return static_cast<int32>(Ticks / ETimespan::TicksPerDay); }
	int32 GetHours() const { return static_cast<int32>((Ticks / ETimespan::TicksPerHour) % 24); }
	int32 GetMinutes() const { return static_cast<int32>((Ticks / ETimespan::TicksPerMinute) % 60); }
	int32 GetSeconds() const { return static_cast<int32>((Ticks / ETimespan::TicksPerSecond) % 60); }
	int32 GetFractionMilli() const
	{
		return static_cast<int32>((Ticks % ETimespan::TicksPerSecond) / ETimespan::TicksPerMillisecond);
	}
	int32 GetFractionMicro() const
	{
		return static_cast<int32>((Ticks % ETimespan::TicksPerSecond) / ETimespan::TicksPerMicrosecond);
	}
	int32 GetFractionTicks() const { return static_cast<int32>(Ticks % ETimespan::TicksPerSecond); }
	int32 GetFractionNano() const { return GetFractionTicks() * static_cast<int32>(ETimespan::NanosecondsPerTick); }
	double GetTotalDays() const { return double(Ticks) / ETimespan::TicksPerDay; }
	double GetTotalHours() const { return double(Ticks) / ETimespan::TicksPerHour; }
	double GetTotalMinutes() const { return double(Ticks) / ETimespan::TicksPerMinute; }
	double GetTotalSeconds() const { return double(Ticks) / ETimespan::TicksPerSecond; }
	double GetTotalMilliseconds() const { return double(Ticks) / ETimespan::TicksPerMillisecond; }
	double GetTotalMicroseconds() const { return double(Ticks) / ETimespan::TicksPerMicrosecond; }
	FTimespan GetDuration() const { return FTimespan(Ticks < 0 ? -Ticks : Ticks); }
	bool IsZero() const { return Ticks == 0; }

	// "[-]h:mm:ss.fff" style: "%n%h:%m:%s.%f" without days, "%n%d.%h:%m:%s.%f" with days.
	FString ToString() const;
	// %n "-" when negative, %N "-" or "+", %d days, %D days in 8 digits, %h hours, %m minutes, %s seconds (2 digits
	// each), %f milliseconds (3 digits), %u microseconds (6), %t ticks (7), %% a percent sign; other characters are
	// copied. Components are printed without sign.
	FString ToString(const char* Format) const;
	// "[+|-][d.]hh:mm:ss[.fffffff]": an optional sign, optional days followed by a point, hours (0-23), minutes and
	// seconds (0-59) separated by colons, and an optional fraction of a second (1-9 digits, beyond 7 truncated).
	// "7.00:00:00" is seven days. Leading and trailing blanks are ignored. False (Out untouched) on anything else.
	static bool Parse(const FString& Text, FTimespan& OutTimespan);

	constexpr FTimespan operator+(FTimespan Other) const { return FTimespan(Ticks + Other.Ticks); }
	constexpr FTimespan operator-(FTimespan Other) const { return FTimespan(Ticks - Other.Ticks); }
	constexpr FTimespan operator-() const { return FTimespan(-Ticks); }
	FTimespan operator*(double Scalar) const;
	FTimespan operator/(double Scalar) const;
	FTimespan& operator+=(FTimespan Other)
	{
		Ticks += Other.Ticks;
		return *this;
	}
	FTimespan& operator-=(FTimespan Other)
	{
		Ticks -= Other.Ticks;
		return *this;
	}
	constexpr auto operator<=>(const FTimespan&) const = default;

private:
	int64 Ticks = 0;
};

enum class EDayOfWeek : uint8
{
	Monday = 0,
	Tuesday,
	Wednesday,
	Thursday,
	Friday,
	Saturday,
	Sunday,
};

enum class EMonthOfYear : uint8
{
	January = 1,
	February,
	March,
	April,
	May,
	June,
	July,
	August,
	September,
	October,
	November,
	December,
};

class FDateTime
{
public:
	constexpr FDateTime() = default;
	constexpr explicit FDateTime(int64 InTicks)
	    : Ticks(InTicks)
	{
	}
	// The fields must form a valid date-time (see Validate); an invalid one gives tick 0.
	FDateTime(int32 Year, int32 Month, int32 Day, int32 Hour = 0, int32 Minute = 0, int32 Second = 0,
	          int32 Millisecond = 0);

	static bool Validate(int32 Year, int32 Month, int32 Day, int32 Hour, int32 Minute, int32 Second, int32 Millisecond);
	static int32 DaysInMonth(int32 Year, int32 Month);
	static int32 DaysInYear(int32 Year);
	static bool IsLeapYear(int32 Year);
	static constexpr FDateTime MinValue() { return FDateTime(0); }
	static constexpr FDateTime MaxValue() { return FDateTime(3652059 * ETimespan::TicksPerDay - 1); }

	// Through the installed clock.
	static FDateTime UtcNow();
	static FDateTime Now();
	static FDateTime Today();
	static FDateTime FromUnixTimestamp(int64 UnixTime);

	constexpr int64 GetTicks() const { return Ticks; }
	FDateTime GetDate() const { return FDateTime(Ticks - Ticks % ETimespan::TicksPerDay); }
	void GetDate(int32& OutYear, int32& OutMonth, int32& OutDay) const;
	int32 GetYear() const;
	int32 GetMonth() const;
	EMonthOfYear GetMonthOfYear() const { return static_cast<EMonthOfYear>(GetMonth()); }
	int32 GetDay() const;
	// 1 for 1 January.
	int32 GetDayOfYear() const;
	EDayOfWeek GetDayOfWeek() const;
	int32 GetHour() const { return static_cast<int32>((Ticks / ETimespan::TicksPerHour) % 24); }
	// 12, 1, ..., 11.
	int32 GetHour12() const;
	int32 GetMinute() const { return static_cast<int32>((Ticks / ETimespan::TicksPerMinute) % 60); }
	int32 GetSecond() const { return static_cast<int32>((Ticks / ETimespan::TicksPerSecond) % 60); }
	int32 GetMillisecond() const { return static_cast<int32>((Ticks / ETimespan::TicksPerMillisecond) % 1000); }
	FTimespan GetTimeOfDay() const { return FTimespan(Ticks % ETimespan::TicksPerDay); }
	bool IsMorning() const { return GetHour() < 12; }
	bool IsAfternoon() const { return GetHour() >= 12; }
	// Whole seconds since 1970-01-01 00:00:00, rounded towards negative infinity.
	int64 ToUnixTimestamp() const;

	// "%Y.%m.%d-%H.%M.%S".
	FString ToString() const;
	// %Y year (4 digits), %y year (2), %m month, %d day, %H hour, %h hour of 12, %M minute, %S second (2 digits each),
	// %D day of year (3), %s millisecond (3), %a "am"/"pm", %A "AM"/"PM", %% a percent sign; other characters are
	// copied.
	FString ToString(const char* Format) const;
	// "%Y-%m-%dT%H:%M:%S.%sZ", e.g. 2024-03-01T12:30:05.250Z.
	FString ToIso8601() const;
	// RFC 1123, e.g. "Fri, 01 Mar 2024 12:30:05 GMT".
	FString ToHttpDate() const;

	// Six or seven whole numbers, year, month, day, hour, minute, second and an optional millisecond, separated by
	// runs of "-", ":", "." or blanks, e.g. "2021.03.15-18.00.00".
	static bool Parse(const FString& Text, FDateTime& OutDateTime);
	// "YYYY-MM-DD", optionally followed by "T" and "hh:mm[:ss[.fraction]]" and a zone "Z", "+hh:mm", "+hhmm" or
	// "+hh" (or "-"); a zone converts the time to UTC.
	static bool ParseIso8601(const char* Text, FDateTime& OutDateTime);
	// RFC 1123 ("Sun, 06 Nov 1994 08:49:37 GMT"), RFC 850 ("Sunday, 06-Nov-94 08:49:37 GMT", two-digit years below
	// 50 in the 2000s) or the C library's asctime form ("Sun Nov  6 08:49:37 1994").
	static bool ParseHttpDate(const FString& Text, FDateTime& OutDateTime);

	FDateTime operator+(FTimespan Span) const { return FDateTime(Ticks + Span.GetTicks()); }
	FDateTime operator-(FTimespan Span) const { return FDateTime(Ticks - Span.GetTicks()); }
	FTimespan operator-(FDateTime Other) const { return FTimespan(Ticks - Other.Ticks); }
	FDateTime& operator+=(FTimespan Span)
	{
		Ticks += Span.GetTicks();
		return *this;
	}
	FDateTime& operator-=(FTimespan Span)
	{
		Ticks -= Span.GetTicks();
		return *this;
	}
	constexpr auto operator<=>(const FDateTime&) const = default;

private:
	int64 Ticks = 0;
};

// The source of the current time.
class IDateTimeClock
{
public:
	virtual ~IDateTimeClock() = default;
	virtual FDateTime UtcNow() const = 0;
	// Local time of the device.
	virtual FDateTime Now() const = 0;
};

// The system clock with the process's time zone.
class FSystemDateTimeClock : public IDateTimeClock
{
public:
	FDateTime UtcNow() const override;
	FDateTime Now() const override;
};

// A clock that reads what it is told; local time is UTC plus a fixed offset.
class FFixedDateTimeClock : public IDateTimeClock
{
public:
	explicit FFixedDateTimeClock(FDateTime InUtc = FDateTime(), FTimespan InLocalOffset = FTimespan())
	    : Utc(InUtc)
	    , LocalOffset(InLocalOffset)
	{
	}
	FDateTime UtcNow() const override { return Utc; }
	FDateTime Now() const override { return Utc + LocalOffset; }
	void SetUtcNow(FDateTime NewUtc) { Utc = NewUtc; }
	void Advance(FTimespan Span) { Utc += Span; }
	void SetLocalOffset(FTimespan Offset) { LocalOffset = Offset; }

private:
	FDateTime Utc;
	FTimespan LocalOffset;
};

struct FDateTimeClock
{
	// The installed clock (the system clock unless replaced).
	static const IDateTimeClock& Get();
	// Installs Clock (not owned; nullptr restores the system clock) and returns the previous one.
	static const IDateTimeClock* Set(const IDateTimeClock* Clock);
};

// Installs a clock for the lifetime of the guard.
class FScopedDateTimeClock
{
public:
	explicit FScopedDateTimeClock(const IDateTimeClock& Clock)
	    : Previous(FDateTimeClock::Set(&Clock))
	{
	}
	~FScopedDateTimeClock() { FDateTimeClock::Set(Previous); }
	FScopedDateTimeClock(const FScopedDateTimeClock&) = delete;
	FScopedDateTimeClock& operator=(const FScopedDateTimeClock&) = delete;

private:
	const IDateTimeClock* Previous;
};

FString LexToString(const FDateTime& Value);
bool LexTryParseString(FDateTime& Out, const FString& Text);
