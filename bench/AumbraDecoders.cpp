// Decode throughput of each codec through the engine's decoders, next to the bare libraries on the same files.
// The media are made with sox, oggenc and mpcenc when the benchmark starts; items are sample frames.

#include "AudioBuffer.h"
#include "Decoder.h"
#include "FileSystem.h"
#include "Globals.h"
#include "LogSink.h"
#include "MediaProbe.h"
#include "Names.h"
#include "SoundFile.h"
#include "Stream.h"
#include "TaskManager.h"

#include <benchmark/benchmark.h>
#include <mpc/mpcdec.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace
{
	using namespace aumbra;

	// The first sox command repeats the rate and channel count as plain text, so a change here
	// must be made there too.
	constexpr uint32_t Rate = 44100;
	constexpr uint32_t Channels = 2;
	// Kept as text because it is pasted into the sox command; the constructor turns it into a
	// number for the frame count.
	constexpr const char* Seconds = "20";

	// File is a name inside the bench folder. Frames stays 0 until the Bench constructor fills it
	// in, so Bench::Get has to run before the value is used.
	struct Media
	{
		const char* File;
		uint32_t Codec;
		uint32_t Frames = 0;
	};

	Media PcmMedia{"bench.wav", CodecName::PcmWav};
	Media AdpcmMedia{"bench-adpcm.wav", CodecName::AdpcmWav};
	Media VorbisMedia{"bench.ogg", CodecName::Vorbis};
	Media MusepackMedia{"bench.mpc", CodecName::Musepack};

	// The media folder and the engine parts the decoders need; the task manager is driven on the bench thread.
	class Bench
	{
	public:
		// Built on first use, so the encoders run only once a benchmark asks for the media, and
		// the folder is removed at program exit.
		static Bench& Get()
		{
			static Bench Instance;
			return Instance;
		}

		std::string PathOf(const char* Name) const { return Folder + "/" + Name; }
		bool IsReady() const { return bReady; }

		// Runs queued tasks on the calling thread until TakeNextTask returns something other than
		// 0. A task whose Begin does not return 0 is dropped without being executed.
		void RunTasks()
		{
			EngineTaskPtr Task;
			while (GTaskManager.Get()->TakeNextTask(Task) == 0)
			{
				if (Task && Task->Begin() == 0)
				{
					Task->Execute();
				}
			}
		}

	private:
		Bench()
		{
			// mkdtemp writes the final name over the X's, so this has to be a writable array and
			// not a string literal.
			char Pattern[] = "/tmp/aumbra-bench-XXXXXX";
			Folder = ::mkdtemp(Pattern);
			// With sox's -R the pink noise is the same on every run, so results of separate runs
			// decode the same sound.
			const std::string Synth = std::string(" synth ") + Seconds + " sine 200:3000 sine 440 pinknoise gain -6";
			// The order matters: the first command makes the WAV file that the other three read.
			const std::string Commands[] = {
			    "sox -R -n -r 44100 -c 2 -b 16 " + PathOf("bench.wav") + Synth,
			    "sox " + PathOf("bench.wav") + " -e ms-adpcm " + PathOf("bench-adpcm.wav"),
			    "oggenc -Q -q 4 -o " + PathOf("bench.ogg") + " " + PathOf("bench.wav"),
			    "mpcenc --silent --overwrite " + PathOf("bench.wav") + " " + PathOf("bench.mpc"),
			};
			bReady = true;
			for (const std::string& Command : Commands)
			{
				// After one failure the remaining commands are skipped and bReady stays false, so
				// a single missing tool skips every benchmark, the PCM one too. The engine parts
				// below are created regardless, which matches the destructor.
				bReady = bReady && std::system((Command + " >/dev/null 2>&1").c_str()) == 0;
			}
			// Frames per channel: 44100 * 20 = 882000.
			const uint32_t Frames = Rate * static_cast<uint32_t>(std::atoi(Seconds));
			for (Media* Each : {&PcmMedia, &AdpcmMedia, &VorbisMedia, &MusepackMedia})
			{
				Each->Frames = Frames;
			}
			GLogSink.Create();
			GNameTable.Create();
			// Rooted at the bench folder, which is why EngineDecode opens media by bare name while
			// the bare libraries need PathOf.
			GFileSystem.Create(std::make_shared<PosixFileSystem>(Folder));
			GAudioBufferPool.Create();
			GTaskManager.Create();
			TaskManagerSettings Settings;
			// The bench thread runs the tasks itself, so a real sleep would only add idle time to
			// the measurement.
			Settings.SleepMicroseconds = [](uint32_t) {};
			GTaskManager.Get()->Setup(Settings);
		}
		// Takes the parts down in the reverse order of their creation. The error code overload
		// keeps a failed removal from throwing out of a destructor.
		~Bench()
		{
			GTaskManager.Destroy();
			GAudioBufferPool.Destroy();
			GFileSystem.Destroy();
			GNameTable.Destroy();
			GLogSink.Destroy();
			std::error_code Ignored;
			std::filesystem::remove_all(Folder, Ignored);
		}

		std::string Folder;
		bool bReady = false;
	};

	// Describes the media from what the commands were told to make, without probing the files.
	PropertyValue Settings(const Media& Item)
	{
		MediaFacts Facts;
		Facts.Codec = Item.Codec;
		Facts.Channels = Channels;
		Facts.SampleRate = Rate;
		Facts.Frames = Item.Frames;
		return MakeMediaSettings(Facts);
	}

	// The engine's way, as a sample source sets it up: a decoder over a file stream, tasks of one update's block
	// (793 frames), 5.9 blocks ahead.
	void EngineDecode(benchmark::State& State, Media& Item)
	{
		// The first call makes all the media; being ahead of the timed loop, that cost stays out
		// of the result.
		Bench& Setup = Bench::Get();
		if (!Setup.IsReady())
		{
			State.SkipWithError("sox, oggenc or mpcenc is missing");
			return;
		}
		DecoderParams Params;
		Params.BlockLength = 793;
		Params.EngineRate = Rate;
		// 793 * 5.9 / 44100 is about 0.106 s of sound.
		Params.ReadAheadSeconds = 793 * 5.9f / Rate;
		const PropertyValue Media = Settings(Item);
		uint64_t Frames = 0;
		for (auto _ : State)
		{
			// Decoder and stream are made anew in each iteration, so opening the file is part of
			// the measured time, as it is for the bare libraries.
			StreamDecoderPtr Decoder = CreateDecoder(Media, Params);
			auto Stream = FileStream::Create(Item.File, 0);
			Decoder->SetSource(CreateSoundFileForPath(Stream, Stream->GetPathId()));
			Decoder->Start();
			while (true)
			{
				AudioBufferPtr Block;
				uint32_t Flags = 0;
				// A nonzero result without the end flag is taken as "no data yet": the queued
				// tasks are run here and the read is repeated. With the flag set, control goes on,
				// so that a block delivered along with it is still counted.
				if (Decoder->Read(Block, Flags, true) != 0 && !(Flags & StreamDecoder::FlagEndOfData))
				{
					Setup.RunTasks();
					continue;
				}
				if (Block)
				{
					Frames += Block->GetFrameCount();
					benchmark::DoNotOptimize(Block->GetChannelData(0));
				}
				if (Flags & StreamDecoder::FlagEndOfData)
				{
					break;
				}
			}
		}
		// Frames adds up over all iterations, which is the total the library needs to work out a
		// rate.
		State.SetItemsProcessed(static_cast<int64_t>(Frames));
	}

	void BM_EnginePcmWav(benchmark::State& State)
	{
		EngineDecode(State, PcmMedia);
	}
	void BM_EngineAdpcmWav(benchmark::State& State)
	{
		EngineDecode(State, AdpcmMedia);
	}
	void BM_EngineVorbis(benchmark::State& State)
	{
		EngineDecode(State, VorbisMedia);
	}
	void BM_EngineMusepack(benchmark::State& State)
	{
		EngineDecode(State, MusepackMedia);
	}

	// stb_vorbis on its own: the whole file to 16-bit samples.
	void BM_BareVorbisDecodeFilename(benchmark::State& State)
	{
		Bench& Setup = Bench::Get();
		if (!Setup.IsReady())
		{
			State.SkipWithError("oggenc is missing");
			return;
		}
		const std::string Path = Setup.PathOf(VorbisMedia.File);
		uint64_t Frames = 0;
		for (auto _ : State)
		{
			int FileChannels = 0, FileRate = 0;
			short* Output = nullptr;
			// Returns frames per channel, or a negative number on failure, which counts as 0. The
			// library allocates Output with malloc, so the free belongs inside the loop.
			const int Got = stb_vorbis_decode_filename(Path.c_str(), &FileChannels, &FileRate, &Output);
			Frames += Got > 0 ? uint64_t(Got) : 0;
			benchmark::DoNotOptimize(Output);
			std::free(Output);
		}
		State.SetItemsProcessed(static_cast<int64_t>(Frames));
	}

	// stb_vorbis on its own, with float output like the engine's.
	void BM_BareVorbisFloat(benchmark::State& State)
	{
		Bench& Setup = Bench::Get();
		if (!Setup.IsReady())
		{
			State.SkipWithError("oggenc is missing");
			return;
		}
		const std::string Path = Setup.PathOf(VorbisMedia.File);
		// One buffer per channel, allocated once outside the timing and overwritten by each call.
		std::unique_ptr<float[]> Left(new float[1024]), Right(new float[1024]);
		float* Outputs[2] = {Left.get(), Right.get()};
		uint64_t Frames = 0;
		for (auto _ : State)
		{
			int Error = 0;
			stb_vorbis* Vorbis = stb_vorbis_open_filename(Path.c_str(), &Error, nullptr);
			// The call returns the frames it wrote per channel, at most 1024, and 0 at the end of
			// the file, which ends the loop.
			while (int Got = stb_vorbis_get_samples_float(Vorbis, 2, Outputs, 1024))
			{
				Frames += uint64_t(Got);
				benchmark::DoNotOptimize(Outputs[0]);
			}
			stb_vorbis_close(Vorbis);
		}
		State.SetItemsProcessed(static_cast<int64_t>(Frames));
	}

	// libmpcdec on its own: its stdio reader and its decode loop.
	void BM_BareMusepack(benchmark::State& State)
	{
		Bench& Setup = Bench::Get();
		if (!Setup.IsReady())
		{
			State.SkipWithError("mpcenc is missing");
			return;
		}
		const std::string Path = Setup.PathOf(MusepackMedia.File);
		std::unique_ptr<MPC_SAMPLE_FORMAT[]> Buffer(new MPC_SAMPLE_FORMAT[MPC_DECODER_BUFFER_LENGTH]);
		uint64_t Frames = 0;
		for (auto _ : State)
		{
			mpc_reader Reader;
			mpc_reader_init_stdio(&Reader, Path.c_str());
			mpc_demux* Demuxer = mpc_demux_init(&Reader);
			while (true)
			{
				mpc_frame_info Frame;
				Frame.buffer = Buffer.get();
				// The library reports the end of the stream with bits at -1 and not with an error
				// status, so both have to be tested.
				if (mpc_demux_decode(Demuxer, &Frame) != MPC_STATUS_OK || Frame.bits == -1)
				{
					break;
				}
				Frames += Frame.samples;
				benchmark::DoNotOptimize(Buffer.get());
			}
			// The demuxer reads through Reader, so it is closed first.
			mpc_demux_exit(Demuxer);
			mpc_reader_exit_stdio(&Reader);
		}
		State.SetItemsProcessed(static_cast<int64_t>(Frames));
	}
} // namespace

// Registration order is the order of the table, which puts each bare library right after the
// engine's figure for the same codec.
BENCHMARK(BM_EnginePcmWav)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineAdpcmWav)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineVorbis)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareVorbisDecodeFilename)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareVorbisFloat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineMusepack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareMusepack)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
