#pragma once

// The Apple Arcade consent answers and progress flags a title must remember, each described by a record: section,
// key and default text, and for a user's own settings whether it lives on this device (the platform's stored values,
// in a section of the current Game Center user) or roams with the player's Game Center account.
//
// In the configuration a record is written as the engine writes structs:
//   AllowAnalyticsSettingConfig=(Section="AppleArcade",Key="AllowAnalytics",DefaultValue="",Type=Roaming,InheritFromLocal=False)
// A field left out keeps its default; an unknown field or value makes the whole record unreadable (kept as it was).

#include "CoreMinimal.h"
#include "UObject/DeveloperSettings.h"
#include "UObject/PrimaryAssetIdText.h"

class UClass;

enum class EAppleArcadeSettingStatus : uint8
{
	// No stored value: the default was returned.
	NotSet = 0,
	Set = 1,
	// The store of this setting does not exist: the default was returned.
	Unavailable = 2,
};

enum class EAppleArcadeSettingType : uint8
{
	Local = 0,
	Roaming = 1,
};

struct FAppleArcadeBaseSettingConfig
{
	FString Section;
	FString Key;
	FString DefaultValue;
};

struct FAppleArcadeSettingConfig : FAppleArcadeBaseSettingConfig
{
	EAppleArcadeSettingType Type = EAppleArcadeSettingType::Local;
	bool InheritFromLocal = false;
};

FString LexToString(const FAppleArcadeBaseSettingConfig& Config);
bool LexTryParseString(FAppleArcadeBaseSettingConfig& Out, const FString& Text);
FString LexToString(const FAppleArcadeSettingConfig& Config);
bool LexTryParseString(FAppleArcadeSettingConfig& Out, const FString& Text);

class UAppleArcadeSettings : public UDeveloperSettings
{
public:
	UAppleArcadeSettings()
	    : UDeveloperSettings(GGameIni, "/Script/AppleArcade.AppleArcadeSettings")
	{
	}
	FName GetCategoryName() const override { return FName("Plugins"); }
	static const UClass* StaticClass();
	static const UAppleArcadeSettings* GetAppleArcadeSettings();

	// For the content; the services subsystem points both at the intro map in a retail demo.
	FPrimaryAssetId MainLevel;
	FPrimaryAssetId NextLevel;
	bool AllowSkipArcadeSplash = true;
	bool EnableAnalyticsConsent = true;
	// Off: no notification events are bound and SetNotifications ignores its arguments.
	bool EnableNotificationsHandling = true;
	bool AuthorizeNotificationsAlert = true;
	bool AuthorizeNotificationsSound = true;
	bool AuthorizeNotificationsBadge = true;
	bool AuthorizeNotificationsProvisional = true;
	bool CanRequestNotificationPrePermission = false;

	FAppleArcadeSettingConfig UserNotificationPermissionConfig = Local("UserNotificationPermission");
	FAppleArcadeBaseSettingConfig ArcadeSplashPresentedSettingConfig = Base("SplashPresented");
	FAppleArcadeSettingConfig AllowNotificationsSettingConfig = Local("AllowNotifications");
	FAppleArcadeSettingConfig InitialGameplayCompleteSettingConfig = Roaming("InitialGameplayComplete");
	FAppleArcadeSettingConfig AllowAnalyticsSettingConfig = Roaming("AllowAnalytics");
	FAppleArcadeSettingConfig AllowDataCollectionSettingConfig = Roaming("AllowDataCollection");
	FAppleArcadeSettingConfig AllowRemoteContentUpdatesSettingConfig = Roaming("AllowRemoteContentUpdates");
	FAppleArcadeBaseSettingConfig MostRecentCloudUserSettingConfig = Base("MostRecentCloudUser");
	FAppleArcadeBaseSettingConfig MostRecentGameCenterUserSettingConfig = Base("MostRecentGameCenterUser");

protected:
	void DescribeConfig(FConfigPropertyBinder& Binder) override;

private:
	static FAppleArcadeBaseSettingConfig Base(const char* Key) { return {"AppleArcade", Key, ""}; }
	static FAppleArcadeSettingConfig Local(const char* Key) { return {Base(Key), EAppleArcadeSettingType::Local, false}; }
	static FAppleArcadeSettingConfig Roaming(const char* Key)
	{
		return {Base(Key), EAppleArcadeSettingType::Roaming, false};
	}
};
