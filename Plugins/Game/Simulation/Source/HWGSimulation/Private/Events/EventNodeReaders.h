/*
 * Gives the node readers one signature, so that a reader can be held as an FEventNodeReader
 * pointer and called without knowing the node type. Control passes from such a function to a
 * member list: TREKWOOD_EVENT_MEMBER_NODE builds the list and hands it to ReadEventNodeRecordOf,
 * which puts the record's defaults into the node and then lets the JSON members overwrite them in
 * list order. The first entry that fails ends the reading with false. State shared between readers
 * travels in the Context, which takes the failure messages and, after a successful list, the count
 * of leading members already matched.
 */
#pragma once

// The member readers of the node types (EventNodeTypes.inc names each); one family of types per source file.

#include "EventNodeMembers.h"

using FEventNodeReader = bool (*)(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);

// Event flow (EventNodesFlow.cpp).
bool ReadIncludeEventNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);

// Menus, pages and branches (EventNodesPages.cpp).
bool ReadMenuSelectNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
// The caller must drop the node when a reader returns false. With a list read in place, a failure
// at the third entry leaves the first two fields written and the rest at their defaults, so the
// payload looks filled but is only partly read.
bool ReadCallScriptNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadDisplayPageNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadIfElseNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSwitchNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);

// Local, scenario and quest variables, time and experience (EventNodesState.cpp).
bool ReadSetLocalNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
// The signature has to stay exactly that of FEventNodeReader. A changed parameter makes this
// another overload, and its address no longer converts to the pointer type.
bool ReadSetScenarioTypeValueNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadAddTimeNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadAddXPNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadEnableQuestEventNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetQuestVariableNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetQuestValueNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);

// Inventory, stats, status effects and oxen (EventNodesParty.cpp).
bool ReadSetInventoryNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
// A Row entry takes only a JSON string: a number ends as NotString before any lookup. For a
// string, IsCleanEventString runs first and a false from it skips FindEventRow, so a refused key
// is never searched for.
bool ReadSetInventoryByIDNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetStatNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadRevealStatNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetStatusNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadStatusHealNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetOxenNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);

// Scene actors and props (EventNodesScene.cpp).
bool ReadAddEventNPCNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadAddEventNPCInstantNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadAddLocationNPCNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadAddPropNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
// Types that differ only in defaults can share one list, because ReadEventNodeRecordOf accepts a
// starting Record and an absent optional member keeps what that record held. ReadEventNodeRecord
// accepts one too, but works on a copy and leaves Node untouched on failure.
bool ReadAddPropInstantNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadRemovePropNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetPropGroupVisibleNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetOxenVisibleNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);

// Character staging (EventNodesStaging.cpp).
bool ReadSetCharacterAnimationNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetCharacterVisibleNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetCharacterMoveNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadWalkToNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
// A Link or Row field holds a 32-bit index, not a pointer or the key text, so the payload owns
// nothing and can be copied as plain bytes.
bool ReadSetCharacterGroupMoveNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadPlayCharacterActionNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadPlayCharacterVFXNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadPlayVFXNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);

// Waits, interface, camera and the wagon's visual state (EventNodesCamera.cpp).
bool ReadWaitNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetUIStateNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetCameraShakeNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetVisualStateNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetCameraNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);

// Types 43 to 128.

/** Defines Read<Name>Node: a type read by its member list (FEventMemberSpec, in reading order) alone. */
#define TREKWOOD_EVENT_MEMBER_NODE(Name, Record, ...)                                                                  \
	bool Read##Name##Node(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node)                      \
	{                                                                                                                  \
		static constexpr FEventMemberSpec Members[] = {__VA_ARGS__};                                                   \
		return ReadEventNodeRecordOf<Members, Record>(Context, Object, Node);                                         \
	}

// Rivers (EventNodesRiver.cpp).
bool ReadRiverFordNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
// The macro pastes its first argument between Read and Node: RiverCaulk defines
// ReadRiverCaulkNode. A name spelled differently there defines some other function, and a use of
// this declaration then fails at link time.
bool ReadRiverCaulkNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
// The list inside the macro is static constexpr because it is passed as a reference template
// argument, which requires static storage. A plain local array would not compile.
bool ReadRiverSelectTravelTypeNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
// List order decides speed as well as which error is reported first. For a list A, B, C and an
// object holding A, C, the entry B misses, is searched for and not found, and C still matches in
// turn. For an object C, A, B, the search for A succeeds out of turn, so the later entries are
// searched for too.
bool ReadRiverSetPeltsNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
// Two entries for the same member, such as its presence and then its value, belong side by side:
// only the entry directly before is compared by name, and a match reuses its value without a
// second lookup.
bool ReadDecorateRiverCrossNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
// NamedPrefix stops growing at a member called "Next". If A, Next and B all match in turn, A makes
// it 1, Next is passed without counting, and at B the test 1 + 1 == 3 fails, so it stays 1. It is
// stored together with the object's address and only after the whole list succeeded.
bool ReadRaftBeginNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);

