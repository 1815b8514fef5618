// Debug tables: character states and stat ratios, debug characters with their visual-variant pair and traits,
// gravestones and their items, item groups, least days per leg, achievement groups and debug events.

#include "GameDBTableCases.h"

#include <utility>

namespace
{
	using FDoc = FGameDBTestDocument;

	// Builds a case that loads character "A" with the given traits and compares the resulting
	// numbers. The text is split at single spaces, and an unknown or empty word gives 0 but keeps
	// its place: "Athletic  Brilliant" with two spaces gives {1, 0, 2}. A trailing space adds no
	// element, and an empty text gives an empty list.
	FTableCase TraitsCase(const char* Name, const char* Json, std::vector<int32> Expected)
	{
		// The lambda keeps only the pointer to the JSON text, so callers must pass a string that
		// outlives the case, as the literals below do. The expected list is captured by copy.
		return {Name, [Json](FDoc& D) { D.SetColumn("DebugCharacters", "A", "Traits", Json); }, nullptr, nullptr,
		        [Expected](const GameDB& Db) { EXPECT_EQ(Named(Db.DebugCharacters, "A").Traits, Expected); }};
	}

	// Builds a case whose load must fail on character "B". The two columns are resolved as one
	// pair, and FailingColumn tells which half is blamed: the visual column when the visual itself
	// is unknown or not a string, the class column when the class is unknown or when both exist
	// but the pair is not listed.
	FTableCase VariantCase(const char* Name, const char* Class, const char* Visual, const char* FailingColumn)
	{
		return {Name,
		        [Class, Visual](FDoc& D)
		        {
			        D.SetColumn("DebugCharacters", "B", "VisualVariant_Name", Class);
			        D.SetColumn("DebugCharacters", "B", "VisualVariant_Visual", Visual);
		        },
		        "DebugCharacters", FailingColumn};
	}

