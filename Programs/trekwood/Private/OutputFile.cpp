#include "OutputFile.h"

#include "CommandLine.h"

#include "Misc/DurableFileWriter.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Trekwood
{
	namespace
	{
		// Lines are gathered into pieces of this size before the durable writer gets them.
		constexpr size_t BufferBytes = 1 << 16;

		int FirstStandardOutputErrno = 0;
		bool bStandardOutputReported = false;

		/** stdout or stderr when Path is "-" or names the file one of them writes, else none. */
		std::FILE* StandardStreamOf(const std::string& Path)
		{
			if (Path == "-")
			{
				return stdout;
			}
			struct stat Status;
			if (::stat(Path.c_str(), &Status) != 0)
			{
				return nullptr;
			}
			const int Fd = StandardStreamFdOf(Status);
			return Fd == STDOUT_FILENO ? stdout : Fd == STDERR_FILENO ? stderr : nullptr;
		}
	}

	FOutputFile::FOutputFile() = default;

	FOutputFile::~FOutputFile()
	{
		Discard();
	}

	void FOutputFile::Fail(const std::string& Message)
	{
		if (ErrorText.empty())
		{
			ErrorText = Message;
		}
	}

	void FOutputFile::FailStandard(int Errno)
	{
		const int Why = Errno != 0 ? Errno : EIO;
		if (Standard == stdout && FirstStandardOutputErrno == 0)
		{
			FirstStandardOutputErrno = Why;
		}
		if (ErrorText.empty())
		{
			const int First = Standard == stdout ? FirstStandardOutputErrno : Why;
			Fail(std::string("cannot write standard ") + (Standard == stdout ? "output" : "error") + ": " +
			     std::strerror(First));
		}
	}

	bool FOutputFile::Open(const std::string& Path)
	{
		Discard();
		Name = Path;
		ErrorText.clear();
		Standard = StandardStreamOf(Path);
		if (Standard != nullptr)
		{
			return true;
		}
		Writer = std::make_unique<FDurableFileWriter>();
		if (!Writer->Open(FString(Path), /*bMakeFolders=*/false))
		{
			Fail(Writer->Error().ToStdString());
			Writer.reset();
			return false;
		}
		return true;
	}

	int FOutputFile::OpenOrReport(const std::string& Path, const std::string& Context)
	{
		return Open(Path) ? Exit::Done : FailContent(Context + ErrorText);
	}

	bool FOutputFile::Write(const void* Data, size_t Size)
	{
		if (bDropping)
		{
			return true;
		}
		if (Failed())
		{
			return false;
		}
		if (Standard != nullptr)
		{
			errno = 0;
			if (std::fwrite(Data, 1, Size, Standard) != Size)
			{
				FailStandard(errno);
				return false;
			}
			return true;
		}
		if (!Writer)
		{
			Fail("cannot write '" + Name + "': not open");
			return false;
		}
		Buffer.append(static_cast<const char*>(Data), Size);
		return Buffer.size() < BufferBytes || FlushBuffer();
	}

	bool FOutputFile::FlushBuffer()
	{
		if (!Buffer.empty() && Writer && !Writer->Write(Buffer))
		{
			Fail(Writer->Error().ToStdString());
		}
		Buffer.clear();
		return !Failed();
	}

	std::FILE* FOutputFile::Stream()
	{
		if (Cookie == nullptr)
		{
			cookie_io_functions_t Functions{};
			Functions.write = [](void* Self, const char* Data, size_t Size) -> ssize_t
			{ return static_cast<FOutputFile*>(Self)->Write(Data, Size) ? ssize_t(Size) : -1; };
			Cookie = ::fopencookie(this, "w", Functions);
			if (Cookie == nullptr)
			{
				Fail("cannot write '" + Name + "': " + std::strerror(errno));
				// A stream that takes nothing keeps the caller simple; Close reports the failure.
				static std::FILE* const Nowhere = std::fopen("/dev/null", "w");
				return Nowhere != nullptr ? Nowhere : stderr;
			}
		}
		return Cookie;
	}

	bool FOutputFile::Close()
	{
		if (Cookie != nullptr)
		{
			const bool bWritten = std::fclose(Cookie) == 0;
			Cookie = nullptr;
			if (!bWritten)
			{
				Fail("cannot write '" + Name + "'");
			}
		}
		if (Standard != nullptr)
		{
			errno = 0;
			if (std::fflush(Standard) != 0 || std::ferror(Standard))
			{
				FailStandard(errno);
			}
			if (Failed() && Standard == stdout)
			{
				bStandardOutputReported = true; // the caller reports it
			}
			Standard = nullptr;
			return !Failed();
		}
		if (!Writer)
		{
			Fail("cannot write '" + Name + "': not open");
			return false;
		}
		FlushBuffer();
		if (!Failed() && !Writer->Commit())
		{
			Fail(Writer->Error().ToStdString());
		}
		if (Failed())
		{
			Writer->Discard();
		}
		Writer.reset();
		return !Failed();
	}

	int FOutputFile::CloseOrReport(const std::string& Context)
	{
		return Close() ? Exit::Done : FailContent(Context + ErrorText);
	}

	void FOutputFile::Discard()
	{
		if (Cookie != nullptr)
		{
			// What the stream still holds goes nowhere: the output is dropped.
			bDropping = true;
			std::fclose(Cookie);
			Cookie = nullptr;
			bDropping = false;
		}
		Buffer.clear();
		Writer.reset();
		Standard = nullptr;
	}

	int WriteOutputFile(const std::string& Path, const void* Data, size_t Size)
	{
		FOutputFile Output;
		if (const int Code = Output.OpenOrReport(Path))
		{
			return Code;
		}
		Output.Write(Data, Size);
		return Output.CloseOrReport();
	}

	int WriteOutputFile(const std::string& Path, const std::string& Bytes)
	{
		return WriteOutputFile(Path, Bytes.data(), Bytes.size());
	}

	bool NamesStandardOutput(const std::string& Path)
	{
		return StandardStreamOf(Path) == stdout;
	}

	std::FILE* ReportStreamFor(const std::string& Path)
	{
		return NamesStandardOutput(Path) ? stderr : stdout;
	}

	int StandardOutputErrno()
	{
		return FirstStandardOutputErrno;
	}

	void NoteStandardOutputErrno(int Errno)
	{
		if (FirstStandardOutputErrno == 0)
		{
			FirstStandardOutputErrno = Errno != 0 ? Errno : EIO;
		}
	}

	bool StandardOutputReported()
	{
		return bStandardOutputReported;
	}
}
