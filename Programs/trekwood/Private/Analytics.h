#pragma once

#include "CommandLine.h"

namespace Trekwood
{
	// "trekwood analytics cache [INSTANCE]": what the analytics file cache holds, read-only.
	int RunAnalytics(const FParsedArgs& Args);
}
