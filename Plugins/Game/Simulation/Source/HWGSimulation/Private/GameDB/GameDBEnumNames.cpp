#include "GameDB/GameDBEnumNames.h"

#include <cstring>

bool GameDBEnumFromString(const FGameDBEnumNames& Names, const char* Name, int32& OutValue)
{
	const char* const* First = Names.SortedNames;
	int32 Count = Names.NameCount;
	while (Count != 0)
	{
		const int32 Half = Count / 2;
		if (std::strcmp(First[Half], Name) < 0)
		{
			First += Half + 1;
			Count -= Half + 1;
		}
		else
		{
			Count = Half;
		}
	}
	if (First == Names.SortedNames + Names.NameCount || std::strcmp(*First, Name) != 0)
	{
		OutValue = 0;
		return false;
	}
	OutValue = Names.SortedValues[First - Names.SortedNames];
	return true;
}

bool GameDBEnumFromView(const FGameDBEnumNames& Names, std::string_view Name, int32& OutValue)
{
	// Names hold no NUL, so comparing views orders exactly as strcmp does on the text up to its first NUL.
	if (const size_t Nul = Name.find('\0'); Nul != std::string_view::npos)
	{
		Name = Name.substr(0, Nul);
	}
	const char* const* First = Names.SortedNames;
	int32 Count = Names.NameCount;
	while (Count != 0)
	{
		const int32 Half = Count / 2;
		if (std::string_view(First[Half]) < Name)
		{
			First += Half + 1;
			Count -= Half + 1;
		}
		else
		{
			Count = Half;
		}
	}
	if (First == Names.SortedNames + Names.NameCount || std::string_view(*First) != Name)
	{
		OutValue = 0;
		return false;
	}
	OutValue = Names.SortedValues[First - Names.SortedNames];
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
