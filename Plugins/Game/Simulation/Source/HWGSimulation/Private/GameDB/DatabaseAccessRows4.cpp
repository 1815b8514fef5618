// Generated from the game database schema by Schema/GameDB/generate.py; do not edit.

#include "GameDB/DatabaseAccess.h"

#include "GameInstance/WGGameInstance.h"

#include <cstddef>

// Each query sits beside the constructor of its struct, so that the copy is inlined into it.

// The structs hold strings and texts; their member offsets are still fixed, which is all the list needs.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
// Each property names only what differs from the defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

FScenarioInventoryItem::FScenarioInventoryItem(const ScenarioInventoryItemsRow& Row)
	: Name(Row.Name)
	, Item(Row.Item)
	, Count(Row.Count)
{
}

const FDatabaseAccessStruct& FScenarioInventoryItem::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Handle, false, offsetof(FScenarioInventoryItem, Name), "FScenarioInventoryType_ID"},
		{"Item", EDatabaseAccessKind::Handle, false, offsetof(FScenarioInventoryItem, Item), "FItem_ID"},
		{"Count", EDatabaseAccessKind::Int32, false, offsetof(FScenarioInventoryItem, Count), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FScenarioInventoryItem", "ScenarioInventoryItems", Properties, 3};
	return Struct;
}

FScenarioInventoryItem UDatabaseAccess::GetScenarioInventoryItem(FScenarioInventoryItem_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FScenarioInventoryItem>(GetGameDBFromWorldObject(WorldObject)->ScenarioInventoryItems, ID.GetIndex());
}

FTradeExcludedItemElement::FTradeExcludedItemElement(const TradeExcludedItemElementsRow& Row)
	: Group(Row.Group)
	, Item(Row.Item)
{
}

const FDatabaseAccessStruct& FTradeExcludedItemElement::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Group", EDatabaseAccessKind::Handle, false, offsetof(FTradeExcludedItemElement, Group), "FTradeExcludedItemGroup_ID"},
		{"Item", EDatabaseAccessKind::Handle, false, offsetof(FTradeExcludedItemElement, Item), "FItem_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FTradeExcludedItemElement", "TradeExcludedItemElements", Properties, 2};
	return Struct;
}

FTradeExcludedItemElement UDatabaseAccess::GetTradeExcludedItemElement(FTradeExcludedItemElement_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FTradeExcludedItemElement>(GetGameDBFromWorldObject(WorldObject)->TradeExcludedItemElements, ID.GetIndex());
}

FTradeFallbackItem::FTradeFallbackItem(const TradeFallbackItemsRow& Row)
	: Group(Row.Group)
	, Item(Row.Item)
{
}

const FDatabaseAccessStruct& FTradeFallbackItem::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Group", EDatabaseAccessKind::Handle, false, offsetof(FTradeFallbackItem, Group), "FTradeFallbackGroup_ID"},
		{"Item", EDatabaseAccessKind::Handle, false, offsetof(FTradeFallbackItem, Item), "FItem_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FTradeFallbackItem", "TradeFallbackItems", Properties, 2};
	return Struct;
}

FTradeFallbackItem UDatabaseAccess::GetTradeFallbackItem(FTradeFallbackItem_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FTradeFallbackItem>(GetGameDBFromWorldObject(WorldObject)->TradeFallbackItems, ID.GetIndex());
}

FTrade::FTrade(const TradesRow& Row)
	: TradeGroup(Row.TradeGroup)
	, Item(Row.Item)
	, Weight(Row.Weight)
	, Min(Row.Min)
	, Max(Row.Max)
	, ValueFactor(Row.ValueFactor)
{
}

const FDatabaseAccessStruct& FTrade::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"TradeGroup", EDatabaseAccessKind::Handle, false, offsetof(FTrade, TradeGroup), "FTradeGroup_ID"},
		{"Item", EDatabaseAccessKind::Handle, false, offsetof(FTrade, Item), "FItem_ID"},
		{"Weight", EDatabaseAccessKind::Float, false, offsetof(FTrade, Weight), "float"},
		{"Min", EDatabaseAccessKind::Int32, false, offsetof(FTrade, Min), "int32"},
		{"Max", EDatabaseAccessKind::Int32, false, offsetof(FTrade, Max), "int32"},
		{"ValueFactor", EDatabaseAccessKind::Float, false, offsetof(FTrade, ValueFactor), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FTrade", "Trades", Properties, 6};
	return Struct;
}

FTrade UDatabaseAccess::GetTrade(FTrade_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FTrade>(GetGameDBFromWorldObject(WorldObject)->Trades, ID.GetIndex());
}

FCollectableAnimalSpawnRegion::FCollectableAnimalSpawnRegion(const CollectableAnimalSpawnRegionsRow& Row)
	: Region(Row.Region)
	, Animal(Row.Animal)
{
}

const FDatabaseAccessStruct& FCollectableAnimalSpawnRegion::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Region", EDatabaseAccessKind::Handle, false, offsetof(FCollectableAnimalSpawnRegion, Region), "FRegion_ID"},
		{"Animal", EDatabaseAccessKind::Handle, false, offsetof(FCollectableAnimalSpawnRegion, Animal), "FCollectableAnimal_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FCollectableAnimalSpawnRegion", "CollectableAnimalSpawnRegions", Properties, 2};
	return Struct;
}

FCollectableAnimalSpawnRegion UDatabaseAccess::GetCollectableAnimalSpawnRegion(FCollectableAnimalSpawnRegion_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FCollectableAnimalSpawnRegion>(GetGameDBFromWorldObject(WorldObject)->CollectableAnimalSpawnRegions, ID.GetIndex());
}

FShopItem::FShopItem(const ShopItemsRow& Row)
	: Name(Row.Name)
	, Item(Row.Item)
	, StartYear(Row.StartYear)
	, EndYear(Row.EndYear)
	, StacksAvailable(Row.StacksAvailable)
{
}

const FDatabaseAccessStruct& FShopItem::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Handle, false, offsetof(FShopItem, Name), "FShop_ID"},
		{"Item", EDatabaseAccessKind::Handle, false, offsetof(FShopItem, Item), "FItem_ID"},
		{"StartYear", EDatabaseAccessKind::Int32, false, offsetof(FShopItem, StartYear), "int32"},
		{"EndYear", EDatabaseAccessKind::Int32, false, offsetof(FShopItem, EndYear), "int32"},
		{"StacksAvailable", EDatabaseAccessKind::Int32, false, offsetof(FShopItem, StacksAvailable), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FShopItem", "ShopItems", Properties, 5};
	return Struct;
}

FShopItem UDatabaseAccess::GetShopItem(FShopItem_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FShopItem>(GetGameDBFromWorldObject(WorldObject)->ShopItems, ID.GetIndex());
}

FWeeklyRewardGroupItem::FWeeklyRewardGroupItem(const WeeklyRewardGroupItemsRow& Row)
	: Group(Row.Group)
	, Tier(ToDatabaseEnum<EWeeklyRewardTier>(Row.Tier))
	, Item(Row.Item)
	, Min(Row.Min)
	, Max(Row.Max)
{
}

const FDatabaseAccessStruct& FWeeklyRewardGroupItem::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Group", EDatabaseAccessKind::Handle, false, offsetof(FWeeklyRewardGroupItem, Group), "FWeeklyRewardGroup_ID"},
		{"Tier", EDatabaseAccessKind::Enum, false, offsetof(FWeeklyRewardGroupItem, Tier), "EWeeklyRewardTier", &GEWeeklyRewardTierNames},
		{"Item", EDatabaseAccessKind::Handle, false, offsetof(FWeeklyRewardGroupItem, Item), "FItem_ID"},
		{"Min", EDatabaseAccessKind::Int32, false, offsetof(FWeeklyRewardGroupItem, Min), "int32"},
		{"Max", EDatabaseAccessKind::Int32, false, offsetof(FWeeklyRewardGroupItem, Max), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FWeeklyRewardGroupItem", "WeeklyRewardGroupItems", Properties, 5};
	return Struct;
}

FWeeklyRewardGroupItem UDatabaseAccess::GetWeeklyRewardGroupItem(FWeeklyRewardGroupItem_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FWeeklyRewardGroupItem>(GetGameDBFromWorldObject(WorldObject)->WeeklyRewardGroupItems, ID.GetIndex());
}

FGlobalScenarioType::FGlobalScenarioType(const GlobalScenarioTypesRow& Row)
	: GoneFishin(Row.GoneFishin)
	, LostHollow(Row.LostHollow)
	, RedudidezaVedov(Row.RedudidezaVedov)
{
}

const FDatabaseAccessStruct& FGlobalScenarioType::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"GoneFishin", EDatabaseAccessKind::Handle, false, offsetof(FGlobalScenarioType, GoneFishin), "FScenarioType_ID"},
		{"LostHollow", EDatabaseAccessKind::Handle, false, offsetof(FGlobalScenarioType, LostHollow), "FScenarioType_ID"},
		{"RedudidezaVedov", EDatabaseAccessKind::Handle, false, offsetof(FGlobalScenarioType, RedudidezaVedov), "FScenarioType_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FGlobalScenarioType", "GlobalScenarioTypes", Properties, 3};
	return Struct;
}

FGlobalScenarioType UDatabaseAccess::GetGlobalScenarioType(const UObject* WorldObject)
{
	return FGlobalScenarioType(GetGameDBFromWorldObject(WorldObject)->GlobalScenarioTypes);
}

FGlobalStatusEffect::FGlobalStatusEffect(const GlobalStatusEffectsRow& Row)
	: Exhaustion(Row.Exhaustion)
	, Starvation(Row.Starvation)
	, ExhaustionStaminaCure(Row.ExhaustionStaminaCure)
	, ContagiousHygieneLimit(Row.ContagiousHygieneLimit)
	, TravelIllnessHygieneLimit(Row.TravelIllnessHygieneLimit)
	, Forlorn(Row.Forlorn)
	, ForlornMoraleCure(Row.ForlornMoraleCure)
{
}

const FDatabaseAccessStruct& FGlobalStatusEffect::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Exhaustion", EDatabaseAccessKind::Handle, false, offsetof(FGlobalStatusEffect, Exhaustion), "FStatusEffect_ID"},
		{"Starvation", EDatabaseAccessKind::Handle, false, offsetof(FGlobalStatusEffect, Starvation), "FStatusEffect_ID"},
		{"ExhaustionStaminaCure", EDatabaseAccessKind::Int32, false, offsetof(FGlobalStatusEffect, ExhaustionStaminaCure), "int32"},
		{"ContagiousHygieneLimit", EDatabaseAccessKind::Int32, false, offsetof(FGlobalStatusEffect, ContagiousHygieneLimit), "int32"},
		{"TravelIllnessHygieneLimit", EDatabaseAccessKind::Int32, false, offsetof(FGlobalStatusEffect, TravelIllnessHygieneLimit), "int32"},
		{"Forlorn", EDatabaseAccessKind::Handle, false, offsetof(FGlobalStatusEffect, Forlorn), "FStatusEffect_ID"},
		{"ForlornMoraleCure", EDatabaseAccessKind::Int32, false, offsetof(FGlobalStatusEffect, ForlornMoraleCure), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FGlobalStatusEffect", "GlobalStatusEffects", Properties, 7};
	return Struct;
}

FGlobalStatusEffect UDatabaseAccess::GetGlobalStatusEffect(const UObject* WorldObject)
{
	return FGlobalStatusEffect(GetGameDBFromWorldObject(WorldObject)->GlobalStatusEffects);
}

FLegLocation::FLegLocation(const LegLocationsRow& Row)
	: Name(Row.Name)
	, Location(Row.Location)
	, VisualLink(ToDatabaseString(Row.VisualLink))
{
}

const FDatabaseAccessStruct& FLegLocation::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Handle, false, offsetof(FLegLocation, Name), "FLeg_ID"},
		{"Location", EDatabaseAccessKind::Handle, false, offsetof(FLegLocation, Location), "FLocation_ID"},
		{"VisualLink", EDatabaseAccessKind::String, false, offsetof(FLegLocation, VisualLink), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FLegLocation", "LegLocations", Properties, 3};
	return Struct;
}

FLegLocation UDatabaseAccess::GetLegLocation(FLegLocation_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FLegLocation>(GetGameDBFromWorldObject(WorldObject)->LegLocations, ID.GetIndex());
}

FLocationNPC::FLocationNPC(const LocationNPCsRow& Row)
	: Name(ToDatabaseText(Row.Name))
	, Location(Row.Location)
	, StartYear(Row.StartYear)
	, EndYear(Row.EndYear)
	, DefaultAnimation(ToDatabaseEnum<EAnimationTypes>(Row.DefaultAnimation))
	, bIsVisible(Row.IsVisible)
	, Visual(Row.Visual)
	, SpawnPoint(ToDatabaseString(Row.SpawnPoint))
	, TalkEvent(Row.TalkEvent)
	, ServicesEvent(Row.ServicesEvent)
	, ServicesType(Row.ServicesType)
	, bIsPrimaryNPC(Row.IsPrimaryNPC)
{
}

const FDatabaseAccessStruct& FLocationNPC::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Text, false, offsetof(FLocationNPC, Name), "FText"},
		{"Location", EDatabaseAccessKind::Handle, false, offsetof(FLocationNPC, Location), "FLocation_ID"},
		{"StartYear", EDatabaseAccessKind::Int32, false, offsetof(FLocationNPC, StartYear), "int32"},
		{"EndYear", EDatabaseAccessKind::Int32, false, offsetof(FLocationNPC, EndYear), "int32"},
		{"DefaultAnimation", EDatabaseAccessKind::Enum, false, offsetof(FLocationNPC, DefaultAnimation), "EAnimationTypes", &GEAnimationTypesNames},
		{"bIsVisible", EDatabaseAccessKind::Bool, false, offsetof(FLocationNPC, bIsVisible), "bool"},
		{"Visual", EDatabaseAccessKind::Handle, false, offsetof(FLocationNPC, Visual), "FCharacterVisualDetail_ID"},
		{"SpawnPoint", EDatabaseAccessKind::String, false, offsetof(FLocationNPC, SpawnPoint), "FString"},
		{"TalkEvent", EDatabaseAccessKind::Handle, false, offsetof(FLocationNPC, TalkEvent), "FGeneratedEventScript_ID"},
		{"ServicesEvent", EDatabaseAccessKind::Handle, false, offsetof(FLocationNPC, ServicesEvent), "FGeneratedEventScript_ID"},
		{"ServicesType", EDatabaseAccessKind::Handle, false, offsetof(FLocationNPC, ServicesType), "FLocationService_ID"},
		{"bIsPrimaryNPC", EDatabaseAccessKind::Bool, false, offsetof(FLocationNPC, bIsPrimaryNPC), "bool"},
	};
	static const FDatabaseAccessStruct Struct = {"FLocationNPC", "LocationNPCs", Properties, 12};
	return Struct;
}

FLocationNPC UDatabaseAccess::GetLocationNPC(FLocationNPC_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FLocationNPC>(GetGameDBFromWorldObject(WorldObject)->LocationNPCs, ID.GetIndex());
}

FRouteChallengesEventCategoryModifier::FRouteChallengesEventCategoryModifier(const RouteChallengesEventCategoryModifiersRow& Row)
	: Challenge(Row.Challenge)
	, Category(Row.Category)
	, Amount(Row.Amount)
{
}

const FDatabaseAccessStruct& FRouteChallengesEventCategoryModifier::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Challenge", EDatabaseAccessKind::Handle, false, offsetof(FRouteChallengesEventCategoryModifier, Challenge), "FRouteChallenge_ID"},
		{"Category", EDatabaseAccessKind::Handle, false, offsetof(FRouteChallengesEventCategoryModifier, Category), "FEventCategory_ID"},
		{"Amount", EDatabaseAccessKind::Int32, false, offsetof(FRouteChallengesEventCategoryModifier, Amount), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FRouteChallengesEventCategoryModifier", "RouteChallengesEventCategoryModifiers", Properties, 3};
	return Struct;
}

FRouteChallengesEventCategoryModifier UDatabaseAccess::GetRouteChallengesEventCategoryModifier(FRouteChallengesEventCategoryModifier_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FRouteChallengesEventCategoryModifier>(GetGameDBFromWorldObject(WorldObject)->RouteChallengesEventCategoryModifiers, ID.GetIndex());
}

FItemUse::FItemUse(const ItemUsesRow& Row)
	: Name(Row.Name)
	, UseTitle(ToDatabaseText(Row.UseTitle))
	, UseDescription(ToDatabaseText(Row.UseDescription))
	, bIsTargeted(Row.IsTargeted)
	, StatChanged(ToDatabaseEnum<EStats>(Row.StatChanged))
	, StatChangeAmount(Row.StatChangeAmount)
	, Event(Row.Event)
	, bIsWagonRepair(Row.IsWagonRepair)
{
}

