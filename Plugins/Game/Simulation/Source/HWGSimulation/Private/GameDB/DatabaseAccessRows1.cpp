// Generated from the game database schema by Schema/GameDB/generate.py; do not edit.

#include "GameDB/DatabaseAccess.h"

#include "GameInstance/WGGameInstance.h"

#include <cstddef>

// Each query sits beside the constructor of its struct, so that the copy is inlined into it.

// The structs hold strings and texts; their member offsets are still fixed, which is all the list needs.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
// Each property names only what differs from the defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

FAchievementNotificationGroup::FAchievementNotificationGroup(const AchievementNotificationGroupsRow& Row)
	: Name(ToDatabaseString(Row.Name))
{
}

const FDatabaseAccessStruct& FAchievementNotificationGroup::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FAchievementNotificationGroup, Name), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FAchievementNotificationGroup", "AchievementNotificationGroups", Properties, 1};
	return Struct;
}

FAchievementNotificationGroup UDatabaseAccess::GetAchievementNotificationGroup(FAchievementNotificationGroup_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FAchievementNotificationGroup>(GetGameDBFromWorldObject(WorldObject)->AchievementNotificationGroups, ID.GetIndex());
}

FCameraType::FCameraType(const CameraTypesRow& Row)
	: Name(ToDatabaseString(Row.Name))
{
}

const FDatabaseAccessStruct& FCameraType::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FCameraType, Name), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FCameraType", "CameraTypes", Properties, 1};
	return Struct;
}

FCameraType UDatabaseAccess::GetCameraType(FCameraType_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FCameraType>(GetGameDBFromWorldObject(WorldObject)->CameraTypes, ID.GetIndex());
}

FCommunityGoal::FCommunityGoal(const CommunityGoalsRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, VisualLink(ToDatabaseString(Row.VisualLink))
{
}

const FDatabaseAccessStruct& FCommunityGoal::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FCommunityGoal, Name), "FString"},
		{"VisualLink", EDatabaseAccessKind::String, false, offsetof(FCommunityGoal, VisualLink), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FCommunityGoal", "CommunityGoals", Properties, 2};
	return Struct;
}

FCommunityGoal UDatabaseAccess::GetCommunityGoal(FCommunityGoal_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FCommunityGoal>(GetGameDBFromWorldObject(WorldObject)->CommunityGoals, ID.GetIndex());
}

FContractBountyConditionSet::FContractBountyConditionSet(const ContractBountyConditionSetsRow& Row)
	: Name(ToDatabaseString(Row.Name))
{
}

const FDatabaseAccessStruct& FContractBountyConditionSet::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FContractBountyConditionSet, Name), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FContractBountyConditionSet", "ContractBountyConditionSets", Properties, 1};
	return Struct;
}

FContractBountyConditionSet UDatabaseAccess::GetContractBountyConditionSet(FContractBountyConditionSet_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FContractBountyConditionSet>(GetGameDBFromWorldObject(WorldObject)->ContractBountyConditionSets, ID.GetIndex());
}

FContractModifierSet::FContractModifierSet(const ContractModifierSetsRow& Row)
	: Name(ToDatabaseString(Row.Name))
{
}

const FDatabaseAccessStruct& FContractModifierSet::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FContractModifierSet, Name), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FContractModifierSet", "ContractModifierSets", Properties, 1};
	return Struct;
}

FContractModifierSet UDatabaseAccess::GetContractModifierSet(FContractModifierSet_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FContractModifierSet>(GetGameDBFromWorldObject(WorldObject)->ContractModifierSets, ID.GetIndex());
}

FCryptid::FCryptid(const CryptidsRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, VisualLink(ToDatabaseString(Row.VisualLink))
	, RequiredEncounters(Row.RequiredEncounters)
{
}

const FDatabaseAccessStruct& FCryptid::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FCryptid, Name), "FString"},
		{"VisualLink", EDatabaseAccessKind::String, false, offsetof(FCryptid, VisualLink), "FString"},
		{"RequiredEncounters", EDatabaseAccessKind::Int32, false, offsetof(FCryptid, RequiredEncounters), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FCryptid", "Cryptids", Properties, 3};
	return Struct;
}

FCryptid UDatabaseAccess::GetCryptid(FCryptid_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FCryptid>(GetGameDBFromWorldObject(WorldObject)->Cryptids, ID.GetIndex());
}

FDebugCharacterStatus::FDebugCharacterStatus(const DebugCharacterStatusRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, bIsDead(Row.IsDead)
	, bIsAbsent(Row.IsAbsent)
{
}

const FDatabaseAccessStruct& FDebugCharacterStatus::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FDebugCharacterStatus, Name), "FString"},
		{"bIsDead", EDatabaseAccessKind::Bool, false, offsetof(FDebugCharacterStatus, bIsDead), "bool"},
		{"bIsAbsent", EDatabaseAccessKind::Bool, false, offsetof(FDebugCharacterStatus, bIsAbsent), "bool"},
	};
	static const FDatabaseAccessStruct Struct = {"FDebugCharacterStatus", "DebugCharacterStatus", Properties, 3};
	return Struct;
}

FDebugCharacterStatus UDatabaseAccess::GetDebugCharacterStatus(FDebugCharacterStatus_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FDebugCharacterStatus>(GetGameDBFromWorldObject(WorldObject)->DebugCharacterStatus, ID.GetIndex());
}

FDebugEventType::FDebugEventType(const DebugEventTypesRow& Row)
	: Name(ToDatabaseString(Row.Name))
{
}

const FDatabaseAccessStruct& FDebugEventType::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FDebugEventType, Name), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FDebugEventType", "DebugEventTypes", Properties, 1};
	return Struct;
}

FDebugEventType UDatabaseAccess::GetDebugEventType(FDebugEventType_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FDebugEventType>(GetGameDBFromWorldObject(WorldObject)->DebugEventTypes, ID.GetIndex());
}

FDebugGuidebookAchievementGroup::FDebugGuidebookAchievementGroup(const DebugGuidebookAchievementGroupsRow& Row)
	: Name(ToDatabaseString(Row.Name))
{
}

const FDatabaseAccessStruct& FDebugGuidebookAchievementGroup::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FDebugGuidebookAchievementGroup, Name), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FDebugGuidebookAchievementGroup", "DebugGuidebookAchievementGroups", Properties, 1};
	return Struct;
}

FDebugGuidebookAchievementGroup UDatabaseAccess::GetDebugGuidebookAchievementGroup(FDebugGuidebookAchievementGroup_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FDebugGuidebookAchievementGroup>(GetGameDBFromWorldObject(WorldObject)->DebugGuidebookAchievementGroups, ID.GetIndex());
}

FDebugItemGroupName::FDebugItemGroupName(const DebugItemGroupNamesRow& Row)
	: Name(ToDatabaseString(Row.Name))
{
}

const FDatabaseAccessStruct& FDebugItemGroupName::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FDebugItemGroupName, Name), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FDebugItemGroupName", "DebugItemGroupNames", Properties, 1};
	return Struct;
}

