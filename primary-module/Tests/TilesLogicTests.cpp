// The tiles logic: the worked placement on an empty grid, caching, compaction, placement beside fetched tiles and the
// location that covers nothing. The random sequences against a model run through `trekwood tiles`.

#include "TilesLogicComponent.h"

#include "Logging/OutputDevice.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace
{
	// Names each tile by its row and index and counts what it was asked.
	class UCountingTiles : public UTilesLogicComponent
	{
	public:
		FName RequestRandomTrailTile(int32 Index) override
		{
			TrailAsks.push_back(Index);
			return FName(("t" + std::to_string(Index) + "." + std::to_string(Round)).c_str());
		}
		FName RequestRandomBackgroundTile(int32 Index) override
		{
			BackgroundAsks.push_back(Index);
			return FName(("b" + std::to_string(Index) + "." + std::to_string(Round)).c_str());
		}
		std::vector<int32> TrailAsks;
		std::vector<int32> BackgroundAsks;
		// Bumped by a test so that a second answer for the same index differs from the first.
		int32 Round = 0;
	};

	class TilesLogicTest : public ::testing::Test
	{
	protected:
		void TearDown() override { DestroyObject(Tiles); }
		UCountingTiles* Tiles = NewObject<UCountingTiles>();

		void FetchBoth(int32 First, int32 Last)
		{
			for (int32 Index = First; Index <= Last; ++Index)
			{
				Tiles->FetchTrailTile(Index);
				Tiles->FetchBackgroundTile(Index);
			}
		}
		const FTileCell& Cell(int32 Row, int32 Column) const
		{
			return Tiles->GetGrid().GetRows().at(static_cast<size_t>(Row)).at(static_cast<size_t>(Column));
		}
	};
}

TEST_F(TilesLogicTest, ALocationOnAnEmptyGridSlidesToItsArrivalTilesAndIsAnsweredWithoutAsking)
{
	EXPECT_EQ(Tiles->DeployLocation(FName("X"), 3, 2, 1), 6);
	// Start column 2: the two arrival tiles land on background columns 0 and 1.
	const FTileCell& Anchor = Cell(0, 2);
	EXPECT_TRUE(Anchor.bIsLocation);
	EXPECT_FALSE(Anchor.bIsSkipLoad);
	EXPECT_EQ(Anchor.LocationTileIndex, 0);
	const std::vector<std::pair<int32, int32>> Footprint = {{0, 0}, {1, 0}, {2, 0}, {-2, 1}, {-1, 1},
	                                                        {0, 1}, {1, 1}, {2, 1}, {3, 1}};
	EXPECT_EQ(Anchor.Footprint, Footprint);
	for (int32 Column : {3, 4})
	{
		EXPECT_TRUE(Cell(0, Column).bIsSkipLoad) << Column;
		EXPECT_EQ(Cell(0, Column).LocationTileIndex, 2) << Column;
	}
	for (int32 Column = 0; Column <= 5; ++Column)
	{
		EXPECT_TRUE(Cell(1, Column).bIsSkipLoad) << Column;
		EXPECT_EQ(Cell(1, Column).LocationTileIndex, 2) << Column;
	}

	EXPECT_EQ(Tiles->FetchTrailTile(2), (FTileInfo{true, false, 0, FName("X")}));
	EXPECT_EQ(Tiles->FetchTrailTile(3), (FTileInfo{true, true, 2, FName("X")}));
	EXPECT_EQ(Tiles->FetchBackgroundTile(0), (FTileInfo{true, true, 2, FName("X")}));
	EXPECT_TRUE(Tiles->TrailAsks.empty());
	EXPECT_TRUE(Tiles->BackgroundAsks.empty());
	// Growth cells before the location are asked for like any other.
	EXPECT_EQ(Tiles->FetchTrailTile(0).Visualizer, FName("t0.0"));
}

