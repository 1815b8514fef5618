/*
 * Turns settings lists into modifiers that follow a variable or a switch, and folds their values
 * into a property such as one that is added or multiplied. ModifierSet::Build makes each modifier
 * through Modifier::Create and then Init, which must succeed before the modifier joins the set. On
 * ModifierSet::Update a modifier first moves its Slew towards the driver's present level, then
 * Evaluate turns the slewed level into Value. Combine reads those stored values, so it reflects
 * the last Update and not the emitter's state at the time of the call.
 */
#include "control/Modifier.h"

#include "BankKeys.h"
#include "MathUtils.h"
#include "SettingsReading.h"

#include <algorithm>

namespace aumbra
{
	namespace
	{
		// 2400 cents are two octaves, so ratios from 0.25 to 4 pass unchanged.
		constexpr float CentsLimit = 2400.0f;
	} // namespace

	// Picks the class from the settings but does not load them: the caller must still call Init. A
	// variable wins over a switch when both are named. Without a property, or with neither driver,
	// the result is null.
	std::shared_ptr<Modifier> Modifier::Create(const PropertyValue& Settings)
	{
		uint32_t Property = 0;
		if (!ReadNameMember(Settings, Key::Property, Property))
		{
			return nullptr;
		}
		std::shared_ptr<Modifier> Made;
		uint32_t Driver = 0;
		if (ReadNameMember(Settings, Key::Variable, Driver))
		{
			float Ratio = 0.0f;
			if (ReadFloatMember(Settings, Key::RatioFlag, Ratio) && Ratio != 0.0f)
			{
				Made = MakeEngineObject<RatioModifier>();
			}
			else
			{
				Made = MakeEngineObject<VariableModifier>();
			}
		}
		else if (ReadNameMember(Settings, Key::Switch, Driver))
		{
			Made = MakeEngineObject<SwitchModifier>();
		}
		if (Made)
		{
			Made->Property = Property;
		}
		return Made;
	}

	// The curve is loaded first, so settings without a points array fail before the slew or the
	// range is looked up. Range must be filled before UpdateVariable, which takes both its default
	// and its span from it.
	Result VariableModifier::Init(const PropertyValue& Settings)
	{
		if (const Result Loaded = Load(Settings); Loaded != 0)
		{
			return Loaded;
		}
		if (const Result Resolved = ResolveParameterSlew(&Settings, Key::Variable, Slew); Resolved != 0)
		{
			return Resolved;
		}
		uint32_t VariableId = 0;
		if (!ReadNameMember(Settings, Key::Variable, VariableId))
		{
			return Results::Missing;
		}
		return GetVariableRange(VariableId, Range);
	}

	Result VariableModifier::Load(const PropertyValue& Settings)
	{
		const PropertyValue* Points = Settings.FindChild(Key::Points);
		if (!Points || !Points->IsArray())
		{
			return CurveResult::NotAnArray;
		}
		// The curve is stored unchecked and success is returned. Should it be null, Evaluate
		// reports NoPoints and the set leaves the modifier inactive.
		ValueCurve = Curve::Build(Points);
		return 0;
	}

	Result VariableModifier::UpdateVariable(const ParameterSource& Emitter, float Seconds)
	{
		PropertyValue Current;
		Current.MakeFloat(Range.DefaultValue);
		Emitter.GetParameterValue(Range.Id, Current);
		// Only a float is a level; any other value leaves the default in force.
		float Target = Range.DefaultValue;
		Current.GetFloat(Target);
		// The full width of the variable's range goes along as the span: a variable from -10 to 30
		// passes 40.
		return Slew.Update(Target, Range.Maximum - Range.Minimum, Seconds);
	}

	Result VariableModifier::Update(const ParameterSource& Emitter, float Seconds)
	{
		return UpdateVariable(Emitter, Seconds);
	}

	Result VariableModifier::Evaluate()
	{
		if (!ValueCurve)
		{
			return CurveResult::NoPoints;
		}
		// The curve's X axis is a place within the variable's range, not the variable's own unit,
		// and it is the slewed level that is looked up.
		const float X = NormalizeInRange(Slew.GetValue(), Range.Minimum, Range.Maximum);
		return ValueCurve->Evaluate(Value, 0, X);
	}

