// The containers through the offline scene: select containers' picks, the layer's blend position and the blend
// entries' gains and ramps, the timeline's sample-exact starts and quarter-sine crossfades, and the segment's
// repetitions and length. Leaves are test sounds that record every gain their envelope applied, made in place of
// media sounds, so the containers' gains are read exactly; the rendered sample content is checked with numpy by
// the program's own test.

#include "ContainerTestSupport.h"
#include "ObjectTestSupport.h"
#include "objects/LayerContainers.h"
#include "objects/SegmentContainer.h"
#include "objects/SelectContainers.h"
#include "objects/TimelineContainer.h"
#include "scene/SoundScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

namespace aumbra::test
{
	using namespace containertest;

	TEST(ContainerTest, SelectContainersPickByWeightOrderAndSwitch)
	{
		ContainerRig Rig;
		TestBank("select")
		    .List(KeyText::SwitchList, {Described("ground", Obj({}))})
		    .List(KeyText::SoundObjectList,
		          {Container("random", KeyText::TypeRandomContainer,
		                     {{KeyText::Children, Arr({Obj({{KeyText::Id, Str("a")}, {KeyText::Weight, "1"}}),
		                                               Obj({{KeyText::Id, Str("b")}, {KeyText::Weight, "0"}}),
		                                               Obj({{KeyText::Id, Str("c")}, {KeyText::Weight, "3"}})})}}),
		           Container("odd_weights", KeyText::TypeRandomContainer,
		                     {{KeyText::Children, Arr({Obj({{KeyText::Id, Str("a")}, {KeyText::Weight, "2.9"}}),
		                                               Obj({{KeyText::Id, Str("b")}, {KeyText::Weight, "-4"}})})}}),
		           Container("sequence", KeyText::TypeSequenceContainer, {{KeyText::Children, Ids({"a", "b", "c"})}}),
		           Container("empty_sequence", KeyText::TypeSequenceContainer, {{KeyText::Children, "[]"}}),
		           Container("switch", KeyText::TypeSwitchContainer,
		                     {{KeyText::Switch, Str("ground")},
		                      {KeyText::DefaultState, Str("grass")},
		                      {KeyText::Mute, "1"},
		                      {KeyText::PropertyGain, "-6"},
		                      {KeyText::Children,
		                       Arr({Obj({{KeyText::Id, Str("a")}, {KeyText::States, Ids({"snow", "ice"})}}),
		                            Obj({{KeyText::Id, Str("b")}, {KeyText::States, Ids({"ice", "grass"})}})})}}),
		           Container("switch_without_default", KeyText::TypeSwitchContainer,
		                     {{KeyText::Switch, Str("ground")},
		                      {KeyText::Children, Arr({Obj({{KeyText::Id, Str("a")}, {KeyText::States, Ids({"snow"})}})})}}),
		           Container("no_list", KeyText::TypeRandomContainer, {})})
		    .Load();
		// Gives null both when creation fails and when the object made is not a select container,
		// so one check covers either case.
		const auto Make = [](const char* Id)
		{ return std::dynamic_pointer_cast<SelectContainer>(CreateSoundObject(HashName(Id), {})); };

		// Weights 1, 0, 3: a draw of 0 (mod 4) picks the first, 1 to 3 the third, never the second.
		const auto Random = std::dynamic_pointer_cast<RandomContainer>(Make("random"));
		ASSERT_TRUE(Random);
		// Twelve draws go round the total weight of 4 three times, so draws beyond the total are
		// covered as well: draw 4 picks "a" again, draw 7 picks "c".
		for (uint32_t Draw = 0; Draw < 12; ++Draw)
		{
			uint32_t Picked = 0;
			ASSERT_EQ(Random->ChooseByDraw(Draw, Picked), 0u);
			EXPECT_EQ(Picked, HashName(Draw % 4 == 0 ? "a" : "c")) << Draw;
		}
		const auto Odd = std::dynamic_pointer_cast<RandomContainer>(Make("odd_weights"));
		ASSERT_TRUE(Odd);
		// Weights are cut to whole numbers, not rounded: 2.9 becomes 2. A negative weight becomes
		// 0, so -4 can neither be picked nor lower the total.
		EXPECT_EQ(Odd->GetEntries()[0]->Weight, 2u);
		EXPECT_EQ(Odd->GetEntries()[1]->Weight, 0u);
		EXPECT_FALSE(Make("no_list")) << "a container without its list is not made";

		// The picks and renders below run with the emitter set as the scene's current one, because
		// the switch value is stored on that emitter. The cell's local values are cleared when the
		// call returns, so published values have to be read in here.
		Rig.AsCurrent(
		    [&](EmitterRef& Cell)
		    {
			    // A sequence goes round; a replacement goes on where the previous instance stopped.
			    const SoundObjectPtr Sequence = Make("sequence");
			    auto* Ordered = dynamic_cast<SequenceContainer*>(Sequence.get());
			    ASSERT_TRUE(Ordered);
			    // Four picks from three children, so the last one shows the wrap back to the
			    // first.
			    std::vector<uint32_t> Picks(4);
			    for (uint32_t& Pick : Picks)
			    {
				    ASSERT_EQ(Ordered->PickChild(*Rig.Scene, Pick), 0u);
			    }
			    EXPECT_EQ(Picks, (std::vector<uint32_t>{HashName("a"), HashName("b"), HashName("c"), HashName("a")}));
			    // The old instance picked "a" last, after its wrap. A fresh sequence would begin
			    // with "a" as well, so getting "b" proves that the position was handed over and
			    // not restarted.
			    const SoundObjectPtr Replacement = Make("sequence");
			    ASSERT_EQ(Replacement->InheritPlaybackState(*Rig.Scene, *Sequence, 0), 0u);
			    uint32_t Next = 0;
			    ASSERT_EQ(dynamic_cast<SequenceContainer&>(*Replacement).PickChild(*Rig.Scene, Next), 0u);
			    EXPECT_EQ(Next, HashName("b"));
			    EXPECT_EQ(Make("empty_sequence")->PickChild(*Rig.Scene, Next), SelectResult::NothingToPick);

			    // The first entry listing the value wins; without a value the default, without both nothing.
			    const auto Switch = Make("switch");
			    // With a null name the stored property value stays as constructed, which is how
			    // the cases below express a switch that has no value.
			    const auto Ground = [&](const char* Value)
			    {
				    PropertyValue Stored;
				    if (Value)
				    {
					    Stored.MakeNameId(HashName(Value));
				    }
				    Rig.Source->SetParameterValue(HashName("ground"), Stored);
			    };
			    struct Case
			    {
				    const char* Container;
				    const char* Value;
				    const char* Child;
			    };
			    // "ice" is listed by both children, so the order of the list decides for "a". A
			    // missing value falls back to the default "grass", which "b" lists. "mud" is set
			    // but listed by neither child, and then the default does not step in: nothing is
			    // picked.
			    const Case Cases[] = {{"switch", "ice", "a"},   {"switch", "grass", "b"},
			                          {"switch", nullptr, "b"}, {"switch", "mud", nullptr},
			                          {"switch_without_default", nullptr, nullptr}};
			    for (const Case& Item : Cases)
			    {
				    Ground(Item.Value);
				    uint32_t Picked = 0;
				    // A new container is made for each case, so no pick from an earlier case can
				    // influence this one.
				    const Result Code = Make(Item.Container)->PickChild(*Rig.Scene, Picked);
				    if (Item.Child)
				    {
					    EXPECT_EQ(Code, 0u) << Item.Container << " " << (Item.Value ? Item.Value : "-");
					    EXPECT_EQ(Picked, HashName(Item.Child)) << Item.Container << " " << (Item.Value ? Item.Value : "-");
				    }
				    else
				    {
					    EXPECT_EQ(Code, SelectResult::NothingToPick) << Item.Container;
				    }
			    }
			    uint32_t Index = 0;
			    uint32_t Id = 0;
			    // The switch has two children, at 0 and 1, so 2 is the first index outside the
			    // list. "c" exists in other containers here but not in this one.
			    EXPECT_EQ(Switch->GetChildIdAt(2, Id), SelectResult::OutsideList);
			    EXPECT_EQ(Switch->GetChildIndex(HashName("c"), Index), SelectResult::NotAChild);
			    EXPECT_EQ(Switch->GetChildIndex(HashName("b"), Index), 0u);
			    EXPECT_EQ(Index, 1u);

			    // Published for the picked child: the volume, and a gate of 0 while muted (1 without the setting).
			    RenderRange Range;
			    // The last case left the switch without a value, so this render picks through the
			    // default; with nothing to pick there would be no child to publish for.
			    ASSERT_EQ(Switch->Render(*Rig.Scene, nullptr, Range), 0u);
			    // -6 dB is a linear gain of about 0.501. The helper answers -1 for a key that was
			    // not published, so a missing value cannot pass for a gain or a gate.
			    EXPECT_NEAR(Published(Cell, Key::SelectGainParameter), DecibelsToGain(-6.0f), 1e-6);
			    EXPECT_EQ(Published(Cell, Key::SelectGateParameter), 0.0f);
			    // The cell still holds the switch's gain and its gate of 0. Reading 1 for both
			    // afterwards shows that a container without these settings writes the neutral
			    // values itself instead of leaving the old ones in place.
			    ASSERT_EQ(Make("sequence")->Render(*Rig.Scene, nullptr, Range), 0u);
			    EXPECT_EQ(Published(Cell, Key::SelectGateParameter), 1.0f);
			    EXPECT_EQ(Published(Cell, Key::SelectGainParameter), 1.0f);
			    EXPECT_EQ(Switch->GetPosition(), 0) << "a select container plays nothing itself";
		    });
	}

