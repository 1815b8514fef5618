#include "AppStoreSubsystem.h"
#include "Modules/ModuleManager.h"

// Every game instance gets the subsystem, as the engine creates its game-instance subsystems.
class FAppStoreModule : public IModuleInterface
{
public:
	void StartupModule() override
	{
		UAppStoreSettings::StaticClass();
		RegisterGameInstanceSubsystem<UAppStoreSubsystem>();
	}
};

IMPLEMENT_MODULE(FAppStoreModule, AppStore)
