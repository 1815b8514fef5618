// Generated from the game database schema by Schema/GameDB/generate.py; do not edit.
#pragma once

// The Blueprint copies of the game database's rows: a handle per vector table (the row's index, which
// content code cannot read) and a struct per table that copies one row, with its properties in row order.

#include "GameDB/DatabaseAccessSupport.h"
#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBRows.h"

// Row handles.

struct FAchievementNotificationGroup_ID : TDatabaseRowHandle<FAchievementNotificationGroup_ID>
{
	using TDatabaseRowHandle<FAchievementNotificationGroup_ID>::TDatabaseRowHandle;
};
struct FCameraType_ID : TDatabaseRowHandle<FCameraType_ID>
{
	using TDatabaseRowHandle<FCameraType_ID>::TDatabaseRowHandle;
};
struct FCommunityGoal_ID : TDatabaseRowHandle<FCommunityGoal_ID>
{
	using TDatabaseRowHandle<FCommunityGoal_ID>::TDatabaseRowHandle;
};
struct FContractBountyConditionSet_ID : TDatabaseRowHandle<FContractBountyConditionSet_ID>
{
	using TDatabaseRowHandle<FContractBountyConditionSet_ID>::TDatabaseRowHandle;
};
struct FContractModifierSet_ID : TDatabaseRowHandle<FContractModifierSet_ID>
{
	using TDatabaseRowHandle<FContractModifierSet_ID>::TDatabaseRowHandle;
};
struct FCryptid_ID : TDatabaseRowHandle<FCryptid_ID>
{
	using TDatabaseRowHandle<FCryptid_ID>::TDatabaseRowHandle;
};
struct FDebugCharacterStatus_ID : TDatabaseRowHandle<FDebugCharacterStatus_ID>
{
	using TDatabaseRowHandle<FDebugCharacterStatus_ID>::TDatabaseRowHandle;
};
struct FDebugEventType_ID : TDatabaseRowHandle<FDebugEventType_ID>
{
	using TDatabaseRowHandle<FDebugEventType_ID>::TDatabaseRowHandle;
};
struct FDebugGuidebookAchievementGroup_ID : TDatabaseRowHandle<FDebugGuidebookAchievementGroup_ID>
{
	using TDatabaseRowHandle<FDebugGuidebookAchievementGroup_ID>::TDatabaseRowHandle;
};
struct FDebugItemGroupName_ID : TDatabaseRowHandle<FDebugItemGroupName_ID>
{
	using TDatabaseRowHandle<FDebugItemGroupName_ID>::TDatabaseRowHandle;
};
struct FDebugLegLeastDay_ID : TDatabaseRowHandle<FDebugLegLeastDay_ID>
{
	using TDatabaseRowHandle<FDebugLegLeastDay_ID>::TDatabaseRowHandle;
};
struct FEventControlFlag_ID : TDatabaseRowHandle<FEventControlFlag_ID>
{
	using TDatabaseRowHandle<FEventControlFlag_ID>::TDatabaseRowHandle;
};
struct FEventStyle_ID : TDatabaseRowHandle<FEventStyle_ID>
{
	using TDatabaseRowHandle<FEventStyle_ID>::TDatabaseRowHandle;
};
struct FEventTagFilterGroupName_ID : TDatabaseRowHandle<FEventTagFilterGroupName_ID>
{
	using TDatabaseRowHandle<FEventTagFilterGroupName_ID>::TDatabaseRowHandle;
};
struct FEventTag_ID : TDatabaseRowHandle<FEventTag_ID>
{
	using TDatabaseRowHandle<FEventTag_ID>::TDatabaseRowHandle;
};
struct FFishingEnvironment_ID : TDatabaseRowHandle<FFishingEnvironment_ID>
{
	using TDatabaseRowHandle<FFishingEnvironment_ID>::TDatabaseRowHandle;
};
struct FFishingFishSize_ID : TDatabaseRowHandle<FFishingFishSize_ID>
{
	using TDatabaseRowHandle<FFishingFishSize_ID>::TDatabaseRowHandle;
};
struct FFishingFishVisual_ID : TDatabaseRowHandle<FFishingFishVisual_ID>
{
	using TDatabaseRowHandle<FFishingFishVisual_ID>::TDatabaseRowHandle;
};
struct FFishingFisherVisual_ID : TDatabaseRowHandle<FFishingFisherVisual_ID>
{
	using TDatabaseRowHandle<FFishingFisherVisual_ID>::TDatabaseRowHandle;
};
struct FFishingSkillSetting_ID : TDatabaseRowHandle<FFishingSkillSetting_ID>
{
	using TDatabaseRowHandle<FFishingSkillSetting_ID>::TDatabaseRowHandle;
};
struct FForlornStatusChance_ID : TDatabaseRowHandle<FForlornStatusChance_ID>
{
	using TDatabaseRowHandle<FForlornStatusChance_ID>::TDatabaseRowHandle;
};
struct FGalleryItemType_ID : TDatabaseRowHandle<FGalleryItemType_ID>
{
	using TDatabaseRowHandle<FGalleryItemType_ID>::TDatabaseRowHandle;
};
struct FGameCenterAchievement_ID : TDatabaseRowHandle<FGameCenterAchievement_ID>
{
	using TDatabaseRowHandle<FGameCenterAchievement_ID>::TDatabaseRowHandle;
};
struct FGeneratedEventScript_ID : TDatabaseRowHandle<FGeneratedEventScript_ID>
{
	using TDatabaseRowHandle<FGeneratedEventScript_ID>::TDatabaseRowHandle;
};
struct FGeneratedHuntingArena_ID : TDatabaseRowHandle<FGeneratedHuntingArena_ID>
{
	using TDatabaseRowHandle<FGeneratedHuntingArena_ID>::TDatabaseRowHandle;
};
struct FHuntingAnimalsGroup_ID : TDatabaseRowHandle<FHuntingAnimalsGroup_ID>
{
	using TDatabaseRowHandle<FHuntingAnimalsGroup_ID>::TDatabaseRowHandle;
};
struct FHuntingProjectileAngle_ID : TDatabaseRowHandle<FHuntingProjectileAngle_ID>
{
	using TDatabaseRowHandle<FHuntingProjectileAngle_ID>::TDatabaseRowHandle;
};
struct FHuntingSkillSetting_ID : TDatabaseRowHandle<FHuntingSkillSetting_ID>
{
	using TDatabaseRowHandle<FHuntingSkillSetting_ID>::TDatabaseRowHandle;
};
struct FHuntingSpawningSetting_ID : TDatabaseRowHandle<FHuntingSpawningSetting_ID>
{
	using TDatabaseRowHandle<FHuntingSpawningSetting_ID>::TDatabaseRowHandle;
};
struct FHuntingVisual_ID : TDatabaseRowHandle<FHuntingVisual_ID>
{
	using TDatabaseRowHandle<FHuntingVisual_ID>::TDatabaseRowHandle;
};
struct FIllnessGroup_ID : TDatabaseRowHandle<FIllnessGroup_ID>
{
	using TDatabaseRowHandle<FIllnessGroup_ID>::TDatabaseRowHandle;
};
struct FIllnessHygieneLevel_ID : TDatabaseRowHandle<FIllnessHygieneLevel_ID>
{
	using TDatabaseRowHandle<FIllnessHygieneLevel_ID>::TDatabaseRowHandle;
};
struct FItemShape_ID : TDatabaseRowHandle<FItemShape_ID>
{
	using TDatabaseRowHandle<FItemShape_ID>::TDatabaseRowHandle;
};
struct FPredefinedEpitaphLanguage_ID : TDatabaseRowHandle<FPredefinedEpitaphLanguage_ID>
{
	using TDatabaseRowHandle<FPredefinedEpitaphLanguage_ID>::TDatabaseRowHandle;
};
struct FProductionState_ID : TDatabaseRowHandle<FProductionState_ID>
{
	using TDatabaseRowHandle<FProductionState_ID>::TDatabaseRowHandle;
};
struct FQuest_ID : TDatabaseRowHandle<FQuest_ID>
{
	using TDatabaseRowHandle<FQuest_ID>::TDatabaseRowHandle;
};
struct FRaftInitialDamage_ID : TDatabaseRowHandle<FRaftInitialDamage_ID>
{
	using TDatabaseRowHandle<FRaftInitialDamage_ID>::TDatabaseRowHandle;
};
struct FRaftScoreCurve_ID : TDatabaseRowHandle<FRaftScoreCurve_ID>
{
	using TDatabaseRowHandle<FRaftScoreCurve_ID>::TDatabaseRowHandle;
};
struct FRaftScoreMultiplierCurve_ID : TDatabaseRowHandle<FRaftScoreMultiplierCurve_ID>
{
	using TDatabaseRowHandle<FRaftScoreMultiplierCurve_ID>::TDatabaseRowHandle;
};
struct FRaft_ID : TDatabaseRowHandle<FRaft_ID>
{
	using TDatabaseRowHandle<FRaft_ID>::TDatabaseRowHandle;
};
struct FRegion_ID : TDatabaseRowHandle<FRegion_ID>
{
	using TDatabaseRowHandle<FRegion_ID>::TDatabaseRowHandle;
};
struct FScenarioInventoryType_ID : TDatabaseRowHandle<FScenarioInventoryType_ID>
{
	using TDatabaseRowHandle<FScenarioInventoryType_ID>::TDatabaseRowHandle;
};
struct FScenarioStatRevealType_ID : TDatabaseRowHandle<FScenarioStatRevealType_ID>
{
	using TDatabaseRowHandle<FScenarioStatRevealType_ID>::TDatabaseRowHandle;
};
struct FScenarioStatusEffectType_ID : TDatabaseRowHandle<FScenarioStatusEffectType_ID>
{
	using TDatabaseRowHandle<FScenarioStatusEffectType_ID>::TDatabaseRowHandle;
};
struct FScriptConstant_ID : TDatabaseRowHandle<FScriptConstant_ID>
{
	using TDatabaseRowHandle<FScriptConstant_ID>::TDatabaseRowHandle;
};
struct FSkillCheckChance_ID : TDatabaseRowHandle<FSkillCheckChance_ID>
{
	using TDatabaseRowHandle<FSkillCheckChance_ID>::TDatabaseRowHandle;
};
struct FSkillCheckDifficulty_ID : TDatabaseRowHandle<FSkillCheckDifficulty_ID>
{
	using TDatabaseRowHandle<FSkillCheckDifficulty_ID>::TDatabaseRowHandle;
};
struct FSkyProfile_ID : TDatabaseRowHandle<FSkyProfile_ID>
{
	using TDatabaseRowHandle<FSkyProfile_ID>::TDatabaseRowHandle;
};
struct FStatChangeType_ID : TDatabaseRowHandle<FStatChangeType_ID>
{
	using TDatabaseRowHandle<FStatChangeType_ID>::TDatabaseRowHandle;
};
struct FStringProductionState_ID : TDatabaseRowHandle<FStringProductionState_ID>
{
	using TDatabaseRowHandle<FStringProductionState_ID>::TDatabaseRowHandle;
};
struct FTradeExcludedItemGroup_ID : TDatabaseRowHandle<FTradeExcludedItemGroup_ID>
{
	using TDatabaseRowHandle<FTradeExcludedItemGroup_ID>::TDatabaseRowHandle;
};
struct FTradeFallbackGroup_ID : TDatabaseRowHandle<FTradeFallbackGroup_ID>
{
	using TDatabaseRowHandle<FTradeFallbackGroup_ID>::TDatabaseRowHandle;
};
struct FTradeGroup_ID : TDatabaseRowHandle<FTradeGroup_ID>
{
	using TDatabaseRowHandle<FTradeGroup_ID>::TDatabaseRowHandle;
};
struct FWagonGridName_ID : TDatabaseRowHandle<FWagonGridName_ID>
{
	using TDatabaseRowHandle<FWagonGridName_ID>::TDatabaseRowHandle;
};
struct FWagonQuality_ID : TDatabaseRowHandle<FWagonQuality_ID>
{
	using TDatabaseRowHandle<FWagonQuality_ID>::TDatabaseRowHandle;
};
struct FWaypointGroup_ID : TDatabaseRowHandle<FWaypointGroup_ID>
{
	using TDatabaseRowHandle<FWaypointGroup_ID>::TDatabaseRowHandle;
};
struct FWaypointMap_ID : TDatabaseRowHandle<FWaypointMap_ID>
{
	using TDatabaseRowHandle<FWaypointMap_ID>::TDatabaseRowHandle;
};
struct FWaypointNode_ID : TDatabaseRowHandle<FWaypointNode_ID>
{
	using TDatabaseRowHandle<FWaypointNode_ID>::TDatabaseRowHandle;
};
struct FWeatherCategory_ID : TDatabaseRowHandle<FWeatherCategory_ID>
{
	using TDatabaseRowHandle<FWeatherCategory_ID>::TDatabaseRowHandle;
};
struct FWeatherSpecificEventLimit_ID : TDatabaseRowHandle<FWeatherSpecificEventLimit_ID>
{
	using TDatabaseRowHandle<FWeatherSpecificEventLimit_ID>::TDatabaseRowHandle;
};
struct FWeeklyRewardGroup_ID : TDatabaseRowHandle<FWeeklyRewardGroup_ID>
{
	using TDatabaseRowHandle<FWeeklyRewardGroup_ID>::TDatabaseRowHandle;
};
struct FAdditionalTraitApplyingConfig_ID : TDatabaseRowHandle<FAdditionalTraitApplyingConfig_ID>
{
	using TDatabaseRowHandle<FAdditionalTraitApplyingConfig_ID>::TDatabaseRowHandle;
};
struct FCollectableAnimalRegionFrequency_ID : TDatabaseRowHandle<FCollectableAnimalRegionFrequency_ID>
{
	using TDatabaseRowHandle<FCollectableAnimalRegionFrequency_ID>::TDatabaseRowHandle;
};
struct FCommunityChallengePeriodSetting_ID : TDatabaseRowHandle<FCommunityChallengePeriodSetting_ID>
{
	using TDatabaseRowHandle<FCommunityChallengePeriodSetting_ID>::TDatabaseRowHandle;
};
struct FCommunityGoalChallenge_ID : TDatabaseRowHandle<FCommunityGoalChallenge_ID>
{
	using TDatabaseRowHandle<FCommunityGoalChallenge_ID>::TDatabaseRowHandle;
};
struct FDifficultySetting_ID : TDatabaseRowHandle<FDifficultySetting_ID>
{
	using TDatabaseRowHandle<FDifficultySetting_ID>::TDatabaseRowHandle;
};
struct FEpitaphGroupsTabl_ID : TDatabaseRowHandle<FEpitaphGroupsTabl_ID>
{
	using TDatabaseRowHandle<FEpitaphGroupsTabl_ID>::TDatabaseRowHandle;
};
struct FEventCategory_ID : TDatabaseRowHandle<FEventCategory_ID>
{
	using TDatabaseRowHandle<FEventCategory_ID>::TDatabaseRowHandle;
};
struct FGalleryItem_ID : TDatabaseRowHandle<FGalleryItem_ID>
{
	using TDatabaseRowHandle<FGalleryItem_ID>::TDatabaseRowHandle;
};
struct FHuntingAnimal_ID : TDatabaseRowHandle<FHuntingAnimal_ID>
{
	using TDatabaseRowHandle<FHuntingAnimal_ID>::TDatabaseRowHandle;
};
struct FNotificationGroup_ID : TDatabaseRowHandle<FNotificationGroup_ID>
{
	using TDatabaseRowHandle<FNotificationGroup_ID>::TDatabaseRowHandle;
};
struct FQuestVariable_ID : TDatabaseRowHandle<FQuestVariable_ID>
{
	using TDatabaseRowHandle<FQuestVariable_ID>::TDatabaseRowHandle;
};
struct FRaftSpeedCurve_ID : TDatabaseRowHandle<FRaftSpeedCurve_ID>
{
	using TDatabaseRowHandle<FRaftSpeedCurve_ID>::TDatabaseRowHandle;
};
struct FRaftSpeedTimerMultiplier_ID : TDatabaseRowHandle<FRaftSpeedTimerMultiplier_ID>
{
	using TDatabaseRowHandle<FRaftSpeedTimerMultiplier_ID>::TDatabaseRowHandle;
};
struct FRiverCaulkFilter_ID : TDatabaseRowHandle<FRiverCaulkFilter_ID>
{
	using TDatabaseRowHandle<FRiverCaulkFilter_ID>::TDatabaseRowHandle;
};
struct FRiverCrossing_ID : TDatabaseRowHandle<FRiverCrossing_ID>
{
	using TDatabaseRowHandle<FRiverCrossing_ID>::TDatabaseRowHandle;
};
struct FRiverCurrentRange_ID : TDatabaseRowHandle<FRiverCurrentRange_ID>
{
	using TDatabaseRowHandle<FRiverCurrentRange_ID>::TDatabaseRowHandle;
};
struct FRiverFordFilter_ID : TDatabaseRowHandle<FRiverFordFilter_ID>
{
	using TDatabaseRowHandle<FRiverFordFilter_ID>::TDatabaseRowHandle;
};
struct FScenarioCharacterStatuse_ID : TDatabaseRowHandle<FScenarioCharacterStatuse_ID>
{
	using TDatabaseRowHandle<FScenarioCharacterStatuse_ID>::TDatabaseRowHandle;
};
struct FShop_ID : TDatabaseRowHandle<FShop_ID>
{
	using TDatabaseRowHandle<FShop_ID>::TDatabaseRowHandle;
};
struct FSkillCheckStatImprovementChance_ID : TDatabaseRowHandle<FSkillCheckStatImprovementChance_ID>
{
	using TDatabaseRowHandle<FSkillCheckStatImprovementChance_ID>::TDatabaseRowHandle;
};
struct FTravelDialogEvent_ID : TDatabaseRowHandle<FTravelDialogEvent_ID>
{
	using TDatabaseRowHandle<FTravelDialogEvent_ID>::TDatabaseRowHandle;
};
struct FWagonGrid_ID : TDatabaseRowHandle<FWagonGrid_ID>
{
	using TDatabaseRowHandle<FWagonGrid_ID>::TDatabaseRowHandle;
};
struct FContractBountyCondition_ID : TDatabaseRowHandle<FContractBountyCondition_ID>
{
	using TDatabaseRowHandle<FContractBountyCondition_ID>::TDatabaseRowHandle;
};
struct FContractModifier_ID : TDatabaseRowHandle<FContractModifier_ID>
{
	using TDatabaseRowHandle<FContractModifier_ID>::TDatabaseRowHandle;
};
struct FDebugEvent_ID : TDatabaseRowHandle<FDebugEvent_ID>
{
	using TDatabaseRowHandle<FDebugEvent_ID>::TDatabaseRowHandle;
};
struct FEventTagFilterGroup_ID : TDatabaseRowHandle<FEventTagFilterGroup_ID>
{
	using TDatabaseRowHandle<FEventTagFilterGroup_ID>::TDatabaseRowHandle;
};
struct FLocationService_ID : TDatabaseRowHandle<FLocationService_ID>
{
	using TDatabaseRowHandle<FLocationService_ID>::TDatabaseRowHandle;
};
struct FPace_ID : TDatabaseRowHandle<FPace_ID>
{
	using TDatabaseRowHandle<FPace_ID>::TDatabaseRowHandle;
};
struct FQuestStartEvent_ID : TDatabaseRowHandle<FQuestStartEvent_ID>
{
	using TDatabaseRowHandle<FQuestStartEvent_ID>::TDatabaseRowHandle;
};
struct FRation_ID : TDatabaseRowHandle<FRation_ID>
{
	using TDatabaseRowHandle<FRation_ID>::TDatabaseRowHandle;
};
struct FRiverCurrentDisplayName_ID : TDatabaseRowHandle<FRiverCurrentDisplayName_ID>
{
	using TDatabaseRowHandle<FRiverCurrentDisplayName_ID>::TDatabaseRowHandle;
};
struct FRiverSurfaceDisplayName_ID : TDatabaseRowHandle<FRiverSurfaceDisplayName_ID>
{
	using TDatabaseRowHandle<FRiverSurfaceDisplayName_ID>::TDatabaseRowHandle;
};
struct FSettingsDefault_ID : TDatabaseRowHandle<FSettingsDefault_ID>
{
	using TDatabaseRowHandle<FSettingsDefault_ID>::TDatabaseRowHandle;
};
struct FStatSetting_ID : TDatabaseRowHandle<FStatSetting_ID>
{
	using TDatabaseRowHandle<FStatSetting_ID>::TDatabaseRowHandle;
};
struct FTraitEvolutionConfig_ID : TDatabaseRowHandle<FTraitEvolutionConfig_ID>
{
	using TDatabaseRowHandle<FTraitEvolutionConfig_ID>::TDatabaseRowHandle;
};
struct FTraitExclusion_ID : TDatabaseRowHandle<FTraitExclusion_ID>
{
	using TDatabaseRowHandle<FTraitExclusion_ID>::TDatabaseRowHandle;
};
struct FWeatherProfile_ID : TDatabaseRowHandle<FWeatherProfile_ID>
{
	using TDatabaseRowHandle<FWeatherProfile_ID>::TDatabaseRowHandle;
};
struct FWeatherSpecificEvent_ID : TDatabaseRowHandle<FWeatherSpecificEvent_ID>
{
	using TDatabaseRowHandle<FWeatherSpecificEvent_ID>::TDatabaseRowHandle;
};
struct FCharacterVisualDetail_ID : TDatabaseRowHandle<FCharacterVisualDetail_ID>
{
	using TDatabaseRowHandle<FCharacterVisualDetail_ID>::TDatabaseRowHandle;
};
struct FDebugCharacterStatusStat_ID : TDatabaseRowHandle<FDebugCharacterStatusStat_ID>
{
	using TDatabaseRowHandle<FDebugCharacterStatusStat_ID>::TDatabaseRowHandle;
};
struct FEventCategoryEvent_ID : TDatabaseRowHandle<FEventCategoryEvent_ID>
{
	using TDatabaseRowHandle<FEventCategoryEvent_ID>::TDatabaseRowHandle;
};
struct FGuidebookChapter_ID : TDatabaseRowHandle<FGuidebookChapter_ID>
{
	using TDatabaseRowHandle<FGuidebookChapter_ID>::TDatabaseRowHandle;
};
struct FHuntingAnimalsGroupMember_ID : TDatabaseRowHandle<FHuntingAnimalsGroupMember_ID>
{
	using TDatabaseRowHandle<FHuntingAnimalsGroupMember_ID>::TDatabaseRowHandle;
};
struct FScenarioStatReveal_ID : TDatabaseRowHandle<FScenarioStatReveal_ID>
{
	using TDatabaseRowHandle<FScenarioStatReveal_ID>::TDatabaseRowHandle;
};
struct FSkillCheckDifficultyShift_ID : TDatabaseRowHandle<FSkillCheckDifficultyShift_ID>
{
	using TDatabaseRowHandle<FSkillCheckDifficultyShift_ID>::TDatabaseRowHandle;
};
struct FStatChangeVisual_ID : TDatabaseRowHandle<FStatChangeVisual_ID>
{
	using TDatabaseRowHandle<FStatChangeVisual_ID>::TDatabaseRowHandle;
};
struct FTraitStatCap_ID : TDatabaseRowHandle<FTraitStatCap_ID>
{
	using TDatabaseRowHandle<FTraitStatCap_ID>::TDatabaseRowHandle;
};
struct FTraitStatModifier_ID : TDatabaseRowHandle<FTraitStatModifier_ID>
{
	using TDatabaseRowHandle<FTraitStatModifier_ID>::TDatabaseRowHandle;
};
struct FWaypointConnection_ID : TDatabaseRowHandle<FWaypointConnection_ID>
{
	using TDatabaseRowHandle<FWaypointConnection_ID>::TDatabaseRowHandle;
};
struct FCharacterName_ID : TDatabaseRowHandle<FCharacterName_ID>
{
	using TDatabaseRowHandle<FCharacterName_ID>::TDatabaseRowHandle;
};
struct FEventCategoryModifier_ID : TDatabaseRowHandle<FEventCategoryModifier_ID>
{
	using TDatabaseRowHandle<FEventCategoryModifier_ID>::TDatabaseRowHandle;
};
struct FLocation_ID : TDatabaseRowHandle<FLocation_ID>
{
	using TDatabaseRowHandle<FLocation_ID>::TDatabaseRowHandle;
};
struct FNotification_ID : TDatabaseRowHandle<FNotification_ID>
{
	using TDatabaseRowHandle<FNotification_ID>::TDatabaseRowHandle;
};
struct FPredefinedEpitaph_ID : TDatabaseRowHandle<FPredefinedEpitaph_ID>
{
	using TDatabaseRowHandle<FPredefinedEpitaph_ID>::TDatabaseRowHandle;
};
struct FScenarioCharacterStatusStat_ID : TDatabaseRowHandle<FScenarioCharacterStatusStat_ID>
{
	using TDatabaseRowHandle<FScenarioCharacterStatusStat_ID>::TDatabaseRowHandle;
};
struct FScenarioType_ID : TDatabaseRowHandle<FScenarioType_ID>
{
	using TDatabaseRowHandle<FScenarioType_ID>::TDatabaseRowHandle;
};
struct FStatusEffect_ID : TDatabaseRowHandle<FStatusEffect_ID>
{
	using TDatabaseRowHandle<FStatusEffect_ID>::TDatabaseRowHandle;
};
struct FTraitStatAdjustScale_ID : TDatabaseRowHandle<FTraitStatAdjustScale_ID>
{
	using TDatabaseRowHandle<FTraitStatAdjustScale_ID>::TDatabaseRowHandle;
};
struct FWeatherBannedEvent_ID : TDatabaseRowHandle<FWeatherBannedEvent_ID>
{
	using TDatabaseRowHandle<FWeatherBannedEvent_ID>::TDatabaseRowHandle;
};
struct FWeatherMinigameBadLooking_ID : TDatabaseRowHandle<FWeatherMinigameBadLooking_ID>
{
	using TDatabaseRowHandle<FWeatherMinigameBadLooking_ID>::TDatabaseRowHandle;
};
struct FCollectableAnimalScenarioFrequency_ID : TDatabaseRowHandle<FCollectableAnimalScenarioFrequency_ID>
{
	using TDatabaseRowHandle<FCollectableAnimalScenarioFrequency_ID>::TDatabaseRowHandle;
};
struct FEventCategoryRegionModifier_ID : TDatabaseRowHandle<FEventCategoryRegionModifier_ID>
{
	using TDatabaseRowHandle<FEventCategoryRegionModifier_ID>::TDatabaseRowHandle;
};
struct FGuidebookPage_ID : TDatabaseRowHandle<FGuidebookPage_ID>
{
	using TDatabaseRowHandle<FGuidebookPage_ID>::TDatabaseRowHandle;
};
struct FStatusEffectDuration_ID : TDatabaseRowHandle<FStatusEffectDuration_ID>
{
	using TDatabaseRowHandle<FStatusEffectDuration_ID>::TDatabaseRowHandle;
};
struct FWaypoint_ID : TDatabaseRowHandle<FWaypoint_ID>
{
	using TDatabaseRowHandle<FWaypoint_ID>::TDatabaseRowHandle;
};
struct FWeatherForRegion_ID : TDatabaseRowHandle<FWeatherForRegion_ID>
{
	using TDatabaseRowHandle<FWeatherForRegion_ID>::TDatabaseRowHandle;
};
struct FIllnessGroupValue_ID : TDatabaseRowHandle<FIllnessGroupValue_ID>
{
	using TDatabaseRowHandle<FIllnessGroupValue_ID>::TDatabaseRowHandle;
};
struct FScenarioStatusEffect_ID : TDatabaseRowHandle<FScenarioStatusEffect_ID>
{
	using TDatabaseRowHandle<FScenarioStatusEffect_ID>::TDatabaseRowHandle;
};
struct FWaypointsForAchievement_ID : TDatabaseRowHandle<FWaypointsForAchievement_ID>
{
	using TDatabaseRowHandle<FWaypointsForAchievement_ID>::TDatabaseRowHandle;
};
struct FCharacterClass_ID : TDatabaseRowHandle<FCharacterClass_ID>
{
	using TDatabaseRowHandle<FCharacterClass_ID>::TDatabaseRowHandle;
};
struct FEventCategoryScenarioModifier_ID : TDatabaseRowHandle<FEventCategoryScenarioModifier_ID>
{
	using TDatabaseRowHandle<FEventCategoryScenarioModifier_ID>::TDatabaseRowHandle;
};
struct FHuntingWaypoint_ID : TDatabaseRowHandle<FHuntingWaypoint_ID>
{
	using TDatabaseRowHandle<FHuntingWaypoint_ID>::TDatabaseRowHandle;
};
struct FLocationEvent_ID : TDatabaseRowHandle<FLocationEvent_ID>
{
	using TDatabaseRowHandle<FLocationEvent_ID>::TDatabaseRowHandle;
};
struct FLocationRiverCrossing_ID : TDatabaseRowHandle<FLocationRiverCrossing_ID>
{
	using TDatabaseRowHandle<FLocationRiverCrossing_ID>::TDatabaseRowHandle;
};
struct FNotificationOneOff_ID : TDatabaseRowHandle<FNotificationOneOff_ID>
{
	using TDatabaseRowHandle<FNotificationOneOff_ID>::TDatabaseRowHandle;
};
struct FNotificationRecurring_ID : TDatabaseRowHandle<FNotificationRecurring_ID>
{
	using TDatabaseRowHandle<FNotificationRecurring_ID>::TDatabaseRowHandle;
};
struct FScenarioEvent_ID : TDatabaseRowHandle<FScenarioEvent_ID>
{
	using TDatabaseRowHandle<FScenarioEvent_ID>::TDatabaseRowHandle;
};
struct FStatusEffectStatDuration_ID : TDatabaseRowHandle<FStatusEffectStatDuration_ID>
{
	using TDatabaseRowHandle<FStatusEffectStatDuration_ID>::TDatabaseRowHandle;
};
struct FStatusEffectStatStart_ID : TDatabaseRowHandle<FStatusEffectStatStart_ID>
{
	using TDatabaseRowHandle<FStatusEffectStatStart_ID>::TDatabaseRowHandle;
};
struct FStatusEffectsTraitConfig_ID : TDatabaseRowHandle<FStatusEffectsTraitConfig_ID>
{
	using TDatabaseRowHandle<FStatusEffectsTraitConfig_ID>::TDatabaseRowHandle;
};
struct FTraitSetting_ID : TDatabaseRowHandle<FTraitSetting_ID>
{
	using TDatabaseRowHandle<FTraitSetting_ID>::TDatabaseRowHandle;
};
struct FAnimalRelatedTraitConfig_ID : TDatabaseRowHandle<FAnimalRelatedTraitConfig_ID>
{
	using TDatabaseRowHandle<FAnimalRelatedTraitConfig_ID>::TDatabaseRowHandle;
};
struct FClassStatModifier_ID : TDatabaseRowHandle<FClassStatModifier_ID>
{
	using TDatabaseRowHandle<FClassStatModifier_ID>::TDatabaseRowHandle;
};
struct FGuidebookAchievement_ID : TDatabaseRowHandle<FGuidebookAchievement_ID>
{
	using TDatabaseRowHandle<FGuidebookAchievement_ID>::TDatabaseRowHandle;
};
struct FLeg_ID : TDatabaseRowHandle<FLeg_ID>
{
	using TDatabaseRowHandle<FLeg_ID>::TDatabaseRowHandle;
};
struct FCompleteEventCountAchievement_ID : TDatabaseRowHandle<FCompleteEventCountAchievement_ID>
{
	using TDatabaseRowHandle<FCompleteEventCountAchievement_ID>::TDatabaseRowHandle;
};
struct FContractAchievment_ID : TDatabaseRowHandle<FContractAchievment_ID>
{
	using TDatabaseRowHandle<FContractAchievment_ID>::TDatabaseRowHandle;
};
struct FFishingFishGroup_ID : TDatabaseRowHandle<FFishingFishGroup_ID>
{
	using TDatabaseRowHandle<FFishingFishGroup_ID>::TDatabaseRowHandle;
};
struct FFoodConsumedAchievement_ID : TDatabaseRowHandle<FFoodConsumedAchievement_ID>
{
	using TDatabaseRowHandle<FFoodConsumedAchievement_ID>::TDatabaseRowHandle;
};
struct FGalleryItemAchievement_ID : TDatabaseRowHandle<FGalleryItemAchievement_ID>
{
	using TDatabaseRowHandle<FGalleryItemAchievement_ID>::TDatabaseRowHandle;
};
struct FGuidebookMetaPercentAchievement_ID : TDatabaseRowHandle<FGuidebookMetaPercentAchievement_ID>
{
	using TDatabaseRowHandle<FGuidebookMetaPercentAchievement_ID>::TDatabaseRowHandle;
};
struct FItem_ID : TDatabaseRowHandle<FItem_ID>
{
	using TDatabaseRowHandle<FItem_ID>::TDatabaseRowHandle;
};
struct FLocationVisual_ID : TDatabaseRowHandle<FLocationVisual_ID>
{
	using TDatabaseRowHandle<FLocationVisual_ID>::TDatabaseRowHandle;
};
struct FScenarioCompleteAchievement_ID : TDatabaseRowHandle<FScenarioCompleteAchievement_ID>
{
	using TDatabaseRowHandle<FScenarioCompleteAchievement_ID>::TDatabaseRowHandle;
};
struct FScoreAchievement_ID : TDatabaseRowHandle<FScoreAchievement_ID>
{
	using TDatabaseRowHandle<FScoreAchievement_ID>::TDatabaseRowHandle;
};
struct FWaypointsDiscoveredAchievement_ID : TDatabaseRowHandle<FWaypointsDiscoveredAchievement_ID>
{
	using TDatabaseRowHandle<FWaypointsDiscoveredAchievement_ID>::TDatabaseRowHandle;
};
struct FClassVisualVariant_ID : TDatabaseRowHandle<FClassVisualVariant_ID>
{
	using TDatabaseRowHandle<FClassVisualVariant_ID>::TDatabaseRowHandle;
};
struct FCollectableAnimal_ID : TDatabaseRowHandle<FCollectableAnimal_ID>
{
	using TDatabaseRowHandle<FCollectableAnimal_ID>::TDatabaseRowHandle;
};
struct FDebugGuidebookAchievement_ID : TDatabaseRowHandle<FDebugGuidebookAchievement_ID>
{
	using TDatabaseRowHandle<FDebugGuidebookAchievement_ID>::TDatabaseRowHandle;
};
struct FDebugLegLeastDayItem_ID : TDatabaseRowHandle<FDebugLegLeastDayItem_ID>
{
	using TDatabaseRowHandle<FDebugLegLeastDayItem_ID>::TDatabaseRowHandle;
};
struct FEpitaphUseAchievement_ID : TDatabaseRowHandle<FEpitaphUseAchievement_ID>
{
	using TDatabaseRowHandle<FEpitaphUseAchievement_ID>::TDatabaseRowHandle;
};
struct FFishingItemCap_ID : TDatabaseRowHandle<FFishingItemCap_ID>
{
	using TDatabaseRowHandle<FFishingItemCap_ID>::TDatabaseRowHandle;
};
struct FLuckyItemsConfig_ID : TDatabaseRowHandle<FLuckyItemsConfig_ID>
{
	using TDatabaseRowHandle<FLuckyItemsConfig_ID>::TDatabaseRowHandle;
};
struct FPlayerRating_ID : TDatabaseRowHandle<FPlayerRating_ID>
{
	using TDatabaseRowHandle<FPlayerRating_ID>::TDatabaseRowHandle;
};
struct FTradeFallback_ID : TDatabaseRowHandle<FTradeFallback_ID>
{
	using TDatabaseRowHandle<FTradeFallback_ID>::TDatabaseRowHandle;
};
struct FCharacterClassesForScenario_ID : TDatabaseRowHandle<FCharacterClassesForScenario_ID>
{
	using TDatabaseRowHandle<FCharacterClassesForScenario_ID>::TDatabaseRowHandle;
};
struct FDebugItemGroup_ID : TDatabaseRowHandle<FDebugItemGroup_ID>
{
	using TDatabaseRowHandle<FDebugItemGroup_ID>::TDatabaseRowHandle;
};
struct FRouteChallenge_ID : TDatabaseRowHandle<FRouteChallenge_ID>
{
	using TDatabaseRowHandle<FRouteChallenge_ID>::TDatabaseRowHandle;
};
struct FScenarioInventoryItem_ID : TDatabaseRowHandle<FScenarioInventoryItem_ID>
{
	using TDatabaseRowHandle<FScenarioInventoryItem_ID>::TDatabaseRowHandle;
};
struct FTradeExcludedItemElement_ID : TDatabaseRowHandle<FTradeExcludedItemElement_ID>
{
	using TDatabaseRowHandle<FTradeExcludedItemElement_ID>::TDatabaseRowHandle;
};
struct FTradeFallbackItem_ID : TDatabaseRowHandle<FTradeFallbackItem_ID>
{
	using TDatabaseRowHandle<FTradeFallbackItem_ID>::TDatabaseRowHandle;
};
struct FTrade_ID : TDatabaseRowHandle<FTrade_ID>
{
	using TDatabaseRowHandle<FTrade_ID>::TDatabaseRowHandle;
};
struct FCollectableAnimalSpawnRegion_ID : TDatabaseRowHandle<FCollectableAnimalSpawnRegion_ID>
{
	using TDatabaseRowHandle<FCollectableAnimalSpawnRegion_ID>::TDatabaseRowHandle;
};
struct FShopItem_ID : TDatabaseRowHandle<FShopItem_ID>
{
	using TDatabaseRowHandle<FShopItem_ID>::TDatabaseRowHandle;
};
struct FWeeklyRewardGroupItem_ID : TDatabaseRowHandle<FWeeklyRewardGroupItem_ID>
{
	using TDatabaseRowHandle<FWeeklyRewardGroupItem_ID>::TDatabaseRowHandle;
};
struct FLegLocation_ID : TDatabaseRowHandle<FLegLocation_ID>
{
	using TDatabaseRowHandle<FLegLocation_ID>::TDatabaseRowHandle;
};
struct FLocationNPC_ID : TDatabaseRowHandle<FLocationNPC_ID>
{
	using TDatabaseRowHandle<FLocationNPC_ID>::TDatabaseRowHandle;
};
struct FRouteChallengesEventCategoryModifier_ID : TDatabaseRowHandle<FRouteChallengesEventCategoryModifier_ID>
{
	using TDatabaseRowHandle<FRouteChallengesEventCategoryModifier_ID>::TDatabaseRowHandle;
};
struct FItemUse_ID : TDatabaseRowHandle<FItemUse_ID>
{
	using TDatabaseRowHandle<FItemUse_ID>::TDatabaseRowHandle;
};
struct FWagon_ID : TDatabaseRowHandle<FWagon_ID>
{
	using TDatabaseRowHandle<FWagon_ID>::TDatabaseRowHandle;
};
struct FShopStarterKit_ID : TDatabaseRowHandle<FShopStarterKit_ID>
{
	using TDatabaseRowHandle<FShopStarterKit_ID>::TDatabaseRowHandle;
};
struct FClassItem_ID : TDatabaseRowHandle<FClassItem_ID>
{
	using TDatabaseRowHandle<FClassItem_ID>::TDatabaseRowHandle;
};
struct FRouteChallengesWaypointModifier_ID : TDatabaseRowHandle<FRouteChallengesWaypointModifier_ID>
{
	using TDatabaseRowHandle<FRouteChallengesWaypointModifier_ID>::TDatabaseRowHandle;
};
struct FShopWagon_ID : TDatabaseRowHandle<FShopWagon_ID>
{
	using TDatabaseRowHandle<FShopWagon_ID>::TDatabaseRowHandle;
};
struct FShopStarterKitsShop_ID : TDatabaseRowHandle<FShopStarterKitsShop_ID>
{
	using TDatabaseRowHandle<FShopStarterKitsShop_ID>::TDatabaseRowHandle;
};
struct FFishingFish_ID : TDatabaseRowHandle<FFishingFish_ID>
{
	using TDatabaseRowHandle<FFishingFish_ID>::TDatabaseRowHandle;
};
struct FCollectableAnimalVariant_ID : TDatabaseRowHandle<FCollectableAnimalVariant_ID>
{
	using TDatabaseRowHandle<FCollectableAnimalVariant_ID>::TDatabaseRowHandle;
};
struct FFishingConfigDailyFish_ID : TDatabaseRowHandle<FFishingConfigDailyFish_ID>
{
	using TDatabaseRowHandle<FFishingConfigDailyFish_ID>::TDatabaseRowHandle;
};
struct FFishingConfigModifier_ID : TDatabaseRowHandle<FFishingConfigModifier_ID>
{
	using TDatabaseRowHandle<FFishingConfigModifier_ID>::TDatabaseRowHandle;
};
struct FFishingConfigWeeklyRegion_ID : TDatabaseRowHandle<FFishingConfigWeeklyRegion_ID>
{
	using TDatabaseRowHandle<FFishingConfigWeeklyRegion_ID>::TDatabaseRowHandle;
};
struct FDebugCharacter_ID : TDatabaseRowHandle<FDebugCharacter_ID>
{
	using TDatabaseRowHandle<FDebugCharacter_ID>::TDatabaseRowHandle;
};
struct FFishingConfigEvent_ID : TDatabaseRowHandle<FFishingConfigEvent_ID>
{
	using TDatabaseRowHandle<FFishingConfigEvent_ID>::TDatabaseRowHandle;
};
struct FScenarioCharacterType_ID : TDatabaseRowHandle<FScenarioCharacterType_ID>
{
	using TDatabaseRowHandle<FScenarioCharacterType_ID>::TDatabaseRowHandle;
};
struct FShopStarterKitItem_ID : TDatabaseRowHandle<FShopStarterKitItem_ID>
{
	using TDatabaseRowHandle<FShopStarterKitItem_ID>::TDatabaseRowHandle;
};
struct FRoute_ID : TDatabaseRowHandle<FRoute_ID>
{
	using TDatabaseRowHandle<FRoute_ID>::TDatabaseRowHandle;
};
struct FEventVisualSpawnOnlyExcludedRoute_ID : TDatabaseRowHandle<FEventVisualSpawnOnlyExcludedRoute_ID>
{
	using TDatabaseRowHandle<FEventVisualSpawnOnlyExcludedRoute_ID>::TDatabaseRowHandle;
};
struct FRouteEvent_ID : TDatabaseRowHandle<FRouteEvent_ID>
{
	using TDatabaseRowHandle<FRouteEvent_ID>::TDatabaseRowHandle;
};
struct FRouteWaypointGroup_ID : TDatabaseRowHandle<FRouteWaypointGroup_ID>
{
	using TDatabaseRowHandle<FRouteWaypointGroup_ID>::TDatabaseRowHandle;
};
struct FFishingFishGroupMember_ID : TDatabaseRowHandle<FFishingFishGroupMember_ID>
{
	using TDatabaseRowHandle<FFishingFishGroupMember_ID>::TDatabaseRowHandle;
};
struct FDebugGravestone_ID : TDatabaseRowHandle<FDebugGravestone_ID>
{
	using TDatabaseRowHandle<FDebugGravestone_ID>::TDatabaseRowHandle;
};
struct FRouteWaypointMap_ID : TDatabaseRowHandle<FRouteWaypointMap_ID>
{
	using TDatabaseRowHandle<FRouteWaypointMap_ID>::TDatabaseRowHandle;
};
struct FRouteWaypoint_ID : TDatabaseRowHandle<FRouteWaypoint_ID>
{
	using TDatabaseRowHandle<FRouteWaypoint_ID>::TDatabaseRowHandle;
};
struct FRouteChallengesForRoute_ID : TDatabaseRowHandle<FRouteChallengesForRoute_ID>
{
	using TDatabaseRowHandle<FRouteChallengesForRoute_ID>::TDatabaseRowHandle;
};
struct FDebugGravestoneItem_ID : TDatabaseRowHandle<FDebugGravestoneItem_ID>
{
	using TDatabaseRowHandle<FDebugGravestoneItem_ID>::TDatabaseRowHandle;
};
struct FFishingFishOnRouteAchievement_ID : TDatabaseRowHandle<FFishingFishOnRouteAchievement_ID>
{
	using TDatabaseRowHandle<FFishingFishOnRouteAchievement_ID>::TDatabaseRowHandle;
};
struct FScenario_ID : TDatabaseRowHandle<FScenario_ID>
{
	using TDatabaseRowHandle<FScenario_ID>::TDatabaseRowHandle;
};
struct FScenarioExcludeScoreType_ID : TDatabaseRowHandle<FScenarioExcludeScoreType_ID>
{
	using TDatabaseRowHandle<FScenarioExcludeScoreType_ID>::TDatabaseRowHandle;
};
struct FWeeklyChallenge_ID : TDatabaseRowHandle<FWeeklyChallenge_ID>
{
	using TDatabaseRowHandle<FWeeklyChallenge_ID>::TDatabaseRowHandle;
};
struct FWeeklyChallengeQueueItem_ID : TDatabaseRowHandle<FWeeklyChallengeQueueItem_ID>
{
	using TDatabaseRowHandle<FWeeklyChallengeQueueItem_ID>::TDatabaseRowHandle;
};
struct FScenarioDiscoveredWaypoint_ID : TDatabaseRowHandle<FScenarioDiscoveredWaypoint_ID>
{
	using TDatabaseRowHandle<FScenarioDiscoveredWaypoint_ID>::TDatabaseRowHandle;
};
struct FScenarioMapWaypoint_ID : TDatabaseRowHandle<FScenarioMapWaypoint_ID>
{
	using TDatabaseRowHandle<FScenarioMapWaypoint_ID>::TDatabaseRowHandle;
};
struct FContract_ID : TDatabaseRowHandle<FContract_ID>
{
	using TDatabaseRowHandle<FContract_ID>::TDatabaseRowHandle;
};
struct FContractExcludeScoreType_ID : TDatabaseRowHandle<FContractExcludeScoreType_ID>
{
	using TDatabaseRowHandle<FContractExcludeScoreType_ID>::TDatabaseRowHandle;
};
struct FContractSchedule_ID : TDatabaseRowHandle<FContractSchedule_ID>
{
	using TDatabaseRowHandle<FContractSchedule_ID>::TDatabaseRowHandle;
};
struct FUnlockableContract_ID : TDatabaseRowHandle<FUnlockableContract_ID>
{
	using TDatabaseRowHandle<FUnlockableContract_ID>::TDatabaseRowHandle;
};
struct FScenarioRoute_ID : TDatabaseRowHandle<FScenarioRoute_ID>
{
	using TDatabaseRowHandle<FScenarioRoute_ID>::TDatabaseRowHandle;
};
struct FScenarioUnlock_ID : TDatabaseRowHandle<FScenarioUnlock_ID>
{
	using TDatabaseRowHandle<FScenarioUnlock_ID>::TDatabaseRowHandle;
};
struct FScenarioCharacter_ID : TDatabaseRowHandle<FScenarioCharacter_ID>
{
	using TDatabaseRowHandle<FScenarioCharacter_ID>::TDatabaseRowHandle;
};
struct FDebugProfile_ID : TDatabaseRowHandle<FDebugProfile_ID>
{
	using TDatabaseRowHandle<FDebugProfile_ID>::TDatabaseRowHandle;
};

