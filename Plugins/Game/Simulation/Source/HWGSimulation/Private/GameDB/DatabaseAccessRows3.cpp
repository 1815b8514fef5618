// Generated from the game database schema by Schema/GameDB/generate.py; do not edit.

#include "GameDB/DatabaseAccess.h"

#include "GameInstance/WGGameInstance.h"

#include <cstddef>

// Each query sits beside the constructor of its struct, so that the copy is inlined into it.

// The structs hold strings and texts; their member offsets are still fixed, which is all the list needs.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
// Each property names only what differs from the defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

FWaypointConnection::FWaypointConnection(const WaypointConnectionsRow& Row)
	: Map(Row.Map)
	, Start(Row.Start)
	, End(Row.End)
{
}

const FDatabaseAccessStruct& FWaypointConnection::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Map", EDatabaseAccessKind::Handle, false, offsetof(FWaypointConnection, Map), "FWaypointMap_ID"},
		{"Start", EDatabaseAccessKind::Handle, false, offsetof(FWaypointConnection, Start), "FWaypointNode_ID"},
		{"End", EDatabaseAccessKind::Handle, false, offsetof(FWaypointConnection, End), "FWaypointNode_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FWaypointConnection", "WaypointConnections", Properties, 3};
	return Struct;
}

FWaypointConnection UDatabaseAccess::GetWaypointConnection(FWaypointConnection_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FWaypointConnection>(GetGameDBFromWorldObject(WorldObject)->WaypointConnections, ID.GetIndex());
}

FCharacterName::FCharacterName(const CharacterNamesRow& Row)
	: Name(ToDatabaseText(Row.Name))
	, bUseInGenerator(Row.UseInGenerator)
	, bRequiresGender(Row.RequiresGender)
	, Gender(ToDatabaseEnum<EGender>(Row.Gender))
	, bRequiresEthnicity(Row.RequiresEthnicity)
	, Ethnicity(ToDatabaseEnum<EEthnicity>(Row.Ethnicity))
	, bRequiresPeople(Row.RequiresPeople)
	, People(ToDatabaseEnum<EPeoples>(Row.People))
{
}

const FDatabaseAccessStruct& FCharacterName::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Text, false, offsetof(FCharacterName, Name), "FText"},
		{"bUseInGenerator", EDatabaseAccessKind::Bool, false, offsetof(FCharacterName, bUseInGenerator), "bool"},
		{"bRequiresGender", EDatabaseAccessKind::Bool, false, offsetof(FCharacterName, bRequiresGender), "bool"},
		{"Gender", EDatabaseAccessKind::Enum, false, offsetof(FCharacterName, Gender), "EGender", &GEGenderNames},
		{"bRequiresEthnicity", EDatabaseAccessKind::Bool, false, offsetof(FCharacterName, bRequiresEthnicity), "bool"},
		{"Ethnicity", EDatabaseAccessKind::Enum, false, offsetof(FCharacterName, Ethnicity), "EEthnicity", &GEEthnicityNames},
		{"bRequiresPeople", EDatabaseAccessKind::Bool, false, offsetof(FCharacterName, bRequiresPeople), "bool"},
		{"People", EDatabaseAccessKind::Enum, false, offsetof(FCharacterName, People), "EPeoples", &GEPeoplesNames},
	};
	static const FDatabaseAccessStruct Struct = {"FCharacterName", "CharacterNames", Properties, 8};
	return Struct;
}

FCharacterName UDatabaseAccess::GetCharacterName(FCharacterName_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FCharacterName>(GetGameDBFromWorldObject(WorldObject)->CharacterNames, ID.GetIndex());
}

FEventCategoryModifier::FEventCategoryModifier(const EventCategoryModifiersRow& Row)
	: Category(Row.Category)
	, InfluenceType(ToDatabaseEnum<ECategoryInfluences>(Row.InfluenceType))
	, Comparison(ToDatabaseEnum<ECategoryInfluenceComparators>(Row.Comparison))
	, ReferenceValue(Row.ReferenceValue)
	, ResultMultiplier(Row.ResultMultiplier)
	, bIsTemporary(Row.IsTemporary)
{
}

const FDatabaseAccessStruct& FEventCategoryModifier::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Category", EDatabaseAccessKind::Handle, false, offsetof(FEventCategoryModifier, Category), "FEventCategory_ID"},
		{"InfluenceType", EDatabaseAccessKind::Enum, false, offsetof(FEventCategoryModifier, InfluenceType), "ECategoryInfluences", &GECategoryInfluencesNames},
		{"Comparison", EDatabaseAccessKind::Enum, false, offsetof(FEventCategoryModifier, Comparison), "ECategoryInfluenceComparators", &GECategoryInfluenceComparatorsNames},
		{"ReferenceValue", EDatabaseAccessKind::Int32, false, offsetof(FEventCategoryModifier, ReferenceValue), "int32"},
		{"ResultMultiplier", EDatabaseAccessKind::Int32, false, offsetof(FEventCategoryModifier, ResultMultiplier), "int32"},
		{"bIsTemporary", EDatabaseAccessKind::Bool, false, offsetof(FEventCategoryModifier, bIsTemporary), "bool"},
	};
	static const FDatabaseAccessStruct Struct = {"FEventCategoryModifier", "EventCategoryModifiers", Properties, 6};
	return Struct;
}

FEventCategoryModifier UDatabaseAccess::GetEventCategoryModifier(FEventCategoryModifier_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FEventCategoryModifier>(GetGameDBFromWorldObject(WorldObject)->EventCategoryModifiers, ID.GetIndex());
}

FLocation::FLocation(const LocationsRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, Shop(Row.Shop)
	, TradeEvent(Row.TradeEvent)
	, TradeGroup(Row.TradeGroup)
	, bResetTravelHygiene(Row.ResetTravelHygiene)
	, RouteScheduleDays(Row.RouteScheduleDays)
	, bUpdateRouteChallenges(Row.UpdateRouteChallenges)
	, UniqueID(Row.UniqueID)
{
}

const FDatabaseAccessStruct& FLocation::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FLocation, Name), "FString"},
		{"Shop", EDatabaseAccessKind::Handle, false, offsetof(FLocation, Shop), "FShop_ID"},
		{"TradeEvent", EDatabaseAccessKind::Handle, false, offsetof(FLocation, TradeEvent), "FGeneratedEventScript_ID"},
		{"TradeGroup", EDatabaseAccessKind::Handle, false, offsetof(FLocation, TradeGroup), "FTradeGroup_ID"},
		{"bResetTravelHygiene", EDatabaseAccessKind::Bool, false, offsetof(FLocation, bResetTravelHygiene), "bool"},
		{"RouteScheduleDays", EDatabaseAccessKind::Int32, false, offsetof(FLocation, RouteScheduleDays), "int32"},
		{"bUpdateRouteChallenges", EDatabaseAccessKind::Bool, false, offsetof(FLocation, bUpdateRouteChallenges), "bool"},
		{"UniqueID", EDatabaseAccessKind::Int32, false, offsetof(FLocation, UniqueID), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FLocation", "Locations", Properties, 8};
	return Struct;
}

FLocation UDatabaseAccess::GetLocation(FLocation_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FLocation>(GetGameDBFromWorldObject(WorldObject)->Locations, ID.GetIndex());
}

FNotification::FNotification(const NotificationsRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, NotificationTitle(ToDatabaseText(Row.NotificationTitle))
	, NotificationDescription(ToDatabaseText(Row.NotificationDescription))
	, Action(ToDatabaseEnum<ENotificationAction>(Row.Action))
	, Condition(ToDatabaseEnum<ENotificationCondition>(Row.Condition))
{
}

const FDatabaseAccessStruct& FNotification::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FNotification, Name), "FString"},
		{"NotificationTitle", EDatabaseAccessKind::Text, false, offsetof(FNotification, NotificationTitle), "FText"},
		{"NotificationDescription", EDatabaseAccessKind::Text, false, offsetof(FNotification, NotificationDescription), "FText"},
		{"Action", EDatabaseAccessKind::Enum, false, offsetof(FNotification, Action), "ENotificationAction", &GENotificationActionNames},
		{"Condition", EDatabaseAccessKind::Enum, false, offsetof(FNotification, Condition), "ENotificationCondition", &GENotificationConditionNames},
	};
	static const FDatabaseAccessStruct Struct = {"FNotification", "Notifications", Properties, 5};
	return Struct;
}

FNotification UDatabaseAccess::GetNotification(FNotification_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FNotification>(GetGameDBFromWorldObject(WorldObject)->Notifications, ID.GetIndex());
}

FPredefinedEpitaph::FPredefinedEpitaph(const PredefinedEpitaphsRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, HeadingKey(ToDatabaseString(Row.HeadingKey))
	, PhraseKey(ToDatabaseString(Row.PhraseKey))
	, Heading(ToDatabaseText(Row.Heading))
	, Phrase(ToDatabaseText(Row.Phrase))
{
}

const FDatabaseAccessStruct& FPredefinedEpitaph::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FPredefinedEpitaph, Name), "FString"},
		{"HeadingKey", EDatabaseAccessKind::String, false, offsetof(FPredefinedEpitaph, HeadingKey), "FString"},
		{"PhraseKey", EDatabaseAccessKind::String, false, offsetof(FPredefinedEpitaph, PhraseKey), "FString"},
		{"Heading", EDatabaseAccessKind::Text, false, offsetof(FPredefinedEpitaph, Heading), "FText"},
		{"Phrase", EDatabaseAccessKind::Text, false, offsetof(FPredefinedEpitaph, Phrase), "FText"},
	};
	static const FDatabaseAccessStruct Struct = {"FPredefinedEpitaph", "PredefinedEpitaphs", Properties, 5};
	return Struct;
}

FPredefinedEpitaph UDatabaseAccess::GetPredefinedEpitaph(FPredefinedEpitaph_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FPredefinedEpitaph>(GetGameDBFromWorldObject(WorldObject)->PredefinedEpitaphs, ID.GetIndex());
}

FScenarioCharacterStatusStat::FScenarioCharacterStatusStat(const ScenarioCharacterStatusStatsRow& Row)
	: Name(Row.Name)
	, Stat(ToDatabaseEnum<EStats>(Row.Stat))
	, Value(Row.Value)
	, Min(Row.Min)
	, Max(Row.Max)
{
}

const FDatabaseAccessStruct& FScenarioCharacterStatusStat::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Handle, false, offsetof(FScenarioCharacterStatusStat, Name), "FScenarioCharacterStatuse_ID"},
		{"Stat", EDatabaseAccessKind::Enum, false, offsetof(FScenarioCharacterStatusStat, Stat), "EStats", &GEStatsNames},
		{"Value", EDatabaseAccessKind::Float, false, offsetof(FScenarioCharacterStatusStat, Value), "float"},
		{"Min", EDatabaseAccessKind::Float, false, offsetof(FScenarioCharacterStatusStat, Min), "float"},
		{"Max", EDatabaseAccessKind::Float, false, offsetof(FScenarioCharacterStatusStat, Max), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FScenarioCharacterStatusStat", "ScenarioCharacterStatusStats", Properties, 5};
	return Struct;
}

FScenarioCharacterStatusStat UDatabaseAccess::GetScenarioCharacterStatusStat(FScenarioCharacterStatusStat_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FScenarioCharacterStatusStat>(GetGameDBFromWorldObject(WorldObject)->ScenarioCharacterStatusStats, ID.GetIndex());
}

