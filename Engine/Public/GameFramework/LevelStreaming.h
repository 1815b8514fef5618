#pragma once

// Levels streamed into a running world. A level package is registered content: a builder that spawns its actors
// and collision bodies in level space. A dynamic streaming level is one instance of a package with its own
// transform (its translation places the level; boxes stay axis-aligned, so rotation and scale are not applied);
// asking it to be loaded spawns the level's actors at the next streaming update (every tick of the world, or
// FlushLevelStreaming), and asking it to be visible adds the level to the world: the world's level-added
// notification runs, then the instance's shown notification. A loaded instance whose transform changed is loaded
// again at the new place. Game thread only.

#include "Core/Containers.h"
#include "Core/Delegates.h"
#include "GameFramework/Actor.h"
#include "GameFramework/World.h"
#include "Math/Transform.h"
#include "UObject/SoftObjectPath.h"

#include <functional>
#include <memory>

class UWorld;
class ULevel;
struct FCollisionBody;

class ULevel : public UObject
{
public:
	/** The level's live actors in spawn order. */
	TArray<AActor*> GetActors() const;
	UWorld* OwningWorld = nullptr;
	FName PackageName;

private:
	friend class FLevelBuilder;
	friend class ULevelStreamingDynamic;
	TArray<TWeakObjectPtr<AActor>> Actors;
};

/** What a package's builder uses to fill a level being loaded; locations are in level space. */
class FLevelBuilder
{
public:
	FLevelBuilder(UWorld& InWorld, ULevel& InLevel, const FVector& InOffset)
		: World(InWorld), Level(InLevel), Offset(InOffset)
	{
	}
	template <typename T>
	T* SpawnActor(const FVector& Location, FName Name = NAME_None);
	/** A body of Owner (one of the level's actors, or null) in level space. */
	void AddBody(FCollisionBody Body, AActor* Owner);

private:
	void Place(AActor* Actor, const FVector& Location);
	UWorld& World;
	ULevel& Level;
	FVector Offset;
};

class FLevelPackages
{
public:
	using FBuilder = std::function<void(FLevelBuilder&)>;
	static FLevelPackages& Get();
	/** Registers (or replaces) the package "/Game/Folder/Name". */
	void Register(FName PackageName, FBuilder Builder) { Builders[PackageName] = std::move(Builder); }
	void Unregister(FName PackageName) { Builders.erase(PackageName); }
	const FBuilder* Find(FName PackageName) const
	{
		const auto Found = Builders.find(PackageName);
		return Found == Builders.end() ? nullptr : &Found->second;
	}

private:
	TMap<FName, FBuilder> Builders;
};

/** The world's notifications about its levels. */
struct FWorldDelegates
{
	using FOnLevelChanged = TMulticastDelegate<void(ULevel*, UWorld*)>;
	/** A streamed level was added to (made visible in) a world. */
	static FOnLevelChanged LevelAddedToWorld;
};

class ULevelStreamingDynamic : public UObject
{
public:
	using FOnLevelStreamingEvent = TMulticastDelegate<void()>;

	/**
	 * A new instance of Level's package named UniqueName, at the identity transform, neither asked to be loaded
	 * nor to be visible, added to World's streaming levels (which own it). Null without a world.
	 */
	static ULevelStreamingDynamic* Create(UWorld* World, const FSoftObjectPath& Level, FName UniqueName);
	/** "/Game/Folder/Name" of the path "/Game/Folder/Name.Name"; None for an empty path. */
	static FName PackageNameOf(const FSoftObjectPath& LevelPath);

	FName GetWorldAssetPackageFName() const { return PackageName; }
	FTransform LevelTransform;

	void SetShouldBeLoaded(bool bShould) { bShouldBeLoaded = bShould; }
	bool ShouldBeLoaded() const { return bShouldBeLoaded; }
	void SetShouldBeVisible(bool bShould) { bShouldBeVisible = bShould; }
	bool GetShouldBeVisibleFlag() const { return bShouldBeVisible; }
	/** Unloaded at the next update, then taken out of the world's streaming levels and destroyed. */
	void SetIsRequestingUnloadAndRemoval(bool bRequest) { bRequestingUnloadAndRemoval = bRequest; }

	bool IsLevelLoaded() const { return Loaded != nullptr; }
	bool IsLevelVisible() const { return bVisible; }
	ULevel* GetLoadedLevel() const { return Loaded; }
	/** How many times a level was loaded: a new number means new actors. */
	int32 GetLoadCount() const { return LoadCount; }

	FOnLevelStreamingEvent OnLevelLoaded;
	FOnLevelStreamingEvent OnLevelShown;
	FOnLevelStreamingEvent OnLevelHidden;
	FOnLevelStreamingEvent OnLevelUnloaded;

	/** One streaming step: unload, load and show as asked; false once the instance asks to be removed. */
	bool UpdateStreamingState();

private:
	void Load();
	void Unload();

	UWorld* World = nullptr;
	FName PackageName;
	ULevel* Loaded = nullptr;
	FVector LoadedAt;
	bool bShouldBeLoaded = false;
	bool bShouldBeVisible = false;
	bool bRequestingUnloadAndRemoval = false;
	bool bVisible = false;
	int32 LoadCount = 0;
};

/** World's streaming levels in creation order. */
TArray<ULevelStreamingDynamic*> GetStreamingLevels(const UWorld* World);
/** Runs World's streaming update now (the world runs it every tick). */
void FlushLevelStreaming(UWorld* World);

template <typename T>
T* FLevelBuilder::SpawnActor(const FVector& Location, FName Name)
{
	T* Actor = World.template SpawnActor<T>(Name);
	Place(Actor, Location);
	return Actor;
}
