// Guidebook and achievement tables: chapters, pages and achievements with their floors and references, the
// achievement-kind tables keyed by an achievement, and the epitaph-group achievements.

#include "GameDBRowTuples.h"
#include "GameDBTableCases.h"

namespace
{
	using FDoc = FGameDBTestDocument;

	const FTableCase GuidebookCases[] = {
	    {"AchievementFloorsAndSignedOrder",
	     [](FDoc& D)
	     {
		     // Target and NotificationPeriod have a floor of 1, so 0 and -3 both load as 1. Order
		     // is signed and has no floor in any of the three tables, so -2 stays -2.
		     D.SetColumn("GuidebookAchievements", "A", "Target", "0");
		     D.SetColumn("GuidebookAchievements", "A", "NotificationPeriod", "-3");
		     D.SetColumn("GuidebookAchievements", "A", "Order", "-2");
		     D.SetColumn("GuidebookAchievements", "A", "Resets", "1");
		     // Values above the floor must pass unchanged. Without row B, a loader that stored 1
		     // for every row would pass as well.
		     D.SetColumn("GuidebookAchievements", "B", "Target", "5");
		     D.SetColumn("GuidebookAchievements", "B", "NotificationPeriod", "7");
		     D.SetColumn("GuidebookPages", "A", "Order", "-2");
		     D.SetColumn("GuidebookChapters", "A", "Order", "-2");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     const GuidebookAchievementsRow& A = Named(Db.GuidebookAchievements, "A");
		     EXPECT_EQ(A.Target, 1);
		     EXPECT_EQ(A.NotificationPeriod, 1);
		     EXPECT_EQ(A.Order, -2);
		     EXPECT_TRUE(A.Resets);
		     EXPECT_EQ(Named(Db.GuidebookAchievements, "B").Target, 5);
		     EXPECT_EQ(Named(Db.GuidebookAchievements, "B").NotificationPeriod, 7);
		     EXPECT_EQ(Named(Db.GuidebookPages, "A").Order, -2);
		     EXPECT_EQ(Named(Db.GuidebookChapters, "A").Order, -2);
	     }},
	    {"ChapterTabNeedsItsTrailingBlank",
	     [](FDoc& D)
	     {
		     // The blank at the end is part of the tab's name. Trimming it, in the data or in the
		     // list of names, would break the match, and the next case expects the name without it
		     // to fail.
		     D.SetColumn("GuidebookChapters", "A", "Tab", R"("RedudidezaVedov ")");
		     D.SetColumn("GuidebookChapters", "A", "PageType", R"("Stats")");
		     D.SetColumn("GuidebookChapters", "B", "Tab", R"("Default")");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     // Tab and PageType are stored as numbers and not as text: "Default" is 0, the name
		     // with the blank is 1, and the page type "Stats" is 2.
		     EXPECT_EQ(Named(Db.GuidebookChapters, "A").Tab, 1);
		     EXPECT_EQ(Named(Db.GuidebookChapters, "A").PageType, 2);
		     EXPECT_EQ(Named(Db.GuidebookChapters, "B").Tab, 0);
	     }},
	    {"ChapterTabWithoutTheBlankFails",
	     [](FDoc& D) { D.SetColumn("GuidebookChapters", "A", "Tab", R"("RedudidezaVedov")"); }, "GuidebookChapters",
	     "Tab"},
	    {"ChapterPageTypeInOtherCaseFails",
	     [](FDoc& D) { D.SetColumn("GuidebookChapters", "A", "PageType", R"("texts")"); }, "GuidebookChapters",
	     "PageType"},
	    {"PageChapterStoresTheSortedIndex",
	     [](FDoc& D)
	     {
		     // The new chapter "0" sorts before "A". Page "A" still names chapter "A", whose index
		     // goes from 0 to 1, while page "B" now names the chapter at index 0.
		     CopyRow(D, "GuidebookChapters", "A", "0");
		     D.SetColumn("GuidebookPages", "B", "Chapter", R"("0")");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     EXPECT_EQ(Named(Db.GuidebookPages, "A").Chapter, 1);
		     EXPECT_EQ(Named(Db.GuidebookPages, "B").Chapter, 0);
	     }},
	    {"AchievementReferencesResolve",
	     [](FDoc& D)
	     {
		     // All three references point at a second row, because index 0 could not be told from
		     // a field that was never filled in.
		     D.SetColumn("GuidebookAchievements", "B", "Page", R"("B")");
		     D.SetColumn("GuidebookAchievements", "B", "GameCenterAchievement", R"("B")");
		     D.SetColumn("GuidebookAchievements", "B", "NotificationGroup", R"("B")");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     const GuidebookAchievementsRow& B = Named(Db.GuidebookAchievements, "B");
		     EXPECT_EQ(B.Page, 1);
		     EXPECT_EQ(B.GameCenterAchievement, 1);
		     EXPECT_EQ(B.NotificationGroup, 1);
	     }},
	    {"AchievementWithEmptyGameCenterNameFails",
	     [](FDoc& D) { D.SetColumn("GuidebookAchievements", "A", "GameCenterAchievement", R"("")"); },
	     "GuidebookAchievements", "GameCenterAchievement"},
	    {"AchievementWithNotificationGroupInOtherCaseFails",
	     [](FDoc& D) { D.SetColumn("GuidebookAchievements", "A", "NotificationGroup", R"("a")"); },
	     "GuidebookAchievements", "NotificationGroup"},
	    {"KindTablesSortByAchievementAndClampTheirNumbers",
	     [](FDoc& D)
	     {
		     // The key "B" appears twice and both rows are kept. Rows sort by the achievement's
		     // index, and rows with equal keys stay in file order: A with 7 gives {0, 7}, then B
		     // with -10 raised to 0 gives {1, 0}, then B with 3 gives {1, 3}. Code that looks up
		     // an achievement here may therefore find more than one row.
		     D.SetTable("ScoreAchievements", R"({"B": {"Score": -10}, "A": {"Score": 7}, "B": {"Score": 3}})");
		     D.SetTable("FoodConsumedAchievements", R"({"B": {"Food": -1}, "A": {"Food": 12}})");
		     D.SetTable("CompleteEventCountAchievements", R"({"A": {"EventCompleteCount": -4}})");
		     // The percentage is not clamped at either end: -1.0 and 150.0 load as written, unlike
		     // the counts above, which have a floor of 0. Code that uses it can't rely on a range
		     // of 0 to 100.
		     D.SetTable("WaypointsDiscoveredAchievements",
		                R"({"B": {"PercentDiscovered": 150.0}, "A": {"PercentDiscovered": -1.0}})");
		     // These rows have no columns, so the key is all they carry. The repeated "B" still
		     // gives two rows, which makes the keys 0, 1, 1.
		     D.SetTable("ContractAchievments", R"({"B": {}, "A": {}, "B": {}})");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     using P = std::tuple<int32, int32>;
		     EXPECT_EQ(Tuples(Db.ScoreAchievements, &ScoreAchievementsRow::Achievement, &ScoreAchievementsRow::Score),
		               (std::vector<P>{{0, 7}, {1, 0}, {1, 3}}));
		     EXPECT_EQ(Tuples(Db.FoodConsumedAchievements, &FoodConsumedAchievementsRow::Achievement,
		                      &FoodConsumedAchievementsRow::Food),
		               (std::vector<P>{{0, 12}, {1, 0}}));
		     // The table has one row, for "A". The checked access throws if the row is missing, so
		     // the test fails instead of reading past the end.
		     EXPECT_EQ(Db.CompleteEventCountAchievements.at(0).EventCompleteCount, 0);
		     using F = std::tuple<int32, float>;
		     EXPECT_EQ(Tuples(Db.WaypointsDiscoveredAchievements, &WaypointsDiscoveredAchievementsRow::Achievement,
		                      &WaypointsDiscoveredAchievementsRow::PercentDiscovered),
		               (std::vector<F>{{0, -1.0f}, {1, 150.0f}}));
		     EXPECT_EQ(Column(Db.ContractAchievments, &ContractAchievmentsRow::Achievement),
		               (std::vector<int32>{0, 1, 1}));
	     }},
	    {"PercentDiscoveredAsIntegerFails",
	     [](FDoc& D) { D.SetColumn("WaypointsDiscoveredAchievements", "A", "PercentDiscovered", "50"); },
	     "WaypointsDiscoveredAchievements", "PercentDiscovered"},
	    {"KindKeyInOtherCaseFails", [](FDoc& D) { D.SetRow("ScoreAchievements", "a", R"({"Score": 1})"); },
	     "ScoreAchievements", ""},
	    {"KindKeyThatIsNoAchievementFails", [](FDoc& D) { D.SetRow("GalleryItemAchievements", "C", "{}"); },
	     "GalleryItemAchievements", ""},
	    {"EpitaphUseAchievementsSortByGroup",
	     [](FDoc& D) {
		     // The key is an epitaph group and the achievement is an ordinary column, the reverse
		     // of the kind tables above. The file lists "FrailMonument" first, but "None" is group
		     // 0 and sorts ahead of it.
		     D.SetTable("EpitaphUseAchievements",
		                R"({"FrailMonument": {"Achievement": "B"}, "None": {"Achievement": "A"}})");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     using P = std::tuple<int32, int32>;
		     // Each pair is group and achievement: "None" with "A" gives {0, 0}, and
		     // "FrailMonument" with "B" gives {1, 1}.
		     EXPECT_EQ(Tuples(Db.EpitaphUseAchievements, &EpitaphUseAchievementsRow::EpitaphGroup,
		                      &EpitaphUseAchievementsRow::Achievement),
		               (std::vector<P>{{0, 0}, {1, 1}}));
	     }},
	    {"EpitaphUseOfUnknownGroupFails",
	     [](FDoc& D) { D.SetRow("EpitaphUseAchievements", "frailMonument", R"({"Achievement": "A"})"); },
	     "EpitaphUseAchievements", ""},
	    {"EpitaphUseOfUnknownAchievementFails",
	     [](FDoc& D) { D.SetColumn("EpitaphUseAchievements", "None", "Achievement", R"("Z")"); },
	     "EpitaphUseAchievements", "Achievement"},
	};
} // namespace

TABLE_CASES(GuidebookTables, GuidebookCases);
