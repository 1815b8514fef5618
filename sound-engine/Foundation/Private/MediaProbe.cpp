/*
 * Finds out the codec, channels, rate and length of a media file from its headers, and decodes
 * such a file to interleaved floats. Probing chooses a reader by the first four bytes of the
 * media, after walking the container if there is one. The resulting facts are turned into a
 * settings tree from which the decoder is created. Decoding runs the engine's waiting tasks on the
 * calling thread, so it needs the global task manager.
 */
#include "MediaProbe.h"

#include "AaffContainer.h"
#include "AudioBuffer.h"
#include "PropertyValue.h"
#include "SoundFile.h"
#include "Stream.h"
#include "TaskManager.h"
#include "WavDecoder.h"

#include <mpc/mpcdec.h>

#include <algorithm>
#include <cstring>

namespace aumbra
{
	using namespace DecoderResults;

	namespace
	{
		constexpr uint16_t WavPcm = 1;
		constexpr uint16_t WavAdpcm = 2;
		constexpr uint16_t WavFloat = 3;

		// Built from single bytes, so alignment and host byte order do not matter: 44 AC 00 00
		// gives 44100.
		uint32_t Le32(const uint8_t* Bytes)
		{
			return uint32_t(Bytes[0]) | (uint32_t(Bytes[1]) << 8) | (uint32_t(Bytes[2]) << 16) |
			       (uint32_t(Bytes[3]) << 24);
		}

		uint16_t Le16(const uint8_t* Bytes)
		{
			return static_cast<uint16_t>(Bytes[0] | (Bytes[1] << 8));
		}

		// The media's bytes from its first one (after an aaff header), at most 256 MiB.
		Result ReadAll(SoundFile& File, std::vector<uint8_t>& Out)
		{
			uint32_t Size = 0;
			if (const Result Sized = File.GetSize(Size); Sized != 0)
			{
				return Sized;
			}
			// Checked before the resize, so a huge reported size causes no allocation.
			if (Size > (256u << 20))
			{
				return UnsupportedFormat;
			}
			Out.resize(Size);
			uint32_t Count = 0;
			// An empty file skips the read and succeeds with no bytes; the callers must check the
			// size themselves.
			if (File.Seek(0, static_cast<int32_t>(SeekOrigin::Start)) != 0 ||
			    (Size != 0 && File.Read(Out.data(), Size, Count) != 0) || Count != Size)
			{
				return FileFailed;
			}
			return 0;
		}

		Result ProbeWav(SoundFile& File, MediaFacts& Out)
		{
			WavLayout Layout;
			if (const Result Parsed = ParseWavFile(File, Layout); Parsed != 0)
			{
				return Parsed;
			}
			// BlockAlign and Channels are divisors further down, so zero has to be refused here.
			if (Layout.Channels == 0 || Layout.SampleRate == 0 || Layout.BlockAlign == 0)
			{
				return UnsupportedFormat;
			}
			Out.Channels = Layout.Channels;
			Out.SampleRate = Layout.SampleRate;
			if (Layout.FormatTag == WavPcm || Layout.FormatTag == WavFloat)
			{
				Out.Codec = CodecName::PcmWav;
				Out.Bits = Layout.BitsPerSample;
				// Integer division drops an incomplete last frame: 1002 bytes at 4 per frame give
				// 250.
				Out.Frames = Layout.DataSize / Layout.BlockAlign;
				return 0;
			}
			// The frames per block are read from bytes 18 and 19 of the format chunk, so it must
			// hold at least 20.
			if (Layout.FormatTag != WavAdpcm || Layout.FormatChunk.size() < 20)
			{
				return UnsupportedFormat;
			}
			Out.Codec = CodecName::AdpcmWav;
			Out.Bits = 16;
			if (Layout.bHasFact)
			{
				Out.Frames = Layout.FactValue;
				return 0;
			}
			// Without a "fact" chunk: every whole block, and what the last, short one holds.
			const uint64_t PerBlock = Le16(&Layout.FormatChunk[18]);
			// Each block starts with 7 bytes per channel, which already carry two frames; after
			// that a byte holds two samples.
			const uint32_t Header = 7u * Layout.Channels;
			const uint32_t Rest = Layout.DataSize % Layout.BlockAlign;
			uint64_t Frames = uint64_t(Layout.DataSize / Layout.BlockAlign) * PerBlock;
			if (Rest >= Header)
			{
				// In stereo, a rest of 114 bytes has a 14-byte header and 100 bytes of data,
				// giving 2 + 100 * 2 / 2 = 102 frames. The minimum keeps a short block from
				// counting more than a full one.
				Frames += std::min<uint64_t>(PerBlock, 2 + uint64_t(Rest - Header) * 2 / Layout.Channels);
			}
			Out.Frames = static_cast<uint32_t>(std::min<uint64_t>(Frames, UINT32_MAX));
			return 0;
		}

