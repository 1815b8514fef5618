/*
 * Turns attenuation descriptions into presets that answer how a property changes with distance,
 * and keeps a table of them by id. Creating a preset reads its distance limits, Doppler and
 * panning settings, slew and one curve per property from the description.
 * AttenuationPresetTable::Update must run for the table to follow the object database: it rebuilds
 * the presets when the database's change counter moves and refreshes them on each successful call.
 */
#include "mixer/AttenuationPreset.h"

#include "BankKeys.h"
#include "Globals.h"
#include "MathUtils.h"
#include "ObjectDatabase.h"
#include "SettingsReading.h"

#include <algorithm>

namespace aumbra
{
	namespace
	{
		const PropertyValue* SettingsOf(const ObjectDescriptionPtr& Description)
		{
			return Description ? Description->FindKey(Key::Settings) : nullptr;
		}
	} // namespace

	// Fills in the reference before calling OnDescriptionChanged, which reads the settings through
	// it.
	std::shared_ptr<AttenuationPreset> AttenuationPreset::Create(const ObjectDescriptionPtr& Description)
	{
		if (!Description)
		{
			return nullptr;
		}
		auto Preset = MakeEngineObject<AttenuationPreset>();
		Preset->Reference.DescriptionId = Description->GetIdValue();
		Preset->Reference.Description = Description;
		Preset->Reference.Version = Description->GetVersion();
		Preset->OnDescriptionChanged();
		return Preset;
	}

	void AttenuationPreset::OnDescriptionChanged()
	{
		const PropertyValue* Settings = SettingsOf(Reference.Description);
		ReadDistanceSlew(Settings);
		MaxDistance = FloatMemberOr(Settings, Key::MaxDistance, 100.0f);
		// The switch is stored as a float, so a nonzero value turns it on.
		bDopplerEnabled = FloatMemberOr(Settings, Key::DopplerEnabled, 0.0f) != 0.0f;
		DopplerScale = FloatMemberOr(Settings, Key::DopplerScale, 1.0f);
		// Set before the lookup so that a missing or non-name entry falls back to this mode and
		// not to one read earlier.
		PanningMode = Key::PanningAlways;
		if (const PropertyValue* Panning = Settings ? Settings->FindChild(Key::PanningMode) : nullptr;
		    Panning && Panning->IsName())
		{
			Panning->GetUInt(PanningMode);
		}
		BuildCurves(Settings);
	}

	// The first list item with a settings map decides the slew, and later items are not looked at.
	// Rates the item leaves out keep the values the preset already holds.
	void AttenuationPreset::ReadDistanceSlew(const PropertyValue* Settings)
	{
		const PropertyValue* List = Settings ? Settings->FindChild(Key::Modifiers) : nullptr;
		const PropertyArray* Items = nullptr;
		if (!List || !List->GetArray(Items))
		{
			return;
		}
		for (const PropertyValuePtr& Item : *Items)
		{
			const PropertyValue* ItemSettings = Item ? Item->FindChild(Key::Settings) : nullptr;
			if (!ItemSettings || !ItemSettings->IsMap())
			{
				continue;
			}
			const PropertyValue* Mode = ItemSettings->FindChild(Key::SlewMode);
			if (!Mode || !Mode->IsName())
			{
				return;
			}
			Mode->GetUInt(SlewMode);
			if (SlewMode == Key::NoValue)
			{
				return;
			}
			SlewRiseRate = FloatMemberOr(ItemSettings, Key::SlewRise, SlewRiseRate);
			SlewFallRate = FloatMemberOr(ItemSettings, Key::SlewFall, SlewFallRate);
			return;
		}
	}

