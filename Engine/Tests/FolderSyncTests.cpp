// The folder flush that makes renames durable: a folder is flushed, anything else is a failure that names it.

#include "EngineTestSupport.h"
#include "Misc/FolderSync.h"

#include <gtest/gtest.h>

TEST(FolderSync, AFolderIsFlushedAndAnythingElseFailsWithItsReason)
{
	FTempDir Temp;
	FString Error;
	EXPECT_TRUE(SyncFolderEntries(Temp.Path(), &Error)) << *Error;
	WriteTextFile(Temp / "plain.txt", "x");
	const struct
	{
		FString Path;
		const char* Reason;
	} Cases[] = {
	    {Temp / "missing", "No such file or directory"},
	    {Temp / "plain.txt", "Not a directory"},
	};
	for (const auto& Case : Cases)
	{
		Error = FString();
		EXPECT_FALSE(SyncFolderEntries(Case.Path, &Error));
		EXPECT_NE(Error.ToStdString().find(Case.Path.ToStdString()), std::string::npos) << *Error;
		EXPECT_NE(Error.ToStdString().find(Case.Reason), std::string::npos) << *Error;
	}
}
