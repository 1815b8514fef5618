#pragma once

// The journey clock: the travel window of a pace, the length of one step, the travel timers and the weather source.
// The run's date rolls into the next year when the clock passes the year's end; the run's marks kept in seconds or
// days of the year move back with it, so they keep their distance to the clock.

#include "Core/CoreTypes.h"
#include "Simulation/SimCalendar.h"

struct GameDB;
struct FSimRunSaveData;
struct FSimRunState;

/** The travel speed of a pace and its parts, in miles per game hour. */
struct FTravelSpeed
{
	float Speed = 0.0f;
	float SlowPart = 0.0f;  // the share the party's condition holds back: (1 - condition) x MinSpeedMPH
	float MaxSpeed = 0.0f;  // MaxSpeedMPH of the pace
	float Weariness = 0.0f; // 1 - condition
};

/** Seconds of the day at which the pace's travel starts; a start of 00:00 reads as 00:00:01. 0 for no row. */
uint32 GetPaceDayStart(const GameDB& Db, uint32 Pace);
/** Seconds of the day at which the pace's travel ends. 0 for no row. */
uint32 GetPaceDayEnd(const GameDB& Db, uint32 Pace);
/** Is the pace the one that never tires the party (EPaceTypes Zen)? */
bool IsZenPace(const GameDB& Db, uint32 Pace);

/**
 * Whole game seconds of one step at Scale (times Globals.TimeScale / 30), carrying the fraction in Carry; never past
 * the end of the travel day of Pace (0 when the clock is at or past it).
 */
uint32 ComputeStepSeconds(const GameDB& Db, uint32 Pace, uint32 TimeOfDay, float& Carry, float Scale);

/**
 * Moves the run's clock on by Seconds. Past the year's end the date rolls into the next year, and the weather and
 * sky times, the arrival, ration and breakdown days, the quest-log times and the schedule days move back by the
 * year's length, so that every comparison with the clock reads as before; what the run built for its year (the
 * event-category candidates) is built again for the new one, as a run loaded in that year builds it.
 */
void AdvanceRunClock(const GameDB& Db, FSimRunState& Run, uint32 Seconds);

/**
 * The year the journey's day numbers count from: the year it started in, or the current one for a run without a
 * start date (or with one after the clock).
 */
uint32 GetJourneyBaseYear(const FSimRunSaveData& Run);
/** The current day counted from 1 January of the journey's base year: the day of the year until New Year. */
int32 GetJourneyDay(const FSimRunSaveData& Run);
/** Seconds from the journey's start to the clock, never below 0. */
int64 GetJourneySeconds(const FSimRunSaveData& Run);

/** Did the last Seconds of the clock cross a whole hour? */
bool IsNewHour(const FSimDate& Now, uint32 Seconds);

// The four travel timers, in game hours, drawn from the run's generator.
void ParkIllnessTimer(const GameDB& Db, FSimRunSaveData& State);
void RollEventTimer(const GameDB& Db, FSimRunSaveData& State);
void RollBrokenDownEventTimer(const GameDB& Db, FSimRunSaveData& State);
void RollTravelDialogTimer(const GameDB& Db, FSimRunSaveData& State);

/**
 * Where a run's weather settings come from: the unlockable contract when the contract has bounty conditions, else the
 * contract when one is active, else the scenario.
 */
struct FWeatherSource
{
	bool bDynamic = false;
	uint32 DefaultWeather = 0; // WeatherProfiles row
	float DayChangeChance = 0.0f;
};
FWeatherSource GetWeatherSource(const GameDB& Db, const FSimRunSaveData& State);
bool IsWeatherDynamic(const GameDB& Db, const FSimRunSaveData& State);
/** The source's default weather when its weather is dynamic, else Otherwise. */
uint32 GetDynamicDefaultWeather(const GameDB& Db, const FSimRunSaveData& State, uint32 Otherwise);
float GetWeatherDayChangeChance(const GameDB& Db, const FSimRunSaveData& State);
