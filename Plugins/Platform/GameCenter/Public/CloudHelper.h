#pragma once

// The one door to iCloud: the account and its user, the savegame and settings records of the private database and
// the public documents. One instance per process. Nothing here waits: every request that reports back does so later,
// through the registered callback, with one helper result record (see GameKitResults.h), on whatever thread CloudKit
// or the background queue answers on. The helper never touches game state.
//
// Savegame, settings and public records are types "Savegame", "Settings" and "PublicData", each with a single byte
// field "data". A savegame's Tag is its record's change tag, compared only for equality.
//
// SaveData, LoadSettings and SaveSettingsFiles may be called from the game thread while CloudKit's queues answer:
// the record cache is under the helper's lock and the flags are atomic. The rest is called on the main queue.

#include "CloudKitContainer.h"
#include "GameCenterSavegame.h"

#include <atomic>
#include <memory>
#include <mutex>

class CloudHelper : public std::enable_shared_from_this<CloudHelper>
{
public:
	using FCallback = void (*)(int32 Kind, const FString& Json);

	// The instance, made on first use.
	static CloudHelper& SharedCloudHelper();
	// Drops the instance, so the next use makes a fresh one over the current container provider (tests).
	static void ResetForTesting();

	// A second live instance is a fatal error.
	CloudHelper();
	~CloudHelper();
	CloudHelper(const CloudHelper&) = delete;
	CloudHelper& operator=(const CloudHelper&) = delete;

	void RegisterAsyncCallback(FCallback Callback);
	// Takes the default container once and listens for account changes.
	void InitCloud();
	// Checks the account, then fetches the user: kind 12. A 15 s watchdog answers "iCloud authentication timeout"
	// when neither came.
	void AuthenticateLocalPlayer();
	// Fetches the user without the account check: kind 12.
	void ReturnICloudUser();
	// Every savegame record, all batches: kind 3.
	void LoadSaves();
	// Saves one savegame container under its UUID, refusing to overwrite a copy that changed: kind 5.
	void SaveData(const FString& RecordName, const FString& ExistingTag, const TArray<uint8>& SaveData);
	// Deletes a savegame record when the cached copy carries the given tag; reports nothing.
	void DeleteSave(const FString& RecordName, const FString& ExistingTag);
	// Every settings record, all batches: kind 15.
	void LoadSettings();
	// One settings record per entry (key to JSON text), overwriting: kind 17.
	void SaveSettingsFiles(const TMap<FString, FString>& Files);
	void SetLastError(const FCloudErrorRef& Error);

	// Public documents.
	// Kind 7: the records found; ids that do not exist are absent.
	void LoadPublicData(const TArray<FString>& RecordIds);
	// Kind 6; an exhausted quota also starts DeleteOldestPublicData(100).
	void SavePublicData(const FString& RecordId, const FString& Data);
	void DeletePublicData(const FString& RecordId);
	// Deletes the Count least recently modified documents: kind 9.
	void DeleteOldestPublicData(uint64 Count);

	bool IsCloudAvailable() const { return m_isCloudAvailable.load(); }
	FCloudErrorRef GetLastError() const;
	// The cached savegame record's change tag, if the cache holds the name.
	std::optional<FString> GetCachedChangeTag(const FString& RecordName) const;

private:
	struct FQueryWalk;
	std::shared_ptr<ICloudContainer> Container() const;
	void Send(int32 Kind, const FString& Json) const;
	void SendNoContainer();
	void SendSaveResult(bool bSuccess, const FString& Message, ESaveFailureReason Reason, const TArray<uint8>& Data,
	                    const FString& Tag, const FCloudRecordRef& CloudRecord) const;
	// Runs a query of RecordType over every batch, under one 15 s watchdog that cancels the walk.
	void WalkQuery(const FString& RecordType, const char* What,
	               std::function<void(const FCloudRecordRef& Record)> OnRecord,
	               std::function<void(const FCloudErrorRef& Error)> OnDone);
	// Starts the next batch; the walk's lock is held.
	void ContinueWalk(const std::shared_ptr<FQueryWalk>& Walk, const std::optional<FCloudQueryCursor>& Cursor);
	void OnSaveCompleted(const FString& RecordName, const FString& ExistingTag, const TArray<uint8>& Data,
	                     const TArray<FCloudRecordRef>& Saved, const FCloudErrorRef& Error);

	std::atomic<bool> m_isCloudAvailable{false};
	FCloudErrorRef m_lastError;
	std::shared_ptr<ICloudContainer> m_container;
	std::map<FString, FCloudRecordRef, FStringCaseSensitiveLess> m_fetchedRecords;
	std::atomic<FCallback> m_callbackFunc{nullptr};
	std::atomic<bool> m_hasReturnedAuthCallback{false};

	mutable std::mutex Mutex;
	std::shared_ptr<void> AccountObserver;
};