const FDatabaseAccessStruct& FItemUse::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Handle, false, offsetof(FItemUse, Name), "FItem_ID"},
		{"UseTitle", EDatabaseAccessKind::Text, false, offsetof(FItemUse, UseTitle), "FText"},
		{"UseDescription", EDatabaseAccessKind::Text, false, offsetof(FItemUse, UseDescription), "FText"},
		{"bIsTargeted", EDatabaseAccessKind::Bool, false, offsetof(FItemUse, bIsTargeted), "bool"},
		{"StatChanged", EDatabaseAccessKind::Enum, false, offsetof(FItemUse, StatChanged), "EStats", &GEStatsNames},
		{"StatChangeAmount", EDatabaseAccessKind::Int32, false, offsetof(FItemUse, StatChangeAmount), "int32"},
		{"Event", EDatabaseAccessKind::Handle, false, offsetof(FItemUse, Event), "FGeneratedEventScript_ID"},
		{"bIsWagonRepair", EDatabaseAccessKind::Bool, false, offsetof(FItemUse, bIsWagonRepair), "bool"},
	};
	static const FDatabaseAccessStruct Struct = {"FItemUse", "ItemUses", Properties, 8};
	return Struct;
}

FItemUse UDatabaseAccess::GetItemUse(FItemUse_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FItemUse>(GetGameDBFromWorldObject(WorldObject)->ItemUses, ID.GetIndex());
}

FWagon::FWagon(const WagonsRow& Row)
	: Name(ToDatabaseText(Row.Name))
	, Description(ToDatabaseText(Row.Description))
	, DefaultShopSelectText(ToDatabaseText(Row.DefaultShopSelectText))
	, Oxen(Row.Oxen)
	, Width(Row.Width)
	, Height(Row.Height)
	, BaseCost(Row.BaseCost)
	, Quality(Row.Quality)
	, UnlockScenarioType(Row.UnlockScenarioType)
	, ExposedSlots(Row.ExposedSlots)
	, WeakenedSlots(Row.WeakenedSlots)
	, DisabledSlots(Row.DisabledSlots)
	, SlotDamageLimit(Row.SlotDamageLimit)
	, bAffectsWagonAchievement(Row.AffectsWagonAchievement)
	, VisualLink(ToDatabaseString(Row.VisualLink))
	, DistanceTravelledAchievement(Row.DistanceTravelledAchievement)
{
}

const FDatabaseAccessStruct& FWagon::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Text, false, offsetof(FWagon, Name), "FText"},
		{"Description", EDatabaseAccessKind::Text, false, offsetof(FWagon, Description), "FText"},
		{"DefaultShopSelectText", EDatabaseAccessKind::Text, false, offsetof(FWagon, DefaultShopSelectText), "FText"},
		{"Oxen", EDatabaseAccessKind::Int32, false, offsetof(FWagon, Oxen), "int32"},
		{"Width", EDatabaseAccessKind::Int32, false, offsetof(FWagon, Width), "int32"},
		{"Height", EDatabaseAccessKind::Int32, false, offsetof(FWagon, Height), "int32"},
		{"BaseCost", EDatabaseAccessKind::Int32, false, offsetof(FWagon, BaseCost), "int32"},
		{"Quality", EDatabaseAccessKind::Handle, false, offsetof(FWagon, Quality), "FWagonQuality_ID"},
		{"UnlockScenarioType", EDatabaseAccessKind::Handle, false, offsetof(FWagon, UnlockScenarioType), "FScenarioType_ID"},
		{"ExposedSlots", EDatabaseAccessKind::Handle, false, offsetof(FWagon, ExposedSlots), "FWagonGridName_ID"},
		{"WeakenedSlots", EDatabaseAccessKind::Handle, false, offsetof(FWagon, WeakenedSlots), "FWagonGridName_ID"},
		{"DisabledSlots", EDatabaseAccessKind::Handle, false, offsetof(FWagon, DisabledSlots), "FWagonGridName_ID"},
		{"SlotDamageLimit", EDatabaseAccessKind::Int32, false, offsetof(FWagon, SlotDamageLimit), "int32"},
		{"bAffectsWagonAchievement", EDatabaseAccessKind::Bool, false, offsetof(FWagon, bAffectsWagonAchievement), "bool"},
		{"VisualLink", EDatabaseAccessKind::String, false, offsetof(FWagon, VisualLink), "FString"},
		{"DistanceTravelledAchievement", EDatabaseAccessKind::Handle, false, offsetof(FWagon, DistanceTravelledAchievement), "FGuidebookAchievement_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FWagon", "Wagons", Properties, 16};
	return Struct;
}

FWagon UDatabaseAccess::GetWagon(FWagon_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FWagon>(GetGameDBFromWorldObject(WorldObject)->Wagons, ID.GetIndex());
}

FShopStarterKit::FShopStarterKit(const ShopStarterKitsRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, UIOrder(Row.UIOrder)
	, VisualLink(ToDatabaseString(Row.VisualLink))
	, Wagon(Row.Wagon)
{
}

const FDatabaseAccessStruct& FShopStarterKit::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FShopStarterKit, Name), "FString"},
		{"UIOrder", EDatabaseAccessKind::Int32, false, offsetof(FShopStarterKit, UIOrder), "int32"},
		{"VisualLink", EDatabaseAccessKind::String, false, offsetof(FShopStarterKit, VisualLink), "FString"},
		{"Wagon", EDatabaseAccessKind::Handle, false, offsetof(FShopStarterKit, Wagon), "FWagon_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FShopStarterKit", "ShopStarterKits", Properties, 4};
	return Struct;
}

FShopStarterKit UDatabaseAccess::GetShopStarterKit(FShopStarterKit_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FShopStarterKit>(GetGameDBFromWorldObject(WorldObject)->ShopStarterKits, ID.GetIndex());
}

FClassItem::FClassItem(const ClassItemsRow& Row)
	: Name(Row.Name)
	, Item(Row.Item)
	, Amount(Row.Amount)
{
}

const FDatabaseAccessStruct& FClassItem::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Handle, false, offsetof(FClassItem, Name), "FCharacterClass_ID"},
		{"Item", EDatabaseAccessKind::Handle, false, offsetof(FClassItem, Item), "FItem_ID"},
		{"Amount", EDatabaseAccessKind::Int32, false, offsetof(FClassItem, Amount), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FClassItem", "ClassItems", Properties, 3};
	return Struct;
}

FClassItem UDatabaseAccess::GetClassItem(FClassItem_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FClassItem>(GetGameDBFromWorldObject(WorldObject)->ClassItems, ID.GetIndex());
}

FRouteChallengesWaypointModifier::FRouteChallengesWaypointModifier(const RouteChallengesWaypointModifiersRow& Row)
	: Challenge(Row.Challenge)
	, Waypoint(Row.Waypoint)
	, Amount(Row.Amount)
{
}

const FDatabaseAccessStruct& FRouteChallengesWaypointModifier::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Challenge", EDatabaseAccessKind::Handle, false, offsetof(FRouteChallengesWaypointModifier, Challenge), "FRouteChallenge_ID"},
		{"Waypoint", EDatabaseAccessKind::Handle, false, offsetof(FRouteChallengesWaypointModifier, Waypoint), "FWaypoint_ID"},
		{"Amount", EDatabaseAccessKind::Int32, false, offsetof(FRouteChallengesWaypointModifier, Amount), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FRouteChallengesWaypointModifier", "RouteChallengesWaypointModifiers", Properties, 3};
	return Struct;
}

FRouteChallengesWaypointModifier UDatabaseAccess::GetRouteChallengesWaypointModifier(FRouteChallengesWaypointModifier_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FRouteChallengesWaypointModifier>(GetGameDBFromWorldObject(WorldObject)->RouteChallengesWaypointModifiers, ID.GetIndex());
}

FShopWagon::FShopWagon(const ShopWagonsRow& Row)
	: Name(Row.Name)
	, Wagon(Row.Wagon)
	, StartYear(Row.StartYear)
	, EndYear(Row.EndYear)
{
}

const FDatabaseAccessStruct& FShopWagon::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Handle, false, offsetof(FShopWagon, Name), "FShop_ID"},
		{"Wagon", EDatabaseAccessKind::Handle, false, offsetof(FShopWagon, Wagon), "FWagon_ID"},
		{"StartYear", EDatabaseAccessKind::Int32, false, offsetof(FShopWagon, StartYear), "int32"},
		{"EndYear", EDatabaseAccessKind::Int32, false, offsetof(FShopWagon, EndYear), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FShopWagon", "ShopWagons", Properties, 4};
	return Struct;
}

FShopWagon UDatabaseAccess::GetShopWagon(FShopWagon_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FShopWagon>(GetGameDBFromWorldObject(WorldObject)->ShopWagons, ID.GetIndex());
}

FShopStarterKitsShop::FShopStarterKitsShop(const ShopStarterKitsShopsRow& Row)
	: Shop(Row.Shop)
	, Kit(Row.Kit)
{
}

const FDatabaseAccessStruct& FShopStarterKitsShop::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Shop", EDatabaseAccessKind::Handle, false, offsetof(FShopStarterKitsShop, Shop), "FShop_ID"},
		{"Kit", EDatabaseAccessKind::Handle, false, offsetof(FShopStarterKitsShop, Kit), "FShopStarterKit_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FShopStarterKitsShop", "ShopStarterKitsShops", Properties, 2};
	return Struct;
}

FShopStarterKitsShop UDatabaseAccess::GetShopStarterKitsShop(FShopStarterKitsShop_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FShopStarterKitsShop>(GetGameDBFromWorldObject(WorldObject)->ShopStarterKitsShops, ID.GetIndex());
}

FFishingFish::FFishingFish(const FishingFishsRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, NameString(ToDatabaseString(Row.NameString))
	, DescriptionString(ToDatabaseString(Row.DescriptionString))
	, ClueString(ToDatabaseString(Row.ClueString))
	, Visual(Row.Visual)
	, Item(Row.Item)
	, ItemAmount(Row.ItemAmount)
	, Size(Row.Size)
	, bRiverFish(Row.RiverFish)
	, bLakeFish(Row.LakeFish)
	, BiteMin(Row.BiteMin)
	, BiteMax(Row.BiteMax)
	, BiteTime(Row.BiteTime)
	, SizeMin(Row.SizeMin)
	, SizeMax(Row.SizeMax)
	, TrophyThredsold(Row.TrophyThredsold)
	, Weight(Row.Weight)
	, Score(Row.Score)
	, bExcludedFromCollection(Row.ExcludedFromCollection)
	, Achievement(Row.Achievement)
{
}

const FDatabaseAccessStruct& FFishingFish::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FFishingFish, Name), "FString"},
		{"NameString", EDatabaseAccessKind::String, false, offsetof(FFishingFish, NameString), "FString"},
		{"DescriptionString", EDatabaseAccessKind::String, false, offsetof(FFishingFish, DescriptionString), "FString"},
		{"ClueString", EDatabaseAccessKind::String, false, offsetof(FFishingFish, ClueString), "FString"},
		{"Visual", EDatabaseAccessKind::Handle, false, offsetof(FFishingFish, Visual), "FFishingFishVisual_ID"},
		{"Item", EDatabaseAccessKind::Handle, false, offsetof(FFishingFish, Item), "FItem_ID"},
		{"ItemAmount", EDatabaseAccessKind::Int32, false, offsetof(FFishingFish, ItemAmount), "int32"},
		{"Size", EDatabaseAccessKind::Handle, false, offsetof(FFishingFish, Size), "FFishingFishSize_ID"},
		{"bRiverFish", EDatabaseAccessKind::Bool, false, offsetof(FFishingFish, bRiverFish), "bool"},
		{"bLakeFish", EDatabaseAccessKind::Bool, false, offsetof(FFishingFish, bLakeFish), "bool"},
		{"BiteMin", EDatabaseAccessKind::Int32, false, offsetof(FFishingFish, BiteMin), "int32"},
		{"BiteMax", EDatabaseAccessKind::Int32, false, offsetof(FFishingFish, BiteMax), "int32"},
		{"BiteTime", EDatabaseAccessKind::Int32, false, offsetof(FFishingFish, BiteTime), "int32"},
		{"SizeMin", EDatabaseAccessKind::Int32, false, offsetof(FFishingFish, SizeMin), "int32"},
		{"SizeMax", EDatabaseAccessKind::Int32, false, offsetof(FFishingFish, SizeMax), "int32"},
		{"TrophyThredsold", EDatabaseAccessKind::Int32, false, offsetof(FFishingFish, TrophyThredsold), "int32"},
		{"Weight", EDatabaseAccessKind::Float, false, offsetof(FFishingFish, Weight), "float"},
		{"Score", EDatabaseAccessKind::Int32, false, offsetof(FFishingFish, Score), "int32"},
		{"bExcludedFromCollection", EDatabaseAccessKind::Bool, false, offsetof(FFishingFish, bExcludedFromCollection), "bool"},
		{"Achievement", EDatabaseAccessKind::Handle, false, offsetof(FFishingFish, Achievement), "FGuidebookAchievement_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FFishingFish", "FishingFishs", Properties, 20};
	return Struct;
}

FFishingFish UDatabaseAccess::GetFishingFish(FFishingFish_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FFishingFish>(GetGameDBFromWorldObject(WorldObject)->FishingFishs, ID.GetIndex());
}

FCollectableAnimalVariant::FCollectableAnimalVariant(const CollectableAnimalVariantsRow& Row)
	: Variant(Row.Variant)
	, BaseType(Row.BaseType)
{
}

const FDatabaseAccessStruct& FCollectableAnimalVariant::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Variant", EDatabaseAccessKind::Handle, false, offsetof(FCollectableAnimalVariant, Variant), "FCollectableAnimal_ID"},
		{"BaseType", EDatabaseAccessKind::Handle, false, offsetof(FCollectableAnimalVariant, BaseType), "FCollectableAnimal_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FCollectableAnimalVariant", "CollectableAnimalVariants", Properties, 2};
	return Struct;
}

FCollectableAnimalVariant UDatabaseAccess::GetCollectableAnimalVariant(FCollectableAnimalVariant_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FCollectableAnimalVariant>(GetGameDBFromWorldObject(WorldObject)->CollectableAnimalVariants, ID.GetIndex());
}

FFishingConfigDailyFish::FFishingConfigDailyFish(const FishingConfigDailyFishsRow& Row)
	: Order(Row.Order)
	, Fish(Row.Fish)
{
}

const FDatabaseAccessStruct& FFishingConfigDailyFish::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Order", EDatabaseAccessKind::Int32, false, offsetof(FFishingConfigDailyFish, Order), "int32"},
		{"Fish", EDatabaseAccessKind::Handle, false, offsetof(FFishingConfigDailyFish, Fish), "FFishingFish_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FFishingConfigDailyFish", "FishingConfigDailyFishs", Properties, 2};
	return Struct;
}

FFishingConfigDailyFish UDatabaseAccess::GetFishingConfigDailyFish(FFishingConfigDailyFish_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FFishingConfigDailyFish>(GetGameDBFromWorldObject(WorldObject)->FishingConfigDailyFishs, ID.GetIndex());
}

FFishingConfigModifier::FFishingConfigModifier(const FishingConfigModifiersRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, FishGroup(Row.FishGroup)
	, BoostedSpawnFish(Row.BoostedSpawnFish)
	, BaitCount(Row.BaitCount)
	, FishingArena(ToDatabaseString(Row.FishingArena))
	, TimeOfDay(Row.TimeOfDay)
	, FishingTime(Row.FishingTime)
	, bUseWeatherProfile(Row.UseWeatherProfile)
	, WeatherProfile(Row.WeatherProfile)
	, FishSpawnMultiplier(Row.FishSpawnMultiplier)
	, TrophyChanceMultiplier(Row.TrophyChanceMultiplier)
	, FishBiteTimeMultiplier(Row.FishBiteTimeMultiplier)
	, MaxFishActiveMultiplier(Row.MaxFishActiveMultiplier)
{
}

const FDatabaseAccessStruct& FFishingConfigModifier::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FFishingConfigModifier, Name), "FString"},
		{"FishGroup", EDatabaseAccessKind::Handle, false, offsetof(FFishingConfigModifier, FishGroup), "FFishingFishGroup_ID"},
		{"BoostedSpawnFish", EDatabaseAccessKind::Handle, false, offsetof(FFishingConfigModifier, BoostedSpawnFish), "FFishingFishGroup_ID"},
		{"BaitCount", EDatabaseAccessKind::Int32, false, offsetof(FFishingConfigModifier, BaitCount), "int32"},
		{"FishingArena", EDatabaseAccessKind::String, false, offsetof(FFishingConfigModifier, FishingArena), "FString"},
		{"TimeOfDay", EDatabaseAccessKind::Float, false, offsetof(FFishingConfigModifier, TimeOfDay), "float"},
		{"FishingTime", EDatabaseAccessKind::Int32, false, offsetof(FFishingConfigModifier, FishingTime), "int32"},
		{"bUseWeatherProfile", EDatabaseAccessKind::Bool, false, offsetof(FFishingConfigModifier, bUseWeatherProfile), "bool"},
		{"WeatherProfile", EDatabaseAccessKind::Handle, false, offsetof(FFishingConfigModifier, WeatherProfile), "FWeatherProfile_ID"},
		{"FishSpawnMultiplier", EDatabaseAccessKind::Float, false, offsetof(FFishingConfigModifier, FishSpawnMultiplier), "float"},
		{"TrophyChanceMultiplier", EDatabaseAccessKind::Float, false, offsetof(FFishingConfigModifier, TrophyChanceMultiplier), "float"},
		{"FishBiteTimeMultiplier", EDatabaseAccessKind::Float, false, offsetof(FFishingConfigModifier, FishBiteTimeMultiplier), "float"},
		{"MaxFishActiveMultiplier", EDatabaseAccessKind::Float, false, offsetof(FFishingConfigModifier, MaxFishActiveMultiplier), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FFishingConfigModifier", "FishingConfigModifiers", Properties, 13};
	return Struct;
}

