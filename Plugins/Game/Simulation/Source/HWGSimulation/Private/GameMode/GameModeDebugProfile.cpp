#include "GameMode/GameModeCore.h"
#include "GameMode/GameModePartyBuilders.h"
#include "GameMode/GameModeRunStart.h"

#include "GameDB/GameDB.h"
#include "GameDB/GameDBLookups.h"
#include "SaveData/SavedProfile.h"
#include "Simulation/SimCalendar.h"
#include "Simulation/SimClock.h"
#include "Simulation/SimInventory.h"
#include "Simulation/SimRows.h"
#include "Simulation/SimRunState.h"
#include "Simulation/SimSetup.h"

#include <algorithm>
#include <cmath>

namespace
{
	// The largest a drawn travel timer can be: the trail-event timer of a difficulty without trail events.
	constexpr float TravelTimerCeiling = 1000000.0f;

	// Brings the four travel timers into 0..the ceiling: a timer drawn past it (from roll bounds the database sets
	// beyond it) or not a number would never fire, a negative one would fire on every step. True when any moved.
	bool ClampTravelTimers(FSimRunState& Run)
	{
		bool bClamped = false;
		for (float* Timer : {&Run.TimeUntilIllness, &Run.TimeUntilEvent, &Run.TimeUntilBrokenDownEvent,
		                     &Run.TimeUntilTravelDialog})
		{
			// Not-a-number is caught first because std::clamp compares with less-than, which is
			// false for it, and would hand it back unchanged.
			const float Clamped = std::isnan(*Timer) ? 0.0f : std::clamp(*Timer, 0.0f, TravelTimerCeiling);
			// Also true for not-a-number, which equals nothing, so that repair is reported too. A
			// timer of 2000000 becomes 1000000 and counts as clamped; one of 500 is left alone.
			if (!(Clamped == *Timer))
			{
				*Timer = Clamped;
				bClamped = true;
			}
		}
		return bClamped;
	}

	// Both years are included: a route from 1841 to 1843 is open in 1843 and closed in 1844.
	bool IsRouteOpen(const RoutesRow& Route, uint32 Year)
	{
		return Year >= uint32(Route.StartYear) && Year <= uint32(Route.EndYear);
	}

	// At the start location, or on a route out of it (distance above 0) or into it (below 0).
	void PlaceDebugRun(const GameDB& Db, const DebugProfilesRow& Row, uint32 Start, FSimRunState& Run)
	{
		Run.GameState = uint32(EGameState::Location);
		Run.Location = Start;
		Run.RouteProgress = 0.0f;
		Run.RoutePath = uint32(Db.GlobalNulls.Route);
		for (size_t R = 0; R < Db.Routes.size(); ++R)
		{
			if (uint32(Db.Routes[R].Start) != Start)
			{
				Run.RoutePath = uint32(R);
				break;
			}
		}
		if (Row.StartDistance == 0.0f)
		{
			return;
		}
		bool bFound = false;
		for (size_t R = 0; R < Db.Routes.size(); ++R)
		{
			const RoutesRow& Route = Db.Routes[R];
			// A route out must be open in the run's year, so Run.DateTime has to be set before
			// this function is called.
			const bool bOut = Row.StartDistance > 0.0f && uint32(Route.Start) == Start && IsRouteOpen(Route, Run.DateTime.Year);
			const bool bIn = Row.StartDistance < 0.0f && uint32(Route.End) == Start;
			if (bOut || bIn)
			{
				Run.RoutePath = uint32(R);
				Run.Location = uint32(Route.Start);
				// Progress is measured from the route's start, so Location becomes that start in
				// both cases. A negative distance counts back from the end: -20 on a route of 100
				// gives 80.
				Run.RouteProgress = bOut ? Row.StartDistance : Route.Distance + Row.StartDistance;
				// The search goes on after a match, so the last matching route in the table wins.
				bFound = true;
			}
		}
		// Without a matching route the run stays at the start location, as set at the top.
		if (bFound)
		{
			Run.GameState = uint32(EGameState::Travelling);
		}
	}
}

