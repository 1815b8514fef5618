// Resampler speed: a 44100 Hz stereo buffer converted to 48000 Hz on the four-lane 16.16 path and on the scalar
// path, against a bare x[i] + f (x[i + 1] - x[i]) loop over the same frames. Items are output frames.

#include "AudioBuffer.h"
#include "dsp/Resampler.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

using namespace aumbra;

namespace
{
	constexpr uint32_t SourceFrames = 8192;
	constexpr uint32_t SourceRate = 44100;
	constexpr uint32_t OutputRate = 48000;
	// What one buffer yields at this ratio, less the last frame's successor.
	constexpr uint32_t OutputFrames = 8900;

	// Holds the global buffer pool for one benchmark. Declared first there, it is destroyed last,
	// after the buffers that came from it.
	struct Pool
	{
		Pool() { GAudioBufferPool.Create(); }
		~Pool() { GAudioBufferPool.Destroy(); }
	};

	AudioBufferPtr Source()
	{
		AudioBufferPtr Audio;
		GAudioBufferPool.Get()->Acquire(Audio, SourceFrames, 2, SourceRate, true);
		for (uint32_t Channel = 0; Channel < 2; ++Channel)
		{
			for (uint32_t Frame = 0; Frame < SourceFrames; ++Frame)
			{
				// The channel offset puts the second channel one frame ahead, so the two are not
				// identical.
				Audio->GetChannelData(Channel)[Frame] = 0.5f * std::sin(0.01f * float(Frame + Channel));
			}
		}
		Audio->SetFrameCount(SourceFrames);
		return Audio;
	}

	void BareInterpolationLoop(benchmark::State& State)
	{
		Pool Engine;
		const AudioBufferPtr In = Source();
		std::vector<float> Out(2 * OutputFrames);
		const float Step = float(SourceRate) / float(OutputRate);
		for (auto _ : State)
		{
			for (uint32_t Channel = 0; Channel < 2; ++Channel)
			{
				const float* X = In->GetChannelData(Channel);
				float* Into = Out.data() + Channel * OutputFrames;
				float P = 0.0f;
				for (uint32_t Frame = 0; Frame < OutputFrames; ++Frame)
				{
					const uint32_t I = uint32_t(P);
					const float F = P - float(I);
					// Reads one frame past I. The last position is about 8899 x 0.91875 = 8176, so
					// I + 1 stays inside the 8192 source frames.
					Into[Frame] = X[I] + F * (X[I + 1] - X[I]);
					P += Step;
				}
			}
			benchmark::DoNotOptimize(Out.data());
			benchmark::ClobberMemory();
		}
		// A frame counts once, though both channels are computed for it.
		State.SetItemsProcessed(int64_t(State.iterations()) * OutputFrames);
	}

	void ResamplerPath(benchmark::State& State, bool bVector)
	{
		Pool Engine;
		const AudioBufferPtr In = Source();
		AudioBufferPtr Out;
		GAudioBufferPool.Get()->Acquire(Out, OutputFrames, 2, OutputRate, true);
		uint32_t Produced = 0;
		for (auto _ : State)
		{
			// A new converter for each pass starts again at the first source frame with the whole
			// buffer to consume; its creation and the Queue call are thus part of the measured
			// time.
			ResamplerPtr Converter = CreateResampler();
			Converter->SetVectorPathEnabled(bVector);
			Converter->Queue(In, true);
			Produced = Converter->Render(*Out, OutputFrames, OutputRate, 1.0f);
			benchmark::DoNotOptimize(Out->GetChannelData(0));
			benchmark::ClobberMemory();
		}
		// OutputFrames is counted as items whatever was rendered, so a shorter output would make
		// the rate look better than it is; the run is marked as an error instead.
		if (Produced != OutputFrames)
		{
			State.SkipWithError("the resampler produced fewer frames than the baseline");
		}
		State.SetItemsProcessed(int64_t(State.iterations()) * OutputFrames);
	}

	void ResamplerVectorPath(benchmark::State& State)
	{
		ResamplerPath(State, true);
	}
	void ResamplerScalarPath(benchmark::State& State)
	{
		ResamplerPath(State, false);
	}
} // namespace

BENCHMARK(BareInterpolationLoop);
BENCHMARK(ResamplerVectorPath);
BENCHMARK(ResamplerScalarPath);
BENCHMARK_MAIN();
