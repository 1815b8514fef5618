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
	std::vector<CameraTypesRow> CameraTypes;
	std::vector<ForlornStatusChancesRow> ForlornStatusChances;
	GlobalLegacyConversionsRow GlobalLegacyConversions;
	GlobalVersionsRow GlobalVersions;
	std::vector<IllnessGroupsRow> IllnessGroups;
	std::vector<IllnessHygieneLevelsRow> IllnessHygieneLevels;
	std::vector<ProductionStatesRow> ProductionStates;
	std::vector<RegionsRow> Regions;
	std::vector<ScenarioInventoryTypesRow> ScenarioInventoryTypes;
	std::vector<ScenarioStatRevealTypesRow> ScenarioStatRevealTypes;
	std::vector<ScenarioStatusEffectTypesRow> ScenarioStatusEffectTypes;
	std::vector<SkillCheckChancesRow> SkillCheckChances;
	std::vector<SkillCheckDifficultiesRow> SkillCheckDifficulties;
	std::vector<SkyProfilesRow> SkyProfiles;
	std::vector<StatChangeTypesRow> StatChangeTypes;
	std::vector<StringProductionStatesRow> StringProductionStates;
	std::vector<WaypointGroupsRow> WaypointGroups;
	std::vector<WaypointMapsRow> WaypointMaps;
	std::vector<WaypointNodesRow> WaypointNodes;
	std::vector<WeatherCategorysRow> WeatherCategorys;
	std::vector<WeatherSpecificEventLimitsRow> WeatherSpecificEventLimits;
	std::vector<AdditionalTraitApplyingConfigsRow> AdditionalTraitApplyingConfigs;
	std::vector<DifficultySettingsRow> DifficultySettings;
	GlobalRestSettingsRow GlobalRestSettings;
	GlobalSkillCheckSettingsRow GlobalSkillCheckSettings;
	GlobalStatChangeTypesRow GlobalStatChangeTypes;
	GlobalTraitSettingsRow GlobalTraitSettings;
	std::vector<ScenarioCharacterStatusesRow> ScenarioCharacterStatuses;
	std::vector<SkillCheckStatImprovementChancesRow> SkillCheckStatImprovementChances;
	std::vector<LocationServicesRow> LocationServices;
	std::vector<PacesRow> Paces;
	std::vector<RationsRow> Rations;
	std::vector<SettingsDefaultsRow> SettingsDefaults;
	std::vector<StatSettingsRow> StatSettings;
	std::vector<TraitEvolutionConfigsRow> TraitEvolutionConfigs;
	std::vector<TraitExclusionsRow> TraitExclusions;
	std::vector<WeatherProfilesRow> WeatherProfiles;
	std::vector<CharacterVisualDetailsRow> CharacterVisualDetails;
	GlobalCamerasRow GlobalCameras;
	std::vector<ScenarioStatRevealsRow> ScenarioStatReveals;
	std::vector<SkillCheckDifficultyShiftsRow> SkillCheckDifficultyShifts;
	std::vector<StatChangeVisualsRow> StatChangeVisuals;
	std::vector<TraitStatCapsRow> TraitStatCaps;
	std::vector<TraitStatModifiersRow> TraitStatModifiers;
	std::vector<WaypointConnectionsRow> WaypointConnections;
	std::vector<CharacterNamesRow> CharacterNames;
	std::vector<ScenarioCharacterStatusStatsRow> ScenarioCharacterStatusStats;
	std::vector<StatusEffectsRow> StatusEffects;
	std::vector<TraitStatAdjustScalesRow> TraitStatAdjustScales;
	std::vector<WeatherMinigameBadLookingsRow> WeatherMinigameBadLookings;
	std::vector<StatusEffectDurationsRow> StatusEffectDurations;
	std::vector<WeatherForRegionsRow> WeatherForRegions;
	std::vector<IllnessGroupValuesRow> IllnessGroupValues;
	std::vector<ScenarioStatusEffectsRow> ScenarioStatusEffects;
	std::vector<StatusEffectStatDurationsRow> StatusEffectStatDurations;
	std::vector<StatusEffectStatStartsRow> StatusEffectStatStarts;
	std::vector<StatusEffectsTraitConfigsRow> StatusEffectsTraitConfigs;
	std::vector<TraitSettingsRow> TraitSettings;
	std::vector<AnimalRelatedTraitConfigsRow> AnimalRelatedTraitConfigs;
	GlobalStatusEffectsRow GlobalStatusEffects;
};
