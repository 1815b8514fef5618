// Start-up loading of the event scripts from a content folder, and the game instance that runs it.

#include "EngineTestSupport.h"
#include "Events/EventFunctionCodes.h"
#include "Events/EventScriptFiles.h"
#include "Events/EventTestSupport.h"
#include "GameDB/GameDBTestDocument.h"
#include "GameInstance/WGGameInstance.h"
#include "Misc/FatalError.h"

#include "Misc/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

namespace
{
	// A content folder with a script for each sample row; each test changes what it needs.
	struct FEventContent
	{
		FTempDir Dir;

		// The includes form a chain: LanternFork pulls in Include/WaysideRest, which pulls in
		// Include/CampfireSong. Changing or removing one of them therefore also affects the
		// scripts further up the chain. B is the one script here that loads with a warning.
		FEventContent()
		{
			Write("A", "{}");
			Write("B", R"({"TriggerCondition": true})");
			Write("Include/CampfireSong", R"({"Nodes": {"Return": {}}, "StartNode": "Return"})");
			Write("Include/WaysideRest",
			      R"({"Nodes": {"IncludeEvent": {"Event": "Include/CampfireSong"}}, "StartNode": "IncludeEvent"})");
			Write("LanternFork", R"({"Nodes": {"IncludeEvent": {"Event": "Include/WaysideRest"}}})");
			Write("TamarackBend", "{}");
			Write("WrenCrossing", "{}");
			Write("WrenLedgerReturn", "{}");
			// Every other row of the sample: an empty script.
			for (const GeneratedEventScriptsRow& Row : SampleGameDB().GeneratedEventScripts)
			{
				// Without this check the loop would replace the scripts written above with empty
				// ones, and the include chain and B's warning would be gone.
				if (!std::filesystem::exists(EventScriptFilePath(Folder(), Row.Name)))
				{
					Write(Row.Name, "{}");
				}
			}
		}

		// Key must be one that EventScriptFilePath accepts, as it returns an empty path for the
		// others. A key may hold a folder, as in "Include/CampfireSong", so the parent folders are
		// created before the file. Tests call this again with a known key to replace its script.
		void Write(const std::string& Key, const std::string& Text)
		{
			const std::string Path = EventScriptFilePath(Folder(), Key);
			std::filesystem::create_directories(std::filesystem::path(Path).parent_path());
			WriteTextFile(FString(Path.c_str()), Text);
		}

		// Removing a file that does not exist is no error for std::filesystem::remove, so a
		// mistyped key would go unnoticed here.
		void Remove(const std::string& Key) { std::filesystem::remove(EventScriptFilePath(Folder(), Key)); }

		std::string Folder() const { return Dir.Path().ToStdString(); }
	};
} // namespace

TEST(EventScriptFiles, ScriptKeysBecomePathsOnlyWhenSafe)
{
	// Single dots are allowed, but two in a row are refused anywhere, even inside a name as in
	// "a..b". A backslash and a colon are refused too, since Windows reads them as a separator and
	// a drive mark.
	const std::pair<const char*, bool> Keys[] = {
	    {"LanternFork", true}, {"Include/WaysideRest", true}, {"Trail.Notes", true}, {"", false},
	    {"/etc/passwd", false}, {"../Secrets", false},        {"Include/../../x", false}, {"a..b", false},
	    {"Include\\Rest", false}, {"C:Rest", false},
	};
	for (const auto& [Key, bSafe] : Keys)
	{
		EXPECT_EQ(IsSafeEventScriptKey(Key), bSafe) << Key;
		// Both functions have to agree on each key: an empty path is how EventScriptFilePath
		// reports a refusal.
		EXPECT_EQ(EventScriptFilePath("/content/", Key).empty(), !bSafe) << Key;
	}
	// The length is given explicitly because a plain literal would end at the null character and
	// only test "A", which is a valid key.
	EXPECT_FALSE(IsSafeEventScriptKey(std::string_view("A\0B", 3)));
	EXPECT_EQ(EventScriptFilePath("/content", "Include/WaysideRest"), "/content/Events/Include/WaysideRest.json");
	EXPECT_EQ(EventScriptFilePath("/content/", "A"), "/content/Events/A.json");
}

