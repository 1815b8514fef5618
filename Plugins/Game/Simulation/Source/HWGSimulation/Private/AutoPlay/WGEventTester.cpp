/*
 * Runs queued event tests one level load at a time. A ticker registered in a level calls Tick,
 * which waits out Countdown, builds the shared queue if it is not built, then launches the next
 * test by writing its profile and events to the debug settings and opening the level. The queue
 * comes from a static Get rather than this object. When no item is left, the results are logged
 * and the game quits.
 */
#include "AutoPlay/WGEventTester.h"

#include "Analytics/AnalyticsLogger.h"
#include "AutoPlay/EventTestQueue.h"
#include "Core/Ticker.h"
#include "GameFramework/GameplayStatics.h"
#include "GameFramework/World.h"
#include "GameInstance/WGGameInstance.h"
#include "GameMode/WGGameMode.h"
#include "Logging/LogMacros.h"

void UWGEventTester::PostInitProperties()
{
	UObject::PostInitProperties();
	// A class default object holds no test: only testers made in a level tick.
	if (GetWorld() != nullptr)
	{
		// The lambda holds a bare this, so BeginDestroy has to remove the ticker before the object
		// goes. Returning true keeps it registered.
		TickerHandle = FTicker::GetCoreTicker().AddTicker(FTickerDelegate::CreateLambda([this](float DeltaSeconds) {
			Tick(DeltaSeconds);
			return true;
		}));
	}
}

void UWGEventTester::BeginDestroy()
{
	if (TickerHandle.IsValid())
	{
		FTicker::GetCoreTicker().RemoveTicker(TickerHandle);
		TickerHandle.Reset();
	}
	UObject::BeginDestroy();
}

void UWGEventTester::Tick(float DeltaSeconds)
{
	(void)DeltaSeconds;
	if (Countdown > 0)
	{
		--Countdown;
		return;
	}
	UWGGameInstance* Instance = FindWGGameInstance(this);
	if (Instance == nullptr)
	{
		return;
	}
	FEventTestQueue& Queue = FEventTestQueue::Get();
	if (!Queue.bQueueBuilt)
	{
		BuildEventTestQueue(Queue, Instance->GameDB, Instance->EventDatabase);
	}
	if (Queue.TestItems.empty())
	{
		for (const auto& [EventId, Visited] : Queue.VisitedNodes)
		{
			for (const FString& Line : RecordEventTestResult(Queue, Instance->GameDB, Instance->EventDatabase, EventId))
			{
				UE_LOG(EventTester, Log, TEXT("%s"), *Line);
			}
		}
		ResetEventTestQueue(Queue);
		UKismetSystemLibrary::QuitGame(this);
		return;
	}
	const FEventTestLaunch Launch = RunNextEventTest(Queue, Instance->GameDB, GetWorld()->GetName());
	// Set before OpenLevel: the class default object is shared, so the values outlast this tester.
	USimulationDebugSettings* Settings = GetMutableDefault<USimulationDebugSettings>();
	Settings->LaunchDebugProfileText = Launch.Profile;
	Settings->LaunchDebugEvents = Launch.Events;
	UGameplayStatics::OpenLevel(this, WorldToLoad.PrimaryAssetName, true);
}
