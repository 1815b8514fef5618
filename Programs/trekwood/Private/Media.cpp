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
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Trekwood
{
	namespace
	{
		// Decoding holds every sample in memory, so it stops here: longer than any sound the game ships.
		constexpr uint64_t MaxDecodedFrames = 48000ull * 60 * 30;
		constexpr const char* MaxDecodedText = "86400000 frames (30 minutes at 48000 Hz)";
		// Passes of a loop: a loop is played out whole, never forever.
		constexpr int64_t MaxLoopPasses = 1000;
		// The name standard input goes by in the decoders' file system: the extension picks the reader, an aaff
		// container by its first chunk.
		constexpr const char* StandardInputAaff = "standard-input.aaff";
		constexpr const char* StandardInputPlain = "standard-input.wav";

		// The engine-wide objects a decoder reads, for the length of the command; tasks run on this thread.
		class FDecoderScope
		{
		public:
			explicit FDecoderScope(std::shared_ptr<aumbra::AumbraFileSystem> Files)
			{
				aumbra::GLogSink.Create();
				aumbra::GNameTable.Create();
				aumbra::GFileSystem.Create(std::move(Files));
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

		// A whole number from Low to High, Default when the option is absent.
		int64_t WholeOption(const FParsedArgs& Args, const char* Name, int64_t Default, int64_t Low, int64_t High)
		{
			const std::optional<std::string> Text = Args.Get(Name);
			if (!Text)
			{
				return Default;
			}
			int64_t Value = 0;
			if (!ParseWholeText(*Text, Value) || Value < Low || Value > High)
			{
				throw FUsageError(std::string("option '--") + Name + "' needs a whole number from " +
				                  std::to_string(Low) + " to " + std::to_string(High) + ", not '" + *Text + "'");
			}
			return Value;
		}

		// Where the file's bytes are read from: its folder, or memory for standard input.
		struct FMediaSource
		{
			std::string Shown; // the file as messages name it
			std::string Name;  // its path in the decoders' file system
			std::shared_ptr<aumbra::AumbraFileSystem> Files;
		};

		// The file of Path, or the exit code with the reason printed: 3 when it cannot be opened or read, 4 when it
		// is larger than the decoders can read (standard input is read whole, at most MaxInputFileBytes).
		int OpenSource(const std::string& Path, FMediaSource& Out)
		{
			if (Path == "-")
			{
				auto Bytes = std::make_shared<std::string>();
				std::string Why;
				bool bOverLimit = false;
				if (!ReadInputFile(Path, *Bytes, Why, &bOverLimit))
				{
					Fail("media: " + Why);
					return bOverLimit ? Exit::Limit : Exit::Content;
				}
				auto Memory = std::make_shared<aumbra::MemoryFileSystem>();
				Out.Shown = "standard input";
				Out.Name = Bytes->compare(0, 4, "AAFC") == 0 ? StandardInputAaff : StandardInputPlain;
				Memory->Add(Out.Name, std::move(Bytes));
				Out.Files = std::move(Memory);
				return 0;
			}
			// A file that is not there or cannot be opened is input that could not be loaded, unlike one that does
			// not decode.
			const int Fd = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC);
			if (Fd < 0)
			{
				return FailContent("media: cannot open '" + Path + "': " + std::strerror(errno));
			}
			struct stat Status;
			const bool bStated = ::fstat(Fd, &Status) == 0;
			const int StatErrno = errno;
			::close(Fd);
			if (!bStated)
			{
				return FailContent("media: cannot read '" + Path + "': " + std::strerror(StatErrno));
			}
			if (!S_ISREG(Status.st_mode))
			{
				return FailContent("media: cannot read '" + Path + "': it is not a file");
			}
			// The engine's files count their bytes in 32 bits.
			if (uint64_t(Status.st_size) > aumbra::MemoryFileSystem::MaxFileBytes)
			{
				PrintError("media: " + Path + " is " + std::to_string(Status.st_size) +
				           " bytes, more than the sound engine reads of a file (2 GiB, " +
				           std::to_string(aumbra::MemoryFileSystem::MaxFileBytes) + " bytes)");
				return Exit::Limit;
			}
			const std::filesystem::path Where(Path);
			Out.Shown = Path;
			Out.Name = Where.filename().string();
			Out.Files = std::make_shared<aumbra::PosixFileSystem>(Where.has_parent_path() ? Where.parent_path().string()
			                                                                                : std::string("."));
			return 0;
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
		const int64_t LoopStart = WholeOption(Args, "loop-start", -1, 0, UINT32_MAX);
		const int64_t LoopEnd = WholeOption(Args, "loop-end", -1, 0, UINT32_MAX);
		const bool bLoop = LoopStart >= 0 || LoopEnd >= 0;
		if (!bLoop && Args.Has("loops"))
		{
			throw FUsageError("--loops needs a loop to repeat: give --loop-start and --loop-end");
		}
		const int64_t Loops = WholeOption(Args, "loops", 2, 1, MaxLoopPasses);
		if ((LoopStart >= 0) != (LoopEnd >= 0) || (LoopEnd >= 0 && LoopEnd <= LoopStart))
		{
			throw FUsageError("a loop needs --loop-start below --loop-end");
		}
		FMediaSource Source;
		if (const int Opened = OpenSource(Args.Positional().front(), Source); Opened != 0)
		{
			return Opened;
		}
		const char* Name = Source.Name.c_str();
		FDecoderScope Engine(Source.Files);
		if (Engine.SetUp != 0)
		{
			return Fail("media: the decoders cannot be set up: " + Describe(Engine.SetUp));
		}
		aumbra::MediaFacts Facts;
		if (const aumbra::Result Probed = aumbra::ProbeMedia(Name, Facts); Probed != 0)
		{
			return Fail("media: " + Source.Shown + " cannot be read: " + Describe(Probed));
		}
		// The decoder reaches the file's end first, so such a loop would never go back: the passes asked for would
		// never play.
		if (LoopEnd > int64_t(Facts.Frames))
		{
			throw FUsageError("--loop-end " + std::to_string(LoopEnd) + " is past the last frame of " + Source.Shown +
			                  " (" + std::to_string(Facts.Frames) + " frames): the loop would never play");
		}
		std::printf("File: %s\n", Args.Positional().front().c_str());
		std::printf("Container: %s\n", Facts.bContainer ? "aaff" : "none");
		std::printf("Codec: %s", aumbra::GetCodecLabel(Facts.Codec));
		if (Facts.Codec == aumbra::CodecName::PcmWav)
		{
			std::printf(" (%d-bit)", Facts.Bits);
		}
		std::printf("\nRate: %u\nChannels: %u\nFrames: %u\n", Facts.SampleRate, Facts.Channels, Facts.Frames);
		aumbra::DecoderParams Params;
		// The frames the decoding gives: the file's, and the loop's again for every pass after the first.
		uint64_t Expected = Facts.Frames;
		if (bLoop)
		{
			Params.LoopStart = LoopStart;
			Params.LoopEnd = LoopEnd;
			Params.LoopCount = static_cast<int32_t>(Loops);
			Expected += uint64_t(Loops - 1) * uint64_t(LoopEnd - LoopStart);
			std::printf("Loop: frames %lld to %lld, %d passes\n", static_cast<long long>(LoopStart),
			            static_cast<long long>(LoopEnd), Params.LoopCount);
		}
		else
		{
			std::printf("Loop: none\n");
		}
		if (Expected > MaxDecodedFrames)
		{
			PrintError("media: " + Source.Shown + " would decode to " + std::to_string(Expected) +
			           " frames, more than media decodes: at most " + MaxDecodedText);
			return Exit::Limit;
		}
		std::vector<float> Samples;
		uint32_t Channels = 0;
		const aumbra::Result Decoded = aumbra::DecodeMedia(Name, Facts, Params, MaxDecodedFrames, Samples, Channels);
		if (Decoded != 0)
		{
			return Fail("media: " + Source.Shown + " does not decode: " + Describe(Decoded));
		}
		const size_t Frames = Channels ? Samples.size() / Channels : 0;
		// More than its header says, up to where decoding stops: what lies beyond is not known.
		if (Frames >= MaxDecodedFrames && Frames != Expected)
		{
			PrintError("media: " + Source.Shown + " decodes past the " + std::to_string(Expected) +
			           " frames its header says, up to the most media decodes: " + MaxDecodedText);
			return Exit::Limit;
		}
		std::printf("Decoded: %zu frames, CRC-32 of the 16-bit samples %08x\n", Frames, Crc32Of16Bit(Samples));
		// A loop only adds frames; fewer than the header declares is a damaged or mislabelled file.
		if (Frames < Facts.Frames)
		{
			return Fail("media: " + Source.Shown + " decodes only " + std::to_string(Frames) + " of the " +
			            std::to_string(Facts.Frames) + " frames its header declares");
		}
		return 0;
	}
} // namespace Trekwood
