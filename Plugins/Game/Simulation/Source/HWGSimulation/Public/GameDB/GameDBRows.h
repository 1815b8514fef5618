// Generated from the game database schema by Schema/GameDB/generate.py; do not edit.
#pragma once

// One row type per table of the game database, fields in declared order.

#include "GameDB/InventoryGrid.h"
#include "HWGSimulationTypes.h"

#include <string>
#include <vector>

// "AchievementNotificationGroups": string key; sorted by Name (byte order).
struct AchievementNotificationGroupsRow
{
	std::string Name; // key
};

// "CameraTypes": string key; sorted by Name (byte order).
struct CameraTypesRow
{
	std::string Name; // key
};

// "CommunityGoals": string key; sorted by Name (byte order).
struct CommunityGoalsRow
{
	std::string Name; // key
	std::string VisualLink; // "VisualLink"
};

// "ContractBountyConditionSets": string key; sorted by Name (byte order).
// Named bounty-condition sets; no columns.
struct ContractBountyConditionSetsRow
{
	std::string Name; // key
};

// "ContractModifierSets": string key; sorted by Name (byte order).
// Named modifier sets; no columns.
struct ContractModifierSetsRow
{
	std::string Name; // key
};

// "Cryptids": string key; sorted by Name (byte order).
struct CryptidsRow
{
	std::string Name; // key
	std::string VisualLink; // "VisualLink"
	int32 RequiredEncounters = 0; // "RequiredEncounters"; stored as at least 1
};

// "DebugCharacterStatus": string key; sorted by Name (byte order).
struct DebugCharacterStatusRow
{
	std::string Name; // key
	bool IsDead = false; // "IsDead"; true when 1 or more
	bool IsAbsent = false; // "IsAbsent"; true when 1 or more
};

// "DebugEventTypes": string key; sorted by Name (byte order).
// No columns.
struct DebugEventTypesRow
{
	std::string Name; // key
};

// "DebugGuidebookAchievementGroups": string key; sorted by Name (byte order).
// No columns.
struct DebugGuidebookAchievementGroupsRow
{
	std::string Name; // key
};

// "DebugItemGroupNames": string key; sorted by Name (byte order).
// No columns.
struct DebugItemGroupNamesRow
{
	std::string Name; // key
};

// "DebugLegLeastDays": string key; sorted by Name (byte order).
// No columns.
struct DebugLegLeastDaysRow
{
	std::string Name; // key
};

// "EventControlFlags": string key; sorted by Name (byte order).
// Control flag names; only the first 32 rows in sorted order can serve as flags.
struct EventControlFlagsRow
{
	std::string Name; // key
};

// "EventStyles": string key; sorted by Name (byte order).
struct EventStylesRow
{
	std::string Name; // key
};

// "EventTagFilterGroupNames": string key; sorted by Name (byte order).
struct EventTagFilterGroupNamesRow
{
	std::string Name; // key
};

// "EventTags": string key; sorted by Name (byte order).
struct EventTagsRow
{
	std::string Name; // key
};

// "FishingEnvironments": string key; sorted by Name (byte order).
// Named fishing environments; no columns.
struct FishingEnvironmentsRow
{
	std::string Name; // key
};

// "FishingFishSizes": string key; sorted by Name (byte order).
// Named fish sizes; no columns.
struct FishingFishSizesRow
{
	std::string Name; // key
};

// "FishingFishVisuals": string key; sorted by Name (byte order).
struct FishingFishVisualsRow
{
	std::string Name; // key
	std::string Comment; // "Comment"
};

// "FishingFisherVisuals": string key; sorted by Name (byte order).
// Named fisher visuals; no columns.
struct FishingFisherVisualsRow
{
	std::string Name; // key
};

// "FishingSkillSettings": number key (values below 0 are stored as 0); sorted by FishingSkillLevel (unsigned).
struct FishingSkillSettingsRow
{
	int32 FishingSkillLevel = 0; // key; values below 0 are stored as 0
	float CastLineSpeed = 0.0f; // "CastLineSpeed"; stored as at least 1
	float MovementSpeed = 0.0f; // "MovementSpeed"; values below 0 are stored as 0
	float ReelLineTime = 0.0f; // "ReelLineTime"; values below 0 are stored as 0
	float MoveTime = 0.0f; // "MoveTime"; values below 0 are stored as 0
	float CatchResponseTime = 0.0f; // "CatchResponseTime"; values below 0 are stored as 0
};

// "ForlornStatusChances": number key (values below 0 are stored as 0); sorted by MoraleLevel (unsigned).
struct ForlornStatusChancesRow
{
	int32 MoraleLevel = 0; // key; values below 0 are stored as 0
	float Chance = 0.0f; // "Chance"; values below 0 are stored as 0
};

// "GalleryItemTypes": string key; sorted by Name (byte order).
struct GalleryItemTypesRow
{
	std::string Name; // key
	std::string VisualLink; // "VisualLink"
	int32 UnlockCost = 0; // "UnlockCost"; values below 0 are stored as 0
};

// "GameCenterAchievements": string key; sorted by Name (byte order).
struct GameCenterAchievementsRow
{
	std::string Name; // key
	std::string GameCenterID; // "GameCenterID"
};

// "GeneratedEventScripts": string key; sorted by Name (byte order).
// One event script per row; scripts are loaded in sorted row order with their row index.
struct GeneratedEventScriptsRow
{
	std::string Name; // key
};

// "GeneratedHuntingArenas": string key; sorted by Name (byte order).
struct GeneratedHuntingArenasRow
{
	std::string Name; // key
};

// "GlobalFishingSettings": single row.
struct GlobalFishingSettingsRow
{
	float TurnRate = 0.0f; // "TurnRate"; values below 0 are stored as 0
	float PlayAreaWidth = 1.0f; // "PlayAreaWidth"; stored as at least 1
	float PlayAreaHeight = 1.0f; // "PlayAreaHeight"; stored as at least 1
	float SpawnAreaWidth = 1.0f; // "SpawnAreaWidth"; stored as at least 1
	float SpawnAreaHeight = 1.0f; // "SpawnAreaHeight"; stored as at least 1
	std::string WeeklyRegionStartDate; // "WeeklyRegionStartDate"
};

// "GlobalHuntingSettings": single row.
struct GlobalHuntingSettingsRow
{
	float TurnRate = 0.0f; // "TurnRate"; values below 0 are stored as 0
	float SpawnProjectileTime = 0.0f; // "SpawnProjectileTime"; values below 0 are stored as 0
	float HunterCollisionRadius = 1.0f; // "HunterCollisionRadius"; stored as at least 1
	float ProjectileCollisionRadius = 1.0f; // "ProjectileCollisionRadius"; stored as at least 1
	float ProjectileCollisionOffsetX = 0.0f; // "ProjectileCollisionOffsetX"
	float ProjectileCollisionOffsetY = 0.0f; // "ProjectileCollisionOffsetY"
	float PlayAreaWidth = 1.0f; // "PlayAreaWidth"; stored as at least 1
	float PlayAreaHeight = 1.0f; // "PlayAreaHeight"; stored as at least 1
	float SpawnAreaWidth = 1.0f; // "SpawnAreaWidth"; stored as at least 1
	float SpawnAreaHeight = 1.0f; // "SpawnAreaHeight"; stored as at least 1
	float AnimalFadeTime = 0.0f; // "AnimalFadeTime"; values below 0 are stored as 0
};

// "GlobalLegacyConversions": single row.
struct GlobalLegacyConversionsRow
{
	float GreaseWearEventsToDaysRemainingRatio = 0.0f; // "GreaseWearEventsToDaysRemainingRatio"; values below 0 are stored as 0
};

// "GlobalRaftingSettings": single row.
struct GlobalRaftingSettingsRow
{
	float FadeTransitionTime = 0.0f; // "FadeTransitionTime"
	float FadeTime = 0.0f; // "FadeTime"
};

// "GlobalRiverCrossing": single row.
struct GlobalRiverCrossingRow
{
	float OverturnMoveSpeed = 0.0f; // "OverturnMoveSpeed"
	float MaxDepth = 0.0f; // "MaxDepth"; values below 0 are stored as 0
	float MaxWidth = 0.0f; // "MaxWidth"; values below 0 are stored as 0
	float MaxCurrent = 0.0f; // "MaxCurrent"; values below 0 are stored as 0
	float FordMaxDepth = 0.0f; // "FordMaxDepth"
};

// "GlobalScores": single row.
struct GlobalScoresRow
{
	int32 CharacterScorePerHealth = 0; // "CharacterScorePerHealth"; values below 0 are stored as 0
	int32 CharacterScorePerMorale = 0; // "CharacterScorePerMorale"; values below 0 are stored as 0
	int32 CharacterScorePerHygeine = 0; // "CharacterScorePerHygeine"; values below 0 are stored as 0
	int32 CharacterScorePerStamina = 0; // "CharacterScorePerStamina"; values below 0 are stored as 0
	float MoneyScorePerMoney2 = 0.0f; // "MoneyScorePerMoney2"
	int32 MaxWagonConditionScore = 0; // "MaxWagonConditionScore"; values below 0 are stored as 0
	int32 MaxXP = 0; // "MaxXP"; values below 0 are stored as 0
};

// "GlobalVersions": single row.
struct GlobalVersionsRow
{
	int32 UpdateVersionCurrent = 0; // "UpdateVersionCurrent"; values below 0 are stored as 0
	int32 UpdateVersionMax = 0; // "UpdateVersionMax"; values below 0 are stored as 0
};

// "HuntingAnimalsGroups": string key; sorted by Name (byte order).
struct HuntingAnimalsGroupsRow
{
	std::string Name; // key
};

// "HuntingProjectileAngles": number key (clamped to 0..359); sorted by Angle (unsigned).
struct HuntingProjectileAnglesRow
{
	int32 Angle = 0; // key; clamped to 0..359
	float OffsetX = 0.0f; // "OffsetX"
	float OffsetY = 0.0f; // "OffsetY"
};

// "HuntingSkillSettings": number key (values below 0 are stored as 0); sorted by HuntingSkillLevel (unsigned).
struct HuntingSkillSettingsRow
{
	int32 HuntingSkillLevel = 0; // key; values below 0 are stored as 0
	float ProjectileSpeed = 0.0f; // "ProjectileSpeed"; stored as at least 1
	float MovementSpeed = 0.0f; // "MovementSpeed"; values below 0 are stored as 0
	float ReloadTime = 0.0f; // "ReloadTime"; values below 0 are stored as 0
	float MoveTime = 0.0f; // "MoveTime"; values below 0 are stored as 0
};

// "HuntingSpawningSettings": string key; sorted by Name (byte order).
struct HuntingSpawningSettingsRow
{
	std::string Name; // key
	int32 InitialMin = 0; // "InitialMin"; values below 0 are stored as 0
	int32 InitialMax = 0; // "InitialMax"; values below 0 are stored as 0
	int32 MaxAnimals = 0; // "MaxAnimals"; values below 0 are stored as 0
	float SpawnWaitMin = 0.0f; // "SpawnWaitMin"; values below 0 are stored as 0
	float SpawnWaitMax = 0.0f; // "SpawnWaitMax"; values below 0 are stored as 0
	float RespawnWaitMin = 0.0f; // "RespawnWaitMin"; values below 0 are stored as 0
	float RespawnWaitMax = 0.0f; // "RespawnWaitMax"; values below 0 are stored as 0
};

// "HuntingVisuals": string key; sorted by Name (byte order).
struct HuntingVisualsRow
{
	std::string Name; // key
	std::string Comment; // "Comment"
};

// "IllnessGroups": string key; sorted by Name (byte order).
struct IllnessGroupsRow
{
	std::string Name; // key
};

// "IllnessHygieneLevels": number key (values below 0 are stored as 0); sorted by Name (unsigned).
struct IllnessHygieneLevelsRow
{
	int32 Name = 0; // key; values below 0 are stored as 0
	float LowestPercentChance = 0.0f; // "LowestPercentChance"; values below 0 are stored as 0
	float AdditionalPercentChance = 0.0f; // "AdditionalPercentChance"; values below 0 are stored as 0
};

// "ItemShapes": string key; sorted by Name (byte order).
struct ItemShapesRow
{
	std::string Name; // key
	FInventoryGrid Shape; // "Shape"
};

// "PredefinedEpitaphLanguages": string key; sorted by Name (byte order).
struct PredefinedEpitaphLanguagesRow
{
	std::string Name; // key
};

// "ProductionStates": string key; sorted by Name (byte order).
struct ProductionStatesRow
{
	std::string Name; // key
	int32 Order = 0; // "Order"
	bool DisableEditing = false; // "DisableEditing"; true when 1 or more
	bool ValidateStringsMarkedActive = false; // "ValidateStringsMarkedActive"; true when 1 or more
	bool LockTextFields = false; // "LockTextFields"; true when 1 or more
};

// "Quests": string key; sorted by Name (byte order).
struct QuestsRow
{
	std::string Name; // key
	bool DisplayAsQuest = false; // "DisplayAsQuest"; true when 1 or more
};

// "RaftInitialDamages": number key (values below 0 are stored as 0); sorted by WagonDamageSlotPercent (unsigned).
struct RaftInitialDamagesRow
{
	int32 WagonDamageSlotPercent = 0; // key; values below 0 are stored as 0
	int32 RaftInitialDamage = 0; // "RaftInitialDamage"; values below 0 are stored as 0
};

// "RaftScoreCurves": number key (clamped to 0..100); sorted by Speed (unsigned).
struct RaftScoreCurvesRow
{
	int32 Speed = 0; // key; clamped to 0..100
	int32 ScoreMultiplier = 0; // "ScoreMultiplier"; values below 0 are stored as 0
};

// "RaftScoreMultiplierCurves": number key (values below 0 are stored as 0); sorted by Time (unsigned).
// Time is counted in thousandths; the minigame divides it by 1000.
struct RaftScoreMultiplierCurvesRow
{
	int32 Time = 0; // key; values below 0 are stored as 0
	int32 ScoreMultiplier = 0; // "ScoreMultiplier"; values below 0 are stored as 0
};

// "Rafts": string key; sorted by Name (byte order).
struct RaftsRow
{
	std::string Name; // key
	float TravelSpeedMin = 0.0f; // "TravelSpeedMin"; values below 0 are stored as 0
	float TravelSpeedMax = 0.0f; // "TravelSpeedMax"; values below 0 are stored as 0
	float TimeToSpeedMax = 0.0f; // "TimeToSpeedMax"; values below 0 are stored as 0
	float TimeUntilEndTile = 0.0f; // "TimeUntilEndTile"; values below 0 are stored as 0
	float DifficultyTimeRange = 0.0f; // "DifficultyTimeRange"; values below 0 are stored as 0
	float CollisionSpeedPenalty = 0.0f; // "CollisionSpeedPenalty"; values below 0 are stored as 0
	float CollisionAccelerationDelay = 0.0f; // "CollisionAccelerationDelay"; values below 0 are stored as 0
	int32 MaxCollisions = 0; // "MaxCollisions"; values below 0 are stored as 0
	float PartyEndOffset = 0.0f; // "PartyEndOffset"
	bool UseInitialDamage = false; // "UseInitialDamage"; true when 1 or more
	float InvulnerabilityTime = 0.0f; // "InvulnerabilityTime"
};

// "Regions": string key; sorted by Name (byte order).
struct RegionsRow
{
	std::string Name; // key
	float BrokenDownRestPercentage = 0.0f; // "BrokenDownRestPercentage"; values below 0 are stored as 0
	float WagonWearSteady = 0.0f; // "WagonWearSteady"
	float WagonWearStrenuous = 0.0f; // "WagonWearStrenuous"
	float WagonWearGruelling = 0.0f; // "WagonWearGruelling"
	float TravelHygiene = 0.0f; // "TravelHygiene"
};

// "ScenarioInventoryTypes": string key; sorted by Name (byte order).
struct ScenarioInventoryTypesRow
{
	std::string Name; // key
};

// "ScenarioStatRevealTypes": string key; sorted by Name (byte order).
struct ScenarioStatRevealTypesRow
{
	std::string Name; // key
};

// "ScenarioStatusEffectTypes": string key; sorted by Name (byte order).
struct ScenarioStatusEffectTypesRow
{
	std::string Name; // key
};

// "ScriptConstants": string key; sorted by Name (byte order).
struct ScriptConstantsRow
{
	std::string Name; // key
	int32 Value = 0; // "Value"
};

