// Generated from the game database schema by Schema/GameDB/generate.py; do not edit.

#include "GameDB/GameDBLookups.h"

#include "GameDB/GameDBLookup.h"

#include <string_view>

bool FindCameraTypesRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&CameraTypesRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.CameraTypes, OutRowIndex, std::string_view(Name));
}

bool FindCharacterClassesRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&CharacterClassesRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.CharacterClasses, OutRowIndex, std::string_view(Name));
}

bool FindCharacterNamesRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&CharacterNamesRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.CharacterNames, OutRowIndex, std::string_view(Name));
}

bool FindCharacterVisualDetailsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&CharacterVisualDetailsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.CharacterVisualDetails, OutRowIndex, std::string_view(Name));
}

bool FindCollectableAnimalsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&CollectableAnimalsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.CollectableAnimals, OutRowIndex, std::string_view(Name));
}

bool FindCommunityChallengePeriodSettingsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&CommunityChallengePeriodSettingsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.CommunityChallengePeriodSettings, OutRowIndex, std::string_view(Name));
}

bool FindCommunityGoalsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&CommunityGoalsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.CommunityGoals, OutRowIndex, std::string_view(Name));
}

bool FindContractBountyConditionSetsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&ContractBountyConditionSetsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.ContractBountyConditionSets, OutRowIndex, std::string_view(Name));
}

bool FindContractBountyConditionsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&ContractBountyConditionsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.ContractBountyConditions, OutRowIndex, std::string_view(Name));
}

bool FindContractsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&ContractsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.Contracts, OutRowIndex, std::string_view(Name));
}

bool FindCryptidsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&CryptidsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.Cryptids, OutRowIndex, std::string_view(Name));
}

bool FindDebugEventTypesRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&DebugEventTypesRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.DebugEventTypes, OutRowIndex, std::string_view(Name));
}

bool FindDebugProfilesRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&DebugProfilesRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.DebugProfiles, OutRowIndex, std::string_view(Name));
}

bool FindEventCategoriesRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&EventCategoriesRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.EventCategories, OutRowIndex, std::string_view(Name));
}

bool FindEventControlFlagsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&EventControlFlagsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.EventControlFlags, OutRowIndex, std::string_view(Name));
}

bool FindEventStylesRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&EventStylesRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.EventStyles, OutRowIndex, std::string_view(Name));
}

bool FindEventTagsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&EventTagsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.EventTags, OutRowIndex, std::string_view(Name));
}

bool FindFishingEnvironmentsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&FishingEnvironmentsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.FishingEnvironments, OutRowIndex, std::string_view(Name));
}

bool FindFishingFishGroupsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&FishingFishGroupsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.FishingFishGroups, OutRowIndex, std::string_view(Name));
}

bool FindFishingFisherVisualsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&FishingFisherVisualsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.FishingFisherVisuals, OutRowIndex, std::string_view(Name));
}

bool FindFishingFishsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&FishingFishsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.FishingFishs, OutRowIndex, std::string_view(Name));
}

bool FindGalleryItemsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&GalleryItemsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.GalleryItems, OutRowIndex, std::string_view(Name));
}

bool FindGameCenterAchievementsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&GameCenterAchievementsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.GameCenterAchievements, OutRowIndex, std::string_view(Name));
}

bool FindGeneratedEventScriptsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&GeneratedEventScriptsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.GeneratedEventScripts, OutRowIndex, std::string_view(Name));
}

bool FindGeneratedHuntingArenasRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&GeneratedHuntingArenasRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.GeneratedHuntingArenas, OutRowIndex, std::string_view(Name));
}

bool FindGuidebookAchievementsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&GuidebookAchievementsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.GuidebookAchievements, OutRowIndex, std::string_view(Name));
}

bool FindHuntingAnimalsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&HuntingAnimalsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.HuntingAnimals, OutRowIndex, std::string_view(Name));
}

bool FindHuntingAnimalsGroupsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&HuntingAnimalsGroupsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.HuntingAnimalsGroups, OutRowIndex, std::string_view(Name));
}

bool FindHuntingSpawningSettingsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&HuntingSpawningSettingsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.HuntingSpawningSettings, OutRowIndex, std::string_view(Name));
}

