// `trekwood check`: loads the event scripts as start-up does and prints their size, or why each that fails fails.

#include "Check.h"

#include "Events/EventDatabase.h"
#include "Events/EventScriptFiles.h"
#include "GameDB/GameDB.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace Trekwood
{
	bool CheckEventScripts(FCheckContext& Context, std::string& Error)
	{
		if (!Context.LoadedGameDB)
		{
			std::printf("Event scripts: not checked (no game database to read their names from)\n");
			return true;
		}
		// Start-up reads every script the database names from the Events folder: without one, the first script
		// stops it. A database that names no script needs none (a fixture made for another check).
		std::error_code Missing;
		if (!std::filesystem::is_directory(Context.ContentDir + "Events", Missing) &&
		    !Context.LoadedGameDB->GeneratedEventScripts.empty())
		{
			Error = "Event scripts: no Events folder in " + Context.ContentDir + ", and the game database names " +
			        std::to_string(Context.LoadedGameDB->GeneratedEventScripts.size()) +
			        " scripts: the game would stop at start-up, loading its first";
			return false;
		}
		auto Database = std::make_shared<FEventDatabase>();
		auto Loaded = std::make_shared<FEventScriptLoadReport>();
		FEventScriptLoadReport& Report = *Loaded;
		// Every script, past the first that fails, so that one check names all that need mending.
		if (!LoadEventScripts(*Database, *Context.LoadedGameDB, Context.ContentDir, Report, true))
		{
			Error.clear();
			for (const std::string& Problem : Report.IncludeProblems)
			{
				Error += Problem + "\n";
			}
			for (const FEventScriptFailure& Failure : Report.Failures)
			{
				// An unreadable include is named once, above, though it is loaded as a script of its own too.
				if (Failure.bUnreadable && Failure.Key.rfind("Include/", 0) == 0)
				{
					continue;
				}
				// One line each: the file, then the loader's messages, the reader's own first.
				if (Failure.bUnreadable)
				{
					Error += "Failure to load event:" + Failure.Key + ": " + Failure.Messages + "\n";
					continue;
				}
				std::string Messages;
				for (const std::string& Line : EventMessageLines(Failure.Messages))
				{
					Messages += (Messages.empty() ? "" : "; ") + Line;
				}
				Error += EventScriptFilePath(Context.ContentDir, Failure.Key) + ": Failure to load event:" + Failure.Key +
				         (Messages.empty() ? "" : ": " + Messages) + "\n";
			}
			if (!Error.empty())
			{
				Error.pop_back();
			}
			return false;
		}
		Context.LoadedEvents = Database;
		Context.LoadedEventsReport = Loaded;
		size_t Includes = 0;
		for (const FEventScriptLoaded& Script : Report.Scripts)
		{
			Includes += Script.bInclude ? 1 : 0;
			for (const std::string& Line : Script.Warnings)
			{
				Context.Warnings.push_back(Script.Key + ": " + Line);
			}
		}
		for (const std::string& Problem : Report.IncludeProblems)
		{
			Context.Warnings.push_back(Problem);
		}
		std::printf("Event scripts: %zu loaded (%zu include scripts), %zu nodes, %zu function code words, %zu strings\n",
		            Database->Events.size(), Includes, Database->Nodes.size(), Database->FunctionCode.size(),
		            Database->Strings.size());
		return true;
	}
} // namespace Trekwood
