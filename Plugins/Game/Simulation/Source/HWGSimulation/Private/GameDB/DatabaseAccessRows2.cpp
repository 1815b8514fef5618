// Generated from the game database schema by Schema/GameDB/generate.py; do not edit.

#include "GameDB/DatabaseAccess.h"

#include "GameInstance/WGGameInstance.h"

#include <cstddef>

// Each query sits beside the constructor of its struct, so that the copy is inlined into it.

// The structs hold strings and texts; their member offsets are still fixed, which is all the list needs.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
// Each property names only what differs from the defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

FWaypointMap::FWaypointMap(const WaypointMapsRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, VisualLink(ToDatabaseString(Row.VisualLink))
{
}

const FDatabaseAccessStruct& FWaypointMap::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FWaypointMap, Name), "FString"},
		{"VisualLink", EDatabaseAccessKind::String, false, offsetof(FWaypointMap, VisualLink), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FWaypointMap", "WaypointMaps", Properties, 2};
	return Struct;
}

FWaypointMap UDatabaseAccess::GetWaypointMap(FWaypointMap_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FWaypointMap>(GetGameDBFromWorldObject(WorldObject)->WaypointMaps, ID.GetIndex());
}

FWaypointNode::FWaypointNode(const WaypointNodesRow& Row)
	: Name(ToDatabaseString(Row.Name))
{
}

const FDatabaseAccessStruct& FWaypointNode::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FWaypointNode, Name), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FWaypointNode", "WaypointNodes", Properties, 1};
	return Struct;
}

FWaypointNode UDatabaseAccess::GetWaypointNode(FWaypointNode_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FWaypointNode>(GetGameDBFromWorldObject(WorldObject)->WaypointNodes, ID.GetIndex());
}

FWeatherCategory::FWeatherCategory(const WeatherCategorysRow& Row)
	: Name(ToDatabaseString(Row.Name))
{
}

const FDatabaseAccessStruct& FWeatherCategory::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FWeatherCategory, Name), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FWeatherCategory", "WeatherCategorys", Properties, 1};
	return Struct;
}

FWeatherCategory UDatabaseAccess::GetWeatherCategory(FWeatherCategory_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FWeatherCategory>(GetGameDBFromWorldObject(WorldObject)->WeatherCategorys, ID.GetIndex());
}

FWeatherSpecificEventLimit::FWeatherSpecificEventLimit(const WeatherSpecificEventLimitsRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, MinDays(Row.MinDays)
	, MaxDays(Row.MaxDays)
	, MaxEvents(Row.MaxEvents)
{
}

const FDatabaseAccessStruct& FWeatherSpecificEventLimit::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FWeatherSpecificEventLimit, Name), "FString"},
		{"MinDays", EDatabaseAccessKind::Int32, false, offsetof(FWeatherSpecificEventLimit, MinDays), "int32"},
		{"MaxDays", EDatabaseAccessKind::Int32, false, offsetof(FWeatherSpecificEventLimit, MaxDays), "int32"},
		{"MaxEvents", EDatabaseAccessKind::Int32, false, offsetof(FWeatherSpecificEventLimit, MaxEvents), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FWeatherSpecificEventLimit", "WeatherSpecificEventLimits", Properties, 4};
	return Struct;
}

FWeatherSpecificEventLimit UDatabaseAccess::GetWeatherSpecificEventLimit(FWeatherSpecificEventLimit_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FWeatherSpecificEventLimit>(GetGameDBFromWorldObject(WorldObject)->WeatherSpecificEventLimits, ID.GetIndex());
}

FWeeklyRewardGroup::FWeeklyRewardGroup(const WeeklyRewardGroupsRow& Row)
	: Name(ToDatabaseString(Row.Name))
{
}

const FDatabaseAccessStruct& FWeeklyRewardGroup::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FWeeklyRewardGroup, Name), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FWeeklyRewardGroup", "WeeklyRewardGroups", Properties, 1};
	return Struct;
}

FWeeklyRewardGroup UDatabaseAccess::GetWeeklyRewardGroup(FWeeklyRewardGroup_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FWeeklyRewardGroup>(GetGameDBFromWorldObject(WorldObject)->WeeklyRewardGroups, ID.GetIndex());
}

FAdditionalTraitApplyingConfig::FAdditionalTraitApplyingConfig(const AdditionalTraitApplyingConfigsRow& Row)
	: Trait(ToDatabaseEnum<ETraits>(Row.Trait))
	, EvolutionChance1(Row.EvolutionChance1)
	, EvolutionChance2(Row.EvolutionChance2)
	, EvolutionChance3(Row.EvolutionChance3)
	, EvolutionChance4(Row.EvolutionChance4)
	, Arg1(Row.Arg1)
	, Arg2(Row.Arg2)
{
}

const FDatabaseAccessStruct& FAdditionalTraitApplyingConfig::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Trait", EDatabaseAccessKind::Enum, false, offsetof(FAdditionalTraitApplyingConfig, Trait), "ETraits", &GETraitsNames},
		{"EvolutionChance1", EDatabaseAccessKind::Int32, false, offsetof(FAdditionalTraitApplyingConfig, EvolutionChance1), "int32"},
		{"EvolutionChance2", EDatabaseAccessKind::Int32, false, offsetof(FAdditionalTraitApplyingConfig, EvolutionChance2), "int32"},
		{"EvolutionChance3", EDatabaseAccessKind::Int32, false, offsetof(FAdditionalTraitApplyingConfig, EvolutionChance3), "int32"},
		{"EvolutionChance4", EDatabaseAccessKind::Int32, false, offsetof(FAdditionalTraitApplyingConfig, EvolutionChance4), "int32"},
		{"Arg1", EDatabaseAccessKind::Int32, false, offsetof(FAdditionalTraitApplyingConfig, Arg1), "int32"},
		{"Arg2", EDatabaseAccessKind::Int32, false, offsetof(FAdditionalTraitApplyingConfig, Arg2), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FAdditionalTraitApplyingConfig", "AdditionalTraitApplyingConfigs", Properties, 7};
	return Struct;
}

FAdditionalTraitApplyingConfig UDatabaseAccess::GetAdditionalTraitApplyingConfig(FAdditionalTraitApplyingConfig_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FAdditionalTraitApplyingConfig>(GetGameDBFromWorldObject(WorldObject)->AdditionalTraitApplyingConfigs, ID.GetIndex());
}

FCollectableAnimalRegionFrequency::FCollectableAnimalRegionFrequency(const CollectableAnimalRegionFrequenciesRow& Row)
	: Region(Row.Region)
	, Frequency(Row.Frequency)
{
}

const FDatabaseAccessStruct& FCollectableAnimalRegionFrequency::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Region", EDatabaseAccessKind::Handle, false, offsetof(FCollectableAnimalRegionFrequency, Region), "FRegion_ID"},
		{"Frequency", EDatabaseAccessKind::Float, false, offsetof(FCollectableAnimalRegionFrequency, Frequency), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FCollectableAnimalRegionFrequency", "CollectableAnimalRegionFrequencies", Properties, 2};
	return Struct;
}

FCollectableAnimalRegionFrequency UDatabaseAccess::GetCollectableAnimalRegionFrequency(FCollectableAnimalRegionFrequency_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FCollectableAnimalRegionFrequency>(GetGameDBFromWorldObject(WorldObject)->CollectableAnimalRegionFrequencies, ID.GetIndex());
}

FCommunityChallengePeriodSetting::FCommunityChallengePeriodSetting(const CommunityChallengePeriodSettingsRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, HoursPerChallenge(Row.HoursPerChallenge)
	, StartYear(Row.StartYear)
	, StartMonth(ToDatabaseEnum<EMonths>(Row.StartMonth))
	, StartDay(Row.StartDay)
{
}

const FDatabaseAccessStruct& FCommunityChallengePeriodSetting::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FCommunityChallengePeriodSetting, Name), "FString"},
		{"HoursPerChallenge", EDatabaseAccessKind::Int32, false, offsetof(FCommunityChallengePeriodSetting, HoursPerChallenge), "int32"},
		{"StartYear", EDatabaseAccessKind::Int32, false, offsetof(FCommunityChallengePeriodSetting, StartYear), "int32"},
		{"StartMonth", EDatabaseAccessKind::Enum, false, offsetof(FCommunityChallengePeriodSetting, StartMonth), "EMonths", &GEMonthsNames},
		{"StartDay", EDatabaseAccessKind::Int32, false, offsetof(FCommunityChallengePeriodSetting, StartDay), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FCommunityChallengePeriodSetting", "CommunityChallengePeriodSettings", Properties, 5};
	return Struct;
}

FCommunityChallengePeriodSetting UDatabaseAccess::GetCommunityChallengePeriodSetting(FCommunityChallengePeriodSetting_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FCommunityChallengePeriodSetting>(GetGameDBFromWorldObject(WorldObject)->CommunityChallengePeriodSettings, ID.GetIndex());
}

FCommunityGoalChallenge::FCommunityGoalChallenge(const CommunityGoalChallengesRow& Row)
	: Order(Row.Order)
	, Goal(Row.Goal)
	, PersonalTarget(Row.PersonalTarget)
	, WinningTeamTokens(Row.WinningTeamTokens)
	, LosingTeamTokens(Row.LosingTeamTokens)
{
}

const FDatabaseAccessStruct& FCommunityGoalChallenge::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Order", EDatabaseAccessKind::Int32, false, offsetof(FCommunityGoalChallenge, Order), "int32"},
		{"Goal", EDatabaseAccessKind::Handle, false, offsetof(FCommunityGoalChallenge, Goal), "FCommunityGoal_ID"},
		{"PersonalTarget", EDatabaseAccessKind::Int32, false, offsetof(FCommunityGoalChallenge, PersonalTarget), "int32"},
		{"WinningTeamTokens", EDatabaseAccessKind::Int32, false, offsetof(FCommunityGoalChallenge, WinningTeamTokens), "int32"},
		{"LosingTeamTokens", EDatabaseAccessKind::Int32, false, offsetof(FCommunityGoalChallenge, LosingTeamTokens), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FCommunityGoalChallenge", "CommunityGoalChallenges", Properties, 5};
	return Struct;
}

FCommunityGoalChallenge UDatabaseAccess::GetCommunityGoalChallenge(FCommunityGoalChallenge_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FCommunityGoalChallenge>(GetGameDBFromWorldObject(WorldObject)->CommunityGoalChallenges, ID.GetIndex());
}

