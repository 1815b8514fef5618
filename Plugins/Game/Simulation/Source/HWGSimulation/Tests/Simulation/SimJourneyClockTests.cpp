// The journey clock: step seconds, the day change, travel speed, route events, the time skip and its AddTime node,
// weather, the broken-down and completion states, and an arrival date checked against a model in Python.

#include "EventFlowTestWorld.h"

#include "EngineTestSupport.h"
#include "GameDB/GameDBLookups.h"
#include "GameDB/GameDBTestDocument.h"
#include "Simulation/SimClock.h"
#include "Simulation/SimFlowTravel.h"
#include "Simulation/SimNeeds.h"
#include "Simulation/SimSetup.h"
#include "Simulation/SimWaypoints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
	using namespace EventFlowTest;

	constexpr uint32 Steady = 0, Brisk = 1, Dawn = 2, Calm = 3;
	constexpr uint32 Hour = 3600;
	constexpr uint32 Noon = 12 * Hour;
	constexpr uint32 Day100 = 100 * SecondsPerDay;

	PacesRow Pace(EPaceTypes Type, int32 StartHour, int32 EndHour, float Min, float Max)
	{
		PacesRow Row;
		Row.Name = int32(Type);
		Row.StartHour = StartHour;
		Row.EndHour = EndHour;
		Row.MinSpeedMPH = Min;
		Row.MaxSpeedMPH = Max;
		return Row;
	}

	/** Two members, four paces (06-20, 07-21, 00-18 and a zen day 06-20), travelling the 100-mile route at noon. */
	struct FClockWorld : FFlowWorld
	{
		FClockWorld()
		{
			Db->Globals.TimeScale = 60;
			Db->Paces = {Pace(EPaceTypes::Steady, 6, 20, 1.0f, 3.0f), Pace(EPaceTypes::Strenuous, 7, 21, 2.0f, 4.0f),
			             Pace(EPaceTypes::Gruelling, 0, 18, 1.0f, 3.0f), Pace(EPaceTypes::Zen, 6, 20, 1.0f, 3.0f)};
			Db->Globals.WinterMonth = 11;
			Db->Globals.WinterDay = 31;
			Sim->InstallFlowStates();
			FSimRunState& State = Run();
			State.TravelPace = State.NextPace = Steady;
			State.DateTime = {1848, Day100 + Noon};
			State.RoutePath = 1;
			State.Characters.resize(2);
			for (FPartyMember& Member : State.Characters)
			{
				Member.Stats[SimStatHealth] = 3.0f;
				Member.Stats[SimStatStamina] = 6.0f;
				std::fill(std::begin(Member.StatMax), std::end(Member.StatMax), 6.0f);
			}
			State.bTravelEventsAllowed = false;
			State.TimeUntilEvent = State.TimeUntilIllness = State.TimeUntilTravelDialog = 1.0e6f;
		}
		FSimRunState& Run() { return Sim->GetRunState(); }
		uint32 TimeOfDay() { return Run().DateTime.GetTimeOfDay(); }
		/** Dynamic weather whose daily chance grows by 0.125: the chance counts the day starts that ran. */
		void CountDayStarts()
		{
			Db->Scenarios[1].bWeatherDynamicEnabled = true;
			Db->Scenarios[1].WeatherDayChangeChance = 0.125f;
		}
		uint32 DayStarts() { return uint32(Run().WeatherChangeChanceForDay / 0.125f + 0.5f); }
		FSimFlowStateTravelling Travel() { return FSimFlowStateTravelling(*Sim); }
	};

	uint32 Skip(FClockWorld& W, uint32 Seconds, bool bFreeNights = false, uint32 Flags = 0)
	{
		const uint32 Before = W.Run().DateTime.Seconds;
		W.Posted.clear();
		W.Sim->SkipTime(Seconds, 0, false, false, false, false, bFreeNights, 1.0f, 0.5f, Flags);
		return W.Run().DateTime.Seconds - Before;
	}
}

// Steps at TimeScale 60: 2 s at scale 1, the carry at 0.25, and the stop at the end of the travel day.
TEST(SimJourneyClock, StepSecondsCarryTheFractionAndStopAtTheDayEnd)
{
	struct FCase
	{
		const char* Name;
		float Scale;
		uint32 TimeOfDay;
		std::vector<uint32> Steps;
	} Cases[] = {
	    {"scale 1", 1.0f, Noon, {2, 2, 2}},
	    {"scale 0.25", 0.25f, Noon, {0, 1, 0, 1}},
	    {"day end", 1.0f, 20 * Hour - 3, {2, 1, 0}},
	};
	FClockWorld W;
	for (const FCase& Case : Cases)
	{
		float Carry = 0.0f;
		uint32 Time = Case.TimeOfDay;
		std::vector<uint32> Steps;
		for (size_t Step = 0; Step < Case.Steps.size(); ++Step)
		{
			Steps.push_back(ComputeStepSeconds(*W.Db, Steady, Time, Carry, Case.Scale));
			Time += Steps.back();
		}
		EXPECT_EQ(Steps, Case.Steps) << Case.Name;
	}
}

