// Ini configuration, command-line parsing, developer settings and platform stored values.

#include "EngineTestSupport.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Parse.h"
#include "Misc/Paths.h"
#include "Misc/PlatformMisc.h"
#include "UObject/DeveloperSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

TEST(ConfigFile, ReadsSectionsListsAndLayers)
{
	FConfigFile Config;
	TArray<FString> Warnings;
	// One layer that mixes the forms a line can take. Quotes keep the outer blanks and turn on
	// escapes, so \n becomes a line break, while the unquoted path keeps its backslashes as they
	// are.
	Config.Combine(R"(; comment
[Vellmark]
PId = generic
Studio="  Trekwood Studio  "
EngineFileCleanupList=a.txt
EngineFileCleanupList=b.txt
+EngineFileCleanupList=a.txt
.EngineFileCleanupList=a.txt
Escaped="line\none \"quoted\""
Path=C:\Games\Trail
# another comment
[Aumbra]
ContentSubDirectory=aumbra
)",
	               "Default.ini", &Warnings);
	EXPECT_TRUE(Warnings.empty());
	FString Value;
	// Section and key are both spelled in another case than in the text, so the lookup has to
	// ignore case.
	ASSERT_TRUE(Config.GetString("vellmark", "pid", Value));
	EXPECT_EQ(Value.ToStdString(), "generic");
	ASSERT_TRUE(Config.GetString("Vellmark", "Studio", Value));
	EXPECT_EQ(Value.ToStdString(), "  Trekwood Studio  ");
	ASSERT_TRUE(Config.GetString("Vellmark", "Escaped", Value));
	EXPECT_EQ(Value.ToStdString(), "line\none \"quoted\"");
	ASSERT_TRUE(Config.GetString("Vellmark", "Path", Value));
	EXPECT_EQ(Value.ToStdString(), "C:\\Games\\Trail") << "unquoted values keep their backslashes";
	TArray<FString> List;
	// The two plain lines give a.txt and b.txt. The + line adds nothing because a.txt is already
	// there, and the . line appends it regardless, which makes three.
	EXPECT_EQ(Config.GetArray("Vellmark", "EngineFileCleanupList", List), 3);
	EXPECT_EQ(List, (TArray<FString>{"a.txt", "b.txt", "a.txt"}));

	// A second layer changes only what it names: a plain line replaces, +/-/! edit the list.
	Config.Combine(R"([Vellmark]
-EngineFileCleanupList=a.txt
+EngineFileCleanupList=c.txt
PId=premium
PId=second
[Aumbra]
!ContentSubDirectory
)");
	Config.GetArray("Vellmark", "EngineFileCleanupList", List);
	EXPECT_EQ(List, (TArray<FString>{"b.txt", "c.txt"}));
	Config.GetArray("Vellmark", "PId", List);
	EXPECT_EQ(List, (TArray<FString>{"premium", "second"})) << "plain lines of one layer build a list";
	// A cleared key has no string to return, and read as a list it has no entries.
	EXPECT_FALSE(Config.GetString("Aumbra", "ContentSubDirectory", Value));
	EXPECT_EQ(Config.GetArray("Aumbra", "ContentSubDirectory", List), 0);

	// The written text reads back to the same configuration, empty lists included.
	FConfigFile Copy;
	Copy.Combine(Config.ToText());
	// Comparing the texts covers keys, order and cleared lists at once. A value with a line break
	// and quotes is then read from the copy, to show that escaping is undone as well as repeated.
	EXPECT_EQ(Copy.ToText(), Config.ToText());
	Copy.GetArray("Vellmark", "Escaped", List);
	EXPECT_EQ(List, (TArray<FString>{"line\none \"quoted\""}));
}

TEST(ConfigFile, ReportsLinesItCannotRead)
{
	FConfigFile Config;
	TArray<FString> Warnings;
	Config.Combine("Orphan=1\n[Broken\n[Good]\nNoEquals\n=NoKey\nKey=Value\n", "Bad.ini", &Warnings);
	EXPECT_EQ(Warnings, (TArray<FString>{"Bad.ini:1: entry outside any section", "Bad.ini:2: malformed section header",
	                                     "Bad.ini:4: entry without '='", "Bad.ini:5: entry without a key"}));
	FString Value;
	EXPECT_TRUE(Config.GetString("Good", "Key", Value));
	// The malformed header and the orphan entry must not leave a section behind.
	EXPECT_EQ(Config.GetSectionNames(), (TArray<FString>{"Good"}));
}

