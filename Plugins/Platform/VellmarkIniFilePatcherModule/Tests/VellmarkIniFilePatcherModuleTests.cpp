// Configuration patches from the command line: which files patch which configuration, what the header scan finds,
// and which objects read their configuration again.

#include "VellmarkIniFilePatcherModule.h"

#include "EngineTestSupport.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"
#include "UObject/Class.h"
#include "UObject/DeveloperSettings.h"

#include <gtest/gtest.h>

namespace
{
	// Settings bound to one section of the "Game" configuration. The starting text "unset" appears
	// in no configuration file here, so it means that the object has not taken a value from one.
	class UCampSettings : public UDeveloperSettings
	{
	public:
		UCampSettings()
		    : UDeveloperSettings(GGameIni, "/Script/PatchTests.CampSettings")
		{
		}
		FString Fire = "unset";
		// Loaded only when a patch asks, so the test sees each reload.
		void PostInitProperties() override {}

	protected:
		// Ties the key "Fire" to the member, which is how a reload finds where to put the value.
		void DescribeConfig(FConfigPropertyBinder& Binder) override { Binder.Property("Fire", Fire); }
	};

	// Adds nothing of its own; it exists to show that a patch naming the base class also reaches
	// objects of a subclass.
	class URiverCampSettings : public UCampSettings
	{
	};

	// Configured per object, from the section "<object name> WagonPart".
	class UWagonPart : public UObject
	{
	public:
		FString Wood = "unset";
		// The section name is the object's name, a blank and the class name, the same text as the
		// patch header: "Ridge WagonPart" for the object Ridge. When the key is absent, Wood keeps
		// its value.
		void LoadConfig() { GConfig->GetString(GetName() + " WagonPart", "Wood", Wood, GGameIni); }
	};

	// The command line is global to the process, so it is saved on construction and put back on
	// destruction, even when a test stops early.
	struct FCommandLineGuard
	{
		FString Saved = FCommandLine::Get();
		~FCommandLineGuard() { FCommandLine::Set(Saved); }
	};
} // namespace

TEST(ConfigPatchList, PairsItemsWithConfigurations)
{
	using FRequests = TArray<TPair<FString, FString>>;
	// The rows cover the pairing rule: an ".ini" item stands alone in any letter case, a
	// configuration name takes the item after it, empty items vanish, and a name left over at the
	// end gives nothing. "Engine,x.txt,Input" therefore yields a single request.
	const struct
	{
		const char* Value;
		FRequests Expected;
	} Cases[] = {
	    {"a.ini,Engine,engine_fix.txt,b.ini", {{"Game", "a.ini"}, {"Engine", "engine_fix.txt"}, {"Game", "b.ini"}}},
	    {"Engine", {}},
	    {"a.ini,,b.ini", {{"Game", "a.ini"}, {"Game", "b.ini"}}},
	    {"A.INI", {{"Game", "A.INI"}}},
	    {"Engine,x.txt,Input", {{"Engine", "x.txt"}}},
	    {"", {}},
	};
	for (const auto& Case : Cases)
	{
		FRequests Found;
		// The requests are copied into pairs because pairs can be compared with the expected list
		// directly.
		for (const FConfigPatchRequest& Request : FVellmarkIniFilePatcherModule::ParsePatchList(Case.Value))
		{
			Found.emplace_back(Request.ConfigName, Request.FileName);
		}
		EXPECT_EQ(Found, Case.Expected) << Case.Value;
	}
}

