#pragma once

// A world holds the actors of the running level. It begins play once, ticks its actors in the order they were
// spawned, and ends play for all of them when it is torn down.

#include "GameFramework/Actor.h"
#include "GameFramework/Collision.h"
#include "GameFramework/LatentActionManager.h"

class UGameInstance;

// What the whole level runs by, set by the level's code: its time dilation scales every tick's delta.
class AWorldSettings
{
public:
	float TimeDilation = 1.0f;
	void SetTimeDilation(float Dilation) { TimeDilation = Dilation; }
	float GetEffectiveTimeDilation() const { return TimeDilation; }
};

class UWorld : public UObject
{
public:
	~UWorld() override;

	UWorld* GetWorld() const override { return const_cast<UWorld*>(this); }

	// Spawns an actor of class T. In a world that has begun play the actor begins play at once.
	template <typename T>
	T* SpawnActor(FName Name = NAME_None)
	{
		static_assert(std::is_base_of_v<AActor, T>, "SpawnActor makes actors");
		auto Actor = std::make_unique<T>();
		T* Raw = Actor.get();
		AddActor(std::move(Actor), Name);
		return Raw;
	}
	// Ends the actor's play (Destroyed) and removes it; during a tick the removal waits for the tick's end.
	bool DestroyActor(AActor* Actor);

	void BeginPlay();
	bool HasBegunPlay() const { return bBegunPlay; }
	// Advances the world's clock by DeltaSeconds scaled by the time dilation and ticks every ticking actor.
	void Tick(float DeltaSeconds);
	// Ends play for every actor; the world can then be destroyed.
	void EndPlay(EEndPlayReason::Type Reason);

	AWorldSettings* GetWorldSettings() { return &WorldSettings; }
	const AWorldSettings* GetWorldSettings() const { return &WorldSettings; }
	double GetTimeSeconds() const { return TimeSeconds; }
	float GetDeltaSeconds() const { return DeltaSeconds; }

	UGameInstance* GetGameInstance() const { return GameInstance; }
	void SetGameInstance(UGameInstance* InGameInstance) { GameInstance = InGameInstance; }
	AGameModeBase* GetAuthGameMode() const { return AuthGameMode; }
	// The game instance's latent actions when the world has one, else the world's own; processed after the actors
	// of every tick.
	FLatentActionManager& GetLatentActionManager();
	template <typename T>
	T* GetAuthGameMode() const
	{
		return dynamic_cast<T*>(AuthGameMode);
	}

	// The world's collision bodies, and the single line trace over them (Collision.h).
	FCollisionScene& GetCollisionScene() { return CollisionScene; }
	bool LineTraceSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End,
	                              ECollisionChannel TraceChannel, const FCollisionQueryParams& Params,
	                              const FCollisionResponseParams& ResponseParam =
	                                  FCollisionResponseParams::DefaultResponseParam) const
	{
		(void)ResponseParam;
		return CollisionScene.LineTraceSingle(OutHit, Start, End, TraceChannel, Params);
	}

	// The level an OpenLevel call asked for (the engine would travel there on its next frame); None until then.
	FName PendingTravelLevel;
	FString PendingTravelOptions;

	// Live actors in spawn order.
	TArray<AActor*> GetActors() const;
	template <typename T>
	TArray<T*> GetActorsOfClass() const
	{
		TArray<T*> Result;
		for (AActor* Actor : GetActors())
		{
			if (T* Typed = dynamic_cast<T*>(Actor))
			{
				Result.push_back(Typed);
			}
		}
		return Result;
	}

private:
	void AddActor(std::unique_ptr<AActor> Actor, FName Name);
	void PurgeDestroyed();

	TArray<std::unique_ptr<AActor>> Actors;
	UGameInstance* GameInstance = nullptr;
	AGameModeBase* AuthGameMode = nullptr;
	FLatentActionManager LatentActionManager;
	FCollisionScene CollisionScene;
	AWorldSettings WorldSettings;
	double TimeSeconds = 0.0;
	float DeltaSeconds = 0.0f;
	bool bBegunPlay = false;
	bool bEndedPlay = false;
	int32 TickDepth = 0;
};
