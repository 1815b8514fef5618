// The game instance's start-up over a content folder: what Init fixes, what it loads, and how each load fails.

#include "GameInstanceTestSupport.h"

#include "Core/DateTime.h"
#include "GameDB/GameDBLookups.h"
#include "GameMode/WGGameMode.h"
#include "Misc/App.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
	// Counts the PostInit calls and notes how many events were loaded at that moment, which shows
	// that the hook runs once and only after the scripts are in.
	class UCountingGameInstance : public UWGGameInstance
	{
	public:
		int32 PostInits = 0;
		uint32 EventsAtPostInit = 0;
		void PostInit() override
		{
			++PostInits;
			EventsAtPostInit = static_cast<uint32>(EventDatabase.Events.size());
		}
	};
} // namespace

TEST(GameInstanceInit, LoadsEveryScriptAndFixesTheStartupFacts)
{
	FGameInstanceTestContent Content;
	const FFixedDateTimeClock Clock(FDateTime(2026, 5, 4, 3, 2, 1));
	// The clock has to be in place before Init, which takes the weekly challenge time from it.
	FScopedDateTimeClock UseClock(Clock);
	UCountingGameInstance Instance;
	// InitFatalMessage runs Init and hands back the text of a fatal error, or nothing when the
	// start succeeds.
	ASSERT_EQ(InitFatalMessage(Instance), std::nullopt);

	EXPECT_TRUE(Instance.IsDatabaseLoaded());
	// Every row of GeneratedEventScripts, the includes among them, is an event of its own, one script file each.
	uint32 ScriptFiles = 0;
	// The expected number is counted on disk, subfolders included, so adding a script to the
	// sample content doesn't break the test.
	for (const auto& Entry : std::filesystem::recursive_directory_iterator(
	         std::filesystem::path(Content.ContentDir().ToStdString()) / "Events"))
	{
		ScriptFiles += Entry.is_regular_file() && Entry.path().extension() == ".json" ? 1 : 0;
	}
	// Without this an empty folder would let the comparisons below pass with 0 on both sides.
	ASSERT_GE(ScriptFiles, 2u);
	EXPECT_EQ(Instance.GameDB.GeneratedEventScripts.size(), ScriptFiles);
	EXPECT_EQ(Instance.EventDatabase.Events.size(), ScriptFiles);
	// The script loader gathers include texts here while it reads, but none are left once start-up
	// is done.
	EXPECT_TRUE(Instance.EventDatabase.IncludeTexts.empty());
	EXPECT_EQ(Instance.LaunchScenario, static_cast<uint32>(Instance.GameDB.Globals.TrekwoodScenario));
	EXPECT_EQ(Instance.WeeklyChallengeTime, FDateTime(2026, 5, 4, 3, 2, 1));
	EXPECT_EQ(Instance.TemperatureState, ETSTemperatureSeverityType::TS_Unknown);
	// An ordinary bundle without the distribution key is a distribution build: no cheats.
	EXPECT_TRUE(UWGGameInstance::IsGold());
	EXPECT_FALSE(FApp::GetEnableCheats());
	EXPECT_FALSE(UWGGameInstance::IsRetailDemoBuild());
	EXPECT_EQ(GetVellmarkPId(), "generic");
	EXPECT_EQ(Instance.PostInits, 1);
	EXPECT_EQ(Instance.EventsAtPostInit, ScriptFiles);
	EXPECT_EQ(Content.Analytics.Calls, (std::vector<std::string>{"init"}));
	Instance.Shutdown();
}

TEST(GameInstanceInit, ProductIdComesFromTheGameConfigurationElseGeneric)
{
	struct FCase
	{
		const char* Config;
		const char* PId;
	};
	// A missing configuration and a key with an empty value both fall back to "generic".
	for (const FCase& Case : {FCase{"", "generic"}, FCase{"[Vellmark]\nPId=\n", "generic"},
	                          FCase{"[Vellmark]\nPId=trail7\n", "trail7"}})
	{
		FGameInstanceTestContent Content;
		// Init reads the configuration, so it must be written first.
		Content.WriteGameConfig(Case.Config);
		UWGGameInstance Instance;
		ASSERT_EQ(InitFatalMessage(Instance), std::nullopt) << Case.Config;
		EXPECT_EQ(GetVellmarkPId(), Case.PId) << Case.Config;
		Instance.Shutdown();
	}
}

