/*
 * Gives a run its default values and answers questions about it from the game tables. The saved
 * part is built first, and the live state adds lookups sized or filled from those tables. Indices
 * held by the run may lie outside their table, so most queries go through FindRow and fall back to
 * a neutral result. The wagon functions keep the wagon index and its damage grid in step:
 * SetRunWagon clears the grid, and ChangeRunWagon then marks the wagon's special slots.
 */
#include "Simulation/SimRunState.h"

#include "GameDB/GameDB.h"
#include "GameDB/GameDBLookups.h"
#include "Simulation/SimChallengePeriods.h"
#include "SimRows.h"

#include <algorithm>
#include <cmath>

// The three arrays share one index, one entry for each waypoint node, so they must always be
// resized together.
void FWaypointData::Reset(const GameDB& Db)
{
	const size_t Count = Db.WaypointNodes.size();
	Nodes.assign(Count, uint32(Db.GlobalNulls.Waypoint));
	Reached.assign(Count, false);
	Visited.assign(Count, false);
	SegmentStart = 0.0f;
	SegmentEnd = 0.0f;
	SegmentLength = 0.0f;
}

FSimRunSaveData::FSimRunSaveData(const GameDB& Db)
{
	ResetChallengeProgress(Db, *this, true);
	EventCategories.resize(Db.EventCategories.size());
	AnimalsCollectedThisRun.assign(Db.CollectableAnimals.size(), 0);
	WaypointData.Reset(Db);
	Scenario = uint32(Db.GlobalNulls.Scenario);
	StartWagon = uint32(Db.GlobalNulls.Wagon);
	SetRunWagon(Db, *this, uint32(Db.GlobalNulls.Wagon));
	Weather = uint32(Db.GlobalNulls.WeatherProfile);
	Sky = uint32(Db.GlobalNulls.SkyProfile);
	RouteDecisionPartingOfRoads = uint32(Db.GlobalNulls.Route);
	RouteDecisionTwinIslandLookout = uint32(Db.GlobalNulls.Route);
	Ration = uint32(Db.Globals.DefaultRation);
	TravelPace = uint32(Db.Globals.DefaultPace);
	NextPace = uint32(Db.Globals.DefaultPace);
	Location = uint32(Db.Globals.StartLocation);
	// A new run replaces it with the scenario's route.
	const auto FirstAway = std::find_if(Db.Routes.begin(), Db.Routes.end(), [&](const RoutesRow& Route) {
		return Route.Start != Db.Globals.StartLocation;
	});
	// Gives the first route that does not leave from the start location, or row 0 when there is
	// none.
	RoutePath = FirstAway == Db.Routes.end() ? 0 : uint32(FirstAway - Db.Routes.begin());
}

// The check for an empty party is needed because none_of is true for an empty range. Without it, a
// run with no characters yet would count as lost.
bool FSimRunSaveData::IsPartyLost() const
{
	return !Characters.empty() &&
	       std::none_of(Characters.begin(), Characters.end(), [](const FPartyMember& Member) { return Member.IsActive(); });
}

// These members lie outside the saved part. Assigning an FSimRunSaveData over the base therefore
// leaves them as they are.
FSimRunState::FSimRunState(const GameDB& Db) : FSimRunSaveData(Db)
{
	Shop = uint32(Db.GlobalNulls.Shop);
	ShopWagon = uint32(Db.GlobalNulls.Wagon);
	LocationDistances.assign(Db.Locations.size(), 0.0f);
	ScheduleDays.assign(Db.Locations.size(), 0);
	for (size_t Row = 0; Row < Db.Items.size(); ++Row)
	{
		// A later row with the same GUID does not replace an earlier one.
		ItemGuidLookup.emplace(uint32(Db.Items[Row].GUID), uint32(Row));
	}
}

float FSimRunState::GetLocationDistance(uint32 InLocation) const
{
	return InLocation < LocationDistances.size() ? LocationDistances[InLocation] : 0.0f;
}

// On the road, this is what is left of the route plus the distance from its end. With a Distance
// of 100, 30 travelled and 400 from the end, the result is 470. With no progress or no valid
// route, the distance from Location is used.
float FSimRunState::GetDistanceLeft(const GameDB& Db) const
{
	const RoutesRow* Route = FindRow(Db.Routes, RoutePath);
	if (RouteProgress > 0.0f && Route != nullptr)
	{
		return Route->Distance - RouteProgress + GetLocationDistance(uint32(Route->End));
	}
	return GetLocationDistance(Location);
}

// OutRow must not be null, as it is written on a miss too. The 0 it then receives is also a valid
// row, so test the return value.
bool FSimRunState::GetItemFromGuid(const FSimRunState& State, uint32 Guid, uint32* OutRow)
{
	const auto Found = State.ItemGuidLookup.find(Guid);
	*OutRow = Found == State.ItemGuidLookup.end() ? 0 : Found->second;
	return Found != State.ItemGuidLookup.end();
}

