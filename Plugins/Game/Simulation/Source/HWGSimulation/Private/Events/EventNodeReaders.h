#pragma once

// The member readers of the node types (EventNodeTypes.inc names each); one family of types per source file.

#include "EventNodeMembers.h"

using FEventNodeReader = bool (*)(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);

// Event flow (EventNodesFlow.cpp).
bool ReadIncludeEventNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);

// Types 43 to 128.

/** Defines Read<Name>Node: a type read by its member list (FEventMemberSpec, in reading order) alone. */
#define TREKWOOD_EVENT_MEMBER_NODE(Name, Record, ...)                                                                  \
	bool Read##Name##Node(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node)                      \
	{                                                                                                                  \
		static constexpr FEventMemberSpec Members[] = {__VA_ARGS__};                                                   \
		return ReadEventNodeRecord<Record>(Context, Object, Node, Members);                                            \
	}

// Rivers (EventNodesRiver.cpp).
bool ReadRiverFordNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadRiverCaulkNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadRiverSelectTravelTypeNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadRiverSetPeltsNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadDecorateRiverCrossNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadRaftBeginNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);

// Minigames (EventNodesMinigames.cpp).
bool ReadHuntingMinigameNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadReportHuntingMinigameStatsNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadFishingMinigameNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadReportFishingMinigameStatsNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSpawnCollectableAnimalNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);

// Speech, sound and visibility (EventNodesSpeech.cpp).
bool ReadDisplaySpeechBubbleNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadAudioActionMusicNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadAudioActionUINode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadAudioActionSFXNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadAudioActionFoleyNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadAudioActionAmbientNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadDevDisplayDebugTextNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetPartyHUDVisibilityNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSpawnDroppedItemVisualNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadEventVisualSpawnOnlyBranchNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetWagonVisibilityNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);

// Skill checks, party and traits (EventNodesTraits.cpp).
bool ReadSkillCheckNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadPartyAbandonNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadPartyRejoinNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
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
bool ReadInventoryUnpackNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadInventoryAutoPackNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadInventoryManualPackNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetTradeDoneNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetPaceNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetRationsNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadConsumeFoodNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);

// Achievements, scenarios and unlocks (EventNodesUnlocks.cpp).
bool ReadGuidebookAchievementProgressNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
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
bool ReadTutorialTaskNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadAddQuestLogNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadModifyPreviousQuestLogNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadCompleteQuestNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
