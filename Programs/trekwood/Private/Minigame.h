#pragma once

#include "CommandLine.h"

namespace Trekwood
{
	// "trekwood minigame hunt --seed N": a headless hunt over the minigame fixture, its results and a state hash.
	int RunMinigame(const FParsedArgs& Args);
}
