#pragma once

#include "Http/Http.h"
#include "VellmarkAnalyticsDataHandler.h"

#include <mutex>

class FJsonCompactWriter;

// What an answer belongs to: each request's completion carries its own kind and payload id, so a payload answer
// that arrives during a probe is still taken as the payload's.
enum class EAnalyticsRequestKind : uint8
{
	Probe,
	Payload,
	Ping,
};

class FVellmarkAnalyticsDataHandlerImpl : public std::enable_shared_from_this<FVellmarkAnalyticsDataHandlerImpl>
{
public:
	FVellmarkAnalyticsDataHandlerImpl();
	~FVellmarkAnalyticsDataHandlerImpl();

	// Configuration and sessions.
	void Initialize(const FString& InInstanceName, const FVellmarkAnalyticsConfig& InConfig);
	void SetConfig(const FVellmarkAnalyticsConfig& InConfig);
	void DeactivateAnalytics();
	bool StartSession(const TArray<FAnalyticsEventAttribute>& Attributes, const FString& InSessionId);
	void EndSession();
	FString CollectDeviceInfo();
	FString CollectBuildInfo();
	FString GetAppVersionText();

	// Events, payloads and the file cache.
	void RecordEvent(const FString& EventName, const TArray<FAnalyticsEventAttribute>& Attributes);
	void FlushEvents();
	void SetUserID(const FString& InUserId);
	void BuildAnalyticsPayload();
	void WriteSessionMembers(FJsonCompactWriter& W, const FDateTime& Until);
	void RestoreAnalyticsCache();
	void SaveAnalyticsCache(bool bEvents, bool bPayloads);
	FString GetAnalyticsCacheDir();

	// Posting, probes and the timer.
	void SetServerAddress(const FString& Addresses);
	void ResetServerAddress(bool bLog);
	int32 SelectNextServer();
	void ProbeAnalyticsServers();
	void PostNextPayload();
	void SendAnalyticsKeepAlive();
	void PostAnalyticsPayload(const FString& Url, const FString& Body, const FString& GuidText, bool bNoCompletion,
	                          EAnalyticsRequestKind Kind, const FGuid& PayloadId);
	void OnAnalyticsHttpResponse(EAnalyticsRequestKind Kind, const FGuid& PayloadId, FHttpRequestPtr Request,
	                             FHttpResponsePtr Response, bool bSucceeded);
	void ScheduleAnalyticsTimer();
	void SetAnalyticsTimer(int64 Seconds);
	void OnAnalyticsTimer();

	void Log(ELogVerbosity::Type Verbosity, const FString& Message) const;
	void Logf(ELogVerbosity::Type Verbosity, const char* Format, ...) const TREKWOOD_PRINTF_FORMAT(3, 4);
	ELogVerbosity::Type RoutineLevel() const { return Config.bVerbose ? ELogVerbosity::Display : ELogVerbosity::VeryVerbose; }
	bool PostingPreconditions() const;
	void DropRequests();
	void RemoveTimer();

	FVellmarkAnalyticsConfig Config;
	FString InstanceName;
	FString UserId;
	FString SessionId;
	FString ClientId;
	FString VersionText;
	FDateTime InstallDate;
	bool bFirstDailySession = false;
	FDateTime SessionStart;
	FDateTime LastPostTime;
	FDateTime LastPingTime;
	TArray<FString> ServerCandidates;
	TArray<FString> TriedServers;
	FString CurrentServer;
	int64 ProbeAttemptsLeft = -1;
	FDelegateHandle TimerHandle;
	bool bTimerPending = false;
	// The pending timer ends a probe cool-down (a round in which no server answered), not a post interval.
	bool bProbeCooldown = false;
	bool bProbeInFlight = false;
	bool bProbeStarted = false;
	bool bRequestInFlight = false;
	bool bInSession = false;
	bool bResetCache = false;
	int64 PayloadPostsStarted = 0;
	TArray<FString> CachedEvents;
	TArray<FVellmarkAnalyticsPayload> OtherPayloads;
	TArray<FVellmarkAnalyticsPayload> PendingPayloads;
	// The text storage of the last dropped or delivered payload: the next payload is written into it, so building
	// one touches memory already mapped instead of faulting in fresh pages for every large body.
	std::string SpareBody;
	// The text storage of the events of the last payload built: each new event is written into one, so recording
	// and building a payload neither allocate nor free an event's text. At most MaxSpareEventTexts, none large.
	std::vector<std::string> SpareEventTexts;
	static constexpr size_t MaxSpareEventTexts = 1024;
	static constexpr size_t MaxSpareEventTextBytes = 16 * 1024;
	// Keeps the storage of Events as spares (the list is left empty).
	void ReleaseEventTexts(TArray<FString>& Events);
	// Keeps the largest body storage of Payloads as the spare, then empties the list.
	void ReleasePayloads(TArray<FVellmarkAnalyticsPayload>& Payloads);
	void ReleasePayload(FVellmarkAnalyticsPayload& Payload);
	mutable std::recursive_mutex Mutex;
	// Every request made and not answered yet, so Initialize and destruction can cancel them all.
	TArray<FHttpRequestPtr> Requests;
	FString CacheDir;
	FString CategoryName = "LogVellmarkAnalytics";
	ELogVerbosity::Type Verbosity = ELogVerbosity::Display;
	FString BuildInfoKey;
	FString BuildInfoJson;
	FString DeviceInfoJson;
	// How many leading events of CachedEvents are in "events.cache" as they stand; -1 when unknown.
	int64 EventsOnDisk = -1;
	// How many payload files the last save left, numbered from 0 and nothing else; -1 when unknown (the folder is
	// then read).
	int64 PayloadFilesOnDisk = -1;
};

void SortPayloadsNewestFirst(TArray<FVellmarkAnalyticsPayload>& Payloads);
