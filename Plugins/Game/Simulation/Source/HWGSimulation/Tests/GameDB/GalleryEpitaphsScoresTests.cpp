// Gallery, epitaph, gravestone and score tables: the integer floors against the unclamped floats, the gravestone
// fallback epitaph read last, epitaph groups, and player ratings keyed and sorted by their experience threshold.

#include "GameDBRowTuples.h"
#include "GameDBTableCases.h"

namespace
{
	using FDoc = FGameDBTestDocument;

	// Cases that expect a failure name the table and column to be reported; the others pass two
	// nulls and a check. An edit with a null row name addresses a table that holds one unkeyed
	// row.
	const FTableCase GalleryCases[] = {
	    {"GalleryTypeCostFloorAndFlag",
	     [](FDoc& D)
	     {
		     // One cost lies below the floor of zero and one above it, so the check sees both the
		     // raised and the untouched value.
		     D.SetColumn("GalleryItemTypes", "A", "UnlockCost", "-100");
		     D.SetColumn("GalleryItemTypes", "B", "UnlockCost", "250");
		     D.SetColumn("GalleryItemTypes", "B", "VisualLink", R"("Gallery/Sunset")");
		     // Flags are given as integers, and a positive number other than 1 also counts as
		     // true.
		     D.SetColumn("GalleryItems", "A", "UnlockedByDefault", "3");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     EXPECT_EQ(Named(Db.GalleryItemTypes, "A").UnlockCost, 0);
		     EXPECT_EQ(Named(Db.GalleryItemTypes, "B").UnlockCost, 250);
		     EXPECT_EQ(Named(Db.GalleryItemTypes, "B").VisualLink, "Gallery/Sunset");
		     EXPECT_TRUE(Named(Db.GalleryItems, "A").UnlockedByDefault);
		     EXPECT_FALSE(Named(Db.GalleryItems, "B").UnlockedByDefault);
	     }},
	    {"GalleryReferencesStoreSortedIndexes",
	     [](FDoc& D)
	     {
		     // The key "0" sorts before "A", so the copied type takes index 0 and moves the
		     // existing types up by one.
		     CopyRow(D, "GalleryItemTypes", "A", "0");
		     D.SetColumn("GalleryItems", "B", "Type", R"("0")");
		     D.SetColumn("GlobalGalleryItems", nullptr, "DefaultVisualFilter", R"("B")");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     // Item A still refers to type A, but the stored index is now 1: references hold
		     // positions after sorting, not positions in the document.
		     EXPECT_EQ(Named(Db.GalleryItems, "A").Type, 1);
		     EXPECT_EQ(Named(Db.GalleryItems, "B").Type, 0);
		     // B reads as 1 here although type B now sits behind both "0" and A. The filter is
		     // therefore not looked up among the item types.
		     EXPECT_EQ(Db.GlobalGalleryItems.DefaultVisualFilter, 1);
	     }},
	    {"GalleryItemOfUnknownTypeFails", [](FDoc& D) { D.SetColumn("GalleryItems", "A", "Type", R"("Z")"); },
	     "GalleryItems", "Type"},
	    {"DefaultVisualFilterUnknownFails",
	     [](FDoc& D) { D.SetColumn("GlobalGalleryItems", nullptr, "DefaultVisualFilter", R"("Z")"); },
	     "GlobalGalleryItems", "DefaultVisualFilter"},
	    {"ScoresClampIntegersButNotTheMoneyFactor",
	     [](FDoc& D)
	     {
		     // The money factor is a float without a floor and keeps its negative value, while the
		     // integers next to it stop at zero.
		     D.SetColumn("GlobalScores", nullptr, "MoneyScorePerMoney2", "-0.5");
		     D.SetColumn("GlobalScores", nullptr, "MaxXP", "-1");
		     D.SetColumn("GlobalScores", nullptr, "CharacterScorePerHygeine", "-3");
		     D.SetColumn("GlobalScores", nullptr, "CharacterScorePerStamina", "40");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     EXPECT_EQ(Db.GlobalScores.MoneyScorePerMoney2, -0.5f);
		     EXPECT_EQ(Db.GlobalScores.MaxXP, 0);
		     EXPECT_EQ(Db.GlobalScores.CharacterScorePerHygeine, 0);
		     EXPECT_EQ(Db.GlobalScores.CharacterScorePerStamina, 40);
	     }},
	    {"GravestoneFloatsStayAndIntegersClamp",
	     [](FDoc& D)
	     {
		     // Minimum and maximum are reversed on purpose, to show that the loader does not
		     // compare them.
		     D.SetColumn("GlobalGravestones", nullptr, "MinFoodDropFraction", "0.75");
		     D.SetColumn("GlobalGravestones", nullptr, "MaxFoodDropFraction", "0.25");
		     D.SetColumn("GlobalGravestones", nullptr, "OtherDropFraction", "-0.5");
		     D.SetColumn("GlobalGravestones", nullptr, "MinDistanceBetweenGravestones", "-3.5");
		     D.SetColumn("GlobalGravestones", nullptr, "MaxFoodDrop", "-1");
		     // The integer pair is reversed too: both values are above zero, so the floor leaves 4
		     // and 2 as they are.
		     D.SetColumn("GlobalGravestones", nullptr, "MinOtherDrop", "4");
		     D.SetColumn("GlobalGravestones", nullptr, "MaxOtherDrop", "2");
		     D.SetColumn("GlobalGravestones", nullptr, "MaxLocalGravestones", "-2");
		     D.SetColumn("GlobalGravestones", nullptr, "FallbackPredefinedEpitaph", R"("B")");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     const GlobalGravestonesRow& G = Db.GlobalGravestones;
		     EXPECT_EQ(G.MinFoodDropFraction, 0.75f); // a minimum above its maximum loads unchanged
		     EXPECT_EQ(G.MaxFoodDropFraction, 0.25f);
		     EXPECT_EQ(G.OtherDropFraction, -0.5f);
		     EXPECT_EQ(G.MinDistanceBetweenGravestones, -3.5f);
		     // Only the negative integers change: -1 and -2 both become 0, whereas the negative
		     // floats above keep their values.
		     EXPECT_EQ(G.MaxFoodDrop, 0);
		     EXPECT_EQ(G.MinOtherDrop, 4);
		     EXPECT_EQ(G.MaxOtherDrop, 2);
		     EXPECT_EQ(G.MaxLocalGravestones, 0);
		     // The fallback is stored as the index of the epitaph row, and B is the second one.
		     EXPECT_EQ(G.FallbackPredefinedEpitaph, 1);
	     }},
	    {"GravestoneDistanceAsIntegerFails",
	     [](FDoc& D) { D.SetColumn("GlobalGravestones", nullptr, "MinDistanceBetweenGravestones", "10"); },
	     "GlobalGravestones", "MinDistanceBetweenGravestones"},
	    {"GravestoneFallbackEpitaphIsReadLast",
	     [](FDoc& D)
	     {
		     // Two columns are broken at once, and the load reports the first one it reads. Naming
		     // MaxLocalGravestones proves that the epitaph is resolved after it; reading the
		     // epitaph earlier would change the reported column.
		     D.SetColumn("GlobalGravestones", nullptr, "FallbackPredefinedEpitaph", R"("Z")");
		     D.SetColumn("GlobalGravestones", nullptr, "MaxLocalGravestones", R"("x")");
	     },
	     "GlobalGravestones", "MaxLocalGravestones"},
	    {"GravestoneFallbackEpitaphUnknownFails",
	     [](FDoc& D) { D.SetColumn("GlobalGravestones", nullptr, "FallbackPredefinedEpitaph", R"("Z")"); },
	     "GlobalGravestones", "FallbackPredefinedEpitaph"},
	    {"EpitaphGroupsKeyedByStringID",
	     [](FDoc& D)
	     {
		     // The row key is free text and the group is an enum name, so the two need not
		     // resemble each other.
		     D.SetTable("EpitaphGroupsTable", R"({"Monument": {"EpitaphGroup": "FrailMonument"},
		                                          "Common": {"EpitaphGroup": "None"}})");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     using P = std::tuple<std::string, int32>;
		     // Rows sort by key, which puts Common before Monument. None is value 0 and
		     // FrailMonument is value 1.
		     EXPECT_EQ(
		         Tuples(Db.EpitaphGroupsTable, &EpitaphGroupsTableRow::StringID, &EpitaphGroupsTableRow::EpitaphGroup),
		         (std::vector<P>{{"Common", 0}, {"Monument", 1}}));
	     }},
	    {"EpitaphGroupInOtherCaseFails",
	     [](FDoc& D) { D.SetColumn("EpitaphGroupsTable", "A", "EpitaphGroup", R"("frailMonument")"); },
	     "EpitaphGroupsTable", "EpitaphGroup"},
	    {"PredefinedEpitaphTexts",
	     [](FDoc& D)
	     {
		     // The whole row is replaced, so all four texts checked below come from this edit.
		     D.SetRow("PredefinedEpitaphs", "B",
		              R"({"HeadingKey": "EPI_H_1", "PhraseKey": "EPI_P_1", "Heading": "Here lies", "Phrase": ""})");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     const PredefinedEpitaphsRow& B = Named(Db.PredefinedEpitaphs, "B");
		     EXPECT_EQ(B.HeadingKey, "EPI_H_1");
		     EXPECT_EQ(B.PhraseKey, "EPI_P_1");
		     EXPECT_EQ(B.Heading, "Here lies");
		     // An empty phrase is valid text and loads as such; the next case shows that a number
		     // in its place fails.
		     EXPECT_EQ(B.Phrase, "");
	     }},
	    {"PredefinedEpitaphPhraseAsNumberFails", [](FDoc& D) { D.SetColumn("PredefinedEpitaphs", "A", "Phrase", "0"); },
	     "PredefinedEpitaphs", "Phrase"},
	    {"PlayerRatingsSortByThresholdAsNumbers",
	     [](FDoc& D)
	     {
		     // The keys are experience thresholds in mixed order. They include a negative one, one
		     // without digits and one with letters after its digits, and none of these fails the
		     // load.
		     D.SetTable("PlayerRatings", R"({
		         "1000": {"Name": "Legend", "Achievement": "B", "VisualLink": "R4"},
		         "0": {"Name": "Greenhorn", "Achievement": "A", "VisualLink": "R0"},
		         "250": {"Name": "Scout", "Achievement": "A", "VisualLink": "R2"},
		         "-5": {"Name": "Negative", "Achievement": "A", "VisualLink": ""},
		         "abc": {"Name": "Letters", "Achievement": "A", "VisualLink": ""},
		         "12abc": {"Name": "Twelve", "Achievement": "A", "VisualLink": ""}})");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     using P = std::tuple<int32, std::string>;
		     // "-5" and "abc" both become 0 and tie with "0". Tied rows keep document order, so
		     // Greenhorn precedes Negative although "-5" would sort before "0" as text. "12abc"
		     // counts as 12.
		     EXPECT_EQ(Tuples(Db.PlayerRatings, &PlayerRatingsRow::XP, &PlayerRatingsRow::Name),
		               (std::vector<P>{{0, "Greenhorn"},
		                               {0, "Negative"},
		                               {0, "Letters"},
		                               {12, "Twelve"},
		                               {250, "Scout"},
		                               {1000, "Legend"}}));
		     // Numeric order puts 1000 last; as text it would come before "250". Its achievement B
		     // is stored as index 1.
		     EXPECT_EQ(Db.PlayerRatings.back().Achievement, 1);
		     EXPECT_EQ(Db.PlayerRatings.back().VisualLink, "R4");
	     }},
	    {"PlayerRatingOfUnknownAchievementFails",
	     [](FDoc& D) { D.SetColumn("PlayerRatings", "0", "Achievement", R"("Z")"); }, "PlayerRatings", "Achievement"},
	};
} // namespace

// Registers the whole array under one suite name, so entries added above are picked up without
// further code.
TABLE_CASES(GalleryEpitaphScoreTables, GalleryCases);