// "SkillCheckChances": number key (stored as read); sorted by SkillLevel (signed).
struct SkillCheckChancesRow
{
	int32 SkillLevel = 0; // key
	float Chance = 0.0f; // "Chance"
};

// "SkillCheckDifficulties": string key; sorted by Name (byte order).
struct SkillCheckDifficultiesRow
{
	std::string Name; // key
	std::string Comment; // "Comment"
};

// "SkyProfiles": string key; sorted by Name (byte order).
struct SkyProfilesRow
{
	std::string Name; // key
};

// "StatChangeTypes": string key; sorted by Name (byte order).
struct StatChangeTypesRow
{
	std::string Name; // key
};

// "StringProductionStates": string key; sorted by Name (byte order).
struct StringProductionStatesRow
{
	std::string Name; // key
	std::string DisplayString; // "DisplayString"
	std::string Comment; // "Comment"
	std::string Colour; // "Colour"
};

// "TradeExcludedItemGroups": string key; sorted by Name (byte order).
// Named groups of items that trades exclude; no columns.
struct TradeExcludedItemGroupsRow
{
	std::string Name; // key
};

// "TradeFallbackGroups": string key; sorted by Name (byte order).
// Named groups of items that trades fall back on; no columns.
struct TradeFallbackGroupsRow
{
	std::string Name; // key
};

// "TradeGroups": string key; sorted by Name (byte order).
struct TradeGroupsRow
{
	std::string Name; // key
	int32 MaxTrades = 0; // "MaxTrades"; values below 0 are stored as 0
};

// "WagonGridNames": string key; sorted by Name (byte order).
// Named sets of cargo-grid cells; no columns.
struct WagonGridNamesRow
{
	std::string Name; // key
};

// "WagonQualities": number key (stored as read); sorted by Name (signed).
struct WagonQualitiesRow
{
	int32 Name = 0; // key
	float WagonWearScale = 0.0f; // "WagonWearScale"
};

// "WaypointGroups": string key; sorted by Name (byte order).
struct WaypointGroupsRow
{
	std::string Name; // key
};

// "WaypointMaps": string key; sorted by Name (byte order).
struct WaypointMapsRow
{
	std::string Name; // key
	std::string VisualLink; // "VisualLink"
};

// "WaypointNodes": string key; sorted by Name (byte order).
struct WaypointNodesRow
{
	std::string Name; // key
};

// "WeatherCategorys": string key; sorted by Name (byte order).
struct WeatherCategorysRow
{
	std::string Name; // key
};

// "WeatherSpecificEventLimits": string key; sorted by Name (byte order).
struct WeatherSpecificEventLimitsRow
{
	std::string Name; // key
	int32 MinDays = 0; // "MinDays"
	int32 MaxDays = 0; // "MaxDays"
	int32 MaxEvents = 0; // "MaxEvents"
};

// "WeeklyRewardGroups": string key; sorted by Name (byte order).
// Named reward groups; no columns.
struct WeeklyRewardGroupsRow
{
	std::string Name; // key
};

// "AdditionalTraitApplyingConfigs": enum key; sorted by Trait (unsigned).
struct AdditionalTraitApplyingConfigsRow
{
	int32 Trait = 0; // key; ETraits
	int32 EvolutionChance1 = 0; // "EvolutionChance1"
	int32 EvolutionChance2 = 0; // "EvolutionChance2"
	int32 EvolutionChance3 = 0; // "EvolutionChance3"
	int32 EvolutionChance4 = 0; // "EvolutionChance4"
	int32 Arg1 = 0; // "Arg1"
	int32 Arg2 = 0; // "Arg2"
};

// "CollectableAnimalRegionFrequencies": row key of "Regions"; sorted by Region (unsigned).
struct CollectableAnimalRegionFrequenciesRow
{
	int32 Region = 0; // key; row of "Regions"
	float Frequency = 0.0f; // "Frequency"; values below 0 are stored as 0
};

// "CommunityChallengePeriodSettings": string key; sorted by Name (byte order).
struct CommunityChallengePeriodSettingsRow
{
	std::string Name; // key
	int32 HoursPerChallenge = 0; // "HoursPerChallenge"; values below 0 are stored as 0
	int32 StartYear = 0; // "StartYear"; stored as at least 2020
	int32 StartMonth = 0; // "StartMonth"; EMonths
	int32 StartDay = 0; // "StartDay"; clamped to 1..31
};

// "CommunityGoalChallenges": number key (stored as read); sorted by Order (signed).
struct CommunityGoalChallengesRow
{
	int32 Order = 0; // key
	int32 Goal = 0; // "Goal"; row of "CommunityGoals"
	int32 PersonalTarget = 0; // "PersonalTarget"; values below 0 are stored as 0
	int32 WinningTeamTokens = 0; // "WinningTeamTokens"; values below 0 are stored as 0
	int32 LosingTeamTokens = 0; // "LosingTeamTokens"; values below 0 are stored as 0
};

// "DifficultySettings": enum key; sorted by Difficulty (unsigned).
struct DifficultySettingsRow
{
	int32 Difficulty = 0; // key; EDifficulty
	int32 CategoryInfluencerValue = 0; // "CategoryInfluencerValue"
	float TravelEventFrequency = 0.0f; // "TravelEventFrequency"
	float WagonWearScale = 0.0f; // "WagonWearScale"
	int32 WagonWearDamageMin = 0; // "WagonWearDamageMin"; values below 0 are stored as 0
	int32 WagonWearDamageMax = 0; // "WagonWearDamageMax"; values below 0 are stored as 0
	float TravelHygieneDays = 0.0f; // "TravelHygieneDays"
};

// "EpitaphGroupsTable": string key; sorted by StringID (byte order).
struct EpitaphGroupsTableRow
{
	std::string StringID; // key
	int32 EpitaphGroup = 0; // "EpitaphGroup"; EEpitaphGroups
};

// "EventCategories": string key; sorted by Name (byte order).
struct EventCategoriesRow
{
	std::string Name; // key
	int32 FallbackEvent = 0; // "FallbackEvent"; row of "GeneratedEventScripts"
	bool Enabled = false; // "Enabled"; true when 1 or more
	int32 StartingValueMin = 0; // "StartingValueMin"; values below 0 are stored as 0
	int32 StartingValueMax = 0; // "StartingValueMax"; values below 0 are stored as 0
	bool AllowBrokenDown = false; // "AllowBrokenDown"; true when 1 or more
	float EasyScale = 0.0f; // "EasyScale"; values below 0 are stored as 0
	float HardScale = 0.0f; // "HardScale"; values below 0 are stored as 0
};

// "GalleryItems": string key; sorted by Name (byte order).
struct GalleryItemsRow
{
	std::string Name; // key
	int32 Type = 0; // "Type"; row of "GalleryItemTypes"
	bool UnlockedByDefault = false; // "UnlockedByDefault"; true when 1 or more
};

// "GlobalContractModifierSettings": single row.
struct GlobalContractModifierSettingsRow
{
	int32 DailyStatAdjustChangeType = 0; // "DailyStatAdjustChangeType"; row of "StatChangeTypes"
};

// "GlobalDefaults": single row.
struct GlobalDefaultsRow
{
	int32 EventStyle = 0; // "EventStyle"; row of "EventStyles"
};

// "GlobalGoldFeverSettings": single row.
struct GlobalGoldFeverSettingsRow
{
	int32 Event = 0; // "Event"; row of "GeneratedEventScripts"
	int32 TriggerLevel = 1; // "TriggerLevel"; stored as at least 1
};

// "GlobalNotificationSettings": single row.
struct GlobalNotificationSettingsRow
{
	std::string VAVCompleteStepProgressDescription; // "VAVCompleteStepProgressDescription"
};

// "GlobalRestSettings": single row.
struct GlobalRestSettingsRow
{
	int32 StatChangeType = 0; // "StatChangeType"; row of "StatChangeTypes"
};

// "GlobalSkillCheckSettings": single row.
struct GlobalSkillCheckSettingsRow
{
	int32 StatGainChangeType = 0; // "StatGainChangeType"; row of "StatChangeTypes"
	float StatGainStreakbreakerFailModifier = 0.0f; // "StatGainStreakbreakerFailModifier"
	float StatGainStreakbreakerSuccessModifier = 0.0f; // "StatGainStreakbreakerSuccessModifier"
	bool ApplyStreakbreakerToChanceOnSuccess = false; // "ApplyStreakbreakerToChanceOnSuccess"; true when 1 or more
};

// "GlobalStatChangeTypes": single row.
struct GlobalStatChangeTypesRow
{
	int32 Dysentery = 0; // "Dysentery"; row of "StatChangeTypes"
};

// "GlobalTraitSettings": single row.
struct GlobalTraitSettingsRow
{
	int32 WeightLimit = 0; // "WeightLimit"
	float WeightIncrease = 0.0f; // "WeightIncrease"
	int32 StatChangeType = 0; // "StatChangeType"; row of "StatChangeTypes"
	int32 StartupTraitPoints = 0; // "StartupTraitPoints"
};

// "HuntingAnimals": string key; sorted by Name (byte order).
struct HuntingAnimalsRow
{
	std::string Name; // key
	int32 Visual = 0; // "Visual"; row of "HuntingVisuals"
	float Speed = 0.0f; // "Speed"; stored as at least 0.1
	int32 Food = 0; // "Food"; values below 0 are stored as 0
	int32 Pelts = 0; // "Pelts"; values below 0 are stored as 0
	int32 Score = 0; // "Score"; values below 0 are stored as 0
	float ObstacleCollisionRadius = 0.0f; // "ObstacleCollisionRadius"; stored as at least 1
	float CollisionRadius = 0.0f; // "CollisionRadius"; stored as at least 1
	float CollisionOffsetX = 0.0f; // "CollisionOffsetX"
	float CollisionOffsetY = 0.0f; // "CollisionOffsetY"
	float DeathMomentumTime = 0.0f; // "DeathMomentumTime"; values below 0 are stored as 0
	int32 Health = 0; // "Health"; stored as at least 1
};

// "NotificationGroups": string key; sorted by Name (byte order).
struct NotificationGroupsRow
{
	std::string Name; // key
	std::string StartDate; // "StartDate"
	bool IsUTC = false; // "IsUTC"; true when 1 or more
	int32 Frequency = 0; // "Frequency"; EEventFrequency
	int32 FrequencyPeriod = 0; // "FrequencyPeriod"; stored as at least 1
};

// "QuestVariables": composite key: row of "Quests", string; sorted by Quest (unsigned), then VariableName (byte order).
// No columns.
struct QuestVariablesRow
{
	int32 Quest = 0; // key part 1; row of "Quests"
	std::string VariableName; // key part 2
};

// "RaftSpeedCurves": composite key: row of "Rafts", number (clamped to 0..100); sorted by Raft (unsigned), then Time (unsigned).
struct RaftSpeedCurvesRow
{
	int32 Raft = 0; // key part 1; row of "Rafts"
	int32 Time = 0; // key part 2; clamped to 0..100
	int32 Speed = 0; // "Speed"; clamped to 0..100
};

// "RaftSpeedTimerMultipliers": composite key: row of "Rafts", number (stored as read); sorted by Raft (unsigned), then StepIdx (signed).
struct RaftSpeedTimerMultipliersRow
{
	int32 Raft = 0; // key part 1; row of "Rafts"
	int32 StepIdx = 0; // key part 2
	float SpeedTimerMultiplier = 0.0f; // "SpeedTimerMultiplier"; values below 0 are stored as 0
};

// "RiverCaulkFilters": enum key; sorted by Outcome (unsigned).
struct RiverCaulkFiltersRow
{
	int32 Outcome = 0; // key; ERiverCaulkOutcomes
	float Base = 0.0f; // "Base"
	float BiasDepthMin = 0.0f; // "BiasDepthMin"
	float BiasDepthMax = 0.0f; // "BiasDepthMax"
	float BiasWidthMin = 0.0f; // "BiasWidthMin"
	float BiasWidthMax = 0.0f; // "BiasWidthMax"
	float BiasCurrentMin = 0.0f; // "BiasCurrentMin"
	float BiasCurrentMax = 0.0f; // "BiasCurrentMax"
	float ClipDepthMin = 0.0f; // "ClipDepthMin"
	float ClipDepthMax = 0.0f; // "ClipDepthMax"
};

// "RiverCrossings": string key; sorted by Name (byte order).
struct RiverCrossingsRow
{
	std::string Name; // key
	int32 MaxPelts = 0; // "MaxPelts"; values below 0 are stored as 0
	float FordPeltPercent = 0.0f; // "FordPeltPercent"
	float CaulkPeltPercent = 0.0f; // "CaulkPeltPercent"
	float FordUnpackPercent = 0.0f; // "FordUnpackPercent"
	float CaulkUnpackPercent = 0.0f; // "CaulkUnpackPercent"
	float FordDamagePercent = 0.0f; // "FordDamagePercent"
	float CaulkDamagePercent = 0.0f; // "CaulkDamagePercent"
	float FordSuccessPercent = 0.0f; // "FordSuccessPercent"
	float CaulkSuccessPercent = 0.0f; // "CaulkSuccessPercent"
	float FordWaitPercent = 0.0f; // "FordWaitPercent"
	float CaulkWaitPercent = 0.0f; // "CaulkWaitPercent"
	float MaxWaitDays = 0.0f; // "MaxWaitDays"
	float DepthMax = 0.0f; // "DepthMax"
	float DepthMin = 0.0f; // "DepthMin"
	float DepthNoise = 0.0f; // "DepthNoise"
	float CurrentMax = 0.0f; // "CurrentMax"
	float CurrentMin = 0.0f; // "CurrentMin"
	float CurrentNoise = 0.0f; // "CurrentNoise"
	float CaulkEnterWaterTransitionStart = 0.0f; // "CaulkEnterWaterTransitionStart"
	float CaulkEnterWaterTransitionEnd = 0.0f; // "CaulkEnterWaterTransitionEnd"
	float FordTipOverDistance = 0.0f; // "FordTipOverDistance"
	float CaulkSinkStartDistance = 0.0f; // "CaulkSinkStartDistance"
	float CaulkOverturnDistance = 0.0f; // "CaulkOverturnDistance"
	float CaulkExitWaterTransitionStart = 0.0f; // "CaulkExitWaterTransitionStart"
	float Length = 0.0f; // "Length"
	float RealLength = 0.0f; // "RealLength"
	int32 Surface = 0; // "Surface"; ERiverSurfaces
	float WidthMin = 0.0f; // "WidthMin"
	float WidthMax = 0.0f; // "WidthMax"
};

// "RiverCurrentRanges": composite key: number (clamped to 0..100), enum; sorted by Percent (unsigned), then Current (unsigned).
struct RiverCurrentRangesRow
{
	int32 Percent = 0; // key part 1; clamped to 0..100
	int32 Current = 0; // key part 2; ERiverCurrents
};

// "RiverFordFilters": enum key; sorted by Outcome (unsigned).
struct RiverFordFiltersRow
{
	int32 Outcome = 0; // key; ERiverFordOutcomes
	float Base = 0.0f; // "Base"
	float BiasDepthMin = 0.0f; // "BiasDepthMin"
	float BiasDepthMax = 0.0f; // "BiasDepthMax"
	float BiasWidthMin = 0.0f; // "BiasWidthMin"
	float BiasWidthMax = 0.0f; // "BiasWidthMax"
	float BiasCurrentMin = 0.0f; // "BiasCurrentMin"
	float BiasCurrentMax = 0.0f; // "BiasCurrentMax"
	float ClipDepthMin = 0.0f; // "ClipDepthMin"
	float ClipDepthMax = 0.0f; // "ClipDepthMax"
};

// "ScenarioCharacterStatuses": string key; sorted by Name (byte order).
struct ScenarioCharacterStatusesRow
{
	std::string Name; // key
	bool IsDead = false; // "IsDead"; true when 1 or more
	int32 AbandonState = 0; // "AbandonState"; EAbandonReasons
};

// "Shops": string key; sorted by Name (byte order).
struct ShopsRow
{
	std::string Name; // key
	int32 StartYear = 0; // "StartYear"; values below 0 are stored as 0
	int32 EndYear = 0; // "EndYear"; values below 0 are stored as 0
	float CostMultiply = 0.0f; // "CostMultiply"; values below 0 are stored as 0
};

