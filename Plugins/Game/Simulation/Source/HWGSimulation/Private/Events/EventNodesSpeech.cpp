// Speech bubble, sound and visibility nodes: what the player sees and hears during an event.

#include "EventNodeReaders.h"

#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBLookups.h"

#include <cmath>
#include <limits>

namespace
{
	using FBubble = FDisplaySpeechBubbleNode;
	// The bubble's members are split into a head and a tail because Style has its own reader and
	// is read between them. That order also decides which error is reported when several members
	// are bad: Text and Type first, then Style, then the rest.
	constexpr FEventMemberSpec BubbleHeadMembers[] = {
	    TREKWOOD_EVENT_MEMBER(FormatText, "Text", FBubble, Text)
	        .Required()
	        .Fails("Node DisplaySpeechBubble failed to read field: Text"),
	    TREKWOOD_EVENT_MEMBER(Enum, "Type", FBubble, Type)
	        .Of(GESpeechBubbleActorTypeNames)
	        .Fails("Node DisplaySpeechBubble failed to read field: Type"),
	};
	// None of these members is marked as required, so a bubble may leave out its duration, channel
	// and flags.
	constexpr FEventMemberSpec BubbleTailMembers[] = {
	    TREKWOOD_EVENT_MEMBER(Expression, "Duration", FBubble, Duration)
	        .Fails("Node DisplaySpeechBubble failed to read field: Duration"),
	    TREKWOOD_EVENT_MEMBER(String, "Channel", FBubble, Channel)
	        .NotStringFails("DisplaySpeechBubble Channel is not a string"),
	    TREKWOOD_EVENT_MEMBER(Flag, "Queue", FBubble, Queue),
	    TREKWOOD_EVENT_MEMBER(Flag, "AnimateTalk", FBubble, AnimateTalk),
	    TREKWOOD_EVENT_MEMBER(Flag, "CharacterFacing", FBubble, CharacterFacing),
	};

	// Each sound-action node accepts the names of its own action group only.
	consteval FEventMemberSpec ActionMember(const FGameDBEnumNames& Names, const char* Absent, const char* Bad)
	{
		// The spec is tied to the offset of Action in FAudioActionNode, so it may be used for
		// nodes with that record alone; with another record it would write to the wrong place.
		// Being consteval, it is worked out while compiling and costs nothing at load time.
		FEventMemberSpec Spec =
		    MakeEventMember(EEventMemberKind::Enum, "Action", offsetof(FAudioActionNode, Action), 4);
		// The list of names is what sets one sound node apart from another: a name from another
		// group fails with the Bad message, a missing Action with the Absent one.
		return Spec.Of(Names).Required(Absent).Fails(Bad);
	}
} // namespace

bool ReadDisplaySpeechBubbleNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node)
{
	FDisplaySpeechBubbleNode Record;
	if (!ReadEventMembersOf<BubbleHeadMembers>(Context, Object, &Record))
	{
		return false;
	}
	const FEventJson* Style = FindEventMember(Object, "Style");
	// The absence is tested here because ReadSpeechBubbleStyle takes the member by reference, so a
	// null must not get that far. It also gives a missing Style a different message from an
	// unreadable one.
	if (Style == nullptr)
	{
		Context.Fail("Node DisplaySpeechBubble couldn't find the field: Style");
		return false;
	}
	// The style is written straight into the local record; if the read fails, that record is
	// dropped and Node is not set.
	if (!ReadSpeechBubbleStyle(Context, *Style, Record.Style))
	{
		Context.Fail("Node DisplaySpeechBubble failed to read field: Style");
		return false;
	}
	// The record already holds the head and the style, and the tail is read on top of them before
	// the node is completed.
	return ReadEventNodeRecordOf<BubbleTailMembers>(Context, Object, Node, Record);
}

// The five sound nodes share one record type, so the stored Action does not show which list of
// names it was read against; that follows from the kind of node. Each one passes its own list to
// ActionMember, with messages that carry its own name.
TREKWOOD_EVENT_MEMBER_NODE(AudioActionMusic, FAudioActionNode,
                           ActionMember(GEAumbraActions_MusicNames,
                                        "Node AudioActionMusic couldn't find the field: Action",
                                        "Node AudioActionMusic failed to read field: Action"))
TREKWOOD_EVENT_MEMBER_NODE(AudioActionUI, FAudioActionNode,
                           ActionMember(GEAumbraActions_UINames, "Node AudioActionUI couldn't find the field: Action",
                                        "Node AudioActionUI failed to read field: Action"))
TREKWOOD_EVENT_MEMBER_NODE(AudioActionSFX, FAudioActionNode,
                           ActionMember(GEAumbraActions_SfxNames, "Node AudioActionSFX couldn't find the field: Action",
                                        "Node AudioActionSFX failed to read field: Action"))
