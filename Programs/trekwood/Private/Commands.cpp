// The command table. A new command is one entry here and one Run function in its own file.

#include "CommandLine.h"
#include "Check.h"
#include "Platform.h"
#include "Savegame.h"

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
			{"platform",
			 "Show the build facts and the device profile the game would pick",
			 {{"bundle", true, "bundle folder holding Info.plist (default: <project>/Bundle/)"},
			  {"machine", true, "machine identifier to pick the device profile for (default: this machine's)"},
			  {"help", false, "show what the command prints"}},
			 &RunPlatform},
			{"savegame",
			 "Print a savegame container as JSON (decode FILE) or write one from JSON (encode JSON FILE)",
			 {{"key-text", true, "key text (default: EncryptionKey of [Vellmark], else the bundle identifier)"},
			  {"help", false, "show what the command does"}},
			 &RunSavegame},
		};
		return Commands;
	}
}
