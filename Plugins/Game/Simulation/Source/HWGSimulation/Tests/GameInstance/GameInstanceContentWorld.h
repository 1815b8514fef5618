#pragma once

// A game instance of the game in a world of its own, without the start-up that loads content: what the static
// functions of the game instance need to reach it from a world object.

#include "GameFramework/World.h"
#include "GameInstance/WGGameInstance.h"
#include "Misc/PlatformMisc.h"

#include <memory>

template <typename TGameInstance = UWGGameInstance>
class TContentWorld
{
public:
	TContentWorld()
	    : Instance(std::make_unique<TGameInstance>())
	{
		// A fresh game, as an engine loop's start gives one: no earlier test's quit request stands.
		ResetEngineExitRequest();
		World = NewObject<UWorld>(Instance.get(), FName("World"));
		World->SetGameInstance(Instance.get());
		Instance->SetWorld(World);
		Actor = World->SpawnActor<AActor>(FName("Thing"));
	}

	std::unique_ptr<TGameInstance> Instance;
	UWorld* World = nullptr;
	// An object of the world, as the content passes one.
	AActor* Actor = nullptr;
};
