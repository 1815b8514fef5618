// The day cycle: the time skip, the day-start building blocks it shares with the travelling state, winter, the
// journey's progress figure and the travel speed.

#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBLookups.h"
#include "HWGSimulationLog.h"
#include "SimRows.h"
#include "Simulation/SimCalendar.h"
#include "Simulation/SimClock.h"
#include "Simulation/SimEventTriggers.h"
#include "Simulation/Simulation.h"

#include <algorithm>
#include <cmath>

DEFINE_LOG_CATEGORY_STATIC(SimClock, Log, All);

namespace
{
	constexpr uint32 ScenarioEventDayStart = 0; // EScenarioEventType

	/** Restores a flag when the scope ends, whichever way it ends. */
	struct FFlagRestore
	{
		// The reference must outlive the guard, because the destructor writes through it.
		bool& Flag;
		bool Saved;
		// Saved is taken in the initialiser list, before the body overwrites the flag. Read
		// afterwards, it would hold the new value and the destructor would restore nothing.
		FFlagRestore(bool& InFlag, bool Value) : Flag(InFlag), Saved(InFlag) { Flag = Value; }
		~FFlagRestore() { Flag = Saved; }
	};
}

// Each pass moves the clock no further than the next boundary of the day (midnight, day start or
// day end), so the pass that lands on a boundary can do that boundary's work. With a travel window
// from 8:00 to 18:00, a 10-hour skip from 20:00 spends 4 hours to midnight and 6 hours to 6:00,
// and stops before the day-start actions.
void FSimulation::SkipTime(uint32 Seconds, uint32 RestMask, bool bOxenRest, bool bDayEvents, bool bRations,
                           bool bStamina, bool bFreeNights, float RestFraction, float Transition, uint32 Flags)
{
	// The second byte of Flags decides whether deaths are allowed for the whole skip, and the low
	// byte is read apart from it for travel hygiene. Flags of 0x0101 turns both on.
	FFlagRestore Deaths(RunState.bDeathsAllowed, uint8(Flags >> 8) != 0);
	const uint32 Requested = Seconds;
	bool bDayChangeStarted = false;
	// However many days the skip crosses, the start event goes out once, to pair with the single
	// end event at the bottom.
	auto StartDayChange = [&] {
		if (!bDayChangeStarted)
		{
			bDayChangeStarted = true;
			PostEvent(FSimEvent(ESimEventType::DayChangeStart).SetFloat(0, Transition));
		}
	};
	// Seconds left when the clock last passed midnight: a whole cycle that spends none of them (free nights over an
	// empty travel window) would go round for ever.
	uint32 SecondsAtMidnight = Seconds;
	bool bPassedMidnight = false;
	// A reference and not a copy, so each pass sees the clock as the previous step left it.
	const FSimDate& Now = RunState.DateTime;
	while (Seconds > 0)
	{
		// Read again on each pass, because the pace, and the window with it, can change at
		// midnight.
		const uint32 Start = GetPaceDayStart(*Db, RunState.TravelPace);
		const uint32 End = GetPaceDayEnd(*Db, RunState.TravelPace);
		const uint32 Time = Now.GetTimeOfDay();
		if (Time >= End)
		{
			// The night, up to midnight.
			const uint32 ToMidnight = SecondsPerDay - Time;
			// With free nights the step runs the full way to midnight and costs nothing, so even
			// one remaining second carries the party through the night.
			const uint32 Step = bFreeNights ? ToMidnight : std::min(Seconds, ToMidnight);
			if (Step == ToMidnight)
			{
				StartDayChange();
			}
			AdvanceRunClock(*Db, RunState, Step);
			Seconds -= bFreeNights ? 0 : std::min(Seconds, ToMidnight);
			if (Step == ToMidnight)
			{
				RunState.TravelPace = RunState.NextPace;
				// The first midnight is not tested, since the skip may have begun in the evening
				// with no travel window behind it yet.
				if (bPassedMidnight && Seconds == SecondsAtMidnight)
				{
					UE_LOG(SimClock, Warning,
					       TEXT("A time skip with free nights spent nothing in a whole day (pace %u has no travel "
					            "window); %u seconds were left unskipped"),
					       RunState.TravelPace, Seconds);
					break;
				}
				bPassedMidnight = true;
				SecondsAtMidnight = Seconds;
			}
			continue;
		}
		if (Time < Start)
		{
			// The morning, up to the day start, where the day-start actions run.
			const uint32 ToStart = Start - Time;
			const uint32 Step = bFreeNights ? ToStart : std::min(Seconds, ToStart);
			AdvanceRunClock(*Db, RunState, Step);
			Seconds -= bFreeNights ? 0 : std::min(Seconds, ToStart);
			// A step that stops short of the day start runs none of these actions, and neither
			// does a skip that begins exactly on it, since Time < Start is then false.
			if (Step == ToStart)
			{
				// A skip that begins after midnight gets here without passing the night branch, so
				// the day change has to be opened here as well.
				StartDayChange();
				RollDailyWeather(0.0f);
				UpdateWeatherTimers(0.0f);
				AdvanceStatusEffectsOneDay(RestMask, RestFraction);
				if (bRations)
				{
					ConsumeDailyRations();
				}
				if (bStamina)
				{
					UpdateStaminaAndOxen(RestMask, bOxenRest, RestFraction);
				}
				const RoutesRow* Route = FindRow(Db->Routes, RunState.RoutePath);
				if ((Flags & 0xFF) != 0 && Route != nullptr && uint32(Route->Start) == RunState.Location)
				{
					UpdateTravelHygiene();
				}
				if (bDayEvents)
				{
					ApplyDailyContractModifiers();
					RunNestedEvent({uint32(Db->Globals.StartDayEvent), uint32(EEventTriggerType::StartDayEvent), 0,
					                0, 0, 0});
					RunScenarioEvents(ScenarioEventDayStart);
				}
			}
			continue;
		}
		// The travel window, up to the day end.
		const uint32 Step = std::min(Seconds, End - Time);
		AdvanceRunClock(*Db, RunState, Step);
		Seconds -= Step;
	}
	UpdateWeatherTimers(bDayChangeStarted ? 0.0f : Db->Globals.BlackScreenWeatherTransitionTime);
	// Checked once, after the last step, while the skip's own setting for allowed deaths is still
	// in force.
	CheckWinterDeaths();
	// Whole hours of the requested time, rounded down: 5400 seconds report 1. Free night hours are
	// not added to the figure.
	if (Requested >= 3600)
	{
		PostEvent(FSimEvent(ESimEventType::AddTime).SetI32(0, int32(Requested / 3600)));
	}
	if (bDayChangeStarted)
	{
		PostEvent(FSimEvent(ESimEventType::DayChangeEnd).SetFloat(0, Transition));
	}
}

