// Render-path cost of the value shaping, per block of the built-in 793 frames: fade ramps into a gain buffer, the
// gain applied to stereo audio, tone filters and curve lookups, against a bare multiply loop over the same block.

#include "AudioBuffer.h"
#include "BankKeys.h"
#include "control/ToneFilter.h"
#include "mixer/Curve.h"
#include "mixer/Fade.h"
#include "mixer/PooledBuffer.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace aumbra;

namespace
{
	constexpr uint32_t Frames = 793;

	// As a local declared first, it outlives the buffers taken from the pool in the same function.
	struct Pool
	{
		Pool() { GAudioBufferPool.Create(); }
		~Pool() { GAudioBufferPool.Destroy(); }
	};

	AudioBufferPtr StereoBlock()
	{
		AudioBufferPtr Audio;
		GAudioBufferPool.Get()->Acquire(Audio, Frames, 2, 44100, true);
		for (uint32_t Channel = 0; Channel < 2; ++Channel)
		{
			for (uint32_t Frame = 0; Frame < Frames; ++Frame)
			{
				// Gives a repeatable, noise-like signal between -1 and 1: in the first channel
				// frame 0 is -1.0 and frame 1 is 7919 % 2001 = 1916, or 0.916.
				Audio->GetChannelData(Channel)[Frame] = static_cast<float>((Frame * 7919 + Channel) % 2001) / 1000.0f - 1.0f;
			}
		}
		Audio->SetFrameCount(Frames);
		return Audio;
	}

	// The baseline: one multiply per sample of a stereo block, the least any gain stage costs.
	void BareGainLoop(benchmark::State& State)
	{
		std::vector<float> Gains(Frames, 0.5f);
		std::vector<float> Samples(2 * Frames, 0.25f);
		for (auto _ : State)
		{
			for (uint32_t Channel = 0; Channel < 2; ++Channel)
			{
				float* Out = Samples.data() + Channel * Frames;
				for (uint32_t Frame = 0; Frame < Frames; ++Frame)
				{
					Out[Frame] *= Gains[Frame];
				}
			}
			benchmark::DoNotOptimize(Samples.data());
			benchmark::ClobberMemory();
		}
	}

	void FadeRamp(benchmark::State& State, uint32_t Shape)
	{
		Pool Engine;
		PooledBuffer Gains;
		Gains.Allocate(Frames, 44100);
		for (auto _ : State)
		{
			// The fade is set up anew in each pass, so every pass fills the same 793 frames of a
			// ramp 100000 long, and the setup is part of the measured time.
			Fade Ramp;
			Ramp.Shape = Shape;
			Ramp.Length = 100000;
			Ramp.StartFrame = 0;
			// The end frame is inclusive: 0 to 99999 for 100000 frames.
			Ramp.EndFrame = Ramp.Length - 1;
			Ramp.SetRising(0.1f, 0.9f);
			// GetSlope takes no arguments and works from the fade itself, so the shape, length and
			// levels are set before it.
			Ramp.Slope = Ramp.GetSlope();
			Ramp.NextWindow(Frames);
			Gains.ApplyFade(Ramp);
			benchmark::DoNotOptimize(Gains.GetBuffer()->GetChannelData(0));
		}
	}

	void GainApplied(benchmark::State& State)
	{
		Pool Engine;
		PooledBuffer Gains;
		Gains.Allocate(Frames, 44100);
		Fade Half;
		Half.SetSteady(0.999f);
		// Fills the gain buffer once before the loop, so only ApplyTo is measured.
		Gains.ApplyFade(Half);
		AudioBufferPtr Audio = StereoBlock();
		for (auto _ : State)
		{
			Gains.ApplyTo(*Audio);
			benchmark::DoNotOptimize(Audio->GetChannelData(0));
		}
	}

	void ToneFilterBlock(benchmark::State& State, uint32_t Property)
	{
		Pool Engine;
		ToneFilterChain Chain;
		Chain.Build(Property, 2);
		AudioBufferPtr Audio = StereoBlock();
		for (auto _ : State)
		{
			// The same block and chain serve every pass, so the cost of Build stays out of the
			// time.
			Chain.Process(*Audio, Frames, 40.0f);
			benchmark::DoNotOptimize(Audio->GetChannelData(0));
		}
	}

	void CurveLookups(benchmark::State& State)
	{
		Curve Lookup;
		const uint32_t Shapes[] = {Key::ShapeLinear, Key::ShapeSCurve, Key::ShapeSineFastStart, Key::ShapeSineSlowStart};
		for (int Point = 0; Point < 16; ++Point)
		{
			Lookup.AddPoint({static_cast<float>(Point), static_cast<float>(Point % 5), Shapes[Point % 4]});
		}
		// Adding the values up and handing over Sum keeps the compiler from dropping the lookups.
		float Sum = 0.0f;
		for (auto _ : State)
		{
			for (uint32_t Frame = 0; Frame < Frames; ++Frame)
			{
				float Value = 0.0f;
				// Frame 792 gives 792 x 15 / 793 = 14.98, so the lookups sweep all the segments
				// between the 16 points and stop just short of the last point.
				Lookup.Evaluate(Value, 0, static_cast<float>(Frame) * (15.0f / Frames));
				Sum += Value;
			}
			benchmark::DoNotOptimize(Sum);
		}
	}
} // namespace

BENCHMARK(BareGainLoop);
BENCHMARK_CAPTURE(FadeRamp, linear, Key::ShapeLinear);
BENCHMARK_CAPTURE(FadeRamp, quarter_sine, Key::FadeQuarterSine);
BENCHMARK_CAPTURE(FadeRamp, sine, Key::FadeSine);
BENCHMARK_CAPTURE(FadeRamp, exponential, Key::FadeExponential);
BENCHMARK(GainApplied);
BENCHMARK_CAPTURE(ToneFilterBlock, low_pass, Key::PropertyLowPass);
BENCHMARK_CAPTURE(ToneFilterBlock, high_pass, Key::PropertyHighPass);
BENCHMARK(CurveLookups);

BENCHMARK_MAIN();
