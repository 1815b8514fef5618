#pragma once

// `trekwood play`: a whole journey played headless on a content folder.

#include "CommandLine.h"

namespace Trekwood
{
	int RunPlay(const FParsedArgs& Args);
}