FScenarioType::FScenarioType(const ScenarioTypesRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, GameCenterAchievement(Row.GameCenterAchievement)
	, UIOrder(Row.UIOrder)
	, bIsHidden(Row.IsHidden)
	, Leaderboard(ToDatabaseEnum<ELeaderboards>(Row.Leaderboard))
	, NotificationTitle(ToDatabaseText(Row.NotificationTitle))
	, NotificationDescription(ToDatabaseText(Row.NotificationDescription))
{
}

const FDatabaseAccessStruct& FScenarioType::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FScenarioType, Name), "FString"},
		{"GameCenterAchievement", EDatabaseAccessKind::Handle, false, offsetof(FScenarioType, GameCenterAchievement), "FGameCenterAchievement_ID"},
		{"UIOrder", EDatabaseAccessKind::Int32, false, offsetof(FScenarioType, UIOrder), "int32"},
		{"bIsHidden", EDatabaseAccessKind::Bool, false, offsetof(FScenarioType, bIsHidden), "bool"},
		{"Leaderboard", EDatabaseAccessKind::Enum, false, offsetof(FScenarioType, Leaderboard), "ELeaderboards", &GELeaderboardsNames},
		{"NotificationTitle", EDatabaseAccessKind::Text, false, offsetof(FScenarioType, NotificationTitle), "FText"},
		{"NotificationDescription", EDatabaseAccessKind::Text, false, offsetof(FScenarioType, NotificationDescription), "FText"},
	};
	static const FDatabaseAccessStruct Struct = {"FScenarioType", "ScenarioTypes", Properties, 7};
	return Struct;
}

FScenarioType UDatabaseAccess::GetScenarioType(FScenarioType_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FScenarioType>(GetGameDBFromWorldObject(WorldObject)->ScenarioTypes, ID.GetIndex());
}

FStatusEffect::FStatusEffect(const StatusEffectsRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, Type(ToDatabaseEnum<EStatusEffectTypes>(Row.Type))
	, StatChangeType(Row.StatChangeType)
	, DailyStat(ToDatabaseEnum<EStats>(Row.DailyStat))
	, bDailyStatIsMax(Row.DailyStatIsMax)
	, DailyStatAdjust(Row.DailyStatAdjust)
	, DailyInitialChance(Row.DailyInitialChance)
	, DailyChanceIncrease(Row.DailyChanceIncrease)
	, VisualLink(ToDatabaseString(Row.VisualLink))
{
}

const FDatabaseAccessStruct& FStatusEffect::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FStatusEffect, Name), "FString"},
		{"Type", EDatabaseAccessKind::Enum, false, offsetof(FStatusEffect, Type), "EStatusEffectTypes", &GEStatusEffectTypesNames},
		{"StatChangeType", EDatabaseAccessKind::Handle, false, offsetof(FStatusEffect, StatChangeType), "FStatChangeType_ID"},
		{"DailyStat", EDatabaseAccessKind::Enum, false, offsetof(FStatusEffect, DailyStat), "EStats", &GEStatsNames},
		{"bDailyStatIsMax", EDatabaseAccessKind::Bool, false, offsetof(FStatusEffect, bDailyStatIsMax), "bool"},
		{"DailyStatAdjust", EDatabaseAccessKind::Float, false, offsetof(FStatusEffect, DailyStatAdjust), "float"},
		{"DailyInitialChance", EDatabaseAccessKind::Float, false, offsetof(FStatusEffect, DailyInitialChance), "float"},
		{"DailyChanceIncrease", EDatabaseAccessKind::Float, false, offsetof(FStatusEffect, DailyChanceIncrease), "float"},
		{"VisualLink", EDatabaseAccessKind::String, false, offsetof(FStatusEffect, VisualLink), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FStatusEffect", "StatusEffects", Properties, 9};
	return Struct;
}

FStatusEffect UDatabaseAccess::GetStatusEffect(FStatusEffect_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FStatusEffect>(GetGameDBFromWorldObject(WorldObject)->StatusEffects, ID.GetIndex());
}

FTraitStatAdjustScale::FTraitStatAdjustScale(const TraitStatAdjustScalesRow& Row)
	: Name(ToDatabaseEnum<ETraits>(Row.Name))
	, Stat(ToDatabaseEnum<EStats>(Row.Stat))
	, bIsMax(Row.bIsMax)
	, IncreaseScale(Row.IncreaseScale)
	, DecreaseScale(Row.DecreaseScale)
	, StatChangeType(Row.StatChangeType)
{
}

const FDatabaseAccessStruct& FTraitStatAdjustScale::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Enum, false, offsetof(FTraitStatAdjustScale, Name), "ETraits", &GETraitsNames},
		{"Stat", EDatabaseAccessKind::Enum, false, offsetof(FTraitStatAdjustScale, Stat), "EStats", &GEStatsNames},
		{"bIsMax", EDatabaseAccessKind::Bool, false, offsetof(FTraitStatAdjustScale, bIsMax), "bool"},
		{"IncreaseScale", EDatabaseAccessKind::Float, false, offsetof(FTraitStatAdjustScale, IncreaseScale), "float"},
		{"DecreaseScale", EDatabaseAccessKind::Float, false, offsetof(FTraitStatAdjustScale, DecreaseScale), "float"},
		{"StatChangeType", EDatabaseAccessKind::Handle, false, offsetof(FTraitStatAdjustScale, StatChangeType), "FStatChangeType_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FTraitStatAdjustScale", "TraitStatAdjustScales", Properties, 6};
	return Struct;
}

FTraitStatAdjustScale UDatabaseAccess::GetTraitStatAdjustScale(FTraitStatAdjustScale_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FTraitStatAdjustScale>(GetGameDBFromWorldObject(WorldObject)->TraitStatAdjustScales, ID.GetIndex());
}

FWeatherBannedEvent::FWeatherBannedEvent(const WeatherBannedEventsRow& Row)
	: GeneratedEventScript(Row.GeneratedEventScript)
	, BannedWeatherProfile(Row.BannedWeatherProfile)
{
}

const FDatabaseAccessStruct& FWeatherBannedEvent::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"GeneratedEventScript", EDatabaseAccessKind::Handle, false, offsetof(FWeatherBannedEvent, GeneratedEventScript), "FGeneratedEventScript_ID"},
		{"BannedWeatherProfile", EDatabaseAccessKind::Handle, false, offsetof(FWeatherBannedEvent, BannedWeatherProfile), "FWeatherProfile_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FWeatherBannedEvent", "WeatherBannedEvents", Properties, 2};
	return Struct;
}

FWeatherBannedEvent UDatabaseAccess::GetWeatherBannedEvent(FWeatherBannedEvent_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FWeatherBannedEvent>(GetGameDBFromWorldObject(WorldObject)->WeatherBannedEvents, ID.GetIndex());
}

FWeatherMinigameBadLooking::FWeatherMinigameBadLooking(const WeatherMinigameBadLookingsRow& Row)
	: Minigame(ToDatabaseEnum<EMinigames>(Row.Minigame))
	, BadLookingWeather(Row.BadLookingWeather)
{
}

const FDatabaseAccessStruct& FWeatherMinigameBadLooking::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Minigame", EDatabaseAccessKind::Enum, false, offsetof(FWeatherMinigameBadLooking, Minigame), "EMinigames", &GEMinigamesNames},
		{"BadLookingWeather", EDatabaseAccessKind::Handle, false, offsetof(FWeatherMinigameBadLooking, BadLookingWeather), "FWeatherProfile_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FWeatherMinigameBadLooking", "WeatherMinigameBadLookings", Properties, 2};
	return Struct;
}

FWeatherMinigameBadLooking UDatabaseAccess::GetWeatherMinigameBadLooking(FWeatherMinigameBadLooking_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FWeatherMinigameBadLooking>(GetGameDBFromWorldObject(WorldObject)->WeatherMinigameBadLookings, ID.GetIndex());
}

FCollectableAnimalScenarioFrequency::FCollectableAnimalScenarioFrequency(const CollectableAnimalScenarioFrequenciesRow& Row)
	: ScenarioType(Row.ScenarioType)
	, Frequency(Row.Frequency)
{
}

const FDatabaseAccessStruct& FCollectableAnimalScenarioFrequency::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"ScenarioType", EDatabaseAccessKind::Handle, false, offsetof(FCollectableAnimalScenarioFrequency, ScenarioType), "FScenarioType_ID"},
		{"Frequency", EDatabaseAccessKind::Float, false, offsetof(FCollectableAnimalScenarioFrequency, Frequency), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FCollectableAnimalScenarioFrequency", "CollectableAnimalScenarioFrequencies", Properties, 2};
	return Struct;
}

FCollectableAnimalScenarioFrequency UDatabaseAccess::GetCollectableAnimalScenarioFrequency(FCollectableAnimalScenarioFrequency_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FCollectableAnimalScenarioFrequency>(GetGameDBFromWorldObject(WorldObject)->CollectableAnimalScenarioFrequencies, ID.GetIndex());
}

FEventCategoryRegionModifier::FEventCategoryRegionModifier(const EventCategoryRegionModifiersRow& Row)
	: Region(Row.Region)
	, Category(Row.Category)
	, InfluenceType(ToDatabaseEnum<ECategoryInfluences>(Row.InfluenceType))
	, Comparison(ToDatabaseEnum<ECategoryInfluenceComparators>(Row.Comparison))
	, ReferenceValue(Row.ReferenceValue)
	, ResultMultiplier(Row.ResultMultiplier)
	, bIsTemporary(Row.IsTemporary)
{
}

const FDatabaseAccessStruct& FEventCategoryRegionModifier::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Region", EDatabaseAccessKind::Handle, false, offsetof(FEventCategoryRegionModifier, Region), "FRegion_ID"},
		{"Category", EDatabaseAccessKind::Handle, false, offsetof(FEventCategoryRegionModifier, Category), "FEventCategory_ID"},
		{"InfluenceType", EDatabaseAccessKind::Enum, false, offsetof(FEventCategoryRegionModifier, InfluenceType), "ECategoryInfluences", &GECategoryInfluencesNames},
		{"Comparison", EDatabaseAccessKind::Enum, false, offsetof(FEventCategoryRegionModifier, Comparison), "ECategoryInfluenceComparators", &GECategoryInfluenceComparatorsNames},
		{"ReferenceValue", EDatabaseAccessKind::Int32, false, offsetof(FEventCategoryRegionModifier, ReferenceValue), "int32"},
		{"ResultMultiplier", EDatabaseAccessKind::Int32, false, offsetof(FEventCategoryRegionModifier, ResultMultiplier), "int32"},
		{"bIsTemporary", EDatabaseAccessKind::Bool, false, offsetof(FEventCategoryRegionModifier, bIsTemporary), "bool"},
	};
	static const FDatabaseAccessStruct Struct = {"FEventCategoryRegionModifier", "EventCategoryRegionModifiers", Properties, 7};
	return Struct;
}

FEventCategoryRegionModifier UDatabaseAccess::GetEventCategoryRegionModifier(FEventCategoryRegionModifier_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FEventCategoryRegionModifier>(GetGameDBFromWorldObject(WorldObject)->EventCategoryRegionModifiers, ID.GetIndex());
}

FGlobalGravestone::FGlobalGravestone(const GlobalGravestonesRow& Row)
	: MinFoodDropFraction(Row.MinFoodDropFraction)
	, MaxFoodDropFraction(Row.MaxFoodDropFraction)
	, MaxFoodDrop(Row.MaxFoodDrop)
	, MinOtherDrop(Row.MinOtherDrop)
	, MaxOtherDrop(Row.MaxOtherDrop)
	, OtherDropFraction(Row.OtherDropFraction)
	, FallbackPredefinedEpitaph(Row.FallbackPredefinedEpitaph)
	, MinDistanceBetweenGravestones(Row.MinDistanceBetweenGravestones)
	, OnlineGravestoneFetchCount(Row.OnlineGravestoneFetchCount)
	, MaxOnlineGravestones(Row.MaxOnlineGravestones)
	, MaxRememberedRecentICloudGravestones(Row.MaxRememberedRecentICloudGravestones)
	, MaxLocalGravestones(Row.MaxLocalGravestones)
{
}

