#pragma once

// The core ticker: delegates called once per frame (or every Delay seconds) on the game thread, by the engine loop,
// until they return false or are removed.

#include "Core/Delegates.h"

DECLARE_DELEGATE_RetVal_OneParam(bool, FTickerDelegate, float);

class FTicker
{
public:
	static FTicker& GetCoreTicker();

	// Delay 0 calls the delegate every frame; otherwise once at least Delay seconds passed since the last call, with
	// the time since then.
	FDelegateHandle AddTicker(const FTickerDelegate& Delegate, float Delay = 0.0f);
	void RemoveTicker(FDelegateHandle Handle);
	// Calls the due delegates in the order they were added; delegates added during the call wait for the next one.
	void Tick(float DeltaTime);
	bool HasTickers() const { return !Entries.empty(); }

private:
	struct FEntry
	{
		FDelegateHandle Handle;
		FTickerDelegate Delegate;
		float Delay = 0.0f;
		double Elapsed = 0.0;
		bool bRemoved = false;
	};
	TArray<std::shared_ptr<FEntry>> Entries;
};
