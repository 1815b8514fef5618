#pragma once

// The event tester in the game: an object of the tester's own level that the core ticker ticks. It fills the test
// queue, hands each test to the next run start as the pending debug profile and events, opens WorldToLoad, and,
// when the queue is empty, reports the nodes no test reached in the "EventTester" category and quits the game. The
// journey level plays each test with the auto-play actor (the debug settings' bAutoPlay), which opens this level
// again when the test ends; a new tester is made with the level, so its countdown runs again.

#include "Core/Containers.h"
#include "Core/Delegates.h"
#include "Core/String.h"
#include "UObject/Object.h"
#include "UObject/PrimaryAssetId.h"

class UWGEventTester : public UObject
{
public:
	/** The level opened for every test, by its PrimaryAssetName. */
	FPrimaryAssetId WorldToLoad;
	/** Kept for the content; no rule reads it. */
	TArray<FString> ScriptsToTest;
	/** Ticks to let pass before the first action. */
	int32 Countdown = 5;

	void PostInitProperties() override;
	void BeginDestroy() override;

	/** The tester's step: the countdown, then the next test or, with none left, the report and the quit. */
	void Tick(float DeltaSeconds);

private:
	FDelegateHandle TickerHandle;
};
