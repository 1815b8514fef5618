/*
 * Provides byte streams over host files and over media held in memory. A file opened with mode 0
 * reads through a buffer, and its logical position is BufferFilePosition + ReadOffset while the
 * host file stands at BufferFilePosition + BufferedBytes; reads, writes and seeks keep those two
 * in step. Other modes go straight to the host. A memory stream shares ownership of its media and
 * moves a Position over it. Streams are closed by their deleters before being destroyed.
 */
#include "Stream.h"

#include "FileSystem.h"
#include "Globals.h"

#include <algorithm>
#include <cstring>

namespace aumbra
{
	namespace
	{
		// Casting to the concrete type first makes both Close and delete act on the whole object.
		template <typename T>
		void CloseAndDelete(EngineObject* Object)
		{
			T* Typed = static_cast<T*>(Object);
			Typed->Close();
			delete Typed;
		}
	} // namespace

	EngineObjectDeleteFunction Stream::GetDeleter() const
	{
		return [](EngineObject* Object)
		{
			Stream* Typed = static_cast<Stream*>(Object);
			Typed->Close();
			delete Typed;
		};
	}

	FileStream::FileStream(NameId PathId, int32_t Mode)
	    : PathId(PathId)
	    , Mode(Mode)
	{
	}

	FileStream::FileStream(const char* Path, int32_t Mode)
	    : PathId(0)
	    , Mode(Mode)
	{
		if (NameTable* Names = GNameTable.Get())
		{
			PathId = Names->Intern(Path);
		}
		else if (Path)
		{
			// Without a name table the id can still be computed, but Open needs the table to turn
			// it back into a path.
			PathId = HashName(Path);
		}
	}

	FileStream::~FileStream()
	{
		// The deleter has normally closed the file by now; this covers an object destroyed another
		// way.
		if (File)
		{
			Close();
		}
	}

	std::shared_ptr<FileStream> FileStream::Create(const char* Path, int32_t Mode)
	{
		return MakeEngineObject<FileStream>(Path, Mode);
	}

	EngineObjectDeleteFunction FileStream::GetDeleter() const
	{
		return &CloseAndDelete<FileStream>;
	}

	Result FileStream::Open()
	{
		if (File)
		{
			return Results::FileAlreadyOpen;
		}
		AumbraFileSystem* System = GetFileSystem();
		const NameTable* Names = GNameTable.Get();
		const char* Path = Names ? Names->GetName(PathId) : nullptr;
		if (!System || !Path)
		{
			return Results::FileFailed;
		}
		File = System->Open(Path, static_cast<uint32_t>(Mode));
		if (!File)
		{
			return Results::FileFailed;
		}
		// The buffer's presence, not Mode, is what the other functions test to choose between
		// buffered and direct access.
		if (Mode == 0)
		{
			Buffer.reset(new uint8_t[BufferSize]);
		}
		BufferedBytes = 0;
		ReadOffset = 0;
		BufferFilePosition = 0;
		return 0;
	}

	Result FileStream::Close()
	{
		if (!File)
		{
			return Results::FileNotOpen;
		}
		if (AumbraFileSystem* System = GetFileSystem())
		{
			System->Close(File);
		}
		File = nullptr;
		Buffer.reset();
		BufferedBytes = 0;
		ReadOffset = 0;
		BufferFilePosition = 0;
		return 0;
	}

	// Loads the next block once the current one is used up. With 4096 bytes buffered from position
	// 0, the start moves to 4096, where the host file already stands, so no seek is needed. Zero
	// buffered bytes afterwards means end of file.
	Result FileStream::FillBuffer()
	{
		BufferFilePosition += BufferedBytes;
		ReadOffset = 0;
		BufferedBytes = 0;
		const int32_t Got = File->Read(Buffer.get(), BufferSize);
		if (Got < 0)
		{
			return Results::FileFailed;
		}
		BufferedBytes = static_cast<uint32_t>(Got);
		return 0;
	}

	// Reaching the end is not an error: the call returns 0 with OutCount below Length, or 0 at the
	// very end. On a failure OutCount stays 0, even if earlier blocks were already copied.
	Result FileStream::Read(void* Destination, uint32_t Length, uint32_t& OutCount)
	{
		OutCount = 0;
		if (!File)
		{
			return Results::FileNotOpen;
		}
		if (!Buffer)
		{
			const int32_t Got = File->Read(Destination, Length);
			if (Got < 0)
			{
				return Results::FileFailed;
			}
			OutCount = static_cast<uint32_t>(Got);
			return 0;
		}
		auto* Out = static_cast<uint8_t*>(Destination);
		uint32_t Done = 0;
		while (Done < Length)
		{
			if (ReadOffset == BufferedBytes)
			{
				if (FillBuffer() != 0)
				{
					return Results::FileFailed;
				}
				if (BufferedBytes == 0)
				{
					break; // end of file
				}
			}
			const uint32_t Take = std::min(Length - Done, BufferedBytes - ReadOffset);
			std::memcpy(Out + Done, Buffer.get() + ReadOffset, Take);
			ReadOffset += Take;
			Done += Take;
		}
		OutCount = Done;
		return 0;
	}

