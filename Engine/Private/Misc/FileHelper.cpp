#include "Misc/FileHelper.h"
#include "Misc/DurableFileWriter.h"

#include "Core/Containers.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <signal.h>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
	std::mutex WriteFaultMutex;
	FFileHelper::FWriteFaultHook WriteFaultHook;

	int AskWriteFaultHook(const FString& Filename)
	{
		std::lock_guard<std::mutex> Lock(WriteFaultMutex);
		return WriteFaultHook ? WriteFaultHook(Filename) : 0;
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

	/** The process id of a temporary of Target's ("." Target ".tmp." pid "." counter), 0 for any other name. */
	pid_t TemporaryWriter(const std::string& Name, const std::string& Target)
	{
		const std::string Lead = "." + Target + ".tmp.";
		if (Name.size() <= Lead.size() || Name.compare(0, Lead.size(), Lead) != 0)
		{
			return 0;
		}
		const size_t Dot = Name.find('.', Lead.size());
		if (Dot == std::string::npos || Dot == Lead.size() || Dot - Lead.size() > 9 || Dot + 1 == Name.size())
		{
			return 0;
		}
		const auto IsDigits = [&Name](size_t From, size_t To)
		{ return std::all_of(Name.begin() + From, Name.begin() + To, [](char C) { return C >= '0' && C <= '9'; }); };
		if (!IsDigits(Lead.size(), Dot) || !IsDigits(Dot + 1, Name.size()))
		{
			return 0;
		}
		return pid_t(std::stol(Name.substr(Lead.size(), Dot - Lead.size())));
	}

	/**
	 * Removes the temporaries that writers of Target killed midway left in Folder: only those whose process is gone,
	 * never one of this process or of a live one (which may be writing now).
	 */
	void RemoveDeadWritersTemporaries(const std::filesystem::path& Folder, const std::string& Target)
	{
		// A folder of many files is looked through only so far: what is left waits for a later write.
		constexpr uint32 MaxEntries = 65536;
		std::error_code Error;
		std::filesystem::directory_iterator It(Folder, Error);
		uint32 Seen = 0;
		for (; !Error && It != std::filesystem::directory_iterator() && Seen < MaxEntries; It.increment(Error), ++Seen)
		{
			const pid_t Writer = TemporaryWriter(It->path().filename().string(), Target);
			if (Writer <= 0 || Writer == ::getpid() || ::kill(Writer, 0) == 0 || errno != ESRCH)
			{
				continue;
			}
			::unlink(It->path().c_str());
		}
	}

	bool WriteAll(int Fd, const uint8* Data, size_t Size, int& OutErrno)
	{
		while (Size > 0)
		{
			const ssize_t Written = ::write(Fd, Data, Size);
			if (Written < 0)
			{
				if (errno == EINTR)
				{
					continue;
				}
				OutErrno = errno;
				return false;
			}
			Data += Written;
			Size -= static_cast<size_t>(Written);
		}
		return true;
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
                                   FString* OutError)
{
	if (Encoding == EEncodingOptions::ForceUTF8WithoutBOM || Text.IsAscii())
	{
		return SaveStringToFile(Text, Filename, OutError);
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
	return SaveArrayToFile(Bytes, Filename, OutError);
}

void FFileHelper::SetWriteFaultHook(FWriteFaultHook Hook)
{
	std::lock_guard<std::mutex> Lock(WriteFaultMutex);
	WriteFaultHook = std::move(Hook);
}

bool FFileHelper::SaveBytesToFile(const void* Data, size_t Size, const FString& Filename, FString* OutError)
{
	FDurableFileWriter Writer;
	if (Writer.Open(Filename) && Writer.Write(Data, Size) && Writer.Commit())
	{
		return true;
	}
	SetError(OutError, Writer.Error());
	return false;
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
	}
}

bool FDurableFileWriter::Open(const FString& Filename)
{
	namespace fs = std::filesystem;
	Discard();
	bInPlace = false;
	ErrorText = FString();
	Target = Filename;
	const fs::path TargetPath(Filename.ToStdString());
	if (TargetPath.filename().empty())
	{
		Fail(FString::Printf("cannot write '%s': no file name", *Filename));
		return false;
	}
	std::error_code Error;
	const fs::path Folder = TargetPath.has_parent_path() ? TargetPath.parent_path() : fs::path(".");
	fs::create_directories(Folder, Error);
	if (Error && !fs::is_directory(Folder))
	{
		Fail(FString::Printf("cannot make folder '%s': %s", Folder.c_str(), Error.message().c_str()));
		return false;
	}

	RemoveDeadWritersTemporaries(Folder, TargetPath.filename().string());
	static std::atomic<uint32> Counter{0};
	std::string TemporaryName(1, '.');
	TemporaryName += TargetPath.filename().string();
	TemporaryName += ".tmp.";
	TemporaryName += std::to_string(::getpid());
	TemporaryName += '.';
	TemporaryName += std::to_string(Counter.fetch_add(1));
	const fs::path Temporary = Folder / TemporaryName;
	// A new file keeps the permissions of the one it replaces.
	mode_t Mode = 0644;
	struct stat Existing;
	if (::stat(TargetPath.c_str(), &Existing) == 0)
	{
		Mode = Existing.st_mode & 07777;
		if (S_ISCHR(Existing.st_mode) || S_ISFIFO(Existing.st_mode))
		{
			// A device or a pipe (/dev/stdout, a FIFO) has no file to replace, and renaming over it would remove the
			// device node: the bytes go to it, each write and the close checked.
			Fd = ::open(TargetPath.c_str(), O_WRONLY | O_CLOEXEC);
			if (Fd < 0)
			{
				Fail(ErrnoText("cannot write", Filename, errno));
				return false;
			}
			bInPlace = true;
			return true;
		}
	}
	Fd = ::open(Temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, Mode);
	if (Fd < 0)
	{
		Fail(ErrnoText("cannot write", FString(Temporary.string()), errno));
		return false;
	}
	TemporaryPath = Temporary.string();
	FolderPath = Folder.string();
	return true;
}

bool FDurableFileWriter::Write(const void* Data, size_t Size)
{
	if (Failed() || Fd < 0)
	{
		Fail(FString::Printf("cannot write '%s': not open", *Target));
		return false;
	}
	int WriteErrno = 0;
	if (!WriteAll(Fd, static_cast<const uint8*>(Data), Size, WriteErrno))
	{
		Fail(ErrnoText("cannot write", Target, WriteErrno));
		return false;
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
	int WriteErrno = 0;
	if (!Failed() && !bInPlace && ::fsync(Fd) != 0)
	{
		WriteErrno = errno;
	}
	if (::close(Fd) != 0 && WriteErrno == 0)
	{
		WriteErrno = errno;
	}
	Fd = -1;
	if (bInPlace)
	{
		bInPlace = false;
		if (WriteErrno != 0)
		{
			Fail(ErrnoText("cannot write", Target, WriteErrno));
		}
		return !Failed();
	}
	if (!Failed() && WriteErrno == 0)
	{
		WriteErrno = AskWriteFaultHook(Target);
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
	if (::rename(TemporaryPath.c_str(), Target.ToStdString().c_str()) != 0)
	{
		Fail(ErrnoText("cannot replace", Target, errno));
		Discard();
		return false;
	}
	TemporaryPath.clear();
	// Make the rename itself durable; a failure here leaves a complete file in place, so it is not an error.
	const int DirFd = ::open(FolderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
	if (DirFd >= 0)
	{
		::fsync(DirFd);
		::close(DirFd);
	}
	return true;
}

void FDurableFileWriter::Discard()
{
	if (Fd >= 0)
	{
		::close(Fd);
		Fd = -1;
	}
	bInPlace = false;
	if (!TemporaryPath.empty())
	{
		::unlink(TemporaryPath.c_str());
		TemporaryPath.clear();
	}
}
