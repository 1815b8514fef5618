#include "Misc/StopSignalCleanup.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>

namespace
{
	// As many outputs and scratch folders as a process has open at once, with room to spare; an entry past them is
	// swept by the next write into its folder instead.
	constexpr int SlotCount = 64;
	enum : int
	{
		Free,
		Filling,
		Recorded,
		Removing, // the handler has it
	};

	struct FSlot
	{
		std::atomic<int> State{Free};
		int FolderFd = -1;
		bool bTree = false;
		char Name[256] = {};
	};
	static_assert(std::atomic<int>::is_always_lock_free, "the handler reads the slots' states");

	FSlot Slots[SlotCount];

	constexpr int StopSignals[] = {SIGINT, SIGTERM, SIGHUP};

	// getdents64's record: the C library's readdir allocates and locks, the system call does neither.
	struct FDirent64
	{
		uint64 Inode;
		int64 Offset;
		unsigned short Length;
		unsigned char Type;
		char Name[1];
	};

	bool IsDotOrDotDot(const char* Name)
	{
		return Name[0] == '.' && (Name[1] == '\0' || (Name[1] == '.' && Name[2] == '\0'));
	}

	// Removes the folder Name inside ParentFd and what it holds, a few levels deep: async-signal-safe (no allocation,
	// no lock), with a buffer on the stack for each level.
	void RemoveTree(int ParentFd, const char* Name, int Depth)
	{
		constexpr int MaxDepth = 8;
		const int Fd = ::openat(ParentFd, Name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
		if (Fd >= 0)
		{
			alignas(8) char Buffer[2048];
			// Removing entries while listing may skip some: list again until a pass finds nothing it can remove.
			for (int Pass = 0; Pass < 64; ++Pass)
			{
				bool bRemoved = false;
				::lseek(Fd, 0, SEEK_SET);
				for (;;)
				{
					const long Got = ::syscall(SYS_getdents64, Fd, Buffer, sizeof(Buffer));
					if (Got <= 0)
					{
						break;
					}
					for (long At = 0; At < Got;)
					{
						const FDirent64* Entry = reinterpret_cast<const FDirent64*>(Buffer + At);
						At += Entry->Length;
						if (IsDotOrDotDot(Entry->Name))
						{
							continue;
						}
						if (::unlinkat(Fd, Entry->Name, 0) == 0)
						{
							bRemoved = true;
						}
						else if ((errno == EISDIR || errno == EPERM) && Depth < MaxDepth)
						{
							RemoveTree(Fd, Entry->Name, Depth + 1);
							bRemoved = true;
						}
					}
				}
				if (!bRemoved)
				{
					break;
				}
			}
			::close(Fd);
		}
		::unlinkat(ParentFd, Name, AT_REMOVEDIR);
	}

	void OnStopSignal(int Signal)
	{
		const int SavedErrno = errno;
		for (FSlot& Slot : Slots)
		{
			int Expected = Recorded;
			if (!Slot.State.compare_exchange_strong(Expected, Removing))
			{
				continue;
			}
			if (Slot.bTree)
			{
				RemoveTree(Slot.FolderFd, Slot.Name, 0);
			}
			else
			{
				::unlinkat(Slot.FolderFd, Slot.Name, 0);
			}
		}
		// The process ends as the signal ends it by default, once this returns (the signal is held until then).
		struct sigaction Default = {};
		Default.sa_handler = SIG_DFL;
		sigemptyset(&Default.sa_mask);
		::sigaction(Signal, &Default, nullptr);
		::raise(Signal);
		errno = SavedErrno;
	}
} // namespace

namespace StopSignalCleanup
{
	void InstallHandlers()
	{
		static std::once_flag Once;
		std::call_once(Once, []
		{
			struct sigaction Action = {};
			Action.sa_handler = OnStopSignal;
			sigemptyset(&Action.sa_mask);
			for (const int Signal : StopSignals)
			{
				sigaddset(&Action.sa_mask, Signal);
			}
			for (const int Signal : StopSignals)
			{
				// A signal the caller ignores (a job started in the background) or handles itself stays so.
				struct sigaction Current = {};
				if (::sigaction(Signal, nullptr, &Current) == 0 && (Current.sa_flags & SA_SIGINFO) == 0 &&
				    Current.sa_handler == SIG_DFL)
				{
					::sigaction(Signal, &Action, nullptr);
				}
			}
		});
	}

	int Record(int FolderFd, const char* Name, bool bTree)
	{
		const size_t Length = std::strlen(Name);
		if (FolderFd < 0 || Length == 0 || Length >= sizeof(FSlot::Name))
		{
			return -1;
		}
		for (int Index = 0; Index < SlotCount; ++Index)
		{
			FSlot& Slot = Slots[Index];
			int Expected = Free;
			if (Slot.State.compare_exchange_strong(Expected, Filling))
			{
				Slot.FolderFd = FolderFd;
				Slot.bTree = bTree;
				std::memcpy(Slot.Name, Name, Length + 1);
				Slot.State.store(Recorded, std::memory_order_release);
				return Index;
			}
		}
		return -1;
	}

	void Forget(int Index)
	{
		if (Index >= 0 && Index < SlotCount)
		{
			// A slot the handler has taken stays taken: the process is ending.
			int Expected = Recorded;
			Slots[Index].State.compare_exchange_strong(Expected, Free);
		}
	}
}

FScopedStopCleanupFolder::FScopedStopCleanupFolder(const FString& Folder)
{
	std::string Path = Folder.ToStdString();
	while (Path.size() > 1 && Path.back() == '/')
	{
		Path.pop_back();
	}
	const size_t Slash = Path.find_last_of('/');
	const std::string Parent = Slash == std::string::npos ? "." : Slash == 0 ? "/" : Path.substr(0, Slash);
	const std::string Name = Slash == std::string::npos ? Path : Path.substr(Slash + 1);
	ParentFd = ::open(Parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
	if (ParentFd >= 0)
	{
		Slot = StopSignalCleanup::Record(ParentFd, Name.c_str(), /*bTree=*/true);
	}
}

FScopedStopCleanupFolder::~FScopedStopCleanupFolder()
{
	StopSignalCleanup::Forget(Slot);
	if (ParentFd >= 0)
	{
		::close(ParentFd);
	}
}
