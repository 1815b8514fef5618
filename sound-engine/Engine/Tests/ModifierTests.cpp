// Modifiers: building sets from modifier lists, the three classes driven by a fake emitter, and combining in list
// order.

#include "EngineTestSupport.h"
#include "control/Modifier.h"

using namespace aumbra;
using namespace aumbra::test;

namespace
{
	// Settings holds key and value pairs whose values are already rendered as bank text, so
	// callers wrap them with Str, Num or Arr first.
	std::string Item(const std::string& Id, std::vector<std::pair<const char*, std::string>> Settings)
	{
		return Described(Id, Obj(Settings));
	}

	// The item names no slew of its own, so the glide set on the variable "speed" in LoadList
	// applies to the curve.
	std::string VariableItem(const std::string& Id, const char* Property, const std::string& Points)
	{
		return Item(Id, {{KeyText::Property, Str(Property)}, {KeyText::Variable, Str("speed")}, {KeyText::Points, Points}});
	}

	std::string SwitchTable(const std::vector<std::pair<const char*, double>>& Entries)
	{
		std::vector<std::string> Items;
		for (const auto& [Value, Level] : Entries)
		{
			Items.push_back(Obj({{KeyText::SwitchTableValue, Str(Value)}, {KeyText::SwitchTableLevel, Num(Level)}}));
		}
		return Arr(Items);
	}

	// A sound description whose modifier list is Items, loaded; the list as the set reads it.
	const PropertyValue* LoadList(const std::vector<std::string>& Items)
	{
		// The items refer to "speed" and "ground" by name, so both are declared in the same bank
		// as the owner. The rate slew of 0.1 sits on the variable; an item overrides it by giving
		// its own slew mode.
		TestBank("modifiers")
		    .List(KeyText::VariableList,
		          {Variable("speed", 0, 10, {{KeyText::SlewMode, Str(KeyText::SlewRateMode)}, {KeyText::SlewRise, Num(0.1)},
		                                      {KeyText::SlewFall, Num(0.1)}})})
		    .List(KeyText::SwitchList, {Described("ground", Obj({}))})
		    .List(KeyText::SoundObjectList, {Described("owner", Obj({{KeyText::Modifiers, Arr(Items)}}))})
		    .Load();
		const ObjectDescription* Owner = GObjectDatabase.Get()->FindSoundObjectDescription(HashName("owner"));
		// A missing owner gives null instead of a list, which callers that need the list catch
		// with their ASSERT.
		return Owner ? Owner->FindKey(Key::Settings)->FindChild(Key::Modifiers) : nullptr;
	}
} // namespace

