// Feeds arbitrary bytes to the media readers through the decoder framework: the aaff container walk, the WAV
// parser with its PCM and Microsoft ADPCM decoders, Musepack and Ogg Vorbis. The first byte picks the file's kind
// (aaff or plain) and a loop; the rest is the file. Each input is probed and decoded as its headers say, then as
// each codec's description would have it, so the readers' own refusals are reached too.

#include "AudioBuffer.h"
#include "FileSystem.h"
#include "Globals.h"
#include "LogSink.h"
#include "MediaProbe.h"
#include "Names.h"
#include "TaskManager.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace aumbra;

namespace
{
	// Enough to reach a loop pass and several decode tasks, little enough for many inputs a second.
	constexpr uint64_t MaxFrames = 1 << 16;

	const std::string& Folder()
	{
		static const std::string Made = []
		{
			char Template[] = "/tmp/aumbra-media-fuzz-XXXXXX";
			const char* Path = ::mkdtemp(Template);
			return std::string(Path ? Path : "/tmp");
		}();
		return Made;
	}

	void Decode(const char* Name, const MediaFacts& Facts, bool bLoop)
	{
		DecoderParams Params;
		Params.EngineRate = 44100;
		Params.BlockLength = 1024;
		Params.ReadAheadSeconds = 0.1f;
		if (bLoop && Facts.Frames > 4)
		{
			Params.LoopStart = Facts.Frames / 4;
			Params.LoopEnd = Facts.Frames / 2;
			Params.LoopCount = 2;
		}
		std::vector<float> Samples;
		uint32_t Channels = 0;
		DecodeMedia(Name, Facts, Params, MaxFrames, Samples, Channels);
	}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	if (Size < 1)
	{
		return 0;
	}
	const char* Name = (Data[0] & 1) ? "input.aaff" : "input.wav";
	const bool bLoop = (Data[0] & 2) != 0;
	if (FILE* Out = std::fopen((Folder() + "/" + Name).c_str(), "wb"))
	{
		std::fwrite(Data + 1, 1, Size - 1, Out);
		std::fclose(Out);
	}
	GLogSink.Create();
	GNameTable.Create();
	GFileSystem.Create(std::make_shared<PosixFileSystem>(Folder()));
	GAudioBufferPool.Create();
	GTaskManager.Create();
	if (GTaskManager.Get()->Setup(10.0f) == 0)
	{
		MediaFacts Facts;
		if (ProbeMedia(Name, Facts) == 0)
		{
			Decode(Name, Facts, bLoop);
		}
		for (const uint32_t Codec : {CodecName::PcmWav, CodecName::AdpcmWav, CodecName::Musepack, CodecName::Vorbis})
		{
			MediaFacts Described;
			Described.Codec = Codec;
			Described.Channels = 1 + (Data[0] >> 7);
			Described.SampleRate = 22050;
			Described.Frames = 4000;
			Decode(Name, Described, bLoop);
		}
	}
	GTaskManager.Destroy();
	GAudioBufferPool.Destroy();
	GFileSystem.Destroy();
	GNameTable.Destroy();
	GLogSink.Destroy();
	return 0;
}
