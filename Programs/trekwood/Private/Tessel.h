#pragma once

#include "CommandLine.h"

namespace Trekwood
{
	// "trekwood tessel": the remote configuration service's list for this client, and one asset download.
	int RunTessel(const FParsedArgs& Args);
}