TEST(ConfigCache, LayersDefaultAndUserFilesAndWritesTheUserFile)
{
	FScopedEngineFolders Folders;
	// The project's file is the lower layer and the user's file lies over it. Both are written
	// before the first read, so that loading finds them.
	WriteTextFile(Folders.ProjectDir() + "Config/DefaultGame.ini",
	              "[Vellmark]\nPId=generic\nEnabled=True\nCount=12\nRatio=0.5\nBad=12abc\n+List=a\n+List=b\n");
	WriteTextFile(Folders.UserDir() + "Config/Game.ini", "[Vellmark]\nCount=13\n");

	FConfigCacheIni& Config = FConfigCacheIni::Get();
	FString Text;
	bool bFlag = false;
	int32 Int = 0;
	float Float = 0;
	ASSERT_TRUE(Config.GetString("Vellmark", "PId", Text, GGameIni));
	EXPECT_EQ(Text, FString("generic"));
	ASSERT_TRUE(Config.GetBool("Vellmark", "Enabled", bFlag, GGameIni));
	EXPECT_TRUE(bFlag);
	ASSERT_TRUE(Config.GetInt("Vellmark", "Count", Int, GGameIni));
	EXPECT_EQ(Int, 13) << "the user's file wins";
	ASSERT_TRUE(Config.GetFloat("Vellmark", "Ratio", Float, GGameIni));
	EXPECT_EQ(Float, 0.5f);
	// A value the call could not have produced shows that a failed read leaves the output alone.
	// "12abc" is refused as a whole and not read as 12.
	Int = -1;
	EXPECT_FALSE(Config.GetInt("Vellmark", "Bad", Int, GGameIni));
	EXPECT_EQ(Int, -1);
	EXPECT_FALSE(Config.GetString("Vellmark", "Missing", Text, GGameIni));
	// PId exists in the game configuration only, so asking for it under GEngineIni must find
	// nothing: the files do not share their sections.
	EXPECT_FALSE(Config.GetString("Vellmark", "PId", Text, GEngineIni));
	TArray<FString> List;
	EXPECT_EQ(Config.GetArray("Vellmark", "List", List, GGameIni), 2);

	Config.SetString("Vellmark", "PId", "premium", GGameIni);
	// Emptying the list has to be written as an explicit "!List=" line. Without it the default
	// file's +List lines would bring a and b back at the next load.
	Config.SetArray("Vellmark", "List", {}, GGameIni);
	// Writes the user's layer alone: Count stays from the earlier file, while untouched defaults
	// such as Ratio are not copied into it.
	ASSERT_TRUE(Config.Flush());
	// The user's file holds what was set and what it held before; the default file is untouched.
	EXPECT_EQ(ReadTextFile(Folders.UserDir() + "Config/Game.ini"), "[Vellmark]\nCount=13\n!List=\nPId=premium\n");
	EXPECT_NE(ReadTextFile(Folders.ProjectDir() + "Config/DefaultGame.ini").find("PId=generic"), std::string::npos);

	// Drops what is held in memory, so the reads that follow show what the files contain.
	Config.UnloadAll();
	ASSERT_TRUE(Config.GetString("Vellmark", "PId", Text, GGameIni));
	EXPECT_EQ(Text, FString("premium"));
	EXPECT_EQ(Config.GetArray("Vellmark", "List", List, GGameIni), 0) << "an emptied list stays empty after reload";

	// A patch applies for this process only.
	const FString Patch = Folders.Temp() / "Patch.ini";
	WriteTextFile(Patch, "[Vellmark]\nPId=patched\n");
	ASSERT_TRUE(Config.CombineFromFile(GGameIni, Patch));
	Config.GetString("Vellmark", "PId", Text, GGameIni);
	EXPECT_EQ(Text, FString("patched"));
	// Changes another key of the same section so that the flush has something to write. The
	// patched PId must stay out of the file even then.
	Config.SetInt("Vellmark", "Count", 14, GGameIni);
	ASSERT_TRUE(Config.Flush(GGameIni));
	EXPECT_EQ(ReadTextFile(Folders.UserDir() + "Config/Game.ini").find("patched"), std::string::npos);
}

