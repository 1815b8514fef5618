// Weather by region: the daily roll, the timers that start a pending weather and end a current one, the change of
// region and the events a weather bans. Every change reaches the content as SetWeatherConfig and SetSkyConfig.

#include "GameDB/GameDB.h"
#include "GameDB/GameDBLookups.h"
#include "SimRows.h"
#include "Simulation/SimClock.h"
#include "Simulation/SimSetup.h"
#include "Simulation/Simulation.h"

#include <vector>

namespace
{
	constexpr float SkyFadeSeconds = 50.0f;

	// Slot 0 takes the new weather and slot 1 the one it replaces, so a caller has to save
	// RunState.Weather before overwriting it.
	FSimEvent WeatherChanged(uint32 Weather, uint32 Old, float Transition)
	{
		FSimEvent Event(ESimEventType::SetWeatherConfig);
		Event.SetU32(0, Weather).SetU32(1, Old).SetByte(2, 0, 1).SetFloat(3, Transition);
		return Event;
	}

	FSimEvent SkyChanged(uint32 Sky)
	{
		return FSimEvent(ESimEventType::SetSkyConfig).SetU32(0, Sky).SetFloat(1, SkyFadeSeconds);
	}

	// A route path that finds no row gives region 0, which RollDailyWeather and GetWeatherList
	// take to mean that there is nothing to choose from.
	uint32 RouteRegion(const GameDB& Db, const FSimRunState& State)
	{
		const RoutesRow* Route = FindRow(Db.Routes, State.RoutePath);
		return Route == nullptr ? 0 : uint32(Route->Region);
	}
}

void FSimulation::RollDailyWeather(float Transition)
{
	// A nonzero WeatherEnd means a timed weather is running, and a nonzero pending end means one
	// is waiting to start. Either blocks the roll, so one weather never overwrites another here.
	if (!IsWeatherDynamic(*Db, RunState) || RunState.WeatherEnd != 0 || RunState.WeatherPendingEndTimeSeconds != 0)
	{
		return;
	}
	// The chance test applies only while the default weather holds. Each failed test raises the
	// chance: with a step of 0.25 it goes 0, 0.25, 0.5 on successive failures, until a draw falls
	// below it. ApplyWeatherRegionRow sets it back to 0.
	if (RunState.Weather == GetDefaultWeather(*Db, RunState))
	{
		if (!(RunState.Random.Random2RN() < RunState.WeatherChangeChanceForDay))
		{
			RunState.WeatherChangeChanceForDay += GetWeatherDayChangeChance(*Db, RunState);
			return;
		}
	}
	const uint32 Region = RouteRegion(*Db, RunState);
	if (Region == 0)
	{
		return;
	}
	// Rows and Weights grow in step, so the index drawn from Weights leads back to the table row
	// through Rows.
	std::vector<uint32> Rows;
	std::vector<float> Weights;
	for (uint32 Row = 0; Row < Db->WeatherForRegions.size(); ++Row)
	{
		if (uint32(Db->WeatherForRegions[Row].Region) == Region)
		{
			Rows.push_back(Row);
			Weights.push_back(Db->WeatherForRegions[Row].TriggerWeight);
		}
	}
	if (Rows.empty())
	{
		return;
	}
	const int32 Picked = RunState.Random.WeightedIndex(Weights);
	if (Picked >= 0)
	{
		ApplyWeatherRegionRow(Rows[uint32(Picked)], false, Transition);
	}
}

// The pending start is handled before the two ends, so a late call still catches up. With a start
// at 1000, an end at 5000 and the clock at 6000, the weather starts and falls back to the default
// in one call, posting both changes.
void FSimulation::UpdateWeatherTimers(float Transition)
{
	const uint32 Now = RunState.DateTime.Seconds;
	if (RunState.WeatherSetUpStartSeconds != 0 && Now >= RunState.WeatherSetUpStartSeconds)
	{
		const uint32 Old = RunState.Weather;
		RunState.Weather = RunState.WeatherPending;
		// The end time has to be copied before the pending fields are cleared below; a start time
		// of 0 then means that nothing is waiting.
		RunState.WeatherEnd = int32(RunState.WeatherPendingEndTimeSeconds);
		PostEvent(WeatherChanged(RunState.Weather, Old, Transition));
		RunState.WeatherPending = uint32(Db->GlobalNulls.WeatherProfile);
		RunState.WeatherPendingEndTimeSeconds = 0;
		RunState.WeatherSetUpStartSeconds = 0;
	}
	const uint32 Default = GetDefaultWeather(*Db, RunState);
	// An end of 0 counts as already passed, so a weather other than the default with no end time
	// is replaced at the next check.
	if (Default != RunState.Weather && Now >= uint32(RunState.WeatherEnd))
	{
		const uint32 Old = RunState.Weather;
		RunState.Weather = Default;
		RunState.WeatherEnd = 0;
		RunState.WeatherEventsOccurs.clear();
		PostEvent(WeatherChanged(Default, Old, Transition));
	}
	const uint32 NullSky = uint32(Db->GlobalNulls.SkyProfile);
	if (RunState.Sky != NullSky && Now >= uint32(RunState.SkyEnd))
	{
		RunState.Sky = NullSky;
		RunState.SkyEnd = 0;
		PostEvent(SkyChanged(NullSky));
	}
}