// Row copies. Each is made from its row (the query and native code both do so) or by Blueprint itself,
// which gets the member initialisers.

/** A copy of a row of "AchievementNotificationGroups". */
struct FAchievementNotificationGroup
{
	FAchievementNotificationGroup() = default;
	explicit FAchievementNotificationGroup(const AchievementNotificationGroupsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
};

/** A copy of a row of "CameraTypes". */
struct FCameraType
{
	FCameraType() = default;
	explicit FCameraType(const CameraTypesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
};

/** A copy of a row of "CommunityGoals". */
struct FCommunityGoal
{
	FCommunityGoal() = default;
	explicit FCommunityGoal(const CommunityGoalsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	FString VisualLink;
};

/** A copy of a row of "ContractBountyConditionSets". */
struct FContractBountyConditionSet
{
	FContractBountyConditionSet() = default;
	explicit FContractBountyConditionSet(const ContractBountyConditionSetsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
};

/** A copy of a row of "ContractModifierSets". */
struct FContractModifierSet
{
	FContractModifierSet() = default;
	explicit FContractModifierSet(const ContractModifierSetsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
};

/** A copy of a row of "Cryptids". */
struct FCryptid
{
	FCryptid() = default;
	explicit FCryptid(const CryptidsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	FString VisualLink;
	int32 RequiredEncounters = 1;
};

/** A copy of a row of "DebugCharacterStatus". */
struct FDebugCharacterStatus
{
	FDebugCharacterStatus() = default;
	explicit FDebugCharacterStatus(const DebugCharacterStatusRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	bool bIsDead = false;
	bool bIsAbsent = false;
};

/** A copy of a row of "DebugEventTypes". */
struct FDebugEventType
{
	FDebugEventType() = default;
	explicit FDebugEventType(const DebugEventTypesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
};

/** A copy of a row of "DebugGuidebookAchievementGroups". */
struct FDebugGuidebookAchievementGroup
{
	FDebugGuidebookAchievementGroup() = default;
	explicit FDebugGuidebookAchievementGroup(const DebugGuidebookAchievementGroupsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
};

/** A copy of a row of "DebugItemGroupNames". */
struct FDebugItemGroupName
{
	FDebugItemGroupName() = default;
	explicit FDebugItemGroupName(const DebugItemGroupNamesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
};

/** A copy of a row of "DebugLegLeastDays". */
struct FDebugLegLeastDay
{
	FDebugLegLeastDay() = default;
	explicit FDebugLegLeastDay(const DebugLegLeastDaysRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
};

/** A copy of a row of "EventControlFlags". */
struct FEventControlFlag
{
	FEventControlFlag() = default;
	explicit FEventControlFlag(const EventControlFlagsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
};

/** A copy of a row of "EventStyles". */
struct FEventStyle
{
	FEventStyle() = default;
	explicit FEventStyle(const EventStylesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
};

/** A copy of a row of "EventTagFilterGroupNames". */
struct FEventTagFilterGroupName
{
	FEventTagFilterGroupName() = default;
	explicit FEventTagFilterGroupName(const EventTagFilterGroupNamesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
};

/** A copy of a row of "EventTags". */
struct FEventTag
{
	FEventTag() = default;
	explicit FEventTag(const EventTagsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
};

/** A copy of a row of "FishingEnvironments". */
struct FFishingEnvironment
{
	FFishingEnvironment() = default;
	explicit FFishingEnvironment(const FishingEnvironmentsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
};

/** A copy of a row of "FishingFishSizes". */
struct FFishingFishSize
{
	FFishingFishSize() = default;
	explicit FFishingFishSize(const FishingFishSizesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
};

/** A copy of a row of "FishingFishVisuals". */
struct FFishingFishVisual
{
	FFishingFishVisual() = default;
	explicit FFishingFishVisual(const FishingFishVisualsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	FString Comment;
};

/** A copy of a row of "FishingFisherVisuals". */
struct FFishingFisherVisual
{
	FFishingFisherVisual() = default;
	explicit FFishingFisherVisual(const FishingFisherVisualsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
};

/** A copy of a row of "FishingSkillSettings". */
struct FFishingSkillSetting
{
	FFishingSkillSetting() = default;
	explicit FFishingSkillSetting(const FishingSkillSettingsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	int32 FishingSkillLevel = 0; // key
	float CastLineSpeed = 1.0f;
	float MovementSpeed = 0.0f;
	float ReelLineTime = 0.0f;
	float MoveTime = 0.0f;
	float CatchResponseTime = 0.0f;
};

/** A copy of a row of "ForlornStatusChances". */
struct FForlornStatusChance
{
	FForlornStatusChance() = default;
	explicit FForlornStatusChance(const ForlornStatusChancesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	int32 MoraleLevel = 0; // key
	float Chance = 0.0f;
};

/** A copy of a row of "GalleryItemTypes". */
struct FGalleryItemType
{
	FGalleryItemType() = default;
	explicit FGalleryItemType(const GalleryItemTypesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	FString VisualLink;
	int32 UnlockCost = 0;
};

/** A copy of a row of "GameCenterAchievements". */
struct FGameCenterAchievement
{
	FGameCenterAchievement() = default;
	explicit FGameCenterAchievement(const GameCenterAchievementsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	FString GameCenterID;
};

/** A copy of a row of "GeneratedEventScripts". */
struct FGeneratedEventScript
{
	FGeneratedEventScript() = default;
	explicit FGeneratedEventScript(const GeneratedEventScriptsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
};

/** A copy of a row of "GeneratedHuntingArenas". */
struct FGeneratedHuntingArena
{
	FGeneratedHuntingArena() = default;
	explicit FGeneratedHuntingArena(const GeneratedHuntingArenasRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
};

/** A copy of the row of "GlobalFishingSettings". */
struct FGlobalFishingSetting
{
	FGlobalFishingSetting() = default;
	explicit FGlobalFishingSetting(const GlobalFishingSettingsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	float TurnRate = 0.0f;
	float PlayAreaWidth = 1.0f;
	float PlayAreaHeight = 1.0f;
	float SpawnAreaWidth = 1.0f;
	float SpawnAreaHeight = 1.0f;
	FString WeeklyRegionStartDate;
};

/** A copy of the row of "GlobalHuntingSettings". */
struct FGlobalHuntingSetting
{
	FGlobalHuntingSetting() = default;
	explicit FGlobalHuntingSetting(const GlobalHuntingSettingsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	float TurnRate = 0.0f;
	float SpawnProjectileTime = 0.0f;
	float HunterCollisionRadius = 1.0f;
	float ProjectileCollisionRadius = 1.0f;
	float ProjectileCollisionOffsetX = 0.0f;
	float ProjectileCollisionOffsetY = 0.0f;
	float PlayAreaWidth = 1.0f;
	float PlayAreaHeight = 1.0f;
	float SpawnAreaWidth = 1.0f;
	float SpawnAreaHeight = 1.0f;
	float AnimalFadeTime = 0.0f;
};

/** A copy of the row of "GlobalLegacyConversions". */
struct FGlobalLegacyConversion
{
	FGlobalLegacyConversion() = default;
	explicit FGlobalLegacyConversion(const GlobalLegacyConversionsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	float GreaseWearEventsToDaysRemainingRatio = 0.0f;
};

/** A copy of the row of "GlobalRaftingSettings". */
struct FGlobalRaftingSetting
{
	FGlobalRaftingSetting() = default;
	explicit FGlobalRaftingSetting(const GlobalRaftingSettingsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	float FadeTransitionTime = 0.0f;
	float FadeTime = 0.0f;
};

/** A copy of the row of "GlobalRiverCrossing". */
struct FGlobalRiverCrossin
{
	FGlobalRiverCrossin() = default;
	explicit FGlobalRiverCrossin(const GlobalRiverCrossingRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	float OverturnMoveSpeed = 0.0f;
	float MaxDepth = 0.0f;
	float MaxWidth = 0.0f;
	float MaxCurrent = 0.0f;
	float FordMaxDepth = 0.0f;
};

/** A copy of the row of "GlobalScores". */
struct FGlobalScore
{
	FGlobalScore() = default;
	explicit FGlobalScore(const GlobalScoresRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	int32 CharacterScorePerHealth = 0;
	int32 CharacterScorePerMorale = 0;
	int32 CharacterScorePerHygeine = 0;
	int32 CharacterScorePerStamina = 0;
	float MoneyScorePerMoney2 = 0.0f;
	int32 MaxWagonConditionScore = 0;
	int32 MaxXP = 0;
};

/** A copy of the row of "GlobalVersions". */
struct FGlobalVersion
{
	FGlobalVersion() = default;
	explicit FGlobalVersion(const GlobalVersionsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	int32 UpdateVersionCurrent = 0;
	int32 UpdateVersionMax = 0;
};

/** A copy of a row of "HuntingAnimalsGroups". */
struct FHuntingAnimalsGroup
{
	FHuntingAnimalsGroup() = default;
	explicit FHuntingAnimalsGroup(const HuntingAnimalsGroupsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
};

/** A copy of a row of "HuntingProjectileAngles". */
struct FHuntingProjectileAngle
{
	FHuntingProjectileAngle() = default;
	explicit FHuntingProjectileAngle(const HuntingProjectileAnglesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	int32 Angle = 0; // key
	float OffsetX = 0.0f;
	float OffsetY = 0.0f;
};

/** A copy of a row of "HuntingSkillSettings". */
struct FHuntingSkillSetting
{
	FHuntingSkillSetting() = default;
	explicit FHuntingSkillSetting(const HuntingSkillSettingsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	int32 HuntingSkillLevel = 0; // key
	float ProjectileSpeed = 1.0f;
	float MovementSpeed = 0.0f;
	float ReloadTime = 0.0f;
	float MoveTime = 0.0f;
};

/** A copy of a row of "HuntingSpawningSettings". */
struct FHuntingSpawningSetting
{
	FHuntingSpawningSetting() = default;
	explicit FHuntingSpawningSetting(const HuntingSpawningSettingsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	int32 InitialMin = 0;
	int32 InitialMax = 0;
	int32 MaxAnimals = 0;
	float SpawnWaitMin = 0.0f;
	float SpawnWaitMax = 0.0f;
	float RespawnWaitMin = 0.0f;
	float RespawnWaitMax = 0.0f;
};

/** A copy of a row of "HuntingVisuals". */
struct FHuntingVisual
{
	FHuntingVisual() = default;
	explicit FHuntingVisual(const HuntingVisualsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	FString Comment;
};

/** A copy of a row of "IllnessGroups". */
struct FIllnessGroup
{
	FIllnessGroup() = default;
	explicit FIllnessGroup(const IllnessGroupsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
};

/** A copy of a row of "IllnessHygieneLevels". */
struct FIllnessHygieneLevel
{
	FIllnessHygieneLevel() = default;
	explicit FIllnessHygieneLevel(const IllnessHygieneLevelsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	int32 Name = 0; // key
	float LowestPercentChance = 0.0f;
	float AdditionalPercentChance = 0.0f;
};

/** A copy of a row of "ItemShapes". */
struct FItemShape
{
	FItemShape() = default;
	explicit FItemShape(const ItemShapesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
};

/** A copy of a row of "PredefinedEpitaphLanguages". */
struct FPredefinedEpitaphLanguage
{
	FPredefinedEpitaphLanguage() = default;
	explicit FPredefinedEpitaphLanguage(const PredefinedEpitaphLanguagesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
};

/** A copy of a row of "ProductionStates". */
struct FProductionState
{
	FProductionState() = default;
	explicit FProductionState(const ProductionStatesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	int32 Order = 0;
	bool bDisableEditing = false;
	bool bValidateStringsMarkedActive = false;
	bool bLockTextFields = false;
};

/** A copy of a row of "Quests". */
struct FQuest
{
	FQuest() = default;
	explicit FQuest(const QuestsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	bool bDisplayAsQuest = false;
};

/** A copy of a row of "RaftInitialDamages". */
struct FRaftInitialDamage
{
	FRaftInitialDamage() = default;
	explicit FRaftInitialDamage(const RaftInitialDamagesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	int32 WagonDamageSlotPercent = 0; // key
	int32 RaftInitialDamage = 0;
};

/** A copy of a row of "RaftScoreCurves". */
struct FRaftScoreCurve
{
	FRaftScoreCurve() = default;
	explicit FRaftScoreCurve(const RaftScoreCurvesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	int32 Speed = 0; // key
	int32 ScoreMultiplier = 0;
};

/** A copy of a row of "RaftScoreMultiplierCurves". */
struct FRaftScoreMultiplierCurve
{
	FRaftScoreMultiplierCurve() = default;
	explicit FRaftScoreMultiplierCurve(const RaftScoreMultiplierCurvesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	int32 Time = 0; // key
	int32 ScoreMultiplier = 0;
};

/** A copy of a row of "Rafts". */
struct FRaft
{
	FRaft() = default;
	explicit FRaft(const RaftsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	float TravelSpeedMin = 0.0f;
	float TravelSpeedMax = 0.0f;
	float TimeToSpeedMax = 0.0f;
	float TimeUntilEndTile = 0.0f;
	float DifficultyTimeRange = 0.0f;
	float CollisionSpeedPenalty = 0.0f;
	float CollisionAccelerationDelay = 0.0f;
	int32 MaxCollisions = 0;
	float PartyEndOffset = 0.0f;
	bool bUseInitialDamage = false;
	float InvulnerabilityTime = 0.0f;
};

/** A copy of a row of "Regions". */
struct FRegion
{
	FRegion() = default;
	explicit FRegion(const RegionsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	float BrokenDownRestPercentage = 0.0f;
	float WagonWearSteady = 0.0f;
	float WagonWearStrenuous = 0.0f;
	float WagonWearGruelling = 0.0f;
	float TravelHygiene = 0.0f;
};

/** A copy of a row of "ScenarioInventoryTypes". */
struct FScenarioInventoryType
{
	FScenarioInventoryType() = default;
	explicit FScenarioInventoryType(const ScenarioInventoryTypesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
};

/** A copy of a row of "ScenarioStatRevealTypes". */
struct FScenarioStatRevealType
{
	FScenarioStatRevealType() = default;
	explicit FScenarioStatRevealType(const ScenarioStatRevealTypesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
};

/** A copy of a row of "ScenarioStatusEffectTypes". */
struct FScenarioStatusEffectType
{
	FScenarioStatusEffectType() = default;
	explicit FScenarioStatusEffectType(const ScenarioStatusEffectTypesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
};

/** A copy of a row of "ScriptConstants". */
struct FScriptConstant
{
	FScriptConstant() = default;
	explicit FScriptConstant(const ScriptConstantsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	int32 Value = 0;
};

/** A copy of a row of "SkillCheckChances". */
struct FSkillCheckChance
{
	FSkillCheckChance() = default;
	explicit FSkillCheckChance(const SkillCheckChancesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	int32 SkillLevel = 0; // key
	float Chance = 0.0f;
};

/** A copy of a row of "SkillCheckDifficulties". */
struct FSkillCheckDifficulty
{
	FSkillCheckDifficulty() = default;
	explicit FSkillCheckDifficulty(const SkillCheckDifficultiesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	FString Comment;
};

/** A copy of a row of "SkyProfiles". */
struct FSkyProfile
{
	FSkyProfile() = default;
	explicit FSkyProfile(const SkyProfilesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
};

/** A copy of a row of "StatChangeTypes". */
struct FStatChangeType
{
	FStatChangeType() = default;
	explicit FStatChangeType(const StatChangeTypesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
};

/** A copy of a row of "StringProductionStates". */
struct FStringProductionState
{
	FStringProductionState() = default;
	explicit FStringProductionState(const StringProductionStatesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	FString DisplayString;
	FString Comment;
	FString Colour;
};

/** A copy of a row of "TradeExcludedItemGroups". */
struct FTradeExcludedItemGroup
{
	FTradeExcludedItemGroup() = default;
	explicit FTradeExcludedItemGroup(const TradeExcludedItemGroupsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
};

/** A copy of a row of "TradeFallbackGroups". */
struct FTradeFallbackGroup
{
	FTradeFallbackGroup() = default;
	explicit FTradeFallbackGroup(const TradeFallbackGroupsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
};

/** A copy of a row of "TradeGroups". */
struct FTradeGroup
{
	FTradeGroup() = default;
	explicit FTradeGroup(const TradeGroupsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	int32 MaxTrades = 0;
};

/** A copy of a row of "WagonGridNames". */
struct FWagonGridName
{
	FWagonGridName() = default;
	explicit FWagonGridName(const WagonGridNamesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
};

/** A copy of a row of "WagonQualities". */
struct FWagonQuality
{
	FWagonQuality() = default;
	explicit FWagonQuality(const WagonQualitiesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	int32 Name = 0; // key
	float WagonWearScale = 0.0f;
};

/** A copy of a row of "WaypointGroups". */
struct FWaypointGroup
{
	FWaypointGroup() = default;
	explicit FWaypointGroup(const WaypointGroupsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
};

/** A copy of a row of "WaypointMaps". */
struct FWaypointMap
{
	FWaypointMap() = default;
	explicit FWaypointMap(const WaypointMapsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	FString VisualLink;
};

/** A copy of a row of "WaypointNodes". */
struct FWaypointNode
{
	FWaypointNode() = default;
	explicit FWaypointNode(const WaypointNodesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
};

/** A copy of a row of "WeatherCategorys". */
struct FWeatherCategory
{
	FWeatherCategory() = default;
	explicit FWeatherCategory(const WeatherCategorysRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
};

/** A copy of a row of "WeatherSpecificEventLimits". */
struct FWeatherSpecificEventLimit
{
	FWeatherSpecificEventLimit() = default;
	explicit FWeatherSpecificEventLimit(const WeatherSpecificEventLimitsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	int32 MinDays = 0;
	int32 MaxDays = 0;
	int32 MaxEvents = 0;
};

/** A copy of a row of "WeeklyRewardGroups". */
struct FWeeklyRewardGroup
{
	FWeeklyRewardGroup() = default;
	explicit FWeeklyRewardGroup(const WeeklyRewardGroupsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
};

/** A copy of a row of "AdditionalTraitApplyingConfigs". */
struct FAdditionalTraitApplyingConfig
{
	FAdditionalTraitApplyingConfig() = default;
	explicit FAdditionalTraitApplyingConfig(const AdditionalTraitApplyingConfigsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	ETraits Trait{}; // key
	int32 EvolutionChance1 = 0;
	int32 EvolutionChance2 = 0;
	int32 EvolutionChance3 = 0;
	int32 EvolutionChance4 = 0;
	int32 Arg1 = 0;
	int32 Arg2 = 0;
};

/** A copy of a row of "CollectableAnimalRegionFrequencies". */
struct FCollectableAnimalRegionFrequency
{
	FCollectableAnimalRegionFrequency() = default;
	explicit FCollectableAnimalRegionFrequency(const CollectableAnimalRegionFrequenciesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FRegion_ID Region; // key
	float Frequency = 0.0f;
};

/** A copy of a row of "CommunityChallengePeriodSettings". */
struct FCommunityChallengePeriodSetting
{
	FCommunityChallengePeriodSetting() = default;
	explicit FCommunityChallengePeriodSetting(const CommunityChallengePeriodSettingsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	int32 HoursPerChallenge = 0;
	int32 StartYear = 2020;
	EMonths StartMonth{};
	int32 StartDay = 1;
};

/** A copy of a row of "CommunityGoalChallenges". */
struct FCommunityGoalChallenge
{
	FCommunityGoalChallenge() = default;
	explicit FCommunityGoalChallenge(const CommunityGoalChallengesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	int32 Order = 0; // key
	FCommunityGoal_ID Goal;
	int32 PersonalTarget = 0;
	int32 WinningTeamTokens = 0;
	int32 LosingTeamTokens = 0;
};

/** A copy of a row of "DifficultySettings". */
struct FDifficultySetting
{
	FDifficultySetting() = default;
	explicit FDifficultySetting(const DifficultySettingsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	EDifficulty Difficulty{}; // key
	int32 CategoryInfluencerValue = 0;
	float TravelEventFrequency = 0.0f;
	float WagonWearScale = 0.0f;
	int32 WagonWearDamageMin = 0;
	int32 WagonWearDamageMax = 0;
	float TravelHygieneDays = 0.0f;
};

/** A copy of a row of "EpitaphGroupsTable". */
struct FEpitaphGroupsTabl
{
	FEpitaphGroupsTabl() = default;
	explicit FEpitaphGroupsTabl(const EpitaphGroupsTableRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString StringID; // key
	EEpitaphGroups EpitaphGroup{};
};

/** A copy of a row of "EventCategories". */
struct FEventCategory
{
	FEventCategory() = default;
	explicit FEventCategory(const EventCategoriesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	FGeneratedEventScript_ID FallbackEvent;
	bool bEnabled = false;
	int32 StartingValueMin = 0;
	int32 StartingValueMax = 0;
	bool bAllowBrokenDown = false;
	float EasyScale = 0.0f;
	float HardScale = 0.0f;
};

/** A copy of a row of "GalleryItems". */
struct FGalleryItem
{
	FGalleryItem() = default;
	explicit FGalleryItem(const GalleryItemsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	FGalleryItemType_ID Type;
	bool bUnlockedByDefault = false;
};

/** A copy of the row of "GlobalContractModifierSettings". */
struct FGlobalContractModifierSetting
{
	FGlobalContractModifierSetting() = default;
	explicit FGlobalContractModifierSetting(const GlobalContractModifierSettingsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FStatChangeType_ID DailyStatAdjustChangeType;
};

/** A copy of the row of "GlobalDefaults". */
struct FGlobalDefault
{
	FGlobalDefault() = default;
	explicit FGlobalDefault(const GlobalDefaultsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FEventStyle_ID EventStyle;
};

/** A copy of the row of "GlobalGoldFeverSettings". */
struct FGlobalGoldFeverSetting
{
	FGlobalGoldFeverSetting() = default;
	explicit FGlobalGoldFeverSetting(const GlobalGoldFeverSettingsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FGeneratedEventScript_ID Event;
	int32 TriggerLevel = 1;
};

/** A copy of the row of "GlobalNotificationSettings". */
struct FGlobalNotificationSetting
{
	FGlobalNotificationSetting() = default;
	explicit FGlobalNotificationSetting(const GlobalNotificationSettingsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FText VAVCompleteStepProgressDescription; // the database text of the stored key
};

/** A copy of the row of "GlobalRestSettings". */
struct FGlobalRestSetting
{
	FGlobalRestSetting() = default;
	explicit FGlobalRestSetting(const GlobalRestSettingsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FStatChangeType_ID StatChangeType;
};

/** A copy of the row of "GlobalSkillCheckSettings". */
struct FGlobalSkillCheckSetting
{
	FGlobalSkillCheckSetting() = default;
	explicit FGlobalSkillCheckSetting(const GlobalSkillCheckSettingsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FStatChangeType_ID StatGainChangeType;
	float StatGainStreakbreakerFailModifier = 0.0f;
	float StatGainStreakbreakerSuccessModifier = 0.0f;
	bool bApplyStreakbreakerToChanceOnSuccess = false;
};

/** A copy of the row of "GlobalStatChangeTypes". */
struct FGlobalStatChangeType
{
	FGlobalStatChangeType() = default;
	explicit FGlobalStatChangeType(const GlobalStatChangeTypesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FStatChangeType_ID Dysentery;
};

/** A copy of the row of "GlobalTraitSettings". */
struct FGlobalTraitSetting
{
	FGlobalTraitSetting() = default;
	explicit FGlobalTraitSetting(const GlobalTraitSettingsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	int32 WeightLimit = 0;
	float WeightIncrease = 0.0f;
	FStatChangeType_ID StatChangeType;
	int32 StartupTraitPoints = 0;
};

/** A copy of a row of "HuntingAnimals". */
struct FHuntingAnimal
{
	FHuntingAnimal() = default;
	explicit FHuntingAnimal(const HuntingAnimalsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	FHuntingVisual_ID Visual;
	float Speed = 0.1f;
	int32 Food = 0;
	int32 Pelts = 0;
	int32 Score = 0;
	float ObstacleCollisionRadius = 1.0f;
	float CollisionRadius = 1.0f;
	float CollisionOffsetX = 0.0f;
	float CollisionOffsetY = 0.0f;
	float DeathMomentumTime = 0.0f;
	int32 Health = 1;
};

/** A copy of a row of "NotificationGroups". */
struct FNotificationGroup
{
	FNotificationGroup() = default;
	explicit FNotificationGroup(const NotificationGroupsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	FString StartDate;
	bool bIsUTC = false;
	EEventFrequency Frequency{};
	int32 FrequencyPeriod = 1;
};

/** A copy of a row of "QuestVariables". */
struct FQuestVariable
{
	FQuestVariable() = default;
	explicit FQuestVariable(const QuestVariablesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FQuest_ID Quest; // key part 1
	FString VariableName; // key part 2
};

/** A copy of a row of "RaftSpeedCurves". */
struct FRaftSpeedCurve
{
	FRaftSpeedCurve() = default;
	explicit FRaftSpeedCurve(const RaftSpeedCurvesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FRaft_ID Raft; // key part 1
	int32 Time = 0; // key part 2
	int32 Speed = 0;
};

/** A copy of a row of "RaftSpeedTimerMultipliers". */
struct FRaftSpeedTimerMultiplier
{
	FRaftSpeedTimerMultiplier() = default;
	explicit FRaftSpeedTimerMultiplier(const RaftSpeedTimerMultipliersRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FRaft_ID Raft; // key part 1
	int32 StepIdx = 0; // key part 2
	float SpeedTimerMultiplier = 0.0f;
};

/** A copy of a row of "RiverCaulkFilters". */
struct FRiverCaulkFilter
{
	FRiverCaulkFilter() = default;
	explicit FRiverCaulkFilter(const RiverCaulkFiltersRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	ERiverCaulkOutcomes Outcome{}; // key
	float Base = 0.0f;
	float BiasDepthMin = 0.0f;
	float BiasDepthMax = 0.0f;
	float BiasWidthMin = 0.0f;
	float BiasWidthMax = 0.0f;
	float BiasCurrentMin = 0.0f;
	float BiasCurrentMax = 0.0f;
	float ClipDepthMin = 0.0f;
	float ClipDepthMax = 0.0f;
};

/** A copy of a row of "RiverCrossings". */
struct FRiverCrossing
{
	FRiverCrossing() = default;
	explicit FRiverCrossing(const RiverCrossingsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	int32 MaxPelts = 0;
	float FordPeltPercent = 0.0f;
	float CaulkPeltPercent = 0.0f;
	float FordUnpackPercent = 0.0f;
	float CaulkUnpackPercent = 0.0f;
	float FordDamagePercent = 0.0f;
	float CaulkDamagePercent = 0.0f;
	float FordSuccessPercent = 0.0f;
	float CaulkSuccessPercent = 0.0f;
	float FordWaitPercent = 0.0f;
	float CaulkWaitPercent = 0.0f;
	float MaxWaitDays = 0.0f;
	float DepthMax = 0.0f;
	float DepthMin = 0.0f;
	float DepthNoise = 0.0f;
	float CurrentMax = 0.0f;
	float CurrentMin = 0.0f;
	float CurrentNoise = 0.0f;
	float CaulkEnterWaterTransitionStart = 0.0f;
	float CaulkEnterWaterTransitionEnd = 0.0f;
	float FordTipOverDistance = 0.0f;
	float CaulkSinkStartDistance = 0.0f;
	float CaulkOverturnDistance = 0.0f;
	float CaulkExitWaterTransitionStart = 0.0f;
	float Length = 0.0f;
	float RealLength = 0.0f;
	ERiverSurfaces Surface{};
	float WidthMin = 0.0f;
	float WidthMax = 0.0f;
};

/** A copy of a row of "RiverCurrentRanges". */
struct FRiverCurrentRange
{
	FRiverCurrentRange() = default;
	explicit FRiverCurrentRange(const RiverCurrentRangesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	int32 Percent = 0; // key part 1
	ERiverCurrents Current{}; // key part 2
};

/** A copy of a row of "RiverFordFilters". */
struct FRiverFordFilter
{
	FRiverFordFilter() = default;
	explicit FRiverFordFilter(const RiverFordFiltersRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	ERiverFordOutcomes Outcome{}; // key
	float Base = 0.0f;
	float BiasDepthMin = 0.0f;
	float BiasDepthMax = 0.0f;
	float BiasWidthMin = 0.0f;
	float BiasWidthMax = 0.0f;
	float BiasCurrentMin = 0.0f;
	float BiasCurrentMax = 0.0f;
	float ClipDepthMin = 0.0f;
	float ClipDepthMax = 0.0f;
};

/** A copy of a row of "ScenarioCharacterStatuses". */
struct FScenarioCharacterStatuse
{
	FScenarioCharacterStatuse() = default;
	explicit FScenarioCharacterStatuse(const ScenarioCharacterStatusesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	bool bIsDead = false;
	EAbandonReasons AbandonState{};
};

/** A copy of a row of "Shops". */
struct FShop
{
	FShop() = default;
	explicit FShop(const ShopsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FText Name; // key; the database text of the stored key
	int32 StartYear = 0;
	int32 EndYear = 0;
	float CostMultiply = 0.0f;
};

/** A copy of a row of "SkillCheckStatImprovementChances". */
struct FSkillCheckStatImprovementChance
{
	FSkillCheckStatImprovementChance() = default;
	explicit FSkillCheckStatImprovementChance(const SkillCheckStatImprovementChancesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	int32 CurrentSkillLevel = 0; // key part 1
	FSkillCheckDifficulty_ID Difficulty; // key part 2
	float ChanceOnSuccess = 0.0f;
	float ChanceOnFail = 0.0f;
};

/** A copy of a row of "TravelDialogEvents". */
struct FTravelDialogEvent
{
	FTravelDialogEvent() = default;
	explicit FTravelDialogEvent(const TravelDialogEventsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FGeneratedEventScript_ID EventToPlay; // key
};

/** A copy of a row of "WagonGrids". */
struct FWagonGrid
{
	FWagonGrid() = default;
	explicit FWagonGrid(const WagonGridsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FWagonGridName_ID Name; // key part 1
	int32 X = 0; // key part 2
	int32 Y = 0; // key part 3
};

/** A copy of a row of "ContractBountyConditions". */
struct FContractBountyCondition
{
	FContractBountyCondition() = default;
	explicit FContractBountyCondition(const ContractBountyConditionsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	FContractBountyConditionSet_ID ConditionSet;
	EContractBountyConditionType ConditionType{};
	int32 ArgInt1 = 0;
	int32 ArgInt2 = 0;
	int32 ArgInt3 = 0;
	FString ArgStr1;
	FString ArgStr2;
};

/** A copy of a row of "ContractModifiers". */
struct FContractModifier
{
	FContractModifier() = default;
	explicit FContractModifier(const ContractModifiersRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FContractModifierSet_ID Contract; // key part 1
	EContractModifierType Modifier{}; // key part 2
	int32 ArgInt1 = 0;
	int32 ArgInt2 = 0;
	int32 ArgInt3 = 0;
	FString ArgStr1;
	FString ArgStr2;
};

/** A copy of a row of "DebugEvents". */
struct FDebugEvent
{
	FDebugEvent() = default;
	explicit FDebugEvent(const DebugEventsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FGeneratedEventScript_ID Name; // key part 1
	FDebugEventType_ID Type; // key part 2
	FString Profile;
};

/** A copy of a row of "EventTagFilterGroups". */
struct FEventTagFilterGroup
{
	FEventTagFilterGroup() = default;
	explicit FEventTagFilterGroup(const EventTagFilterGroupsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FEventTagFilterGroupName_ID Name; // key part 1
	FEventTag_ID EventTag; // key part 2
	bool bIsRequired = false;
};

/** A copy of the row of "GlobalGalleryItems". */
struct FGlobalGalleryItem
{
	FGlobalGalleryItem() = default;
	explicit FGlobalGalleryItem(const GlobalGalleryItemsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FGalleryItem_ID DefaultVisualFilter;
};

/** A copy of a row of "LocationServices". */
struct FLocationService
{
	FLocationService() = default;
	explicit FLocationService(const LocationServicesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FText Name; // key; the database text of the stored key
	FString ButtonVisual;
	ETalkEventType Breadcrumb{};
};

/** A copy of a row of "Paces". */
struct FPace
{
	FPace() = default;
	explicit FPace(const PacesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	EPaceTypes Name{}; // key
	FText Text; // the database text of the stored key
	int32 StartHour = 0;
	int32 StartMinute = 0;
	int32 EndHour = 0;
	int32 EndMinute = 0;
	float StaminaGainPercent = 0.0f;
	float StaminaStarvingAdjustPercent = 0.0f;
	float MinSpeedMPH = 0.0f;
	float MaxSpeedMPH = 0.0f;
	float OxenExhaustionPercent = 0.0f;
	float WagonWearValue = 0.0f;
};

/** A copy of a row of "QuestStartEvents". */
struct FQuestStartEvent
{
	FQuestStartEvent() = default;
	explicit FQuestStartEvent(const QuestStartEventsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FQuest_ID Quest; // key part 1
	FGeneratedEventScript_ID StartEvent; // key part 2
};

/** A copy of a row of "Rations". */
struct FRation
{
	FRation() = default;
	explicit FRation(const RationsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	ERationTypes Name{}; // key
	FText Text; // the database text of the stored key
	int32 FoodPerDay = 0;
	float MoraleLossMin = 0.0f;
	float MoraleLossMax = 0.0f;
};

/** A copy of a row of "RiverCurrentDisplayNames". */
struct FRiverCurrentDisplayName
{
	FRiverCurrentDisplayName() = default;
	explicit FRiverCurrentDisplayName(const RiverCurrentDisplayNamesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	ERiverCurrents Current{}; // key
	FText DisplayName; // the database text of the stored key
};

/** A copy of a row of "RiverSurfaceDisplayNames". */
struct FRiverSurfaceDisplayName
{
	FRiverSurfaceDisplayName() = default;
	explicit FRiverSurfaceDisplayName(const RiverSurfaceDisplayNamesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	ERiverSurfaces Current{}; // key
	FText DisplayName; // the database text of the stored key
};

/** A copy of a row of "SettingsDefaults". */
struct FSettingsDefault
{
	FSettingsDefault() = default;
	explicit FSettingsDefault(const SettingsDefaultsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	ESettingsSections Section{}; // key part 1
	ESettingsKeys Key{}; // key part 2
	FString Value;
};

/** A copy of a row of "StatSettings". */
struct FStatSetting
{
	FStatSetting() = default;
	explicit FStatSetting(const StatSettingsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	EStats Name{}; // key
	float DefaultValue = 0.0f;
	float MaxLowest = 0.0f;
	bool bDefaultReveal = false;
};

/** A copy of a row of "TraitEvolutionConfigs". */
struct FTraitEvolutionConfig
{
	FTraitEvolutionConfig() = default;
	explicit FTraitEvolutionConfig(const TraitEvolutionConfigsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	ETraits EvolutionaryTrait{}; // key part 1
	ETraits Trait{}; // key part 2
	int32 EvolutionChance1 = 0; // Blueprint may write it
	int32 EvolutionChance2 = 0; // Blueprint may write it
	int32 EvolutionChance3 = 0; // Blueprint may write it
	int32 EvolutionChance4 = 0; // Blueprint may write it
	int32 Arg1 = 0;
	int32 Arg2 = 0;
};

/** A copy of a row of "TraitExclusions". */
struct FTraitExclusion
{
	FTraitExclusion() = default;
	explicit FTraitExclusion(const TraitExclusionsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	ETraits Name{}; // key part 1
	ETraits Excludes{}; // key part 2
};

/** A copy of a row of "WeatherProfiles". */
struct FWeatherProfile
{
	FWeatherProfile() = default;
	explicit FWeatherProfile(const WeatherProfilesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	FWeatherCategory_ID WeatherCategory;
	EWeatherCondition WeatherCondition{};
	float SpecificEventTriggerChance = 0.0f;
};

/** A copy of a row of "WeatherSpecificEvents". */
struct FWeatherSpecificEvent
{
	FWeatherSpecificEvent() = default;
	explicit FWeatherSpecificEvent(const WeatherSpecificEventsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	FGeneratedEventScript_ID GeneratedEventScript;
	FWeatherCategory_ID WeatherCategory;
	bool bLastEvent = false;
};

/** A copy of a row of "CharacterVisualDetails". */
struct FCharacterVisualDetail
{
	FCharacterVisualDetail() = default;
	explicit FCharacterVisualDetail(const CharacterVisualDetailsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	EGender Gender{};
	EEthnicity Ethnicity{};
	EPeoples People{};
};

/** A copy of a row of "DebugCharacterStatusStats". */
struct FDebugCharacterStatusStat
{
	FDebugCharacterStatusStat() = default;
	explicit FDebugCharacterStatusStat(const DebugCharacterStatusStatsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FDebugCharacterStatus_ID Name; // key part 1
	EStats Stat{}; // key part 2
	float Ratio = 0.0f;
};

/** A copy of a row of "EventCategoryEvents". */
struct FEventCategoryEvent
{
	FEventCategoryEvent() = default;
	explicit FEventCategoryEvent(const EventCategoryEventsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FEventCategory_ID Category; // key part 1
	FGeneratedEventScript_ID EventToPlay; // key part 2
	int32 FirstYearAvailable = 1800;
	int32 LastYearAvailable = 0;
	int32 ExecutionLimit = 0;
	int32 ExecutionLimitEasy = 0;
	int32 ExecutionLimitHard = 0;
	bool bAllowBrokenDown = false;
};

/** A copy of the row of "GlobalCameras". */
struct FGlobalCamera
{
	FGlobalCamera() = default;
	explicit FGlobalCamera(const GlobalCamerasRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FCameraType_ID TravelCamera;
	FCameraType_ID BrokenDownCamera;
	ECameraEasing TravelLearpEasing{};
	float TravelLerpTime = 0.0f;
};

/** A copy of a row of "GuidebookChapters". */
struct FGuidebookChapter
{
	FGuidebookChapter() = default;
	explicit FGuidebookChapter(const GuidebookChaptersRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	FText DisplayName; // the database text of the stored key
	EGuidebookChapterTab Tab{};
	EGuidebookPageTypes PageType{};
	int32 Order = 0;
};

/** A copy of a row of "HuntingAnimalsGroupMembers". */
struct FHuntingAnimalsGroupMember
{
	FHuntingAnimalsGroupMember() = default;
	explicit FHuntingAnimalsGroupMember(const HuntingAnimalsGroupMembersRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FHuntingAnimalsGroup_ID Group; // key part 1
	FHuntingAnimal_ID Animal; // key part 2
};

/** A copy of a row of "ScenarioStatReveals". */
struct FScenarioStatReveal
{
	FScenarioStatReveal() = default;
	explicit FScenarioStatReveal(const ScenarioStatRevealsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FScenarioStatRevealType_ID Name; // key part 1
	EStats Stat{}; // key part 2
	bool bIsRevealed = false;
};

/** A copy of a row of "SkillCheckDifficultyShifts". */
struct FSkillCheckDifficultyShift
{
	FSkillCheckDifficultyShift() = default;
	explicit FSkillCheckDifficultyShift(const SkillCheckDifficultyShiftsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	EStats Stat{}; // key part 1
	FSkillCheckDifficulty_ID Difficulty; // key part 2
	int32 Shift = 0;
};

/** A copy of a row of "StatChangeVisuals". */
struct FStatChangeVisual
{
	FStatChangeVisual() = default;
	explicit FStatChangeVisual(const StatChangeVisualsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FStatChangeType_ID Name; // key part 1
	EStats Stat{}; // key part 2
	bool bIsPositive = false; // key part 3
	FString VisualLink;
};

/** A copy of a row of "TraitStatCaps". */
struct FTraitStatCap
{
	FTraitStatCap() = default;
	explicit FTraitStatCap(const TraitStatCapsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	ETraits Name{}; // key part 1
	EStats Stat{}; // key part 2
	float Min = 0.0f;
	float Max = 0.0f;
};

/** A copy of a row of "TraitStatModifiers". */
struct FTraitStatModifier
{
	FTraitStatModifier() = default;
	explicit FTraitStatModifier(const TraitStatModifiersRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	ETraits Name{}; // key part 1
	EStats Stat{}; // key part 2
	float Amount = 0.0f;
};

/** A copy of a row of "WaypointConnections". */
struct FWaypointConnection
{
	FWaypointConnection() = default;
	explicit FWaypointConnection(const WaypointConnectionsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FWaypointMap_ID Map; // key part 1
	FWaypointNode_ID Start; // key part 2
	FWaypointNode_ID End; // key part 3
};

/** A copy of a row of "CharacterNames". */
struct FCharacterName
{
	FCharacterName() = default;
	explicit FCharacterName(const CharacterNamesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FText Name; // key; the database text of the stored key
	bool bUseInGenerator = false;
	bool bRequiresGender = false;
	EGender Gender{};
	bool bRequiresEthnicity = false;
	EEthnicity Ethnicity{};
	bool bRequiresPeople = false;
	EPeoples People{};
};

/** A copy of a row of "EventCategoryModifiers". */
struct FEventCategoryModifier
{
	FEventCategoryModifier() = default;
	explicit FEventCategoryModifier(const EventCategoryModifiersRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FEventCategory_ID Category; // key part 1
	ECategoryInfluences InfluenceType{}; // key part 2
	ECategoryInfluenceComparators Comparison{}; // key part 3
	int32 ReferenceValue = 0; // key part 4
	int32 ResultMultiplier = 0;
	bool bIsTemporary = false;
};

/** A copy of a row of "Locations". */
struct FLocation
{
	FLocation() = default;
	explicit FLocation(const LocationsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	FShop_ID Shop;
	FGeneratedEventScript_ID TradeEvent;
	FTradeGroup_ID TradeGroup;
	bool bResetTravelHygiene = false;
	int32 RouteScheduleDays = 0;
	bool bUpdateRouteChallenges = false;
	int32 UniqueID = 0;
};

/** A copy of a row of "Notifications". */
struct FNotification
{
	FNotification() = default;
	explicit FNotification(const NotificationsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	FText NotificationTitle; // the database text of the stored key
	FText NotificationDescription; // the database text of the stored key
	ENotificationAction Action{};
	ENotificationCondition Condition{};
};

/** A copy of a row of "PredefinedEpitaphs". */
struct FPredefinedEpitaph
{
	FPredefinedEpitaph() = default;
	explicit FPredefinedEpitaph(const PredefinedEpitaphsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	FString HeadingKey;
	FString PhraseKey;
	FText Heading; // the database text of the stored key
	FText Phrase; // the database text of the stored key
};

/** A copy of a row of "ScenarioCharacterStatusStats". */
struct FScenarioCharacterStatusStat
{
	FScenarioCharacterStatusStat() = default;
	explicit FScenarioCharacterStatusStat(const ScenarioCharacterStatusStatsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FScenarioCharacterStatuse_ID Name; // key part 1
	EStats Stat{}; // key part 2
	float Value = 0.0f;
	float Min = 0.0f;
	float Max = 0.0f;
};

/** A copy of a row of "ScenarioTypes". */
struct FScenarioType
{
	FScenarioType() = default;
	explicit FScenarioType(const ScenarioTypesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	FGameCenterAchievement_ID GameCenterAchievement;
	int32 UIOrder = 0;
	bool bIsHidden = false;
	ELeaderboards Leaderboard{};
	FText NotificationTitle; // the database text of the stored key
	FText NotificationDescription; // the database text of the stored key
};

/** A copy of a row of "StatusEffects". */
struct FStatusEffect
{
	FStatusEffect() = default;
	explicit FStatusEffect(const StatusEffectsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	EStatusEffectTypes Type{};
	FStatChangeType_ID StatChangeType;
	EStats DailyStat{};
	bool bDailyStatIsMax = false;
	float DailyStatAdjust = 0.0f;
	float DailyInitialChance = 0.0f;
	float DailyChanceIncrease = 0.0f;
	FString VisualLink;
};

/** A copy of a row of "TraitStatAdjustScales". */
struct FTraitStatAdjustScale
{
	FTraitStatAdjustScale() = default;
	explicit FTraitStatAdjustScale(const TraitStatAdjustScalesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	ETraits Name{}; // key part 1
	EStats Stat{}; // key part 2
	bool bIsMax = false; // key part 3
	float IncreaseScale = 0.0f;
	float DecreaseScale = 0.0f;
	FStatChangeType_ID StatChangeType;
};

/** A copy of a row of "WeatherBannedEvents". */
struct FWeatherBannedEvent
{
	FWeatherBannedEvent() = default;
	explicit FWeatherBannedEvent(const WeatherBannedEventsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FGeneratedEventScript_ID GeneratedEventScript; // key part 1
	FWeatherProfile_ID BannedWeatherProfile; // key part 2
};

/** A copy of a row of "WeatherMinigameBadLookings". */
struct FWeatherMinigameBadLooking
{
	FWeatherMinigameBadLooking() = default;
	explicit FWeatherMinigameBadLooking(const WeatherMinigameBadLookingsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	EMinigames Minigame{}; // key part 1
	FWeatherProfile_ID BadLookingWeather; // key part 2
};

/** A copy of a row of "CollectableAnimalScenarioFrequencies". */
struct FCollectableAnimalScenarioFrequency
{
	FCollectableAnimalScenarioFrequency() = default;
	explicit FCollectableAnimalScenarioFrequency(const CollectableAnimalScenarioFrequenciesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FScenarioType_ID ScenarioType; // key
	float Frequency = 0.0f;
};

/** A copy of a row of "EventCategoryRegionModifiers". */
struct FEventCategoryRegionModifier
{
	FEventCategoryRegionModifier() = default;
	explicit FEventCategoryRegionModifier(const EventCategoryRegionModifiersRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FRegion_ID Region; // key part 1
	FEventCategory_ID Category; // key part 2
	ECategoryInfluences InfluenceType{}; // key part 3
	ECategoryInfluenceComparators Comparison{}; // key part 4
	int32 ReferenceValue = 0; // key part 5
	int32 ResultMultiplier = 0;
	bool bIsTemporary = false;
};

/** A copy of the row of "GlobalGravestones". */
struct FGlobalGravestone
{
	FGlobalGravestone() = default;
	explicit FGlobalGravestone(const GlobalGravestonesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	float MinFoodDropFraction = 0.0f;
	float MaxFoodDropFraction = 0.0f;
	int32 MaxFoodDrop = 0;
	int32 MinOtherDrop = 0;
	int32 MaxOtherDrop = 0;
	float OtherDropFraction = 0.0f;
	FPredefinedEpitaph_ID FallbackPredefinedEpitaph;
	float MinDistanceBetweenGravestones = 0.0f;
	int32 OnlineGravestoneFetchCount = 0;
	int32 MaxOnlineGravestones = 0;
	int32 MaxRememberedRecentICloudGravestones = 0;
	int32 MaxLocalGravestones = 0;
};

/** A copy of a row of "GuidebookPages". */
struct FGuidebookPage
{
	FGuidebookPage() = default;
	explicit FGuidebookPage(const GuidebookPagesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	FText DisplayName; // the database text of the stored key
	FGuidebookChapter_ID Chapter;
	int32 Order = 0;
};

/** A copy of a row of "StatusEffectDurations". */
struct FStatusEffectDuration
{
	FStatusEffectDuration() = default;
	explicit FStatusEffectDuration(const StatusEffectDurationsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FStatusEffect_ID Name; // key
	float DayDurationMin = 0.0f;
	float DayDurationMax = 0.0f;
	float RestPercentModify = 0.0f;
	float MedicinePercentModify = 0.0f;
	float RemedyPercentModify = 0.0f;
	float DoctorPercentModify = 0.0f;
	float ExhaustionPercentModify = 0.0f;
	float ContagiousPercent = 0.0f;
	float DayImmunityDuration = 0.0f;
};

/** A copy of a row of "Waypoints". */
struct FWaypoint
{
	FWaypoint() = default;
	explicit FWaypoint(const WaypointsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FText Name; // key; the database text of the stored key
	FText Description; // the database text of the stored key
	FGeneratedEventScript_ID Event;
	FWaypointGroup_ID Group;
	bool bAlwaysDiscovered = false;
	FQuest_ID RequiresQuest;
	FString VisualLink;
};

/** A copy of a row of "WeatherForRegions". */
struct FWeatherForRegion
{
	FWeatherForRegion() = default;
	explicit FWeatherForRegion(const WeatherForRegionsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FRegion_ID Region; // key part 1
	FWeatherProfile_ID WeatherProfile; // key part 2
	FSkyProfile_ID SkyProfile; // key part 3
	float TriggerWeight = 1.0f;
	int32 MinDays = 1;
	int32 MaxDays = 1;
	float WeatherDelayChance = 0.0f;
	int32 WeatherDelayHours = 0;
};

/** A copy of a row of "IllnessGroupValues". */
struct FIllnessGroupValue
{
	FIllnessGroupValue() = default;
	explicit FIllnessGroupValue(const IllnessGroupValuesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FIllnessGroup_ID Name; // key part 1
	FStatusEffect_ID StatusEffect; // key part 2
};

/** A copy of a row of "ScenarioStatusEffects". */
struct FScenarioStatusEffect
{
	FScenarioStatusEffect() = default;
	explicit FScenarioStatusEffect(const ScenarioStatusEffectsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FScenarioStatusEffectType_ID Name; // key part 1
	FStatusEffect_ID StatusEffect; // key part 2
	float DurationMaxScale = 0.0f;
};

/** A copy of a row of "WaypointsForAchievements". */
struct FWaypointsForAchievement
{
	FWaypointsForAchievement() = default;
	explicit FWaypointsForAchievement(const WaypointsForAchievementsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FWaypoint_ID Waypoint; // key
};

/** A copy of a row of "CharacterClasses". */
struct FCharacterClass
{
	FCharacterClass() = default;
	explicit FCharacterClass(const CharacterClassesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	FText NameMale; // the database text of the stored key
	FText NameFemale; // the database text of the stored key
	FScenarioType_ID UnlockScenarioType;
	float TravelHygieneDayAdd = 0.0f;
};

/** A copy of a row of "EventCategoryScenarioModifiers". */
struct FEventCategoryScenarioModifier
{
	FEventCategoryScenarioModifier() = default;
	explicit FEventCategoryScenarioModifier(const EventCategoryScenarioModifiersRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FScenarioType_ID ScenarioType; // key part 1
	FEventCategory_ID Category; // key part 2
	float Scale = 0.0f;
};

/** A copy of a row of "HuntingWaypoints". */
struct FHuntingWaypoint
{
	FHuntingWaypoint() = default;
	explicit FHuntingWaypoint(const HuntingWaypointsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	EHuntingType Type{}; // key
	FWaypoint_ID Waypoint;
};

/** A copy of a row of "LocationEvents". */
struct FLocationEvent
{
	FLocationEvent() = default;
	explicit FLocationEvent(const LocationEventsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FLocation_ID Name; // key part 1
	FGeneratedEventScript_ID Event; // key part 2
	ELocationEventTypes Type{}; // key part 3
	int32 StartYear = 1800; // key part 4
	int32 EndYear = 1800;
};

/** A copy of a row of "LocationRiverCrossings". */
struct FLocationRiverCrossing
{
	FLocationRiverCrossing() = default;
	explicit FLocationRiverCrossing(const LocationRiverCrossingsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FLocation_ID Location; // key part 1
	int32 Section = 0; // key part 2
	FRiverCrossing_ID RiverCrossing;
};

/** A copy of a row of "NotificationOneOffs". */
struct FNotificationOneOff
{
	FNotificationOneOff() = default;
	explicit FNotificationOneOff(const NotificationOneOffsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FNotificationGroup_ID Group;
	int32 Order = 0; // key part 1
	FNotification_ID Notification; // key part 2
};

/** A copy of a row of "NotificationRecurrings". */
struct FNotificationRecurring
{
	FNotificationRecurring() = default;
	explicit FNotificationRecurring(const NotificationRecurringsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FNotificationGroup_ID Group; // key part 1
	int32 Priority = 1; // key part 2
	FNotification_ID Notification;
};

/** A copy of a row of "ScenarioEvents". */
struct FScenarioEvent
{
	FScenarioEvent() = default;
	explicit FScenarioEvent(const ScenarioEventsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FScenarioType_ID Scenario; // key part 1
	EScenarioEventType When{}; // key part 2
	int32 Order = 0; // key part 3
	FGeneratedEventScript_ID Script;
};

/** A copy of a row of "StatusEffectStatDurations". */
struct FStatusEffectStatDuration
{
	FStatusEffectStatDuration() = default;
	explicit FStatusEffectStatDuration(const StatusEffectStatDurationsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FStatusEffect_ID Name; // key part 1
	EStats Stat{}; // key part 2
	bool bIsMax = false; // key part 3
	float PercentScale = 0.0f;
	float AddValue = 0.0f;
};

/** A copy of a row of "StatusEffectStatStarts". */
struct FStatusEffectStatStart
{
	FStatusEffectStatStart() = default;
	explicit FStatusEffectStatStart(const StatusEffectStatStartsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FStatusEffect_ID Name; // key part 1
	EStats Stat{}; // key part 2
	bool bIsMax = false; // key part 3
	float AdjustValue = 0.0f;
};

/** A copy of a row of "StatusEffectsTraitConfigs". */
struct FStatusEffectsTraitConfig
{
	FStatusEffectsTraitConfig() = default;
	explicit FStatusEffectsTraitConfig(const StatusEffectsTraitConfigsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FStatusEffect_ID Name; // key part 1
	ETraits ConditionalTrait{}; // key part 2
	ETraits TraitToSet{}; // key part 3
	int32 Char1_Chance1 = 0;
	int32 Char1_Chance2 = 0;
	int32 Char1_Chance3 = 0;
	int32 Char2_Chance1 = 0;
	int32 Char2_Chance2 = 0;
	int32 Char2_Chance3 = 0;
	int32 Char3_Chance1 = 0;
	int32 Char3_Chance2 = 0;
	int32 Char3_Chance3 = 0;
	int32 Char4_Chance1 = 0;
	int32 Char4_Chance2 = 0;
	int32 Char4_Chance3 = 0;
	int32 Days1 = 0;
	int32 Days2 = 0;
	int32 Days3 = 0;
};

/** A copy of a row of "TraitSettings". */
struct FTraitSetting
{
	FTraitSetting() = default;
	explicit FTraitSetting(const TraitSettingsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	ETraits Name{}; // key
	FText NameMale; // the database text of the stored key
	FText NameFemale; // the database text of the stored key
	FText DescriptionMale; // the database text of the stored key
	FText DescriptionFemale; // the database text of the stored key
	FText AdditionalDescriptionMale; // the database text of the stored key
	FText AdditionalDescriptionFemale; // the database text of the stored key
	int32 TraitBalanceWeighting = 0;
	bool bIsStartup = false;
	bool bIsPositive = false;
	int32 TraitCost = 0;
};

/** A copy of a row of "AnimalRelatedTraitConfigs". */
struct FAnimalRelatedTraitConfig
{
	FAnimalRelatedTraitConfig() = default;
	explicit FAnimalRelatedTraitConfig(const AnimalRelatedTraitConfigsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	ETraits Trait{}; // key part 1
	EStats StatToChange{};
	float StatReceiveAmount = 0.0f;
	int32 StatReceiveChance = 0;
	float StatLoseAmount = 0.0f;
	int32 StatLoseChance = 0;
	FStatChangeType_ID StatChangeType;
	FStatusEffect_ID StatusEffect; // key part 2
	float EffectDurationModifier = 0.0f;
};

/** A copy of a row of "ClassStatModifiers". */
struct FClassStatModifier
{
	FClassStatModifier() = default;
	explicit FClassStatModifier(const ClassStatModifiersRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FCharacterClass_ID Name; // key part 1
	EStats Stat{}; // key part 2
	float Amount = 0.0f;
};

/** A copy of the row of "GlobalAnalytics". */
struct FGlobalAnalytic
{
	FGlobalAnalytic() = default;
	explicit FGlobalAnalytic(const GlobalAnalyticsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FLocation_ID RouteDecisionLocation1;
	FLocation_ID RouteDecisionLocation2;
};

/** A copy of a row of "GuidebookAchievements". */
struct FGuidebookAchievement
{
	FGuidebookAchievement() = default;
	explicit FGuidebookAchievement(const GuidebookAchievementsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	FText DisplayName; // the database text of the stored key
	FText Description; // the database text of the stored key
	FGuidebookPage_ID Page;
	int32 Target = 1;
	bool bResets = false;
	int32 Order = 0;
	int32 NotificationPeriod = 1;
	FGameCenterAchievement_ID GameCenterAchievement;
	FAchievementNotificationGroup_ID NotificationGroup;
};

/** A copy of a row of "Legs". */
struct FLeg
{
	FLeg() = default;
	explicit FLeg(const LegsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	FLocation_ID Start;
	FLocation_ID End;
	FLeg_ID NextLeg;
	FString VisualLink;
};

/** A copy of a row of "CompleteEventCountAchievements". */
struct FCompleteEventCountAchievement
{
	FCompleteEventCountAchievement() = default;
	explicit FCompleteEventCountAchievement(const CompleteEventCountAchievementsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FGuidebookAchievement_ID Achievement; // key
	int32 EventCompleteCount = 0;
};

/** A copy of a row of "ContractAchievments". */
struct FContractAchievment
{
	FContractAchievment() = default;
	explicit FContractAchievment(const ContractAchievmentsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FGuidebookAchievement_ID Achievement; // key
};

/** A copy of a row of "FishingFishGroups". */
struct FFishingFishGroup
{
	FFishingFishGroup() = default;
	explicit FFishingFishGroup(const FishingFishGroupsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	FGuidebookAchievement_ID Achievement;
};

/** A copy of a row of "FoodConsumedAchievements". */
struct FFoodConsumedAchievement
{
	FFoodConsumedAchievement() = default;
	explicit FFoodConsumedAchievement(const FoodConsumedAchievementsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FGuidebookAchievement_ID Achievement; // key
	int32 Food = 0;
};

/** A copy of a row of "GalleryItemAchievements". */
struct FGalleryItemAchievement
{
	FGalleryItemAchievement() = default;
	explicit FGalleryItemAchievement(const GalleryItemAchievementsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FGuidebookAchievement_ID Achievement; // key
};

/** A copy of a row of "GuidebookMetaPercentAchievements". */
struct FGuidebookMetaPercentAchievement
{
	FGuidebookMetaPercentAchievement() = default;
	explicit FGuidebookMetaPercentAchievement(const GuidebookMetaPercentAchievementsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FGuidebookAchievement_ID Achievement; // key
};

/** A copy of a row of "Items". */
struct FItem
{
	FItem() = default;
	explicit FItem(const ItemsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FText Name; // key; the database text of the stored key
	FText PluralName; // the database text of the stored key
	FText Description; // the database text of the stored key
	EItemTypes Type{};
	int32 StackCount = 0;
	FItemShape_ID Shape;
	int32 YearShopAvailable = 0;
	FScenarioType_ID UnlockScenarioType;
	int32 BaseCost = 1;
	float TradeValue = 0.0f;
	float TradeForValue = 0.0f;
	int32 Score = 0;
	float Weight = 0.0f;
	float RationMoraleRestore = 0.0f;
	float RationPriority = 0.0f;
	float RationMoraleGain = 0.0f;
	int32 GravestoneMaxDropCount = 0;
	int32 SlotDamagePercent = 0;
	int32 RiverLossPercent = 0;
	int32 GeneralDamagePercent = 0;
	FString VisualLink;
	int32 UIOrder = 0;
	int32 GUID = 1;
	FGeneratedEventScript_ID DroppedEvent;
	bool bDestroyOnDroppedEvent = false;
};

/** A copy of a row of "LocationVisuals". */
struct FLocationVisual
{
	FLocationVisual() = default;
	explicit FLocationVisual(const LocationVisualsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FLocation_ID Name; // key part 1
	int32 Year = 0; // key part 2
	FText DisplayName; // the database text of the stored key
	FText DisplayTitleName; // the database text of the stored key
	FString VisualLink;
	FText LocationDescription; // the database text of the stored key
	FText TalkDescription; // the database text of the stored key
	FText ServicesDescription; // the database text of the stored key
	FCameraType_ID Camera;
};

/** A copy of a row of "ScenarioCompleteAchievements". */
struct FScenarioCompleteAchievement
{
	FScenarioCompleteAchievement() = default;
	explicit FScenarioCompleteAchievement(const ScenarioCompleteAchievementsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FGuidebookAchievement_ID Achievement; // key
};

/** A copy of a row of "ScoreAchievements". */
struct FScoreAchievement
{
	FScoreAchievement() = default;
	explicit FScoreAchievement(const ScoreAchievementsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FGuidebookAchievement_ID Achievement; // key
	int32 Score = 0;
};

/** A copy of a row of "WaypointsDiscoveredAchievements". */
struct FWaypointsDiscoveredAchievement
{
	FWaypointsDiscoveredAchievement() = default;
	explicit FWaypointsDiscoveredAchievement(const WaypointsDiscoveredAchievementsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FGuidebookAchievement_ID Achievement; // key
	float PercentDiscovered = 0.0f;
};

/** A copy of a row of "ClassVisualVariants". */
struct FClassVisualVariant
{
	FClassVisualVariant() = default;
	explicit FClassVisualVariant(const ClassVisualVariantsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FCharacterClass_ID Name; // key part 1
	FCharacterVisualDetail_ID Visual; // key part 2
	bool bDraftable = false;
};

/** A copy of a row of "CollectableAnimals". */
struct FCollectableAnimal
{
	FCollectableAnimal() = default;
	explicit FCollectableAnimal(const CollectableAnimalsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	ECollectableAnimalSpawnTime SpawnTime{};
	int32 RelativeSpawnWeight = 1;
	int32 GroupSizeMin = 1;
	int32 GroupSizeMax = 1;
	int32 Score = 0;
	FGuidebookAchievement_ID Achievement;
	bool bHidden = false;
};

/** A copy of a row of "DebugGuidebookAchievements". */
struct FDebugGuidebookAchievement
{
	FDebugGuidebookAchievement() = default;
	explicit FDebugGuidebookAchievement(const DebugGuidebookAchievementsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FDebugGuidebookAchievementGroup_ID Group; // key part 1
	FGuidebookAchievement_ID Achievement; // key part 2
	int32 Progress = 0;
	bool bIsNew = false;
	bool bCompletedThisRun = false;
};

/** A copy of a row of "DebugLegLeastDayItems". */
struct FDebugLegLeastDayItem
{
	FDebugLegLeastDayItem() = default;
	explicit FDebugLegLeastDayItem(const DebugLegLeastDayItemsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FDebugLegLeastDay_ID Owner; // key part 1
	FLeg_ID Leg; // key part 2
	int32 Days = 0;
};

/** A copy of a row of "EpitaphUseAchievements". */
struct FEpitaphUseAchievement
{
	FEpitaphUseAchievement() = default;
	explicit FEpitaphUseAchievement(const EpitaphUseAchievementsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	EEpitaphGroups EpitaphGroup{}; // key
	FGuidebookAchievement_ID Achievement;
};

/** A copy of a row of "FishingItemCaps". */
struct FFishingItemCap
{
	FFishingItemCap() = default;
	explicit FFishingItemCap(const FishingItemCapsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FItem_ID Item; // key
	int32 Limit = 0;
};

/** A copy of a row of "LuckyItemsConfigs". */
struct FLuckyItemsConfig
{
	FLuckyItemsConfig() = default;
	explicit FLuckyItemsConfig(const LuckyItemsConfigsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FItem_ID Item; // key part 1
	int32 MinAmount = 0; // key part 2
	int32 MaxAmount = 0;
	int32 Chance = 0;
};

/** A copy of a row of "PlayerRatings". */
struct FPlayerRating
{
	FPlayerRating() = default;
	explicit FPlayerRating(const PlayerRatingsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	int32 XP = 0; // key
	FText Name; // the database text of the stored key
	FGuidebookAchievement_ID Achievement;
	FString VisualLink;
};

/** A copy of a row of "TradeFallbacks". */
struct FTradeFallback
{
	FTradeFallback() = default;
	explicit FTradeFallback(const TradeFallbacksRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FItem_ID Item; // key
};

/** A copy of a row of "CharacterClassesForScenarios". */
struct FCharacterClassesForScenario
{
	FCharacterClassesForScenario() = default;
	explicit FCharacterClassesForScenario(const CharacterClassesForScenariosRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FCharacterClass_ID Class; // key part 1
	FScenarioType_ID Scenario; // key part 2
	int32 MinAppearances = 0;
	int32 MaxAppearances = 0;
};

/** A copy of a row of "DebugItemGroups". */
struct FDebugItemGroup
{
	FDebugItemGroup() = default;
	explicit FDebugItemGroup(const DebugItemGroupsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FDebugItemGroupName_ID Name; // key part 1
	FItem_ID Item; // key part 2
	int32 Count = 0;
};

/** A copy of the row of "GlobalCollectableAnimalSettings". */
struct FGlobalCollectableAnimalSetting
{
	FGlobalCollectableAnimalSetting() = default;
	explicit FGlobalCollectableAnimalSetting(const GlobalCollectableAnimalSettingsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	float SpawnChance = 0.0f;
	float AnimalModifier = 0.0f;
	FCollectableAnimal_ID BisonEntry;
	float BisonSpawnChance = 0.0f;
	float BisonModifier = 0.0f;
	float RareSpawnChance = 0.0f;
	float RareChanceIncrease = 0.0f;
	float TimerMinDays = 0.0f;
	float TimerMaxDays = 0.0f;
	int32 NightStartHour = 0;
};

/** A copy of a row of "RouteChallenges". */
struct FRouteChallenge
{
	FRouteChallenge() = default;
	explicit FRouteChallenge(const RouteChallengesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	FGeneratedEventScript_ID Event;
	int32 RewardsMin = 1;
	int32 RewardsMax = 1;
	FItem_ID RewardItem;
};

/** A copy of a row of "ScenarioInventoryItems". */
struct FScenarioInventoryItem
{
	FScenarioInventoryItem() = default;
	explicit FScenarioInventoryItem(const ScenarioInventoryItemsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FScenarioInventoryType_ID Name; // key part 1
	FItem_ID Item; // key part 2
	int32 Count = 0;
};

/** A copy of a row of "TradeExcludedItemElements". */
struct FTradeExcludedItemElement
{
	FTradeExcludedItemElement() = default;
	explicit FTradeExcludedItemElement(const TradeExcludedItemElementsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FTradeExcludedItemGroup_ID Group; // key part 1
	FItem_ID Item; // key part 2
};

/** A copy of a row of "TradeFallbackItems". */
struct FTradeFallbackItem
{
	FTradeFallbackItem() = default;
	explicit FTradeFallbackItem(const TradeFallbackItemsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FTradeFallbackGroup_ID Group; // key part 1
	FItem_ID Item; // key part 2
};

/** A copy of a row of "Trades". */
struct FTrade
{
	FTrade() = default;
	explicit FTrade(const TradesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FTradeGroup_ID TradeGroup; // key part 1
	FItem_ID Item; // key part 2
	float Weight = 0.0f;
	int32 Min = 0;
	int32 Max = 0;
	float ValueFactor = 0.0f;
};

/** A copy of a row of "CollectableAnimalSpawnRegions". */
struct FCollectableAnimalSpawnRegion
{
	FCollectableAnimalSpawnRegion() = default;
	explicit FCollectableAnimalSpawnRegion(const CollectableAnimalSpawnRegionsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FRegion_ID Region; // key part 1
	FCollectableAnimal_ID Animal; // key part 2
};

/** A copy of a row of "ShopItems". */
struct FShopItem
{
	FShopItem() = default;
	explicit FShopItem(const ShopItemsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FShop_ID Name; // key part 1
	FItem_ID Item; // key part 2
	int32 StartYear = 0;
	int32 EndYear = 0;
	int32 StacksAvailable = 0;
};

/** A copy of a row of "WeeklyRewardGroupItems". */
struct FWeeklyRewardGroupItem
{
	FWeeklyRewardGroupItem() = default;
	explicit FWeeklyRewardGroupItem(const WeeklyRewardGroupItemsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FWeeklyRewardGroup_ID Group; // key part 1
	EWeeklyRewardTier Tier{}; // key part 2
	FItem_ID Item; // key part 3
	int32 Min = 1;
	int32 Max = 1;
};

/** A copy of the row of "GlobalScenarioTypes". */
struct FGlobalScenarioType
{
	FGlobalScenarioType() = default;
	explicit FGlobalScenarioType(const GlobalScenarioTypesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FScenarioType_ID GoneFishin;
	FScenarioType_ID LostHollow;
	FScenarioType_ID RedudidezaVedov;
};

/** A copy of the row of "GlobalStatusEffects". */
struct FGlobalStatusEffect
{
	FGlobalStatusEffect() = default;
	explicit FGlobalStatusEffect(const GlobalStatusEffectsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FStatusEffect_ID Exhaustion;
	FStatusEffect_ID Starvation;
	int32 ExhaustionStaminaCure = 0;
	int32 ContagiousHygieneLimit = 0;
	int32 TravelIllnessHygieneLimit = 0;
	FStatusEffect_ID Forlorn;
	int32 ForlornMoraleCure = 0;
};

/** A copy of a row of "LegLocations". */
struct FLegLocation
{
	FLegLocation() = default;
	explicit FLegLocation(const LegLocationsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FLeg_ID Name; // key part 1
	FLocation_ID Location; // key part 2
	FString VisualLink;
};

/** A copy of a row of "LocationNPCs". */
struct FLocationNPC
{
	FLocationNPC() = default;
	explicit FLocationNPC(const LocationNPCsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FText Name; // key part 1; the database text of the stored key
	FLocation_ID Location; // key part 2
	int32 StartYear = 1800; // key part 3
	int32 EndYear = 1800;
	EAnimationTypes DefaultAnimation{};
	bool bIsVisible = false;
	FCharacterVisualDetail_ID Visual;
	FString SpawnPoint;
	FGeneratedEventScript_ID TalkEvent;
	FGeneratedEventScript_ID ServicesEvent;
	FLocationService_ID ServicesType;
	bool bIsPrimaryNPC = false;
};

/** A copy of a row of "RouteChallengesEventCategoryModifiers". */
struct FRouteChallengesEventCategoryModifier
{
	FRouteChallengesEventCategoryModifier() = default;
	explicit FRouteChallengesEventCategoryModifier(const RouteChallengesEventCategoryModifiersRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FRouteChallenge_ID Challenge; // key part 1
	FEventCategory_ID Category; // key part 2
	int32 Amount = 0;
};

/** A copy of a row of "ItemUses". */
struct FItemUse
{
	FItemUse() = default;
	explicit FItemUse(const ItemUsesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FItem_ID Name; // key
	FText UseTitle; // the database text of the stored key
	FText UseDescription; // the database text of the stored key
	bool bIsTargeted = false;
	EStats StatChanged{};
	int32 StatChangeAmount = 0;
	FGeneratedEventScript_ID Event;
	bool bIsWagonRepair = false;
};

/** A copy of a row of "Wagons". */
struct FWagon
{
	FWagon() = default;
	explicit FWagon(const WagonsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FText Name; // key; the database text of the stored key
	FText Description; // the database text of the stored key
	FText DefaultShopSelectText; // the database text of the stored key
	int32 Oxen = 0;
	int32 Width = 0;
	int32 Height = 0;
	int32 BaseCost = 1;
	FWagonQuality_ID Quality;
	FScenarioType_ID UnlockScenarioType;
	FWagonGridName_ID ExposedSlots;
	FWagonGridName_ID WeakenedSlots;
	FWagonGridName_ID DisabledSlots;
	int32 SlotDamageLimit = 0;
	bool bAffectsWagonAchievement = false;
	FString VisualLink;
	FGuidebookAchievement_ID DistanceTravelledAchievement;
};

/** A copy of a row of "ShopStarterKits". */
struct FShopStarterKit
{
	FShopStarterKit() = default;
	explicit FShopStarterKit(const ShopStarterKitsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	int32 UIOrder = 0;
	FString VisualLink;
	FWagon_ID Wagon;
};

/** A copy of a row of "ClassItems". */
struct FClassItem
{
	FClassItem() = default;
	explicit FClassItem(const ClassItemsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FCharacterClass_ID Name; // key part 1
	FItem_ID Item; // key part 2
	int32 Amount = 0;
};

/** A copy of a row of "RouteChallengesWaypointModifiers". */
struct FRouteChallengesWaypointModifier
{
	FRouteChallengesWaypointModifier() = default;
	explicit FRouteChallengesWaypointModifier(const RouteChallengesWaypointModifiersRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FRouteChallenge_ID Challenge; // key part 1
	FWaypoint_ID Waypoint; // key part 2
	int32 Amount = 0;
};

/** A copy of a row of "ShopWagons". */
struct FShopWagon
{
	FShopWagon() = default;
	explicit FShopWagon(const ShopWagonsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FShop_ID Name; // key part 1
	FWagon_ID Wagon; // key part 2
	int32 StartYear = 0;
	int32 EndYear = 0;
};

/** A copy of a row of "ShopStarterKitsShops". */
struct FShopStarterKitsShop
{
	FShopStarterKitsShop() = default;
	explicit FShopStarterKitsShop(const ShopStarterKitsShopsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FShop_ID Shop; // key part 1
	FShopStarterKit_ID Kit; // key part 2
};

/** A copy of a row of "FishingFishs". */
struct FFishingFish
{
	FFishingFish() = default;
	explicit FFishingFish(const FishingFishsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	FString NameString;
	FString DescriptionString;
	FString ClueString;
	FFishingFishVisual_ID Visual;
	FItem_ID Item;
	int32 ItemAmount = 0;
	FFishingFishSize_ID Size;
	bool bRiverFish = false;
	bool bLakeFish = false;
	int32 BiteMin = 0;
	int32 BiteMax = 0;
	int32 BiteTime = 0;
	int32 SizeMin = 0;
	int32 SizeMax = 0;
	int32 TrophyThredsold = 0;
	float Weight = 0.1f;
	int32 Score = 0;
	bool bExcludedFromCollection = false;
	FGuidebookAchievement_ID Achievement;
};

/** A copy of a row of "CollectableAnimalVariants". */
struct FCollectableAnimalVariant
{
	FCollectableAnimalVariant() = default;
	explicit FCollectableAnimalVariant(const CollectableAnimalVariantsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FCollectableAnimal_ID Variant; // key
	FCollectableAnimal_ID BaseType;
};

/** A copy of a row of "FishingConfigDailyFishs". */
struct FFishingConfigDailyFish
{
	FFishingConfigDailyFish() = default;
	explicit FFishingConfigDailyFish(const FishingConfigDailyFishsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	int32 Order = 0; // key
	FFishingFish_ID Fish;
};

/** A copy of a row of "FishingConfigModifiers". */
struct FFishingConfigModifier
{
	FFishingConfigModifier() = default;
	explicit FFishingConfigModifier(const FishingConfigModifiersRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	FFishingFishGroup_ID FishGroup;
	FFishingFishGroup_ID BoostedSpawnFish;
	int32 BaitCount = 0;
	FString FishingArena;
	float TimeOfDay = 0.0f;
	int32 FishingTime = 0;
	bool bUseWeatherProfile = false;
	FWeatherProfile_ID WeatherProfile;
	float FishSpawnMultiplier = 0.0f;
	float TrophyChanceMultiplier = 0.0f;
	float FishBiteTimeMultiplier = 0.0f;
	float MaxFishActiveMultiplier = 0.0f;
};

/** A copy of a row of "FishingConfigWeeklyRegions". */
struct FFishingConfigWeeklyRegion
{
	FFishingConfigWeeklyRegion() = default;
	explicit FFishingConfigWeeklyRegion(const FishingConfigWeeklyRegionsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	int32 Order = 0; // key part 1
	FFishingConfigModifier_ID Modifier; // key part 2
	ELeaderboards LeaderboardOverride{};
};

/** A copy of the row of "GlobalAchievementsSettings". */
struct FGlobalAchievementsSetting
{
	FGlobalAchievementsSetting() = default;
	explicit FGlobalAchievementsSetting(const GlobalAchievementsSettingsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FStatusEffect_ID CoolDownStatusEffect;
	FItem_ID MidasTouchItem;
	FItem_ID CantEatItem;
};

/** A copy of a row of "DebugCharacters". */
struct FDebugCharacter
{
	FDebugCharacter() = default;
	explicit FDebugCharacter(const DebugCharactersRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	FString DisplayName;
	FCharacterName_ID SafeName;
	FClassVisualVariant_ID VisualVariant;
	TArray<ETraits> Traits;
};

/** A copy of a row of "FishingConfigEvents". */
struct FFishingConfigEvent
{
	FFishingConfigEvent() = default;
	explicit FFishingConfigEvent(const FishingConfigEventsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString StartDate; // key
	float LengthHours = 1.0f;
	EEventFrequency Frequency{};
	int32 FrequencyPeriod = 1;
	FFishingConfigModifier_ID Modifier;
	FString VisualLink;
	FText NotificationTitle; // the database text of the stored key
	FText NotificationDescription; // the database text of the stored key
};

/** A copy of a row of "ScenarioCharacterTypes". */
struct FScenarioCharacterType
{
	FScenarioCharacterType() = default;
	explicit FScenarioCharacterType(const ScenarioCharacterTypesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	FCharacterName_ID DisplayName;
	FClassVisualVariant_ID VisualVariant;
	TArray<ETraits> Traits;
	bool bAddCharacterItems = false;
};

/** A copy of a row of "ShopStarterKitItems". */
struct FShopStarterKitItem
{
	FShopStarterKitItem() = default;
	explicit FShopStarterKitItem(const ShopStarterKitItemsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FShopStarterKit_ID Kit; // key part 1
	FItem_ID Item; // key part 2
	int32 StackCount = 1;
};

/** A copy of the row of "GlobalsRouteChallenge". */
struct FGlobalsRouteChalleng
{
	FGlobalsRouteChalleng() = default;
	explicit FGlobalsRouteChalleng(const GlobalsRouteChallengeRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	int32 ChallengesPerRoute = 1;
	FGuidebookAchievement_ID CompletedCountAchievement;
	FGuidebookAchievement_ID NoFailuresAchievement;
	FGuidebookAchievement_ID ChallenegesAtRunCompleteAchievement;
	int32 ChallenegesAtRunCompleteCount = 0;
};

/** A copy of a row of "Routes". */
struct FRoute
{
	FRoute() = default;
	explicit FRoute(const RoutesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	FLocation_ID Start;
	FLocation_ID End;
	float Distance = 0.0f;
	int32 StartYear = 0;
	int32 EndYear = 0;
	FWaypoint_ID StartWaypoint;
	int32 MaxWaypoints = 1;
	FIllnessGroup_ID IllnessGroup;
	FString DepartureVisualLink;
	FString ArrivalVisualLink;
	FRegion_ID Region;
	int32 MaxRouteChallenges = 0;
	FEventTagFilterGroupName_ID EventTagGroup;
	FHuntingAnimalsGroup_ID HuntingAnimals;
	FFishingFishGroup_ID FishingFishGroup;
	FFishingEnvironment_ID FishingEnvironment;
	FTradeGroup_ID TradeGroup;
};

/** A copy of a row of "EventVisualSpawnOnlyExcludedRoutes". */
struct FEventVisualSpawnOnlyExcludedRoute
{
	FEventVisualSpawnOnlyExcludedRoute() = default;
	explicit FEventVisualSpawnOnlyExcludedRoute(const EventVisualSpawnOnlyExcludedRoutesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FRoute_ID ExcludedRoute; // key
};

/** A copy of a row of "RouteEvents". */
struct FRouteEvent
{
	FRouteEvent() = default;
	explicit FRouteEvent(const RouteEventsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FRoute_ID Route; // key part 1
	FGeneratedEventScript_ID Event; // key part 2
	float EarliestTriggerPercent = 0.0f;
	float LatestTriggerPercent = 0.0f;
	bool bSubtractLocationPadding = false;
};

/** A copy of a row of "RouteWaypointGroups". */
struct FRouteWaypointGroup
{
	FRouteWaypointGroup() = default;
	explicit FRouteWaypointGroup(const RouteWaypointGroupsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FRoute_ID Name; // key part 1
	FWaypointGroup_ID Group; // key part 2
	int32 SelectWeight = 0;
	int32 MinUsage = 0;
};

/** A copy of a row of "FishingFishGroupMembers". */
struct FFishingFishGroupMember
{
	FFishingFishGroupMember() = default;
	explicit FFishingFishGroupMember(const FishingFishGroupMembersRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FFishingFishGroup_ID Group; // key part 1
	FFishingFish_ID FishType; // key part 2
};

/** A copy of a row of "DebugGravestones". */
struct FDebugGravestone
{
	FDebugGravestone() = default;
	explicit FDebugGravestone(const DebugGravestonesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	FRoute_ID Route;
	float RouteProgress = 0.0f;
	FString CharacterName;
	EGender Gender{};
	bool bIsEpitaphPredefined = false;
	FPredefinedEpitaph_ID PredefinedID;
	FString HeadingKey;
	FString PhraseKey;
	FString AmendmentKey;
};

/** A copy of a row of "RouteWaypointMaps". */
struct FRouteWaypointMap
{
	FRouteWaypointMap() = default;
	explicit FRouteWaypointMap(const RouteWaypointMapsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FRoute_ID Name; // key part 1
	FWaypointMap_ID Map; // key part 2
	FScenarioType_ID ScenarioType; // key part 3
};

/** A copy of a row of "RouteWaypoints". */
struct FRouteWaypoint
{
	FRouteWaypoint() = default;
	explicit FRouteWaypoint(const RouteWaypointsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FRoute_ID Name; // key part 1
	FWaypoint_ID Waypoint; // key part 2
	FScenarioType_ID ScenarioType; // key part 3
	int32 StartYear = 0;
	int32 EndYear = 0;
	int32 SelectWeight = 0;
	int32 MaxUsage = 0;
};

/** A copy of a row of "RouteChallengesForRoutes". */
struct FRouteChallengesForRoute
{
	FRouteChallengesForRoute() = default;
	explicit FRouteChallengesForRoute(const RouteChallengesForRoutesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FRoute_ID Route; // key part 1
	FRouteChallenge_ID Challenge; // key part 2
	int32 FirstAvailableYear = 1800; // key part 3
	int32 LastAvailableYear = 1800; // key part 4
};

/** A copy of a row of "DebugGravestoneItems". */
struct FDebugGravestoneItem
{
	FDebugGravestoneItem() = default;
	explicit FDebugGravestoneItem(const DebugGravestoneItemsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FDebugGravestone_ID Gravestone; // key part 1
	FItem_ID Item; // key part 2
	int32 Count = 0;
};

/** A copy of a row of "FishingFishOnRouteAchievements". */
struct FFishingFishOnRouteAchievement
{
	FFishingFishOnRouteAchievement() = default;
	explicit FFishingFishOnRouteAchievement(const FishingFishOnRouteAchievementsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FFishingFish_ID Fish; // key part 1
	FRoute_ID Route; // key part 2
	FGuidebookAchievement_ID Achievement;
};

/** A copy of a row of "Scenarios". */
struct FScenario
{
	FScenario() = default;
	explicit FScenario(const ScenariosRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	FScenarioType_ID Type;
	bool bWeatherDynamicEnabled = false;
	FWeatherProfile_ID DefaultWeather;
	float WeatherDayChangeChance = 0.0f;
	EDifficulty Difficulty{};
	FContractModifierSet_ID Modifiers;
	FGeneratedEventScript_ID Event;
	FGeneratedEventScript_ID IntroEvent;
	FGeneratedEventScript_ID PostLoadEvent;
	FGeneratedEventScript_ID FailureEvent;
	FGeneratedEventScript_ID SuccessEvent;
	FShop_ID SelectInventory;
	FWagon_ID DefaultShopWagon;
	FScenarioInventoryType_ID Inventory;
	FLocation_ID StartLocation;
	FWagon_ID Wagon;
	FWagonGridName_ID ExposedSlots;
	FWagonGridName_ID WeakenedSlots;
	int32 OxenCount = 0;
	int32 OxenExhaustedCount = 0;
	int32 StartYear = 1800;
	EMonths StartMonth{};
	int32 StartDay = 1;
	int32 StartHour = 0;
	FPace_ID Pace;
	FRation_ID Ration;
	int32 DaysStarving = 0;
	FLocation_ID FinalLocation;
	int32 FinalLocationScore = 0;
	int32 TravelScoreMax = 0;
	int32 TimeScoreStart = 0;
	int32 TimeScoreLossPerHour = 0;
	int32 MaxAnimalScoreBonus = 0;
	FString VisualLink;
	FEventTagFilterGroupName_ID EventTagGroup;
	bool bIsUnlocked = false;
	bool bAllowGravestones = false;
	bool bIncludeInAutoTests = false;
	FText ScenarioScoreName; // the database text of the stored key
	FTradeFallbackGroup_ID TradeFallbackGroup;
	FTradeExcludedItemGroup_ID TradeExcludedItemGroup;
	bool bCanUseWeeklyRewards = false;
	float XPMultiplier = 0.0f;
	float BrokenDownTimeScaleOverride = 0.0f;
	FGeneratedEventScript_ID RescueEvent;
	int32 MinSaveVersion = 0;
};

/** A copy of the row of "GlobalCommunityChallengeSettings". */
struct FGlobalCommunityChallengeSetting
{
	FGlobalCommunityChallengeSetting() = default;
	explicit FGlobalCommunityChallengeSetting(const GlobalCommunityChallengeSettingsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FCommunityChallengePeriodSetting_ID GoldConfiguration;
	int32 CentralWagonTarget = 1;
	FWagon_ID CentralWagonReward;
	int32 UnionWagonTarget = 1;
	FWagon_ID UnionWagonReward;
	int32 TranscontinentalWagonTarget = 1;
	FWagon_ID TranscontinentalWagonReward;
	FGuidebookAchievement_ID PersonalProgressAchievement;
	FGuidebookAchievement_ID WiningTeamAchievement;
};

/** A copy of the row of "GlobalDemoSettings". */
struct FGlobalDemoSetting
{
	FGlobalDemoSetting() = default;
	explicit FGlobalDemoSetting(const GlobalDemoSettingsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FScenario_ID DemoScenario;
};

/** A copy of the row of "GlobalWeeklyChallenges". */
struct FGlobalWeeklyChallenge
{
	FGlobalWeeklyChallenge() = default;
	explicit FGlobalWeeklyChallenge(const GlobalWeeklyChallengesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FScenario_ID WeeklyChallengeScenario;
	FString NotificationEarliestLocalTime;
	FString NotificationLatestLocalTime;
	FString StartUTC;
	FString Duration;
	FString Frequency;
};

/** A copy of a row of "ScenarioExcludeScoreTypes". */
struct FScenarioExcludeScoreType
{
	FScenarioExcludeScoreType() = default;
	explicit FScenarioExcludeScoreType(const ScenarioExcludeScoreTypesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FScenario_ID Scenario; // key part 1
	EScoreTypes ScoreType{}; // key part 2
};

/** A copy of the row of "GlobalZenSettings". */
struct FGlobalZenSetting
{
	FGlobalZenSetting() = default;
	explicit FGlobalZenSetting(const GlobalZenSettingsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FContractModifierSet_ID ZenModifiers;
	FScenario_ID DavidoviDavuvScenario;
	FEventTagFilterGroupName_ID EventTagRequirements;
};

/** A copy of a row of "WeeklyChallenges". */
struct FWeeklyChallenge
{
	FWeeklyChallenge() = default;
	explicit FWeeklyChallenge(const WeeklyChallengesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	FScenario_ID Scenario;
	FText NotificationTitle; // the database text of the stored key
	FText NotificationBody; // the database text of the stored key
	FWeeklyRewardGroup_ID RewardGroup;
	int32 Tier1Score = 0;
	int32 Tier2Score = 0;
	int32 Tier3Score = 0;
	ELeaderboards LeaderboardID{};
};

/** A copy of a row of "WeeklyChallengeQueueItems". */
struct FWeeklyChallengeQueueItem
{
	FWeeklyChallengeQueueItem() = default;
	explicit FWeeklyChallengeQueueItem(const WeeklyChallengeQueueItemsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	int32 Order = 0; // key
	FWeeklyChallenge_ID Challenge;
};

/** A copy of a row of "ScenarioDiscoveredWaypoints". */
struct FScenarioDiscoveredWaypoint
{
	FScenarioDiscoveredWaypoint() = default;
	explicit FScenarioDiscoveredWaypoint(const ScenarioDiscoveredWaypointsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FScenario_ID Name; // key part 1
	FWaypoint_ID Waypoint; // key part 2
};

/** A copy of a row of "ScenarioMapWaypoints". */
struct FScenarioMapWaypoint
{
	FScenarioMapWaypoint() = default;
	explicit FScenarioMapWaypoint(const ScenarioMapWaypointsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FScenario_ID Name; // key part 1
	FWaypointMap_ID Map; // key part 2
	int32 MapVariant = 0; // key part 3
	FWaypointNode_ID Node; // key part 4
	FWaypoint_ID Waypoint;
};

/** A copy of a row of "Contracts". */
struct FContract
{
	FContract() = default;
	explicit FContract(const ContractsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	FScenario_ID BaseScenario;
	bool bWeatherDynamicEnabled = false;
	FWeatherProfile_ID DefaultWeather;
	float WeatherDayChangeChance = 0.0f;
	FLocation_ID StartLocation;
	FLocation_ID EndLocation;
	FContractModifierSet_ID Modifier1;
	FContractModifierSet_ID Modifier2;
	FContractModifierSet_ID Modifier3;
	FContractModifierSet_ID Modifier4;
	float ScoreMultiplier = 0.0f;
	float XPMultiplier = 0.0f;
	int32 RequiredScore = 0;
	int32 GalleryTokensAwarded = 0;
	bool bUseRandomSeed = false;
	FText NotificationTitle; // the database text of the stored key
	FText NotificationDescription; // the database text of the stored key
};

/** A copy of a row of "ContractExcludeScoreTypes". */
struct FContractExcludeScoreType
{
	FContractExcludeScoreType() = default;
	explicit FContractExcludeScoreType(const ContractExcludeScoreTypesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FContract_ID Contract; // key part 1
	EScoreTypes ScoreType{}; // key part 2
};

/** A copy of a row of "ContractSchedules". */
struct FContractSchedule
{
	FContractSchedule() = default;
	explicit FContractSchedule(const ContractSchedulesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString StartDate; // key
	float LengthHours = 1.0f;
	EEventFrequency Frequency{};
	int32 FrequencyPeriod = 1;
	FContract_ID Contract;
};

/** A copy of a row of "UnlockableContracts". */
struct FUnlockableContract
{
	FUnlockableContract() = default;
	explicit FUnlockableContract(const UnlockableContractsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	int32 OrderIndex = 0;
	FString Name; // key
	EUnlockableContractType Type{};
	bool bWeatherDynamicEnabled = false;
	FWeatherProfile_ID DefaultWeather;
	float WeatherDayChangeChance = 0.0f;
	int32 Elite = 0;
	int32 GalleryTokensPrice = 0;
	int32 ContractsUnlockCost = 0;
	FContractBountyConditionSet_ID BountyCondition1;
	FContractBountyConditionSet_ID BountyCondition2;
	FContractBountyConditionSet_ID BountyCondition3;
	int32 BountyGalleryTokensAwarded = 0;
	FContract_ID Contract;
};

/** A copy of a row of "ScenarioRoutes". */
struct FScenarioRoute
{
	FScenarioRoute() = default;
	explicit FScenarioRoute(const ScenarioRoutesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FScenario_ID Name; // key
	FRoute_ID Route;
	float RouteProgress = 0.0f;
	EBreakDown BrokenDown{};
	FGeneratedEventScript_ID OverrideBrokenDownStartDayEvent;
	int32 BrokenDownDays = 0;
	int32 BrokenDownRecoverDays = 0;
};

/** A copy of a row of "ScenarioUnlocks". */
struct FScenarioUnlock
{
	FScenarioUnlock() = default;
	explicit FScenarioUnlock(const ScenarioUnlocksRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FScenario_ID Scenario; // key part 1
	FScenario_ID Unlocks; // key part 2
};

/** A copy of the row of "GlobalItems". */
struct FGlobalItem
{
	FGlobalItem() = default;
	explicit FGlobalItem(const GlobalItemsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FItem_ID WagonWheel;
	FItem_ID WagonAxle;
	FItem_ID WagonTongue;
	FItem_ID MedicineLarge;
	FItem_ID MedicineHerbal;
	FItem_ID Coffee;
	FItem_ID Money;
	FItem_ID Ammo;
	FItem_ID TrailMap;
	FItem_ID HymnBook;
	FItem_ID Bait;
	FItem_ID Harmonica;
	FItem_ID Nitro;
	FItem_ID Clothes;
	FItem_ID Toolbox;
};

/** A copy of the row of "GlobalAchievements". */
struct FGlobalAchievement
{
	FGlobalAchievement() = default;
	explicit FGlobalAchievement(const GlobalAchievementsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FGuidebookAchievement_ID AnimalsCollectedAchievement;
	FGuidebookAchievement_ID SkillsRaisedAchievement;
	FGuidebookAchievement_ID AllSkillsDiscovered;
	FGuidebookAchievement_ID FoodConsumedAchievement;
	FGuidebookAchievement_ID MoneySpentAchievement;
	FGuidebookAchievement_ID TravelAchievement;
	FGuidebookAchievement_ID WagonRepair;
	FGuidebookAchievement_ID DifferentWagons;
	FGuidebookAchievement_ID CustomEpitaphAchievement;
	FGuidebookAchievement_ID TrophyFish;
	FGuidebookAchievement_ID FishTotal1;
	FGuidebookAchievement_ID FishTotal2;
	FGuidebookAchievement_ID LakeFish;
	FGuidebookAchievement_ID CoolDown;
	FGuidebookAchievement_ID MidasTouch;
	FGuidebookAchievement_ID Smithereens;
	FGuidebookAchievement_ID CantEatIt;
};

/** A copy of the row of "GlobalNulls". */
struct FGlobalNull
{
	FGlobalNull() = default;
	explicit FGlobalNull(const GlobalNullsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FQuest_ID Quest;
	FGeneratedEventScript_ID Script;
	FWagon_ID Wagon;
	FWaypoint_ID Waypoint;
	FStatChangeType_ID StatChangeType;
	FScenario_ID Scenario;
	FScenarioType_ID ScenarioType;
	FShop_ID Shop;
	FLeg_ID Leg;
	FGuidebookAchievement_ID GuidebookAchievement;
	FSkyProfile_ID SkyProfile;
	FWeatherProfile_ID WeatherProfile;
	FRoute_ID Route;
	FAchievementNotificationGroup_ID AchievementNotificationGroup;
	FFishingFishGroup_ID FishingFishGroup;
	FRegion_ID Region;
};

/** A copy of a row of "ScenarioCharacters". */
struct FScenarioCharacter
{
	FScenarioCharacter() = default;
	explicit FScenarioCharacter(const ScenarioCharactersRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FScenario_ID Name; // key
	FScenarioCharacterType_ID Character1;
	FScenarioCharacterStatuse_ID Character1Status;
	FScenarioStatusEffectType_ID Character1Effects;
	FScenarioStatRevealType_ID Character1Reveals;
	FScenarioCharacterType_ID Character2;
	FScenarioCharacterStatuse_ID Character2Status;
	FScenarioStatusEffectType_ID Character2Effects;
	FScenarioStatRevealType_ID Character2Reveals;
	FScenarioCharacterType_ID Character3;
	FScenarioCharacterStatuse_ID Character3Status;
	FScenarioStatusEffectType_ID Character3Effects;
	FScenarioStatRevealType_ID Character3Reveals;
	FScenarioCharacterType_ID Character4;
	FScenarioCharacterStatuse_ID Character4Status;
	FScenarioStatusEffectType_ID Character4Effects;
	FScenarioStatRevealType_ID Character4Reveals;
};

/** A copy of a row of "DebugProfiles". */
struct FDebugProfile
{
	FDebugProfile() = default;
	explicit FDebugProfile(const DebugProfilesRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FString Name; // key
	FScenario_ID Scenario;
	FLocation_ID StartLocation;
	float StartDistance = 0.0f;
	FDebugCharacter_ID Character1;
	FDebugCharacterStatus_ID Character1Status;
	FDebugCharacter_ID Character2;
	FDebugCharacterStatus_ID Character2Status;
	FDebugCharacter_ID Character3;
	FDebugCharacterStatus_ID Character3Status;
	FDebugCharacter_ID Character4;
	FDebugCharacterStatus_ID Character4Status;
	FWagon_ID Wagon;
	FDebugItemGroupName_ID Items;
	int32 StartYear = 1800;
	EMonths StartMonth{};
	int32 StartDay = 1;
	int32 StartHour = 0;
	FPace_ID Pace;
	bool bUseGravestone1 = false;
	FDebugGravestone_ID Gravestone1;
	bool bUseGravestone2 = false;
	FDebugGravestone_ID Gravestone2;
	int32 PlayerXP = 0;
	int32 HighScoreTravel = 0;
	int32 HighScoreTime = 0;
	int32 HighScoreCharacter = 0;
	int32 HighScoreMoney = 0;
	int32 HighScoreFinalLocation = 0;
	int32 HighScoreSpecial = 0;
	int32 HighScoreTotal = 0;
	int32 TotalScore = 0;
	int32 TimePlayed = 0;
	int32 SuccessfulEmigrantCount = 0;
	int32 AttemptCount = 0;
	int32 SuccessfulAttemptCount = 0;
	int32 ShortestRun = 0;
	int32 LongestRun = 0;
	int32 EventsCompleteCount = 0;
	int32 DeathCount = 0;
	int32 DysenteryDeathCount = 0;
	FDebugGuidebookAchievementGroup_ID GuidebookAchievements;
	int32 RouteChallengesCompleteSinceLastFort = 0;
	FDebugLegLeastDay_ID DebugLegLeastDays;
	int32 LegRouteChallengesAttempted = 0;
	int32 LegRouteChallengesComplete = 0;
	int32 LegDays = 0;
	int32 LegScore = 0;
};

/** A copy of the row of "Globals". */
struct FGlobal
{
	FGlobal() = default;
	explicit FGlobal(const GlobalsRow& Row);
	/** The struct's properties, for code that walks them (the row dump, the tests). */
	static const FDatabaseAccessStruct& Describe();

