#pragma once

// Byte comparisons and NUL searches for the short names, keys and strings of the game database, inline where a call
// to memcmp or memchr would cost more than the work itself.

#include "Core/CoreTypes.h"

#include <cstddef>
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

/** Whether any of the eight bytes of Word is zero. */
constexpr bool DatabaseWordHasNul(uint64 Word)
{
	return ((Word - 0x0101010101010101ull) & ~Word & 0x8080808080808080ull) != 0;
}

/**
 * Whether the Size bytes at Data may hold a NUL: exactly so up to 32 bytes, and always for a longer string. Every
 * string that a query copies is cut at its first NUL, and rows hold short strings without one: a few overlapping
 * reads tell that inline, where a call to memchr cost as much as copying a short name.
 */
inline bool DatabaseBytesMayHoldNul(const char* Data, size_t Size)
{
	if (Size < 4)
	{
		// The first, the middle and the last byte are all of them.
		return Size != 0 && ((Data[0] == '\0') | (Data[Size / 2] == '\0') | (Data[Size - 1] == '\0'));
	}
	if (Size < 8)
	{
		uint32 First;
		uint32 Last;
		std::memcpy(&First, Data, 4);
		std::memcpy(&Last, Data + Size - 4, 4);
		return DatabaseWordHasNul(uint64(First) << 32 | Last);
	}
	if (Size <= 32)
	{
		// Words at 0, 8, Size - 16 and Size - 8 (below 16 bytes, at 0 and Size - 8 twice) cover every byte.
		const bool bLong = Size >= 16;
		uint64 Words[4];
		std::memcpy(&Words[0], Data, 8);
		std::memcpy(&Words[1], Data + (bLong ? 8 : Size - 8), 8);
		std::memcpy(&Words[2], Data + (bLong ? Size - 16 : 0), 8);
		std::memcpy(&Words[3], Data + Size - 8, 8);
		return DatabaseWordHasNul(Words[0]) || DatabaseWordHasNul(Words[1]) || DatabaseWordHasNul(Words[2]) ||
		       DatabaseWordHasNul(Words[3]);
	}
	return true;
}

/** How many of the Size bytes at Data come before the first NUL (Size when there is none). */
inline size_t DatabaseBytesBeforeNul(const char* Data, size_t Size)
{
	if (!DatabaseBytesMayHoldNul(Data, Size))
	{
		return Size;
	}
	const void* Nul = std::memchr(Data, 0, Size);
	return Nul ? static_cast<size_t>(static_cast<const char*>(Nul) - Data) : Size;
}