namespace
{
	// Ties its fields to one section of the game configuration. The constructor names the file and
	// the section, and DescribeConfig supplies the key for each field, for loading and for saving.
	class UTestDebugSettings : public UDeveloperSettings
	{
	public:
		UTestDebugSettings()
		    : UDeveloperSettings(GGameIni, "/Script/EngineTests.TestDebugSettings")
		{
		}

		FString DebugDatabase;
		// The initial values differ from those in the test's file, so a field that was not loaded
		// shows up.
		float PlaySpeed = 1.0f;
		bool bAutoPlay = false;
		// Kept when the file's text is no number, so 7 is what the load test expects back.
		int32 Seed = 7;
		TArray<FString> PendingDebugEvents;
		FName Profile;

	protected:
		// The one place that pairs a key with a field. A new setting has to be bound here too, or
		// it has no key to be read from or written to.
		void DescribeConfig(FConfigPropertyBinder& Binder) override
		{
			Binder.Property("DebugDatabase", DebugDatabase);
			Binder.Property("PlaySpeed", PlaySpeed);
			Binder.Property("bAutoPlay", bAutoPlay);
			Binder.Property("Seed", Seed);
			Binder.Property("PendingDebugEvents", PendingDebugEvents);
			Binder.Property("Profile", Profile);
		}
	};
} // namespace

TEST(DeveloperSettings, LoadFromTheirSectionAndSaveBack)
{
	FScopedEngineFolders Folders;
	// The section header must match the name passed to the constructor, or none of these values
	// reach the object. Seed is unreadable on purpose and Profile is left out, so both must keep
	// their initial values.
	WriteTextFile(Folders.ProjectDir() + "Config/DefaultGame.ini",
	              "[/Script/EngineTests.TestDebugSettings]\nDebugDatabase=GameDB_Test\nPlaySpeed=2.5\n"
	              "bAutoPlay=True\nSeed=not-a-number\n+PendingDebugEvents=Ford\n+PendingDebugEvents=Ferry\n");

	UTestDebugSettings Settings;
	Settings.LoadConfig();
	EXPECT_EQ(Settings.DebugDatabase, FString("GameDB_Test"));
	EXPECT_EQ(Settings.PlaySpeed, 2.5f);
	EXPECT_TRUE(Settings.bAutoPlay);
	EXPECT_EQ(Settings.Seed, 7) << "an unreadable value keeps the default";
	EXPECT_EQ(Settings.PendingDebugEvents, (TArray<FString>{"Ford", "Ferry"}));
	EXPECT_TRUE(Settings.Profile.IsNone());

	Settings.Seed = 99;
	Settings.PendingDebugEvents = {"Caulk"};
	Settings.Profile = FName("Tester");
	ASSERT_TRUE(Settings.SaveConfig());
	// Without this the second object could be served from memory, and the test would not show that
	// the values reached the file.
	FConfigCacheIni::Get().UnloadAll();
	// A new object starts from the initial values again, so 99, Caulk and Tester can only come
	// from the configuration.
	UTestDebugSettings Reloaded;
	Reloaded.LoadConfig();
	EXPECT_EQ(Reloaded.Seed, 99);
	// The saved list replaces Ford and Ferry from the default file instead of being added to them.
	EXPECT_EQ(Reloaded.PendingDebugEvents, (TArray<FString>{"Caulk"}));
	EXPECT_EQ(Reloaded.Profile, FName("Tester"));
	EXPECT_EQ(Reloaded.DebugDatabase, FString("GameDB_Test"));
}

