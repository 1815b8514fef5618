/*
 * Takes actors and their components through begin play, ticking and end play. The Dispatch methods
 * check the state flags and then call BeginPlay, Tick or EndPlay. On the way in, components begin
 * before the actor's own Receive event; on the way out, the actor's event comes first. A component
 * registered after its actor has begun play catches up at once.
 */
#include "GameFramework/Actor.h"

#include "GameFramework/World.h"

AActor* UActorComponent::GetOwner() const
{
	return dynamic_cast<AActor*>(GetOuter());
}

UWorld* UActorComponent::GetWorld() const
{
	const AActor* Owner = GetOwner();
	// A component whose outer is not an actor falls back to the plain object's lookup.
	return Owner ? Owner->GetWorld() : UObject::GetWorld();
}

void UActorComponent::PostInitProperties()
{
	bTickEnabled = PrimaryComponentTick.bCanEverTick && PrimaryComponentTick.bStartWithTickEnabled;
}

void UActorComponent::BeginPlay()
{
	// Set before the event, so code it runs already sees the component as begun; EndPlay clears it
	// after its event for the same reason.
	bHasBegunPlay = true;
	ReceiveBeginPlay();
}

void UActorComponent::TickComponent(float DeltaTime)
{
	ReceiveTick(DeltaTime);
}

void UActorComponent::EndPlay(EEndPlayReason::Type Reason)
{
	ReceiveEndPlay(Reason);
	bHasBegunPlay = false;
}

void AActor::PostInitProperties()
{
	// Sets the starting state only. DispatchTick tests bCanEverTick again, so enabling ticks later
	// does nothing for a class that can never tick.
	bTickEnabled = PrimaryActorTick.bCanEverTick && PrimaryActorTick.bStartWithTickEnabled;
}

bool AActor::Destroy()
{
	return World && World->DestroyActor(this);
}

static void InitializeOnce(UActorComponent* Component)
{
	if (Component->bWantsInitializeComponent && !Component->HasBeenInitialized())
	{
		Component->InitializeComponent();
	}
}

void AActor::RegisterComponent(UActorComponent* Component)
{
	// Added first, so the component can already be found on the actor while its creation and begin
	// play run.
	Components.push_back(Component);
	if (!Component->HasBeenCreated())
	{
		Component->OnComponentCreated();
	}
	if (bHasBegunPlay && !Component->HasBegunPlay())
	{
		InitializeOnce(Component);
		Component->BeginPlay();
	}
}

void AActor::BeginPlay()
{
	// Every component is initialized before any begins play, as the engine initializes an actor's components first.
	for (size_t Index = 0; Index < Components.size(); ++Index)
	{
		// Indexed, with the size read afresh, because initializing a component may register others
		// and grow the array under an iterator.
		InitializeOnce(Components[Index]);
	}
	// Components made while a component begins play begin play too, after it.
	for (size_t Index = 0; Index < Components.size(); ++Index)
	{
		if (!Components[Index]->HasBegunPlay())
		{
			Components[Index]->BeginPlay();
		}
	}
	ReceiveBeginPlay();
}

void AActor::Tick(float DeltaSeconds)
{
	ReceiveTick(DeltaSeconds);
}

void AActor::EndPlay(EEndPlayReason::Type Reason)
{
	ReceiveEndPlay(Reason);
	for (UActorComponent* Component : Components)
	{
		// A component that never began play gets no end either.
		if (Component->HasBegunPlay())
		{
			Component->EndPlay(Reason);
		}
	}
}

void AActor::DispatchBeginPlay()
{
	if (bHasBegunPlay || bBeingDestroyed)
	{
		return;
	}
	// Set before BeginPlay, so a component registered during it begins play straight away in
	// RegisterComponent, and the loop in BeginPlay then passes over it.
	bHasBegunPlay = true;
	BeginPlay();
}

void AActor::DispatchTick(float DeltaSeconds)
{
	if (!bHasBegunPlay || bBeingDestroyed)
	{
		return;
	}
	if (bTickEnabled && PrimaryActorTick.bCanEverTick)
	{
		Tick(DeltaSeconds);
	}
	// A copy, since a tick may register components; those wait for the next frame.
	const TArray<UActorComponent*> Current = Components;
	for (UActorComponent* Component : Current)
	{
		// The actor's tick or an earlier component's may have destroyed the actor.
		if (bBeingDestroyed)
		{
			break;
		}
		if (Component->HasBegunPlay() && Component->IsComponentTickEnabled() &&
		    Component->PrimaryComponentTick.bCanEverTick)
		{
			Component->TickComponent(DeltaSeconds);
		}
	}
}

void AActor::DispatchEndPlay(EEndPlayReason::Type Reason)
{
	if (!bHasBegunPlay || bHasEndedPlay)
	{
		return;
	}
	// Set before the call, so a nested dispatch from inside EndPlay returns at once.
	bHasEndedPlay = true;
	EndPlay(Reason);
}

bool AActor::SetActorLocation(const FVector& NewLocation, ETeleportType Teleport)
{
	(void)Teleport; // no physics state to carry along or reset
	// An actor's place is that of its root component, so without one there is nothing to move.
	if (!RootComponent)
	{
		return false;
	}
	RootComponent->SetWorldLocationAndRotation(NewLocation, RootComponent->GetComponentRotation());
	return true;
}

bool AActor::SetActorLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation,
                                         ETeleportType Teleport)
{
	(void)Teleport;
	if (!RootComponent)
	{
		return false;
	}
	RootComponent->SetWorldLocationAndRotation(NewLocation, NewRotation);
	return true;
}
