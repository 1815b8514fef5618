#include "Events/EventDatabase.h"

#include "Events/EventFunctionCodes.h"

#include <algorithm>
#include <cstring>
#include <utility>

FEventDatabase::FEventDatabase()
{
	// Integer 0 at index 0 and Integer 1 at index 2: a function index left 0 is false, 2 is true.
	FunctionCode = {static_cast<uint32>(EEventFunctionCode::Integer), 0, static_cast<uint32>(EEventFunctionCode::Integer),
	                1};
	// Node 0 belongs to no script, so a link of 0 means none.
	Nodes.emplace_back();
	Strings.emplace_back();
}

uint64 FEventDatabase::FindEventIndex(uint32 EventId) const
{
	// A complete load stores event k at position k.
	if (EventId < Events.size() && Events[EventId].Id == EventId)
	{
		return EventId;
	}
	for (size_t Index = 0; Index < Events.size(); ++Index)
	{
		if (Events[Index].Id == EventId)
		{
			return Index;
		}
	}
	return NoEvent;
}

uint64 FEventStringIndex::Hash(std::string_view Text)
{
	// Eight bytes at a time, multiplied and folded: the texts are keys and positions, mostly short.
	constexpr uint64 Multiplier = 0x9E3779B97F4A7C15ull;
	uint64 Value = Text.size() * Multiplier;
	size_t At = 0;
	for (; At + 8 <= Text.size(); At += 8)
	{
		uint64 Word = 0;
		std::memcpy(&Word, Text.data() + At, 8);
		Value = (Value ^ Word) * Multiplier;
		Value ^= Value >> 29;
	}
	if (At < Text.size())
	{
		uint64 Word = 0;
		std::memcpy(&Word, Text.data() + At, Text.size() - At);
		Value = (Value ^ Word) * Multiplier;
		Value ^= Value >> 29;
	}
	return Value * 0xC2B2AE3D27D4EB4Full;
}

uint32 FEventStringIndex::Find(std::string_view Text, uint64 TextHash, const std::vector<std::string>& Strings) const
{
	if (Slots.empty())
	{
		return 0;
	}
	const size_t Mask = Slots.size() - 1;
	const uint32 Tag = static_cast<uint32>(TextHash >> 32);
	for (size_t At = TextHash & Mask;; At = (At + 1) & Mask)
	{
		const FSlot& Slot = Slots[At];
		if (Slot.Index == 0)
		{
			return 0;
		}
		if (Slot.Tag == Tag && Strings[Slot.Index] == Text)
		{
			return Slot.Index;
		}
	}
}

void FEventStringIndex::Add(uint32 Index, uint64 TextHash, const std::vector<std::string>& Strings)
{
	if ((Used + 1) * 4 > Slots.size() * 3)
	{
		const std::vector<FSlot> Old = std::exchange(Slots, std::vector<FSlot>(std::max<size_t>(Slots.size() * 2, 1024)));
		Used = 0;
		for (const FSlot& Slot : Old)
		{
			if (Slot.Index != 0)
			{
				Add(Slot.Index, Hash(Strings[Slot.Index]), Strings);
			}
		}
	}
	const size_t Mask = Slots.size() - 1;
	size_t At = TextHash & Mask;
	while (Slots[At].Index != 0)
	{
		At = (At + 1) & Mask;
	}
	Slots[At] = {static_cast<uint32>(TextHash >> 32), Index};
	++Used;
}

void FEventStringIndex::clear()
{
	Slots = {};
	Used = 0;
}

uint32 InternEventString(FEventDatabase& Database, const char* Text)
{
	return Text != nullptr ? InternEventString(Database, std::string_view(Text)) : 0;
}

uint32 InternEventString(FEventDatabase& Database, std::string_view Text)
{
	if (Text.empty())
	{
		return 0;
	}
	// Most texts are met again (positions, keys of texts): those are found without making a string.
	const uint64 TextHash = FEventStringIndex::Hash(Text);
	if (const uint32 Found = Database.StringLookup.Find(Text, TextHash, Database.Strings); Found != 0)
	{
		return Found;
	}
	const uint32 Index = static_cast<uint32>(Database.Strings.size());
	Database.Strings.emplace_back(Text);
	Database.StringLookup.Add(Index, TextHash, Database.Strings);
	return Index;
}

void ClearEventScriptCaches(FEventDatabase& Database)
{
	Database.IncludeTexts.clear();
	Database.StringLookup.clear();
	Database.LoadCaches.reset();
}
