/*
 * Gives the grid a cell generator that picks random trail tiles for the trail row and random
 * background tiles elsewhere.
 */
#include "TilesLogicComponent.h"

UTilesLogicComponent::UTilesLogicComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
	Grid.SetGenerator(
	    [this](int32 Row, int32 Index)
	    {
		    FTileCell Cell;
		    Cell.bHasVisualizer = true;
		    Cell.Visualizer = Row == FTileGrid::TrailRow ? RequestRandomTrailTile(Index) : RequestRandomBackgroundTile(Index);
		    return Cell;
	    });
}
