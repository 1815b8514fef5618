// Fades and gain buffers: the worked ramps, every shape against the float32 reference model across blocks and a
// lead, the unity rule and the buffer operations.

#include "EngineTestSupport.h"
#include "mixer/Fade.h"
#include "mixer/PooledBuffer.h"

#include <cstdio>

using namespace aumbra;
using namespace aumbra::test;

namespace
{
	constexpr uint32_t FadeShapes[] = {Key::ShapeLinear, Key::FadeExponential, Key::FadeSine, Key::FadeQuarterSine};

	// Builds a fade with its fields set by hand. EndFrame is inclusive, so a length of 100 from
	// frame 0 ends at 99. The slope comes last because it is worked out from the shape, the length
	// and the values that SetRising or SetFalling store.
	Fade MakeFade(uint32_t Shape, bool bRising, float Current, float Target, int32_t Length, int32_t Lead = 0,
	              int32_t Start = 0)
	{
		Fade Made;
		Made.Shape = Shape;
		Made.Length = Length;
		Made.Lead = Lead;
		Made.StartFrame = Start;
		Made.EndFrame = Start + Length - 1;
		if (bRising)
		{
			Made.SetRising(Current, Target);
		}
		else
		{
			Made.SetFalling(Current, Target);
		}
		Made.Slope = Made.GetSlope();
		return Made;
	}

	// Renders Blocks blocks of the fade, the way an owner does: next window, then the gain buffer.
	std::vector<float> Render(Fade& Source, uint32_t Block, uint32_t Blocks)
	{
		PooledBuffer Gains;
		EXPECT_EQ(Gains.Allocate(Block, 44100), 0u);
		std::vector<float> Levels;
		for (uint32_t Index = 0; Index < Blocks; ++Index)
		{
			const bool bRamp = Source.NextWindow(Block);
			if (!bRamp)
			{
				// NextWindow answers false once the ramp is over. The fade then has to be made
				// steady at its target, or later blocks would go on from the ramp's old state.
				Source.SetSteady(Source.GetTargetValue());
			}
			const Result Filled = Gains.ApplyFade(Source);
			for (uint32_t Frame = 0; Frame < Block; ++Frame)
			{
				// A steady fade at unity fills no buffer and returns a non-zero code, which stands
				// for a gain of 1. Reading the channel then would give the previous block's
				// levels.
				Levels.push_back(Filled == 0 ? Gains.GetBuffer()->GetChannelData(0)[Frame] : 1.0f);
			}
		}
		return Levels;
	}
} // namespace

// The linear row can be followed by hand: the slope is 0.8 / 100 = 0.008 and frame n already holds
// n + 1 steps, so frame 49 is 0.2 + 50 × 0.008 = 0.6 and frame 99 reaches 1.0 exactly. Frames from
// 100 on lie past the ramp and hold the target.
TEST(Fade, WorkedRamps)
{
	EngineScope Engine;
	struct Case
	{
		uint32_t Shape;
		bool bRising;
		float Current, Target;
		std::vector<std::pair<uint32_t, float>> Frames;
	} Cases[] = {
	    {Key::ShapeLinear, true, 0.2f, 1.0f, {{49, 0.6f}, {99, 1.0f}, {150, 1.0f}}},
	    {Key::FadeQuarterSine, false, 0.8f, 0.6f, {{0, 0.7999723f}, {49, 0.7414186f}, {99, 0.6f}, {100, 0.6f}, {199, 0.6f}}},
	    {Key::FadeExponential, true, 0.0f, 1.0f, {{0, 0.0070834f}, {49, 0.0820852f}, {99, 1.0f}}},
	};
	for (const Case& Each : Cases)
	{
		Fade Source = MakeFade(Each.Shape, Each.bRising, Each.Current, Each.Target, 100);
		const std::vector<float> Levels = Render(Source, 200, 1);
		for (const auto& [Frame, Expected] : Each.Frames)
		{
			EXPECT_NEAR(Levels[Frame], Expected, 1e-6) << std::hex << Each.Shape << std::dec << " frame " << Frame;
		}
	}
	const Fade Linear = MakeFade(Key::ShapeLinear, true, 0.2f, 1.0f, 100);
	// A rising fade is stored as a ramp from 0 with the current level kept apart in Offset: 0.2 to
	// 1.0 becomes an offset of 0.2 and an end value of 0.8.
	EXPECT_EQ(Linear.StartValue, 0.0f);
	EXPECT_FLOAT_EQ(Linear.Offset, 0.2f);
	EXPECT_FLOAT_EQ(Linear.EndValue, 0.8f);
	EXPECT_FLOAT_EQ(Linear.Slope, 0.008f);
}

