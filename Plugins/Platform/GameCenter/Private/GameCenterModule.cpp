// The module's start: every game instance gets a Game Center subsystem, and the savegame library learns the game
// save version from the subsystem of the world it is asked about.

#include "AppleGameCenterSubsystem.h"
#include "GameCenterSavegameLibrary.h"

#include "GameFramework/GameInstance.h"
#include "GameFramework/GameplayStatics.h"
#include "Modules/ModuleManager.h"

namespace
{
	class FGameCenterModule final : public IModuleInterface
	{
	public:
		void StartupModule() override
		{
			RegisterGameInstanceSubsystem<UAppleGameCenterSubsystem>();
			SetGameSaveVersionSource(
			    [](const UObject* WorldObject) -> TOptional<int32>
			    {
				    const UAppleGameCenterSubsystem* Subsystem =
				        UGameInstance::GetSubsystem<UAppleGameCenterSubsystem>(
				            UGameplayStatics::GetGameInstance(WorldObject));
				    if (!Subsystem)
				    {
					    return std::nullopt;
				    }
				    return Subsystem->GetGameSaveVersion();
			    });
		}
		void ShutdownModule() override
		{
			SetGameSaveVersionSource(nullptr);
			UnregisterGameInstanceSubsystem<UAppleGameCenterSubsystem>();
		}
	};
} // namespace

IMPLEMENT_MODULE(FGameCenterModule, GameCenter)
