#pragma once

// String-table list files: each ".tbl" file in the content folder's "StringTables/" names string tables to register,
// one a line, by three quoted fields:
//
//   "DBStringTable" "Game" "StringTables/DBStringTable.csv"
//
// the table id, its namespace and its CSV source relative to the content folder. Text outside the quotes and after
// the sixth double quote is ignored; a line with fewer than six double quotes is skipped; fields are taken as they
// stand. The first line that names an id wins, across all files, and an id already registered is left alone.

#include "Core/Name.h"

/** What a registration pass did, for tools; the game itself ignores it. */
struct FStringTableListReport
{
	TArray<FString> ListFiles;       // the ".tbl" files found, in the order they were read
	TArray<FString> UnreadableFiles; // of those, the ones that could not be read
	TArray<FName> Registered;        // ids registered, in order
	// "<file> line <n>: ..." for each line that was skipped or refused, and for each source that did not import.
	TArray<FString> Problems;
};

/**
 * Registers the tables of every ".tbl" file in ContentDir + "StringTables/" (sub-folders not searched), files in
 * name order. A source path that is absolute or leaves the content folder is refused with a warning: nothing is
 * registered for that line. A source that cannot be read or parsed registers an empty table (the registry's rule).
 * A missing folder registers nothing.
 */
FStringTableListReport RegisterStringTableLists(const FString& ContentDir);
