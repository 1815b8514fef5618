/*
 * These containers pick one child from a list: by weighted random draw, in rotation, or by the
 * current value of a switch. Initialize runs the base setup and then LoadChildren, where each
 * container rebuilds its own list from the settings; PickChild chooses from that list. Render
 * makes no sound of its own: it writes the container's gain, filter values and mute gate into the
 * current emitter cell, under the same keys that LinkChildProperties ties to a child's properties.
 * A list loads completely or is left empty, so PickChild never works on half of one.
 */
#include "objects/SelectContainers.h"

#include "ContainerSupport.h"
#include "MathUtils.h"
#include "scene/SoundScene.h"

#include <algorithm>

namespace aumbra
{
	using containers::ItemArray;
	using containers::ReadName;

	// ---- The shared part ----

	const PropertyValue* SelectContainer::OwnSettings() const
	{
		return containers::SettingsMap(Reference.Description.get());
	}

	// Out is written only on success, so a caller's preset default survives a missing setting. Any
	// non-zero number counts as true, 0.5 included.
	Result SelectContainer::GetBoolSetting(uint32_t Key, bool& Out, bool) const
	{
		float Value = 0.0f;
		if (const Result Read = GetNumberSetting(Key, Value); Read != 0)
		{
			return Read;
		}
		Out = Value != 0.0f;
		return 0;
	}

	// Unlike the SoundObject version, this looks only at the container's own settings, never at
	// the bases, and ignores the log flag. A missing map, a missing key and a value that is no
	// number all give NoSetting.
	Result SelectContainer::GetNumberSetting(uint32_t Key, float& Out, bool) const
	{
		if (!Reference.Description)
		{
			return SoundObjectResult::NoDescription;
		}
		const PropertyValue* Settings = OwnSettings();
		const PropertyValue* Found = Settings ? Settings->FindChild(Key) : nullptr;
		return Found && Found->GetFloat(Out) ? 0 : SelectResult::NoSetting;
	}

	// The base call comes first and hands down the links this container received itself, so nested
	// containers add up. Gain gets two links because the mute gate is stored apart from the gain.
	void SelectContainer::LinkChildProperties(SoundObject& Child) const
	{
		SoundObject::LinkChildProperties(Child);
		Child.AddPropertyLink(Key::PropertyGain, Key::SelectGainParameter);
		Child.AddPropertyLink(Key::PropertyGain, Key::SelectGateParameter);
		Child.AddPropertyLink(Key::PropertyLowPass, Key::SelectLowPassParameter);
		Child.AddPropertyLink(Key::PropertyHighPass, Key::SelectHighPassParameter);
	}

	Result SelectContainer::Initialize(const ObjectDescriptionPtr& Description)
	{
		if (const Result Made = SoundObject::Initialize(Description); Made != 0)
		{
			return Made;
		}
		// The base setup has to succeed first, since LoadChildren reads the description it stores.
		return LoadChildren();
	}

	Result SelectContainer::Render(SoundScene& Scene, const PooledBufferPtr&, RenderRange& OutRange)
	{
		// The empty range tells the caller that no frames were rendered.
		OutRange = {0, 0};
		EmitterRef* Cell = Scene.GetCurrentEmitterRef();
		if (!Cell)
		{
			return SelectResult::NoEmitterCell;
		}
		bool bMuted = false;
		Cell->SetLocalValue(Key::SelectGainParameter, GetVolumeGain(Scene));
		Cell->SetLocalValue(Key::SelectLowPassParameter, GetPropertyValue(Scene, Key::PropertyLowPass));
		Cell->SetLocalValue(Key::SelectHighPassParameter, GetPropertyValue(Scene, Key::PropertyHighPass));
		// The gate closes only when the mute setting is present and non-zero; a missing one leaves
		// it at 1.
		Cell->SetLocalValue(Key::SelectGateParameter, GetBoolSetting(Key::Mute, bMuted) == 0 && bMuted ? 0.0f : 1.0f);
		return 0;
	}

	// The parts add up, with 0 standing in for whichever is absent: a setting of 300 with 100 from
	// modifiers and -50 from processors gives 350.
	float SelectContainer::GetPropertyValue(SoundScene&, uint32_t Key) const
	{
		float Own = 0.0f;
		GetNumberSetting(Key, Own);
		const float FromModifiers = Modifiers ? Modifiers->Combine(Key, 0, 0.0f) : 0.0f;
		const float FromProcessors = Processors ? Processors->Combine(Key, 0, 0.0f) : 0.0f;
		return Own + FromModifiers + FromProcessors;
	}

	// The setting is in decibels and becomes a linear factor before the modifiers multiply it, so
	// their neutral value here is 1, not 0.
	float SelectContainer::GetVolumeGain(SoundScene&) const
	{
		float Decibels = 0.0f;
		GetNumberSetting(Key::PropertyGain, Decibels);
		const float Gain = DecibelsToGain(Decibels);
		return Modifiers ? Gain * Modifiers->Combine(Key::PropertyGain, 1, 1.0f) : Gain;
	}

