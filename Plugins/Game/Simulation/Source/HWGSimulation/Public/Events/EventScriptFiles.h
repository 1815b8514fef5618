#pragma once

// Start-up loading of the event scripts that the game database names, from a content folder's "Events" folder.

#include "Core/CoreTypes.h"

#include <string>
#include <string_view>
#include <vector>

struct FEventDatabase;
struct GameDB;

/** What one script added to the event database, and what it left to warn about. */
struct FEventScriptLoaded
{
	std::string Key;
	uint32 Row = 0;
	bool bInclude = false; // its key begins with "Include/"
	uint32 FirstCode = 0, EndCode = 0; // its function code words
	uint32 FirstNode = 0, EndNode = 0; // its node pool entries, spliced copies included
	uint32 FirstText = 0, EndText = 0; // the formatted texts it added
	std::vector<std::string> NodeKeys;  // the key of each of those nodes
	// Lines of the message text of a script that loads, then the warnings of the load.
	std::vector<std::string> Warnings;
};

/** One script that did not load. */
struct FEventScriptFailure
{
	std::string Key;
	// The loader's messages, one a line; for a file that could not be read, its one reason.
	std::string Messages;
	bool bUnreadable = false;
};

struct FEventScriptLoadReport
{
	std::vector<FEventScriptLoaded> Scripts; // in row order
	// Include files that could not be read, one line each, "Failure to load include:" + key + ": " + the reason; each
	// is reported, and the rest are still read.
	std::vector<std::string> IncludeProblems;
	// Empty when every script loaded; else the first failure, "Failure to load event:" + key + "\n" + the messages.
	std::string Failure;
	// Every script that failed, in row order: the first only, unless the load was asked to go on past it.
	std::vector<FEventScriptFailure> Failures;
};

/**
 * True when Key may be joined to a folder: not empty, not absolute, free of "..", "\\" and NUL. Script keys come
 * from the game database; "/" separates folders ("Include/...").
 */
bool IsSafeEventScriptKey(std::string_view Key);

/** ContentDir + "Events/" + Key + ".json" (one "/" between), or "" when the key is not safe. */
std::string EventScriptFilePath(const std::string& ContentDir, std::string_view Key);

/** The whole file, or false when it cannot be read. */
bool ReadEventScriptFile(const std::string& Path, std::string& OutText);

/** Why the script of Key at Path was not read: its key is no safe path, or the file cannot be read. */
std::string UnreadableEventScriptReason(std::string_view Key, const std::string& Path);

/**
 * Reads the text of every include script into IncludeTexts, then loads every row of GeneratedEventScripts from row
 * 0 upwards (include scripts too), stopping at the first that fails (as start-up does) unless bKeepGoing, then
 * empties the loading caches. Returns whether every script loaded; the report says what each added and why one
 * failed (with bKeepGoing, why each failed).
 */
bool LoadEventScripts(FEventDatabase& Database, const GameDB& Db, const std::string& ContentDir,
                      FEventScriptLoadReport& Report, bool bKeepGoing = false);

/** Loads the include texts that exist under ContentDir's "Events/Include/" (a missing one is only skipped). */
void ReadIncludeTexts(FEventDatabase& Database, const GameDB& Db, const std::string& ContentDir,
                      std::vector<std::string>* Problems);

/** Splits a message text into its lines (none for ""). */
std::vector<std::string> EventMessageLines(const std::string& Text);