FDifficultySetting::FDifficultySetting(const DifficultySettingsRow& Row)
	: Difficulty(ToDatabaseEnum<EDifficulty>(Row.Difficulty))
	, CategoryInfluencerValue(Row.CategoryInfluencerValue)
	, TravelEventFrequency(Row.TravelEventFrequency)
	, WagonWearScale(Row.WagonWearScale)
	, WagonWearDamageMin(Row.WagonWearDamageMin)
	, WagonWearDamageMax(Row.WagonWearDamageMax)
	, TravelHygieneDays(Row.TravelHygieneDays)
{
}

const FDatabaseAccessStruct& FDifficultySetting::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Difficulty", EDatabaseAccessKind::Enum, false, offsetof(FDifficultySetting, Difficulty), "EDifficulty", &GEDifficultyNames},
		{"CategoryInfluencerValue", EDatabaseAccessKind::Int32, false, offsetof(FDifficultySetting, CategoryInfluencerValue), "int32"},
		{"TravelEventFrequency", EDatabaseAccessKind::Float, false, offsetof(FDifficultySetting, TravelEventFrequency), "float"},
		{"WagonWearScale", EDatabaseAccessKind::Float, false, offsetof(FDifficultySetting, WagonWearScale), "float"},
		{"WagonWearDamageMin", EDatabaseAccessKind::Int32, false, offsetof(FDifficultySetting, WagonWearDamageMin), "int32"},
		{"WagonWearDamageMax", EDatabaseAccessKind::Int32, false, offsetof(FDifficultySetting, WagonWearDamageMax), "int32"},
		{"TravelHygieneDays", EDatabaseAccessKind::Float, false, offsetof(FDifficultySetting, TravelHygieneDays), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FDifficultySetting", "DifficultySettings", Properties, 7};
	return Struct;
}

FDifficultySetting UDatabaseAccess::GetDifficultySetting(FDifficultySetting_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FDifficultySetting>(GetGameDBFromWorldObject(WorldObject)->DifficultySettings, ID.GetIndex());
}

FEpitaphGroupsTabl::FEpitaphGroupsTabl(const EpitaphGroupsTableRow& Row)
	: StringID(ToDatabaseString(Row.StringID))
	, EpitaphGroup(ToDatabaseEnum<EEpitaphGroups>(Row.EpitaphGroup))
{
}

const FDatabaseAccessStruct& FEpitaphGroupsTabl::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"StringID", EDatabaseAccessKind::String, false, offsetof(FEpitaphGroupsTabl, StringID), "FString"},
		{"EpitaphGroup", EDatabaseAccessKind::Enum, false, offsetof(FEpitaphGroupsTabl, EpitaphGroup), "EEpitaphGroups", &GEEpitaphGroupsNames},
	};
	static const FDatabaseAccessStruct Struct = {"FEpitaphGroupsTabl", "EpitaphGroupsTable", Properties, 2};
	return Struct;
}

FEpitaphGroupsTabl UDatabaseAccess::GetEpitaphGroupsTabl(FEpitaphGroupsTabl_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FEpitaphGroupsTabl>(GetGameDBFromWorldObject(WorldObject)->EpitaphGroupsTable, ID.GetIndex());
}

FEventCategory::FEventCategory(const EventCategoriesRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, FallbackEvent(Row.FallbackEvent)
	, bEnabled(Row.Enabled)
	, StartingValueMin(Row.StartingValueMin)
	, StartingValueMax(Row.StartingValueMax)
	, bAllowBrokenDown(Row.AllowBrokenDown)
	, EasyScale(Row.EasyScale)
	, HardScale(Row.HardScale)
{
}

const FDatabaseAccessStruct& FEventCategory::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FEventCategory, Name), "FString"},
		{"FallbackEvent", EDatabaseAccessKind::Handle, false, offsetof(FEventCategory, FallbackEvent), "FGeneratedEventScript_ID"},
		{"bEnabled", EDatabaseAccessKind::Bool, false, offsetof(FEventCategory, bEnabled), "bool"},
		{"StartingValueMin", EDatabaseAccessKind::Int32, false, offsetof(FEventCategory, StartingValueMin), "int32"},
		{"StartingValueMax", EDatabaseAccessKind::Int32, false, offsetof(FEventCategory, StartingValueMax), "int32"},
		{"bAllowBrokenDown", EDatabaseAccessKind::Bool, false, offsetof(FEventCategory, bAllowBrokenDown), "bool"},
		{"EasyScale", EDatabaseAccessKind::Float, false, offsetof(FEventCategory, EasyScale), "float"},
		{"HardScale", EDatabaseAccessKind::Float, false, offsetof(FEventCategory, HardScale), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FEventCategory", "EventCategories", Properties, 8};
	return Struct;
}

FEventCategory UDatabaseAccess::GetEventCategory(FEventCategory_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FEventCategory>(GetGameDBFromWorldObject(WorldObject)->EventCategories, ID.GetIndex());
}

FGalleryItem::FGalleryItem(const GalleryItemsRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, Type(Row.Type)
	, bUnlockedByDefault(Row.UnlockedByDefault)
{
}

const FDatabaseAccessStruct& FGalleryItem::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FGalleryItem, Name), "FString"},
		{"Type", EDatabaseAccessKind::Handle, false, offsetof(FGalleryItem, Type), "FGalleryItemType_ID"},
		{"bUnlockedByDefault", EDatabaseAccessKind::Bool, false, offsetof(FGalleryItem, bUnlockedByDefault), "bool"},
	};
	static const FDatabaseAccessStruct Struct = {"FGalleryItem", "GalleryItems", Properties, 3};
	return Struct;
}

FGalleryItem UDatabaseAccess::GetGalleryItem(FGalleryItem_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FGalleryItem>(GetGameDBFromWorldObject(WorldObject)->GalleryItems, ID.GetIndex());
}

FGlobalContractModifierSetting::FGlobalContractModifierSetting(const GlobalContractModifierSettingsRow& Row)
	: DailyStatAdjustChangeType(Row.DailyStatAdjustChangeType)
{
}

const FDatabaseAccessStruct& FGlobalContractModifierSetting::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"DailyStatAdjustChangeType", EDatabaseAccessKind::Handle, false, offsetof(FGlobalContractModifierSetting, DailyStatAdjustChangeType), "FStatChangeType_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FGlobalContractModifierSetting", "GlobalContractModifierSettings", Properties, 1};
	return Struct;
}

FGlobalContractModifierSetting UDatabaseAccess::GetGlobalContractModifierSetting(const UObject* WorldObject)
{
	return FGlobalContractModifierSetting(GetGameDBFromWorldObject(WorldObject)->GlobalContractModifierSettings);
}

FGlobalDefault::FGlobalDefault(const GlobalDefaultsRow& Row)
	: EventStyle(Row.EventStyle)
{
}

const FDatabaseAccessStruct& FGlobalDefault::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"EventStyle", EDatabaseAccessKind::Handle, false, offsetof(FGlobalDefault, EventStyle), "FEventStyle_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FGlobalDefault", "GlobalDefaults", Properties, 1};
	return Struct;
}

FGlobalDefault UDatabaseAccess::GetGlobalDefault(const UObject* WorldObject)
{
	return FGlobalDefault(GetGameDBFromWorldObject(WorldObject)->GlobalDefaults);
}

FGlobalGoldFeverSetting::FGlobalGoldFeverSetting(const GlobalGoldFeverSettingsRow& Row)
	: Event(Row.Event)
	, TriggerLevel(Row.TriggerLevel)
{
}

const FDatabaseAccessStruct& FGlobalGoldFeverSetting::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Event", EDatabaseAccessKind::Handle, false, offsetof(FGlobalGoldFeverSetting, Event), "FGeneratedEventScript_ID"},
		{"TriggerLevel", EDatabaseAccessKind::Int32, false, offsetof(FGlobalGoldFeverSetting, TriggerLevel), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FGlobalGoldFeverSetting", "GlobalGoldFeverSettings", Properties, 2};
	return Struct;
}

FGlobalGoldFeverSetting UDatabaseAccess::GetGlobalGoldFeverSetting(const UObject* WorldObject)
{
	return FGlobalGoldFeverSetting(GetGameDBFromWorldObject(WorldObject)->GlobalGoldFeverSettings);
}

FGlobalNotificationSetting::FGlobalNotificationSetting(const GlobalNotificationSettingsRow& Row)
	: VAVCompleteStepProgressDescription(ToDatabaseText(Row.VAVCompleteStepProgressDescription))
{
}

const FDatabaseAccessStruct& FGlobalNotificationSetting::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"VAVCompleteStepProgressDescription", EDatabaseAccessKind::Text, false, offsetof(FGlobalNotificationSetting, VAVCompleteStepProgressDescription), "FText"},
	};
	static const FDatabaseAccessStruct Struct = {"FGlobalNotificationSetting", "GlobalNotificationSettings", Properties, 1};
	return Struct;
}

FGlobalNotificationSetting UDatabaseAccess::GetGlobalNotificationSetting(const UObject* WorldObject)
{
	return FGlobalNotificationSetting(GetGameDBFromWorldObject(WorldObject)->GlobalNotificationSettings);
}

FGlobalRestSetting::FGlobalRestSetting(const GlobalRestSettingsRow& Row)
	: StatChangeType(Row.StatChangeType)
{
}

const FDatabaseAccessStruct& FGlobalRestSetting::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"StatChangeType", EDatabaseAccessKind::Handle, false, offsetof(FGlobalRestSetting, StatChangeType), "FStatChangeType_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FGlobalRestSetting", "GlobalRestSettings", Properties, 1};
	return Struct;
}

FGlobalRestSetting UDatabaseAccess::GetGlobalRestSetting(const UObject* WorldObject)
{
	return FGlobalRestSetting(GetGameDBFromWorldObject(WorldObject)->GlobalRestSettings);
}

FGlobalSkillCheckSetting::FGlobalSkillCheckSetting(const GlobalSkillCheckSettingsRow& Row)
	: StatGainChangeType(Row.StatGainChangeType)
	, StatGainStreakbreakerFailModifier(Row.StatGainStreakbreakerFailModifier)
	, StatGainStreakbreakerSuccessModifier(Row.StatGainStreakbreakerSuccessModifier)
	, bApplyStreakbreakerToChanceOnSuccess(Row.ApplyStreakbreakerToChanceOnSuccess)
{
}

const FDatabaseAccessStruct& FGlobalSkillCheckSetting::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"StatGainChangeType", EDatabaseAccessKind::Handle, false, offsetof(FGlobalSkillCheckSetting, StatGainChangeType), "FStatChangeType_ID"},
		{"StatGainStreakbreakerFailModifier", EDatabaseAccessKind::Float, false, offsetof(FGlobalSkillCheckSetting, StatGainStreakbreakerFailModifier), "float"},
		{"StatGainStreakbreakerSuccessModifier", EDatabaseAccessKind::Float, false, offsetof(FGlobalSkillCheckSetting, StatGainStreakbreakerSuccessModifier), "float"},
		{"bApplyStreakbreakerToChanceOnSuccess", EDatabaseAccessKind::Bool, false, offsetof(FGlobalSkillCheckSetting, bApplyStreakbreakerToChanceOnSuccess), "bool"},
	};
	static const FDatabaseAccessStruct Struct = {"FGlobalSkillCheckSetting", "GlobalSkillCheckSettings", Properties, 4};
	return Struct;
}

