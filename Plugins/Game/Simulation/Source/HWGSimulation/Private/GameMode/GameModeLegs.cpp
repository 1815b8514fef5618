// The legs of the journey as the map and the leg summaries read them: the leg under way, the last one closed, a
// leg's reachable locations and open routes, and what a first completion unlocked.

#include "GameDB/GameDB.h"
#include "GameDB/GameDBLookups.h"
#include "GameMode/GameModeCore.h"
#include "GameMode/GameModeRecords.h"
#include "Simulation/SimClock.h"
#include "Simulation/SimRunState.h"
#include "Simulation/SimRows.h"

#include <algorithm>

uint32 FindCurrentLeg(const GameDB& Db, const FSimRunState& Run)
{
	// While travelling the party is still on the leg of the location it left.
	uint32 Location = Run.Location;
	if (Run.RouteProgress > 0.0f)
	{
		// If the route is not in the table, the run's own location is used.
		if (const RoutesRow* Route = FindRow(Db.Routes, Run.RoutePath))
		{
			Location = uint32(Route->Start);
		}
	}
	// The first matching row wins, so for a location listed under several legs the table's order
	// decides which one is found.
	const auto Found = std::find_if(Db.LegLocations.begin(), Db.LegLocations.end(),
	                                [&](const LegLocationsRow& Row) { return uint32(Row.Location) == Location; });
	if (Found == Db.LegLocations.end())
	{
		// 0 stands for no leg found, the same value GetCurrentLeg gives without a simulation.
		return 0;
	}
	const uint32 Leg = uint32(Found->Name);
	const LegsRow* Row = FindRow(Db.Legs, Leg);
	// At a leg's end the party stands at the start of the next one.
	if (Row != nullptr && uint32(Row->End) == Location && Row->NextLeg != Db.GlobalNulls.Leg)
	{
		return uint32(Row->NextLeg);
	}
	return Leg;
}

void CollectLegData(const GameDB& Db, uint32 Leg, uint32 Year, TArray<FLegLocation_ID>& OutLocations,
                    TArray<FRoute_ID>& OutRoutes)
{
	OutLocations.clear();
	OutRoutes.clear();
	const LegsRow* LegRow = FindRow(Db.Legs, Leg);
	uint32 First = 0;
	// A leg that is unknown, or whose start is not among its own locations, leaves both lists
	// empty.
	if (LegRow == nullptr || !FindLegLocationsRowIndex(Db, Leg, uint32(LegRow->Start), First))
	{
		return;
	}
	// Breadth first from the leg's start: the work list is the answer, in the order the locations are reached.
	std::vector<uint32> Work = {First};
	// Work grows inside the loop, so it is walked by index. Iterators could be invalidated by
	// push_back.
	for (size_t Next = 0; Next < Work.size(); ++Next)
	{
		const int32 From = Db.LegLocations[Work[Next]].Location;
		for (size_t Route = 0; Route < Db.Routes.size(); ++Route)
		{
			const RoutesRow& Row = Db.Routes[Route];
			uint32 Reached = 0;
			// Routes are followed from start to end only, must end inside the same leg, and are
			// open in both their first and last year: one from year 3 to 5 is usable in 5 but not
			// in 6.
			if (Row.Start != From || uint32(Row.StartYear) > Year || Year > uint32(Row.EndYear) ||
			    !FindLegLocationsRowIndex(Db, Leg, uint32(Row.End), Reached))
			{
				continue;
			}
			OutRoutes.push_back(FRoute_ID(int32(Route)));
			// Adding each location once ends the search even when routes form a loop. The route
			// was stored before this test, so two routes to one location are both reported.
			if (std::find(Work.begin(), Work.end(), Reached) == Work.end())
			{
				Work.push_back(Reached);
			}
		}
		OutLocations.push_back(FLegLocation_ID(int32(Work[Next])));
	}
}

void FWGGameModeCore::GetCurrentLeg(FLeg_ID& OutLegID) const
{
	OutLegID = FLeg_ID(HasSimulation() ? int32(FindCurrentLeg(GetGameDB(), GetRunState())) : 0);
}

