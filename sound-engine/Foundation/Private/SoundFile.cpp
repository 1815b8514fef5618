/*
 * Wraps a Stream so that callers see positions measured from the start of the sound data,
 * DataOffset bytes into the stream. Reading, seeking and telling pass CheckDataAccess first, while
 * the chunk functions here just report that a plain file has none. CreateSoundFileForPath picks
 * the kind of sound file by extension and reaches the container kind through a maker function
 * registered beforehand.
 */
#include "SoundFile.h"

#include "Globals.h"

#include <atomic>
#include <cstring>
#include <string_view>

namespace aumbra
{
	namespace
	{
		std::atomic<ContainerSoundFileMaker> ContainerMaker{nullptr};
	}

	SoundFile::SoundFile(std::shared_ptr<Stream> InStream, bool bInPlainAccess)
	    : SourceStream(std::move(InStream))
	    , bPlainAccess(bInPlainAccess)
	{
	}

	EngineObjectDeleteFunction SoundFile::GetDeleter() const
	{
		return [](EngineObject* Object)
		{
			SoundFile* Typed = static_cast<SoundFile*>(Object);
			// Runs before delete, while the whole object still exists.
			Typed->OnClose();
			delete Typed;
		};
	}

	Result SoundFile::FindChunk(uint32_t /*Tag*/)
	{
		return Results::ChunkOnPlainFile;
	}

	Result SoundFile::NextChunk()
	{
		return Results::ChunkOnPlainFile;
	}

	Result SoundFile::ReadChunkU32(uint32_t& /*OutValue*/)
	{
		return Results::ChunkOnPlainFile;
	}

	Result SoundFile::ReadChunkVersion(uint32_t& /*OutMajor*/, uint32_t& /*OutMinor*/)
	{
		return Results::ChunkOnPlainFile;
	}

	Result SoundFile::Open()
	{
		return SourceStream ? SourceStream->Open() : Results::NoStream;
	}

	Result SoundFile::Close()
	{
		return SourceStream ? SourceStream->Close() : Results::NoStream;
	}

	bool SoundFile::IsOpen() const
	{
		return SourceStream && SourceStream->IsOpen();
	}

	// A missing stream is reported ahead of missing access, so callers may use SourceStream once
	// this returns 0.
	Result SoundFile::CheckDataAccess() const
	{
		if (!SourceStream)
		{
			return Results::NoStream;
		}
		return bPlainAccess ? 0 : Results::NoDataAccess;
	}

	Result SoundFile::Read(void* Destination, uint32_t Length, uint32_t& OutCount)
	{
		OutCount = 0;
		if (const Result Access = CheckDataAccess(); Access != 0)
		{
			return Access;
		}
		return SourceStream->Read(Destination, Length, OutCount);
	}

	// Shared by Tell and GetSize, with the stream function passed as a member pointer. With
	// DataOffset 44, a stream position of 144 comes out as 100. OutValue is written on success
	// alone.
	Result SoundFile::QueryDataPosition(Result (Stream::*Query)(uint32_t&), uint32_t& OutValue)
	{
		if (const Result Access = CheckDataAccess(); Access != 0)
		{
			return Access;
		}
		uint32_t Value = 0;
		if (const Result Queried = (*SourceStream.*Query)(Value); Queried != 0)
		{
			return Queried;
		}
		OutValue = Value - DataOffset;
		return 0;
	}

	Result SoundFile::Tell(uint32_t& OutPosition)
	{
		return QueryDataPosition(&Stream::Tell, OutPosition);
	}

	Result SoundFile::Seek(uint32_t Offset, int32_t Origin)
	{
		if (const Result Access = CheckDataAccess(); Access != 0)
		{
			return Access;
		}
		// Offset counts back from the end here, so the data's start plays no part.
		if (Origin == 2)
		{
			return SourceStream->Seek(Offset, Origin);
		}
		// Past the data's start; a target that would wrap past 4 GiB fails rather than landing before it.
		const uint64_t Target = uint64_t(Offset) + (Origin == 0 ? DataOffset : 0);
		if (Target > UINT32_MAX)
		{
			return Results::FileFailed;
		}
		// For origin 1 the offset passes unchanged, so a step of -10, held as 4294967286, keeps
		// its bits for the stream to read as signed.
		return SourceStream->Seek(static_cast<uint32_t>(Target), Origin);
	}

	Result SoundFile::GetSize(uint32_t& OutSize)
	{
		return QueryDataPosition(&Stream::GetSize, OutSize);
	}

	// The release store pairs with the acquire load in CreateSoundFileForPath, so a thread that
	// sees the maker also sees what was written before it was registered.
	void SetContainerSoundFileMaker(ContainerSoundFileMaker Maker)
	{
		ContainerMaker.store(Maker, std::memory_order_release);
	}

	// Returns null when the name cannot be resolved, has no dot, has another extension, or no
	// container maker is registered. The match is case-sensitive and uses the last dot: "a.b.ogg"
	// gives "ogg", "a.OGG" gives null.
	std::shared_ptr<SoundFile> CreateSoundFileForPath(const std::shared_ptr<Stream>& SourceStream, NameId PathId)
	{
		const NameTable* Names = GNameTable.Get();
		const char* Path = Names ? Names->GetName(PathId) : nullptr;
		if (!Path)
		{
			return nullptr;
		}
		const char* Dot = std::strrchr(Path, '.');
		if (!Dot)
		{
			return nullptr;
		}
		const std::string_view Extension(Dot + 1);
		if (Extension == "aaff")
		{
			const ContainerSoundFileMaker Maker = ContainerMaker.load(std::memory_order_acquire);
			return Maker ? Maker(SourceStream) : nullptr;
		}
		if (Extension == "wav" || Extension == "mpc" || Extension == "ogg")
		{
			return MakeEngineObject<SoundFile>(SourceStream, true);
		}
		return nullptr;
	}
} // namespace aumbra