TEST(GameInstanceInit, EachLoadFailureIsFatalWithItsOwnText)
{
	// Break damages a fresh copy of the content before Init sees it. With bWhole the message must
	// match entirely; otherwise only its start is compared, because the rest holds a path or the
	// parser's own words.
	struct FCase
	{
		const char* Name;
		std::function<void(FGameInstanceTestContent&)> Break;
		const char* Message; // the fatal text, or its start when it ends with the parser's messages
		bool bWhole;
	};
	const FCase Cases[] = {
	    {"no database", [](auto& C) { C.RemoveContentFile("DB/GameDB.json"); }, "Failure to load game database", true},
	    {"database not JSON", [](auto& C) { C.WriteContentFile("DB/GameDB.json", "{"); },
	     "Failure to load game database", true},
	    {"broken script", [](auto& C) { C.WriteContentFile("Events/B.json", "{\"Title\": "); },
	     "Failure to load event:B\nJson parse error in event database at ", false},
	    // A file that cannot be read says why, as the other loaders of the scripts do.
	    {"missing script", [](auto& C) { C.RemoveContentFile("Events/A.json"); },
	     "Failure to load event:A\nCannot read ", false},
	    {"missing include", [](auto& C) { C.RemoveContentFile("Events/Include/CampfireSong.json"); },
	     "Failure to load include:Include/CampfireSong: Cannot read ", false},
	    // Only the first failure stops the start, however many there are.
	    {"two missing scripts", [](auto& C) { C.RemoveContentFile("Events/A.json"); C.RemoveContentFile("Events/B.json"); },
	     "Failure to load event:A\nCannot read ", false},
	};
	for (const FCase& Case : Cases)
	{
		FGameInstanceTestContent Content;
		Case.Break(Content);
		UWGGameInstance Instance;
		const std::optional<std::string> Message = InitFatalMessage(Instance);
		ASSERT_TRUE(Message.has_value()) << Case.Name;
		if (Case.bWhole)
		{
			EXPECT_EQ(*Message, Case.Message) << Case.Name;
		}
		else
		{
			// rfind with position 0 can match only at the very start, so this asks whether the
			// message begins with the expected text.
			EXPECT_EQ(Message->rfind(Case.Message, 0), 0u) << Case.Name << ": " << *Message;
		}
		// When both scripts are missing, the message must stop at A. A loader that went on and
		// gathered every failure would name B's file too.
		EXPECT_EQ(Message->find("B.json"), std::string::npos) << Case.Name << ": " << *Message;
	}
}

// The loader's warnings of a script that loads reach the log at start-up, as the content check shows them.
TEST(GameInstanceInit, LoaderWarningsAreLogged)
{
	FGameInstanceTestContent Content;
	// A bare true is valid JSON but no expression for a condition: the script still loads, the
	// condition counts as 0 and a warning tells of it.
	Content.WriteContentFile("Events/B.json", R"({"TriggerCondition": true})");
	// The capture must be in place before Init, since the warnings are written during it.
	FScopedLogCapture Log;
	UWGGameInstance Instance;
	ASSERT_EQ(InitFatalMessage(Instance), std::nullopt);
	EXPECT_EQ(Log.CountContaining("Warnings loading event:B"), 1);
	EXPECT_EQ(Log.CountContaining("TriggerCondition: true is no expression and counts as 0"), 1);
	Instance.Shutdown();
}

TEST(GameInstanceInit, DebugDatabaseNamesAFileInsideTheDatabaseFolder)
{
	struct FCase
	{
		const char* Setting;
		bool bLoads;
	};
	// A subfolder is allowed, but a name with ".." is refused even when it leads back inside:
	// "../DB/Other" points at the same file as "Other", which loads. A backslash is refused as
	// well.
	const FCase Cases[] = {
	    {"Other", true},          {"Sub/Other", true},   {"../DB/Other", false},
	    {"Sub/../../DB/Other", false}, {"Sub\\Other", false}, {"..", false},
	};
	for (const FCase& Case : Cases)
	{
		FGameInstanceTestContent Content;
		// Real copies of the database are put where the names point, so a refused name fails
		// because of its form and not because the file is absent.
		const std::string Sample = ReadTextFile(Content.ContentDir() + "DB/GameDB.json");
		Content.WriteContentFile("DB/Other.json", Sample);
		Content.WriteContentFile("DB/Sub/Other.json", Sample);
		// The same database one folder up, where a name that climbs would find it.
		Content.WriteContentFile("DB.json", Sample);
		// The setting lives on the shared default object and is read during Init, so it is set
		// before the instance starts.
		GetMutableDefault<USimulationDebugSettings>()->DebugDatabase = Case.Setting;
		FScopedLogCapture Log;
		UWGGameInstance Instance;
		const std::optional<std::string> Message = InitFatalMessage(Instance);
		if (Case.bLoads)
		{
			EXPECT_EQ(Message, std::nullopt) << Case.Setting;
			Instance.Shutdown();
			continue;
		}
		EXPECT_EQ(Message, std::optional<std::string>("Failure to load game database")) << Case.Setting;
		// The fatal text is the same as for a missing database; the single log line naming the
		// setting is what tells the two apart.
		EXPECT_EQ(Log.CountContaining("DebugDatabase"), 1) << Case.Setting;
	}
}

