#pragma once

// The name tables behind every game-data enum's <Enum>FromString and <Enum>ToString.

#include "Core/CoreTypes.h"

#include <string_view>

struct FGameDBEnumNames
{
	const char* EnumName;
	// The value names in strcmp order, with the value of each at the same position.
	const char* const* SortedNames;
	const int32* SortedValues;
	int32 NameCount;
	// Names indexed by value; a value without a name holds "".
	const char* const* NamesByValue;
	int32 ValueCount;
	// Second names that also read as a value, whose first name NamesByValue keeps (none for most enums).
	const char* const* AliasNames;
	const int32* AliasValues;
	int32 AliasCount;
};

/**
 * Lower-bound search with strcmp, then an exact strcmp, then the aliases. Always writes OutValue: the value, or 0 when
 * unknown.
 */
bool GameDBEnumFromString(const FGameDBEnumNames& Names, const char* Name, int32& OutValue);

/** The same search over a name given with its length (a key part, not NUL-terminated); same results. */
bool GameDBEnumFromView(const FGameDBEnumNames& Names, std::string_view Name, int32& OutValue);

/** The name of Value, or "" for a value out of range (negative values included) or without a name. */
const char* GameDBEnumToString(const FGameDBEnumNames& Names, int32 Value);

/** Every game-data enum, in the order of the schema's enum list. */
const FGameDBEnumNames* const* GetGameDBEnums(int32& OutCount);