// Tests the run's location as it stands. At a leg's end this gives the leg that ends there, while
// GetCurrentLeg may already give the next.
bool FWGGameModeCore::IsCurrentLocationEndOfLeg(FLeg_ID& OutLegID) const
{
	uint32 Leg = 0;
	const bool bEnd = HasSimulation() && FindLegEndingAt(GetGameDB(), GetRunState().Location, Leg);
	OutLegID = FLeg_ID(int32(Leg));
	return bEnd;
}

void FWGGameModeCore::FindCurrentLegLeastDaysToComplete(bool& HasValue, int32& Value) const
{
	HasValue = false;
	Value = 0;
	if (!HasSimulation())
	{
		return;
	}
	// HasValue tells a missing record from a stored 0. The key is the current leg, so at a leg's
	// end the record read is that of the next leg, if it has one.
	const auto Found = SavedProfile.LeastDaysForEachLeg.find(FindCurrentLeg(GetGameDB(), GetRunState()));
	if (Found != SavedProfile.LeastDaysForEachLeg.end())
	{
		HasValue = true;
		Value = int32(Found->second);
	}
}

int32 FWGGameModeCore::GetCurrentLegDays() const
{
	return HasSimulation() ? GetJourneyDay(GetRunState()) - Visuals.CurrentLeg.StartDay : 0;
}

FLegVisualData FWGGameModeCore::GetInfoForCurrentLeg() const
{
	FLegVisualData Info;
	// Copies just the shared base part. Days is worked out anew on each call, since it grows as
	// the journey goes on.
	static_cast<FLegVisualBaseData&>(Info) = Visuals.CurrentLeg;
	Info.Days = GetCurrentLegDays();
	return Info;
}

int32 FWGGameModeCore::GetDaysTotal() const
{
	if (!HasSimulation())
	{
		return 0;
	}
	const FSimRunState& Run = GetRunState();
	// A journey day of 130 with a start on day 100 of the year gives 30.
	return GetJourneyDay(Run) - int32(Run.StartTime.GetDayOfYear());
}

void FWGGameModeCore::GetLegData(FLeg_ID Leg, TArray<FLegLocation_ID>& LegLocations, TArray<FRoute_ID>& LegRoutes) const
{
	LegLocations.clear();
	LegRoutes.clear();
	if (HasSimulation() && Leg.GetIndex() >= 0)
	{
		// The run's present year decides which routes are open, so the same leg can give different
		// lists as the journey goes on. Negative indexes are stopped above, before the cast to
		// unsigned.
		CollectLegData(GetGameDB(), uint32(Leg.GetIndex()), GetRunState().DateTime.Year, LegLocations, LegRoutes);
	}
}

void FWGGameModeCore::GetNewlyUnlockedContent(TArray<FCharacterClass_ID>& CharacterClasses, TArray<FItem_ID>& Items,
                                              TArray<FWagon_ID>& Wagons) const
{
	CharacterClasses.clear();
	Items.clear();
	Wagons.clear();
	if (!HasSimulation() || !GetRunState().bFirstCompletion)
	{
		return;
	}
	const GameDB& Db = GetGameDB();
	const ScenariosRow* Scenario = FindRow(Db.Scenarios, GetRunState().Scenario);
	if (Scenario == nullptr)
	{
		return;
	}
	// One body serves three tables: the ID type is taken from the output array, and each row type
	// must have an UnlockScenarioType. Rows are matched by the scenario's type, so scenarios that
	// share a type unlock the same content.
	const auto Unlocked = [Type = Scenario->Type](const auto& Table, auto& Out)
	{
		using FId = typename std::decay_t<decltype(Out)>::value_type;
		for (size_t Row = 0; Row < Table.size(); ++Row)
		{
			if (Table[Row].UnlockScenarioType == Type)
			{
				Out.push_back(FId(int32(Row)));
			}
		}
	};
	Unlocked(Db.CharacterClasses, CharacterClasses);
	Unlocked(Db.Items, Items);
	Unlocked(Db.Wagons, Wagons);
}