FDebugItemGroupName UDatabaseAccess::GetDebugItemGroupName(FDebugItemGroupName_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FDebugItemGroupName>(GetGameDBFromWorldObject(WorldObject)->DebugItemGroupNames, ID.GetIndex());
}

FDebugLegLeastDay::FDebugLegLeastDay(const DebugLegLeastDaysRow& Row)
	: Name(ToDatabaseString(Row.Name))
{
}

const FDatabaseAccessStruct& FDebugLegLeastDay::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FDebugLegLeastDay, Name), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FDebugLegLeastDay", "DebugLegLeastDays", Properties, 1};
	return Struct;
}

FDebugLegLeastDay UDatabaseAccess::GetDebugLegLeastDay(FDebugLegLeastDay_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FDebugLegLeastDay>(GetGameDBFromWorldObject(WorldObject)->DebugLegLeastDays, ID.GetIndex());
}

FEventControlFlag::FEventControlFlag(const EventControlFlagsRow& Row)
	: Name(ToDatabaseString(Row.Name))
{
}

const FDatabaseAccessStruct& FEventControlFlag::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FEventControlFlag, Name), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FEventControlFlag", "EventControlFlags", Properties, 1};
	return Struct;
}

FEventControlFlag UDatabaseAccess::GetEventControlFlag(FEventControlFlag_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FEventControlFlag>(GetGameDBFromWorldObject(WorldObject)->EventControlFlags, ID.GetIndex());
}

FEventStyle::FEventStyle(const EventStylesRow& Row)
	: Name(ToDatabaseString(Row.Name))
{
}

const FDatabaseAccessStruct& FEventStyle::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FEventStyle, Name), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FEventStyle", "EventStyles", Properties, 1};
	return Struct;
}

FEventStyle UDatabaseAccess::GetEventStyle(FEventStyle_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FEventStyle>(GetGameDBFromWorldObject(WorldObject)->EventStyles, ID.GetIndex());
}

FEventTagFilterGroupName::FEventTagFilterGroupName(const EventTagFilterGroupNamesRow& Row)
	: Name(ToDatabaseString(Row.Name))
{
}

const FDatabaseAccessStruct& FEventTagFilterGroupName::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FEventTagFilterGroupName, Name), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FEventTagFilterGroupName", "EventTagFilterGroupNames", Properties, 1};
	return Struct;
}

FEventTagFilterGroupName UDatabaseAccess::GetEventTagFilterGroupName(FEventTagFilterGroupName_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FEventTagFilterGroupName>(GetGameDBFromWorldObject(WorldObject)->EventTagFilterGroupNames, ID.GetIndex());
}

FEventTag::FEventTag(const EventTagsRow& Row)
	: Name(ToDatabaseString(Row.Name))
{
}

const FDatabaseAccessStruct& FEventTag::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FEventTag, Name), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FEventTag", "EventTags", Properties, 1};
	return Struct;
}

FEventTag UDatabaseAccess::GetEventTag(FEventTag_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FEventTag>(GetGameDBFromWorldObject(WorldObject)->EventTags, ID.GetIndex());
}

FFishingEnvironment::FFishingEnvironment(const FishingEnvironmentsRow& Row)
	: Name(ToDatabaseString(Row.Name))
{
}

const FDatabaseAccessStruct& FFishingEnvironment::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FFishingEnvironment, Name), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FFishingEnvironment", "FishingEnvironments", Properties, 1};
	return Struct;
}

FFishingEnvironment UDatabaseAccess::GetFishingEnvironment(FFishingEnvironment_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FFishingEnvironment>(GetGameDBFromWorldObject(WorldObject)->FishingEnvironments, ID.GetIndex());
}

FFishingFishSize::FFishingFishSize(const FishingFishSizesRow& Row)
	: Name(ToDatabaseString(Row.Name))
{
}

const FDatabaseAccessStruct& FFishingFishSize::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FFishingFishSize, Name), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FFishingFishSize", "FishingFishSizes", Properties, 1};
	return Struct;
}

FFishingFishSize UDatabaseAccess::GetFishingFishSize(FFishingFishSize_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FFishingFishSize>(GetGameDBFromWorldObject(WorldObject)->FishingFishSizes, ID.GetIndex());
}

FFishingFishVisual::FFishingFishVisual(const FishingFishVisualsRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, Comment(ToDatabaseString(Row.Comment))
{
}

const FDatabaseAccessStruct& FFishingFishVisual::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FFishingFishVisual, Name), "FString"},
		{"Comment", EDatabaseAccessKind::String, false, offsetof(FFishingFishVisual, Comment), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FFishingFishVisual", "FishingFishVisuals", Properties, 2};
	return Struct;
}

FFishingFishVisual UDatabaseAccess::GetFishingFishVisual(FFishingFishVisual_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FFishingFishVisual>(GetGameDBFromWorldObject(WorldObject)->FishingFishVisuals, ID.GetIndex());
}

FFishingFisherVisual::FFishingFisherVisual(const FishingFisherVisualsRow& Row)
	: Name(ToDatabaseString(Row.Name))
{
}

const FDatabaseAccessStruct& FFishingFisherVisual::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FFishingFisherVisual, Name), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FFishingFisherVisual", "FishingFisherVisuals", Properties, 1};
	return Struct;
}

FFishingFisherVisual UDatabaseAccess::GetFishingFisherVisual(FFishingFisherVisual_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FFishingFisherVisual>(GetGameDBFromWorldObject(WorldObject)->FishingFisherVisuals, ID.GetIndex());
}

FFishingSkillSetting::FFishingSkillSetting(const FishingSkillSettingsRow& Row)
	: FishingSkillLevel(Row.FishingSkillLevel)
	, CastLineSpeed(Row.CastLineSpeed)
	, MovementSpeed(Row.MovementSpeed)
	, ReelLineTime(Row.ReelLineTime)
	, MoveTime(Row.MoveTime)
	, CatchResponseTime(Row.CatchResponseTime)
{
}

const FDatabaseAccessStruct& FFishingSkillSetting::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"FishingSkillLevel", EDatabaseAccessKind::Int32, false, offsetof(FFishingSkillSetting, FishingSkillLevel), "int32"},
		{"CastLineSpeed", EDatabaseAccessKind::Float, false, offsetof(FFishingSkillSetting, CastLineSpeed), "float"},
		{"MovementSpeed", EDatabaseAccessKind::Float, false, offsetof(FFishingSkillSetting, MovementSpeed), "float"},
		{"ReelLineTime", EDatabaseAccessKind::Float, false, offsetof(FFishingSkillSetting, ReelLineTime), "float"},
		{"MoveTime", EDatabaseAccessKind::Float, false, offsetof(FFishingSkillSetting, MoveTime), "float"},
		{"CatchResponseTime", EDatabaseAccessKind::Float, false, offsetof(FFishingSkillSetting, CatchResponseTime), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FFishingSkillSetting", "FishingSkillSettings", Properties, 6};
	return Struct;
}

FFishingSkillSetting UDatabaseAccess::GetFishingSkillSetting(FFishingSkillSetting_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FFishingSkillSetting>(GetGameDBFromWorldObject(WorldObject)->FishingSkillSettings, ID.GetIndex());
}

