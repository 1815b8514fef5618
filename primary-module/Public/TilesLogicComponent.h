#pragma once

// Hands out the tiles of the two-row scrolling landscape (see TileGrid.h). Which tile goes where is the content's
// choice: it answers RequestRandomTrailTile and RequestRandomBackgroundTile, and any pool or no-repeat rule is its own.

#include "GameFramework/Actor.h"
#include "TileGrid.h"

class UTilesLogicComponent : public UActorComponent
{
public:
	UTilesLogicComponent();

	FTileInfo FetchTrailTile(int32 Index) { return Grid.Fetch(FTileGrid::TrailRow, Index); }
	FTileInfo FetchBackgroundTile(int32 Index) { return Grid.Fetch(FTileGrid::BackgroundRow, Index); }
	int32 DeployLocation(FName Location, int32 LocationWidth, int32 ArrivalTiles, int32 DepartureTiles)
	{
		return Grid.DeployLocation(Location, LocationWidth, ArrivalTiles, DepartureTiles);
	}
	int32 GetTilesAllocated() const { return Grid.GetTilesAllocated(); }

	const FTileGrid& GetGrid() const { return Grid; }

	// Blueprint events: the tile name for an absolute index of the trail row and of the background row.
	virtual FName RequestRandomTrailTile(int32 Index)
	{
		(void)Index;
		return FName();
	}
	virtual FName RequestRandomBackgroundTile(int32 Index)
	{
		(void)Index;
		return FName();
	}

private:
	FTileGrid Grid;
};
