/*
 * Decodes media ahead of playback and hands it out as blocks of float samples. A StreamDecoder
 * checks the format values, then cuts an unrolled play sequence, with loop passes laid end to end,
 * into DecodeRequests. Each request becomes a DecodeTask on a TaskManager queue, and finished
 * blocks are taken from the front of Pending in the order they were planned. Decoder and tasks
 * share one StreamFormat record and one SoundFile, so the codec position carries over from task to
 * task. The calls go Init, SetSource, Start, then Read, Skip or Seek, and Close cancels what is
 * left.
 */
#include "Decoder.h"

#include "AaffContainer.h"
#include "MusepackDecoder.h"
#include "VorbisDecoder.h"
#include "WavDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace aumbra
{
	using namespace DecoderResults;

	namespace
	{
		// A float value of the map taken as unsigned; a value that is not a float counts as zero.
		bool ReadUnsigned(const PropertyValue& Map, uint32_t Key, uint32_t& Out)
		{
			const PropertyValue* Child = Map.FindChild(Key);
			if (!Child)
			{
				return false;
			}
			float Value = 0.0f;
			// The return value says only that the key exists, while a negative, zero or NaN value
			// gives 0 in Out, so Init can tell a missing entry from a zero one. The cap is the
			// largest float below 2^32, because converting a larger one to uint32_t is undefined.
			Out = Child->GetFloat(Value) && Value > 0.0f ? static_cast<uint32_t>(std::min(Value, 4294967040.0f)) : 0;
			return true;
		}

		// Frames of the unrolled play sequence compared as unsigned, so that an endless total (-1) is never reached.
		bool Reached(uint64_t Position, int64_t Total)
		{
			return Position >= static_cast<uint64_t>(Total);
		}

		uint32_t UnreadFrames(const AudioBuffer& Block)
		{
			// The read position is fractional and is cut to whole frames: position 10.7 in a block
			// of 100 frames leaves 90 unread. A position at or past the end gives 0 instead of
			// wrapping.
			const uint32_t Read = static_cast<uint32_t>(std::max(Block.GetReadPosition(), 0.0f));
			return Block.GetFrameCount() > Read ? Block.GetFrameCount() - Read : 0;
		}
	} // namespace

	StreamFormatValues StreamFormatValues::FromMap(const PropertyValue& Map)
	{
		StreamFormatValues Values;
		Values.bHasChannels = ReadUnsigned(Map, MediaKey::Channels, Values.Channels);
		Values.bHasSampleRate = ReadUnsigned(Map, MediaKey::SampleRate, Values.SampleRate);
		Values.bHasLength = ReadUnsigned(Map, MediaKey::Length, Values.Length);
		if (const PropertyValue* Child = Map.FindChild(MediaKey::SampleFormat))
		{
			Values.bHasSampleFormat = true;
			float Value = 0.0f;
			uint32_t Whole = 0;
			if (Child->GetFloat(Value) && std::isfinite(Value))
			{
				// The upper bound is the largest float below 2^31. 2147483647 would round up to
				// 2^31 as a float, and the cast would then be undefined.
				Values.SampleFormat = static_cast<int32_t>(std::clamp(Value, -2147483648.0f, 2147483520.0f));
			}
			else if (Child->IsInteger() && Child->GetUInt(Whole))
			{
				Values.SampleFormat = static_cast<int32_t>(Whole);
			}
		}
		return Values;
	}

	// Stride counts samples, not bytes, and the output is packed. With Source at the second
	// channel of a stereo stream and Stride 2, the loop picks that channel out of the interleaved
	// data.
	Result ConvertSamples(const uint8_t* Source, float* Destination, uint32_t Count, SampleEncoding Encoding,
	                      uint32_t Stride)
	{
		switch (Encoding)
		{
			case SampleEncoding::Unsigned8:
				// RIFF stores 8-bit samples unsigned, centred on 128.
				for (uint32_t Index = 0; Index < Count; ++Index)
				{
					// Byte 0 becomes -1.0, 128 becomes 0.0 and 255 becomes 127/128, so the result
					// stays just below +1.0.
					Destination[Index] =
					    static_cast<float>(static_cast<int32_t>(Source[Index * Stride]) - 128) * (1.0f / 128.0f);
				}
				return 0;
			case SampleEncoding::Signed16:
				for (uint32_t Index = 0; Index < Count; ++Index)
				{
					const uint8_t* Bytes = Source + size_t(Index) * Stride * 2;
					// Built byte by byte as little-endian, which needs no alignment of Source.
					// Bytes 00 80 form 0x8000, which is -32768 and gives -1.0.
					const int16_t Value = static_cast<int16_t>(Bytes[0] | (Bytes[1] << 8));
					Destination[Index] = static_cast<float>(Value) * (1.0f / 32768.0f);
				}
				return 0;
			case SampleEncoding::Signed24:
				for (uint32_t Index = 0; Index < Count; ++Index)
				{
					const uint8_t* Bytes = Source + size_t(Index) * Stride * 3;
					// The three bytes fill the top of the word so that the sample's sign bit lands
					// in bit 31 and no separate sign extension is needed. Bytes 00 00 40 give
					// 0x40000000, which scales to 0.5.
					const int32_t Value = static_cast<int32_t>((uint32_t(Bytes[0]) << 8) | (uint32_t(Bytes[1]) << 16) |
					                                           (uint32_t(Bytes[2]) << 24));
					Destination[Index] = static_cast<float>(Value) * (1.0f / 2147483648.0f);
				}
				return 0;
			case SampleEncoding::Signed32:
				for (uint32_t Index = 0; Index < Count; ++Index)
				{
					const uint8_t* Bytes = Source + size_t(Index) * Stride * 4;
					const int32_t Value = static_cast<int32_t>(uint32_t(Bytes[0]) | (uint32_t(Bytes[1]) << 8) |
					                                           (uint32_t(Bytes[2]) << 16) | (uint32_t(Bytes[3]) << 24));
					Destination[Index] = static_cast<float>(Value) * (1.0f / 2147483648.0f);
				}
				return 0;
			case SampleEncoding::Float32:
				for (uint32_t Index = 0; Index < Count; ++Index)
				{
					// Floats are copied as they are, with no scaling or clamping, so values beyond
					// 1.0 pass through. The copy goes through memcpy because Source may not be
					// aligned for a float.
					std::memcpy(Destination + Index, Source + size_t(Index) * Stride * 4, 4);
				}
				return 0;
		}
		return UnsupportedFormat;
	}

	Result ConvertSamples(const uint8_t* Source, float* Destination, uint32_t Count, int32_t Bits)
	{
		switch (Bits)
		{
			case 8:
				return ConvertSamples(Source, Destination, Count, SampleEncoding::Unsigned8);
			case 16:
				return ConvertSamples(Source, Destination, Count, SampleEncoding::Signed16);
			case 24:
				return ConvertSamples(Source, Destination, Count, SampleEncoding::Signed24);
			case 32:
				// A plain depth of 32 means float samples. 32-bit integer samples have to be asked
				// for with SampleEncoding::Signed32.
				return ConvertSamples(Source, Destination, Count, SampleEncoding::Float32);
			default:
				return UnsupportedFormat;
		}
	}

	// ---- DecodeTask

	DecodeTask::DecodeTask(std::shared_ptr<SoundFile> InFile, std::shared_ptr<StreamFormat> InFormat,
	                       const DecodeRequest& InRequest)
	    : Format(std::move(InFormat))
	    , File(std::move(InFile))
	    , Request(InRequest)
	{
	}

	DecodeTask::~DecodeTask()
	{
		ReleaseResult();
	}

	// Growing discards the old contents and invalidates pointers from earlier calls. If the
	// allocation fails the size is recorded as 0, so the next call tries again instead of
	// returning a buffer that is not there.
	uint8_t* DecodeTask::EnsureConversionBuffer(size_t Bytes)
	{
		if (ConversionBytes < Bytes)
		{
			std::free(ConversionBuffer);
			ConversionBuffer = static_cast<uint8_t*>(std::malloc(std::max<size_t>(Bytes, 1)));
			ConversionBytes = ConversionBuffer ? Bytes : 0;
		}
		return ConversionBuffer;
	}

	void DecodeTask::Execute()
	{
		if (NeedsGoodFile() && File && !File->IsGood())
		{
			ResultCode = FileFailed;
			SetState(StateFailed);
			return;
		}
		SetState(StateExecuting);
		ResultCode = 0;
		// The file is used only while the task runs, so a decoder's tasks never share it.
		const std::shared_ptr<SoundFile> Held = std::move(File);
		// Failure and result code are kept apart: an error from DecodeFrames still ends in
		// StateFinished, and the reader learns of it from the code that TakeResult or PeekResult
		// returns.
		bool bFailed = false;
		ResultCode = Held ? Run(*Held, bFailed) : FileFailed;
		if (!Held)
		{
			bFailed = true;
		}
		// The end state is set last because readers poll it and then use ResultCode and
		// ResultBlock, which must be in place by then.
		SetState(bFailed ? StateFailed : StateFinished);
	}

	Result DecodeTask::Run(SoundFile& Source, bool& bOutFailed)
	{
		// Closing the file here means that a later task sharing it must go through the container
		// and codec opening again before it can decode.
		auto Fail = [&](Result Code)
		{
			Source.Close();
			ResultBlock.reset();
			bOutFailed = true;
			return Code;
		};
		// The first task to run opens the file. Later ones find it open and go on from where the
		// codec stopped, which is why most requests need no seek.
		if (!Source.IsOpen())
		{
			if (Source.Open() != 0)
			{
				bOutFailed = true;
				return FileFailed;
			}
			const Result Container = OpenContainer(*Format, Source);
			// ChunkOnPlainFile is accepted as success. Of the real errors only FormatMismatch
			// keeps its own code; the rest are reported as FileFailed.
			if (Container != 0 && Container != Results::ChunkOnPlainFile)
			{
				return Fail(Container == FormatMismatch ? FormatMismatch : FileFailed);
			}
			if (const Result Opened = OpenCodec(Source); Opened != 0)
			{
				return Fail(Opened);
			}
		}
		AudioBufferPool* Pool = GAudioBufferPool.Get();
		const uint32_t Channels = Format->ChannelCount.load();
		// The block is sized by TaskFrames rather than by the request, so a request cut short at a
		// loop seam simply fills part of it.
		if (!Pool || Pool->Acquire(ResultBlock, Format->TaskFrames, Channels, Format->SampleRate.load(), false) != 0)
		{
			return Fail(NoParts);
		}
		std::vector<float*> Destinations(Channels);
		for (uint32_t Channel = 0; Channel < Channels; ++Channel)
		{
			Destinations[Channel] = ResultBlock->GetChannelData(Channel);
		}
		if (Request.bSeek)
		{
			if (const Result Sought = SeekCodec(Source, Request.SeekTarget); Sought != 0)
			{
				return Fail(Sought);
			}
			// The position is set in media frames, not in the decoder's unrolled sequence, so it
			// can be compared with Length below.
			Format->DecodedPosition.store(static_cast<uint32_t>(Request.SeekTarget));
		}
		const uint32_t Wanted = std::min(Request.Frames, ResultBlock->GetFramesPerChannel());
		uint32_t Decoded = 0;
		const Result Decoding = DecodeFrames(Source, Destinations.data(), Channels, Wanted, Decoded);
		// The codec's count is limited to what was asked, so the block never claims more frames
		// than it was given room for.
		Decoded = std::min(Decoded, Wanted);
		ResultBlock->SetFrameCount(Decoded);
		const uint32_t Position = Format->DecodedPosition.load() + Decoded;
		Format->DecodedPosition.store(Position);
		// The shortfall is measured against the request, so 300 frames for a request of 473 count
		// as the end even when Length has not been reached.
		bEndReached = Decoded < Request.Frames || Position >= Format->Length.load();
		return Decoding;
	}

	Result DecodeTask::TakeResult(AudioBufferPtr& Out)
	{
		const int32_t Current = GetState();
		if (Current != StateFinished && Current != StateFailed)
		{
			return ResultNotReady;
		}
		if (ResultCode != 0)
		{
			return ResultCode;
		}
		// The block is moved out, so a second call on the same task gets NotReady.
		Out = std::move(ResultBlock);
		return Out ? 0 : NotReady;
	}

	Result DecodeTask::PeekResult(AudioBufferPtr& Out)
	{
		const int32_t Current = GetState();
		if (Current != StateFinished && Current != StateFailed)
		{
			return ResultNotReady;
		}
		if (ResultCode != 0)
		{
			return ResultCode;
		}
		// The task keeps its block, which lets Skip advance within it and leave the rest for a
		// later Read.
		Out = ResultBlock;
		return Out ? 0 : NotReady;
	}

	void DecodeTask::ReleaseResult()
	{
		ResultBlock.reset();
		std::free(ConversionBuffer);
		ConversionBuffer = nullptr;
		ConversionBytes = 0;
	}

	// ---- StreamDecoder

	StreamDecoder::~StreamDecoder()
	{
		Close();
	}

	EngineObjectDeleteFunction StreamDecoder::GetDeleter() const
	{
		return [](EngineObject* Object)
		{
			// Close runs while the derived part of the object still exists. The Close in the
			// destructor then finds the state closed and returns at once.
			StreamDecoder* Decoder = static_cast<StreamDecoder*>(Object);
			Decoder->Close();
			delete Decoder;
		};
	}

	Result StreamDecoder::Init(const PropertyValue* FormatMap, const DecoderParams& Params)
	{
		if (!FormatMap)
		{
			return MissingValue;
		}
		return Init(StreamFormatValues::FromMap(*FormatMap), Params);
	}

	// A decoder that is in use is closed first, which also drops its file, so SetSource must
	// follow Init. Absent values give MissingValue and zero values a code of their own. A refusal
	// during these checks leaves the decoder closed.
	Result StreamDecoder::Init(const StreamFormatValues& Values, const DecoderParams& Params)
	{
		if (State != StateClosed)
		{
			Close();
		}
		Format = CreateFormatRecord();
		if (!Format)
		{
			return NoParts;
		}
		if (!Values.bHasChannels)
		{
			return MissingValue;
		}
		if (Values.Channels == 0)
		{
			return ZeroChannels;
		}
		if (!Values.bHasSampleRate)
		{
			return MissingValue;
		}
		if (Values.SampleRate == 0)
		{
			return ZeroRate;
		}
		if (!Values.bHasLength)
		{
			return MissingValue;
		}
		if (Values.Length == 0)
		{
			return ZeroLength;
		}
		if (!Values.bHasSampleFormat)
		{
			return MissingValue;
		}
		if (Values.SampleFormat == 0)
		{
			return ZeroSampleFormat;
		}
		StreamFormat& F = *Format;
		F.ChannelCount = Values.Channels;
		F.SampleRate = Values.SampleRate;
		F.Length = Values.Length;
		F.SampleFormat = Values.SampleFormat;
		F.DecodedPosition = 0;

		const uint64_t Length = Values.Length;
		// Converts the start from StartRate to the media's rate, multiplying in 128 bits so that
		// the product does not overflow before the division. A start of 48000 at rate 48000
		// becomes 44100 in 44100 Hz media; with a Length of 30000 the remainder below wraps it to
		// 14100.
		const unsigned __int128 Start = Params.StartRate == 0 ? 0
		                                                      : static_cast<unsigned __int128>(Params.StartPosition) *
		                                                            Values.SampleRate / Params.StartRate;
		F.StartFrame = static_cast<int64_t>(Start % Length);
		// A negative loop point selects the default, the media's start or end.
		F.LoopStart = Params.LoopStart >= 0 ? Params.LoopStart : 0;
		F.LoopEnd = Params.LoopEnd >= 0 ? Params.LoopEnd : static_cast<int64_t>(Length);
		// An empty or reversed region is refused because ScheduleDecode and ExitLoop divide by the
		// loop length.
		if (F.LoopStart >= F.LoopEnd)
		{
			return MissingValue;
		}
		const int64_t LoopLength = F.LoopEnd - F.LoopStart;
		if (Params.LoopCount < 0)
		{
			F.TotalFrames = -1;
		}
		else if (Params.LoopCount == 0)
		{
			F.TotalFrames = 0;
		}
		else
		{
			// The loop region is played LoopCount times and the rest of the media once. With
			// Length 1000, a loop from 200 to 600 and a count of 3, that is 400 * 2 + 1000 = 1800
			// frames.
			F.TotalFrames = LoopLength * (Params.LoopCount - 1) + static_cast<int64_t>(Length);
		}
		if (F.TotalFrames == 0)
		{
			return ZeroLength;
		}
		ReadAheadFrames = static_cast<uint64_t>(std::max(0.0f, Params.ReadAheadSeconds * Values.SampleRate));
		if (Params.bImmediate)
		{
			// An immediate decoder covers its whole read-ahead with one task size, unless a loop
			// seam or the end cuts it.
			F.TaskFrames = static_cast<uint32_t>(std::min<uint64_t>(ReadAheadFrames, UINT32_MAX));
		}
		else if (Values.SampleRate == Params.EngineRate || Params.EngineRate == 0)
		{
			F.TaskFrames = Params.BlockLength;
		}
		else
		{
			// Converts an engine block into media frames and adds a margin for rounding. A block
			// of 512 at 48000 Hz from 44100 Hz media needs 470.4 frames; the sum is 470 + 1 + 2 =
			// 473.
			F.TaskFrames = static_cast<uint32_t>(uint64_t(Params.BlockLength) * Values.SampleRate / Params.EngineRate +
			                                     Params.EngineRate / Values.SampleRate + 2);
		}
		// A task of no frames would never move the schedule on.
		if (F.TaskFrames == 0)
		{
			return MissingValue;
		}
		MediaLength = static_cast<int64_t>(Length);
		ScheduledPosition = 0;
		ConsumedPosition = 0;
		LoopsScheduled = 0;
		LoopCount = Params.LoopCount;
		// Set before the queue is created, so that Close does its teardown after a failure below
		// instead of returning early.
		State = StateInitialised;
		QueueClass = Params.bImmediate ? TaskManager::PriorityBackground : TaskManager::PriorityForeground;
		Tasks = GTaskManager.Get();
		if (!Tasks)
		{
			return Results::NotInitialised;
		}
		return Tasks->CreateQueue(QueueClass, QueueId);
	}

	// The file is handed to each task as it is created, so it must be set before Start, which
	// schedules at once.
	void StreamDecoder::SetSource(std::shared_ptr<SoundFile> File)
	{
		Source = std::move(File);
	}

	Result StreamDecoder::Start()
	{
		// The read-ahead is filled while the state is still initialised. If that fails, the failed
		// state set by ScheduleDecode stays.
		const Result Scheduled = ScheduleDecode();
		if (Scheduled == 0)
		{
			State = StateRunning;
		}
		return Scheduled;
	}

	uint32_t StreamDecoder::GetChannelCount() const
	{
		return Format ? Format->ChannelCount.load() : 0;
	}

	uint32_t StreamDecoder::GetLength() const
	{
		return Format ? Format->Length.load() : 0;
	}

	uint32_t StreamDecoder::GetSampleRate() const
	{
		return Format ? Format->SampleRate.load() : 0;
	}

	float StreamDecoder::GetReadAheadSeconds() const
	{
		const uint32_t Rate = GetSampleRate();
		return Rate == 0 ? 0.0f : static_cast<float>(ReadAheadFrames) / static_cast<float>(Rate);
	}

	std::vector<DecodeRequest> StreamDecoder::GetPendingRequests() const
	{
		std::vector<DecodeRequest> Requests;
		for (const DecodeTaskPtr& Task : Pending)
		{
			Requests.push_back(Task->GetRequest());
		}
		return Requests;
	}

	// Queues tasks until the read-ahead is filled or the sequence ends. Positions count frames of
	// the unrolled sequence, so they keep growing while the media position jumps back. With a loop
	// from 200 to 600, Length 1000 and 3 passes, seeks to frame 200 fall at positions 600 and
	// 1000, and the last pass runs on to 1800.
	Result StreamDecoder::ScheduleDecode()
	{
		if (State != StateInitialised && State != StateRunning)
		{
			return 0;
		}
		StreamFormat& F = *Format;
		const int64_t LoopLength = F.LoopEnd - F.LoopStart;
		const int64_t Length = MediaLength;
		while (true)
		{
			// The limit is tested before a task is added, so the last one may overshoot it: a
			// read-ahead of 1000 with tasks of 473 schedules 1419 frames.
			if (ScheduledPosition - ConsumedPosition >= ReadAheadFrames || Reached(ScheduledPosition, F.TotalFrames))
			{
				return 0;
			}
			DecodeRequest Request;
			Request.SeekTarget = F.LoopStart;
			// Position 0 means that nothing is scheduled yet. The first task seeks, and frames
			// before the start count as already consumed, so they take up no read-ahead.
			if (ScheduledPosition == 0)
			{
				Request.bSeek = true;
				Request.SeekTarget = F.StartFrame;
				ScheduledPosition = ConsumedPosition = static_cast<uint64_t>(F.StartFrame);
				if (F.StartFrame >= F.LoopEnd && LoopCount != 0)
				{
					// A start beyond the loop region plays on to the media's end once.
					F.TotalFrames = LoopLength * LoopsScheduled + Length;
				}
			}
			const int64_t S = static_cast<int64_t>(ScheduledPosition);
			int64_t Boundary = 0;
			if (LoopCount == 1)
			{
				Boundary = F.TotalFrames - S;
			}
			else if (S < F.LoopEnd)
			{
				Boundary = F.LoopEnd - S;
			}
			else if (F.TotalFrames >= 0 && S > F.TotalFrames - Length + F.LoopStart)
			{
				// The final pass runs on from the loop start to the media's end.
				Boundary = F.TotalFrames - S;
			}
			else
			{
				// Frames left in the current pass: with a loop from 200 to 600, position 700 is
				// 100 frames into the second pass and has 300 to go. The strict comparison above
				// sends the exact start of the final pass through here too, since it still needs
				// its seek.
				Boundary = LoopLength - (S - F.LoopStart) % LoopLength;
				if (Boundary == LoopLength)
				{
					// A new pass over the loop region starts at the loop start.
					Request.bSeek = true;
				}
			}
			if (Boundary <= 0)
			{
				return 0;
			}
			// A request never crosses a seam, so each new pass begins exactly at a task's first
			// frame, the one place where a task can seek.
			Request.Frames = static_cast<uint32_t>(std::min<int64_t>(Boundary, F.TaskFrames));
			Request.bEnd = Boundary <= static_cast<int64_t>(F.TaskFrames);
			// The opening seek lies at StartFrame itself and is not a loop, so only later seeks
			// are counted.
			if (Request.bSeek && S > F.StartFrame)
			{
				++LoopsScheduled;
			}
			DecodeTaskPtr Task = CreateDecodeTask(Source, Format, Request);
			if (!Task)
			{
				State = StateFailed;
				return NoDecodeTask;
			}
			Pending.push_back(Task);
			const bool bUrgent = QueueClass == TaskManager::PriorityForeground && ScheduledPosition == 0;
			if (const Result Submitted = Tasks->Submit(QueueId, Task, bUrgent); Submitted != 0)
			{
				// The refused task is taken off again, so Pending holds only tasks the queue
				// accepted. Otherwise Read would wait on one that never runs.
				Pending.pop_back();
				State = StateFailed;
				return Submitted;
			}
			ScheduledPosition += Request.Frames;
		}
	}

	// Hands out the oldest block without ever blocking. NotReady without a flag means the front
	// task is still at work; NotReady with FlagEndOfData means nothing more will come.
	Result StreamDecoder::Read(AudioBufferPtr& OutBlock, uint32_t& OutFlags, bool bRefill)
	{
		OutFlags = 0;
		if (State != StateRunning && State != StateDelivered)
		{
			return NotReady;
		}
		if (Pending.empty())
		{
			OutFlags = FlagEndOfData;
			State = StateFailed;
			return NotReady;
		}
		// This copy of the pointer keeps the task usable after it leaves Pending, as its request
		// and end mark are read further down.
		const DecodeTaskPtr Front = Pending.front();
		const int32_t TaskState = Front->GetState();
		if (TaskState != EngineTask::StateFinished && TaskState != EngineTask::StateFailed)
		{
			return NotReady;
		}
		Pending.pop_front();
		const Result Taken = Front->TakeResult(OutBlock);
		if (Taken != 0 || !OutBlock)
		{
			OutBlock.reset();
			OutFlags = FlagEndOfData;
			State = StateFailed;
			return Taken != 0 ? Taken : NotReady;
		}
		// Frames a Skip already counted are not counted again.
		ConsumedPosition += UnreadFrames(*OutBlock);
		// The media can hold fewer frames than its stated Length. A short block is then treated as
		// the last one, since TotalFrames would not be reached.
		const bool bMediaRanOut = Front->ReachedEnd() && OutBlock->GetFrameCount() < Front->GetRequest().Frames;
		if (Reached(ConsumedPosition, Format->TotalFrames) || bMediaRanOut)
		{
			OutFlags = FlagEndOfData;
			// From here ScheduleDecode adds nothing, because it works only in the initialised and
			// running states.
			State = StateDelivered;
		}
		if (bRefill)
		{
			// The result is dropped because the block in hand is still delivered. A failure shows
			// in State and makes the next Read return NotReady.
			ScheduleDecode();
		}
		return 0;
	}

	Result StreamDecoder::PeekFront(AudioBufferPtr& OutBlock)
	{
		if (State != StateRunning && State != StateDelivered)
		{
			return NotReady;
		}
		if (Pending.empty())
		{
			State = StateDelivered;
			return NotReady;
		}
		const int32_t TaskState = Pending.front()->GetState();
		if (TaskState != EngineTask::StateFinished && TaskState != EngineTask::StateFailed)
		{
			return NotReady;
		}
		return Pending.front()->PeekResult(OutBlock);
	}

	// Drops whole blocks through Read and advances inside the last one. Skipping 700 frames over
	// blocks of 473 drops the first and moves 227 into the second. Nothing is refilled here; that
	// waits for the next Read with bRefill. If a block is not ready, the frames skipped so far
	// stay skipped.
	Result StreamDecoder::Skip(uint64_t Frames, uint32_t& OutFlags)
	{
		OutFlags = 0;
		while (Frames > 0)
		{
			AudioBufferPtr Front;
			if (const Result Peeked = PeekFront(Front); Peeked != 0)
			{
				return Peeked;
			}
			const uint32_t Unread = UnreadFrames(*Front);
			if (Frames < Unread)
			{
				Front->Advance(static_cast<float>(Frames));
				ConsumedPosition += Frames;
				if (Reached(ConsumedPosition, Format->TotalFrames))
				{
					OutFlags = FlagEndOfData;
					State = StateDelivered;
				}
				return 0;
			}
			AudioBufferPtr Dropped;
			uint32_t Flags = 0;
			if (const Result Taken = Read(Dropped, Flags, false); Taken != 0)
			{
				OutFlags |= Flags;
				return Taken;
			}
			OutFlags |= Flags;
			Frames -= Unread;
			if (Flags & FlagEndOfData)
			{
				return 0;
			}
		}
		return 0;
	}

	// Moves forward only, within what is already scheduled: a target behind the consumed position
	// or past the scheduled one is refused and changes nothing. Position counts along the unrolled
	// sequence, so 96000 at rate 48000 is frame 88200 at 44100 Hz.
	Result StreamDecoder::Seek(uint64_t Position, uint32_t PositionRate, uint32_t& OutFlags)
	{
		OutFlags = 0;
		if (PositionRate == 0)
		{
			return SeekOutsideWindow;
		}
		// Exact: position * rate / position rate, without first dividing the two rates.
		const unsigned __int128 Target = static_cast<unsigned __int128>(Position) * GetSampleRate() / PositionRate;
		if (Target < ConsumedPosition || Target > ScheduledPosition)
		{
			return SeekOutsideWindow;
		}
		return Skip(static_cast<uint64_t>(Target) - ConsumedPosition, OutFlags);
	}

	bool StreamDecoder::IsWaitingForData() const
	{
		switch (State)
		{
			case StateInitialised:
				return true;
			case StateRunning:
			case StateDelivered:
			{
				if (Pending.empty())
				{
					// A running decoder with an empty list still expects data, while one that has
					// delivered its last block does not.
					return State == StateRunning;
				}
				const int32_t TaskState = Pending.front()->GetState();
				// A cancelled task will not finish, so it does not count as something to wait for.
				return TaskState != EngineTask::StateFinished && TaskState != EngineTask::StateFailed &&
				       TaskState != EngineTask::StateCancelled;
			}
			default:
				return false;
		}
	}

	Result StreamDecoder::ExitLoop()
	{
		if (!Format || LoopCount == 0 || LoopsScheduled == LoopCount)
		{
			return 0;
		}
		const int64_t LoopLength = Format->LoopEnd - Format->LoopStart;
		// Passes already queued are kept, so the new total is those passes plus one run through
		// the media. With a loop from 200 to 600, Length 1000 and 2 loops scheduled, it becomes
		// 1800.
		Format->TotalFrames = LoopLength * LoopsScheduled + MediaLength;
		// Tells whether playback still has queued passes ahead. In that example a consumed
		// position of 700 gives 1, less than 2, so LoopPassesScheduled is returned; from 1000 on
		// the result is 0.
		const int64_t PassesDone = (static_cast<int64_t>(ConsumedPosition) - Format->LoopStart) / LoopLength;
		return PassesDone < LoopsScheduled ? LoopPassesScheduled : 0;
	}

	void StreamDecoder::CancelPending()
	{
		for (const DecodeTaskPtr& Task : Pending)
		{
			Task->Cancel();
		}
		Pending.clear();
	}

	// Further calls do nothing. Format is kept, so the length, rate and channel count can still be
	// read afterwards. A task that is still running holds its own reference to the file.
	Result StreamDecoder::Close()
	{
		if (State == StateClosed)
		{
			return 0;
		}
		State = StateClosed;
		LoopCount = 1;
		Source.reset();
		// Tasks are cancelled before their queue is destroyed, and the manager pointer is cleared
		// so that the queue is given up once.
		CancelPending();
		if (Tasks)
		{
			Tasks->DestroyQueue(QueueId);
			Tasks = nullptr;
		}
		return Pending.empty() ? 0 : TasksStillListed;
	}

	// ---- Creation

	StreamDecoderPtr MakeDecoderForCodec(uint32_t CodecNameId)
	{
		switch (CodecNameId)
		{
			case CodecName::PcmWav:
				return MakeEngineObject<PcmWavDecoder>();
			case CodecName::AdpcmWav:
				return MakeEngineObject<AdpcmWavDecoder>();
			case CodecName::Musepack:
				return MakeEngineObject<MusepackDecoder>();
			case CodecName::Vorbis:
				return MakeEngineObject<VorbisDecoder>();
			default:
				return nullptr;
		}
	}

	// Any failure yields null, so the caller does not learn the code from Init. The decoder
	// returned has no file yet and needs SetSource before Start.
	StreamDecoderPtr CreateDecoder(const PropertyValue& MediaSettings, const DecoderParams& Params)
	{
		const PropertyValue* Codec = MediaSettings.FindChild(MediaKey::Codec);
		uint32_t CodecId = 0;
		if (!Codec || !Codec->IsName() || !Codec->GetUInt(CodecId))
		{
			return nullptr;
		}
		StreamDecoderPtr Decoder = MakeDecoderForCodec(CodecId);
		if (!Decoder)
		{
			return nullptr;
		}
		const PropertyValue* FormatMap = MediaSettings.FindChild(MediaKey::StreamFormat);
		if (!FormatMap || Decoder->Init(FormatMap, Params) != 0)
		{
			Decoder->Close();
			return nullptr;
		}
		return Decoder;
	}
} // namespace aumbra
