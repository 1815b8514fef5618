#include "AppleSDKUtils.h"

#include "Modules/ModuleManager.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace
{
	std::atomic<IAppleSDKLogSink*> Sink{nullptr};
	// Calls that may still use the sink they loaded, counted per generation. Installing a sink starts a new
	// generation and waits for the old one to drain; new calls count in the new one, so the wait ends even while
	// other threads keep logging. Log itself never waits.
	std::atomic<uint32> Generation{0};
	std::atomic<int32> CallsInFlight[2] = {0, 0};
	std::mutex InstallMutex;
} // namespace

void FAppleSDKUtils::Log(int32 Level, const char* Message)
{
	// Counted in the generation that stands once the count is in; a sink installed meanwhile only means a retry.
	std::atomic<int32>* Counter = nullptr;
	for (;;)
	{
		const uint32 Current = Generation.load();
		Counter = &CallsInFlight[Current & 1];
		Counter->fetch_add(1);
		if (Generation.load() == Current)
		{
			break;
		}
		Counter->fetch_sub(1);
	}
	if (IAppleSDKLogSink* Current = Sink.load())
	{
		Current->Receive(Level, Message ? Message : "");
	}
	Counter->fetch_sub(1);
}

void FAppleSDKUtils::SetLogSink(IAppleSDKLogSink* NewSink)
{
	std::lock_guard Lock(InstallMutex);
	Sink.store(NewSink);
	const uint32 Old = Generation.fetch_add(1);
	while (CallsInFlight[Old & 1].load() != 0)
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
