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
	constexpr FGameDBField AchievementNotificationGroupsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(AchievementNotificationGroupsRow, Name)},
	};
	constexpr FGameDBSortKey AchievementNotificationGroupsSort[] = {
		{offsetof(AchievementNotificationGroupsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField CryptidsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(CryptidsRow, Name)},
	};
	constexpr FGameDBField CryptidsColumns[] = {
		{.Name = "VisualLink", .Kind = EGameDBKind::String, .Column = "VisualLink", .ColumnLength = 10, .Slot = 0, .Offset = offsetof(CryptidsRow, VisualLink)},
		{.Name = "RequiredEncounters", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .Column = "RequiredEncounters", .ColumnLength = 18, .Slot = 1, .IntLo = 1, .IntHi = 0, .Offset = offsetof(CryptidsRow, RequiredEncounters)},
	};
	constexpr FGameDBColumnName CryptidsColumnNames[] = {
		{"VisualLink", 10},
		{"RequiredEncounters", 18},
	};
	constexpr FGameDBSortKey CryptidsSort[] = {
		{offsetof(CryptidsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField EventControlFlagsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(EventControlFlagsRow, Name)},
	};
	constexpr FGameDBSortKey EventControlFlagsSort[] = {
		{offsetof(EventControlFlagsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField EventStylesKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(EventStylesRow, Name)},
	};
	constexpr FGameDBSortKey EventStylesSort[] = {
		{offsetof(EventStylesRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField EventTagFilterGroupNamesKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(EventTagFilterGroupNamesRow, Name)},
	};
	constexpr FGameDBSortKey EventTagFilterGroupNamesSort[] = {
		{offsetof(EventTagFilterGroupNamesRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField EventTagsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(EventTagsRow, Name)},
	};
	constexpr FGameDBSortKey EventTagsSort[] = {
		{offsetof(EventTagsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField GalleryItemTypesKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(GalleryItemTypesRow, Name)},
	};
	constexpr FGameDBField GalleryItemTypesColumns[] = {
		{.Name = "VisualLink", .Kind = EGameDBKind::String, .Column = "VisualLink", .ColumnLength = 10, .Slot = 0, .Offset = offsetof(GalleryItemTypesRow, VisualLink)},
		{.Name = "UnlockCost", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "UnlockCost", .ColumnLength = 10, .Slot = 1, .IntLo = 0, .IntHi = 0, .Offset = offsetof(GalleryItemTypesRow, UnlockCost)},
	};
	constexpr FGameDBColumnName GalleryItemTypesColumnNames[] = {
		{"VisualLink", 10},
		{"UnlockCost", 10},
	};
	constexpr FGameDBSortKey GalleryItemTypesSort[] = {
		{offsetof(GalleryItemTypesRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField GameCenterAchievementsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(GameCenterAchievementsRow, Name)},
	};
	constexpr FGameDBField GameCenterAchievementsColumns[] = {
		{.Name = "GameCenterID", .Kind = EGameDBKind::String, .Column = "GameCenterID", .ColumnLength = 12, .Slot = 0, .Offset = offsetof(GameCenterAchievementsRow, GameCenterID)},
	};
	constexpr FGameDBColumnName GameCenterAchievementsColumnNames[] = {
		{"GameCenterID", 12},
	};
	constexpr FGameDBSortKey GameCenterAchievementsSort[] = {
		{offsetof(GameCenterAchievementsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField GeneratedEventScriptsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(GeneratedEventScriptsRow, Name)},
	};
	constexpr FGameDBSortKey GeneratedEventScriptsSort[] = {
		{offsetof(GeneratedEventScriptsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField GeneratedHuntingArenasKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(GeneratedHuntingArenasRow, Name)},
	};
	constexpr FGameDBSortKey GeneratedHuntingArenasSort[] = {
		{offsetof(GeneratedHuntingArenasRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField GlobalHuntingSettingsColumns[] = {
		{.Name = "TurnRate", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "TurnRate", .ColumnLength = 8, .Slot = 0, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(GlobalHuntingSettingsRow, TurnRate)},
		{.Name = "SpawnProjectileTime", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "SpawnProjectileTime", .ColumnLength = 19, .Slot = 1, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(GlobalHuntingSettingsRow, SpawnProjectileTime)},
		{.Name = "HunterCollisionRadius", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::AtLeast, .Column = "HunterCollisionRadius", .ColumnLength = 21, .Slot = 2, .FloatLo = 1.0f, .FloatHi = 0.0f, .Offset = offsetof(GlobalHuntingSettingsRow, HunterCollisionRadius)},
		{.Name = "ProjectileCollisionRadius", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::AtLeast, .Column = "ProjectileCollisionRadius", .ColumnLength = 25, .Slot = 3, .FloatLo = 1.0f, .FloatHi = 0.0f, .Offset = offsetof(GlobalHuntingSettingsRow, ProjectileCollisionRadius)},
		{.Name = "ProjectileCollisionOffsetX", .Kind = EGameDBKind::Float, .Column = "ProjectileCollisionOffsetX", .ColumnLength = 26, .Slot = 4, .Offset = offsetof(GlobalHuntingSettingsRow, ProjectileCollisionOffsetX)},
		{.Name = "ProjectileCollisionOffsetY", .Kind = EGameDBKind::Float, .Column = "ProjectileCollisionOffsetY", .ColumnLength = 26, .Slot = 5, .Offset = offsetof(GlobalHuntingSettingsRow, ProjectileCollisionOffsetY)},
		{.Name = "PlayAreaWidth", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::AtLeast, .Column = "PlayAreaWidth", .ColumnLength = 13, .Slot = 6, .FloatLo = 1.0f, .FloatHi = 0.0f, .Offset = offsetof(GlobalHuntingSettingsRow, PlayAreaWidth)},
		{.Name = "PlayAreaHeight", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::AtLeast, .Column = "PlayAreaHeight", .ColumnLength = 14, .Slot = 7, .FloatLo = 1.0f, .FloatHi = 0.0f, .Offset = offsetof(GlobalHuntingSettingsRow, PlayAreaHeight)},
		{.Name = "SpawnAreaWidth", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::AtLeast, .Column = "SpawnAreaWidth", .ColumnLength = 14, .Slot = 8, .FloatLo = 1.0f, .FloatHi = 0.0f, .Offset = offsetof(GlobalHuntingSettingsRow, SpawnAreaWidth)},
		{.Name = "SpawnAreaHeight", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::AtLeast, .Column = "SpawnAreaHeight", .ColumnLength = 15, .Slot = 9, .FloatLo = 1.0f, .FloatHi = 0.0f, .Offset = offsetof(GlobalHuntingSettingsRow, SpawnAreaHeight)},
		{.Name = "AnimalFadeTime", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "AnimalFadeTime", .ColumnLength = 14, .Slot = 10, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(GlobalHuntingSettingsRow, AnimalFadeTime)},
	};
	constexpr FGameDBColumnName GlobalHuntingSettingsColumnNames[] = {
		{"TurnRate", 8},
		{"SpawnProjectileTime", 19},
		{"HunterCollisionRadius", 21},
		{"ProjectileCollisionRadius", 25},
		{"ProjectileCollisionOffsetX", 26},
		{"ProjectileCollisionOffsetY", 26},
		{"PlayAreaWidth", 13},
		{"PlayAreaHeight", 14},
		{"SpawnAreaWidth", 14},
		{"SpawnAreaHeight", 15},
		{"AnimalFadeTime", 14},
	};
	constexpr FGameDBField GlobalLegacyConversionsColumns[] = {
		{.Name = "GreaseWearEventsToDaysRemainingRatio", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "GreaseWearEventsToDaysRemainingRatio", .ColumnLength = 36, .Slot = 0, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(GlobalLegacyConversionsRow, GreaseWearEventsToDaysRemainingRatio)},
	};
	constexpr FGameDBColumnName GlobalLegacyConversionsColumnNames[] = {
		{"GreaseWearEventsToDaysRemainingRatio", 36},
	};
	constexpr FGameDBField GlobalRaftingSettingsColumns[] = {
		{.Name = "FadeTransitionTime", .Kind = EGameDBKind::Float, .Column = "FadeTransitionTime", .ColumnLength = 18, .Slot = 0, .Offset = offsetof(GlobalRaftingSettingsRow, FadeTransitionTime)},
		{.Name = "FadeTime", .Kind = EGameDBKind::Float, .Column = "FadeTime", .ColumnLength = 8, .Slot = 1, .Offset = offsetof(GlobalRaftingSettingsRow, FadeTime)},
	};
	constexpr FGameDBColumnName GlobalRaftingSettingsColumnNames[] = {
		{"FadeTransitionTime", 18},
		{"FadeTime", 8},
	};
	constexpr FGameDBField GlobalRiverCrossingColumns[] = {
		{.Name = "OverturnMoveSpeed", .Kind = EGameDBKind::Float, .Column = "OverturnMoveSpeed", .ColumnLength = 17, .Slot = 0, .Offset = offsetof(GlobalRiverCrossingRow, OverturnMoveSpeed)},
		{.Name = "MaxDepth", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "MaxDepth", .ColumnLength = 8, .Slot = 1, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(GlobalRiverCrossingRow, MaxDepth)},
		{.Name = "MaxWidth", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "MaxWidth", .ColumnLength = 8, .Slot = 2, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(GlobalRiverCrossingRow, MaxWidth)},
		{.Name = "MaxCurrent", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "MaxCurrent", .ColumnLength = 10, .Slot = 3, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(GlobalRiverCrossingRow, MaxCurrent)},
		{.Name = "FordMaxDepth", .Kind = EGameDBKind::Float, .Column = "FordMaxDepth", .ColumnLength = 12, .Slot = 4, .Offset = offsetof(GlobalRiverCrossingRow, FordMaxDepth)},
	};
	constexpr FGameDBColumnName GlobalRiverCrossingColumnNames[] = {
		{"OverturnMoveSpeed", 17},
		{"MaxDepth", 8},
		{"MaxWidth", 8},
		{"MaxCurrent", 10},
		{"FordMaxDepth", 12},
	};
	constexpr FGameDBField GlobalScoresColumns[] = {
		{.Name = "CharacterScorePerHealth", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "CharacterScorePerHealth", .ColumnLength = 23, .Slot = 0, .IntLo = 0, .IntHi = 0, .Offset = offsetof(GlobalScoresRow, CharacterScorePerHealth)},
		{.Name = "CharacterScorePerMorale", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "CharacterScorePerMorale", .ColumnLength = 23, .Slot = 1, .IntLo = 0, .IntHi = 0, .Offset = offsetof(GlobalScoresRow, CharacterScorePerMorale)},
		{.Name = "CharacterScorePerHygeine", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "CharacterScorePerHygeine", .ColumnLength = 24, .Slot = 2, .IntLo = 0, .IntHi = 0, .Offset = offsetof(GlobalScoresRow, CharacterScorePerHygeine)},
		{.Name = "CharacterScorePerStamina", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "CharacterScorePerStamina", .ColumnLength = 24, .Slot = 3, .IntLo = 0, .IntHi = 0, .Offset = offsetof(GlobalScoresRow, CharacterScorePerStamina)},
		{.Name = "MoneyScorePerMoney2", .Kind = EGameDBKind::Float, .Column = "MoneyScorePerMoney2", .ColumnLength = 19, .Slot = 4, .Offset = offsetof(GlobalScoresRow, MoneyScorePerMoney2)},
		{.Name = "MaxWagonConditionScore", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "MaxWagonConditionScore", .ColumnLength = 22, .Slot = 5, .IntLo = 0, .IntHi = 0, .Offset = offsetof(GlobalScoresRow, MaxWagonConditionScore)},
		{.Name = "MaxXP", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "MaxXP", .ColumnLength = 5, .Slot = 6, .IntLo = 0, .IntHi = 0, .Offset = offsetof(GlobalScoresRow, MaxXP)},
	};
	constexpr FGameDBColumnName GlobalScoresColumnNames[] = {
		{"CharacterScorePerHealth", 23},
		{"CharacterScorePerMorale", 23},
		{"CharacterScorePerHygeine", 24},
		{"CharacterScorePerStamina", 24},
		{"MoneyScorePerMoney2", 19},
		{"MaxWagonConditionScore", 22},
		{"MaxXP", 5},
	};
	constexpr FGameDBField GlobalVersionsColumns[] = {
		{.Name = "UpdateVersionCurrent", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "UpdateVersionCurrent", .ColumnLength = 20, .Slot = 0, .IntLo = 0, .IntHi = 0, .Offset = offsetof(GlobalVersionsRow, UpdateVersionCurrent)},
		{.Name = "UpdateVersionMax", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "UpdateVersionMax", .ColumnLength = 16, .Slot = 1, .IntLo = 0, .IntHi = 0, .Offset = offsetof(GlobalVersionsRow, UpdateVersionMax)},
	};
	constexpr FGameDBColumnName GlobalVersionsColumnNames[] = {
		{"UpdateVersionCurrent", 20},
		{"UpdateVersionMax", 16},
	};
	constexpr FGameDBField HuntingAnimalsGroupsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(HuntingAnimalsGroupsRow, Name)},
	};
	constexpr FGameDBSortKey HuntingAnimalsGroupsSort[] = {
		{offsetof(HuntingAnimalsGroupsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField HuntingProjectileAnglesKey[] = {
		{.Name = "Angle", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::Clamp, .IntLo = 0, .IntHi = 359, .Offset = offsetof(HuntingProjectileAnglesRow, Angle)},
	};
	constexpr FGameDBField HuntingProjectileAnglesColumns[] = {
		{.Name = "OffsetX", .Kind = EGameDBKind::Float, .Column = "OffsetX", .ColumnLength = 7, .Slot = 0, .Offset = offsetof(HuntingProjectileAnglesRow, OffsetX)},
		{.Name = "OffsetY", .Kind = EGameDBKind::Float, .Column = "OffsetY", .ColumnLength = 7, .Slot = 1, .Offset = offsetof(HuntingProjectileAnglesRow, OffsetY)},
	};
	constexpr FGameDBColumnName HuntingProjectileAnglesColumnNames[] = {
		{"OffsetX", 7},
		{"OffsetY", 7},
	};
	constexpr FGameDBSortKey HuntingProjectileAnglesSort[] = {
		{offsetof(HuntingProjectileAnglesRow, Angle), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField HuntingSkillSettingsKey[] = {
		{.Name = "HuntingSkillLevel", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .IntLo = 0, .IntHi = 0, .Offset = offsetof(HuntingSkillSettingsRow, HuntingSkillLevel)},
	};
	constexpr FGameDBField HuntingSkillSettingsColumns[] = {
		{.Name = "ProjectileSpeed", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::AtLeast, .Column = "ProjectileSpeed", .ColumnLength = 15, .Slot = 0, .FloatLo = 1.0f, .FloatHi = 0.0f, .Offset = offsetof(HuntingSkillSettingsRow, ProjectileSpeed)},
		{.Name = "MovementSpeed", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "MovementSpeed", .ColumnLength = 13, .Slot = 1, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(HuntingSkillSettingsRow, MovementSpeed)},
		{.Name = "ReloadTime", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "ReloadTime", .ColumnLength = 10, .Slot = 2, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(HuntingSkillSettingsRow, ReloadTime)},
		{.Name = "MoveTime", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "MoveTime", .ColumnLength = 8, .Slot = 3, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(HuntingSkillSettingsRow, MoveTime)},
	};
	constexpr FGameDBColumnName HuntingSkillSettingsColumnNames[] = {
		{"ProjectileSpeed", 15},
		{"MovementSpeed", 13},
		{"ReloadTime", 10},
		{"MoveTime", 8},
	};
	constexpr FGameDBSortKey HuntingSkillSettingsSort[] = {
		{offsetof(HuntingSkillSettingsRow, HuntingSkillLevel), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField HuntingSpawningSettingsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(HuntingSpawningSettingsRow, Name)},
	};
	constexpr FGameDBField HuntingSpawningSettingsColumns[] = {
		{.Name = "InitialMin", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "InitialMin", .ColumnLength = 10, .Slot = 0, .IntLo = 0, .IntHi = 0, .Offset = offsetof(HuntingSpawningSettingsRow, InitialMin)},
		{.Name = "InitialMax", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "InitialMax", .ColumnLength = 10, .Slot = 1, .IntLo = 0, .IntHi = 0, .Offset = offsetof(HuntingSpawningSettingsRow, InitialMax)},
		{.Name = "MaxAnimals", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "MaxAnimals", .ColumnLength = 10, .Slot = 2, .IntLo = 0, .IntHi = 0, .Offset = offsetof(HuntingSpawningSettingsRow, MaxAnimals)},
		{.Name = "SpawnWaitMin", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "SpawnWaitMin", .ColumnLength = 12, .Slot = 3, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(HuntingSpawningSettingsRow, SpawnWaitMin)},
		{.Name = "SpawnWaitMax", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "SpawnWaitMax", .ColumnLength = 12, .Slot = 4, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(HuntingSpawningSettingsRow, SpawnWaitMax)},
		{.Name = "RespawnWaitMin", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "RespawnWaitMin", .ColumnLength = 14, .Slot = 5, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(HuntingSpawningSettingsRow, RespawnWaitMin)},
		{.Name = "RespawnWaitMax", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "RespawnWaitMax", .ColumnLength = 14, .Slot = 6, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(HuntingSpawningSettingsRow, RespawnWaitMax)},
	};
	constexpr FGameDBColumnName HuntingSpawningSettingsColumnNames[] = {
		{"InitialMin", 10},
		{"InitialMax", 10},
		{"MaxAnimals", 10},
		{"SpawnWaitMin", 12},
		{"SpawnWaitMax", 12},
		{"RespawnWaitMin", 14},
		{"RespawnWaitMax", 14},
	};
	constexpr FGameDBSortKey HuntingSpawningSettingsSort[] = {
		{offsetof(HuntingSpawningSettingsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField HuntingVisualsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(HuntingVisualsRow, Name)},
	};
	constexpr FGameDBField HuntingVisualsColumns[] = {
		{.Name = "Comment", .Kind = EGameDBKind::String, .Column = "Comment", .ColumnLength = 7, .Slot = 0, .Offset = offsetof(HuntingVisualsRow, Comment)},
	};
	constexpr FGameDBColumnName HuntingVisualsColumnNames[] = {
		{"Comment", 7},
	};
	constexpr FGameDBSortKey HuntingVisualsSort[] = {
		{offsetof(HuntingVisualsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField PredefinedEpitaphLanguagesKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(PredefinedEpitaphLanguagesRow, Name)},
	};
	constexpr FGameDBSortKey PredefinedEpitaphLanguagesSort[] = {
		{offsetof(PredefinedEpitaphLanguagesRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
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
	constexpr FGameDBField RaftInitialDamagesKey[] = {
		{.Name = "WagonDamageSlotPercent", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .IntLo = 0, .IntHi = 0, .Offset = offsetof(RaftInitialDamagesRow, WagonDamageSlotPercent)},
	};
	constexpr FGameDBField RaftInitialDamagesColumns[] = {
		{.Name = "RaftInitialDamage", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "RaftInitialDamage", .ColumnLength = 17, .Slot = 0, .IntLo = 0, .IntHi = 0, .Offset = offsetof(RaftInitialDamagesRow, RaftInitialDamage)},
	};
	constexpr FGameDBColumnName RaftInitialDamagesColumnNames[] = {
		{"RaftInitialDamage", 17},
	};
	constexpr FGameDBSortKey RaftInitialDamagesSort[] = {
		{offsetof(RaftInitialDamagesRow, WagonDamageSlotPercent), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField RaftScoreCurvesKey[] = {
		{.Name = "Speed", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::Clamp, .IntLo = 0, .IntHi = 100, .Offset = offsetof(RaftScoreCurvesRow, Speed)},
	};
	constexpr FGameDBField RaftScoreCurvesColumns[] = {
		{.Name = "ScoreMultiplier", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "ScoreMultiplier", .ColumnLength = 15, .Slot = 0, .IntLo = 0, .IntHi = 0, .Offset = offsetof(RaftScoreCurvesRow, ScoreMultiplier)},
	};
	constexpr FGameDBColumnName RaftScoreCurvesColumnNames[] = {
		{"ScoreMultiplier", 15},
	};
	constexpr FGameDBSortKey RaftScoreCurvesSort[] = {
		{offsetof(RaftScoreCurvesRow, Speed), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField RaftScoreMultiplierCurvesKey[] = {
		{.Name = "Time", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .IntLo = 0, .IntHi = 0, .Offset = offsetof(RaftScoreMultiplierCurvesRow, Time)},
	};
	constexpr FGameDBField RaftScoreMultiplierCurvesColumns[] = {
		{.Name = "ScoreMultiplier", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "ScoreMultiplier", .ColumnLength = 15, .Slot = 0, .IntLo = 0, .IntHi = 0, .Offset = offsetof(RaftScoreMultiplierCurvesRow, ScoreMultiplier)},
	};
	constexpr FGameDBColumnName RaftScoreMultiplierCurvesColumnNames[] = {
		{"ScoreMultiplier", 15},
	};
	constexpr FGameDBSortKey RaftScoreMultiplierCurvesSort[] = {
		{offsetof(RaftScoreMultiplierCurvesRow, Time), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField RaftsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(RaftsRow, Name)},
	};
	constexpr FGameDBField RaftsColumns[] = {
		{.Name = "TravelSpeedMin", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "TravelSpeedMin", .ColumnLength = 14, .Slot = 0, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(RaftsRow, TravelSpeedMin)},
		{.Name = "TravelSpeedMax", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "TravelSpeedMax", .ColumnLength = 14, .Slot = 1, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(RaftsRow, TravelSpeedMax)},
		{.Name = "TimeToSpeedMax", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "TimeToSpeedMax", .ColumnLength = 14, .Slot = 2, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(RaftsRow, TimeToSpeedMax)},
		{.Name = "TimeUntilEndTile", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "TimeUntilEndTile", .ColumnLength = 16, .Slot = 3, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(RaftsRow, TimeUntilEndTile)},
		{.Name = "DifficultyTimeRange", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "DifficultyTimeRange", .ColumnLength = 19, .Slot = 4, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(RaftsRow, DifficultyTimeRange)},
		{.Name = "CollisionSpeedPenalty", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "CollisionSpeedPenalty", .ColumnLength = 21, .Slot = 5, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(RaftsRow, CollisionSpeedPenalty)},
		{.Name = "CollisionAccelerationDelay", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "CollisionAccelerationDelay", .ColumnLength = 26, .Slot = 6, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(RaftsRow, CollisionAccelerationDelay)},
		{.Name = "MaxCollisions", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "MaxCollisions", .ColumnLength = 13, .Slot = 7, .IntLo = 0, .IntHi = 0, .Offset = offsetof(RaftsRow, MaxCollisions)},
		{.Name = "PartyEndOffset", .Kind = EGameDBKind::Float, .Column = "PartyEndOffset", .ColumnLength = 14, .Slot = 8, .Offset = offsetof(RaftsRow, PartyEndOffset)},
		{.Name = "UseInitialDamage", .Kind = EGameDBKind::Bool, .Column = "UseInitialDamage", .ColumnLength = 16, .Slot = 9, .Offset = offsetof(RaftsRow, UseInitialDamage)},
		{.Name = "InvulnerabilityTime", .Kind = EGameDBKind::Float, .Column = "InvulnerabilityTime", .ColumnLength = 19, .Slot = 10, .Offset = offsetof(RaftsRow, InvulnerabilityTime)},
	};
	constexpr FGameDBColumnName RaftsColumnNames[] = {
		{"TravelSpeedMin", 14},
		{"TravelSpeedMax", 14},
		{"TimeToSpeedMax", 14},
		{"TimeUntilEndTile", 16},
		{"DifficultyTimeRange", 19},
		{"CollisionSpeedPenalty", 21},
		{"CollisionAccelerationDelay", 26},
		{"MaxCollisions", 13},
		{"PartyEndOffset", 14},
		{"UseInitialDamage", 16},
		{"InvulnerabilityTime", 19},
	};
	constexpr FGameDBSortKey RaftsSort[] = {
		{offsetof(RaftsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField ScriptConstantsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(ScriptConstantsRow, Name)},
	};
	constexpr FGameDBField ScriptConstantsColumns[] = {
		{.Name = "Value", .Kind = EGameDBKind::Int32, .Column = "Value", .ColumnLength = 5, .Slot = 0, .Offset = offsetof(ScriptConstantsRow, Value)},
	};
	constexpr FGameDBColumnName ScriptConstantsColumnNames[] = {
		{"Value", 5},
	};
	constexpr FGameDBSortKey ScriptConstantsSort[] = {
		{offsetof(ScriptConstantsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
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
	constexpr FGameDBField EpitaphGroupsTableKey[] = {
		{.Name = "StringID", .Kind = EGameDBKind::String, .Offset = offsetof(EpitaphGroupsTableRow, StringID)},
	};
	constexpr FGameDBField EpitaphGroupsTableColumns[] = {
		{.Name = "EpitaphGroup", .Kind = EGameDBKind::Enum, .Column = "EpitaphGroup", .ColumnLength = 12, .Slot = 0, .Enum = &GEEpitaphGroupsNames, .Offset = offsetof(EpitaphGroupsTableRow, EpitaphGroup)},
	};
	constexpr FGameDBColumnName EpitaphGroupsTableColumnNames[] = {
		{"EpitaphGroup", 12},
	};
	constexpr FGameDBSortKey EpitaphGroupsTableSort[] = {
		{offsetof(EpitaphGroupsTableRow, StringID), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField EventCategoriesKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(EventCategoriesRow, Name)},
	};
	constexpr FGameDBField EventCategoriesColumns[] = {
		{.Name = "FallbackEvent", .Kind = EGameDBKind::Ref, .Column = "FallbackEvent", .ColumnLength = 13, .Slot = 0, .Target = 23, .Offset = offsetof(EventCategoriesRow, FallbackEvent)},
		{.Name = "Enabled", .Kind = EGameDBKind::Bool, .Column = "Enabled", .ColumnLength = 7, .Slot = 1, .Offset = offsetof(EventCategoriesRow, Enabled)},
		{.Name = "StartingValueMin", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "StartingValueMin", .ColumnLength = 16, .Slot = 2, .IntLo = 0, .IntHi = 0, .Offset = offsetof(EventCategoriesRow, StartingValueMin)},
		{.Name = "StartingValueMax", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "StartingValueMax", .ColumnLength = 16, .Slot = 3, .IntLo = 0, .IntHi = 0, .Offset = offsetof(EventCategoriesRow, StartingValueMax)},
		{.Name = "AllowBrokenDown", .Kind = EGameDBKind::Bool, .Column = "AllowBrokenDown", .ColumnLength = 15, .Slot = 4, .Offset = offsetof(EventCategoriesRow, AllowBrokenDown)},
		{.Name = "EasyScale", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "EasyScale", .ColumnLength = 9, .Slot = 5, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(EventCategoriesRow, EasyScale)},
		{.Name = "HardScale", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "HardScale", .ColumnLength = 9, .Slot = 6, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(EventCategoriesRow, HardScale)},
	};
	constexpr FGameDBColumnName EventCategoriesColumnNames[] = {
		{"FallbackEvent", 13},
		{"Enabled", 7},
		{"StartingValueMin", 16},
		{"StartingValueMax", 16},
		{"AllowBrokenDown", 15},
		{"EasyScale", 9},
		{"HardScale", 9},
	};
	constexpr FGameDBSortKey EventCategoriesSort[] = {
		{offsetof(EventCategoriesRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField GalleryItemsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(GalleryItemsRow, Name)},
	};
	constexpr FGameDBField GalleryItemsColumns[] = {
		{.Name = "Type", .Kind = EGameDBKind::Ref, .Column = "Type", .ColumnLength = 4, .Slot = 0, .Target = 21, .Offset = offsetof(GalleryItemsRow, Type)},
		{.Name = "UnlockedByDefault", .Kind = EGameDBKind::Bool, .Column = "UnlockedByDefault", .ColumnLength = 17, .Slot = 1, .Offset = offsetof(GalleryItemsRow, UnlockedByDefault)},
	};
	constexpr FGameDBColumnName GalleryItemsColumnNames[] = {
		{"Type", 4},
		{"UnlockedByDefault", 17},
	};
	constexpr FGameDBSortKey GalleryItemsSort[] = {
		{offsetof(GalleryItemsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField GlobalDefaultsColumns[] = {
		{.Name = "EventStyle", .Kind = EGameDBKind::Ref, .Column = "EventStyle", .ColumnLength = 10, .Slot = 0, .Target = 12, .Offset = offsetof(GlobalDefaultsRow, EventStyle)},
	};
	constexpr FGameDBColumnName GlobalDefaultsColumnNames[] = {
		{"EventStyle", 10},
	};
	constexpr FGameDBField GlobalNotificationSettingsColumns[] = {
		{.Name = "VAVCompleteStepProgressDescription", .Kind = EGameDBKind::String, .Column = "VAVCompleteStepProgressDescription", .ColumnLength = 34, .Slot = 0, .Offset = offsetof(GlobalNotificationSettingsRow, VAVCompleteStepProgressDescription)},
	};
	constexpr FGameDBColumnName GlobalNotificationSettingsColumnNames[] = {
		{"VAVCompleteStepProgressDescription", 34},
	};
	constexpr FGameDBField HuntingAnimalsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(HuntingAnimalsRow, Name)},
	};
	constexpr FGameDBField HuntingAnimalsColumns[] = {
		{.Name = "Visual", .Kind = EGameDBKind::Ref, .Column = "Visual", .ColumnLength = 6, .Slot = 0, .Target = 36, .Offset = offsetof(HuntingAnimalsRow, Visual)},
		{.Name = "Speed", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::AtLeast, .Column = "Speed", .ColumnLength = 5, .Slot = 1, .FloatLo = 0.1f, .FloatHi = 0.0f, .Offset = offsetof(HuntingAnimalsRow, Speed)},
		{.Name = "Food", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "Food", .ColumnLength = 4, .Slot = 2, .IntLo = 0, .IntHi = 0, .Offset = offsetof(HuntingAnimalsRow, Food)},
		{.Name = "Pelts", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "Pelts", .ColumnLength = 5, .Slot = 3, .IntLo = 0, .IntHi = 0, .Offset = offsetof(HuntingAnimalsRow, Pelts)},
		{.Name = "Score", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "Score", .ColumnLength = 5, .Slot = 4, .IntLo = 0, .IntHi = 0, .Offset = offsetof(HuntingAnimalsRow, Score)},
		{.Name = "ObstacleCollisionRadius", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::AtLeast, .Column = "ObstacleCollisionRadius", .ColumnLength = 23, .Slot = 5, .FloatLo = 1.0f, .FloatHi = 0.0f, .Offset = offsetof(HuntingAnimalsRow, ObstacleCollisionRadius)},
		{.Name = "CollisionRadius", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::AtLeast, .Column = "CollisionRadius", .ColumnLength = 15, .Slot = 6, .FloatLo = 1.0f, .FloatHi = 0.0f, .Offset = offsetof(HuntingAnimalsRow, CollisionRadius)},
		{.Name = "CollisionOffsetX", .Kind = EGameDBKind::Float, .Column = "CollisionOffsetX", .ColumnLength = 16, .Slot = 7, .Offset = offsetof(HuntingAnimalsRow, CollisionOffsetX)},
		{.Name = "CollisionOffsetY", .Kind = EGameDBKind::Float, .Column = "CollisionOffsetY", .ColumnLength = 16, .Slot = 8, .Offset = offsetof(HuntingAnimalsRow, CollisionOffsetY)},
		{.Name = "DeathMomentumTime", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "DeathMomentumTime", .ColumnLength = 17, .Slot = 9, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(HuntingAnimalsRow, DeathMomentumTime)},
		{.Name = "Health", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .Column = "Health", .ColumnLength = 6, .Slot = 10, .IntLo = 1, .IntHi = 0, .Offset = offsetof(HuntingAnimalsRow, Health)},
	};
	constexpr FGameDBColumnName HuntingAnimalsColumnNames[] = {
		{"Visual", 6},
		{"Speed", 5},
		{"Food", 4},
		{"Pelts", 5},
		{"Score", 5},
		{"ObstacleCollisionRadius", 23},
		{"CollisionRadius", 15},
		{"CollisionOffsetX", 16},
		{"CollisionOffsetY", 16},
		{"DeathMomentumTime", 17},
		{"Health", 6},
	};
	constexpr FGameDBSortKey HuntingAnimalsSort[] = {
		{offsetof(HuntingAnimalsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField NotificationGroupsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(NotificationGroupsRow, Name)},
	};
	constexpr FGameDBField NotificationGroupsColumns[] = {
		{.Name = "StartDate", .Kind = EGameDBKind::String, .Column = "StartDate", .ColumnLength = 9, .Slot = 0, .Offset = offsetof(NotificationGroupsRow, StartDate)},
		{.Name = "IsUTC", .Kind = EGameDBKind::Bool, .Column = "IsUTC", .ColumnLength = 5, .Slot = 1, .Offset = offsetof(NotificationGroupsRow, IsUTC)},
		{.Name = "Frequency", .Kind = EGameDBKind::Enum, .Column = "Frequency", .ColumnLength = 9, .Slot = 2, .Enum = &GEEventFrequencyNames, .Offset = offsetof(NotificationGroupsRow, Frequency)},
		{.Name = "FrequencyPeriod", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .Column = "FrequencyPeriod", .ColumnLength = 15, .Slot = 3, .IntLo = 1, .IntHi = 0, .Offset = offsetof(NotificationGroupsRow, FrequencyPeriod)},
	};
	constexpr FGameDBColumnName NotificationGroupsColumnNames[] = {
		{"StartDate", 9},
		{"IsUTC", 5},
		{"Frequency", 9},
		{"FrequencyPeriod", 15},
	};
	constexpr FGameDBSortKey NotificationGroupsSort[] = {
		{offsetof(NotificationGroupsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField RaftSpeedCurvesKey[] = {
		{.Name = "Raft", .Kind = EGameDBKind::Ref, .Target = 46, .Offset = offsetof(RaftSpeedCurvesRow, Raft)},
		{.Name = "Time", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::Clamp, .IntLo = 0, .IntHi = 100, .Offset = offsetof(RaftSpeedCurvesRow, Time)},
	};
	constexpr FGameDBField RaftSpeedCurvesColumns[] = {
		{.Name = "Speed", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::Clamp, .Column = "Speed", .ColumnLength = 5, .Slot = 0, .IntLo = 0, .IntHi = 100, .Offset = offsetof(RaftSpeedCurvesRow, Speed)},
	};
	constexpr FGameDBColumnName RaftSpeedCurvesColumnNames[] = {
		{"Speed", 5},
	};
	constexpr FGameDBSortKey RaftSpeedCurvesSort[] = {
		{offsetof(RaftSpeedCurvesRow, Raft), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(RaftSpeedCurvesRow, Time), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField RaftSpeedTimerMultipliersKey[] = {
		{.Name = "Raft", .Kind = EGameDBKind::Ref, .Target = 46, .Offset = offsetof(RaftSpeedTimerMultipliersRow, Raft)},
		{.Name = "StepIdx", .Kind = EGameDBKind::Int32, .Offset = offsetof(RaftSpeedTimerMultipliersRow, StepIdx)},
	};
	constexpr FGameDBField RaftSpeedTimerMultipliersColumns[] = {
		{.Name = "SpeedTimerMultiplier", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "SpeedTimerMultiplier", .ColumnLength = 20, .Slot = 0, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(RaftSpeedTimerMultipliersRow, SpeedTimerMultiplier)},
	};
	constexpr FGameDBColumnName RaftSpeedTimerMultipliersColumnNames[] = {
		{"SpeedTimerMultiplier", 20},
	};
	constexpr FGameDBSortKey RaftSpeedTimerMultipliersSort[] = {
		{offsetof(RaftSpeedTimerMultipliersRow, Raft), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(RaftSpeedTimerMultipliersRow, StepIdx), EGameDBKind::Int32, EGameDBCompare::I32},
	};
	constexpr FGameDBField RiverCaulkFiltersKey[] = {
		{.Name = "Outcome", .Kind = EGameDBKind::Enum, .Enum = &GERiverCaulkOutcomesNames, .Offset = offsetof(RiverCaulkFiltersRow, Outcome)},
	};
	constexpr FGameDBField RiverCaulkFiltersColumns[] = {
		{.Name = "Base", .Kind = EGameDBKind::Float, .Column = "Base", .ColumnLength = 4, .Slot = 0, .Offset = offsetof(RiverCaulkFiltersRow, Base)},
		{.Name = "BiasDepthMin", .Kind = EGameDBKind::Float, .Column = "BiasDepthMin", .ColumnLength = 12, .Slot = 1, .Offset = offsetof(RiverCaulkFiltersRow, BiasDepthMin)},
		{.Name = "BiasDepthMax", .Kind = EGameDBKind::Float, .Column = "BiasDepthMax", .ColumnLength = 12, .Slot = 2, .Offset = offsetof(RiverCaulkFiltersRow, BiasDepthMax)},
		{.Name = "BiasWidthMin", .Kind = EGameDBKind::Float, .Column = "BiasWidthMin", .ColumnLength = 12, .Slot = 3, .Offset = offsetof(RiverCaulkFiltersRow, BiasWidthMin)},
		{.Name = "BiasWidthMax", .Kind = EGameDBKind::Float, .Column = "BiasWidthMax", .ColumnLength = 12, .Slot = 4, .Offset = offsetof(RiverCaulkFiltersRow, BiasWidthMax)},
		{.Name = "BiasCurrentMin", .Kind = EGameDBKind::Float, .Column = "BiasCurrentMin", .ColumnLength = 14, .Slot = 5, .Offset = offsetof(RiverCaulkFiltersRow, BiasCurrentMin)},
		{.Name = "BiasCurrentMax", .Kind = EGameDBKind::Float, .Column = "BiasCurrentMax", .ColumnLength = 14, .Slot = 6, .Offset = offsetof(RiverCaulkFiltersRow, BiasCurrentMax)},
		{.Name = "ClipDepthMin", .Kind = EGameDBKind::Float, .Column = "ClipDepthMin", .ColumnLength = 12, .Slot = 7, .Offset = offsetof(RiverCaulkFiltersRow, ClipDepthMin)},
		{.Name = "ClipDepthMax", .Kind = EGameDBKind::Float, .Column = "ClipDepthMax", .ColumnLength = 12, .Slot = 8, .Offset = offsetof(RiverCaulkFiltersRow, ClipDepthMax)},
	};
	constexpr FGameDBColumnName RiverCaulkFiltersColumnNames[] = {
		{"Base", 4},
		{"BiasDepthMin", 12},
		{"BiasDepthMax", 12},
		{"BiasWidthMin", 12},
		{"BiasWidthMax", 12},
		{"BiasCurrentMin", 14},
		{"BiasCurrentMax", 14},
		{"ClipDepthMin", 12},
		{"ClipDepthMax", 12},
	};
	constexpr FGameDBSortKey RiverCaulkFiltersSort[] = {
		{offsetof(RiverCaulkFiltersRow, Outcome), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField RiverCrossingsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(RiverCrossingsRow, Name)},
	};
	constexpr FGameDBField RiverCrossingsColumns[] = {
		{.Name = "MaxPelts", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "MaxPelts", .ColumnLength = 8, .Slot = 0, .IntLo = 0, .IntHi = 0, .Offset = offsetof(RiverCrossingsRow, MaxPelts)},
		{.Name = "FordPeltPercent", .Kind = EGameDBKind::Float, .Column = "FordPeltPercent", .ColumnLength = 15, .Slot = 1, .Offset = offsetof(RiverCrossingsRow, FordPeltPercent)},
		{.Name = "CaulkPeltPercent", .Kind = EGameDBKind::Float, .Column = "CaulkPeltPercent", .ColumnLength = 16, .Slot = 2, .Offset = offsetof(RiverCrossingsRow, CaulkPeltPercent)},
		{.Name = "FordUnpackPercent", .Kind = EGameDBKind::Float, .Column = "FordUnpackPercent", .ColumnLength = 17, .Slot = 3, .Offset = offsetof(RiverCrossingsRow, FordUnpackPercent)},
		{.Name = "CaulkUnpackPercent", .Kind = EGameDBKind::Float, .Column = "CaulkUnpackPercent", .ColumnLength = 18, .Slot = 4, .Offset = offsetof(RiverCrossingsRow, CaulkUnpackPercent)},
		{.Name = "FordDamagePercent", .Kind = EGameDBKind::Float, .Column = "FordDamagePercent", .ColumnLength = 17, .Slot = 5, .Offset = offsetof(RiverCrossingsRow, FordDamagePercent)},
		{.Name = "CaulkDamagePercent", .Kind = EGameDBKind::Float, .Column = "CaulkDamagePercent", .ColumnLength = 18, .Slot = 6, .Offset = offsetof(RiverCrossingsRow, CaulkDamagePercent)},
		{.Name = "FordSuccessPercent", .Kind = EGameDBKind::Float, .Column = "FordSuccessPercent", .ColumnLength = 18, .Slot = 7, .Offset = offsetof(RiverCrossingsRow, FordSuccessPercent)},
		{.Name = "CaulkSuccessPercent", .Kind = EGameDBKind::Float, .Column = "CaulkSuccessPercent", .ColumnLength = 19, .Slot = 8, .Offset = offsetof(RiverCrossingsRow, CaulkSuccessPercent)},
		{.Name = "FordWaitPercent", .Kind = EGameDBKind::Float, .Column = "FordWaitPercent", .ColumnLength = 15, .Slot = 9, .Offset = offsetof(RiverCrossingsRow, FordWaitPercent)},
		{.Name = "CaulkWaitPercent", .Kind = EGameDBKind::Float, .Column = "CaulkWaitPercent", .ColumnLength = 16, .Slot = 10, .Offset = offsetof(RiverCrossingsRow, CaulkWaitPercent)},
		{.Name = "MaxWaitDays", .Kind = EGameDBKind::Float, .Column = "MaxWaitDays", .ColumnLength = 11, .Slot = 11, .Offset = offsetof(RiverCrossingsRow, MaxWaitDays)},
		{.Name = "DepthMax", .Kind = EGameDBKind::Float, .Column = "DepthMax", .ColumnLength = 8, .Slot = 12, .Offset = offsetof(RiverCrossingsRow, DepthMax)},
		{.Name = "DepthMin", .Kind = EGameDBKind::Float, .Column = "DepthMin", .ColumnLength = 8, .Slot = 13, .Offset = offsetof(RiverCrossingsRow, DepthMin)},
		{.Name = "DepthNoise", .Kind = EGameDBKind::Float, .Column = "DepthNoise", .ColumnLength = 10, .Slot = 14, .Offset = offsetof(RiverCrossingsRow, DepthNoise)},
		{.Name = "CurrentMax", .Kind = EGameDBKind::Float, .Column = "CurrentMax", .ColumnLength = 10, .Slot = 15, .Offset = offsetof(RiverCrossingsRow, CurrentMax)},
		{.Name = "CurrentMin", .Kind = EGameDBKind::Float, .Column = "CurrentMin", .ColumnLength = 10, .Slot = 16, .Offset = offsetof(RiverCrossingsRow, CurrentMin)},
		{.Name = "CurrentNoise", .Kind = EGameDBKind::Float, .Column = "CurrentNoise", .ColumnLength = 12, .Slot = 17, .Offset = offsetof(RiverCrossingsRow, CurrentNoise)},
		{.Name = "CaulkEnterWaterTransitionStart", .Kind = EGameDBKind::Float, .Column = "CaulkEnterWaterTransitionStart", .ColumnLength = 30, .Slot = 18, .Offset = offsetof(RiverCrossingsRow, CaulkEnterWaterTransitionStart)},
		{.Name = "CaulkEnterWaterTransitionEnd", .Kind = EGameDBKind::Float, .Column = "CaulkEnterWaterTransitionEnd", .ColumnLength = 28, .Slot = 19, .Offset = offsetof(RiverCrossingsRow, CaulkEnterWaterTransitionEnd)},
		{.Name = "FordTipOverDistance", .Kind = EGameDBKind::Float, .Column = "FordTipOverDistance", .ColumnLength = 19, .Slot = 20, .Offset = offsetof(RiverCrossingsRow, FordTipOverDistance)},
		{.Name = "CaulkSinkStartDistance", .Kind = EGameDBKind::Float, .Column = "CaulkSinkStartDistance", .ColumnLength = 22, .Slot = 21, .Offset = offsetof(RiverCrossingsRow, CaulkSinkStartDistance)},
		{.Name = "CaulkOverturnDistance", .Kind = EGameDBKind::Float, .Column = "CaulkOverturnDistance", .ColumnLength = 21, .Slot = 22, .Offset = offsetof(RiverCrossingsRow, CaulkOverturnDistance)},
		{.Name = "CaulkExitWaterTransitionStart", .Kind = EGameDBKind::Float, .Column = "CaulkExitWaterTransitionStart", .ColumnLength = 29, .Slot = 23, .Offset = offsetof(RiverCrossingsRow, CaulkExitWaterTransitionStart)},
		{.Name = "Length", .Kind = EGameDBKind::Float, .Column = "Length", .ColumnLength = 6, .Slot = 24, .Offset = offsetof(RiverCrossingsRow, Length)},
		{.Name = "RealLength", .Kind = EGameDBKind::Float, .Column = "RealLength", .ColumnLength = 10, .Slot = 25, .Offset = offsetof(RiverCrossingsRow, RealLength)},
		{.Name = "Surface", .Kind = EGameDBKind::Enum, .Column = "Surface", .ColumnLength = 7, .Slot = 26, .Enum = &GERiverSurfacesNames, .Offset = offsetof(RiverCrossingsRow, Surface)},
		{.Name = "WidthMin", .Kind = EGameDBKind::Float, .Column = "WidthMin", .ColumnLength = 8, .Slot = 27, .Offset = offsetof(RiverCrossingsRow, WidthMin)},
		{.Name = "WidthMax", .Kind = EGameDBKind::Float, .Column = "WidthMax", .ColumnLength = 8, .Slot = 28, .Offset = offsetof(RiverCrossingsRow, WidthMax)},
	};
	constexpr FGameDBColumnName RiverCrossingsColumnNames[] = {
		{"MaxPelts", 8},
		{"FordPeltPercent", 15},
		{"CaulkPeltPercent", 16},
		{"FordUnpackPercent", 17},
		{"CaulkUnpackPercent", 18},
		{"FordDamagePercent", 17},
		{"CaulkDamagePercent", 18},
		{"FordSuccessPercent", 18},
		{"CaulkSuccessPercent", 19},
		{"FordWaitPercent", 15},
		{"CaulkWaitPercent", 16},
		{"MaxWaitDays", 11},
		{"DepthMax", 8},
		{"DepthMin", 8},
		{"DepthNoise", 10},
		{"CurrentMax", 10},
		{"CurrentMin", 10},
		{"CurrentNoise", 12},
		{"CaulkEnterWaterTransitionStart", 30},
		{"CaulkEnterWaterTransitionEnd", 28},
		{"FordTipOverDistance", 19},
		{"CaulkSinkStartDistance", 22},
		{"CaulkOverturnDistance", 21},
		{"CaulkExitWaterTransitionStart", 29},
		{"Length", 6},
		{"RealLength", 10},
		{"Surface", 7},
		{"WidthMin", 8},
		{"WidthMax", 8},
	};
	constexpr FGameDBSortKey RiverCrossingsSort[] = {
		{offsetof(RiverCrossingsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField RiverCurrentRangesKey[] = {
		{.Name = "Percent", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::Clamp, .IntLo = 0, .IntHi = 100, .Offset = offsetof(RiverCurrentRangesRow, Percent)},
		{.Name = "Current", .Kind = EGameDBKind::Enum, .Enum = &GERiverCurrentsNames, .Offset = offsetof(RiverCurrentRangesRow, Current)},
	};
	constexpr FGameDBSortKey RiverCurrentRangesSort[] = {
		{offsetof(RiverCurrentRangesRow, Percent), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(RiverCurrentRangesRow, Current), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField RiverFordFiltersKey[] = {
		{.Name = "Outcome", .Kind = EGameDBKind::Enum, .Enum = &GERiverFordOutcomesNames, .Offset = offsetof(RiverFordFiltersRow, Outcome)},
	};
	constexpr FGameDBField RiverFordFiltersColumns[] = {
		{.Name = "Base", .Kind = EGameDBKind::Float, .Column = "Base", .ColumnLength = 4, .Slot = 0, .Offset = offsetof(RiverFordFiltersRow, Base)},
		{.Name = "BiasDepthMin", .Kind = EGameDBKind::Float, .Column = "BiasDepthMin", .ColumnLength = 12, .Slot = 1, .Offset = offsetof(RiverFordFiltersRow, BiasDepthMin)},
		{.Name = "BiasDepthMax", .Kind = EGameDBKind::Float, .Column = "BiasDepthMax", .ColumnLength = 12, .Slot = 2, .Offset = offsetof(RiverFordFiltersRow, BiasDepthMax)},
		{.Name = "BiasWidthMin", .Kind = EGameDBKind::Float, .Column = "BiasWidthMin", .ColumnLength = 12, .Slot = 3, .Offset = offsetof(RiverFordFiltersRow, BiasWidthMin)},
		{.Name = "BiasWidthMax", .Kind = EGameDBKind::Float, .Column = "BiasWidthMax", .ColumnLength = 12, .Slot = 4, .Offset = offsetof(RiverFordFiltersRow, BiasWidthMax)},
		{.Name = "BiasCurrentMin", .Kind = EGameDBKind::Float, .Column = "BiasCurrentMin", .ColumnLength = 14, .Slot = 5, .Offset = offsetof(RiverFordFiltersRow, BiasCurrentMin)},
		{.Name = "BiasCurrentMax", .Kind = EGameDBKind::Float, .Column = "BiasCurrentMax", .ColumnLength = 14, .Slot = 6, .Offset = offsetof(RiverFordFiltersRow, BiasCurrentMax)},
		{.Name = "ClipDepthMin", .Kind = EGameDBKind::Float, .Column = "ClipDepthMin", .ColumnLength = 12, .Slot = 7, .Offset = offsetof(RiverFordFiltersRow, ClipDepthMin)},
		{.Name = "ClipDepthMax", .Kind = EGameDBKind::Float, .Column = "ClipDepthMax", .ColumnLength = 12, .Slot = 8, .Offset = offsetof(RiverFordFiltersRow, ClipDepthMax)},
	};
	constexpr FGameDBColumnName RiverFordFiltersColumnNames[] = {
		{"Base", 4},
		{"BiasDepthMin", 12},
		{"BiasDepthMax", 12},
		{"BiasWidthMin", 12},
		{"BiasWidthMax", 12},
		{"BiasCurrentMin", 14},
		{"BiasCurrentMax", 14},
		{"ClipDepthMin", 12},
		{"ClipDepthMax", 12},
	};
	constexpr FGameDBSortKey RiverFordFiltersSort[] = {
		{offsetof(RiverFordFiltersRow, Outcome), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField EventTagFilterGroupsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Ref, .Target = 13, .Offset = offsetof(EventTagFilterGroupsRow, Name)},
		{.Name = "EventTag", .Kind = EGameDBKind::Ref, .Target = 14, .Offset = offsetof(EventTagFilterGroupsRow, EventTag)},
	};
	constexpr FGameDBField EventTagFilterGroupsColumns[] = {
		{.Name = "IsRequired", .Kind = EGameDBKind::Bool, .Column = "IsRequired", .ColumnLength = 10, .Slot = 0, .Offset = offsetof(EventTagFilterGroupsRow, IsRequired)},
	};
	constexpr FGameDBColumnName EventTagFilterGroupsColumnNames[] = {
		{"IsRequired", 10},
	};
	constexpr FGameDBSortKey EventTagFilterGroupsSort[] = {
		{offsetof(EventTagFilterGroupsRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(EventTagFilterGroupsRow, EventTag), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField GlobalGalleryItemsColumns[] = {
		{.Name = "DefaultVisualFilter", .Kind = EGameDBKind::Ref, .Column = "DefaultVisualFilter", .ColumnLength = 19, .Slot = 0, .Target = 75, .Offset = offsetof(GlobalGalleryItemsRow, DefaultVisualFilter)},
	};
	constexpr FGameDBColumnName GlobalGalleryItemsColumnNames[] = {
		{"DefaultVisualFilter", 19},
	};
	constexpr FGameDBField RiverCurrentDisplayNamesKey[] = {
		{.Name = "Current", .Kind = EGameDBKind::Enum, .Enum = &GERiverCurrentsNames, .Offset = offsetof(RiverCurrentDisplayNamesRow, Current)},
	};
	constexpr FGameDBField RiverCurrentDisplayNamesColumns[] = {
		{.Name = "DisplayName", .Kind = EGameDBKind::String, .Column = "DisplayName", .ColumnLength = 11, .Slot = 0, .Offset = offsetof(RiverCurrentDisplayNamesRow, DisplayName)},
	};
	constexpr FGameDBColumnName RiverCurrentDisplayNamesColumnNames[] = {
		{"DisplayName", 11},
	};
	constexpr FGameDBSortKey RiverCurrentDisplayNamesSort[] = {
		{offsetof(RiverCurrentDisplayNamesRow, Current), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField RiverSurfaceDisplayNamesKey[] = {
		{.Name = "Current", .Kind = EGameDBKind::Enum, .Enum = &GERiverSurfacesNames, .Offset = offsetof(RiverSurfaceDisplayNamesRow, Current)},
	};
	constexpr FGameDBField RiverSurfaceDisplayNamesColumns[] = {
		{.Name = "DisplayName", .Kind = EGameDBKind::String, .Column = "DisplayName", .ColumnLength = 11, .Slot = 0, .Offset = offsetof(RiverSurfaceDisplayNamesRow, DisplayName)},
	};
	constexpr FGameDBColumnName RiverSurfaceDisplayNamesColumnNames[] = {
		{"DisplayName", 11},
	};
	constexpr FGameDBSortKey RiverSurfaceDisplayNamesSort[] = {
		{offsetof(RiverSurfaceDisplayNamesRow, Current), EGameDBKind::Int32, EGameDBCompare::U32},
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
	constexpr FGameDBField EventCategoryEventsKey[] = {
		{.Name = "Category", .Kind = EGameDBKind::Ref, .Target = 74, .Offset = offsetof(EventCategoryEventsRow, Category)},
		{.Name = "EventToPlay", .Kind = EGameDBKind::Ref, .Target = 23, .Offset = offsetof(EventCategoryEventsRow, EventToPlay)},
	};
	constexpr FGameDBField EventCategoryEventsColumns[] = {
		{.Name = "FirstYearAvailable", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .Column = "FirstYearAvailable", .ColumnLength = 18, .Slot = 0, .IntLo = 1800, .IntHi = 0, .Offset = offsetof(EventCategoryEventsRow, FirstYearAvailable)},
		{.Name = "LastYearAvailable", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "LastYearAvailable", .ColumnLength = 17, .Slot = 1, .IntLo = 0, .IntHi = 0, .Offset = offsetof(EventCategoryEventsRow, LastYearAvailable)},
		{.Name = "ExecutionLimit", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .Column = "ExecutionLimit", .ColumnLength = 14, .Slot = 2, .IntLo = -1, .IntHi = 0, .Offset = offsetof(EventCategoryEventsRow, ExecutionLimit)},
		{.Name = "ExecutionLimitEasy", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .Column = "ExecutionLimitEasy", .ColumnLength = 18, .Slot = 3, .IntLo = -1, .IntHi = 0, .Offset = offsetof(EventCategoryEventsRow, ExecutionLimitEasy)},
		{.Name = "ExecutionLimitHard", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .Column = "ExecutionLimitHard", .ColumnLength = 18, .Slot = 4, .IntLo = -1, .IntHi = 0, .Offset = offsetof(EventCategoryEventsRow, ExecutionLimitHard)},
		{.Name = "AllowBrokenDown", .Kind = EGameDBKind::Bool, .Column = "AllowBrokenDown", .ColumnLength = 15, .Slot = 5, .Offset = offsetof(EventCategoryEventsRow, AllowBrokenDown)},
	};
	constexpr FGameDBColumnName EventCategoryEventsColumnNames[] = {
		{"FirstYearAvailable", 18},
		{"LastYearAvailable", 17},
		{"ExecutionLimit", 14},
		{"ExecutionLimitEasy", 18},
		{"ExecutionLimitHard", 18},
		{"AllowBrokenDown", 15},
	};
	constexpr FGameDBSortKey EventCategoryEventsSort[] = {
		{offsetof(EventCategoryEventsRow, Category), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(EventCategoryEventsRow, EventToPlay), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField GuidebookChaptersKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(GuidebookChaptersRow, Name)},
	};
	constexpr FGameDBField GuidebookChaptersColumns[] = {
		{.Name = "DisplayName", .Kind = EGameDBKind::String, .Column = "DisplayName", .ColumnLength = 11, .Slot = 0, .Offset = offsetof(GuidebookChaptersRow, DisplayName)},
		{.Name = "Tab", .Kind = EGameDBKind::Enum, .Column = "Tab", .ColumnLength = 3, .Slot = 1, .Enum = &GEGuidebookChapterTabNames, .Offset = offsetof(GuidebookChaptersRow, Tab)},
		{.Name = "PageType", .Kind = EGameDBKind::Enum, .Column = "PageType", .ColumnLength = 8, .Slot = 2, .Enum = &GEGuidebookPageTypesNames, .Offset = offsetof(GuidebookChaptersRow, PageType)},
		{.Name = "Order", .Kind = EGameDBKind::Int32, .Column = "Order", .ColumnLength = 5, .Slot = 3, .Offset = offsetof(GuidebookChaptersRow, Order)},
	};
	constexpr FGameDBColumnName GuidebookChaptersColumnNames[] = {
		{"DisplayName", 11},
		{"Tab", 3},
		{"PageType", 8},
		{"Order", 5},
	};
	constexpr FGameDBSortKey GuidebookChaptersSort[] = {
		{offsetof(GuidebookChaptersRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField HuntingAnimalsGroupMembersKey[] = {
		{.Name = "Group", .Kind = EGameDBKind::Ref, .Target = 32, .Offset = offsetof(HuntingAnimalsGroupMembersRow, Group)},
		{.Name = "Animal", .Kind = EGameDBKind::Ref, .Target = 84, .Offset = offsetof(HuntingAnimalsGroupMembersRow, Animal)},
	};
	constexpr FGameDBSortKey HuntingAnimalsGroupMembersSort[] = {
		{offsetof(HuntingAnimalsGroupMembersRow, Group), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(HuntingAnimalsGroupMembersRow, Animal), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField EventCategoryModifiersKey[] = {
		{.Name = "Category", .Kind = EGameDBKind::Ref, .Target = 74, .Offset = offsetof(EventCategoryModifiersRow, Category)},
		{.Name = "InfluenceType", .Kind = EGameDBKind::Enum, .Enum = &GECategoryInfluencesNames, .Offset = offsetof(EventCategoryModifiersRow, InfluenceType)},
		{.Name = "Comparison", .Kind = EGameDBKind::Enum, .Enum = &GECategoryInfluenceComparatorsNames, .Offset = offsetof(EventCategoryModifiersRow, Comparison)},
		{.Name = "ReferenceValue", .Kind = EGameDBKind::Int32, .Offset = offsetof(EventCategoryModifiersRow, ReferenceValue)},
	};
	constexpr FGameDBField EventCategoryModifiersColumns[] = {
		{.Name = "ResultMultiplier", .Kind = EGameDBKind::Int32, .Column = "ResultMultiplier", .ColumnLength = 16, .Slot = 0, .Offset = offsetof(EventCategoryModifiersRow, ResultMultiplier)},
		{.Name = "IsTemporary", .Kind = EGameDBKind::Bool, .Column = "IsTemporary", .ColumnLength = 11, .Slot = 1, .Offset = offsetof(EventCategoryModifiersRow, IsTemporary)},
	};
	constexpr FGameDBColumnName EventCategoryModifiersColumnNames[] = {
		{"ResultMultiplier", 16},
		{"IsTemporary", 11},
	};
	constexpr FGameDBSortKey EventCategoryModifiersSort[] = {
		{offsetof(EventCategoryModifiersRow, Category), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(EventCategoryModifiersRow, InfluenceType), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(EventCategoryModifiersRow, Comparison), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(EventCategoryModifiersRow, ReferenceValue), EGameDBKind::Int32, EGameDBCompare::I32},
	};
	constexpr FGameDBField NotificationsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(NotificationsRow, Name)},
	};
	constexpr FGameDBField NotificationsColumns[] = {
		{.Name = "NotificationTitle", .Kind = EGameDBKind::String, .Column = "NotificationTitle", .ColumnLength = 17, .Slot = 0, .Offset = offsetof(NotificationsRow, NotificationTitle)},
		{.Name = "NotificationDescription", .Kind = EGameDBKind::String, .Column = "NotificationDescription", .ColumnLength = 23, .Slot = 1, .Offset = offsetof(NotificationsRow, NotificationDescription)},
		{.Name = "Action", .Kind = EGameDBKind::Enum, .Column = "Action", .ColumnLength = 6, .Slot = 2, .Enum = &GENotificationActionNames, .Offset = offsetof(NotificationsRow, Action)},
		{.Name = "Condition", .Kind = EGameDBKind::Enum, .Column = "Condition", .ColumnLength = 9, .Slot = 3, .Enum = &GENotificationConditionNames, .Offset = offsetof(NotificationsRow, Condition)},
	};
	constexpr FGameDBColumnName NotificationsColumnNames[] = {
		{"NotificationTitle", 17},
		{"NotificationDescription", 23},
		{"Action", 6},
		{"Condition", 9},
	};
	constexpr FGameDBSortKey NotificationsSort[] = {
		{offsetof(NotificationsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField PredefinedEpitaphsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(PredefinedEpitaphsRow, Name)},
	};
	constexpr FGameDBField PredefinedEpitaphsColumns[] = {
		{.Name = "HeadingKey", .Kind = EGameDBKind::String, .Column = "HeadingKey", .ColumnLength = 10, .Slot = 0, .Offset = offsetof(PredefinedEpitaphsRow, HeadingKey)},
		{.Name = "PhraseKey", .Kind = EGameDBKind::String, .Column = "PhraseKey", .ColumnLength = 9, .Slot = 1, .Offset = offsetof(PredefinedEpitaphsRow, PhraseKey)},
		{.Name = "Heading", .Kind = EGameDBKind::String, .Column = "Heading", .ColumnLength = 7, .Slot = 2, .Offset = offsetof(PredefinedEpitaphsRow, Heading)},
		{.Name = "Phrase", .Kind = EGameDBKind::String, .Column = "Phrase", .ColumnLength = 6, .Slot = 3, .Offset = offsetof(PredefinedEpitaphsRow, Phrase)},
	};
	constexpr FGameDBColumnName PredefinedEpitaphsColumnNames[] = {
		{"HeadingKey", 10},
		{"PhraseKey", 9},
		{"Heading", 7},
		{"Phrase", 6},
	};
	constexpr FGameDBSortKey PredefinedEpitaphsSort[] = {
		{offsetof(PredefinedEpitaphsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField GlobalGravestonesColumns[] = {
		{.Name = "MinFoodDropFraction", .Kind = EGameDBKind::Float, .Column = "MinFoodDropFraction", .ColumnLength = 19, .Slot = 0, .Offset = offsetof(GlobalGravestonesRow, MinFoodDropFraction)},
		{.Name = "MaxFoodDropFraction", .Kind = EGameDBKind::Float, .Column = "MaxFoodDropFraction", .ColumnLength = 19, .Slot = 1, .Offset = offsetof(GlobalGravestonesRow, MaxFoodDropFraction)},
		{.Name = "MaxFoodDrop", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "MaxFoodDrop", .ColumnLength = 11, .Slot = 2, .IntLo = 0, .IntHi = 0, .Offset = offsetof(GlobalGravestonesRow, MaxFoodDrop)},
		{.Name = "MinOtherDrop", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "MinOtherDrop", .ColumnLength = 12, .Slot = 3, .IntLo = 0, .IntHi = 0, .Offset = offsetof(GlobalGravestonesRow, MinOtherDrop)},
		{.Name = "MaxOtherDrop", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "MaxOtherDrop", .ColumnLength = 12, .Slot = 4, .IntLo = 0, .IntHi = 0, .Offset = offsetof(GlobalGravestonesRow, MaxOtherDrop)},
		{.Name = "OtherDropFraction", .Kind = EGameDBKind::Float, .Column = "OtherDropFraction", .ColumnLength = 17, .Slot = 5, .Offset = offsetof(GlobalGravestonesRow, OtherDropFraction)},
		{.Name = "MinDistanceBetweenGravestones", .Kind = EGameDBKind::Float, .Column = "MinDistanceBetweenGravestones", .ColumnLength = 29, .Slot = 6, .Offset = offsetof(GlobalGravestonesRow, MinDistanceBetweenGravestones)},
		{.Name = "OnlineGravestoneFetchCount", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "OnlineGravestoneFetchCount", .ColumnLength = 26, .Slot = 7, .IntLo = 0, .IntHi = 0, .Offset = offsetof(GlobalGravestonesRow, OnlineGravestoneFetchCount)},
		{.Name = "MaxOnlineGravestones", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "MaxOnlineGravestones", .ColumnLength = 20, .Slot = 8, .IntLo = 0, .IntHi = 0, .Offset = offsetof(GlobalGravestonesRow, MaxOnlineGravestones)},
		{.Name = "MaxRememberedRecentICloudGravestones", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "MaxRememberedRecentICloudGravestones", .ColumnLength = 36, .Slot = 9, .IntLo = 0, .IntHi = 0, .Offset = offsetof(GlobalGravestonesRow, MaxRememberedRecentICloudGravestones)},
		{.Name = "MaxLocalGravestones", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "MaxLocalGravestones", .ColumnLength = 19, .Slot = 10, .IntLo = 0, .IntHi = 0, .Offset = offsetof(GlobalGravestonesRow, MaxLocalGravestones)},
		{.Name = "FallbackPredefinedEpitaph", .Kind = EGameDBKind::Ref, .Column = "FallbackPredefinedEpitaph", .ColumnLength = 25, .Slot = 11, .Target = 131, .Offset = offsetof(GlobalGravestonesRow, FallbackPredefinedEpitaph)},
	};
	constexpr FGameDBColumnName GlobalGravestonesColumnNames[] = {
		{"MinFoodDropFraction", 19},
		{"MaxFoodDropFraction", 19},
		{"MaxFoodDrop", 11},
		{"MinOtherDrop", 12},
		{"MaxOtherDrop", 12},
		{"OtherDropFraction", 17},
		{"MinDistanceBetweenGravestones", 29},
		{"OnlineGravestoneFetchCount", 26},
		{"MaxOnlineGravestones", 20},
		{"MaxRememberedRecentICloudGravestones", 36},
		{"MaxLocalGravestones", 19},
		{"FallbackPredefinedEpitaph", 25},
	};
	constexpr FGameDBField GuidebookPagesKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(GuidebookPagesRow, Name)},
	};
	constexpr FGameDBField GuidebookPagesColumns[] = {
		{.Name = "DisplayName", .Kind = EGameDBKind::String, .Column = "DisplayName", .ColumnLength = 11, .Slot = 0, .Offset = offsetof(GuidebookPagesRow, DisplayName)},
		{.Name = "Chapter", .Kind = EGameDBKind::Ref, .Column = "Chapter", .ColumnLength = 7, .Slot = 1, .Target = 119, .Offset = offsetof(GuidebookPagesRow, Chapter)},
		{.Name = "Order", .Kind = EGameDBKind::Int32, .Column = "Order", .ColumnLength = 5, .Slot = 2, .Offset = offsetof(GuidebookPagesRow, Order)},
	};
	constexpr FGameDBColumnName GuidebookPagesColumnNames[] = {
		{"DisplayName", 11},
		{"Chapter", 7},
		{"Order", 5},
	};
	constexpr FGameDBSortKey GuidebookPagesSort[] = {
		{offsetof(GuidebookPagesRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField NotificationOneOffsKey[] = {
		{.Name = "Order", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .IntLo = 0, .IntHi = 0, .Offset = offsetof(NotificationOneOffsRow, Order)},
		{.Name = "Notification", .Kind = EGameDBKind::Ref, .Target = 130, .Offset = offsetof(NotificationOneOffsRow, Notification)},
	};
	constexpr FGameDBField NotificationOneOffsColumns[] = {
		{.Name = "Group", .Kind = EGameDBKind::Ref, .Column = "Group", .ColumnLength = 5, .Slot = 0, .Target = 85, .Offset = offsetof(NotificationOneOffsRow, Group)},
	};
	constexpr FGameDBColumnName NotificationOneOffsColumnNames[] = {
		{"Group", 5},
	};
	constexpr FGameDBSortKey NotificationOneOffsSort[] = {
		{offsetof(NotificationOneOffsRow, Order), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(NotificationOneOffsRow, Notification), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField NotificationRecurringsKey[] = {
		{.Name = "Group", .Kind = EGameDBKind::Ref, .Target = 85, .Offset = offsetof(NotificationRecurringsRow, Group)},
		{.Name = "Priority", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .IntLo = 1, .IntHi = 0, .Offset = offsetof(NotificationRecurringsRow, Priority)},
	};
	constexpr FGameDBField NotificationRecurringsColumns[] = {
		{.Name = "Notification", .Kind = EGameDBKind::Ref, .Column = "Notification", .ColumnLength = 12, .Slot = 0, .Target = 130, .Offset = offsetof(NotificationRecurringsRow, Notification)},
	};
	constexpr FGameDBColumnName NotificationRecurringsColumnNames[] = {
		{"Notification", 12},
	};
	constexpr FGameDBSortKey NotificationRecurringsSort[] = {
		{offsetof(NotificationRecurringsRow, Group), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(NotificationRecurringsRow, Priority), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField GuidebookAchievementsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(GuidebookAchievementsRow, Name)},
	};
	constexpr FGameDBField GuidebookAchievementsColumns[] = {
		{.Name = "DisplayName", .Kind = EGameDBKind::String, .Column = "DisplayName", .ColumnLength = 11, .Slot = 0, .Offset = offsetof(GuidebookAchievementsRow, DisplayName)},
		{.Name = "Description", .Kind = EGameDBKind::String, .Column = "Description", .ColumnLength = 11, .Slot = 1, .Offset = offsetof(GuidebookAchievementsRow, Description)},
		{.Name = "Page", .Kind = EGameDBKind::Ref, .Column = "Page", .ColumnLength = 4, .Slot = 2, .Target = 141, .Offset = offsetof(GuidebookAchievementsRow, Page)},
		{.Name = "Target", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .Column = "Target", .ColumnLength = 6, .Slot = 3, .IntLo = 1, .IntHi = 0, .Offset = offsetof(GuidebookAchievementsRow, Target)},
		{.Name = "Resets", .Kind = EGameDBKind::Bool, .Column = "Resets", .ColumnLength = 6, .Slot = 4, .Offset = offsetof(GuidebookAchievementsRow, Resets)},
		{.Name = "Order", .Kind = EGameDBKind::Int32, .Column = "Order", .ColumnLength = 5, .Slot = 5, .Offset = offsetof(GuidebookAchievementsRow, Order)},
		{.Name = "NotificationPeriod", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .Column = "NotificationPeriod", .ColumnLength = 18, .Slot = 6, .IntLo = 1, .IntHi = 0, .Offset = offsetof(GuidebookAchievementsRow, NotificationPeriod)},
		{.Name = "GameCenterAchievement", .Kind = EGameDBKind::Ref, .Column = "GameCenterAchievement", .ColumnLength = 21, .Slot = 7, .Target = 22, .Offset = offsetof(GuidebookAchievementsRow, GameCenterAchievement)},
		{.Name = "NotificationGroup", .Kind = EGameDBKind::Ref, .Column = "NotificationGroup", .ColumnLength = 17, .Slot = 8, .Target = 0, .Offset = offsetof(GuidebookAchievementsRow, NotificationGroup)},
	};
	constexpr FGameDBColumnName GuidebookAchievementsColumnNames[] = {
		{"DisplayName", 11},
		{"Description", 11},
		{"Page", 4},
		{"Target", 6},
		{"Resets", 6},
		{"Order", 5},
		{"NotificationPeriod", 18},
		{"GameCenterAchievement", 21},
		{"NotificationGroup", 17},
	};
	constexpr FGameDBSortKey GuidebookAchievementsSort[] = {
		{offsetof(GuidebookAchievementsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField CompleteEventCountAchievementsKey[] = {
		{.Name = "Achievement", .Kind = EGameDBKind::Ref, .Target = 163, .Offset = offsetof(CompleteEventCountAchievementsRow, Achievement)},
	};
	constexpr FGameDBField CompleteEventCountAchievementsColumns[] = {
		{.Name = "EventCompleteCount", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "EventCompleteCount", .ColumnLength = 18, .Slot = 0, .IntLo = 0, .IntHi = 0, .Offset = offsetof(CompleteEventCountAchievementsRow, EventCompleteCount)},
	};
	constexpr FGameDBColumnName CompleteEventCountAchievementsColumnNames[] = {
		{"EventCompleteCount", 18},
	};
	constexpr FGameDBSortKey CompleteEventCountAchievementsSort[] = {
		{offsetof(CompleteEventCountAchievementsRow, Achievement), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField ContractAchievmentsKey[] = {
		{.Name = "Achievement", .Kind = EGameDBKind::Ref, .Target = 163, .Offset = offsetof(ContractAchievmentsRow, Achievement)},
	};
	constexpr FGameDBSortKey ContractAchievmentsSort[] = {
		{offsetof(ContractAchievmentsRow, Achievement), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField FoodConsumedAchievementsKey[] = {
		{.Name = "Achievement", .Kind = EGameDBKind::Ref, .Target = 163, .Offset = offsetof(FoodConsumedAchievementsRow, Achievement)},
	};
	constexpr FGameDBField FoodConsumedAchievementsColumns[] = {
		{.Name = "Food", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "Food", .ColumnLength = 4, .Slot = 0, .IntLo = 0, .IntHi = 0, .Offset = offsetof(FoodConsumedAchievementsRow, Food)},
	};
	constexpr FGameDBColumnName FoodConsumedAchievementsColumnNames[] = {
		{"Food", 4},
	};
	constexpr FGameDBSortKey FoodConsumedAchievementsSort[] = {
		{offsetof(FoodConsumedAchievementsRow, Achievement), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField GalleryItemAchievementsKey[] = {
		{.Name = "Achievement", .Kind = EGameDBKind::Ref, .Target = 163, .Offset = offsetof(GalleryItemAchievementsRow, Achievement)},
	};
	constexpr FGameDBSortKey GalleryItemAchievementsSort[] = {
		{offsetof(GalleryItemAchievementsRow, Achievement), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField GuidebookMetaPercentAchievementsKey[] = {
		{.Name = "Achievement", .Kind = EGameDBKind::Ref, .Target = 163, .Offset = offsetof(GuidebookMetaPercentAchievementsRow, Achievement)},
	};
	constexpr FGameDBSortKey GuidebookMetaPercentAchievementsSort[] = {
		{offsetof(GuidebookMetaPercentAchievementsRow, Achievement), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField ScenarioCompleteAchievementsKey[] = {
		{.Name = "Achievement", .Kind = EGameDBKind::Ref, .Target = 163, .Offset = offsetof(ScenarioCompleteAchievementsRow, Achievement)},
	};
	constexpr FGameDBSortKey ScenarioCompleteAchievementsSort[] = {
		{offsetof(ScenarioCompleteAchievementsRow, Achievement), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField ScoreAchievementsKey[] = {
		{.Name = "Achievement", .Kind = EGameDBKind::Ref, .Target = 163, .Offset = offsetof(ScoreAchievementsRow, Achievement)},
	};
	constexpr FGameDBField ScoreAchievementsColumns[] = {
		{.Name = "Score", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "Score", .ColumnLength = 5, .Slot = 0, .IntLo = 0, .IntHi = 0, .Offset = offsetof(ScoreAchievementsRow, Score)},
	};
	constexpr FGameDBColumnName ScoreAchievementsColumnNames[] = {
		{"Score", 5},
	};
	constexpr FGameDBSortKey ScoreAchievementsSort[] = {
		{offsetof(ScoreAchievementsRow, Achievement), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField WaypointsDiscoveredAchievementsKey[] = {
		{.Name = "Achievement", .Kind = EGameDBKind::Ref, .Target = 163, .Offset = offsetof(WaypointsDiscoveredAchievementsRow, Achievement)},
	};
	constexpr FGameDBField WaypointsDiscoveredAchievementsColumns[] = {
		{.Name = "PercentDiscovered", .Kind = EGameDBKind::Float, .Column = "PercentDiscovered", .ColumnLength = 17, .Slot = 0, .Offset = offsetof(WaypointsDiscoveredAchievementsRow, PercentDiscovered)},
	};
	constexpr FGameDBColumnName WaypointsDiscoveredAchievementsColumnNames[] = {
		{"PercentDiscovered", 17},
	};
	constexpr FGameDBSortKey WaypointsDiscoveredAchievementsSort[] = {
		{offsetof(WaypointsDiscoveredAchievementsRow, Achievement), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField CollectableAnimalsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(CollectableAnimalsRow, Name)},
	};
	constexpr FGameDBField CollectableAnimalsColumns[] = {
		{.Name = "SpawnTime", .Kind = EGameDBKind::Enum, .Column = "SpawnTime", .ColumnLength = 9, .Slot = 0, .Enum = &GECollectableAnimalSpawnTimeNames, .Offset = offsetof(CollectableAnimalsRow, SpawnTime)},
		{.Name = "RelativeSpawnWeight", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .Column = "RelativeSpawnWeight", .ColumnLength = 19, .Slot = 1, .IntLo = 1, .IntHi = 0, .Offset = offsetof(CollectableAnimalsRow, RelativeSpawnWeight)},
		{.Name = "GroupSizeMin", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .Column = "GroupSizeMin", .ColumnLength = 12, .Slot = 2, .IntLo = 1, .IntHi = 0, .Offset = offsetof(CollectableAnimalsRow, GroupSizeMin)},
		{.Name = "GroupSizeMax", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .Column = "GroupSizeMax", .ColumnLength = 12, .Slot = 3, .IntLo = 1, .IntHi = 0, .Offset = offsetof(CollectableAnimalsRow, GroupSizeMax)},
		{.Name = "Score", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "Score", .ColumnLength = 5, .Slot = 4, .IntLo = 0, .IntHi = 0, .Offset = offsetof(CollectableAnimalsRow, Score)},
		{.Name = "Achievement", .Kind = EGameDBKind::Ref, .Column = "Achievement", .ColumnLength = 11, .Slot = 5, .Target = 163, .Offset = offsetof(CollectableAnimalsRow, Achievement)},
		{.Name = "Hidden", .Kind = EGameDBKind::Bool, .Column = "Hidden", .ColumnLength = 6, .Slot = 6, .Offset = offsetof(CollectableAnimalsRow, Hidden)},
	};
	constexpr FGameDBColumnName CollectableAnimalsColumnNames[] = {
		{"SpawnTime", 9},
		{"RelativeSpawnWeight", 19},
		{"GroupSizeMin", 12},
		{"GroupSizeMax", 12},
		{"Score", 5},
		{"Achievement", 11},
		{"Hidden", 6},
	};
	constexpr FGameDBSortKey CollectableAnimalsSort[] = {
		{offsetof(CollectableAnimalsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField EpitaphUseAchievementsKey[] = {
		{.Name = "EpitaphGroup", .Kind = EGameDBKind::Enum, .Enum = &GEEpitaphGroupsNames, .Offset = offsetof(EpitaphUseAchievementsRow, EpitaphGroup)},
	};
	constexpr FGameDBField EpitaphUseAchievementsColumns[] = {
		{.Name = "Achievement", .Kind = EGameDBKind::Ref, .Column = "Achievement", .ColumnLength = 11, .Slot = 0, .Target = 163, .Offset = offsetof(EpitaphUseAchievementsRow, Achievement)},
	};
	constexpr FGameDBColumnName EpitaphUseAchievementsColumnNames[] = {
		{"Achievement", 11},
	};
	constexpr FGameDBSortKey EpitaphUseAchievementsSort[] = {
		{offsetof(EpitaphUseAchievementsRow, EpitaphGroup), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField PlayerRatingsKey[] = {
		{.Name = "XP", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .IntLo = 0, .IntHi = 0, .Offset = offsetof(PlayerRatingsRow, XP)},
	};
	constexpr FGameDBField PlayerRatingsColumns[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Column = "Name", .ColumnLength = 4, .Slot = 0, .Offset = offsetof(PlayerRatingsRow, Name)},
		{.Name = "Achievement", .Kind = EGameDBKind::Ref, .Column = "Achievement", .ColumnLength = 11, .Slot = 1, .Target = 163, .Offset = offsetof(PlayerRatingsRow, Achievement)},
		{.Name = "VisualLink", .Kind = EGameDBKind::String, .Column = "VisualLink", .ColumnLength = 10, .Slot = 2, .Offset = offsetof(PlayerRatingsRow, VisualLink)},
	};
	constexpr FGameDBColumnName PlayerRatingsColumnNames[] = {
		{"Name", 4},
		{"Achievement", 11},
		{"VisualLink", 10},
	};
	constexpr FGameDBSortKey PlayerRatingsSort[] = {
		{offsetof(PlayerRatingsRow, XP), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField GlobalCollectableAnimalSettingsColumns[] = {
		{.Name = "SpawnChance", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::Clamp, .Column = "SpawnChance", .ColumnLength = 11, .Slot = 0, .FloatLo = 0.0f, .FloatHi = 100.0f, .Offset = offsetof(GlobalCollectableAnimalSettingsRow, SpawnChance)},
		{.Name = "AnimalModifier", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::Clamp, .Column = "AnimalModifier", .ColumnLength = 14, .Slot = 1, .FloatLo = 0.0f, .FloatHi = 100.0f, .Offset = offsetof(GlobalCollectableAnimalSettingsRow, AnimalModifier)},
		{.Name = "BisonEntry", .Kind = EGameDBKind::Ref, .Column = "BisonEntry", .ColumnLength = 10, .Slot = 2, .Target = 177, .Offset = offsetof(GlobalCollectableAnimalSettingsRow, BisonEntry)},
		{.Name = "BisonSpawnChance", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::Clamp, .Column = "BisonSpawnChance", .ColumnLength = 16, .Slot = 3, .FloatLo = 0.0f, .FloatHi = 100.0f, .Offset = offsetof(GlobalCollectableAnimalSettingsRow, BisonSpawnChance)},
		{.Name = "BisonModifier", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::Clamp, .Column = "BisonModifier", .ColumnLength = 13, .Slot = 4, .FloatLo = 0.0f, .FloatHi = 100.0f, .Offset = offsetof(GlobalCollectableAnimalSettingsRow, BisonModifier)},
		{.Name = "RareSpawnChance", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::Clamp, .Column = "RareSpawnChance", .ColumnLength = 15, .Slot = 5, .FloatLo = 0.0f, .FloatHi = 100.0f, .Offset = offsetof(GlobalCollectableAnimalSettingsRow, RareSpawnChance)},
		{.Name = "RareChanceIncrease", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::Clamp, .Column = "RareChanceIncrease", .ColumnLength = 18, .Slot = 6, .FloatLo = 0.0f, .FloatHi = 100.0f, .Offset = offsetof(GlobalCollectableAnimalSettingsRow, RareChanceIncrease)},
		{.Name = "TimerMinDays", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "TimerMinDays", .ColumnLength = 12, .Slot = 7, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(GlobalCollectableAnimalSettingsRow, TimerMinDays)},
		{.Name = "TimerMaxDays", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "TimerMaxDays", .ColumnLength = 12, .Slot = 8, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(GlobalCollectableAnimalSettingsRow, TimerMaxDays)},
		{.Name = "NightStartHour", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::Clamp, .Column = "NightStartHour", .ColumnLength = 14, .Slot = 9, .IntLo = 0, .IntHi = 23, .Offset = offsetof(GlobalCollectableAnimalSettingsRow, NightStartHour)},
	};
	constexpr FGameDBColumnName GlobalCollectableAnimalSettingsColumnNames[] = {
		{"SpawnChance", 11},
		{"AnimalModifier", 14},
		{"BisonEntry", 10},
		{"BisonSpawnChance", 16},
		{"BisonModifier", 13},
		{"RareSpawnChance", 15},
		{"RareChanceIncrease", 18},
		{"TimerMinDays", 12},
		{"TimerMaxDays", 12},
		{"NightStartHour", 14},
	};
	constexpr FGameDBField CollectableAnimalVariantsKey[] = {
		{.Name = "Variant", .Kind = EGameDBKind::Ref, .Target = 177, .Offset = offsetof(CollectableAnimalVariantsRow, Variant)},
	};
	constexpr FGameDBField CollectableAnimalVariantsColumns[] = {
		{.Name = "BaseType", .Kind = EGameDBKind::Ref, .Column = "BaseType", .ColumnLength = 8, .Slot = 0, .Target = 177, .Offset = offsetof(CollectableAnimalVariantsRow, BaseType)},
	};
	constexpr FGameDBColumnName CollectableAnimalVariantsColumnNames[] = {
		{"BaseType", 8},
	};
	constexpr FGameDBSortKey CollectableAnimalVariantsSort[] = {
		{offsetof(CollectableAnimalVariantsRow, Variant), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField GlobalsRouteChallengeColumns[] = {
		{.Name = "ChallengesPerRoute", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .Column = "ChallengesPerRoute", .ColumnLength = 18, .Slot = 0, .IntLo = 1, .IntHi = 0, .Offset = offsetof(GlobalsRouteChallengeRow, ChallengesPerRoute)},
		{.Name = "ChallenegesAtRunCompleteCount", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "ChallenegesAtRunCompleteCount", .ColumnLength = 29, .Slot = 1, .IntLo = 0, .IntHi = 0, .Offset = offsetof(GlobalsRouteChallengeRow, ChallenegesAtRunCompleteCount)},
		{.Name = "CompletedCountAchievement", .Kind = EGameDBKind::Ref, .Column = "CompletedCountAchievement", .ColumnLength = 25, .Slot = 2, .Target = 163, .Offset = offsetof(GlobalsRouteChallengeRow, CompletedCountAchievement)},
		{.Name = "NoFailuresAchievement", .Kind = EGameDBKind::Ref, .Column = "NoFailuresAchievement", .ColumnLength = 21, .Slot = 3, .Target = 163, .Offset = offsetof(GlobalsRouteChallengeRow, NoFailuresAchievement)},
		{.Name = "ChallenegesAtRunCompleteAchievement", .Kind = EGameDBKind::Ref, .Column = "ChallenegesAtRunCompleteAchievement", .ColumnLength = 35, .Slot = 4, .Target = 163, .Offset = offsetof(GlobalsRouteChallengeRow, ChallenegesAtRunCompleteAchievement)},
	};
	constexpr FGameDBColumnName GlobalsRouteChallengeColumnNames[] = {
		{"ChallengesPerRoute", 18},
		{"ChallenegesAtRunCompleteCount", 29},
		{"CompletedCountAchievement", 25},
		{"NoFailuresAchievement", 21},
		{"ChallenegesAtRunCompleteAchievement", 35},
	};
	constexpr FGameDBField GlobalAchievementsColumns[] = {
		{.Name = "AnimalsCollectedAchievement", .Kind = EGameDBKind::Ref, .Column = "AnimalsCollectedAchievement", .ColumnLength = 27, .Slot = 0, .Target = 163, .Offset = offsetof(GlobalAchievementsRow, AnimalsCollectedAchievement)},
		{.Name = "SkillsRaisedAchievement", .Kind = EGameDBKind::Ref, .Column = "SkillsRaisedAchievement", .ColumnLength = 23, .Slot = 1, .Target = 163, .Offset = offsetof(GlobalAchievementsRow, SkillsRaisedAchievement)},
		{.Name = "AllSkillsDiscovered", .Kind = EGameDBKind::Ref, .Column = "AllSkillsDiscovered", .ColumnLength = 19, .Slot = 2, .Target = 163, .Offset = offsetof(GlobalAchievementsRow, AllSkillsDiscovered)},
		{.Name = "FoodConsumedAchievement", .Kind = EGameDBKind::Ref, .Column = "FoodConsumedAchievement", .ColumnLength = 23, .Slot = 3, .Target = 163, .Offset = offsetof(GlobalAchievementsRow, FoodConsumedAchievement)},
		{.Name = "MoneySpentAchievement", .Kind = EGameDBKind::Ref, .Column = "MoneySpentAchievement", .ColumnLength = 21, .Slot = 4, .Target = 163, .Offset = offsetof(GlobalAchievementsRow, MoneySpentAchievement)},
		{.Name = "TravelAchievement", .Kind = EGameDBKind::Ref, .Column = "TravelAchievement", .ColumnLength = 17, .Slot = 5, .Target = 163, .Offset = offsetof(GlobalAchievementsRow, TravelAchievement)},
		{.Name = "WagonRepair", .Kind = EGameDBKind::Ref, .Column = "WagonRepair", .ColumnLength = 11, .Slot = 6, .Target = 163, .Offset = offsetof(GlobalAchievementsRow, WagonRepair)},
		{.Name = "DifferentWagons", .Kind = EGameDBKind::Ref, .Column = "DifferentWagons", .ColumnLength = 15, .Slot = 7, .Target = 163, .Offset = offsetof(GlobalAchievementsRow, DifferentWagons)},
		{.Name = "CustomEpitaphAchievement", .Kind = EGameDBKind::Ref, .Column = "CustomEpitaphAchievement", .ColumnLength = 24, .Slot = 8, .Target = 163, .Offset = offsetof(GlobalAchievementsRow, CustomEpitaphAchievement)},
		{.Name = "TrophyFish", .Kind = EGameDBKind::Ref, .Column = "TrophyFish", .ColumnLength = 10, .Slot = 9, .Target = 163, .Offset = offsetof(GlobalAchievementsRow, TrophyFish)},
		{.Name = "FishTotal1", .Kind = EGameDBKind::Ref, .Column = "FishTotal1", .ColumnLength = 10, .Slot = 10, .Target = 163, .Offset = offsetof(GlobalAchievementsRow, FishTotal1)},
		{.Name = "FishTotal2", .Kind = EGameDBKind::Ref, .Column = "FishTotal2", .ColumnLength = 10, .Slot = 11, .Target = 163, .Offset = offsetof(GlobalAchievementsRow, FishTotal2)},
		{.Name = "LakeFish", .Kind = EGameDBKind::Ref, .Column = "LakeFish", .ColumnLength = 8, .Slot = 12, .Target = 163, .Offset = offsetof(GlobalAchievementsRow, LakeFish)},
		{.Name = "CoolDown", .Kind = EGameDBKind::Ref, .Column = "CoolDown", .ColumnLength = 8, .Slot = 13, .Target = 163, .Offset = offsetof(GlobalAchievementsRow, CoolDown)},
		{.Name = "MidasTouch", .Kind = EGameDBKind::Ref, .Column = "MidasTouch", .ColumnLength = 10, .Slot = 14, .Target = 163, .Offset = offsetof(GlobalAchievementsRow, MidasTouch)},
		{.Name = "Smithereens", .Kind = EGameDBKind::Ref, .Column = "Smithereens", .ColumnLength = 11, .Slot = 15, .Target = 163, .Offset = offsetof(GlobalAchievementsRow, Smithereens)},
		{.Name = "CantEatIt", .Kind = EGameDBKind::Ref, .Column = "CantEatIt", .ColumnLength = 9, .Slot = 16, .Target = 163, .Offset = offsetof(GlobalAchievementsRow, CantEatIt)},
	};
	constexpr FGameDBColumnName GlobalAchievementsColumnNames[] = {
		{"AnimalsCollectedAchievement", 27},
		{"SkillsRaisedAchievement", 23},
		{"AllSkillsDiscovered", 19},
		{"FoodConsumedAchievement", 23},
		{"MoneySpentAchievement", 21},
		{"TravelAchievement", 17},
		{"WagonRepair", 11},
		{"DifferentWagons", 15},
		{"CustomEpitaphAchievement", 24},
		{"TrophyFish", 10},
		{"FishTotal1", 10},
		{"FishTotal2", 10},
		{"LakeFish", 8},
		{"CoolDown", 8},
		{"MidasTouch", 10},
		{"Smithereens", 11},
		{"CantEatIt", 9},
	};

	constexpr FGameDBTableDesc Tables[] = {
		{.Name = "AchievementNotificationGroups", .NameLength = 29, .Index = 0, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = AchievementNotificationGroupsKey, .KeyPartCount = 1, .Sort = AchievementNotificationGroupsSort, .SortCount = 1, .RowSize = sizeof(AchievementNotificationGroupsRow), .Ops = TGameDBVectorOps<GameDB, AchievementNotificationGroupsRow, &GameDB::AchievementNotificationGroups>::Ops},
		{.Name = "CameraTypes", .NameLength = 11, .Index = 1},
		{.Name = "CommunityGoals", .NameLength = 14, .Index = 2},
		{.Name = "ContractBountyConditionSets", .NameLength = 27, .Index = 3},
		{.Name = "ContractModifierSets", .NameLength = 20, .Index = 4},
		{.Name = "Cryptids", .NameLength = 8, .Index = 5, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = CryptidsKey, .KeyPartCount = 1, .Columns = CryptidsColumns, .ColumnCount = 2, .ColumnNames = CryptidsColumnNames, .ColumnNameCount = 2, .Sort = CryptidsSort, .SortCount = 1, .RowSize = sizeof(CryptidsRow), .Ops = TGameDBVectorOps<GameDB, CryptidsRow, &GameDB::Cryptids>::Ops},
		{.Name = "DebugCharacterStatus", .NameLength = 20, .Index = 6},
		{.Name = "DebugEventTypes", .NameLength = 15, .Index = 7},
		{.Name = "DebugGuidebookAchievementGroups", .NameLength = 31, .Index = 8},
		{.Name = "DebugItemGroupNames", .NameLength = 19, .Index = 9},
		{.Name = "DebugLegLeastDays", .NameLength = 17, .Index = 10},
		{.Name = "EventControlFlags", .NameLength = 17, .Index = 11, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = EventControlFlagsKey, .KeyPartCount = 1, .Sort = EventControlFlagsSort, .SortCount = 1, .RowSize = sizeof(EventControlFlagsRow), .Ops = TGameDBVectorOps<GameDB, EventControlFlagsRow, &GameDB::EventControlFlags>::Ops},
		{.Name = "EventStyles", .NameLength = 11, .Index = 12, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = EventStylesKey, .KeyPartCount = 1, .Sort = EventStylesSort, .SortCount = 1, .RowSize = sizeof(EventStylesRow), .Ops = TGameDBVectorOps<GameDB, EventStylesRow, &GameDB::EventStyles>::Ops},
		{.Name = "EventTagFilterGroupNames", .NameLength = 24, .Index = 13, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = EventTagFilterGroupNamesKey, .KeyPartCount = 1, .Sort = EventTagFilterGroupNamesSort, .SortCount = 1, .RowSize = sizeof(EventTagFilterGroupNamesRow), .Ops = TGameDBVectorOps<GameDB, EventTagFilterGroupNamesRow, &GameDB::EventTagFilterGroupNames>::Ops},
		{.Name = "EventTags", .NameLength = 9, .Index = 14, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = EventTagsKey, .KeyPartCount = 1, .Sort = EventTagsSort, .SortCount = 1, .RowSize = sizeof(EventTagsRow), .Ops = TGameDBVectorOps<GameDB, EventTagsRow, &GameDB::EventTags>::Ops},
		{.Name = "FishingEnvironments", .NameLength = 19, .Index = 15},
		{.Name = "FishingFishSizes", .NameLength = 16, .Index = 16},
		{.Name = "FishingFishVisuals", .NameLength = 18, .Index = 17},
		{.Name = "FishingFisherVisuals", .NameLength = 20, .Index = 18},
		{.Name = "FishingSkillSettings", .NameLength = 20, .Index = 19},
		{.Name = "ForlornStatusChances", .NameLength = 20, .Index = 20},
		{.Name = "GalleryItemTypes", .NameLength = 16, .Index = 21, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = GalleryItemTypesKey, .KeyPartCount = 1, .Columns = GalleryItemTypesColumns, .ColumnCount = 2, .ColumnNames = GalleryItemTypesColumnNames, .ColumnNameCount = 2, .Sort = GalleryItemTypesSort, .SortCount = 1, .RowSize = sizeof(GalleryItemTypesRow), .Ops = TGameDBVectorOps<GameDB, GalleryItemTypesRow, &GameDB::GalleryItemTypes>::Ops},
		{.Name = "GameCenterAchievements", .NameLength = 22, .Index = 22, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = GameCenterAchievementsKey, .KeyPartCount = 1, .Columns = GameCenterAchievementsColumns, .ColumnCount = 1, .ColumnNames = GameCenterAchievementsColumnNames, .ColumnNameCount = 1, .Sort = GameCenterAchievementsSort, .SortCount = 1, .RowSize = sizeof(GameCenterAchievementsRow), .Ops = TGameDBVectorOps<GameDB, GameCenterAchievementsRow, &GameDB::GameCenterAchievements>::Ops},
		{.Name = "GeneratedEventScripts", .NameLength = 21, .Index = 23, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = GeneratedEventScriptsKey, .KeyPartCount = 1, .Sort = GeneratedEventScriptsSort, .SortCount = 1, .RowSize = sizeof(GeneratedEventScriptsRow), .Ops = TGameDBVectorOps<GameDB, GeneratedEventScriptsRow, &GameDB::GeneratedEventScripts>::Ops},
		{.Name = "GeneratedHuntingArenas", .NameLength = 22, .Index = 24, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = GeneratedHuntingArenasKey, .KeyPartCount = 1, .Sort = GeneratedHuntingArenasSort, .SortCount = 1, .RowSize = sizeof(GeneratedHuntingArenasRow), .Ops = TGameDBVectorOps<GameDB, GeneratedHuntingArenasRow, &GameDB::GeneratedHuntingArenas>::Ops},
		{.Name = "GlobalFishingSettings", .NameLength = 21, .Index = 25, .bSingle = true},
		{.Name = "GlobalHuntingSettings", .NameLength = 21, .Index = 26, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalHuntingSettingsColumns, .ColumnCount = 11, .ColumnNames = GlobalHuntingSettingsColumnNames, .ColumnNameCount = 11, .RowSize = sizeof(GlobalHuntingSettingsRow), .Ops = TGameDBSingleOps<GameDB, GlobalHuntingSettingsRow, &GameDB::GlobalHuntingSettings>::Ops},
		{.Name = "GlobalLegacyConversions", .NameLength = 23, .Index = 27, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalLegacyConversionsColumns, .ColumnCount = 1, .ColumnNames = GlobalLegacyConversionsColumnNames, .ColumnNameCount = 1, .RowSize = sizeof(GlobalLegacyConversionsRow), .Ops = TGameDBSingleOps<GameDB, GlobalLegacyConversionsRow, &GameDB::GlobalLegacyConversions>::Ops},
		{.Name = "GlobalRaftingSettings", .NameLength = 21, .Index = 28, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalRaftingSettingsColumns, .ColumnCount = 2, .ColumnNames = GlobalRaftingSettingsColumnNames, .ColumnNameCount = 2, .RowSize = sizeof(GlobalRaftingSettingsRow), .Ops = TGameDBSingleOps<GameDB, GlobalRaftingSettingsRow, &GameDB::GlobalRaftingSettings>::Ops},
		{.Name = "GlobalRiverCrossing", .NameLength = 19, .Index = 29, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalRiverCrossingColumns, .ColumnCount = 5, .ColumnNames = GlobalRiverCrossingColumnNames, .ColumnNameCount = 5, .RowSize = sizeof(GlobalRiverCrossingRow), .Ops = TGameDBSingleOps<GameDB, GlobalRiverCrossingRow, &GameDB::GlobalRiverCrossing>::Ops},
		{.Name = "GlobalScores", .NameLength = 12, .Index = 30, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalScoresColumns, .ColumnCount = 7, .ColumnNames = GlobalScoresColumnNames, .ColumnNameCount = 7, .RowSize = sizeof(GlobalScoresRow), .Ops = TGameDBSingleOps<GameDB, GlobalScoresRow, &GameDB::GlobalScores>::Ops},
		{.Name = "GlobalVersions", .NameLength = 14, .Index = 31, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalVersionsColumns, .ColumnCount = 2, .ColumnNames = GlobalVersionsColumnNames, .ColumnNameCount = 2, .RowSize = sizeof(GlobalVersionsRow), .Ops = TGameDBSingleOps<GameDB, GlobalVersionsRow, &GameDB::GlobalVersions>::Ops},
		{.Name = "HuntingAnimalsGroups", .NameLength = 20, .Index = 32, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = HuntingAnimalsGroupsKey, .KeyPartCount = 1, .Sort = HuntingAnimalsGroupsSort, .SortCount = 1, .RowSize = sizeof(HuntingAnimalsGroupsRow), .Ops = TGameDBVectorOps<GameDB, HuntingAnimalsGroupsRow, &GameDB::HuntingAnimalsGroups>::Ops},
		{.Name = "HuntingProjectileAngles", .NameLength = 23, .Index = 33, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Number, .KeyParts = HuntingProjectileAnglesKey, .KeyPartCount = 1, .Columns = HuntingProjectileAnglesColumns, .ColumnCount = 2, .ColumnNames = HuntingProjectileAnglesColumnNames, .ColumnNameCount = 2, .Sort = HuntingProjectileAnglesSort, .SortCount = 1, .RowSize = sizeof(HuntingProjectileAnglesRow), .Ops = TGameDBVectorOps<GameDB, HuntingProjectileAnglesRow, &GameDB::HuntingProjectileAngles>::Ops},
		{.Name = "HuntingSkillSettings", .NameLength = 20, .Index = 34, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Number, .KeyParts = HuntingSkillSettingsKey, .KeyPartCount = 1, .Columns = HuntingSkillSettingsColumns, .ColumnCount = 4, .ColumnNames = HuntingSkillSettingsColumnNames, .ColumnNameCount = 4, .Sort = HuntingSkillSettingsSort, .SortCount = 1, .RowSize = sizeof(HuntingSkillSettingsRow), .Ops = TGameDBVectorOps<GameDB, HuntingSkillSettingsRow, &GameDB::HuntingSkillSettings>::Ops},
		{.Name = "HuntingSpawningSettings", .NameLength = 23, .Index = 35, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = HuntingSpawningSettingsKey, .KeyPartCount = 1, .Columns = HuntingSpawningSettingsColumns, .ColumnCount = 7, .ColumnNames = HuntingSpawningSettingsColumnNames, .ColumnNameCount = 7, .Sort = HuntingSpawningSettingsSort, .SortCount = 1, .RowSize = sizeof(HuntingSpawningSettingsRow), .Ops = TGameDBVectorOps<GameDB, HuntingSpawningSettingsRow, &GameDB::HuntingSpawningSettings>::Ops},
		{.Name = "HuntingVisuals", .NameLength = 14, .Index = 36, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = HuntingVisualsKey, .KeyPartCount = 1, .Columns = HuntingVisualsColumns, .ColumnCount = 1, .ColumnNames = HuntingVisualsColumnNames, .ColumnNameCount = 1, .Sort = HuntingVisualsSort, .SortCount = 1, .RowSize = sizeof(HuntingVisualsRow), .Ops = TGameDBVectorOps<GameDB, HuntingVisualsRow, &GameDB::HuntingVisuals>::Ops},
		{.Name = "IllnessGroups", .NameLength = 13, .Index = 37},
		{.Name = "IllnessHygieneLevels", .NameLength = 20, .Index = 38},
		{.Name = "ItemShapes", .NameLength = 10, .Index = 39},
		{.Name = "PredefinedEpitaphLanguages", .NameLength = 26, .Index = 40, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = PredefinedEpitaphLanguagesKey, .KeyPartCount = 1, .Sort = PredefinedEpitaphLanguagesSort, .SortCount = 1, .RowSize = sizeof(PredefinedEpitaphLanguagesRow), .Ops = TGameDBVectorOps<GameDB, PredefinedEpitaphLanguagesRow, &GameDB::PredefinedEpitaphLanguages>::Ops},
		{.Name = "ProductionStates", .NameLength = 16, .Index = 41, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = ProductionStatesKey, .KeyPartCount = 1, .Columns = ProductionStatesColumns, .ColumnCount = 4, .ColumnNames = ProductionStatesColumnNames, .ColumnNameCount = 4, .Sort = ProductionStatesSort, .SortCount = 1, .RowSize = sizeof(ProductionStatesRow), .Ops = TGameDBVectorOps<GameDB, ProductionStatesRow, &GameDB::ProductionStates>::Ops},
		{.Name = "Quests", .NameLength = 6, .Index = 42},
		{.Name = "RaftInitialDamages", .NameLength = 18, .Index = 43, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Number, .KeyParts = RaftInitialDamagesKey, .KeyPartCount = 1, .Columns = RaftInitialDamagesColumns, .ColumnCount = 1, .ColumnNames = RaftInitialDamagesColumnNames, .ColumnNameCount = 1, .Sort = RaftInitialDamagesSort, .SortCount = 1, .RowSize = sizeof(RaftInitialDamagesRow), .Ops = TGameDBVectorOps<GameDB, RaftInitialDamagesRow, &GameDB::RaftInitialDamages>::Ops},
		{.Name = "RaftScoreCurves", .NameLength = 15, .Index = 44, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Number, .KeyParts = RaftScoreCurvesKey, .KeyPartCount = 1, .Columns = RaftScoreCurvesColumns, .ColumnCount = 1, .ColumnNames = RaftScoreCurvesColumnNames, .ColumnNameCount = 1, .Sort = RaftScoreCurvesSort, .SortCount = 1, .RowSize = sizeof(RaftScoreCurvesRow), .Ops = TGameDBVectorOps<GameDB, RaftScoreCurvesRow, &GameDB::RaftScoreCurves>::Ops},
		{.Name = "RaftScoreMultiplierCurves", .NameLength = 25, .Index = 45, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Number, .KeyParts = RaftScoreMultiplierCurvesKey, .KeyPartCount = 1, .Columns = RaftScoreMultiplierCurvesColumns, .ColumnCount = 1, .ColumnNames = RaftScoreMultiplierCurvesColumnNames, .ColumnNameCount = 1, .Sort = RaftScoreMultiplierCurvesSort, .SortCount = 1, .RowSize = sizeof(RaftScoreMultiplierCurvesRow), .Ops = TGameDBVectorOps<GameDB, RaftScoreMultiplierCurvesRow, &GameDB::RaftScoreMultiplierCurves>::Ops},
		{.Name = "Rafts", .NameLength = 5, .Index = 46, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = RaftsKey, .KeyPartCount = 1, .Columns = RaftsColumns, .ColumnCount = 11, .ColumnNames = RaftsColumnNames, .ColumnNameCount = 11, .Sort = RaftsSort, .SortCount = 1, .RowSize = sizeof(RaftsRow), .Ops = TGameDBVectorOps<GameDB, RaftsRow, &GameDB::Rafts>::Ops},
		{.Name = "Regions", .NameLength = 7, .Index = 47},
		{.Name = "ScenarioInventoryTypes", .NameLength = 22, .Index = 48},
		{.Name = "ScenarioStatRevealTypes", .NameLength = 23, .Index = 49},
		{.Name = "ScenarioStatusEffectTypes", .NameLength = 25, .Index = 50},
		{.Name = "ScriptConstants", .NameLength = 15, .Index = 51, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = ScriptConstantsKey, .KeyPartCount = 1, .Columns = ScriptConstantsColumns, .ColumnCount = 1, .ColumnNames = ScriptConstantsColumnNames, .ColumnNameCount = 1, .Sort = ScriptConstantsSort, .SortCount = 1, .RowSize = sizeof(ScriptConstantsRow), .Ops = TGameDBVectorOps<GameDB, ScriptConstantsRow, &GameDB::ScriptConstants>::Ops},
		{.Name = "SkillCheckChances", .NameLength = 17, .Index = 52},
		{.Name = "SkillCheckDifficulties", .NameLength = 22, .Index = 53},
		{.Name = "SkyProfiles", .NameLength = 11, .Index = 54},
		{.Name = "StatChangeTypes", .NameLength = 15, .Index = 55},
		{.Name = "StringProductionStates", .NameLength = 22, .Index = 56, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = StringProductionStatesKey, .KeyPartCount = 1, .Columns = StringProductionStatesColumns, .ColumnCount = 3, .ColumnNames = StringProductionStatesColumnNames, .ColumnNameCount = 3, .Sort = StringProductionStatesSort, .SortCount = 1, .RowSize = sizeof(StringProductionStatesRow), .Ops = TGameDBVectorOps<GameDB, StringProductionStatesRow, &GameDB::StringProductionStates>::Ops},
		{.Name = "TradeExcludedItemGroups", .NameLength = 23, .Index = 57},
		{.Name = "TradeFallbackGroups", .NameLength = 19, .Index = 58},
		{.Name = "TradeGroups", .NameLength = 11, .Index = 59},
		{.Name = "WagonGridNames", .NameLength = 14, .Index = 60},
		{.Name = "WagonQualities", .NameLength = 14, .Index = 61},
		{.Name = "WaypointGroups", .NameLength = 14, .Index = 62},
		{.Name = "WaypointMaps", .NameLength = 12, .Index = 63},
		{.Name = "WaypointNodes", .NameLength = 13, .Index = 64},
		{.Name = "WeatherCategorys", .NameLength = 16, .Index = 65},
		{.Name = "WeatherSpecificEventLimits", .NameLength = 26, .Index = 66},
		{.Name = "WeeklyRewardGroups", .NameLength = 18, .Index = 67},
		{.Name = "AdditionalTraitApplyingConfigs", .NameLength = 30, .Index = 68},
		{.Name = "CollectableAnimalRegionFrequencies", .NameLength = 34, .Index = 69, .bDeclared = true},
		{.Name = "CommunityChallengePeriodSettings", .NameLength = 32, .Index = 70},
		{.Name = "CommunityGoalChallenges", .NameLength = 23, .Index = 71},
		{.Name = "DifficultySettings", .NameLength = 18, .Index = 72},
		{.Name = "EpitaphGroupsTable", .NameLength = 18, .Index = 73, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = EpitaphGroupsTableKey, .KeyPartCount = 1, .Columns = EpitaphGroupsTableColumns, .ColumnCount = 1, .ColumnNames = EpitaphGroupsTableColumnNames, .ColumnNameCount = 1, .Sort = EpitaphGroupsTableSort, .SortCount = 1, .RowSize = sizeof(EpitaphGroupsTableRow), .Ops = TGameDBVectorOps<GameDB, EpitaphGroupsTableRow, &GameDB::EpitaphGroupsTable>::Ops},
		{.Name = "EventCategories", .NameLength = 15, .Index = 74, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = EventCategoriesKey, .KeyPartCount = 1, .Columns = EventCategoriesColumns, .ColumnCount = 7, .ColumnNames = EventCategoriesColumnNames, .ColumnNameCount = 7, .Sort = EventCategoriesSort, .SortCount = 1, .RowSize = sizeof(EventCategoriesRow), .Ops = TGameDBVectorOps<GameDB, EventCategoriesRow, &GameDB::EventCategories>::Ops},
		{.Name = "GalleryItems", .NameLength = 12, .Index = 75, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = GalleryItemsKey, .KeyPartCount = 1, .Columns = GalleryItemsColumns, .ColumnCount = 2, .ColumnNames = GalleryItemsColumnNames, .ColumnNameCount = 2, .Sort = GalleryItemsSort, .SortCount = 1, .RowSize = sizeof(GalleryItemsRow), .Ops = TGameDBVectorOps<GameDB, GalleryItemsRow, &GameDB::GalleryItems>::Ops},
		{.Name = "GlobalContractModifierSettings", .NameLength = 30, .Index = 76, .bSingle = true},
		{.Name = "GlobalDefaults", .NameLength = 14, .Index = 77, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalDefaultsColumns, .ColumnCount = 1, .ColumnNames = GlobalDefaultsColumnNames, .ColumnNameCount = 1, .RowSize = sizeof(GlobalDefaultsRow), .Ops = TGameDBSingleOps<GameDB, GlobalDefaultsRow, &GameDB::GlobalDefaults>::Ops},
		{.Name = "GlobalGoldFeverSettings", .NameLength = 23, .Index = 78, .bSingle = true},
		{.Name = "GlobalNotificationSettings", .NameLength = 26, .Index = 79, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalNotificationSettingsColumns, .ColumnCount = 1, .ColumnNames = GlobalNotificationSettingsColumnNames, .ColumnNameCount = 1, .RowSize = sizeof(GlobalNotificationSettingsRow), .Ops = TGameDBSingleOps<GameDB, GlobalNotificationSettingsRow, &GameDB::GlobalNotificationSettings>::Ops},
		{.Name = "GlobalRestSettings", .NameLength = 18, .Index = 80, .bSingle = true},
		{.Name = "GlobalSkillCheckSettings", .NameLength = 24, .Index = 81, .bSingle = true},
		{.Name = "GlobalStatChangeTypes", .NameLength = 21, .Index = 82, .bSingle = true},
		{.Name = "GlobalTraitSettings", .NameLength = 19, .Index = 83, .bSingle = true},
		{.Name = "HuntingAnimals", .NameLength = 14, .Index = 84, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = HuntingAnimalsKey, .KeyPartCount = 1, .Columns = HuntingAnimalsColumns, .ColumnCount = 11, .ColumnNames = HuntingAnimalsColumnNames, .ColumnNameCount = 11, .Sort = HuntingAnimalsSort, .SortCount = 1, .RowSize = sizeof(HuntingAnimalsRow), .Ops = TGameDBVectorOps<GameDB, HuntingAnimalsRow, &GameDB::HuntingAnimals>::Ops},
		{.Name = "NotificationGroups", .NameLength = 18, .Index = 85, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = NotificationGroupsKey, .KeyPartCount = 1, .Columns = NotificationGroupsColumns, .ColumnCount = 4, .ColumnNames = NotificationGroupsColumnNames, .ColumnNameCount = 4, .Sort = NotificationGroupsSort, .SortCount = 1, .RowSize = sizeof(NotificationGroupsRow), .Ops = TGameDBVectorOps<GameDB, NotificationGroupsRow, &GameDB::NotificationGroups>::Ops},
		{.Name = "QuestVariables", .NameLength = 14, .Index = 86},
		{.Name = "RaftSpeedCurves", .NameLength = 15, .Index = 87, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = RaftSpeedCurvesKey, .KeyPartCount = 2, .Columns = RaftSpeedCurvesColumns, .ColumnCount = 1, .ColumnNames = RaftSpeedCurvesColumnNames, .ColumnNameCount = 1, .Sort = RaftSpeedCurvesSort, .SortCount = 2, .RowSize = sizeof(RaftSpeedCurvesRow), .Ops = TGameDBVectorOps<GameDB, RaftSpeedCurvesRow, &GameDB::RaftSpeedCurves>::Ops},
		{.Name = "RaftSpeedTimerMultipliers", .NameLength = 25, .Index = 88, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = RaftSpeedTimerMultipliersKey, .KeyPartCount = 2, .Columns = RaftSpeedTimerMultipliersColumns, .ColumnCount = 1, .ColumnNames = RaftSpeedTimerMultipliersColumnNames, .ColumnNameCount = 1, .Sort = RaftSpeedTimerMultipliersSort, .SortCount = 2, .RowSize = sizeof(RaftSpeedTimerMultipliersRow), .Ops = TGameDBVectorOps<GameDB, RaftSpeedTimerMultipliersRow, &GameDB::RaftSpeedTimerMultipliers>::Ops},
		{.Name = "RiverCaulkFilters", .NameLength = 17, .Index = 89, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Enum, .KeyParts = RiverCaulkFiltersKey, .KeyPartCount = 1, .Columns = RiverCaulkFiltersColumns, .ColumnCount = 9, .ColumnNames = RiverCaulkFiltersColumnNames, .ColumnNameCount = 9, .Sort = RiverCaulkFiltersSort, .SortCount = 1, .RowSize = sizeof(RiverCaulkFiltersRow), .Ops = TGameDBVectorOps<GameDB, RiverCaulkFiltersRow, &GameDB::RiverCaulkFilters>::Ops},
		{.Name = "RiverCrossings", .NameLength = 14, .Index = 90, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = RiverCrossingsKey, .KeyPartCount = 1, .Columns = RiverCrossingsColumns, .ColumnCount = 29, .ColumnNames = RiverCrossingsColumnNames, .ColumnNameCount = 29, .Sort = RiverCrossingsSort, .SortCount = 1, .RowSize = sizeof(RiverCrossingsRow), .Ops = TGameDBVectorOps<GameDB, RiverCrossingsRow, &GameDB::RiverCrossings>::Ops},
		{.Name = "RiverCurrentRanges", .NameLength = 18, .Index = 91, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = RiverCurrentRangesKey, .KeyPartCount = 2, .Sort = RiverCurrentRangesSort, .SortCount = 2, .RowSize = sizeof(RiverCurrentRangesRow), .Ops = TGameDBVectorOps<GameDB, RiverCurrentRangesRow, &GameDB::RiverCurrentRanges>::Ops},
		{.Name = "RiverFordFilters", .NameLength = 16, .Index = 92, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Enum, .KeyParts = RiverFordFiltersKey, .KeyPartCount = 1, .Columns = RiverFordFiltersColumns, .ColumnCount = 9, .ColumnNames = RiverFordFiltersColumnNames, .ColumnNameCount = 9, .Sort = RiverFordFiltersSort, .SortCount = 1, .RowSize = sizeof(RiverFordFiltersRow), .Ops = TGameDBVectorOps<GameDB, RiverFordFiltersRow, &GameDB::RiverFordFilters>::Ops},
		{.Name = "ScenarioCharacterStatuses", .NameLength = 25, .Index = 93},
		{.Name = "Shops", .NameLength = 5, .Index = 94},
		{.Name = "SkillCheckStatImprovementChances", .NameLength = 32, .Index = 95},
		{.Name = "TravelDialogEvents", .NameLength = 18, .Index = 96},
		{.Name = "WagonGrids", .NameLength = 10, .Index = 97},
		{.Name = "ContractBountyConditions", .NameLength = 24, .Index = 98},
		{.Name = "ContractModifiers", .NameLength = 17, .Index = 99},
		{.Name = "DebugEvents", .NameLength = 11, .Index = 100},
		{.Name = "EventTagFilterGroups", .NameLength = 20, .Index = 101, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = EventTagFilterGroupsKey, .KeyPartCount = 2, .Columns = EventTagFilterGroupsColumns, .ColumnCount = 1, .ColumnNames = EventTagFilterGroupsColumnNames, .ColumnNameCount = 1, .Sort = EventTagFilterGroupsSort, .SortCount = 2, .RowSize = sizeof(EventTagFilterGroupsRow), .Ops = TGameDBVectorOps<GameDB, EventTagFilterGroupsRow, &GameDB::EventTagFilterGroups>::Ops},
		{.Name = "GlobalGalleryItems", .NameLength = 18, .Index = 102, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalGalleryItemsColumns, .ColumnCount = 1, .ColumnNames = GlobalGalleryItemsColumnNames, .ColumnNameCount = 1, .RowSize = sizeof(GlobalGalleryItemsRow), .Ops = TGameDBSingleOps<GameDB, GlobalGalleryItemsRow, &GameDB::GlobalGalleryItems>::Ops},
		{.Name = "LocationServices", .NameLength = 16, .Index = 103},
		{.Name = "Paces", .NameLength = 5, .Index = 104},
		{.Name = "QuestStartEvents", .NameLength = 16, .Index = 105},
		{.Name = "Rations", .NameLength = 7, .Index = 106},
		{.Name = "RiverCurrentDisplayNames", .NameLength = 24, .Index = 107, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Enum, .KeyParts = RiverCurrentDisplayNamesKey, .KeyPartCount = 1, .Columns = RiverCurrentDisplayNamesColumns, .ColumnCount = 1, .ColumnNames = RiverCurrentDisplayNamesColumnNames, .ColumnNameCount = 1, .Sort = RiverCurrentDisplayNamesSort, .SortCount = 1, .RowSize = sizeof(RiverCurrentDisplayNamesRow), .Ops = TGameDBVectorOps<GameDB, RiverCurrentDisplayNamesRow, &GameDB::RiverCurrentDisplayNames>::Ops},
		{.Name = "RiverSurfaceDisplayNames", .NameLength = 24, .Index = 108, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Enum, .KeyParts = RiverSurfaceDisplayNamesKey, .KeyPartCount = 1, .Columns = RiverSurfaceDisplayNamesColumns, .ColumnCount = 1, .ColumnNames = RiverSurfaceDisplayNamesColumnNames, .ColumnNameCount = 1, .Sort = RiverSurfaceDisplayNamesSort, .SortCount = 1, .RowSize = sizeof(RiverSurfaceDisplayNamesRow), .Ops = TGameDBVectorOps<GameDB, RiverSurfaceDisplayNamesRow, &GameDB::RiverSurfaceDisplayNames>::Ops},
		{.Name = "SettingsDefaults", .NameLength = 16, .Index = 109, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = SettingsDefaultsKey, .KeyPartCount = 2, .Columns = SettingsDefaultsColumns, .ColumnCount = 1, .ColumnNames = SettingsDefaultsColumnNames, .ColumnNameCount = 1, .Sort = SettingsDefaultsSort, .SortCount = 2, .RowSize = sizeof(SettingsDefaultsRow), .Ops = TGameDBVectorOps<GameDB, SettingsDefaultsRow, &GameDB::SettingsDefaults>::Ops},
		{.Name = "StatSettings", .NameLength = 12, .Index = 110},
		{.Name = "TraitEvolutionConfigs", .NameLength = 21, .Index = 111},
		{.Name = "TraitExclusions", .NameLength = 15, .Index = 112},
		{.Name = "WeatherProfiles", .NameLength = 15, .Index = 113},
		{.Name = "WeatherSpecificEvents", .NameLength = 21, .Index = 114},
		{.Name = "CharacterVisualDetails", .NameLength = 22, .Index = 115},
		{.Name = "DebugCharacterStatusStats", .NameLength = 25, .Index = 116},
		{.Name = "EventCategoryEvents", .NameLength = 19, .Index = 117, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = EventCategoryEventsKey, .KeyPartCount = 2, .Columns = EventCategoryEventsColumns, .ColumnCount = 6, .ColumnNames = EventCategoryEventsColumnNames, .ColumnNameCount = 6, .Sort = EventCategoryEventsSort, .SortCount = 2, .RowSize = sizeof(EventCategoryEventsRow), .Ops = TGameDBVectorOps<GameDB, EventCategoryEventsRow, &GameDB::EventCategoryEvents>::Ops},
		{.Name = "GlobalCameras", .NameLength = 13, .Index = 118, .bSingle = true},
		{.Name = "GuidebookChapters", .NameLength = 17, .Index = 119, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = GuidebookChaptersKey, .KeyPartCount = 1, .Columns = GuidebookChaptersColumns, .ColumnCount = 4, .ColumnNames = GuidebookChaptersColumnNames, .ColumnNameCount = 4, .Sort = GuidebookChaptersSort, .SortCount = 1, .RowSize = sizeof(GuidebookChaptersRow), .Ops = TGameDBVectorOps<GameDB, GuidebookChaptersRow, &GameDB::GuidebookChapters>::Ops},
		{.Name = "HuntingAnimalsGroupMembers", .NameLength = 26, .Index = 120, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = HuntingAnimalsGroupMembersKey, .KeyPartCount = 2, .Sort = HuntingAnimalsGroupMembersSort, .SortCount = 2, .RowSize = sizeof(HuntingAnimalsGroupMembersRow), .Ops = TGameDBVectorOps<GameDB, HuntingAnimalsGroupMembersRow, &GameDB::HuntingAnimalsGroupMembers>::Ops},
		{.Name = "ScenarioStatReveals", .NameLength = 19, .Index = 121},
		{.Name = "SkillCheckDifficultyShifts", .NameLength = 26, .Index = 122},
		{.Name = "StatChangeVisuals", .NameLength = 17, .Index = 123},
		{.Name = "TraitStatCaps", .NameLength = 13, .Index = 124},
		{.Name = "TraitStatModifiers", .NameLength = 18, .Index = 125},
		{.Name = "WaypointConnections", .NameLength = 19, .Index = 126},
		{.Name = "CharacterNames", .NameLength = 14, .Index = 127},
		{.Name = "EventCategoryModifiers", .NameLength = 22, .Index = 128, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = EventCategoryModifiersKey, .KeyPartCount = 4, .Columns = EventCategoryModifiersColumns, .ColumnCount = 2, .ColumnNames = EventCategoryModifiersColumnNames, .ColumnNameCount = 2, .Sort = EventCategoryModifiersSort, .SortCount = 4, .RowSize = sizeof(EventCategoryModifiersRow), .Ops = TGameDBVectorOps<GameDB, EventCategoryModifiersRow, &GameDB::EventCategoryModifiers>::Ops},
		{.Name = "Locations", .NameLength = 9, .Index = 129},
		{.Name = "Notifications", .NameLength = 13, .Index = 130, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = NotificationsKey, .KeyPartCount = 1, .Columns = NotificationsColumns, .ColumnCount = 4, .ColumnNames = NotificationsColumnNames, .ColumnNameCount = 4, .Sort = NotificationsSort, .SortCount = 1, .RowSize = sizeof(NotificationsRow), .Ops = TGameDBVectorOps<GameDB, NotificationsRow, &GameDB::Notifications>::Ops},
		{.Name = "PredefinedEpitaphs", .NameLength = 18, .Index = 131, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = PredefinedEpitaphsKey, .KeyPartCount = 1, .Columns = PredefinedEpitaphsColumns, .ColumnCount = 4, .ColumnNames = PredefinedEpitaphsColumnNames, .ColumnNameCount = 4, .Sort = PredefinedEpitaphsSort, .SortCount = 1, .RowSize = sizeof(PredefinedEpitaphsRow), .Ops = TGameDBVectorOps<GameDB, PredefinedEpitaphsRow, &GameDB::PredefinedEpitaphs>::Ops},
		{.Name = "ScenarioCharacterStatusStats", .NameLength = 28, .Index = 132},
		{.Name = "ScenarioTypes", .NameLength = 13, .Index = 133},
		{.Name = "StatusEffects", .NameLength = 13, .Index = 134},
		{.Name = "TraitStatAdjustScales", .NameLength = 21, .Index = 135},
		{.Name = "WeatherBannedEvents", .NameLength = 19, .Index = 136},
		{.Name = "WeatherMinigameBadLookings", .NameLength = 26, .Index = 137},
		{.Name = "CollectableAnimalScenarioFrequencies", .NameLength = 36, .Index = 138, .bDeclared = true},
		{.Name = "EventCategoryRegionModifiers", .NameLength = 28, .Index = 139, .bDeclared = true},
		{.Name = "GlobalGravestones", .NameLength = 17, .Index = 140, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalGravestonesColumns, .ColumnCount = 12, .ColumnNames = GlobalGravestonesColumnNames, .ColumnNameCount = 12, .RowSize = sizeof(GlobalGravestonesRow), .Ops = TGameDBSingleOps<GameDB, GlobalGravestonesRow, &GameDB::GlobalGravestones>::Ops},
		{.Name = "GuidebookPages", .NameLength = 14, .Index = 141, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = GuidebookPagesKey, .KeyPartCount = 1, .Columns = GuidebookPagesColumns, .ColumnCount = 3, .ColumnNames = GuidebookPagesColumnNames, .ColumnNameCount = 3, .Sort = GuidebookPagesSort, .SortCount = 1, .RowSize = sizeof(GuidebookPagesRow), .Ops = TGameDBVectorOps<GameDB, GuidebookPagesRow, &GameDB::GuidebookPages>::Ops},
		{.Name = "StatusEffectDurations", .NameLength = 21, .Index = 142},
		{.Name = "Waypoints", .NameLength = 9, .Index = 143},
		{.Name = "WeatherForRegions", .NameLength = 17, .Index = 144},
		{.Name = "IllnessGroupValues", .NameLength = 18, .Index = 145},
		{.Name = "ScenarioStatusEffects", .NameLength = 21, .Index = 146},
		{.Name = "WaypointsForAchievements", .NameLength = 24, .Index = 147},
		{.Name = "CharacterClasses", .NameLength = 16, .Index = 148},
		{.Name = "EventCategoryScenarioModifiers", .NameLength = 30, .Index = 149, .bDeclared = true},
		{.Name = "HuntingWaypoints", .NameLength = 16, .Index = 150, .bDeclared = true},
		{.Name = "LocationEvents", .NameLength = 14, .Index = 151},
		{.Name = "LocationRiverCrossings", .NameLength = 22, .Index = 152, .bDeclared = true},
		{.Name = "NotificationOneOffs", .NameLength = 19, .Index = 153, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = NotificationOneOffsKey, .KeyPartCount = 2, .Columns = NotificationOneOffsColumns, .ColumnCount = 1, .ColumnNames = NotificationOneOffsColumnNames, .ColumnNameCount = 1, .Sort = NotificationOneOffsSort, .SortCount = 2, .RowSize = sizeof(NotificationOneOffsRow), .Ops = TGameDBVectorOps<GameDB, NotificationOneOffsRow, &GameDB::NotificationOneOffs>::Ops},
		{.Name = "NotificationRecurrings", .NameLength = 22, .Index = 154, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = NotificationRecurringsKey, .KeyPartCount = 2, .Columns = NotificationRecurringsColumns, .ColumnCount = 1, .ColumnNames = NotificationRecurringsColumnNames, .ColumnNameCount = 1, .Sort = NotificationRecurringsSort, .SortCount = 2, .RowSize = sizeof(NotificationRecurringsRow), .Ops = TGameDBVectorOps<GameDB, NotificationRecurringsRow, &GameDB::NotificationRecurrings>::Ops},
		{.Name = "ScenarioEvents", .NameLength = 14, .Index = 155},
		{.Name = "StatusEffectStatDurations", .NameLength = 25, .Index = 156},
		{.Name = "StatusEffectStatStarts", .NameLength = 22, .Index = 157},
		{.Name = "StatusEffectsTraitConfigs", .NameLength = 25, .Index = 158},
		{.Name = "TraitSettings", .NameLength = 13, .Index = 159},
		{.Name = "AnimalRelatedTraitConfigs", .NameLength = 25, .Index = 160},
		{.Name = "ClassStatModifiers", .NameLength = 18, .Index = 161},
		{.Name = "GlobalAnalytics", .NameLength = 15, .Index = 162, .bSingle = true, .bDeclared = true},
		{.Name = "GuidebookAchievements", .NameLength = 21, .Index = 163, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = GuidebookAchievementsKey, .KeyPartCount = 1, .Columns = GuidebookAchievementsColumns, .ColumnCount = 9, .ColumnNames = GuidebookAchievementsColumnNames, .ColumnNameCount = 9, .Sort = GuidebookAchievementsSort, .SortCount = 1, .RowSize = sizeof(GuidebookAchievementsRow), .Ops = TGameDBVectorOps<GameDB, GuidebookAchievementsRow, &GameDB::GuidebookAchievements>::Ops},
		{.Name = "Legs", .NameLength = 4, .Index = 164},
		{.Name = "CompleteEventCountAchievements", .NameLength = 30, .Index = 165, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Row, .KeyParts = CompleteEventCountAchievementsKey, .KeyPartCount = 1, .Columns = CompleteEventCountAchievementsColumns, .ColumnCount = 1, .ColumnNames = CompleteEventCountAchievementsColumnNames, .ColumnNameCount = 1, .Sort = CompleteEventCountAchievementsSort, .SortCount = 1, .RowSize = sizeof(CompleteEventCountAchievementsRow), .Ops = TGameDBVectorOps<GameDB, CompleteEventCountAchievementsRow, &GameDB::CompleteEventCountAchievements>::Ops},
		{.Name = "ContractAchievments", .NameLength = 19, .Index = 166, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Row, .KeyParts = ContractAchievmentsKey, .KeyPartCount = 1, .Sort = ContractAchievmentsSort, .SortCount = 1, .RowSize = sizeof(ContractAchievmentsRow), .Ops = TGameDBVectorOps<GameDB, ContractAchievmentsRow, &GameDB::ContractAchievments>::Ops},
		{.Name = "FishingFishGroups", .NameLength = 17, .Index = 167},
		{.Name = "FoodConsumedAchievements", .NameLength = 24, .Index = 168, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Row, .KeyParts = FoodConsumedAchievementsKey, .KeyPartCount = 1, .Columns = FoodConsumedAchievementsColumns, .ColumnCount = 1, .ColumnNames = FoodConsumedAchievementsColumnNames, .ColumnNameCount = 1, .Sort = FoodConsumedAchievementsSort, .SortCount = 1, .RowSize = sizeof(FoodConsumedAchievementsRow), .Ops = TGameDBVectorOps<GameDB, FoodConsumedAchievementsRow, &GameDB::FoodConsumedAchievements>::Ops},
		{.Name = "GalleryItemAchievements", .NameLength = 23, .Index = 169, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Row, .KeyParts = GalleryItemAchievementsKey, .KeyPartCount = 1, .Sort = GalleryItemAchievementsSort, .SortCount = 1, .RowSize = sizeof(GalleryItemAchievementsRow), .Ops = TGameDBVectorOps<GameDB, GalleryItemAchievementsRow, &GameDB::GalleryItemAchievements>::Ops},
		{.Name = "GuidebookMetaPercentAchievements", .NameLength = 32, .Index = 170, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Row, .KeyParts = GuidebookMetaPercentAchievementsKey, .KeyPartCount = 1, .Sort = GuidebookMetaPercentAchievementsSort, .SortCount = 1, .RowSize = sizeof(GuidebookMetaPercentAchievementsRow), .Ops = TGameDBVectorOps<GameDB, GuidebookMetaPercentAchievementsRow, &GameDB::GuidebookMetaPercentAchievements>::Ops},
		{.Name = "Items", .NameLength = 5, .Index = 171},
		{.Name = "LocationVisuals", .NameLength = 15, .Index = 172},
		{.Name = "ScenarioCompleteAchievements", .NameLength = 28, .Index = 173, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Row, .KeyParts = ScenarioCompleteAchievementsKey, .KeyPartCount = 1, .Sort = ScenarioCompleteAchievementsSort, .SortCount = 1, .RowSize = sizeof(ScenarioCompleteAchievementsRow), .Ops = TGameDBVectorOps<GameDB, ScenarioCompleteAchievementsRow, &GameDB::ScenarioCompleteAchievements>::Ops},
		{.Name = "ScoreAchievements", .NameLength = 17, .Index = 174, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Row, .KeyParts = ScoreAchievementsKey, .KeyPartCount = 1, .Columns = ScoreAchievementsColumns, .ColumnCount = 1, .ColumnNames = ScoreAchievementsColumnNames, .ColumnNameCount = 1, .Sort = ScoreAchievementsSort, .SortCount = 1, .RowSize = sizeof(ScoreAchievementsRow), .Ops = TGameDBVectorOps<GameDB, ScoreAchievementsRow, &GameDB::ScoreAchievements>::Ops},
		{.Name = "WaypointsDiscoveredAchievements", .NameLength = 31, .Index = 175, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Row, .KeyParts = WaypointsDiscoveredAchievementsKey, .KeyPartCount = 1, .Columns = WaypointsDiscoveredAchievementsColumns, .ColumnCount = 1, .ColumnNames = WaypointsDiscoveredAchievementsColumnNames, .ColumnNameCount = 1, .Sort = WaypointsDiscoveredAchievementsSort, .SortCount = 1, .RowSize = sizeof(WaypointsDiscoveredAchievementsRow), .Ops = TGameDBVectorOps<GameDB, WaypointsDiscoveredAchievementsRow, &GameDB::WaypointsDiscoveredAchievements>::Ops},
		{.Name = "ClassVisualVariants", .NameLength = 19, .Index = 176},
		{.Name = "CollectableAnimals", .NameLength = 18, .Index = 177, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = CollectableAnimalsKey, .KeyPartCount = 1, .Columns = CollectableAnimalsColumns, .ColumnCount = 7, .ColumnNames = CollectableAnimalsColumnNames, .ColumnNameCount = 7, .Sort = CollectableAnimalsSort, .SortCount = 1, .RowSize = sizeof(CollectableAnimalsRow), .Ops = TGameDBVectorOps<GameDB, CollectableAnimalsRow, &GameDB::CollectableAnimals>::Ops},
		{.Name = "DebugGuidebookAchievements", .NameLength = 26, .Index = 178},
		{.Name = "DebugLegLeastDayItems", .NameLength = 21, .Index = 179},
		{.Name = "EpitaphUseAchievements", .NameLength = 22, .Index = 180, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Enum, .KeyParts = EpitaphUseAchievementsKey, .KeyPartCount = 1, .Columns = EpitaphUseAchievementsColumns, .ColumnCount = 1, .ColumnNames = EpitaphUseAchievementsColumnNames, .ColumnNameCount = 1, .Sort = EpitaphUseAchievementsSort, .SortCount = 1, .RowSize = sizeof(EpitaphUseAchievementsRow), .Ops = TGameDBVectorOps<GameDB, EpitaphUseAchievementsRow, &GameDB::EpitaphUseAchievements>::Ops},
		{.Name = "FishingItemCaps", .NameLength = 15, .Index = 181},
		{.Name = "LuckyItemsConfigs", .NameLength = 17, .Index = 182},
		{.Name = "PlayerRatings", .NameLength = 13, .Index = 183, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Number, .KeyParts = PlayerRatingsKey, .KeyPartCount = 1, .Columns = PlayerRatingsColumns, .ColumnCount = 3, .ColumnNames = PlayerRatingsColumnNames, .ColumnNameCount = 3, .Sort = PlayerRatingsSort, .SortCount = 1, .RowSize = sizeof(PlayerRatingsRow), .Ops = TGameDBVectorOps<GameDB, PlayerRatingsRow, &GameDB::PlayerRatings>::Ops},
		{.Name = "TradeFallbacks", .NameLength = 14, .Index = 184},
		{.Name = "CharacterClassesForScenarios", .NameLength = 28, .Index = 185},
		{.Name = "DebugItemGroups", .NameLength = 15, .Index = 186},
		{.Name = "GlobalCollectableAnimalSettings", .NameLength = 31, .Index = 187, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalCollectableAnimalSettingsColumns, .ColumnCount = 10, .ColumnNames = GlobalCollectableAnimalSettingsColumnNames, .ColumnNameCount = 10, .RowSize = sizeof(GlobalCollectableAnimalSettingsRow), .Ops = TGameDBSingleOps<GameDB, GlobalCollectableAnimalSettingsRow, &GameDB::GlobalCollectableAnimalSettings>::Ops},
		{.Name = "RouteChallenges", .NameLength = 15, .Index = 188, .bDeclared = true},
		{.Name = "ScenarioInventoryItems", .NameLength = 22, .Index = 189},
		{.Name = "TradeExcludedItemElements", .NameLength = 25, .Index = 190},
		{.Name = "TradeFallbackItems", .NameLength = 18, .Index = 191},
		{.Name = "Trades", .NameLength = 6, .Index = 192},
		{.Name = "CollectableAnimalSpawnRegions", .NameLength = 29, .Index = 193, .bDeclared = true},
		{.Name = "ShopItems", .NameLength = 9, .Index = 194},
		{.Name = "WeeklyRewardGroupItems", .NameLength = 22, .Index = 195},
		{.Name = "GlobalScenarioTypes", .NameLength = 19, .Index = 196, .bSingle = true},
		{.Name = "GlobalStatusEffects", .NameLength = 19, .Index = 197, .bSingle = true},
		{.Name = "LegLocations", .NameLength = 12, .Index = 198},
		{.Name = "LocationNPCs", .NameLength = 12, .Index = 199},
		{.Name = "RouteChallengesEventCategoryModifiers", .NameLength = 37, .Index = 200, .bDeclared = true},
		{.Name = "ItemUses", .NameLength = 8, .Index = 201},
		{.Name = "Wagons", .NameLength = 6, .Index = 202},
		{.Name = "ShopStarterKits", .NameLength = 15, .Index = 203},
		{.Name = "ClassItems", .NameLength = 10, .Index = 204},
		{.Name = "RouteChallengesWaypointModifiers", .NameLength = 32, .Index = 205, .bDeclared = true},
		{.Name = "ShopWagons", .NameLength = 10, .Index = 206},
		{.Name = "ShopStarterKitsShops", .NameLength = 20, .Index = 207},
		{.Name = "FishingFishs", .NameLength = 12, .Index = 208},
		{.Name = "CollectableAnimalVariants", .NameLength = 25, .Index = 209, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Row, .KeyParts = CollectableAnimalVariantsKey, .KeyPartCount = 1, .Columns = CollectableAnimalVariantsColumns, .ColumnCount = 1, .ColumnNames = CollectableAnimalVariantsColumnNames, .ColumnNameCount = 1, .Sort = CollectableAnimalVariantsSort, .SortCount = 1, .RowSize = sizeof(CollectableAnimalVariantsRow), .Ops = TGameDBVectorOps<GameDB, CollectableAnimalVariantsRow, &GameDB::CollectableAnimalVariants>::Ops},
		{.Name = "FishingConfigDailyFishs", .NameLength = 23, .Index = 210},
		{.Name = "FishingConfigModifiers", .NameLength = 22, .Index = 211},
		{.Name = "FishingConfigWeeklyRegions", .NameLength = 26, .Index = 212},
		{.Name = "GlobalAchievementsSettings", .NameLength = 26, .Index = 213, .bSingle = true, .bDeclared = true},
		{.Name = "DebugCharacters", .NameLength = 15, .Index = 214},
		{.Name = "FishingConfigEvents", .NameLength = 19, .Index = 215},
		{.Name = "ScenarioCharacterTypes", .NameLength = 22, .Index = 216},
		{.Name = "ShopStarterKitItems", .NameLength = 19, .Index = 217},
		{.Name = "GlobalsRouteChallenge", .NameLength = 21, .Index = 218, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalsRouteChallengeColumns, .ColumnCount = 5, .ColumnNames = GlobalsRouteChallengeColumnNames, .ColumnNameCount = 5, .RowSize = sizeof(GlobalsRouteChallengeRow), .Ops = TGameDBSingleOps<GameDB, GlobalsRouteChallengeRow, &GameDB::GlobalsRouteChallenge>::Ops},
		{.Name = "Routes", .NameLength = 6, .Index = 219},
		{.Name = "EventVisualSpawnOnlyExcludedRoutes", .NameLength = 34, .Index = 220},
		{.Name = "RouteEvents", .NameLength = 11, .Index = 221},
		{.Name = "RouteWaypointGroups", .NameLength = 19, .Index = 222},
		{.Name = "FishingFishGroupMembers", .NameLength = 23, .Index = 223},
		{.Name = "DebugGravestones", .NameLength = 16, .Index = 224},
		{.Name = "RouteWaypointMaps", .NameLength = 17, .Index = 225},
		{.Name = "RouteWaypoints", .NameLength = 14, .Index = 226},
		{.Name = "RouteChallengesForRoutes", .NameLength = 24, .Index = 227, .bDeclared = true},
		{.Name = "DebugGravestoneItems", .NameLength = 20, .Index = 228},
		{.Name = "FishingFishOnRouteAchievements", .NameLength = 30, .Index = 229},
		{.Name = "Scenarios", .NameLength = 9, .Index = 230, .bDeclared = true},
		{.Name = "GlobalCommunityChallengeSettings", .NameLength = 32, .Index = 231, .bSingle = true},
		{.Name = "GlobalDemoSettings", .NameLength = 18, .Index = 232, .bSingle = true},
		{.Name = "GlobalWeeklyChallenges", .NameLength = 22, .Index = 233, .bSingle = true},
		{.Name = "ScenarioExcludeScoreTypes", .NameLength = 25, .Index = 234},
		{.Name = "GlobalZenSettings", .NameLength = 17, .Index = 235, .bSingle = true},
		{.Name = "WeeklyChallenges", .NameLength = 16, .Index = 236},
		{.Name = "WeeklyChallengeQueueItems", .NameLength = 25, .Index = 237},
		{.Name = "ScenarioDiscoveredWaypoints", .NameLength = 27, .Index = 238},
		{.Name = "ScenarioMapWaypoints", .NameLength = 20, .Index = 239},
		{.Name = "Contracts", .NameLength = 9, .Index = 240},
		{.Name = "ContractExcludeScoreTypes", .NameLength = 25, .Index = 241},
		{.Name = "ContractSchedules", .NameLength = 17, .Index = 242},
		{.Name = "UnlockableContracts", .NameLength = 19, .Index = 243},
		{.Name = "ScenarioRoutes", .NameLength = 14, .Index = 244},
		{.Name = "ScenarioUnlocks", .NameLength = 15, .Index = 245},
		{.Name = "GlobalItems", .NameLength = 11, .Index = 246, .bSingle = true},
		{.Name = "GlobalAchievements", .NameLength = 18, .Index = 247, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalAchievementsColumns, .ColumnCount = 17, .ColumnNames = GlobalAchievementsColumnNames, .ColumnNameCount = 17, .RowSize = sizeof(GlobalAchievementsRow), .Ops = TGameDBSingleOps<GameDB, GlobalAchievementsRow, &GameDB::GlobalAchievements>::Ops},
		{.Name = "GlobalNulls", .NameLength = 11, .Index = 248, .bSingle = true},
		{.Name = "ScenarioCharacters", .NameLength = 18, .Index = 249},
		{.Name = "DebugProfiles", .NameLength = 13, .Index = 250, .bDeclared = true},
		{.Name = "Globals", .NameLength = 7, .Index = 251, .bSingle = true, .bDeclared = true},
	};
}

const FGameDBCatalogue& GetGameDBCatalogue()
{
	static constexpr FGameDBCatalogue Catalogue = {"GameDB", Tables, 252, 230, 250, 251};
	return Catalogue;
}