FFishingConfigModifier UDatabaseAccess::GetFishingConfigModifier(FFishingConfigModifier_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FFishingConfigModifier>(GetGameDBFromWorldObject(WorldObject)->FishingConfigModifiers, ID.GetIndex());
}

FFishingConfigWeeklyRegion::FFishingConfigWeeklyRegion(const FishingConfigWeeklyRegionsRow& Row)
	: Order(Row.Order)
	, Modifier(Row.Modifier)
	, LeaderboardOverride(ToDatabaseEnum<ELeaderboards>(Row.LeaderboardOverride))
{
}

const FDatabaseAccessStruct& FFishingConfigWeeklyRegion::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Order", EDatabaseAccessKind::Int32, false, offsetof(FFishingConfigWeeklyRegion, Order), "int32"},
		{"Modifier", EDatabaseAccessKind::Handle, false, offsetof(FFishingConfigWeeklyRegion, Modifier), "FFishingConfigModifier_ID"},
		{"LeaderboardOverride", EDatabaseAccessKind::Enum, false, offsetof(FFishingConfigWeeklyRegion, LeaderboardOverride), "ELeaderboards", &GELeaderboardsNames},
	};
	static const FDatabaseAccessStruct Struct = {"FFishingConfigWeeklyRegion", "FishingConfigWeeklyRegions", Properties, 3};
	return Struct;
}

FFishingConfigWeeklyRegion UDatabaseAccess::GetFishingConfigWeeklyRegion(FFishingConfigWeeklyRegion_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FFishingConfigWeeklyRegion>(GetGameDBFromWorldObject(WorldObject)->FishingConfigWeeklyRegions, ID.GetIndex());
}

FGlobalAchievementsSetting::FGlobalAchievementsSetting(const GlobalAchievementsSettingsRow& Row)
	: CoolDownStatusEffect(Row.CoolDownStatusEffect)
	, MidasTouchItem(Row.MidasTouchItem)
	, CantEatItem(Row.CantEatItem)
{
}

const FDatabaseAccessStruct& FGlobalAchievementsSetting::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"CoolDownStatusEffect", EDatabaseAccessKind::Handle, false, offsetof(FGlobalAchievementsSetting, CoolDownStatusEffect), "FStatusEffect_ID"},
		{"MidasTouchItem", EDatabaseAccessKind::Handle, false, offsetof(FGlobalAchievementsSetting, MidasTouchItem), "FItem_ID"},
		{"CantEatItem", EDatabaseAccessKind::Handle, false, offsetof(FGlobalAchievementsSetting, CantEatItem), "FItem_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FGlobalAchievementsSetting", "GlobalAchievementsSettings", Properties, 3};
	return Struct;
}

FGlobalAchievementsSetting UDatabaseAccess::GetGlobalAchievementsSetting(const UObject* WorldObject)
{
	return FGlobalAchievementsSetting(GetGameDBFromWorldObject(WorldObject)->GlobalAchievementsSettings);
}

FDebugCharacter::FDebugCharacter(const DebugCharactersRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, DisplayName(ToDatabaseString(Row.DisplayName))
	, SafeName(Row.SafeName)
	, VisualVariant(Row.VisualVariant)
	, Traits(ToDatabaseEnums<ETraits>(Row.Traits))
{
}

const FDatabaseAccessStruct& FDebugCharacter::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FDebugCharacter, Name), "FString"},
		{"DisplayName", EDatabaseAccessKind::String, false, offsetof(FDebugCharacter, DisplayName), "FString"},
		{"SafeName", EDatabaseAccessKind::Handle, false, offsetof(FDebugCharacter, SafeName), "FCharacterName_ID"},
		{"VisualVariant", EDatabaseAccessKind::Handle, false, offsetof(FDebugCharacter, VisualVariant), "FClassVisualVariant_ID"},
		{"Traits", EDatabaseAccessKind::EnumList, false, offsetof(FDebugCharacter, Traits), "TArray<ETraits>", &GETraitsNames, &ReadDatabaseEnumList<&FDebugCharacter::Traits>},
	};
	static const FDatabaseAccessStruct Struct = {"FDebugCharacter", "DebugCharacters", Properties, 5};
	return Struct;
}

FDebugCharacter UDatabaseAccess::GetDebugCharacter(FDebugCharacter_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FDebugCharacter>(GetGameDBFromWorldObject(WorldObject)->DebugCharacters, ID.GetIndex());
}

FFishingConfigEvent::FFishingConfigEvent(const FishingConfigEventsRow& Row)
	: StartDate(ToDatabaseString(Row.StartDate))
	, LengthHours(Row.LengthHours)
	, Frequency(ToDatabaseEnum<EEventFrequency>(Row.Frequency))
	, FrequencyPeriod(Row.FrequencyPeriod)
	, Modifier(Row.Modifier)
	, VisualLink(ToDatabaseString(Row.VisualLink))
	, NotificationTitle(ToDatabaseText(Row.NotificationTitle))
	, NotificationDescription(ToDatabaseText(Row.NotificationDescription))
{
}

const FDatabaseAccessStruct& FFishingConfigEvent::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"StartDate", EDatabaseAccessKind::String, false, offsetof(FFishingConfigEvent, StartDate), "FString"},
		{"LengthHours", EDatabaseAccessKind::Float, false, offsetof(FFishingConfigEvent, LengthHours), "float"},
		{"Frequency", EDatabaseAccessKind::Enum, false, offsetof(FFishingConfigEvent, Frequency), "EEventFrequency", &GEEventFrequencyNames},
		{"FrequencyPeriod", EDatabaseAccessKind::Int32, false, offsetof(FFishingConfigEvent, FrequencyPeriod), "int32"},
		{"Modifier", EDatabaseAccessKind::Handle, false, offsetof(FFishingConfigEvent, Modifier), "FFishingConfigModifier_ID"},
		{"VisualLink", EDatabaseAccessKind::String, false, offsetof(FFishingConfigEvent, VisualLink), "FString"},
		{"NotificationTitle", EDatabaseAccessKind::Text, false, offsetof(FFishingConfigEvent, NotificationTitle), "FText"},
		{"NotificationDescription", EDatabaseAccessKind::Text, false, offsetof(FFishingConfigEvent, NotificationDescription), "FText"},
	};
	static const FDatabaseAccessStruct Struct = {"FFishingConfigEvent", "FishingConfigEvents", Properties, 8};
	return Struct;
}

FFishingConfigEvent UDatabaseAccess::GetFishingConfigEvent(FFishingConfigEvent_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FFishingConfigEvent>(GetGameDBFromWorldObject(WorldObject)->FishingConfigEvents, ID.GetIndex());
}

FScenarioCharacterType::FScenarioCharacterType(const ScenarioCharacterTypesRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, DisplayName(Row.DisplayName)
	, VisualVariant(Row.VisualVariant)
	, Traits(ToDatabaseEnums<ETraits>(Row.Traits))
	, bAddCharacterItems(Row.AddCharacterItems)
{
}

const FDatabaseAccessStruct& FScenarioCharacterType::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FScenarioCharacterType, Name), "FString"},
		{"DisplayName", EDatabaseAccessKind::Handle, false, offsetof(FScenarioCharacterType, DisplayName), "FCharacterName_ID"},
		{"VisualVariant", EDatabaseAccessKind::Handle, false, offsetof(FScenarioCharacterType, VisualVariant), "FClassVisualVariant_ID"},
		{"Traits", EDatabaseAccessKind::EnumList, false, offsetof(FScenarioCharacterType, Traits), "TArray<ETraits>", &GETraitsNames, &ReadDatabaseEnumList<&FScenarioCharacterType::Traits>},
		{"bAddCharacterItems", EDatabaseAccessKind::Bool, false, offsetof(FScenarioCharacterType, bAddCharacterItems), "bool"},
	};
	static const FDatabaseAccessStruct Struct = {"FScenarioCharacterType", "ScenarioCharacterTypes", Properties, 5};
	return Struct;
}

FScenarioCharacterType UDatabaseAccess::GetScenarioCharacterType(FScenarioCharacterType_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FScenarioCharacterType>(GetGameDBFromWorldObject(WorldObject)->ScenarioCharacterTypes, ID.GetIndex());
}

FShopStarterKitItem::FShopStarterKitItem(const ShopStarterKitItemsRow& Row)
	: Kit(Row.Kit)
	, Item(Row.Item)
	, StackCount(Row.StackCount)
{
}

const FDatabaseAccessStruct& FShopStarterKitItem::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Kit", EDatabaseAccessKind::Handle, false, offsetof(FShopStarterKitItem, Kit), "FShopStarterKit_ID"},
		{"Item", EDatabaseAccessKind::Handle, false, offsetof(FShopStarterKitItem, Item), "FItem_ID"},
		{"StackCount", EDatabaseAccessKind::Int32, false, offsetof(FShopStarterKitItem, StackCount), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FShopStarterKitItem", "ShopStarterKitItems", Properties, 3};
	return Struct;
}

FShopStarterKitItem UDatabaseAccess::GetShopStarterKitItem(FShopStarterKitItem_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FShopStarterKitItem>(GetGameDBFromWorldObject(WorldObject)->ShopStarterKitItems, ID.GetIndex());
}

FGlobalsRouteChalleng::FGlobalsRouteChalleng(const GlobalsRouteChallengeRow& Row)
	: ChallengesPerRoute(Row.ChallengesPerRoute)
	, CompletedCountAchievement(Row.CompletedCountAchievement)
	, NoFailuresAchievement(Row.NoFailuresAchievement)
	, ChallenegesAtRunCompleteAchievement(Row.ChallenegesAtRunCompleteAchievement)
	, ChallenegesAtRunCompleteCount(Row.ChallenegesAtRunCompleteCount)
{
}

const FDatabaseAccessStruct& FGlobalsRouteChalleng::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"ChallengesPerRoute", EDatabaseAccessKind::Int32, false, offsetof(FGlobalsRouteChalleng, ChallengesPerRoute), "int32"},
		{"CompletedCountAchievement", EDatabaseAccessKind::Handle, false, offsetof(FGlobalsRouteChalleng, CompletedCountAchievement), "FGuidebookAchievement_ID"},
		{"NoFailuresAchievement", EDatabaseAccessKind::Handle, false, offsetof(FGlobalsRouteChalleng, NoFailuresAchievement), "FGuidebookAchievement_ID"},
		{"ChallenegesAtRunCompleteAchievement", EDatabaseAccessKind::Handle, false, offsetof(FGlobalsRouteChalleng, ChallenegesAtRunCompleteAchievement), "FGuidebookAchievement_ID"},
		{"ChallenegesAtRunCompleteCount", EDatabaseAccessKind::Int32, false, offsetof(FGlobalsRouteChalleng, ChallenegesAtRunCompleteCount), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FGlobalsRouteChalleng", "GlobalsRouteChallenge", Properties, 5};
	return Struct;
}

FGlobalsRouteChalleng UDatabaseAccess::GetGlobalsRouteChalleng(const UObject* WorldObject)
{
	return FGlobalsRouteChalleng(GetGameDBFromWorldObject(WorldObject)->GlobalsRouteChallenge);
}

FRoute::FRoute(const RoutesRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, Start(Row.Start)
	, End(Row.End)
	, Distance(Row.Distance)
	, StartYear(Row.StartYear)
	, EndYear(Row.EndYear)
	, StartWaypoint(Row.StartWaypoint)
	, MaxWaypoints(Row.MaxWaypoints)
	, IllnessGroup(Row.IllnessGroup)
	, DepartureVisualLink(ToDatabaseString(Row.DepartureVisualLink))
	, ArrivalVisualLink(ToDatabaseString(Row.ArrivalVisualLink))
	, Region(Row.Region)
	, MaxRouteChallenges(Row.MaxRouteChallenges)
	, EventTagGroup(Row.EventTagGroup)
	, HuntingAnimals(Row.HuntingAnimals)
	, FishingFishGroup(Row.FishingFishGroup)
	, FishingEnvironment(Row.FishingEnvironment)
	, TradeGroup(Row.TradeGroup)
{
}

const FDatabaseAccessStruct& FRoute::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FRoute, Name), "FString"},
		{"Start", EDatabaseAccessKind::Handle, false, offsetof(FRoute, Start), "FLocation_ID"},
		{"End", EDatabaseAccessKind::Handle, false, offsetof(FRoute, End), "FLocation_ID"},
		{"Distance", EDatabaseAccessKind::Float, false, offsetof(FRoute, Distance), "float"},
		{"StartYear", EDatabaseAccessKind::Int32, false, offsetof(FRoute, StartYear), "int32"},
		{"EndYear", EDatabaseAccessKind::Int32, false, offsetof(FRoute, EndYear), "int32"},
		{"StartWaypoint", EDatabaseAccessKind::Handle, false, offsetof(FRoute, StartWaypoint), "FWaypoint_ID"},
		{"MaxWaypoints", EDatabaseAccessKind::Int32, false, offsetof(FRoute, MaxWaypoints), "int32"},
		{"IllnessGroup", EDatabaseAccessKind::Handle, false, offsetof(FRoute, IllnessGroup), "FIllnessGroup_ID"},
		{"DepartureVisualLink", EDatabaseAccessKind::String, false, offsetof(FRoute, DepartureVisualLink), "FString"},
		{"ArrivalVisualLink", EDatabaseAccessKind::String, false, offsetof(FRoute, ArrivalVisualLink), "FString"},
		{"Region", EDatabaseAccessKind::Handle, false, offsetof(FRoute, Region), "FRegion_ID"},
		{"MaxRouteChallenges", EDatabaseAccessKind::Int32, false, offsetof(FRoute, MaxRouteChallenges), "int32"},
		{"EventTagGroup", EDatabaseAccessKind::Handle, false, offsetof(FRoute, EventTagGroup), "FEventTagFilterGroupName_ID"},
		{"HuntingAnimals", EDatabaseAccessKind::Handle, false, offsetof(FRoute, HuntingAnimals), "FHuntingAnimalsGroup_ID"},
		{"FishingFishGroup", EDatabaseAccessKind::Handle, false, offsetof(FRoute, FishingFishGroup), "FFishingFishGroup_ID"},
		{"FishingEnvironment", EDatabaseAccessKind::Handle, false, offsetof(FRoute, FishingEnvironment), "FFishingEnvironment_ID"},
		{"TradeGroup", EDatabaseAccessKind::Handle, false, offsetof(FRoute, TradeGroup), "FTradeGroup_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FRoute", "Routes", Properties, 18};
	return Struct;
}

FRoute UDatabaseAccess::GetRoute(FRoute_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FRoute>(GetGameDBFromWorldObject(WorldObject)->Routes, ID.GetIndex());
}

FEventVisualSpawnOnlyExcludedRoute::FEventVisualSpawnOnlyExcludedRoute(const EventVisualSpawnOnlyExcludedRoutesRow& Row)
	: ExcludedRoute(Row.ExcludedRoute)
{
}

const FDatabaseAccessStruct& FEventVisualSpawnOnlyExcludedRoute::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"ExcludedRoute", EDatabaseAccessKind::Handle, false, offsetof(FEventVisualSpawnOnlyExcludedRoute, ExcludedRoute), "FRoute_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FEventVisualSpawnOnlyExcludedRoute", "EventVisualSpawnOnlyExcludedRoutes", Properties, 1};
	return Struct;
}

FEventVisualSpawnOnlyExcludedRoute UDatabaseAccess::GetEventVisualSpawnOnlyExcludedRoute(FEventVisualSpawnOnlyExcludedRoute_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FEventVisualSpawnOnlyExcludedRoute>(GetGameDBFromWorldObject(WorldObject)->EventVisualSpawnOnlyExcludedRoutes, ID.GetIndex());
}

