/*
 * Decodes WAV files holding plain PCM or Microsoft ADPCM into separate float channels.
 * ParseWavFile walks the chunks and leaves the file at the first sample byte; each task's
 * OpenCodec checks that layout and copies what it needs into the format record. The record holds
 * the position, and DecodeFrames reads on without seeking, so file and record must move together,
 * as SeekCodec does. PCM takes channel count and rate from the file, while ADPCM needs the record
 * to match them beforehand.
 */
#include "WavDecoder.h"

#include <algorithm>
#include <cstring>

namespace aumbra
{
	using namespace DecoderResults;

	namespace
	{
		constexpr uint32_t TagRiff = 0x46464952;   // "RIFF"
		constexpr uint32_t TagWave = 0x45564157;   // "WAVE"
		constexpr uint32_t TagFormat = 0x20746D66; // "fmt "
		constexpr uint32_t TagFact = 0x74636166;   // "fact"
		constexpr uint32_t TagData = 0x61746164;   // "data"

		constexpr uint16_t FormatPcm = 1;
		constexpr uint16_t FormatAdpcm = 2;
		constexpr uint16_t FormatFloat = 3;
		constexpr uint16_t FormatExtensible = 0xFFFE;

		// Far above any real "fmt " chunk; a larger one is not a format we read.
		constexpr uint32_t MaxFormatChunk = 4096;

		uint16_t Le16(const uint8_t* Bytes)
		{
			return static_cast<uint16_t>(Bytes[0] | (Bytes[1] << 8));
		}

		uint32_t Le32(const uint8_t* Bytes)
		{
			// Each byte is widened first: shifted by 24 as a signed int, a top byte of 0x80 or
			// more would not fit.
			return uint32_t(Bytes[0]) | (uint32_t(Bytes[1]) << 8) | (uint32_t(Bytes[2]) << 16) |
			       (uint32_t(Bytes[3]) << 24);
		}

		Result ReadExactly(SoundFile& File, void* Destination, uint32_t Length)
		{
			uint32_t Count = 0;
			if (File.Read(Destination, Length, Count) != 0 || Count != Length)
			{
				return FileFailed;
			}
			return 0;
		}

		// Step factors in 1/256 units, indexed by the raw nibble: with a step of 100, nibble 0
		// gives 230 * 100 / 256 = 89 and nibble 8, the largest negative, gives 300.
		constexpr int32_t AdaptationTable[16] = {230, 230, 230, 230, 307, 409, 512, 614,
		                                         768, 614, 512, 409, 307, 230, 230, 230};
	} // namespace