TEST_F(TilesLogicTest, AColumnAskedForAgainShowsTheSameTileUntilItIsDropped)
{
	EXPECT_EQ(Tiles->FetchTrailTile(5), Tiles->FetchTrailTile(5));
	EXPECT_EQ(Tiles->TrailAsks, std::vector<int32>{5});

	// Ten done columns are kept; the eleventh makes the next deployment drop them all.
	FetchBoth(0, 9);
	Tiles->DeployLocation(FName("Camp"), 1, 0, 0);
	EXPECT_EQ(Tiles->GetGrid().GetFirstColumn(), 0);
	FetchBoth(10, 10);
	Tiles->DeployLocation(FName("Ford"), 1, 0, 0);
	EXPECT_EQ(Tiles->GetGrid().GetFirstColumn(), 11);

	// A dropped column is asked afresh every time and kept nowhere.
	Tiles->Round = 1;
	const size_t Asked = Tiles->TrailAsks.size();
	EXPECT_EQ(Tiles->FetchTrailTile(3).Visualizer, FName("t3.1"));
	EXPECT_EQ(Tiles->FetchTrailTile(3).Visualizer, FName("t3.1"));
	EXPECT_EQ(Tiles->TrailAsks.size(), Asked + 2);
	EXPECT_EQ(Tiles->GetGrid().GetFirstColumn(), 11);
}

TEST_F(TilesLogicTest, CompactionKeepsAbsoluteIndicesAndStopsAtTheFirstColumnNotShownInEveryRow)
{
	FetchBoth(0, 12);
	Tiles->FetchTrailTile(13); // shown in the trail row only
	const int32 Allocated = Tiles->DeployLocation(FName("Mill"), 2, 1, 1);
	EXPECT_EQ(Tiles->GetGrid().GetFirstColumn(), 13);
	// The location started at absolute 14 (right of the fetched 13), and its cells still say so.
	const FTileInfo Info = Tiles->FetchTrailTile(15);
	EXPECT_EQ(Info, (FTileInfo{true, true, 14, FName("Mill")}));
	EXPECT_EQ(Tiles->FetchTrailTile(13).Visualizer, FName("t13.0"));
	EXPECT_EQ(Allocated, Tiles->GetTilesAllocated());
}

TEST_F(TilesLogicTest, PlacementSlidesLeftUntilAFetchedTileOrLocationWouldBeTouched)
{
	struct FCase
	{
		const char* Name;
		std::function<void(UCountingTiles&)> Before;
		int32 Width, Arrival, Departure;
		int32 ExpectedStart; // absolute index of the anchor
	};
	const FCase Cases[] = {
	    {"next to fetched trail tiles", [](UCountingTiles& T) { for (int32 I = 0; I < 6; ++I) T.FetchTrailTile(I); },
	     2, 0, 0, 6},
	    {"arrival tiles stop at a fetched background tile",
	     [](UCountingTiles& T)
	     {
		     T.FetchTrailTile(0);
		     T.FetchBackgroundTile(4);
	     },
	     1, 3, 0, 8},
	    {"a second location sits right of the first", [](UCountingTiles& T) { T.DeployLocation(FName("A"), 2, 0, 0); },
	     2, 0, 0, 2},
	    {"a background-only footprint never reaches a negative column", [](UCountingTiles&) {}, 0, 2, 1, 2},
	    // Its cells start right of the anchor, which still needs a column of the grid.
	    {"a footprint starting right of its anchor keeps the anchor in the grid", [](UCountingTiles&) {}, 0, -1, 3, 0},
	};
	for (const FCase& Case : Cases)
	{
		UCountingTiles* Fresh = NewObject<UCountingTiles>();
		Case.Before(*Fresh);
		Fresh->DeployLocation(FName("L"), Case.Width, Case.Arrival, Case.Departure);
		const auto& Rows = Fresh->GetGrid().GetRows();
		int32 Found = -1;
		for (size_t Column = 0; Column < Rows[0].size(); ++Column)
		{
			if (Rows[0][Column].Visualizer == FName("L") && !Rows[0][Column].Footprint.empty())
			{
				Found = static_cast<int32>(Column) + Fresh->GetGrid().GetFirstColumn();
			}
		}
		EXPECT_EQ(Found, Case.ExpectedStart) << Case.Name;
		DestroyObject(Fresh);
	}
}

