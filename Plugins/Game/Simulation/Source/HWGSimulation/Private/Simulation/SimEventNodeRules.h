#pragma once

// The node rules of the event runtime, one line per node type that has one: the node executor's rules
// (TREKWOOD_EVENT_NODE_RULE) and the main event's presentation steps (TREKWOOD_PRESENTATION_NODE_STEP). The two
// dispatch tables in SimEventNodes.cpp are derived from these lines and EventNodeTypes.inc; a type without a line has
// none. The helpers every family file shares are declared below the lists.

#include "Events/EventDatabase.h"
#include "Events/EventJourneyNodeRecords.h"
#include "Events/EventNodeTypes.h"
#include "Simulation/SimEventFlow.h"

struct FPartyMember;

/** One node type's rule: the same contract as ExecuteEventNode (true: go on; false: stop until the next update). */
using FEventNodeRule = bool (*)(const FEventNodeContext&, const FEventNode&, bool bFirstVisit);

template <EEventNodeType Type>
inline constexpr FEventNodeRule EventNodeRule = nullptr;
template <EEventNodeType Type>
inline constexpr FEventNodeRule PresentationNodeStep = nullptr;

#define TREKWOOD_EVENT_NODE_RULE(Type, Function)                                                                       \
	bool Function(const FEventNodeContext&, const FEventNode&, bool);                                                  \
	template <>                                                                                                        \
	inline constexpr FEventNodeRule EventNodeRule<EEventNodeType::Type> = &Function;
#define TREKWOOD_PRESENTATION_NODE_STEP(Type, Function)                                                                \
	bool Function(const FEventNodeContext&, const FEventNode&, bool);                                                  \
	template <>                                                                                                        \
	inline constexpr FEventNodeRule PresentationNodeStep<EEventNodeType::Type> = &Function;

// Flow, variables, quests, speech and timers (SimEventNodes.cpp).
TREKWOOD_EVENT_NODE_RULE(IfElse, ExecuteIfElse)
TREKWOOD_EVENT_NODE_RULE(Switch, ExecuteSwitch)
TREKWOOD_EVENT_NODE_RULE(SetLocal, ExecuteSetLocal)
TREKWOOD_EVENT_NODE_RULE(QueueEvent, ExecuteQueueEvent)
TREKWOOD_EVENT_NODE_RULE(Wait, ExecuteWait)
TREKWOOD_EVENT_NODE_RULE(WaitForSpeechBubbles, ExecuteWaitForSpeechBubbles)
TREKWOOD_EVENT_NODE_RULE(DisplaySpeechBubble, ExecuteDisplaySpeechBubble)
TREKWOOD_EVENT_NODE_RULE(EnableQuestEvent, ExecuteEnableQuestEvent)
TREKWOOD_EVENT_NODE_RULE(SetQuestVariable, ExecuteSetQuestVariable)
TREKWOOD_EVENT_NODE_RULE(AddXP, ExecuteAddXP)

// Skill checks (SimEventSkillChecks.cpp).
TREKWOOD_EVENT_NODE_RULE(SkillCheck, ExecuteSkillCheck)
TREKWOOD_EVENT_NODE_RULE(DisplaySkillCheck, ExecuteDisplaySkillCheck)

