// Route tables.

#include "GameDBTableCases.h"

#include <vector>

namespace
{
	// Builds the cases for routes and for the tables keyed by them: events, waypoints, maps,
	// excluded routes and fishing achievements. Edits either change columns of existing rows or
	// add rows whose joined keys carry the references. The loaded rows are then checked by index,
	// which works because the tables are sorted by their key parts. Failing cases break one
	// reference, one value type or one key shape, so the reported table has a single cause.
	std::vector<FGameDBTableCase> Cases()
	{
		using D = FGameDBTestDocument;
		return {
		    Loads(
		        "RouteBoundsAndReferences",
		        [](D& Doc)
		        {
			        // Values below the floor are raised: distance -10 to 0, waypoints 0 to 1,
			        // route challenges -1 to 0 and start year -5 to 0. The distance keeps its
			        // decimal point since an integer is refused for this column, as a later case
			        // shows.
			        Doc.SetColumn("Routes", "A", "Distance", "-10.0");
			        Doc.SetColumn("Routes", "A", "MaxWaypoints", "0");
			        Doc.SetColumn("Routes", "A", "MaxRouteChallenges", "-1");
			        Doc.SetColumn("Routes", "A", "StartYear", "-5");
			        Doc.SetColumn("Routes", "A", "EndYear", "1700");
			        // Start is left at A while End moves to B, so the check can tell whether the
			        // loader mixes up the two references.
			        Doc.SetColumn("Routes", "A", "End", R"("B")");
			        // A second value below the floor, -4, also gives 1. Together with the 0 in row
			        // A this shows a true floor and not a special rule for zero.
			        Doc.SetColumn("Routes", "B", "MaxWaypoints", "-4");
			        Doc.SetColumn("Routes", "B", "Distance", "120.5");
			        Doc.SetColumn("Routes", "B", "TradeGroup", R"("B")");
			        Doc.SetColumn("Routes", "B", "FishingEnvironment", R"("B")");
		        },
		        [](const GameDB& Db)
		        {
			        EXPECT_EQ(Db.Routes[0].Distance, 0.0f);
			        EXPECT_EQ(Db.Routes[0].MaxWaypoints, 1);
			        EXPECT_EQ(Db.Routes[0].MaxRouteChallenges, 0);
			        EXPECT_EQ(Db.Routes[0].StartYear, 0);
			        EXPECT_EQ(Db.Routes[0].EndYear, 1700); // the floor is 0, not 1800
			        EXPECT_EQ(Db.Routes[0].Start, 0);
			        EXPECT_EQ(Db.Routes[0].End, 1);
			        EXPECT_EQ(Db.Routes[1].MaxWaypoints, 1);
			        EXPECT_EQ(Db.Routes[1].Distance, 120.5f);
			        EXPECT_EQ(Db.Routes[1].TradeGroup, 1);
			        EXPECT_EQ(Db.Routes[1].FishingEnvironment, 1);
		        }),
		    Fails(
		        "RouteTradeGroupThatNamesNoRowFails",
		        [](D& Doc) { Doc.SetColumn("Routes", "B", "TradeGroup", R"("Z")"); }, "Routes", "TradeGroup"),
		    Fails(
		        "IntegerDistanceFails", [](D& Doc) { Doc.SetColumn("Routes", "A", "Distance", "10"); }, "Routes",
		        "Distance"),
		    Loads(
		        "RouteEventTriggersClampedToZeroOne",
		        [](D& Doc)
		        {
			        // The four values cover both ends of the clamp and its middle: -0.2 gives 0,
			        // 0.75 stays, 1.5 gives 1.
			        Doc.SetColumn("RouteEvents", "A#A", "EarliestTriggerPercent", "-0.2");
			        Doc.SetColumn("RouteEvents", "A#A", "LatestTriggerPercent", "0.75");
			        Doc.SetColumn("RouteEvents", "B#B", "EarliestTriggerPercent", "1.5");
			        // In spite of the column's name the value is a fraction. Someone who writes
			        // 50.0 for half way gets 1, the very end of the range.
			        Doc.SetColumn("RouteEvents", "B#B", "LatestTriggerPercent", "50.0");
		        },
		        [](const GameDB& Db)
		        {
			        EXPECT_EQ(Db.RouteEvents[0].EarliestTriggerPercent, 0.0f);
			        EXPECT_EQ(Db.RouteEvents[0].LatestTriggerPercent, 0.75f);
			        // Both triggers of this row end at 1, so the window between them has no width.
			        // The loader accepts that.
			        EXPECT_EQ(Db.RouteEvents[1].EarliestTriggerPercent, 1.0f);
			        EXPECT_EQ(Db.RouteEvents[1].LatestTriggerPercent, 1.0f);
		        }),
		    Fails(
		        "RouteEventWithUnknownScriptFails", [](D& Doc) { AppendRowCopy(Doc, "RouteEvents", "A#A", "A#Z"); },
		        "RouteEvents"),
		    Fails(
		        "RouteEventWithoutSeparatorFails", [](D& Doc) { AppendRowCopy(Doc, "RouteEvents", "A#A", "A"); },
		        "RouteEvents"),
		    Loads(
		        "WaypointWeightsHaveFloorZeroAndRowsSortByRouteWaypointScenario",
		        [](D& Doc)
		        {
			        // A negative weight becomes 0 and does not fail. Code that sums the weights
			        // must therefore cope with rows that add nothing.
			        Doc.SetColumn("RouteWaypointGroups", "A#A", "SelectWeight", "-5");
			        Doc.SetColumn("RouteWaypointGroups", "A#A", "MinUsage", "-1");
			        // The copy takes the columns of A#A#A and replaces the listed ones. Its key
			        // reads route A, waypoint A, scenario type B.
			        AppendRowCopy(Doc, "RouteWaypoints", "A#A#A", "A#A#B", {{"SelectWeight", "-5"}, {"MaxUsage", "4"}});
			        // Both new rows are added behind the row of route B, so they reach indexes 1
			        // and 2 only if the table is sorted.
			        AppendRowCopy(Doc, "RouteWaypoints", "A#A#A", "A#B#A", {{"StartYear", "-1"}, {"EndYear", "1850"}});
		        },
		        [](const GameDB& Db)
		        {
			        EXPECT_EQ(Db.RouteWaypointGroups[0].SelectWeight, 0);
			        EXPECT_EQ(Db.RouteWaypointGroups[0].MinUsage, 0);
			        const auto& Rows = Db.RouteWaypoints;
			        ASSERT_EQ(Rows.size(), 6u); // the sample's first leg's two last
			        // Scenario type is the last part compared, so A#A#B directly follows A#A#A and
			        // precedes the row with waypoint B.
			        EXPECT_EQ(Rows[1].ScenarioType, 1);
			        EXPECT_EQ(Rows[1].SelectWeight, 0);
			        EXPECT_EQ(Rows[1].MaxUsage, 4);
			        EXPECT_EQ(Rows[2].Waypoint, 1);
			        EXPECT_EQ(Rows[2].StartYear, 0);
			        EXPECT_EQ(Rows[2].EndYear, 1850);
			        // In this table the member Name holds the index of the route. Route B comes
			        // after the three rows of route A.
			        EXPECT_EQ(Rows[3].Name, 1);
		        }),
		    Fails(
		        "RouteWaypointWithoutScenarioTypeFails",
		        [](D& Doc) { AppendRowCopy(Doc, "RouteWaypoints", "A#A#A", "A#A"); }, "RouteWaypoints"),
		    Fails(
		        "RouteWaypointWithUnknownScenarioTypeFails",
		        [](D& Doc) { AppendRowCopy(Doc, "RouteWaypoints", "A#A#A", "A#A#Z"); }, "RouteWaypoints"),
		    Loads(
		        "RouteWaypointMapsReadThreeRowParts",
		        [](D& Doc) { Doc.SetRow("RouteWaypointMaps", "A#B#B#more", "{}"); },
		        [](const GameDB& Db)
		        {
			        const auto& Rows = Db.RouteWaypointMaps;
			        ASSERT_EQ(Rows.size(), 4u); // the sample's first leg's map last
			        // The distinct values 0, 1, 1 show the first key part going to Name. The
			        // fourth part of the key, more, leaves no trace in the row.
			        EXPECT_EQ(Rows[1].Name, 0);
			        EXPECT_EQ(Rows[1].Map, 1);
			        EXPECT_EQ(Rows[1].ScenarioType, 1);
		        }),
		    Fails(
		        "ExcludedRouteThatNamesNoRouteFails",
		        [](D& Doc) { Doc.SetRow("EventVisualSpawnOnlyExcludedRoutes", "Z", "{}"); },
		        "EventVisualSpawnOnlyExcludedRoutes"),
		    Fails(
		        "ExcludedRouteThatIsNoObjectFails",
		        [](D& Doc) { Doc.SetRow("EventVisualSpawnOnlyExcludedRoutes", "A", "true"); },
		        "EventVisualSpawnOnlyExcludedRoutes"),
		    Loads(
		        "FishOnRouteAchievementsSortByFishThenRoute",
		        [](D& Doc)
		        {
			        // The key is fish, then route. The changed achievement marks this copy, so the
			        // check can tell it from the original.
			        AppendRowCopy(Doc, "FishingFishOnRouteAchievements", "A#A", "A#B", {{"Achievement", R"("B")"}});
			        // Moving the original behind its copy leaves the document out of order.
			        // Without this step the two rows would already stand in the order that the
			        // check expects.
			        MoveRowToEnd(Doc, "FishingFishOnRouteAchievements", "A#A");
		        },
		        [](const GameDB& Db)
		        {
			        const auto& Rows = Db.FishingFishOnRouteAchievements;
			        ASSERT_EQ(Rows.size(), 3u);
			        EXPECT_EQ(Rows[0].Route, 0);
			        EXPECT_EQ(Rows[1].Route, 1);
			        EXPECT_EQ(Rows[1].Achievement, 1);
			        // Fish B comes last although it was ahead of both fish A rows in the document
			        // after the move.
			        EXPECT_EQ(Rows[2].Fish, 1);
		        }),
		};
	}
} // namespace

// The call passes the finished list, so new cases belong in the list above and need no change
// here.
GAMEDB_TABLE_CASES(RoutesTables, Cases());
