/*
 * Answers services calls from public fields that a test sets beforehand, and adds one text line to
 * a log for calls whose arguments or order matter. Plain queries, such as whether a dependency
 * exists or who is signed in, leave no line, so how often they are asked does not disturb a
 * comparison. The roaming settings are the one part of the script that calls can change: a first
 * read may store its default there, and a set overwrites the entry. A test runs one step, takes
 * the log, which empties it, and compares the lines whole, so their wording and number format are
 * part of what the tests rely on.
 */
#pragma once

// A services port that answers from a script and writes each call it receives into a log, so a scenario can be
// compared with the exact calls it must make.

#include "GameDB/GameDBEnums.h"
#include "Services/ServicesPort.h"

#include <string>
#include <vector>

class FRecordingServicesPort final : public IWGServicesPort
{
public:
	// The script.
	bool bGameInstanceOfGame = true;
	// Borrowed, not owned: whoever sets it keeps the database alive while the port is in use. It
	// is handed out as it stands, null included.
	const GameDB* Db = nullptr;
	bool bTessel = true, bAnalytics = true, bGameCenter = true, bAppStore = true, bAppCenter = false;
	bool bGameStatsProvider = true;
	FUserDetails User{"G:Rowan", "Rowan"};
	bool bUnderage = false;
	TMap<FString, FString> Roaming;
	// An entry is found by the setting's name with the suffix directly behind it, so a value
	// stored under the bare name is not seen when a suffix is passed.
	TMap<FString, FString> LocalSettings; // by key name
	TMap<FString, FString> Plist;         // texts; "true"/"false" for switches
	bool bStudioBundle = false;
	// Valid by default and different from AssetAnswer, so a test can tell the two requests apart.
	// An empty FGuid plays a request that did not start.
	FGuid InitializeAnswer = FGuid(1, 2, 3, 4);
	FGuid AssetAnswer = FGuid(5, 6, 7, 8);
	FString FailureReason;
	TMap<FString, FString> Urls;
	std::vector<std::string> Log;

	std::vector<std::string> Take()
	{
		std::vector<std::string> Out;
		// The swap leaves Log empty, so the next Take returns only what was noted after this one.
		Out.swap(Log);
		return Out;
	}