// The party, its needs and the event's NPCs (SimEventPartyNodes.cpp).
TREKWOOD_EVENT_NODE_RULE(SetStat, ExecuteSetStat)
TREKWOOD_EVENT_NODE_RULE(RevealStat, ExecuteRevealStat)
TREKWOOD_EVENT_NODE_RULE(SetStatus, ExecuteSetStatus)
TREKWOOD_EVENT_NODE_RULE(StatusHeal, ExecuteStatusHeal)
TREKWOOD_EVENT_NODE_RULE(PartyAbandon, ExecutePartyAbandon)
TREKWOOD_EVENT_NODE_RULE(PartyRejoin, ExecutePartyRejoin)
TREKWOOD_EVENT_NODE_RULE(FinishedResting, ExecuteFinishedResting)
TREKWOOD_EVENT_NODE_RULE(ApplyTraitEffect, ExecuteApplyTraitEffect)
TREKWOOD_EVENT_NODE_RULE(AddEventNPC, ExecuteAddEventNPC)
TREKWOOD_EVENT_NODE_RULE(AddEventNPCInstant, ExecuteAddEventNPC)
TREKWOOD_EVENT_NODE_RULE(AddLocationNPC, ExecuteAddLocationNPC)
TREKWOOD_EVENT_NODE_RULE(SetPace, ExecuteSetPace)
TREKWOOD_EVENT_NODE_RULE(SetRations, ExecuteSetRations)
TREKWOOD_EVENT_NODE_RULE(ConsumeFood, ExecuteConsumeFood)
TREKWOOD_EVENT_NODE_RULE(AddTime, ExecuteAddTime)

// Quests, the scenario, challenges and the rescue clock (SimEventQuestNodes.cpp).
TREKWOOD_EVENT_NODE_RULE(SetScenarioTypeValue, ExecuteSetScenarioTypeValue)
TREKWOOD_EVENT_NODE_RULE(SetQuestValue, ExecuteSetQuestValue)
TREKWOOD_EVENT_NODE_RULE(AddQuestLog, ExecuteAddQuestLog)
TREKWOOD_EVENT_NODE_RULE(ModifyPreviousQuestLog, ExecuteModifyPreviousQuestLog)
TREKWOOD_EVENT_NODE_RULE(UpdateScenarioStatus, ExecuteUpdateScenarioStatus)
TREKWOOD_EVENT_NODE_RULE(SetScenarioScore, ExecuteSetScenarioScore)
TREKWOOD_EVENT_NODE_RULE(SetOnChallengeButtonPressed, ExecuteSetOnChallengeButtonPressed)
TREKWOOD_EVENT_NODE_RULE(SetChallengeSuccessDisplay, ExecuteSetChallengeSuccessDisplay)
TREKWOOD_EVENT_NODE_RULE(SetTimeTillRescue, ExecuteSetTimeTillRescue)
TREKWOOD_EVENT_NODE_RULE(HideTimeTillRescue, ExecuteHideTimeTillRescue)

// The main event's presentation (SimEventNodes.cpp).
TREKWOOD_PRESENTATION_NODE_STEP(MenuSelect, PresentMenuSelect)
TREKWOOD_PRESENTATION_NODE_STEP(CallScript, PresentCallScript)
TREKWOOD_PRESENTATION_NODE_STEP(DisplayPage, PresentDisplayPage)
TREKWOOD_PRESENTATION_NODE_STEP(DisplayBlankPage, PresentDisplayBlankPage)
TREKWOOD_PRESENTATION_NODE_STEP(Wait, PresentWait)
TREKWOOD_PRESENTATION_NODE_STEP(StartQuest, PresentStartQuest)
TREKWOOD_PRESENTATION_NODE_STEP(CompleteQuest, PresentCompleteQuest)
TREKWOOD_PRESENTATION_NODE_STEP(SetGoldFeverChecksEnabled, PresentSetGoldFeverChecksEnabled)
TREKWOOD_PRESENTATION_NODE_STEP(EventVisualSpawnOnlyBranch, PresentEventVisualSpawnOnlyBranch)

