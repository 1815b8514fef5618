#pragma once

// The game instance lives as long as the game. Init raises the Blueprint Init event and then initialises the
// subsystems; Shutdown raises the Blueprint Shutdown event and then deinitialises them.

#include "GameFramework/GameInstanceSubsystem.h"
#include "GameFramework/LatentActionManager.h"

class UWorld;

class UGameInstance : public UObject
{
public:
	~UGameInstance() override;

	virtual void Init();
	virtual void Shutdown();

	// Blueprint events.
	virtual void ReceiveInit() {}
	virtual void ReceiveShutdown() {}

	UWorld* GetWorld() const override { return World; }
	void SetWorld(UWorld* InWorld) { World = InWorld; }

	template <typename T>
	T* GetSubsystem() const
	{
		return Subsystems.GetSubsystem<T>();
	}
	template <typename T>
	static T* GetSubsystem(const UGameInstance* GameInstance)
	{
		return GameInstance ? GameInstance->GetSubsystem<T>() : nullptr;
	}
	// A class made by this game instance only; call before Init.
	template <typename T>
	void AddSubsystemClass()
	{
		ExtraSubsystemClasses.push_back(MakeSubsystemClass<T>());
	}
	bool IsInitialized() const { return bInitialized; }
	FLatentActionManager& GetLatentActionManager() { return LatentActionManager; }

private:
	UWorld* World = nullptr;
	FSubsystemCollectionBase Subsystems;
	TArray<FSubsystemClass> ExtraSubsystemClasses;
	bool bInitialized = false;
	FLatentActionManager LatentActionManager;
};