	Result FileStream::Write(const void* Source, uint32_t Length, uint32_t& OutCount)
	{
		OutCount = 0;
		if (!File)
		{
			return Results::FileNotOpen;
		}
		// With nothing buffered the host file already stands at the stream's position, so no seek
		// is needed.
		if (Buffer && BufferedBytes != 0)
		{
			// The host file stands past the buffered bytes: put it back at the stream's position first.
			const uint32_t Position = BufferFilePosition + ReadOffset;
			if (File->Seek(static_cast<int32_t>(Position), 0) != 0)
			{
				return Results::FileFailed;
			}
			// The buffered bytes are dropped because the write may change the same part of the
			// file.
			BufferFilePosition = Position;
			BufferedBytes = 0;
			ReadOffset = 0;
		}
		const int32_t Put = File->Write(Source, Length);
		if (Put < 0)
		{
			return Results::FileFailed;
		}
		OutCount = static_cast<uint32_t>(Put);
		if (Buffer)
		{
			BufferFilePosition += OutCount;
		}
		return 0;
	}

	Result FileStream::Tell(uint32_t& OutPosition)
	{
		if (!File)
		{
			return Results::FileNotOpen;
		}
		if (Buffer)
		{
			OutPosition = BufferFilePosition + ReadOffset;
			return 0;
		}
		const int32_t Position = File->Tell();
		if (Position < 0)
		{
			return Results::FileFailed;
		}
		OutPosition = static_cast<uint32_t>(Position);
		return 0;
	}

	// Origin 0 counts from the start, 1 is a signed step from the current position, and 2 counts
	// back from the end, so Offset 100 in a 1000-byte file gives 900.
	Result FileStream::Seek(uint32_t Offset, int32_t Origin)
	{
		if (!File)
		{
			return Results::FileNotOpen;
		}
		if (!Buffer)
		{
			if (Origin == 1)
			{
				// As an absolute seek, so that a step whose target falls before the start or past 4 GiB fails
				// instead of wrapping.
				const int32_t Position = File->Tell();
				const int64_t Wanted = int64_t(Position) + int64_t(static_cast<int32_t>(Offset));
				if (Position < 0 || Wanted < 0 || Wanted > int64_t(INT32_MAX))
				{
					return Results::FileFailed;
				}
				return File->Seek(static_cast<int32_t>(Wanted), 0) == 0 ? 0 : Results::FileFailed;
			}
			if (Offset > uint32_t(INT32_MAX))
			{
				return Results::FileFailed;
			}
			// The host takes a signed offset, so counting back from the end means negating. The
			// check above keeps the value within int32.
			const int32_t HostOffset = Origin == 2 ? -static_cast<int32_t>(Offset) : static_cast<int32_t>(Offset);
			return File->Seek(HostOffset, Origin) == 0 ? 0 : Results::FileFailed;
		}
		uint32_t Target = 0;
		switch (Origin)
		{
			case 0:
				Target = Offset;
				break;
			case 1:
			{
				// Offset is a signed step. A target before the start or past 4 GiB fails: wrapped, a skip forward
				// would land behind the current position and a walk over chunks would never end.
				const int64_t Wanted =
				    int64_t(BufferFilePosition) + ReadOffset + int64_t(static_cast<int32_t>(Offset));
				if (Wanted < 0 || Wanted > int64_t(UINT32_MAX))
				{
					return Results::FileFailed;
				}
				Target = static_cast<uint32_t>(Wanted);
				break;
			}
			case 2:
			{
				uint32_t Size = 0;
				if (const Result SizeResult = GetSize(Size); SizeResult != 0)
				{
					return SizeResult;
				}
				if (Offset > Size)
				{
					return Results::FileFailed;
				}
				Target = Size - Offset;
				break;
			}
			default:
				return Results::FileFailed;
		}
		// Within the buffer no host call is needed. With 1000 bytes buffered from 4096, targets
		// 4096 to 5096 qualify; 5096 is where the host stands, so the next read simply refills.
		if (Target >= BufferFilePosition && Target - BufferFilePosition <= BufferedBytes)
		{
			ReadOffset = Target - BufferFilePosition;
			return 0;
		}
		// The host counts in int32; a failed seek leaves the stream where it stood.
		if (Target > uint32_t(INT32_MAX) || File->Seek(static_cast<int32_t>(Target), 0) != 0)
		{
			return Results::FileFailed;
		}
		// Changed after the host seek has succeeded, so the old buffer still matches the position
		// if it fails.
		BufferedBytes = 0;
		ReadOffset = 0;
		BufferFilePosition = Target;
		return 0;
	}