TEST(CommandLine, ParsesSwitchesAndValuesLikeTheEngine)
{
	// One line holds every form at once: both switch prefixes, values with and without a dash, a
	// quoted value, a fully quoted argument, and names that contain other names.
	const char* Line = "Game -noaumbra /nogc -Scenario=Larkspur AnalyticsServerAddress=https://a.example/x?y=1 "
	                   "-LocalSessionId=\"id with blanks\" -KeepAliveInterval=30 -Ratio=0.25 -Bad=12x "
	                   "-Chroma=On -Aurora=0 -list=a,b) \"-quoted=no\" -nostorereviewX";
	// A switch needs a leading - or /, so "Game" is none. The whole name must match: "aumbra" is
	// merely the tail of -noaumbra, and "nostorereview" merely the start of -nostorereviewX. A
	// name followed by '=' is a value, and text inside quotes does not count.
	const struct
	{
		const char* Param;
		bool bExpected;
	} Params[] = {{"noaumbra", true},  {"NOAUMBRA", true},       {"nogc", true},
	              {"Scenario", false}, {"nostorereview", false}, {"aumbra", false},
	              {"Game", false},     {"quoted", false},        {"", false}};
	for (const auto& Case : Params)
	{
		EXPECT_EQ(FParse::Param(Line, Case.Param), Case.bExpected) << Case.Param;
	}
	// The match includes its '=' and may leave out the dash, but it must begin where a word
	// begins, so "ServerAddress=" is not found inside AnalyticsServerAddress. Later '=' signs
	// belong to the value, and a comma ends it: a,b) gives a.
	const struct
	{
		const char* Match;
		const char* Expected; // null: no match
	} Values[] = {{"-Scenario=", "Larkspur"},
	              {"Scenario=", "Larkspur"},
	              {"scenario=", "Larkspur"},
	              {"AnalyticsServerAddress=", "https://a.example/x?y=1"},
	              {"ServerAddress=", nullptr},
	              {"LocalSessionId=", "id with blanks"},
	              {"-list=", "a"},
	              {"-quoted=", nullptr},
	              {"-Location=", nullptr}};
	for (const auto& Case : Values)
	{
		// Set again for each case, so a value that is found must have replaced this text and
		// cannot be left over from the case before.
		FString Value("untouched");
		const bool bFound = FParse::Value(Line, Case.Match, Value);
		EXPECT_EQ(bFound, Case.Expected != nullptr) << Case.Match;
		if (Case.Expected)
		{
			EXPECT_EQ(Value.ToStdString(), Case.Expected) << Case.Match;
		}
	}
	FString Whole;
	// With false as the last argument the comma no longer ends the value, and a,b) comes back
	// whole.
	EXPECT_TRUE(FParse::Value(Line, "-list=", Whole, false));
	EXPECT_EQ(Whole, FString("a,b)"));

	int32 Interval = 0;
	EXPECT_TRUE(FParse::Value(Line, "-KeepAliveInterval=", Interval));
	EXPECT_EQ(Interval, 30);
	// "12x" is no number as a whole, so the call fails and the 5 stays.
	int32 Bad = 5;
	EXPECT_FALSE(FParse::Value(Line, "-Bad=", Bad));
	EXPECT_EQ(Bad, 5);
	float Ratio = 0;
	EXPECT_TRUE(FParse::Value(Line, "-Ratio=", Ratio));
	EXPECT_EQ(Ratio, 0.25f);
	// The result of Bool says whether the key was found, and the flag carries the value: -Aurora=0
	// returns true and sets the flag to false. Going from false to true and back shows that each
	// call writes it.
	bool bOn = false;
	EXPECT_TRUE(FParse::Bool(Line, "-Chroma=", bOn));
	EXPECT_TRUE(bOn);
	EXPECT_TRUE(FParse::Bool(Line, "-Aurora=", bOn));
	EXPECT_FALSE(bOn);
	EXPECT_FALSE(FParse::Bool(Line, "-Borealis=", bOn));

	// Joining must survive being parsed again. An argument with a blank gets quotes, and for -Key=
	// they go round the value only, so the key still starts the word. The first element is kept
	// like the others.
	const char* Argv[] = {"-Key=a b", "plain", "two words"};
	EXPECT_EQ(FCommandLine::BuildFromArgV(3, Argv), FString("-Key=\"a b\" plain \"two words\""));
	TArray<FString> Tokens, Switches;
	// Words without a dash become tokens. Switches lose the dash and the quotes, and a value stays
	// attached to its key.
	FCommandLine::Parse("map -nogc -Key=\"a b\" second", Tokens, Switches);
	EXPECT_EQ(Tokens, (TArray<FString>{"map", "second"}));
	EXPECT_EQ(Switches, (TArray<FString>{"nogc", "Key=a b"}));
	// Neither text has a blank at its edge, so Append has to put one between them. Run together as
	// "-nogc-noaumbra", neither switch would be found.
	FCommandLine::Set("-nogc");
	FCommandLine::Append("-noaumbra");
	EXPECT_TRUE(FParse::Param(FCommandLine::Get(), "noaumbra"));
	EXPECT_TRUE(FParse::Param(FCommandLine::Get(), "nogc"));
}

