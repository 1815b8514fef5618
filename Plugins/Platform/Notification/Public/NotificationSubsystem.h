#pragma once

// Local notifications: permission, deliveries planned inside a daily window, the badge, clearing pending ones, the
// authorisation status and the app's settings page. Answers come back as events on the game thread.

#include "CoreMinimal.h"
#include "GameFramework/GameInstanceSubsystem.h"

enum class ENotificationAuthorizationStatus : uint8
{
	StatusNotDetermined = 0,
	StatusDenied = 1,
	StatusAuthorized = 2,
	StatusProvisional = 3,
	StatusEphemeral = 4,
};

enum class ENotificationError : uint8
{
	AuthorizeResponseErr = 0,
	AuthorizeStatusResponseErr = 1,
	OpenAppSettingResponseErr = 2,
	NF_Max = 3,
};

enum class EAuthorizationOption : uint8
{
	Badge = 0,
	Sound = 1,
	Alert = 2,
	Provisional = 3,
};

struct FNotificationReturn
{
	bool Success = false;
	FString Message;
};

struct FNotificationTriggerDate
{
	FDateTime StartUTC;
	FTimespan EarliestLocalTime;
	FTimespan LatestLocalTime;
	int32 IntervalSeconds = 0;
	uint8 NumberOfRepeatOccurrences = 0;
};

struct FNotificationContent
{
	FString Title;
	FString Body;
	uint8 Badge = 0;
	FString Sound;
	FString CategoryIdentifier;
};

// The answer text: FNotificationReturn as JSON, written and read by this one pair.
FString NotificationReturnToJson(const FNotificationReturn& Return);
bool NotificationReturnFromJson(const FString& Json, FNotificationReturn& OutReturn);

// The status whose name is Name; 255 (no status) for any other text.
ENotificationAuthorizationStatus NotificationStatusFromName(const FString& Name);
const char* NotificationStatusName(int32 PlatformStatus);

// The delays in whole seconds, ascending and distinct, of the deliveries a trigger date asks for, from UTC and local
// now. Local times of day are counted on the wall clock from local now, and a day is 86,400 seconds.
TArray<int64> PlanNotificationDelays(const FNotificationTriggerDate& TriggerDate, FDateTime UtcNow, FDateTime LocalNow);

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnNotificationError, ENotificationError, NError);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnNotificationAuthorized, bool, Success);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnNotificationSettingReceived, ENotificationAuthorizationStatus, NStatus);

class UAppleNotificationSubsystem : public UGameInstanceSubsystem
{
public:
	void Initialize(FSubsystemCollectionBase& Collection) override;
	void Deinitialize() override;

	void Authorize(const TArray<EAuthorizationOption>& Options);
	void Schedule(const FNotificationContent& Content, const FNotificationTriggerDate& TriggerDate);
	void SetBadge(uint8 Number);
	void GetAuthorizationStatus();
	void OpenAppSetting();
	void ClearAllLocalNotifications();

	FOnNotificationError OnNotificationError;
	FOnNotificationAuthorized OnNotificationAuthorized;
	FOnNotificationSettingReceived OnNotificationSettingReceived;

	// Game thread: turns one answer of the helper into its event.
	void HandleAnswer(int32 Code, const FString& Text);
};
