#include "AudioBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace aumbra
{
	namespace
	{
		// Fills a buffer's channels with known values: channel c, frame i holds (c + 1) * (i + 1) / 8.
		void FillRamp(AudioBuffer& Buffer)
		{
			for (uint32_t Channel = 0; Channel < Buffer.GetChannelCount(); ++Channel)
			{
				float* Data = Buffer.GetChannelData(Channel);
				for (uint32_t Frame = 0; Frame < Buffer.GetFramesPerChannel(); ++Frame)
				{
					Data[Frame] = static_cast<float>(Channel + 1) * static_cast<float>(Frame + 1) / 8.0f;
				}
			}
		}

		AudioBufferPtr Take(AudioBufferPool& Pool, uint32_t Frames, uint32_t Channels, bool bExact = false)
		{
			AudioBufferPtr Buffer;
			EXPECT_EQ(Pool.Acquire(Buffer, Frames, Channels, 44100, bExact), 0u);
			return Buffer;
		}
	} // namespace

	TEST(AudioBufferPool, BestFitByCapacity)
	{
		struct Case
		{
			uint32_t Frames;
			uint32_t Channels;
			bool bExact;
			int ExpectedSource; // 0: the 4096-sample buffer, 1: the 2048-sample one, -1: a new buffer
		};
		const Case Cases[] = {
		    {1024, 2, false, 1}, {1000, 2, false, 1},  {1000, 2, true, -1}, {2048, 2, false, 0},
		    {2048, 2, true, 0},  {4096, 2, false, -1}, {700, 3, false, -1}, {1, 4, false, 1},
		};
		for (const Case& Each : Cases)
		{
			AudioBufferPool Pool;
			const float* Sources[2];
			{
				AudioBufferPtr Large = Take(Pool, 2048, 2);
				AudioBufferPtr Small = Take(Pool, 1024, 2);
				Sources[0] = Large->GetChannelData(0);
				Sources[1] = Small->GetChannelData(0);
			}
			ASSERT_EQ(Pool.GetFreeCount(), 2u);
			AudioBufferPtr Got;
			ASSERT_EQ(Pool.Acquire(Got, Each.Frames, Each.Channels, 22050, Each.bExact), 0u);
			SCOPED_TRACE(testing::Message() << Each.Frames << " x " << Each.Channels << " exact " << Each.bExact);
			if (Each.ExpectedSource < 0)
			{
				EXPECT_NE(Got->GetChannelData(0), Sources[0]);
				EXPECT_NE(Got->GetChannelData(0), Sources[1]);
				EXPECT_EQ(Got->GetCapacity(), Each.Frames * Each.Channels);
				EXPECT_EQ(Pool.GetFreeCount(), 2u);
			}
			else
			{
				EXPECT_EQ(Got->GetChannelData(0), Sources[Each.ExpectedSource]);
				EXPECT_EQ(Pool.GetFreeCount(), 1u);
			}
			EXPECT_EQ(Got->GetChannelCount(), Each.Channels);
			EXPECT_EQ(Got->GetSampleRate(), 22050u);
			EXPECT_EQ(Got->GetFrameCount(), 0u);
			EXPECT_EQ(Got->GetReadPosition(), 0.0f);
			EXPECT_EQ(Got->GetCapacity() % Each.Channels, 0u);
			EXPECT_GE(Got->GetFramesPerChannel(), Each.Frames);
		}
	}

	TEST(AudioBufferPool, RefusesZeroChannelsAndKeepsAtMost32Free)
	{
		AudioBufferPool Pool;
		AudioBufferPtr Kept = Take(Pool, 16, 1);
		AudioBuffer* Before = Kept.get();
		EXPECT_EQ(Pool.Acquire(Kept, 16, 0, 44100, false), 0x80070002u);
		EXPECT_EQ(Kept.get(), Before);

		std::vector<AudioBufferPtr> Held;
		for (int Index = 0; Index < 40; ++Index)
		{
			Held.push_back(Take(Pool, 64 + Index, 1, true));
		}
		const float* Newest = Held.back()->GetChannelData(0);
		Held.clear();
		EXPECT_EQ(Pool.GetFreeCount(), AudioBufferPool::MaxFreeBuffers);
		// The newest release is still pooled and reused for its exact size; the oldest was dropped.
		AudioBufferPtr Again = Take(Pool, 64 + 39, 1, true);
		EXPECT_EQ(Again->GetChannelData(0), Newest);
		AudioBufferPtr Fresh = Take(Pool, 64, 1, true);
		EXPECT_EQ(Pool.GetFreeCount(), AudioBufferPool::MaxFreeBuffers - 1);
		Pool.Clear();
		EXPECT_EQ(Pool.GetFreeCount(), 0u);
	}

	// A reservation keeps its buffers past the limit on free ones, only for its own size, until it is given back.
	TEST(AudioBufferPool, ReservedBuffersOutlastTheFreeLimitUntilGivenBack)
	{
		AudioBufferPool Pool;
		const uint32_t Limit = AudioBufferPool::MaxFreeBuffers;
		EXPECT_EQ(Pool.Reserve(100, 0, 4), 0x80070002u);
		{
			AudioBufferReservation Voice;
			ASSERT_EQ(Voice.Make(&Pool, 100, 2, 40), 0u);
			EXPECT_EQ(Pool.GetReservedCount(200), 40u);
			EXPECT_EQ(Pool.GetFreeCount(), 40u) << "made at once";

			std::vector<AudioBufferPtr> Held;
			std::vector<const float*> Reserved;
			for (int Index = 0; Index < 40; ++Index)
			{
				Held.push_back(Take(Pool, 100, 2, true));
				Reserved.push_back(Held.back()->GetChannelData(0));
			}
			EXPECT_EQ(Pool.GetFreeCount(), 0u) << "every reserved buffer served its size";
			// Forty more of another size: only the limit's worth of them stays free.
			for (int Index = 0; Index < 40; ++Index)
			{
				Held.push_back(Take(Pool, 50, 1, true));
			}
			Held.clear();
			EXPECT_EQ(Pool.GetFreeCount(), 40u + Limit);
			// The reserved ones are still there, for their exact size.
			AudioBufferPtr Again = Take(Pool, 100, 2, true);
			EXPECT_NE(std::find(Reserved.begin(), Reserved.end(), Again->GetChannelData(0)), Reserved.end());
			Again.reset();

			// A second reservation of the size adds to the first; giving it back frees its surplus at once.
			AudioBufferReservation Other;
			ASSERT_EQ(Other.Make(&Pool, 100, 2, 5), 0u);
			EXPECT_EQ(Pool.GetReservedCount(200), 45u);
			EXPECT_EQ(Pool.GetFreeCount(), 45u + Limit);
			Other.Reset();
			EXPECT_EQ(Pool.GetReservedCount(200), 40u);
			EXPECT_EQ(Pool.GetFreeCount(), 40u + Limit);
		}
		// Without reservations the free list is back to the limit, the oldest dropped first.
		EXPECT_EQ(Pool.GetReservedCount(200), 0u);
		EXPECT_EQ(Pool.GetFreeCount(), Limit);
	}

	TEST(AudioBufferPool, RecycledBufferComesBackEmpty)
	{
		AudioBufferPool Pool;
		{
			AudioBufferPtr Used = Take(Pool, 100, 2);
			ASSERT_EQ(Used->SetFrameCount(80), 0u);
			Used->Advance(12.5f);
		}
		AudioBufferPtr Again = Take(Pool, 200, 1);
		EXPECT_EQ(Again->GetFrameCount(), 0u);
		EXPECT_EQ(Again->GetReadPosition(), 0.0f);
		EXPECT_EQ(Again->GetChannelCount(), 1u);
		EXPECT_EQ(Again->GetFramesPerChannel(), 200u);
		EXPECT_EQ(Again->GetChannelData(1), nullptr);
	}

	TEST(AudioBuffer, FrameCountReadPositionAndClear)
	{
		AudioBuffer Fresh;
		EXPECT_EQ(Fresh.GetChannelCount(), 2u);
		EXPECT_EQ(Fresh.GetSampleRate(), 44100u);
		EXPECT_EQ(Fresh.GetFramesPerChannel(), 0u);
		EXPECT_EQ(Fresh.GetPower(), 0.0f);

		AudioBufferPool Pool;
		AudioBufferPtr Buffer = Take(Pool, 10, 2, true);
		FillRamp(*Buffer);
		EXPECT_EQ(Buffer->GetChannelData(1) - Buffer->GetChannelData(0), 10);
		EXPECT_EQ(Buffer->GetChannelData(2), nullptr);

		EXPECT_EQ(Buffer->SetFrameCount(8), 0u);
		EXPECT_EQ(Buffer->Advance(3.5f), 0u);
		EXPECT_FLOAT_EQ(Buffer->GetRemainingFrames(), 4.5f);
		Buffer->Advance(100.0f);
		EXPECT_EQ(Buffer->GetReadPosition(), 8.0f);

		Buffer->Advance(2.0f);
		// Too many frames: refused, and the count held at the capacity so later operations stay inside.
		EXPECT_EQ(Buffer->SetFrameCount(11), 0x80030005u);
		EXPECT_EQ(Buffer->GetFrameCount(), 10u);
		EXPECT_EQ(Buffer->GetReadPosition(), 0.0f);
		// The last channel's frames end at the capacity: scaling and the power read no further.
		Buffer->Scale(0.5f);
		EXPECT_GT(Buffer->GetPower(), 0.0f);

		// Clearing more frames than a channel holds writes nothing past any channel (AddressSanitizer watches).
		EXPECT_EQ(Buffer->ClearFrames(25), 0x80030005u);
		for (uint32_t Channel = 0; Channel < 2; ++Channel)
		{
			for (uint32_t Frame = 0; Frame < 10; ++Frame)
			{
				EXPECT_EQ(Buffer->GetChannelData(Channel)[Frame], 0.0f);
			}
		}
		FillRamp(*Buffer);
		EXPECT_EQ(Buffer->ClearFrames(4), 0u);
		EXPECT_EQ(Buffer->GetChannelData(1)[3], 0.0f);
		EXPECT_EQ(Buffer->GetChannelData(1)[4], 2.0f * 5.0f / 8.0f);
	}

	TEST(AudioBuffer, ScalePowerAndClip)
	{
		AudioBufferPool Pool;
		AudioBufferPtr Buffer = Take(Pool, 8, 2, true);
		FillRamp(*Buffer);
		Buffer->SetFrameCount(4);
		EXPECT_FLOAT_EQ(Buffer->GetPower(), (1 + 4 + 9 + 16) / 64.0f * (1 + 4) / 4.0f);

		Buffer->Scale(1.0f);
		EXPECT_EQ(Buffer->GetChannelData(0)[0], 1.0f / 8.0f);
		// Scale covers frame count - read position samples from each channel's start.
		Buffer->Advance(1.0f);
		Buffer->Scale(2.0f);
		EXPECT_EQ(Buffer->GetChannelData(0)[0], 2.0f / 8.0f);
		EXPECT_EQ(Buffer->GetChannelData(1)[2], 2.0f * 2.0f * 3.0f / 8.0f);
		EXPECT_EQ(Buffer->GetChannelData(1)[3], 2.0f * 4.0f / 8.0f);

		FillRamp(*Buffer);
		Buffer->SetFrameCount(6);
		EXPECT_EQ(Buffer->ClipToDecibels(0.0f), 0.0f);
		EXPECT_EQ(Buffer->GetChannelData(1)[5], 2.0f * 6.0f / 8.0f);

		Buffer->Advance(2.0f);
		const float Gain = Buffer->ClipToDecibels(-6.0f);
		EXPECT_NEAR(Gain, 0.501187f, 1e-5f);
		EXPECT_EQ(Buffer->GetChannelData(1)[1], 2.0f * 2.0f / 8.0f); // already read: untouched
		EXPECT_EQ(Buffer->GetChannelData(0)[3], 0.5f);               // below the limit
		EXPECT_EQ(Buffer->GetChannelData(0)[5], Gain);
		EXPECT_EQ(Buffer->GetChannelData(1)[6], 2.0f * 7.0f / 8.0f); // past the frame count: untouched

		EXPECT_EQ(Buffer->ClipToDecibels(-60.0f), 0.0f);
		EXPECT_EQ(Buffer->GetChannelData(1)[2], 0.0f);
		EXPECT_EQ(Buffer->GetChannelData(1)[5], 0.0f);
		EXPECT_EQ(Buffer->GetChannelData(0)[1], 2.0f / 8.0f);
	}
} // namespace aumbra

