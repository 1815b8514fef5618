// `trekwood media FILE`: what the sound engine makes of one sound file: its container and codec, rate, channels and
// frames as the headers give them, the loop the engine would play, and a CRC-32 of the decoded samples as 16-bit
// little-endian integers (interleaved), so that a decoding can be compared with another tool's.

#include "Media.h"

#include "AudioBuffer.h"
#include "FileSystem.h"
#include "Globals.h"
#include "LogSink.h"
#include "MediaProbe.h"
#include "Names.h"
#include "TaskManager.h"

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Trekwood
{
	namespace
	{
		// Decoding stops here: longer than any sound the game ships, short of what a damaged header could claim.
		constexpr uint64_t MaxDecodedFrames = 48000ull * 60 * 30;

		// The engine-wide objects a decoder reads, for the length of the command; tasks run on this thread.
		class FDecoderScope
		{
		public:
			explicit FDecoderScope(const std::string& Folder)
			{
				aumbra::GLogSink.Create();
				aumbra::GNameTable.Create();
				aumbra::GFileSystem.Create(std::make_shared<aumbra::PosixFileSystem>(Folder));
				aumbra::GAudioBufferPool.Create();
				aumbra::GTaskManager.Create();
				SetUp = aumbra::GTaskManager.Get()->Setup(10.0f);
			}
			~FDecoderScope()
			{
				aumbra::GTaskManager.Destroy();
				aumbra::GAudioBufferPool.Destroy();
				aumbra::GFileSystem.Destroy();
				aumbra::GNameTable.Destroy();
				aumbra::GLogSink.Destroy();
			}
			aumbra::Result SetUp = 0;
		};

		std::string Describe(aumbra::Result Code)
		{
			char Text[16];
			std::snprintf(Text, sizeof(Text), "0x%08x", Code);
			const char* Name = aumbra::GetResultName(Code);
			return Name ? std::string(Name) + " (" + Text + ")" : std::string(Text);
		}

		int64_t FrameOption(const FParsedArgs& Args, const char* Name, int64_t Default)
		{
			const std::optional<std::string> Text = Args.Get(Name);
			if (!Text)
			{
				return Default;
			}
			size_t Used = 0;
			long long Value = -1;
			try
			{
				Value = std::stoll(*Text, &Used);
			}
			catch (const std::exception&)
			{
				Used = 0;
			}
			if (Used != Text->size() || Value < 0 || Value > std::numeric_limits<uint32_t>::max())
			{
				throw FUsageError(std::string("option '--") + Name + "' needs a whole number from 0");
			}
			return Value;
		}

		// The samples as the engine's 16-bit output would hold them: scaled by 32768, rounded, clamped.
		uint32_t Crc32Of16Bit(const std::vector<float>& Samples)
		{
			std::vector<unsigned char> Bytes(Samples.size() * 2);
			for (size_t Index = 0; Index < Samples.size(); ++Index)
			{
				const float Scaled = std::nearbyint(Samples[Index] * 32768.0f);
				const int32_t Value = static_cast<int32_t>(std::fmax(-32768.0f, std::fmin(32767.0f, Scaled)));
				Bytes[2 * Index] = static_cast<unsigned char>(Value & 0xFF);
				Bytes[2 * Index + 1] = static_cast<unsigned char>((Value >> 8) & 0xFF);
			}
			uLong Crc = crc32(0L, Z_NULL, 0);
			for (size_t At = 0; At < Bytes.size();)
			{
				const uInt Piece = static_cast<uInt>(std::min<size_t>(Bytes.size() - At, 1u << 30));
				Crc = crc32(Crc, Bytes.data() + At, Piece);
				At += Piece;
			}
			return static_cast<uint32_t>(Crc);
		}
	} // namespace

	int RunMedia(const FParsedArgs& Args)
	{
		if (Args.Positional().size() != 1)
		{
			throw FUsageError(Args.Positional().empty() ? "no sound file given" : "one sound file at a time");
		}
		const int64_t LoopStart = FrameOption(Args, "loop-start", -1);
		const int64_t LoopEnd = FrameOption(Args, "loop-end", -1);
		const int64_t Loops = FrameOption(Args, "loops", LoopStart >= 0 || LoopEnd >= 0 ? 2 : 1);
		if ((LoopStart >= 0) != (LoopEnd >= 0) || (LoopEnd >= 0 && LoopEnd <= LoopStart) || Loops < 1)
		{
			throw FUsageError("a loop needs --loop-start below --loop-end, and --loops from 1");
		}
		const std::filesystem::path Path = Args.Positional().front();
		// A file that is not there or cannot be opened is input that could not be loaded, unlike one that does not
		// decode.
		const int Fd = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC);
		if (Fd < 0)
		{
			return FailContent("media: cannot open '" + Path.string() + "': " + std::strerror(errno));
		}
		::close(Fd);
		std::error_code Ec;
		if (!std::filesystem::is_regular_file(Path, Ec))
		{
			return FailContent("media: cannot read '" + Path.string() + "': it is not a file");
		}
		const std::filesystem::path Folder = Path.has_parent_path() ? Path.parent_path() : ".";
		const std::string Name = Path.filename().string();
		FDecoderScope Engine(Folder.string());
		if (Engine.SetUp != 0)
		{
			return Fail("media: the decoders cannot be set up: " + Describe(Engine.SetUp));
		}
		aumbra::MediaFacts Facts;
		if (const aumbra::Result Probed = aumbra::ProbeMedia(Name.c_str(), Facts); Probed != 0)
		{
			return Fail("media: " + Path.string() + " cannot be read: " + Describe(Probed));
		}
		// The decoder reaches the file's end first, so such a loop would never go back: the passes asked for would
		// never play.
		if (LoopEnd > int64_t(Facts.Frames))
		{
			throw FUsageError("--loop-end " + std::to_string(LoopEnd) + " is past the last frame of " + Path.string() +
			                  " (" + std::to_string(Facts.Frames) + " frames): the loop would never play");
		}
		std::printf("File: %s\n", Path.string().c_str());
		std::printf("Container: %s\n", Facts.bContainer ? "aaff" : "none");
		std::printf("Codec: %s", aumbra::GetCodecLabel(Facts.Codec));
		if (Facts.Codec == aumbra::CodecName::PcmWav)
		{
			std::printf(" (%d-bit)", Facts.Bits);
		}
		std::printf("\nRate: %u\nChannels: %u\nFrames: %u\n", Facts.SampleRate, Facts.Channels, Facts.Frames);
		aumbra::DecoderParams Params;
		if (LoopStart >= 0)
		{
			Params.LoopStart = LoopStart;
			Params.LoopEnd = LoopEnd;
			Params.LoopCount = static_cast<int32_t>(std::min<int64_t>(Loops, 1000));
			std::printf("Loop: frames %lld to %lld, %d passes\n", static_cast<long long>(LoopStart),
			            static_cast<long long>(LoopEnd), Params.LoopCount);
		}
		else
		{
			std::printf("Loop: none\n");
		}
		std::vector<float> Samples;
		uint32_t Channels = 0;
		const aumbra::Result Decoded =
		    aumbra::DecodeMedia(Name.c_str(), Facts, Params, MaxDecodedFrames, Samples, Channels);
		if (Decoded != 0)
		{
			return Fail("media: " + Path.string() + " does not decode: " + Describe(Decoded));
		}
		const size_t Frames = Channels ? Samples.size() / Channels : 0;
		std::printf("Decoded: %zu frames, CRC-32 of the 16-bit samples %08x\n", Frames, Crc32Of16Bit(Samples));
		// A loop only adds frames; fewer than the header declares is a damaged or mislabelled file.
		if (Frames < Facts.Frames)
		{
			return Fail("media: " + Path.string() + " decodes only " + std::to_string(Frames) + " of the " +
			            std::to_string(Facts.Frames) + " frames its header declares");
		}
		return 0;
	}
} // namespace Trekwood