FRouteEvent::FRouteEvent(const RouteEventsRow& Row)
	: Route(Row.Route)
	, Event(Row.Event)
	, EarliestTriggerPercent(Row.EarliestTriggerPercent)
	, LatestTriggerPercent(Row.LatestTriggerPercent)
	, bSubtractLocationPadding(Row.SubtractLocationPadding)
{
}

const FDatabaseAccessStruct& FRouteEvent::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Route", EDatabaseAccessKind::Handle, false, offsetof(FRouteEvent, Route), "FRoute_ID"},
		{"Event", EDatabaseAccessKind::Handle, false, offsetof(FRouteEvent, Event), "FGeneratedEventScript_ID"},
		{"EarliestTriggerPercent", EDatabaseAccessKind::Float, false, offsetof(FRouteEvent, EarliestTriggerPercent), "float"},
		{"LatestTriggerPercent", EDatabaseAccessKind::Float, false, offsetof(FRouteEvent, LatestTriggerPercent), "float"},
		{"bSubtractLocationPadding", EDatabaseAccessKind::Bool, false, offsetof(FRouteEvent, bSubtractLocationPadding), "bool"},
	};
	static const FDatabaseAccessStruct Struct = {"FRouteEvent", "RouteEvents", Properties, 5};
	return Struct;
}

FRouteEvent UDatabaseAccess::GetRouteEvent(FRouteEvent_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FRouteEvent>(GetGameDBFromWorldObject(WorldObject)->RouteEvents, ID.GetIndex());
}

FRouteWaypointGroup::FRouteWaypointGroup(const RouteWaypointGroupsRow& Row)
	: Name(Row.Name)
	, Group(Row.Group)
	, SelectWeight(Row.SelectWeight)
	, MinUsage(Row.MinUsage)
{
}

const FDatabaseAccessStruct& FRouteWaypointGroup::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Handle, false, offsetof(FRouteWaypointGroup, Name), "FRoute_ID"},
		{"Group", EDatabaseAccessKind::Handle, false, offsetof(FRouteWaypointGroup, Group), "FWaypointGroup_ID"},
		{"SelectWeight", EDatabaseAccessKind::Int32, false, offsetof(FRouteWaypointGroup, SelectWeight), "int32"},
		{"MinUsage", EDatabaseAccessKind::Int32, false, offsetof(FRouteWaypointGroup, MinUsage), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FRouteWaypointGroup", "RouteWaypointGroups", Properties, 4};
	return Struct;
}

FRouteWaypointGroup UDatabaseAccess::GetRouteWaypointGroup(FRouteWaypointGroup_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FRouteWaypointGroup>(GetGameDBFromWorldObject(WorldObject)->RouteWaypointGroups, ID.GetIndex());
}

FFishingFishGroupMember::FFishingFishGroupMember(const FishingFishGroupMembersRow& Row)
	: Group(Row.Group)
	, FishType(Row.FishType)
{
}

const FDatabaseAccessStruct& FFishingFishGroupMember::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Group", EDatabaseAccessKind::Handle, false, offsetof(FFishingFishGroupMember, Group), "FFishingFishGroup_ID"},
		{"FishType", EDatabaseAccessKind::Handle, false, offsetof(FFishingFishGroupMember, FishType), "FFishingFish_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FFishingFishGroupMember", "FishingFishGroupMembers", Properties, 2};
	return Struct;
}

FFishingFishGroupMember UDatabaseAccess::GetFishingFishGroupMember(FFishingFishGroupMember_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FFishingFishGroupMember>(GetGameDBFromWorldObject(WorldObject)->FishingFishGroupMembers, ID.GetIndex());
}

FDebugGravestone::FDebugGravestone(const DebugGravestonesRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, Route(Row.Route)
	, RouteProgress(Row.RouteProgress)
	, CharacterName(ToDatabaseString(Row.CharacterName))
	, Gender(ToDatabaseEnum<EGender>(Row.Gender))
	, bIsEpitaphPredefined(Row.IsEpitaphPredefined)
	, PredefinedID(Row.PredefinedID)
	, HeadingKey(ToDatabaseString(Row.HeadingKey))
	, PhraseKey(ToDatabaseString(Row.PhraseKey))
	, AmendmentKey(ToDatabaseString(Row.AmendmentKey))
{
}

const FDatabaseAccessStruct& FDebugGravestone::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FDebugGravestone, Name), "FString"},
		{"Route", EDatabaseAccessKind::Handle, false, offsetof(FDebugGravestone, Route), "FRoute_ID"},
		{"RouteProgress", EDatabaseAccessKind::Float, false, offsetof(FDebugGravestone, RouteProgress), "float"},
		{"CharacterName", EDatabaseAccessKind::String, false, offsetof(FDebugGravestone, CharacterName), "FString"},
		{"Gender", EDatabaseAccessKind::Enum, false, offsetof(FDebugGravestone, Gender), "EGender", &GEGenderNames},
		{"bIsEpitaphPredefined", EDatabaseAccessKind::Bool, false, offsetof(FDebugGravestone, bIsEpitaphPredefined), "bool"},
		{"PredefinedID", EDatabaseAccessKind::Handle, false, offsetof(FDebugGravestone, PredefinedID), "FPredefinedEpitaph_ID"},
		{"HeadingKey", EDatabaseAccessKind::String, false, offsetof(FDebugGravestone, HeadingKey), "FString"},
		{"PhraseKey", EDatabaseAccessKind::String, false, offsetof(FDebugGravestone, PhraseKey), "FString"},
		{"AmendmentKey", EDatabaseAccessKind::String, false, offsetof(FDebugGravestone, AmendmentKey), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FDebugGravestone", "DebugGravestones", Properties, 10};
	return Struct;
}

FDebugGravestone UDatabaseAccess::GetDebugGravestone(FDebugGravestone_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FDebugGravestone>(GetGameDBFromWorldObject(WorldObject)->DebugGravestones, ID.GetIndex());
}

FRouteWaypointMap::FRouteWaypointMap(const RouteWaypointMapsRow& Row)
	: Name(Row.Name)
	, Map(Row.Map)
	, ScenarioType(Row.ScenarioType)
{
}

const FDatabaseAccessStruct& FRouteWaypointMap::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Handle, false, offsetof(FRouteWaypointMap, Name), "FRoute_ID"},
		{"Map", EDatabaseAccessKind::Handle, false, offsetof(FRouteWaypointMap, Map), "FWaypointMap_ID"},
		{"ScenarioType", EDatabaseAccessKind::Handle, false, offsetof(FRouteWaypointMap, ScenarioType), "FScenarioType_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FRouteWaypointMap", "RouteWaypointMaps", Properties, 3};
	return Struct;
}

FRouteWaypointMap UDatabaseAccess::GetRouteWaypointMap(FRouteWaypointMap_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FRouteWaypointMap>(GetGameDBFromWorldObject(WorldObject)->RouteWaypointMaps, ID.GetIndex());
}

FRouteWaypoint::FRouteWaypoint(const RouteWaypointsRow& Row)
	: Name(Row.Name)
	, Waypoint(Row.Waypoint)
	, ScenarioType(Row.ScenarioType)
	, StartYear(Row.StartYear)
	, EndYear(Row.EndYear)
	, SelectWeight(Row.SelectWeight)
	, MaxUsage(Row.MaxUsage)
{
}

const FDatabaseAccessStruct& FRouteWaypoint::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Handle, false, offsetof(FRouteWaypoint, Name), "FRoute_ID"},
		{"Waypoint", EDatabaseAccessKind::Handle, false, offsetof(FRouteWaypoint, Waypoint), "FWaypoint_ID"},
		{"ScenarioType", EDatabaseAccessKind::Handle, false, offsetof(FRouteWaypoint, ScenarioType), "FScenarioType_ID"},
		{"StartYear", EDatabaseAccessKind::Int32, false, offsetof(FRouteWaypoint, StartYear), "int32"},
		{"EndYear", EDatabaseAccessKind::Int32, false, offsetof(FRouteWaypoint, EndYear), "int32"},
		{"SelectWeight", EDatabaseAccessKind::Int32, false, offsetof(FRouteWaypoint, SelectWeight), "int32"},
		{"MaxUsage", EDatabaseAccessKind::Int32, false, offsetof(FRouteWaypoint, MaxUsage), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FRouteWaypoint", "RouteWaypoints", Properties, 7};
	return Struct;
}

FRouteWaypoint UDatabaseAccess::GetRouteWaypoint(FRouteWaypoint_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FRouteWaypoint>(GetGameDBFromWorldObject(WorldObject)->RouteWaypoints, ID.GetIndex());
}

FRouteChallengesForRoute::FRouteChallengesForRoute(const RouteChallengesForRoutesRow& Row)
	: Route(Row.Route)
	, Challenge(Row.Challenge)
	, FirstAvailableYear(Row.FirstAvailableYear)
	, LastAvailableYear(Row.LastAvailableYear)
{
}

const FDatabaseAccessStruct& FRouteChallengesForRoute::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Route", EDatabaseAccessKind::Handle, false, offsetof(FRouteChallengesForRoute, Route), "FRoute_ID"},
		{"Challenge", EDatabaseAccessKind::Handle, false, offsetof(FRouteChallengesForRoute, Challenge), "FRouteChallenge_ID"},
		{"FirstAvailableYear", EDatabaseAccessKind::Int32, false, offsetof(FRouteChallengesForRoute, FirstAvailableYear), "int32"},
		{"LastAvailableYear", EDatabaseAccessKind::Int32, false, offsetof(FRouteChallengesForRoute, LastAvailableYear), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FRouteChallengesForRoute", "RouteChallengesForRoutes", Properties, 4};
	return Struct;
}

FRouteChallengesForRoute UDatabaseAccess::GetRouteChallengesForRoute(FRouteChallengesForRoute_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FRouteChallengesForRoute>(GetGameDBFromWorldObject(WorldObject)->RouteChallengesForRoutes, ID.GetIndex());
}

FDebugGravestoneItem::FDebugGravestoneItem(const DebugGravestoneItemsRow& Row)
	: Gravestone(Row.Gravestone)
	, Item(Row.Item)
	, Count(Row.Count)
{
}

const FDatabaseAccessStruct& FDebugGravestoneItem::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Gravestone", EDatabaseAccessKind::Handle, false, offsetof(FDebugGravestoneItem, Gravestone), "FDebugGravestone_ID"},
		{"Item", EDatabaseAccessKind::Handle, false, offsetof(FDebugGravestoneItem, Item), "FItem_ID"},
		{"Count", EDatabaseAccessKind::Int32, false, offsetof(FDebugGravestoneItem, Count), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FDebugGravestoneItem", "DebugGravestoneItems", Properties, 3};
	return Struct;
}

FDebugGravestoneItem UDatabaseAccess::GetDebugGravestoneItem(FDebugGravestoneItem_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FDebugGravestoneItem>(GetGameDBFromWorldObject(WorldObject)->DebugGravestoneItems, ID.GetIndex());
}

FFishingFishOnRouteAchievement::FFishingFishOnRouteAchievement(const FishingFishOnRouteAchievementsRow& Row)
	: Fish(Row.Fish)
	, Route(Row.Route)
	, Achievement(Row.Achievement)
{
}

const FDatabaseAccessStruct& FFishingFishOnRouteAchievement::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Fish", EDatabaseAccessKind::Handle, false, offsetof(FFishingFishOnRouteAchievement, Fish), "FFishingFish_ID"},
		{"Route", EDatabaseAccessKind::Handle, false, offsetof(FFishingFishOnRouteAchievement, Route), "FRoute_ID"},
		{"Achievement", EDatabaseAccessKind::Handle, false, offsetof(FFishingFishOnRouteAchievement, Achievement), "FGuidebookAchievement_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FFishingFishOnRouteAchievement", "FishingFishOnRouteAchievements", Properties, 3};
	return Struct;
}

FFishingFishOnRouteAchievement UDatabaseAccess::GetFishingFishOnRouteAchievement(FFishingFishOnRouteAchievement_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FFishingFishOnRouteAchievement>(GetGameDBFromWorldObject(WorldObject)->FishingFishOnRouteAchievements, ID.GetIndex());
}

FScenario::FScenario(const ScenariosRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, Type(Row.Type)
	, bWeatherDynamicEnabled(Row.bWeatherDynamicEnabled)
	, DefaultWeather(Row.DefaultWeather)
	, WeatherDayChangeChance(Row.WeatherDayChangeChance)
	, Difficulty(ToDatabaseEnum<EDifficulty>(Row.Difficulty))
	, Modifiers(Row.Modifiers)
	, Event(Row.Event)
	, IntroEvent(Row.IntroEvent)
	, PostLoadEvent(Row.PostLoadEvent)
	, FailureEvent(Row.FailureEvent)
	, SuccessEvent(Row.SuccessEvent)
	, SelectInventory(Row.SelectInventory)
	, DefaultShopWagon(Row.DefaultShopWagon)
	, Inventory(Row.Inventory)
	, StartLocation(Row.StartLocation)
	, Wagon(Row.Wagon)
	, ExposedSlots(Row.ExposedSlots)
	, WeakenedSlots(Row.WeakenedSlots)
	, OxenCount(Row.OxenCount)
	, OxenExhaustedCount(Row.OxenExhaustedCount)
	, StartYear(Row.StartYear)
	, StartMonth(ToDatabaseEnum<EMonths>(Row.StartMonth))
	, StartDay(Row.StartDay)
	, StartHour(Row.StartHour)
	, Pace(Row.Pace)
	, Ration(Row.Ration)
	, DaysStarving(Row.DaysStarving)
	, FinalLocation(Row.FinalLocation)
	, FinalLocationScore(Row.FinalLocationScore)
	, TravelScoreMax(Row.TravelScoreMax)
	, TimeScoreStart(Row.TimeScoreStart)
	, TimeScoreLossPerHour(Row.TimeScoreLossPerHour)
	, MaxAnimalScoreBonus(Row.MaxAnimalScoreBonus)
	, VisualLink(ToDatabaseString(Row.VisualLink))
	, EventTagGroup(Row.EventTagGroup)
	, bIsUnlocked(Row.bIsUnlocked)
	, bAllowGravestones(Row.bAllowGravestones)
	, bIncludeInAutoTests(Row.bIncludeInAutoTests)
	, ScenarioScoreName(ToDatabaseText(Row.ScenarioScoreName))
	, TradeFallbackGroup(Row.TradeFallbackGroup)
	, TradeExcludedItemGroup(Row.TradeExcludedItemGroup)
	, bCanUseWeeklyRewards(Row.bCanUseWeeklyRewards)
	, XPMultiplier(Row.XPMultiplier)
	, BrokenDownTimeScaleOverride(Row.BrokenDownTimeScaleOverride)
	, RescueEvent(Row.RescueEvent)
	, MinSaveVersion(Row.MinSaveVersion)
{
}

const FDatabaseAccessStruct& FScenario::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FScenario, Name), "FString"},
		{"Type", EDatabaseAccessKind::Handle, false, offsetof(FScenario, Type), "FScenarioType_ID"},
		{"bWeatherDynamicEnabled", EDatabaseAccessKind::Bool, false, offsetof(FScenario, bWeatherDynamicEnabled), "bool"},
		{"DefaultWeather", EDatabaseAccessKind::Handle, false, offsetof(FScenario, DefaultWeather), "FWeatherProfile_ID"},
		{"WeatherDayChangeChance", EDatabaseAccessKind::Float, false, offsetof(FScenario, WeatherDayChangeChance), "float"},
		{"Difficulty", EDatabaseAccessKind::Enum, false, offsetof(FScenario, Difficulty), "EDifficulty", &GEDifficultyNames},
		{"Modifiers", EDatabaseAccessKind::Handle, false, offsetof(FScenario, Modifiers), "FContractModifierSet_ID"},
		{"Event", EDatabaseAccessKind::Handle, false, offsetof(FScenario, Event), "FGeneratedEventScript_ID"},
		{"IntroEvent", EDatabaseAccessKind::Handle, false, offsetof(FScenario, IntroEvent), "FGeneratedEventScript_ID"},
		{"PostLoadEvent", EDatabaseAccessKind::Handle, false, offsetof(FScenario, PostLoadEvent), "FGeneratedEventScript_ID"},
		{"FailureEvent", EDatabaseAccessKind::Handle, false, offsetof(FScenario, FailureEvent), "FGeneratedEventScript_ID"},
		{"SuccessEvent", EDatabaseAccessKind::Handle, false, offsetof(FScenario, SuccessEvent), "FGeneratedEventScript_ID"},
		{"SelectInventory", EDatabaseAccessKind::Handle, false, offsetof(FScenario, SelectInventory), "FShop_ID"},
		{"DefaultShopWagon", EDatabaseAccessKind::Handle, false, offsetof(FScenario, DefaultShopWagon), "FWagon_ID"},
		{"Inventory", EDatabaseAccessKind::Handle, false, offsetof(FScenario, Inventory), "FScenarioInventoryType_ID"},
		{"StartLocation", EDatabaseAccessKind::Handle, false, offsetof(FScenario, StartLocation), "FLocation_ID"},
		{"Wagon", EDatabaseAccessKind::Handle, false, offsetof(FScenario, Wagon), "FWagon_ID"},
		{"ExposedSlots", EDatabaseAccessKind::Handle, false, offsetof(FScenario, ExposedSlots), "FWagonGridName_ID"},
		{"WeakenedSlots", EDatabaseAccessKind::Handle, false, offsetof(FScenario, WeakenedSlots), "FWagonGridName_ID"},
		{"OxenCount", EDatabaseAccessKind::Int32, false, offsetof(FScenario, OxenCount), "int32"},
		{"OxenExhaustedCount", EDatabaseAccessKind::Int32, false, offsetof(FScenario, OxenExhaustedCount), "int32"},
		{"StartYear", EDatabaseAccessKind::Int32, false, offsetof(FScenario, StartYear), "int32"},
		{"StartMonth", EDatabaseAccessKind::Enum, false, offsetof(FScenario, StartMonth), "EMonths", &GEMonthsNames},
		{"StartDay", EDatabaseAccessKind::Int32, false, offsetof(FScenario, StartDay), "int32"},
		{"StartHour", EDatabaseAccessKind::Int32, false, offsetof(FScenario, StartHour), "int32"},
		{"Pace", EDatabaseAccessKind::Handle, false, offsetof(FScenario, Pace), "FPace_ID"},
		{"Ration", EDatabaseAccessKind::Handle, false, offsetof(FScenario, Ration), "FRation_ID"},
		{"DaysStarving", EDatabaseAccessKind::Int32, false, offsetof(FScenario, DaysStarving), "int32"},
		{"FinalLocation", EDatabaseAccessKind::Handle, false, offsetof(FScenario, FinalLocation), "FLocation_ID"},
		{"FinalLocationScore", EDatabaseAccessKind::Int32, false, offsetof(FScenario, FinalLocationScore), "int32"},
		{"TravelScoreMax", EDatabaseAccessKind::Int32, false, offsetof(FScenario, TravelScoreMax), "int32"},
		{"TimeScoreStart", EDatabaseAccessKind::Int32, false, offsetof(FScenario, TimeScoreStart), "int32"},
		{"TimeScoreLossPerHour", EDatabaseAccessKind::Int32, false, offsetof(FScenario, TimeScoreLossPerHour), "int32"},
		{"MaxAnimalScoreBonus", EDatabaseAccessKind::Int32, false, offsetof(FScenario, MaxAnimalScoreBonus), "int32"},
		{"VisualLink", EDatabaseAccessKind::String, false, offsetof(FScenario, VisualLink), "FString"},
		{"EventTagGroup", EDatabaseAccessKind::Handle, false, offsetof(FScenario, EventTagGroup), "FEventTagFilterGroupName_ID"},
		{"bIsUnlocked", EDatabaseAccessKind::Bool, false, offsetof(FScenario, bIsUnlocked), "bool"},
		{"bAllowGravestones", EDatabaseAccessKind::Bool, false, offsetof(FScenario, bAllowGravestones), "bool"},
		{"bIncludeInAutoTests", EDatabaseAccessKind::Bool, false, offsetof(FScenario, bIncludeInAutoTests), "bool"},
		{"ScenarioScoreName", EDatabaseAccessKind::Text, false, offsetof(FScenario, ScenarioScoreName), "FText"},
		{"TradeFallbackGroup", EDatabaseAccessKind::Handle, false, offsetof(FScenario, TradeFallbackGroup), "FTradeFallbackGroup_ID"},
		{"TradeExcludedItemGroup", EDatabaseAccessKind::Handle, false, offsetof(FScenario, TradeExcludedItemGroup), "FTradeExcludedItemGroup_ID"},
		{"bCanUseWeeklyRewards", EDatabaseAccessKind::Bool, false, offsetof(FScenario, bCanUseWeeklyRewards), "bool"},
		{"XPMultiplier", EDatabaseAccessKind::Float, false, offsetof(FScenario, XPMultiplier), "float"},
		{"BrokenDownTimeScaleOverride", EDatabaseAccessKind::Float, false, offsetof(FScenario, BrokenDownTimeScaleOverride), "float"},
		{"RescueEvent", EDatabaseAccessKind::Handle, false, offsetof(FScenario, RescueEvent), "FGeneratedEventScript_ID"},
		{"MinSaveVersion", EDatabaseAccessKind::Int32, false, offsetof(FScenario, MinSaveVersion), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FScenario", "Scenarios", Properties, 47};
	return Struct;
}

