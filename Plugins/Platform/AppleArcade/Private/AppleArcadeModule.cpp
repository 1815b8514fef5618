#include "AppleArcadeSubsystem.h"
#include "Modules/ModuleManager.h"

// Every game instance gets the subsystem; it asks for the Game Center and notification subsystems itself.
class FAppleArcadeModule : public IModuleInterface
{
public:
	void StartupModule() override
	{
		UAppleArcadeSettings::StaticClass();
		RegisterGameInstanceSubsystem<UAppleArcadeSubsystem>();
	}
};

IMPLEMENT_MODULE(FAppleArcadeModule, AppleArcade)
