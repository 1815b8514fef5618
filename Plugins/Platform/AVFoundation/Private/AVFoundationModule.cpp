#include "SpeechSynthesisSubsystem.h"
#include "Modules/ModuleManager.h"

// Starting the module makes every game instance create the subsystem, as the engine does for its subsystems.
class FAVFoundationModule : public IModuleInterface
{
public:
	void StartupModule() override { RegisterGameInstanceSubsystem<USpeechSynthesisSubsystem>(); }
};

IMPLEMENT_MODULE(FAVFoundationModule, AVFoundation)
