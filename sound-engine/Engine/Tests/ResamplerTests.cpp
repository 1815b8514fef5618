// Rate conversion over queued buffers, checked against numpy.interp over the concatenated source.

#include "EngineTestSupport.h"
#include "dsp/Resampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>

namespace aumbra
{
	namespace
	{
		// Feeds the converter seeded test signals and compares what it renders with the curve a
		// Python model gives for the same samples. Source buffers go in through Queue, CanRender
		// says whether a request can be met in full, and Render consumes the queue. A rendered
		// frame needs the sample after its position, so a queue holding N samples goes dry before
		// position N - 1. The tests build on that count as much as on the sample values.
		class ResamplerTest : public ::testing::Test
		{
		protected:
			AudioBufferPtr Buffer(const std::vector<float>& Samples, uint32_t Rate, uint32_t Channels = 1)
			{
				AudioBufferPtr Made;
				const uint32_t Frames = uint32_t(Samples.size());
				// EXPECT rather than ASSERT, because gtest's fatal assertions return without a
				// value and so only compile in functions returning void.
				EXPECT_EQ(GAudioBufferPool.Get()->Acquire(Made, Frames, Channels, Rate, true), 0u);
				Made->SetFrameCount(Frames);
				for (uint32_t Channel = 0; Channel < Channels; ++Channel)
				{
					float* Data = Made->GetChannelData(Channel);
					for (uint32_t Frame = 0; Frame < Frames; ++Frame)
					{
						// Later channels carry the signal negated, so a channel mix-up shows.
						Data[Frame] = Channel == 0 ? Samples[Frame] : -Samples[Frame] * float(Channel);
					}
				}
				return Made;
			}
			// The frame count is left for Render to set. The rate is 44100 even for the test that
			// renders at 48000, since the target rate travels as an argument to Render.
			AudioBufferPtr Output(uint32_t Frames, uint32_t Channels = 1)
			{
				AudioBufferPtr Made;
				EXPECT_EQ(GAudioBufferPool.Get()->Acquire(Made, Frames, Channels, 44100, true), 0u);
				return Made;
			}
			// A sine of about 126 samples per period with noise on top. The noise makes
			// neighbouring samples differ clearly, so a read that is off by one frame or a
			// fraction of one leaves the tolerance. The same count and seed give the same samples
			// again.
			static std::vector<float> Signal(size_t Count, uint32_t Seed)
			{
				std::mt19937 Random(Seed);
				std::uniform_real_distribution<float> Noise(-0.2f, 0.2f);
				std::vector<float> Samples(Count);
				for (size_t Index = 0; Index < Count; ++Index)
				{
					Samples[Index] = 0.5f * std::sin(0.05f * float(Index)) + Noise(Random);
				}
				return Samples;
			}
			static std::vector<double> Interp(const std::vector<float>& Samples, double Step, bool bQuantised,
			                                  size_t Count)
			{
				std::ostringstream Input;
				// Nine significant digits carry a float through text unchanged; the step below is
				// a double and needs 17.
				Input.precision(9);
				for (const float Sample : Samples)
				{
					Input << Sample << '\n';
				}
				std::ostringstream Arguments;
				Arguments.precision(17);
				Arguments << "interp " << Step << ' ' << (bQuantised ? 1 : 0) << ' ' << Count;
				return test::RunModel("output_model.py", Arguments.str(), Input.str());
			}

			// A member, so it is constructed before the test body and destroyed after it; gtest
			// builds a new fixture object for each test.
			test::EngineScope Engine;
		};
	} // namespace

	TEST_F(ResamplerTest, EqualRatesCopyAndStopOneFrameShort)
	{
		const std::vector<float> Samples = Signal(64, 1);
		ResamplerPtr Converter = CreateResampler();
		ASSERT_TRUE(Converter);
		Converter->Queue(Buffer(Samples, 44100), false);
		// With 64 samples the last usable position is 62, which interpolates towards 63, so 63
		// frames are the most that can be promised.
		EXPECT_TRUE(Converter->CanRender(63, 44100, 1.0f));
		EXPECT_FALSE(Converter->CanRender(64, 44100, 1.0f));
		AudioBufferPtr Out = Output(100);
		ASSERT_EQ(Converter->Render(*Out, 100, 44100, 1.0f), 63u);
		EXPECT_EQ(Out->GetFrameCount(), 63u);
		for (uint32_t Frame = 0; Frame < 63; ++Frame)
		{
			EXPECT_EQ(Out->GetChannelData(0)[Frame], Samples[Frame]) << Frame;
		}

		// An empty queue renders nothing and leaves the output's count.
		ResamplerPtr Empty = CreateResampler();
		EXPECT_FALSE(Empty->CanRender(1, 44100, 1.0f));
		EXPECT_EQ(Empty->Render(*Out, 10, 44100, 1.0f), 0u);
		EXPECT_EQ(Out->GetFrameCount(), 63u);
	}

