// Settings of the device: where each lands in the platform's stored values, what a read falls back to, and that
// they outlive the process.

#include "GameInstanceTestSupport.h"

#include "GameFramework/EngineLoop.h"
#include "GameFramework/OnScreenDebug.h"
#include "Misc/PlatformMisc.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
	FString StoredValue(const FString& Section, const FString& Key)
	{
		// Stays in place when nothing is stored under the key, which tells a missing value from a
		// stored empty one.
		FString Value = "<none>";
		FPlatformMisc::GetStoredValue("Vellmark", Section, Key, Value);
		return Value;
	}

	// The sample database with its MasterVolume default set to Value.
	void SetMasterVolumeDefault(const FGameInstanceTestContent& Content, const std::string& Value)
	{
		std::string Db = ReadTextFile(Content.ContentDir() + "DB/GameDB.json");
		// Has to match the sample file character for character, spaces included, and finds the row
		// only while its default is empty.
		const std::string Row = "\"General#MasterVolume\": {\"Value\": \"\"}";
		const size_t At = Db.find(Row);
		// Ends this helper alone, not the calling test. It also keeps replace from being called
		// with npos, which would throw.
		ASSERT_NE(At, std::string::npos);
		// Value goes into the JSON text as it is, so a quote or backslash in it would have to be
		// escaped by the caller.
		Db.replace(At, Row.size(), "\"General#MasterVolume\": {\"Value\": \"" + Value + "\"}");
		// Has to happen before the game's Init, which loads the database from this file.
		Content.WriteContentFile("DB/GameDB.json", Db);
	}
} // namespace

TEST(LocalDeviceSettings, KeysSectionsAndSuffixes)
{
	FGameInstanceTestContent Content;
	// Encodes the name outside the code under test. Eight bytes give twelve base64 characters, the
	// last of them a padding "=".
	const std::string Suffix = RunPython("import base64; print(base64.b64encode('Ranger-7'.encode()).decode())");
	// Cuts off the newline that print adds.
	const FString PythonSuffix = FString(Suffix.substr(0, Suffix.find('\n')));
	// Without a "=" in the suffix, the replacement expected below would not be tested.
	ASSERT_TRUE(PythonSuffix.EndsWith("="));
	// In the ini text "=" separates key from value, so a key carries "_" in its place.
	const FString Expected = FString("GameAnalyticsEnabled") + PythonSuffix.Replace("=", "_");
	EXPECT_EQ(MakeLocalDeviceSettingKey(ESettingsKeys::GameAnalyticsEnabled, PythonSuffix), Expected);
	// An empty suffix leaves the bare name of the key.
	EXPECT_EQ(MakeLocalDeviceSettingKey(ESettingsKeys::Language, ""), "Language");
	EXPECT_EQ(GetLocalDeviceSettingsSection(ESettingsSections::General), "generic");

	UWGGameInstance::SetLocalDeviceSetting(ESettingsSections::General, ESettingsKeys::GameAnalyticsEnabled, "true",
	                                       PythonSuffix);
	EXPECT_EQ(StoredValue("generic", Expected), "true");
	EXPECT_EQ(UWGGameInstance::GetLocalDeviceSetting(ESettingsSections::General, ESettingsKeys::GameAnalyticsEnabled,
	                                                 PythonSuffix, nullptr),
	          "true");

	// Two players whose suffixes differ only in letter case keep a setting each.
	UWGGameInstance::SetLocalDeviceSetting(ESettingsSections::General, ESettingsKeys::Language, "fr", "QUJD");
	UWGGameInstance::SetLocalDeviceSetting(ESettingsSections::General, ESettingsKeys::Language, "de", "qujd");
	EXPECT_EQ(UWGGameInstance::GetLocalDeviceSetting(ESettingsSections::General, ESettingsKeys::Language, "QUJD",
	                                                 nullptr),
	          "fr");
	EXPECT_EQ(UWGGameInstance::GetLocalDeviceSetting(ESettingsSections::General, ESettingsKeys::Language, "qujd",
	                                                 nullptr),
	          "de");

	TMap<ESettingsKeys, FString> Volumes{{ESettingsKeys::MasterVolume, "0.5"}, {ESettingsKeys::MusicVolume, "0.25"}};
	// The batch form builds its keys in the same way: the suffix "p1=" becomes "p1_" on both of
	// them.
	UWGGameInstance::SetLocalDeviceSettings(ESettingsSections::General, Volumes, "p1=");
	EXPECT_EQ(StoredValue("generic", "MasterVolumep1_"), "0.5");
	EXPECT_EQ(StoredValue("generic", "MusicVolumep1_"), "0.25");

	// Read by an independent reader of the store's ini text.
	const FString StoreFile = FPlatformMisc::GetStoredValuesFolder() + "Vellmark.ini";
	// The script remembers the last section header it met and prints the key lines under
	// "generic", so a value stored in another section would not be found.
	const std::string Check = RunPython("section = None\n"
	                                    "for line in open('" + StoreFile.ToStdString() + "', encoding='utf-8'):\n"
	                                    "    line = line.rstrip('\\n')\n"
	                                    "    if line.startswith('['): section = line[1:-1]\n"
	                                    "    elif '=' in line and section == 'generic': print(line)\n");
	// The newline belongs to the search text: it makes the value end there, so a longer value
	// starting with "de" would not match.
	EXPECT_NE(Check.find("Languagequjd=de\n"), std::string::npos) << Check;
	EXPECT_NE(Check.find("LanguageQUJD=fr\n"), std::string::npos) << Check;
	EXPECT_NE(Check.find(Expected.ToStdString() + "=true\n"), std::string::npos) << Check;
}

