// Attenuation presets read from bank descriptions, their curves over the normalised distance, and the table that
// follows the loaded banks.

#include "EngineTestSupport.h"
#include "mixer/AttenuationPreset.h"

using namespace aumbra;
using namespace aumbra::test;

namespace
{
	// Builds one entry of a preset's modifier list: a settings object naming the property and its
	// points. The points come in as ready-made description text, so a caller passes the result of
	// Arr over Point items.
	std::string CurveItem(const char* Property, const std::string& Points)
	{
		return Obj({{KeyText::Settings, Obj({{KeyText::Property, Str(Property)}, {KeyText::Points, Points}})}});
	}

	// Looks a preset up by the hash of its id in a fresh copy of the database's descriptions, so
	// it sees the banks loaded at the time of the call. An id that isn't filed gives null.
	ObjectDescriptionPtr PresetDescription(const char* Id)
	{
		DescriptionMap Presets;
		GObjectDatabase.Get()->CopyAttenuationDescriptions(Presets);
		const auto Found = Presets.find(HashName(Id));
		return Found == Presets.end() ? nullptr : Found->second;
	}

	// The bank name matters only to tests that remove the bank again, as RemoveBank takes its
	// hash; the presets themselves are found by their own ids.
	void LoadPresets(const char* Bank, const std::vector<std::string>& Presets)
	{
		TestBank(Bank).List(KeyText::AttenuationPresetList, Presets).Load();
	}
} // namespace

// One preset has no settings at all, the other has three of the wrong type: text for the two
// numbers and a number for the panning mode. Both must read as the same defaults, so a mistyped
// value counts as absent and does not fail the preset.
TEST(AttenuationPreset, DefaultsWithoutSettings)
{
	EngineScope Engine;
	LoadPresets("presets", {Obj({{KeyText::Id, Str("bare")}}),
	                        Described("mistyped", Obj({{KeyText::MaxDistance, Str("far")}, {KeyText::DopplerScale, Str("x")},
	                                                   {KeyText::PanningMode, Num(3)}}))});
	for (const char* Id : {"bare", "mistyped"})
	{
		const AttenuationPresetPtr Preset = AttenuationPreset::Create(PresetDescription(Id));
		ASSERT_TRUE(Preset) << Id;
		EXPECT_EQ(Preset->GetMaxDistance(), 100.0f);
		EXPECT_FALSE(Preset->IsDopplerEnabled());
		EXPECT_EQ(Preset->GetDopplerScale(), 1.0f);
		EXPECT_EQ(Preset->GetPanningMode(), Key::PanningAlways);
		uint32_t Mode = 0;
		// Starting at -1 shows that GetDistanceSlew writes the zeros itself when no modifier gives
		// a slew.
		float Fall = -1.0f;
		float Rise = -1.0f;
		Preset->GetDistanceSlew(Mode, Fall, Rise);
		EXPECT_EQ(Mode, Key::NoValue);
		EXPECT_EQ(Fall, 0.0f);
		EXPECT_EQ(Rise, 0.0f);
		EXPECT_FALSE(Preset->HasVolumeCurve() || Preset->HasPriorityCurve() || Preset->HasSendLevelCurve() ||
		             Preset->HasSpreadCurve() || Preset->HasToneFilterCurve(Key::PropertyLowPass) ||
		             Preset->HasToneFilterCurve(Key::PropertyHighPass));
		// Without a curve for the property, the third argument comes back unchanged, whatever the
		// distance.
		EXPECT_EQ(Preset->EvaluateCurve(Key::PropertyGain, 10.0f, 0.25f), 0.25f);
	}
	EXPECT_FALSE(AttenuationPreset::Create(nullptr));
}

