#pragma once

// `trekwood sound <sub-command>`: parts of the sound engine run by themselves (`tone`).

#include "CommandLine.h"

namespace Trekwood
{
	int RunSound(const FParsedArgs& Args);
}
