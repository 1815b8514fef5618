#pragma once

#include "Core/CoreTypes.h"

#include <vector>

/** An occupancy grid: cell (x, y) is bit y * Width + x of Bits, least significant bit of each word first. */
struct FInventoryGrid
{
	uint16 Width = 0;
	uint16 Height = 0;
	// (Width * Height + 31) / 32 words; bits past the last cell are 0.
	std::vector<uint32> Bits;

	bool IsSet(int32 X, int32 Y) const;
	/** Sets the size and clears every cell; the words are kept when the size is unchanged, so a reused grid allocates
	 * nothing. */
	void Reset(uint16 InWidth, uint16 InHeight);
	void Set(uint32 X, uint32 Y);
	/** Number of set cells. */
	uint32 CountSet() const;

	bool operator==(const FInventoryGrid& Other) const = default;
};

/**
 * Reads a shape pattern into Grid: rows separated by '|', '*' an occupied cell, '_' an empty one. The grid is cropped
 * to the occupied columns. Returns false and leaves Grid unchanged for a null or empty text, a row without '*', any
 * other character, or a shape wider or taller than 65535 cells.
 */
bool ParseWagonGridPattern(FInventoryGrid& Grid, const char* Text);

// Shapes in a grid. A shape is an FInventoryGrid too: its cell (c, r) is filled when set. Placed at (X, Y) with a
// rotation (EInvRotation, 0-3: quarter turns clockwise) its filled cell (c, r) of a W x H shape covers grid cell
//   0: (X + c, Y + r)                   1: (X + r, Y + W - 1 - c)
//   2: (X + W - 1 - c, Y + H - 1 - r)   3: (X + H - 1 - r, Y + c)
// and its footprint is W x H for rotations 0 and 2, H x W for 1 and 3. A rotation above 3 covers nothing.

/** True when the rotated footprint lies inside Grid and none of its filled cells meets a set cell. */
bool CanPlaceShape(int32 X, int32 Y, uint32 Rotation, const FInventoryGrid& Shape, const FInventoryGrid& Grid);
/** Sets the covered cells, skipping those outside Grid; tests nothing. */
void MarkShape(int32 X, int32 Y, uint32 Rotation, const FInventoryGrid& Shape, FInventoryGrid& Grid);
/** MarkShape when the footprint lies inside Grid (true); overlap is not tested. */
bool PlaceShapeInGrid(int32 X, int32 Y, uint32 Rotation, const FInventoryGrid& Shape, FInventoryGrid& Grid);
/** Filled shape cells that land on set cells; 0 when the footprint leaves Grid. */
uint32 CountShapeOverlap(int32 X, int32 Y, uint32 Rotation, const FInventoryGrid& Shape, const FInventoryGrid& Grid);
/** Rotations worth trying: 4 for a shape with a hole in its box, else 1 when square, 2 when not. */
uint32 CountDistinctRotations(const FInventoryGrid& Shape);
/**
 * The first place the shape fits, by rotation, then row, then column. False with (-999, -999) and rotation 0 when
 * it fits nowhere.
 */
bool FindFreeGridPosition(const FInventoryGrid& Shape, const FInventoryGrid& Grid, int32& OutX, int32& OutY,
                          uint32& OutRotation);

/** Where an entry that never found room is kept. */
constexpr int32 UnplacedPosition = -999;
