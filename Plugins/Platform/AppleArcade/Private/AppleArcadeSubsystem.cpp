/*
 * Serves the current user's settings and drives the notification-permission flow. The typed
 * accessors convert to or from text and go through GetStringSetting and SetStringSetting, which
 * pick the store by the record's type; local values also depend on CurrentUser, which the sign-in
 * event replaces. For notifications, SetNotifications keeps the arrays and asks for the
 * authorisation status. The answer arrives in OnNotificationSettingReceived, which requests
 * permission, clears what is scheduled, or clears and then schedules. A roaming update or a
 * granted authorisation asks for the status again.
 */
#include "AppleArcadeSubsystem.h"

#include "AppleGameCenterSubsystem.h"
#include "Core/DispatchQueue.h"
#include "Core/GameThreadDelivery.h"
#include "GameFramework/GameInstance.h"
#include "VellmarkBundleUtils.h"

namespace
{
	const UAppleArcadeSettings& Settings()
	{
		return *UAppleArcadeSettings::GetAppleArcadeSettings();
	}
}

// Provisional authorisation takes precedence: while it is on, the pre-permission flag is not
// consulted. The default settings give Provisional, Alert, Badge, Sound whatever bPlayerAgreed
// says. An empty array is not the same as nullopt: with every Authorize flag and the
// pre-permission off, the caller still gets a list and goes on to Authorize.
std::optional<TArray<EAuthorizationOption>> AppleArcadeAuthorizationOptions(const UAppleArcadeSettings& Config,
                                                                           bool bPlayerAgreed)
{
	TArray<EAuthorizationOption> Options;
	if (Config.AuthorizeNotificationsProvisional)
	{
		Options.push_back(EAuthorizationOption::Provisional);
	}
	else if (Config.CanRequestNotificationPrePermission && !bPlayerAgreed)
	{
		// The content asks the player first, in its own words.
		return std::nullopt;
	}
	if (Config.AuthorizeNotificationsAlert)
	{
		Options.push_back(EAuthorizationOption::Alert);
	}
	if (Config.AuthorizeNotificationsBadge)
	{
		Options.push_back(EAuthorizationOption::Badge);
	}
	if (Config.AuthorizeNotificationsSound)
	{
		Options.push_back(EAuthorizationOption::Sound);
	}
	return Options;
}

void UAppleArcadeSubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
	// Both are made first, so their events exist to bind to and their state is there when ours is read.
	UAppleGameCenterSubsystem* GameCenterSubsystem = Collection.InitializeDependency<UAppleGameCenterSubsystem>();
	UAppleNotificationSubsystem* NotificationSubsystem = Collection.InitializeDependency<UAppleNotificationSubsystem>();
	if (GameCenterSubsystem)
	{
		GameCenterSubsystem->OnGameCenterUserChange.AddDynamic(this, &UAppleArcadeSubsystem::OnGameCenterSignin);
		GameCenterSubsystem->OnRoamingSettingsUpdated.AddDynamic(this, &UAppleArcadeSubsystem::OnRoamingSettingsUpdated);
	}
	// The flag is read once here for the bindings, while SetNotifications and RefreshNotifications
	// read it on each call. It has to be on before Initialize for status answers to reach this
	// object.
	if (NotificationSubsystem && Settings().EnableNotificationsHandling)
	{
		NotificationSubsystem->OnNotificationAuthorized.AddDynamic(this, &UAppleArcadeSubsystem::OnNotificationAuthorized);
		NotificationSubsystem->OnNotificationError.AddDynamic(this, &UAppleArcadeSubsystem::OnNotificationError);
		NotificationSubsystem->OnNotificationSettingReceived.AddDynamic(
		    this, &UAppleArcadeSubsystem::OnNotificationSettingReceived);
	}
}

// Looked up afresh on each call. Null means there is no roaming store, which reading reports as
// Unavailable and writing passes over.
UAppleGameCenterSubsystem* UAppleArcadeSubsystem::GameCenter() const
{
	return UGameInstance::GetSubsystem<UAppleGameCenterSubsystem>(GetGameInstance());
}

UAppleNotificationSubsystem* UAppleArcadeSubsystem::Notifications() const
{
	return UGameInstance::GetSubsystem<UAppleNotificationSubsystem>(GetGameInstance());
}

// ---- Settings -----------------------------------------------------------------------------------------------------