const FDatabaseAccessStruct& FGlobalGravestone::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"MinFoodDropFraction", EDatabaseAccessKind::Float, false, offsetof(FGlobalGravestone, MinFoodDropFraction), "float"},
		{"MaxFoodDropFraction", EDatabaseAccessKind::Float, false, offsetof(FGlobalGravestone, MaxFoodDropFraction), "float"},
		{"MaxFoodDrop", EDatabaseAccessKind::Int32, false, offsetof(FGlobalGravestone, MaxFoodDrop), "int32"},
		{"MinOtherDrop", EDatabaseAccessKind::Int32, false, offsetof(FGlobalGravestone, MinOtherDrop), "int32"},
		{"MaxOtherDrop", EDatabaseAccessKind::Int32, false, offsetof(FGlobalGravestone, MaxOtherDrop), "int32"},
		{"OtherDropFraction", EDatabaseAccessKind::Float, false, offsetof(FGlobalGravestone, OtherDropFraction), "float"},
		{"FallbackPredefinedEpitaph", EDatabaseAccessKind::Handle, false, offsetof(FGlobalGravestone, FallbackPredefinedEpitaph), "FPredefinedEpitaph_ID"},
		{"MinDistanceBetweenGravestones", EDatabaseAccessKind::Float, false, offsetof(FGlobalGravestone, MinDistanceBetweenGravestones), "float"},
		{"OnlineGravestoneFetchCount", EDatabaseAccessKind::Int32, false, offsetof(FGlobalGravestone, OnlineGravestoneFetchCount), "int32"},
		{"MaxOnlineGravestones", EDatabaseAccessKind::Int32, false, offsetof(FGlobalGravestone, MaxOnlineGravestones), "int32"},
		{"MaxRememberedRecentICloudGravestones", EDatabaseAccessKind::Int32, false, offsetof(FGlobalGravestone, MaxRememberedRecentICloudGravestones), "int32"},
		{"MaxLocalGravestones", EDatabaseAccessKind::Int32, false, offsetof(FGlobalGravestone, MaxLocalGravestones), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FGlobalGravestone", "GlobalGravestones", Properties, 12};
	return Struct;
}

FGlobalGravestone UDatabaseAccess::GetGlobalGravestone(const UObject* WorldObject)
{
	return FGlobalGravestone(GetGameDBFromWorldObject(WorldObject)->GlobalGravestones);
}

FGuidebookPage::FGuidebookPage(const GuidebookPagesRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, DisplayName(ToDatabaseText(Row.DisplayName))
	, Chapter(Row.Chapter)
	, Order(Row.Order)
{
}

const FDatabaseAccessStruct& FGuidebookPage::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FGuidebookPage, Name), "FString"},
		{"DisplayName", EDatabaseAccessKind::Text, false, offsetof(FGuidebookPage, DisplayName), "FText"},
		{"Chapter", EDatabaseAccessKind::Handle, false, offsetof(FGuidebookPage, Chapter), "FGuidebookChapter_ID"},
		{"Order", EDatabaseAccessKind::Int32, false, offsetof(FGuidebookPage, Order), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FGuidebookPage", "GuidebookPages", Properties, 4};
	return Struct;
}

FGuidebookPage UDatabaseAccess::GetGuidebookPage(FGuidebookPage_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FGuidebookPage>(GetGameDBFromWorldObject(WorldObject)->GuidebookPages, ID.GetIndex());
}

FStatusEffectDuration::FStatusEffectDuration(const StatusEffectDurationsRow& Row)
	: Name(Row.Name)
	, DayDurationMin(Row.DayDurationMin)
	, DayDurationMax(Row.DayDurationMax)
	, RestPercentModify(Row.RestPercentModify)
	, MedicinePercentModify(Row.MedicinePercentModify)
	, RemedyPercentModify(Row.RemedyPercentModify)
	, DoctorPercentModify(Row.DoctorPercentModify)
	, ExhaustionPercentModify(Row.ExhaustionPercentModify)
	, ContagiousPercent(Row.ContagiousPercent)
	, DayImmunityDuration(Row.DayImmunityDuration)
{
}

const FDatabaseAccessStruct& FStatusEffectDuration::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Handle, false, offsetof(FStatusEffectDuration, Name), "FStatusEffect_ID"},
		{"DayDurationMin", EDatabaseAccessKind::Float, false, offsetof(FStatusEffectDuration, DayDurationMin), "float"},
		{"DayDurationMax", EDatabaseAccessKind::Float, false, offsetof(FStatusEffectDuration, DayDurationMax), "float"},
		{"RestPercentModify", EDatabaseAccessKind::Float, false, offsetof(FStatusEffectDuration, RestPercentModify), "float"},
		{"MedicinePercentModify", EDatabaseAccessKind::Float, false, offsetof(FStatusEffectDuration, MedicinePercentModify), "float"},
		{"RemedyPercentModify", EDatabaseAccessKind::Float, false, offsetof(FStatusEffectDuration, RemedyPercentModify), "float"},
		{"DoctorPercentModify", EDatabaseAccessKind::Float, false, offsetof(FStatusEffectDuration, DoctorPercentModify), "float"},
		{"ExhaustionPercentModify", EDatabaseAccessKind::Float, false, offsetof(FStatusEffectDuration, ExhaustionPercentModify), "float"},
		{"ContagiousPercent", EDatabaseAccessKind::Float, false, offsetof(FStatusEffectDuration, ContagiousPercent), "float"},
		{"DayImmunityDuration", EDatabaseAccessKind::Float, false, offsetof(FStatusEffectDuration, DayImmunityDuration), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FStatusEffectDuration", "StatusEffectDurations", Properties, 10};
	return Struct;
}

FStatusEffectDuration UDatabaseAccess::GetStatusEffectDuration(FStatusEffectDuration_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FStatusEffectDuration>(GetGameDBFromWorldObject(WorldObject)->StatusEffectDurations, ID.GetIndex());
}

FWaypoint::FWaypoint(const WaypointsRow& Row)
	: Name(ToDatabaseText(Row.Name))
	, Description(ToDatabaseText(Row.Description))
	, Event(Row.Event)
	, Group(Row.Group)
	, bAlwaysDiscovered(Row.AlwaysDiscovered)
	, RequiresQuest(Row.RequiresQuest)
	, VisualLink(ToDatabaseString(Row.VisualLink))
{
}

const FDatabaseAccessStruct& FWaypoint::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Text, false, offsetof(FWaypoint, Name), "FText"},
		{"Description", EDatabaseAccessKind::Text, false, offsetof(FWaypoint, Description), "FText"},
		{"Event", EDatabaseAccessKind::Handle, false, offsetof(FWaypoint, Event), "FGeneratedEventScript_ID"},
		{"Group", EDatabaseAccessKind::Handle, false, offsetof(FWaypoint, Group), "FWaypointGroup_ID"},
		{"bAlwaysDiscovered", EDatabaseAccessKind::Bool, false, offsetof(FWaypoint, bAlwaysDiscovered), "bool"},
		{"RequiresQuest", EDatabaseAccessKind::Handle, false, offsetof(FWaypoint, RequiresQuest), "FQuest_ID"},
		{"VisualLink", EDatabaseAccessKind::String, false, offsetof(FWaypoint, VisualLink), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FWaypoint", "Waypoints", Properties, 7};
	return Struct;
}

FWaypoint UDatabaseAccess::GetWaypoint(FWaypoint_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FWaypoint>(GetGameDBFromWorldObject(WorldObject)->Waypoints, ID.GetIndex());
}

FWeatherForRegion::FWeatherForRegion(const WeatherForRegionsRow& Row)
	: Region(Row.Region)
	, WeatherProfile(Row.WeatherProfile)
	, SkyProfile(Row.SkyProfile)
	, TriggerWeight(Row.TriggerWeight)
	, MinDays(Row.MinDays)
	, MaxDays(Row.MaxDays)
	, WeatherDelayChance(Row.WeatherDelayChance)
	, WeatherDelayHours(Row.WeatherDelayHours)
{
}

const FDatabaseAccessStruct& FWeatherForRegion::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Region", EDatabaseAccessKind::Handle, false, offsetof(FWeatherForRegion, Region), "FRegion_ID"},
		{"WeatherProfile", EDatabaseAccessKind::Handle, false, offsetof(FWeatherForRegion, WeatherProfile), "FWeatherProfile_ID"},
		{"SkyProfile", EDatabaseAccessKind::Handle, false, offsetof(FWeatherForRegion, SkyProfile), "FSkyProfile_ID"},
		{"TriggerWeight", EDatabaseAccessKind::Float, false, offsetof(FWeatherForRegion, TriggerWeight), "float"},
		{"MinDays", EDatabaseAccessKind::Int32, false, offsetof(FWeatherForRegion, MinDays), "int32"},
		{"MaxDays", EDatabaseAccessKind::Int32, false, offsetof(FWeatherForRegion, MaxDays), "int32"},
		{"WeatherDelayChance", EDatabaseAccessKind::Float, false, offsetof(FWeatherForRegion, WeatherDelayChance), "float"},
		{"WeatherDelayHours", EDatabaseAccessKind::Int32, false, offsetof(FWeatherForRegion, WeatherDelayHours), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FWeatherForRegion", "WeatherForRegions", Properties, 8};
	return Struct;
}

FWeatherForRegion UDatabaseAccess::GetWeatherForRegion(FWeatherForRegion_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FWeatherForRegion>(GetGameDBFromWorldObject(WorldObject)->WeatherForRegions, ID.GetIndex());
}

FIllnessGroupValue::FIllnessGroupValue(const IllnessGroupValuesRow& Row)
	: Name(Row.Name)
	, StatusEffect(Row.StatusEffect)
{
}

const FDatabaseAccessStruct& FIllnessGroupValue::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Handle, false, offsetof(FIllnessGroupValue, Name), "FIllnessGroup_ID"},
		{"StatusEffect", EDatabaseAccessKind::Handle, false, offsetof(FIllnessGroupValue, StatusEffect), "FStatusEffect_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FIllnessGroupValue", "IllnessGroupValues", Properties, 2};
	return Struct;
}

FIllnessGroupValue UDatabaseAccess::GetIllnessGroupValue(FIllnessGroupValue_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FIllnessGroupValue>(GetGameDBFromWorldObject(WorldObject)->IllnessGroupValues, ID.GetIndex());
}

FScenarioStatusEffect::FScenarioStatusEffect(const ScenarioStatusEffectsRow& Row)
	: Name(Row.Name)
	, StatusEffect(Row.StatusEffect)
	, DurationMaxScale(Row.DurationMaxScale)
{
}

const FDatabaseAccessStruct& FScenarioStatusEffect::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Handle, false, offsetof(FScenarioStatusEffect, Name), "FScenarioStatusEffectType_ID"},
		{"StatusEffect", EDatabaseAccessKind::Handle, false, offsetof(FScenarioStatusEffect, StatusEffect), "FStatusEffect_ID"},
		{"DurationMaxScale", EDatabaseAccessKind::Float, false, offsetof(FScenarioStatusEffect, DurationMaxScale), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FScenarioStatusEffect", "ScenarioStatusEffects", Properties, 3};
	return Struct;
}

FScenarioStatusEffect UDatabaseAccess::GetScenarioStatusEffect(FScenarioStatusEffect_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FScenarioStatusEffect>(GetGameDBFromWorldObject(WorldObject)->ScenarioStatusEffects, ID.GetIndex());
}

