#pragma once

// `trekwood sim`: runs pieces of the journey simulation headless.

#include "CommandLine.h"

namespace Trekwood
{
	int RunSim(const FParsedArgs& Args);
}
