#include "GameDB/GameDBEnumNames.h"
#include "GameDB/GameDBLookup.h"

#include <cstring>

bool GameDBEnumFromString(const FGameDBEnumNames& Names, const char* Name, int32& OutValue)
{
	return GameDBEnumFromView(Names, std::string_view(Name), OutValue);
}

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

bool GameDBEnumFromView(const FGameDBEnumNames& Names, std::string_view Name, int32& OutValue)
{
	// Names hold no NUL, so comparing views orders exactly as strcmp does on the text up to its first NUL.
	if (const size_t Nul = Name.find('\0'); Nul != std::string_view::npos)
	{
		Name = Name.substr(0, Nul);
	}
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

const char* GameDBEnumToString(const FGameDBEnumNames& Names, int32 Value)
{
	if (static_cast<uint32>(Value) >= static_cast<uint32>(Names.ValueCount))
	{
		return "";
	}
	return Names.NamesByValue[Value];
}