void FSimulation::ApplyWeatherRegionRow(uint32 Row, bool bOnNewDay, float Transition)
{
	const WeatherForRegionsRow* Region = FindRow(Db->WeatherForRegions, Row);
	if (Region == nullptr)
	{
		return;
	}
	const uint32 Weather = uint32(Region->WeatherProfile);
	const uint32 Sky = uint32(Region->SkyProfile);
	// The length is drawn in whole hours, not days: a row of 1 to 3 days draws between 24 and 72,
	// and a draw of 30 lasts 108000 seconds.
	const int64 Hours = RunState.Random.RandomRange(Region->MinDays * 24, Region->MaxDays * 24);
	const int64 Duration = Hours * 3600;
	const int64 Now = RunState.DateTime.Seconds;
	int64 Delay = 0;
	if (bOnNewDay)
	{
		// The next pace has to be taken up first, because the delay below runs to the end of the
		// day as that pace sets it.
		RunState.TravelPace = RunState.NextPace;
		Delay = int64(GetPaceDayEnd(*Db, RunState.TravelPace)) - int64(RunState.DateTime.GetTimeOfDay());
	}
	// The chance is drawn only if no delay is set yet, so the number of random draws used depends
	// on the path taken here.
	if (Delay == 0 && RunState.Random.Random2RN() < Region->WeatherDelayChance)
	{
		Delay = int64(Region->WeatherDelayHours) * 3600;
	}
	// Times are seconds of the run's year; the arithmetic is 32-bit as the saved fields are.
	if (Delay != 0)
	{
		// Only the weather waits; the sky changes at once and lasts until the waiting weather
		// ends. With Now 10000, a delay of 7200 and a duration of 86400, the weather starts at
		// 17200 and both end at 103600.
		RunState.WeatherPending = Weather;
		RunState.WeatherSetUpStartSeconds = uint32(Now + Delay);
		RunState.WeatherPendingEndTimeSeconds = uint32(Now + Delay + Duration);
		RunState.Sky = Sky;
		RunState.SkyEnd = int32(uint32(Now + Delay + Duration));
		PostEvent(SkyChanged(Sky));
	}
	else
	{
		const uint32 Old = RunState.Weather;
		RunState.Weather = Weather;
		RunState.WeatherEnd = int32(uint32(Now + Duration));
		PostEvent(WeatherChanged(Weather, Old, Transition));
		RunState.Sky = Sky;
		RunState.SkyEnd = RunState.WeatherEnd;
		PostEvent(SkyChanged(Sky));
	}
	RunState.WeatherChangeChanceForDay = 0.0f;
}

// Takes the first row in table order whose profile has this name, whatever its region, and uses
// that row's durations and sky. An unknown name changes nothing.
void FSimulation::SetWeather(const std::string& WeatherName, bool bOnNewDay)
{
	for (uint32 Row = 0; Row < Db->WeatherForRegions.size(); ++Row)
	{
		const WeatherProfilesRow* Weather = FindRow(Db->WeatherProfiles, Db->WeatherForRegions[Row].WeatherProfile);
		if (Weather != nullptr && Weather->Name == WeatherName)
		{
			ApplyWeatherRegionRow(Row, bOnNewDay, Db->Globals.BlackScreenWeatherTransitionTime);
			return;
		}
	}
}

// Gives one name per matching row in table order, so a weather with two rows in the region is
// listed twice.
std::vector<std::string> FSimulation::GetWeatherList() const
{
	std::vector<std::string> Names;
	const uint32 Region = RouteRegion(*Db, RunState);
	if (Region == 0)
	{
		return Names;
	}
	for (const WeatherForRegionsRow& Row : Db->WeatherForRegions)
	{
		const WeatherProfilesRow* Weather = FindRow(Db->WeatherProfiles, Row.WeatherProfile);
		if (uint32(Row.Region) == Region && Weather != nullptr)
		{
			Names.push_back(Weather->Name);
		}
	}
	return Names;
}

// The weather survives the move if the new region has a row for either the current or the pending
// weather; otherwise both are dropped.
void FSimulation::OnRegionChanged()
{
	if (!IsWeatherDynamic(*Db, RunState))
	{
		return;
	}
	const uint32 Region = RouteRegion(*Db, RunState);
	RunState.LastVisitedRegion = Region;
	const uint32 Default = GetDefaultWeather(*Db, RunState);
	if (RunState.Weather == Default)
	{
		return;
	}
	for (const WeatherForRegionsRow& Row : Db->WeatherForRegions)
	{
		if (uint32(Row.Region) == Region && (uint32(Row.WeatherProfile) == RunState.Weather ||
		                                     uint32(Row.WeatherProfile) == RunState.WeatherPending))
		{
			return;
		}
	}
	// Ended silently: the next timer check clears the sky and tells the content then.
	RunState.Weather = Default;
	// With this and the pending end at 0, RollDailyWeather is free to roll again, starting from a
	// chance of 0.
	RunState.WeatherEnd = 0;
	RunState.WeatherChangeChanceForDay = 0.0f;
	RunState.WeatherPending = uint32(Db->GlobalNulls.WeatherProfile);
	RunState.WeatherPendingEndTimeSeconds = 0;
	RunState.WeatherSetUpStartSeconds = 0;
	RunState.SkyEnd = 0;
}

// Bans apply only under dynamic weather and look at the weather now in force; a pending one bans
// nothing yet.
bool FSimulation::IsEventAllowedInWeather(uint32 Event) const
{
	if (!IsWeatherDynamic(*Db, RunState))
	{
		return true;
	}
	for (const WeatherBannedEventsRow& Row : Db->WeatherBannedEvents)
	{
		if (uint32(Row.GeneratedEventScript) == Event && uint32(Row.BannedWeatherProfile) == RunState.Weather)
		{
			return false;
		}
	}
	return true;
}

bool FSimulation::IsWeatherSpecificEventDue() const
{
	// The comparison is strict, while UpdateWeatherTimers already ends a weather at the exact
	// second of WeatherEnd.
	return RunState.WeatherEventsOccurs.empty() && RunState.DateTime.Seconds > uint32(RunState.WeatherEnd);
}