TEST(StoredValues, SurviveARestartOfTheProcess)
{
	// Made before the fork, so that the child and this process use the same folders.
	FScopedEngineFolders Folders;
	// A child process writes the values and exits; this process then reads them from disk.
	const pid_t Child = ::fork();
	ASSERT_GE(Child, 0);
	// The child reports through its exit code. _exit ends it without running destructors or exit
	// handlers, so it does not tear down Folders while the parent still needs them.
	if (Child == 0)
	{
		// The values cover a line break, quotes, a backslash, a trailing blank, JSON and an empty
		// text. The && chain stops at the first failure, which turns the exit code into 1.
		const bool bOk = FPlatformMisc::SetStoredValue("Vellmark", "generic", "Language", "fr") &&
		                 FPlatformMisc::SetStoredValue("Vellmark", "generic", "Multi", "a\nb \"c\" \\d ") &&
		                 FPlatformMisc::SetStoredValue("Vellmark", "StepTracker", "Sync", "{\"days\":[1,2]}") &&
		                 FPlatformMisc::SetStoredValue("Other.Store", "S", "K", "");
		::_exit(bOk ? 0 : 1);
	}
	int Status = 0;
	// Waits for the child to end, so the writes are over before the first read. WEXITSTATUS means
	// something only after WIFEXITED holds, hence the order of the test below.
	ASSERT_EQ(::waitpid(Child, &Status, 0), Child);
	ASSERT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0);

	FString Value;
	ASSERT_TRUE(FPlatformMisc::GetStoredValue("Vellmark", "generic", "Language", Value));
	EXPECT_EQ(Value, FString("fr"));
	ASSERT_TRUE(FPlatformMisc::GetStoredValue("Vellmark", "generic", "Multi", Value));
	EXPECT_EQ(Value.ToStdString(), "a\nb \"c\" \\d ");
	ASSERT_TRUE(FPlatformMisc::GetStoredValue("Vellmark", "StepTracker", "Sync", Value));
	EXPECT_EQ(Value.ToStdString(), "{\"days\":[1,2]}");
	// An empty value is still a stored one: the call succeeds with an empty text, while a missing
	// key fails.
	ASSERT_TRUE(FPlatformMisc::GetStoredValue("Other.Store", "S", "K", Value));
	EXPECT_TRUE(Value.IsEmpty());
	EXPECT_FALSE(FPlatformMisc::GetStoredValue("Vellmark", "generic", "Missing", Value));
	EXPECT_TRUE(FPaths::FileExists(Folders.UserDir() + "StoredValues/Vellmark.ini"));

	ASSERT_TRUE(FPlatformMisc::DeleteStoredValue("Vellmark", "generic", "Language"));
	// A second reader on the same folder has to load the file itself, so it shows that the
	// deletion reached the disk and spared the neighbouring key.
	FStoredValues Fresh(Folders.UserDir() + "StoredValues");
	EXPECT_FALSE(Fresh.Get("Vellmark", "generic", "Language", Value));
	EXPECT_TRUE(Fresh.Get("Vellmark", "generic", "Multi", Value));
	// Deleting a key that was never stored counts as success, since the wanted state already
	// holds.
	EXPECT_TRUE(Fresh.Delete("Vellmark", "generic", "Never"));
}

TEST(StoredValues, RefuseNamesThatCannotBeStored)
{
	FScopedEngineFolders Folders;
	// The store becomes a file name, so path separators and a leading dot are refused. Sections
	// and keys must survive the ini form: ']' would end a header early, '=' would cut a key short,
	// and a leading '+' would read as a list operator.
	const struct
	{
		const char* Store;
		const char* Section;
		const char* Key;
	} Invalid[] = {{"", "S", "K"},
	               {"../escape", "S", "K"},
	               {"a/b", "S", "K"},
	               {".hidden", "S", "K"},
	               {"Vellmark", "", "K"},
	               {"Vellmark", "S]", "K"},
	               {"Vellmark", " S", "K"},
	               {"Vellmark", "S", ""},
	               {"Vellmark", "S", "Key="},
	               {"Vellmark", "S", "+Key"},
	               {"Vellmark", "S", "K\n"}};
	for (const auto& Case : Invalid)
	{
		EXPECT_FALSE(FPlatformMisc::SetStoredValue(Case.Store, Case.Section, Case.Key, "v"))
		    << Case.Store << "/" << Case.Section << "/" << Case.Key;
	}
	// The names are checked before anything is created, so refused calls do not even leave the
	// folder behind.
	EXPECT_FALSE(FPaths::DirectoryExists(Folders.UserDir() + "StoredValues"));
	EXPECT_FALSE(FPaths::FileExists(Folders.Temp().Path() + "escape.ini"));

	// A store file that cannot be read is not overwritten.
	WriteTextFile(Folders.UserDir() + "StoredValues/Broken.ini", "");
	// A directory under the store's file name makes a store that exists but cannot be read as a
	// file.
	std::filesystem::create_directory((Folders.UserDir() + "StoredValues/Dir.ini").ToStdString());
	EXPECT_FALSE(FPlatformMisc::SetStoredValue("Dir", "S", "K", "v"));
	// An empty file is a readable store without values, so writing to it works, unlike the
	// directory.
	EXPECT_TRUE(FPlatformMisc::SetStoredValue("Broken", "S", "K", "v"));
}

