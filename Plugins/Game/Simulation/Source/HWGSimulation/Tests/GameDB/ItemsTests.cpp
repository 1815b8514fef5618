// Item tables: shape patterns into grids, the items' clamps and references, item uses and lucky finds.

#include "GameDBTableCases.h"

#include <utility>

namespace
{
	using FDoc = FGameDBTestDocument;

	// Builds a case that writes Pattern as row B's shape and expects the given grid. Bits are
	// counted row by row from the lowest one, so the cell at column x of row y is bit y * Width +
	// x: "*_*|***" sets bits 0 and 2, then 3, 4 and 5, which is 0x3D. Pattern goes between JSON
	// quotes unescaped, so a backslash or quote in it is read as JSON syntax.
	FTableCase ShapeCase(const char* Name, std::string Pattern, uint16 Width, uint16 Height, std::vector<uint32> Bits)
	{
		// The lambda owns a copy of Pattern because it can run long after this function has
		// returned. The two nullptrs fill the places where a failing case names its table and
		// column.
		return {Name, [Pattern](FDoc& D) { D.SetColumn("ItemShapes", "B", "Shape", ("\"" + Pattern + "\"").c_str()); },
		        nullptr, nullptr,
		        [Width, Height, Bits](const GameDB& Db)
		        {
			        const FInventoryGrid& Grid = Named(Db.ItemShapes, "B").Shape;
			        EXPECT_EQ(Grid.Width, Width);
			        EXPECT_EQ(Grid.Height, Height);
			        EXPECT_EQ(Grid.Bits, Bits);
			        EXPECT_EQ(Named(Db.ItemShapes, "A").Shape.Bits, std::vector<uint32>{1u}); // the sample's "*"
		        }};
	}

	// Json is written as it stands, so string values bring their own quotes and a case can also
	// pass a bare number. Only the pointer is captured: pass a literal, or text that outlives the
	// case.
	FTableCase BadShapeCase(const char* Name, const char* Json)
	{
		return {Name, [Json](FDoc& D) { D.SetColumn("ItemShapes", "A", "Shape", Json); }, "ItemShapes", "Shape"};
	}

	// Keeps the table's own order, so comparing the result checks the sorting as well as the
	// parsed keys.
	std::vector<std::pair<int32, int32>> LuckyKeys(const GameDB& Db)
	{
		std::vector<std::pair<int32, int32>> Keys;
		for (const LuckyItemsConfigsRow& Row : Db.LuckyItemsConfigs)
		{
			Keys.emplace_back(Row.Item, Row.MinAmount);
		}
		return Keys;
	}

