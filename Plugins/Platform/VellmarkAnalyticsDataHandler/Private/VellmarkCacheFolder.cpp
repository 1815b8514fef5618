#include "VellmarkCacheFolder.h"

#include "Misc/FolderSync.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>

struct FCacheFolderLock::FEntry
{
	std::recursive_mutex Threads;
	int Fd = -1;
	int Depth = 0;
};

namespace
{
	std::mutex& EntriesMutex()
	{
		static std::mutex Mutex;
		return Mutex;
	}

	// By the folder's device and inode: two spellings of one path are one lock (two flocks of one process on two
	// descriptors of a folder would wait for each other).
	using FFolderKey = std::pair<uint64, uint64>;
	std::map<FFolderKey, std::shared_ptr<FCacheFolderLock::FEntry>>& Entries()
	{
		static std::map<FFolderKey, std::shared_ptr<FCacheFolderLock::FEntry>> Map;
		return Map;
	}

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

FCacheFolderLock::FCacheFolderLock(const FString& Folder)
{
	struct stat Info;
	const bool bFolder = ::stat(*Folder, &Info) == 0 && S_ISDIR(Info.st_mode);
	const FFolderKey Key = bFolder ? FFolderKey(uint64(Info.st_dev), uint64(Info.st_ino)) : FFolderKey(~0ull, ~0ull);
	{
		std::lock_guard Guard(EntriesMutex());
		std::shared_ptr<FEntry>& Found = Entries()[Key];
		if (!Found)
		{
			Found = std::make_shared<FEntry>();
		}
		Entry = Found;
	}
	Entry->Threads.lock();
	if (Entry->Depth++ > 0 || !bFolder)
	{
		return;
	}
	Entry->Fd = ::open(*Folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
	if (Entry->Fd < 0)
	{
		return;
	}
	while (::flock(Entry->Fd, LOCK_EX) != 0)
	{
		if (errno != EINTR)
		{
			::close(Entry->Fd);
			Entry->Fd = -1;
			return;
		}
	}
}

FCacheFolderLock::~FCacheFolderLock()
{
	if (--Entry->Depth == 0 && Entry->Fd >= 0)
	{
		// Closing the only descriptor of the open directory releases the lock.
		::close(Entry->Fd);
		Entry->Fd = -1;
	}
	Entry->Threads.unlock();
}

bool FCacheFolderLock::IsLocked() const
{
	return Entry->Fd >= 0;
}

namespace VellmarkAnalytics
{
	void SetFileStepHookForTesting(std::function<void(const FString& Path)> Function)
	{
		std::lock_guard Guard(HookMutex());
		Hook() = std::move(Function);
	}

	void FileStep(const FString& Path)
	{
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
