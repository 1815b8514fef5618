#pragma once

// A fixed vocabulary of names (node types, function codes) to their values, for the loader's lookups by name.

#include "EventBytes.h"

#include <cstring>
#include <string_view>
#include <vector>

/**
 * Each name in a slot of 32 bytes that holds its first 28 bytes, so that finding one mostly reads one cache line:
 * the loader looks a name up at every node and every call of every expression. A longer name keeps the rest of its
 * bytes in the text it was given. Open addressing on the length and the first and last bytes.
 */
class FEventNameTable
{
public:
	/** Count names; Name(n) is the name of value n, a text that outlives the table. */
	FEventNameTable(uint32 Count, const char* (*Name)(uint32));

	/** The value named Name, or null. */
	const uint16* Find(std::string_view Name) const
	{
		if (Name.empty() || Name.size() > MaxSize)
		{
			return nullptr;
		}
		for (size_t At = Hash(Name) & Mask;; At = (At + 1) & Mask)
		{
			const FSlot& Slot = Slots[At];
			if (Slot.Size == 0)
			{
				return nullptr;
			}
			if (Slot.Size == Name.size() && Matches(Slot, Name))
			{
				return &Slot.Value;
			}
		}
	}

private:
	static constexpr size_t HeadSize = 28;
	static constexpr size_t MaxSize = 255;

	struct alignas(32) FSlot
	{
		char Head[HeadSize] = {};
		uint8 Size = 0; // 0: empty
		uint8 Unused = 0;
		uint16 Value = 0;
	};
	static_assert(sizeof(FSlot) == 32);

	bool Matches(const FSlot& Slot, std::string_view Name) const
	{
		if (Name.size() <= HeadSize)
		{
			return EventSameBytes(Slot.Head, Name.data(), Name.size());
		}
		return EventSameBytes(Slot.Head, Name.data(), HeadSize) &&
		       EventSameBytes(NameOf(Slot.Value) + HeadSize, Name.data() + HeadSize, Name.size() - HeadSize);
	}

	static size_t Hash(std::string_view Name)
	{
		const size_t Size = Name.size();
		uint64 Head = 0;
		uint64 Tail = 0;
		if (Size >= 8)
		{
			std::memcpy(&Head, Name.data(), 8);
			std::memcpy(&Tail, Name.data() + Size - 8, 8);
		}
		else if (Size >= 4)
		{
			uint32 First = 0;
			uint32 Last = 0;
			std::memcpy(&First, Name.data(), 4);
			std::memcpy(&Last, Name.data() + Size - 4, 4);
			Head = First;
			Tail = Last;
		}
		else
		{
			Head = uint64(static_cast<uint8>(Name[0])) | uint64(static_cast<uint8>(Name[Size / 2])) << 8 |
			       uint64(static_cast<uint8>(Name[Size - 1])) << 16;
		}
		uint64 Value = (Head * 0x9E3779B97F4A7C15ull) ^ Tail ^ Size;
		Value ^= Value >> 31;
		// The slots are indexed by the high half of the product, which depends on every bit of the value.
		return static_cast<size_t>((Value * 0xC2B2AE3D27D4EB4Full) >> 32);
	}

	std::vector<FSlot> Slots;
	size_t Mask = 0;
	const char* (*NameOf)(uint32) = nullptr;
};
