/*
 * Starts the game's service modules and keeps the stored display settings in step with the game
 * window. Start-up loads the modules, registers the services subsystem and listens for viewport
 * resizes. Each handled resize saves the resolution and binds the close handler, which saves the
 * window mode. Shutdown takes the raw bindings off before the module goes away.
 */
#include "Services/TrekwoodModule.h"

#include "GameFramework/GameInstanceSubsystem.h"
#include "GameFramework/GameUserSettings.h"
#include "GameFramework/GameViewportClient.h"
#include "GameFramework/OnScreenDebug.h"
#include "Modules/ModuleManager.h"
#include "Services/WGServicesSubsystem.h"
#include "Slate/SlateWidgets.h"

namespace
{
	// Null when the engine, the viewport or the window is gone; otherwise the returned pointer
	// keeps the window alive while the caller uses it.
	std::shared_ptr<SWindow> PinGameWindow()
	{
		return GEngine && GEngine->GameViewport ? GEngine->GameViewport->GetWindow().lock() : nullptr;
	}
} // namespace

void FTrekwoodModule::StartupModule()
{
	// A statically linked program keeps only the modules something refers to.
	LINK_STATIC_MODULE(Analytics);
	LINK_STATIC_MODULE(VellmarkAnalytics);
	LINK_STATIC_MODULE(VellmarkTessel);
	LINK_STATIC_MODULE(AppleArcade);
	for (const char* Name : {"Analytics", "VellmarkAnalytics", "VellmarkTessel"})
	{
		if (!FModuleManager::Get().IsModuleLoaded(Name))
		{
			FModuleManager::Get().LoadModule(Name);
		}
	}
	FModuleManager::LoadModuleChecked<IModuleInterface>("AppleArcade");
	// Made for every game instance, as reflection would.
	RegisterGameInstanceSubsystem<UWGServicesSubsystem>();
	FViewport::ViewportResizedEvent.AddRaw(this, &FTrekwoodModule::OnViewportResized);
}

void FTrekwoodModule::ShutdownModule()
{
	// Raw bindings hold a bare pointer to this module, so a resize or close after its destruction
	// would call into freed memory.
	FViewport::ViewportResizedEvent.RemoveAll(this);
	if (const std::shared_ptr<SWindow> Window = PinGameWindow())
	{
		Window->OnWindowClosed.RemoveAll(this);
	}
	UnregisterGameInstanceSubsystem<UWGServicesSubsystem>();
}

void FTrekwoodModule::OnViewportResized(FViewport* Viewport, uint32 Unused)
{
	(void)Unused;
	UGameUserSettings* Settings = GEngine ? GEngine->GetGameUserSettings() : nullptr;
	if (!Viewport || !Settings)
	{
		return;
	}
	Settings->SetScreenResolution(Viewport->GetSizeXY());
	Settings->SaveSettings();
	if (const std::shared_ptr<SWindow> Window = PinGameWindow())
	{
		// Once only, however often the viewport is resized.
		Window->OnWindowClosed.RemoveAll(this);
		Window->OnWindowClosed.AddRaw(this, &FTrekwoodModule::OnGameWindowClosed);
	}
}

void FTrekwoodModule::OnGameWindowClosed(const std::shared_ptr<SWindow>& Window)
{
	UGameUserSettings* Settings = GEngine ? GEngine->GetGameUserSettings() : nullptr;
	if (!Settings || !Window)
	{
		return;
	}
	// Read at closing time, so the last mode the player chose is the one stored.
	const EWindowMode Mode = Window->GetWindowMode();
	// Exclusive fullscreen is never stored: the next start comes up in a borderless window.
	Settings->SetFullscreenMode(Mode == EWindowMode::Fullscreen ? EWindowMode::WindowedFullscreen : Mode);
	Settings->SaveSettings();
}

IMPLEMENT_GAME_MODULE(FTrekwoodModule, TheTrekwood)
