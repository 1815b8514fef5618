#pragma once

// Decoders turn one media item, read through a sound file, into AudioBuffer blocks of float samples. Decoding runs
// ahead of playback as tasks on the task thread; the decoder keeps a window of tasks scheduled beyond what its
// reader consumed, hands finished blocks out in order and unrolls the media's loop region as often as asked.

#include "AudioBuffer.h"
#include "ObjectBase.h"
#include "PropertyValue.h"
#include "Results.h"
#include "SoundFile.h"
#include "TaskManager.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace aumbra
{
	namespace DecoderResults
	{
		inline constexpr Result NotReady = 0x80000000;
		inline constexpr Result NoParts = 0x80000005;
		inline constexpr Result TasksStillListed = 0x80000008;
		inline constexpr Result ResultNotReady = 0x80010005;
		inline constexpr Result FileFailed = 0x80040000;
		inline constexpr Result FileNotOpen = 0x80040002;
		inline constexpr Result UnsupportedFormat = 0x80050001;
		inline constexpr Result MissingValue = 0x80050003;
		inline constexpr Result ZeroChannels = 0x80050004;
		inline constexpr Result ZeroRate = 0x80050005;
		inline constexpr Result ZeroLength = 0x80050006;
		inline constexpr Result ZeroSampleFormat = 0x80050007;
		inline constexpr Result FormatMismatch = 0x80050008;
		inline constexpr Result SeekOutsideWindow = 0x80050009;
		inline constexpr Result LoopPassesScheduled = 0x8005000a;
		inline constexpr Result CodecSeekFailed = 0x8005000b;
		inline constexpr Result CodecDecodeFailed = 0x8005000c;
		inline constexpr Result NoDecodeTask = 0x8005000d;
	} // namespace DecoderResults

	// Codec codes of the format record and of an aaff "code" chunk.
	namespace CodecCode
	{
		inline constexpr uint32_t PcmWav = 1;
		inline constexpr uint32_t AdpcmWav = 2;
		inline constexpr uint32_t Musepack = 2048;
		inline constexpr uint32_t Vorbis = 2049;
	} // namespace CodecCode

	// Keys of a media description read by CreateDecoder and Init.
	namespace MediaKey
	{
		inline constexpr uint32_t Codec = 0xF81AD129;
		inline constexpr uint32_t StreamFormat = 0xA4FA7C89;
		inline constexpr uint32_t Channels = 0xA2F98E47;
		inline constexpr uint32_t SampleRate = 0x29D4514D;
		inline constexpr uint32_t Length = 0x391F55D5;
		inline constexpr uint32_t SampleFormat = 0x62F8E83C;
	} // namespace MediaKey

	// Codec names of the media settings.
	namespace CodecName
	{
		inline constexpr uint32_t PcmWav = 0x86452E8A;
		inline constexpr uint32_t AdpcmWav = 0x37A069EF;
		inline constexpr uint32_t Musepack = 0x44CAC875;
		inline constexpr uint32_t Vorbis = 0xD15D4602;
	} // namespace CodecName

	struct DecoderParams
	{
		uint64_t StartPosition = 0;
		uint32_t StartRate = 0; // positions per second
		int64_t LoopStart = -1; // frames at the media rate; negative: none given
		int64_t LoopEnd = -1;
		float ReadAheadSeconds = 0.0f;
		uint32_t BlockLength = 0; // frames at the engine rate
		uint32_t EngineRate = 44100;
		int32_t LoopCount = 1; // -1 endless, n > 0 plays the loop region n times
		// Every task decodes a whole read-ahead window, and the decoder's queue is a background queue.
		bool bImmediate = false;
	};

	// The values Init reads from a media description's stream format map; an absent value is missing.
	struct StreamFormatValues
	{
		bool bHasChannels = false;
		bool bHasSampleRate = false;
		bool bHasLength = false;
		bool bHasSampleFormat = false;
		uint32_t Channels = 0;
		uint32_t SampleRate = 0;
		uint32_t Length = 0;
		int32_t SampleFormat = 0;

		static StreamFormatValues FromMap(const PropertyValue& Map);
	};

	// The format record shared by a decoder and its tasks. Init fixes the scheduling fields; the tasks keep the
	// decoded position and may correct the channel count, rate, length and sample format from the file itself.
	class StreamFormat
	{
	public:
		virtual ~StreamFormat() = default;

		int64_t StartFrame = 0;
		std::atomic<uint32_t> DecodedPosition{0};
		std::atomic<uint32_t> Length{0};
		uint32_t TaskFrames = 0;
		std::atomic<uint32_t> ChannelCount{2};
		std::atomic<uint32_t> SampleRate{44100};
		int64_t LoopStart = 0;
		int64_t LoopEnd = 0;
		int64_t TotalFrames = 0; // -1: endless
		uint32_t CodecCode = 0;
		std::atomic<int32_t> SampleFormat{-1}; // bits per sample for the WAV codecs
		uint16_t ContainerMajor = 0;
		uint16_t ContainerMinor = 0;
	};

	// What one decode task is asked to do.
	struct DecodeRequest
	{
		uint32_t Frames = 0;
		bool bSeek = false;
		int64_t SeekTarget = 0;
		bool bEnd = false; // the request reaches a loop boundary or the end of the play
	};

	// How the WAV codecs' integer samples are laid out.
	enum class SampleEncoding
	{
		Unsigned8,
		Signed16,
		Signed24,
		Signed32,
		Float32,
	};

	// Converts Count samples, Stride samples apart in the source, to floats. 0, or 0x80050001 for a width the
	// converter does not know.
	Result ConvertSamples(const uint8_t* Source, float* Destination, uint32_t Count, SampleEncoding Encoding,
	                      uint32_t Stride = 1);
	// The converter by the format record's sample width: 8 (unsigned), 16, 24 (signed) or 32 (float).
	Result ConvertSamples(const uint8_t* Source, float* Destination, uint32_t Count, int32_t Bits);

	class DecodeTask : public EngineTask
	{
	public:
		DecodeTask(std::shared_ptr<SoundFile> InFile, std::shared_ptr<StreamFormat> InFormat,
		           const DecodeRequest& InRequest);
		~DecodeTask() override;

		// The common course of every codec: open file and container, set up the codec, seek, decode, convert.
		void Execute() final;

		// Hands over the block: 0x80010005 before the task ended; a failure of the task is returned instead.
		Result TakeResult(AudioBufferPtr& Out);
		// As TakeResult, keeping a reference.
		Result PeekResult(AudioBufferPtr& Out);
		void ReleaseResult();

		const DecodeRequest& GetRequest() const { return Request; }
		Result GetResultCode() const { return ResultCode; }
		// After execution: fewer frames came than asked, or the media's end was reached.
		bool ReachedEnd() const { return bEndReached; }

	protected:
		// Whether a cleared good flag (a container error of an earlier task) refuses the task.
		virtual bool NeedsGoodFile() const { return true; }
		// The codec's own set-up, once per file open, with the file at the wrapped media's first byte.
		virtual Result OpenCodec(SoundFile& File) = 0;
		virtual Result SeekCodec(SoundFile& File, int64_t TargetFrame) = 0;
		// Decodes up to Frames frames into the channel destinations (one per channel of the block).
		virtual Result DecodeFrames(SoundFile& File, float* const* Channels, uint32_t ChannelCount, uint32_t Frames,
		                            uint32_t& OutFrames) = 0;

		// Scratch memory for integer samples, kept until the result is released.
		uint8_t* EnsureConversionBuffer(size_t Bytes);

		std::shared_ptr<StreamFormat> Format;

	private:
		Result Run(SoundFile& File, bool& bOutFailed);

		Result ResultCode = 0;
		AudioBufferPtr ResultBlock;
		uint8_t* ConversionBuffer = nullptr;
		size_t ConversionBytes = 0;
		std::shared_ptr<SoundFile> File;
		DecodeRequest Request;
		bool bEndReached = false;
	};

	using DecodeTaskPtr = std::shared_ptr<DecodeTask>;

	class StreamDecoder : public EngineObject
	{
	public:
		static constexpr uint32_t FlagEndOfData = 2;

		static constexpr int32_t StateClosed = 0;
		static constexpr int32_t StateInitialised = 1;
		static constexpr int32_t StateRunning = 2;
		static constexpr int32_t StateDelivered = 3;
		static constexpr int32_t StateFailed = -1;

		StreamDecoder() = default;
		~StreamDecoder() override;
		StreamDecoder(const StreamDecoder&) = delete;
		StreamDecoder& operator=(const StreamDecoder&) = delete;

		// Closes the decoder, then destroys it.
		EngineObjectDeleteFunction GetDeleter() const override;

		virtual Result Close();
		virtual Result Start();
		// The next block in play order. 0x80000000 while it is not ready (nothing changes then).
		virtual Result Read(AudioBufferPtr& OutBlock, uint32_t& OutFlags, bool bRefill);
		virtual void SetSource(std::shared_ptr<SoundFile> File);
		// Moves to a position in the decoded window; Position counts PositionRate positions per second.
		virtual Result Seek(uint64_t Position, uint32_t PositionRate, uint32_t& OutFlags);
		virtual uint32_t GetChannelCount() const;
		virtual uint32_t GetLength() const;
		virtual uint32_t GetSampleRate() const;
		virtual int32_t GetState() const { return State; }
		virtual bool IsWaitingForData() const;
		virtual Result ScheduleDecode();
		virtual Result Init(const StreamFormatValues& Values, const DecoderParams& Params);
		Result Init(const PropertyValue* FormatMap, const DecoderParams& Params);
		virtual Result Skip(uint64_t Frames, uint32_t& OutFlags);
		virtual Result PeekFront(AudioBufferPtr& OutBlock);
		virtual void CancelPending();

		float GetReadAheadSeconds() const;
		// Ends looping after the passes already scheduled.
		Result ExitLoop();

		uint64_t GetScheduledPosition() const { return ScheduledPosition; }
		uint64_t GetConsumedPosition() const { return ConsumedPosition; }
		int32_t GetLoopsScheduled() const { return LoopsScheduled; }
		int64_t GetTotalFrames() const { return Format ? Format->TotalFrames : 0; }
		uint32_t GetTaskFrames() const { return Format ? Format->TaskFrames : 0; }
		size_t GetPendingCount() const { return Pending.size(); }
		// The requests of the pending tasks, oldest first.
		std::vector<DecodeRequest> GetPendingRequests() const;
		const std::shared_ptr<StreamFormat>& GetFormat() const { return Format; }

	protected:
		virtual DecodeTaskPtr CreateDecodeTask(const std::shared_ptr<SoundFile>& File,
		                                       const std::shared_ptr<StreamFormat>& TaskFormat,
		                                       const DecodeRequest& Request) = 0;
		virtual std::shared_ptr<StreamFormat> CreateFormatRecord() = 0;

		std::shared_ptr<StreamFormat> Format;

	private:
		uint64_t ScheduledPosition = 0;
		uint64_t ConsumedPosition = 0;
		int32_t LoopsScheduled = 0;
		uint64_t ReadAheadFrames = 0;
		int64_t MediaLength = 0; // as the description gave it; the schedule never follows a file's correction
		int32_t State = StateClosed;
		int32_t LoopCount = 1;
		std::shared_ptr<SoundFile> Source;
		std::deque<DecodeTaskPtr> Pending;
		uint64_t QueueId = 0;
		int32_t QueueClass = 0;
		TaskManager* Tasks = nullptr;
	};

	using StreamDecoderPtr = std::shared_ptr<StreamDecoder>;

	// A decoder for the media settings' codec, initialised with their stream format; null when the codec is unknown,
	// the stream format is missing or Init fails.
	StreamDecoderPtr CreateDecoder(const PropertyValue& MediaSettings, const DecoderParams& Params);
	// A fresh, uninitialised decoder for a codec name; null for an unknown one.
	StreamDecoderPtr MakeDecoderForCodec(uint32_t CodecNameId);
} // namespace aumbra