	void AttenuationPreset::BuildCurves(const PropertyValue* Settings)
	{
		// Everything from an earlier build is dropped first, so a description that has lost its
		// list ends up with no curves and no flags.
		bPriorityCurve = bLowPassCurve = bHighPassCurve = bSendLevelCurve = bSpreadCurve = bVolumeCurve = false;
		Curves.clear();
		SkippedCurveItems.clear();
		PropertiesWithRefusedPoints.clear();
		const PropertyValue* List = Settings ? Settings->FindChild(Key::Modifiers) : nullptr;
		const PropertyArray* Items = nullptr;
		if (!List || !List->GetArray(Items))
		{
			return;
		}
		for (uint32_t Index = 0; Index < Items->size(); ++Index)
		{
			const PropertyValuePtr& Item = (*Items)[Index];
			const PropertyValue* ItemSettings = Item ? Item->FindChild(Key::Settings) : nullptr;
			const PropertyValue* Property = ItemSettings ? ItemSettings->FindChild(Key::Property) : nullptr;
			const PropertyValue* Points = ItemSettings ? ItemSettings->FindChild(Key::Points) : nullptr;
			// An unusable item is recorded by its index and passed over, so one bad entry does not
			// cost the preset its other curves.
			if (!Property || !Property->IsName() || !Points || !Points->IsArray())
			{
				SkippedCurveItems.push_back(Index);
				continue;
			}
			uint32_t PropertyKey = 0;
			Property->GetUInt(PropertyKey);
			uint32_t Refused = 0;
			// When two items name the same property, the later curve replaces the earlier one.
			Curves[PropertyKey] = Curve::Build(Points, &Refused);
			if (Refused != 0)
			{
				PropertiesWithRefusedPoints.push_back(PropertyKey);
			}
			switch (PropertyKey)
			{
			case Key::PropertyPriority:
				bPriorityCurve = true;
				break;
			case Key::PropertyLowPass:
				bLowPassCurve = true;
				break;
			case Key::PropertyHighPass:
				bHighPassCurve = true;
				break;
			case Key::PropertySendLevel:
				bSendLevelCurve = true;
				break;
			case Key::PropertySpread:
				bSpreadCurve = true;
				break;
			case Key::PropertyGain:
				bVolumeCurve = true;
				break;
			default:
				break;
			}
		}
	}

	void AttenuationPreset::GetDistanceSlew(uint32_t& OutMode, float& OutFallRate, float& OutRiseRate) const
	{
		OutMode = SlewMode;
		OutFallRate = SlewFallRate;
		OutRiseRate = SlewRiseRate;
	}

	bool AttenuationPreset::HasToneFilterCurve(uint32_t Property) const
	{
		if (Property == Key::PropertyHighPass)
		{
			return bHighPassCurve;
		}
		if (Property == Key::PropertyLowPass)
		{
			return bLowPassCurve;
		}
		return false;
	}

	const Curve* AttenuationPreset::FindCurve(uint32_t Property) const
	{
		const auto Found = Curves.find(Property);
		// A property without an entry and one whose stored curve is null look the same to the
		// caller.
		return Found == Curves.end() ? nullptr : Found->second.get();
	}

	float AttenuationPreset::EvaluateCurve(uint32_t Property, float Distance, float Default) const
	{
		// Curves are laid out over the distance's place between 0 and MaxDistance, not over the
		// raw distance, so changing MaxDistance stretches them.
		const float X = NormalizeInRange(Distance, 0.0f, MaxDistance);
		const Curve* Found = FindCurve(Property);
		if (!Found)
		{
			return Default;
		}
		float Value = Default;
		// Default is returned explicitly on failure, so whatever Evaluate may have written to
		// Value by then is ignored.
		return Found->Evaluate(Value, 0, X) == 0 ? Value : Default;
	}

	std::vector<uint32_t> AttenuationPreset::GetCurveProperties() const
	{
		std::vector<uint32_t> Keys;
		for (const auto& Entry : Curves)
		{
			Keys.push_back(Entry.first);
		}
		// Sorted so that callers get the same order whatever order the map iterates in.
		std::sort(Keys.begin(), Keys.end());
		return Keys;
	}

	AttenuationPresetPtr AttenuationPresetTable::Find(uint32_t PresetId) const
	{
		const auto Found = Presets.find(PresetId);
		return Found == Presets.end() ? nullptr : Found->second;
	}

	Result AttenuationPresetTable::Update()
	{
		const ObjectDatabase* Database = GObjectDatabase.Get();
		if (!Database)
		{
			return Results::NotInitialised;
		}
		const int32_t Counter = static_cast<int32_t>(*Database->GetChangeCounter());
		// The counter is stored after the whole rebuild has succeeded. An early return leaves the
		// table empty or partly filled, and the next Update starts over.
		if (Counter != SeenChangeCounter)
		{
			Presets.clear();
			DescriptionMap Copied;
			if (const Result Copy = Database->CopyAttenuationDescriptions(Copied); Copy != 0)
			{
				return Copy;
			}
			// In id order, so a failure leaves the same presets behind on every run.
			std::map<uint32_t, ObjectDescriptionPtr> Ordered(Copied.begin(), Copied.end());
			for (const auto& [Id, Description] : Ordered)
			{
				AttenuationPresetPtr Preset = AttenuationPreset::Create(Description);
				if (!Preset)
				{
					return AttenuationResult::PresetNotMade;
				}
				Presets[Id] = Preset;
			}
			SeenChangeCounter = Counter;
		}
		// Runs even when the counter has not moved, so each preset gets the chance to pick up its
		// own description's changes.
		for (const auto& Entry : Presets)
		{
			Entry.second->RefreshDescription(Key::AttenuationPresetList);
		}
		return 0;
	}
} // namespace aumbra
