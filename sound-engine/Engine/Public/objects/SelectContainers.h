#pragma once

// Containers that choose one child id when asked and play nothing themselves: a segment's tracks. The chosen
// child is made by the asker with the select container as its parent and owner; the container then publishes its
// volume, its two filter amounts and a gate on the emitter's pass-local values in every render, and the child's
// properties are linked to them.
//
// RandomContainer picks by weight from the shared sound-object generator, SequenceContainer in list order (a
// replacement instance goes on where the previous one stopped), SwitchContainer the first child whose value list
// holds the switch's current value.

#include "objects/SoundObject.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace aumbra
{
	namespace SelectResult
	{
		inline constexpr Result NoSettings = 0x80080002;
		inline constexpr Result NoSetting = 0x80080004;
		inline constexpr Result OutsideList = 0x80080023;
		inline constexpr Result BadChildren = 0x80080032;
		inline constexpr Result NothingToPick = 0x80080033;
		inline constexpr Result NotAChild = 0x80080034;
		inline constexpr Result NoEmitterCell = 0x80100005;
	} // namespace SelectResult

	class SelectContainer : public SoundObject
	{
	public:
		// Own settings only: a select container's properties are not inherited from its base descriptions.
		Result GetBoolSetting(uint32_t Key, bool& Out, bool bLog = false) const override;
		Result GetNumberSetting(uint32_t Key, float& Out, bool bLog = false) const override;
		void LinkChildProperties(SoundObject& Child) const override;
		Result Initialize(const ObjectDescriptionPtr& Description) override;
		// Publishes the parameters; never advances.
		Result Render(SoundScene& Scene, const PooledBufferPtr& Gain, RenderRange& OutRange) override;
		float GetPropertyValue(SoundScene& Scene, uint32_t Key) const override;
		float GetVolumeGain(SoundScene& Scene) const override;
		void CollectModifierLists(std::vector<const PropertyValue*>& Out) const override;
		bool SupportsModifiers() const override { return true; }

		virtual Result PickChild(SoundScene& Scene, uint32_t& OutId) = 0;
		virtual Result GetChildIdAt(uint32_t Index, uint32_t& OutId) const = 0;
		virtual Result GetChildIndex(uint32_t Id, uint32_t& OutIndex) const = 0;
		virtual Result LoadChildren() { return 0; }

	protected:
		// The array of child items of the own settings; null when the settings or the list are missing.
		const PropertyValue* OwnSettings() const;
	};

	class RandomContainer : public SelectContainer
	{
	public:
		struct Entry
		{
			uint32_t ChildId = 0;
			uint32_t Weight = 0;
		};

		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteSoundObject<RandomContainer>; }
		Result PickChild(SoundScene& Scene, uint32_t& OutId) override;
		Result GetChildIdAt(uint32_t Index, uint32_t& OutId) const override;
		Result GetChildIndex(uint32_t Id, uint32_t& OutIndex) const override;
		Result LoadChildren() override;

		// The child a draw of the generator chooses: draw modulo the total weight, walked through the entries.
		Result ChooseByDraw(uint32_t Draw, uint32_t& OutId) const;
		const std::vector<std::shared_ptr<Entry>>& GetEntries() const { return Entries; }
		uint64_t GetTotalWeight() const { return TotalWeight; }

	private:
		void Clear();

		std::vector<std::shared_ptr<Entry>> Entries;
		uint64_t TotalWeight = 0;
	};

	class SequenceContainer : public SelectContainer
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteSoundObject<SequenceContainer>; }
		Result InheritPlaybackState(SoundScene& Scene, const SoundObject& Previous, int64_t Offset) override;
		Result PickChild(SoundScene& Scene, uint32_t& OutId) override;
		Result GetChildIdAt(uint32_t Index, uint32_t& OutId) const override;
		Result GetChildIndex(uint32_t Id, uint32_t& OutIndex) const override;
		Result LoadChildren() override;

		uint64_t GetNextIndex() const { return NextIndex; }

	private:
		std::vector<uint32_t> ChildIds;
		uint64_t NextIndex = 0;
	};

	class SwitchContainer : public SelectContainer
	{
	public:
		struct Entry
		{
			uint32_t ChildId = 0;
			std::vector<uint32_t> Values;
		};

		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteSoundObject<SwitchContainer>; }
		void OnDescriptionChanged() override;
		Result PickChild(SoundScene& Scene, uint32_t& OutId) override;
		Result GetChildIdAt(uint32_t Index, uint32_t& OutId) const override;
		Result GetChildIndex(uint32_t Id, uint32_t& OutIndex) const override;
		Result LoadChildren() override;

		// The first entry listing the value; 0x80080033 for none.
		Result ChildForValue(uint32_t Value, uint32_t& OutId) const;
		uint32_t GetSwitchId() const { return SwitchId; }
		uint32_t GetDefaultValue() const { return DefaultValue; }

	private:
		std::vector<std::shared_ptr<Entry>> Entries;
		uint32_t SwitchId = 0;
		uint32_t DefaultValue = 0;
	};
} // namespace aumbra
