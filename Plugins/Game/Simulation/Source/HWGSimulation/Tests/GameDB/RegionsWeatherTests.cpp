// Region, sky and weather tables.

#include "GameDB/GameDBEnums.h"
#include "GameDBTableCases.h"

#include <vector>

namespace
{
	// Builds the list of test cases for this group of tables. An entry pairs a function that edits
	// a test document with what must follow: Loads hands the resulting GameDB to a check, while
	// Fails names the table, and in some cases the column, that must be blamed. References and
	// enum names end up as integers in the loaded rows, so a key such as B is checked as index 1.
	// Several checks index rows directly and so rely on the sort order of the table as well as on
	// its values.
	std::vector<FGameDBTableCase> Cases()
	{
		using D = FGameDBTestDocument;
		return {
		    Loads(
		        "RegionRestPercentageHasFloorZeroWearDoesNot",
		        [](D& Doc)
		        {
			        // The same negative value goes into two columns of one row, to show that the
			        // floor belongs to the column: the rest percentage rises from -0.5 to 0, the
			        // wear stays at -0.5.
			        Doc.SetColumn("Regions", "A", "BrokenDownRestPercentage", "-0.5");
			        Doc.SetColumn("Regions", "A", "WagonWearSteady", "-0.5");
			        // A value of 12.5 comes through whole, so the percentage is not capped at 1.
			        Doc.SetColumn("Regions", "B", "BrokenDownRestPercentage", "12.5");
		        },
		        [](const GameDB& Db)
		        {
			        // Exact comparison of floats works here because 0, -0.5 and 12.5 have exact
			        // binary forms. A value such as 0.1 in a new case would need more care.
			        EXPECT_EQ(Db.Regions[0].BrokenDownRestPercentage, 0.0f);
			        EXPECT_EQ(Db.Regions[0].WagonWearSteady, -0.5f);
			        EXPECT_EQ(Db.Regions[1].BrokenDownRestPercentage, 12.5f);
		        }),
		    Loads(
		        "WeatherForRegionBounds",
		        [](D& Doc)
		        {
			        // Each value lies below its column's floor. The floors differ: weight 0.25
			        // becomes 1, days 0 and -3 both become 1, chance -0.5 and hours -2 become 0.
			        Doc.SetRow("WeatherForRegions", "A#A#A",
			                   R"({"TriggerWeight": 0.25, "MinDays": 0, "MaxDays": -3, "WeatherDelayChance": -0.5,
				                   "WeatherDelayHours": -2})");
			        // These values lie above the floors and must come through unchanged, which
			        // shows that the loader raises low values and does not simply write defaults.
			        Doc.SetRow("WeatherForRegions", "B#B#B",
			                   R"({"TriggerWeight": 2.5, "MinDays": 5, "MaxDays": 2, "WeatherDelayChance": 0.75,
				                   "WeatherDelayHours": 6})");
		        },
		        [](const GameDB& Db)
		        {
			        const auto& Low = Db.WeatherForRegions[0];
			        EXPECT_EQ(Low.TriggerWeight, 1.0f);
			        EXPECT_EQ(Low.MinDays, 1);
			        EXPECT_EQ(Low.MaxDays, 1);
			        EXPECT_EQ(Low.WeatherDelayChance, 0.0f);
			        EXPECT_EQ(Low.WeatherDelayHours, 0);
			        // Nothing orders the minimum against the maximum.
			        const auto& High = Db.WeatherForRegions[1];
			        EXPECT_EQ(High.TriggerWeight, 2.5f);
			        // Both day bounds passed their own floor of 1, so 5 and 2 stay as read. Code
			        // that picks a day between them can't assume that MinDays is the smaller.
			        EXPECT_EQ(High.MinDays, 5);
			        EXPECT_EQ(High.MaxDays, 2);
			        EXPECT_EQ(High.WeatherDelayChance, 0.75f);
			        EXPECT_EQ(High.WeatherDelayHours, 6);
		        }),
		    Fails(
		        "IntegerTriggerWeightFails",
		        [](D& Doc) { Doc.SetColumn("WeatherForRegions", "A#A#A", "TriggerWeight", "2"); }, "WeatherForRegions",
		        "TriggerWeight"),
		    Loads(
		        "WeatherForRegionsSortByRegionProfileSky",
		        [](D& Doc)
		        {
			        // The two copies are added in the reverse of the expected order, so a loader
			        // that kept document order would fail. MinDays acts as a tag that tells the
			        // copies apart after sorting.
			        AppendRowCopy(Doc, "WeatherForRegions", "A#A#A", "A#B#A", {{"MinDays", "3"}});
			        AppendRowCopy(Doc, "WeatherForRegions", "A#A#A", "A#A#B", {{"MinDays", "2"}});
		        },
		        [](const GameDB& Db)
		        {
			        // The rows of region A and B first; the sample journey's regions sort after them.
			        const auto& Rows = Db.WeatherForRegions;
			        // The size is asserted before the rows are indexed, because a failed ASSERT
			        // leaves the check at once and a read past the end is avoided. It is a lower
			        // bound since further regions follow.
			        ASSERT_GE(Rows.size(), 4u);
			        EXPECT_EQ(Rows[1].SkyProfile, 1);
			        // The tag 2 belongs to A#A#B. It comes ahead of A#B#A, tagged 3, because the
			        // weather profile is compared before the sky profile.
			        EXPECT_EQ(Rows[1].MinDays, 2);
			        EXPECT_EQ(Rows[2].WeatherProfile, 1);
			        EXPECT_EQ(Rows[2].MinDays, 3);
			        EXPECT_EQ(Rows[3].Region, 1);
		        }),
		    Fails(
		        "WeatherForRegionWithTwoPartsFails",
		        [](D& Doc) { AppendRowCopy(Doc, "WeatherForRegions", "A#A#A", "A#A"); }, "WeatherForRegions"),
		    Fails(
		        "WeatherForUnknownRegionFails",
		        [](D& Doc) { AppendRowCopy(Doc, "WeatherForRegions", "A#A#A", "Z#A#A"); }, "WeatherForRegions"),
		    Loads(
		        "BadLookingWeatherSortsByMinigameValue",
		        [](D& Doc)
		        {
			        // The four keys are neither in document order nor in alphabetical order once
			        // loaded. The third part of Fishing#A#x is ignored, so that row counts as
			        // Fishing with weather A.
			        Doc.SetTable("WeatherMinigameBadLookings", R"({"Rafting#A": {}, "Fishing#B": {},
				                                                         "Hunting#B": {}, "Fishing#A#x": {}})");
		        },
		        [](const GameDB& Db)
		        {
			        const auto& Rows = Db.WeatherMinigameBadLookings;
			        ASSERT_EQ(Rows.size(), 4u);
			        // Hunting precedes Fishing, which an alphabetical sort would reverse. The
			        // order therefore comes from the numeric values of EMinigames, and renumbering
			        // that enum would reorder this table.
			        EXPECT_EQ(Rows[0].Minigame, static_cast<int32>(EMinigames::Hunting));
			        EXPECT_EQ(Rows[1].Minigame, static_cast<int32>(EMinigames::Fishing));
			        // The two Fishing rows tie on the minigame, so the weather index decides: A at
			        // 0, then B at 1, although B came first in the document.
			        EXPECT_EQ(Rows[1].BadLookingWeather, 0);
			        EXPECT_EQ(Rows[2].BadLookingWeather, 1);
			        EXPECT_EQ(Rows[3].Minigame, static_cast<int32>(EMinigames::Rafting));
		        }),
		    Fails(
		        "MinigameNameInOtherCaseFails",
		        [](D& Doc) { Doc.SetTable("WeatherMinigameBadLookings", R"({"hunting#A": {}})"); },
		        "WeatherMinigameBadLookings"),
		    Loads(
		        "ProfilesAndSpecificEventsResolve",
		        [](D& Doc)
		        {
			        // Column values are passed as JSON text, so a string needs its own quotes
			        // inside the raw literal. Numbers are passed bare.
			        Doc.SetColumn("WeatherProfiles", "B", "WeatherCategory", R"("B")");
			        Doc.SetColumn("WeatherProfiles", "B", "WeatherCondition", R"("Bad")");
			        // LastEvent is written as an integer but loads as a boolean. The pair 2 and -1
			        // tells a test for positive values from a test for nonzero ones, since -1 must
			        // give false.
			        Doc.SetColumn("WeatherSpecificEvents", "A", "LastEvent", "2");
			        Doc.SetColumn("WeatherSpecificEvents", "B", "LastEvent", "-1");
			        Doc.SetColumn("WeatherSpecificEvents", "B", "GeneratedEventScript", R"("B")");
			        // MinDays of this table has no floor and keeps -4, unlike the column of the
			        // same name in WeatherForRegions, which is raised to 1.
			        Doc.SetColumn("WeatherSpecificEventLimits", "A", "MinDays", "-4");
		        },
		        [](const GameDB& Db)
		        {
			        EXPECT_EQ(Db.WeatherProfiles[1].WeatherCategory, 1);
			        EXPECT_EQ(Db.WeatherProfiles[1].WeatherCondition, static_cast<int32>(EWeatherCondition::Bad));
			        EXPECT_TRUE(Db.WeatherSpecificEvents[0].LastEvent);
			        EXPECT_FALSE(Db.WeatherSpecificEvents[1].LastEvent);
			        EXPECT_EQ(Db.WeatherSpecificEvents[1].GeneratedEventScript, 1);
			        EXPECT_EQ(Db.WeatherSpecificEventLimits[0].MinDays, -4);
		        }),
		    Fails(
		        "WeatherConditionInOtherCaseFails",
		        [](D& Doc) { Doc.SetColumn("WeatherProfiles", "A", "WeatherCondition", R"("bad")"); },
		        "WeatherProfiles", "WeatherCondition"),
		    Loads(
		        "RowsWithoutColumnsTakeEmptyObjects",
		        [](D& Doc)
		        {
			        Doc.SetRow("SkyProfiles", "C", "{}");
			        // An unknown column in the row is accepted and dropped. The data of this table
			        // sits in the key: B gives script 1 and A gives banned profile 0.
			        Doc.SetRow("WeatherBannedEvents", "B#A", R"({"Ignored": 1})");
		        },
		        [](const GameDB& Db)
		        {
			        EXPECT_EQ(Db.SkyProfiles.size(), 4u);
			        ASSERT_EQ(Db.WeatherBannedEvents.size(), 3u);
			        EXPECT_EQ(Db.WeatherBannedEvents[1].GeneratedEventScript, 1);
			        EXPECT_EQ(Db.WeatherBannedEvents[1].BannedWeatherProfile, 0);
		        }),
		    Fails(
		        "SkyProfileThatIsNoObjectFails", [](D& Doc) { Doc.SetRow("SkyProfiles", "C", R"("clear")"); },
		        "SkyProfiles"),
		    Fails(
		        "WeatherCategoryThatIsNoObjectFails", [](D& Doc) { Doc.SetRow("WeatherCategorys", "C", "[]"); },
		        "WeatherCategorys"),
		};
	}
} // namespace

// Cases lives in an unnamed namespace, so test files compiled separately can each have a function
// of that name without a clash at link time.
GAMEDB_TABLE_CASES(RegionsWeatherTables, Cases());