	// No curve is loaded here, so these settings need no points; the value comes from the
	// reference alone.
	Result RatioModifier::Init(const PropertyValue& Settings)
	{
		if (const Result Resolved = ResolveParameterSlew(&Settings, Key::Variable, Slew); Resolved != 0)
		{
			return Resolved;
		}
		uint32_t VariableId = 0;
		if (!ReadNameMember(Settings, Key::Variable, VariableId))
		{
			return ModifierResult::BadRatioSettings;
		}
		if (const Result Read = GetVariableRange(VariableId, Range); Read != 0)
		{
			return Read;
		}
		if (!ReadFloatMember(Settings, Key::RatioReference, Reference))
		{
			return ModifierResult::BadRatioSettings;
		}
		return 0;
	}

	Result RatioModifier::Evaluate()
	{
		// A reference of 0 would divide by zero, so it counts as ratio 1, which is no pitch
		// change. With reference 100, a level of 200 gives ratio 2 and 1200 cents.
		const float Ratio = Reference == 0.0f ? 1.0f : Slew.GetValue() / Reference;
		float Cents = RatioToCents(Ratio);
		// A ratio at or below 0 has no pitch; it takes the lower limit instead of infinity or NaN.
		if (!(Cents >= -CentsLimit))
		{
			// The test above is negated because a comparison with NaN is false, which brings NaN
			// here as well.
			Cents = -CentsLimit;
		}
		Value = std::min(Cents, CentsLimit);
		return 0;
	}

	Result SwitchModifier::Init(const PropertyValue& Settings)
	{
		if (const Result Loaded = Load(Settings); Loaded != 0)
		{
			return Loaded;
		}
		if (const Result Resolved = ResolveParameterSlew(&Settings, Key::Variable, Slew); Resolved != 0)
		{
			return Resolved;
		}
		return ReadNameMember(Settings, Key::Switch, Switch) ? 0 : Results::Missing;
	}

	// Fills Table, which Update searches by switch value, along with the curve that Evaluate reads
	// and the span the slew gets.
	Result SwitchModifier::Load(const PropertyValue& Settings)
	{
		const PropertyValue* Items = Settings.FindChild(Key::SwitchTable);
		const PropertyArray* Array = nullptr;
		if (!Items || !Items->GetArray(Array))
		{
			return CurveResult::NotAnArray;
		}
		auto Made = MakeEngineObject<Curve>();
		Span = 0.0f;
		Table.clear();
		bool bAny = false;
		float Highest = 0.0f;
		float Lowest = 0.0f;
		for (const PropertyValuePtr& Item : *Array)
		{
			const PropertyValue* SwitchValue = Item ? Item->FindChild(Key::SwitchTableValue) : nullptr;
			uint32_t Value = 0;
			// A name, or an integer as the engine's integer calls store them.
			if (!SwitchValue || !SwitchValue->GetUInt(Value))
			{
				// An entry without a readable switch value refuses the whole table, while one that
				// lacks just its level is skipped.
				return Results::Missing;
			}
			float Level = 0.0f;
			if (!ReadFloatMember(*Item, Key::SwitchTableLevel, Level))
			{
				continue;
			}
			// X equals Y in these points, so a linear reading returns its input: halfway between
			// levels -6 and 0, a slewed -3 reads as -3.
			Made->AddPoint({Level, Level, Key::ShapeLinear});
			// When a switch value appears twice, the later level wins in the table, though both
			// levels count for the curve and the span.
			Table[Value] = Level;
			// The first level sets both bounds; otherwise the starting 0 would pass for a lowest
			// level in a table of 2 and 5.
			Highest = bAny ? std::max(Highest, Level) : Level;
			Lowest = bAny ? std::min(Lowest, Level) : Level;
			bAny = true;
		}
		// The upper bound is at least 0. Levels -12 and -6 give a span of 12, levels 2 and 5 a
		// span of 3, and a single level of 4 a span of 0.
		Highest = std::max(Highest, 0.0f);
		if (bAny && Highest > Lowest)
		{
			Span = Highest - Lowest;
		}
		ValueCurve = Made;
		return 0;
	}

	// Either early return leaves the slew where it was, and the set then treats the modifier as
	// inactive for this update.
	Result SwitchModifier::Update(const ParameterSource& Emitter, float Seconds)
	{
		uint32_t Current = 0;
		if (const Result Read = GetSwitchValue(Switch, Emitter, Current); Read != 0)
		{
			return Read;
		}
		const auto Found = Table.find(Current);
		if (Found == Table.end())
		{
			return ModifierResult::SwitchValueNotInTable;
		}
		return Slew.Update(Found->second, Span, Seconds);
	}

	Result SwitchModifier::Evaluate()
	{
		if (!ValueCurve)
		{
			return CurveResult::NoPoints;
		}
		return ValueCurve->Evaluate(Value, 0, Slew.GetValue());
	}