FWaypointsForAchievement::FWaypointsForAchievement(const WaypointsForAchievementsRow& Row)
	: Waypoint(Row.Waypoint)
{
}

const FDatabaseAccessStruct& FWaypointsForAchievement::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Waypoint", EDatabaseAccessKind::Handle, false, offsetof(FWaypointsForAchievement, Waypoint), "FWaypoint_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FWaypointsForAchievement", "WaypointsForAchievements", Properties, 1};
	return Struct;
}

FWaypointsForAchievement UDatabaseAccess::GetWaypointsForAchievement(FWaypointsForAchievement_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FWaypointsForAchievement>(GetGameDBFromWorldObject(WorldObject)->WaypointsForAchievements, ID.GetIndex());
}

FCharacterClass::FCharacterClass(const CharacterClassesRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, NameMale(ToDatabaseText(Row.NameMale))
	, NameFemale(ToDatabaseText(Row.NameFemale))
	, UnlockScenarioType(Row.UnlockScenarioType)
	, TravelHygieneDayAdd(Row.TravelHygieneDayAdd)
{
}

const FDatabaseAccessStruct& FCharacterClass::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FCharacterClass, Name), "FString"},
		{"NameMale", EDatabaseAccessKind::Text, false, offsetof(FCharacterClass, NameMale), "FText"},
		{"NameFemale", EDatabaseAccessKind::Text, false, offsetof(FCharacterClass, NameFemale), "FText"},
		{"UnlockScenarioType", EDatabaseAccessKind::Handle, false, offsetof(FCharacterClass, UnlockScenarioType), "FScenarioType_ID"},
		{"TravelHygieneDayAdd", EDatabaseAccessKind::Float, false, offsetof(FCharacterClass, TravelHygieneDayAdd), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FCharacterClass", "CharacterClasses", Properties, 5};
	return Struct;
}

FCharacterClass UDatabaseAccess::GetCharacterClass(FCharacterClass_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FCharacterClass>(GetGameDBFromWorldObject(WorldObject)->CharacterClasses, ID.GetIndex());
}

FEventCategoryScenarioModifier::FEventCategoryScenarioModifier(const EventCategoryScenarioModifiersRow& Row)
	: ScenarioType(Row.ScenarioType)
	, Category(Row.Category)
	, Scale(Row.Scale)
{
}

const FDatabaseAccessStruct& FEventCategoryScenarioModifier::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"ScenarioType", EDatabaseAccessKind::Handle, false, offsetof(FEventCategoryScenarioModifier, ScenarioType), "FScenarioType_ID"},
		{"Category", EDatabaseAccessKind::Handle, false, offsetof(FEventCategoryScenarioModifier, Category), "FEventCategory_ID"},
		{"Scale", EDatabaseAccessKind::Float, false, offsetof(FEventCategoryScenarioModifier, Scale), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FEventCategoryScenarioModifier", "EventCategoryScenarioModifiers", Properties, 3};
	return Struct;
}

FEventCategoryScenarioModifier UDatabaseAccess::GetEventCategoryScenarioModifier(FEventCategoryScenarioModifier_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FEventCategoryScenarioModifier>(GetGameDBFromWorldObject(WorldObject)->EventCategoryScenarioModifiers, ID.GetIndex());
}

FHuntingWaypoint::FHuntingWaypoint(const HuntingWaypointsRow& Row)
	: Type(ToDatabaseEnum<EHuntingType>(Row.Type))
	, Waypoint(Row.Waypoint)
{
}

const FDatabaseAccessStruct& FHuntingWaypoint::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Type", EDatabaseAccessKind::Enum, false, offsetof(FHuntingWaypoint, Type), "EHuntingType", &GEHuntingTypeNames},
		{"Waypoint", EDatabaseAccessKind::Handle, false, offsetof(FHuntingWaypoint, Waypoint), "FWaypoint_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FHuntingWaypoint", "HuntingWaypoints", Properties, 2};
	return Struct;
}

FHuntingWaypoint UDatabaseAccess::GetHuntingWaypoint(FHuntingWaypoint_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FHuntingWaypoint>(GetGameDBFromWorldObject(WorldObject)->HuntingWaypoints, ID.GetIndex());
}

FLocationEvent::FLocationEvent(const LocationEventsRow& Row)
	: Name(Row.Name)
	, Event(Row.Event)
	, Type(ToDatabaseEnum<ELocationEventTypes>(Row.Type))
	, StartYear(Row.StartYear)
	, EndYear(Row.EndYear)
{
}

const FDatabaseAccessStruct& FLocationEvent::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Handle, false, offsetof(FLocationEvent, Name), "FLocation_ID"},
		{"Event", EDatabaseAccessKind::Handle, false, offsetof(FLocationEvent, Event), "FGeneratedEventScript_ID"},
		{"Type", EDatabaseAccessKind::Enum, false, offsetof(FLocationEvent, Type), "ELocationEventTypes", &GELocationEventTypesNames},
		{"StartYear", EDatabaseAccessKind::Int32, false, offsetof(FLocationEvent, StartYear), "int32"},
		{"EndYear", EDatabaseAccessKind::Int32, false, offsetof(FLocationEvent, EndYear), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FLocationEvent", "LocationEvents", Properties, 5};
	return Struct;
}

FLocationEvent UDatabaseAccess::GetLocationEvent(FLocationEvent_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FLocationEvent>(GetGameDBFromWorldObject(WorldObject)->LocationEvents, ID.GetIndex());
}

FLocationRiverCrossing::FLocationRiverCrossing(const LocationRiverCrossingsRow& Row)
	: Location(Row.Location)
	, Section(Row.Section)
	, RiverCrossing(Row.RiverCrossing)
{
}

const FDatabaseAccessStruct& FLocationRiverCrossing::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Location", EDatabaseAccessKind::Handle, false, offsetof(FLocationRiverCrossing, Location), "FLocation_ID"},
		{"Section", EDatabaseAccessKind::Int32, false, offsetof(FLocationRiverCrossing, Section), "int32"},
		{"RiverCrossing", EDatabaseAccessKind::Handle, false, offsetof(FLocationRiverCrossing, RiverCrossing), "FRiverCrossing_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FLocationRiverCrossing", "LocationRiverCrossings", Properties, 3};
	return Struct;
}

FLocationRiverCrossing UDatabaseAccess::GetLocationRiverCrossing(FLocationRiverCrossing_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FLocationRiverCrossing>(GetGameDBFromWorldObject(WorldObject)->LocationRiverCrossings, ID.GetIndex());
}

FNotificationOneOff::FNotificationOneOff(const NotificationOneOffsRow& Row)
	: Group(Row.Group)
	, Order(Row.Order)
	, Notification(Row.Notification)
{
}

const FDatabaseAccessStruct& FNotificationOneOff::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Group", EDatabaseAccessKind::Handle, false, offsetof(FNotificationOneOff, Group), "FNotificationGroup_ID"},
		{"Order", EDatabaseAccessKind::Int32, false, offsetof(FNotificationOneOff, Order), "int32"},
		{"Notification", EDatabaseAccessKind::Handle, false, offsetof(FNotificationOneOff, Notification), "FNotification_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FNotificationOneOff", "NotificationOneOffs", Properties, 3};
	return Struct;
}

FNotificationOneOff UDatabaseAccess::GetNotificationOneOff(FNotificationOneOff_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FNotificationOneOff>(GetGameDBFromWorldObject(WorldObject)->NotificationOneOffs, ID.GetIndex());
}

FNotificationRecurring::FNotificationRecurring(const NotificationRecurringsRow& Row)
	: Group(Row.Group)
	, Priority(Row.Priority)
	, Notification(Row.Notification)
{
}

const FDatabaseAccessStruct& FNotificationRecurring::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Group", EDatabaseAccessKind::Handle, false, offsetof(FNotificationRecurring, Group), "FNotificationGroup_ID"},
		{"Priority", EDatabaseAccessKind::Int32, false, offsetof(FNotificationRecurring, Priority), "int32"},
		{"Notification", EDatabaseAccessKind::Handle, false, offsetof(FNotificationRecurring, Notification), "FNotification_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FNotificationRecurring", "NotificationRecurrings", Properties, 3};
	return Struct;
}

FNotificationRecurring UDatabaseAccess::GetNotificationRecurring(FNotificationRecurring_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FNotificationRecurring>(GetGameDBFromWorldObject(WorldObject)->NotificationRecurrings, ID.GetIndex());
}

FScenarioEvent::FScenarioEvent(const ScenarioEventsRow& Row)
	: Scenario(Row.Scenario)
	, When(ToDatabaseEnum<EScenarioEventType>(Row.When))
	, Order(Row.Order)
	, Script(Row.Script)
{
}

const FDatabaseAccessStruct& FScenarioEvent::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Scenario", EDatabaseAccessKind::Handle, false, offsetof(FScenarioEvent, Scenario), "FScenarioType_ID"},
		{"When", EDatabaseAccessKind::Enum, false, offsetof(FScenarioEvent, When), "EScenarioEventType", &GEScenarioEventTypeNames},
		{"Order", EDatabaseAccessKind::Int32, false, offsetof(FScenarioEvent, Order), "int32"},
		{"Script", EDatabaseAccessKind::Handle, false, offsetof(FScenarioEvent, Script), "FGeneratedEventScript_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FScenarioEvent", "ScenarioEvents", Properties, 4};
	return Struct;
}

FScenarioEvent UDatabaseAccess::GetScenarioEvent(FScenarioEvent_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FScenarioEvent>(GetGameDBFromWorldObject(WorldObject)->ScenarioEvents, ID.GetIndex());
}

FStatusEffectStatDuration::FStatusEffectStatDuration(const StatusEffectStatDurationsRow& Row)
	: Name(Row.Name)
	, Stat(ToDatabaseEnum<EStats>(Row.Stat))
	, bIsMax(Row.bIsMax)
	, PercentScale(Row.PercentScale)
	, AddValue(Row.AddValue)
{
}

const FDatabaseAccessStruct& FStatusEffectStatDuration::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Handle, false, offsetof(FStatusEffectStatDuration, Name), "FStatusEffect_ID"},
		{"Stat", EDatabaseAccessKind::Enum, false, offsetof(FStatusEffectStatDuration, Stat), "EStats", &GEStatsNames},
		{"bIsMax", EDatabaseAccessKind::Bool, false, offsetof(FStatusEffectStatDuration, bIsMax), "bool"},
		{"PercentScale", EDatabaseAccessKind::Float, false, offsetof(FStatusEffectStatDuration, PercentScale), "float"},
		{"AddValue", EDatabaseAccessKind::Float, false, offsetof(FStatusEffectStatDuration, AddValue), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FStatusEffectStatDuration", "StatusEffectStatDurations", Properties, 5};
	return Struct;
}

FStatusEffectStatDuration UDatabaseAccess::GetStatusEffectStatDuration(FStatusEffectStatDuration_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FStatusEffectStatDuration>(GetGameDBFromWorldObject(WorldObject)->StatusEffectStatDurations, ID.GetIndex());
}

FStatusEffectStatStart::FStatusEffectStatStart(const StatusEffectStatStartsRow& Row)
	: Name(Row.Name)
	, Stat(ToDatabaseEnum<EStats>(Row.Stat))
	, bIsMax(Row.bIsMax)
	, AdjustValue(Row.AdjustValue)
{
}

const FDatabaseAccessStruct& FStatusEffectStatStart::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Handle, false, offsetof(FStatusEffectStatStart, Name), "FStatusEffect_ID"},
		{"Stat", EDatabaseAccessKind::Enum, false, offsetof(FStatusEffectStatStart, Stat), "EStats", &GEStatsNames},
		{"bIsMax", EDatabaseAccessKind::Bool, false, offsetof(FStatusEffectStatStart, bIsMax), "bool"},
		{"AdjustValue", EDatabaseAccessKind::Float, false, offsetof(FStatusEffectStatStart, AdjustValue), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FStatusEffectStatStart", "StatusEffectStatStarts", Properties, 4};
	return Struct;
}

