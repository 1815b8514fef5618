#include "GameInstance/WGGameInstance.h"

#include "GameDB/GameDBFallback.h"
#include "GameFramework/GameplayStatics.h"

const GameDB* GetGameDBFromWorldObject(const UObject* WorldObject)
{
	if (const UWGGameInstance* GameInstance = Cast<UWGGameInstance>(UGameplayStatics::GetGameInstance(WorldObject)))
	{
		return &GameInstance->GameDB;
	}
	return GetFallbackGameDB();
}
