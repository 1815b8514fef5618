// Generated from the game database schema by Schema/GameDB/generate.py; do not edit.

#include "GameDB/DatabaseAccess.h"

bool UDatabaseAccess::EqualEqual_FAchievementNotificationGroup(const FAchievementNotificationGroup_ID& Arg1, const FAchievementNotificationGroup_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FCameraType(const FCameraType_ID& Arg1, const FCameraType_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FCommunityGoal(const FCommunityGoal_ID& Arg1, const FCommunityGoal_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FContractBountyConditionSet(const FContractBountyConditionSet_ID& Arg1, const FContractBountyConditionSet_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FContractModifierSet(const FContractModifierSet_ID& Arg1, const FContractModifierSet_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FCryptid(const FCryptid_ID& Arg1, const FCryptid_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FDebugCharacterStatus(const FDebugCharacterStatus_ID& Arg1, const FDebugCharacterStatus_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FDebugEventType(const FDebugEventType_ID& Arg1, const FDebugEventType_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FDebugGuidebookAchievementGroup(const FDebugGuidebookAchievementGroup_ID& Arg1, const FDebugGuidebookAchievementGroup_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FDebugItemGroupName(const FDebugItemGroupName_ID& Arg1, const FDebugItemGroupName_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FDebugLegLeastDay(const FDebugLegLeastDay_ID& Arg1, const FDebugLegLeastDay_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FEventControlFlag(const FEventControlFlag_ID& Arg1, const FEventControlFlag_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FEventStyle(const FEventStyle_ID& Arg1, const FEventStyle_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FEventTagFilterGroupName(const FEventTagFilterGroupName_ID& Arg1, const FEventTagFilterGroupName_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FEventTag(const FEventTag_ID& Arg1, const FEventTag_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FFishingEnvironment(const FFishingEnvironment_ID& Arg1, const FFishingEnvironment_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FFishingFishSize(const FFishingFishSize_ID& Arg1, const FFishingFishSize_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FFishingFishVisual(const FFishingFishVisual_ID& Arg1, const FFishingFishVisual_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FFishingFisherVisual(const FFishingFisherVisual_ID& Arg1, const FFishingFisherVisual_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FFishingSkillSetting(const FFishingSkillSetting_ID& Arg1, const FFishingSkillSetting_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FForlornStatusChance(const FForlornStatusChance_ID& Arg1, const FForlornStatusChance_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FGalleryItemType(const FGalleryItemType_ID& Arg1, const FGalleryItemType_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FGameCenterAchievement(const FGameCenterAchievement_ID& Arg1, const FGameCenterAchievement_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FGeneratedEventScript(const FGeneratedEventScript_ID& Arg1, const FGeneratedEventScript_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FGeneratedHuntingArena(const FGeneratedHuntingArena_ID& Arg1, const FGeneratedHuntingArena_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FHuntingAnimalsGroup(const FHuntingAnimalsGroup_ID& Arg1, const FHuntingAnimalsGroup_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FHuntingProjectileAngle(const FHuntingProjectileAngle_ID& Arg1, const FHuntingProjectileAngle_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FHuntingSkillSetting(const FHuntingSkillSetting_ID& Arg1, const FHuntingSkillSetting_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FHuntingSpawningSetting(const FHuntingSpawningSetting_ID& Arg1, const FHuntingSpawningSetting_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FHuntingVisual(const FHuntingVisual_ID& Arg1, const FHuntingVisual_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FIllnessGroup(const FIllnessGroup_ID& Arg1, const FIllnessGroup_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FIllnessHygieneLevel(const FIllnessHygieneLevel_ID& Arg1, const FIllnessHygieneLevel_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FItemShape(const FItemShape_ID& Arg1, const FItemShape_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FPredefinedEpitaphLanguage(const FPredefinedEpitaphLanguage_ID& Arg1, const FPredefinedEpitaphLanguage_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FProductionState(const FProductionState_ID& Arg1, const FProductionState_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FQuest(const FQuest_ID& Arg1, const FQuest_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FRaftInitialDamage(const FRaftInitialDamage_ID& Arg1, const FRaftInitialDamage_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FRaftScoreCurve(const FRaftScoreCurve_ID& Arg1, const FRaftScoreCurve_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FRaftScoreMultiplierCurve(const FRaftScoreMultiplierCurve_ID& Arg1, const FRaftScoreMultiplierCurve_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FRaft(const FRaft_ID& Arg1, const FRaft_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FRegion(const FRegion_ID& Arg1, const FRegion_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FScenarioInventoryType(const FScenarioInventoryType_ID& Arg1, const FScenarioInventoryType_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FScenarioStatRevealType(const FScenarioStatRevealType_ID& Arg1, const FScenarioStatRevealType_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FScenarioStatusEffectType(const FScenarioStatusEffectType_ID& Arg1, const FScenarioStatusEffectType_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FScriptConstant(const FScriptConstant_ID& Arg1, const FScriptConstant_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FSkillCheckChance(const FSkillCheckChance_ID& Arg1, const FSkillCheckChance_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FSkillCheckDifficulty(const FSkillCheckDifficulty_ID& Arg1, const FSkillCheckDifficulty_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FSkyProfile(const FSkyProfile_ID& Arg1, const FSkyProfile_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FStatChangeType(const FStatChangeType_ID& Arg1, const FStatChangeType_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FStringProductionState(const FStringProductionState_ID& Arg1, const FStringProductionState_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FTradeExcludedItemGroup(const FTradeExcludedItemGroup_ID& Arg1, const FTradeExcludedItemGroup_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FTradeFallbackGroup(const FTradeFallbackGroup_ID& Arg1, const FTradeFallbackGroup_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FTradeGroup(const FTradeGroup_ID& Arg1, const FTradeGroup_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FWagonGridName(const FWagonGridName_ID& Arg1, const FWagonGridName_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FWagonQuality(const FWagonQuality_ID& Arg1, const FWagonQuality_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FWaypointGroup(const FWaypointGroup_ID& Arg1, const FWaypointGroup_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FWaypointMap(const FWaypointMap_ID& Arg1, const FWaypointMap_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FWaypointNode(const FWaypointNode_ID& Arg1, const FWaypointNode_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FWeatherCategory(const FWeatherCategory_ID& Arg1, const FWeatherCategory_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FWeatherSpecificEventLimit(const FWeatherSpecificEventLimit_ID& Arg1, const FWeatherSpecificEventLimit_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FWeeklyRewardGroup(const FWeeklyRewardGroup_ID& Arg1, const FWeeklyRewardGroup_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FAdditionalTraitApplyingConfig(const FAdditionalTraitApplyingConfig_ID& Arg1, const FAdditionalTraitApplyingConfig_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FCollectableAnimalRegionFrequency(const FCollectableAnimalRegionFrequency_ID& Arg1, const FCollectableAnimalRegionFrequency_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FCommunityChallengePeriodSetting(const FCommunityChallengePeriodSetting_ID& Arg1, const FCommunityChallengePeriodSetting_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FCommunityGoalChallenge(const FCommunityGoalChallenge_ID& Arg1, const FCommunityGoalChallenge_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FDifficultySetting(const FDifficultySetting_ID& Arg1, const FDifficultySetting_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FEpitaphGroupsTabl(const FEpitaphGroupsTabl_ID& Arg1, const FEpitaphGroupsTabl_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FEventCategory(const FEventCategory_ID& Arg1, const FEventCategory_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FGalleryItem(const FGalleryItem_ID& Arg1, const FGalleryItem_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FHuntingAnimal(const FHuntingAnimal_ID& Arg1, const FHuntingAnimal_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FNotificationGroup(const FNotificationGroup_ID& Arg1, const FNotificationGroup_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FQuestVariable(const FQuestVariable_ID& Arg1, const FQuestVariable_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FRaftSpeedCurve(const FRaftSpeedCurve_ID& Arg1, const FRaftSpeedCurve_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FRaftSpeedTimerMultiplier(const FRaftSpeedTimerMultiplier_ID& Arg1, const FRaftSpeedTimerMultiplier_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FRiverCaulkFilter(const FRiverCaulkFilter_ID& Arg1, const FRiverCaulkFilter_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FRiverCrossing(const FRiverCrossing_ID& Arg1, const FRiverCrossing_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FRiverCurrentRange(const FRiverCurrentRange_ID& Arg1, const FRiverCurrentRange_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FRiverFordFilter(const FRiverFordFilter_ID& Arg1, const FRiverFordFilter_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FScenarioCharacterStatuse(const FScenarioCharacterStatuse_ID& Arg1, const FScenarioCharacterStatuse_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FShop(const FShop_ID& Arg1, const FShop_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FSkillCheckStatImprovementChance(const FSkillCheckStatImprovementChance_ID& Arg1, const FSkillCheckStatImprovementChance_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FTravelDialogEvent(const FTravelDialogEvent_ID& Arg1, const FTravelDialogEvent_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FWagonGrid(const FWagonGrid_ID& Arg1, const FWagonGrid_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FContractBountyCondition(const FContractBountyCondition_ID& Arg1, const FContractBountyCondition_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FContractModifier(const FContractModifier_ID& Arg1, const FContractModifier_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FDebugEvent(const FDebugEvent_ID& Arg1, const FDebugEvent_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FEventTagFilterGroup(const FEventTagFilterGroup_ID& Arg1, const FEventTagFilterGroup_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FLocationService(const FLocationService_ID& Arg1, const FLocationService_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FPace(const FPace_ID& Arg1, const FPace_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FQuestStartEvent(const FQuestStartEvent_ID& Arg1, const FQuestStartEvent_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FRation(const FRation_ID& Arg1, const FRation_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FRiverCurrentDisplayName(const FRiverCurrentDisplayName_ID& Arg1, const FRiverCurrentDisplayName_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FRiverSurfaceDisplayName(const FRiverSurfaceDisplayName_ID& Arg1, const FRiverSurfaceDisplayName_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FSettingsDefault(const FSettingsDefault_ID& Arg1, const FSettingsDefault_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FStatSetting(const FStatSetting_ID& Arg1, const FStatSetting_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FTraitEvolutionConfig(const FTraitEvolutionConfig_ID& Arg1, const FTraitEvolutionConfig_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FTraitExclusion(const FTraitExclusion_ID& Arg1, const FTraitExclusion_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FWeatherProfile(const FWeatherProfile_ID& Arg1, const FWeatherProfile_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FWeatherSpecificEvent(const FWeatherSpecificEvent_ID& Arg1, const FWeatherSpecificEvent_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FCharacterVisualDetail(const FCharacterVisualDetail_ID& Arg1, const FCharacterVisualDetail_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FDebugCharacterStatusStat(const FDebugCharacterStatusStat_ID& Arg1, const FDebugCharacterStatusStat_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FEventCategoryEvent(const FEventCategoryEvent_ID& Arg1, const FEventCategoryEvent_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FGuidebookChapter(const FGuidebookChapter_ID& Arg1, const FGuidebookChapter_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FHuntingAnimalsGroupMember(const FHuntingAnimalsGroupMember_ID& Arg1, const FHuntingAnimalsGroupMember_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FScenarioStatReveal(const FScenarioStatReveal_ID& Arg1, const FScenarioStatReveal_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FSkillCheckDifficultyShift(const FSkillCheckDifficultyShift_ID& Arg1, const FSkillCheckDifficultyShift_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FStatChangeVisual(const FStatChangeVisual_ID& Arg1, const FStatChangeVisual_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FTraitStatCap(const FTraitStatCap_ID& Arg1, const FTraitStatCap_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FTraitStatModifier(const FTraitStatModifier_ID& Arg1, const FTraitStatModifier_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FWaypointConnection(const FWaypointConnection_ID& Arg1, const FWaypointConnection_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FCharacterName(const FCharacterName_ID& Arg1, const FCharacterName_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FEventCategoryModifier(const FEventCategoryModifier_ID& Arg1, const FEventCategoryModifier_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FLocation(const FLocation_ID& Arg1, const FLocation_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FNotification(const FNotification_ID& Arg1, const FNotification_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FPredefinedEpitaph(const FPredefinedEpitaph_ID& Arg1, const FPredefinedEpitaph_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FScenarioCharacterStatusStat(const FScenarioCharacterStatusStat_ID& Arg1, const FScenarioCharacterStatusStat_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FScenarioType(const FScenarioType_ID& Arg1, const FScenarioType_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FStatusEffect(const FStatusEffect_ID& Arg1, const FStatusEffect_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FTraitStatAdjustScale(const FTraitStatAdjustScale_ID& Arg1, const FTraitStatAdjustScale_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FWeatherBannedEvent(const FWeatherBannedEvent_ID& Arg1, const FWeatherBannedEvent_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FWeatherMinigameBadLooking(const FWeatherMinigameBadLooking_ID& Arg1, const FWeatherMinigameBadLooking_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FCollectableAnimalScenarioFrequency(const FCollectableAnimalScenarioFrequency_ID& Arg1, const FCollectableAnimalScenarioFrequency_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FEventCategoryRegionModifier(const FEventCategoryRegionModifier_ID& Arg1, const FEventCategoryRegionModifier_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FGuidebookPage(const FGuidebookPage_ID& Arg1, const FGuidebookPage_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FStatusEffectDuration(const FStatusEffectDuration_ID& Arg1, const FStatusEffectDuration_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FWaypoint(const FWaypoint_ID& Arg1, const FWaypoint_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FWeatherForRegion(const FWeatherForRegion_ID& Arg1, const FWeatherForRegion_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FIllnessGroupValue(const FIllnessGroupValue_ID& Arg1, const FIllnessGroupValue_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FScenarioStatusEffect(const FScenarioStatusEffect_ID& Arg1, const FScenarioStatusEffect_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FWaypointsForAchievement(const FWaypointsForAchievement_ID& Arg1, const FWaypointsForAchievement_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FCharacterClass(const FCharacterClass_ID& Arg1, const FCharacterClass_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FEventCategoryScenarioModifier(const FEventCategoryScenarioModifier_ID& Arg1, const FEventCategoryScenarioModifier_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FHuntingWaypoint(const FHuntingWaypoint_ID& Arg1, const FHuntingWaypoint_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FLocationEvent(const FLocationEvent_ID& Arg1, const FLocationEvent_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FLocationRiverCrossing(const FLocationRiverCrossing_ID& Arg1, const FLocationRiverCrossing_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FNotificationOneOff(const FNotificationOneOff_ID& Arg1, const FNotificationOneOff_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FNotificationRecurring(const FNotificationRecurring_ID& Arg1, const FNotificationRecurring_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FScenarioEvent(const FScenarioEvent_ID& Arg1, const FScenarioEvent_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FStatusEffectStatDuration(const FStatusEffectStatDuration_ID& Arg1, const FStatusEffectStatDuration_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FStatusEffectStatStart(const FStatusEffectStatStart_ID& Arg1, const FStatusEffectStatStart_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FStatusEffectsTraitConfig(const FStatusEffectsTraitConfig_ID& Arg1, const FStatusEffectsTraitConfig_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FTraitSetting(const FTraitSetting_ID& Arg1, const FTraitSetting_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FAnimalRelatedTraitConfig(const FAnimalRelatedTraitConfig_ID& Arg1, const FAnimalRelatedTraitConfig_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FClassStatModifier(const FClassStatModifier_ID& Arg1, const FClassStatModifier_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FGuidebookAchievement(const FGuidebookAchievement_ID& Arg1, const FGuidebookAchievement_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FLeg(const FLeg_ID& Arg1, const FLeg_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FCompleteEventCountAchievement(const FCompleteEventCountAchievement_ID& Arg1, const FCompleteEventCountAchievement_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FContractAchievment(const FContractAchievment_ID& Arg1, const FContractAchievment_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FFishingFishGroup(const FFishingFishGroup_ID& Arg1, const FFishingFishGroup_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FFoodConsumedAchievement(const FFoodConsumedAchievement_ID& Arg1, const FFoodConsumedAchievement_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FGalleryItemAchievement(const FGalleryItemAchievement_ID& Arg1, const FGalleryItemAchievement_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FGuidebookMetaPercentAchievement(const FGuidebookMetaPercentAchievement_ID& Arg1, const FGuidebookMetaPercentAchievement_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FItem(const FItem_ID& Arg1, const FItem_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FLocationVisual(const FLocationVisual_ID& Arg1, const FLocationVisual_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FScenarioCompleteAchievement(const FScenarioCompleteAchievement_ID& Arg1, const FScenarioCompleteAchievement_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FScoreAchievement(const FScoreAchievement_ID& Arg1, const FScoreAchievement_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FWaypointsDiscoveredAchievement(const FWaypointsDiscoveredAchievement_ID& Arg1, const FWaypointsDiscoveredAchievement_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FClassVisualVariant(const FClassVisualVariant_ID& Arg1, const FClassVisualVariant_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FCollectableAnimal(const FCollectableAnimal_ID& Arg1, const FCollectableAnimal_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FDebugGuidebookAchievement(const FDebugGuidebookAchievement_ID& Arg1, const FDebugGuidebookAchievement_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FDebugLegLeastDayItem(const FDebugLegLeastDayItem_ID& Arg1, const FDebugLegLeastDayItem_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FEpitaphUseAchievement(const FEpitaphUseAchievement_ID& Arg1, const FEpitaphUseAchievement_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FFishingItemCap(const FFishingItemCap_ID& Arg1, const FFishingItemCap_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FLuckyItemsConfig(const FLuckyItemsConfig_ID& Arg1, const FLuckyItemsConfig_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FPlayerRating(const FPlayerRating_ID& Arg1, const FPlayerRating_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FTradeFallback(const FTradeFallback_ID& Arg1, const FTradeFallback_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FCharacterClassesForScenario(const FCharacterClassesForScenario_ID& Arg1, const FCharacterClassesForScenario_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FDebugItemGroup(const FDebugItemGroup_ID& Arg1, const FDebugItemGroup_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FRouteChallenge(const FRouteChallenge_ID& Arg1, const FRouteChallenge_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FScenarioInventoryItem(const FScenarioInventoryItem_ID& Arg1, const FScenarioInventoryItem_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FTradeExcludedItemElement(const FTradeExcludedItemElement_ID& Arg1, const FTradeExcludedItemElement_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FTradeFallbackItem(const FTradeFallbackItem_ID& Arg1, const FTradeFallbackItem_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FTrade(const FTrade_ID& Arg1, const FTrade_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FCollectableAnimalSpawnRegion(const FCollectableAnimalSpawnRegion_ID& Arg1, const FCollectableAnimalSpawnRegion_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FShopItem(const FShopItem_ID& Arg1, const FShopItem_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FWeeklyRewardGroupItem(const FWeeklyRewardGroupItem_ID& Arg1, const FWeeklyRewardGroupItem_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FLegLocation(const FLegLocation_ID& Arg1, const FLegLocation_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FLocationNPC(const FLocationNPC_ID& Arg1, const FLocationNPC_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FRouteChallengesEventCategoryModifier(const FRouteChallengesEventCategoryModifier_ID& Arg1, const FRouteChallengesEventCategoryModifier_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FItemUse(const FItemUse_ID& Arg1, const FItemUse_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FWagon(const FWagon_ID& Arg1, const FWagon_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FShopStarterKit(const FShopStarterKit_ID& Arg1, const FShopStarterKit_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FClassItem(const FClassItem_ID& Arg1, const FClassItem_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FRouteChallengesWaypointModifier(const FRouteChallengesWaypointModifier_ID& Arg1, const FRouteChallengesWaypointModifier_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FShopWagon(const FShopWagon_ID& Arg1, const FShopWagon_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FShopStarterKitsShop(const FShopStarterKitsShop_ID& Arg1, const FShopStarterKitsShop_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FFishingFish(const FFishingFish_ID& Arg1, const FFishingFish_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FCollectableAnimalVariant(const FCollectableAnimalVariant_ID& Arg1, const FCollectableAnimalVariant_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FFishingConfigDailyFish(const FFishingConfigDailyFish_ID& Arg1, const FFishingConfigDailyFish_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FFishingConfigModifier(const FFishingConfigModifier_ID& Arg1, const FFishingConfigModifier_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FFishingConfigWeeklyRegion(const FFishingConfigWeeklyRegion_ID& Arg1, const FFishingConfigWeeklyRegion_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FDebugCharacter(const FDebugCharacter_ID& Arg1, const FDebugCharacter_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FFishingConfigEvent(const FFishingConfigEvent_ID& Arg1, const FFishingConfigEvent_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FScenarioCharacterType(const FScenarioCharacterType_ID& Arg1, const FScenarioCharacterType_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FShopStarterKitItem(const FShopStarterKitItem_ID& Arg1, const FShopStarterKitItem_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FRoute(const FRoute_ID& Arg1, const FRoute_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FEventVisualSpawnOnlyExcludedRoute(const FEventVisualSpawnOnlyExcludedRoute_ID& Arg1, const FEventVisualSpawnOnlyExcludedRoute_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FRouteEvent(const FRouteEvent_ID& Arg1, const FRouteEvent_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FRouteWaypointGroup(const FRouteWaypointGroup_ID& Arg1, const FRouteWaypointGroup_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FFishingFishGroupMember(const FFishingFishGroupMember_ID& Arg1, const FFishingFishGroupMember_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FDebugGravestone(const FDebugGravestone_ID& Arg1, const FDebugGravestone_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FRouteWaypointMap(const FRouteWaypointMap_ID& Arg1, const FRouteWaypointMap_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FRouteWaypoint(const FRouteWaypoint_ID& Arg1, const FRouteWaypoint_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FRouteChallengesForRoute(const FRouteChallengesForRoute_ID& Arg1, const FRouteChallengesForRoute_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FDebugGravestoneItem(const FDebugGravestoneItem_ID& Arg1, const FDebugGravestoneItem_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FFishingFishOnRouteAchievement(const FFishingFishOnRouteAchievement_ID& Arg1, const FFishingFishOnRouteAchievement_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FScenario(const FScenario_ID& Arg1, const FScenario_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FScenarioExcludeScoreType(const FScenarioExcludeScoreType_ID& Arg1, const FScenarioExcludeScoreType_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FWeeklyChallenge(const FWeeklyChallenge_ID& Arg1, const FWeeklyChallenge_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FWeeklyChallengeQueueItem(const FWeeklyChallengeQueueItem_ID& Arg1, const FWeeklyChallengeQueueItem_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FScenarioDiscoveredWaypoint(const FScenarioDiscoveredWaypoint_ID& Arg1, const FScenarioDiscoveredWaypoint_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FScenarioMapWaypoint(const FScenarioMapWaypoint_ID& Arg1, const FScenarioMapWaypoint_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FContract(const FContract_ID& Arg1, const FContract_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FContractExcludeScoreType(const FContractExcludeScoreType_ID& Arg1, const FContractExcludeScoreType_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FContractSchedule(const FContractSchedule_ID& Arg1, const FContractSchedule_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FUnlockableContract(const FUnlockableContract_ID& Arg1, const FUnlockableContract_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FScenarioRoute(const FScenarioRoute_ID& Arg1, const FScenarioRoute_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FScenarioUnlock(const FScenarioUnlock_ID& Arg1, const FScenarioUnlock_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FScenarioCharacter(const FScenarioCharacter_ID& Arg1, const FScenarioCharacter_ID& Arg2)
{
	return Arg1 == Arg2;
}

bool UDatabaseAccess::EqualEqual_FDebugProfile(const FDebugProfile_ID& Arg1, const FDebugProfile_ID& Arg2)
{
	return Arg1 == Arg2;
}

const FDatabaseAccessTable* GetDatabaseAccessTables(int32& OutCount)
{
	static const FDatabaseAccessTable Tables[] = {
		{"AchievementNotificationGroups", &FAchievementNotificationGroup::Describe, "FAchievementNotificationGroup_ID", "GetAchievementNotificationGroup", EraseDatabaseAccessFunction(&UDatabaseAccess::GetAchievementNotificationGroup), "EqualEqual_FAchievementNotificationGroup", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FAchievementNotificationGroup), &TDatabaseAccessVectorOps<FAchievementNotificationGroup, AchievementNotificationGroupsRow, &GameDB::AchievementNotificationGroups>::Count, &TDatabaseAccessVectorOps<FAchievementNotificationGroup, AchievementNotificationGroupsRow, &GameDB::AchievementNotificationGroups>::Visit},
		{"CameraTypes", &FCameraType::Describe, "FCameraType_ID", "GetCameraType", EraseDatabaseAccessFunction(&UDatabaseAccess::GetCameraType), "EqualEqual_FCameraType", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FCameraType), &TDatabaseAccessVectorOps<FCameraType, CameraTypesRow, &GameDB::CameraTypes>::Count, &TDatabaseAccessVectorOps<FCameraType, CameraTypesRow, &GameDB::CameraTypes>::Visit},
		{"CommunityGoals", &FCommunityGoal::Describe, "FCommunityGoal_ID", "GetCommunityGoal", EraseDatabaseAccessFunction(&UDatabaseAccess::GetCommunityGoal), "EqualEqual_FCommunityGoal", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FCommunityGoal), &TDatabaseAccessVectorOps<FCommunityGoal, CommunityGoalsRow, &GameDB::CommunityGoals>::Count, &TDatabaseAccessVectorOps<FCommunityGoal, CommunityGoalsRow, &GameDB::CommunityGoals>::Visit},
		{"ContractBountyConditionSets", &FContractBountyConditionSet::Describe, "FContractBountyConditionSet_ID", "GetContractBountyConditionSet", EraseDatabaseAccessFunction(&UDatabaseAccess::GetContractBountyConditionSet), "EqualEqual_FContractBountyConditionSet", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FContractBountyConditionSet), &TDatabaseAccessVectorOps<FContractBountyConditionSet, ContractBountyConditionSetsRow, &GameDB::ContractBountyConditionSets>::Count, &TDatabaseAccessVectorOps<FContractBountyConditionSet, ContractBountyConditionSetsRow, &GameDB::ContractBountyConditionSets>::Visit},
		{"ContractModifierSets", &FContractModifierSet::Describe, "FContractModifierSet_ID", "GetContractModifierSet", EraseDatabaseAccessFunction(&UDatabaseAccess::GetContractModifierSet), "EqualEqual_FContractModifierSet", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FContractModifierSet), &TDatabaseAccessVectorOps<FContractModifierSet, ContractModifierSetsRow, &GameDB::ContractModifierSets>::Count, &TDatabaseAccessVectorOps<FContractModifierSet, ContractModifierSetsRow, &GameDB::ContractModifierSets>::Visit},
		{"Cryptids", &FCryptid::Describe, "FCryptid_ID", "GetCryptid", EraseDatabaseAccessFunction(&UDatabaseAccess::GetCryptid), "EqualEqual_FCryptid", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FCryptid), &TDatabaseAccessVectorOps<FCryptid, CryptidsRow, &GameDB::Cryptids>::Count, &TDatabaseAccessVectorOps<FCryptid, CryptidsRow, &GameDB::Cryptids>::Visit},
		{"DebugCharacterStatus", &FDebugCharacterStatus::Describe, "FDebugCharacterStatus_ID", "GetDebugCharacterStatus", EraseDatabaseAccessFunction(&UDatabaseAccess::GetDebugCharacterStatus), "EqualEqual_FDebugCharacterStatus", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FDebugCharacterStatus), &TDatabaseAccessVectorOps<FDebugCharacterStatus, DebugCharacterStatusRow, &GameDB::DebugCharacterStatus>::Count, &TDatabaseAccessVectorOps<FDebugCharacterStatus, DebugCharacterStatusRow, &GameDB::DebugCharacterStatus>::Visit},
		{"DebugEventTypes", &FDebugEventType::Describe, "FDebugEventType_ID", "GetDebugEventType", EraseDatabaseAccessFunction(&UDatabaseAccess::GetDebugEventType), "EqualEqual_FDebugEventType", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FDebugEventType), &TDatabaseAccessVectorOps<FDebugEventType, DebugEventTypesRow, &GameDB::DebugEventTypes>::Count, &TDatabaseAccessVectorOps<FDebugEventType, DebugEventTypesRow, &GameDB::DebugEventTypes>::Visit},
		{"DebugGuidebookAchievementGroups", &FDebugGuidebookAchievementGroup::Describe, "FDebugGuidebookAchievementGroup_ID", "GetDebugGuidebookAchievementGroup", EraseDatabaseAccessFunction(&UDatabaseAccess::GetDebugGuidebookAchievementGroup), "EqualEqual_FDebugGuidebookAchievementGroup", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FDebugGuidebookAchievementGroup), &TDatabaseAccessVectorOps<FDebugGuidebookAchievementGroup, DebugGuidebookAchievementGroupsRow, &GameDB::DebugGuidebookAchievementGroups>::Count, &TDatabaseAccessVectorOps<FDebugGuidebookAchievementGroup, DebugGuidebookAchievementGroupsRow, &GameDB::DebugGuidebookAchievementGroups>::Visit},
		{"DebugItemGroupNames", &FDebugItemGroupName::Describe, "FDebugItemGroupName_ID", "GetDebugItemGroupName", EraseDatabaseAccessFunction(&UDatabaseAccess::GetDebugItemGroupName), "EqualEqual_FDebugItemGroupName", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FDebugItemGroupName), &TDatabaseAccessVectorOps<FDebugItemGroupName, DebugItemGroupNamesRow, &GameDB::DebugItemGroupNames>::Count, &TDatabaseAccessVectorOps<FDebugItemGroupName, DebugItemGroupNamesRow, &GameDB::DebugItemGroupNames>::Visit},
		{"DebugLegLeastDays", &FDebugLegLeastDay::Describe, "FDebugLegLeastDay_ID", "GetDebugLegLeastDay", EraseDatabaseAccessFunction(&UDatabaseAccess::GetDebugLegLeastDay), "EqualEqual_FDebugLegLeastDay", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FDebugLegLeastDay), &TDatabaseAccessVectorOps<FDebugLegLeastDay, DebugLegLeastDaysRow, &GameDB::DebugLegLeastDays>::Count, &TDatabaseAccessVectorOps<FDebugLegLeastDay, DebugLegLeastDaysRow, &GameDB::DebugLegLeastDays>::Visit},
		{"EventControlFlags", &FEventControlFlag::Describe, "FEventControlFlag_ID", "GetEventControlFlag", EraseDatabaseAccessFunction(&UDatabaseAccess::GetEventControlFlag), "EqualEqual_FEventControlFlag", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FEventControlFlag), &TDatabaseAccessVectorOps<FEventControlFlag, EventControlFlagsRow, &GameDB::EventControlFlags>::Count, &TDatabaseAccessVectorOps<FEventControlFlag, EventControlFlagsRow, &GameDB::EventControlFlags>::Visit},
		{"EventStyles", &FEventStyle::Describe, "FEventStyle_ID", "GetEventStyle", EraseDatabaseAccessFunction(&UDatabaseAccess::GetEventStyle), "EqualEqual_FEventStyle", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FEventStyle), &TDatabaseAccessVectorOps<FEventStyle, EventStylesRow, &GameDB::EventStyles>::Count, &TDatabaseAccessVectorOps<FEventStyle, EventStylesRow, &GameDB::EventStyles>::Visit},
		{"EventTagFilterGroupNames", &FEventTagFilterGroupName::Describe, "FEventTagFilterGroupName_ID", "GetEventTagFilterGroupName", EraseDatabaseAccessFunction(&UDatabaseAccess::GetEventTagFilterGroupName), "EqualEqual_FEventTagFilterGroupName", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FEventTagFilterGroupName), &TDatabaseAccessVectorOps<FEventTagFilterGroupName, EventTagFilterGroupNamesRow, &GameDB::EventTagFilterGroupNames>::Count, &TDatabaseAccessVectorOps<FEventTagFilterGroupName, EventTagFilterGroupNamesRow, &GameDB::EventTagFilterGroupNames>::Visit},
		{"EventTags", &FEventTag::Describe, "FEventTag_ID", "GetEventTag", EraseDatabaseAccessFunction(&UDatabaseAccess::GetEventTag), "EqualEqual_FEventTag", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FEventTag), &TDatabaseAccessVectorOps<FEventTag, EventTagsRow, &GameDB::EventTags>::Count, &TDatabaseAccessVectorOps<FEventTag, EventTagsRow, &GameDB::EventTags>::Visit},
		{"FishingEnvironments", &FFishingEnvironment::Describe, "FFishingEnvironment_ID", "GetFishingEnvironment", EraseDatabaseAccessFunction(&UDatabaseAccess::GetFishingEnvironment), "EqualEqual_FFishingEnvironment", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FFishingEnvironment), &TDatabaseAccessVectorOps<FFishingEnvironment, FishingEnvironmentsRow, &GameDB::FishingEnvironments>::Count, &TDatabaseAccessVectorOps<FFishingEnvironment, FishingEnvironmentsRow, &GameDB::FishingEnvironments>::Visit},
		{"FishingFishSizes", &FFishingFishSize::Describe, "FFishingFishSize_ID", "GetFishingFishSize", EraseDatabaseAccessFunction(&UDatabaseAccess::GetFishingFishSize), "EqualEqual_FFishingFishSize", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FFishingFishSize), &TDatabaseAccessVectorOps<FFishingFishSize, FishingFishSizesRow, &GameDB::FishingFishSizes>::Count, &TDatabaseAccessVectorOps<FFishingFishSize, FishingFishSizesRow, &GameDB::FishingFishSizes>::Visit},
		{"FishingFishVisuals", &FFishingFishVisual::Describe, "FFishingFishVisual_ID", "GetFishingFishVisual", EraseDatabaseAccessFunction(&UDatabaseAccess::GetFishingFishVisual), "EqualEqual_FFishingFishVisual", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FFishingFishVisual), &TDatabaseAccessVectorOps<FFishingFishVisual, FishingFishVisualsRow, &GameDB::FishingFishVisuals>::Count, &TDatabaseAccessVectorOps<FFishingFishVisual, FishingFishVisualsRow, &GameDB::FishingFishVisuals>::Visit},
		{"FishingFisherVisuals", &FFishingFisherVisual::Describe, "FFishingFisherVisual_ID", "GetFishingFisherVisual", EraseDatabaseAccessFunction(&UDatabaseAccess::GetFishingFisherVisual), "EqualEqual_FFishingFisherVisual", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FFishingFisherVisual), &TDatabaseAccessVectorOps<FFishingFisherVisual, FishingFisherVisualsRow, &GameDB::FishingFisherVisuals>::Count, &TDatabaseAccessVectorOps<FFishingFisherVisual, FishingFisherVisualsRow, &GameDB::FishingFisherVisuals>::Visit},
		{"FishingSkillSettings", &FFishingSkillSetting::Describe, "FFishingSkillSetting_ID", "GetFishingSkillSetting", EraseDatabaseAccessFunction(&UDatabaseAccess::GetFishingSkillSetting), "EqualEqual_FFishingSkillSetting", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FFishingSkillSetting), &TDatabaseAccessVectorOps<FFishingSkillSetting, FishingSkillSettingsRow, &GameDB::FishingSkillSettings>::Count, &TDatabaseAccessVectorOps<FFishingSkillSetting, FishingSkillSettingsRow, &GameDB::FishingSkillSettings>::Visit},
		{"ForlornStatusChances", &FForlornStatusChance::Describe, "FForlornStatusChance_ID", "GetForlornStatusChance", EraseDatabaseAccessFunction(&UDatabaseAccess::GetForlornStatusChance), "EqualEqual_FForlornStatusChance", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FForlornStatusChance), &TDatabaseAccessVectorOps<FForlornStatusChance, ForlornStatusChancesRow, &GameDB::ForlornStatusChances>::Count, &TDatabaseAccessVectorOps<FForlornStatusChance, ForlornStatusChancesRow, &GameDB::ForlornStatusChances>::Visit},
		{"GalleryItemTypes", &FGalleryItemType::Describe, "FGalleryItemType_ID", "GetGalleryItemType", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGalleryItemType), "EqualEqual_FGalleryItemType", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FGalleryItemType), &TDatabaseAccessVectorOps<FGalleryItemType, GalleryItemTypesRow, &GameDB::GalleryItemTypes>::Count, &TDatabaseAccessVectorOps<FGalleryItemType, GalleryItemTypesRow, &GameDB::GalleryItemTypes>::Visit},
		{"GameCenterAchievements", &FGameCenterAchievement::Describe, "FGameCenterAchievement_ID", "GetGameCenterAchievement", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGameCenterAchievement), "EqualEqual_FGameCenterAchievement", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FGameCenterAchievement), &TDatabaseAccessVectorOps<FGameCenterAchievement, GameCenterAchievementsRow, &GameDB::GameCenterAchievements>::Count, &TDatabaseAccessVectorOps<FGameCenterAchievement, GameCenterAchievementsRow, &GameDB::GameCenterAchievements>::Visit},
		{"GeneratedEventScripts", &FGeneratedEventScript::Describe, "FGeneratedEventScript_ID", "GetGeneratedEventScript", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGeneratedEventScript), "EqualEqual_FGeneratedEventScript", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FGeneratedEventScript), &TDatabaseAccessVectorOps<FGeneratedEventScript, GeneratedEventScriptsRow, &GameDB::GeneratedEventScripts>::Count, &TDatabaseAccessVectorOps<FGeneratedEventScript, GeneratedEventScriptsRow, &GameDB::GeneratedEventScripts>::Visit},
		{"GeneratedHuntingArenas", &FGeneratedHuntingArena::Describe, "FGeneratedHuntingArena_ID", "GetGeneratedHuntingArena", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGeneratedHuntingArena), "EqualEqual_FGeneratedHuntingArena", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FGeneratedHuntingArena), &TDatabaseAccessVectorOps<FGeneratedHuntingArena, GeneratedHuntingArenasRow, &GameDB::GeneratedHuntingArenas>::Count, &TDatabaseAccessVectorOps<FGeneratedHuntingArena, GeneratedHuntingArenasRow, &GameDB::GeneratedHuntingArenas>::Visit},
		{"GlobalFishingSettings", &FGlobalFishingSetting::Describe, nullptr, "GetGlobalFishingSetting", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGlobalFishingSetting), nullptr, nullptr, &TDatabaseAccessSingleOps<FGlobalFishingSetting, GlobalFishingSettingsRow, &GameDB::GlobalFishingSettings>::Count, &TDatabaseAccessSingleOps<FGlobalFishingSetting, GlobalFishingSettingsRow, &GameDB::GlobalFishingSettings>::Visit},
		{"GlobalHuntingSettings", &FGlobalHuntingSetting::Describe, nullptr, "GetGlobalHuntingSetting", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGlobalHuntingSetting), nullptr, nullptr, &TDatabaseAccessSingleOps<FGlobalHuntingSetting, GlobalHuntingSettingsRow, &GameDB::GlobalHuntingSettings>::Count, &TDatabaseAccessSingleOps<FGlobalHuntingSetting, GlobalHuntingSettingsRow, &GameDB::GlobalHuntingSettings>::Visit},
		{"GlobalLegacyConversions", &FGlobalLegacyConversion::Describe, nullptr, "GetGlobalLegacyConversion", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGlobalLegacyConversion), nullptr, nullptr, &TDatabaseAccessSingleOps<FGlobalLegacyConversion, GlobalLegacyConversionsRow, &GameDB::GlobalLegacyConversions>::Count, &TDatabaseAccessSingleOps<FGlobalLegacyConversion, GlobalLegacyConversionsRow, &GameDB::GlobalLegacyConversions>::Visit},
		{"GlobalRaftingSettings", &FGlobalRaftingSetting::Describe, nullptr, "GetGlobalRaftingSetting", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGlobalRaftingSetting), nullptr, nullptr, &TDatabaseAccessSingleOps<FGlobalRaftingSetting, GlobalRaftingSettingsRow, &GameDB::GlobalRaftingSettings>::Count, &TDatabaseAccessSingleOps<FGlobalRaftingSetting, GlobalRaftingSettingsRow, &GameDB::GlobalRaftingSettings>::Visit},
		{"GlobalRiverCrossing", &FGlobalRiverCrossin::Describe, nullptr, "GetGlobalRiverCrossin", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGlobalRiverCrossin), nullptr, nullptr, &TDatabaseAccessSingleOps<FGlobalRiverCrossin, GlobalRiverCrossingRow, &GameDB::GlobalRiverCrossing>::Count, &TDatabaseAccessSingleOps<FGlobalRiverCrossin, GlobalRiverCrossingRow, &GameDB::GlobalRiverCrossing>::Visit},
		{"GlobalScores", &FGlobalScore::Describe, nullptr, "GetGlobalScore", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGlobalScore), nullptr, nullptr, &TDatabaseAccessSingleOps<FGlobalScore, GlobalScoresRow, &GameDB::GlobalScores>::Count, &TDatabaseAccessSingleOps<FGlobalScore, GlobalScoresRow, &GameDB::GlobalScores>::Visit},
		{"GlobalVersions", &FGlobalVersion::Describe, nullptr, "GetGlobalVersion", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGlobalVersion), nullptr, nullptr, &TDatabaseAccessSingleOps<FGlobalVersion, GlobalVersionsRow, &GameDB::GlobalVersions>::Count, &TDatabaseAccessSingleOps<FGlobalVersion, GlobalVersionsRow, &GameDB::GlobalVersions>::Visit},
		{"HuntingAnimalsGroups", &FHuntingAnimalsGroup::Describe, "FHuntingAnimalsGroup_ID", "GetHuntingAnimalsGroup", EraseDatabaseAccessFunction(&UDatabaseAccess::GetHuntingAnimalsGroup), "EqualEqual_FHuntingAnimalsGroup", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FHuntingAnimalsGroup), &TDatabaseAccessVectorOps<FHuntingAnimalsGroup, HuntingAnimalsGroupsRow, &GameDB::HuntingAnimalsGroups>::Count, &TDatabaseAccessVectorOps<FHuntingAnimalsGroup, HuntingAnimalsGroupsRow, &GameDB::HuntingAnimalsGroups>::Visit},
		{"HuntingProjectileAngles", &FHuntingProjectileAngle::Describe, "FHuntingProjectileAngle_ID", "GetHuntingProjectileAngle", EraseDatabaseAccessFunction(&UDatabaseAccess::GetHuntingProjectileAngle), "EqualEqual_FHuntingProjectileAngle", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FHuntingProjectileAngle), &TDatabaseAccessVectorOps<FHuntingProjectileAngle, HuntingProjectileAnglesRow, &GameDB::HuntingProjectileAngles>::Count, &TDatabaseAccessVectorOps<FHuntingProjectileAngle, HuntingProjectileAnglesRow, &GameDB::HuntingProjectileAngles>::Visit},
		{"HuntingSkillSettings", &FHuntingSkillSetting::Describe, "FHuntingSkillSetting_ID", "GetHuntingSkillSetting", EraseDatabaseAccessFunction(&UDatabaseAccess::GetHuntingSkillSetting), "EqualEqual_FHuntingSkillSetting", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FHuntingSkillSetting), &TDatabaseAccessVectorOps<FHuntingSkillSetting, HuntingSkillSettingsRow, &GameDB::HuntingSkillSettings>::Count, &TDatabaseAccessVectorOps<FHuntingSkillSetting, HuntingSkillSettingsRow, &GameDB::HuntingSkillSettings>::Visit},
		{"HuntingSpawningSettings", &FHuntingSpawningSetting::Describe, "FHuntingSpawningSetting_ID", "GetHuntingSpawningSetting", EraseDatabaseAccessFunction(&UDatabaseAccess::GetHuntingSpawningSetting), "EqualEqual_FHuntingSpawningSetting", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FHuntingSpawningSetting), &TDatabaseAccessVectorOps<FHuntingSpawningSetting, HuntingSpawningSettingsRow, &GameDB::HuntingSpawningSettings>::Count, &TDatabaseAccessVectorOps<FHuntingSpawningSetting, HuntingSpawningSettingsRow, &GameDB::HuntingSpawningSettings>::Visit},
		{"HuntingVisuals", &FHuntingVisual::Describe, "FHuntingVisual_ID", "GetHuntingVisual", EraseDatabaseAccessFunction(&UDatabaseAccess::GetHuntingVisual), "EqualEqual_FHuntingVisual", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FHuntingVisual), &TDatabaseAccessVectorOps<FHuntingVisual, HuntingVisualsRow, &GameDB::HuntingVisuals>::Count, &TDatabaseAccessVectorOps<FHuntingVisual, HuntingVisualsRow, &GameDB::HuntingVisuals>::Visit},
		{"IllnessGroups", &FIllnessGroup::Describe, "FIllnessGroup_ID", "GetIllnessGroup", EraseDatabaseAccessFunction(&UDatabaseAccess::GetIllnessGroup), "EqualEqual_FIllnessGroup", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FIllnessGroup), &TDatabaseAccessVectorOps<FIllnessGroup, IllnessGroupsRow, &GameDB::IllnessGroups>::Count, &TDatabaseAccessVectorOps<FIllnessGroup, IllnessGroupsRow, &GameDB::IllnessGroups>::Visit},
		{"IllnessHygieneLevels", &FIllnessHygieneLevel::Describe, "FIllnessHygieneLevel_ID", "GetIllnessHygieneLevel", EraseDatabaseAccessFunction(&UDatabaseAccess::GetIllnessHygieneLevel), "EqualEqual_FIllnessHygieneLevel", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FIllnessHygieneLevel), &TDatabaseAccessVectorOps<FIllnessHygieneLevel, IllnessHygieneLevelsRow, &GameDB::IllnessHygieneLevels>::Count, &TDatabaseAccessVectorOps<FIllnessHygieneLevel, IllnessHygieneLevelsRow, &GameDB::IllnessHygieneLevels>::Visit},
		{"ItemShapes", &FItemShape::Describe, "FItemShape_ID", "GetItemShape", EraseDatabaseAccessFunction(&UDatabaseAccess::GetItemShape), "EqualEqual_FItemShape", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FItemShape), &TDatabaseAccessVectorOps<FItemShape, ItemShapesRow, &GameDB::ItemShapes>::Count, &TDatabaseAccessVectorOps<FItemShape, ItemShapesRow, &GameDB::ItemShapes>::Visit},
		{"PredefinedEpitaphLanguages", &FPredefinedEpitaphLanguage::Describe, "FPredefinedEpitaphLanguage_ID", "GetPredefinedEpitaphLanguage", EraseDatabaseAccessFunction(&UDatabaseAccess::GetPredefinedEpitaphLanguage), "EqualEqual_FPredefinedEpitaphLanguage", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FPredefinedEpitaphLanguage), &TDatabaseAccessVectorOps<FPredefinedEpitaphLanguage, PredefinedEpitaphLanguagesRow, &GameDB::PredefinedEpitaphLanguages>::Count, &TDatabaseAccessVectorOps<FPredefinedEpitaphLanguage, PredefinedEpitaphLanguagesRow, &GameDB::PredefinedEpitaphLanguages>::Visit},
		{"ProductionStates", &FProductionState::Describe, "FProductionState_ID", "GetProductionState", EraseDatabaseAccessFunction(&UDatabaseAccess::GetProductionState), "EqualEqual_FProductionState", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FProductionState), &TDatabaseAccessVectorOps<FProductionState, ProductionStatesRow, &GameDB::ProductionStates>::Count, &TDatabaseAccessVectorOps<FProductionState, ProductionStatesRow, &GameDB::ProductionStates>::Visit},
		{"Quests", &FQuest::Describe, "FQuest_ID", "GetQuest", EraseDatabaseAccessFunction(&UDatabaseAccess::GetQuest), "EqualEqual_FQuest", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FQuest), &TDatabaseAccessVectorOps<FQuest, QuestsRow, &GameDB::Quests>::Count, &TDatabaseAccessVectorOps<FQuest, QuestsRow, &GameDB::Quests>::Visit},
		{"RaftInitialDamages", &FRaftInitialDamage::Describe, "FRaftInitialDamage_ID", "GetRaftInitialDamage", EraseDatabaseAccessFunction(&UDatabaseAccess::GetRaftInitialDamage), "EqualEqual_FRaftInitialDamage", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FRaftInitialDamage), &TDatabaseAccessVectorOps<FRaftInitialDamage, RaftInitialDamagesRow, &GameDB::RaftInitialDamages>::Count, &TDatabaseAccessVectorOps<FRaftInitialDamage, RaftInitialDamagesRow, &GameDB::RaftInitialDamages>::Visit},
		{"RaftScoreCurves", &FRaftScoreCurve::Describe, "FRaftScoreCurve_ID", "GetRaftScoreCurve", EraseDatabaseAccessFunction(&UDatabaseAccess::GetRaftScoreCurve), "EqualEqual_FRaftScoreCurve", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FRaftScoreCurve), &TDatabaseAccessVectorOps<FRaftScoreCurve, RaftScoreCurvesRow, &GameDB::RaftScoreCurves>::Count, &TDatabaseAccessVectorOps<FRaftScoreCurve, RaftScoreCurvesRow, &GameDB::RaftScoreCurves>::Visit},
		{"RaftScoreMultiplierCurves", &FRaftScoreMultiplierCurve::Describe, "FRaftScoreMultiplierCurve_ID", "GetRaftScoreMultiplierCurve", EraseDatabaseAccessFunction(&UDatabaseAccess::GetRaftScoreMultiplierCurve), "EqualEqual_FRaftScoreMultiplierCurve", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FRaftScoreMultiplierCurve), &TDatabaseAccessVectorOps<FRaftScoreMultiplierCurve, RaftScoreMultiplierCurvesRow, &GameDB::RaftScoreMultiplierCurves>::Count, &TDatabaseAccessVectorOps<FRaftScoreMultiplierCurve, RaftScoreMultiplierCurvesRow, &GameDB::RaftScoreMultiplierCurves>::Visit},
		{"Rafts", &FRaft::Describe, "FRaft_ID", "GetRaft", EraseDatabaseAccessFunction(&UDatabaseAccess::GetRaft), "EqualEqual_FRaft", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FRaft), &TDatabaseAccessVectorOps<FRaft, RaftsRow, &GameDB::Rafts>::Count, &TDatabaseAccessVectorOps<FRaft, RaftsRow, &GameDB::Rafts>::Visit},
		{"Regions", &FRegion::Describe, "FRegion_ID", "GetRegion", EraseDatabaseAccessFunction(&UDatabaseAccess::GetRegion), "EqualEqual_FRegion", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FRegion), &TDatabaseAccessVectorOps<FRegion, RegionsRow, &GameDB::Regions>::Count, &TDatabaseAccessVectorOps<FRegion, RegionsRow, &GameDB::Regions>::Visit},
		{"ScenarioInventoryTypes", &FScenarioInventoryType::Describe, "FScenarioInventoryType_ID", "GetScenarioInventoryType", EraseDatabaseAccessFunction(&UDatabaseAccess::GetScenarioInventoryType), "EqualEqual_FScenarioInventoryType", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FScenarioInventoryType), &TDatabaseAccessVectorOps<FScenarioInventoryType, ScenarioInventoryTypesRow, &GameDB::ScenarioInventoryTypes>::Count, &TDatabaseAccessVectorOps<FScenarioInventoryType, ScenarioInventoryTypesRow, &GameDB::ScenarioInventoryTypes>::Visit},
		{"ScenarioStatRevealTypes", &FScenarioStatRevealType::Describe, "FScenarioStatRevealType_ID", "GetScenarioStatRevealType", EraseDatabaseAccessFunction(&UDatabaseAccess::GetScenarioStatRevealType), "EqualEqual_FScenarioStatRevealType", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FScenarioStatRevealType), &TDatabaseAccessVectorOps<FScenarioStatRevealType, ScenarioStatRevealTypesRow, &GameDB::ScenarioStatRevealTypes>::Count, &TDatabaseAccessVectorOps<FScenarioStatRevealType, ScenarioStatRevealTypesRow, &GameDB::ScenarioStatRevealTypes>::Visit},
		{"ScenarioStatusEffectTypes", &FScenarioStatusEffectType::Describe, "FScenarioStatusEffectType_ID", "GetScenarioStatusEffectType", EraseDatabaseAccessFunction(&UDatabaseAccess::GetScenarioStatusEffectType), "EqualEqual_FScenarioStatusEffectType", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FScenarioStatusEffectType), &TDatabaseAccessVectorOps<FScenarioStatusEffectType, ScenarioStatusEffectTypesRow, &GameDB::ScenarioStatusEffectTypes>::Count, &TDatabaseAccessVectorOps<FScenarioStatusEffectType, ScenarioStatusEffectTypesRow, &GameDB::ScenarioStatusEffectTypes>::Visit},
		{"ScriptConstants", &FScriptConstant::Describe, "FScriptConstant_ID", "GetScriptConstant", EraseDatabaseAccessFunction(&UDatabaseAccess::GetScriptConstant), "EqualEqual_FScriptConstant", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FScriptConstant), &TDatabaseAccessVectorOps<FScriptConstant, ScriptConstantsRow, &GameDB::ScriptConstants>::Count, &TDatabaseAccessVectorOps<FScriptConstant, ScriptConstantsRow, &GameDB::ScriptConstants>::Visit},
		{"SkillCheckChances", &FSkillCheckChance::Describe, "FSkillCheckChance_ID", "GetSkillCheckChance", EraseDatabaseAccessFunction(&UDatabaseAccess::GetSkillCheckChance), "EqualEqual_FSkillCheckChance", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FSkillCheckChance), &TDatabaseAccessVectorOps<FSkillCheckChance, SkillCheckChancesRow, &GameDB::SkillCheckChances>::Count, &TDatabaseAccessVectorOps<FSkillCheckChance, SkillCheckChancesRow, &GameDB::SkillCheckChances>::Visit},
		{"SkillCheckDifficulties", &FSkillCheckDifficulty::Describe, "FSkillCheckDifficulty_ID", "GetSkillCheckDifficulty", EraseDatabaseAccessFunction(&UDatabaseAccess::GetSkillCheckDifficulty), "EqualEqual_FSkillCheckDifficulty", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FSkillCheckDifficulty), &TDatabaseAccessVectorOps<FSkillCheckDifficulty, SkillCheckDifficultiesRow, &GameDB::SkillCheckDifficulties>::Count, &TDatabaseAccessVectorOps<FSkillCheckDifficulty, SkillCheckDifficultiesRow, &GameDB::SkillCheckDifficulties>::Visit},
		{"SkyProfiles", &FSkyProfile::Describe, "FSkyProfile_ID", "GetSkyProfile", EraseDatabaseAccessFunction(&UDatabaseAccess::GetSkyProfile), "EqualEqual_FSkyProfile", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FSkyProfile), &TDatabaseAccessVectorOps<FSkyProfile, SkyProfilesRow, &GameDB::SkyProfiles>::Count, &TDatabaseAccessVectorOps<FSkyProfile, SkyProfilesRow, &GameDB::SkyProfiles>::Visit},
		{"StatChangeTypes", &FStatChangeType::Describe, "FStatChangeType_ID", "GetStatChangeType", EraseDatabaseAccessFunction(&UDatabaseAccess::GetStatChangeType), "EqualEqual_FStatChangeType", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FStatChangeType), &TDatabaseAccessVectorOps<FStatChangeType, StatChangeTypesRow, &GameDB::StatChangeTypes>::Count, &TDatabaseAccessVectorOps<FStatChangeType, StatChangeTypesRow, &GameDB::StatChangeTypes>::Visit},
		{"StringProductionStates", &FStringProductionState::Describe, "FStringProductionState_ID", "GetStringProductionState", EraseDatabaseAccessFunction(&UDatabaseAccess::GetStringProductionState), "EqualEqual_FStringProductionState", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FStringProductionState), &TDatabaseAccessVectorOps<FStringProductionState, StringProductionStatesRow, &GameDB::StringProductionStates>::Count, &TDatabaseAccessVectorOps<FStringProductionState, StringProductionStatesRow, &GameDB::StringProductionStates>::Visit},
		{"TradeExcludedItemGroups", &FTradeExcludedItemGroup::Describe, "FTradeExcludedItemGroup_ID", "GetTradeExcludedItemGroup", EraseDatabaseAccessFunction(&UDatabaseAccess::GetTradeExcludedItemGroup), "EqualEqual_FTradeExcludedItemGroup", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FTradeExcludedItemGroup), &TDatabaseAccessVectorOps<FTradeExcludedItemGroup, TradeExcludedItemGroupsRow, &GameDB::TradeExcludedItemGroups>::Count, &TDatabaseAccessVectorOps<FTradeExcludedItemGroup, TradeExcludedItemGroupsRow, &GameDB::TradeExcludedItemGroups>::Visit},
		{"TradeFallbackGroups", &FTradeFallbackGroup::Describe, "FTradeFallbackGroup_ID", "GetTradeFallbackGroup", EraseDatabaseAccessFunction(&UDatabaseAccess::GetTradeFallbackGroup), "EqualEqual_FTradeFallbackGroup", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FTradeFallbackGroup), &TDatabaseAccessVectorOps<FTradeFallbackGroup, TradeFallbackGroupsRow, &GameDB::TradeFallbackGroups>::Count, &TDatabaseAccessVectorOps<FTradeFallbackGroup, TradeFallbackGroupsRow, &GameDB::TradeFallbackGroups>::Visit},
		{"TradeGroups", &FTradeGroup::Describe, "FTradeGroup_ID", "GetTradeGroup", EraseDatabaseAccessFunction(&UDatabaseAccess::GetTradeGroup), "EqualEqual_FTradeGroup", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FTradeGroup), &TDatabaseAccessVectorOps<FTradeGroup, TradeGroupsRow, &GameDB::TradeGroups>::Count, &TDatabaseAccessVectorOps<FTradeGroup, TradeGroupsRow, &GameDB::TradeGroups>::Visit},
		{"WagonGridNames", &FWagonGridName::Describe, "FWagonGridName_ID", "GetWagonGridName", EraseDatabaseAccessFunction(&UDatabaseAccess::GetWagonGridName), "EqualEqual_FWagonGridName", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FWagonGridName), &TDatabaseAccessVectorOps<FWagonGridName, WagonGridNamesRow, &GameDB::WagonGridNames>::Count, &TDatabaseAccessVectorOps<FWagonGridName, WagonGridNamesRow, &GameDB::WagonGridNames>::Visit},
		{"WagonQualities", &FWagonQuality::Describe, "FWagonQuality_ID", "GetWagonQuality", EraseDatabaseAccessFunction(&UDatabaseAccess::GetWagonQuality), "EqualEqual_FWagonQuality", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FWagonQuality), &TDatabaseAccessVectorOps<FWagonQuality, WagonQualitiesRow, &GameDB::WagonQualities>::Count, &TDatabaseAccessVectorOps<FWagonQuality, WagonQualitiesRow, &GameDB::WagonQualities>::Visit},
		{"WaypointGroups", &FWaypointGroup::Describe, "FWaypointGroup_ID", "GetWaypointGroup", EraseDatabaseAccessFunction(&UDatabaseAccess::GetWaypointGroup), "EqualEqual_FWaypointGroup", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FWaypointGroup), &TDatabaseAccessVectorOps<FWaypointGroup, WaypointGroupsRow, &GameDB::WaypointGroups>::Count, &TDatabaseAccessVectorOps<FWaypointGroup, WaypointGroupsRow, &GameDB::WaypointGroups>::Visit},
		{"WaypointMaps", &FWaypointMap::Describe, "FWaypointMap_ID", "GetWaypointMap", EraseDatabaseAccessFunction(&UDatabaseAccess::GetWaypointMap), "EqualEqual_FWaypointMap", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FWaypointMap), &TDatabaseAccessVectorOps<FWaypointMap, WaypointMapsRow, &GameDB::WaypointMaps>::Count, &TDatabaseAccessVectorOps<FWaypointMap, WaypointMapsRow, &GameDB::WaypointMaps>::Visit},
		{"WaypointNodes", &FWaypointNode::Describe, "FWaypointNode_ID", "GetWaypointNode", EraseDatabaseAccessFunction(&UDatabaseAccess::GetWaypointNode), "EqualEqual_FWaypointNode", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FWaypointNode), &TDatabaseAccessVectorOps<FWaypointNode, WaypointNodesRow, &GameDB::WaypointNodes>::Count, &TDatabaseAccessVectorOps<FWaypointNode, WaypointNodesRow, &GameDB::WaypointNodes>::Visit},
		{"WeatherCategorys", &FWeatherCategory::Describe, "FWeatherCategory_ID", "GetWeatherCategory", EraseDatabaseAccessFunction(&UDatabaseAccess::GetWeatherCategory), "EqualEqual_FWeatherCategory", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FWeatherCategory), &TDatabaseAccessVectorOps<FWeatherCategory, WeatherCategorysRow, &GameDB::WeatherCategorys>::Count, &TDatabaseAccessVectorOps<FWeatherCategory, WeatherCategorysRow, &GameDB::WeatherCategorys>::Visit},
		{"WeatherSpecificEventLimits", &FWeatherSpecificEventLimit::Describe, "FWeatherSpecificEventLimit_ID", "GetWeatherSpecificEventLimit", EraseDatabaseAccessFunction(&UDatabaseAccess::GetWeatherSpecificEventLimit), "EqualEqual_FWeatherSpecificEventLimit", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FWeatherSpecificEventLimit), &TDatabaseAccessVectorOps<FWeatherSpecificEventLimit, WeatherSpecificEventLimitsRow, &GameDB::WeatherSpecificEventLimits>::Count, &TDatabaseAccessVectorOps<FWeatherSpecificEventLimit, WeatherSpecificEventLimitsRow, &GameDB::WeatherSpecificEventLimits>::Visit},
		{"WeeklyRewardGroups", &FWeeklyRewardGroup::Describe, "FWeeklyRewardGroup_ID", "GetWeeklyRewardGroup", EraseDatabaseAccessFunction(&UDatabaseAccess::GetWeeklyRewardGroup), "EqualEqual_FWeeklyRewardGroup", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FWeeklyRewardGroup), &TDatabaseAccessVectorOps<FWeeklyRewardGroup, WeeklyRewardGroupsRow, &GameDB::WeeklyRewardGroups>::Count, &TDatabaseAccessVectorOps<FWeeklyRewardGroup, WeeklyRewardGroupsRow, &GameDB::WeeklyRewardGroups>::Visit},
		{"AdditionalTraitApplyingConfigs", &FAdditionalTraitApplyingConfig::Describe, "FAdditionalTraitApplyingConfig_ID", "GetAdditionalTraitApplyingConfig", EraseDatabaseAccessFunction(&UDatabaseAccess::GetAdditionalTraitApplyingConfig), "EqualEqual_FAdditionalTraitApplyingConfig", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FAdditionalTraitApplyingConfig), &TDatabaseAccessVectorOps<FAdditionalTraitApplyingConfig, AdditionalTraitApplyingConfigsRow, &GameDB::AdditionalTraitApplyingConfigs>::Count, &TDatabaseAccessVectorOps<FAdditionalTraitApplyingConfig, AdditionalTraitApplyingConfigsRow, &GameDB::AdditionalTraitApplyingConfigs>::Visit},
		{"CollectableAnimalRegionFrequencies", &FCollectableAnimalRegionFrequency::Describe, "FCollectableAnimalRegionFrequency_ID", "GetCollectableAnimalRegionFrequency", EraseDatabaseAccessFunction(&UDatabaseAccess::GetCollectableAnimalRegionFrequency), "EqualEqual_FCollectableAnimalRegionFrequency", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FCollectableAnimalRegionFrequency), &TDatabaseAccessVectorOps<FCollectableAnimalRegionFrequency, CollectableAnimalRegionFrequenciesRow, &GameDB::CollectableAnimalRegionFrequencies>::Count, &TDatabaseAccessVectorOps<FCollectableAnimalRegionFrequency, CollectableAnimalRegionFrequenciesRow, &GameDB::CollectableAnimalRegionFrequencies>::Visit},
		{"CommunityChallengePeriodSettings", &FCommunityChallengePeriodSetting::Describe, "FCommunityChallengePeriodSetting_ID", "GetCommunityChallengePeriodSetting", EraseDatabaseAccessFunction(&UDatabaseAccess::GetCommunityChallengePeriodSetting), "EqualEqual_FCommunityChallengePeriodSetting", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FCommunityChallengePeriodSetting), &TDatabaseAccessVectorOps<FCommunityChallengePeriodSetting, CommunityChallengePeriodSettingsRow, &GameDB::CommunityChallengePeriodSettings>::Count, &TDatabaseAccessVectorOps<FCommunityChallengePeriodSetting, CommunityChallengePeriodSettingsRow, &GameDB::CommunityChallengePeriodSettings>::Visit},
		{"CommunityGoalChallenges", &FCommunityGoalChallenge::Describe, "FCommunityGoalChallenge_ID", "GetCommunityGoalChallenge", EraseDatabaseAccessFunction(&UDatabaseAccess::GetCommunityGoalChallenge), "EqualEqual_FCommunityGoalChallenge", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FCommunityGoalChallenge), &TDatabaseAccessVectorOps<FCommunityGoalChallenge, CommunityGoalChallengesRow, &GameDB::CommunityGoalChallenges>::Count, &TDatabaseAccessVectorOps<FCommunityGoalChallenge, CommunityGoalChallengesRow, &GameDB::CommunityGoalChallenges>::Visit},
		{"DifficultySettings", &FDifficultySetting::Describe, "FDifficultySetting_ID", "GetDifficultySetting", EraseDatabaseAccessFunction(&UDatabaseAccess::GetDifficultySetting), "EqualEqual_FDifficultySetting", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FDifficultySetting), &TDatabaseAccessVectorOps<FDifficultySetting, DifficultySettingsRow, &GameDB::DifficultySettings>::Count, &TDatabaseAccessVectorOps<FDifficultySetting, DifficultySettingsRow, &GameDB::DifficultySettings>::Visit},
		{"EpitaphGroupsTable", &FEpitaphGroupsTabl::Describe, "FEpitaphGroupsTabl_ID", "GetEpitaphGroupsTabl", EraseDatabaseAccessFunction(&UDatabaseAccess::GetEpitaphGroupsTabl), "EqualEqual_FEpitaphGroupsTabl", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FEpitaphGroupsTabl), &TDatabaseAccessVectorOps<FEpitaphGroupsTabl, EpitaphGroupsTableRow, &GameDB::EpitaphGroupsTable>::Count, &TDatabaseAccessVectorOps<FEpitaphGroupsTabl, EpitaphGroupsTableRow, &GameDB::EpitaphGroupsTable>::Visit},
		{"EventCategories", &FEventCategory::Describe, "FEventCategory_ID", "GetEventCategory", EraseDatabaseAccessFunction(&UDatabaseAccess::GetEventCategory), "EqualEqual_FEventCategory", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FEventCategory), &TDatabaseAccessVectorOps<FEventCategory, EventCategoriesRow, &GameDB::EventCategories>::Count, &TDatabaseAccessVectorOps<FEventCategory, EventCategoriesRow, &GameDB::EventCategories>::Visit},
		{"GalleryItems", &FGalleryItem::Describe, "FGalleryItem_ID", "GetGalleryItem", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGalleryItem), "EqualEqual_FGalleryItem", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FGalleryItem), &TDatabaseAccessVectorOps<FGalleryItem, GalleryItemsRow, &GameDB::GalleryItems>::Count, &TDatabaseAccessVectorOps<FGalleryItem, GalleryItemsRow, &GameDB::GalleryItems>::Visit},
		{"GlobalContractModifierSettings", &FGlobalContractModifierSetting::Describe, nullptr, "GetGlobalContractModifierSetting", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGlobalContractModifierSetting), nullptr, nullptr, &TDatabaseAccessSingleOps<FGlobalContractModifierSetting, GlobalContractModifierSettingsRow, &GameDB::GlobalContractModifierSettings>::Count, &TDatabaseAccessSingleOps<FGlobalContractModifierSetting, GlobalContractModifierSettingsRow, &GameDB::GlobalContractModifierSettings>::Visit},
		{"GlobalDefaults", &FGlobalDefault::Describe, nullptr, "GetGlobalDefault", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGlobalDefault), nullptr, nullptr, &TDatabaseAccessSingleOps<FGlobalDefault, GlobalDefaultsRow, &GameDB::GlobalDefaults>::Count, &TDatabaseAccessSingleOps<FGlobalDefault, GlobalDefaultsRow, &GameDB::GlobalDefaults>::Visit},
		{"GlobalGoldFeverSettings", &FGlobalGoldFeverSetting::Describe, nullptr, "GetGlobalGoldFeverSetting", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGlobalGoldFeverSetting), nullptr, nullptr, &TDatabaseAccessSingleOps<FGlobalGoldFeverSetting, GlobalGoldFeverSettingsRow, &GameDB::GlobalGoldFeverSettings>::Count, &TDatabaseAccessSingleOps<FGlobalGoldFeverSetting, GlobalGoldFeverSettingsRow, &GameDB::GlobalGoldFeverSettings>::Visit},
		{"GlobalNotificationSettings", &FGlobalNotificationSetting::Describe, nullptr, "GetGlobalNotificationSetting", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGlobalNotificationSetting), nullptr, nullptr, &TDatabaseAccessSingleOps<FGlobalNotificationSetting, GlobalNotificationSettingsRow, &GameDB::GlobalNotificationSettings>::Count, &TDatabaseAccessSingleOps<FGlobalNotificationSetting, GlobalNotificationSettingsRow, &GameDB::GlobalNotificationSettings>::Visit},
		{"GlobalRestSettings", &FGlobalRestSetting::Describe, nullptr, "GetGlobalRestSetting", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGlobalRestSetting), nullptr, nullptr, &TDatabaseAccessSingleOps<FGlobalRestSetting, GlobalRestSettingsRow, &GameDB::GlobalRestSettings>::Count, &TDatabaseAccessSingleOps<FGlobalRestSetting, GlobalRestSettingsRow, &GameDB::GlobalRestSettings>::Visit},
		{"GlobalSkillCheckSettings", &FGlobalSkillCheckSetting::Describe, nullptr, "GetGlobalSkillCheckSetting", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGlobalSkillCheckSetting), nullptr, nullptr, &TDatabaseAccessSingleOps<FGlobalSkillCheckSetting, GlobalSkillCheckSettingsRow, &GameDB::GlobalSkillCheckSettings>::Count, &TDatabaseAccessSingleOps<FGlobalSkillCheckSetting, GlobalSkillCheckSettingsRow, &GameDB::GlobalSkillCheckSettings>::Visit},
		{"GlobalStatChangeTypes", &FGlobalStatChangeType::Describe, nullptr, "GetGlobalStatChangeType", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGlobalStatChangeType), nullptr, nullptr, &TDatabaseAccessSingleOps<FGlobalStatChangeType, GlobalStatChangeTypesRow, &GameDB::GlobalStatChangeTypes>::Count, &TDatabaseAccessSingleOps<FGlobalStatChangeType, GlobalStatChangeTypesRow, &GameDB::GlobalStatChangeTypes>::Visit},
		{"GlobalTraitSettings", &FGlobalTraitSetting::Describe, nullptr, "GetGlobalTraitSetting", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGlobalTraitSetting), nullptr, nullptr, &TDatabaseAccessSingleOps<FGlobalTraitSetting, GlobalTraitSettingsRow, &GameDB::GlobalTraitSettings>::Count, &TDatabaseAccessSingleOps<FGlobalTraitSetting, GlobalTraitSettingsRow, &GameDB::GlobalTraitSettings>::Visit},
		{"HuntingAnimals", &FHuntingAnimal::Describe, "FHuntingAnimal_ID", "GetHuntingAnimal", EraseDatabaseAccessFunction(&UDatabaseAccess::GetHuntingAnimal), "EqualEqual_FHuntingAnimal", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FHuntingAnimal), &TDatabaseAccessVectorOps<FHuntingAnimal, HuntingAnimalsRow, &GameDB::HuntingAnimals>::Count, &TDatabaseAccessVectorOps<FHuntingAnimal, HuntingAnimalsRow, &GameDB::HuntingAnimals>::Visit},
		{"NotificationGroups", &FNotificationGroup::Describe, "FNotificationGroup_ID", "GetNotificationGroup", EraseDatabaseAccessFunction(&UDatabaseAccess::GetNotificationGroup), "EqualEqual_FNotificationGroup", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FNotificationGroup), &TDatabaseAccessVectorOps<FNotificationGroup, NotificationGroupsRow, &GameDB::NotificationGroups>::Count, &TDatabaseAccessVectorOps<FNotificationGroup, NotificationGroupsRow, &GameDB::NotificationGroups>::Visit},
		{"QuestVariables", &FQuestVariable::Describe, "FQuestVariable_ID", "GetQuestVariable", EraseDatabaseAccessFunction(&UDatabaseAccess::GetQuestVariable), "EqualEqual_FQuestVariable", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FQuestVariable), &TDatabaseAccessVectorOps<FQuestVariable, QuestVariablesRow, &GameDB::QuestVariables>::Count, &TDatabaseAccessVectorOps<FQuestVariable, QuestVariablesRow, &GameDB::QuestVariables>::Visit},
		{"RaftSpeedCurves", &FRaftSpeedCurve::Describe, "FRaftSpeedCurve_ID", "GetRaftSpeedCurve", EraseDatabaseAccessFunction(&UDatabaseAccess::GetRaftSpeedCurve), "EqualEqual_FRaftSpeedCurve", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FRaftSpeedCurve), &TDatabaseAccessVectorOps<FRaftSpeedCurve, RaftSpeedCurvesRow, &GameDB::RaftSpeedCurves>::Count, &TDatabaseAccessVectorOps<FRaftSpeedCurve, RaftSpeedCurvesRow, &GameDB::RaftSpeedCurves>::Visit},
		{"RaftSpeedTimerMultipliers", &FRaftSpeedTimerMultiplier::Describe, "FRaftSpeedTimerMultiplier_ID", "GetRaftSpeedTimerMultiplier", EraseDatabaseAccessFunction(&UDatabaseAccess::GetRaftSpeedTimerMultiplier), "EqualEqual_FRaftSpeedTimerMultiplier", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FRaftSpeedTimerMultiplier), &TDatabaseAccessVectorOps<FRaftSpeedTimerMultiplier, RaftSpeedTimerMultipliersRow, &GameDB::RaftSpeedTimerMultipliers>::Count, &TDatabaseAccessVectorOps<FRaftSpeedTimerMultiplier, RaftSpeedTimerMultipliersRow, &GameDB::RaftSpeedTimerMultipliers>::Visit},
		{"RiverCaulkFilters", &FRiverCaulkFilter::Describe, "FRiverCaulkFilter_ID", "GetRiverCaulkFilter", EraseDatabaseAccessFunction(&UDatabaseAccess::GetRiverCaulkFilter), "EqualEqual_FRiverCaulkFilter", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FRiverCaulkFilter), &TDatabaseAccessVectorOps<FRiverCaulkFilter, RiverCaulkFiltersRow, &GameDB::RiverCaulkFilters>::Count, &TDatabaseAccessVectorOps<FRiverCaulkFilter, RiverCaulkFiltersRow, &GameDB::RiverCaulkFilters>::Visit},
		{"RiverCrossings", &FRiverCrossing::Describe, "FRiverCrossing_ID", "GetRiverCrossing", EraseDatabaseAccessFunction(&UDatabaseAccess::GetRiverCrossing), "EqualEqual_FRiverCrossing", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FRiverCrossing), &TDatabaseAccessVectorOps<FRiverCrossing, RiverCrossingsRow, &GameDB::RiverCrossings>::Count, &TDatabaseAccessVectorOps<FRiverCrossing, RiverCrossingsRow, &GameDB::RiverCrossings>::Visit},
		{"RiverCurrentRanges", &FRiverCurrentRange::Describe, "FRiverCurrentRange_ID", "GetRiverCurrentRange", EraseDatabaseAccessFunction(&UDatabaseAccess::GetRiverCurrentRange), "EqualEqual_FRiverCurrentRange", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FRiverCurrentRange), &TDatabaseAccessVectorOps<FRiverCurrentRange, RiverCurrentRangesRow, &GameDB::RiverCurrentRanges>::Count, &TDatabaseAccessVectorOps<FRiverCurrentRange, RiverCurrentRangesRow, &GameDB::RiverCurrentRanges>::Visit},
		{"RiverFordFilters", &FRiverFordFilter::Describe, "FRiverFordFilter_ID", "GetRiverFordFilter", EraseDatabaseAccessFunction(&UDatabaseAccess::GetRiverFordFilter), "EqualEqual_FRiverFordFilter", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FRiverFordFilter), &TDatabaseAccessVectorOps<FRiverFordFilter, RiverFordFiltersRow, &GameDB::RiverFordFilters>::Count, &TDatabaseAccessVectorOps<FRiverFordFilter, RiverFordFiltersRow, &GameDB::RiverFordFilters>::Visit},
		{"ScenarioCharacterStatuses", &FScenarioCharacterStatuse::Describe, "FScenarioCharacterStatuse_ID", "GetScenarioCharacterStatuse", EraseDatabaseAccessFunction(&UDatabaseAccess::GetScenarioCharacterStatuse), "EqualEqual_FScenarioCharacterStatuse", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FScenarioCharacterStatuse), &TDatabaseAccessVectorOps<FScenarioCharacterStatuse, ScenarioCharacterStatusesRow, &GameDB::ScenarioCharacterStatuses>::Count, &TDatabaseAccessVectorOps<FScenarioCharacterStatuse, ScenarioCharacterStatusesRow, &GameDB::ScenarioCharacterStatuses>::Visit},
		{"Shops", &FShop::Describe, "FShop_ID", "GetShop", EraseDatabaseAccessFunction(&UDatabaseAccess::GetShop), "EqualEqual_FShop", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FShop), &TDatabaseAccessVectorOps<FShop, ShopsRow, &GameDB::Shops>::Count, &TDatabaseAccessVectorOps<FShop, ShopsRow, &GameDB::Shops>::Visit},
		{"SkillCheckStatImprovementChances", &FSkillCheckStatImprovementChance::Describe, "FSkillCheckStatImprovementChance_ID", "GetSkillCheckStatImprovementChance", EraseDatabaseAccessFunction(&UDatabaseAccess::GetSkillCheckStatImprovementChance), "EqualEqual_FSkillCheckStatImprovementChance", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FSkillCheckStatImprovementChance), &TDatabaseAccessVectorOps<FSkillCheckStatImprovementChance, SkillCheckStatImprovementChancesRow, &GameDB::SkillCheckStatImprovementChances>::Count, &TDatabaseAccessVectorOps<FSkillCheckStatImprovementChance, SkillCheckStatImprovementChancesRow, &GameDB::SkillCheckStatImprovementChances>::Visit},
		{"TravelDialogEvents", &FTravelDialogEvent::Describe, "FTravelDialogEvent_ID", "GetTravelDialogEvent", EraseDatabaseAccessFunction(&UDatabaseAccess::GetTravelDialogEvent), "EqualEqual_FTravelDialogEvent", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FTravelDialogEvent), &TDatabaseAccessVectorOps<FTravelDialogEvent, TravelDialogEventsRow, &GameDB::TravelDialogEvents>::Count, &TDatabaseAccessVectorOps<FTravelDialogEvent, TravelDialogEventsRow, &GameDB::TravelDialogEvents>::Visit},
		{"WagonGrids", &FWagonGrid::Describe, "FWagonGrid_ID", "GetWagonGrid", EraseDatabaseAccessFunction(&UDatabaseAccess::GetWagonGrid), "EqualEqual_FWagonGrid", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FWagonGrid), &TDatabaseAccessVectorOps<FWagonGrid, WagonGridsRow, &GameDB::WagonGrids>::Count, &TDatabaseAccessVectorOps<FWagonGrid, WagonGridsRow, &GameDB::WagonGrids>::Visit},
		{"ContractBountyConditions", &FContractBountyCondition::Describe, "FContractBountyCondition_ID", "GetContractBountyCondition", EraseDatabaseAccessFunction(&UDatabaseAccess::GetContractBountyCondition), "EqualEqual_FContractBountyCondition", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FContractBountyCondition), &TDatabaseAccessVectorOps<FContractBountyCondition, ContractBountyConditionsRow, &GameDB::ContractBountyConditions>::Count, &TDatabaseAccessVectorOps<FContractBountyCondition, ContractBountyConditionsRow, &GameDB::ContractBountyConditions>::Visit},
		{"ContractModifiers", &FContractModifier::Describe, "FContractModifier_ID", "GetContractModifier", EraseDatabaseAccessFunction(&UDatabaseAccess::GetContractModifier), "EqualEqual_FContractModifier", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FContractModifier), &TDatabaseAccessVectorOps<FContractModifier, ContractModifiersRow, &GameDB::ContractModifiers>::Count, &TDatabaseAccessVectorOps<FContractModifier, ContractModifiersRow, &GameDB::ContractModifiers>::Visit},
		{"DebugEvents", &FDebugEvent::Describe, "FDebugEvent_ID", "GetDebugEvent", EraseDatabaseAccessFunction(&UDatabaseAccess::GetDebugEvent), "EqualEqual_FDebugEvent", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FDebugEvent), &TDatabaseAccessVectorOps<FDebugEvent, DebugEventsRow, &GameDB::DebugEvents>::Count, &TDatabaseAccessVectorOps<FDebugEvent, DebugEventsRow, &GameDB::DebugEvents>::Visit},
		{"EventTagFilterGroups", &FEventTagFilterGroup::Describe, "FEventTagFilterGroup_ID", "GetEventTagFilterGroup", EraseDatabaseAccessFunction(&UDatabaseAccess::GetEventTagFilterGroup), "EqualEqual_FEventTagFilterGroup", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FEventTagFilterGroup), &TDatabaseAccessVectorOps<FEventTagFilterGroup, EventTagFilterGroupsRow, &GameDB::EventTagFilterGroups>::Count, &TDatabaseAccessVectorOps<FEventTagFilterGroup, EventTagFilterGroupsRow, &GameDB::EventTagFilterGroups>::Visit},
		{"GlobalGalleryItems", &FGlobalGalleryItem::Describe, nullptr, "GetGlobalGalleryItem", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGlobalGalleryItem), nullptr, nullptr, &TDatabaseAccessSingleOps<FGlobalGalleryItem, GlobalGalleryItemsRow, &GameDB::GlobalGalleryItems>::Count, &TDatabaseAccessSingleOps<FGlobalGalleryItem, GlobalGalleryItemsRow, &GameDB::GlobalGalleryItems>::Visit},
		{"LocationServices", &FLocationService::Describe, "FLocationService_ID", "GetLocationService", EraseDatabaseAccessFunction(&UDatabaseAccess::GetLocationService), "EqualEqual_FLocationService", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FLocationService), &TDatabaseAccessVectorOps<FLocationService, LocationServicesRow, &GameDB::LocationServices>::Count, &TDatabaseAccessVectorOps<FLocationService, LocationServicesRow, &GameDB::LocationServices>::Visit},
		{"Paces", &FPace::Describe, "FPace_ID", "GetPace", EraseDatabaseAccessFunction(&UDatabaseAccess::GetPace), "EqualEqual_FPace", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FPace), &TDatabaseAccessVectorOps<FPace, PacesRow, &GameDB::Paces>::Count, &TDatabaseAccessVectorOps<FPace, PacesRow, &GameDB::Paces>::Visit},
		{"QuestStartEvents", &FQuestStartEvent::Describe, "FQuestStartEvent_ID", "GetQuestStartEvent", EraseDatabaseAccessFunction(&UDatabaseAccess::GetQuestStartEvent), "EqualEqual_FQuestStartEvent", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FQuestStartEvent), &TDatabaseAccessVectorOps<FQuestStartEvent, QuestStartEventsRow, &GameDB::QuestStartEvents>::Count, &TDatabaseAccessVectorOps<FQuestStartEvent, QuestStartEventsRow, &GameDB::QuestStartEvents>::Visit},
		{"Rations", &FRation::Describe, "FRation_ID", "GetRation", EraseDatabaseAccessFunction(&UDatabaseAccess::GetRation), "EqualEqual_FRation", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FRation), &TDatabaseAccessVectorOps<FRation, RationsRow, &GameDB::Rations>::Count, &TDatabaseAccessVectorOps<FRation, RationsRow, &GameDB::Rations>::Visit},
		{"RiverCurrentDisplayNames", &FRiverCurrentDisplayName::Describe, "FRiverCurrentDisplayName_ID", "GetRiverCurrentDisplayName", EraseDatabaseAccessFunction(&UDatabaseAccess::GetRiverCurrentDisplayName), "EqualEqual_FRiverCurrentDisplayName", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FRiverCurrentDisplayName), &TDatabaseAccessVectorOps<FRiverCurrentDisplayName, RiverCurrentDisplayNamesRow, &GameDB::RiverCurrentDisplayNames>::Count, &TDatabaseAccessVectorOps<FRiverCurrentDisplayName, RiverCurrentDisplayNamesRow, &GameDB::RiverCurrentDisplayNames>::Visit},
		{"RiverSurfaceDisplayNames", &FRiverSurfaceDisplayName::Describe, "FRiverSurfaceDisplayName_ID", "GetRiverSurfaceDisplayName", EraseDatabaseAccessFunction(&UDatabaseAccess::GetRiverSurfaceDisplayName), "EqualEqual_FRiverSurfaceDisplayName", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FRiverSurfaceDisplayName), &TDatabaseAccessVectorOps<FRiverSurfaceDisplayName, RiverSurfaceDisplayNamesRow, &GameDB::RiverSurfaceDisplayNames>::Count, &TDatabaseAccessVectorOps<FRiverSurfaceDisplayName, RiverSurfaceDisplayNamesRow, &GameDB::RiverSurfaceDisplayNames>::Visit},
		{"SettingsDefaults", &FSettingsDefault::Describe, "FSettingsDefault_ID", "GetSettingsDefault", EraseDatabaseAccessFunction(&UDatabaseAccess::GetSettingsDefault), "EqualEqual_FSettingsDefault", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FSettingsDefault), &TDatabaseAccessVectorOps<FSettingsDefault, SettingsDefaultsRow, &GameDB::SettingsDefaults>::Count, &TDatabaseAccessVectorOps<FSettingsDefault, SettingsDefaultsRow, &GameDB::SettingsDefaults>::Visit},
		{"StatSettings", &FStatSetting::Describe, "FStatSetting_ID", "GetStatSetting", EraseDatabaseAccessFunction(&UDatabaseAccess::GetStatSetting), "EqualEqual_FStatSetting", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FStatSetting), &TDatabaseAccessVectorOps<FStatSetting, StatSettingsRow, &GameDB::StatSettings>::Count, &TDatabaseAccessVectorOps<FStatSetting, StatSettingsRow, &GameDB::StatSettings>::Visit},
		{"TraitEvolutionConfigs", &FTraitEvolutionConfig::Describe, "FTraitEvolutionConfig_ID", "GetTraitEvolutionConfig", EraseDatabaseAccessFunction(&UDatabaseAccess::GetTraitEvolutionConfig), "EqualEqual_FTraitEvolutionConfig", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FTraitEvolutionConfig), &TDatabaseAccessVectorOps<FTraitEvolutionConfig, TraitEvolutionConfigsRow, &GameDB::TraitEvolutionConfigs>::Count, &TDatabaseAccessVectorOps<FTraitEvolutionConfig, TraitEvolutionConfigsRow, &GameDB::TraitEvolutionConfigs>::Visit},
		{"TraitExclusions", &FTraitExclusion::Describe, "FTraitExclusion_ID", "GetTraitExclusion", EraseDatabaseAccessFunction(&UDatabaseAccess::GetTraitExclusion), "EqualEqual_FTraitExclusion", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FTraitExclusion), &TDatabaseAccessVectorOps<FTraitExclusion, TraitExclusionsRow, &GameDB::TraitExclusions>::Count, &TDatabaseAccessVectorOps<FTraitExclusion, TraitExclusionsRow, &GameDB::TraitExclusions>::Visit},
		{"WeatherProfiles", &FWeatherProfile::Describe, "FWeatherProfile_ID", "GetWeatherProfile", EraseDatabaseAccessFunction(&UDatabaseAccess::GetWeatherProfile), "EqualEqual_FWeatherProfile", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FWeatherProfile), &TDatabaseAccessVectorOps<FWeatherProfile, WeatherProfilesRow, &GameDB::WeatherProfiles>::Count, &TDatabaseAccessVectorOps<FWeatherProfile, WeatherProfilesRow, &GameDB::WeatherProfiles>::Visit},
		{"WeatherSpecificEvents", &FWeatherSpecificEvent::Describe, "FWeatherSpecificEvent_ID", "GetWeatherSpecificEvent", EraseDatabaseAccessFunction(&UDatabaseAccess::GetWeatherSpecificEvent), "EqualEqual_FWeatherSpecificEvent", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FWeatherSpecificEvent), &TDatabaseAccessVectorOps<FWeatherSpecificEvent, WeatherSpecificEventsRow, &GameDB::WeatherSpecificEvents>::Count, &TDatabaseAccessVectorOps<FWeatherSpecificEvent, WeatherSpecificEventsRow, &GameDB::WeatherSpecificEvents>::Visit},
		{"CharacterVisualDetails", &FCharacterVisualDetail::Describe, "FCharacterVisualDetail_ID", "GetCharacterVisualDetail", EraseDatabaseAccessFunction(&UDatabaseAccess::GetCharacterVisualDetail), "EqualEqual_FCharacterVisualDetail", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FCharacterVisualDetail), &TDatabaseAccessVectorOps<FCharacterVisualDetail, CharacterVisualDetailsRow, &GameDB::CharacterVisualDetails>::Count, &TDatabaseAccessVectorOps<FCharacterVisualDetail, CharacterVisualDetailsRow, &GameDB::CharacterVisualDetails>::Visit},
		{"DebugCharacterStatusStats", &FDebugCharacterStatusStat::Describe, "FDebugCharacterStatusStat_ID", "GetDebugCharacterStatusStat", EraseDatabaseAccessFunction(&UDatabaseAccess::GetDebugCharacterStatusStat), "EqualEqual_FDebugCharacterStatusStat", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FDebugCharacterStatusStat), &TDatabaseAccessVectorOps<FDebugCharacterStatusStat, DebugCharacterStatusStatsRow, &GameDB::DebugCharacterStatusStats>::Count, &TDatabaseAccessVectorOps<FDebugCharacterStatusStat, DebugCharacterStatusStatsRow, &GameDB::DebugCharacterStatusStats>::Visit},
		{"EventCategoryEvents", &FEventCategoryEvent::Describe, "FEventCategoryEvent_ID", "GetEventCategoryEvent", EraseDatabaseAccessFunction(&UDatabaseAccess::GetEventCategoryEvent), "EqualEqual_FEventCategoryEvent", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FEventCategoryEvent), &TDatabaseAccessVectorOps<FEventCategoryEvent, EventCategoryEventsRow, &GameDB::EventCategoryEvents>::Count, &TDatabaseAccessVectorOps<FEventCategoryEvent, EventCategoryEventsRow, &GameDB::EventCategoryEvents>::Visit},
		{"GlobalCameras", &FGlobalCamera::Describe, nullptr, "GetGlobalCamera", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGlobalCamera), nullptr, nullptr, &TDatabaseAccessSingleOps<FGlobalCamera, GlobalCamerasRow, &GameDB::GlobalCameras>::Count, &TDatabaseAccessSingleOps<FGlobalCamera, GlobalCamerasRow, &GameDB::GlobalCameras>::Visit},
		{"GuidebookChapters", &FGuidebookChapter::Describe, "FGuidebookChapter_ID", "GetGuidebookChapter", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGuidebookChapter), "EqualEqual_FGuidebookChapter", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FGuidebookChapter), &TDatabaseAccessVectorOps<FGuidebookChapter, GuidebookChaptersRow, &GameDB::GuidebookChapters>::Count, &TDatabaseAccessVectorOps<FGuidebookChapter, GuidebookChaptersRow, &GameDB::GuidebookChapters>::Visit},
		{"HuntingAnimalsGroupMembers", &FHuntingAnimalsGroupMember::Describe, "FHuntingAnimalsGroupMember_ID", "GetHuntingAnimalsGroupMember", EraseDatabaseAccessFunction(&UDatabaseAccess::GetHuntingAnimalsGroupMember), "EqualEqual_FHuntingAnimalsGroupMember", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FHuntingAnimalsGroupMember), &TDatabaseAccessVectorOps<FHuntingAnimalsGroupMember, HuntingAnimalsGroupMembersRow, &GameDB::HuntingAnimalsGroupMembers>::Count, &TDatabaseAccessVectorOps<FHuntingAnimalsGroupMember, HuntingAnimalsGroupMembersRow, &GameDB::HuntingAnimalsGroupMembers>::Visit},
		{"ScenarioStatReveals", &FScenarioStatReveal::Describe, "FScenarioStatReveal_ID", "GetScenarioStatReveal", EraseDatabaseAccessFunction(&UDatabaseAccess::GetScenarioStatReveal), "EqualEqual_FScenarioStatReveal", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FScenarioStatReveal), &TDatabaseAccessVectorOps<FScenarioStatReveal, ScenarioStatRevealsRow, &GameDB::ScenarioStatReveals>::Count, &TDatabaseAccessVectorOps<FScenarioStatReveal, ScenarioStatRevealsRow, &GameDB::ScenarioStatReveals>::Visit},
		{"SkillCheckDifficultyShifts", &FSkillCheckDifficultyShift::Describe, "FSkillCheckDifficultyShift_ID", "GetSkillCheckDifficultyShift", EraseDatabaseAccessFunction(&UDatabaseAccess::GetSkillCheckDifficultyShift), "EqualEqual_FSkillCheckDifficultyShift", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FSkillCheckDifficultyShift), &TDatabaseAccessVectorOps<FSkillCheckDifficultyShift, SkillCheckDifficultyShiftsRow, &GameDB::SkillCheckDifficultyShifts>::Count, &TDatabaseAccessVectorOps<FSkillCheckDifficultyShift, SkillCheckDifficultyShiftsRow, &GameDB::SkillCheckDifficultyShifts>::Visit},
		{"StatChangeVisuals", &FStatChangeVisual::Describe, "FStatChangeVisual_ID", "GetStatChangeVisual", EraseDatabaseAccessFunction(&UDatabaseAccess::GetStatChangeVisual), "EqualEqual_FStatChangeVisual", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FStatChangeVisual), &TDatabaseAccessVectorOps<FStatChangeVisual, StatChangeVisualsRow, &GameDB::StatChangeVisuals>::Count, &TDatabaseAccessVectorOps<FStatChangeVisual, StatChangeVisualsRow, &GameDB::StatChangeVisuals>::Visit},
		{"TraitStatCaps", &FTraitStatCap::Describe, "FTraitStatCap_ID", "GetTraitStatCap", EraseDatabaseAccessFunction(&UDatabaseAccess::GetTraitStatCap), "EqualEqual_FTraitStatCap", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FTraitStatCap), &TDatabaseAccessVectorOps<FTraitStatCap, TraitStatCapsRow, &GameDB::TraitStatCaps>::Count, &TDatabaseAccessVectorOps<FTraitStatCap, TraitStatCapsRow, &GameDB::TraitStatCaps>::Visit},
		{"TraitStatModifiers", &FTraitStatModifier::Describe, "FTraitStatModifier_ID", "GetTraitStatModifier", EraseDatabaseAccessFunction(&UDatabaseAccess::GetTraitStatModifier), "EqualEqual_FTraitStatModifier", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FTraitStatModifier), &TDatabaseAccessVectorOps<FTraitStatModifier, TraitStatModifiersRow, &GameDB::TraitStatModifiers>::Count, &TDatabaseAccessVectorOps<FTraitStatModifier, TraitStatModifiersRow, &GameDB::TraitStatModifiers>::Visit},
		{"WaypointConnections", &FWaypointConnection::Describe, "FWaypointConnection_ID", "GetWaypointConnection", EraseDatabaseAccessFunction(&UDatabaseAccess::GetWaypointConnection), "EqualEqual_FWaypointConnection", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FWaypointConnection), &TDatabaseAccessVectorOps<FWaypointConnection, WaypointConnectionsRow, &GameDB::WaypointConnections>::Count, &TDatabaseAccessVectorOps<FWaypointConnection, WaypointConnectionsRow, &GameDB::WaypointConnections>::Visit},
		{"CharacterNames", &FCharacterName::Describe, "FCharacterName_ID", "GetCharacterName", EraseDatabaseAccessFunction(&UDatabaseAccess::GetCharacterName), "EqualEqual_FCharacterName", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FCharacterName), &TDatabaseAccessVectorOps<FCharacterName, CharacterNamesRow, &GameDB::CharacterNames>::Count, &TDatabaseAccessVectorOps<FCharacterName, CharacterNamesRow, &GameDB::CharacterNames>::Visit},
		{"EventCategoryModifiers", &FEventCategoryModifier::Describe, "FEventCategoryModifier_ID", "GetEventCategoryModifier", EraseDatabaseAccessFunction(&UDatabaseAccess::GetEventCategoryModifier), "EqualEqual_FEventCategoryModifier", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FEventCategoryModifier), &TDatabaseAccessVectorOps<FEventCategoryModifier, EventCategoryModifiersRow, &GameDB::EventCategoryModifiers>::Count, &TDatabaseAccessVectorOps<FEventCategoryModifier, EventCategoryModifiersRow, &GameDB::EventCategoryModifiers>::Visit},
		{"Locations", &FLocation::Describe, "FLocation_ID", "GetLocation", EraseDatabaseAccessFunction(&UDatabaseAccess::GetLocation), "EqualEqual_FLocation", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FLocation), &TDatabaseAccessVectorOps<FLocation, LocationsRow, &GameDB::Locations>::Count, &TDatabaseAccessVectorOps<FLocation, LocationsRow, &GameDB::Locations>::Visit},
		{"Notifications", &FNotification::Describe, "FNotification_ID", "GetNotification", EraseDatabaseAccessFunction(&UDatabaseAccess::GetNotification), "EqualEqual_FNotification", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FNotification), &TDatabaseAccessVectorOps<FNotification, NotificationsRow, &GameDB::Notifications>::Count, &TDatabaseAccessVectorOps<FNotification, NotificationsRow, &GameDB::Notifications>::Visit},
		{"PredefinedEpitaphs", &FPredefinedEpitaph::Describe, "FPredefinedEpitaph_ID", "GetPredefinedEpitaph", EraseDatabaseAccessFunction(&UDatabaseAccess::GetPredefinedEpitaph), "EqualEqual_FPredefinedEpitaph", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FPredefinedEpitaph), &TDatabaseAccessVectorOps<FPredefinedEpitaph, PredefinedEpitaphsRow, &GameDB::PredefinedEpitaphs>::Count, &TDatabaseAccessVectorOps<FPredefinedEpitaph, PredefinedEpitaphsRow, &GameDB::PredefinedEpitaphs>::Visit},
		{"ScenarioCharacterStatusStats", &FScenarioCharacterStatusStat::Describe, "FScenarioCharacterStatusStat_ID", "GetScenarioCharacterStatusStat", EraseDatabaseAccessFunction(&UDatabaseAccess::GetScenarioCharacterStatusStat), "EqualEqual_FScenarioCharacterStatusStat", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FScenarioCharacterStatusStat), &TDatabaseAccessVectorOps<FScenarioCharacterStatusStat, ScenarioCharacterStatusStatsRow, &GameDB::ScenarioCharacterStatusStats>::Count, &TDatabaseAccessVectorOps<FScenarioCharacterStatusStat, ScenarioCharacterStatusStatsRow, &GameDB::ScenarioCharacterStatusStats>::Visit},
		{"ScenarioTypes", &FScenarioType::Describe, "FScenarioType_ID", "GetScenarioType", EraseDatabaseAccessFunction(&UDatabaseAccess::GetScenarioType), "EqualEqual_FScenarioType", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FScenarioType), &TDatabaseAccessVectorOps<FScenarioType, ScenarioTypesRow, &GameDB::ScenarioTypes>::Count, &TDatabaseAccessVectorOps<FScenarioType, ScenarioTypesRow, &GameDB::ScenarioTypes>::Visit},
		{"StatusEffects", &FStatusEffect::Describe, "FStatusEffect_ID", "GetStatusEffect", EraseDatabaseAccessFunction(&UDatabaseAccess::GetStatusEffect), "EqualEqual_FStatusEffect", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FStatusEffect), &TDatabaseAccessVectorOps<FStatusEffect, StatusEffectsRow, &GameDB::StatusEffects>::Count, &TDatabaseAccessVectorOps<FStatusEffect, StatusEffectsRow, &GameDB::StatusEffects>::Visit},
		{"TraitStatAdjustScales", &FTraitStatAdjustScale::Describe, "FTraitStatAdjustScale_ID", "GetTraitStatAdjustScale", EraseDatabaseAccessFunction(&UDatabaseAccess::GetTraitStatAdjustScale), "EqualEqual_FTraitStatAdjustScale", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FTraitStatAdjustScale), &TDatabaseAccessVectorOps<FTraitStatAdjustScale, TraitStatAdjustScalesRow, &GameDB::TraitStatAdjustScales>::Count, &TDatabaseAccessVectorOps<FTraitStatAdjustScale, TraitStatAdjustScalesRow, &GameDB::TraitStatAdjustScales>::Visit},
		{"WeatherBannedEvents", &FWeatherBannedEvent::Describe, "FWeatherBannedEvent_ID", "GetWeatherBannedEvent", EraseDatabaseAccessFunction(&UDatabaseAccess::GetWeatherBannedEvent), "EqualEqual_FWeatherBannedEvent", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FWeatherBannedEvent), &TDatabaseAccessVectorOps<FWeatherBannedEvent, WeatherBannedEventsRow, &GameDB::WeatherBannedEvents>::Count, &TDatabaseAccessVectorOps<FWeatherBannedEvent, WeatherBannedEventsRow, &GameDB::WeatherBannedEvents>::Visit},
		{"WeatherMinigameBadLookings", &FWeatherMinigameBadLooking::Describe, "FWeatherMinigameBadLooking_ID", "GetWeatherMinigameBadLooking", EraseDatabaseAccessFunction(&UDatabaseAccess::GetWeatherMinigameBadLooking), "EqualEqual_FWeatherMinigameBadLooking", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FWeatherMinigameBadLooking), &TDatabaseAccessVectorOps<FWeatherMinigameBadLooking, WeatherMinigameBadLookingsRow, &GameDB::WeatherMinigameBadLookings>::Count, &TDatabaseAccessVectorOps<FWeatherMinigameBadLooking, WeatherMinigameBadLookingsRow, &GameDB::WeatherMinigameBadLookings>::Visit},
		{"CollectableAnimalScenarioFrequencies", &FCollectableAnimalScenarioFrequency::Describe, "FCollectableAnimalScenarioFrequency_ID", "GetCollectableAnimalScenarioFrequency", EraseDatabaseAccessFunction(&UDatabaseAccess::GetCollectableAnimalScenarioFrequency), "EqualEqual_FCollectableAnimalScenarioFrequency", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FCollectableAnimalScenarioFrequency), &TDatabaseAccessVectorOps<FCollectableAnimalScenarioFrequency, CollectableAnimalScenarioFrequenciesRow, &GameDB::CollectableAnimalScenarioFrequencies>::Count, &TDatabaseAccessVectorOps<FCollectableAnimalScenarioFrequency, CollectableAnimalScenarioFrequenciesRow, &GameDB::CollectableAnimalScenarioFrequencies>::Visit},
		{"EventCategoryRegionModifiers", &FEventCategoryRegionModifier::Describe, "FEventCategoryRegionModifier_ID", "GetEventCategoryRegionModifier", EraseDatabaseAccessFunction(&UDatabaseAccess::GetEventCategoryRegionModifier), "EqualEqual_FEventCategoryRegionModifier", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FEventCategoryRegionModifier), &TDatabaseAccessVectorOps<FEventCategoryRegionModifier, EventCategoryRegionModifiersRow, &GameDB::EventCategoryRegionModifiers>::Count, &TDatabaseAccessVectorOps<FEventCategoryRegionModifier, EventCategoryRegionModifiersRow, &GameDB::EventCategoryRegionModifiers>::Visit},
		{"GlobalGravestones", &FGlobalGravestone::Describe, nullptr, "GetGlobalGravestone", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGlobalGravestone), nullptr, nullptr, &TDatabaseAccessSingleOps<FGlobalGravestone, GlobalGravestonesRow, &GameDB::GlobalGravestones>::Count, &TDatabaseAccessSingleOps<FGlobalGravestone, GlobalGravestonesRow, &GameDB::GlobalGravestones>::Visit},
		{"GuidebookPages", &FGuidebookPage::Describe, "FGuidebookPage_ID", "GetGuidebookPage", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGuidebookPage), "EqualEqual_FGuidebookPage", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FGuidebookPage), &TDatabaseAccessVectorOps<FGuidebookPage, GuidebookPagesRow, &GameDB::GuidebookPages>::Count, &TDatabaseAccessVectorOps<FGuidebookPage, GuidebookPagesRow, &GameDB::GuidebookPages>::Visit},
		{"StatusEffectDurations", &FStatusEffectDuration::Describe, "FStatusEffectDuration_ID", "GetStatusEffectDuration", EraseDatabaseAccessFunction(&UDatabaseAccess::GetStatusEffectDuration), "EqualEqual_FStatusEffectDuration", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FStatusEffectDuration), &TDatabaseAccessVectorOps<FStatusEffectDuration, StatusEffectDurationsRow, &GameDB::StatusEffectDurations>::Count, &TDatabaseAccessVectorOps<FStatusEffectDuration, StatusEffectDurationsRow, &GameDB::StatusEffectDurations>::Visit},
		{"Waypoints", &FWaypoint::Describe, "FWaypoint_ID", "GetWaypoint", EraseDatabaseAccessFunction(&UDatabaseAccess::GetWaypoint), "EqualEqual_FWaypoint", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FWaypoint), &TDatabaseAccessVectorOps<FWaypoint, WaypointsRow, &GameDB::Waypoints>::Count, &TDatabaseAccessVectorOps<FWaypoint, WaypointsRow, &GameDB::Waypoints>::Visit},
		{"WeatherForRegions", &FWeatherForRegion::Describe, "FWeatherForRegion_ID", "GetWeatherForRegion", EraseDatabaseAccessFunction(&UDatabaseAccess::GetWeatherForRegion), "EqualEqual_FWeatherForRegion", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FWeatherForRegion), &TDatabaseAccessVectorOps<FWeatherForRegion, WeatherForRegionsRow, &GameDB::WeatherForRegions>::Count, &TDatabaseAccessVectorOps<FWeatherForRegion, WeatherForRegionsRow, &GameDB::WeatherForRegions>::Visit},
		{"IllnessGroupValues", &FIllnessGroupValue::Describe, "FIllnessGroupValue_ID", "GetIllnessGroupValue", EraseDatabaseAccessFunction(&UDatabaseAccess::GetIllnessGroupValue), "EqualEqual_FIllnessGroupValue", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FIllnessGroupValue), &TDatabaseAccessVectorOps<FIllnessGroupValue, IllnessGroupValuesRow, &GameDB::IllnessGroupValues>::Count, &TDatabaseAccessVectorOps<FIllnessGroupValue, IllnessGroupValuesRow, &GameDB::IllnessGroupValues>::Visit},
		{"ScenarioStatusEffects", &FScenarioStatusEffect::Describe, "FScenarioStatusEffect_ID", "GetScenarioStatusEffect", EraseDatabaseAccessFunction(&UDatabaseAccess::GetScenarioStatusEffect), "EqualEqual_FScenarioStatusEffect", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FScenarioStatusEffect), &TDatabaseAccessVectorOps<FScenarioStatusEffect, ScenarioStatusEffectsRow, &GameDB::ScenarioStatusEffects>::Count, &TDatabaseAccessVectorOps<FScenarioStatusEffect, ScenarioStatusEffectsRow, &GameDB::ScenarioStatusEffects>::Visit},
		{"WaypointsForAchievements", &FWaypointsForAchievement::Describe, "FWaypointsForAchievement_ID", "GetWaypointsForAchievement", EraseDatabaseAccessFunction(&UDatabaseAccess::GetWaypointsForAchievement), "EqualEqual_FWaypointsForAchievement", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FWaypointsForAchievement), &TDatabaseAccessVectorOps<FWaypointsForAchievement, WaypointsForAchievementsRow, &GameDB::WaypointsForAchievements>::Count, &TDatabaseAccessVectorOps<FWaypointsForAchievement, WaypointsForAchievementsRow, &GameDB::WaypointsForAchievements>::Visit},
		{"CharacterClasses", &FCharacterClass::Describe, "FCharacterClass_ID", "GetCharacterClass", EraseDatabaseAccessFunction(&UDatabaseAccess::GetCharacterClass), "EqualEqual_FCharacterClass", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FCharacterClass), &TDatabaseAccessVectorOps<FCharacterClass, CharacterClassesRow, &GameDB::CharacterClasses>::Count, &TDatabaseAccessVectorOps<FCharacterClass, CharacterClassesRow, &GameDB::CharacterClasses>::Visit},
		{"EventCategoryScenarioModifiers", &FEventCategoryScenarioModifier::Describe, "FEventCategoryScenarioModifier_ID", "GetEventCategoryScenarioModifier", EraseDatabaseAccessFunction(&UDatabaseAccess::GetEventCategoryScenarioModifier), "EqualEqual_FEventCategoryScenarioModifier", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FEventCategoryScenarioModifier), &TDatabaseAccessVectorOps<FEventCategoryScenarioModifier, EventCategoryScenarioModifiersRow, &GameDB::EventCategoryScenarioModifiers>::Count, &TDatabaseAccessVectorOps<FEventCategoryScenarioModifier, EventCategoryScenarioModifiersRow, &GameDB::EventCategoryScenarioModifiers>::Visit},
		{"HuntingWaypoints", &FHuntingWaypoint::Describe, "FHuntingWaypoint_ID", "GetHuntingWaypoint", EraseDatabaseAccessFunction(&UDatabaseAccess::GetHuntingWaypoint), "EqualEqual_FHuntingWaypoint", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FHuntingWaypoint), &TDatabaseAccessVectorOps<FHuntingWaypoint, HuntingWaypointsRow, &GameDB::HuntingWaypoints>::Count, &TDatabaseAccessVectorOps<FHuntingWaypoint, HuntingWaypointsRow, &GameDB::HuntingWaypoints>::Visit},
		{"LocationEvents", &FLocationEvent::Describe, "FLocationEvent_ID", "GetLocationEvent", EraseDatabaseAccessFunction(&UDatabaseAccess::GetLocationEvent), "EqualEqual_FLocationEvent", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FLocationEvent), &TDatabaseAccessVectorOps<FLocationEvent, LocationEventsRow, &GameDB::LocationEvents>::Count, &TDatabaseAccessVectorOps<FLocationEvent, LocationEventsRow, &GameDB::LocationEvents>::Visit},
		{"LocationRiverCrossings", &FLocationRiverCrossing::Describe, "FLocationRiverCrossing_ID", "GetLocationRiverCrossing", EraseDatabaseAccessFunction(&UDatabaseAccess::GetLocationRiverCrossing), "EqualEqual_FLocationRiverCrossing", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FLocationRiverCrossing), &TDatabaseAccessVectorOps<FLocationRiverCrossing, LocationRiverCrossingsRow, &GameDB::LocationRiverCrossings>::Count, &TDatabaseAccessVectorOps<FLocationRiverCrossing, LocationRiverCrossingsRow, &GameDB::LocationRiverCrossings>::Visit},
		{"NotificationOneOffs", &FNotificationOneOff::Describe, "FNotificationOneOff_ID", "GetNotificationOneOff", EraseDatabaseAccessFunction(&UDatabaseAccess::GetNotificationOneOff), "EqualEqual_FNotificationOneOff", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FNotificationOneOff), &TDatabaseAccessVectorOps<FNotificationOneOff, NotificationOneOffsRow, &GameDB::NotificationOneOffs>::Count, &TDatabaseAccessVectorOps<FNotificationOneOff, NotificationOneOffsRow, &GameDB::NotificationOneOffs>::Visit},
		{"NotificationRecurrings", &FNotificationRecurring::Describe, "FNotificationRecurring_ID", "GetNotificationRecurring", EraseDatabaseAccessFunction(&UDatabaseAccess::GetNotificationRecurring), "EqualEqual_FNotificationRecurring", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FNotificationRecurring), &TDatabaseAccessVectorOps<FNotificationRecurring, NotificationRecurringsRow, &GameDB::NotificationRecurrings>::Count, &TDatabaseAccessVectorOps<FNotificationRecurring, NotificationRecurringsRow, &GameDB::NotificationRecurrings>::Visit},
		{"ScenarioEvents", &FScenarioEvent::Describe, "FScenarioEvent_ID", "GetScenarioEvent", EraseDatabaseAccessFunction(&UDatabaseAccess::GetScenarioEvent), "EqualEqual_FScenarioEvent", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FScenarioEvent), &TDatabaseAccessVectorOps<FScenarioEvent, ScenarioEventsRow, &GameDB::ScenarioEvents>::Count, &TDatabaseAccessVectorOps<FScenarioEvent, ScenarioEventsRow, &GameDB::ScenarioEvents>::Visit},
		{"StatusEffectStatDurations", &FStatusEffectStatDuration::Describe, "FStatusEffectStatDuration_ID", "GetStatusEffectStatDuration", EraseDatabaseAccessFunction(&UDatabaseAccess::GetStatusEffectStatDuration), "EqualEqual_FStatusEffectStatDuration", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FStatusEffectStatDuration), &TDatabaseAccessVectorOps<FStatusEffectStatDuration, StatusEffectStatDurationsRow, &GameDB::StatusEffectStatDurations>::Count, &TDatabaseAccessVectorOps<FStatusEffectStatDuration, StatusEffectStatDurationsRow, &GameDB::StatusEffectStatDurations>::Visit},
		{"StatusEffectStatStarts", &FStatusEffectStatStart::Describe, "FStatusEffectStatStart_ID", "GetStatusEffectStatStart", EraseDatabaseAccessFunction(&UDatabaseAccess::GetStatusEffectStatStart), "EqualEqual_FStatusEffectStatStart", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FStatusEffectStatStart), &TDatabaseAccessVectorOps<FStatusEffectStatStart, StatusEffectStatStartsRow, &GameDB::StatusEffectStatStarts>::Count, &TDatabaseAccessVectorOps<FStatusEffectStatStart, StatusEffectStatStartsRow, &GameDB::StatusEffectStatStarts>::Visit},
		{"StatusEffectsTraitConfigs", &FStatusEffectsTraitConfig::Describe, "FStatusEffectsTraitConfig_ID", "GetStatusEffectsTraitConfig", EraseDatabaseAccessFunction(&UDatabaseAccess::GetStatusEffectsTraitConfig), "EqualEqual_FStatusEffectsTraitConfig", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FStatusEffectsTraitConfig), &TDatabaseAccessVectorOps<FStatusEffectsTraitConfig, StatusEffectsTraitConfigsRow, &GameDB::StatusEffectsTraitConfigs>::Count, &TDatabaseAccessVectorOps<FStatusEffectsTraitConfig, StatusEffectsTraitConfigsRow, &GameDB::StatusEffectsTraitConfigs>::Visit},
		{"TraitSettings", &FTraitSetting::Describe, "FTraitSetting_ID", "GetTraitSetting", EraseDatabaseAccessFunction(&UDatabaseAccess::GetTraitSetting), "EqualEqual_FTraitSetting", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FTraitSetting), &TDatabaseAccessVectorOps<FTraitSetting, TraitSettingsRow, &GameDB::TraitSettings>::Count, &TDatabaseAccessVectorOps<FTraitSetting, TraitSettingsRow, &GameDB::TraitSettings>::Visit},
		{"AnimalRelatedTraitConfigs", &FAnimalRelatedTraitConfig::Describe, "FAnimalRelatedTraitConfig_ID", "GetAnimalRelatedTraitConfig", EraseDatabaseAccessFunction(&UDatabaseAccess::GetAnimalRelatedTraitConfig), "EqualEqual_FAnimalRelatedTraitConfig", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FAnimalRelatedTraitConfig), &TDatabaseAccessVectorOps<FAnimalRelatedTraitConfig, AnimalRelatedTraitConfigsRow, &GameDB::AnimalRelatedTraitConfigs>::Count, &TDatabaseAccessVectorOps<FAnimalRelatedTraitConfig, AnimalRelatedTraitConfigsRow, &GameDB::AnimalRelatedTraitConfigs>::Visit},
		{"ClassStatModifiers", &FClassStatModifier::Describe, "FClassStatModifier_ID", "GetClassStatModifier", EraseDatabaseAccessFunction(&UDatabaseAccess::GetClassStatModifier), "EqualEqual_FClassStatModifier", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FClassStatModifier), &TDatabaseAccessVectorOps<FClassStatModifier, ClassStatModifiersRow, &GameDB::ClassStatModifiers>::Count, &TDatabaseAccessVectorOps<FClassStatModifier, ClassStatModifiersRow, &GameDB::ClassStatModifiers>::Visit},
		{"GlobalAnalytics", &FGlobalAnalytic::Describe, nullptr, "GetGlobalAnalytic", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGlobalAnalytic), nullptr, nullptr, &TDatabaseAccessSingleOps<FGlobalAnalytic, GlobalAnalyticsRow, &GameDB::GlobalAnalytics>::Count, &TDatabaseAccessSingleOps<FGlobalAnalytic, GlobalAnalyticsRow, &GameDB::GlobalAnalytics>::Visit},
		{"GuidebookAchievements", &FGuidebookAchievement::Describe, "FGuidebookAchievement_ID", "GetGuidebookAchievement", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGuidebookAchievement), "EqualEqual_FGuidebookAchievement", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FGuidebookAchievement), &TDatabaseAccessVectorOps<FGuidebookAchievement, GuidebookAchievementsRow, &GameDB::GuidebookAchievements>::Count, &TDatabaseAccessVectorOps<FGuidebookAchievement, GuidebookAchievementsRow, &GameDB::GuidebookAchievements>::Visit},
		{"Legs", &FLeg::Describe, "FLeg_ID", "GetLeg", EraseDatabaseAccessFunction(&UDatabaseAccess::GetLeg), "EqualEqual_FLeg", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FLeg), &TDatabaseAccessVectorOps<FLeg, LegsRow, &GameDB::Legs>::Count, &TDatabaseAccessVectorOps<FLeg, LegsRow, &GameDB::Legs>::Visit},
		{"CompleteEventCountAchievements", &FCompleteEventCountAchievement::Describe, "FCompleteEventCountAchievement_ID", "GetCompleteEventCountAchievement", EraseDatabaseAccessFunction(&UDatabaseAccess::GetCompleteEventCountAchievement), "EqualEqual_FCompleteEventCountAchievement", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FCompleteEventCountAchievement), &TDatabaseAccessVectorOps<FCompleteEventCountAchievement, CompleteEventCountAchievementsRow, &GameDB::CompleteEventCountAchievements>::Count, &TDatabaseAccessVectorOps<FCompleteEventCountAchievement, CompleteEventCountAchievementsRow, &GameDB::CompleteEventCountAchievements>::Visit},
		{"ContractAchievments", &FContractAchievment::Describe, "FContractAchievment_ID", "GetContractAchievment", EraseDatabaseAccessFunction(&UDatabaseAccess::GetContractAchievment), "EqualEqual_FContractAchievment", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FContractAchievment), &TDatabaseAccessVectorOps<FContractAchievment, ContractAchievmentsRow, &GameDB::ContractAchievments>::Count, &TDatabaseAccessVectorOps<FContractAchievment, ContractAchievmentsRow, &GameDB::ContractAchievments>::Visit},
		{"FishingFishGroups", &FFishingFishGroup::Describe, "FFishingFishGroup_ID", "GetFishingFishGroup", EraseDatabaseAccessFunction(&UDatabaseAccess::GetFishingFishGroup), "EqualEqual_FFishingFishGroup", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FFishingFishGroup), &TDatabaseAccessVectorOps<FFishingFishGroup, FishingFishGroupsRow, &GameDB::FishingFishGroups>::Count, &TDatabaseAccessVectorOps<FFishingFishGroup, FishingFishGroupsRow, &GameDB::FishingFishGroups>::Visit},
		{"FoodConsumedAchievements", &FFoodConsumedAchievement::Describe, "FFoodConsumedAchievement_ID", "GetFoodConsumedAchievement", EraseDatabaseAccessFunction(&UDatabaseAccess::GetFoodConsumedAchievement), "EqualEqual_FFoodConsumedAchievement", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FFoodConsumedAchievement), &TDatabaseAccessVectorOps<FFoodConsumedAchievement, FoodConsumedAchievementsRow, &GameDB::FoodConsumedAchievements>::Count, &TDatabaseAccessVectorOps<FFoodConsumedAchievement, FoodConsumedAchievementsRow, &GameDB::FoodConsumedAchievements>::Visit},
		{"GalleryItemAchievements", &FGalleryItemAchievement::Describe, "FGalleryItemAchievement_ID", "GetGalleryItemAchievement", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGalleryItemAchievement), "EqualEqual_FGalleryItemAchievement", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FGalleryItemAchievement), &TDatabaseAccessVectorOps<FGalleryItemAchievement, GalleryItemAchievementsRow, &GameDB::GalleryItemAchievements>::Count, &TDatabaseAccessVectorOps<FGalleryItemAchievement, GalleryItemAchievementsRow, &GameDB::GalleryItemAchievements>::Visit},
		{"GuidebookMetaPercentAchievements", &FGuidebookMetaPercentAchievement::Describe, "FGuidebookMetaPercentAchievement_ID", "GetGuidebookMetaPercentAchievement", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGuidebookMetaPercentAchievement), "EqualEqual_FGuidebookMetaPercentAchievement", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FGuidebookMetaPercentAchievement), &TDatabaseAccessVectorOps<FGuidebookMetaPercentAchievement, GuidebookMetaPercentAchievementsRow, &GameDB::GuidebookMetaPercentAchievements>::Count, &TDatabaseAccessVectorOps<FGuidebookMetaPercentAchievement, GuidebookMetaPercentAchievementsRow, &GameDB::GuidebookMetaPercentAchievements>::Visit},
		{"Items", &FItem::Describe, "FItem_ID", "GetItem", EraseDatabaseAccessFunction(&UDatabaseAccess::GetItem), "EqualEqual_FItem", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FItem), &TDatabaseAccessVectorOps<FItem, ItemsRow, &GameDB::Items>::Count, &TDatabaseAccessVectorOps<FItem, ItemsRow, &GameDB::Items>::Visit},
		{"LocationVisuals", &FLocationVisual::Describe, "FLocationVisual_ID", "GetLocationVisual", EraseDatabaseAccessFunction(&UDatabaseAccess::GetLocationVisual), "EqualEqual_FLocationVisual", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FLocationVisual), &TDatabaseAccessVectorOps<FLocationVisual, LocationVisualsRow, &GameDB::LocationVisuals>::Count, &TDatabaseAccessVectorOps<FLocationVisual, LocationVisualsRow, &GameDB::LocationVisuals>::Visit},
		{"ScenarioCompleteAchievements", &FScenarioCompleteAchievement::Describe, "FScenarioCompleteAchievement_ID", "GetScenarioCompleteAchievement", EraseDatabaseAccessFunction(&UDatabaseAccess::GetScenarioCompleteAchievement), "EqualEqual_FScenarioCompleteAchievement", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FScenarioCompleteAchievement), &TDatabaseAccessVectorOps<FScenarioCompleteAchievement, ScenarioCompleteAchievementsRow, &GameDB::ScenarioCompleteAchievements>::Count, &TDatabaseAccessVectorOps<FScenarioCompleteAchievement, ScenarioCompleteAchievementsRow, &GameDB::ScenarioCompleteAchievements>::Visit},
		{"ScoreAchievements", &FScoreAchievement::Describe, "FScoreAchievement_ID", "GetScoreAchievement", EraseDatabaseAccessFunction(&UDatabaseAccess::GetScoreAchievement), "EqualEqual_FScoreAchievement", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FScoreAchievement), &TDatabaseAccessVectorOps<FScoreAchievement, ScoreAchievementsRow, &GameDB::ScoreAchievements>::Count, &TDatabaseAccessVectorOps<FScoreAchievement, ScoreAchievementsRow, &GameDB::ScoreAchievements>::Visit},
		{"WaypointsDiscoveredAchievements", &FWaypointsDiscoveredAchievement::Describe, "FWaypointsDiscoveredAchievement_ID", "GetWaypointsDiscoveredAchievement", EraseDatabaseAccessFunction(&UDatabaseAccess::GetWaypointsDiscoveredAchievement), "EqualEqual_FWaypointsDiscoveredAchievement", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FWaypointsDiscoveredAchievement), &TDatabaseAccessVectorOps<FWaypointsDiscoveredAchievement, WaypointsDiscoveredAchievementsRow, &GameDB::WaypointsDiscoveredAchievements>::Count, &TDatabaseAccessVectorOps<FWaypointsDiscoveredAchievement, WaypointsDiscoveredAchievementsRow, &GameDB::WaypointsDiscoveredAchievements>::Visit},
		{"ClassVisualVariants", &FClassVisualVariant::Describe, "FClassVisualVariant_ID", "GetClassVisualVariant", EraseDatabaseAccessFunction(&UDatabaseAccess::GetClassVisualVariant), "EqualEqual_FClassVisualVariant", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FClassVisualVariant), &TDatabaseAccessVectorOps<FClassVisualVariant, ClassVisualVariantsRow, &GameDB::ClassVisualVariants>::Count, &TDatabaseAccessVectorOps<FClassVisualVariant, ClassVisualVariantsRow, &GameDB::ClassVisualVariants>::Visit},
		{"CollectableAnimals", &FCollectableAnimal::Describe, "FCollectableAnimal_ID", "GetCollectableAnimal", EraseDatabaseAccessFunction(&UDatabaseAccess::GetCollectableAnimal), "EqualEqual_FCollectableAnimal", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FCollectableAnimal), &TDatabaseAccessVectorOps<FCollectableAnimal, CollectableAnimalsRow, &GameDB::CollectableAnimals>::Count, &TDatabaseAccessVectorOps<FCollectableAnimal, CollectableAnimalsRow, &GameDB::CollectableAnimals>::Visit},
		{"DebugGuidebookAchievements", &FDebugGuidebookAchievement::Describe, "FDebugGuidebookAchievement_ID", "GetDebugGuidebookAchievement", EraseDatabaseAccessFunction(&UDatabaseAccess::GetDebugGuidebookAchievement), "EqualEqual_FDebugGuidebookAchievement", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FDebugGuidebookAchievement), &TDatabaseAccessVectorOps<FDebugGuidebookAchievement, DebugGuidebookAchievementsRow, &GameDB::DebugGuidebookAchievements>::Count, &TDatabaseAccessVectorOps<FDebugGuidebookAchievement, DebugGuidebookAchievementsRow, &GameDB::DebugGuidebookAchievements>::Visit},
		{"DebugLegLeastDayItems", &FDebugLegLeastDayItem::Describe, "FDebugLegLeastDayItem_ID", "GetDebugLegLeastDayItem", EraseDatabaseAccessFunction(&UDatabaseAccess::GetDebugLegLeastDayItem), "EqualEqual_FDebugLegLeastDayItem", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FDebugLegLeastDayItem), &TDatabaseAccessVectorOps<FDebugLegLeastDayItem, DebugLegLeastDayItemsRow, &GameDB::DebugLegLeastDayItems>::Count, &TDatabaseAccessVectorOps<FDebugLegLeastDayItem, DebugLegLeastDayItemsRow, &GameDB::DebugLegLeastDayItems>::Visit},
		{"EpitaphUseAchievements", &FEpitaphUseAchievement::Describe, "FEpitaphUseAchievement_ID", "GetEpitaphUseAchievement", EraseDatabaseAccessFunction(&UDatabaseAccess::GetEpitaphUseAchievement), "EqualEqual_FEpitaphUseAchievement", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FEpitaphUseAchievement), &TDatabaseAccessVectorOps<FEpitaphUseAchievement, EpitaphUseAchievementsRow, &GameDB::EpitaphUseAchievements>::Count, &TDatabaseAccessVectorOps<FEpitaphUseAchievement, EpitaphUseAchievementsRow, &GameDB::EpitaphUseAchievements>::Visit},
		{"FishingItemCaps", &FFishingItemCap::Describe, "FFishingItemCap_ID", "GetFishingItemCap", EraseDatabaseAccessFunction(&UDatabaseAccess::GetFishingItemCap), "EqualEqual_FFishingItemCap", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FFishingItemCap), &TDatabaseAccessVectorOps<FFishingItemCap, FishingItemCapsRow, &GameDB::FishingItemCaps>::Count, &TDatabaseAccessVectorOps<FFishingItemCap, FishingItemCapsRow, &GameDB::FishingItemCaps>::Visit},
		{"LuckyItemsConfigs", &FLuckyItemsConfig::Describe, "FLuckyItemsConfig_ID", "GetLuckyItemsConfig", EraseDatabaseAccessFunction(&UDatabaseAccess::GetLuckyItemsConfig), "EqualEqual_FLuckyItemsConfig", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FLuckyItemsConfig), &TDatabaseAccessVectorOps<FLuckyItemsConfig, LuckyItemsConfigsRow, &GameDB::LuckyItemsConfigs>::Count, &TDatabaseAccessVectorOps<FLuckyItemsConfig, LuckyItemsConfigsRow, &GameDB::LuckyItemsConfigs>::Visit},
		{"PlayerRatings", &FPlayerRating::Describe, "FPlayerRating_ID", "GetPlayerRating", EraseDatabaseAccessFunction(&UDatabaseAccess::GetPlayerRating), "EqualEqual_FPlayerRating", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FPlayerRating), &TDatabaseAccessVectorOps<FPlayerRating, PlayerRatingsRow, &GameDB::PlayerRatings>::Count, &TDatabaseAccessVectorOps<FPlayerRating, PlayerRatingsRow, &GameDB::PlayerRatings>::Visit},
		{"TradeFallbacks", &FTradeFallback::Describe, "FTradeFallback_ID", "GetTradeFallback", EraseDatabaseAccessFunction(&UDatabaseAccess::GetTradeFallback), "EqualEqual_FTradeFallback", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FTradeFallback), &TDatabaseAccessVectorOps<FTradeFallback, TradeFallbacksRow, &GameDB::TradeFallbacks>::Count, &TDatabaseAccessVectorOps<FTradeFallback, TradeFallbacksRow, &GameDB::TradeFallbacks>::Visit},
		{"CharacterClassesForScenarios", &FCharacterClassesForScenario::Describe, "FCharacterClassesForScenario_ID", "GetCharacterClassesForScenario", EraseDatabaseAccessFunction(&UDatabaseAccess::GetCharacterClassesForScenario), "EqualEqual_FCharacterClassesForScenario", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FCharacterClassesForScenario), &TDatabaseAccessVectorOps<FCharacterClassesForScenario, CharacterClassesForScenariosRow, &GameDB::CharacterClassesForScenarios>::Count, &TDatabaseAccessVectorOps<FCharacterClassesForScenario, CharacterClassesForScenariosRow, &GameDB::CharacterClassesForScenarios>::Visit},
		{"DebugItemGroups", &FDebugItemGroup::Describe, "FDebugItemGroup_ID", "GetDebugItemGroup", EraseDatabaseAccessFunction(&UDatabaseAccess::GetDebugItemGroup), "EqualEqual_FDebugItemGroup", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FDebugItemGroup), &TDatabaseAccessVectorOps<FDebugItemGroup, DebugItemGroupsRow, &GameDB::DebugItemGroups>::Count, &TDatabaseAccessVectorOps<FDebugItemGroup, DebugItemGroupsRow, &GameDB::DebugItemGroups>::Visit},
		{"GlobalCollectableAnimalSettings", &FGlobalCollectableAnimalSetting::Describe, nullptr, "GetGlobalCollectableAnimalSetting", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGlobalCollectableAnimalSetting), nullptr, nullptr, &TDatabaseAccessSingleOps<FGlobalCollectableAnimalSetting, GlobalCollectableAnimalSettingsRow, &GameDB::GlobalCollectableAnimalSettings>::Count, &TDatabaseAccessSingleOps<FGlobalCollectableAnimalSetting, GlobalCollectableAnimalSettingsRow, &GameDB::GlobalCollectableAnimalSettings>::Visit},
		{"RouteChallenges", &FRouteChallenge::Describe, "FRouteChallenge_ID", "GetRouteChallenge", EraseDatabaseAccessFunction(&UDatabaseAccess::GetRouteChallenge), "EqualEqual_FRouteChallenge", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FRouteChallenge), &TDatabaseAccessVectorOps<FRouteChallenge, RouteChallengesRow, &GameDB::RouteChallenges>::Count, &TDatabaseAccessVectorOps<FRouteChallenge, RouteChallengesRow, &GameDB::RouteChallenges>::Visit},
		{"ScenarioInventoryItems", &FScenarioInventoryItem::Describe, "FScenarioInventoryItem_ID", "GetScenarioInventoryItem", EraseDatabaseAccessFunction(&UDatabaseAccess::GetScenarioInventoryItem), "EqualEqual_FScenarioInventoryItem", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FScenarioInventoryItem), &TDatabaseAccessVectorOps<FScenarioInventoryItem, ScenarioInventoryItemsRow, &GameDB::ScenarioInventoryItems>::Count, &TDatabaseAccessVectorOps<FScenarioInventoryItem, ScenarioInventoryItemsRow, &GameDB::ScenarioInventoryItems>::Visit},
		{"TradeExcludedItemElements", &FTradeExcludedItemElement::Describe, "FTradeExcludedItemElement_ID", "GetTradeExcludedItemElement", EraseDatabaseAccessFunction(&UDatabaseAccess::GetTradeExcludedItemElement), "EqualEqual_FTradeExcludedItemElement", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FTradeExcludedItemElement), &TDatabaseAccessVectorOps<FTradeExcludedItemElement, TradeExcludedItemElementsRow, &GameDB::TradeExcludedItemElements>::Count, &TDatabaseAccessVectorOps<FTradeExcludedItemElement, TradeExcludedItemElementsRow, &GameDB::TradeExcludedItemElements>::Visit},
		{"TradeFallbackItems", &FTradeFallbackItem::Describe, "FTradeFallbackItem_ID", "GetTradeFallbackItem", EraseDatabaseAccessFunction(&UDatabaseAccess::GetTradeFallbackItem), "EqualEqual_FTradeFallbackItem", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FTradeFallbackItem), &TDatabaseAccessVectorOps<FTradeFallbackItem, TradeFallbackItemsRow, &GameDB::TradeFallbackItems>::Count, &TDatabaseAccessVectorOps<FTradeFallbackItem, TradeFallbackItemsRow, &GameDB::TradeFallbackItems>::Visit},
		{"Trades", &FTrade::Describe, "FTrade_ID", "GetTrade", EraseDatabaseAccessFunction(&UDatabaseAccess::GetTrade), "EqualEqual_FTrade", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FTrade), &TDatabaseAccessVectorOps<FTrade, TradesRow, &GameDB::Trades>::Count, &TDatabaseAccessVectorOps<FTrade, TradesRow, &GameDB::Trades>::Visit},
		{"CollectableAnimalSpawnRegions", &FCollectableAnimalSpawnRegion::Describe, "FCollectableAnimalSpawnRegion_ID", "GetCollectableAnimalSpawnRegion", EraseDatabaseAccessFunction(&UDatabaseAccess::GetCollectableAnimalSpawnRegion), "EqualEqual_FCollectableAnimalSpawnRegion", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FCollectableAnimalSpawnRegion), &TDatabaseAccessVectorOps<FCollectableAnimalSpawnRegion, CollectableAnimalSpawnRegionsRow, &GameDB::CollectableAnimalSpawnRegions>::Count, &TDatabaseAccessVectorOps<FCollectableAnimalSpawnRegion, CollectableAnimalSpawnRegionsRow, &GameDB::CollectableAnimalSpawnRegions>::Visit},
		{"ShopItems", &FShopItem::Describe, "FShopItem_ID", "GetShopItem", EraseDatabaseAccessFunction(&UDatabaseAccess::GetShopItem), "EqualEqual_FShopItem", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FShopItem), &TDatabaseAccessVectorOps<FShopItem, ShopItemsRow, &GameDB::ShopItems>::Count, &TDatabaseAccessVectorOps<FShopItem, ShopItemsRow, &GameDB::ShopItems>::Visit},
		{"WeeklyRewardGroupItems", &FWeeklyRewardGroupItem::Describe, "FWeeklyRewardGroupItem_ID", "GetWeeklyRewardGroupItem", EraseDatabaseAccessFunction(&UDatabaseAccess::GetWeeklyRewardGroupItem), "EqualEqual_FWeeklyRewardGroupItem", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FWeeklyRewardGroupItem), &TDatabaseAccessVectorOps<FWeeklyRewardGroupItem, WeeklyRewardGroupItemsRow, &GameDB::WeeklyRewardGroupItems>::Count, &TDatabaseAccessVectorOps<FWeeklyRewardGroupItem, WeeklyRewardGroupItemsRow, &GameDB::WeeklyRewardGroupItems>::Visit},
		{"GlobalScenarioTypes", &FGlobalScenarioType::Describe, nullptr, "GetGlobalScenarioType", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGlobalScenarioType), nullptr, nullptr, &TDatabaseAccessSingleOps<FGlobalScenarioType, GlobalScenarioTypesRow, &GameDB::GlobalScenarioTypes>::Count, &TDatabaseAccessSingleOps<FGlobalScenarioType, GlobalScenarioTypesRow, &GameDB::GlobalScenarioTypes>::Visit},
		{"GlobalStatusEffects", &FGlobalStatusEffect::Describe, nullptr, "GetGlobalStatusEffect", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGlobalStatusEffect), nullptr, nullptr, &TDatabaseAccessSingleOps<FGlobalStatusEffect, GlobalStatusEffectsRow, &GameDB::GlobalStatusEffects>::Count, &TDatabaseAccessSingleOps<FGlobalStatusEffect, GlobalStatusEffectsRow, &GameDB::GlobalStatusEffects>::Visit},
		{"LegLocations", &FLegLocation::Describe, "FLegLocation_ID", "GetLegLocation", EraseDatabaseAccessFunction(&UDatabaseAccess::GetLegLocation), "EqualEqual_FLegLocation", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FLegLocation), &TDatabaseAccessVectorOps<FLegLocation, LegLocationsRow, &GameDB::LegLocations>::Count, &TDatabaseAccessVectorOps<FLegLocation, LegLocationsRow, &GameDB::LegLocations>::Visit},
		{"LocationNPCs", &FLocationNPC::Describe, "FLocationNPC_ID", "GetLocationNPC", EraseDatabaseAccessFunction(&UDatabaseAccess::GetLocationNPC), "EqualEqual_FLocationNPC", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FLocationNPC), &TDatabaseAccessVectorOps<FLocationNPC, LocationNPCsRow, &GameDB::LocationNPCs>::Count, &TDatabaseAccessVectorOps<FLocationNPC, LocationNPCsRow, &GameDB::LocationNPCs>::Visit},
		{"RouteChallengesEventCategoryModifiers", &FRouteChallengesEventCategoryModifier::Describe, "FRouteChallengesEventCategoryModifier_ID", "GetRouteChallengesEventCategoryModifier", EraseDatabaseAccessFunction(&UDatabaseAccess::GetRouteChallengesEventCategoryModifier), "EqualEqual_FRouteChallengesEventCategoryModifier", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FRouteChallengesEventCategoryModifier), &TDatabaseAccessVectorOps<FRouteChallengesEventCategoryModifier, RouteChallengesEventCategoryModifiersRow, &GameDB::RouteChallengesEventCategoryModifiers>::Count, &TDatabaseAccessVectorOps<FRouteChallengesEventCategoryModifier, RouteChallengesEventCategoryModifiersRow, &GameDB::RouteChallengesEventCategoryModifiers>::Visit},
		{"ItemUses", &FItemUse::Describe, "FItemUse_ID", "GetItemUse", EraseDatabaseAccessFunction(&UDatabaseAccess::GetItemUse), "EqualEqual_FItemUse", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FItemUse), &TDatabaseAccessVectorOps<FItemUse, ItemUsesRow, &GameDB::ItemUses>::Count, &TDatabaseAccessVectorOps<FItemUse, ItemUsesRow, &GameDB::ItemUses>::Visit},
		{"Wagons", &FWagon::Describe, "FWagon_ID", "GetWagon", EraseDatabaseAccessFunction(&UDatabaseAccess::GetWagon), "EqualEqual_FWagon", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FWagon), &TDatabaseAccessVectorOps<FWagon, WagonsRow, &GameDB::Wagons>::Count, &TDatabaseAccessVectorOps<FWagon, WagonsRow, &GameDB::Wagons>::Visit},
		{"ShopStarterKits", &FShopStarterKit::Describe, "FShopStarterKit_ID", "GetShopStarterKit", EraseDatabaseAccessFunction(&UDatabaseAccess::GetShopStarterKit), "EqualEqual_FShopStarterKit", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FShopStarterKit), &TDatabaseAccessVectorOps<FShopStarterKit, ShopStarterKitsRow, &GameDB::ShopStarterKits>::Count, &TDatabaseAccessVectorOps<FShopStarterKit, ShopStarterKitsRow, &GameDB::ShopStarterKits>::Visit},
		{"ClassItems", &FClassItem::Describe, "FClassItem_ID", "GetClassItem", EraseDatabaseAccessFunction(&UDatabaseAccess::GetClassItem), "EqualEqual_FClassItem", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FClassItem), &TDatabaseAccessVectorOps<FClassItem, ClassItemsRow, &GameDB::ClassItems>::Count, &TDatabaseAccessVectorOps<FClassItem, ClassItemsRow, &GameDB::ClassItems>::Visit},
		{"RouteChallengesWaypointModifiers", &FRouteChallengesWaypointModifier::Describe, "FRouteChallengesWaypointModifier_ID", "GetRouteChallengesWaypointModifier", EraseDatabaseAccessFunction(&UDatabaseAccess::GetRouteChallengesWaypointModifier), "EqualEqual_FRouteChallengesWaypointModifier", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FRouteChallengesWaypointModifier), &TDatabaseAccessVectorOps<FRouteChallengesWaypointModifier, RouteChallengesWaypointModifiersRow, &GameDB::RouteChallengesWaypointModifiers>::Count, &TDatabaseAccessVectorOps<FRouteChallengesWaypointModifier, RouteChallengesWaypointModifiersRow, &GameDB::RouteChallengesWaypointModifiers>::Visit},
		{"ShopWagons", &FShopWagon::Describe, "FShopWagon_ID", "GetShopWagon", EraseDatabaseAccessFunction(&UDatabaseAccess::GetShopWagon), "EqualEqual_FShopWagon", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FShopWagon), &TDatabaseAccessVectorOps<FShopWagon, ShopWagonsRow, &GameDB::ShopWagons>::Count, &TDatabaseAccessVectorOps<FShopWagon, ShopWagonsRow, &GameDB::ShopWagons>::Visit},
		{"ShopStarterKitsShops", &FShopStarterKitsShop::Describe, "FShopStarterKitsShop_ID", "GetShopStarterKitsShop", EraseDatabaseAccessFunction(&UDatabaseAccess::GetShopStarterKitsShop), "EqualEqual_FShopStarterKitsShop", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FShopStarterKitsShop), &TDatabaseAccessVectorOps<FShopStarterKitsShop, ShopStarterKitsShopsRow, &GameDB::ShopStarterKitsShops>::Count, &TDatabaseAccessVectorOps<FShopStarterKitsShop, ShopStarterKitsShopsRow, &GameDB::ShopStarterKitsShops>::Visit},
		{"FishingFishs", &FFishingFish::Describe, "FFishingFish_ID", "GetFishingFish", EraseDatabaseAccessFunction(&UDatabaseAccess::GetFishingFish), "EqualEqual_FFishingFish", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FFishingFish), &TDatabaseAccessVectorOps<FFishingFish, FishingFishsRow, &GameDB::FishingFishs>::Count, &TDatabaseAccessVectorOps<FFishingFish, FishingFishsRow, &GameDB::FishingFishs>::Visit},
		{"CollectableAnimalVariants", &FCollectableAnimalVariant::Describe, "FCollectableAnimalVariant_ID", "GetCollectableAnimalVariant", EraseDatabaseAccessFunction(&UDatabaseAccess::GetCollectableAnimalVariant), "EqualEqual_FCollectableAnimalVariant", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FCollectableAnimalVariant), &TDatabaseAccessVectorOps<FCollectableAnimalVariant, CollectableAnimalVariantsRow, &GameDB::CollectableAnimalVariants>::Count, &TDatabaseAccessVectorOps<FCollectableAnimalVariant, CollectableAnimalVariantsRow, &GameDB::CollectableAnimalVariants>::Visit},
		{"FishingConfigDailyFishs", &FFishingConfigDailyFish::Describe, "FFishingConfigDailyFish_ID", "GetFishingConfigDailyFish", EraseDatabaseAccessFunction(&UDatabaseAccess::GetFishingConfigDailyFish), "EqualEqual_FFishingConfigDailyFish", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FFishingConfigDailyFish), &TDatabaseAccessVectorOps<FFishingConfigDailyFish, FishingConfigDailyFishsRow, &GameDB::FishingConfigDailyFishs>::Count, &TDatabaseAccessVectorOps<FFishingConfigDailyFish, FishingConfigDailyFishsRow, &GameDB::FishingConfigDailyFishs>::Visit},
		{"FishingConfigModifiers", &FFishingConfigModifier::Describe, "FFishingConfigModifier_ID", "GetFishingConfigModifier", EraseDatabaseAccessFunction(&UDatabaseAccess::GetFishingConfigModifier), "EqualEqual_FFishingConfigModifier", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FFishingConfigModifier), &TDatabaseAccessVectorOps<FFishingConfigModifier, FishingConfigModifiersRow, &GameDB::FishingConfigModifiers>::Count, &TDatabaseAccessVectorOps<FFishingConfigModifier, FishingConfigModifiersRow, &GameDB::FishingConfigModifiers>::Visit},
		{"FishingConfigWeeklyRegions", &FFishingConfigWeeklyRegion::Describe, "FFishingConfigWeeklyRegion_ID", "GetFishingConfigWeeklyRegion", EraseDatabaseAccessFunction(&UDatabaseAccess::GetFishingConfigWeeklyRegion), "EqualEqual_FFishingConfigWeeklyRegion", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FFishingConfigWeeklyRegion), &TDatabaseAccessVectorOps<FFishingConfigWeeklyRegion, FishingConfigWeeklyRegionsRow, &GameDB::FishingConfigWeeklyRegions>::Count, &TDatabaseAccessVectorOps<FFishingConfigWeeklyRegion, FishingConfigWeeklyRegionsRow, &GameDB::FishingConfigWeeklyRegions>::Visit},
		{"GlobalAchievementsSettings", &FGlobalAchievementsSetting::Describe, nullptr, "GetGlobalAchievementsSetting", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGlobalAchievementsSetting), nullptr, nullptr, &TDatabaseAccessSingleOps<FGlobalAchievementsSetting, GlobalAchievementsSettingsRow, &GameDB::GlobalAchievementsSettings>::Count, &TDatabaseAccessSingleOps<FGlobalAchievementsSetting, GlobalAchievementsSettingsRow, &GameDB::GlobalAchievementsSettings>::Visit},
		{"DebugCharacters", &FDebugCharacter::Describe, "FDebugCharacter_ID", "GetDebugCharacter", EraseDatabaseAccessFunction(&UDatabaseAccess::GetDebugCharacter), "EqualEqual_FDebugCharacter", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FDebugCharacter), &TDatabaseAccessVectorOps<FDebugCharacter, DebugCharactersRow, &GameDB::DebugCharacters>::Count, &TDatabaseAccessVectorOps<FDebugCharacter, DebugCharactersRow, &GameDB::DebugCharacters>::Visit},
		{"FishingConfigEvents", &FFishingConfigEvent::Describe, "FFishingConfigEvent_ID", "GetFishingConfigEvent", EraseDatabaseAccessFunction(&UDatabaseAccess::GetFishingConfigEvent), "EqualEqual_FFishingConfigEvent", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FFishingConfigEvent), &TDatabaseAccessVectorOps<FFishingConfigEvent, FishingConfigEventsRow, &GameDB::FishingConfigEvents>::Count, &TDatabaseAccessVectorOps<FFishingConfigEvent, FishingConfigEventsRow, &GameDB::FishingConfigEvents>::Visit},
		{"ScenarioCharacterTypes", &FScenarioCharacterType::Describe, "FScenarioCharacterType_ID", "GetScenarioCharacterType", EraseDatabaseAccessFunction(&UDatabaseAccess::GetScenarioCharacterType), "EqualEqual_FScenarioCharacterType", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FScenarioCharacterType), &TDatabaseAccessVectorOps<FScenarioCharacterType, ScenarioCharacterTypesRow, &GameDB::ScenarioCharacterTypes>::Count, &TDatabaseAccessVectorOps<FScenarioCharacterType, ScenarioCharacterTypesRow, &GameDB::ScenarioCharacterTypes>::Visit},
		{"ShopStarterKitItems", &FShopStarterKitItem::Describe, "FShopStarterKitItem_ID", "GetShopStarterKitItem", EraseDatabaseAccessFunction(&UDatabaseAccess::GetShopStarterKitItem), "EqualEqual_FShopStarterKitItem", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FShopStarterKitItem), &TDatabaseAccessVectorOps<FShopStarterKitItem, ShopStarterKitItemsRow, &GameDB::ShopStarterKitItems>::Count, &TDatabaseAccessVectorOps<FShopStarterKitItem, ShopStarterKitItemsRow, &GameDB::ShopStarterKitItems>::Visit},
		{"GlobalsRouteChallenge", &FGlobalsRouteChalleng::Describe, nullptr, "GetGlobalsRouteChalleng", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGlobalsRouteChalleng), nullptr, nullptr, &TDatabaseAccessSingleOps<FGlobalsRouteChalleng, GlobalsRouteChallengeRow, &GameDB::GlobalsRouteChallenge>::Count, &TDatabaseAccessSingleOps<FGlobalsRouteChalleng, GlobalsRouteChallengeRow, &GameDB::GlobalsRouteChallenge>::Visit},
		{"Routes", &FRoute::Describe, "FRoute_ID", "GetRoute", EraseDatabaseAccessFunction(&UDatabaseAccess::GetRoute), "EqualEqual_FRoute", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FRoute), &TDatabaseAccessVectorOps<FRoute, RoutesRow, &GameDB::Routes>::Count, &TDatabaseAccessVectorOps<FRoute, RoutesRow, &GameDB::Routes>::Visit},
		{"EventVisualSpawnOnlyExcludedRoutes", &FEventVisualSpawnOnlyExcludedRoute::Describe, "FEventVisualSpawnOnlyExcludedRoute_ID", "GetEventVisualSpawnOnlyExcludedRoute", EraseDatabaseAccessFunction(&UDatabaseAccess::GetEventVisualSpawnOnlyExcludedRoute), "EqualEqual_FEventVisualSpawnOnlyExcludedRoute", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FEventVisualSpawnOnlyExcludedRoute), &TDatabaseAccessVectorOps<FEventVisualSpawnOnlyExcludedRoute, EventVisualSpawnOnlyExcludedRoutesRow, &GameDB::EventVisualSpawnOnlyExcludedRoutes>::Count, &TDatabaseAccessVectorOps<FEventVisualSpawnOnlyExcludedRoute, EventVisualSpawnOnlyExcludedRoutesRow, &GameDB::EventVisualSpawnOnlyExcludedRoutes>::Visit},
		{"RouteEvents", &FRouteEvent::Describe, "FRouteEvent_ID", "GetRouteEvent", EraseDatabaseAccessFunction(&UDatabaseAccess::GetRouteEvent), "EqualEqual_FRouteEvent", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FRouteEvent), &TDatabaseAccessVectorOps<FRouteEvent, RouteEventsRow, &GameDB::RouteEvents>::Count, &TDatabaseAccessVectorOps<FRouteEvent, RouteEventsRow, &GameDB::RouteEvents>::Visit},
		{"RouteWaypointGroups", &FRouteWaypointGroup::Describe, "FRouteWaypointGroup_ID", "GetRouteWaypointGroup", EraseDatabaseAccessFunction(&UDatabaseAccess::GetRouteWaypointGroup), "EqualEqual_FRouteWaypointGroup", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FRouteWaypointGroup), &TDatabaseAccessVectorOps<FRouteWaypointGroup, RouteWaypointGroupsRow, &GameDB::RouteWaypointGroups>::Count, &TDatabaseAccessVectorOps<FRouteWaypointGroup, RouteWaypointGroupsRow, &GameDB::RouteWaypointGroups>::Visit},
		{"FishingFishGroupMembers", &FFishingFishGroupMember::Describe, "FFishingFishGroupMember_ID", "GetFishingFishGroupMember", EraseDatabaseAccessFunction(&UDatabaseAccess::GetFishingFishGroupMember), "EqualEqual_FFishingFishGroupMember", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FFishingFishGroupMember), &TDatabaseAccessVectorOps<FFishingFishGroupMember, FishingFishGroupMembersRow, &GameDB::FishingFishGroupMembers>::Count, &TDatabaseAccessVectorOps<FFishingFishGroupMember, FishingFishGroupMembersRow, &GameDB::FishingFishGroupMembers>::Visit},
		{"DebugGravestones", &FDebugGravestone::Describe, "FDebugGravestone_ID", "GetDebugGravestone", EraseDatabaseAccessFunction(&UDatabaseAccess::GetDebugGravestone), "EqualEqual_FDebugGravestone", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FDebugGravestone), &TDatabaseAccessVectorOps<FDebugGravestone, DebugGravestonesRow, &GameDB::DebugGravestones>::Count, &TDatabaseAccessVectorOps<FDebugGravestone, DebugGravestonesRow, &GameDB::DebugGravestones>::Visit},
		{"RouteWaypointMaps", &FRouteWaypointMap::Describe, "FRouteWaypointMap_ID", "GetRouteWaypointMap", EraseDatabaseAccessFunction(&UDatabaseAccess::GetRouteWaypointMap), "EqualEqual_FRouteWaypointMap", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FRouteWaypointMap), &TDatabaseAccessVectorOps<FRouteWaypointMap, RouteWaypointMapsRow, &GameDB::RouteWaypointMaps>::Count, &TDatabaseAccessVectorOps<FRouteWaypointMap, RouteWaypointMapsRow, &GameDB::RouteWaypointMaps>::Visit},
		{"RouteWaypoints", &FRouteWaypoint::Describe, "FRouteWaypoint_ID", "GetRouteWaypoint", EraseDatabaseAccessFunction(&UDatabaseAccess::GetRouteWaypoint), "EqualEqual_FRouteWaypoint", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FRouteWaypoint), &TDatabaseAccessVectorOps<FRouteWaypoint, RouteWaypointsRow, &GameDB::RouteWaypoints>::Count, &TDatabaseAccessVectorOps<FRouteWaypoint, RouteWaypointsRow, &GameDB::RouteWaypoints>::Visit},
		{"RouteChallengesForRoutes", &FRouteChallengesForRoute::Describe, "FRouteChallengesForRoute_ID", "GetRouteChallengesForRoute", EraseDatabaseAccessFunction(&UDatabaseAccess::GetRouteChallengesForRoute), "EqualEqual_FRouteChallengesForRoute", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FRouteChallengesForRoute), &TDatabaseAccessVectorOps<FRouteChallengesForRoute, RouteChallengesForRoutesRow, &GameDB::RouteChallengesForRoutes>::Count, &TDatabaseAccessVectorOps<FRouteChallengesForRoute, RouteChallengesForRoutesRow, &GameDB::RouteChallengesForRoutes>::Visit},
		{"DebugGravestoneItems", &FDebugGravestoneItem::Describe, "FDebugGravestoneItem_ID", "GetDebugGravestoneItem", EraseDatabaseAccessFunction(&UDatabaseAccess::GetDebugGravestoneItem), "EqualEqual_FDebugGravestoneItem", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FDebugGravestoneItem), &TDatabaseAccessVectorOps<FDebugGravestoneItem, DebugGravestoneItemsRow, &GameDB::DebugGravestoneItems>::Count, &TDatabaseAccessVectorOps<FDebugGravestoneItem, DebugGravestoneItemsRow, &GameDB::DebugGravestoneItems>::Visit},
		{"FishingFishOnRouteAchievements", &FFishingFishOnRouteAchievement::Describe, "FFishingFishOnRouteAchievement_ID", "GetFishingFishOnRouteAchievement", EraseDatabaseAccessFunction(&UDatabaseAccess::GetFishingFishOnRouteAchievement), "EqualEqual_FFishingFishOnRouteAchievement", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FFishingFishOnRouteAchievement), &TDatabaseAccessVectorOps<FFishingFishOnRouteAchievement, FishingFishOnRouteAchievementsRow, &GameDB::FishingFishOnRouteAchievements>::Count, &TDatabaseAccessVectorOps<FFishingFishOnRouteAchievement, FishingFishOnRouteAchievementsRow, &GameDB::FishingFishOnRouteAchievements>::Visit},
		{"Scenarios", &FScenario::Describe, "FScenario_ID", "GetScenario", EraseDatabaseAccessFunction(&UDatabaseAccess::GetScenario), "EqualEqual_FScenario", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FScenario), &TDatabaseAccessVectorOps<FScenario, ScenariosRow, &GameDB::Scenarios>::Count, &TDatabaseAccessVectorOps<FScenario, ScenariosRow, &GameDB::Scenarios>::Visit},
		{"GlobalCommunityChallengeSettings", &FGlobalCommunityChallengeSetting::Describe, nullptr, "GetGlobalCommunityChallengeSetting", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGlobalCommunityChallengeSetting), nullptr, nullptr, &TDatabaseAccessSingleOps<FGlobalCommunityChallengeSetting, GlobalCommunityChallengeSettingsRow, &GameDB::GlobalCommunityChallengeSettings>::Count, &TDatabaseAccessSingleOps<FGlobalCommunityChallengeSetting, GlobalCommunityChallengeSettingsRow, &GameDB::GlobalCommunityChallengeSettings>::Visit},
		{"GlobalDemoSettings", &FGlobalDemoSetting::Describe, nullptr, "GetGlobalDemoSetting", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGlobalDemoSetting), nullptr, nullptr, &TDatabaseAccessSingleOps<FGlobalDemoSetting, GlobalDemoSettingsRow, &GameDB::GlobalDemoSettings>::Count, &TDatabaseAccessSingleOps<FGlobalDemoSetting, GlobalDemoSettingsRow, &GameDB::GlobalDemoSettings>::Visit},
		{"GlobalWeeklyChallenges", &FGlobalWeeklyChallenge::Describe, nullptr, "GetGlobalWeeklyChallenge", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGlobalWeeklyChallenge), nullptr, nullptr, &TDatabaseAccessSingleOps<FGlobalWeeklyChallenge, GlobalWeeklyChallengesRow, &GameDB::GlobalWeeklyChallenges>::Count, &TDatabaseAccessSingleOps<FGlobalWeeklyChallenge, GlobalWeeklyChallengesRow, &GameDB::GlobalWeeklyChallenges>::Visit},
		{"ScenarioExcludeScoreTypes", &FScenarioExcludeScoreType::Describe, "FScenarioExcludeScoreType_ID", "GetScenarioExcludeScoreType", EraseDatabaseAccessFunction(&UDatabaseAccess::GetScenarioExcludeScoreType), "EqualEqual_FScenarioExcludeScoreType", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FScenarioExcludeScoreType), &TDatabaseAccessVectorOps<FScenarioExcludeScoreType, ScenarioExcludeScoreTypesRow, &GameDB::ScenarioExcludeScoreTypes>::Count, &TDatabaseAccessVectorOps<FScenarioExcludeScoreType, ScenarioExcludeScoreTypesRow, &GameDB::ScenarioExcludeScoreTypes>::Visit},
		{"GlobalZenSettings", &FGlobalZenSetting::Describe, nullptr, "GetGlobalZenSetting", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGlobalZenSetting), nullptr, nullptr, &TDatabaseAccessSingleOps<FGlobalZenSetting, GlobalZenSettingsRow, &GameDB::GlobalZenSettings>::Count, &TDatabaseAccessSingleOps<FGlobalZenSetting, GlobalZenSettingsRow, &GameDB::GlobalZenSettings>::Visit},
		{"WeeklyChallenges", &FWeeklyChallenge::Describe, "FWeeklyChallenge_ID", "GetWeeklyChallenge", EraseDatabaseAccessFunction(&UDatabaseAccess::GetWeeklyChallenge), "EqualEqual_FWeeklyChallenge", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FWeeklyChallenge), &TDatabaseAccessVectorOps<FWeeklyChallenge, WeeklyChallengesRow, &GameDB::WeeklyChallenges>::Count, &TDatabaseAccessVectorOps<FWeeklyChallenge, WeeklyChallengesRow, &GameDB::WeeklyChallenges>::Visit},
		{"WeeklyChallengeQueueItems", &FWeeklyChallengeQueueItem::Describe, "FWeeklyChallengeQueueItem_ID", "GetWeeklyChallengeQueueItem", EraseDatabaseAccessFunction(&UDatabaseAccess::GetWeeklyChallengeQueueItem), "EqualEqual_FWeeklyChallengeQueueItem", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FWeeklyChallengeQueueItem), &TDatabaseAccessVectorOps<FWeeklyChallengeQueueItem, WeeklyChallengeQueueItemsRow, &GameDB::WeeklyChallengeQueueItems>::Count, &TDatabaseAccessVectorOps<FWeeklyChallengeQueueItem, WeeklyChallengeQueueItemsRow, &GameDB::WeeklyChallengeQueueItems>::Visit},
		{"ScenarioDiscoveredWaypoints", &FScenarioDiscoveredWaypoint::Describe, "FScenarioDiscoveredWaypoint_ID", "GetScenarioDiscoveredWaypoint", EraseDatabaseAccessFunction(&UDatabaseAccess::GetScenarioDiscoveredWaypoint), "EqualEqual_FScenarioDiscoveredWaypoint", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FScenarioDiscoveredWaypoint), &TDatabaseAccessVectorOps<FScenarioDiscoveredWaypoint, ScenarioDiscoveredWaypointsRow, &GameDB::ScenarioDiscoveredWaypoints>::Count, &TDatabaseAccessVectorOps<FScenarioDiscoveredWaypoint, ScenarioDiscoveredWaypointsRow, &GameDB::ScenarioDiscoveredWaypoints>::Visit},
		{"ScenarioMapWaypoints", &FScenarioMapWaypoint::Describe, "FScenarioMapWaypoint_ID", "GetScenarioMapWaypoint", EraseDatabaseAccessFunction(&UDatabaseAccess::GetScenarioMapWaypoint), "EqualEqual_FScenarioMapWaypoint", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FScenarioMapWaypoint), &TDatabaseAccessVectorOps<FScenarioMapWaypoint, ScenarioMapWaypointsRow, &GameDB::ScenarioMapWaypoints>::Count, &TDatabaseAccessVectorOps<FScenarioMapWaypoint, ScenarioMapWaypointsRow, &GameDB::ScenarioMapWaypoints>::Visit},
		{"Contracts", &FContract::Describe, "FContract_ID", "GetContract", EraseDatabaseAccessFunction(&UDatabaseAccess::GetContract), "EqualEqual_FContract", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FContract), &TDatabaseAccessVectorOps<FContract, ContractsRow, &GameDB::Contracts>::Count, &TDatabaseAccessVectorOps<FContract, ContractsRow, &GameDB::Contracts>::Visit},
		{"ContractExcludeScoreTypes", &FContractExcludeScoreType::Describe, "FContractExcludeScoreType_ID", "GetContractExcludeScoreType", EraseDatabaseAccessFunction(&UDatabaseAccess::GetContractExcludeScoreType), "EqualEqual_FContractExcludeScoreType", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FContractExcludeScoreType), &TDatabaseAccessVectorOps<FContractExcludeScoreType, ContractExcludeScoreTypesRow, &GameDB::ContractExcludeScoreTypes>::Count, &TDatabaseAccessVectorOps<FContractExcludeScoreType, ContractExcludeScoreTypesRow, &GameDB::ContractExcludeScoreTypes>::Visit},
		{"ContractSchedules", &FContractSchedule::Describe, "FContractSchedule_ID", "GetContractSchedule", EraseDatabaseAccessFunction(&UDatabaseAccess::GetContractSchedule), "EqualEqual_FContractSchedule", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FContractSchedule), &TDatabaseAccessVectorOps<FContractSchedule, ContractSchedulesRow, &GameDB::ContractSchedules>::Count, &TDatabaseAccessVectorOps<FContractSchedule, ContractSchedulesRow, &GameDB::ContractSchedules>::Visit},
		{"UnlockableContracts", &FUnlockableContract::Describe, "FUnlockableContract_ID", "GetUnlockableContract", EraseDatabaseAccessFunction(&UDatabaseAccess::GetUnlockableContract), "EqualEqual_FUnlockableContract", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FUnlockableContract), &TDatabaseAccessVectorOps<FUnlockableContract, UnlockableContractsRow, &GameDB::UnlockableContracts>::Count, &TDatabaseAccessVectorOps<FUnlockableContract, UnlockableContractsRow, &GameDB::UnlockableContracts>::Visit},
		{"ScenarioRoutes", &FScenarioRoute::Describe, "FScenarioRoute_ID", "GetScenarioRoute", EraseDatabaseAccessFunction(&UDatabaseAccess::GetScenarioRoute), "EqualEqual_FScenarioRoute", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FScenarioRoute), &TDatabaseAccessVectorOps<FScenarioRoute, ScenarioRoutesRow, &GameDB::ScenarioRoutes>::Count, &TDatabaseAccessVectorOps<FScenarioRoute, ScenarioRoutesRow, &GameDB::ScenarioRoutes>::Visit},
		{"ScenarioUnlocks", &FScenarioUnlock::Describe, "FScenarioUnlock_ID", "GetScenarioUnlock", EraseDatabaseAccessFunction(&UDatabaseAccess::GetScenarioUnlock), "EqualEqual_FScenarioUnlock", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FScenarioUnlock), &TDatabaseAccessVectorOps<FScenarioUnlock, ScenarioUnlocksRow, &GameDB::ScenarioUnlocks>::Count, &TDatabaseAccessVectorOps<FScenarioUnlock, ScenarioUnlocksRow, &GameDB::ScenarioUnlocks>::Visit},
		{"GlobalItems", &FGlobalItem::Describe, nullptr, "GetGlobalItem", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGlobalItem), nullptr, nullptr, &TDatabaseAccessSingleOps<FGlobalItem, GlobalItemsRow, &GameDB::GlobalItems>::Count, &TDatabaseAccessSingleOps<FGlobalItem, GlobalItemsRow, &GameDB::GlobalItems>::Visit},
		{"GlobalAchievements", &FGlobalAchievement::Describe, nullptr, "GetGlobalAchievement", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGlobalAchievement), nullptr, nullptr, &TDatabaseAccessSingleOps<FGlobalAchievement, GlobalAchievementsRow, &GameDB::GlobalAchievements>::Count, &TDatabaseAccessSingleOps<FGlobalAchievement, GlobalAchievementsRow, &GameDB::GlobalAchievements>::Visit},
		{"GlobalNulls", &FGlobalNull::Describe, nullptr, "GetGlobalNull", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGlobalNull), nullptr, nullptr, &TDatabaseAccessSingleOps<FGlobalNull, GlobalNullsRow, &GameDB::GlobalNulls>::Count, &TDatabaseAccessSingleOps<FGlobalNull, GlobalNullsRow, &GameDB::GlobalNulls>::Visit},
		{"ScenarioCharacters", &FScenarioCharacter::Describe, "FScenarioCharacter_ID", "GetScenarioCharacter", EraseDatabaseAccessFunction(&UDatabaseAccess::GetScenarioCharacter), "EqualEqual_FScenarioCharacter", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FScenarioCharacter), &TDatabaseAccessVectorOps<FScenarioCharacter, ScenarioCharactersRow, &GameDB::ScenarioCharacters>::Count, &TDatabaseAccessVectorOps<FScenarioCharacter, ScenarioCharactersRow, &GameDB::ScenarioCharacters>::Visit},
		{"DebugProfiles", &FDebugProfile::Describe, "FDebugProfile_ID", "GetDebugProfile", EraseDatabaseAccessFunction(&UDatabaseAccess::GetDebugProfile), "EqualEqual_FDebugProfile", EraseDatabaseAccessFunction(&UDatabaseAccess::EqualEqual_FDebugProfile), &TDatabaseAccessVectorOps<FDebugProfile, DebugProfilesRow, &GameDB::DebugProfiles>::Count, &TDatabaseAccessVectorOps<FDebugProfile, DebugProfilesRow, &GameDB::DebugProfiles>::Visit},
		{"Globals", &FGlobal::Describe, nullptr, "GetGlobal", EraseDatabaseAccessFunction(&UDatabaseAccess::GetGlobal), nullptr, nullptr, &TDatabaseAccessSingleOps<FGlobal, GlobalsRow, &GameDB::Globals>::Count, &TDatabaseAccessSingleOps<FGlobal, GlobalsRow, &GameDB::Globals>::Visit},
	};
	OutCount = 252;
	return Tables;
}
