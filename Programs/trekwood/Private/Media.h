#pragma once

// `trekwood media FILE`: how the sound engine reads and decodes one sound file.

#include "CommandLine.h"

namespace Trekwood
{
	int RunMedia(const FParsedArgs& Args);
}
