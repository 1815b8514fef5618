// Parameter slews, variable ranges, switch values from emitters and threshold tables, switch patterns and the
// inherited settings.

#include "EngineTestSupport.h"
#include "scene/Parameters.h"

using namespace aumbra;
using namespace aumbra::test;

namespace
{
	// The variables and switches the switch-value tests read.
	void LoadVariablesAndSwitches()
	{
		// Points are fractions of the variable's range, and each is the inclusive upper end of its
		// step. For speed, 0 to 10, the point 0.3 lies at 3, so 3 reads "quiet" and 3.01 reads
		// "loud". The middle entry has no point and must never be picked.
		const std::string Thresholds = Arr({Obj({{KeyText::PointX, Num(0.3)}, {KeyText::ThresholdValue, Str("quiet")}}),
		                                    Obj({{KeyText::ThresholdValue, Str("skipped")}}),
		                                    Obj({{KeyText::PointX, Num(1.0)}, {KeyText::ThresholdValue, Str("loud")}})});
		// Only "speed" is complete. The other entries each leave something out, so that a lookup
		// has to fall back or fail: a default, a maximum, all settings, a threshold given as a
		// number instead of a name, a table, or the variable itself.
		TestBank("parameters")
		    .List(KeyText::VariableList,
		          {Variable("speed", 0, 10,
		                    {{KeyText::DefaultValue, Num(2)},
		                     {KeyText::SlewMode, Str(KeyText::SlewTimeMode)},
		                     {KeyText::SlewRise, Num(0.5)}}),
		           Variable("no_default", -4, 4), Described("no_maximum", Obj({{KeyText::Minimum, Num(0)}})),
		           Obj({{KeyText::Id, Str("no_settings")}})})
		    .List(KeyText::SwitchList,
		          {Described("by_speed", Obj({{KeyText::Variable, Str("speed")}, {KeyText::Points, Thresholds}})),
		           Described("odd_threshold",
		                     Obj({{KeyText::Variable, Str("speed")},
		                          {KeyText::Points, Arr({Obj({{KeyText::PointX, Num(1)}, {KeyText::ThresholdValue, Num(3)}})})}})),
		           Described("no_table", Obj({{KeyText::Variable, Str("speed")}})),
		           Described("ground", Obj({}))})
		    .Load();
	}

	// Gives the collecting test three states to step through: no cell, a cell without an emitter,
	// and a cell with one.
	class SceneWithCell : public ParameterScene
	{
	public:
		// Null until a test fills Cell; the scene keeps ownership of what it returns.
		EmitterRef* GetCurrentEmitterRef() const override { return Cell.get(); }
		std::unique_ptr<EmitterRef> Cell;
	};
} // namespace

TEST(ParameterSlew, RateTimeAndImmediateModes)
{
	struct Case
	{
		const char* Name;
		uint32_t Mode;
		// In rate mode a step is rate * range * seconds: 0.5 * 10 * 0.016 = 0.08, so a target of
		// 0.2 is reached as 0.08, 0.16, 0.2, with the last step cut short at the target.
		float Fall, Rise, Range, Seconds;
		std::vector<float> Targets;
		// Runs parallel to Targets, one value per update. In time mode the rate is the duration of
		// the whole move, counted from where the value stands when the target changes: at 0.5 with
		// a new target of -1 and 1 s to fall, a quarter second covers 0.375 of the 1.5 and gives
		// 0.125.
		std::vector<float> Expected;
	} Cases[] = {
	    // The first update jumps, whatever the mode and rate.
	    {"rate 0 first", Key::SlewRateMode, 0, 0, 10, 0.016f, {5}, {5}},
	    {"rate 0.5 range 10 at 16 ms", Key::SlewRateMode, 0, 0.5f, 10, 0.016f, {0, 0.2f, 0.2f, 0.2f, 0.2f}, {0, 0.08f, 0.16f, 0.2f, 0.2f}},
	    {"rate 0 holds", Key::SlewRateMode, 0, 0, 10, 0.016f, {1, 3, 3}, {1, 1, 1}},
	    {"time 1 s in quarters", Key::SlewTimeMode, 0, 1, 1, 0.25f, {0, 1, 1, 1, 1, 1}, {0, 0.25f, 0.5f, 0.75f, 1, 1}},
	    {"time: fall 0 jumps down", Key::SlewTimeMode, 0, 1, 1, 0.25f, {1, 0, 1}, {1, 0, 0.25f}},
	    {"time: new target restarts the line", Key::SlewTimeMode, 1, 1, 1, 0.25f, {0, 1, 1, -1}, {0, 0.25f, 0.5f, 0.125f}},
	    {"no mode follows at once", Key::NoValue, 1, 1, 1, 0.25f, {0, 4, -2}, {0, 4, -2}},
	};
	for (const Case& Each : Cases)
	{
		// A new slew for each case, since only a slew's first update jumps to its target.
		ParameterSlew Slew;
		Slew.SetMode(Each.Mode, Each.Fall, Each.Rise);
		for (size_t Step = 0; Step < Each.Targets.size(); ++Step)
		{
			EXPECT_EQ(Slew.Update(Each.Targets[Step], Each.Range, Each.Seconds), 0u);
			EXPECT_FLOAT_EQ(Slew.GetValue(), Each.Expected[Step]) << Each.Name << ", update " << Step;
		}
	}
}