	TEST(ContainerTest, BlendEntriesFollowTheLayerPositionWithOneBlockRamps)
	{
		ContainerRig Rig;
		// Ten seconds at 44100 Hz, so the leaf cannot run out during the few blocks rendered here
		// and its state changes come from the blend alone.
		LoadLeafMedia({441000});
		// A straight line from (0, 0) to (1, 1): the gain wanted equals the blend position, which
		// lets the checks below use the positions themselves as gains.
		const std::string Curve = Arr({Point(0, 0), Point(1, 1)});
		TestBank("layers")
		    .List(KeyText::VariableList, {Variable("intensity", 0, 1)})
		    .List(KeyText::SoundObjectList,
		          {Container("layer", KeyText::TypeLayerContainer,
		                     {{KeyText::LayerVariable, Str("intensity")}, {KeyText::Tracks, Ids({"blend"})}}),
		           Container("blend", KeyText::TypeBlendContainer,
		                     {{KeyText::Segments,
		                       Arr({Obj({{KeyText::Id, Str("leaf441000")},
		                                 {KeyText::ItemStart, "0.00005"},
		                                 {KeyText::ItemLength, "0.99996"},
		                                 {KeyText::BlendCurve, Curve}}),
		                            // Without an id, and of a sound that does not exist: both skipped.
		                            Obj({{KeyText::ItemStart, "0"}, {KeyText::BlendCurve, Curve}}),
		                            Obj({{KeyText::Id, Str("nothing_here")}})})}}),
		           Container("layer_of_nothing", KeyText::TypeLayerContainer,
		                     {{KeyText::LayerVariable, Str("intensity")}, {KeyText::Tracks, Ids({"blend", "nothing_here"})}}),
		           Container("layer_without_variable", KeyText::TypeLayerContainer, {{KeyText::Tracks, Ids({"blend"})}})})
		    .Load();

		EXPECT_FALSE(CreateSoundObject(HashName("layer_of_nothing"), {})) << "a layer makes all its children or none";
		// A layer without a usable blend variable ends in its first Prepare.
		const SoundObjectPtr Outside = CreateSoundObject(HashName("layer"), {});
		const SoundObjectPtr Unbound = CreateSoundObject(HashName("layer_without_variable"), {});
		ASSERT_TRUE(Outside && Unbound);
		// Called outside the rig's current-emitter scope, so it fails for want of an emitter. The
		// second layer is prepared inside that scope and therefore gets as far as its missing
		// variable.
		EXPECT_EQ(Outside->Prepare(*Rig.Scene), LayerResult::NoEmitter);
		Rig.AsCurrent([&](EmitterRef&) { EXPECT_EQ(Unbound->Prepare(*Rig.Scene), LayerResult::NoBlendVariable); });
		EXPECT_TRUE(Outside->IsFinished() && Unbound->IsFinished());
		// The layers made above have created leaves of their own. Forgetting them here makes the
		// first leaf in the list the one that belongs to the layer played next.
		LeafSound::Made_().clear();

		const SoundObjectPtr Played = Rig.PlayTopLevel("layer");
		ASSERT_TRUE(Played);
		auto* Layer = dynamic_cast<LayerContainer*>(Played.get());
		ASSERT_TRUE(Layer && Layer->GetChildren().size() == 1);
		auto* Blend = dynamic_cast<BlendContainer*>(Layer->GetChildren()[0].get());
		ASSERT_TRUE(Blend);
		ASSERT_EQ(Blend->GetEntries().size(), 1u) << "the items without an id or a sound are skipped";
		// The description gives a start of 0.00005 and a length of 0.99996, which would end at
		// about 1.00001. Both ends come out as exactly 0 and 1, so positions at the very edges
		// still fall inside the entry.
		EXPECT_EQ(Blend->GetEntries()[0]->Start, 0.0f);
		EXPECT_EQ(Blend->GetEntries()[0]->End, 1.0f);
		ASSERT_EQ(LeafSound::Made_().size(), 1u);
		const std::shared_ptr<LeafSound> Heard = LeafSound::Made_()[0];

		// Positions 0.2, 0.6, 1, 1, 1: the gain ramps across one block at each change and is left alone at 1.0.
		for (const float Position : {0.2f, 0.6f, 1.0f, 1.0f, 1.0f})
		{
			// The variable is set before the block is rendered, so that same block already takes
			// the new position and ramps towards it.
			Rig.SetFloat("intensity", Position);
			Rig.Render(1);
			EXPECT_EQ(Layer->GetBlendPosition(), Position);
		}
		// One gain is recorded for each frame, also in blocks where the gain stays at 1. Block n
		// therefore begins at n times the block size, which the checks below rely on.
		ASSERT_EQ(Heard->Gains.size(), 5 * size_t(Block));
		const auto Expect = [&](size_t BlockIndex, float From, float To)
		{
			for (size_t Frame = 0; Frame < Block; ++Frame)
			{
				// The ramp counts from Frame + 1: the first frame has already moved one step and
				// the last one lands on the target, where the next block takes over. From 0.2 to
				// 0.6, the frame that completes half the block has 0.4.
				const float Wanted = From + (To - From) * float(Frame + 1) / float(Block);
				ASSERT_NEAR(Heard->Gains[BlockIndex * Block + Frame], Wanted, 2e-6) << BlockIndex << " " << Frame;
			}
		};
		// The entry is first heard with a ramp from 0, not with a jump to 0.2.
		Expect(0, 0.0f, 0.2f);
		Expect(1, 0.2f, 0.6f);
		Expect(2, 0.6f, 1.0f);
		// From the fourth block on the position no longer changes, so the gains must be exactly 1
		// and no tolerance is allowed.
		EXPECT_TRUE(std::all_of(Heard->Gains.begin() + 3 * Block, Heard->Gains.end(), [](float Gain) { return Gain == 1.0f; }));
		EXPECT_EQ(Heard->GetState(), SoundState::Playing);

		// Held at gain 0 the entry pauses; heard again it goes on from where it stopped.
		Rig.SetFloat("intensity", 0.0f);
		// The ramp down takes the first block; the entry is paused after it has reached silence,
		// so more than one block is rendered before the state is read.
		Rig.Render(3);
		EXPECT_EQ(Heard->GetState(), SoundState::Paused);
		const int64_t HeldAt = Heard->GetPosition();
		Rig.Render(3);
		// The position is compared exactly: a leaf that merely played on silently would have moved
		// by three blocks.
		EXPECT_EQ(Heard->GetPosition(), HeldAt);
		Rig.SetFloat("intensity", 0.5f);
		Rig.Render(2);
		EXPECT_EQ(Heard->GetState(), SoundState::Playing);
		EXPECT_GT(Heard->GetPosition(), HeldAt);

		// A reloaded description that keeps the id keeps the child playing.
		TestBank("layers")
		    .List(KeyText::VariableList, {Variable("intensity", 0, 1)})
		    .List(KeyText::SoundObjectList,
		          {Container("layer", KeyText::TypeLayerContainer,
		                     {{KeyText::LayerVariable, Str("intensity")}, {KeyText::Tracks, Ids({"blend"})}}),
		           Container("blend", KeyText::TypeBlendContainer,
		                     {{KeyText::PropertyGain, "-3"},
		                      {KeyText::Segments, Arr({Obj({{KeyText::Id, Str("leaf441000")},
		                                                    {KeyText::ItemLength, "0.5"},
		                                                    {KeyText::BlendCurve, Curve}})})}})})
		    .Load();
		// The blend container is still the same object as before the load. These blocks give it
		// the passes in which to take up the new description.
		Rig.Render(2);
		ASSERT_EQ(Blend->GetEntries().size(), 1u);
		// The end of 0.5 proves that the new description arrived, while the same child pointer and
		// the unchanged count of leaves prove that the sound was kept and not made again.
		EXPECT_EQ(Blend->GetEntries()[0]->Child, Heard);
		EXPECT_EQ(Blend->GetEntries()[0]->End, 0.5f);
		EXPECT_EQ(LeafSound::Made_().size(), 1u);
	}

