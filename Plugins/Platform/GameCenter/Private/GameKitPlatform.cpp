/*
 * Holds the process-wide hook through which callers obtain the GameKit implementation, plus the
 * parts that do not depend on one: building errors and tracking the controller on show. A provider
 * given to Set decides what Current returns; without one, every caller shares a single lazily
 * built fake.
 */
#include "GameKitPlatform.h"

#include "FakeGameKitPlatform.h"

namespace
{
std::mutex GProviderMutex;
FGameKitPlatformProvider::FProvider GProvider;
} // namespace

FGameKitErrorRef MakeGameKitError(int64 Code, const FString& Description)
{
	// An empty description gets a generic text that includes the code, so code 6 reads
	// "(GKErrorDomain error 6)".
	auto Error = std::make_shared<FGameKitError>();
	Error->Code = Code;
	Error->LocalizedDescription =
	    Description.IsEmpty()
	        ? FString::Printf("The requested operation could not be completed (GKErrorDomain error %lld).",
	                          static_cast<long long>(Code))
	        : Description;
	return Error;
}

void FUIViewController::Present(const std::shared_ptr<FUIViewController>& Controller)
{
	if (!Controller)
	{
		return;
	}
	Controller->bViewLoaded.store(true);
	Controller->bInWindow.store(true);
	++PresentCount;
	std::lock_guard Lock(Mutex);
	Presented = Controller;
}

void FUIViewController::DismissPresented()
{
	std::shared_ptr<FUIViewController> Dismissed;
	{
		// The lock covers just the swap. A second dismissal finds an empty pointer and does
		// nothing.
		std::lock_guard Lock(Mutex);
		Dismissed.swap(Presented);
	}
	if (Dismissed)
	{
		Dismissed->bInWindow.store(false);
	}
}

std::shared_ptr<FUIViewController> FUIViewController::GetPresented() const
{
	std::lock_guard Lock(Mutex);
	return Presented;
}

void FGameKitPlatformProvider::Set(FProvider Provider)
{
	std::lock_guard Lock(GProviderMutex);
	GProvider = std::move(Provider);
}

std::shared_ptr<IGameKitPlatform> FGameKitPlatformProvider::Current()
{
	std::lock_guard Lock(GProviderMutex);
	// The provider runs with the mutex held, so it must not call Set or Current itself.
	if (GProvider)
	{
		return GProvider();
	}
	// Off the device GameKit is the in-memory one, on a queue of its own thread, with nobody signed in.
	static const std::shared_ptr<IGameKitPlatform> Default = []
	{
		auto Fake = std::make_shared<FFakeGameKitPlatform>(EDispatchQueueMode::Threaded);
		Fake->SetLocalPlayer(FGKLocalPlayer{});
		Fake->SetFirstSignIn(EFakeSignIn::SignedOut);
		return Fake;
	}();
	return Default;
}
