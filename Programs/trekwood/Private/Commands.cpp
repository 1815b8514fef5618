// The command table. A new command is one entry here and one Run function in its own file.

#include "CommandLine.h"
#include "Check.h"
#include "Media.h"
#include "Event.h"
#include "Platform.h"
#include "Row.h"
#include "Sim.h"
#include "Savegame.h"
#include "UiFixtures.h"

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
			{"event",
			 "Load the event scripts as start-up does and show one: its fields, nodes and compiled code",
			 {{"content", true, "content folder (default: the repository's Content/)"},
			  {"file", true, "show this script file instead, compiled alone into an empty event database"},
			  {"help", false, "show how to use this command"}},
			 &RunEvent},
			{"platform",
			 "Show the build facts and the device profile the game would pick",
			 {{"bundle", true, "bundle folder holding Info.plist (default: <project>/Bundle/)"},
			  {"machine", true, "machine identifier to pick the device profile for (default: this machine's)"},
			  {"help", false, "show what the command prints"}},
			 &RunPlatform},
			{"row",
			 "Print one row of the game database as the content's query copies it",
			 {{"content", true, "content folder (default: the repository's Content/)"},
			  {"db", true, "game database file (default: <content>/DB/GameDB.json)"},
			  {"help", false, "say how to name the table and the row"}},
			 &RunRow},
			{"savegame",
			 "Print a savegame container as JSON (decode FILE), write one from JSON (encode JSON FILE) or list a user's saves (list)",
			 {{"key-text", true, "key text (default: EncryptionKey of [Vellmark], else the bundle identifier)"},
			  {"user", true, "list: the iCloud user id whose saves to list (default: Unknown)"},
			  {"help", false, "show what the command does"}},
			 &RunSavegame,
			 "decode FILE | encode JSON FILE | list"},
			{"ui",
			 "Widget fixtures: 'ui render FIXTURE --out FILE.png' lays one out, paints it and draws it",
			 {{"out", true, "the PNG to write"},
			  {"size", true, "WxH: draw on a screen of that many pixels, scaled by the DPI rule"},
			  {"elements", false, "also print the painted elements"},
			  {"help", false, "say how to use it"}},
			 &RunUi},
			{"sim",
			 "Run the journey simulation: 'random' prints the generator's first words, 'info' a started run's journey",
			 {{"seed", true, "random: the seed (default 0)"},
			  {"count", true, "random: how many words (default 8)"},
			  {"scenario", true, "info: the scenario's name (default Globals.TrekwoodScenario)"},
			  {"content", true, "info: content folder (default: the repository's Content/)"},
			  {"db", true, "info: game database file (default: <content>/DB/GameDB.json)"},
			  {"help", false, "show how to use this command"}},
			 &RunSim},
		};
		return Commands;
	}
}
