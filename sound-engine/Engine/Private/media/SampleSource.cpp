/*
 * Supplies a sound's samples block by block, either through a decoder over a file or cached bytes,
 * or by copying float samples out of the media cache. CreateSampleSource picks the variant from
 * what the cache holds and runs Init once, which reads the description, converts loop points to
 * media frames and ends in StateReady. Start moves the source to StatePlaying, and the end of the
 * data or Stop leads to StateFinished, for a decoding source possibly by way of StateClosing. The
 * PCM variant keeps Position as a running count across loop passes and maps it back to a stream
 * offset.
 */
#include "media/SampleSource.h"

#include "BankKeys.h"
#include "media/MediaCache.h"

#include <algorithm>
#include <cmath>

namespace aumbra
{
	namespace
	{
		// Media frames of an engine-rate position, signed.
		int64_t ToMediaFrames(int64_t EngineFrames, uint32_t MediaRate, uint32_t EngineRate)
		{
			// Multiplies in 64 bits before dividing, and the division truncates toward zero. With
			// media at 44100 and the engine at 48000, 24000 engine frames become 22050 media
			// frames. An engine rate of zero yields 0 instead of a division by zero.
			return EngineRate == 0 ? 0 : EngineFrames * int64_t(MediaRate) / int64_t(EngineRate);
		}

		// Returns null both when the key is missing and when it is not a map, so callers need a
		// single test before looking up children.
		const PropertyValue* MediaSettingsOf(const ObjectDescription& Media)
		{
			const PropertyValue* Settings = Media.FindKey(Key::Param);
			return Settings && Settings->IsMap() ? Settings : nullptr;
		}
	} // namespace

	// ---- Decoding source ----

	Result DecodingSampleSource::Init(const ObjectDescription& Media, const SourceParams& Params)
	{
		// Init gets one attempt per object: a failure further down leaves State at
		// StateInitialising, so a second call is refused here.
		if (State != StateMade)
		{
			return MediaResult::AlreadyInitialised;
		}
		State = StateInitialising;
		const PropertyValue* Settings = MediaSettingsOf(Media);
		if (!Settings)
		{
			return MediaResult::Incomplete;
		}
		const PropertyValue* Path = Settings->FindChild(Key::Path);
		uint32_t PathId = 0;
		// A missing or unreadable path leaves File null, as does a stream that could not be made,
		// and both end in the check below.
		if (Path && Path->GetUInt(PathId))
		{
			std::shared_ptr<Stream> Source;
			if (bFromMemory)
			{
				Source = MemoryStream::Create(GetMediaId(Media));
			}
			else
			{
				Source = MakeEngineObject<FileStream>(PathId, 0);
			}
			if (Source)
			{
				File = CreateSoundFileForPath(Source, PathId);
			}
		}
		if (!File)
		{
			return MediaResult::NoMemory;
		}
		const PropertyValue* Format = Settings->FindChild(Key::Param);
		const PropertyValue* RateValue = Format ? Format->FindChild(Key::SamplingRate) : nullptr;
		float MediaRateFloat = 0.0f;
		// The comparison is negated so that a NaN rate is refused as well. Rates below 1 would
		// truncate to zero in the conversion that follows.
		if (!RateValue || !RateValue->GetFloat(MediaRateFloat) || !(MediaRateFloat >= 1.0f))
		{
			return MediaResult::ZeroRate;
		}
		// 4294967040 is the largest float below 2^32. Converting a larger float to uint32_t is
		// undefined, so such rates saturate.
		const uint32_t MediaRate = MediaRateFloat >= 4294967040.0f ? 0xFFFFFFFFu : uint32_t(MediaRateFloat);
		DecoderParams Decoding;
		Decoding.StartPosition = Params.StartPosition;
		Decoding.StartRate = Params.StartRate;
		Decoding.LoopStart = ToMediaFrames(Params.LoopStart, MediaRate, Params.EngineRate);
		Decoding.LoopEnd = ToMediaFrames(Params.LoopEnd, MediaRate, Params.EngineRate);
		// Reads ahead by 5.9 blocks: 1024 frames at 48000 give about 0.126 seconds.
		Decoding.ReadAheadSeconds =
		    Params.EngineRate == 0 ? 0.0f : float(Params.BlockLength) * 5.9f / float(Params.EngineRate);
		Decoding.BlockLength = Params.BlockLength;
		Decoding.EngineRate = Params.EngineRate;
		Decoding.LoopCount = Params.LoopCount;
		Decoding.bImmediate = false;
		Decoder = CreateDecoder(*Settings, Decoding);
		if (!Decoder)
		{
			File.reset();
			return MediaResult::NoDecoder;
		}
		// The decoder is created from the settings alone and needs its sound file before the
		// source is declared ready.
		Decoder->SetSource(File);
		State = StateReady;
		return 0;
	}