	// Called from SoundObject::OnDescriptionChanged. Only the container's own list is offered,
	// where the base version adds those of the base chain too.
	void SelectContainer::CollectModifierLists(std::vector<const PropertyValue*>& Out) const
	{
		const PropertyValue* Settings = OwnSettings();
		if (const PropertyValue* List = Settings ? Settings->FindChild(Key::Modifiers) : nullptr)
		{
			Out.push_back(List);
		}
	}

	// ---- Random ----

	void RandomContainer::Clear()
	{
		// TotalWeight must stay the sum of the weights in Entries, so the two are reset together.
		Entries.clear();
		TotalWeight = 0;
	}

	Result RandomContainer::LoadChildren()
	{
		Clear();
		const PropertyValue* Settings = OwnSettings();
		if (!Settings)
		{
			return SelectResult::NoSettings;
		}
		const PropertyArray* Items = ItemArray(Settings, Key::Children);
		if (!Items)
		{
			return SelectResult::BadChildren;
		}
		for (const PropertyValuePtr& Item : *Items)
		{
			auto Made = std::make_shared<Entry>();
			float Weight = 0.0f;
			const PropertyValue* WeightValue = Item ? Item->FindChild(Key::Weight) : nullptr;
			// A single child without a readable id or weight rejects the whole list.
			if (!Item || !ReadName(Item->FindChild(Key::Id), Made->ChildId) || !WeightValue || !WeightValue->GetFloat(Weight))
			{
				Clear();
				return SelectResult::BadChildren;
			}
			// Whole units only; a negative (or not-a-number) weight never picks.
			Made->Weight = Weight >= 1.0f ? uint32_t(std::min(Weight, 4294967040.0f)) : 0;
			// The weight was cut to whole units and kept below 2^32, so the cast stays in range:
			// 2.7, 0.5 and 3 become 2, 0 and 3, a total of 5.
			TotalWeight += Made->Weight;
			Entries.push_back(std::move(Made));
		}
		return 0;
	}

	// Takes the first entry whose running sum passes the draw. With weights 2, 0 and 3, a draw of
	// 7 gives 7 % 5 = 2; the sums are 2, 2 and 5, so the third child is taken. A zero weight never
	// raises the sum and so never wins.
	Result RandomContainer::ChooseByDraw(uint32_t Draw, uint32_t& OutId) const
	{
		if (TotalWeight == 0)
		{
			return SelectResult::NothingToPick;
		}
		const uint64_t Chosen = Draw % TotalWeight;
		uint64_t Sum = 0;
		for (const std::shared_ptr<Entry>& Each : Entries)
		{
			Sum += Each->Weight;
			if (Sum > Chosen)
			{
				OutId = Each->ChildId;
				return 0;
			}
		}
		return SelectResult::NothingToPick;
	}

	Result RandomContainer::PickChild(SoundScene&, uint32_t& OutId)
	{
		// Tested before drawing, so a container with nothing to pick does not use up a number of
		// the shared generator.
		if (TotalWeight == 0)
		{
			return SelectResult::NothingToPick;
		}
		return ChooseByDraw(GetSoundObjectRandom().Next(), OutId);
	}

	Result RandomContainer::GetChildIdAt(uint32_t Index, uint32_t& OutId) const
	{
		return containers::ChildIdAt(Entries, Index, OutId, SelectResult::OutsideList);
	}

	Result RandomContainer::GetChildIndex(uint32_t Id, uint32_t& OutIndex) const
	{
		return containers::ChildIndexOf(Entries, Id, OutIndex, SelectResult::NotAChild);
	}

	// ---- Sequence ----

	Result SequenceContainer::LoadChildren()
	{
		// NextIndex is left alone here; PickChild copes if the new list is shorter.
		ChildIds.clear();
		const PropertyValue* Settings = OwnSettings();
		if (!Settings)
		{
			return SelectResult::NoSettings;
		}
		const PropertyArray* Items = ItemArray(Settings, Key::Children);
		if (!Items)
		{
			return SelectResult::BadChildren;
		}
		for (const PropertyValuePtr& Item : *Items)
		{
			uint32_t Id = 0;
			if (!Item || !ReadName(Item->FindChild(Key::Id), Id))
			{
				ChildIds.clear();
				return SelectResult::BadChildren;
			}
			ChildIds.push_back(Id);
		}
		return 0;
	}

	Result SequenceContainer::PickChild(SoundScene&, uint32_t& OutId)
	{
		// An empty list loads without error but has nothing to pick.
		if (ChildIds.empty())
		{
			return SelectResult::NothingToPick;
		}
		// The index can lie past the end after a reload or after being inherited from a container
		// with a longer list.
		if (NextIndex >= ChildIds.size())
		{
			NextIndex = 0;
		}
		OutId = ChildIds[NextIndex];
		NextIndex = NextIndex + 1 == ChildIds.size() ? 0 : NextIndex + 1;
		return 0;
	}

