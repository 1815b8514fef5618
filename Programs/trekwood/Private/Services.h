#pragma once

#include "CommandLine.h"

namespace Trekwood
{
	// "trekwood services": the game's start-up of its online services, headless, with its call log.
	int RunServices(const FParsedArgs& Args);
}