TEST(ModifierSet, BuildsInListOrderAndStopsAtBadItems)
{
	EngineScope Engine;
	const std::string Ramp = Arr({Point(0, 0), Point(1, 1)});
	// Expected is what Build returns and Ids are the entries left in the set afterwards. The two
	// are independent: an item whose init fails is dropped with result 0, while an item without a
	// property ends the build with an error but keeps "first" and never reaches "late".
	struct Case
	{
		const char* Name;
		std::vector<std::string> Items;
		Result Expected;
		std::vector<const char*> Ids;
	} Cases[] = {
	    {"kinds and a replaced id",
	     {VariableItem("b", KeyText::PropertyGain, Ramp),
	      Item("ratio", {{KeyText::Property, Str(KeyText::PropertyPitch)}, {KeyText::Variable, Str("speed")},
	                     {KeyText::RatioFlag, Num(1)}, {KeyText::RatioReference, Num(2)}}),
	      Item("a", {{KeyText::Property, Str(KeyText::PropertyGain)}, {KeyText::Switch, Str("ground")},
	                 {KeyText::SwitchTable, SwitchTable({{"grass", 1}})}}),
	      VariableItem("b", KeyText::PropertyLowPass, Ramp), Obj({{KeyText::Label, Str("no id: skipped")}})},
	     0,
	     {"b", "ratio", "a"}},
	    {"init failures are left out",
	     {Item("unknown_variable", {{KeyText::Property, Str(KeyText::PropertyGain)}, {KeyText::Variable, Str("nowhere")},
	                                {KeyText::Points, Ramp}}),
	      Item("no_points", {{KeyText::Property, Str(KeyText::PropertyGain)}, {KeyText::Variable, Str("speed")}}),
	      Item("ratio_without_reference", {{KeyText::Property, Str(KeyText::PropertyPitch)}, {KeyText::Variable, Str("speed")},
	                                       {KeyText::RatioFlag, Num(1)}}),
	      VariableItem("kept", KeyText::PropertyGain, Ramp)},
	     0,
	     {"kept"}},
	    {"no property", {VariableItem("first", KeyText::PropertyGain, Ramp), Item("bad", {{KeyText::Variable, Str("speed")}}),
	                     VariableItem("late", KeyText::PropertyGain, Ramp)},
	     ModifierResult::ItemMakesNoModifier, {"first"}},
	    {"no settings", {Obj({{KeyText::Id, Str("bare")}})}, ModifierResult::NoSettings, {}},
	};
	for (const Case& Each : Cases)
	{
		const PropertyValue* List = LoadList(Each.Items);
		ASSERT_TRUE(List) << Each.Name;
		ModifierSet Set;
		std::vector<RefusedListItem> Refused;
		// Build keeps the entries made before an error, so the ids are compared for the failing
		// cases too.
		EXPECT_EQ(Set.Build({List}, &Refused), Each.Expected) << Each.Name;
		std::vector<uint32_t> Ids;
		for (const auto& Entry : Set.GetModifiers())
		{
			// Entries are keyed by the hash of the item id. In the first case "b" occurs twice in
			// the list but once here, still in its first place, giving b, ratio, a.
			Ids.push_back(Entry.first);
		}
		std::vector<uint32_t> Expected;
		for (const char* Id : Each.Ids)
		{
			Expected.push_back(HashName(Id));
		}
		EXPECT_EQ(Ids, Expected) << Each.Name;
		// Create is stricter than Build: where Build returns an error and keeps a partial set,
		// Create hands out no set.
		EXPECT_EQ(ModifierSet::Create({List}) != nullptr, Each.Expected == 0) << Each.Name;
		// The next round loads a bank of the same name with other items, so this one is removed
		// first. List points into the bank's description and is not used after this.
		GObjectDatabase.Get()->RemoveBank(HashName("modifiers"));
	}
}

TEST(ModifierSet, UsesParametersOnlyForVariablesAndSwitches)
{
	EngineScope Engine;
	// The answer depends on the Variable and Switch keys alone: items without a property still
	// count, and a variable given as the number 3 instead of a name does not.
	const std::pair<std::vector<std::string>, bool> Cases[] = {
	    {{Item("fixed", {{KeyText::Property, Str(KeyText::PropertyGain)}})}, false},
	    {{Item("fixed", {{KeyText::Property, Str(KeyText::PropertyGain)}}), Item("by_switch", {{KeyText::Switch, Str("ground")}})},
	     true},
	    {{Item("by_variable", {{KeyText::Variable, Str("speed")}})}, true},
	    {{Item("number", {{KeyText::Variable, Num(3)}})}, false},
	};
	for (const auto& [Items, bUses] : Cases)
	{
		// The null second list stands for an absent modifier list and must not change the answer.
		EXPECT_EQ(ModifierSet::UsesParameters({LoadList(Items), nullptr}), bUses) << Items.size();
		GObjectDatabase.Get()->RemoveBank(HashName("modifiers"));
	}
}

