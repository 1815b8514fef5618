// The single rows that name achievements, a status effect and items: each column a row of its table, stored as the
// row's index in the sorted table, with no value that means none.

#include "GameDBTableCases.h"

namespace
{
	using FDoc = FGameDBTestDocument;

	// The names stand in the same order as the fields returned by AchievementFields. A new
	// achievement column needs an entry in both lists: the first case sizes its expected vector
	// from this array, so a name added here alone makes the two vectors differ in length.
	const char* const AchievementColumns[] = {"AnimalsCollectedAchievement",
	                                          "SkillsRaisedAchievement",
	                                          "AllSkillsDiscovered",
	                                          "FoodConsumedAchievement",
	                                          "MoneySpentAchievement",
	                                          "TravelAchievement",
	                                          "WagonRepair",
	                                          "DifferentWagons",
	                                          "CustomEpitaphAchievement",
	                                          "TrophyFish",
	                                          "FishTotal1",
	                                          "FishTotal2",
	                                          "LakeFish",
	                                          "CoolDown",
	                                          "MidasTouch",
	                                          "Smithereens",
	                                          "CantEatIt"};

	// Gathers the seventeen fields into one vector so that a single comparison covers the whole
	// row, and a mismatch prints all the stored indexes together.
	std::vector<int32> AchievementFields(const GlobalAchievementsRow& R)
	{
		return {R.AnimalsCollectedAchievement,
		        R.SkillsRaisedAchievement,
		        R.AllSkillsDiscovered,
		        R.FoodConsumedAchievement,
		        R.MoneySpentAchievement,
		        R.TravelAchievement,
		        R.WagonRepair,
		        R.DifferentWagons,
		        R.CustomEpitaphAchievement,
		        R.TrophyFish,
		        R.FishTotal1,
		        R.FishTotal2,
		        R.LakeFish,
		        R.CoolDown,
		        R.MidasTouch,
		        R.Smithereens,
		        R.CantEatIt};
	}

	// Each case holds a name, an edit made to the sample document, the table and column expected
	// in the load error, and a check of the loaded database. Two null pointers in place of table
	// and column mean that the load must succeed. Cases that expect an error leave the check out.
	const FTableCase GlobalAchievementCases[] = {
	    {"EveryColumnMayNameTheSameAchievement",
	     [](FDoc& D)
	     {
		     for (const char* Column : AchievementColumns)
		     {
			     // The null row name addresses a table that is one row rather than a set of keyed
			     // rows. The raw string keeps its inner quotes, so the column receives the JSON
			     // string "B" and not a bare letter.
			     D.SetColumn("GlobalAchievements", nullptr, Column, R"("B")");
		     }
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db) {
		     // "B" is the second achievement after "A" and so has index 1. A column that was
		     // skipped, or still held the sample's "A", would show 0 here.
		     EXPECT_EQ(AchievementFields(Db.GlobalAchievements), std::vector<int32>(std::size(AchievementColumns), 1));
	     }},
	    {"IndexesAreOfTheSortedAchievements",
	     [](FDoc& D)
	     {
		     // "0" is the last row in the file and the first after sorting.
		     CopyRow(D, "GuidebookAchievements", "A", "0");
		     // With the copied row the sorted order is "0", "A", "B", so the stored indexes are 0,
		     // 1 and 2 in that order.
		     D.SetColumn("GlobalAchievements", nullptr, "CantEatIt", R"("0")");
		     D.SetColumn("GlobalAchievements", nullptr, "TrophyFish", R"("B")");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     EXPECT_EQ(Db.GlobalAchievements.CantEatIt, 0);
		     EXPECT_EQ(Db.GlobalAchievements.TrophyFish, 2);
		     // This column was not edited. It still names "A", whose index moved from 0 to 1 when
		     // "0" sorted in front of it.
		     EXPECT_EQ(Db.GlobalAchievements.WagonRepair, 1);
	     }},
	    {"AchievementInOtherCaseFails",
	     [](FDoc& D) { D.SetColumn("GlobalAchievements", nullptr, "LakeFish", R"("a")"); }, "GlobalAchievements",
	     "LakeFish"},
	    {"AchievementWithTrailingBlankFails",
	     [](FDoc& D) { D.SetColumn("GlobalAchievements", nullptr, "Smithereens", R"("A ")"); }, "GlobalAchievements",
	     "Smithereens"},
	    {"EmptyAchievementFails", [](FDoc& D) { D.SetColumn("GlobalAchievements", nullptr, "CoolDown", R"("")"); },
	     "GlobalAchievements", "CoolDown"},
	    {"AchievementAsRowIndexNumberFails",
	     [](FDoc& D) { D.SetColumn("GlobalAchievements", nullptr, "MidasTouch", "0"); }, "GlobalAchievements",
	     "MidasTouch"},
	    {"ColumnsAreReadInTableOrder",
	     [](FDoc& D)
	     {
		     // Both columns name an achievement that does not exist, and the later one in the
		     // table is edited first. The error must still name SkillsRaisedAchievement, so it
		     // follows the order of the columns and not the order of the edits.
		     D.SetColumn("GlobalAchievements", nullptr, "CantEatIt", R"("Z")");
		     D.SetColumn("GlobalAchievements", nullptr, "SkillsRaisedAchievement", R"("Z")");
	     },
	     "GlobalAchievements", "SkillsRaisedAchievement"},
	    {"SettingsNameAStatusEffectAndTwoItems",
	     [](FDoc& D)
	     {
		     D.SetColumn("GlobalAchievementsSettings", nullptr, "CoolDownStatusEffect", R"("B")");
		     D.SetColumn("GlobalAchievementsSettings", nullptr, "CantEatItem", R"("B")");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     EXPECT_EQ(Db.GlobalAchievementsSettings.CoolDownStatusEffect, 1);
		     // MidasTouchItem keeps the sample's "A", which is index 0 and shows that the two
		     // edits touched only their own columns.
		     EXPECT_EQ(Db.GlobalAchievementsSettings.MidasTouchItem, 0);
		     EXPECT_EQ(Db.GlobalAchievementsSettings.CantEatItem, 1);
	     }},
	    {"SettingsItemThatIsAStatusEffectFails",
	     [](FDoc& D)
	     {
		     // The name now exists, but among the status effects. The load must still fail,
		     // because an item column is looked up in the items alone.
		     CopyRow(D, "StatusEffects", "A", "Cholera");
		     D.SetColumn("GlobalAchievementsSettings", nullptr, "MidasTouchItem", R"("Cholera")");
	     },
	     "GlobalAchievementsSettings", "MidasTouchItem"},
	};
} // namespace

TABLE_CASES(GlobalAchievementTables, GlobalAchievementCases);