TEST(ConfigPatchHeaders, FindsWhatToReload)
{
	using K = FConfigPatchHeader::EKind;
	using FHeaders = TArray<std::tuple<K, FString, FString>>;
	// Expected entries hold the kind, the object name and the class name. "[Other]" has neither a
	// blank nor a known prefix, so it yields nothing. In the quoted row the bracketed words would
	// read as a per-object header if the quote before them were ignored. An unclosed bracket ends
	// the scan with nothing found.
	const struct
	{
		const char* Name;
		const char* Text;
		FHeaders Expected;
	} Cases[] = {
	    {"each kind",
	     "[/Script/Mod.Camp]\nFire=1\n[Ridge WagonPart]\nWood=oak\n[/Game/Props/BP_Cart.BP_Cart_C]\nA=1\n[Other]\n",
	     {{K::ScriptClass, "", "Mod.Camp"}, {K::PerObject, "Ridge", "WagonPart"},
	      {K::GameClass, "", "/Game/Props/BP_Cart.BP_Cart_C"}}},
	    {"letter case of the prefixes", "[/script/Mod.Camp]\n[/GAME/X.Y_C]\n",
	     {{K::ScriptClass, "", "Mod.Camp"}, {K::GameClass, "", "/GAME/X.Y_C"}}},
	    {"a bracket in a quoted value is no header", "[/Script/Mod.A]\nText=\"see [Ridge WagonPart] here\"\n",
	     {{K::ScriptClass, "", "Mod.A"}}},
	    {"nothing after the hotfix section", "[/Script/Mod.A]\n[assethotfix]\n[/Script/Mod.B]\n",
	     {{K::ScriptClass, "", "Mod.A"}}},
	    {"hotfix first", "[AssetHotfix]\n[/Script/Mod.B]\n", {}},
	    {"unclosed", "[/Script/Mod.A", {}},
	    {"empty", "", {}},
	};
	for (const auto& Case : Cases)
	{
		FHeaders Found;
		for (const FConfigPatchHeader& Header : FVellmarkIniFilePatcherModule::ScanHeaders(Case.Text))
		{
			Found.emplace_back(Header.Kind, Header.ObjectName, Header.ClassName);
		}
		EXPECT_EQ(Found, Case.Expected) << Case.Name;
	}
}

// Sets up two settings objects, base and derived, and two parts with a section each, over fresh
// project folders. The tests patch the configuration and then look at which of the four objects
// changed.
class ConfigPatchTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FClassRegistry& Registry = FClassRegistry::Get();
		// The base class is registered before the subclass that names it as its parent, and all
		// the classes before objects of them are made.
		CampClass = Registry.RegisterNativeClass<UCampSettings>("PatchTests", "CampSettings");
		RiverClass = Registry.RegisterNativeClass<URiverCampSettings, UCampSettings>("PatchTests", "RiverCampSettings");
		PartClass = Registry.RegisterNativeClass<UWagonPart>("PatchTests", "WagonPart");
		Camp = NewObject<UCampSettings>(nullptr, FName("Camp"));
		River = NewObject<URiverCampSettings>(nullptr, FName("River"));
		Ridge = NewObject<UWagonPart>(nullptr, FName("Ridge"));
		Valley = NewObject<UWagonPart>(nullptr, FName("Valley"));
		// The file says "low", the objects start as "unset" and a patch says "high", so the value
		// found tells whether an object never loaded, loaded the plain file or loaded the patched
		// section.
		WriteTextFile(Folders.ProjectDir() + "Config/DefaultGame.ini", "[/Script/PatchTests.CampSettings]\nFire=low\n");
		WriteTextFile(Folders.ProjectDir() + "Config/DefaultEngine.ini", "[Renderer]\nDetail=1\n");
	}
	void TearDown() override
	{
		// The casts give the list one element type; without them the compiler could not deduce it
		// from the different pointer types.
		for (UObject* Object : {static_cast<UObject*>(Camp), static_cast<UObject*>(River),
		                        static_cast<UObject*>(Ridge), static_cast<UObject*>(Valley)})
		{
			// Objects left alive would still be found and reloaded by the patches of later tests.
			GetTransientPackage()->DestroyOwnedObject(Object);
		}
	}
	// Writes below "Content/INI", the folder PatchIniFile reads from; the name may contain a
	// subfolder, such as "sub/ok.ini".
	void WritePatch(const char* Name, const std::string& Text)
	{
		WriteTextFile(Folders.ProjectDir() + "Content/INI/" + Name, Text);
	}
	// Reads the merged "Game" configuration itself, independent of any object; an absent key comes
	// back as an empty string.
	FString Game(const char* Section, const char* Key)
	{
		FString Value;
		GConfig->GetString(Section, Key, Value, GGameIni);
		return Value;
	}

	FScopedEngineFolders Folders;
	// Restored when the fixture is destroyed, which is after TearDown.
	FCommandLineGuard CommandLine;
	const UClass* CampClass = nullptr;
	const UClass* RiverClass = nullptr;
	const UClass* PartClass = nullptr;
	UCampSettings* Camp = nullptr;
	URiverCampSettings* River = nullptr;
	UWagonPart* Ridge = nullptr;
	UWagonPart* Valley = nullptr;
};

