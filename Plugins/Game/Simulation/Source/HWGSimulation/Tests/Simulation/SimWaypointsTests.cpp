/*
 * Checks how waypoints are laid out over a map of connected nodes along a route, and how progress
 * then moves from one connection to the next. The fixture writes small maps into the shared test
 * database, and Build fills an FWaypointData from a seeded generator for the tests to inspect. The
 * last test goes through the run state instead, taking the route first and then rebuilding its
 * layout from the miles travelled. Most expected distances come from one sum: 100 miles, less 10
 * for the start waypoint, shared by three connections.
 */
#include "Simulation/SimRunState.h"
#include "Simulation/SimWaypoints.h"

#include "SimTestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
	// Nodes: the global start and end, then five nodes the maps share.
	enum ENode : uint32 { Begin = 0, Finish = 1, N2 = 2, N3 = 3, N4 = 4, N5 = 5, N6 = 6 };
	// Row numbers in WaypointMaps. Straight and Branching lead to Finish, while Cyclic and
	// Dangling never do and so can't be laid out.
	enum EMap : uint32 { Straight = 0, Branching = 1, Cyclic = 2, Dangling = 3 };
	enum EWaypoint : uint32 { NoWaypoint = 0, Trailhead = 1, Spring = 2, Ridge = 3, Meadow = 4 };
	constexpr uint32 Route = 1; // StartRiver, 100 miles from Start
	constexpr uint32 Scenario = 1;

	// googletest builds a new fixture for each test, so a test may rewrite the tables without
	// affecting the others.
	struct FWaypointsTest : ::testing::Test
	{
		std::unique_ptr<GameDB> Db = SimTestWorld::Make();
		TSet<uint32> Quests;

		FWaypointsTest()
		{
			Db->WaypointNodes.resize(7);
			Db->Globals.WaypointNodeStart = Begin;
			Db->Globals.WaypointNodeEnd = Finish;
			Db->Globals.WaypointPostLocationDistance = 10.0f;
			Db->Globals.LocationPaddingForSpawnModelEvent = 5.0f;
			Db->WaypointMaps.resize(4);
			// The order of these rows matters, because the tests name connections by their index
			// in this table: 1 is Begin to N2 on Branching, 3 is N2 to N4, 4 is N3 to N5, and 8 is
			// N2 to N3 on Cyclic. A row inserted in the middle would shift them.
			Db->WaypointConnections = {
			    {Straight, Begin, Finish},
			    // 0 -> 2, 2 branches to 3 and 4, both meet at 5, then the end.
			    {Branching, Begin, N2}, {Branching, N2, N3}, {Branching, N2, N4}, {Branching, N3, N5},
			    {Branching, N4, N5}, {Branching, N5, Finish},
			    {Cyclic, Begin, N2}, {Cyclic, N2, N3}, {Cyclic, N3, N2},
			    {Dangling, Begin, N2}, {Dangling, N2, N6},
			};
			Db->Waypoints.resize(5);
			Db->Waypoints[Spring].Group = 1;
			Db->Waypoints[Ridge].Group = 2;
			Db->Waypoints[Meadow].Group = 2;
			Db->GlobalNulls.Waypoint = NoWaypoint;
			Db->Routes[Route].StartWaypoint = Trailhead;
			Db->Routes[Route].MaxWaypoints = 3;
			Db->RouteWaypointMaps = {{int32(Route), Branching, 0}};
		}

		// Kept out of the constructor because some tests need a route with no waypoints to draw
		// from.
		void AddCandidates()
		{
			Db->RouteWaypoints = {{int32(Route), Spring, 0, 0, 3000, 1, 2},
			                      {int32(Route), Ridge, 0, 0, 3000, 1, 1},
			                      {int32(Route), Meadow, 0, 0, 3000, 1, 1}};
			// Group 1 is the spring's and has a minimum of two uses; group 2 holds the ridge and
			// the meadow and has none.
			Db->RouteWaypointGroups = {{int32(Route), 1, 1, 2}, {int32(Route), 2, 100, 0}};
		}

		// The generator is made anew from the seed on each call, so equal seeds and equal tables
		// give the same layout.
		bool Build(uint32 Map, FWaypointData& Data, uint32 Seed = 7)
		{
			FSimRandom Random(Seed);
			return BuildWaypointMap(*Db, Quests, Scenario, Route, 1850, Random, Data, Map);
		}

		// Asked for NoWaypoint it counts the empty nodes, so the list's size less that count is
		// the number of placed waypoints.
		static size_t Holding(const FWaypointData& Data, uint32 Waypoint)
		{
			return size_t(std::count(Data.Nodes.begin(), Data.Nodes.end(), Waypoint));
		}
	};
}

