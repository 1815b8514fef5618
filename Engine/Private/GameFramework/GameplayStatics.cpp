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

void UKismetSystemLibrary::QuitGame(const UObject* WorldContextObject)
{
	(void)WorldContextObject;
	RequestEngineExit("QuitGame");
}