bool FindHuntingVisualsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&HuntingVisualsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.HuntingVisuals, OutRowIndex, std::string_view(Name));
}

bool FindItemsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&ItemsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.Items, OutRowIndex, std::string_view(Name));
}

bool FindLegsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&LegsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.Legs, OutRowIndex, std::string_view(Name));
}

bool FindLocationsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&LocationsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.Locations, OutRowIndex, std::string_view(Name));
}

bool FindNotificationsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&NotificationsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.Notifications, OutRowIndex, std::string_view(Name));
}

bool FindPredefinedEpitaphLanguagesRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&PredefinedEpitaphLanguagesRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.PredefinedEpitaphLanguages, OutRowIndex, std::string_view(Name));
}

bool FindPredefinedEpitaphsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&PredefinedEpitaphsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.PredefinedEpitaphs, OutRowIndex, std::string_view(Name));
}

bool FindQuestsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&QuestsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.Quests, OutRowIndex, std::string_view(Name));
}

bool FindRaftsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&RaftsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.Rafts, OutRowIndex, std::string_view(Name));
}

bool FindRegionsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&RegionsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.Regions, OutRowIndex, std::string_view(Name));
}

bool FindRiverCrossingsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&RiverCrossingsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.RiverCrossings, OutRowIndex, std::string_view(Name));
}

bool FindRouteChallengesRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&RouteChallengesRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.RouteChallenges, OutRowIndex, std::string_view(Name));
}

bool FindRoutesRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&RoutesRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.Routes, OutRowIndex, std::string_view(Name));
}

bool FindScenarioTypesRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&ScenarioTypesRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.ScenarioTypes, OutRowIndex, std::string_view(Name));
}

bool FindScenariosRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&ScenariosRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.Scenarios, OutRowIndex, std::string_view(Name));
}

bool FindScriptConstantsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&ScriptConstantsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.ScriptConstants, OutRowIndex, std::string_view(Name));
}

bool FindSkillCheckDifficultiesRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&SkillCheckDifficultiesRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.SkillCheckDifficulties, OutRowIndex, std::string_view(Name));
}

bool FindSkyProfilesRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&SkyProfilesRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.SkyProfiles, OutRowIndex, std::string_view(Name));
}

bool FindStatChangeTypesRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&StatChangeTypesRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.StatChangeTypes, OutRowIndex, std::string_view(Name));
}

bool FindStatusEffectsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&StatusEffectsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.StatusEffects, OutRowIndex, std::string_view(Name));
}

bool FindUnlockableContractsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&UnlockableContractsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.UnlockableContracts, OutRowIndex, std::string_view(Name));
}

bool FindWagonsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&WagonsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.Wagons, OutRowIndex, std::string_view(Name));
}

bool FindWaypointMapsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&WaypointMapsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.WaypointMaps, OutRowIndex, std::string_view(Name));
}

bool FindWaypointNodesRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&WaypointNodesRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.WaypointNodes, OutRowIndex, std::string_view(Name));
}

bool FindWaypointsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&WaypointsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.Waypoints, OutRowIndex, std::string_view(Name));
}

bool FindWeatherProfilesRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&WeatherProfilesRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.WeatherProfiles, OutRowIndex, std::string_view(Name));
}

bool FindWeatherSpecificEventsRowIndex(const GameDB& Db, const char* Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TBytes<&WeatherSpecificEventsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.WeatherSpecificEvents, OutRowIndex, std::string_view(Name));
}

bool FindCharacterClassesForScenariosRowIndex(const GameDB& Db, uint32 Class, uint32 Scenario, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TU32<&CharacterClassesForScenariosRow::Class>, GameDBKey::TU32<&CharacterClassesForScenariosRow::Scenario>>;
	return FindGameDBRowIndex<FKey>(Db.CharacterClassesForScenarios, OutRowIndex, Class, Scenario);
}

bool FindClassVisualVariantsRowIndex(const GameDB& Db, uint32 Name, uint32 Visual, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TU32<&ClassVisualVariantsRow::Name>, GameDBKey::TU32<&ClassVisualVariantsRow::Visual>>;
	return FindGameDBRowIndex<FKey>(Db.ClassVisualVariants, OutRowIndex, Name, Visual);
}

