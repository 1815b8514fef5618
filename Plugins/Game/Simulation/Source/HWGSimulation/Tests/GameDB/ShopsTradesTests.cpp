// Shop and trade tables: name-only groups, trades and shop wares by two-part keys, clamps of years, counts and
// multipliers, and starter kits.

#include "GameDBTableCases.h"

#include <utility>

namespace
{
	using FDoc = FGameDBTestDocument;

	// Projects two int32 columns into pairs, in row order and with duplicates kept, so that one
	// comparison covers row count, sort order and resolved keys. The columns come as pointers to
	// members, which ties both to the same row type. An empty table gives an empty vector.
	template <typename RowT>
	std::vector<std::pair<int32, int32>> Pairs(const std::vector<RowT>& Rows, int32 RowT::*First, int32 RowT::*Second)
	{
		std::vector<std::pair<int32, int32>> Out;
		for (const RowT& Row : Rows)
		{
			Out.emplace_back(Row.*First, Row.*Second);
		}
		return Out;
	}

	using FPairs = std::vector<std::pair<int32, int32>>;

	// Builds a failure case whose edit stores a JSON array where a row object is expected. The
	// lambda copies the pointers and not the text, so the arguments must outlive the case, as the
	// string literals passed below do.
	FTableCase NotObjectCase(const char* Name, const char* Table, const char* Key)
	{
		return {Name, [Table, Key](FDoc& D) { D.SetRow(Table, Key, "[]"); }, Table, ""};
	}