FScenario UDatabaseAccess::GetScenario(FScenario_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FScenario>(GetGameDBFromWorldObject(WorldObject)->Scenarios, ID.GetIndex());
}

FGlobalCommunityChallengeSetting::FGlobalCommunityChallengeSetting(const GlobalCommunityChallengeSettingsRow& Row)
	: GoldConfiguration(Row.GoldConfiguration)
	, CentralWagonTarget(Row.CentralWagonTarget)
	, CentralWagonReward(Row.CentralWagonReward)
	, UnionWagonTarget(Row.UnionWagonTarget)
	, UnionWagonReward(Row.UnionWagonReward)
	, TranscontinentalWagonTarget(Row.TranscontinentalWagonTarget)
	, TranscontinentalWagonReward(Row.TranscontinentalWagonReward)
	, PersonalProgressAchievement(Row.PersonalProgressAchievement)
	, WiningTeamAchievement(Row.WiningTeamAchievement)
{
}

const FDatabaseAccessStruct& FGlobalCommunityChallengeSetting::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"GoldConfiguration", EDatabaseAccessKind::Handle, false, offsetof(FGlobalCommunityChallengeSetting, GoldConfiguration), "FCommunityChallengePeriodSetting_ID"},
		{"CentralWagonTarget", EDatabaseAccessKind::Int32, false, offsetof(FGlobalCommunityChallengeSetting, CentralWagonTarget), "int32"},
		{"CentralWagonReward", EDatabaseAccessKind::Handle, false, offsetof(FGlobalCommunityChallengeSetting, CentralWagonReward), "FWagon_ID"},
		{"UnionWagonTarget", EDatabaseAccessKind::Int32, false, offsetof(FGlobalCommunityChallengeSetting, UnionWagonTarget), "int32"},
		{"UnionWagonReward", EDatabaseAccessKind::Handle, false, offsetof(FGlobalCommunityChallengeSetting, UnionWagonReward), "FWagon_ID"},
		{"TranscontinentalWagonTarget", EDatabaseAccessKind::Int32, false, offsetof(FGlobalCommunityChallengeSetting, TranscontinentalWagonTarget), "int32"},
		{"TranscontinentalWagonReward", EDatabaseAccessKind::Handle, false, offsetof(FGlobalCommunityChallengeSetting, TranscontinentalWagonReward), "FWagon_ID"},
		{"PersonalProgressAchievement", EDatabaseAccessKind::Handle, false, offsetof(FGlobalCommunityChallengeSetting, PersonalProgressAchievement), "FGuidebookAchievement_ID"},
		{"WiningTeamAchievement", EDatabaseAccessKind::Handle, false, offsetof(FGlobalCommunityChallengeSetting, WiningTeamAchievement), "FGuidebookAchievement_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FGlobalCommunityChallengeSetting", "GlobalCommunityChallengeSettings", Properties, 9};
	return Struct;
}

FGlobalCommunityChallengeSetting UDatabaseAccess::GetGlobalCommunityChallengeSetting(const UObject* WorldObject)
{
	return FGlobalCommunityChallengeSetting(GetGameDBFromWorldObject(WorldObject)->GlobalCommunityChallengeSettings);
}

FGlobalDemoSetting::FGlobalDemoSetting(const GlobalDemoSettingsRow& Row)
	: DemoScenario(Row.DemoScenario)
{
}

const FDatabaseAccessStruct& FGlobalDemoSetting::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"DemoScenario", EDatabaseAccessKind::Handle, false, offsetof(FGlobalDemoSetting, DemoScenario), "FScenario_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FGlobalDemoSetting", "GlobalDemoSettings", Properties, 1};
	return Struct;
}

FGlobalDemoSetting UDatabaseAccess::GetGlobalDemoSetting(const UObject* WorldObject)
{
	return FGlobalDemoSetting(GetGameDBFromWorldObject(WorldObject)->GlobalDemoSettings);
}

FGlobalWeeklyChallenge::FGlobalWeeklyChallenge(const GlobalWeeklyChallengesRow& Row)
	: WeeklyChallengeScenario(Row.WeeklyChallengeScenario)
	, NotificationEarliestLocalTime(ToDatabaseString(Row.NotificationEarliestLocalTime))
	, NotificationLatestLocalTime(ToDatabaseString(Row.NotificationLatestLocalTime))
	, StartUTC(ToDatabaseString(Row.StartUTC))
	, Duration(ToDatabaseString(Row.Duration))
	, Frequency(ToDatabaseString(Row.Frequency))
{
}

const FDatabaseAccessStruct& FGlobalWeeklyChallenge::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"WeeklyChallengeScenario", EDatabaseAccessKind::Handle, false, offsetof(FGlobalWeeklyChallenge, WeeklyChallengeScenario), "FScenario_ID"},
		{"NotificationEarliestLocalTime", EDatabaseAccessKind::String, false, offsetof(FGlobalWeeklyChallenge, NotificationEarliestLocalTime), "FString"},
		{"NotificationLatestLocalTime", EDatabaseAccessKind::String, false, offsetof(FGlobalWeeklyChallenge, NotificationLatestLocalTime), "FString"},
		{"StartUTC", EDatabaseAccessKind::String, false, offsetof(FGlobalWeeklyChallenge, StartUTC), "FString"},
		{"Duration", EDatabaseAccessKind::String, false, offsetof(FGlobalWeeklyChallenge, Duration), "FString"},
		{"Frequency", EDatabaseAccessKind::String, false, offsetof(FGlobalWeeklyChallenge, Frequency), "FString"},
	};
	static const FDatabaseAccessStruct Struct = {"FGlobalWeeklyChallenge", "GlobalWeeklyChallenges", Properties, 6};
	return Struct;
}

FGlobalWeeklyChallenge UDatabaseAccess::GetGlobalWeeklyChallenge(const UObject* WorldObject)
{
	return FGlobalWeeklyChallenge(GetGameDBFromWorldObject(WorldObject)->GlobalWeeklyChallenges);
}

FScenarioExcludeScoreType::FScenarioExcludeScoreType(const ScenarioExcludeScoreTypesRow& Row)
	: Scenario(Row.Scenario)
	, ScoreType(ToDatabaseEnum<EScoreTypes>(Row.ScoreType))
{
}

const FDatabaseAccessStruct& FScenarioExcludeScoreType::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Scenario", EDatabaseAccessKind::Handle, false, offsetof(FScenarioExcludeScoreType, Scenario), "FScenario_ID"},
		{"ScoreType", EDatabaseAccessKind::Enum, false, offsetof(FScenarioExcludeScoreType, ScoreType), "EScoreTypes", &GEScoreTypesNames},
	};
	static const FDatabaseAccessStruct Struct = {"FScenarioExcludeScoreType", "ScenarioExcludeScoreTypes", Properties, 2};
	return Struct;
}

FScenarioExcludeScoreType UDatabaseAccess::GetScenarioExcludeScoreType(FScenarioExcludeScoreType_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FScenarioExcludeScoreType>(GetGameDBFromWorldObject(WorldObject)->ScenarioExcludeScoreTypes, ID.GetIndex());
}

FGlobalZenSetting::FGlobalZenSetting(const GlobalZenSettingsRow& Row)
	: ZenModifiers(Row.ZenModifiers)
	, DavidoviDavuvScenario(Row.DavidoviDavuvScenario)
	, EventTagRequirements(Row.EventTagRequirements)
{
}

const FDatabaseAccessStruct& FGlobalZenSetting::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"ZenModifiers", EDatabaseAccessKind::Handle, false, offsetof(FGlobalZenSetting, ZenModifiers), "FContractModifierSet_ID"},
		{"DavidoviDavuvScenario", EDatabaseAccessKind::Handle, false, offsetof(FGlobalZenSetting, DavidoviDavuvScenario), "FScenario_ID"},
		{"EventTagRequirements", EDatabaseAccessKind::Handle, false, offsetof(FGlobalZenSetting, EventTagRequirements), "FEventTagFilterGroupName_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FGlobalZenSetting", "GlobalZenSettings", Properties, 3};
	return Struct;
}

FGlobalZenSetting UDatabaseAccess::GetGlobalZenSetting(const UObject* WorldObject)
{
	return FGlobalZenSetting(GetGameDBFromWorldObject(WorldObject)->GlobalZenSettings);
}

FWeeklyChallenge::FWeeklyChallenge(const WeeklyChallengesRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, Scenario(Row.Scenario)
	, NotificationTitle(ToDatabaseText(Row.NotificationTitle))
	, NotificationBody(ToDatabaseText(Row.NotificationBody))
	, RewardGroup(Row.RewardGroup)
	, Tier1Score(Row.Tier1Score)
	, Tier2Score(Row.Tier2Score)
	, Tier3Score(Row.Tier3Score)
	, LeaderboardID(ToDatabaseEnum<ELeaderboards>(Row.LeaderboardID))
{
}

const FDatabaseAccessStruct& FWeeklyChallenge::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FWeeklyChallenge, Name), "FString"},
		{"Scenario", EDatabaseAccessKind::Handle, false, offsetof(FWeeklyChallenge, Scenario), "FScenario_ID"},
		{"NotificationTitle", EDatabaseAccessKind::Text, false, offsetof(FWeeklyChallenge, NotificationTitle), "FText"},
		{"NotificationBody", EDatabaseAccessKind::Text, false, offsetof(FWeeklyChallenge, NotificationBody), "FText"},
		{"RewardGroup", EDatabaseAccessKind::Handle, false, offsetof(FWeeklyChallenge, RewardGroup), "FWeeklyRewardGroup_ID"},
		{"Tier1Score", EDatabaseAccessKind::Int32, false, offsetof(FWeeklyChallenge, Tier1Score), "int32"},
		{"Tier2Score", EDatabaseAccessKind::Int32, false, offsetof(FWeeklyChallenge, Tier2Score), "int32"},
		{"Tier3Score", EDatabaseAccessKind::Int32, false, offsetof(FWeeklyChallenge, Tier3Score), "int32"},
		{"LeaderboardID", EDatabaseAccessKind::Enum, false, offsetof(FWeeklyChallenge, LeaderboardID), "ELeaderboards", &GELeaderboardsNames},
	};
	static const FDatabaseAccessStruct Struct = {"FWeeklyChallenge", "WeeklyChallenges", Properties, 9};
	return Struct;
}

FWeeklyChallenge UDatabaseAccess::GetWeeklyChallenge(FWeeklyChallenge_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FWeeklyChallenge>(GetGameDBFromWorldObject(WorldObject)->WeeklyChallenges, ID.GetIndex());
}

FWeeklyChallengeQueueItem::FWeeklyChallengeQueueItem(const WeeklyChallengeQueueItemsRow& Row)
	: Order(Row.Order)
	, Challenge(Row.Challenge)
{
}

const FDatabaseAccessStruct& FWeeklyChallengeQueueItem::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Order", EDatabaseAccessKind::Int32, false, offsetof(FWeeklyChallengeQueueItem, Order), "int32"},
		{"Challenge", EDatabaseAccessKind::Handle, false, offsetof(FWeeklyChallengeQueueItem, Challenge), "FWeeklyChallenge_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FWeeklyChallengeQueueItem", "WeeklyChallengeQueueItems", Properties, 2};
	return Struct;
}

FWeeklyChallengeQueueItem UDatabaseAccess::GetWeeklyChallengeQueueItem(FWeeklyChallengeQueueItem_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FWeeklyChallengeQueueItem>(GetGameDBFromWorldObject(WorldObject)->WeeklyChallengeQueueItems, ID.GetIndex());
}

FScenarioDiscoveredWaypoint::FScenarioDiscoveredWaypoint(const ScenarioDiscoveredWaypointsRow& Row)
	: Name(Row.Name)
	, Waypoint(Row.Waypoint)
{
}

const FDatabaseAccessStruct& FScenarioDiscoveredWaypoint::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Handle, false, offsetof(FScenarioDiscoveredWaypoint, Name), "FScenario_ID"},
		{"Waypoint", EDatabaseAccessKind::Handle, false, offsetof(FScenarioDiscoveredWaypoint, Waypoint), "FWaypoint_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FScenarioDiscoveredWaypoint", "ScenarioDiscoveredWaypoints", Properties, 2};
	return Struct;
}

