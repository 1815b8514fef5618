/*
 * Runs delegates after a delay, driven by whoever calls Tick. An entry gathers the time that
 * passes until its delay is reached, then fires, and its delegate's return value decides whether
 * it stays. Entries are shared pointers, so a tick can walk a copy of the list while delegates add
 * or remove entries. The core ticker marks its making and its end in two flags, so a removal late
 * in the process's exit does not touch it.
 */
#include "Core/Ticker.h"

#include <algorithm>

namespace
{
	// Plain flags, constant-initialised, so they stay readable through the whole of the process's exit.
	constinit bool bCoreTickerMade = false;
	constinit bool bCoreTickerGone = false;

	class FCoreTicker : public FTicker
	{
	public:
		FCoreTicker() { bCoreTickerMade = true; }
		~FCoreTicker() { bCoreTickerGone = true; }
	};
} // namespace

FTicker& FTicker::GetCoreTicker()
{
	static FCoreTicker Ticker;
	return Ticker;
}

void FTicker::RemoveFromCoreTicker(FDelegateHandle Handle)
{
	// Never made: nothing was added. Gone: its entries went with it.
	if (bCoreTickerMade && !bCoreTickerGone)
	{
		GetCoreTicker().RemoveTicker(Handle);
	}
}

FDelegateHandle FTicker::AddTicker(const FTickerDelegate& Delegate, float Delay)
{
	auto Entry = std::make_shared<FEntry>();
	Entry->Handle = FDelegateHandle::MakeNew();
	Entry->Delegate = Delegate;
	Entry->Delay = Delay < 0.0f ? 0.0f : Delay;
	Entries.push_back(Entry);
	return Entry->Handle;
}

void FTicker::RemoveTicker(FDelegateHandle Handle)
{
	for (auto It = Entries.begin(); It != Entries.end(); ++It)
	{
		if ((*It)->Handle == Handle)
		{
			(*It)->bRemoved = true;
			Entries.erase(It);
			return;
		}
	}
}

void FTicker::Tick(float DeltaTime)
{
	// An entry added by a delegate during this pass is not in the copy and starts counting on the
	// next tick.
	const TArray<std::shared_ptr<FEntry>> Current = Entries;
	for (const auto& Entry : Current)
	{
		// A delegate earlier in this pass may have removed it; the copy still holds it.
		if (Entry->bRemoved)
		{
			continue;
		}
		Entry->Elapsed += DeltaTime;
		if (Entry->Elapsed < Entry->Delay)
		{
			continue;
		}
		const float SinceLast = static_cast<float>(Entry->Elapsed);
		// The excess is dropped: with a delay of 1.0 and ticks of 0.6 it fires at 1.2, then at
		// 2.4.
		Entry->Elapsed = 0.0;
		const bool bKeep = Entry->Delegate.IsBound() && Entry->Delegate.Execute(SinceLast);
		// The delegate may already have removed its own entry.
		if (!bKeep && !Entry->bRemoved)
		{
			RemoveTicker(Entry->Handle);
		}
	}
}
