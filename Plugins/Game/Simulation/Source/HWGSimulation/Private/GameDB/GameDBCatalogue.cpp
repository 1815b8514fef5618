// Generated from the game database schema by Schema/GameDB/generate.py; do not edit.

#include "GameDB/GameDBLoader.h"

#include "GameDB/GameDBEnums.h"

#include <cstddef>

// The rows hold strings and vectors; their field offsets are still fixed, which is all the reader needs.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
// Each descriptor names only what differs from the defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace
{
	constexpr FGameDBField CameraTypesKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(CameraTypesRow, Name)},
	};
	constexpr FGameDBSortKey CameraTypesSort[] = {
		{offsetof(CameraTypesRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField ForlornStatusChancesKey[] = {
		{.Name = "MoraleLevel", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .IntLo = 0, .IntHi = 0, .Offset = offsetof(ForlornStatusChancesRow, MoraleLevel)},
	};
	constexpr FGameDBField ForlornStatusChancesColumns[] = {
		{.Name = "Chance", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "Chance", .ColumnLength = 6, .Slot = 0, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(ForlornStatusChancesRow, Chance)},
	};
	constexpr FGameDBColumnName ForlornStatusChancesColumnNames[] = {
		{"Chance", 6},
	};
	constexpr FGameDBSortKey ForlornStatusChancesSort[] = {
		{offsetof(ForlornStatusChancesRow, MoraleLevel), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField GlobalLegacyConversionsColumns[] = {
		{.Name = "GreaseWearEventsToDaysRemainingRatio", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "GreaseWearEventsToDaysRemainingRatio", .ColumnLength = 36, .Slot = 0, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(GlobalLegacyConversionsRow, GreaseWearEventsToDaysRemainingRatio)},
	};
	constexpr FGameDBColumnName GlobalLegacyConversionsColumnNames[] = {
		{"GreaseWearEventsToDaysRemainingRatio", 36},
	};
	constexpr FGameDBField GlobalVersionsColumns[] = {
		{.Name = "UpdateVersionCurrent", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "UpdateVersionCurrent", .ColumnLength = 20, .Slot = 0, .IntLo = 0, .IntHi = 0, .Offset = offsetof(GlobalVersionsRow, UpdateVersionCurrent)},
		{.Name = "UpdateVersionMax", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "UpdateVersionMax", .ColumnLength = 16, .Slot = 1, .IntLo = 0, .IntHi = 0, .Offset = offsetof(GlobalVersionsRow, UpdateVersionMax)},
	};
	constexpr FGameDBColumnName GlobalVersionsColumnNames[] = {
		{"UpdateVersionCurrent", 20},
		{"UpdateVersionMax", 16},
	};
	constexpr FGameDBField IllnessGroupsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(IllnessGroupsRow, Name)},
	};
	constexpr FGameDBSortKey IllnessGroupsSort[] = {
		{offsetof(IllnessGroupsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField IllnessHygieneLevelsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .IntLo = 0, .IntHi = 0, .Offset = offsetof(IllnessHygieneLevelsRow, Name)},
	};
	constexpr FGameDBField IllnessHygieneLevelsColumns[] = {
		{.Name = "LowestPercentChance", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "LowestPercentChance", .ColumnLength = 19, .Slot = 0, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(IllnessHygieneLevelsRow, LowestPercentChance)},
		{.Name = "AdditionalPercentChance", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "AdditionalPercentChance", .ColumnLength = 23, .Slot = 1, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(IllnessHygieneLevelsRow, AdditionalPercentChance)},
	};
	constexpr FGameDBColumnName IllnessHygieneLevelsColumnNames[] = {
		{"LowestPercentChance", 19},
		{"AdditionalPercentChance", 23},
	};
	constexpr FGameDBSortKey IllnessHygieneLevelsSort[] = {
		{offsetof(IllnessHygieneLevelsRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField ProductionStatesKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(ProductionStatesRow, Name)},
	};
	constexpr FGameDBField ProductionStatesColumns[] = {
		{.Name = "Order", .Kind = EGameDBKind::Int32, .Column = "Order", .ColumnLength = 5, .Slot = 0, .Offset = offsetof(ProductionStatesRow, Order)},
		{.Name = "DisableEditing", .Kind = EGameDBKind::Bool, .Column = "DisableEditing", .ColumnLength = 14, .Slot = 1, .Offset = offsetof(ProductionStatesRow, DisableEditing)},
		{.Name = "ValidateStringsMarkedActive", .Kind = EGameDBKind::Bool, .Column = "ValidateStringsMarkedActive", .ColumnLength = 27, .Slot = 2, .Offset = offsetof(ProductionStatesRow, ValidateStringsMarkedActive)},
		{.Name = "LockTextFields", .Kind = EGameDBKind::Bool, .Column = "LockTextFields", .ColumnLength = 14, .Slot = 3, .Offset = offsetof(ProductionStatesRow, LockTextFields)},
	};
	constexpr FGameDBColumnName ProductionStatesColumnNames[] = {
		{"Order", 5},
		{"DisableEditing", 14},
		{"ValidateStringsMarkedActive", 27},
		{"LockTextFields", 14},
	};
	constexpr FGameDBSortKey ProductionStatesSort[] = {
		{offsetof(ProductionStatesRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField RegionsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(RegionsRow, Name)},
	};
	constexpr FGameDBField RegionsColumns[] = {
		{.Name = "BrokenDownRestPercentage", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "BrokenDownRestPercentage", .ColumnLength = 24, .Slot = 0, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(RegionsRow, BrokenDownRestPercentage)},
		{.Name = "WagonWearSteady", .Kind = EGameDBKind::Float, .Column = "WagonWearSteady", .ColumnLength = 15, .Slot = 1, .Offset = offsetof(RegionsRow, WagonWearSteady)},
		{.Name = "WagonWearStrenuous", .Kind = EGameDBKind::Float, .Column = "WagonWearStrenuous", .ColumnLength = 18, .Slot = 2, .Offset = offsetof(RegionsRow, WagonWearStrenuous)},
		{.Name = "WagonWearGruelling", .Kind = EGameDBKind::Float, .Column = "WagonWearGruelling", .ColumnLength = 18, .Slot = 3, .Offset = offsetof(RegionsRow, WagonWearGruelling)},
		{.Name = "TravelHygiene", .Kind = EGameDBKind::Float, .Column = "TravelHygiene", .ColumnLength = 13, .Slot = 4, .Offset = offsetof(RegionsRow, TravelHygiene)},
	};
	constexpr FGameDBColumnName RegionsColumnNames[] = {
		{"BrokenDownRestPercentage", 24},
		{"WagonWearSteady", 15},
		{"WagonWearStrenuous", 18},
		{"WagonWearGruelling", 18},
		{"TravelHygiene", 13},
	};
	constexpr FGameDBSortKey RegionsSort[] = {
		{offsetof(RegionsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField ScenarioInventoryTypesKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(ScenarioInventoryTypesRow, Name)},
	};
	constexpr FGameDBSortKey ScenarioInventoryTypesSort[] = {
		{offsetof(ScenarioInventoryTypesRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField ScenarioStatRevealTypesKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(ScenarioStatRevealTypesRow, Name)},
	};
	constexpr FGameDBSortKey ScenarioStatRevealTypesSort[] = {
		{offsetof(ScenarioStatRevealTypesRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField ScenarioStatusEffectTypesKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(ScenarioStatusEffectTypesRow, Name)},
	};
	constexpr FGameDBSortKey ScenarioStatusEffectTypesSort[] = {
		{offsetof(ScenarioStatusEffectTypesRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField SkillCheckChancesKey[] = {
		{.Name = "SkillLevel", .Kind = EGameDBKind::Int32, .Offset = offsetof(SkillCheckChancesRow, SkillLevel)},
	};
	constexpr FGameDBField SkillCheckChancesColumns[] = {
		{.Name = "Chance", .Kind = EGameDBKind::Float, .Column = "Chance", .ColumnLength = 6, .Slot = 0, .Offset = offsetof(SkillCheckChancesRow, Chance)},
	};
	constexpr FGameDBColumnName SkillCheckChancesColumnNames[] = {
		{"Chance", 6},
	};
	constexpr FGameDBSortKey SkillCheckChancesSort[] = {
		{offsetof(SkillCheckChancesRow, SkillLevel), EGameDBKind::Int32, EGameDBCompare::I32},
	};
	constexpr FGameDBField SkillCheckDifficultiesKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(SkillCheckDifficultiesRow, Name)},
	};
	constexpr FGameDBField SkillCheckDifficultiesColumns[] = {
		{.Name = "Comment", .Kind = EGameDBKind::String, .Column = "Comment", .ColumnLength = 7, .Slot = 0, .Offset = offsetof(SkillCheckDifficultiesRow, Comment)},
	};
	constexpr FGameDBColumnName SkillCheckDifficultiesColumnNames[] = {
		{"Comment", 7},
	};
	constexpr FGameDBSortKey SkillCheckDifficultiesSort[] = {
		{offsetof(SkillCheckDifficultiesRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField SkyProfilesKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(SkyProfilesRow, Name)},
	};
	constexpr FGameDBSortKey SkyProfilesSort[] = {
		{offsetof(SkyProfilesRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField StatChangeTypesKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(StatChangeTypesRow, Name)},
	};
	constexpr FGameDBSortKey StatChangeTypesSort[] = {
		{offsetof(StatChangeTypesRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField StringProductionStatesKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(StringProductionStatesRow, Name)},
	};
	constexpr FGameDBField StringProductionStatesColumns[] = {
		{.Name = "DisplayString", .Kind = EGameDBKind::String, .Column = "DisplayString", .ColumnLength = 13, .Slot = 0, .Offset = offsetof(StringProductionStatesRow, DisplayString)},
		{.Name = "Comment", .Kind = EGameDBKind::String, .Column = "Comment", .ColumnLength = 7, .Slot = 1, .Offset = offsetof(StringProductionStatesRow, Comment)},
		{.Name = "Colour", .Kind = EGameDBKind::String, .Column = "Colour", .ColumnLength = 6, .Slot = 2, .Offset = offsetof(StringProductionStatesRow, Colour)},
	};
	constexpr FGameDBColumnName StringProductionStatesColumnNames[] = {
		{"DisplayString", 13},
		{"Comment", 7},
		{"Colour", 6},
	};
	constexpr FGameDBSortKey StringProductionStatesSort[] = {
		{offsetof(StringProductionStatesRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField WaypointGroupsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(WaypointGroupsRow, Name)},
	};
	constexpr FGameDBSortKey WaypointGroupsSort[] = {
		{offsetof(WaypointGroupsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField WaypointMapsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(WaypointMapsRow, Name)},
	};
	constexpr FGameDBField WaypointMapsColumns[] = {
		{.Name = "VisualLink", .Kind = EGameDBKind::String, .Column = "VisualLink", .ColumnLength = 10, .Slot = 0, .Offset = offsetof(WaypointMapsRow, VisualLink)},
	};
	constexpr FGameDBColumnName WaypointMapsColumnNames[] = {
		{"VisualLink", 10},
	};
	constexpr FGameDBSortKey WaypointMapsSort[] = {
		{offsetof(WaypointMapsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField WaypointNodesKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(WaypointNodesRow, Name)},
	};
	constexpr FGameDBSortKey WaypointNodesSort[] = {
		{offsetof(WaypointNodesRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField WeatherCategorysKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(WeatherCategorysRow, Name)},
	};
	constexpr FGameDBSortKey WeatherCategorysSort[] = {
		{offsetof(WeatherCategorysRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField WeatherSpecificEventLimitsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(WeatherSpecificEventLimitsRow, Name)},
	};
	constexpr FGameDBField WeatherSpecificEventLimitsColumns[] = {
		{.Name = "MinDays", .Kind = EGameDBKind::Int32, .Column = "MinDays", .ColumnLength = 7, .Slot = 0, .Offset = offsetof(WeatherSpecificEventLimitsRow, MinDays)},
		{.Name = "MaxDays", .Kind = EGameDBKind::Int32, .Column = "MaxDays", .ColumnLength = 7, .Slot = 1, .Offset = offsetof(WeatherSpecificEventLimitsRow, MaxDays)},
		{.Name = "MaxEvents", .Kind = EGameDBKind::Int32, .Column = "MaxEvents", .ColumnLength = 9, .Slot = 2, .Offset = offsetof(WeatherSpecificEventLimitsRow, MaxEvents)},
	};
	constexpr FGameDBColumnName WeatherSpecificEventLimitsColumnNames[] = {
		{"MinDays", 7},
		{"MaxDays", 7},
		{"MaxEvents", 9},
	};
	constexpr FGameDBSortKey WeatherSpecificEventLimitsSort[] = {
		{offsetof(WeatherSpecificEventLimitsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField AdditionalTraitApplyingConfigsKey[] = {
		{.Name = "Trait", .Kind = EGameDBKind::Enum, .Enum = &GETraitsNames, .Offset = offsetof(AdditionalTraitApplyingConfigsRow, Trait)},
	};
	constexpr FGameDBField AdditionalTraitApplyingConfigsColumns[] = {
		{.Name = "EvolutionChance1", .Kind = EGameDBKind::Int32, .Column = "EvolutionChance1", .ColumnLength = 16, .Slot = 0, .Offset = offsetof(AdditionalTraitApplyingConfigsRow, EvolutionChance1)},
		{.Name = "EvolutionChance2", .Kind = EGameDBKind::Int32, .Column = "EvolutionChance2", .ColumnLength = 16, .Slot = 1, .Offset = offsetof(AdditionalTraitApplyingConfigsRow, EvolutionChance2)},
		{.Name = "EvolutionChance3", .Kind = EGameDBKind::Int32, .Column = "EvolutionChance3", .ColumnLength = 16, .Slot = 2, .Offset = offsetof(AdditionalTraitApplyingConfigsRow, EvolutionChance3)},
		{.Name = "EvolutionChance4", .Kind = EGameDBKind::Int32, .Column = "EvolutionChance4", .ColumnLength = 16, .Slot = 3, .Offset = offsetof(AdditionalTraitApplyingConfigsRow, EvolutionChance4)},
		{.Name = "Arg1", .Kind = EGameDBKind::Int32, .Column = "Arg1", .ColumnLength = 4, .Slot = 4, .Offset = offsetof(AdditionalTraitApplyingConfigsRow, Arg1)},
		{.Name = "Arg2", .Kind = EGameDBKind::Int32, .Column = "Arg2", .ColumnLength = 4, .Slot = 5, .Offset = offsetof(AdditionalTraitApplyingConfigsRow, Arg2)},
	};
	constexpr FGameDBColumnName AdditionalTraitApplyingConfigsColumnNames[] = {
		{"EvolutionChance1", 16},
		{"EvolutionChance2", 16},
		{"EvolutionChance3", 16},
		{"EvolutionChance4", 16},
		{"Arg1", 4},
		{"Arg2", 4},
	};
	constexpr FGameDBSortKey AdditionalTraitApplyingConfigsSort[] = {
		{offsetof(AdditionalTraitApplyingConfigsRow, Trait), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField DifficultySettingsKey[] = {
		{.Name = "Difficulty", .Kind = EGameDBKind::Enum, .Enum = &GEDifficultyNames, .Offset = offsetof(DifficultySettingsRow, Difficulty)},
	};
	constexpr FGameDBField DifficultySettingsColumns[] = {
		{.Name = "CategoryInfluencerValue", .Kind = EGameDBKind::Int32, .Column = "CategoryInfluencerValue", .ColumnLength = 23, .Slot = 0, .Offset = offsetof(DifficultySettingsRow, CategoryInfluencerValue)},
		{.Name = "TravelEventFrequency", .Kind = EGameDBKind::Float, .Column = "TravelEventFrequency", .ColumnLength = 20, .Slot = 1, .Offset = offsetof(DifficultySettingsRow, TravelEventFrequency)},
		{.Name = "WagonWearScale", .Kind = EGameDBKind::Float, .Column = "WagonWearScale", .ColumnLength = 14, .Slot = 2, .Offset = offsetof(DifficultySettingsRow, WagonWearScale)},
		{.Name = "WagonWearDamageMin", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "WagonWearDamageMin", .ColumnLength = 18, .Slot = 3, .IntLo = 0, .IntHi = 0, .Offset = offsetof(DifficultySettingsRow, WagonWearDamageMin)},
		{.Name = "WagonWearDamageMax", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "WagonWearDamageMax", .ColumnLength = 18, .Slot = 4, .IntLo = 0, .IntHi = 0, .Offset = offsetof(DifficultySettingsRow, WagonWearDamageMax)},
		{.Name = "TravelHygieneDays", .Kind = EGameDBKind::Float, .Column = "TravelHygieneDays", .ColumnLength = 17, .Slot = 5, .Offset = offsetof(DifficultySettingsRow, TravelHygieneDays)},
	};
	constexpr FGameDBColumnName DifficultySettingsColumnNames[] = {
		{"CategoryInfluencerValue", 23},
		{"TravelEventFrequency", 20},
		{"WagonWearScale", 14},
		{"WagonWearDamageMin", 18},
		{"WagonWearDamageMax", 18},
		{"TravelHygieneDays", 17},
	};
	constexpr FGameDBSortKey DifficultySettingsSort[] = {
		{offsetof(DifficultySettingsRow, Difficulty), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField GlobalRestSettingsColumns[] = {
		{.Name = "StatChangeType", .Kind = EGameDBKind::Ref, .Column = "StatChangeType", .ColumnLength = 14, .Slot = 0, .Target = 55, .Offset = offsetof(GlobalRestSettingsRow, StatChangeType)},
	};
	constexpr FGameDBColumnName GlobalRestSettingsColumnNames[] = {
		{"StatChangeType", 14},
	};
	constexpr FGameDBField GlobalSkillCheckSettingsColumns[] = {
		{.Name = "StatGainStreakbreakerFailModifier", .Kind = EGameDBKind::Float, .Column = "StatGainStreakbreakerFailModifier", .ColumnLength = 33, .Slot = 0, .Offset = offsetof(GlobalSkillCheckSettingsRow, StatGainStreakbreakerFailModifier)},
		{.Name = "StatGainStreakbreakerSuccessModifier", .Kind = EGameDBKind::Float, .Column = "StatGainStreakbreakerSuccessModifier", .ColumnLength = 36, .Slot = 1, .Offset = offsetof(GlobalSkillCheckSettingsRow, StatGainStreakbreakerSuccessModifier)},
		{.Name = "ApplyStreakbreakerToChanceOnSuccess", .Kind = EGameDBKind::Bool, .Column = "ApplyStreakbreakerToChanceOnSuccess", .ColumnLength = 35, .Slot = 2, .Offset = offsetof(GlobalSkillCheckSettingsRow, ApplyStreakbreakerToChanceOnSuccess)},
		{.Name = "StatGainChangeType", .Kind = EGameDBKind::Ref, .Column = "StatGainChangeType", .ColumnLength = 18, .Slot = 3, .Target = 55, .Offset = offsetof(GlobalSkillCheckSettingsRow, StatGainChangeType)},
	};
	constexpr FGameDBColumnName GlobalSkillCheckSettingsColumnNames[] = {
		{"StatGainStreakbreakerFailModifier", 33},
		{"StatGainStreakbreakerSuccessModifier", 36},
		{"ApplyStreakbreakerToChanceOnSuccess", 35},
		{"StatGainChangeType", 18},
	};
	constexpr FGameDBField GlobalStatChangeTypesColumns[] = {
		{.Name = "Dysentery", .Kind = EGameDBKind::Ref, .Column = "Dysentery", .ColumnLength = 9, .Slot = 0, .Target = 55, .Offset = offsetof(GlobalStatChangeTypesRow, Dysentery)},
	};
	constexpr FGameDBColumnName GlobalStatChangeTypesColumnNames[] = {
		{"Dysentery", 9},
	};
	constexpr FGameDBField GlobalTraitSettingsColumns[] = {
		{.Name = "WeightLimit", .Kind = EGameDBKind::Int32, .Column = "WeightLimit", .ColumnLength = 11, .Slot = 0, .Offset = offsetof(GlobalTraitSettingsRow, WeightLimit)},
		{.Name = "WeightIncrease", .Kind = EGameDBKind::Float, .Column = "WeightIncrease", .ColumnLength = 14, .Slot = 1, .Offset = offsetof(GlobalTraitSettingsRow, WeightIncrease)},
		{.Name = "StartupTraitPoints", .Kind = EGameDBKind::Int32, .Column = "StartupTraitPoints", .ColumnLength = 18, .Slot = 2, .Offset = offsetof(GlobalTraitSettingsRow, StartupTraitPoints)},
		{.Name = "StatChangeType", .Kind = EGameDBKind::Ref, .Column = "StatChangeType", .ColumnLength = 14, .Slot = 3, .Target = 55, .Offset = offsetof(GlobalTraitSettingsRow, StatChangeType)},
	};
	constexpr FGameDBColumnName GlobalTraitSettingsColumnNames[] = {
		{"WeightLimit", 11},
		{"WeightIncrease", 14},
		{"StartupTraitPoints", 18},
		{"StatChangeType", 14},
	};
	constexpr FGameDBField ScenarioCharacterStatusesKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(ScenarioCharacterStatusesRow, Name)},
	};
	constexpr FGameDBField ScenarioCharacterStatusesColumns[] = {
		{.Name = "IsDead", .Kind = EGameDBKind::Bool, .Column = "IsDead", .ColumnLength = 6, .Slot = 0, .Offset = offsetof(ScenarioCharacterStatusesRow, IsDead)},
		{.Name = "AbandonState", .Kind = EGameDBKind::Enum, .Column = "AbandonState", .ColumnLength = 12, .Slot = 1, .Enum = &GEAbandonReasonsNames, .Offset = offsetof(ScenarioCharacterStatusesRow, AbandonState)},
	};
	constexpr FGameDBColumnName ScenarioCharacterStatusesColumnNames[] = {
		{"IsDead", 6},
		{"AbandonState", 12},
	};
	constexpr FGameDBSortKey ScenarioCharacterStatusesSort[] = {
		{offsetof(ScenarioCharacterStatusesRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField SkillCheckStatImprovementChancesKey[] = {
		{.Name = "CurrentSkillLevel", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .IntLo = 0, .IntHi = 0, .Offset = offsetof(SkillCheckStatImprovementChancesRow, CurrentSkillLevel)},
		{.Name = "Difficulty", .Kind = EGameDBKind::Ref, .Target = 53, .Offset = offsetof(SkillCheckStatImprovementChancesRow, Difficulty)},
	};
	constexpr FGameDBField SkillCheckStatImprovementChancesColumns[] = {
		{.Name = "ChanceOnSuccess", .Kind = EGameDBKind::Float, .Column = "ChanceOnSuccess", .ColumnLength = 15, .Slot = 0, .Offset = offsetof(SkillCheckStatImprovementChancesRow, ChanceOnSuccess)},
		{.Name = "ChanceOnFail", .Kind = EGameDBKind::Float, .Column = "ChanceOnFail", .ColumnLength = 12, .Slot = 1, .Offset = offsetof(SkillCheckStatImprovementChancesRow, ChanceOnFail)},
	};
	constexpr FGameDBColumnName SkillCheckStatImprovementChancesColumnNames[] = {
		{"ChanceOnSuccess", 15},
		{"ChanceOnFail", 12},
	};
	constexpr FGameDBSortKey SkillCheckStatImprovementChancesSort[] = {
		{offsetof(SkillCheckStatImprovementChancesRow, CurrentSkillLevel), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(SkillCheckStatImprovementChancesRow, Difficulty), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField LocationServicesKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(LocationServicesRow, Name)},
	};
	constexpr FGameDBField LocationServicesColumns[] = {
		{.Name = "ButtonVisual", .Kind = EGameDBKind::String, .Column = "ButtonVisual", .ColumnLength = 12, .Slot = 0, .Offset = offsetof(LocationServicesRow, ButtonVisual)},
		{.Name = "Breadcrumb", .Kind = EGameDBKind::Enum, .Column = "Breadcrumb", .ColumnLength = 10, .Slot = 1, .Enum = &GETalkEventTypeNames, .Offset = offsetof(LocationServicesRow, Breadcrumb)},
	};
	constexpr FGameDBColumnName LocationServicesColumnNames[] = {
		{"ButtonVisual", 12},
		{"Breadcrumb", 10},
	};
	constexpr FGameDBSortKey LocationServicesSort[] = {
		{offsetof(LocationServicesRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField PacesKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Enum, .Enum = &GEPaceTypesNames, .Offset = offsetof(PacesRow, Name)},
	};
	constexpr FGameDBField PacesColumns[] = {
		{.Name = "Text", .Kind = EGameDBKind::String, .Column = "Text", .ColumnLength = 4, .Slot = 0, .Offset = offsetof(PacesRow, Text)},
		{.Name = "StartHour", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::Clamp, .Column = "StartHour", .ColumnLength = 9, .Slot = 1, .IntLo = 0, .IntHi = 23, .Offset = offsetof(PacesRow, StartHour)},
		{.Name = "StartMinute", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::Clamp, .Column = "StartMinute", .ColumnLength = 11, .Slot = 2, .IntLo = 0, .IntHi = 59, .Offset = offsetof(PacesRow, StartMinute)},
		{.Name = "EndHour", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::Clamp, .Column = "EndHour", .ColumnLength = 7, .Slot = 3, .IntLo = 0, .IntHi = 23, .Offset = offsetof(PacesRow, EndHour)},
		{.Name = "EndMinute", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::Clamp, .Column = "EndMinute", .ColumnLength = 9, .Slot = 4, .IntLo = 0, .IntHi = 59, .Offset = offsetof(PacesRow, EndMinute)},
		{.Name = "StaminaGainPercent", .Kind = EGameDBKind::Float, .Column = "StaminaGainPercent", .ColumnLength = 18, .Slot = 5, .Offset = offsetof(PacesRow, StaminaGainPercent)},
		{.Name = "StaminaStarvingAdjustPercent", .Kind = EGameDBKind::Float, .Column = "StaminaStarvingAdjustPercent", .ColumnLength = 28, .Slot = 6, .Offset = offsetof(PacesRow, StaminaStarvingAdjustPercent)},
		{.Name = "MinSpeedMPH", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "MinSpeedMPH", .ColumnLength = 11, .Slot = 7, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(PacesRow, MinSpeedMPH)},
		{.Name = "MaxSpeedMPH", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "MaxSpeedMPH", .ColumnLength = 11, .Slot = 8, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(PacesRow, MaxSpeedMPH)},
		{.Name = "OxenExhaustionPercent", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "OxenExhaustionPercent", .ColumnLength = 21, .Slot = 9, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(PacesRow, OxenExhaustionPercent)},
		{.Name = "WagonWearValue", .Kind = EGameDBKind::Float, .Column = "WagonWearValue", .ColumnLength = 14, .Slot = 10, .Offset = offsetof(PacesRow, WagonWearValue)},
	};
	constexpr FGameDBColumnName PacesColumnNames[] = {
		{"Text", 4},
		{"StartHour", 9},
		{"StartMinute", 11},
		{"EndHour", 7},
		{"EndMinute", 9},
		{"StaminaGainPercent", 18},
		{"StaminaStarvingAdjustPercent", 28},
		{"MinSpeedMPH", 11},
		{"MaxSpeedMPH", 11},
		{"OxenExhaustionPercent", 21},
		{"WagonWearValue", 14},
	};
	constexpr FGameDBSortKey PacesSort[] = {
		{offsetof(PacesRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField RationsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Enum, .Enum = &GERationTypesNames, .Offset = offsetof(RationsRow, Name)},
	};
	constexpr FGameDBField RationsColumns[] = {
		{.Name = "Text", .Kind = EGameDBKind::String, .Column = "Text", .ColumnLength = 4, .Slot = 0, .Offset = offsetof(RationsRow, Text)},
		{.Name = "FoodPerDay", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "FoodPerDay", .ColumnLength = 10, .Slot = 1, .IntLo = 0, .IntHi = 0, .Offset = offsetof(RationsRow, FoodPerDay)},
		{.Name = "MoraleLossMin", .Kind = EGameDBKind::Float, .Column = "MoraleLossMin", .ColumnLength = 13, .Slot = 2, .Offset = offsetof(RationsRow, MoraleLossMin)},
		{.Name = "MoraleLossMax", .Kind = EGameDBKind::Float, .Column = "MoraleLossMax", .ColumnLength = 13, .Slot = 3, .Offset = offsetof(RationsRow, MoraleLossMax)},
	};
	constexpr FGameDBColumnName RationsColumnNames[] = {
		{"Text", 4},
		{"FoodPerDay", 10},
		{"MoraleLossMin", 13},
		{"MoraleLossMax", 13},
	};
	constexpr FGameDBSortKey RationsSort[] = {
		{offsetof(RationsRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField SettingsDefaultsKey[] = {
		{.Name = "Section", .Kind = EGameDBKind::Enum, .Enum = &GESettingsSectionsNames, .Offset = offsetof(SettingsDefaultsRow, Section)},
		{.Name = "Key", .Kind = EGameDBKind::Enum, .Enum = &GESettingsKeysNames, .Offset = offsetof(SettingsDefaultsRow, Key)},
	};
	constexpr FGameDBField SettingsDefaultsColumns[] = {
		{.Name = "Value", .Kind = EGameDBKind::String, .Column = "Value", .ColumnLength = 5, .Slot = 0, .Offset = offsetof(SettingsDefaultsRow, Value)},
	};
	constexpr FGameDBColumnName SettingsDefaultsColumnNames[] = {
		{"Value", 5},
	};
	constexpr FGameDBSortKey SettingsDefaultsSort[] = {
		{offsetof(SettingsDefaultsRow, Section), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(SettingsDefaultsRow, Key), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField StatSettingsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Enum, .Enum = &GEStatsNames, .Offset = offsetof(StatSettingsRow, Name)},
	};
	constexpr FGameDBField StatSettingsColumns[] = {
		{.Name = "DefaultValue", .Kind = EGameDBKind::Float, .Column = "DefaultValue", .ColumnLength = 12, .Slot = 0, .Offset = offsetof(StatSettingsRow, DefaultValue)},
		{.Name = "MaxLowest", .Kind = EGameDBKind::Float, .Column = "MaxLowest", .ColumnLength = 9, .Slot = 1, .Offset = offsetof(StatSettingsRow, MaxLowest)},
		{.Name = "DefaultReveal", .Kind = EGameDBKind::Bool, .Column = "DefaultReveal", .ColumnLength = 13, .Slot = 2, .Offset = offsetof(StatSettingsRow, DefaultReveal)},
	};
	constexpr FGameDBColumnName StatSettingsColumnNames[] = {
		{"DefaultValue", 12},
		{"MaxLowest", 9},
		{"DefaultReveal", 13},
	};
	constexpr FGameDBSortKey StatSettingsSort[] = {
		{offsetof(StatSettingsRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField TraitEvolutionConfigsKey[] = {
		{.Name = "EvolutionaryTrait", .Kind = EGameDBKind::Enum, .Enum = &GETraitsNames, .Offset = offsetof(TraitEvolutionConfigsRow, EvolutionaryTrait)},
		{.Name = "Trait", .Kind = EGameDBKind::Enum, .Enum = &GETraitsNames, .Offset = offsetof(TraitEvolutionConfigsRow, Trait)},
	};
	constexpr FGameDBField TraitEvolutionConfigsColumns[] = {
		{.Name = "EvolutionChance1", .Kind = EGameDBKind::Int32, .Column = "EvolutionChance1", .ColumnLength = 16, .Slot = 0, .Offset = offsetof(TraitEvolutionConfigsRow, EvolutionChance1)},
		{.Name = "EvolutionChance2", .Kind = EGameDBKind::Int32, .Column = "EvolutionChance2", .ColumnLength = 16, .Slot = 1, .Offset = offsetof(TraitEvolutionConfigsRow, EvolutionChance2)},
		{.Name = "EvolutionChance3", .Kind = EGameDBKind::Int32, .Column = "EvolutionChance3", .ColumnLength = 16, .Slot = 2, .Offset = offsetof(TraitEvolutionConfigsRow, EvolutionChance3)},
		{.Name = "EvolutionChance4", .Kind = EGameDBKind::Int32, .Column = "EvolutionChance4", .ColumnLength = 16, .Slot = 3, .Offset = offsetof(TraitEvolutionConfigsRow, EvolutionChance4)},
		{.Name = "Arg1", .Kind = EGameDBKind::Int32, .Column = "Arg1", .ColumnLength = 4, .Slot = 4, .Offset = offsetof(TraitEvolutionConfigsRow, Arg1)},
		{.Name = "Arg2", .Kind = EGameDBKind::Int32, .Column = "Arg2", .ColumnLength = 4, .Slot = 5, .Offset = offsetof(TraitEvolutionConfigsRow, Arg2)},
	};
	constexpr FGameDBColumnName TraitEvolutionConfigsColumnNames[] = {
		{"EvolutionChance1", 16},
		{"EvolutionChance2", 16},
		{"EvolutionChance3", 16},
		{"EvolutionChance4", 16},
		{"Arg1", 4},
		{"Arg2", 4},
	};
	constexpr FGameDBSortKey TraitEvolutionConfigsSort[] = {
		{offsetof(TraitEvolutionConfigsRow, EvolutionaryTrait), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(TraitEvolutionConfigsRow, Trait), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField TraitExclusionsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Enum, .Enum = &GETraitsNames, .Offset = offsetof(TraitExclusionsRow, Name)},
		{.Name = "Excludes", .Kind = EGameDBKind::Enum, .Enum = &GETraitsNames, .Offset = offsetof(TraitExclusionsRow, Excludes)},
	};
	constexpr FGameDBSortKey TraitExclusionsSort[] = {
		{offsetof(TraitExclusionsRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(TraitExclusionsRow, Excludes), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField WeatherProfilesKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(WeatherProfilesRow, Name)},
	};
	constexpr FGameDBField WeatherProfilesColumns[] = {
		{.Name = "WeatherCategory", .Kind = EGameDBKind::Ref, .Column = "WeatherCategory", .ColumnLength = 15, .Slot = 0, .Target = 65, .Offset = offsetof(WeatherProfilesRow, WeatherCategory)},
		{.Name = "WeatherCondition", .Kind = EGameDBKind::Enum, .Column = "WeatherCondition", .ColumnLength = 16, .Slot = 1, .Enum = &GEWeatherConditionNames, .Offset = offsetof(WeatherProfilesRow, WeatherCondition)},
		{.Name = "SpecificEventTriggerChance", .Kind = EGameDBKind::Float, .Column = "SpecificEventTriggerChance", .ColumnLength = 26, .Slot = 2, .Offset = offsetof(WeatherProfilesRow, SpecificEventTriggerChance)},
	};
	constexpr FGameDBColumnName WeatherProfilesColumnNames[] = {
		{"WeatherCategory", 15},
		{"WeatherCondition", 16},
		{"SpecificEventTriggerChance", 26},
	};
	constexpr FGameDBSortKey WeatherProfilesSort[] = {
		{offsetof(WeatherProfilesRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField CharacterVisualDetailsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(CharacterVisualDetailsRow, Name)},
	};
	constexpr FGameDBField CharacterVisualDetailsColumns[] = {
		{.Name = "Gender", .Kind = EGameDBKind::Enum, .Column = "Gender", .ColumnLength = 6, .Slot = 0, .Enum = &GEGenderNames, .Offset = offsetof(CharacterVisualDetailsRow, Gender)},
		{.Name = "Ethnicity", .Kind = EGameDBKind::Enum, .Column = "Ethnicity", .ColumnLength = 9, .Slot = 1, .Enum = &GEEthnicityNames, .Offset = offsetof(CharacterVisualDetailsRow, Ethnicity)},
		{.Name = "People", .Kind = EGameDBKind::Enum, .Column = "People", .ColumnLength = 6, .Slot = 2, .Enum = &GEPeoplesNames, .Offset = offsetof(CharacterVisualDetailsRow, People)},
	};
	constexpr FGameDBColumnName CharacterVisualDetailsColumnNames[] = {
		{"Gender", 6},
		{"Ethnicity", 9},
		{"People", 6},
	};
	constexpr FGameDBSortKey CharacterVisualDetailsSort[] = {
		{offsetof(CharacterVisualDetailsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField GlobalCamerasColumns[] = {
		{.Name = "TravelCamera", .Kind = EGameDBKind::Ref, .Column = "TravelCamera", .ColumnLength = 12, .Slot = 0, .Target = 1, .Offset = offsetof(GlobalCamerasRow, TravelCamera)},
		{.Name = "BrokenDownCamera", .Kind = EGameDBKind::Ref, .Column = "BrokenDownCamera", .ColumnLength = 16, .Slot = 1, .Target = 1, .Offset = offsetof(GlobalCamerasRow, BrokenDownCamera)},
		{.Name = "TravelLearpEasing", .Kind = EGameDBKind::Enum, .Column = "TravelLearpEasing", .ColumnLength = 17, .Slot = 2, .Enum = &GECameraEasingNames, .Offset = offsetof(GlobalCamerasRow, TravelLearpEasing)},
		{.Name = "TravelLerpTime", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "TravelLerpTime", .ColumnLength = 14, .Slot = 3, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(GlobalCamerasRow, TravelLerpTime)},
	};
	constexpr FGameDBColumnName GlobalCamerasColumnNames[] = {
		{"TravelCamera", 12},
		{"BrokenDownCamera", 16},
		{"TravelLearpEasing", 17},
		{"TravelLerpTime", 14},
	};
	constexpr FGameDBField ScenarioStatRevealsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Ref, .Target = 49, .Offset = offsetof(ScenarioStatRevealsRow, Name)},
		{.Name = "Stat", .Kind = EGameDBKind::Enum, .Enum = &GEStatsNames, .Offset = offsetof(ScenarioStatRevealsRow, Stat)},
	};
	constexpr FGameDBField ScenarioStatRevealsColumns[] = {
		{.Name = "IsRevealed", .Kind = EGameDBKind::Bool, .Column = "IsRevealed", .ColumnLength = 10, .Slot = 0, .Offset = offsetof(ScenarioStatRevealsRow, IsRevealed)},
	};
	constexpr FGameDBColumnName ScenarioStatRevealsColumnNames[] = {
		{"IsRevealed", 10},
	};
	constexpr FGameDBSortKey ScenarioStatRevealsSort[] = {
		{offsetof(ScenarioStatRevealsRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(ScenarioStatRevealsRow, Stat), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField SkillCheckDifficultyShiftsKey[] = {
		{.Name = "Stat", .Kind = EGameDBKind::Enum, .Enum = &GEStatsNames, .Offset = offsetof(SkillCheckDifficultyShiftsRow, Stat)},
		{.Name = "Difficulty", .Kind = EGameDBKind::Ref, .Target = 53, .Offset = offsetof(SkillCheckDifficultyShiftsRow, Difficulty)},
	};
	constexpr FGameDBField SkillCheckDifficultyShiftsColumns[] = {
		{.Name = "Shift", .Kind = EGameDBKind::Int32, .Column = "Shift", .ColumnLength = 5, .Slot = 0, .Offset = offsetof(SkillCheckDifficultyShiftsRow, Shift)},
	};
	constexpr FGameDBColumnName SkillCheckDifficultyShiftsColumnNames[] = {
		{"Shift", 5},
	};
	constexpr FGameDBSortKey SkillCheckDifficultyShiftsSort[] = {
		{offsetof(SkillCheckDifficultyShiftsRow, Stat), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(SkillCheckDifficultyShiftsRow, Difficulty), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField StatChangeVisualsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Ref, .Target = 55, .Offset = offsetof(StatChangeVisualsRow, Name)},
		{.Name = "Stat", .Kind = EGameDBKind::Enum, .Enum = &GEStatsNames, .Offset = offsetof(StatChangeVisualsRow, Stat)},
		{.Name = "bIsPositive", .Kind = EGameDBKind::Bool, .Offset = offsetof(StatChangeVisualsRow, bIsPositive)},
	};
	constexpr FGameDBField StatChangeVisualsColumns[] = {
		{.Name = "VisualLink", .Kind = EGameDBKind::String, .Column = "VisualLink", .ColumnLength = 10, .Slot = 0, .Offset = offsetof(StatChangeVisualsRow, VisualLink)},
	};
	constexpr FGameDBColumnName StatChangeVisualsColumnNames[] = {
		{"VisualLink", 10},
	};
	constexpr FGameDBSortKey StatChangeVisualsSort[] = {
		{offsetof(StatChangeVisualsRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(StatChangeVisualsRow, Stat), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(StatChangeVisualsRow, bIsPositive), EGameDBKind::Bool, EGameDBCompare::U32},
	};
	constexpr FGameDBField TraitStatCapsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Enum, .Enum = &GETraitsNames, .Offset = offsetof(TraitStatCapsRow, Name)},
		{.Name = "Stat", .Kind = EGameDBKind::Enum, .Enum = &GEStatsNames, .Offset = offsetof(TraitStatCapsRow, Stat)},
	};
	constexpr FGameDBField TraitStatCapsColumns[] = {
		{.Name = "Min", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "Min", .ColumnLength = 3, .Slot = 0, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(TraitStatCapsRow, Min)},
		{.Name = "Max", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "Max", .ColumnLength = 3, .Slot = 1, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(TraitStatCapsRow, Max)},
	};
	constexpr FGameDBColumnName TraitStatCapsColumnNames[] = {
		{"Min", 3},
		{"Max", 3},
	};
	constexpr FGameDBSortKey TraitStatCapsSort[] = {
		{offsetof(TraitStatCapsRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(TraitStatCapsRow, Stat), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField TraitStatModifiersKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Enum, .Enum = &GETraitsNames, .Offset = offsetof(TraitStatModifiersRow, Name)},
		{.Name = "Stat", .Kind = EGameDBKind::Enum, .Enum = &GEStatsNames, .Offset = offsetof(TraitStatModifiersRow, Stat)},
	};
	constexpr FGameDBField TraitStatModifiersColumns[] = {
		{.Name = "Amount", .Kind = EGameDBKind::Float, .Column = "Amount", .ColumnLength = 6, .Slot = 0, .Offset = offsetof(TraitStatModifiersRow, Amount)},
	};
	constexpr FGameDBColumnName TraitStatModifiersColumnNames[] = {
		{"Amount", 6},
	};
	constexpr FGameDBSortKey TraitStatModifiersSort[] = {
		{offsetof(TraitStatModifiersRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(TraitStatModifiersRow, Stat), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField WaypointConnectionsKey[] = {
		{.Name = "Map", .Kind = EGameDBKind::Ref, .Target = 63, .Offset = offsetof(WaypointConnectionsRow, Map)},
		{.Name = "Start", .Kind = EGameDBKind::Ref, .Target = 64, .Offset = offsetof(WaypointConnectionsRow, Start)},
		{.Name = "End", .Kind = EGameDBKind::Ref, .Target = 64, .Offset = offsetof(WaypointConnectionsRow, End)},
	};
	constexpr FGameDBSortKey WaypointConnectionsSort[] = {
		{offsetof(WaypointConnectionsRow, Map), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(WaypointConnectionsRow, Start), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(WaypointConnectionsRow, End), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField CharacterNamesKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(CharacterNamesRow, Name)},
	};
	constexpr FGameDBField CharacterNamesColumns[] = {
		{.Name = "UseInGenerator", .Kind = EGameDBKind::Bool, .Column = "UseInGenerator", .ColumnLength = 14, .Slot = 0, .Offset = offsetof(CharacterNamesRow, UseInGenerator)},
		{.Name = "RequiresGender", .Kind = EGameDBKind::Bool, .Column = "RequiresGender", .ColumnLength = 14, .Slot = 1, .Offset = offsetof(CharacterNamesRow, RequiresGender)},
		{.Name = "Gender", .Kind = EGameDBKind::Enum, .Column = "Gender", .ColumnLength = 6, .Slot = 2, .Enum = &GEGenderNames, .Offset = offsetof(CharacterNamesRow, Gender)},
		{.Name = "RequiresEthnicity", .Kind = EGameDBKind::Bool, .Column = "RequiresEthnicity", .ColumnLength = 17, .Slot = 3, .Offset = offsetof(CharacterNamesRow, RequiresEthnicity)},
		{.Name = "Ethnicity", .Kind = EGameDBKind::Enum, .Column = "Ethnicity", .ColumnLength = 9, .Slot = 4, .Enum = &GEEthnicityNames, .Offset = offsetof(CharacterNamesRow, Ethnicity)},
		{.Name = "RequiresPeople", .Kind = EGameDBKind::Bool, .Column = "RequiresPeople", .ColumnLength = 14, .Slot = 5, .Offset = offsetof(CharacterNamesRow, RequiresPeople)},
		{.Name = "People", .Kind = EGameDBKind::Enum, .Column = "People", .ColumnLength = 6, .Slot = 6, .Enum = &GEPeoplesNames, .Offset = offsetof(CharacterNamesRow, People)},
	};
	constexpr FGameDBColumnName CharacterNamesColumnNames[] = {
		{"UseInGenerator", 14},
		{"RequiresGender", 14},
		{"Gender", 6},
		{"RequiresEthnicity", 17},
		{"Ethnicity", 9},
		{"RequiresPeople", 14},
		{"People", 6},
	};
	constexpr FGameDBSortKey CharacterNamesSort[] = {
		{offsetof(CharacterNamesRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField ScenarioCharacterStatusStatsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Ref, .Target = 93, .Offset = offsetof(ScenarioCharacterStatusStatsRow, Name)},
		{.Name = "Stat", .Kind = EGameDBKind::Enum, .Enum = &GEStatsNames, .Offset = offsetof(ScenarioCharacterStatusStatsRow, Stat)},
	};
	constexpr FGameDBField ScenarioCharacterStatusStatsColumns[] = {
		{.Name = "Value", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::Clamp, .Column = "Value", .ColumnLength = 5, .Slot = 0, .FloatLo = 0.0f, .FloatHi = 6.0f, .Offset = offsetof(ScenarioCharacterStatusStatsRow, Value)},
		{.Name = "Min", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::Clamp, .Column = "Min", .ColumnLength = 3, .Slot = 1, .FloatLo = 0.0f, .FloatHi = 6.0f, .Offset = offsetof(ScenarioCharacterStatusStatsRow, Min)},
		{.Name = "Max", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::Clamp, .Column = "Max", .ColumnLength = 3, .Slot = 2, .FloatLo = 0.0f, .FloatHi = 6.0f, .Offset = offsetof(ScenarioCharacterStatusStatsRow, Max)},
	};
	constexpr FGameDBColumnName ScenarioCharacterStatusStatsColumnNames[] = {
		{"Value", 5},
		{"Min", 3},
		{"Max", 3},
	};
	constexpr FGameDBSortKey ScenarioCharacterStatusStatsSort[] = {
		{offsetof(ScenarioCharacterStatusStatsRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(ScenarioCharacterStatusStatsRow, Stat), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField StatusEffectsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(StatusEffectsRow, Name)},
	};
	constexpr FGameDBField StatusEffectsColumns[] = {
		{.Name = "Type", .Kind = EGameDBKind::Enum, .Column = "Type", .ColumnLength = 4, .Slot = 0, .Enum = &GEStatusEffectTypesNames, .Offset = offsetof(StatusEffectsRow, Type)},
		{.Name = "DailyStat", .Kind = EGameDBKind::Enum, .Column = "DailyStat", .ColumnLength = 9, .Slot = 1, .Enum = &GEStatsNames, .Offset = offsetof(StatusEffectsRow, DailyStat)},
		{.Name = "DailyStatIsMax", .Kind = EGameDBKind::Bool, .Column = "DailyStatIsMax", .ColumnLength = 14, .Slot = 2, .Offset = offsetof(StatusEffectsRow, DailyStatIsMax)},
		{.Name = "DailyStatAdjust", .Kind = EGameDBKind::Float, .Column = "DailyStatAdjust", .ColumnLength = 15, .Slot = 3, .Offset = offsetof(StatusEffectsRow, DailyStatAdjust)},
		{.Name = "DailyInitialChance", .Kind = EGameDBKind::Float, .Column = "DailyInitialChance", .ColumnLength = 18, .Slot = 4, .Offset = offsetof(StatusEffectsRow, DailyInitialChance)},
		{.Name = "DailyChanceIncrease", .Kind = EGameDBKind::Float, .Column = "DailyChanceIncrease", .ColumnLength = 19, .Slot = 5, .Offset = offsetof(StatusEffectsRow, DailyChanceIncrease)},
		{.Name = "VisualLink", .Kind = EGameDBKind::String, .Column = "VisualLink", .ColumnLength = 10, .Slot = 6, .Offset = offsetof(StatusEffectsRow, VisualLink)},
		{.Name = "StatChangeType", .Kind = EGameDBKind::Ref, .Column = "StatChangeType", .ColumnLength = 14, .Slot = 7, .Target = 55, .Offset = offsetof(StatusEffectsRow, StatChangeType)},
	};
	constexpr FGameDBColumnName StatusEffectsColumnNames[] = {
		{"Type", 4},
		{"DailyStat", 9},
		{"DailyStatIsMax", 14},
		{"DailyStatAdjust", 15},
		{"DailyInitialChance", 18},
		{"DailyChanceIncrease", 19},
		{"VisualLink", 10},
		{"StatChangeType", 14},
	};
	constexpr FGameDBSortKey StatusEffectsSort[] = {
		{offsetof(StatusEffectsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField TraitStatAdjustScalesKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Enum, .Enum = &GETraitsNames, .Offset = offsetof(TraitStatAdjustScalesRow, Name)},
		{.Name = "Stat", .Kind = EGameDBKind::Enum, .Enum = &GEStatsNames, .Offset = offsetof(TraitStatAdjustScalesRow, Stat)},
		{.Name = "bIsMax", .Kind = EGameDBKind::Bool, .Offset = offsetof(TraitStatAdjustScalesRow, bIsMax)},
	};
	constexpr FGameDBField TraitStatAdjustScalesColumns[] = {
		{.Name = "IncreaseScale", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "IncreaseScale", .ColumnLength = 13, .Slot = 0, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(TraitStatAdjustScalesRow, IncreaseScale)},
		{.Name = "DecreaseScale", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "DecreaseScale", .ColumnLength = 13, .Slot = 1, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(TraitStatAdjustScalesRow, DecreaseScale)},
		{.Name = "StatChangeType", .Kind = EGameDBKind::Ref, .Column = "StatChangeType", .ColumnLength = 14, .Slot = 2, .Target = 55, .Offset = offsetof(TraitStatAdjustScalesRow, StatChangeType)},
	};
	constexpr FGameDBColumnName TraitStatAdjustScalesColumnNames[] = {
		{"IncreaseScale", 13},
		{"DecreaseScale", 13},
		{"StatChangeType", 14},
	};
	constexpr FGameDBSortKey TraitStatAdjustScalesSort[] = {
		{offsetof(TraitStatAdjustScalesRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(TraitStatAdjustScalesRow, Stat), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(TraitStatAdjustScalesRow, bIsMax), EGameDBKind::Bool, EGameDBCompare::U32},
	};
	constexpr FGameDBField WeatherMinigameBadLookingsKey[] = {
		{.Name = "Minigame", .Kind = EGameDBKind::Enum, .Enum = &GEMinigamesNames, .Offset = offsetof(WeatherMinigameBadLookingsRow, Minigame)},
		{.Name = "BadLookingWeather", .Kind = EGameDBKind::Ref, .Target = 113, .Offset = offsetof(WeatherMinigameBadLookingsRow, BadLookingWeather)},
	};
	constexpr FGameDBSortKey WeatherMinigameBadLookingsSort[] = {
		{offsetof(WeatherMinigameBadLookingsRow, Minigame), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(WeatherMinigameBadLookingsRow, BadLookingWeather), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField StatusEffectDurationsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Ref, .Target = 134, .Offset = offsetof(StatusEffectDurationsRow, Name)},
	};
	constexpr FGameDBField StatusEffectDurationsColumns[] = {
		{.Name = "DayDurationMin", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "DayDurationMin", .ColumnLength = 14, .Slot = 0, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(StatusEffectDurationsRow, DayDurationMin)},
		{.Name = "DayDurationMax", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "DayDurationMax", .ColumnLength = 14, .Slot = 1, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(StatusEffectDurationsRow, DayDurationMax)},
		{.Name = "RestPercentModify", .Kind = EGameDBKind::Float, .Column = "RestPercentModify", .ColumnLength = 17, .Slot = 2, .Offset = offsetof(StatusEffectDurationsRow, RestPercentModify)},
		{.Name = "MedicinePercentModify", .Kind = EGameDBKind::Float, .Column = "MedicinePercentModify", .ColumnLength = 21, .Slot = 3, .Offset = offsetof(StatusEffectDurationsRow, MedicinePercentModify)},
		{.Name = "RemedyPercentModify", .Kind = EGameDBKind::Float, .Column = "RemedyPercentModify", .ColumnLength = 19, .Slot = 4, .Offset = offsetof(StatusEffectDurationsRow, RemedyPercentModify)},
		{.Name = "DoctorPercentModify", .Kind = EGameDBKind::Float, .Column = "DoctorPercentModify", .ColumnLength = 19, .Slot = 5, .Offset = offsetof(StatusEffectDurationsRow, DoctorPercentModify)},
		{.Name = "ExhaustionPercentModify", .Kind = EGameDBKind::Float, .Column = "ExhaustionPercentModify", .ColumnLength = 23, .Slot = 6, .Offset = offsetof(StatusEffectDurationsRow, ExhaustionPercentModify)},
		{.Name = "ContagiousPercent", .Kind = EGameDBKind::Float, .Column = "ContagiousPercent", .ColumnLength = 17, .Slot = 7, .Offset = offsetof(StatusEffectDurationsRow, ContagiousPercent)},
		{.Name = "DayImmunityDuration", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "DayImmunityDuration", .ColumnLength = 19, .Slot = 8, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(StatusEffectDurationsRow, DayImmunityDuration)},
	};
	constexpr FGameDBColumnName StatusEffectDurationsColumnNames[] = {
		{"DayDurationMin", 14},
		{"DayDurationMax", 14},
		{"RestPercentModify", 17},
		{"MedicinePercentModify", 21},
		{"RemedyPercentModify", 19},
		{"DoctorPercentModify", 19},
		{"ExhaustionPercentModify", 23},
		{"ContagiousPercent", 17},
		{"DayImmunityDuration", 19},
	};
	constexpr FGameDBSortKey StatusEffectDurationsSort[] = {
		{offsetof(StatusEffectDurationsRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField WeatherForRegionsKey[] = {
		{.Name = "Region", .Kind = EGameDBKind::Ref, .Target = 47, .Offset = offsetof(WeatherForRegionsRow, Region)},
		{.Name = "WeatherProfile", .Kind = EGameDBKind::Ref, .Target = 113, .Offset = offsetof(WeatherForRegionsRow, WeatherProfile)},
		{.Name = "SkyProfile", .Kind = EGameDBKind::Ref, .Target = 54, .Offset = offsetof(WeatherForRegionsRow, SkyProfile)},
	};
	constexpr FGameDBField WeatherForRegionsColumns[] = {
		{.Name = "TriggerWeight", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::AtLeast, .Column = "TriggerWeight", .ColumnLength = 13, .Slot = 0, .FloatLo = 1.0f, .FloatHi = 0.0f, .Offset = offsetof(WeatherForRegionsRow, TriggerWeight)},
		{.Name = "MinDays", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .Column = "MinDays", .ColumnLength = 7, .Slot = 1, .IntLo = 1, .IntHi = 0, .Offset = offsetof(WeatherForRegionsRow, MinDays)},
		{.Name = "MaxDays", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .Column = "MaxDays", .ColumnLength = 7, .Slot = 2, .IntLo = 1, .IntHi = 0, .Offset = offsetof(WeatherForRegionsRow, MaxDays)},
		{.Name = "WeatherDelayChance", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "WeatherDelayChance", .ColumnLength = 18, .Slot = 3, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(WeatherForRegionsRow, WeatherDelayChance)},
		{.Name = "WeatherDelayHours", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "WeatherDelayHours", .ColumnLength = 17, .Slot = 4, .IntLo = 0, .IntHi = 0, .Offset = offsetof(WeatherForRegionsRow, WeatherDelayHours)},
	};
	constexpr FGameDBColumnName WeatherForRegionsColumnNames[] = {
		{"TriggerWeight", 13},
		{"MinDays", 7},
		{"MaxDays", 7},
		{"WeatherDelayChance", 18},
		{"WeatherDelayHours", 17},
	};
	constexpr FGameDBSortKey WeatherForRegionsSort[] = {
		{offsetof(WeatherForRegionsRow, Region), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(WeatherForRegionsRow, WeatherProfile), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(WeatherForRegionsRow, SkyProfile), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField IllnessGroupValuesKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Ref, .Target = 37, .Offset = offsetof(IllnessGroupValuesRow, Name)},
		{.Name = "StatusEffect", .Kind = EGameDBKind::Ref, .Target = 134, .Offset = offsetof(IllnessGroupValuesRow, StatusEffect)},
	};
	constexpr FGameDBSortKey IllnessGroupValuesSort[] = {
		{offsetof(IllnessGroupValuesRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(IllnessGroupValuesRow, StatusEffect), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField ScenarioStatusEffectsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Ref, .Target = 50, .Offset = offsetof(ScenarioStatusEffectsRow, Name)},
		{.Name = "StatusEffect", .Kind = EGameDBKind::Ref, .Target = 134, .Offset = offsetof(ScenarioStatusEffectsRow, StatusEffect)},
	};
	constexpr FGameDBField ScenarioStatusEffectsColumns[] = {
		{.Name = "DurationMaxScale", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::Clamp, .Column = "DurationMaxScale", .ColumnLength = 16, .Slot = 0, .FloatLo = 0.0f, .FloatHi = 1.0f, .Offset = offsetof(ScenarioStatusEffectsRow, DurationMaxScale)},
	};
	constexpr FGameDBColumnName ScenarioStatusEffectsColumnNames[] = {
		{"DurationMaxScale", 16},
	};
	constexpr FGameDBSortKey ScenarioStatusEffectsSort[] = {
		{offsetof(ScenarioStatusEffectsRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(ScenarioStatusEffectsRow, StatusEffect), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField StatusEffectStatDurationsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Ref, .Target = 134, .Offset = offsetof(StatusEffectStatDurationsRow, Name)},
		{.Name = "Stat", .Kind = EGameDBKind::Enum, .Enum = &GEStatsNames, .Offset = offsetof(StatusEffectStatDurationsRow, Stat)},
		{.Name = "bIsMax", .Kind = EGameDBKind::Bool, .Offset = offsetof(StatusEffectStatDurationsRow, bIsMax)},
	};
	constexpr FGameDBField StatusEffectStatDurationsColumns[] = {
		{.Name = "PercentScale", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "PercentScale", .ColumnLength = 12, .Slot = 0, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(StatusEffectStatDurationsRow, PercentScale)},
		{.Name = "AddValue", .Kind = EGameDBKind::Float, .Column = "AddValue", .ColumnLength = 8, .Slot = 1, .Offset = offsetof(StatusEffectStatDurationsRow, AddValue)},
	};
	constexpr FGameDBColumnName StatusEffectStatDurationsColumnNames[] = {
		{"PercentScale", 12},
		{"AddValue", 8},
	};
	constexpr FGameDBSortKey StatusEffectStatDurationsSort[] = {
		{offsetof(StatusEffectStatDurationsRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(StatusEffectStatDurationsRow, Stat), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(StatusEffectStatDurationsRow, bIsMax), EGameDBKind::Bool, EGameDBCompare::U32},
	};
	constexpr FGameDBField StatusEffectStatStartsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Ref, .Target = 134, .Offset = offsetof(StatusEffectStatStartsRow, Name)},
		{.Name = "Stat", .Kind = EGameDBKind::Enum, .Enum = &GEStatsNames, .Offset = offsetof(StatusEffectStatStartsRow, Stat)},
		{.Name = "bIsMax", .Kind = EGameDBKind::Bool, .Offset = offsetof(StatusEffectStatStartsRow, bIsMax)},
	};
	constexpr FGameDBField StatusEffectStatStartsColumns[] = {
		{.Name = "AdjustValue", .Kind = EGameDBKind::Float, .Column = "AdjustValue", .ColumnLength = 11, .Slot = 0, .Offset = offsetof(StatusEffectStatStartsRow, AdjustValue)},
	};
	constexpr FGameDBColumnName StatusEffectStatStartsColumnNames[] = {
		{"AdjustValue", 11},
	};
	constexpr FGameDBSortKey StatusEffectStatStartsSort[] = {
		{offsetof(StatusEffectStatStartsRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(StatusEffectStatStartsRow, Stat), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(StatusEffectStatStartsRow, bIsMax), EGameDBKind::Bool, EGameDBCompare::U32},
	};
	constexpr FGameDBField StatusEffectsTraitConfigsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Ref, .Target = 134, .Offset = offsetof(StatusEffectsTraitConfigsRow, Name)},
		{.Name = "ConditionalTrait", .Kind = EGameDBKind::Enum, .Enum = &GETraitsNames, .Offset = offsetof(StatusEffectsTraitConfigsRow, ConditionalTrait)},
		{.Name = "TraitToSet", .Kind = EGameDBKind::Enum, .Enum = &GETraitsNames, .Offset = offsetof(StatusEffectsTraitConfigsRow, TraitToSet)},
	};
	constexpr FGameDBField StatusEffectsTraitConfigsColumns[] = {
		{.Name = "Char1_Chance1", .Kind = EGameDBKind::Int32, .Column = "Char1_Chance1", .ColumnLength = 13, .Slot = 0, .Offset = offsetof(StatusEffectsTraitConfigsRow, Char1_Chance1)},
		{.Name = "Char1_Chance2", .Kind = EGameDBKind::Int32, .Column = "Char1_Chance2", .ColumnLength = 13, .Slot = 1, .Offset = offsetof(StatusEffectsTraitConfigsRow, Char1_Chance2)},
		{.Name = "Char1_Chance3", .Kind = EGameDBKind::Int32, .Column = "Char1_Chance3", .ColumnLength = 13, .Slot = 2, .Offset = offsetof(StatusEffectsTraitConfigsRow, Char1_Chance3)},
		{.Name = "Char2_Chance1", .Kind = EGameDBKind::Int32, .Column = "Char2_Chance1", .ColumnLength = 13, .Slot = 3, .Offset = offsetof(StatusEffectsTraitConfigsRow, Char2_Chance1)},
		{.Name = "Char2_Chance2", .Kind = EGameDBKind::Int32, .Column = "Char2_Chance2", .ColumnLength = 13, .Slot = 4, .Offset = offsetof(StatusEffectsTraitConfigsRow, Char2_Chance2)},
		{.Name = "Char2_Chance3", .Kind = EGameDBKind::Int32, .Column = "Char2_Chance3", .ColumnLength = 13, .Slot = 5, .Offset = offsetof(StatusEffectsTraitConfigsRow, Char2_Chance3)},
		{.Name = "Char3_Chance1", .Kind = EGameDBKind::Int32, .Column = "Char3_Chance1", .ColumnLength = 13, .Slot = 6, .Offset = offsetof(StatusEffectsTraitConfigsRow, Char3_Chance1)},
		{.Name = "Char3_Chance2", .Kind = EGameDBKind::Int32, .Column = "Char3_Chance2", .ColumnLength = 13, .Slot = 7, .Offset = offsetof(StatusEffectsTraitConfigsRow, Char3_Chance2)},
		{.Name = "Char3_Chance3", .Kind = EGameDBKind::Int32, .Column = "Char3_Chance3", .ColumnLength = 13, .Slot = 8, .Offset = offsetof(StatusEffectsTraitConfigsRow, Char3_Chance3)},
		{.Name = "Char4_Chance1", .Kind = EGameDBKind::Int32, .Column = "Char4_Chance1", .ColumnLength = 13, .Slot = 9, .Offset = offsetof(StatusEffectsTraitConfigsRow, Char4_Chance1)},
		{.Name = "Char4_Chance2", .Kind = EGameDBKind::Int32, .Column = "Char4_Chance2", .ColumnLength = 13, .Slot = 10, .Offset = offsetof(StatusEffectsTraitConfigsRow, Char4_Chance2)},
		{.Name = "Char4_Chance3", .Kind = EGameDBKind::Int32, .Column = "Char4_Chance3", .ColumnLength = 13, .Slot = 11, .Offset = offsetof(StatusEffectsTraitConfigsRow, Char4_Chance3)},
		{.Name = "Days1", .Kind = EGameDBKind::Int32, .Column = "Days1", .ColumnLength = 5, .Slot = 12, .Offset = offsetof(StatusEffectsTraitConfigsRow, Days1)},
		{.Name = "Days2", .Kind = EGameDBKind::Int32, .Column = "Days2", .ColumnLength = 5, .Slot = 13, .Offset = offsetof(StatusEffectsTraitConfigsRow, Days2)},
		{.Name = "Days3", .Kind = EGameDBKind::Int32, .Column = "Days3", .ColumnLength = 5, .Slot = 14, .Offset = offsetof(StatusEffectsTraitConfigsRow, Days3)},
	};
	constexpr FGameDBColumnName StatusEffectsTraitConfigsColumnNames[] = {
		{"Char1_Chance1", 13},
		{"Char1_Chance2", 13},
		{"Char1_Chance3", 13},
		{"Char2_Chance1", 13},
		{"Char2_Chance2", 13},
		{"Char2_Chance3", 13},
		{"Char3_Chance1", 13},
		{"Char3_Chance2", 13},
		{"Char3_Chance3", 13},
		{"Char4_Chance1", 13},
		{"Char4_Chance2", 13},
		{"Char4_Chance3", 13},
		{"Days1", 5},
		{"Days2", 5},
		{"Days3", 5},
	};
	constexpr FGameDBSortKey StatusEffectsTraitConfigsSort[] = {
		{offsetof(StatusEffectsTraitConfigsRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(StatusEffectsTraitConfigsRow, ConditionalTrait), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(StatusEffectsTraitConfigsRow, TraitToSet), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField TraitSettingsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Enum, .Enum = &GETraitsNames, .Offset = offsetof(TraitSettingsRow, Name)},
	};
	constexpr FGameDBField TraitSettingsColumns[] = {
		{.Name = "NameMale", .Kind = EGameDBKind::String, .Column = "NameMale", .ColumnLength = 8, .Slot = 0, .Offset = offsetof(TraitSettingsRow, NameMale)},
		{.Name = "NameFemale", .Kind = EGameDBKind::String, .Column = "NameFemale", .ColumnLength = 10, .Slot = 1, .Offset = offsetof(TraitSettingsRow, NameFemale)},
		{.Name = "DescriptionMale", .Kind = EGameDBKind::String, .Column = "DescriptionMale", .ColumnLength = 15, .Slot = 2, .Offset = offsetof(TraitSettingsRow, DescriptionMale)},
		{.Name = "DescriptionFemale", .Kind = EGameDBKind::String, .Column = "DescriptionFemale", .ColumnLength = 17, .Slot = 3, .Offset = offsetof(TraitSettingsRow, DescriptionFemale)},
		{.Name = "AdditionalDescriptionMale", .Kind = EGameDBKind::String, .Column = "AdditionalDescriptionMale", .ColumnLength = 25, .Slot = 4, .Offset = offsetof(TraitSettingsRow, AdditionalDescriptionMale)},
		{.Name = "AdditionalDescriptionFemale", .Kind = EGameDBKind::String, .Column = "AdditionalDescriptionFemale", .ColumnLength = 27, .Slot = 5, .Offset = offsetof(TraitSettingsRow, AdditionalDescriptionFemale)},
		{.Name = "TraitBalanceWeighting", .Kind = EGameDBKind::Int32, .Column = "TraitBalanceWeighting", .ColumnLength = 21, .Slot = 6, .Offset = offsetof(TraitSettingsRow, TraitBalanceWeighting)},
		{.Name = "IsStartup", .Kind = EGameDBKind::Bool, .Column = "IsStartup", .ColumnLength = 9, .Slot = 7, .Offset = offsetof(TraitSettingsRow, IsStartup)},
		{.Name = "IsPositive", .Kind = EGameDBKind::Bool, .Column = "IsPositive", .ColumnLength = 10, .Slot = 8, .Offset = offsetof(TraitSettingsRow, IsPositive)},
		{.Name = "TraitCost", .Kind = EGameDBKind::Int32, .Column = "TraitCost", .ColumnLength = 9, .Slot = 9, .Offset = offsetof(TraitSettingsRow, TraitCost)},
	};
	constexpr FGameDBColumnName TraitSettingsColumnNames[] = {
		{"NameMale", 8},
		{"NameFemale", 10},
		{"DescriptionMale", 15},
		{"DescriptionFemale", 17},
		{"AdditionalDescriptionMale", 25},
		{"AdditionalDescriptionFemale", 27},
		{"TraitBalanceWeighting", 21},
		{"IsStartup", 9},
		{"IsPositive", 10},
		{"TraitCost", 9},
	};
	constexpr FGameDBSortKey TraitSettingsSort[] = {
		{offsetof(TraitSettingsRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField AnimalRelatedTraitConfigsKey[] = {
		{.Name = "Trait", .Kind = EGameDBKind::Enum, .Enum = &GETraitsNames, .Offset = offsetof(AnimalRelatedTraitConfigsRow, Trait)},
		{.Name = "StatusEffect", .Kind = EGameDBKind::Ref, .Target = 134, .Offset = offsetof(AnimalRelatedTraitConfigsRow, StatusEffect)},
	};
	constexpr FGameDBField AnimalRelatedTraitConfigsColumns[] = {
		{.Name = "StatToChange", .Kind = EGameDBKind::Enum, .Column = "StatToChange", .ColumnLength = 12, .Slot = 0, .Enum = &GEStatsNames, .Offset = offsetof(AnimalRelatedTraitConfigsRow, StatToChange)},
		{.Name = "StatReceiveAmount", .Kind = EGameDBKind::Float, .Column = "StatReceiveAmount", .ColumnLength = 17, .Slot = 1, .Offset = offsetof(AnimalRelatedTraitConfigsRow, StatReceiveAmount)},
		{.Name = "StatReceiveChance", .Kind = EGameDBKind::Int32, .Column = "StatReceiveChance", .ColumnLength = 17, .Slot = 2, .Offset = offsetof(AnimalRelatedTraitConfigsRow, StatReceiveChance)},
		{.Name = "StatLoseAmount", .Kind = EGameDBKind::Float, .Column = "StatLoseAmount", .ColumnLength = 14, .Slot = 3, .Offset = offsetof(AnimalRelatedTraitConfigsRow, StatLoseAmount)},
		{.Name = "StatLoseChance", .Kind = EGameDBKind::Int32, .Column = "StatLoseChance", .ColumnLength = 14, .Slot = 4, .Offset = offsetof(AnimalRelatedTraitConfigsRow, StatLoseChance)},
		{.Name = "EffectDurationModifier", .Kind = EGameDBKind::Float, .Column = "EffectDurationModifier", .ColumnLength = 22, .Slot = 5, .Offset = offsetof(AnimalRelatedTraitConfigsRow, EffectDurationModifier)},
		{.Name = "StatChangeType", .Kind = EGameDBKind::Ref, .Column = "StatChangeType", .ColumnLength = 14, .Slot = 6, .Target = 55, .Offset = offsetof(AnimalRelatedTraitConfigsRow, StatChangeType)},
	};
	constexpr FGameDBColumnName AnimalRelatedTraitConfigsColumnNames[] = {
		{"StatToChange", 12},
		{"StatReceiveAmount", 17},
		{"StatReceiveChance", 17},
		{"StatLoseAmount", 14},
		{"StatLoseChance", 14},
		{"EffectDurationModifier", 22},
		{"StatChangeType", 14},
	};
	constexpr FGameDBSortKey AnimalRelatedTraitConfigsSort[] = {
		{offsetof(AnimalRelatedTraitConfigsRow, Trait), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(AnimalRelatedTraitConfigsRow, StatusEffect), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField GlobalStatusEffectsColumns[] = {
		{.Name = "ExhaustionStaminaCure", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "ExhaustionStaminaCure", .ColumnLength = 21, .Slot = 0, .IntLo = 0, .IntHi = 0, .Offset = offsetof(GlobalStatusEffectsRow, ExhaustionStaminaCure)},
		{.Name = "ContagiousHygieneLimit", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "ContagiousHygieneLimit", .ColumnLength = 22, .Slot = 1, .IntLo = 0, .IntHi = 0, .Offset = offsetof(GlobalStatusEffectsRow, ContagiousHygieneLimit)},
		{.Name = "TravelIllnessHygieneLimit", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "TravelIllnessHygieneLimit", .ColumnLength = 25, .Slot = 2, .IntLo = 0, .IntHi = 0, .Offset = offsetof(GlobalStatusEffectsRow, TravelIllnessHygieneLimit)},
		{.Name = "ForlornMoraleCure", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "ForlornMoraleCure", .ColumnLength = 17, .Slot = 3, .IntLo = 0, .IntHi = 0, .Offset = offsetof(GlobalStatusEffectsRow, ForlornMoraleCure)},
		{.Name = "Exhaustion", .Kind = EGameDBKind::Ref, .Column = "Exhaustion", .ColumnLength = 10, .Slot = 4, .Target = 134, .Offset = offsetof(GlobalStatusEffectsRow, Exhaustion)},
		{.Name = "Starvation", .Kind = EGameDBKind::Ref, .Column = "Starvation", .ColumnLength = 10, .Slot = 5, .Target = 134, .Offset = offsetof(GlobalStatusEffectsRow, Starvation)},
		{.Name = "Forlorn", .Kind = EGameDBKind::Ref, .Column = "Forlorn", .ColumnLength = 7, .Slot = 6, .Target = 134, .Offset = offsetof(GlobalStatusEffectsRow, Forlorn)},
	};
	constexpr FGameDBColumnName GlobalStatusEffectsColumnNames[] = {
		{"ExhaustionStaminaCure", 21},
		{"ContagiousHygieneLimit", 22},
		{"TravelIllnessHygieneLimit", 25},
		{"ForlornMoraleCure", 17},
		{"Exhaustion", 10},
		{"Starvation", 10},
		{"Forlorn", 7},
	};

	constexpr FGameDBTableDesc Tables[] = {
		{.Name = "AchievementNotificationGroups", .NameLength = 29, .Index = 0},
		{.Name = "CameraTypes", .NameLength = 11, .Index = 1, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = CameraTypesKey, .KeyPartCount = 1, .Sort = CameraTypesSort, .SortCount = 1, .RowSize = sizeof(CameraTypesRow), .Ops = TGameDBVectorOps<GameDB, CameraTypesRow, &GameDB::CameraTypes>::Ops},
		{.Name = "CommunityGoals", .NameLength = 14, .Index = 2},
		{.Name = "ContractBountyConditionSets", .NameLength = 27, .Index = 3},
		{.Name = "ContractModifierSets", .NameLength = 20, .Index = 4},
		{.Name = "Cryptids", .NameLength = 8, .Index = 5},
		{.Name = "DebugCharacterStatus", .NameLength = 20, .Index = 6},
		{.Name = "DebugEventTypes", .NameLength = 15, .Index = 7},
		{.Name = "DebugGuidebookAchievementGroups", .NameLength = 31, .Index = 8},
		{.Name = "DebugItemGroupNames", .NameLength = 19, .Index = 9},
		{.Name = "DebugLegLeastDays", .NameLength = 17, .Index = 10},
		{.Name = "EventControlFlags", .NameLength = 17, .Index = 11},
		{.Name = "EventStyles", .NameLength = 11, .Index = 12},
		{.Name = "EventTagFilterGroupNames", .NameLength = 24, .Index = 13},
		{.Name = "EventTags", .NameLength = 9, .Index = 14},
		{.Name = "FishingEnvironments", .NameLength = 19, .Index = 15},
		{.Name = "FishingFishSizes", .NameLength = 16, .Index = 16},
		{.Name = "FishingFishVisuals", .NameLength = 18, .Index = 17},
		{.Name = "FishingFisherVisuals", .NameLength = 20, .Index = 18},
		{.Name = "FishingSkillSettings", .NameLength = 20, .Index = 19},
		{.Name = "ForlornStatusChances", .NameLength = 20, .Index = 20, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Number, .KeyParts = ForlornStatusChancesKey, .KeyPartCount = 1, .Columns = ForlornStatusChancesColumns, .ColumnCount = 1, .ColumnNames = ForlornStatusChancesColumnNames, .ColumnNameCount = 1, .Sort = ForlornStatusChancesSort, .SortCount = 1, .RowSize = sizeof(ForlornStatusChancesRow), .Ops = TGameDBVectorOps<GameDB, ForlornStatusChancesRow, &GameDB::ForlornStatusChances>::Ops},
		{.Name = "GalleryItemTypes", .NameLength = 16, .Index = 21},
		{.Name = "GameCenterAchievements", .NameLength = 22, .Index = 22},
		{.Name = "GeneratedEventScripts", .NameLength = 21, .Index = 23},
		{.Name = "GeneratedHuntingArenas", .NameLength = 22, .Index = 24},
		{.Name = "GlobalFishingSettings", .NameLength = 21, .Index = 25, .bSingle = true},
		{.Name = "GlobalHuntingSettings", .NameLength = 21, .Index = 26, .bSingle = true},
		{.Name = "GlobalLegacyConversions", .NameLength = 23, .Index = 27, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalLegacyConversionsColumns, .ColumnCount = 1, .ColumnNames = GlobalLegacyConversionsColumnNames, .ColumnNameCount = 1, .RowSize = sizeof(GlobalLegacyConversionsRow), .Ops = TGameDBSingleOps<GameDB, GlobalLegacyConversionsRow, &GameDB::GlobalLegacyConversions>::Ops},
		{.Name = "GlobalRaftingSettings", .NameLength = 21, .Index = 28, .bSingle = true},
		{.Name = "GlobalRiverCrossing", .NameLength = 19, .Index = 29, .bSingle = true},
		{.Name = "GlobalScores", .NameLength = 12, .Index = 30, .bSingle = true},
		{.Name = "GlobalVersions", .NameLength = 14, .Index = 31, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalVersionsColumns, .ColumnCount = 2, .ColumnNames = GlobalVersionsColumnNames, .ColumnNameCount = 2, .RowSize = sizeof(GlobalVersionsRow), .Ops = TGameDBSingleOps<GameDB, GlobalVersionsRow, &GameDB::GlobalVersions>::Ops},
		{.Name = "HuntingAnimalsGroups", .NameLength = 20, .Index = 32},
		{.Name = "HuntingProjectileAngles", .NameLength = 23, .Index = 33},
		{.Name = "HuntingSkillSettings", .NameLength = 20, .Index = 34},
		{.Name = "HuntingSpawningSettings", .NameLength = 23, .Index = 35},
		{.Name = "HuntingVisuals", .NameLength = 14, .Index = 36},
		{.Name = "IllnessGroups", .NameLength = 13, .Index = 37, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = IllnessGroupsKey, .KeyPartCount = 1, .Sort = IllnessGroupsSort, .SortCount = 1, .RowSize = sizeof(IllnessGroupsRow), .Ops = TGameDBVectorOps<GameDB, IllnessGroupsRow, &GameDB::IllnessGroups>::Ops},
		{.Name = "IllnessHygieneLevels", .NameLength = 20, .Index = 38, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Number, .KeyParts = IllnessHygieneLevelsKey, .KeyPartCount = 1, .Columns = IllnessHygieneLevelsColumns, .ColumnCount = 2, .ColumnNames = IllnessHygieneLevelsColumnNames, .ColumnNameCount = 2, .Sort = IllnessHygieneLevelsSort, .SortCount = 1, .RowSize = sizeof(IllnessHygieneLevelsRow), .Ops = TGameDBVectorOps<GameDB, IllnessHygieneLevelsRow, &GameDB::IllnessHygieneLevels>::Ops},
		{.Name = "ItemShapes", .NameLength = 10, .Index = 39},
		{.Name = "PredefinedEpitaphLanguages", .NameLength = 26, .Index = 40},
		{.Name = "ProductionStates", .NameLength = 16, .Index = 41, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = ProductionStatesKey, .KeyPartCount = 1, .Columns = ProductionStatesColumns, .ColumnCount = 4, .ColumnNames = ProductionStatesColumnNames, .ColumnNameCount = 4, .Sort = ProductionStatesSort, .SortCount = 1, .RowSize = sizeof(ProductionStatesRow), .Ops = TGameDBVectorOps<GameDB, ProductionStatesRow, &GameDB::ProductionStates>::Ops},
		{.Name = "Quests", .NameLength = 6, .Index = 42},
		{.Name = "RaftInitialDamages", .NameLength = 18, .Index = 43},
		{.Name = "RaftScoreCurves", .NameLength = 15, .Index = 44},
		{.Name = "RaftScoreMultiplierCurves", .NameLength = 25, .Index = 45},
		{.Name = "Rafts", .NameLength = 5, .Index = 46},
		{.Name = "Regions", .NameLength = 7, .Index = 47, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = RegionsKey, .KeyPartCount = 1, .Columns = RegionsColumns, .ColumnCount = 5, .ColumnNames = RegionsColumnNames, .ColumnNameCount = 5, .Sort = RegionsSort, .SortCount = 1, .RowSize = sizeof(RegionsRow), .Ops = TGameDBVectorOps<GameDB, RegionsRow, &GameDB::Regions>::Ops},
		{.Name = "ScenarioInventoryTypes", .NameLength = 22, .Index = 48, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = ScenarioInventoryTypesKey, .KeyPartCount = 1, .Sort = ScenarioInventoryTypesSort, .SortCount = 1, .RowSize = sizeof(ScenarioInventoryTypesRow), .Ops = TGameDBVectorOps<GameDB, ScenarioInventoryTypesRow, &GameDB::ScenarioInventoryTypes>::Ops},
		{.Name = "ScenarioStatRevealTypes", .NameLength = 23, .Index = 49, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = ScenarioStatRevealTypesKey, .KeyPartCount = 1, .Sort = ScenarioStatRevealTypesSort, .SortCount = 1, .RowSize = sizeof(ScenarioStatRevealTypesRow), .Ops = TGameDBVectorOps<GameDB, ScenarioStatRevealTypesRow, &GameDB::ScenarioStatRevealTypes>::Ops},
		{.Name = "ScenarioStatusEffectTypes", .NameLength = 25, .Index = 50, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = ScenarioStatusEffectTypesKey, .KeyPartCount = 1, .Sort = ScenarioStatusEffectTypesSort, .SortCount = 1, .RowSize = sizeof(ScenarioStatusEffectTypesRow), .Ops = TGameDBVectorOps<GameDB, ScenarioStatusEffectTypesRow, &GameDB::ScenarioStatusEffectTypes>::Ops},
		{.Name = "ScriptConstants", .NameLength = 15, .Index = 51},
		{.Name = "SkillCheckChances", .NameLength = 17, .Index = 52, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Number, .KeyParts = SkillCheckChancesKey, .KeyPartCount = 1, .Columns = SkillCheckChancesColumns, .ColumnCount = 1, .ColumnNames = SkillCheckChancesColumnNames, .ColumnNameCount = 1, .Sort = SkillCheckChancesSort, .SortCount = 1, .RowSize = sizeof(SkillCheckChancesRow), .Ops = TGameDBVectorOps<GameDB, SkillCheckChancesRow, &GameDB::SkillCheckChances>::Ops},
		{.Name = "SkillCheckDifficulties", .NameLength = 22, .Index = 53, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = SkillCheckDifficultiesKey, .KeyPartCount = 1, .Columns = SkillCheckDifficultiesColumns, .ColumnCount = 1, .ColumnNames = SkillCheckDifficultiesColumnNames, .ColumnNameCount = 1, .Sort = SkillCheckDifficultiesSort, .SortCount = 1, .RowSize = sizeof(SkillCheckDifficultiesRow), .Ops = TGameDBVectorOps<GameDB, SkillCheckDifficultiesRow, &GameDB::SkillCheckDifficulties>::Ops},
		{.Name = "SkyProfiles", .NameLength = 11, .Index = 54, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = SkyProfilesKey, .KeyPartCount = 1, .Sort = SkyProfilesSort, .SortCount = 1, .RowSize = sizeof(SkyProfilesRow), .Ops = TGameDBVectorOps<GameDB, SkyProfilesRow, &GameDB::SkyProfiles>::Ops},
		{.Name = "StatChangeTypes", .NameLength = 15, .Index = 55, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = StatChangeTypesKey, .KeyPartCount = 1, .Sort = StatChangeTypesSort, .SortCount = 1, .RowSize = sizeof(StatChangeTypesRow), .Ops = TGameDBVectorOps<GameDB, StatChangeTypesRow, &GameDB::StatChangeTypes>::Ops},
		{.Name = "StringProductionStates", .NameLength = 22, .Index = 56, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = StringProductionStatesKey, .KeyPartCount = 1, .Columns = StringProductionStatesColumns, .ColumnCount = 3, .ColumnNames = StringProductionStatesColumnNames, .ColumnNameCount = 3, .Sort = StringProductionStatesSort, .SortCount = 1, .RowSize = sizeof(StringProductionStatesRow), .Ops = TGameDBVectorOps<GameDB, StringProductionStatesRow, &GameDB::StringProductionStates>::Ops},
		{.Name = "TradeExcludedItemGroups", .NameLength = 23, .Index = 57},
		{.Name = "TradeFallbackGroups", .NameLength = 19, .Index = 58},
		{.Name = "TradeGroups", .NameLength = 11, .Index = 59},
		{.Name = "WagonGridNames", .NameLength = 14, .Index = 60},
		{.Name = "WagonQualities", .NameLength = 14, .Index = 61},
		{.Name = "WaypointGroups", .NameLength = 14, .Index = 62, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = WaypointGroupsKey, .KeyPartCount = 1, .Sort = WaypointGroupsSort, .SortCount = 1, .RowSize = sizeof(WaypointGroupsRow), .Ops = TGameDBVectorOps<GameDB, WaypointGroupsRow, &GameDB::WaypointGroups>::Ops},
		{.Name = "WaypointMaps", .NameLength = 12, .Index = 63, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = WaypointMapsKey, .KeyPartCount = 1, .Columns = WaypointMapsColumns, .ColumnCount = 1, .ColumnNames = WaypointMapsColumnNames, .ColumnNameCount = 1, .Sort = WaypointMapsSort, .SortCount = 1, .RowSize = sizeof(WaypointMapsRow), .Ops = TGameDBVectorOps<GameDB, WaypointMapsRow, &GameDB::WaypointMaps>::Ops},
		{.Name = "WaypointNodes", .NameLength = 13, .Index = 64, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = WaypointNodesKey, .KeyPartCount = 1, .Sort = WaypointNodesSort, .SortCount = 1, .RowSize = sizeof(WaypointNodesRow), .Ops = TGameDBVectorOps<GameDB, WaypointNodesRow, &GameDB::WaypointNodes>::Ops},
		{.Name = "WeatherCategorys", .NameLength = 16, .Index = 65, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = WeatherCategorysKey, .KeyPartCount = 1, .Sort = WeatherCategorysSort, .SortCount = 1, .RowSize = sizeof(WeatherCategorysRow), .Ops = TGameDBVectorOps<GameDB, WeatherCategorysRow, &GameDB::WeatherCategorys>::Ops},
		{.Name = "WeatherSpecificEventLimits", .NameLength = 26, .Index = 66, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = WeatherSpecificEventLimitsKey, .KeyPartCount = 1, .Columns = WeatherSpecificEventLimitsColumns, .ColumnCount = 3, .ColumnNames = WeatherSpecificEventLimitsColumnNames, .ColumnNameCount = 3, .Sort = WeatherSpecificEventLimitsSort, .SortCount = 1, .RowSize = sizeof(WeatherSpecificEventLimitsRow), .Ops = TGameDBVectorOps<GameDB, WeatherSpecificEventLimitsRow, &GameDB::WeatherSpecificEventLimits>::Ops},
		{.Name = "WeeklyRewardGroups", .NameLength = 18, .Index = 67},
		{.Name = "AdditionalTraitApplyingConfigs", .NameLength = 30, .Index = 68, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Enum, .KeyParts = AdditionalTraitApplyingConfigsKey, .KeyPartCount = 1, .Columns = AdditionalTraitApplyingConfigsColumns, .ColumnCount = 6, .ColumnNames = AdditionalTraitApplyingConfigsColumnNames, .ColumnNameCount = 6, .Sort = AdditionalTraitApplyingConfigsSort, .SortCount = 1, .RowSize = sizeof(AdditionalTraitApplyingConfigsRow), .Ops = TGameDBVectorOps<GameDB, AdditionalTraitApplyingConfigsRow, &GameDB::AdditionalTraitApplyingConfigs>::Ops},
		{.Name = "CollectableAnimalRegionFrequencies", .NameLength = 34, .Index = 69},
		{.Name = "CommunityChallengePeriodSettings", .NameLength = 32, .Index = 70},
		{.Name = "CommunityGoalChallenges", .NameLength = 23, .Index = 71},
		{.Name = "DifficultySettings", .NameLength = 18, .Index = 72, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Enum, .KeyParts = DifficultySettingsKey, .KeyPartCount = 1, .Columns = DifficultySettingsColumns, .ColumnCount = 6, .ColumnNames = DifficultySettingsColumnNames, .ColumnNameCount = 6, .Sort = DifficultySettingsSort, .SortCount = 1, .RowSize = sizeof(DifficultySettingsRow), .Ops = TGameDBVectorOps<GameDB, DifficultySettingsRow, &GameDB::DifficultySettings>::Ops},
		{.Name = "EpitaphGroupsTable", .NameLength = 18, .Index = 73},
		{.Name = "EventCategories", .NameLength = 15, .Index = 74},
		{.Name = "GalleryItems", .NameLength = 12, .Index = 75},
		{.Name = "GlobalContractModifierSettings", .NameLength = 30, .Index = 76, .bSingle = true},
		{.Name = "GlobalDefaults", .NameLength = 14, .Index = 77, .bSingle = true, .bDeclared = true},
		{.Name = "GlobalGoldFeverSettings", .NameLength = 23, .Index = 78, .bSingle = true, .bDeclared = true},
		{.Name = "GlobalNotificationSettings", .NameLength = 26, .Index = 79, .bSingle = true},
		{.Name = "GlobalRestSettings", .NameLength = 18, .Index = 80, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalRestSettingsColumns, .ColumnCount = 1, .ColumnNames = GlobalRestSettingsColumnNames, .ColumnNameCount = 1, .RowSize = sizeof(GlobalRestSettingsRow), .Ops = TGameDBSingleOps<GameDB, GlobalRestSettingsRow, &GameDB::GlobalRestSettings>::Ops},
		{.Name = "GlobalSkillCheckSettings", .NameLength = 24, .Index = 81, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalSkillCheckSettingsColumns, .ColumnCount = 4, .ColumnNames = GlobalSkillCheckSettingsColumnNames, .ColumnNameCount = 4, .RowSize = sizeof(GlobalSkillCheckSettingsRow), .Ops = TGameDBSingleOps<GameDB, GlobalSkillCheckSettingsRow, &GameDB::GlobalSkillCheckSettings>::Ops},
		{.Name = "GlobalStatChangeTypes", .NameLength = 21, .Index = 82, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalStatChangeTypesColumns, .ColumnCount = 1, .ColumnNames = GlobalStatChangeTypesColumnNames, .ColumnNameCount = 1, .RowSize = sizeof(GlobalStatChangeTypesRow), .Ops = TGameDBSingleOps<GameDB, GlobalStatChangeTypesRow, &GameDB::GlobalStatChangeTypes>::Ops},
		{.Name = "GlobalTraitSettings", .NameLength = 19, .Index = 83, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalTraitSettingsColumns, .ColumnCount = 4, .ColumnNames = GlobalTraitSettingsColumnNames, .ColumnNameCount = 4, .RowSize = sizeof(GlobalTraitSettingsRow), .Ops = TGameDBSingleOps<GameDB, GlobalTraitSettingsRow, &GameDB::GlobalTraitSettings>::Ops},
		{.Name = "HuntingAnimals", .NameLength = 14, .Index = 84},
		{.Name = "NotificationGroups", .NameLength = 18, .Index = 85},
		{.Name = "QuestVariables", .NameLength = 14, .Index = 86},
		{.Name = "RaftSpeedCurves", .NameLength = 15, .Index = 87},
		{.Name = "RaftSpeedTimerMultipliers", .NameLength = 25, .Index = 88},
		{.Name = "RiverCaulkFilters", .NameLength = 17, .Index = 89},
		{.Name = "RiverCrossings", .NameLength = 14, .Index = 90},
		{.Name = "RiverCurrentRanges", .NameLength = 18, .Index = 91},
		{.Name = "RiverFordFilters", .NameLength = 16, .Index = 92},
		{.Name = "ScenarioCharacterStatuses", .NameLength = 25, .Index = 93, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = ScenarioCharacterStatusesKey, .KeyPartCount = 1, .Columns = ScenarioCharacterStatusesColumns, .ColumnCount = 2, .ColumnNames = ScenarioCharacterStatusesColumnNames, .ColumnNameCount = 2, .Sort = ScenarioCharacterStatusesSort, .SortCount = 1, .RowSize = sizeof(ScenarioCharacterStatusesRow), .Ops = TGameDBVectorOps<GameDB, ScenarioCharacterStatusesRow, &GameDB::ScenarioCharacterStatuses>::Ops},
		{.Name = "Shops", .NameLength = 5, .Index = 94},
		{.Name = "SkillCheckStatImprovementChances", .NameLength = 32, .Index = 95, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = SkillCheckStatImprovementChancesKey, .KeyPartCount = 2, .Columns = SkillCheckStatImprovementChancesColumns, .ColumnCount = 2, .ColumnNames = SkillCheckStatImprovementChancesColumnNames, .ColumnNameCount = 2, .Sort = SkillCheckStatImprovementChancesSort, .SortCount = 2, .RowSize = sizeof(SkillCheckStatImprovementChancesRow), .Ops = TGameDBVectorOps<GameDB, SkillCheckStatImprovementChancesRow, &GameDB::SkillCheckStatImprovementChances>::Ops},
		{.Name = "TravelDialogEvents", .NameLength = 18, .Index = 96, .bDeclared = true},
		{.Name = "WagonGrids", .NameLength = 10, .Index = 97},
		{.Name = "ContractBountyConditions", .NameLength = 24, .Index = 98},
		{.Name = "ContractModifiers", .NameLength = 17, .Index = 99},
		{.Name = "DebugEvents", .NameLength = 11, .Index = 100},
		{.Name = "EventTagFilterGroups", .NameLength = 20, .Index = 101},
		{.Name = "GlobalGalleryItems", .NameLength = 18, .Index = 102, .bSingle = true},
		{.Name = "LocationServices", .NameLength = 16, .Index = 103, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = LocationServicesKey, .KeyPartCount = 1, .Columns = LocationServicesColumns, .ColumnCount = 2, .ColumnNames = LocationServicesColumnNames, .ColumnNameCount = 2, .Sort = LocationServicesSort, .SortCount = 1, .RowSize = sizeof(LocationServicesRow), .Ops = TGameDBVectorOps<GameDB, LocationServicesRow, &GameDB::LocationServices>::Ops},
		{.Name = "Paces", .NameLength = 5, .Index = 104, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Enum, .KeyParts = PacesKey, .KeyPartCount = 1, .Columns = PacesColumns, .ColumnCount = 11, .ColumnNames = PacesColumnNames, .ColumnNameCount = 11, .Sort = PacesSort, .SortCount = 1, .RowSize = sizeof(PacesRow), .Ops = TGameDBVectorOps<GameDB, PacesRow, &GameDB::Paces>::Ops},
		{.Name = "QuestStartEvents", .NameLength = 16, .Index = 105},
		{.Name = "Rations", .NameLength = 7, .Index = 106, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Enum, .KeyParts = RationsKey, .KeyPartCount = 1, .Columns = RationsColumns, .ColumnCount = 4, .ColumnNames = RationsColumnNames, .ColumnNameCount = 4, .Sort = RationsSort, .SortCount = 1, .RowSize = sizeof(RationsRow), .Ops = TGameDBVectorOps<GameDB, RationsRow, &GameDB::Rations>::Ops},
		{.Name = "RiverCurrentDisplayNames", .NameLength = 24, .Index = 107},
		{.Name = "RiverSurfaceDisplayNames", .NameLength = 24, .Index = 108},
		{.Name = "SettingsDefaults", .NameLength = 16, .Index = 109, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = SettingsDefaultsKey, .KeyPartCount = 2, .Columns = SettingsDefaultsColumns, .ColumnCount = 1, .ColumnNames = SettingsDefaultsColumnNames, .ColumnNameCount = 1, .Sort = SettingsDefaultsSort, .SortCount = 2, .RowSize = sizeof(SettingsDefaultsRow), .Ops = TGameDBVectorOps<GameDB, SettingsDefaultsRow, &GameDB::SettingsDefaults>::Ops},
		{.Name = "StatSettings", .NameLength = 12, .Index = 110, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Enum, .KeyParts = StatSettingsKey, .KeyPartCount = 1, .Columns = StatSettingsColumns, .ColumnCount = 3, .ColumnNames = StatSettingsColumnNames, .ColumnNameCount = 3, .Sort = StatSettingsSort, .SortCount = 1, .RowSize = sizeof(StatSettingsRow), .Ops = TGameDBVectorOps<GameDB, StatSettingsRow, &GameDB::StatSettings>::Ops},
		{.Name = "TraitEvolutionConfigs", .NameLength = 21, .Index = 111, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = TraitEvolutionConfigsKey, .KeyPartCount = 2, .Columns = TraitEvolutionConfigsColumns, .ColumnCount = 6, .ColumnNames = TraitEvolutionConfigsColumnNames, .ColumnNameCount = 6, .Sort = TraitEvolutionConfigsSort, .SortCount = 2, .RowSize = sizeof(TraitEvolutionConfigsRow), .Ops = TGameDBVectorOps<GameDB, TraitEvolutionConfigsRow, &GameDB::TraitEvolutionConfigs>::Ops},
		{.Name = "TraitExclusions", .NameLength = 15, .Index = 112, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = TraitExclusionsKey, .KeyPartCount = 2, .Sort = TraitExclusionsSort, .SortCount = 2, .RowSize = sizeof(TraitExclusionsRow), .Ops = TGameDBVectorOps<GameDB, TraitExclusionsRow, &GameDB::TraitExclusions>::Ops},
		{.Name = "WeatherProfiles", .NameLength = 15, .Index = 113, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = WeatherProfilesKey, .KeyPartCount = 1, .Columns = WeatherProfilesColumns, .ColumnCount = 3, .ColumnNames = WeatherProfilesColumnNames, .ColumnNameCount = 3, .Sort = WeatherProfilesSort, .SortCount = 1, .RowSize = sizeof(WeatherProfilesRow), .Ops = TGameDBVectorOps<GameDB, WeatherProfilesRow, &GameDB::WeatherProfiles>::Ops},
		{.Name = "WeatherSpecificEvents", .NameLength = 21, .Index = 114, .bDeclared = true},
		{.Name = "CharacterVisualDetails", .NameLength = 22, .Index = 115, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = CharacterVisualDetailsKey, .KeyPartCount = 1, .Columns = CharacterVisualDetailsColumns, .ColumnCount = 3, .ColumnNames = CharacterVisualDetailsColumnNames, .ColumnNameCount = 3, .Sort = CharacterVisualDetailsSort, .SortCount = 1, .RowSize = sizeof(CharacterVisualDetailsRow), .Ops = TGameDBVectorOps<GameDB, CharacterVisualDetailsRow, &GameDB::CharacterVisualDetails>::Ops},
		{.Name = "DebugCharacterStatusStats", .NameLength = 25, .Index = 116},
		{.Name = "EventCategoryEvents", .NameLength = 19, .Index = 117},
		{.Name = "GlobalCameras", .NameLength = 13, .Index = 118, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalCamerasColumns, .ColumnCount = 4, .ColumnNames = GlobalCamerasColumnNames, .ColumnNameCount = 4, .RowSize = sizeof(GlobalCamerasRow), .Ops = TGameDBSingleOps<GameDB, GlobalCamerasRow, &GameDB::GlobalCameras>::Ops},
		{.Name = "GuidebookChapters", .NameLength = 17, .Index = 119},
		{.Name = "HuntingAnimalsGroupMembers", .NameLength = 26, .Index = 120},
		{.Name = "ScenarioStatReveals", .NameLength = 19, .Index = 121, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = ScenarioStatRevealsKey, .KeyPartCount = 2, .Columns = ScenarioStatRevealsColumns, .ColumnCount = 1, .ColumnNames = ScenarioStatRevealsColumnNames, .ColumnNameCount = 1, .Sort = ScenarioStatRevealsSort, .SortCount = 2, .RowSize = sizeof(ScenarioStatRevealsRow), .Ops = TGameDBVectorOps<GameDB, ScenarioStatRevealsRow, &GameDB::ScenarioStatReveals>::Ops},
		{.Name = "SkillCheckDifficultyShifts", .NameLength = 26, .Index = 122, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = SkillCheckDifficultyShiftsKey, .KeyPartCount = 2, .Columns = SkillCheckDifficultyShiftsColumns, .ColumnCount = 1, .ColumnNames = SkillCheckDifficultyShiftsColumnNames, .ColumnNameCount = 1, .Sort = SkillCheckDifficultyShiftsSort, .SortCount = 2, .RowSize = sizeof(SkillCheckDifficultyShiftsRow), .Ops = TGameDBVectorOps<GameDB, SkillCheckDifficultyShiftsRow, &GameDB::SkillCheckDifficultyShifts>::Ops},
		{.Name = "StatChangeVisuals", .NameLength = 17, .Index = 123, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = StatChangeVisualsKey, .KeyPartCount = 3, .Columns = StatChangeVisualsColumns, .ColumnCount = 1, .ColumnNames = StatChangeVisualsColumnNames, .ColumnNameCount = 1, .Sort = StatChangeVisualsSort, .SortCount = 3, .RowSize = sizeof(StatChangeVisualsRow), .Ops = TGameDBVectorOps<GameDB, StatChangeVisualsRow, &GameDB::StatChangeVisuals>::Ops},
		{.Name = "TraitStatCaps", .NameLength = 13, .Index = 124, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = TraitStatCapsKey, .KeyPartCount = 2, .Columns = TraitStatCapsColumns, .ColumnCount = 2, .ColumnNames = TraitStatCapsColumnNames, .ColumnNameCount = 2, .Sort = TraitStatCapsSort, .SortCount = 2, .RowSize = sizeof(TraitStatCapsRow), .Ops = TGameDBVectorOps<GameDB, TraitStatCapsRow, &GameDB::TraitStatCaps>::Ops},
		{.Name = "TraitStatModifiers", .NameLength = 18, .Index = 125, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = TraitStatModifiersKey, .KeyPartCount = 2, .Columns = TraitStatModifiersColumns, .ColumnCount = 1, .ColumnNames = TraitStatModifiersColumnNames, .ColumnNameCount = 1, .Sort = TraitStatModifiersSort, .SortCount = 2, .RowSize = sizeof(TraitStatModifiersRow), .Ops = TGameDBVectorOps<GameDB, TraitStatModifiersRow, &GameDB::TraitStatModifiers>::Ops},
		{.Name = "WaypointConnections", .NameLength = 19, .Index = 126, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = WaypointConnectionsKey, .KeyPartCount = 3, .Sort = WaypointConnectionsSort, .SortCount = 3, .RowSize = sizeof(WaypointConnectionsRow), .Ops = TGameDBVectorOps<GameDB, WaypointConnectionsRow, &GameDB::WaypointConnections>::Ops},
		{.Name = "CharacterNames", .NameLength = 14, .Index = 127, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = CharacterNamesKey, .KeyPartCount = 1, .Columns = CharacterNamesColumns, .ColumnCount = 7, .ColumnNames = CharacterNamesColumnNames, .ColumnNameCount = 7, .Sort = CharacterNamesSort, .SortCount = 1, .RowSize = sizeof(CharacterNamesRow), .Ops = TGameDBVectorOps<GameDB, CharacterNamesRow, &GameDB::CharacterNames>::Ops},
		{.Name = "EventCategoryModifiers", .NameLength = 22, .Index = 128},
		{.Name = "Locations", .NameLength = 9, .Index = 129, .bDeclared = true},
		{.Name = "Notifications", .NameLength = 13, .Index = 130},
		{.Name = "PredefinedEpitaphs", .NameLength = 18, .Index = 131},
		{.Name = "ScenarioCharacterStatusStats", .NameLength = 28, .Index = 132, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = ScenarioCharacterStatusStatsKey, .KeyPartCount = 2, .Columns = ScenarioCharacterStatusStatsColumns, .ColumnCount = 3, .ColumnNames = ScenarioCharacterStatusStatsColumnNames, .ColumnNameCount = 3, .Sort = ScenarioCharacterStatusStatsSort, .SortCount = 2, .RowSize = sizeof(ScenarioCharacterStatusStatsRow), .Ops = TGameDBVectorOps<GameDB, ScenarioCharacterStatusStatsRow, &GameDB::ScenarioCharacterStatusStats>::Ops},
		{.Name = "ScenarioTypes", .NameLength = 13, .Index = 133, .bDeclared = true},
		{.Name = "StatusEffects", .NameLength = 13, .Index = 134, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = StatusEffectsKey, .KeyPartCount = 1, .Columns = StatusEffectsColumns, .ColumnCount = 8, .ColumnNames = StatusEffectsColumnNames, .ColumnNameCount = 8, .Sort = StatusEffectsSort, .SortCount = 1, .RowSize = sizeof(StatusEffectsRow), .Ops = TGameDBVectorOps<GameDB, StatusEffectsRow, &GameDB::StatusEffects>::Ops},
		{.Name = "TraitStatAdjustScales", .NameLength = 21, .Index = 135, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = TraitStatAdjustScalesKey, .KeyPartCount = 3, .Columns = TraitStatAdjustScalesColumns, .ColumnCount = 3, .ColumnNames = TraitStatAdjustScalesColumnNames, .ColumnNameCount = 3, .Sort = TraitStatAdjustScalesSort, .SortCount = 3, .RowSize = sizeof(TraitStatAdjustScalesRow), .Ops = TGameDBVectorOps<GameDB, TraitStatAdjustScalesRow, &GameDB::TraitStatAdjustScales>::Ops},
		{.Name = "WeatherBannedEvents", .NameLength = 19, .Index = 136, .bDeclared = true},
		{.Name = "WeatherMinigameBadLookings", .NameLength = 26, .Index = 137, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = WeatherMinigameBadLookingsKey, .KeyPartCount = 2, .Sort = WeatherMinigameBadLookingsSort, .SortCount = 2, .RowSize = sizeof(WeatherMinigameBadLookingsRow), .Ops = TGameDBVectorOps<GameDB, WeatherMinigameBadLookingsRow, &GameDB::WeatherMinigameBadLookings>::Ops},
		{.Name = "CollectableAnimalScenarioFrequencies", .NameLength = 36, .Index = 138},
		{.Name = "EventCategoryRegionModifiers", .NameLength = 28, .Index = 139},
		{.Name = "GlobalGravestones", .NameLength = 17, .Index = 140, .bSingle = true},
		{.Name = "GuidebookPages", .NameLength = 14, .Index = 141},
		{.Name = "StatusEffectDurations", .NameLength = 21, .Index = 142, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Row, .KeyParts = StatusEffectDurationsKey, .KeyPartCount = 1, .Columns = StatusEffectDurationsColumns, .ColumnCount = 9, .ColumnNames = StatusEffectDurationsColumnNames, .ColumnNameCount = 9, .Sort = StatusEffectDurationsSort, .SortCount = 1, .RowSize = sizeof(StatusEffectDurationsRow), .Ops = TGameDBVectorOps<GameDB, StatusEffectDurationsRow, &GameDB::StatusEffectDurations>::Ops},
		{.Name = "Waypoints", .NameLength = 9, .Index = 143, .bDeclared = true},
		{.Name = "WeatherForRegions", .NameLength = 17, .Index = 144, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = WeatherForRegionsKey, .KeyPartCount = 3, .Columns = WeatherForRegionsColumns, .ColumnCount = 5, .ColumnNames = WeatherForRegionsColumnNames, .ColumnNameCount = 5, .Sort = WeatherForRegionsSort, .SortCount = 3, .RowSize = sizeof(WeatherForRegionsRow), .Ops = TGameDBVectorOps<GameDB, WeatherForRegionsRow, &GameDB::WeatherForRegions>::Ops},
		{.Name = "IllnessGroupValues", .NameLength = 18, .Index = 145, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = IllnessGroupValuesKey, .KeyPartCount = 2, .Sort = IllnessGroupValuesSort, .SortCount = 2, .RowSize = sizeof(IllnessGroupValuesRow), .Ops = TGameDBVectorOps<GameDB, IllnessGroupValuesRow, &GameDB::IllnessGroupValues>::Ops},
		{.Name = "ScenarioStatusEffects", .NameLength = 21, .Index = 146, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = ScenarioStatusEffectsKey, .KeyPartCount = 2, .Columns = ScenarioStatusEffectsColumns, .ColumnCount = 1, .ColumnNames = ScenarioStatusEffectsColumnNames, .ColumnNameCount = 1, .Sort = ScenarioStatusEffectsSort, .SortCount = 2, .RowSize = sizeof(ScenarioStatusEffectsRow), .Ops = TGameDBVectorOps<GameDB, ScenarioStatusEffectsRow, &GameDB::ScenarioStatusEffects>::Ops},
		{.Name = "WaypointsForAchievements", .NameLength = 24, .Index = 147, .bDeclared = true},
		{.Name = "CharacterClasses", .NameLength = 16, .Index = 148, .bDeclared = true},
		{.Name = "EventCategoryScenarioModifiers", .NameLength = 30, .Index = 149},
		{.Name = "HuntingWaypoints", .NameLength = 16, .Index = 150},
		{.Name = "LocationEvents", .NameLength = 14, .Index = 151, .bDeclared = true},
		{.Name = "LocationRiverCrossings", .NameLength = 22, .Index = 152},
		{.Name = "NotificationOneOffs", .NameLength = 19, .Index = 153},
		{.Name = "NotificationRecurrings", .NameLength = 22, .Index = 154},
		{.Name = "ScenarioEvents", .NameLength = 14, .Index = 155, .bDeclared = true},
		{.Name = "StatusEffectStatDurations", .NameLength = 25, .Index = 156, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = StatusEffectStatDurationsKey, .KeyPartCount = 3, .Columns = StatusEffectStatDurationsColumns, .ColumnCount = 2, .ColumnNames = StatusEffectStatDurationsColumnNames, .ColumnNameCount = 2, .Sort = StatusEffectStatDurationsSort, .SortCount = 3, .RowSize = sizeof(StatusEffectStatDurationsRow), .Ops = TGameDBVectorOps<GameDB, StatusEffectStatDurationsRow, &GameDB::StatusEffectStatDurations>::Ops},
		{.Name = "StatusEffectStatStarts", .NameLength = 22, .Index = 157, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = StatusEffectStatStartsKey, .KeyPartCount = 3, .Columns = StatusEffectStatStartsColumns, .ColumnCount = 1, .ColumnNames = StatusEffectStatStartsColumnNames, .ColumnNameCount = 1, .Sort = StatusEffectStatStartsSort, .SortCount = 3, .RowSize = sizeof(StatusEffectStatStartsRow), .Ops = TGameDBVectorOps<GameDB, StatusEffectStatStartsRow, &GameDB::StatusEffectStatStarts>::Ops},
		{.Name = "StatusEffectsTraitConfigs", .NameLength = 25, .Index = 158, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = StatusEffectsTraitConfigsKey, .KeyPartCount = 3, .Columns = StatusEffectsTraitConfigsColumns, .ColumnCount = 15, .ColumnNames = StatusEffectsTraitConfigsColumnNames, .ColumnNameCount = 15, .Sort = StatusEffectsTraitConfigsSort, .SortCount = 3, .RowSize = sizeof(StatusEffectsTraitConfigsRow), .Ops = TGameDBVectorOps<GameDB, StatusEffectsTraitConfigsRow, &GameDB::StatusEffectsTraitConfigs>::Ops},
		{.Name = "TraitSettings", .NameLength = 13, .Index = 159, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Enum, .KeyParts = TraitSettingsKey, .KeyPartCount = 1, .Columns = TraitSettingsColumns, .ColumnCount = 10, .ColumnNames = TraitSettingsColumnNames, .ColumnNameCount = 10, .Sort = TraitSettingsSort, .SortCount = 1, .RowSize = sizeof(TraitSettingsRow), .Ops = TGameDBVectorOps<GameDB, TraitSettingsRow, &GameDB::TraitSettings>::Ops},
		{.Name = "AnimalRelatedTraitConfigs", .NameLength = 25, .Index = 160, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = AnimalRelatedTraitConfigsKey, .KeyPartCount = 2, .Columns = AnimalRelatedTraitConfigsColumns, .ColumnCount = 7, .ColumnNames = AnimalRelatedTraitConfigsColumnNames, .ColumnNameCount = 7, .Sort = AnimalRelatedTraitConfigsSort, .SortCount = 2, .RowSize = sizeof(AnimalRelatedTraitConfigsRow), .Ops = TGameDBVectorOps<GameDB, AnimalRelatedTraitConfigsRow, &GameDB::AnimalRelatedTraitConfigs>::Ops},
		{.Name = "ClassStatModifiers", .NameLength = 18, .Index = 161, .bDeclared = true},
		{.Name = "GlobalAnalytics", .NameLength = 15, .Index = 162, .bSingle = true, .bDeclared = true},
		{.Name = "GuidebookAchievements", .NameLength = 21, .Index = 163},
		{.Name = "Legs", .NameLength = 4, .Index = 164, .bDeclared = true},
		{.Name = "CompleteEventCountAchievements", .NameLength = 30, .Index = 165},
		{.Name = "ContractAchievments", .NameLength = 19, .Index = 166},
		{.Name = "FishingFishGroups", .NameLength = 17, .Index = 167},
		{.Name = "FoodConsumedAchievements", .NameLength = 24, .Index = 168},
		{.Name = "GalleryItemAchievements", .NameLength = 23, .Index = 169},
		{.Name = "GuidebookMetaPercentAchievements", .NameLength = 32, .Index = 170},
		{.Name = "Items", .NameLength = 5, .Index = 171},
		{.Name = "LocationVisuals", .NameLength = 15, .Index = 172, .bDeclared = true},
		{.Name = "ScenarioCompleteAchievements", .NameLength = 28, .Index = 173},
		{.Name = "ScoreAchievements", .NameLength = 17, .Index = 174},
		{.Name = "WaypointsDiscoveredAchievements", .NameLength = 31, .Index = 175},
		{.Name = "ClassVisualVariants", .NameLength = 19, .Index = 176, .bDeclared = true},
		{.Name = "CollectableAnimals", .NameLength = 18, .Index = 177},
		{.Name = "DebugGuidebookAchievements", .NameLength = 26, .Index = 178},
		{.Name = "DebugLegLeastDayItems", .NameLength = 21, .Index = 179},
		{.Name = "EpitaphUseAchievements", .NameLength = 22, .Index = 180},
		{.Name = "FishingItemCaps", .NameLength = 15, .Index = 181},
		{.Name = "LuckyItemsConfigs", .NameLength = 17, .Index = 182},
		{.Name = "PlayerRatings", .NameLength = 13, .Index = 183},
		{.Name = "TradeFallbacks", .NameLength = 14, .Index = 184},
		{.Name = "CharacterClassesForScenarios", .NameLength = 28, .Index = 185, .bDeclared = true},
		{.Name = "DebugItemGroups", .NameLength = 15, .Index = 186},
		{.Name = "GlobalCollectableAnimalSettings", .NameLength = 31, .Index = 187, .bSingle = true},
		{.Name = "RouteChallenges", .NameLength = 15, .Index = 188},
		{.Name = "ScenarioInventoryItems", .NameLength = 22, .Index = 189, .bDeclared = true},
		{.Name = "TradeExcludedItemElements", .NameLength = 25, .Index = 190},
		{.Name = "TradeFallbackItems", .NameLength = 18, .Index = 191},
		{.Name = "Trades", .NameLength = 6, .Index = 192},
		{.Name = "CollectableAnimalSpawnRegions", .NameLength = 29, .Index = 193},
		{.Name = "ShopItems", .NameLength = 9, .Index = 194},
		{.Name = "WeeklyRewardGroupItems", .NameLength = 22, .Index = 195},
		{.Name = "GlobalScenarioTypes", .NameLength = 19, .Index = 196, .bSingle = true, .bDeclared = true},
		{.Name = "GlobalStatusEffects", .NameLength = 19, .Index = 197, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalStatusEffectsColumns, .ColumnCount = 7, .ColumnNames = GlobalStatusEffectsColumnNames, .ColumnNameCount = 7, .RowSize = sizeof(GlobalStatusEffectsRow), .Ops = TGameDBSingleOps<GameDB, GlobalStatusEffectsRow, &GameDB::GlobalStatusEffects>::Ops},
		{.Name = "LegLocations", .NameLength = 12, .Index = 198, .bDeclared = true},
		{.Name = "LocationNPCs", .NameLength = 12, .Index = 199, .bDeclared = true},
		{.Name = "RouteChallengesEventCategoryModifiers", .NameLength = 37, .Index = 200},
		{.Name = "ItemUses", .NameLength = 8, .Index = 201},
		{.Name = "Wagons", .NameLength = 6, .Index = 202},
		{.Name = "ShopStarterKits", .NameLength = 15, .Index = 203},
		{.Name = "ClassItems", .NameLength = 10, .Index = 204, .bDeclared = true},
		{.Name = "RouteChallengesWaypointModifiers", .NameLength = 32, .Index = 205},
		{.Name = "ShopWagons", .NameLength = 10, .Index = 206},
		{.Name = "ShopStarterKitsShops", .NameLength = 20, .Index = 207},
		{.Name = "FishingFishs", .NameLength = 12, .Index = 208},
		{.Name = "CollectableAnimalVariants", .NameLength = 25, .Index = 209},
		{.Name = "FishingConfigDailyFishs", .NameLength = 23, .Index = 210},
		{.Name = "FishingConfigModifiers", .NameLength = 22, .Index = 211},
		{.Name = "FishingConfigWeeklyRegions", .NameLength = 26, .Index = 212},
		{.Name = "GlobalAchievementsSettings", .NameLength = 26, .Index = 213, .bSingle = true},
		{.Name = "DebugCharacters", .NameLength = 15, .Index = 214},
		{.Name = "FishingConfigEvents", .NameLength = 19, .Index = 215},
		{.Name = "ScenarioCharacterTypes", .NameLength = 22, .Index = 216, .bDeclared = true},
		{.Name = "ShopStarterKitItems", .NameLength = 19, .Index = 217},
		{.Name = "GlobalsRouteChallenge", .NameLength = 21, .Index = 218, .bSingle = true},
		{.Name = "Routes", .NameLength = 6, .Index = 219, .bDeclared = true},
		{.Name = "EventVisualSpawnOnlyExcludedRoutes", .NameLength = 34, .Index = 220, .bDeclared = true},
		{.Name = "RouteEvents", .NameLength = 11, .Index = 221, .bDeclared = true},
		{.Name = "RouteWaypointGroups", .NameLength = 19, .Index = 222, .bDeclared = true},
		{.Name = "FishingFishGroupMembers", .NameLength = 23, .Index = 223},
		{.Name = "DebugGravestones", .NameLength = 16, .Index = 224},
		{.Name = "RouteWaypointMaps", .NameLength = 17, .Index = 225, .bDeclared = true},
		{.Name = "RouteWaypoints", .NameLength = 14, .Index = 226, .bDeclared = true},
		{.Name = "RouteChallengesForRoutes", .NameLength = 24, .Index = 227},
		{.Name = "DebugGravestoneItems", .NameLength = 20, .Index = 228},
		{.Name = "FishingFishOnRouteAchievements", .NameLength = 30, .Index = 229, .bDeclared = true},
		{.Name = "Scenarios", .NameLength = 9, .Index = 230, .bDeclared = true},
		{.Name = "GlobalCommunityChallengeSettings", .NameLength = 32, .Index = 231, .bSingle = true},
		{.Name = "GlobalDemoSettings", .NameLength = 18, .Index = 232, .bSingle = true, .bDeclared = true},
		{.Name = "GlobalWeeklyChallenges", .NameLength = 22, .Index = 233, .bSingle = true},
		{.Name = "ScenarioExcludeScoreTypes", .NameLength = 25, .Index = 234, .bDeclared = true},
		{.Name = "GlobalZenSettings", .NameLength = 17, .Index = 235, .bSingle = true, .bDeclared = true},
		{.Name = "WeeklyChallenges", .NameLength = 16, .Index = 236},
		{.Name = "WeeklyChallengeQueueItems", .NameLength = 25, .Index = 237},
		{.Name = "ScenarioDiscoveredWaypoints", .NameLength = 27, .Index = 238, .bDeclared = true},
		{.Name = "ScenarioMapWaypoints", .NameLength = 20, .Index = 239, .bDeclared = true},
		{.Name = "Contracts", .NameLength = 9, .Index = 240},
		{.Name = "ContractExcludeScoreTypes", .NameLength = 25, .Index = 241},
		{.Name = "ContractSchedules", .NameLength = 17, .Index = 242},
		{.Name = "UnlockableContracts", .NameLength = 19, .Index = 243},
		{.Name = "ScenarioRoutes", .NameLength = 14, .Index = 244, .bDeclared = true},
		{.Name = "ScenarioUnlocks", .NameLength = 15, .Index = 245, .bDeclared = true},
		{.Name = "GlobalItems", .NameLength = 11, .Index = 246, .bSingle = true},
		{.Name = "GlobalAchievements", .NameLength = 18, .Index = 247, .bSingle = true},
		{.Name = "GlobalNulls", .NameLength = 11, .Index = 248, .bSingle = true, .bDeclared = true},
		{.Name = "ScenarioCharacters", .NameLength = 18, .Index = 249, .bDeclared = true},
		{.Name = "DebugProfiles", .NameLength = 13, .Index = 250, .bDeclared = true},
		{.Name = "Globals", .NameLength = 7, .Index = 251, .bSingle = true, .bDeclared = true},
	};
}

const FGameDBCatalogue& GetGameDBCatalogue()
{
	static constexpr FGameDBCatalogue Catalogue = {"GameDB", Tables, 252, 230, 250, 251};
	return Catalogue;
}
