#pragma once

// `trekwood event <key>` / `trekwood event --file FILE`: one event script as the loader stores it.

#include "CommandLine.h"

namespace Trekwood
{
	int RunEvent(const FParsedArgs& Args);
}
