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

	// Pitches from a quarter to nearly four times: the blocks a voice holds at once vary with where its reads fall
	// against the updates and the loop's end, and the most of them come together only now and then. The voices
	// reserve their most when their sources are made, so a few blocks of warm-up suffice for many loops.
	TEST(MixerAllocation, WidePitchesAllocateNothingOverManyLoopsAfterAShortWarmUp)
	{
		VoiceRig Rig(8, 0.25f, 3.9f);
		ASSERT_TRUE(Rig.IsReady());
		for (int Block = 0; Block < 3; ++Block)
		{
			Rig.Step();
		}
		// About 54 s of output: 27 loops of the slowest voice's media and more than 100 of the fastest.
		uint64_t Allocations = 0;
		for (int Block = 0; Block < 3000; ++Block)
		{
			const uint64_t Before = AllocationCounter::Get();
			Rig.Step();
			Allocations += AllocationCounter::Get() - Before;
		}
		for (const SoundObjectPtr& Voice : Rig.GetVoices())
		{
			EXPECT_FALSE(Voice->IsFinished());
		}
		EXPECT_EQ(Allocations, 0u);
	}
} // namespace aumbra::bench

namespace aumbra::bench
{
	// Voices sending into a reverb lane (4 lines, 8 direct and 8 diffuse reflections, pre-delay, both filters), in
	// stereo and in 5.1: the lane's multi-effect sizes everything at set-up, so no block allocates.
	TEST(MixerAllocation, VoicesSendingIntoTheReverbLaneAllocateNothingPerBlock)
	{
		const std::string Room =
		    std::string("{\"") + KeyText::ReverbLineCount + "\": 4, \"" + KeyText::ReverbRoomSize + "\": 10, \"" +
		    KeyText::ReverbReflectionsOn + "\": 1, \"" + KeyText::ReverbReflectionCount + "\": 8, \"" +
		    KeyText::ReverbDiffuseCount + "\": 8, \"" + KeyText::ReverbReflectionSpacing + "\": 1, \"" +
		    KeyText::ReverbDiffuseSpacing + "\": 1, \"" + KeyText::ReverbReflectionWindow + "\": 0.08, \"" +
		    KeyText::ReverbPreDelay + "\": 20, \"" + KeyText::ReverbLowPassOn + "\": 1, \"" + KeyText::ReverbHighPassOn +
		    "\": 1, \"" + KeyText::ReverbLateGain + "\": 0, \"" + KeyText::ReverbReflectionsGain + "\": 0}";
		for (const int32_t Layout : {int32_t(LayoutStereo), int32_t(LayoutSurround51)})
		{
			VoiceRig Rig(8, 0.9f, 1.1f, Room, Layout);
			ASSERT_TRUE(Rig.IsReady());
			for (int Block = 0; Block < 50; ++Block)
			{
				Rig.Step();
			}
			const Bus* Lane = Rig.GetScene()->FindBusRaw(HashName("reverb_lane"));
			ASSERT_TRUE(Lane);
			ASSERT_EQ(Lane->GetEffects().size(), 1u);
			uint64_t Allocations = 0;
			for (int Block = 0; Block < 200; ++Block)
			{
				const uint64_t Before = AllocationCounter::Get();
				ASSERT_TRUE(Rig.Step());
				Allocations += AllocationCounter::Get() - Before;
			}
			EXPECT_EQ(Allocations, 0u) << "layout " << Layout;
			EXPECT_TRUE(Lane->GetEffects().front()->IsActive());
		}
	}
} // namespace aumbra::bench
