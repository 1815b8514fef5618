/*
 * Checks the data rules of a run's state without stepping a simulation: what a new state takes
 * from the database, how rows are looked up, and what the functions on the state return or write.
 * Tests that need a database build their own with SimTestWorld::Make, so no rows carry over from
 * one test to the next. Rows that supply defaults are set before the state is constructed, because
 * the constructor reads them.
 */
#include "Simulation/SimRunState.h"

#include "SimTestWorld.h"

#include <gtest/gtest.h>

#include <functional>

TEST(SimRunState, FreshStateDefaults)
{
	auto Db = SimTestWorld::Make();
	// The null rows get numbers other than 0, so a default read from the database can be told from
	// a zeroed member.
	Db->GlobalNulls.Wagon = 1;
	Db->Wagons.resize(2);
	Db->Wagons[1].Width = 3;
	Db->Wagons[1].Height = 2;
	Db->GlobalNulls.Waypoint = 4;
	Db->GlobalNulls.WeatherProfile = 5;
	Db->GlobalNulls.SkyProfile = 6;
	Db->GlobalNulls.Shop = 7;
	Db->Globals.DefaultPace = 2;
	Db->Globals.DefaultRation = 1;
	Db->Globals.StartLocation = SimTestWorld::River;
	// Route 0 now leaves from the start location, so the search for RoutePath has to pass over it
	// and stops at row 1.
	Db->Routes[0].Start = SimTestWorld::River;
	Db->WaypointNodes.resize(3);
	Db->EventCategories.resize(2);
	Db->CollectableAnimals.resize(4);
	Db->CommunityChallengePeriodSettings.resize(3);
	Db->GlobalCommunityChallengeSettings.GoldConfiguration = 2;

	const FSimRunState State(*Db);
	EXPECT_EQ(State.GameState, 0u);
	EXPECT_EQ(State.RunSeed, 12345u);
	EXPECT_EQ(State.Random, FSimRandom(1234));
	EXPECT_EQ(State.DateTime, (FSimDate{1800, 0}));
	EXPECT_EQ(State.StartTime, (FSimDate{1800, 0}));
	EXPECT_EQ(State.RescueDate, (FSimDate{1800, 0}));
	EXPECT_TRUE(State.RescueDateReadable);
	EXPECT_EQ(State.PriorityFood.Position, -1);
	EXPECT_EQ(State.Scenario, 0u);
	EXPECT_EQ(State.Wagon, 1u);
	EXPECT_EQ(State.StartWagon, 1u);
	EXPECT_EQ(State.WagonDamage, std::vector<uint32>(6, 0)) << "the null wagon's grid";
	EXPECT_EQ(State.Weather, 5u);
	EXPECT_EQ(State.Sky, 6u);
	EXPECT_EQ(State.TravelPace, 2u);
	EXPECT_EQ(State.NextPace, 2u);
	EXPECT_EQ(State.Ration, 1u);
	EXPECT_EQ(State.Location, uint32(SimTestWorld::River));
	EXPECT_EQ(State.RoutePath, 1u) << "the first route not starting at the start location";
	EXPECT_EQ(State.CommunityGoalConfiguration, 2u);
	EXPECT_EQ(State.EventCategories.size(), 2u);
	EXPECT_EQ(State.AnimalsCollectedThisRun, std::vector<int32>(4, 0));
	EXPECT_EQ(State.WaypointData.Nodes, std::vector<uint32>(3, 4));
	EXPECT_EQ(State.WaypointData.Reached, std::vector<bool>(3, false));
	// The working section.
	EXPECT_EQ(State.Shop, 7u);
	EXPECT_EQ(State.ShopWagon, 1u);
	EXPECT_EQ(State.TravelTimeScale, 1.0f);
	EXPECT_TRUE(State.bDeathsAllowed && State.bEventsAllowed && State.bTravelEventsAllowed &&
	            State.bApproachNotBegun && State.bBreakdownsAllowed && State.bWagonDamageAllowed);
	EXPECT_FALSE(State.bFirstCompletion || State.bOnlineGravestonesAllowed || State.bAlternativeTriggering ||
	             State.bNoAutosave || State.bWaitingForSpeechBubbles);
	EXPECT_EQ(State.LocationDistances.size(), 4u);
	EXPECT_EQ(State.ScheduleDays.size(), 4u);
	// A copy equals its source, member for member.
	FSimRunState Copy = State;
	EXPECT_EQ(Copy, State);
	// Drawing from the copy's generator must make the two unequal, so equality covers the
	// generator too.
	Copy.Random.Next();
	EXPECT_NE(Copy, State);
}