FForlornStatusChance::FForlornStatusChance(const ForlornStatusChancesRow& Row)
	: MoraleLevel(Row.MoraleLevel)
	, Chance(Row.Chance)
{
}

const FDatabaseAccessStruct& FForlornStatusChance::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"MoraleLevel", EDatabaseAccessKind::Int32, false, offsetof(FForlornStatusChance, MoraleLevel), "int32"},
		{"Chance", EDatabaseAccessKind::Float, false, offsetof(FForlornStatusChance, Chance), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FForlornStatusChance", "ForlornStatusChances", Properties, 2};
	return Struct;
}

FForlornStatusChance UDatabaseAccess::GetForlornStatusChance(FForlornStatusChance_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FForlornStatusChance>(GetGameDBFromWorldObject(WorldObject)->ForlornStatusChances, ID.GetIndex());
}

FGalleryItemType::FGalleryItemType(const GalleryItemTypesRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, VisualLink(ToDatabaseString(Row.VisualLink))
	, UnlockCost(Row.UnlockCost)
{
}

const FDatabaseAccessStruct& FGalleryItemType::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FGalleryItemType, Name), "FString"},
		{"VisualLink", EDatabaseAccessKind::String, false, offsetof(FGalleryItemType, VisualLink), "FString"},
		{"UnlockCost", EDatabaseAccessKind::Int32, false, offsetof(FGalleryItemType, UnlockCost), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FGalleryItemType", "GalleryItemTypes", Properties, 3};
	return Struct;
}

FGalleryItemType UDatabaseAccess::GetGalleryItemType(FGalleryItemType_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FGalleryItemType>(GetGameDBFromWorldObject(WorldObject)->GalleryItemTypes, ID.GetIndex());
}

FGameCenterAchievement::FGameCenterAchievement(const GameCenterAchievementsRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, GameCenterID(ToDatabaseString(Row.GameCenterID))
{
}

const FDatabaseAccessStruct& FGameCenterAchievement::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FGameCenterAchievement, Name), "FString"},
		{"GameCenterID", EDatabaseAccessKind::String, false, offsetof(FGameCenterAchievement, GameCenterID), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FGameCenterAchievement", "GameCenterAchievements", Properties, 2};
	return Struct;
}

FGameCenterAchievement UDatabaseAccess::GetGameCenterAchievement(FGameCenterAchievement_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FGameCenterAchievement>(GetGameDBFromWorldObject(WorldObject)->GameCenterAchievements, ID.GetIndex());
}

FGeneratedEventScript::FGeneratedEventScript(const GeneratedEventScriptsRow& Row)
	: Name(ToDatabaseString(Row.Name))
{
}

const FDatabaseAccessStruct& FGeneratedEventScript::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FGeneratedEventScript, Name), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FGeneratedEventScript", "GeneratedEventScripts", Properties, 1};
	return Struct;
}

FGeneratedEventScript UDatabaseAccess::GetGeneratedEventScript(FGeneratedEventScript_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FGeneratedEventScript>(GetGameDBFromWorldObject(WorldObject)->GeneratedEventScripts, ID.GetIndex());
}

FGeneratedHuntingArena::FGeneratedHuntingArena(const GeneratedHuntingArenasRow& Row)
	: Name(ToDatabaseString(Row.Name))
{
}

const FDatabaseAccessStruct& FGeneratedHuntingArena::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FGeneratedHuntingArena, Name), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FGeneratedHuntingArena", "GeneratedHuntingArenas", Properties, 1};
	return Struct;
}

FGeneratedHuntingArena UDatabaseAccess::GetGeneratedHuntingArena(FGeneratedHuntingArena_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FGeneratedHuntingArena>(GetGameDBFromWorldObject(WorldObject)->GeneratedHuntingArenas, ID.GetIndex());
}

FGlobalFishingSetting::FGlobalFishingSetting(const GlobalFishingSettingsRow& Row)
	: TurnRate(Row.TurnRate)
	, PlayAreaWidth(Row.PlayAreaWidth)
	, PlayAreaHeight(Row.PlayAreaHeight)
	, SpawnAreaWidth(Row.SpawnAreaWidth)
	, SpawnAreaHeight(Row.SpawnAreaHeight)
	, WeeklyRegionStartDate(ToDatabaseString(Row.WeeklyRegionStartDate))
{
}

const FDatabaseAccessStruct& FGlobalFishingSetting::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"TurnRate", EDatabaseAccessKind::Float, false, offsetof(FGlobalFishingSetting, TurnRate), "float"},
		{"PlayAreaWidth", EDatabaseAccessKind::Float, false, offsetof(FGlobalFishingSetting, PlayAreaWidth), "float"},
		{"PlayAreaHeight", EDatabaseAccessKind::Float, false, offsetof(FGlobalFishingSetting, PlayAreaHeight), "float"},
		{"SpawnAreaWidth", EDatabaseAccessKind::Float, false, offsetof(FGlobalFishingSetting, SpawnAreaWidth), "float"},
		{"SpawnAreaHeight", EDatabaseAccessKind::Float, false, offsetof(FGlobalFishingSetting, SpawnAreaHeight), "float"},
		{"WeeklyRegionStartDate", EDatabaseAccessKind::String, false, offsetof(FGlobalFishingSetting, WeeklyRegionStartDate), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FGlobalFishingSetting", "GlobalFishingSettings", Properties, 6};
	return Struct;
}

FGlobalFishingSetting UDatabaseAccess::GetGlobalFishingSetting(const UObject* WorldObject)
{
	return FGlobalFishingSetting(GetGameDBFromWorldObject(WorldObject)->GlobalFishingSettings);
}

FGlobalHuntingSetting::FGlobalHuntingSetting(const GlobalHuntingSettingsRow& Row)
	: TurnRate(Row.TurnRate)
	, SpawnProjectileTime(Row.SpawnProjectileTime)
	, HunterCollisionRadius(Row.HunterCollisionRadius)
	, ProjectileCollisionRadius(Row.ProjectileCollisionRadius)
	, ProjectileCollisionOffsetX(Row.ProjectileCollisionOffsetX)
	, ProjectileCollisionOffsetY(Row.ProjectileCollisionOffsetY)
	, PlayAreaWidth(Row.PlayAreaWidth)
	, PlayAreaHeight(Row.PlayAreaHeight)
	, SpawnAreaWidth(Row.SpawnAreaWidth)
	, SpawnAreaHeight(Row.SpawnAreaHeight)
	, AnimalFadeTime(Row.AnimalFadeTime)
{
}