// The day change: nothing in the travel hours, the morning moves to today's start, the night to tomorrow's start
// with the next pace, a midnight start reads 00:00:01, and a zen night passes without the daily rules.
TEST(SimJourneyClock, DayChangeMovesTheClockToTheNextDayStart)
{
	struct FCase
	{
		const char* Name;
		uint32 Pace, NextPace, TimeOfDay;
		bool bChanged;
		uint32 Seconds; // of the year afterwards
		uint32 PaceAfter;
	} Cases[] = {
	    {"travel hours", Steady, Brisk, Noon, false, Day100 + Noon, Steady},
	    {"morning", Steady, Brisk, 2 * Hour, true, Day100 + 6 * Hour, Steady},
	    {"night, next pace", Steady, Brisk, 20 * Hour, true, Day100 + SecondsPerDay + 7 * Hour, Brisk},
	    {"midnight start", Dawn, Dawn, 18 * Hour, true, Day100 + SecondsPerDay + 1, Dawn},
	    {"zen night", Calm, Calm, 21 * Hour, false, Day100 + SecondsPerDay + 6 * Hour, Calm},
	};
	for (const FCase& Case : Cases)
	{
		FClockWorld W;
		W.Run().TravelPace = Case.Pace;
		W.Run().NextPace = Case.NextPace;
		W.Run().DateTime.Seconds = Day100 + Case.TimeOfDay;
		EXPECT_EQ(W.Travel().CheckDayChange(0, false, 1.0f), Case.bChanged) << Case.Name;
		EXPECT_EQ(W.Run().DateTime.Seconds, Case.Seconds) << Case.Name;
		EXPECT_EQ(W.Run().TravelPace, Case.PaceAfter) << Case.Name;
		EXPECT_EQ(W.Count(ESimEventType::DayChangeStart), Case.bChanged ? 1u : 0u) << Case.Name;
		EXPECT_EQ(W.Count(ESimEventType::DayChangeEnd), Case.bChanged ? 1u : 0u) << Case.Name;
	}
}

// The daily rules run between the two day-change events in their order: the weather first, the grease last, then
// the start-day event is queued.
TEST(SimJourneyClock, DailyRulesRunInTheirOrder)
{
	FClockWorld W;
	W.CountDayStarts();
	W.Db->Regions.resize(2);
	W.Db->Routes[1].Region = 1;
	W.Db->WeatherProfiles.resize(2);
	WeatherForRegionsRow Rain;
	Rain.Region = 1;
	Rain.WeatherProfile = 1;
	Rain.TriggerWeight = Rain.MinDays = Rain.MaxDays = 1;
	W.Db->WeatherForRegions = {Rain};
	W.Db->Globals.StartDayEvent = 3;
	W.Event(3, W.Node(EEventNodeType::AddXP));
	W.Run().WeatherChangeChanceForDay = 2.0f; // the roll always leaves the default
	W.Run().WagonGreaseDays = 1;
	W.Run().GameState = uint32(EGameState::Travelling);
	W.Run().DateTime.Seconds = Day100 + 21 * Hour;
	ASSERT_TRUE(W.Travel().CheckDayChange(0, false, 1.0f));
	const std::vector<ESimEventType> Expected = {
	    ESimEventType::DayChangeStart, ESimEventType::SetWeatherConfig, ESimEventType::SetSkyConfig,
	    ESimEventType::WagonGreaseDaysRemainingChanged, ESimEventType::WagonGreaseEnd, ESimEventType::DayChangeEnd};
	std::vector<ESimEventType> Seen;
	for (const FSimEvent& Event : W.Posted)
	{
		if (std::find(Expected.begin(), Expected.end(), Event.GetType()) != Expected.end())
		{
			Seen.push_back(Event.GetType());
		}
	}
	EXPECT_EQ(Seen, Expected);
	EXPECT_EQ(W.Run().Weather, 1u);
	ASSERT_EQ(W.Run().PendingEvents.size(), 1u);
	EXPECT_EQ(W.Run().PendingEvents[0].TriggerType, uint32(EEventTriggerType::StartDayEvent));
}

// Full stamina and rested oxen give the maximum speed; a member whose maximum rounds to 0 counts as spent.
TEST(SimJourneyClock, TravelSpeedFollowsStaminaAndOxen)
{
	struct FCase
	{
		const char* Name;
		float Stamina0, Max0;
		uint32 Oxen, Exhausted;
		float Speed;
	} Cases[] = {
	    {"all rested", 6.0f, 6.0f, 4, 0, 3.0f},
	    {"no oxen", 6.0f, 6.0f, 0, 0, 3.0f},
	    {"half the oxen spent", 6.0f, 6.0f, 4, 2, 1.0f + 2.0f * 0.75f},
	    {"a zero maximum", 0.0f, 0.0f, 0, 0, 1.0f + 2.0f * 0.5f},
	    {"half stamina, rounded up", 2.5f, 6.0f, 0, 0, 1.0f + 2.0f * (0.5f + 1.0f) / 2.0f},
	};
	for (const FCase& Case : Cases)
	{
		FClockWorld W;
		W.Run().Characters[0].Stats[SimStatStamina] = Case.Stamina0;
		W.Run().Characters[0].StatMax[SimStatStamina] = Case.Max0;
		W.Run().OxenCount = Case.Oxen;
		W.Run().OxenExhaustedCount = Case.Exhausted;
		EXPECT_FLOAT_EQ(W.Sim->GetTravelSpeed(), Case.Speed) << Case.Name;
		EXPECT_FLOAT_EQ(W.Sim->GetTravelSpeedForPace(Steady).MaxSpeed, 3.0f) << Case.Name;
	}
}