	// Fills Out from the format, fact and data chunks in whatever order they come, skipping
	// others. It stops once format and data are both known, so a fact chunk after them is not
	// read.
	Result ParseWavFile(SoundFile& File, WavLayout& Out)
	{
		if (!File.IsOpen())
		{
			return FileNotOpen;
		}
		if (File.Seek(0, static_cast<int32_t>(SeekOrigin::Start)) != 0)
		{
			return FileFailed;
		}
		uint8_t Header[12];
		if (ReadExactly(File, Header, sizeof(Header)) != 0)
		{
			return FileFailed;
		}
		if (Le32(Header) != TagRiff || Le32(Header + 8) != TagWave)
		{
			return UnsupportedFormat;
		}
		uint32_t FileSize = 0;
		File.GetSize(FileSize);
		// A RIFF size past the real end (streamed writers leave it open) is bounded by the file.
		const uint64_t FileEnd = std::min<uint64_t>(uint64_t(Le32(Header + 4)) + 8, FileSize);
		// Held in 64 bits, so adding a chunk size near 4 GiB cannot wrap back to an earlier chunk.
		uint64_t ChunkStart = 12;
		bool bFormat = false;
		bool bData = false;
		while (!(bFormat && bData) && ChunkStart + 8 <= FileEnd)
		{
			if (File.Seek(static_cast<uint32_t>(ChunkStart), static_cast<int32_t>(SeekOrigin::Start)) != 0)
			{
				return FileFailed;
			}
			uint8_t Chunk[8];
			if (ReadExactly(File, Chunk, sizeof(Chunk)) != 0)
			{
				return FileFailed;
			}
			const uint32_t Tag = Le32(Chunk);
			const uint32_t Size = Le32(Chunk + 4);
			if (Tag == TagFormat)
			{
				if (Size < 16 || Size > MaxFormatChunk)
				{
					return UnsupportedFormat;
				}
				// Kept whole because the ADPCM task reads its coefficients from the bytes after
				// the common fields.
				Out.FormatChunk.resize(Size);
				if (ReadExactly(File, Out.FormatChunk.data(), Size) != 0)
				{
					return FileFailed;
				}
				const uint8_t* Fmt = Out.FormatChunk.data();
				Out.FormatTag = Le16(Fmt);
				Out.Channels = Le16(Fmt + 2);
				Out.SampleRate = Le32(Fmt + 4);
				Out.BlockAlign = Le16(Fmt + 12);
				Out.BitsPerSample = Le16(Fmt + 14);
				if (Out.FormatTag == FormatExtensible)
				{
					// The sub-format GUID begins with the plain format tag.
					if (Size < 40)
					{
						return UnsupportedFormat;
					}
					// Offset 24 follows the 16 common bytes, the extension size, the valid bits
					// and the channel mask; the GUID then ends at byte 40.
					Out.FormatTag = Le16(Fmt + 24);
				}
				bFormat = true;
			}
			else if (Tag == TagFact)
			{
				uint8_t Value[4] = {};
				Out.bHasFact = true;
				if (Size != 4 || ReadExactly(File, Value, 4) != 0)
				{
					return UnsupportedFormat;
				}
				Out.FactValue = Le32(Value);
			}
			else if (Tag == TagData)
			{
				// In a 1000-byte file with this chunk at 36, samples start at 44, and a claimed
				// size of 2000 becomes 956. The inner minimum keeps the subtraction from going
				// below zero.
				Out.DataOffset = static_cast<uint32_t>(ChunkStart + 8);
				// A data size past the end of a truncated file is bounded by what the file holds.
				Out.DataSize = static_cast<uint32_t>(
				    std::min<uint64_t>(Size, FileSize - std::min<uint64_t>(FileSize, ChunkStart + 8)));
				bData = true;
			}
			// Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14. Each
			// pass seeks to ChunkStart, so it does not matter how much of a chunk was read.
			ChunkStart += 8 + uint64_t(Size) + (Size & 1);
		}
		if (!bFormat || !bData)
		{
			return UnsupportedFormat;
		}
		// The format chunk may come after the data, so the file can be standing past it.
		if (File.Seek(Out.DataOffset, static_cast<int32_t>(SeekOrigin::Start)) != 0)
		{
			return FileFailed;
		}
		return 0;
	}

	// ---- PCM

	namespace
	{
		// Decodes uncompressed samples. Frames have a fixed size, so a seek is one multiplication,
		// and FramePosition is the only decoding state that moves.
		class PcmWavTask : public DecodeTask
		{
		public:
			using DecodeTask::DecodeTask;

		protected:
			bool NeedsGoodFile() const override { return false; }

			PcmWavFormat& Pcm() { return static_cast<PcmWavFormat&>(*Format); }

			Result OpenCodec(SoundFile& File) override
			{
				WavLayout Layout;
				if (const Result Parsed = ParseWavFile(File, Layout); Parsed != 0)
				{
					return Parsed;
				}
				PcmWavFormat& F = Pcm();
				if (Layout.FormatTag == FormatPcm && Layout.BitsPerSample == 8)
				{
					F.Encoding = SampleEncoding::Unsigned8;
				}
				else if (Layout.FormatTag == FormatPcm && Layout.BitsPerSample == 16)
				{
					F.Encoding = SampleEncoding::Signed16;
				}
				else if (Layout.FormatTag == FormatPcm && Layout.BitsPerSample == 24)
				{
					F.Encoding = SampleEncoding::Signed24;
				}
				else if (Layout.FormatTag == FormatPcm && Layout.BitsPerSample == 32)
				{
					F.Encoding = SampleEncoding::Signed32;
				}
				else if (Layout.FormatTag == FormatFloat && Layout.BitsPerSample == 32)
				{
					F.Encoding = SampleEncoding::Float32;
				}
				else
				{
					return UnsupportedFormat;
				}
				// Zero channels would make BytesPerFrame 0 and divide by zero below.
				if (Layout.Channels == 0 || Layout.SampleRate == 0)
				{
					return UnsupportedFormat;
				}
				// The file's own format wins over the description's.
				F.ChannelCount = Layout.Channels;
				F.SampleRate = Layout.SampleRate;
				F.SampleFormat = Layout.BitsPerSample;
				// 16-bit stereo gives 4 bytes per frame, so a DataSize of 4002 holds 1000 frames
				// and the last 2 bytes are ignored.
				F.BytesPerFrame = uint32_t(Layout.Channels) * (Layout.BitsPerSample / 8);
				F.DataOffset = Layout.DataOffset;
				F.DataSize = Layout.DataSize;
				F.Length = F.DataSize / F.BytesPerFrame;
				F.FramePosition = 0;
				return 0;
			}