FString UAppleArcadeSubsystem::GetStringSetting(const FAppleArcadeSettingConfig& SettingConfig,
                                                EAppleArcadeSettingStatus& OutSettingStatus) const
{
	// Reads from the current user's section, so the same record can give another value after a
	// sign-in. The roaming branch uses it too, for inheriting.
	const auto ReadLocal = [&](FString& OutValue)
	{
		return FVellmarkBundleUtils::GetStoredValue(AppleArcadeValue::Section(SettingConfig, &CurrentUser.UserID),
		                                            SettingConfig.Key, OutValue, /*bUsePId=*/true);
	};
	FString Value;
	switch (SettingConfig.Type)
	{
	case EAppleArcadeSettingType::Local:
		if (ReadLocal(Value))
		{
			OutSettingStatus = EAppleArcadeSettingStatus::Set;
			return Value;
		}
		OutSettingStatus = EAppleArcadeSettingStatus::NotSet;
		return SettingConfig.DefaultValue;
	case EAppleArcadeSettingType::Roaming:
		if (UAppleGameCenterSubsystem* Roaming = GameCenter())
		{
			// Roaming values are addressed by key alone, so two roaming records with the same key
			// share a value whatever their sections say. The section matters here only for the
			// inherited local read.
			if (Roaming->HasRoamingUserSetting(SettingConfig.Key))
			{
				OutSettingStatus = EAppleArcadeSettingStatus::Set;
				return Roaming->GetRoamingUserSetting(SettingConfig.Key, FString(), /*CreateIfMissing=*/false);
			}
			// Tried only when no roaming value exists, so a roaming value wins over the local one.
			// With a local "1" and none roaming, the caller gets "1" with Set.
			if (SettingConfig.InheritFromLocal && ReadLocal(Value))
			{
				// The roaming setting starts from this device's value.
				OutSettingStatus = EAppleArcadeSettingStatus::Set;
				// CreateIfMissing asks the store to keep the inherited value, so this const getter
				// can change the roaming settings.
				return Roaming->GetRoamingUserSetting(SettingConfig.Key, Value, /*CreateIfMissing=*/true);
			}
			OutSettingStatus = EAppleArcadeSettingStatus::NotSet;
			return SettingConfig.DefaultValue;
		}
		break;
	}
	// Reached by a roaming record without the Game Center subsystem, or by a Type outside the
	// enum. Keeping this apart from NotSet matters to ScheduleAfterClearing, which accepts one and
	// refuses the other.
	OutSettingStatus = EAppleArcadeSettingStatus::Unavailable;
	return SettingConfig.DefaultValue;
}

bool UAppleArcadeSubsystem::GetBoolSetting(const FAppleArcadeSettingConfig& SettingConfig,
                                           EAppleArcadeSettingStatus& OutSettingStatus) const
{
	// Empty default text converts to false, so a caller that must tell a refusal from a question
	// never answered has to look at the status.
	return AppleArcadeValue::ToBool(GetStringSetting(SettingConfig, OutSettingStatus));
}

int32 UAppleArcadeSubsystem::GetIntegerSetting(const FAppleArcadeSettingConfig& SettingConfig,
                                               EAppleArcadeSettingStatus& OutSettingStatus) const
{
	return AppleArcadeValue::ToInteger(GetStringSetting(SettingConfig, OutSettingStatus));
}

float UAppleArcadeSubsystem::GetFloatSetting(const FAppleArcadeSettingConfig& SettingConfig,
                                             EAppleArcadeSettingStatus& OutSettingStatus) const
{
	return AppleArcadeValue::ToFloat(GetStringSetting(SettingConfig, OutSettingStatus));
}

void UAppleArcadeSubsystem::SetStringSetting(const FString& Value, const FAppleArcadeSettingConfig& SettingConfig)
{
	switch (SettingConfig.Type)
	{
	case EAppleArcadeSettingType::Local:
		FVellmarkBundleUtils::SetStoredValue(AppleArcadeValue::Section(SettingConfig, &CurrentUser.UserID),
		                                     SettingConfig.Key, Value, /*bUsePId=*/true);
		break;
	case EAppleArcadeSettingType::Roaming:
		// Without the subsystem the value is dropped and the caller is not told; a later read
		// gives the default with Unavailable.
		if (UAppleGameCenterSubsystem* Roaming = GameCenter())
		{
			Roaming->SetRoamingUserSetting(SettingConfig.Key, Value);
		}
		break;
	}
}

void UAppleArcadeSubsystem::SetBoolSetting(bool Value, const FAppleArcadeSettingConfig& SettingConfig)
{
	SetStringSetting(AppleArcadeValue::FromBool(Value), SettingConfig);
}

void UAppleArcadeSubsystem::SetIntegerSetting(int32 Value, const FAppleArcadeSettingConfig& SettingConfig)
{
	SetStringSetting(AppleArcadeValue::FromInteger(Value), SettingConfig);
}

void UAppleArcadeSubsystem::SetFloatSetting(float Value, const FAppleArcadeSettingConfig& SettingConfig)
{
	SetStringSetting(AppleArcadeValue::FromFloat(Value), SettingConfig);
}

