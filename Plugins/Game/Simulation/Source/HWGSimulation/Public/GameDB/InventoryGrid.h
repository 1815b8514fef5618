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

	bool operator==(const FInventoryGrid& Other) const = default;
};

/**
 * Reads a shape pattern into Grid: rows separated by '|', '*' an occupied cell, '_' an empty one. The grid is cropped
 * to the occupied columns. Returns false and leaves Grid unchanged for a null or empty text, a row without '*', any
 * other character, or a shape wider or taller than 65535 cells.
 */
bool ParseWagonGridPattern(FInventoryGrid& Grid, const char* Text);
