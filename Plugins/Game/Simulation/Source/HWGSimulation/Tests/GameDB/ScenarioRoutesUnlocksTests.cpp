// Scenario route, map and unlock tables.

#include "GameDB/GameDBEnums.h"
#include "GameDBTableCases.h"

#include <vector>

namespace
{
	// Builds the cases for scenario maps, routes, score exclusions and unlocks, plus two settings
	// rows that point at scenarios. Much of this data sits in the row keys, so the cases add rows
	// with chosen keys and then check where they land and which index each part became. The checks
	// thus cover the parsing of key parts, their floors and the sort order together. Failing cases
	// show that a bad reference, enum name or value type stops the load.
	std::vector<FGameDBTableCase> Cases()
	{
		using D = FGameDBTestDocument;
		return {
		    Loads(
		        "MapVariantHasFloorZeroAndSortsWithVariantZero",
		        [](D& Doc)
		        {
			        // The third key part is the map variant. The text x is no number and counts as
			        // 0, so this row loads as variant 0 with node B, and its waypoint B marks it.
			        AppendRowCopy(Doc, "ScenarioMapWaypoints", "A#A#0#A", "A#A#x#B", {{"Waypoint", R"("B")"}});
			        // Variant -3 is raised to 0, which gives this row the same key values as
			        // A#A#0#A. Both rows are kept, so code can't treat the loaded key as unique.
			        AppendRowCopy(Doc, "ScenarioMapWaypoints", "A#A#0#A", "A#A#-3#A");
			        AppendRowCopy(Doc, "ScenarioMapWaypoints", "A#A#0#A", "A#A#2#A");
		        },
		        [](const GameDB& Db)
		        {
			        const auto& Rows = Db.ScenarioMapWaypoints;
			        ASSERT_EQ(Rows.size(), 5u);
			        // Rows 0 and 1 are the original and the raised copy. The node is compared
			        // after the variant, so x with node B follows them, and variant 2 comes after
			        // that.
			        EXPECT_EQ(Rows[1].MapVariant, 0);
			        EXPECT_EQ(Rows[1].Node, 0);
			        EXPECT_EQ(Rows[2].MapVariant, 0);
			        EXPECT_EQ(Rows[2].Node, 1);
			        EXPECT_EQ(Rows[2].Waypoint, 1);
			        EXPECT_EQ(Rows[3].MapVariant, 2);
			        EXPECT_EQ(Rows[4].Name, 1);
		        }),
		    Fails(
		        "MapWaypointWithThreePartsFails",
		        [](D& Doc) { AppendRowCopy(Doc, "ScenarioMapWaypoints", "A#A#0#A", "A#A#0"); }, "ScenarioMapWaypoints"),
		    Loads(
		        "RouteProgressHasFloorZeroButNoCeiling",
		        [](D& Doc)
		        {
			        // The progress has a floor but no ceiling: -0.25 becomes 0, while 1.5 for
			        // scenario B stays. Code that treats it as a fraction of the route has to
			        // handle values above 1.
			        Doc.SetColumn("ScenarioRoutes", "A", "RouteProgress", "-0.25");
			        Doc.SetColumn("ScenarioRoutes", "A", "BrokenDownDays", "-2");
			        Doc.SetColumn("ScenarioRoutes", "B", "RouteProgress", "1.5");
			        // The breakdown kind is given by its enum name and stored as the value of
			        // EBreakDown::Fire, so the check casts the enumerator to compare.
			        Doc.SetColumn("ScenarioRoutes", "B", "BrokenDown", R"("Fire")");
			        Doc.SetColumn("ScenarioRoutes", "B", "BrokenDownRecoverDays", "3");
			        Doc.SetColumn("ScenarioRoutes", "B", "Route", R"("B")");
			        Doc.SetColumn("ScenarioRoutes", "B", "OverrideBrokenDownStartDayEvent", R"("B")");
		        },
		        [](const GameDB& Db)
		        {
			        const auto& Rows = Db.ScenarioRoutes;
			        EXPECT_EQ(Rows[0].RouteProgress, 0.0f);
			        EXPECT_EQ(Rows[0].BrokenDownDays, 0);
			        EXPECT_EQ(Rows[1].RouteProgress, 1.5f);
			        EXPECT_EQ(Rows[1].BrokenDown, static_cast<int32>(EBreakDown::Fire));
			        EXPECT_EQ(Rows[1].BrokenDownRecoverDays, 3);
			        EXPECT_EQ(Rows[1].Route, 1);
			        EXPECT_EQ(Rows[1].OverrideBrokenDownStartDayEvent, 1);
		        }),
		    Fails(
		        "IntegerRouteProgressFails", [](D& Doc) { Doc.SetColumn("ScenarioRoutes", "A", "RouteProgress", "0"); },
		        "ScenarioRoutes", "RouteProgress"),
		    Fails(
		        "ScenarioRouteOfUnknownScenarioFails", [](D& Doc) { AppendRowCopy(Doc, "ScenarioRoutes", "A", "Z"); },
		        "ScenarioRoutes"),
		    Loads(
		        "ExcludedScoreTypesSortByScenarioThenScoreType",
		        [](D& Doc)
		        {
			        // WagonCondition is added before Money, yet must load after it.
			        Doc.SetRow("ScenarioExcludeScoreTypes", "A#WagonCondition", "{}");
			        Doc.SetRow("ScenarioExcludeScoreTypes", "A#Money", "{}");
		        },
		        [](const GameDB& Db)
		        {
			        const auto& Rows = Db.ScenarioExcludeScoreTypes;
			        ASSERT_EQ(Rows.size(), 4u);
			        // Travel precedes Money, so the names are not sorted alphabetically. The
			        // values of EScoreTypes set the order, and renumbering them would move these
			        // rows.
			        EXPECT_EQ(Rows[0].ScoreType, static_cast<int32>(EScoreTypes::Travel));
			        EXPECT_EQ(Rows[1].ScoreType, static_cast<int32>(EScoreTypes::Money));
			        EXPECT_EQ(Rows[2].ScoreType, static_cast<int32>(EScoreTypes::WagonCondition));
			        // The scenario is compared before the score type, so the row of scenario B
			        // follows all three rows of scenario A.
			        EXPECT_EQ(Rows[3].Scenario, 1);
		        }),
		    Fails(
		        "UnknownScoreTypeFails", [](D& Doc) { Doc.SetRow("ScenarioExcludeScoreTypes", "A#Bogus", "{}"); },
		        "ScenarioExcludeScoreTypes"),
		    Fails(
		        "ExcludedScoreTypeThatIsNoObjectFails",
		        [](D& Doc) { Doc.SetRow("ScenarioExcludeScoreTypes", "A#Money", R"("yes")"); },
		        "ScenarioExcludeScoreTypes"),
		    Loads(
		        "ScenarioMayUnlockItselfAndDiscoveredWaypointsResolve",
		        [](D& Doc)
		        {
			        // Here B unlocks A, so the two key parts differ and a loader that swapped them
			        // would be caught.
			        Doc.SetRow("ScenarioUnlocks", "B#A", "{}");
			        Doc.SetRow("ScenarioDiscoveredWaypoints", "A#B", "{}");
			        // The two settings tables have one row each and so take no row key. Their
			        // scenario is written as a name and resolved to an index; a bare number is
			        // refused, as the last case shows.
			        Doc.SetColumn("GlobalDemoSettings", nullptr, "DemoScenario", R"("B")");
			        Doc.SetColumn("GlobalZenSettings", nullptr, "DavidoviDavuvScenario", R"("B")");
		        },
		        [](const GameDB& Db)
		        {
			        const auto& Unlocks = Db.ScenarioUnlocks;
			        ASSERT_EQ(Unlocks.size(), 3u);
			        // A row whose scenario unlocks itself is accepted. Code that follows unlocks
			        // from one scenario to the next needs its own guard against going round in a
			        // circle.
			        EXPECT_EQ(Unlocks[0].Scenario, Unlocks[0].Unlocks);
			        EXPECT_EQ(Unlocks[1].Scenario, 1);
			        EXPECT_EQ(Unlocks[1].Unlocks, 0);
			        // Index 1 is the added A#B: it shares scenario A with the row before it and
			        // sorts behind it by waypoint.
			        EXPECT_EQ(Db.ScenarioDiscoveredWaypoints[1].Waypoint, 1);
			        EXPECT_EQ(Db.GlobalDemoSettings.DemoScenario, 1);
			        EXPECT_EQ(Db.GlobalZenSettings.DavidoviDavuvScenario, 1);
		        }),
		    Fails(
		        "ZenModifiersThatNameNoSetFail",
		        [](D& Doc) { Doc.SetColumn("GlobalZenSettings", nullptr, "ZenModifiers", R"("Z")"); },
		        "GlobalZenSettings", "ZenModifiers"),
		    Fails(
		        "DemoScenarioThatIsNoStringFails",
		        [](D& Doc) { Doc.SetColumn("GlobalDemoSettings", nullptr, "DemoScenario", "0"); }, "GlobalDemoSettings",
		        "DemoScenario"),
		};
	}
} // namespace

GAMEDB_TABLE_CASES(ScenarioRoutesUnlocksTables, Cases);
