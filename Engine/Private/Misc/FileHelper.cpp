#include "Misc/FileHelper.h"
#include "Misc/DurableFileWriter.h"
#include "Misc/FolderSync.h"
#include "Misc/StopSignalCleanup.h"

#include "Core/Containers.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <signal.h>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace
{
	std::mutex WriteFaultMutex;
	FFileHelper::FWriteFaultHook WriteFaultHook;

	FFileHelper::FWriteFaultHook FolderSyncFaultHook;
	std::atomic<uint64> FailedWrites{0};

	int AskFaultHook(const FFileHelper::FWriteFaultHook& Hook, const FString& Filename)
	{
		std::lock_guard<std::mutex> Lock(WriteFaultMutex);
		return Hook ? Hook(Filename) : 0;
	}

	void SetError(FString* OutError, const FString& Message)
	{
		if (OutError)
		{
			*OutError = Message;
		}
	}

	FString ErrnoText(const char* What, const FString& Path, int Error)
	{
		return FString::Printf("%s '%s': %s", What, *Path, std::strerror(Error));
	}

	void AppendUtf8(std::string& Out, uint32 CodePoint)
	{
		Out += FString::Chr(CodePoint).ToStdString();
	}

	std::string Utf16ToUtf8(const uint8* Data, size_t Size, bool bBigEndian)
	{
		std::string Out;
		for (size_t Index = 0; Index + 1 < Size; Index += 2)
		{
			uint32 Unit = bBigEndian ? (uint32(Data[Index]) << 8 | Data[Index + 1])
			                         : (uint32(Data[Index + 1]) << 8 | Data[Index]);
			if (Unit >= 0xD800 && Unit <= 0xDBFF && Index + 3 < Size)
			{
				const uint32 Low = bBigEndian ? (uint32(Data[Index + 2]) << 8 | Data[Index + 3])
				                              : (uint32(Data[Index + 3]) << 8 | Data[Index + 2]);
				if (Low >= 0xDC00 && Low <= 0xDFFF)
				{
					Unit = 0x10000 + ((Unit - 0xD800) << 10) + (Low - 0xDC00);
					Index += 2;
				}
			}
			AppendUtf8(Out, Unit);
		}
		return Out;
	}
} // namespace

bool FFileHelper::LoadFileToArray(TArray<uint8>& Result, const FString& Filename, FString* OutError)
{
	std::ifstream File(Filename.ToStdString(), std::ios::binary);
	if (!File)
	{
		SetError(OutError, ErrnoText("cannot open", Filename, errno));
		return false;
	}
	std::error_code Error;
	if (std::filesystem::is_directory(Filename.ToStdString(), Error))
	{
		SetError(OutError, FString::Printf("cannot read '%s': it is a folder", *Filename));
		return false;
	}
	TArray<uint8> Bytes((std::istreambuf_iterator<char>(File)), std::istreambuf_iterator<char>());
	if (File.bad())
	{
		SetError(OutError, FString::Printf("cannot read '%s'", *Filename));
		return false;
	}
	Result = std::move(Bytes);
	return true;
}

FString FFileHelper::BytesToString(const uint8* Data, size_t Size)
{
	if (Size >= 3 && Data[0] == 0xEF && Data[1] == 0xBB && Data[2] == 0xBF)
	{
		return FString(reinterpret_cast<const char*>(Data + 3), Size - 3);
	}
	if (Size >= 2 && ((Data[0] == 0xFF && Data[1] == 0xFE) || (Data[0] == 0xFE && Data[1] == 0xFF)))
	{
		return FString(Utf16ToUtf8(Data + 2, Size - 2, Data[0] == 0xFE));
	}
	return FString(reinterpret_cast<const char*>(Data), Size);
}

bool FFileHelper::LoadFileToString(FString& Result, const FString& Filename, FString* OutError)
{
	TArray<uint8> Bytes;
	if (!LoadFileToArray(Bytes, Filename, OutError))
	{
		return false;
	}
	Result = BytesToString(Bytes.data(), Bytes.size());
	return true;
}

