/*
 * Keeps a notification centre in memory: setters script how it responds, and getters show what was
 * asked of it. Calls that take a completion settle their result under Mutex, release it, and then
 * queue the completion on CenterQueue with copies of that result. A completion can therefore call
 * back into the centre without deadlocking, and later setter calls do not change an answer already
 * queued. The provider at the top hands out the centre in use.
 */
#include "FakeUserNotificationCenter.h"

#include "Core/PlatformBackend.h"

namespace
{
TPlatformBackend<IUserNotificationCenter>& Backend()
{
	// Built on first use. The factory given here supplies a centre that answers on its own thread.
	static TPlatformBackend<IUserNotificationCenter> Slot(
	    [] { return std::make_shared<FFakeUserNotificationCenter>(EDispatchQueueMode::Threaded); });
	return Slot;
}
} // namespace

void FUserNotificationCenterProvider::Set(std::shared_ptr<IUserNotificationCenter> Center)
{
	Backend().Set(std::move(Center));
}

std::shared_ptr<IUserNotificationCenter> FUserNotificationCenterProvider::Current()
{
	return Backend().Get();
}

FFakeUserNotificationCenter::FFakeUserNotificationCenter(EDispatchQueueMode Mode)
    : CenterQueue("notification centre", Mode)
{
}

void FFakeUserNotificationCenter::SetUserGrants(bool bGrants)
{
	std::lock_guard Lock(Mutex);
	bUserGrants = bGrants;
}

void FFakeUserNotificationCenter::SetAuthorizationError(const FString& Error)
{
	std::lock_guard Lock(Mutex);
	AuthorizationError = Error;
}

void FFakeUserNotificationCenter::SetStatus(int32 InStatus)
{
	std::lock_guard Lock(Mutex);
	Status = InStatus;
}

void FFakeUserNotificationCenter::SetAddError(const FString& Error)
{
	std::lock_guard Lock(Mutex);
	AddError = Error;
}

void FFakeUserNotificationCenter::SetSettingsOpen(bool bOpens)
{
	std::lock_guard Lock(Mutex);
	bSettingsOpen = bOpens;
}

TArray<uint32> FFakeUserNotificationCenter::GetAuthorizationOptions() const
{
	std::lock_guard Lock(Mutex);
	return Options;
}

int32 FFakeUserNotificationCenter::GetBadgeNumber() const
{
	std::lock_guard Lock(Mutex);
	return Badge;
}

int32 FFakeUserNotificationCenter::NumSettingsOpened() const
{
	std::lock_guard Lock(Mutex);
	return SettingsOpened;
}

void FFakeUserNotificationCenter::RequestAuthorization(uint32 InOptions,
                                                       std::function<void(bool, const FString&)> Completion)
{
	bool bGranted = false;
	FString Error;
	{
		std::lock_guard Lock(Mutex);
		Options.push_back(InOptions);
		Error = AuthorizationError;
		bGranted = Error.IsEmpty() && bUserGrants;
		// Only an undecided status (0) changes, to 2 when granted or 1 when refused. An error
		// leaves it at 0, so a later request can still decide it.
		if (Error.IsEmpty() && Status == 0)
		{
			Status = bGranted ? 2 : 1;
		}
	}
	CenterQueue.Async([Completion = std::move(Completion), bGranted, Error] { Completion(bGranted, Error); });
}

void FFakeUserNotificationCenter::GetNotificationSettings(std::function<void(int32)> Completion)
{
	int32 Current = 0;
	{
		std::lock_guard Lock(Mutex);
		Current = Status;
	}
	CenterQueue.Async([Completion = std::move(Completion), Current] { Completion(Current); });
}

void FFakeUserNotificationCenter::AddRequest(const FUserNotificationRequest& Request,
                                             std::function<void(const FString&)> Completion)
{
	FString Error;
	{
		std::lock_guard Lock(Mutex);
		Error = AddError;
		// A scripted error takes precedence over the interval check. An interval of 30 is accepted
		// once but refused when repeating; exactly 60 may repeat.
		if (Error.IsEmpty() && (Request.TimeInterval <= 0.0 || (Request.bRepeats && Request.TimeInterval < 60.0)))
		{
			Error = "time interval must be greater than 0 (60 when repeating)";
		}
		// A refused request changes nothing, so an older one with the same identifier stays
		// pending.
		if (Error.IsEmpty())
		{
			// A request with an identifier already pending replaces it.
			std::erase_if(Pending, [&](const FUserNotificationRequest& Old) { return Old.Identifier == Request.Identifier; });
			Pending.push_back(Request);
		}
	}
	CenterQueue.Async([Completion = std::move(Completion), Error] { Completion(Error); });
}

void FFakeUserNotificationCenter::RemoveAllPendingRequests()
{
	std::lock_guard Lock(Mutex);
	Pending.clear();
}

TArray<FUserNotificationRequest> FFakeUserNotificationCenter::GetPendingRequests() const
{
	std::lock_guard Lock(Mutex);
	// Returns a copy made under the lock, so the caller can go through it while requests are added
	// or removed.
	return Pending;
}

void FFakeUserNotificationCenter::SetApplicationBadgeNumber(int32 Number)
{
	std::lock_guard Lock(Mutex);
	Badge = Number;
}

void FFakeUserNotificationCenter::OpenApplicationSettings(std::function<void(bool)> Completion)
{
	bool bOpens = false;
	{
		std::lock_guard Lock(Mutex);
		bOpens = bSettingsOpen;
		// Counts only the attempts that succeed; a refused one shows up in the completion alone.
		SettingsOpened += bOpens ? 1 : 0;
	}
	CenterQueue.Async([Completion = std::move(Completion), bOpens] { Completion(bOpens); });
}
