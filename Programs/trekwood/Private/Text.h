#pragma once

#include "CommandLine.h"

namespace Trekwood
{
	// "trekwood text": a text cut into parts as the content reveals it, and a distance as the player reads it.
	int RunText(const FParsedArgs& Args);
}
