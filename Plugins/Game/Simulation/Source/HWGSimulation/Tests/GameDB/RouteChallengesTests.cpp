// Route challenge tables: reward floors, the column read orders of the challenges and their settings, modifiers by
// category and by waypoint, and the four-part key of the routes that offer a challenge.

#include "GameDBRowTuples.h"
#include "GameDBTableCases.h"

namespace
{
	using FDoc = FGameDBTestDocument;
	using P = std::tuple<int32, int32>;

	// Lists the route challenge cases as data, with an edit of the document followed by either an
	// expected error or a check of the loaded tables. Cases about read order put two bad columns
	// into one document: the load reports a single table and column, so the one it names must have
	// been read first. Changing the order in which the loader reads columns can thus break these
	// cases even if every valid document still loads the same.
	const FTableCase RouteChallengeCases[] = {
	    {"RewardBoundsFloorAtOneEachByItself",
	     [](FDoc& D)
	     {
		     // Both bounds have a floor of 1, not 0: -4 and 0 each become 1.
		     D.SetColumn("RouteChallenges", "A", "RewardsMin", "-4");
		     D.SetColumn("RouteChallenges", "A", "RewardsMax", "0");
		     // A minimum of 5 with a maximum of 2 is neither swapped nor rejected. Code that draws
		     // a reward count must allow for a reversed range.
		     D.SetColumn("RouteChallenges", "B", "RewardsMin", "5");
		     D.SetColumn("RouteChallenges", "B", "RewardsMax", "2");
		     D.SetColumn("RouteChallenges", "B", "Event", R"("B")");
		     D.SetColumn("RouteChallenges", "B", "RewardItem", R"("B")");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     const RouteChallengesRow& A = Named(Db.RouteChallenges, "A");
		     EXPECT_EQ(A.RewardsMin, 1);
		     EXPECT_EQ(A.RewardsMax, 1);
		     const RouteChallengesRow& B = Named(Db.RouteChallenges, "B");
		     EXPECT_EQ(B.RewardsMin, 5);
		     EXPECT_EQ(B.RewardsMax, 2);
		     EXPECT_EQ(B.Event, 1);
		     EXPECT_EQ(B.RewardItem, 1);
	     }},
	    {"ChallengeRewardsAreReadBeforeTheEvent",
	     [](FDoc& D)
	     {
		     // Z names no event and "x" is no integer, so either column alone would stop the load.
		     // The edits are made in the reverse of the read order, so the order of editing can't
		     // explain the result.
		     D.SetColumn("RouteChallenges", "A", "Event", R"("Z")");
		     D.SetColumn("RouteChallenges", "A", "RewardsMax", R"("x")");
	     },
	     "RouteChallenges", "RewardsMax"},
	    {"ChallengeEventIsReadBeforeTheItem",
	     [](FDoc& D)
	     {
		     // Both references name no row. The error must name Event, which shows that it is
		     // resolved before RewardItem.
		     D.SetColumn("RouteChallenges", "A", "RewardItem", R"("Z")");
		     D.SetColumn("RouteChallenges", "A", "Event", R"("Z")");
	     },
	     "RouteChallenges", "Event"},
	    {"ModifierAmountsTakeAnyValue",
	     [](FDoc& D)
	     {
		     // The amounts reach the lowest 32-bit integer to show that they are neither floored
		     // nor narrowed. A#B#more also shows that key parts after the second are ignored.
		     D.SetTable("RouteChallengesEventCategoryModifiers",
		                R"({"B#A": {"Amount": -2147483648}, "A#B#more": {"Amount": 7}})");
		     D.SetTable("RouteChallengesWaypointModifiers",
		                R"({"B#B": {"Amount": -7}, "A#B": {"Amount": 2147483647}})");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     using T = std::tuple<int32, int32, int32>;
		     // The literal 2147483648 does not fit a 32-bit int, so the lowest value is written as
		     // a subtraction, which keeps the expression an int.
		     EXPECT_EQ(Tuples(Db.RouteChallengesEventCategoryModifiers,
		                      &RouteChallengesEventCategoryModifiersRow::Challenge,
		                      &RouteChallengesEventCategoryModifiersRow::Category,
		                      &RouteChallengesEventCategoryModifiersRow::Amount),
		               (std::vector<T>{{0, 1, 7}, {1, 0, -2147483647 - 1}}));
		     // The challenge sorts first, so A#B with the largest int precedes B#B with -7, the
		     // reverse of the document.
		     EXPECT_EQ(Tuples(Db.RouteChallengesWaypointModifiers, &RouteChallengesWaypointModifiersRow::Challenge,
		                      &RouteChallengesWaypointModifiersRow::Waypoint,
		                      &RouteChallengesWaypointModifiersRow::Amount),
		               (std::vector<T>{{0, 1, 2147483647}, {1, 1, -7}}));
	     }},
	    {"ModifierWithEmptySecondPartFails",
	     [](FDoc& D) { D.SetRow("RouteChallengesEventCategoryModifiers", "A#", R"({"Amount": 1})"); },
	     "RouteChallengesEventCategoryModifiers", ""},
	    {"WaypointModifierOfALocationKeyFails",
	     [](FDoc& D)
	     {
		     // FortKearny is added as a location but not as a waypoint. The second key part is
		     // looked up among the waypoints, so the load must fail although the key exists
		     // elsewhere.
		     CopyRow(D, "Locations", "A", "FortKearny");
		     D.SetRow("RouteChallengesWaypointModifiers", "A#FortKearny", R"({"Amount": 1})");
	     },
	     "RouteChallengesWaypointModifiers", ""},
	    {"WaypointModifierLoadsOnceAWaypointHasTheKey",
	     [](FDoc& D)
	     {
		     CopyRow(D, "Locations", "A", "FortKearny");
		     // This row is the one difference from the failing case above, so it alone makes the
		     // modifier valid.
		     CopyRow(D, "Waypoints", "A", "FortKearny");
		     D.SetRow("RouteChallengesWaypointModifiers", "A#FortKearny", R"({"Amount": 1})");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     // The new row 0, 2 refers to FortKearny at waypoint index 2. It sorts between the two
		     // rows already in the table because its challenge is A.
		     EXPECT_EQ(Tuples(Db.RouteChallengesWaypointModifiers, &RouteChallengesWaypointModifiersRow::Challenge,
		                      &RouteChallengesWaypointModifiersRow::Waypoint),
		               (std::vector<P>{{0, 0}, {0, 2}, {1, 1}}));
	     }},
	    {"SettingsFloors",
	     [](FDoc& D)
	     {
		     // The floors differ within one settings row: 0 challenges per route becomes 1, while
		     // the run-complete count of -1 becomes 0.
		     D.SetColumn("GlobalsRouteChallenge", nullptr, "ChallengesPerRoute", "0");
		     D.SetColumn("GlobalsRouteChallenge", nullptr, "ChallenegesAtRunCompleteCount", "-1");
		     D.SetColumn("GlobalsRouteChallenge", nullptr, "NoFailuresAchievement", R"("B")");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     const GlobalsRouteChallengeRow& G = Db.GlobalsRouteChallenge;
		     EXPECT_EQ(G.ChallengesPerRoute, 1);
		     EXPECT_EQ(G.ChallenegesAtRunCompleteCount, 0);
		     // This column was not edited and keeps index 0, so the changed NoFailuresAchievement
		     // next to it did not spill over.
		     EXPECT_EQ(G.CompletedCountAchievement, 0);
		     EXPECT_EQ(G.NoFailuresAchievement, 1);
	     }},
	    {"SettingsReadTheCountBeforeTheAchievements",
	     [](FDoc& D)
	     {
		     D.SetColumn("GlobalsRouteChallenge", nullptr, "CompletedCountAchievement", R"("Z")");
		     // A fraction is not accepted for an integer column. It is not rounded to 1 or 2 but
		     // stops the load, here before the bad achievement name is reached.
		     D.SetColumn("GlobalsRouteChallenge", nullptr, "ChallenegesAtRunCompleteCount", "1.5");
	     },
	     "GlobalsRouteChallenge", "ChallenegesAtRunCompleteCount"},
	    {"SettingsReadTheRunCompleteAchievementLast",
	     [](FDoc& D)
	     {
		     // Both achievements name no row. Since NoFailuresAchievement is reported, it is read
		     // before the run-complete one.
		     D.SetColumn("GlobalsRouteChallenge", nullptr, "ChallenegesAtRunCompleteAchievement", R"("Z")");
		     D.SetColumn("GlobalsRouteChallenge", nullptr, "NoFailuresAchievement", R"("Z")");
	     },
	     "GlobalsRouteChallenge", "NoFailuresAchievement"},
	    {"ForRoutesFloorTheYearsAndSortByAllFourParts",
	     [](FDoc& D)
	     {
		     // The years are key parts with a floor of 1800: 1700 and abc both become 1800. Digits
		     // before other text still count, so 1850x gives 1850, and a fifth part is ignored.
		     // The first key sorts after A#A#1800#1800 because rows are ordered by the raised
		     // year: both then start in 1800 and the last year, 1900 against 1800, decides.
		     D.SetTable("RouteChallengesForRoutes", R"({"A#A#1700#1900": {}, "B#A#abc#1850x": {},
		                                                "A#A#1800#1800#more": {}, "A#B#2000#1900": {}})");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     using T = std::tuple<int32, int32, int32, int32>;
		     // The years are not checked against each other.
		     EXPECT_EQ(
		         Tuples(Db.RouteChallengesForRoutes, &RouteChallengesForRoutesRow::Route,
		                &RouteChallengesForRoutesRow::Challenge, &RouteChallengesForRoutesRow::FirstAvailableYear,
		                &RouteChallengesForRoutesRow::LastAvailableYear),
		         (std::vector<T>{{0, 0, 1800, 1800}, {0, 0, 1800, 1900}, {0, 1, 2000, 1900}, {1, 0, 1800, 1850}}));
	     }},
	    {"ForRoutesWithThreePartsFails", [](FDoc& D) { D.SetRow("RouteChallengesForRoutes", "A#A#1800", "{}"); },
	     "RouteChallengesForRoutes", ""},
	    {"ForRoutesOfUnknownChallengeFails",
	     [](FDoc& D) { D.SetRow("RouteChallengesForRoutes", "A#Z#1800#1900", "{}"); }, "RouteChallengesForRoutes", ""},
	    {"ForRoutesRowThatIsNoObjectFails", [](FDoc& D) { D.SetRow("RouteChallengesForRoutes", "A#A#1800#1900", "1"); },
	     "RouteChallengesForRoutes", ""},
	};
} // namespace

// The macro takes the array by name, so the cases stay in one list and the order of entries there
// is free.
TABLE_CASES(RouteChallengeTables, RouteChallengeCases);
