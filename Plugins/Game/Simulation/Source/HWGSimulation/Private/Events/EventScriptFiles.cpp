/*
 * Finds event scripts on disk by their database keys and loads them into the event database.
 * LoadEventScripts first stores the raw text of the includes, then parses every row's file in row
 * order, and last clears the loading caches. What happened to each script goes into the report,
 * with the ranges of code, nodes and texts it added.
 */
#include "Events/EventScriptFiles.h"

#include "Events/EventDatabase.h"
#include "Events/EventLoader.h"
#include "GameDB/GameDB.h"

#include <filesystem>
#include <fstream>
#include <sstream>

// Refuses absolute paths, drive prefixes, backslashes, NULs and ".." wherever it stands, so "a..b"
// is refused as well as "../a".
bool IsSafeEventScriptKey(std::string_view Key)
{
	return !Key.empty() && Key.front() != '/' && Key.find("..") == std::string_view::npos &&
	       Key.find('\\') == std::string_view::npos && Key.find('\0') == std::string_view::npos &&
	       !(Key.size() > 1 && Key[1] == ':');
}

// "Content" and "Include/Camp" give "Content/Events/Include/Camp.json". A refused key gives an
// empty path, which ReadEventScriptFile takes as unreadable.
std::string EventScriptFilePath(const std::string& ContentDir, std::string_view Key)
{
	if (!IsSafeEventScriptKey(Key))
	{
		return {};
	}
	std::string Path = ContentDir;
	if (!Path.empty() && Path.back() != '/')
	{
		Path.push_back('/');
	}
	return Path + "Events/" + std::string(Key) + ".json";
}

bool ReadEventScriptFile(const std::string& Path, std::string& OutText)
{
	std::error_code Error;
	// The error_code overload reports a file system error as false instead of throwing.
	if (Path.empty() || !std::filesystem::is_regular_file(Path, Error))
	{
		return false;
	}
	std::ifstream In(Path, std::ios::binary);
	std::ostringstream Text;
	Text << In.rdbuf();
	// The checks are on In, not Text: streaming an empty file sets the fail bit on Text, yet an
	// empty file counts as read.
	if (!In.is_open() || In.bad())
	{
		return false;
	}
	OutText = Text.str();
	return true;
}

std::string UnreadableEventScriptReason(std::string_view Key, const std::string& Path)
{
	return IsSafeEventScriptKey(Key) ? "Cannot read " + Path : "The script key is not a safe file path";
}

std::vector<std::string> EventMessageLines(const std::string& Text)
{
	std::vector<std::string> Lines;
	std::istringstream In(Text);
	for (std::string Line; std::getline(In, Line);)
	{
		Lines.push_back(Line);
	}
	return Lines;
}

namespace
{
	bool IsIncludeKey(const std::string& Key)
	{
		return Key.rfind("Include/", 0) == 0;
	}
} // namespace

// An unreadable include is noted, if Problems is given, and skipped; the others still load.
void ReadIncludeTexts(FEventDatabase& Database, const GameDB& Db, const std::string& ContentDir,
                      std::vector<std::string>* Problems)
{
	for (uint32 Row = 0; Row < Db.GeneratedEventScripts.size(); ++Row)
	{
		const std::string& Key = Db.GeneratedEventScripts[Row].Name;
		if (!IsIncludeKey(Key))
		{
			continue;
		}
		std::string Text;
		if (!ReadEventScriptFile(EventScriptFilePath(ContentDir, Key), Text))
		{
			if (Problems != nullptr)
			{
				Problems->push_back("Failure to load include:" + Key + ": " +
				                    UnreadableEventScriptReason(Key, EventScriptFilePath(ContentDir, Key)));
			}
			continue;
		}
		Database.IncludeTexts[Row] = std::move(Text);
	}
}

bool LoadEventScripts(FEventDatabase& Database, const GameDB& Db, const std::string& ContentDir,
                      FEventScriptLoadReport& Report, bool bKeepGoing)
{
	ReadIncludeTexts(Database, Db, ContentDir, &Report.IncludeProblems);
	bool bLoaded = true;
	// Includes are parsed here as well, so an unreadable one appears in both IncludeProblems and
	// Failures.
	for (uint32 Row = 0; Row < Db.GeneratedEventScripts.size(); ++Row)
	{
		FEventScriptLoaded Script;
		Script.Key = Db.GeneratedEventScripts[Row].Name;
		Script.Row = Row;
		Script.bInclude = IsIncludeKey(Script.Key);
		// The sizes before and after loading bound what the script added: 10 nodes before and 14
		// after give FirstNode 10 and EndNode 14, the end excluded.
		Script.FirstCode = static_cast<uint32>(Database.FunctionCode.size());
		Script.FirstNode = static_cast<uint32>(Database.Nodes.size());
		Script.FirstText = static_cast<uint32>(Database.FormatTexts.size());

		std::string Text;
		std::string Messages;
		const bool bUnreadable = !ReadEventScriptFile(EventScriptFilePath(ContentDir, Script.Key), Text);
		if (bUnreadable)
		{
			Messages = UnreadableEventScriptReason(Script.Key, EventScriptFilePath(ContentDir, Script.Key));
		}
		else
		{
			FEventLoadOptions Options;
			std::vector<std::string> Warnings;
			Options.Warnings = &Warnings;
			Options.NodeKeys = &Script.NodeKeys;
			if (LoadEventDefinitionFromJson(Database, Row, Text.c_str(), Db, Messages, Options))
			{
				Script.Warnings = EventMessageLines(Messages);
				Script.Warnings.insert(Script.Warnings.end(), Warnings.begin(), Warnings.end());
				Script.EndCode = static_cast<uint32>(Database.FunctionCode.size());
				Script.EndNode = static_cast<uint32>(Database.Nodes.size());
				Script.EndText = static_cast<uint32>(Database.FormatTexts.size());
				Report.Scripts.push_back(std::move(Script));
				continue;
			}
		}
		// Failure keeps the first failing script only; Failures gets each one met.
		if (bLoaded)
		{
			Report.Failure = "Failure to load event:" + Script.Key + "\n" + Messages;
		}
		Report.Failures.push_back({Script.Key, Messages, bUnreadable});
		bLoaded = false;
		if (!bKeepGoing)
		{
			break;
		}
	}
	// Reached after an early break too, so the caches are cleared on failure as on success.
	ClearEventScriptCaches(Database);
	return bLoaded;
}