bool FindCollectableAnimalRegionFrequenciesRowIndex(const GameDB& Db, uint32 Region, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TU32<&CollectableAnimalRegionFrequenciesRow::Region>>;
	return FindGameDBRowIndex<FKey>(Db.CollectableAnimalRegionFrequencies, OutRowIndex, Region);
}

bool FindCollectableAnimalScenarioFrequenciesRowIndex(const GameDB& Db, uint32 ScenarioType, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TU32<&CollectableAnimalScenarioFrequenciesRow::ScenarioType>>;
	return FindGameDBRowIndex<FKey>(Db.CollectableAnimalScenarioFrequencies, OutRowIndex, ScenarioType);
}

bool FindCollectableAnimalSpawnRegionsRowIndex(const GameDB& Db, uint32 Region, uint32 Animal, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TU32<&CollectableAnimalSpawnRegionsRow::Region>, GameDBKey::TU32<&CollectableAnimalSpawnRegionsRow::Animal>>;
	return FindGameDBRowIndex<FKey>(Db.CollectableAnimalSpawnRegions, OutRowIndex, Region, Animal);
}

bool FindCollectableAnimalVariantsRowIndex(const GameDB& Db, uint32 Variant, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TU32<&CollectableAnimalVariantsRow::Variant>>;
	return FindGameDBRowIndex<FKey>(Db.CollectableAnimalVariants, OutRowIndex, Variant);
}

bool FindDebugEventsRowIndex(const GameDB& Db, uint32 Name, uint32 Type, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TU32<&DebugEventsRow::Name>, GameDBKey::TU32<&DebugEventsRow::Type>>;
	return FindGameDBRowIndex<FKey>(Db.DebugEvents, OutRowIndex, Name, Type);
}

bool FindDifficultySettingsRowIndex(const GameDB& Db, uint32 Difficulty, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TU32<&DifficultySettingsRow::Difficulty>>;
	return FindGameDBRowIndex<FKey>(Db.DifficultySettings, OutRowIndex, Difficulty);
}

bool FindEventCategoryEventsRowIndex(const GameDB& Db, uint32 Category, uint32 EventToPlay, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TU32<&EventCategoryEventsRow::Category>, GameDBKey::TU32<&EventCategoryEventsRow::EventToPlay>>;
	return FindGameDBRowIndex<FKey>(Db.EventCategoryEvents, OutRowIndex, Category, EventToPlay);
}

bool FindEventCategoryScenarioModifiersRowIndex(const GameDB& Db, uint32 ScenarioType, uint32 Category, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TU32<&EventCategoryScenarioModifiersRow::ScenarioType>, GameDBKey::TU32<&EventCategoryScenarioModifiersRow::Category>>;
	return FindGameDBRowIndex<FKey>(Db.EventCategoryScenarioModifiers, OutRowIndex, ScenarioType, Category);
}

bool FindEventVisualSpawnOnlyExcludedRoutesRowIndex(const GameDB& Db, uint32 ExcludedRoute, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TU32<&EventVisualSpawnOnlyExcludedRoutesRow::ExcludedRoute>>;
	return FindGameDBRowIndex<FKey>(Db.EventVisualSpawnOnlyExcludedRoutes, OutRowIndex, ExcludedRoute);
}

bool FindFishingFishOnRouteAchievementsRowIndex(const GameDB& Db, uint32 Fish, uint32 Route, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TU32<&FishingFishOnRouteAchievementsRow::Fish>, GameDBKey::TU32<&FishingFishOnRouteAchievementsRow::Route>>;
	return FindGameDBRowIndex<FKey>(Db.FishingFishOnRouteAchievements, OutRowIndex, Fish, Route);
}

bool FindFishingSkillSettingsRowIndex(const GameDB& Db, uint32 FishingSkillLevel, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TU32<&FishingSkillSettingsRow::FishingSkillLevel>>;
	return FindGameDBRowIndex<FKey>(Db.FishingSkillSettings, OutRowIndex, FishingSkillLevel);
}