		// The identification header of the first page, and the granule position of the last page: the frame count
		// of a stream that starts at 0.
		Result ProbeVorbis(SoundFile& File, MediaFacts& Out)
		{
			std::vector<uint8_t> Bytes;
			if (const Result Read = ReadAll(File, Bytes); Read != 0)
			{
				return Read;
			}
			// An Ogg page header has 27 fixed bytes followed by its segment table; 28 bytes make
			// the reads up to byte 26 valid.
			if (Bytes.size() < 28 || std::memcmp(Bytes.data(), "OggS", 4) != 0)
			{
				return UnsupportedFormat;
			}
			// Byte 26 is the number of table entries, one byte each, so the packet starts right
			// after them. With one entry it starts at 28.
			const size_t Packet = 27 + size_t(Bytes[26]);
			// The 16 bytes cover the packet type, the "vorbis" mark, the version, the channel
			// count at 11 and the rate at 12 to 15.
			if (Bytes.size() < Packet + 16 || Bytes[Packet] != 1 || std::memcmp(&Bytes[Packet + 1], "vorbis", 6) != 0)
			{
				return UnsupportedFormat;
			}
			Out.Codec = CodecName::Vorbis;
			Out.Channels = Bytes[Packet + 11];
			Out.SampleRate = Le32(&Bytes[Packet + 12]);
			if (Out.Channels == 0 || Out.SampleRate == 0)
			{
				return UnsupportedFormat;
			}
			// Searches backwards from the last place where a whole 27-byte header fits. For 100
			// bytes the first position tested is 73. The decrement happens inside the condition,
			// so position 0 is tested too and the unsigned index does not wrap in the body.
			for (size_t At = Bytes.size() - 27 + 1; At-- > 0;)
			{
				if (std::memcmp(&Bytes[At], "OggS", 4) == 0 && Bytes[At + 4] == 0)
				{
					uint64_t Granule = 0;
					// The granule position may be unaligned in the buffer, so it is copied out.
					std::memcpy(&Granule, &Bytes[At + 6], 8);
					Out.Frames = static_cast<uint32_t>(std::min<uint64_t>(Granule, UINT32_MAX));
					return 0;
				}
			}
			return UnsupportedFormat;
		}

		// Cursor over bytes owned by the caller. Position never exceeds their size; ReadMemory
		// relies on that when it subtracts.
		struct MemoryReader
		{
			const std::vector<uint8_t>* Bytes;
			size_t Position = 0;
		};

		MemoryReader& ReaderOf(mpc_reader* Reader)
		{
			return *static_cast<MemoryReader*>(Reader->data);
		}

		mpc_int32_t ReadMemory(mpc_reader* Reader, void* Destination, mpc_int32_t Size)
		{
			MemoryReader& Memory = ReaderOf(Reader);
			// Near the end this returns fewer bytes than asked, and a negative size reads none.
			const size_t Count = std::min<size_t>(Size < 0 ? 0 : size_t(Size), Memory.Bytes->size() - Memory.Position);
			std::memcpy(Destination, Memory.Bytes->data() + Memory.Position, Count);
			Memory.Position += Count;
			return static_cast<mpc_int32_t>(Count);
		}

		mpc_bool_t SeekMemory(mpc_reader* Reader, mpc_int32_t Offset)
		{
			MemoryReader& Memory = ReaderOf(Reader);
			if (Offset < 0 || size_t(Offset) > Memory.Bytes->size())
			{
				return 0;
			}
			Memory.Position = size_t(Offset);
			return 1;
		}

		mpc_int32_t TellMemory(mpc_reader* Reader)
		{
			// The cast cannot overflow, because ReadAll limits the data to 256 MiB.
			return static_cast<mpc_int32_t>(ReaderOf(Reader).Position);
		}

