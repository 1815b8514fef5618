#pragma once

// RIFF WAVE decoders: linear PCM (8-bit unsigned, 16-, 24- and 32-bit signed, 32-bit float) and Microsoft ADPCM.

#include "Decoder.h"

#include <array>
#include <cstdint>
#include <vector>

namespace aumbra
{
	// What the WAV parser learns of a file.
	struct WavLayout
	{
		uint16_t FormatTag = 0; // the effective tag: an extensible format's sub-format
		uint16_t Channels = 0;
		uint32_t SampleRate = 0;
		uint16_t BlockAlign = 0;
		uint16_t BitsPerSample = 0;
		std::vector<uint8_t> FormatChunk; // the whole "fmt " payload
		bool bHasFact = false;
		uint32_t FactValue = 0;
		uint32_t DataOffset = 0;
		uint32_t DataSize = 0;
	};

	// Walks the chunks of a RIFF WAVE file from its first byte up to "fmt " and "data" (and "fact" when it comes
	// before "data"), then leaves the file at the start of the samples.
	Result ParseWavFile(SoundFile& File, WavLayout& Out);

	class PcmWavFormat : public StreamFormat
	{
	public:
		PcmWavFormat() { CodecCode = CodecCode::PcmWav; }

		uint32_t DataOffset = 0;
		uint32_t DataSize = 0;
		SampleEncoding Encoding = SampleEncoding::Signed16;
		uint32_t BytesPerFrame = 0;
		uint32_t FramePosition = 0; // the frame the file is at, within the data chunk
	};

	class PcmWavDecoder : public StreamDecoder
	{
	protected:
		DecodeTaskPtr CreateDecodeTask(const std::shared_ptr<SoundFile>& File,
		                               const std::shared_ptr<StreamFormat>& TaskFormat,
		                               const DecodeRequest& Request) override;
		std::shared_ptr<StreamFormat> CreateFormatRecord() override;
	};

	class AdpcmWavFormat : public StreamFormat
	{
	public:
		struct ChannelState
		{
			int32_t CoefficientIndex = 0;
			int32_t Delta = 0; // the step, from 16 up to INT32_MAX / 768 so that adapting it never overflows
			int32_t Sample1 = 0;
			int32_t Sample2 = 0;
		};

		AdpcmWavFormat() { CodecCode = CodecCode::AdpcmWav; }

		uint32_t BytesConsumed = 0;
		uint32_t DataSize = 0;
		uint32_t BlockAlign = 0;
		uint32_t DataOffset = 0;
		int32_t FramesInBlock = 0;         // frames the current block yielded
		int32_t OffsetInBlock = 0;         // the next frame to copy from it
		int32_t FramesBeforeBlock = 0;     // media frames before the current block
		std::vector<int16_t> DecodedBlock; // samples per block x channels, interleaved by frame
		std::vector<uint8_t> EncodedBlock; // block align bytes
		// Header layout for C channels: C coefficient indices, then C deltas, C first and C second samples.
		uint32_t DeltaOffset = 0;
		uint32_t Sample1Offset = 0;
		uint32_t Sample2Offset = 0;
		uint32_t HeaderBytes = 0;
		std::vector<ChannelState> Channels;
		int16_t SamplesPerBlock = 0;
		int16_t CoefficientCount = 0;
		std::vector<std::array<int16_t, 2>> Coefficients;
	};

	class AdpcmWavDecoder : public StreamDecoder
	{
	public:
		// Also fixes the block header layout and makes one state per channel.
		Result Init(const StreamFormatValues& Values, const DecoderParams& Params) override;
		using StreamDecoder::Init;

	protected:
		DecodeTaskPtr CreateDecodeTask(const std::shared_ptr<SoundFile>& File,
		                               const std::shared_ptr<StreamFormat>& TaskFormat,
		                               const DecodeRequest& Request) override;
		std::shared_ptr<StreamFormat> CreateFormatRecord() override;
	};
} // namespace aumbra
