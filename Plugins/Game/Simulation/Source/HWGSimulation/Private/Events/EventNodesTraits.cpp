// Skill checks and the party: checks, members who leave and rejoin, survivors, and traits.

#include "EventNodeReaders.h"

#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBLookups.h"

namespace
{
	using FCheck = FSkillCheckNode;
	// OnFailed has no Required message, so a check may do without a branch for failure.
	// StatToCheck, PartyMember and Difficulty must be given. Difficulty's last message ends in a
	// colon and a space because FailsNaming adds the name that was not found. RevealTiming may be
	// left out; ReadSkillCheckNode then fills it from the older flags before this table is read.
	constexpr FEventMemberSpec SkillCheckMembers[] = {
	    TREKWOOD_EVENT_MEMBER(Link, "OnFailed", FCheck, OnFailed)
	        .Fails("Node SkillCheck failed to read field: OnFailed"),
	    TREKWOOD_EVENT_MEMBER(EnumName, "StatToCheck", FCheck, StatToCheck)
	        .Of(GEStatsNames)
	        .Required("Node SkillCheck couldn't find the field: StatToCheck")
	        .NotStringFails("Node SkillCheck expected string for field: StatToCheck")
	        .Fails("Node SkillCheck couldn't convert field to DB::EStats value: StatToCheck"),
	    TREKWOOD_EVENT_MEMBER(Expression, "PartyMember", FCheck, PartyMember)
	        .Required("Node SkillCheck couldn't find the field: PartyMember")
	        .Fails("Node SkillCheck failed to read field: PartyMember"),
	    TREKWOOD_EVENT_MEMBER(Row, "Difficulty", FCheck, Difficulty)
	        .In(&FindSkillCheckDifficultiesRowIndex)
	        .Required("Node SkillCheck couldn't find the field: Difficulty")
	        .NotStringFails("Node SkillCheck expected string for field: Difficulty")
	        .FailsNaming("Node SkillCheck couldn't find the specified Difficulty in the database: "),
	    TREKWOOD_EVENT_MEMBER(Flag, "ImproveStat", FCheck, ImproveStat),
	    TREKWOOD_EVENT_MEMBER(Flag, "DontEvolveTraits", FCheck, DontEvolveTraits),
	    TREKWOOD_EVENT_MEMBER(ValueSet, "RevealTiming", FCheck, RevealTiming)
	        .ParsedBy(&ParseEventValueSet<&ParseSkillCheckRevealTiming>)
	        .NotStringFails("SkillCheck: RevealTiming is not a string")
	        .Fails("SkillCheck: RevealTiming is not valid"),
	};

	// Scripts written before the timing had a name give it as three flags; "Silent" wins over the others.
	ESkillCheckRevealTiming RevealTimingFromFlags(const FEventJson& Object)
	{
		// The order of the tests is the precedence of the flags: Silent, then RevealStatOnUse,
		// then RevealStatOnSuccess. A node with both RevealStatOnUse and RevealStatOnSuccess true
		// gets RevealStatOnUse.
		if (ReadEventBool(Object, "Silent", false))
		{
			return ESkillCheckRevealTiming::None;
		}
		if (ReadEventBool(Object, "RevealStatOnUse", false))
		{
			return ESkillCheckRevealTiming::RevealStatOnUse;
		}
		// This flag alone defaults to true, so a node that gives none of the three ends here with
		// RevealStatOnSuccess.
		if (ReadEventBool(Object, "RevealStatOnSuccess", true))
		{
			return ESkillCheckRevealTiming::RevealStatOnSuccess;
		}
		// Reached only when the script sets RevealStatOnSuccess to false and neither of the other
		// flags is true.
		return ESkillCheckRevealTiming::ShowSuccess;
	}

	// A trait node: the party member, then its trait members, each required, a string and a trait name.
	consteval FEventMemberSpec CharacterMember(size_t Offset, const char* Absent, const char* Bad)
	{
		// Only an offset is passed on and not the record's type, so callers must take it from the
		// same record they name in their node declaration. An offset from another record would put
		// the value in the wrong field.
		FEventMemberSpec Spec = MakeEventMember(EEventMemberKind::Expression, "Character", Offset, 4);
		return Spec.Required(Absent).Fails(Bad);
	}

	// Being consteval, this runs wholly at compile time, so the name, the offset and the messages
	// must be constants. The result can then be an entry of a constant table like those made by
	// the macro.
	consteval FEventMemberSpec TraitMember(const char* Name, size_t Offset, const char* Absent, const char* NotString,
	                                       const char* Bad)
	{
		FEventMemberSpec Spec = MakeEventMember(EEventMemberKind::EnumName, Name, Offset, 4);
		// The three messages cover the three ways to fail, in the order they can occur: no such
		// member, a value that is not a string, and a string that is not in GETraitsNames. Taking
		// them as parameters lets nodes keep their own wording while sharing the rule.
		return Spec.Of(GETraitsNames).Required(Absent).NotStringFails(NotString).Fails(Bad);
	}
} // namespace