		mpc_int32_t SizeOfMemory(mpc_reader* Reader)
		{
			return static_cast<mpc_int32_t>(ReaderOf(Reader).Bytes->size());
		}

		mpc_bool_t CanSeekMemory(mpc_reader*)
		{
			return 1;
		}

		Result ProbeMusepack(SoundFile& File, MediaFacts& Out)
		{
			std::vector<uint8_t> Bytes;
			if (const Result Read = ReadAll(File, Bytes); Read != 0)
			{
				return Read;
			}
			MemoryReader Memory{&Bytes};
			// The callbacks must be in the member order of mpc_reader. The demuxer works through
			// Reader and Memory, so both have to stay alive until it is closed.
			mpc_reader Reader{&ReadMemory, &SeekMemory, &TellMemory, &SizeOfMemory, &CanSeekMemory, &Memory};
			mpc_demux* Demuxer = mpc_demux_init(&Reader);
			if (!Demuxer)
			{
				return UnsupportedFormat;
			}
			mpc_streaminfo Info{};
			mpc_demux_get_info(Demuxer, &Info);
			// Info has been copied out, so the demuxer can be closed before the checks and no
			// return path leaks it.
			mpc_demux_exit(Demuxer);
			if (Info.channels == 0 || Info.sample_freq == 0)
			{
				return UnsupportedFormat;
			}
			Out.Codec = CodecName::Musepack;
			Out.Channels = Info.channels;
			Out.SampleRate = Info.sample_freq;
			// Leading silence is not counted as length. A silence longer than the stream gives 0
			// instead of wrapping.
			const uint64_t Samples = Info.samples > Info.beg_silence ? Info.samples - Info.beg_silence : 0;
			Out.Frames = static_cast<uint32_t>(std::min<uint64_t>(Samples, UINT32_MAX));
			return 0;
		}

		std::shared_ptr<SoundFile> OpenFile(const char* Path)
		{
			auto Source = FileStream::Create(Path, 0);
			return CreateSoundFileForPath(Source, Source->GetPathId());
		}

		// Runs every task waiting in the task manager, as its thread would.
		void RunTasks(TaskManager& Manager)
		{
			EngineTaskPtr Task;
			// A nonzero result ends the loop. A task whose Begin fails is dropped without being
			// executed.
			while (Manager.TakeNextTask(Task) == 0)
			{
				if (Task && Task->Begin() == 0)
				{
					Task->Execute();
				}
				Task.reset();
			}
		}
	} // namespace

	// All numbers are stored as floats, which are exact for whole numbers up to 16777216; longer
	// frame counts may be rounded.
	PropertyValue MakeMediaSettings(const MediaFacts& Facts)
	{
		PropertyValue Format;
		for (const auto& [Key, Value] : {std::pair<uint32_t, float>{MediaKey::Channels, float(Facts.Channels)},
		                                 {MediaKey::SampleRate, float(Facts.SampleRate)},
		                                 {MediaKey::Length, float(Facts.Frames)},
		                                 {MediaKey::SampleFormat, float(Facts.Bits)}})
		{
			PropertyValue Number;
			Number.MakeFloat(Value);
			Format.SetChild(Key, Number);
		}
		PropertyValue Settings;
		PropertyValue Codec;
		Codec.MakeNameId(Facts.Codec);
		Settings.SetChild(MediaKey::Codec, Codec);
		Settings.SetChild(MediaKey::StreamFormat, Format);
		return Settings;
	}

	const char* GetCodecLabel(uint32_t Codec)
	{
		switch (Codec)
		{
			case CodecName::PcmWav:
				return "pcm";
			case CodecName::AdpcmWav:
				return "ms-adpcm";
			case CodecName::Vorbis:
				return "vorbis";
			case CodecName::Musepack:
				return "musepack";
			// An unknown codec gives an empty label rather than null, so the result can be printed
			// directly.
			default:
				return "";
		}
	}

