/*
 * Builds one bank object's property tree from JSON and keeps a singly linked chain of overriding
 * descriptions behind it. Each link owns the next through NextOverride, and insertion places by
 * falling bank priority. Insert and remove walk the chain through a pointer to the link itself, so
 * the head needs no special case.
 */
#include "ObjectDescription.h"

#include "JsonParser.h"

namespace aumbra
{
	ObjectDescription::ObjectDescription(NameId BankId, uint32_t BankPriority)
	    : BankId(BankId)
	    , Priority(BankPriority)
	{
	}

	std::shared_ptr<ObjectDescription> ObjectDescription::Create(NameId BankId, uint32_t BankPriority)
	{
		return MakeEngineObject<ObjectDescription>(BankId, BankPriority);
	}

	// The old tree is dropped and Version raised before anything is checked, so a failed or
	// switched-off load also counts as a change.
	Result ObjectDescription::LoadFromJson(JsonCursor& Cursor, uint32_t PlatformId)
	{
		Tree.Clear();
		++Version;
		if (!Cursor.IsObject())
		{
			return Results::Failed;
		}
		Tree.MakeContainer(PropertyKind::Map);
		Cursor.BeginObject();
		JsonReadState State;
		const Result Read = Tree.ReadJsonObject(Cursor, PlatformId, State);
		Cursor.EndObject();
		// At the root, platform and default members stay ordinary children: there is no level above to collapse.
		State.PlatformValue.reset();
		if (!State.bInclude)
		{
			return Results::SwitchedOff;
		}
		return Read;
	}

	uint32_t ObjectDescription::GetIdValue() const
	{
		const PropertyValue* Id = FindKey(DescriptionKey::Id);
		uint32_t Value = 0;
		if (Id && Id->GetUInt(Value))
		{
			return Value;
		}
		return 0;
	}

	// Among equal priorities the newcomer goes first: with 5 and 3 in the chain, inserting another
	// 3 gives 5, new 3, old 3.
	Result ObjectDescription::InsertOverride(const std::shared_ptr<ObjectDescription>& Description)
	{
		std::shared_ptr<ObjectDescription>* Link = &NextOverride;
		while (*Link && (*Link)->Priority > Description->Priority)
		{
			Link = &(*Link)->NextOverride;
		}
		if (*Link)
		{
			// Into an existing chain the new one comes alone; it keeps whatever it held only at the end.
			Description->NextOverride = std::move(*Link);
		}
		*Link = Description;
		return 0;
	}

	// Bank 0 stops the walk at once and takes the head. The removed link comes back alone, its
	// tail staying in the chain.
	std::shared_ptr<ObjectDescription> ObjectDescription::RemoveOverride(NameId Bank)
	{
		std::shared_ptr<ObjectDescription>* Link = &NextOverride;
		while (*Link && Bank != 0 && (*Link)->BankId != Bank)
		{
			Link = &(*Link)->NextOverride;
		}
		if (!*Link)
		{
			return nullptr;
		}
		std::shared_ptr<ObjectDescription> Removed = std::move(*Link);
		*Link = std::move(Removed->NextOverride);
		Removed->NextOverride.reset();
		return Removed;
	}

	std::shared_ptr<ObjectDescription> ObjectDescription::DetachOverrides()
	{
		return std::move(NextOverride);
	}
} // namespace aumbra
