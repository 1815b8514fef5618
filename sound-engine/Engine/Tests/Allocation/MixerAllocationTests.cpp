// A warmed-up scene of media voices renders without allocating. Its own executable, as it counts every allocation
// of the process.

#include "HAL/AllocationCounter.h"
#include "VoiceRig.h"
#include "objects/MediaSound.h"

#include <gtest/gtest.h>

namespace aumbra::bench
{
	TEST(MixerAllocation, EightResampledPositionedVoicesAllocateNothingPerBlock)
	{
		VoiceRig Rig(8);
		ASSERT_TRUE(Rig.IsReady());
		for (int Block = 0; Block < 50; ++Block)
		{
			Rig.Step();
		}
		for (const SoundObjectPtr& Voice : Rig.GetVoices())
		{
			ASSERT_FALSE(Voice->IsFinished());
			ASSERT_TRUE(static_cast<const MediaSound&>(*Voice).IsResampling());
		}
		uint64_t Allocations = 0;
		float Loudest = 0.0f;
		for (int Block = 0; Block < 200; ++Block)
		{
			const uint64_t Before = AllocationCounter::Get();
			const AudioBufferPtr& Mixed = Rig.Step();
			Allocations += AllocationCounter::Get() - Before;
			ASSERT_TRUE(Mixed);
			Loudest = std::max(Loudest, std::fabs(Mixed->GetChannelData(0)[Block % BlockFrames]));
		}
		EXPECT_EQ(Allocations, 0u);
		EXPECT_GT(Loudest, 0.0f) << "the voices are heard";
	}
} // namespace aumbra::bench
