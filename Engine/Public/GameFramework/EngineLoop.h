#pragma once

// The headless engine loop: one game instance with one world. A frame delivers log lines from other threads, runs
// the tasks posted to the game thread, ticks the core ticker and then the world.
//
//   FEngineLoop Loop;
//   Loop.Init(std::make_unique<UMyGameInstance>());
//   Loop.StartPlay<AMyGameMode>();
//   while (!IsEngineExitRequested()) Loop.Tick(1.0f / 30.0f);
//   Loop.Exit();
//
// Once a loop has been initialised, the process's exit unloads the modules before the core ticker goes.

#include "GameFramework/GameInstance.h"
#include "GameFramework/World.h"

class FEngineLoop
{
public:
	~FEngineLoop();

	// Takes the game instance, makes its world and runs its Init.
	UGameInstance* Init(std::unique_ptr<UGameInstance> InGameInstance);
	// Spawns the game mode and begins play.
	template <typename T>
	T* StartPlay()
	{
		T* GameMode = World->SpawnActor<T>();
		World->BeginPlay();
		return GameMode;
	}
	void Tick(float DeltaSeconds);
	// Ends play, shuts the game instance down and destroys both.
	void Exit();

	UGameInstance* GetGameInstance() const { return GameInstance.get(); }
	UWorld* GetWorld() const { return World; }

private:
	std::unique_ptr<UGameInstance> GameInstance;
	UWorld* World = nullptr;
};
