/*
 * Keeps the descriptions of all loaded sound banks in one store per category and answers lookups
 * by id or name hash. A bank is read completely, then each description is routed by its list key
 * to a store, where descriptions with the same id form a chain headed by the one in force. Lookups
 * see the head; removing a bank takes its descriptions out of the chains and lets the next one
 * move up. Nothing here locks, so callers must keep changes and lookups apart.
 */
#include "ObjectDatabase.h"

#include "Globals.h"

#include <algorithm>

namespace aumbra
{
	namespace
	{
		struct StoreSchema
		{
			DescriptionStoreId Store;
			const char* Name;
			// Listed stores are linked lists searched from the front, with new ids placed first;
			// the others are hash maps without a useful order.
			bool bListed;
			// Notification sets stay until the database goes.
			bool bRemovedWithBank;
		};

		// The order must follow the values of DescriptionStoreId: names are looked up by that
		// value as an index, and the constructor creates the stores in this sequence.
		constexpr std::array<StoreSchema, DescriptionStoreCount> StoreSchemas = {{
		    {DescriptionStoreId::Actions, "actions", false, true},
		    {DescriptionStoreId::SoundObjects, "sound objects", false, true},
		    {DescriptionStoreId::Buses, "buses", true, true},
		    {DescriptionStoreId::Effects, "effects", true, true},
		    {DescriptionStoreId::Outputs, "outputs", true, true},
		    {DescriptionStoreId::Compressors, "compressors", false, true},
		    {DescriptionStoreId::AttenuationPresets, "attenuation presets", false, true},
		    {DescriptionStoreId::Variables, "variables", false, true},
		    {DescriptionStoreId::Switches, "switches", false, true},
		    {DescriptionStoreId::EmitterTemplates, "emitter templates", false, true},
		    {DescriptionStoreId::Media, "media", false, true},
		    {DescriptionStoreId::Modulators, "modulators", false, true},
		    {DescriptionStoreId::NotificationSets, "notification sets", false, false},
		}};

		// A key can serve as list key, as kind or as both, so the two uses are flagged separately.
		struct KeyRoute
		{
			uint32_t Key;
			DescriptionStoreId Store;
			bool bListKey; // files descriptions of bank lists
			bool bKind;    // a kind that FindDescription answers for
		};

		// Which list keys fill which store, and which keys FindDescription takes as kinds.
		constexpr KeyRoute KeyRoutes[] = {
		    {0x0548F1EF, DescriptionStoreId::Actions, true, true},
		    {0x91ACA40B, DescriptionStoreId::SoundObjects, true, true},
		    {0xF534128C, DescriptionStoreId::SoundObjects, true, false},
		    {0x679F46E9, DescriptionStoreId::SoundObjects, true, false},
		    {0x528E1997, DescriptionStoreId::SoundObjects, true, false},
		    {0xFE00EAF3, DescriptionStoreId::Buses, true, true},
		    {0xE488E1E7, DescriptionStoreId::Effects, true, true},
		    {0x11667CD9, DescriptionStoreId::Outputs, true, true},
		    {0x125E65FD, DescriptionStoreId::Compressors, true, true},
		    {0xEC400E57, DescriptionStoreId::AttenuationPresets, true, true},
		    {0xE84F8F13, DescriptionStoreId::Variables, true, true},
		    {0x006ECC17, DescriptionStoreId::Switches, true, true},
		    {0x9B518DA2, DescriptionStoreId::EmitterTemplates, true, true},
		    {0xD25D65F2, DescriptionStoreId::Media, true, true},
		    {0x060FE9F6, DescriptionStoreId::Modulators, true, true},
		    {0x6000B0D3, DescriptionStoreId::NotificationSets, true, false},
		    {0x67FA10EB, DescriptionStoreId::NotificationSets, false, true},
		    {0x21B939CF, DescriptionStoreId::NotificationSets, false, true},
		};

		// The same key may be accepted in one role and refused in the other: 0xF534128C files
		// sound objects as a list key but gives null as a kind, and 0x67FA10EB does the opposite.
		const KeyRoute* FindRoute(uint32_t Key, bool bAsListKey)
		{
			for (const KeyRoute& Route : KeyRoutes)
			{
				if (Route.Key == Key && (bAsListKey ? Route.bListKey : Route.bKind))
				{
					return &Route;
				}
			}
			return nullptr;
		}