FStatusEffectStatStart UDatabaseAccess::GetStatusEffectStatStart(FStatusEffectStatStart_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FStatusEffectStatStart>(GetGameDBFromWorldObject(WorldObject)->StatusEffectStatStarts, ID.GetIndex());
}

FStatusEffectsTraitConfig::FStatusEffectsTraitConfig(const StatusEffectsTraitConfigsRow& Row)
	: Name(Row.Name)
	, ConditionalTrait(ToDatabaseEnum<ETraits>(Row.ConditionalTrait))
	, TraitToSet(ToDatabaseEnum<ETraits>(Row.TraitToSet))
	, Char1_Chance1(Row.Char1_Chance1)
	, Char1_Chance2(Row.Char1_Chance2)
	, Char1_Chance3(Row.Char1_Chance3)
	, Char2_Chance1(Row.Char2_Chance1)
	, Char2_Chance2(Row.Char2_Chance2)
	, Char2_Chance3(Row.Char2_Chance3)
	, Char3_Chance1(Row.Char3_Chance1)
	, Char3_Chance2(Row.Char3_Chance2)
	, Char3_Chance3(Row.Char3_Chance3)
	, Char4_Chance1(Row.Char4_Chance1)
	, Char4_Chance2(Row.Char4_Chance2)
	, Char4_Chance3(Row.Char4_Chance3)
	, Days1(Row.Days1)
	, Days2(Row.Days2)
	, Days3(Row.Days3)
{
}

const FDatabaseAccessStruct& FStatusEffectsTraitConfig::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Handle, false, offsetof(FStatusEffectsTraitConfig, Name), "FStatusEffect_ID"},
		{"ConditionalTrait", EDatabaseAccessKind::Enum, false, offsetof(FStatusEffectsTraitConfig, ConditionalTrait), "ETraits", &GETraitsNames},
		{"TraitToSet", EDatabaseAccessKind::Enum, false, offsetof(FStatusEffectsTraitConfig, TraitToSet), "ETraits", &GETraitsNames},
		{"Char1_Chance1", EDatabaseAccessKind::Int32, false, offsetof(FStatusEffectsTraitConfig, Char1_Chance1), "int32"},
		{"Char1_Chance2", EDatabaseAccessKind::Int32, false, offsetof(FStatusEffectsTraitConfig, Char1_Chance2), "int32"},
		{"Char1_Chance3", EDatabaseAccessKind::Int32, false, offsetof(FStatusEffectsTraitConfig, Char1_Chance3), "int32"},
		{"Char2_Chance1", EDatabaseAccessKind::Int32, false, offsetof(FStatusEffectsTraitConfig, Char2_Chance1), "int32"},
		{"Char2_Chance2", EDatabaseAccessKind::Int32, false, offsetof(FStatusEffectsTraitConfig, Char2_Chance2), "int32"},
		{"Char2_Chance3", EDatabaseAccessKind::Int32, false, offsetof(FStatusEffectsTraitConfig, Char2_Chance3), "int32"},
		{"Char3_Chance1", EDatabaseAccessKind::Int32, false, offsetof(FStatusEffectsTraitConfig, Char3_Chance1), "int32"},
		{"Char3_Chance2", EDatabaseAccessKind::Int32, false, offsetof(FStatusEffectsTraitConfig, Char3_Chance2), "int32"},
		{"Char3_Chance3", EDatabaseAccessKind::Int32, false, offsetof(FStatusEffectsTraitConfig, Char3_Chance3), "int32"},
		{"Char4_Chance1", EDatabaseAccessKind::Int32, false, offsetof(FStatusEffectsTraitConfig, Char4_Chance1), "int32"},
		{"Char4_Chance2", EDatabaseAccessKind::Int32, false, offsetof(FStatusEffectsTraitConfig, Char4_Chance2), "int32"},
		{"Char4_Chance3", EDatabaseAccessKind::Int32, false, offsetof(FStatusEffectsTraitConfig, Char4_Chance3), "int32"},
		{"Days1", EDatabaseAccessKind::Int32, false, offsetof(FStatusEffectsTraitConfig, Days1), "int32"},
		{"Days2", EDatabaseAccessKind::Int32, false, offsetof(FStatusEffectsTraitConfig, Days2), "int32"},
		{"Days3", EDatabaseAccessKind::Int32, false, offsetof(FStatusEffectsTraitConfig, Days3), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FStatusEffectsTraitConfig", "StatusEffectsTraitConfigs", Properties, 18};
	return Struct;
}

FStatusEffectsTraitConfig UDatabaseAccess::GetStatusEffectsTraitConfig(FStatusEffectsTraitConfig_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FStatusEffectsTraitConfig>(GetGameDBFromWorldObject(WorldObject)->StatusEffectsTraitConfigs, ID.GetIndex());
}

FTraitSetting::FTraitSetting(const TraitSettingsRow& Row)
	: Name(ToDatabaseEnum<ETraits>(Row.Name))
	, NameMale(ToDatabaseText(Row.NameMale))
	, NameFemale(ToDatabaseText(Row.NameFemale))
	, DescriptionMale(ToDatabaseText(Row.DescriptionMale))
	, DescriptionFemale(ToDatabaseText(Row.DescriptionFemale))
	, AdditionalDescriptionMale(ToDatabaseText(Row.AdditionalDescriptionMale))
	, AdditionalDescriptionFemale(ToDatabaseText(Row.AdditionalDescriptionFemale))
	, TraitBalanceWeighting(Row.TraitBalanceWeighting)
	, bIsStartup(Row.IsStartup)
	, bIsPositive(Row.IsPositive)
	, TraitCost(Row.TraitCost)
{
}

const FDatabaseAccessStruct& FTraitSetting::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Enum, false, offsetof(FTraitSetting, Name), "ETraits", &GETraitsNames},
		{"NameMale", EDatabaseAccessKind::Text, false, offsetof(FTraitSetting, NameMale), "FText"},
		{"NameFemale", EDatabaseAccessKind::Text, false, offsetof(FTraitSetting, NameFemale), "FText"},
		{"DescriptionMale", EDatabaseAccessKind::Text, false, offsetof(FTraitSetting, DescriptionMale), "FText"},
		{"DescriptionFemale", EDatabaseAccessKind::Text, false, offsetof(FTraitSetting, DescriptionFemale), "FText"},
		{"AdditionalDescriptionMale", EDatabaseAccessKind::Text, false, offsetof(FTraitSetting, AdditionalDescriptionMale), "FText"},
		{"AdditionalDescriptionFemale", EDatabaseAccessKind::Text, false, offsetof(FTraitSetting, AdditionalDescriptionFemale), "FText"},
		{"TraitBalanceWeighting", EDatabaseAccessKind::Int32, false, offsetof(FTraitSetting, TraitBalanceWeighting), "int32"},
		{"bIsStartup", EDatabaseAccessKind::Bool, false, offsetof(FTraitSetting, bIsStartup), "bool"},
		{"bIsPositive", EDatabaseAccessKind::Bool, false, offsetof(FTraitSetting, bIsPositive), "bool"},
		{"TraitCost", EDatabaseAccessKind::Int32, false, offsetof(FTraitSetting, TraitCost), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FTraitSetting", "TraitSettings", Properties, 11};
	return Struct;
}

FTraitSetting UDatabaseAccess::GetTraitSetting(FTraitSetting_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FTraitSetting>(GetGameDBFromWorldObject(WorldObject)->TraitSettings, ID.GetIndex());
}

FAnimalRelatedTraitConfig::FAnimalRelatedTraitConfig(const AnimalRelatedTraitConfigsRow& Row)
	: Trait(ToDatabaseEnum<ETraits>(Row.Trait))
	, StatToChange(ToDatabaseEnum<EStats>(Row.StatToChange))
	, StatReceiveAmount(Row.StatReceiveAmount)
	, StatReceiveChance(Row.StatReceiveChance)
	, StatLoseAmount(Row.StatLoseAmount)
	, StatLoseChance(Row.StatLoseChance)
	, StatChangeType(Row.StatChangeType)
	, StatusEffect(Row.StatusEffect)
	, EffectDurationModifier(Row.EffectDurationModifier)
{
}

const FDatabaseAccessStruct& FAnimalRelatedTraitConfig::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Trait", EDatabaseAccessKind::Enum, false, offsetof(FAnimalRelatedTraitConfig, Trait), "ETraits", &GETraitsNames},
		{"StatToChange", EDatabaseAccessKind::Enum, false, offsetof(FAnimalRelatedTraitConfig, StatToChange), "EStats", &GEStatsNames},
		{"StatReceiveAmount", EDatabaseAccessKind::Float, false, offsetof(FAnimalRelatedTraitConfig, StatReceiveAmount), "float"},
		{"StatReceiveChance", EDatabaseAccessKind::Int32, false, offsetof(FAnimalRelatedTraitConfig, StatReceiveChance), "int32"},
		{"StatLoseAmount", EDatabaseAccessKind::Float, false, offsetof(FAnimalRelatedTraitConfig, StatLoseAmount), "float"},
		{"StatLoseChance", EDatabaseAccessKind::Int32, false, offsetof(FAnimalRelatedTraitConfig, StatLoseChance), "int32"},
		{"StatChangeType", EDatabaseAccessKind::Handle, false, offsetof(FAnimalRelatedTraitConfig, StatChangeType), "FStatChangeType_ID"},
		{"StatusEffect", EDatabaseAccessKind::Handle, false, offsetof(FAnimalRelatedTraitConfig, StatusEffect), "FStatusEffect_ID"},
		{"EffectDurationModifier", EDatabaseAccessKind::Float, false, offsetof(FAnimalRelatedTraitConfig, EffectDurationModifier), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FAnimalRelatedTraitConfig", "AnimalRelatedTraitConfigs", Properties, 9};
	return Struct;
}

FAnimalRelatedTraitConfig UDatabaseAccess::GetAnimalRelatedTraitConfig(FAnimalRelatedTraitConfig_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FAnimalRelatedTraitConfig>(GetGameDBFromWorldObject(WorldObject)->AnimalRelatedTraitConfigs, ID.GetIndex());
}

FClassStatModifier::FClassStatModifier(const ClassStatModifiersRow& Row)
	: Name(Row.Name)
	, Stat(ToDatabaseEnum<EStats>(Row.Stat))
	, Amount(Row.Amount)
{
}

const FDatabaseAccessStruct& FClassStatModifier::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Handle, false, offsetof(FClassStatModifier, Name), "FCharacterClass_ID"},
		{"Stat", EDatabaseAccessKind::Enum, false, offsetof(FClassStatModifier, Stat), "EStats", &GEStatsNames},
		{"Amount", EDatabaseAccessKind::Float, false, offsetof(FClassStatModifier, Amount), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FClassStatModifier", "ClassStatModifiers", Properties, 3};
	return Struct;
}

FClassStatModifier UDatabaseAccess::GetClassStatModifier(FClassStatModifier_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FClassStatModifier>(GetGameDBFromWorldObject(WorldObject)->ClassStatModifiers, ID.GetIndex());
}

FGlobalAnalytic::FGlobalAnalytic(const GlobalAnalyticsRow& Row)
	: RouteDecisionLocation1(Row.RouteDecisionLocation1)
	, RouteDecisionLocation2(Row.RouteDecisionLocation2)
{
}