FScenarioDiscoveredWaypoint UDatabaseAccess::GetScenarioDiscoveredWaypoint(FScenarioDiscoveredWaypoint_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FScenarioDiscoveredWaypoint>(GetGameDBFromWorldObject(WorldObject)->ScenarioDiscoveredWaypoints, ID.GetIndex());
}

FScenarioMapWaypoint::FScenarioMapWaypoint(const ScenarioMapWaypointsRow& Row)
	: Name(Row.Name)
	, Map(Row.Map)
	, MapVariant(Row.MapVariant)
	, Node(Row.Node)
	, Waypoint(Row.Waypoint)
{
}

const FDatabaseAccessStruct& FScenarioMapWaypoint::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Handle, false, offsetof(FScenarioMapWaypoint, Name), "FScenario_ID"},
		{"Map", EDatabaseAccessKind::Handle, false, offsetof(FScenarioMapWaypoint, Map), "FWaypointMap_ID"},
		{"MapVariant", EDatabaseAccessKind::Int32, false, offsetof(FScenarioMapWaypoint, MapVariant), "int32"},
		{"Node", EDatabaseAccessKind::Handle, false, offsetof(FScenarioMapWaypoint, Node), "FWaypointNode_ID"},
		{"Waypoint", EDatabaseAccessKind::Handle, false, offsetof(FScenarioMapWaypoint, Waypoint), "FWaypoint_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FScenarioMapWaypoint", "ScenarioMapWaypoints", Properties, 5};
	return Struct;
}

FScenarioMapWaypoint UDatabaseAccess::GetScenarioMapWaypoint(FScenarioMapWaypoint_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FScenarioMapWaypoint>(GetGameDBFromWorldObject(WorldObject)->ScenarioMapWaypoints, ID.GetIndex());
}

FContract::FContract(const ContractsRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, BaseScenario(Row.BaseScenario)
	, bWeatherDynamicEnabled(Row.WeatherDynamicEnabled)
	, DefaultWeather(Row.DefaultWeather)
	, WeatherDayChangeChance(Row.WeatherDayChangeChance)
	, StartLocation(Row.StartLocation)
	, EndLocation(Row.EndLocation)
	, Modifier1(Row.Modifier1)
	, Modifier2(Row.Modifier2)
	, Modifier3(Row.Modifier3)
	, Modifier4(Row.Modifier4)
	, ScoreMultiplier(Row.ScoreMultiplier)
	, XPMultiplier(Row.XPMultiplier)
	, RequiredScore(Row.RequiredScore)
	, GalleryTokensAwarded(Row.GalleryTokensAwarded)
	, bUseRandomSeed(Row.UseRandomSeed)
	, NotificationTitle(ToDatabaseText(Row.NotificationTitle))
	, NotificationDescription(ToDatabaseText(Row.NotificationDescription))
{
}

const FDatabaseAccessStruct& FContract::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FContract, Name), "FString"},
		{"BaseScenario", EDatabaseAccessKind::Handle, false, offsetof(FContract, BaseScenario), "FScenario_ID"},
		{"bWeatherDynamicEnabled", EDatabaseAccessKind::Bool, false, offsetof(FContract, bWeatherDynamicEnabled), "bool"},
		{"DefaultWeather", EDatabaseAccessKind::Handle, false, offsetof(FContract, DefaultWeather), "FWeatherProfile_ID"},
		{"WeatherDayChangeChance", EDatabaseAccessKind::Float, false, offsetof(FContract, WeatherDayChangeChance), "float"},
		{"StartLocation", EDatabaseAccessKind::Handle, false, offsetof(FContract, StartLocation), "FLocation_ID"},
		{"EndLocation", EDatabaseAccessKind::Handle, false, offsetof(FContract, EndLocation), "FLocation_ID"},
		{"Modifier1", EDatabaseAccessKind::Handle, false, offsetof(FContract, Modifier1), "FContractModifierSet_ID"},
		{"Modifier2", EDatabaseAccessKind::Handle, false, offsetof(FContract, Modifier2), "FContractModifierSet_ID"},
		{"Modifier3", EDatabaseAccessKind::Handle, false, offsetof(FContract, Modifier3), "FContractModifierSet_ID"},
		{"Modifier4", EDatabaseAccessKind::Handle, false, offsetof(FContract, Modifier4), "FContractModifierSet_ID"},
		{"ScoreMultiplier", EDatabaseAccessKind::Float, false, offsetof(FContract, ScoreMultiplier), "float"},
		{"XPMultiplier", EDatabaseAccessKind::Float, false, offsetof(FContract, XPMultiplier), "float"},
		{"RequiredScore", EDatabaseAccessKind::Int32, false, offsetof(FContract, RequiredScore), "int32"},
		{"GalleryTokensAwarded", EDatabaseAccessKind::Int32, false, offsetof(FContract, GalleryTokensAwarded), "int32"},
		{"bUseRandomSeed", EDatabaseAccessKind::Bool, false, offsetof(FContract, bUseRandomSeed), "bool"},
		{"NotificationTitle", EDatabaseAccessKind::Text, false, offsetof(FContract, NotificationTitle), "FText"},
		{"NotificationDescription", EDatabaseAccessKind::Text, false, offsetof(FContract, NotificationDescription), "FText"},
	};
	static const FDatabaseAccessStruct Struct = {"FContract", "Contracts", Properties, 18};
	return Struct;
}

FContract UDatabaseAccess::GetContract(FContract_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FContract>(GetGameDBFromWorldObject(WorldObject)->Contracts, ID.GetIndex());
}

FContractExcludeScoreType::FContractExcludeScoreType(const ContractExcludeScoreTypesRow& Row)
	: Contract(Row.Contract)
	, ScoreType(ToDatabaseEnum<EScoreTypes>(Row.ScoreType))
{
}

const FDatabaseAccessStruct& FContractExcludeScoreType::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Contract", EDatabaseAccessKind::Handle, false, offsetof(FContractExcludeScoreType, Contract), "FContract_ID"},
		{"ScoreType", EDatabaseAccessKind::Enum, false, offsetof(FContractExcludeScoreType, ScoreType), "EScoreTypes", &GEScoreTypesNames},
	};
	static const FDatabaseAccessStruct Struct = {"FContractExcludeScoreType", "ContractExcludeScoreTypes", Properties, 2};
	return Struct;
}

FContractExcludeScoreType UDatabaseAccess::GetContractExcludeScoreType(FContractExcludeScoreType_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FContractExcludeScoreType>(GetGameDBFromWorldObject(WorldObject)->ContractExcludeScoreTypes, ID.GetIndex());
}

FContractSchedule::FContractSchedule(const ContractSchedulesRow& Row)
	: StartDate(ToDatabaseString(Row.StartDate))
	, LengthHours(Row.LengthHours)
	, Frequency(ToDatabaseEnum<EEventFrequency>(Row.Frequency))
	, FrequencyPeriod(Row.FrequencyPeriod)
	, Contract(Row.Contract)
{
}

const FDatabaseAccessStruct& FContractSchedule::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"StartDate", EDatabaseAccessKind::String, false, offsetof(FContractSchedule, StartDate), "FString"},
		{"LengthHours", EDatabaseAccessKind::Float, false, offsetof(FContractSchedule, LengthHours), "float"},
		{"Frequency", EDatabaseAccessKind::Enum, false, offsetof(FContractSchedule, Frequency), "EEventFrequency", &GEEventFrequencyNames},
		{"FrequencyPeriod", EDatabaseAccessKind::Int32, false, offsetof(FContractSchedule, FrequencyPeriod), "int32"},
		{"Contract", EDatabaseAccessKind::Handle, false, offsetof(FContractSchedule, Contract), "FContract_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FContractSchedule", "ContractSchedules", Properties, 5};
	return Struct;
}

FContractSchedule UDatabaseAccess::GetContractSchedule(FContractSchedule_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FContractSchedule>(GetGameDBFromWorldObject(WorldObject)->ContractSchedules, ID.GetIndex());
}

FUnlockableContract::FUnlockableContract(const UnlockableContractsRow& Row)
	: OrderIndex(Row.OrderIndex)
	, Name(ToDatabaseString(Row.Name))
	, Type(ToDatabaseEnum<EUnlockableContractType>(Row.Type))
	, bWeatherDynamicEnabled(Row.WeatherDynamicEnabled)
	, DefaultWeather(Row.DefaultWeather)
	, WeatherDayChangeChance(Row.WeatherDayChangeChance)
	, Elite(Row.Elite)
	, GalleryTokensPrice(Row.GalleryTokensPrice)
	, ContractsUnlockCost(Row.ContractsUnlockCost)
	, BountyCondition1(Row.BountyCondition1)
	, BountyCondition2(Row.BountyCondition2)
	, BountyCondition3(Row.BountyCondition3)
	, BountyGalleryTokensAwarded(Row.BountyGalleryTokensAwarded)
	, Contract(Row.Contract)
{
}

const FDatabaseAccessStruct& FUnlockableContract::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"OrderIndex", EDatabaseAccessKind::Int32, false, offsetof(FUnlockableContract, OrderIndex), "int32"},
		{"Name", EDatabaseAccessKind::String, false, offsetof(FUnlockableContract, Name), "FString"},
		{"Type", EDatabaseAccessKind::Enum, false, offsetof(FUnlockableContract, Type), "EUnlockableContractType", &GEUnlockableContractTypeNames},
		{"bWeatherDynamicEnabled", EDatabaseAccessKind::Bool, false, offsetof(FUnlockableContract, bWeatherDynamicEnabled), "bool"},
		{"DefaultWeather", EDatabaseAccessKind::Handle, false, offsetof(FUnlockableContract, DefaultWeather), "FWeatherProfile_ID"},
		{"WeatherDayChangeChance", EDatabaseAccessKind::Float, false, offsetof(FUnlockableContract, WeatherDayChangeChance), "float"},
		{"Elite", EDatabaseAccessKind::Int32, false, offsetof(FUnlockableContract, Elite), "int32"},
		{"GalleryTokensPrice", EDatabaseAccessKind::Int32, false, offsetof(FUnlockableContract, GalleryTokensPrice), "int32"},
		{"ContractsUnlockCost", EDatabaseAccessKind::Int32, false, offsetof(FUnlockableContract, ContractsUnlockCost), "int32"},
		{"BountyCondition1", EDatabaseAccessKind::Handle, false, offsetof(FUnlockableContract, BountyCondition1), "FContractBountyConditionSet_ID"},
		{"BountyCondition2", EDatabaseAccessKind::Handle, false, offsetof(FUnlockableContract, BountyCondition2), "FContractBountyConditionSet_ID"},
		{"BountyCondition3", EDatabaseAccessKind::Handle, false, offsetof(FUnlockableContract, BountyCondition3), "FContractBountyConditionSet_ID"},
		{"BountyGalleryTokensAwarded", EDatabaseAccessKind::Int32, false, offsetof(FUnlockableContract, BountyGalleryTokensAwarded), "int32"},
		{"Contract", EDatabaseAccessKind::Handle, false, offsetof(FUnlockableContract, Contract), "FContract_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FUnlockableContract", "UnlockableContracts", Properties, 14};
	return Struct;
}

FUnlockableContract UDatabaseAccess::GetUnlockableContract(FUnlockableContract_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FUnlockableContract>(GetGameDBFromWorldObject(WorldObject)->UnlockableContracts, ID.GetIndex());
}

FScenarioRoute::FScenarioRoute(const ScenarioRoutesRow& Row)
	: Name(Row.Name)
	, Route(Row.Route)
	, RouteProgress(Row.RouteProgress)
	, BrokenDown(ToDatabaseEnum<EBreakDown>(Row.BrokenDown))
	, OverrideBrokenDownStartDayEvent(Row.OverrideBrokenDownStartDayEvent)
	, BrokenDownDays(Row.BrokenDownDays)
	, BrokenDownRecoverDays(Row.BrokenDownRecoverDays)
{
}

const FDatabaseAccessStruct& FScenarioRoute::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Handle, false, offsetof(FScenarioRoute, Name), "FScenario_ID"},
		{"Route", EDatabaseAccessKind::Handle, false, offsetof(FScenarioRoute, Route), "FRoute_ID"},
		{"RouteProgress", EDatabaseAccessKind::Float, false, offsetof(FScenarioRoute, RouteProgress), "float"},
		{"BrokenDown", EDatabaseAccessKind::Enum, false, offsetof(FScenarioRoute, BrokenDown), "EBreakDown", &GEBreakDownNames},
		{"OverrideBrokenDownStartDayEvent", EDatabaseAccessKind::Handle, false, offsetof(FScenarioRoute, OverrideBrokenDownStartDayEvent), "FGeneratedEventScript_ID"},
		{"BrokenDownDays", EDatabaseAccessKind::Int32, false, offsetof(FScenarioRoute, BrokenDownDays), "int32"},
		{"BrokenDownRecoverDays", EDatabaseAccessKind::Int32, false, offsetof(FScenarioRoute, BrokenDownRecoverDays), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FScenarioRoute", "ScenarioRoutes", Properties, 7};
	return Struct;
}

FScenarioRoute UDatabaseAccess::GetScenarioRoute(FScenarioRoute_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FScenarioRoute>(GetGameDBFromWorldObject(WorldObject)->ScenarioRoutes, ID.GetIndex());
}

FScenarioUnlock::FScenarioUnlock(const ScenarioUnlocksRow& Row)
	: Scenario(Row.Scenario)
	, Unlocks(Row.Unlocks)
{
}

const FDatabaseAccessStruct& FScenarioUnlock::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Scenario", EDatabaseAccessKind::Handle, false, offsetof(FScenarioUnlock, Scenario), "FScenario_ID"},
		{"Unlocks", EDatabaseAccessKind::Handle, false, offsetof(FScenarioUnlock, Unlocks), "FScenario_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FScenarioUnlock", "ScenarioUnlocks", Properties, 2};
	return Struct;
}

FScenarioUnlock UDatabaseAccess::GetScenarioUnlock(FScenarioUnlock_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FScenarioUnlock>(GetGameDBFromWorldObject(WorldObject)->ScenarioUnlocks, ID.GetIndex());
}

FGlobalItem::FGlobalItem(const GlobalItemsRow& Row)
	: WagonWheel(Row.WagonWheel)
	, WagonAxle(Row.WagonAxle)
	, WagonTongue(Row.WagonTongue)
	, MedicineLarge(Row.MedicineLarge)
	, MedicineHerbal(Row.MedicineHerbal)
	, Coffee(Row.Coffee)
	, Money(Row.Money)
	, Ammo(Row.Ammo)
	, TrailMap(Row.TrailMap)
	, HymnBook(Row.HymnBook)
	, Bait(Row.Bait)
	, Harmonica(Row.Harmonica)
	, Nitro(Row.Nitro)
	, Clothes(Row.Clothes)
	, Toolbox(Row.Toolbox)
{
}

const FDatabaseAccessStruct& FGlobalItem::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"WagonWheel", EDatabaseAccessKind::Handle, false, offsetof(FGlobalItem, WagonWheel), "FItem_ID"},
		{"WagonAxle", EDatabaseAccessKind::Handle, false, offsetof(FGlobalItem, WagonAxle), "FItem_ID"},
		{"WagonTongue", EDatabaseAccessKind::Handle, false, offsetof(FGlobalItem, WagonTongue), "FItem_ID"},
		{"MedicineLarge", EDatabaseAccessKind::Handle, false, offsetof(FGlobalItem, MedicineLarge), "FItem_ID"},
		{"MedicineHerbal", EDatabaseAccessKind::Handle, false, offsetof(FGlobalItem, MedicineHerbal), "FItem_ID"},
		{"Coffee", EDatabaseAccessKind::Handle, false, offsetof(FGlobalItem, Coffee), "FItem_ID"},
		{"Money", EDatabaseAccessKind::Handle, false, offsetof(FGlobalItem, Money), "FItem_ID"},
		{"Ammo", EDatabaseAccessKind::Handle, false, offsetof(FGlobalItem, Ammo), "FItem_ID"},
		{"TrailMap", EDatabaseAccessKind::Handle, false, offsetof(FGlobalItem, TrailMap), "FItem_ID"},
		{"HymnBook", EDatabaseAccessKind::Handle, false, offsetof(FGlobalItem, HymnBook), "FItem_ID"},
		{"Bait", EDatabaseAccessKind::Handle, false, offsetof(FGlobalItem, Bait), "FItem_ID"},
		{"Harmonica", EDatabaseAccessKind::Handle, false, offsetof(FGlobalItem, Harmonica), "FItem_ID"},
		{"Nitro", EDatabaseAccessKind::Handle, false, offsetof(FGlobalItem, Nitro), "FItem_ID"},
		{"Clothes", EDatabaseAccessKind::Handle, false, offsetof(FGlobalItem, Clothes), "FItem_ID"},
		{"Toolbox", EDatabaseAccessKind::Handle, false, offsetof(FGlobalItem, Toolbox), "FItem_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FGlobalItem", "GlobalItems", Properties, 15};
	return Struct;
}