TEST_F(ConfigPatchTest, PatchesInOrderAndReloadsWhatHeadersName)
{
	WritePatch("a.ini", "[Ridge WagonPart]\nWood=oak\n[Trail]\nPace=fast\n");
	WritePatch("engine_fix.txt", "[Renderer]\nDetail=3\n");
	// Repeats "Pace" from a.ini with another value to show the order of merging, and puts the
	// Valley section after the hotfix header so that it is merged without a reload.
	WritePatch("b.ini", "[/Script/PatchTests.CampSettings]\nFire=high\n[Trail]\nPace=steady\n"
	                    "[AssetHotfix]\n[Valley WagonPart]\nWood=pine\n");
	FString Value;
	GConfig->GetString("Renderer", "Detail", Value, GEngineIni); // both configurations loaded, as at start-up
	// The options on both sides check that the value is picked out of the line and ends at the
	// blank.
	FCommandLine::Set("-game -iniPatch=a.ini,Engine,engine_fix.txt,b.ini -log");
	// Fetched before the patches run, so that the default object exists when the class is
	// reloaded.
	UCampSettings* Default = GetMutableDefault<UCampSettings>();

	FVellmarkIniFilePatcherModule Module;
	Module.StartupModule();

	EXPECT_EQ(Game("Trail", "Pace"), FString("steady")) << "b.ini after a.ini";
	GConfig->GetString("Renderer", "Detail", Value, GEngineIni);
	EXPECT_EQ(Value, FString("3"));
	EXPECT_EQ(Ridge->Wood, FString("oak")) << "the per-object header reloads its object";
	EXPECT_EQ(Valley->Wood, FString("unset")) << "merged after [AssetHotfix], not reloaded";
	EXPECT_EQ(Game("Valley WagonPart", "Wood"), FString("pine")) << "but merged";
	EXPECT_EQ(Camp->Fire, FString("high")) << "the class's objects";
	EXPECT_EQ(River->Fire, FString("high")) << "and its subclasses'";
	EXPECT_EQ(Default->Fire, FString("high")) << "and its default object";

	// The patch lives for this run only.
	ASSERT_TRUE(GConfig->Flush());
	// The flush succeeded, so a missing user file means that the patched values were not written
	// out.
	EXPECT_FALSE(FPaths::FileExists(FConfigCacheIni::GetUserFilename(GGameIni)));
	// The default object outlives the fixture's objects, so the patched value is taken off it by
	// hand for the tests that follow.
	Default->Fire = "unset";
}

TEST_F(ConfigPatchTest, PerObjectHeaderReloadsOneObject)
{
	// Valley has a header but no key under it: the object is named for a reload, yet there is no
	// value to take.
	WritePatch("parts.ini", "[Ridge WagonPart]\nWood=oak\n[Valley WagonPart]\n");
	// Three ways to miss: a known class without such an object, a known object name with an
	// unknown class, and an unknown script class.
	WritePatch("unknown.ini", "[Nobody WagonPart]\nWood=ash\n[Ridge NoSuchClass]\nWood=elm\n[/Script/None.Thing]\n");
	EXPECT_TRUE(FVellmarkIniFilePatcherModule::PatchIniFile(GGameIni, "parts.ini"));
	EXPECT_EQ(Ridge->Wood, FString("oak"));
	EXPECT_EQ(Valley->Wood, FString("unset")) << "its section is empty";
	EXPECT_TRUE(FVellmarkIniFilePatcherModule::PatchIniFile(GGameIni, "unknown.ini")) << "unknown names are skipped";
	EXPECT_EQ(Ridge->Wood, FString("oak"));
	EXPECT_EQ(Camp->Fire, FString("unset")) << "no class header, no class reload";
}

