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
	constexpr FGameDBField CameraTypesKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(CameraTypesRow, Name)},
	};
	constexpr FGameDBSortKey CameraTypesSort[] = {
		{offsetof(CameraTypesRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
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
	constexpr FGameDBField CollectableAnimalRegionFrequenciesKey[] = {
		{.Name = "Region", .Kind = EGameDBKind::Ref, .Target = 47, .Offset = offsetof(CollectableAnimalRegionFrequenciesRow, Region)},
	};
	constexpr FGameDBField CollectableAnimalRegionFrequenciesColumns[] = {
		{.Name = "Frequency", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "Frequency", .ColumnLength = 9, .Slot = 0, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(CollectableAnimalRegionFrequenciesRow, Frequency)},
	};
	constexpr FGameDBColumnName CollectableAnimalRegionFrequenciesColumnNames[] = {
		{"Frequency", 9},
	};
	constexpr FGameDBSortKey CollectableAnimalRegionFrequenciesSort[] = {
		{offsetof(CollectableAnimalRegionFrequenciesRow, Region), EGameDBKind::Int32, EGameDBCompare::U32},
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
	constexpr FGameDBField GlobalGoldFeverSettingsColumns[] = {
		{.Name = "TriggerLevel", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .Column = "TriggerLevel", .ColumnLength = 12, .Slot = 0, .IntLo = 1, .IntHi = 0, .Offset = offsetof(GlobalGoldFeverSettingsRow, TriggerLevel)},
		{.Name = "Event", .Kind = EGameDBKind::Ref, .Column = "Event", .ColumnLength = 5, .Slot = 1, .Target = 23, .Offset = offsetof(GlobalGoldFeverSettingsRow, Event)},
	};
	constexpr FGameDBColumnName GlobalGoldFeverSettingsColumnNames[] = {
		{"TriggerLevel", 12},
		{"Event", 5},
	};
	constexpr FGameDBField GlobalNotificationSettingsColumns[] = {
		{.Name = "VAVCompleteStepProgressDescription", .Kind = EGameDBKind::String, .Column = "VAVCompleteStepProgressDescription", .ColumnLength = 34, .Slot = 0, .Offset = offsetof(GlobalNotificationSettingsRow, VAVCompleteStepProgressDescription)},
	};
	constexpr FGameDBColumnName GlobalNotificationSettingsColumnNames[] = {
		{"VAVCompleteStepProgressDescription", 34},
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
	constexpr FGameDBField TravelDialogEventsKey[] = {
		{.Name = "EventToPlay", .Kind = EGameDBKind::Ref, .Target = 23, .Offset = offsetof(TravelDialogEventsRow, EventToPlay)},
	};
	constexpr FGameDBSortKey TravelDialogEventsSort[] = {
		{offsetof(TravelDialogEventsRow, EventToPlay), EGameDBKind::Int32, EGameDBCompare::U32},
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
	constexpr FGameDBField WeatherSpecificEventsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(WeatherSpecificEventsRow, Name)},
	};
	constexpr FGameDBField WeatherSpecificEventsColumns[] = {
		{.Name = "GeneratedEventScript", .Kind = EGameDBKind::Ref, .Column = "GeneratedEventScript", .ColumnLength = 20, .Slot = 0, .Target = 23, .Offset = offsetof(WeatherSpecificEventsRow, GeneratedEventScript)},
		{.Name = "WeatherCategory", .Kind = EGameDBKind::Ref, .Column = "WeatherCategory", .ColumnLength = 15, .Slot = 1, .Target = 65, .Offset = offsetof(WeatherSpecificEventsRow, WeatherCategory)},
		{.Name = "LastEvent", .Kind = EGameDBKind::Bool, .Column = "LastEvent", .ColumnLength = 9, .Slot = 2, .Offset = offsetof(WeatherSpecificEventsRow, LastEvent)},
	};
	constexpr FGameDBColumnName WeatherSpecificEventsColumnNames[] = {
		{"GeneratedEventScript", 20},
		{"WeatherCategory", 15},
		{"LastEvent", 9},
	};
	constexpr FGameDBSortKey WeatherSpecificEventsSort[] = {
		{offsetof(WeatherSpecificEventsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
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
	constexpr FGameDBField ScenarioTypesKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(ScenarioTypesRow, Name)},
	};
	constexpr FGameDBField ScenarioTypesColumns[] = {
		{.Name = "UIOrder", .Kind = EGameDBKind::Int32, .Column = "UIOrder", .ColumnLength = 7, .Slot = 0, .Offset = offsetof(ScenarioTypesRow, UIOrder)},
		{.Name = "IsHidden", .Kind = EGameDBKind::Bool, .Column = "IsHidden", .ColumnLength = 8, .Slot = 1, .Offset = offsetof(ScenarioTypesRow, IsHidden)},
		{.Name = "Leaderboard", .Kind = EGameDBKind::Enum, .Column = "Leaderboard", .ColumnLength = 11, .Slot = 2, .Enum = &GELeaderboardsNames, .Offset = offsetof(ScenarioTypesRow, Leaderboard)},
		{.Name = "NotificationTitle", .Kind = EGameDBKind::String, .Column = "NotificationTitle", .ColumnLength = 17, .Slot = 3, .Offset = offsetof(ScenarioTypesRow, NotificationTitle)},
		{.Name = "NotificationDescription", .Kind = EGameDBKind::String, .Column = "NotificationDescription", .ColumnLength = 23, .Slot = 4, .Offset = offsetof(ScenarioTypesRow, NotificationDescription)},
		{.Name = "GameCenterAchievement", .Kind = EGameDBKind::Ref, .Column = "GameCenterAchievement", .ColumnLength = 21, .Slot = 5, .Target = 22, .Offset = offsetof(ScenarioTypesRow, GameCenterAchievement)},
	};
	constexpr FGameDBColumnName ScenarioTypesColumnNames[] = {
		{"UIOrder", 7},
		{"IsHidden", 8},
		{"Leaderboard", 11},
		{"NotificationTitle", 17},
		{"NotificationDescription", 23},
		{"GameCenterAchievement", 21},
	};
	constexpr FGameDBSortKey ScenarioTypesSort[] = {
		{offsetof(ScenarioTypesRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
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
	constexpr FGameDBField WeatherBannedEventsKey[] = {
		{.Name = "GeneratedEventScript", .Kind = EGameDBKind::Ref, .Target = 23, .Offset = offsetof(WeatherBannedEventsRow, GeneratedEventScript)},
		{.Name = "BannedWeatherProfile", .Kind = EGameDBKind::Ref, .Target = 113, .Offset = offsetof(WeatherBannedEventsRow, BannedWeatherProfile)},
	};
	constexpr FGameDBSortKey WeatherBannedEventsSort[] = {
		{offsetof(WeatherBannedEventsRow, GeneratedEventScript), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(WeatherBannedEventsRow, BannedWeatherProfile), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField WeatherMinigameBadLookingsKey[] = {
		{.Name = "Minigame", .Kind = EGameDBKind::Enum, .Enum = &GEMinigamesNames, .Offset = offsetof(WeatherMinigameBadLookingsRow, Minigame)},
		{.Name = "BadLookingWeather", .Kind = EGameDBKind::Ref, .Target = 113, .Offset = offsetof(WeatherMinigameBadLookingsRow, BadLookingWeather)},
	};
	constexpr FGameDBSortKey WeatherMinigameBadLookingsSort[] = {
		{offsetof(WeatherMinigameBadLookingsRow, Minigame), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(WeatherMinigameBadLookingsRow, BadLookingWeather), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField CollectableAnimalScenarioFrequenciesKey[] = {
		{.Name = "ScenarioType", .Kind = EGameDBKind::Ref, .Target = 133, .Offset = offsetof(CollectableAnimalScenarioFrequenciesRow, ScenarioType)},
	};
	constexpr FGameDBField CollectableAnimalScenarioFrequenciesColumns[] = {
		{.Name = "Frequency", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "Frequency", .ColumnLength = 9, .Slot = 0, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(CollectableAnimalScenarioFrequenciesRow, Frequency)},
	};
	constexpr FGameDBColumnName CollectableAnimalScenarioFrequenciesColumnNames[] = {
		{"Frequency", 9},
	};
	constexpr FGameDBSortKey CollectableAnimalScenarioFrequenciesSort[] = {
		{offsetof(CollectableAnimalScenarioFrequenciesRow, ScenarioType), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField EventCategoryRegionModifiersKey[] = {
		{.Name = "Region", .Kind = EGameDBKind::Ref, .Target = 47, .Offset = offsetof(EventCategoryRegionModifiersRow, Region)},
		{.Name = "Category", .Kind = EGameDBKind::Ref, .Target = 74, .Offset = offsetof(EventCategoryRegionModifiersRow, Category)},
		{.Name = "InfluenceType", .Kind = EGameDBKind::Enum, .Enum = &GECategoryInfluencesNames, .Offset = offsetof(EventCategoryRegionModifiersRow, InfluenceType)},
		{.Name = "Comparison", .Kind = EGameDBKind::Enum, .Enum = &GECategoryInfluenceComparatorsNames, .Offset = offsetof(EventCategoryRegionModifiersRow, Comparison)},
		{.Name = "ReferenceValue", .Kind = EGameDBKind::Int32, .Offset = offsetof(EventCategoryRegionModifiersRow, ReferenceValue)},
	};
	constexpr FGameDBField EventCategoryRegionModifiersColumns[] = {
		{.Name = "ResultMultiplier", .Kind = EGameDBKind::Int32, .Column = "ResultMultiplier", .ColumnLength = 16, .Slot = 0, .Offset = offsetof(EventCategoryRegionModifiersRow, ResultMultiplier)},
		{.Name = "IsTemporary", .Kind = EGameDBKind::Bool, .Column = "IsTemporary", .ColumnLength = 11, .Slot = 1, .Offset = offsetof(EventCategoryRegionModifiersRow, IsTemporary)},
	};
	constexpr FGameDBColumnName EventCategoryRegionModifiersColumnNames[] = {
		{"ResultMultiplier", 16},
		{"IsTemporary", 11},
	};
	constexpr FGameDBSortKey EventCategoryRegionModifiersSort[] = {
		{offsetof(EventCategoryRegionModifiersRow, Region), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(EventCategoryRegionModifiersRow, Category), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(EventCategoryRegionModifiersRow, InfluenceType), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(EventCategoryRegionModifiersRow, Comparison), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(EventCategoryRegionModifiersRow, ReferenceValue), EGameDBKind::Int32, EGameDBCompare::I32},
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
	constexpr FGameDBField CharacterClassesKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(CharacterClassesRow, Name)},
	};
	constexpr FGameDBField CharacterClassesColumns[] = {
		{.Name = "NameMale", .Kind = EGameDBKind::String, .Column = "NameMale", .ColumnLength = 8, .Slot = 0, .Offset = offsetof(CharacterClassesRow, NameMale)},
		{.Name = "NameFemale", .Kind = EGameDBKind::String, .Column = "NameFemale", .ColumnLength = 10, .Slot = 1, .Offset = offsetof(CharacterClassesRow, NameFemale)},
		{.Name = "TravelHygieneDayAdd", .Kind = EGameDBKind::Float, .Column = "TravelHygieneDayAdd", .ColumnLength = 19, .Slot = 2, .Offset = offsetof(CharacterClassesRow, TravelHygieneDayAdd)},
		{.Name = "UnlockScenarioType", .Kind = EGameDBKind::Ref, .Column = "UnlockScenarioType", .ColumnLength = 18, .Slot = 3, .Target = 133, .Offset = offsetof(CharacterClassesRow, UnlockScenarioType)},
	};
	constexpr FGameDBColumnName CharacterClassesColumnNames[] = {
		{"NameMale", 8},
		{"NameFemale", 10},
		{"TravelHygieneDayAdd", 19},
		{"UnlockScenarioType", 18},
	};
	constexpr FGameDBSortKey CharacterClassesSort[] = {
		{offsetof(CharacterClassesRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField EventCategoryScenarioModifiersKey[] = {
		{.Name = "ScenarioType", .Kind = EGameDBKind::Ref, .Target = 133, .Offset = offsetof(EventCategoryScenarioModifiersRow, ScenarioType)},
		{.Name = "Category", .Kind = EGameDBKind::Ref, .Target = 74, .Offset = offsetof(EventCategoryScenarioModifiersRow, Category)},
	};
	constexpr FGameDBField EventCategoryScenarioModifiersColumns[] = {
		{.Name = "Scale", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "Scale", .ColumnLength = 5, .Slot = 0, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(EventCategoryScenarioModifiersRow, Scale)},
	};
	constexpr FGameDBColumnName EventCategoryScenarioModifiersColumnNames[] = {
		{"Scale", 5},
	};
	constexpr FGameDBSortKey EventCategoryScenarioModifiersSort[] = {
		{offsetof(EventCategoryScenarioModifiersRow, ScenarioType), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(EventCategoryScenarioModifiersRow, Category), EGameDBKind::Int32, EGameDBCompare::U32},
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
	constexpr FGameDBField ScenarioEventsKey[] = {
		{.Name = "Scenario", .Kind = EGameDBKind::Ref, .Target = 133, .Offset = offsetof(ScenarioEventsRow, Scenario)},
		{.Name = "When", .Kind = EGameDBKind::Enum, .Enum = &GEScenarioEventTypeNames, .Offset = offsetof(ScenarioEventsRow, When)},
		{.Name = "Order", .Kind = EGameDBKind::Int32, .Offset = offsetof(ScenarioEventsRow, Order)},
	};
	constexpr FGameDBField ScenarioEventsColumns[] = {
		{.Name = "Script", .Kind = EGameDBKind::Ref, .Column = "Script", .ColumnLength = 6, .Slot = 0, .Target = 23, .Offset = offsetof(ScenarioEventsRow, Script)},
	};
	constexpr FGameDBColumnName ScenarioEventsColumnNames[] = {
		{"Script", 6},
	};
	constexpr FGameDBSortKey ScenarioEventsSort[] = {
		{offsetof(ScenarioEventsRow, Scenario), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(ScenarioEventsRow, When), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(ScenarioEventsRow, Order), EGameDBKind::Int32, EGameDBCompare::I32},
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
	constexpr FGameDBField ClassStatModifiersKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Ref, .Target = 148, .Offset = offsetof(ClassStatModifiersRow, Name)},
		{.Name = "Stat", .Kind = EGameDBKind::Enum, .Enum = &GEStatsNames, .Offset = offsetof(ClassStatModifiersRow, Stat)},
	};
	constexpr FGameDBField ClassStatModifiersColumns[] = {
		{.Name = "Amount", .Kind = EGameDBKind::Float, .Column = "Amount", .ColumnLength = 6, .Slot = 0, .Offset = offsetof(ClassStatModifiersRow, Amount)},
	};
	constexpr FGameDBColumnName ClassStatModifiersColumnNames[] = {
		{"Amount", 6},
	};
	constexpr FGameDBSortKey ClassStatModifiersSort[] = {
		{offsetof(ClassStatModifiersRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(ClassStatModifiersRow, Stat), EGameDBKind::Int32, EGameDBCompare::U32},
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
	constexpr FGameDBField ClassVisualVariantsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Ref, .Target = 148, .Offset = offsetof(ClassVisualVariantsRow, Name)},
		{.Name = "Visual", .Kind = EGameDBKind::Ref, .Target = 115, .Offset = offsetof(ClassVisualVariantsRow, Visual)},
	};
	constexpr FGameDBField ClassVisualVariantsColumns[] = {
		{.Name = "Draftable", .Kind = EGameDBKind::Bool, .Column = "Draftable", .ColumnLength = 9, .Slot = 0, .Offset = offsetof(ClassVisualVariantsRow, Draftable)},
	};
	constexpr FGameDBColumnName ClassVisualVariantsColumnNames[] = {
		{"Draftable", 9},
	};
	constexpr FGameDBSortKey ClassVisualVariantsSort[] = {
		{offsetof(ClassVisualVariantsRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(ClassVisualVariantsRow, Visual), EGameDBKind::Int32, EGameDBCompare::U32},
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
	constexpr FGameDBField CharacterClassesForScenariosKey[] = {
		{.Name = "Class", .Kind = EGameDBKind::Ref, .Target = 148, .Offset = offsetof(CharacterClassesForScenariosRow, Class)},
		{.Name = "Scenario", .Kind = EGameDBKind::Ref, .Target = 133, .Offset = offsetof(CharacterClassesForScenariosRow, Scenario)},
	};
	constexpr FGameDBField CharacterClassesForScenariosColumns[] = {
		{.Name = "MinAppearances", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "MinAppearances", .ColumnLength = 14, .Slot = 0, .IntLo = 0, .IntHi = 0, .Offset = offsetof(CharacterClassesForScenariosRow, MinAppearances)},
		{.Name = "MaxAppearances", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "MaxAppearances", .ColumnLength = 14, .Slot = 1, .IntLo = 0, .IntHi = 0, .Offset = offsetof(CharacterClassesForScenariosRow, MaxAppearances)},
	};
	constexpr FGameDBColumnName CharacterClassesForScenariosColumnNames[] = {
		{"MinAppearances", 14},
		{"MaxAppearances", 14},
	};
	constexpr FGameDBSortKey CharacterClassesForScenariosSort[] = {
		{offsetof(CharacterClassesForScenariosRow, Class), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(CharacterClassesForScenariosRow, Scenario), EGameDBKind::Int32, EGameDBCompare::U32},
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
	constexpr FGameDBField CollectableAnimalSpawnRegionsKey[] = {
		{.Name = "Region", .Kind = EGameDBKind::Ref, .Target = 47, .Offset = offsetof(CollectableAnimalSpawnRegionsRow, Region)},
		{.Name = "Animal", .Kind = EGameDBKind::Ref, .Target = 177, .Offset = offsetof(CollectableAnimalSpawnRegionsRow, Animal)},
	};
	constexpr FGameDBSortKey CollectableAnimalSpawnRegionsSort[] = {
		{offsetof(CollectableAnimalSpawnRegionsRow, Region), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(CollectableAnimalSpawnRegionsRow, Animal), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField GlobalScenarioTypesColumns[] = {
		{.Name = "GoneFishin", .Kind = EGameDBKind::Ref, .Column = "GoneFishin", .ColumnLength = 10, .Slot = 0, .Target = 133, .Offset = offsetof(GlobalScenarioTypesRow, GoneFishin)},
		{.Name = "LostHollow", .Kind = EGameDBKind::Ref, .Column = "LostHollow", .ColumnLength = 10, .Slot = 1, .Target = 133, .Offset = offsetof(GlobalScenarioTypesRow, LostHollow)},
		{.Name = "RedudidezaVedov", .Kind = EGameDBKind::Ref, .Column = "RedudidezaVedov", .ColumnLength = 15, .Slot = 2, .Target = 133, .Offset = offsetof(GlobalScenarioTypesRow, RedudidezaVedov)},
	};
	constexpr FGameDBColumnName GlobalScenarioTypesColumnNames[] = {
		{"GoneFishin", 10},
		{"LostHollow", 10},
		{"RedudidezaVedov", 15},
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
	constexpr FGameDBField ScenarioCharacterTypesKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(ScenarioCharacterTypesRow, Name)},
	};
	constexpr FGameDBField ScenarioCharacterTypesColumns[] = {
		{.Name = "Traits", .Kind = EGameDBKind::EnumList, .Column = "Traits", .ColumnLength = 6, .Slot = 0, .Enum = &GETraitsNames, .Offset = offsetof(ScenarioCharacterTypesRow, Traits)},
		{.Name = "AddCharacterItems", .Kind = EGameDBKind::Bool, .Column = "AddCharacterItems", .ColumnLength = 17, .Slot = 1, .Offset = offsetof(ScenarioCharacterTypesRow, AddCharacterItems)},
		{.Name = "DisplayName", .Kind = EGameDBKind::Ref, .Column = "DisplayName", .ColumnLength = 11, .Slot = 2, .Target = 127, .Offset = offsetof(ScenarioCharacterTypesRow, DisplayName)},
		{.Name = "VisualVariant", .Kind = EGameDBKind::VisualVariant, .Column = "VisualVariant_Name", .ColumnLength = 18, .Column2 = "VisualVariant_Visual", .Column2Length = 20, .Slot = 3, .Slot2 = 4, .Target = 176, .Offset = offsetof(ScenarioCharacterTypesRow, VisualVariant)},
	};
	constexpr FGameDBColumnName ScenarioCharacterTypesColumnNames[] = {
		{"Traits", 6},
		{"AddCharacterItems", 17},
		{"DisplayName", 11},
		{"VisualVariant_Name", 18},
		{"VisualVariant_Visual", 20},
	};
	constexpr FGameDBSortKey ScenarioCharacterTypesSort[] = {
		{offsetof(ScenarioCharacterTypesRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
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
		{.Name = "CameraTypes", .NameLength = 11, .Index = 1, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = CameraTypesKey, .KeyPartCount = 1, .Sort = CameraTypesSort, .SortCount = 1, .RowSize = sizeof(CameraTypesRow), .Ops = TGameDBVectorOps<GameDB, CameraTypesRow, &GameDB::CameraTypes>::Ops},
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
		{.Name = "ForlornStatusChances", .NameLength = 20, .Index = 20, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Number, .KeyParts = ForlornStatusChancesKey, .KeyPartCount = 1, .Columns = ForlornStatusChancesColumns, .ColumnCount = 1, .ColumnNames = ForlornStatusChancesColumnNames, .ColumnNameCount = 1, .Sort = ForlornStatusChancesSort, .SortCount = 1, .RowSize = sizeof(ForlornStatusChancesRow), .Ops = TGameDBVectorOps<GameDB, ForlornStatusChancesRow, &GameDB::ForlornStatusChances>::Ops},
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
		{.Name = "IllnessGroups", .NameLength = 13, .Index = 37, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = IllnessGroupsKey, .KeyPartCount = 1, .Sort = IllnessGroupsSort, .SortCount = 1, .RowSize = sizeof(IllnessGroupsRow), .Ops = TGameDBVectorOps<GameDB, IllnessGroupsRow, &GameDB::IllnessGroups>::Ops},
		{.Name = "IllnessHygieneLevels", .NameLength = 20, .Index = 38, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Number, .KeyParts = IllnessHygieneLevelsKey, .KeyPartCount = 1, .Columns = IllnessHygieneLevelsColumns, .ColumnCount = 2, .ColumnNames = IllnessHygieneLevelsColumnNames, .ColumnNameCount = 2, .Sort = IllnessHygieneLevelsSort, .SortCount = 1, .RowSize = sizeof(IllnessHygieneLevelsRow), .Ops = TGameDBVectorOps<GameDB, IllnessHygieneLevelsRow, &GameDB::IllnessHygieneLevels>::Ops},
		{.Name = "ItemShapes", .NameLength = 10, .Index = 39},
		{.Name = "PredefinedEpitaphLanguages", .NameLength = 26, .Index = 40, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = PredefinedEpitaphLanguagesKey, .KeyPartCount = 1, .Sort = PredefinedEpitaphLanguagesSort, .SortCount = 1, .RowSize = sizeof(PredefinedEpitaphLanguagesRow), .Ops = TGameDBVectorOps<GameDB, PredefinedEpitaphLanguagesRow, &GameDB::PredefinedEpitaphLanguages>::Ops},
		{.Name = "ProductionStates", .NameLength = 16, .Index = 41, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = ProductionStatesKey, .KeyPartCount = 1, .Columns = ProductionStatesColumns, .ColumnCount = 4, .ColumnNames = ProductionStatesColumnNames, .ColumnNameCount = 4, .Sort = ProductionStatesSort, .SortCount = 1, .RowSize = sizeof(ProductionStatesRow), .Ops = TGameDBVectorOps<GameDB, ProductionStatesRow, &GameDB::ProductionStates>::Ops},
		{.Name = "Quests", .NameLength = 6, .Index = 42},
		{.Name = "RaftInitialDamages", .NameLength = 18, .Index = 43, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Number, .KeyParts = RaftInitialDamagesKey, .KeyPartCount = 1, .Columns = RaftInitialDamagesColumns, .ColumnCount = 1, .ColumnNames = RaftInitialDamagesColumnNames, .ColumnNameCount = 1, .Sort = RaftInitialDamagesSort, .SortCount = 1, .RowSize = sizeof(RaftInitialDamagesRow), .Ops = TGameDBVectorOps<GameDB, RaftInitialDamagesRow, &GameDB::RaftInitialDamages>::Ops},
		{.Name = "RaftScoreCurves", .NameLength = 15, .Index = 44, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Number, .KeyParts = RaftScoreCurvesKey, .KeyPartCount = 1, .Columns = RaftScoreCurvesColumns, .ColumnCount = 1, .ColumnNames = RaftScoreCurvesColumnNames, .ColumnNameCount = 1, .Sort = RaftScoreCurvesSort, .SortCount = 1, .RowSize = sizeof(RaftScoreCurvesRow), .Ops = TGameDBVectorOps<GameDB, RaftScoreCurvesRow, &GameDB::RaftScoreCurves>::Ops},
		{.Name = "RaftScoreMultiplierCurves", .NameLength = 25, .Index = 45, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Number, .KeyParts = RaftScoreMultiplierCurvesKey, .KeyPartCount = 1, .Columns = RaftScoreMultiplierCurvesColumns, .ColumnCount = 1, .ColumnNames = RaftScoreMultiplierCurvesColumnNames, .ColumnNameCount = 1, .Sort = RaftScoreMultiplierCurvesSort, .SortCount = 1, .RowSize = sizeof(RaftScoreMultiplierCurvesRow), .Ops = TGameDBVectorOps<GameDB, RaftScoreMultiplierCurvesRow, &GameDB::RaftScoreMultiplierCurves>::Ops},
		{.Name = "Rafts", .NameLength = 5, .Index = 46, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = RaftsKey, .KeyPartCount = 1, .Columns = RaftsColumns, .ColumnCount = 11, .ColumnNames = RaftsColumnNames, .ColumnNameCount = 11, .Sort = RaftsSort, .SortCount = 1, .RowSize = sizeof(RaftsRow), .Ops = TGameDBVectorOps<GameDB, RaftsRow, &GameDB::Rafts>::Ops},
		{.Name = "Regions", .NameLength = 7, .Index = 47, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = RegionsKey, .KeyPartCount = 1, .Columns = RegionsColumns, .ColumnCount = 5, .ColumnNames = RegionsColumnNames, .ColumnNameCount = 5, .Sort = RegionsSort, .SortCount = 1, .RowSize = sizeof(RegionsRow), .Ops = TGameDBVectorOps<GameDB, RegionsRow, &GameDB::Regions>::Ops},
		{.Name = "ScenarioInventoryTypes", .NameLength = 22, .Index = 48, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = ScenarioInventoryTypesKey, .KeyPartCount = 1, .Sort = ScenarioInventoryTypesSort, .SortCount = 1, .RowSize = sizeof(ScenarioInventoryTypesRow), .Ops = TGameDBVectorOps<GameDB, ScenarioInventoryTypesRow, &GameDB::ScenarioInventoryTypes>::Ops},
		{.Name = "ScenarioStatRevealTypes", .NameLength = 23, .Index = 49, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = ScenarioStatRevealTypesKey, .KeyPartCount = 1, .Sort = ScenarioStatRevealTypesSort, .SortCount = 1, .RowSize = sizeof(ScenarioStatRevealTypesRow), .Ops = TGameDBVectorOps<GameDB, ScenarioStatRevealTypesRow, &GameDB::ScenarioStatRevealTypes>::Ops},
		{.Name = "ScenarioStatusEffectTypes", .NameLength = 25, .Index = 50, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = ScenarioStatusEffectTypesKey, .KeyPartCount = 1, .Sort = ScenarioStatusEffectTypesSort, .SortCount = 1, .RowSize = sizeof(ScenarioStatusEffectTypesRow), .Ops = TGameDBVectorOps<GameDB, ScenarioStatusEffectTypesRow, &GameDB::ScenarioStatusEffectTypes>::Ops},
		{.Name = "ScriptConstants", .NameLength = 15, .Index = 51, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = ScriptConstantsKey, .KeyPartCount = 1, .Columns = ScriptConstantsColumns, .ColumnCount = 1, .ColumnNames = ScriptConstantsColumnNames, .ColumnNameCount = 1, .Sort = ScriptConstantsSort, .SortCount = 1, .RowSize = sizeof(ScriptConstantsRow), .Ops = TGameDBVectorOps<GameDB, ScriptConstantsRow, &GameDB::ScriptConstants>::Ops},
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
		{.Name = "CollectableAnimalRegionFrequencies", .NameLength = 34, .Index = 69, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Row, .KeyParts = CollectableAnimalRegionFrequenciesKey, .KeyPartCount = 1, .Columns = CollectableAnimalRegionFrequenciesColumns, .ColumnCount = 1, .ColumnNames = CollectableAnimalRegionFrequenciesColumnNames, .ColumnNameCount = 1, .Sort = CollectableAnimalRegionFrequenciesSort, .SortCount = 1, .RowSize = sizeof(CollectableAnimalRegionFrequenciesRow), .Ops = TGameDBVectorOps<GameDB, CollectableAnimalRegionFrequenciesRow, &GameDB::CollectableAnimalRegionFrequencies>::Ops},
		{.Name = "CommunityChallengePeriodSettings", .NameLength = 32, .Index = 70},
		{.Name = "CommunityGoalChallenges", .NameLength = 23, .Index = 71},
		{.Name = "DifficultySettings", .NameLength = 18, .Index = 72, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Enum, .KeyParts = DifficultySettingsKey, .KeyPartCount = 1, .Columns = DifficultySettingsColumns, .ColumnCount = 6, .ColumnNames = DifficultySettingsColumnNames, .ColumnNameCount = 6, .Sort = DifficultySettingsSort, .SortCount = 1, .RowSize = sizeof(DifficultySettingsRow), .Ops = TGameDBVectorOps<GameDB, DifficultySettingsRow, &GameDB::DifficultySettings>::Ops},
		{.Name = "EpitaphGroupsTable", .NameLength = 18, .Index = 73, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = EpitaphGroupsTableKey, .KeyPartCount = 1, .Columns = EpitaphGroupsTableColumns, .ColumnCount = 1, .ColumnNames = EpitaphGroupsTableColumnNames, .ColumnNameCount = 1, .Sort = EpitaphGroupsTableSort, .SortCount = 1, .RowSize = sizeof(EpitaphGroupsTableRow), .Ops = TGameDBVectorOps<GameDB, EpitaphGroupsTableRow, &GameDB::EpitaphGroupsTable>::Ops},
		{.Name = "EventCategories", .NameLength = 15, .Index = 74, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = EventCategoriesKey, .KeyPartCount = 1, .Columns = EventCategoriesColumns, .ColumnCount = 7, .ColumnNames = EventCategoriesColumnNames, .ColumnNameCount = 7, .Sort = EventCategoriesSort, .SortCount = 1, .RowSize = sizeof(EventCategoriesRow), .Ops = TGameDBVectorOps<GameDB, EventCategoriesRow, &GameDB::EventCategories>::Ops},
		{.Name = "GalleryItems", .NameLength = 12, .Index = 75, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = GalleryItemsKey, .KeyPartCount = 1, .Columns = GalleryItemsColumns, .ColumnCount = 2, .ColumnNames = GalleryItemsColumnNames, .ColumnNameCount = 2, .Sort = GalleryItemsSort, .SortCount = 1, .RowSize = sizeof(GalleryItemsRow), .Ops = TGameDBVectorOps<GameDB, GalleryItemsRow, &GameDB::GalleryItems>::Ops},
		{.Name = "GlobalContractModifierSettings", .NameLength = 30, .Index = 76, .bSingle = true},
		{.Name = "GlobalDefaults", .NameLength = 14, .Index = 77, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalDefaultsColumns, .ColumnCount = 1, .ColumnNames = GlobalDefaultsColumnNames, .ColumnNameCount = 1, .RowSize = sizeof(GlobalDefaultsRow), .Ops = TGameDBSingleOps<GameDB, GlobalDefaultsRow, &GameDB::GlobalDefaults>::Ops},
		{.Name = "GlobalGoldFeverSettings", .NameLength = 23, .Index = 78, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalGoldFeverSettingsColumns, .ColumnCount = 2, .ColumnNames = GlobalGoldFeverSettingsColumnNames, .ColumnNameCount = 2, .RowSize = sizeof(GlobalGoldFeverSettingsRow), .Ops = TGameDBSingleOps<GameDB, GlobalGoldFeverSettingsRow, &GameDB::GlobalGoldFeverSettings>::Ops},
		{.Name = "GlobalNotificationSettings", .NameLength = 26, .Index = 79, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalNotificationSettingsColumns, .ColumnCount = 1, .ColumnNames = GlobalNotificationSettingsColumnNames, .ColumnNameCount = 1, .RowSize = sizeof(GlobalNotificationSettingsRow), .Ops = TGameDBSingleOps<GameDB, GlobalNotificationSettingsRow, &GameDB::GlobalNotificationSettings>::Ops},
		{.Name = "GlobalRestSettings", .NameLength = 18, .Index = 80, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalRestSettingsColumns, .ColumnCount = 1, .ColumnNames = GlobalRestSettingsColumnNames, .ColumnNameCount = 1, .RowSize = sizeof(GlobalRestSettingsRow), .Ops = TGameDBSingleOps<GameDB, GlobalRestSettingsRow, &GameDB::GlobalRestSettings>::Ops},
		{.Name = "GlobalSkillCheckSettings", .NameLength = 24, .Index = 81, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalSkillCheckSettingsColumns, .ColumnCount = 4, .ColumnNames = GlobalSkillCheckSettingsColumnNames, .ColumnNameCount = 4, .RowSize = sizeof(GlobalSkillCheckSettingsRow), .Ops = TGameDBSingleOps<GameDB, GlobalSkillCheckSettingsRow, &GameDB::GlobalSkillCheckSettings>::Ops},
		{.Name = "GlobalStatChangeTypes", .NameLength = 21, .Index = 82, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalStatChangeTypesColumns, .ColumnCount = 1, .ColumnNames = GlobalStatChangeTypesColumnNames, .ColumnNameCount = 1, .RowSize = sizeof(GlobalStatChangeTypesRow), .Ops = TGameDBSingleOps<GameDB, GlobalStatChangeTypesRow, &GameDB::GlobalStatChangeTypes>::Ops},
		{.Name = "GlobalTraitSettings", .NameLength = 19, .Index = 83, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalTraitSettingsColumns, .ColumnCount = 4, .ColumnNames = GlobalTraitSettingsColumnNames, .ColumnNameCount = 4, .RowSize = sizeof(GlobalTraitSettingsRow), .Ops = TGameDBSingleOps<GameDB, GlobalTraitSettingsRow, &GameDB::GlobalTraitSettings>::Ops},
		{.Name = "HuntingAnimals", .NameLength = 14, .Index = 84, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = HuntingAnimalsKey, .KeyPartCount = 1, .Columns = HuntingAnimalsColumns, .ColumnCount = 11, .ColumnNames = HuntingAnimalsColumnNames, .ColumnNameCount = 11, .Sort = HuntingAnimalsSort, .SortCount = 1, .RowSize = sizeof(HuntingAnimalsRow), .Ops = TGameDBVectorOps<GameDB, HuntingAnimalsRow, &GameDB::HuntingAnimals>::Ops},
		{.Name = "NotificationGroups", .NameLength = 18, .Index = 85, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = NotificationGroupsKey, .KeyPartCount = 1, .Columns = NotificationGroupsColumns, .ColumnCount = 4, .ColumnNames = NotificationGroupsColumnNames, .ColumnNameCount = 4, .Sort = NotificationGroupsSort, .SortCount = 1, .RowSize = sizeof(NotificationGroupsRow), .Ops = TGameDBVectorOps<GameDB, NotificationGroupsRow, &GameDB::NotificationGroups>::Ops},
		{.Name = "QuestVariables", .NameLength = 14, .Index = 86},
		{.Name = "RaftSpeedCurves", .NameLength = 15, .Index = 87, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = RaftSpeedCurvesKey, .KeyPartCount = 2, .Columns = RaftSpeedCurvesColumns, .ColumnCount = 1, .ColumnNames = RaftSpeedCurvesColumnNames, .ColumnNameCount = 1, .Sort = RaftSpeedCurvesSort, .SortCount = 2, .RowSize = sizeof(RaftSpeedCurvesRow), .Ops = TGameDBVectorOps<GameDB, RaftSpeedCurvesRow, &GameDB::RaftSpeedCurves>::Ops},
		{.Name = "RaftSpeedTimerMultipliers", .NameLength = 25, .Index = 88, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = RaftSpeedTimerMultipliersKey, .KeyPartCount = 2, .Columns = RaftSpeedTimerMultipliersColumns, .ColumnCount = 1, .ColumnNames = RaftSpeedTimerMultipliersColumnNames, .ColumnNameCount = 1, .Sort = RaftSpeedTimerMultipliersSort, .SortCount = 2, .RowSize = sizeof(RaftSpeedTimerMultipliersRow), .Ops = TGameDBVectorOps<GameDB, RaftSpeedTimerMultipliersRow, &GameDB::RaftSpeedTimerMultipliers>::Ops},
		{.Name = "RiverCaulkFilters", .NameLength = 17, .Index = 89, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Enum, .KeyParts = RiverCaulkFiltersKey, .KeyPartCount = 1, .Columns = RiverCaulkFiltersColumns, .ColumnCount = 9, .ColumnNames = RiverCaulkFiltersColumnNames, .ColumnNameCount = 9, .Sort = RiverCaulkFiltersSort, .SortCount = 1, .RowSize = sizeof(RiverCaulkFiltersRow), .Ops = TGameDBVectorOps<GameDB, RiverCaulkFiltersRow, &GameDB::RiverCaulkFilters>::Ops},
		{.Name = "RiverCrossings", .NameLength = 14, .Index = 90, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = RiverCrossingsKey, .KeyPartCount = 1, .Columns = RiverCrossingsColumns, .ColumnCount = 29, .ColumnNames = RiverCrossingsColumnNames, .ColumnNameCount = 29, .Sort = RiverCrossingsSort, .SortCount = 1, .RowSize = sizeof(RiverCrossingsRow), .Ops = TGameDBVectorOps<GameDB, RiverCrossingsRow, &GameDB::RiverCrossings>::Ops},
		{.Name = "RiverCurrentRanges", .NameLength = 18, .Index = 91, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = RiverCurrentRangesKey, .KeyPartCount = 2, .Sort = RiverCurrentRangesSort, .SortCount = 2, .RowSize = sizeof(RiverCurrentRangesRow), .Ops = TGameDBVectorOps<GameDB, RiverCurrentRangesRow, &GameDB::RiverCurrentRanges>::Ops},
		{.Name = "RiverFordFilters", .NameLength = 16, .Index = 92, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Enum, .KeyParts = RiverFordFiltersKey, .KeyPartCount = 1, .Columns = RiverFordFiltersColumns, .ColumnCount = 9, .ColumnNames = RiverFordFiltersColumnNames, .ColumnNameCount = 9, .Sort = RiverFordFiltersSort, .SortCount = 1, .RowSize = sizeof(RiverFordFiltersRow), .Ops = TGameDBVectorOps<GameDB, RiverFordFiltersRow, &GameDB::RiverFordFilters>::Ops},
		{.Name = "ScenarioCharacterStatuses", .NameLength = 25, .Index = 93, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = ScenarioCharacterStatusesKey, .KeyPartCount = 1, .Columns = ScenarioCharacterStatusesColumns, .ColumnCount = 2, .ColumnNames = ScenarioCharacterStatusesColumnNames, .ColumnNameCount = 2, .Sort = ScenarioCharacterStatusesSort, .SortCount = 1, .RowSize = sizeof(ScenarioCharacterStatusesRow), .Ops = TGameDBVectorOps<GameDB, ScenarioCharacterStatusesRow, &GameDB::ScenarioCharacterStatuses>::Ops},
		{.Name = "Shops", .NameLength = 5, .Index = 94},
		{.Name = "SkillCheckStatImprovementChances", .NameLength = 32, .Index = 95, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = SkillCheckStatImprovementChancesKey, .KeyPartCount = 2, .Columns = SkillCheckStatImprovementChancesColumns, .ColumnCount = 2, .ColumnNames = SkillCheckStatImprovementChancesColumnNames, .ColumnNameCount = 2, .Sort = SkillCheckStatImprovementChancesSort, .SortCount = 2, .RowSize = sizeof(SkillCheckStatImprovementChancesRow), .Ops = TGameDBVectorOps<GameDB, SkillCheckStatImprovementChancesRow, &GameDB::SkillCheckStatImprovementChances>::Ops},
		{.Name = "TravelDialogEvents", .NameLength = 18, .Index = 96, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Row, .KeyParts = TravelDialogEventsKey, .KeyPartCount = 1, .Sort = TravelDialogEventsSort, .SortCount = 1, .RowSize = sizeof(TravelDialogEventsRow), .Ops = TGameDBVectorOps<GameDB, TravelDialogEventsRow, &GameDB::TravelDialogEvents>::Ops},
		{.Name = "WagonGrids", .NameLength = 10, .Index = 97},
		{.Name = "ContractBountyConditions", .NameLength = 24, .Index = 98},
		{.Name = "ContractModifiers", .NameLength = 17, .Index = 99},
		{.Name = "DebugEvents", .NameLength = 11, .Index = 100},
		{.Name = "EventTagFilterGroups", .NameLength = 20, .Index = 101, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = EventTagFilterGroupsKey, .KeyPartCount = 2, .Columns = EventTagFilterGroupsColumns, .ColumnCount = 1, .ColumnNames = EventTagFilterGroupsColumnNames, .ColumnNameCount = 1, .Sort = EventTagFilterGroupsSort, .SortCount = 2, .RowSize = sizeof(EventTagFilterGroupsRow), .Ops = TGameDBVectorOps<GameDB, EventTagFilterGroupsRow, &GameDB::EventTagFilterGroups>::Ops},
		{.Name = "GlobalGalleryItems", .NameLength = 18, .Index = 102, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalGalleryItemsColumns, .ColumnCount = 1, .ColumnNames = GlobalGalleryItemsColumnNames, .ColumnNameCount = 1, .RowSize = sizeof(GlobalGalleryItemsRow), .Ops = TGameDBSingleOps<GameDB, GlobalGalleryItemsRow, &GameDB::GlobalGalleryItems>::Ops},
		{.Name = "LocationServices", .NameLength = 16, .Index = 103, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = LocationServicesKey, .KeyPartCount = 1, .Columns = LocationServicesColumns, .ColumnCount = 2, .ColumnNames = LocationServicesColumnNames, .ColumnNameCount = 2, .Sort = LocationServicesSort, .SortCount = 1, .RowSize = sizeof(LocationServicesRow), .Ops = TGameDBVectorOps<GameDB, LocationServicesRow, &GameDB::LocationServices>::Ops},
		{.Name = "Paces", .NameLength = 5, .Index = 104, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Enum, .KeyParts = PacesKey, .KeyPartCount = 1, .Columns = PacesColumns, .ColumnCount = 11, .ColumnNames = PacesColumnNames, .ColumnNameCount = 11, .Sort = PacesSort, .SortCount = 1, .RowSize = sizeof(PacesRow), .Ops = TGameDBVectorOps<GameDB, PacesRow, &GameDB::Paces>::Ops},
		{.Name = "QuestStartEvents", .NameLength = 16, .Index = 105},
		{.Name = "Rations", .NameLength = 7, .Index = 106, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Enum, .KeyParts = RationsKey, .KeyPartCount = 1, .Columns = RationsColumns, .ColumnCount = 4, .ColumnNames = RationsColumnNames, .ColumnNameCount = 4, .Sort = RationsSort, .SortCount = 1, .RowSize = sizeof(RationsRow), .Ops = TGameDBVectorOps<GameDB, RationsRow, &GameDB::Rations>::Ops},
		{.Name = "RiverCurrentDisplayNames", .NameLength = 24, .Index = 107, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Enum, .KeyParts = RiverCurrentDisplayNamesKey, .KeyPartCount = 1, .Columns = RiverCurrentDisplayNamesColumns, .ColumnCount = 1, .ColumnNames = RiverCurrentDisplayNamesColumnNames, .ColumnNameCount = 1, .Sort = RiverCurrentDisplayNamesSort, .SortCount = 1, .RowSize = sizeof(RiverCurrentDisplayNamesRow), .Ops = TGameDBVectorOps<GameDB, RiverCurrentDisplayNamesRow, &GameDB::RiverCurrentDisplayNames>::Ops},
		{.Name = "RiverSurfaceDisplayNames", .NameLength = 24, .Index = 108, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Enum, .KeyParts = RiverSurfaceDisplayNamesKey, .KeyPartCount = 1, .Columns = RiverSurfaceDisplayNamesColumns, .ColumnCount = 1, .ColumnNames = RiverSurfaceDisplayNamesColumnNames, .ColumnNameCount = 1, .Sort = RiverSurfaceDisplayNamesSort, .SortCount = 1, .RowSize = sizeof(RiverSurfaceDisplayNamesRow), .Ops = TGameDBVectorOps<GameDB, RiverSurfaceDisplayNamesRow, &GameDB::RiverSurfaceDisplayNames>::Ops},
		{.Name = "SettingsDefaults", .NameLength = 16, .Index = 109, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = SettingsDefaultsKey, .KeyPartCount = 2, .Columns = SettingsDefaultsColumns, .ColumnCount = 1, .ColumnNames = SettingsDefaultsColumnNames, .ColumnNameCount = 1, .Sort = SettingsDefaultsSort, .SortCount = 2, .RowSize = sizeof(SettingsDefaultsRow), .Ops = TGameDBVectorOps<GameDB, SettingsDefaultsRow, &GameDB::SettingsDefaults>::Ops},
		{.Name = "StatSettings", .NameLength = 12, .Index = 110, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Enum, .KeyParts = StatSettingsKey, .KeyPartCount = 1, .Columns = StatSettingsColumns, .ColumnCount = 3, .ColumnNames = StatSettingsColumnNames, .ColumnNameCount = 3, .Sort = StatSettingsSort, .SortCount = 1, .RowSize = sizeof(StatSettingsRow), .Ops = TGameDBVectorOps<GameDB, StatSettingsRow, &GameDB::StatSettings>::Ops},
		{.Name = "TraitEvolutionConfigs", .NameLength = 21, .Index = 111, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = TraitEvolutionConfigsKey, .KeyPartCount = 2, .Columns = TraitEvolutionConfigsColumns, .ColumnCount = 6, .ColumnNames = TraitEvolutionConfigsColumnNames, .ColumnNameCount = 6, .Sort = TraitEvolutionConfigsSort, .SortCount = 2, .RowSize = sizeof(TraitEvolutionConfigsRow), .Ops = TGameDBVectorOps<GameDB, TraitEvolutionConfigsRow, &GameDB::TraitEvolutionConfigs>::Ops},
		{.Name = "TraitExclusions", .NameLength = 15, .Index = 112, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = TraitExclusionsKey, .KeyPartCount = 2, .Sort = TraitExclusionsSort, .SortCount = 2, .RowSize = sizeof(TraitExclusionsRow), .Ops = TGameDBVectorOps<GameDB, TraitExclusionsRow, &GameDB::TraitExclusions>::Ops},
		{.Name = "WeatherProfiles", .NameLength = 15, .Index = 113, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = WeatherProfilesKey, .KeyPartCount = 1, .Columns = WeatherProfilesColumns, .ColumnCount = 3, .ColumnNames = WeatherProfilesColumnNames, .ColumnNameCount = 3, .Sort = WeatherProfilesSort, .SortCount = 1, .RowSize = sizeof(WeatherProfilesRow), .Ops = TGameDBVectorOps<GameDB, WeatherProfilesRow, &GameDB::WeatherProfiles>::Ops},
		{.Name = "WeatherSpecificEvents", .NameLength = 21, .Index = 114, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = WeatherSpecificEventsKey, .KeyPartCount = 1, .Columns = WeatherSpecificEventsColumns, .ColumnCount = 3, .ColumnNames = WeatherSpecificEventsColumnNames, .ColumnNameCount = 3, .Sort = WeatherSpecificEventsSort, .SortCount = 1, .RowSize = sizeof(WeatherSpecificEventsRow), .Ops = TGameDBVectorOps<GameDB, WeatherSpecificEventsRow, &GameDB::WeatherSpecificEvents>::Ops},
		{.Name = "CharacterVisualDetails", .NameLength = 22, .Index = 115, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = CharacterVisualDetailsKey, .KeyPartCount = 1, .Columns = CharacterVisualDetailsColumns, .ColumnCount = 3, .ColumnNames = CharacterVisualDetailsColumnNames, .ColumnNameCount = 3, .Sort = CharacterVisualDetailsSort, .SortCount = 1, .RowSize = sizeof(CharacterVisualDetailsRow), .Ops = TGameDBVectorOps<GameDB, CharacterVisualDetailsRow, &GameDB::CharacterVisualDetails>::Ops},
		{.Name = "DebugCharacterStatusStats", .NameLength = 25, .Index = 116},
		{.Name = "EventCategoryEvents", .NameLength = 19, .Index = 117, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = EventCategoryEventsKey, .KeyPartCount = 2, .Columns = EventCategoryEventsColumns, .ColumnCount = 6, .ColumnNames = EventCategoryEventsColumnNames, .ColumnNameCount = 6, .Sort = EventCategoryEventsSort, .SortCount = 2, .RowSize = sizeof(EventCategoryEventsRow), .Ops = TGameDBVectorOps<GameDB, EventCategoryEventsRow, &GameDB::EventCategoryEvents>::Ops},
		{.Name = "GlobalCameras", .NameLength = 13, .Index = 118, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalCamerasColumns, .ColumnCount = 4, .ColumnNames = GlobalCamerasColumnNames, .ColumnNameCount = 4, .RowSize = sizeof(GlobalCamerasRow), .Ops = TGameDBSingleOps<GameDB, GlobalCamerasRow, &GameDB::GlobalCameras>::Ops},
		{.Name = "GuidebookChapters", .NameLength = 17, .Index = 119, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = GuidebookChaptersKey, .KeyPartCount = 1, .Columns = GuidebookChaptersColumns, .ColumnCount = 4, .ColumnNames = GuidebookChaptersColumnNames, .ColumnNameCount = 4, .Sort = GuidebookChaptersSort, .SortCount = 1, .RowSize = sizeof(GuidebookChaptersRow), .Ops = TGameDBVectorOps<GameDB, GuidebookChaptersRow, &GameDB::GuidebookChapters>::Ops},
		{.Name = "HuntingAnimalsGroupMembers", .NameLength = 26, .Index = 120, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = HuntingAnimalsGroupMembersKey, .KeyPartCount = 2, .Sort = HuntingAnimalsGroupMembersSort, .SortCount = 2, .RowSize = sizeof(HuntingAnimalsGroupMembersRow), .Ops = TGameDBVectorOps<GameDB, HuntingAnimalsGroupMembersRow, &GameDB::HuntingAnimalsGroupMembers>::Ops},
		{.Name = "ScenarioStatReveals", .NameLength = 19, .Index = 121, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = ScenarioStatRevealsKey, .KeyPartCount = 2, .Columns = ScenarioStatRevealsColumns, .ColumnCount = 1, .ColumnNames = ScenarioStatRevealsColumnNames, .ColumnNameCount = 1, .Sort = ScenarioStatRevealsSort, .SortCount = 2, .RowSize = sizeof(ScenarioStatRevealsRow), .Ops = TGameDBVectorOps<GameDB, ScenarioStatRevealsRow, &GameDB::ScenarioStatReveals>::Ops},
		{.Name = "SkillCheckDifficultyShifts", .NameLength = 26, .Index = 122, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = SkillCheckDifficultyShiftsKey, .KeyPartCount = 2, .Columns = SkillCheckDifficultyShiftsColumns, .ColumnCount = 1, .ColumnNames = SkillCheckDifficultyShiftsColumnNames, .ColumnNameCount = 1, .Sort = SkillCheckDifficultyShiftsSort, .SortCount = 2, .RowSize = sizeof(SkillCheckDifficultyShiftsRow), .Ops = TGameDBVectorOps<GameDB, SkillCheckDifficultyShiftsRow, &GameDB::SkillCheckDifficultyShifts>::Ops},
		{.Name = "StatChangeVisuals", .NameLength = 17, .Index = 123, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = StatChangeVisualsKey, .KeyPartCount = 3, .Columns = StatChangeVisualsColumns, .ColumnCount = 1, .ColumnNames = StatChangeVisualsColumnNames, .ColumnNameCount = 1, .Sort = StatChangeVisualsSort, .SortCount = 3, .RowSize = sizeof(StatChangeVisualsRow), .Ops = TGameDBVectorOps<GameDB, StatChangeVisualsRow, &GameDB::StatChangeVisuals>::Ops},
		{.Name = "TraitStatCaps", .NameLength = 13, .Index = 124, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = TraitStatCapsKey, .KeyPartCount = 2, .Columns = TraitStatCapsColumns, .ColumnCount = 2, .ColumnNames = TraitStatCapsColumnNames, .ColumnNameCount = 2, .Sort = TraitStatCapsSort, .SortCount = 2, .RowSize = sizeof(TraitStatCapsRow), .Ops = TGameDBVectorOps<GameDB, TraitStatCapsRow, &GameDB::TraitStatCaps>::Ops},
		{.Name = "TraitStatModifiers", .NameLength = 18, .Index = 125, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = TraitStatModifiersKey, .KeyPartCount = 2, .Columns = TraitStatModifiersColumns, .ColumnCount = 1, .ColumnNames = TraitStatModifiersColumnNames, .ColumnNameCount = 1, .Sort = TraitStatModifiersSort, .SortCount = 2, .RowSize = sizeof(TraitStatModifiersRow), .Ops = TGameDBVectorOps<GameDB, TraitStatModifiersRow, &GameDB::TraitStatModifiers>::Ops},
		{.Name = "WaypointConnections", .NameLength = 19, .Index = 126, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = WaypointConnectionsKey, .KeyPartCount = 3, .Sort = WaypointConnectionsSort, .SortCount = 3, .RowSize = sizeof(WaypointConnectionsRow), .Ops = TGameDBVectorOps<GameDB, WaypointConnectionsRow, &GameDB::WaypointConnections>::Ops},
		{.Name = "CharacterNames", .NameLength = 14, .Index = 127, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = CharacterNamesKey, .KeyPartCount = 1, .Columns = CharacterNamesColumns, .ColumnCount = 7, .ColumnNames = CharacterNamesColumnNames, .ColumnNameCount = 7, .Sort = CharacterNamesSort, .SortCount = 1, .RowSize = sizeof(CharacterNamesRow), .Ops = TGameDBVectorOps<GameDB, CharacterNamesRow, &GameDB::CharacterNames>::Ops},
		{.Name = "EventCategoryModifiers", .NameLength = 22, .Index = 128, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = EventCategoryModifiersKey, .KeyPartCount = 4, .Columns = EventCategoryModifiersColumns, .ColumnCount = 2, .ColumnNames = EventCategoryModifiersColumnNames, .ColumnNameCount = 2, .Sort = EventCategoryModifiersSort, .SortCount = 4, .RowSize = sizeof(EventCategoryModifiersRow), .Ops = TGameDBVectorOps<GameDB, EventCategoryModifiersRow, &GameDB::EventCategoryModifiers>::Ops},
		{.Name = "Locations", .NameLength = 9, .Index = 129, .bDeclared = true},
		{.Name = "Notifications", .NameLength = 13, .Index = 130, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = NotificationsKey, .KeyPartCount = 1, .Columns = NotificationsColumns, .ColumnCount = 4, .ColumnNames = NotificationsColumnNames, .ColumnNameCount = 4, .Sort = NotificationsSort, .SortCount = 1, .RowSize = sizeof(NotificationsRow), .Ops = TGameDBVectorOps<GameDB, NotificationsRow, &GameDB::Notifications>::Ops},
		{.Name = "PredefinedEpitaphs", .NameLength = 18, .Index = 131, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = PredefinedEpitaphsKey, .KeyPartCount = 1, .Columns = PredefinedEpitaphsColumns, .ColumnCount = 4, .ColumnNames = PredefinedEpitaphsColumnNames, .ColumnNameCount = 4, .Sort = PredefinedEpitaphsSort, .SortCount = 1, .RowSize = sizeof(PredefinedEpitaphsRow), .Ops = TGameDBVectorOps<GameDB, PredefinedEpitaphsRow, &GameDB::PredefinedEpitaphs>::Ops},
		{.Name = "ScenarioCharacterStatusStats", .NameLength = 28, .Index = 132, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = ScenarioCharacterStatusStatsKey, .KeyPartCount = 2, .Columns = ScenarioCharacterStatusStatsColumns, .ColumnCount = 3, .ColumnNames = ScenarioCharacterStatusStatsColumnNames, .ColumnNameCount = 3, .Sort = ScenarioCharacterStatusStatsSort, .SortCount = 2, .RowSize = sizeof(ScenarioCharacterStatusStatsRow), .Ops = TGameDBVectorOps<GameDB, ScenarioCharacterStatusStatsRow, &GameDB::ScenarioCharacterStatusStats>::Ops},
		{.Name = "ScenarioTypes", .NameLength = 13, .Index = 133, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = ScenarioTypesKey, .KeyPartCount = 1, .Columns = ScenarioTypesColumns, .ColumnCount = 6, .ColumnNames = ScenarioTypesColumnNames, .ColumnNameCount = 6, .Sort = ScenarioTypesSort, .SortCount = 1, .RowSize = sizeof(ScenarioTypesRow), .Ops = TGameDBVectorOps<GameDB, ScenarioTypesRow, &GameDB::ScenarioTypes>::Ops},
		{.Name = "StatusEffects", .NameLength = 13, .Index = 134, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = StatusEffectsKey, .KeyPartCount = 1, .Columns = StatusEffectsColumns, .ColumnCount = 8, .ColumnNames = StatusEffectsColumnNames, .ColumnNameCount = 8, .Sort = StatusEffectsSort, .SortCount = 1, .RowSize = sizeof(StatusEffectsRow), .Ops = TGameDBVectorOps<GameDB, StatusEffectsRow, &GameDB::StatusEffects>::Ops},
		{.Name = "TraitStatAdjustScales", .NameLength = 21, .Index = 135, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = TraitStatAdjustScalesKey, .KeyPartCount = 3, .Columns = TraitStatAdjustScalesColumns, .ColumnCount = 3, .ColumnNames = TraitStatAdjustScalesColumnNames, .ColumnNameCount = 3, .Sort = TraitStatAdjustScalesSort, .SortCount = 3, .RowSize = sizeof(TraitStatAdjustScalesRow), .Ops = TGameDBVectorOps<GameDB, TraitStatAdjustScalesRow, &GameDB::TraitStatAdjustScales>::Ops},
		{.Name = "WeatherBannedEvents", .NameLength = 19, .Index = 136, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = WeatherBannedEventsKey, .KeyPartCount = 2, .Sort = WeatherBannedEventsSort, .SortCount = 2, .RowSize = sizeof(WeatherBannedEventsRow), .Ops = TGameDBVectorOps<GameDB, WeatherBannedEventsRow, &GameDB::WeatherBannedEvents>::Ops},
		{.Name = "WeatherMinigameBadLookings", .NameLength = 26, .Index = 137, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = WeatherMinigameBadLookingsKey, .KeyPartCount = 2, .Sort = WeatherMinigameBadLookingsSort, .SortCount = 2, .RowSize = sizeof(WeatherMinigameBadLookingsRow), .Ops = TGameDBVectorOps<GameDB, WeatherMinigameBadLookingsRow, &GameDB::WeatherMinigameBadLookings>::Ops},
		{.Name = "CollectableAnimalScenarioFrequencies", .NameLength = 36, .Index = 138, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Row, .KeyParts = CollectableAnimalScenarioFrequenciesKey, .KeyPartCount = 1, .Columns = CollectableAnimalScenarioFrequenciesColumns, .ColumnCount = 1, .ColumnNames = CollectableAnimalScenarioFrequenciesColumnNames, .ColumnNameCount = 1, .Sort = CollectableAnimalScenarioFrequenciesSort, .SortCount = 1, .RowSize = sizeof(CollectableAnimalScenarioFrequenciesRow), .Ops = TGameDBVectorOps<GameDB, CollectableAnimalScenarioFrequenciesRow, &GameDB::CollectableAnimalScenarioFrequencies>::Ops},
		{.Name = "EventCategoryRegionModifiers", .NameLength = 28, .Index = 139, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = EventCategoryRegionModifiersKey, .KeyPartCount = 5, .Columns = EventCategoryRegionModifiersColumns, .ColumnCount = 2, .ColumnNames = EventCategoryRegionModifiersColumnNames, .ColumnNameCount = 2, .Sort = EventCategoryRegionModifiersSort, .SortCount = 5, .RowSize = sizeof(EventCategoryRegionModifiersRow), .Ops = TGameDBVectorOps<GameDB, EventCategoryRegionModifiersRow, &GameDB::EventCategoryRegionModifiers>::Ops},
		{.Name = "GlobalGravestones", .NameLength = 17, .Index = 140, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalGravestonesColumns, .ColumnCount = 12, .ColumnNames = GlobalGravestonesColumnNames, .ColumnNameCount = 12, .RowSize = sizeof(GlobalGravestonesRow), .Ops = TGameDBSingleOps<GameDB, GlobalGravestonesRow, &GameDB::GlobalGravestones>::Ops},
		{.Name = "GuidebookPages", .NameLength = 14, .Index = 141, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = GuidebookPagesKey, .KeyPartCount = 1, .Columns = GuidebookPagesColumns, .ColumnCount = 3, .ColumnNames = GuidebookPagesColumnNames, .ColumnNameCount = 3, .Sort = GuidebookPagesSort, .SortCount = 1, .RowSize = sizeof(GuidebookPagesRow), .Ops = TGameDBVectorOps<GameDB, GuidebookPagesRow, &GameDB::GuidebookPages>::Ops},
		{.Name = "StatusEffectDurations", .NameLength = 21, .Index = 142, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Row, .KeyParts = StatusEffectDurationsKey, .KeyPartCount = 1, .Columns = StatusEffectDurationsColumns, .ColumnCount = 9, .ColumnNames = StatusEffectDurationsColumnNames, .ColumnNameCount = 9, .Sort = StatusEffectDurationsSort, .SortCount = 1, .RowSize = sizeof(StatusEffectDurationsRow), .Ops = TGameDBVectorOps<GameDB, StatusEffectDurationsRow, &GameDB::StatusEffectDurations>::Ops},
		{.Name = "Waypoints", .NameLength = 9, .Index = 143, .bDeclared = true},
		{.Name = "WeatherForRegions", .NameLength = 17, .Index = 144, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = WeatherForRegionsKey, .KeyPartCount = 3, .Columns = WeatherForRegionsColumns, .ColumnCount = 5, .ColumnNames = WeatherForRegionsColumnNames, .ColumnNameCount = 5, .Sort = WeatherForRegionsSort, .SortCount = 3, .RowSize = sizeof(WeatherForRegionsRow), .Ops = TGameDBVectorOps<GameDB, WeatherForRegionsRow, &GameDB::WeatherForRegions>::Ops},
		{.Name = "IllnessGroupValues", .NameLength = 18, .Index = 145, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = IllnessGroupValuesKey, .KeyPartCount = 2, .Sort = IllnessGroupValuesSort, .SortCount = 2, .RowSize = sizeof(IllnessGroupValuesRow), .Ops = TGameDBVectorOps<GameDB, IllnessGroupValuesRow, &GameDB::IllnessGroupValues>::Ops},
		{.Name = "ScenarioStatusEffects", .NameLength = 21, .Index = 146, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = ScenarioStatusEffectsKey, .KeyPartCount = 2, .Columns = ScenarioStatusEffectsColumns, .ColumnCount = 1, .ColumnNames = ScenarioStatusEffectsColumnNames, .ColumnNameCount = 1, .Sort = ScenarioStatusEffectsSort, .SortCount = 2, .RowSize = sizeof(ScenarioStatusEffectsRow), .Ops = TGameDBVectorOps<GameDB, ScenarioStatusEffectsRow, &GameDB::ScenarioStatusEffects>::Ops},
		{.Name = "WaypointsForAchievements", .NameLength = 24, .Index = 147, .bDeclared = true},
		{.Name = "CharacterClasses", .NameLength = 16, .Index = 148, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = CharacterClassesKey, .KeyPartCount = 1, .Columns = CharacterClassesColumns, .ColumnCount = 4, .ColumnNames = CharacterClassesColumnNames, .ColumnNameCount = 4, .Sort = CharacterClassesSort, .SortCount = 1, .RowSize = sizeof(CharacterClassesRow), .Ops = TGameDBVectorOps<GameDB, CharacterClassesRow, &GameDB::CharacterClasses>::Ops},
		{.Name = "EventCategoryScenarioModifiers", .NameLength = 30, .Index = 149, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = EventCategoryScenarioModifiersKey, .KeyPartCount = 2, .Columns = EventCategoryScenarioModifiersColumns, .ColumnCount = 1, .ColumnNames = EventCategoryScenarioModifiersColumnNames, .ColumnNameCount = 1, .Sort = EventCategoryScenarioModifiersSort, .SortCount = 2, .RowSize = sizeof(EventCategoryScenarioModifiersRow), .Ops = TGameDBVectorOps<GameDB, EventCategoryScenarioModifiersRow, &GameDB::EventCategoryScenarioModifiers>::Ops},
		{.Name = "HuntingWaypoints", .NameLength = 16, .Index = 150, .bDeclared = true},
		{.Name = "LocationEvents", .NameLength = 14, .Index = 151, .bDeclared = true},
		{.Name = "LocationRiverCrossings", .NameLength = 22, .Index = 152, .bDeclared = true},
		{.Name = "NotificationOneOffs", .NameLength = 19, .Index = 153, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = NotificationOneOffsKey, .KeyPartCount = 2, .Columns = NotificationOneOffsColumns, .ColumnCount = 1, .ColumnNames = NotificationOneOffsColumnNames, .ColumnNameCount = 1, .Sort = NotificationOneOffsSort, .SortCount = 2, .RowSize = sizeof(NotificationOneOffsRow), .Ops = TGameDBVectorOps<GameDB, NotificationOneOffsRow, &GameDB::NotificationOneOffs>::Ops},
		{.Name = "NotificationRecurrings", .NameLength = 22, .Index = 154, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = NotificationRecurringsKey, .KeyPartCount = 2, .Columns = NotificationRecurringsColumns, .ColumnCount = 1, .ColumnNames = NotificationRecurringsColumnNames, .ColumnNameCount = 1, .Sort = NotificationRecurringsSort, .SortCount = 2, .RowSize = sizeof(NotificationRecurringsRow), .Ops = TGameDBVectorOps<GameDB, NotificationRecurringsRow, &GameDB::NotificationRecurrings>::Ops},
		{.Name = "ScenarioEvents", .NameLength = 14, .Index = 155, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = ScenarioEventsKey, .KeyPartCount = 3, .Columns = ScenarioEventsColumns, .ColumnCount = 1, .ColumnNames = ScenarioEventsColumnNames, .ColumnNameCount = 1, .Sort = ScenarioEventsSort, .SortCount = 3, .RowSize = sizeof(ScenarioEventsRow), .Ops = TGameDBVectorOps<GameDB, ScenarioEventsRow, &GameDB::ScenarioEvents>::Ops},
		{.Name = "StatusEffectStatDurations", .NameLength = 25, .Index = 156, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = StatusEffectStatDurationsKey, .KeyPartCount = 3, .Columns = StatusEffectStatDurationsColumns, .ColumnCount = 2, .ColumnNames = StatusEffectStatDurationsColumnNames, .ColumnNameCount = 2, .Sort = StatusEffectStatDurationsSort, .SortCount = 3, .RowSize = sizeof(StatusEffectStatDurationsRow), .Ops = TGameDBVectorOps<GameDB, StatusEffectStatDurationsRow, &GameDB::StatusEffectStatDurations>::Ops},
		{.Name = "StatusEffectStatStarts", .NameLength = 22, .Index = 157, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = StatusEffectStatStartsKey, .KeyPartCount = 3, .Columns = StatusEffectStatStartsColumns, .ColumnCount = 1, .ColumnNames = StatusEffectStatStartsColumnNames, .ColumnNameCount = 1, .Sort = StatusEffectStatStartsSort, .SortCount = 3, .RowSize = sizeof(StatusEffectStatStartsRow), .Ops = TGameDBVectorOps<GameDB, StatusEffectStatStartsRow, &GameDB::StatusEffectStatStarts>::Ops},
		{.Name = "StatusEffectsTraitConfigs", .NameLength = 25, .Index = 158, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = StatusEffectsTraitConfigsKey, .KeyPartCount = 3, .Columns = StatusEffectsTraitConfigsColumns, .ColumnCount = 15, .ColumnNames = StatusEffectsTraitConfigsColumnNames, .ColumnNameCount = 15, .Sort = StatusEffectsTraitConfigsSort, .SortCount = 3, .RowSize = sizeof(StatusEffectsTraitConfigsRow), .Ops = TGameDBVectorOps<GameDB, StatusEffectsTraitConfigsRow, &GameDB::StatusEffectsTraitConfigs>::Ops},
		{.Name = "TraitSettings", .NameLength = 13, .Index = 159, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Enum, .KeyParts = TraitSettingsKey, .KeyPartCount = 1, .Columns = TraitSettingsColumns, .ColumnCount = 10, .ColumnNames = TraitSettingsColumnNames, .ColumnNameCount = 10, .Sort = TraitSettingsSort, .SortCount = 1, .RowSize = sizeof(TraitSettingsRow), .Ops = TGameDBVectorOps<GameDB, TraitSettingsRow, &GameDB::TraitSettings>::Ops},
		{.Name = "AnimalRelatedTraitConfigs", .NameLength = 25, .Index = 160, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = AnimalRelatedTraitConfigsKey, .KeyPartCount = 2, .Columns = AnimalRelatedTraitConfigsColumns, .ColumnCount = 7, .ColumnNames = AnimalRelatedTraitConfigsColumnNames, .ColumnNameCount = 7, .Sort = AnimalRelatedTraitConfigsSort, .SortCount = 2, .RowSize = sizeof(AnimalRelatedTraitConfigsRow), .Ops = TGameDBVectorOps<GameDB, AnimalRelatedTraitConfigsRow, &GameDB::AnimalRelatedTraitConfigs>::Ops},
		{.Name = "ClassStatModifiers", .NameLength = 18, .Index = 161, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = ClassStatModifiersKey, .KeyPartCount = 2, .Columns = ClassStatModifiersColumns, .ColumnCount = 1, .ColumnNames = ClassStatModifiersColumnNames, .ColumnNameCount = 1, .Sort = ClassStatModifiersSort, .SortCount = 2, .RowSize = sizeof(ClassStatModifiersRow), .Ops = TGameDBVectorOps<GameDB, ClassStatModifiersRow, &GameDB::ClassStatModifiers>::Ops},
		{.Name = "GlobalAnalytics", .NameLength = 15, .Index = 162, .bSingle = true, .bDeclared = true},
		{.Name = "GuidebookAchievements", .NameLength = 21, .Index = 163, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = GuidebookAchievementsKey, .KeyPartCount = 1, .Columns = GuidebookAchievementsColumns, .ColumnCount = 9, .ColumnNames = GuidebookAchievementsColumnNames, .ColumnNameCount = 9, .Sort = GuidebookAchievementsSort, .SortCount = 1, .RowSize = sizeof(GuidebookAchievementsRow), .Ops = TGameDBVectorOps<GameDB, GuidebookAchievementsRow, &GameDB::GuidebookAchievements>::Ops},
		{.Name = "Legs", .NameLength = 4, .Index = 164, .bDeclared = true},
		{.Name = "CompleteEventCountAchievements", .NameLength = 30, .Index = 165, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Row, .KeyParts = CompleteEventCountAchievementsKey, .KeyPartCount = 1, .Columns = CompleteEventCountAchievementsColumns, .ColumnCount = 1, .ColumnNames = CompleteEventCountAchievementsColumnNames, .ColumnNameCount = 1, .Sort = CompleteEventCountAchievementsSort, .SortCount = 1, .RowSize = sizeof(CompleteEventCountAchievementsRow), .Ops = TGameDBVectorOps<GameDB, CompleteEventCountAchievementsRow, &GameDB::CompleteEventCountAchievements>::Ops},
		{.Name = "ContractAchievments", .NameLength = 19, .Index = 166, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Row, .KeyParts = ContractAchievmentsKey, .KeyPartCount = 1, .Sort = ContractAchievmentsSort, .SortCount = 1, .RowSize = sizeof(ContractAchievmentsRow), .Ops = TGameDBVectorOps<GameDB, ContractAchievmentsRow, &GameDB::ContractAchievments>::Ops},
		{.Name = "FishingFishGroups", .NameLength = 17, .Index = 167},
		{.Name = "FoodConsumedAchievements", .NameLength = 24, .Index = 168, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Row, .KeyParts = FoodConsumedAchievementsKey, .KeyPartCount = 1, .Columns = FoodConsumedAchievementsColumns, .ColumnCount = 1, .ColumnNames = FoodConsumedAchievementsColumnNames, .ColumnNameCount = 1, .Sort = FoodConsumedAchievementsSort, .SortCount = 1, .RowSize = sizeof(FoodConsumedAchievementsRow), .Ops = TGameDBVectorOps<GameDB, FoodConsumedAchievementsRow, &GameDB::FoodConsumedAchievements>::Ops},
		{.Name = "GalleryItemAchievements", .NameLength = 23, .Index = 169, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Row, .KeyParts = GalleryItemAchievementsKey, .KeyPartCount = 1, .Sort = GalleryItemAchievementsSort, .SortCount = 1, .RowSize = sizeof(GalleryItemAchievementsRow), .Ops = TGameDBVectorOps<GameDB, GalleryItemAchievementsRow, &GameDB::GalleryItemAchievements>::Ops},
		{.Name = "GuidebookMetaPercentAchievements", .NameLength = 32, .Index = 170, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Row, .KeyParts = GuidebookMetaPercentAchievementsKey, .KeyPartCount = 1, .Sort = GuidebookMetaPercentAchievementsSort, .SortCount = 1, .RowSize = sizeof(GuidebookMetaPercentAchievementsRow), .Ops = TGameDBVectorOps<GameDB, GuidebookMetaPercentAchievementsRow, &GameDB::GuidebookMetaPercentAchievements>::Ops},
		{.Name = "Items", .NameLength = 5, .Index = 171},
		{.Name = "LocationVisuals", .NameLength = 15, .Index = 172, .bDeclared = true},
		{.Name = "ScenarioCompleteAchievements", .NameLength = 28, .Index = 173, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Row, .KeyParts = ScenarioCompleteAchievementsKey, .KeyPartCount = 1, .Sort = ScenarioCompleteAchievementsSort, .SortCount = 1, .RowSize = sizeof(ScenarioCompleteAchievementsRow), .Ops = TGameDBVectorOps<GameDB, ScenarioCompleteAchievementsRow, &GameDB::ScenarioCompleteAchievements>::Ops},
		{.Name = "ScoreAchievements", .NameLength = 17, .Index = 174, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Row, .KeyParts = ScoreAchievementsKey, .KeyPartCount = 1, .Columns = ScoreAchievementsColumns, .ColumnCount = 1, .ColumnNames = ScoreAchievementsColumnNames, .ColumnNameCount = 1, .Sort = ScoreAchievementsSort, .SortCount = 1, .RowSize = sizeof(ScoreAchievementsRow), .Ops = TGameDBVectorOps<GameDB, ScoreAchievementsRow, &GameDB::ScoreAchievements>::Ops},
		{.Name = "WaypointsDiscoveredAchievements", .NameLength = 31, .Index = 175, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Row, .KeyParts = WaypointsDiscoveredAchievementsKey, .KeyPartCount = 1, .Columns = WaypointsDiscoveredAchievementsColumns, .ColumnCount = 1, .ColumnNames = WaypointsDiscoveredAchievementsColumnNames, .ColumnNameCount = 1, .Sort = WaypointsDiscoveredAchievementsSort, .SortCount = 1, .RowSize = sizeof(WaypointsDiscoveredAchievementsRow), .Ops = TGameDBVectorOps<GameDB, WaypointsDiscoveredAchievementsRow, &GameDB::WaypointsDiscoveredAchievements>::Ops},
		{.Name = "ClassVisualVariants", .NameLength = 19, .Index = 176, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = ClassVisualVariantsKey, .KeyPartCount = 2, .Columns = ClassVisualVariantsColumns, .ColumnCount = 1, .ColumnNames = ClassVisualVariantsColumnNames, .ColumnNameCount = 1, .Sort = ClassVisualVariantsSort, .SortCount = 2, .RowSize = sizeof(ClassVisualVariantsRow), .Ops = TGameDBVectorOps<GameDB, ClassVisualVariantsRow, &GameDB::ClassVisualVariants>::Ops},
		{.Name = "CollectableAnimals", .NameLength = 18, .Index = 177, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = CollectableAnimalsKey, .KeyPartCount = 1, .Columns = CollectableAnimalsColumns, .ColumnCount = 7, .ColumnNames = CollectableAnimalsColumnNames, .ColumnNameCount = 7, .Sort = CollectableAnimalsSort, .SortCount = 1, .RowSize = sizeof(CollectableAnimalsRow), .Ops = TGameDBVectorOps<GameDB, CollectableAnimalsRow, &GameDB::CollectableAnimals>::Ops},
		{.Name = "DebugGuidebookAchievements", .NameLength = 26, .Index = 178},
		{.Name = "DebugLegLeastDayItems", .NameLength = 21, .Index = 179},
		{.Name = "EpitaphUseAchievements", .NameLength = 22, .Index = 180, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Enum, .KeyParts = EpitaphUseAchievementsKey, .KeyPartCount = 1, .Columns = EpitaphUseAchievementsColumns, .ColumnCount = 1, .ColumnNames = EpitaphUseAchievementsColumnNames, .ColumnNameCount = 1, .Sort = EpitaphUseAchievementsSort, .SortCount = 1, .RowSize = sizeof(EpitaphUseAchievementsRow), .Ops = TGameDBVectorOps<GameDB, EpitaphUseAchievementsRow, &GameDB::EpitaphUseAchievements>::Ops},
		{.Name = "FishingItemCaps", .NameLength = 15, .Index = 181},
		{.Name = "LuckyItemsConfigs", .NameLength = 17, .Index = 182},
		{.Name = "PlayerRatings", .NameLength = 13, .Index = 183, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Number, .KeyParts = PlayerRatingsKey, .KeyPartCount = 1, .Columns = PlayerRatingsColumns, .ColumnCount = 3, .ColumnNames = PlayerRatingsColumnNames, .ColumnNameCount = 3, .Sort = PlayerRatingsSort, .SortCount = 1, .RowSize = sizeof(PlayerRatingsRow), .Ops = TGameDBVectorOps<GameDB, PlayerRatingsRow, &GameDB::PlayerRatings>::Ops},
		{.Name = "TradeFallbacks", .NameLength = 14, .Index = 184},
		{.Name = "CharacterClassesForScenarios", .NameLength = 28, .Index = 185, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = CharacterClassesForScenariosKey, .KeyPartCount = 2, .Columns = CharacterClassesForScenariosColumns, .ColumnCount = 2, .ColumnNames = CharacterClassesForScenariosColumnNames, .ColumnNameCount = 2, .Sort = CharacterClassesForScenariosSort, .SortCount = 2, .RowSize = sizeof(CharacterClassesForScenariosRow), .Ops = TGameDBVectorOps<GameDB, CharacterClassesForScenariosRow, &GameDB::CharacterClassesForScenarios>::Ops},
		{.Name = "DebugItemGroups", .NameLength = 15, .Index = 186},
		{.Name = "GlobalCollectableAnimalSettings", .NameLength = 31, .Index = 187, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalCollectableAnimalSettingsColumns, .ColumnCount = 10, .ColumnNames = GlobalCollectableAnimalSettingsColumnNames, .ColumnNameCount = 10, .RowSize = sizeof(GlobalCollectableAnimalSettingsRow), .Ops = TGameDBSingleOps<GameDB, GlobalCollectableAnimalSettingsRow, &GameDB::GlobalCollectableAnimalSettings>::Ops},
		{.Name = "RouteChallenges", .NameLength = 15, .Index = 188, .bDeclared = true},
		{.Name = "ScenarioInventoryItems", .NameLength = 22, .Index = 189, .bDeclared = true},
		{.Name = "TradeExcludedItemElements", .NameLength = 25, .Index = 190},
		{.Name = "TradeFallbackItems", .NameLength = 18, .Index = 191},
		{.Name = "Trades", .NameLength = 6, .Index = 192},
		{.Name = "CollectableAnimalSpawnRegions", .NameLength = 29, .Index = 193, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = CollectableAnimalSpawnRegionsKey, .KeyPartCount = 2, .Sort = CollectableAnimalSpawnRegionsSort, .SortCount = 2, .RowSize = sizeof(CollectableAnimalSpawnRegionsRow), .Ops = TGameDBVectorOps<GameDB, CollectableAnimalSpawnRegionsRow, &GameDB::CollectableAnimalSpawnRegions>::Ops},
		{.Name = "ShopItems", .NameLength = 9, .Index = 194},
		{.Name = "WeeklyRewardGroupItems", .NameLength = 22, .Index = 195},
		{.Name = "GlobalScenarioTypes", .NameLength = 19, .Index = 196, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalScenarioTypesColumns, .ColumnCount = 3, .ColumnNames = GlobalScenarioTypesColumnNames, .ColumnNameCount = 3, .RowSize = sizeof(GlobalScenarioTypesRow), .Ops = TGameDBSingleOps<GameDB, GlobalScenarioTypesRow, &GameDB::GlobalScenarioTypes>::Ops},
		{.Name = "GlobalStatusEffects", .NameLength = 19, .Index = 197, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalStatusEffectsColumns, .ColumnCount = 7, .ColumnNames = GlobalStatusEffectsColumnNames, .ColumnNameCount = 7, .RowSize = sizeof(GlobalStatusEffectsRow), .Ops = TGameDBSingleOps<GameDB, GlobalStatusEffectsRow, &GameDB::GlobalStatusEffects>::Ops},
		{.Name = "LegLocations", .NameLength = 12, .Index = 198, .bDeclared = true},
		{.Name = "LocationNPCs", .NameLength = 12, .Index = 199, .bDeclared = true},
		{.Name = "RouteChallengesEventCategoryModifiers", .NameLength = 37, .Index = 200, .bDeclared = true},
		{.Name = "ItemUses", .NameLength = 8, .Index = 201},
		{.Name = "Wagons", .NameLength = 6, .Index = 202},
		{.Name = "ShopStarterKits", .NameLength = 15, .Index = 203},
		{.Name = "ClassItems", .NameLength = 10, .Index = 204, .bDeclared = true},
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
		{.Name = "ScenarioCharacterTypes", .NameLength = 22, .Index = 216, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = ScenarioCharacterTypesKey, .KeyPartCount = 1, .Columns = ScenarioCharacterTypesColumns, .ColumnCount = 4, .ColumnNames = ScenarioCharacterTypesColumnNames, .ColumnNameCount = 5, .Sort = ScenarioCharacterTypesSort, .SortCount = 1, .RowSize = sizeof(ScenarioCharacterTypesRow), .Ops = TGameDBVectorOps<GameDB, ScenarioCharacterTypesRow, &GameDB::ScenarioCharacterTypes>::Ops},
		{.Name = "ShopStarterKitItems", .NameLength = 19, .Index = 217},
		{.Name = "GlobalsRouteChallenge", .NameLength = 21, .Index = 218, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalsRouteChallengeColumns, .ColumnCount = 5, .ColumnNames = GlobalsRouteChallengeColumnNames, .ColumnNameCount = 5, .RowSize = sizeof(GlobalsRouteChallengeRow), .Ops = TGameDBSingleOps<GameDB, GlobalsRouteChallengeRow, &GameDB::GlobalsRouteChallenge>::Ops},
		{.Name = "Routes", .NameLength = 6, .Index = 219, .bDeclared = true},
		{.Name = "EventVisualSpawnOnlyExcludedRoutes", .NameLength = 34, .Index = 220, .bDeclared = true},
		{.Name = "RouteEvents", .NameLength = 11, .Index = 221, .bDeclared = true},
		{.Name = "RouteWaypointGroups", .NameLength = 19, .Index = 222, .bDeclared = true},
		{.Name = "FishingFishGroupMembers", .NameLength = 23, .Index = 223},
		{.Name = "DebugGravestones", .NameLength = 16, .Index = 224},
		{.Name = "RouteWaypointMaps", .NameLength = 17, .Index = 225, .bDeclared = true},
		{.Name = "RouteWaypoints", .NameLength = 14, .Index = 226, .bDeclared = true},
		{.Name = "RouteChallengesForRoutes", .NameLength = 24, .Index = 227, .bDeclared = true},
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
		{.Name = "GlobalAchievements", .NameLength = 18, .Index = 247, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalAchievementsColumns, .ColumnCount = 17, .ColumnNames = GlobalAchievementsColumnNames, .ColumnNameCount = 17, .RowSize = sizeof(GlobalAchievementsRow), .Ops = TGameDBSingleOps<GameDB, GlobalAchievementsRow, &GameDB::GlobalAchievements>::Ops},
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
