#pragma once

// Audio media behind a stream. A plain sound file reads its stream as it is; a container kind ("aaff") derives
// from SoundFile and walks its chunks until the wrapped file's data, which then reads as if it stood alone.

#include "Names.h"
#include "ObjectBase.h"
#include "Results.h"
#include "Stream.h"

#include <cstdint>
#include <memory>

namespace aumbra
{
	struct ChunkHeader
	{
		uint32_t Tag = 0;
		uint32_t Size = 0;
	};

	class SoundFile : public EngineObject
	{
	public:
		// bPlainAccess: true for a plain file; a container sets it when it reaches its data chunk.
		SoundFile(std::shared_ptr<Stream> InStream, bool bPlainAccess);

		// Runs the close hook, then destroys the object.
		EngineObjectDeleteFunction GetDeleter() const override;

		virtual Result OnClose() { return 0; }
		// Chunk operations: a plain file has no chunks.
		virtual Result FindChunk(uint32_t Tag);
		virtual Result NextChunk();
		virtual Result ReadChunkU32(uint32_t& OutValue);
		virtual Result ReadChunkVersion(uint32_t& OutMajor, uint32_t& OutMinor);

		Result Open();
		Result Close();
		bool IsOpen() const;
		bool IsGood() const { return bGood; }

		Result Read(void* Destination, uint32_t Length, uint32_t& OutCount);
		// Positions count from the start of the data: the container's header is not seen.
		Result Tell(uint32_t& OutPosition);
		Result Seek(uint32_t Offset, int32_t Origin);
		Result GetSize(uint32_t& OutSize);

		const std::shared_ptr<Stream>& GetStream() const { return SourceStream; }

	protected:
		Result CheckDataAccess() const;
		// Asks the stream for a position (Tell, GetSize) and gives it counted from the start of the data.
		Result QueryDataPosition(Result (Stream::*Query)(uint32_t&), uint32_t& OutValue);

		std::shared_ptr<Stream> SourceStream;
		bool bPlainAccess;
		uint32_t DataOffset = 0;
		ChunkHeader CurrentChunk;
		bool bContainerChunk = false;
		bool bGood = true;
		uint32_t ChunkBytesLeft = 0;
	};

	// The maker of container sound files ("aaff"), installed by the container's code.
	using ContainerSoundFileMaker = std::shared_ptr<SoundFile> (*)(const std::shared_ptr<Stream>& SourceStream);
	void SetContainerSoundFileMaker(ContainerSoundFileMaker Maker);

	// By the path's extension (exact, case-sensitive): "aaff" a container sound file, "wav", "mpc" and "ogg" a
	// plain one; anything else, or a path unknown to the name table, gives null.
	std::shared_ptr<SoundFile> CreateSoundFileForPath(const std::shared_ptr<Stream>& SourceStream, NameId PathId);
} // namespace aumbra