bool FFileHelper::LoadFileToStringArray(TArray<FString>& Result, const FString& Filename, FString* OutError)
{
	FString Text;
	if (!LoadFileToString(Text, Filename, OutError))
	{
		return false;
	}
	Text.ParseIntoArrayLines(Result, false);
	return true;
}

bool FFileHelper::SaveArrayToFile(const TArray<uint8>& Data, const FString& Filename, FString* OutError)
{
	return SaveBytesToFile(Data.data(), Data.size(), Filename, OutError);
}

bool FFileHelper::SaveStringToFile(const FString& Text, const FString& Filename, FString* OutError)
{
	return SaveBytesToFile(Text.View().data(), Text.View().size(), Filename, OutError);
}

bool FFileHelper::SaveStringToFile(const FString& Text, const FString& Filename, EEncodingOptions Encoding,
                                   FString* OutError, bool bMakeFolders)
{
	if (Encoding == EEncodingOptions::ForceUTF8WithoutBOM || Text.IsAscii())
	{
		return SaveBytesToFile(Text.View().data(), Text.View().size(), Filename, OutError, bMakeFolders);
	}
	TArray<uint8> Bytes{0xFF, 0xFE};
	const auto PutUnit = [&Bytes](uint32 Unit)
	{
		Bytes.push_back(static_cast<uint8>(Unit & 0xFF));
		Bytes.push_back(static_cast<uint8>(Unit >> 8));
	};
	for (const uint32 CodePoint : Text.ToCodePoints())
	{
		if (CodePoint >= 0x10000)
		{
			PutUnit(0xD800 + ((CodePoint - 0x10000) >> 10));
			PutUnit(0xDC00 + ((CodePoint - 0x10000) & 0x3FF));
		}
		else
		{
			PutUnit(CodePoint);
		}
	}
	return SaveBytesToFile(Bytes.data(), Bytes.size(), Filename, OutError, bMakeFolders);
}

void FFileHelper::SetWriteFaultHook(FWriteFaultHook Hook)
{
	std::lock_guard<std::mutex> Lock(WriteFaultMutex);
	WriteFaultHook = std::move(Hook);
}

void FFileHelper::SetFolderSyncFaultHook(FWriteFaultHook Hook)
{
	std::lock_guard<std::mutex> Lock(WriteFaultMutex);
	FolderSyncFaultHook = std::move(Hook);
}

uint64 FFileHelper::FailedWriteCount()
{
	return FailedWrites.load();
}

void FFileHelper::CountFailedWrite()
{
	++FailedWrites;
}

bool FFileHelper::SaveBytesToFile(const void* Data, size_t Size, const FString& Filename, FString* OutError,
                                  bool bMakeFolders)
{
	FDurableFileWriter Writer;
	if (Writer.Open(Filename, bMakeFolders) && Writer.Write(Data, Size) && Writer.Commit())
	{
		return true;
	}
	SetError(OutError, Writer.Error());
	return false;
}


namespace
{
	/** Folder and name of a path: "a/b" -> "a", "b"; "b" -> ".", "b"; "/b" -> "/", "b". */
	void SplitPath(const std::string& Path, std::string& OutFolder, std::string& OutName)
	{
		const size_t Slash = Path.find_last_of('/');
		if (Slash == std::string::npos)
		{
			OutFolder = ".";
			OutName = Path;
			return;
		}
		OutFolder = Slash == 0 ? std::string("/") : Path.substr(0, Slash);
		OutName = Path.substr(Slash + 1);
	}

	/** Whether the link whose lstat is Link lives in /proc: a descriptor's (/proc/self/fd/N) or another of its own. */
	bool IsProcLink(const struct stat& Link)
	{
		struct stat Proc;
		return ::lstat("/proc/self", &Proc) == 0 && Proc.st_dev == Link.st_dev;
	}

