#pragma once

// `trekwood sound <sub-command>`: parts of the sound engine run by themselves (`tone`), and the whole engine
// rendering banks' actions (`render`).

#include "CommandLine.h"

namespace Trekwood
{
	int RunSound(const FParsedArgs& Args);
	// `sound render`, in its own file.
	int RunSoundRender(const FParsedArgs& Args);
	// The option as a number from Low to High, Default when absent; a usage error otherwise.
	double ParseSoundNumber(const FParsedArgs& Args, const char* Name, double Default, double Low, double High);
}