// "SkillCheckStatImprovementChances": composite key: number (values below 0 are stored as 0), row of "SkillCheckDifficulties"; sorted by CurrentSkillLevel (unsigned), then Difficulty (unsigned).
struct SkillCheckStatImprovementChancesRow
{
	int32 CurrentSkillLevel = 0; // key part 1; values below 0 are stored as 0
	int32 Difficulty = 0; // key part 2; row of "SkillCheckDifficulties"
	float ChanceOnSuccess = 0.0f; // "ChanceOnSuccess"
	float ChanceOnFail = 0.0f; // "ChanceOnFail"
};

// "TravelDialogEvents": row key of "GeneratedEventScripts"; sorted by EventToPlay (unsigned).
struct TravelDialogEventsRow
{
	int32 EventToPlay = 0; // key; row of "GeneratedEventScripts"
};

// "WagonGrids": composite key: row of "WagonGridNames", number (values below 0 are stored as 0), number (values below 0 are stored as 0); sorted by Name (unsigned), then X (unsigned), then Y (unsigned).
// One cell (column X, row Y) of a set; a cell listed twice gives two rows. No columns.
struct WagonGridsRow
{
	int32 Name = 0; // key part 1; row of "WagonGridNames"
	int32 X = 0; // key part 2; values below 0 are stored as 0
	int32 Y = 0; // key part 3; values below 0 are stored as 0
};

// "ContractBountyConditions": string key; sorted by Name (byte order).
struct ContractBountyConditionsRow
{
	std::string Name; // key
	int32 ConditionSet = 0; // "ConditionSet"; row of "ContractBountyConditionSets"
	int32 ConditionType = 0; // "ConditionType"; EContractBountyConditionType
	int32 ArgInt1 = 0; // "ArgInt1"
	int32 ArgInt2 = 0; // "ArgInt2"
	int32 ArgInt3 = 0; // "ArgInt3"
	std::string ArgStr1; // "ArgStr1"
	std::string ArgStr2; // "ArgStr2"
};

// "ContractModifiers": composite key: row of "ContractModifierSets", enum; sorted by Contract (unsigned), then Modifier (unsigned).
struct ContractModifiersRow
{
	int32 Contract = 0; // key part 1; row of "ContractModifierSets"
	int32 Modifier = 0; // key part 2; EContractModifierType
	int32 ArgInt1 = 0; // "ArgInt1"
	int32 ArgInt2 = 0; // "ArgInt2"
	int32 ArgInt3 = 0; // "ArgInt3"
	std::string ArgStr1; // "ArgStr1"
	std::string ArgStr2; // "ArgStr2"
};

// "DebugEvents": composite key: row of "GeneratedEventScripts", row of "DebugEventTypes"; sorted by Name (unsigned), then Type (unsigned).
struct DebugEventsRow
{
	int32 Name = 0; // key part 1; row of "GeneratedEventScripts"
	int32 Type = 0; // key part 2; row of "DebugEventTypes"
	std::string Profile; // "Profile"
};

// "EventTagFilterGroups": composite key: row of "EventTagFilterGroupNames", row of "EventTags"; sorted by Name (unsigned), then EventTag (unsigned).
struct EventTagFilterGroupsRow
{
	int32 Name = 0; // key part 1; row of "EventTagFilterGroupNames"
	int32 EventTag = 0; // key part 2; row of "EventTags"
	bool IsRequired = false; // "IsRequired"; true when 1 or more
};

// "GlobalGalleryItems": single row.
struct GlobalGalleryItemsRow
{
	int32 DefaultVisualFilter = 0; // "DefaultVisualFilter"; row of "GalleryItems"
};

// "LocationServices": string key; sorted by Name (byte order).
struct LocationServicesRow
{
	std::string Name; // key
	std::string ButtonVisual; // "ButtonVisual"
	int32 Breadcrumb = 0; // "Breadcrumb"; ETalkEventType
};

// "Paces": enum key; sorted by Name (unsigned).
struct PacesRow
{
	int32 Name = 0; // key; EPaceTypes
	std::string Text; // "Text"
	int32 StartHour = 0; // "StartHour"; clamped to 0..23
	int32 StartMinute = 0; // "StartMinute"; clamped to 0..59
	int32 EndHour = 0; // "EndHour"; clamped to 0..23
	int32 EndMinute = 0; // "EndMinute"; clamped to 0..59
	float StaminaGainPercent = 0.0f; // "StaminaGainPercent"
	float StaminaStarvingAdjustPercent = 0.0f; // "StaminaStarvingAdjustPercent"
	float MinSpeedMPH = 0.0f; // "MinSpeedMPH"; values below 0 are stored as 0
	float MaxSpeedMPH = 0.0f; // "MaxSpeedMPH"; values below 0 are stored as 0
	float OxenExhaustionPercent = 0.0f; // "OxenExhaustionPercent"; values below 0 are stored as 0
	float WagonWearValue = 0.0f; // "WagonWearValue"
};

// "QuestStartEvents": composite key: row of "Quests", row of "GeneratedEventScripts"; sorted by Quest (unsigned), then StartEvent (unsigned).
// A quest may have several start events, one row each; no columns.
struct QuestStartEventsRow
{
	int32 Quest = 0; // key part 1; row of "Quests"
	int32 StartEvent = 0; // key part 2; row of "GeneratedEventScripts"
};

// "Rations": enum key; sorted by Name (unsigned).
struct RationsRow
{
	int32 Name = 0; // key; ERationTypes
	std::string Text; // "Text"
	int32 FoodPerDay = 0; // "FoodPerDay"; values below 0 are stored as 0
	float MoraleLossMin = 0.0f; // "MoraleLossMin"
	float MoraleLossMax = 0.0f; // "MoraleLossMax"
};

// "RiverCurrentDisplayNames": enum key; sorted by Current (unsigned).
struct RiverCurrentDisplayNamesRow
{
	int32 Current = 0; // key; ERiverCurrents
	std::string DisplayName; // "DisplayName"
};

// "RiverSurfaceDisplayNames": enum key; sorted by Current (unsigned).
struct RiverSurfaceDisplayNamesRow
{
	int32 Current = 0; // key; ERiverSurfaces
	std::string DisplayName; // "DisplayName"
};

// "SettingsDefaults": composite key: enum, enum; sorted by Section (unsigned), then Key (unsigned).
struct SettingsDefaultsRow
{
	int32 Section = 0; // key part 1; ESettingsSections
	int32 Key = 0; // key part 2; ESettingsKeys
	std::string Value; // "Value"
};

// "StatSettings": enum key; sorted by Name (unsigned).
struct StatSettingsRow
{
	int32 Name = 0; // key; EStats
	float DefaultValue = 0.0f; // "DefaultValue"
	float MaxLowest = 0.0f; // "MaxLowest"
	bool DefaultReveal = false; // "DefaultReveal"; true when 1 or more
};

// "TraitEvolutionConfigs": composite key: enum, enum; sorted by EvolutionaryTrait (unsigned), then Trait (unsigned).
struct TraitEvolutionConfigsRow
{
	int32 EvolutionaryTrait = 0; // key part 1; ETraits
	int32 Trait = 0; // key part 2; ETraits
	int32 EvolutionChance1 = 0; // "EvolutionChance1"
	int32 EvolutionChance2 = 0; // "EvolutionChance2"
	int32 EvolutionChance3 = 0; // "EvolutionChance3"
	int32 EvolutionChance4 = 0; // "EvolutionChance4"
	int32 Arg1 = 0; // "Arg1"
	int32 Arg2 = 0; // "Arg2"
};

// "TraitExclusions": composite key: enum, enum; sorted by Name (unsigned), then Excludes (unsigned).
struct TraitExclusionsRow
{
	int32 Name = 0; // key part 1; ETraits
	int32 Excludes = 0; // key part 2; ETraits
};

// "WeatherProfiles": string key; sorted by Name (byte order).
struct WeatherProfilesRow
{
	std::string Name; // key
	int32 WeatherCategory = 0; // "WeatherCategory"; row of "WeatherCategorys"
	int32 WeatherCondition = 0; // "WeatherCondition"; EWeatherCondition
	float SpecificEventTriggerChance = 0.0f; // "SpecificEventTriggerChance"
};

// "WeatherSpecificEvents": string key; sorted by Name (byte order).
struct WeatherSpecificEventsRow
{
	std::string Name; // key
	int32 GeneratedEventScript = 0; // "GeneratedEventScript"; row of "GeneratedEventScripts"
	int32 WeatherCategory = 0; // "WeatherCategory"; row of "WeatherCategorys"
	bool LastEvent = false; // "LastEvent"; true when 1 or more
};

// "CharacterVisualDetails": string key; sorted by Name (byte order).
struct CharacterVisualDetailsRow
{
	std::string Name; // key
	int32 Gender = 0; // "Gender"; EGender
	int32 Ethnicity = 0; // "Ethnicity"; EEthnicity
	int32 People = 0; // "People"; EPeoples
};

// "DebugCharacterStatusStats": composite key: row of "DebugCharacterStatus", enum; sorted by Name (unsigned), then Stat (unsigned).
struct DebugCharacterStatusStatsRow
{
	int32 Name = 0; // key part 1; row of "DebugCharacterStatus"
	int32 Stat = 0; // key part 2; EStats
	float Ratio = 0.0f; // "Ratio"; clamped to 0..1
};

// "EventCategoryEvents": composite key: row of "EventCategories", row of "GeneratedEventScripts"; sorted by Category (unsigned), then EventToPlay (unsigned).
struct EventCategoryEventsRow
{
	int32 Category = 0; // key part 1; row of "EventCategories"
	int32 EventToPlay = 0; // key part 2; row of "GeneratedEventScripts"
	int32 FirstYearAvailable = 0; // "FirstYearAvailable"; stored as at least 1800
	int32 LastYearAvailable = 0; // "LastYearAvailable"; values below 0 are stored as 0
	int32 ExecutionLimit = 0; // "ExecutionLimit"; stored as at least -1
	int32 ExecutionLimitEasy = 0; // "ExecutionLimitEasy"; stored as at least -1
	int32 ExecutionLimitHard = 0; // "ExecutionLimitHard"; stored as at least -1
	bool AllowBrokenDown = false; // "AllowBrokenDown"; true when 1 or more
};

// "GlobalCameras": single row.
struct GlobalCamerasRow
{
	int32 TravelCamera = 0; // "TravelCamera"; row of "CameraTypes"
	int32 BrokenDownCamera = 0; // "BrokenDownCamera"; row of "CameraTypes"
	int32 TravelLearpEasing = 0; // "TravelLearpEasing"; ECameraEasing
	float TravelLerpTime = 0.0f; // "TravelLerpTime"; values below 0 are stored as 0
};

// "GuidebookChapters": string key; sorted by Name (byte order).
struct GuidebookChaptersRow
{
	std::string Name; // key
	std::string DisplayName; // "DisplayName"
	int32 Tab = 0; // "Tab"; EGuidebookChapterTab
	int32 PageType = 0; // "PageType"; EGuidebookPageTypes
	int32 Order = 0; // "Order"
};

// "HuntingAnimalsGroupMembers": composite key: row of "HuntingAnimalsGroups", row of "HuntingAnimals"; sorted by Group (unsigned), then Animal (unsigned).
struct HuntingAnimalsGroupMembersRow
{
	int32 Group = 0; // key part 1; row of "HuntingAnimalsGroups"
	int32 Animal = 0; // key part 2; row of "HuntingAnimals"
};

// "ScenarioStatReveals": composite key: row of "ScenarioStatRevealTypes", enum; sorted by Name (unsigned), then Stat (unsigned).
struct ScenarioStatRevealsRow
{
	int32 Name = 0; // key part 1; row of "ScenarioStatRevealTypes"
	int32 Stat = 0; // key part 2; EStats
	bool IsRevealed = false; // "IsRevealed"; true when 1 or more
};

// "SkillCheckDifficultyShifts": composite key: enum, row of "SkillCheckDifficulties"; sorted by Stat (unsigned), then Difficulty (unsigned).
struct SkillCheckDifficultyShiftsRow
{
	int32 Stat = 0; // key part 1; EStats
	int32 Difficulty = 0; // key part 2; row of "SkillCheckDifficulties"
	int32 Shift = 0; // "Shift"
};

// "StatChangeVisuals": composite key: row of "StatChangeTypes", enum, number (stored as a bool, true when 1 or more); sorted by Name (unsigned), then Stat (unsigned), then bIsPositive (unsigned).
struct StatChangeVisualsRow
{
	int32 Name = 0; // key part 1; row of "StatChangeTypes"
	int32 Stat = 0; // key part 2; EStats
	bool bIsPositive = false; // key part 3; true when 1 or more
	std::string VisualLink; // "VisualLink"
};

// "TraitStatCaps": composite key: enum, enum; sorted by Name (unsigned), then Stat (unsigned).
struct TraitStatCapsRow
{
	int32 Name = 0; // key part 1; ETraits
	int32 Stat = 0; // key part 2; EStats
	float Min = 0.0f; // "Min"; values below 0 are stored as 0
	float Max = 0.0f; // "Max"; values below 0 are stored as 0
};

// "TraitStatModifiers": composite key: enum, enum; sorted by Name (unsigned), then Stat (unsigned).
struct TraitStatModifiersRow
{
	int32 Name = 0; // key part 1; ETraits
	int32 Stat = 0; // key part 2; EStats
	float Amount = 0.0f; // "Amount"
};

// "WaypointConnections": composite key: row of "WaypointMaps", row of "WaypointNodes", row of "WaypointNodes"; sorted by Map (unsigned), then Start (unsigned), then End (unsigned).
struct WaypointConnectionsRow
{
	int32 Map = 0; // key part 1; row of "WaypointMaps"
	int32 Start = 0; // key part 2; row of "WaypointNodes"
	int32 End = 0; // key part 3; row of "WaypointNodes"
};

// "CharacterNames": string key; sorted by Name (byte order).
struct CharacterNamesRow
{
	std::string Name; // key
	bool UseInGenerator = false; // "UseInGenerator"; true when 1 or more
	bool RequiresGender = false; // "RequiresGender"; true when 1 or more
	int32 Gender = 0; // "Gender"; EGender
	bool RequiresEthnicity = false; // "RequiresEthnicity"; true when 1 or more
	int32 Ethnicity = 0; // "Ethnicity"; EEthnicity
	bool RequiresPeople = false; // "RequiresPeople"; true when 1 or more
	int32 People = 0; // "People"; EPeoples
};

// "EventCategoryModifiers": composite key: row of "EventCategories", enum, enum, number (stored as read); sorted by Category (unsigned), then InfluenceType (unsigned), then Comparison (unsigned), then ReferenceValue (signed).
struct EventCategoryModifiersRow
{
	int32 Category = 0; // key part 1; row of "EventCategories"
	int32 InfluenceType = 0; // key part 2; ECategoryInfluences
	int32 Comparison = 0; // key part 3; ECategoryInfluenceComparators
	int32 ReferenceValue = 0; // key part 4
	int32 ResultMultiplier = 0; // "ResultMultiplier"
	bool IsTemporary = false; // "IsTemporary"; true when 1 or more
};

// "Locations": string key; sorted by Name (byte order).
struct LocationsRow
{
	std::string Name; // key
	int32 Shop = 0; // "Shop"; row of "Shops"
	int32 TradeEvent = 0; // "TradeEvent"; row of "GeneratedEventScripts"
	int32 TradeGroup = 0; // "TradeGroup"; row of "TradeGroups"
	bool ResetTravelHygiene = false; // "ResetTravelHygiene"; true when 1 or more
	int32 RouteScheduleDays = 0; // "RouteScheduleDays"; values below 0 are stored as 0
	bool UpdateRouteChallenges = false; // "UpdateRouteChallenges"; true when 1 or more
	int32 UniqueID = 0; // "UniqueID"
};

// "Notifications": string key; sorted by Name (byte order).
struct NotificationsRow
{
	std::string Name; // key
	std::string NotificationTitle; // "NotificationTitle"
	std::string NotificationDescription; // "NotificationDescription"
	int32 Action = 0; // "Action"; ENotificationAction
	int32 Condition = 0; // "Condition"; ENotificationCondition
};

// "PredefinedEpitaphs": string key; sorted by Name (byte order).
struct PredefinedEpitaphsRow
{
	std::string Name; // key
	std::string HeadingKey; // "HeadingKey"
	std::string PhraseKey; // "PhraseKey"
	std::string Heading; // "Heading"
	std::string Phrase; // "Phrase"
};

