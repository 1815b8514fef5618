/*
 * Plays Musepack streams by letting the library's demuxer pull bytes from a SoundFile through
 * callbacks and sorting its interleaved samples into one float array per channel. The format
 * record holds the demuxer, the reader and the current decoded frame, and the task works on that
 * record. OpenCodec has to succeed before frames can be decoded; SeekCodec and DecodeFrames then
 * share the frame position kept there.
 */
#include "MusepackDecoder.h"

#include <algorithm>

namespace aumbra
{
	using namespace DecoderResults;

	namespace
	{
		// The reader carries its file as an untyped pointer, which the task sets before it calls
		// into the library.
		SoundFile* FileOf(mpc_reader* Reader)
		{
			return static_cast<SoundFile*>(Reader->data);
		}

		// A missing file, a size of zero or less and a failed read all give 0 bytes. The sign is
		// tested before the cast, since -1 would turn into a request for 4294967295 bytes.
		mpc_int32_t ReadCallback(mpc_reader* Reader, void* Destination, mpc_int32_t Size)
		{
			SoundFile* File = FileOf(Reader);
			uint32_t Count = 0;
			if (!File || Size <= 0 || File->Read(Destination, static_cast<uint32_t>(Size), Count) != 0)
			{
				return 0;
			}
			return static_cast<mpc_int32_t>(Count);
		}

		mpc_bool_t SeekCallback(mpc_reader* Reader, mpc_int32_t Offset)
		{
			SoundFile* File = FileOf(Reader);
			return File && Offset >= 0 &&
			       File->Seek(static_cast<uint32_t>(Offset), static_cast<int32_t>(SeekOrigin::Start)) == 0;
		}

		mpc_int32_t TellCallback(mpc_reader* Reader)
		{
			SoundFile* File = FileOf(Reader);
			uint32_t Position = 0;
			return File && File->Tell(Position) == 0 ? static_cast<mpc_int32_t>(Position) : 0;
		}

		mpc_int32_t SizeCallback(mpc_reader* Reader)
		{
			SoundFile* File = FileOf(Reader);
			uint32_t Size = 0;
			return File && File->GetSize(Size) == 0 ? static_cast<mpc_int32_t>(Size) : 0;
		}

		// DecodeFrames tolerates this many empty frames in a row within one call; the next one
		// ends the call with an error.
		constexpr uint32_t MaxEmptyFrames = 4096;

		mpc_bool_t CanSeekCallback(mpc_reader*)
		{
			return 1;
		}

		class MusepackTask : public DecodeTask
		{
		public:
			using DecodeTask::DecodeTask;

		protected:
			// The cast is unchecked, so the task must be given a record made by
			// CreateFormatRecord.
			MusepackFormat& Mpc() { return static_cast<MusepackFormat&>(*Format); }

			Result OpenCodec(SoundFile& File) override
			{
				MusepackFormat& F = Mpc();
				// The record may still hold a demuxer from an earlier opening; overwriting the
				// pointer would leak it.
				F.CloseDemuxer();
				F.Reader.read = &ReadCallback;
				F.Reader.seek = &SeekCallback;
				F.Reader.tell = &TellCallback;
				F.Reader.get_size = &SizeCallback;
				F.Reader.canseek = &CanSeekCallback;
				F.Reader.data = &File;
				// The reader must be complete by now, because the library reads the stream header
				// through it during this call.
				F.Demuxer = mpc_demux_init(&F.Reader);
				if (!F.Demuxer)
				{
					return FileFailed;
				}
				mpc_streaminfo Info{};
				mpc_demux_get_info(F.Demuxer, &Info);
				// Frames are interleaved by the stream's own channel count; a description that disagrees would
				// make the reader walk past the decoded frame.
				if (Info.channels != F.ChannelCount.load())
				{
					F.CloseDemuxer();
					return FormatMismatch;
				}
				F.StreamChannels = Info.channels;
				F.FramesHeld = 0;
				F.ReadPosition = 0;
				F.bAtStart = true;
				return 0;
			}

			Result SeekCodec(SoundFile& File, int64_t TargetFrame) override
			{
				MusepackFormat& F = Mpc();
				// The reader keeps a bare pointer, so it is pointed at the file of the current
				// call before the library can use it.
				F.Reader.data = &File;
				// A fresh demuxer already stands on the first sample; seeking there would decode the start twice.
				if (F.bAtStart && TargetFrame <= 0)
				{
					return 0;
				}
				// What is left of the decoded frame belongs to the old position and would
				// otherwise be played after the seek.
				F.FramesHeld = 0;
				F.ReadPosition = 0;
				if (!F.Demuxer ||
				    mpc_demux_seek_sample(F.Demuxer, static_cast<mpc_uint64_t>(std::max<int64_t>(TargetFrame, 0))) !=
				        MPC_STATUS_OK)
				{
					return CodecSeekFailed;
				}
				return 0;
			}