TEST_F(ConfigPatchTest, RefusesNamesOutsideTheFolderAndSkipsMissingFiles)
{
	// The files that the refused names lead to really exist: "../x.ini" and "sub/../../x.ini"
	// reach "Content/x.ini", and "../../x.ini" reaches the project folder. A false result thus
	// comes from the name and not from a missing file.
	WriteTextFile(Folders.ProjectDir() + "Content/x.ini", "[Trail]\nPace=escaped\n");
	WriteTextFile(Folders.ProjectDir() + "x.ini", "[Trail]\nPace=escaped\n");
	WritePatch("sub/ok.ini", "[Trail]\nRations=full\n");
	for (const char* Name : {"../x.ini", "../../x.ini", "sub/../../x.ini", "/etc/hostname"})
	{
		EXPECT_FALSE(FVellmarkIniFilePatcherModule::PatchIniFile(GGameIni, Name)) << Name;
	}
	EXPECT_FALSE(FVellmarkIniFilePatcherModule::PatchIniFile(GGameIni, "missing.ini"));
	// An empty value shows that neither "escaped" file was merged on the way; the return value
	// alone would not prove it.
	EXPECT_EQ(Game("Trail", "Pace"), FString());
	// The positive case: a subfolder inside "INI" is allowed.
	EXPECT_TRUE(FVellmarkIniFilePatcherModule::PatchIniFile(GGameIni, "sub/ok.ini"));
	EXPECT_EQ(Game("Trail", "Rations"), FString("full"));

}

TEST_F(ConfigPatchTest, AConfigurationNotLoadedGetsANewFileThatIsNeverSaved)
{
	// Nothing loaded ends in "Input.ini": a new empty file under the generated configuration takes the patch.
	WritePatch("input.txt", "[Keys]\nJump=Space\n");
	WritePatch("more.txt", "[Keys]\nCrouch=C\n");
	// An ordinary default file for "Input" is present on purpose; "Walk" must not turn up in the
	// new branch.
	WriteTextFile(Folders.ProjectDir() + "Config/DefaultInput.ini", "[Keys]\nWalk=W\n");
	const FString NewFile = FPaths::GeneratedConfigDir() + "IOS/Input.ini";
	EXPECT_TRUE(FVellmarkIniFilePatcherModule::PatchIniFile("Input", "input.txt"));
	// The odd letter case of the suffix checks that the lookup ignores case.
	EXPECT_EQ(GConfig->FindLoadedBranchBySuffix("input.INI"), NewFile);
	EXPECT_TRUE(FVellmarkIniFilePatcherModule::PatchIniFile("Input", "more.txt")) << "the next patch finds it";
	FString Value;
	EXPECT_TRUE(GConfig->GetString("Keys", "Jump", Value, NewFile));
	EXPECT_EQ(Value, FString("Space"));
	// Found in the same file as "Jump", so the second patch was merged into the registered branch
	// and did not replace it.
	EXPECT_TRUE(GConfig->GetString("Keys", "Crouch", Value, NewFile));
	EXPECT_FALSE(GConfig->GetString("Keys", "Walk", Value, NewFile)) << "empty, not read from any file";
	// Changes a value directly, so that the flush below has an edit in this branch it could have
	// written.
	GConfig->SetString("Keys", "Run", "Shift", NewFile);
	ASSERT_TRUE(GConfig->Flush());
	EXPECT_FALSE(FPaths::FileExists(NewFile)) << "never saved";

	// A missing patch file still leaves the new file.
	GConfig->UnloadAll();
	// Starts from an empty cache, so the branch found next can only come from this failed call.
	EXPECT_FALSE(FVellmarkIniFilePatcherModule::PatchIniFile("Input", "missing.txt"));
	EXPECT_EQ(GConfig->FindLoadedBranchBySuffix("Input.ini"), NewFile);
	// The engine's own configurations are loaded before patches apply: "Engine" is one of them.
	WritePatch("engine_fix.txt", "[Renderer]\nDetail=3\n");
	// The cache was emptied above, so this succeeds in the real "Engine" configuration only
	// because PatchIniFile loads the standard ones before it searches by suffix.
	EXPECT_TRUE(FVellmarkIniFilePatcherModule::PatchIniFile(GEngineIni, "engine_fix.txt"));
	EXPECT_TRUE(GConfig->GetString("Renderer", "Detail", Value, GEngineIni));
	EXPECT_EQ(Value, FString("3"));
}