FGlobalItem UDatabaseAccess::GetGlobalItem(const UObject* WorldObject)
{
	return FGlobalItem(GetGameDBFromWorldObject(WorldObject)->GlobalItems);
}

FGlobalAchievement::FGlobalAchievement(const GlobalAchievementsRow& Row)
	: AnimalsCollectedAchievement(Row.AnimalsCollectedAchievement)
	, SkillsRaisedAchievement(Row.SkillsRaisedAchievement)
	, AllSkillsDiscovered(Row.AllSkillsDiscovered)
	, FoodConsumedAchievement(Row.FoodConsumedAchievement)
	, MoneySpentAchievement(Row.MoneySpentAchievement)
	, TravelAchievement(Row.TravelAchievement)
	, WagonRepair(Row.WagonRepair)
	, DifferentWagons(Row.DifferentWagons)
	, CustomEpitaphAchievement(Row.CustomEpitaphAchievement)
	, TrophyFish(Row.TrophyFish)
	, FishTotal1(Row.FishTotal1)
	, FishTotal2(Row.FishTotal2)
	, LakeFish(Row.LakeFish)
	, CoolDown(Row.CoolDown)
	, MidasTouch(Row.MidasTouch)
	, Smithereens(Row.Smithereens)
	, CantEatIt(Row.CantEatIt)
{
}

const FDatabaseAccessStruct& FGlobalAchievement::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"AnimalsCollectedAchievement", EDatabaseAccessKind::Handle, false, offsetof(FGlobalAchievement, AnimalsCollectedAchievement), "FGuidebookAchievement_ID"},
		{"SkillsRaisedAchievement", EDatabaseAccessKind::Handle, false, offsetof(FGlobalAchievement, SkillsRaisedAchievement), "FGuidebookAchievement_ID"},
		{"AllSkillsDiscovered", EDatabaseAccessKind::Handle, false, offsetof(FGlobalAchievement, AllSkillsDiscovered), "FGuidebookAchievement_ID"},
		{"FoodConsumedAchievement", EDatabaseAccessKind::Handle, false, offsetof(FGlobalAchievement, FoodConsumedAchievement), "FGuidebookAchievement_ID"},
		{"MoneySpentAchievement", EDatabaseAccessKind::Handle, false, offsetof(FGlobalAchievement, MoneySpentAchievement), "FGuidebookAchievement_ID"},
		{"TravelAchievement", EDatabaseAccessKind::Handle, false, offsetof(FGlobalAchievement, TravelAchievement), "FGuidebookAchievement_ID"},
		{"WagonRepair", EDatabaseAccessKind::Handle, false, offsetof(FGlobalAchievement, WagonRepair), "FGuidebookAchievement_ID"},
		{"DifferentWagons", EDatabaseAccessKind::Handle, false, offsetof(FGlobalAchievement, DifferentWagons), "FGuidebookAchievement_ID"},
		{"CustomEpitaphAchievement", EDatabaseAccessKind::Handle, false, offsetof(FGlobalAchievement, CustomEpitaphAchievement), "FGuidebookAchievement_ID"},
		{"TrophyFish", EDatabaseAccessKind::Handle, false, offsetof(FGlobalAchievement, TrophyFish), "FGuidebookAchievement_ID"},
		{"FishTotal1", EDatabaseAccessKind::Handle, false, offsetof(FGlobalAchievement, FishTotal1), "FGuidebookAchievement_ID"},
		{"FishTotal2", EDatabaseAccessKind::Handle, false, offsetof(FGlobalAchievement, FishTotal2), "FGuidebookAchievement_ID"},
		{"LakeFish", EDatabaseAccessKind::Handle, false, offsetof(FGlobalAchievement, LakeFish), "FGuidebookAchievement_ID"},
		{"CoolDown", EDatabaseAccessKind::Handle, false, offsetof(FGlobalAchievement, CoolDown), "FGuidebookAchievement_ID"},
		{"MidasTouch", EDatabaseAccessKind::Handle, false, offsetof(FGlobalAchievement, MidasTouch), "FGuidebookAchievement_ID"},
		{"Smithereens", EDatabaseAccessKind::Handle, false, offsetof(FGlobalAchievement, Smithereens), "FGuidebookAchievement_ID"},
		{"CantEatIt", EDatabaseAccessKind::Handle, false, offsetof(FGlobalAchievement, CantEatIt), "FGuidebookAchievement_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FGlobalAchievement", "GlobalAchievements", Properties, 17};
	return Struct;
}

FGlobalAchievement UDatabaseAccess::GetGlobalAchievement(const UObject* WorldObject)
{
	return FGlobalAchievement(GetGameDBFromWorldObject(WorldObject)->GlobalAchievements);
}

FGlobalNull::FGlobalNull(const GlobalNullsRow& Row)
	: Quest(Row.Quest)
	, Script(Row.Script)
	, Wagon(Row.Wagon)
	, Waypoint(Row.Waypoint)
	, StatChangeType(Row.StatChangeType)
	, Scenario(Row.Scenario)
	, ScenarioType(Row.ScenarioType)
	, Shop(Row.Shop)
	, Leg(Row.Leg)
	, GuidebookAchievement(Row.GuidebookAchievement)
	, SkyProfile(Row.SkyProfile)
	, WeatherProfile(Row.WeatherProfile)
	, Route(Row.Route)
	, AchievementNotificationGroup(Row.AchievementNotificationGroup)
	, FishingFishGroup(Row.FishingFishGroup)
	, Region(Row.Region)
{
}

const FDatabaseAccessStruct& FGlobalNull::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Quest", EDatabaseAccessKind::Handle, false, offsetof(FGlobalNull, Quest), "FQuest_ID"},
		{"Script", EDatabaseAccessKind::Handle, false, offsetof(FGlobalNull, Script), "FGeneratedEventScript_ID"},
		{"Wagon", EDatabaseAccessKind::Handle, false, offsetof(FGlobalNull, Wagon), "FWagon_ID"},
		{"Waypoint", EDatabaseAccessKind::Handle, false, offsetof(FGlobalNull, Waypoint), "FWaypoint_ID"},
		{"StatChangeType", EDatabaseAccessKind::Handle, false, offsetof(FGlobalNull, StatChangeType), "FStatChangeType_ID"},
		{"Scenario", EDatabaseAccessKind::Handle, false, offsetof(FGlobalNull, Scenario), "FScenario_ID"},
		{"ScenarioType", EDatabaseAccessKind::Handle, false, offsetof(FGlobalNull, ScenarioType), "FScenarioType_ID"},
		{"Shop", EDatabaseAccessKind::Handle, false, offsetof(FGlobalNull, Shop), "FShop_ID"},
		{"Leg", EDatabaseAccessKind::Handle, false, offsetof(FGlobalNull, Leg), "FLeg_ID"},
		{"GuidebookAchievement", EDatabaseAccessKind::Handle, false, offsetof(FGlobalNull, GuidebookAchievement), "FGuidebookAchievement_ID"},
		{"SkyProfile", EDatabaseAccessKind::Handle, false, offsetof(FGlobalNull, SkyProfile), "FSkyProfile_ID"},
		{"WeatherProfile", EDatabaseAccessKind::Handle, false, offsetof(FGlobalNull, WeatherProfile), "FWeatherProfile_ID"},
		{"Route", EDatabaseAccessKind::Handle, false, offsetof(FGlobalNull, Route), "FRoute_ID"},
		{"AchievementNotificationGroup", EDatabaseAccessKind::Handle, false, offsetof(FGlobalNull, AchievementNotificationGroup), "FAchievementNotificationGroup_ID"},
		{"FishingFishGroup", EDatabaseAccessKind::Handle, false, offsetof(FGlobalNull, FishingFishGroup), "FFishingFishGroup_ID"},
		{"Region", EDatabaseAccessKind::Handle, false, offsetof(FGlobalNull, Region), "FRegion_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FGlobalNull", "GlobalNulls", Properties, 16};
	return Struct;
}

FGlobalNull UDatabaseAccess::GetGlobalNull(const UObject* WorldObject)
{
	return FGlobalNull(GetGameDBFromWorldObject(WorldObject)->GlobalNulls);
}

FScenarioCharacter::FScenarioCharacter(const ScenarioCharactersRow& Row)
	: Name(Row.Name)
	, Character1(Row.Character1)
	, Character1Status(Row.Character1Status)
	, Character1Effects(Row.Character1Effects)
	, Character1Reveals(Row.Character1Reveals)
	, Character2(Row.Character2)
	, Character2Status(Row.Character2Status)
	, Character2Effects(Row.Character2Effects)
	, Character2Reveals(Row.Character2Reveals)
	, Character3(Row.Character3)
	, Character3Status(Row.Character3Status)
	, Character3Effects(Row.Character3Effects)
	, Character3Reveals(Row.Character3Reveals)
	, Character4(Row.Character4)
	, Character4Status(Row.Character4Status)
	, Character4Effects(Row.Character4Effects)
	, Character4Reveals(Row.Character4Reveals)
{
}

const FDatabaseAccessStruct& FScenarioCharacter::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::Handle, false, offsetof(FScenarioCharacter, Name), "FScenario_ID"},
		{"Character1", EDatabaseAccessKind::Handle, false, offsetof(FScenarioCharacter, Character1), "FScenarioCharacterType_ID"},
		{"Character1Status", EDatabaseAccessKind::Handle, false, offsetof(FScenarioCharacter, Character1Status), "FScenarioCharacterStatuse_ID"},
		{"Character1Effects", EDatabaseAccessKind::Handle, false, offsetof(FScenarioCharacter, Character1Effects), "FScenarioStatusEffectType_ID"},
		{"Character1Reveals", EDatabaseAccessKind::Handle, false, offsetof(FScenarioCharacter, Character1Reveals), "FScenarioStatRevealType_ID"},
		{"Character2", EDatabaseAccessKind::Handle, false, offsetof(FScenarioCharacter, Character2), "FScenarioCharacterType_ID"},
		{"Character2Status", EDatabaseAccessKind::Handle, false, offsetof(FScenarioCharacter, Character2Status), "FScenarioCharacterStatuse_ID"},
		{"Character2Effects", EDatabaseAccessKind::Handle, false, offsetof(FScenarioCharacter, Character2Effects), "FScenarioStatusEffectType_ID"},
		{"Character2Reveals", EDatabaseAccessKind::Handle, false, offsetof(FScenarioCharacter, Character2Reveals), "FScenarioStatRevealType_ID"},
		{"Character3", EDatabaseAccessKind::Handle, false, offsetof(FScenarioCharacter, Character3), "FScenarioCharacterType_ID"},
		{"Character3Status", EDatabaseAccessKind::Handle, false, offsetof(FScenarioCharacter, Character3Status), "FScenarioCharacterStatuse_ID"},
		{"Character3Effects", EDatabaseAccessKind::Handle, false, offsetof(FScenarioCharacter, Character3Effects), "FScenarioStatusEffectType_ID"},
		{"Character3Reveals", EDatabaseAccessKind::Handle, false, offsetof(FScenarioCharacter, Character3Reveals), "FScenarioStatRevealType_ID"},
		{"Character4", EDatabaseAccessKind::Handle, false, offsetof(FScenarioCharacter, Character4), "FScenarioCharacterType_ID"},
		{"Character4Status", EDatabaseAccessKind::Handle, false, offsetof(FScenarioCharacter, Character4Status), "FScenarioCharacterStatuse_ID"},
		{"Character4Effects", EDatabaseAccessKind::Handle, false, offsetof(FScenarioCharacter, Character4Effects), "FScenarioStatusEffectType_ID"},
		{"Character4Reveals", EDatabaseAccessKind::Handle, false, offsetof(FScenarioCharacter, Character4Reveals), "FScenarioStatRevealType_ID"},
	};
	static const FDatabaseAccessStruct Struct = {"FScenarioCharacter", "ScenarioCharacters", Properties, 17};
	return Struct;
}

FScenarioCharacter UDatabaseAccess::GetScenarioCharacter(FScenarioCharacter_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FScenarioCharacter>(GetGameDBFromWorldObject(WorldObject)->ScenarioCharacters, ID.GetIndex());
}

FDebugProfile::FDebugProfile(const DebugProfilesRow& Row)
	: Name(ToDatabaseString(Row.Name))
	, Scenario(Row.Scenario)
	, StartLocation(Row.StartLocation)
	, StartDistance(Row.StartDistance)
	, Character1(Row.Character1)
	, Character1Status(Row.Character1Status)
	, Character2(Row.Character2)
	, Character2Status(Row.Character2Status)
	, Character3(Row.Character3)
	, Character3Status(Row.Character3Status)
	, Character4(Row.Character4)
	, Character4Status(Row.Character4Status)
	, Wagon(Row.Wagon)
	, Items(Row.Items)
	, StartYear(Row.StartYear)
	, StartMonth(ToDatabaseEnum<EMonths>(Row.StartMonth))
	, StartDay(Row.StartDay)
	, StartHour(Row.StartHour)
	, Pace(Row.Pace)
	, bUseGravestone1(Row.bUseGravestone1)
	, Gravestone1(Row.Gravestone1)
	, bUseGravestone2(Row.bUseGravestone2)
	, Gravestone2(Row.Gravestone2)
	, PlayerXP(Row.PlayerXP)
	, HighScoreTravel(Row.HighScoreTravel)
	, HighScoreTime(Row.HighScoreTime)
	, HighScoreCharacter(Row.HighScoreCharacter)
	, HighScoreMoney(Row.HighScoreMoney)
	, HighScoreFinalLocation(Row.HighScoreFinalLocation)
	, HighScoreSpecial(Row.HighScoreSpecial)
	, HighScoreTotal(Row.HighScoreTotal)
	, TotalScore(Row.TotalScore)
	, TimePlayed(Row.TimePlayed)
	, SuccessfulEmigrantCount(Row.SuccessfulEmigrantCount)
	, AttemptCount(Row.AttemptCount)
	, SuccessfulAttemptCount(Row.SuccessfulAttemptCount)
	, ShortestRun(Row.ShortestRun)
	, LongestRun(Row.LongestRun)
	, EventsCompleteCount(Row.EventsCompleteCount)
	, DeathCount(Row.DeathCount)
	, DysenteryDeathCount(Row.DysenteryDeathCount)
	, GuidebookAchievements(Row.GuidebookAchievements)
	, RouteChallengesCompleteSinceLastFort(Row.RouteChallengesCompleteSinceLastFort)
	, DebugLegLeastDays(Row.DebugLegLeastDays)
	, LegRouteChallengesAttempted(Row.LegRouteChallengesAttempted)
	, LegRouteChallengesComplete(Row.LegRouteChallengesComplete)
	, LegDays(Row.LegDays)
	, LegScore(Row.LegScore)
{
}

