// The event's scene: characters brought in or found at the location, props, prop groups and the oxen.

#include "EventNodeReaders.h"

#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBLookups.h"

namespace
{
	// AddEventNPC and AddEventNPCInstant read the same members; their messages name their own type.
#define TREKWOOD_EVENT_NPC_MEMBERS(Type)                                                                               \
	TREKWOOD_EVENT_MEMBER(FormatText, "Name", FAddEventNPCNode, Name).Required().Fails("Node " #Type " has no name"),  \
	    TREKWOOD_EVENT_MEMBER(Row, "Visual", FAddEventNPCNode, Visual)                                                 \
	        .In(&FindCharacterVisualDetailsRowIndex)                                                                   \
	        .Required(#Type " has no Visual")                                                                          \
	        .NotStringFails(#Type " Visual is not a string")                                                           \
	        .Fails(#Type " visual is not valid"),                                                                      \
	    TREKWOOD_EVENT_MEMBER(String, "Position", FAddEventNPCNode, Position)                                          \
	        .NotStringFails(#Type " Position is not a string"),                                                        \
	    TREKWOOD_EVENT_MEMBER(LocalVariable, "VariableName", FAddEventNPCNode, VariableName)                           \
	        .Fails(#Type " unable to read VariableName"),                                                              \
	    TREKWOOD_EVENT_MEMBER(Flag, "SpawnModel", FAddEventNPCNode, SpawnModel)

	// Both expansions describe FAddEventNPCNode, which is why the two readers further down use
	// that one record. A member added to the macro reaches both nodes at once.
	constexpr FEventMemberSpec AddEventNPCMembers[] = {TREKWOOD_EVENT_NPC_MEMBERS(AddEventNPC)};
	constexpr FEventMemberSpec AddEventNPCInstantMembers[] = {TREKWOOD_EVENT_NPC_MEMBERS(AddEventNPCInstant)};
#undef TREKWOOD_EVENT_NPC_MEMBERS

	// Name is left out here because ReadAddLocationNPCNode checks it by hand against the location
	// rows before this table is read.
	constexpr FEventMemberSpec AddLocationNPCMembers[] = {
	    TREKWOOD_EVENT_MEMBER(LocalVariable, "VariableName", FAddLocationNPCNode, VariableName)
	        .Fails("AddLocationNPC unable to read VariableName"),
	};

	// Visual is a String member here, not a Row as it is for an event NPC, so this table does not
	// tie it to a database row. It must be present; Position need not be.
	constexpr FEventMemberSpec AddPropMembers[] = {
	    TREKWOOD_EVENT_MEMBER(String, "Visual", FAddPropNode, Visual)
	        .Required("AddProp has no Visual")
	        .NotStringFails("AddProp Visual is not a string"),
	    TREKWOOD_EVENT_MEMBER(String, "Position", FAddPropNode, Position).NotStringFails("AddProp Position is not a string"),
	};

	// This has the Visual and Position of AddProp plus an Effect, and its own record type to hold
	// it. Effect has messages for a wrong kind and a bad name but none for being absent.
	constexpr FEventMemberSpec AddPropInstantMembers[] = {
	    TREKWOOD_EVENT_MEMBER(String, "Visual", FAddPropInstantNode, Visual)
	        .Required("AddPropInstant has no Visual")
	        .NotStringFails("AddPropInstant Visual is not a string"),
	    TREKWOOD_EVENT_MEMBER(String, "Position", FAddPropInstantNode, Position)
	        .NotStringFails("AddPropInstant Position is not a string"),
	    TREKWOOD_EVENT_MEMBER(ValueSet, "Effect", FAddPropInstantNode, Effect)
	        .ParsedBy(&ParseEventValueSet<&ParsePropSpawnEffect>)
	        .NotStringFails("AddPropInstant: Effect is not a string")
	        .Fails("AddPropInstant: Effect is not valid"),
	};

	// Position has a message for being something other than a string, but it is not marked as
	// required.
	constexpr FEventMemberSpec RemovePropMembers[] = {
	    TREKWOOD_EVENT_MEMBER(String, "Position", FRemovePropNode, Position)
	        .NotStringFails("RemoveProp Position is not a string"),
	};

	// PropGroup is marked ReadWhenAbsent instead of Required, and its single message has to serve
	// for each way the read can fail. The names come from GEPropGroupsNames.
	constexpr FEventMemberSpec SetPropGroupVisibleMembers[] = {
	    TREKWOOD_EVENT_MEMBER(Enum, "PropGroup", FSetPropGroupVisibleNode, PropGroup)
	        .Of(GEPropGroupsNames)
	        .ReadWhenAbsent()
	        .Fails("SetPropGroupVisible PropGroup not found"),
	    TREKWOOD_EVENT_MEMBER(Flag, "Enabled", FSetPropGroupVisibleNode, Enabled),
	};

	constexpr FEventMemberSpec SetOxenVisibleMembers[] = {
	    TREKWOOD_EVENT_MEMBER(Flag, "Enabled", FSetOxenVisibleNode, Enabled),
	};
} // namespace

// AddEventNPC and AddEventNPCInstant fill the same record type and differ in the table, and so in
// the type named by their messages. Swapping the two tables would still compile, but would report
// errors under the other node's name.
TREKWOOD_EVENT_MEMBERS_READER(ReadAddEventNPCNode, FAddEventNPCNode, AddEventNPCMembers)
TREKWOOD_EVENT_MEMBERS_READER(ReadAddEventNPCInstantNode, FAddEventNPCNode, AddEventNPCInstantMembers)
TREKWOOD_EVENT_MEMBERS_READER(ReadAddPropNode, FAddPropNode, AddPropMembers)
TREKWOOD_EVENT_MEMBERS_READER(ReadAddPropInstantNode, FAddPropInstantNode, AddPropInstantMembers)
TREKWOOD_EVENT_MEMBERS_READER(ReadRemovePropNode, FRemovePropNode, RemovePropMembers)
TREKWOOD_EVENT_MEMBERS_READER(ReadSetPropGroupVisibleNode, FSetPropGroupVisibleNode, SetPropGroupVisibleMembers)
TREKWOOD_EVENT_MEMBERS_READER(ReadSetOxenVisibleNode, FSetOxenVisibleNode, SetOxenVisibleMembers)

bool ReadAddLocationNPCNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node)
{
	FAddLocationNPCNode Record;
	// A script without a Name skips this whole block; Record.Name keeps its default and the node
	// can still load.
	if (const FEventJson* Name = FindEventMember(Object, "Name"))
	{
		if (!Name->IsString())
		{
			// Scripts have loaded with such a name, taken as none; it is told rather than refused.
			FEventMemberScope Scope(Context, "Name");
			// There is no return after the warning: reading goes on to VariableName with no name
			// set. The scope declared above must still be alive here for the warning to fall under
			// it.
			Context.Warn("Name is not a string and is ignored");
		}
		else
		{
			// The view borrows the characters of the JSON value without copying them, so it is
			// good for this comparison but must not be stored. Passing the length avoids a search
			// for the terminator.
			const std::string_view Wanted(Name->GetString(), Name->GetStringLength());
			bool bFound = false;
			// This is a plain walk over the rows with an exact comparison, so a name that differs
			// in case alone is not found. It stops at the first match; a second row of the same
			// name would change nothing, as the row itself is not kept.
			for (const LocationNPCsRow& Row : Context.Db->LocationNPCs)
			{
				if (Row.Name == Wanted)
				{
					bFound = true;
					break;
				}
			}
			// An empty string gets this far too and is treated like another name: it fails unless
			// a row has an empty name.
			if (!bFound)
			{
				Context.Fail("AddLocationNPC Name is not a location name:" + std::string(Wanted));
				return false;
			}
			// The name is interned once it is known to be good, and the record keeps that result
			// instead of the view, so unknown names are not added.
			Record.Name = InternEventString(Context, *Name);
		}
	}
	// Record goes in with its Name already settled, and this call reads VariableName and completes
	// the node.
	return ReadEventNodeRecordOf<AddLocationNPCMembers>(Context, Object, Node, Record);
}