	int32_t DecodingSampleSource::GetState()
	{
		// Polling the state is what completes a close: while Close reports a nonzero result the
		// source stays in StateClosing, and a later call tries again.
		if (State == StateClosing && Decoder && Decoder->Close() == 0)
		{
			State = StateFinished;
		}
		return State;
	}

	Result DecodingSampleSource::Start()
	{
		if (State != StateReady || !Decoder)
		{
			return MediaResult::WrongState;
		}
		const Result Started = Decoder->Start();
		if (Started == 0)
		{
			State = StatePlaying;
		}
		return Started;
	}

	Result DecodingSampleSource::Stop()
	{
		if (State == StatePlaying || State == StateClosing)
		{
			// Close may not finish at once, in which case StateClosing hands the rest to GetState.
			// Without a decoder there is nothing to wait for and the source is finished directly.
			State = Decoder && Decoder->Close() != 0 ? StateClosing : StateFinished;
			return 0;
		}
		return State == StateFinished ? 0 : MediaResult::WrongState;
	}

	// Runs one decoder call for Read or Seek and looks at the flags it raised. The result of the
	// call itself is returned even when the data ended, so a last block still reaches the caller.
	template <typename Operation>
	Result DecodingSampleSource::WithDecoder(Operation&& Run)
	{
		if (!Decoder)
		{
			return MediaResult::WrongState;
		}
		uint32_t Flags = 0;
		const Result Done = Run(Flags);
		if (Flags & StreamDecoder::FlagEndOfData)
		{
			// The result of Close is not needed here, because GetState repeats the call while the
			// source is in StateClosing.
			Decoder->Close();
			State = StateClosing;
		}
		return Done;
	}

	Result DecodingSampleSource::Read(AudioBufferPtr& Out)
	{
		return WithDecoder([&](uint32_t& Flags) { return Decoder->Read(Out, Flags, true); });
	}

	Result DecodingSampleSource::Seek(uint64_t Position, uint32_t Rate)
	{
		return WithDecoder([&](uint32_t& Flags) { return Decoder->Seek(Position, Rate, Flags); });
	}

	uint32_t DecodingSampleSource::GetChannelCount() const { return Decoder ? Decoder->GetChannelCount() : 0; }
	uint32_t DecodingSampleSource::GetLength() const { return Decoder ? Decoder->GetLength() : 0; }
	uint32_t DecodingSampleSource::GetSampleRate() const { return Decoder ? Decoder->GetSampleRate() : 0; }
	bool DecodingSampleSource::IsWaitingForData() const { return Decoder && Decoder->IsWaitingForData(); }

	Result DecodingSampleSource::ExitLoop()
	{
		return Decoder ? Decoder->ExitLoop() : MediaResult::WrongState;
	}

	float DecodingSampleSource::GetReadAheadSeconds() const
	{
		return Decoder ? Decoder->GetReadAheadSeconds() : 0.0f;
	}

	// After this the getters answer 0, and Start, Read, Seek and ExitLoop answer WrongState.
	Result DecodingSampleSource::Release()
	{
		if (Decoder)
		{
			Decoder->Close();
			Decoder.reset();
		}
		return 0;
	}

	// ---- PCM source ----