TEST(EventScriptFiles, EveryRowLoadsInOrderAndTheCachesAreEmptiedAfter)
{
	FEventContent Content;
	FEventDatabase Database;
	FEventScriptLoadReport Report;
	ASSERT_TRUE(LoadEventScripts(Database, SampleGameDB(), Content.Folder(), Report)) << Report.Failure;
	// This has to be an ASSERT: the loop below uses the same index for the events and the database
	// rows.
	ASSERT_EQ(Database.Events.size(), SampleGameDB().GeneratedEventScripts.size());
	for (uint32 Row = 0; Row < Database.Events.size(); ++Row)
	{
		// An event's Id equals its row index, so row order in the database must survive the load.
		EXPECT_EQ(Database.Events[Row].Id, Row);
		EXPECT_EQ(Report.Scripts.at(Row).Key, SampleGameDB().GeneratedEventScripts[Row].Name);
	}
	EXPECT_TRUE(Database.IncludeTexts.empty());
	EXPECT_TRUE(Database.StringLookup.empty());
	EXPECT_TRUE(Report.IncludeProblems.empty());
	EXPECT_EQ(Report.Scripts.at(ScriptRow("B")).Warnings,
	          std::vector<std::string>{"TriggerCondition: true is no expression and counts as 0"});
	const FEventScriptLoaded& Rest = Report.Scripts.at(ScriptRow("Include/WaysideRest"));
	EXPECT_TRUE(Rest.bInclude);
	// The script itself has only the IncludeEvent node; Return comes from Include/CampfireSong.
	// EndNode is one past the last node, so the difference is the count of 2.
	EXPECT_EQ(Rest.NodeKeys, (std::vector<std::string>{"IncludeEvent", "Return"}));
	EXPECT_EQ(Rest.EndNode - Rest.FirstNode, 2u);
}

TEST(EventScriptFiles, AFailureNamesTheScriptAndStopsTheLoad)
{
	FEventContent Content;
	// The script is valid JSON and has a node, but its StartNode matches none, so it fails after
	// reading.
	Content.Write("B", R"({"Nodes": {"Return": {}}, "StartNode": "Nope"})");
	FEventDatabase Database;
	FEventScriptLoadReport Report;
	EXPECT_FALSE(LoadEventScripts(Database, SampleGameDB(), Content.Folder(), Report));
	EXPECT_EQ(Report.Failure, "Failure to load event:B\nCannot find matching node for:Nope\nStart node read failure");
	// Only one event is left, which shows that the load stopped at B and did not go on through the
	// later rows.
	EXPECT_EQ(Database.Events.size(), 1u);
	EXPECT_TRUE(Database.IncludeTexts.empty());
}

