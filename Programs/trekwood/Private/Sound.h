#pragma once

// `trekwood sound <sub-command>`: parts of the sound engine run by themselves (`tone`), and the whole engine
// rendering banks' actions (`render`).

#include "CommandLine.h"

#include <cstdint>
#include <string>

namespace Trekwood
{
	int RunSound(const FParsedArgs& Args);
	// `sound render`, in its own file.
	int RunSoundRender(const FParsedArgs& Args);
	// The option as a number from Low to High, Default when absent; a usage error otherwise.
	double ParseSoundNumber(const FParsedArgs& Args, const char* Name, double Default, double Low, double High);

	// Where a command's sound goes and its shape: --rate, a whole number of hertz from MinRate (44100 when absent),
	// --channels 2 or 6, and exactly one of --out FILE.wav and --device null|pulse; usage errors name the Command.
	struct FSoundOutputOptions
	{
		uint32_t Rate = 44100;
		uint32_t Channels = 2;
		std::string OutFile;
		std::string Device;
	};
	FSoundOutputOptions ParseSoundOutput(const FParsedArgs& Args, const std::string& Command, double MinRate);
}