	// Exact 16.16 steps over buffers cut at random seams, rendered in random pieces on both paths: the stream
	// equals numpy.interp over the concatenated source, and CanRender predicts every render exactly.
	TEST_F(ResamplerTest, SeamlessAcrossRandomSeamsAtExactSteps)
	{
		// Step is SourceRate / OutputRate x Ratio, written out by hand: 22050 / 44100 x 1 = 0.5. A
		// new row must keep this relation and use a step that 16.16 holds exactly, because the
		// reference is asked for the unquantised curve.
		struct Case
		{
			uint32_t SourceRate;
			uint32_t OutputRate;
			float Ratio;
			double Step;
		};
		const Case Cases[] = {
		    {22050, 44100, 1.0f, 0.5}, {44100, 44100, 0.5f, 0.5}, {44100, 44100, 1.0f, 1.0}, {44100, 44100, 2.0f, 2.0}};
		for (const bool bVector : {true, false})
		{
			for (const Case& Each : Cases)
			{
				SCOPED_TRACE(::testing::Message() << Each.SourceRate << " -> " << Each.OutputRate << " ratio "
				                                  << Each.Ratio << (bVector ? " vector" : " scalar"));
				const std::vector<float> Samples = Signal(3000, 7);
				// The path is not part of the seed, so the vector and scalar runs meet the same
				// seams and the same request sizes.
				std::mt19937 Random(Each.SourceRate + uint32_t(Each.Ratio * 10));
				std::uniform_int_distribution<size_t> Cut(1, 400);
				ResamplerPtr Converter = CreateResampler();
				Converter->SetVectorPathEnabled(bVector);
				for (size_t Begin = 0; Begin < Samples.size();)
				{
					// A cut can be a single frame long, which makes the interpolation cross a seam
					// on both sides of it. The last piece is shortened to end with the signal.
					const size_t End = std::min(Samples.size(), Begin + Cut(Random));
					Converter->Queue(Buffer({Samples.begin() + long(Begin), Samples.begin() + long(End)}, Each.SourceRate, 2),
					                 false);
					Begin = End;
				}
				std::vector<float> Left;
				std::vector<float> Right;
				// The upper limit equals the capacity of the output buffer below; raise both
				// together.
				std::uniform_int_distribution<uint32_t> Piece(1, 700);
				AudioBufferPtr Out = Output(700, 2);
				for (;;)
				{
					const uint32_t Asked = Piece(Random);
					// Asked before Render, since rendering uses up the very frames the prediction
					// is about.
					const bool bPredicted = Converter->CanRender(Asked, Each.OutputRate, Each.Ratio);
					const uint32_t Produced = Converter->Render(*Out, Asked, Each.OutputRate, Each.Ratio);
					ASSERT_EQ(bPredicted, Produced == Asked) << "asked " << Asked << " produced " << Produced;
					for (uint32_t Frame = 0; Frame < Produced; ++Frame)
					{
						Left.push_back(Out->GetChannelData(0)[Frame]);
						Right.push_back(Out->GetChannelData(1)[Frame]);
					}
					if (Produced < Asked)
					{
						// A short render must mean the queue is dry, so not even one more frame
						// may be promised. If a request happens to end exactly on the last frame,
						// the loop goes round again and the next render produces 0.
						ASSERT_FALSE(Converter->CanRender(1, Each.OutputRate, Each.Ratio));
						break;
					}
				}
				// Every position below the last sample is produced.
				const size_t Expected = size_t(std::ceil(double(Samples.size() - 1) / Each.Step));
				ASSERT_EQ(Left.size(), Expected);
				const std::vector<double> Model = Interp(Samples, Each.Step, false, Expected);
				ASSERT_EQ(Model.size(), Expected);
				for (size_t Frame = 0; Frame < Expected; ++Frame)
				{
					ASSERT_NEAR(Left[Frame], Model[Frame], 1e-6) << Frame;
					ASSERT_NEAR(Right[Frame], -Model[Frame], 1e-6) << Frame;
				}
			}
		}
	}