TEST(ModifierSet, VariableAndRatioModifiersFollowTheEmitter)
{
	EngineScope Engine;
	// The pitch item sets its slew mode to NoValue, which overrides the variable's rate slew. The
	// two modifiers thus read the same "speed" but reach a new value at different times.
	const PropertyValue* List = LoadList(
	    {VariableItem("volume", KeyText::PropertyGain, Arr({Point(0, 0.5), Point(1, 2)})),
	     Item("pitch", {{KeyText::Property, Str(KeyText::PropertyPitch)}, {KeyText::Variable, Str("speed")},
	                    {KeyText::RatioFlag, Num(1)}, {KeyText::RatioReference, Num(2)}, {KeyText::SlewMode, Str(KeyText::NoValue)}})});
	const auto Set = ModifierSet::Create({List});
	ASSERT_TRUE(Set);
	FakeEmitter Emitter;
	// Without a value the default (the minimum, 0) stands: the curve's value at 0.
	Set->Update(Emitter, 0.1f);
	// Combine takes the property, a mode and the base value. Mode 1 is used with base 1, which
	// leaves a product unchanged, and mode 0 with base 0, which leaves a sum unchanged, so the
	// result shows the modifier's own value.
	EXPECT_EQ(Set->Combine(Key::PropertyGain, 1, 1.0f), 0.5f);
	// Speed 0 over reference 2 gives the ratio 0, which has no finite pitch, so the lower limit of
	// -2400 cents stands.
	EXPECT_EQ(Set->Combine(Key::PropertyPitch, 0, 0.0f), -2400.0f);

	// The steps run in order on one set, so each gain starts from the last. Speed 8 aims at 0.8 of
	// the curve but gets only 0.1 further per second; in the last step speed 1 aims at 0.1 and the
	// glide has fallen from 0.3 to 0.2. Cents are 1200 * log2(speed / 2): 8 gives 2400, 1 gives
	// -1200, and 16 is cut to 2400.
	struct Step
	{
		float Speed;
		float Gain;
		float Cents;
	} Steps[] = {
	    // The gain glides at 0.1 of the range per second (1 unit in 1 s); the ratio's slew follows at once.
	    {8, 0.5f + 1.5f * 0.1f, 2400},
	    {8, 0.5f + 1.5f * 0.2f, 2400},
	    {16, 0.5f + 1.5f * 0.3f, 2400},
	    {1, 0.5f + 1.5f * 0.2f, -1200},
	};
	for (const Step& Each : Steps)
	{
		Emitter.SetFloat("speed", Each.Speed);
		Set->Update(Emitter, 1.0f);
		EXPECT_FLOAT_EQ(Set->Combine(Key::PropertyGain, 1, 1.0f), Each.Gain) << Each.Speed;
		EXPECT_FLOAT_EQ(Set->Combine(Key::PropertyPitch, 0, 0.0f), Each.Cents) << Each.Speed;
	}
	// Other modes and other properties leave the base alone.
	EXPECT_EQ(Set->Combine(Key::PropertyPitch, 2, 7.0f), 7.0f);
	EXPECT_EQ(Set->Combine(Key::PropertyLowPass, 0, 3.0f), 3.0f);
}

// A ratio becomes 1200 * log2(speed / reference) cents, held within two octaves either way. Speed
// 4 over 2 gives 1200; 8 over 1 would give 3600 and is cut to 2400. Reference 0 gives no shift,
// and speed 0 gives the lower limit.
TEST(ModifierSet, RatioCentsAreLimited)
{
	EngineScope Engine;
	struct Case
	{
		double Reference;
		float Speed;
		float Cents;
	} Cases[] = {{2, 8, 2400}, {1, 8, 2400}, {0, 8, 0}, {4, 1, -2400}, {4, 0, -2400}, {2, 4, 1200}};
	for (const Case& Each : Cases)
	{
		const PropertyValue* List = LoadList({Item("pitch", {{KeyText::Property, Str(KeyText::PropertyPitch)},
		                                                     {KeyText::Variable, Str("speed")},
		                                                     {KeyText::RatioFlag, Num(1)},
		                                                     {KeyText::RatioReference, Num(Each.Reference)}})});
		const auto Set = ModifierSet::Create({List});
		ASSERT_TRUE(Set);
		FakeEmitter Emitter;
		Emitter.SetFloat("speed", Each.Speed);
		// The first update takes the emitter's value at once, without a glide. At the variable's
		// rate, 0.1 s would move the speed by only 0.1 and the expected cents would not be
		// reached.
		Set->Update(Emitter, 0.1f);
		EXPECT_FLOAT_EQ(Set->Combine(Key::PropertyPitch, 0, 0.0f), Each.Cents) << Each.Reference << " " << Each.Speed;
		GObjectDatabase.Get()->RemoveBank(HashName("modifiers"));
	}
}

