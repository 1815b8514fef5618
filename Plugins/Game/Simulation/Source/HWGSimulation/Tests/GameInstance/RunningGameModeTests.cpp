// The game instance with the sample journey running in a real game mode: the profile setters reach the game mode
// before they edit the text, and the debug saves take the game mode's autosave.

#include "GameInstanceTestSupport.h"

#include "GameDB/GameDB.h"
#include "GameFramework/EngineLoop.h"
#include "GameMode/WGGameMode.h"
#include "Misc/FileManager.h"
#include "Misc/Paths.h"
#include "SaveData/SaveReadOutcome.h"
#include "Simulation/GameState.h"

#include <gtest/gtest.h>

TEST(RunningGameMode, HearsTheProfileSettersAndItsAutosaveIsTheReloadCopy)
{
	FGameInstanceTestContent Content;
	Content.Facts.Distribution = false;
	FEngineLoop Game;
	auto* Instance = static_cast<UWGGameInstance*>(Game.Init(std::make_unique<UWGGameInstance>()));
	ASSERT_TRUE(Instance->IsDatabaseLoaded());
	AWGGameMode* Mode = Game.StartPlay<AWGGameMode>();
	ASSERT_TRUE(Mode->IsSimEnabled());
	for (int32 Member = 0; Member < 4; ++Member)
	{
		Mode->AddCharacter(Mode->GetRandomCharacters(1).front());
	}
	Mode->CharacterSetupComplete();
	Mode->ShopCheckout();
	ASSERT_EQ(Mode->GetGameState(), EGameState::Location);

	// Each setter changes the game mode's records even with no save text to edit.
	const GameDB& Db = Instance->GameDB;
	const FGalleryItem_ID Item(int32(Db.GalleryItems.size() - 1));
	Mode->GetSavedProfile().GalleryItems.push_back({Item, EAchievementVisualState::New});
	Instance->MarkGalleryItemAsSeen(Item, FString());
	EXPECT_EQ(Mode->GetSavedProfile().GalleryItems.back().State, EAchievementVisualState::Seen);
	Instance->SaveActiveVisualFilter(Item, FString());
	EXPECT_EQ(Mode->GetSavedProfile().VisualFilter, uint32(Item.GetIndex()));
	const uint32 Contrast = uint32(EAccessibilitySetting::HighContrastMode);
	Instance->EnableAccessibilityOption(EAccessibilitySetting::HighContrastMode, FString("strong"), FString());
	Mode->FlushDeferredSimCommands();
	ASSERT_EQ(Mode->GetRunState().AccessibilitySettings.count(Contrast), 1u);
	EXPECT_EQ(Mode->GetRunState().AccessibilitySettings.at(Contrast), "strong");
	Instance->DisableAccessibilityOption(EAccessibilitySetting::HighContrastMode, FString());
	Mode->FlushDeferredSimCommands();
	EXPECT_EQ(Mode->GetRunState().AccessibilitySettings.count(Contrast), 0u);

	// The reload copy is the autosave made now, and it carries those changes and the run.
	const int32 Before = Instance->DebugSaveCount;
	ASSERT_TRUE(Instance->DebugSaveForReload());
	EXPECT_EQ(Instance->DebugSaveCount, Before + 1);
	USimulationDebugSettings* Debug = GetMutableDefault<USimulationDebugSettings>();
	const FString Reload = Debug->PendingReloadSave;
	Debug->PendingReloadSave.Empty();
	EXPECT_EQ(Reload, Instance->RecentDebugSaves.back());
	const FSaveReadOutcome Back = ReadSaveDataOutcome(Reload, Db.Scenarios[size_t(Mode->GetRunState().Scenario)].Name,
	                                                  Db, Instance->EventDatabase, FDateTime::UtcNow(), 0);
	ASSERT_EQ(Back.Result, ELoadResult::OK);
	EXPECT_EQ(Back.Profile.VisualFilter, uint32(Item.GetIndex()));
	EXPECT_EQ(Back.Profile.GalleryItems.back().State, EAchievementVisualState::Seen);
	EXPECT_EQ(EGameState(Back.Run->GameState), EGameState::Location);

	// Writing the copies with "save now" autosaves first, so the newest copy on disk is the run as it stands.
	Instance->WriteDebugSaves(true);
	EXPECT_EQ(Instance->DebugSaveCount, Before + 2);
	TArray<FString> Files;
	IFileManager::Get().FindFiles(Files, FPaths::UserDir() + "DebugSaves/", FString(".json"));
	EXPECT_EQ(Files.size(), Instance->RecentDebugSaves.size());
	Game.Exit();
}
