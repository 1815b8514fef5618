#pragma once

// The route-challenge states by name, for code beside the run state, whose EScenarioStatus the event value sets'
// own would clash with.

#include "Core/CoreTypes.h"

#include <string_view>

/** The name of an ERouteChallengeState value; empty past the set. */
std::string_view RouteChallengeStateName(uint32 State);
/** The value of an ERouteChallengeState name (exact, case-sensitive), or false. */
bool FindRouteChallengeState(std::string_view Name, uint32& State);
