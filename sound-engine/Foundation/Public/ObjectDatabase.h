#pragma once

// The engine's one store of loaded content: the loaded banks by id and, for each kind of object, the description
// in force for every object id with the overridden descriptions of other banks chained behind it.

#include "Names.h"
#include "ObjectDescription.h"
#include "PropertyValue.h"
#include "Results.h"
#include "SoundBank.h"

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace aumbra
{
	// The stores of descriptions, one per kind of object.
	enum class DescriptionStoreId : uint8_t
	{
		Actions,
		SoundObjects,
		Buses,
		Effects,
		Outputs,
		Compressors,
		AttenuationPresets,
		Variables,
		Switches,
		EmitterTemplates,
		Media,
		Modulators,
		NotificationSets,
		Count
	};
	inline constexpr size_t DescriptionStoreCount = static_cast<size_t>(DescriptionStoreId::Count);

	// Readable store names, for reports such as `trekwood check`.
	const char* GetDescriptionStoreName(DescriptionStoreId Store);

	// Parameter kinds that names resolve for.
	inline constexpr uint32_t ParameterKindSwitch = 0x61A66755;
	inline constexpr uint32_t ParameterKindVariable = 0xF8315012;
	// The member of a switch description listing its values.
	inline constexpr uint32_t SwitchValuesKey = 0x31C2774D;

	using DescriptionListEntry = std::pair<NameId, ObjectDescriptionPtr>;
	using DescriptionList = std::list<DescriptionListEntry>;
	using DescriptionMap = std::unordered_map<NameId, ObjectDescriptionPtr>;

	class ObjectDatabase
	{
	public:
		ObjectDatabase();
		~ObjectDatabase();
		ObjectDatabase(const ObjectDatabase&) = delete;
		ObjectDatabase& operator=(const ObjectDatabase&) = delete;

		// Files the bank's descriptions and keeps the bank. A loaded bank of the same id is replaced, unless it has
		// the higher priority (0x800d0007); when the new bank's lists cannot be read, the loaded one stays.
		Result AddBank(const SoundBankPtr& Bank, bool& bOutBusesChanged);
		// Removes the bank and every description it supplied; 0x80000000 when it is not loaded.
		Result RemoveBank(NameId BankId);
		// 0x800b0002 for a key that is not one of the 16 lists.
		Result AddDescription(uint32_t ListKey, const ObjectDescriptionPtr& Description);
		SoundBankPtr FindBank(NameId BankId) const;
		size_t GetBankCount() const { return Banks.size(); }

		// By kind (a list key, or a notification kind); the outputs kind gives the first output whatever the id.
		ObjectDescriptionPtr FindDescription(uint32_t Kind, NameId Id) const;
		ObjectDescriptionPtr GetSoundObjectDescription(NameId Id) const;
		ObjectDescriptionPtr GetActionDescription(NameId Id) const;
		ObjectDescriptionPtr GetCompressorDescription(NameId Id) const;
		ObjectDescriptionPtr GetEmitterTemplateDescription(NameId Id) const;
		ObjectDescriptionPtr FindEffectDescription(NameId Id) const;
		// Plain pointers: valid while the description is in force or held elsewhere; use them at once.
		ObjectDescription* FindSoundObjectDescription(NameId Id) const;
		ObjectDescription* FindVariableDescription(NameId Id) const;
		ObjectDescription* FindSwitchDescription(NameId Id) const;
		ObjectDescription* FindMediaDescription(NameId Id) const;
		ObjectDescription* FindModulatorDescription(NameId Id) const;
		ObjectDescription* FindNotificationSetDescription(NameId Id) const;
		ObjectDescription* FindOutputDescription() const;
		ObjectDescription* FindNotificationSetByName(NameId NameHash) const;

		const uint32_t* GetChangeCounter() const { return &ChangeCounter; }
		// The ids of the media descriptions in force that come from the bank, in ascending order.
		Result CollectBankMedia(NameId BankId, std::shared_ptr<std::vector<NameId>>& OutIds) const;
		Result ResolveParameterId(uint32_t ParameterKind, NameId NameHash, NameId& OutId) const;
		Result ResolveSwitchValue(NameId SwitchId, NameId ValueNameHash, PropertyValue& OutValue) const;
		Result CopyBusDescriptions(DescriptionList& OutList) const;
		Result CopyAttenuationDescriptions(DescriptionMap& OutMap) const;

		// The number of ids with a description in force in a store.
		size_t GetDescriptionCount(DescriptionStoreId Store) const;
		// The descriptions in force in a store: a listed store in its order, a keyed one by ascending id.
		std::vector<DescriptionListEntry> CopyDescriptions(DescriptionStoreId Store) const;

	private:
		class Store
		{
		public:
			explicit Store(bool bListed);
			ObjectDescriptionPtr Find(NameId Id) const;
			ObjectDescriptionPtr First() const;
			void File(NameId Id, const ObjectDescriptionPtr& Description);
			void RemoveBank(NameId BankId);
			size_t Size() const { return bListed ? Listed.size() : Keyed.size(); }
			// Heads in store order.
			template <typename Visitor>
			void ForEach(Visitor&& Visit) const
			{
				if (bListed)
				{
					for (const auto& [Id, Head] : Listed)
					{
						Visit(Id, Head);
					}
				}
				else
				{
					for (const auto& [Id, Head] : Keyed)
					{
						Visit(Id, Head);
					}
				}
			}

			bool bListed;
			DescriptionMap Keyed;
			DescriptionList Listed;
		};

		const Store& GetStore(DescriptionStoreId Id) const { return Stores[static_cast<size_t>(Id)]; }
		Store& GetStore(DescriptionStoreId Id) { return Stores[static_cast<size_t>(Id)]; }
		// The first description of a store, by id, whose name member is the given Name.
		ObjectDescription* FindHeadByName(DescriptionStoreId StoreId, NameId NameHash, bool bNeedNameId) const;

		std::unordered_map<NameId, SoundBankPtr> Banks;
		std::vector<Store> Stores;
		uint32_t ChangeCounter = 0;
	};
} // namespace aumbra
