// Fishing minigame tables: skill levels by number key, one-sided float bounds, the fish and their references,
// item caps by item key and group members by composite key.

#include "GameDBTableCases.h"

#include <utility>

namespace
{
	using FDoc = FGameDBTestDocument;

	// A complete row, so that a case can add a level and then change single columns. The numbers
	// carry a decimal point because an integer literal in a float column fails the load.
	const char* const SkillRow = R"({"CastLineSpeed": 2.0, "MovementSpeed": 1.0, "ReelLineTime": 1.0, "MoveTime": 1.0,
	                                 "CatchResponseTime": 1.0})";

	const FTableCase FishingCases[] = {
	    {"SkillLevelsReadAsNonNegativeNumbersInFileOrder",
	     [](FDoc& D)
	     {
		     // With the table emptied, the expected columns hold just the five keys added below.
		     D.SetTable("FishingSkillSettings", "{}");
		     // A level is read from the leading digits and floored at zero: "3abc" gives 3, while
		     // "-1", "0" and "x" all give 0.
		     for (const char* Key : {"7", "-1", "0", "3abc", "x"})
		     {
			     D.SetRow("FishingSkillSettings", Key, SkillRow);
		     }
		     // Three rows end up with level 0, so distinct move times are needed to tell them
		     // apart after sorting.
		     D.SetColumn("FishingSkillSettings", "-1", "MoveTime", "5.0");
		     D.SetColumn("FishingSkillSettings", "0", "MoveTime", "6.0");
		     D.SetColumn("FishingSkillSettings", "x", "MoveTime", "8.0");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     EXPECT_EQ(Column(Db.FishingSkillSettings, &FishingSkillSettingsRow::FishingSkillLevel),
		               (std::vector<int32>{0, 0, 0, 3, 7}));
		     // Equal levels keep the order in which they were added, hence 5, 6, 8. The last two
		     // values are the untouched 1.0 of "3abc" and "7".
		     EXPECT_EQ(Column(Db.FishingSkillSettings, &FishingSkillSettingsRow::MoveTime),
		               (std::vector<float>{5.0f, 6.0f, 8.0f, 1.0f, 1.0f}));
	     }},
	    {"SkillFloatBounds",
	     [](FDoc& D)
	     {
		     // Replacing the whole row gives ReelLineTime a known 1.0, which the check later
		     // expects unchanged.
		     D.SetRow("FishingSkillSettings", "0", SkillRow);
		     D.SetColumn("FishingSkillSettings", "0", "CastLineSpeed", "0.5");
		     D.SetColumn("FishingSkillSettings", "0", "MovementSpeed", "-1.5");
		     D.SetColumn("FishingSkillSettings", "0", "CatchResponseTime", "-0.25");
		     D.SetColumn("FishingSkillSettings", "1", "CastLineSpeed", "40.5");
		     // Exponent notation counts as a float even without a decimal point, unlike the plain
		     // "2" in the next case.
		     D.SetColumn("FishingSkillSettings", "1", "ReelLineTime", "1e3");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     // Rows are sorted by level, so indexes 0 and 1 are the levels edited above.
		     const FishingSkillSettingsRow& Zero = Db.FishingSkillSettings[0];
		     // The floors differ by column: a cast speed of 0.5 rises to 1.0, while a movement
		     // speed of -1.5 rises only to 0.0.
		     EXPECT_EQ(Zero.CastLineSpeed, 1.0f);
		     EXPECT_EQ(Zero.MovementSpeed, 0.0f);
		     EXPECT_EQ(Zero.CatchResponseTime, 0.0f);
		     EXPECT_EQ(Zero.ReelLineTime, 1.0f);
		     EXPECT_EQ(Db.FishingSkillSettings[1].CastLineSpeed, 40.5f); // no upper bound
		     EXPECT_EQ(Db.FishingSkillSettings[1].ReelLineTime, 1000.0f);
	     }},
	    {"SkillSpeedAsIntegerFails", [](FDoc& D) { D.SetColumn("FishingSkillSettings", "1", "MovementSpeed", "2"); },
	     "FishingSkillSettings", "MovementSpeed"},
	    {"GlobalSettingsBoundsAndDateText",
	     [](FDoc& D)
	     {
		     // This table holds a single row without a key, so null is passed in place of a row
		     // name.
		     D.SetColumn("GlobalFishingSettings", nullptr, "PlayAreaWidth", "0.25");
		     D.SetColumn("GlobalFishingSettings", nullptr, "PlayAreaHeight", "3.5");
		     D.SetColumn("GlobalFishingSettings", nullptr, "SpawnAreaWidth", "-2.0");
		     D.SetColumn("GlobalFishingSettings", nullptr, "TurnRate", "-3.0");
		     D.SetColumn("GlobalFishingSettings", nullptr, "WeeklyRegionStartDate", R"("2024-01-01 00:00")");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     const GlobalFishingSettingsRow& G = Db.GlobalFishingSettings;
		     // Width and height have a floor of 1.0, which lifts 0.25 but leaves 3.5 alone; the
		     // turn rate stops at 0.0 instead.
		     EXPECT_EQ(G.PlayAreaWidth, 1.0f);
		     EXPECT_EQ(G.PlayAreaHeight, 3.5f);
		     EXPECT_EQ(G.SpawnAreaWidth, 1.0f); // not compared with the play area
		     EXPECT_EQ(G.TurnRate, 0.0f);
		     // The start date is kept as the text given and is not converted to a time.
		     EXPECT_EQ(G.WeeklyRegionStartDate, "2024-01-01 00:00");
	     }},
	    {"GlobalSettingsWithoutStartDateFail",
	     [](FDoc& D) { D.RemoveColumn("GlobalFishingSettings", nullptr, "WeeklyRegionStartDate"); },
	     "GlobalFishingSettings", "WeeklyRegionStartDate"},
	    {"FishVisualStoresItsComment", [](FDoc& D) { D.SetColumn("FishingFishVisuals", "B", "Comment", R"("pike")"); },
	     nullptr, nullptr, [](const GameDB& Db) { EXPECT_EQ(Named(Db.FishingFishVisuals, "B").Comment, "pike"); }},
	    {"FishBoundsAreEachTheirOwn",
	     [](FDoc& D)
	     {
		     // One weight is zero and the other is positive but still under the floor of 0.1, so
		     // both must be raised.
		     D.SetColumn("FishingFishs", "A", "Weight", "0.0");
		     D.SetColumn("FishingFishs", "B", "Weight", "0.05");
		     D.SetColumn("FishingFishs", "A", "BiteMin", "-5");
		     // The minimum is deliberately above the maximum: the two columns are bounded
		     // separately, and 9 and 3 load without being swapped or adjusted.
		     D.SetColumn("FishingFishs", "B", "BiteMin", "9");
		     D.SetColumn("FishingFishs", "B", "BiteMax", "3");
		     D.SetColumn("FishingFishs", "A", "TrophyThredsold", "-1");
		     D.SetColumn("FishingFishs", "A", "RiverFish", "1");
		     D.SetColumn("FishingFishs", "A", "LakeFish", "1");
		     // A negative flag reads as false, so a flag is not simply any nonzero number.
		     D.SetColumn("FishingFishs", "B", "ExcludedFromCollection", "-1");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     const FishingFishsRow& A = Named(Db.FishingFishs, "A");
		     const FishingFishsRow& B = Named(Db.FishingFishs, "B");
		     // The comparison is exact because the floor and the expected value are the same
		     // float, 0.1f.
		     EXPECT_EQ(A.Weight, 0.1f);
		     EXPECT_EQ(B.Weight, 0.1f);
		     EXPECT_EQ(A.BiteMin, 0);
		     EXPECT_EQ(B.BiteMin, 9);
		     EXPECT_EQ(B.BiteMax, 3);
		     EXPECT_EQ(A.TrophyThredsold, 0);
		     // River and lake are independent flags; one fish may set both.
		     EXPECT_TRUE(A.RiverFish && A.LakeFish);
		     EXPECT_FALSE(B.ExcludedFromCollection);
	     }},
	    {"FishReferences",
	     [](FDoc& D)
	     {
		     // Each reference names the second row, so a field left at zero cannot pass for a
		     // resolved one.
		     D.SetColumn("FishingFishs", "B", "Visual", R"("B")");
		     D.SetColumn("FishingFishs", "B", "Item", R"("B")");
		     D.SetColumn("FishingFishs", "B", "Size", R"("B")");
		     D.SetColumn("FishingFishs", "B", "Achievement", R"("B")");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     const FishingFishsRow& B = Named(Db.FishingFishs, "B");
		     EXPECT_EQ(B.Visual, 1);
		     EXPECT_EQ(B.Item, 1);
		     EXPECT_EQ(B.Size, 1);
		     EXPECT_EQ(B.Achievement, 1);
	     }},
	    {"FishOfUnknownItemFails", [](FDoc& D) { D.SetColumn("FishingFishs", "A", "Item", R"("Z")"); }, "FishingFishs",
	     "Item"},
	    {"FishOfUnknownAchievementFails", [](FDoc& D) { D.SetColumn("FishingFishs", "A", "Achievement", R"("Z")"); },
	     "FishingFishs", "Achievement"},
	    {"FishGroupAchievementResolves",
	     [](FDoc& D) { D.SetColumn("FishingFishGroups", "A", "Achievement", R"("B")"); }, nullptr, nullptr,
	     [](const GameDB& Db) { EXPECT_EQ(Named(Db.FishingFishGroups, "A").Achievement, 1); }},
	    {"ItemCapsKeyedByItem",
	     [](FDoc& D) { D.SetTable("FishingItemCaps", R"({"B": {"Limit": -1}, "A": {"Limit": 12}})"); }, nullptr,
	     nullptr,
	     [](const GameDB& Db)
	     {
		     // The row key itself is the item reference. B is written first, yet the rows come out
		     // by item index, A before B.
		     EXPECT_EQ(Column(Db.FishingItemCaps, &FishingItemCapsRow::Item), (std::vector<int32>{0, 1}));
		     // Limits follow their items through the sort: A keeps 12, and the -1 of B is raised
		     // to 0.
		     EXPECT_EQ(Column(Db.FishingItemCaps, &FishingItemCapsRow::Limit), (std::vector<int32>{12, 0}));
	     }},
	    {"ItemCapOfUnknownItemFails", [](FDoc& D) { D.SetRow("FishingItemCaps", "Z", R"({"Limit": 1})"); },
	     "FishingItemCaps", ""},
	    {"GroupMembersSortByGroupThenFish",
	     [](FDoc& D) { D.SetTable("FishingFishGroupMembers", R"({"B#A": {}, "A#B": {}, "A#A#Z": {}, "B#A": {}})"); },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     // Pairs of group and fish index let one comparison cover the sort order, the ignored
		     // third key part and the repeated key.
		     std::vector<std::pair<int32, int32>> Keys;
		     for (const FishingFishGroupMembersRow& Row : Db.FishingFishGroupMembers)
		     {
			     Keys.emplace_back(Row.Group, Row.FishType);
		     }
		     // "A#A#Z" gives {0, 0} and "A#B" gives {0, 1}. The key "B#A" occurs twice in the
		     // document and both rows are kept, so {1, 0} appears twice.
		     EXPECT_EQ(Keys, (std::vector<std::pair<int32, int32>>{{0, 0}, {0, 1}, {1, 0}, {1, 0}}));
	     }},
	    {"GroupMemberNamingFishSizeFails",
	     [](FDoc& D)
	     {
		     // "Small" is added as a size only. The second key part must name a fish, so the load
		     // fails although the name exists in another table.
		     D.SetRow("FishingFishSizes", "Small", "{}");
		     D.SetRow("FishingFishGroupMembers", "A#Small", "{}");
	     },
	     "FishingFishGroupMembers", ""},
	    {"EnvironmentThatIsNoObjectFails", [](FDoc& D) { D.SetRow("FishingEnvironments", "C", R"("river")"); },
	     "FishingEnvironments", ""},
	};
} // namespace

// The suite takes the array itself, so a new case needs only an entry above.
TABLE_CASES(FishingTables, FishingCases);