			Result SeekCodec(SoundFile& File, int64_t TargetFrame) override
			{
				PcmWavFormat& F = Pcm();
				// A target past the end stands at Length, where the next decode yields no frames.
				// With data at 44 and 4 bytes per frame, frame 100 is at byte 444.
				const uint32_t Frame = static_cast<uint32_t>(std::clamp<int64_t>(TargetFrame, 0, F.Length.load()));
				const uint64_t Offset = uint64_t(F.DataOffset) + uint64_t(Frame) * F.BytesPerFrame;
				if (Offset > UINT32_MAX ||
				    File.Seek(static_cast<uint32_t>(Offset), static_cast<int32_t>(SeekOrigin::Start)) != 0)
				{
					return FileFailed;
				}
				F.FramePosition = Frame;
				return 0;
			}

			Result DecodeFrames(SoundFile& File, float* const* Channels, uint32_t ChannelCount, uint32_t Frames,
			                    uint32_t& OutFrames) override
			{
				PcmWavFormat& F = Pcm();
				// Stops at the end of the data chunk, since other chunks may follow it in the
				// file. Reaching it is not an error: the result is 0 with no frames.
				const uint32_t Available = F.Length.load() > F.FramePosition ? F.Length.load() - F.FramePosition : 0;
				const uint32_t Wanted = std::min(Frames, Available);
				OutFrames = 0;
				if (Wanted == 0)
				{
					return 0;
				}
				const size_t Bytes = size_t(Wanted) * F.BytesPerFrame;
				uint8_t* Raw = EnsureConversionBuffer(Bytes);
				if (!Raw)
				{
					return NoParts;
				}
				uint32_t Count = 0;
				// Count, not the result, decides what was read, so a read that ends early still
				// delivers its whole frames.
				File.Read(Raw, static_cast<uint32_t>(Bytes), Count);
				// Only frames whose every sample was read count.
				const uint32_t Whole = Count / F.BytesPerFrame;
				// Samples are interleaved: for 24-bit stereo, 6 / 2 = 3, so channel 1 starts at
				// byte 3. ChannelCount must be the file's own for this to hold.
				const uint32_t SampleBytes = F.BytesPerFrame / ChannelCount;
				for (uint32_t Channel = 0; Channel < ChannelCount; ++Channel)
				{
					if (const Result Converted = ConvertSamples(Raw + size_t(Channel) * SampleBytes, Channels[Channel],
					                                            Whole, F.Encoding, ChannelCount);
					    Converted != 0)
					{
						return Converted;
					}
				}
				F.FramePosition += Whole;
				OutFrames = Whole;
				return 0;
			}
		};
	} // namespace

	DecodeTaskPtr PcmWavDecoder::CreateDecodeTask(const std::shared_ptr<SoundFile>& File,
	                                              const std::shared_ptr<StreamFormat>& TaskFormat,
	                                              const DecodeRequest& Request)
	{
		return std::make_shared<PcmWavTask>(File, TaskFormat, Request);
	}

	std::shared_ptr<StreamFormat> PcmWavDecoder::CreateFormatRecord()
	{
		return std::make_shared<PcmWavFormat>();
	}

	// ---- Microsoft ADPCM

	namespace
	{
		// Decodes block by block. Each block opens with its own state per channel and needs
		// nothing from the one before, so a seek goes to a block's start and decodes it.
		// FramesInBlock and OffsetInBlock track what is still to be handed out of DecodedBlock.
		class AdpcmWavTask : public DecodeTask
		{
		public:
			using DecodeTask::DecodeTask;

		protected:
			AdpcmWavFormat& Adpcm() { return static_cast<AdpcmWavFormat&>(*Format); }

