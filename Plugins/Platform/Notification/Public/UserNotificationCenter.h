#pragma once

// The narrow face of the device's user-notification centre, plus the two application calls the notification
// module makes (badge, settings page). Completions run on the centre's own queue.

#include "CoreMinimal.h"

#include <functional>
#include <memory>

namespace EUserNotificationOption
{
inline constexpr uint32 Badge = 1;
inline constexpr uint32 Sound = 2;
inline constexpr uint32 Alert = 4;
inline constexpr uint32 Provisional = 64;
} // namespace EUserNotificationOption

struct FUserNotificationContent
{
	FString Title;
	FString Body;
	int32 Badge = 0;
	// Empty with bDefaultSound: the platform's default sound.
	FString SoundName;
	bool bDefaultSound = false;
	FString CategoryIdentifier;
	friend bool operator==(const FUserNotificationContent&, const FUserNotificationContent&) = default;
};

struct FUserNotificationRequest
{
	FString Identifier;
	FUserNotificationContent Content;
	// A time-interval trigger: seconds from when the request is added.
	double TimeInterval = 0.0;
	bool bRepeats = false;
};

class IUserNotificationCenter
{
public:
	virtual ~IUserNotificationCenter() = default;
	// Error empty when the request completed; bGranted is the user's choice.
	virtual void RequestAuthorization(uint32 Options, std::function<void(bool bGranted, const FString& Error)>) = 0;
	// 0 not determined, 1 denied, 2 authorised, 3 provisional, 4 ephemeral.
	virtual void GetNotificationSettings(std::function<void(int32 AuthorizationStatus)> Completion) = 0;
	virtual void AddRequest(const FUserNotificationRequest& Request,
	                        std::function<void(const FString& Error)> Completion) = 0;
	virtual void RemoveAllPendingRequests() = 0;
	virtual TArray<FUserNotificationRequest> GetPendingRequests() const = 0;
	// The application's icon badge and its page in the system settings.
	virtual void SetApplicationBadgeNumber(int32 Number) = 0;
	virtual void OpenApplicationSettings(std::function<void(bool bOpened)> Completion) = 0;
};

// The centre the notification helper takes when it is made; an in-memory one when none was set.
struct FUserNotificationCenterProvider
{
	static void Set(std::shared_ptr<IUserNotificationCenter> Center);
	static std::shared_ptr<IUserNotificationCenter> Current();
};
