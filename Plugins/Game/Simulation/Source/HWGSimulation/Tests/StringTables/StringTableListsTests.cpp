// String-table list files: which lines register which tables, across files, and which source paths are refused.

#include "EngineTestSupport.h"
#include "Internationalization/StringTable.h"
#include "Internationalization/Text.h"
#include "Logging/OutputDevice.h"
#include "Misc/FileManager.h"
#include "StringTables/StringTableLists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
	// Two sources every case may name: "a.csv" and "Sub/b.csv" under the content folder.
	const char* const SourceA = "Key,SourceString\nGreeting,Hello from A\n";
	const char* const SourceB = "Key,SourceString\nGreeting,Hello from B\n";

	// What one registered table should look like. The greeting tells which CSV was read, since the
	// two sources differ only in that text.
	struct FExpectedTable
	{
		const char* Id;
		const char* Namespace;
		const char* Greeting; // the text of "Greeting"; "" for an empty table
	};

	// One content folder and the outcome expected from it. The last two members have defaults, so
	// a case names them only when it needs them; the missing-folder case has to spell out the 0 to
	// reach bNoFolder.
	struct FListCase
	{
		const char* What;
		// Files under StringTables/ (name, text); none at all and bNoFolder: the folder does not exist.
		std::vector<std::pair<const char*, const char*>> Files;
		std::vector<FExpectedTable> Tables; // every table registered, in order
		int32 RefusedPaths = 0;             // warnings logged for source paths outside the content folder
		bool bNoFolder = false;
	};

	// A line needs at least six quotes, and the text between each of the first three pairs is id,
	// namespace and source path. With a.csv unquoted there are four, and with its closing quote
	// gone five, so both lines are skipped; with eight, Beta is the fourth pair and is ignored. An
	// empty namespace is accepted, an empty source path is not. A path may contain ".." as long as
	// it ends inside the content folder: Sub/../a.csv does, Sub/../../outside.csv does not.
	const FListCase Cases[] = {
	    {"three quoted fields", {{"Game.tbl", R"("Alpha" "NsA" "a.csv")"}}, {{"Alpha", "NsA", "Hello from A"}}},
	    {"text outside the quotes is ignored",
	     {{"Game.tbl", R"(table: "Alpha", namespace: "NsA", source: "Sub/b.csv" -- the end)"}},
	     {{"Alpha", "NsA", "Hello from B"}}},
	    {"fields are taken as they stand",
	     {{"Game.tbl", R"(" Alpha " "" "a.csv")"}},
	     {{" Alpha ", "", "Hello from A"}}},
	    {"four quotes are skipped", {{"Game.tbl", R"("Alpha" "NsA" a.csv)"}}, {}},
	    {"five quotes are skipped", {{"Game.tbl", R"("Alpha" "NsA" "a.csv)"}}, {}},
	    {"eight quotes use the first six",
	     {{"Game.tbl", R"("Alpha" "NsA" "a.csv" "Beta" "NsB" "Sub/b.csv")"}},
	     {{"Alpha", "NsA", "Hello from A"}}},
	    {"blank and quote-free lines are skipped",
	     {{"Game.tbl", "\n# tables of the game\n\"Alpha\" \"NsA\" \"a.csv\"\r\n\"Beta\" \"NsB\" \"Sub/b.csv\"\n"}},
	     {{"Alpha", "NsA", "Hello from A"}, {"Beta", "NsB", "Hello from B"}}},
	    {"the first line of an id wins",
	     {{"Game.tbl", "\"Alpha\" \"First\" \"a.csv\"\n\"Alpha\" \"Second\" \"Sub/b.csv\""}},
	     {{"Alpha", "First", "Hello from A"}}},
	    {"the first file of an id wins, files in name order",
	     {{"B.tbl", R"("Alpha" "FromB" "Sub/b.csv")"}, {"A.tbl", R"("Alpha" "FromA" "a.csv")"}},
	     {{"Alpha", "FromA", "Hello from A"}}},
	    {"ids ignore case",
	     {{"Game.tbl", "\"Alpha\" \"First\" \"a.csv\"\n\"ALPHA\" \"Second\" \"Sub/b.csv\""}},
	     {{"Alpha", "First", "Hello from A"}}},
	    {"other extensions are not read",
	     {{"Other.txt", R"("Alpha" "NsA" "a.csv")"}, {"Game.tbl.bak", R"("Beta" "NsB" "a.csv")"}},
	     {}},
	    {"a source that cannot be read registers an empty table",
	     {{"Game.tbl", R"("Alpha" "NsA" "missing.csv")"}},
	     {{"Alpha", "NsA", ""}}},
	    {"an absolute source path is refused",
	     {{"Game.tbl", "\"Alpha\" \"NsA\" \"/etc/passwd\"\n\"Beta\" \"NsB\" \"a.csv\""}},
	     {{"Beta", "NsB", "Hello from A"}},
	     1},
	    {"a source path that climbs out is refused",
	     {{"Game.tbl", "\"Alpha\" \"NsA\" \"../outside.csv\"\n\"Gamma\" \"NsC\" \"Sub/../../outside.csv\""}},
	     {},
	     2},
	    {"climbing within the content folder is fine",
	     {{"Game.tbl", R"("Alpha" "NsA" "Sub/../a.csv")"}},
	     {{"Alpha", "NsA", "Hello from A"}}},
	    {"an empty source path is refused", {{"Game.tbl", R"("Alpha" "NsA" "")"}}, {}, 1},
	    {"an empty folder registers nothing", {}, {}},
	    {"a missing folder registers nothing", {}, {}, 0, true},
	};
} // namespace

TEST(StringTableLists, RegistersTheTablesTheListFilesName)
{
	for (const FListCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		// Cleared for each case, because most cases reuse the id Alpha and an id that is already
		// registered is passed over.
		FStringTableRegistry::Get().UnregisterAll();
		FTempDir Root;
		const FString Content = Root.Path() + "Content/";
		WriteTextFile(Content + "a.csv", SourceA);
		WriteTextFile(Content + "Sub/b.csv", SourceB);
		// This file really exists beside the content folder, so the climbing paths would find it
		// if they were followed. An unreadable source registers an empty table instead, so a
		// refusal cannot be confused with a missing file.
		WriteTextFile(Root / "outside.csv", SourceB);
		if (!Case.bNoFolder)
		{
			// Made explicitly so that the case without files still has an empty folder, which is a
			// different case from having none.
			IFileManager::Get().MakeDirectory(Content + "StringTables");
		}
		for (const auto& [Name, Text] : Case.Files)
		{
			WriteTextFile(Content + "StringTables/" + Name, Text);
		}
		// Begins after the setup, so only messages from the registration and the checks after it
		// are captured.
		FScopedLogCapture Log;

		const FStringTableListReport Report = RegisterStringTableLists(Content);

		const TArray<FName> Ids = FStringTableRegistry::Get().GetTableIds();
		// Has to be an ASSERT: the loop below indexes Registered by the expected tables and would
		// run past its end if there were fewer.
		ASSERT_EQ(Report.Registered.size(), Case.Tables.size());
		// Compares the registry itself with the report, so a table that was registered but not
		// reported is noticed.
		EXPECT_EQ(Ids.size(), Case.Tables.size());
		for (size_t Index = 0; Index < Case.Tables.size(); ++Index)
		{
			const FExpectedTable& Expected = Case.Tables[Index];
			// FName comparison ignores case, so the exact spelling is compared as a string; it
			// shows that Alpha was kept and not ALPHA.
			EXPECT_TRUE(Report.Registered[Index].ToString().Equals(Expected.Id, ESearchCase::CaseSensitive))
			    << *Report.Registered[Index].ToString();
			const std::shared_ptr<const FStringTable> Table = FStringTableRegistry::Get().FindStringTable(Expected.Id);
			ASSERT_TRUE(Table) << Expected.Id;
			EXPECT_EQ(Table->GetNamespace().ToStdString(), Expected.Namespace);
			// Stays empty when the table has no such entry, which is what the expected "" of an
			// unreadable source relies on.
			FString Greeting;
			Table->FindEntry("Greeting", Greeting);
			EXPECT_EQ(Greeting.ToStdString(), Expected.Greeting);
		}
		// Refused paths are counted by their warning text, so rewording that message breaks this
		// check.
		EXPECT_EQ(Log.CountContaining("leaves the content folder"), Case.RefusedPaths);
	}
	FStringTableRegistry::Get().UnregisterAll();
}

// Registration must yield to tables that are already there, and not only to earlier lines of the
// list files.
TEST(StringTableLists, LeavesTablesRegisteredBeforeAlone)
{
	FStringTableRegistry::Get().UnregisterAll();
	auto Earlier = std::make_shared<FStringTable>();
	// Differs from the greeting in a.csv, so the lookup below shows which of the two tables
	// answered.
	Earlier->SetSourceString("Greeting", "registered earlier");
	FStringTableRegistry::Get().RegisterStringTable("Alpha", Earlier);
	FTempDir Content;
	WriteTextFile(Content / "a.csv", SourceA);
	// The first line collides with the existing Alpha and the second is new, so passing over one
	// line must not stop the rest of the file.
	WriteTextFile(Content / "StringTables/Game.tbl", "\"Alpha\" \"NsA\" \"a.csv\"\n\"Beta\" \"NsB\" \"a.csv\"\n");

	const FStringTableListReport Report = RegisterStringTableLists(Content.Path());

	// Only Beta is reported; Alpha is in the registry but was not registered by this call.
	ASSERT_EQ(Report.Registered.size(), 1u);
	EXPECT_EQ(Report.Registered[0], FName("Beta"));
	EXPECT_EQ(FText::FromStringTable("Alpha", "Greeting").ToString().ToStdString(), "registered earlier");
	EXPECT_EQ(FText::FromStringTable("Beta", "Greeting").ToString().ToStdString(), "Hello from A");
	// Each line that was passed over is named, with its file and line.
	ASSERT_EQ(Report.Problems.size(), 1u);
	EXPECT_TRUE(Report.Problems[0].StartsWith("Game.tbl line 1: ")) << *Report.Problems[0];
	FStringTableRegistry::Get().UnregisterAll();
}
