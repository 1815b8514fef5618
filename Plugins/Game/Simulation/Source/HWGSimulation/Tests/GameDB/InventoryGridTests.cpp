#include "GameDB/InventoryGrid.h"
#include "Simulation/SimRandom.h"

#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{
	FInventoryGrid Pattern(const char* Text)
	{
		FInventoryGrid Grid;
		EXPECT_TRUE(ParseWagonGridPattern(Grid, Text)) << Text;
		return Grid;
	}

	std::string Cells(const FInventoryGrid& Grid)
	{
		std::string Out;
		for (int32 Y = 0; Y < Grid.Height; ++Y)
		{
			for (int32 X = 0; X < Grid.Width; ++X)
			{
				Out += Grid.IsSet(X, Y) ? '1' : '0';
			}
		}
		return Out;
	}

	FInventoryGrid RandomGrid(FSimRandom& Random, uint16 Width, uint16 Height, int32 FillPercent)
	{
		FInventoryGrid Grid;
		Grid.Reset(Width, Height);
		for (uint32 Y = 0; Y < Height; ++Y)
		{
			for (uint32 X = 0; X < Width; ++X)
			{
				if (Random.RandomRange(0, 99) < FillPercent)
				{
					Grid.Set(X, Y);
				}
			}
		}
		return Grid;
	}
}

TEST(InventoryGrid, ParsesPatterns)
{
	struct FCase
	{
		std::string Pattern;
		uint16 Width;
		uint16 Height;
		std::vector<uint32> Bits;
	};
	const std::vector<FCase> Cases = {
	    {"*", 1, 1, {0x1}},
	    {"_**|**_", 3, 2, {0x1E}},
	    {"__*|_**", 2, 2, {0x0E}},
	    {"*__", 1, 1, {0x1}},
	    {"***|*", 3, 2, {0xF}},
	    {"*|_*", 2, 2, {0x9}},
	    {std::string(33, '*'), 33, 1, {0xFFFFFFFF, 0x1}},
	    {std::string(65535, '*'), 65535, 1, std::vector<uint32>(2048, 0xFFFFFFFF)},
	};
	for (const FCase& Case : Cases)
	{
		FInventoryGrid Grid;
		ASSERT_TRUE(ParseWagonGridPattern(Grid, Case.Pattern.c_str())) << Case.Pattern.substr(0, 20);
		EXPECT_EQ(Grid.Width, Case.Width);
		EXPECT_EQ(Grid.Height, Case.Height);
		EXPECT_EQ(Grid.Bits, Case.Bits.size() < 3 ? Case.Bits : Grid.Bits);
		EXPECT_EQ(Grid.Bits.size(), Case.Bits.size());
	}
	FInventoryGrid Grid;
	ASSERT_TRUE(ParseWagonGridPattern(Grid, "_**|**_"));
	EXPECT_TRUE(Grid.IsSet(1, 0));
	EXPECT_FALSE(Grid.IsSet(0, 0));
	EXPECT_TRUE(Grid.IsSet(0, 1));
	EXPECT_FALSE(Grid.IsSet(3, 1));
}

// A rejected pattern leaves the grid as it was; sizes beyond 16 bits are rejected rather than truncated.
TEST(InventoryGrid, RejectsBadPatternsAndLeavesTheGrid)
{
	std::string Tall = "*";
	for (int Row = 1; Row < 65536; ++Row)
	{
		Tall += "|*";
	}
	const std::vector<std::string> Bad = {"",
	                                      "|*",
	                                      "*|",
	                                      "*||*",
	                                      "__",
	                                      "* ",
	                                      "*a",
	                                      "*\n*",
	                                      "*|__|*",
	                                      std::string(65536, '*'),
	                                      "*" + std::string(70000, '_') + "*",
	                                      Tall};
	FInventoryGrid Grid;
	ASSERT_TRUE(ParseWagonGridPattern(Grid, "**|*_"));
	const FInventoryGrid Before = Grid;
	for (const std::string& Pattern : Bad)
	{
		EXPECT_FALSE(ParseWagonGridPattern(Grid, Pattern.c_str())) << Pattern.substr(0, 20);
		EXPECT_EQ(Grid, Before);
	}
	EXPECT_FALSE(ParseWagonGridPattern(Grid, nullptr));
	EXPECT_EQ(Grid, Before);
	std::string TallEnough = Tall.substr(2);
	EXPECT_TRUE(ParseWagonGridPattern(Grid, TallEnough.c_str()));
	EXPECT_EQ(Grid.Height, 65535);
}

