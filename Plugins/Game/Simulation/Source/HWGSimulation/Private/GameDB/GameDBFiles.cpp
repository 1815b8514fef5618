/*
 * Builds ContentDir/DB/Name.json, or returns an empty string when Name is not a single plain path
 * component.
 */
#include "GameDB/GameDBFiles.h"

bool IsBareFileName(std::string_view Name)
{
	if (Name.empty() || Name == "." || Name == "..")
	{
		return false;
	}
	// The explicit length 3 keeps the NUL in the searched set; without it the literal would end at
	// the backslash.
	return Name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::string GameDBFilePath(const std::string& ContentDir, std::string_view Name)
{
	if (!IsBareFileName(Name))
	{
		return std::string();
	}
	std::string Path = ContentDir;
	// Content folders are handed around with and without their trailing "/".
	if (Path.empty() || Path.back() != '/')
	{
		Path += '/';
	}
	Path += "DB/";
	Path += Name;
	Path += ".json";
	return Path;
}
