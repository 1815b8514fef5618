/*
 * Streams levels in and out of a world by running registered builder functions at an offset.
 * Create attaches a streaming level to a hidden driver actor, spawned on first need, whose tick
 * brings each level in line with its flags; FlushLevelStreaming does the same at once. Loading
 * fills a ULevel through FLevelBuilder, and unloading removes the collision bodies and actors that
 * belong to it.
 */
#include "GameFramework/LevelStreaming.h"

#include "GameFramework/CollisionQueries.h"
#include "GameFramework/World.h"

#include <algorithm>

FWorldDelegates::FOnLevelChanged FWorldDelegates::LevelAddedToWorld;

namespace
{
	/** Holds a world's streaming levels and updates them every tick (after the actors spawned before it). */
	class ALevelStreamingDriver : public AActor
	{
	public:
		ALevelStreamingDriver() { PrimaryActorTick.bCanEverTick = true; }

		void Tick(float DeltaSeconds) override
		{
			AActor::Tick(DeltaSeconds);
			Update();
		}

		void Update()
		{
			// By index: a notification may create more streaming levels.
			for (size_t Index = 0; Index < Levels.size();)
			{
				ULevelStreamingDynamic* Level = Levels[Index];
				if (Level->UpdateStreamingState())
				{
					++Index;
					continue;
				}
				// Taken out of the list before it is destroyed. Index stays put, because the next
				// level has moved into this slot.
				Levels.erase(Levels.begin() + std::ptrdiff_t(Index));
				DestroyOwnedObject(Level);
			}
		}

		TArray<ULevelStreamingDynamic*> Levels;
	};

	ALevelStreamingDriver* FindDriver(const UWorld* World)
	{
		if (!World)
		{
			return nullptr;
		}
		const TArray<ALevelStreamingDriver*> Drivers = World->GetActorsOfClass<ALevelStreamingDriver>();
		return Drivers.empty() ? nullptr : Drivers.front();
	}
} // namespace

// The level refers to its actors weakly, so those destroyed during play drop out of the result.
TArray<AActor*> ULevel::GetActors() const
{
	TArray<AActor*> Live;
	for (const TWeakObjectPtr<AActor>& Actor : Actors)
	{
		if (AActor* Each = Actor.Get(); Each && !Each->IsActorBeingDestroyed())
		{
			Live.push_back(Each);
		}
	}
	return Live;
}

void FLevelBuilder::Place(AActor* Actor, const FVector& Location)
{
	if (!Actor->GetRootComponent())
	{
		Actor->SetRootComponent(Actor->CreateDefaultSubobject<USceneComponent>(FName("Root")));
	}
	// Builders give locations relative to the level: 100 along X in a level offset by 1000 ends up
	// at 1100.
	Actor->SetActorLocation(Location + Offset);
	Level.Actors.push_back(Actor);
}

void FLevelBuilder::AddBody(FCollisionBody Body, AActor* Owner)
{
	Body.Center = Body.Center + Offset;
	Body.Owner = Owner;
	World.GetCollisionScene().AddBody(Body);
}

FLevelPackages& FLevelPackages::Get()
{
	static FLevelPackages Packages;
	return Packages;
}

// Cuts the path at its last dot: "/Game/Arena.Arena" gives "/Game/Arena". A path without a dot is
// used whole, and an empty one gives NAME_None.
FName ULevelStreamingDynamic::PackageNameOf(const FSoftObjectPath& LevelPath)
{
	const FString& Path = LevelPath.ToString();
	const int32 Dot = Path.Find(".", ESearchCase::CaseSensitive, ESearchDir::FromEnd);
	return Path.IsEmpty() ? NAME_None : FName(Dot == INDEX_NONE ? Path : Path.Left(Dot));
}

ULevelStreamingDynamic* ULevelStreamingDynamic::Create(UWorld* World, const FSoftObjectPath& Level,
                                                       FName UniqueName)
{
	if (!World)
	{
		return nullptr;
	}
	ALevelStreamingDriver* Driver = FindDriver(World);
	if (!Driver)
	{
		Driver = World->SpawnActor<ALevelStreamingDriver>(FName("LevelStreaming"));
	}
	// The driver is the outer object, which lets Update destroy the level through
	// DestroyOwnedObject. Nothing loads until the next update.
	ULevelStreamingDynamic* Streaming = NewObject<ULevelStreamingDynamic>(Driver, UniqueName);
	Streaming->World = World;
	Streaming->PackageName = PackageNameOf(Level);
	Driver->Levels.push_back(Streaming);
	return Streaming;
}

bool ULevelStreamingDynamic::UpdateStreamingState()
{
	const bool bWanted = bShouldBeLoaded && !bRequestingUnloadAndRemoval;
	// The offset is applied while building, so a changed translation means unloading here and
	// loading again just below. Rotation and scale are not compared.
	if (Loaded && (!bWanted || !(LoadedAt == LevelTransform.GetTranslation())))
	{
		Unload();
	}
	if (bWanted && !Loaded)
	{
		Load();
	}
	// Visibility is settled after loading, so a level can load and be shown in one call. A reload
	// clears bVisible and therefore announces the level again.
	if (Loaded && bShouldBeVisible && !bVisible)
	{
		bVisible = true;
		FWorldDelegates::LevelAddedToWorld.Broadcast(Loaded, World);
		OnLevelShown.Broadcast();
	}
	else if (Loaded && !bShouldBeVisible && bVisible)
	{
		bVisible = false;
		OnLevelHidden.Broadcast();
	}
	// False tells the driver to drop this object; its level was already unloaded above.
	return !bRequestingUnloadAndRemoval;
}

void ULevelStreamingDynamic::Load()
{
	// A package nobody registered has nothing to load: the instance keeps waiting, as for a missing asset.
	const FLevelPackages::FBuilder* Builder = FLevelPackages::Get().Find(PackageName);
	if (!Builder || !World)
	{
		return;
	}
	Loaded = NewObject<ULevel>(this, FName("PersistentLevel"));
	Loaded->OwningWorld = World;
	Loaded->PackageName = PackageName;
	LoadedAt = LevelTransform.GetTranslation();
	FLevelBuilder Filling(*World, *Loaded, LoadedAt);
	(*Builder)(Filling);
	++LoadCount;
	OnLevelLoaded.Broadcast();
}

void ULevelStreamingDynamic::Unload()
{
	const TArray<AActor*> Actors = Loaded->GetActors();
	// Has to come before the loop: outside a world tick, DestroyActor frees the actor immediately
	// and these pointers would dangle.
	RemoveCollisionBodiesOf(World->GetCollisionScene(), Actors);
	for (AActor* Actor : Actors)
	{
		World->DestroyActor(Actor);
	}
	DestroyOwnedObject(Loaded);
	Loaded = nullptr;
	// Remembered so that listeners see bVisible already false, and so that hidden is announced
	// before unloaded, and only for a level that was showing.
	const bool bWasVisible = bVisible;
	bVisible = false;
	if (bWasVisible)
	{
		OnLevelHidden.Broadcast();
	}
	OnLevelUnloaded.Broadcast();
}

TArray<ULevelStreamingDynamic*> GetStreamingLevels(const UWorld* World)
{
	const ALevelStreamingDriver* Driver = FindDriver(World);
	return Driver ? Driver->Levels : TArray<ULevelStreamingDynamic*>();
}

void FlushLevelStreaming(UWorld* World)
{
	if (ALevelStreamingDriver* Driver = FindDriver(World))
	{
		Driver->Update();
	}
}
