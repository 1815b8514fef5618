#pragma once

// The live content's time base. Saves, contracts, community goals and the simulation's live clock count unsigned
// 32-bit seconds since 2020-01-01 00:00 UTC; schedules work in engine date-times and step them by calendar periods.
// Every conversion and period step in the system goes through these few functions, so all devices agree.

#include "Core/CoreTypes.h"
#include "Core/DateTime.h"
#include "GameDB/GameDBEnums.h"
#include "HWGSimulationLog.h"


/**
 * Seconds since 2020-01-01 (GGameTimeEpoch) through a single-precision float (rounded to nearest, ties to even), so a result keeps
 * the float's spacing at its size (16 s in 2024-2028) exactly as stored times on every other device do. Times at or
 * before the epoch give 0, times beyond the 32-bit range 4294967295.
 */
uint32 DateTimeToSeconds2020(const FDateTime& Time);

/** 2020-01-01 00:00:00 plus Seconds. */
FDateTime Seconds2020ToDateTime(uint32 Seconds);

/**
 * Date stepped by Count periods: days, weeks (7 x Count days in 32-bit arithmetic), months or years, keeping the
 * time of day. A monthly step keeps the day of the month and skips on by further Count months past months too short
 * for it (31 January + 1 month is 31 March); a yearly step counts the days, so 29 February + 1 year is 1 March. Any
 * other frequency gives Date unchanged. Results are held inside the engine's date range.
 */
FDateTime AdvanceDateByPeriod(const FDateTime& Date, EEventFrequency Frequency, int32 Count);

/** A stored frequency value as the step's enum; a value outside the enum's byte stays outside the four periods. */
EEventFrequency ToEventFrequency(int32 StoredValue);

/**
 * A schedule's date text: the engine's general form ("2021.03.15-18.00.00"), then the web date forms (RFC 1123,
 * RFC 850, asctime), then ISO 8601. False, Out untouched, when none reads it.
 */
bool ParseLiveContentDate(const std::string& Text, FDateTime& Out);

/** A schedule row's LengthHours x 3600 in single precision, truncated to whole seconds (held inside any date range). */
FTimespan ScheduleOccurrenceLength(float LengthHours);

/**
 * Walks the occurrences of a repeating schedule row from its first start while they start no later than To, and
 * calls Visit(Start, End) for those that end after From (bByEnd) or start after From. A step that does not move the
 * date (an unknown frequency, a period of 0 or less) ends the walk: such a row occurs once. False, nothing visited,
 * when the date text does not read.
 */
template <typename FunctorType>
bool ForEachScheduleOccurrence(const std::string& StartText, float LengthHours, int32 Frequency, int32 FrequencyPeriod,
                               const FDateTime& From, const FDateTime& To, bool bByEnd, FunctorType&& Visit)
{
	FDateTime Occurrence;
	if (!ParseLiveContentDate(StartText, Occurrence))
	{
		return false;
	}
	const FTimespan Length = ScheduleOccurrenceLength(LengthHours);
	const EEventFrequency Step = ToEventFrequency(Frequency);
	while (Occurrence <= To)
	{
		const FDateTime End = Occurrence + Length;
		if (bByEnd ? End > From : Occurrence > From)
		{
			Visit(Occurrence, End);
		}
		const FDateTime Next = AdvanceDateByPeriod(Occurrence, Step, FrequencyPeriod);
		if (Next <= Occurrence)
		{
			break;
		}
		Occurrence = Next;
	}
	return true;
}

/** The device clock read once: UTC and local time from the same installed clock. */
struct FDeviceClockReading
{
	FDateTime Utc;
	FDateTime Local;

	FTimespan GetUtcOffset() const { return Local - Utc; }
};
FDeviceClockReading ReadDeviceClock();

/** The fishing clock: the override when set (not 0 ticks), else the device's local time. */
inline FDateTime SelectFishingTime(const FDateTime& Override, const FDeviceClockReading& Device)
{
	return Override.GetTicks() != 0 ? Override : Device.Local;
}

/** The contracts clock: the same override, else UTC. */
inline FDateTime SelectContractsTime(const FDateTime& Override, const FDeviceClockReading& Device)
{
	return Override.GetTicks() != 0 ? Override : Device.Utc;
}