TEST(EventScriptFiles, EveryUnreadableIncludeIsReportedAndTheRestAreRead)
{
	FEventContent Content;
	Content.Remove("Include/CampfireSong");
	Content.Remove("Include/WaysideRest");
	FEventDatabase Database;
	FEventScriptLoadReport Report;
	EXPECT_FALSE(LoadEventScripts(Database, SampleGameDB(), Content.Folder(), Report));
	const auto Path = [&](const char* Key) { return EventScriptFilePath(Content.Folder(), Key); };
	EXPECT_EQ(Report.IncludeProblems,
	          (std::vector<std::string>{"Failure to load include:Include/CampfireSong: Cannot read " +
	                                        Path("Include/CampfireSong"),
	                                    "Failure to load include:Include/WaysideRest: Cannot read " +
	                                        Path("Include/WaysideRest")}));
	// IncludeProblems lists both files, while Failure holds just the first script that fails,
	// because the load of the events stops there.
	EXPECT_EQ(Report.Failure, "Failure to load event:Include/CampfireSong\nCannot read " + Path("Include/CampfireSong"));
	ASSERT_EQ(Report.Failures.size(), 1u);

	// Asked to go on, the load names every script that fails, in row order, and whether it could not be read.
	Content.Remove("B");
	FEventDatabase All;
	FEventScriptLoadReport Every;
	EXPECT_FALSE(LoadEventScripts(All, SampleGameDB(), Content.Folder(), Every, true));
	EXPECT_EQ(Every.Failure, "Failure to load event:B\nCannot read " + Path("B"));
	// Keyed by script, so the comparison below does not depend on the order of Failures.
	std::map<std::string, std::pair<bool, std::string>> Failed;
	for (const FEventScriptFailure& Failure : Every.Failures)
	{
		Failed[Failure.Key] = {Failure.bUnreadable, Failure.Messages};
	}
	// LanternFork's own file is readable, so its flag is false; it fails because the include it
	// names could not be supplied.
	const std::map<std::string, std::pair<bool, std::string>> Expected = {
	    {"B", {true, "Cannot read " + Path("B")}},
	    {"Include/CampfireSong", {true, "Cannot read " + Path("Include/CampfireSong")}},
	    {"Include/WaysideRest", {true, "Cannot read " + Path("Include/WaysideRest")}},
	    {"LanternFork", {false, "Include Event not supplied: Include/WaysideRest"}},
	};
	EXPECT_EQ(Failed, Expected);
	// A failed script leaves no event behind, so the count is short by the four scripts expected
	// above.
	EXPECT_EQ(All.Events.size(), SampleGameDB().GeneratedEventScripts.size() - Expected.size());
	EXPECT_TRUE(All.IncludeTexts.empty());
}

TEST(EventScriptFiles, AKeyThatIsNoSafePathIsRefused)
{
	FGameDBTestDocument Document;
	Document.SetRow("GeneratedEventScripts", "Include/../../Outside", "{}");
	const std::unique_ptr<GameDB> Db = LoadTestGameDB(Document);
	// The folder is filled from the sample database, not from Db, so no file is written for the
	// added row. The message must still be about the key and not about a file that cannot be read.
	FEventContent Content;
	FEventDatabase Database;
	FEventScriptLoadReport Report;
	EXPECT_FALSE(LoadEventScripts(Database, *Db, Content.Folder(), Report));
	EXPECT_EQ(Report.IncludeProblems, std::vector<std::string>{"Failure to load include:Include/../../Outside: The "
	                                                           "script key is not a safe file path"});
	EXPECT_EQ(Report.Failure, "Failure to load event:Include/../../Outside\nThe script key is not a safe file path");
}

