// Bundle and build facts: the maker's configuration values and their precedence, edition flags fixed at the first
// call, stored-value sections, connectivity and the cache root.

#include "VellmarkBundleUtils.h"

#include "DeviceProfiles/DeviceProfileManager.h"
#include "EngineTestSupport.h"
#include "Misc/App.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"
#include "Misc/PlatformFacts.h"
#include "Misc/PlatformMisc.h"
#include "Misc/PropertyList.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
	// Fresh folders and caches; Info.plist written by Python's plistlib from a dict literal.
	class BundleUtilsTest : public ::testing::Test
	{
	protected:
		void SetUp() override { FVellmarkBundleUtils::ResetCachesForTesting(); }
		void TearDown() override
		{
			FVellmarkBundleUtils::ResetCachesForTesting();
			FConfigCacheIni::Get().SetReadyForUse(true);
			FPlatformNetwork::SetNetworkConnectionType(ENetworkConnectionType::Ethernet);
		}

		void WriteInfoPlist(const std::string& Entries)
		{
			const std::string Path = *(Folders.ProjectDir() + "Bundle/Info.plist");
			RunPython("import os, plistlib\nos.makedirs(os.path.dirname('" + Path + "'), exist_ok=True)\n" +
			          "with open('" + Path + "', 'wb') as f:\n    plistlib.dump(" + Entries + ", f)\n");
		}
		void WriteGameConfig(const std::string& Text)
		{
			WriteTextFile(Folders.ProjectDir() + "Config/DefaultGame.ini", Text);
			FConfigCacheIni::Get().UnloadAll();
		}

		FScopedEngineFolders Folders;
	};
} // namespace

TEST_F(BundleUtilsTest, ConfigValueTakesInfoPlistThenConfigurationThenGeneric)
{
	const struct
	{
		const char* Name;
		std::optional<std::string> Plist; // "VellmarkPId"
		std::optional<std::string> Config; // [Vellmark] PId
		const char* Expected;
	} Cases[] = {
	    {"Info.plist wins", "PlistP", "ConfigP", "PlistP"},
	    {"empty Info.plist text falls through", "", "ConfigP", "ConfigP"},
	    {"configuration alone", std::nullopt, "ConfigP", "ConfigP"},
	    {"neither", std::nullopt, std::nullopt, "generic"},
	    {"empty configuration value stays empty", std::nullopt, "", ""},
	};
	for (const auto& Case : Cases)
	{
		FVellmarkBundleUtils::ResetCachesForTesting();
		WriteInfoPlist(Case.Plist ? "{'VellmarkPId': '" + *Case.Plist + "'}" : "{}");
		WriteGameConfig(Case.Config ? "[Vellmark]\nPId=" + *Case.Config + "\n" : "");
		EXPECT_EQ(FVellmarkBundleUtils::PId(), FString(Case.Expected)) << Case.Name;
		EXPECT_EQ(UVellmarkBundleUtilsLibrary::PId(), FString(Case.Expected)) << Case.Name;
	}

	// The default only applies where nothing is set; the result says the answer is final.
	FString Value;
	EXPECT_TRUE(FVellmarkBundleUtils::GetConfigValue("VGI", Value, "D"));
	EXPECT_EQ(Value, FString("D"));
	EXPECT_EQ(UVellmarkBundleUtilsLibrary::GetConfigValue("VGI", "D"), FString("D"));
}

TEST_F(BundleUtilsTest, ConfigValueSettlesOnceConfigurationIsReady)
{
	WriteGameConfig("[Vellmark]\nPId=Trail\nStudio=North\n");
	FConfigCacheIni::Get().SetReadyForUse(false);
	FString Value;
	EXPECT_FALSE(FVellmarkBundleUtils::GetConfigValue("PId", Value, "D"));
	EXPECT_EQ(Value, FString("D"));
	EXPECT_EQ(FVellmarkBundleUtils::PId(), FString("generic")) << "not settled yet";

	FConfigCacheIni::Get().SetReadyForUse(true);
	EXPECT_EQ(FVellmarkBundleUtils::PId(), FString("Trail")) << "read again once ready";
	WriteGameConfig("[Vellmark]\nPId=Changed\n");
	EXPECT_EQ(FVellmarkBundleUtils::PId(), FString("Trail")) << "settled for the process";
	EXPECT_EQ(FVellmarkBundleUtils::Studio(), FString("generic")) << "Studio settles from the new configuration";
}