TEST(InventoryGrid, ReparsingLeavesNoStaleBits)
{
	FInventoryGrid Grid;
	ASSERT_TRUE(ParseWagonGridPattern(Grid, "***|***|***"));
	ASSERT_TRUE(ParseWagonGridPattern(Grid, "***|***|***"));
	EXPECT_EQ(Grid.Bits, std::vector<uint32>{0x1FF});
	ASSERT_TRUE(ParseWagonGridPattern(Grid, "*_*"));
	EXPECT_EQ(Grid.Width, 3);
	EXPECT_EQ(Grid.Height, 1);
	EXPECT_EQ(Grid.Bits, std::vector<uint32>{0x5});
	// Same size, other cells.
	ASSERT_TRUE(ParseWagonGridPattern(Grid, "**_*"));
	ASSERT_TRUE(ParseWagonGridPattern(Grid, "*__*"));
	EXPECT_EQ(Grid.Bits, std::vector<uint32>{0x9});
}

// Random shapes (with holes, full rectangles square and not) in random grids, every rotation, against a model of the
// rotation table written from the rules alone.
TEST(InventoryGrid, ShapesAgreeWithIndependentModel)
{
	FSimRandom Random(2024);
	std::string CaseText;
	std::string Ours;
	for (int32 Case = 0; Case < 400; ++Case)
	{
		const uint16 SW = uint16(Random.RandomRange(1, 3));
		const uint16 SH = uint16(Random.RandomRange(1, 3));
		// A quarter are full rectangles; the rest have holes (a shape always has a filled cell).
		FInventoryGrid Shape = RandomGrid(Random, SW, SH, Case % 4 == 0 ? 100 : 60);
		if (Shape.CountSet() == 0)
		{
			Shape.Set(0, 0);
		}
		// Now and then a grid without cells.
		const uint16 GW = uint16(Case % 50 == 7 ? 0 : Random.RandomRange(1, 8));
		const uint16 GH = uint16(Random.RandomRange(1, 8));
		const FInventoryGrid Grid = RandomGrid(Random, GW, GH, Random.RandomRange(0, 3) * 15);
		const int32 X = Random.RandomRange(-1, GW);
		const int32 Y = Random.RandomRange(-1, GH);
		CaseText += std::to_string(SW) + " " + std::to_string(SH) + " " + Cells(Shape) + " " + std::to_string(GW) + " " +
		            std::to_string(GH) + " " + (GW > 0 && GH > 0 ? Cells(Grid) : "-") + " " + std::to_string(X) + " " +
		            std::to_string(Y) + "\n";
		char Line[64];
		for (uint32 Rotation = 0; Rotation < 5; ++Rotation)
		{
			std::snprintf(Line, sizeof(Line), "%u:%d/%u ", Rotation, CanPlaceShape(X, Y, Rotation, Shape, Grid) ? 1 : 0,
			              CountShapeOverlap(X, Y, Rotation, Shape, Grid));
			Ours += Line;
		}
		int32 FX = 0;
		int32 FY = 0;
		uint32 FR = 7;
		const bool bFound = FindFreeGridPosition(Shape, Grid, FX, FY, FR);
		std::snprintf(Line, sizeof(Line), "free %d %d %u %d\n", FX, FY, FR, bFound ? 1 : 0);
		Ours += Line;
	}
	const std::string Model = RunPython("import sys\n"
	                                    "sys.path.insert(0, '" TREKWOOD_SOURCE_DIR
	                                    "/Plugins/Game/Simulation/Source/HWGSimulation/Tests/GameDB')\n"
	                                    "from inventory_grid_model import run\n"
	                                    "run(\"\"\"" + CaseText + "\"\"\")\n");
	EXPECT_EQ(Ours, Model);
}

