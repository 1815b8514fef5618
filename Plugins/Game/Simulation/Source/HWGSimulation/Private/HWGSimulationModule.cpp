#include "HWGSimulationModule.h"

#include "Analytics/SimulationAnalytics.h"
#include "GameFramework/GameInstanceSubsystem.h"
#include "LiveContent/CommunityGoalStats.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "StringTables/StringTableLists.h"

IMPLEMENT_GAME_MODULE(FHWGSimulationModule, HWGSimulation)

void FHWGSimulationModule::StartupModule()
{
	RegisterStringTableLists(FPaths::ProjectContentDir());
	RegisterGameInstanceSubsystem<UWGCommunityGoalSubsystem>();
}

void FHWGSimulationModule::ShutdownModule()
{
	if (ISimulationAnalytics* Analytics = GetSimulationAnalytics())
	{
		Analytics->ReleaseGameStatsProvider();
	}
}