// A result of 0 can mean route 0 or no fitting route, so RoutePath alone does not tell them apart.
TEST(SimRunState, FirstRouteAwayFromTheStart)
{
	struct FCase
	{
		const char* Name;
		std::vector<RoutesRow> Routes;
		uint32 Expected;
	};
	using SimTestWorld::Route;
	const FCase Cases[] = {
		{"no routes", {}, 0},
		{"every route starts there", {Route("a", 0, 1, 1), Route("b", 0, 2, 1)}, 0},
		{"the first that does not", {Route("a", 0, 1, 1), Route("b", 2, 1, 1), Route("c", 3, 1, 1)}, 1},
	};
	for (const FCase& Case : Cases)
	{
		auto Db = SimTestWorld::Make();
		Db->Routes = Case.Routes;
		EXPECT_EQ(FSimRunSaveData(*Db).RoutePath, Case.Expected) << Case.Name;
	}
}

TEST(SimRunState, ItemGuidsFirstRowWins)
{
	auto Db = SimTestWorld::Make();
	Db->Items.resize(3);
	Db->Items[0].GUID = 100;
	Db->Items[1].GUID = 200;
	Db->Items[2].GUID = 100;
	const FSimRunState State(*Db);
	// 77 is no row, so the first check shows that a hit on row 0 really writes the output.
	uint32 Row = 77;
	EXPECT_TRUE(FSimRunState::GetItemFromGuid(State, 100, &Row));
	EXPECT_EQ(Row, 0u);
	EXPECT_TRUE(FSimRunState::GetItemFromGuid(State, 200, &Row));
	EXPECT_EQ(Row, 1u);
	// A miss writes 0 over the 1 left by the hit before. Since 0 is also a valid row, only the
	// return value tells a miss from a hit.
	EXPECT_FALSE(FSimRunState::GetItemFromGuid(State, 300, &Row));
	EXPECT_EQ(Row, 0u);
}

TEST(SimRunState, ChangeRunWagonMarksTheWagonsCells)
{
	auto Db = SimTestWorld::Make();
	Db->Wagons.resize(3);
	// Wagon 1: 3 x 2 with grid names 1 disabled, 2 weakened, 3 exposed; wagon 2 has no grid.
	Db->Wagons[1].Width = 3;
	Db->Wagons[1].Height = 2;
	Db->Wagons[1].DisabledSlots = 1;
	Db->Wagons[1].WeakenedSlots = 2;
	Db->Wagons[1].ExposedSlots = 3;
	Db->Wagons[2].Width = 0;
	Db->Wagons[2].Height = 4;
	Db->Wagons[2].DisabledSlots = 1;
	// Each entry is a grid name, a column and a row, and the cell is column + width * row: {2, 2,
	// 1} marks cell 2 + 3 * 1 = 5 as weakened, 1. Without a check of the column, {1, 3, 0} would
	// mark cell 3, which is (0, 1).
	Db->WagonGrids = {{1, 0, 0}, {2, 2, 1}, {3, 1, 0}, {4, 0, 1}, {1, 3, 0}, {2, 0, 2}};
	FSimRunSaveData State(*Db);
	ChangeRunWagon(*Db, State, 1);
	EXPECT_EQ(State.Wagon, 1u);
	// Row-major with the wagon's width; name 4 matches no slot kind; (3, 0) and (0, 2) lie outside the grid.
	EXPECT_EQ(State.WagonDamage, (std::vector<uint32>{3, 2, 0, 0, 0, 1}));
	SetRunWagon(*Db, State, 1);
	EXPECT_EQ(State.WagonDamage, std::vector<uint32>(6, 0)) << "SetRunWagon marks nothing";
	ChangeRunWagon(*Db, State, 2);
	EXPECT_TRUE(State.WagonDamage.empty()) << "width 0";
	// The number is stored although the table has three rows, so Wagon needs a range check before
	// it serves as an index.
	ChangeRunWagon(*Db, State, 9);
	EXPECT_EQ(State.Wagon, 9u);
	EXPECT_TRUE(State.WagonDamage.empty()) << "a wagon outside the table has no grid";
}