TEST(Fade, EveryShapeMatchesTheReferenceAcrossBlocks)
{
	EngineScope Engine;
	// The spans cover a ramp crossing several blocks, one that fits with its lead in a single
	// block (40 + 64 = 104 of 128), leads that are no multiple of the block, and a ramp of one
	// frame.
	struct Span
	{
		bool bRising;
		float Current, Target;
		int32_t Length, Lead;
	} Spans[] = {{true, 0.0f, 1.0f, 300, 0}, {false, 1.0f, 0.0f, 250, 17}, {true, 0.3f, 0.9f, 64, 40},
	             {false, 0.8f, 0.6f, 1000, 5}, {false, 0.5f, 0.25f, 1, 0}};
	constexpr uint32_t Block = 128;
	// Ten blocks are 1280 frames, enough for the longest span (5 + 1000) and a stretch of steady
	// level after it.
	constexpr uint32_t Blocks = 10;
	for (const uint32_t Shape : FadeShapes)
	{
		for (const Span& Each : Spans)
		{
			Fade Source = MakeFade(Shape, Each.bRising, Each.Current, Each.Target, Each.Length, Each.Lead);
			const std::vector<float> Ours = Render(Source, Block, Blocks);
			char Job[160];
			// Nine significant digits carry a float32 through text without loss, so the model
			// starts from the same values as the fade.
			std::snprintf(Job, sizeof(Job), "%08x %s %.9g %.9g %d %d 0 %u %u\n", Shape,
			              Each.bRising ? "rising" : "falling", Each.Current, Each.Target, Each.Length, Each.Lead, Block,
			              Blocks);
			const std::vector<double> Reference = RunReference("fade", Job);
			ASSERT_EQ(Reference.size(), Ours.size()) << Job;
			for (size_t Frame = 0; Frame < Ours.size(); ++Frame)
			{
				ASSERT_NEAR(Ours[Frame], Reference[Frame], 1e-6) << Job << "frame " << Frame;
			}
		}
	}
}

TEST(Fade, TargetsWindowsAndUnknownShapes)
{
	Fade Rising;
	// For the rising fade, 0.7 + 0.5 would be 1.2, but the target is held to 1. For the falling
	// one the target equals EndValue, without the offset.
	Rising.Offset = 0.7f;
	Rising.EndValue = 0.5f;
	Rising.State = FadeRising;
	EXPECT_EQ(Rising.GetTargetValue(), 1.0f);
	Rising.State = FadeFalling;
	EXPECT_EQ(Rising.GetTargetValue(), 0.5f);

	// A ramp of 10 frames starting 3 frames into a block of 8: windows [0, 4], [5, 9], then over.
	Fade Windowed = MakeFade(Key::ShapeLinear, true, 0.0f, 1.0f, 10, 3);
	ASSERT_TRUE(Windowed.NextWindow(8));
	EXPECT_EQ(Windowed.WindowBegin, 0);
	EXPECT_EQ(Windowed.WindowEnd, 4);
	ASSERT_TRUE(Windowed.NextWindow(8));
	EXPECT_EQ(Windowed.WindowBegin, 5);
	EXPECT_EQ(Windowed.WindowEnd, 9);
	EXPECT_FALSE(Windowed.NextWindow(8));

	// An unknown shape gets a slope of 0 and stays at its start level. Skipping it is still an
	// error, reported even though Skipper never had a buffer allocated.
	Fade Unknown = MakeFade(0x12345678, true, 0.25f, 1.0f, 10);
	EXPECT_EQ(Unknown.Slope, 0.0f);
	EXPECT_EQ(Unknown.GetValue(), 0.25f);
	PooledBuffer Skipper;
	EXPECT_EQ(Skipper.SkipFade(Unknown), PooledBufferResult::UnknownFadeShape);
}

