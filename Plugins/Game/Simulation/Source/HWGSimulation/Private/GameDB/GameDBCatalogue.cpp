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
	constexpr FGameDBField CommunityGoalsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(CommunityGoalsRow, Name)},
	};
	constexpr FGameDBField CommunityGoalsColumns[] = {
		{.Name = "VisualLink", .Kind = EGameDBKind::String, .Column = "VisualLink", .ColumnLength = 10, .Slot = 0, .Offset = offsetof(CommunityGoalsRow, VisualLink)},
	};
	constexpr FGameDBColumnName CommunityGoalsColumnNames[] = {
		{"VisualLink", 10},
	};
	constexpr FGameDBSortKey CommunityGoalsSort[] = {
		{offsetof(CommunityGoalsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField ContractBountyConditionSetsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(ContractBountyConditionSetsRow, Name)},
	};
	constexpr FGameDBSortKey ContractBountyConditionSetsSort[] = {
		{offsetof(ContractBountyConditionSetsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField ContractModifierSetsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(ContractModifierSetsRow, Name)},
	};
	constexpr FGameDBSortKey ContractModifierSetsSort[] = {
		{offsetof(ContractModifierSetsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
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
	constexpr FGameDBField DebugCharacterStatusKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(DebugCharacterStatusRow, Name)},
	};
	constexpr FGameDBField DebugCharacterStatusColumns[] = {
		{.Name = "IsDead", .Kind = EGameDBKind::Bool, .Column = "IsDead", .ColumnLength = 6, .Slot = 0, .Offset = offsetof(DebugCharacterStatusRow, IsDead)},
		{.Name = "IsAbsent", .Kind = EGameDBKind::Bool, .Column = "IsAbsent", .ColumnLength = 8, .Slot = 1, .Offset = offsetof(DebugCharacterStatusRow, IsAbsent)},
	};
	constexpr FGameDBColumnName DebugCharacterStatusColumnNames[] = {
		{"IsDead", 6},
		{"IsAbsent", 8},
	};
	constexpr FGameDBSortKey DebugCharacterStatusSort[] = {
		{offsetof(DebugCharacterStatusRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField DebugEventTypesKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(DebugEventTypesRow, Name)},
	};
	constexpr FGameDBSortKey DebugEventTypesSort[] = {
		{offsetof(DebugEventTypesRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField DebugGuidebookAchievementGroupsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(DebugGuidebookAchievementGroupsRow, Name)},
	};
	constexpr FGameDBSortKey DebugGuidebookAchievementGroupsSort[] = {
		{offsetof(DebugGuidebookAchievementGroupsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField DebugItemGroupNamesKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(DebugItemGroupNamesRow, Name)},
	};
	constexpr FGameDBSortKey DebugItemGroupNamesSort[] = {
		{offsetof(DebugItemGroupNamesRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField DebugLegLeastDaysKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(DebugLegLeastDaysRow, Name)},
	};
	constexpr FGameDBSortKey DebugLegLeastDaysSort[] = {
		{offsetof(DebugLegLeastDaysRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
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
	constexpr FGameDBField FishingEnvironmentsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(FishingEnvironmentsRow, Name)},
	};
	constexpr FGameDBSortKey FishingEnvironmentsSort[] = {
		{offsetof(FishingEnvironmentsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField FishingFishSizesKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(FishingFishSizesRow, Name)},
	};
	constexpr FGameDBSortKey FishingFishSizesSort[] = {
		{offsetof(FishingFishSizesRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField FishingFishVisualsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(FishingFishVisualsRow, Name)},
	};
	constexpr FGameDBField FishingFishVisualsColumns[] = {
		{.Name = "Comment", .Kind = EGameDBKind::String, .Column = "Comment", .ColumnLength = 7, .Slot = 0, .Offset = offsetof(FishingFishVisualsRow, Comment)},
	};
	constexpr FGameDBColumnName FishingFishVisualsColumnNames[] = {
		{"Comment", 7},
	};
	constexpr FGameDBSortKey FishingFishVisualsSort[] = {
		{offsetof(FishingFishVisualsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField FishingFisherVisualsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(FishingFisherVisualsRow, Name)},
	};
	constexpr FGameDBSortKey FishingFisherVisualsSort[] = {
		{offsetof(FishingFisherVisualsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField FishingSkillSettingsKey[] = {
		{.Name = "FishingSkillLevel", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .IntLo = 0, .IntHi = 0, .Offset = offsetof(FishingSkillSettingsRow, FishingSkillLevel)},
	};
	constexpr FGameDBField FishingSkillSettingsColumns[] = {
		{.Name = "CastLineSpeed", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::AtLeast, .Column = "CastLineSpeed", .ColumnLength = 13, .Slot = 0, .FloatLo = 1.0f, .FloatHi = 0.0f, .Offset = offsetof(FishingSkillSettingsRow, CastLineSpeed)},
		{.Name = "MovementSpeed", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "MovementSpeed", .ColumnLength = 13, .Slot = 1, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(FishingSkillSettingsRow, MovementSpeed)},
		{.Name = "ReelLineTime", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "ReelLineTime", .ColumnLength = 12, .Slot = 2, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(FishingSkillSettingsRow, ReelLineTime)},
		{.Name = "MoveTime", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "MoveTime", .ColumnLength = 8, .Slot = 3, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(FishingSkillSettingsRow, MoveTime)},
		{.Name = "CatchResponseTime", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "CatchResponseTime", .ColumnLength = 17, .Slot = 4, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(FishingSkillSettingsRow, CatchResponseTime)},
	};
	constexpr FGameDBColumnName FishingSkillSettingsColumnNames[] = {
		{"CastLineSpeed", 13},
		{"MovementSpeed", 13},
		{"ReelLineTime", 12},
		{"MoveTime", 8},
		{"CatchResponseTime", 17},
	};
	constexpr FGameDBSortKey FishingSkillSettingsSort[] = {
		{offsetof(FishingSkillSettingsRow, FishingSkillLevel), EGameDBKind::Int32, EGameDBCompare::U32},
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
	constexpr FGameDBField GlobalFishingSettingsColumns[] = {
		{.Name = "TurnRate", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "TurnRate", .ColumnLength = 8, .Slot = 0, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(GlobalFishingSettingsRow, TurnRate)},
		{.Name = "PlayAreaWidth", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::AtLeast, .Column = "PlayAreaWidth", .ColumnLength = 13, .Slot = 1, .FloatLo = 1.0f, .FloatHi = 0.0f, .Offset = offsetof(GlobalFishingSettingsRow, PlayAreaWidth)},
		{.Name = "PlayAreaHeight", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::AtLeast, .Column = "PlayAreaHeight", .ColumnLength = 14, .Slot = 2, .FloatLo = 1.0f, .FloatHi = 0.0f, .Offset = offsetof(GlobalFishingSettingsRow, PlayAreaHeight)},
		{.Name = "SpawnAreaWidth", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::AtLeast, .Column = "SpawnAreaWidth", .ColumnLength = 14, .Slot = 3, .FloatLo = 1.0f, .FloatHi = 0.0f, .Offset = offsetof(GlobalFishingSettingsRow, SpawnAreaWidth)},
		{.Name = "SpawnAreaHeight", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::AtLeast, .Column = "SpawnAreaHeight", .ColumnLength = 15, .Slot = 4, .FloatLo = 1.0f, .FloatHi = 0.0f, .Offset = offsetof(GlobalFishingSettingsRow, SpawnAreaHeight)},
		{.Name = "WeeklyRegionStartDate", .Kind = EGameDBKind::String, .Column = "WeeklyRegionStartDate", .ColumnLength = 21, .Slot = 5, .Offset = offsetof(GlobalFishingSettingsRow, WeeklyRegionStartDate)},
	};
	constexpr FGameDBColumnName GlobalFishingSettingsColumnNames[] = {
		{"TurnRate", 8},
		{"PlayAreaWidth", 13},
		{"PlayAreaHeight", 14},
		{"SpawnAreaWidth", 14},
		{"SpawnAreaHeight", 15},
		{"WeeklyRegionStartDate", 21},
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
	constexpr FGameDBField ItemShapesKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(ItemShapesRow, Name)},
	};
	constexpr FGameDBField ItemShapesColumns[] = {
		{.Name = "Shape", .Kind = EGameDBKind::Shape, .Column = "Shape", .ColumnLength = 5, .Slot = 0, .Offset = offsetof(ItemShapesRow, Shape)},
	};
	constexpr FGameDBColumnName ItemShapesColumnNames[] = {
		{"Shape", 5},
	};
	constexpr FGameDBSortKey ItemShapesSort[] = {
		{offsetof(ItemShapesRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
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
	constexpr FGameDBField QuestsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(QuestsRow, Name)},
	};
	constexpr FGameDBField QuestsColumns[] = {
		{.Name = "DisplayAsQuest", .Kind = EGameDBKind::Bool, .Column = "DisplayAsQuest", .ColumnLength = 14, .Slot = 0, .Offset = offsetof(QuestsRow, DisplayAsQuest)},
	};
	constexpr FGameDBColumnName QuestsColumnNames[] = {
		{"DisplayAsQuest", 14},
	};
	constexpr FGameDBSortKey QuestsSort[] = {
		{offsetof(QuestsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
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
	constexpr FGameDBField TradeExcludedItemGroupsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(TradeExcludedItemGroupsRow, Name)},
	};
	constexpr FGameDBSortKey TradeExcludedItemGroupsSort[] = {
		{offsetof(TradeExcludedItemGroupsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField TradeFallbackGroupsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(TradeFallbackGroupsRow, Name)},
	};
	constexpr FGameDBSortKey TradeFallbackGroupsSort[] = {
		{offsetof(TradeFallbackGroupsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField TradeGroupsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(TradeGroupsRow, Name)},
	};
	constexpr FGameDBField TradeGroupsColumns[] = {
		{.Name = "MaxTrades", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "MaxTrades", .ColumnLength = 9, .Slot = 0, .IntLo = 0, .IntHi = 0, .Offset = offsetof(TradeGroupsRow, MaxTrades)},
	};
	constexpr FGameDBColumnName TradeGroupsColumnNames[] = {
		{"MaxTrades", 9},
	};
	constexpr FGameDBSortKey TradeGroupsSort[] = {
		{offsetof(TradeGroupsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField WagonGridNamesKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(WagonGridNamesRow, Name)},
	};
	constexpr FGameDBSortKey WagonGridNamesSort[] = {
		{offsetof(WagonGridNamesRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField WagonQualitiesKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Int32, .Offset = offsetof(WagonQualitiesRow, Name)},
	};
	constexpr FGameDBField WagonQualitiesColumns[] = {
		{.Name = "WagonWearScale", .Kind = EGameDBKind::Float, .Column = "WagonWearScale", .ColumnLength = 14, .Slot = 0, .Offset = offsetof(WagonQualitiesRow, WagonWearScale)},
	};
	constexpr FGameDBColumnName WagonQualitiesColumnNames[] = {
		{"WagonWearScale", 14},
	};
	constexpr FGameDBSortKey WagonQualitiesSort[] = {
		{offsetof(WagonQualitiesRow, Name), EGameDBKind::Int32, EGameDBCompare::I32},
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
	constexpr FGameDBField WeeklyRewardGroupsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(WeeklyRewardGroupsRow, Name)},
	};
	constexpr FGameDBSortKey WeeklyRewardGroupsSort[] = {
		{offsetof(WeeklyRewardGroupsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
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
	constexpr FGameDBField CommunityChallengePeriodSettingsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(CommunityChallengePeriodSettingsRow, Name)},
	};
	constexpr FGameDBField CommunityChallengePeriodSettingsColumns[] = {
		{.Name = "HoursPerChallenge", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "HoursPerChallenge", .ColumnLength = 17, .Slot = 0, .IntLo = 0, .IntHi = 0, .Offset = offsetof(CommunityChallengePeriodSettingsRow, HoursPerChallenge)},
		{.Name = "StartYear", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .Column = "StartYear", .ColumnLength = 9, .Slot = 1, .IntLo = 2020, .IntHi = 0, .Offset = offsetof(CommunityChallengePeriodSettingsRow, StartYear)},
		{.Name = "StartMonth", .Kind = EGameDBKind::Enum, .Column = "StartMonth", .ColumnLength = 10, .Slot = 2, .Enum = &GEMonthsNames, .Offset = offsetof(CommunityChallengePeriodSettingsRow, StartMonth)},
		{.Name = "StartDay", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::Clamp, .Column = "StartDay", .ColumnLength = 8, .Slot = 3, .IntLo = 1, .IntHi = 31, .Offset = offsetof(CommunityChallengePeriodSettingsRow, StartDay)},
	};
	constexpr FGameDBColumnName CommunityChallengePeriodSettingsColumnNames[] = {
		{"HoursPerChallenge", 17},
		{"StartYear", 9},
		{"StartMonth", 10},
		{"StartDay", 8},
	};
	constexpr FGameDBSortKey CommunityChallengePeriodSettingsSort[] = {
		{offsetof(CommunityChallengePeriodSettingsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField CommunityGoalChallengesKey[] = {
		{.Name = "Order", .Kind = EGameDBKind::Int32, .Offset = offsetof(CommunityGoalChallengesRow, Order)},
	};
	constexpr FGameDBField CommunityGoalChallengesColumns[] = {
		{.Name = "PersonalTarget", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "PersonalTarget", .ColumnLength = 14, .Slot = 0, .IntLo = 0, .IntHi = 0, .Offset = offsetof(CommunityGoalChallengesRow, PersonalTarget)},
		{.Name = "WinningTeamTokens", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "WinningTeamTokens", .ColumnLength = 17, .Slot = 1, .IntLo = 0, .IntHi = 0, .Offset = offsetof(CommunityGoalChallengesRow, WinningTeamTokens)},
		{.Name = "LosingTeamTokens", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "LosingTeamTokens", .ColumnLength = 16, .Slot = 2, .IntLo = 0, .IntHi = 0, .Offset = offsetof(CommunityGoalChallengesRow, LosingTeamTokens)},
		{.Name = "Goal", .Kind = EGameDBKind::Ref, .Column = "Goal", .ColumnLength = 4, .Slot = 3, .Target = 2, .Offset = offsetof(CommunityGoalChallengesRow, Goal)},
	};
	constexpr FGameDBColumnName CommunityGoalChallengesColumnNames[] = {
		{"PersonalTarget", 14},
		{"WinningTeamTokens", 17},
		{"LosingTeamTokens", 16},
		{"Goal", 4},
	};
	constexpr FGameDBSortKey CommunityGoalChallengesSort[] = {
		{offsetof(CommunityGoalChallengesRow, Order), EGameDBKind::Int32, EGameDBCompare::I32},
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
	constexpr FGameDBField GlobalContractModifierSettingsColumns[] = {
		{.Name = "DailyStatAdjustChangeType", .Kind = EGameDBKind::Ref, .Column = "DailyStatAdjustChangeType", .ColumnLength = 25, .Slot = 0, .Target = 55, .Offset = offsetof(GlobalContractModifierSettingsRow, DailyStatAdjustChangeType)},
	};
	constexpr FGameDBColumnName GlobalContractModifierSettingsColumnNames[] = {
		{"DailyStatAdjustChangeType", 25},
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
	constexpr FGameDBField QuestVariablesKey[] = {
		{.Name = "Quest", .Kind = EGameDBKind::Ref, .Target = 42, .Offset = offsetof(QuestVariablesRow, Quest)},
		{.Name = "VariableName", .Kind = EGameDBKind::String, .Offset = offsetof(QuestVariablesRow, VariableName)},
	};
	constexpr FGameDBSortKey QuestVariablesSort[] = {
		{offsetof(QuestVariablesRow, Quest), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(QuestVariablesRow, VariableName), EGameDBKind::String, EGameDBCompare::Bytes},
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
	constexpr FGameDBField ShopsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(ShopsRow, Name)},
	};
	constexpr FGameDBField ShopsColumns[] = {
		{.Name = "StartYear", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "StartYear", .ColumnLength = 9, .Slot = 0, .IntLo = 0, .IntHi = 0, .Offset = offsetof(ShopsRow, StartYear)},
		{.Name = "EndYear", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "EndYear", .ColumnLength = 7, .Slot = 1, .IntLo = 0, .IntHi = 0, .Offset = offsetof(ShopsRow, EndYear)},
		{.Name = "CostMultiply", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "CostMultiply", .ColumnLength = 12, .Slot = 2, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(ShopsRow, CostMultiply)},
	};
	constexpr FGameDBColumnName ShopsColumnNames[] = {
		{"StartYear", 9},
		{"EndYear", 7},
		{"CostMultiply", 12},
	};
	constexpr FGameDBSortKey ShopsSort[] = {
		{offsetof(ShopsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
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
	constexpr FGameDBField WagonGridsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Ref, .Target = 60, .Offset = offsetof(WagonGridsRow, Name)},
		{.Name = "X", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .IntLo = 0, .IntHi = 0, .Offset = offsetof(WagonGridsRow, X)},
		{.Name = "Y", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .IntLo = 0, .IntHi = 0, .Offset = offsetof(WagonGridsRow, Y)},
	};
	constexpr FGameDBSortKey WagonGridsSort[] = {
		{offsetof(WagonGridsRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(WagonGridsRow, X), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(WagonGridsRow, Y), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField ContractBountyConditionsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(ContractBountyConditionsRow, Name)},
	};
	constexpr FGameDBField ContractBountyConditionsColumns[] = {
		{.Name = "ConditionType", .Kind = EGameDBKind::Enum, .Column = "ConditionType", .ColumnLength = 13, .Slot = 0, .Enum = &GEContractBountyConditionTypeNames, .Offset = offsetof(ContractBountyConditionsRow, ConditionType)},
		{.Name = "ArgInt1", .Kind = EGameDBKind::Int32, .Column = "ArgInt1", .ColumnLength = 7, .Slot = 1, .Offset = offsetof(ContractBountyConditionsRow, ArgInt1)},
		{.Name = "ArgInt2", .Kind = EGameDBKind::Int32, .Column = "ArgInt2", .ColumnLength = 7, .Slot = 2, .Offset = offsetof(ContractBountyConditionsRow, ArgInt2)},
		{.Name = "ArgInt3", .Kind = EGameDBKind::Int32, .Column = "ArgInt3", .ColumnLength = 7, .Slot = 3, .Offset = offsetof(ContractBountyConditionsRow, ArgInt3)},
		{.Name = "ArgStr1", .Kind = EGameDBKind::String, .Column = "ArgStr1", .ColumnLength = 7, .Slot = 4, .Offset = offsetof(ContractBountyConditionsRow, ArgStr1)},
		{.Name = "ArgStr2", .Kind = EGameDBKind::String, .Column = "ArgStr2", .ColumnLength = 7, .Slot = 5, .Offset = offsetof(ContractBountyConditionsRow, ArgStr2)},
		{.Name = "ConditionSet", .Kind = EGameDBKind::Ref, .Column = "ConditionSet", .ColumnLength = 12, .Slot = 6, .Target = 3, .Offset = offsetof(ContractBountyConditionsRow, ConditionSet)},
	};
	constexpr FGameDBColumnName ContractBountyConditionsColumnNames[] = {
		{"ConditionType", 13},
		{"ArgInt1", 7},
		{"ArgInt2", 7},
		{"ArgInt3", 7},
		{"ArgStr1", 7},
		{"ArgStr2", 7},
		{"ConditionSet", 12},
	};
	constexpr FGameDBSortKey ContractBountyConditionsSort[] = {
		{offsetof(ContractBountyConditionsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField ContractModifiersKey[] = {
		{.Name = "Contract", .Kind = EGameDBKind::Ref, .Target = 4, .Offset = offsetof(ContractModifiersRow, Contract)},
		{.Name = "Modifier", .Kind = EGameDBKind::Enum, .Enum = &GEContractModifierTypeNames, .Offset = offsetof(ContractModifiersRow, Modifier)},
	};
	constexpr FGameDBField ContractModifiersColumns[] = {
		{.Name = "ArgInt1", .Kind = EGameDBKind::Int32, .Column = "ArgInt1", .ColumnLength = 7, .Slot = 0, .Offset = offsetof(ContractModifiersRow, ArgInt1)},
		{.Name = "ArgInt2", .Kind = EGameDBKind::Int32, .Column = "ArgInt2", .ColumnLength = 7, .Slot = 1, .Offset = offsetof(ContractModifiersRow, ArgInt2)},
		{.Name = "ArgInt3", .Kind = EGameDBKind::Int32, .Column = "ArgInt3", .ColumnLength = 7, .Slot = 2, .Offset = offsetof(ContractModifiersRow, ArgInt3)},
		{.Name = "ArgStr1", .Kind = EGameDBKind::String, .Column = "ArgStr1", .ColumnLength = 7, .Slot = 3, .Offset = offsetof(ContractModifiersRow, ArgStr1)},
		{.Name = "ArgStr2", .Kind = EGameDBKind::String, .Column = "ArgStr2", .ColumnLength = 7, .Slot = 4, .Offset = offsetof(ContractModifiersRow, ArgStr2)},
	};
	constexpr FGameDBColumnName ContractModifiersColumnNames[] = {
		{"ArgInt1", 7},
		{"ArgInt2", 7},
		{"ArgInt3", 7},
		{"ArgStr1", 7},
		{"ArgStr2", 7},
	};
	constexpr FGameDBSortKey ContractModifiersSort[] = {
		{offsetof(ContractModifiersRow, Contract), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(ContractModifiersRow, Modifier), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField DebugEventsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Ref, .Target = 23, .Offset = offsetof(DebugEventsRow, Name)},
		{.Name = "Type", .Kind = EGameDBKind::Ref, .Target = 7, .Offset = offsetof(DebugEventsRow, Type)},
	};
	constexpr FGameDBField DebugEventsColumns[] = {
		{.Name = "Profile", .Kind = EGameDBKind::String, .Column = "Profile", .ColumnLength = 7, .Slot = 0, .Offset = offsetof(DebugEventsRow, Profile)},
	};
	constexpr FGameDBColumnName DebugEventsColumnNames[] = {
		{"Profile", 7},
	};
	constexpr FGameDBSortKey DebugEventsSort[] = {
		{offsetof(DebugEventsRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(DebugEventsRow, Type), EGameDBKind::Int32, EGameDBCompare::U32},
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
	constexpr FGameDBField QuestStartEventsKey[] = {
		{.Name = "Quest", .Kind = EGameDBKind::Ref, .Target = 42, .Offset = offsetof(QuestStartEventsRow, Quest)},
		{.Name = "StartEvent", .Kind = EGameDBKind::Ref, .Target = 23, .Offset = offsetof(QuestStartEventsRow, StartEvent)},
	};
	constexpr FGameDBSortKey QuestStartEventsSort[] = {
		{offsetof(QuestStartEventsRow, Quest), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(QuestStartEventsRow, StartEvent), EGameDBKind::Int32, EGameDBCompare::U32},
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
	constexpr FGameDBField DebugCharacterStatusStatsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Ref, .Target = 6, .Offset = offsetof(DebugCharacterStatusStatsRow, Name)},
		{.Name = "Stat", .Kind = EGameDBKind::Enum, .Enum = &GEStatsNames, .Offset = offsetof(DebugCharacterStatusStatsRow, Stat)},
	};
	constexpr FGameDBField DebugCharacterStatusStatsColumns[] = {
		{.Name = "Ratio", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::Clamp, .Column = "Ratio", .ColumnLength = 5, .Slot = 0, .FloatLo = 0.0f, .FloatHi = 1.0f, .Offset = offsetof(DebugCharacterStatusStatsRow, Ratio)},
	};
	constexpr FGameDBColumnName DebugCharacterStatusStatsColumnNames[] = {
		{"Ratio", 5},
	};
	constexpr FGameDBSortKey DebugCharacterStatusStatsSort[] = {
		{offsetof(DebugCharacterStatusStatsRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(DebugCharacterStatusStatsRow, Stat), EGameDBKind::Int32, EGameDBCompare::U32},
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
	constexpr FGameDBField LocationsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(LocationsRow, Name)},
	};
	constexpr FGameDBField LocationsColumns[] = {
		{.Name = "Shop", .Kind = EGameDBKind::Ref, .Column = "Shop", .ColumnLength = 4, .Slot = 0, .Target = 94, .Offset = offsetof(LocationsRow, Shop)},
		{.Name = "TradeEvent", .Kind = EGameDBKind::Ref, .Column = "TradeEvent", .ColumnLength = 10, .Slot = 1, .Target = 23, .Offset = offsetof(LocationsRow, TradeEvent)},
		{.Name = "TradeGroup", .Kind = EGameDBKind::Ref, .Column = "TradeGroup", .ColumnLength = 10, .Slot = 2, .Target = 59, .Offset = offsetof(LocationsRow, TradeGroup)},
		{.Name = "ResetTravelHygiene", .Kind = EGameDBKind::Bool, .Column = "ResetTravelHygiene", .ColumnLength = 18, .Slot = 3, .Offset = offsetof(LocationsRow, ResetTravelHygiene)},
		{.Name = "RouteScheduleDays", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "RouteScheduleDays", .ColumnLength = 17, .Slot = 4, .IntLo = 0, .IntHi = 0, .Offset = offsetof(LocationsRow, RouteScheduleDays)},
		{.Name = "UpdateRouteChallenges", .Kind = EGameDBKind::Bool, .Column = "UpdateRouteChallenges", .ColumnLength = 21, .Slot = 5, .Offset = offsetof(LocationsRow, UpdateRouteChallenges)},
		{.Name = "UniqueID", .Kind = EGameDBKind::Int32, .Column = "UniqueID", .ColumnLength = 8, .Slot = 6, .Offset = offsetof(LocationsRow, UniqueID)},
	};
	constexpr FGameDBColumnName LocationsColumnNames[] = {
		{"Shop", 4},
		{"TradeEvent", 10},
		{"TradeGroup", 10},
		{"ResetTravelHygiene", 18},
		{"RouteScheduleDays", 17},
		{"UpdateRouteChallenges", 21},
		{"UniqueID", 8},
	};
	constexpr FGameDBSortKey LocationsSort[] = {
		{offsetof(LocationsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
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
	constexpr FGameDBField WaypointsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(WaypointsRow, Name)},
	};
	constexpr FGameDBField WaypointsColumns[] = {
		{.Name = "Description", .Kind = EGameDBKind::String, .Column = "Description", .ColumnLength = 11, .Slot = 0, .Offset = offsetof(WaypointsRow, Description)},
		{.Name = "Event", .Kind = EGameDBKind::Ref, .Column = "Event", .ColumnLength = 5, .Slot = 1, .Target = 23, .Offset = offsetof(WaypointsRow, Event)},
		{.Name = "Group", .Kind = EGameDBKind::Ref, .Column = "Group", .ColumnLength = 5, .Slot = 2, .Target = 62, .Offset = offsetof(WaypointsRow, Group)},
		{.Name = "AlwaysDiscovered", .Kind = EGameDBKind::Bool, .Column = "AlwaysDiscovered", .ColumnLength = 16, .Slot = 3, .Offset = offsetof(WaypointsRow, AlwaysDiscovered)},
		{.Name = "RequiresQuest", .Kind = EGameDBKind::Ref, .Column = "RequiresQuest", .ColumnLength = 13, .Slot = 4, .Target = 42, .Offset = offsetof(WaypointsRow, RequiresQuest)},
		{.Name = "VisualLink", .Kind = EGameDBKind::String, .Column = "VisualLink", .ColumnLength = 10, .Slot = 5, .Offset = offsetof(WaypointsRow, VisualLink)},
	};
	constexpr FGameDBColumnName WaypointsColumnNames[] = {
		{"Description", 11},
		{"Event", 5},
		{"Group", 5},
		{"AlwaysDiscovered", 16},
		{"RequiresQuest", 13},
		{"VisualLink", 10},
	};
	constexpr FGameDBSortKey WaypointsSort[] = {
		{offsetof(WaypointsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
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
	constexpr FGameDBField WaypointsForAchievementsKey[] = {
		{.Name = "Waypoint", .Kind = EGameDBKind::Ref, .Target = 143, .Offset = offsetof(WaypointsForAchievementsRow, Waypoint)},
	};
	constexpr FGameDBSortKey WaypointsForAchievementsSort[] = {
		{offsetof(WaypointsForAchievementsRow, Waypoint), EGameDBKind::Int32, EGameDBCompare::U32},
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
	constexpr FGameDBField HuntingWaypointsKey[] = {
		{.Name = "Type", .Kind = EGameDBKind::Enum, .Enum = &GEHuntingTypeNames, .Offset = offsetof(HuntingWaypointsRow, Type)},
	};
	constexpr FGameDBField HuntingWaypointsColumns[] = {
		{.Name = "Waypoint", .Kind = EGameDBKind::Ref, .Column = "Waypoint", .ColumnLength = 8, .Slot = 0, .Target = 143, .Offset = offsetof(HuntingWaypointsRow, Waypoint)},
	};
	constexpr FGameDBColumnName HuntingWaypointsColumnNames[] = {
		{"Waypoint", 8},
	};
	constexpr FGameDBSortKey HuntingWaypointsSort[] = {
		{offsetof(HuntingWaypointsRow, Type), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField LocationEventsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Ref, .Target = 129, .Offset = offsetof(LocationEventsRow, Name)},
		{.Name = "Event", .Kind = EGameDBKind::Ref, .Target = 23, .Offset = offsetof(LocationEventsRow, Event)},
		{.Name = "Type", .Kind = EGameDBKind::Enum, .Enum = &GELocationEventTypesNames, .Offset = offsetof(LocationEventsRow, Type)},
		{.Name = "StartYear", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .IntLo = 1800, .IntHi = 0, .Offset = offsetof(LocationEventsRow, StartYear)},
	};
	constexpr FGameDBField LocationEventsColumns[] = {
		{.Name = "EndYear", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .Column = "EndYear", .ColumnLength = 7, .Slot = 0, .IntLo = 1800, .IntHi = 0, .Offset = offsetof(LocationEventsRow, EndYear)},
	};
	constexpr FGameDBColumnName LocationEventsColumnNames[] = {
		{"EndYear", 7},
	};
	constexpr FGameDBSortKey LocationEventsSort[] = {
		{offsetof(LocationEventsRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(LocationEventsRow, Event), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(LocationEventsRow, Type), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(LocationEventsRow, StartYear), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField LocationRiverCrossingsKey[] = {
		{.Name = "Location", .Kind = EGameDBKind::Ref, .Target = 129, .Offset = offsetof(LocationRiverCrossingsRow, Location)},
		{.Name = "Section", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .IntLo = 0, .IntHi = 0, .Offset = offsetof(LocationRiverCrossingsRow, Section)},
	};
	constexpr FGameDBField LocationRiverCrossingsColumns[] = {
		{.Name = "RiverCrossing", .Kind = EGameDBKind::Ref, .Column = "RiverCrossing", .ColumnLength = 13, .Slot = 0, .Target = 90, .Offset = offsetof(LocationRiverCrossingsRow, RiverCrossing)},
	};
	constexpr FGameDBColumnName LocationRiverCrossingsColumnNames[] = {
		{"RiverCrossing", 13},
	};
	constexpr FGameDBSortKey LocationRiverCrossingsSort[] = {
		{offsetof(LocationRiverCrossingsRow, Location), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(LocationRiverCrossingsRow, Section), EGameDBKind::Int32, EGameDBCompare::U32},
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
	constexpr FGameDBField GlobalAnalyticsColumns[] = {
		{.Name = "RouteDecisionLocation1", .Kind = EGameDBKind::Ref, .Column = "RouteDecisionLocation1", .ColumnLength = 22, .Slot = 0, .Target = 129, .Offset = offsetof(GlobalAnalyticsRow, RouteDecisionLocation1)},
		{.Name = "RouteDecisionLocation2", .Kind = EGameDBKind::Ref, .Column = "RouteDecisionLocation2", .ColumnLength = 22, .Slot = 1, .Target = 129, .Offset = offsetof(GlobalAnalyticsRow, RouteDecisionLocation2)},
	};
	constexpr FGameDBColumnName GlobalAnalyticsColumnNames[] = {
		{"RouteDecisionLocation1", 22},
		{"RouteDecisionLocation2", 22},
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
	constexpr FGameDBField LegsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(LegsRow, Name)},
	};
	constexpr FGameDBField LegsColumns[] = {
		{.Name = "VisualLink", .Kind = EGameDBKind::String, .Column = "VisualLink", .ColumnLength = 10, .Slot = 0, .Offset = offsetof(LegsRow, VisualLink)},
		{.Name = "Start", .Kind = EGameDBKind::Ref, .Column = "Start", .ColumnLength = 5, .Slot = 1, .Target = 129, .Offset = offsetof(LegsRow, Start)},
		{.Name = "End", .Kind = EGameDBKind::Ref, .Column = "End", .ColumnLength = 3, .Slot = 2, .Target = 129, .Offset = offsetof(LegsRow, End)},
	};
	constexpr FGameDBColumnName LegsColumnNames[] = {
		{"VisualLink", 10},
		{"Start", 5},
		{"End", 3},
	};
	constexpr FGameDBField LegsDeferred[] = {
		{.Name = "NextLeg", .Kind = EGameDBKind::Ref, .bDeferred = true, .Column = "NextLeg", .ColumnLength = 7, .Target = 164, .Offset = offsetof(LegsRow, NextLeg)},
	};
	constexpr FGameDBSortKey LegsSort[] = {
		{offsetof(LegsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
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
	constexpr FGameDBField FishingFishGroupsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(FishingFishGroupsRow, Name)},
	};
	constexpr FGameDBField FishingFishGroupsColumns[] = {
		{.Name = "Achievement", .Kind = EGameDBKind::Ref, .Column = "Achievement", .ColumnLength = 11, .Slot = 0, .Target = 163, .Offset = offsetof(FishingFishGroupsRow, Achievement)},
	};
	constexpr FGameDBColumnName FishingFishGroupsColumnNames[] = {
		{"Achievement", 11},
	};
	constexpr FGameDBSortKey FishingFishGroupsSort[] = {
		{offsetof(FishingFishGroupsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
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
	constexpr FGameDBField ItemsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(ItemsRow, Name)},
	};
	constexpr FGameDBField ItemsColumns[] = {
		{.Name = "PluralName", .Kind = EGameDBKind::String, .Column = "PluralName", .ColumnLength = 10, .Slot = 0, .Offset = offsetof(ItemsRow, PluralName)},
		{.Name = "Description", .Kind = EGameDBKind::String, .Column = "Description", .ColumnLength = 11, .Slot = 1, .Offset = offsetof(ItemsRow, Description)},
		{.Name = "Type", .Kind = EGameDBKind::Enum, .Column = "Type", .ColumnLength = 4, .Slot = 2, .Enum = &GEItemTypesNames, .Offset = offsetof(ItemsRow, Type)},
		{.Name = "StackCount", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "StackCount", .ColumnLength = 10, .Slot = 3, .IntLo = 0, .IntHi = 0, .Offset = offsetof(ItemsRow, StackCount)},
		{.Name = "YearShopAvailable", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "YearShopAvailable", .ColumnLength = 17, .Slot = 4, .IntLo = 0, .IntHi = 0, .Offset = offsetof(ItemsRow, YearShopAvailable)},
		{.Name = "BaseCost", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .Column = "BaseCost", .ColumnLength = 8, .Slot = 5, .IntLo = 1, .IntHi = 0, .Offset = offsetof(ItemsRow, BaseCost)},
		{.Name = "TradeValue", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "TradeValue", .ColumnLength = 10, .Slot = 6, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(ItemsRow, TradeValue)},
		{.Name = "TradeForValue", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "TradeForValue", .ColumnLength = 13, .Slot = 7, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(ItemsRow, TradeForValue)},
		{.Name = "Score", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "Score", .ColumnLength = 5, .Slot = 8, .IntLo = 0, .IntHi = 0, .Offset = offsetof(ItemsRow, Score)},
		{.Name = "Weight", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "Weight", .ColumnLength = 6, .Slot = 9, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(ItemsRow, Weight)},
		{.Name = "RationMoraleRestore", .Kind = EGameDBKind::Float, .Column = "RationMoraleRestore", .ColumnLength = 19, .Slot = 10, .Offset = offsetof(ItemsRow, RationMoraleRestore)},
		{.Name = "RationPriority", .Kind = EGameDBKind::Float, .Column = "RationPriority", .ColumnLength = 14, .Slot = 11, .Offset = offsetof(ItemsRow, RationPriority)},
		{.Name = "RationMoraleGain", .Kind = EGameDBKind::Float, .Column = "RationMoraleGain", .ColumnLength = 16, .Slot = 12, .Offset = offsetof(ItemsRow, RationMoraleGain)},
		{.Name = "GravestoneMaxDropCount", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "GravestoneMaxDropCount", .ColumnLength = 22, .Slot = 13, .IntLo = 0, .IntHi = 0, .Offset = offsetof(ItemsRow, GravestoneMaxDropCount)},
		{.Name = "SlotDamagePercent", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "SlotDamagePercent", .ColumnLength = 17, .Slot = 14, .IntLo = 0, .IntHi = 0, .Offset = offsetof(ItemsRow, SlotDamagePercent)},
		{.Name = "RiverLossPercent", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "RiverLossPercent", .ColumnLength = 16, .Slot = 15, .IntLo = 0, .IntHi = 0, .Offset = offsetof(ItemsRow, RiverLossPercent)},
		{.Name = "GeneralDamagePercent", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "GeneralDamagePercent", .ColumnLength = 20, .Slot = 16, .IntLo = 0, .IntHi = 0, .Offset = offsetof(ItemsRow, GeneralDamagePercent)},
		{.Name = "VisualLink", .Kind = EGameDBKind::String, .Column = "VisualLink", .ColumnLength = 10, .Slot = 17, .Offset = offsetof(ItemsRow, VisualLink)},
		{.Name = "UIOrder", .Kind = EGameDBKind::Int32, .Column = "UIOrder", .ColumnLength = 7, .Slot = 18, .Offset = offsetof(ItemsRow, UIOrder)},
		{.Name = "GUID", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .Column = "GUID", .ColumnLength = 4, .Slot = 19, .IntLo = 1, .IntHi = 0, .Offset = offsetof(ItemsRow, GUID)},
		{.Name = "DestroyOnDroppedEvent", .Kind = EGameDBKind::Bool, .Column = "DestroyOnDroppedEvent", .ColumnLength = 21, .Slot = 20, .Offset = offsetof(ItemsRow, DestroyOnDroppedEvent)},
		{.Name = "Shape", .Kind = EGameDBKind::Ref, .Column = "Shape", .ColumnLength = 5, .Slot = 21, .Target = 39, .Offset = offsetof(ItemsRow, Shape)},
		{.Name = "UnlockScenarioType", .Kind = EGameDBKind::Ref, .Column = "UnlockScenarioType", .ColumnLength = 18, .Slot = 22, .Target = 133, .Offset = offsetof(ItemsRow, UnlockScenarioType)},
		{.Name = "DroppedEvent", .Kind = EGameDBKind::Ref, .Column = "DroppedEvent", .ColumnLength = 12, .Slot = 23, .Target = 23, .Offset = offsetof(ItemsRow, DroppedEvent)},
	};
	constexpr FGameDBColumnName ItemsColumnNames[] = {
		{"PluralName", 10},
		{"Description", 11},
		{"Type", 4},
		{"StackCount", 10},
		{"YearShopAvailable", 17},
		{"BaseCost", 8},
		{"TradeValue", 10},
		{"TradeForValue", 13},
		{"Score", 5},
		{"Weight", 6},
		{"RationMoraleRestore", 19},
		{"RationPriority", 14},
		{"RationMoraleGain", 16},
		{"GravestoneMaxDropCount", 22},
		{"SlotDamagePercent", 17},
		{"RiverLossPercent", 16},
		{"GeneralDamagePercent", 20},
		{"VisualLink", 10},
		{"UIOrder", 7},
		{"GUID", 4},
		{"DestroyOnDroppedEvent", 21},
		{"Shape", 5},
		{"UnlockScenarioType", 18},
		{"DroppedEvent", 12},
	};
	constexpr FGameDBSortKey ItemsSort[] = {
		{offsetof(ItemsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField LocationVisualsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Ref, .Target = 129, .Offset = offsetof(LocationVisualsRow, Name)},
		{.Name = "Year", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .IntLo = 0, .IntHi = 0, .Offset = offsetof(LocationVisualsRow, Year)},
	};
	constexpr FGameDBField LocationVisualsColumns[] = {
		{.Name = "DisplayName", .Kind = EGameDBKind::String, .Column = "DisplayName", .ColumnLength = 11, .Slot = 0, .Offset = offsetof(LocationVisualsRow, DisplayName)},
		{.Name = "DisplayTitleName", .Kind = EGameDBKind::String, .Column = "DisplayTitleName", .ColumnLength = 16, .Slot = 1, .Offset = offsetof(LocationVisualsRow, DisplayTitleName)},
		{.Name = "VisualLink", .Kind = EGameDBKind::String, .Column = "VisualLink", .ColumnLength = 10, .Slot = 2, .Offset = offsetof(LocationVisualsRow, VisualLink)},
		{.Name = "LocationDescription", .Kind = EGameDBKind::String, .Column = "LocationDescription", .ColumnLength = 19, .Slot = 3, .Offset = offsetof(LocationVisualsRow, LocationDescription)},
		{.Name = "TalkDescription", .Kind = EGameDBKind::String, .Column = "TalkDescription", .ColumnLength = 15, .Slot = 4, .Offset = offsetof(LocationVisualsRow, TalkDescription)},
		{.Name = "ServicesDescription", .Kind = EGameDBKind::String, .Column = "ServicesDescription", .ColumnLength = 19, .Slot = 5, .Offset = offsetof(LocationVisualsRow, ServicesDescription)},
		{.Name = "Camera", .Kind = EGameDBKind::Ref, .Column = "Camera", .ColumnLength = 6, .Slot = 6, .Target = 1, .Offset = offsetof(LocationVisualsRow, Camera)},
	};
	constexpr FGameDBColumnName LocationVisualsColumnNames[] = {
		{"DisplayName", 11},
		{"DisplayTitleName", 16},
		{"VisualLink", 10},
		{"LocationDescription", 19},
		{"TalkDescription", 15},
		{"ServicesDescription", 19},
		{"Camera", 6},
	};
	constexpr FGameDBSortKey LocationVisualsSort[] = {
		{offsetof(LocationVisualsRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(LocationVisualsRow, Year), EGameDBKind::Int32, EGameDBCompare::U32},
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
	constexpr FGameDBField DebugGuidebookAchievementsKey[] = {
		{.Name = "Group", .Kind = EGameDBKind::Ref, .Target = 8, .Offset = offsetof(DebugGuidebookAchievementsRow, Group)},
		{.Name = "Achievement", .Kind = EGameDBKind::Ref, .Target = 163, .Offset = offsetof(DebugGuidebookAchievementsRow, Achievement)},
	};
	constexpr FGameDBField DebugGuidebookAchievementsColumns[] = {
		{.Name = "Progress", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "Progress", .ColumnLength = 8, .Slot = 0, .IntLo = 0, .IntHi = 0, .Offset = offsetof(DebugGuidebookAchievementsRow, Progress)},
		{.Name = "IsNew", .Kind = EGameDBKind::Bool, .Column = "IsNew", .ColumnLength = 5, .Slot = 1, .Offset = offsetof(DebugGuidebookAchievementsRow, IsNew)},
		{.Name = "CompletedThisRun", .Kind = EGameDBKind::Bool, .Column = "CompletedThisRun", .ColumnLength = 16, .Slot = 2, .Offset = offsetof(DebugGuidebookAchievementsRow, CompletedThisRun)},
	};
	constexpr FGameDBColumnName DebugGuidebookAchievementsColumnNames[] = {
		{"Progress", 8},
		{"IsNew", 5},
		{"CompletedThisRun", 16},
	};
	constexpr FGameDBSortKey DebugGuidebookAchievementsSort[] = {
		{offsetof(DebugGuidebookAchievementsRow, Group), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(DebugGuidebookAchievementsRow, Achievement), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField DebugLegLeastDayItemsKey[] = {
		{.Name = "Owner", .Kind = EGameDBKind::Ref, .Target = 10, .Offset = offsetof(DebugLegLeastDayItemsRow, Owner)},
		{.Name = "Leg", .Kind = EGameDBKind::Ref, .Target = 164, .Offset = offsetof(DebugLegLeastDayItemsRow, Leg)},
	};
	constexpr FGameDBField DebugLegLeastDayItemsColumns[] = {
		{.Name = "Days", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "Days", .ColumnLength = 4, .Slot = 0, .IntLo = 0, .IntHi = 0, .Offset = offsetof(DebugLegLeastDayItemsRow, Days)},
	};
	constexpr FGameDBColumnName DebugLegLeastDayItemsColumnNames[] = {
		{"Days", 4},
	};
	constexpr FGameDBSortKey DebugLegLeastDayItemsSort[] = {
		{offsetof(DebugLegLeastDayItemsRow, Owner), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(DebugLegLeastDayItemsRow, Leg), EGameDBKind::Int32, EGameDBCompare::U32},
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
	constexpr FGameDBField FishingItemCapsKey[] = {
		{.Name = "Item", .Kind = EGameDBKind::Ref, .Target = 171, .Offset = offsetof(FishingItemCapsRow, Item)},
	};
	constexpr FGameDBField FishingItemCapsColumns[] = {
		{.Name = "Limit", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "Limit", .ColumnLength = 5, .Slot = 0, .IntLo = 0, .IntHi = 0, .Offset = offsetof(FishingItemCapsRow, Limit)},
	};
	constexpr FGameDBColumnName FishingItemCapsColumnNames[] = {
		{"Limit", 5},
	};
	constexpr FGameDBSortKey FishingItemCapsSort[] = {
		{offsetof(FishingItemCapsRow, Item), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField LuckyItemsConfigsKey[] = {
		{.Name = "Item", .Kind = EGameDBKind::Ref, .Target = 171, .Offset = offsetof(LuckyItemsConfigsRow, Item)},
		{.Name = "MinAmount", .Kind = EGameDBKind::Int32, .Offset = offsetof(LuckyItemsConfigsRow, MinAmount)},
	};
	constexpr FGameDBField LuckyItemsConfigsColumns[] = {
		{.Name = "MaxAmount", .Kind = EGameDBKind::Int32, .Column = "MaxAmount", .ColumnLength = 9, .Slot = 0, .Offset = offsetof(LuckyItemsConfigsRow, MaxAmount)},
		{.Name = "Chance", .Kind = EGameDBKind::Int32, .Column = "Chance", .ColumnLength = 6, .Slot = 1, .Offset = offsetof(LuckyItemsConfigsRow, Chance)},
	};
	constexpr FGameDBColumnName LuckyItemsConfigsColumnNames[] = {
		{"MaxAmount", 9},
		{"Chance", 6},
	};
	constexpr FGameDBSortKey LuckyItemsConfigsSort[] = {
		{offsetof(LuckyItemsConfigsRow, Item), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(LuckyItemsConfigsRow, MinAmount), EGameDBKind::Int32, EGameDBCompare::I32},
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
	constexpr FGameDBField TradeFallbacksKey[] = {
		{.Name = "Item", .Kind = EGameDBKind::Ref, .Target = 171, .Offset = offsetof(TradeFallbacksRow, Item)},
	};
	constexpr FGameDBSortKey TradeFallbacksSort[] = {
		{offsetof(TradeFallbacksRow, Item), EGameDBKind::Int32, EGameDBCompare::U32},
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
	constexpr FGameDBField DebugItemGroupsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Ref, .Target = 9, .Offset = offsetof(DebugItemGroupsRow, Name)},
		{.Name = "Item", .Kind = EGameDBKind::Ref, .Target = 171, .Offset = offsetof(DebugItemGroupsRow, Item)},
	};
	constexpr FGameDBField DebugItemGroupsColumns[] = {
		{.Name = "Count", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "Count", .ColumnLength = 5, .Slot = 0, .IntLo = 0, .IntHi = 0, .Offset = offsetof(DebugItemGroupsRow, Count)},
	};
	constexpr FGameDBColumnName DebugItemGroupsColumnNames[] = {
		{"Count", 5},
	};
	constexpr FGameDBSortKey DebugItemGroupsSort[] = {
		{offsetof(DebugItemGroupsRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(DebugItemGroupsRow, Item), EGameDBKind::Int32, EGameDBCompare::U32},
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
	constexpr FGameDBField RouteChallengesKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(RouteChallengesRow, Name)},
	};
	constexpr FGameDBField RouteChallengesColumns[] = {
		{.Name = "RewardsMin", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .Column = "RewardsMin", .ColumnLength = 10, .Slot = 0, .IntLo = 1, .IntHi = 0, .Offset = offsetof(RouteChallengesRow, RewardsMin)},
		{.Name = "RewardsMax", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .Column = "RewardsMax", .ColumnLength = 10, .Slot = 1, .IntLo = 1, .IntHi = 0, .Offset = offsetof(RouteChallengesRow, RewardsMax)},
		{.Name = "Event", .Kind = EGameDBKind::Ref, .Column = "Event", .ColumnLength = 5, .Slot = 2, .Target = 23, .Offset = offsetof(RouteChallengesRow, Event)},
		{.Name = "RewardItem", .Kind = EGameDBKind::Ref, .Column = "RewardItem", .ColumnLength = 10, .Slot = 3, .Target = 171, .Offset = offsetof(RouteChallengesRow, RewardItem)},
	};
	constexpr FGameDBColumnName RouteChallengesColumnNames[] = {
		{"RewardsMin", 10},
		{"RewardsMax", 10},
		{"Event", 5},
		{"RewardItem", 10},
	};
	constexpr FGameDBSortKey RouteChallengesSort[] = {
		{offsetof(RouteChallengesRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField ScenarioInventoryItemsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Ref, .Target = 48, .Offset = offsetof(ScenarioInventoryItemsRow, Name)},
		{.Name = "Item", .Kind = EGameDBKind::Ref, .Target = 171, .Offset = offsetof(ScenarioInventoryItemsRow, Item)},
	};
	constexpr FGameDBField ScenarioInventoryItemsColumns[] = {
		{.Name = "Count", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "Count", .ColumnLength = 5, .Slot = 0, .IntLo = 0, .IntHi = 0, .Offset = offsetof(ScenarioInventoryItemsRow, Count)},
	};
	constexpr FGameDBColumnName ScenarioInventoryItemsColumnNames[] = {
		{"Count", 5},
	};
	constexpr FGameDBSortKey ScenarioInventoryItemsSort[] = {
		{offsetof(ScenarioInventoryItemsRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(ScenarioInventoryItemsRow, Item), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField TradeExcludedItemElementsKey[] = {
		{.Name = "Group", .Kind = EGameDBKind::Ref, .Target = 57, .Offset = offsetof(TradeExcludedItemElementsRow, Group)},
		{.Name = "Item", .Kind = EGameDBKind::Ref, .Target = 171, .Offset = offsetof(TradeExcludedItemElementsRow, Item)},
	};
	constexpr FGameDBSortKey TradeExcludedItemElementsSort[] = {
		{offsetof(TradeExcludedItemElementsRow, Group), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(TradeExcludedItemElementsRow, Item), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField TradeFallbackItemsKey[] = {
		{.Name = "Group", .Kind = EGameDBKind::Ref, .Target = 58, .Offset = offsetof(TradeFallbackItemsRow, Group)},
		{.Name = "Item", .Kind = EGameDBKind::Ref, .Target = 171, .Offset = offsetof(TradeFallbackItemsRow, Item)},
	};
	constexpr FGameDBSortKey TradeFallbackItemsSort[] = {
		{offsetof(TradeFallbackItemsRow, Group), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(TradeFallbackItemsRow, Item), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField TradesKey[] = {
		{.Name = "TradeGroup", .Kind = EGameDBKind::Ref, .Target = 59, .Offset = offsetof(TradesRow, TradeGroup)},
		{.Name = "Item", .Kind = EGameDBKind::Ref, .Target = 171, .Offset = offsetof(TradesRow, Item)},
	};
	constexpr FGameDBField TradesColumns[] = {
		{.Name = "Weight", .Kind = EGameDBKind::Float, .Column = "Weight", .ColumnLength = 6, .Slot = 0, .Offset = offsetof(TradesRow, Weight)},
		{.Name = "Min", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "Min", .ColumnLength = 3, .Slot = 1, .IntLo = 0, .IntHi = 0, .Offset = offsetof(TradesRow, Min)},
		{.Name = "Max", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "Max", .ColumnLength = 3, .Slot = 2, .IntLo = 0, .IntHi = 0, .Offset = offsetof(TradesRow, Max)},
		{.Name = "ValueFactor", .Kind = EGameDBKind::Float, .Column = "ValueFactor", .ColumnLength = 11, .Slot = 3, .Offset = offsetof(TradesRow, ValueFactor)},
	};
	constexpr FGameDBColumnName TradesColumnNames[] = {
		{"Weight", 6},
		{"Min", 3},
		{"Max", 3},
		{"ValueFactor", 11},
	};
	constexpr FGameDBSortKey TradesSort[] = {
		{offsetof(TradesRow, TradeGroup), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(TradesRow, Item), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField CollectableAnimalSpawnRegionsKey[] = {
		{.Name = "Region", .Kind = EGameDBKind::Ref, .Target = 47, .Offset = offsetof(CollectableAnimalSpawnRegionsRow, Region)},
		{.Name = "Animal", .Kind = EGameDBKind::Ref, .Target = 177, .Offset = offsetof(CollectableAnimalSpawnRegionsRow, Animal)},
	};
	constexpr FGameDBSortKey CollectableAnimalSpawnRegionsSort[] = {
		{offsetof(CollectableAnimalSpawnRegionsRow, Region), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(CollectableAnimalSpawnRegionsRow, Animal), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField ShopItemsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Ref, .Target = 94, .Offset = offsetof(ShopItemsRow, Name)},
		{.Name = "Item", .Kind = EGameDBKind::Ref, .Target = 171, .Offset = offsetof(ShopItemsRow, Item)},
	};
	constexpr FGameDBField ShopItemsColumns[] = {
		{.Name = "StartYear", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "StartYear", .ColumnLength = 9, .Slot = 0, .IntLo = 0, .IntHi = 0, .Offset = offsetof(ShopItemsRow, StartYear)},
		{.Name = "EndYear", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "EndYear", .ColumnLength = 7, .Slot = 1, .IntLo = 0, .IntHi = 0, .Offset = offsetof(ShopItemsRow, EndYear)},
		{.Name = "StacksAvailable", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "StacksAvailable", .ColumnLength = 15, .Slot = 2, .IntLo = 0, .IntHi = 0, .Offset = offsetof(ShopItemsRow, StacksAvailable)},
	};
	constexpr FGameDBColumnName ShopItemsColumnNames[] = {
		{"StartYear", 9},
		{"EndYear", 7},
		{"StacksAvailable", 15},
	};
	constexpr FGameDBSortKey ShopItemsSort[] = {
		{offsetof(ShopItemsRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(ShopItemsRow, Item), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField WeeklyRewardGroupItemsKey[] = {
		{.Name = "Group", .Kind = EGameDBKind::Ref, .Target = 67, .Offset = offsetof(WeeklyRewardGroupItemsRow, Group)},
		{.Name = "Tier", .Kind = EGameDBKind::Enum, .Enum = &GEWeeklyRewardTierNames, .Offset = offsetof(WeeklyRewardGroupItemsRow, Tier)},
		{.Name = "Item", .Kind = EGameDBKind::Ref, .Target = 171, .Offset = offsetof(WeeklyRewardGroupItemsRow, Item)},
	};
	constexpr FGameDBField WeeklyRewardGroupItemsColumns[] = {
		{.Name = "Min", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .Column = "Min", .ColumnLength = 3, .Slot = 0, .IntLo = 1, .IntHi = 0, .Offset = offsetof(WeeklyRewardGroupItemsRow, Min)},
		{.Name = "Max", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .Column = "Max", .ColumnLength = 3, .Slot = 1, .IntLo = 1, .IntHi = 0, .Offset = offsetof(WeeklyRewardGroupItemsRow, Max)},
	};
	constexpr FGameDBColumnName WeeklyRewardGroupItemsColumnNames[] = {
		{"Min", 3},
		{"Max", 3},
	};
	constexpr FGameDBSortKey WeeklyRewardGroupItemsSort[] = {
		{offsetof(WeeklyRewardGroupItemsRow, Group), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(WeeklyRewardGroupItemsRow, Tier), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(WeeklyRewardGroupItemsRow, Item), EGameDBKind::Int32, EGameDBCompare::U32},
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
	constexpr FGameDBField LegLocationsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Ref, .Target = 164, .Offset = offsetof(LegLocationsRow, Name)},
		{.Name = "Location", .Kind = EGameDBKind::Ref, .Target = 129, .Offset = offsetof(LegLocationsRow, Location)},
	};
	constexpr FGameDBField LegLocationsColumns[] = {
		{.Name = "VisualLink", .Kind = EGameDBKind::String, .Column = "VisualLink", .ColumnLength = 10, .Slot = 0, .Offset = offsetof(LegLocationsRow, VisualLink)},
	};
	constexpr FGameDBColumnName LegLocationsColumnNames[] = {
		{"VisualLink", 10},
	};
	constexpr FGameDBSortKey LegLocationsSort[] = {
		{offsetof(LegLocationsRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(LegLocationsRow, Location), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField LocationNPCsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(LocationNPCsRow, Name)},
		{.Name = "Location", .Kind = EGameDBKind::Ref, .Target = 129, .Offset = offsetof(LocationNPCsRow, Location)},
		{.Name = "StartYear", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .IntLo = 1800, .IntHi = 0, .Offset = offsetof(LocationNPCsRow, StartYear)},
	};
	constexpr FGameDBField LocationNPCsColumns[] = {
		{.Name = "EndYear", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .Column = "EndYear", .ColumnLength = 7, .Slot = 0, .IntLo = 1800, .IntHi = 0, .Offset = offsetof(LocationNPCsRow, EndYear)},
		{.Name = "DefaultAnimation", .Kind = EGameDBKind::Enum, .Column = "DefaultAnimation", .ColumnLength = 16, .Slot = 1, .Enum = &GEAnimationTypesNames, .Offset = offsetof(LocationNPCsRow, DefaultAnimation)},
		{.Name = "IsVisible", .Kind = EGameDBKind::Bool, .Column = "IsVisible", .ColumnLength = 9, .Slot = 2, .Offset = offsetof(LocationNPCsRow, IsVisible)},
		{.Name = "Visual", .Kind = EGameDBKind::Ref, .Column = "Visual", .ColumnLength = 6, .Slot = 3, .Target = 115, .Offset = offsetof(LocationNPCsRow, Visual)},
		{.Name = "SpawnPoint", .Kind = EGameDBKind::String, .Column = "SpawnPoint", .ColumnLength = 10, .Slot = 4, .Offset = offsetof(LocationNPCsRow, SpawnPoint)},
		{.Name = "TalkEvent", .Kind = EGameDBKind::Ref, .Column = "TalkEvent", .ColumnLength = 9, .Slot = 5, .Target = 23, .Offset = offsetof(LocationNPCsRow, TalkEvent)},
		{.Name = "ServicesEvent", .Kind = EGameDBKind::Ref, .Column = "ServicesEvent", .ColumnLength = 13, .Slot = 6, .Target = 23, .Offset = offsetof(LocationNPCsRow, ServicesEvent)},
		{.Name = "ServicesType", .Kind = EGameDBKind::Ref, .Column = "ServicesType", .ColumnLength = 12, .Slot = 7, .Target = 103, .Offset = offsetof(LocationNPCsRow, ServicesType)},
		{.Name = "IsPrimaryNPC", .Kind = EGameDBKind::Bool, .Column = "IsPrimaryNPC", .ColumnLength = 12, .Slot = 8, .Offset = offsetof(LocationNPCsRow, IsPrimaryNPC)},
	};
	constexpr FGameDBColumnName LocationNPCsColumnNames[] = {
		{"EndYear", 7},
		{"DefaultAnimation", 16},
		{"IsVisible", 9},
		{"Visual", 6},
		{"SpawnPoint", 10},
		{"TalkEvent", 9},
		{"ServicesEvent", 13},
		{"ServicesType", 12},
		{"IsPrimaryNPC", 12},
	};
	constexpr FGameDBSortKey LocationNPCsSort[] = {
		{offsetof(LocationNPCsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
		{offsetof(LocationNPCsRow, Location), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(LocationNPCsRow, StartYear), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField RouteChallengesEventCategoryModifiersKey[] = {
		{.Name = "Challenge", .Kind = EGameDBKind::Ref, .Target = 188, .Offset = offsetof(RouteChallengesEventCategoryModifiersRow, Challenge)},
		{.Name = "Category", .Kind = EGameDBKind::Ref, .Target = 74, .Offset = offsetof(RouteChallengesEventCategoryModifiersRow, Category)},
	};
	constexpr FGameDBField RouteChallengesEventCategoryModifiersColumns[] = {
		{.Name = "Amount", .Kind = EGameDBKind::Int32, .Column = "Amount", .ColumnLength = 6, .Slot = 0, .Offset = offsetof(RouteChallengesEventCategoryModifiersRow, Amount)},
	};
	constexpr FGameDBColumnName RouteChallengesEventCategoryModifiersColumnNames[] = {
		{"Amount", 6},
	};
	constexpr FGameDBSortKey RouteChallengesEventCategoryModifiersSort[] = {
		{offsetof(RouteChallengesEventCategoryModifiersRow, Challenge), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(RouteChallengesEventCategoryModifiersRow, Category), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField ItemUsesKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Ref, .Target = 171, .Offset = offsetof(ItemUsesRow, Name)},
	};
	constexpr FGameDBField ItemUsesColumns[] = {
		{.Name = "UseTitle", .Kind = EGameDBKind::String, .Column = "UseTitle", .ColumnLength = 8, .Slot = 0, .Offset = offsetof(ItemUsesRow, UseTitle)},
		{.Name = "UseDescription", .Kind = EGameDBKind::String, .Column = "UseDescription", .ColumnLength = 14, .Slot = 1, .Offset = offsetof(ItemUsesRow, UseDescription)},
		{.Name = "IsTargeted", .Kind = EGameDBKind::Bool, .Column = "IsTargeted", .ColumnLength = 10, .Slot = 2, .Offset = offsetof(ItemUsesRow, IsTargeted)},
		{.Name = "StatChanged", .Kind = EGameDBKind::Enum, .Column = "StatChanged", .ColumnLength = 11, .Slot = 3, .Enum = &GEStatsNames, .Offset = offsetof(ItemUsesRow, StatChanged)},
		{.Name = "StatChangeAmount", .Kind = EGameDBKind::Int32, .Column = "StatChangeAmount", .ColumnLength = 16, .Slot = 4, .Offset = offsetof(ItemUsesRow, StatChangeAmount)},
		{.Name = "IsWagonRepair", .Kind = EGameDBKind::Bool, .Column = "IsWagonRepair", .ColumnLength = 13, .Slot = 5, .Offset = offsetof(ItemUsesRow, IsWagonRepair)},
		{.Name = "Event", .Kind = EGameDBKind::Ref, .Column = "Event", .ColumnLength = 5, .Slot = 6, .Target = 23, .Offset = offsetof(ItemUsesRow, Event)},
	};
	constexpr FGameDBColumnName ItemUsesColumnNames[] = {
		{"UseTitle", 8},
		{"UseDescription", 14},
		{"IsTargeted", 10},
		{"StatChanged", 11},
		{"StatChangeAmount", 16},
		{"IsWagonRepair", 13},
		{"Event", 5},
	};
	constexpr FGameDBSortKey ItemUsesSort[] = {
		{offsetof(ItemUsesRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField WagonsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(WagonsRow, Name)},
	};
	constexpr FGameDBField WagonsColumns[] = {
		{.Name = "Description", .Kind = EGameDBKind::String, .Column = "Description", .ColumnLength = 11, .Slot = 0, .Offset = offsetof(WagonsRow, Description)},
		{.Name = "DefaultShopSelectText", .Kind = EGameDBKind::String, .Column = "DefaultShopSelectText", .ColumnLength = 21, .Slot = 1, .Offset = offsetof(WagonsRow, DefaultShopSelectText)},
		{.Name = "Oxen", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "Oxen", .ColumnLength = 4, .Slot = 2, .IntLo = 0, .IntHi = 0, .Offset = offsetof(WagonsRow, Oxen)},
		{.Name = "Width", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "Width", .ColumnLength = 5, .Slot = 3, .IntLo = 0, .IntHi = 0, .Offset = offsetof(WagonsRow, Width)},
		{.Name = "Height", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "Height", .ColumnLength = 6, .Slot = 4, .IntLo = 0, .IntHi = 0, .Offset = offsetof(WagonsRow, Height)},
		{.Name = "BaseCost", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .Column = "BaseCost", .ColumnLength = 8, .Slot = 5, .IntLo = 1, .IntHi = 0, .Offset = offsetof(WagonsRow, BaseCost)},
		{.Name = "SlotDamageLimit", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "SlotDamageLimit", .ColumnLength = 15, .Slot = 6, .IntLo = 0, .IntHi = 0, .Offset = offsetof(WagonsRow, SlotDamageLimit)},
		{.Name = "AffectsWagonAchievement", .Kind = EGameDBKind::Bool, .Column = "AffectsWagonAchievement", .ColumnLength = 23, .Slot = 7, .Offset = offsetof(WagonsRow, AffectsWagonAchievement)},
		{.Name = "VisualLink", .Kind = EGameDBKind::String, .Column = "VisualLink", .ColumnLength = 10, .Slot = 8, .Offset = offsetof(WagonsRow, VisualLink)},
		{.Name = "Quality", .Kind = EGameDBKind::NumberRef, .Column = "Quality", .ColumnLength = 7, .Slot = 9, .Target = 61, .Offset = offsetof(WagonsRow, Quality)},
		{.Name = "ExposedSlots", .Kind = EGameDBKind::Ref, .Column = "ExposedSlots", .ColumnLength = 12, .Slot = 10, .Target = 60, .Offset = offsetof(WagonsRow, ExposedSlots)},
		{.Name = "WeakenedSlots", .Kind = EGameDBKind::Ref, .Column = "WeakenedSlots", .ColumnLength = 13, .Slot = 11, .Target = 60, .Offset = offsetof(WagonsRow, WeakenedSlots)},
		{.Name = "DisabledSlots", .Kind = EGameDBKind::Ref, .Column = "DisabledSlots", .ColumnLength = 13, .Slot = 12, .Target = 60, .Offset = offsetof(WagonsRow, DisabledSlots)},
		{.Name = "DistanceTravelledAchievement", .Kind = EGameDBKind::Ref, .Column = "DistanceTravelledAchievement", .ColumnLength = 28, .Slot = 13, .Target = 163, .Offset = offsetof(WagonsRow, DistanceTravelledAchievement)},
	};
	constexpr FGameDBColumnName WagonsColumnNames[] = {
		{"Description", 11},
		{"DefaultShopSelectText", 21},
		{"Oxen", 4},
		{"Width", 5},
		{"Height", 6},
		{"BaseCost", 8},
		{"SlotDamageLimit", 15},
		{"AffectsWagonAchievement", 23},
		{"VisualLink", 10},
		{"Quality", 7},
		{"ExposedSlots", 12},
		{"WeakenedSlots", 13},
		{"DisabledSlots", 13},
		{"DistanceTravelledAchievement", 28},
	};
	constexpr FGameDBField WagonsDeferred[] = {
		{.Name = "UnlockScenarioType", .Kind = EGameDBKind::Ref, .bDeferred = true, .Column = "UnlockScenarioType", .ColumnLength = 18, .Target = 133, .Offset = offsetof(WagonsRow, UnlockScenarioType)},
	};
	constexpr FGameDBSortKey WagonsSort[] = {
		{offsetof(WagonsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField ShopStarterKitsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(ShopStarterKitsRow, Name)},
	};
	constexpr FGameDBField ShopStarterKitsColumns[] = {
		{.Name = "UIOrder", .Kind = EGameDBKind::Int32, .Column = "UIOrder", .ColumnLength = 7, .Slot = 0, .Offset = offsetof(ShopStarterKitsRow, UIOrder)},
		{.Name = "VisualLink", .Kind = EGameDBKind::String, .Column = "VisualLink", .ColumnLength = 10, .Slot = 1, .Offset = offsetof(ShopStarterKitsRow, VisualLink)},
		{.Name = "Wagon", .Kind = EGameDBKind::Ref, .Column = "Wagon", .ColumnLength = 5, .Slot = 2, .Target = 202, .Offset = offsetof(ShopStarterKitsRow, Wagon)},
	};
	constexpr FGameDBColumnName ShopStarterKitsColumnNames[] = {
		{"UIOrder", 7},
		{"VisualLink", 10},
		{"Wagon", 5},
	};
	constexpr FGameDBSortKey ShopStarterKitsSort[] = {
		{offsetof(ShopStarterKitsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField ClassItemsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Ref, .Target = 148, .Offset = offsetof(ClassItemsRow, Name)},
		{.Name = "Item", .Kind = EGameDBKind::Ref, .Target = 171, .Offset = offsetof(ClassItemsRow, Item)},
	};
	constexpr FGameDBField ClassItemsColumns[] = {
		{.Name = "Amount", .Kind = EGameDBKind::Int32, .Column = "Amount", .ColumnLength = 6, .Slot = 0, .Offset = offsetof(ClassItemsRow, Amount)},
	};
	constexpr FGameDBColumnName ClassItemsColumnNames[] = {
		{"Amount", 6},
	};
	constexpr FGameDBSortKey ClassItemsSort[] = {
		{offsetof(ClassItemsRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(ClassItemsRow, Item), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField RouteChallengesWaypointModifiersKey[] = {
		{.Name = "Challenge", .Kind = EGameDBKind::Ref, .Target = 188, .Offset = offsetof(RouteChallengesWaypointModifiersRow, Challenge)},
		{.Name = "Waypoint", .Kind = EGameDBKind::Ref, .Target = 143, .Offset = offsetof(RouteChallengesWaypointModifiersRow, Waypoint)},
	};
	constexpr FGameDBField RouteChallengesWaypointModifiersColumns[] = {
		{.Name = "Amount", .Kind = EGameDBKind::Int32, .Column = "Amount", .ColumnLength = 6, .Slot = 0, .Offset = offsetof(RouteChallengesWaypointModifiersRow, Amount)},
	};
	constexpr FGameDBColumnName RouteChallengesWaypointModifiersColumnNames[] = {
		{"Amount", 6},
	};
	constexpr FGameDBSortKey RouteChallengesWaypointModifiersSort[] = {
		{offsetof(RouteChallengesWaypointModifiersRow, Challenge), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(RouteChallengesWaypointModifiersRow, Waypoint), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField ShopWagonsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Ref, .Target = 94, .Offset = offsetof(ShopWagonsRow, Name)},
		{.Name = "Wagon", .Kind = EGameDBKind::Ref, .Target = 202, .Offset = offsetof(ShopWagonsRow, Wagon)},
	};
	constexpr FGameDBField ShopWagonsColumns[] = {
		{.Name = "StartYear", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "StartYear", .ColumnLength = 9, .Slot = 0, .IntLo = 0, .IntHi = 0, .Offset = offsetof(ShopWagonsRow, StartYear)},
		{.Name = "EndYear", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "EndYear", .ColumnLength = 7, .Slot = 1, .IntLo = 0, .IntHi = 0, .Offset = offsetof(ShopWagonsRow, EndYear)},
	};
	constexpr FGameDBColumnName ShopWagonsColumnNames[] = {
		{"StartYear", 9},
		{"EndYear", 7},
	};
	constexpr FGameDBSortKey ShopWagonsSort[] = {
		{offsetof(ShopWagonsRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(ShopWagonsRow, Wagon), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField ShopStarterKitsShopsKey[] = {
		{.Name = "Shop", .Kind = EGameDBKind::Ref, .Target = 94, .Offset = offsetof(ShopStarterKitsShopsRow, Shop)},
		{.Name = "Kit", .Kind = EGameDBKind::Ref, .Target = 203, .Offset = offsetof(ShopStarterKitsShopsRow, Kit)},
	};
	constexpr FGameDBSortKey ShopStarterKitsShopsSort[] = {
		{offsetof(ShopStarterKitsShopsRow, Shop), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(ShopStarterKitsShopsRow, Kit), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField FishingFishsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(FishingFishsRow, Name)},
	};
	constexpr FGameDBField FishingFishsColumns[] = {
		{.Name = "NameString", .Kind = EGameDBKind::String, .Column = "NameString", .ColumnLength = 10, .Slot = 0, .Offset = offsetof(FishingFishsRow, NameString)},
		{.Name = "DescriptionString", .Kind = EGameDBKind::String, .Column = "DescriptionString", .ColumnLength = 17, .Slot = 1, .Offset = offsetof(FishingFishsRow, DescriptionString)},
		{.Name = "ClueString", .Kind = EGameDBKind::String, .Column = "ClueString", .ColumnLength = 10, .Slot = 2, .Offset = offsetof(FishingFishsRow, ClueString)},
		{.Name = "ItemAmount", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "ItemAmount", .ColumnLength = 10, .Slot = 3, .IntLo = 0, .IntHi = 0, .Offset = offsetof(FishingFishsRow, ItemAmount)},
		{.Name = "RiverFish", .Kind = EGameDBKind::Bool, .Column = "RiverFish", .ColumnLength = 9, .Slot = 4, .Offset = offsetof(FishingFishsRow, RiverFish)},
		{.Name = "LakeFish", .Kind = EGameDBKind::Bool, .Column = "LakeFish", .ColumnLength = 8, .Slot = 5, .Offset = offsetof(FishingFishsRow, LakeFish)},
		{.Name = "BiteMin", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "BiteMin", .ColumnLength = 7, .Slot = 6, .IntLo = 0, .IntHi = 0, .Offset = offsetof(FishingFishsRow, BiteMin)},
		{.Name = "BiteMax", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "BiteMax", .ColumnLength = 7, .Slot = 7, .IntLo = 0, .IntHi = 0, .Offset = offsetof(FishingFishsRow, BiteMax)},
		{.Name = "BiteTime", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "BiteTime", .ColumnLength = 8, .Slot = 8, .IntLo = 0, .IntHi = 0, .Offset = offsetof(FishingFishsRow, BiteTime)},
		{.Name = "SizeMin", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "SizeMin", .ColumnLength = 7, .Slot = 9, .IntLo = 0, .IntHi = 0, .Offset = offsetof(FishingFishsRow, SizeMin)},
		{.Name = "SizeMax", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "SizeMax", .ColumnLength = 7, .Slot = 10, .IntLo = 0, .IntHi = 0, .Offset = offsetof(FishingFishsRow, SizeMax)},
		{.Name = "TrophyThredsold", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "TrophyThredsold", .ColumnLength = 15, .Slot = 11, .IntLo = 0, .IntHi = 0, .Offset = offsetof(FishingFishsRow, TrophyThredsold)},
		{.Name = "Weight", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::AtLeast, .Column = "Weight", .ColumnLength = 6, .Slot = 12, .FloatLo = 0.1f, .FloatHi = 0.0f, .Offset = offsetof(FishingFishsRow, Weight)},
		{.Name = "Score", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "Score", .ColumnLength = 5, .Slot = 13, .IntLo = 0, .IntHi = 0, .Offset = offsetof(FishingFishsRow, Score)},
		{.Name = "ExcludedFromCollection", .Kind = EGameDBKind::Bool, .Column = "ExcludedFromCollection", .ColumnLength = 22, .Slot = 14, .Offset = offsetof(FishingFishsRow, ExcludedFromCollection)},
		{.Name = "Visual", .Kind = EGameDBKind::Ref, .Column = "Visual", .ColumnLength = 6, .Slot = 15, .Target = 17, .Offset = offsetof(FishingFishsRow, Visual)},
		{.Name = "Item", .Kind = EGameDBKind::Ref, .Column = "Item", .ColumnLength = 4, .Slot = 16, .Target = 171, .Offset = offsetof(FishingFishsRow, Item)},
		{.Name = "Size", .Kind = EGameDBKind::Ref, .Column = "Size", .ColumnLength = 4, .Slot = 17, .Target = 16, .Offset = offsetof(FishingFishsRow, Size)},
		{.Name = "Achievement", .Kind = EGameDBKind::Ref, .Column = "Achievement", .ColumnLength = 11, .Slot = 18, .Target = 163, .Offset = offsetof(FishingFishsRow, Achievement)},
	};
	constexpr FGameDBColumnName FishingFishsColumnNames[] = {
		{"NameString", 10},
		{"DescriptionString", 17},
		{"ClueString", 10},
		{"ItemAmount", 10},
		{"RiverFish", 9},
		{"LakeFish", 8},
		{"BiteMin", 7},
		{"BiteMax", 7},
		{"BiteTime", 8},
		{"SizeMin", 7},
		{"SizeMax", 7},
		{"TrophyThredsold", 15},
		{"Weight", 6},
		{"Score", 5},
		{"ExcludedFromCollection", 22},
		{"Visual", 6},
		{"Item", 4},
		{"Size", 4},
		{"Achievement", 11},
	};
	constexpr FGameDBSortKey FishingFishsSort[] = {
		{offsetof(FishingFishsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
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
	constexpr FGameDBField FishingConfigDailyFishsKey[] = {
		{.Name = "Order", .Kind = EGameDBKind::Int32, .Offset = offsetof(FishingConfigDailyFishsRow, Order)},
	};
	constexpr FGameDBField FishingConfigDailyFishsColumns[] = {
		{.Name = "Fish", .Kind = EGameDBKind::Ref, .Column = "Fish", .ColumnLength = 4, .Slot = 0, .Target = 208, .Offset = offsetof(FishingConfigDailyFishsRow, Fish)},
	};
	constexpr FGameDBColumnName FishingConfigDailyFishsColumnNames[] = {
		{"Fish", 4},
	};
	constexpr FGameDBSortKey FishingConfigDailyFishsSort[] = {
		{offsetof(FishingConfigDailyFishsRow, Order), EGameDBKind::Int32, EGameDBCompare::I32},
	};
	constexpr FGameDBField FishingConfigModifiersKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(FishingConfigModifiersRow, Name)},
	};
	constexpr FGameDBField FishingConfigModifiersColumns[] = {
		{.Name = "BaitCount", .Kind = EGameDBKind::Int32, .Column = "BaitCount", .ColumnLength = 9, .Slot = 0, .Offset = offsetof(FishingConfigModifiersRow, BaitCount)},
		{.Name = "FishingArena", .Kind = EGameDBKind::String, .Column = "FishingArena", .ColumnLength = 12, .Slot = 1, .Offset = offsetof(FishingConfigModifiersRow, FishingArena)},
		{.Name = "TimeOfDay", .Kind = EGameDBKind::Float, .Column = "TimeOfDay", .ColumnLength = 9, .Slot = 2, .Offset = offsetof(FishingConfigModifiersRow, TimeOfDay)},
		{.Name = "FishingTime", .Kind = EGameDBKind::Int32, .Column = "FishingTime", .ColumnLength = 11, .Slot = 3, .Offset = offsetof(FishingConfigModifiersRow, FishingTime)},
		{.Name = "UseWeatherProfile", .Kind = EGameDBKind::Bool, .Column = "UseWeatherProfile", .ColumnLength = 17, .Slot = 4, .Offset = offsetof(FishingConfigModifiersRow, UseWeatherProfile)},
		{.Name = "FishSpawnMultiplier", .Kind = EGameDBKind::Float, .Column = "FishSpawnMultiplier", .ColumnLength = 19, .Slot = 5, .Offset = offsetof(FishingConfigModifiersRow, FishSpawnMultiplier)},
		{.Name = "TrophyChanceMultiplier", .Kind = EGameDBKind::Float, .Column = "TrophyChanceMultiplier", .ColumnLength = 22, .Slot = 6, .Offset = offsetof(FishingConfigModifiersRow, TrophyChanceMultiplier)},
		{.Name = "FishBiteTimeMultiplier", .Kind = EGameDBKind::Float, .Column = "FishBiteTimeMultiplier", .ColumnLength = 22, .Slot = 7, .Offset = offsetof(FishingConfigModifiersRow, FishBiteTimeMultiplier)},
		{.Name = "MaxFishActiveMultiplier", .Kind = EGameDBKind::Float, .Column = "MaxFishActiveMultiplier", .ColumnLength = 23, .Slot = 8, .Offset = offsetof(FishingConfigModifiersRow, MaxFishActiveMultiplier)},
		{.Name = "FishGroup", .Kind = EGameDBKind::Ref, .Column = "FishGroup", .ColumnLength = 9, .Slot = 9, .Target = 167, .Offset = offsetof(FishingConfigModifiersRow, FishGroup)},
		{.Name = "BoostedSpawnFish", .Kind = EGameDBKind::Ref, .Column = "BoostedSpawnFish", .ColumnLength = 16, .Slot = 10, .Target = 167, .Offset = offsetof(FishingConfigModifiersRow, BoostedSpawnFish)},
		{.Name = "WeatherProfile", .Kind = EGameDBKind::Ref, .Column = "WeatherProfile", .ColumnLength = 14, .Slot = 11, .Target = 113, .Offset = offsetof(FishingConfigModifiersRow, WeatherProfile)},
	};
	constexpr FGameDBColumnName FishingConfigModifiersColumnNames[] = {
		{"BaitCount", 9},
		{"FishingArena", 12},
		{"TimeOfDay", 9},
		{"FishingTime", 11},
		{"UseWeatherProfile", 17},
		{"FishSpawnMultiplier", 19},
		{"TrophyChanceMultiplier", 22},
		{"FishBiteTimeMultiplier", 22},
		{"MaxFishActiveMultiplier", 23},
		{"FishGroup", 9},
		{"BoostedSpawnFish", 16},
		{"WeatherProfile", 14},
	};
	constexpr FGameDBSortKey FishingConfigModifiersSort[] = {
		{offsetof(FishingConfigModifiersRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField FishingConfigWeeklyRegionsKey[] = {
		{.Name = "Order", .Kind = EGameDBKind::Int32, .Offset = offsetof(FishingConfigWeeklyRegionsRow, Order)},
		{.Name = "Modifier", .Kind = EGameDBKind::Ref, .Target = 211, .Offset = offsetof(FishingConfigWeeklyRegionsRow, Modifier)},
	};
	constexpr FGameDBField FishingConfigWeeklyRegionsColumns[] = {
		{.Name = "LeaderboardOverride", .Kind = EGameDBKind::Enum, .Column = "LeaderboardOverride", .ColumnLength = 19, .Slot = 0, .Enum = &GELeaderboardsNames, .Offset = offsetof(FishingConfigWeeklyRegionsRow, LeaderboardOverride)},
	};
	constexpr FGameDBColumnName FishingConfigWeeklyRegionsColumnNames[] = {
		{"LeaderboardOverride", 19},
	};
	constexpr FGameDBSortKey FishingConfigWeeklyRegionsSort[] = {
		{offsetof(FishingConfigWeeklyRegionsRow, Order), EGameDBKind::Int32, EGameDBCompare::I32},
		{offsetof(FishingConfigWeeklyRegionsRow, Modifier), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField GlobalAchievementsSettingsColumns[] = {
		{.Name = "CoolDownStatusEffect", .Kind = EGameDBKind::Ref, .Column = "CoolDownStatusEffect", .ColumnLength = 20, .Slot = 0, .Target = 134, .Offset = offsetof(GlobalAchievementsSettingsRow, CoolDownStatusEffect)},
		{.Name = "MidasTouchItem", .Kind = EGameDBKind::Ref, .Column = "MidasTouchItem", .ColumnLength = 14, .Slot = 1, .Target = 171, .Offset = offsetof(GlobalAchievementsSettingsRow, MidasTouchItem)},
		{.Name = "CantEatItem", .Kind = EGameDBKind::Ref, .Column = "CantEatItem", .ColumnLength = 11, .Slot = 2, .Target = 171, .Offset = offsetof(GlobalAchievementsSettingsRow, CantEatItem)},
	};
	constexpr FGameDBColumnName GlobalAchievementsSettingsColumnNames[] = {
		{"CoolDownStatusEffect", 20},
		{"MidasTouchItem", 14},
		{"CantEatItem", 11},
	};
	constexpr FGameDBField DebugCharactersKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(DebugCharactersRow, Name)},
	};
	constexpr FGameDBField DebugCharactersColumns[] = {
		{.Name = "DisplayName", .Kind = EGameDBKind::String, .Column = "DisplayName", .ColumnLength = 11, .Slot = 0, .Offset = offsetof(DebugCharactersRow, DisplayName)},
		{.Name = "Traits", .Kind = EGameDBKind::EnumList, .Column = "Traits", .ColumnLength = 6, .Slot = 1, .Enum = &GETraitsNames, .Offset = offsetof(DebugCharactersRow, Traits)},
		{.Name = "SafeName", .Kind = EGameDBKind::Ref, .Column = "SafeName", .ColumnLength = 8, .Slot = 2, .Target = 127, .Offset = offsetof(DebugCharactersRow, SafeName)},
		{.Name = "VisualVariant", .Kind = EGameDBKind::VisualVariant, .Column = "VisualVariant_Name", .ColumnLength = 18, .Column2 = "VisualVariant_Visual", .Column2Length = 20, .Slot = 3, .Slot2 = 4, .Target = 176, .Offset = offsetof(DebugCharactersRow, VisualVariant)},
	};
	constexpr FGameDBColumnName DebugCharactersColumnNames[] = {
		{"DisplayName", 11},
		{"Traits", 6},
		{"SafeName", 8},
		{"VisualVariant_Name", 18},
		{"VisualVariant_Visual", 20},
	};
	constexpr FGameDBSortKey DebugCharactersSort[] = {
		{offsetof(DebugCharactersRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField FishingConfigEventsKey[] = {
		{.Name = "StartDate", .Kind = EGameDBKind::String, .Offset = offsetof(FishingConfigEventsRow, StartDate)},
	};
	constexpr FGameDBField FishingConfigEventsColumns[] = {
		{.Name = "LengthHours", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::AtLeast, .Column = "LengthHours", .ColumnLength = 11, .Slot = 0, .FloatLo = 1.0f, .FloatHi = 0.0f, .Offset = offsetof(FishingConfigEventsRow, LengthHours)},
		{.Name = "Frequency", .Kind = EGameDBKind::Enum, .Column = "Frequency", .ColumnLength = 9, .Slot = 1, .Enum = &GEEventFrequencyNames, .Offset = offsetof(FishingConfigEventsRow, Frequency)},
		{.Name = "FrequencyPeriod", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .Column = "FrequencyPeriod", .ColumnLength = 15, .Slot = 2, .IntLo = 1, .IntHi = 0, .Offset = offsetof(FishingConfigEventsRow, FrequencyPeriod)},
		{.Name = "VisualLink", .Kind = EGameDBKind::String, .Column = "VisualLink", .ColumnLength = 10, .Slot = 3, .Offset = offsetof(FishingConfigEventsRow, VisualLink)},
		{.Name = "NotificationTitle", .Kind = EGameDBKind::String, .Column = "NotificationTitle", .ColumnLength = 17, .Slot = 4, .Offset = offsetof(FishingConfigEventsRow, NotificationTitle)},
		{.Name = "NotificationDescription", .Kind = EGameDBKind::String, .Column = "NotificationDescription", .ColumnLength = 23, .Slot = 5, .Offset = offsetof(FishingConfigEventsRow, NotificationDescription)},
		{.Name = "Modifier", .Kind = EGameDBKind::Ref, .Column = "Modifier", .ColumnLength = 8, .Slot = 6, .Target = 211, .Offset = offsetof(FishingConfigEventsRow, Modifier)},
	};
	constexpr FGameDBColumnName FishingConfigEventsColumnNames[] = {
		{"LengthHours", 11},
		{"Frequency", 9},
		{"FrequencyPeriod", 15},
		{"VisualLink", 10},
		{"NotificationTitle", 17},
		{"NotificationDescription", 23},
		{"Modifier", 8},
	};
	constexpr FGameDBSortKey FishingConfigEventsSort[] = {
		{offsetof(FishingConfigEventsRow, StartDate), EGameDBKind::String, EGameDBCompare::Bytes},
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
	constexpr FGameDBField ShopStarterKitItemsKey[] = {
		{.Name = "Kit", .Kind = EGameDBKind::Ref, .Target = 203, .Offset = offsetof(ShopStarterKitItemsRow, Kit)},
		{.Name = "Item", .Kind = EGameDBKind::Ref, .Target = 171, .Offset = offsetof(ShopStarterKitItemsRow, Item)},
	};
	constexpr FGameDBField ShopStarterKitItemsColumns[] = {
		{.Name = "StackCount", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .Column = "StackCount", .ColumnLength = 10, .Slot = 0, .IntLo = 1, .IntHi = 0, .Offset = offsetof(ShopStarterKitItemsRow, StackCount)},
	};
	constexpr FGameDBColumnName ShopStarterKitItemsColumnNames[] = {
		{"StackCount", 10},
	};
	constexpr FGameDBSortKey ShopStarterKitItemsSort[] = {
		{offsetof(ShopStarterKitItemsRow, Kit), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(ShopStarterKitItemsRow, Item), EGameDBKind::Int32, EGameDBCompare::U32},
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
	constexpr FGameDBField RoutesKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(RoutesRow, Name)},
	};
	constexpr FGameDBField RoutesColumns[] = {
		{.Name = "Start", .Kind = EGameDBKind::Ref, .Column = "Start", .ColumnLength = 5, .Slot = 0, .Target = 129, .Offset = offsetof(RoutesRow, Start)},
		{.Name = "End", .Kind = EGameDBKind::Ref, .Column = "End", .ColumnLength = 3, .Slot = 1, .Target = 129, .Offset = offsetof(RoutesRow, End)},
		{.Name = "Distance", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "Distance", .ColumnLength = 8, .Slot = 2, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(RoutesRow, Distance)},
		{.Name = "StartYear", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "StartYear", .ColumnLength = 9, .Slot = 3, .IntLo = 0, .IntHi = 0, .Offset = offsetof(RoutesRow, StartYear)},
		{.Name = "EndYear", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "EndYear", .ColumnLength = 7, .Slot = 4, .IntLo = 0, .IntHi = 0, .Offset = offsetof(RoutesRow, EndYear)},
		{.Name = "StartWaypoint", .Kind = EGameDBKind::Ref, .Column = "StartWaypoint", .ColumnLength = 13, .Slot = 5, .Target = 143, .Offset = offsetof(RoutesRow, StartWaypoint)},
		{.Name = "MaxWaypoints", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .Column = "MaxWaypoints", .ColumnLength = 12, .Slot = 6, .IntLo = 1, .IntHi = 0, .Offset = offsetof(RoutesRow, MaxWaypoints)},
		{.Name = "IllnessGroup", .Kind = EGameDBKind::Ref, .Column = "IllnessGroup", .ColumnLength = 12, .Slot = 7, .Target = 37, .Offset = offsetof(RoutesRow, IllnessGroup)},
		{.Name = "DepartureVisualLink", .Kind = EGameDBKind::String, .Column = "DepartureVisualLink", .ColumnLength = 19, .Slot = 8, .Offset = offsetof(RoutesRow, DepartureVisualLink)},
		{.Name = "ArrivalVisualLink", .Kind = EGameDBKind::String, .Column = "ArrivalVisualLink", .ColumnLength = 17, .Slot = 9, .Offset = offsetof(RoutesRow, ArrivalVisualLink)},
		{.Name = "Region", .Kind = EGameDBKind::Ref, .Column = "Region", .ColumnLength = 6, .Slot = 10, .Target = 47, .Offset = offsetof(RoutesRow, Region)},
		{.Name = "MaxRouteChallenges", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "MaxRouteChallenges", .ColumnLength = 18, .Slot = 11, .IntLo = 0, .IntHi = 0, .Offset = offsetof(RoutesRow, MaxRouteChallenges)},
		{.Name = "EventTagGroup", .Kind = EGameDBKind::Ref, .Column = "EventTagGroup", .ColumnLength = 13, .Slot = 12, .Target = 13, .Offset = offsetof(RoutesRow, EventTagGroup)},
		{.Name = "HuntingAnimals", .Kind = EGameDBKind::Ref, .Column = "HuntingAnimals", .ColumnLength = 14, .Slot = 13, .Target = 32, .Offset = offsetof(RoutesRow, HuntingAnimals)},
		{.Name = "FishingFishGroup", .Kind = EGameDBKind::Ref, .Column = "FishingFishGroup", .ColumnLength = 16, .Slot = 14, .Target = 167, .Offset = offsetof(RoutesRow, FishingFishGroup)},
		{.Name = "FishingEnvironment", .Kind = EGameDBKind::Ref, .Column = "FishingEnvironment", .ColumnLength = 18, .Slot = 15, .Target = 15, .Offset = offsetof(RoutesRow, FishingEnvironment)},
		{.Name = "TradeGroup", .Kind = EGameDBKind::Ref, .Column = "TradeGroup", .ColumnLength = 10, .Slot = 16, .Target = 59, .Offset = offsetof(RoutesRow, TradeGroup)},
	};
	constexpr FGameDBColumnName RoutesColumnNames[] = {
		{"Start", 5},
		{"End", 3},
		{"Distance", 8},
		{"StartYear", 9},
		{"EndYear", 7},
		{"StartWaypoint", 13},
		{"MaxWaypoints", 12},
		{"IllnessGroup", 12},
		{"DepartureVisualLink", 19},
		{"ArrivalVisualLink", 17},
		{"Region", 6},
		{"MaxRouteChallenges", 18},
		{"EventTagGroup", 13},
		{"HuntingAnimals", 14},
		{"FishingFishGroup", 16},
		{"FishingEnvironment", 18},
		{"TradeGroup", 10},
	};
	constexpr FGameDBSortKey RoutesSort[] = {
		{offsetof(RoutesRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField EventVisualSpawnOnlyExcludedRoutesKey[] = {
		{.Name = "ExcludedRoute", .Kind = EGameDBKind::Ref, .Target = 219, .Offset = offsetof(EventVisualSpawnOnlyExcludedRoutesRow, ExcludedRoute)},
	};
	constexpr FGameDBSortKey EventVisualSpawnOnlyExcludedRoutesSort[] = {
		{offsetof(EventVisualSpawnOnlyExcludedRoutesRow, ExcludedRoute), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField RouteEventsKey[] = {
		{.Name = "Route", .Kind = EGameDBKind::Ref, .Target = 219, .Offset = offsetof(RouteEventsRow, Route)},
		{.Name = "Event", .Kind = EGameDBKind::Ref, .Target = 23, .Offset = offsetof(RouteEventsRow, Event)},
	};
	constexpr FGameDBField RouteEventsColumns[] = {
		{.Name = "EarliestTriggerPercent", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::Clamp, .Column = "EarliestTriggerPercent", .ColumnLength = 22, .Slot = 0, .FloatLo = 0.0f, .FloatHi = 1.0f, .Offset = offsetof(RouteEventsRow, EarliestTriggerPercent)},
		{.Name = "LatestTriggerPercent", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::Clamp, .Column = "LatestTriggerPercent", .ColumnLength = 20, .Slot = 1, .FloatLo = 0.0f, .FloatHi = 1.0f, .Offset = offsetof(RouteEventsRow, LatestTriggerPercent)},
		{.Name = "SubtractLocationPadding", .Kind = EGameDBKind::Bool, .Column = "SubtractLocationPadding", .ColumnLength = 23, .Slot = 2, .Offset = offsetof(RouteEventsRow, SubtractLocationPadding)},
	};
	constexpr FGameDBColumnName RouteEventsColumnNames[] = {
		{"EarliestTriggerPercent", 22},
		{"LatestTriggerPercent", 20},
		{"SubtractLocationPadding", 23},
	};
	constexpr FGameDBSortKey RouteEventsSort[] = {
		{offsetof(RouteEventsRow, Route), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(RouteEventsRow, Event), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField RouteWaypointGroupsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Ref, .Target = 219, .Offset = offsetof(RouteWaypointGroupsRow, Name)},
		{.Name = "Group", .Kind = EGameDBKind::Ref, .Target = 62, .Offset = offsetof(RouteWaypointGroupsRow, Group)},
	};
	constexpr FGameDBField RouteWaypointGroupsColumns[] = {
		{.Name = "SelectWeight", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "SelectWeight", .ColumnLength = 12, .Slot = 0, .IntLo = 0, .IntHi = 0, .Offset = offsetof(RouteWaypointGroupsRow, SelectWeight)},
		{.Name = "MinUsage", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "MinUsage", .ColumnLength = 8, .Slot = 1, .IntLo = 0, .IntHi = 0, .Offset = offsetof(RouteWaypointGroupsRow, MinUsage)},
	};
	constexpr FGameDBColumnName RouteWaypointGroupsColumnNames[] = {
		{"SelectWeight", 12},
		{"MinUsage", 8},
	};
	constexpr FGameDBSortKey RouteWaypointGroupsSort[] = {
		{offsetof(RouteWaypointGroupsRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(RouteWaypointGroupsRow, Group), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField FishingFishGroupMembersKey[] = {
		{.Name = "Group", .Kind = EGameDBKind::Ref, .Target = 167, .Offset = offsetof(FishingFishGroupMembersRow, Group)},
		{.Name = "FishType", .Kind = EGameDBKind::Ref, .Target = 208, .Offset = offsetof(FishingFishGroupMembersRow, FishType)},
	};
	constexpr FGameDBSortKey FishingFishGroupMembersSort[] = {
		{offsetof(FishingFishGroupMembersRow, Group), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(FishingFishGroupMembersRow, FishType), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField DebugGravestonesKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(DebugGravestonesRow, Name)},
	};
	constexpr FGameDBField DebugGravestonesColumns[] = {
		{.Name = "RouteProgress", .Kind = EGameDBKind::Float, .Column = "RouteProgress", .ColumnLength = 13, .Slot = 0, .Offset = offsetof(DebugGravestonesRow, RouteProgress)},
		{.Name = "CharacterName", .Kind = EGameDBKind::String, .Column = "CharacterName", .ColumnLength = 13, .Slot = 1, .Offset = offsetof(DebugGravestonesRow, CharacterName)},
		{.Name = "Gender", .Kind = EGameDBKind::Enum, .Column = "Gender", .ColumnLength = 6, .Slot = 2, .Enum = &GEGenderNames, .Offset = offsetof(DebugGravestonesRow, Gender)},
		{.Name = "IsEpitaphPredefined", .Kind = EGameDBKind::Bool, .Column = "IsEpitaphPredefined", .ColumnLength = 19, .Slot = 3, .Offset = offsetof(DebugGravestonesRow, IsEpitaphPredefined)},
		{.Name = "HeadingKey", .Kind = EGameDBKind::String, .Column = "HeadingKey", .ColumnLength = 10, .Slot = 4, .Offset = offsetof(DebugGravestonesRow, HeadingKey)},
		{.Name = "PhraseKey", .Kind = EGameDBKind::String, .Column = "PhraseKey", .ColumnLength = 9, .Slot = 5, .Offset = offsetof(DebugGravestonesRow, PhraseKey)},
		{.Name = "AmendmentKey", .Kind = EGameDBKind::String, .Column = "AmendmentKey", .ColumnLength = 12, .Slot = 6, .Offset = offsetof(DebugGravestonesRow, AmendmentKey)},
		{.Name = "Route", .Kind = EGameDBKind::Ref, .Column = "Route", .ColumnLength = 5, .Slot = 7, .Target = 219, .Offset = offsetof(DebugGravestonesRow, Route)},
		{.Name = "PredefinedID", .Kind = EGameDBKind::Ref, .Column = "PredefinedID", .ColumnLength = 12, .Slot = 8, .Target = 131, .Offset = offsetof(DebugGravestonesRow, PredefinedID)},
	};
	constexpr FGameDBColumnName DebugGravestonesColumnNames[] = {
		{"RouteProgress", 13},
		{"CharacterName", 13},
		{"Gender", 6},
		{"IsEpitaphPredefined", 19},
		{"HeadingKey", 10},
		{"PhraseKey", 9},
		{"AmendmentKey", 12},
		{"Route", 5},
		{"PredefinedID", 12},
	};
	constexpr FGameDBSortKey DebugGravestonesSort[] = {
		{offsetof(DebugGravestonesRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField RouteWaypointMapsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Ref, .Target = 219, .Offset = offsetof(RouteWaypointMapsRow, Name)},
		{.Name = "Map", .Kind = EGameDBKind::Ref, .Target = 63, .Offset = offsetof(RouteWaypointMapsRow, Map)},
		{.Name = "ScenarioType", .Kind = EGameDBKind::Ref, .Target = 133, .Offset = offsetof(RouteWaypointMapsRow, ScenarioType)},
	};
	constexpr FGameDBSortKey RouteWaypointMapsSort[] = {
		{offsetof(RouteWaypointMapsRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(RouteWaypointMapsRow, Map), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(RouteWaypointMapsRow, ScenarioType), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField RouteWaypointsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Ref, .Target = 219, .Offset = offsetof(RouteWaypointsRow, Name)},
		{.Name = "Waypoint", .Kind = EGameDBKind::Ref, .Target = 143, .Offset = offsetof(RouteWaypointsRow, Waypoint)},
		{.Name = "ScenarioType", .Kind = EGameDBKind::Ref, .Target = 133, .Offset = offsetof(RouteWaypointsRow, ScenarioType)},
	};
	constexpr FGameDBField RouteWaypointsColumns[] = {
		{.Name = "StartYear", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "StartYear", .ColumnLength = 9, .Slot = 0, .IntLo = 0, .IntHi = 0, .Offset = offsetof(RouteWaypointsRow, StartYear)},
		{.Name = "EndYear", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "EndYear", .ColumnLength = 7, .Slot = 1, .IntLo = 0, .IntHi = 0, .Offset = offsetof(RouteWaypointsRow, EndYear)},
		{.Name = "SelectWeight", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "SelectWeight", .ColumnLength = 12, .Slot = 2, .IntLo = 0, .IntHi = 0, .Offset = offsetof(RouteWaypointsRow, SelectWeight)},
		{.Name = "MaxUsage", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "MaxUsage", .ColumnLength = 8, .Slot = 3, .IntLo = 0, .IntHi = 0, .Offset = offsetof(RouteWaypointsRow, MaxUsage)},
	};
	constexpr FGameDBColumnName RouteWaypointsColumnNames[] = {
		{"StartYear", 9},
		{"EndYear", 7},
		{"SelectWeight", 12},
		{"MaxUsage", 8},
	};
	constexpr FGameDBSortKey RouteWaypointsSort[] = {
		{offsetof(RouteWaypointsRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(RouteWaypointsRow, Waypoint), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(RouteWaypointsRow, ScenarioType), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField RouteChallengesForRoutesKey[] = {
		{.Name = "Route", .Kind = EGameDBKind::Ref, .Target = 219, .Offset = offsetof(RouteChallengesForRoutesRow, Route)},
		{.Name = "Challenge", .Kind = EGameDBKind::Ref, .Target = 188, .Offset = offsetof(RouteChallengesForRoutesRow, Challenge)},
		{.Name = "FirstAvailableYear", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .IntLo = 1800, .IntHi = 0, .Offset = offsetof(RouteChallengesForRoutesRow, FirstAvailableYear)},
		{.Name = "LastAvailableYear", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .IntLo = 1800, .IntHi = 0, .Offset = offsetof(RouteChallengesForRoutesRow, LastAvailableYear)},
	};
	constexpr FGameDBSortKey RouteChallengesForRoutesSort[] = {
		{offsetof(RouteChallengesForRoutesRow, Route), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(RouteChallengesForRoutesRow, Challenge), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(RouteChallengesForRoutesRow, FirstAvailableYear), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(RouteChallengesForRoutesRow, LastAvailableYear), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField DebugGravestoneItemsKey[] = {
		{.Name = "Gravestone", .Kind = EGameDBKind::Ref, .Target = 224, .Offset = offsetof(DebugGravestoneItemsRow, Gravestone)},
		{.Name = "Item", .Kind = EGameDBKind::Ref, .Target = 171, .Offset = offsetof(DebugGravestoneItemsRow, Item)},
	};
	constexpr FGameDBField DebugGravestoneItemsColumns[] = {
		{.Name = "Count", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "Count", .ColumnLength = 5, .Slot = 0, .IntLo = 0, .IntHi = 0, .Offset = offsetof(DebugGravestoneItemsRow, Count)},
	};
	constexpr FGameDBColumnName DebugGravestoneItemsColumnNames[] = {
		{"Count", 5},
	};
	constexpr FGameDBSortKey DebugGravestoneItemsSort[] = {
		{offsetof(DebugGravestoneItemsRow, Gravestone), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(DebugGravestoneItemsRow, Item), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField FishingFishOnRouteAchievementsKey[] = {
		{.Name = "Fish", .Kind = EGameDBKind::Ref, .Target = 208, .Offset = offsetof(FishingFishOnRouteAchievementsRow, Fish)},
		{.Name = "Route", .Kind = EGameDBKind::Ref, .Target = 219, .Offset = offsetof(FishingFishOnRouteAchievementsRow, Route)},
	};
	constexpr FGameDBField FishingFishOnRouteAchievementsColumns[] = {
		{.Name = "Achievement", .Kind = EGameDBKind::Ref, .Column = "Achievement", .ColumnLength = 11, .Slot = 0, .Target = 163, .Offset = offsetof(FishingFishOnRouteAchievementsRow, Achievement)},
	};
	constexpr FGameDBColumnName FishingFishOnRouteAchievementsColumnNames[] = {
		{"Achievement", 11},
	};
	constexpr FGameDBSortKey FishingFishOnRouteAchievementsSort[] = {
		{offsetof(FishingFishOnRouteAchievementsRow, Fish), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(FishingFishOnRouteAchievementsRow, Route), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField ScenariosKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(ScenariosRow, Name)},
	};
	constexpr FGameDBField ScenariosColumns[] = {
		{.Name = "bWeatherDynamicEnabled", .Kind = EGameDBKind::Bool, .Column = "WeatherDynamicEnabled", .ColumnLength = 21, .Slot = 0, .Offset = offsetof(ScenariosRow, bWeatherDynamicEnabled)},
		{.Name = "WeatherDayChangeChance", .Kind = EGameDBKind::Float, .Column = "WeatherDayChangeChance", .ColumnLength = 22, .Slot = 1, .Offset = offsetof(ScenariosRow, WeatherDayChangeChance)},
		{.Name = "Difficulty", .Kind = EGameDBKind::Enum, .Column = "Difficulty", .ColumnLength = 10, .Slot = 2, .Enum = &GEDifficultyNames, .Offset = offsetof(ScenariosRow, Difficulty)},
		{.Name = "OxenCount", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "OxenCount", .ColumnLength = 9, .Slot = 3, .IntLo = 0, .IntHi = 0, .Offset = offsetof(ScenariosRow, OxenCount)},
		{.Name = "OxenExhaustedCount", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "OxenExhaustedCount", .ColumnLength = 18, .Slot = 4, .IntLo = 0, .IntHi = 0, .Offset = offsetof(ScenariosRow, OxenExhaustedCount)},
		{.Name = "StartYear", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .Column = "StartYear", .ColumnLength = 9, .Slot = 5, .IntLo = 1800, .IntHi = 0, .Offset = offsetof(ScenariosRow, StartYear)},
		{.Name = "StartMonth", .Kind = EGameDBKind::Enum, .Column = "StartMonth", .ColumnLength = 10, .Slot = 6, .Enum = &GEMonthsNames, .Offset = offsetof(ScenariosRow, StartMonth)},
		{.Name = "StartDay", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .Column = "StartDay", .ColumnLength = 8, .Slot = 7, .IntLo = 1, .IntHi = 0, .Offset = offsetof(ScenariosRow, StartDay)},
		{.Name = "StartHour", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::Clamp, .Column = "StartHour", .ColumnLength = 9, .Slot = 8, .IntLo = 0, .IntHi = 23, .Offset = offsetof(ScenariosRow, StartHour)},
		{.Name = "DaysStarving", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "DaysStarving", .ColumnLength = 12, .Slot = 9, .IntLo = 0, .IntHi = 0, .Offset = offsetof(ScenariosRow, DaysStarving)},
		{.Name = "FinalLocationScore", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "FinalLocationScore", .ColumnLength = 18, .Slot = 10, .IntLo = 0, .IntHi = 0, .Offset = offsetof(ScenariosRow, FinalLocationScore)},
		{.Name = "TravelScoreMax", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "TravelScoreMax", .ColumnLength = 14, .Slot = 11, .IntLo = 0, .IntHi = 0, .Offset = offsetof(ScenariosRow, TravelScoreMax)},
		{.Name = "TimeScoreStart", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "TimeScoreStart", .ColumnLength = 14, .Slot = 12, .IntLo = 0, .IntHi = 0, .Offset = offsetof(ScenariosRow, TimeScoreStart)},
		{.Name = "TimeScoreLossPerHour", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "TimeScoreLossPerHour", .ColumnLength = 20, .Slot = 13, .IntLo = 0, .IntHi = 0, .Offset = offsetof(ScenariosRow, TimeScoreLossPerHour)},
		{.Name = "MaxAnimalScoreBonus", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "MaxAnimalScoreBonus", .ColumnLength = 19, .Slot = 14, .IntLo = 0, .IntHi = 0, .Offset = offsetof(ScenariosRow, MaxAnimalScoreBonus)},
		{.Name = "VisualLink", .Kind = EGameDBKind::String, .Column = "VisualLink", .ColumnLength = 10, .Slot = 15, .Offset = offsetof(ScenariosRow, VisualLink)},
		{.Name = "bIsUnlocked", .Kind = EGameDBKind::Bool, .Column = "IsUnlocked", .ColumnLength = 10, .Slot = 16, .Offset = offsetof(ScenariosRow, bIsUnlocked)},
		{.Name = "bAllowGravestones", .Kind = EGameDBKind::Bool, .Column = "AllowGravestones", .ColumnLength = 16, .Slot = 17, .Offset = offsetof(ScenariosRow, bAllowGravestones)},
		{.Name = "bIncludeInAutoTests", .Kind = EGameDBKind::Bool, .Column = "IncludeInAutoTests", .ColumnLength = 18, .Slot = 18, .Offset = offsetof(ScenariosRow, bIncludeInAutoTests)},
		{.Name = "ScenarioScoreName", .Kind = EGameDBKind::String, .Column = "ScenarioScoreName", .ColumnLength = 17, .Slot = 19, .Offset = offsetof(ScenariosRow, ScenarioScoreName)},
		{.Name = "bCanUseWeeklyRewards", .Kind = EGameDBKind::Bool, .Column = "CanUseWeeklyRewards", .ColumnLength = 19, .Slot = 20, .Offset = offsetof(ScenariosRow, bCanUseWeeklyRewards)},
		{.Name = "XPMultiplier", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "XPMultiplier", .ColumnLength = 12, .Slot = 21, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(ScenariosRow, XPMultiplier)},
		{.Name = "BrokenDownTimeScaleOverride", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "BrokenDownTimeScaleOverride", .ColumnLength = 27, .Slot = 22, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(ScenariosRow, BrokenDownTimeScaleOverride)},
		{.Name = "MinSaveVersion", .Kind = EGameDBKind::Int32, .Column = "MinSaveVersion", .ColumnLength = 14, .Slot = 23, .Offset = offsetof(ScenariosRow, MinSaveVersion)},
		{.Name = "Type", .Kind = EGameDBKind::Ref, .Column = "Type", .ColumnLength = 4, .Slot = 24, .Target = 133, .Offset = offsetof(ScenariosRow, Type)},
		{.Name = "DefaultWeather", .Kind = EGameDBKind::Ref, .Column = "DefaultWeather", .ColumnLength = 14, .Slot = 25, .Target = 113, .Offset = offsetof(ScenariosRow, DefaultWeather)},
		{.Name = "Modifiers", .Kind = EGameDBKind::Ref, .Column = "Modifiers", .ColumnLength = 9, .Slot = 26, .Target = 4, .Offset = offsetof(ScenariosRow, Modifiers)},
		{.Name = "Event", .Kind = EGameDBKind::Ref, .Column = "Event", .ColumnLength = 5, .Slot = 27, .Target = 23, .Offset = offsetof(ScenariosRow, Event)},
		{.Name = "IntroEvent", .Kind = EGameDBKind::Ref, .Column = "IntroEvent", .ColumnLength = 10, .Slot = 28, .Target = 23, .Offset = offsetof(ScenariosRow, IntroEvent)},
		{.Name = "PostLoadEvent", .Kind = EGameDBKind::Ref, .Column = "PostLoadEvent", .ColumnLength = 13, .Slot = 29, .Target = 23, .Offset = offsetof(ScenariosRow, PostLoadEvent)},
		{.Name = "FailureEvent", .Kind = EGameDBKind::Ref, .Column = "FailureEvent", .ColumnLength = 12, .Slot = 30, .Target = 23, .Offset = offsetof(ScenariosRow, FailureEvent)},
		{.Name = "SuccessEvent", .Kind = EGameDBKind::Ref, .Column = "SuccessEvent", .ColumnLength = 12, .Slot = 31, .Target = 23, .Offset = offsetof(ScenariosRow, SuccessEvent)},
		{.Name = "SelectInventory", .Kind = EGameDBKind::Ref, .Column = "SelectInventory", .ColumnLength = 15, .Slot = 32, .Target = 94, .Offset = offsetof(ScenariosRow, SelectInventory)},
		{.Name = "DefaultShopWagon", .Kind = EGameDBKind::Ref, .Column = "DefaultShopWagon", .ColumnLength = 16, .Slot = 33, .Target = 202, .Offset = offsetof(ScenariosRow, DefaultShopWagon)},
		{.Name = "Inventory", .Kind = EGameDBKind::Ref, .Column = "Inventory", .ColumnLength = 9, .Slot = 34, .Target = 48, .Offset = offsetof(ScenariosRow, Inventory)},
		{.Name = "StartLocation", .Kind = EGameDBKind::Ref, .Column = "StartLocation", .ColumnLength = 13, .Slot = 35, .Target = 129, .Offset = offsetof(ScenariosRow, StartLocation)},
		{.Name = "Wagon", .Kind = EGameDBKind::Ref, .Column = "Wagon", .ColumnLength = 5, .Slot = 36, .Target = 202, .Offset = offsetof(ScenariosRow, Wagon)},
		{.Name = "ExposedSlots", .Kind = EGameDBKind::Ref, .Column = "ExposedSlots", .ColumnLength = 12, .Slot = 37, .Target = 60, .Offset = offsetof(ScenariosRow, ExposedSlots)},
		{.Name = "WeakenedSlots", .Kind = EGameDBKind::Ref, .Column = "WeakenedSlots", .ColumnLength = 13, .Slot = 38, .Target = 60, .Offset = offsetof(ScenariosRow, WeakenedSlots)},
		{.Name = "Pace", .Kind = EGameDBKind::EnumRef, .Column = "Pace", .ColumnLength = 4, .Slot = 39, .Target = 104, .Offset = offsetof(ScenariosRow, Pace)},
		{.Name = "Ration", .Kind = EGameDBKind::EnumRef, .Column = "Ration", .ColumnLength = 6, .Slot = 40, .Target = 106, .Offset = offsetof(ScenariosRow, Ration)},
		{.Name = "FinalLocation", .Kind = EGameDBKind::Ref, .Column = "FinalLocation", .ColumnLength = 13, .Slot = 41, .Target = 129, .Offset = offsetof(ScenariosRow, FinalLocation)},
		{.Name = "EventTagGroup", .Kind = EGameDBKind::Ref, .Column = "EventTagGroup", .ColumnLength = 13, .Slot = 42, .Target = 13, .Offset = offsetof(ScenariosRow, EventTagGroup)},
		{.Name = "TradeFallbackGroup", .Kind = EGameDBKind::Ref, .Column = "TradeFallbackGroup", .ColumnLength = 18, .Slot = 43, .Target = 58, .Offset = offsetof(ScenariosRow, TradeFallbackGroup)},
		{.Name = "TradeExcludedItemGroup", .Kind = EGameDBKind::Ref, .Column = "TradeExcludedItemGroup", .ColumnLength = 22, .Slot = 44, .Target = 57, .Offset = offsetof(ScenariosRow, TradeExcludedItemGroup)},
		{.Name = "RescueEvent", .Kind = EGameDBKind::Ref, .Column = "RescueEvent", .ColumnLength = 11, .Slot = 45, .Target = 23, .Offset = offsetof(ScenariosRow, RescueEvent)},
	};
	constexpr FGameDBColumnName ScenariosColumnNames[] = {
		{"WeatherDynamicEnabled", 21},
		{"WeatherDayChangeChance", 22},
		{"Difficulty", 10},
		{"OxenCount", 9},
		{"OxenExhaustedCount", 18},
		{"StartYear", 9},
		{"StartMonth", 10},
		{"StartDay", 8},
		{"StartHour", 9},
		{"DaysStarving", 12},
		{"FinalLocationScore", 18},
		{"TravelScoreMax", 14},
		{"TimeScoreStart", 14},
		{"TimeScoreLossPerHour", 20},
		{"MaxAnimalScoreBonus", 19},
		{"VisualLink", 10},
		{"IsUnlocked", 10},
		{"AllowGravestones", 16},
		{"IncludeInAutoTests", 18},
		{"ScenarioScoreName", 17},
		{"CanUseWeeklyRewards", 19},
		{"XPMultiplier", 12},
		{"BrokenDownTimeScaleOverride", 27},
		{"MinSaveVersion", 14},
		{"Type", 4},
		{"DefaultWeather", 14},
		{"Modifiers", 9},
		{"Event", 5},
		{"IntroEvent", 10},
		{"PostLoadEvent", 13},
		{"FailureEvent", 12},
		{"SuccessEvent", 12},
		{"SelectInventory", 15},
		{"DefaultShopWagon", 16},
		{"Inventory", 9},
		{"StartLocation", 13},
		{"Wagon", 5},
		{"ExposedSlots", 12},
		{"WeakenedSlots", 13},
		{"Pace", 4},
		{"Ration", 6},
		{"FinalLocation", 13},
		{"EventTagGroup", 13},
		{"TradeFallbackGroup", 18},
		{"TradeExcludedItemGroup", 22},
		{"RescueEvent", 11},
	};
	constexpr FGameDBSortKey ScenariosSort[] = {
		{offsetof(ScenariosRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField GlobalCommunityChallengeSettingsColumns[] = {
		{.Name = "CentralWagonTarget", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .Column = "CentralWagonTarget", .ColumnLength = 18, .Slot = 0, .IntLo = 1, .IntHi = 0, .Offset = offsetof(GlobalCommunityChallengeSettingsRow, CentralWagonTarget)},
		{.Name = "UnionWagonTarget", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .Column = "UnionWagonTarget", .ColumnLength = 16, .Slot = 1, .IntLo = 1, .IntHi = 0, .Offset = offsetof(GlobalCommunityChallengeSettingsRow, UnionWagonTarget)},
		{.Name = "TranscontinentalWagonTarget", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .Column = "TranscontinentalWagonTarget", .ColumnLength = 27, .Slot = 2, .IntLo = 1, .IntHi = 0, .Offset = offsetof(GlobalCommunityChallengeSettingsRow, TranscontinentalWagonTarget)},
		{.Name = "GoldConfiguration", .Kind = EGameDBKind::Ref, .Column = "GoldConfiguration", .ColumnLength = 17, .Slot = 3, .Target = 70, .Offset = offsetof(GlobalCommunityChallengeSettingsRow, GoldConfiguration)},
		{.Name = "CentralWagonReward", .Kind = EGameDBKind::Ref, .Column = "CentralWagonReward", .ColumnLength = 18, .Slot = 4, .Target = 202, .Offset = offsetof(GlobalCommunityChallengeSettingsRow, CentralWagonReward)},
		{.Name = "UnionWagonReward", .Kind = EGameDBKind::Ref, .Column = "UnionWagonReward", .ColumnLength = 16, .Slot = 5, .Target = 202, .Offset = offsetof(GlobalCommunityChallengeSettingsRow, UnionWagonReward)},
		{.Name = "TranscontinentalWagonReward", .Kind = EGameDBKind::Ref, .Column = "TranscontinentalWagonReward", .ColumnLength = 27, .Slot = 6, .Target = 202, .Offset = offsetof(GlobalCommunityChallengeSettingsRow, TranscontinentalWagonReward)},
		{.Name = "PersonalProgressAchievement", .Kind = EGameDBKind::Ref, .Column = "PersonalProgressAchievement", .ColumnLength = 27, .Slot = 7, .Target = 163, .Offset = offsetof(GlobalCommunityChallengeSettingsRow, PersonalProgressAchievement)},
		{.Name = "WiningTeamAchievement", .Kind = EGameDBKind::Ref, .Column = "WiningTeamAchievement", .ColumnLength = 21, .Slot = 8, .Target = 163, .Offset = offsetof(GlobalCommunityChallengeSettingsRow, WiningTeamAchievement)},
	};
	constexpr FGameDBColumnName GlobalCommunityChallengeSettingsColumnNames[] = {
		{"CentralWagonTarget", 18},
		{"UnionWagonTarget", 16},
		{"TranscontinentalWagonTarget", 27},
		{"GoldConfiguration", 17},
		{"CentralWagonReward", 18},
		{"UnionWagonReward", 16},
		{"TranscontinentalWagonReward", 27},
		{"PersonalProgressAchievement", 27},
		{"WiningTeamAchievement", 21},
	};
	constexpr FGameDBField GlobalDemoSettingsColumns[] = {
		{.Name = "DemoScenario", .Kind = EGameDBKind::Ref, .Column = "DemoScenario", .ColumnLength = 12, .Slot = 0, .Target = 230, .Offset = offsetof(GlobalDemoSettingsRow, DemoScenario)},
	};
	constexpr FGameDBColumnName GlobalDemoSettingsColumnNames[] = {
		{"DemoScenario", 12},
	};
	constexpr FGameDBField GlobalWeeklyChallengesColumns[] = {
		{.Name = "NotificationEarliestLocalTime", .Kind = EGameDBKind::String, .Column = "NotificationEarliestLocalTime", .ColumnLength = 29, .Slot = 0, .Offset = offsetof(GlobalWeeklyChallengesRow, NotificationEarliestLocalTime)},
		{.Name = "NotificationLatestLocalTime", .Kind = EGameDBKind::String, .Column = "NotificationLatestLocalTime", .ColumnLength = 27, .Slot = 1, .Offset = offsetof(GlobalWeeklyChallengesRow, NotificationLatestLocalTime)},
		{.Name = "StartUTC", .Kind = EGameDBKind::String, .Column = "StartUTC", .ColumnLength = 8, .Slot = 2, .Offset = offsetof(GlobalWeeklyChallengesRow, StartUTC)},
		{.Name = "Duration", .Kind = EGameDBKind::String, .Column = "Duration", .ColumnLength = 8, .Slot = 3, .Offset = offsetof(GlobalWeeklyChallengesRow, Duration)},
		{.Name = "Frequency", .Kind = EGameDBKind::String, .Column = "Frequency", .ColumnLength = 9, .Slot = 4, .Offset = offsetof(GlobalWeeklyChallengesRow, Frequency)},
		{.Name = "WeeklyChallengeScenario", .Kind = EGameDBKind::Ref, .Column = "WeeklyChallengeScenario", .ColumnLength = 23, .Slot = 5, .Target = 230, .Offset = offsetof(GlobalWeeklyChallengesRow, WeeklyChallengeScenario)},
	};
	constexpr FGameDBColumnName GlobalWeeklyChallengesColumnNames[] = {
		{"NotificationEarliestLocalTime", 29},
		{"NotificationLatestLocalTime", 27},
		{"StartUTC", 8},
		{"Duration", 8},
		{"Frequency", 9},
		{"WeeklyChallengeScenario", 23},
	};
	constexpr FGameDBField ScenarioExcludeScoreTypesKey[] = {
		{.Name = "Scenario", .Kind = EGameDBKind::Ref, .Target = 230, .Offset = offsetof(ScenarioExcludeScoreTypesRow, Scenario)},
		{.Name = "ScoreType", .Kind = EGameDBKind::Enum, .Enum = &GEScoreTypesNames, .Offset = offsetof(ScenarioExcludeScoreTypesRow, ScoreType)},
	};
	constexpr FGameDBSortKey ScenarioExcludeScoreTypesSort[] = {
		{offsetof(ScenarioExcludeScoreTypesRow, Scenario), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(ScenarioExcludeScoreTypesRow, ScoreType), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField GlobalZenSettingsColumns[] = {
		{.Name = "ZenModifiers", .Kind = EGameDBKind::Ref, .Column = "ZenModifiers", .ColumnLength = 12, .Slot = 0, .Target = 4, .Offset = offsetof(GlobalZenSettingsRow, ZenModifiers)},
		{.Name = "DavidoviDavuvScenario", .Kind = EGameDBKind::Ref, .Column = "DavidoviDavuvScenario", .ColumnLength = 21, .Slot = 1, .Target = 230, .Offset = offsetof(GlobalZenSettingsRow, DavidoviDavuvScenario)},
		{.Name = "EventTagRequirements", .Kind = EGameDBKind::Ref, .Column = "EventTagRequirements", .ColumnLength = 20, .Slot = 2, .Target = 13, .Offset = offsetof(GlobalZenSettingsRow, EventTagRequirements)},
	};
	constexpr FGameDBColumnName GlobalZenSettingsColumnNames[] = {
		{"ZenModifiers", 12},
		{"DavidoviDavuvScenario", 21},
		{"EventTagRequirements", 20},
	};
	constexpr FGameDBField WeeklyChallengesKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(WeeklyChallengesRow, Name)},
	};
	constexpr FGameDBField WeeklyChallengesColumns[] = {
		{.Name = "NotificationTitle", .Kind = EGameDBKind::String, .Column = "NotificationTitle", .ColumnLength = 17, .Slot = 0, .Offset = offsetof(WeeklyChallengesRow, NotificationTitle)},
		{.Name = "NotificationBody", .Kind = EGameDBKind::String, .Column = "NotificationBody", .ColumnLength = 16, .Slot = 1, .Offset = offsetof(WeeklyChallengesRow, NotificationBody)},
		{.Name = "Tier1Score", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "Tier1Score", .ColumnLength = 10, .Slot = 2, .IntLo = 0, .IntHi = 0, .Offset = offsetof(WeeklyChallengesRow, Tier1Score)},
		{.Name = "Tier2Score", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "Tier2Score", .ColumnLength = 10, .Slot = 3, .IntLo = 0, .IntHi = 0, .Offset = offsetof(WeeklyChallengesRow, Tier2Score)},
		{.Name = "Tier3Score", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "Tier3Score", .ColumnLength = 10, .Slot = 4, .IntLo = 0, .IntHi = 0, .Offset = offsetof(WeeklyChallengesRow, Tier3Score)},
		{.Name = "LeaderboardID", .Kind = EGameDBKind::Enum, .Column = "LeaderboardID", .ColumnLength = 13, .Slot = 5, .Enum = &GELeaderboardsNames, .Offset = offsetof(WeeklyChallengesRow, LeaderboardID)},
		{.Name = "Scenario", .Kind = EGameDBKind::Ref, .Column = "Scenario", .ColumnLength = 8, .Slot = 6, .Target = 230, .Offset = offsetof(WeeklyChallengesRow, Scenario)},
		{.Name = "RewardGroup", .Kind = EGameDBKind::Ref, .Column = "RewardGroup", .ColumnLength = 11, .Slot = 7, .Target = 67, .Offset = offsetof(WeeklyChallengesRow, RewardGroup)},
	};
	constexpr FGameDBColumnName WeeklyChallengesColumnNames[] = {
		{"NotificationTitle", 17},
		{"NotificationBody", 16},
		{"Tier1Score", 10},
		{"Tier2Score", 10},
		{"Tier3Score", 10},
		{"LeaderboardID", 13},
		{"Scenario", 8},
		{"RewardGroup", 11},
	};
	constexpr FGameDBSortKey WeeklyChallengesSort[] = {
		{offsetof(WeeklyChallengesRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField WeeklyChallengeQueueItemsKey[] = {
		{.Name = "Order", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .IntLo = 0, .IntHi = 0, .Offset = offsetof(WeeklyChallengeQueueItemsRow, Order)},
	};
	constexpr FGameDBField WeeklyChallengeQueueItemsColumns[] = {
		{.Name = "Challenge", .Kind = EGameDBKind::Ref, .Column = "Challenge", .ColumnLength = 9, .Slot = 0, .Target = 236, .Offset = offsetof(WeeklyChallengeQueueItemsRow, Challenge)},
	};
	constexpr FGameDBColumnName WeeklyChallengeQueueItemsColumnNames[] = {
		{"Challenge", 9},
	};
	constexpr FGameDBSortKey WeeklyChallengeQueueItemsSort[] = {
		{offsetof(WeeklyChallengeQueueItemsRow, Order), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField ScenarioDiscoveredWaypointsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Ref, .Target = 230, .Offset = offsetof(ScenarioDiscoveredWaypointsRow, Name)},
		{.Name = "Waypoint", .Kind = EGameDBKind::Ref, .Target = 143, .Offset = offsetof(ScenarioDiscoveredWaypointsRow, Waypoint)},
	};
	constexpr FGameDBSortKey ScenarioDiscoveredWaypointsSort[] = {
		{offsetof(ScenarioDiscoveredWaypointsRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(ScenarioDiscoveredWaypointsRow, Waypoint), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField ScenarioMapWaypointsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Ref, .Target = 230, .Offset = offsetof(ScenarioMapWaypointsRow, Name)},
		{.Name = "Map", .Kind = EGameDBKind::Ref, .Target = 63, .Offset = offsetof(ScenarioMapWaypointsRow, Map)},
		{.Name = "MapVariant", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .IntLo = 0, .IntHi = 0, .Offset = offsetof(ScenarioMapWaypointsRow, MapVariant)},
		{.Name = "Node", .Kind = EGameDBKind::Ref, .Target = 64, .Offset = offsetof(ScenarioMapWaypointsRow, Node)},
	};
	constexpr FGameDBField ScenarioMapWaypointsColumns[] = {
		{.Name = "Waypoint", .Kind = EGameDBKind::Ref, .Column = "Waypoint", .ColumnLength = 8, .Slot = 0, .Target = 143, .Offset = offsetof(ScenarioMapWaypointsRow, Waypoint)},
	};
	constexpr FGameDBColumnName ScenarioMapWaypointsColumnNames[] = {
		{"Waypoint", 8},
	};
	constexpr FGameDBSortKey ScenarioMapWaypointsSort[] = {
		{offsetof(ScenarioMapWaypointsRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(ScenarioMapWaypointsRow, Map), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(ScenarioMapWaypointsRow, MapVariant), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(ScenarioMapWaypointsRow, Node), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField ContractsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(ContractsRow, Name)},
	};
	constexpr FGameDBField ContractsColumns[] = {
		{.Name = "WeatherDynamicEnabled", .Kind = EGameDBKind::Bool, .Column = "WeatherDynamicEnabled", .ColumnLength = 21, .Slot = 0, .Offset = offsetof(ContractsRow, WeatherDynamicEnabled)},
		{.Name = "WeatherDayChangeChance", .Kind = EGameDBKind::Float, .Column = "WeatherDayChangeChance", .ColumnLength = 22, .Slot = 1, .Offset = offsetof(ContractsRow, WeatherDayChangeChance)},
		{.Name = "ScoreMultiplier", .Kind = EGameDBKind::Float, .Column = "ScoreMultiplier", .ColumnLength = 15, .Slot = 2, .Offset = offsetof(ContractsRow, ScoreMultiplier)},
		{.Name = "XPMultiplier", .Kind = EGameDBKind::Float, .Column = "XPMultiplier", .ColumnLength = 12, .Slot = 3, .Offset = offsetof(ContractsRow, XPMultiplier)},
		{.Name = "RequiredScore", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "RequiredScore", .ColumnLength = 13, .Slot = 4, .IntLo = 0, .IntHi = 0, .Offset = offsetof(ContractsRow, RequiredScore)},
		{.Name = "GalleryTokensAwarded", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "GalleryTokensAwarded", .ColumnLength = 20, .Slot = 5, .IntLo = 0, .IntHi = 0, .Offset = offsetof(ContractsRow, GalleryTokensAwarded)},
		{.Name = "UseRandomSeed", .Kind = EGameDBKind::Bool, .Column = "UseRandomSeed", .ColumnLength = 13, .Slot = 6, .Offset = offsetof(ContractsRow, UseRandomSeed)},
		{.Name = "NotificationTitle", .Kind = EGameDBKind::String, .Column = "NotificationTitle", .ColumnLength = 17, .Slot = 7, .Offset = offsetof(ContractsRow, NotificationTitle)},
		{.Name = "NotificationDescription", .Kind = EGameDBKind::String, .Column = "NotificationDescription", .ColumnLength = 23, .Slot = 8, .Offset = offsetof(ContractsRow, NotificationDescription)},
		{.Name = "BaseScenario", .Kind = EGameDBKind::Ref, .Column = "BaseScenario", .ColumnLength = 12, .Slot = 9, .Target = 230, .Offset = offsetof(ContractsRow, BaseScenario)},
		{.Name = "DefaultWeather", .Kind = EGameDBKind::Ref, .Column = "DefaultWeather", .ColumnLength = 14, .Slot = 10, .Target = 113, .Offset = offsetof(ContractsRow, DefaultWeather)},
		{.Name = "StartLocation", .Kind = EGameDBKind::Ref, .Column = "StartLocation", .ColumnLength = 13, .Slot = 11, .Target = 129, .Offset = offsetof(ContractsRow, StartLocation)},
		{.Name = "EndLocation", .Kind = EGameDBKind::Ref, .Column = "EndLocation", .ColumnLength = 11, .Slot = 12, .Target = 129, .Offset = offsetof(ContractsRow, EndLocation)},
		{.Name = "Modifier1", .Kind = EGameDBKind::Ref, .Column = "Modifier1", .ColumnLength = 9, .Slot = 13, .Target = 4, .Offset = offsetof(ContractsRow, Modifier1)},
		{.Name = "Modifier2", .Kind = EGameDBKind::Ref, .Column = "Modifier2", .ColumnLength = 9, .Slot = 14, .Target = 4, .Offset = offsetof(ContractsRow, Modifier2)},
		{.Name = "Modifier3", .Kind = EGameDBKind::Ref, .Column = "Modifier3", .ColumnLength = 9, .Slot = 15, .Target = 4, .Offset = offsetof(ContractsRow, Modifier3)},
		{.Name = "Modifier4", .Kind = EGameDBKind::Ref, .Column = "Modifier4", .ColumnLength = 9, .Slot = 16, .Target = 4, .Offset = offsetof(ContractsRow, Modifier4)},
	};
	constexpr FGameDBColumnName ContractsColumnNames[] = {
		{"WeatherDynamicEnabled", 21},
		{"WeatherDayChangeChance", 22},
		{"ScoreMultiplier", 15},
		{"XPMultiplier", 12},
		{"RequiredScore", 13},
		{"GalleryTokensAwarded", 20},
		{"UseRandomSeed", 13},
		{"NotificationTitle", 17},
		{"NotificationDescription", 23},
		{"BaseScenario", 12},
		{"DefaultWeather", 14},
		{"StartLocation", 13},
		{"EndLocation", 11},
		{"Modifier1", 9},
		{"Modifier2", 9},
		{"Modifier3", 9},
		{"Modifier4", 9},
	};
	constexpr FGameDBSortKey ContractsSort[] = {
		{offsetof(ContractsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField ContractExcludeScoreTypesKey[] = {
		{.Name = "Contract", .Kind = EGameDBKind::Ref, .Target = 240, .Offset = offsetof(ContractExcludeScoreTypesRow, Contract)},
		{.Name = "ScoreType", .Kind = EGameDBKind::Enum, .Enum = &GEScoreTypesNames, .Offset = offsetof(ContractExcludeScoreTypesRow, ScoreType)},
	};
	constexpr FGameDBSortKey ContractExcludeScoreTypesSort[] = {
		{offsetof(ContractExcludeScoreTypesRow, Contract), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(ContractExcludeScoreTypesRow, ScoreType), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField ContractSchedulesKey[] = {
		{.Name = "StartDate", .Kind = EGameDBKind::String, .Offset = offsetof(ContractSchedulesRow, StartDate)},
	};
	constexpr FGameDBField ContractSchedulesColumns[] = {
		{.Name = "LengthHours", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::AtLeast, .Column = "LengthHours", .ColumnLength = 11, .Slot = 0, .FloatLo = 1.0f, .FloatHi = 0.0f, .Offset = offsetof(ContractSchedulesRow, LengthHours)},
		{.Name = "Frequency", .Kind = EGameDBKind::Enum, .Column = "Frequency", .ColumnLength = 9, .Slot = 1, .Enum = &GEEventFrequencyNames, .Offset = offsetof(ContractSchedulesRow, Frequency)},
		{.Name = "FrequencyPeriod", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .Column = "FrequencyPeriod", .ColumnLength = 15, .Slot = 2, .IntLo = 1, .IntHi = 0, .Offset = offsetof(ContractSchedulesRow, FrequencyPeriod)},
		{.Name = "Contract", .Kind = EGameDBKind::Ref, .Column = "Contract", .ColumnLength = 8, .Slot = 3, .Target = 240, .Offset = offsetof(ContractSchedulesRow, Contract)},
	};
	constexpr FGameDBColumnName ContractSchedulesColumnNames[] = {
		{"LengthHours", 11},
		{"Frequency", 9},
		{"FrequencyPeriod", 15},
		{"Contract", 8},
	};
	constexpr FGameDBSortKey ContractSchedulesSort[] = {
		{offsetof(ContractSchedulesRow, StartDate), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField UnlockableContractsKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(UnlockableContractsRow, Name)},
	};
	constexpr FGameDBField UnlockableContractsColumns[] = {
		{.Name = "OrderIndex", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "OrderIndex", .ColumnLength = 10, .Slot = 0, .IntLo = 0, .IntHi = 0, .Offset = offsetof(UnlockableContractsRow, OrderIndex)},
		{.Name = "Type", .Kind = EGameDBKind::Enum, .Column = "Type", .ColumnLength = 4, .Slot = 1, .Enum = &GEUnlockableContractTypeNames, .Offset = offsetof(UnlockableContractsRow, Type)},
		{.Name = "WeatherDynamicEnabled", .Kind = EGameDBKind::Bool, .Column = "WeatherDynamicEnabled", .ColumnLength = 21, .Slot = 2, .Offset = offsetof(UnlockableContractsRow, WeatherDynamicEnabled)},
		{.Name = "WeatherDayChangeChance", .Kind = EGameDBKind::Float, .Column = "WeatherDayChangeChance", .ColumnLength = 22, .Slot = 3, .Offset = offsetof(UnlockableContractsRow, WeatherDayChangeChance)},
		{.Name = "Elite", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "Elite", .ColumnLength = 5, .Slot = 4, .IntLo = 0, .IntHi = 0, .Offset = offsetof(UnlockableContractsRow, Elite)},
		{.Name = "GalleryTokensPrice", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "GalleryTokensPrice", .ColumnLength = 18, .Slot = 5, .IntLo = 0, .IntHi = 0, .Offset = offsetof(UnlockableContractsRow, GalleryTokensPrice)},
		{.Name = "ContractsUnlockCost", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "ContractsUnlockCost", .ColumnLength = 19, .Slot = 6, .IntLo = 0, .IntHi = 0, .Offset = offsetof(UnlockableContractsRow, ContractsUnlockCost)},
		{.Name = "BountyGalleryTokensAwarded", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "BountyGalleryTokensAwarded", .ColumnLength = 26, .Slot = 7, .IntLo = 0, .IntHi = 0, .Offset = offsetof(UnlockableContractsRow, BountyGalleryTokensAwarded)},
		{.Name = "DefaultWeather", .Kind = EGameDBKind::Ref, .Column = "DefaultWeather", .ColumnLength = 14, .Slot = 8, .Target = 113, .Offset = offsetof(UnlockableContractsRow, DefaultWeather)},
		{.Name = "BountyCondition1", .Kind = EGameDBKind::Ref, .Column = "BountyCondition1", .ColumnLength = 16, .Slot = 9, .Target = 3, .Offset = offsetof(UnlockableContractsRow, BountyCondition1)},
		{.Name = "BountyCondition2", .Kind = EGameDBKind::Ref, .Column = "BountyCondition2", .ColumnLength = 16, .Slot = 10, .Target = 3, .Offset = offsetof(UnlockableContractsRow, BountyCondition2)},
		{.Name = "BountyCondition3", .Kind = EGameDBKind::Ref, .Column = "BountyCondition3", .ColumnLength = 16, .Slot = 11, .Target = 3, .Offset = offsetof(UnlockableContractsRow, BountyCondition3)},
		{.Name = "Contract", .Kind = EGameDBKind::Ref, .Column = "Contract", .ColumnLength = 8, .Slot = 12, .Target = 240, .Offset = offsetof(UnlockableContractsRow, Contract)},
	};
	constexpr FGameDBColumnName UnlockableContractsColumnNames[] = {
		{"OrderIndex", 10},
		{"Type", 4},
		{"WeatherDynamicEnabled", 21},
		{"WeatherDayChangeChance", 22},
		{"Elite", 5},
		{"GalleryTokensPrice", 18},
		{"ContractsUnlockCost", 19},
		{"BountyGalleryTokensAwarded", 26},
		{"DefaultWeather", 14},
		{"BountyCondition1", 16},
		{"BountyCondition2", 16},
		{"BountyCondition3", 16},
		{"Contract", 8},
	};
	constexpr FGameDBSortKey UnlockableContractsSort[] = {
		{offsetof(UnlockableContractsRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField ScenarioRoutesKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Ref, .Target = 230, .Offset = offsetof(ScenarioRoutesRow, Name)},
	};
	constexpr FGameDBField ScenarioRoutesColumns[] = {
		{.Name = "RouteProgress", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "RouteProgress", .ColumnLength = 13, .Slot = 0, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(ScenarioRoutesRow, RouteProgress)},
		{.Name = "BrokenDown", .Kind = EGameDBKind::Enum, .Column = "BrokenDown", .ColumnLength = 10, .Slot = 1, .Enum = &GEBreakDownNames, .Offset = offsetof(ScenarioRoutesRow, BrokenDown)},
		{.Name = "BrokenDownDays", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "BrokenDownDays", .ColumnLength = 14, .Slot = 2, .IntLo = 0, .IntHi = 0, .Offset = offsetof(ScenarioRoutesRow, BrokenDownDays)},
		{.Name = "BrokenDownRecoverDays", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "BrokenDownRecoverDays", .ColumnLength = 21, .Slot = 3, .IntLo = 0, .IntHi = 0, .Offset = offsetof(ScenarioRoutesRow, BrokenDownRecoverDays)},
		{.Name = "Route", .Kind = EGameDBKind::Ref, .Column = "Route", .ColumnLength = 5, .Slot = 4, .Target = 219, .Offset = offsetof(ScenarioRoutesRow, Route)},
		{.Name = "OverrideBrokenDownStartDayEvent", .Kind = EGameDBKind::Ref, .Column = "OverrideBrokenDownStartDayEvent", .ColumnLength = 31, .Slot = 5, .Target = 23, .Offset = offsetof(ScenarioRoutesRow, OverrideBrokenDownStartDayEvent)},
	};
	constexpr FGameDBColumnName ScenarioRoutesColumnNames[] = {
		{"RouteProgress", 13},
		{"BrokenDown", 10},
		{"BrokenDownDays", 14},
		{"BrokenDownRecoverDays", 21},
		{"Route", 5},
		{"OverrideBrokenDownStartDayEvent", 31},
	};
	constexpr FGameDBSortKey ScenarioRoutesSort[] = {
		{offsetof(ScenarioRoutesRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField ScenarioUnlocksKey[] = {
		{.Name = "Scenario", .Kind = EGameDBKind::Ref, .Target = 230, .Offset = offsetof(ScenarioUnlocksRow, Scenario)},
		{.Name = "Unlocks", .Kind = EGameDBKind::Ref, .Target = 230, .Offset = offsetof(ScenarioUnlocksRow, Unlocks)},
	};
	constexpr FGameDBSortKey ScenarioUnlocksSort[] = {
		{offsetof(ScenarioUnlocksRow, Scenario), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(ScenarioUnlocksRow, Unlocks), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField GlobalItemsColumns[] = {
		{.Name = "WagonWheel", .Kind = EGameDBKind::Ref, .Column = "WagonWheel", .ColumnLength = 10, .Slot = 0, .Target = 171, .Offset = offsetof(GlobalItemsRow, WagonWheel)},
		{.Name = "WagonAxle", .Kind = EGameDBKind::Ref, .Column = "WagonAxle", .ColumnLength = 9, .Slot = 1, .Target = 171, .Offset = offsetof(GlobalItemsRow, WagonAxle)},
		{.Name = "WagonTongue", .Kind = EGameDBKind::Ref, .Column = "WagonTongue", .ColumnLength = 11, .Slot = 2, .Target = 171, .Offset = offsetof(GlobalItemsRow, WagonTongue)},
		{.Name = "MedicineLarge", .Kind = EGameDBKind::Ref, .Column = "MedicineLarge", .ColumnLength = 13, .Slot = 3, .Target = 171, .Offset = offsetof(GlobalItemsRow, MedicineLarge)},
		{.Name = "MedicineHerbal", .Kind = EGameDBKind::Ref, .Column = "MedicineHerbal", .ColumnLength = 14, .Slot = 4, .Target = 171, .Offset = offsetof(GlobalItemsRow, MedicineHerbal)},
		{.Name = "Coffee", .Kind = EGameDBKind::Ref, .Column = "Coffee", .ColumnLength = 6, .Slot = 5, .Target = 171, .Offset = offsetof(GlobalItemsRow, Coffee)},
		{.Name = "Money", .Kind = EGameDBKind::Ref, .Column = "Money", .ColumnLength = 5, .Slot = 6, .Target = 171, .Offset = offsetof(GlobalItemsRow, Money)},
		{.Name = "Ammo", .Kind = EGameDBKind::Ref, .Column = "Ammo", .ColumnLength = 4, .Slot = 7, .Target = 171, .Offset = offsetof(GlobalItemsRow, Ammo)},
		{.Name = "TrailMap", .Kind = EGameDBKind::Ref, .Column = "TrailMap", .ColumnLength = 8, .Slot = 8, .Target = 171, .Offset = offsetof(GlobalItemsRow, TrailMap)},
		{.Name = "HymnBook", .Kind = EGameDBKind::Ref, .Column = "HymnBook", .ColumnLength = 8, .Slot = 9, .Target = 171, .Offset = offsetof(GlobalItemsRow, HymnBook)},
		{.Name = "Bait", .Kind = EGameDBKind::Ref, .Column = "Bait", .ColumnLength = 4, .Slot = 10, .Target = 171, .Offset = offsetof(GlobalItemsRow, Bait)},
		{.Name = "Harmonica", .Kind = EGameDBKind::Ref, .Column = "Harmonica", .ColumnLength = 9, .Slot = 11, .Target = 171, .Offset = offsetof(GlobalItemsRow, Harmonica)},
		{.Name = "Nitro", .Kind = EGameDBKind::Ref, .Column = "Nitro", .ColumnLength = 5, .Slot = 12, .Target = 171, .Offset = offsetof(GlobalItemsRow, Nitro)},
		{.Name = "Clothes", .Kind = EGameDBKind::Ref, .Column = "Clothes", .ColumnLength = 7, .Slot = 13, .Target = 171, .Offset = offsetof(GlobalItemsRow, Clothes)},
		{.Name = "Toolbox", .Kind = EGameDBKind::Ref, .Column = "Toolbox", .ColumnLength = 7, .Slot = 14, .Target = 171, .Offset = offsetof(GlobalItemsRow, Toolbox)},
	};
	constexpr FGameDBColumnName GlobalItemsColumnNames[] = {
		{"WagonWheel", 10},
		{"WagonAxle", 9},
		{"WagonTongue", 11},
		{"MedicineLarge", 13},
		{"MedicineHerbal", 14},
		{"Coffee", 6},
		{"Money", 5},
		{"Ammo", 4},
		{"TrailMap", 8},
		{"HymnBook", 8},
		{"Bait", 4},
		{"Harmonica", 9},
		{"Nitro", 5},
		{"Clothes", 7},
		{"Toolbox", 7},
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
	constexpr FGameDBField GlobalNullsColumns[] = {
		{.Name = "Quest", .Kind = EGameDBKind::Ref, .Column = "Quest", .ColumnLength = 5, .Slot = 0, .Target = 42, .Offset = offsetof(GlobalNullsRow, Quest)},
		{.Name = "Script", .Kind = EGameDBKind::Ref, .Column = "Script", .ColumnLength = 6, .Slot = 1, .Target = 23, .Offset = offsetof(GlobalNullsRow, Script)},
		{.Name = "Wagon", .Kind = EGameDBKind::Ref, .Column = "Wagon", .ColumnLength = 5, .Slot = 2, .Target = 202, .Offset = offsetof(GlobalNullsRow, Wagon)},
		{.Name = "Waypoint", .Kind = EGameDBKind::Ref, .Column = "Waypoint", .ColumnLength = 8, .Slot = 3, .Target = 143, .Offset = offsetof(GlobalNullsRow, Waypoint)},
		{.Name = "StatChangeType", .Kind = EGameDBKind::Ref, .Column = "StatChangeType", .ColumnLength = 14, .Slot = 4, .Target = 55, .Offset = offsetof(GlobalNullsRow, StatChangeType)},
		{.Name = "Scenario", .Kind = EGameDBKind::Ref, .Column = "Scenario", .ColumnLength = 8, .Slot = 5, .Target = 230, .Offset = offsetof(GlobalNullsRow, Scenario)},
		{.Name = "ScenarioType", .Kind = EGameDBKind::Ref, .Column = "ScenarioType", .ColumnLength = 12, .Slot = 6, .Target = 133, .Offset = offsetof(GlobalNullsRow, ScenarioType)},
		{.Name = "Shop", .Kind = EGameDBKind::Ref, .Column = "Shop", .ColumnLength = 4, .Slot = 7, .Target = 94, .Offset = offsetof(GlobalNullsRow, Shop)},
		{.Name = "Leg", .Kind = EGameDBKind::Ref, .Column = "Leg", .ColumnLength = 3, .Slot = 8, .Target = 164, .Offset = offsetof(GlobalNullsRow, Leg)},
		{.Name = "GuidebookAchievement", .Kind = EGameDBKind::Ref, .Column = "GuidebookAchievement", .ColumnLength = 20, .Slot = 9, .Target = 163, .Offset = offsetof(GlobalNullsRow, GuidebookAchievement)},
		{.Name = "SkyProfile", .Kind = EGameDBKind::Ref, .Column = "SkyProfile", .ColumnLength = 10, .Slot = 10, .Target = 54, .Offset = offsetof(GlobalNullsRow, SkyProfile)},
		{.Name = "WeatherProfile", .Kind = EGameDBKind::Ref, .Column = "WeatherProfile", .ColumnLength = 14, .Slot = 11, .Target = 113, .Offset = offsetof(GlobalNullsRow, WeatherProfile)},
		{.Name = "Route", .Kind = EGameDBKind::Ref, .Column = "Route", .ColumnLength = 5, .Slot = 12, .Target = 219, .Offset = offsetof(GlobalNullsRow, Route)},
		{.Name = "AchievementNotificationGroup", .Kind = EGameDBKind::Ref, .Column = "AchievementNotificationGroup", .ColumnLength = 28, .Slot = 13, .Target = 0, .Offset = offsetof(GlobalNullsRow, AchievementNotificationGroup)},
		{.Name = "FishingFishGroup", .Kind = EGameDBKind::Ref, .Column = "FishingFishGroup", .ColumnLength = 16, .Slot = 14, .Target = 167, .Offset = offsetof(GlobalNullsRow, FishingFishGroup)},
		{.Name = "Region", .Kind = EGameDBKind::Ref, .Column = "Region", .ColumnLength = 6, .Slot = 15, .Target = 47, .Offset = offsetof(GlobalNullsRow, Region)},
	};
	constexpr FGameDBColumnName GlobalNullsColumnNames[] = {
		{"Quest", 5},
		{"Script", 6},
		{"Wagon", 5},
		{"Waypoint", 8},
		{"StatChangeType", 14},
		{"Scenario", 8},
		{"ScenarioType", 12},
		{"Shop", 4},
		{"Leg", 3},
		{"GuidebookAchievement", 20},
		{"SkyProfile", 10},
		{"WeatherProfile", 14},
		{"Route", 5},
		{"AchievementNotificationGroup", 28},
		{"FishingFishGroup", 16},
		{"Region", 6},
	};
	constexpr FGameDBField ScenarioCharactersKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Ref, .Target = 230, .Offset = offsetof(ScenarioCharactersRow, Name)},
	};
	constexpr FGameDBField ScenarioCharactersColumns[] = {
		{.Name = "Character1", .Kind = EGameDBKind::Ref, .Column = "Character1", .ColumnLength = 10, .Slot = 0, .Target = 216, .Offset = offsetof(ScenarioCharactersRow, Character1)},
		{.Name = "Character1Status", .Kind = EGameDBKind::Ref, .Column = "Character1Status", .ColumnLength = 16, .Slot = 1, .Target = 93, .Offset = offsetof(ScenarioCharactersRow, Character1Status)},
		{.Name = "Character1Effects", .Kind = EGameDBKind::Ref, .Column = "Character1Effects", .ColumnLength = 17, .Slot = 2, .Target = 50, .Offset = offsetof(ScenarioCharactersRow, Character1Effects)},
		{.Name = "Character1Reveals", .Kind = EGameDBKind::Ref, .Column = "Character1Reveals", .ColumnLength = 17, .Slot = 3, .Target = 49, .Offset = offsetof(ScenarioCharactersRow, Character1Reveals)},
		{.Name = "Character2", .Kind = EGameDBKind::Ref, .Column = "Character2", .ColumnLength = 10, .Slot = 4, .Target = 216, .Offset = offsetof(ScenarioCharactersRow, Character2)},
		{.Name = "Character2Status", .Kind = EGameDBKind::Ref, .Column = "Character2Status", .ColumnLength = 16, .Slot = 5, .Target = 93, .Offset = offsetof(ScenarioCharactersRow, Character2Status)},
		{.Name = "Character2Effects", .Kind = EGameDBKind::Ref, .Column = "Character2Effects", .ColumnLength = 17, .Slot = 6, .Target = 50, .Offset = offsetof(ScenarioCharactersRow, Character2Effects)},
		{.Name = "Character2Reveals", .Kind = EGameDBKind::Ref, .Column = "Character2Reveals", .ColumnLength = 17, .Slot = 7, .Target = 49, .Offset = offsetof(ScenarioCharactersRow, Character2Reveals)},
		{.Name = "Character3", .Kind = EGameDBKind::Ref, .Column = "Character3", .ColumnLength = 10, .Slot = 8, .Target = 216, .Offset = offsetof(ScenarioCharactersRow, Character3)},
		{.Name = "Character3Status", .Kind = EGameDBKind::Ref, .Column = "Character3Status", .ColumnLength = 16, .Slot = 9, .Target = 93, .Offset = offsetof(ScenarioCharactersRow, Character3Status)},
		{.Name = "Character3Effects", .Kind = EGameDBKind::Ref, .Column = "Character3Effects", .ColumnLength = 17, .Slot = 10, .Target = 50, .Offset = offsetof(ScenarioCharactersRow, Character3Effects)},
		{.Name = "Character3Reveals", .Kind = EGameDBKind::Ref, .Column = "Character3Reveals", .ColumnLength = 17, .Slot = 11, .Target = 49, .Offset = offsetof(ScenarioCharactersRow, Character3Reveals)},
		{.Name = "Character4", .Kind = EGameDBKind::Ref, .Column = "Character4", .ColumnLength = 10, .Slot = 12, .Target = 216, .Offset = offsetof(ScenarioCharactersRow, Character4)},
		{.Name = "Character4Status", .Kind = EGameDBKind::Ref, .Column = "Character4Status", .ColumnLength = 16, .Slot = 13, .Target = 93, .Offset = offsetof(ScenarioCharactersRow, Character4Status)},
		{.Name = "Character4Effects", .Kind = EGameDBKind::Ref, .Column = "Character4Effects", .ColumnLength = 17, .Slot = 14, .Target = 50, .Offset = offsetof(ScenarioCharactersRow, Character4Effects)},
		{.Name = "Character4Reveals", .Kind = EGameDBKind::Ref, .Column = "Character4Reveals", .ColumnLength = 17, .Slot = 15, .Target = 49, .Offset = offsetof(ScenarioCharactersRow, Character4Reveals)},
	};
	constexpr FGameDBColumnName ScenarioCharactersColumnNames[] = {
		{"Character1", 10},
		{"Character1Status", 16},
		{"Character1Effects", 17},
		{"Character1Reveals", 17},
		{"Character2", 10},
		{"Character2Status", 16},
		{"Character2Effects", 17},
		{"Character2Reveals", 17},
		{"Character3", 10},
		{"Character3Status", 16},
		{"Character3Effects", 17},
		{"Character3Reveals", 17},
		{"Character4", 10},
		{"Character4Status", 16},
		{"Character4Effects", 17},
		{"Character4Reveals", 17},
	};
	constexpr FGameDBSortKey ScenarioCharactersSort[] = {
		{offsetof(ScenarioCharactersRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField DebugProfilesKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(DebugProfilesRow, Name)},
	};
	constexpr FGameDBField DebugProfilesColumns[] = {
		{.Name = "StartDistance", .Kind = EGameDBKind::Float, .Column = "StartDistance", .ColumnLength = 13, .Slot = 0, .Offset = offsetof(DebugProfilesRow, StartDistance)},
		{.Name = "StartYear", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .Column = "StartYear", .ColumnLength = 9, .Slot = 1, .IntLo = 1800, .IntHi = 0, .Offset = offsetof(DebugProfilesRow, StartYear)},
		{.Name = "StartMonth", .Kind = EGameDBKind::Enum, .Column = "StartMonth", .ColumnLength = 10, .Slot = 2, .Enum = &GEMonthsNames, .Offset = offsetof(DebugProfilesRow, StartMonth)},
		{.Name = "StartDay", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .Column = "StartDay", .ColumnLength = 8, .Slot = 3, .IntLo = 1, .IntHi = 0, .Offset = offsetof(DebugProfilesRow, StartDay)},
		{.Name = "StartHour", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::Clamp, .Column = "StartHour", .ColumnLength = 9, .Slot = 4, .IntLo = 0, .IntHi = 23, .Offset = offsetof(DebugProfilesRow, StartHour)},
		{.Name = "bUseGravestone1", .Kind = EGameDBKind::Bool, .Column = "UseGravestone1", .ColumnLength = 14, .Slot = 5, .Offset = offsetof(DebugProfilesRow, bUseGravestone1)},
		{.Name = "bUseGravestone2", .Kind = EGameDBKind::Bool, .Column = "UseGravestone2", .ColumnLength = 14, .Slot = 6, .Offset = offsetof(DebugProfilesRow, bUseGravestone2)},
		{.Name = "PlayerXP", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "PlayerXP", .ColumnLength = 8, .Slot = 7, .IntLo = 0, .IntHi = 0, .Offset = offsetof(DebugProfilesRow, PlayerXP)},
		{.Name = "HighScoreTravel", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "HighScoreTravel", .ColumnLength = 15, .Slot = 8, .IntLo = 0, .IntHi = 0, .Offset = offsetof(DebugProfilesRow, HighScoreTravel)},
		{.Name = "HighScoreTime", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "HighScoreTime", .ColumnLength = 13, .Slot = 9, .IntLo = 0, .IntHi = 0, .Offset = offsetof(DebugProfilesRow, HighScoreTime)},
		{.Name = "HighScoreCharacter", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "HighScoreCharacter", .ColumnLength = 18, .Slot = 10, .IntLo = 0, .IntHi = 0, .Offset = offsetof(DebugProfilesRow, HighScoreCharacter)},
		{.Name = "HighScoreMoney", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "HighScoreMoney", .ColumnLength = 14, .Slot = 11, .IntLo = 0, .IntHi = 0, .Offset = offsetof(DebugProfilesRow, HighScoreMoney)},
		{.Name = "HighScoreFinalLocation", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "HighScoreFinalLocation", .ColumnLength = 22, .Slot = 12, .IntLo = 0, .IntHi = 0, .Offset = offsetof(DebugProfilesRow, HighScoreFinalLocation)},
		{.Name = "HighScoreSpecial", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "HighScoreSpecial", .ColumnLength = 16, .Slot = 13, .IntLo = 0, .IntHi = 0, .Offset = offsetof(DebugProfilesRow, HighScoreSpecial)},
		{.Name = "HighScoreTotal", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "HighScoreTotal", .ColumnLength = 14, .Slot = 14, .IntLo = 0, .IntHi = 0, .Offset = offsetof(DebugProfilesRow, HighScoreTotal)},
		{.Name = "TotalScore", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "TotalScore", .ColumnLength = 10, .Slot = 15, .IntLo = 0, .IntHi = 0, .Offset = offsetof(DebugProfilesRow, TotalScore)},
		{.Name = "TimePlayed", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "TimePlayed", .ColumnLength = 10, .Slot = 16, .IntLo = 0, .IntHi = 0, .Offset = offsetof(DebugProfilesRow, TimePlayed)},
		{.Name = "SuccessfulEmigrantCount", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "SuccessfulEmigrantCount", .ColumnLength = 23, .Slot = 17, .IntLo = 0, .IntHi = 0, .Offset = offsetof(DebugProfilesRow, SuccessfulEmigrantCount)},
		{.Name = "AttemptCount", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "AttemptCount", .ColumnLength = 12, .Slot = 18, .IntLo = 0, .IntHi = 0, .Offset = offsetof(DebugProfilesRow, AttemptCount)},
		{.Name = "SuccessfulAttemptCount", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "SuccessfulAttemptCount", .ColumnLength = 22, .Slot = 19, .IntLo = 0, .IntHi = 0, .Offset = offsetof(DebugProfilesRow, SuccessfulAttemptCount)},
		{.Name = "ShortestRun", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "ShortestRun", .ColumnLength = 11, .Slot = 20, .IntLo = 0, .IntHi = 0, .Offset = offsetof(DebugProfilesRow, ShortestRun)},
		{.Name = "LongestRun", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "LongestRun", .ColumnLength = 10, .Slot = 21, .IntLo = 0, .IntHi = 0, .Offset = offsetof(DebugProfilesRow, LongestRun)},
		{.Name = "EventsCompleteCount", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "EventsCompleteCount", .ColumnLength = 19, .Slot = 22, .IntLo = 0, .IntHi = 0, .Offset = offsetof(DebugProfilesRow, EventsCompleteCount)},
		{.Name = "DeathCount", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "DeathCount", .ColumnLength = 10, .Slot = 23, .IntLo = 0, .IntHi = 0, .Offset = offsetof(DebugProfilesRow, DeathCount)},
		{.Name = "DysenteryDeathCount", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "DysenteryDeathCount", .ColumnLength = 19, .Slot = 24, .IntLo = 0, .IntHi = 0, .Offset = offsetof(DebugProfilesRow, DysenteryDeathCount)},
		{.Name = "RouteChallengesCompleteSinceLastFort", .Kind = EGameDBKind::Int32, .Column = "RouteChallengesCompleteSinceLastFort", .ColumnLength = 36, .Slot = 25, .Offset = offsetof(DebugProfilesRow, RouteChallengesCompleteSinceLastFort)},
		{.Name = "LegRouteChallengesAttempted", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "LegRouteChallengesAttempted", .ColumnLength = 27, .Slot = 26, .IntLo = 0, .IntHi = 0, .Offset = offsetof(DebugProfilesRow, LegRouteChallengesAttempted)},
		{.Name = "LegRouteChallengesComplete", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "LegRouteChallengesComplete", .ColumnLength = 26, .Slot = 27, .IntLo = 0, .IntHi = 0, .Offset = offsetof(DebugProfilesRow, LegRouteChallengesComplete)},
		{.Name = "LegDays", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "LegDays", .ColumnLength = 7, .Slot = 28, .IntLo = 0, .IntHi = 0, .Offset = offsetof(DebugProfilesRow, LegDays)},
		{.Name = "LegScore", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "LegScore", .ColumnLength = 8, .Slot = 29, .IntLo = 0, .IntHi = 0, .Offset = offsetof(DebugProfilesRow, LegScore)},
		{.Name = "Scenario", .Kind = EGameDBKind::Ref, .Column = "Scenario", .ColumnLength = 8, .Slot = 30, .Target = 230, .Offset = offsetof(DebugProfilesRow, Scenario)},
		{.Name = "StartLocation", .Kind = EGameDBKind::Ref, .Column = "StartLocation", .ColumnLength = 13, .Slot = 31, .Target = 129, .Offset = offsetof(DebugProfilesRow, StartLocation)},
		{.Name = "Character1", .Kind = EGameDBKind::Ref, .Column = "Character1", .ColumnLength = 10, .Slot = 32, .Target = 214, .Offset = offsetof(DebugProfilesRow, Character1)},
		{.Name = "Character1Status", .Kind = EGameDBKind::Ref, .Column = "Character1Status", .ColumnLength = 16, .Slot = 33, .Target = 6, .Offset = offsetof(DebugProfilesRow, Character1Status)},
		{.Name = "Character2", .Kind = EGameDBKind::Ref, .Column = "Character2", .ColumnLength = 10, .Slot = 34, .Target = 214, .Offset = offsetof(DebugProfilesRow, Character2)},
		{.Name = "Character2Status", .Kind = EGameDBKind::Ref, .Column = "Character2Status", .ColumnLength = 16, .Slot = 35, .Target = 6, .Offset = offsetof(DebugProfilesRow, Character2Status)},
		{.Name = "Character3", .Kind = EGameDBKind::Ref, .Column = "Character3", .ColumnLength = 10, .Slot = 36, .Target = 214, .Offset = offsetof(DebugProfilesRow, Character3)},
		{.Name = "Character3Status", .Kind = EGameDBKind::Ref, .Column = "Character3Status", .ColumnLength = 16, .Slot = 37, .Target = 6, .Offset = offsetof(DebugProfilesRow, Character3Status)},
		{.Name = "Character4", .Kind = EGameDBKind::Ref, .Column = "Character4", .ColumnLength = 10, .Slot = 38, .Target = 214, .Offset = offsetof(DebugProfilesRow, Character4)},
		{.Name = "Character4Status", .Kind = EGameDBKind::Ref, .Column = "Character4Status", .ColumnLength = 16, .Slot = 39, .Target = 6, .Offset = offsetof(DebugProfilesRow, Character4Status)},
		{.Name = "Wagon", .Kind = EGameDBKind::Ref, .Column = "Wagon", .ColumnLength = 5, .Slot = 40, .Target = 202, .Offset = offsetof(DebugProfilesRow, Wagon)},
		{.Name = "Items", .Kind = EGameDBKind::Ref, .Column = "Items", .ColumnLength = 5, .Slot = 41, .Target = 9, .Offset = offsetof(DebugProfilesRow, Items)},
		{.Name = "Pace", .Kind = EGameDBKind::EnumRef, .Column = "Pace", .ColumnLength = 4, .Slot = 42, .Target = 104, .Offset = offsetof(DebugProfilesRow, Pace)},
		{.Name = "Gravestone1", .Kind = EGameDBKind::Ref, .Column = "Gravestone1", .ColumnLength = 11, .Slot = 43, .Target = 224, .Offset = offsetof(DebugProfilesRow, Gravestone1)},
		{.Name = "Gravestone2", .Kind = EGameDBKind::Ref, .Column = "Gravestone2", .ColumnLength = 11, .Slot = 44, .Target = 224, .Offset = offsetof(DebugProfilesRow, Gravestone2)},
		{.Name = "GuidebookAchievements", .Kind = EGameDBKind::Ref, .Column = "GuidebookAchievements", .ColumnLength = 21, .Slot = 45, .Target = 8, .Offset = offsetof(DebugProfilesRow, GuidebookAchievements)},
		{.Name = "DebugLegLeastDays", .Kind = EGameDBKind::Ref, .Column = "DebugLegLeastDays", .ColumnLength = 17, .Slot = 46, .Target = 10, .Offset = offsetof(DebugProfilesRow, DebugLegLeastDays)},
	};
	constexpr FGameDBColumnName DebugProfilesColumnNames[] = {
		{"StartDistance", 13},
		{"StartYear", 9},
		{"StartMonth", 10},
		{"StartDay", 8},
		{"StartHour", 9},
		{"UseGravestone1", 14},
		{"UseGravestone2", 14},
		{"PlayerXP", 8},
		{"HighScoreTravel", 15},
		{"HighScoreTime", 13},
		{"HighScoreCharacter", 18},
		{"HighScoreMoney", 14},
		{"HighScoreFinalLocation", 22},
		{"HighScoreSpecial", 16},
		{"HighScoreTotal", 14},
		{"TotalScore", 10},
		{"TimePlayed", 10},
		{"SuccessfulEmigrantCount", 23},
		{"AttemptCount", 12},
		{"SuccessfulAttemptCount", 22},
		{"ShortestRun", 11},
		{"LongestRun", 10},
		{"EventsCompleteCount", 19},
		{"DeathCount", 10},
		{"DysenteryDeathCount", 19},
		{"RouteChallengesCompleteSinceLastFort", 36},
		{"LegRouteChallengesAttempted", 27},
		{"LegRouteChallengesComplete", 26},
		{"LegDays", 7},
		{"LegScore", 8},
		{"Scenario", 8},
		{"StartLocation", 13},
		{"Character1", 10},
		{"Character1Status", 16},
		{"Character2", 10},
		{"Character2Status", 16},
		{"Character3", 10},
		{"Character3Status", 16},
		{"Character4", 10},
		{"Character4Status", 16},
		{"Wagon", 5},
		{"Items", 5},
		{"Pace", 4},
		{"Gravestone1", 11},
		{"Gravestone2", 11},
		{"GuidebookAchievements", 21},
		{"DebugLegLeastDays", 17},
	};
	constexpr FGameDBSortKey DebugProfilesSort[] = {
		{offsetof(DebugProfilesRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField GlobalsColumns[] = {
		{.Name = "YearWildlifeLossStart", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "YearWildlifeLossStart", .ColumnLength = 21, .Slot = 0, .IntLo = 0, .IntHi = 0, .Offset = offsetof(GlobalsRow, YearWildlifeLossStart)},
		{.Name = "TimeScale", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .Column = "TimeScale", .ColumnLength = 9, .Slot = 1, .IntLo = 1, .IntHi = 0, .Offset = offsetof(GlobalsRow, TimeScale)},
		{.Name = "WinterMonth", .Kind = EGameDBKind::Enum, .Column = "WinterMonth", .ColumnLength = 11, .Slot = 2, .Enum = &GEMonthsNames, .Offset = offsetof(GlobalsRow, WinterMonth)},
		{.Name = "WinterDay", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .Column = "WinterDay", .ColumnLength = 9, .Slot = 3, .IntLo = 1, .IntHi = 0, .Offset = offsetof(GlobalsRow, WinterDay)},
		{.Name = "WinterPreDays", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "WinterPreDays", .ColumnLength = 13, .Slot = 4, .IntLo = 0, .IntHi = 0, .Offset = offsetof(GlobalsRow, WinterPreDays)},
		{.Name = "ArrivalMonth", .Kind = EGameDBKind::Enum, .Column = "ArrivalMonth", .ColumnLength = 12, .Slot = 5, .Enum = &GEMonthsNames, .Offset = offsetof(GlobalsRow, ArrivalMonth)},
		{.Name = "ArrivalDay", .Kind = EGameDBKind::Int32, .Column = "ArrivalDay", .ColumnLength = 10, .Slot = 6, .Offset = offsetof(GlobalsRow, ArrivalDay)},
		{.Name = "TimeEventTriggerMin", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "TimeEventTriggerMin", .ColumnLength = 19, .Slot = 7, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(GlobalsRow, TimeEventTriggerMin)},
		{.Name = "TimeEventTriggerMax", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "TimeEventTriggerMax", .ColumnLength = 19, .Slot = 8, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(GlobalsRow, TimeEventTriggerMax)},
		{.Name = "TimeEventPostWaypointMin", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "TimeEventPostWaypointMin", .ColumnLength = 24, .Slot = 9, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(GlobalsRow, TimeEventPostWaypointMin)},
		{.Name = "TimeBrokenDownEventTriggerMin", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "TimeBrokenDownEventTriggerMin", .ColumnLength = 29, .Slot = 10, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(GlobalsRow, TimeBrokenDownEventTriggerMin)},
		{.Name = "TimeBrokenDownEventTriggerMax", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "TimeBrokenDownEventTriggerMax", .ColumnLength = 29, .Slot = 11, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(GlobalsRow, TimeBrokenDownEventTriggerMax)},
		{.Name = "StaminaGainRestingPercent", .Kind = EGameDBKind::Float, .Column = "StaminaGainRestingPercent", .ColumnLength = 25, .Slot = 12, .Offset = offsetof(GlobalsRow, StaminaGainRestingPercent)},
		{.Name = "StaminaStarvingRestAdjustPercent", .Kind = EGameDBKind::Float, .Column = "StaminaStarvingRestAdjustPercent", .ColumnLength = 32, .Slot = 13, .Offset = offsetof(GlobalsRow, StaminaStarvingRestAdjustPercent)},
		{.Name = "StarvingMoraleLoss", .Kind = EGameDBKind::Float, .Column = "StarvingMoraleLoss", .ColumnLength = 18, .Slot = 14, .Offset = offsetof(GlobalsRow, StarvingMoraleLoss)},
		{.Name = "OxenVisualLink", .Kind = EGameDBKind::String, .Column = "OxenVisualLink", .ColumnLength = 14, .Slot = 15, .Offset = offsetof(GlobalsRow, OxenVisualLink)},
		{.Name = "TravelDialogTriggerMin", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "TravelDialogTriggerMin", .ColumnLength = 22, .Slot = 16, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(GlobalsRow, TravelDialogTriggerMin)},
		{.Name = "TravelDialogTriggerMax", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "TravelDialogTriggerMax", .ColumnLength = 22, .Slot = 17, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(GlobalsRow, TravelDialogTriggerMax)},
		{.Name = "BufferTimeBeforeTravelDialog", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "BufferTimeBeforeTravelDialog", .ColumnLength = 28, .Slot = 18, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(GlobalsRow, BufferTimeBeforeTravelDialog)},
		{.Name = "WaypointPostLocationDistance", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "WaypointPostLocationDistance", .ColumnLength = 28, .Slot = 19, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(GlobalsRow, WaypointPostLocationDistance)},
		{.Name = "LocationPaddingForSpawnModelEvent", .Kind = EGameDBKind::Float, .Column = "LocationPaddingForSpawnModelEvent", .ColumnLength = 33, .Slot = 20, .Offset = offsetof(GlobalsRow, LocationPaddingForSpawnModelEvent)},
		{.Name = "BrokenDownTimeScale", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::AtLeast, .Column = "BrokenDownTimeScale", .ColumnLength = 19, .Slot = 21, .FloatLo = 0.1f, .FloatHi = 0.0f, .Offset = offsetof(GlobalsRow, BrokenDownTimeScale)},
		{.Name = "BrokenDownRecoverDays", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "BrokenDownRecoverDays", .ColumnLength = 21, .Slot = 22, .IntLo = 0, .IntHi = 0, .Offset = offsetof(GlobalsRow, BrokenDownRecoverDays)},
		{.Name = "WagonWearLimit", .Kind = EGameDBKind::Float, .Column = "WagonWearLimit", .ColumnLength = 14, .Slot = 23, .Offset = offsetof(GlobalsRow, WagonWearLimit)},
		{.Name = "MaxSpeechBubbleWaitTime", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "MaxSpeechBubbleWaitTime", .ColumnLength = 23, .Slot = 24, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(GlobalsRow, MaxSpeechBubbleWaitTime)},
		{.Name = "BlackScreenWeatherTransitionTime", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "BlackScreenWeatherTransitionTime", .ColumnLength = 32, .Slot = 25, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(GlobalsRow, BlackScreenWeatherTransitionTime)},
		{.Name = "TrekwoodScenario", .Kind = EGameDBKind::Ref, .Column = "TrekwoodScenario", .ColumnLength = 16, .Slot = 26, .Target = 230, .Offset = offsetof(GlobalsRow, TrekwoodScenario)},
		{.Name = "TrekwoodEasyScenario", .Kind = EGameDBKind::Ref, .Column = "TrekwoodEasyScenario", .ColumnLength = 20, .Slot = 27, .Target = 230, .Offset = offsetof(GlobalsRow, TrekwoodEasyScenario)},
		{.Name = "TrekwoodHardScenario", .Kind = EGameDBKind::Ref, .Column = "TrekwoodHardScenario", .ColumnLength = 20, .Slot = 28, .Target = 230, .Offset = offsetof(GlobalsRow, TrekwoodHardScenario)},
		{.Name = "StartUnlockScenario", .Kind = EGameDBKind::Ref, .Column = "StartUnlockScenario", .ColumnLength = 19, .Slot = 29, .Target = 230, .Offset = offsetof(GlobalsRow, StartUnlockScenario)},
		{.Name = "StartLocation", .Kind = EGameDBKind::Ref, .Column = "StartLocation", .ColumnLength = 13, .Slot = 30, .Target = 129, .Offset = offsetof(GlobalsRow, StartLocation)},
		{.Name = "FinalLocation", .Kind = EGameDBKind::Ref, .Column = "FinalLocation", .ColumnLength = 13, .Slot = 31, .Target = 129, .Offset = offsetof(GlobalsRow, FinalLocation)},
		{.Name = "DefaultPace", .Kind = EGameDBKind::EnumRef, .Column = "DefaultPace", .ColumnLength = 11, .Slot = 32, .Target = 104, .Offset = offsetof(GlobalsRow, DefaultPace)},
		{.Name = "DefaultRation", .Kind = EGameDBKind::EnumRef, .Column = "DefaultRation", .ColumnLength = 13, .Slot = 33, .Target = 106, .Offset = offsetof(GlobalsRow, DefaultRation)},
		{.Name = "StartDayEvent", .Kind = EGameDBKind::Ref, .Column = "StartDayEvent", .ColumnLength = 13, .Slot = 34, .Target = 23, .Offset = offsetof(GlobalsRow, StartDayEvent)},
		{.Name = "BrokenDownStartDayEvent", .Kind = EGameDBKind::Ref, .Column = "BrokenDownStartDayEvent", .ColumnLength = 23, .Slot = 35, .Target = 23, .Offset = offsetof(GlobalsRow, BrokenDownStartDayEvent)},
		{.Name = "CharacterDeathEvent", .Kind = EGameDBKind::Ref, .Column = "CharacterDeathEvent", .ColumnLength = 19, .Slot = 36, .Target = 23, .Offset = offsetof(GlobalsRow, CharacterDeathEvent)},
		{.Name = "CharacterLeaveEvent", .Kind = EGameDBKind::Ref, .Column = "CharacterLeaveEvent", .ColumnLength = 19, .Slot = 37, .Target = 23, .Offset = offsetof(GlobalsRow, CharacterLeaveEvent)},
		{.Name = "CharacterRejoinEvent", .Kind = EGameDBKind::Ref, .Column = "CharacterRejoinEvent", .ColumnLength = 20, .Slot = 38, .Target = 23, .Offset = offsetof(GlobalsRow, CharacterRejoinEvent)},
		{.Name = "GravestoneEvent", .Kind = EGameDBKind::Ref, .Column = "GravestoneEvent", .ColumnLength = 15, .Slot = 39, .Target = 23, .Offset = offsetof(GlobalsRow, GravestoneEvent)},
		{.Name = "WaypointNodeStart", .Kind = EGameDBKind::Ref, .Column = "WaypointNodeStart", .ColumnLength = 17, .Slot = 40, .Target = 64, .Offset = offsetof(GlobalsRow, WaypointNodeStart)},
		{.Name = "WaypointNodeEnd", .Kind = EGameDBKind::Ref, .Column = "WaypointNodeEnd", .ColumnLength = 15, .Slot = 41, .Target = 64, .Offset = offsetof(GlobalsRow, WaypointNodeEnd)},
		{.Name = "RepairWagonEvent", .Kind = EGameDBKind::Ref, .Column = "RepairWagonEvent", .ColumnLength = 16, .Slot = 42, .Target = 23, .Offset = offsetof(GlobalsRow, RepairWagonEvent)},
		{.Name = "BrokenDownRecoverEvent", .Kind = EGameDBKind::Ref, .Column = "BrokenDownRecoverEvent", .ColumnLength = 22, .Slot = 43, .Target = 23, .Offset = offsetof(GlobalsRow, BrokenDownRecoverEvent)},
		{.Name = "WagonWearBreakdownEvent", .Kind = EGameDBKind::Ref, .Column = "WagonWearBreakdownEvent", .ColumnLength = 23, .Slot = 44, .Target = 23, .Offset = offsetof(GlobalsRow, WagonWearBreakdownEvent)},
		{.Name = "WagonWearFalloutEvent", .Kind = EGameDBKind::Ref, .Column = "WagonWearFalloutEvent", .ColumnLength = 21, .Slot = 45, .Target = 23, .Offset = offsetof(GlobalsRow, WagonWearFalloutEvent)},
		{.Name = "KillPartyEvent", .Kind = EGameDBKind::Ref, .Column = "KillPartyEvent", .ColumnLength = 14, .Slot = 46, .Target = 23, .Offset = offsetof(GlobalsRow, KillPartyEvent)},
		{.Name = "QuestDebugEvent", .Kind = EGameDBKind::Ref, .Column = "QuestDebugEvent", .ColumnLength = 15, .Slot = 47, .Target = 23, .Offset = offsetof(GlobalsRow, QuestDebugEvent)},
	};
	constexpr FGameDBColumnName GlobalsColumnNames[] = {
		{"YearWildlifeLossStart", 21},
		{"TimeScale", 9},
		{"WinterMonth", 11},
		{"WinterDay", 9},
		{"WinterPreDays", 13},
		{"ArrivalMonth", 12},
		{"ArrivalDay", 10},
		{"TimeEventTriggerMin", 19},
		{"TimeEventTriggerMax", 19},
		{"TimeEventPostWaypointMin", 24},
		{"TimeBrokenDownEventTriggerMin", 29},
		{"TimeBrokenDownEventTriggerMax", 29},
		{"StaminaGainRestingPercent", 25},
		{"StaminaStarvingRestAdjustPercent", 32},
		{"StarvingMoraleLoss", 18},
		{"OxenVisualLink", 14},
		{"TravelDialogTriggerMin", 22},
		{"TravelDialogTriggerMax", 22},
		{"BufferTimeBeforeTravelDialog", 28},
		{"WaypointPostLocationDistance", 28},
		{"LocationPaddingForSpawnModelEvent", 33},
		{"BrokenDownTimeScale", 19},
		{"BrokenDownRecoverDays", 21},
		{"WagonWearLimit", 14},
		{"MaxSpeechBubbleWaitTime", 23},
		{"BlackScreenWeatherTransitionTime", 32},
		{"TrekwoodScenario", 16},
		{"TrekwoodEasyScenario", 20},
		{"TrekwoodHardScenario", 20},
		{"StartUnlockScenario", 19},
		{"StartLocation", 13},
		{"FinalLocation", 13},
		{"DefaultPace", 11},
		{"DefaultRation", 13},
		{"StartDayEvent", 13},
		{"BrokenDownStartDayEvent", 23},
		{"CharacterDeathEvent", 19},
		{"CharacterLeaveEvent", 19},
		{"CharacterRejoinEvent", 20},
		{"GravestoneEvent", 15},
		{"WaypointNodeStart", 17},
		{"WaypointNodeEnd", 15},
		{"RepairWagonEvent", 16},
		{"BrokenDownRecoverEvent", 22},
		{"WagonWearBreakdownEvent", 23},
		{"WagonWearFalloutEvent", 21},
		{"KillPartyEvent", 14},
		{"QuestDebugEvent", 15},
	};

	constexpr FGameDBTableDesc Tables[] = {
		{.Name = "AchievementNotificationGroups", .NameLength = 29, .Index = 0, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = AchievementNotificationGroupsKey, .KeyPartCount = 1, .Sort = AchievementNotificationGroupsSort, .SortCount = 1, .RowSize = sizeof(AchievementNotificationGroupsRow), .Ops = TGameDBVectorOps<GameDB, AchievementNotificationGroupsRow, &GameDB::AchievementNotificationGroups>::Ops},
		{.Name = "CameraTypes", .NameLength = 11, .Index = 1, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = CameraTypesKey, .KeyPartCount = 1, .Sort = CameraTypesSort, .SortCount = 1, .RowSize = sizeof(CameraTypesRow), .Ops = TGameDBVectorOps<GameDB, CameraTypesRow, &GameDB::CameraTypes>::Ops},
		{.Name = "CommunityGoals", .NameLength = 14, .Index = 2, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = CommunityGoalsKey, .KeyPartCount = 1, .Columns = CommunityGoalsColumns, .ColumnCount = 1, .ColumnNames = CommunityGoalsColumnNames, .ColumnNameCount = 1, .Sort = CommunityGoalsSort, .SortCount = 1, .RowSize = sizeof(CommunityGoalsRow), .Ops = TGameDBVectorOps<GameDB, CommunityGoalsRow, &GameDB::CommunityGoals>::Ops},
		{.Name = "ContractBountyConditionSets", .NameLength = 27, .Index = 3, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = ContractBountyConditionSetsKey, .KeyPartCount = 1, .Sort = ContractBountyConditionSetsSort, .SortCount = 1, .RowSize = sizeof(ContractBountyConditionSetsRow), .Ops = TGameDBVectorOps<GameDB, ContractBountyConditionSetsRow, &GameDB::ContractBountyConditionSets>::Ops},
		{.Name = "ContractModifierSets", .NameLength = 20, .Index = 4, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = ContractModifierSetsKey, .KeyPartCount = 1, .Sort = ContractModifierSetsSort, .SortCount = 1, .RowSize = sizeof(ContractModifierSetsRow), .Ops = TGameDBVectorOps<GameDB, ContractModifierSetsRow, &GameDB::ContractModifierSets>::Ops},
		{.Name = "Cryptids", .NameLength = 8, .Index = 5, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = CryptidsKey, .KeyPartCount = 1, .Columns = CryptidsColumns, .ColumnCount = 2, .ColumnNames = CryptidsColumnNames, .ColumnNameCount = 2, .Sort = CryptidsSort, .SortCount = 1, .RowSize = sizeof(CryptidsRow), .Ops = TGameDBVectorOps<GameDB, CryptidsRow, &GameDB::Cryptids>::Ops},
		{.Name = "DebugCharacterStatus", .NameLength = 20, .Index = 6, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = DebugCharacterStatusKey, .KeyPartCount = 1, .Columns = DebugCharacterStatusColumns, .ColumnCount = 2, .ColumnNames = DebugCharacterStatusColumnNames, .ColumnNameCount = 2, .Sort = DebugCharacterStatusSort, .SortCount = 1, .RowSize = sizeof(DebugCharacterStatusRow), .Ops = TGameDBVectorOps<GameDB, DebugCharacterStatusRow, &GameDB::DebugCharacterStatus>::Ops},
		{.Name = "DebugEventTypes", .NameLength = 15, .Index = 7, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = DebugEventTypesKey, .KeyPartCount = 1, .Sort = DebugEventTypesSort, .SortCount = 1, .RowSize = sizeof(DebugEventTypesRow), .Ops = TGameDBVectorOps<GameDB, DebugEventTypesRow, &GameDB::DebugEventTypes>::Ops},
		{.Name = "DebugGuidebookAchievementGroups", .NameLength = 31, .Index = 8, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = DebugGuidebookAchievementGroupsKey, .KeyPartCount = 1, .Sort = DebugGuidebookAchievementGroupsSort, .SortCount = 1, .RowSize = sizeof(DebugGuidebookAchievementGroupsRow), .Ops = TGameDBVectorOps<GameDB, DebugGuidebookAchievementGroupsRow, &GameDB::DebugGuidebookAchievementGroups>::Ops},
		{.Name = "DebugItemGroupNames", .NameLength = 19, .Index = 9, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = DebugItemGroupNamesKey, .KeyPartCount = 1, .Sort = DebugItemGroupNamesSort, .SortCount = 1, .RowSize = sizeof(DebugItemGroupNamesRow), .Ops = TGameDBVectorOps<GameDB, DebugItemGroupNamesRow, &GameDB::DebugItemGroupNames>::Ops},
		{.Name = "DebugLegLeastDays", .NameLength = 17, .Index = 10, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = DebugLegLeastDaysKey, .KeyPartCount = 1, .Sort = DebugLegLeastDaysSort, .SortCount = 1, .RowSize = sizeof(DebugLegLeastDaysRow), .Ops = TGameDBVectorOps<GameDB, DebugLegLeastDaysRow, &GameDB::DebugLegLeastDays>::Ops},
		{.Name = "EventControlFlags", .NameLength = 17, .Index = 11, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = EventControlFlagsKey, .KeyPartCount = 1, .Sort = EventControlFlagsSort, .SortCount = 1, .RowSize = sizeof(EventControlFlagsRow), .Ops = TGameDBVectorOps<GameDB, EventControlFlagsRow, &GameDB::EventControlFlags>::Ops},
		{.Name = "EventStyles", .NameLength = 11, .Index = 12, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = EventStylesKey, .KeyPartCount = 1, .Sort = EventStylesSort, .SortCount = 1, .RowSize = sizeof(EventStylesRow), .Ops = TGameDBVectorOps<GameDB, EventStylesRow, &GameDB::EventStyles>::Ops},
		{.Name = "EventTagFilterGroupNames", .NameLength = 24, .Index = 13, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = EventTagFilterGroupNamesKey, .KeyPartCount = 1, .Sort = EventTagFilterGroupNamesSort, .SortCount = 1, .RowSize = sizeof(EventTagFilterGroupNamesRow), .Ops = TGameDBVectorOps<GameDB, EventTagFilterGroupNamesRow, &GameDB::EventTagFilterGroupNames>::Ops},
		{.Name = "EventTags", .NameLength = 9, .Index = 14, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = EventTagsKey, .KeyPartCount = 1, .Sort = EventTagsSort, .SortCount = 1, .RowSize = sizeof(EventTagsRow), .Ops = TGameDBVectorOps<GameDB, EventTagsRow, &GameDB::EventTags>::Ops},
		{.Name = "FishingEnvironments", .NameLength = 19, .Index = 15, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = FishingEnvironmentsKey, .KeyPartCount = 1, .Sort = FishingEnvironmentsSort, .SortCount = 1, .RowSize = sizeof(FishingEnvironmentsRow), .Ops = TGameDBVectorOps<GameDB, FishingEnvironmentsRow, &GameDB::FishingEnvironments>::Ops},
		{.Name = "FishingFishSizes", .NameLength = 16, .Index = 16, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = FishingFishSizesKey, .KeyPartCount = 1, .Sort = FishingFishSizesSort, .SortCount = 1, .RowSize = sizeof(FishingFishSizesRow), .Ops = TGameDBVectorOps<GameDB, FishingFishSizesRow, &GameDB::FishingFishSizes>::Ops},
		{.Name = "FishingFishVisuals", .NameLength = 18, .Index = 17, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = FishingFishVisualsKey, .KeyPartCount = 1, .Columns = FishingFishVisualsColumns, .ColumnCount = 1, .ColumnNames = FishingFishVisualsColumnNames, .ColumnNameCount = 1, .Sort = FishingFishVisualsSort, .SortCount = 1, .RowSize = sizeof(FishingFishVisualsRow), .Ops = TGameDBVectorOps<GameDB, FishingFishVisualsRow, &GameDB::FishingFishVisuals>::Ops},
		{.Name = "FishingFisherVisuals", .NameLength = 20, .Index = 18, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = FishingFisherVisualsKey, .KeyPartCount = 1, .Sort = FishingFisherVisualsSort, .SortCount = 1, .RowSize = sizeof(FishingFisherVisualsRow), .Ops = TGameDBVectorOps<GameDB, FishingFisherVisualsRow, &GameDB::FishingFisherVisuals>::Ops},
		{.Name = "FishingSkillSettings", .NameLength = 20, .Index = 19, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Number, .KeyParts = FishingSkillSettingsKey, .KeyPartCount = 1, .Columns = FishingSkillSettingsColumns, .ColumnCount = 5, .ColumnNames = FishingSkillSettingsColumnNames, .ColumnNameCount = 5, .Sort = FishingSkillSettingsSort, .SortCount = 1, .RowSize = sizeof(FishingSkillSettingsRow), .Ops = TGameDBVectorOps<GameDB, FishingSkillSettingsRow, &GameDB::FishingSkillSettings>::Ops},
		{.Name = "ForlornStatusChances", .NameLength = 20, .Index = 20, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Number, .KeyParts = ForlornStatusChancesKey, .KeyPartCount = 1, .Columns = ForlornStatusChancesColumns, .ColumnCount = 1, .ColumnNames = ForlornStatusChancesColumnNames, .ColumnNameCount = 1, .Sort = ForlornStatusChancesSort, .SortCount = 1, .RowSize = sizeof(ForlornStatusChancesRow), .Ops = TGameDBVectorOps<GameDB, ForlornStatusChancesRow, &GameDB::ForlornStatusChances>::Ops},
		{.Name = "GalleryItemTypes", .NameLength = 16, .Index = 21, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = GalleryItemTypesKey, .KeyPartCount = 1, .Columns = GalleryItemTypesColumns, .ColumnCount = 2, .ColumnNames = GalleryItemTypesColumnNames, .ColumnNameCount = 2, .Sort = GalleryItemTypesSort, .SortCount = 1, .RowSize = sizeof(GalleryItemTypesRow), .Ops = TGameDBVectorOps<GameDB, GalleryItemTypesRow, &GameDB::GalleryItemTypes>::Ops},
		{.Name = "GameCenterAchievements", .NameLength = 22, .Index = 22, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = GameCenterAchievementsKey, .KeyPartCount = 1, .Columns = GameCenterAchievementsColumns, .ColumnCount = 1, .ColumnNames = GameCenterAchievementsColumnNames, .ColumnNameCount = 1, .Sort = GameCenterAchievementsSort, .SortCount = 1, .RowSize = sizeof(GameCenterAchievementsRow), .Ops = TGameDBVectorOps<GameDB, GameCenterAchievementsRow, &GameDB::GameCenterAchievements>::Ops},
		{.Name = "GeneratedEventScripts", .NameLength = 21, .Index = 23, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = GeneratedEventScriptsKey, .KeyPartCount = 1, .Sort = GeneratedEventScriptsSort, .SortCount = 1, .RowSize = sizeof(GeneratedEventScriptsRow), .Ops = TGameDBVectorOps<GameDB, GeneratedEventScriptsRow, &GameDB::GeneratedEventScripts>::Ops},
		{.Name = "GeneratedHuntingArenas", .NameLength = 22, .Index = 24, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = GeneratedHuntingArenasKey, .KeyPartCount = 1, .Sort = GeneratedHuntingArenasSort, .SortCount = 1, .RowSize = sizeof(GeneratedHuntingArenasRow), .Ops = TGameDBVectorOps<GameDB, GeneratedHuntingArenasRow, &GameDB::GeneratedHuntingArenas>::Ops},
		{.Name = "GlobalFishingSettings", .NameLength = 21, .Index = 25, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalFishingSettingsColumns, .ColumnCount = 6, .ColumnNames = GlobalFishingSettingsColumnNames, .ColumnNameCount = 6, .RowSize = sizeof(GlobalFishingSettingsRow), .Ops = TGameDBSingleOps<GameDB, GlobalFishingSettingsRow, &GameDB::GlobalFishingSettings>::Ops},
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
		{.Name = "ItemShapes", .NameLength = 10, .Index = 39, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = ItemShapesKey, .KeyPartCount = 1, .Columns = ItemShapesColumns, .ColumnCount = 1, .ColumnNames = ItemShapesColumnNames, .ColumnNameCount = 1, .Sort = ItemShapesSort, .SortCount = 1, .RowSize = sizeof(ItemShapesRow), .Ops = TGameDBVectorOps<GameDB, ItemShapesRow, &GameDB::ItemShapes>::Ops},
		{.Name = "PredefinedEpitaphLanguages", .NameLength = 26, .Index = 40, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = PredefinedEpitaphLanguagesKey, .KeyPartCount = 1, .Sort = PredefinedEpitaphLanguagesSort, .SortCount = 1, .RowSize = sizeof(PredefinedEpitaphLanguagesRow), .Ops = TGameDBVectorOps<GameDB, PredefinedEpitaphLanguagesRow, &GameDB::PredefinedEpitaphLanguages>::Ops},
		{.Name = "ProductionStates", .NameLength = 16, .Index = 41, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = ProductionStatesKey, .KeyPartCount = 1, .Columns = ProductionStatesColumns, .ColumnCount = 4, .ColumnNames = ProductionStatesColumnNames, .ColumnNameCount = 4, .Sort = ProductionStatesSort, .SortCount = 1, .RowSize = sizeof(ProductionStatesRow), .Ops = TGameDBVectorOps<GameDB, ProductionStatesRow, &GameDB::ProductionStates>::Ops},
		{.Name = "Quests", .NameLength = 6, .Index = 42, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = QuestsKey, .KeyPartCount = 1, .Columns = QuestsColumns, .ColumnCount = 1, .ColumnNames = QuestsColumnNames, .ColumnNameCount = 1, .Sort = QuestsSort, .SortCount = 1, .RowSize = sizeof(QuestsRow), .Ops = TGameDBVectorOps<GameDB, QuestsRow, &GameDB::Quests>::Ops},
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
		{.Name = "TradeExcludedItemGroups", .NameLength = 23, .Index = 57, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = TradeExcludedItemGroupsKey, .KeyPartCount = 1, .Sort = TradeExcludedItemGroupsSort, .SortCount = 1, .RowSize = sizeof(TradeExcludedItemGroupsRow), .Ops = TGameDBVectorOps<GameDB, TradeExcludedItemGroupsRow, &GameDB::TradeExcludedItemGroups>::Ops},
		{.Name = "TradeFallbackGroups", .NameLength = 19, .Index = 58, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = TradeFallbackGroupsKey, .KeyPartCount = 1, .Sort = TradeFallbackGroupsSort, .SortCount = 1, .RowSize = sizeof(TradeFallbackGroupsRow), .Ops = TGameDBVectorOps<GameDB, TradeFallbackGroupsRow, &GameDB::TradeFallbackGroups>::Ops},
		{.Name = "TradeGroups", .NameLength = 11, .Index = 59, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = TradeGroupsKey, .KeyPartCount = 1, .Columns = TradeGroupsColumns, .ColumnCount = 1, .ColumnNames = TradeGroupsColumnNames, .ColumnNameCount = 1, .Sort = TradeGroupsSort, .SortCount = 1, .RowSize = sizeof(TradeGroupsRow), .Ops = TGameDBVectorOps<GameDB, TradeGroupsRow, &GameDB::TradeGroups>::Ops},
		{.Name = "WagonGridNames", .NameLength = 14, .Index = 60, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = WagonGridNamesKey, .KeyPartCount = 1, .Sort = WagonGridNamesSort, .SortCount = 1, .RowSize = sizeof(WagonGridNamesRow), .Ops = TGameDBVectorOps<GameDB, WagonGridNamesRow, &GameDB::WagonGridNames>::Ops},
		{.Name = "WagonQualities", .NameLength = 14, .Index = 61, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Number, .KeyParts = WagonQualitiesKey, .KeyPartCount = 1, .Columns = WagonQualitiesColumns, .ColumnCount = 1, .ColumnNames = WagonQualitiesColumnNames, .ColumnNameCount = 1, .Sort = WagonQualitiesSort, .SortCount = 1, .RowSize = sizeof(WagonQualitiesRow), .Ops = TGameDBVectorOps<GameDB, WagonQualitiesRow, &GameDB::WagonQualities>::Ops},
		{.Name = "WaypointGroups", .NameLength = 14, .Index = 62, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = WaypointGroupsKey, .KeyPartCount = 1, .Sort = WaypointGroupsSort, .SortCount = 1, .RowSize = sizeof(WaypointGroupsRow), .Ops = TGameDBVectorOps<GameDB, WaypointGroupsRow, &GameDB::WaypointGroups>::Ops},
		{.Name = "WaypointMaps", .NameLength = 12, .Index = 63, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = WaypointMapsKey, .KeyPartCount = 1, .Columns = WaypointMapsColumns, .ColumnCount = 1, .ColumnNames = WaypointMapsColumnNames, .ColumnNameCount = 1, .Sort = WaypointMapsSort, .SortCount = 1, .RowSize = sizeof(WaypointMapsRow), .Ops = TGameDBVectorOps<GameDB, WaypointMapsRow, &GameDB::WaypointMaps>::Ops},
		{.Name = "WaypointNodes", .NameLength = 13, .Index = 64, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = WaypointNodesKey, .KeyPartCount = 1, .Sort = WaypointNodesSort, .SortCount = 1, .RowSize = sizeof(WaypointNodesRow), .Ops = TGameDBVectorOps<GameDB, WaypointNodesRow, &GameDB::WaypointNodes>::Ops},
		{.Name = "WeatherCategorys", .NameLength = 16, .Index = 65, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = WeatherCategorysKey, .KeyPartCount = 1, .Sort = WeatherCategorysSort, .SortCount = 1, .RowSize = sizeof(WeatherCategorysRow), .Ops = TGameDBVectorOps<GameDB, WeatherCategorysRow, &GameDB::WeatherCategorys>::Ops},
		{.Name = "WeatherSpecificEventLimits", .NameLength = 26, .Index = 66, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = WeatherSpecificEventLimitsKey, .KeyPartCount = 1, .Columns = WeatherSpecificEventLimitsColumns, .ColumnCount = 3, .ColumnNames = WeatherSpecificEventLimitsColumnNames, .ColumnNameCount = 3, .Sort = WeatherSpecificEventLimitsSort, .SortCount = 1, .RowSize = sizeof(WeatherSpecificEventLimitsRow), .Ops = TGameDBVectorOps<GameDB, WeatherSpecificEventLimitsRow, &GameDB::WeatherSpecificEventLimits>::Ops},
		{.Name = "WeeklyRewardGroups", .NameLength = 18, .Index = 67, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = WeeklyRewardGroupsKey, .KeyPartCount = 1, .Sort = WeeklyRewardGroupsSort, .SortCount = 1, .RowSize = sizeof(WeeklyRewardGroupsRow), .Ops = TGameDBVectorOps<GameDB, WeeklyRewardGroupsRow, &GameDB::WeeklyRewardGroups>::Ops},
		{.Name = "AdditionalTraitApplyingConfigs", .NameLength = 30, .Index = 68, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Enum, .KeyParts = AdditionalTraitApplyingConfigsKey, .KeyPartCount = 1, .Columns = AdditionalTraitApplyingConfigsColumns, .ColumnCount = 6, .ColumnNames = AdditionalTraitApplyingConfigsColumnNames, .ColumnNameCount = 6, .Sort = AdditionalTraitApplyingConfigsSort, .SortCount = 1, .RowSize = sizeof(AdditionalTraitApplyingConfigsRow), .Ops = TGameDBVectorOps<GameDB, AdditionalTraitApplyingConfigsRow, &GameDB::AdditionalTraitApplyingConfigs>::Ops},
		{.Name = "CollectableAnimalRegionFrequencies", .NameLength = 34, .Index = 69, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Row, .KeyParts = CollectableAnimalRegionFrequenciesKey, .KeyPartCount = 1, .Columns = CollectableAnimalRegionFrequenciesColumns, .ColumnCount = 1, .ColumnNames = CollectableAnimalRegionFrequenciesColumnNames, .ColumnNameCount = 1, .Sort = CollectableAnimalRegionFrequenciesSort, .SortCount = 1, .RowSize = sizeof(CollectableAnimalRegionFrequenciesRow), .Ops = TGameDBVectorOps<GameDB, CollectableAnimalRegionFrequenciesRow, &GameDB::CollectableAnimalRegionFrequencies>::Ops},
		{.Name = "CommunityChallengePeriodSettings", .NameLength = 32, .Index = 70, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = CommunityChallengePeriodSettingsKey, .KeyPartCount = 1, .Columns = CommunityChallengePeriodSettingsColumns, .ColumnCount = 4, .ColumnNames = CommunityChallengePeriodSettingsColumnNames, .ColumnNameCount = 4, .Sort = CommunityChallengePeriodSettingsSort, .SortCount = 1, .RowSize = sizeof(CommunityChallengePeriodSettingsRow), .Ops = TGameDBVectorOps<GameDB, CommunityChallengePeriodSettingsRow, &GameDB::CommunityChallengePeriodSettings>::Ops},
		{.Name = "CommunityGoalChallenges", .NameLength = 23, .Index = 71, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Number, .KeyParts = CommunityGoalChallengesKey, .KeyPartCount = 1, .Columns = CommunityGoalChallengesColumns, .ColumnCount = 4, .ColumnNames = CommunityGoalChallengesColumnNames, .ColumnNameCount = 4, .Sort = CommunityGoalChallengesSort, .SortCount = 1, .RowSize = sizeof(CommunityGoalChallengesRow), .Ops = TGameDBVectorOps<GameDB, CommunityGoalChallengesRow, &GameDB::CommunityGoalChallenges>::Ops},
		{.Name = "DifficultySettings", .NameLength = 18, .Index = 72, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Enum, .KeyParts = DifficultySettingsKey, .KeyPartCount = 1, .Columns = DifficultySettingsColumns, .ColumnCount = 6, .ColumnNames = DifficultySettingsColumnNames, .ColumnNameCount = 6, .Sort = DifficultySettingsSort, .SortCount = 1, .RowSize = sizeof(DifficultySettingsRow), .Ops = TGameDBVectorOps<GameDB, DifficultySettingsRow, &GameDB::DifficultySettings>::Ops},
		{.Name = "EpitaphGroupsTable", .NameLength = 18, .Index = 73, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = EpitaphGroupsTableKey, .KeyPartCount = 1, .Columns = EpitaphGroupsTableColumns, .ColumnCount = 1, .ColumnNames = EpitaphGroupsTableColumnNames, .ColumnNameCount = 1, .Sort = EpitaphGroupsTableSort, .SortCount = 1, .RowSize = sizeof(EpitaphGroupsTableRow), .Ops = TGameDBVectorOps<GameDB, EpitaphGroupsTableRow, &GameDB::EpitaphGroupsTable>::Ops},
		{.Name = "EventCategories", .NameLength = 15, .Index = 74, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = EventCategoriesKey, .KeyPartCount = 1, .Columns = EventCategoriesColumns, .ColumnCount = 7, .ColumnNames = EventCategoriesColumnNames, .ColumnNameCount = 7, .Sort = EventCategoriesSort, .SortCount = 1, .RowSize = sizeof(EventCategoriesRow), .Ops = TGameDBVectorOps<GameDB, EventCategoriesRow, &GameDB::EventCategories>::Ops},
		{.Name = "GalleryItems", .NameLength = 12, .Index = 75, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = GalleryItemsKey, .KeyPartCount = 1, .Columns = GalleryItemsColumns, .ColumnCount = 2, .ColumnNames = GalleryItemsColumnNames, .ColumnNameCount = 2, .Sort = GalleryItemsSort, .SortCount = 1, .RowSize = sizeof(GalleryItemsRow), .Ops = TGameDBVectorOps<GameDB, GalleryItemsRow, &GameDB::GalleryItems>::Ops},
		{.Name = "GlobalContractModifierSettings", .NameLength = 30, .Index = 76, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalContractModifierSettingsColumns, .ColumnCount = 1, .ColumnNames = GlobalContractModifierSettingsColumnNames, .ColumnNameCount = 1, .RowSize = sizeof(GlobalContractModifierSettingsRow), .Ops = TGameDBSingleOps<GameDB, GlobalContractModifierSettingsRow, &GameDB::GlobalContractModifierSettings>::Ops},
		{.Name = "GlobalDefaults", .NameLength = 14, .Index = 77, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalDefaultsColumns, .ColumnCount = 1, .ColumnNames = GlobalDefaultsColumnNames, .ColumnNameCount = 1, .RowSize = sizeof(GlobalDefaultsRow), .Ops = TGameDBSingleOps<GameDB, GlobalDefaultsRow, &GameDB::GlobalDefaults>::Ops},
		{.Name = "GlobalGoldFeverSettings", .NameLength = 23, .Index = 78, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalGoldFeverSettingsColumns, .ColumnCount = 2, .ColumnNames = GlobalGoldFeverSettingsColumnNames, .ColumnNameCount = 2, .RowSize = sizeof(GlobalGoldFeverSettingsRow), .Ops = TGameDBSingleOps<GameDB, GlobalGoldFeverSettingsRow, &GameDB::GlobalGoldFeverSettings>::Ops},
		{.Name = "GlobalNotificationSettings", .NameLength = 26, .Index = 79, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalNotificationSettingsColumns, .ColumnCount = 1, .ColumnNames = GlobalNotificationSettingsColumnNames, .ColumnNameCount = 1, .RowSize = sizeof(GlobalNotificationSettingsRow), .Ops = TGameDBSingleOps<GameDB, GlobalNotificationSettingsRow, &GameDB::GlobalNotificationSettings>::Ops},
		{.Name = "GlobalRestSettings", .NameLength = 18, .Index = 80, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalRestSettingsColumns, .ColumnCount = 1, .ColumnNames = GlobalRestSettingsColumnNames, .ColumnNameCount = 1, .RowSize = sizeof(GlobalRestSettingsRow), .Ops = TGameDBSingleOps<GameDB, GlobalRestSettingsRow, &GameDB::GlobalRestSettings>::Ops},
		{.Name = "GlobalSkillCheckSettings", .NameLength = 24, .Index = 81, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalSkillCheckSettingsColumns, .ColumnCount = 4, .ColumnNames = GlobalSkillCheckSettingsColumnNames, .ColumnNameCount = 4, .RowSize = sizeof(GlobalSkillCheckSettingsRow), .Ops = TGameDBSingleOps<GameDB, GlobalSkillCheckSettingsRow, &GameDB::GlobalSkillCheckSettings>::Ops},
		{.Name = "GlobalStatChangeTypes", .NameLength = 21, .Index = 82, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalStatChangeTypesColumns, .ColumnCount = 1, .ColumnNames = GlobalStatChangeTypesColumnNames, .ColumnNameCount = 1, .RowSize = sizeof(GlobalStatChangeTypesRow), .Ops = TGameDBSingleOps<GameDB, GlobalStatChangeTypesRow, &GameDB::GlobalStatChangeTypes>::Ops},
		{.Name = "GlobalTraitSettings", .NameLength = 19, .Index = 83, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalTraitSettingsColumns, .ColumnCount = 4, .ColumnNames = GlobalTraitSettingsColumnNames, .ColumnNameCount = 4, .RowSize = sizeof(GlobalTraitSettingsRow), .Ops = TGameDBSingleOps<GameDB, GlobalTraitSettingsRow, &GameDB::GlobalTraitSettings>::Ops},
		{.Name = "HuntingAnimals", .NameLength = 14, .Index = 84, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = HuntingAnimalsKey, .KeyPartCount = 1, .Columns = HuntingAnimalsColumns, .ColumnCount = 11, .ColumnNames = HuntingAnimalsColumnNames, .ColumnNameCount = 11, .Sort = HuntingAnimalsSort, .SortCount = 1, .RowSize = sizeof(HuntingAnimalsRow), .Ops = TGameDBVectorOps<GameDB, HuntingAnimalsRow, &GameDB::HuntingAnimals>::Ops},
		{.Name = "NotificationGroups", .NameLength = 18, .Index = 85, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = NotificationGroupsKey, .KeyPartCount = 1, .Columns = NotificationGroupsColumns, .ColumnCount = 4, .ColumnNames = NotificationGroupsColumnNames, .ColumnNameCount = 4, .Sort = NotificationGroupsSort, .SortCount = 1, .RowSize = sizeof(NotificationGroupsRow), .Ops = TGameDBVectorOps<GameDB, NotificationGroupsRow, &GameDB::NotificationGroups>::Ops},
		{.Name = "QuestVariables", .NameLength = 14, .Index = 86, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = QuestVariablesKey, .KeyPartCount = 2, .Sort = QuestVariablesSort, .SortCount = 2, .RowSize = sizeof(QuestVariablesRow), .Ops = TGameDBVectorOps<GameDB, QuestVariablesRow, &GameDB::QuestVariables>::Ops},
		{.Name = "RaftSpeedCurves", .NameLength = 15, .Index = 87, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = RaftSpeedCurvesKey, .KeyPartCount = 2, .Columns = RaftSpeedCurvesColumns, .ColumnCount = 1, .ColumnNames = RaftSpeedCurvesColumnNames, .ColumnNameCount = 1, .Sort = RaftSpeedCurvesSort, .SortCount = 2, .RowSize = sizeof(RaftSpeedCurvesRow), .Ops = TGameDBVectorOps<GameDB, RaftSpeedCurvesRow, &GameDB::RaftSpeedCurves>::Ops},
		{.Name = "RaftSpeedTimerMultipliers", .NameLength = 25, .Index = 88, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = RaftSpeedTimerMultipliersKey, .KeyPartCount = 2, .Columns = RaftSpeedTimerMultipliersColumns, .ColumnCount = 1, .ColumnNames = RaftSpeedTimerMultipliersColumnNames, .ColumnNameCount = 1, .Sort = RaftSpeedTimerMultipliersSort, .SortCount = 2, .RowSize = sizeof(RaftSpeedTimerMultipliersRow), .Ops = TGameDBVectorOps<GameDB, RaftSpeedTimerMultipliersRow, &GameDB::RaftSpeedTimerMultipliers>::Ops},
		{.Name = "RiverCaulkFilters", .NameLength = 17, .Index = 89, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Enum, .KeyParts = RiverCaulkFiltersKey, .KeyPartCount = 1, .Columns = RiverCaulkFiltersColumns, .ColumnCount = 9, .ColumnNames = RiverCaulkFiltersColumnNames, .ColumnNameCount = 9, .Sort = RiverCaulkFiltersSort, .SortCount = 1, .RowSize = sizeof(RiverCaulkFiltersRow), .Ops = TGameDBVectorOps<GameDB, RiverCaulkFiltersRow, &GameDB::RiverCaulkFilters>::Ops},
		{.Name = "RiverCrossings", .NameLength = 14, .Index = 90, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = RiverCrossingsKey, .KeyPartCount = 1, .Columns = RiverCrossingsColumns, .ColumnCount = 29, .ColumnNames = RiverCrossingsColumnNames, .ColumnNameCount = 29, .Sort = RiverCrossingsSort, .SortCount = 1, .RowSize = sizeof(RiverCrossingsRow), .Ops = TGameDBVectorOps<GameDB, RiverCrossingsRow, &GameDB::RiverCrossings>::Ops},
		{.Name = "RiverCurrentRanges", .NameLength = 18, .Index = 91, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = RiverCurrentRangesKey, .KeyPartCount = 2, .Sort = RiverCurrentRangesSort, .SortCount = 2, .RowSize = sizeof(RiverCurrentRangesRow), .Ops = TGameDBVectorOps<GameDB, RiverCurrentRangesRow, &GameDB::RiverCurrentRanges>::Ops},
		{.Name = "RiverFordFilters", .NameLength = 16, .Index = 92, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Enum, .KeyParts = RiverFordFiltersKey, .KeyPartCount = 1, .Columns = RiverFordFiltersColumns, .ColumnCount = 9, .ColumnNames = RiverFordFiltersColumnNames, .ColumnNameCount = 9, .Sort = RiverFordFiltersSort, .SortCount = 1, .RowSize = sizeof(RiverFordFiltersRow), .Ops = TGameDBVectorOps<GameDB, RiverFordFiltersRow, &GameDB::RiverFordFilters>::Ops},
		{.Name = "ScenarioCharacterStatuses", .NameLength = 25, .Index = 93, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = ScenarioCharacterStatusesKey, .KeyPartCount = 1, .Columns = ScenarioCharacterStatusesColumns, .ColumnCount = 2, .ColumnNames = ScenarioCharacterStatusesColumnNames, .ColumnNameCount = 2, .Sort = ScenarioCharacterStatusesSort, .SortCount = 1, .RowSize = sizeof(ScenarioCharacterStatusesRow), .Ops = TGameDBVectorOps<GameDB, ScenarioCharacterStatusesRow, &GameDB::ScenarioCharacterStatuses>::Ops},
		{.Name = "Shops", .NameLength = 5, .Index = 94, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = ShopsKey, .KeyPartCount = 1, .Columns = ShopsColumns, .ColumnCount = 3, .ColumnNames = ShopsColumnNames, .ColumnNameCount = 3, .Sort = ShopsSort, .SortCount = 1, .RowSize = sizeof(ShopsRow), .Ops = TGameDBVectorOps<GameDB, ShopsRow, &GameDB::Shops>::Ops},
		{.Name = "SkillCheckStatImprovementChances", .NameLength = 32, .Index = 95, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = SkillCheckStatImprovementChancesKey, .KeyPartCount = 2, .Columns = SkillCheckStatImprovementChancesColumns, .ColumnCount = 2, .ColumnNames = SkillCheckStatImprovementChancesColumnNames, .ColumnNameCount = 2, .Sort = SkillCheckStatImprovementChancesSort, .SortCount = 2, .RowSize = sizeof(SkillCheckStatImprovementChancesRow), .Ops = TGameDBVectorOps<GameDB, SkillCheckStatImprovementChancesRow, &GameDB::SkillCheckStatImprovementChances>::Ops},
		{.Name = "TravelDialogEvents", .NameLength = 18, .Index = 96, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Row, .KeyParts = TravelDialogEventsKey, .KeyPartCount = 1, .Sort = TravelDialogEventsSort, .SortCount = 1, .RowSize = sizeof(TravelDialogEventsRow), .Ops = TGameDBVectorOps<GameDB, TravelDialogEventsRow, &GameDB::TravelDialogEvents>::Ops},
		{.Name = "WagonGrids", .NameLength = 10, .Index = 97, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = WagonGridsKey, .KeyPartCount = 3, .Sort = WagonGridsSort, .SortCount = 3, .RowSize = sizeof(WagonGridsRow), .Ops = TGameDBVectorOps<GameDB, WagonGridsRow, &GameDB::WagonGrids>::Ops},
		{.Name = "ContractBountyConditions", .NameLength = 24, .Index = 98, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = ContractBountyConditionsKey, .KeyPartCount = 1, .Columns = ContractBountyConditionsColumns, .ColumnCount = 7, .ColumnNames = ContractBountyConditionsColumnNames, .ColumnNameCount = 7, .Sort = ContractBountyConditionsSort, .SortCount = 1, .RowSize = sizeof(ContractBountyConditionsRow), .Ops = TGameDBVectorOps<GameDB, ContractBountyConditionsRow, &GameDB::ContractBountyConditions>::Ops},
		{.Name = "ContractModifiers", .NameLength = 17, .Index = 99, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = ContractModifiersKey, .KeyPartCount = 2, .Columns = ContractModifiersColumns, .ColumnCount = 5, .ColumnNames = ContractModifiersColumnNames, .ColumnNameCount = 5, .Sort = ContractModifiersSort, .SortCount = 2, .RowSize = sizeof(ContractModifiersRow), .Ops = TGameDBVectorOps<GameDB, ContractModifiersRow, &GameDB::ContractModifiers>::Ops},
		{.Name = "DebugEvents", .NameLength = 11, .Index = 100, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = DebugEventsKey, .KeyPartCount = 2, .Columns = DebugEventsColumns, .ColumnCount = 1, .ColumnNames = DebugEventsColumnNames, .ColumnNameCount = 1, .Sort = DebugEventsSort, .SortCount = 2, .RowSize = sizeof(DebugEventsRow), .Ops = TGameDBVectorOps<GameDB, DebugEventsRow, &GameDB::DebugEvents>::Ops},
		{.Name = "EventTagFilterGroups", .NameLength = 20, .Index = 101, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = EventTagFilterGroupsKey, .KeyPartCount = 2, .Columns = EventTagFilterGroupsColumns, .ColumnCount = 1, .ColumnNames = EventTagFilterGroupsColumnNames, .ColumnNameCount = 1, .Sort = EventTagFilterGroupsSort, .SortCount = 2, .RowSize = sizeof(EventTagFilterGroupsRow), .Ops = TGameDBVectorOps<GameDB, EventTagFilterGroupsRow, &GameDB::EventTagFilterGroups>::Ops},
		{.Name = "GlobalGalleryItems", .NameLength = 18, .Index = 102, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalGalleryItemsColumns, .ColumnCount = 1, .ColumnNames = GlobalGalleryItemsColumnNames, .ColumnNameCount = 1, .RowSize = sizeof(GlobalGalleryItemsRow), .Ops = TGameDBSingleOps<GameDB, GlobalGalleryItemsRow, &GameDB::GlobalGalleryItems>::Ops},
		{.Name = "LocationServices", .NameLength = 16, .Index = 103, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = LocationServicesKey, .KeyPartCount = 1, .Columns = LocationServicesColumns, .ColumnCount = 2, .ColumnNames = LocationServicesColumnNames, .ColumnNameCount = 2, .Sort = LocationServicesSort, .SortCount = 1, .RowSize = sizeof(LocationServicesRow), .Ops = TGameDBVectorOps<GameDB, LocationServicesRow, &GameDB::LocationServices>::Ops},
		{.Name = "Paces", .NameLength = 5, .Index = 104, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Enum, .KeyParts = PacesKey, .KeyPartCount = 1, .Columns = PacesColumns, .ColumnCount = 11, .ColumnNames = PacesColumnNames, .ColumnNameCount = 11, .Sort = PacesSort, .SortCount = 1, .RowSize = sizeof(PacesRow), .Ops = TGameDBVectorOps<GameDB, PacesRow, &GameDB::Paces>::Ops},
		{.Name = "QuestStartEvents", .NameLength = 16, .Index = 105, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = QuestStartEventsKey, .KeyPartCount = 2, .Sort = QuestStartEventsSort, .SortCount = 2, .RowSize = sizeof(QuestStartEventsRow), .Ops = TGameDBVectorOps<GameDB, QuestStartEventsRow, &GameDB::QuestStartEvents>::Ops},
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
		{.Name = "DebugCharacterStatusStats", .NameLength = 25, .Index = 116, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = DebugCharacterStatusStatsKey, .KeyPartCount = 2, .Columns = DebugCharacterStatusStatsColumns, .ColumnCount = 1, .ColumnNames = DebugCharacterStatusStatsColumnNames, .ColumnNameCount = 1, .Sort = DebugCharacterStatusStatsSort, .SortCount = 2, .RowSize = sizeof(DebugCharacterStatusStatsRow), .Ops = TGameDBVectorOps<GameDB, DebugCharacterStatusStatsRow, &GameDB::DebugCharacterStatusStats>::Ops},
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
		{.Name = "Locations", .NameLength = 9, .Index = 129, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = LocationsKey, .KeyPartCount = 1, .Columns = LocationsColumns, .ColumnCount = 7, .ColumnNames = LocationsColumnNames, .ColumnNameCount = 7, .Sort = LocationsSort, .SortCount = 1, .RowSize = sizeof(LocationsRow), .Ops = TGameDBVectorOps<GameDB, LocationsRow, &GameDB::Locations>::Ops},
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
		{.Name = "Waypoints", .NameLength = 9, .Index = 143, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = WaypointsKey, .KeyPartCount = 1, .Columns = WaypointsColumns, .ColumnCount = 6, .ColumnNames = WaypointsColumnNames, .ColumnNameCount = 6, .Sort = WaypointsSort, .SortCount = 1, .RowSize = sizeof(WaypointsRow), .Ops = TGameDBVectorOps<GameDB, WaypointsRow, &GameDB::Waypoints>::Ops},
		{.Name = "WeatherForRegions", .NameLength = 17, .Index = 144, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = WeatherForRegionsKey, .KeyPartCount = 3, .Columns = WeatherForRegionsColumns, .ColumnCount = 5, .ColumnNames = WeatherForRegionsColumnNames, .ColumnNameCount = 5, .Sort = WeatherForRegionsSort, .SortCount = 3, .RowSize = sizeof(WeatherForRegionsRow), .Ops = TGameDBVectorOps<GameDB, WeatherForRegionsRow, &GameDB::WeatherForRegions>::Ops},
		{.Name = "IllnessGroupValues", .NameLength = 18, .Index = 145, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = IllnessGroupValuesKey, .KeyPartCount = 2, .Sort = IllnessGroupValuesSort, .SortCount = 2, .RowSize = sizeof(IllnessGroupValuesRow), .Ops = TGameDBVectorOps<GameDB, IllnessGroupValuesRow, &GameDB::IllnessGroupValues>::Ops},
		{.Name = "ScenarioStatusEffects", .NameLength = 21, .Index = 146, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = ScenarioStatusEffectsKey, .KeyPartCount = 2, .Columns = ScenarioStatusEffectsColumns, .ColumnCount = 1, .ColumnNames = ScenarioStatusEffectsColumnNames, .ColumnNameCount = 1, .Sort = ScenarioStatusEffectsSort, .SortCount = 2, .RowSize = sizeof(ScenarioStatusEffectsRow), .Ops = TGameDBVectorOps<GameDB, ScenarioStatusEffectsRow, &GameDB::ScenarioStatusEffects>::Ops},
		{.Name = "WaypointsForAchievements", .NameLength = 24, .Index = 147, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Row, .KeyParts = WaypointsForAchievementsKey, .KeyPartCount = 1, .Sort = WaypointsForAchievementsSort, .SortCount = 1, .RowSize = sizeof(WaypointsForAchievementsRow), .Ops = TGameDBVectorOps<GameDB, WaypointsForAchievementsRow, &GameDB::WaypointsForAchievements>::Ops},
		{.Name = "CharacterClasses", .NameLength = 16, .Index = 148, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = CharacterClassesKey, .KeyPartCount = 1, .Columns = CharacterClassesColumns, .ColumnCount = 4, .ColumnNames = CharacterClassesColumnNames, .ColumnNameCount = 4, .Sort = CharacterClassesSort, .SortCount = 1, .RowSize = sizeof(CharacterClassesRow), .Ops = TGameDBVectorOps<GameDB, CharacterClassesRow, &GameDB::CharacterClasses>::Ops},
		{.Name = "EventCategoryScenarioModifiers", .NameLength = 30, .Index = 149, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = EventCategoryScenarioModifiersKey, .KeyPartCount = 2, .Columns = EventCategoryScenarioModifiersColumns, .ColumnCount = 1, .ColumnNames = EventCategoryScenarioModifiersColumnNames, .ColumnNameCount = 1, .Sort = EventCategoryScenarioModifiersSort, .SortCount = 2, .RowSize = sizeof(EventCategoryScenarioModifiersRow), .Ops = TGameDBVectorOps<GameDB, EventCategoryScenarioModifiersRow, &GameDB::EventCategoryScenarioModifiers>::Ops},
		{.Name = "HuntingWaypoints", .NameLength = 16, .Index = 150, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Enum, .KeyParts = HuntingWaypointsKey, .KeyPartCount = 1, .Columns = HuntingWaypointsColumns, .ColumnCount = 1, .ColumnNames = HuntingWaypointsColumnNames, .ColumnNameCount = 1, .Sort = HuntingWaypointsSort, .SortCount = 1, .RowSize = sizeof(HuntingWaypointsRow), .Ops = TGameDBVectorOps<GameDB, HuntingWaypointsRow, &GameDB::HuntingWaypoints>::Ops},
		{.Name = "LocationEvents", .NameLength = 14, .Index = 151, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = LocationEventsKey, .KeyPartCount = 4, .Columns = LocationEventsColumns, .ColumnCount = 1, .ColumnNames = LocationEventsColumnNames, .ColumnNameCount = 1, .Sort = LocationEventsSort, .SortCount = 4, .RowSize = sizeof(LocationEventsRow), .Ops = TGameDBVectorOps<GameDB, LocationEventsRow, &GameDB::LocationEvents>::Ops},
		{.Name = "LocationRiverCrossings", .NameLength = 22, .Index = 152, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = LocationRiverCrossingsKey, .KeyPartCount = 2, .Columns = LocationRiverCrossingsColumns, .ColumnCount = 1, .ColumnNames = LocationRiverCrossingsColumnNames, .ColumnNameCount = 1, .Sort = LocationRiverCrossingsSort, .SortCount = 2, .RowSize = sizeof(LocationRiverCrossingsRow), .Ops = TGameDBVectorOps<GameDB, LocationRiverCrossingsRow, &GameDB::LocationRiverCrossings>::Ops},
		{.Name = "NotificationOneOffs", .NameLength = 19, .Index = 153, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = NotificationOneOffsKey, .KeyPartCount = 2, .Columns = NotificationOneOffsColumns, .ColumnCount = 1, .ColumnNames = NotificationOneOffsColumnNames, .ColumnNameCount = 1, .Sort = NotificationOneOffsSort, .SortCount = 2, .RowSize = sizeof(NotificationOneOffsRow), .Ops = TGameDBVectorOps<GameDB, NotificationOneOffsRow, &GameDB::NotificationOneOffs>::Ops},
		{.Name = "NotificationRecurrings", .NameLength = 22, .Index = 154, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = NotificationRecurringsKey, .KeyPartCount = 2, .Columns = NotificationRecurringsColumns, .ColumnCount = 1, .ColumnNames = NotificationRecurringsColumnNames, .ColumnNameCount = 1, .Sort = NotificationRecurringsSort, .SortCount = 2, .RowSize = sizeof(NotificationRecurringsRow), .Ops = TGameDBVectorOps<GameDB, NotificationRecurringsRow, &GameDB::NotificationRecurrings>::Ops},
		{.Name = "ScenarioEvents", .NameLength = 14, .Index = 155, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = ScenarioEventsKey, .KeyPartCount = 3, .Columns = ScenarioEventsColumns, .ColumnCount = 1, .ColumnNames = ScenarioEventsColumnNames, .ColumnNameCount = 1, .Sort = ScenarioEventsSort, .SortCount = 3, .RowSize = sizeof(ScenarioEventsRow), .Ops = TGameDBVectorOps<GameDB, ScenarioEventsRow, &GameDB::ScenarioEvents>::Ops},
		{.Name = "StatusEffectStatDurations", .NameLength = 25, .Index = 156, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = StatusEffectStatDurationsKey, .KeyPartCount = 3, .Columns = StatusEffectStatDurationsColumns, .ColumnCount = 2, .ColumnNames = StatusEffectStatDurationsColumnNames, .ColumnNameCount = 2, .Sort = StatusEffectStatDurationsSort, .SortCount = 3, .RowSize = sizeof(StatusEffectStatDurationsRow), .Ops = TGameDBVectorOps<GameDB, StatusEffectStatDurationsRow, &GameDB::StatusEffectStatDurations>::Ops},
		{.Name = "StatusEffectStatStarts", .NameLength = 22, .Index = 157, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = StatusEffectStatStartsKey, .KeyPartCount = 3, .Columns = StatusEffectStatStartsColumns, .ColumnCount = 1, .ColumnNames = StatusEffectStatStartsColumnNames, .ColumnNameCount = 1, .Sort = StatusEffectStatStartsSort, .SortCount = 3, .RowSize = sizeof(StatusEffectStatStartsRow), .Ops = TGameDBVectorOps<GameDB, StatusEffectStatStartsRow, &GameDB::StatusEffectStatStarts>::Ops},
		{.Name = "StatusEffectsTraitConfigs", .NameLength = 25, .Index = 158, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = StatusEffectsTraitConfigsKey, .KeyPartCount = 3, .Columns = StatusEffectsTraitConfigsColumns, .ColumnCount = 15, .ColumnNames = StatusEffectsTraitConfigsColumnNames, .ColumnNameCount = 15, .Sort = StatusEffectsTraitConfigsSort, .SortCount = 3, .RowSize = sizeof(StatusEffectsTraitConfigsRow), .Ops = TGameDBVectorOps<GameDB, StatusEffectsTraitConfigsRow, &GameDB::StatusEffectsTraitConfigs>::Ops},
		{.Name = "TraitSettings", .NameLength = 13, .Index = 159, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Enum, .KeyParts = TraitSettingsKey, .KeyPartCount = 1, .Columns = TraitSettingsColumns, .ColumnCount = 10, .ColumnNames = TraitSettingsColumnNames, .ColumnNameCount = 10, .Sort = TraitSettingsSort, .SortCount = 1, .RowSize = sizeof(TraitSettingsRow), .Ops = TGameDBVectorOps<GameDB, TraitSettingsRow, &GameDB::TraitSettings>::Ops},
		{.Name = "AnimalRelatedTraitConfigs", .NameLength = 25, .Index = 160, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = AnimalRelatedTraitConfigsKey, .KeyPartCount = 2, .Columns = AnimalRelatedTraitConfigsColumns, .ColumnCount = 7, .ColumnNames = AnimalRelatedTraitConfigsColumnNames, .ColumnNameCount = 7, .Sort = AnimalRelatedTraitConfigsSort, .SortCount = 2, .RowSize = sizeof(AnimalRelatedTraitConfigsRow), .Ops = TGameDBVectorOps<GameDB, AnimalRelatedTraitConfigsRow, &GameDB::AnimalRelatedTraitConfigs>::Ops},
		{.Name = "ClassStatModifiers", .NameLength = 18, .Index = 161, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = ClassStatModifiersKey, .KeyPartCount = 2, .Columns = ClassStatModifiersColumns, .ColumnCount = 1, .ColumnNames = ClassStatModifiersColumnNames, .ColumnNameCount = 1, .Sort = ClassStatModifiersSort, .SortCount = 2, .RowSize = sizeof(ClassStatModifiersRow), .Ops = TGameDBVectorOps<GameDB, ClassStatModifiersRow, &GameDB::ClassStatModifiers>::Ops},
		{.Name = "GlobalAnalytics", .NameLength = 15, .Index = 162, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalAnalyticsColumns, .ColumnCount = 2, .ColumnNames = GlobalAnalyticsColumnNames, .ColumnNameCount = 2, .RowSize = sizeof(GlobalAnalyticsRow), .Ops = TGameDBSingleOps<GameDB, GlobalAnalyticsRow, &GameDB::GlobalAnalytics>::Ops},
		{.Name = "GuidebookAchievements", .NameLength = 21, .Index = 163, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = GuidebookAchievementsKey, .KeyPartCount = 1, .Columns = GuidebookAchievementsColumns, .ColumnCount = 9, .ColumnNames = GuidebookAchievementsColumnNames, .ColumnNameCount = 9, .Sort = GuidebookAchievementsSort, .SortCount = 1, .RowSize = sizeof(GuidebookAchievementsRow), .Ops = TGameDBVectorOps<GameDB, GuidebookAchievementsRow, &GameDB::GuidebookAchievements>::Ops},
		{.Name = "Legs", .NameLength = 4, .Index = 164, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = LegsKey, .KeyPartCount = 1, .Columns = LegsColumns, .ColumnCount = 3, .Deferred = LegsDeferred, .DeferredCount = 1, .ColumnNames = LegsColumnNames, .ColumnNameCount = 3, .Sort = LegsSort, .SortCount = 1, .RowSize = sizeof(LegsRow), .Ops = TGameDBVectorOps<GameDB, LegsRow, &GameDB::Legs>::Ops},
		{.Name = "CompleteEventCountAchievements", .NameLength = 30, .Index = 165, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Row, .KeyParts = CompleteEventCountAchievementsKey, .KeyPartCount = 1, .Columns = CompleteEventCountAchievementsColumns, .ColumnCount = 1, .ColumnNames = CompleteEventCountAchievementsColumnNames, .ColumnNameCount = 1, .Sort = CompleteEventCountAchievementsSort, .SortCount = 1, .RowSize = sizeof(CompleteEventCountAchievementsRow), .Ops = TGameDBVectorOps<GameDB, CompleteEventCountAchievementsRow, &GameDB::CompleteEventCountAchievements>::Ops},
		{.Name = "ContractAchievments", .NameLength = 19, .Index = 166, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Row, .KeyParts = ContractAchievmentsKey, .KeyPartCount = 1, .Sort = ContractAchievmentsSort, .SortCount = 1, .RowSize = sizeof(ContractAchievmentsRow), .Ops = TGameDBVectorOps<GameDB, ContractAchievmentsRow, &GameDB::ContractAchievments>::Ops},
		{.Name = "FishingFishGroups", .NameLength = 17, .Index = 167, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = FishingFishGroupsKey, .KeyPartCount = 1, .Columns = FishingFishGroupsColumns, .ColumnCount = 1, .ColumnNames = FishingFishGroupsColumnNames, .ColumnNameCount = 1, .Sort = FishingFishGroupsSort, .SortCount = 1, .RowSize = sizeof(FishingFishGroupsRow), .Ops = TGameDBVectorOps<GameDB, FishingFishGroupsRow, &GameDB::FishingFishGroups>::Ops},
		{.Name = "FoodConsumedAchievements", .NameLength = 24, .Index = 168, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Row, .KeyParts = FoodConsumedAchievementsKey, .KeyPartCount = 1, .Columns = FoodConsumedAchievementsColumns, .ColumnCount = 1, .ColumnNames = FoodConsumedAchievementsColumnNames, .ColumnNameCount = 1, .Sort = FoodConsumedAchievementsSort, .SortCount = 1, .RowSize = sizeof(FoodConsumedAchievementsRow), .Ops = TGameDBVectorOps<GameDB, FoodConsumedAchievementsRow, &GameDB::FoodConsumedAchievements>::Ops},
		{.Name = "GalleryItemAchievements", .NameLength = 23, .Index = 169, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Row, .KeyParts = GalleryItemAchievementsKey, .KeyPartCount = 1, .Sort = GalleryItemAchievementsSort, .SortCount = 1, .RowSize = sizeof(GalleryItemAchievementsRow), .Ops = TGameDBVectorOps<GameDB, GalleryItemAchievementsRow, &GameDB::GalleryItemAchievements>::Ops},
		{.Name = "GuidebookMetaPercentAchievements", .NameLength = 32, .Index = 170, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Row, .KeyParts = GuidebookMetaPercentAchievementsKey, .KeyPartCount = 1, .Sort = GuidebookMetaPercentAchievementsSort, .SortCount = 1, .RowSize = sizeof(GuidebookMetaPercentAchievementsRow), .Ops = TGameDBVectorOps<GameDB, GuidebookMetaPercentAchievementsRow, &GameDB::GuidebookMetaPercentAchievements>::Ops},
		{.Name = "Items", .NameLength = 5, .Index = 171, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = ItemsKey, .KeyPartCount = 1, .Columns = ItemsColumns, .ColumnCount = 24, .ColumnNames = ItemsColumnNames, .ColumnNameCount = 24, .Sort = ItemsSort, .SortCount = 1, .RowSize = sizeof(ItemsRow), .Ops = TGameDBVectorOps<GameDB, ItemsRow, &GameDB::Items>::Ops},
		{.Name = "LocationVisuals", .NameLength = 15, .Index = 172, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = LocationVisualsKey, .KeyPartCount = 2, .Columns = LocationVisualsColumns, .ColumnCount = 7, .ColumnNames = LocationVisualsColumnNames, .ColumnNameCount = 7, .Sort = LocationVisualsSort, .SortCount = 2, .RowSize = sizeof(LocationVisualsRow), .Ops = TGameDBVectorOps<GameDB, LocationVisualsRow, &GameDB::LocationVisuals>::Ops},
		{.Name = "ScenarioCompleteAchievements", .NameLength = 28, .Index = 173, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Row, .KeyParts = ScenarioCompleteAchievementsKey, .KeyPartCount = 1, .Sort = ScenarioCompleteAchievementsSort, .SortCount = 1, .RowSize = sizeof(ScenarioCompleteAchievementsRow), .Ops = TGameDBVectorOps<GameDB, ScenarioCompleteAchievementsRow, &GameDB::ScenarioCompleteAchievements>::Ops},
		{.Name = "ScoreAchievements", .NameLength = 17, .Index = 174, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Row, .KeyParts = ScoreAchievementsKey, .KeyPartCount = 1, .Columns = ScoreAchievementsColumns, .ColumnCount = 1, .ColumnNames = ScoreAchievementsColumnNames, .ColumnNameCount = 1, .Sort = ScoreAchievementsSort, .SortCount = 1, .RowSize = sizeof(ScoreAchievementsRow), .Ops = TGameDBVectorOps<GameDB, ScoreAchievementsRow, &GameDB::ScoreAchievements>::Ops},
		{.Name = "WaypointsDiscoveredAchievements", .NameLength = 31, .Index = 175, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Row, .KeyParts = WaypointsDiscoveredAchievementsKey, .KeyPartCount = 1, .Columns = WaypointsDiscoveredAchievementsColumns, .ColumnCount = 1, .ColumnNames = WaypointsDiscoveredAchievementsColumnNames, .ColumnNameCount = 1, .Sort = WaypointsDiscoveredAchievementsSort, .SortCount = 1, .RowSize = sizeof(WaypointsDiscoveredAchievementsRow), .Ops = TGameDBVectorOps<GameDB, WaypointsDiscoveredAchievementsRow, &GameDB::WaypointsDiscoveredAchievements>::Ops},
		{.Name = "ClassVisualVariants", .NameLength = 19, .Index = 176, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = ClassVisualVariantsKey, .KeyPartCount = 2, .Columns = ClassVisualVariantsColumns, .ColumnCount = 1, .ColumnNames = ClassVisualVariantsColumnNames, .ColumnNameCount = 1, .Sort = ClassVisualVariantsSort, .SortCount = 2, .RowSize = sizeof(ClassVisualVariantsRow), .Ops = TGameDBVectorOps<GameDB, ClassVisualVariantsRow, &GameDB::ClassVisualVariants>::Ops},
		{.Name = "CollectableAnimals", .NameLength = 18, .Index = 177, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = CollectableAnimalsKey, .KeyPartCount = 1, .Columns = CollectableAnimalsColumns, .ColumnCount = 7, .ColumnNames = CollectableAnimalsColumnNames, .ColumnNameCount = 7, .Sort = CollectableAnimalsSort, .SortCount = 1, .RowSize = sizeof(CollectableAnimalsRow), .Ops = TGameDBVectorOps<GameDB, CollectableAnimalsRow, &GameDB::CollectableAnimals>::Ops},
		{.Name = "DebugGuidebookAchievements", .NameLength = 26, .Index = 178, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = DebugGuidebookAchievementsKey, .KeyPartCount = 2, .Columns = DebugGuidebookAchievementsColumns, .ColumnCount = 3, .ColumnNames = DebugGuidebookAchievementsColumnNames, .ColumnNameCount = 3, .Sort = DebugGuidebookAchievementsSort, .SortCount = 2, .RowSize = sizeof(DebugGuidebookAchievementsRow), .Ops = TGameDBVectorOps<GameDB, DebugGuidebookAchievementsRow, &GameDB::DebugGuidebookAchievements>::Ops},
		{.Name = "DebugLegLeastDayItems", .NameLength = 21, .Index = 179, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = DebugLegLeastDayItemsKey, .KeyPartCount = 2, .Columns = DebugLegLeastDayItemsColumns, .ColumnCount = 1, .ColumnNames = DebugLegLeastDayItemsColumnNames, .ColumnNameCount = 1, .Sort = DebugLegLeastDayItemsSort, .SortCount = 2, .RowSize = sizeof(DebugLegLeastDayItemsRow), .Ops = TGameDBVectorOps<GameDB, DebugLegLeastDayItemsRow, &GameDB::DebugLegLeastDayItems>::Ops},
		{.Name = "EpitaphUseAchievements", .NameLength = 22, .Index = 180, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Enum, .KeyParts = EpitaphUseAchievementsKey, .KeyPartCount = 1, .Columns = EpitaphUseAchievementsColumns, .ColumnCount = 1, .ColumnNames = EpitaphUseAchievementsColumnNames, .ColumnNameCount = 1, .Sort = EpitaphUseAchievementsSort, .SortCount = 1, .RowSize = sizeof(EpitaphUseAchievementsRow), .Ops = TGameDBVectorOps<GameDB, EpitaphUseAchievementsRow, &GameDB::EpitaphUseAchievements>::Ops},
		{.Name = "FishingItemCaps", .NameLength = 15, .Index = 181, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Row, .KeyParts = FishingItemCapsKey, .KeyPartCount = 1, .Columns = FishingItemCapsColumns, .ColumnCount = 1, .ColumnNames = FishingItemCapsColumnNames, .ColumnNameCount = 1, .Sort = FishingItemCapsSort, .SortCount = 1, .RowSize = sizeof(FishingItemCapsRow), .Ops = TGameDBVectorOps<GameDB, FishingItemCapsRow, &GameDB::FishingItemCaps>::Ops},
		{.Name = "LuckyItemsConfigs", .NameLength = 17, .Index = 182, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = LuckyItemsConfigsKey, .KeyPartCount = 2, .Columns = LuckyItemsConfigsColumns, .ColumnCount = 2, .ColumnNames = LuckyItemsConfigsColumnNames, .ColumnNameCount = 2, .Sort = LuckyItemsConfigsSort, .SortCount = 2, .RowSize = sizeof(LuckyItemsConfigsRow), .Ops = TGameDBVectorOps<GameDB, LuckyItemsConfigsRow, &GameDB::LuckyItemsConfigs>::Ops},
		{.Name = "PlayerRatings", .NameLength = 13, .Index = 183, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Number, .KeyParts = PlayerRatingsKey, .KeyPartCount = 1, .Columns = PlayerRatingsColumns, .ColumnCount = 3, .ColumnNames = PlayerRatingsColumnNames, .ColumnNameCount = 3, .Sort = PlayerRatingsSort, .SortCount = 1, .RowSize = sizeof(PlayerRatingsRow), .Ops = TGameDBVectorOps<GameDB, PlayerRatingsRow, &GameDB::PlayerRatings>::Ops},
		{.Name = "TradeFallbacks", .NameLength = 14, .Index = 184, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Row, .KeyParts = TradeFallbacksKey, .KeyPartCount = 1, .Sort = TradeFallbacksSort, .SortCount = 1, .RowSize = sizeof(TradeFallbacksRow), .Ops = TGameDBVectorOps<GameDB, TradeFallbacksRow, &GameDB::TradeFallbacks>::Ops},
		{.Name = "CharacterClassesForScenarios", .NameLength = 28, .Index = 185, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = CharacterClassesForScenariosKey, .KeyPartCount = 2, .Columns = CharacterClassesForScenariosColumns, .ColumnCount = 2, .ColumnNames = CharacterClassesForScenariosColumnNames, .ColumnNameCount = 2, .Sort = CharacterClassesForScenariosSort, .SortCount = 2, .RowSize = sizeof(CharacterClassesForScenariosRow), .Ops = TGameDBVectorOps<GameDB, CharacterClassesForScenariosRow, &GameDB::CharacterClassesForScenarios>::Ops},
		{.Name = "DebugItemGroups", .NameLength = 15, .Index = 186, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = DebugItemGroupsKey, .KeyPartCount = 2, .Columns = DebugItemGroupsColumns, .ColumnCount = 1, .ColumnNames = DebugItemGroupsColumnNames, .ColumnNameCount = 1, .Sort = DebugItemGroupsSort, .SortCount = 2, .RowSize = sizeof(DebugItemGroupsRow), .Ops = TGameDBVectorOps<GameDB, DebugItemGroupsRow, &GameDB::DebugItemGroups>::Ops},
		{.Name = "GlobalCollectableAnimalSettings", .NameLength = 31, .Index = 187, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalCollectableAnimalSettingsColumns, .ColumnCount = 10, .ColumnNames = GlobalCollectableAnimalSettingsColumnNames, .ColumnNameCount = 10, .RowSize = sizeof(GlobalCollectableAnimalSettingsRow), .Ops = TGameDBSingleOps<GameDB, GlobalCollectableAnimalSettingsRow, &GameDB::GlobalCollectableAnimalSettings>::Ops},
		{.Name = "RouteChallenges", .NameLength = 15, .Index = 188, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = RouteChallengesKey, .KeyPartCount = 1, .Columns = RouteChallengesColumns, .ColumnCount = 4, .ColumnNames = RouteChallengesColumnNames, .ColumnNameCount = 4, .Sort = RouteChallengesSort, .SortCount = 1, .RowSize = sizeof(RouteChallengesRow), .Ops = TGameDBVectorOps<GameDB, RouteChallengesRow, &GameDB::RouteChallenges>::Ops},
		{.Name = "ScenarioInventoryItems", .NameLength = 22, .Index = 189, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = ScenarioInventoryItemsKey, .KeyPartCount = 2, .Columns = ScenarioInventoryItemsColumns, .ColumnCount = 1, .ColumnNames = ScenarioInventoryItemsColumnNames, .ColumnNameCount = 1, .Sort = ScenarioInventoryItemsSort, .SortCount = 2, .RowSize = sizeof(ScenarioInventoryItemsRow), .Ops = TGameDBVectorOps<GameDB, ScenarioInventoryItemsRow, &GameDB::ScenarioInventoryItems>::Ops},
		{.Name = "TradeExcludedItemElements", .NameLength = 25, .Index = 190, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = TradeExcludedItemElementsKey, .KeyPartCount = 2, .Sort = TradeExcludedItemElementsSort, .SortCount = 2, .RowSize = sizeof(TradeExcludedItemElementsRow), .Ops = TGameDBVectorOps<GameDB, TradeExcludedItemElementsRow, &GameDB::TradeExcludedItemElements>::Ops},
		{.Name = "TradeFallbackItems", .NameLength = 18, .Index = 191, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = TradeFallbackItemsKey, .KeyPartCount = 2, .Sort = TradeFallbackItemsSort, .SortCount = 2, .RowSize = sizeof(TradeFallbackItemsRow), .Ops = TGameDBVectorOps<GameDB, TradeFallbackItemsRow, &GameDB::TradeFallbackItems>::Ops},
		{.Name = "Trades", .NameLength = 6, .Index = 192, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = TradesKey, .KeyPartCount = 2, .Columns = TradesColumns, .ColumnCount = 4, .ColumnNames = TradesColumnNames, .ColumnNameCount = 4, .Sort = TradesSort, .SortCount = 2, .RowSize = sizeof(TradesRow), .Ops = TGameDBVectorOps<GameDB, TradesRow, &GameDB::Trades>::Ops},
		{.Name = "CollectableAnimalSpawnRegions", .NameLength = 29, .Index = 193, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = CollectableAnimalSpawnRegionsKey, .KeyPartCount = 2, .Sort = CollectableAnimalSpawnRegionsSort, .SortCount = 2, .RowSize = sizeof(CollectableAnimalSpawnRegionsRow), .Ops = TGameDBVectorOps<GameDB, CollectableAnimalSpawnRegionsRow, &GameDB::CollectableAnimalSpawnRegions>::Ops},
		{.Name = "ShopItems", .NameLength = 9, .Index = 194, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = ShopItemsKey, .KeyPartCount = 2, .Columns = ShopItemsColumns, .ColumnCount = 3, .ColumnNames = ShopItemsColumnNames, .ColumnNameCount = 3, .Sort = ShopItemsSort, .SortCount = 2, .RowSize = sizeof(ShopItemsRow), .Ops = TGameDBVectorOps<GameDB, ShopItemsRow, &GameDB::ShopItems>::Ops},
		{.Name = "WeeklyRewardGroupItems", .NameLength = 22, .Index = 195, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = WeeklyRewardGroupItemsKey, .KeyPartCount = 3, .Columns = WeeklyRewardGroupItemsColumns, .ColumnCount = 2, .ColumnNames = WeeklyRewardGroupItemsColumnNames, .ColumnNameCount = 2, .Sort = WeeklyRewardGroupItemsSort, .SortCount = 3, .RowSize = sizeof(WeeklyRewardGroupItemsRow), .Ops = TGameDBVectorOps<GameDB, WeeklyRewardGroupItemsRow, &GameDB::WeeklyRewardGroupItems>::Ops},
		{.Name = "GlobalScenarioTypes", .NameLength = 19, .Index = 196, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalScenarioTypesColumns, .ColumnCount = 3, .ColumnNames = GlobalScenarioTypesColumnNames, .ColumnNameCount = 3, .RowSize = sizeof(GlobalScenarioTypesRow), .Ops = TGameDBSingleOps<GameDB, GlobalScenarioTypesRow, &GameDB::GlobalScenarioTypes>::Ops},
		{.Name = "GlobalStatusEffects", .NameLength = 19, .Index = 197, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalStatusEffectsColumns, .ColumnCount = 7, .ColumnNames = GlobalStatusEffectsColumnNames, .ColumnNameCount = 7, .RowSize = sizeof(GlobalStatusEffectsRow), .Ops = TGameDBSingleOps<GameDB, GlobalStatusEffectsRow, &GameDB::GlobalStatusEffects>::Ops},
		{.Name = "LegLocations", .NameLength = 12, .Index = 198, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = LegLocationsKey, .KeyPartCount = 2, .Columns = LegLocationsColumns, .ColumnCount = 1, .ColumnNames = LegLocationsColumnNames, .ColumnNameCount = 1, .Sort = LegLocationsSort, .SortCount = 2, .RowSize = sizeof(LegLocationsRow), .Ops = TGameDBVectorOps<GameDB, LegLocationsRow, &GameDB::LegLocations>::Ops},
		{.Name = "LocationNPCs", .NameLength = 12, .Index = 199, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = LocationNPCsKey, .KeyPartCount = 3, .Columns = LocationNPCsColumns, .ColumnCount = 9, .ColumnNames = LocationNPCsColumnNames, .ColumnNameCount = 9, .Sort = LocationNPCsSort, .SortCount = 3, .RowSize = sizeof(LocationNPCsRow), .Ops = TGameDBVectorOps<GameDB, LocationNPCsRow, &GameDB::LocationNPCs>::Ops},
		{.Name = "RouteChallengesEventCategoryModifiers", .NameLength = 37, .Index = 200, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = RouteChallengesEventCategoryModifiersKey, .KeyPartCount = 2, .Columns = RouteChallengesEventCategoryModifiersColumns, .ColumnCount = 1, .ColumnNames = RouteChallengesEventCategoryModifiersColumnNames, .ColumnNameCount = 1, .Sort = RouteChallengesEventCategoryModifiersSort, .SortCount = 2, .RowSize = sizeof(RouteChallengesEventCategoryModifiersRow), .Ops = TGameDBVectorOps<GameDB, RouteChallengesEventCategoryModifiersRow, &GameDB::RouteChallengesEventCategoryModifiers>::Ops},
		{.Name = "ItemUses", .NameLength = 8, .Index = 201, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Row, .KeyParts = ItemUsesKey, .KeyPartCount = 1, .Columns = ItemUsesColumns, .ColumnCount = 7, .ColumnNames = ItemUsesColumnNames, .ColumnNameCount = 7, .Sort = ItemUsesSort, .SortCount = 1, .RowSize = sizeof(ItemUsesRow), .Ops = TGameDBVectorOps<GameDB, ItemUsesRow, &GameDB::ItemUses>::Ops},
		{.Name = "Wagons", .NameLength = 6, .Index = 202, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = WagonsKey, .KeyPartCount = 1, .Columns = WagonsColumns, .ColumnCount = 14, .Deferred = WagonsDeferred, .DeferredCount = 1, .ColumnNames = WagonsColumnNames, .ColumnNameCount = 14, .Sort = WagonsSort, .SortCount = 1, .RowSize = sizeof(WagonsRow), .Ops = TGameDBVectorOps<GameDB, WagonsRow, &GameDB::Wagons>::Ops},
		{.Name = "ShopStarterKits", .NameLength = 15, .Index = 203, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = ShopStarterKitsKey, .KeyPartCount = 1, .Columns = ShopStarterKitsColumns, .ColumnCount = 3, .ColumnNames = ShopStarterKitsColumnNames, .ColumnNameCount = 3, .Sort = ShopStarterKitsSort, .SortCount = 1, .RowSize = sizeof(ShopStarterKitsRow), .Ops = TGameDBVectorOps<GameDB, ShopStarterKitsRow, &GameDB::ShopStarterKits>::Ops},
		{.Name = "ClassItems", .NameLength = 10, .Index = 204, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = ClassItemsKey, .KeyPartCount = 2, .Columns = ClassItemsColumns, .ColumnCount = 1, .ColumnNames = ClassItemsColumnNames, .ColumnNameCount = 1, .Sort = ClassItemsSort, .SortCount = 2, .RowSize = sizeof(ClassItemsRow), .Ops = TGameDBVectorOps<GameDB, ClassItemsRow, &GameDB::ClassItems>::Ops},
		{.Name = "RouteChallengesWaypointModifiers", .NameLength = 32, .Index = 205, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = RouteChallengesWaypointModifiersKey, .KeyPartCount = 2, .Columns = RouteChallengesWaypointModifiersColumns, .ColumnCount = 1, .ColumnNames = RouteChallengesWaypointModifiersColumnNames, .ColumnNameCount = 1, .Sort = RouteChallengesWaypointModifiersSort, .SortCount = 2, .RowSize = sizeof(RouteChallengesWaypointModifiersRow), .Ops = TGameDBVectorOps<GameDB, RouteChallengesWaypointModifiersRow, &GameDB::RouteChallengesWaypointModifiers>::Ops},
		{.Name = "ShopWagons", .NameLength = 10, .Index = 206, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = ShopWagonsKey, .KeyPartCount = 2, .Columns = ShopWagonsColumns, .ColumnCount = 2, .ColumnNames = ShopWagonsColumnNames, .ColumnNameCount = 2, .Sort = ShopWagonsSort, .SortCount = 2, .RowSize = sizeof(ShopWagonsRow), .Ops = TGameDBVectorOps<GameDB, ShopWagonsRow, &GameDB::ShopWagons>::Ops},
		{.Name = "ShopStarterKitsShops", .NameLength = 20, .Index = 207, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = ShopStarterKitsShopsKey, .KeyPartCount = 2, .Sort = ShopStarterKitsShopsSort, .SortCount = 2, .RowSize = sizeof(ShopStarterKitsShopsRow), .Ops = TGameDBVectorOps<GameDB, ShopStarterKitsShopsRow, &GameDB::ShopStarterKitsShops>::Ops},
		{.Name = "FishingFishs", .NameLength = 12, .Index = 208, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = FishingFishsKey, .KeyPartCount = 1, .Columns = FishingFishsColumns, .ColumnCount = 19, .ColumnNames = FishingFishsColumnNames, .ColumnNameCount = 19, .Sort = FishingFishsSort, .SortCount = 1, .RowSize = sizeof(FishingFishsRow), .Ops = TGameDBVectorOps<GameDB, FishingFishsRow, &GameDB::FishingFishs>::Ops},
		{.Name = "CollectableAnimalVariants", .NameLength = 25, .Index = 209, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Row, .KeyParts = CollectableAnimalVariantsKey, .KeyPartCount = 1, .Columns = CollectableAnimalVariantsColumns, .ColumnCount = 1, .ColumnNames = CollectableAnimalVariantsColumnNames, .ColumnNameCount = 1, .Sort = CollectableAnimalVariantsSort, .SortCount = 1, .RowSize = sizeof(CollectableAnimalVariantsRow), .Ops = TGameDBVectorOps<GameDB, CollectableAnimalVariantsRow, &GameDB::CollectableAnimalVariants>::Ops},
		{.Name = "FishingConfigDailyFishs", .NameLength = 23, .Index = 210, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Number, .KeyParts = FishingConfigDailyFishsKey, .KeyPartCount = 1, .Columns = FishingConfigDailyFishsColumns, .ColumnCount = 1, .ColumnNames = FishingConfigDailyFishsColumnNames, .ColumnNameCount = 1, .Sort = FishingConfigDailyFishsSort, .SortCount = 1, .RowSize = sizeof(FishingConfigDailyFishsRow), .Ops = TGameDBVectorOps<GameDB, FishingConfigDailyFishsRow, &GameDB::FishingConfigDailyFishs>::Ops},
		{.Name = "FishingConfigModifiers", .NameLength = 22, .Index = 211, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = FishingConfigModifiersKey, .KeyPartCount = 1, .Columns = FishingConfigModifiersColumns, .ColumnCount = 12, .ColumnNames = FishingConfigModifiersColumnNames, .ColumnNameCount = 12, .Sort = FishingConfigModifiersSort, .SortCount = 1, .RowSize = sizeof(FishingConfigModifiersRow), .Ops = TGameDBVectorOps<GameDB, FishingConfigModifiersRow, &GameDB::FishingConfigModifiers>::Ops},
		{.Name = "FishingConfigWeeklyRegions", .NameLength = 26, .Index = 212, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = FishingConfigWeeklyRegionsKey, .KeyPartCount = 2, .Columns = FishingConfigWeeklyRegionsColumns, .ColumnCount = 1, .ColumnNames = FishingConfigWeeklyRegionsColumnNames, .ColumnNameCount = 1, .Sort = FishingConfigWeeklyRegionsSort, .SortCount = 2, .RowSize = sizeof(FishingConfigWeeklyRegionsRow), .Ops = TGameDBVectorOps<GameDB, FishingConfigWeeklyRegionsRow, &GameDB::FishingConfigWeeklyRegions>::Ops},
		{.Name = "GlobalAchievementsSettings", .NameLength = 26, .Index = 213, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalAchievementsSettingsColumns, .ColumnCount = 3, .ColumnNames = GlobalAchievementsSettingsColumnNames, .ColumnNameCount = 3, .RowSize = sizeof(GlobalAchievementsSettingsRow), .Ops = TGameDBSingleOps<GameDB, GlobalAchievementsSettingsRow, &GameDB::GlobalAchievementsSettings>::Ops},
		{.Name = "DebugCharacters", .NameLength = 15, .Index = 214, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = DebugCharactersKey, .KeyPartCount = 1, .Columns = DebugCharactersColumns, .ColumnCount = 4, .ColumnNames = DebugCharactersColumnNames, .ColumnNameCount = 5, .Sort = DebugCharactersSort, .SortCount = 1, .RowSize = sizeof(DebugCharactersRow), .Ops = TGameDBVectorOps<GameDB, DebugCharactersRow, &GameDB::DebugCharacters>::Ops},
		{.Name = "FishingConfigEvents", .NameLength = 19, .Index = 215, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = FishingConfigEventsKey, .KeyPartCount = 1, .Columns = FishingConfigEventsColumns, .ColumnCount = 7, .ColumnNames = FishingConfigEventsColumnNames, .ColumnNameCount = 7, .Sort = FishingConfigEventsSort, .SortCount = 1, .RowSize = sizeof(FishingConfigEventsRow), .Ops = TGameDBVectorOps<GameDB, FishingConfigEventsRow, &GameDB::FishingConfigEvents>::Ops},
		{.Name = "ScenarioCharacterTypes", .NameLength = 22, .Index = 216, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = ScenarioCharacterTypesKey, .KeyPartCount = 1, .Columns = ScenarioCharacterTypesColumns, .ColumnCount = 4, .ColumnNames = ScenarioCharacterTypesColumnNames, .ColumnNameCount = 5, .Sort = ScenarioCharacterTypesSort, .SortCount = 1, .RowSize = sizeof(ScenarioCharacterTypesRow), .Ops = TGameDBVectorOps<GameDB, ScenarioCharacterTypesRow, &GameDB::ScenarioCharacterTypes>::Ops},
		{.Name = "ShopStarterKitItems", .NameLength = 19, .Index = 217, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = ShopStarterKitItemsKey, .KeyPartCount = 2, .Columns = ShopStarterKitItemsColumns, .ColumnCount = 1, .ColumnNames = ShopStarterKitItemsColumnNames, .ColumnNameCount = 1, .Sort = ShopStarterKitItemsSort, .SortCount = 2, .RowSize = sizeof(ShopStarterKitItemsRow), .Ops = TGameDBVectorOps<GameDB, ShopStarterKitItemsRow, &GameDB::ShopStarterKitItems>::Ops},
		{.Name = "GlobalsRouteChallenge", .NameLength = 21, .Index = 218, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalsRouteChallengeColumns, .ColumnCount = 5, .ColumnNames = GlobalsRouteChallengeColumnNames, .ColumnNameCount = 5, .RowSize = sizeof(GlobalsRouteChallengeRow), .Ops = TGameDBSingleOps<GameDB, GlobalsRouteChallengeRow, &GameDB::GlobalsRouteChallenge>::Ops},
		{.Name = "Routes", .NameLength = 6, .Index = 219, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = RoutesKey, .KeyPartCount = 1, .Columns = RoutesColumns, .ColumnCount = 17, .ColumnNames = RoutesColumnNames, .ColumnNameCount = 17, .Sort = RoutesSort, .SortCount = 1, .RowSize = sizeof(RoutesRow), .Ops = TGameDBVectorOps<GameDB, RoutesRow, &GameDB::Routes>::Ops},
		{.Name = "EventVisualSpawnOnlyExcludedRoutes", .NameLength = 34, .Index = 220, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Row, .KeyParts = EventVisualSpawnOnlyExcludedRoutesKey, .KeyPartCount = 1, .Sort = EventVisualSpawnOnlyExcludedRoutesSort, .SortCount = 1, .RowSize = sizeof(EventVisualSpawnOnlyExcludedRoutesRow), .Ops = TGameDBVectorOps<GameDB, EventVisualSpawnOnlyExcludedRoutesRow, &GameDB::EventVisualSpawnOnlyExcludedRoutes>::Ops},
		{.Name = "RouteEvents", .NameLength = 11, .Index = 221, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = RouteEventsKey, .KeyPartCount = 2, .Columns = RouteEventsColumns, .ColumnCount = 3, .ColumnNames = RouteEventsColumnNames, .ColumnNameCount = 3, .Sort = RouteEventsSort, .SortCount = 2, .RowSize = sizeof(RouteEventsRow), .Ops = TGameDBVectorOps<GameDB, RouteEventsRow, &GameDB::RouteEvents>::Ops},
		{.Name = "RouteWaypointGroups", .NameLength = 19, .Index = 222, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = RouteWaypointGroupsKey, .KeyPartCount = 2, .Columns = RouteWaypointGroupsColumns, .ColumnCount = 2, .ColumnNames = RouteWaypointGroupsColumnNames, .ColumnNameCount = 2, .Sort = RouteWaypointGroupsSort, .SortCount = 2, .RowSize = sizeof(RouteWaypointGroupsRow), .Ops = TGameDBVectorOps<GameDB, RouteWaypointGroupsRow, &GameDB::RouteWaypointGroups>::Ops},
		{.Name = "FishingFishGroupMembers", .NameLength = 23, .Index = 223, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = FishingFishGroupMembersKey, .KeyPartCount = 2, .Sort = FishingFishGroupMembersSort, .SortCount = 2, .RowSize = sizeof(FishingFishGroupMembersRow), .Ops = TGameDBVectorOps<GameDB, FishingFishGroupMembersRow, &GameDB::FishingFishGroupMembers>::Ops},
		{.Name = "DebugGravestones", .NameLength = 16, .Index = 224, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = DebugGravestonesKey, .KeyPartCount = 1, .Columns = DebugGravestonesColumns, .ColumnCount = 9, .ColumnNames = DebugGravestonesColumnNames, .ColumnNameCount = 9, .Sort = DebugGravestonesSort, .SortCount = 1, .RowSize = sizeof(DebugGravestonesRow), .Ops = TGameDBVectorOps<GameDB, DebugGravestonesRow, &GameDB::DebugGravestones>::Ops},
		{.Name = "RouteWaypointMaps", .NameLength = 17, .Index = 225, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = RouteWaypointMapsKey, .KeyPartCount = 3, .Sort = RouteWaypointMapsSort, .SortCount = 3, .RowSize = sizeof(RouteWaypointMapsRow), .Ops = TGameDBVectorOps<GameDB, RouteWaypointMapsRow, &GameDB::RouteWaypointMaps>::Ops},
		{.Name = "RouteWaypoints", .NameLength = 14, .Index = 226, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = RouteWaypointsKey, .KeyPartCount = 3, .Columns = RouteWaypointsColumns, .ColumnCount = 4, .ColumnNames = RouteWaypointsColumnNames, .ColumnNameCount = 4, .Sort = RouteWaypointsSort, .SortCount = 3, .RowSize = sizeof(RouteWaypointsRow), .Ops = TGameDBVectorOps<GameDB, RouteWaypointsRow, &GameDB::RouteWaypoints>::Ops},
		{.Name = "RouteChallengesForRoutes", .NameLength = 24, .Index = 227, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = RouteChallengesForRoutesKey, .KeyPartCount = 4, .Sort = RouteChallengesForRoutesSort, .SortCount = 4, .RowSize = sizeof(RouteChallengesForRoutesRow), .Ops = TGameDBVectorOps<GameDB, RouteChallengesForRoutesRow, &GameDB::RouteChallengesForRoutes>::Ops},
		{.Name = "DebugGravestoneItems", .NameLength = 20, .Index = 228, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = DebugGravestoneItemsKey, .KeyPartCount = 2, .Columns = DebugGravestoneItemsColumns, .ColumnCount = 1, .ColumnNames = DebugGravestoneItemsColumnNames, .ColumnNameCount = 1, .Sort = DebugGravestoneItemsSort, .SortCount = 2, .RowSize = sizeof(DebugGravestoneItemsRow), .Ops = TGameDBVectorOps<GameDB, DebugGravestoneItemsRow, &GameDB::DebugGravestoneItems>::Ops},
		{.Name = "FishingFishOnRouteAchievements", .NameLength = 30, .Index = 229, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = FishingFishOnRouteAchievementsKey, .KeyPartCount = 2, .Columns = FishingFishOnRouteAchievementsColumns, .ColumnCount = 1, .ColumnNames = FishingFishOnRouteAchievementsColumnNames, .ColumnNameCount = 1, .Sort = FishingFishOnRouteAchievementsSort, .SortCount = 2, .RowSize = sizeof(FishingFishOnRouteAchievementsRow), .Ops = TGameDBVectorOps<GameDB, FishingFishOnRouteAchievementsRow, &GameDB::FishingFishOnRouteAchievements>::Ops},
		{.Name = "Scenarios", .NameLength = 9, .Index = 230, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = ScenariosKey, .KeyPartCount = 1, .Columns = ScenariosColumns, .ColumnCount = 46, .ColumnNames = ScenariosColumnNames, .ColumnNameCount = 46, .Sort = ScenariosSort, .SortCount = 1, .RowSize = sizeof(ScenariosRow), .Ops = TGameDBVectorOps<GameDB, ScenariosRow, &GameDB::Scenarios>::Ops},
		{.Name = "GlobalCommunityChallengeSettings", .NameLength = 32, .Index = 231, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalCommunityChallengeSettingsColumns, .ColumnCount = 9, .ColumnNames = GlobalCommunityChallengeSettingsColumnNames, .ColumnNameCount = 9, .RowSize = sizeof(GlobalCommunityChallengeSettingsRow), .Ops = TGameDBSingleOps<GameDB, GlobalCommunityChallengeSettingsRow, &GameDB::GlobalCommunityChallengeSettings>::Ops},
		{.Name = "GlobalDemoSettings", .NameLength = 18, .Index = 232, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalDemoSettingsColumns, .ColumnCount = 1, .ColumnNames = GlobalDemoSettingsColumnNames, .ColumnNameCount = 1, .RowSize = sizeof(GlobalDemoSettingsRow), .Ops = TGameDBSingleOps<GameDB, GlobalDemoSettingsRow, &GameDB::GlobalDemoSettings>::Ops},
		{.Name = "GlobalWeeklyChallenges", .NameLength = 22, .Index = 233, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalWeeklyChallengesColumns, .ColumnCount = 6, .ColumnNames = GlobalWeeklyChallengesColumnNames, .ColumnNameCount = 6, .RowSize = sizeof(GlobalWeeklyChallengesRow), .Ops = TGameDBSingleOps<GameDB, GlobalWeeklyChallengesRow, &GameDB::GlobalWeeklyChallenges>::Ops},
		{.Name = "ScenarioExcludeScoreTypes", .NameLength = 25, .Index = 234, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = ScenarioExcludeScoreTypesKey, .KeyPartCount = 2, .Sort = ScenarioExcludeScoreTypesSort, .SortCount = 2, .RowSize = sizeof(ScenarioExcludeScoreTypesRow), .Ops = TGameDBVectorOps<GameDB, ScenarioExcludeScoreTypesRow, &GameDB::ScenarioExcludeScoreTypes>::Ops},
		{.Name = "GlobalZenSettings", .NameLength = 17, .Index = 235, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalZenSettingsColumns, .ColumnCount = 3, .ColumnNames = GlobalZenSettingsColumnNames, .ColumnNameCount = 3, .RowSize = sizeof(GlobalZenSettingsRow), .Ops = TGameDBSingleOps<GameDB, GlobalZenSettingsRow, &GameDB::GlobalZenSettings>::Ops},
		{.Name = "WeeklyChallenges", .NameLength = 16, .Index = 236, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = WeeklyChallengesKey, .KeyPartCount = 1, .Columns = WeeklyChallengesColumns, .ColumnCount = 8, .ColumnNames = WeeklyChallengesColumnNames, .ColumnNameCount = 8, .Sort = WeeklyChallengesSort, .SortCount = 1, .RowSize = sizeof(WeeklyChallengesRow), .Ops = TGameDBVectorOps<GameDB, WeeklyChallengesRow, &GameDB::WeeklyChallenges>::Ops},
		{.Name = "WeeklyChallengeQueueItems", .NameLength = 25, .Index = 237, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Number, .KeyParts = WeeklyChallengeQueueItemsKey, .KeyPartCount = 1, .Columns = WeeklyChallengeQueueItemsColumns, .ColumnCount = 1, .ColumnNames = WeeklyChallengeQueueItemsColumnNames, .ColumnNameCount = 1, .Sort = WeeklyChallengeQueueItemsSort, .SortCount = 1, .RowSize = sizeof(WeeklyChallengeQueueItemsRow), .Ops = TGameDBVectorOps<GameDB, WeeklyChallengeQueueItemsRow, &GameDB::WeeklyChallengeQueueItems>::Ops},
		{.Name = "ScenarioDiscoveredWaypoints", .NameLength = 27, .Index = 238, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = ScenarioDiscoveredWaypointsKey, .KeyPartCount = 2, .Sort = ScenarioDiscoveredWaypointsSort, .SortCount = 2, .RowSize = sizeof(ScenarioDiscoveredWaypointsRow), .Ops = TGameDBVectorOps<GameDB, ScenarioDiscoveredWaypointsRow, &GameDB::ScenarioDiscoveredWaypoints>::Ops},
		{.Name = "ScenarioMapWaypoints", .NameLength = 20, .Index = 239, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = ScenarioMapWaypointsKey, .KeyPartCount = 4, .Columns = ScenarioMapWaypointsColumns, .ColumnCount = 1, .ColumnNames = ScenarioMapWaypointsColumnNames, .ColumnNameCount = 1, .Sort = ScenarioMapWaypointsSort, .SortCount = 4, .RowSize = sizeof(ScenarioMapWaypointsRow), .Ops = TGameDBVectorOps<GameDB, ScenarioMapWaypointsRow, &GameDB::ScenarioMapWaypoints>::Ops},
		{.Name = "Contracts", .NameLength = 9, .Index = 240, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = ContractsKey, .KeyPartCount = 1, .Columns = ContractsColumns, .ColumnCount = 17, .ColumnNames = ContractsColumnNames, .ColumnNameCount = 17, .Sort = ContractsSort, .SortCount = 1, .RowSize = sizeof(ContractsRow), .Ops = TGameDBVectorOps<GameDB, ContractsRow, &GameDB::Contracts>::Ops},
		{.Name = "ContractExcludeScoreTypes", .NameLength = 25, .Index = 241, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = ContractExcludeScoreTypesKey, .KeyPartCount = 2, .Sort = ContractExcludeScoreTypesSort, .SortCount = 2, .RowSize = sizeof(ContractExcludeScoreTypesRow), .Ops = TGameDBVectorOps<GameDB, ContractExcludeScoreTypesRow, &GameDB::ContractExcludeScoreTypes>::Ops},
		{.Name = "ContractSchedules", .NameLength = 17, .Index = 242, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = ContractSchedulesKey, .KeyPartCount = 1, .Columns = ContractSchedulesColumns, .ColumnCount = 4, .ColumnNames = ContractSchedulesColumnNames, .ColumnNameCount = 4, .Sort = ContractSchedulesSort, .SortCount = 1, .RowSize = sizeof(ContractSchedulesRow), .Ops = TGameDBVectorOps<GameDB, ContractSchedulesRow, &GameDB::ContractSchedules>::Ops},
		{.Name = "UnlockableContracts", .NameLength = 19, .Index = 243, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = UnlockableContractsKey, .KeyPartCount = 1, .Columns = UnlockableContractsColumns, .ColumnCount = 13, .ColumnNames = UnlockableContractsColumnNames, .ColumnNameCount = 13, .Sort = UnlockableContractsSort, .SortCount = 1, .RowSize = sizeof(UnlockableContractsRow), .Ops = TGameDBVectorOps<GameDB, UnlockableContractsRow, &GameDB::UnlockableContracts>::Ops},
		{.Name = "ScenarioRoutes", .NameLength = 14, .Index = 244, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Row, .KeyParts = ScenarioRoutesKey, .KeyPartCount = 1, .Columns = ScenarioRoutesColumns, .ColumnCount = 6, .ColumnNames = ScenarioRoutesColumnNames, .ColumnNameCount = 6, .Sort = ScenarioRoutesSort, .SortCount = 1, .RowSize = sizeof(ScenarioRoutesRow), .Ops = TGameDBVectorOps<GameDB, ScenarioRoutesRow, &GameDB::ScenarioRoutes>::Ops},
		{.Name = "ScenarioUnlocks", .NameLength = 15, .Index = 245, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = ScenarioUnlocksKey, .KeyPartCount = 2, .Sort = ScenarioUnlocksSort, .SortCount = 2, .RowSize = sizeof(ScenarioUnlocksRow), .Ops = TGameDBVectorOps<GameDB, ScenarioUnlocksRow, &GameDB::ScenarioUnlocks>::Ops},
		{.Name = "GlobalItems", .NameLength = 11, .Index = 246, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalItemsColumns, .ColumnCount = 15, .ColumnNames = GlobalItemsColumnNames, .ColumnNameCount = 15, .RowSize = sizeof(GlobalItemsRow), .Ops = TGameDBSingleOps<GameDB, GlobalItemsRow, &GameDB::GlobalItems>::Ops},
		{.Name = "GlobalAchievements", .NameLength = 18, .Index = 247, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalAchievementsColumns, .ColumnCount = 17, .ColumnNames = GlobalAchievementsColumnNames, .ColumnNameCount = 17, .RowSize = sizeof(GlobalAchievementsRow), .Ops = TGameDBSingleOps<GameDB, GlobalAchievementsRow, &GameDB::GlobalAchievements>::Ops},
		{.Name = "GlobalNulls", .NameLength = 11, .Index = 248, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalNullsColumns, .ColumnCount = 16, .ColumnNames = GlobalNullsColumnNames, .ColumnNameCount = 16, .RowSize = sizeof(GlobalNullsRow), .Ops = TGameDBSingleOps<GameDB, GlobalNullsRow, &GameDB::GlobalNulls>::Ops},
		{.Name = "ScenarioCharacters", .NameLength = 18, .Index = 249, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Row, .KeyParts = ScenarioCharactersKey, .KeyPartCount = 1, .Columns = ScenarioCharactersColumns, .ColumnCount = 16, .ColumnNames = ScenarioCharactersColumnNames, .ColumnNameCount = 16, .Sort = ScenarioCharactersSort, .SortCount = 1, .RowSize = sizeof(ScenarioCharactersRow), .Ops = TGameDBVectorOps<GameDB, ScenarioCharactersRow, &GameDB::ScenarioCharacters>::Ops},
		{.Name = "DebugProfiles", .NameLength = 13, .Index = 250, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = DebugProfilesKey, .KeyPartCount = 1, .Columns = DebugProfilesColumns, .ColumnCount = 47, .ColumnNames = DebugProfilesColumnNames, .ColumnNameCount = 47, .Sort = DebugProfilesSort, .SortCount = 1, .RowSize = sizeof(DebugProfilesRow), .Ops = TGameDBVectorOps<GameDB, DebugProfilesRow, &GameDB::DebugProfiles>::Ops},
		{.Name = "Globals", .NameLength = 7, .Index = 251, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalsColumns, .ColumnCount = 48, .ColumnNames = GlobalsColumnNames, .ColumnNameCount = 48, .RowSize = sizeof(GlobalsRow), .Ops = TGameDBSingleOps<GameDB, GlobalsRow, &GameDB::Globals>::Ops},
	};
}

const FGameDBCatalogue& GetGameDBCatalogue()
{
	static constexpr FGameDBCatalogue Catalogue = {"GameDB", Tables, 252, 230, 250, 251};
	return Catalogue;
}