// The sample content holds a script for every row and names, between its scripts, every operand kind that a
// callable code has, so that the content checks the compiler's lookups against the sample database.
TEST(EventScriptFiles, TheSampleContentLoadsAndUsesEveryOperandKind)
{
	FEventDatabase Database;
	FEventScriptLoadReport Report;
	const std::string ContentDir = std::string(TREKWOOD_SOURCE_DIR) + "/Content/";
	ASSERT_TRUE(LoadEventScripts(Database, SampleGameDB(), ContentDir, Report)) << Report.Failure;
	std::set<EEventOperand> Used;
	bool bDayTag = false;
	bool bMonthTag = false;
	for (const FEventScriptLoaded& Script : Report.Scripts)
	{
		EXPECT_TRUE(Script.Warnings.empty()) << Script.Key;
		// The code is a flat run of function codes, each followed by its operands, and EndCode is
		// exclusive. The step is taken at the end of the body: a code at 10 with two operands puts
		// the next code at 13.
		for (uint32 Index = Script.FirstCode; Index < Script.EndCode;)
		{
			const FEventFunctionSignature* Signature = FindEventFunctionSignature(Database.FunctionCode[Index]);
			// Without a signature the operand count is unknown, so the walk could not find the
			// next code; the lines below also dereference the pointer.
			ASSERT_NE(Signature, nullptr) << Index;
			bDayTag |= Signature->Code == EEventFunctionCode::WeekDayTag;
			bMonthTag |= Signature->Code == EEventFunctionCode::MonthTag;
			Used.insert(Signature->Operands, Signature->Operands + Signature->OperandCount);
			Index += 1 + Signature->OperandCount;
		}
	}
	// These two codes are checked by name, since the operand check below would not show that
	// either was used.
	EXPECT_TRUE(bDayTag && bMonthTag);
	for (uint32 Code = 0; Code < EventFunctionCodeCount; ++Code)
	{
		const FEventFunctionSignature& Signature = *FindEventFunctionSignature(Code);
		// For a data-only code the condition is false at once, so none of its operands have to
		// appear in the content.
		for (uint32 Index = 0; !Signature.bDataOnly && Index < Signature.OperandCount; ++Index)
		{
			EXPECT_TRUE(Used.count(Signature.Operands[Index])) << EventOperandKindName(
			    static_cast<uint32>(Signature.Operands[Index]));
		}
	}
}

TEST(WGGameInstance, LoadsBothDatabasesAndFailsFatallyOnABadScript)
{
	auto Instance = std::make_unique<UWGGameInstance>();
	FPaths::SetProjectContentDir(FString(std::string(TREKWOOD_SOURCE_DIR) + "/Content/"));
	// Init loads from the project content folder, so that has to be set first. The checks come
	// after Shutdown, which must leave the loaded databases readable.
	Instance->Init();
	Instance->Shutdown();
	EXPECT_TRUE(Instance->bDatabaseLoaded);
	EXPECT_EQ(Instance->EventDatabase.Events.size(), Instance->GameDB.GeneratedEventScripts.size());
	EXPECT_TRUE(Instance->EventDatabase.StringLookup.empty());

	FEventContent Content;
	// "DB" is appended without a separator, so Folder() has to end in one for the database to land
	// inside the content folder.
	std::filesystem::create_directories(Content.Folder() + "DB");
	std::filesystem::copy_file(std::string(TREKWOOD_SOURCE_DIR) + "/Content/DB/GameDB.json",
	                           Content.Folder() + "DB/GameDB.json");
	Content.Write("LanternFork", R"({"Title": 5})");
	// Throwing turns a fatal error into something the test can catch, and Init does not continue
	// past it. The handler stays in place for both failing instances below.
	FScopedFatalErrorHandler Throw([](const FString& Message) { throw std::runtime_error(*Message); });
	auto Failing = std::make_unique<UWGGameInstance>();
	try
	{
		FPaths::SetProjectContentDir(FString(Content.Folder()));
		Failing->Init();
		ADD_FAILURE() << "no fatal error";
	}
	catch (const std::runtime_error& Error)
	{
		EXPECT_STREQ(Error.what(), "Failure to load event:LanternFork\nTitle is not a string");
	}
	// The game database was available here, yet the flag stays false because one event script
	// failed.
	EXPECT_FALSE(Failing->bDatabaseLoaded);

	auto NoDatabase = std::make_unique<UWGGameInstance>();
	try
	{
		// This folder is never created, so Init fails on the game database, before any script
		// could be named in the message.
		FPaths::SetProjectContentDir(FString(Content.Folder() + "Nowhere/"));
		NoDatabase->Init();
		ADD_FAILURE() << "no fatal error";
	}
	catch (const std::runtime_error& Error)
	{
		EXPECT_STREQ(Error.what(), "Failure to load game database");
	}
	// The setting is static and outlives this test, so it must not keep pointing at the folder
	// used above.
	FPaths::SetProjectContentDir(FString());
}