ELoadResult ApplyDebugProfile(FWGGameModeCore& GameMode, uint32 Profile, const GameDB& Db,
                              const FEventDatabase& Events, FSimRunState& Run, const FString& CommandLineLocation)
{
	// An unknown profile returns before anything is changed; the later Error_Corrupt leaves the
	// profile and visuals already replaced.
	const DebugProfilesRow* Row = FindRow(Db.DebugProfiles, Profile);
	if (Row == nullptr)
	{
		return ELoadResult::Error_Corrupt;
	}
	FSavedProfile& Saved = GameMode.SavedProfile;
	GameMode.Visuals = FVisuals();
	Saved = FSavedProfile();
	Saved.VisualFilter = uint32(Db.GlobalGalleryItems.DefaultVisualFilter);
	Saved.XP = uint32(Row->PlayerXP);
	Saved.TotalScore = uint32(Row->TotalScore);
	Saved.ShortestRun = uint32(Row->ShortestRun);
	Saved.LongestRun = uint32(Row->LongestRun);
	Saved.DeathCount = uint32(Row->DeathCount);
	for (size_t Type = 0; Type < Db.ScenarioTypes.size(); ++Type)
	{
		if (Type == size_t(Db.GlobalNulls.ScenarioType))
		{
			continue;
		}
		FScenarioStats& Stats = FWGGameModeCore::FindOrAddScenarioTypeStats(Saved, Db, uint32(Type));
		Stats.HighScores.Travel = Row->HighScoreTravel;
		Stats.HighScores.Time = Row->HighScoreTime;
		Stats.HighScores.Character = Row->HighScoreCharacter;
		Stats.HighScores.Money = Row->HighScoreMoney;
		Stats.HighScores.FinalLocation = Row->HighScoreFinalLocation;
		Stats.HighScores.Special = Row->HighScoreSpecial;
		Stats.HighScores.Total = Row->HighScoreTotal;
		Stats.SuccessfulEmigrantCount = Row->SuccessfulEmigrantCount;
		Stats.AttemptCount = Row->AttemptCount;
		Stats.SuccessfulAttemptCount = Row->SuccessfulAttemptCount;
	}
	for (const DebugGuidebookAchievementsRow& Entry : Db.DebugGuidebookAchievements)
	{
		const GuidebookAchievementsRow* Achievement = FindRow(Db.GuidebookAchievements, uint32(Entry.Achievement));
		if (Entry.Group != Row->GuidebookAchievements || Achievement == nullptr)
		{
			continue;
		}
		// Progress strictly between 0 and the target is stored as partial, in the per-run map if
		// the achievement resets. With a target of 10, a value of 4 is partial, while 0 or 10 goes
		// on to be recorded as completed.
		if (Entry.Progress > 0 && Entry.Progress < Achievement->Target)
		{
			(Achievement->Resets ? Run.AchievementProgressThisRun : Run.AchievementProgress)[uint32(Entry.Achievement)] =
			    uint32(Entry.Progress);
			continue;
		}
		Run.Achievements[uint32(Entry.Achievement)] = Entry.IsNew;
		if (Entry.CompletedThisRun)
		{
			Run.AchievementsCompletedThisRun.push_back(uint32(Entry.Achievement));
		}
	}
	const uint32 Year = uint32(std::max(Row->StartYear, 0));
	const uint32 Day = GetYearDay(Year, uint32(Row->StartMonth), uint32(Row->StartDay));
	// The date is a year plus seconds into it: day index 10 at hour 6 is 864000 + 21600 = 885600.
	// A negative year or hour is taken as 0.
	Run.DateTime = {Year, Day * SecondsPerDay + uint32(std::max(Row->StartHour, 0)) * 3600u};
	Run.StartTime = Run.DateTime;

	const int32 Party[4][2] = {{Row->Character1, Row->Character1Status},
	                           {Row->Character2, Row->Character2Status},
	                           {Row->Character3, Row->Character3Status},
	                           {Row->Character4, Row->Character4Status}};
	for (const auto& Member : Party)
	{
		AddDebugCharacterToParty(Db, GameMode.Visuals.Characters, Run, uint32(Member[0]), uint32(Member[1]));
	}
	AddDebugGravestone(Db, Run, Saved, Row->bUseGravestone1, uint32(Row->Gravestone1));
	AddDebugGravestone(Db, Run, Saved, Row->bUseGravestone2, uint32(Row->Gravestone2));

	ChangeRunWagon(Db, Run, uint32(Row->Wagon));
	if (const WagonsRow* Wagon = FindRow(Db.Wagons, uint32(Row->Wagon)))
	{
		Run.OxenCount = uint32(std::max(Wagon->Oxen, 0));
	}
	Run.TravelPace = Run.NextPace = uint32(Row->Pace);
	Run.Ration = uint32(Db.Globals.DefaultRation);
	uint32 Start = uint32(Row->StartLocation);
	uint32 Named = 0;
	// A location named on the command line overrides the row's. The separate variable keeps the
	// row's value when the name is not found.
	if (!CommandLineLocation.IsEmpty() &&
	    FindLocationsRowIndex(Db, std::string(CommandLineLocation.View()).c_str(), Named))
	{
		Start = Named;
	}
	PlaceDebugRun(Db, *Row, Start, Run);

	FInventoryGrid Grid;
	Run.Inventory.clear();
	// Built after the wagon change and the clearing of the inventory, as the items below are
	// placed into this grid.
	BuildWagonGrid(Db, Run, Grid);
	for (const DebugItemGroupsRow& Item : Db.DebugItemGroups)
	{
		if (Item.Name == Row->Items)
		{
			AddInventoryItem(Db, Grid, Run, uint32(Item.Item), Item.Count);
		}
	}

	FLegVisualCurrentData& Leg = GameMode.Visuals.CurrentLeg;
	Leg.RouteChallengesAttempted = Row->LegRouteChallengesAttempted;
	Leg.RouteChallengesComplete = Row->LegRouteChallengesComplete;
	// Backdates the leg: on journey day 1 with LegDays 3 this is -2, so the leg already counts as
	// three days old.
	Leg.StartDay = GetJourneyDay(Run) - Row->LegDays;
	Leg.ScoreAtStartOfLeg = Row->LegScore;
	Leg.RouteChallengesCompleteSinceLastFort = Row->RouteChallengesCompleteSinceLastFort;
	for (const DebugLegLeastDayItemsRow& Least : Db.DebugLegLeastDayItems)
	{
		if (Least.Owner == Row->DebugLegLeastDays)
		{
			Saved.LeastDaysForEachLeg[uint32(Least.Leg)] = uint32(Least.Days);
		}
	}
	ParkIllnessTimer(Db, Run);
	RollEventTimer(Db, Run);
	RollBrokenDownEventTimer(Db, Run);
	RollTravelDialogTimer(Db, Run);
	// Has to follow the four calls above, which set the timers, and precede validation, which then
	// sees them in range.
	const bool bTimersClamped = ClampTravelTimers(Run);
	ResizeRunRowRecords(Db, Run);
	Run.Scenario = uint32(Row->Scenario);
	Run.Status = EScenarioStatus::InProgress;

	bool bRepaired = false;
	// Failures are ranked: a run that does not validate is corrupt whatever else happened, and
	// clamped timers outrank a repair, so a run with both reports OK_Recover_Major.
	if (!ValidateLoadedRunState(Db, Events, Run, &bRepaired))
	{
		return ELoadResult::Error_Corrupt;
	}
	if (bTimersClamped)
	{
		// Usable only after clamping: the run is kept but not started, and the developer is told.
		Run.GameState = uint32(EGameState::Init);
		return ELoadResult::OK_Recover_Major;
	}
	return bRepaired ? ELoadResult::OK_Recover_Minor : ELoadResult::OK;
}