// "ScenarioCharacterStatusStats": composite key: row of "ScenarioCharacterStatuses", enum; sorted by Name (unsigned), then Stat (unsigned).
struct ScenarioCharacterStatusStatsRow
{
	int32 Name = 0; // key part 1; row of "ScenarioCharacterStatuses"
	int32 Stat = 0; // key part 2; EStats
	float Value = 0.0f; // "Value"; clamped to 0..6
	float Min = 0.0f; // "Min"; clamped to 0..6
	float Max = 0.0f; // "Max"; clamped to 0..6
};

// "ScenarioTypes": string key; sorted by Name (byte order).
struct ScenarioTypesRow
{
	std::string Name; // key
	int32 GameCenterAchievement = 0; // "GameCenterAchievement"; row of "GameCenterAchievements"
	int32 UIOrder = 0; // "UIOrder"
	bool IsHidden = false; // "IsHidden"; true when 1 or more
	int32 Leaderboard = 0; // "Leaderboard"; ELeaderboards
	std::string NotificationTitle; // "NotificationTitle"
	std::string NotificationDescription; // "NotificationDescription"
};

// "StatusEffects": string key; sorted by Name (byte order).
struct StatusEffectsRow
{
	std::string Name; // key
	int32 Type = 0; // "Type"; EStatusEffectTypes
	int32 StatChangeType = 0; // "StatChangeType"; row of "StatChangeTypes"
	int32 DailyStat = 0; // "DailyStat"; EStats
	bool DailyStatIsMax = false; // "DailyStatIsMax"; true when 1 or more
	float DailyStatAdjust = 0.0f; // "DailyStatAdjust"
	float DailyInitialChance = 0.0f; // "DailyInitialChance"
	float DailyChanceIncrease = 0.0f; // "DailyChanceIncrease"
	std::string VisualLink; // "VisualLink"
};

// "TraitStatAdjustScales": composite key: enum, enum, number (stored as a bool, true when 1 or more); sorted by Name (unsigned), then Stat (unsigned), then bIsMax (unsigned).
struct TraitStatAdjustScalesRow
{
	int32 Name = 0; // key part 1; ETraits
	int32 Stat = 0; // key part 2; EStats
	bool bIsMax = false; // key part 3; true when 1 or more
	float IncreaseScale = 0.0f; // "IncreaseScale"; values below 0 are stored as 0
	float DecreaseScale = 0.0f; // "DecreaseScale"; values below 0 are stored as 0
	int32 StatChangeType = 0; // "StatChangeType"; row of "StatChangeTypes"
};

// "WeatherBannedEvents": composite key: row of "GeneratedEventScripts", row of "WeatherProfiles"; sorted by GeneratedEventScript (unsigned), then BannedWeatherProfile (unsigned).
struct WeatherBannedEventsRow
{
	int32 GeneratedEventScript = 0; // key part 1; row of "GeneratedEventScripts"
	int32 BannedWeatherProfile = 0; // key part 2; row of "WeatherProfiles"
};

// "WeatherMinigameBadLookings": composite key: enum, row of "WeatherProfiles"; sorted by Minigame (unsigned), then BadLookingWeather (unsigned).
struct WeatherMinigameBadLookingsRow
{
	int32 Minigame = 0; // key part 1; EMinigames
	int32 BadLookingWeather = 0; // key part 2; row of "WeatherProfiles"
};

// "CollectableAnimalScenarioFrequencies": row key of "ScenarioTypes"; sorted by ScenarioType (unsigned).
struct CollectableAnimalScenarioFrequenciesRow
{
	int32 ScenarioType = 0; // key; row of "ScenarioTypes"
	float Frequency = 0.0f; // "Frequency"; values below 0 are stored as 0
};

// "EventCategoryRegionModifiers": composite key: row of "Regions", row of "EventCategories", enum, enum, number (stored as read); sorted by Region (unsigned), then Category (unsigned), then InfluenceType (unsigned), then Comparison (unsigned), then ReferenceValue (signed).
struct EventCategoryRegionModifiersRow
{
	int32 Region = 0; // key part 1; row of "Regions"
	int32 Category = 0; // key part 2; row of "EventCategories"
	int32 InfluenceType = 0; // key part 3; ECategoryInfluences
	int32 Comparison = 0; // key part 4; ECategoryInfluenceComparators
	int32 ReferenceValue = 0; // key part 5
	int32 ResultMultiplier = 0; // "ResultMultiplier"
	bool IsTemporary = false; // "IsTemporary"; true when 1 or more
};

// "GlobalGravestones": single row.
struct GlobalGravestonesRow
{
	float MinFoodDropFraction = 0.0f; // "MinFoodDropFraction"
	float MaxFoodDropFraction = 0.0f; // "MaxFoodDropFraction"
	int32 MaxFoodDrop = 0; // "MaxFoodDrop"; values below 0 are stored as 0
	int32 MinOtherDrop = 0; // "MinOtherDrop"; values below 0 are stored as 0
	int32 MaxOtherDrop = 0; // "MaxOtherDrop"; values below 0 are stored as 0
	float OtherDropFraction = 0.0f; // "OtherDropFraction"
	int32 FallbackPredefinedEpitaph = 0; // "FallbackPredefinedEpitaph"; row of "PredefinedEpitaphs"
	float MinDistanceBetweenGravestones = 0.0f; // "MinDistanceBetweenGravestones"
	int32 OnlineGravestoneFetchCount = 0; // "OnlineGravestoneFetchCount"; values below 0 are stored as 0
	int32 MaxOnlineGravestones = 0; // "MaxOnlineGravestones"; values below 0 are stored as 0
	int32 MaxRememberedRecentICloudGravestones = 0; // "MaxRememberedRecentICloudGravestones"; values below 0 are stored as 0
	int32 MaxLocalGravestones = 0; // "MaxLocalGravestones"; values below 0 are stored as 0
};

// "GuidebookPages": string key; sorted by Name (byte order).
struct GuidebookPagesRow
{
	std::string Name; // key
	std::string DisplayName; // "DisplayName"
	int32 Chapter = 0; // "Chapter"; row of "GuidebookChapters"
	int32 Order = 0; // "Order"
};

// "StatusEffectDurations": row key of "StatusEffects"; sorted by Name (unsigned).
struct StatusEffectDurationsRow
{
	int32 Name = 0; // key; row of "StatusEffects"
	float DayDurationMin = 0.0f; // "DayDurationMin"; values below 0 are stored as 0
	float DayDurationMax = 0.0f; // "DayDurationMax"; values below 0 are stored as 0
	float RestPercentModify = 0.0f; // "RestPercentModify"
	float MedicinePercentModify = 0.0f; // "MedicinePercentModify"
	float RemedyPercentModify = 0.0f; // "RemedyPercentModify"
	float DoctorPercentModify = 0.0f; // "DoctorPercentModify"
	float ExhaustionPercentModify = 0.0f; // "ExhaustionPercentModify"
	float ContagiousPercent = 0.0f; // "ContagiousPercent"
	float DayImmunityDuration = 0.0f; // "DayImmunityDuration"; values below 0 are stored as 0
};

// "Waypoints": string key; sorted by Name (byte order).
struct WaypointsRow
{
	std::string Name; // key
	std::string Description; // "Description"
	int32 Event = 0; // "Event"; row of "GeneratedEventScripts"
	int32 Group = 0; // "Group"; row of "WaypointGroups"
	bool AlwaysDiscovered = false; // "AlwaysDiscovered"; true when 1 or more
	int32 RequiresQuest = 0; // "RequiresQuest"; row of "Quests"
	std::string VisualLink; // "VisualLink"
};

// "WeatherForRegions": composite key: row of "Regions", row of "WeatherProfiles", row of "SkyProfiles"; sorted by Region (unsigned), then WeatherProfile (unsigned), then SkyProfile (unsigned).
struct WeatherForRegionsRow
{
	int32 Region = 0; // key part 1; row of "Regions"
	int32 WeatherProfile = 0; // key part 2; row of "WeatherProfiles"
	int32 SkyProfile = 0; // key part 3; row of "SkyProfiles"
	float TriggerWeight = 0.0f; // "TriggerWeight"; stored as at least 1
	int32 MinDays = 0; // "MinDays"; stored as at least 1
	int32 MaxDays = 0; // "MaxDays"; stored as at least 1
	float WeatherDelayChance = 0.0f; // "WeatherDelayChance"; values below 0 are stored as 0
	int32 WeatherDelayHours = 0; // "WeatherDelayHours"; values below 0 are stored as 0
};

// "IllnessGroupValues": composite key: row of "IllnessGroups", row of "StatusEffects"; sorted by Name (unsigned), then StatusEffect (unsigned).
struct IllnessGroupValuesRow
{
	int32 Name = 0; // key part 1; row of "IllnessGroups"
	int32 StatusEffect = 0; // key part 2; row of "StatusEffects"
};

// "ScenarioStatusEffects": composite key: row of "ScenarioStatusEffectTypes", row of "StatusEffects"; sorted by Name (unsigned), then StatusEffect (unsigned).
struct ScenarioStatusEffectsRow
{
	int32 Name = 0; // key part 1; row of "ScenarioStatusEffectTypes"
	int32 StatusEffect = 0; // key part 2; row of "StatusEffects"
	float DurationMaxScale = 0.0f; // "DurationMaxScale"; clamped to 0..1
};

// "WaypointsForAchievements": row key of "Waypoints"; sorted by Waypoint (unsigned).
struct WaypointsForAchievementsRow
{
	int32 Waypoint = 0; // key; row of "Waypoints"
};

// "CharacterClasses": string key; sorted by Name (byte order).
struct CharacterClassesRow
{
	std::string Name; // key
	std::string NameMale; // "NameMale"
	std::string NameFemale; // "NameFemale"
	int32 UnlockScenarioType = 0; // "UnlockScenarioType"; row of "ScenarioTypes"
	float TravelHygieneDayAdd = 0.0f; // "TravelHygieneDayAdd"
};

// "EventCategoryScenarioModifiers": composite key: row of "ScenarioTypes", row of "EventCategories"; sorted by ScenarioType (unsigned), then Category (unsigned).
struct EventCategoryScenarioModifiersRow
{
	int32 ScenarioType = 0; // key part 1; row of "ScenarioTypes"
	int32 Category = 0; // key part 2; row of "EventCategories"
	float Scale = 0.0f; // "Scale"; values below 0 are stored as 0
};

// "HuntingWaypoints": enum key; sorted by Type (unsigned).
struct HuntingWaypointsRow
{
	int32 Type = 0; // key; EHuntingType
	int32 Waypoint = 0; // "Waypoint"; row of "Waypoints"
};

// "LocationEvents": composite key: row of "Locations", row of "GeneratedEventScripts", enum, number (stored as at least 1800); sorted by Name (unsigned), then Event (unsigned), then Type (unsigned), then StartYear (unsigned).
struct LocationEventsRow
{
	int32 Name = 0; // key part 1; row of "Locations"
	int32 Event = 0; // key part 2; row of "GeneratedEventScripts"
	int32 Type = 0; // key part 3; ELocationEventTypes
	int32 StartYear = 0; // key part 4; stored as at least 1800
	int32 EndYear = 0; // "EndYear"; stored as at least 1800
};

// "LocationRiverCrossings": composite key: row of "Locations", number (values below 0 are stored as 0); sorted by Location (unsigned), then Section (unsigned).
struct LocationRiverCrossingsRow
{
	int32 Location = 0; // key part 1; row of "Locations"
	int32 Section = 0; // key part 2; values below 0 are stored as 0
	int32 RiverCrossing = 0; // "RiverCrossing"; row of "RiverCrossings"
};

// "NotificationOneOffs": composite key: number (values below 0 are stored as 0), row of "Notifications"; sorted by Order (unsigned), then Notification (unsigned).
struct NotificationOneOffsRow
{
	int32 Group = 0; // "Group"; row of "NotificationGroups"
	int32 Order = 0; // key part 1; values below 0 are stored as 0
	int32 Notification = 0; // key part 2; row of "Notifications"
};

// "NotificationRecurrings": composite key: row of "NotificationGroups", number (stored as at least 1); sorted by Group (unsigned), then Priority (unsigned).
struct NotificationRecurringsRow
{
	int32 Group = 0; // key part 1; row of "NotificationGroups"
	int32 Priority = 0; // key part 2; stored as at least 1
	int32 Notification = 0; // "Notification"; row of "Notifications"
};

// "ScenarioEvents": composite key: row of "ScenarioTypes", enum, number (stored as read); sorted by Scenario (unsigned), then When (unsigned), then Order (signed).
struct ScenarioEventsRow
{
	int32 Scenario = 0; // key part 1; row of "ScenarioTypes"
	int32 When = 0; // key part 2; EScenarioEventType
	int32 Order = 0; // key part 3
	int32 Script = 0; // "Script"; row of "GeneratedEventScripts"
};

// "StatusEffectStatDurations": composite key: row of "StatusEffects", enum, number (stored as a bool, true when 1 or more); sorted by Name (unsigned), then Stat (unsigned), then bIsMax (unsigned).
struct StatusEffectStatDurationsRow
{
	int32 Name = 0; // key part 1; row of "StatusEffects"
	int32 Stat = 0; // key part 2; EStats
	bool bIsMax = false; // key part 3; true when 1 or more
	float PercentScale = 0.0f; // "PercentScale"; values below 0 are stored as 0
	float AddValue = 0.0f; // "AddValue"
};

// "StatusEffectStatStarts": composite key: row of "StatusEffects", enum, number (stored as a bool, true when 1 or more); sorted by Name (unsigned), then Stat (unsigned), then bIsMax (unsigned).
struct StatusEffectStatStartsRow
{
	int32 Name = 0; // key part 1; row of "StatusEffects"
	int32 Stat = 0; // key part 2; EStats
	bool bIsMax = false; // key part 3; true when 1 or more
	float AdjustValue = 0.0f; // "AdjustValue"
};

// "StatusEffectsTraitConfigs": composite key: row of "StatusEffects", enum, enum; sorted by Name (unsigned), then ConditionalTrait (unsigned), then TraitToSet (unsigned).
struct StatusEffectsTraitConfigsRow
{
	int32 Name = 0; // key part 1; row of "StatusEffects"
	int32 ConditionalTrait = 0; // key part 2; ETraits
	int32 TraitToSet = 0; // key part 3; ETraits
	int32 Char1_Chance1 = 0; // "Char1_Chance1"
	int32 Char1_Chance2 = 0; // "Char1_Chance2"
	int32 Char1_Chance3 = 0; // "Char1_Chance3"
	int32 Char2_Chance1 = 0; // "Char2_Chance1"
	int32 Char2_Chance2 = 0; // "Char2_Chance2"
	int32 Char2_Chance3 = 0; // "Char2_Chance3"
	int32 Char3_Chance1 = 0; // "Char3_Chance1"
	int32 Char3_Chance2 = 0; // "Char3_Chance2"
	int32 Char3_Chance3 = 0; // "Char3_Chance3"
	int32 Char4_Chance1 = 0; // "Char4_Chance1"
	int32 Char4_Chance2 = 0; // "Char4_Chance2"
	int32 Char4_Chance3 = 0; // "Char4_Chance3"
	int32 Days1 = 0; // "Days1"
	int32 Days2 = 0; // "Days2"
	int32 Days3 = 0; // "Days3"
};

// "TraitSettings": enum key; sorted by Name (unsigned).
struct TraitSettingsRow
{
	int32 Name = 0; // key; ETraits
	std::string NameMale; // "NameMale"
	std::string NameFemale; // "NameFemale"
	std::string DescriptionMale; // "DescriptionMale"
	std::string DescriptionFemale; // "DescriptionFemale"
	std::string AdditionalDescriptionMale; // "AdditionalDescriptionMale"
	std::string AdditionalDescriptionFemale; // "AdditionalDescriptionFemale"
	int32 TraitBalanceWeighting = 0; // "TraitBalanceWeighting"
	bool IsStartup = false; // "IsStartup"; true when 1 or more
	bool IsPositive = false; // "IsPositive"; true when 1 or more
	int32 TraitCost = 0; // "TraitCost"
};

// "AnimalRelatedTraitConfigs": composite key: enum, row of "StatusEffects"; sorted by Trait (unsigned), then StatusEffect (unsigned).
struct AnimalRelatedTraitConfigsRow
{
	int32 Trait = 0; // key part 1; ETraits
	int32 StatToChange = 0; // "StatToChange"; EStats
	float StatReceiveAmount = 0.0f; // "StatReceiveAmount"
	int32 StatReceiveChance = 0; // "StatReceiveChance"
	float StatLoseAmount = 0.0f; // "StatLoseAmount"
	int32 StatLoseChance = 0; // "StatLoseChance"
	int32 StatChangeType = 0; // "StatChangeType"; row of "StatChangeTypes"
	int32 StatusEffect = 0; // key part 2; row of "StatusEffects"
	float EffectDurationModifier = 0.0f; // "EffectDurationModifier"
};

