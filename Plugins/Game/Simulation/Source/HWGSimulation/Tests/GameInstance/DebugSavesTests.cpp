// Testers' copies of the autosaves and the debug profile list, with the user folder pointed at a temporary one.

#include "EngineTestSupport.h"
#include "GameInstanceTestSupport.h"
#include "GameInstance/WGGameInstance.h"
#include "Misc/FileHelper.h"
#include "Misc/FileManager.h"
#include "Misc/Paths.h"

#include <gtest/gtest.h>

#include <fstream>

TEST(DebugSaves, TheLastThreeAutosavesAreKeptAndWrittenAsUtf8)
{
	FScopedEngineFolders Folders;
	FFakeBundleFacts Facts;
	SetGameInstanceBundleFacts(&Facts);
	UWGGameInstance Instance;
	// A distribution build keeps nothing.
	Facts.Distribution = true;
	Instance.RecordDebugSave(FString("kept?"));
	EXPECT_EQ(Instance.DebugSaveCount, 0);
	Facts.Distribution = false;
	// Nothing recorded: nothing written.
	Instance.WriteDebugSaves(false);
	TArray<FString> Files;
	IFileManager::Get().FindFiles(Files, FPaths::UserDir() + "DebugSaves/", FString(".json"));
	EXPECT_TRUE(Files.empty());

	for (const char* Text : {"one", "two", "three", "four", "f\xc3\xbcnf"})
	{
		Instance.RecordDebugSave(FString(Text));
	}
	EXPECT_EQ(Instance.DebugSaveCount, 5);
	EXPECT_EQ(Instance.RecentDebugSaves,
	          (TArray<FString>{FString("three"), FString("four"), FString("f\xc3\xbcnf")}));

	FFixedDateTimeClock Clock(FDateTime(2024, 5, 2, 14, 3, 9));
	FScopedDateTimeClock Installed(Clock);
	Instance.WriteDebugSaves(false);
	const FString Folder = FPaths::UserDir() + "DebugSaves/";
	for (int32 Index = 0; Index < 3; ++Index)
	{
		FString Read;
		const FString Path = Folder + "Save_2024.05.02-14.03.09" + FString(std::to_string(Index)) + ".json";
		ASSERT_TRUE(FFileHelper::LoadFileToString(Read, Path)) << Path;
		EXPECT_EQ(Read, Instance.RecentDebugSaves[size_t(Index)]);
	}
	// The bytes on disk are the text's UTF-8, not UTF-16.
	std::ifstream Last((Folder + "Save_2024.05.02-14.03.092.json").ToStdString(), std::ios::binary);
	const std::string Bytes((std::istreambuf_iterator<char>(Last)), std::istreambuf_iterator<char>());
	EXPECT_EQ(Bytes, "f\xc3\xbcnf");
	// Without a game mode there is nothing to keep for the next start.
	EXPECT_FALSE(Instance.DebugSaveForReload());
	SetGameInstanceBundleFacts(nullptr);
}

TEST(DebugSaves, ProfilesFromFilesComeBeforeTheAutoOnes)
{
	FScopedEngineFolders Folders;
	FTempDir Content;
	IFileManager::Get().MakeDirectory(Content / "DebugSaves", true);
	for (const char* Name : {"auto_river.json", "bridge.json", "Auto_Test.json", "notes.txt"})
	{
		ASSERT_TRUE(FFileHelper::SaveStringToFile(FString("{}"), Content.Path() + "DebugSaves/" + Name));
	}
	FPaths::SetProjectContentDir(Content.Path());
	UWGGameInstance Instance;
	Instance.GameDB.DebugProfiles.push_back({});
	Instance.GameDB.DebugProfiles.back().Name = "Alpha";
	TArray<FString> Profiles = Instance.GetDebugProfiles();
	FPaths::SetProjectContentDir(FString());
	ASSERT_EQ(Profiles.size(), 4u);
	EXPECT_EQ(Profiles[0], FString("bridge.json"));
	EXPECT_EQ(Profiles[1], FString("Alpha"));
	// Both "auto_" names last, whatever their case, in the order the folder gave them.
	EXPECT_TRUE(Profiles[2].StartsWith(FString("auto_")) && Profiles[3].StartsWith(FString("auto_")));
	EXPECT_TRUE(Instance.GetGeneratedEventScriptsByType(FString("NoSuchType")).empty());
}
