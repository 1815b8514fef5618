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

	Result SoundFile::Tell(uint32_t& OutPosition)
	{
		if (const Result Access = CheckDataAccess(); Access != 0)
		{
			return Access;
		}
		uint32_t Position = 0;
		if (const Result Told = SourceStream->Tell(Position); Told != 0)
		{
			return Told;
		}
		OutPosition = Position - DataOffset;
		return 0;
	}

	Result SoundFile::Seek(uint32_t Offset, int32_t Origin)
	{
		if (const Result Access = CheckDataAccess(); Access != 0)
		{
			return Access;
		}
		return SourceStream->Seek(Origin == 2 ? Offset : Offset + DataOffset, Origin);
	}

	Result SoundFile::GetSize(uint32_t& OutSize)
	{
		if (const Result Access = CheckDataAccess(); Access != 0)
		{
			return Access;
		}
		uint32_t Size = 0;
		if (const Result Sized = SourceStream->GetSize(Size); Sized != 0)
		{
			return Sized;
		}
		OutSize = Size - DataOffset;
		return 0;
	}

	void SetContainerSoundFileMaker(ContainerSoundFileMaker Maker)
	{
		ContainerMaker.store(Maker, std::memory_order_release);
	}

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
