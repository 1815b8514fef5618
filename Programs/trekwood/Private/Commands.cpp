// The command table. A new command is one entry here and one Run function in its own file.

#include "CommandLine.h"
#include "Check.h"

namespace Trekwood
{
	// `trekwood sound <sub-command>` (Sound.cpp).
	int RunSound(const FParsedArgs& Args);
}

namespace Trekwood
{
	const std::vector<FCommand>& AllCommands()
	{
		static const std::vector<FCommand> Commands = {
			{"check",
			 "Load the sample content and say what is wrong with it",
			 {{"content", true, "content folder (default: the repository's Content/)"},
			  {"db", true, "game database file (default: <content>/DB/GameDB.json)"}},
			 &RunCheck},
			{"sound",
			 "Run parts of the sound engine: tone (a sine through the output to a file or a device)",
			 {{"seconds", true, "tone: length in seconds (default 1)"},
			  {"frequency", true, "tone: frequency in hertz (default 1000)"},
			  {"rate", true, "tone: the device's sample rate (default 44100)"},
			  {"channels", true, "tone: 2 or 6 (default 2)"},
			  {"out", true, "tone: the WAV file to write"},
			  {"device", true, "tone: null or pulse"},
			  {"help", false, "the sub-commands and their options"}},
			 &RunSound},
		};
		return Commands;
	}
}