TEST(ModifierSet, SwitchModifiersGlideBetweenTableValues)
{
	EngineScope Engine;
	const PropertyValue* List = LoadList(
	    {Item("by_ground", {{KeyText::Property, Str(KeyText::PropertyLowPass)}, {KeyText::Switch, Str("ground")},
	                        {KeyText::SwitchTable, SwitchTable({{"grass", 2}, {"snow", 8}})},
	                        {KeyText::SlewMode, Str(KeyText::SlewRateMode)}, {KeyText::SlewRise, Num(0.25)},
	                        {KeyText::SlewFall, Num(0.25)}}),
	     Item("negative", {{KeyText::Property, Str(KeyText::PropertyHighPass)}, {KeyText::Switch, Str("ground")},
	                       {KeyText::SwitchTable, SwitchTable({{"grass", -6}, {"snow", -2}})}})});
	const auto Set = ModifierSet::Create({List});
	ASSERT_TRUE(Set);
	ASSERT_EQ(Set->GetCount(), 2u);
	// The cast holds because both items name a switch. The slew rate is a share of this span. For
	// the first table it is 8 - 2 = 6; for the second the expected 6 is the distance from -6 up to
	// 0, not the 4 between its two levels.
	EXPECT_EQ(static_cast<const SwitchModifier&>(*Set->GetModifiers()[0].second).GetSpan(), 6.0f);
	EXPECT_EQ(static_cast<const SwitchModifier&>(*Set->GetModifiers()[1].second).GetSpan(), 6.0f);

	FakeEmitter Emitter;
	Emitter.SetName("ground", "grass");
	// As with variables, the first value is taken at once, so the glide below starts from exactly
	// 2.
	Set->Update(Emitter, 1.0f);
	EXPECT_EQ(Set->Combine(Key::PropertyLowPass, 0, 0.0f), 2.0f);
	// Towards 8 at 0.25 of the span (6) per second, never past it.
	Emitter.SetName("ground", "snow");
	// Each second adds 0.25 * 6 = 1.5, so 8 is reached after four updates; the fifth shows that it
	// holds there. These steps are exact in binary, which allows EXPECT_EQ.
	for (const float Expected : {3.5f, 5.0f, 6.5f, 8.0f, 8.0f})
	{
		Set->Update(Emitter, 1.0f);
		EXPECT_EQ(Set->Combine(Key::PropertyLowPass, 0, 0.0f), Expected);
	}
	// A value outside the table, or no value, makes the modifier inactive: the base stands.
	Emitter.SetName("ground", "mud");
	// The emitter's change reaches the modifier only through Update, so the set must be updated
	// before the base is seen again.
	Set->Update(Emitter, 1.0f);
	EXPECT_EQ(Set->Combine(Key::PropertyLowPass, 0, 0.0f), 0.0f);
	EXPECT_FALSE(Set->GetModifiers()[0].second->IsActive());
	Emitter.Erase("ground");
	Set->Update(Emitter, 1.0f);
	EXPECT_EQ(Set->Combine(Key::PropertyLowPass, 1, 1.0f), 1.0f);
}

TEST(ModifierSet, CombinesTermsInListOrder)
{
	EngineScope Engine;
	// The curves are flat, so the value of "speed" does not matter and each modifier contributes a
	// constant.
	const PropertyValue* List = LoadList(
	    {VariableItem("three", KeyText::PropertyGain, Arr({Point(0, 3), Point(1, 3)})),
	     VariableItem("minus_one", KeyText::PropertyGain, Arr({Point(0, -1), Point(1, -1)})),
	     VariableItem("half", KeyText::PropertyPitch, Arr({Point(0, 0.5), Point(1, 0.5)})),
	     Item("inactive", {{KeyText::Property, Str(KeyText::PropertyPitch)}, {KeyText::Switch, Str("ground")},
	                       {KeyText::SwitchTable, SwitchTable({{"grass", 4}})}})});
	const auto Set = ModifierSet::Create({List});
	ASSERT_TRUE(Set);
	FakeEmitter Emitter;
	Set->Update(Emitter, 0.1f);
	// Both gain terms apply to the base: 0 + 3 - 1 = 2.
	EXPECT_EQ(Set->Combine(Key::PropertyGain, 0, 0.0f), 2.0f);
	// The emitter has no "ground" value, so the switch modifier is inactive and its 4 stays out of
	// the result; only the 0.5 acts on the base of 1.
	EXPECT_EQ(Set->Combine(Key::PropertyPitch, 1, 1.0f), 0.5f);
}
