/*
 * Owns the actors of a world and takes them through begin play, ticking, end play and destruction.
 * Loops over actors work on the copy from GetActors, because callbacks may spawn more. While a
 * tick is running, destroyed actors are merely marked, and PurgeDestroyed frees them at its end.
 */
#include "GameFramework/World.h"

#include "GameFramework/GameInstance.h"

#include <algorithm>

UWorld::~UWorld()
{
	if (bBegunPlay && !bEndedPlay)
	{
		EndPlay(EEndPlayReason::Quit);
	}
	// Newest first, as objects are destroyed.
	while (!Actors.empty())
	{
		// Out of the list before it is destroyed, so code run by its destruction does not find it
		// in the world.
		std::unique_ptr<AActor> Last = std::move(Actors.back());
		Actors.pop_back();
		Last->MarkPendingKill();
		Last->ConditionalBeginDestroy();
		Last.reset();
	}
}

void UWorld::AddActor(std::unique_ptr<AActor> Actor, FName Name)
{
	AActor* Raw = Actor.get();
	Raw->InitializeObject(this, Name);
	Raw->World = this;
	Actors.push_back(std::move(Actor));
	Raw->PostInitProperties();
	// The first game mode added is kept; later ones do not replace it while it lives.
	if (!AuthGameMode)
	{
		AuthGameMode = dynamic_cast<AGameModeBase*>(Raw);
	}
	if (bBegunPlay && !bEndedPlay)
	{
		Raw->DispatchBeginPlay();
	}
}

bool UWorld::DestroyActor(AActor* Actor)
{
	const auto Found = std::find_if(Actors.begin(), Actors.end(),
	                                [Actor](const std::unique_ptr<AActor>& Owned) { return Owned.get() == Actor; });
	// Actor is not dereferenced unless the list contains it, so null or an actor of another world
	// returns false.
	if (Found == Actors.end() || Actor->bBeingDestroyed)
	{
		return false;
	}
	Actor->DispatchEndPlay(EEndPlayReason::Destroyed);
	Actor->bBeingDestroyed = true;
	if (AuthGameMode == Actor)
	{
		AuthGameMode = nullptr;
	}
	// During a tick the loop's copy still holds raw pointers, so freeing has to wait.
	if (TickDepth == 0)
	{
		PurgeDestroyed();
	}
	return true;
}

void UWorld::PurgeDestroyed()
{
	TArray<std::unique_ptr<AActor>> Doomed;
	for (auto It = Actors.begin(); It != Actors.end();)
	{
		if ((*It)->bBeingDestroyed)
		{
			Doomed.push_back(std::move(*It));
			It = Actors.erase(It);
		}
		else
		{
			++It;
		}
	}
	// Destroyed after the list is consistent again: a destructor may look at the world.
	for (const std::unique_ptr<AActor>& Actor : Doomed)
	{
		Actor->MarkPendingKill();
		Actor->ConditionalBeginDestroy();
	}
	Doomed.clear();
}

void UWorld::BeginPlay()
{
	if (bBegunPlay)
	{
		return;
	}
	// Set before the loop, so AddActor starts actors that are spawned by another's begin play.
	bBegunPlay = true;
	// Actors spawned during begin play begin play as they are spawned.
	for (AActor* Actor : GetActors())
	{
		Actor->DispatchBeginPlay();
	}
}

void UWorld::Tick(float InDeltaSeconds)
{
	// A dilation of 0.5 turns a 0.02 second frame into 0.01. The world's clock advances even when
	// it is not in play.
	DeltaSeconds = InDeltaSeconds * WorldSettings.GetEffectiveTimeDilation();
	TimeSeconds += DeltaSeconds;
	if (!bBegunPlay || bEndedPlay)
	{
		return;
	}
	++TickDepth;
	// Actors spawned during the tick wait for the next one.
	for (AActor* Actor : GetActors())
	{
		Actor->DispatchTick(DeltaSeconds);
	}
	// Runs after the actors but before TickDepth drops, so actors destroyed by a callback are
	// freed in the purge below.
	GetLatentActionManager().ProcessLatentActions(nullptr, DeltaSeconds);
	--TickDepth;
	PurgeDestroyed();
}

void UWorld::EndPlay(EEndPlayReason::Type Reason)
{
	if (bEndedPlay)
	{
		return;
	}
	bEndedPlay = true;
	for (AActor* Actor : GetActors())
	{
		Actor->DispatchEndPlay(Reason);
	}
}

TArray<AActor*> UWorld::GetActors() const
{
	TArray<AActor*> Result;
	for (const auto& Actor : Actors)
	{
		if (!Actor->bBeingDestroyed)
		{
			Result.push_back(Actor.get());
		}
	}
	return Result;
}

FLatentActionManager& UWorld::GetLatentActionManager()
{
	return GameInstance ? GameInstance->GetLatentActionManager() : LatentActionManager;
}
