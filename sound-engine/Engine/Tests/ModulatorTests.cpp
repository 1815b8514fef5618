// Modulators: the envelope through its breakpoints, sustain and release, gain buffers rendered per block, value
// modulators, and the owner's set when a list yields nothing usable.

#include "EngineTestSupport.h"
#include "control/Modulator.h"

using namespace aumbra;
using namespace aumbra::test;

namespace
{
	// At 1000 frames per second one frame is one millisecond, so positions read directly as times:
	// frame 350 is 0.35 s and a block lasts 0.05 s.
	constexpr uint32_t Rate = 1000;
	constexpr uint32_t Block = 50;

	// The worked envelope: up over 0.1 s, hold, down to 0.5 at 0.5 s, sustain, release to 0 over 0.5 s.
	std::string Envelope()
	{
		return Arr({Point(0, 0), Point(0.1, 1), Point(0.2, 1), Point(0.5, 0.5), Point(0.6, 0.5), Point(1.1, 0)});
	}

	// Low and High are what envelope levels 0 and 1 map to, with a straight line between: 200 to
	// 800 at level 0.5 gives 500.
	std::string Use(const char* Modulator, const char* Property, double Low, double High)
	{
		return Obj({{KeyText::Settings, Obj({{KeyText::ModulatorId, Str(Modulator)},
		                                     {KeyText::Property, Str(Property)},
		                                     {KeyText::ModulatorLow, Num(Low)},
		                                     {KeyText::ModulatorHigh, Num(High)}})}});
	}

	// The modulator descriptions and an owner whose list is Items; the list as the owner reads it.
	const PropertyValue* LoadOwner(const std::vector<std::string>& Items)
	{
		// Some entries are meant to fail. The fourth point of "three" has an x but no y, and
		// "no_settings" has only an id. "four" is valid but ends at its fourth point, so it has no
		// release part.
		TestBank("modulators")
		    .List(KeyText::Modulators,
		          {Described("envelope", Obj({{KeyText::Points, Envelope()}})),
		           Described("no_release", Obj({{KeyText::Points, Arr({Point(0, 0), Point(0.1, 1), Point(0.2, 1),
		                                                                Point(0.5, 0.5), Point(0.6, 0.5), Point(0.6, 0)})}})),
		           Described("four", Obj({{KeyText::Points, Arr({Point(0, 0), Point(0.1, 1), Point(0.2, 1), Point(0.3, 0.5)})}})),
		           Described("three", Obj({{KeyText::Points, Arr({Point(0, 0), Point(0.1, 1), Point(0.2, 1),
		                                                           Obj({{KeyText::PointX, Num(0.3)}})})}})),
		           Obj({{KeyText::Id, Str("no_settings")}})})
		    .List(KeyText::SoundObjectList, {Described("owner", Obj({{KeyText::Modulators, Arr(Items)}}))})
		    .Load();
		const ObjectDescription* Owner = GObjectDatabase.Get()->FindSoundObjectDescription(HashName("owner"));
		return Owner ? Owner->FindKey(Key::Settings)->FindChild(Key::Modulators) : nullptr;
	}

	// Runs blocks from Start until the set finishes or Until; the gain at each block's first frame.
	std::vector<std::pair<int64_t, float>> RunBlocks(ModulatorSet& Set, int64_t Start, int64_t Until, Result& OutLast)
	{
		// Start must be the position where the previous run ended for the envelope to go on
		// without a gap. The block at which Process returns a non-zero result is not recorded, so
		// the last entry is the last block that played.
		std::vector<std::pair<int64_t, float>> Gains;
		for (int64_t Position = Start; Position < Until; Position += Block)
		{
			OutLast = Set.Process(Position, Block, Rate);
			if (OutLast != 0)
			{
				break;
			}
			const PooledBufferPtr Buffer = Set.GetGainBuffer(Key::PropertyGain);
			// -1 marks a block without a gain buffer; the envelopes used here never go below 0, so
			// it cannot pass for a gain.
			Gains.emplace_back(Position, Buffer ? Buffer->GetBuffer()->GetChannelData(0)[0] : -1.0f);
		}
		return Gains;
	}

	// Position must be the exact start of a recorded block, so a multiple of Block counted from
	// the run's start. A missing one is reported as a failure, but the test goes on with -1.
	float GainAt(const std::vector<std::pair<int64_t, float>>& Gains, int64_t Position)
	{
		for (const auto& [At, Gain] : Gains)
		{
			if (At == Position)
			{
				return Gain;
			}
		}
		ADD_FAILURE() << "no block at " << Position;
		return -1.0f;
	}
} // namespace

