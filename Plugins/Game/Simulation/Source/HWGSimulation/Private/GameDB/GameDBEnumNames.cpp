#include "GameDB/GameDBEnumNames.h"
#include "GameDB/GameDBBytes.h"
#include "GameDB/GameDBLookup.h"

#include <cstring>
#include <vector>

bool GameDBEnumFromString(const FGameDBEnumNames& Names, const char* Name, int32& OutValue)
{
	return GameDBEnumFromView(Names, std::string_view(Name), OutValue);
}

namespace
{
	// Whether Size bytes at A and B are the same: inline up to 16 bytes, as most names are.
	bool SameName(const char* A, const char* B, size_t Size)
	{
		if (Size >= 8 && Size <= 16)
		{
			return GameDBSameBytes8To16(A, B, Size);
		}
		return std::memcmp(A, B, Size) == 0;
	}
} // namespace

namespace
{
	// Orders a value name against a text without NUL as strcmp orders them: unsigned bytes, a prefix first. The
	// name ends at its NUL, so it is read no further than the first byte where the two differ.
	int CompareName(const char* ValueName, std::string_view Text)
	{
		for (size_t At = 0; At < Text.size(); ++At)
		{
			const unsigned char A = static_cast<unsigned char>(ValueName[At]);
			const unsigned char B = static_cast<unsigned char>(Text[At]);
			if (A != B)
			{
				return A < B ? -1 : 1;
			}
		}
		return ValueName[Text.size()] == '\0' ? 0 : 1;
	}
} // namespace

namespace
{
	bool SearchSortedNames(const FGameDBEnumNames& Names, std::string_view Name, int32& OutValue)
	{
		const char* const* Sorted = Names.SortedNames;
		const size_t Count = static_cast<size_t>(Names.NameCount);
		const size_t First =
		    GameDBLowerBound(Count, [&](size_t Position) { return CompareName(Sorted[Position], Name) < 0; });
		if (First == Count || CompareName(Sorted[First], Name) != 0)
		{
			OutValue = 0;
			return false;
		}
		OutValue = Names.SortedValues[First];
		return true;
	}

	// The names of every generated enum hashed once, in one open-addressed table keyed by the enum and the name:
	// loading scripts turns names into values at nearly every node, and a binary search over scattered texts costs a
	// cache miss and a mispredicted branch at most of its steps. The names of one enum are distinct.
	class FEnumNameIndex
	{
	public:
		FEnumNameIndex()
		{
			int32 EnumCount = 0;
			const FGameDBEnumNames* const* All = GetGameDBEnums(EnumCount);
			size_t Total = 0;
			for (int32 Index = 0; Index < EnumCount; ++Index)
			{
				Total += static_cast<size_t>(All[Index]->NameCount);
			}
			size_t Capacity = 64;
			while (Capacity < Total * 2)
			{
				Capacity *= 2;
			}
			Slots.assign(Capacity, FSlot());
			Mask = Capacity - 1;
			size_t EnumCapacity = 16;
			while (EnumCapacity < static_cast<size_t>(EnumCount) * 2)
			{
				EnumCapacity *= 2;
			}
			Indexed.assign(EnumCapacity, nullptr);
			for (int32 Index = 0; Index < EnumCount; ++Index)
			{
				const FGameDBEnumNames& Names = *All[Index];
				size_t Slot = EnumSlot(&Names);
				while (Indexed[Slot] != nullptr && Indexed[Slot] != &Names)
				{
					Slot = (Slot + 1) & (Indexed.size() - 1);
				}
				Indexed[Slot] = &Names;
				for (int32 Name = 0; Name < Names.NameCount; ++Name)
				{
					const std::string_view Text(Names.SortedNames[Name]);
					size_t At = Hash(&Names, Text) & Mask;
					while (Slots[At].Enum != nullptr)
					{
						At = (At + 1) & Mask;
					}
					Slots[At] = {&Names, Names.SortedNames[Name], static_cast<uint32>(Text.size()), Names.SortedValues[Name]};
				}
			}
		}

		/** False when the enum is not one of the generated ones (its names are searched instead). */
		bool Covers(const FGameDBEnumNames& Names) const
		{
			for (size_t Slot = EnumSlot(&Names);; Slot = (Slot + 1) & (Indexed.size() - 1))
			{
				if (Indexed[Slot] == &Names || Indexed[Slot] == nullptr)
				{
					return Indexed[Slot] != nullptr;
				}
			}
		}

		bool Find(const FGameDBEnumNames& Names, std::string_view Name, int32& OutValue) const
		{
			for (size_t At = Hash(&Names, Name) & Mask;; At = (At + 1) & Mask)
			{
				const FSlot& Slot = Slots[At];
				if (Slot.Enum == nullptr)
				{
					OutValue = 0;
					return false;
				}
				if (Slot.Enum == &Names && Slot.Size == Name.size() && SameName(Slot.Name, Name.data(), Name.size()))
				{
					OutValue = Slot.Value;
					return true;
				}
			}
		}

	private:
		struct FSlot
		{
			const FGameDBEnumNames* Enum = nullptr; // null: empty
			const char* Name = nullptr;
			uint32 Size = 0;
			int32 Value = 0;
		};

		// The enum, the length and the first, middle and last bytes: names of one enum mostly differ in those.
		static size_t Hash(const FGameDBEnumNames* Names, std::string_view Name)
		{
			const size_t Size = Name.size();
			uint64 Value = reinterpret_cast<uintptr_t>(Names) * 0x9E3779B97F4A7C15ull ^ Size;
			if (Size != 0)
			{
				const uint64 Bytes = uint64(static_cast<uint8>(Name[0])) | uint64(static_cast<uint8>(Name[Size / 2])) << 8 |
				                     uint64(static_cast<uint8>(Name[Size - 1])) << 16;
				Value ^= Bytes * 0xC2B2AE3D27D4EB4Full;
			}
			Value ^= Value >> 29;
			return static_cast<size_t>((Value * 0xBF58476D1CE4E5B9ull) >> 32);
		}

		size_t EnumSlot(const FGameDBEnumNames* Names) const
		{
			return static_cast<size_t>((reinterpret_cast<uintptr_t>(Names) * 0x9E3779B97F4A7C15ull) >> 40) &
			       (Indexed.size() - 1);
		}

		std::vector<FSlot> Slots;
		size_t Mask = 0;
		std::vector<const FGameDBEnumNames*> Indexed; // open addressing over the enums' addresses
	};

	const FEnumNameIndex& EnumNameIndex()
	{
		static const FEnumNameIndex Index;
		return Index;
	}
} // namespace

bool GameDBEnumFromView(const FGameDBEnumNames& Names, std::string_view Name, int32& OutValue)
{
	// Names hold no NUL, so comparing views orders exactly as strcmp does on the text up to its first NUL.
	Name = Name.substr(0, DatabaseBytesBeforeNul(Name.data(), Name.size()));
	const FEnumNameIndex& Index = EnumNameIndex();
	if (Index.Covers(Names) ? Index.Find(Names, Name, OutValue) : SearchSortedNames(Names, Name, OutValue))
	{
		return true;
	}
	for (int32 Alias = 0; Alias < Names.AliasCount; ++Alias)
	{
		if (Name == Names.AliasNames[Alias])
		{
			OutValue = Names.AliasValues[Alias];
			return true;
		}
	}
	return false;
}

const char* GameDBEnumToString(const FGameDBEnumNames& Names, int32 Value)
{
	if (static_cast<uint32>(Value) >= static_cast<uint32>(Names.ValueCount))
	{
		return "";
	}
	return Names.NamesByValue[Value];
}
