#pragma once

// The primary game module "TheTrekwood" (also the project's name): it starts the analytics, remote configuration and
// Apple Arcade modules, registers the services subsystem, and keeps the player's resolution and window mode in the
// game user settings whenever the viewport is resized or the game window closes.

#include "Core/CoreTypes.h"
#include "Modules/ModuleInterface.h"

#include <memory>

class FViewport;
class SWindow;

class FTrekwoodModule : public IModuleInterface
{
public:
	void StartupModule() override;
	void ShutdownModule() override;

	// Handlers of the engine's events (public so tests can call them as the engine does).
	void OnViewportResized(FViewport* Viewport, uint32 Unused);
	void OnGameWindowClosed(const std::shared_ptr<SWindow>& Window);
};
