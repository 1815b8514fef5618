#pragma once

// Where the game database file is found in a content folder.

#include <string>
#include <string_view>

/**
 * True when Name is a plain file name: not empty, not "." or "..", and free of '/', '\\' and NUL. The name of a debug
 * database comes from settings; only such a name may be joined to the content folder.
 */
bool IsBareFileName(std::string_view Name);

/** ContentDir + "/DB/" + Name + ".json", or "" when Name is not a bare file name. Name defaults to "GameDB". */
std::string GameDBFilePath(const std::string& ContentDir, std::string_view Name = "GameDB");