TEST(Paths, FoldersComeFromOverridesThenEnvironment)
{
	// The sources for the user folder are tried one after another, and each variable is unset
	// before the next is tested so that it cannot hide it.
	FTempDir Temp;
	::setenv("TREKWOOD_USER_DIR", (Temp.Path() + "FromEnv").c_str(), 1);
	EXPECT_EQ(FPaths::UserDir(), Temp.Path() + "FromEnv/");
	::unsetenv("TREKWOOD_USER_DIR");
	::setenv("XDG_DATA_HOME", (Temp.Path() + "xdg").c_str(), 1);
	// The project's own variable names the folder itself, while the shared data folders get
	// "trekwood/" appended. A closing slash is added in both cases.
	EXPECT_EQ(FPaths::UserDir(), Temp.Path() + "xdg/trekwood/");
	::unsetenv("XDG_DATA_HOME");
	const char* const OldHome = std::getenv("HOME");
	// Copied because setenv may invalidate the text that getenv returned. HOME is put back from
	// this copy.
	const std::string SavedHome = OldHome ? OldHome : "";
	::setenv("HOME", (Temp.Path() + "home").c_str(), 1);
	EXPECT_EQ(FPaths::UserDir(), Temp.Path() + "home/.local/share/trekwood/");
	::setenv("HOME", SavedHome.c_str(), 1);
	FPaths::SetUserDir(Temp.Path() + "Override");
	EXPECT_EQ(FPaths::UserDir(), Temp.Path() + "Override/");
	FPaths::SetUserDir("");

	::setenv("TREKWOOD_CONTENT_DIR", (Temp.Path() + "Content").c_str(), 1);
	EXPECT_EQ(FPaths::ProjectContentDir(), Temp.Path() + "Content/");
	::unsetenv("TREKWOOD_CONTENT_DIR");
	FPaths::SetProjectDir(Temp.Path() + "Project");
	EXPECT_EQ(FPaths::ProjectContentDir(), Temp.Path() + "Project/Content/");
	EXPECT_EQ(FPaths::ProjectConfigDir(), Temp.Path() + "Project/Config/");
	// An empty text lifts the override, and the content folder is then found under RootDir again.
	FPaths::SetProjectDir("");
	EXPECT_EQ(FPaths::ProjectContentDir(), FPaths::RootDir() + "Content/");

	// Parts are joined by a single slash whatever slashes they bring, and an empty part adds none.
	EXPECT_EQ(FPaths::Combine("a/", "/b", "", "c.tbl"), FString("a/b/c.tbl"));
	// Only a dot in the last part of the path counts, so "dir.v2" gives no extension. The letter
	// case is kept.
	EXPECT_EQ(FPaths::GetExtension("dir.v2/File.TBL"), FString("TBL"));
	EXPECT_EQ(FPaths::GetExtension("dir.v2/File", true), FString(""));
	EXPECT_EQ(FPaths::GetBaseFilename("a/b/GameDB.json"), FString("GameDB"));
	EXPECT_EQ(FPaths::GetPath("a/b/GameDB.json"), FString("a/b"));
	// Steps up are allowed as long as the path never climbs above its start: a/../b.csv stays
	// inside, a/../../b ends one level above. Absolute paths, drive letters and an empty path are
	// refused.
	const struct
	{
		const char* Path;
		bool bContained;
	} Relative[] = {{"StringTables/DB.csv", true}, {"a/../b.csv", true},   {"./a", true},   {"../a", false},
	                {"a/../../b", false},          {"/etc/passwd", false}, {"C:/x", false}, {"", false}};
	for (const auto& Case : Relative)
	{
		EXPECT_EQ(FPaths::IsContainedRelativePath(Case.Path), Case.bContained) << Case.Path;
	}
}