// "ClassStatModifiers": composite key: row of "CharacterClasses", enum; sorted by Name (unsigned), then Stat (unsigned).
struct ClassStatModifiersRow
{
	int32 Name = 0; // key part 1; row of "CharacterClasses"
	int32 Stat = 0; // key part 2; EStats
	float Amount = 0.0f; // "Amount"
};

// "GlobalAnalytics": single row.
struct GlobalAnalyticsRow
{
	int32 RouteDecisionLocation1 = 0; // "RouteDecisionLocation1"; row of "Locations"
	int32 RouteDecisionLocation2 = 0; // "RouteDecisionLocation2"; row of "Locations"
};

// "GuidebookAchievements": string key; sorted by Name (byte order).
struct GuidebookAchievementsRow
{
	std::string Name; // key
	std::string DisplayName; // "DisplayName"
	std::string Description; // "Description"
	int32 Page = 0; // "Page"; row of "GuidebookPages"
	int32 Target = 0; // "Target"; stored as at least 1
	bool Resets = false; // "Resets"; true when 1 or more
	int32 Order = 0; // "Order"
	int32 NotificationPeriod = 0; // "NotificationPeriod"; stored as at least 1
	int32 GameCenterAchievement = 0; // "GameCenterAchievement"; row of "GameCenterAchievements"
	int32 NotificationGroup = 0; // "NotificationGroup"; row of "AchievementNotificationGroups"
};

// "Legs": string key; sorted by Name (byte order).
struct LegsRow
{
	std::string Name; // key
	int32 Start = 0; // "Start"; row of "Locations"
	int32 End = 0; // "End"; row of "Locations"
	int32 NextLeg = 0; // "NextLeg"; row of "Legs"; resolved after every table
	std::string VisualLink; // "VisualLink"
};

// "CompleteEventCountAchievements": row key of "GuidebookAchievements"; sorted by Achievement (unsigned).
struct CompleteEventCountAchievementsRow
{
	int32 Achievement = 0; // key; row of "GuidebookAchievements"
	int32 EventCompleteCount = 0; // "EventCompleteCount"; values below 0 are stored as 0
};

// "ContractAchievments": row key of "GuidebookAchievements"; sorted by Achievement (unsigned).
struct ContractAchievmentsRow
{
	int32 Achievement = 0; // key; row of "GuidebookAchievements"
};

// "FishingFishGroups": string key; sorted by Name (byte order).
struct FishingFishGroupsRow
{
	std::string Name; // key
	int32 Achievement = 0; // "Achievement"; row of "GuidebookAchievements"
};

// "FoodConsumedAchievements": row key of "GuidebookAchievements"; sorted by Achievement (unsigned).
struct FoodConsumedAchievementsRow
{
	int32 Achievement = 0; // key; row of "GuidebookAchievements"
	int32 Food = 0; // "Food"; values below 0 are stored as 0
};

// "GalleryItemAchievements": row key of "GuidebookAchievements"; sorted by Achievement (unsigned).
struct GalleryItemAchievementsRow
{
	int32 Achievement = 0; // key; row of "GuidebookAchievements"
};

// "GuidebookMetaPercentAchievements": row key of "GuidebookAchievements"; sorted by Achievement (unsigned).
struct GuidebookMetaPercentAchievementsRow
{
	int32 Achievement = 0; // key; row of "GuidebookAchievements"
};

// "Items": string key; sorted by Name (byte order).
struct ItemsRow
{
	std::string Name; // key
	std::string PluralName; // "PluralName"
	std::string Description; // "Description"
	int32 Type = 0; // "Type"; EItemTypes
	int32 StackCount = 0; // "StackCount"; values below 0 are stored as 0
	int32 Shape = 0; // "Shape"; row of "ItemShapes"
	int32 YearShopAvailable = 0; // "YearShopAvailable"; values below 0 are stored as 0
	int32 UnlockScenarioType = 0; // "UnlockScenarioType"; row of "ScenarioTypes"
	int32 BaseCost = 0; // "BaseCost"; stored as at least 1
	float TradeValue = 0.0f; // "TradeValue"; values below 0 are stored as 0
	float TradeForValue = 0.0f; // "TradeForValue"; values below 0 are stored as 0
	int32 Score = 0; // "Score"; values below 0 are stored as 0
	float Weight = 0.0f; // "Weight"; values below 0 are stored as 0
	float RationMoraleRestore = 0.0f; // "RationMoraleRestore"
	float RationPriority = 0.0f; // "RationPriority"
	float RationMoraleGain = 0.0f; // "RationMoraleGain"
	int32 GravestoneMaxDropCount = 0; // "GravestoneMaxDropCount"; values below 0 are stored as 0
	int32 SlotDamagePercent = 0; // "SlotDamagePercent"; values below 0 are stored as 0
	int32 RiverLossPercent = 0; // "RiverLossPercent"; values below 0 are stored as 0
	int32 GeneralDamagePercent = 0; // "GeneralDamagePercent"; values below 0 are stored as 0
	std::string VisualLink; // "VisualLink"
	int32 UIOrder = 0; // "UIOrder"
	int32 GUID = 0; // "GUID"; stored as at least 1
	int32 DroppedEvent = 0; // "DroppedEvent"; row of "GeneratedEventScripts"
	bool DestroyOnDroppedEvent = false; // "DestroyOnDroppedEvent"; true when 1 or more
};

// "LocationVisuals": composite key: row of "Locations", number (values below 0 are stored as 0); sorted by Name (unsigned), then Year (unsigned).
struct LocationVisualsRow
{
	int32 Name = 0; // key part 1; row of "Locations"
	int32 Year = 0; // key part 2; values below 0 are stored as 0
	std::string DisplayName; // "DisplayName"
	std::string DisplayTitleName; // "DisplayTitleName"
	std::string VisualLink; // "VisualLink"
	std::string LocationDescription; // "LocationDescription"
	std::string TalkDescription; // "TalkDescription"
	std::string ServicesDescription; // "ServicesDescription"
	int32 Camera = 0; // "Camera"; row of "CameraTypes"
};

// "ScenarioCompleteAchievements": row key of "GuidebookAchievements"; sorted by Achievement (unsigned).
struct ScenarioCompleteAchievementsRow
{
	int32 Achievement = 0; // key; row of "GuidebookAchievements"
};

// "ScoreAchievements": row key of "GuidebookAchievements"; sorted by Achievement (unsigned).
struct ScoreAchievementsRow
{
	int32 Achievement = 0; // key; row of "GuidebookAchievements"
	int32 Score = 0; // "Score"; values below 0 are stored as 0
};

// "WaypointsDiscoveredAchievements": row key of "GuidebookAchievements"; sorted by Achievement (unsigned).
struct WaypointsDiscoveredAchievementsRow
{
	int32 Achievement = 0; // key; row of "GuidebookAchievements"
	float PercentDiscovered = 0.0f; // "PercentDiscovered"
};

// "ClassVisualVariants": composite key: row of "CharacterClasses", row of "CharacterVisualDetails"; sorted by Name (unsigned), then Visual (unsigned).
struct ClassVisualVariantsRow
{
	int32 Name = 0; // key part 1; row of "CharacterClasses"
	int32 Visual = 0; // key part 2; row of "CharacterVisualDetails"
	bool Draftable = false; // "Draftable"; true when 1 or more
};

// "CollectableAnimals": string key; sorted by Name (byte order).
struct CollectableAnimalsRow
{
	std::string Name; // key
	int32 SpawnTime = 0; // "SpawnTime"; ECollectableAnimalSpawnTime
	int32 RelativeSpawnWeight = 0; // "RelativeSpawnWeight"; stored as at least 1
	int32 GroupSizeMin = 0; // "GroupSizeMin"; stored as at least 1
	int32 GroupSizeMax = 0; // "GroupSizeMax"; stored as at least 1
	int32 Score = 0; // "Score"; values below 0 are stored as 0
	int32 Achievement = 0; // "Achievement"; row of "GuidebookAchievements"
	bool Hidden = false; // "Hidden"; true when 1 or more
};

// "DebugGuidebookAchievements": composite key: row of "DebugGuidebookAchievementGroups", row of "GuidebookAchievements"; sorted by Group (unsigned), then Achievement (unsigned).
struct DebugGuidebookAchievementsRow
{
	int32 Group = 0; // key part 1; row of "DebugGuidebookAchievementGroups"
	int32 Achievement = 0; // key part 2; row of "GuidebookAchievements"
	int32 Progress = 0; // "Progress"; values below 0 are stored as 0
	bool IsNew = false; // "IsNew"; true when 1 or more
	bool CompletedThisRun = false; // "CompletedThisRun"; true when 1 or more
};

// "DebugLegLeastDayItems": composite key: row of "DebugLegLeastDays", row of "Legs"; sorted by Owner (unsigned), then Leg (unsigned).
struct DebugLegLeastDayItemsRow
{
	int32 Owner = 0; // key part 1; row of "DebugLegLeastDays"
	int32 Leg = 0; // key part 2; row of "Legs"
	int32 Days = 0; // "Days"; values below 0 are stored as 0
};

// "EpitaphUseAchievements": enum key; sorted by EpitaphGroup (unsigned).
struct EpitaphUseAchievementsRow
{
	int32 EpitaphGroup = 0; // key; EEpitaphGroups
	int32 Achievement = 0; // "Achievement"; row of "GuidebookAchievements"
};

// "FishingItemCaps": row key of "Items"; sorted by Item (unsigned).
struct FishingItemCapsRow
{
	int32 Item = 0; // key; row of "Items"
	int32 Limit = 0; // "Limit"; values below 0 are stored as 0
};

// "LuckyItemsConfigs": composite key: row of "Items", number (stored as read); sorted by Item (unsigned), then MinAmount (signed).
struct LuckyItemsConfigsRow
{
	int32 Item = 0; // key part 1; row of "Items"
	int32 MinAmount = 0; // key part 2
	int32 MaxAmount = 0; // "MaxAmount"
	int32 Chance = 0; // "Chance"
};

// "PlayerRatings": number key (values below 0 are stored as 0); sorted by XP (unsigned).
struct PlayerRatingsRow
{
	int32 XP = 0; // key; values below 0 are stored as 0
	std::string Name; // "Name"
	int32 Achievement = 0; // "Achievement"; row of "GuidebookAchievements"
	std::string VisualLink; // "VisualLink"
};

// "TradeFallbacks": row key of "Items"; sorted by Item (unsigned).
// Fallback items without a group; no columns.
struct TradeFallbacksRow
{
	int32 Item = 0; // key; row of "Items"
};

// "CharacterClassesForScenarios": composite key: row of "CharacterClasses", row of "ScenarioTypes"; sorted by Class (unsigned), then Scenario (unsigned).
struct CharacterClassesForScenariosRow
{
	int32 Class = 0; // key part 1; row of "CharacterClasses"
	int32 Scenario = 0; // key part 2; row of "ScenarioTypes"
	int32 MinAppearances = 0; // "MinAppearances"; values below 0 are stored as 0
	int32 MaxAppearances = 0; // "MaxAppearances"; values below 0 are stored as 0
};

// "DebugItemGroups": composite key: row of "DebugItemGroupNames", row of "Items"; sorted by Name (unsigned), then Item (unsigned).
struct DebugItemGroupsRow
{
	int32 Name = 0; // key part 1; row of "DebugItemGroupNames"
	int32 Item = 0; // key part 2; row of "Items"
	int32 Count = 0; // "Count"; values below 0 are stored as 0
};

// "GlobalCollectableAnimalSettings": single row.
struct GlobalCollectableAnimalSettingsRow
{
	float SpawnChance = 0.0f; // "SpawnChance"; clamped to 0..100
	float AnimalModifier = 0.0f; // "AnimalModifier"; clamped to 0..100
	int32 BisonEntry = 0; // "BisonEntry"; row of "CollectableAnimals"
	float BisonSpawnChance = 0.0f; // "BisonSpawnChance"; clamped to 0..100
	float BisonModifier = 0.0f; // "BisonModifier"; clamped to 0..100
	float RareSpawnChance = 0.0f; // "RareSpawnChance"; clamped to 0..100
	float RareChanceIncrease = 0.0f; // "RareChanceIncrease"; clamped to 0..100
	float TimerMinDays = 0.0f; // "TimerMinDays"; values below 0 are stored as 0
	float TimerMaxDays = 0.0f; // "TimerMaxDays"; values below 0 are stored as 0
	int32 NightStartHour = 0; // "NightStartHour"; clamped to 0..23
};

// "RouteChallenges": string key; sorted by Name (byte order).
struct RouteChallengesRow
{
	std::string Name; // key
	int32 Event = 0; // "Event"; row of "GeneratedEventScripts"
	int32 RewardsMin = 0; // "RewardsMin"; stored as at least 1
	int32 RewardsMax = 0; // "RewardsMax"; stored as at least 1
	int32 RewardItem = 0; // "RewardItem"; row of "Items"
};

// "ScenarioInventoryItems": composite key: row of "ScenarioInventoryTypes", row of "Items"; sorted by Name (unsigned), then Item (unsigned).
struct ScenarioInventoryItemsRow
{
	int32 Name = 0; // key part 1; row of "ScenarioInventoryTypes"
	int32 Item = 0; // key part 2; row of "Items"
	int32 Count = 0; // "Count"; values below 0 are stored as 0
};

// "TradeExcludedItemElements": composite key: row of "TradeExcludedItemGroups", row of "Items"; sorted by Group (unsigned), then Item (unsigned).
// No columns.
struct TradeExcludedItemElementsRow
{
	int32 Group = 0; // key part 1; row of "TradeExcludedItemGroups"
	int32 Item = 0; // key part 2; row of "Items"
};

// "TradeFallbackItems": composite key: row of "TradeFallbackGroups", row of "Items"; sorted by Group (unsigned), then Item (unsigned).
// No columns.
struct TradeFallbackItemsRow
{
	int32 Group = 0; // key part 1; row of "TradeFallbackGroups"
	int32 Item = 0; // key part 2; row of "Items"
};

// "Trades": composite key: row of "TradeGroups", row of "Items"; sorted by TradeGroup (unsigned), then Item (unsigned).
struct TradesRow
{
	int32 TradeGroup = 0; // key part 1; row of "TradeGroups"
	int32 Item = 0; // key part 2; row of "Items"
	float Weight = 0.0f; // "Weight"
	int32 Min = 0; // "Min"; values below 0 are stored as 0
	int32 Max = 0; // "Max"; values below 0 are stored as 0
	float ValueFactor = 0.0f; // "ValueFactor"
};

// "CollectableAnimalSpawnRegions": composite key: row of "Regions", row of "CollectableAnimals"; sorted by Region (unsigned), then Animal (unsigned).
struct CollectableAnimalSpawnRegionsRow
{
	int32 Region = 0; // key part 1; row of "Regions"
	int32 Animal = 0; // key part 2; row of "CollectableAnimals"
};

// "ShopItems": composite key: row of "Shops", row of "Items"; sorted by Name (unsigned), then Item (unsigned).
struct ShopItemsRow
{
	int32 Name = 0; // key part 1; row of "Shops"
	int32 Item = 0; // key part 2; row of "Items"
	int32 StartYear = 0; // "StartYear"; values below 0 are stored as 0
	int32 EndYear = 0; // "EndYear"; values below 0 are stored as 0
	int32 StacksAvailable = 0; // "StacksAvailable"; values below 0 are stored as 0
};

// "WeeklyRewardGroupItems": composite key: row of "WeeklyRewardGroups", enum, row of "Items"; sorted by Group (unsigned), then Tier (unsigned), then Item (unsigned).
struct WeeklyRewardGroupItemsRow
{
	int32 Group = 0; // key part 1; row of "WeeklyRewardGroups"
	int32 Tier = 0; // key part 2; EWeeklyRewardTier
	int32 Item = 0; // key part 3; row of "Items"
	int32 Min = 0; // "Min"; stored as at least 1
	int32 Max = 0; // "Max"; stored as at least 1
};