// Staging, rivers, minigames, packing and the debug menu (SimEventPresentationNodes.cpp).
TREKWOOD_PRESENTATION_NODE_STEP(AddProp, PresentAddProp)
TREKWOOD_PRESENTATION_NODE_STEP(AddPropInstant, PresentAddPropInstant)
TREKWOOD_PRESENTATION_NODE_STEP(RemoveProp, PresentRemoveProp)
TREKWOOD_PRESENTATION_NODE_STEP(SetPropGroupVisible, PresentSetPropGroupVisible)
TREKWOOD_PRESENTATION_NODE_STEP(SetCharacterAnimation, PresentSetCharacterAnimation)
TREKWOOD_PRESENTATION_NODE_STEP(SetCharacterVisible, PresentSetCharacterVisible)
TREKWOOD_PRESENTATION_NODE_STEP(SetOxenVisible, PresentSetOxenVisible)
TREKWOOD_PRESENTATION_NODE_STEP(SetCharacterMove, PresentSetCharacterMove)
TREKWOOD_PRESENTATION_NODE_STEP(WalkTo, PresentWalkTo)
TREKWOOD_PRESENTATION_NODE_STEP(SetCharacterGroupMove, PresentSetCharacterGroupMove)
TREKWOOD_PRESENTATION_NODE_STEP(PlayCharacterAction, PresentPlayCharacterAction)
TREKWOOD_PRESENTATION_NODE_STEP(PlayCharacterVFX, PresentPlayCharacterVFX)
TREKWOOD_PRESENTATION_NODE_STEP(PlayVFX, PresentPlayVFX)
TREKWOOD_PRESENTATION_NODE_STEP(SetUIState, PresentSetUIState)
TREKWOOD_PRESENTATION_NODE_STEP(SetCameraShake, PresentSetCameraShake)
TREKWOOD_PRESENTATION_NODE_STEP(SetVisualState, PresentSetVisualState)
TREKWOOD_PRESENTATION_NODE_STEP(SetCamera, PresentSetCamera)
TREKWOOD_PRESENTATION_NODE_STEP(SetWaterLevel, PresentSetWaterLevel)
TREKWOOD_PRESENTATION_NODE_STEP(TutorialTask, PresentTutorialTask)
TREKWOOD_PRESENTATION_NODE_STEP(RiverFord, PresentRiverFord)
TREKWOOD_PRESENTATION_NODE_STEP(RiverCaulk, PresentRiverCaulk)
TREKWOOD_PRESENTATION_NODE_STEP(RiverFerry, PresentRiverFerry)
TREKWOOD_PRESENTATION_NODE_STEP(RiverNextSection, PresentRiverNextSection)
TREKWOOD_PRESENTATION_NODE_STEP(RiverSelectTravelType, PresentRiverSelectTravelType)
TREKWOOD_PRESENTATION_NODE_STEP(RiverSetPelts, PresentRiverSetPelts)
TREKWOOD_PRESENTATION_NODE_STEP(ShowRiverCrossFailureScreen, PresentShowRiverCrossFailureScreen)
TREKWOOD_PRESENTATION_NODE_STEP(DecorateNone, PresentDecorateNone)
TREKWOOD_PRESENTATION_NODE_STEP(DecorateRiverCross, PresentDecorateRiverCross)
TREKWOOD_PRESENTATION_NODE_STEP(RaftBegin, PresentRaftBegin)
TREKWOOD_PRESENTATION_NODE_STEP(HuntingMinigame, PresentHuntingMinigame)
TREKWOOD_PRESENTATION_NODE_STEP(FishingMinigame, PresentFishingMinigame)
TREKWOOD_PRESENTATION_NODE_STEP(InventoryManualPack, PresentInventoryManualPack)
TREKWOOD_PRESENTATION_NODE_STEP(SelectRoute, PresentSelectRoute)
TREKWOOD_PRESENTATION_NODE_STEP(SelectWaypoint, PresentSelectWaypoint)
TREKWOOD_PRESENTATION_NODE_STEP(RepairWagonUser, PresentRepairWagonUser)
TREKWOOD_PRESENTATION_NODE_STEP(DebugQuestEventSelectMenu, PresentDebugQuestEventSelectMenu)

// Inventory and money (SimEventInventoryNodes.cpp).
TREKWOOD_EVENT_NODE_RULE(SetInventory, ExecuteSetInventory)
TREKWOOD_EVENT_NODE_RULE(SetInventoryByID, ExecuteSetInventoryByID)
TREKWOOD_EVENT_NODE_RULE(DamageInventory, ExecuteDamageInventory)
TREKWOOD_EVENT_NODE_RULE(InventoryUnpack, ExecuteInventoryUnpack)
TREKWOOD_EVENT_NODE_RULE(InventoryAutoPack, ExecuteInventoryAutoPack)
TREKWOOD_EVENT_NODE_RULE(InventoryUnpackDiscard, ExecuteInventoryUnpackDiscard)
TREKWOOD_EVENT_NODE_RULE(ConsumeGravestone, ExecuteConsumeGravestone)
TREKWOOD_EVENT_NODE_RULE(SetTradeDone, ExecuteSetTradeDone)