FGlobalSkillCheckSetting UDatabaseAccess::GetGlobalSkillCheckSetting(const UObject* WorldObject)
{
	return FGlobalSkillCheckSetting(GetGameDBFromWorldObject(WorldObject)->GlobalSkillCheckSettings);
}

FGlobalStatChangeType::FGlobalStatChangeType(const GlobalStatChangeTypesRow& Row)
	: Dysentery(Row.Dysentery)
{
}

const FDatabaseAccessStruct& FGlobalStatChangeType::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Dysentery", EDatabaseAccessKind::Handle, false, offsetof(FGlobalStatChangeType, Dysentery), "FStatChangeType_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FGlobalStatChangeType", "GlobalStatChangeTypes", Properties, 1};
	return Struct;
}

FGlobalStatChangeType UDatabaseAccess::GetGlobalStatChangeType(const UObject* WorldObject)
{
	return FGlobalStatChangeType(GetGameDBFromWorldObject(WorldObject)->GlobalStatChangeTypes);
}

FGlobalTraitSetting::FGlobalTraitSetting(const GlobalTraitSettingsRow& Row)
	: WeightLimit(Row.WeightLimit)
	, WeightIncrease(Row.WeightIncrease)
	, StatChangeType(Row.StatChangeType)
	, StartupTraitPoints(Row.StartupTraitPoints)
{
}

const FDatabaseAccessStruct& FGlobalTraitSetting::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"WeightLimit", EDatabaseAccessKind::Int32, false, offsetof(FGlobalTraitSetting, WeightLimit), "int32"},
		{"WeightIncrease", EDatabaseAccessKind::Float, false, offsetof(FGlobalTraitSetting, WeightIncrease), "float"},
		{"StatChangeType", EDatabaseAccessKind::Handle, false, offsetof(FGlobalTraitSetting, StatChangeType), "FStatChangeType_ID"},
		{"StartupTraitPoints", EDatabaseAccessKind::Int32, false, offsetof(FGlobalTraitSetting, StartupTraitPoints), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FGlobalTraitSetting", "GlobalTraitSettings", Properties, 4};
	return Struct;
}

FGlobalTraitSetting UDatabaseAccess::GetGlobalTraitSetting(const UObject* WorldObject)
{
	return FGlobalTraitSetting(GetGameDBFromWorldObject(WorldObject)->GlobalTraitSettings);
}

FHuntingAnimal::FHuntingAnimal(const HuntingAnimalsRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, Visual(Row.Visual)
	, Speed(Row.Speed)
	, Food(Row.Food)
	, Pelts(Row.Pelts)
	, Score(Row.Score)
	, ObstacleCollisionRadius(Row.ObstacleCollisionRadius)
	, CollisionRadius(Row.CollisionRadius)
	, CollisionOffsetX(Row.CollisionOffsetX)
	, CollisionOffsetY(Row.CollisionOffsetY)
	, DeathMomentumTime(Row.DeathMomentumTime)
	, Health(Row.Health)
{
}

const FDatabaseAccessStruct& FHuntingAnimal::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FHuntingAnimal, Name), "FString"},
		{"Visual", EDatabaseAccessKind::Handle, false, offsetof(FHuntingAnimal, Visual), "FHuntingVisual_ID"},
		{"Speed", EDatabaseAccessKind::Float, false, offsetof(FHuntingAnimal, Speed), "float"},
		{"Food", EDatabaseAccessKind::Int32, false, offsetof(FHuntingAnimal, Food), "int32"},
		{"Pelts", EDatabaseAccessKind::Int32, false, offsetof(FHuntingAnimal, Pelts), "int32"},
		{"Score", EDatabaseAccessKind::Int32, false, offsetof(FHuntingAnimal, Score), "int32"},
		{"ObstacleCollisionRadius", EDatabaseAccessKind::Float, false, offsetof(FHuntingAnimal, ObstacleCollisionRadius), "float"},
		{"CollisionRadius", EDatabaseAccessKind::Float, false, offsetof(FHuntingAnimal, CollisionRadius), "float"},
		{"CollisionOffsetX", EDatabaseAccessKind::Float, false, offsetof(FHuntingAnimal, CollisionOffsetX), "float"},
		{"CollisionOffsetY", EDatabaseAccessKind::Float, false, offsetof(FHuntingAnimal, CollisionOffsetY), "float"},
		{"DeathMomentumTime", EDatabaseAccessKind::Float, false, offsetof(FHuntingAnimal, DeathMomentumTime), "float"},
		{"Health", EDatabaseAccessKind::Int32, false, offsetof(FHuntingAnimal, Health), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FHuntingAnimal", "HuntingAnimals", Properties, 12};
	return Struct;
}

FHuntingAnimal UDatabaseAccess::GetHuntingAnimal(FHuntingAnimal_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FHuntingAnimal>(GetGameDBFromWorldObject(WorldObject)->HuntingAnimals, ID.GetIndex());
}

FNotificationGroup::FNotificationGroup(const NotificationGroupsRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, StartDate(ToDatabaseString(Row.StartDate))
	, bIsUTC(Row.IsUTC)
	, Frequency(ToDatabaseEnum<EEventFrequency>(Row.Frequency))
	, FrequencyPeriod(Row.FrequencyPeriod)
{
}

const FDatabaseAccessStruct& FNotificationGroup::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FNotificationGroup, Name), "FString"},
		{"StartDate", EDatabaseAccessKind::String, false, offsetof(FNotificationGroup, StartDate), "FString"},
		{"bIsUTC", EDatabaseAccessKind::Bool, false, offsetof(FNotificationGroup, bIsUTC), "bool"},
		{"Frequency", EDatabaseAccessKind::Enum, false, offsetof(FNotificationGroup, Frequency), "EEventFrequency", &GEEventFrequencyNames},
		{"FrequencyPeriod", EDatabaseAccessKind::Int32, false, offsetof(FNotificationGroup, FrequencyPeriod), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FNotificationGroup", "NotificationGroups", Properties, 5};
	return Struct;
}

FNotificationGroup UDatabaseAccess::GetNotificationGroup(FNotificationGroup_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FNotificationGroup>(GetGameDBFromWorldObject(WorldObject)->NotificationGroups, ID.GetIndex());
}

FQuestVariable::FQuestVariable(const QuestVariablesRow& Row)
	: Quest(Row.Quest)
	, VariableName(ToDatabaseString(Row.VariableName))
{
}

const FDatabaseAccessStruct& FQuestVariable::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Quest", EDatabaseAccessKind::Handle, false, offsetof(FQuestVariable, Quest), "FQuest_ID"},
		{"VariableName", EDatabaseAccessKind::String, false, offsetof(FQuestVariable, VariableName), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FQuestVariable", "QuestVariables", Properties, 2};
	return Struct;
}

FQuestVariable UDatabaseAccess::GetQuestVariable(FQuestVariable_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FQuestVariable>(GetGameDBFromWorldObject(WorldObject)->QuestVariables, ID.GetIndex());
}

FRaftSpeedCurve::FRaftSpeedCurve(const RaftSpeedCurvesRow& Row)
	: Raft(Row.Raft)
	, Time(Row.Time)
	, Speed(Row.Speed)
{
}

const FDatabaseAccessStruct& FRaftSpeedCurve::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Raft", EDatabaseAccessKind::Handle, false, offsetof(FRaftSpeedCurve, Raft), "FRaft_ID"},
		{"Time", EDatabaseAccessKind::Int32, false, offsetof(FRaftSpeedCurve, Time), "int32"},
		{"Speed", EDatabaseAccessKind::Int32, false, offsetof(FRaftSpeedCurve, Speed), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FRaftSpeedCurve", "RaftSpeedCurves", Properties, 3};
	return Struct;
}

FRaftSpeedCurve UDatabaseAccess::GetRaftSpeedCurve(FRaftSpeedCurve_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FRaftSpeedCurve>(GetGameDBFromWorldObject(WorldObject)->RaftSpeedCurves, ID.GetIndex());
}

FRaftSpeedTimerMultiplier::FRaftSpeedTimerMultiplier(const RaftSpeedTimerMultipliersRow& Row)
	: Raft(Row.Raft)
	, StepIdx(Row.StepIdx)
	, SpeedTimerMultiplier(Row.SpeedTimerMultiplier)
{
}

const FDatabaseAccessStruct& FRaftSpeedTimerMultiplier::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Raft", EDatabaseAccessKind::Handle, false, offsetof(FRaftSpeedTimerMultiplier, Raft), "FRaft_ID"},
		{"StepIdx", EDatabaseAccessKind::Int32, false, offsetof(FRaftSpeedTimerMultiplier, StepIdx), "int32"},
		{"SpeedTimerMultiplier", EDatabaseAccessKind::Float, false, offsetof(FRaftSpeedTimerMultiplier, SpeedTimerMultiplier), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FRaftSpeedTimerMultiplier", "RaftSpeedTimerMultipliers", Properties, 3};
	return Struct;
}

FRaftSpeedTimerMultiplier UDatabaseAccess::GetRaftSpeedTimerMultiplier(FRaftSpeedTimerMultiplier_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FRaftSpeedTimerMultiplier>(GetGameDBFromWorldObject(WorldObject)->RaftSpeedTimerMultipliers, ID.GetIndex());
}

FRiverCaulkFilter::FRiverCaulkFilter(const RiverCaulkFiltersRow& Row)
	: Outcome(ToDatabaseEnum<ERiverCaulkOutcomes>(Row.Outcome))
	, Base(Row.Base)
	, BiasDepthMin(Row.BiasDepthMin)
	, BiasDepthMax(Row.BiasDepthMax)
	, BiasWidthMin(Row.BiasWidthMin)
	, BiasWidthMax(Row.BiasWidthMax)
	, BiasCurrentMin(Row.BiasCurrentMin)
	, BiasCurrentMax(Row.BiasCurrentMax)
	, ClipDepthMin(Row.ClipDepthMin)
	, ClipDepthMax(Row.ClipDepthMax)
{
}