// A route event at the old progress fires; one at the new progress waits for the next step. The spot comes from
// the run's seed and the script's name only.
TEST(SimJourneyClock, RouteEventsFireFromTheOldProgressUpToTheNew)
{
	FClockWorld W;
	W.Event(3, W.Node(EEventNodeType::AddXP));
	RouteEventsRow Row;
	Row.Route = 1;
	Row.Event = 3;
	Row.EarliestTriggerPercent = Row.LatestTriggerPercent = 0.5f;
	W.Db->RouteEvents = {Row};
	FSimFlowStateTravelling Travel = W.Travel();
	EXPECT_FALSE(Travel.TriggerRouteEvents(40.0f, 50.0f));
	EXPECT_FLOAT_EQ(W.Run().NextRouteEventDistance, 50.0f - 0.001f);
	EXPECT_TRUE(Travel.TriggerRouteEvents(50.0f, 51.0f));
	ASSERT_EQ(W.Run().PendingEvents.size(), 1u);
	EXPECT_EQ(W.Run().PendingEvents[0].TriggerType, uint32(EEventTriggerType::RouteEvent));
	EXPECT_EQ(W.Run().EventsCompleteThisRun, 1u);

	// Spread over the route, the spot is the same for the same seed and moves with another.
	W.Db->RouteEvents[0].EarliestTriggerPercent = 0.0f;
	W.Db->RouteEvents[0].LatestTriggerPercent = 1.0f;
	auto Spot = [&](uint32 Seed) {
		W.Run().RunSeed = Seed;
		W.Run().NextRouteEventDistance = 0.0f;
		Travel.TriggerRouteEvents(0.0f, 0.0f);
		return W.Run().NextRouteEventDistance;
	};
	EXPECT_EQ(Spot(7), Spot(7));
	EXPECT_NE(Spot(7), Spot(8));
}

// The skips: within the travel window, across midnight with and without the next day start, free nights, the pace
// change at midnight, and the empty travel window that would never end.
TEST(SimJourneyClock, TimeSkipWalksTheTravelWindows)
{
	struct FCase
	{
		const char* Name;
		uint32 Start, Seconds;
		bool bFree;
		uint32 Moved, DayChanges, DayStarts, HoursEvent; // HoursEvent: 0 when no AddTime event
	} Cases[] = {
	    {"two hours", Noon, 2 * Hour, false, 2 * Hour, 0, 0, 2},
	    {"under an hour", Noon, 3599, false, 3599, 0, 0, 0},
	    {"into the next day", 19 * Hour, 12 * Hour, false, 12 * Hour, 1, 1, 12},
	    {"past midnight only", 19 * Hour, 6 * Hour, false, 6 * Hour, 1, 0, 6},
	    {"free nights", 20 * Hour, 14 * Hour, true, SecondsPerDay, 1, 1, 14},
	};
	for (const FCase& Case : Cases)
	{
		FClockWorld W;
		W.CountDayStarts();
		W.Run().DateTime.Seconds = Day100 + Case.Start;
		EXPECT_EQ(Skip(W, Case.Seconds, Case.bFree), Case.Moved) << Case.Name;
		EXPECT_EQ(W.Count(ESimEventType::DayChangeStart), Case.DayChanges) << Case.Name;
		EXPECT_EQ(W.Count(ESimEventType::DayChangeEnd), Case.DayChanges) << Case.Name;
		EXPECT_EQ(W.DayStarts(), Case.DayStarts) << Case.Name;
		EXPECT_EQ(W.Count(ESimEventType::AddTime), Case.HoursEvent != 0 ? 1u : 0u) << Case.Name;
		for (const FSimEvent& Event : W.Posted)
		{
			if (Event.GetType() == ESimEventType::AddTime)
			{
				EXPECT_EQ(Event.GetU32(0), Case.HoursEvent) << Case.Name;
			}
		}
	}

	FClockWorld W;
	W.Run().NextPace = Brisk;
	W.Run().DateTime.Seconds = Day100 + 19 * Hour;
	Skip(W, 4 * Hour);
	EXPECT_EQ(W.Run().TravelPace, Steady) << "before midnight";
	Skip(W, Hour + 1);
	EXPECT_EQ(W.Run().TravelPace, Brisk) << "past midnight";

	// A pace whose window is empty: free nights spend nothing, so the skip gives up after one whole day.
	W.Db->Paces[Steady].EndHour = 6;
	W.Run().TravelPace = W.Run().NextPace = Steady;
	EXPECT_LE(Skip(W, Hour, true), 2 * SecondsPerDay);
}

