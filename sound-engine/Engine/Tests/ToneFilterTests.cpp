// Tone filters against scipy's lfilter on noise, the fully closed and fully open ends, tails and the chain.

#include "EngineTestSupport.h"
#include "Random.h"
#include "control/ToneFilter.h"

#include <cstdio>
#include <tuple>

using namespace aumbra;
using namespace aumbra::test;

namespace
{
	std::vector<float> Noise(uint32_t Count, uint32_t Seed)
	{
		RandomGenerator Random;
		Random.Seed(Seed);
		std::vector<float> Samples(Count);
		for (float& Sample : Samples)
		{
			Sample = Random.NextFloat(-1.0f, 1.0f);
		}
		return Samples;
	}

	std::string Join(const std::vector<float>& Values)
	{
		std::string Text;
		char Number[32];
		for (const float Value : Values)
		{
			std::snprintf(Number, sizeof(Number), "%.9g ", Value);
			Text += Number;
		}
		return Text;
	}
} // namespace

TEST(ToneFilter, MatchesLfilterWithTheAmountHeldPerBlock)
{
	constexpr uint32_t Block = 500;
	constexpr uint32_t Blocks = 40;
	const std::vector<float> Input = Noise(Block * Blocks, 12345);
	// Swept inside (0, 100): held within each block, moving between blocks, near both ends too.
	std::vector<float> Amounts;
	for (uint32_t Index = 0; Index < Blocks; ++Index)
	{
		Amounts.push_back(0.5f + 98.9f * static_cast<float>((Index * 7) % Blocks) / (Blocks - 1));
	}
	for (const uint32_t Property : {Key::PropertyLowPass, Key::PropertyHighPass})
	{
		const ToneFilterPtr Filter = CreateToneFilter(Property);
		ASSERT_TRUE(Filter);
		std::vector<float> Ours = Input;
		for (uint32_t Index = 0; Index < Blocks; ++Index)
		{
			Filter->SetAmount(Amounts[Index]);
			Filter->Process(Ours.data() + Index * Block, Block);
		}
		const char* Kind = Property == Key::PropertyLowPass ? "lowpass" : "highpass";
		const std::vector<double> Reference =
		    RunReference(std::string("tonefilter ") + Kind + " " + std::to_string(Block), Join(Amounts) + "\n" + Join(Input));
		ASSERT_EQ(Reference.size(), Ours.size());
		for (size_t Index = 0; Index < Ours.size(); ++Index)
		{
			ASSERT_NEAR(Ours[Index], Reference[Index], 1e-5) << Kind << " sample " << Index;
		}
	}
	EXPECT_FALSE(CreateToneFilter(Key::PropertyGain));
}

TEST(ToneFilter, FullyClosedAndFullyOpenSettle)
{
	const std::vector<float> Input = Noise(256, 7);
	struct Case
	{
		uint32_t Property;
		float Ringing;  // an amount that leaves the states ringing
		float AtTheEnd; // the end amount: silence for the low-pass, the input itself for the high-pass
		bool bSilent;
	} Cases[] = {{Key::PropertyLowPass, 60, 100, true}, {Key::PropertyLowPass, 60, 150, true},
	             {Key::PropertyHighPass, 60, 0, false}, {Key::PropertyHighPass, 60, -20, false}};
	for (const Case& Each : Cases)
	{
		const ToneFilterPtr Filter = CreateToneFilter(Each.Property);
		std::vector<float> Samples = Input;
		Filter->SetAmount(Each.Ringing);
		Filter->Process(Samples.data(), 128);
		ASSERT_TRUE(Filter->HasTail());
		Filter->SetAmount(Each.AtTheEnd);
		Filter->Process(Samples.data() + 128, 128);
		for (uint32_t Index = 128; Index < 256; ++Index)
		{
			ASSERT_EQ(Samples[Index], Each.bSilent ? 0.0f : Input[Index]) << Index;
		}
		EXPECT_FALSE(Filter->HasTail()) << Each.AtTheEnd;
	}

	// From reset states the open low-pass and high-pass pass the input (the low-pass's stages round to within an
	// ulp), the closed high-pass gives silence.
	for (const auto& [Property, Amount, bSame] : {std::tuple{Key::PropertyLowPass, 0.0f, true},
	                                              std::tuple{Key::PropertyHighPass, 0.0f, true},
	                                              std::tuple{Key::PropertyHighPass, 100.0f, false}})
	{
		const ToneFilterPtr Filter = CreateToneFilter(Property);
		std::vector<float> Samples = Input;
		Filter->SetAmount(Amount);
		Filter->Process(Samples.data(), 256);
		for (uint32_t Index = 0; Index < 256; ++Index)
		{
			ASSERT_NEAR(Samples[Index], bSame ? Input[Index] : 0.0f, 1e-6) << Index;
		}
	}
}

TEST(ToneFilterChain, ActivityTailsAndFrameChecks)
{
	EngineScope Engine;
	ToneFilterChain Chain;
	EXPECT_FALSE(Chain.IsActive(0.0f));
	EXPECT_FALSE(Chain.Build(Key::PropertyGain, 2));
	ASSERT_TRUE(Chain.Build(Key::PropertyLowPass, 2));
	EXPECT_TRUE(Chain.IsActive(0.1f));
	EXPECT_FALSE(Chain.IsActive(0.0f));

	AudioBufferPtr Audio;
	ASSERT_EQ(GAudioBufferPool.Get()->Acquire(Audio, 64, 2, 44100, true), 0u);
	for (uint32_t Channel = 0; Channel < 2; ++Channel)
	{
		std::fill(Audio->GetChannelData(Channel), Audio->GetChannelData(Channel) + 64, 0.5f);
	}
	Audio->SetFrameCount(64);
	Audio->Advance(16);
	// More frames than lie after the read position: nothing changes.
	EXPECT_EQ(Chain.Process(*Audio, 49, 50.0f), ToneFilterResult::TooFewFrames);
	EXPECT_EQ(Audio->GetChannelData(1)[16], 0.5f);
	EXPECT_FALSE(Chain.IsActive(0.0f));

	ASSERT_EQ(Chain.Process(*Audio, 32, 50.0f), 0u);
	EXPECT_EQ(Audio->GetFrameCount(), 48u);
	EXPECT_EQ(Audio->GetReadPosition(), 16.0f);
	EXPECT_EQ(Audio->GetChannelData(0)[15], 0.5f);
	EXPECT_LT(Audio->GetChannelData(1)[16], 0.5f);
	// The states ring on after the amount returns to 0, until the owner resets the chain.
	EXPECT_TRUE(Chain.IsActive(0.0f));
	Chain.Reset();
	EXPECT_FALSE(Chain.IsActive(0.0f));

	ToneFilterChain Mono;
	ASSERT_TRUE(Mono.Build(Key::PropertyHighPass, 1));
	EXPECT_EQ(Mono.Process(*Audio, 8, 50.0f), ToneFilterResult::TooFewFilters);
	ToneFilterChain Empty;
	EXPECT_EQ(Empty.Process(*Audio, 1000, 50.0f), 0u);
}