TEST_F(TilesLogicTest, ALocationCoveringNoTileIsNotPlacedAndSaysSo)
{
	FetchBoth(0, 2);
	FBufferedOutputDevice Log;
	GLog->AddOutputDevice(&Log);
	EXPECT_EQ(Tiles->DeployLocation(FName("Nowhere"), 0, 1, -1), 3);
	GLog->RemoveOutputDevice(&Log);
	EXPECT_EQ(Tiles->GetTilesAllocated(), 3);
	for (const auto& Row : Tiles->GetGrid().GetRows())
	{
		for (const FTileCell& Cell : Row)
		{
			EXPECT_FALSE(Cell.bIsLocation);
		}
	}
	ASSERT_EQ(Log.GetLines().size(), 1u);
	EXPECT_TRUE(Log.GetLines()[0].Data.Contains("covers no tile"));
	EXPECT_EQ(Log.GetLines()[0].Verbosity, ELogVerbosity::Warning);
}

// The grid holds at most MaxColumns columns past its first, whatever the content asks: past it a fetch is answered
// afresh and not kept, a location's counts are clamped and its cells out of the grid left out, each with a warning;
// and numbers at either end of int32 overflow nothing (the sanitizers would say).
TEST_F(TilesLogicTest, NothingTheContentAsksForGrowsTheGridPastItsCeiling)
{
	constexpr int32 Max = FTileGrid::MaxColumns;
	constexpr int32 Big = std::numeric_limits<int32>::max(), Small = std::numeric_limits<int32>::min();
	struct FCase
	{
		const char* Name;
		std::function<void(UCountingTiles&)> Steps;
		int32 Allocated;
		const char* Warning; // in the one warning line, or null for none
	};
	const FCase Cases[] = {
	    {"a fetch just inside is kept", [](UCountingTiles& T) { T.FetchTrailTile(Max - 1); }, Max, nullptr},
	    {"a fetch at the ceiling is not", [](UCountingTiles& T) { T.FetchTrailTile(Max); }, 0, "not kept"},
	    {"nor one at the end of int32", [](UCountingTiles& T) { T.FetchBackgroundTile(Big); }, 0, "not kept"},
	    {"one at its start is a dropped column", [](UCountingTiles& T) { T.FetchTrailTile(Small); }, 0, nullptr},
	    {"a huge width is clamped", [](UCountingTiles& T) { T.DeployLocation(FName("L"), Big, 0, 0); }, Max,
	     "clamped"},
	    {"arrival tiles left of column 0 are left out",
	     [](UCountingTiles& T) { T.DeployLocation(FName("L"), 1, 20, 0); }, 11, "left out"},
	    {"counts at both ends of int32", [](UCountingTiles& T) { T.DeployLocation(FName("L"), Big, Small, Big); },
	     Max, "clamped"},
	    {"a location with no room before the ceiling is not placed",
	     [](UCountingTiles& T)
	     {
		     T.FetchTrailTile(Max - 1);
		     T.DeployLocation(FName("L"), 1, 0, 0);
	     },
	     Max, "nothing is placed"},
	};
	for (const FCase& Case : Cases)
	{
		UCountingTiles* Fresh = NewObject<UCountingTiles>();
		FBufferedOutputDevice Log;
		GLog->AddOutputDevice(&Log);
		Case.Steps(*Fresh);
		GLog->RemoveOutputDevice(&Log);
		EXPECT_EQ(Fresh->GetTilesAllocated(), Case.Allocated) << Case.Name;
		for (const auto& Row : Fresh->GetGrid().GetRows())
		{
			EXPECT_LE(Row.size(), size_t(Max)) << Case.Name;
		}
		bool bWarned = false;
		for (const auto& Line : Log.GetLines())
		{
			bWarned = bWarned || (Case.Warning && Line.Verbosity == ELogVerbosity::Warning && Line.Data.Contains(Case.Warning));
		}
		EXPECT_EQ(bWarned, Case.Warning != nullptr) << Case.Name;
		DestroyObject(Fresh);
	}
}