			Result OpenCodec(SoundFile& File) override
			{
				WavLayout Layout;
				if (const Result Parsed = ParseWavFile(File, Layout); Parsed != 0)
				{
					return Parsed;
				}
				AdpcmWavFormat& F = Adpcm();
				const uint32_t Channels = F.ChannelCount.load();
				if (Layout.FormatTag != FormatAdpcm || Layout.Channels != Channels ||
				    Layout.SampleRate != F.SampleRate.load() || F.SampleFormat.load() != 16)
				{
					return UnsupportedFormat;
				}
				if (Layout.bHasFact && Layout.FactValue != F.Length.load())
				{
					return UnsupportedFormat;
				}
				// The coefficient table lives in the format extension; without it nothing can be decoded.
				const std::vector<uint8_t>& Fmt = Layout.FormatChunk;
				// 22 bytes reach the end of the coefficient count: 16 common, 2 for the extension
				// size, then samples per block and the count, the 4 extension bytes required here.
				if (Fmt.size() < 22 || static_cast<int16_t>(Le16(&Fmt[16])) < 4)
				{
					return UnsupportedFormat;
				}
				const int32_t SamplesPerBlock = Le16(&Fmt[18]);
				const int32_t CoefficientCount = static_cast<int16_t>(Le16(&Fmt[20]));
				if (CoefficientCount < 1 || Fmt.size() < 22 + size_t(CoefficientCount) * 4)
				{
					return UnsupportedFormat;
				}
				// A block must hold its header and every nibble it claims: no read past the encoded block.
				const uint32_t HeaderBytes = 7 * Channels;
				// The header carries two samples per channel and each further one takes a nibble.
				// A mono block of 256 bytes has 249 after the header, so at most 498 + 2 = 500
				// samples. The lower bound also keeps SeekCodec from dividing by zero.
				if (Layout.BlockAlign < HeaderBytes || SamplesPerBlock < 2 || SamplesPerBlock > INT16_MAX ||
				    uint64_t(SamplesPerBlock - 2) * Channels > uint64_t(Layout.BlockAlign - HeaderBytes) * 2)
				{
					return UnsupportedFormat;
				}
				F.Coefficients.resize(CoefficientCount);
				for (int32_t Index = 0; Index < CoefficientCount; ++Index)
				{
					F.Coefficients[Index] = {static_cast<int16_t>(Le16(&Fmt[22 + 4 * Index])),
					                         static_cast<int16_t>(Le16(&Fmt[24 + 4 * Index]))};
				}
				F.CoefficientCount = static_cast<int16_t>(CoefficientCount);
				F.SamplesPerBlock = static_cast<int16_t>(SamplesPerBlock);
				F.BlockAlign = Layout.BlockAlign;
				F.DataOffset = Layout.DataOffset;
				F.DataSize = Layout.DataSize;
				F.BytesConsumed = 0;
				// With both counts at 0, the first DecodeFrames call decodes a block.
				F.FramesInBlock = 0;
				F.OffsetInBlock = 0;
				F.FramesBeforeBlock = 0;
				F.DecodedBlock.assign(size_t(SamplesPerBlock) * Channels, 0);
				F.EncodedBlock.assign(F.BlockAlign, 0);
				return 0;
			}