// The wagon and its oxen (SimEventWagonNodes.cpp).
TREKWOOD_EVENT_NODE_RULE(SetOxen, ExecuteSetOxen)
TREKWOOD_EVENT_NODE_RULE(SetBrokenDown, ExecuteSetBrokenDown)
TREKWOOD_EVENT_NODE_RULE(DamageWagon, ExecuteDamageWagon)
TREKWOOD_EVENT_NODE_RULE(RepairWagon, ExecuteRepairWagon)
TREKWOOD_EVENT_NODE_RULE(DamageExposedSlots, ExecuteDamageExposedSlots)
TREKWOOD_EVENT_NODE_RULE(SetWagonGrease, ExecuteSetWagonGrease)
TREKWOOD_EVENT_NODE_RULE(SetWagonVisibility, ExecuteSetWagonVisibility)

// Weather, sky, the world, progress and unlocks (SimEventWorldNodes.cpp).
TREKWOOD_EVENT_NODE_RULE(SetWeatherConfig, ExecuteSetWeatherConfig)
TREKWOOD_EVENT_NODE_RULE(SetSkyConfig, ExecuteSetSkyConfig)
TREKWOOD_EVENT_NODE_RULE(LocationReturn, ExecuteLocationReturn)
TREKWOOD_EVENT_NODE_RULE(RevealWaypoints, ExecuteRevealWaypoints)
TREKWOOD_EVENT_NODE_RULE(SpawnCollectableAnimal, ExecuteSpawnCollectableAnimal)
TREKWOOD_EVENT_NODE_RULE(FoundCryptid, ExecuteFoundCryptid)
TREKWOOD_EVENT_NODE_RULE(AddSurvivors, ExecuteAddSurvivors)
TREKWOOD_EVENT_NODE_RULE(AddCommunityGoalProgress, ExecuteAddCommunityGoalProgress)
TREKWOOD_EVENT_NODE_RULE(ModifyGoldFeverProgress, ExecuteModifyGoldFeverProgress)
TREKWOOD_EVENT_NODE_RULE(UpdateRouteChallengeText, ExecuteUpdateRouteChallengeText)
TREKWOOD_EVENT_NODE_RULE(UpdateRouteChallengeStatus, ExecuteUpdateRouteChallengeStatus)
TREKWOOD_EVENT_NODE_RULE(GuidebookAchievementProgress, ExecuteGuidebookAchievementProgress)
TREKWOOD_EVENT_NODE_RULE(UnlockScenario, ExecuteUnlock)
TREKWOOD_EVENT_NODE_RULE(UnlockCharacterClass, ExecuteUnlock)
TREKWOOD_EVENT_NODE_RULE(UnlockItem, ExecuteUnlock)
TREKWOOD_EVENT_NODE_RULE(UnlockWagon, ExecuteUnlock)
TREKWOOD_EVENT_NODE_RULE(UnlockEpitaphGroup, ExecuteUnlock)

// Minigame reports, sounds, markers for the content and debug text (SimEventWorldNodes.cpp).
TREKWOOD_EVENT_NODE_RULE(ReportHuntingMinigameStats, ExecuteReportHuntingMinigameStats)
TREKWOOD_EVENT_NODE_RULE(ReportFishingMinigameStats, ExecuteReportFishingMinigameStats)
TREKWOOD_EVENT_NODE_RULE(AudioActionMusic, ExecuteAudioAction)
TREKWOOD_EVENT_NODE_RULE(AudioActionUI, ExecuteAudioAction)
TREKWOOD_EVENT_NODE_RULE(AudioActionSFX, ExecuteAudioAction)
TREKWOOD_EVENT_NODE_RULE(AudioActionFoley, ExecuteAudioAction)
TREKWOOD_EVENT_NODE_RULE(AudioActionAmbient, ExecuteAudioAction)
TREKWOOD_EVENT_NODE_RULE(SetPartyHUDVisibility, ExecuteMarkerForContent)
TREKWOOD_EVENT_NODE_RULE(SpawnDroppedItemVisual, ExecuteMarkerForContent)
TREKWOOD_EVENT_NODE_RULE(DevDisplayDebugText, ExecuteDevDisplayDebugText)

