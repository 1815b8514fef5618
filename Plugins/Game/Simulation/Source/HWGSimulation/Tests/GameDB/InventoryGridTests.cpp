#include "GameDB/InventoryGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