	FScenario_ID TrekwoodScenario;
	FScenario_ID TrekwoodEasyScenario;
	FScenario_ID TrekwoodHardScenario;
	FScenario_ID StartUnlockScenario;
	FLocation_ID StartLocation;
	FLocation_ID FinalLocation;
	int32 YearWildlifeLossStart = 0;
	int32 TimeScale = 1;
	EMonths WinterMonth{};
	int32 WinterDay = 1;
	int32 WinterPreDays = 0;
	EMonths ArrivalMonth{};
	int32 ArrivalDay = 0;
	float TimeEventTriggerMin = 0.0f;
	float TimeEventTriggerMax = 0.0f;
	float TimeEventPostWaypointMin = 0.0f;
	float TimeBrokenDownEventTriggerMin = 0.0f;
	float TimeBrokenDownEventTriggerMax = 0.0f;
	FPace_ID DefaultPace;
	float StaminaGainRestingPercent = 0.0f;
	float StaminaStarvingRestAdjustPercent = 0.0f;
	FRation_ID DefaultRation;
	float StarvingMoraleLoss = 0.0f;
	FGeneratedEventScript_ID StartDayEvent;
	FGeneratedEventScript_ID BrokenDownStartDayEvent;
	FGeneratedEventScript_ID CharacterDeathEvent;
	FGeneratedEventScript_ID CharacterLeaveEvent;
	FGeneratedEventScript_ID CharacterRejoinEvent;
	FGeneratedEventScript_ID GravestoneEvent;
	FString OxenVisualLink;
	float TravelDialogTriggerMin = 0.0f;
	float TravelDialogTriggerMax = 0.0f;
	float BufferTimeBeforeTravelDialog = 0.0f;
	FWaypointNode_ID WaypointNodeStart;
	FWaypointNode_ID WaypointNodeEnd;
	float WaypointPostLocationDistance = 0.0f;
	float LocationPaddingForSpawnModelEvent = 0.0f;
	float BrokenDownTimeScale = 0.1f;
	int32 BrokenDownRecoverDays = 0;
	FGeneratedEventScript_ID RepairWagonEvent;
	FGeneratedEventScript_ID BrokenDownRecoverEvent;
	float WagonWearLimit = 0.0f;
	FGeneratedEventScript_ID WagonWearBreakdownEvent;
	FGeneratedEventScript_ID WagonWearFalloutEvent;
	FGeneratedEventScript_ID KillPartyEvent;
	FGeneratedEventScript_ID QuestDebugEvent;
	float MaxSpeechBubbleWaitTime = 0.0f;
	float BlackScreenWeatherTransitionTime = 0.0f;
};