// One getter and setter per Boolean record of the settings object.
#define APPLE_ARCADE_BOOL_SETTING(Name, Record)                                                                        \
	bool UAppleArcadeSubsystem::Get##Name(EAppleArcadeSettingStatus& SettingStatus) const                              \
	{                                                                                                                  \
		return GetBoolSetting(Settings().Record, SettingStatus);                                                       \
	}                                                                                                                  \
	void UAppleArcadeSubsystem::Set##Name(bool Value)                                                                  \
	{                                                                                                                  \
		SetBoolSetting(Value, Settings().Record);                                                                      \
	}
// This line defines GetUserNotificationPermission and SetUserNotificationPermission. The record is
// fetched from the settings object on each call. The splash and most-recent-user records are not
// in this list because they have no Type and go through the library instead.
APPLE_ARCADE_BOOL_SETTING(UserNotificationPermission, UserNotificationPermissionConfig)
APPLE_ARCADE_BOOL_SETTING(AllowNotifications, AllowNotificationsSettingConfig)
APPLE_ARCADE_BOOL_SETTING(InitialGameplayComplete, InitialGameplayCompleteSettingConfig)
APPLE_ARCADE_BOOL_SETTING(AllowAnalytics, AllowAnalyticsSettingConfig)
APPLE_ARCADE_BOOL_SETTING(AllowDataCollection, AllowDataCollectionSettingConfig)
APPLE_ARCADE_BOOL_SETTING(AllowRemoteContentUpdates, AllowRemoteContentUpdatesSettingConfig)
#undef APPLE_ARCADE_BOOL_SETTING

bool UAppleArcadeSubsystem::GetArcadeSplashPresented(EAppleArcadeSettingStatus& SettingStatus)
{
	return UAppleArcadeLibrary::GetLocalBoolSetting(Settings().ArcadeSplashPresentedSettingConfig, SettingStatus);
}

void UAppleArcadeSubsystem::SetArcadeSplashPresented(bool Value)
{
	UAppleArcadeLibrary::SetLocalBoolSetting(Value, Settings().ArcadeSplashPresentedSettingConfig);
}

FString UAppleArcadeSubsystem::GetMostRecentCloudUser(EAppleArcadeSettingStatus& SettingStatus)
{
	return UAppleArcadeLibrary::GetLocalStringSetting(Settings().MostRecentCloudUserSettingConfig, SettingStatus);
}

void UAppleArcadeSubsystem::SetMostRecentCloudUser(const FString& Value)
{
	UAppleArcadeLibrary::SetLocalStringSetting(Value, Settings().MostRecentCloudUserSettingConfig);
}

FString UAppleArcadeSubsystem::GetMostRecentGameCenterUser(EAppleArcadeSettingStatus& SettingStatus)
{
	return UAppleArcadeLibrary::GetLocalStringSetting(Settings().MostRecentGameCenterUserSettingConfig, SettingStatus);
}

void UAppleArcadeSubsystem::SetMostRecentGameCenterUser(const FString& Value)
{
	// Sign-in does not call this: OnGameCenterSignin updates only CurrentUser, so remembering the
	// user on the device is up to the caller.
	UAppleArcadeLibrary::SetLocalStringSetting(Value, Settings().MostRecentGameCenterUserSettingConfig);
}

// ---- Notifications ------------------------------------------------------------------------------------------------

void UAppleArcadeSubsystem::SetNotifications(const TArray<FNotificationContent>& NotificationContentArray,
                                             const TArray<FNotificationTriggerDate>& NotificationTriggerDateArray)
{
	if (!Settings().EnableNotificationsHandling)
	{
		return;
	}
	// The arrays are replaced, not extended, and are stored before the status is requested because
	// the answer leads to their use. Two empty arrays cancel earlier requests when the status
	// allows scheduling: the old ones are cleared and none are added.
	PendingContents = NotificationContentArray;
	PendingTriggerDates = NotificationTriggerDateArray;
	RequestAuthorizationStatus();
}

void UAppleArcadeSubsystem::RefreshNotifications()
{
	if (Settings().EnableNotificationsHandling)
	{
		// Works on the arrays already held. SetAllowNotifications and the other setters do not ask
		// for the status themselves, so this is how a changed answer gets applied to the schedule.
		RequestAuthorizationStatus();
	}
}

void UAppleArcadeSubsystem::RequestAuthorizationStatus() const
{
	if (UAppleNotificationSubsystem* Notification = Notifications())
	{
		Notification->GetAuthorizationStatus();
	}
}

void UAppleArcadeSubsystem::OnGameCenterSignin(const FUserDetails& User)
{
	// Stored before the broadcast, because listeners that read local settings in their handler
	// would otherwise get the previous user's section.
	CurrentUser = User;
	// Until roaming settings have been reported once, a sign-in stays silent;
	// OnRoamingSettingsUpdated then sends the first broadcast, when both kinds of setting can be
	// read.
	if (bRoamingSettingsReported && OnSettingsUpdated.IsBound())
	{
		OnSettingsUpdated.Broadcast();
	}
}

