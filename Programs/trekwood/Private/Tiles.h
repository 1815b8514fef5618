#pragma once

#include "CommandLine.h"

namespace Trekwood
{
	// "trekwood tiles STEP...": runs fetches and deployments on the tiles logic and prints its answers and grid.
	int RunTiles(const FParsedArgs& Args);
}
