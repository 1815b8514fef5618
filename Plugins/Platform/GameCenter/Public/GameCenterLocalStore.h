#pragma once

// The device's own copy of the savegames and roaming settings, and the documents published from the bundle. All
// file work runs in background jobs that work on copies taken when they are made and hand one result record (a
// kind number and its JSON text, see GameKitResults.h) back through the subsystem's result sink:
//
//   job (worker thread) -> sink delegate -> ReportGameCenterResult -> GGameCenterResultCallback
//     -> HandleGKCallbackOnGameThread -> HandleGKCallback (game thread)
//
// Folders (absolute, each ending with "/"):
//   <Application Support>/Savegames/<Base64(user key)>/<UUID>.save   the saves; "Unclaimed" is a key like others
//   <Documents>/Savegames/...                                      older layout, migrated on every load of saves
//   <Application Support>/Settings/<folder>/<Game Center key>.settings   settings; <Caches>/Settings/... is older
//
// Every message goes through the platform log hook (FAppleSDKUtils::Log): 0 information, 2 errors.

#include "CoreMinimal.h"

#include "Core/QueuedThreadPool.h"
#include "GameKitResults.h"
#include "Core/GameThreadDelivery.h"

#include <mutex>

// ---- The result road ----------------------------------------------------------------------------------------------

using FGameCenterResultFunction = TFunction<void(int32 Code, const FString& Text)>;

// The small object a subsystem owns through a shared pointer; jobs keep a weak reference, so a job that ends after
// the subsystem is gone finds nothing to deliver to.
class FGameCenterCallbackSink
{
public:
	void Bind(FGameCenterResultFunction InDelegate);
	void Unbind();
	// Runs the delegate on the calling thread when it is bound.
	void Execute(int32 Code, const FString& Text) const;

private:
	mutable std::mutex Mutex;
	FGameCenterResultFunction Delegate;
};

using FGameCenterCallbackSinkRef = TSharedPtr<FGameCenterCallbackSink>;

// The module-wide callable results go to: empty at start-up, set by the subsystem when it begins, cleared when it
// shuts down. Safe from any thread; a result that arrives while it is empty is dropped.
class FGameCenterResultCallback
{
public:
	void Set(FGameCenterResultFunction InCallback);
	void Reset();
	bool IsSet() const;
	// False when nothing was set.
	bool Call(int32 Code, const FString& Text) const;

private:
	mutable std::mutex Mutex;
	FGameCenterResultFunction Callback;
};

extern FGameCenterResultCallback GGameCenterResultCallback;

// What the sink's delegate and the platform-side helpers call, on any thread.
void ReportGameCenterResult(int32 Code, const FString& Text);

// Applies one result to Handler on the game thread: at once when already there, else as a posted task that holds
// only a weak handle and drops itself when the handler has died meanwhile.
template <typename T>
void HandleGKCallbackOnGameThread(const TWeakObjectPtr<T>& Handler, int32 Code, const FString& Text)
{
	static_assert(std::is_base_of_v<IGameCenterResultHandler, T>, "the handler applies result records");
	DeliverToGameThread(Handler, [Code, Text](T& Object) { HandleGKCallback(Object, Code, Text); });
}

// ---- Jobs ---------------------------------------------------------------------------------------------------------

// A job runs its body and deletes itself, whether a worker takes it or the pool abandons it. Start one with
// QueueWork (Core/QueuedThreadPool.h): with no pool it runs at once on the calling thread.
class FGameCenterWork : public IQueuedWork
{
public:
	void DoThreadedWork() final;
	void Abandon() final;

protected:
	explicit FGameCenterWork(const FGameCenterCallbackSinkRef& Sink);
	virtual void Run() = 0;

	template <typename TResult>
	void Report(int32 Code, const TResult& Result) const
	{
		Deliver(Code, JsonStructToString(Result));
	}

private:
	void Deliver(int32 Code, const FString& Text) const;

	TWeakPtr<FGameCenterCallbackSink> Sink;
};

// Migrates the older save folder, runs the clean-up list, then reads every save of the user key (kind 2).
class FLoadSavesWork : public FGameCenterWork
{
public:
	FLoadSavesWork(const FGameCenterCallbackSinkRef& Sink, const FString& UserKey);

protected:
	void Run() override;

private:
	const FString UserKey;
};

// Stamps and writes one save (kind 5). An empty user key writes into the folder of "Unclaimed"; TakeOwnership then
// removes the unclaimed copy.
class FWriteSaveWork : public FGameCenterWork
{
public:
	FWriteSaveWork(const FGameCenterSavegame& Savegame, ESaveType SaveType, const FGameCenterCallbackSinkRef& Sink,
	               const FString& UserKey);

protected:
	void Run() override;

private:
	FGameCenterSavegame Savegame;
	const ESaveType SaveType;
	const FString UserKey;
};