const FDatabaseAccessStruct& FDebugProfile::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"Name", EDatabaseAccessKind::String, false, offsetof(FDebugProfile, Name), "FString"},
		{"Scenario", EDatabaseAccessKind::Handle, false, offsetof(FDebugProfile, Scenario), "FScenario_ID"},
		{"StartLocation", EDatabaseAccessKind::Handle, false, offsetof(FDebugProfile, StartLocation), "FLocation_ID"},
		{"StartDistance", EDatabaseAccessKind::Float, false, offsetof(FDebugProfile, StartDistance), "float"},
		{"Character1", EDatabaseAccessKind::Handle, false, offsetof(FDebugProfile, Character1), "FDebugCharacter_ID"},
		{"Character1Status", EDatabaseAccessKind::Handle, false, offsetof(FDebugProfile, Character1Status), "FDebugCharacterStatus_ID"},
		{"Character2", EDatabaseAccessKind::Handle, false, offsetof(FDebugProfile, Character2), "FDebugCharacter_ID"},
		{"Character2Status", EDatabaseAccessKind::Handle, false, offsetof(FDebugProfile, Character2Status), "FDebugCharacterStatus_ID"},
		{"Character3", EDatabaseAccessKind::Handle, false, offsetof(FDebugProfile, Character3), "FDebugCharacter_ID"},
		{"Character3Status", EDatabaseAccessKind::Handle, false, offsetof(FDebugProfile, Character3Status), "FDebugCharacterStatus_ID"},
		{"Character4", EDatabaseAccessKind::Handle, false, offsetof(FDebugProfile, Character4), "FDebugCharacter_ID"},
		{"Character4Status", EDatabaseAccessKind::Handle, false, offsetof(FDebugProfile, Character4Status), "FDebugCharacterStatus_ID"},
		{"Wagon", EDatabaseAccessKind::Handle, false, offsetof(FDebugProfile, Wagon), "FWagon_ID"},
		{"Items", EDatabaseAccessKind::Handle, false, offsetof(FDebugProfile, Items), "FDebugItemGroupName_ID"},
		{"StartYear", EDatabaseAccessKind::Int32, false, offsetof(FDebugProfile, StartYear), "int32"},
		{"StartMonth", EDatabaseAccessKind::Enum, false, offsetof(FDebugProfile, StartMonth), "EMonths", &GEMonthsNames},
		{"StartDay", EDatabaseAccessKind::Int32, false, offsetof(FDebugProfile, StartDay), "int32"},
		{"StartHour", EDatabaseAccessKind::Int32, false, offsetof(FDebugProfile, StartHour), "int32"},
		{"Pace", EDatabaseAccessKind::Handle, false, offsetof(FDebugProfile, Pace), "FPace_ID"},
		{"bUseGravestone1", EDatabaseAccessKind::Bool, false, offsetof(FDebugProfile, bUseGravestone1), "bool"},
		{"Gravestone1", EDatabaseAccessKind::Handle, false, offsetof(FDebugProfile, Gravestone1), "FDebugGravestone_ID"},
		{"bUseGravestone2", EDatabaseAccessKind::Bool, false, offsetof(FDebugProfile, bUseGravestone2), "bool"},
		{"Gravestone2", EDatabaseAccessKind::Handle, false, offsetof(FDebugProfile, Gravestone2), "FDebugGravestone_ID"},
		{"PlayerXP", EDatabaseAccessKind::Int32, false, offsetof(FDebugProfile, PlayerXP), "int32"},
		{"HighScoreTravel", EDatabaseAccessKind::Int32, false, offsetof(FDebugProfile, HighScoreTravel), "int32"},
		{"HighScoreTime", EDatabaseAccessKind::Int32, false, offsetof(FDebugProfile, HighScoreTime), "int32"},
		{"HighScoreCharacter", EDatabaseAccessKind::Int32, false, offsetof(FDebugProfile, HighScoreCharacter), "int32"},
		{"HighScoreMoney", EDatabaseAccessKind::Int32, false, offsetof(FDebugProfile, HighScoreMoney), "int32"},
		{"HighScoreFinalLocation", EDatabaseAccessKind::Int32, false, offsetof(FDebugProfile, HighScoreFinalLocation), "int32"},
		{"HighScoreSpecial", EDatabaseAccessKind::Int32, false, offsetof(FDebugProfile, HighScoreSpecial), "int32"},
		{"HighScoreTotal", EDatabaseAccessKind::Int32, false, offsetof(FDebugProfile, HighScoreTotal), "int32"},
		{"TotalScore", EDatabaseAccessKind::Int32, false, offsetof(FDebugProfile, TotalScore), "int32"},
		{"TimePlayed", EDatabaseAccessKind::Int32, false, offsetof(FDebugProfile, TimePlayed), "int32"},
		{"SuccessfulEmigrantCount", EDatabaseAccessKind::Int32, false, offsetof(FDebugProfile, SuccessfulEmigrantCount), "int32"},
		{"AttemptCount", EDatabaseAccessKind::Int32, false, offsetof(FDebugProfile, AttemptCount), "int32"},
		{"SuccessfulAttemptCount", EDatabaseAccessKind::Int32, false, offsetof(FDebugProfile, SuccessfulAttemptCount), "int32"},
		{"ShortestRun", EDatabaseAccessKind::Int32, false, offsetof(FDebugProfile, ShortestRun), "int32"},
		{"LongestRun", EDatabaseAccessKind::Int32, false, offsetof(FDebugProfile, LongestRun), "int32"},
		{"EventsCompleteCount", EDatabaseAccessKind::Int32, false, offsetof(FDebugProfile, EventsCompleteCount), "int32"},
		{"DeathCount", EDatabaseAccessKind::Int32, false, offsetof(FDebugProfile, DeathCount), "int32"},
		{"DysenteryDeathCount", EDatabaseAccessKind::Int32, false, offsetof(FDebugProfile, DysenteryDeathCount), "int32"},
		{"GuidebookAchievements", EDatabaseAccessKind::Handle, false, offsetof(FDebugProfile, GuidebookAchievements), "FDebugGuidebookAchievementGroup_ID"},
		{"RouteChallengesCompleteSinceLastFort", EDatabaseAccessKind::Int32, false, offsetof(FDebugProfile, RouteChallengesCompleteSinceLastFort), "int32"},
		{"DebugLegLeastDays", EDatabaseAccessKind::Handle, false, offsetof(FDebugProfile, DebugLegLeastDays), "FDebugLegLeastDay_ID"},
		{"LegRouteChallengesAttempted", EDatabaseAccessKind::Int32, false, offsetof(FDebugProfile, LegRouteChallengesAttempted), "int32"},
		{"LegRouteChallengesComplete", EDatabaseAccessKind::Int32, false, offsetof(FDebugProfile, LegRouteChallengesComplete), "int32"},
		{"LegDays", EDatabaseAccessKind::Int32, false, offsetof(FDebugProfile, LegDays), "int32"},
		{"LegScore", EDatabaseAccessKind::Int32, false, offsetof(FDebugProfile, LegScore), "int32"},
	};
	static const FDatabaseAccessStruct Struct = {"FDebugProfile", "DebugProfiles", Properties, 48};
	return Struct;
}

FDebugProfile UDatabaseAccess::GetDebugProfile(FDebugProfile_ID ID, const UObject* WorldObject)
{
	return CopyGameDBRow<FDebugProfile>(GetGameDBFromWorldObject(WorldObject)->DebugProfiles, ID.GetIndex());
}

FGlobal::FGlobal(const GlobalsRow& Row)
	: TrekwoodScenario(Row.TrekwoodScenario)
	, TrekwoodEasyScenario(Row.TrekwoodEasyScenario)
	, TrekwoodHardScenario(Row.TrekwoodHardScenario)
	, StartUnlockScenario(Row.StartUnlockScenario)
	, StartLocation(Row.StartLocation)
	, FinalLocation(Row.FinalLocation)
	, YearWildlifeLossStart(Row.YearWildlifeLossStart)
	, TimeScale(Row.TimeScale)
	, WinterMonth(ToDatabaseEnum<EMonths>(Row.WinterMonth))
	, WinterDay(Row.WinterDay)
	, WinterPreDays(Row.WinterPreDays)
	, ArrivalMonth(ToDatabaseEnum<EMonths>(Row.ArrivalMonth))
	, ArrivalDay(Row.ArrivalDay)
	, TimeEventTriggerMin(Row.TimeEventTriggerMin)
	, TimeEventTriggerMax(Row.TimeEventTriggerMax)
	, TimeEventPostWaypointMin(Row.TimeEventPostWaypointMin)
	, TimeBrokenDownEventTriggerMin(Row.TimeBrokenDownEventTriggerMin)
	, TimeBrokenDownEventTriggerMax(Row.TimeBrokenDownEventTriggerMax)
	, DefaultPace(Row.DefaultPace)
	, StaminaGainRestingPercent(Row.StaminaGainRestingPercent)
	, StaminaStarvingRestAdjustPercent(Row.StaminaStarvingRestAdjustPercent)
	, DefaultRation(Row.DefaultRation)
	, StarvingMoraleLoss(Row.StarvingMoraleLoss)
	, StartDayEvent(Row.StartDayEvent)
	, BrokenDownStartDayEvent(Row.BrokenDownStartDayEvent)
	, CharacterDeathEvent(Row.CharacterDeathEvent)
	, CharacterLeaveEvent(Row.CharacterLeaveEvent)
	, CharacterRejoinEvent(Row.CharacterRejoinEvent)
	, GravestoneEvent(Row.GravestoneEvent)
	, OxenVisualLink(ToDatabaseString(Row.OxenVisualLink))
	, TravelDialogTriggerMin(Row.TravelDialogTriggerMin)
	, TravelDialogTriggerMax(Row.TravelDialogTriggerMax)
	, BufferTimeBeforeTravelDialog(Row.BufferTimeBeforeTravelDialog)
	, WaypointNodeStart(Row.WaypointNodeStart)
	, WaypointNodeEnd(Row.WaypointNodeEnd)
	, WaypointPostLocationDistance(Row.WaypointPostLocationDistance)
	, LocationPaddingForSpawnModelEvent(Row.LocationPaddingForSpawnModelEvent)
	, BrokenDownTimeScale(Row.BrokenDownTimeScale)
	, BrokenDownRecoverDays(Row.BrokenDownRecoverDays)
	, RepairWagonEvent(Row.RepairWagonEvent)
	, BrokenDownRecoverEvent(Row.BrokenDownRecoverEvent)
	, WagonWearLimit(Row.WagonWearLimit)
	, WagonWearBreakdownEvent(Row.WagonWearBreakdownEvent)
	, WagonWearFalloutEvent(Row.WagonWearFalloutEvent)
	, KillPartyEvent(Row.KillPartyEvent)
	, QuestDebugEvent(Row.QuestDebugEvent)
	, MaxSpeechBubbleWaitTime(Row.MaxSpeechBubbleWaitTime)
	, BlackScreenWeatherTransitionTime(Row.BlackScreenWeatherTransitionTime)
{
}

const FDatabaseAccessStruct& FGlobal::Describe()
{
	static const FDatabaseAccessProperty Properties[] = {
		{"TrekwoodScenario", EDatabaseAccessKind::Handle, false, offsetof(FGlobal, TrekwoodScenario), "FScenario_ID"},
		{"TrekwoodEasyScenario", EDatabaseAccessKind::Handle, false, offsetof(FGlobal, TrekwoodEasyScenario), "FScenario_ID"},
		{"TrekwoodHardScenario", EDatabaseAccessKind::Handle, false, offsetof(FGlobal, TrekwoodHardScenario), "FScenario_ID"},
		{"StartUnlockScenario", EDatabaseAccessKind::Handle, false, offsetof(FGlobal, StartUnlockScenario), "FScenario_ID"},
		{"StartLocation", EDatabaseAccessKind::Handle, false, offsetof(FGlobal, StartLocation), "FLocation_ID"},
		{"FinalLocation", EDatabaseAccessKind::Handle, false, offsetof(FGlobal, FinalLocation), "FLocation_ID"},
		{"YearWildlifeLossStart", EDatabaseAccessKind::Int32, false, offsetof(FGlobal, YearWildlifeLossStart), "int32"},
		{"TimeScale", EDatabaseAccessKind::Int32, false, offsetof(FGlobal, TimeScale), "int32"},
		{"WinterMonth", EDatabaseAccessKind::Enum, false, offsetof(FGlobal, WinterMonth), "EMonths", &GEMonthsNames},
		{"WinterDay", EDatabaseAccessKind::Int32, false, offsetof(FGlobal, WinterDay), "int32"},
		{"WinterPreDays", EDatabaseAccessKind::Int32, false, offsetof(FGlobal, WinterPreDays), "int32"},
		{"ArrivalMonth", EDatabaseAccessKind::Enum, false, offsetof(FGlobal, ArrivalMonth), "EMonths", &GEMonthsNames},
		{"ArrivalDay", EDatabaseAccessKind::Int32, false, offsetof(FGlobal, ArrivalDay), "int32"},
		{"TimeEventTriggerMin", EDatabaseAccessKind::Float, false, offsetof(FGlobal, TimeEventTriggerMin), "float"},
		{"TimeEventTriggerMax", EDatabaseAccessKind::Float, false, offsetof(FGlobal, TimeEventTriggerMax), "float"},
		{"TimeEventPostWaypointMin", EDatabaseAccessKind::Float, false, offsetof(FGlobal, TimeEventPostWaypointMin), "float"},
		{"TimeBrokenDownEventTriggerMin", EDatabaseAccessKind::Float, false, offsetof(FGlobal, TimeBrokenDownEventTriggerMin), "float"},
		{"TimeBrokenDownEventTriggerMax", EDatabaseAccessKind::Float, false, offsetof(FGlobal, TimeBrokenDownEventTriggerMax), "float"},
		{"DefaultPace", EDatabaseAccessKind::Handle, false, offsetof(FGlobal, DefaultPace), "FPace_ID"},
		{"StaminaGainRestingPercent", EDatabaseAccessKind::Float, false, offsetof(FGlobal, StaminaGainRestingPercent), "float"},
		{"StaminaStarvingRestAdjustPercent", EDatabaseAccessKind::Float, false, offsetof(FGlobal, StaminaStarvingRestAdjustPercent), "float"},
		{"DefaultRation", EDatabaseAccessKind::Handle, false, offsetof(FGlobal, DefaultRation), "FRation_ID"},
		{"StarvingMoraleLoss", EDatabaseAccessKind::Float, false, offsetof(FGlobal, StarvingMoraleLoss), "float"},
		{"StartDayEvent", EDatabaseAccessKind::Handle, false, offsetof(FGlobal, StartDayEvent), "FGeneratedEventScript_ID"},
		{"BrokenDownStartDayEvent", EDatabaseAccessKind::Handle, false, offsetof(FGlobal, BrokenDownStartDayEvent), "FGeneratedEventScript_ID"},
		{"CharacterDeathEvent", EDatabaseAccessKind::Handle, false, offsetof(FGlobal, CharacterDeathEvent), "FGeneratedEventScript_ID"},
		{"CharacterLeaveEvent", EDatabaseAccessKind::Handle, false, offsetof(FGlobal, CharacterLeaveEvent), "FGeneratedEventScript_ID"},
		{"CharacterRejoinEvent", EDatabaseAccessKind::Handle, false, offsetof(FGlobal, CharacterRejoinEvent), "FGeneratedEventScript_ID"},
		{"GravestoneEvent", EDatabaseAccessKind::Handle, false, offsetof(FGlobal, GravestoneEvent), "FGeneratedEventScript_ID"},
		{"OxenVisualLink", EDatabaseAccessKind::String, false, offsetof(FGlobal, OxenVisualLink), "FString"},
		{"TravelDialogTriggerMin", EDatabaseAccessKind::Float, false, offsetof(FGlobal, TravelDialogTriggerMin), "float"},
		{"TravelDialogTriggerMax", EDatabaseAccessKind::Float, false, offsetof(FGlobal, TravelDialogTriggerMax), "float"},
		{"BufferTimeBeforeTravelDialog", EDatabaseAccessKind::Float, false, offsetof(FGlobal, BufferTimeBeforeTravelDialog), "float"},
		{"WaypointNodeStart", EDatabaseAccessKind::Handle, false, offsetof(FGlobal, WaypointNodeStart), "FWaypointNode_ID"},
		{"WaypointNodeEnd", EDatabaseAccessKind::Handle, false, offsetof(FGlobal, WaypointNodeEnd), "FWaypointNode_ID"},
		{"WaypointPostLocationDistance", EDatabaseAccessKind::Float, false, offsetof(FGlobal, WaypointPostLocationDistance), "float"},
		{"LocationPaddingForSpawnModelEvent", EDatabaseAccessKind::Float, false, offsetof(FGlobal, LocationPaddingForSpawnModelEvent), "float"},
		{"BrokenDownTimeScale", EDatabaseAccessKind::Float, false, offsetof(FGlobal, BrokenDownTimeScale), "float"},
		{"BrokenDownRecoverDays", EDatabaseAccessKind::Int32, false, offsetof(FGlobal, BrokenDownRecoverDays), "int32"},
		{"RepairWagonEvent", EDatabaseAccessKind::Handle, false, offsetof(FGlobal, RepairWagonEvent), "FGeneratedEventScript_ID"},
		{"BrokenDownRecoverEvent", EDatabaseAccessKind::Handle, false, offsetof(FGlobal, BrokenDownRecoverEvent), "FGeneratedEventScript_ID"},
		{"WagonWearLimit", EDatabaseAccessKind::Float, false, offsetof(FGlobal, WagonWearLimit), "float"},
		{"WagonWearBreakdownEvent", EDatabaseAccessKind::Handle, false, offsetof(FGlobal, WagonWearBreakdownEvent), "FGeneratedEventScript_ID"},
		{"WagonWearFalloutEvent", EDatabaseAccessKind::Handle, false, offsetof(FGlobal, WagonWearFalloutEvent), "FGeneratedEventScript_ID"},
		{"KillPartyEvent", EDatabaseAccessKind::Handle, false, offsetof(FGlobal, KillPartyEvent), "FGeneratedEventScript_ID"},
		{"QuestDebugEvent", EDatabaseAccessKind::Handle, false, offsetof(FGlobal, QuestDebugEvent), "FGeneratedEventScript_ID"},
		{"MaxSpeechBubbleWaitTime", EDatabaseAccessKind::Float, false, offsetof(FGlobal, MaxSpeechBubbleWaitTime), "float"},
		{"BlackScreenWeatherTransitionTime", EDatabaseAccessKind::Float, false, offsetof(FGlobal, BlackScreenWeatherTransitionTime), "float"},
	};
	static const FDatabaseAccessStruct Struct = {"FGlobal", "Globals", Properties, 48};
	return Struct;
}

FGlobal UDatabaseAccess::GetGlobal(const UObject* WorldObject)
{
	return FGlobal(GetGameDBFromWorldObject(WorldObject)->Globals);
}
