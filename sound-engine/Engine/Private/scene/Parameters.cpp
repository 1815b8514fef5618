/*
 * Turns authored settings and live emitter parameters into smoothed values and switch choices.
 * ResolveParameterSlew finds the settings for a ParameterSlew, whose Update then moves its value
 * towards a target. GetSwitchValue reads a switch directly from the emitter, or through a variable
 * whose level it normalizes and looks up in a threshold table. CollectSwitchValues gathers those
 * results in the order asked, so that SwitchValuesMatch can compare them with a pattern by
 * position.
 */
#include "scene/Parameters.h"

#include "BankKeys.h"
#include "Globals.h"
#include "MathUtils.h"
#include "ObjectDatabase.h"

namespace aumbra
{
	void ParameterSlew::SetMode(uint32_t NewMode, float NewFallRate, float NewRiseRate)
	{
		Mode = NewMode;
		FallRate = NewFallRate;
		RiseRate = NewRiseRate;
	}

	// Leaves the slew as it was when the settings are null or carry no mode name. A rate that is
	// absent keeps its earlier value.
	void ParameterSlew::Configure(const PropertyValue* Settings)
	{
		const PropertyValue* ModeValue = Settings ? Settings->FindChild(Key::SlewMode) : nullptr;
		if (!ModeValue || !ModeValue->IsName())
		{
			return;
		}
		ModeValue->GetUInt(Mode);
		if (Mode == Key::NoValue)
		{
			return;
		}
		if (const PropertyValue* Rise = Settings->FindChild(Key::SlewRise))
		{
			Rise->GetFloat(RiseRate);
		}
		if (const PropertyValue* Fall = Settings->FindChild(Key::SlewFall))
		{
			Fall->GetFloat(FallRate);
		}
	}

	// The first call jumps straight to the target. Later calls compute Step only when the target
	// changes and reuse it until the next change, so Range and Seconds count only on the call that
	// brings a new target.
	Result ParameterSlew::Update(float NewTarget, float Range, float Seconds)
	{
		if (bFirst)
		{
			Value = Target = NewTarget;
			bFirst = false;
			return 0;
		}
		if (NewTarget == Target)
		{
			Value += Step;
		}
		else
		{
			const float Difference = NewTarget - Value;
			if (Mode == Key::SlewRateMode)
			{
				// The rates are fractions of Range per second. With Range 100, RiseRate 0.5 and
				// Seconds 0.1 the step is 5, so a rise from 0 to 12 goes 5, 10, 12.
				Step = (Difference > 0.0f ? RiseRate : -FallRate) * Range * Seconds;
			}
			else if (Mode == Key::SlewTimeMode)
			{
				// Here the rates are durations: a difference of 10 with RiseRate 2 and Seconds 0.1
				// gives a step of 0.5, or 20 updates. A zero duration leaves Time at Seconds,
				// which covers the difference in one step.
				float Time = Seconds;
				if (Difference > 0.0f && RiseRate != 0.0f)
				{
					Time = RiseRate;
				}
				else if (Difference < 0.0f && FallRate != 0.0f)
				{
					Time = FallRate;
				}
				Step = Difference * Seconds / Time;
			}
			else
			{
				Step = Difference;
			}
			Target = NewTarget;
			Value += Step;
		}
		// Step stays nonzero after the target is reached, so this clamp also holds the value there
		// on later calls.
		if ((Step > 0.0f && Value > Target) || (Step < 0.0f && Value < Target))
		{
			Value = Target;
		}
		return 0;
	}

	// The settings' own slew wins over that of the variable they name. If that variable has no
	// settings, the call fails without touching Slew.
	Result ResolveParameterSlew(const PropertyValue* Settings, uint32_t VariableKey, ParameterSlew& Slew)
	{
		if (Settings && Settings->FindChild(Key::SlewMode))
		{
			Slew.Configure(Settings);
			return 0;
		}
		const PropertyValue* Variable = Settings ? Settings->FindChild(VariableKey) : nullptr;
		if (Variable && Variable->IsName())
		{
			uint32_t VariableId = 0;
			Variable->GetUInt(VariableId);
			const ObjectDatabase* Database = GObjectDatabase.Get();
			const ObjectDescription* Description = Database ? Database->FindVariableDescription(VariableId) : nullptr;
			const PropertyValue* VariableSettings = Description ? Description->FindKey(Key::Settings) : nullptr;
			if (!VariableSettings)
			{
				return Results::Missing;
			}
			Slew.Configure(VariableSettings);
			return 0;
		}
		Slew.Configure(Settings);
		return 0;
	}

