// Playback of media that a predecode bank decoded into the media cache: a PCM sample source read block by block
// over a looped region, next to a bare de-interleaving loop over the same samples. The media are made with sox
// when the benchmark starts and decoded by the cache with the task manager inline; items are sample frames.

#include "AudioBuffer.h"
#include "BankKeys.h"
#include "FileSystem.h"
#include "Globals.h"
#include "LogSink.h"
#include "Names.h"
#include "ObjectDatabase.h"
#include "SoundBank.h"
#include "TaskManager.h"
#include "media/MediaCache.h"
#include "media/SampleSource.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
	using namespace aumbra;

	constexpr uint32_t Rate = 44100;
	constexpr uint32_t Channels = 2;
	// Ten seconds, 441000 frames. The sox command and the bank text spell the rate and channel
	// count out as literals, and sox its length too, so a change to these constants must be made
	// there as well.
	constexpr uint32_t Frames = Rate * 10;
	constexpr uint32_t Block = 512;

	// Shared fixture of both benchmarks. It owns the temporary folder and the engine globals, and
	// a failed step leaves bReady false instead of stopping the program.
	class Bench
	{
	public:
		static Bench& Get()
		{
			// Built on the first call and kept until exit, so repeated runs of a benchmark
			// function reuse the decoded media, and setup stays outside the timed loops.
			static Bench Instance;
			return Instance;
		}
		bool IsReady() const { return bReady; }
		const ObjectDescription* Media() const { return GObjectDatabase.Get()->FindMediaDescription(HashName("bench")); }

	private:
		Bench()
		{
			// mkdtemp replaces the X characters in place, so this must be a writable array.
			char Pattern[] = "/tmp/aumbra-bench-XXXXXX";
			Folder = ::mkdtemp(Pattern);
			bReady = std::system(("sox -R -r 44100 -c 2 -n -b 16 " + Folder +
			                      "/bench.wav synth 10 sine 200:3000 sine 440 gain -6 >/dev/null 2>&1").c_str()) == 0;
			// The globals are created even when sox failed, so the destructor can destroy them
			// unconditionally.
			GLogSink.Create();
			GNameTable.Create();
			GFileSystem.Create(std::make_shared<PosixFileSystem>(Folder));
			GAudioBufferPool.Create();
			GObjectDatabase.Create();
			GTaskManager.Create();
			TaskManagerSettings Settings;
			Settings.SleepMicroseconds = [](uint32_t) {};
			GTaskManager.Get()->Setup(Settings);
			GTaskManager.Get()->SetInline(true);
			GMediaCache.Create();
			const std::string Text =
			    "[{\"bank_id\": \"bench\", \"version\": 1}, {\"sources\": [{\"id\": \"bench\", \"type\": \"file\", "
			    "\"param\": {\"path\": \"bench.wav\", \"codec\": \"pcm_wave\", \"param\": {\"channel\": 2, "
			    "\"sampling_rate\": 44100, \"total_sample\": " + std::to_string(Frames) +
			    ", \"" + std::string(KeyText::SampleBits) + "\": 16}}}]}]";
			auto Loaded = MakeEngineObject<SoundBank>();
			bool bBuses = false;
			// The order matters: the bank must be added before Media() can find its description,
			// and the short circuit keeps *Media() from dereferencing null.
			bReady = bReady && Loaded->LoadFromMemory(Text.data(), Text.size()) == 0 &&
			         GObjectDatabase.Get()->AddBank(Loaded, bBuses) == 0 && Media() &&
			         GMediaCache.Get()->LoadForBank(*Media(), {Key::BankKindPredecode, 0.5f}) == 0;
			// The tick limit keeps a decode that never finishes from hanging start-up; the lookup
			// below then decides readiness.
			for (int Tick = 0; bReady && Tick < 1000 && GMediaCache.Get()->GetPendingDecodeCount(); ++Tick)
			{
				GMediaCache.Get()->Tick();
			}
			bool bDecoded = false;
			bReady = bReady && GMediaCache.Get()->Find(HashName("bench"), bDecoded) && bDecoded;
		}
		~Bench()
		{
			// Reverse order of creation.
			GMediaCache.Destroy();
			GTaskManager.Destroy();
			GObjectDatabase.Destroy();
			GAudioBufferPool.Destroy();
			GFileSystem.Destroy();
			GNameTable.Destroy();
			GLogSink.Destroy();
			// With an error code, a failed removal is ignored rather than thrown out of a
			// destructor.
			std::error_code Ignored;
			std::filesystem::remove_all(Folder, Ignored);
		}
		std::string Folder;
		bool bReady = false;
	};

	// The region 1 s to 9 s played twice: every block a source read and a de-interleave.
	void BM_PcmSampleSource(benchmark::State& State)
	{
		Bench& Setup = Bench::Get();
		if (!Setup.IsReady())
		{
			State.SkipWithError("sox is missing or the media did not decode");
			return;
		}
		uint64_t Played = 0;
		for (auto _ : State)
		{
			// A source is played to its end, so each iteration makes a new one, and its creation
			// is part of the measured time.
			SampleSourcePtr Source =
			    CreateSampleSource(*Setup.Media(), SourceParams{0, Rate, Block, Rate, Rate, 9 * Rate, 2});
			Source->Start();
			while (Source->GetState() == SampleSource::StatePlaying)
			{
				AudioBufferPtr Out;
				if (Source->Read(Out) != 0)
				{
					State.SkipWithError("read failed");
					return;
				}
				// Counts the frames delivered, so a short block is not counted as a full one.
				Played += Out->GetFrameCount();
				benchmark::DoNotOptimize(Out->GetChannelData(0));
			}
		}
		State.SetItemsProcessed(static_cast<int64_t>(Played));
	}

	// The bare loop: copy the same number of frames of interleaved floats out of memory and de-interleave them
	// into planar blocks.
	void BM_BareDeinterleave(benchmark::State& State)
	{
		Bench& Setup = Bench::Get();
		bool bDecoded = false;
		const auto Data = Setup.IsReady() ? GMediaCache.Get()->Find(HashName("bench"), bDecoded) : nullptr;
		if (!Data)
		{
			State.SkipWithError("sox is missing or the media did not decode");
			return;
		}
		const float* Samples = reinterpret_cast<const float*>(Data->Bytes);
		// Allocated once, outside the timed loop.
		std::vector<float> Scratch(size_t(Block) * Channels);
		std::vector<float> Planar(size_t(Block) * Channels);
		// 441000 + 352800 = 793800 frames: the whole media plus the eight-second region once more.
		const uint64_t Total = uint64_t(Frames) + 8 * Rate;
		uint64_t Played = 0;
		for (auto _ : State)
		{
			for (uint64_t At = 0; At < Total; At += Block)
			{
				// The last block is short: 1550 full blocks cover 793600 frames, leaving 200.
				const uint64_t Count = std::min<uint64_t>(Block, Total - At);
				const uint64_t From = At % Frames;
				// Keeps the copy inside the media: at frame 440832 only 168 frames remain before
				// the end.
				const uint64_t Copied = std::min<uint64_t>(Count, Frames - From);
				std::memcpy(Scratch.data(), Samples + From * Channels, Copied * Channels * sizeof(float));
				for (uint32_t Channel = 0; Channel < Channels; ++Channel)
				{
					for (uint64_t Frame = 0; Frame < Copied; ++Frame)
					{
						// Each channel has its own run of Block floats: frame 3 of channel 1 moves
						// from Scratch[7] to Planar[515].
						Planar[Channel * Block + Frame] = Scratch[Frame * Channels + Channel];
					}
				}
				Played += Copied;
				benchmark::DoNotOptimize(Planar.data());
			}
		}
		State.SetItemsProcessed(static_cast<int64_t>(Played));
	}
} // namespace

BENCHMARK(BM_BareDeinterleave);
BENCHMARK(BM_PcmSampleSource);
BENCHMARK_MAIN();