const FDatabaseAccessStruct& FGlobalHuntingSetting::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"TurnRate", EDatabaseAccessKind::Float, false, offsetof(FGlobalHuntingSetting, TurnRate), "float"},
		{"SpawnProjectileTime", EDatabaseAccessKind::Float, false, offsetof(FGlobalHuntingSetting, SpawnProjectileTime), "float"},
		{"HunterCollisionRadius", EDatabaseAccessKind::Float, false, offsetof(FGlobalHuntingSetting, HunterCollisionRadius), "float"},
		{"ProjectileCollisionRadius", EDatabaseAccessKind::Float, false, offsetof(FGlobalHuntingSetting, ProjectileCollisionRadius), "float"},
		{"ProjectileCollisionOffsetX", EDatabaseAccessKind::Float, false, offsetof(FGlobalHuntingSetting, ProjectileCollisionOffsetX), "float"},
		{"ProjectileCollisionOffsetY", EDatabaseAccessKind::Float, false, offsetof(FGlobalHuntingSetting, ProjectileCollisionOffsetY), "float"},
		{"PlayAreaWidth", EDatabaseAccessKind::Float, false, offsetof(FGlobalHuntingSetting, PlayAreaWidth), "float"},
		{"PlayAreaHeight", EDatabaseAccessKind::Float, false, offsetof(FGlobalHuntingSetting, PlayAreaHeight), "float"},
		{"SpawnAreaWidth", EDatabaseAccessKind::Float, false, offsetof(FGlobalHuntingSetting, SpawnAreaWidth), "float"},
		{"SpawnAreaHeight", EDatabaseAccessKind::Float, false, offsetof(FGlobalHuntingSetting, SpawnAreaHeight), "float"},
		{"AnimalFadeTime", EDatabaseAccessKind::Float, false, offsetof(FGlobalHuntingSetting, AnimalFadeTime), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FGlobalHuntingSetting", "GlobalHuntingSettings", Properties, 11};
	return Struct;
}

FGlobalHuntingSetting UDatabaseAccess::GetGlobalHuntingSetting(const UObject* WorldObject)
{
	return FGlobalHuntingSetting(GetGameDBFromWorldObject(WorldObject)->GlobalHuntingSettings);
}

FGlobalLegacyConversion::FGlobalLegacyConversion(const GlobalLegacyConversionsRow& Row)
	: GreaseWearEventsToDaysRemainingRatio(Row.GreaseWearEventsToDaysRemainingRatio)
{
}

const FDatabaseAccessStruct& FGlobalLegacyConversion::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"GreaseWearEventsToDaysRemainingRatio", EDatabaseAccessKind::Float, false, offsetof(FGlobalLegacyConversion, GreaseWearEventsToDaysRemainingRatio), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FGlobalLegacyConversion", "GlobalLegacyConversions", Properties, 1};
	return Struct;
}

FGlobalLegacyConversion UDatabaseAccess::GetGlobalLegacyConversion(const UObject* WorldObject)
{
	return FGlobalLegacyConversion(GetGameDBFromWorldObject(WorldObject)->GlobalLegacyConversions);
}

FGlobalRaftingSetting::FGlobalRaftingSetting(const GlobalRaftingSettingsRow& Row)
	: FadeTransitionTime(Row.FadeTransitionTime)
	, FadeTime(Row.FadeTime)
{
}

const FDatabaseAccessStruct& FGlobalRaftingSetting::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"FadeTransitionTime", EDatabaseAccessKind::Float, false, offsetof(FGlobalRaftingSetting, FadeTransitionTime), "float"},
		{"FadeTime", EDatabaseAccessKind::Float, false, offsetof(FGlobalRaftingSetting, FadeTime), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FGlobalRaftingSetting", "GlobalRaftingSettings", Properties, 2};
	return Struct;
}

FGlobalRaftingSetting UDatabaseAccess::GetGlobalRaftingSetting(const UObject* WorldObject)
{
	return FGlobalRaftingSetting(GetGameDBFromWorldObject(WorldObject)->GlobalRaftingSettings);
}

FGlobalRiverCrossin::FGlobalRiverCrossin(const GlobalRiverCrossingRow& Row)
	: OverturnMoveSpeed(Row.OverturnMoveSpeed)
	, MaxDepth(Row.MaxDepth)
	, MaxWidth(Row.MaxWidth)
	, MaxCurrent(Row.MaxCurrent)
	, FordMaxDepth(Row.FordMaxDepth)
{
}

const FDatabaseAccessStruct& FGlobalRiverCrossin::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"OverturnMoveSpeed", EDatabaseAccessKind::Float, false, offsetof(FGlobalRiverCrossin, OverturnMoveSpeed), "float"},
		{"MaxDepth", EDatabaseAccessKind::Float, false, offsetof(FGlobalRiverCrossin, MaxDepth), "float"},
		{"MaxWidth", EDatabaseAccessKind::Float, false, offsetof(FGlobalRiverCrossin, MaxWidth), "float"},
		{"MaxCurrent", EDatabaseAccessKind::Float, false, offsetof(FGlobalRiverCrossin, MaxCurrent), "float"},
		{"FordMaxDepth", EDatabaseAccessKind::Float, false, offsetof(FGlobalRiverCrossin, FordMaxDepth), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FGlobalRiverCrossin", "GlobalRiverCrossing", Properties, 5};
	return Struct;
}

FGlobalRiverCrossin UDatabaseAccess::GetGlobalRiverCrossin(const UObject* WorldObject)
{
	return FGlobalRiverCrossin(GetGameDBFromWorldObject(WorldObject)->GlobalRiverCrossing);
}

FGlobalScore::FGlobalScore(const GlobalScoresRow& Row)
	: CharacterScorePerHealth(Row.CharacterScorePerHealth)
	, CharacterScorePerMorale(Row.CharacterScorePerMorale)
	, CharacterScorePerHygeine(Row.CharacterScorePerHygeine)
	, CharacterScorePerStamina(Row.CharacterScorePerStamina)
	, MoneyScorePerMoney2(Row.MoneyScorePerMoney2)
	, MaxWagonConditionScore(Row.MaxWagonConditionScore)
	, MaxXP(Row.MaxXP)
{
}

const FDatabaseAccessStruct& FGlobalScore::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"CharacterScorePerHealth", EDatabaseAccessKind::Int32, false, offsetof(FGlobalScore, CharacterScorePerHealth), "int32"},
		{"CharacterScorePerMorale", EDatabaseAccessKind::Int32, false, offsetof(FGlobalScore, CharacterScorePerMorale), "int32"},
		{"CharacterScorePerHygeine", EDatabaseAccessKind::Int32, false, offsetof(FGlobalScore, CharacterScorePerHygeine), "int32"},
		{"CharacterScorePerStamina", EDatabaseAccessKind::Int32, false, offsetof(FGlobalScore, CharacterScorePerStamina), "int32"},
		{"MoneyScorePerMoney2", EDatabaseAccessKind::Float, false, offsetof(FGlobalScore, MoneyScorePerMoney2), "float"},
		{"MaxWagonConditionScore", EDatabaseAccessKind::Int32, false, offsetof(FGlobalScore, MaxWagonConditionScore), "int32"},
		{"MaxXP", EDatabaseAccessKind::Int32, false, offsetof(FGlobalScore, MaxXP), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FGlobalScore", "GlobalScores", Properties, 7};
	return Struct;
}

FGlobalScore UDatabaseAccess::GetGlobalScore(const UObject* WorldObject)
{
	return FGlobalScore(GetGameDBFromWorldObject(WorldObject)->GlobalScores);
}

FGlobalVersion::FGlobalVersion(const GlobalVersionsRow& Row)
	: UpdateVersionCurrent(Row.UpdateVersionCurrent)
	, UpdateVersionMax(Row.UpdateVersionMax)
{
}

