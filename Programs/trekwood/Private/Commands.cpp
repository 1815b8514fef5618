// The command table. A new command is one entry here and one Run function in its own file.

#include "CommandLine.h"
#include "Check.h"
#include "Platform.h"
#include "Row.h"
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
			{"ui",
			 "Widget fixtures: 'ui render FIXTURE --out FILE.png' lays one out, paints it and draws it; "
			 "'ui animate FIXTURE --fps N' prints its animations frame by frame",
			 {{"out", true, "the PNG to write"},
			  {"time", true, "render: run the animations for S seconds first"},
			  {"fps", true, "animate: frames a second"},
			  {"seconds", true, "animate: stop after S seconds (default: when every animation has ended)"},
			  {"size", true, "WxH: draw on a screen of that many pixels, scaled by the DPI rule"},
			  {"elements", false, "also print the painted elements"},
			  {"help", false, "say how to use it"}},
			 &RunUi},
		};
		return Commands;
	}
}
