// Progress beyond the journey: guidebook achievements, the scenario's status and score, unlocks and cryptids.

#include "EventNodeReaders.h"

#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBLookups.h"

namespace
{
	// An unlock node: "ToUnlock" required and a string (NotString), then a name the lookup knows (Bad).
	consteval FEventMemberSpec ToUnlockMember(EEventMemberKind Kind, const char* NotString, const char* Bad)
	{
		// The kind is a parameter because the unlocks resolve their names in two ways: classes,
		// items and wagons are database rows, epitaph groups are enum names. The lookup itself is
		// not set here, so the caller must add the one that fits, .In for Row and .Of for
		// EnumName. The offset is fixed to FUnlockNode, which makes this usable only in nodes
		// declared with that record.
		FEventMemberSpec Spec = MakeEventMember(Kind, "ToUnlock", offsetof(FUnlockNode, ToUnlock), 4);
		// NotString is used twice, so a missing ToUnlock and one that is not a string give the
		// same message. For UnlockItem both say "UnlockItem: ToUnlock is not a string", while a
		// string that is no item's name gives "UnlockItem: ToUnlock is not valid".
		return Spec.Required(NotString).NotStringFails(NotString).Fails(Bad);
	}
} // namespace

// All three members are required. Achievement and SetType can fail in three ways with a message
// for each, while Value, being an expression, has no message about strings. Among the nodes below
// the rules vary: SetScenarioScore has no message for a missing ScoreFunc, UnlockScenario adds the
// unknown name to its message, and FoundCryptid uses one text both for a missing Cryptid and for
// one that is not found. The four nodes built on ToUnlockMember share FUnlockNode, so the number
// in ToUnlock is a class, item, wagon or epitaph group depending on the node's kind, and must not
// be read without it.
TREKWOOD_EVENT_MEMBER_NODE(GuidebookAchievementProgress, FGuidebookAchievementProgressNode,
                           TREKWOOD_EVENT_MEMBER(Row, "Achievement", FGuidebookAchievementProgressNode, Achievement)
                               .In(&FindGuidebookAchievementsRowIndex)
                               .Required("GuidebookAchievementProgress: has no Achievement field")
                               .NotStringFails("GuidebookAchievementProgress: Achievement is not a string")
                               .Fails("GuidebookAchievementProgress: Achievement is not valid"),
                           TREKWOOD_EVENT_MEMBER(ValueSet, "SetType", FGuidebookAchievementProgressNode, SetType)
                               .ParsedBy(&ParseEventValueSet<&ParseAchievementSetType>)
                               .Required("GuidebookAchievementProgress: has no SetType field")
                               .NotStringFails("GuidebookAchievementProgress: SetType is not a string")
                               .Fails("GuidebookAchievementProgress: SetType is not valid"),
                           TREKWOOD_EVENT_MEMBER(Expression, "Value", FGuidebookAchievementProgressNode, Value)
                               .Required("GuidebookAchievementProgress: has no Value field")
                               .Fails("GuidebookAchievementProgress: failure to read Value"))

TREKWOOD_EVENT_MEMBER_NODE(UpdateScenarioStatus, FStatusNode,
                           TREKWOOD_EVENT_MEMBER(ValueSet, "Status", FStatusNode, Status)
                               .ParsedBy(&ParseEventValueSet<&ParseScenarioStatus>)
                               .Required("UpdateScenarioStatus: has no Status field")
                               .NotStringFails("UpdateScenarioStatus: Status is not a string")
                               .Fails("UpdateScenarioStatus: Status is not valid"))

TREKWOOD_EVENT_MEMBER_NODE(UnlockScenario, FUnlockScenarioNode,
                           TREKWOOD_EVENT_MEMBER(Row, "Scenario", FUnlockScenarioNode, Scenario)
                               .In(&FindScenariosRowIndex)
                               .Required("Failed to read Scenario for UnlockScenario")
                               .NotStringFails("Scenario is not a string")
                               .FailsNaming("Couldn't find the scenario: "))

TREKWOOD_EVENT_MEMBER_NODE(SetScenarioScore, FSetScenarioScoreNode,
                           TREKWOOD_EVENT_MEMBER(Expression, "ScoreFunc", FSetScenarioScoreNode, ScoreFunc)
                               .Fails("Node SetScenarioScore failure to read ScoreFunc"))

TREKWOOD_EVENT_MEMBER_NODE(UnlockCharacterClass, FUnlockNode,
                           ToUnlockMember(EEventMemberKind::Row, "UnlockCharacterClass: ToUnlock is not a string",
                                          "UnlockCharacterClass: ToUnlock is not valid")
                               .In(&FindCharacterClassesRowIndex))

TREKWOOD_EVENT_MEMBER_NODE(UnlockItem, FUnlockNode,
                           ToUnlockMember(EEventMemberKind::Row, "UnlockItem: ToUnlock is not a string",
                                          "UnlockItem: ToUnlock is not valid")
                               .In(&FindItemsRowIndex))

TREKWOOD_EVENT_MEMBER_NODE(UnlockWagon, FUnlockNode,
                           ToUnlockMember(EEventMemberKind::Row, "UnlockWagon: ToUnlock is not a string",
                                          "UnlockWagon: ToUnlock is not valid")
                               .In(&FindWagonsRowIndex))

TREKWOOD_EVENT_MEMBER_NODE(UnlockEpitaphGroup, FUnlockNode,
                           ToUnlockMember(EEventMemberKind::EnumName, "UnlockEpitaphGroup: ToUnlock is not a string",
                                          "UnlockEpitaphGroup: ToUnlock is not valid")
                               .Of(GEEpitaphGroupsNames))

TREKWOOD_EVENT_MEMBER_NODE(FoundCryptid, FFoundCryptidNode,
                           TREKWOOD_EVENT_MEMBER(Row, "Cryptid", FFoundCryptidNode, Cryptid)
                               .In(&FindCryptidsRowIndex)
                               .Required("FoundCryptid: 'Cryptid' is not valid")
                               .Fails("FoundCryptid: 'Cryptid' is not valid"))
