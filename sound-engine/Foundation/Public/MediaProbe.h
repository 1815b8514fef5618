#pragma once

// A media file as its own headers describe it, and its whole decoding through the engine's decoders on the calling
// thread: for tools that look at one file (trekwood media) and for fuzzing the readers, not for playback.

#include "Decoder.h"
#include "PropertyValue.h"
#include "Results.h"

#include <cstdint>
#include <string>
#include <vector>

namespace aumbra
{
	struct MediaFacts
	{
		bool bContainer = false; // wrapped in aaff
		uint32_t Codec = 0;      // a CodecName
		uint32_t Channels = 0;
		uint32_t SampleRate = 0;
		uint32_t Frames = 0;
		int32_t Bits = 16; // bits per sample of PCM; 16 for the others
	};

	// The media settings a bank's description of such media holds: codec and stream format.
	PropertyValue MakeMediaSettings(const MediaFacts& Facts);

	// "pcm", "ms-adpcm", "vorbis", "musepack", or "" for another code.
	const char* GetCodecLabel(uint32_t Codec);

	// Reads the headers of the file at Path (a path of GFileSystem) and, for an aaff file, those of the media it
	// wraps, which win over the container's. Fails with the reader's result, or UnsupportedFormat
	// (0x80050001) for bytes that are no RIFF WAVE, Ogg Vorbis or Musepack stream of a kind the decoders read.
	Result ProbeMedia(const char* Path, MediaFacts& Out);

	// Decodes the file whole, as a bank whose description says Facts would, with Params (its engine rate and block
	// length are filled in when 0); at most MaxFrames frames. Needs the engine's name table, file system, buffer
	// pool and a task manager that is set up but not started: its tasks run here. OutInterleaved receives the
	// samples, OutChannels their channel count.
	Result DecodeMedia(const char* Path, const MediaFacts& Facts, DecoderParams Params, uint64_t MaxFrames,
	                   std::vector<float>& OutInterleaved, uint32_t& OutChannels);
} // namespace aumbra
