// Generated from the game database schema by Schema/GameDB/generate.py; do not edit.
#pragma once

// One row type per table of the game database, fields in declared order.

#include "GameDB/InventoryGrid.h"
#include "HWGSimulationTypes.h"

#include <string>
#include <vector>

// "GlobalLegacyConversions": single row.
struct GlobalLegacyConversionsRow
{
	float GreaseWearEventsToDaysRemainingRatio = 0.0f; // "GreaseWearEventsToDaysRemainingRatio"; values below 0 are stored as 0
};

// "GlobalVersions": single row.
struct GlobalVersionsRow
{
	int32 UpdateVersionCurrent = 0; // "UpdateVersionCurrent"; values below 0 are stored as 0
	int32 UpdateVersionMax = 0; // "UpdateVersionMax"; values below 0 are stored as 0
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

// "StringProductionStates": string key; sorted by Name (byte order).
struct StringProductionStatesRow
{
	std::string Name; // key
	std::string DisplayString; // "DisplayString"
	std::string Comment; // "Comment"
	std::string Colour; // "Colour"
};

// "GlobalDefaults": single row.
struct GlobalDefaultsRow
{
	int32 EventStyle = 0; // "EventStyle"; row of "EventStyles"
};

// "SettingsDefaults": composite key: enum, enum; sorted by Section (unsigned), then Key (unsigned).
struct SettingsDefaultsRow
{
	int32 Section = 0; // key part 1; ESettingsSections
	int32 Key = 0; // key part 2; ESettingsKeys
	std::string Value; // "Value"
};

// "GlobalAnalytics": single row.
struct GlobalAnalyticsRow
{
	int32 RouteDecisionLocation1 = 0; // "RouteDecisionLocation1"; row of "Locations"
	int32 RouteDecisionLocation2 = 0; // "RouteDecisionLocation2"; row of "Locations"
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
