#pragma once

// A cache folder that several processes use at once (two game starts, a collection beside a crash). Each one that
// changes the folder's files reads what is there, merges and writes under the folder's lock (FFolderLock), so no
// process writes over what another has just written. The lock comes before any other lock of its users: a handler
// takes it before its own, as the collector holding it and calling in does.

#include "CoreMinimal.h"
#include "Misc/FolderLock.h"

#include <functional>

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