const FDatabaseAccessStruct& FRiverCaulkFilter::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Outcome", EDatabaseAccessKind::Enum, false, offsetof(FRiverCaulkFilter, Outcome), "ERiverCaulkOutcomes", &GERiverCaulkOutcomesNames},
		{"Base", EDatabaseAccessKind::Float, false, offsetof(FRiverCaulkFilter, Base), "float"},
		{"BiasDepthMin", EDatabaseAccessKind::Float, false, offsetof(FRiverCaulkFilter, BiasDepthMin), "float"},
		{"BiasDepthMax", EDatabaseAccessKind::Float, false, offsetof(FRiverCaulkFilter, BiasDepthMax), "float"},
		{"BiasWidthMin", EDatabaseAccessKind::Float, false, offsetof(FRiverCaulkFilter, BiasWidthMin), "float"},
		{"BiasWidthMax", EDatabaseAccessKind::Float, false, offsetof(FRiverCaulkFilter, BiasWidthMax), "float"},
		{"BiasCurrentMin", EDatabaseAccessKind::Float, false, offsetof(FRiverCaulkFilter, BiasCurrentMin), "float"},
		{"BiasCurrentMax", EDatabaseAccessKind::Float, false, offsetof(FRiverCaulkFilter, BiasCurrentMax), "float"},
		{"ClipDepthMin", EDatabaseAccessKind::Float, false, offsetof(FRiverCaulkFilter, ClipDepthMin), "float"},
		{"ClipDepthMax", EDatabaseAccessKind::Float, false, offsetof(FRiverCaulkFilter, ClipDepthMax), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FRiverCaulkFilter", "RiverCaulkFilters", Properties, 10};
	return Struct;
}

FRiverCaulkFilter UDatabaseAccess::GetRiverCaulkFilter(FRiverCaulkFilter_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FRiverCaulkFilter>(GetGameDBFromWorldObject(WorldObject)->RiverCaulkFilters, ID.GetIndex());
}

FRiverCrossing::FRiverCrossing(const RiverCrossingsRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, MaxPelts(Row.MaxPelts)
	, FordPeltPercent(Row.FordPeltPercent)
	, CaulkPeltPercent(Row.CaulkPeltPercent)
	, FordUnpackPercent(Row.FordUnpackPercent)
	, CaulkUnpackPercent(Row.CaulkUnpackPercent)
	, FordDamagePercent(Row.FordDamagePercent)
	, CaulkDamagePercent(Row.CaulkDamagePercent)
	, FordSuccessPercent(Row.FordSuccessPercent)
	, CaulkSuccessPercent(Row.CaulkSuccessPercent)
	, FordWaitPercent(Row.FordWaitPercent)
	, CaulkWaitPercent(Row.CaulkWaitPercent)
	, MaxWaitDays(Row.MaxWaitDays)
	, DepthMax(Row.DepthMax)
	, DepthMin(Row.DepthMin)
	, DepthNoise(Row.DepthNoise)
	, CurrentMax(Row.CurrentMax)
	, CurrentMin(Row.CurrentMin)
	, CurrentNoise(Row.CurrentNoise)
	, CaulkEnterWaterTransitionStart(Row.CaulkEnterWaterTransitionStart)
	, CaulkEnterWaterTransitionEnd(Row.CaulkEnterWaterTransitionEnd)
	, FordTipOverDistance(Row.FordTipOverDistance)
	, CaulkSinkStartDistance(Row.CaulkSinkStartDistance)
	, CaulkOverturnDistance(Row.CaulkOverturnDistance)
	, CaulkExitWaterTransitionStart(Row.CaulkExitWaterTransitionStart)
	, Length(Row.Length)
	, RealLength(Row.RealLength)
	, Surface(ToDatabaseEnum<ERiverSurfaces>(Row.Surface))
	, WidthMin(Row.WidthMin)
	, WidthMax(Row.WidthMax)
{
}

const FDatabaseAccessStruct& FRiverCrossing::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FRiverCrossing, Name), "FString"},
		{"MaxPelts", EDatabaseAccessKind::Int32, false, offsetof(FRiverCrossing, MaxPelts), "int32"},
		{"FordPeltPercent", EDatabaseAccessKind::Float, false, offsetof(FRiverCrossing, FordPeltPercent), "float"},
		{"CaulkPeltPercent", EDatabaseAccessKind::Float, false, offsetof(FRiverCrossing, CaulkPeltPercent), "float"},
		{"FordUnpackPercent", EDatabaseAccessKind::Float, false, offsetof(FRiverCrossing, FordUnpackPercent), "float"},
		{"CaulkUnpackPercent", EDatabaseAccessKind::Float, false, offsetof(FRiverCrossing, CaulkUnpackPercent), "float"},
		{"FordDamagePercent", EDatabaseAccessKind::Float, false, offsetof(FRiverCrossing, FordDamagePercent), "float"},
		{"CaulkDamagePercent", EDatabaseAccessKind::Float, false, offsetof(FRiverCrossing, CaulkDamagePercent), "float"},
		{"FordSuccessPercent", EDatabaseAccessKind::Float, false, offsetof(FRiverCrossing, FordSuccessPercent), "float"},
		{"CaulkSuccessPercent", EDatabaseAccessKind::Float, false, offsetof(FRiverCrossing, CaulkSuccessPercent), "float"},
		{"FordWaitPercent", EDatabaseAccessKind::Float, false, offsetof(FRiverCrossing, FordWaitPercent), "float"},
		{"CaulkWaitPercent", EDatabaseAccessKind::Float, false, offsetof(FRiverCrossing, CaulkWaitPercent), "float"},
		{"MaxWaitDays", EDatabaseAccessKind::Float, false, offsetof(FRiverCrossing, MaxWaitDays), "float"},
		{"DepthMax", EDatabaseAccessKind::Float, false, offsetof(FRiverCrossing, DepthMax), "float"},
		{"DepthMin", EDatabaseAccessKind::Float, false, offsetof(FRiverCrossing, DepthMin), "float"},
		{"DepthNoise", EDatabaseAccessKind::Float, false, offsetof(FRiverCrossing, DepthNoise), "float"},
		{"CurrentMax", EDatabaseAccessKind::Float, false, offsetof(FRiverCrossing, CurrentMax), "float"},
		{"CurrentMin", EDatabaseAccessKind::Float, false, offsetof(FRiverCrossing, CurrentMin), "float"},
		{"CurrentNoise", EDatabaseAccessKind::Float, false, offsetof(FRiverCrossing, CurrentNoise), "float"},
		{"CaulkEnterWaterTransitionStart", EDatabaseAccessKind::Float, false, offsetof(FRiverCrossing, CaulkEnterWaterTransitionStart), "float"},
		{"CaulkEnterWaterTransitionEnd", EDatabaseAccessKind::Float, false, offsetof(FRiverCrossing, CaulkEnterWaterTransitionEnd), "float"},
		{"FordTipOverDistance", EDatabaseAccessKind::Float, false, offsetof(FRiverCrossing, FordTipOverDistance), "float"},
		{"CaulkSinkStartDistance", EDatabaseAccessKind::Float, false, offsetof(FRiverCrossing, CaulkSinkStartDistance), "float"},
		{"CaulkOverturnDistance", EDatabaseAccessKind::Float, false, offsetof(FRiverCrossing, CaulkOverturnDistance), "float"},
		{"CaulkExitWaterTransitionStart", EDatabaseAccessKind::Float, false, offsetof(FRiverCrossing, CaulkExitWaterTransitionStart), "float"},
		{"Length", EDatabaseAccessKind::Float, false, offsetof(FRiverCrossing, Length), "float"},
		{"RealLength", EDatabaseAccessKind::Float, false, offsetof(FRiverCrossing, RealLength), "float"},
		{"Surface", EDatabaseAccessKind::Enum, false, offsetof(FRiverCrossing, Surface), "ERiverSurfaces", &GERiverSurfacesNames},
		{"WidthMin", EDatabaseAccessKind::Float, false, offsetof(FRiverCrossing, WidthMin), "float"},
		{"WidthMax", EDatabaseAccessKind::Float, false, offsetof(FRiverCrossing, WidthMax), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FRiverCrossing", "RiverCrossings", Properties, 30};
	return Struct;
}

FRiverCrossing UDatabaseAccess::GetRiverCrossing(FRiverCrossing_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FRiverCrossing>(GetGameDBFromWorldObject(WorldObject)->RiverCrossings, ID.GetIndex());
}

FRiverCurrentRange::FRiverCurrentRange(const RiverCurrentRangesRow& Row)
	: Percent(Row.Percent)
	, Current(ToDatabaseEnum<ERiverCurrents>(Row.Current))
{
}

const FDatabaseAccessStruct& FRiverCurrentRange::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Percent", EDatabaseAccessKind::Int32, false, offsetof(FRiverCurrentRange, Percent), "int32"},
		{"Current", EDatabaseAccessKind::Enum, false, offsetof(FRiverCurrentRange, Current), "ERiverCurrents", &GERiverCurrentsNames},
	};
	static const FDatabaseAccessStruct Struct = {"FRiverCurrentRange", "RiverCurrentRanges", Properties, 2};
	return Struct;
}

FRiverCurrentRange UDatabaseAccess::GetRiverCurrentRange(FRiverCurrentRange_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FRiverCurrentRange>(GetGameDBFromWorldObject(WorldObject)->RiverCurrentRanges, ID.GetIndex());
}

FRiverFordFilter::FRiverFordFilter(const RiverFordFiltersRow& Row)
	: Outcome(ToDatabaseEnum<ERiverFordOutcomes>(Row.Outcome))
	, Base(Row.Base)
	, BiasDepthMin(Row.BiasDepthMin)
	, BiasDepthMax(Row.BiasDepthMax)
	, BiasWidthMin(Row.BiasWidthMin)
	, BiasWidthMax(Row.BiasWidthMax)
	, BiasCurrentMin(Row.BiasCurrentMin)
	, BiasCurrentMax(Row.BiasCurrentMax)
	, ClipDepthMin(Row.ClipDepthMin)
	, ClipDepthMax(Row.ClipDepthMax)
{
}

const FDatabaseAccessStruct& FRiverFordFilter::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Outcome", EDatabaseAccessKind::Enum, false, offsetof(FRiverFordFilter, Outcome), "ERiverFordOutcomes", &GERiverFordOutcomesNames},
		{"Base", EDatabaseAccessKind::Float, false, offsetof(FRiverFordFilter, Base), "float"},
		{"BiasDepthMin", EDatabaseAccessKind::Float, false, offsetof(FRiverFordFilter, BiasDepthMin), "float"},
		{"BiasDepthMax", EDatabaseAccessKind::Float, false, offsetof(FRiverFordFilter, BiasDepthMax), "float"},
		{"BiasWidthMin", EDatabaseAccessKind::Float, false, offsetof(FRiverFordFilter, BiasWidthMin), "float"},
		{"BiasWidthMax", EDatabaseAccessKind::Float, false, offsetof(FRiverFordFilter, BiasWidthMax), "float"},
		{"BiasCurrentMin", EDatabaseAccessKind::Float, false, offsetof(FRiverFordFilter, BiasCurrentMin), "float"},
		{"BiasCurrentMax", EDatabaseAccessKind::Float, false, offsetof(FRiverFordFilter, BiasCurrentMax), "float"},
		{"ClipDepthMin", EDatabaseAccessKind::Float, false, offsetof(FRiverFordFilter, ClipDepthMin), "float"},
		{"ClipDepthMax", EDatabaseAccessKind::Float, false, offsetof(FRiverFordFilter, ClipDepthMax), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FRiverFordFilter", "RiverFordFilters", Properties, 10};
	return Struct;
}