#undef TREKWOOD_EVENT_NODE_RULE
#undef TREKWOOD_PRESENTATION_NODE_STEP

/**
 * A route challenge's state after a status node: Finished and Failed stay; otherwise the node's status, where the
 * final update turns InProgress into Failed and ConditionallyComplete into Finished (ERouteChallengeState values).
 */
uint32 RouteChallengeStatusAfterUpdate(uint32 Current, uint32 Status, bool bFinalUpdate);

namespace EventNodes
{
	const FEventDatabase& EventsOf(const FEventNodeContext& C);
	/** V(Function): the function's value with the node context's generator. */
	uint32 Value(const FEventNodeContext& C, uint32 Function);
	/** A function value in tenths (or hundredths, thousandths) turned into a float. */
	float Scaled(const FEventNodeContext& C, uint32 Function, float Divisor);
	bool GoNext(const FEventNodeContext& C, const FEventNode& Node);
	bool GoTo(const FEventNodeContext& C, uint32 Link);
	bool EndEvent(const FEventNodeContext& C);
	/** True when Slot is one of the running event's locals. */
	bool HasLocal(const FEventNodeContext& C, uint32 Slot);
	/** Writes a local slot; a slot past the event's locals is skipped, so a bad script cannot write out of bounds. */
	void SetLocal(const FEventNodeContext& C, uint32 Slot, int32 NewValue);
	/** The running event's definition, or nullptr for a bad index. */
	const FEventDefinition* RunningEvent(const FEventNodeContext& C);
	/** The running event's quest, or the null quest. */
	uint32 EventQuest(const FEventNodeContext& C);
	/** The member in the party slot, when it exists and is alive and present. */
	FPartyMember* ActiveMember(const FEventNodeContext& C, uint32 Slot);
	/** The one party slot Mask selects, when it selects exactly one (bits 0 to 3); else false. */
	bool SingleSlot(uint32 Mask, uint32& OutSlot);
	/** Calls Fn(slot) for each party slot the mask selects whose member exists and is alive and present. */
	template <typename F>
	void ForEachSelectedActive(const FEventNodeContext& C, uint32 Mask, F&& Fn)
	{
		for (uint32 Slot = 0; Slot < 4; ++Slot)
		{
			if ((Mask & (1u << Slot)) != 0 && ActiveMember(C, Slot) != nullptr)
			{
				Fn(Slot);
			}
		}
	}
	/** EUpdateType: Add (0) gives Base + V, Set (1) V, Percent (2) Base x V / 100; another type keeps Base. */
	float CombineUpdate(uint32 Type, float Base, float V);
	/** CombineUpdate over whole numbers: Add and Set exact, Percent in floating point truncated toward zero. */
	int64 CombineWholeUpdate(uint32 Type, int64 Base, int64 V);
	/** One raft collision's damage per collision: a stat of a member, or a unit of food, drawn by reservoir sampling. */
	void ApplyRaftDamage(const FEventNodeContext& C, uint32 Collisions);
	/**
	 * The content's answer to the waiting minigame, raft, wagon repair or debug menu; false when the command does not
	 * fit. Handled without moving on, the node runs again on the next update and asks again.
	 */
	bool AnswerPresentation(const FEventNodeContext& C, const FEventNode& Node, const FSimCommand& Command);
	/** Has the active contract this modifier? */
	bool HasModifier(const FEventNodeContext& C, uint32 Modifier);
}