TEST(ConfigFile, RefusesNamesThatCouldNotBeWrittenBack)
{
	// Each would come back from the written file as something else: a header, a comment, an operator line.
	const char* const Text = "[ ]\nLost=1\n[Camp]\n+[Fire=a\n+;Note=b\n.#Tag=c\n++Plus=d\n-.Dot=e\n!-Dash=\n.!Bang=f\nKept=g\n";
	FConfigFile File;
	TArray<FString> Warnings;
	File.Combine(Text, "camp.ini", &Warnings);
	EXPECT_EQ(File.GetSectionNames(), (TArray<FString>{"Camp"}));
	EXPECT_EQ(File.GetKeysInFileOrder("Camp"), (TArray<FString>{"Kept"}));
	// One for the blank header, one for Lost, which then stands outside any section, and seven for
	// the operator lines whose keys start with a reserved character.
	EXPECT_EQ(Warnings.size(), 9u);
	EXPECT_TRUE(Warnings.front().Contains("camp.ini:1: section header without a name")) << Warnings.front();
	FConfigFile Again;
	Again.Combine(File.ToText());
	EXPECT_EQ(Again.ToText(), File.ToText());
}

TEST(StoredValues, KeysKeepTheirLetterCaseAndSeveralLandInOneWrite)
{
	FScopedEngineFolders Folders;
	// Keys that differ only in case are two values, as on the device; section names still ignore case.
	ASSERT_TRUE(FPlatformMisc::SetStoredValue("Vellmark", "generic", "LanguageQUJD", "fr"));
	// GENERIC and generic are one section, so this key lands beside the first one, and both are
	// read back through the lower-case name.
	ASSERT_TRUE(FPlatformMisc::SetStoredValue("Vellmark", "GENERIC", "Languagequjd", "de"));
	FString Value;
	ASSERT_TRUE(FPlatformMisc::GetStoredValue("Vellmark", "generic", "LanguageQUJD", Value));
	EXPECT_EQ(Value, "fr");
	ASSERT_TRUE(FPlatformMisc::GetStoredValue("Vellmark", "generic", "Languagequjd", Value));
	EXPECT_EQ(Value, "de");
	// A third spelling finds neither key, so there is no fallback to a match that ignores case.
	EXPECT_FALSE(FPlatformMisc::GetStoredValue("Vellmark", "generic", "LANGUAGEQUJD", Value));
	// The deletion must match the case exactly too, or it would take the other key with it.
	ASSERT_TRUE(FPlatformMisc::DeleteStoredValue("Vellmark", "generic", "Languagequjd"));
	EXPECT_TRUE(FPlatformMisc::GetStoredValue("Vellmark", "generic", "LanguageQUJD", Value));

	const FString File = FPlatformMisc::GetStoredValuesFolder() + "Vellmark.ini";
	// The exact bytes before the refused write, to compare with afterwards. MasterVolume is a
	// valid pair, so a write that stored pairs one by one would show here.
	const std::string Before = ReadTextFile(File);
	// One bad key refuses the whole write, so no half of a group lands.
	EXPECT_FALSE(FPlatformMisc::SetStoredValues("Vellmark", "generic", {{"MasterVolume", "1"}, {"Bad=Key", "2"}}));
	EXPECT_EQ(ReadTextFile(File), Before);
	ASSERT_TRUE(FPlatformMisc::SetStoredValues("Vellmark", "generic",
	                                           {{"MasterVolume", "0.5"}, {"MusicVolume", "0.25"}, {"musicvolume", "x"}}));
	// Python reads the file independently of the engine's own parser, so a matching mistake in
	// writing and reading cannot pass. New keys follow the old ones in the order given, and keys
	// that differ in case stay apart.
	const std::string Lines = RunPython("for line in open('" + File.ToStdString() + "', encoding='utf-8'):\n"
	                                    "    print(line.rstrip('\\n'))\n");
	EXPECT_EQ(Lines, "[generic]\nLanguageQUJD=fr\nMasterVolume=0.5\nMusicVolume=0.25\nmusicvolume=x\n");
	// An empty group has nothing to store and counts as success.
	EXPECT_TRUE(FPlatformMisc::SetStoredValues("Vellmark", "generic", {}));
}

