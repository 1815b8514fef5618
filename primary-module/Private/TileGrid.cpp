#include "TileGrid.h"

#include "Logging/LogMacros.h"

#include <algorithm>

DEFINE_LOG_CATEGORY_STATIC(LogTilesLogic, Log, All);

FTileInfo FTileCell::ToInfo() const
{
	FTileInfo Info;
	Info.IsLocation = bIsLocation;
	Info.IsSkipLoad = bIsSkipLoad;
	Info.LocationTileIndex = LocationTileIndex;
	Info.Visualizer = bHasVisualizer ? Visualizer : FName();
	return Info;
}

FTileCell FTileGrid::Generate(int32 Row, int32 Index) const
{
	if (Generator)
	{
		return Generator(Row, Index);
	}
	return FTileCell();
}

FTileCell& FTileGrid::CellAt(int32 Column, int32 Row)
{
	if (static_cast<int32>(Rows.size()) < Row + 1)
	{
		Rows.resize(static_cast<size_t>(Row) + 1);
	}
	std::vector<FTileCell>& Cells = Rows[static_cast<size_t>(Row)];
	if (static_cast<int32>(Cells.size()) < Column + 1)
	{
		Cells.resize(static_cast<size_t>(Column) + 1);
	}
	return Cells[static_cast<size_t>(Column)];
}

FTileInfo FTileGrid::Fetch(int32 Row, int32 Index)
{
	if (Index - FirstColumn < 0 || Row < 0)
	{
		// Dropped columns are answered afresh and not kept.
		return Generate(Row, Index).ToInfo();
	}
	const FTileCell& Existing = CellAt(Index - FirstColumn, Row);
	if (!Existing.bHasVisualizer && !Existing.bIsSkipLoad)
	{
		// The content's handler may call back into the grid, so the cell is looked up again once it answered.
		FTileCell Fresh = Generate(Row, Index);
		if (Index - FirstColumn < 0)
		{
			return Fresh.ToInfo();
		}
		CellAt(Index - FirstColumn, Row) = std::move(Fresh);
	}
	FTileCell& Cell = CellAt(Index - FirstColumn, Row);
	Cell.bFetched = true;
	return Cell.ToInfo();
}

bool FTileGrid::IsFree(int32 Column, int32 Row) const
{
	if (Row < 0 || Column < 0)
	{
		return false;
	}
	if (Row >= static_cast<int32>(Rows.size()))
	{
		return true;
	}
	const std::vector<FTileCell>& Cells = Rows[static_cast<size_t>(Row)];
	if (Column >= static_cast<int32>(Cells.size()))
	{
		return true;
	}
	const FTileCell& Cell = Cells[static_cast<size_t>(Column)];
	return !Cell.bFetched && !Cell.bIsLocation;
}

int32 FTileGrid::DeployLocation(FName Location, int32 LocationWidth, int32 ArrivalTiles, int32 DepartureTiles)
{
	FTileCell Anchor;
	for (int32 Offset = 0; Offset < LocationWidth; ++Offset)
	{
		Anchor.Footprint.emplace_back(Offset, TrailRow);
	}
	for (int32 Offset = -ArrivalTiles; Offset < LocationWidth + DepartureTiles; ++Offset)
	{
		Anchor.Footprint.emplace_back(Offset, BackgroundRow);
	}
	if (Anchor.Footprint.empty())
	{
		// Nothing would ever stop the slide to the left.
		UE_LOG(LogTilesLogic, Warning, "DeployLocation: location %s covers no tile (width %d, arrival %d, departure %d); "
		       "nothing is placed", *Location.ToString(), LocationWidth, ArrivalTiles, DepartureTiles);
		return GetTilesAllocated();
	}
	Anchor.bHasVisualizer = true;
	Anchor.Visualizer = Location;
	Anchor.bIsLocation = true;

	int32 Start = (Rows.empty() ? 0 : static_cast<int32>(Rows[0].size())) + PlacementLead;
	for (;;)
	{
		const int32 Candidate = Start - 1;
		// The anchor needs a column of its own: a footprint that starts right of it (no trail width, a negative
		// arrival count) would otherwise slide the anchor to a negative column, outside the grid.
		const bool bFits = Candidate >= 0 && std::all_of(Anchor.Footprint.begin(), Anchor.Footprint.end(), [&](const auto& Entry)
		                               { return IsFree(Candidate + Entry.first, Entry.second); });
		if (!bFits)
		{
			break;
		}
		Start = Candidate;
	}

	for (const auto& [Offset, Row] : Anchor.Footprint)
	{
		FTileCell& Cell = CellAt(Start + Offset, Row);
		Cell = FTileCell();
		Cell.LocationTileIndex = Start + FirstColumn;
		Cell.bHasVisualizer = true;
		Cell.Visualizer = Location;
		Cell.bIsLocation = true;
		Cell.bIsSkipLoad = true;
	}
	CellAt(Start, TrailRow) = std::move(Anchor);
	Compact();
	return GetTilesAllocated();
}

void FTileGrid::Compact()
{
	if (Rows.empty() || Rows[0].empty())
	{
		return;
	}
	const size_t Limit = Rows[0].size();
	size_t Done = 0;
	while (Done < Limit)
	{
		const bool bColumnDone = std::all_of(Rows.begin(), Rows.end(), [Done](const std::vector<FTileCell>& Cells)
		                                     { return Done < Cells.size() && Cells[Done].bFetched; });
		if (!bColumnDone)
		{
			break;
		}
		++Done;
	}
	if (static_cast<int32>(Done) < CompactAfter)
	{
		return;
	}
	for (std::vector<FTileCell>& Cells : Rows)
	{
		Cells.erase(Cells.begin(), Cells.begin() + static_cast<std::ptrdiff_t>(Done));
	}
	FirstColumn += static_cast<int32>(Done);
}

int32 FTileGrid::GetTilesAllocated() const
{
	size_t Longest = 0;
	for (const std::vector<FTileCell>& Cells : Rows)
	{
		Longest = std::max(Longest, Cells.size());
	}
	return static_cast<int32>(Longest);
}