	// An entry holds a name, an edit of the sample document, the table and column expected to
	// fail, and a check of the loaded rows. Null for table and column means that the load must
	// succeed. An empty column name is used where the row or its key is at fault rather than one
	// value.
	const FTableCase DebugCases[] = {
	    {"StatusFlagsAndRatios",
	     [](FDoc& D)
	     {
		     D.SetColumn("DebugCharacterStatus", "A", "IsDead", "1");
		     // A flag is true only for numbers above zero, so -1 reads as false.
		     D.SetColumn("DebugCharacterStatus", "A", "IsAbsent", "-1");
		     // The ratios lie on both sides of the range 0 to 1, and the rows are out of order.
		     // The third key has an extra part, which is ignored.
		     D.SetTable("DebugCharacterStatusStats", R"({"B#Health": {"Ratio": -0.25}, "A#Stamina": {"Ratio": 1.5},
		                 "A#Carpentry#x": {"Ratio": 0.5}})");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     EXPECT_TRUE(Named(Db.DebugCharacterStatus, "A").IsDead);
		     EXPECT_FALSE(Named(Db.DebugCharacterStatus, "A").IsAbsent);
		     const auto& Stats = Db.DebugCharacterStatusStats;
		     // Rows are ordered by character and then by stat number, not as written: A with
		     // Carpentry (0), A with Stamina (11), B with Health (8).
		     EXPECT_EQ(Column(Stats, &DebugCharacterStatusStatsRow::Name), (std::vector<int32>{0, 0, 1}));
		     EXPECT_EQ(Column(Stats, &DebugCharacterStatusStatsRow::Stat), (std::vector<int32>{0, 11, 8}));
		     // 1.5 is cut to 1 and -0.25 is raised to 0, while 0.5 passes unchanged.
		     EXPECT_EQ(Column(Stats, &DebugCharacterStatusStatsRow::Ratio), (std::vector<float>{0.5f, 1.0f, 0.0f}));
	     }},
	    {"StatusStatWithUnknownStatFails",
	     [](FDoc& D) { D.SetRow("DebugCharacterStatusStats", "A#Luck", R"({"Ratio": 0.5})"); },
	     "DebugCharacterStatusStats", ""},
	    {"NameOnlyTablesAcceptAnyObject",
	     [](FDoc& D)
	     {
		     for (const char* Table :
		          {"DebugEventTypes", "DebugGuidebookAchievementGroups", "DebugItemGroupNames", "DebugLegLeastDays"})
		     {
			     // These tables keep nothing but the row name, so an unknown column does no harm.
			     // Row "C" joins the sample's two rows, which gives the three counted below.
			     D.SetRow(Table, "C", R"({"Ignored": true})");
		     }
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     EXPECT_EQ(Db.DebugEventTypes.size(), 3u);
		     EXPECT_EQ(Db.DebugGuidebookAchievementGroups.size(), 3u);
		     EXPECT_EQ(Db.DebugItemGroupNames.size(), 3u);
		     EXPECT_EQ(Db.DebugLegLeastDays.size(), 3u);
	     }},
	    {"EventTypeThatIsNoObjectFails", [](FDoc& D) { D.SetRow("DebugEventTypes", "C", "0"); }, "DebugEventTypes", ""},
	    {"DebugEventsKeepProfileText",
	     [](FDoc& D)
	     {
		     // Profile is stored as plain text and is not looked up anywhere, so a name that
		     // matches nothing still loads. The part "tail" of the second key is dropped.
		     D.SetTable(
		         "DebugEvents",
		         R"({"B#A": {"Profile": "NoSuchProfile"}, "A#B#tail": {"Profile": ""}, "A#A": {"Profile": "P"}})");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     EXPECT_EQ(Column(Db.DebugEvents, &DebugEventsRow::Name), (std::vector<int32>{0, 0, 1}));
		     EXPECT_EQ(Column(Db.DebugEvents, &DebugEventsRow::Type), (std::vector<int32>{0, 1, 0}));
		     // "B#A" comes first in the document but last after sorting, hence index 2.
		     EXPECT_EQ(Db.DebugEvents[2].Profile, "NoSuchProfile");
	     }},
	    {"DebugEventWithoutTypeFails", [](FDoc& D) { D.SetRow("DebugEvents", "A", R"({"Profile": ""})"); },
	     "DebugEvents", ""},
	    {"DebugEventOfUnknownScriptFails", [](FDoc& D) { D.SetRow("DebugEvents", "Z#A", R"({"Profile": ""})"); },
	     "DebugEvents", ""},
	    {"GroupCountsClampAtZero",
	     [](FDoc& D)
	     {
		     // Counts below zero become 0 instead of failing the load, and positive ones such as
		     // 40 and 12 stay as they are.
		     D.SetColumn("DebugGuidebookAchievements", "A#A", "Progress", "-5");
		     D.SetColumn("DebugGuidebookAchievements", "A#A", "IsNew", "3");
		     D.SetColumn("DebugGuidebookAchievements", "B#B", "Progress", "40");
		     D.SetColumn("DebugLegLeastDayItems", "A#A", "Days", "-1");
		     D.SetColumn("DebugLegLeastDayItems", "B#B", "Days", "12");
		     D.SetColumn("DebugItemGroups", "A#A", "Count", "-2");
		     D.SetColumn("DebugGravestoneItems", "A#A", "Count", "-2");
		     D.SetColumn("DebugGravestoneItems", "B#B", "Count", "3");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     EXPECT_EQ(Column(Db.DebugGuidebookAchievements, &DebugGuidebookAchievementsRow::Progress),
		               (std::vector<int32>{0, 40}));
		     // Any number above zero sets the flag, here 3.
		     EXPECT_TRUE(Db.DebugGuidebookAchievements[0].IsNew);
		     EXPECT_EQ(Db.DebugGuidebookAchievements[1].Achievement, 1);
		     EXPECT_EQ(Column(Db.DebugLegLeastDayItems, &DebugLegLeastDayItemsRow::Days), (std::vector<int32>{0, 12}));
		     EXPECT_EQ(Db.DebugLegLeastDayItems[1].Leg, 1);
		     EXPECT_EQ(Db.DebugItemGroups[0].Count, 0);
		     EXPECT_EQ(Column(Db.DebugGravestoneItems, &DebugGravestoneItemsRow::Count), (std::vector<int32>{0, 3}));
	     }},
	    {"LeastDayOfUnknownLegFails", [](FDoc& D) { CopyRow(D, "DebugLegLeastDayItems", "A#A", "A#Z"); },
	     "DebugLegLeastDayItems", ""},
	    {"ItemGroupOfUnknownItemFails", [](FDoc& D) { CopyRow(D, "DebugItemGroups", "A#A", "A#Z"); }, "DebugItemGroups",
	     ""},
	    {"VisualVariantStoresTheRowOfThePair",
	     [](FDoc& D)
	     {
		     // The edits are raw JSON, so a string value needs its own quotes inside the raw
		     // literal.
		     D.SetColumn("DebugCharacters", "B", "VisualVariant_Name", R"("B")");
		     D.SetColumn("DebugCharacters", "B", "VisualVariant_Visual", R"("B")");
		     D.SetColumn("DebugCharacters", "B", "SafeName", R"("B")");
		     D.SetColumn("DebugCharacters", "B", "DisplayName", R"("Ezra")");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     const DebugCharactersRow& B = Named(Db.DebugCharacters, "B");
		     // The character stores one number, the row of its pair in ClassVisualVariants. The
		     // sample's pairs sort as "A#A", "B#B", so the pair of "B" and "B" is row 1.
		     EXPECT_EQ(B.VisualVariant, 1);
		     EXPECT_EQ(B.SafeName, 1);
		     EXPECT_EQ(B.DisplayName, "Ezra");
		     EXPECT_EQ(Named(Db.DebugCharacters, "A").VisualVariant, 0);
	     }},
	    {"VisualVariantFollowsTheSortedPairs",
	     [](FDoc& D)
	     {
		     // "B#A" sorts between "A#A" and "B#B".
		     CopyRow(D, "ClassVisualVariants", "A#A", "B#A");
		     // Only the class changes here; the visual stays "A" from the sample, so character "A"
		     // now points to the added pair "B#A".
		     D.SetColumn("DebugCharacters", "A", "VisualVariant_Name", R"("B")");
		     D.SetColumn("DebugCharacters", "B", "VisualVariant_Name", R"("B")");
		     D.SetColumn("DebugCharacters", "B", "VisualVariant_Visual", R"("B")");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     // The pairs are now A#A = 0, B#A = 1 and B#B = 2. The added row pushes B#B from 1 to
		     // 2, so references have to be resolved after the variants are sorted.
		     EXPECT_EQ(Named(Db.DebugCharacters, "A").VisualVariant, 1);
		     EXPECT_EQ(Named(Db.DebugCharacters, "B").VisualVariant, 2);
	     }},
	    VariantCase("VisualVariantPairNotListedFails", R"("A")", R"("B")", "VisualVariant_Name"),
	    VariantCase("VisualVariantUnknownClassFails", R"("Z")", R"("A")", "VisualVariant_Name"),
	    VariantCase("VisualVariantUnknownVisualFails", R"("A")", R"("Z")", "VisualVariant_Visual"),
	    VariantCase("VisualVariantVisualAsNumberFails", R"("A")", "0", "VisualVariant_Visual"),
	    {"VisualVariantWithoutVisualColumnFails",
	     [](FDoc& D) { D.RemoveColumn("DebugCharacters", "A", "VisualVariant_Visual"); }, "DebugCharacters",
	     "VisualVariant_Visual"},
	    TraitsCase("TraitsTwoNames", R"("Athletic Brilliant")", {1, 2}),
	    TraitsCase("TraitsUnknownWordGivesNone", R"("Athletic Clumsy Brilliant")", {1, 0, 2}),
	    TraitsCase("TraitsTrailingSpaceAddsNothing", R"("Athletic Brilliant ")", {1, 2}),
	    TraitsCase("TraitsDoubleSpaceGivesEmptyElement", R"("Athletic  Brilliant")", {1, 0, 2}),
	    TraitsCase("TraitsLeadingSpaceGivesNone", R"(" Resilient")", {0, 33}),
	    TraitsCase("TraitsEmptyGivesNoElement", R"("")", {}),
	    TraitsCase("TraitsAreCaseSensitive", R"("athletic Lucky")", {0, 24}),
	    {"TraitsAsNumberFails", [](FDoc& D) { D.SetColumn("DebugCharacters", "A", "Traits", "1"); }, "DebugCharacters",
	     "Traits"},
	    {"SafeNameOfUnknownNameFails", [](FDoc& D) { D.SetColumn("DebugCharacters", "A", "SafeName", R"("Z")"); },
	     "DebugCharacters", "SafeName"},
	    {"GravestoneColumns",
	     [](FDoc& D)
	     {
		     // Unlike the stat ratios, the route progress is not clamped, so a negative value must
		     // arrive unchanged.
		     D.SetColumn("DebugGravestones", "B", "RouteProgress", "-0.5");
		     D.SetColumn("DebugGravestones", "B", "Gender", R"("Female")");
		     D.SetColumn("DebugGravestones", "B", "IsEpitaphPredefined", "1");
		     D.SetColumn("DebugGravestones", "B", "PredefinedID", R"("B")");
		     D.SetColumn("DebugGravestones", "B", "Route", R"("B")");
		     D.SetColumn("DebugGravestones", "B", "PhraseKey", R"("RIP")");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     const DebugGravestonesRow& B = Named(Db.DebugGravestones, "B");
		     EXPECT_EQ(B.RouteProgress, -0.5f);
		     // The gender is written as a name in the document and stored as its number, 1 for
		     // "Female".
		     EXPECT_EQ(B.Gender, 1);
		     EXPECT_TRUE(B.IsEpitaphPredefined);
		     // PredefinedID and Route are references: "B" is stored as row index 1 of the table it
		     // names.
		     EXPECT_EQ(B.PredefinedID, 1);
		     EXPECT_EQ(B.Route, 1);
		     EXPECT_EQ(B.PhraseKey, "RIP");
	     }},
	    {"UnusedPredefinedEpitaphStillResolved",
	     [](FDoc& D)
	     {
		     // With the flag at 0 the epitaph is not a predefined one, yet the reference is still
		     // resolved. Data must keep a valid name in PredefinedID even where the flag is off.
		     D.SetColumn("DebugGravestones", "A", "IsEpitaphPredefined", "0");
		     D.SetColumn("DebugGravestones", "A", "PredefinedID", R"("Z")");
	     },
	     "DebugGravestones", "PredefinedID"},
	    {"GravestoneItemOfUnknownGravestoneFails", [](FDoc& D) { CopyRow(D, "DebugGravestoneItems", "A#A", "Z#A"); },
	     "DebugGravestoneItems", ""},
	};
} // namespace

// A new case needs only an entry in DebugCases, as the whole array is passed on here.
TABLE_CASES(DebugTables, DebugCases);