FRiverFordFilter UDatabaseAccess::GetRiverFordFilter(FRiverFordFilter_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FRiverFordFilter>(GetGameDBFromWorldObject(WorldObject)->RiverFordFilters, ID.GetIndex());
}

FScenarioCharacterStatuse::FScenarioCharacterStatuse(const ScenarioCharacterStatusesRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, bIsDead(Row.IsDead)
	, AbandonState(ToDatabaseEnum<EAbandonReasons>(Row.AbandonState))
{
}

const FDatabaseAccessStruct& FScenarioCharacterStatuse::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FScenarioCharacterStatuse, Name), "FString"},
		{"bIsDead", EDatabaseAccessKind::Bool, false, offsetof(FScenarioCharacterStatuse, bIsDead), "bool"},
		{"AbandonState", EDatabaseAccessKind::Enum, false, offsetof(FScenarioCharacterStatuse, AbandonState), "EAbandonReasons", &GEAbandonReasonsNames},
	};
	static const FDatabaseAccessStruct Struct = {"FScenarioCharacterStatuse", "ScenarioCharacterStatuses", Properties, 3};
	return Struct;
}

FScenarioCharacterStatuse UDatabaseAccess::GetScenarioCharacterStatuse(FScenarioCharacterStatuse_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FScenarioCharacterStatuse>(GetGameDBFromWorldObject(WorldObject)->ScenarioCharacterStatuses, ID.GetIndex());
}

FShop::FShop(const ShopsRow& Row)
	: Name(ToDatabaseText(Row.Name))
	, StartYear(Row.StartYear)
	, EndYear(Row.EndYear)
	, CostMultiply(Row.CostMultiply)
{
}

const FDatabaseAccessStruct& FShop::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Text, false, offsetof(FShop, Name), "FText"},
		{"StartYear", EDatabaseAccessKind::Int32, false, offsetof(FShop, StartYear), "int32"},
		{"EndYear", EDatabaseAccessKind::Int32, false, offsetof(FShop, EndYear), "int32"},
		{"CostMultiply", EDatabaseAccessKind::Float, false, offsetof(FShop, CostMultiply), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FShop", "Shops", Properties, 4};
	return Struct;
}

FShop UDatabaseAccess::GetShop(FShop_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FShop>(GetGameDBFromWorldObject(WorldObject)->Shops, ID.GetIndex());
}

FSkillCheckStatImprovementChance::FSkillCheckStatImprovementChance(const SkillCheckStatImprovementChancesRow& Row)
	: CurrentSkillLevel(Row.CurrentSkillLevel)
	, Difficulty(Row.Difficulty)
	, ChanceOnSuccess(Row.ChanceOnSuccess)
	, ChanceOnFail(Row.ChanceOnFail)
{
}

const FDatabaseAccessStruct& FSkillCheckStatImprovementChance::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"CurrentSkillLevel", EDatabaseAccessKind::Int32, false, offsetof(FSkillCheckStatImprovementChance, CurrentSkillLevel), "int32"},
		{"Difficulty", EDatabaseAccessKind::Handle, false, offsetof(FSkillCheckStatImprovementChance, Difficulty), "FSkillCheckDifficulty_ID"},
		{"ChanceOnSuccess", EDatabaseAccessKind::Float, false, offsetof(FSkillCheckStatImprovementChance, ChanceOnSuccess), "float"},
		{"ChanceOnFail", EDatabaseAccessKind::Float, false, offsetof(FSkillCheckStatImprovementChance, ChanceOnFail), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FSkillCheckStatImprovementChance", "SkillCheckStatImprovementChances", Properties, 4};
	return Struct;
}

FSkillCheckStatImprovementChance UDatabaseAccess::GetSkillCheckStatImprovementChance(FSkillCheckStatImprovementChance_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FSkillCheckStatImprovementChance>(GetGameDBFromWorldObject(WorldObject)->SkillCheckStatImprovementChances, ID.GetIndex());
}

FTravelDialogEvent::FTravelDialogEvent(const TravelDialogEventsRow& Row)
	: EventToPlay(Row.EventToPlay)
{
}

const FDatabaseAccessStruct& FTravelDialogEvent::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"EventToPlay", EDatabaseAccessKind::Handle, false, offsetof(FTravelDialogEvent, EventToPlay), "FGeneratedEventScript_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FTravelDialogEvent", "TravelDialogEvents", Properties, 1};
	return Struct;
}

FTravelDialogEvent UDatabaseAccess::GetTravelDialogEvent(FTravelDialogEvent_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FTravelDialogEvent>(GetGameDBFromWorldObject(WorldObject)->TravelDialogEvents, ID.GetIndex());
}

FWagonGrid::FWagonGrid(const WagonGridsRow& Row)
	: Name(Row.Name)
	, X(Row.X)
	, Y(Row.Y)
{
}

const FDatabaseAccessStruct& FWagonGrid::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Handle, false, offsetof(FWagonGrid, Name), "FWagonGridName_ID"},
		{"X", EDatabaseAccessKind::Int32, false, offsetof(FWagonGrid, X), "int32"},
		{"Y", EDatabaseAccessKind::Int32, false, offsetof(FWagonGrid, Y), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FWagonGrid", "WagonGrids", Properties, 3};
	return Struct;
}

FWagonGrid UDatabaseAccess::GetWagonGrid(FWagonGrid_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FWagonGrid>(GetGameDBFromWorldObject(WorldObject)->WagonGrids, ID.GetIndex());
}

FContractBountyCondition::FContractBountyCondition(const ContractBountyConditionsRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, ConditionSet(Row.ConditionSet)
	, ConditionType(ToDatabaseEnum<EContractBountyConditionType>(Row.ConditionType))
	, ArgInt1(Row.ArgInt1)
	, ArgInt2(Row.ArgInt2)
	, ArgInt3(Row.ArgInt3)
	, ArgStr1(ToDatabaseString(Row.ArgStr1))
	, ArgStr2(ToDatabaseString(Row.ArgStr2))
{
}

const FDatabaseAccessStruct& FContractBountyCondition::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FContractBountyCondition, Name), "FString"},
		{"ConditionSet", EDatabaseAccessKind::Handle, false, offsetof(FContractBountyCondition, ConditionSet), "FContractBountyConditionSet_ID"},
		{"ConditionType", EDatabaseAccessKind::Enum, false, offsetof(FContractBountyCondition, ConditionType), "EContractBountyConditionType", &GEContractBountyConditionTypeNames},
		{"ArgInt1", EDatabaseAccessKind::Int32, false, offsetof(FContractBountyCondition, ArgInt1), "int32"},
		{"ArgInt2", EDatabaseAccessKind::Int32, false, offsetof(FContractBountyCondition, ArgInt2), "int32"},
		{"ArgInt3", EDatabaseAccessKind::Int32, false, offsetof(FContractBountyCondition, ArgInt3), "int32"},
		{"ArgStr1", EDatabaseAccessKind::String, false, offsetof(FContractBountyCondition, ArgStr1), "FString"},
		{"ArgStr2", EDatabaseAccessKind::String, false, offsetof(FContractBountyCondition, ArgStr2), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FContractBountyCondition", "ContractBountyConditions", Properties, 8};
	return Struct;
}

FContractBountyCondition UDatabaseAccess::GetContractBountyCondition(FContractBountyCondition_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FContractBountyCondition>(GetGameDBFromWorldObject(WorldObject)->ContractBountyConditions, ID.GetIndex());
}

FContractModifier::FContractModifier(const ContractModifiersRow& Row)
	: Contract(Row.Contract)
	, Modifier(ToDatabaseEnum<EContractModifierType>(Row.Modifier))
	, ArgInt1(Row.ArgInt1)
	, ArgInt2(Row.ArgInt2)
	, ArgInt3(Row.ArgInt3)
	, ArgStr1(ToDatabaseString(Row.ArgStr1))
	, ArgStr2(ToDatabaseString(Row.ArgStr2))
{
}

const FDatabaseAccessStruct& FContractModifier::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Contract", EDatabaseAccessKind::Handle, false, offsetof(FContractModifier, Contract), "FContractModifierSet_ID"},
		{"Modifier", EDatabaseAccessKind::Enum, false, offsetof(FContractModifier, Modifier), "EContractModifierType", &GEContractModifierTypeNames},
		{"ArgInt1", EDatabaseAccessKind::Int32, false, offsetof(FContractModifier, ArgInt1), "int32"},
		{"ArgInt2", EDatabaseAccessKind::Int32, false, offsetof(FContractModifier, ArgInt2), "int32"},
		{"ArgInt3", EDatabaseAccessKind::Int32, false, offsetof(FContractModifier, ArgInt3), "int32"},
		{"ArgStr1", EDatabaseAccessKind::String, false, offsetof(FContractModifier, ArgStr1), "FString"},
		{"ArgStr2", EDatabaseAccessKind::String, false, offsetof(FContractModifier, ArgStr2), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FContractModifier", "ContractModifiers", Properties, 7};
	return Struct;
}

FContractModifier UDatabaseAccess::GetContractModifier(FContractModifier_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FContractModifier>(GetGameDBFromWorldObject(WorldObject)->ContractModifiers, ID.GetIndex());
}

FDebugEvent::FDebugEvent(const DebugEventsRow& Row)
	: Name(Row.Name)
	, Type(Row.Type)
	, Profile(ToDatabaseString(Row.Profile))
{
}

const FDatabaseAccessStruct& FDebugEvent::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Handle, false, offsetof(FDebugEvent, Name), "FGeneratedEventScript_ID"},
		{"Type", EDatabaseAccessKind::Handle, false, offsetof(FDebugEvent, Type), "FDebugEventType_ID"},
		{"Profile", EDatabaseAccessKind::String, false, offsetof(FDebugEvent, Profile), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FDebugEvent", "DebugEvents", Properties, 3};
	return Struct;
}

FDebugEvent UDatabaseAccess::GetDebugEvent(FDebugEvent_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FDebugEvent>(GetGameDBFromWorldObject(WorldObject)->DebugEvents, ID.GetIndex());
}

