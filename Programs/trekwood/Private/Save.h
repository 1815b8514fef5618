#pragma once

#include "CommandLine.h"

namespace Trekwood
{
	// `trekwood save check FILE [--slot KEY]` and `trekwood save new FILE` (Save.cpp).
	int RunSave(const FParsedArgs& Args);
}
