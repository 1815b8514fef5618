#pragma once

// Where a playing sound's samples come from: a decoder over the media file or over its bytes in the media cache
// (DecodingSampleSource), or the media cache's complete decoding (PcmSampleSource). A source hands out one block
// of planar floats per Read at the media's own rate, looping the region it was given as often as asked.

#include "AudioBuffer.h"
#include "Decoder.h"
#include "ObjectBase.h"
#include "ObjectDescription.h"
#include "Results.h"
#include "SoundFile.h"
#include "Stream.h"

#include <cstdint>
#include <memory>

namespace aumbra
{
	// The playback parameters a sound hands its source.
	struct SourceParams
	{
		uint64_t StartPosition = 0; // frames at StartRate
		uint32_t StartRate = 44100;
		uint32_t BlockLength = 0; // frames of one engine update at EngineRate
		uint32_t EngineRate = 44100;
		int64_t LoopStart = 0; // frames at EngineRate
		int64_t LoopEnd = -1;  // frames at EngineRate; negative: the media's end
		int32_t LoopCount = 1; // negative: without end; 0 is refused
	};

	class SampleSource : public EngineObject
	{
	public:
		static constexpr int32_t StateMade = 0;
		static constexpr int32_t StateInitialising = -1;
		static constexpr int32_t StateReady = 1;
		static constexpr int32_t StatePlaying = 2;
		static constexpr int32_t StateFinished = 3;
		static constexpr int32_t StateClosing = 4;

		virtual int32_t GetState() { return State; }
		virtual Result Start() = 0;
		virtual Result Stop() = 0;
		virtual Result Read(AudioBufferPtr& Out) = 0;
		virtual uint32_t GetChannelCount() const = 0;
		virtual uint32_t GetLength() const = 0;
		virtual uint32_t GetSampleRate() const = 0;
		virtual Result ExitLoop() = 0;
		virtual float GetReadAheadSeconds() const = 0;
		virtual Result Seek(uint64_t Position, uint32_t Rate) = 0;
		virtual bool IsWaitingForData() const = 0;
		virtual Result Init(const ObjectDescription& Media, const SourceParams& Params) = 0;
		virtual Result Release() = 0;
		// The frames per channel of the blocks Read takes from the buffer pool on the caller's thread, so that a
		// sound can reserve them; 0 when the source's blocks come from elsewhere (a decoder's own tasks).
		virtual uint32_t GetPooledBlockFrames() const { return 0; }

	protected:
		int32_t State = StateMade;
	};

	using SampleSourcePtr = std::shared_ptr<SampleSource>;

	class DecodingSampleSource : public SampleSource
	{
	public:
		explicit DecodingSampleSource(bool bFromMemory)
		    : bFromMemory(bFromMemory)
		{
		}
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<DecodingSampleSource>; }

		int32_t GetState() override;
		Result Start() override;
		Result Stop() override;
		Result Read(AudioBufferPtr& Out) override;
		uint32_t GetChannelCount() const override;
		uint32_t GetLength() const override;
		uint32_t GetSampleRate() const override;
		Result ExitLoop() override;
		float GetReadAheadSeconds() const override;
		Result Seek(uint64_t Position, uint32_t Rate) override;
		bool IsWaitingForData() const override;
		Result Init(const ObjectDescription& Media, const SourceParams& Params) override;
		Result Release() override;

		bool IsFromMemory() const { return bFromMemory; }

	private:
		// Runs a decoder operation; the end of the data closes the decoder.
		template <typename Operation>
		Result WithDecoder(Operation&& Run);

		StreamDecoderPtr Decoder;
		std::shared_ptr<SoundFile> File;
		bool bFromMemory;
	};

	class PcmSampleSource : public SampleSource
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<PcmSampleSource>; }

		Result Start() override;
		Result Stop() override;
		Result Read(AudioBufferPtr& Out) override;
		uint32_t GetChannelCount() const override { return Channels; }
		uint32_t GetLength() const override { return Length; }
		uint32_t GetSampleRate() const override { return Rate; }
		Result ExitLoop() override;
		float GetReadAheadSeconds() const override { return 0.0f; }
		Result Seek(uint64_t Position, uint32_t Rate) override;
		bool IsWaitingForData() const override { return false; }
		Result Init(const ObjectDescription& Media, const SourceParams& Params) override;
		Result Release() override { return 0; }
		uint32_t GetPooledBlockFrames() const override { return FramesPerRead; }

		uint32_t GetFramesPerRead() const { return FramesPerRead; }
		uint64_t GetPosition() const { return Position; }
		int64_t GetEndPosition() const { return EndPosition; }
		int32_t GetCurrentPass() const { return CurrentPass; }

	private:
		// Frames from the position to the next loop boundary or the end.
		int64_t FramesToBoundary() const;
		int64_t LoopLength() const { return int64_t(LoopEnd) - int64_t(LoopStart); }

		uint64_t StartFrame = 0;
		uint32_t FramesPerRead = 0;
		uint32_t Channels = 2;
		uint32_t Rate = 44100;
		uint64_t LoopStart = 0;
		uint64_t LoopEnd = 0;
		uint32_t Length = 0;
		uint64_t Position = 0;
		int64_t EndPosition = -1;
		int32_t CurrentPass = 0;
		int32_t LoopCount = 1;
		std::shared_ptr<MemoryStream> Source;
	};

	// A source for the media (file type only): decoded media give a PCM source, cached file bytes a decoding source
	// from memory, anything else a decoding source over the file. None when Init fails.
	SampleSourcePtr CreateSampleSource(const ObjectDescription& Media, const SourceParams& Params);

	// The media's length at a rate: a file's length x rate / its sample rate, a silence's duration x rate.
	Result GetMediaLength(const ObjectDescription& Media, uint32_t Rate, int64_t& OutFrames);
} // namespace aumbra
