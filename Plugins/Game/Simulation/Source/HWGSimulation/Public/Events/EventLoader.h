#pragma once

// Loading one event script into the event database.

#include "Core/CoreTypes.h"

#include <string>
#include <vector>

struct FEventDatabase;
struct GameDB;

/** What a caller may want to know of a load besides its result; every member is optional. */
struct FEventLoadOptions
{
	// Content that loads but is suspect (a value that compiles to 0 without being null), one line each:
	// "<member>: <what>". The error text itself stays as it is.
	std::vector<std::string>* Warnings = nullptr;
	// The key of every node read, by its position in the pool from where this script's nodes begin.
	std::vector<std::string>* NodeKeys = nullptr;
	// An include spliced in again is copied from an earlier read of it where that gives the same records; off, it is
	// read every time (the same result, more slowly).
	bool bCopyIncludes = true;
	// Incremented for every splice copied so.
	uint32* CopiedIncludes = nullptr;
};

/**
 * Loads the NUL-terminated JSON Text as the event with id EventId (its row of GeneratedEventScripts) and appends
 * its definition to Database.Events. On failure appends no definition and returns false; ErrorText then holds the
 * messages, one a line, innermost first. Entries already written for the failed script stay unreferenced.
 */
bool LoadEventDefinitionFromJson(FEventDatabase& Database, uint32 EventId, const char* Text, const GameDB& Db,
                                 std::string& ErrorText, const FEventLoadOptions& Options = {});

/** Expressions may nest this deep (function calls in function calls); deeper fails the script. */
inline constexpr uint32 MaxEventExpressionDepth = 64;

/**
 * Includes may add this many nodes and function code words to one event, copies of includes within includes counted;
 * past either the script fails. A short chain of includes that each splice the next one twice doubles at every link,
 * so without a bound a few kilobytes of scripts could ask for more memory than any device has.
 */
inline constexpr uint32 MaxEventIncludeNodes = 1u << 16;
inline constexpr uint32 MaxEventIncludeCodeWords = 1u << 20;