			// Decodes the next block; its frame count, 0 at the end of the data.
			Result DecodeBlock(SoundFile& File, int32_t& OutFrames)
			{
				AdpcmWavFormat& F = Adpcm();
				OutFrames = 0;
				const uint32_t Channels = static_cast<uint32_t>(F.Channels.size());
				const uint32_t Left = F.DataSize > F.BytesConsumed ? F.DataSize - F.BytesConsumed : 0;
				const uint32_t Wanted = std::min(F.BlockAlign, Left);
				if (Wanted == 0)
				{
					return 0;
				}
				uint32_t Got = 0;
				File.Read(F.EncodedBlock.data(), Wanted, Got);
				F.BytesConsumed += Got;
				// Less than a header is treated as the end of the data, not as a failure.
				if (Got < F.HeaderBytes)
				{
					return 0;
				}
				const uint8_t* Block = F.EncodedBlock.data();
				// The final block may be short: it holds the frames its bytes carry.
				int32_t Frames = static_cast<int32_t>(
				    std::min<uint64_t>(F.SamplesPerBlock, 2 + uint64_t(Got - F.HeaderBytes) * 2 / Channels));
				// Cuts off samples past the stated length: with Length 1100 and 1000 frames before
				// this block, a block of 500 gives 100.
				const int64_t Remaining = int64_t(F.Length.load()) - F.FramesBeforeBlock;
				Frames = static_cast<int32_t>(std::clamp<int64_t>(Remaining, 0, Frames));
				int16_t* Out = F.DecodedBlock.data();
				for (uint32_t Channel = 0; Channel < Channels; ++Channel)
				{
					AdpcmWavFormat::ChannelState& State = F.Channels[Channel];
					State.CoefficientIndex = Block[Channel];
					// The index comes from the file and is checked before it reaches Coefficients.
					if (State.CoefficientIndex >= F.CoefficientCount)
					{
						return FileFailed;
					}
					State.Delta = static_cast<int16_t>(Le16(Block + F.DeltaOffset + 2 * Channel));
					State.Sample1 = static_cast<int16_t>(Le16(Block + F.Sample1Offset + 2 * Channel));
					State.Sample2 = static_cast<int16_t>(Le16(Block + F.Sample2Offset + 2 * Channel));
					// Sample2 is the older of the two, so it is the first frame out. DecodedBlock
					// has room for both even when Frames is less than 2.
					Out[Channel] = static_cast<int16_t>(State.Sample2);
					Out[Channels + Channel] = static_cast<int16_t>(State.Sample1);
				}
				const uint8_t* Nibbles = Block + F.HeaderBytes;
				const uint32_t NibbleCount = Frames > 2 ? uint32_t(Frames - 2) * Channels : 0;
				for (uint32_t Index = 0; Index < NibbleCount; ++Index)
				{
					const uint8_t Byte = Nibbles[Index / 2];
					// The high nibble comes first; in stereo it is channel 0 and the low nibble
					// channel 1.
					const int32_t Nibble = (Index & 1) == 0 ? Byte >> 4 : Byte & 0x0F;
					const uint32_t Channel = Index % Channels;
					AdpcmWavFormat::ChannelState& State = F.Channels[Channel];
					const auto& Pair = F.Coefficients[State.CoefficientIndex];
					// Coefficients are in 1/256 units: 512 and -256 with samples 1000 and 900
					// predict (512000 - 230400) >> 8 = 1100.
					const int64_t Predictor =
					    (int64_t(State.Sample1) * Pair[0] + int64_t(State.Sample2) * Pair[1]) >> 8;
					const int32_t Signed = Nibble >= 8 ? Nibble - 16 : Nibble;
					// Uses the step from before this nibble; it is adapted only afterwards. From
					// 1100 with a step of 16, nibble 15 means -1 and gives 1084.
					const int32_t Sample = static_cast<int32_t>(
					    std::clamp<int64_t>(Predictor + int64_t(Signed) * State.Delta, -32768, 32767));
					// Held below the point where the next adaptation (at most ×768) would overflow: a damaged
					// block can grow the step without bound, long past where every sample is already clamped.
					State.Delta = static_cast<int32_t>(std::clamp<int64_t>(
					    (int64_t(AdaptationTable[Nibble]) * State.Delta) >> 8, 16, INT32_MAX / 768));
					State.Sample2 = State.Sample1;
					State.Sample1 = Sample;
					// The first two frames came from the header. In stereo, index 5 is frame 4,
					// channel 1, so element 9.
					Out[size_t(2 + Index / Channels) * Channels + Channel] = static_cast<int16_t>(Sample);
				}
				OutFrames = Frames;
				return 0;
			}

			Result SeekCodec(SoundFile& File, int64_t TargetFrame) override
			{
				AdpcmWavFormat& F = Adpcm();
				const int64_t Length = F.Length.load();
				int64_t Target = std::max<int64_t>(TargetFrame, 0);
				if (Length == 0)
				{
					// Nothing to stand on but the start: no frame to wrap a target around.
					Target = 0;
				}
				else if (Target >= Length)
				{
					// Wraps past the end: with Length 1000, target 1250 becomes 250.
					Target %= Length;
				}
				// With 500 samples per block, target 750 lies in block 1: FramesBeforeBlock
				// becomes 500, the block is decoded, and OffsetInBlock 250 moves FramesBeforeBlock
				// to 750.
				const int64_t Block = Target / F.SamplesPerBlock;
				const uint64_t Offset = uint64_t(Block) * F.BlockAlign;
				if (Offset > F.DataSize || File.Seek(static_cast<uint32_t>(F.DataOffset + Offset),
				                                     static_cast<int32_t>(SeekOrigin::Start)) != 0)
				{
					return FileFailed;
				}
				F.BytesConsumed = static_cast<uint32_t>(Offset);
				// Set before DecodeBlock, which limits the block's frames by it.
				F.FramesBeforeBlock = static_cast<int32_t>(Block * F.SamplesPerBlock);
				int32_t Frames = 0;
				if (const Result Decoded = DecodeBlock(File, Frames); Decoded != 0)
				{
					return Decoded;
				}
				F.FramesInBlock = Frames;
				// A short last block may end before the target; the offset then stops at its end.
				F.OffsetInBlock = std::min<int32_t>(static_cast<int32_t>(Target) - F.FramesBeforeBlock, Frames);
				F.FramesBeforeBlock += F.OffsetInBlock;
				return 0;
			}