TREKWOOD_EVENT_MEMBER_NODE(AudioActionFoley, FAudioActionNode,
                           ActionMember(GEAumbraActions_FoleyNames,
                                        "Node AudioActionFoley couldn't find the field: Action",
                                        "Node AudioActionFoley failed to read field: Action"))
TREKWOOD_EVENT_MEMBER_NODE(AudioActionAmbient, FAudioActionNode,
                           ActionMember(GEAumbraActions_AmbientNames,
                                        "Node AudioActionAmbient couldn't find the field: Action",
                                        "Node AudioActionAmbient failed to read field: Action"))

bool ReadDevDisplayDebugTextNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node)
{
	// The table is static because it is used as a template argument, which can refer only to an
	// object with static storage.
	static constexpr FEventMemberSpec Members[] = {
	    TREKWOOD_EVENT_MEMBER(FormatText, "Text", FDevDisplayDebugTextNode, Text)
	        .Required()
	        .Fails("Node DevDisplayDebugText format text is bad"),
	};
	FDevDisplayDebugTextNode Record;
	if (!ReadEventMembersOf<Members>(Context, Object, &Record))
	{
		return false;
	}
	// Seconds on screen: only a whole number that fits the field is taken; anything else leaves the default and is
	// pointed out, rather than stored cut short or wrapped.
	if (const FEventJson* Time = FindEventMember(Object, "DisplayOnScreenTime"))
	{
		// GetDouble is called on a number alone; for other kinds the 0.0 is a filler, and the
		// IsNumber test below keeps it from being stored.
		const double Value = Time->IsNumber() ? Time->GetDouble() : 0.0;
		// An integer that fits 32 bits, such as 5, is taken directly without going through the
		// double.
		if (Time->IsInt())
		{
			Record.DisplayOnScreenTime = Time->GetInt();
		}
		else if (Time->IsNumber() && !Time->IsInt64() && !Time->IsUint64() && std::trunc(Value) == Value &&
		         Value >= std::numeric_limits<int32>::min() && Value <= std::numeric_limits<int32>::max())
		{
			// This is reached by numbers written as reals: 5.0 equals its truncated value and is
			// stored as 5, while 2.5 does not and is ignored. The range is checked before the
			// cast, because converting a double that does not fit an int32 is undefined. The
			// integer 3000000000 is kept out by the 64-bit tests.
			Record.DisplayOnScreenTime = static_cast<int32>(Value);
		}
		else
		{
			// The node still loads after this warning, with the record's default time.
			Context.Warn(Time->IsNumber() ? "DisplayOnScreenTime is no whole number of 32 bits and is ignored"
			                              : "DisplayOnScreenTime is no number and is ignored");
		}
	}
	// Text is the one thing that can make this node fail; a bad time has at most led to a warning
	// by now.
	Node.Set(Record);
	return true;
}

// The nodes from here on are covered by their member specs alone. SpawnDroppedItemVisual uses one
// message for an Item that is missing and one that is bad, so the message does not tell the two
// apart. EventVisualSpawnOnlyBranch requires its link, unlike the SuccessNext of IfElse, which is
// not marked as required.
TREKWOOD_EVENT_MEMBER_NODE(SetPartyHUDVisibility, FSetPartyHUDVisibilityNode,
                           TREKWOOD_EVENT_MEMBER(Flag, "Enabled", FSetPartyHUDVisibilityNode, Enabled),
                           TREKWOOD_EVENT_MEMBER(Flag, "Reset", FSetPartyHUDVisibilityNode, Reset))

TREKWOOD_EVENT_MEMBER_NODE(SpawnDroppedItemVisual, FSpawnDroppedItemVisualNode,
                           TREKWOOD_EVENT_MEMBER(Row, "Item", FSpawnDroppedItemVisualNode, Item)
                               .In(&FindItemsRowIndex)
                               .Required("SpawnDroppedItemVisual: 'Item' is not valid")
                               .Fails("SpawnDroppedItemVisual: 'Item' is not valid"),
                           TREKWOOD_EVENT_MEMBER(String, "Position", FSpawnDroppedItemVisualNode, Position)
                               .NotStringFails("SpawnDroppedItemVisual: 'Position' is not valid"))

TREKWOOD_EVENT_MEMBER_NODE(EventVisualSpawnOnlyBranch, FEventVisualSpawnOnlyBranchNode,
                           TREKWOOD_EVENT_MEMBER(Link, "EventVisualsOnlyPath", FEventVisualSpawnOnlyBranchNode,
                                                 EventVisualsOnlyPath)
                               .Required()
                               .Fails("EventVisualSpawnOnlyBranch: Failure to read 'EventVisualsOnlyPath' node link"))

TREKWOOD_EVENT_MEMBER_NODE(SetWagonVisibility, FSetWagonVisibilityNode,
                           TREKWOOD_EVENT_MEMBER(Flag, "IsVisible", FSetWagonVisibilityNode, IsVisible))