void UAppleArcadeSubsystem::OnRoamingSettingsUpdated()
{
	bRoamingSettingsReported = true;
	// InitialGameplayComplete roams by default and holds back the permission request, so newly
	// arrived roaming values can change what the status answer leads to.
	RefreshNotifications();
	if (OnSettingsUpdated.IsBound())
	{
		OnSettingsUpdated.Broadcast();
	}
}

void UAppleArcadeSubsystem::OnNotificationAuthorized(bool Success)
{
	if (Success)
	{
		// The grant itself schedules nothing. Asking for the status again leads to the authorised
		// case, which does; a refusal ends the flow here.
		RequestAuthorizationStatus();
	}
}

void UAppleArcadeSubsystem::OnNotificationError(ENotificationError)
{
}

void UAppleArcadeSubsystem::OnNotificationSettingReceived(ENotificationAuthorizationStatus Status)
{
	UAppleNotificationSubsystem* Notification = Notifications();
	if (!Notification)
	{
		return;
	}
	const UAppleArcadeSettings& Config = Settings();
	EAppleArcadeSettingStatus SettingStatus = EAppleArcadeSettingStatus::NotSet;
	switch (Status)
	{
	case ENotificationAuthorizationStatus::StatusNotDetermined:
	{
		const bool bPlayed = GetInitialGameplayComplete(SettingStatus);
		// Both tests are needed: a default text of "1" would read as true with NotSet, and only a
		// stored "1" may lead to the permission request.
		if (!bPlayed || SettingStatus != EAppleArcadeSettingStatus::Set)
		{
			return;
		}
		const bool bAgreed = GetUserNotificationPermission(SettingStatus);
		const std::optional<TArray<EAuthorizationOption>> Options =
		    AppleArcadeAuthorizationOptions(Config, bAgreed && SettingStatus == EAppleArcadeSettingStatus::Set);
		if (!Options)
		{
			// Nothing is asked of the platform yet. Once the content has stored a yes through
			// SetUserNotificationPermission, RefreshNotifications brings the flow back here with
			// bPlayerAgreed true, and Authorize is reached.
			if (OnRequestedNotificationPermission.IsBound())
			{
				OnRequestedNotificationPermission.Broadcast();
			}
			return;
		}
		Notification->Authorize(*Options);
		return;
	}
	case ENotificationAuthorizationStatus::StatusDenied:
		// Only the scheduled requests are cleared. The pending arrays stay, so a later grant can
		// still schedule them.
		Notification->ClearAllLocalNotifications();
		return;
	case ENotificationAuthorizationStatus::StatusAuthorized:
	case ENotificationAuthorizationStatus::StatusProvisional:
	case ENotificationAuthorizationStatus::StatusEphemeral:
		SchedulePending();
		return;
	}
}

// Called only after OnNotificationSettingReceived has found the notification subsystem, hence no
// null test. The queued step holds a weak pointer, so it does not keep this object alive while it
// waits.
void UAppleArcadeSubsystem::SchedulePending()
{
	Notifications()->ClearAllLocalNotifications();
	// The clearing runs on the main queue while Schedule adds on the calling thread: scheduling right away would have
	// the clearing remove the new requests too. So the requests are added once the main queue is past the clearing.
	GetMainQueue().Async(
	    [Self = TWeakObjectPtr<UAppleArcadeSubsystem>(this)]
	    { DeliverToGameThread(Self, [](UAppleArcadeSubsystem& Arcade) { Arcade.ScheduleAfterClearing(); }); });
}

void UAppleArcadeSubsystem::ScheduleAfterClearing()
{
	UAppleNotificationSubsystem* Notification = Notifications();
	EAppleArcadeSettingStatus SettingStatus = EAppleArcadeSettingStatus::NotSet;
	const bool bAllowed = GetAllowNotifications(SettingStatus);
	// Checked here because the subsystem or the answer may have changed while the step was queued.
	// NotSet is accepted, so a record whose default is "1" allows notifications before the player
	// has answered; the built-in record's empty default reads as false. Returning here leaves
	// nothing scheduled, as the clearing has already been requested.
	if (!Notification || !bAllowed || SettingStatus == EAppleArcadeSettingStatus::Unavailable)
	{
		return;
	}
	// Paired by index; a content without a trigger date is not scheduled.
	for (size_t Index = 0; Index < PendingContents.size() && Index < PendingTriggerDates.size(); ++Index)
	{
		// Three contents with two dates schedule indexes 0 and 1, and surplus dates are ignored as
		// well. The arrays are not emptied, so the next status answer can clear and schedule the
		// same set again.
		Notification->Schedule(PendingContents[Index], PendingTriggerDates[Index]);
	}
}