// Winter during a skip that allows deaths kills every active member when the skip ends; a skip past the year's end
// rolls the date into the next year, and the run's marks move back with it, keeping their distance to the clock.
TEST(SimJourneyClock, WinterDuringASkipAndTheYearsEnd)
{
	FClockWorld W;
	W.Db->Globals.WinterMonth = 3; // April: day 100 of 1848 is past it
	W.Db->Globals.WinterDay = 1;
	Skip(W, 2 * Hour, false, 256);
	EXPECT_FALSE(W.Run().Characters[0].IsAlive());
	EXPECT_FALSE(W.Run().Characters[1].IsAlive());
	EXPECT_TRUE(W.Run().bDeathsAllowed) << "restored after the skip";

	FClockWorld Late;
	FSimRunState& Run = Late.Run();
	constexpr uint32 LastDay = 365 * SecondsPerDay; // 31 December of the leap year 1848
	Run.DateTime = {1848, LastDay + 19 * Hour};
	Run.StartTime = {1848, 300 * SecondsPerDay};
	Run.LocationArriveDay = 360;
	Run.LastRationConsumeDay = 365;
	Run.BrokenDown.StartDay = 364;
	Run.ScheduleDays = {370, 250};
	Run.WeatherPendingEndTimeSeconds = LastDay + 40 * Hour; // 16:00 on 1 January
	Run.SkyEnd = int32(LastDay + 2 * Hour);                 // long past: it stays set, and past
	FQuestLogEntry Logged;
	Logged.DateTime = int32(LastDay + Noon);
	Run.QuestLogs[0].push_back(Logged);
	const uint32 StarvingBefore = GetDaysStarving(*Late.Db, Run);
	// 19:00 to the day end, the night to midnight, the morning to the day start at 06:00, and an hour on.
	Skip(Late, 12 * Hour);
	EXPECT_EQ(Run.DateTime, (FSimDate{1849, 7 * Hour}));
	EXPECT_EQ(SecondsBetween({1848, LastDay + 19 * Hour}, Run.DateTime), 12 * Hour);
	EXPECT_EQ(int32(Run.LocationArriveDay), -6);
	EXPECT_EQ(int32(Run.LastRationConsumeDay), -1);
	EXPECT_EQ(GetDaysStarving(*Late.Db, Run), StarvingBefore + 1) << "a day on, the meal a day further back";
	EXPECT_EQ(Run.BrokenDown.StartDay, -2);
	EXPECT_EQ(DaysSinceYearDay(Run.DateTime, Run.BrokenDown.StartDay), 2u);
	EXPECT_EQ(int32(Run.ScheduleDays[0]), 4);
	EXPECT_EQ(int32(Run.ScheduleDays[1]), -116);
	EXPECT_EQ(Run.WeatherPendingEndTimeSeconds, 16 * Hour);
	EXPECT_EQ(Run.SkyEnd, 1);
	EXPECT_EQ(Run.QuestLogs[0][0].DateTime, Noon - int32(SecondsPerDay));
	EXPECT_EQ(GetJourneyDay(Run), 366);
	EXPECT_EQ(GetJourneySeconds(Run), int64(366 - 300) * SecondsPerDay + 7 * Hour);
	// A step of the travelling state that ends at midnight starts a new hour in the new year.
	EXPECT_TRUE(IsNewHour({1849, 0}, 2));
	EXPECT_FALSE(IsNewHour({1849, 7 * Hour + 10}, 2));
}

// The AddTime node: Set 6 at 06:00 passes a whole day, at 05:00 one hour; Add passes its hours; one that kills the
// last member ends the event although the node has a next node.
TEST(SimJourneyClock, AddTimeNodeSkipsAndEndsTheEventWhenThePartyIsLost)
{
	struct FCase
	{
		const char* Name;
		uint32 Type, Hours, Start, Moved;
	} Cases[] = {
	    {"Set 6 at 06:00", 1, 6, 6 * Hour, SecondsPerDay},
	    {"Set 6 at 05:00", 1, 6, 5 * Hour, Hour},
	    {"Add 2", 0, 2, Noon, 2 * Hour},
	    {"Add 0", 0, 0, Noon, 0},
	    {"day start + 1 at noon", 2, 1, Noon, 24 * Hour - Noon + 6 * Hour + Hour},
	};
	for (const FCase& Case : Cases)
	{
		FClockWorld W;
		FAddTimeNode Add;
		Add.Type = Case.Type;
		Add.Value = W.Constant(int32(Case.Hours));
		Add.RestGroup = Add.RestScalePercent = W.Constant(0);
		W.Event(3, W.Node(EEventNodeType::AddTime, Add));
		W.Run().DateTime.Seconds = Day100 + Case.Start;
		EXPECT_TRUE(W.Sim->RunNestedEvent({3, uint32(EEventTriggerType::Talk), 0, 0, 0, 0})) << Case.Name;
		EXPECT_EQ(W.Run().DateTime.Seconds - Day100 - Case.Start, Case.Moved) << Case.Name;
	}

	FClockWorld W;
	W.Db->Globals.WinterMonth = 3;
	W.Db->Globals.WinterDay = 1;
	FAddTimeNode Add;
	Add.Value = W.Constant(1);
	Add.RestGroup = Add.RestScalePercent = W.Constant(0);
	Add.AllowDeath = 1;
	FSetLocalNode Mark;
	Mark.Value = W.Constant(7);
	const uint32 After = W.Node(EEventNodeType::SetLocal, Mark);
	W.Event(3, W.Node(EEventNodeType::AddTime, Add, After), 1);
	std::vector<uint32> Visited;
	W.Sim->SetNodeObserver([&Visited](uint32 Node) { Visited.push_back(Node); });
	W.Queue(3);
	for (uint32 Step = 0; Step < 3; ++Step)
	{
		W.Sim->Update(0);
	}
	EXPECT_TRUE(W.Run().IsPartyLost());
	EXPECT_FALSE(Visited.empty());
	EXPECT_EQ(std::count(Visited.begin(), Visited.end(), After), 0) << "the next node never ran";
}