TEST(PooledBuffer, SteadyFadesAndTheUnityRule)
{
	EngineScope Engine;
	PooledBuffer Gains;
	Fade Default;
	// No buffer yet, then a steady fade at unity: nothing to apply either way.
	EXPECT_EQ(Gains.ApplyFade(Default), PooledBufferResult::NothingToApply);
	ASSERT_EQ(Gains.Allocate(16, 44100), 0u);
	EXPECT_EQ(Gains.ApplyFade(Default), PooledBufferResult::NothingToApply);
	EXPECT_FALSE(Gains.HasData());

	AudioBufferPtr Audio;
	ASSERT_EQ(GAudioBufferPool.Get()->Acquire(Audio, 16, 2, 44100, true), 0u);
	Audio->ClearFrames(16);
	for (uint32_t Channel = 0; Channel < 2; ++Channel)
	{
		std::fill(Audio->GetChannelData(Channel), Audio->GetChannelData(Channel) + 16, 2.0f);
	}
	// There are no gains in the buffer, so applying it leaves the audio at 2.0 instead of
	// silencing it.
	Gains.ApplyTo(*Audio);
	EXPECT_EQ(Audio->GetChannelData(1)[15], 2.0f);

	Fade Half;
	// 2.0 × 0.5 is exactly 1.0 in floating point, so the comparison below needs no tolerance.
	Half.SetSteady(0.5f);
	ASSERT_EQ(Gains.ApplyFade(Half), 0u);
	EXPECT_TRUE(Gains.HasData());
	Gains.ApplyTo(*Audio);
	for (uint32_t Channel = 0; Channel < 2; ++Channel)
	{
		for (uint32_t Frame = 0; Frame < 16; ++Frame)
		{
			EXPECT_EQ(Audio->GetChannelData(Channel)[Frame], 1.0f);
		}
	}
	// Audio of another length is left alone.
	Audio->SetFrameCount(8);
	Gains.ApplyTo(*Audio);
	EXPECT_EQ(Audio->GetChannelData(0)[0], 1.0f);
	EXPECT_EQ(Audio->GetFrameCount(), 8u);
}