	Result PcmSampleSource::Init(const ObjectDescription& Media, const SourceParams& Params)
	{
		if (State != StateMade)
		{
			return MediaResult::AlreadyInitialised;
		}
		State = StateInitialising;
		if (!MediaSettingsOf(Media))
		{
			return MediaResult::Incomplete;
		}
		Source = MemoryStream::Create(GetMediaId(Media));
		if (!Source)
		{
			return MediaResult::NoMemoryStream;
		}
		if (const Result Opened = Source->Open(); Opened != 0)
		{
			return Opened;
		}
		const PropertyValue* Settings = nullptr;
		MediaFormat Format;
		if (const Result Read = MediaFormat::Read(Media, Settings, Format); Read != 0)
		{
			return Read;
		}
		if (const Result Checked = Format.Check(true); Checked != 0)
		{
			return Checked;
		}
		// The cache's samples are what the description said; a shorter block would be read past its end.
		uint32_t Size = 0;
		// Two channels of 48000 frames need 2 * 48000 * 4 = 384000 bytes. The product is formed in
		// 64 bits before it is compared with the stream's size.
		if (Source->GetSize(Size) != 0 || uint64_t(Size) < uint64_t(Format.Channels) * Format.Length * sizeof(float))
		{
			return MediaResult::FormatMismatch;
		}
		Channels = Format.Channels;
		Rate = Format.Rate;
		Length = Format.Length;
		// Raised to at least 1 because it is used as a divisor below.
		const uint32_t EngineRate = std::max<uint32_t>(Params.EngineRate, 1);
		// Media frames covered by one engine block, plus a margin for the rate ratio and rounding.
		// With media at 44100, the engine at 48000 and blocks of 1024 this is 940 + 1 + 2 = 943.
		FramesPerRead = uint32_t(uint64_t(Rate) * Params.BlockLength / EngineRate) +
		                uint32_t(float(EngineRate) / float(Rate)) + 2;
		const uint32_t StartRate = std::max<uint32_t>(Params.StartRate, 1);
		// A start beyond the media wraps around: position 48000 at rate 48000 is frame 44100 of
		// 44100 Hz media, and with a Length of 40000 playback begins at frame 4100.
		StartFrame = uint64_t(int64_t(Params.StartPosition * Rate / StartRate) % int64_t(Length));
		LoopStart = Params.LoopStart >= 0 ? uint64_t(ToMediaFrames(Params.LoopStart, Rate, EngineRate)) : 0;
		const int64_t End = ToMediaFrames(Params.LoopEnd, Rate, EngineRate);
		LoopEnd = End < 0 ? Length : uint64_t(End);
		// An empty or inverted loop is refused here, before LoopLength() is used to work out the
		// end.
		if (LoopEnd <= LoopStart)
		{
			return MediaResult::MissingValue;
		}
		LoopCount = Params.LoopCount;
		if (LoopCount < 0)
		{
			EndPosition = -1;
		}
		else if (LoopCount == 0)
		{
			EndPosition = 0;
			return MediaResult::ZeroLength;
		}
		else
		{
			// The end is counted over the passes as they are played, not as an offset in the
			// media. With a LoopLength() of 500, a LoopCount of 3 and a Length of 1000 it is 500 *
			// 2 + 1000 = 2000.
			EndPosition = LoopLength() * (LoopCount - 1) + Length;
			if (EndPosition == 0)
			{
				return MediaResult::ZeroLength;
			}
		}
		State = StateReady;
		return 0;
	}

	Result PcmSampleSource::Start()
	{
		if (State != StateReady)
		{
			return MediaResult::WrongState;
		}
		State = StatePlaying;
		return 0;
	}

	Result PcmSampleSource::Stop()
	{
		State = StateFinished;
		return 0;
	}

	// Counts the frames that can be read in one go before the stream has to jump or stop. Read
	// relies on a result equal to LoopLength() as its sign to go back to LoopStart.
	int64_t PcmSampleSource::FramesToBoundary() const
	{
		const int64_t At = int64_t(Position);
		if (LoopCount == 1)
		{
			return EndPosition - At;
		}
		if (At < int64_t(LoopEnd))
		{
			return int64_t(LoopEnd) - At;
		}
		// An endless loop has no last pass.
		if (EndPosition >= 0 && At > EndPosition - int64_t(Length) + int64_t(LoopStart))
		{
			return EndPosition - At;
		}
		const int64_t Loop = LoopLength();
		return Loop == 0 ? 0 : Loop - (At - int64_t(LoopStart)) % Loop;
	}

