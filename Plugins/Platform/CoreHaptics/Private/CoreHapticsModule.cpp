#include "CoreHapticsSubsystem.h"
#include "Modules/ModuleManager.h"

// Starting the module makes every game instance create the subsystem, as the engine does for its subsystems.
class FCoreHapticsModule : public IModuleInterface
{
public:
	void StartupModule() override { RegisterGameInstanceSubsystem<UCoreHapticsSubsystem>(); }
};

IMPLEMENT_MODULE(FCoreHapticsModule, CoreHaptics)