// Deletes the saves of ToDelete, then writes the claimed saves of ToWrite as given (kind 4). The user key is used
// as it is, also when empty.
class FSaveLocalSavesWork : public FGameCenterWork
{
public:
	FSaveLocalSavesWork(const FGameCenterCallbackSinkRef& Sink, const FString& UserKey,
	                    const TArray<FGameCenterSavegame>& ToWrite, const TArray<FGameCenterSavegame>& ToDelete);

protected:
	void Run() override;

private:
	const FString UserKey;
	const TArray<FGameCenterSavegame> ToWrite;
	const TArray<FGameCenterSavegame> ToDelete;
};

// The settings jobs of one folder run one after another in the order they were made, whatever the pool does, so
// the map made last is the one on disk.
class FSettingsWork : public FGameCenterWork
{
public:
	~FSettingsWork() override;

protected:
	FSettingsWork(const FGameCenterCallbackSinkRef& Sink, const FString& CloudUserId);
	void Run() final;
	virtual void RunInTurn() = 0;

	const FString SettingsDir;

private:
	uint64 Ticket = 0;
	bool bRan = false;
};

// Migrates the older settings folder, then reads every settings file of the iCloud user (kind 14).
class FLoadSettingsWork : public FSettingsWork
{
public:
	FLoadSettingsWork(const FGameCenterCallbackSinkRef& Sink, const FString& CloudUserId);

protected:
	void RunInTurn() override;
};

// Writes one file per Game Center key of the map (kind 16). Success is reported even when a file failed (it is
// logged): the caller's next step works from the map in memory.
class FSaveSettingsWork : public FSettingsWork
{
public:
	FSaveSettingsWork(const FGameCenterCallbackSinkRef& Sink, const FString& CloudUserId,
	                  const TMap<FString, FRoamingSettingsFile>& SettingsFiles);

protected:
	void RunInTurn() override;

private:
	const TMap<FString, FRoamingSettingsFile> SettingsFiles;
};

// Copies a packaged content file of the bundle into Documents (kind 18). FreeSpace is the Documents volume's free
// bytes measured when the job was made.
class FPublishDocumentWork : public FGameCenterWork
{
public:
	FPublishDocumentWork(const FGameCenterCallbackSinkRef& Sink, const FString& RelativeSource,
	                     const FString& Destination, int64 FreeSpace);

protected:
	void Run() override;

private:
	const FString RelativeSource;
	const FString Destination;
	const int64 FreeSpace;
};

// Measures the free space of Documents and queues the copy.
void PublishDocument(const FGameCenterCallbackSinkRef& Sink, const FString& RelativeSource,
                     const FString& Destination);

// ---- The steps the jobs are made of -------------------------------------------------------------------------------

// The save folder of a user key: Base64 of its UTF-8 bytes below Savegames/ of Application Support (or of
// Documents, the older layout). An empty key gives Savegames/ itself.
FString GetUserSaveDir(const FString& UserKey, bool bOldLayout);
// The settings folder of an iCloud user id: "NoCloudUser" for an empty id or "Unknown", else Base64 of the id.
FString GetUserSettingsDir(const FString& CloudUserId);

// One entry of a folder migration: a folder is made at its place below Destination, a file copied there through a
// ".new" file and then deleted. A file already at the destination wins. bFailed is set when a copy failed.
void MigrateSaveDirectory(const FString& Source, const FString& Destination, const FString& Entry, bool bIsDirectory,
                          bool& bFailed);
// Moves the tree Source into Destination entry by entry and deletes Source when nothing failed.
void MigrateFolder(const FString& Source, const FString& Destination);
void MigrateSavegameFolder();
void MigrateSettingsFolder();
// Deletes the files that "EngineFileCleanupList" of [Vellmark] names relative to Documents; an item that would lead
// out of the app's user folder is refused and logged.
void CleanupEngineFiles();

// The saves the loader finds for a user key: the user's and the unclaimed saves of Application Support, then, when
// the older folders differ, those of Documents. A UUID already listed is not listed again; unclaimed saves always
// are. Reads only.
FLoadSavegamesReturn LoadAllSaves(const FString& UserKey);
// The folders LoadAllSaves reads for a user key, in its order: the user's folder, then the unclaimed one, of each
// layout it reads.
TArray<FString> GetUserSaveDirs(const FString& UserKey);
// Every settings file of the folder, by Game Center key ("<key>.settings"). Reads only.
FLoadSettingsFilesReturn LoadSettingsFiles(const FString& SettingsDir);

// Outside text (configured items, content-given names) joined to one of the app's folders must stay within the app's
// own storage, the folder that holds Application Support, Documents and Caches.
bool StaysInAppStorage(const FString& Path);

// Whether a Game Center key may name a settings file: no "/", "\", "..", NUL or other control character.
bool IsSafeSettingsKey(const FString& Key);

// The order of the savegame list: the pairs of the Game Center player first, then the most recently modified.
bool CompareSavegamePairs(const FString& GameCenterUserID, const FGameCenterSavegamePair& A,
                          const FGameCenterSavegamePair& B);