	Result PcmSampleSource::Read(AudioBufferPtr& Out)
	{
		AudioBufferPool* Pool = GAudioBufferPool.Get();
		AudioBufferPtr Scratch;
		AudioBufferPtr Output;
		// Scratch takes the stream's interleaved samples and Output the separated channels, so
		// both are needed before Position is touched.
		if (!Pool || Pool->Acquire(Scratch, FramesPerRead, Channels, Rate, false) != 0 ||
		    Pool->Acquire(Output, FramesPerRead, Channels, Rate, false) != 0 || !Source)
		{
			return MediaResult::NoBlock;
		}
		bool bSeek = false;
		uint64_t Target = LoopStart;
		if (Position == 0)
		{
			// The first read starts at StartFrame and needs a seek, since the stream is not there
			// yet. A start at or beyond LoopEnd has left the loop already, so ExitLoop recomputes
			// EndPosition without the passes still to come.
			Position = StartFrame;
			if (StartFrame >= LoopEnd)
			{
				ExitLoop();
			}
			bSeek = true;
			Target = StartFrame;
		}
		const int64_t ToBoundary = FramesToBoundary();
		if (bSeek || ToBoundary == LoopLength())
		{
			if (Source->Seek(uint32_t(Target * Channels * sizeof(float)), int32_t(SeekOrigin::Start)) != 0)
			{
				return MediaResult::NoBlock;
			}
		}
		// A read stops at the boundary, so the block before a jump can be shorter than
		// FramesPerRead. The clamp also turns a negative distance into an empty read.
		const uint32_t Wanted = uint32_t(std::clamp<int64_t>(ToBoundary, 0, FramesPerRead));
		uint32_t BytesRead = 0;
		// Interleaved data for all channels is written from the first channel onward, which relies
		// on the block's channels lying back to back.
		float* Interleaved = Scratch->GetChannelData(0);
		if (Source->Read(Interleaved, Wanted * Channels * uint32_t(sizeof(float)), BytesRead) != 0)
		{
			return MediaResult::NoBlock;
		}
		// The stream may deliver less than was asked for, so the frame count follows the bytes
		// received.
		uint32_t Frames = BytesRead / (Channels * uint32_t(sizeof(float)));
		Scratch->SetFrameCount(Frames);
		if (LoopCount >= 0)
		{
			Frames = uint32_t(std::clamp<int64_t>(EndPosition - int64_t(Position), 0, Frames));
		}
		for (uint32_t Channel = 0; Channel < Channels; ++Channel)
		{
			float* Into = Output->GetChannelData(Channel);
			for (uint32_t Frame = 0; Frame < Frames; ++Frame)
			{
				Into[Frame] = Interleaved[size_t(Frame) * Channels + Channel];
			}
		}
		Output->SetFrameCount(Frames);
		Position += Frames;
		if (Position != LoopStart)
		{
			const int64_t Loop = LoopLength();
			CurrentPass = Loop == 0 ? 0 : int32_t((int64_t(Position) - int64_t(LoopStart)) / Loop);
		}
		Out = std::move(Output);
		// The state changes in the same call that delivers the last frames, so the caller still
		// has a block to play when it sees StateFinished.
		if (LoopCount >= 0 && int64_t(Position) >= EndPosition)
		{
			State = StateFinished;
		}
		return 0;
	}

	Result PcmSampleSource::Seek(uint64_t At, uint32_t AtRate)
	{
		const uint64_t Frame = AtRate == 0 ? 0 : At * Rate / AtRate;
		// Seeking goes forward only. For an endless loop EndPosition is -1, which becomes the
		// largest unsigned value and lets every other frame through.
		if (Frame < Position || Frame >= uint64_t(EndPosition))
		{
			return MediaResult::SeekRefused;
		}
		const int64_t Loop = LoopLength();
		uint64_t Offset = Frame;
		if (Frame >= LoopEnd)
		{
			// Maps the running frame to a stream offset. With LoopStart 200, LoopEnd 700, Length
			// 1000 and EndPosition 2000, frame 800 lies in a middle pass at 200 + 600 % 500 = 300,
			// and frame 1500 lies in the last pass at 200 + (1500 - 1200) = 500.
			const int64_t LastPass = EndPosition - int64_t(Length) + int64_t(LoopStart);
			if (EndPosition >= 0 && int64_t(Frame) > LastPass)
			{
				Offset = LoopStart + (Frame - uint64_t(LastPass));
			}
			else if (Loop == 0)
			{
				return MediaResult::SeekRefused;
			}
			else
			{
				Offset = LoopStart + (Frame - LoopStart) % uint64_t(Loop);
			}
		}
		if (!Source || Source->Seek(uint32_t(Offset * Channels * sizeof(float)), int32_t(SeekOrigin::Start)) != 0)
		{
			return MediaResult::StreamSeekFailed;
		}
		// Updated after the stream has accepted the seek, so a failed seek leaves the position and
		// pass as they were.
		Position = Frame;
		CurrentPass = Frame < LoopEnd || Loop == 0 ? 0 : int32_t((int64_t(Frame) - int64_t(LoopStart)) / Loop);
		return 0;
	}