TEST_F(BundleUtilsTest, EditionFlagsKeepTheirFirstAnswer)
{
	const struct
	{
		const char* Name;
		std::string Plist;
		bool FirstDefault;
		bool Expected;
	} GoldCases[] = {
	    {"no key: first default true", "{}", true, true},
	    {"no key: first default false", "{}", false, false},
	    {"distribution build", "{'VellmarkDistribution': True}", false, true},
	    {"development build", "{'VellmarkDistribution': 'NO'}", true, false},
	};
	for (const auto& Case : GoldCases)
	{
		FVellmarkBundleUtils::ResetCachesForTesting();
		WriteInfoPlist(Case.Plist);
		EXPECT_EQ(FVellmarkBundleUtils::IsGold(Case.FirstDefault), Case.Expected) << Case.Name;
		EXPECT_EQ(UVellmarkBundleUtilsLibrary::IsGold(!Case.FirstDefault), Case.Expected) << Case.Name << ", later";
	}

	const struct
	{
		const char* Name;
		std::string Plist;
		bool Expected;
	} DemoCases[] = {
	    {"marker in capitals beats the switch",
	     "{'CFBundleIdentifier': 'com.vellmark.Trail.RetailDemo', 'VellmarkRetailDemo': False}", true},
	    {"switch", "{'CFBundleIdentifier': 'com.vellmark.trail', 'VellmarkRetailDemo': 'YES'}", true},
	    {"neither", "{'CFBundleIdentifier': 'com.vellmark.trail'}", false},
	};
	for (const auto& Case : DemoCases)
	{
		FVellmarkBundleUtils::ResetCachesForTesting();
		WriteInfoPlist(Case.Plist);
		EXPECT_EQ(FVellmarkBundleUtils::IsRetailDemo(false), Case.Expected) << Case.Name;
		WriteInfoPlist("{}");
		EXPECT_EQ(FVellmarkBundleUtils::IsRetailDemo(true), Case.Expected) << Case.Name << ", fixed";
	}

	FVellmarkBundleUtils::ResetCachesForTesting();
	WriteInfoPlist("{'CFBundleIdentifier': 'com.vellmark.trail.NORTH', 'NSApplicationRequiresArcade': True}");
	WriteGameConfig("[Vellmark]\nStudio=north\n");
	EXPECT_TRUE(FVellmarkBundleUtils::IsStudioBundle());
	EXPECT_TRUE(FVellmarkBundleUtils::RequiresAppleArcade());
	FVellmarkBundleUtils::ResetCachesForTesting();
	WriteInfoPlist("{'CFBundleIdentifier': 'com.vellmark.northtrail'}");
	EXPECT_FALSE(UVellmarkBundleUtilsLibrary::IsStudioBundle(true)) << "the argument has no effect";
	EXPECT_FALSE(FVellmarkBundleUtils::RequiresAppleArcade());
}

TEST_F(BundleUtilsTest, StoredValuesUseProductSections)
{
	WriteGameConfig("[Vellmark]\nPId=Trail\n");
	EXPECT_EQ(FVellmarkBundleUtils::StoredValueSection("Settings", true), FString("Trail/Settings"));
	EXPECT_EQ(FVellmarkBundleUtils::StoredValueSection("Settings", false), FString("Settings"));
	ASSERT_TRUE(UVellmarkBundleUtilsLibrary::SetStoredValue("Settings", "Volume", "7", true));
	FString Raw;
	ASSERT_TRUE(FPlatformMisc::GetStoredValue("Vellmark", "Trail/Settings", "Volume", Raw));
	EXPECT_EQ(Raw, FString("7"));
	EXPECT_EQ(UVellmarkBundleUtilsLibrary::GetStoredValue("Settings", "Volume", true), FString("7"));
	EXPECT_EQ(UVellmarkBundleUtilsLibrary::GetStoredValue("Settings", "Volume", false), FString()) << "other section";

	FString Kept = "kept";
	EXPECT_FALSE(FVellmarkBundleUtils::GetStoredValue("Settings", "Never", Kept, true));
	EXPECT_EQ(Kept, FString("kept")) << "left as it was";

	UVellmarkBundleUtilsSettings* Settings =
	    const_cast<UVellmarkBundleUtilsSettings*>(UVellmarkBundleUtilsSettings::GetVellmarkBundleUtilsSettings());
	ASSERT_EQ(Settings->SettingSectionSeparator, FString("/"));
	Settings->SettingSectionSeparator = "";
	EXPECT_EQ(FVellmarkBundleUtils::StoredValueSection("Settings", true), FString("TrailSettings"));
	Settings->SettingSectionSeparator = "/";

	// A value the store refuses is no success, and says which one and why.
	FScopedLogCapture Log;
	EXPECT_FALSE(FVellmarkBundleUtils::SetStoredValue("Settings", "Bad=Key", "1", true));
	EXPECT_EQ(Log.CountContaining("stored value Bad=Key (section Trail/Settings) not stored: invalid name"), 1);
}