// "GlobalScenarioTypes": single row.
struct GlobalScenarioTypesRow
{
	int32 GoneFishin = 0; // "GoneFishin"; row of "ScenarioTypes"
	int32 LostHollow = 0; // "LostHollow"; row of "ScenarioTypes"
	int32 RedudidezaVedov = 0; // "RedudidezaVedov"; row of "ScenarioTypes"
};

// "GlobalStatusEffects": single row.
struct GlobalStatusEffectsRow
{
	int32 Exhaustion = 0; // "Exhaustion"; row of "StatusEffects"
	int32 Starvation = 0; // "Starvation"; row of "StatusEffects"
	int32 ExhaustionStaminaCure = 0; // "ExhaustionStaminaCure"; values below 0 are stored as 0
	int32 ContagiousHygieneLimit = 0; // "ContagiousHygieneLimit"; values below 0 are stored as 0
	int32 TravelIllnessHygieneLimit = 0; // "TravelIllnessHygieneLimit"; values below 0 are stored as 0
	int32 Forlorn = 0; // "Forlorn"; row of "StatusEffects"
	int32 ForlornMoraleCure = 0; // "ForlornMoraleCure"; values below 0 are stored as 0
};

// "LegLocations": composite key: row of "Legs", row of "Locations"; sorted by Name (unsigned), then Location (unsigned).
struct LegLocationsRow
{
	int32 Name = 0; // key part 1; row of "Legs"
	int32 Location = 0; // key part 2; row of "Locations"
	std::string VisualLink; // "VisualLink"
};

// "LocationNPCs": composite key: string, row of "Locations", number (stored as at least 1800); sorted by Name (byte order), then Location (unsigned), then StartYear (unsigned).
struct LocationNPCsRow
{
	std::string Name; // key part 1
	int32 Location = 0; // key part 2; row of "Locations"
	int32 StartYear = 0; // key part 3; stored as at least 1800
	int32 EndYear = 0; // "EndYear"; stored as at least 1800
	int32 DefaultAnimation = 0; // "DefaultAnimation"; EAnimationTypes
	bool IsVisible = false; // "IsVisible"; true when 1 or more
	int32 Visual = 0; // "Visual"; row of "CharacterVisualDetails"
	std::string SpawnPoint; // "SpawnPoint"
	int32 TalkEvent = 0; // "TalkEvent"; row of "GeneratedEventScripts"
	int32 ServicesEvent = 0; // "ServicesEvent"; row of "GeneratedEventScripts"
	int32 ServicesType = 0; // "ServicesType"; row of "LocationServices"
	bool IsPrimaryNPC = false; // "IsPrimaryNPC"; true when 1 or more
};

// "RouteChallengesEventCategoryModifiers": composite key: row of "RouteChallenges", row of "EventCategories"; sorted by Challenge (unsigned), then Category (unsigned).
struct RouteChallengesEventCategoryModifiersRow
{
	int32 Challenge = 0; // key part 1; row of "RouteChallenges"
	int32 Category = 0; // key part 2; row of "EventCategories"
	int32 Amount = 0; // "Amount"
};

// "ItemUses": row key of "Items"; sorted by Name (unsigned).
struct ItemUsesRow
{
	int32 Name = 0; // key; row of "Items"
	std::string UseTitle; // "UseTitle"
	std::string UseDescription; // "UseDescription"
	bool IsTargeted = false; // "IsTargeted"; true when 1 or more
	int32 StatChanged = 0; // "StatChanged"; EStats
	int32 StatChangeAmount = 0; // "StatChangeAmount"
	int32 Event = 0; // "Event"; row of "GeneratedEventScripts"
	bool IsWagonRepair = false; // "IsWagonRepair"; true when 1 or more
};

// "Wagons": string key; sorted by Name (byte order).
struct WagonsRow
{
	std::string Name; // key
	std::string Description; // "Description"
	std::string DefaultShopSelectText; // "DefaultShopSelectText"
	int32 Oxen = 0; // "Oxen"; values below 0 are stored as 0
	int32 Width = 0; // "Width"; values below 0 are stored as 0
	int32 Height = 0; // "Height"; values below 0 are stored as 0
	int32 BaseCost = 0; // "BaseCost"; stored as at least 1
	int32 Quality = 0; // "Quality"; row of "WagonQualities" by its number key
	int32 UnlockScenarioType = 0; // "UnlockScenarioType"; row of "ScenarioTypes"; resolved after every table
	int32 ExposedSlots = 0; // "ExposedSlots"; row of "WagonGridNames"
	int32 WeakenedSlots = 0; // "WeakenedSlots"; row of "WagonGridNames"
	int32 DisabledSlots = 0; // "DisabledSlots"; row of "WagonGridNames"
	int32 SlotDamageLimit = 0; // "SlotDamageLimit"; values below 0 are stored as 0
	bool AffectsWagonAchievement = false; // "AffectsWagonAchievement"; true when 1 or more
	std::string VisualLink; // "VisualLink"
	int32 DistanceTravelledAchievement = 0; // "DistanceTravelledAchievement"; row of "GuidebookAchievements"
};

// "ShopStarterKits": string key; sorted by Name (byte order).
struct ShopStarterKitsRow
{
	std::string Name; // key
	int32 UIOrder = 0; // "UIOrder"
	std::string VisualLink; // "VisualLink"
	int32 Wagon = 0; // "Wagon"; row of "Wagons"
};

// "ClassItems": composite key: row of "CharacterClasses", row of "Items"; sorted by Name (unsigned), then Item (unsigned).
struct ClassItemsRow
{
	int32 Name = 0; // key part 1; row of "CharacterClasses"
	int32 Item = 0; // key part 2; row of "Items"
	int32 Amount = 0; // "Amount"
};

// "RouteChallengesWaypointModifiers": composite key: row of "RouteChallenges", row of "Waypoints"; sorted by Challenge (unsigned), then Waypoint (unsigned).
struct RouteChallengesWaypointModifiersRow
{
	int32 Challenge = 0; // key part 1; row of "RouteChallenges"
	int32 Waypoint = 0; // key part 2; row of "Waypoints"
	int32 Amount = 0; // "Amount"
};

// "ShopWagons": composite key: row of "Shops", row of "Wagons"; sorted by Name (unsigned), then Wagon (unsigned).
struct ShopWagonsRow
{
	int32 Name = 0; // key part 1; row of "Shops"
	int32 Wagon = 0; // key part 2; row of "Wagons"
	int32 StartYear = 0; // "StartYear"; values below 0 are stored as 0
	int32 EndYear = 0; // "EndYear"; values below 0 are stored as 0
};

// "ShopStarterKitsShops": composite key: row of "Shops", row of "ShopStarterKits"; sorted by Shop (unsigned), then Kit (unsigned).
// No columns.
struct ShopStarterKitsShopsRow
{
	int32 Shop = 0; // key part 1; row of "Shops"
	int32 Kit = 0; // key part 2; row of "ShopStarterKits"
};

// "FishingFishs": string key; sorted by Name (byte order).
struct FishingFishsRow
{
	std::string Name; // key
	std::string NameString; // "NameString"
	std::string DescriptionString; // "DescriptionString"
	std::string ClueString; // "ClueString"
	int32 Visual = 0; // "Visual"; row of "FishingFishVisuals"
	int32 Item = 0; // "Item"; row of "Items"
	int32 ItemAmount = 0; // "ItemAmount"; values below 0 are stored as 0
	int32 Size = 0; // "Size"; row of "FishingFishSizes"
	bool RiverFish = false; // "RiverFish"; true when 1 or more
	bool LakeFish = false; // "LakeFish"; true when 1 or more
	int32 BiteMin = 0; // "BiteMin"; values below 0 are stored as 0
	int32 BiteMax = 0; // "BiteMax"; values below 0 are stored as 0
	int32 BiteTime = 0; // "BiteTime"; values below 0 are stored as 0
	int32 SizeMin = 0; // "SizeMin"; values below 0 are stored as 0
	int32 SizeMax = 0; // "SizeMax"; values below 0 are stored as 0
	int32 TrophyThredsold = 0; // "TrophyThredsold"; values below 0 are stored as 0
	float Weight = 0.0f; // "Weight"; stored as at least 0.1
	int32 Score = 0; // "Score"; values below 0 are stored as 0
	bool ExcludedFromCollection = false; // "ExcludedFromCollection"; true when 1 or more
	int32 Achievement = 0; // "Achievement"; row of "GuidebookAchievements"
};

// "CollectableAnimalVariants": row key of "CollectableAnimals"; sorted by Variant (unsigned).
struct CollectableAnimalVariantsRow
{
	int32 Variant = 0; // key; row of "CollectableAnimals"
	int32 BaseType = 0; // "BaseType"; row of "CollectableAnimals"
};

// "FishingConfigDailyFishs": number key (stored as read); sorted by Order (signed).
struct FishingConfigDailyFishsRow
{
	int32 Order = 0; // key
	int32 Fish = 0; // "Fish"; row of "FishingFishs"
};

// "FishingConfigModifiers": string key; sorted by Name (byte order).
struct FishingConfigModifiersRow
{
	std::string Name; // key
	int32 FishGroup = 0; // "FishGroup"; row of "FishingFishGroups"
	int32 BoostedSpawnFish = 0; // "BoostedSpawnFish"; row of "FishingFishGroups"
	int32 BaitCount = 0; // "BaitCount"
	std::string FishingArena; // "FishingArena"
	float TimeOfDay = 0.0f; // "TimeOfDay"
	int32 FishingTime = 0; // "FishingTime"
	bool UseWeatherProfile = false; // "UseWeatherProfile"; true when 1 or more
	int32 WeatherProfile = 0; // "WeatherProfile"; row of "WeatherProfiles"
	float FishSpawnMultiplier = 0.0f; // "FishSpawnMultiplier"
	float TrophyChanceMultiplier = 0.0f; // "TrophyChanceMultiplier"
	float FishBiteTimeMultiplier = 0.0f; // "FishBiteTimeMultiplier"
	float MaxFishActiveMultiplier = 0.0f; // "MaxFishActiveMultiplier"
};

// "FishingConfigWeeklyRegions": composite key: number (stored as read), row of "FishingConfigModifiers"; sorted by Order (signed), then Modifier (unsigned).
struct FishingConfigWeeklyRegionsRow
{
	int32 Order = 0; // key part 1
	int32 Modifier = 0; // key part 2; row of "FishingConfigModifiers"
	int32 LeaderboardOverride = 0; // "LeaderboardOverride"; ELeaderboards
};

// "GlobalAchievementsSettings": single row.
struct GlobalAchievementsSettingsRow
{
	int32 CoolDownStatusEffect = 0; // "CoolDownStatusEffect"; row of "StatusEffects"
	int32 MidasTouchItem = 0; // "MidasTouchItem"; row of "Items"
	int32 CantEatItem = 0; // "CantEatItem"; row of "Items"
};

// "DebugCharacters": string key; sorted by Name (byte order).
struct DebugCharactersRow
{
	std::string Name; // key
	std::string DisplayName; // "DisplayName"
	int32 SafeName = 0; // "SafeName"; row of "CharacterNames"
	int32 VisualVariant = 0; // "VisualVariant_Name" with "VisualVariant_Visual"; row of "ClassVisualVariants"
	std::vector<int32> Traits; // "Traits"; list of ETraits
};

// "FishingConfigEvents": string key; sorted by StartDate (byte order).
struct FishingConfigEventsRow
{
	std::string StartDate; // key
	float LengthHours = 0.0f; // "LengthHours"; stored as at least 1
	int32 Frequency = 0; // "Frequency"; EEventFrequency
	int32 FrequencyPeriod = 0; // "FrequencyPeriod"; stored as at least 1
	int32 Modifier = 0; // "Modifier"; row of "FishingConfigModifiers"
	std::string VisualLink; // "VisualLink"
	std::string NotificationTitle; // "NotificationTitle"
	std::string NotificationDescription; // "NotificationDescription"
};

// "ScenarioCharacterTypes": string key; sorted by Name (byte order).
struct ScenarioCharacterTypesRow
{
	std::string Name; // key
	int32 DisplayName = 0; // "DisplayName"; row of "CharacterNames"
	int32 VisualVariant = 0; // "VisualVariant_Name" with "VisualVariant_Visual"; row of "ClassVisualVariants"
	std::vector<int32> Traits; // "Traits"; list of ETraits
	bool AddCharacterItems = false; // "AddCharacterItems"; true when 1 or more
};

// "ShopStarterKitItems": composite key: row of "ShopStarterKits", row of "Items"; sorted by Kit (unsigned), then Item (unsigned).
struct ShopStarterKitItemsRow
{
	int32 Kit = 0; // key part 1; row of "ShopStarterKits"
	int32 Item = 0; // key part 2; row of "Items"
	int32 StackCount = 0; // "StackCount"; stored as at least 1
};

// "GlobalsRouteChallenge": single row.
struct GlobalsRouteChallengeRow
{
	int32 ChallengesPerRoute = 1; // "ChallengesPerRoute"; stored as at least 1
	int32 CompletedCountAchievement = 0; // "CompletedCountAchievement"; row of "GuidebookAchievements"
	int32 NoFailuresAchievement = 0; // "NoFailuresAchievement"; row of "GuidebookAchievements"
	int32 ChallenegesAtRunCompleteAchievement = 0; // "ChallenegesAtRunCompleteAchievement"; row of "GuidebookAchievements"
	int32 ChallenegesAtRunCompleteCount = 0; // "ChallenegesAtRunCompleteCount"; values below 0 are stored as 0
};

// "Routes": string key; sorted by Name (byte order).
struct RoutesRow
{
	std::string Name; // key
	int32 Start = 0; // "Start"; row of "Locations"
	int32 End = 0; // "End"; row of "Locations"
	float Distance = 0.0f; // "Distance"; values below 0 are stored as 0
	int32 StartYear = 0; // "StartYear"; values below 0 are stored as 0
	int32 EndYear = 0; // "EndYear"; values below 0 are stored as 0
	int32 StartWaypoint = 0; // "StartWaypoint"; row of "Waypoints"
	int32 MaxWaypoints = 0; // "MaxWaypoints"; stored as at least 1
	int32 IllnessGroup = 0; // "IllnessGroup"; row of "IllnessGroups"
	std::string DepartureVisualLink; // "DepartureVisualLink"
	std::string ArrivalVisualLink; // "ArrivalVisualLink"
	int32 Region = 0; // "Region"; row of "Regions"
	int32 MaxRouteChallenges = 0; // "MaxRouteChallenges"; values below 0 are stored as 0
	int32 EventTagGroup = 0; // "EventTagGroup"; row of "EventTagFilterGroupNames"
	int32 HuntingAnimals = 0; // "HuntingAnimals"; row of "HuntingAnimalsGroups"
	int32 FishingFishGroup = 0; // "FishingFishGroup"; row of "FishingFishGroups"
	int32 FishingEnvironment = 0; // "FishingEnvironment"; row of "FishingEnvironments"
	int32 TradeGroup = 0; // "TradeGroup"; row of "TradeGroups"
};

// "EventVisualSpawnOnlyExcludedRoutes": row key of "Routes"; sorted by ExcludedRoute (unsigned).
struct EventVisualSpawnOnlyExcludedRoutesRow
{
	int32 ExcludedRoute = 0; // key; row of "Routes"
};

// "RouteEvents": composite key: row of "Routes", row of "GeneratedEventScripts"; sorted by Route (unsigned), then Event (unsigned).
struct RouteEventsRow
{
	int32 Route = 0; // key part 1; row of "Routes"
	int32 Event = 0; // key part 2; row of "GeneratedEventScripts"
	float EarliestTriggerPercent = 0.0f; // "EarliestTriggerPercent"; clamped to 0..1
	float LatestTriggerPercent = 0.0f; // "LatestTriggerPercent"; clamped to 0..1
	bool SubtractLocationPadding = false; // "SubtractLocationPadding"; true when 1 or more
};

// "RouteWaypointGroups": composite key: row of "Routes", row of "WaypointGroups"; sorted by Name (unsigned), then Group (unsigned).
struct RouteWaypointGroupsRow
{
	int32 Name = 0; // key part 1; row of "Routes"
	int32 Group = 0; // key part 2; row of "WaypointGroups"
	int32 SelectWeight = 0; // "SelectWeight"; values below 0 are stored as 0
	int32 MinUsage = 0; // "MinUsage"; values below 0 are stored as 0
};

// "FishingFishGroupMembers": composite key: row of "FishingFishGroups", row of "FishingFishs"; sorted by Group (unsigned), then FishType (unsigned).
// A fish may belong to several groups; no columns.
struct FishingFishGroupMembersRow
{
	int32 Group = 0; // key part 1; row of "FishingFishGroups"
	int32 FishType = 0; // key part 2; row of "FishingFishs"
};