		bool IsNameEqual(const PropertyValue* Value, NameId Expected)
		{
			uint32_t Id = 0;
			return Value && Value->IsName() && Value->GetUInt(Id) && Id == Expected;
		}
	} // namespace

	const char* GetDescriptionStoreName(DescriptionStoreId Store)
	{
		const size_t Index = static_cast<size_t>(Store);
		// A value outside the table gives an empty name instead of reading past its end.
		return Index < StoreSchemas.size() ? StoreSchemas[Index].Name : "";
	}

	ObjectDatabase::Store::Store(bool bListed)
	    : bListed(bListed)
	{
		Keyed.max_load_factor(1.0f);
	}

	// Returns the head of the chain, the description in force for this id, or null when the id is
	// not filed.
	ObjectDescriptionPtr ObjectDatabase::Store::Find(NameId Id) const
	{
		if (bListed)
		{
			for (const auto& [EntryId, Head] : Listed)
			{
				if (EntryId == Id)
				{
					return Head;
				}
			}
			return nullptr;
		}
		const auto It = Keyed.find(Id);
		return It == Keyed.end() ? nullptr : It->second;
	}

	// In a listed store this is the id that was added last; in a keyed store it is whichever entry
	// the map yields first.
	ObjectDescriptionPtr ObjectDatabase::Store::First() const
	{
		if (bListed)
		{
			return Listed.empty() ? nullptr : Listed.front().second;
		}
		return Keyed.empty() ? nullptr : Keyed.begin()->second;
	}

	// Files a description under its id and settles which one is in force. Equal priority favours
	// the newcomer: against a head of priority 50, a new 40 goes behind it, while a new 50 becomes
	// the head. Description must not be null; AddDescription checks that.
	void ObjectDatabase::Store::File(NameId Id, const ObjectDescriptionPtr& Description)
	{
		ObjectDescriptionPtr* Slot = nullptr;
		if (bListed)
		{
			for (auto& Entry : Listed)
			{
				if (Entry.first == Id)
				{
					Slot = &Entry.second;
					break;
				}
			}
			if (!Slot)
			{
				// A new id goes to the front. An id already present keeps its place in the list
				// even when its head changes.
				Listed.emplace_front(Id, Description);
				return;
			}
		}
		else
		{
			auto [It, bInserted] = Keyed.try_emplace(Id, Description);
			if (bInserted)
			{
				return;
			}
			Slot = &It->second;
		}
		ObjectDescriptionPtr& Head = *Slot;
		if (Description->GetPriority() < Head->GetPriority())
		{
			Head->InsertOverride(Description);
		}
		else
		{
			// The new one takes over and the old head with its chain goes behind it.
			Description->InsertOverride(Head);
			Head = Description;
		}
	}

	void ObjectDatabase::Store::RemoveBank(NameId BankId)
	{
		// A bank may supply one id more than once: every one of its descriptions goes, at the head and behind it.
		auto Strip = [BankId](ObjectDescriptionPtr& Head)
		{
			// Heads of this bank are peeled off first, until the chain is empty or begins with
			// another bank. For a chain A, A, B, A and bank A, this leaves B, A, and the loop
			// below removes the last A.
			while (Head && Head->GetBankId() == BankId)
			{
				Head = Head->DetachOverrides();
			}
			if (Head)
			{
				while (Head->RemoveOverride(BankId))
				{
				}
			}
			// True tells the caller that no description is left and the entry itself must go.
			return Head == nullptr;
		};
		if (bListed)
		{
			Listed.remove_if([&](DescriptionListEntry& Entry) { return Strip(Entry.second); });
			return;
		}
		for (auto It = Keyed.begin(); It != Keyed.end();)
		{
			// Erasing invalidates the iterator, so the loop continues from the one that erase
			// returns.
			It = Strip(It->second) ? Keyed.erase(It) : std::next(It);
		}
	}

