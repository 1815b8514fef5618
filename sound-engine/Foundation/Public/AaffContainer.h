#pragma once

// The engine's own container kind "aaff": one complete media file (RIFF WAVE, Musepack or Ogg Vorbis) wrapped in
// chunks behind a short header that is checked against the bank's media description. Once the reader reaches the
// "data" chunk, the sound file's plain operations work relative to the wrapped file's first byte.

#include "Results.h"
#include "SoundFile.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace aumbra
{
	class StreamFormat;

	namespace AaffResults
	{
		inline constexpr Result NoDataChunk = 0x80180004;
	}

	constexpr uint32_t MakeChunkTag(const char (&Text)[5])
	{
		return uint32_t(uint8_t(Text[0])) | (uint32_t(uint8_t(Text[1])) << 8) | (uint32_t(uint8_t(Text[2])) << 16) |
		       (uint32_t(uint8_t(Text[3])) << 24);
	}

	namespace AaffTag
	{
		inline constexpr uint32_t Root = MakeChunkTag("AAFC");
		inline constexpr uint32_t Code = MakeChunkTag("code");
		inline constexpr uint32_t Rate = MakeChunkTag("rate");
		inline constexpr uint32_t Frames = MakeChunkTag("nsam");
		inline constexpr uint32_t Channels = MakeChunkTag("chan");
		inline constexpr uint32_t Version = MakeChunkTag("vers");
		inline constexpr uint32_t Csis = MakeChunkTag("CSIS");
		inline constexpr uint32_t DataContainer = MakeChunkTag("DATA");
		inline constexpr uint32_t Data = MakeChunkTag("data");
	} // namespace AaffTag

	class AaffSoundFile : public SoundFile
	{
	public:
		explicit AaffSoundFile(std::shared_ptr<Stream> InStream);

		static std::shared_ptr<SoundFile> Create(const std::shared_ptr<Stream>& InStream);

		// Positions the reader on the container with this tag: the current chunk, the next one, or the file's first.
		Result FindChunk(uint32_t Tag) override;
		// Moves to the next chunk; its header and kind are then the current chunk's.
		Result NextChunk() override;
		Result ReadChunkU32(uint32_t& OutValue) override;
		Result ReadChunkVersion(uint32_t& OutMajor, uint32_t& OutMinor) override;

		const ChunkHeader& GetCurrentChunk() const { return CurrentChunk; }
		bool IsContainerChunk() const { return bContainerChunk; }
		uint32_t GetDataOffset() const { return DataOffset; }

	private:
		Result ReadHeader(ChunkHeader& Out);
		Result SkipRestOfChunk();
		// Whether the chunk just read fits in what remains of the stream.
		Result CheckChunkFits(const ChunkHeader& Header);
		Result Failed(Result Code);
	};

	// Walks an aaff header to the wrapped media's first byte, handing each header value on as it is read: the codec
	// code, rate, frame count and channel count as stored, the version as major << 16 | minor. A failure that
	// OnHeaderValue returns ends the walk. 0x80180001 for a plain file.
	Result WalkContainer(SoundFile& File, const std::function<Result(uint32_t Tag, uint32_t Value)>& OnHeaderValue);

	// Checks an aaff header against the decoder's format record and leaves the file at the wrapped media's first
	// byte. 0 for an aaff file; 0x80180001 for a plain file, which is read whole; otherwise the failure.
	Result OpenContainer(StreamFormat& Format, SoundFile& File);

	// Makes CreateSoundFileForPath answer "aaff" paths with an AaffSoundFile.
	void RegisterAaffSoundFile();
} // namespace aumbra
