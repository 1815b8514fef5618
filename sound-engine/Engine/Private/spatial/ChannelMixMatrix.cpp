#include "spatial/ChannelMixMatrix.h"

#include <cmath>

namespace aumbra
{
	namespace
	{
		// Signs of the fixed sets, row by row; the magnitude is 1 / sqrt(channels), except the 2 x 2 identity.
		struct LineSet
		{
			uint32_t Channels;
			uint32_t Lines;
			int8_t Signs[20];
		};
		constexpr LineSet LineSets[] = {
		    {2, 2, {1, 0, 0, 1}},
		    {2, 3, {1, -1, 1, 1, 1, -1}},
		    {2, 4, {1, 1, -1, 1, -1, -1, 1, 1}},
		    {5, 2, {1, 1, 1, -1, 1, -1, 1, 1, 1, -1}},
		    {5, 3, {1, -1, 1, 1, 1, -1, 1, -1, 1, 1, -1, 1, 1, 1, -1}},
		    {5, 4, {1, 1, -1, 1, -1, -1, 1, 1, 1, -1, 1, -1, 1, -1, -1, -1, -1, 1, -1, -1}},
		};

		std::shared_ptr<FloatMatrix> MakeMember(uint32_t Channels, uint32_t Lines)
		{
			const uint32_t Pair = Channels * 10 + Lines;
			switch (Pair)
			{
			case 22: return std::make_shared<ChannelMixMatrix2x2>();
			case 23: return std::make_shared<ChannelMixMatrix2x3>();
			case 24: return std::make_shared<ChannelMixMatrix2x4>();
			case 52: return std::make_shared<ChannelMixMatrix5x2>();
			case 53: return std::make_shared<ChannelMixMatrix5x3>();
			case 54: return std::make_shared<ChannelMixMatrix5x4>();
			default: return std::make_shared<FloatMatrix>(Channels, Lines);
			}
		}
	} // namespace

	Result CreateLineToChannelMatrix(uint32_t Channels, uint32_t Lines, std::shared_ptr<FloatMatrix>& Out)
	{
		Out.reset();
		std::shared_ptr<FloatMatrix> Matrix = MakeMember(Channels, Lines);
		if (!Matrix->IsValid())
		{
			return OutOfMemory;
		}
		const LineSet* Set = nullptr;
		for (const LineSet& Candidate : LineSets)
		{
			if (Candidate.Channels == Channels && Candidate.Lines == Lines)
			{
				Set = &Candidate;
			}
		}
		if (Set)
		{
			const float Magnitude = Channels == 2 ? 0.70710677f : 1.0f / std::sqrt(5.0f);
			for (uint32_t Row = 0; Row < Channels; ++Row)
			{
				for (uint32_t Col = 0; Col < Lines; ++Col)
				{
					const int8_t Sign = Set->Signs[Row * Lines + Col];
					// The two-line stereo set is the identity, not scaled.
					const float Value = Lines == 2 && Channels == 2 ? float(Sign) : float(Sign) * Magnitude;
					Matrix->Set(Row, Col, Value);
				}
			}
		}
		else
		{
			// Nothing multiplies with a matrix outside the table; zeros are the safe content.
			Matrix->Fill(0.0f);
		}
		Out = std::move(Matrix);
		return 0;
	}
} // namespace aumbra
