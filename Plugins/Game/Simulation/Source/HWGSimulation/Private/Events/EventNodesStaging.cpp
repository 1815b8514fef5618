// Staging the scene's characters: animations, visibility, moves, actions and visual effects.

#include "EventNodeReaders.h"

#include "GameDB/GameDBEnums.h"

namespace
{
	// Nodes that stage characters name them by one expression.
#define TREKWOOD_CHARACTERS_MEMBER(Type, Record)                                                                       \
	TREKWOOD_EVENT_MEMBER(Expression, "Characters", Record, Characters)                                                \
	    .Required(#Type " has no Characters field")                                                                    \
	    .Fails("Node " #Type " failure to read value")

	// Turns the JSON of the character-staging nodes into typed records by way of constant tables.
	// A table entry pairs a JSON member with a record field, the kind of value expected there and
	// the messages given when it cannot be read. The order of the entries is the order of reading,
	// so it decides which message comes first when several members are bad. Animation, easing,
	// action and effect names are looked up in the GameDB name tables, while characters,
	// durations, delays and speeds are read as expressions. The readers at the end bind a table to
	// the record type whose fields it addresses.
	constexpr FEventMemberSpec SetCharacterAnimationMembers[] = {
	    TREKWOOD_CHARACTERS_MEMBER(SetCharacterAnimation, FSetCharacterAnimationNode),
	    TREKWOOD_EVENT_MEMBER(Enum, "Animation", FSetCharacterAnimationNode, Animation)
	        .Of(GEAnimationTypesNames)
	        .Required("Node SetCharacterAnimation couldn't find the field: Animation")
	        .Fails("Node SetCharacterAnimation failed to read field: Animation"),
	    TREKWOOD_EVENT_MEMBER(ValueSet, "Facing", FSetCharacterAnimationNode, Facing)
	        .ParsedBy(&ParseFacingValueName)
	        .Fails("Node SetCharacterAnimation failed to read field: Facing"),
	    TREKWOOD_EVENT_MEMBER(Flag, "OneShot", FSetCharacterAnimationNode, OneShot),
	    TREKWOOD_EVENT_MEMBER(Flag, "HideOnComplete", FSetCharacterAnimationNode, HideOnComplete),
	    TREKWOOD_EVENT_MEMBER(Flag, "Wait", FSetCharacterAnimationNode, Wait),
	};

	// Postpone has no Required message, so a script may leave it out; when it is given but cannot
	// be read as an expression, the node reports it by name. Enabled has no messages because flags
	// never fail. The Characters entry expands with the node's name, here to "SetCharacterVisible
	// has no Characters field" and "Node SetCharacterVisible failure to read value".
	constexpr FEventMemberSpec SetCharacterVisibleMembers[] = {
	    TREKWOOD_CHARACTERS_MEMBER(SetCharacterVisible, FSetCharacterVisibleNode),
	    TREKWOOD_EVENT_MEMBER(Flag, "Enabled", FSetCharacterVisibleNode, Enabled),
	    TREKWOOD_EVENT_MEMBER(Expression, "Postpone", FSetCharacterVisibleNode, Postpone)
	        .Fails("Node SetCharacterVisible failed to read field: Postpone"),
	};

	// Offset is listed twice on purpose: the String entry takes its text and the Presence entry
	// sets bHasOffset, so an offset that was left out can be told from one that was given.
	// Position has no such flag. Duration must be there, unlike Position and Offset, which
	// complain only when they are not strings. The text "Node SetCharacterMove failure to read
	// value" is shared by Characters and Duration, because the Characters macro builds the same
	// words from the node's name.
	constexpr FEventMemberSpec SetCharacterMoveMembers[] = {
	    TREKWOOD_CHARACTERS_MEMBER(SetCharacterMove, FSetCharacterMoveNode),
	    TREKWOOD_EVENT_MEMBER(String, "Position", FSetCharacterMoveNode, Position)
	        .NotStringFails("SetCharacterMove Position is not a string"),
	    TREKWOOD_EVENT_MEMBER(String, "Offset", FSetCharacterMoveNode, Offset)
	        .NotStringFails("SetCharacterMove Offset is not a string"),
	    TREKWOOD_EVENT_MEMBER(Presence, "Offset", FSetCharacterMoveNode, bHasOffset),
	    TREKWOOD_EVENT_MEMBER(Expression, "Duration", FSetCharacterMoveNode, Duration)
	        .Required("SetCharacterMove has no Duration field")
	        .Fails("Node SetCharacterMove failure to read value"),
	    TREKWOOD_EVENT_MEMBER(Flag, "Wait", FSetCharacterMoveNode, Wait),
	    TREKWOOD_EVENT_MEMBER(Flag, "AffectsHeight", FSetCharacterMoveNode, AffectsHeight),
	};

	// WalkTo's enums report as SetCharacterAnimation's do.
	constexpr FEventMemberSpec WalkToMembers[] = {
	    TREKWOOD_CHARACTERS_MEMBER(WalkTo, FWalkToNode),
	    TREKWOOD_EVENT_MEMBER(Enum, "AnimationWalk", FWalkToNode, AnimationWalk)
	        .Of(GEAnimationTypesNames)
	        .Fails("Node SetCharacterAnimation failed to read field: AnimationWalk"),
	    TREKWOOD_EVENT_MEMBER(Enum, "AnimationIdle", FWalkToNode, AnimationIdle)
	        .Of(GEAnimationTypesNames)
	        .Fails("Node SetCharacterAnimation failed to read field: AnimationIdle"),
	    TREKWOOD_EVENT_MEMBER(Enum, "Easing", FWalkToNode, Easing)
	        .Of(GEEasingTypesNames)
	        .Fails("Node SetCharacterAnimation failed to read field: Easing"),
	    TREKWOOD_EVENT_MEMBER(String, "Position", FWalkToNode, Position).NotStringFails("WalkTo Position is not a string"),
	    TREKWOOD_EVENT_MEMBER(String, "Offset", FWalkToNode, Offset).NotStringFails("WalkTo Offset is not a string"),
	    TREKWOOD_EVENT_MEMBER(Presence, "Offset", FWalkToNode, bHasOffset),
	    TREKWOOD_EVENT_MEMBER(Expression, "Speed", FWalkToNode, Speed)
	        .Required("WalkTo has no Speed field")
	        .Fails("Node WalkTo failure to read Speed value"),
	    TREKWOOD_EVENT_MEMBER(Expression, "EasingParam", FWalkToNode, EasingParam)
	        .Required("WalkTo has no EasingParam field")
	        .Fails("Node WalkTo failure to read EasingParam value"),
	    TREKWOOD_EVENT_MEMBER(Flag, "Wait", FWalkToNode, Wait),
	    TREKWOOD_EVENT_MEMBER(Flag, "Hide", FWalkToNode, Hide),
	};

	// A group move is given by a start and an end position, with no Offset and so no presence
	// flag. Both positions may be left out as far as this table is concerned; only Characters and
	// Duration are Required. As in SetCharacterMove, those two share one text for a value that
	// cannot be read.
	constexpr FEventMemberSpec SetCharacterGroupMoveMembers[] = {
	    TREKWOOD_CHARACTERS_MEMBER(SetCharacterGroupMove, FSetCharacterGroupMoveNode),
	    TREKWOOD_EVENT_MEMBER(String, "PositionStart", FSetCharacterGroupMoveNode, PositionStart)
	        .NotStringFails("SetCharacterGroupMove PositionStart is not a string"),
	    TREKWOOD_EVENT_MEMBER(String, "PositionEnd", FSetCharacterGroupMoveNode, PositionEnd)
	        .NotStringFails("SetCharacterGroupMove PositionEnd is not a string"),
	    TREKWOOD_EVENT_MEMBER(Expression, "Duration", FSetCharacterGroupMoveNode, Duration)
	        .Required("SetCharacterGroupMove has no Duration field")
	        .Fails("Node SetCharacterGroupMove failure to read value"),
	    TREKWOOD_EVENT_MEMBER(Flag, "Wait", FSetCharacterGroupMoveNode, Wait),
	};

	// Action must be present and must be a name from GECharacterActionNames, with separate
	// messages for the two cases. Parameters is kept as plain text here, so its content is not
	// checked against the chosen action. Duration is marked ReadWhenAbsent instead of Required, so
	// it has no message of its own for being left out, only the one for a failed read.
	constexpr FEventMemberSpec PlayCharacterActionMembers[] = {
	    TREKWOOD_CHARACTERS_MEMBER(PlayCharacterAction, FPlayCharacterActionNode),
	    TREKWOOD_EVENT_MEMBER(Enum, "Action", FPlayCharacterActionNode, Action)
	        .Of(GECharacterActionNames)
	        .Required("Node PlayCharacterAction couldn't find the field: Action")
	        .Fails("Node PlayCharacterAction failed to read field: Action"),
	    TREKWOOD_EVENT_MEMBER(String, "Parameters", FPlayCharacterActionNode, Parameters)
	        .NotStringFails("PlayCharacterAction Parameters is not a string"),
	    TREKWOOD_EVENT_MEMBER(Expression, "Duration", FPlayCharacterActionNode, Duration)
	        .ReadWhenAbsent()
	        .Fails("Node PlayCharacterAction failure to read Duration value"),
	    TREKWOOD_EVENT_MEMBER(Flag, "Wait", FPlayCharacterActionNode, Wait),
	};

	// Effect stands before Characters here, unlike in the other character tables, so a node that
	// lacks both reports the missing Effect first. Moving the shared Characters entry to the top
	// for uniformity would change that message. Delay follows the same ReadWhenAbsent rule as
	// Duration in PlayCharacterAction.
	constexpr FEventMemberSpec PlayCharacterVFXMembers[] = {
	    TREKWOOD_EVENT_MEMBER(Enum, "Effect", FPlayCharacterVFXNode, Effect)
	        .Of(GEVisualEffectTypesNames)
	        .Required("Node PlayCharacterVFX couldn't find the field: Effect")
	        .Fails("Node PlayCharacterVFX failed to read field: Effect"),
	    TREKWOOD_CHARACTERS_MEMBER(PlayCharacterVFX, FPlayCharacterVFXNode),
	    TREKWOOD_EVENT_MEMBER(Expression, "Delay", FPlayCharacterVFXNode, Delay)
	        .ReadWhenAbsent()
	        .Fails("Node PlayCharacterVFX failure to read Delay value"),
	};

	// This effect is placed by a Position string and not by characters, so the shared Characters
	// entry is not used. Effect uses the same name table as PlayCharacterVFX, and an effect added
	// to GEVisualEffectTypesNames becomes known to both nodes. The messages name PlayVFX, which is
	// why the Effect and Delay entries are written out again.
	constexpr FEventMemberSpec PlayVFXMembers[] = {
	    TREKWOOD_EVENT_MEMBER(Enum, "Effect", FPlayVFXNode, Effect)
	        .Of(GEVisualEffectTypesNames)
	        .Required("Node PlayVFX couldn't find the field: Effect")
	        .Fails("Node PlayVFX failed to read field: Effect"),
	    TREKWOOD_EVENT_MEMBER(String, "Position", FPlayVFXNode, Position).NotStringFails("PlayVFX Position is not a string"),
	    TREKWOOD_EVENT_MEMBER(Expression, "Delay", FPlayVFXNode, Delay)
	        .ReadWhenAbsent()
	        .Fails("Node PlayVFX failure to read Delay value"),
	};
#undef TREKWOOD_CHARACTERS_MEMBER
} // namespace

// A reader's record type must be the one its table was written for, since the entries point at
// fields of that record. A new staging node therefore needs three things that agree: the record, a
// table over its fields and a line here.
TREKWOOD_EVENT_MEMBERS_READER(ReadSetCharacterAnimationNode, FSetCharacterAnimationNode, SetCharacterAnimationMembers)
TREKWOOD_EVENT_MEMBERS_READER(ReadSetCharacterVisibleNode, FSetCharacterVisibleNode, SetCharacterVisibleMembers)
TREKWOOD_EVENT_MEMBERS_READER(ReadSetCharacterMoveNode, FSetCharacterMoveNode, SetCharacterMoveMembers)
TREKWOOD_EVENT_MEMBERS_READER(ReadWalkToNode, FWalkToNode, WalkToMembers)
TREKWOOD_EVENT_MEMBERS_READER(ReadSetCharacterGroupMoveNode, FSetCharacterGroupMoveNode, SetCharacterGroupMoveMembers)
TREKWOOD_EVENT_MEMBERS_READER(ReadPlayCharacterActionNode, FPlayCharacterActionNode, PlayCharacterActionMembers)
TREKWOOD_EVENT_MEMBERS_READER(ReadPlayCharacterVFXNode, FPlayCharacterVFXNode, PlayCharacterVFXMembers)
TREKWOOD_EVENT_MEMBERS_READER(ReadPlayVFXNode, FPlayVFXNode, PlayVFXMembers)