bool FindForlornStatusChancesRowIndex(const GameDB& Db, uint32 MoraleLevel, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TU32<&ForlornStatusChancesRow::MoraleLevel>>;
	return FindGameDBRowIndex<FKey>(Db.ForlornStatusChances, OutRowIndex, MoraleLevel);
}

bool FindHuntingSkillSettingsRowIndex(const GameDB& Db, uint32 HuntingSkillLevel, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TU32<&HuntingSkillSettingsRow::HuntingSkillLevel>>;
	return FindGameDBRowIndex<FKey>(Db.HuntingSkillSettings, OutRowIndex, HuntingSkillLevel);
}

bool FindHuntingWaypointsRowIndex(const GameDB& Db, uint32 Type, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TU32<&HuntingWaypointsRow::Type>>;
	return FindGameDBRowIndex<FKey>(Db.HuntingWaypoints, OutRowIndex, Type);
}

bool FindIllnessHygieneLevelsRowIndex(const GameDB& Db, uint32 Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TU32<&IllnessHygieneLevelsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.IllnessHygieneLevels, OutRowIndex, Name);
}

bool FindItemUsesRowIndex(const GameDB& Db, uint32 Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TU32<&ItemUsesRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.ItemUses, OutRowIndex, Name);
}

bool FindLegLocationsRowIndex(const GameDB& Db, uint32 Name, uint32 Location, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TU32<&LegLocationsRow::Name>, GameDBKey::TU32<&LegLocationsRow::Location>>;
	return FindGameDBRowIndex<FKey>(Db.LegLocations, OutRowIndex, Name, Location);
}

bool FindLocationRiverCrossingsRowIndex(const GameDB& Db, uint32 Location, uint32 Section, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TU32<&LocationRiverCrossingsRow::Location>, GameDBKey::TU32<&LocationRiverCrossingsRow::Section>>;
	return FindGameDBRowIndex<FKey>(Db.LocationRiverCrossings, OutRowIndex, Location, Section);
}

bool FindPacesRowIndex(const GameDB& Db, uint32 Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TU32<&PacesRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.Paces, OutRowIndex, Name);
}

bool FindQuestStartEventsRowIndex(const GameDB& Db, uint32 Quest, uint32 StartEvent, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TU32<&QuestStartEventsRow::Quest>, GameDBKey::TU32<&QuestStartEventsRow::StartEvent>>;
	return FindGameDBRowIndex<FKey>(Db.QuestStartEvents, OutRowIndex, Quest, StartEvent);
}

bool FindQuestVariablesRowIndex(const GameDB& Db, uint32 Quest, const char* VariableName, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TU32<&QuestVariablesRow::Quest>, GameDBKey::TBytes<&QuestVariablesRow::VariableName>>;
	return FindGameDBRowIndex<FKey>(Db.QuestVariables, OutRowIndex, Quest, std::string_view(VariableName));
}

bool FindRationsRowIndex(const GameDB& Db, uint32 Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TU32<&RationsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.Rations, OutRowIndex, Name);
}

bool FindRiverCurrentDisplayNamesRowIndex(const GameDB& Db, uint32 Current, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TU32<&RiverCurrentDisplayNamesRow::Current>>;
	return FindGameDBRowIndex<FKey>(Db.RiverCurrentDisplayNames, OutRowIndex, Current);
}

bool FindRiverSurfaceDisplayNamesRowIndex(const GameDB& Db, uint32 Current, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TU32<&RiverSurfaceDisplayNamesRow::Current>>;
	return FindGameDBRowIndex<FKey>(Db.RiverSurfaceDisplayNames, OutRowIndex, Current);
}

bool FindScenarioCharactersRowIndex(const GameDB& Db, uint32 Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TU32<&ScenarioCharactersRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.ScenarioCharacters, OutRowIndex, Name);
}

bool FindScenarioRoutesRowIndex(const GameDB& Db, uint32 Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TU32<&ScenarioRoutesRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.ScenarioRoutes, OutRowIndex, Name);
}

