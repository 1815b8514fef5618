#pragma once

// Actors live in a world, which spawns, ticks and destroys them. Components are objects an actor owns that share its
// begin-play, tick and end-play. The Receive* methods are the Blueprint events: empty here, overridden by content.

#include "UObject/Object.h"

namespace EEndPlayReason
{
	enum Type
	{
		Destroyed,
		LevelTransition,
		EndPlayInEditor,
		RemovedFromWorld,
		Quit,
	};
}

struct FTickFunction
{
	// Whether the object ticks at all; set in its constructor.
	bool bCanEverTick = false;
	bool bStartWithTickEnabled = true;
};

class AActor;

class UActorComponent : public UObject
{
public:
	FTickFunction PrimaryComponentTick;

	AActor* GetOwner() const;
	UWorld* GetWorld() const override;
	bool HasBegunPlay() const { return bHasBegunPlay; }
	void SetComponentTickEnabled(bool bEnabled) { bTickEnabled = bEnabled; }
	bool IsComponentTickEnabled() const { return bTickEnabled; }

	// Overrides call the base version.
	virtual void BeginPlay();
	virtual void TickComponent(float DeltaTime);
	virtual void EndPlay(EEndPlayReason::Type Reason);

	virtual void ReceiveBeginPlay() {}
	virtual void ReceiveTick(float DeltaSeconds) { (void)DeltaSeconds; }
	virtual void ReceiveEndPlay(EEndPlayReason::Type Reason) { (void)Reason; }

	void PostInitProperties() override;

private:
	bool bHasBegunPlay = false;
	bool bTickEnabled = false;
};

class AActor : public UObject
{
public:
	FTickFunction PrimaryActorTick;

	UWorld* GetWorld() const override { return World; }
	bool HasActorBegunPlay() const { return bHasBegunPlay; }
	bool IsActorBeingDestroyed() const { return bBeingDestroyed; }
	void SetActorTickEnabled(bool bEnabled) { bTickEnabled = bEnabled; }
	bool IsActorTickEnabled() const { return bTickEnabled; }
	// Asks the world to destroy this actor (after the current tick when it is ticking).
	bool Destroy();

	// Makes a component that this actor owns; call from the constructor or before begin play (a component made later
	// begins play at once).
	template <typename T>
	T* CreateDefaultSubobject(FName Name = NAME_None)
	{
		T* Component = NewObject<T>(this, Name);
		RegisterComponent(Component);
		return Component;
	}
	const TArray<UActorComponent*>& GetComponents() const { return Components; }
	template <typename T>
	T* FindComponentByClass() const
	{
		for (UActorComponent* Component : Components)
		{
			if (T* Typed = dynamic_cast<T*>(Component))
			{
				return Typed;
			}
		}
		return nullptr;
	}

	// Overrides call the base version: it runs the components and then the Blueprint event.
	virtual void BeginPlay();
	virtual void Tick(float DeltaSeconds);
	virtual void EndPlay(EEndPlayReason::Type Reason);

	virtual void ReceiveBeginPlay() {}
	virtual void ReceiveTick(float DeltaSeconds) { (void)DeltaSeconds; }
	virtual void ReceiveEndPlay(EEndPlayReason::Type Reason) { (void)Reason; }

	void PostInitProperties() override;

private:
	friend class UWorld;
	void RegisterComponent(UActorComponent* Component);
	void DispatchBeginPlay();
	void DispatchTick(float DeltaSeconds);
	void DispatchEndPlay(EEndPlayReason::Type Reason);

	UWorld* World = nullptr;
	TArray<UActorComponent*> Components;
	bool bHasBegunPlay = false;
	bool bHasEndedPlay = false;
	bool bBeingDestroyed = false;
	bool bTickEnabled = false;
};

// The actor that holds a level's rules; the world's first spawned game mode is its authority game mode.
class AGameModeBase : public AActor
{
};