TEST(LocalDeviceSettings, AStoredSettingWinsOverTheDefaultEvenWhenEmpty)
{
	FGameInstanceTestContent Content;
	// Written before Init, so the running game has this default in its database.
	SetMasterVolumeDefault(Content, "0.8 Zoë");
	FEngineLoop Game;
	UGameInstance* Instance = Game.Init(std::make_unique<UWGGameInstance>());
	// Section, key and suffix stay the same; the reads below differ in the object through which
	// the database is found.
	const auto Read = [&](const UObject* WorldObject)
	{ return UWGGameInstance::GetLocalDeviceSetting(ESettingsSections::General, ESettingsKeys::MasterVolume, "",
		                                             WorldObject); };
	// The default keeps its UTF-8; without an object the engine's game world gives the database, and with no world
	// at all there is none to take it from.
	EXPECT_EQ(Read(Instance), "0.8 Zoë");
	EXPECT_EQ(Read(nullptr), "0.8 Zoë");
	// The game itself keeps running; only the engine's pointer to its world is taken away, and it
	// is put back before the next checks.
	GEngine->SetGameWorld(nullptr);
	EXPECT_EQ(Read(nullptr), "");
	GEngine->SetGameWorld(Game.GetWorld());
	EXPECT_EQ(UWGGameInstance::GetLocalDeviceSetting(ESettingsSections::General, ESettingsKeys::Language, "",
	                                                 Instance),
	          "");
	// Stores an empty text, which is not the same as storing nothing: the next read gives "" and
	// no longer the default.
	UWGGameInstance::SetLocalDeviceSetting(ESettingsSections::General, ESettingsKeys::MasterVolume, "", "");
	EXPECT_EQ(Read(Instance), "");
	UWGGameInstance::SetLocalDeviceSetting(ESettingsSections::General, ESettingsKeys::MasterVolume, "0.3", "");
	EXPECT_EQ(Read(Instance), "0.3");
	Game.Exit();
}

TEST(LocalDeviceSettings, ARetailDemoWritesNothingAndReadsTheDefault)
{
	FGameInstanceTestContent Content;
	SetMasterVolumeDefault(Content, "0.8");
	// Stored while the build is not yet a demo, so there is a value that the demo has to ignore.
	UWGGameInstance::SetLocalDeviceSetting(ESettingsSections::General, ESettingsKeys::MasterVolume, "0.1", "");
	Content.Facts.bRetailDemo = true;
	FEngineLoop Game;
	UGameInstance* Instance = Game.Init(std::make_unique<UWGGameInstance>());
	// The checks below mean nothing unless the fake's answer arrives here.
	ASSERT_TRUE(UWGGameInstance::IsRetailDemoBuild());
	// Three different values tell the cases apart: 0.1 was stored earlier, 0.2 is refused now and
	// 0.8 is the default.
	UWGGameInstance::SetLocalDeviceSetting(ESettingsSections::General, ESettingsKeys::MasterVolume, "0.2", "");
	UWGGameInstance::SetLocalDeviceSettings(ESettingsSections::General, {{ESettingsKeys::MusicVolume, "1"}}, "");
	EXPECT_EQ(UWGGameInstance::GetLocalDeviceSetting(ESettingsSections::General, ESettingsKeys::MasterVolume, "",
	                                                 Instance),
	          "0.8");
	// The demo neither overwrote nor removed the earlier value.
	EXPECT_EQ(StoredValue("generic", "MasterVolume"), "0.1");
	// The batch form is refused as well, so this key was never created.
	EXPECT_EQ(StoredValue("generic", "MusicVolume"), "<none>");
	Game.Exit();
}