	// Out is reset first but filled step by step, so its values count only when the result is 0.
	Result ProbeMedia(const char* Path, MediaFacts& Out)
	{
		Out = MediaFacts{};
		std::shared_ptr<SoundFile> File = OpenFile(Path);
		if (!File)
		{
			return Results::NoStream;
		}
		if (const Result Opened = File->Open(); Opened != 0)
		{
			return Opened;
		}
		if (dynamic_cast<AaffSoundFile*>(File.get()))
		{
			Out.bContainer = true;
			// The wrapped media's own headers say what the engine will find; the container's values are checked
			// against the description when it decodes.
			if (const Result Walked = WalkContainer(*File, [](uint32_t, uint32_t) -> Result { return 0; });
			    Walked != 0)
			{
				return Walked;
			}
		}
		uint8_t Magic[4] = {};
		uint32_t Count = 0;
		// Walking a container may have moved the read position, so the magic is read after an
		// explicit seek to the start.
		if (File->Seek(0, static_cast<int32_t>(SeekOrigin::Start)) != 0 || File->Read(Magic, 4, Count) != 0 ||
		    Count != 4)
		{
			return UnsupportedFormat;
		}
		if (std::memcmp(Magic, "RIFF", 4) == 0)
		{
			return ProbeWav(*File, Out);
		}
		if (std::memcmp(Magic, "OggS", 4) == 0)
		{
			return ProbeVorbis(*File, Out);
		}
		// Older Musepack streams have only three fixed bytes; the fourth varies with the version.
		if (std::memcmp(Magic, "MPCK", 4) == 0 || std::memcmp(Magic, "MP+", 3) == 0)
		{
			return ProbeMusepack(*File, Out);
		}
		return UnsupportedFormat;
	}

	// The frame limit is tested between blocks, so the output can run past it: with blocks of 4096
	// and a limit of 5000, 8192 frames may come back. On failure, the frames decoded so far stay
	// in the output.
	Result DecodeMedia(const char* Path, const MediaFacts& Facts, DecoderParams Params, uint64_t MaxFrames,
	                   std::vector<float>& OutInterleaved, uint32_t& OutChannels)
	{
		OutInterleaved.clear();
		OutChannels = 0;
		TaskManager* Manager = GTaskManager.Get();
		if (!Manager)
		{
			return Results::NotInitialised;
		}
		// Zero parameters are replaced by defaults, the engine rate by that of the media.
		Params.EngineRate = Params.EngineRate ? Params.EngineRate : Facts.SampleRate;
		Params.BlockLength = Params.BlockLength ? Params.BlockLength : 4096;
		Params.ReadAheadSeconds = Params.ReadAheadSeconds > 0.0f ? Params.ReadAheadSeconds : 0.5f;
		StreamDecoderPtr Decoder = CreateDecoder(MakeMediaSettings(Facts), Params);
		if (!Decoder)
		{
			return UnsupportedFormat;
		}
		Decoder->SetSource(OpenFile(Path));
		Result Last = Decoder->GetState() == StreamDecoder::StateInitialised ? Decoder->Start() : 0;
		// The channel count is 0 until the first block arrives; the maximum avoids dividing by it.
		while (Last == 0 && OutInterleaved.size() / std::max<uint32_t>(OutChannels, 1) < MaxFrames)
		{
			AudioBufferPtr Block;
			uint32_t Flags = 0;
			const Result Read = Decoder->Read(Block, Flags, true);
			if (Read == NotReady && !(Flags & StreamDecoder::FlagEndOfData))
			{
				RunTasks(*Manager);
				// The waiting tasks have just run on this thread. If the decoder still lacks data,
				// trying again could loop forever, so NotReady is returned.
				if (Decoder->IsWaitingForData())
				{
					Last = Read;
					break;
				}
				continue;
			}
			if (Block)
			{
				OutChannels = Block->GetChannelCount();
				// Starts at the block's read position, so frames before it are left out. Each
				// frame's channels are then written side by side.
				for (uint32_t Frame = static_cast<uint32_t>(Block->GetReadPosition()); Frame < Block->GetFrameCount();
				     ++Frame)
				{
					for (uint32_t Channel = 0; Channel < OutChannels; ++Channel)
					{
						OutInterleaved.push_back(Block->GetChannelData(Channel)[Frame]);
					}
				}
			}
			// Stored after the copy, so a block delivered together with an error is still kept.
			Last = Read;
			if (Flags & StreamDecoder::FlagEndOfData)
			{
				break;
			}
		}
		// A decoder can end in its failed state although the last read returned 0; this turns that
		// into an error.
		if (Last == 0 && Decoder->GetState() == StreamDecoder::StateFailed)
		{
			Last = Results::Failed;
		}
		Decoder->Close();
		// Runs what is still queued after closing, so no task is left waiting when the function
		// returns.
		RunTasks(*Manager);
		return Last;
	}
} // namespace aumbra