	ObjectDatabase::ObjectDatabase()
	{
		Banks.max_load_factor(1.0f);
		Stores.reserve(DescriptionStoreCount);
		for (const StoreSchema& Schema : StoreSchemas)
		{
			Stores.emplace_back(Schema.bListed);
		}
	}

	ObjectDatabase::~ObjectDatabase() = default;

	// Loads a bank or replaces the loaded one with the same id. Against a loaded priority of 50, a
	// bank of 40 is refused, while one of 50 or more takes its place.
	Result ObjectDatabase::AddBank(const SoundBankPtr& Bank, bool& bOutBusesChanged)
	{
		if (!Bank)
		{
			return Results::NullArgument;
		}
		const NameId BankId = Bank->GetId();
		// This copy also keeps the old bank alive while RemoveBank drops it from the map.
		const SoundBankPtr Loaded = FindBank(BankId);
		if (Loaded && Bank->GetPriority() < Loaded->GetPriority())
		{
			return Results::HigherPriorityLoaded;
		}
		// Read everything before touching the stores, so a bank that cannot be read leaves the loaded one in place.
		std::vector<std::pair<uint32_t, ObjectDescriptionPtr>> Read;
		const Result ReadResult =
		    Bank->ReadObjectLists([&Read](uint32_t ListKey, const ObjectDescriptionPtr& Description)
		                          { Read.emplace_back(ListKey, Description); },
		                          GetPlatformId(), bOutBusesChanged);
		if (ReadResult != 0)
		{
			return ReadResult;
		}
		// The old contents go first; otherwise they would stay in the chains behind the new
		// descriptions.
		if (Loaded)
		{
			RemoveBank(BankId);
		}
		for (const auto& [ListKey, Description] : Read)
		{
			// The result is not used: a description whose list key has no route is left out, and
			// the bank still counts as loaded.
			AddDescription(ListKey, Description);
		}
		Banks[BankId] = Bank;
		return 0;
	}

	// An unknown id fails before any store is touched. Stores marked as staying, the notification
	// sets, are passed over.
	Result ObjectDatabase::RemoveBank(NameId BankId)
	{
		const auto It = Banks.find(BankId);
		if (It == Banks.end())
		{
			return Results::Failed;
		}
		for (const StoreSchema& Schema : StoreSchemas)
		{
			if (Schema.bRemovedWithBank)
			{
				GetStore(Schema.Store).RemoveBank(BankId);
			}
		}
		Banks.erase(It);
		return 0;
	}

	Result ObjectDatabase::AddDescription(uint32_t ListKey, const ObjectDescriptionPtr& Description)
	{
		const KeyRoute* Route = FindRoute(ListKey, true);
		if (!Route)
		{
			return Results::UnknownListKey;
		}
		if (!Description)
		{
			return Results::NullArgument;
		}
		GetStore(Route->Store).File(Description->GetIdValue(), Description);
		// Adding an attenuation preset advances the counter, so a changed value tells that presets
		// were added.
		if (Route->Store == DescriptionStoreId::AttenuationPresets)
		{
			++ChangeCounter;
		}
		return 0;
	}

	SoundBankPtr ObjectDatabase::FindBank(NameId BankId) const
	{
		const auto It = Banks.find(BankId);
		return It == Banks.end() ? nullptr : It->second;
	}

	// Outputs ignore Id and answer with the first entry. An unknown kind gives null, just like an
	// id that is not filed.
	ObjectDescriptionPtr ObjectDatabase::FindDescription(uint32_t Kind, NameId Id) const
	{
		const KeyRoute* Route = FindRoute(Kind, false);
		if (!Route)
		{
			return nullptr;
		}
		const Store& Found = GetStore(Route->Store);
		return Route->Store == DescriptionStoreId::Outputs ? Found.First() : Found.Find(Id);
	}

	ObjectDescriptionPtr ObjectDatabase::GetSoundObjectDescription(NameId Id) const
	{
		return GetStore(DescriptionStoreId::SoundObjects).Find(Id);
	}

	ObjectDescriptionPtr ObjectDatabase::GetActionDescription(NameId Id) const
	{
		return GetStore(DescriptionStoreId::Actions).Find(Id);
	}