const FDatabaseAccessStruct& FGlobalVersion::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"UpdateVersionCurrent", EDatabaseAccessKind::Int32, false, offsetof(FGlobalVersion, UpdateVersionCurrent), "int32"},
		{"UpdateVersionMax", EDatabaseAccessKind::Int32, false, offsetof(FGlobalVersion, UpdateVersionMax), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FGlobalVersion", "GlobalVersions", Properties, 2};
	return Struct;
}

FGlobalVersion UDatabaseAccess::GetGlobalVersion(const UObject* WorldObject)
{
	return FGlobalVersion(GetGameDBFromWorldObject(WorldObject)->GlobalVersions);
}

FHuntingAnimalsGroup::FHuntingAnimalsGroup(const HuntingAnimalsGroupsRow& Row)
	: Name(ToDatabaseString(Row.Name))
{
}

const FDatabaseAccessStruct& FHuntingAnimalsGroup::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FHuntingAnimalsGroup, Name), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FHuntingAnimalsGroup", "HuntingAnimalsGroups", Properties, 1};
	return Struct;
}

FHuntingAnimalsGroup UDatabaseAccess::GetHuntingAnimalsGroup(FHuntingAnimalsGroup_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FHuntingAnimalsGroup>(GetGameDBFromWorldObject(WorldObject)->HuntingAnimalsGroups, ID.GetIndex());
}

FHuntingProjectileAngle::FHuntingProjectileAngle(const HuntingProjectileAnglesRow& Row)
	: Angle(Row.Angle)
	, OffsetX(Row.OffsetX)
	, OffsetY(Row.OffsetY)
{
}

const FDatabaseAccessStruct& FHuntingProjectileAngle::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Angle", EDatabaseAccessKind::Int32, false, offsetof(FHuntingProjectileAngle, Angle), "int32"},
		{"OffsetX", EDatabaseAccessKind::Float, false, offsetof(FHuntingProjectileAngle, OffsetX), "float"},
		{"OffsetY", EDatabaseAccessKind::Float, false, offsetof(FHuntingProjectileAngle, OffsetY), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FHuntingProjectileAngle", "HuntingProjectileAngles", Properties, 3};
	return Struct;
}

FHuntingProjectileAngle UDatabaseAccess::GetHuntingProjectileAngle(FHuntingProjectileAngle_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FHuntingProjectileAngle>(GetGameDBFromWorldObject(WorldObject)->HuntingProjectileAngles, ID.GetIndex());
}

FHuntingSkillSetting::FHuntingSkillSetting(const HuntingSkillSettingsRow& Row)
	: HuntingSkillLevel(Row.HuntingSkillLevel)
	, ProjectileSpeed(Row.ProjectileSpeed)
	, MovementSpeed(Row.MovementSpeed)
	, ReloadTime(Row.ReloadTime)
	, MoveTime(Row.MoveTime)
{
}

const FDatabaseAccessStruct& FHuntingSkillSetting::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"HuntingSkillLevel", EDatabaseAccessKind::Int32, false, offsetof(FHuntingSkillSetting, HuntingSkillLevel), "int32"},
		{"ProjectileSpeed", EDatabaseAccessKind::Float, false, offsetof(FHuntingSkillSetting, ProjectileSpeed), "float"},
		{"MovementSpeed", EDatabaseAccessKind::Float, false, offsetof(FHuntingSkillSetting, MovementSpeed), "float"},
		{"ReloadTime", EDatabaseAccessKind::Float, false, offsetof(FHuntingSkillSetting, ReloadTime), "float"},
		{"MoveTime", EDatabaseAccessKind::Float, false, offsetof(FHuntingSkillSetting, MoveTime), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FHuntingSkillSetting", "HuntingSkillSettings", Properties, 5};
	return Struct;
}

FHuntingSkillSetting UDatabaseAccess::GetHuntingSkillSetting(FHuntingSkillSetting_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FHuntingSkillSetting>(GetGameDBFromWorldObject(WorldObject)->HuntingSkillSettings, ID.GetIndex());
}

FHuntingSpawningSetting::FHuntingSpawningSetting(const HuntingSpawningSettingsRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, InitialMin(Row.InitialMin)
	, InitialMax(Row.InitialMax)
	, MaxAnimals(Row.MaxAnimals)
	, SpawnWaitMin(Row.SpawnWaitMin)
	, SpawnWaitMax(Row.SpawnWaitMax)
	, RespawnWaitMin(Row.RespawnWaitMin)
	, RespawnWaitMax(Row.RespawnWaitMax)
{
}

const FDatabaseAccessStruct& FHuntingSpawningSetting::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FHuntingSpawningSetting, Name), "FString"},
		{"InitialMin", EDatabaseAccessKind::Int32, false, offsetof(FHuntingSpawningSetting, InitialMin), "int32"},
		{"InitialMax", EDatabaseAccessKind::Int32, false, offsetof(FHuntingSpawningSetting, InitialMax), "int32"},
		{"MaxAnimals", EDatabaseAccessKind::Int32, false, offsetof(FHuntingSpawningSetting, MaxAnimals), "int32"},
		{"SpawnWaitMin", EDatabaseAccessKind::Float, false, offsetof(FHuntingSpawningSetting, SpawnWaitMin), "float"},
		{"SpawnWaitMax", EDatabaseAccessKind::Float, false, offsetof(FHuntingSpawningSetting, SpawnWaitMax), "float"},
		{"RespawnWaitMin", EDatabaseAccessKind::Float, false, offsetof(FHuntingSpawningSetting, RespawnWaitMin), "float"},
		{"RespawnWaitMax", EDatabaseAccessKind::Float, false, offsetof(FHuntingSpawningSetting, RespawnWaitMax), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FHuntingSpawningSetting", "HuntingSpawningSettings", Properties, 8};
	return Struct;
}

FHuntingSpawningSetting UDatabaseAccess::GetHuntingSpawningSetting(FHuntingSpawningSetting_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FHuntingSpawningSetting>(GetGameDBFromWorldObject(WorldObject)->HuntingSpawningSettings, ID.GetIndex());
}

FHuntingVisual::FHuntingVisual(const HuntingVisualsRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, Comment(ToDatabaseString(Row.Comment))
{
}

const FDatabaseAccessStruct& FHuntingVisual::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FHuntingVisual, Name), "FString"},
		{"Comment", EDatabaseAccessKind::String, false, offsetof(FHuntingVisual, Comment), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FHuntingVisual", "HuntingVisuals", Properties, 2};
	return Struct;
}

FHuntingVisual UDatabaseAccess::GetHuntingVisual(FHuntingVisual_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FHuntingVisual>(GetGameDBFromWorldObject(WorldObject)->HuntingVisuals, ID.GetIndex());
}

FIllnessGroup::FIllnessGroup(const IllnessGroupsRow& Row)
	: Name(ToDatabaseString(Row.Name))
{
}

const FDatabaseAccessStruct& FIllnessGroup::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FIllnessGroup, Name), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FIllnessGroup", "IllnessGroups", Properties, 1};
	return Struct;
}