FEventTagFilterGroup::FEventTagFilterGroup(const EventTagFilterGroupsRow& Row)
	: Name(Row.Name)
	, EventTag(Row.EventTag)
	, bIsRequired(Row.IsRequired)
{
}

const FDatabaseAccessStruct& FEventTagFilterGroup::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Handle, false, offsetof(FEventTagFilterGroup, Name), "FEventTagFilterGroupName_ID"},
		{"EventTag", EDatabaseAccessKind::Handle, false, offsetof(FEventTagFilterGroup, EventTag), "FEventTag_ID"},
		{"bIsRequired", EDatabaseAccessKind::Bool, false, offsetof(FEventTagFilterGroup, bIsRequired), "bool"},
	};
	static const FDatabaseAccessStruct Struct = {"FEventTagFilterGroup", "EventTagFilterGroups", Properties, 3};
	return Struct;
}

FEventTagFilterGroup UDatabaseAccess::GetEventTagFilterGroup(FEventTagFilterGroup_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FEventTagFilterGroup>(GetGameDBFromWorldObject(WorldObject)->EventTagFilterGroups, ID.GetIndex());
}

FGlobalGalleryItem::FGlobalGalleryItem(const GlobalGalleryItemsRow& Row)
	: DefaultVisualFilter(Row.DefaultVisualFilter)
{
}

const FDatabaseAccessStruct& FGlobalGalleryItem::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"DefaultVisualFilter", EDatabaseAccessKind::Handle, false, offsetof(FGlobalGalleryItem, DefaultVisualFilter), "FGalleryItem_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FGlobalGalleryItem", "GlobalGalleryItems", Properties, 1};
	return Struct;
}

FGlobalGalleryItem UDatabaseAccess::GetGlobalGalleryItem(const UObject* WorldObject)
{
	return FGlobalGalleryItem(GetGameDBFromWorldObject(WorldObject)->GlobalGalleryItems);
}

FLocationService::FLocationService(const LocationServicesRow& Row)
	: Name(ToDatabaseText(Row.Name))
	, ButtonVisual(ToDatabaseString(Row.ButtonVisual))
	, Breadcrumb(ToDatabaseEnum<ETalkEventType>(Row.Breadcrumb))
{
}

const FDatabaseAccessStruct& FLocationService::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Text, false, offsetof(FLocationService, Name), "FText"},
		{"ButtonVisual", EDatabaseAccessKind::String, false, offsetof(FLocationService, ButtonVisual), "FString"},
		{"Breadcrumb", EDatabaseAccessKind::Enum, false, offsetof(FLocationService, Breadcrumb), "ETalkEventType", &GETalkEventTypeNames},
	};
	static const FDatabaseAccessStruct Struct = {"FLocationService", "LocationServices", Properties, 3};
	return Struct;
}

FLocationService UDatabaseAccess::GetLocationService(FLocationService_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FLocationService>(GetGameDBFromWorldObject(WorldObject)->LocationServices, ID.GetIndex());
}

FPace::FPace(const PacesRow& Row)
	: Name(ToDatabaseEnum<EPaceTypes>(Row.Name))
	, Text(ToDatabaseText(Row.Text))
	, StartHour(Row.StartHour)
	, StartMinute(Row.StartMinute)
	, EndHour(Row.EndHour)
	, EndMinute(Row.EndMinute)
	, StaminaGainPercent(Row.StaminaGainPercent)
	, StaminaStarvingAdjustPercent(Row.StaminaStarvingAdjustPercent)
	, MinSpeedMPH(Row.MinSpeedMPH)
	, MaxSpeedMPH(Row.MaxSpeedMPH)
	, OxenExhaustionPercent(Row.OxenExhaustionPercent)
	, WagonWearValue(Row.WagonWearValue)
{
}

const FDatabaseAccessStruct& FPace::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Enum, false, offsetof(FPace, Name), "EPaceTypes", &GEPaceTypesNames},
		{"Text", EDatabaseAccessKind::Text, false, offsetof(FPace, Text), "FText"},
		{"StartHour", EDatabaseAccessKind::Int32, false, offsetof(FPace, StartHour), "int32"},
		{"StartMinute", EDatabaseAccessKind::Int32, false, offsetof(FPace, StartMinute), "int32"},
		{"EndHour", EDatabaseAccessKind::Int32, false, offsetof(FPace, EndHour), "int32"},
		{"EndMinute", EDatabaseAccessKind::Int32, false, offsetof(FPace, EndMinute), "int32"},
		{"StaminaGainPercent", EDatabaseAccessKind::Float, false, offsetof(FPace, StaminaGainPercent), "float"},
		{"StaminaStarvingAdjustPercent", EDatabaseAccessKind::Float, false, offsetof(FPace, StaminaStarvingAdjustPercent), "float"},
		{"MinSpeedMPH", EDatabaseAccessKind::Float, false, offsetof(FPace, MinSpeedMPH), "float"},
		{"MaxSpeedMPH", EDatabaseAccessKind::Float, false, offsetof(FPace, MaxSpeedMPH), "float"},
		{"OxenExhaustionPercent", EDatabaseAccessKind::Float, false, offsetof(FPace, OxenExhaustionPercent), "float"},
		{"WagonWearValue", EDatabaseAccessKind::Float, false, offsetof(FPace, WagonWearValue), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FPace", "Paces", Properties, 12};
	return Struct;
}

FPace UDatabaseAccess::GetPace(FPace_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FPace>(GetGameDBFromWorldObject(WorldObject)->Paces, ID.GetIndex());
}

FQuestStartEvent::FQuestStartEvent(const QuestStartEventsRow& Row)
	: Quest(Row.Quest)
	, StartEvent(Row.StartEvent)
{
}

const FDatabaseAccessStruct& FQuestStartEvent::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Quest", EDatabaseAccessKind::Handle, false, offsetof(FQuestStartEvent, Quest), "FQuest_ID"},
		{"StartEvent", EDatabaseAccessKind::Handle, false, offsetof(FQuestStartEvent, StartEvent), "FGeneratedEventScript_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FQuestStartEvent", "QuestStartEvents", Properties, 2};
	return Struct;
}

FQuestStartEvent UDatabaseAccess::GetQuestStartEvent(FQuestStartEvent_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FQuestStartEvent>(GetGameDBFromWorldObject(WorldObject)->QuestStartEvents, ID.GetIndex());
}

FRation::FRation(const RationsRow& Row)
	: Name(ToDatabaseEnum<ERationTypes>(Row.Name))
	, Text(ToDatabaseText(Row.Text))
	, FoodPerDay(Row.FoodPerDay)
	, MoraleLossMin(Row.MoraleLossMin)
	, MoraleLossMax(Row.MoraleLossMax)
{
}

const FDatabaseAccessStruct& FRation::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Enum, false, offsetof(FRation, Name), "ERationTypes", &GERationTypesNames},
		{"Text", EDatabaseAccessKind::Text, false, offsetof(FRation, Text), "FText"},
		{"FoodPerDay", EDatabaseAccessKind::Int32, false, offsetof(FRation, FoodPerDay), "int32"},
		{"MoraleLossMin", EDatabaseAccessKind::Float, false, offsetof(FRation, MoraleLossMin), "float"},
		{"MoraleLossMax", EDatabaseAccessKind::Float, false, offsetof(FRation, MoraleLossMax), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FRation", "Rations", Properties, 5};
	return Struct;
}

FRation UDatabaseAccess::GetRation(FRation_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FRation>(GetGameDBFromWorldObject(WorldObject)->Rations, ID.GetIndex());
}

FRiverCurrentDisplayName::FRiverCurrentDisplayName(const RiverCurrentDisplayNamesRow& Row)
	: Current(ToDatabaseEnum<ERiverCurrents>(Row.Current))
	, DisplayName(ToDatabaseText(Row.DisplayName))
{
}

const FDatabaseAccessStruct& FRiverCurrentDisplayName::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Current", EDatabaseAccessKind::Enum, false, offsetof(FRiverCurrentDisplayName, Current), "ERiverCurrents", &GERiverCurrentsNames},
		{"DisplayName", EDatabaseAccessKind::Text, false, offsetof(FRiverCurrentDisplayName, DisplayName), "FText"},
	};
	static const FDatabaseAccessStruct Struct = {"FRiverCurrentDisplayName", "RiverCurrentDisplayNames", Properties, 2};
	return Struct;
}

FRiverCurrentDisplayName UDatabaseAccess::GetRiverCurrentDisplayName(FRiverCurrentDisplayName_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FRiverCurrentDisplayName>(GetGameDBFromWorldObject(WorldObject)->RiverCurrentDisplayNames, ID.GetIndex());
}

FRiverSurfaceDisplayName::FRiverSurfaceDisplayName(const RiverSurfaceDisplayNamesRow& Row)
	: Current(ToDatabaseEnum<ERiverSurfaces>(Row.Current))
	, DisplayName(ToDatabaseText(Row.DisplayName))
{
}

const FDatabaseAccessStruct& FRiverSurfaceDisplayName::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Current", EDatabaseAccessKind::Enum, false, offsetof(FRiverSurfaceDisplayName, Current), "ERiverSurfaces", &GERiverSurfacesNames},
		{"DisplayName", EDatabaseAccessKind::Text, false, offsetof(FRiverSurfaceDisplayName, DisplayName), "FText"},
	};
	static const FDatabaseAccessStruct Struct = {"FRiverSurfaceDisplayName", "RiverSurfaceDisplayNames", Properties, 2};
	return Struct;
}

FRiverSurfaceDisplayName UDatabaseAccess::GetRiverSurfaceDisplayName(FRiverSurfaceDisplayName_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FRiverSurfaceDisplayName>(GetGameDBFromWorldObject(WorldObject)->RiverSurfaceDisplayNames, ID.GetIndex());
}

FSettingsDefault::FSettingsDefault(const SettingsDefaultsRow& Row)
	: Section(ToDatabaseEnum<ESettingsSections>(Row.Section))
	, Key(ToDatabaseEnum<ESettingsKeys>(Row.Key))
	, Value(ToDatabaseString(Row.Value))
{
}

const FDatabaseAccessStruct& FSettingsDefault::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Section", EDatabaseAccessKind::Enum, false, offsetof(FSettingsDefault, Section), "ESettingsSections", &GESettingsSectionsNames},
		{"Key", EDatabaseAccessKind::Enum, false, offsetof(FSettingsDefault, Key), "ESettingsKeys", &GESettingsKeysNames},
		{"Value", EDatabaseAccessKind::String, false, offsetof(FSettingsDefault, Value), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FSettingsDefault", "SettingsDefaults", Properties, 3};
	return Struct;
}