TEST(SimRunState, AchievementProgress)
{
	auto Db = SimTestWorld::Make();
	Db->GuidebookAchievements.resize(2);
	Db->GuidebookAchievements[0].Target = 10;
	Db->GuidebookAchievements[1].Target = 3;
	Db->GuidebookAchievements[1].Resets = true;
	FSimRunSaveData State(*Db);
	// Both maps hold different numbers, so reading the wrong one shows: row 0 does not reset and
	// gives 4, not 8, while row 1 resets and gives 2, not 9.
	State.AchievementProgress = {{0, 4}, {1, 9}};
	State.AchievementProgressThisRun = {{0, 8}, {1, 2}};
	EXPECT_EQ(GetAchievementProgress(0, State, *Db), 4u) << "counts over all runs";
	EXPECT_EQ(GetAchievementProgress(1, State, *Db), 2u) << "counts per run";
	State.Achievements[0] = true;
	State.AchievementProgress.erase(0);
	EXPECT_EQ(GetAchievementProgress(0, State, *Db), 10u) << "completed: the target, whatever is stored";
	// A missing entry counts as 0; the 9 kept over all runs does not take its place.
	State.AchievementProgressThisRun.clear();
	EXPECT_EQ(GetAchievementProgress(1, State, *Db), 0u);
}

TEST(SimRunState, GravestoneSpacing)
{
	auto Db = SimTestWorld::Make();
	Db->GlobalGravestones.MinDistanceBetweenGravestones = 5.0f;
	FSimRunSaveData State(*Db);
	auto Drop = [](uint32 Route, float Progress) {
		FGravestoneDrop Result;
		Result.Route = Route;
		Result.RouteProgress = Progress;
		return Result;
	};
	EXPECT_TRUE(IsGravestoneSpotFree(*Db, State, Drop(1, 10.0f))) << "both lists empty";
	// One drop goes in each list. A spot must lie at least 5 from the drops on its own route:
	// 14.99 is only 4.99 from 10 and is refused.
	State.Gravestone.push_back(Drop(1, 10.0f));
	State.OnlineGravestone.push_back(Drop(2, 40.0f));
	struct FCase
	{
		FGravestoneDrop Candidate;
		bool bFree;
	};
	const FCase Cases[] = {
		{Drop(1, 15.0f), true},    // exactly the minimum away
		{Drop(1, 5.0f), true},     // the same, behind
		{Drop(1, 14.99f), false},  // closer
		{Drop(1, 10.0f), false},   // the same spot
		{Drop(2, 42.0f), false},   // an online drop blocks too
		{Drop(3, 10.0f), true},    // another route never blocks
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(IsGravestoneSpotFree(*Db, State, Case.Candidate), Case.bFree)
			<< Case.Candidate.Route << " " << Case.Candidate.RouteProgress;
	}
}

TEST(SimRunState, PartyLost)
{
	auto Db = SimTestWorld::Make();
	FSimRunSaveData State(*Db);
	auto Member = [](float Health, int32 Abandon) {
		FPartyMember Result;
		Result.Stats[SimStatHealth] = Health;
		Result.AbandonState = Abandon;
		return Result;
	};
	EXPECT_FALSE(State.IsPartyLost()) << "an empty party is not lost";
	// Either condition is enough: the second member still has health 3 but counts as lost through
	// AbandonState 1.
	State.Characters = {Member(0.0f, 0), Member(3.0f, 1)};
	EXPECT_TRUE(State.IsPartyLost()) << "one dead, one gone";
	State.Characters.push_back(Member(0.5f, 0));
	EXPECT_FALSE(State.IsPartyLost());
}

TEST(SimRunState, EventInstanceIdleReset)
{
	FEventInstance Instance;
	// An idle request has trigger type 7, so a reset has to restore the defaults and cannot just
	// zero the fields.
	EXPECT_EQ(Instance.Request.TriggerType, 7u);
	EXPECT_EQ(Instance.Request.EventId, 0u);
	Instance.Request = {5, 1, 1, 2, 3, 4};
	Instance.CurrentNode = 9;
	Instance.LocalValues = {1, 2};
	Instance.State = EEventInstanceState::Running;
	Instance.ResetToIdle();
	EXPECT_EQ(Instance, FEventInstance());
	EXPECT_EQ(Instance.State, EEventInstanceState::Idle);
	EXPECT_TRUE(Instance.LocalValues.empty());
}