	bool IsGameInstanceOfGame() override { return bGameInstanceOfGame; }
	const GameDB* GetGameDB() override { return Db; }
	FString GetLocalDeviceSetting(ESettingsKeys Key, const FString& KeySuffix) override
	{
		const FString Name = FString(ESettingsKeysToString(static_cast<int32>(Key))) + KeySuffix;
		Note("GetLocalDeviceSetting(" + Name + ")");
		const auto It = LocalSettings.find(Name);
		return It == LocalSettings.end() ? FString() : It->second;
	}
	// The comma operator runs Note first and then yields the flag, so the attempt is logged even
	// when the scripted answer is false.
	bool InitializeTesselDependency(FSubsystemCollectionBase&) override { return Note("InitTessel"), bTessel; }
	bool InitializeAnalyticsDependency(FSubsystemCollectionBase&) override { return Note("InitAnalytics"), bAnalytics; }
	bool InitializeGameCenterDependency(FSubsystemCollectionBase&) override { return Note("InitGameCenter"), bGameCenter; }
	// Reads the same flag as the initialisation answer, so it does not depend on
	// InitializeTesselDependency having been called.
	bool HasTessel() override { return bTessel; }
	bool HasAnalytics() override { return bAnalytics; }
	bool HasGameCenter() override { return bGameCenter; }
	bool HasAppStore() override { return bAppStore; }
	void BindGameCenterEvents() override { Note("BindGameCenter"); }
	FUserDetails GetGameCenterUser() override { return User; }
	bool IsGameCenterUserUnderage() override { return bUnderage; }
	FString GetRoamingUserSetting(const FString& Key, const FString& DefaultValue, bool bCreateIfMissing) override
	{
		const auto It = Roaming.find(Key);
		if (It != Roaming.end())
		{
			// A stored value wins over the default, even when it is an empty text, and the read
			// leaves no line.
			return It->second;
		}
		if (bCreateIfMissing)
		{
			Note("StoreRoaming(" + Key + "=" + DefaultValue + ")");
			// After this the key exists, so a second read finds it and notes nothing. Without
			// bCreateIfMissing the map stays as it was and the next read falls back to its own
			// default again.
			Roaming[Key] = DefaultValue;
		}
		return DefaultValue;
	}
	void SetRoamingUserSetting(const FString& Key, const FString& Value) override
	{
		Note("SetRoaming(" + Key + "=" + Value + ")");
		Roaming[Key] = Value;
	}
	void AnalyticsSetServerAddress(const FString& Address) override { Note("Analytics.SetServerAddress(" + Address + ")"); }
	void AnalyticsSetUserID(const FString& UserId) override { Note("Analytics.SetUserID(" + UserId + ")"); }
	void AnalyticsSetUserConsent(bool bEnabled, bool bPosting, bool bUnderaged) override
	{
		Note("Analytics.SetUserConsent(" + Bits({bEnabled, bPosting, bUnderaged}) + ")");
	}
	void AnalyticsActivate(bool bActive) override { Note("Analytics.Activate(" + Bits({bActive}) + ")"); }
	bool EnsureGameStatsProvider() override { return bGameStatsProvider; }
	void SetGameStatsEnabled(bool bEnabled) override { Note("GameStats.SetEnabled(" + Bits({bEnabled}) + ")"); }
	void SetGameStatsServerAddress(const FString& Address) override { Note("GameStats.SetServerAddress(" + Address + ")"); }
	void SetGameStatsUserID(const FString& UserId) override { Note("GameStats.SetUserID(" + UserId + ")"); }
	void SetGameStatsClientId(const FString& ClientId) override { Note("GameStats.SetClientId(" + ClientId + ")"); }
	void SetGameStatsUserConsent(bool bEnabled, bool bPosting) override
	{
		Note("GameStats.SetUserConsent(" + Bits({bEnabled, bPosting}) + ")");
	}
	void BindTesselCompletion() override { Note("Tessel.Bind"); }
	void UnbindTesselCompletion() override { Note("Tessel.Unbind"); }
	FGuid InitializeAPI(const FString& OruKey, const FString& ClientId) override
	{
		Note("Tessel.InitializeAPI(" + OruKey + "," + ClientId + ")");
		return InitializeAnswer;
	}
	FString GetURL(const FString& ServiceName) override
	{
		Note("Tessel.GetURL(" + ServiceName + ")");
		const auto It = Urls.find(ServiceName);
		return It == Urls.end() ? FString() : It->second;
	}
	FGuid RequestAsset(const FString& AssetFile, const FString& AssetName, bool bNoETagCheck) override
	{
		(void)AssetFile;
		// The file path is left out of the line, so expected logs do not depend on the cache
		// folder.
		Note("Tessel.RequestAsset(" + AssetName + "," + Bits({bNoETagCheck}) + ")");
		return AssetAnswer;
	}
	FString TesselFailureReason() override { return FailureReason; }
	bool HasAppCenterProxy() override { return bAppCenter; }
	void AppCenterSetCrashesEnabled(bool bEnabled) override { Note("AppCenter.SetCrashesEnabled(" + Bits({bEnabled}) + ")"); }
	void AppCenterSetUserId(const FString& UserId) override { Note("AppCenter.SetUserId(" + UserId + ")"); }
	void CheckForAppUpdate() override { Note("AppStore.IsUpdateAvailable"); }
	bool BundleHasProperty(const FString& Key) override { return Plist.contains(Key); }
	FString BundleString(const FString& Key, const FString& DefaultValue) override
	{
		const auto It = Plist.find(Key);
		return It == Plist.end() ? DefaultValue : It->second;
	}
	float BundleFloat(const FString& Key, float DefaultValue) override
	{
		const auto It = Plist.find(Key);
		// The default covers a missing key only. A text that is present but holds no number gives
		// 0, because atof reports no error.
		return It == Plist.end() ? DefaultValue : static_cast<float>(std::atof(*It->second));
	}
	bool BundleBool(const FString& Key, bool DefaultValue) override
	{
		const auto It = Plist.find(Key);
		// Only the exact text "true" counts as on. "True" or "1" gives false, not the default.
		return It == Plist.end() ? DefaultValue : It->second == "true";
	}
	bool IsStudioBundle() override { return bStudioBundle; }
	bool IsRetailDemo(bool DefaultValue) override { return BundleBool("VellmarkRetailDemo", DefaultValue); }
	FString ClientId() override { return "trail-client"; }
	FString GetCacheDirRootPath() override { return CacheRoot; }
	void SetArcadeStartLevels(const FPrimaryAssetId& Level) override
	{
		Note("Arcade.SetStartLevels(" + Level.PrimaryAssetType.ToString() + ":" + Level.PrimaryAssetName.ToString() + ")");
	}
	bool PerformanceStartSession(const FString& SessionId) override { return Note("Performance.Start(" + SessionId + ")"), true; }
	void PerformanceEndSession() override { Note("Performance.End"); }
	bool LogCollectorStartSession(const FString& SessionId) override { return Note("LogCollector.Start(" + SessionId + ")"), true; }
	void LogCollectorEndSession() override { Note("LogCollector.End"); }
	void ParseCommunityGoalStats(const rapidjson::Value&, int32 Version, const FString& AssetName) override
	{
		// The parsed statistics are not looked at; only the version and the asset name can be
		// compared.
		Note("CommunityGoals(" + std::to_string(Version) + "," + AssetName.ToStdString() + ")");
	}

	FString CacheRoot = "/tmp/trekwood-services-cache";

private:
	void Note(const FString& Line) { Log.push_back(Line.ToStdString()); }
	// Joins switches in the order given: {true, false, true} becomes "1,0,1". The comma is written
	// only once Out holds something, so the first value gets none.
	static FString Bits(std::initializer_list<bool> Values)
	{
		FString Out;
		for (bool b : Values)
		{
			Out += Out.IsEmpty() ? "" : ",";
			Out += b ? "1" : "0";
		}
		return Out;
	}
};
