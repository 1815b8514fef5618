#pragma once

// Actor classes by path, and soft references to them: a TSoftClassPtr carries a class's path until it is loaded,
// which here means found in the class registry (UObject/Class.h). A class registered with
// RegisterSpawnableActorClass can also be spawned from its UClass, as content-made classes are.
//
//   RegisterSpawnableActorClass<AMyCamera, ACameraActor>("/Game/Cameras/BP_Camera.BP_Camera_C");
//   ACameraActor* Camera = SpawnActorFromSoftClass<ACameraActor>(World, CameraAsset); // an ACameraActor if not

#include "GameFramework/World.h"
#include "UObject/Class.h"
#include "UObject/SoftObjectPath.h"

#include <functional>

/** Registers the engine's own actor classes (AActor, ACameraActor); every lookup below does it first. */
void RegisterEngineActorClasses();

/** A soft reference to a class derived from T, by path. */
template <typename T = UObject>
class TSoftClassPtr
{
public:
	TSoftClassPtr() = default;
	explicit TSoftClassPtr(const FSoftObjectPath& InPath) : Path(InPath) {}
	explicit TSoftClassPtr(const FString& InPath) : Path(InPath) {}

	const FSoftObjectPath& ToSoftObjectPath() const { return Path; }
	FString ToString() const { return Path.ToString(); }
	bool IsNull() const { return Path.IsNull(); }
	/** The class at the path when it is registered and derives from T; null otherwise. */
	const UClass* LoadSynchronous() const
	{
		if (Path.IsNull())
		{
			return nullptr;
		}
		RegisterEngineActorClasses();
		const UClass* Class = FClassRegistry::Get().FindClassByPath(Path.ToString());
		const UClass* Base = FClassRegistry::Get().FindClass<T>();
		return Class && Base && Class->IsChildOf(Base) ? Class : nullptr;
	}

private:
	FSoftObjectPath Path;
};

class FActorClassSpawners
{
public:
	/** The spawners, with AActor ("/Script/Engine.Actor") and ACameraActor ("/Script/Engine.CameraActor") known. */
	static FActorClassSpawners& Get();

	template <typename T>
	const UClass* Register(const UClass* Class)
	{
		if (Class)
		{
			Spawners[Class] = [](UWorld& World) -> AActor* { return World.SpawnActor<T>(); };
		}
		return Class;
	}
	/** An actor of Class in World; null when the class is not a spawnable actor class. */
	AActor* Spawn(UWorld& World, const UClass* Class) const;

private:
	FActorClassSpawners();
	std::map<const UClass*, std::function<AActor*(UWorld&)>> Spawners;
};

/** Registers T (derived from the registered SuperT) under an object path, spawnable from its class. */
template <typename T, typename SuperT>
const UClass* RegisterSpawnableActorClass(const FString& ObjectPath)
{
	FActorClassSpawners& Spawners = FActorClassSpawners::Get();
	return Spawners.Register<T>(FClassRegistry::Get().RegisterClassAtPath<T, SuperT>(ObjectPath));
}

/**
 * An actor of the class Class names when it loads, derives from TBase and spawns; else, with bFallback, a plain
 * TFallback (null without). Null without a world.
 */
template <typename TBase, typename TFallback = TBase>
TBase* SpawnActorFromSoftClass(UWorld* World, const TSoftClassPtr<TBase>& Class, bool bFallback = true)
{
	if (!World)
	{
		return nullptr;
	}
	if (const UClass* Loaded = Class.LoadSynchronous())
	{
		if (TBase* Spawned = dynamic_cast<TBase*>(FActorClassSpawners::Get().Spawn(*World, Loaded)))
		{
			return Spawned;
		}
	}
	return bFallback ? World->SpawnActor<TFallback>() : nullptr;
}
