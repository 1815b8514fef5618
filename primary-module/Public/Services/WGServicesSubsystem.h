#pragma once

// The game's door to the maker's online services and to Game Center: the player's four consent switches, kept in the
// roaming settings and passed on to analytics and the game-statistics provider at each sign-in; the remote service's
// address list, asked once per process, and its reply; crash reporting, the demo's start levels, the collector
// sessions; the global statistics with their download cycle; and the answer whether community goals may run.
// Every call runs on the game thread. The neighbours are reached through one IWGServicesPort.

#include "CoreMinimal.h"
#include "Core/Delegates.h"
#include "GameCenterSavegame.h"
#include "GameDB/GameDBEnums.h"
#include "GameFramework/GameInstanceSubsystem.h"
#include "Services/ConsentDecisions.h"
#include "Services/GlobalStats.h"
#include "Services/ServicesPort.h"

#include <functional>

class UWGServicesSubsystem : public UGameInstanceSubsystem
{
public:
	void Initialize(FSubsystemCollectionBase& Collection) override;
	void Deinitialize() override;

	// Blueprint-callable.
	EUserSettingFlag GetUserSettingFlag(ESettingsKeys ConsentType, bool AllowSignedOut);
	void SetUserSettingFlag(ESettingsKeys ConsentType, EUserSettingFlag ConsentValue, bool AllowSignedOut);
	bool IsCommunityGoalAllowed();
	bool IsGlobalStatsAvailable() const { return GlobalStats.Metrics.bResolved; }
	const FGlobalStatsMetrics& GetGlobalStatsMetrics() const { return GlobalStats.Metrics; }

	// Bound by name to the neighbours' delegates.
	void OnGameCenterSignin(const FUserDetails& UserDetails);
	void OnRoamingSettingsUpdated();
	void OnTesselRequestCompletion(const FGuid& RequestID, bool bSuccess);

	// The global statistics' download cycle.
	void InitGlobalStats();
	void RequestGlobalStatsAsset();
	void OnGlobalStatsAssetDownloaded(bool bSuccess);
	void ScheduleGlobalStatsDownload();

	// Read-only views for tools and tests.
	const FGlobalStats& GetGlobalStats() const { return GlobalStats; }
	const FGuid& GetTesselInitRequestId() const { return TesselInitRequestId; }
	const FGuid& GetAssetRequestId() const { return AssetRequestId; }
	bool HasScheduledDownload() const { return DownloadTickerHandle.IsValid(); }
	bool IsRoamingSettingsReceived() const { return bRoamingSettingsReceived; }
	const FString& GetSessionId() const { return SessionId; }
	IWGServicesPort& GetPort() { return *Port; }

	// The process-wide "address list asked for" flag.
	static bool IsTesselInitRequested();
	// Back to a fresh process: the flag cleared. Tests and tools only.
	static void ResetProcessStateForTesting();
	// Makes the port of every subsystem initialised from now on (empty: the real one). Tests and tools only.
	using FPortFactory = std::function<std::shared_ptr<IWGServicesPort>(UWGServicesSubsystem&)>;
	static void SetPortFactory(FPortFactory Factory);

private:
	void SetUserAnalyticsConsent(bool bEnabled, bool bPosting, bool bUnderaged);
	void SetUserGameStatsConsent(bool bEnabled, bool bPosting, const char* Tag);
	void Apply(const FServiceAction& Action);
	// Logged in, a user id of at least one character, not underage (Game Center must be there).
	bool Qualifies(const FUserDetails& User);
	bool IsLocalAnalyticsMode();
	// The three gates of GetUserSettingFlag and SetUserSettingFlag; the player when they pass.
	bool PassesSettingGates(bool AllowSignedOut, FUserDetails& OutUser);
	void ClearDownloadTicker();

	FGuid TesselInitRequestId;
	bool bRoamingSettingsReceived = false;
	FGlobalStats GlobalStats;
	FGuid AssetRequestId;
	FDelegateHandle DownloadTickerHandle;
	// The start-up read of a file left by an earlier run, until it has fired.
	FDelegateHandle LoadTickerHandle;
	// Whether this subsystem joined the remote service's completion delegate.
	bool bTesselCompletionBound = false;
	FString SessionId;
	std::shared_ptr<IWGServicesPort> Port;
};
