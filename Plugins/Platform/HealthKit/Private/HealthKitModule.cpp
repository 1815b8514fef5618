#include "HealthKitSubsystem.h"
#include "Modules/ModuleManager.h"

// Starting the module makes every game instance create the subsystem, as the engine does for its subsystems.
class FHealthKitModule : public IModuleInterface
{
public:
	void StartupModule() override { RegisterGameInstanceSubsystem<UAppleHealthKitSubsystem>(); }
};

IMPLEMENT_MODULE(FHealthKitModule, HealthKit)