TEST(ParameterSlew, SettingsAndTheVariableTheyName)
{
	EngineScope Engine;
	LoadVariablesAndSwitches();
	struct Case
	{
		const char* Name;
		std::string Settings;
		// Naming a variable that is absent or has no settings is an error, while settings that
		// name no variable at all succeed and leave the slew without a mode.
		Result Expected;
		uint32_t Mode;
		// With the mode given as none, the rise of 3 in the settings is not taken over and the
		// slew stays at 0.
		float Rise;
	} Cases[] = {
	    {"own settings", Obj({{KeyText::SlewMode, Str(KeyText::SlewRateMode)}, {KeyText::SlewRise, Num(3)}}), 0,
	     Key::SlewRateMode, 3},
	    {"own mode none keeps the rates", Obj({{KeyText::SlewMode, Str(KeyText::NoValue)}, {KeyText::SlewRise, Num(3)}}), 0,
	     Key::NoValue, 0},
	    {"the variable's", Obj({{KeyText::Variable, Str("speed")}}), 0, Key::SlewTimeMode, 0.5f},
	    {"unknown variable", Obj({{KeyText::Variable, Str("nowhere")}}), Results::Missing, Key::NoValue, 0},
	    {"variable without settings", Obj({{KeyText::Variable, Str("no_settings")}}), Results::Missing, Key::NoValue, 0},
	    {"nothing to read", Obj({}), 0, Key::NoValue, 0},
	};
	for (const Case& Each : Cases)
	{
		const PropertyValue Settings = ParseSettings(Each.Settings);
		ParameterSlew Slew;
		EXPECT_EQ(ResolveParameterSlew(&Settings, Key::Variable, Slew), Each.Expected) << Each.Name;
		EXPECT_EQ(Slew.GetMode(), Each.Mode) << Each.Name;
		EXPECT_EQ(Slew.GetRiseRate(), Each.Rise) << Each.Name;
	}
}

TEST(Parameters, VariableRanges)
{
	EngineScope Engine;
	LoadVariablesAndSwitches();
	VariableRange Range;
	ASSERT_EQ(GetVariableRange(HashName("speed"), Range), 0u);
	EXPECT_EQ(Range.Id, HashName("speed"));
	EXPECT_EQ(Range.Maximum, 10.0f);
	EXPECT_EQ(Range.DefaultValue, 2.0f);
	ASSERT_EQ(GetVariableRange(HashName("no_default"), Range), 0u);
	// Without a default of its own, a variable starts at its minimum.
	EXPECT_EQ(Range.DefaultValue, -4.0f);
	for (const char* Missing : {"no_maximum", "no_settings", "nowhere"})
	{
		VariableRange Untouched;
		// A marker that shows a failed lookup leaves the caller's range id as it was.
		Untouched.Id = 99;
		EXPECT_EQ(GetVariableRange(HashName(Missing), Untouched), Results::Missing) << Missing;
		EXPECT_EQ(Untouched.Id, 99u) << Missing;
	}
}