TEST(ModulatorSet, GainEnvelopeSustainsAndReleases)
{
	EngineScope Engine;
	const auto Set = ModulatorSet::Create(LoadOwner({Use("envelope", KeyText::PropertyGain, 0, 1)}));
	ASSERT_EQ(Set->GetModulators().size(), 1u);
	Result Last = 0;
	// Two seconds run well past the last point at 1.1 s. Without a release the set does not finish
	// and the level stays at 0.5.
	const auto Playing = RunBlocks(*Set, 0, 2000, Last);
	EXPECT_EQ(Last, 0u);
	struct Case
	{
		int64_t Position;
		float Gain;
	} Cases[] = {{0, 0.0f}, {50, 0.5f}, {100, 1.0f}, {150, 1.0f}, {350, 0.75f}, {500, 0.5f}, {1200, 0.5f}, {1950, 0.5f}};
	// Frame 350 lies halfway along the fall from 1 at 0.2 s to 0.5 at 0.5 s, hence 0.75.
	for (const Case& Each : Cases)
	{
		EXPECT_FLOAT_EQ(GainAt(Playing, Each.Position), Each.Gain) << Each.Position;
	}
	// Within a block the gains follow the envelope sample by sample.
	const auto Fresh = ModulatorSet::Create(LoadOwner({Use("envelope", KeyText::PropertyGain, 0, 1)}));
	// A new set may start at position 50: the level comes from the position passed in, not from a
	// count of earlier blocks. Frame 49 of the block is 99 ms, so 0.99.
	ASSERT_EQ(Fresh->Process(50, Block, Rate), 0u);
	const float* Frames = Fresh->GetGainBuffer(Key::PropertyGain)->GetBuffer()->GetChannelData(0);
	EXPECT_FLOAT_EQ(Frames[0], 0.5f);
	EXPECT_FLOAT_EQ(Frames[49], 0.99f);

	// A stop at 2 s fades from the sustain level 0.5 to 0 over 0.5 s, then the set is finished.
	Set->Release(2.0f);
	// Release takes seconds while Process takes frames, so the stop at 2.0 s is frame 2000. The
	// release ends at frame 2500, which makes 2450 the last block that plays.
	const auto Releasing = RunBlocks(*Set, 2000, 4000, Last);
	EXPECT_EQ(Last, ModulatorResult::Finished);
	EXPECT_FLOAT_EQ(GainAt(Releasing, 2000), 0.5f);
	EXPECT_FLOAT_EQ(GainAt(Releasing, 2250), 0.25f);
	ASSERT_FALSE(Releasing.empty());
	EXPECT_EQ(Releasing.back().first, 2450);
	// A finished set stays finished when later positions are asked for.
	EXPECT_EQ(Set->Process(2600, Block, Rate), ModulatorResult::Finished);

	// Frames cannot be turned into seconds at rate 0, so Process returns an error instead of a
	// level.
	const auto Unrated = ModulatorSet::Create(LoadOwner({Use("envelope", KeyText::PropertyPitch, 0, 1)}));
	EXPECT_EQ(Unrated->Process(0, Block, 0), Results::NullArgument);
}

TEST(ModulatorSet, ReleaseDuringTheRiseStartsFromTheLevelReached)
{
	EngineScope Engine;
	const auto Set = ModulatorSet::Create(LoadOwner({Use("envelope", KeyText::PropertyGain, 0, 1)}));
	Result Last = 0;
	// One block brings the position to frame 50, halfway up the rise, where the level is 0.5.
	RunBlocks(*Set, 0, 50, Last);
	Set->Release(0.05f);
	// A second stop keeps the release already running.
	Set->Release(0.3f);
	// The release runs its full 0.5 s from the first stop, from 0.05 s to 0.55 s, so frame 300 is
	// halfway at 0.25 and 500 is the last block. Had the stop at 0.3 s restarted it, blocks would
	// play on until 0.8 s.
	const auto Releasing = RunBlocks(*Set, 50, 2000, Last);
	EXPECT_EQ(Last, ModulatorResult::Finished);
	EXPECT_FLOAT_EQ(GainAt(Releasing, 50), 0.5f);
	EXPECT_FLOAT_EQ(GainAt(Releasing, 300), 0.25f);
	EXPECT_EQ(Releasing.back().first, 500);
}

TEST(ModulatorSet, ValueModulatorsScaleToTheirRange)
{
	EngineScope Engine;
	const auto Set = ModulatorSet::Create(LoadOwner(
	    {Use("envelope", KeyText::PropertyPitch, 200, 800), Use("four", KeyText::PropertyLowPass, 0, 100)}));
	ASSERT_EQ(Set->GetModulators().size(), 2u);
	ASSERT_EQ(Set->Process(500, Block, Rate), 0u);
	// Level 0.5 gives 200 + 0.5 * 600 = 500. The four-point envelope is past its end at 0.3 s and
	// keeps its last level 0.5, so 50.
	EXPECT_FLOAT_EQ(Set->Combine(Key::PropertyPitch, 0, 0.0f), 500.0f);
	EXPECT_FLOAT_EQ(Set->Combine(Key::PropertyLowPass, 0, 0.0f), 50.0f);
	EXPECT_EQ(Set->Combine(Key::PropertyPitch, 5, 3.0f), 3.0f);
	// A modulator of a property other than gain gives one value per block through Combine and
	// renders no buffer.
	EXPECT_FALSE(Set->GetGainBuffer(Key::PropertyPitch));
	// Going back to frame 100 puts both envelopes at level 1, so the release below starts from the
	// top of both ranges.
	ASSERT_EQ(Set->Process(100, Block, Rate), 0u);
	EXPECT_FLOAT_EQ(Set->Combine(Key::PropertyPitch, 1, 1.0f), 800.0f);
	// The four-point envelope has no release: it finishes at the stop and holds its last value while the other
	// releases.
	Set->Release(0.2f);
	EXPECT_TRUE(Set->GetModulators()[1]->IsFinished());
	// The set goes on while one of its modulators is still running, even though the other is
	// finished.
	EXPECT_EQ(Set->Process(200, Block, Rate), 0u);
	EXPECT_FLOAT_EQ(Set->Combine(Key::PropertyPitch, 0, 0.0f), 800.0f);
	// The held value is the 100 from the block at frame 100, not the 50 at the envelope's last
	// point.
	EXPECT_EQ(Set->Combine(Key::PropertyLowPass, 0, 0.0f), 100.0f);
	// The pitch release started at 0.2 s and lasts 0.5 s, so by frame 800 both modulators are over
	// and the set is too.
	EXPECT_EQ(Set->Process(800, Block, Rate), ModulatorResult::Finished);
}