TEST_F(BundleUtilsTest, NetworkConnectionKinds)
{
	using E = ENetworkConnectionType;
	EXPECT_TRUE(FVellmarkBundleUtils::HasNetworkConnection()) << "Ethernet by default";
	for (const auto& [Type, bConnected] : TArray<TPair<E, bool>>{{E::Unknown, false},
	                                                              {E::None, false},
	                                                              {E::AirplaneMode, false},
	                                                              {E::Cell, true},
	                                                              {E::WiFi, true},
	                                                              {E::WiMAX, true},
	                                                              {E::Bluetooth, false},
	                                                              {E::Ethernet, true}})
	{
		FPlatformNetwork::SetNetworkConnectionType(Type);
		EXPECT_EQ(UVellmarkBundleUtilsLibrary::HasNetworkConnection(), bConnected) << LexToString(Type);
	}
}

TEST_F(BundleUtilsTest, CacheRootAndPlatformAnswers)
{
	WriteInfoPlist("{'CFBundleIdentifier': 'com.vellmark.trail', 'Build': 41}");
	EXPECT_EQ(FVellmarkBundleUtils::GetCacheDirRootPath(), Folders.UserDir() + "Caches/com.vellmark.trail");
	EXPECT_FALSE(FPaths::DirectoryExists(Folders.UserDir() + "Caches/")) << "not created";
	WriteInfoPlist("{'CFBundleIdentifier': '../elsewhere'}");
	EXPECT_EQ(FVellmarkBundleUtils::GetCacheDirRootPath(), Folders.UserDir() + "Caches/" + FMainBundle::GetProcessName());
	WriteInfoPlist("{}");
	EXPECT_EQ(UVellmarkBundleUtilsLibrary::GetCacheDirRootPath(),
	          Folders.UserDir() + "Caches/" + FMainBundle::GetProcessName());

	WriteInfoPlist("{'Build': 41, 'Name': 'Trail', 'Ratio': '0.5', 'Items': ['a']}");
	EXPECT_TRUE(UVellmarkBundleUtilsLibrary::GetProperty("Build"));
	EXPECT_FALSE(UVellmarkBundleUtilsLibrary::GetProperty("build")) << "keys are case-sensitive";
	EXPECT_EQ(UVellmarkBundleUtilsLibrary::GetPropertyAsInt("Build", -1), 41);
	EXPECT_EQ(UVellmarkBundleUtilsLibrary::GetPropertyAsInt("Missing", -1), -1);
	EXPECT_EQ(UVellmarkBundleUtilsLibrary::GetPropertyAsInt("Items", -1), -1) << "no number in an array";
	EXPECT_FLOAT_EQ(UVellmarkBundleUtilsLibrary::GetPropertyAsFloat("Ratio", 2.0f), 0.5f);
	EXPECT_EQ(UVellmarkBundleUtilsLibrary::GetPropertyAsString("Name", "d"), FString("Trail"));
	EXPECT_EQ(UVellmarkBundleUtilsLibrary::GetPropertyAsString("Build", "d"), FString("41"));
	EXPECT_EQ(UVellmarkBundleUtilsLibrary::GetPropertyAsString("Items", "d"), FString());
	EXPECT_EQ(UVellmarkBundleUtilsLibrary::GetPropertyAsString("Missing", "d"), FString("d"));
	EXPECT_TRUE(UVellmarkBundleUtilsLibrary::GetPropertyAsBool("Missing", true));

	EXPECT_EQ(UVellmarkBundleUtilsLibrary::GetPlatformType(), EPlatformType::IOS);
	EXPECT_FALSE(UVellmarkBundleUtilsLibrary::RunningInEditor());
	EXPECT_TRUE(UVellmarkBundleUtilsLibrary::BuiltWithEditor());
	FApp::SetEnableCheats(true);
	EXPECT_TRUE(UVellmarkBundleUtilsLibrary::GetEnableCheats());
	FApp::SetEnableCheats(false);
	FDeviceProfileManager::Get().SetDefaultDeviceProfile("Handset_High");
	EXPECT_EQ(UVellmarkBundleUtilsLibrary::GetActiveDeviceProfileName(), FString("Handset_High"));
	FDeviceProfileManager::Get().Reset();
}