TEST(PooledBuffer, CurvesProductsAndSkipping)
{
	EngineScope Engine;
	Curve Ramp;
	Ramp.AddPoint({0.0f, 0.0f, Key::ShapeLinear});
	Ramp.AddPoint({1.0f, 1.0f, Key::ShapeLinear});

	PooledBuffer Single;
	EXPECT_EQ(Single.ApplyCurve(Ramp, 0.5f, 1.0f), PooledBufferResult::NothingToApply);
	// With one frame there is no distance to spread the range over, so the frame takes the value
	// at the start, 0.25. Longer buffers reach both ends: five frames over 0 to 1 read 0, 0.25,
	// 0.5, 0.75 and 1.
	ASSERT_EQ(Single.Allocate(1, 44100), 0u);
	ASSERT_EQ(Single.ApplyCurve(Ramp, 0.25f, 1.0f), 0u);
	EXPECT_EQ(Single.GetBuffer()->GetChannelData(0)[0], 0.25f);

	auto Rising = MakeEngineObject<PooledBuffer>();
	PooledBuffer Product;
	ASSERT_EQ(Rising->Allocate(5, 44100), 0u);
	ASSERT_EQ(Product.Allocate(5, 44100), 0u);
	EXPECT_EQ(Product.Multiply(Rising), PooledBufferResult::NoData);
	ASSERT_EQ(Rising->ApplyCurve(Ramp, 0.0f, 1.0f), 0u);
	// Into a buffer without data the other's gains are copied, then multiplied.
	ASSERT_EQ(Product.Multiply(Rising), 0u);
	// The first call copied the gains and this one squares them, so 0.25 becomes 0.0625 and 0.75
	// becomes 0.5625.
	ASSERT_EQ(Product.Multiply(Rising), 0u);
	const float Expected[] = {0.0f, 0.0625f, 0.25f, 0.5625f, 1.0f};
	for (uint32_t Frame = 0; Frame < 5; ++Frame)
	{
		EXPECT_FLOAT_EQ(Product.GetBuffer()->GetChannelData(0)[Frame], Expected[Frame]);
	}
	EXPECT_EQ(Product.Multiply(std::shared_ptr<PooledBuffer>()), PooledBufferResult::NoData);
	auto Shorter = MakeEngineObject<PooledBuffer>();
	ASSERT_EQ(Shorter->Allocate(4, 44100), 0u);
	ASSERT_EQ(Shorter->ApplyCurve(Ramp, 0.0f, 1.0f), 0u);
	EXPECT_EQ(Product.Multiply(Shorter), PooledBufferResult::FrameCountsDiffer);

	// Skipping moves the phase as rendering would, without writing.
	Fade Rendered = MakeFade(Key::FadeSine, true, 0.0f, 1.0f, 40);
	// The copy is taken before either fade opens a window, so both start from the same phase and
	// the comparison can be exact.
	Fade Skipped = Rendered;
	ASSERT_TRUE(Rendered.NextWindow(16));
	ASSERT_TRUE(Skipped.NextWindow(16));
	PooledBuffer Gains;
	ASSERT_EQ(Gains.Allocate(16, 44100), 0u);
	ASSERT_EQ(Gains.ApplyFade(Rendered), 0u);
	ASSERT_EQ(Gains.SkipFade(Skipped), 0u);
	EXPECT_EQ(Skipped.Phase, Rendered.Phase);
	Fade Steady;
	EXPECT_EQ(Gains.SkipFade(Steady), 0u);

	// A lead longer than the block writes the start level over the whole block and nothing past it.
	Fade Late = MakeFade(Key::ShapeLinear, true, 0.25f, 1.0f, 10, 40);
	ASSERT_TRUE(Late.NextWindow(16));
	ASSERT_EQ(Gains.ApplyFade(Late), 0u);
	for (uint32_t Frame = 0; Frame < 16; ++Frame)
	{
		EXPECT_EQ(Gains.GetBuffer()->GetChannelData(0)[Frame], 0.25f) << Frame;
	}
}

TEST(PooledBuffer, RenderingAllocatesOnlyOnce)
{
	EngineScope Engine;
	PooledBuffer Gains;
	ASSERT_EQ(Gains.Allocate(64, 44100), 0u);
	// The address of the first buffer is kept, since a buffer swapped during rendering would not
	// show in the levels.
	const AudioBuffer* Held = Gains.GetBuffer().get();
	Fade Source = MakeFade(Key::FadeExponential, false, 1.0f, 0.0f, 1000);
	// 20 blocks of 64 are 1280 frames against a ramp of 1000, so the blocks after its end are
	// covered too. The free count of 0 at the end shows that no second buffer was taken and given
	// back.
	for (int Block = 0; Block < 20; ++Block)
	{
		Source.NextWindow(64);
		Gains.ApplyFade(Source);
	}
	EXPECT_EQ(Gains.GetBuffer().get(), Held);
	EXPECT_EQ(GAudioBufferPool.Get()->GetFreeCount(), 0u);
}
