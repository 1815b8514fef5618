// The command table. A new command is one entry here and one Run function in its own file.

#include "CommandLine.h"
#include "Check.h"
#include "Media.h"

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
			{"media",
			 "Say what the sound engine makes of a sound file: container, codec, rate, channels, frames, loop and "
			 "a CRC-32 of the decoded 16-bit samples",
			 {{"loop-start", true, "first frame of a loop to play (with --loop-end)"},
			  {"loop-end", true, "frame at which the loop goes back to its start"},
			  {"loops", true, "passes of the loop (default 2 with a loop)"}},
			 &RunMedia,
			 "FILE"},
		};
		return Commands;
	}
}
