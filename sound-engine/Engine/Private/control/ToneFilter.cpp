/*
 * Filters audio in place with one two-stage low-pass or high-pass filter per channel. The chain
 * builds its filters from a property key, then on each Process call sets the amount on each filter
 * it uses and runs it over the unread part of the buffer. Filter state carries over between calls,
 * so a chain at amount zero still counts as active until that state has decayed.
 */
#include "control/ToneFilter.h"

#include "BankKeys.h"

#include <algorithm>
#include <cmath>

namespace aumbra
{
	namespace
	{
		// A decaying state may take very long to reach exact zero, so anything within 0.0001 of it
		// counts as settled.
		constexpr float LoudnessThreshold = 0.0001f;

		bool Rings(float State)
		{
			return State > LoudnessThreshold || State < -LoudnessThreshold;
		}
	} // namespace

	bool LowPassToneFilter::HasTail() const
	{
		return Rings(Stage1) || Rings(Stage2);
	}

	void LowPassToneFilter::Reset()
	{
		Stage1 = Stage2 = 0.0f;
	}

	void LowPassToneFilter::SetAmount(float Percent)
	{
		// 0 percent gives 1, where the stages follow the input exactly; 75 gives 0.25; 100 gives
		// 0, which Process turns into silence.
		Coefficient = Percent / -100.0f + 1.0f;
	}

	void LowPassToneFilter::Process(float* Samples, uint32_t Count)
	{
		const float C = Coefficient;
		// Fully closed: silence. Running the stages with c = 0 would hold their last values as a constant, and the
		// tail would never settle.
		if (C <= 0.0f)
		{
			std::fill(Samples, Samples + Count, 0.0f);
			Reset();
			return;
		}
		float S1 = Stage1;
		float S2 = Stage2;
		for (uint32_t Index = 0; Index < Count; ++Index)
		{
			// With C = 0.5, a step from 0 to 1 gives S1 = 0.5 and S2 = 0.25, then 0.75 and 0.5.
			S1 = S1 + C * (Samples[Index] - S1);
			S2 = S2 + C * (S1 - S2);
			Samples[Index] = S2;
		}
		Stage1 = S1;
		Stage2 = S2;
	}

	bool HighPassToneFilter::HasTail() const
	{
		return Rings(PreviousInput) || Rings(Output1) || Rings(PreviousOutput1) || Rings(Output2);
	}

	void HighPassToneFilter::Reset()
	{
		Output1 = Output2 = PreviousInput = PreviousOutput1 = 0.0f;
	}

	void HighPassToneFilter::SetAmount(float Percent)
	{
		Coefficient = (100.0f - Percent) / 100.0f;
	}

	void HighPassToneFilter::Process(float* Samples, uint32_t Count)
	{
		const float C = Coefficient;
		// Fully open: the input as it is. Running the stages with c = 1 after a higher amount would carry their
		// offset on for ever, and the tail would never settle.
		if (C >= 1.0f)
		{
			Reset();
			return;
		}
		float Y1 = Output1;
		float Y2 = Output2;
		float Xp = PreviousInput;
		float Y1p = PreviousOutput1;
		for (uint32_t Index = 0; Index < Count; ++Index)
		{
			// The output overwrites this sample, but the next frame still needs it as its previous
			// input.
			const float X = Samples[Index];
			Y1 = C * (Y1 + X - Xp);
			Y2 = C * (Y2 + Y1 - Y1p);
			Samples[Index] = Y2;
			Y1p = Y1;
			Xp = X;
		}
		Output1 = Y1;
		Output2 = Y2;
		PreviousInput = Xp;
		PreviousOutput1 = Y1p;
	}

	ToneFilterPtr CreateToneFilter(uint32_t Property)
	{
		if (Property == Key::PropertyLowPass)
		{
			return MakeEngineObject<LowPassToneFilter>();
		}
		if (Property == Key::PropertyHighPass)
		{
			return MakeEngineObject<HighPassToneFilter>();
		}
		return nullptr;
	}

	bool ToneFilterChain::Build(uint32_t Property, uint32_t Channels)
	{
		Filters.clear();
		for (uint32_t Channel = 0; Channel < Channels; ++Channel)
		{
			ToneFilterPtr Filter = CreateToneFilter(Property);
			if (!Filter)
			{
				// All or nothing: an unknown property leaves the chain empty, and Process then
				// passes audio through untouched.
				Filters.clear();
				return false;
			}
			Filters.push_back(std::move(Filter));
		}
		return true;
	}

	bool ToneFilterChain::IsActive(float Amount) const
	{
		if (Amount > 0.0f)
		{
			return true;
		}
		return std::any_of(Filters.begin(), Filters.end(), [](const ToneFilterPtr& Filter) { return Filter->HasTail(); });
	}

	Result ToneFilterChain::Process(AudioBuffer& Audio, uint32_t Frames, float Amount)
	{
		if (Filters.empty())
		{
			return 0;
		}
		const uint32_t Position = static_cast<uint32_t>(Audio.GetReadPosition());
		// The first test keeps the unsigned subtraction from wrapping. A position of 300 in 512
		// frames leaves 212.
		if (Audio.GetFrameCount() < Position || Audio.GetFrameCount() - Position < Frames)
		{
			return ToneFilterResult::TooFewFrames;
		}
		if (Audio.GetChannelCount() > Filters.size())
		{
			return ToneFilterResult::TooFewFilters;
		}
		for (uint32_t Channel = 0; Channel < Audio.GetChannelCount(); ++Channel)
		{
			Filters[Channel]->SetAmount(Amount);
			Filters[Channel]->Process(Audio.GetChannelData(Channel) + Position, Frames);
		}
		Audio.SetFrameCount(Position + Frames);
		Audio.Advance(static_cast<float>(Position));
		return 0;
	}

	void ToneFilterChain::Reset()
	{
		for (const ToneFilterPtr& Filter : Filters)
		{
			Filter->Reset();
		}
	}
} // namespace aumbra
