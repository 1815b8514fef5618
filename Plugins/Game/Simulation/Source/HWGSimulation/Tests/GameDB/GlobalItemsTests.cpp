// The single row of items by role: fifteen required references into "Items".

#include "GameDBTableCases.h"

namespace
{
	using FDoc = FGameDBTestDocument;

	const FTableCase GlobalItemCases[] = {
	    {"RolesResolveAndMayShareAnItem",
	     [](FDoc& D)
	     {
		     D.SetColumn("GlobalItems", nullptr, "Toolbox", R"("B")");
		     D.SetColumn("GlobalItems", nullptr, "Money", R"("B")");
		     D.SetColumn("GlobalItems", nullptr, "Unread", "[1, {}]");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     const GlobalItemsRow& G = Db.GlobalItems;
		     EXPECT_EQ(G.Toolbox, 1);
		     EXPECT_EQ(G.Money, 1);
		     EXPECT_EQ(G.WagonWheel, 0);
		     EXPECT_EQ(G.Clothes, 0);
	     }},
	    {"RolesFollowTheSortedItems",
	     [](FDoc& D)
	     {
		     // An item sorting before "A" moves both sample items one place on.
		     CopyRow(D, "Items", "A", "0Item");
		     D.SetColumn("GlobalItems", nullptr, "Harmonica", R"("0Item")");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     EXPECT_EQ(Db.GlobalItems.Harmonica, 0);
		     EXPECT_EQ(Db.GlobalItems.Nitro, 1);
		     EXPECT_EQ(Db.Items[Db.GlobalItems.Nitro].Name, "A");
	     }},
	    {"MissingToolboxFails", [](FDoc& D) { D.RemoveColumn("GlobalItems", nullptr, "Toolbox"); }, "GlobalItems",
	     "Toolbox"},
	    {"CoffeeAsNumberFails", [](FDoc& D) { D.SetColumn("GlobalItems", nullptr, "Coffee", "0"); }, "GlobalItems",
	     "Coffee"},
	    {"UnknownBaitFails", [](FDoc& D) { D.SetColumn("GlobalItems", nullptr, "Bait", R"("Worms")"); }, "GlobalItems",
	     "Bait"},
	    {"RowThatIsNoObjectFails", [](FDoc& D) { D.SetTable("GlobalItems", R"("A")"); }, "GlobalItems"},
	};
} // namespace

TABLE_CASES(GlobalItemTables, GlobalItemCases);