// The weather rules: where the settings come from, a delayed change, the region change and the events a weather
// allows.
TEST(SimJourneyClock, WeatherChangesByRegion)
{
	FClockWorld W;
	FSimRunState& State = W.Run();
	const GameDB& Db = *W.Db;
	W.Db->WeatherProfiles.resize(4); // 0 null, 1 clear (default), 2 rain, 3 fog
	for (uint32 Row = 0; Row < 4; ++Row)
	{
		W.Db->WeatherProfiles[Row].Name = std::string("Weather") + char('0' + Row);
	}
	W.Db->SkyProfiles.resize(3);
	W.Db->Regions.resize(3);
	W.Db->Routes[1].Region = 1;
	W.Db->Routes[2].Region = 2;
	auto Allow = [](int32 Region, int32 Weather, float DelayChance, int32 DelayHours) {
		WeatherForRegionsRow Row;
		Row.Region = Region;
		Row.WeatherProfile = Weather;
		Row.SkyProfile = 1;
		Row.TriggerWeight = 1.0f;
		Row.MinDays = Row.MaxDays = 1;
		Row.WeatherDelayChance = DelayChance;
		Row.WeatherDelayHours = DelayHours;
		return Row;
	};
	W.Db->WeatherForRegions = {Allow(1, 2, 2.0f, 0), Allow(1, 3, 2.0f, 5), Allow(2, 3, 0.0f, 0)};

	// The source: a contract with bounty conditions reads its unlockable contract even without an End.
	W.Db->Scenarios[1].bWeatherDynamicEnabled = true;
	W.Db->Scenarios[1].DefaultWeather = 1;
	W.Db->UnlockableContracts.resize(1);
	W.Db->UnlockableContracts[0].DefaultWeather = 2;
	EXPECT_EQ(GetDefaultWeather(Db, State), 1u);
	State.ContractConfig.BountyConditions.resize(1);
	EXPECT_EQ(GetDefaultWeather(Db, State), 0u) << "the unlockable contract's weather is not dynamic";
	W.Db->UnlockableContracts[0].WeatherDynamicEnabled = true;
	EXPECT_EQ(GetDefaultWeather(Db, State), 2u);
	State.ContractConfig.BountyConditions.clear();
	State.ContractConfig.Modifiers.push_back({uint32(EContractModifierType::ForceWeather), {}, {"Nope", "Weather3"}});
	W.Db->Scenarios[1].bWeatherDynamicEnabled = false;
	EXPECT_EQ(GetDefaultWeather(Db, State), 3u) << "forced also when the weather is not dynamic";
	State.ContractConfig.Modifiers.clear();
	W.Db->Scenarios[1].bWeatherDynamicEnabled = true;
	State.Weather = 1;

	// A delay chance above the draw with no delay hours changes at once; with hours it waits, showing the sky only.
	W.Posted.clear();
	W.Sim->SetWeather("Weather2", false);
	EXPECT_EQ(State.Weather, 2u);
	EXPECT_EQ(W.Count(ESimEventType::SetWeatherConfig), 1u);
	W.Run().WeatherEnd = 0;
	State.Weather = 1;
	W.Posted.clear();
	W.Sim->SetWeather("Weather3", false);
	EXPECT_EQ(State.Weather, 1u);
	EXPECT_EQ(State.WeatherPending, 3u);
	EXPECT_EQ(State.WeatherSetUpStartSeconds, Day100 + Noon + 5 * Hour);
	EXPECT_EQ(W.Count(ESimEventType::SetWeatherConfig), 0u);
	EXPECT_EQ(W.Count(ESimEventType::SetSkyConfig), 1u);
	State.DateTime.Seconds += 5 * Hour;
	W.Sim->UpdateWeatherTimers(0.0f);
	EXPECT_EQ(State.Weather, 3u);
	EXPECT_EQ(W.Count(ESimEventType::SetWeatherConfig), 1u);

	// Region 2 allows fog: it goes on. Back in a region without it, it ends silently.
	State.RoutePath = 2;
	W.Posted.clear();
	W.Sim->OnRegionChanged();
	EXPECT_EQ(State.Weather, 3u);
	State.Weather = 2;
	W.Sim->OnRegionChanged();
	EXPECT_EQ(State.Weather, 1u);
	EXPECT_TRUE(W.Posted.empty());
	EXPECT_EQ(W.Sim->GetWeatherList(), (std::vector<std::string>{"Weather3"}));

	// Bans count only the current weather.
	W.Db->WeatherBannedEvents = {{3, 2}};
	EXPECT_TRUE(W.Sim->IsEventAllowedInWeather(3));
	State.Weather = 2;
	EXPECT_FALSE(W.Sim->IsEventAllowedInWeather(3));
	State.WeatherEnd = int32(State.DateTime.Seconds);
	EXPECT_FALSE(W.Sim->IsWeatherSpecificEventDue()) << "now <= the end";
	State.DateTime.Seconds += 1;
	EXPECT_TRUE(W.Sim->IsWeatherSpecificEventDue());
	State.WeatherEventsOccurs.insert(0);
	EXPECT_FALSE(W.Sim->IsWeatherSpecificEventDue()) << "one is recorded";
}