FIllnessGroup UDatabaseAccess::GetIllnessGroup(FIllnessGroup_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FIllnessGroup>(GetGameDBFromWorldObject(WorldObject)->IllnessGroups, ID.GetIndex());
}

FIllnessHygieneLevel::FIllnessHygieneLevel(const IllnessHygieneLevelsRow& Row)
	: Name(Row.Name)
	, LowestPercentChance(Row.LowestPercentChance)
	, AdditionalPercentChance(Row.AdditionalPercentChance)
{
}

const FDatabaseAccessStruct& FIllnessHygieneLevel::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Int32, false, offsetof(FIllnessHygieneLevel, Name), "int32"},
		{"LowestPercentChance", EDatabaseAccessKind::Float, false, offsetof(FIllnessHygieneLevel, LowestPercentChance), "float"},
		{"AdditionalPercentChance", EDatabaseAccessKind::Float, false, offsetof(FIllnessHygieneLevel, AdditionalPercentChance), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FIllnessHygieneLevel", "IllnessHygieneLevels", Properties, 3};
	return Struct;
}

FIllnessHygieneLevel UDatabaseAccess::GetIllnessHygieneLevel(FIllnessHygieneLevel_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FIllnessHygieneLevel>(GetGameDBFromWorldObject(WorldObject)->IllnessHygieneLevels, ID.GetIndex());
}

FItemShape::FItemShape(const ItemShapesRow& Row)
	: Name(ToDatabaseString(Row.Name))
{
}

const FDatabaseAccessStruct& FItemShape::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FItemShape, Name), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FItemShape", "ItemShapes", Properties, 1};
	return Struct;
}

FItemShape UDatabaseAccess::GetItemShape(FItemShape_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FItemShape>(GetGameDBFromWorldObject(WorldObject)->ItemShapes, ID.GetIndex());
}

FPredefinedEpitaphLanguage::FPredefinedEpitaphLanguage(const PredefinedEpitaphLanguagesRow& Row)
	: Name(ToDatabaseString(Row.Name))
{
}

const FDatabaseAccessStruct& FPredefinedEpitaphLanguage::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FPredefinedEpitaphLanguage, Name), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FPredefinedEpitaphLanguage", "PredefinedEpitaphLanguages", Properties, 1};
	return Struct;
}

FPredefinedEpitaphLanguage UDatabaseAccess::GetPredefinedEpitaphLanguage(FPredefinedEpitaphLanguage_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FPredefinedEpitaphLanguage>(GetGameDBFromWorldObject(WorldObject)->PredefinedEpitaphLanguages, ID.GetIndex());
}

FProductionState::FProductionState(const ProductionStatesRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, Order(Row.Order)
	, bDisableEditing(Row.DisableEditing)
	, bValidateStringsMarkedActive(Row.ValidateStringsMarkedActive)
	, bLockTextFields(Row.LockTextFields)
{
}

const FDatabaseAccessStruct& FProductionState::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FProductionState, Name), "FString"},
		{"Order", EDatabaseAccessKind::Int32, false, offsetof(FProductionState, Order), "int32"},
		{"bDisableEditing", EDatabaseAccessKind::Bool, false, offsetof(FProductionState, bDisableEditing), "bool"},
		{"bValidateStringsMarkedActive", EDatabaseAccessKind::Bool, false, offsetof(FProductionState, bValidateStringsMarkedActive), "bool"},
		{"bLockTextFields", EDatabaseAccessKind::Bool, false, offsetof(FProductionState, bLockTextFields), "bool"},
	};
	static const FDatabaseAccessStruct Struct = {"FProductionState", "ProductionStates", Properties, 5};
	return Struct;
}

FProductionState UDatabaseAccess::GetProductionState(FProductionState_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FProductionState>(GetGameDBFromWorldObject(WorldObject)->ProductionStates, ID.GetIndex());
}

FQuest::FQuest(const QuestsRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, bDisplayAsQuest(Row.DisplayAsQuest)
{
}

const FDatabaseAccessStruct& FQuest::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FQuest, Name), "FString"},
		{"bDisplayAsQuest", EDatabaseAccessKind::Bool, false, offsetof(FQuest, bDisplayAsQuest), "bool"},
	};
	static const FDatabaseAccessStruct Struct = {"FQuest", "Quests", Properties, 2};
	return Struct;
}

FQuest UDatabaseAccess::GetQuest(FQuest_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FQuest>(GetGameDBFromWorldObject(WorldObject)->Quests, ID.GetIndex());
}

FRaftInitialDamage::FRaftInitialDamage(const RaftInitialDamagesRow& Row)
	: WagonDamageSlotPercent(Row.WagonDamageSlotPercent)
	, RaftInitialDamage(Row.RaftInitialDamage)
{
}

const FDatabaseAccessStruct& FRaftInitialDamage::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"WagonDamageSlotPercent", EDatabaseAccessKind::Int32, false, offsetof(FRaftInitialDamage, WagonDamageSlotPercent), "int32"},
		{"RaftInitialDamage", EDatabaseAccessKind::Int32, false, offsetof(FRaftInitialDamage, RaftInitialDamage), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FRaftInitialDamage", "RaftInitialDamages", Properties, 2};
	return Struct;
}

FRaftInitialDamage UDatabaseAccess::GetRaftInitialDamage(FRaftInitialDamage_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FRaftInitialDamage>(GetGameDBFromWorldObject(WorldObject)->RaftInitialDamages, ID.GetIndex());
}

FRaftScoreCurve::FRaftScoreCurve(const RaftScoreCurvesRow& Row)
	: Speed(Row.Speed)
	, ScoreMultiplier(Row.ScoreMultiplier)
{
}

const FDatabaseAccessStruct& FRaftScoreCurve::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Speed", EDatabaseAccessKind::Int32, false, offsetof(FRaftScoreCurve, Speed), "int32"},
		{"ScoreMultiplier", EDatabaseAccessKind::Int32, false, offsetof(FRaftScoreCurve, ScoreMultiplier), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FRaftScoreCurve", "RaftScoreCurves", Properties, 2};
	return Struct;
}

FRaftScoreCurve UDatabaseAccess::GetRaftScoreCurve(FRaftScoreCurve_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FRaftScoreCurve>(GetGameDBFromWorldObject(WorldObject)->RaftScoreCurves, ID.GetIndex());
}

FRaftScoreMultiplierCurve::FRaftScoreMultiplierCurve(const RaftScoreMultiplierCurvesRow& Row)
	: Time(Row.Time)
	, ScoreMultiplier(Row.ScoreMultiplier)
{
}

const FDatabaseAccessStruct& FRaftScoreMultiplierCurve::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Time", EDatabaseAccessKind::Int32, false, offsetof(FRaftScoreMultiplierCurve, Time), "int32"},
		{"ScoreMultiplier", EDatabaseAccessKind::Int32, false, offsetof(FRaftScoreMultiplierCurve, ScoreMultiplier), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FRaftScoreMultiplierCurve", "RaftScoreMultiplierCurves", Properties, 2};
	return Struct;
}

