// The command table. A new command is one entry here and one Run function in its own file.

#include "Analytics.h"
#include "CommandLine.h"
#include "Check.h"
#include "Platform.h"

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
			{"analytics",
			 "Show what the analytics file cache holds (sub-command: cache [INSTANCE])",
			 {{"bundle", true, "bundle folder holding Info.plist (default: <project>/Bundle/)"},
			  {"help", false, "show what the command prints"}},
			 &RunAnalytics},
		};
		return Commands;
	}
}
