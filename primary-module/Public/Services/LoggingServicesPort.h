/*
 * Wraps one services port in another that implements the same interface, so code written against
 * the interface runs unchanged while its calls leave text lines. A noted call builds one line from
 * its name and arguments and hands it to the sink through Note, on the caller's thread. Calls that
 * return a value run on the inner port first so the line can end in the result; calls without one
 * are noted first and forwarded afterwards. Arguments and results pass through unaltered, and the
 * wrapper's only state is the inner port and the sink.
 */
#pragma once

// A services port that passes every call on to another one and writes the calls that act on the neighbours (not the
// plain queries) into a log, for tools that show what a start-up did.

#include "Services/ServicesPort.h"

#include <functional>

// The interface's methods are pure virtual, so one added there must also be overridden here before
// this class can be instantiated. Whoever adds it decides whether it gets a line, and keeps the
// order used here: result first when there is one, otherwise note first.
class FLoggingServicesPort final : public IWGServicesPort
{
public:
	// Both arguments must be usable: InInner is dereferenced without a null check in every
	// override, and an empty InSink cannot be called when the first line is noted.
	FLoggingServicesPort(std::shared_ptr<IWGServicesPort> InInner, std::function<void(const FString&)> InSink)
	    : Inner(std::move(InInner)), Sink(std::move(InSink))
	{
	}

