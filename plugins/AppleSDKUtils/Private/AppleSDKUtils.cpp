/*
 * Passes SDK log messages to one process-wide sink, which SetLogSink swaps and a scoped capture
 * installs for its own lifetime.
 */
#include "AppleSDKUtils.h"

#include "Modules/ModuleManager.h"

#include <atomic>
#include <thread>

namespace
{
	std::atomic<IAppleSDKLogSink*> Sink{nullptr};
	// Calls that may still be using the sink they loaded; SetLogSink waits for them, Log never waits.
	std::atomic<int32> CallsInFlight{0};
} // namespace

void FAppleSDKUtils::Log(int32 Level, const char* Message)
{
	// Counted before the sink is loaded, or a swap could read zero while this call already held
	// the old pointer.
	CallsInFlight.fetch_add(1, std::memory_order_acq_rel);
	if (IAppleSDKLogSink* Current = Sink.load(std::memory_order_acquire))
	{
		Current->Receive(Level, Message ? Message : "");
	}
	CallsInFlight.fetch_sub(1, std::memory_order_acq_rel);
}

// Must not be called from a sink's Receive: that call is still counted, so the wait would never
// end.
void FAppleSDKUtils::SetLogSink(IAppleSDKLogSink* NewSink)
{
	Sink.store(NewSink, std::memory_order_release);
	while (CallsInFlight.load(std::memory_order_acquire) != 0)
	{
		std::this_thread::yield();
	}
}

FScopedAppleSDKLogCapture::FScopedAppleSDKLogCapture()
{
	FAppleSDKUtils::SetLogSink(this);
}

FScopedAppleSDKLogCapture::~FScopedAppleSDKLogCapture()
{
	// Leaves no sink rather than an earlier one, so captures do not nest.
	FAppleSDKUtils::SetLogSink(nullptr);
}

void FScopedAppleSDKLogCapture::Receive(int32 Level, const char* Message)
{
	std::lock_guard Lock(Mutex);
	Messages.push_back(FMessage{Level, Message});
}

TArray<FScopedAppleSDKLogCapture::FMessage> FScopedAppleSDKLogCapture::GetMessages() const
{
	std::lock_guard Lock(Mutex);
	return Messages;
}

IMPLEMENT_MODULE(IModuleInterface, AppleSDKUtils)
