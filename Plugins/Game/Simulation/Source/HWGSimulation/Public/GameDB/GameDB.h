// Generated from the game database schema by Schema/GameDB/generate.py; do not edit.
#pragma once

#include "GameDB/GameDBRows.h"
#include "GameDB/GameDBTables.h"

#include <vector>

/**
 * The game database: one member per table that is read, in load order; a sorted vector of rows for a
 * vector table, one inline row for a single-row table. Read-only once loaded.
 */
struct GameDB
{
	std::vector<AchievementNotificationGroupsRow> AchievementNotificationGroups;
	std::vector<CryptidsRow> Cryptids;
	std::vector<EventControlFlagsRow> EventControlFlags;
	std::vector<EventStylesRow> EventStyles;
	std::vector<EventTagFilterGroupNamesRow> EventTagFilterGroupNames;
	std::vector<EventTagsRow> EventTags;
	std::vector<GalleryItemTypesRow> GalleryItemTypes;
	std::vector<GameCenterAchievementsRow> GameCenterAchievements;
	std::vector<GeneratedEventScriptsRow> GeneratedEventScripts;
	std::vector<GeneratedHuntingArenasRow> GeneratedHuntingArenas;
	GlobalHuntingSettingsRow GlobalHuntingSettings;
	GlobalLegacyConversionsRow GlobalLegacyConversions;
	GlobalRaftingSettingsRow GlobalRaftingSettings;
	GlobalRiverCrossingRow GlobalRiverCrossing;
	GlobalScoresRow GlobalScores;
	GlobalVersionsRow GlobalVersions;
	std::vector<HuntingAnimalsGroupsRow> HuntingAnimalsGroups;
	std::vector<HuntingProjectileAnglesRow> HuntingProjectileAngles;
	std::vector<HuntingSkillSettingsRow> HuntingSkillSettings;
	std::vector<HuntingSpawningSettingsRow> HuntingSpawningSettings;
	std::vector<HuntingVisualsRow> HuntingVisuals;
	std::vector<PredefinedEpitaphLanguagesRow> PredefinedEpitaphLanguages;
	std::vector<ProductionStatesRow> ProductionStates;
	std::vector<RaftInitialDamagesRow> RaftInitialDamages;
	std::vector<RaftScoreCurvesRow> RaftScoreCurves;
	std::vector<RaftScoreMultiplierCurvesRow> RaftScoreMultiplierCurves;
	std::vector<RaftsRow> Rafts;
	std::vector<ScriptConstantsRow> ScriptConstants;
	std::vector<StringProductionStatesRow> StringProductionStates;
	std::vector<EpitaphGroupsTableRow> EpitaphGroupsTable;
	std::vector<EventCategoriesRow> EventCategories;
	std::vector<GalleryItemsRow> GalleryItems;
	GlobalDefaultsRow GlobalDefaults;
	GlobalNotificationSettingsRow GlobalNotificationSettings;
	std::vector<HuntingAnimalsRow> HuntingAnimals;
	std::vector<NotificationGroupsRow> NotificationGroups;
	std::vector<RaftSpeedCurvesRow> RaftSpeedCurves;
	std::vector<RaftSpeedTimerMultipliersRow> RaftSpeedTimerMultipliers;
	std::vector<RiverCaulkFiltersRow> RiverCaulkFilters;
	std::vector<RiverCrossingsRow> RiverCrossings;
	std::vector<RiverCurrentRangesRow> RiverCurrentRanges;
	std::vector<RiverFordFiltersRow> RiverFordFilters;
	std::vector<EventTagFilterGroupsRow> EventTagFilterGroups;
	GlobalGalleryItemsRow GlobalGalleryItems;
	std::vector<RiverCurrentDisplayNamesRow> RiverCurrentDisplayNames;
	std::vector<RiverSurfaceDisplayNamesRow> RiverSurfaceDisplayNames;
	std::vector<SettingsDefaultsRow> SettingsDefaults;
	std::vector<EventCategoryEventsRow> EventCategoryEvents;
	std::vector<GuidebookChaptersRow> GuidebookChapters;
	std::vector<HuntingAnimalsGroupMembersRow> HuntingAnimalsGroupMembers;
	std::vector<EventCategoryModifiersRow> EventCategoryModifiers;
	std::vector<NotificationsRow> Notifications;
	std::vector<PredefinedEpitaphsRow> PredefinedEpitaphs;
	GlobalGravestonesRow GlobalGravestones;
	std::vector<GuidebookPagesRow> GuidebookPages;
	std::vector<NotificationOneOffsRow> NotificationOneOffs;
	std::vector<NotificationRecurringsRow> NotificationRecurrings;
	std::vector<GuidebookAchievementsRow> GuidebookAchievements;
	std::vector<CompleteEventCountAchievementsRow> CompleteEventCountAchievements;
	std::vector<ContractAchievmentsRow> ContractAchievments;
	std::vector<FoodConsumedAchievementsRow> FoodConsumedAchievements;
	std::vector<GalleryItemAchievementsRow> GalleryItemAchievements;
	std::vector<GuidebookMetaPercentAchievementsRow> GuidebookMetaPercentAchievements;
	std::vector<ScenarioCompleteAchievementsRow> ScenarioCompleteAchievements;
	std::vector<ScoreAchievementsRow> ScoreAchievements;
	std::vector<WaypointsDiscoveredAchievementsRow> WaypointsDiscoveredAchievements;
	std::vector<CollectableAnimalsRow> CollectableAnimals;
	std::vector<EpitaphUseAchievementsRow> EpitaphUseAchievements;
	std::vector<PlayerRatingsRow> PlayerRatings;
	GlobalCollectableAnimalSettingsRow GlobalCollectableAnimalSettings;
	std::vector<CollectableAnimalVariantsRow> CollectableAnimalVariants;
	GlobalsRouteChallengeRow GlobalsRouteChallenge;
	GlobalAchievementsRow GlobalAchievements;
};
