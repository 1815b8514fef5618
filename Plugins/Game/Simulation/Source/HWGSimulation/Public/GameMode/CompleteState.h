#pragma once

#include "Core/CoreTypes.h"

// How a run ended, as the game mode reports it.
enum class ECompleteState : uint8
{
	NotComplete = 0,
	Success = 1,
	FailureWinter = 2,
	FailureScenario = 3,
	FailureAbandon = 4,
	FailureDeath = 5,
	FailureTargetScore = 6,
};
