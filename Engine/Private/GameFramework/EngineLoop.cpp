#include "GameFramework/EngineLoop.h"

#include "Core/Async.h"
#include "Core/Ticker.h"
#include "GameFramework/OnScreenDebug.h"
#include "Logging/OutputDevice.h"
#include "Misc/App.h"
#include "Misc/PlatformMisc.h"
#include "Modules/ModuleManager.h"

#include <cstdlib>

namespace
{
	// Once an engine loop has run, the process's exit unloads the modules (newest first) as the engine's exit does,
	// so their shutdowns take their timers out of the core ticker while it still exists: the ticker is made before
	// the hook is registered, so the hook runs before the ticker is destroyed. Exit itself leaves the modules
	// loaded, as one process may run several launches.
	void UnloadModulesAtProcessExit()
	{
		static const bool bRegistered = []
		{
			FTicker::GetCoreTicker();
			FModuleManager::Get();
			return std::atexit([] { FModuleManager::Get().UnloadModulesAtShutdown(); }) == 0;
		}();
		(void)bRegistered;
	}
} // namespace

FEngineLoop::~FEngineLoop()
{
	Exit();
}

UGameInstance* FEngineLoop::Init(std::unique_ptr<UGameInstance> InGameInstance)
{
	Exit();
	UnloadModulesAtProcessExit();
	ResetEngineExitRequest();
	GameInstance = std::move(InGameInstance);
	GameInstance->InitializeObject(nullptr, FName("GameInstance"));
	GameInstance->PostInitProperties();
	World = NewObject<UWorld>(GameInstance.get(), FName("World"));
	World->SetGameInstance(GameInstance.get());
	GameInstance->SetWorld(World);
	if (GEngine)
	{
		GEngine->SetGameWorld(World);
	}
	GameInstance->Init();
	FApp::SetRunning(true);
	return GameInstance.get();
}

void FEngineLoop::Tick(float DeltaSeconds)
{
	GLog->FlushThreadedLogs();
	FGameThreadTaskQueue::Get().ProcessPending();
	FTicker::GetCoreTicker().Tick(DeltaSeconds);
	if (World)
	{
		World->Tick(DeltaSeconds);
	}
}

void FEngineLoop::Exit()
{
	if (!GameInstance)
	{
		return;
	}
	FApp::SetRunning(false);
	if (World)
	{
		World->EndPlay(EEndPlayReason::Quit);
	}
	GameInstance->Shutdown();
	if (World)
	{
		if (GEngine && GEngine->GetGameWorld() == World)
		{
			GEngine->SetGameWorld(nullptr);
		}
		GameInstance->SetWorld(nullptr);
		GameInstance->DestroyOwnedObject(World);
		World = nullptr;
	}
	GameInstance.reset();
	GLog->Flush();
}
