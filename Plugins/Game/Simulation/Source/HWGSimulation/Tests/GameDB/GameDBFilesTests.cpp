/*
 * Checks which names are accepted as a bare file name and how an accepted name becomes a JSON path
 * in the DB folder under the content folder.
 */
#include "GameDB/GameDBFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(GameDBFiles, OnlyBareFileNamesJoinTheContentFolder)
{
	// The last name is built with an explicit length, because a plain literal would end at the
	// NUL.
	const std::vector<std::pair<std::string, bool>> Cases = {
	    {"GameDB", true},
	    {"GameDB_Debug", true},
	    {"my.db", true},
	    {"..db", true},
	    {"", false},
	    {".", false},
	    {"..", false},
	    {"../GameDB", false},
	    {"/etc/passwd", false},
	    {"sub/GameDB", false},
	    {"..\\GameDB", false},
	    {std::string("Game\0DB", 7), false},
	};
	for (const auto& [Name, bBare] : Cases)
	{
		EXPECT_EQ(IsBareFileName(Name), bBare) << Name;
		EXPECT_EQ(GameDBFilePath("/content", Name).empty(), !bBare) << Name;
	}
	EXPECT_EQ(GameDBFilePath("/content"), "/content/DB/GameDB.json");
	EXPECT_EQ(GameDBFilePath("/content", "Debug"), "/content/DB/Debug.json");
	EXPECT_EQ(GameDBFilePath("/content/"), "/content/DB/GameDB.json");
}