// Minigames (EventNodesMinigames.cpp).
bool ReadHuntingMinigameNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
// Record fields must be one byte wide for Flag, Presence and Absence and four bytes for the other
// kinds. MakeEventMember is consteval, so a bool-sized Expression field or an offset above 65535
// stops the build instead of corrupting neighbouring fields at run time.
bool ReadReportHuntingMinigameStatsNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadFishingMinigameNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadReportFishingMinigameStatsNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSpawnCollectableAnimalNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);

// Speech, sound and visibility (EventNodesSpeech.cpp).
bool ReadDisplaySpeechBubbleNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
// TREKWOOD_EVENT_MEMBERS_READER takes the whole function name and a list defined elsewhere, so
// several readers can use one list; TREKWOOD_EVENT_MEMBER_NODE takes the short name and writes the
// list inside the function.
bool ReadAudioActionMusicNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadAudioActionUINode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadAudioActionSFXNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadAudioActionFoleyNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadAudioActionAmbientNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadDevDisplayDebugTextNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
// A Flag entry never fails. With a default of 1, the JSON string "false" is no boolean and still
// leaves 1 in the field, without a message.
bool ReadSetPartyHUDVisibilityNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSpawnDroppedItemVisualNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadEventVisualSpawnOnlyBranchNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetWagonVisibilityNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);

// Skill checks, party and traits (EventNodesTraits.cpp).
bool ReadSkillCheckNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadPartyAbandonNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadPartyRejoinNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
// Optional and ReadWhenAbsent differ when a default is not zero: for an absent expression with
// default 5, Optional keeps 5, while ReadWhenAbsent compiles a JSON null and stores 0.
bool ReadAddSurvivorsNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadChangeTraitNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetTraitNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadDeleteTraitNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadFinishedRestingNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadApplyTraitEffectNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);

// Weather, sky and wagon (EventNodesWeather.cpp).
bool ReadSetWeatherConfigNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetSkyConfigNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetBrokenDownNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadDamageWagonNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadRepairWagonNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadRepairWagonUserNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetWagonGreaseNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetWaterLevelNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);

// Inventory and supplies (EventNodesSupplies.cpp).
bool ReadDamageInventoryNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
// ReadEventMember loads the field's current value into Out before reading, and ParseEventValueSet
// passes it on as the parser's default. The record's defaults therefore have to be in place before
// the list is read.
bool ReadInventoryUnpackNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadInventoryAutoPackNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadInventoryManualPackNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetTradeDoneNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetPaceNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetRationsNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadConsumeFoodNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);

// Achievements, scenarios and unlocks (EventNodesUnlocks.cpp).
bool ReadGuidebookAchievementProgressNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
// A failed value can leave two messages, the kind reader's own and then Bad. With FailsNaming the
// text read is appended: Bad "no row " and the value "x9" give "no row x9"; a value that is not a
// string adds nothing.
bool ReadUpdateScenarioStatusNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadUnlockScenarioNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetScenarioScoreNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadUnlockCharacterClassNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadUnlockItemNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadUnlockWagonNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadUnlockEpitaphGroupNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadFoundCryptidNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);

// Challenges and live content (EventNodesChallenges.cpp).
bool ReadUpdateRouteChallengeTextNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadUpdateRouteChallengeStatusNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetOnChallengeButtonPressedNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetChallengeSuccessDisplayNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetTimeTillRescueNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadModifyGoldFeverProgressNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetGoldFeverChecksEnabledNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadAddCommunityGoalProgressNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);

// Flow and quests (EventNodesFlow.cpp).
bool ReadQueueEventNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
// Records appended through ReadEventSideRecords are not taken back on failure. If the list held 10
// and the third element fails, it now holds 12 and OutCount is 0; the next node's records start at
// 12, so its own first index and count stay right.
bool ReadTutorialTaskNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadAddQuestLogNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadModifyPreviousQuestLogNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadCompleteQuestNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
