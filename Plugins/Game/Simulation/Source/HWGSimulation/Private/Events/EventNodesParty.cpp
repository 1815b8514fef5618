// What the party carries and how its members fare: items, stats, status effects and oxen.

#include "EventNodeReaders.h"

#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBLookups.h"

#include <cstring>

namespace
{
	// Where a node names a character, its members start with this expression.
#define TREKWOOD_CHARACTER_MEMBER(Type, Record)                                                                        \
	TREKWOOD_EVENT_MEMBER(Expression, "Character", Record, Character)                                                  \
	    .Required(#Type " has no Character field")                                                                     \
	    .Fails("Node " #Type " failure to read value")

	// Type is the member marked as required here; GUID and Count carry a message for a failed read
	// but none for being absent.
	constexpr FEventMemberSpec SetInventoryByIDMembers[] = {
	    TREKWOOD_EVENT_MEMBER(Expression, "GUID", FSetInventoryByIDNode, GUID)
	        .Fails("Node SetInventoryByID failure to read value"),
	    TREKWOOD_EVENT_MEMBER(Expression, "Count", FSetInventoryByIDNode, Count)
	        .Fails("Node SetInventoryByID failure to read value"),
	    TREKWOOD_EVENT_MEMBER(ValueSet, "Type", FSetInventoryByIDNode, Type)
	        .ParsedBy(&ParseEventValueSet<&ParseUpdateValue>)
	        .Required("Node SetInventoryByID has no Type field")
	        .Fails("Node SetInventoryByID failure to read type"),
	};

	// StatChangeType is not marked as required, because ReadSetStatNode puts the database's null
	// row into the record before this table runs. Character, Value and Stat are required.
	constexpr FEventMemberSpec SetStatMembers[] = {
	    TREKWOOD_CHARACTER_MEMBER(SetStat, FSetStatNode),
	    TREKWOOD_EVENT_MEMBER(Expression, "Value", FSetStatNode, Value)
	        .Required("SetStat has no Value field")
	        .Fails("Node SetStat failure to read value"),
	    TREKWOOD_EVENT_MEMBER(Expression, "MinimumModifiedValue", FSetStatNode, MinimumModifiedValue)
	        .Fails("Node SetStat failure to read minimum modified value"),
	    TREKWOOD_EVENT_MEMBER(EnumName, "Stat", FSetStatNode, Stat)
	        .Of(GEStatsNames)
	        .Required("SetStat has no Stat field")
	        .NotStringFails("Node SetStat Stat is not a string")
	        .Fails("Node SetStat Stat is invalid"),
	    TREKWOOD_EVENT_MEMBER(Flag, "IsStatMax", FSetStatNode, IsStatMax),
	    TREKWOOD_EVENT_MEMBER(ValueSet, "Type", FSetStatNode, Type)
	        .ParsedBy(&ParseUpdateValueName)
	        .NotStringFails("Node SetStat Type is not a string")
	        .Fails("Node SetStat Type is not valid"),
	    TREKWOOD_EVENT_MEMBER(Row, "StatChangeType", FSetStatNode, StatChangeType)
	        .In(&FindStatChangeTypesRowIndex)
	        .NotStringFails("Node SetStat StatChangeType is not a string")
	        .Fails("Node SetStat StatChangeType is invalid"),
	};

	// Stat is checked against the same GEStatsNames list as in SetStatMembers, so both nodes
	// accept the same stat names.
	constexpr FEventMemberSpec RevealStatMembers[] = {
	    TREKWOOD_CHARACTER_MEMBER(RevealStat, FRevealStatNode),
	    TREKWOOD_EVENT_MEMBER(EnumName, "Stat", FRevealStatNode, Stat)
	        .Of(GEStatsNames)
	        .Required("RevealStat has no Stat field")
	        .NotStringFails("Node RevealStat Stat is not a string")
	        .Fails("Node RevealStat Stat is invalid"),
	};

	// The members of SetStatus are spread over four tables because which of them apply depends on
	// the script. This one is read first: IsStart later decides whether a type is allowed and
	// whether an amount is read.
	constexpr FEventMemberSpec SetStatusStartMembers[] = {
	    TREKWOOD_CHARACTER_MEMBER(SetStatus, FSetStatusNode),
	    TREKWOOD_EVENT_MEMBER(Flag, "IsStart", FSetStatusNode, IsStart),
	};
	// ReadSetStatusNode picks this table once it has found a Status member, and then leaves
	// SetStatusTypeMembers unread.
	constexpr FEventMemberSpec SetStatusEffectMembers[] = {
	    TREKWOOD_EVENT_MEMBER(Row, "Status", FSetStatusNode, Status)
	        .In(&FindStatusEffectsRowIndex)
	        .Required()
	        .NotStringFails("Node SetStatus Status is not a string")
	        .Fails("Node SetStatus Status is invalid"),
	};
	// StatusType is read twice, once into the bHasStatusType flag and once into the value.
	// ReadSetStatusNode tests the flag afterwards to refuse starting a type, so dropping the first
	// entry would disable that check.
	constexpr FEventMemberSpec SetStatusTypeMembers[] = {
	    TREKWOOD_EVENT_MEMBER(Presence, "StatusType", FSetStatusNode, bHasStatusType),
	    TREKWOOD_EVENT_MEMBER(EnumName, "StatusType", FSetStatusNode, StatusType)
	        .Of(GEStatusEffectTypesNames)
	        .Required()
	        .NotStringFails("Node SetStatus StatusType is not a string")
	        .Fails("Node SetStatus StatusType is invalid"),
	};
	// A change of a status reports as SetStat does.
	constexpr FEventMemberSpec SetStatusChangeMembers[] = {
	    TREKWOOD_EVENT_MEMBER(ValueSet, "Type", FSetStatusNode, Type)
	        .ParsedBy(&ParseUpdateValueName)
	        .NotStringFails("Node SetStat Type is not a string")
	        .Fails("Node SetStat Type is not valid"),
	    TREKWOOD_EVENT_MEMBER(Expression, "Value", FSetStatusNode, Value)
	        .Required("SetStat has no Value field")
	        .Fails("Node SetStat failure to read value"),
	};

	// All three members are required: who is healed, how, and by what percentage. Type goes
	// through the ParseEventValueSet wrapper, unlike the Type of SetStat, which names its parser
	// directly.
	constexpr FEventMemberSpec StatusHealMembers[] = {
	    TREKWOOD_CHARACTER_MEMBER(StatusHeal, FStatusHealNode),
	    TREKWOOD_EVENT_MEMBER(ValueSet, "Type", FStatusHealNode, Type)
	        .ParsedBy(&ParseEventValueSet<&ParseStatusHealType>)
	        .Required("StatusHeal has no Type field")
	        .Fails("Node StatusHeal failure to read type"),
	    TREKWOOD_EVENT_MEMBER(Expression, "ScalePercent", FStatusHealNode, ScalePercent)
	        .Required("StatusHeal has no ScalePercent field")
	        .Fails("Node StatusHeal failure to read ScalePercent"),
	};

	// Value is the one required member. Type has messages for a wrong kind and a bad name but none
	// for being absent, and the two flags have no messages at all.
	constexpr FEventMemberSpec SetOxenMembers[] = {
	    TREKWOOD_EVENT_MEMBER(ValueSet, "Type", FSetOxenNode, Type)
	        .ParsedBy(&ParseUpdateValueName)
	        .NotStringFails("Node SetOxen Type is not a string")
	        .Fails("Node SetOxen Type is not valid"),
	    TREKWOOD_EVENT_MEMBER(Expression, "Value", FSetOxenNode, Value)
	        .Required("SetOxen has no Value field")
	        .Fails("Node SetOxen failure to read value"),
	    TREKWOOD_EVENT_MEMBER(Flag, "IsDeathRemove", FSetOxenNode, IsDeathRemove),
	    TREKWOOD_EVENT_MEMBER(Flag, "IsExhaustion", FSetOxenNode, IsExhaustion),
	};
#undef TREKWOOD_CHARACTER_MEMBER

	// One element of "Items": [item key, count expression, update name (optional)]; later entries are ignored.
	bool ReadInventoryChange(FEventLoadContext& Context, const FEventJson& Element, FEventInventoryChange& Change)
	{
		// The size is tested before Element[0] is touched, so an empty array fails here instead of
		// being indexed. An entry of one element also fails, as the count is not optional.
		if (!Element.IsArray() || Element.Size() < 2 || !Element[0].IsString())
		{
			Context.Fail("Node SetInventory bad array size or array types");
			return false;
		}
		const FEventJson& Key = Element[0];
		// The message is put together when it is needed, not for each good entry. The lambda holds
		// Key by reference, so it must not be kept beyond this call. The bad key and the bad count
		// both report through it, which is why a count failure also names the item.
		const auto BadItem = [&Key] {
			return "Node SetInventory bad item or parameter:" + std::string(Key.GetString(), Key.GetStringLength());
		};
		// The string check comes first and guards the lookup: a key that fails it is not searched
		// for. FindEventRow writes the row it finds into Change.Item.
		if (!IsCleanEventString(Context, Key) || !FindEventRow(Context, &FindItemsRowIndex, Key, Change.Item))
		{
			Context.Fail(BadItem());
			return false;
		}
		{
			// The scope object lives to the end of this block, so it covers the resolving of the
			// count and its failure message, but not the update name that follows.
			FEventMemberScope Scope(Context, "Items");
			if (!ResolveEventVariable(Context, Element[1], Change.Count))
			{
				Context.Fail(BadItem());
				return false;
			}
		}
		// With just a key and a count, Change.Update keeps the value it had on entry, and the
		// entry is still accepted.
		if (Element.Size() > 2)
		{
			const FEventJson& Update = Element[2];
			// IsString must come first, because GetString may be called on a string alone. A third
			// element of another kind, such as a number, fails the entry rather than being
			// skipped.
			if (!Update.IsString() || !ParseUpdateValueName(Context, Update.GetString(), Change.Update))
			{
				Context.Fail("Node SetInventory bad type value");
				return false;
			}
		}
		return true;
	}
} // namespace

bool ReadSetInventoryNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node)
{
	FSetInventoryNode Record;
	// ReadInventoryChange is handed over as the callback for one element. The changes are stored
	// in the InventoryChanges array of the database, and the record refers to them by FirstChange
	// and ChangeCount.
	if (!ReadEventSideRecords(Context, Object, "Items", "Node SetInventory Items is not an array",
	                          Context.Database->InventoryChanges, &ReadInventoryChange, Record.FirstChange,
	                          Record.ChangeCount))
	{
		return false;
	}
	// This is reached after the whole list has been read; one bad entry returns false above and
	// Node is not set.
	Node.Set(Record);
	return true;
}

// These four nodes are described completely by their tables. SetStat is not among them because it
// needs a default taken from the game database, and SetStatus because its tables depend on each
// other.
TREKWOOD_EVENT_MEMBERS_READER(ReadSetInventoryByIDNode, FSetInventoryByIDNode, SetInventoryByIDMembers)
TREKWOOD_EVENT_MEMBERS_READER(ReadRevealStatNode, FRevealStatNode, RevealStatMembers)
TREKWOOD_EVENT_MEMBERS_READER(ReadStatusHealNode, FStatusHealNode, StatusHealMembers)
TREKWOOD_EVENT_MEMBERS_READER(ReadSetOxenNode, FSetOxenNode, SetOxenMembers)

bool ReadSetStatNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node)
{
	FSetStatNode Record;
	// The default has to be in place before the read, since a script that names no StatChangeType
	// relies on it. Set afterwards, it would overwrite the row the script chose.
	Record.StatChangeType = static_cast<uint32>(Context.Db->GlobalNulls.StatChangeType);
	// The prepared record is passed in along with Node, so the call both reads the table over the
	// default and completes the node.
	return ReadEventNodeRecordOf<SetStatMembers>(Context, Object, Node, Record);
}