			// Copies from DecodedBlock and decodes the next block whenever it runs out, so a
			// request may span several blocks. A block left partly used is continued by the next
			// call.
			Result DecodeFrames(SoundFile& File, float* const* Destinations, uint32_t ChannelCount, uint32_t Frames,
			                    uint32_t& OutFrames) override
			{
				AdpcmWavFormat& F = Adpcm();
				const uint32_t Channels = static_cast<uint32_t>(F.Channels.size());
				uint32_t Copied = 0;
				while (Copied < Frames)
				{
					if (F.OffsetInBlock >= F.FramesInBlock)
					{
						int32_t BlockFrames = 0;
						if (const Result Decoded = DecodeBlock(File, BlockFrames); Decoded != 0)
						{
							OutFrames = Copied;
							return Decoded;
						}
						if (BlockFrames == 0)
						{
							break; // the end of the data: what was copied stays
						}
						F.FramesInBlock = BlockFrames;
						F.OffsetInBlock = 0;
					}
					const uint32_t Count = std::min<uint32_t>(Frames - Copied, F.FramesInBlock - F.OffsetInBlock);
					const int16_t* Source = F.DecodedBlock.data() + size_t(F.OffsetInBlock) * Channels;
					for (uint32_t Channel = 0; Channel < std::min(ChannelCount, Channels); ++Channel)
					{
						float* Destination = Destinations[Channel] + Copied;
						for (uint32_t Index = 0; Index < Count; ++Index)
						{
							Destination[Index] =
							    static_cast<float>(Source[size_t(Index) * Channels + Channel]) * (1.0f / 32768.0f);
						}
					}
					// Both move together, so FramesBeforeBlock stands at the next block's first
					// frame once this one is used up.
					F.OffsetInBlock += static_cast<int32_t>(Count);
					F.FramesBeforeBlock += static_cast<int32_t>(Count);
					Copied += Count;
				}
				OutFrames = Copied;
				return 0;
			}
		};
	} // namespace

	Result AdpcmWavDecoder::Init(const StreamFormatValues& Values, const DecoderParams& Params)
	{
		if (const Result Initialised = StreamDecoder::Init(Values, Params); Initialised != 0)
		{
			return Initialised;
		}
		auto& F = static_cast<AdpcmWavFormat&>(*Format);
		const uint32_t Channels = F.ChannelCount.load();
		// Block headers group fields by kind, one entry per channel: index bytes, then 16-bit
		// steps, then the two samples. For stereo the offsets are 2, 6 and 10 and the header is 14
		// bytes.
		F.DeltaOffset = Channels;
		F.Sample1Offset = 3 * Channels;
		F.Sample2Offset = 5 * Channels;
		F.HeaderBytes = 7 * Channels;
		// DecodeBlock takes its channel count from this size, so Init must run before a task
		// decodes.
		F.Channels.assign(Channels, {});
		return 0;
	}

	DecodeTaskPtr AdpcmWavDecoder::CreateDecodeTask(const std::shared_ptr<SoundFile>& File,
	                                                const std::shared_ptr<StreamFormat>& TaskFormat,
	                                                const DecodeRequest& Request)
	{
		return std::make_shared<AdpcmWavTask>(File, TaskFormat, Request);
	}

	// AdpcmWavTask and Init cast the record to this type unchecked.
	std::shared_ptr<StreamFormat> AdpcmWavDecoder::CreateFormatRecord()
	{
		return std::make_shared<AdpcmWavFormat>();
	}
} // namespace aumbra
