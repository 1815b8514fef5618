// The primary module keeps the player's resolution and window mode in the game user settings.

#include "Services/TrekwoodModule.h"

#include "EngineTestSupport.h"
#include "GameFramework/GameUserSettings.h"
#include "GameFramework/GameViewportClient.h"
#include "GameFramework/OnScreenDebug.h"
#include "Misc/ConfigCacheIni.h"
#include "Slate/SlateWidgets.h"

#include <gtest/gtest.h>

namespace
{
	int32 Stored(const char* Key)
	{
		int32 Value = -1;
		GConfig->GetInt(UGameUserSettings::SectionName, Key, Value, GGameUserSettingsIni);
		return Value;
	}
} // namespace

TEST(TrekwoodModule, AResizeSavesTheResolutionAndClosingStoresTheWindowMode)
{
	FScopedEngineFolders Folders;
	FConfigCacheIni::Get().UnloadAll();
	UGameViewportClient Client;
	auto Window = std::make_shared<SWindow>(FVector2D(800, 600), EWindowMode::Fullscreen);
	Client.SetWindow(Window);
	GEngine->GameViewport = &Client;
	FTrekwoodModule Module;
	FViewport::ViewportResizedEvent.AddRaw(&Module, &FTrekwoodModule::OnViewportResized);

	FViewport Viewport;
	Viewport.Resize(FIntPoint(1334, 750));
	Viewport.Resize(FIntPoint(2048, 1536));
	EXPECT_EQ(Stored("ResolutionSizeX"), 2048);
	EXPECT_EQ(Stored("ResolutionSizeY"), 1536);
	Module.OnViewportResized(nullptr, 0);
	EXPECT_EQ(Stored("ResolutionSizeX"), 2048);

	// Exclusive fullscreen is stored as a borderless window; the handler joined the closed event once.
	int32 Saves = 0;
	Window->OnWindowClosed.AddLambda([&](const std::shared_ptr<SWindow>&) { ++Saves; });
	Window->OnWindowClosed.Broadcast(Window);
	EXPECT_EQ(Stored("FullscreenMode"), static_cast<int32>(EWindowMode::WindowedFullscreen));
	Window->SetWindowMode(EWindowMode::Windowed);
	Module.OnGameWindowClosed(Window);
	EXPECT_EQ(Stored("FullscreenMode"), static_cast<int32>(EWindowMode::Windowed));
	EXPECT_EQ(Saves, 1);
	// And it is in the user's file.
	FConfigCacheIni::Get().UnloadAll();
	EXPECT_EQ(Stored("ResolutionSizeX"), 2048);

	FViewport::ViewportResizedEvent.RemoveAll(&Module);
	Window->OnWindowClosed.RemoveAll(&Module);
	GEngine->GameViewport = nullptr;
}