	Result FileStream::GetSize(uint32_t& OutSize)
	{
		if (!File)
		{
			return Results::FileNotOpen;
		}
		const int32_t Size = File->GetSize();
		if (Size < 0)
		{
			return Results::FileFailed;
		}
		OutSize = static_cast<uint32_t>(Size);
		return 0;
	}

	MemoryStream::MemoryStream(NameId MediaId)
	    : MediaId(MediaId)
	{
	}

	std::shared_ptr<MemoryStream> MemoryStream::Create(NameId MediaId)
	{
		return MakeEngineObject<MemoryStream>(MediaId);
	}

	EngineObjectDeleteFunction MemoryStream::GetDeleter() const
	{
		return &CloseAndDelete<MemoryStream>;
	}

	// Holding Data keeps the bytes alive even if the provider lets go of them. Opening again looks
	// the media up anew and rewinds; if that fails, the earlier state stays.
	Result MemoryStream::Open()
	{
		MediaDataProvider* Provider = GMediaDataProvider.load(std::memory_order_acquire);
		std::shared_ptr<const MediaData> Found = Provider ? Provider->FindMediaData(MediaId) : nullptr;
		if (!Found || !Found->Bytes || Found->Size == 0)
		{
			return Results::NoMediaBytes;
		}
		Data = std::move(Found);
		Position = 0;
		bOpen = true;
		return 0;
	}

	// Leaves the data, the position and the open flag as they are, so reading can go on after it.
	// The bytes are let go with the object or by a seek outside them.
	Result MemoryStream::Close()
	{
		return 0;
	}

	bool MemoryStream::IsOpen() const
	{
		return bOpen && Data && Data->Bytes && Data->Size != 0;
	}

	Result MemoryStream::Read(void* Destination, uint32_t Length, uint32_t& OutCount)
	{
		OutCount = 0;
		if (!IsOpen())
		{
			return Results::MemoryNotOpen;
		}
		// Unlike a file stream, reading at the end is an error here, not a success with count 0.
		if (!Destination || Length == 0 || Position >= Data->Size)
		{
			return Results::MemoryReadNothing;
		}
		// Less than asked may come back: at position 90 of 100, a request for 20 gives 10.
		const uint32_t Take = std::min(Length, Data->Size - Position);
		std::memcpy(Destination, Data->Bytes + Position, Take);
		Position += Take;
		OutCount = Take;
		return 0;
	}

	Result MemoryStream::Write(const void* /*Source*/, uint32_t /*Length*/, uint32_t& OutCount)
	{
		OutCount = 0;
		return Results::MemoryWrite;
	}

	Result MemoryStream::Tell(uint32_t& OutPosition)
	{
		if (!IsOpen())
		{
			return Results::MemoryNotOpen;
		}
		OutPosition = Position;
		return 0;
	}

	// A target equal to the size is allowed and stands at the end. One outside the data closes the
	// stream, so it must be opened again before further use; a file stream would keep its position
	// instead.
	Result MemoryStream::Seek(uint32_t Offset, int32_t Origin)
	{
		if (!IsOpen())
		{
			return Results::MemoryNotOpen;
		}
		// Held in 64 bits so that a negative or too large target can be seen before it is
		// narrowed.
		const int64_t Size = Data->Size;
		int64_t Target = Position;
		bool bOutside = false;
		switch (Origin)
		{
			case 0:
				Target = Offset;
				break;
			case 1:
				// A signed step, as for a file.
				Target = int64_t(Position) + int64_t(static_cast<int32_t>(Offset));
				break;
			case 2:
				bOutside = Offset > Size;
				Target = bOutside ? 0 : Size - Offset;
				break;
			default:
				break;
		}
		if (bOutside || Target < 0 || Target > Size)
		{
			bOpen = false;
			Data.reset();
			Position = 0;
			return Results::MemorySeekOutside;
		}
		Position = static_cast<uint32_t>(Target);
		return 0;
	}

	Result MemoryStream::GetSize(uint32_t& OutSize)
	{
		if (!IsOpen())
		{
			return Results::MemoryNotOpen;
		}
		OutSize = Data->Size;
		return 0;
	}
} // namespace aumbra
