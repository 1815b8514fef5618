#pragma once

// Everything the services subsystem asks of its neighbours, as one interface: the game instance, Game Center, the
// analytics plug-in and the game-statistics provider, the remote configuration client, App Center, the App Store
// check, the bundle facts, the Apple Arcade start levels, the two collectors and the community-goal reader.
// FRealServicesPort answers over the real subsystems of the owner's game instance; tests swap in a recording one.

#include "CoreMinimal.h"
#include "GameCenterSavegame.h"
#include "GameDB/GameDBEnums.h"
#include "UObject/PrimaryAssetId.h"

#include <rapidjson/fwd.h>

class FSubsystemCollectionBase;
struct GameDB;
class UWGServicesSubsystem;

class IWGServicesPort
{
public:
	virtual ~IWGServicesPort() = default;

	// The game instance: whether it is the game's own (UWGGameInstance), its database (null until loaded) and a
	// device setting of section General (UWGGameInstance::GetLocalDeviceSetting).
	virtual bool IsGameInstanceOfGame() = 0;
	virtual const GameDB* GetGameDB() = 0;
	virtual FString GetLocalDeviceSetting(ESettingsKeys Key, const FString& KeySuffix) = 0;

	// Dependencies started from Initialize, and whether the game instance has each subsystem.
	virtual bool InitializeTesselDependency(FSubsystemCollectionBase& Collection) = 0;
	virtual bool InitializeAnalyticsDependency(FSubsystemCollectionBase& Collection) = 0;
	virtual bool InitializeGameCenterDependency(FSubsystemCollectionBase& Collection) = 0;
	virtual bool HasTessel() = 0;
	virtual bool HasAnalytics() = 0;
	virtual bool HasGameCenter() = 0;
	virtual bool HasAppStore() = 0;

	// Game Center: the owner's sign-in and roaming-settings handlers join its delegates once each.
	virtual void BindGameCenterEvents() = 0;
	virtual FUserDetails GetGameCenterUser() = 0;
	virtual bool IsGameCenterUserUnderage() = 0;
	virtual FString GetRoamingUserSetting(const FString& Key, const FString& DefaultValue, bool bCreateIfMissing) = 0;
	virtual void SetRoamingUserSetting(const FString& Key, const FString& Value) = 0;

	// The analytics plug-in.
	virtual void AnalyticsSetServerAddress(const FString& Address) = 0;
	virtual void AnalyticsSetUserID(const FString& UserId) = 0;
	virtual void AnalyticsSetUserConsent(bool bEnabled, bool bPosting, bool bUnderaged) = 0;
	virtual void AnalyticsActivate(bool bActive) = 0;

	// The game-statistics provider.
	virtual bool EnsureGameStatsProvider() = 0;
	virtual void SetGameStatsEnabled(bool bEnabled) = 0;
	virtual void SetGameStatsServerAddress(const FString& Address) = 0;
	virtual void SetGameStatsUserID(const FString& UserId) = 0;
	virtual void SetGameStatsClientId(const FString& ClientId) = 0;
	virtual void SetGameStatsUserConsent(bool bEnabled, bool bPosting) = 0;

	// The remote configuration client; the owner's completion handler joins ReceiveOnCompletion once.
	virtual void BindTesselCompletion() = 0;
	virtual void UnbindTesselCompletion() = 0;
	virtual FGuid InitializeAPI(const FString& OruKey, const FString& ClientId) = 0;
	virtual FString GetURL(const FString& ServiceName) = 0;
	virtual FGuid RequestAsset(const FString& AssetFile, const FString& AssetName, bool bNoETagCheck) = 0;
	// Why the client's latest failed request failed, for the log; empty when it has no client or nothing failed.
	virtual FString TesselFailureReason() = 0;

	// App Center and the App Store.
	virtual bool HasAppCenterProxy() = 0;
	virtual void AppCenterSetCrashesEnabled(bool bEnabled) = 0;
	virtual void AppCenterSetUserId(const FString& UserId) = 0;
	virtual void CheckForAppUpdate() = 0;

	// Bundle facts.
	virtual bool BundleHasProperty(const FString& Key) = 0;
	virtual FString BundleString(const FString& Key, const FString& DefaultValue) = 0;
	virtual float BundleFloat(const FString& Key, float DefaultValue) = 0;
	virtual bool BundleBool(const FString& Key, bool DefaultValue) = 0;
	virtual bool IsStudioBundle() = 0;
	virtual bool IsRetailDemo(bool DefaultValue) = 0;
	virtual FString ClientId() = 0;
	virtual FString GetCacheDirRootPath() = 0;
	virtual void SetArcadeStartLevels(const FPrimaryAssetId& Level) = 0;

	// The collectors.
	virtual bool PerformanceStartSession(const FString& SessionId) = 0;
	virtual void PerformanceEndSession() = 0;
	virtual bool LogCollectorStartSession(const FString& SessionId) = 0;
	virtual void LogCollectorEndSession() = 0;

	// The community-goal reader.
	virtual void ParseCommunityGoalStats(const rapidjson::Value& Root, int32 Version, const FString& AssetName) = 0;
};

// Over the real subsystems of Owner's game instance.
std::shared_ptr<IWGServicesPort> MakeRealServicesPort(UWGServicesSubsystem& Owner);
