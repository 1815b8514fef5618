#pragma once

// The module "PerformanceMonitor": registered as a console-command handler under its name, it takes no command and
// collects nothing. It is kept so that content and configuration naming it find it.

#include "HAL/ConsoleCommandHandlers.h"
#include "Modules/ModuleInterface.h"

class FPerformanceMonitorModule : public IModuleInterface, public IConsoleCommandHandler
{
public:
	FPerformanceMonitorModule();
	~FPerformanceMonitorModule() override;
	bool Exec(const FString& Command, FOutputDevice& Ar) override;
};
