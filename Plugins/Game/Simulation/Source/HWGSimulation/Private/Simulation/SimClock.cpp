// The journey clock's arithmetic, the travel timers and the weather source. The rules that move the clock and start
// the day are FSimulation members (SimDayCycle.cpp) and the travelling state (SimFlowTravel.cpp).

#include "Simulation/SimClock.h"

#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBLookups.h"
#include "SimRows.h"
#include "Simulation/SimEventCategories.h"
#include "Simulation/SimMath.h"
#include "Simulation/SimRunState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace
{
	float Lerp(float From, float To, float Alpha) { return From + (To - From) * Alpha; }
}

uint32 GetPaceDayStart(const GameDB& Db, uint32 Pace)
{
	const PacesRow* Row = FindRow(Db.Paces, Pace);
	if (Row == nullptr)
	{
		return 0;
	}
	const uint32 Start = uint32(Row->StartHour) * 3600 + uint32(Row->StartMinute) * 60;
	// A day that starts at midnight starts one second later, so that midnight itself still belongs to the night.
	return Start == 0 ? 1 : Start;
}

uint32 GetPaceDayEnd(const GameDB& Db, uint32 Pace)
{
	const PacesRow* Row = FindRow(Db.Paces, Pace);
	return Row == nullptr ? 0 : uint32(Row->EndHour) * 3600 + uint32(Row->EndMinute) * 60;
}

bool IsZenPace(const GameDB& Db, uint32 Pace)
{
	const PacesRow* Row = FindRow(Db.Paces, Pace);
	return Row != nullptr && Row->Name == int32(EPaceTypes::Zen);
}

uint32 ComputeStepSeconds(const GameDB& Db, uint32 Pace, uint32 TimeOfDay, float& Carry, float Scale)
{
	const float Total = Carry + Scale * float(Db.Globals.TimeScale) / 30.0f;
	const float Whole = std::floor(Total);
	Carry = Total - Whole;
	const uint32 Step = SaturatingCast<uint32>(Whole);
	const uint32 End = GetPaceDayEnd(Db, Pace);
	if (TimeOfDay >= End)
	{
		return 0;
	}
	return std::min(Step, End - TimeOfDay);
}

bool IsNewHour(const FSimDate& Now, uint32 Seconds)
{
	// More seconds than the year has had: the step crossed New Year, which starts an hour.
	return Seconds > Now.Seconds || Now.Seconds / 3600 != (Now.Seconds - Seconds) / 3600;
}

void AdvanceRunClock(const GameDB& Db, FSimRunState& Run, uint32 Seconds)
{
	Run.DateTime.Seconds += Seconds;
	const uint32 Days = RollSimDateYear(Run.DateTime);
	if (Days == 0)
	{
		return;
	}
	const int64 Shift = int64(Days) * SecondsPerDay;
	// A time mark of 0 means none; one that the shift takes to or below the year's start has passed and stays set.
	auto MoveMark = [Shift](auto& Mark) {
		using T = std::remove_reference_t<decltype(Mark)>;
		if (Mark != 0)
		{
			Mark = T(std::clamp<int64>(int64(Mark) - Shift, 1, std::numeric_limits<T>::max()));
		}
	};
	MoveMark(Run.WeatherEnd);
	MoveMark(Run.SkyEnd);
	MoveMark(Run.WeatherPendingEndTimeSeconds);
	MoveMark(Run.WeatherSetUpStartSeconds);
	// Day numbers only ever meet the clock's day in a difference, so they wrap below the year's first day.
	Run.LocationArriveDay -= Days;
	Run.LastRationConsumeDay -= Days;
	for (uint32& Day : Run.ScheduleDays)
	{
		Day -= Days;
	}
	Run.BrokenDown.StartDay = int32(std::max<int64>(int64(Run.BrokenDown.StartDay) - Days, INT32_MIN));
	for (auto& [Quest, Entries] : Run.QuestLogs)
	{
		(void)Quest;
		for (FQuestLogEntry& Entry : Entries)
		{
			Entry.DateTime = int32(std::max<int64>(int64(Entry.DateTime) - Shift, INT32_MIN));
		}
	}
	// Rows open only up to the old year leave the draw, rows that open with the new one join it.
	RebuildEventCategoryCandidates(Db, Run);
}

uint32 GetJourneyBaseYear(const FSimRunSaveData& Run)
{
	return Run.StartTime == FSimDate() || Run.StartTime.Year > Run.DateTime.Year ? Run.DateTime.Year
	                                                                                : Run.StartTime.Year;
}

