#pragma once

// FNV-1a over the raw bytes of the fields a minigame's state hash takes, in the order given.

#include "Core/CoreTypes.h"

#include <cstddef>

struct FStateHash
{
	uint64 Value = 14695981039346656037ull;

	void Bytes(const void* Data, size_t Size)
	{
		const auto* Byte = static_cast<const unsigned char*>(Data);
		for (size_t I = 0; I < Size; ++I)
		{
			Value = (Value ^ Byte[I]) * 1099511628211ull;
		}
	}
	template <typename T>
	void operator()(const T& Field)
	{
		Bytes(&Field, sizeof(Field));
	}
};