TEST(StoredValues, DeletingASectionLeavesTheOthersOfTheStore)
{
	FScopedEngineFolders Folders;
	ASSERT_TRUE(FPlatformMisc::SetStoredValues("Vellmark", "Dilemmas", {{"A", "1"}, {"B", "2"}}));
	ASSERT_TRUE(FPlatformMisc::SetStoredValue("Vellmark", "Other", "C", "3"));
	// The section is named in another case, and both of its keys must go while [Other] keeps C.
	ASSERT_TRUE(FPlatformMisc::DeleteStoredSection("Vellmark", "DILEMMAS"));
	FString Value;
	EXPECT_FALSE(FPlatformMisc::GetStoredValue("Vellmark", "Dilemmas", "A", Value));
	EXPECT_FALSE(FPlatformMisc::GetStoredValue("Vellmark", "Dilemmas", "B", Value));
	ASSERT_TRUE(FPlatformMisc::GetStoredValue("Vellmark", "Other", "C", Value));
	EXPECT_EQ(Value, "3");
	// A section or a store that is not there is already gone; a name that cannot be stored is refused.
	EXPECT_TRUE(FPlatformMisc::DeleteStoredSection("Vellmark", "Dilemmas"));
	EXPECT_TRUE(FPlatformMisc::DeleteStoredSection("NoSuchStore", "Dilemmas"));
	EXPECT_FALSE(FPlatformMisc::DeleteStoredSection("Vellmark", "[bad]"));
}

// Replacing a section is one write: it holds exactly the new pairs, the other sections stay, and a store that cannot
// be written keeps what it held and says why.
TEST(StoredValues, ReplacingASectionIsOneWrite)
{
	FScopedEngineFolders Folders;
	ASSERT_TRUE(FPlatformMisc::SetStoredValues("Vellmark", "Dilemmas", {{"A", "1"}, {"B", "2"}}));
	ASSERT_TRUE(FPlatformMisc::SetStoredValue("Vellmark", "Other", "C", "3"));
	// A is not among the new pairs and disappears, B changes from 2 to 20 and D is new. The header
	// takes the spelling of this call and keeps its place before [Other].
	ASSERT_TRUE(FPlatformMisc::ReplaceStoredSection("Vellmark", "DILEMMAS", {{"B", "20"}, {"D", "4"}}));
	const FString File = FPlatformMisc::GetStoredValuesFolder() + "Vellmark.ini";
	const std::string Lines = RunPython("for line in open('" + File.ToStdString() + "', encoding='utf-8'):\n"
	                                    "    print(line.rstrip('\\n'))\n");
	EXPECT_EQ(Lines, "[DILEMMAS]\nB=20\nD=4\n\n[Other]\nC=3\n");
	// No pairs means an empty section, which leaves nothing to find under Dilemmas. For a store
	// that does not exist, the same call succeeds without creating a file.
	ASSERT_TRUE(FPlatformMisc::ReplaceStoredSection("Vellmark", "Dilemmas", {}));
	FString Value;
	EXPECT_FALSE(FPlatformMisc::GetStoredValue("Vellmark", "Dilemmas", "B", Value));
	EXPECT_TRUE(FPlatformMisc::GetStoredValue("Vellmark", "Other", "C", Value));
	EXPECT_TRUE(FPlatformMisc::ReplaceStoredSection("NoSuchStore", "Dilemmas", {}));
	EXPECT_FALSE(FPaths::FileExists(FPlatformMisc::GetStoredValuesFolder() + "NoSuchStore.ini"));

	std::filesystem::create_directories((FPlatformMisc::GetStoredValuesFolder() + "Dir.ini").ToStdString());
	FString Why;
	EXPECT_FALSE(FPlatformMisc::ReplaceStoredSection("Dir", "S", {{"K", "v"}}, &Why));
	EXPECT_FALSE(Why.IsEmpty());
	// Cleared so that the text checked next can only come from the second failure.
	Why.Empty();
	EXPECT_FALSE(FPlatformMisc::SetStoredValue("Vellmark", "S", "Bad=Key", "v", &Why));
	EXPECT_EQ(Why, "invalid name");
}