bool FindSettingsDefaultsRowIndex(const GameDB& Db, uint32 Section, uint32 Key, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TU32<&SettingsDefaultsRow::Section>, GameDBKey::TU32<&SettingsDefaultsRow::Key>>;
	return FindGameDBRowIndex<FKey>(Db.SettingsDefaults, OutRowIndex, Section, Key);
}

bool FindShopStarterKitsShopsRowIndex(const GameDB& Db, uint32 Shop, uint32 Kit, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TU32<&ShopStarterKitsShopsRow::Shop>, GameDBKey::TU32<&ShopStarterKitsShopsRow::Kit>>;
	return FindGameDBRowIndex<FKey>(Db.ShopStarterKitsShops, OutRowIndex, Shop, Kit);
}

bool FindSkillCheckChancesRowIndex(const GameDB& Db, int32 SkillLevel, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TI32<&SkillCheckChancesRow::SkillLevel>>;
	return FindGameDBRowIndex<FKey>(Db.SkillCheckChances, OutRowIndex, SkillLevel);
}

bool FindSkillCheckDifficultyShiftsRowIndex(const GameDB& Db, uint32 Stat, uint32 Difficulty, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TU32<&SkillCheckDifficultyShiftsRow::Stat>, GameDBKey::TU32<&SkillCheckDifficultyShiftsRow::Difficulty>>;
	return FindGameDBRowIndex<FKey>(Db.SkillCheckDifficultyShifts, OutRowIndex, Stat, Difficulty);
}

bool FindSkillCheckStatImprovementChancesRowIndex(const GameDB& Db, uint32 CurrentSkillLevel, uint32 Difficulty, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TU32<&SkillCheckStatImprovementChancesRow::CurrentSkillLevel>, GameDBKey::TU32<&SkillCheckStatImprovementChancesRow::Difficulty>>;
	return FindGameDBRowIndex<FKey>(Db.SkillCheckStatImprovementChances, OutRowIndex, CurrentSkillLevel, Difficulty);
}

bool FindStatChangeVisualsRowIndex(const GameDB& Db, uint32 Name, uint32 Stat, uint8 bIsPositive, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TU32<&StatChangeVisualsRow::Name>, GameDBKey::TU32<&StatChangeVisualsRow::Stat>, GameDBKey::TU8<&StatChangeVisualsRow::bIsPositive>>;
	return FindGameDBRowIndex<FKey>(Db.StatChangeVisuals, OutRowIndex, Name, Stat, bIsPositive);
}

bool FindStatSettingsRowIndex(const GameDB& Db, uint32 Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TU32<&StatSettingsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.StatSettings, OutRowIndex, Name);
}

bool FindStatusEffectDurationsRowIndex(const GameDB& Db, uint32 Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TU32<&StatusEffectDurationsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.StatusEffectDurations, OutRowIndex, Name);
}

bool FindTraitSettingsRowIndex(const GameDB& Db, uint32 Name, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TU32<&TraitSettingsRow::Name>>;
	return FindGameDBRowIndex<FKey>(Db.TraitSettings, OutRowIndex, Name);
}

bool FindWaypointConnectionsRowIndex(const GameDB& Db, uint32 Map, uint32 Start, uint32 End, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TU32<&WaypointConnectionsRow::Map>, GameDBKey::TU32<&WaypointConnectionsRow::Start>, GameDBKey::TU32<&WaypointConnectionsRow::End>>;
	return FindGameDBRowIndex<FKey>(Db.WaypointConnections, OutRowIndex, Map, Start, End);
}

bool FindWeatherMinigameBadLookingsRowIndex(const GameDB& Db, uint32 Minigame, uint32 BadLookingWeather, uint32& OutRowIndex)
{
	using FKey = TGameDBKey<GameDBKey::TU32<&WeatherMinigameBadLookingsRow::Minigame>, GameDBKey::TU32<&WeatherMinigameBadLookingsRow::BadLookingWeather>>;
	return FindGameDBRowIndex<FKey>(Db.WeatherMinigameBadLookings, OutRowIndex, Minigame, BadLookingWeather);
}