int32 GetJourneyDay(const FSimRunSaveData& Run)
{
	const int64 Day = DaysBetweenYears(GetJourneyBaseYear(Run), Run.DateTime.Year) + Run.DateTime.GetDayOfYear();
	return int32(std::min<int64>(Day, INT32_MAX));
}

int64 GetJourneySeconds(const FSimRunSaveData& Run)
{
	const FSimDate Start = GetJourneyBaseYear(Run) == Run.StartTime.Year ? Run.StartTime
	                                                                     : FSimDate{Run.DateTime.Year, Run.StartTime.Seconds};
	return std::max<int64>(0, SecondsBetween(Start, Run.DateTime));
}

void ParkIllnessTimer(const GameDB& Db, FSimRunSaveData& State)
{
	(void)Db;
	State.TimeUntilIllness = 876000.0f;
}

void RollEventTimer(const GameDB& Db, FSimRunSaveData& State)
{
	uint32 Row = 0;
	if (!FindDifficultySettingsRowIndex(Db, GetScenarioDifficulty(Db, State), Row) &&
	    !FindDifficultySettingsRowIndex(Db, 0, Row))
	{
		State.TimeUntilEvent = 1000000.0f;
		return;
	}
	const float Frequency = Db.DifficultySettings[Row].TravelEventFrequency;
	if (!(Frequency > 0.0f))
	{
		State.TimeUntilEvent = 1000000.0f;
		return;
	}
	State.TimeUntilEvent =
	    Lerp(Db.Globals.TimeEventTriggerMin, Db.Globals.TimeEventTriggerMax, State.Random.NextFloat()) / Frequency;
}

void RollBrokenDownEventTimer(const GameDB& Db, FSimRunSaveData& State)
{
	State.TimeUntilBrokenDownEvent = Lerp(Db.Globals.TimeBrokenDownEventTriggerMin,
	                                      Db.Globals.TimeBrokenDownEventTriggerMax, State.Random.NextFloat());
}

void RollTravelDialogTimer(const GameDB& Db, FSimRunSaveData& State)
{
	const float Alpha = float(State.Random.RandomRange(0, 1000)) / 1000.0f;
	State.TimeUntilTravelDialog = Lerp(Db.Globals.TravelDialogTriggerMin, Db.Globals.TravelDialogTriggerMax, Alpha);
}

namespace
{
	// The row that sets the run's weather: the unlockable contract's, the contract's, else the scenario's; Read
	// gets its three values, or the defaults without a row. The travel step asks whether the weather is dynamic
	// several times, and a bool read this way leaves in a register where the struct went through memory.
	template <typename ReadFn>
	auto ReadWeatherSource(const GameDB& Db, const FSimRunSaveData& State, ReadFn&& Read)
	{
		auto From = [&](const auto* Row) {
			return Row == nullptr ? Read(false, 0u, 0.0f)
			                      : Read(bool(Row->WeatherDynamicEnabled), uint32(Row->DefaultWeather),
			                             Row->WeatherDayChangeChance);
		};
		const FActiveContractConfig& Contract = State.ContractConfig;
		if (Contract.HasBountyConditions())
		{
			return From(FindRow(Db.UnlockableContracts, Contract.UnlockableContractID));
		}
		if (Contract.IsActive())
		{
			return From(FindRow(Db.Contracts, Contract.ID));
		}
		const ScenariosRow* Scenario = FindRow(Db.Scenarios, State.Scenario);
		return Scenario == nullptr ? Read(false, 0u, 0.0f)
		                           : Read(Scenario->bWeatherDynamicEnabled, uint32(Scenario->DefaultWeather),
		                                  Scenario->WeatherDayChangeChance);
	}
}

FWeatherSource GetWeatherSource(const GameDB& Db, const FSimRunSaveData& State)
{
	return ReadWeatherSource(Db, State, [](bool bDynamic, uint32 Default, float Chance) {
		return FWeatherSource{bDynamic, Default, Chance};
	});
}

bool IsWeatherDynamic(const GameDB& Db, const FSimRunSaveData& State)
{
	return ReadWeatherSource(Db, State, [](bool bDynamic, uint32, float) { return bDynamic; });
}

uint32 GetDynamicDefaultWeather(const GameDB& Db, const FSimRunSaveData& State, uint32 Otherwise)
{
	return ReadWeatherSource(Db, State,
	                         [Otherwise](bool bDynamic, uint32 Default, float) { return bDynamic ? Default : Otherwise; });
}

float GetWeatherDayChangeChance(const GameDB& Db, const FSimRunSaveData& State)
{
	return GetWeatherSource(Db, State).DayChangeChance;
}
