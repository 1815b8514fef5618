#pragma once

// Byte comparisons and loads for the loader's short texts (member names, node keys, interned strings), inline: a
// library call per comparison costs more than the comparison.

#include "Core/CoreTypes.h"

#include <cstddef>
#include <cstring>

/** Equal bytes. Up to sixteen bytes are compared as two words that overlap (no loop whose branches depend on the
 *  length, which a predictor cannot learn over names of every length); longer texts word by word. */
inline bool EventSameBytes(const char* A, const char* B, size_t Size)
{
	if (Size >= 8)
	{
		uint64 WordA = 0;
		uint64 WordB = 0;
		uint64 Differ = 0;
		for (size_t At = 0; At + 16 < Size; At += 8)
		{
			std::memcpy(&WordA, A + At, 8);
			std::memcpy(&WordB, B + At, 8);
			if (WordA != WordB)
			{
				return false;
			}
		}
		// The first and the last eight bytes, which overlap when fewer than sixteen are left.
		const size_t Last = Size - 8;
		const size_t Before = Size > 16 ? Last - 8 : 0;
		std::memcpy(&WordA, A + Before, 8);
		std::memcpy(&WordB, B + Before, 8);
		Differ = WordA ^ WordB;
		std::memcpy(&WordA, A + Last, 8);
		std::memcpy(&WordB, B + Last, 8);
		return (Differ | (WordA ^ WordB)) == 0;
	}
	if (Size >= 4)
	{
		uint32 FirstA = 0;
		uint32 FirstB = 0;
		uint32 LastA = 0;
		uint32 LastB = 0;
		std::memcpy(&FirstA, A, 4);
		std::memcpy(&FirstB, B, 4);
		std::memcpy(&LastA, A + Size - 4, 4);
		std::memcpy(&LastB, B + Size - 4, 4);
		return ((FirstA ^ FirstB) | (LastA ^ LastB)) == 0;
	}
	if (Size == 0)
	{
		return true;
	}
	// One to three bytes: the first, the middle and the last cover them all.
	return ((A[0] ^ B[0]) | (A[Size / 2] ^ B[Size / 2]) | (A[Size - 1] ^ B[Size - 1])) == 0;
}

/** A text's first and last eight bytes as two words for a hash (with fewer, what there is: two words of four that
 *  overlap, or the first, middle and last byte), read without a loop whose end depends on the length. */
struct FEventTextWords
{
	uint64 Head = 0;
	uint64 Tail = 0;
};
inline FEventTextWords EventTextWords(const char* Text, size_t Size)
{
	FEventTextWords Words;
	if (Size >= 8)
	{
		std::memcpy(&Words.Head, Text, 8);
		std::memcpy(&Words.Tail, Text + Size - 8, 8);
	}
	else if (Size >= 4)
	{
		uint32 First = 0;
		uint32 Last = 0;
		std::memcpy(&First, Text, 4);
		std::memcpy(&Last, Text + Size - 4, 4);
		Words.Head = First;
		Words.Tail = Last;
	}
	else if (Size != 0)
	{
		Words.Head = uint64(static_cast<uint8>(Text[0])) | uint64(static_cast<uint8>(Text[Size / 2])) << 8 |
		             uint64(static_cast<uint8>(Text[Size - 1])) << 16;
	}
	return Words;
}