	TEST(ContainerTest, TimelineItemsCrossfadeAlongTheQuarterSine)
	{
		ContainerRig Rig;
		// Three seconds at 44100 Hz. With items at 0 and 2 seconds the first ends at 3 seconds, so
		// the two overlap for one second.
		LoadLeafMedia({132300});
		TestBank("timelines")
		    .List(KeyText::SoundObjectList,
		          {Container("timeline", KeyText::TypeTimelineContainer,
		                     {{KeyText::Segments, Arr({At("leaf132300", 0), At("leaf132300", 2)})}}),
		           Container("timeline_without_items", KeyText::TypeTimelineContainer, {}),
		           // Content that nests containers in themselves is refused, not recursed into.
		           Container("timeline_in_itself", KeyText::TypeTimelineContainer,
		                     {{KeyText::Segments, Arr({At("layer_in_itself", 0), At("timeline_in_itself", 0)})}}),
		           Container("layer_in_itself", KeyText::TypeLayerContainer, {{KeyText::Tracks, Ids({"layer_in_itself"})}})})
		    .Load();
		// The layer needs its children at creation and so is not made at all. The timeline is
		// still made, but after its first blocks it has nothing playing.
		EXPECT_FALSE(CreateSoundObject(HashName("layer_in_itself"), {}));
		const SoundObjectPtr Nested = Rig.PlayTopLevel("timeline_in_itself");
		ASSERT_TRUE(Nested);
		Rig.Render(3);
		EXPECT_TRUE(dynamic_cast<TimelineContainer&>(*Nested).GetPlaying().empty());
		const SoundObjectPtr Empty = Rig.PlayTopLevel("timeline_without_items");
		const SoundObjectPtr Played = Rig.PlayTopLevel("timeline");
		ASSERT_TRUE(Played && Empty);
		// The second item ends at frame 88200 + 132300 = 220500. The sum here starts from its
		// block at 88192, and the extra blocks cover the remainder of the division and the passes
		// needed to finish.
		Rig.Render((88192 + 132300) / Block + 2);
		// One leaf for each item of the plain timeline; the nested and the empty timeline have
		// made none. The first leaf is the item fading out, the second the one fading in.
		ASSERT_EQ(LeafSound::Made_().size(), 2u);
		EXPECT_TRUE(Played->IsFinished()) << "both items have played";
		EXPECT_FALSE(Empty->IsFinished()) << "a timeline without items runs on until it is stopped";

		// The second item starts at frame 88200, 8 frames into the block at 88192; the overlap is 44100 frames.
		const std::vector<float>& Out = LeafSound::Made_()[0]->Gains;
		const std::vector<float>& In = LeafSound::Made_()[1]->Gains;
		ASSERT_EQ(Out.size(), 132300u);
		ASSERT_EQ(In.size(), 132300u);
		// The second leaf's gains are recorded from the start of its block, not from its own
		// start. Its index 8 is therefore timeline frame 88200, and each comparison with the first
		// leaf has to add this shift.
		const size_t InShift = 88200 - 88192;
		// The frames of the block that come before the item's start must be silent, or the item
		// would be heard early.
		EXPECT_TRUE(std::all_of(In.begin(), In.begin() + InShift, [](float Gain) { return Gain == 0.0f; }));
		// The first item stays untouched at 1 right up to the frame where the second begins.
		EXPECT_TRUE(std::all_of(Out.begin(), Out.begin() + 88200, [](float Gain) { return Gain == 1.0f; }));
		double Worst = 0.0;
		for (size_t Step = 0; Step < 44100; ++Step)
		{
			// As with the blend ramps, the step is counted from 1, so the last of the 44100 steps
			// reaches a quarter turn: the outgoing gain is 0 and the incoming one is 1. Cosine and
			// sine of one angle keep the sum of the squared gains at 1 all along the fade.
			const double Angle = std::numbers::pi / 2.0 * double(Step + 1) / 44100.0;
			Worst = std::max({Worst, std::fabs(Out[88200 + Step] - std::cos(Angle)), std::fabs(In[InShift + Step] - std::sin(Angle))});
		}
		EXPECT_LT(Worst, 1e-3);
		// Frame 110250 is 22050 frames into the overlap, its middle. Both gains are near 0.7071
		// there, where a linear crossfade would give 0.5.
		EXPECT_NEAR(Out[110250], 0.70710678, 1e-3);
		EXPECT_NEAR(In[InShift + 110250 - 88200], 0.70710678, 1e-3);
		EXPECT_TRUE(std::all_of(In.begin() + InShift + 44100, In.end(), [](float Gain) { return Gain == 1.0f; }));
	}

