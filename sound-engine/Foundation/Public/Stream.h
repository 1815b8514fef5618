#pragma once

// Byte streams: files through the host's file system, and media bytes that the media cache already holds.
// Positions, offsets and sizes are unsigned 32-bit.

#include "Names.h"
#include "ObjectBase.h"
#include "Results.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace aumbra
{
	class AumbraFile;

	enum class SeekOrigin : int32_t
	{
		Start = 0,
		Current = 1,
		End = 2, // the offset counts back from the end
	};

	class Stream : public EngineObject
	{
	public:
		// Closes the stream before destroying it.
		EngineObjectDeleteFunction GetDeleter() const override;

		virtual Result Open() = 0;
		virtual Result Close() = 0;
		virtual bool IsOpen() const = 0;
		virtual Result Read(void* Destination, uint32_t Length, uint32_t& OutCount) = 0;
		virtual Result Write(const void* Source, uint32_t Length, uint32_t& OutCount) = 0;
		virtual Result Tell(uint32_t& OutPosition) = 0;
		virtual Result Seek(uint32_t Offset, int32_t Origin) = 0;
		virtual Result GetSize(uint32_t& OutSize) = 0;
	};

	// A file of the host's file system (GFileSystem). Mode 0 reads through a 32 KB buffer; other modes go
	// straight to the host file.
	class FileStream : public Stream
	{
	public:
		static constexpr uint32_t BufferSize = 32768;

		FileStream(NameId PathId, int32_t Mode);
		// Interns the path in the engine's name table.
		FileStream(const char* Path, int32_t Mode);
		~FileStream() override;

		static std::shared_ptr<FileStream> Create(const char* Path, int32_t Mode = 0);

		EngineObjectDeleteFunction GetDeleter() const override;

		Result Open() override;
		Result Close() override;
		bool IsOpen() const override { return File != nullptr; }
		Result Read(void* Destination, uint32_t Length, uint32_t& OutCount) override;
		Result Write(const void* Source, uint32_t Length, uint32_t& OutCount) override;
		Result Tell(uint32_t& OutPosition) override;
		Result Seek(uint32_t Offset, int32_t Origin) override;
		Result GetSize(uint32_t& OutSize) override;

		NameId GetPathId() const { return PathId; }

	private:
		Result FillBuffer();

		NameId PathId;
		int32_t Mode;
		AumbraFile* File = nullptr;
		std::unique_ptr<uint8_t[]> Buffer;
		uint32_t BufferedBytes = 0;
		uint32_t ReadOffset = 0;
		uint32_t BufferFilePosition = 0;
	};

	// The bytes of one media item as the media cache holds them: raw file bytes or decoded samples. Owner keeps
	// the storage alive for as long as the record lives.
	struct MediaData
	{
		const uint8_t* Bytes = nullptr;
		uint32_t Size = 0;
		std::shared_ptr<const void> Owner;
	};

	// Implemented by the media cache (GMediaDataProvider).
	class MediaDataProvider
	{
	public:
		virtual ~MediaDataProvider() = default;
		virtual std::shared_ptr<const MediaData> FindMediaData(NameId MediaId) = 0;
	};

	class MemoryStream : public Stream
	{
	public:
		explicit MemoryStream(NameId MediaId);
		static std::shared_ptr<MemoryStream> Create(NameId MediaId);

		EngineObjectDeleteFunction GetDeleter() const override;

		Result Open() override;
		Result Close() override;
		bool IsOpen() const override;
		Result Read(void* Destination, uint32_t Length, uint32_t& OutCount) override;
		Result Write(const void* Source, uint32_t Length, uint32_t& OutCount) override;
		Result Tell(uint32_t& OutPosition) override;
		Result Seek(uint32_t Offset, int32_t Origin) override;
		Result GetSize(uint32_t& OutSize) override;

		NameId GetMediaId() const { return MediaId; }

	private:
		std::shared_ptr<const MediaData> Data;
		NameId MediaId;
		uint32_t Position = 0;
		bool bOpen = false;
	};
} // namespace aumbra