// Supports both ways of giving the reveal timing, and leaves everything else to the table.
bool ReadSkillCheckNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node)
{
	FSkillCheckNode Record;
	// The test is for the member's presence, not for its being valid. When RevealTiming is there
	// the old flags are ignored, and a bad value is reported by the table instead of falling back
	// to them.
	if (FindEventMember(Object, "RevealTiming") == nullptr)
	{
		// This has to happen before the table is read, as that call also stores the record in the
		// node. The table leaves the value alone here, because it is only set when RevealTiming is
		// absent.
		Record.RevealTiming = static_cast<uint32>(RevealTimingFromFlags(Object));
	}
	return ReadEventNodeRecordOf<SkillCheckMembers>(Context, Object, Node, Record);
}

// Reason is optional and is read before Character, which is required. The nodes from here on give
// their members in place, so the list, the record type and the offsets must be changed together.
// Several share a record: PartyRejoin and FinishedResting use FCharacterNode, while SetTrait,
// DeleteTrait and ApplyTraitEffect use FTraitNode. A field added to one of those records is there
// for the other nodes too, and stays at its default in those that have no entry for it.
TREKWOOD_EVENT_MEMBER_NODE(PartyAbandon, FPartyAbandonNode,
                           TREKWOOD_EVENT_MEMBER(Enum, "Reason", FPartyAbandonNode, Reason)
                               .Of(GEAbandonReasonsNames)
                               .Fails("Node PartyAbandon failed to read field: Reason"),
                           CharacterMember(offsetof(FPartyAbandonNode, Character),
                                           "PartyAbandon has no Character field",
                                           "Node PartyAbandon failure to read value"))

TREKWOOD_EVENT_MEMBER_NODE(PartyRejoin, FCharacterNode,
                           CharacterMember(offsetof(FCharacterNode, Character), "PartyRejoin has no Character field",
                                           "Node PartyRejoin failure to read value"))

TREKWOOD_EVENT_MEMBER_NODE(FinishedResting, FCharacterNode,
                           CharacterMember(offsetof(FCharacterNode, Character),
                                           "FinishedResting has no Character field",
                                           "Node FinishedResting failure to read value"))

TREKWOOD_EVENT_MEMBER_NODE(AddSurvivors, FCountNode,
                           TREKWOOD_EVENT_MEMBER(Expression, "Count", FCountNode, Count)
                               .Required("AddSurvivors has no Count field")
                               .Fails("Node AddSurvivors failure to read Count"))

TREKWOOD_EVENT_MEMBER_NODE(ChangeTrait, FChangeTraitNode,
                           CharacterMember(offsetof(FChangeTraitNode, Character), "ChangeTrait has no Character field",
                                           "Node ChangeTrait failure to read value"),
                           TraitMember("OldTrait", offsetof(FChangeTraitNode, OldTrait),
                                       "ChangeTrait has no OldTrait field", "Node ChangeTrait OldTrait is not a string",
                                       "Node ChangeTrait OldTrait is invalid"),
                           TraitMember("NewTrait", offsetof(FChangeTraitNode, NewTrait),
                                       "ChangeTrait has no NewTrait field", "Node ChangeTrait NewTrait is not a string",
                                       "Node ChangeTrait NewTrait is invalid"))

TREKWOOD_EVENT_MEMBER_NODE(SetTrait, FTraitNode,
                           CharacterMember(offsetof(FTraitNode, Character), "SetTrait has no Character field",
                                           "Node SetTrait failure to read value"),
                           TraitMember("Trait", offsetof(FTraitNode, Trait), "SetTrait has no Trait field",
                                       "Node SetTrait Trait is not a string", "Node SetTrait Trait is invalid"))

// DeleteTrait and ApplyTraitEffect report a missing "Trait" as a missing "Stat", as they always have.
TREKWOOD_EVENT_MEMBER_NODE(DeleteTrait, FTraitNode,
                           CharacterMember(offsetof(FTraitNode, Character), "DeleteTrait has no Character field",
                                           "Node DeleteTrait failure to read value"),
                           TraitMember("Trait", offsetof(FTraitNode, Trait), "DeleteTrait has no Stat field",
                                       "Node DeleteTrait Trait is not a string", "Node DeleteTrait Trait is invalid"))

TREKWOOD_EVENT_MEMBER_NODE(ApplyTraitEffect, FTraitNode,
                           CharacterMember(offsetof(FTraitNode, Character), "ApplyTraitEffect has no Character field",
                                           "Node ApplyTraitEffect failure to read value"),
                           TraitMember("Trait", offsetof(FTraitNode, Trait), "ApplyTraitEffect has no Stat field",
                                       "Node ApplyTraitEffect Trait is not a string",
                                       "Node ApplyTraitEffect Trait is invalid"))