	ObjectDescriptionPtr ObjectDatabase::GetCompressorDescription(NameId Id) const
	{
		return GetStore(DescriptionStoreId::Compressors).Find(Id);
	}

	ObjectDescriptionPtr ObjectDatabase::GetEmitterTemplateDescription(NameId Id) const
	{
		return GetStore(DescriptionStoreId::EmitterTemplates).Find(Id);
	}

	ObjectDescriptionPtr ObjectDatabase::FindEffectDescription(NameId Id) const
	{
		return GetStore(DescriptionStoreId::Effects).Find(Id);
	}

	// The bare pointer returned here and by the similar methods below does not keep the
	// description alive. It relies on the store's reference, so it must not be held across the
	// removal or replacement of a bank.
	ObjectDescription* ObjectDatabase::FindSoundObjectDescription(NameId Id) const
	{
		return GetStore(DescriptionStoreId::SoundObjects).Find(Id).get();
	}

	ObjectDescription* ObjectDatabase::FindVariableDescription(NameId Id) const
	{
		return GetStore(DescriptionStoreId::Variables).Find(Id).get();
	}

	ObjectDescription* ObjectDatabase::FindSwitchDescription(NameId Id) const
	{
		return GetStore(DescriptionStoreId::Switches).Find(Id).get();
	}

	ObjectDescription* ObjectDatabase::FindMediaDescription(NameId Id) const
	{
		return GetStore(DescriptionStoreId::Media).Find(Id).get();
	}

	ObjectDescription* ObjectDatabase::FindModulatorDescription(NameId Id) const
	{
		return GetStore(DescriptionStoreId::Modulators).Find(Id).get();
	}

	ObjectDescription* ObjectDatabase::FindNotificationSetDescription(NameId Id) const
	{
		return GetStore(DescriptionStoreId::NotificationSets).Find(Id).get();
	}

	ObjectDescription* ObjectDatabase::FindOutputDescription() const
	{
		return GetStore(DescriptionStoreId::Outputs).First().get();
	}

	// Compares the name of every head in the store, so the cost grows with the store's size.
	// Overridden descriptions behind a head are not considered.
	ObjectDescription* ObjectDatabase::FindHeadByName(DescriptionStoreId StoreId, NameId NameHash,
	                                                  bool bNeedNameId) const
	{
		// Of several matches the one with the lowest id wins, so the answer never depends on hash order.
		ObjectDescription* Best = nullptr;
		NameId BestId = 0;
		GetStore(StoreId).ForEach(
		    [&](NameId Id, const ObjectDescriptionPtr& Head)
		    {
			    if (!IsNameEqual(Head->FindKey(DescriptionKey::Name), NameHash))
			    {
				    return;
			    }
			    const PropertyValue* IdValue = Head->FindKey(DescriptionKey::Id);
			    // Callers that go on to read the id ask for this check; a match without a usable
			    // id is then passed over.
			    if (bNeedNameId && (!IdValue || !IdValue->IsName()))
			    {
				    return;
			    }
			    // With matches under ids 30 and 12, the one under 12 is returned, in whichever
			    // order they are visited.
			    if (!Best || Id < BestId)
			    {
				    Best = Head.get();
				    BestId = Id;
			    }
		    });
		return Best;
	}

	ObjectDescription* ObjectDatabase::FindNotificationSetByName(NameId NameHash) const
	{
		return FindHeadByName(DescriptionStoreId::NotificationSets, NameHash, false);
	}

	// Counts a medium for the bank only if the bank supplies the head; one overridden by another
	// bank is left out. OutIds is not changed on failure.
	Result ObjectDatabase::CollectBankMedia(NameId BankId, std::shared_ptr<std::vector<NameId>>& OutIds) const
	{
		if (!FindBank(BankId))
		{
			return Results::BankNotLoaded;
		}
		// The vector is created at the first match, so a null pointer afterwards means that none
		// was found.
		std::shared_ptr<std::vector<NameId>> Ids;
		GetStore(DescriptionStoreId::Media)
		    .ForEach(
		        [&](NameId Id, const ObjectDescriptionPtr& Head)
		        {
			        if (Head->GetBankId() == BankId)
			        {
				        if (!Ids)
				        {
					        Ids = std::make_shared<std::vector<NameId>>();
				        }
				        Ids->push_back(Id);
			        }
		        });
		if (!Ids)
		{
			return Results::NoBankMedia;
		}
		// The store has no order of its own, so sorting gives the same result for the same
		// contents.
		std::sort(Ids->begin(), Ids->end());
		OutIds = std::move(Ids);
		return 0;
	}