FSettingsDefault UDatabaseAccess::GetSettingsDefault(FSettingsDefault_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FSettingsDefault>(GetGameDBFromWorldObject(WorldObject)->SettingsDefaults, ID.GetIndex());
}

FStatSetting::FStatSetting(const StatSettingsRow& Row)
	: Name(ToDatabaseEnum<EStats>(Row.Name))
	, DefaultValue(Row.DefaultValue)
	, MaxLowest(Row.MaxLowest)
	, bDefaultReveal(Row.DefaultReveal)
{
}

const FDatabaseAccessStruct& FStatSetting::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Enum, false, offsetof(FStatSetting, Name), "EStats", &GEStatsNames},
		{"DefaultValue", EDatabaseAccessKind::Float, false, offsetof(FStatSetting, DefaultValue), "float"},
		{"MaxLowest", EDatabaseAccessKind::Float, false, offsetof(FStatSetting, MaxLowest), "float"},
		{"bDefaultReveal", EDatabaseAccessKind::Bool, false, offsetof(FStatSetting, bDefaultReveal), "bool"},
	};
	static const FDatabaseAccessStruct Struct = {"FStatSetting", "StatSettings", Properties, 4};
	return Struct;
}

FStatSetting UDatabaseAccess::GetStatSetting(FStatSetting_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FStatSetting>(GetGameDBFromWorldObject(WorldObject)->StatSettings, ID.GetIndex());
}

FTraitEvolutionConfig::FTraitEvolutionConfig(const TraitEvolutionConfigsRow& Row)
	: EvolutionaryTrait(ToDatabaseEnum<ETraits>(Row.EvolutionaryTrait))
	, Trait(ToDatabaseEnum<ETraits>(Row.Trait))
	, EvolutionChance1(Row.EvolutionChance1)
	, EvolutionChance2(Row.EvolutionChance2)
	, EvolutionChance3(Row.EvolutionChance3)
	, EvolutionChance4(Row.EvolutionChance4)
	, Arg1(Row.Arg1)
	, Arg2(Row.Arg2)
{
}

const FDatabaseAccessStruct& FTraitEvolutionConfig::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"EvolutionaryTrait", EDatabaseAccessKind::Enum, false, offsetof(FTraitEvolutionConfig, EvolutionaryTrait), "ETraits", &GETraitsNames},
		{"Trait", EDatabaseAccessKind::Enum, false, offsetof(FTraitEvolutionConfig, Trait), "ETraits", &GETraitsNames},
		{"EvolutionChance1", EDatabaseAccessKind::Int32, true, offsetof(FTraitEvolutionConfig, EvolutionChance1), "int32"},
		{"EvolutionChance2", EDatabaseAccessKind::Int32, true, offsetof(FTraitEvolutionConfig, EvolutionChance2), "int32"},
		{"EvolutionChance3", EDatabaseAccessKind::Int32, true, offsetof(FTraitEvolutionConfig, EvolutionChance3), "int32"},
		{"EvolutionChance4", EDatabaseAccessKind::Int32, true, offsetof(FTraitEvolutionConfig, EvolutionChance4), "int32"},
		{"Arg1", EDatabaseAccessKind::Int32, false, offsetof(FTraitEvolutionConfig, Arg1), "int32"},
		{"Arg2", EDatabaseAccessKind::Int32, false, offsetof(FTraitEvolutionConfig, Arg2), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FTraitEvolutionConfig", "TraitEvolutionConfigs", Properties, 8};
	return Struct;
}

FTraitEvolutionConfig UDatabaseAccess::GetTraitEvolutionConfig(FTraitEvolutionConfig_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FTraitEvolutionConfig>(GetGameDBFromWorldObject(WorldObject)->TraitEvolutionConfigs, ID.GetIndex());
}

FTraitExclusion::FTraitExclusion(const TraitExclusionsRow& Row)
	: Name(ToDatabaseEnum<ETraits>(Row.Name))
	, Excludes(ToDatabaseEnum<ETraits>(Row.Excludes))
{
}

const FDatabaseAccessStruct& FTraitExclusion::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Enum, false, offsetof(FTraitExclusion, Name), "ETraits", &GETraitsNames},
		{"Excludes", EDatabaseAccessKind::Enum, false, offsetof(FTraitExclusion, Excludes), "ETraits", &GETraitsNames},
	};
	static const FDatabaseAccessStruct Struct = {"FTraitExclusion", "TraitExclusions", Properties, 2};
	return Struct;
}

FTraitExclusion UDatabaseAccess::GetTraitExclusion(FTraitExclusion_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FTraitExclusion>(GetGameDBFromWorldObject(WorldObject)->TraitExclusions, ID.GetIndex());
}

FWeatherProfile::FWeatherProfile(const WeatherProfilesRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, WeatherCategory(Row.WeatherCategory)
	, WeatherCondition(ToDatabaseEnum<EWeatherCondition>(Row.WeatherCondition))
	, SpecificEventTriggerChance(Row.SpecificEventTriggerChance)
{
}

const FDatabaseAccessStruct& FWeatherProfile::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FWeatherProfile, Name), "FString"},
		{"WeatherCategory", EDatabaseAccessKind::Handle, false, offsetof(FWeatherProfile, WeatherCategory), "FWeatherCategory_ID"},
		{"WeatherCondition", EDatabaseAccessKind::Enum, false, offsetof(FWeatherProfile, WeatherCondition), "EWeatherCondition", &GEWeatherConditionNames},
		{"SpecificEventTriggerChance", EDatabaseAccessKind::Float, false, offsetof(FWeatherProfile, SpecificEventTriggerChance), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FWeatherProfile", "WeatherProfiles", Properties, 4};
	return Struct;
}

FWeatherProfile UDatabaseAccess::GetWeatherProfile(FWeatherProfile_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FWeatherProfile>(GetGameDBFromWorldObject(WorldObject)->WeatherProfiles, ID.GetIndex());
}

FWeatherSpecificEvent::FWeatherSpecificEvent(const WeatherSpecificEventsRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, GeneratedEventScript(Row.GeneratedEventScript)
	, WeatherCategory(Row.WeatherCategory)
	, bLastEvent(Row.LastEvent)
{
}

const FDatabaseAccessStruct& FWeatherSpecificEvent::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FWeatherSpecificEvent, Name), "FString"},
		{"GeneratedEventScript", EDatabaseAccessKind::Handle, false, offsetof(FWeatherSpecificEvent, GeneratedEventScript), "FGeneratedEventScript_ID"},
		{"WeatherCategory", EDatabaseAccessKind::Handle, false, offsetof(FWeatherSpecificEvent, WeatherCategory), "FWeatherCategory_ID"},
		{"bLastEvent", EDatabaseAccessKind::Bool, false, offsetof(FWeatherSpecificEvent, bLastEvent), "bool"},
	};
	static const FDatabaseAccessStruct Struct = {"FWeatherSpecificEvent", "WeatherSpecificEvents", Properties, 4};
	return Struct;
}

FWeatherSpecificEvent UDatabaseAccess::GetWeatherSpecificEvent(FWeatherSpecificEvent_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FWeatherSpecificEvent>(GetGameDBFromWorldObject(WorldObject)->WeatherSpecificEvents, ID.GetIndex());
}

FCharacterVisualDetail::FCharacterVisualDetail(const CharacterVisualDetailsRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, Gender(ToDatabaseEnum<EGender>(Row.Gender))
	, Ethnicity(ToDatabaseEnum<EEthnicity>(Row.Ethnicity))
	, People(ToDatabaseEnum<EPeoples>(Row.People))
{
}

const FDatabaseAccessStruct& FCharacterVisualDetail::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FCharacterVisualDetail, Name), "FString"},
		{"Gender", EDatabaseAccessKind::Enum, false, offsetof(FCharacterVisualDetail, Gender), "EGender", &GEGenderNames},
		{"Ethnicity", EDatabaseAccessKind::Enum, false, offsetof(FCharacterVisualDetail, Ethnicity), "EEthnicity", &GEEthnicityNames},
		{"People", EDatabaseAccessKind::Enum, false, offsetof(FCharacterVisualDetail, People), "EPeoples", &GEPeoplesNames},
	};
	static const FDatabaseAccessStruct Struct = {"FCharacterVisualDetail", "CharacterVisualDetails", Properties, 4};
	return Struct;
}

FCharacterVisualDetail UDatabaseAccess::GetCharacterVisualDetail(FCharacterVisualDetail_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FCharacterVisualDetail>(GetGameDBFromWorldObject(WorldObject)->CharacterVisualDetails, ID.GetIndex());
}

FDebugCharacterStatusStat::FDebugCharacterStatusStat(const DebugCharacterStatusStatsRow& Row)
	: Name(Row.Name)
	, Stat(ToDatabaseEnum<EStats>(Row.Stat))
	, Ratio(Row.Ratio)
{
}

const FDatabaseAccessStruct& FDebugCharacterStatusStat::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Handle, false, offsetof(FDebugCharacterStatusStat, Name), "FDebugCharacterStatus_ID"},
		{"Stat", EDatabaseAccessKind::Enum, false, offsetof(FDebugCharacterStatusStat, Stat), "EStats", &GEStatsNames},
		{"Ratio", EDatabaseAccessKind::Float, false, offsetof(FDebugCharacterStatusStat, Ratio), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FDebugCharacterStatusStat", "DebugCharacterStatusStats", Properties, 3};
	return Struct;
}

FDebugCharacterStatusStat UDatabaseAccess::GetDebugCharacterStatusStat(FDebugCharacterStatusStat_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FDebugCharacterStatusStat>(GetGameDBFromWorldObject(WorldObject)->DebugCharacterStatusStats, ID.GetIndex());
}

FEventCategoryEvent::FEventCategoryEvent(const EventCategoryEventsRow& Row)
	: Category(Row.Category)
	, EventToPlay(Row.EventToPlay)
	, FirstYearAvailable(Row.FirstYearAvailable)
	, LastYearAvailable(Row.LastYearAvailable)
	, ExecutionLimit(Row.ExecutionLimit)
	, ExecutionLimitEasy(Row.ExecutionLimitEasy)
	, ExecutionLimitHard(Row.ExecutionLimitHard)
	, bAllowBrokenDown(Row.AllowBrokenDown)
{
}