TEST(GameInstanceFiles, PathsOfScriptsAndTheirVisualScripts)
{
	FGameInstanceTestContent Content;
	EXPECT_EQ(MakeEventScriptFilePath("Include/Wayside"), Content.ContentDir() + "Events/Include/Wayside.json");
	// Names keep their UTF-8.
	EXPECT_EQ(MakeEventScriptFilePath("Fjörd"), Content.ContentDir() + "Events/Fjörd.json");
	// A name that climbs, starts at the root, holds a backslash or is empty gives an empty path,
	// so callers must check for that before they open anything.
	for (const char* Unsafe : {"../Secrets", "/etc/passwd", "A\\B", ""})
	{
		EXPECT_EQ(MakeEventScriptFilePath(Unsafe), "") << Unsafe;
	}
	// The last part of the name is repeated after the dot with _C, which is how Unreal names a
	// blueprint's class. The folder isn't repeated: River/Ford ends in Ford.Ford_C.
	EXPECT_EQ(MakeEventScriptAssetPath("River/Ford"), "/Game/Blueprints/Events/River/Ford.Ford_C");
	EXPECT_EQ(MakeEventScriptAssetPath("Camp"), "/Game/Blueprints/Events/Camp.Camp_C");
}

TEST(GameInstanceFiles, OnlyKeysBeginningWithIncludeAreIncludes)
{
	FGameInstanceTestContent Content;
	TArray<uint8> Buffer;
	GameDB Db;
	ASSERT_TRUE(LoadGameDBFile("GameDB", Db, Buffer));
	// IncludeTexts is keyed by row number, so the test looks rows up by name and doesn't depend on
	// their order. ADD_FAILURE is used because a fatal assertion can't leave a function that
	// returns a value; the search then goes on with row 0.
	const auto RowOf = [&](const std::string& Key)
	{
		for (uint32 Row = 0; Row < Db.GeneratedEventScripts.size(); ++Row)
		{
			if (Db.GeneratedEventScripts[Row].Name == Key)
			{
				return Row;
			}
		}
		ADD_FAILURE() << "no script " << Key;
		return 0u;
	};
	const uint32 Wayside = RowOf("Include/WaysideRest");
	const uint32 Campfire = RowOf("Include/CampfireSong");
	// "Include/" later in a key does not make an include.
	Db.GeneratedEventScripts[RowOf("A")].Name = "XInclude/A";
	FEventDatabase Events;
	FString Errors;
	EXPECT_TRUE(LoadEventScriptFiles(Db, Events, Buffer, Errors));
	EXPECT_EQ(Errors, "");
	// Just the two real includes. The renamed row contains "Include/" but doesn't begin with it,
	// so it is not among them.
	ASSERT_EQ(Events.IncludeTexts.size(), 2u);
	EXPECT_EQ(Events.IncludeTexts.at(Wayside), ReadTextFile(Content.ContentDir() + "Events/Include/WaysideRest.json"));
	EXPECT_EQ(Events.IncludeTexts.count(Campfire), 1u);

	// A failing read stops at that include and says which; the includes before it stay read.
	const bool bWaysideFirst = Wayside < Campfire;
	// The include with the lower row number is read first. Removing that one means the loader
	// stops before it has read any, which is why the map must be empty at the end.
	Content.RemoveContentFile(bWaysideFirst ? "Events/Include/WaysideRest.json" : "Events/Include/CampfireSong.json");
	FEventDatabase Again;
	// Cleared so that the exact comparison below sees only the messages of this second load.
	Errors.Empty();
	EXPECT_FALSE(LoadEventScriptFiles(Db, Again, Buffer, Errors));
	const std::string Missing = bWaysideFirst ? "Include/WaysideRest" : "Include/CampfireSong";
	EXPECT_EQ(Errors.ToStdString(), "Failure to load include:" + Missing + ": Cannot read " +
	                      MakeEventScriptFilePath(Missing).ToStdString() + "\n");
	EXPECT_TRUE(Again.IncludeTexts.empty());
}
