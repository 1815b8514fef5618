#pragma once

// The core ticker: delegates called once per frame (or every Delay seconds) on the game thread, by the engine loop,
// until they return false or are removed.

#include "Core/Delegates.h"

DECLARE_DELEGATE_RetVal_OneParam(bool, FTickerDelegate, float);

class FTicker
{
public:
	static FTicker& GetCoreTicker();
	// Removes an entry of the core ticker. An owner destroyed during the process's exit may outlive the core ticker
	// (a function-local static): then there is nothing left to remove from, and this does nothing.
	static void RemoveFromCoreTicker(FDelegateHandle Handle);

	// Delay 0 calls the delegate every frame; otherwise once at least Delay seconds passed since the last call, with
	// the time since then.
	FDelegateHandle AddTicker(const FTickerDelegate& Delegate, float Delay = 0.0f);
	void RemoveTicker(FDelegateHandle Handle);
	// Calls the due delegates in the order they were added; delegates added during the call wait for the next one.
	void Tick(float DeltaTime);
	bool HasTickers() const { return !Entries.empty(); }
	int32 NumTickers() const { return static_cast<int32>(Entries.size()); }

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