FRaftScoreMultiplierCurve UDatabaseAccess::GetRaftScoreMultiplierCurve(FRaftScoreMultiplierCurve_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FRaftScoreMultiplierCurve>(GetGameDBFromWorldObject(WorldObject)->RaftScoreMultiplierCurves, ID.GetIndex());
}

FRaft::FRaft(const RaftsRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, TravelSpeedMin(Row.TravelSpeedMin)
	, TravelSpeedMax(Row.TravelSpeedMax)
	, TimeToSpeedMax(Row.TimeToSpeedMax)
	, TimeUntilEndTile(Row.TimeUntilEndTile)
	, DifficultyTimeRange(Row.DifficultyTimeRange)
	, CollisionSpeedPenalty(Row.CollisionSpeedPenalty)
	, CollisionAccelerationDelay(Row.CollisionAccelerationDelay)
	, MaxCollisions(Row.MaxCollisions)
	, PartyEndOffset(Row.PartyEndOffset)
	, bUseInitialDamage(Row.UseInitialDamage)
	, InvulnerabilityTime(Row.InvulnerabilityTime)
{
}

const FDatabaseAccessStruct& FRaft::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FRaft, Name), "FString"},
		{"TravelSpeedMin", EDatabaseAccessKind::Float, false, offsetof(FRaft, TravelSpeedMin), "float"},
		{"TravelSpeedMax", EDatabaseAccessKind::Float, false, offsetof(FRaft, TravelSpeedMax), "float"},
		{"TimeToSpeedMax", EDatabaseAccessKind::Float, false, offsetof(FRaft, TimeToSpeedMax), "float"},
		{"TimeUntilEndTile", EDatabaseAccessKind::Float, false, offsetof(FRaft, TimeUntilEndTile), "float"},
		{"DifficultyTimeRange", EDatabaseAccessKind::Float, false, offsetof(FRaft, DifficultyTimeRange), "float"},
		{"CollisionSpeedPenalty", EDatabaseAccessKind::Float, false, offsetof(FRaft, CollisionSpeedPenalty), "float"},
		{"CollisionAccelerationDelay", EDatabaseAccessKind::Float, false, offsetof(FRaft, CollisionAccelerationDelay), "float"},
		{"MaxCollisions", EDatabaseAccessKind::Int32, false, offsetof(FRaft, MaxCollisions), "int32"},
		{"PartyEndOffset", EDatabaseAccessKind::Float, false, offsetof(FRaft, PartyEndOffset), "float"},
		{"bUseInitialDamage", EDatabaseAccessKind::Bool, false, offsetof(FRaft, bUseInitialDamage), "bool"},
		{"InvulnerabilityTime", EDatabaseAccessKind::Float, false, offsetof(FRaft, InvulnerabilityTime), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FRaft", "Rafts", Properties, 12};
	return Struct;
}

FRaft UDatabaseAccess::GetRaft(FRaft_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FRaft>(GetGameDBFromWorldObject(WorldObject)->Rafts, ID.GetIndex());
}

FRegion::FRegion(const RegionsRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, BrokenDownRestPercentage(Row.BrokenDownRestPercentage)
	, WagonWearSteady(Row.WagonWearSteady)
	, WagonWearStrenuous(Row.WagonWearStrenuous)
	, WagonWearGruelling(Row.WagonWearGruelling)
	, TravelHygiene(Row.TravelHygiene)
{
}

const FDatabaseAccessStruct& FRegion::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FRegion, Name), "FString"},
		{"BrokenDownRestPercentage", EDatabaseAccessKind::Float, false, offsetof(FRegion, BrokenDownRestPercentage), "float"},
		{"WagonWearSteady", EDatabaseAccessKind::Float, false, offsetof(FRegion, WagonWearSteady), "float"},
		{"WagonWearStrenuous", EDatabaseAccessKind::Float, false, offsetof(FRegion, WagonWearStrenuous), "float"},
		{"WagonWearGruelling", EDatabaseAccessKind::Float, false, offsetof(FRegion, WagonWearGruelling), "float"},
		{"TravelHygiene", EDatabaseAccessKind::Float, false, offsetof(FRegion, TravelHygiene), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FRegion", "Regions", Properties, 6};
	return Struct;
}

FRegion UDatabaseAccess::GetRegion(FRegion_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FRegion>(GetGameDBFromWorldObject(WorldObject)->Regions, ID.GetIndex());
}

FScenarioInventoryType::FScenarioInventoryType(const ScenarioInventoryTypesRow& Row)
	: Name(ToDatabaseString(Row.Name))
{
}

const FDatabaseAccessStruct& FScenarioInventoryType::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FScenarioInventoryType, Name), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FScenarioInventoryType", "ScenarioInventoryTypes", Properties, 1};
	return Struct;
}

FScenarioInventoryType UDatabaseAccess::GetScenarioInventoryType(FScenarioInventoryType_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FScenarioInventoryType>(GetGameDBFromWorldObject(WorldObject)->ScenarioInventoryTypes, ID.GetIndex());
}

FScenarioStatRevealType::FScenarioStatRevealType(const ScenarioStatRevealTypesRow& Row)
	: Name(ToDatabaseString(Row.Name))
{
}

const FDatabaseAccessStruct& FScenarioStatRevealType::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FScenarioStatRevealType, Name), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FScenarioStatRevealType", "ScenarioStatRevealTypes", Properties, 1};
	return Struct;
}

FScenarioStatRevealType UDatabaseAccess::GetScenarioStatRevealType(FScenarioStatRevealType_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FScenarioStatRevealType>(GetGameDBFromWorldObject(WorldObject)->ScenarioStatRevealTypes, ID.GetIndex());
}

FScenarioStatusEffectType::FScenarioStatusEffectType(const ScenarioStatusEffectTypesRow& Row)
	: Name(ToDatabaseString(Row.Name))
{
}

const FDatabaseAccessStruct& FScenarioStatusEffectType::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FScenarioStatusEffectType, Name), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FScenarioStatusEffectType", "ScenarioStatusEffectTypes", Properties, 1};
	return Struct;
}

FScenarioStatusEffectType UDatabaseAccess::GetScenarioStatusEffectType(FScenarioStatusEffectType_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FScenarioStatusEffectType>(GetGameDBFromWorldObject(WorldObject)->ScenarioStatusEffectTypes, ID.GetIndex());
}

FScriptConstant::FScriptConstant(const ScriptConstantsRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, Value(Row.Value)
{
}

const FDatabaseAccessStruct& FScriptConstant::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FScriptConstant, Name), "FString"},
		{"Value", EDatabaseAccessKind::Int32, false, offsetof(FScriptConstant, Value), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FScriptConstant", "ScriptConstants", Properties, 2};
	return Struct;
}

FScriptConstant UDatabaseAccess::GetScriptConstant(FScriptConstant_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FScriptConstant>(GetGameDBFromWorldObject(WorldObject)->ScriptConstants, ID.GetIndex());
}

FSkillCheckChance::FSkillCheckChance(const SkillCheckChancesRow& Row)
	: SkillLevel(Row.SkillLevel)
	, Chance(Row.Chance)
{
}