bool ReadSetStatusNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node)
{
	FSetStatusNode Record;
	// IsStart must be known before the checks further down, so the other tables cannot be read
	// ahead of this one.
	if (!ReadEventMembersOf<SetStatusStartMembers>(Context, Object, &Record))
	{
		return false;
	}
	// A status effect by its row, else a type of status effect; a named effect wins and its type is not read.
	const bool bStatus = FindEventMember(Object, "Status") != nullptr;
	// Finding either member is enough to go on. This check gives one message that names both
	// choices, instead of a complaint about whichever table would have been tried.
	if (!bStatus && FindEventMember(Object, "StatusType") == nullptr)
	{
		Context.Fail("Node SetStatus has no Status/StatusType");
		return false;
	}
	// Exactly one of the two tables is read. With both Status and StatusType in the script,
	// bStatus is true and the effect table runs, so a misspelt StatusType beside a good Status
	// goes unreported.
	if (!(bStatus ? ReadEventMembersOf<SetStatusEffectMembers>(Context, Object, &Record)
	              : ReadEventMembersOf<SetStatusTypeMembers>(Context, Object, &Record)))
	{
		return false;
	}
	// This has to wait until both earlier reads are done, since each supplies one half of the
	// condition. A script with IsStart set and a StatusType fails here; IsStart with a Status
	// passes, and so does a StatusType without IsStart.
	if (Record.IsStart != 0 && Record.bHasStatusType != 0)
	{
		Context.Fail("Node SetStatus can only start a status effect - not a type");
		return false;
	}
	// Starting an effect takes no amount.
	if (Record.IsStart == 0 && !ReadEventMembersOf<SetStatusChangeMembers>(Context, Object, &Record))
	{
		return false;
	}
	// For a started effect, Type and Value still hold the record's own defaults at this point,
	// because the change table was skipped.
	Node.Set(Record);
	return true;
}
