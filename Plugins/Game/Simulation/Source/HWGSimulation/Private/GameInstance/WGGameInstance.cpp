#include "GameInstance/WGGameInstance.h"

#include "GameDB/GameDBFallback.h"
#include "GameFramework/World.h"

#include <typeinfo>

const GameDB* GetGameDBFromWorldObject(const UObject* WorldObject)
{
	const UWorld* World = WorldObject ? WorldObject->GetWorld() : nullptr;
	const UGameInstance* Found = World ? World->GetGameInstance() : nullptr;
	if (!Found)
	{
		return GetFallbackGameDB();
	}
	// Every row query of the content comes through here: the game's own class is told by its type alone, which
	// costs a fraction of the cast that subclasses need.
	if (typeid(*Found) == typeid(UWGGameInstance))
	{
		return &static_cast<const UWGGameInstance*>(Found)->GameDB;
	}
	if (const UWGGameInstance* GameInstance = Cast<UWGGameInstance>(Found))
	{
		return &GameInstance->GameDB;
	}
	return GetFallbackGameDB();
}
