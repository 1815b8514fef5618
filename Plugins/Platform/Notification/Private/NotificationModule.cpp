#include "NotificationSubsystem.h"
#include "Modules/ModuleManager.h"

// Starting the module makes every game instance create the subsystem, as the engine does for its subsystems.
class FNotificationModule : public IModuleInterface
{
public:
	void StartupModule() override { RegisterGameInstanceSubsystem<UAppleNotificationSubsystem>(); }
};

IMPLEMENT_MODULE(FNotificationModule, Notification)