TEST(ModulatorSet, GainBuffersOfOnePropertyMultiply)
{
	EngineScope Engine;
	const auto Set = ModulatorSet::Create(LoadOwner(
	    {Use("envelope", KeyText::PropertyGain, 0, 1), Use("envelope", KeyText::PropertyGain, 0, 0.5)}));
	ASSERT_EQ(Set->Process(350, Block, Rate), 0u);
	const PooledBufferPtr Product = Set->GetGainBuffer(Key::PropertyGain);
	ASSERT_TRUE(Product);
	// The product lies in the first modulator's own buffer, so after this call that buffer holds
	// the combined gains and no longer the first modulator's alone.
	EXPECT_EQ(Product, Set->GetModulators()[0]->GetGainBuffer());
	// Frame 350 has level 0.75; the second modulator scales it to 0.5 * 0.75 = 0.375.
	EXPECT_FLOAT_EQ(Product->GetBuffer()->GetChannelData(0)[0], 0.75f * 0.375f);
}

TEST(ModulatorSet, UnusableItemsAndTheOwnersSet)
{
	EngineScope Engine;
	const PropertyValue* List = LoadOwner({Use("three", KeyText::PropertyGain, 0, 1), Use("nowhere", KeyText::PropertyGain, 0, 1),
	                                       Use("no_settings", KeyText::PropertyGain, 0, 1),
	                                       Obj({{KeyText::Settings, Obj({{KeyText::ModulatorId, Str("envelope")}})}}),
	                                       Obj({{KeyText::Settings, Obj({{KeyText::ModulatorId, Str("envelope")},
	                                                                     {KeyText::Property, Str(KeyText::PropertyGain)},
	                                                                     {KeyText::ModulatorLow, Num(0)}})}})});
	ModulatorSet Set;
	std::vector<RefusedListItem> Refused;
	// Refused items do not make Build fail: it returns 0 even when nothing is left, and the
	// reasons come only through Refused.
	EXPECT_EQ(Set.Build(List, &Refused), 0u);
	EXPECT_TRUE(Set.IsEmpty());
	// The loop below indexes Reasons by position, so the count must match before it runs.
	ASSERT_EQ(Refused.size(), 5u);
	// Reasons follow the list order: a broken point, an unknown modulator id, a modulator without
	// settings, then an item without a property and one without a high value.
	const Result Reasons[] = {CurveResult::NotAnArray, Results::Missing, ModulatorResult::NoSettings,
	                          ModulatorResult::NoSettings, ModulatorResult::NoSettings};
	for (size_t Index = 0; Index < Refused.size(); ++Index)
	{
		EXPECT_EQ(Refused[Index].Reason, Reasons[Index]) << Index;
	}
	// An empty set answers finished at once; the owner keeps none and logs what it left out.
	EXPECT_EQ(Set.Process(0, Block, Rate), ModulatorResult::Finished);
	// Create returns a set even when it is empty; only CreateForOwner turns an empty set into
	// null.
	EXPECT_TRUE(ModulatorSet::Create(List));
	// Taking the log here discards earlier lines, so the count below covers CreateForOwner alone.
	Engine.Log->Take();
	EXPECT_FALSE(ModulatorSet::CreateForOwner(List, HashName("owner")));
	const std::vector<std::string> Lines = Engine.Log->Take();
	ASSERT_EQ(Lines.size(), 5u);
	char Expected[64];
	std::snprintf(Expected, sizeof(Expected), "modulator 0x%08x of 0x%08x left out", HashName("three"), HashName("owner"));
	// The text is searched for within the line, so whatever the log puts around it does not
	// matter.
	EXPECT_NE(Lines[0].find(Expected), std::string::npos) << Lines[0];
	EXPECT_TRUE(ModulatorSet::CreateForOwner(LoadOwner({Use("envelope", KeyText::PropertyGain, 0, 1)}), 1));
	// An owner without a modulator list gets no set.
	EXPECT_FALSE(ModulatorSet::CreateForOwner(nullptr, 1));
}
