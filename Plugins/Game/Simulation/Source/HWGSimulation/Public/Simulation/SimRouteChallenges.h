#pragma once

// Route challenges: the ordering of the candidates a route offers.

#include "Core/CoreTypes.h"

/**
 * The sort key of a candidate: Score x 100000 + Roll (0..99999), kept as its low 32 bits read as a signed value.
 * Computed in 64 bits, so a large score wraps as the stored keys always have instead of overflowing.
 */
inline int32 RouteChallengeSortKey(int64 Score, int32 Roll)
{
	const uint64 Wide = uint64(Score) * 100000u + uint64(int64(Roll));
	return int32(uint32(Wide & 0xFFFFFFFFu));
}
