// The engine shell's run start: what it takes from the developer settings, and a level without the game's instance.

#include "../GameInstance/GameInstanceTestSupport.h"

#include "GameFramework/EngineLoop.h"
#include "GameMode/WGGameMode.h"
#include "Misc/PlatformMisc.h"
#include "Simulation/SimRunState.h"

#include <gtest/gtest.h>

TEST(WGGameModeStart, ALevelWithoutTheGamesInstanceAsksToQuit)
{
	// The exit request outlives a test. Cleared here so that an earlier one can't satisfy the
	// check below, and again at the end so that this one doesn't reach later tests.
	ResetEngineExitRequest();
	FEngineLoop Game;
	// A plain UGameInstance, not the UWGGameInstance that the other test starts with, is what
	// makes the mode refuse to simulate.
	Game.Init(std::make_unique<UGameInstance>());
	const AWGGameMode* Mode = Game.StartPlay<AWGGameMode>();
	EXPECT_TRUE(IsEngineExitRequested());
	EXPECT_FALSE(Mode->IsSimEnabled());
	EXPECT_FALSE(Mode->HasSimulation());
	Game.Exit();
	ResetEngineExitRequest();
}

TEST(WGGameModeStart, TheDeveloperSettingsGiveThePlaySpeedAndTheForcedAccessibility)
{
	// Accessibility is listed in the order the run state iterates it, not in config order: the
	// second case names SpeakEventText first but expects HighContrastMode first. The name Unheard
	// is expected to add nothing.
	const struct
	{
		const char* Config;
		float Dilation;
		std::vector<uint32> Accessibility;
	} Cases[] = {
	    {"", 1.0f, {}},
	    {"PlaySpeed=2.5\n+ForcedAccessibilitySettings=SpeakEventText\n+ForcedAccessibilitySettings=HighContrastMode\n",
	     2.5f,
	     {uint32(EAccessibilitySetting::HighContrastMode), uint32(EAccessibilitySetting::SpeakEventText)}},
	    // A speed of 0 or below would stop or reverse the level: it is left alone.
	    {"PlaySpeed=0\n+ForcedAccessibilitySettings=Unheard\n", 1.0f, {}},
	    {"PlaySpeed=-3\n", 1.0f, {}},
	};
	for (const auto& Case : Cases)
	{
		FGameInstanceTestContent Content;
		Content.Facts.Distribution = false;
		// Written before LoadConfig below, which reads the settings from it.
		Content.WriteGameConfig(std::string("[/Script/HWGSimulation.SimulationDebugSettings]\n") + Case.Config);
		USimulationDebugSettings* Settings = GetMutableDefault<USimulationDebugSettings>();
		// The settings are one default object shared by all cases. A key absent from the config
		// leaves its field as it was, so without this the first case would depend on what ran
		// earlier.
		Settings->PlaySpeed = 1.0f;
		Settings->ForcedAccessibilitySettings.clear();
		Settings->LoadConfig();
		ResetEngineExitRequest();
		FEngineLoop Game;
		auto* Instance = static_cast<UWGGameInstance*>(Game.Init(std::make_unique<UWGGameInstance>()));
		ASSERT_TRUE(Instance->IsDatabaseLoaded()) << Case.Config;
		const AWGGameMode* Mode = Game.StartPlay<AWGGameMode>();
		ASSERT_TRUE(Mode->IsSimEnabled()) << Case.Config;
		EXPECT_FALSE(IsEngineExitRequested()) << Case.Config;
		EXPECT_FLOAT_EQ(Game.GetWorld()->GetWorldSettings()->TimeDilation, Case.Dilation) << Case.Config;
		std::vector<uint32> Accessibility;
		for (const auto& [Setting, Value] : Mode->GetRunState().AccessibilitySettings)
		{
			// A forced setting is stored under its number with an empty value; being present is
			// what turns it on.
			EXPECT_TRUE(Value.empty()) << Case.Config;
			Accessibility.push_back(Setting);
		}
		EXPECT_EQ(Accessibility, Case.Accessibility) << Case.Config;
		Game.Exit();
		Settings->PlaySpeed = 1.0f;
		Settings->ForcedAccessibilitySettings.clear();
	}
	FConfigCacheIni::Get().UnloadAll();
}