// A weather's specific events: none once every candidate of its category was used, even when the chance succeeds.
TEST(SimJourneyClock, WeatherSpecificEventsUseEachCandidateOnce)
{
	FClockWorld W;
	FSimRunState& State = W.Run();
	W.Db->Scenarios[1].bWeatherDynamicEnabled = true;
	W.Db->Scenarios[1].DefaultWeather = 0;
	W.Db->WeatherProfiles.resize(2);
	W.Db->WeatherProfiles[1].SpecificEventTriggerChance = 2.0f;
	W.Db->WeatherProfiles[1].WeatherCategory = 1;
	W.Db->WeatherSpecificEventLimits = {{"Any", 0, 1000000000, 5}};
	WeatherSpecificEventsRow Event;
	Event.GeneratedEventScript = 3;
	Event.WeatherCategory = 1;
	W.Db->WeatherSpecificEvents = {Event, Event};
	W.Db->WeatherSpecificEvents[1].WeatherCategory = 0;
	State.Weather = 1;
	State.WeatherEnd = int32(State.DateTime.Seconds + SecondsPerDay);
	FSimFlowStateTravelling Travel = W.Travel();
	EXPECT_TRUE(Travel.TriggerWeatherSpecificEvent());
	EXPECT_EQ(State.WeatherEventsOccurs, (TSet<uint32>{0}));
	ASSERT_EQ(State.PendingEvents.size(), 1u);
	EXPECT_EQ(State.PendingEvents[0].TriggerType, uint32(EEventTriggerType::RandomTrailEvent));
	uint32 Row = 0;
	EXPECT_FALSE(Travel.PickWeatherSpecificEvent(Row)) << "the other row is of another category";
}

// The broken-down state: the repair by item or ox, the recovery day, the rescue date, and a spell at a slow scale
// that still reaches its recovery.
TEST(SimJourneyClock, BrokenDownWaitsForRepairRecoveryOrRescue)
{
	constexpr uint32 RepairEvent = 4, RecoverEvent = 5, StartDayEvent = 6, RescueEvent = 7;
	constexpr uint32 Axle = 1;
	struct FCase
	{
		const char* Name;
		EBreakDown Kind;
		bool bAxle;
		uint32 Oxen;
		int32 DaysAgo;
		bool bRecoverAvailable;
		uint32 Expected; // the queued event, 0 for none
		bool bNewYear = false; // the spell began on the last day but one of 1848 and it is now 1 January 1849
	} Cases[] = {
	    {"axle mends an axle", EBreakDown::WagonAxle, true, 2, 0, true, RepairEvent},
	    {"no axle", EBreakDown::WagonAxle, false, 2, 0, true, 0},
	    {"fire takes no item", EBreakDown::Fire, true, 2, 0, true, 0},
	    {"an ox for no oxen", EBreakDown::NoOxen, false, 1, 0, true, RepairEvent},
	    {"recovery day", EBreakDown::Fire, false, 2, 2, true, RecoverEvent},
	    {"recovery not available", EBreakDown::Fire, false, 2, 2, false, 0},
	    {"recovery across New Year", EBreakDown::Fire, false, 2, 0, true, RecoverEvent, true},
	};
	for (const FCase& Case : Cases)
	{
		FClockWorld W;
		W.Db->Items.resize(2);
		W.Db->GlobalItems.WagonAxle = Axle;
		W.Db->Globals.RepairWagonEvent = RepairEvent;
		W.Db->Globals.BrokenDownRecoverEvent = RecoverEvent;
		W.Db->Globals.BrokenDownStartDayEvent = StartDayEvent;
		for (uint32 Id : {RepairEvent, RecoverEvent, StartDayEvent})
		{
			W.Event(Id, W.Node(EEventNodeType::AddXP));
		}
		if (!Case.bRecoverAvailable)
		{
			W.Events.Events[1].TriggerCondition = W.Constant(0);
		}
		FSimRunState& State = W.Run();
		State.OxenCount = Case.Oxen;
		State.BrokenDown = {uint32(Case.Kind), int32(State.DateTime.GetDayOfYear()) - Case.DaysAgo, 2};
		if (Case.bNewYear)
		{
			State.DateTime = {1849, 12 * 3600};
			State.BrokenDown.StartDay = 364;
		}
		if (Case.bAxle)
		{
			State.Inventory.push_back({Axle, 1, -1, -1, 0});
		}
		State.GameState = uint32(EGameState::BrokenDown);
		FSimFlowStateBrokenDown BrokenDown(*W.Sim);
		EGameState Next = EGameState::BrokenDown;
		BrokenDown.Update(Next);
		const uint32 Queued = State.PendingEvents.empty() ? 0 : State.PendingEvents[0].EventId;
		EXPECT_EQ(Queued, Case.Expected) << Case.Name;
		EXPECT_EQ(Next, EGameState::BrokenDown) << Case.Name;
	}

	// A rescue date that has passed queues the rescue once and clears it; unavailable, it stays.
	FClockWorld W;
	W.Db->Scenarios[1].RescueEvent = RescueEvent;
	FEventDefinition& Rescue = W.Event(RescueEvent, W.Node(EEventNodeType::AddXP));
	Rescue.TriggerCondition = W.Constant(0);
	FSimRunState& State = W.Run();
	State.RescueDate = {1848, State.DateTime.Seconds};
	FSimFlowStateBrokenDown BrokenDown(*W.Sim);
	EXPECT_FALSE(BrokenDown.CheckRescueDate());
	EXPECT_EQ(State.RescueDate.Year, 1848u);
	W.Events.Events[0].TriggerCondition = True;
	EXPECT_TRUE(BrokenDown.CheckRescueDate());
	EXPECT_EQ(State.RescueDate, (FSimDate{1800, 0}));
	EXPECT_FALSE(BrokenDown.CheckRescueDate());
}

