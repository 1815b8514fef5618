#pragma once

#include "Http/Http.h"
#include "VellmarkAnalyticsDataHandler.h"
#include "VellmarkCacheFolder.h"
#include "VellmarkCachedEvents.h"

#include <map>
#include <mutex>
#include <optional>
#include <unordered_set>

class FJsonCompactWriter;

// Sets of content hashes, asked only whether they hold one and never walked, so their order cannot show.
using FContentHashSet = std::unordered_set<uint64>;

// Which file a path names, so a save can tell a file it left from one another process has written since.
struct FCacheFileIdentity
{
	uint64 Inode = 0;
	int64 Size = -1;
	int64 ModifiedNs = 0;
	bool IsFile() const { return Size >= 0; }
	bool operator==(const FCacheFileIdentity& Other) const
	{
		return Inode == Other.Inode && Size == Other.Size && ModifiedNs == Other.ModifiedNs;
	}
};

// What a save found or left in one numbered payload file.
struct FCachedPayloadState
{
	FCacheFileIdentity Identity;
	// Of the file's bytes.
	uint64 Hash = 0;
	bool bValid = false;
	FDateTime Created;
};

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
	// bDropOthers: the files of other processes go too (the reset switch, a cache switched off).
	void SaveCacheFiles(bool bEvents, bool bPayloads, bool bDropOthers);
	void SaveEventsFile(const FString& Dir, bool bDropOthers);
	void SavePayloadFiles(const FString& Dir, bool bDropOthers);
	void ForgetCacheFiles();
	bool IsPayloadOnDisk(const FGuid& Id) const;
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
	bool PendingPayloadsAtCap() const;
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
	FCachedEventTexts CachedEvents;
	TArray<FVellmarkAnalyticsPayload> OtherPayloads;
	TArray<FVellmarkAnalyticsPayload> PendingPayloads;
	// The text storage of the last dropped or delivered payload: the next payload is written into it, so building
	// one touches memory already mapped instead of faulting in fresh pages for every large body.
	std::string SpareBody;
	// The memory of the events of the last payload built, and the text storage each event is written into, so
	// recording and building a payload do not allocate once the first payload is built.
	FCachedEventTexts SpareEvents;
	std::string EventScratch;
	static constexpr size_t MaxEventScratchBytes = 16 * 1024;
	// Keeps the largest body storage of Payloads as the spare, then empties the list.
	void ReleasePayloads(TArray<FVellmarkAnalyticsPayload>& Payloads);
	void ReleasePayload(FVellmarkAnalyticsPayload& Payload);
	// Lock order: the cache folder's lock (FFolderLock), then Mutex. The crash collector holds the folder's lock
	// while it calls in, so Mutex is never held while waiting for the folder: a path that saves or loads the cache
	// takes both through FCacheLock, and none calls it with Mutex already held.
	mutable std::recursive_mutex Mutex;
	class FCacheLock
	{
	public:
		explicit FCacheLock(FVellmarkAnalyticsDataHandlerImpl& Handler);
		const FString& Dir() const { return Folder; }

	private:
		FString Folder;
		std::optional<FFolderLock> FolderLock;
		std::unique_lock<std::recursive_mutex> Lock;
	};
	// Every request made and not answered yet, so Initialize and destruction can cancel them all.
	TArray<FHttpRequestPtr> Requests;
	FString CacheDir;
	FString CategoryName = "LogVellmarkAnalytics";
	ELogVerbosity::Type Verbosity = ELogVerbosity::Display;
	FString BuildInfoKey;
	FString BuildInfoJson;
	FString DeviceInfoJson;
	// "events.cache" as the last save left it: other processes' lines first, then EventsOnDisk leading events of
	// CachedEvents (-1: unknown), the last of them hashed to LastEventOnDisk.
	FCacheFileIdentity EventsFile;
	int64 EventsOnDisk = -1;
	uint64 LastEventOnDisk = 0;
	TArray<FString> ForeignEventLines;
	// The hashes of event lines and payload files this handler has read or written: one of them found on disk and
	// no longer held was delivered or built into a payload here; any other is another process's and is kept.
	FContentHashSet KnownEvents;
	FContentHashSet KnownPayloads;
	// The numbered payload files as the last save left them, and the hashes of every payload on disk then.
	std::map<int64, FCachedPayloadState> PayloadFiles;
	FContentHashSet PayloadsOnDisk;
	// The file hash of each payload in memory, by id, with the user id and time it was taken over (a payload's body
	// never changes, its user id may): set as a payload is built and kept by each save, so a save hashes only the
	// payloads it has not seen (restored ones, or those that changed user).
	struct FPayloadHashMemo
	{
		std::string UserId;
		FDateTime Created;
		size_t BodyBytes = 0;
		uint64 Hash = 0;
	};
	std::map<FGuid, FPayloadHashMemo> PayloadHashes;
	uint64 HashOfPayload(const FVellmarkAnalyticsPayload& Payload) const;
};

void SortPayloadsNewestFirst(TArray<FVellmarkAnalyticsPayload>& Payloads);