	// Entries are filled by position: name, edit, the table and column of an expected failure,
	// then the check to run after a load. Cases that must load pass null for table and column;
	// cases that must fail end before the check, as they have no loaded database to look at. Keep
	// the positions in step, since swapping table and column would still compile.
	const FTableCase ShopTradeCases[] = {
	    {"NameOnlyTablesAcceptAnyObject",
	     [](FDoc& D)
	     {
		     // Adds the third group, which the key C#B further down refers to; that key then loads
		     // as group 2, item 1.
		     D.SetRow("TradeExcludedItemGroups", "C", R"({"Note": "ignored"})");
		     D.SetRow("TradeFallbackGroups", "C", "{}");
		     // The whole table is replaced, so sample rows play no part. B is written ahead of A,
		     // yet the items must come out as 0, 1.
		     D.SetTable("TradeFallbacks", R"({"B": {"Ignored": 1}, "A": {}})");
		     D.SetRow("TradeExcludedItemElements", "C#B", "{}");
		     D.SetRow("TradeFallbackItems", "C#A", R"({"x": null})");
		     D.SetRow("ShopStarterKitsShops", "B#A", "{}");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     EXPECT_EQ(Column(Db.TradeFallbacks, &TradeFallbacksRow::Item), (std::vector<int32>{0, 1}));
		     // back() refers into the temporary vector that Pairs returns. It lives until the
		     // comparison is done, so the reference must not be kept beyond it.
		     EXPECT_EQ(Pairs(Db.TradeExcludedItemElements, &TradeExcludedItemElementsRow::Group,
		                     &TradeExcludedItemElementsRow::Item)
		                   .back(),
		               std::make_pair(2, 1));
		     EXPECT_EQ(Pairs(Db.TradeFallbackItems, &TradeFallbackItemsRow::Group, &TradeFallbackItemsRow::Item).back(),
		               std::make_pair(2, 0));
		     // The parentheses around the braced list stop the preprocessor from splitting the
		     // macro arguments at its commas. The added B#A is the pair 1, 0 and sorts between the
		     // two sample rows.
		     EXPECT_EQ(Pairs(Db.ShopStarterKitsShops, &ShopStarterKitsShopsRow::Shop, &ShopStarterKitsShopsRow::Kit),
		               (FPairs{{0, 0}, {1, 0}, {1, 1}}));
	     }},
	    NotObjectCase("ExcludedGroupThatIsNoObjectFails", "TradeExcludedItemGroups", "C"),
	    NotObjectCase("FallbackThatIsNoObjectFails", "TradeFallbacks", "B"),
	    NotObjectCase("FallbackItemThatIsNoObjectFails", "TradeFallbackItems", "B#B"),
	    NotObjectCase("KitShopThatIsNoObjectFails", "ShopStarterKitsShops", "A#B"),
	    {"FallbackOfUnknownItemFails", [](FDoc& D) { D.SetRow("TradeFallbacks", "Z", "{}"); }, "TradeFallbacks", ""},
	    {"TradesReadTwoPartsAndClampCounts",
	     [](FDoc& D)
	     {
		     // The rows are written in the reverse of their sorted order. Everything after the
		     // second key part is ignored, so A#B#further#text loads as the pair 0, 1.
		     D.SetTable("Trades", R"({"B#A": {"Weight": 1.0, "Min": 1, "Max": 2, "ValueFactor": 1.0},
		                 "A#B#further#text": {"Weight": -0.5, "Min": -2, "Max": -1, "ValueFactor": -1.5},
		                 "A#A": {"Weight": 2.0, "Min": 5, "Max": 3, "ValueFactor": 0.5}})");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     EXPECT_EQ(Pairs(Db.Trades, &TradesRow::TradeGroup, &TradesRow::Item), (FPairs{{0, 0}, {0, 1}, {1, 0}}));
		     const TradesRow& Clamped = Db.Trades[1];
		     // Row 1 is the A#B trade: its counts of -2 and -1 are raised to 0, while its negative
		     // weight and value factor are kept.
		     EXPECT_EQ(std::make_pair(Clamped.Min, Clamped.Max), std::make_pair(0, 0));
		     EXPECT_EQ(Clamped.Weight, -0.5f);
		     EXPECT_EQ(Clamped.ValueFactor, -1.5f);
		     EXPECT_EQ(std::make_pair(Db.Trades[0].Min, Db.Trades[0].Max), std::make_pair(5, 3)); // not ordered
	     }},
	    {"TradeOfUnknownGroupFails", [](FDoc& D) { CopyRow(D, "Trades", "A#A", "Z#A"); }, "Trades", ""},
	    {"ShopClamps",
	     [](FDoc& D)
	     {
		     // Negative multipliers, years and trade counts are raised to 0, so -0.25, -1848 and
		     // -1 all load as 0. The 1.75 set for shop B shows that the multiplier is not capped
		     // at 1.
		     D.SetColumn("Shops", "A", "CostMultiply", "-0.25");
		     D.SetColumn("Shops", "A", "StartYear", "-1848");
		     D.SetColumn("Shops", "A", "EndYear", "1840");
		     D.SetColumn("Shops", "B", "CostMultiply", "1.75");
		     D.SetColumn("TradeGroups", "A", "MaxTrades", "-1");
		     D.SetColumn("TradeGroups", "B", "MaxTrades", "4");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     EXPECT_EQ(Named(Db.Shops, "A").CostMultiply, 0.0f);
		     EXPECT_EQ(Named(Db.Shops, "A").StartYear, 0);
		     EXPECT_EQ(Named(Db.Shops, "A").EndYear, 1840);
		     EXPECT_EQ(Named(Db.Shops, "B").CostMultiply, 1.75f);
		     EXPECT_EQ(Named(Db.TradeGroups, "A").MaxTrades, 0);
		     EXPECT_EQ(Named(Db.TradeGroups, "B").MaxTrades, 4);
	     }},
	    {"ShopItemsAndWagons",
	     [](FDoc& D)
	     {
		     // A#B is written second but sorts first, so row 0 has its start year raised from -1
		     // to 0 and row 1 its stacks raised from -3 to 0.
		     D.SetTable("ShopItems", R"({"B#A": {"StartYear": 1845, "EndYear": 1850, "StacksAvailable": -3},
		                                 "A#B": {"StartYear": -1, "EndYear": 0, "StacksAvailable": 9}})");
		     // Both rows share shop B, which leaves the wagon to decide the order: B#A comes
		     // first, and the end year of -2 in B#B shows up as 0 in row 1.
		     D.SetTable("ShopWagons", R"({"B#B": {"StartYear": 1, "EndYear": -2}, "B#A": {"StartYear": 3,
		                                  "EndYear": 4}})");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     EXPECT_EQ(Pairs(Db.ShopItems, &ShopItemsRow::Name, &ShopItemsRow::Item), (FPairs{{0, 1}, {1, 0}}));
		     EXPECT_EQ(Db.ShopItems[0].StartYear, 0);
		     EXPECT_EQ(Db.ShopItems[0].StacksAvailable, 9);
		     EXPECT_EQ(Db.ShopItems[1].StacksAvailable, 0);
		     EXPECT_EQ(Db.ShopItems[1].EndYear, 1850);
		     EXPECT_EQ(Pairs(Db.ShopWagons, &ShopWagonsRow::Name, &ShopWagonsRow::Wagon), (FPairs{{1, 0}, {1, 1}}));
		     EXPECT_EQ(Db.ShopWagons[1].EndYear, 0);
	     }},
	    {"ShopItemWithShopKeyAloneFails", [](FDoc& D) { CopyRow(D, "ShopItems", "A#A", "A"); }, "ShopItems", ""},
	    {"ShopItemWithEmptyShopFails", [](FDoc& D) { CopyRow(D, "ShopItems", "A#A", "#A"); }, "ShopItems", ""},
	    {"ShopWagonOfUnknownWagonFails", [](FDoc& D) { CopyRow(D, "ShopWagons", "A#A", "A#C"); }, "ShopWagons", ""},
	    {"StarterKits",
	     [](FDoc& D)
	     {
		     // The display order may be negative and is kept as it is.
		     D.SetColumn("ShopStarterKits", "A", "UIOrder", "-5");
		     D.SetColumn("ShopStarterKits", "A", "Wagon", R"("B")");
		     D.SetColumn("ShopStarterKits", "A", "VisualLink", R"("Kit_A")");
		     // Stack counts have a floor of 1 rather than 0: both 0 and -4 become 1, and 6 is
		     // kept.
		     D.SetTable("ShopStarterKitItems", R"({"B#A": {"StackCount": 0}, "A#B": {"StackCount": -4},
		                                           "A#A": {"StackCount": 6}})");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     const ShopStarterKitsRow& A = Named(Db.ShopStarterKits, "A");
		     EXPECT_EQ(A.UIOrder, -5);
		     EXPECT_EQ(A.Wagon, 1);
		     EXPECT_EQ(A.VisualLink, "Kit_A");
		     EXPECT_EQ(Pairs(Db.ShopStarterKitItems, &ShopStarterKitItemsRow::Kit, &ShopStarterKitItemsRow::Item),
		               (FPairs{{0, 0}, {0, 1}, {1, 0}}));
		     // The counts follow the sorted keys A#A, A#B, B#A and not the order in the text,
		     // hence 6 comes first.
		     EXPECT_EQ(Column(Db.ShopStarterKitItems, &ShopStarterKitItemsRow::StackCount),
		               (std::vector<int32>{6, 1, 1}));
	     }},
	    {"StarterKitItemOfUnknownKitFails", [](FDoc& D) { CopyRow(D, "ShopStarterKitItems", "A#A", "Z#A"); },
	     "ShopStarterKitItems", ""},
	};
} // namespace

// New cases go into the array above; this line just names the suite and hands the array over.
TABLE_CASES(ShopTradeTables, ShopTradeCases);