	/**
	 * The file a chain of symbolic links at Path ends in (Path itself when it is none): replacing that file keeps the
	 * link. The folders on the way are not resolved; the rename happens inside the last one. A link of /proc on the way
	 * (/dev/stderr, /dev/fd/3) stands for an open file, not a name: bOutProcLink, with OutResolved that link. False
	 * with the errno.
	 */
	bool ResolveLinks(const std::string& Path, std::string& OutResolved, bool& bOutProcLink, int& OutErrno)
	{
		constexpr int MaxLinks = 40; // as the kernel's own bound (ELOOP)
		bOutProcLink = false;
		std::string Current = Path;
		for (int Hop = 0; Hop <= MaxLinks; ++Hop)
		{
			struct stat Link;
			if (::lstat(Current.c_str(), &Link) != 0)
			{
				if (errno == ENOENT)
				{
					OutResolved = Current; // a new file (or a link to one not made yet)
					return true;
				}
				OutErrno = errno;
				return false;
			}
			if (!S_ISLNK(Link.st_mode))
			{
				OutResolved = Current;
				return true;
			}
			if (IsProcLink(Link))
			{
				OutResolved = Current;
				bOutProcLink = true;
				return true;
			}
			char Buffer[PATH_MAX];
			const ssize_t Length = ::readlink(Current.c_str(), Buffer, sizeof(Buffer));
			if (Length < 0 || size_t(Length) >= sizeof(Buffer))
			{
				OutErrno = Length < 0 ? errno : ENAMETOOLONG;
				return false;
			}
			std::string Next(Buffer, size_t(Length));
			if (Next.empty())
			{
				OutErrno = ENOENT;
				return false;
			}
			if (Next[0] != '/')
			{
				std::string Folder;
				std::string Name;
				SplitPath(Current, Folder, Name);
				Next = Folder + "/" + Next;
			}
			Current = std::move(Next);
		}
		OutErrno = ELOOP;
		return false;
	}

	/** This process's descriptor that the /proc link Path stands for (its last part names it), else -1. */
	int OwnDescriptorOf(const std::string& Path)
	{
		std::string Folder;
		std::string Name;
		SplitPath(Path, Folder, Name);
		if (Name.empty() || Name.size() > 9 || !std::all_of(Name.begin(), Name.end(), [](char C) { return C >= '0' && C <= '9'; }))
		{
			return -1;
		}
		const int Fd = std::stoi(Name);
		struct stat Named;
		struct stat Own;
		// Another process's descriptor of the same number holds another file, or is found apart by the comparison.
		return ::stat(Path.c_str(), &Named) == 0 && ::fstat(Fd, &Own) == 0 && Named.st_dev == Own.st_dev &&
		               Named.st_ino == Own.st_ino
		           ? Fd
		           : -1;
	}

	/** Why Filename cannot be written when its Folder is not one, empty when it is (or when stat cannot say). */
	FString MissingFolder(const FString& Filename, const std::string& Folder)
	{
		struct stat Status;
		if (::stat(Folder.c_str(), &Status) == 0)
		{
			return S_ISDIR(Status.st_mode)
			           ? FString()
			           : FString::Printf("cannot write '%s': '%s' is not a folder", *Filename, Folder.c_str());
		}
		if (errno == ENOENT || errno == ENOTDIR)
		{
			return FString::Printf("cannot write '%s': there is no folder '%s'", *Filename, Folder.c_str());
		}
		return FString(); // any other reason is told by the step that meets it
	}

	/** Makes Folder and its missing parents (as mkdir -p); false with the errno of the first that fails. */
	bool MakeFolders(const std::string& Folder, int& OutErrno)
	{
		struct stat Status;
		if (::stat(Folder.c_str(), &Status) == 0)
		{
			OutErrno = ENOTDIR;
			return S_ISDIR(Status.st_mode);
		}
		if (errno != ENOENT)
		{
			OutErrno = errno;
			return false;
		}
		std::string Parent;
		std::string Name;
		SplitPath(Folder, Parent, Name);
		if (Parent != Folder && !Name.empty() && Name != "." && Name != ".." && !MakeFolders(Parent, OutErrno))
		{
			return false;
		}
		if (::mkdir(Folder.c_str(), 0777) != 0 && errno != EEXIST)
		{
			OutErrno = errno;
			return false;
		}
		return true;
	}