// "DebugGravestones": string key; sorted by Name (byte order).
struct DebugGravestonesRow
{
	std::string Name; // key
	int32 Route = 0; // "Route"; row of "Routes"
	float RouteProgress = 0.0f; // "RouteProgress"
	std::string CharacterName; // "CharacterName"
	int32 Gender = 0; // "Gender"; EGender
	bool IsEpitaphPredefined = false; // "IsEpitaphPredefined"; true when 1 or more
	int32 PredefinedID = 0; // "PredefinedID"; row of "PredefinedEpitaphs"
	std::string HeadingKey; // "HeadingKey"
	std::string PhraseKey; // "PhraseKey"
	std::string AmendmentKey; // "AmendmentKey"
};

// "RouteWaypointMaps": composite key: row of "Routes", row of "WaypointMaps", row of "ScenarioTypes"; sorted by Name (unsigned), then Map (unsigned), then ScenarioType (unsigned).
struct RouteWaypointMapsRow
{
	int32 Name = 0; // key part 1; row of "Routes"
	int32 Map = 0; // key part 2; row of "WaypointMaps"
	int32 ScenarioType = 0; // key part 3; row of "ScenarioTypes"
};

// "RouteWaypoints": composite key: row of "Routes", row of "Waypoints", row of "ScenarioTypes"; sorted by Name (unsigned), then Waypoint (unsigned), then ScenarioType (unsigned).
struct RouteWaypointsRow
{
	int32 Name = 0; // key part 1; row of "Routes"
	int32 Waypoint = 0; // key part 2; row of "Waypoints"
	int32 ScenarioType = 0; // key part 3; row of "ScenarioTypes"
	int32 StartYear = 0; // "StartYear"; values below 0 are stored as 0
	int32 EndYear = 0; // "EndYear"; values below 0 are stored as 0
	int32 SelectWeight = 0; // "SelectWeight"; values below 0 are stored as 0
	int32 MaxUsage = 0; // "MaxUsage"; values below 0 are stored as 0
};

// "RouteChallengesForRoutes": composite key: row of "Routes", row of "RouteChallenges", number (stored as at least 1800), number (stored as at least 1800); sorted by Route (unsigned), then Challenge (unsigned), then FirstAvailableYear (unsigned), then LastAvailableYear (unsigned).
struct RouteChallengesForRoutesRow
{
	int32 Route = 0; // key part 1; row of "Routes"
	int32 Challenge = 0; // key part 2; row of "RouteChallenges"
	int32 FirstAvailableYear = 0; // key part 3; stored as at least 1800
	int32 LastAvailableYear = 0; // key part 4; stored as at least 1800
};

// "DebugGravestoneItems": composite key: row of "DebugGravestones", row of "Items"; sorted by Gravestone (unsigned), then Item (unsigned).
struct DebugGravestoneItemsRow
{
	int32 Gravestone = 0; // key part 1; row of "DebugGravestones"
	int32 Item = 0; // key part 2; row of "Items"
	int32 Count = 0; // "Count"; values below 0 are stored as 0
};

// "FishingFishOnRouteAchievements": composite key: row of "FishingFishs", row of "Routes"; sorted by Fish (unsigned), then Route (unsigned).
struct FishingFishOnRouteAchievementsRow
{
	int32 Fish = 0; // key part 1; row of "FishingFishs"
	int32 Route = 0; // key part 2; row of "Routes"
	int32 Achievement = 0; // "Achievement"; row of "GuidebookAchievements"
};

// "Scenarios": string key; sorted by Name (byte order).
struct ScenariosRow
{
	std::string Name; // key
	int32 Type = 0; // "Type"; row of "ScenarioTypes"
	bool bWeatherDynamicEnabled = false; // "WeatherDynamicEnabled"; true when 1 or more
	int32 DefaultWeather = 0; // "DefaultWeather"; row of "WeatherProfiles"
	float WeatherDayChangeChance = 0.0f; // "WeatherDayChangeChance"
	int32 Difficulty = 0; // "Difficulty"; EDifficulty
	int32 Modifiers = 0; // "Modifiers"; row of "ContractModifierSets"
	int32 Event = 0; // "Event"; row of "GeneratedEventScripts"
	int32 IntroEvent = 0; // "IntroEvent"; row of "GeneratedEventScripts"
	int32 PostLoadEvent = 0; // "PostLoadEvent"; row of "GeneratedEventScripts"
	int32 FailureEvent = 0; // "FailureEvent"; row of "GeneratedEventScripts"
	int32 SuccessEvent = 0; // "SuccessEvent"; row of "GeneratedEventScripts"
	int32 SelectInventory = 0; // "SelectInventory"; row of "Shops"
	int32 DefaultShopWagon = 0; // "DefaultShopWagon"; row of "Wagons"
	int32 Inventory = 0; // "Inventory"; row of "ScenarioInventoryTypes"
	int32 StartLocation = 0; // "StartLocation"; row of "Locations"
	int32 Wagon = 0; // "Wagon"; row of "Wagons"
	int32 ExposedSlots = 0; // "ExposedSlots"; row of "WagonGridNames"
	int32 WeakenedSlots = 0; // "WeakenedSlots"; row of "WagonGridNames"
	int32 OxenCount = 0; // "OxenCount"; values below 0 are stored as 0
	int32 OxenExhaustedCount = 0; // "OxenExhaustedCount"; values below 0 are stored as 0
	int32 StartYear = 1800; // "StartYear"; stored as at least 1800
	int32 StartMonth = 0; // "StartMonth"; EMonths
	int32 StartDay = 1; // "StartDay"; stored as at least 1
	int32 StartHour = 0; // "StartHour"; clamped to 0..23
	int32 Pace = 0; // "Pace"; row of "Paces" by its enum name
	int32 Ration = 0; // "Ration"; row of "Rations" by its enum name
	int32 DaysStarving = 0; // "DaysStarving"; values below 0 are stored as 0
	int32 FinalLocation = 0; // "FinalLocation"; row of "Locations"
	int32 FinalLocationScore = 0; // "FinalLocationScore"; values below 0 are stored as 0
	int32 TravelScoreMax = 0; // "TravelScoreMax"; values below 0 are stored as 0
	int32 TimeScoreStart = 0; // "TimeScoreStart"; values below 0 are stored as 0
	int32 TimeScoreLossPerHour = 0; // "TimeScoreLossPerHour"; values below 0 are stored as 0
	int32 MaxAnimalScoreBonus = 0; // "MaxAnimalScoreBonus"; values below 0 are stored as 0
	std::string VisualLink; // "VisualLink"
	int32 EventTagGroup = 0; // "EventTagGroup"; row of "EventTagFilterGroupNames"
	bool bIsUnlocked = false; // "IsUnlocked"; true when 1 or more
	bool bAllowGravestones = false; // "AllowGravestones"; true when 1 or more
	bool bIncludeInAutoTests = false; // "IncludeInAutoTests"; true when 1 or more
	std::string ScenarioScoreName; // "ScenarioScoreName"
	int32 TradeFallbackGroup = 0; // "TradeFallbackGroup"; row of "TradeFallbackGroups"
	int32 TradeExcludedItemGroup = 0; // "TradeExcludedItemGroup"; row of "TradeExcludedItemGroups"
	bool bCanUseWeeklyRewards = false; // "CanUseWeeklyRewards"; true when 1 or more
	float XPMultiplier = 0.0f; // "XPMultiplier"; values below 0 are stored as 0
	float BrokenDownTimeScaleOverride = 0.0f; // "BrokenDownTimeScaleOverride"; values below 0 are stored as 0
	int32 RescueEvent = 0; // "RescueEvent"; row of "GeneratedEventScripts"
	int32 MinSaveVersion = 0; // "MinSaveVersion"
};

// "GlobalCommunityChallengeSettings": single row.
struct GlobalCommunityChallengeSettingsRow
{
	int32 GoldConfiguration = 0; // "GoldConfiguration"; row of "CommunityChallengePeriodSettings"
	int32 CentralWagonTarget = 1; // "CentralWagonTarget"; stored as at least 1
	int32 CentralWagonReward = 0; // "CentralWagonReward"; row of "Wagons"
	int32 UnionWagonTarget = 1; // "UnionWagonTarget"; stored as at least 1
	int32 UnionWagonReward = 0; // "UnionWagonReward"; row of "Wagons"
	int32 TranscontinentalWagonTarget = 1; // "TranscontinentalWagonTarget"; stored as at least 1
	int32 TranscontinentalWagonReward = 0; // "TranscontinentalWagonReward"; row of "Wagons"
	int32 PersonalProgressAchievement = 0; // "PersonalProgressAchievement"; row of "GuidebookAchievements"
	int32 WiningTeamAchievement = 0; // "WiningTeamAchievement"; row of "GuidebookAchievements"
};

// "GlobalDemoSettings": single row.
struct GlobalDemoSettingsRow
{
	int32 DemoScenario = 0; // "DemoScenario"; row of "Scenarios"
};

// "GlobalWeeklyChallenges": single row.
struct GlobalWeeklyChallengesRow
{
	int32 WeeklyChallengeScenario = 0; // "WeeklyChallengeScenario"; row of "Scenarios"
	std::string NotificationEarliestLocalTime; // "NotificationEarliestLocalTime"
	std::string NotificationLatestLocalTime; // "NotificationLatestLocalTime"
	std::string StartUTC; // "StartUTC"
	std::string Duration; // "Duration"
	std::string Frequency; // "Frequency"
};

// "ScenarioExcludeScoreTypes": composite key: row of "Scenarios", enum; sorted by Scenario (unsigned), then ScoreType (unsigned).
struct ScenarioExcludeScoreTypesRow
{
	int32 Scenario = 0; // key part 1; row of "Scenarios"
	int32 ScoreType = 0; // key part 2; EScoreTypes
};

// "GlobalZenSettings": single row.
struct GlobalZenSettingsRow
{
	int32 ZenModifiers = 0; // "ZenModifiers"; row of "ContractModifierSets"
	int32 DavidoviDavuvScenario = 0; // "DavidoviDavuvScenario"; row of "Scenarios"
	int32 EventTagRequirements = 0; // "EventTagRequirements"; row of "EventTagFilterGroupNames"
};

// "WeeklyChallenges": string key; sorted by Name (byte order).
struct WeeklyChallengesRow
{
	std::string Name; // key
	int32 Scenario = 0; // "Scenario"; row of "Scenarios"
	std::string NotificationTitle; // "NotificationTitle"
	std::string NotificationBody; // "NotificationBody"
	int32 RewardGroup = 0; // "RewardGroup"; row of "WeeklyRewardGroups"
	int32 Tier1Score = 0; // "Tier1Score"; values below 0 are stored as 0
	int32 Tier2Score = 0; // "Tier2Score"; values below 0 are stored as 0
	int32 Tier3Score = 0; // "Tier3Score"; values below 0 are stored as 0
	int32 LeaderboardID = 0; // "LeaderboardID"; ELeaderboards
};

// "WeeklyChallengeQueueItems": number key (values below 0 are stored as 0); sorted by Order (unsigned).
struct WeeklyChallengeQueueItemsRow
{
	int32 Order = 0; // key; values below 0 are stored as 0
	int32 Challenge = 0; // "Challenge"; row of "WeeklyChallenges"
};

// "ScenarioDiscoveredWaypoints": composite key: row of "Scenarios", row of "Waypoints"; sorted by Name (unsigned), then Waypoint (unsigned).
struct ScenarioDiscoveredWaypointsRow
{
	int32 Name = 0; // key part 1; row of "Scenarios"
	int32 Waypoint = 0; // key part 2; row of "Waypoints"
};

// "ScenarioMapWaypoints": composite key: row of "Scenarios", row of "WaypointMaps", number (values below 0 are stored as 0), row of "WaypointNodes"; sorted by Name (unsigned), then Map (unsigned), then MapVariant (unsigned), then Node (unsigned).
struct ScenarioMapWaypointsRow
{
	int32 Name = 0; // key part 1; row of "Scenarios"
	int32 Map = 0; // key part 2; row of "WaypointMaps"
	int32 MapVariant = 0; // key part 3; values below 0 are stored as 0
	int32 Node = 0; // key part 4; row of "WaypointNodes"
	int32 Waypoint = 0; // "Waypoint"; row of "Waypoints"
};

// "Contracts": string key; sorted by Name (byte order).
struct ContractsRow
{
	std::string Name; // key
	int32 BaseScenario = 0; // "BaseScenario"; row of "Scenarios"
	bool WeatherDynamicEnabled = false; // "WeatherDynamicEnabled"; true when 1 or more
	int32 DefaultWeather = 0; // "DefaultWeather"; row of "WeatherProfiles"
	float WeatherDayChangeChance = 0.0f; // "WeatherDayChangeChance"
	int32 StartLocation = 0; // "StartLocation"; row of "Locations"
	int32 EndLocation = 0; // "EndLocation"; row of "Locations"
	int32 Modifier1 = 0; // "Modifier1"; row of "ContractModifierSets"
	int32 Modifier2 = 0; // "Modifier2"; row of "ContractModifierSets"
	int32 Modifier3 = 0; // "Modifier3"; row of "ContractModifierSets"
	int32 Modifier4 = 0; // "Modifier4"; row of "ContractModifierSets"
	float ScoreMultiplier = 0.0f; // "ScoreMultiplier"
	float XPMultiplier = 0.0f; // "XPMultiplier"
	int32 RequiredScore = 0; // "RequiredScore"; values below 0 are stored as 0
	int32 GalleryTokensAwarded = 0; // "GalleryTokensAwarded"; values below 0 are stored as 0
	bool UseRandomSeed = false; // "UseRandomSeed"; true when 1 or more
	std::string NotificationTitle; // "NotificationTitle"
	std::string NotificationDescription; // "NotificationDescription"
};

// "ContractExcludeScoreTypes": composite key: row of "Contracts", enum; sorted by Contract (unsigned), then ScoreType (unsigned).
// A score type left out of the scoring of a contract's runs; no columns.
struct ContractExcludeScoreTypesRow
{
	int32 Contract = 0; // key part 1; row of "Contracts"
	int32 ScoreType = 0; // key part 2; EScoreTypes
};

// "ContractSchedules": string key; sorted by StartDate (byte order).
struct ContractSchedulesRow
{
	std::string StartDate; // key
	float LengthHours = 0.0f; // "LengthHours"; stored as at least 1
	int32 Frequency = 0; // "Frequency"; EEventFrequency
	int32 FrequencyPeriod = 0; // "FrequencyPeriod"; stored as at least 1
	int32 Contract = 0; // "Contract"; row of "Contracts"
};

// "UnlockableContracts": string key; sorted by Name (byte order).
struct UnlockableContractsRow
{
	int32 OrderIndex = 0; // "OrderIndex"; values below 0 are stored as 0
	std::string Name; // key
	int32 Type = 0; // "Type"; EUnlockableContractType
	bool WeatherDynamicEnabled = false; // "WeatherDynamicEnabled"; true when 1 or more
	int32 DefaultWeather = 0; // "DefaultWeather"; row of "WeatherProfiles"
	float WeatherDayChangeChance = 0.0f; // "WeatherDayChangeChance"
	int32 Elite = 0; // "Elite"; values below 0 are stored as 0
	int32 GalleryTokensPrice = 0; // "GalleryTokensPrice"; values below 0 are stored as 0
	int32 ContractsUnlockCost = 0; // "ContractsUnlockCost"; values below 0 are stored as 0
	int32 BountyCondition1 = 0; // "BountyCondition1"; row of "ContractBountyConditionSets"
	int32 BountyCondition2 = 0; // "BountyCondition2"; row of "ContractBountyConditionSets"
	int32 BountyCondition3 = 0; // "BountyCondition3"; row of "ContractBountyConditionSets"
	int32 BountyGalleryTokensAwarded = 0; // "BountyGalleryTokensAwarded"; values below 0 are stored as 0
	int32 Contract = 0; // "Contract"; row of "Contracts"
};