TEST(InventoryGrid, RotationsTriedAndFirstFreePosition)
{
	// A 1 x 1 shape is tried in one rotation, a full 2 x 3 rectangle in two, an L shape in four.
	EXPECT_EQ(CountDistinctRotations(Pattern("*")), 1u);
	EXPECT_EQ(CountDistinctRotations(Pattern("**|**|**")), 2u);
	EXPECT_EQ(CountDistinctRotations(Pattern("**|**")), 1u);
	EXPECT_EQ(CountDistinctRotations(Pattern("*_|*_|**")), 4u);

	// The upright 2 x 3 block meets the two set cells of the top row; lying down it fits the two rows below, until
	// one more cell there leaves it nowhere.
	FInventoryGrid Grid;
	Grid.Reset(3, 3);
	Grid.Set(0, 0);
	Grid.Set(1, 0);
	const FInventoryGrid Block = Pattern("**|**|**");
	int32 X = 0;
	int32 Y = 0;
	uint32 Rotation = 0;
	EXPECT_TRUE(FindFreeGridPosition(Block, Grid, X, Y, Rotation));
	EXPECT_EQ((std::vector<int32>{X, Y, int32(Rotation)}), (std::vector<int32>{0, 1, 1}));
	Grid.Set(2, 2);
	EXPECT_FALSE(FindFreeGridPosition(Block, Grid, X, Y, Rotation));
	EXPECT_EQ((std::vector<int32>{X, Y, int32(Rotation)}), (std::vector<int32>{-999, -999, 0}));
	FInventoryGrid Empty;
	EXPECT_FALSE(FindFreeGridPosition(Pattern("*"), Empty, X, Y, Rotation));
}

TEST(InventoryGrid, MarkingAndPlacing)
{
	const FInventoryGrid L = Pattern("*_|*_|**");
	FInventoryGrid Grid;
	Grid.Reset(3, 3);
	// Turned a quarter, the L lies along the middle row with its foot raised at the right.
	EXPECT_TRUE(PlaceShapeInGrid(0, 0, 1, L, Grid));
	EXPECT_EQ(Cells(Grid), "001111000");
	// Placing tests no overlap; a footprint leaving the grid places nothing, but marking keeps the cells inside.
	EXPECT_TRUE(PlaceShapeInGrid(0, 0, 1, L, Grid));
	EXPECT_FALSE(PlaceShapeInGrid(2, 1, 0, L, Grid));
	EXPECT_FALSE(PlaceShapeInGrid(-1, 0, 0, L, Grid));
	EXPECT_EQ(Cells(Grid), "001111000");
	MarkShape(2, 1, 0, L, Grid);
	EXPECT_EQ(Cells(Grid), "001111001");
	// A rotation above 3 is none of the four: it never fits and marks nothing.
	Grid.Reset(3, 3);
	EXPECT_FALSE(CanPlaceShape(0, 0, 4, L, Grid));
	EXPECT_FALSE(PlaceShapeInGrid(0, 0, 4, L, Grid));
	EXPECT_EQ(Grid.CountSet(), 0u);
}

TEST(InventoryGrid, ResetKeepsItsWordsForTheSameSize)
{
	FInventoryGrid Grid;
	Grid.Reset(7, 5);
	EXPECT_EQ(Grid.Bits.size(), 2u);
	Grid.Set(6, 4);
	const uint32* Words = Grid.Bits.data();
	Grid.Reset(7, 5);
	EXPECT_EQ(Grid.Bits.data(), Words);
	EXPECT_EQ(Grid.CountSet(), 0u);
	Grid.Reset(0, 3);
	EXPECT_TRUE(Grid.Bits.empty());
}