TEST_F(FWaypointsTest, LaysOutMapsAndSharesTheDistance)
{
	struct FCase
	{
		const char* Name;
		uint32 Map;
		int32 StartWaypoint;
		int32 MaxWaypoints;
		bool bBuilt;
		float SegmentEnd;
		float SegmentLength;
		size_t Placed; // nodes holding a waypoint
	};
	// Both ways through Branching have three connections after N2, so 100 - 10 = 90 miles give 30
	// each. MaxWaypoints leaves out the start waypoint: 3 drawn ones and the trailhead make 4.
	// Maps that fail get a segment end of 200, past the route's 100 miles, so travelling the route
	// never reaches it.
	const FCase Cases[] = {
	    {"a start that leads straight to the end", Straight, Trailhead, 3, true, 100.0f, 0.0f, 0},
	    {"the start waypoint, then three connections share what is left", Branching, Trailhead, 3, true, 10.0f,
	     30.0f, 4},
	    {"MaxWaypoints 0 places only the start waypoint", Branching, Trailhead, 0, true, 10.0f, 30.0f, 1},
	    {"without a start waypoint the whole distance is shared", Branching, NoWaypoint, 3, true, 0.0f, 100.0f / 3.0f,
	     3},
	    {"a cycle never reaches the end: reset beyond the route", Cyclic, Trailhead, 3, false, 200.0f, 0.0f, 0},
	    {"a node with no way on: reset beyond the route", Dangling, Trailhead, 3, false, 200.0f, 0.0f, 0},
	};
	AddCandidates();
	for (const FCase& Case : Cases)
	{
		Db->Routes[Route].StartWaypoint = Case.StartWaypoint;
		Db->Routes[Route].MaxWaypoints = Case.MaxWaypoints;
		FWaypointData Data;
		EXPECT_EQ(Build(Case.Map, Data), Case.bBuilt) << Case.Name;
		EXPECT_FLOAT_EQ(Data.SegmentEnd, Case.SegmentEnd) << Case.Name;
		EXPECT_FLOAT_EQ(Data.SegmentLength, Case.SegmentLength) << Case.Name;
		EXPECT_EQ(Data.Nodes.size() - Holding(Data, NoWaypoint), Case.Placed) << Case.Name;
		EXPECT_EQ(Data.SegmentStart, 0.0f) << Case.Name;
		if (Case.bBuilt && Case.Map == Branching)
		{
			EXPECT_EQ(Data.Connection, 1u) << Case.Name;
			EXPECT_EQ(Data.Nodes[N2], uint32(Case.StartWaypoint)) << Case.Name;
			// Without a start waypoint the first segment ends at mile 0, so N2 counts as visited
			// from the outset.
			EXPECT_EQ(bool(Data.Visited[N2]), Case.StartWaypoint == NoWaypoint) << Case.Name;
			// One flag for each node, set for N2 to N5. Begin, Finish and N6, which isn't on this
			// map, stay false.
			const std::vector<bool> Slots = {false, false, true, true, true, true, false};
			EXPECT_EQ(Data.Reached, Slots) << Case.Name;
		}
	}
}

TEST_F(FWaypointsTest, GroupsBelowTheirMinimumUseArePickedFirst)
{
	AddCandidates();
	// Three slots after the start: the spring's group needs two uses before any weighted choice.
	for (uint32 Seed = 1; Seed <= 20; ++Seed)
	{
		FWaypointData Data;
		ASSERT_TRUE(Build(Branching, Data, Seed));
		EXPECT_EQ(Holding(Data, Spring), 2u) << Seed;
		// Two of the three slots go to the spring, which leaves one; the seed decides whether the
		// ridge or the meadow gets it.
		EXPECT_EQ(Holding(Data, Ridge) + Holding(Data, Meadow), 1u) << Seed;
	}
	// No candidate at all: free slots stay empty.
	Db->RouteWaypoints.clear();
	FWaypointData Data;
	ASSERT_TRUE(Build(Branching, Data));
	// The one that remains is the start waypoint, which is set on the route itself and not drawn.
	EXPECT_EQ(Data.Nodes.size() - Holding(Data, NoWaypoint), 1u);
}

