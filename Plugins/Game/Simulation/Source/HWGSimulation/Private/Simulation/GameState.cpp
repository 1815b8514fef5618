/*
 * Converts game states to and from text through one table, whose order must match the numeric
 * values of EGameState.
 */
#include "Simulation/GameState.h"

#include <cstring>

namespace
{
constexpr const char* Names[] = {"Init",         "SetupCharacter", "Shop",       "LocationPre", "Location",
                                 "LocationPost", "Travelling",     "BrokenDown", "Waypoint",    "Event",
                                 "EventDispatch", "Complete",      "MAX"};
}

const char* GetGameStateName(EGameState State)
{
	return uint32(State) < sizeof(Names) / sizeof(Names[0]) ? Names[uint32(State)] : "";
}

bool GameStateFromString(const char* Name, EGameState& OutState)
{
	if (Name == nullptr)
	{
		return false;
	}
	// The match is exact and case-sensitive, "MAX" is accepted too, and OutState keeps its old
	// value on failure.
	for (uint32 Index = 0; Index < sizeof(Names) / sizeof(Names[0]); ++Index)
	{
		if (std::strcmp(Name, Names[Index]) == 0)
		{
			OutState = static_cast<EGameState>(Index);
			return true;
		}
	}
	return false;
}
