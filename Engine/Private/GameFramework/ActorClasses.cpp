/*
 * Maps actor classes to functions that spawn them in a world, with the table filled the first time
 * Get runs.
 */
#include "GameFramework/ActorClasses.h"

#include "GameFramework/CameraActor.h"

FActorClassSpawners::FActorClassSpawners()
{
	FClassRegistry& Classes = FClassRegistry::Get();
	Register<AActor>(Classes.RegisterNativeClass<AActor, UObject>("Engine", "Actor"));
	Register<ACameraActor>(Classes.RegisterNativeClass<ACameraActor, AActor>("Engine", "CameraActor"));
}

FActorClassSpawners& FActorClassSpawners::Get()
{
	static FActorClassSpawners Spawners;
	return Spawners;
}

AActor* FActorClassSpawners::Spawn(UWorld& World, const UClass* Class) const
{
	// An exact match: a class derived from a registered one gives null until it is registered
	// itself.
	const auto Found = Spawners.find(Class);
	return Found == Spawners.end() ? nullptr : Found->second(World);
}

void RegisterEngineActorClasses()
{
	FActorClassSpawners::Get();
}
