#pragma once

#include "CommandLine.h"

namespace Trekwood
{
	// "trekwood savegame decode|encode": a savegame container file as its record's JSON text, and back.
	int RunSavegame(const FParsedArgs& Args);
}
