// `trekwood check`: loads the event scripts as start-up does and prints their size, or the start-up message.

#include "Check.h"

#include "Events/EventDatabase.h"
#include "Events/EventScriptFiles.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace Trekwood
{
	bool CheckEventScripts(FCheckContext& Context, std::string& Error)
	{
		if (!Context.LoadedGameDB)
		{
			Error = "Event scripts: no game database to read their names from";
			return false;
		}
		// A content folder made for another check (a fixture of banks or widgets) may hold no scripts at all; the
		// game itself would stop at start-up, which the warning says.
		std::error_code Missing;
		if (!std::filesystem::is_directory(Context.ContentDir + "Events", Missing))
		{
			std::printf("Event scripts: no Events folder\n");
			Context.Warnings.push_back("no Events folder: the game would stop at start-up, loading its first script");
			return true;
		}
		auto Database = std::make_unique<FEventDatabase>();
		FEventScriptLoadReport Report;
		const bool bLoaded = LoadEventScripts(*Database, *Context.LoadedGameDB, Context.ContentDir, Report);
		if (!bLoaded)
		{
			Error.clear();
			for (const std::string& Problem : Report.IncludeProblems)
			{
				Error += Problem + "\n";
			}
			Error += Report.Failure;
			return false;
		}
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
