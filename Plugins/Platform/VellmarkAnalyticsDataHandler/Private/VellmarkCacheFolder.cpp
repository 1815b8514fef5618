/*
 * Wraps unlink, rename and folder sync so that each first calls one process-wide hook, held with
 * its mutex in function-local statics built on first use.
 */
#include "VellmarkCacheFolder.h"

#include "Misc/FolderSync.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <mutex>
#include <string>

namespace
{
	std::mutex& HookMutex()
	{
		static std::mutex Mutex;
		return Mutex;
	}

	std::function<void(const FString&)>& Hook()
	{
		static std::function<void(const FString&)> Function;
		return Function;
	}
} // namespace

namespace VellmarkAnalytics
{
	void SetFileStepHookForTesting(std::function<void(const FString& Path)> Function)
	{
		std::lock_guard Guard(HookMutex());
		Hook() = std::move(Function);
	}

	void FileStep(const FString& Path)
	{
		// The hook is copied under the mutex and called after its release, so it may itself
		// replace the hook without deadlock.
		std::function<void(const FString&)> Function;
		{
			std::lock_guard Guard(HookMutex());
			Function = Hook();
		}
		if (Function)
		{
			Function(Path);
		}
	}

	bool RemoveCacheFile(const FString& Path)
	{
		FileStep(Path);
		// ENOENT counts as success, so removing a file twice is harmless.
		return ::unlink(*Path) == 0 || errno == ENOENT;
	}

	bool RenameCacheFile(const FString& From, const FString& To)
	{
		FileStep(To);
		return std::rename(*From, *To) == 0;
	}

	bool SyncCacheFolder(const FString& Folder, FString* OutError)
	{
		FileStep(Folder);
		return SyncFolderEntries(Folder, OutError);
	}
} // namespace VellmarkAnalytics