void FSimulation::ApplyDailyContractModifiers()
{
	// A copy: the rules below may change the contract's record (an item that ends the contract).
	const std::vector<FActiveContractModifier> Modifiers = RunState.ContractConfig.Modifiers;
	for (const FActiveContractModifier& Modifier : Modifiers)
	{
		if (Modifier.Type == uint32(EContractModifierType::ChangeItemAmountPerDay))
		{
			// The first number is a signed amount: above zero adds the item, below zero removes
			// it. A zero or missing amount, or an unknown item name, skips the modifier.
			const int32 Amount = Modifier.NumericParams.empty() ? 0 : Modifier.NumericParams[0];
			uint32 Item = 0;
			if (Amount == 0 || Modifier.StringParams.empty() ||
			    !FindItemsRowIndex(*Db, Modifier.StringParams[0].c_str(), Item))
			{
				continue;
			}
			if (Amount > 0)
			{
				AddItem(Item, Amount, true);
			}
			else
			{
				// INT32_MIN has no positive counterpart in 32 bits, so negating it would overflow;
				// the largest amount stands in.
				RemoveItems(Item, Amount == INT32_MIN ? INT32_MAX : -Amount, -1);
			}
		}
		else if (Modifier.Type == uint32(EContractModifierType::DailyStatAdjust))
		{
			// Names and numbers pair up by position, and the shorter list sets the limit: three
			// names with two numbers apply two changes.
			const size_t Pairs = std::min(Modifier.StringParams.size(), Modifier.NumericParams.size());
			for (size_t Index = 0; Index < Pairs; ++Index)
			{
				int32 Stat = 0;
				if (!EStatsFromString(Modifier.StringParams[Index].c_str(), Stat))
				{
					continue;
				}
				for (uint32 Member = 0; Member < RunState.Characters.size(); ++Member)
				{
					ApplyStatChange(Member, uint32(Stat),
					                uint32(Db->GlobalContractModifierSettings.DailyStatAdjustChangeType),
					                float(Modifier.NumericParams[Index]));
				}
			}
		}
	}
}

