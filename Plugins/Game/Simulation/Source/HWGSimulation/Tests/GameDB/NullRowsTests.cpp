// The table that names the null row of sixteen tables.

#include "GameDBTableCases.h"

#include <vector>

namespace
{
	std::vector<FGameDBTableCase> Cases()
	{
		using D = FGameDBTestDocument;
		return {
		    Loads(
		        "NullRowIsItsPositionAfterSorting",
		        [](D& Doc)
		        {
			        // "0" sorts before "A", so the null quest "A" moves from the file's first row to index 1.
			        AppendRowCopy(Doc, "Quests", "A", "0");
			        Doc.SetColumn("GlobalNulls", nullptr, "Region", R"("B")");
			        Doc.SetColumn("GlobalNulls", nullptr, "Leg", R"("B")");
		        },
		        [](const GameDB& Db)
		        {
			        // The sample may hold rows of its own after "A" and "B" (sample_rows.py).
			        ASSERT_GE(Db.Quests.size(), 3u);
			        EXPECT_EQ(Db.Quests[0].Name, "0");
			        EXPECT_EQ(Db.Quests[1].Name, "A");
			        EXPECT_EQ(Db.GlobalNulls.Quest, 1);
			        EXPECT_EQ(Db.GlobalNulls.Region, 1);
			        EXPECT_EQ(Db.GlobalNulls.Leg, 1);
			        EXPECT_EQ(Db.GlobalNulls.Scenario, 0);
			        EXPECT_EQ(Db.GlobalNulls.FishingFishGroup, 0);
		        }),
		    Fails(
		        "QuestGivenAsRowIndexFails", [](D& Doc) { Doc.SetColumn("GlobalNulls", nullptr, "Quest", "0"); },
		        "GlobalNulls", "Quest"),
		    Fails(
		        "WagonThatNamesNoRowFails", [](D& Doc) { Doc.SetColumn("GlobalNulls", nullptr, "Wagon", R"("Z")"); },
		        "GlobalNulls", "Wagon"),
		    Fails(
		        "ScenarioNameComparedExactly",
		        [](D& Doc) { Doc.SetColumn("GlobalNulls", nullptr, "Scenario", R"("a")"); }, "GlobalNulls", "Scenario"),
		};
	}
} // namespace

GAMEDB_TABLE_CASES(NullRowsTable, Cases());
