#pragma once

// Actors live in a world, which spawns, ticks and destroys them. Components are objects an actor owns that share its
// begin-play, tick and end-play. The Receive* methods are the Blueprint events: empty here, overridden by content.

#include "GameFramework/Collision.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"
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

	// Whether InitializeComponent runs for this component; set in its constructor.
	bool bWantsInitializeComponent = false;
	bool HasBeenCreated() const { return bHasBeenCreated; }
	bool HasBeenInitialized() const { return bHasBeenInitialized; }

	// Overrides call the base version.
	// Once, when the component is added to its actor.
	virtual void OnComponentCreated() { bHasBeenCreated = true; }
	// Once, before the component's first begin play, when bWantsInitializeComponent is set.
	virtual void InitializeComponent() { bHasBeenInitialized = true; }
	virtual void BeginPlay();
	virtual void TickComponent(float DeltaTime);
	virtual void EndPlay(EEndPlayReason::Type Reason);

	virtual void ReceiveBeginPlay() {}
	virtual void ReceiveTick(float DeltaSeconds) { (void)DeltaSeconds; }
	virtual void ReceiveEndPlay(EEndPlayReason::Type Reason) { (void)Reason; }

	void PostInitProperties() override;

private:
	friend class AActor;
	bool bHasBegunPlay = false;
	bool bTickEnabled = false;
	bool bHasBeenCreated = false;
	bool bHasBeenInitialized = false;
};

// A component with a place in the world. Components are not attached to one another here, so a component's
// relative transform is its world transform.
class USceneComponent : public UActorComponent
{
public:
	FVector GetComponentLocation() const { return Location; }
	FRotator GetComponentRotation() const { return Rotation; }
	void SetWorldLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation)
	{
		Location = NewLocation;
		Rotation = NewRotation;
	}
	// Whether the component draws; it says nothing of its actor's hidden-in-game flag.
	bool IsVisible() const { return bVisible; }
	void SetVisibility(bool bNewVisibility) { bVisible = bNewVisibility; }

private:
	FVector Location;
	FRotator Rotation;
	bool bVisible = true;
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
	// Hidden in game: the actor and its components are not drawn.
	bool IsHidden() const { return bHidden; }
	void SetActorHiddenInGame(bool bNewHidden) { bHidden = bNewHidden; }

	// Makes a component that this actor owns and runs its OnComponentCreated; call from the constructor or before
	// begin play (a component made later is initialized and begins play at once).
	template <typename T>
	T* CreateDefaultSubobject(FName Name = NAME_None)
	{
		T* Component = NewObject<T>(this, Name);
		RegisterComponent(Component);
		return Component;
	}
	const TArray<UActorComponent*>& GetComponents() const { return Components; }
	// The component that places the actor; null for an actor without a place, which stands at the origin.
	USceneComponent* GetRootComponent() const { return RootComponent; }
	void SetRootComponent(USceneComponent* Component) { RootComponent = Component; }
	FVector GetActorLocation() const { return RootComponent ? RootComponent->GetComponentLocation() : FVector(); }
	FRotator GetActorRotation() const { return RootComponent ? RootComponent->GetComponentRotation() : FRotator(); }
	// Moves the root component straight there (no sweep: nothing on the way stops it); false without one.
	bool SetActorLocation(const FVector& NewLocation, ETeleportType Teleport = ETeleportType::None);
	bool SetActorLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation,
	                                 ETeleportType Teleport = ETeleportType::None);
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
	USceneComponent* RootComponent = nullptr;
	bool bHasBegunPlay = false;
	bool bHasEndedPlay = false;
	bool bBeingDestroyed = false;
	bool bTickEnabled = false;
	bool bHidden = false;
};

// The actor that holds a level's rules; the world's first spawned game mode is its authority game mode.
class AGameModeBase : public AActor
{
};