void FSimulation::RunScenarioEvents(uint32 When)
{
	const ScenariosRow* Scenario = FindRow(Db->Scenarios, RunState.Scenario);
	if (Scenario == nullptr)
	{
		return;
	}
	for (const ScenarioEventsRow& Row : Db->ScenarioEvents)
	{
		// Rows are matched on the scenario's Type, not on its row index.
		if (Row.Scenario != Scenario->Type || uint32(Row.When) != When)
		{
			continue;
		}
		const FPendingEvent Request{uint32(Row.Script), uint32(EEventTriggerType::StartDayEvent), 0, 0, 0, 0};
		// Asked just before each run, because an event run earlier in this loop can change the
		// answer for a later row.
		if (IsEventAvailable(Request))
		{
			RunNestedEvent(Request);
		}
	}
}

// The result says whether winter has come, not whether anybody died: it is true even when no
// character was active.
bool FSimulation::CheckWinterDeaths()
{
	if (CalculateDaysUntilWinter(*Db, RunState.DateTime, RunState.ContractConfig) != 0)
	{
		return false;
	}
	for (uint32 Member = 0; Member < RunState.Characters.size(); ++Member)
	{
		if (RunState.Characters[Member].IsActive())
		{
			SetStatValue(Member, SimStatHealth, uint32(Db->GlobalNulls.StatChangeType), 0.0f);
		}
	}
	return true;
}

// Progress is the share of the start-to-final distance already covered. With the start at 2100,
// the final location at 100 and 600 left, it is 1 - 500 / 2000 = 0.75.
void FSimulation::UpdateScenarioTravelProgress()
{
	RunState.ScenarioTravelProgress = 0.0f;
	const ScenariosRow* Scenario = FindRow(Db->Scenarios, RunState.Scenario);
	if (Scenario == nullptr)
	{
		return;
	}
	if (RunState.Location == uint32(Scenario->FinalLocation))
	{
		RunState.ScenarioTravelProgress = 1.0f;
		return;
	}
	const float Base = RunState.GetLocationDistance(uint32(Scenario->FinalLocation));
	const float Left = RunState.GetDistanceLeft(*Db);
	const float Span = RunState.GetLocationDistance(uint32(Scenario->StartLocation)) - Base;
	// Written as a negated comparison so that a NaN span is caught too. Such a span, or one that
	// is zero or negative, leaves the progress at 0 and avoids the division.
	if (!(Span > 1.1920929e-7f))
	{
		return;
	}
	RunState.ScenarioTravelProgress = std::clamp(1.0f - (Left - Base) / Span, 0.0f, 1.0f);
}

float FSimulation::GetTravelSpeed() const
{
	return GetTravelSpeedForPace(RunState.TravelPace).Speed;
}

// Blends the pace's two speeds by party condition. With a condition of 0.75 and speeds of 1 and 3,
// SlowPart is 0.25, Speed is 0.25 + 2.25 = 2.5 and Weariness is 0.25. An unknown pace gives a
// default result.
FTravelSpeed FSimulation::GetTravelSpeedForPace(uint32 Pace) const
{
	const PacesRow* Row = FindRow(Db->Paces, Pace);
	if (Row == nullptr)
	{
		return {};
	}
	const float Condition = GetPartyTravelCondition();
	FTravelSpeed Speed;
	Speed.SlowPart = (1.0f - Condition) * Row->MinSpeedMPH;
	Speed.Speed = Speed.SlowPart + Condition * Row->MaxSpeedMPH;
	Speed.MaxSpeed = Row->MaxSpeedMPH;
	Speed.Weariness = 1.0f - Condition;
	return Speed;
}