	Result PcmSampleSource::ExitLoop()
	{
		if (LoopCount != 0 && LoopCount != CurrentPass)
		{
			// Moves the end so that the pass being played runs on past LoopEnd to the end of the
			// media. With a LoopLength() of 500, a Length of 1000 and CurrentPass at 1 the new end
			// is 1500.
			EndPosition = LoopLength() * CurrentPass + Length;
		}
		return 0;
	}

	// ---- Making sources ----

	SampleSourcePtr CreateSampleSource(const ObjectDescription& Media, const SourceParams& Params)
	{
		const PropertyValue* Type = Media.FindKey(Key::Type);
		uint32_t TypeId = 0;
		if (!Type || !Type->IsName() || !Type->GetUInt(TypeId) || TypeId != Key::TypeFile)
		{
			return nullptr;
		}
		bool bDecoded = false;
		bool bFound = false;
		// A cached entry that is already decoded can be copied directly. Otherwise a decoding
		// source is made and told whether the cache held the entry; without a cache that is false.
		if (MediaCache* Cache = GMediaCache.Get())
		{
			bFound = Cache->Find(GetMediaId(Media), bDecoded) != nullptr;
		}
		SampleSourcePtr Made;
		if (bFound && bDecoded)
		{
			Made = MakeEngineObject<PcmSampleSource>();
		}
		else
		{
			Made = MakeEngineObject<DecodingSampleSource>(bFound);
		}
		return Made->Init(Media, Params) == 0 ? Made : nullptr;
	}

	// Works out the length from the description alone, without opening the media, in frames at the
	// caller's Rate.
	Result GetMediaLength(const ObjectDescription& Media, uint32_t Rate, int64_t& OutFrames)
	{
		const PropertyValue* Type = Media.FindKey(Key::Type);
		const PropertyValue* Settings = MediaSettingsOf(Media);
		uint32_t TypeId = 0;
		if (!Settings || !Type || !Type->IsName() || !Type->GetUInt(TypeId))
		{
			return MediaResult::Incomplete;
		}
		if (TypeId == Key::TypeFile)
		{
			const PropertyValue* Format = Settings->FindChild(Key::Param);
			const PropertyValue* LengthValue = Format ? Format->FindChild(Key::TotalSamples) : nullptr;
			const PropertyValue* RateValue = Format ? Format->FindChild(Key::SamplingRate) : nullptr;
			float Frames = 0.0f;
			float MediaRate = 0.0f;
			if (!LengthValue || !RateValue || !LengthValue->GetFloat(Frames) || !RateValue->GetFloat(MediaRate))
			{
				return MediaResult::Incomplete;
			}
			// NaN, zero and negative values become 0, and values near 2^64 saturate, because
			// converting a float outside the integer's range is undefined.
			const auto AsUnsigned = [](float Value) -> uint64_t
			{ return Value > 0.0f ? (Value >= 1.8e19f ? UINT64_MAX : uint64_t(Value)) : 0; };
			const uint64_t Divisor = AsUnsigned(MediaRate);
			// Scales from media frames to the requested rate: 44100 frames of 44100 Hz media at a
			// Rate of 48000 give 48000.
			OutFrames = Divisor == 0 ? 0 : int64_t(AsUnsigned(Frames) * Rate / Divisor);
			return 0;
		}
		if (TypeId == Key::TypeSilence)
		{
			const PropertyValue* Duration = Settings->FindChild(Key::Duration);
			float Seconds = 0.0f;
			if (!Duration || !Duration->GetFloat(Seconds))
			{
				return MediaResult::Incomplete;
			}
			const double Frames = double(Seconds) * Rate;
			// 1.5 seconds at 48000 give 72000 frames. The limits lie just inside the int64_t
			// range, and infinities and NaN count as 0.
			OutFrames = std::isfinite(Frames) ? int64_t(std::clamp(Frames, -9.2e18, 9.2e18)) : 0;
			return 0;
		}
		return MediaResult::Incomplete;
	}
} // namespace aumbra
