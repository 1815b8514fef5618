#pragma once

// `trekwood live`: the live content at a moment.

#include "CommandLine.h"

namespace Trekwood
{
	int RunLive(const FParsedArgs& Args);
}
