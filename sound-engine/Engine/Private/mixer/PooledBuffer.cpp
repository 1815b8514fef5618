/*
 * Keeps one block of per-frame gain factors in a mono buffer taken from the global pool, and
 * builds, combines and applies such blocks. Allocate has to succeed first, since the writing
 * methods answer with a result code while there is no buffer. bHasData tells whether the samples
 * count: a block without data stands for a gain of 1.0, so Multiply copies over it, Splice fills
 * its part with 1.0 and ApplyTo leaves the audio as it is.
 */
#include "mixer/PooledBuffer.h"

#include <algorithm>

namespace aumbra
{
	Result PooledBuffer::Allocate(uint32_t Frames, uint32_t SampleRate)
	{
		AudioBufferPool* Pool = GAudioBufferPool.Get();
		if (!Pool)
		{
			return Results::NotInitialised;
		}
		// Acquired into a local first, so a failed call leaves the earlier buffer, its length and
		// its data flag as they were.
		AudioBufferPtr Taken;
		if (const Result Acquired = Pool->Acquire(Taken, Frames, 1, SampleRate, false); Acquired != 0)
		{
			return Acquired;
		}
		Buffer = std::move(Taken);
		FrameCount = Frames;
		bHasData = false;
		Buffer->ClearFrames(Frames);
		return 0;
	}

	Result PooledBuffer::ApplyFade(Fade& Source)
	{
		bHasData = false;
		if (!Buffer)
		{
			return PooledBufferResult::NothingToApply;
		}
		if (Source.State == FadeSteady)
		{
			// A steady 1.0 changes nothing, so the block stays without data and the caller can
			// leave the multiplication out.
			if (Source.StartValue == 1.0f && Source.EndValue == 1.0f)
			{
				return PooledBufferResult::NothingToApply;
			}
			float* Out = Gains();
			if (!Out)
			{
				return PooledBufferResult::NothingToApply;
			}
			std::fill(Out, Out + FrameCount, Source.EndValue);
			Buffer->SetFrameCount(FrameCount);
			bHasData = true;
			return 0;
		}
		return FillRamp(Source);
	}

	Result PooledBuffer::FillRamp(Fade& Source)
	{
		float* Out = Gains();
		if (!Out)
		{
			return PooledBufferResult::NothingToApply;
		}
		if (Source.WindowBegin == -1)
		{
			return 0;
		}
		const int64_t Count = FrameCount;
		// The hold before the ramp applies just in the window that opens the fade. With Count 512,
		// Lead 100 and a window of 0 to 199, frames 0 to 99 hold the start value, 100 to 299 ramp
		// and 300 to 511 hold the end value.
		const int64_t First = Source.WindowBegin == Source.StartFrame ? std::clamp<int64_t>(Source.Lead, 0, Count) : 0;
		int64_t Frame = 0;
		for (; Frame < First; ++Frame)
		{
			Out[Frame] = Source.Offset + Source.StartValue;
		}
		const int64_t RampFrames = std::max<int64_t>(0, int64_t(Source.WindowEnd) - Source.WindowBegin + 1);
		const int64_t RampEnd = std::min(Count, First + RampFrames);
		Source.RenderRamp(Out + Frame, RampEnd - Frame);
		Frame = RampEnd;
		for (; Frame < Count; ++Frame)
		{
			Out[Frame] = Source.Offset + Source.EndValue;
		}
		Buffer->SetFrameCount(FrameCount);
		bHasData = true;
		return 0;
	}

	Result PooledBuffer::SkipFade(Fade& Source) const
	{
		if (Source.State == FadeSteady)
		{
			return 0;
		}
		if (!Source.HasKnownShape())
		{
			return PooledBufferResult::UnknownFadeShape;
		}
		// Both window ends are included, so 0 to 511 takes 512 steps; the phase moves on without a
		// gain being written.
		for (int64_t Step = Source.WindowBegin; Step <= Source.WindowEnd; ++Step)
		{
			Source.StepPhase();
		}
		return 0;
	}

	Result PooledBuffer::ApplyCurve(const Curve& Source, float FirstX, float LastX)
	{
		float* Out = Gains();
		if (!Out)
		{
			return PooledBufferResult::NothingToApply;
		}
		const uint32_t Count = FrameCount;
		// Dividing by Count - 1 puts the last frame on LastX: five frames over 0 to 1 step by
		// 0.25. A single frame takes FirstX and avoids a division by zero.
		const float Step = Count < 2 ? 0.0f : (LastX - FirstX) / static_cast<float>(Count - 1);
		for (uint32_t Frame = 0; Frame < Count; ++Frame)
		{
			Source.Evaluate(Out[Frame], 0, FirstX + static_cast<float>(Frame) * Step);
		}
		Buffer->SetFrameCount(Count);
		bHasData = true;
		return 0;
	}

	Result PooledBuffer::Multiply(const std::shared_ptr<PooledBuffer>& Other)
	{
		return Other ? Multiply(*Other) : PooledBufferResult::NoData;
	}

	Result PooledBuffer::Multiply(const PooledBuffer& Other)
	{
		float* Out = Gains();
		const float* In = Other.Gains();
		if (!Other.bHasData || !Out || !In)
		{
			return PooledBufferResult::NoData;
		}
		const uint32_t Count = Other.Buffer->GetFrameCount();
		if (Buffer->GetFrameCount() != Count)
		{
			return PooledBufferResult::FrameCountsDiffer;
		}
		if (!bHasData)
		{
			std::copy(In, In + Count, Out);
			bHasData = true;
		}
		else
		{
			for (uint32_t Frame = 0; Frame < Count; ++Frame)
			{
				Out[Frame] *= In[Frame];
			}
		}
		Buffer->SetFrameCount(Count);
		return 0;
	}

	Result PooledBuffer::Splice(const PooledBuffer& Later, uint32_t From)
	{
		float* Out = Gains();
		if (!Out || !Buffer)
		{
			return PooledBufferResult::NoData;
		}
		if (!Later.bHasData && !bHasData)
		{
			return 0;
		}
		const uint32_t Count = FrameCount;
		if (Later.bHasData && (!Later.Gains() || Later.Buffer->GetFrameCount() != Count))
		{
			return PooledBufferResult::FrameCountsDiffer;
		}
		// Frames before Split stay this block's, the rest come from Later. From 600 with Count 512
		// is held at 512, so nothing is replaced.
		const uint32_t Split = std::min(From, Count);
		if (!bHasData)
		{
			std::fill(Out, Out + Split, 1.0f);
		}
		if (Later.bHasData)
		{
			std::copy(Later.Gains() + Split, Later.Gains() + Count, Out + Split);
		}
		else
		{
			std::fill(Out + Split, Out + Count, 1.0f);
		}
		Buffer->SetFrameCount(Count);
		bHasData = true;
		return 0;
	}

	void PooledBuffer::ApplyTo(AudioBuffer& Audio) const
	{
		const float* In = Gains();
		if (!bHasData || !In)
		{
			return;
		}
		const uint32_t Count = Buffer->GetFrameCount();
		if (Audio.GetFrameCount() != Count)
		{
			return;
		}
		for (uint32_t Channel = 0; Channel < Audio.GetChannelCount(); ++Channel)
		{
			float* Samples = Audio.GetChannelData(Channel);
			if (!Samples)
			{
				continue;
			}
			for (uint32_t Frame = 0; Frame < Count; ++Frame)
			{
				Samples[Frame] *= In[Frame];
			}
		}
		Audio.SetFrameCount(Count);
	}
} // namespace aumbra
