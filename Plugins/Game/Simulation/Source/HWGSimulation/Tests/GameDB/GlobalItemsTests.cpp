// The single row of items by role: fifteen required references into "Items".

#include "GameDBTableCases.h"

namespace
{
	using FDoc = FGameDBTestDocument;

	// Loads takes an edit and a check of the result. Fails takes the table and column that the
	// error must name, and FailsAnyColumn takes the table only, since a row that is a plain string
	// has no column to blame.
	const FGameDBTableCase GlobalItemCases[] = {
	    Loads(
	        "RolesResolveAndMayShareAnItem",
	        [](FDoc& D)
	        {
		        D.SetColumn("GlobalItems", nullptr, "Toolbox", R"("B")");
		        D.SetColumn("GlobalItems", nullptr, "Money", R"("B")");
		        D.SetColumn("GlobalItems", nullptr, "WagonWheel", R"("A")");
		        // A column the row does not know must not stop the load, whatever JSON its value
		        // holds.
		        D.SetColumn("GlobalItems", nullptr, "Unread", "[1, {}]");
	        },
	        [](const GameDB& Db)
	        {
		        const GlobalItemsRow& G = Db.GlobalItems;
		        EXPECT_EQ(G.Toolbox, 1);
		        EXPECT_EQ(G.Money, 1);
		        EXPECT_EQ(G.WagonWheel, 0);
		        // Clothes was not edited and keeps the sample's "A", index 0.
		        EXPECT_EQ(G.Clothes, 0);
	        }),
	    Loads(
	        "RolesFollowTheSortedItems",
	        [](FDoc& D)
	        {
		        // An item sorting before "A" moves both sample items one place on.
		        AppendRowCopy(D, "Items", "A", "0Item");
		        // The sorted items are now "0Item", "A", "B", so "A" moves from index 0 to 1.
		        D.SetColumn("GlobalItems", nullptr, "Harmonica", R"("0Item")");
	        },
	        [](const GameDB& Db)
	        {
		        EXPECT_EQ(Db.GlobalItems.Harmonica, 0);
		        EXPECT_EQ(Db.GlobalItems.Nitro, 1);
		        // Following the stored index back into Items proves that it refers to the table in
		        // its final sorted order.
		        EXPECT_EQ(Db.Items[Db.GlobalItems.Nitro].Name, "A");
	        }),
	    Fails(
	        "MissingToolboxFails", [](FDoc& D) { D.RemoveColumn("GlobalItems", nullptr, "Toolbox"); }, "GlobalItems",
	        "Toolbox"),
	    Fails(
	        "CoffeeAsNumberFails", [](FDoc& D) { D.SetColumn("GlobalItems", nullptr, "Coffee", "0"); }, "GlobalItems",
	        "Coffee"),
	    Fails(
	        "UnknownBaitFails", [](FDoc& D) { D.SetColumn("GlobalItems", nullptr, "Bait", R"("Worms")"); },
	        "GlobalItems", "Bait"),
	    FailsAnyColumn(
	        "RowThatIsNoObjectFails", [](FDoc& D) { D.SetTable("GlobalItems", R"("A")"); }, "GlobalItems"),
	};
} // namespace

GAMEDB_TABLE_CASES(GlobalItemTables, GlobalItemCases);