// The modifier items count from 0: label only, gain with slew, low-pass, spread, priority, send
// level, pitch, high-pass without points, and gain again. The checks below depend on this order.
TEST(AttenuationPreset, SettingsCurvesAndDistanceSlew)
{
	EngineScope Engine;
	// A straight fall from 1 to 0 over the normalised distance; at 10 of 50 that is 0.2 along, so
	// it gives 0.8.
	const std::string Falling = Arr({Point(0, 1), Point(1, 0)});
	LoadPresets("presets",
	            {Described("full", Obj({{KeyText::MaxDistance, Num(50)},
	                                    {KeyText::DopplerEnabled, Num(1)},
	                                    {KeyText::DopplerScale, Num(0.5)},
	                                    {KeyText::PanningMode, Str("two_d")},
	                                    {KeyText::Modifiers,
	                                     Arr({Obj({{KeyText::Label, Str("no settings: passed over")}}),
	                                          Obj({{KeyText::Settings,
	                                                Obj({{KeyText::SlewMode, Str(KeyText::SlewRateMode)}, {KeyText::SlewRise, Num(2)},
	                                                     {KeyText::SlewFall, Num(3)}, {KeyText::Property, Str(KeyText::PropertyGain)},
	                                                     {KeyText::Points, Falling}})}}),
	                                          CurveItem(KeyText::PropertyLowPass, Arr({Point(0, 0), Point(1, 80)})),
	                                          CurveItem(KeyText::PropertySpread, Falling),
	                                          CurveItem(KeyText::PropertyPriority, Falling),
	                                          CurveItem(KeyText::PropertySendLevel, Falling),
	                                          CurveItem(KeyText::PropertyPitch, Falling),
	                                          Obj({{KeyText::Settings, Obj({{KeyText::Property, Str(KeyText::PropertyHighPass)}})}}),
	                                          CurveItem(KeyText::PropertyGain, Arr({Point(0, 0.5), Point(1, 0.5)}))})}})),
	             Described("near", Obj({{KeyText::MaxDistance, Num(0)},
	                                    {KeyText::Modifiers, Arr({CurveItem(KeyText::PropertyGain, Arr({Point(0, 1), Point(1, 0)}))})}}))});

	const AttenuationPresetPtr Full = AttenuationPreset::Create(PresetDescription("full"));
	ASSERT_TRUE(Full);
	EXPECT_EQ(Full->GetMaxDistance(), 50.0f);
	EXPECT_TRUE(Full->IsDopplerEnabled());
	EXPECT_EQ(Full->GetDopplerScale(), 0.5f);
	EXPECT_EQ(Full->GetPanningMode(), HashName("two_d"));
	uint32_t Mode = 0;
	float Fall = 0.0f;
	float Rise = 0.0f;
	// The slew comes from item 1 and outlives that item's curve, which item 8 replaces without
	// giving a slew. Fall is returned before rise, and the values 3 and 2 differ so that a swap
	// would show.
	Full->GetDistanceSlew(Mode, Fall, Rise);
	EXPECT_EQ(Mode, Key::SlewRateMode);
	EXPECT_EQ(Fall, 3.0f);
	EXPECT_EQ(Rise, 2.0f);
	EXPECT_TRUE(Full->HasVolumeCurve() && Full->HasSpreadCurve() && Full->HasPriorityCurve() && Full->HasSendLevelCurve());
	EXPECT_TRUE(Full->HasToneFilterCurve(Key::PropertyLowPass));
	EXPECT_FALSE(Full->HasToneFilterCurve(Key::PropertyHighPass));
	// Gain does have a curve here, but it is not a tone filter, so this query still says no.
	EXPECT_FALSE(Full->HasToneFilterCurve(Key::PropertyGain));
	// Positions in the modifier list, not property keys: item 0 has no settings and item 7 has no
	// points. The pitch item is not listed as skipped.
	EXPECT_EQ(Full->GetSkippedCurveItems(), (std::vector<uint32_t>{0, 7}));

	// Distances are divided by the maximum of 50 and held to 0..1: low-pass at 25 is halfway to
	// 80, so 40, while -5 gives the first point and 500 the last. Gain at 10 gives 0.5 from the
	// later item, where the first would give 0.8. High-pass has no curve and returns the fallback,
	// -1.
	struct Case
	{
		uint32_t Property;
		float Distance;
		float Expected;
	} Cases[] = {{Key::PropertyLowPass, 25, 40},  {Key::PropertyLowPass, -5, 0},  {Key::PropertyLowPass, 500, 80},
	             {Key::PropertySpread, 10, 0.8f}, {Key::PropertyGain, 10, 0.5f}, {Key::PropertyHighPass, 10, -1}};
	for (const Case& Each : Cases)
	{
		EXPECT_FLOAT_EQ(Full->EvaluateCurve(Each.Property, Each.Distance, -1.0f), Each.Expected)
		    << std::hex << Each.Property << std::dec << " at " << Each.Distance;
	}

	// A maximum of 0 puts every distance from 0 up at the curve's end.
	const AttenuationPresetPtr Near = AttenuationPreset::Create(PresetDescription("near"));
	EXPECT_EQ(Near->EvaluateCurve(Key::PropertyGain, 0.0f, -1.0f), 0.0f);
	EXPECT_EQ(Near->EvaluateCurve(Key::PropertyGain, 7.0f, -1.0f), 0.0f);
	// Below 0 the distance still lands on the curve's start. The fallback is -1, so neither this 1
	// nor the zeros above can come from it.
	EXPECT_EQ(Near->EvaluateCurve(Key::PropertyGain, -1.0f, -1.0f), 1.0f);
}