const FDatabaseAccessStruct& FGlobalAnalytic::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"RouteDecisionLocation1", EDatabaseAccessKind::Handle, false, offsetof(FGlobalAnalytic, RouteDecisionLocation1), "FLocation_ID"},
		{"RouteDecisionLocation2", EDatabaseAccessKind::Handle, false, offsetof(FGlobalAnalytic, RouteDecisionLocation2), "FLocation_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FGlobalAnalytic", "GlobalAnalytics", Properties, 2};
	return Struct;
}

FGlobalAnalytic UDatabaseAccess::GetGlobalAnalytic(const UObject* WorldObject)
{
	return FGlobalAnalytic(GetGameDBFromWorldObject(WorldObject)->GlobalAnalytics);
}

FGuidebookAchievement::FGuidebookAchievement(const GuidebookAchievementsRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, DisplayName(ToDatabaseText(Row.DisplayName))
	, Description(ToDatabaseText(Row.Description))
	, Page(Row.Page)
	, Target(Row.Target)
	, bResets(Row.Resets)
	, Order(Row.Order)
	, NotificationPeriod(Row.NotificationPeriod)
	, GameCenterAchievement(Row.GameCenterAchievement)
	, NotificationGroup(Row.NotificationGroup)
{
}

const FDatabaseAccessStruct& FGuidebookAchievement::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FGuidebookAchievement, Name), "FString"},
		{"DisplayName", EDatabaseAccessKind::Text, false, offsetof(FGuidebookAchievement, DisplayName), "FText"},
		{"Description", EDatabaseAccessKind::Text, false, offsetof(FGuidebookAchievement, Description), "FText"},
		{"Page", EDatabaseAccessKind::Handle, false, offsetof(FGuidebookAchievement, Page), "FGuidebookPage_ID"},
		{"Target", EDatabaseAccessKind::Int32, false, offsetof(FGuidebookAchievement, Target), "int32"},
		{"bResets", EDatabaseAccessKind::Bool, false, offsetof(FGuidebookAchievement, bResets), "bool"},
		{"Order", EDatabaseAccessKind::Int32, false, offsetof(FGuidebookAchievement, Order), "int32"},
		{"NotificationPeriod", EDatabaseAccessKind::Int32, false, offsetof(FGuidebookAchievement, NotificationPeriod), "int32"},
		{"GameCenterAchievement", EDatabaseAccessKind::Handle, false, offsetof(FGuidebookAchievement, GameCenterAchievement), "FGameCenterAchievement_ID"},
		{"NotificationGroup", EDatabaseAccessKind::Handle, false, offsetof(FGuidebookAchievement, NotificationGroup), "FAchievementNotificationGroup_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FGuidebookAchievement", "GuidebookAchievements", Properties, 10};
	return Struct;
}

FGuidebookAchievement UDatabaseAccess::GetGuidebookAchievement(FGuidebookAchievement_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FGuidebookAchievement>(GetGameDBFromWorldObject(WorldObject)->GuidebookAchievements, ID.GetIndex());
}

FLeg::FLeg(const LegsRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, Start(Row.Start)
	, End(Row.End)
	, NextLeg(Row.NextLeg)
	, VisualLink(ToDatabaseString(Row.VisualLink))
{
}

const FDatabaseAccessStruct& FLeg::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FLeg, Name), "FString"},
		{"Start", EDatabaseAccessKind::Handle, false, offsetof(FLeg, Start), "FLocation_ID"},
		{"End", EDatabaseAccessKind::Handle, false, offsetof(FLeg, End), "FLocation_ID"},
		{"NextLeg", EDatabaseAccessKind::Handle, false, offsetof(FLeg, NextLeg), "FLeg_ID"},
		{"VisualLink", EDatabaseAccessKind::String, false, offsetof(FLeg, VisualLink), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FLeg", "Legs", Properties, 5};
	return Struct;
}

FLeg UDatabaseAccess::GetLeg(FLeg_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FLeg>(GetGameDBFromWorldObject(WorldObject)->Legs, ID.GetIndex());
}

FCompleteEventCountAchievement::FCompleteEventCountAchievement(const CompleteEventCountAchievementsRow& Row)
	: Achievement(Row.Achievement)
	, EventCompleteCount(Row.EventCompleteCount)
{
}

const FDatabaseAccessStruct& FCompleteEventCountAchievement::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Achievement", EDatabaseAccessKind::Handle, false, offsetof(FCompleteEventCountAchievement, Achievement), "FGuidebookAchievement_ID"},
		{"EventCompleteCount", EDatabaseAccessKind::Int32, false, offsetof(FCompleteEventCountAchievement, EventCompleteCount), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FCompleteEventCountAchievement", "CompleteEventCountAchievements", Properties, 2};
	return Struct;
}

FCompleteEventCountAchievement UDatabaseAccess::GetCompleteEventCountAchievement(FCompleteEventCountAchievement_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FCompleteEventCountAchievement>(GetGameDBFromWorldObject(WorldObject)->CompleteEventCountAchievements, ID.GetIndex());
}

FContractAchievment::FContractAchievment(const ContractAchievmentsRow& Row)
	: Achievement(Row.Achievement)
{
}

const FDatabaseAccessStruct& FContractAchievment::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Achievement", EDatabaseAccessKind::Handle, false, offsetof(FContractAchievment, Achievement), "FGuidebookAchievement_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FContractAchievment", "ContractAchievments", Properties, 1};
	return Struct;
}

FContractAchievment UDatabaseAccess::GetContractAchievment(FContractAchievment_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FContractAchievment>(GetGameDBFromWorldObject(WorldObject)->ContractAchievments, ID.GetIndex());
}

FFishingFishGroup::FFishingFishGroup(const FishingFishGroupsRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, Achievement(Row.Achievement)
{
}

const FDatabaseAccessStruct& FFishingFishGroup::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FFishingFishGroup, Name), "FString"},
		{"Achievement", EDatabaseAccessKind::Handle, false, offsetof(FFishingFishGroup, Achievement), "FGuidebookAchievement_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FFishingFishGroup", "FishingFishGroups", Properties, 2};
	return Struct;
}

FFishingFishGroup UDatabaseAccess::GetFishingFishGroup(FFishingFishGroup_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FFishingFishGroup>(GetGameDBFromWorldObject(WorldObject)->FishingFishGroups, ID.GetIndex());
}

FFoodConsumedAchievement::FFoodConsumedAchievement(const FoodConsumedAchievementsRow& Row)
	: Achievement(Row.Achievement)
	, Food(Row.Food)
{
}

const FDatabaseAccessStruct& FFoodConsumedAchievement::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Achievement", EDatabaseAccessKind::Handle, false, offsetof(FFoodConsumedAchievement, Achievement), "FGuidebookAchievement_ID"},
		{"Food", EDatabaseAccessKind::Int32, false, offsetof(FFoodConsumedAchievement, Food), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FFoodConsumedAchievement", "FoodConsumedAchievements", Properties, 2};
	return Struct;
}

FFoodConsumedAchievement UDatabaseAccess::GetFoodConsumedAchievement(FFoodConsumedAchievement_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FFoodConsumedAchievement>(GetGameDBFromWorldObject(WorldObject)->FoodConsumedAchievements, ID.GetIndex());
}

FGalleryItemAchievement::FGalleryItemAchievement(const GalleryItemAchievementsRow& Row)
	: Achievement(Row.Achievement)
{
}

const FDatabaseAccessStruct& FGalleryItemAchievement::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Achievement", EDatabaseAccessKind::Handle, false, offsetof(FGalleryItemAchievement, Achievement), "FGuidebookAchievement_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FGalleryItemAchievement", "GalleryItemAchievements", Properties, 1};
	return Struct;
}

FGalleryItemAchievement UDatabaseAccess::GetGalleryItemAchievement(FGalleryItemAchievement_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FGalleryItemAchievement>(GetGameDBFromWorldObject(WorldObject)->GalleryItemAchievements, ID.GetIndex());
}

FGuidebookMetaPercentAchievement::FGuidebookMetaPercentAchievement(const GuidebookMetaPercentAchievementsRow& Row)
	: Achievement(Row.Achievement)
{
}

const FDatabaseAccessStruct& FGuidebookMetaPercentAchievement::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Achievement", EDatabaseAccessKind::Handle, false, offsetof(FGuidebookMetaPercentAchievement, Achievement), "FGuidebookAchievement_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FGuidebookMetaPercentAchievement", "GuidebookMetaPercentAchievements", Properties, 1};
	return Struct;
}

FGuidebookMetaPercentAchievement UDatabaseAccess::GetGuidebookMetaPercentAchievement(FGuidebookMetaPercentAchievement_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FGuidebookMetaPercentAchievement>(GetGameDBFromWorldObject(WorldObject)->GuidebookMetaPercentAchievements, ID.GetIndex());
}

FItem::FItem(const ItemsRow& Row)
	: Name(ToDatabaseText(Row.Name))
	, PluralName(ToDatabaseText(Row.PluralName))
	, Description(ToDatabaseText(Row.Description))
	, Type(ToDatabaseEnum<EItemTypes>(Row.Type))
	, StackCount(Row.StackCount)
	, Shape(Row.Shape)
	, YearShopAvailable(Row.YearShopAvailable)
	, UnlockScenarioType(Row.UnlockScenarioType)
	, BaseCost(Row.BaseCost)
	, TradeValue(Row.TradeValue)
	, TradeForValue(Row.TradeForValue)
	, Score(Row.Score)
	, Weight(Row.Weight)
	, RationMoraleRestore(Row.RationMoraleRestore)
	, RationPriority(Row.RationPriority)
	, RationMoraleGain(Row.RationMoraleGain)
	, GravestoneMaxDropCount(Row.GravestoneMaxDropCount)
	, SlotDamagePercent(Row.SlotDamagePercent)
	, RiverLossPercent(Row.RiverLossPercent)
	, GeneralDamagePercent(Row.GeneralDamagePercent)
	, VisualLink(ToDatabaseString(Row.VisualLink))
	, UIOrder(Row.UIOrder)
	, GUID(Row.GUID)
	, DroppedEvent(Row.DroppedEvent)
	, bDestroyOnDroppedEvent(Row.DestroyOnDroppedEvent)
{
}