	// Turns a name hash into the id of a switch or variable; other kinds are refused before any
	// search.
	Result ObjectDatabase::ResolveParameterId(uint32_t ParameterKind, NameId NameHash, NameId& OutId) const
	{
		DescriptionStoreId StoreId;
		if (ParameterKind == ParameterKindSwitch)
		{
			StoreId = DescriptionStoreId::Switches;
		}
		else if (ParameterKind == ParameterKindVariable)
		{
			StoreId = DescriptionStoreId::Variables;
		}
		else
		{
			return Results::BadParameterKind;
		}
		const ObjectDescription* Found = FindHeadByName(StoreId, NameHash, true);
		if (!Found)
		{
			return Results::UnknownParameterName;
		}
		// The id can be read without a null check because the search above was told to accept only
		// heads with a name as id.
		Found->FindKey(DescriptionKey::Id)->GetUInt(OutId);
		return 0;
	}

	// Finds a switch's value by name and copies its id to OutValue. A missing switch, a missing
	// value list and an unknown name all give the same result, and OutValue then stays as it was.
	Result ObjectDatabase::ResolveSwitchValue(NameId SwitchId, NameId ValueNameHash, PropertyValue& OutValue) const
	{
		const ObjectDescription* Switch = FindSwitchDescription(SwitchId);
		const PropertyValue* Values = Switch ? Switch->FindKey(SwitchValuesKey) : nullptr;
		const PropertyArray* Entries = nullptr;
		if (!Values || !Values->GetArray(Entries))
		{
			return Results::Missing;
		}
		for (const PropertyValuePtr& Entry : *Entries)
		{
			if (!Entry || !Entry->IsMap() || !IsNameEqual(Entry->FindChild(DescriptionKey::Name), ValueNameHash))
			{
				continue;
			}
			const PropertyValue* Id = Entry->FindChild(DescriptionKey::Id);
			// An entry with the right name but no usable id does not end the search; a later one
			// may still match.
			if (Id && Id->IsName())
			{
				OutValue.Assign(*Id);
				return 0;
			}
		}
		return Results::Missing;
	}

	Result ObjectDatabase::CopyBusDescriptions(DescriptionList& OutList) const
	{
		const Store& Buses = GetStore(DescriptionStoreId::Buses);
		if (Buses.Listed.empty())
		{
			return Results::NoBuses;
		}
		// The caller gets its own list, which later bank changes do not alter, but the
		// descriptions in it are shared with the store.
		OutList = Buses.Listed;
		return 0;
	}

	Result ObjectDatabase::CopyAttenuationDescriptions(DescriptionMap& OutMap) const
	{
		const Store& Presets = GetStore(DescriptionStoreId::AttenuationPresets);
		if (Presets.Keyed.empty())
		{
			// An empty store is reported as a result of its own, and OutMap keeps its previous
			// contents.
			return Results::NoAttenuationPresets;
		}
		OutMap = Presets.Keyed;
		return 0;
	}

	size_t ObjectDatabase::GetDescriptionCount(DescriptionStoreId Store) const
	{
		return GetStore(Store).Size();
	}

	// Returns the heads in a repeatable order: listed stores keep their list order, newest id
	// first, while keyed ones are sorted by ascending id.
	std::vector<DescriptionListEntry> ObjectDatabase::CopyDescriptions(DescriptionStoreId StoreId) const
	{
		const Store& Source = GetStore(StoreId);
		std::vector<DescriptionListEntry> Copy;
		Source.ForEach([&Copy](NameId Id, const ObjectDescriptionPtr& Head) { Copy.emplace_back(Id, Head); });
		if (!Source.bListed)
		{
			std::sort(Copy.begin(), Copy.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
		}
		return Copy;
	}
} // namespace aumbra