TEST(AttenuationPresetTable, FollowsTheLoadedBanks)
{
	EngineScope Engine;
	AttenuationPresetTable Table;
	// The database counts the presets it files; a bank without any leaves the count, and the table, as they are.
	TestBank("plain").List(KeyText::VariableList, {Variable("speed", 0, 1)}).Load();
	EXPECT_EQ(Table.Update(), 0u);
	EXPECT_EQ(Table.GetPresetCount(), 0u);

	// Presets filed and gone again before the table saw them: the copy fails, and every update tries again.
	LoadPresets("gone", {Obj({{KeyText::Id, Str("a")}})});
	GObjectDatabase.Get()->RemoveBank(HashName("gone"));
	EXPECT_EQ(Table.Update(), AttenuationResult::NoPresets);
	// A failed update must not record the new count as seen, or this second call would return 0.
	EXPECT_EQ(Table.Update(), AttenuationResult::NoPresets);

	LoadPresets("presets", {Described("a", Obj({{KeyText::MaxDistance, Num(10)}})), Obj({{KeyText::Id, Str("b")}})});
	ASSERT_EQ(Table.Update(), 0u);
	// The preset without settings is counted too.
	EXPECT_EQ(Table.GetPresetCount(), 2u);
	const AttenuationPresetPtr Held = Table.Find(HashName("a"));
	ASSERT_TRUE(Held);
	EXPECT_EQ(Held->GetMaxDistance(), 10.0f);
	EXPECT_FALSE(Table.Find(HashName("c")));
	ASSERT_EQ(Table.Update(), 0u);
	// With no preset filed since, the update keeps its objects, so the pointer is the same.
	EXPECT_EQ(Table.Find(HashName("a")), Held);

	// Another bank moves the counter: the presets are made anew, and the one a holder kept stays usable.
	LoadPresets("more", {Described("a", Obj({{KeyText::MaxDistance, Num(20)}})), Obj({{KeyText::Id, Str("c")}})});
	ASSERT_EQ(Table.Update(), 0u);
	// The id filed by both banks counts once: a, b and c. The checks below show that the later
	// bank's version is the one found.
	EXPECT_EQ(Table.GetPresetCount(), 3u);
	// Held keeps the first preset alive, so its address can't be reused and a different pointer
	// means a new object.
	EXPECT_NE(Table.Find(HashName("a")), Held);
	EXPECT_EQ(Table.Find(HashName("a"))->GetMaxDistance(), 20.0f);
	EXPECT_EQ(Held->GetMaxDistance(), 10.0f);
}