TEST(LocalDeviceSettings, DateTimesRoundTripToTheMillisecond)
{
	FGameInstanceTestContent Content;
	const FDateTime When(2024, 3, 1, 12, 30, 5, 250);
	UWGGameInstance::SetLocalDeviceDateTimeSetting(ESettingsSections::General,
	                                               ESettingsKeys::NotificationPermissionPopupDate, When, "");
	const FString Stored = StoredValue("generic", "NotificationPermissionPopupDate");
	// UTC with a "T", exactly three digits for the milliseconds and a closing "Z"; the Python
	// format below relies on this shape.
	EXPECT_EQ(Stored, "2024-03-01T12:30:05.250Z");
	// Python's datetime reads the same instant.
	EXPECT_EQ(RunPython("from datetime import datetime\n"
	                    "print(datetime.strptime('" + Stored.ToStdString() +
	                    "', '%Y-%m-%dT%H:%M:%S.%fZ').isoformat(timespec='milliseconds'))"),
	          "2024-03-01T12:30:05.250\n");
	EXPECT_EQ(UWGGameInstance::GetLocalDeviceDateTimeSetting(ESettingsSections::General,
	                                                         ESettingsKeys::NotificationPermissionPopupDate, ""),
	          When);
	// Finer parts of a second are not kept; never stored or unreadable gives 0 ticks.
	UWGGameInstance::SetLocalDeviceDateTimeSetting(ESettingsSections::General, ESettingsKeys::WhatsNewVersionSeen,
	                                               When + FTimespan::FromMicroseconds(999), "");
	// 999 microseconds fall short of a millisecond and are cut off, not rounded up: 5.250999
	// seconds are read back as 5.250.
	EXPECT_EQ(UWGGameInstance::GetLocalDeviceDateTimeSetting(ESettingsSections::General,
	                                                         ESettingsKeys::WhatsNewVersionSeen, ""),
	          When);
	// Nothing has been stored under Language yet; the next check stores a text that is no date and
	// gets the same 0 ticks.
	EXPECT_EQ(UWGGameInstance::GetLocalDeviceDateTimeSetting(ESettingsSections::General, ESettingsKeys::Language, ""),
	          FDateTime(0));
	UWGGameInstance::SetLocalDeviceSetting(ESettingsSections::General, ESettingsKeys::Language, "tomorrow", "");
	EXPECT_EQ(UWGGameInstance::GetLocalDeviceDateTimeSetting(ESettingsSections::General, ESettingsKeys::Language, ""),
	          FDateTime(0));
}

TEST(LocalDeviceSettings, ASettingStoredByOneProcessIsReadByTheNext)
{
	FGameInstanceTestContent Content;
	// Written by the parent. The child started by EXPECT_EXIT can report back through its exit
	// code alone: 0 when it read "fr", otherwise 1.
	UWGGameInstance::SetLocalDeviceSetting(ESettingsSections::General, ESettingsKeys::Language, "fr", "");
	// The child reads the store from disk: the store keeps nothing in memory between calls.
	EXPECT_EXIT(
	    {
		    const FString Value = UWGGameInstance::GetLocalDeviceSetting(ESettingsSections::General,
		                                                                 ESettingsKeys::Language, "", nullptr);
		    std::exit(Value == "fr" ? 0 : 1);
	    },
	    ::testing::ExitedWithCode(0), "");
}

// A store that cannot be written loses the setting, but says which one and why.
TEST(LocalDeviceSettings, ASettingTheStoreRefusesIsLoggedWithItsReason)
{
	FGameInstanceTestContent Content;
	// A folder takes the place of the store's ini file, so writing the file fails whatever rights
	// the test runs with.
	std::filesystem::create_directories((FPlatformMisc::GetStoredValuesFolder() + "Vellmark.ini").ToStdString());
	// Has to exist before the calls below, since their log lines are what the test reads.
	FScopedLogCapture Log;
	UWGGameInstance::SetLocalDeviceSetting(ESettingsSections::General, ESettingsKeys::Language, "fr", "p1=");
	// Two settings in one call fail together and give one line that names both.
	UWGGameInstance::SetLocalDeviceSettings(
	    ESettingsSections::General, {{ESettingsKeys::MasterVolume, "0.5"}, {ESettingsKeys::MusicVolume, "1"}}, "");
	UWGGameInstance::ForceEnableAnalyticsConsent();
	TArray<std::string> Errors;
	for (const FBufferedLine& Line : Log.Lines())
	{
		// Keeps the game instance's own errors, so lines from other categories do not disturb the
		// count.
		if (Line.Category == FName("LogWGGameInstance") && Line.Verbosity == ELogVerbosity::Error)
		{
			Errors.push_back(Line.Data.ToStdString());
		}
	}
	// Three refused calls, three errors. The indexing below needs all of them, so a different
	// count stops the test here.
	ASSERT_EQ(Errors.size(), 3u);
	// Position 0 means the line starts with this text. The key appears as it would be stored, with
	// "_" for "=".
	EXPECT_EQ(Errors[0].find("local device setting Languagep1_ (section generic) not stored: "), 0u) << Errors[0];
	// The wording of the reason is left open; it just has to be there after the colon.
	EXPECT_GT(Errors[0].size(), std::string("local device setting Languagep1_ (section generic) not stored: ").size());
	EXPECT_EQ(Errors[1].find("local device settings MasterVolume, MusicVolume (section generic) not stored: "), 0u)
	    << Errors[1];
	EXPECT_EQ(Errors[2].find("the forced analytics consent was not stored: "), 0u) << Errors[2];
	EXPECT_EQ(StoredValue("generic", "Languagep1_"), "<none>");
}