const FDatabaseAccessStruct& FSkillCheckChance::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"SkillLevel", EDatabaseAccessKind::Int32, false, offsetof(FSkillCheckChance, SkillLevel), "int32"},
		{"Chance", EDatabaseAccessKind::Float, false, offsetof(FSkillCheckChance, Chance), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FSkillCheckChance", "SkillCheckChances", Properties, 2};
	return Struct;
}

FSkillCheckChance UDatabaseAccess::GetSkillCheckChance(FSkillCheckChance_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FSkillCheckChance>(GetGameDBFromWorldObject(WorldObject)->SkillCheckChances, ID.GetIndex());
}

FSkillCheckDifficulty::FSkillCheckDifficulty(const SkillCheckDifficultiesRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, Comment(ToDatabaseString(Row.Comment))
{
}

const FDatabaseAccessStruct& FSkillCheckDifficulty::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FSkillCheckDifficulty, Name), "FString"},
		{"Comment", EDatabaseAccessKind::String, false, offsetof(FSkillCheckDifficulty, Comment), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FSkillCheckDifficulty", "SkillCheckDifficulties", Properties, 2};
	return Struct;
}

FSkillCheckDifficulty UDatabaseAccess::GetSkillCheckDifficulty(FSkillCheckDifficulty_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FSkillCheckDifficulty>(GetGameDBFromWorldObject(WorldObject)->SkillCheckDifficulties, ID.GetIndex());
}

FSkyProfile::FSkyProfile(const SkyProfilesRow& Row)
	: Name(ToDatabaseString(Row.Name))
{
}

const FDatabaseAccessStruct& FSkyProfile::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FSkyProfile, Name), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FSkyProfile", "SkyProfiles", Properties, 1};
	return Struct;
}

FSkyProfile UDatabaseAccess::GetSkyProfile(FSkyProfile_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FSkyProfile>(GetGameDBFromWorldObject(WorldObject)->SkyProfiles, ID.GetIndex());
}

FStatChangeType::FStatChangeType(const StatChangeTypesRow& Row)
	: Name(ToDatabaseString(Row.Name))
{
}

const FDatabaseAccessStruct& FStatChangeType::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FStatChangeType, Name), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FStatChangeType", "StatChangeTypes", Properties, 1};
	return Struct;
}

FStatChangeType UDatabaseAccess::GetStatChangeType(FStatChangeType_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FStatChangeType>(GetGameDBFromWorldObject(WorldObject)->StatChangeTypes, ID.GetIndex());
}

FStringProductionState::FStringProductionState(const StringProductionStatesRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, DisplayString(ToDatabaseString(Row.DisplayString))
	, Comment(ToDatabaseString(Row.Comment))
	, Colour(ToDatabaseString(Row.Colour))
{
}

const FDatabaseAccessStruct& FStringProductionState::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FStringProductionState, Name), "FString"},
		{"DisplayString", EDatabaseAccessKind::String, false, offsetof(FStringProductionState, DisplayString), "FString"},
		{"Comment", EDatabaseAccessKind::String, false, offsetof(FStringProductionState, Comment), "FString"},
		{"Colour", EDatabaseAccessKind::String, false, offsetof(FStringProductionState, Colour), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FStringProductionState", "StringProductionStates", Properties, 4};
	return Struct;
}

FStringProductionState UDatabaseAccess::GetStringProductionState(FStringProductionState_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FStringProductionState>(GetGameDBFromWorldObject(WorldObject)->StringProductionStates, ID.GetIndex());
}

FTradeExcludedItemGroup::FTradeExcludedItemGroup(const TradeExcludedItemGroupsRow& Row)
	: Name(ToDatabaseString(Row.Name))
{
}

const FDatabaseAccessStruct& FTradeExcludedItemGroup::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FTradeExcludedItemGroup, Name), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FTradeExcludedItemGroup", "TradeExcludedItemGroups", Properties, 1};
	return Struct;
}

FTradeExcludedItemGroup UDatabaseAccess::GetTradeExcludedItemGroup(FTradeExcludedItemGroup_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FTradeExcludedItemGroup>(GetGameDBFromWorldObject(WorldObject)->TradeExcludedItemGroups, ID.GetIndex());
}

FTradeFallbackGroup::FTradeFallbackGroup(const TradeFallbackGroupsRow& Row)
	: Name(ToDatabaseString(Row.Name))
{
}

const FDatabaseAccessStruct& FTradeFallbackGroup::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FTradeFallbackGroup, Name), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FTradeFallbackGroup", "TradeFallbackGroups", Properties, 1};
	return Struct;
}

FTradeFallbackGroup UDatabaseAccess::GetTradeFallbackGroup(FTradeFallbackGroup_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FTradeFallbackGroup>(GetGameDBFromWorldObject(WorldObject)->TradeFallbackGroups, ID.GetIndex());
}

FTradeGroup::FTradeGroup(const TradeGroupsRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, MaxTrades(Row.MaxTrades)
{
}

const FDatabaseAccessStruct& FTradeGroup::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FTradeGroup, Name), "FString"},
		{"MaxTrades", EDatabaseAccessKind::Int32, false, offsetof(FTradeGroup, MaxTrades), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FTradeGroup", "TradeGroups", Properties, 2};
	return Struct;
}

FTradeGroup UDatabaseAccess::GetTradeGroup(FTradeGroup_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FTradeGroup>(GetGameDBFromWorldObject(WorldObject)->TradeGroups, ID.GetIndex());
}

FWagonGridName::FWagonGridName(const WagonGridNamesRow& Row)
	: Name(ToDatabaseString(Row.Name))
{
}

const FDatabaseAccessStruct& FWagonGridName::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FWagonGridName, Name), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FWagonGridName", "WagonGridNames", Properties, 1};
	return Struct;
}

FWagonGridName UDatabaseAccess::GetWagonGridName(FWagonGridName_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FWagonGridName>(GetGameDBFromWorldObject(WorldObject)->WagonGridNames, ID.GetIndex());
}

FWagonQuality::FWagonQuality(const WagonQualitiesRow& Row)
	: Name(Row.Name)
	, WagonWearScale(Row.WagonWearScale)
{
}

const FDatabaseAccessStruct& FWagonQuality::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Int32, false, offsetof(FWagonQuality, Name), "int32"},
		{"WagonWearScale", EDatabaseAccessKind::Float, false, offsetof(FWagonQuality, WagonWearScale), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FWagonQuality", "WagonQualities", Properties, 2};
	return Struct;
}

FWagonQuality UDatabaseAccess::GetWagonQuality(FWagonQuality_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FWagonQuality>(GetGameDBFromWorldObject(WorldObject)->WagonQualities, ID.GetIndex());
}

FWaypointGroup::FWaypointGroup(const WaypointGroupsRow& Row)
	: Name(ToDatabaseString(Row.Name))
{
}

const FDatabaseAccessStruct& FWaypointGroup::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FWaypointGroup, Name), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FWaypointGroup", "WaypointGroups", Properties, 1};
	return Struct;
}

FWaypointGroup UDatabaseAccess::GetWaypointGroup(FWaypointGroup_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FWaypointGroup>(GetGameDBFromWorldObject(WorldObject)->WaypointGroups, ID.GetIndex());
}
