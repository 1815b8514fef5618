#pragma once

// Musepack streams through libmpcdec, read through the engine's sound file.

#include "Decoder.h"

#include <mpc/mpcdec.h>

#include <cstdint>
#include <memory>

namespace aumbra
{
	class MusepackFormat : public StreamFormat
	{
	public:
		MusepackFormat();
		~MusepackFormat() override;

		// Releases the demuxer; the reader's file stays with the decoder.
		void CloseDemuxer();

		mpc_demux* Demuxer = nullptr;
		mpc_reader Reader{};
		// Four Musepack frames of 1152 float samples, channels interleaved.
		std::unique_ptr<float[]> Samples;
		int32_t FramesHeld = 0;
		int32_t ReadPosition = 0;
		uint32_t StreamChannels = 0;
		bool bAtStart = false; // nothing decoded since the demuxer was made
	};

	class MusepackDecoder : public StreamDecoder
	{
	protected:
		DecodeTaskPtr CreateDecodeTask(const std::shared_ptr<SoundFile>& File,
		                               const std::shared_ptr<StreamFormat>& TaskFormat,
		                               const DecodeRequest& Request) override;
		std::shared_ptr<StreamFormat> CreateFormatRecord() override;
	};
} // namespace aumbra
