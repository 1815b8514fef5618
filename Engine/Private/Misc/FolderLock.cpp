#include "Misc/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <map>
#include <mutex>
#include <thread>

struct FFolderLock::FEntry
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
	std::map<FFolderKey, std::shared_ptr<FFolderLock::FEntry>>& Entries()
	{
		static std::map<FFolderKey, std::shared_ptr<FFolderLock::FEntry>> Map;
		return Map;
	}

	/**
	 * The process holding a flock on the file of Status, as the system's table of locks says, 0 when it does not.
	 * Lines read "1: FLOCK  ADVISORY  WRITE 1234 fe:00:5678 0 EOF"; a waiter's carry "->" and are passed over.
	 */
	int32 FlockHolder(const struct stat& Status)
	{
		std::FILE* Table = std::fopen("/proc/locks", "re");
		if (Table == nullptr)
		{
			return 0;
		}
		// The table has a line per lock of the whole system: read so far and no further.
		constexpr int MaxLines = 100000;
		int32 Found = 0;
		char Line[256];
		for (int Count = 0; Found == 0 && Count < MaxLines && std::fgets(Line, sizeof(Line), Table); ++Count)
		{
			char Kind[16];
			char Mode[16];
			int Pid = 0;
			unsigned Major = 0;
			unsigned Minor = 0;
			unsigned long long Inode = 0;
			if (std::sscanf(Line, "%*d: %15s %*s %15s %d %x:%x:%llu", Kind, Mode, &Pid, &Major, &Minor, &Inode) == 6 &&
			    std::string_view(Kind) == "FLOCK" && Major == major(Status.st_dev) && Minor == minor(Status.st_dev) &&
			    Inode == uint64(Status.st_ino) && Pid > 0)
			{
				Found = Pid;
			}
		}
		std::fclose(Table);
		return Found;
	}

	// A bounded wait for another thread of this process, asked again a little longer each time as the flock is. Not
	// a timed mutex: its wait on the steady clock is a call the thread sanitizer does not see, so it would take every
	// unlock after it for one of a mutex never locked.
	bool TryLockUntil(std::recursive_mutex& Mutex, std::chrono::steady_clock::time_point Deadline)
	{
		auto Pause = std::chrono::milliseconds(1);
		while (!Mutex.try_lock())
		{
			if (std::chrono::steady_clock::now() >= Deadline)
			{
				return false;
			}
			std::this_thread::sleep_for(Pause);
			Pause = std::min(Pause * 2, std::chrono::milliseconds(50));
		}
		return true;
	}
} // namespace

FFolderLock::FFolderLock(const FString& Folder)
{
	Take(Folder, nullptr);
}

FFolderLock::FFolderLock(const FString& Folder, std::chrono::milliseconds Wait)
{
	Take(Folder, &Wait);
}

void FFolderLock::Take(const FString& Folder, const std::chrono::milliseconds* Wait)
{
	const auto Deadline = std::chrono::steady_clock::now() + (Wait ? *Wait : std::chrono::milliseconds(0));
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
	if (Wait == nullptr)
	{
		Entry->Threads.lock();
	}
	else if (!TryLockUntil(Entry->Threads, Deadline))
	{
		bBusy = true;
		Holder = int32(::getpid());
		return;
	}
	bOwned = true;
	if (Entry->Depth++ > 0 || !bFolder)
	{
		return;
	}
	Entry->Fd = ::open(*Folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
	if (Entry->Fd < 0)
	{
		return;
	}
	// A bounded wait asks again and again, a little longer each time, until the deadline.
	auto Pause = std::chrono::milliseconds(5);
	while (::flock(Entry->Fd, Wait ? LOCK_EX | LOCK_NB : LOCK_EX) != 0)
	{
		if (errno == EINTR)
		{
			continue;
		}
		if (errno == EWOULDBLOCK && Wait != nullptr && std::chrono::steady_clock::now() < Deadline)
		{
			std::this_thread::sleep_for(Pause);
			Pause = std::min(Pause * 2, std::chrono::milliseconds(100));
			continue;
		}
		const bool bHeldElsewhere = errno == EWOULDBLOCK;
		::close(Entry->Fd);
		Entry->Fd = -1;
		if (bHeldElsewhere)
		{
			bBusy = true;
			Holder = FlockHolder(Info);
			--Entry->Depth;
			bOwned = false;
			Entry->Threads.unlock();
		}
		// Otherwise the folder cannot be locked at all: this process's threads still take turns.
		return;
	}
}

FFolderLock::~FFolderLock()
{
	if (!bOwned)
	{
		return;
	}
	if (--Entry->Depth == 0 && Entry->Fd >= 0)
	{
		// Closing the only descriptor of the open folder releases the lock.
		::close(Entry->Fd);
		Entry->Fd = -1;
	}
	Entry->Threads.unlock();
}

bool FFolderLock::IsLocked() const
{
	return bOwned && Entry->Fd >= 0;
}
