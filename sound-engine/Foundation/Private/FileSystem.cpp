/*
 * Gives the engine read access to files through one AumbraFile interface, backed either by a
 * folder on disk or by byte strings in memory. PosixFileSystem checks and joins the path before
 * opening it, while MemoryFileSystem looks the name up in its Files map. Both return a new object,
 * or null on failure, which the caller gives back through Close. Sizes and positions are reported
 * as int32_t, with -1 for an error.
 */
#include "FileSystem.h"

#include "LogSink.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace aumbra
{
	namespace
	{
		// Owns the descriptor from construction on and closes it when deleted.
		class PosixFile : public AumbraFile
		{
		public:
			explicit PosixFile(int Descriptor)
			    : Descriptor(Descriptor)
			{
			}
			~PosixFile() override { ::close(Descriptor); }

			int32_t Read(void* Destination, uint32_t Length) override
			{
				// Limited so that the byte count fits the int32_t result.
				const size_t Wanted = Length > uint32_t(INT32_MAX) ? size_t(INT32_MAX) : size_t(Length);
				size_t Done = 0;
				// read may return fewer bytes than asked, so the loop goes on until the request is
				// met or the file ends. A count below Length therefore means the end of the file,
				// apart from the cap above. An error gives -1 even if some bytes had already
				// arrived.
				while (Done < Wanted)
				{
					const ssize_t Got = ::read(Descriptor, static_cast<char*>(Destination) + Done, Wanted - Done);
					if (Got < 0 && errno == EINTR)
					{
						continue;
					}
					if (Got < 0)
					{
						return -1;
					}
					if (Got == 0)
					{
						break;
					}
					Done += size_t(Got);
				}
				return static_cast<int32_t>(Done);
			}

			int32_t Write(const void* Source, uint32_t Length) override
			{
				const size_t Wanted = Length > uint32_t(INT32_MAX) ? size_t(INT32_MAX) : size_t(Length);
				const ssize_t Put = ::write(Descriptor, Source, Wanted);
				return Put < 0 ? -1 : static_cast<int32_t>(Put);
			}

			int32_t Seek(int32_t Offset, int32_t Origin) override
			{
				const int Whence = Origin == 0 ? SEEK_SET : Origin == 1 ? SEEK_CUR : Origin == 2 ? SEEK_END : -1;
				if (Whence < 0)
				{
					return -1;
				}
				const off_t Position = ::lseek(Descriptor, off_t(Offset), Whence);
				return (Position < 0 || Position > INT32_MAX) ? -1 : 0;
			}

			int32_t Tell() override
			{
				const off_t Position = ::lseek(Descriptor, 0, SEEK_CUR);
				return (Position < 0 || Position > INT32_MAX) ? -1 : static_cast<int32_t>(Position);
			}

			int32_t GetSize() override
			{
				struct stat Info;
				if (::fstat(Descriptor, &Info) != 0 || Info.st_size > INT32_MAX)
				{
					return -1;
				}
				return static_cast<int32_t>(Info.st_size);
			}

		private:
			int Descriptor;
		};

		// Shares the bytes but has its own position, so several opens of one name read
		// independently.
		class MemoryFile : public AumbraFile
		{
		public:
			explicit MemoryFile(std::shared_ptr<const std::string> Bytes)
			    : Bytes(std::move(Bytes))
			{
			}

			int32_t Read(void* Destination, uint32_t Length) override
			{
				// The subtraction cannot wrap, because Seek and Read keep Position within the
				// size. At the end it gives 0 bytes.
				const size_t Count = std::min<size_t>(Length, Bytes->size() - Position);
				if (Count > 0)
				{
					std::memcpy(Destination, Bytes->data() + Position, Count);
				}
				Position += Count;
				return static_cast<int32_t>(Count);
			}

			int32_t Write(const void*, uint32_t) override { return -1; }

			int32_t Seek(int32_t Offset, int32_t Origin) override
			{
				const int64_t Base = Origin == 0   ? 0
				                     : Origin == 1 ? int64_t(Position)
				                     : Origin == 2 ? int64_t(Bytes->size())
				                                   : -1;
				const int64_t Target = Base + Offset;
				// The exact end is a valid target, one byte further is not: in a file of 10 bytes,
				// offset 0 from the end works and offset 1 fails, leaving the position as it was.
				if (Base < 0 || Target < 0 || Target > int64_t(Bytes->size()))
				{
					return -1;
				}
				Position = size_t(Target);
				return 0;
			}

			int32_t Tell() override { return static_cast<int32_t>(Position); }
			int32_t GetSize() override { return static_cast<int32_t>(Bytes->size()); }

		private:
			std::shared_ptr<const std::string> Bytes;
			size_t Position = 0;
		};

		// A relative path whose every component stays inside the folder it is joined to.
		bool IsContainedPath(std::string_view Path)
		{
			if (Path.empty() || Path.front() == '/')
			{
				return false;
			}
			size_t Start = 0;
			while (Start <= Path.size())
			{
				size_t End = Path.find('/', Start);
				if (End == std::string_view::npos)
				{
					End = Path.size();
				}
				// Only a whole component counts, so "a/../b" is refused while "a..b" passes.
				if (Path.substr(Start, End - Start) == "..")
				{
					return false;
				}
				Start = End + 1;
			}
			return true;
		}
	} // namespace

	PosixFileSystem::PosixFileSystem(std::string RootFolder)
	    : RootFolder(std::move(RootFolder))
	{
	}

	// An empty result means the path was refused. With an empty root folder, an accepted path is
	// returned unchanged and so is relative to the working directory.
	std::string PosixFileSystem::ResolvePath(const char* Path) const
	{
		if (!Path || !IsContainedPath(Path))
		{
			return {};
		}
		if (RootFolder.empty())
		{
			return Path;
		}
		std::string Full = RootFolder;
		if (Full.back() != '/')
		{
			Full += '/';
		}
		Full += Path;
		return Full;
	}

	AumbraFile* PosixFileSystem::Open(const char* Path, uint32_t /*Mode*/)
	{
		const std::string Full = ResolvePath(Path);
		if (Full.empty())
		{
			LogEngineError("Open", __LINE__, "Refused file path outside the content folder: %s",
			               Path ? Path : "(null)");
			return nullptr;
		}
		int Descriptor;
		do
		{
			// Opening is tried again when a signal interrupts it; other errors end the loop.
			Descriptor = ::open(Full.c_str(), O_RDONLY | O_CLOEXEC);
		} while (Descriptor < 0 && errno == EINTR);
		if (Descriptor < 0)
		{
			return nullptr;
		}
		struct stat Info;
		// A read-only open also succeeds on a directory, so anything but a regular file is turned
		// away here.
		if (::fstat(Descriptor, &Info) != 0 || !S_ISREG(Info.st_mode))
		{
			::close(Descriptor);
			return nullptr;
		}
		return new PosixFile(Descriptor);
	}

	void PosixFileSystem::Close(AumbraFile* File)
	{
		delete File;
	}

	bool MemoryFileSystem::Add(const std::string& Name, std::shared_ptr<const std::string> Bytes)
	{
		if (!Bytes || Bytes->size() > MaxFileBytes)
		{
			return false;
		}
		// An existing name is replaced. Files already open on it keep the old bytes through their
		// own shared pointer.
		Files[Name] = std::move(Bytes);
		return true;
	}

	AumbraFile* MemoryFileSystem::Open(const char* Path, uint32_t /*Mode*/)
	{
		const auto Found = Path ? Files.find(Path) : Files.end();
		return Found == Files.end() ? nullptr : new MemoryFile(Found->second);
	}

	void MemoryFileSystem::Close(AumbraFile* File)
	{
		delete File;
	}
} // namespace aumbra
