// Generated from the game database schema by Schema/GameDB/generate.py; do not edit.
#pragma once

// Find<Table>RowIndex: the row of a key, by binary search over the table's sorted vector. Each writes
// OutRowIndex always: the index of the first row with the key, or 0 when no row has it (then it returns
// false). Key parts come in comparison order; a string key is NUL-terminated and never null.

#include "GameDB/GameDB.h"

// "CameraTypes" by Name (byte string).
bool FindCameraTypesRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "CharacterClasses" by Name (byte string).
bool FindCharacterClassesRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "CharacterNames" by Name (byte string).
bool FindCharacterNamesRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "CharacterVisualDetails" by Name (byte string).
bool FindCharacterVisualDetailsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "CollectableAnimals" by Name (byte string).
bool FindCollectableAnimalsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "CommunityChallengePeriodSettings" by Name (byte string).
bool FindCommunityChallengePeriodSettingsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "CommunityGoals" by Name (byte string).
bool FindCommunityGoalsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "ContractBountyConditionSets" by Name (byte string).
bool FindContractBountyConditionSetsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "ContractBountyConditions" by Name (byte string).
bool FindContractBountyConditionsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "Contracts" by Name (byte string).
bool FindContractsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "Cryptids" by Name (byte string).
bool FindCryptidsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "DebugEventTypes" by Name (byte string).
bool FindDebugEventTypesRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "DebugProfiles" by Name (byte string).
bool FindDebugProfilesRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "EventCategories" by Name (byte string).
bool FindEventCategoriesRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "EventControlFlags" by Name (byte string).
bool FindEventControlFlagsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "EventStyles" by Name (byte string).
bool FindEventStylesRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "EventTags" by Name (byte string).
bool FindEventTagsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "FishingEnvironments" by Name (byte string).
bool FindFishingEnvironmentsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "FishingFishGroups" by Name (byte string).
bool FindFishingFishGroupsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "FishingFisherVisuals" by Name (byte string).
bool FindFishingFisherVisualsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "FishingFishs" by Name (byte string).
bool FindFishingFishsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "GalleryItems" by Name (byte string).
bool FindGalleryItemsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "GameCenterAchievements" by Name (byte string).
bool FindGameCenterAchievementsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "GeneratedEventScripts" by Name (byte string).
bool FindGeneratedEventScriptsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "GeneratedHuntingArenas" by Name (byte string).
bool FindGeneratedHuntingArenasRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "GuidebookAchievements" by Name (byte string).
bool FindGuidebookAchievementsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "HuntingAnimals" by Name (byte string).
bool FindHuntingAnimalsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "HuntingAnimalsGroups" by Name (byte string).
bool FindHuntingAnimalsGroupsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "HuntingSpawningSettings" by Name (byte string).
bool FindHuntingSpawningSettingsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "HuntingVisuals" by Name (byte string).
bool FindHuntingVisualsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "Items" by Name (byte string).
bool FindItemsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "Legs" by Name (byte string).
bool FindLegsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "Locations" by Name (byte string).
bool FindLocationsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "Notifications" by Name (byte string).
bool FindNotificationsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "PredefinedEpitaphLanguages" by Name (byte string).
bool FindPredefinedEpitaphLanguagesRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "PredefinedEpitaphs" by Name (byte string).
bool FindPredefinedEpitaphsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "Quests" by Name (byte string).
bool FindQuestsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "Rafts" by Name (byte string).
bool FindRaftsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "Regions" by Name (byte string).
bool FindRegionsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "RiverCrossings" by Name (byte string).
bool FindRiverCrossingsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "RouteChallenges" by Name (byte string).
bool FindRouteChallengesRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "Routes" by Name (byte string).
bool FindRoutesRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "ScenarioTypes" by Name (byte string).
bool FindScenarioTypesRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "Scenarios" by Name (byte string).
bool FindScenariosRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "ScriptConstants" by Name (byte string).
bool FindScriptConstantsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "SkillCheckDifficulties" by Name (byte string).
bool FindSkillCheckDifficultiesRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "SkyProfiles" by Name (byte string).
bool FindSkyProfilesRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "StatChangeTypes" by Name (byte string).
bool FindStatChangeTypesRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "StatusEffects" by Name (byte string).
bool FindStatusEffectsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "UnlockableContracts" by Name (byte string).
bool FindUnlockableContractsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "Wagons" by Name (byte string).
bool FindWagonsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "WaypointMaps" by Name (byte string).
bool FindWaypointMapsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "WaypointNodes" by Name (byte string).
bool FindWaypointNodesRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "Waypoints" by Name (byte string).
bool FindWaypointsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "WeatherProfiles" by Name (byte string).
bool FindWeatherProfilesRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "WeatherSpecificEvents" by Name (byte string).
bool FindWeatherSpecificEventsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex);
// "CharacterClassesForScenarios" by Class (row of "CharacterClasses"), then Scenario (row of "ScenarioTypes").
bool FindCharacterClassesForScenariosRowIndex(const GameDB& Db, uint32 Class, uint32 Scenario, uint32& OutRowIndex);
// "ClassVisualVariants" by Name (row of "CharacterClasses"), then Visual (row of "CharacterVisualDetails").
bool FindClassVisualVariantsRowIndex(const GameDB& Db, uint32 Name, uint32 Visual, uint32& OutRowIndex);
// "CollectableAnimalRegionFrequencies" by Region (row of "Regions").
bool FindCollectableAnimalRegionFrequenciesRowIndex(const GameDB& Db, uint32 Region, uint32& OutRowIndex);
// "CollectableAnimalScenarioFrequencies" by ScenarioType (row of "ScenarioTypes").
bool FindCollectableAnimalScenarioFrequenciesRowIndex(const GameDB& Db, uint32 ScenarioType, uint32& OutRowIndex);
// "CollectableAnimalSpawnRegions" by Region (row of "Regions"), then Animal (row of "CollectableAnimals").
bool FindCollectableAnimalSpawnRegionsRowIndex(const GameDB& Db, uint32 Region, uint32 Animal, uint32& OutRowIndex);
// "CollectableAnimalVariants" by Variant (row of "CollectableAnimals").
bool FindCollectableAnimalVariantsRowIndex(const GameDB& Db, uint32 Variant, uint32& OutRowIndex);
// "DebugEvents" by Name (row of "GeneratedEventScripts"), then Type (row of "DebugEventTypes").
bool FindDebugEventsRowIndex(const GameDB& Db, uint32 Name, uint32 Type, uint32& OutRowIndex);
// "DifficultySettings" by Difficulty (EDifficulty).
bool FindDifficultySettingsRowIndex(const GameDB& Db, uint32 Difficulty, uint32& OutRowIndex);
// "EventCategoryEvents" by Category (row of "EventCategories"), then EventToPlay (row of "GeneratedEventScripts").
bool FindEventCategoryEventsRowIndex(const GameDB& Db, uint32 Category, uint32 EventToPlay, uint32& OutRowIndex);
// "EventCategoryScenarioModifiers" by ScenarioType (row of "ScenarioTypes"), then Category (row of "EventCategories").
bool FindEventCategoryScenarioModifiersRowIndex(const GameDB& Db, uint32 ScenarioType, uint32 Category, uint32& OutRowIndex);
// "EventVisualSpawnOnlyExcludedRoutes" by ExcludedRoute (row of "Routes").
bool FindEventVisualSpawnOnlyExcludedRoutesRowIndex(const GameDB& Db, uint32 ExcludedRoute, uint32& OutRowIndex);
// "FishingFishOnRouteAchievements" by Fish (row of "FishingFishs"), then Route (row of "Routes").
bool FindFishingFishOnRouteAchievementsRowIndex(const GameDB& Db, uint32 Fish, uint32 Route, uint32& OutRowIndex);
// "FishingSkillSettings" by FishingSkillLevel (number).
bool FindFishingSkillSettingsRowIndex(const GameDB& Db, uint32 FishingSkillLevel, uint32& OutRowIndex);
// "ForlornStatusChances" by MoraleLevel (number).
bool FindForlornStatusChancesRowIndex(const GameDB& Db, uint32 MoraleLevel, uint32& OutRowIndex);
// "HuntingSkillSettings" by HuntingSkillLevel (number).
bool FindHuntingSkillSettingsRowIndex(const GameDB& Db, uint32 HuntingSkillLevel, uint32& OutRowIndex);
// "HuntingWaypoints" by Type (EHuntingType).
bool FindHuntingWaypointsRowIndex(const GameDB& Db, uint32 Type, uint32& OutRowIndex);
// "IllnessHygieneLevels" by Name (number).
bool FindIllnessHygieneLevelsRowIndex(const GameDB& Db, uint32 Name, uint32& OutRowIndex);
// "ItemUses" by Name (row of "Items").
bool FindItemUsesRowIndex(const GameDB& Db, uint32 Name, uint32& OutRowIndex);
// "LegLocations" by Name (row of "Legs"), then Location (row of "Locations").
bool FindLegLocationsRowIndex(const GameDB& Db, uint32 Name, uint32 Location, uint32& OutRowIndex);
// "LocationRiverCrossings" by Location (row of "Locations"), then Section (number).
bool FindLocationRiverCrossingsRowIndex(const GameDB& Db, uint32 Location, uint32 Section, uint32& OutRowIndex);
// "Paces" by Name (EPaceTypes).
bool FindPacesRowIndex(const GameDB& Db, uint32 Name, uint32& OutRowIndex);
// "QuestStartEvents" by Quest (row of "Quests"), then StartEvent (row of "GeneratedEventScripts").
bool FindQuestStartEventsRowIndex(const GameDB& Db, uint32 Quest, uint32 StartEvent, uint32& OutRowIndex);
// "QuestVariables" by Quest (row of "Quests"), then VariableName (byte string).
bool FindQuestVariablesRowIndex(const GameDB& Db, uint32 Quest, const char* VariableName, uint32& OutRowIndex);
// "Rations" by Name (ERationTypes).
bool FindRationsRowIndex(const GameDB& Db, uint32 Name, uint32& OutRowIndex);
// "RiverCurrentDisplayNames" by Current (ERiverCurrents).
bool FindRiverCurrentDisplayNamesRowIndex(const GameDB& Db, uint32 Current, uint32& OutRowIndex);
// "RiverSurfaceDisplayNames" by Current (ERiverSurfaces).
bool FindRiverSurfaceDisplayNamesRowIndex(const GameDB& Db, uint32 Current, uint32& OutRowIndex);
// "ScenarioCharacters" by Name (row of "Scenarios").
bool FindScenarioCharactersRowIndex(const GameDB& Db, uint32 Name, uint32& OutRowIndex);
// "ScenarioRoutes" by Name (row of "Scenarios").
bool FindScenarioRoutesRowIndex(const GameDB& Db, uint32 Name, uint32& OutRowIndex);
// "SettingsDefaults" by Section (ESettingsSections), then Key (ESettingsKeys).
bool FindSettingsDefaultsRowIndex(const GameDB& Db, uint32 Section, uint32 Key, uint32& OutRowIndex);
// "ShopStarterKitsShops" by Shop (row of "Shops"), then Kit (row of "ShopStarterKits").
bool FindShopStarterKitsShopsRowIndex(const GameDB& Db, uint32 Shop, uint32 Kit, uint32& OutRowIndex);
// "SkillCheckChances" by SkillLevel (signed number).
bool FindSkillCheckChancesRowIndex(const GameDB& Db, int32 SkillLevel, uint32& OutRowIndex);
// "SkillCheckDifficultyShifts" by Stat (EStats), then Difficulty (row of "SkillCheckDifficulties").
bool FindSkillCheckDifficultyShiftsRowIndex(const GameDB& Db, uint32 Stat, uint32 Difficulty, uint32& OutRowIndex);
// "SkillCheckStatImprovementChances" by CurrentSkillLevel (number), then Difficulty (row of "SkillCheckDifficulties").
bool FindSkillCheckStatImprovementChancesRowIndex(const GameDB& Db, uint32 CurrentSkillLevel, uint32 Difficulty, uint32& OutRowIndex);
// "StatChangeVisuals" by Name (row of "StatChangeTypes"), then Stat (EStats), then bIsPositive (0 or 1).
bool FindStatChangeVisualsRowIndex(const GameDB& Db, uint32 Name, uint32 Stat, uint8 bIsPositive, uint32& OutRowIndex);
// "StatSettings" by Name (EStats).
bool FindStatSettingsRowIndex(const GameDB& Db, uint32 Name, uint32& OutRowIndex);
// "StatusEffectDurations" by Name (row of "StatusEffects").
bool FindStatusEffectDurationsRowIndex(const GameDB& Db, uint32 Name, uint32& OutRowIndex);
// "TraitSettings" by Name (ETraits).
bool FindTraitSettingsRowIndex(const GameDB& Db, uint32 Name, uint32& OutRowIndex);
// "WaypointConnections" by Map (row of "WaypointMaps"), then Start (row of "WaypointNodes"), then End (row of "WaypointNodes").
bool FindWaypointConnectionsRowIndex(const GameDB& Db, uint32 Map, uint32 Start, uint32 End, uint32& OutRowIndex);
// "WeatherMinigameBadLookings" by Minigame (EMinigames), then BadLookingWeather (row of "WeatherProfiles").
bool FindWeatherMinigameBadLookingsRowIndex(const GameDB& Db, uint32 Minigame, uint32 BadLookingWeather, uint32& OutRowIndex);
