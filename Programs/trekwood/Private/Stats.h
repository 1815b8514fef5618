#pragma once

#include "CommandLine.h"

namespace Trekwood
{
	// "trekwood stats": reads a global statistics file as the game does and prints its figures.
	int RunStats(const FParsedArgs& Args);
}