const FDatabaseAccessStruct& FItem::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Text, false, offsetof(FItem, Name), "FText"},
		{"PluralName", EDatabaseAccessKind::Text, false, offsetof(FItem, PluralName), "FText"},
		{"Description", EDatabaseAccessKind::Text, false, offsetof(FItem, Description), "FText"},
		{"Type", EDatabaseAccessKind::Enum, false, offsetof(FItem, Type), "EItemTypes", &GEItemTypesNames},
		{"StackCount", EDatabaseAccessKind::Int32, false, offsetof(FItem, StackCount), "int32"},
		{"Shape", EDatabaseAccessKind::Handle, false, offsetof(FItem, Shape), "FItemShape_ID"},
		{"YearShopAvailable", EDatabaseAccessKind::Int32, false, offsetof(FItem, YearShopAvailable), "int32"},
		{"UnlockScenarioType", EDatabaseAccessKind::Handle, false, offsetof(FItem, UnlockScenarioType), "FScenarioType_ID"},
		{"BaseCost", EDatabaseAccessKind::Int32, false, offsetof(FItem, BaseCost), "int32"},
		{"TradeValue", EDatabaseAccessKind::Float, false, offsetof(FItem, TradeValue), "float"},
		{"TradeForValue", EDatabaseAccessKind::Float, false, offsetof(FItem, TradeForValue), "float"},
		{"Score", EDatabaseAccessKind::Int32, false, offsetof(FItem, Score), "int32"},
		{"Weight", EDatabaseAccessKind::Float, false, offsetof(FItem, Weight), "float"},
		{"RationMoraleRestore", EDatabaseAccessKind::Float, false, offsetof(FItem, RationMoraleRestore), "float"},
		{"RationPriority", EDatabaseAccessKind::Float, false, offsetof(FItem, RationPriority), "float"},
		{"RationMoraleGain", EDatabaseAccessKind::Float, false, offsetof(FItem, RationMoraleGain), "float"},
		{"GravestoneMaxDropCount", EDatabaseAccessKind::Int32, false, offsetof(FItem, GravestoneMaxDropCount), "int32"},
		{"SlotDamagePercent", EDatabaseAccessKind::Int32, false, offsetof(FItem, SlotDamagePercent), "int32"},
		{"RiverLossPercent", EDatabaseAccessKind::Int32, false, offsetof(FItem, RiverLossPercent), "int32"},
		{"GeneralDamagePercent", EDatabaseAccessKind::Int32, false, offsetof(FItem, GeneralDamagePercent), "int32"},
		{"VisualLink", EDatabaseAccessKind::String, false, offsetof(FItem, VisualLink), "FString"},
		{"UIOrder", EDatabaseAccessKind::Int32, false, offsetof(FItem, UIOrder), "int32"},
		{"GUID", EDatabaseAccessKind::Int32, false, offsetof(FItem, GUID), "int32"},
		{"DroppedEvent", EDatabaseAccessKind::Handle, false, offsetof(FItem, DroppedEvent), "FGeneratedEventScript_ID"},
		{"bDestroyOnDroppedEvent", EDatabaseAccessKind::Bool, false, offsetof(FItem, bDestroyOnDroppedEvent), "bool"},
	};
	static const FDatabaseAccessStruct Struct = {"FItem", "Items", Properties, 25};
	return Struct;
}

FItem UDatabaseAccess::GetItem(FItem_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FItem>(GetGameDBFromWorldObject(WorldObject)->Items, ID.GetIndex());
}

FLocationVisual::FLocationVisual(const LocationVisualsRow& Row)
	: Name(Row.Name)
	, Year(Row.Year)
	, DisplayName(ToDatabaseText(Row.DisplayName))
	, DisplayTitleName(ToDatabaseText(Row.DisplayTitleName))
	, VisualLink(ToDatabaseString(Row.VisualLink))
	, LocationDescription(ToDatabaseText(Row.LocationDescription))
	, TalkDescription(ToDatabaseText(Row.TalkDescription))
	, ServicesDescription(ToDatabaseText(Row.ServicesDescription))
	, Camera(Row.Camera)
{
}

const FDatabaseAccessStruct& FLocationVisual::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Handle, false, offsetof(FLocationVisual, Name), "FLocation_ID"},
		{"Year", EDatabaseAccessKind::Int32, false, offsetof(FLocationVisual, Year), "int32"},
		{"DisplayName", EDatabaseAccessKind::Text, false, offsetof(FLocationVisual, DisplayName), "FText"},
		{"DisplayTitleName", EDatabaseAccessKind::Text, false, offsetof(FLocationVisual, DisplayTitleName), "FText"},
		{"VisualLink", EDatabaseAccessKind::String, false, offsetof(FLocationVisual, VisualLink), "FString"},
		{"LocationDescription", EDatabaseAccessKind::Text, false, offsetof(FLocationVisual, LocationDescription), "FText"},
		{"TalkDescription", EDatabaseAccessKind::Text, false, offsetof(FLocationVisual, TalkDescription), "FText"},
		{"ServicesDescription", EDatabaseAccessKind::Text, false, offsetof(FLocationVisual, ServicesDescription), "FText"},
		{"Camera", EDatabaseAccessKind::Handle, false, offsetof(FLocationVisual, Camera), "FCameraType_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FLocationVisual", "LocationVisuals", Properties, 9};
	return Struct;
}

FLocationVisual UDatabaseAccess::GetLocationVisual(FLocationVisual_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FLocationVisual>(GetGameDBFromWorldObject(WorldObject)->LocationVisuals, ID.GetIndex());
}

FScenarioCompleteAchievement::FScenarioCompleteAchievement(const ScenarioCompleteAchievementsRow& Row)
	: Achievement(Row.Achievement)
{
}

const FDatabaseAccessStruct& FScenarioCompleteAchievement::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Achievement", EDatabaseAccessKind::Handle, false, offsetof(FScenarioCompleteAchievement, Achievement), "FGuidebookAchievement_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FScenarioCompleteAchievement", "ScenarioCompleteAchievements", Properties, 1};
	return Struct;
}

FScenarioCompleteAchievement UDatabaseAccess::GetScenarioCompleteAchievement(FScenarioCompleteAchievement_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FScenarioCompleteAchievement>(GetGameDBFromWorldObject(WorldObject)->ScenarioCompleteAchievements, ID.GetIndex());
}

FScoreAchievement::FScoreAchievement(const ScoreAchievementsRow& Row)
	: Achievement(Row.Achievement)
	, Score(Row.Score)
{
}

const FDatabaseAccessStruct& FScoreAchievement::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Achievement", EDatabaseAccessKind::Handle, false, offsetof(FScoreAchievement, Achievement), "FGuidebookAchievement_ID"},
		{"Score", EDatabaseAccessKind::Int32, false, offsetof(FScoreAchievement, Score), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FScoreAchievement", "ScoreAchievements", Properties, 2};
	return Struct;
}

FScoreAchievement UDatabaseAccess::GetScoreAchievement(FScoreAchievement_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FScoreAchievement>(GetGameDBFromWorldObject(WorldObject)->ScoreAchievements, ID.GetIndex());
}

FWaypointsDiscoveredAchievement::FWaypointsDiscoveredAchievement(const WaypointsDiscoveredAchievementsRow& Row)
	: Achievement(Row.Achievement)
	, PercentDiscovered(Row.PercentDiscovered)
{
}

const FDatabaseAccessStruct& FWaypointsDiscoveredAchievement::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Achievement", EDatabaseAccessKind::Handle, false, offsetof(FWaypointsDiscoveredAchievement, Achievement), "FGuidebookAchievement_ID"},
		{"PercentDiscovered", EDatabaseAccessKind::Float, false, offsetof(FWaypointsDiscoveredAchievement, PercentDiscovered), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FWaypointsDiscoveredAchievement", "WaypointsDiscoveredAchievements", Properties, 2};
	return Struct;
}

FWaypointsDiscoveredAchievement UDatabaseAccess::GetWaypointsDiscoveredAchievement(FWaypointsDiscoveredAchievement_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FWaypointsDiscoveredAchievement>(GetGameDBFromWorldObject(WorldObject)->WaypointsDiscoveredAchievements, ID.GetIndex());
}

FClassVisualVariant::FClassVisualVariant(const ClassVisualVariantsRow& Row)
	: Name(Row.Name)
	, Visual(Row.Visual)
	, bDraftable(Row.Draftable)
{
}

const FDatabaseAccessStruct& FClassVisualVariant::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Handle, false, offsetof(FClassVisualVariant, Name), "FCharacterClass_ID"},
		{"Visual", EDatabaseAccessKind::Handle, false, offsetof(FClassVisualVariant, Visual), "FCharacterVisualDetail_ID"},
		{"bDraftable", EDatabaseAccessKind::Bool, false, offsetof(FClassVisualVariant, bDraftable), "bool"},
	};
	static const FDatabaseAccessStruct Struct = {"FClassVisualVariant", "ClassVisualVariants", Properties, 3};
	return Struct;
}

FClassVisualVariant UDatabaseAccess::GetClassVisualVariant(FClassVisualVariant_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FClassVisualVariant>(GetGameDBFromWorldObject(WorldObject)->ClassVisualVariants, ID.GetIndex());
}

FCollectableAnimal::FCollectableAnimal(const CollectableAnimalsRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, SpawnTime(ToDatabaseEnum<ECollectableAnimalSpawnTime>(Row.SpawnTime))
	, RelativeSpawnWeight(Row.RelativeSpawnWeight)
	, GroupSizeMin(Row.GroupSizeMin)
	, GroupSizeMax(Row.GroupSizeMax)
	, Score(Row.Score)
	, Achievement(Row.Achievement)
	, bHidden(Row.Hidden)
{
}

const FDatabaseAccessStruct& FCollectableAnimal::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FCollectableAnimal, Name), "FString"},
		{"SpawnTime", EDatabaseAccessKind::Enum, false, offsetof(FCollectableAnimal, SpawnTime), "ECollectableAnimalSpawnTime", &GECollectableAnimalSpawnTimeNames},
		{"RelativeSpawnWeight", EDatabaseAccessKind::Int32, false, offsetof(FCollectableAnimal, RelativeSpawnWeight), "int32"},
		{"GroupSizeMin", EDatabaseAccessKind::Int32, false, offsetof(FCollectableAnimal, GroupSizeMin), "int32"},
		{"GroupSizeMax", EDatabaseAccessKind::Int32, false, offsetof(FCollectableAnimal, GroupSizeMax), "int32"},
		{"Score", EDatabaseAccessKind::Int32, false, offsetof(FCollectableAnimal, Score), "int32"},
		{"Achievement", EDatabaseAccessKind::Handle, false, offsetof(FCollectableAnimal, Achievement), "FGuidebookAchievement_ID"},
		{"bHidden", EDatabaseAccessKind::Bool, false, offsetof(FCollectableAnimal, bHidden), "bool"},
	};
	static const FDatabaseAccessStruct Struct = {"FCollectableAnimal", "CollectableAnimals", Properties, 8};
	return Struct;
}

FCollectableAnimal UDatabaseAccess::GetCollectableAnimal(FCollectableAnimal_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FCollectableAnimal>(GetGameDBFromWorldObject(WorldObject)->CollectableAnimals, ID.GetIndex());
}

FDebugGuidebookAchievement::FDebugGuidebookAchievement(const DebugGuidebookAchievementsRow& Row)
	: Group(Row.Group)
	, Achievement(Row.Achievement)
	, Progress(Row.Progress)
	, bIsNew(Row.IsNew)
	, bCompletedThisRun(Row.CompletedThisRun)
{
}

const FDatabaseAccessStruct& FDebugGuidebookAchievement::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Group", EDatabaseAccessKind::Handle, false, offsetof(FDebugGuidebookAchievement, Group), "FDebugGuidebookAchievementGroup_ID"},
		{"Achievement", EDatabaseAccessKind::Handle, false, offsetof(FDebugGuidebookAchievement, Achievement), "FGuidebookAchievement_ID"},
		{"Progress", EDatabaseAccessKind::Int32, false, offsetof(FDebugGuidebookAchievement, Progress), "int32"},
		{"bIsNew", EDatabaseAccessKind::Bool, false, offsetof(FDebugGuidebookAchievement, bIsNew), "bool"},
		{"bCompletedThisRun", EDatabaseAccessKind::Bool, false, offsetof(FDebugGuidebookAchievement, bCompletedThisRun), "bool"},
	};
	static const FDatabaseAccessStruct Struct = {"FDebugGuidebookAchievement", "DebugGuidebookAchievements", Properties, 5};
	return Struct;
}

FDebugGuidebookAchievement UDatabaseAccess::GetDebugGuidebookAchievement(FDebugGuidebookAchievement_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FDebugGuidebookAchievement>(GetGameDBFromWorldObject(WorldObject)->DebugGuidebookAchievements, ID.GetIndex());
}

FDebugLegLeastDayItem::FDebugLegLeastDayItem(const DebugLegLeastDayItemsRow& Row)
	: Owner(Row.Owner)
	, Leg(Row.Leg)
	, Days(Row.Days)
{
}

