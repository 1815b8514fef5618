#pragma once

// The simulation module object. Starting it registers the game's string tables from the content folder's list
// files; shutting it down releases the game-statistics analytics provider.

#include "Modules/ModuleInterface.h"

class FHWGSimulationModule : public FDefaultGameModuleImpl
{
public:
	void StartupModule() override;
	void ShutdownModule() override;
};