	std::shared_ptr<ModifierSet> ModifierSet::Create(const std::vector<const PropertyValue*>& Lists)
	{
		auto Set = MakeEngineObject<ModifierSet>();
		return Set->Build(Lists) == 0 ? Set : nullptr;
	}

	// Failures have two weights. An item without a settings map, or one that makes no modifier,
	// ends the build with an error, and Create then returns null. An item whose Init fails is
	// recorded and left out, and the build goes on. Refused may be null.
	Result ModifierSet::Build(const std::vector<const PropertyValue*>& Lists, std::vector<RefusedListItem>* Refused)
	{
		Modifiers.clear();
		for (const PropertyValue* List : Lists)
		{
			const PropertyArray* Items = nullptr;
			if (!List || !List->GetArray(Items))
			{
				continue;
			}
			for (uint32_t Index = 0; Index < Items->size(); ++Index)
			{
				const PropertyValuePtr& Item = (*Items)[Index];
				uint32_t Id = 0;
				if (!Item || !ReadNameMember(*Item, Key::Id, Id))
				{
					continue;
				}
				const PropertyValue* Settings = Item->FindChild(Key::Settings);
				if (!Settings || !Settings->IsMap())
				{
					if (Refused)
					{
						Refused->push_back({Id, Index, ModifierResult::NoSettings});
					}
					return ModifierResult::NoSettings;
				}
				ModifierPtr Made = Modifier::Create(*Settings);
				if (!Made)
				{
					if (Refused)
					{
						Refused->push_back({Id, Index, ModifierResult::ItemMakesNoModifier});
					}
					return ModifierResult::ItemMakesNoModifier;
				}
				if (const Result Initialised = Made->Init(*Settings); Initialised != 0)
				{
					if (Refused)
					{
						Refused->push_back({Id, Index, Initialised});
					}
					continue;
				}
				const auto Same = std::find_if(Modifiers.begin(), Modifiers.end(),
				                               [Id](const auto& Entry) { return Entry.first == Id; });
				if (Same != Modifiers.end())
				{
					// A later item with the same id takes over the earlier one's slot. A refused
					// item does not get this far, so a failed override leaves the earlier modifier
					// in force.
					Same->second = std::move(Made);
				}
				else
				{
					Modifiers.emplace_back(Id, std::move(Made));
				}
			}
		}
		return 0;
	}

	// Answers from the settings alone, without building anything. An item that names a driver
	// counts even if Build would refuse it.
	bool ModifierSet::UsesParameters(const std::vector<const PropertyValue*>& Lists)
	{
		for (const PropertyValue* List : Lists)
		{
			const PropertyArray* Items = nullptr;
			if (!List || !List->GetArray(Items))
			{
				continue;
			}
			for (const PropertyValuePtr& Item : *Items)
			{
				const PropertyValue* Settings = Item ? Item->FindChild(Key::Settings) : nullptr;
				uint32_t Driver = 0;
				if (Settings && (ReadNameMember(*Settings, Key::Variable, Driver) || ReadNameMember(*Settings, Key::Switch, Driver)))
				{
					return true;
				}
			}
		}
		return false;
	}

	void ModifierSet::Update(const ParameterSource& Emitter, float Seconds)
	{
		for (const auto& Entry : Modifiers)
		{
			Modifier& Each = *Entry.second;
			// Cleared first, so a modifier that fails in either step stays inactive and Combine
			// does not use its old value.
			Each.SetActive(false);
			if (Each.Update(Emitter, Seconds) == 0 && Each.Evaluate() == 0)
			{
				Each.SetActive(true);
			}
		}
	}

	float ModifierSet::Combine(uint32_t Property, uint32_t Mode, float Base) const
	{
		if (Mode != static_cast<uint32_t>(CombineMode::Add) && Mode != static_cast<uint32_t>(CombineMode::Multiply))
		{
			return Base;
		}
		float Combined = Base;
		for (const auto& Entry : Modifiers)
		{
			const Modifier& Each = *Entry.second;
			if (Each.GetProperty() != Property)
			{
				continue;
			}
			// An inactive modifier contributes Base as its term. That changes nothing when Base is
			// 0 for adding or 1 for multiplying.
			const float Term = Each.IsActive() ? Each.GetValue() : Base;
			Combined = Mode == static_cast<uint32_t>(CombineMode::Add) ? Combined + Term : Combined * Term;
		}
		return Combined;
	}
} // namespace aumbra
