#include "TileGrid.h"

#include "Logging/LogMacros.h"

#include <algorithm>
#include <limits>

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
	// Columns in 64 bits: an index near either end of int32 minus the first column stays exact.
	const auto ColumnOf = [this, Index] { return int64(Index) - FirstColumn; };
	if (ColumnOf() < 0 || Row < 0 || Row > BackgroundRow)
	{
		// Dropped columns are answered afresh and not kept.
		return Generate(Row, Index).ToInfo();
	}
	if (ColumnOf() >= MaxColumns)
	{
		UE_LOG(LogTilesLogic, Warning, "Fetch: tile %d of row %d is %lld columns past the first held column %d; the "
		       "grid holds %d, so it is answered afresh and not kept", Index, Row, static_cast<long long>(ColumnOf()),
		       FirstColumn, MaxColumns);
		return Generate(Row, Index).ToInfo();
	}
	const FTileCell& Existing = CellAt(static_cast<int32>(ColumnOf()), Row);
	if (!Existing.bHasVisualizer && !Existing.bIsSkipLoad)
	{
		// The content's handler may call back into the grid, so the cell is looked up again once it answered.
		FTileCell Fresh = Generate(Row, Index);
		if (ColumnOf() < 0)
		{
			return Fresh.ToInfo();
		}
		CellAt(static_cast<int32>(ColumnOf()), Row) = std::move(Fresh);
	}
	FTileCell& Cell = CellAt(static_cast<int32>(ColumnOf()), Row);
	Cell.bFetched = true;
	return Cell.ToInfo();
}

bool FTileGrid::IsFree(int64 Column, int32 Row) const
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
	if (Column >= static_cast<int64>(Cells.size()))
	{
		return true;
	}
	const FTileCell& Cell = Cells[static_cast<size_t>(Column)];
	return !Cell.bFetched && !Cell.bIsLocation;
}

int32 FTileGrid::DeployLocation(FName Location, int32 LocationWidth, int32 ArrivalTiles, int32 DepartureTiles)
{
	const auto Clamped = [&Location](int32 Value, const char* What)
	{
		if (Value > MaxColumns || Value < -MaxColumns)
		{
			UE_LOG(LogTilesLogic, Warning, "DeployLocation: location %s: %s %d is clamped to %d either way",
			       *Location.ToString(), What, Value, MaxColumns);
			return std::clamp(Value, -MaxColumns, MaxColumns);
		}
		return Value;
	};
	LocationWidth = Clamped(LocationWidth, "width");
	ArrivalTiles = Clamped(ArrivalTiles, "arrival tiles");
	DepartureTiles = Clamped(DepartureTiles, "departure tiles");

	// Each row's footprint is one run of column offsets, [First, End).
	struct FRun
	{
		int32 Row;
		int32 First;
		int32 End;
	};
	std::vector<FRun> Runs;
	FTileCell Anchor;
	for (int32 Offset = 0; Offset < LocationWidth; ++Offset)
	{
		Anchor.Footprint.emplace_back(Offset, TrailRow);
	}
	if (LocationWidth > 0)
	{
		Runs.push_back({TrailRow, 0, LocationWidth});
	}
	for (int32 Offset = -ArrivalTiles; Offset < LocationWidth + DepartureTiles; ++Offset)
	{
		Anchor.Footprint.emplace_back(Offset, BackgroundRow);
	}
	if (-ArrivalTiles < LocationWidth + DepartureTiles)
	{
		Runs.push_back({BackgroundRow, -ArrivalTiles, LocationWidth + DepartureTiles});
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

	int64 Start = (Rows.empty() ? 0 : static_cast<int64>(Rows[0].size())) + PlacementLead;
	for (bool bFirst = true;; bFirst = false)
	{
		const int64 Candidate = Start - 1;
		// The anchor needs a column of its own: a footprint that starts right of it (no trail width, a negative
		// arrival count) would otherwise slide the anchor to a negative column, outside the grid.
		bool bFits = Candidate >= 0;
		for (const FRun& Run : Runs)
		{
			// One step left adds one column at each run's left end and drops one at its right: the rest was found
			// free at the step before, so only the first position tests every cell.
			for (int64 Column = Candidate + Run.First; bFits && Column < Candidate + (bFirst ? Run.End : Run.First + 1);
			     ++Column)
			{
				bFits = IsFree(Column, Run.Row);
			}
		}
		if (!bFits)
		{
			break;
		}
		Start = Candidate;
	}
	if (Start >= MaxColumns || Start + FirstColumn > std::numeric_limits<int32>::max())
	{
		UE_LOG(LogTilesLogic, Warning, "DeployLocation: location %s would start %lld columns past the first held column "
		       "%d; the grid holds %d, so nothing is placed", *Location.ToString(), static_cast<long long>(Start),
		       FirstColumn, MaxColumns);
		return GetTilesAllocated();
	}
	// The start a location slides from is not itself tested, so arrival tiles can reach left of column 0 there; and
	// a long footprint can reach past the ceiling. Neither has a cell to write.
	const size_t Covered = Anchor.Footprint.size();
	std::erase_if(Anchor.Footprint, [Start](const auto& Entry)
	              { return Start + Entry.first < 0 || Start + Entry.first >= MaxColumns; });
	if (Anchor.Footprint.size() != Covered)
	{
		UE_LOG(LogTilesLogic, Warning, "DeployLocation: location %s: %zu of its %zu cells lie before the grid's first "
		       "column or past its %d and are left out", *Location.ToString(), Covered - Anchor.Footprint.size(),
		       Covered, MaxColumns);
	}

	for (const auto& [Offset, Row] : Anchor.Footprint)
	{
		FTileCell& Cell = CellAt(static_cast<int32>(Start + Offset), Row);
		Cell = FTileCell();
		Cell.LocationTileIndex = static_cast<int32>(Start + FirstColumn);
		Cell.bHasVisualizer = true;
		Cell.Visualizer = Location;
		Cell.bIsLocation = true;
		Cell.bIsSkipLoad = true;
	}
	CellAt(static_cast<int32>(Start), TrailRow) = std::move(Anchor);
	Compact();
	return GetTilesAllocated();
}

void FTileGrid::Compact()
{
	if (Rows.empty() || Rows[0].empty())
	{
		return;
	}
	// Never past the last int32 index, which a cell at the very end of the index range would otherwise reach.
	const size_t Limit = std::min<size_t>(Rows[0].size(), size_t(std::numeric_limits<int32>::max() - FirstColumn));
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
