/*
 * The constructor hands the module's own pointer to the console-command handlers and the
 * destructor takes it out again; Exec declines every command by returning false.
 */
#include "PerformanceMonitor.h"

#include "Modules/ModuleManager.h"

FPerformanceMonitorModule::FPerformanceMonitorModule()
{
	FConsoleCommandHandlers::Register("PerformanceMonitor", this);
}

FPerformanceMonitorModule::~FPerformanceMonitorModule()
{
	FConsoleCommandHandlers::Unregister(this);
}

bool FPerformanceMonitorModule::Exec(const FString& Command, FOutputDevice& Ar)
{
	(void)Command;
	(void)Ar;
	return false;
}

IMPLEMENT_MODULE(FPerformanceMonitorModule, PerformanceMonitor)