	// Out is written only once id, minimum and maximum have been read, so a failed call leaves it
	// intact. Without a default entry the minimum serves as the default.
	Result GetVariableRange(uint32_t VariableId, VariableRange& Out)
	{
		const ObjectDatabase* Database = GObjectDatabase.Get();
		const ObjectDescription* Description = Database ? Database->FindVariableDescription(VariableId) : nullptr;
		if (!Description)
		{
			return Results::Missing;
		}
		const PropertyValue* Id = Description->FindKey(Key::Id);
		const PropertyValue* Settings = Description->FindKey(Key::Settings);
		const PropertyValue* Minimum = Settings ? Settings->FindChild(Key::Minimum) : nullptr;
		const PropertyValue* Maximum = Settings ? Settings->FindChild(Key::Maximum) : nullptr;
		VariableRange Range;
		if (!Id || !Id->GetUInt(Range.Id) || !Minimum || !Minimum->GetFloat(Range.Minimum) || !Maximum ||
		    !Maximum->GetFloat(Range.Maximum))
		{
			return Results::Missing;
		}
		Range.DefaultValue = Range.Minimum;
		if (const PropertyValue* Default = Settings->FindChild(Key::DefaultValue))
		{
			Default->GetFloat(Range.DefaultValue);
		}
		Out = Range;
		return 0;
	}

	Result GetSwitchValue(uint32_t SwitchId, const ParameterSource& Emitter, uint32_t& Out)
	{
		const ObjectDatabase* Database = GObjectDatabase.Get();
		const ObjectDescription* Description = Database ? Database->FindSwitchDescription(SwitchId) : nullptr;
		if (!Description)
		{
			return Results::Missing;
		}
		const PropertyValue* Settings = Description->FindKey(Key::Settings);
		const PropertyValue* Variable = Settings ? Settings->FindChild(Key::Variable) : nullptr;
		uint32_t VariableId = 0;
		if (Variable && Variable->GetUInt(VariableId))
		{
			VariableRange Range;
			if (const Result Read = GetVariableRange(VariableId, Range); Read != 0)
			{
				return Read;
			}
			PropertyValue Current;
			Current.MakeFloat(Range.DefaultValue);
			Emitter.GetParameterValue(VariableId, Current);
			// A value of another type than a float carries no level: the default stands in for it.
			float Level = Range.DefaultValue;
			Current.GetFloat(Level);
			const float X = NormalizeInRange(Level, Range.Minimum, Range.Maximum);
			const PropertyValue* Table = Settings->FindChild(Key::Points);
			const PropertyArray* Items = nullptr;
			if (!Table || !Table->GetArray(Items))
			{
				return Results::Missing;
			}
			// The first entry whose limit is at least X wins, so the table has to be in ascending
			// order. With limits 0.3, 0.7 and 1.0, an X of 0.5 takes the second entry.
			for (const PropertyValuePtr& Item : *Items)
			{
				const PropertyValue* Threshold = Item ? Item->FindChild(Key::PointX) : nullptr;
				float Limit = 0.0f;
				if (!Threshold || !Threshold->GetFloat(Limit) || Limit < X)
				{
					continue;
				}
				const PropertyValue* Value = Item->FindChild(Key::ThresholdValue);
				Out = Key::NoValue;
				if (Value && Value->IsName())
				{
					Value->GetUInt(Out);
				}
				return 0;
			}
			return Results::Missing;
		}
		PropertyValue Current;
		if (const Result Read = Emitter.GetParameterValue(SwitchId, Current); Read != 0)
		{
			return Read;
		}
		// Only a name or an integer is a switch value.
		return Current.GetUInt(Out) ? 0 : Results::Missing;
	}

	Result CollectSwitchValues(const ParameterScene* Scene, const std::vector<uint32_t>& SwitchIds,
	                           std::vector<uint32_t>& Out)
	{
		if (!Scene)
		{
			return 0;
		}
		const EmitterRef* Cell = Scene->GetCurrentEmitterRef();
		if (!Cell)
		{
			return ParameterResult::NoCurrentEmitterCell;
		}
		if (!Cell->Emitter)
		{
			return ParameterResult::NoCurrentEmitter;
		}
		for (const uint32_t SwitchId : SwitchIds)
		{
			// A switch that can't be read still takes its place as NoValue; skipping it would
			// shift the later values against the pattern.
			uint32_t Value = Key::NoValue;
			if (GetSwitchValue(SwitchId, *Cell->Emitter, Value) != 0)
			{
				Value = Key::NoValue;
			}
			Out.push_back(Value);
		}
		return 0;
	}

	// AnyValue is a wildcard only on the pattern side: {7, AnyValue} matches {7, 3} but not {3,
	// 7}. Two empty lists match.
	bool SwitchValuesMatch(const std::vector<uint32_t>& Pattern, const std::vector<uint32_t>& Values)
	{
		if (Pattern.size() != Values.size())
		{
			return false;
		}
		for (size_t Index = 0; Index < Pattern.size(); ++Index)
		{
			if (Pattern[Index] != Values[Index] && Pattern[Index] != Key::AnyValue)
			{
				return false;
			}
		}
		return true;
	}

	// Keys are inherited unless listed here, so a new setting that must stay with its own object
	// has to be added.
	bool IsInheritedSettingKey(uint32_t SettingKey)
	{
		switch (SettingKey)
		{
		case Key::LoopCountRandomMax:
		case Key::LoopCountRandomMin:
		case Key::TransitionType:
		case Key::OptionalChildren:
		case Key::LoopCount:
			return false;
		default:
			return true;
		}
	}
} // namespace aumbra
