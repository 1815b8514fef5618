#pragma once

// The platform side of local notifications: one instance per process, talking to the user-notification centre it
// took when it was made, and answering every request through one plain callback with a code and a JSON text.

#include "UserNotificationCenter.h"

#include <memory>
#include <mutex>

class NotificationHelper : public std::enable_shared_from_this<NotificationHelper>
{
public:
	using FCallback = void (*)(int32 Code, const char* Text);

	static NotificationHelper& SharedNotificationHelper();
	// Forgets the instance, so the next use takes the current centre (tests).
	static void ResetForTesting();

	void RegisterAsyncCallback(FCallback Callback);
	void Authorize(uint32 Options);
	void Schedule(const FUserNotificationContent& Content, double TimeInterval);
	void RemoveAllPendingNotificationRequests();
	void GetAuthorizationStatus();
	void OpenNotificationSetting();
	void SetBadge(int32 Number);

	NotificationHelper();

private:
	void Answer(int32 Code, bool bSuccess, const FString& Message);

	std::shared_ptr<IUserNotificationCenter> m_center;
	std::mutex CallbackMutex;
	FCallback m_CallbackFunc = nullptr;
};