int32 FSimRunState::FindQuestLogIndex(const FSimRunSaveData& State, uint32 Quest)
{
	for (size_t Index = 0; Index < State.Quests.size(); ++Index)
	{
		if (State.Quests[Index].Quest == Quest)
		{
			return int32(Index);
		}
	}
	return -1;
}

// Also wipes all wagon damage, even when the wagon is the same as before.
void SetRunWagon(const GameDB& Db, FSimRunSaveData& State, uint32 Wagon)
{
	State.Wagon = Wagon;
	const WagonsRow* Row = FindRow(Db.Wagons, Wagon);
	// A wagon outside the table has no grid rather than a guessed one.
	const size_t Cells = Row == nullptr ? 0 : size_t(Row->Width) * size_t(Row->Height);
	State.WagonDamage.assign(Cells, 0);
}

// Uses the slot patterns named in the wagon's own row. For an unknown wagon the zeros are never
// read, since the longer overload returns before using them.
void ChangeRunWagon(const GameDB& Db, FSimRunSaveData& State, uint32 Wagon)
{
	const WagonsRow* Row = FindRow(Db.Wagons, Wagon);
	ChangeRunWagon(Db, State, Wagon, Row != nullptr ? uint32(Row->WeakenedSlots) : 0u,
	               Row != nullptr ? uint32(Row->ExposedSlots) : 0u);
}

// Marks slots in the fresh grid: 1 for weakened, 2 for exposed and 3 for disabled. Other slots
// stay 0, and if two grid rows name the same cell the later one wins.
void ChangeRunWagon(const GameDB& Db, FSimRunSaveData& State, uint32 Wagon, uint32 WeakenedSlots,
                    uint32 ExposedSlots)
{
	SetRunWagon(Db, State, Wagon);
	const WagonsRow* Row = FindRow(Db.Wagons, Wagon);
	if (Row == nullptr)
	{
		return;
	}
	const uint32 Width = uint32(Row->Width);
	const uint32 Height = uint32(Row->Height);
	for (const WagonGridsRow& Cell : Db.WagonGrids)
	{
		const uint32 X = uint32(Cell.X);
		const uint32 Y = uint32(Cell.Y);
		// The casts turn a negative coordinate into a very large number, so this one test rejects
		// cells beyond either edge.
		if (X >= Width || Y >= Height)
		{
			continue;
		}
		// Cells are stored row by row: in a wagon 6 wide, X 2 and Y 1 give index 8.
		const size_t Index = size_t(X) + size_t(Width) * Y;
		if (Index >= State.WagonDamage.size())
		{
			continue;
		}
		// Tested first, so a pattern that serves as both disabled and weakened or exposed marks
		// its cells as disabled.
		if (Cell.Name == Row->DisabledSlots)
		{
			State.WagonDamage[Index] = 3;
		}
		else if (uint32(Cell.Name) == WeakenedSlots)
		{
			State.WagonDamage[Index] = 1;
		}
		else if (uint32(Cell.Name) == ExposedSlots)
		{
			State.WagonDamage[Index] = 2;
		}
	}
}

uint32 GetScenarioDifficulty(const GameDB& Db, const FSimRunSaveData& State)
{
	const ScenariosRow* Row = FindRow(Db.Scenarios, State.Scenario);
	return Row == nullptr ? 0 : uint32(Row->Difficulty);
}

// An earned achievement reports its full target whatever the counters say. Otherwise, Resets
// decides whether progress is read from this run or from the lasting record.
uint32 GetAchievementProgress(uint32 Achievement, const FSimRunSaveData& State, const GameDB& Db)
{
	const GuidebookAchievementsRow* Row = FindRow(Db.GuidebookAchievements, Achievement);
	if (State.Achievements.count(Achievement) != 0)
	{
		return Row == nullptr ? 0 : uint32(Row->Target);
	}
	const TMap<uint32, uint32>& Progress =
		Row != nullptr && Row->Resets ? State.AchievementProgressThisRun : State.AchievementProgress;
	const auto Found = Progress.find(Achievement);
	return Found == Progress.end() ? 0 : Found->second;
}

// Checks both the run's own gravestones and the online ones, on the same route only. With a
// minimum of 10, stones at 50 and 59 are too close, while 50 and 60 are allowed.
bool IsGravestoneSpotFree(const GameDB& Db, const FSimRunSaveData& State, const FGravestoneDrop& Drop)
{
	const float MinDistance = Db.GlobalGravestones.MinDistanceBetweenGravestones;
	auto TooClose = [&](const FGravestoneDrop& Other) {
		return Other.Route == Drop.Route && std::fabs(Other.RouteProgress - Drop.RouteProgress) < MinDistance;
	};
	return std::none_of(State.Gravestone.begin(), State.Gravestone.end(), TooClose) &&
	       std::none_of(State.OnlineGravestone.begin(), State.OnlineGravestone.end(), TooClose);
}

// Only section 0 is looked up, so a crossing listed solely under another section does not count.
bool HasLocationRiverCrossing(const GameDB& Db, uint32 Location)
{
	uint32 Row = 0;
	return FindLocationRiverCrossingsRowIndex(Db, Location, 0, Row);
}