	// Lets a replacement container go on with the child the previous one would have picked next.
	// If Previous is of another type, NextIndex keeps its value.
	Result SequenceContainer::InheritPlaybackState(SoundScene& Scene, const SoundObject& Previous, int64_t Offset)
	{
		if (const Result Inherited = SelectContainer::InheritPlaybackState(Scene, Previous, Offset); Inherited != 0)
		{
			return Inherited;
		}
		if (const auto* Before = dynamic_cast<const SequenceContainer*>(&Previous))
		{
			NextIndex = Before->NextIndex;
		}
		return 0;
	}

	Result SequenceContainer::GetChildIdAt(uint32_t Index, uint32_t& OutId) const
	{
		if (Index >= ChildIds.size())
		{
			return SelectResult::OutsideList;
		}
		OutId = ChildIds[Index];
		return 0;
	}

	// If an id is listed twice, the first place is reported: for ids 7, 9, 7 the id 7 gives index
	// 0.
	Result SequenceContainer::GetChildIndex(uint32_t Id, uint32_t& OutIndex) const
	{
		const auto Found = std::find(ChildIds.begin(), ChildIds.end(), Id);
		if (Found == ChildIds.end())
		{
			return SelectResult::NotAChild;
		}
		OutIndex = uint32_t(Found - ChildIds.begin());
		return 0;
	}

	// ---- Switch ----

	void SwitchContainer::OnDescriptionChanged()
	{
		// Zero means "not set" for both values, and PickChild refuses it. Both are cleared first
		// so that nothing from the earlier description stays behind.
		SwitchId = 0;
		DefaultValue = 0;
		GetNameSetting(Key::Switch, SwitchId);
		const PropertyValue* Settings = OwnSettings();
		if (!Settings || !ReadName(Settings->FindChild(Key::DefaultState), DefaultValue))
		{
			DefaultValue = 0;
		}
		SelectContainer::OnDescriptionChanged();
	}

	Result SwitchContainer::LoadChildren()
	{
		Entries.clear();
		const PropertyValue* Settings = OwnSettings();
		if (!Settings)
		{
			return SelectResult::NoSettings;
		}
		const PropertyArray* Items = ItemArray(Settings, Key::Children);
		if (!Items)
		{
			return SelectResult::BadChildren;
		}
		for (const PropertyValuePtr& Item : *Items)
		{
			auto Made = std::make_shared<Entry>();
			const PropertyArray* Values = Item ? ItemArray(Item.get(), Key::States) : nullptr;
			if (!Item || !ReadName(Item->FindChild(Key::Id), Made->ChildId) || !Values)
			{
				Entries.clear();
				return SelectResult::BadChildren;
			}
			for (const PropertyValuePtr& Value : *Values)
			{
				uint32_t Id = 0;
				// An unreadable state is merely skipped, while an unreadable child above rejects
				// the whole list.
				if (Value && ReadName(Value->FindChild(Key::Id), Id))
				{
					Made->Values.push_back(Id);
				}
			}
			Entries.push_back(std::move(Made));
		}
		return 0;
	}

	// When two children list the same value, the earlier one in the list wins.
	Result SwitchContainer::ChildForValue(uint32_t Value, uint32_t& OutId) const
	{
		for (const std::shared_ptr<Entry>& Each : Entries)
		{
			if (std::find(Each->Values.begin(), Each->Values.end(), Value) != Each->Values.end())
			{
				OutId = Each->ChildId;
				return 0;
			}
		}
		return SelectResult::NothingToPick;
	}

	Result SwitchContainer::PickChild(SoundScene& Scene, uint32_t& OutId)
	{
		const ParameterSource* Current = GetCurrentEmitter(Scene);
		if (SwitchId == 0 || !Current)
		{
			return SelectResult::NothingToPick;
		}
		uint32_t Value = 0;
		// The default stands in only when the lookup fails; a lookup that succeeds with 0 picks
		// nothing.
		if (GetSwitchValue(SwitchId, *Current, Value) != 0)
		{
			Value = DefaultValue;
		}
		if (Value == 0)
		{
			return SelectResult::NothingToPick;
		}
		return ChildForValue(Value, OutId);
	}

	Result SwitchContainer::GetChildIdAt(uint32_t Index, uint32_t& OutId) const
	{
		return containers::ChildIdAt(Entries, Index, OutId, SelectResult::OutsideList);
	}

	Result SwitchContainer::GetChildIndex(uint32_t Id, uint32_t& OutIndex) const
	{
		return containers::ChildIndexOf(Entries, Id, OutIndex, SelectResult::NotAChild);
	}
} // namespace aumbra
