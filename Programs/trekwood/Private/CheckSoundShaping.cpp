/*
 * Builds the parts of the loaded banks that shape a sound, using the engine's own classes, and
 * collects whatever those classes refuse. CheckSoundShaping makes three passes over the database:
 * attenuation presets, then the modifier and modulator lists of sound objects and buses, then the
 * modulator descriptions. The passes append to one fault list and carry on after a fault, so one
 * run shows them together. The list is then joined into Error, and any entry makes the check fail.
 * The two text helpers at the top have external linkage and also word the messages of other
 * checks.
 */
#include "Check.h"

#include "BankKeys.h"
#include "Globals.h"
#include "Names.h"
#include "ObjectDatabase.h"
#include "control/Modifier.h"
#include "control/Modulator.h"
#include "mixer/AttenuationPreset.h"

#include <cstdio>
#include <string>
#include <vector>

namespace Trekwood
{
	std::string SoundHex(uint32_t Value)
	{
		// Zero-padded to eight digits, so 255 becomes 0x000000ff. That is 10 characters and a
		// terminator, which fits.
		char Text[16];
		std::snprintf(Text, sizeof(Text), "0x%08x", Value);
		return Text;
	}

	// Falls back to the hexadecimal id when there is no name table or the table lacks the id, so a
	// message can be worded in either case.
	std::string SoundNameOf(uint32_t Id)
	{
		const char* Text = aumbra::GNameTable ? aumbra::GNameTable.Get()->GetName(Id) : nullptr;
		return Text ? std::string(Text) : SoundHex(Id);
	}

	namespace
	{

		// Adds one fault for each affected point. The curve is not evaluated here: the message
		// quotes the code an evaluation would give.
		void ReportUnknownShapes(const aumbra::Curve& Checked, const std::string& Where, std::vector<std::string>& Faults)
		{
			for (const uint32_t Index : Checked.FindUnknownShapes())
			{
				Faults.push_back(Where + ": point " + std::to_string(Index) + " has the unknown shape " +
				                 SoundNameOf(Checked.GetPoint(Index).Shape) + " (" + SoundResultText(aumbra::CurveResult::UnknownShape) +
				                 " when evaluated)");
			}
		}

		void ReportRefused(const std::vector<aumbra::RefusedListItem>& Refused, const std::string& Where, const char* Kind,
		                   std::vector<std::string>& Faults)
		{
			for (const aumbra::RefusedListItem& Item : Refused)
			{
				// An id of 0 counts as none, and the item is then named by its index alone:
				// "modifier item 3 refused" without a name in brackets.
				Faults.push_back(Where + ": " + Kind + " item " + std::to_string(Item.Index) +
				                 (Item.Id ? " (" + SoundNameOf(Item.Id) + ")" : std::string()) + " refused (" +
				                 SoundResultText(Item.Reason) + ")");
			}
		}

		// Returns the number of preset descriptions, including those that could not be made.
		size_t CheckPresets(const aumbra::ObjectDatabase& Database, std::vector<std::string>& Faults)
		{
			const auto Presets = Database.CopyDescriptions(aumbra::DescriptionStoreId::AttenuationPresets);
			for (const auto& [Id, Description] : Presets)
			{
				const std::string Where = "attenuation preset " + SoundNameOf(Id);
				const aumbra::AttenuationPresetPtr Preset = aumbra::AttenuationPreset::Create(Description);
				if (!Preset)
				{
					Faults.push_back(Where + ": cannot be made");
					continue;
				}
				// These items are named by index, since a refused item may lack the very property
				// name that would identify it.
				for (const uint32_t Index : Preset->GetSkippedCurveItems())
				{
					Faults.push_back(Where + ": curve item " + std::to_string(Index) +
					                 " refused (it needs a property name and a points array)");
				}
				for (const uint32_t Property : Preset->GetPropertiesWithRefusedPoints())
				{
					Faults.push_back(Where + ": curve " + SoundNameOf(Property) + " has points refused for a repeated x");
				}
				for (const uint32_t Property : Preset->GetCurveProperties())
				{
					// The property comes from the preset's own list of curves, which is why the
					// result of FindCurve is dereferenced without a test.
					ReportUnknownShapes(*Preset->FindCurve(Property), Where + ": curve " + SoundNameOf(Property), Faults);
				}
			}
			return Presets.size();
		}