// "ScenarioRoutes": row key of "Scenarios"; sorted by Name (unsigned).
struct ScenarioRoutesRow
{
	int32 Name = 0; // key; row of "Scenarios"
	int32 Route = 0; // "Route"; row of "Routes"
	float RouteProgress = 0.0f; // "RouteProgress"; values below 0 are stored as 0
	int32 BrokenDown = 0; // "BrokenDown"; EBreakDown
	int32 OverrideBrokenDownStartDayEvent = 0; // "OverrideBrokenDownStartDayEvent"; row of "GeneratedEventScripts"
	int32 BrokenDownDays = 0; // "BrokenDownDays"; values below 0 are stored as 0
	int32 BrokenDownRecoverDays = 0; // "BrokenDownRecoverDays"; values below 0 are stored as 0
};

// "ScenarioUnlocks": composite key: row of "Scenarios", row of "Scenarios"; sorted by Scenario (unsigned), then Unlocks (unsigned).
struct ScenarioUnlocksRow
{
	int32 Scenario = 0; // key part 1; row of "Scenarios"
	int32 Unlocks = 0; // key part 2; row of "Scenarios"
};

// "GlobalItems": single row.
struct GlobalItemsRow
{
	int32 WagonWheel = 0; // "WagonWheel"; row of "Items"
	int32 WagonAxle = 0; // "WagonAxle"; row of "Items"
	int32 WagonTongue = 0; // "WagonTongue"; row of "Items"
	int32 MedicineLarge = 0; // "MedicineLarge"; row of "Items"
	int32 MedicineHerbal = 0; // "MedicineHerbal"; row of "Items"
	int32 Coffee = 0; // "Coffee"; row of "Items"
	int32 Money = 0; // "Money"; row of "Items"
	int32 Ammo = 0; // "Ammo"; row of "Items"
	int32 TrailMap = 0; // "TrailMap"; row of "Items"
	int32 HymnBook = 0; // "HymnBook"; row of "Items"
	int32 Bait = 0; // "Bait"; row of "Items"
	int32 Harmonica = 0; // "Harmonica"; row of "Items"
	int32 Nitro = 0; // "Nitro"; row of "Items"
	int32 Clothes = 0; // "Clothes"; row of "Items"
	int32 Toolbox = 0; // "Toolbox"; row of "Items"
};

// "GlobalAchievements": single row.
struct GlobalAchievementsRow
{
	int32 AnimalsCollectedAchievement = 0; // "AnimalsCollectedAchievement"; row of "GuidebookAchievements"
	int32 SkillsRaisedAchievement = 0; // "SkillsRaisedAchievement"; row of "GuidebookAchievements"
	int32 AllSkillsDiscovered = 0; // "AllSkillsDiscovered"; row of "GuidebookAchievements"
	int32 FoodConsumedAchievement = 0; // "FoodConsumedAchievement"; row of "GuidebookAchievements"
	int32 MoneySpentAchievement = 0; // "MoneySpentAchievement"; row of "GuidebookAchievements"
	int32 TravelAchievement = 0; // "TravelAchievement"; row of "GuidebookAchievements"
	int32 WagonRepair = 0; // "WagonRepair"; row of "GuidebookAchievements"
	int32 DifferentWagons = 0; // "DifferentWagons"; row of "GuidebookAchievements"
	int32 CustomEpitaphAchievement = 0; // "CustomEpitaphAchievement"; row of "GuidebookAchievements"
	int32 TrophyFish = 0; // "TrophyFish"; row of "GuidebookAchievements"
	int32 FishTotal1 = 0; // "FishTotal1"; row of "GuidebookAchievements"
	int32 FishTotal2 = 0; // "FishTotal2"; row of "GuidebookAchievements"
	int32 LakeFish = 0; // "LakeFish"; row of "GuidebookAchievements"
	int32 CoolDown = 0; // "CoolDown"; row of "GuidebookAchievements"
	int32 MidasTouch = 0; // "MidasTouch"; row of "GuidebookAchievements"
	int32 Smithereens = 0; // "Smithereens"; row of "GuidebookAchievements"
	int32 CantEatIt = 0; // "CantEatIt"; row of "GuidebookAchievements"
};

// "GlobalNulls": single row.
struct GlobalNullsRow
{
	int32 Quest = 0; // "Quest"; row of "Quests"
	int32 Script = 0; // "Script"; row of "GeneratedEventScripts"
	int32 Wagon = 0; // "Wagon"; row of "Wagons"
	int32 Waypoint = 0; // "Waypoint"; row of "Waypoints"
	int32 StatChangeType = 0; // "StatChangeType"; row of "StatChangeTypes"
	int32 Scenario = 0; // "Scenario"; row of "Scenarios"
	int32 ScenarioType = 0; // "ScenarioType"; row of "ScenarioTypes"
	int32 Shop = 0; // "Shop"; row of "Shops"
	int32 Leg = 0; // "Leg"; row of "Legs"
	int32 GuidebookAchievement = 0; // "GuidebookAchievement"; row of "GuidebookAchievements"
	int32 SkyProfile = 0; // "SkyProfile"; row of "SkyProfiles"
	int32 WeatherProfile = 0; // "WeatherProfile"; row of "WeatherProfiles"
	int32 Route = 0; // "Route"; row of "Routes"
	int32 AchievementNotificationGroup = 0; // "AchievementNotificationGroup"; row of "AchievementNotificationGroups"
	int32 FishingFishGroup = 0; // "FishingFishGroup"; row of "FishingFishGroups"
	int32 Region = 0; // "Region"; row of "Regions"
};

// "ScenarioCharacters": row key of "Scenarios"; sorted by Name (unsigned).
struct ScenarioCharactersRow
{
	int32 Name = 0; // key; row of "Scenarios"
	int32 Character1 = 0; // "Character1"; row of "ScenarioCharacterTypes"
	int32 Character1Status = 0; // "Character1Status"; row of "ScenarioCharacterStatuses"
	int32 Character1Effects = 0; // "Character1Effects"; row of "ScenarioStatusEffectTypes"
	int32 Character1Reveals = 0; // "Character1Reveals"; row of "ScenarioStatRevealTypes"
	int32 Character2 = 0; // "Character2"; row of "ScenarioCharacterTypes"
	int32 Character2Status = 0; // "Character2Status"; row of "ScenarioCharacterStatuses"
	int32 Character2Effects = 0; // "Character2Effects"; row of "ScenarioStatusEffectTypes"
	int32 Character2Reveals = 0; // "Character2Reveals"; row of "ScenarioStatRevealTypes"
	int32 Character3 = 0; // "Character3"; row of "ScenarioCharacterTypes"
	int32 Character3Status = 0; // "Character3Status"; row of "ScenarioCharacterStatuses"
	int32 Character3Effects = 0; // "Character3Effects"; row of "ScenarioStatusEffectTypes"
	int32 Character3Reveals = 0; // "Character3Reveals"; row of "ScenarioStatRevealTypes"
	int32 Character4 = 0; // "Character4"; row of "ScenarioCharacterTypes"
	int32 Character4Status = 0; // "Character4Status"; row of "ScenarioCharacterStatuses"
	int32 Character4Effects = 0; // "Character4Effects"; row of "ScenarioStatusEffectTypes"
	int32 Character4Reveals = 0; // "Character4Reveals"; row of "ScenarioStatRevealTypes"
};

// "DebugProfiles": string key; sorted by Name (byte order).
struct DebugProfilesRow
{
	std::string Name; // key
	int32 Scenario = 0; // "Scenario"; row of "Scenarios"
	int32 StartLocation = 0; // "StartLocation"; row of "Locations"
	float StartDistance = 0.0f; // "StartDistance"
	int32 Character1 = 0; // "Character1"; row of "DebugCharacters"
	int32 Character1Status = 0; // "Character1Status"; row of "DebugCharacterStatus"
	int32 Character2 = 0; // "Character2"; row of "DebugCharacters"
	int32 Character2Status = 0; // "Character2Status"; row of "DebugCharacterStatus"
	int32 Character3 = 0; // "Character3"; row of "DebugCharacters"
	int32 Character3Status = 0; // "Character3Status"; row of "DebugCharacterStatus"
	int32 Character4 = 0; // "Character4"; row of "DebugCharacters"
	int32 Character4Status = 0; // "Character4Status"; row of "DebugCharacterStatus"
	int32 Wagon = 0; // "Wagon"; row of "Wagons"
	int32 Items = 0; // "Items"; row of "DebugItemGroupNames"
	int32 StartYear = 1800; // "StartYear"; stored as at least 1800
	int32 StartMonth = 0; // "StartMonth"; EMonths
	int32 StartDay = 1; // "StartDay"; stored as at least 1
	int32 StartHour = 0; // "StartHour"; clamped to 0..23
	int32 Pace = 0; // "Pace"; row of "Paces" by its enum name
	bool bUseGravestone1 = false; // "UseGravestone1"; true when 1 or more
	int32 Gravestone1 = 0; // "Gravestone1"; row of "DebugGravestones"
	bool bUseGravestone2 = false; // "UseGravestone2"; true when 1 or more
	int32 Gravestone2 = 0; // "Gravestone2"; row of "DebugGravestones"
	int32 PlayerXP = 0; // "PlayerXP"; values below 0 are stored as 0
	int32 HighScoreTravel = 0; // "HighScoreTravel"; values below 0 are stored as 0
	int32 HighScoreTime = 0; // "HighScoreTime"; values below 0 are stored as 0
	int32 HighScoreCharacter = 0; // "HighScoreCharacter"; values below 0 are stored as 0
	int32 HighScoreMoney = 0; // "HighScoreMoney"; values below 0 are stored as 0
	int32 HighScoreFinalLocation = 0; // "HighScoreFinalLocation"; values below 0 are stored as 0
	int32 HighScoreSpecial = 0; // "HighScoreSpecial"; values below 0 are stored as 0
	int32 HighScoreTotal = 0; // "HighScoreTotal"; values below 0 are stored as 0
	int32 TotalScore = 0; // "TotalScore"; values below 0 are stored as 0
	int32 TimePlayed = 0; // "TimePlayed"; values below 0 are stored as 0
	int32 SuccessfulEmigrantCount = 0; // "SuccessfulEmigrantCount"; values below 0 are stored as 0
	int32 AttemptCount = 0; // "AttemptCount"; values below 0 are stored as 0
	int32 SuccessfulAttemptCount = 0; // "SuccessfulAttemptCount"; values below 0 are stored as 0
	int32 ShortestRun = 0; // "ShortestRun"; values below 0 are stored as 0
	int32 LongestRun = 0; // "LongestRun"; values below 0 are stored as 0
	int32 EventsCompleteCount = 0; // "EventsCompleteCount"; values below 0 are stored as 0
	int32 DeathCount = 0; // "DeathCount"; values below 0 are stored as 0
	int32 DysenteryDeathCount = 0; // "DysenteryDeathCount"; values below 0 are stored as 0
	int32 GuidebookAchievements = 0; // "GuidebookAchievements"; row of "DebugGuidebookAchievementGroups"
	int32 RouteChallengesCompleteSinceLastFort = 0; // "RouteChallengesCompleteSinceLastFort"
	int32 DebugLegLeastDays = 0; // "DebugLegLeastDays"; row of "DebugLegLeastDays"
	int32 LegRouteChallengesAttempted = 0; // "LegRouteChallengesAttempted"; values below 0 are stored as 0
	int32 LegRouteChallengesComplete = 0; // "LegRouteChallengesComplete"; values below 0 are stored as 0
	int32 LegDays = 0; // "LegDays"; values below 0 are stored as 0
	int32 LegScore = 0; // "LegScore"; values below 0 are stored as 0
};

// "Globals": single row.
struct GlobalsRow
{
	int32 TrekwoodScenario = 0; // "TrekwoodScenario"; row of "Scenarios"
	int32 TrekwoodEasyScenario = 0; // "TrekwoodEasyScenario"; row of "Scenarios"
	int32 TrekwoodHardScenario = 0; // "TrekwoodHardScenario"; row of "Scenarios"
	int32 StartUnlockScenario = 0; // "StartUnlockScenario"; row of "Scenarios"
	int32 StartLocation = 0; // "StartLocation"; row of "Locations"
	int32 FinalLocation = 0; // "FinalLocation"; row of "Locations"
	int32 YearWildlifeLossStart = 0; // "YearWildlifeLossStart"; values below 0 are stored as 0
	int32 TimeScale = 1; // "TimeScale"; stored as at least 1
	int32 WinterMonth = 0; // "WinterMonth"; EMonths
	int32 WinterDay = 1; // "WinterDay"; stored as at least 1
	int32 WinterPreDays = 0; // "WinterPreDays"; values below 0 are stored as 0
	int32 ArrivalMonth = 0; // "ArrivalMonth"; EMonths
	int32 ArrivalDay = 0; // "ArrivalDay"
	float TimeEventTriggerMin = 0.0f; // "TimeEventTriggerMin"; values below 0 are stored as 0
	float TimeEventTriggerMax = 0.0f; // "TimeEventTriggerMax"; values below 0 are stored as 0
	float TimeEventPostWaypointMin = 0.0f; // "TimeEventPostWaypointMin"; values below 0 are stored as 0
	float TimeBrokenDownEventTriggerMin = 0.0f; // "TimeBrokenDownEventTriggerMin"; values below 0 are stored as 0
	float TimeBrokenDownEventTriggerMax = 0.0f; // "TimeBrokenDownEventTriggerMax"; values below 0 are stored as 0
	int32 DefaultPace = 0; // "DefaultPace"; row of "Paces" by its enum name
	float StaminaGainRestingPercent = 0.0f; // "StaminaGainRestingPercent"
	float StaminaStarvingRestAdjustPercent = 0.0f; // "StaminaStarvingRestAdjustPercent"
	int32 DefaultRation = 0; // "DefaultRation"; row of "Rations" by its enum name
	float StarvingMoraleLoss = 0.0f; // "StarvingMoraleLoss"
	int32 StartDayEvent = 0; // "StartDayEvent"; row of "GeneratedEventScripts"
	int32 BrokenDownStartDayEvent = 0; // "BrokenDownStartDayEvent"; row of "GeneratedEventScripts"
	int32 CharacterDeathEvent = 0; // "CharacterDeathEvent"; row of "GeneratedEventScripts"
	int32 CharacterLeaveEvent = 0; // "CharacterLeaveEvent"; row of "GeneratedEventScripts"
	int32 CharacterRejoinEvent = 0; // "CharacterRejoinEvent"; row of "GeneratedEventScripts"
	int32 GravestoneEvent = 0; // "GravestoneEvent"; row of "GeneratedEventScripts"
	std::string OxenVisualLink; // "OxenVisualLink"
	float TravelDialogTriggerMin = 0.0f; // "TravelDialogTriggerMin"; values below 0 are stored as 0
	float TravelDialogTriggerMax = 0.0f; // "TravelDialogTriggerMax"; values below 0 are stored as 0
	float BufferTimeBeforeTravelDialog = 0.0f; // "BufferTimeBeforeTravelDialog"; values below 0 are stored as 0
	int32 WaypointNodeStart = 0; // "WaypointNodeStart"; row of "WaypointNodes"
	int32 WaypointNodeEnd = 0; // "WaypointNodeEnd"; row of "WaypointNodes"
	float WaypointPostLocationDistance = 0.0f; // "WaypointPostLocationDistance"; values below 0 are stored as 0
	float LocationPaddingForSpawnModelEvent = 0.0f; // "LocationPaddingForSpawnModelEvent"
	float BrokenDownTimeScale = 0.1f; // "BrokenDownTimeScale"; stored as at least 0.1
	int32 BrokenDownRecoverDays = 0; // "BrokenDownRecoverDays"; values below 0 are stored as 0
	int32 RepairWagonEvent = 0; // "RepairWagonEvent"; row of "GeneratedEventScripts"
	int32 BrokenDownRecoverEvent = 0; // "BrokenDownRecoverEvent"; row of "GeneratedEventScripts"
	float WagonWearLimit = 0.0f; // "WagonWearLimit"
	int32 WagonWearBreakdownEvent = 0; // "WagonWearBreakdownEvent"; row of "GeneratedEventScripts"
	int32 WagonWearFalloutEvent = 0; // "WagonWearFalloutEvent"; row of "GeneratedEventScripts"
	int32 KillPartyEvent = 0; // "KillPartyEvent"; row of "GeneratedEventScripts"
	int32 QuestDebugEvent = 0; // "QuestDebugEvent"; row of "GeneratedEventScripts"
	float MaxSpeechBubbleWaitTime = 0.0f; // "MaxSpeechBubbleWaitTime"; values below 0 are stored as 0
	float BlackScreenWeatherTransitionTime = 0.0f; // "BlackScreenWeatherTransitionTime"; values below 0 are stored as 0
};