	constexpr std::string_view TemporaryMark = ".tmp.";

	bool IsDigits(std::string_view Text)
	{
		return !Text.empty() && Text.size() <= 10 &&
		       std::all_of(Text.begin(), Text.end(), [](char C) { return C >= '0' && C <= '9'; });
	}

	/** Whether Name is a writer's temporary: "." Lead ".tmp." pid "." counter, Lead not empty. */
	bool IsTemporaryName(std::string_view Name)
	{
		const size_t LastDot = Name.rfind('.');
		if (Name.size() < 2 || Name[0] != '.' || LastDot == std::string_view::npos || !IsDigits(Name.substr(LastDot + 1)))
		{
			return false;
		}
		const size_t PidDot = Name.rfind('.', LastDot - 1);
		if (PidDot == std::string_view::npos || !IsDigits(Name.substr(PidDot + 1, LastDot - PidDot - 1)))
		{
			return false;
		}
		const size_t Mark = PidDot + 1 - TemporaryMark.size();
		return PidDot + 1 > TemporaryMark.size() + 1 && Name.substr(Mark, TemporaryMark.size()) == TemporaryMark;
	}

	/**
	 * The temporary of Name: "." Name ".tmp." pid "." counter, Name cut (at a character's start) so the whole is no
	 * longer than the folder takes: any name the folder holds gets a temporary.
	 */
	std::string TemporaryNameFor(const std::string& Name, long MaxName, uint32 Counter)
	{
		const std::string Tail = std::string(TemporaryMark) + std::to_string(::getpid()) + "." + std::to_string(Counter);
		const size_t Limit = MaxName > 0 ? size_t(std::min<long>(MaxName, NAME_MAX)) : size_t(NAME_MAX);
		size_t Lead = Name.size();
		if (1 + Lead + Tail.size() > Limit)
		{
			Lead = Limit > Tail.size() + 2 ? Limit - Tail.size() - 1 : 1;
			while (Lead > 1 && (static_cast<unsigned char>(Name[Lead]) & 0xC0) == 0x80)
			{
				--Lead;
			}
		}
		return "." + Name.substr(0, Lead) + Tail;
	}