TEST(Parameters, SwitchValuesFromEmittersAndThresholds)
{
	EngineScope Engine;
	LoadVariablesAndSwitches();
	FakeEmitter Emitter;
	struct Case
	{
		const char* Switch;
		float Speed; // below 0: the emitter holds no speed, and the default 2 stands
		// NotFound means the emitter holds nothing under the switch's own name; Missing means the
		// switch or its table is absent.
		Result Expected;
		uint32_t Value;
	} Cases[] = {
	    {"by_speed", -1, 0, HashName("quiet")},        {"by_speed", 0, 0, HashName("quiet")},
	    {"by_speed", 3, 0, HashName("quiet")},         {"by_speed", 3.01f, 0, HashName("loud")},
	    {"by_speed", 50, 0, HashName("loud")},         {"odd_threshold", 5, 0, Key::NoValue},
	    {"no_table", 5, Results::Missing, 0},          {"nowhere", 5, Results::Missing, 0},
	    {"ground", 5, ParameterResult::NotFound, 0},
	};
	for (const Case& Each : Cases)
	{
		// The emitter is shared by all cases, so the speed of the previous one has to go before a
		// case can rely on the default.
		Emitter.Erase("speed");
		if (Each.Speed >= 0)
		{
			Emitter.SetFloat("speed", Each.Speed);
		}
		uint32_t Value = 0;
		EXPECT_EQ(GetSwitchValue(HashName(Each.Switch), Emitter, Value), Each.Expected) << Each.Switch << Each.Speed;
		EXPECT_EQ(Value, Each.Value) << Each.Switch << " at " << Each.Speed;
	}
	// Set only after the loop, whose "ground" case needs the emitter to hold no such name.
	Emitter.SetName("ground", "snow");
	uint32_t Value = 0;
	EXPECT_EQ(GetSwitchValue(HashName("ground"), Emitter, Value), 0u);
	EXPECT_EQ(Value, HashName("snow"));
	// A float is no switch value.
	Emitter.SetFloat("ground", 1.0f);
	// An entry of the wrong type answers Missing, unlike the NotFound of an emitter without the
	// entry.
	EXPECT_EQ(GetSwitchValue(HashName("ground"), Emitter, Value), Results::Missing);
}

TEST(Parameters, CollectingAndMatchingSwitchValues)
{
	EngineScope Engine;
	LoadVariablesAndSwitches();
	std::vector<uint32_t> Values;
	// Having no scene is no error; there is just nothing to collect.
	EXPECT_EQ(CollectSwitchValues(nullptr, {HashName("ground")}, Values), 0u);
	SceneWithCell Scene;
	EXPECT_EQ(CollectSwitchValues(&Scene, {HashName("ground")}, Values), ParameterResult::NoCurrentEmitterCell);
	Scene.Cell = std::make_unique<EmitterRef>();
	EXPECT_EQ(CollectSwitchValues(&Scene, {HashName("ground")}, Values), ParameterResult::NoCurrentEmitter);
	EXPECT_TRUE(Values.empty());

	auto Emitter = std::make_shared<FakeEmitter>();
	Emitter->SetName("ground", "snow");
	Emitter->SetFloat("speed", 9);
	Scene.Cell->Emitter = Emitter;
	// The value already there shows that collecting appends and does not clear the list.
	Values = {7};
	ASSERT_EQ(CollectSwitchValues(&Scene, {HashName("ground"), HashName("nowhere"), HashName("by_speed")}, Values), 0u);
	// The unknown switch still takes a place, as NoValue, so values stay aligned with the switches
	// asked for, and the call as a whole succeeds. Speed 9 is 0.9 of the range, past 0.3, hence
	// "loud".
	EXPECT_EQ(Values, (std::vector<uint32_t>{7, HashName("snow"), Key::NoValue, HashName("loud")}));

	struct Case
	{
		std::vector<uint32_t> Pattern, Values;
		// Both lists must have the same length, and AnyValue is a wildcard in the pattern only: as
		// a collected value it does not match 4.
		bool bMatch;
	} Cases[] = {{{}, {}, true},
	             {{Key::AnyValue, 5}, {123, 5}, true},
	             {{Key::AnyValue, 5}, {123, 6}, false},
	             {{5}, {5, 5}, false},
	             {{5, Key::AnyValue}, {5}, false},
	             {{4}, {Key::AnyValue}, false}};
	for (const Case& Each : Cases)
	{
		EXPECT_EQ(SwitchValuesMatch(Each.Pattern, Each.Values), Each.bMatch);
	}
}

TEST(Parameters, InheritedSettingKeys)
{
	// These settings belong to the object that states them and are not passed down.
	for (const uint32_t Own : {Key::LoopCountRandomMax, Key::LoopCountRandomMin, Key::TransitionType,
	                           Key::OptionalChildren, Key::LoopCount})
	{
		EXPECT_FALSE(IsInheritedSettingKey(Own)) << std::hex << Own;
	}
	// Even key 0 counts as inherited.
	for (const uint32_t Inherited : {Key::PropertyGain, Key::PropertyPitch, Key::Parent, 0u})
	{
		EXPECT_TRUE(IsInheritedSettingKey(Inherited)) << std::hex << Inherited;
	}
}
