#pragma once

#include "CommandLine.h"

namespace Trekwood
{
	// "trekwood platform": the build facts the game reads at start-up and the device profile it would pick.
	int RunPlatform(const FParsedArgs& Args);
}