// At a broken-down scale of 0.25 (half a game second a step) the clock still runs to the day end and the recovery.
TEST(SimJourneyClock, SlowBrokenDownSpellReachesItsRecovery)
{
	FClockWorld W;
	W.Db->Globals.BrokenDownTimeScale = 0.25f;
	W.Db->Globals.BrokenDownRecoverEvent = 5;
	W.Event(5, W.Node(EEventNodeType::AddXP));
	FSimRunState& State = W.Run();
	State.OxenCount = 2;
	State.DateTime.Seconds = Day100 + 20 * Hour - 60;
	State.BrokenDown = {uint32(EBreakDown::Fire), int32(State.DateTime.GetDayOfYear()), 1};
	W.Sim->ChangeState(EGameState::BrokenDown);
	ASSERT_EQ(W.Sim->GetCurrentState(), EGameState::BrokenDown);
	uint32 Steps = 0;
	while (W.Sim->GetCurrentState() == EGameState::BrokenDown && Steps < 1000)
	{
		W.Sim->Update(0);
		++Steps;
	}
	EXPECT_EQ(W.Sim->GetCurrentState(), EGameState::Event) << "after " << Steps << " steps";
	W.Sim->Update(0);
	EXPECT_EQ(W.Sim->GetEventInstance().Request.EventId, 5u);
	EXPECT_GE(Steps, 120u) << "one minute at half a second a step";
}

// Entering Complete settles the status and records the scenario type and wagon of a run without a contract once.
TEST(SimJourneyClock, CompletionSettlesTheStatusAndRecordsOnce)
{
	struct FCase
	{
		const char* Name;
		EScenarioStatus Status;
		bool bContract;
		EScenarioStatus After;
		bool bRecorded;
	} Cases[] = {
	    {"in progress fails", EScenarioStatus::InProgress, false, EScenarioStatus::Failed, false},
	    {"conditionally complete", EScenarioStatus::ConditionallyComplete, false, EScenarioStatus::Finished, true},
	    {"a contract run", EScenarioStatus::Finished, true, EScenarioStatus::Finished, false},
	};
	for (const FCase& Case : Cases)
	{
		FClockWorld W;
		W.Db->Scenarios[1].Type = 1;
		FSimRunState& State = W.Run();
		State.Status = Case.Status;
		State.ContractConfig.End = Case.bContract ? 99 : 0;
		State.Wagon = 0;
		FSimFlowStateComplete Complete(*W.Sim);
		EGameState Next = EGameState::Complete;
		Complete.Enter(Next);
		EXPECT_EQ(State.Status, Case.After) << Case.Name;
		EXPECT_EQ(State.ScenarioTypesComplete.count(1), Case.bRecorded ? 1u : 0u) << Case.Name;
		EXPECT_EQ(State.CompletedWagons.count(0), Case.bRecorded ? 1u : 0u) << Case.Name;
		EXPECT_EQ(State.bFirstCompletion, Case.bRecorded) << Case.Name;
		if (Case.bRecorded)
		{
			State.Status = EScenarioStatus::Finished;
			Complete.Enter(Next);
			EXPECT_FALSE(State.bFirstCompletion) << Case.Name << ": the second time";
		}
	}
}