	// Only empty columns at the outer edges are cut: "_*|_*" shrinks to width 1, while "*__|__*"
	// keeps its empty middle column and sets bits 0 and 5, which is 0x21. In the row of 33 cells
	// the last one is bit 32, the lowest bit of a second word.
	const FTableCase ItemCases[] = {
	    ShapeCase("ShapeWithGapInFirstRow", "*_*|***", 3, 2, {0x3D}),
	    ShapeCase("ShapeDropsSharedEmptyColumn", "_*|_*", 1, 2, {0x3}),
	    ShapeCase("ShapeIgnoresTrailingGaps", "**__", 2, 1, {0x3}),
	    ShapeCase("ShapeOfTwoCorners", "*__|__*", 3, 2, {0x21}),
	    ShapeCase("ShapeWiderThanOneWord", "*********************************", 33, 1, {0xFFFFFFFFu, 0x1}),
	    // The pattern ends at its first NUL: what follows is never looked at.
	    ShapeCase("ShapeEndsAtFirstNul", "**\\u0000x|", 2, 1, {0x3}),
	    BadShapeCase("EmptyShapeFails", R"("")"),
	    BadShapeCase("ShapeWithLeadingBarFails", R"("|*")"),
	    BadShapeCase("ShapeWithTrailingBarFails", R"("*|")"),
	    BadShapeCase("ShapeWithEmptyRowFails", R"("*||*")"),
	    BadShapeCase("ShapeWithRowOfGapsFails", R"("*|__")"),
	    BadShapeCase("ShapeWithOtherCharacterFails", R"("*x")"),
	    BadShapeCase("ShapeWithSpaceFails", R"("* *")"),
	    BadShapeCase("ShapeAsNumberFails", "1"),
	    {"ItemClampsAndFloors",
	     [](FDoc& D)
	     {
		     // BaseCost and GUID have a floor of 1, so 0 and -7 both load as 1. StackCount,
		     // Weight, TradeValue and RiverLossPercent stop at 0 instead.
		     D.SetColumn("Items", "A", "BaseCost", "0");
		     D.SetColumn("Items", "A", "GUID", "-7");
		     D.SetColumn("Items", "A", "StackCount", "-3");
		     D.SetColumn("Items", "A", "Weight", "-1.5");
		     D.SetColumn("Items", "A", "TradeValue", "-0.5");
		     D.SetColumn("Items", "A", "TradeForValue", "2.5");
		     // RationMoraleGain and UIOrder are signed and must come through without a floor.
		     D.SetColumn("Items", "A", "RationMoraleGain", "-2.5");
		     D.SetColumn("Items", "A", "UIOrder", "-4");
		     D.SetColumn("Items", "A", "SlotDamagePercent", "250");
		     D.SetColumn("Items", "A", "RiverLossPercent", "-1");
		     D.SetColumn("Items", "A", "DestroyOnDroppedEvent", "2");
		     D.SetColumn("Items", "B", "BaseCost", "35");
		     D.SetColumn("Items", "B", "GUID", "9001");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     const ItemsRow& A = Named(Db.Items, "A");
		     EXPECT_EQ(A.BaseCost, 1);
		     EXPECT_EQ(A.GUID, 1);
		     EXPECT_EQ(A.StackCount, 0);
		     EXPECT_EQ(A.Weight, 0.0f);
		     EXPECT_EQ(A.TradeValue, 0.0f);
		     EXPECT_EQ(A.TradeForValue, 2.5f);
		     EXPECT_EQ(A.RationMoraleGain, -2.5f);
		     EXPECT_EQ(A.UIOrder, -4);
		     // Despite the percent in its name, the column has no cap at 100.
		     EXPECT_EQ(A.SlotDamagePercent, 250);
		     EXPECT_EQ(A.RiverLossPercent, 0);
		     EXPECT_TRUE(A.DestroyOnDroppedEvent);
		     EXPECT_EQ(Named(Db.Items, "B").BaseCost, 35);
		     EXPECT_EQ(Named(Db.Items, "B").GUID, 9001);
	     }},
	    {"ItemReferencesAndType",
	     [](FDoc& D)
	     {
		     // A reference is stored as the row index of the name it holds, so "B" becomes 1. Type
		     // is an enum instead, and "Gold" becomes its number, 10.
		     D.SetColumn("Items", "B", "Shape", R"("B")");
		     D.SetColumn("Items", "B", "UnlockScenarioType", R"("B")");
		     D.SetColumn("Items", "B", "DroppedEvent", R"("B")");
		     D.SetColumn("Items", "B", "Type", R"("Gold")");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     const ItemsRow& B = Named(Db.Items, "B");
		     EXPECT_EQ(B.Shape, 1);
		     EXPECT_EQ(B.UnlockScenarioType, 1);
		     EXPECT_EQ(B.DroppedEvent, 1);
		     EXPECT_EQ(B.Type, 10);
		     EXPECT_EQ(Named(Db.Items, "A").Shape, 0);
	     }},
	    {"ItemShapeNamingNoShapeFails", [](FDoc& D) { D.SetColumn("Items", "A", "Shape", R"("*")"); }, "Items",
	     "Shape"},
	    {"ItemTypeIsCaseSensitive", [](FDoc& D) { D.SetColumn("Items", "A", "Type", R"("gold")"); }, "Items", "Type"},
	    {"ItemWeightAsIntegerFails", [](FDoc& D) { D.SetColumn("Items", "A", "Weight", "1"); }, "Items", "Weight"},
	    {"ItemUseOfUnknownItemFails", [](FDoc& D) { CopyRow(D, "ItemUses", "A", "C"); }, "ItemUses", ""},
	    {"ItemUsesKeepRepeatedItemsInFileOrder",
	     [](FDoc& D)
	     {
		     D.SetColumn("ItemUses", "A", "StatChangeAmount", "-10");
		     D.SetColumn("ItemUses", "A", "StatChanged", R"("Stamina")");
		     D.SetColumn("ItemUses", "B", "Event", R"("B")");
		     CopyRow(D, "ItemUses", "B", "B");
		     // The copy is made after A was edited, so the two A rows differ in the amount alone,
		     // 7 against -10, and their order can be told apart.
		     CopyRow(D, "ItemUses", "A", "A")["StatChangeAmount"].SetInt(7);
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     EXPECT_EQ(Column(Db.ItemUses, &ItemUsesRow::Name), (std::vector<int32>{0, 0, 1, 1}));
		     EXPECT_EQ(Db.ItemUses[0].StatChangeAmount, -10);
		     EXPECT_EQ(Db.ItemUses[0].StatChanged, 11);
		     EXPECT_EQ(Db.ItemUses[1].StatChangeAmount, 7);
		     EXPECT_EQ(Db.ItemUses[2].Event, 1);
	     }},
	    {"LuckyItemsSortByItemThenSignedAmount",
	     [](FDoc& D)
	     {
		     // The number part ends at a second "#", so "A#5#9" has the same key as "A#5". Their
		     // different chances show which came first.
		     D.SetTable("LuckyItemsConfigs", R"({"B#1": {"MaxAmount": 4, "Chance": -1}, "A#5": {"MaxAmount": 2,
		                 "Chance": 50}, "A#-2": {"MaxAmount": -3, "Chance": 0}, "A#5#9": {"MaxAmount": 1, "Chance": 1}})");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     using K = std::pair<int32, int32>;
		     // The amount is compared as a signed number, which puts -2 before 5. The equal keys
		     // stay in file order, so index 1 is "A#5" with chance 50.
		     EXPECT_EQ(LuckyKeys(Db), (std::vector<K>{{0, -2}, {0, 5}, {0, 5}, {1, 1}}));
		     EXPECT_EQ(Db.LuckyItemsConfigs[0].MaxAmount, -3); // nothing orders it against MinAmount
		     EXPECT_EQ(Db.LuckyItemsConfigs[1].Chance, 50);
		     EXPECT_EQ(Db.LuckyItemsConfigs[3].Chance, -1);
	     }},
	    {"LuckyItemWithoutAmountFails", [](FDoc& D) { CopyRow(D, "LuckyItemsConfigs", "A#0", "A"); },
	     "LuckyItemsConfigs", ""},
	    {"LuckyItemOfUnknownItemFails", [](FDoc& D) { CopyRow(D, "LuckyItemsConfigs", "A#0", "C#0"); },
	     "LuckyItemsConfigs", ""},
	};
} // namespace

// ItemCases is private to this source file, so it has to be registered here.
TABLE_CASES(ItemTables, ItemCases);
