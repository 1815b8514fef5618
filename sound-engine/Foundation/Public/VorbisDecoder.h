/*
 * Connects Ogg Vorbis to the stream decoder: the decoder creates a format record that carries the
 * stb_vorbis handle, and creates decode tasks from a file, such a record and a request.
 */
#pragma once

// Ogg Vorbis streams through stb_vorbis, read through the engine's sound file.

#include "Decoder.h"

#include <cstdint>
#include <memory>

namespace aumbra
{
	namespace vorbis_io
	{
		// Left incomplete because this header needs only a pointer to it.
		struct stb_vorbis;
	}

	class VorbisFormat : public StreamFormat
	{
	public:
		VorbisFormat() { CodecCode = CodecCode::Vorbis; }
		~VorbisFormat() override;

		void CloseVorbis();

		vorbis_io::stb_vorbis* Vorbis = nullptr;
	};

	class VorbisDecoder : public StreamDecoder
	{
	protected:
		DecodeTaskPtr CreateDecodeTask(const std::shared_ptr<SoundFile>& File,
		                               const std::shared_ptr<StreamFormat>& TaskFormat,
		                               const DecodeRequest& Request) override;
		std::shared_ptr<StreamFormat> CreateFormatRecord() override;
	};
} // namespace aumbra
