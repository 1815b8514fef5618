#pragma once

// The landscape's tile grid: two rows (0 the trail, 1 the background) of cells, addressed by an absolute column index
// that grows along the journey. Answers are cached, so a column asked for again shows the same tile; locations reserve
// their footprint, whose tiles are never asked for; columns that have all been shown are dropped once enough gather.
// Nothing here is random: the tile choice is a function handed in by the owner.

#include "Core/Name.h"

#include <functional>
#include <utility>
#include <vector>

// A fetch's answer.
struct FTileInfo
{
	bool IsLocation = false;
	// Part of a location's footprint other than its anchor: shows nothing of its own.
	bool IsSkipLoad = false;
	// For footprint tiles, the absolute index of the location's start column; 0 otherwise.
	int32 LocationTileIndex = 0;
	FName Visualizer;

	bool operator==(const FTileInfo& Other) const = default;
};

struct FTileCell
{
	// Only in a location's anchor cell: the (column offset, row) cells the location covers, from its start column.
	std::vector<std::pair<int32, int32>> Footprint;
	int32 LocationTileIndex = 0;
	bool bHasVisualizer = false;
	FName Visualizer;
	bool bFetched = false;
	bool bIsLocation = false;
	bool bIsSkipLoad = false;

	FTileInfo ToInfo() const;
};

class FTileGrid
{
public:
	// (row, absolute index) -> a fresh cell for that place.
	using FGenerator = std::function<FTileCell(int32 Row, int32 Index)>;

	static constexpr int32 TrailRow = 0;
	static constexpr int32 BackgroundRow = 1;
	// Leading columns done in every row that make compaction worth it.
	static constexpr int32 CompactAfter = 11;
	// How far past the trail row's end a location starts sliding left.
	static constexpr int32 PlacementLead = 10;
	// The grid holds no column this many or more past its first column, so nothing the content asks for can make it
	// unbounded: a fetch there is answered afresh and not kept, a location's counts are clamped to this many either
	// way and its cells from there on are left out, each with a warning. A screen shows a few dozen columns and a
	// location covers a few dozen more.
	static constexpr int32 MaxColumns = 1 << 16;

	explicit FTileGrid(FGenerator InGenerator = {})
	    : Generator(std::move(InGenerator))
	{
	}

	void SetGenerator(FGenerator InGenerator) { Generator = std::move(InGenerator); }

	// The cell of Row at absolute Index, asking the generator when the cell holds nothing yet.
	FTileInfo Fetch(int32 Row, int32 Index);
	// Places a location, compacts, and returns the allocated width. A location without any footprint cell is not
	// placed (a warning says so) and the width is returned as it stands.
	int32 DeployLocation(FName Location, int32 LocationWidth, int32 ArrivalTiles, int32 DepartureTiles);
	// The length of the longest row.
	int32 GetTilesAllocated() const;

	int32 GetFirstColumn() const { return FirstColumn; }
	const std::vector<std::vector<FTileCell>>& GetRows() const { return Rows; }

private:
	FTileCell Generate(int32 Row, int32 Index) const;
	FTileCell& CellAt(int32 Column, int32 Row);
	bool IsFree(int64 Column, int32 Row) const;
	void Compact();

	std::vector<std::vector<FTileCell>> Rows;
	FGenerator Generator;
	int32 FirstColumn = 0;
};