		// The modifier and modulator lists of the sound objects and buses, as their owners build them.
		void CheckOwnerLists(const aumbra::ObjectDatabase& Database, size_t& OutModifierLists, size_t& OutModulatorLists,
		                     std::vector<std::string>& Faults)
		{
			for (const auto Store : {aumbra::DescriptionStoreId::SoundObjects, aumbra::DescriptionStoreId::Buses})
			{
				for (const auto& [Id, Description] : Database.CopyDescriptions(Store))
				{
					const aumbra::PropertyValue* Settings = Description->FindKey(aumbra::Key::Settings);
					if (!Settings)
					{
						// An owner without settings has no lists to build, which is not a fault.
						continue;
					}
					const std::string Where = std::string(aumbra::GetDescriptionStoreName(Store)) + " " + SoundNameOf(Id);
					const aumbra::PropertyValue* Modifiers = Settings->FindChild(aumbra::Key::Modifiers);
					// A modifier list for which UsesParameters is false is neither counted nor
					// built, so the printed number can be lower than the number of lists in the
					// banks.
					if (Modifiers && aumbra::ModifierSet::UsesParameters({Modifiers}))
					{
						++OutModifierLists;
						aumbra::ModifierSet Set;
						std::vector<aumbra::RefusedListItem> Refused;
						Set.Build({Modifiers}, &Refused);
						ReportRefused(Refused, Where, "modifier", Faults);
						for (const auto& [ModifierId, Modifier] : Set.GetModifiers())
						{
							// A modifier may come without a curve; only those with one have shapes
							// to check.
							if (Modifier->GetCurve())
							{
								ReportUnknownShapes(*Modifier->GetCurve(), Where + ": modifier " + SoundNameOf(ModifierId),
								                    Faults);
							}
						}
					}
					// Only refused items are reported for modulators. The shapes of their
					// envelopes are checked by CheckModulators, from the modulator descriptions.
					if (const aumbra::PropertyValue* Modulators = Settings->FindChild(aumbra::Key::Modulators))
					{
						++OutModulatorLists;
						aumbra::ModulatorSet Set;
						std::vector<aumbra::RefusedListItem> Refused;
						Set.Build(Modulators, &Refused);
						ReportRefused(Refused, Where, "modulator", Faults);
					}
				}
			}
		}

		// Each modulator description's envelope, on the level scale of 0 to 1.
		size_t CheckModulators(const aumbra::ObjectDatabase& Database, std::vector<std::string>& Faults)
		{
			// Load takes the range from one value and the envelope from another. No owner's list
			// item is at hand here, so Unit supplies the range, low 0 and high 1.
			aumbra::PropertyValue Unit;
			aumbra::PropertyValue Level;
			Level.MakeFloat(0.0f);
			Unit.SetChild(aumbra::Key::ModulatorLow, Level);
			Level.MakeFloat(1.0f);
			Unit.SetChild(aumbra::Key::ModulatorHigh, Level);
			const auto Modulators = Database.CopyDescriptions(aumbra::DescriptionStoreId::Modulators);
			for (const auto& [Id, Description] : Modulators)
			{
				const std::string Where = "modulator " + SoundNameOf(Id);
				const aumbra::PropertyValue* Settings = Description->FindKey(aumbra::Key::Settings);
				const aumbra::ModulatorPtr Envelope = aumbra::CreateModulator(aumbra::Key::PropertyGain);
				// Missing settings are given a result code of their own, so that one branch below
				// reports both this case and a failed load.
				const aumbra::Result Loaded =
				    Settings ? Envelope->Load(Unit, *Settings) : aumbra::ModulatorResult::NoSettings;
				if (Loaded != 0)
				{
					Faults.push_back(Where + ": no envelope (" + SoundResultText(Loaded) + ")");
					continue;
				}
				// Three breakpoints are a fault and four are enough. There is no skip here, so a
				// short envelope with an unknown shape is reported for both.
				if (Envelope->GetPoints().GetPointCount() < 4)
				{
					Faults.push_back(Where + ": " + std::to_string(Envelope->GetPoints().GetPointCount()) +
					                 " usable breakpoints, at least 4 needed");
				}
				ReportUnknownShapes(Envelope->GetPoints(), Where, Faults);
			}
			return Modulators.size();
		}
	} // namespace

	bool CheckSoundShaping(std::string& Error)
	{
		const aumbra::ObjectDatabase* Database = aumbra::GObjectDatabase.Get();
		if (!Database)
		{
			Error = "sound shaping: no sound banks loaded";
			return false;
		}
		std::vector<std::string> Faults;
		const size_t Presets = CheckPresets(*Database, Faults);
		// CheckOwnerLists only increments these two counters, so they have to start at zero.
		size_t ModifierLists = 0;
		size_t ModulatorLists = 0;
		CheckOwnerLists(*Database, ModifierLists, ModulatorLists, Faults);
		// The passes run in the order of the printed summary, and their fault lines appear in
		// Error in that same order.
		const size_t Modulators = CheckModulators(*Database, Faults);
		std::printf("Sound shaping: %zu attenuation presets, %zu modifier lists, %zu modulator lists, %zu modulators, "
		            "%zu faults\n",
		            Presets, ModifierLists, ModulatorLists, Modulators, Faults.size());
		if (!Faults.empty())
		{
			// One line each, as the check prints its faults.
			for (const std::string& Fault : Faults)
			{
				// Error is extended and not replaced, so each line after the first brings its own
				// line break.
				Error += (Error.empty() ? "sound shaping: " : "\nsound shaping: ") + Fault;
			}
			return false;
		}
		return true;
	}
} // namespace Trekwood
