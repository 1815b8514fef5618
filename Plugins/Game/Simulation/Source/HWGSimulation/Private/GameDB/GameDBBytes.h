#pragma once

// Byte comparisons for the short names and keys of the game database, inline where a call to memcmp would cost more
// than the comparison itself.

#include "Core/CoreTypes.h"

#include <cstring>

/**
 * Whether Size bytes at A and at B are the same, for 8 <= Size <= 16: the first and the last eight bytes of each,
 * which overlap below 16, so that no byte outside either is read.
 */
inline bool GameDBSameBytes8To16(const char* A, const char* B, size_t Size)
{
	uint64 A0, B0, A1, B1;
	std::memcpy(&A0, A, 8);
	std::memcpy(&B0, B, 8);
	std::memcpy(&A1, A + Size - 8, 8);
	std::memcpy(&B1, B + Size - 8, 8);
	return ((A0 ^ B0) | (A1 ^ B1)) == 0;
}