	/**
	 * Removes the temporaries in the folder open as FolderFd whose writers died (killed midway), whatever file they
	 * were for: each live writer holds a flock on its own, so one that can be locked is nobody's. One of this process
	 * is held by its writer too.
	 */
	void RemoveDeadWritersTemporaries(int FolderFd)
	{
		const int ListFd = ::fcntl(FolderFd, F_DUPFD_CLOEXEC, 3);
		DIR* const Folder = ListFd >= 0 ? ::fdopendir(ListFd) : nullptr;
		if (Folder == nullptr)
		{
			if (ListFd >= 0)
			{
				::close(ListFd);
			}
			return;
		}
		::rewinddir(Folder);
		// A folder of many files is looked through only so far: what is left waits for a later write.
		constexpr uint32 MaxEntries = 65536;
		uint32 Seen = 0;
		for (const dirent* Entry = ::readdir(Folder); Entry != nullptr && Seen < MaxEntries;
		     Entry = ::readdir(Folder), ++Seen)
		{
			if (!IsTemporaryName(Entry->d_name))
			{
				continue;
			}
			int Fd = ::openat(FolderFd, Entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
			if (Fd < 0 && errno == EACCES)
			{
				Fd = ::openat(FolderFd, Entry->d_name, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
			}
			if (Fd < 0)
			{
				continue;
			}
			struct stat Status;
			if (::fstat(Fd, &Status) == 0 && S_ISREG(Status.st_mode) && ::flock(Fd, LOCK_EX | LOCK_NB) == 0)
			{
				::unlinkat(FolderFd, Entry->d_name, 0);
			}
			::close(Fd);
		}
		::closedir(Folder);
	}
} // namespace

int StandardStreamFdOf(const struct stat& Status)
{
	for (const int StandardFd : {1, 2})
	{
		struct stat Standard;
		if (::fstat(StandardFd, &Standard) == 0 && Standard.st_dev == Status.st_dev && Standard.st_ino == Status.st_ino)
		{
			return StandardFd;
		}
	}
	return -1;
}

FDurableFileWriter::~FDurableFileWriter()
{
	Discard();
}

void FDurableFileWriter::Fail(const FString& Message)
{
	if (ErrorText.IsEmpty())
	{
		ErrorText = Message;
		FFileHelper::CountFailedWrite();
	}
}

bool FDurableFileWriter::OpenInPlace(const std::string& Path, int ExistingFd)
{
	if (ExistingFd >= 0)
	{
		// A standard stream, or a descriptor named through /proc: a copy of it, so the bytes land where it stands
		// rather than over what it wrote.
		Fd = ::fcntl(ExistingFd, F_DUPFD_CLOEXEC, 3);
	}
	else
	{
		// A pipe nobody reads would hold the writer forever: it is refused (ENXIO) instead of waited for.
		Fd = ::open(Path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
		if (Fd >= 0)
		{
			const int Flags = ::fcntl(Fd, F_GETFL);
			if (Flags < 0 || ::fcntl(Fd, F_SETFL, Flags & ~O_NONBLOCK) != 0)
			{
				const int Error = errno;
				::close(Fd);
				Fd = -1;
				errno = Error;
			}
		}
	}
	if (Fd < 0)
	{
		Fail(errno == ENXIO ? FString::Printf("cannot write '%s': nothing reads it (a pipe without a reader, or a "
		                                      "socket)", *Target)
		                    : ErrnoText("cannot write", Target, errno));
		return false;
	}
	bInPlace = true;
	return true;
}

bool FDurableFileWriter::OpenTemporary(const std::string& Name, unsigned Mode)
{
	static std::atomic<uint32> Counter{0};
	const long MaxName = ::fpathconf(FolderFd, _PC_NAME_MAX);
	// A name taken already is a dead writer's of the same process id; one a sweeper removed before this writer
	// locked it is made again.
	for (int Attempt = 0; Attempt < 64; ++Attempt)
	{
		const std::string Candidate = TemporaryNameFor(Name, MaxName, Counter.fetch_add(1));
		Fd = ::openat(FolderFd, Candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode_t(Mode));
		if (Fd < 0)
		{
			if (errno == EEXIST)
			{
				continue;
			}
			Fail(ErrnoText("cannot write", Target, errno));
			return false;
		}
		while (::flock(Fd, LOCK_EX) != 0 && errno == EINTR)
		{
		}
		struct stat Opened;
		struct stat Named;
		if (::fstat(Fd, &Opened) == 0 && ::fstatat(FolderFd, Candidate.c_str(), &Named, AT_SYMLINK_NOFOLLOW) == 0 &&
		    Opened.st_dev == Named.st_dev && Opened.st_ino == Named.st_ino)
		{
			TemporaryName = Candidate;
			CleanupSlot = StopSignalCleanup::Record(FolderFd, TemporaryName.c_str(), /*bTree=*/false);
			return true;
		}
		::close(Fd);
		Fd = -1;
	}
	Fail(FString::Printf("cannot write '%s': no free name for its temporary in '%s'", *Target, FolderPath.c_str()));
	return false;
}

bool FDurableFileWriter::Open(const FString& Filename, bool bMakeFolders)
{
	Discard();
	bInPlace = false;
	bReplaced = false;
	ErrorText = FString();
	Target = Filename;
	const std::string Path = Filename.ToStdString();
	if (Path.empty() || Path.back() == '/')
	{
		Fail(FString::Printf("cannot write '%s': no file name", *Filename));
		return false;
	}
	std::string Folder;
	std::string Name;
	if (!bMakeFolders)
	{
		// Before the name's own stat, whose ENOTDIR or ENOENT would not say which folder is wanting.
		SplitPath(Path, Folder, Name);
		if (const FString Missing = MissingFolder(Filename, Folder); !Missing.IsEmpty())
		{
			Fail(Missing);
			return false;
		}
	}
	struct stat Existing;
	const bool bExists = ::stat(Path.c_str(), &Existing) == 0;
	if (!bExists && errno != ENOENT)
	{
		Fail(ErrnoText("cannot write", Filename, errno)); // too long a name, a file where a folder should be, ...
		return false;
	}
	if (bExists)
	{
		if (const int StandardFd = StandardStreamFdOf(Existing); StandardFd >= 0)
		{
			return OpenInPlace(Path, StandardFd);
		}
		if (S_ISDIR(Existing.st_mode))
		{
			Fail(FString::Printf("cannot write '%s': it is a folder", *Filename));
			return false;
		}
		if (S_ISBLK(Existing.st_mode))
		{
			Fail(FString::Printf("cannot write '%s': it is a block device, which is not replaced", *Filename));
			return false;
		}
		if (!S_ISREG(Existing.st_mode))
		{
			// A device, a pipe or a socket has no file to replace, and renaming over it would remove its node.
			return OpenInPlace(Path, -1);
		}
	}

	// A link stays a link: the file it ends in is the one replaced, by a temporary beside it.
	std::string Resolved;
	bool bProcLink = false;
	int Error = 0;
	if (!ResolveLinks(Path, Resolved, bProcLink, Error))
	{
		Fail(ErrnoText("cannot write", Filename, Error));
		return false;
	}
	if (bProcLink)
	{
		// An open file named through /proc (a shell's 3>file): written where its descriptor stands, never replaced
		// by a file beside the link.
		return OpenInPlace(Resolved, OwnDescriptorOf(Resolved));
	}
	SplitPath(Resolved, Folder, Name);
	if (Name.empty() || Name == "." || Name == "..")
	{
		Fail(FString::Printf("cannot write '%s': no file name", *Filename));
		return false;
	}
	if (!bMakeFolders)
	{
		// The folder of the file the links end in, which the name's own folder need not be.
		if (const FString Missing = MissingFolder(Filename, Folder); !Missing.IsEmpty())
		{
			Fail(Missing);
			return false;
		}
	}
	if (!MakeFolders(Folder, Error))
	{
		Fail(FString::Printf("cannot make folder '%s': %s", Folder.c_str(), std::strerror(Error)));
		return false;
	}
	FolderFd = ::open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
	if (FolderFd < 0)
	{
		Fail(ErrnoText("cannot write", Filename, errno));
		return false;
	}
	FolderPath = Folder;
	RemoveDeadWritersTemporaries(FolderFd);
	// A new file keeps the permissions of the one it replaces.
	if (!OpenTemporary(Name, bExists ? Existing.st_mode & 07777 : 0644))
	{
		CloseFolder();
		return false;
	}
	ReplacedName = Name;
	return true;
}

bool FDurableFileWriter::Write(const void* Data, size_t Size)
{
	return Write({std::string_view(static_cast<const char*>(Data), Size)});
}

bool FDurableFileWriter::Write(std::initializer_list<std::string_view> Pieces)
{
	if (Failed() || Fd < 0)
	{
		Fail(FString::Printf("cannot write '%s': not open", *Target));
		return false;
	}
	// A short write leaves the rest: the pieces not yet taken, the first of them cut where the write stopped.
	constexpr size_t MaxPieces = 16;
	iovec Vector[MaxPieces];
	auto Next = Pieces.begin();
	size_t Skip = 0;
	while (Next != Pieces.end())
	{
		size_t Count = 0;
		for (auto It = Next; It != Pieces.end() && Count < MaxPieces; ++It)
		{
			const size_t From = It == Next ? Skip : 0;
			if (It->size() > From)
			{
				Vector[Count++] = {const_cast<char*>(It->data()) + From, It->size() - From};
			}
		}
		if (Count == 0)
		{
			break;
		}
		const ssize_t Written = ::writev(Fd, Vector, static_cast<int>(Count));
		if (Written < 0)
		{
			if (errno == EINTR)
			{
				continue;
			}
			Fail(ErrnoText("cannot write", Target, errno));
			return false;
		}
		// Moves past what was taken.
		size_t Left = static_cast<size_t>(Written);
		while (Next != Pieces.end() && Left >= Next->size() - Skip)
		{
			Left -= Next->size() - Skip;
			Skip = 0;
			++Next;
		}
		Skip += Left;
	}
	return true;
}

bool FDurableFileWriter::Commit()
{
	if (Fd < 0)
	{
		Fail(FString::Printf("cannot write '%s': not open", *Target));
		return false;
	}
	if (bInPlace)
	{
		const int CloseErrno = ::close(Fd) == 0 ? 0 : errno;
		Fd = -1;
		bInPlace = false;
		if (CloseErrno != 0)
		{
			Fail(ErrnoText("cannot write", Target, CloseErrno));
		}
		bReplaced = !Failed();
		return bReplaced;
	}
	int WriteErrno = 0;
	if (!Failed() && ::fsync(Fd) != 0)
	{
		WriteErrno = errno;
	}
	if (!Failed() && WriteErrno == 0)
	{
		WriteErrno = AskFaultHook(WriteFaultHook, Target);
	}
	if (WriteErrno != 0)
	{
		Fail(ErrnoText("cannot write", Target, WriteErrno));
	}
	if (Failed())
	{
		Discard();
		return false;
	}
	// The temporary stays open, and so locked, until it has its new name: a sweeper never takes it for a dead one.
	if (::renameat(FolderFd, TemporaryName.c_str(), FolderFd, ReplacedName.c_str()) != 0)
	{
		Fail(ErrnoText("cannot replace", Target, errno));
		Discard();
		return false;
	}
	bReplaced = true;
	StopSignalCleanup::Forget(CleanupSlot);
	CleanupSlot = -1;
	TemporaryName.clear();
	const int CloseErrno = ::close(Fd) == 0 ? 0 : errno;
	Fd = -1;
	// Until the folder is on disk too the rename may be lost at a power cut, and a caller that deletes something once
	// the file is kept must not: a folder that cannot be synced is a failure, the new file in place all the same.
	int SyncErrno = ::fsync(FolderFd) == 0 ? 0 : errno;
	if (SyncErrno == 0)
	{
		SyncErrno = AskFaultHook(FolderSyncFaultHook, Target); // stands for the sync's own answer, read as it is
	}
	CloseFolder();
	if (SyncErrno != 0 && !FolderSyncUnsupported(SyncErrno))
	{
		Fail(FString::Printf("cannot make the new '%s' durable: its folder '%s' does not sync: %s", *Target,
		                     FolderPath.c_str(), std::strerror(SyncErrno)));
		return false;
	}
	if (CloseErrno != 0)
	{
		Fail(FString::Printf("cannot make the new '%s' durable: %s", *Target, std::strerror(CloseErrno)));
		return false;
	}
	return true;
}

void FDurableFileWriter::CloseFolder()
{
	if (FolderFd >= 0)
	{
		::close(FolderFd);
		FolderFd = -1;
	}
}

void FDurableFileWriter::Discard()
{
	if (!TemporaryName.empty())
	{
		// Removed while still locked, so no sweeper meets it half gone.
		::unlinkat(FolderFd, TemporaryName.c_str(), 0);
		StopSignalCleanup::Forget(CleanupSlot);
		CleanupSlot = -1;
		TemporaryName.clear();
	}
	if (Fd >= 0)
	{
		::close(Fd);
		Fd = -1;
	}
	CloseFolder();
	bInPlace = false;
}
