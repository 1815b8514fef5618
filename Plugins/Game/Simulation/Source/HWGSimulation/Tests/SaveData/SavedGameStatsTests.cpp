/*
 * Creates a statistics object from the text of a save and checks which texts yield one. A fresh
 * save is written from an empty run and a profile, then damaged to make the recoverable case. One
 * engine loop, world and game instance serve the whole test, so the object's context depends on
 * them still being joined.
 */
#include "GameFramework/EngineLoop.h"
#include "GameFramework/World.h"
#include "GameInstance/WGGameInstance.h"
#include "SaveData/SaveDataJson.h"
#include "SaveData/SavedGameStats.h"
#include "Simulation/SimRunState.h"

#include <gtest/gtest.h>

TEST(SavedGameStats, HandedOutForRecoveredTextsNotForUnreadableOnes)
{
	FEngineLoop Game;
	auto* Instance = static_cast<UWGGameInstance*>(Game.Init(std::make_unique<UWGGameInstance>()));
	const GameDB& Db = Instance->GameDB;
	FSimRunState Run(Db);
	FSavedProfile Profile;
	Profile.GalleryTokens = 12;
	FString Fresh;
	ASSERT_TRUE(WriteSaveDataJson(Db, Instance->EventDatabase, Run, Profile, FVisuals(), FString(), Fresh));
	std::string Major = Fresh.ToStdString();
	// An "XP" that is no number stops the profile's first block: a major recovery.
	const size_t ProfileAt = Major.find("\"Profile\": {");
	ASSERT_NE(ProfileAt, std::string::npos);
	// The 12 is the length of the searched text, so the new member lands just after the opening
	// brace.
	Major.insert(ProfileAt + 12, "\"XP\": \"lots\", ");
	struct FCase
	{
		const char* Name;
		FString Text;
		ELoadResult Result;
		bool bHandedOut;
	};
	const FCase Cases[] = {
		{"fresh", Fresh, ELoadResult::OK, true},
		{"major recovery", FString(Major), ELoadResult::OK_Recover_Major, true},
		{"corrupt", FString("{\"VersionSave\": "), ELoadResult::Error_Corrupt, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Starting at OK, the two damaged cases pass only if the call writes Result.
		ELoadResult Result = ELoadResult::OK;
		UWGSavedGameStats* Stats = UWGSavedGameStats::CreateFromSaveText(Game.GetWorld(), Case.Text, &Result);
		EXPECT_EQ(Result, Case.Result);
		ASSERT_EQ(Stats != nullptr, Case.bHandedOut);
		if (Stats != nullptr)
		{
			EXPECT_TRUE(Stats->GetStatsContext().IsComplete());
			EXPECT_TRUE(Stats->ActiveScenarios.empty());
			// The 12 tokens are checked for the fresh text alone; a recovered one need only give a
			// complete context without active scenarios.
			if (Case.Result == ELoadResult::OK)
			{
				EXPECT_EQ(IWGProfileStatsInterface::Execute_GetGalleryTokens(Stats), 12);
			}
			DestroyObject(Stats);
		}
	}
	// Once its world has no game instance of the game's class, every statistic is its default.
	UWGSavedGameStats* Stats = UWGSavedGameStats::CreateFromSaveText(Game.GetWorld(), Fresh);
	ASSERT_NE(Stats, nullptr);
	Game.GetWorld()->SetGameInstance(nullptr);
	EXPECT_FALSE(Stats->GetStatsContext().IsComplete());
	EXPECT_EQ(IWGProfileStatsInterface::Execute_GetGalleryTokens(Stats), 0);
	EXPECT_EQ(uint8(IWGProfileStatsInterface::Execute_GetMainMenuMusic(Stats)), 13);
	Game.GetWorld()->SetGameInstance(Instance);
	DestroyObject(Stats);
	Game.Exit();
}
