// Pacing and framing: waits, the interface's state, camera shakes and moves, and the wagon's visual state.

#include "EventNodeReaders.h"

#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBLookups.h"

namespace
{
	// Both members of a Wait are required, and each way of going wrong has its own message: for
	// "Type", one when it is absent, one when it is not a string, one when ParseWaitName does not
	// know the name.
	constexpr FEventMemberSpec WaitMembers[] = {
	    TREKWOOD_EVENT_MEMBER(ValueSet, "Type", FWaitNode, Type)
	        .ParsedBy(&ParseWaitName)
	        .Required("Wait has no Type field")
	        .NotStringFails("Node Wait Type is not a string")
	        .Fails("Node Wait Type is not valid"),
	    TREKWOOD_EVENT_MEMBER(Expression, "Data", FWaitNode, Data)
	        .Required("Wait has no Data field")
	        .Fails("Node Wait failure to read value"),
	};

	// "Duration" is marked ReadWhenAbsent, so a missing member still goes through the expression
	// reader. A plain Expression entry, such as CompleteQuest's "Succeeded", instead leaves the
	// record's starting value in place.
	constexpr FEventMemberSpec SetUIStateMembers[] = {
	    TREKWOOD_EVENT_MEMBER(Enum, "Type", FSetUIStateNode, Type)
	        .Of(GEUIStateTypeNames)
	        .Required("SetUIState has no Type field")
	        .Fails("SetUIState Type is not valid"),
	    TREKWOOD_EVENT_MEMBER(Expression, "Duration", FSetUIStateNode, Duration)
	        .ReadWhenAbsent()
	        .Fails("Node SetUIState failure to read Duration value"),
	    TREKWOOD_EVENT_MEMBER(Flag, "Enabled", FSetUIStateNode, Enabled),
	};

	// The names accepted for "Type" are those in GECameraShakeTypeNames, so no parse function is
	// named here.
	constexpr FEventMemberSpec SetCameraShakeMembers[] = {
	    TREKWOOD_EVENT_MEMBER(Enum, "Type", FSetCameraShakeNode, Type)
	        .Of(GECameraShakeTypeNames)
	        .Required("SetCameraShake has no Type field")
	        .Fails("Node SetCameraShake Type is not valid"),
	    TREKWOOD_EVENT_MEMBER(Expression, "Duration", FSetCameraShakeNode, Duration)
	        .ReadWhenAbsent()
	        .Fails("Node SetCameraShake failure to read Duration value"),
	};

	// "Type" is a ValueSet, read by a parse function as in Wait, and not an Enum checked against a
	// list of names. That is why it names ParseVisualStateName and carries a separate message for
	// a value that is not a string.
	constexpr FEventMemberSpec SetVisualStateMembers[] = {
	    TREKWOOD_EVENT_MEMBER(ValueSet, "Type", FSetVisualStateNode, Type)
	        .ParsedBy(&ParseVisualStateName)
	        .Required("SetVisualState has no Type field")
	        .NotStringFails("Node SetVisualState Type is not a string")
	        .Fails("Node SetVisualState Type is not valid"),
	};

	// "Type" is listed twice on purpose: the Row entry finds the camera's row, and the Absence
	// entry records in bNoType that the script named none. Without bNoType, a missing name would
	// look the same as whatever row index the record starts with. The two entries must keep the
	// same key. "Duration" is required here, unlike in the shake and interface nodes.
	constexpr FEventMemberSpec SetCameraMembers[] = {
	    TREKWOOD_EVENT_MEMBER(Row, "Type", FSetCameraNode, Type)
	        .In(&FindCameraTypesRowIndex)
	        .NotStringFails("Node SetCamera Type is not a string")
	        .Fails("Node SetCamera Type is not valid"),
	    TREKWOOD_EVENT_MEMBER(Absence, "Type", FSetCameraNode, bNoType),
	    TREKWOOD_EVENT_MEMBER(Enum, "Easing", FSetCameraNode, Easing)
	        .Of(GECameraEasingNames)
	        .Fails("SetCamera easing type is not valid"),
	    TREKWOOD_EVENT_MEMBER(Expression, "Duration", FSetCameraNode, Duration)
	        .Required("SetCamera has no Duration field")
	        .Fails("Node SetCamera failure to read value"),
	    TREKWOOD_EVENT_MEMBER(Flag, "Wait", FSetCameraNode, Wait),
	};
} // namespace

// Each line must pair a table with the record its entries name, because every table has the same
// element type whatever record it fills. "Next" is in none of the tables: ReadEventNode looks for
// it once the reader has returned true, starting after the members the reader found in turn, so an
// entry of that name could hide the link.
TREKWOOD_EVENT_MEMBERS_READER(ReadWaitNode, FWaitNode, WaitMembers)
TREKWOOD_EVENT_MEMBERS_READER(ReadSetUIStateNode, FSetUIStateNode, SetUIStateMembers)
TREKWOOD_EVENT_MEMBERS_READER(ReadSetCameraShakeNode, FSetCameraShakeNode, SetCameraShakeMembers)
TREKWOOD_EVENT_MEMBERS_READER(ReadSetVisualStateNode, FSetVisualStateNode, SetVisualStateMembers)
TREKWOOD_EVENT_MEMBERS_READER(ReadSetCameraNode, FSetCameraNode, SetCameraMembers)
