#include "AutoPlay/WGAutoPlay.h"

#include "AutoPlay/EventTestQueue.h"
#include "GameFramework/GameplayStatics.h"
#include "GameFramework/World.h"
#include "GameMode/WGGameMode.h"

AWGAutoPlay::AWGAutoPlay()
{
	PrimaryActorTick.bCanEverTick = true;
	SetActorTickEnabled(true);
}

AWGAutoPlay* AWGAutoPlay::FindIn(const UObject* WorldObject)
{
	UWorld* World = WorldObject != nullptr ? WorldObject->GetWorld() : nullptr;
	if (World == nullptr)
	{
		return nullptr;
	}
	for (AWGAutoPlay* Actor : World->GetActorsOfClass<AWGAutoPlay>())
	{
		if (!Actor->IsPendingKill())
		{
			return Actor;
		}
	}
	return nullptr;
}

bool AWGAutoPlay::IsAutoPlayEnabled(const UObject* WorldObject)
{
	const AWGAutoPlay* Actor = FindIn(WorldObject);
	return Actor != nullptr && Actor->IsActorTickEnabled();
}

void AWGAutoPlay::SetAutoPlayEnabled(bool bEnabled, const UObject* WorldObject)
{
	if (AWGAutoPlay* Actor = FindIn(WorldObject))
	{
		Actor->SetActorTickEnabled(bEnabled);
		return;
	}
	UWorld* World = WorldObject != nullptr ? WorldObject->GetWorld() : nullptr;
	if (bEnabled && World != nullptr)
	{
		World->SpawnActor<AWGAutoPlay>();
	}
}

void AWGAutoPlay::Tick(float DeltaSeconds)
{
	AActor::Tick(DeltaSeconds);
	UWorld* World = GetWorld();
	AWGGameMode* Mode = World != nullptr ? World->GetAuthGameMode<AWGGameMode>() : nullptr;
	if (Mode == nullptr || !Mode->IsSimEnabled())
	{
		return;
	}
	if (Mode != BoundMode)
	{
		// The player's own generator, drawn from the game's platform source; the run's generator is not touched.
		BoundMode = Mode;
		Game = std::make_unique<FGameModeAutoPlayGame>(*Mode);
		Game->OnOpenLevel = [this](const FString& Level) { UGameplayStatics::OpenLevel(this, FName(Level), false); };
		Player = std::make_unique<FAutoPlayer>(*Game, Mode->PlatformRandom.Next());
		Player->SetTestQueue(&FEventTestQueue::Get());
		const USimulationDebugSettings* Settings = GetDefault<USimulationDebugSettings>();
		Player->BeginPlay({.WaitTime = Settings->AutoPlayWaitTime, .RouteSelect = Settings->AutoPlayRouteSelect},
		                  Settings->RandomSeed);
	}
	Player->Tick(DeltaSeconds);
}