	bool IsGameInstanceOfGame() override { return Inner->IsGameInstanceOfGame(); }
	// The inner port's pointer is returned as it is, null included while no database is loaded, so
	// callers check it just as they would without the wrapper.
	const GameDB* GetGameDB() override { return Inner->GetGameDB(); }
	FString GetLocalDeviceSetting(ESettingsKeys Key, const FString& KeySuffix) override { return Inner->GetLocalDeviceSetting(Key, KeySuffix); }
	bool InitializeTesselDependency(FSubsystemCollectionBase& Collection) override
	{
		const bool Result = Inner->InitializeTesselDependency(Collection);
		// The chain starts from an FString because two bare literals cannot be joined with +. A
		// successful call reads "InitializeTesselDependency() -> 1".
		Note(FString("InitializeTesselDependency(") + "" + ")" + " -> " + Bit(Result));
		return Result;
	}
	bool InitializeAnalyticsDependency(FSubsystemCollectionBase& Collection) override
	{
		const bool Result = Inner->InitializeAnalyticsDependency(Collection);
		Note(FString("InitializeAnalyticsDependency(") + "" + ")" + " -> " + Bit(Result));
		return Result;
	}
	bool InitializeGameCenterDependency(FSubsystemCollectionBase& Collection) override
	{
		const bool Result = Inner->InitializeGameCenterDependency(Collection);
		Note(FString("InitializeGameCenterDependency(") + "" + ")" + " -> " + Bit(Result));
		return Result;
	}
	bool HasTessel() override { return Inner->HasTessel(); }
	bool HasAnalytics() override { return Inner->HasAnalytics(); }
	bool HasGameCenter() override { return Inner->HasGameCenter(); }
	bool HasAppStore() override { return Inner->HasAppStore(); }
	void BindGameCenterEvents() override
	{
		// Noted before forwarding, so if the inner call leads to further calls through this port,
		// their lines follow this one. In the methods that return a result such lines come before.
		Note(FString("BindGameCenterEvents(") + "" + ")");
		Inner->BindGameCenterEvents();
	}
	FUserDetails GetGameCenterUser() override { return Inner->GetGameCenterUser(); }
	bool IsGameCenterUserUnderage() override { return Inner->IsGameCenterUserUnderage(); }
	FString GetRoamingUserSetting(const FString& Key, const FString& DefaultValue, bool bCreateIfMissing) override
	{
		const FString Result = Inner->GetRoamingUserSetting(Key, DefaultValue, bCreateIfMissing);
		// The result stands in quotes so that an empty one stays visible: key K, default 0 and
		// creation on give "GetRoamingUserSetting(K,0,1) -> ''". A result equal to the default
		// does not tell whether the setting was stored or the default was returned.
		Note(FString("GetRoamingUserSetting(") + Key + "," + DefaultValue + "," + Bit(bCreateIfMissing) + ")" + " -> " + "'" + Result + "'");
		return Result;
	}
	void SetRoamingUserSetting(const FString& Key, const FString& Value) override
	{
		Note(FString("SetRoamingUserSetting(") + Key + "," + Value + ")");
		Inner->SetRoamingUserSetting(Key, Value);
	}
	void AnalyticsSetServerAddress(const FString& Address) override
	{
		Note(FString("AnalyticsSetServerAddress(") + Address + ")");
		Inner->AnalyticsSetServerAddress(Address);
	}
	void AnalyticsSetUserID(const FString& UserId) override
	{
		Note(FString("AnalyticsSetUserID(") + UserId + ")");
		Inner->AnalyticsSetUserID(UserId);
	}
	void AnalyticsSetUserConsent(bool bEnabled, bool bPosting, bool bUnderaged) override
	{
		// The flags keep the parameter order: enabled, not posting and not underage reads
		// "(1,0,0)".
		Note(FString("AnalyticsSetUserConsent(") + Bit(bEnabled) + "," + Bit(bPosting) + "," + Bit(bUnderaged) + ")");
		Inner->AnalyticsSetUserConsent(bEnabled, bPosting, bUnderaged);
	}
	void AnalyticsActivate(bool bActive) override
	{
		Note(FString("AnalyticsActivate(") + Bit(bActive) + ")");
		Inner->AnalyticsActivate(bActive);
	}
	// Forwarded without a line, so a log shows the settings given to the provider but not whether
	// this call succeeded.
	bool EnsureGameStatsProvider() override { return Inner->EnsureGameStatsProvider(); }
	void SetGameStatsEnabled(bool bEnabled) override
	{
		Note(FString("SetGameStatsEnabled(") + Bit(bEnabled) + ")");
		Inner->SetGameStatsEnabled(bEnabled);
	}
	void SetGameStatsServerAddress(const FString& Address) override
	{
		Note(FString("SetGameStatsServerAddress(") + Address + ")");
		Inner->SetGameStatsServerAddress(Address);
	}
	void SetGameStatsUserID(const FString& UserId) override
	{
		Note(FString("SetGameStatsUserID(") + UserId + ")");
		Inner->SetGameStatsUserID(UserId);
	}
	void SetGameStatsClientId(const FString& ClientId) override
	{
		Note(FString("SetGameStatsClientId(") + ClientId + ")");
		Inner->SetGameStatsClientId(ClientId);
	}
	void SetGameStatsUserConsent(bool bEnabled, bool bPosting) override
	{
		Note(FString("SetGameStatsUserConsent(") + Bit(bEnabled) + "," + Bit(bPosting) + ")");
		Inner->SetGameStatsUserConsent(bEnabled, bPosting);
	}
	void BindTesselCompletion() override
	{
		Note(FString("BindTesselCompletion(") + "" + ")");
		Inner->BindTesselCompletion();
	}
	void UnbindTesselCompletion() override
	{
		Note(FString("UnbindTesselCompletion(") + "" + ")");
		Inner->UnbindTesselCompletion();
	}
	FGuid InitializeAPI(const FString& OruKey, const FString& ClientId) override
	{
		const FGuid Result = Inner->InitializeAPI(OruKey, ClientId);
		Note(FString("InitializeAPI(") + OruKey + "," + ClientId + ")" + " -> " + (Result.IsValid() ? Result.ToString() : FString("zero id")));
		return Result;
	}
	FString TesselFailureReason() override { return Inner->TesselFailureReason(); }
	FString GetURL(const FString& ServiceName) override
	{
		const FString Result = Inner->GetURL(ServiceName);
		Note(FString("GetURL(") + ServiceName + ")" + " -> " + "'" + Result + "'");
		return Result;
	}
	FGuid RequestAsset(const FString& AssetFile, const FString& AssetName, bool bNoETagCheck) override
	{
		const FGuid Result = Inner->RequestAsset(AssetFile, AssetName, bNoETagCheck);
		// An invalid id is spelled "zero id" instead of a row of zeros, so a request that returned
		// no valid id stands out, as in "RequestAsset(f,n,0) -> zero id".
		Note(FString("RequestAsset(") + AssetFile + "," + AssetName + "," + Bit(bNoETagCheck) + ")" + " -> " + (Result.IsValid() ? Result.ToString() : FString("zero id")));
		return Result;
	}
	bool HasAppCenterProxy() override { return Inner->HasAppCenterProxy(); }
	void AppCenterSetCrashesEnabled(bool bEnabled) override
	{
		Note(FString("AppCenterSetCrashesEnabled(") + Bit(bEnabled) + ")");
		Inner->AppCenterSetCrashesEnabled(bEnabled);
	}
	void AppCenterSetUserId(const FString& UserId) override
	{
		Note(FString("AppCenterSetUserId(") + UserId + ")");
		Inner->AppCenterSetUserId(UserId);
	}
	void CheckForAppUpdate() override
	{
		Note(FString("CheckForAppUpdate(") + "" + ")");
		Inner->CheckForAppUpdate();
	}
	bool BundleHasProperty(const FString& Key) override { return Inner->BundleHasProperty(Key); }
	FString BundleString(const FString& Key, const FString& DefaultValue) override { return Inner->BundleString(Key, DefaultValue); }
	float BundleFloat(const FString& Key, float DefaultValue) override { return Inner->BundleFloat(Key, DefaultValue); }
	bool BundleBool(const FString& Key, bool DefaultValue) override { return Inner->BundleBool(Key, DefaultValue); }
	bool IsStudioBundle() override { return Inner->IsStudioBundle(); }
	bool IsRetailDemo(bool DefaultValue) override { return Inner->IsRetailDemo(DefaultValue); }
	FString ClientId() override { return Inner->ClientId(); }
	FString GetCacheDirRootPath() override { return Inner->GetCacheDirRootPath(); }
	void SetArcadeStartLevels(const FPrimaryAssetId& Level) override
	{
		// The id is written as type and name with a colon between: type Map and name Forest give
		// "SetArcadeStartLevels(Map:Forest)".
		Note(FString("SetArcadeStartLevels(") + Level.PrimaryAssetType.ToString() + ":" + Level.PrimaryAssetName.ToString() + ")");
		Inner->SetArcadeStartLevels(Level);
	}
	bool PerformanceStartSession(const FString& SessionId) override
	{
		const bool Result = Inner->PerformanceStartSession(SessionId);
		// A start that returns false is noted too, ending in "-> 0".
		Note(FString("PerformanceStartSession(") + SessionId + ")" + " -> " + Bit(Result));
		return Result;
	}
	void PerformanceEndSession() override
	{
		Note(FString("PerformanceEndSession(") + "" + ")");
		Inner->PerformanceEndSession();
	}
	bool LogCollectorStartSession(const FString& SessionId) override
	{
		const bool Result = Inner->LogCollectorStartSession(SessionId);
		Note(FString("LogCollectorStartSession(") + SessionId + ")" + " -> " + Bit(Result));
		return Result;
	}
	void LogCollectorEndSession() override
	{
		Note(FString("LogCollectorEndSession(") + "" + ")");
		Inner->LogCollectorEndSession();
	}
	void ParseCommunityGoalStats(const rapidjson::Value& Root, int32 Version, const FString& AssetName) override
	{
		// Root goes to the inner port but is not written out; the line holds just the version, as
		// decimal text, and the asset name, such as "ParseCommunityGoalStats(3,goals)".
		Note(FString("ParseCommunityGoalStats(") + FString::Printf("%d", Version) + "," + AssetName + ")");
		Inner->ParseCommunityGoalStats(Root, Version, AssetName);
	}

private:
	// Runs the sink synchronously, so a slow sink delays the call being noted, and for calls with
	// a result it finishes before the caller gets that result.
	void Note(const FString& Line) { Sink(Line); }
	static FString Bit(bool b) { return b ? "1" : "0"; }

	// Shared ownership keeps the inner port alive as long as this wrapper. Calls made directly on
	// it by another holder bypass the wrapper and leave no line.
	std::shared_ptr<IWGServicesPort> Inner;
	std::function<void(const FString&)> Sink;
};
