#pragma once

// The flow states of a run, named in event scripts by IsGameState.

#include "Core/CoreTypes.h"

enum class EGameState : uint8
{
	Init = 0,
	SetupCharacter = 1,
	Shop = 2,
	LocationPre = 3,
	Location = 4,
	LocationPost = 5,
	Travelling = 6,
	BrokenDown = 7,
	Waypoint = 8,
	Event = 9,
	EventDispatch = 10,
	Complete = 11,
	MAX = 12,
};

/** The state's name; "" past MAX. */
const char* GetGameStateName(EGameState State);
/** Exact, case-sensitive; an unknown name returns false and leaves OutState as it was. Name may be null. */
bool GameStateFromString(const char* Name, EGameState& OutState);