	// A step that 16.16 cannot hold: the four-lane path reads at multiples of the truncated step.
	TEST_F(ResamplerTest, VectorPathQuantisesTheStep)
	{
		const std::vector<float> Samples = Signal(2000, 3);
		ResamplerPtr Converter = CreateResampler();
		// The path is not chosen here, so the one a new converter starts with is tested.
		Converter->Queue(Buffer(Samples, 44100), false);
		AudioBufferPtr Out = Output(1600);
		const uint32_t Produced = Converter->Render(*Out, 1600, 48000, 1.0f);
		// About 1999 / 0.91875 = 2175 frames are available, so the request is not limited by the
		// source. The check guards the 1500 frames read below.
		ASSERT_GT(Produced, 1500u);
		const double Step = 44100.0 / 48000.0;
		// 0.91875 x 65536 is 60211.2 and truncates to 60211. The lost 0.2 adds up to about 0.005
		// of a frame after 1500 frames, far more than the tolerance on this noisy signal, so an
		// unquantised reference would not match.
		const std::vector<double> Model = Interp(Samples, Step, true, 1500);
		for (size_t Frame = 0; Frame < 1500; ++Frame)
		{
			ASSERT_NEAR(Out->GetChannelData(0)[Frame], Model[Frame], 1e-6) << Frame;
		}
	}

	// Positions past 65536 frames do not wrap the 16.16 read.
	TEST_F(ResamplerTest, LongBuffersMatchTheReference)
	{
		const std::vector<float> Samples = Signal(100000, 5);
		ResamplerPtr Converter = CreateResampler();
		Converter->Queue(Buffer(Samples, 44100), false);
		AudioBufferPtr Out = Output(50000);
		// Frame 32768 reads position 65536, the first one that 16 integer bits cannot hold; a
		// wrapped read would return to sample 0 there.
		const uint32_t Produced = Converter->Render(*Out, 50000, 44100, 2.0f);
		// Positions 0, 2, ... 99998: the last one still has its successor.
		ASSERT_EQ(Produced, 50000u);
		const std::vector<double> Model = Interp(Samples, 2.0, false, Produced);
		for (size_t Frame = 0; Frame < Produced; ++Frame)
		{
			ASSERT_NEAR(Out->GetChannelData(0)[Frame], Model[Frame], 1e-6) << Frame;
		}
	}

	TEST_F(ResamplerTest, RestartAndRunningDry)
	{
		const std::vector<float> First = Signal(10, 11);
		std::vector<float> Second = Signal(10, 12);
		ResamplerPtr Converter = CreateResampler();
		Converter->Queue(Buffer(First, 44100), false);
		AudioBufferPtr Out = Output(32);
		// Dry after 9 frames; the tenth needs the next buffer's first sample.
		ASSERT_EQ(Converter->Render(*Out, 32, 44100, 1.0f), 9u);
		AudioBufferPtr Next = Buffer(Second, 44100);
		// Moves the read position to sample 4 before queueing, so a restart that began at sample 0
		// would show in the second output frame.
		Next->Advance(4.0f);
		Converter->Queue(Next, true);
		ASSERT_EQ(Converter->Render(*Out, 3, 44100, 1.0f), 3u);
		// The frame that was not produced (sample 9), then the restarted buffer from its read position.
		EXPECT_EQ(Out->GetChannelData(0)[0], First[9]);
		EXPECT_EQ(Out->GetChannelData(0)[1], Second[4]);
		EXPECT_EQ(Out->GetChannelData(0)[2], Second[5]);
		// The first buffer is used up and gone from the queue, while the second still has samples
		// to give.
		EXPECT_EQ(Converter->GetQueuedCount(), 1u);
	}

	// Needs no engine, so it is a plain TEST. The arguments are the buffer length in frames, the
	// tick rate in Hz and the time of the first tick; the result is how far beyond the buffer's
	// end the next tick falls.
	TEST(ResampleCursorTest, TicksPastTheEnd)
	{
		ResampleCursor Cursor(100.0f);
		// A 10-frame buffer lasts 0.1 s; ticks every 0.03 s from 0.01 pass it at 0.13.
		EXPECT_NEAR(Cursor.NextTickAfterEnd(10, 1.0f / 0.03f, 0.01f), 0.03f, 1e-6);
		// A start beyond the end carries the rest.
		EXPECT_NEAR(Cursor.NextTickAfterEnd(10, 10.0f, 0.25f), 0.15f, 1e-6);
		// Ticks every 0.025 s from 0.005 reach 0.08 and then 0.105, which is 0.005 s past the end.
		EXPECT_NEAR(Cursor.NextTickAfterEnd(10, 40.0f, 0.005f), 0.005f, 1e-6);
		// 100 / 50 gives a step of 2. The position begins one step before the start, so that the
		// first Advance lands on 0; StepBack from there must not move it any further back.
		Cursor.Prepare(50.0f, 0.0f);
		EXPECT_EQ(Cursor.GetStep(), 2.0f);
		EXPECT_EQ(Cursor.GetPosition(), -2.0f);
		Cursor.StepBack();
		EXPECT_EQ(Cursor.GetPosition(), -2.0f);
		EXPECT_EQ(Cursor.Advance(), 0.0f);
	}
} // namespace aumbra
