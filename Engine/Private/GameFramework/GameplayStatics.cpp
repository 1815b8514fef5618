/*
 * Global helpers that reach the game instance, game mode, level travel and latent delays through
 * the world of a context object. With no context or no world, the getters return null and
 * OpenLevel and Delay do nothing.
 */
#include "GameFramework/GameplayStatics.h"

#include "GameFramework/GameInstance.h"
#include "GameFramework/World.h"
#include "Misc/PlatformMisc.h"

UGameInstance* UGameplayStatics::GetGameInstance(const UObject* WorldContextObject)
{
	const UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
	return World ? World->GetGameInstance() : nullptr;
}

AGameModeBase* UGameplayStatics::GetGameMode(const UObject* WorldContextObject)
{
	const UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
	return World ? World->GetAuthGameMode() : nullptr;
}

void UGameplayStatics::OpenLevel(const UObject* WorldContextObject, FName LevelName, bool bAbsolute,
                                 const FString& Options)
{
	(void)bAbsolute;
	if (UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr)
	{
		// Just records the request on the world; another call before it is picked up replaces both
		// name and options.
		World->PendingTravelLevel = LevelName;
		World->PendingTravelOptions = Options;
	}
}

void UKismetSystemLibrary::QuitGame(const UObject* WorldContextObject)
{
	(void)WorldContextObject;
	RequestEngineExit("QuitGame");
}

void UKismetSystemLibrary::Delay(const UObject* WorldContextObject, float Duration, FLatentActionInfo LatentInfo)
{
	UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
	if (!World)
	{
		return;
	}
	FLatentActionManager& Manager = World->GetLatentActionManager();
	// A pending delay with the same target and UUID is left running: a 2 second delay requested
	// again after 0.5 seconds still has 1.5 to go.
	if (!Manager.FindExistingAction<FDelayAction>(LatentInfo.CallbackTarget, LatentInfo.UUID))
	{
		Manager.AddNewAction(LatentInfo.CallbackTarget, LatentInfo.UUID,
		                     std::make_unique<FDelayAction>(Duration, LatentInfo));
	}
}
