#pragma once

// The maker's analytics engine, one handler per analytics instance: it records events as JSON texts, groups them
// into payloads, keeps both in a file cache across launches and posts payloads to the ingestion endpoint.
//
// - Its own log lines go to the low-level debug output (FLowLevelOutput) under a category named by the instance, at
//   or below the verbosity set by key <Instance> of [Core.Log] in the engine configuration (Display by default).
// - HTTP completions and the timer run on the game thread (the core ticker); callers use the game thread, except
//   that RecordEvent and FlushEvents may also come from another thread at termination.
// - Every number field of the configuration uses -1 for "not set".

#include "Analytics/AnalyticsEventAttribute.h"
#include "CoreMinimal.h"

#include <memory>

enum class EInfoLevel : uint8
{
	None = 0,
	LifeTimeEvents = 1,
	AllEvents = 2,
};

struct FVellmarkAnalyticsConfig
{
	bool bActive = true;
	bool bEnabled = false;
	bool bPosting = false;
	bool bIncludeUserId = false;
	bool bInstallTimestamp = false;
	EInfoLevel IncludeDeviceInfo = EInfoLevel::None;
	EInfoLevel IncludeBuildInfo = EInfoLevel::None;
	bool bIncludeLifetimeEvents = false;
	bool bAllowOutOfSessionEvents = false;
	bool bFileCache = false;
	int64 MaxCachedEvents = -1;
	int64 MaxPayloadSize = -1;
	int64 MaxCachedPayloads = -1;
	int64 CachedPayloadsSizeLimit = -1;
	int64 MaxPayloadAge = -1;
	int64 PostInterval = -1;
	bool bVerbose = false;
	bool bAnsiPurityCheck = false;
	int64 ResponseExitCode = -1;
	int64 ProbeRepeats = -1;
	int64 ProbeCooldown = -1;
	int64 KeepAliveInterval = -1;
	bool bResetAnalyticsCache = false;
};

struct FVellmarkAnalyticsPayload
{
	FGuid Id;
	FDateTime Created;
	FString UserId;
	FString Body;
};

class FVellmarkAnalyticsDataHandlerImpl;

class FVellmarkAnalyticsDataHandler
{
public:
	FVellmarkAnalyticsDataHandler();
	// Cancels the request in flight and the timer; a running session is not ended.
	~FVellmarkAnalyticsDataHandler();
	FVellmarkAnalyticsDataHandler(const FVellmarkAnalyticsDataHandler&) = delete;
	FVellmarkAnalyticsDataHandler& operator=(const FVellmarkAnalyticsDataHandler&) = delete;

	void Initialize(const FString& InstanceName, const FVellmarkAnalyticsConfig& Config);
	const FVellmarkAnalyticsConfig& GetConfig() const;
	void SetConfig(const FVellmarkAnalyticsConfig& Config);
	// ";"-separated addresses; with several, the last one is probed first.
	void SetServerAddress(const FString& Addresses);
	void SetClientId(const FString& ClientId);
	FString GetUserID() const;
	void SetUserID(const FString& UserId);
	FString GetSessionID() const;
	bool StartSession(const TArray<FAnalyticsEventAttribute>& Attributes, const FString& SessionId);
	void EndSession();
	void FlushEvents();
	void RecordEvent(const FString& EventName, const TArray<FAnalyticsEventAttribute>& Attributes);

	// What the handler holds, for the instance's owner and for tools.
	FString GetCurrentServer() const;
	FString GetAnalyticsCacheDir();
	bool IsFirstDailySession() const;
	TArray<FString> GetCachedEvents() const;
	TArray<FVellmarkAnalyticsPayload> GetPendingPayloads() const;
	TArray<FVellmarkAnalyticsPayload> GetOtherPayloads() const;
	// How many payload posts this handler has started, so a tool can tell "not posted yet" from "posted, not taken".
	int64 GetPayloadPostsStarted() const;
	// Whether the payload of that id is held and was in a file of the cache after the last save: a kill from then on
	// does not lose it.
	bool IsPayloadOnDisk(const FGuid& Id) const;

private:
	std::shared_ptr<FVellmarkAnalyticsDataHandlerImpl> Impl;
};