const FDatabaseAccessStruct& FEventCategoryEvent::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Category", EDatabaseAccessKind::Handle, false, offsetof(FEventCategoryEvent, Category), "FEventCategory_ID"},
		{"EventToPlay", EDatabaseAccessKind::Handle, false, offsetof(FEventCategoryEvent, EventToPlay), "FGeneratedEventScript_ID"},
		{"FirstYearAvailable", EDatabaseAccessKind::Int32, false, offsetof(FEventCategoryEvent, FirstYearAvailable), "int32"},
		{"LastYearAvailable", EDatabaseAccessKind::Int32, false, offsetof(FEventCategoryEvent, LastYearAvailable), "int32"},
		{"ExecutionLimit", EDatabaseAccessKind::Int32, false, offsetof(FEventCategoryEvent, ExecutionLimit), "int32"},
		{"ExecutionLimitEasy", EDatabaseAccessKind::Int32, false, offsetof(FEventCategoryEvent, ExecutionLimitEasy), "int32"},
		{"ExecutionLimitHard", EDatabaseAccessKind::Int32, false, offsetof(FEventCategoryEvent, ExecutionLimitHard), "int32"},
		{"bAllowBrokenDown", EDatabaseAccessKind::Bool, false, offsetof(FEventCategoryEvent, bAllowBrokenDown), "bool"},
	};
	static const FDatabaseAccessStruct Struct = {"FEventCategoryEvent", "EventCategoryEvents", Properties, 8};
	return Struct;
}

FEventCategoryEvent UDatabaseAccess::GetEventCategoryEvent(FEventCategoryEvent_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FEventCategoryEvent>(GetGameDBFromWorldObject(WorldObject)->EventCategoryEvents, ID.GetIndex());
}

FGlobalCamera::FGlobalCamera(const GlobalCamerasRow& Row)
	: TravelCamera(Row.TravelCamera)
	, BrokenDownCamera(Row.BrokenDownCamera)
	, TravelLearpEasing(ToDatabaseEnum<ECameraEasing>(Row.TravelLearpEasing))
	, TravelLerpTime(Row.TravelLerpTime)
{
}

const FDatabaseAccessStruct& FGlobalCamera::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"TravelCamera", EDatabaseAccessKind::Handle, false, offsetof(FGlobalCamera, TravelCamera), "FCameraType_ID"},
		{"BrokenDownCamera", EDatabaseAccessKind::Handle, false, offsetof(FGlobalCamera, BrokenDownCamera), "FCameraType_ID"},
		{"TravelLearpEasing", EDatabaseAccessKind::Enum, false, offsetof(FGlobalCamera, TravelLearpEasing), "ECameraEasing", &GECameraEasingNames},
		{"TravelLerpTime", EDatabaseAccessKind::Float, false, offsetof(FGlobalCamera, TravelLerpTime), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FGlobalCamera", "GlobalCameras", Properties, 4};
	return Struct;
}

FGlobalCamera UDatabaseAccess::GetGlobalCamera(const UObject* WorldObject)
{
	return FGlobalCamera(GetGameDBFromWorldObject(WorldObject)->GlobalCameras);
}

FGuidebookChapter::FGuidebookChapter(const GuidebookChaptersRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, DisplayName(ToDatabaseText(Row.DisplayName))
	, Tab(ToDatabaseEnum<EGuidebookChapterTab>(Row.Tab))
	, PageType(ToDatabaseEnum<EGuidebookPageTypes>(Row.PageType))
	, Order(Row.Order)
{
}

const FDatabaseAccessStruct& FGuidebookChapter::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FGuidebookChapter, Name), "FString"},
		{"DisplayName", EDatabaseAccessKind::Text, false, offsetof(FGuidebookChapter, DisplayName), "FText"},
		{"Tab", EDatabaseAccessKind::Enum, false, offsetof(FGuidebookChapter, Tab), "EGuidebookChapterTab", &GEGuidebookChapterTabNames},
		{"PageType", EDatabaseAccessKind::Enum, false, offsetof(FGuidebookChapter, PageType), "EGuidebookPageTypes", &GEGuidebookPageTypesNames},
		{"Order", EDatabaseAccessKind::Int32, false, offsetof(FGuidebookChapter, Order), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FGuidebookChapter", "GuidebookChapters", Properties, 5};
	return Struct;
}

FGuidebookChapter UDatabaseAccess::GetGuidebookChapter(FGuidebookChapter_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FGuidebookChapter>(GetGameDBFromWorldObject(WorldObject)->GuidebookChapters, ID.GetIndex());
}

FHuntingAnimalsGroupMember::FHuntingAnimalsGroupMember(const HuntingAnimalsGroupMembersRow& Row)
	: Group(Row.Group)
	, Animal(Row.Animal)
{
}

const FDatabaseAccessStruct& FHuntingAnimalsGroupMember::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Group", EDatabaseAccessKind::Handle, false, offsetof(FHuntingAnimalsGroupMember, Group), "FHuntingAnimalsGroup_ID"},
		{"Animal", EDatabaseAccessKind::Handle, false, offsetof(FHuntingAnimalsGroupMember, Animal), "FHuntingAnimal_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FHuntingAnimalsGroupMember", "HuntingAnimalsGroupMembers", Properties, 2};
	return Struct;
}

FHuntingAnimalsGroupMember UDatabaseAccess::GetHuntingAnimalsGroupMember(FHuntingAnimalsGroupMember_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FHuntingAnimalsGroupMember>(GetGameDBFromWorldObject(WorldObject)->HuntingAnimalsGroupMembers, ID.GetIndex());
}

FScenarioStatReveal::FScenarioStatReveal(const ScenarioStatRevealsRow& Row)
	: Name(Row.Name)
	, Stat(ToDatabaseEnum<EStats>(Row.Stat))
	, bIsRevealed(Row.IsRevealed)
{
}

const FDatabaseAccessStruct& FScenarioStatReveal::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Handle, false, offsetof(FScenarioStatReveal, Name), "FScenarioStatRevealType_ID"},
		{"Stat", EDatabaseAccessKind::Enum, false, offsetof(FScenarioStatReveal, Stat), "EStats", &GEStatsNames},
		{"bIsRevealed", EDatabaseAccessKind::Bool, false, offsetof(FScenarioStatReveal, bIsRevealed), "bool"},
	};
	static const FDatabaseAccessStruct Struct = {"FScenarioStatReveal", "ScenarioStatReveals", Properties, 3};
	return Struct;
}

FScenarioStatReveal UDatabaseAccess::GetScenarioStatReveal(FScenarioStatReveal_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FScenarioStatReveal>(GetGameDBFromWorldObject(WorldObject)->ScenarioStatReveals, ID.GetIndex());
}

FSkillCheckDifficultyShift::FSkillCheckDifficultyShift(const SkillCheckDifficultyShiftsRow& Row)
	: Stat(ToDatabaseEnum<EStats>(Row.Stat))
	, Difficulty(Row.Difficulty)
	, Shift(Row.Shift)
{
}

const FDatabaseAccessStruct& FSkillCheckDifficultyShift::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Stat", EDatabaseAccessKind::Enum, false, offsetof(FSkillCheckDifficultyShift, Stat), "EStats", &GEStatsNames},
		{"Difficulty", EDatabaseAccessKind::Handle, false, offsetof(FSkillCheckDifficultyShift, Difficulty), "FSkillCheckDifficulty_ID"},
		{"Shift", EDatabaseAccessKind::Int32, false, offsetof(FSkillCheckDifficultyShift, Shift), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FSkillCheckDifficultyShift", "SkillCheckDifficultyShifts", Properties, 3};
	return Struct;
}

FSkillCheckDifficultyShift UDatabaseAccess::GetSkillCheckDifficultyShift(FSkillCheckDifficultyShift_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FSkillCheckDifficultyShift>(GetGameDBFromWorldObject(WorldObject)->SkillCheckDifficultyShifts, ID.GetIndex());
}

FStatChangeVisual::FStatChangeVisual(const StatChangeVisualsRow& Row)
	: Name(Row.Name)
	, Stat(ToDatabaseEnum<EStats>(Row.Stat))
	, bIsPositive(Row.bIsPositive)
	, VisualLink(ToDatabaseString(Row.VisualLink))
{
}

const FDatabaseAccessStruct& FStatChangeVisual::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Handle, false, offsetof(FStatChangeVisual, Name), "FStatChangeType_ID"},
		{"Stat", EDatabaseAccessKind::Enum, false, offsetof(FStatChangeVisual, Stat), "EStats", &GEStatsNames},
		{"bIsPositive", EDatabaseAccessKind::Bool, false, offsetof(FStatChangeVisual, bIsPositive), "bool"},
		{"VisualLink", EDatabaseAccessKind::String, false, offsetof(FStatChangeVisual, VisualLink), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FStatChangeVisual", "StatChangeVisuals", Properties, 4};
	return Struct;
}

FStatChangeVisual UDatabaseAccess::GetStatChangeVisual(FStatChangeVisual_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FStatChangeVisual>(GetGameDBFromWorldObject(WorldObject)->StatChangeVisuals, ID.GetIndex());
}

FTraitStatCap::FTraitStatCap(const TraitStatCapsRow& Row)
	: Name(ToDatabaseEnum<ETraits>(Row.Name))
	, Stat(ToDatabaseEnum<EStats>(Row.Stat))
	, Min(Row.Min)
	, Max(Row.Max)
{
}

const FDatabaseAccessStruct& FTraitStatCap::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Enum, false, offsetof(FTraitStatCap, Name), "ETraits", &GETraitsNames},
		{"Stat", EDatabaseAccessKind::Enum, false, offsetof(FTraitStatCap, Stat), "EStats", &GEStatsNames},
		{"Min", EDatabaseAccessKind::Float, false, offsetof(FTraitStatCap, Min), "float"},
		{"Max", EDatabaseAccessKind::Float, false, offsetof(FTraitStatCap, Max), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FTraitStatCap", "TraitStatCaps", Properties, 4};
	return Struct;
}

FTraitStatCap UDatabaseAccess::GetTraitStatCap(FTraitStatCap_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FTraitStatCap>(GetGameDBFromWorldObject(WorldObject)->TraitStatCaps, ID.GetIndex());
}

FTraitStatModifier::FTraitStatModifier(const TraitStatModifiersRow& Row)
	: Name(ToDatabaseEnum<ETraits>(Row.Name))
	, Stat(ToDatabaseEnum<EStats>(Row.Stat))
	, Amount(Row.Amount)
{
}

const FDatabaseAccessStruct& FTraitStatModifier::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Enum, false, offsetof(FTraitStatModifier, Name), "ETraits", &GETraitsNames},
		{"Stat", EDatabaseAccessKind::Enum, false, offsetof(FTraitStatModifier, Stat), "EStats", &GEStatsNames},
		{"Amount", EDatabaseAccessKind::Float, false, offsetof(FTraitStatModifier, Amount), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FTraitStatModifier", "TraitStatModifiers", Properties, 3};
	return Struct;
}

FTraitStatModifier UDatabaseAccess::GetTraitStatModifier(FTraitStatModifier_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FTraitStatModifier>(GetGameDBFromWorldObject(WorldObject)->TraitStatModifiers, ID.GetIndex());
}
