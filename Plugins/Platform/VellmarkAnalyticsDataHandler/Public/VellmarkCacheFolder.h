#pragma once

// A cache folder that several processes use at once (two game starts, a collection beside a crash). Each one that
// changes the folder's files reads what is there, merges and writes under an exclusive lock on the folder itself
// (flock on the directory: no extra file), so no process writes over what another has just written.
//
// - The lock is re-entrant for the thread that holds it: a collector holding it may call a handler that takes it.
// - It comes before any other lock of its users: a handler takes it before its own, as the collector holding it and
//   calling in does.
// - Another thread of the same process waits as another process does.

#include "CoreMinimal.h"

#include <functional>
#include <memory>

class FCacheFolderLock
{
public:
	// Blocks until the folder is this thread's. A folder that cannot be opened is not locked (IsLocked false); the
	// caller goes on, as it would without other processes.
	explicit FCacheFolderLock(const FString& Folder);
	~FCacheFolderLock();
	FCacheFolderLock(const FCacheFolderLock&) = delete;
	FCacheFolderLock& operator=(const FCacheFolderLock&) = delete;

	bool IsLocked() const;

	struct FEntry;

private:
	std::shared_ptr<FEntry> Entry;
};

namespace VellmarkAnalytics
{
	// Tests stop a process at a chosen file step: the hook runs before every rename, removal and folder flush the
	// cache and the crash collector make (durable writes also ask FFileHelper's write-fault hook before their rename).
	void SetFileStepHookForTesting(std::function<void(const FString& Path)> Hook);
	void FileStep(const FString& Path);
	// Removes a cache file after the step hook; true when it is gone (or never was).
	bool RemoveCacheFile(const FString& Path);
	// Renames a cache file after the step hook.
	bool RenameCacheFile(const FString& From, const FString& To);
	// Flushes the folder's entries (the renames made in it) to disk after the step hook, which is given the folder;
	// false, with the reason, when that fails.
	bool SyncCacheFolder(const FString& Folder, FString* OutError = nullptr);
} // namespace VellmarkAnalytics