			// Serves a request from the held frame and decodes another when that runs out. With
			// 1000 frames wanted and 452 of 1152 left, it copies 452, decodes, copies 548 and
			// leaves ReadPosition at 548.
			Result DecodeFrames(SoundFile& File, float* const* Channels, uint32_t ChannelCount, uint32_t Frames,
			                    uint32_t& OutFrames) override
			{
				MusepackFormat& F = Mpc();
				F.Reader.data = &File;
				F.bAtStart = false;
				const uint32_t Stride = F.StreamChannels;
				// Extra output arrays are not written, and extra stream channels are stepped over
				// by the stride.
				const uint32_t Served = std::min(ChannelCount, Stride);
				uint32_t Copied = 0;
				OutFrames = 0;
				// Frames that decode to no samples one after another: a damaged stream that never ends is ended here.
				uint32_t EmptyFrames = 0;
				while (Copied < Frames)
				{
					if (F.ReadPosition >= F.FramesHeld)
					{
						mpc_frame_info Frame{};
						Frame.buffer = F.Samples.get();
						const mpc_status Status = mpc_demux_decode(F.Demuxer, &Frame);
						F.FramesHeld = static_cast<int32_t>(Frame.samples);
						F.ReadPosition = 0;
						// The library marks the end of the stream with -1. A regular end returns 0
						// with OutFrames below the requested count, so callers must look at both.
						if (Frame.bits == -1)
						{
							F.FramesHeld = 0;
							OutFrames = Copied;
							return Status != MPC_STATUS_OK ? CodecDecodeFailed : 0;
						}
						if (Status != MPC_STATUS_OK)
						{
							F.FramesHeld = 0;
							OutFrames = Copied;
							return CodecDecodeFailed;
						}
						if (F.FramesHeld <= 0)
						{
							if (++EmptyFrames > MaxEmptyFrames)
							{
								F.FramesHeld = 0;
								OutFrames = Copied;
								return CodecDecodeFailed;
							}
							continue;
						}
						EmptyFrames = 0;
					}
					// Whichever is smaller limits the copy: the space left in the output or the
					// samples left in the frame.
					const uint32_t Count = std::min<uint32_t>(Frames - Copied, F.FramesHeld - F.ReadPosition);
					const float* Source = F.Samples.get() + size_t(F.ReadPosition) * Stride;
					if (Stride == 2 && Served == 2)
					{
						// Both channels in one pass over the frame.
						float* __restrict Left = Channels[0] + Copied;
						float* __restrict Right = Channels[1] + Copied;
						for (uint32_t Index = 0; Index < Count; ++Index)
						{
							Left[Index] = Source[2 * Index];
							Right[Index] = Source[2 * Index + 1];
						}
					}
					else
					{
						for (uint32_t Channel = 0; Channel < Served; ++Channel)
						{
							float* Destination = Channels[Channel] + Copied;
							for (uint32_t Index = 0; Index < Count; ++Index)
							{
								Destination[Index] = Source[size_t(Index) * Stride + Channel];
							}
						}
					}
					F.ReadPosition += static_cast<int32_t>(Count);
					Copied += Count;
				}
				OutFrames = Copied;
				return 0;
			}
		};
	} // namespace

	// One buffer of the library's required length is reused for every decoded frame.
	MusepackFormat::MusepackFormat()
	    : Samples(new float[MPC_DECODER_BUFFER_LENGTH])
	{
		CodecCode = CodecCode::Musepack;
	}

	MusepackFormat::~MusepackFormat()
	{
		CloseDemuxer();
	}

	// Clearing the pointer makes a repeated call harmless, as when the destructor follows a failed
	// opening.
	void MusepackFormat::CloseDemuxer()
	{
		if (Demuxer)
		{
			mpc_demux_exit(Demuxer);
			Demuxer = nullptr;
		}
	}

	DecodeTaskPtr MusepackDecoder::CreateDecodeTask(const std::shared_ptr<SoundFile>& File,
	                                                const std::shared_ptr<StreamFormat>& TaskFormat,
	                                                const DecodeRequest& Request)
	{
		return std::make_shared<MusepackTask>(File, TaskFormat, Request);
	}

	std::shared_ptr<StreamFormat> MusepackDecoder::CreateFormatRecord()
	{
		return std::make_shared<MusepackFormat>();
	}
} // namespace aumbra