const FDatabaseAccessStruct& FDebugLegLeastDayItem::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Owner", EDatabaseAccessKind::Handle, false, offsetof(FDebugLegLeastDayItem, Owner), "FDebugLegLeastDay_ID"},
		{"Leg", EDatabaseAccessKind::Handle, false, offsetof(FDebugLegLeastDayItem, Leg), "FLeg_ID"},
		{"Days", EDatabaseAccessKind::Int32, false, offsetof(FDebugLegLeastDayItem, Days), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FDebugLegLeastDayItem", "DebugLegLeastDayItems", Properties, 3};
	return Struct;
}

FDebugLegLeastDayItem UDatabaseAccess::GetDebugLegLeastDayItem(FDebugLegLeastDayItem_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FDebugLegLeastDayItem>(GetGameDBFromWorldObject(WorldObject)->DebugLegLeastDayItems, ID.GetIndex());
}

FEpitaphUseAchievement::FEpitaphUseAchievement(const EpitaphUseAchievementsRow& Row)
	: EpitaphGroup(ToDatabaseEnum<EEpitaphGroups>(Row.EpitaphGroup))
	, Achievement(Row.Achievement)
{
}

const FDatabaseAccessStruct& FEpitaphUseAchievement::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"EpitaphGroup", EDatabaseAccessKind::Enum, false, offsetof(FEpitaphUseAchievement, EpitaphGroup), "EEpitaphGroups", &GEEpitaphGroupsNames},
		{"Achievement", EDatabaseAccessKind::Handle, false, offsetof(FEpitaphUseAchievement, Achievement), "FGuidebookAchievement_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FEpitaphUseAchievement", "EpitaphUseAchievements", Properties, 2};
	return Struct;
}

FEpitaphUseAchievement UDatabaseAccess::GetEpitaphUseAchievement(FEpitaphUseAchievement_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FEpitaphUseAchievement>(GetGameDBFromWorldObject(WorldObject)->EpitaphUseAchievements, ID.GetIndex());
}

FFishingItemCap::FFishingItemCap(const FishingItemCapsRow& Row)
	: Item(Row.Item)
	, Limit(Row.Limit)
{
}

const FDatabaseAccessStruct& FFishingItemCap::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Item", EDatabaseAccessKind::Handle, false, offsetof(FFishingItemCap, Item), "FItem_ID"},
		{"Limit", EDatabaseAccessKind::Int32, false, offsetof(FFishingItemCap, Limit), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FFishingItemCap", "FishingItemCaps", Properties, 2};
	return Struct;
}

FFishingItemCap UDatabaseAccess::GetFishingItemCap(FFishingItemCap_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FFishingItemCap>(GetGameDBFromWorldObject(WorldObject)->FishingItemCaps, ID.GetIndex());
}

FLuckyItemsConfig::FLuckyItemsConfig(const LuckyItemsConfigsRow& Row)
	: Item(Row.Item)
	, MinAmount(Row.MinAmount)
	, MaxAmount(Row.MaxAmount)
	, Chance(Row.Chance)
{
}

const FDatabaseAccessStruct& FLuckyItemsConfig::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Item", EDatabaseAccessKind::Handle, false, offsetof(FLuckyItemsConfig, Item), "FItem_ID"},
		{"MinAmount", EDatabaseAccessKind::Int32, false, offsetof(FLuckyItemsConfig, MinAmount), "int32"},
		{"MaxAmount", EDatabaseAccessKind::Int32, false, offsetof(FLuckyItemsConfig, MaxAmount), "int32"},
		{"Chance", EDatabaseAccessKind::Int32, false, offsetof(FLuckyItemsConfig, Chance), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FLuckyItemsConfig", "LuckyItemsConfigs", Properties, 4};
	return Struct;
}

FLuckyItemsConfig UDatabaseAccess::GetLuckyItemsConfig(FLuckyItemsConfig_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FLuckyItemsConfig>(GetGameDBFromWorldObject(WorldObject)->LuckyItemsConfigs, ID.GetIndex());
}

FPlayerRating::FPlayerRating(const PlayerRatingsRow& Row)
	: XP(Row.XP)
	, Name(ToDatabaseText(Row.Name))
	, Achievement(Row.Achievement)
	, VisualLink(ToDatabaseString(Row.VisualLink))
{
}

const FDatabaseAccessStruct& FPlayerRating::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"XP", EDatabaseAccessKind::Int32, false, offsetof(FPlayerRating, XP), "int32"},
		{"Name", EDatabaseAccessKind::Text, false, offsetof(FPlayerRating, Name), "FText"},
		{"Achievement", EDatabaseAccessKind::Handle, false, offsetof(FPlayerRating, Achievement), "FGuidebookAchievement_ID"},
		{"VisualLink", EDatabaseAccessKind::String, false, offsetof(FPlayerRating, VisualLink), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FPlayerRating", "PlayerRatings", Properties, 4};
	return Struct;
}

FPlayerRating UDatabaseAccess::GetPlayerRating(FPlayerRating_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FPlayerRating>(GetGameDBFromWorldObject(WorldObject)->PlayerRatings, ID.GetIndex());
}

FTradeFallback::FTradeFallback(const TradeFallbacksRow& Row)
	: Item(Row.Item)
{
}

const FDatabaseAccessStruct& FTradeFallback::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Item", EDatabaseAccessKind::Handle, false, offsetof(FTradeFallback, Item), "FItem_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FTradeFallback", "TradeFallbacks", Properties, 1};
	return Struct;
}

FTradeFallback UDatabaseAccess::GetTradeFallback(FTradeFallback_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FTradeFallback>(GetGameDBFromWorldObject(WorldObject)->TradeFallbacks, ID.GetIndex());
}

FCharacterClassesForScenario::FCharacterClassesForScenario(const CharacterClassesForScenariosRow& Row)
	: Class(Row.Class)
	, Scenario(Row.Scenario)
	, MinAppearances(Row.MinAppearances)
	, MaxAppearances(Row.MaxAppearances)
{
}

const FDatabaseAccessStruct& FCharacterClassesForScenario::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Class", EDatabaseAccessKind::Handle, false, offsetof(FCharacterClassesForScenario, Class), "FCharacterClass_ID"},
		{"Scenario", EDatabaseAccessKind::Handle, false, offsetof(FCharacterClassesForScenario, Scenario), "FScenarioType_ID"},
		{"MinAppearances", EDatabaseAccessKind::Int32, false, offsetof(FCharacterClassesForScenario, MinAppearances), "int32"},
		{"MaxAppearances", EDatabaseAccessKind::Int32, false, offsetof(FCharacterClassesForScenario, MaxAppearances), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FCharacterClassesForScenario", "CharacterClassesForScenarios", Properties, 4};
	return Struct;
}

FCharacterClassesForScenario UDatabaseAccess::GetCharacterClassesForScenario(FCharacterClassesForScenario_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FCharacterClassesForScenario>(GetGameDBFromWorldObject(WorldObject)->CharacterClassesForScenarios, ID.GetIndex());
}

FDebugItemGroup::FDebugItemGroup(const DebugItemGroupsRow& Row)
	: Name(Row.Name)
	, Item(Row.Item)
	, Count(Row.Count)
{
}

const FDatabaseAccessStruct& FDebugItemGroup::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Handle, false, offsetof(FDebugItemGroup, Name), "FDebugItemGroupName_ID"},
		{"Item", EDatabaseAccessKind::Handle, false, offsetof(FDebugItemGroup, Item), "FItem_ID"},
		{"Count", EDatabaseAccessKind::Int32, false, offsetof(FDebugItemGroup, Count), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FDebugItemGroup", "DebugItemGroups", Properties, 3};
	return Struct;
}

FDebugItemGroup UDatabaseAccess::GetDebugItemGroup(FDebugItemGroup_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FDebugItemGroup>(GetGameDBFromWorldObject(WorldObject)->DebugItemGroups, ID.GetIndex());
}

FGlobalCollectableAnimalSetting::FGlobalCollectableAnimalSetting(const GlobalCollectableAnimalSettingsRow& Row)
	: SpawnChance(Row.SpawnChance)
	, AnimalModifier(Row.AnimalModifier)
	, BisonEntry(Row.BisonEntry)
	, BisonSpawnChance(Row.BisonSpawnChance)
	, BisonModifier(Row.BisonModifier)
	, RareSpawnChance(Row.RareSpawnChance)
	, RareChanceIncrease(Row.RareChanceIncrease)
	, TimerMinDays(Row.TimerMinDays)
	, TimerMaxDays(Row.TimerMaxDays)
	, NightStartHour(Row.NightStartHour)
{
}

const FDatabaseAccessStruct& FGlobalCollectableAnimalSetting::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"SpawnChance", EDatabaseAccessKind::Float, false, offsetof(FGlobalCollectableAnimalSetting, SpawnChance), "float"},
		{"AnimalModifier", EDatabaseAccessKind::Float, false, offsetof(FGlobalCollectableAnimalSetting, AnimalModifier), "float"},
		{"BisonEntry", EDatabaseAccessKind::Handle, false, offsetof(FGlobalCollectableAnimalSetting, BisonEntry), "FCollectableAnimal_ID"},
		{"BisonSpawnChance", EDatabaseAccessKind::Float, false, offsetof(FGlobalCollectableAnimalSetting, BisonSpawnChance), "float"},
		{"BisonModifier", EDatabaseAccessKind::Float, false, offsetof(FGlobalCollectableAnimalSetting, BisonModifier), "float"},
		{"RareSpawnChance", EDatabaseAccessKind::Float, false, offsetof(FGlobalCollectableAnimalSetting, RareSpawnChance), "float"},
		{"RareChanceIncrease", EDatabaseAccessKind::Float, false, offsetof(FGlobalCollectableAnimalSetting, RareChanceIncrease), "float"},
		{"TimerMinDays", EDatabaseAccessKind::Float, false, offsetof(FGlobalCollectableAnimalSetting, TimerMinDays), "float"},
		{"TimerMaxDays", EDatabaseAccessKind::Float, false, offsetof(FGlobalCollectableAnimalSetting, TimerMaxDays), "float"},
		{"NightStartHour", EDatabaseAccessKind::Int32, false, offsetof(FGlobalCollectableAnimalSetting, NightStartHour), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FGlobalCollectableAnimalSetting", "GlobalCollectableAnimalSettings", Properties, 10};
	return Struct;
}

FGlobalCollectableAnimalSetting UDatabaseAccess::GetGlobalCollectableAnimalSetting(const UObject* WorldObject)
{
	return FGlobalCollectableAnimalSetting(GetGameDBFromWorldObject(WorldObject)->GlobalCollectableAnimalSettings);
}

FRouteChallenge::FRouteChallenge(const RouteChallengesRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, Event(Row.Event)
	, RewardsMin(Row.RewardsMin)
	, RewardsMax(Row.RewardsMax)
	, RewardItem(Row.RewardItem)
{
}

const FDatabaseAccessStruct& FRouteChallenge::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FRouteChallenge, Name), "FString"},
		{"Event", EDatabaseAccessKind::Handle, false, offsetof(FRouteChallenge, Event), "FGeneratedEventScript_ID"},
		{"RewardsMin", EDatabaseAccessKind::Int32, false, offsetof(FRouteChallenge, RewardsMin), "int32"},
		{"RewardsMax", EDatabaseAccessKind::Int32, false, offsetof(FRouteChallenge, RewardsMax), "int32"},
		{"RewardItem", EDatabaseAccessKind::Handle, false, offsetof(FRouteChallenge, RewardItem), "FItem_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FRouteChallenge", "RouteChallenges", Properties, 5};
	return Struct;
}

FRouteChallenge UDatabaseAccess::GetRouteChallenge(FRouteChallenge_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FRouteChallenge>(GetGameDBFromWorldObject(WorldObject)->RouteChallenges, ID.GetIndex());
}