namespace aumbra
{
	TEST(AudioBuffer, AddSumsMatchingBlocksAndRefusesOthers)
	{
		AudioBufferPool Pool;
		const auto Block = [&Pool](uint32_t Frames, uint32_t Channels, float Value) {
			AudioBufferPtr Buffer;
			EXPECT_EQ(Pool.Acquire(Buffer, Frames, Channels, 44100, true), 0u);
			Buffer->SetFrameCount(Frames);
			for (uint32_t Channel = 0; Channel < Channels; ++Channel)
			{
				for (uint32_t Frame = 0; Frame < Frames; ++Frame)
				{
					Buffer->GetChannelData(Channel)[Frame] = Value * float(Channel + 1) + float(Frame);
				}
			}
			return Buffer;
		};
		AudioBufferPtr Sum = Block(4, 2, 1.0f);
		ASSERT_EQ(Sum->Add(*Block(4, 2, 10.0f)), 0u);
		EXPECT_EQ(Sum->GetChannelData(0)[3], 1.0f + 10.0f + 6.0f);
		EXPECT_EQ(Sum->GetChannelData(1)[0], 2.0f + 20.0f);

		struct Case
		{
			uint32_t Frames;
			uint32_t Channels;
			Result Expected;
		};
		for (const Case& Each : {Case{5, 2, 0x80070001}, Case{4, 6, 0x80070002}, Case{3, 1, 0x80070001}})
		{
			EXPECT_EQ(Sum->Add(*Block(Each.Frames, Each.Channels, 100.0f)), Each.Expected)
			    << Each.Frames << " x " << Each.Channels;
		}
		// A refused block adds nothing.
		EXPECT_EQ(Sum->GetChannelData(0)[3], 17.0f);

		AudioBufferPtr Empty = Block(0, 2, 0.0f);
		EXPECT_EQ(Empty->Add(*Block(0, 6, 0.0f)), 0u);
	}
} // namespace aumbra
