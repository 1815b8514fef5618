#pragma once

// The Apple Arcade settings of the current Game Center user and the notification-permission flow: a user's local
// settings live in the platform's stored values under the user, roaming ones in the Game Center subsystem's roaming
// settings; notifications the content hands over are scheduled whenever the platform's authorisation allows.

#include "AppleArcadeLibrary.h"
#include "AppleArcadeSettings.h"
#include "GameCenterSavegame.h"
#include "GameFramework/GameInstanceSubsystem.h"
#include "NotificationSubsystem.h"

#include <optional>

class UAppleGameCenterSubsystem;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnAppleArcadeSettingsUpdated);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnRequestedNotificationPermission);

// The options an undetermined authorisation is asked with, in order; none when the content is to ask the player
// first (no provisional authorisation, a pre-permission allowed, and the player has not agreed yet).
std::optional<TArray<EAuthorizationOption>> AppleArcadeAuthorizationOptions(const UAppleArcadeSettings& Settings,
                                                                           bool bPlayerAgreed);

class UAppleArcadeSubsystem : public UGameInstanceSubsystem
{
public:
	void Initialize(FSubsystemCollectionBase& Collection) override;
	void Deinitialize() override {}

	// Any record: local under the current user, roaming through Game Center (Unavailable without it).
	FString GetStringSetting(const FAppleArcadeSettingConfig& SettingConfig, EAppleArcadeSettingStatus& OutSettingStatus) const;
	bool GetBoolSetting(const FAppleArcadeSettingConfig& SettingConfig, EAppleArcadeSettingStatus& OutSettingStatus) const;
	int32 GetIntegerSetting(const FAppleArcadeSettingConfig& SettingConfig,
	                        EAppleArcadeSettingStatus& OutSettingStatus) const;
	float GetFloatSetting(const FAppleArcadeSettingConfig& SettingConfig, EAppleArcadeSettingStatus& OutSettingStatus) const;
	void SetStringSetting(const FString& Value, const FAppleArcadeSettingConfig& SettingConfig);
	void SetBoolSetting(bool Value, const FAppleArcadeSettingConfig& SettingConfig);
	void SetIntegerSetting(int32 Value, const FAppleArcadeSettingConfig& SettingConfig);
	void SetFloatSetting(float Value, const FAppleArcadeSettingConfig& SettingConfig);

	// The settings object's records, by name.
	bool GetUserNotificationPermission(EAppleArcadeSettingStatus& SettingStatus) const;
	void SetUserNotificationPermission(bool Value);
	bool GetAllowNotifications(EAppleArcadeSettingStatus& SettingStatus) const;
	void SetAllowNotifications(bool Value);
	bool GetInitialGameplayComplete(EAppleArcadeSettingStatus& SettingStatus) const;
	void SetInitialGameplayComplete(bool Value);
	bool GetAllowAnalytics(EAppleArcadeSettingStatus& SettingStatus) const;
	void SetAllowAnalytics(bool Value);
	bool GetAllowDataCollection(EAppleArcadeSettingStatus& SettingStatus) const;
	void SetAllowDataCollection(bool Value);
	bool GetAllowRemoteContentUpdates(EAppleArcadeSettingStatus& SettingStatus) const;
	void SetAllowRemoteContentUpdates(bool Value);
	static bool GetArcadeSplashPresented(EAppleArcadeSettingStatus& SettingStatus);
	static void SetArcadeSplashPresented(bool Value);
	static FString GetMostRecentCloudUser(EAppleArcadeSettingStatus& SettingStatus);
	static void SetMostRecentCloudUser(const FString& Value);
	static FString GetMostRecentGameCenterUser(EAppleArcadeSettingStatus& SettingStatus);
	static void SetMostRecentGameCenterUser(const FString& Value);

	// Replaces the pending notifications (paired by index) and asks for the authorisation status, which schedules
	// them when it allows. Nothing while notifications handling is off.
	void SetNotifications(const TArray<FNotificationContent>& NotificationContentArray,
	                      const TArray<FNotificationTriggerDate>& NotificationTriggerDateArray);
	void RefreshNotifications();

	FOnAppleArcadeSettingsUpdated OnSettingsUpdated;
	FOnRequestedNotificationPermission OnRequestedNotificationPermission;

	const FUserDetails& GetCurrentUser() const { return CurrentUser; }

private:
	void OnGameCenterSignin(const FUserDetails& User);
	void OnRoamingSettingsUpdated();
	void OnNotificationAuthorized(bool Success);
	void OnNotificationError(ENotificationError Error);
	void OnNotificationSettingReceived(ENotificationAuthorizationStatus Status);

	UAppleGameCenterSubsystem* GameCenter() const;
	UAppleNotificationSubsystem* Notifications() const;
	void RequestAuthorizationStatus() const;
	void SchedulePending();
	void ScheduleAfterClearing();

	FUserDetails CurrentUser;
	bool bRoamingSettingsReported = false;
	TArray<FNotificationContent> PendingContents;
	TArray<FNotificationTriggerDate> PendingTriggerDates;
};