	TEST(ContainerTest, SegmentRepeatsOnItsCueIntervalAndKnowsItsLength)
	{
		ContainerRig Rig;
		// A click of a tenth of a second, much shorter than the four seconds between repetitions,
		// so each pass makes its own separate leaf.
		LoadLeafMedia({4410});
		// Adds the shared track to the cues given, so the segments below differ in nothing but
		// their cue, length and loop settings.
		const auto Segment = [](const std::string& Id, Members Cues)
		{
			Cues.push_back({KeyText::Tracks, Ids({"track"})});
			return Container(Id, KeyText::TypeSegmentContainer, Cues);
		};
		TestBank("segments")
		    .List(KeyText::SoundObjectList,
		          {Container("timeline", KeyText::TypeTimelineContainer, {{KeyText::Segments, Arr({At("leaf4410", 0)})}}),
		           Container("empty_timeline", KeyText::TypeTimelineContainer, {{KeyText::Segments, "[]"}}),
		           Container("track", KeyText::TypeSequenceContainer, {{KeyText::Children, Ids({"timeline"})}}),
		           Container("track_of_empty", KeyText::TypeSequenceContainer, {{KeyText::Children, Ids({"empty_timeline"})}}),
		           Segment("segment", {{KeyText::EntryCueSeconds, "1"},
		                               {KeyText::ExitCueSeconds, "5"},
		                               {KeyText::ItemLength, "6"},
		                               {KeyText::LoopCount, "3"}}),
		           Segment("endless_without_exit", {{KeyText::ItemLength, "1"}, {KeyText::LoopCount, "-1"}}),
		           Segment("exit_at_entry", {{KeyText::EntryCueSeconds, "1"}, {KeyText::ExitCueSeconds, "1"}, {KeyText::LoopCount, "-3"}}),
		           Container("no_qualifying_track", KeyText::TypeSegmentContainer, {{KeyText::Tracks, Ids({"track_of_empty"})}})})
		    .Load();
		EXPECT_FALSE(CreateSoundObject(HashName("no_qualifying_track"), {})) << "a track without a timeline with items is skipped";

		const SoundObjectPtr Played = Rig.PlayTopLevel("segment");
		const SoundObjectPtr Endless = Rig.PlayTopLevel("endless_without_exit");
		const SoundObjectPtr AtEntry = Rig.PlayTopLevel("exit_at_entry");
		ASSERT_TRUE(Played && Endless && AtEntry);
		auto& Repeating = dynamic_cast<SegmentContainer&>(*Played);
		Rig.Render(1);
		// The cue interval is 5 - 1 = 4 seconds and one pass lasts 6. Three passes start 4 seconds
		// apart, so the whole takes 2 * 4 + 6 = 14 seconds, or 617400 frames at 44100 Hz.
		EXPECT_EQ(Played->GetLength(), 617400);
		// Renders past the third start at 2 * 176400 = 352800 frames; the added blocks make up for
		// the rounded division.
		Rig.Render(2 * 176400 / Block + 4);
		// The starts are one cue interval apart, 4 * 44100 = 176400 frames, and not one item
		// length of 6 seconds. A loop count of 3 means three passes in all, so none remain.
		EXPECT_EQ(Repeating.GetRepetitionStarts(), (std::vector<int64_t>{0, 176400, 352800}));
		EXPECT_EQ(Repeating.GetRemaining(), 0);
		// Each pass's click starts on its repetition's frame inside its block.
		std::multiset<uint32_t> Offsets;
		for (const std::shared_ptr<LeafSound>& Made : LeafSound::Made_())
		{
			Offsets.insert(Made->GetBlockOffset());
		}
		// The three segments' leaves are mixed in order of making, so the offsets are compared
		// without regard to order. The zeros are the first pass of each segment; the other two
		// belong to the second and third repetition of the looping one. Five entries also mean
		// that no further leaf was made.
		EXPECT_EQ(Offsets, (std::multiset<uint32_t>{0, 0, 0, 176400 % Block, 352800 % Block}));

		// Without a positive cue interval one pass plays out and nothing more starts.
		for (const SoundObjectPtr& Single : {Endless, AtEntry})
		{
			auto& Once = dynamic_cast<SegmentContainer&>(*Single);
			// One segment lacks an exit cue and the other has it on the entry cue, an interval of
			// 0. Repeating on such an interval would start pass after pass on the same frame, so
			// the negative loop counts have no effect on the starts.
			EXPECT_EQ(Once.GetRepetitionStarts(), (std::vector<int64_t>{0}));
			EXPECT_TRUE(Single->IsFinished());
		}
		// The loop count of -1 still decides the reported length: it reads -1 although the single
		// pass has already ended.
		EXPECT_EQ(Endless->GetLength(), -1);
	}
} // namespace aumbra::test
