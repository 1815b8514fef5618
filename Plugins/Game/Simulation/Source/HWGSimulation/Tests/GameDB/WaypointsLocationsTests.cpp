// Waypoint and location tables.

#include "GameDB/GameDBEnums.h"
#include "GameDBTableCases.h"

#include <vector>

namespace
{
	// Builds the cases for waypoints, their connections and groups, and for locations with their
	// events, visuals, characters and services. Many of these tables pack several columns into a
	// key split by "#", so the cases mostly check how the parts are read, bounded and then sorted.
	// Rows are copied from one that is known to load, which leaves the new key and the few
	// overridden columns as the only difference. Distinct years or texts mark the copies so that
	// the checks can tell where each one ended up.
	std::vector<FGameDBTableCase> Cases()
	{
		using D = FGameDBTestDocument;
		return {
		    Loads(
		        "LocationEventYearsHaveFloor1800AndEqualKeysKeepFileOrder",
		        [](D& Doc)
		        {
			        // An end year of 0 is raised to 1800, the same floor that the start year in
			        // the key has.
			        Doc.SetColumn("LocationEvents", "A#A#Pre#1800", "EndYear", "0");
			        AppendRowCopy(Doc, "LocationEvents", "A#A#Pre#1800", "A#B#Pre#1900", {{"EndYear", "1950"}});
			        AppendRowCopy(Doc, "LocationEvents", "A#A#Pre#1800", "A#A#Rest#1850", {{"EndYear", "1840"}});
			        // 1700 is raised to 1800 before sorting, so this key ties with the first row
			        // and follows it in file order. Sorted by the raw year it would come first,
			        // and row 0 would end in 1850.
			        AppendRowCopy(Doc, "LocationEvents", "A#A#Pre#1800", "A#A#Pre#1700", {{"EndYear", "1850"}});
		        },
		        [](const GameDB& Db)
		        {
			        const auto& Rows = Db.LocationEvents;
			        ASSERT_GE(Rows.size(), 5u); // the sample's events at its own towns come last
			        EXPECT_EQ(Rows[0].StartYear, 1800);
			        EXPECT_EQ(Rows[0].EndYear, 1800);
			        EXPECT_EQ(Rows[1].StartYear, 1800);
			        EXPECT_EQ(Rows[1].EndYear, 1850);
			        EXPECT_EQ(Rows[2].Type, static_cast<int32>(ELocationEventTypes::Rest));
			        EXPECT_EQ(Rows[2].EndYear, 1840); // not compared with the start year
			        // The event outranks type and year in the order, so the row of event "B"
			        // follows both types of event "A". The location outranks all of them, as the
			        // next check shows.
			        EXPECT_EQ(Rows[3].Event, 1);
			        EXPECT_EQ(Rows[4].Name, 1);
		        }),
		    Fails(
		        "LocationEventWithThreePartsFails",
		        [](D& Doc) { AppendRowCopy(Doc, "LocationEvents", "A#A#Pre#1800", "A#A#Pre"); }, "LocationEvents"),
		    Fails(
		        "LocationEventWithUnknownTypeFails",
		        [](D& Doc) { AppendRowCopy(Doc, "LocationEvents", "A#A#Pre#1800", "A#A#pre#1800"); }, "LocationEvents"),
		    Loads(
		        "LocationVisualYearReadsLeadingDigitsWithFloorZero",
		        [](D& Doc)
		        {
			        // The year is the number at the start of the key part: "1850x" gives 1850,
			        // "abc" gives 0 and "-5" is raised to 0.
			        AppendRowCopy(Doc, "LocationVisuals", "A#0", "A#1850x", {{"DisplayName", R"("digits")"}});
			        AppendRowCopy(Doc, "LocationVisuals", "A#0", "A#abc", {{"DisplayName", R"("letters")"}});
			        AppendRowCopy(Doc, "LocationVisuals", "A#0", "A#-5", {{"DisplayName", R"("negative")"}});
			        Doc.SetColumn("LocationVisuals", "B#1", "Camera", R"("B")");
		        },
		        [](const GameDB& Db)
		        {
			        const auto& Rows = Db.LocationVisuals;
			        ASSERT_EQ(Rows.size(), 5u);
			        // Three rows of location A now have year 0. They keep file order, with the
			        // original first, then "letters" and "negative"; "digits" was appended first
			        // but comes after them with 1850.
			        EXPECT_EQ(Rows[1].DisplayName, "letters");
			        EXPECT_EQ(Rows[1].Year, 0);
			        EXPECT_EQ(Rows[2].DisplayName, "negative");
			        EXPECT_EQ(Rows[2].Year, 0);
			        EXPECT_EQ(Rows[3].DisplayName, "digits");
			        EXPECT_EQ(Rows[3].Year, 1850);
			        EXPECT_EQ(Rows[4].Camera, 1);
		        }),
		    Fails(
		        "LocationVisualWithEmptyYearFails", [](D& Doc) { AppendRowCopy(Doc, "LocationVisuals", "A#0", "A#"); },
		        "LocationVisuals"),
		    Loads(
		        "LocationNPCsSortByNameBytesThenLocationThenYear",
		        [](D& Doc)
		        {
			        // The copies are appended in the reverse of their expected order, so the
			        // checks can't pass without a sort.
			        AppendRowCopy(Doc, "LocationNPCs", "A#A#1800", "Ann#B#1700", {{"SpawnPoint", R"("b1700")"}});
			        AppendRowCopy(Doc, "LocationNPCs", "A#A#1800", "Ann#A#1850", {{"SpawnPoint", R"("a1850")"}});
			        AppendRowCopy(Doc, "LocationNPCs", "A#A#1800", "Ann#A#1840", {{"SpawnPoint", R"("a1840")"}});
			        // The fourth key part is ignored. The end year of 1700 is raised to 1800.
			        AppendRowCopy(Doc, "LocationNPCs", "A#A#1800", "An#A#1800#extra", {{"EndYear", "1700"}});
		        },
		        [](const GameDB& Db)
		        {
			        const auto& Rows = Db.LocationNPCs;
			        ASSERT_EQ(Rows.size(), 8u); // the sample's Brannock and Idris last
			        EXPECT_EQ(Rows[0].Name, "A");
			        // "An" sorts before "Ann" because it is a prefix of it, whatever the location
			        // and year.
			        EXPECT_EQ(Rows[1].Name, "An");
			        EXPECT_EQ(Rows[1].EndYear, 1800);
			        EXPECT_EQ(Rows[2].SpawnPoint, "a1840");
			        EXPECT_EQ(Rows[3].SpawnPoint, "a1850");
			        // This row has the earliest year in its key but comes after the other two
			        // "Ann" rows, since location B is compared before the year. The year itself is
			        // raised to 1800.
			        EXPECT_EQ(Rows[4].SpawnPoint, "b1700");
			        EXPECT_EQ(Rows[4].Location, 1);
			        EXPECT_EQ(Rows[4].StartYear, 1800);
			        EXPECT_EQ(Rows[5].Name, "B");
		        }),
		    Fails(
		        "LocationNPCWithEmptyNameFails",
		        [](D& Doc) { AppendRowCopy(Doc, "LocationNPCs", "A#A#1800", "#A#1800"); }, "LocationNPCs"),
		    Fails(
		        "LocationNPCServicesTypeThatNamesNoRowFails",
		        [](D& Doc) { Doc.SetColumn("LocationNPCs", "B#B#1801", "ServicesType", R"("Z")"); }, "LocationNPCs",
		        "ServicesType"),
		    Loads(
		        "WaypointConnectionsAreDirectedAndReadThreeParts",
		        [](D& Doc)
		        {
			        // The parts are map, start and end, and the fourth is ignored. This row leads
			        // from B to A and the next one from A to B; they are two separate rows, and
			        // neither implies or replaces the other.
			        AppendRowCopy(Doc, "WaypointConnections", "A#A#A", "A#B#A#junk");
			        AppendRowCopy(Doc, "WaypointConnections", "A#A#A", "A#A#B");
		        },
		        [](const GameDB& Db)
		        {
			        const auto& Rows = Db.WaypointConnections;
			        ASSERT_EQ(Rows.size(), 9u); // the sample map's five last
			        // Within map 0 rows sort by start and then by end: (0, 0), (0, 1), (1, 0). So
			        // the connection appended last comes before the one appended first.
			        EXPECT_EQ(Rows[1].Start, 0);
			        EXPECT_EQ(Rows[1].End, 1);
			        EXPECT_EQ(Rows[2].Start, 1);
			        EXPECT_EQ(Rows[2].End, 0);
			        EXPECT_EQ(Rows[3].Map, 1);
		        }),
		    Fails(
		        "WaypointConnectionWithTwoPartsFails",
		        [](D& Doc) { AppendRowCopy(Doc, "WaypointConnections", "A#A#A", "A#A"); }, "WaypointConnections"),
		    Loads(
		        "LocationColumns",
		        [](D& Doc)
		        {
			        // The same -3 goes into two columns to show the difference: RouteScheduleDays
			        // has a floor of 0, while UniqueID keeps its sign.
			        Doc.SetColumn("Locations", "A", "RouteScheduleDays", "-3");
			        Doc.SetColumn("Locations", "A", "UniqueID", "-3");
			        Doc.SetColumn("Locations", "A", "Shop", R"("B")");
			        Doc.SetColumn("Locations", "A", "UpdateRouteChallenges", "2");
			        // The name is looked up in ETalkEventType and stored as its number, unlike
			        // Shop, RequiresQuest and Group, which become row indices.
			        Doc.SetColumn("LocationServices", "B", "Breadcrumb", R"("Railroad")");
			        Doc.SetColumn("Waypoints", "B", "RequiresQuest", R"("B")");
			        Doc.SetColumn("Waypoints", "B", "Group", R"("B")");
		        },
		        [](const GameDB& Db)
		        {
			        EXPECT_EQ(Db.Locations[0].RouteScheduleDays, 0);
			        EXPECT_EQ(Db.Locations[0].UniqueID, -3);
			        EXPECT_EQ(Db.Locations[0].Shop, 1);
			        EXPECT_TRUE(Db.Locations[0].UpdateRouteChallenges);
			        EXPECT_EQ(Db.LocationServices[1].Breadcrumb, static_cast<int32>(ETalkEventType::Railroad));
			        EXPECT_EQ(Db.Waypoints[1].RequiresQuest, 1);
			        EXPECT_EQ(Db.Waypoints[1].Group, 1);
		        }),
		    Fails(
		        "WaypointWithEmptyRequiredQuestFails",
		        [](D& Doc) { Doc.SetColumn("Waypoints", "A", "RequiresQuest", R"("")"); }, "Waypoints",
		        "RequiresQuest"),
		    Fails(
		        "WaypointGroupThatIsNoObjectFails", [](D& Doc) { Doc.SetRow("WaypointGroups", "C", "null"); },
		        "WaypointGroups"),
		    Loads(
		        "WaypointsForAchievementsSortByWaypointRow",
		        [](D& Doc) { MoveRowToEnd(Doc, "WaypointsForAchievements", "A"); },
		        [](const GameDB& Db)
		        {
			        // Sorting follows the row index of the waypoint named by the key, so "A"
			        // returns to the front after being moved to the end.
			        ASSERT_EQ(Db.WaypointsForAchievements.size(), 2u);
			        EXPECT_EQ(Db.WaypointsForAchievements[0].Waypoint, 0);
			        EXPECT_EQ(Db.WaypointsForAchievements[1].Waypoint, 1);
		        }),
		};
	}
} // namespace

GAMEDB_TABLE_CASES(WaypointsLocationsTables, Cases());
