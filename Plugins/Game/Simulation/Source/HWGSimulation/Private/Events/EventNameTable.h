#pragma once

// A fixed vocabulary of names (node types, function codes) to their values, for the loader's lookups by name.

#include "EventBytes.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

/**
 * Slots of eight bytes (a tag of the hash, the length, the value and where the name stands in one text holding
 * every name), so that the whole table and its names take a few kilobytes: the loader looks a name up at every node
 * and every call of every expression, and a small table stays in the nearest cache between lookups where a table of
 * whole names would be pushed out. Open addressing on the length and the first and last bytes.
 */
class FEventNameTable
{
public:
	/** Count names; Name(n) is the name of value n. */
	FEventNameTable(uint32 Count, const char* (*Name)(uint32));

	/** The value named Name into Out, or false. */
	bool Find(std::string_view Name, uint16& Out) const
	{
		const uint64 NameHash = Hash(Name);
		const uint16 Tag = static_cast<uint16>(NameHash >> 48);
		for (size_t At = NameHash & Mask;; At = (At + 1) & Mask)
		{
			const FSlot& Slot = Slots[At];
			if (Slot.Size == 0)
			{
				return false;
			}
			if (Slot.Tag == Tag && Slot.Size == Name.size() &&
			    EventSameBytes(Names.data() + Slot.Offset, Name.data(), Name.size()))
			{
				Out = Slot.Value;
				return true;
			}
		}
	}

private:
	static constexpr size_t MaxSize = 255;

	struct FSlot
	{
		uint16 Tag = 0;
		uint16 Value = 0;
		uint16 Offset = 0; // in Names
		uint8 Size = 0;    // 0: empty (no name is empty)
		uint8 Unused = 0;
	};
	static_assert(sizeof(FSlot) == 8);

	static uint64 Hash(std::string_view Name)
	{
		const size_t Size = Name.size();
		const auto [Head, Tail] = EventTextWords(Name.data(), Size);
		uint64 Value = (Head * 0x9E3779B97F4A7C15ull) ^ Tail ^ Size;
		Value ^= Value >> 31;
		Value *= 0xC2B2AE3D27D4EB4Full;
		// The slot from the high bits folded down, the tag from the highest.
		return Value ^ (Value >> 32);
	}

	std::vector<FSlot> Slots;
	size_t Mask = 0;
	std::string Names;
};
