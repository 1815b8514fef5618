#pragma once

// A notification centre kept in memory that answers on its own queue. Tests script the user's answer to the
// permission request, errors, the settings status and whether the settings page opens.

#include "Core/DispatchQueue.h"
#include "UserNotificationCenter.h"

#include <mutex>

class FFakeUserNotificationCenter : public IUserNotificationCenter
{
public:
	explicit FFakeUserNotificationCenter(EDispatchQueueMode Mode = EDispatchQueueMode::Pumped);

	FDispatchQueue& Queue() { return CenterQueue; }

	// Script. The user's answer also settles the status when it was not determined (granted: 2, refused: 1).
	void SetUserGrants(bool bGrants);
	void SetAuthorizationError(const FString& Error);
	void SetStatus(int32 Status);
	void SetAddError(const FString& Error);
	void SetSettingsOpen(bool bOpens);

	TArray<uint32> GetAuthorizationOptions() const;
	int32 GetBadgeNumber() const;
	int32 NumSettingsOpened() const;

	void RequestAuthorization(uint32 Options, std::function<void(bool, const FString&)> Completion) override;
	void GetNotificationSettings(std::function<void(int32)> Completion) override;
	void AddRequest(const FUserNotificationRequest& Request, std::function<void(const FString&)> Completion) override;
	void RemoveAllPendingRequests() override;
	TArray<FUserNotificationRequest> GetPendingRequests() const override;
	void SetApplicationBadgeNumber(int32 Number) override;
	void OpenApplicationSettings(std::function<void(bool)> Completion) override;

private:
	FDispatchQueue CenterQueue;
	mutable std::mutex Mutex;
	bool bUserGrants = true;
	FString AuthorizationError;
	int32 Status = 0;
	FString AddError;
	bool bSettingsOpen = true;
	TArray<uint32> Options;
	TArray<FUserNotificationRequest> Pending;
	int32 Badge = 0;
	int32 SettingsOpened = 0;
};