TEST_F(FWaypointsTest, FixedScenarioWaypointsTakeTheirNodes)
{
	AddCandidates();
	// N4 is a slot of this map, but N6 belongs to Dangling only. With N4 taken, N3 and N5 are left
	// for drawn waypoints, and the spring's minimum of two fills both.
	Db->ScenarioMapWaypoints = {{int32(Scenario), Branching, 0, N4, Meadow}, {int32(Scenario), Branching, 0, N6, Ridge}};
	FWaypointData Data;
	ASSERT_TRUE(Build(Branching, Data));
	EXPECT_EQ(Data.Nodes[N4], uint32(Meadow));
	EXPECT_EQ(Data.Nodes[N6], uint32(NoWaypoint)) << "a node that is no slot is skipped";
	EXPECT_EQ(Holding(Data, Spring), 2u) << "the drawn ones fill the two slots left";
}

TEST_F(FWaypointsTest, AdvancingFollowsTheMap)
{
	FWaypointData Data;
	ASSERT_TRUE(Build(Branching, Data));
	struct FCase
	{
		const char* Name;
		uint32 Connection;
		bool bMoves;
	};
	// The layout starts on connection 1, which ends at N2, so only Branching's connections out of
	// N2 are accepted. Data carries over from case to case, so the one that moves has to come
	// last.
	const FCase Cases[] = {
	    {"a connection of another map", 8, false}, // Cyclic 2 -> 3
	    {"one that leaves another node", 4, false}, // 3 -> 5
	    {"past the table", 99, false},
	    {"the branch to 4", 3, true},
	};
	for (const FCase& Case : Cases)
	{
		const FWaypointData Before = Data;
		EXPECT_EQ(AdvanceWaypointConnection(*Db, Data, Case.Connection), Case.bMoves) << Case.Name;
		if (!Case.bMoves)
		{
			EXPECT_EQ(Data, Before) << Case.Name;
		}
	}
	EXPECT_EQ(Data.Connection, 3u);
	// The new segment starts where the old one ended, at 10, and runs for the shared length of 30.
	EXPECT_FLOAT_EQ(Data.SegmentStart, 10.0f);
	EXPECT_FLOAT_EQ(Data.SegmentEnd, 40.0f);
}

TEST_F(FWaypointsTest, TakingARouteAndRebuildingItsProgress)
{
	AddCandidates();
	FSimRunState State(*Db);
	State.Scenario = Scenario;
	State.Location = SimTestWorld::River;
	EXPECT_FALSE(SetRoutePath(*Db, State, Route)) << "the route starts elsewhere";
	EXPECT_EQ(State.RoutePath, 0u);
	State.Location = SimTestWorld::Start;
	ASSERT_TRUE(SetRoutePath(*Db, State, Route));
	EXPECT_EQ(State.RoutePath, Route);
	EXPECT_EQ(State.WaypointData.Map, uint32(Branching));

	// Rebuilding from the saved state twice gives one layout and leaves the run's generator where it was.
	State.RouteProgress = 45.0f;
	const FSimRandom Generator = State.Random;
	RebuildWaypointMapProgress(*Db, State);
	const FWaypointData First = State.WaypointData;
	RebuildWaypointMapProgress(*Db, State);
	EXPECT_EQ(State.WaypointData, First);
	EXPECT_EQ(State.Random, Generator);
	// 45 miles in: past the start waypoint's 10 and the first connection's 30, on the second.
	EXPECT_EQ(First.Connection, 4u);
	EXPECT_FLOAT_EQ(First.SegmentStart, 40.0f);
	EXPECT_TRUE(First.Visited[N3]);

	// A route whose map cannot be laid out travels without waypoints.
	Db->RouteWaypointMaps = {{int32(Route), Cyclic, 0}};
	RebuildWaypointMapProgress(*Db, State);
	EXPECT_FLOAT_EQ(State.WaypointData.SegmentEnd, 200.0f);
	Db->RouteWaypointMaps.clear();
	// The cache is emptied along with the table, so the route has no map entry left to work from.
	// Taking the route still succeeds.
	State.WaypointMapCache.clear();
	ASSERT_TRUE(SetRoutePath(*Db, State, Route));
	EXPECT_FLOAT_EQ(State.WaypointData.SegmentEnd, 200.0f);
}
