#pragma once

// The engine's static helpers that find the game's objects from any object of the world.

#include "GameFramework/LatentActionManager.h"
#include "UObject/Object.h"

class UGameInstance;
class AGameModeBase;

class UGameplayStatics : public UBlueprintFunctionLibrary
{
public:
	// Null when the object is null or not in a world with a game instance.
	static UGameInstance* GetGameInstance(const UObject* WorldContextObject);
	static AGameModeBase* GetGameMode(const UObject* WorldContextObject);
	// Asks the world to travel to LevelName; nothing without a world.
	static void OpenLevel(const UObject* WorldContextObject, FName LevelName, bool bAbsolute = true,
	                      const FString& Options = FString());
};

class UKismetSystemLibrary : public UBlueprintFunctionLibrary
{
public:
	// Asks the engine loop to end after the current frame.
	static void QuitGame(const UObject* WorldContextObject);
	// Fires the node's output link after Duration seconds; while one runs for the node, another call does nothing.
	static void Delay(const UObject* WorldContextObject, float Duration, FLatentActionInfo LatentInfo);
};