namespace
{
	/** Steps a travelling run to its arrival; "<seconds of the year> <steps>". */
	std::string TravelToArrival(FSimulation& Sim)
	{
		uint32 Steps = 0;
		while (Sim.GetCurrentState() == EGameState::Travelling && Steps < 2000000)
		{
			Sim.Update(0);
			++Steps;
		}
		return std::to_string(Sim.GetRunState().DateTime.Seconds) + " " + std::to_string(Steps) + "\n";
	}

	/**
	 * The same journey in Python, in single precision as the step does it: whole seconds of TimeScale / 30 a step
	 * with the fraction carried, a day change that jumps to the next day start, miles at a constant speed.
	 */
	std::string ArrivalModel(uint32 Start, uint32 End, uint32 Time, int32 TimeScale, float Speed, float Distance)
	{
		char Values[256];
		std::snprintf(Values, sizeof(Values), "start, end, t, scale, speed, distance = %u, %u, %u, %d, %.9g, %.9g\n",
		              Start, End, Time, TimeScale, double(Speed), double(Distance));
		return RunPython(std::string("import numpy as np\n"
		                             "f = np.float32\n") +
		                     Values +
		                     "carry, progress, steps = f(0), f(0), 0\n"
		                     "while True:\n"
		                     "    steps += 1\n"
		                     "    day = t % 86400\n"
		                     "    if day < start or day >= end:\n"
		                     "        t += (start - day) if day < start else (86400 - day + start)\n"
		                     "        continue\n"
		                     "    x = f(carry + f(f(f(1.0) * f(scale)) / f(30)))\n"
		                     "    whole = np.floor(x)\n"
		                     "    carry = f(x - whole)\n"
		                     "    d = min(int(whole), end - day)\n"
		                     "    t += d\n"
		                     "    progress = f(progress + f(f(f(d) / f(3600)) * f(speed)))\n"
		                     "    if progress >= f(distance):\n"
		                     "        break\n"
		                     "print(t, steps)\n",
		                 "/usr/bin/python3");
	}
}

// With a constant speed and no events, the travelling state arrives on the second a model of the step seconds, the
// day change and the speed gives: on a small world with odd minutes, and on the sample journey's first leg.
TEST(SimJourneyClock, ArrivalDateMatchesAModel)
{
	FClockWorld W;
	W.Db->Paces[Steady] = Pace(EPaceTypes::Steady, 6, 20, 2.5f, 2.5f);
	W.Db->Paces[Steady].StartMinute = 30;
	W.Db->Paces[Steady].EndMinute = 15;
	W.Run().DateTime.Seconds = Day100 + 5 * Hour;
	W.Sim->ChangeState(EGameState::Travelling);
	ASSERT_EQ(W.Sim->GetCurrentState(), EGameState::Travelling);
	EXPECT_EQ(TravelToArrival(*W.Sim),
	          ArrivalModel(6 * Hour + 30 * 60, 20 * Hour + 15 * 60, Day100 + 5 * Hour, 60, 2.5f, 100.0f));
	EXPECT_EQ(W.Run().Location, uint32(SimTestWorld::River));

	// The sample journey at a steady 1.5 mph, its party never hungry.
	FGameDBTestDocument Doc;
	Doc.SetColumn("Paces", "Steady", "MaxSpeedMPH", "1.5");
	Doc.SetColumn("Rations", "Filling", "FoodPerDay", "0");
	auto Db = std::make_unique<GameDB>();
	FGameDBLoadDiagnostics Why;
	ASSERT_TRUE(Doc.Load(*Db, &Why)) << Why.Describe();
	FEventDatabase Events;
	FSimulation Sim(Db.get(), &Events);
	Sim.InstallFlowStates();
	SetUpNewRun(Sim, uint32(Db->Globals.TrekwoodScenario), 7);
	FSimRunState& Run = Sim.GetRunState();
	Run.Characters.resize(4);
	for (FPartyMember& Member : Run.Characters)
	{
		Member.Stats[SimStatHealth] = 3.0f;
	}
	Run.bTravelEventsAllowed = false;
	uint32 Route = 0;
	ASSERT_TRUE(FindRoutesRowIndex(*Db, "EmberfieldToCopperford", Route));
	ASSERT_TRUE(SetRoutePath(*Db, Run, Route));
	// As open trail: the leg's waypoint map would stop the party at its first fork to ask the way.
	ResetWaypointDataBeyondRoute(*Db, Route, Run.WaypointData);
	ASSERT_TRUE(Sim.StartRun());
	const uint32 Departure = Run.DateTime.Seconds;
	Sim.ChangeState(EGameState::Travelling);
	ASSERT_EQ(Sim.GetCurrentState(), EGameState::Travelling);
	EXPECT_EQ(TravelToArrival(Sim), ArrivalModel(7 * Hour, 19 * Hour, Departure, 60, 1.5f, 120.5f));
	EXPECT_EQ(Sim.GetCurrentState(), EGameState::LocationPre);
	EXPECT_FALSE(Run.IsPartyLost());
}
