#include "Simulation/SimGravestones.h"
#include "Simulation/SimInventory.h"

#include "GoodsTestWorld.h"

#include <gtest/gtest.h>

#include <map>

using namespace GoodsTestWorld;

namespace
{
	constexpr uint32 Market = 1; // TradeGroups rows
	constexpr uint32 Empty = 2;

	TradesRow Trade(uint32 Item, float Weight, int32 Min, int32 Max, float ValueFactor)
	{
		return {int32(Market), int32(Item), Weight, Min, Max, ValueFactor};
	}

	struct FTradeGraveTest : ::testing::Test, FGoodsFixture
	{
		using FGoodsFixture::Run;

		FTradeGraveTest()
		{
			Db->TradeGroups.resize(3);
			Db->TradeGroups[Market].MaxTrades = 2;
			Db->TradeGroups[Empty].MaxTrades = 0;
			Db->Trades = {Trade(Beans, 1.0f, 2, 5, 1.0f), Trade(Wheel, 3.0f, 1, 1, 2.0f), Trade(Crate, 2.0f, 1, 2, 0.5f)};
			for (ItemsRow& Item : Db->Items)
			{
				Item.TradeValue = 2.0f;
				Item.TradeForValue = 4.0f;
			}
			Db->Items[Coins].TradeForValue = 0.0f;
			Db->Locations[SimTestWorld::River].TradeGroup = int32(Market);
			Db->Scenarios[1].TradeExcludedItemGroup = 1;
			Db->Scenarios[1].TradeFallbackGroup = 1;
			Db->TradeExcludedItemElements = {{1, int32(Nuggets)}};
			Db->TradeFallbackItems = {{1, int32(Beans)}, {1, int32(Jerky)}, {1, int32(Flour)}};
			Rebuild();
			Run().Location = SimTestWorld::River;
			Run().LocationArriveDay = 120;
			Run().RunSeed = 777;
		}

		std::vector<FTradeOffer> Roll()
		{
			Run().TradeOffers.clear();
			Run().RollTradeOffers(*Db);
			return Run().TradeOffers;
		}
	};
}

TEST_F(FTradeGraveTest, TheSameSeedPlaceAndDayGiveTheSameOffers)
{
	Run().Inventory = {{Jerky, 4, 0, 0, 0}, {Coins, 20, 1, 0, 0}, {Nuggets, 5, 2, 0, 0}, {Flour, 2, 3, 0, 0},
	                   {Plough, 1, 0, 1, 1}};
	const FSimRandom Before = Run().Random;
	const std::vector<FTradeOffer> First = Roll();
	EXPECT_EQ(Run().Random, Before); // the run's own generator is not touched
	EXPECT_EQ(Roll(), First);
	ASSERT_EQ(First.size(), 2u);
	for (const FTradeOffer& Offer : First)
	{
		EXPECT_EQ(Offer.WantedCount, 4u);
		std::vector<uint32> Asked;
		for (const FTradeOffer::FWanted& Wanted : Offer.Wanted)
		{
			EXPECT_NE(Wanted.Item, uint32(Nuggets)); // excluded
			EXPECT_NE(Wanted.Item, Offer.OfferedItem);
			EXPECT_EQ(std::count(Asked.begin(), Asked.end(), Wanted.Item), 0);
			Asked.push_back(Wanted.Item);
			// 2 x factor / 4 x count + 0.5, truncated, at least 1; coins are worth nothing in trade and asked for once.
			const TradesRow& Row = *std::find_if(Db->Trades.begin(), Db->Trades.end(),
			                                     [&](const TradesRow& T) { return uint32(T.Item) == Offer.OfferedItem; });
			const uint32 Amount =
			    Wanted.Item == Coins ? 1u : std::max(1u, uint32(2.0f * Row.ValueFactor / 4.0f * float(Offer.OfferedCount) + 0.5f));
			EXPECT_EQ(Wanted.Amount, Amount) << Wanted.Item;
		}
	}
	EXPECT_NE(First[0].OfferedItem, First[1].OfferedItem);
	// A list already rolled stays.
	Run().TradeOffers = {FTradeOffer{}};
	Run().RollTradeOffers(*Db);
	EXPECT_EQ(Run().TradeOffers.size(), 1u);

	// Another day of arrival draws afresh; so does another seed.
	std::map<std::vector<uint32>, int> Seen;
	for (uint32 Day = 120; Day < 140; ++Day)
	{
		Run().LocationArriveDay = Day;
		const std::vector<FTradeOffer> Offers = Roll();
		++Seen[{Offers[0].OfferedItem, Offers[0].OfferedCount, Offers[0].Wanted[0].Item, Offers[1].OfferedItem}];
	}
	EXPECT_GT(Seen.size(), 3u);
}

TEST_F(FTradeGraveTest, GroupsAndFallbacks)
{
	// An empty inventory asks for the fallback group's items, in its order, never the offered one.
	for (const FTradeOffer& Offer : Roll())
	{
		std::vector<uint32> Expected;
		for (uint32 Item : {Beans, Jerky, Flour})
		{
			if (Item != Offer.OfferedItem)
			{
				Expected.push_back(Item);
			}
		}
		Expected.resize(4, NoItem); // the fallbacks run out: item row 0
		EXPECT_EQ((std::vector<uint32>{Offer.Wanted[0].Item, Offer.Wanted[1].Item, Offer.Wanted[2].Item, Offer.Wanted[3].Item}),
		          Expected);
	}
	// MaxTrades 0 gives nothing; more trades than rows stop when every row is offered.
	Db->Locations[SimTestWorld::River].TradeGroup = int32(Empty);
	EXPECT_TRUE(Roll().empty());
	Db->Locations[SimTestWorld::River].TradeGroup = int32(Market);
	Db->TradeGroups[Market].MaxTrades = 9;
	EXPECT_EQ(Roll().size(), 3u);
	// A row of weight 0 is taken as soon as it is reached.
	Db->Trades[1].Weight = 0.0f;
	for (uint32 Day = 0; Day < 10; ++Day)
	{
		Run().LocationArriveDay = Day;
		const std::vector<FTradeOffer> Offers = Roll();
		ASSERT_EQ(Offers.size(), 3u);
		EXPECT_EQ(Offers[0].OfferedItem, uint32(Wheel));
	}
	// While travelling the route's group trades, on the progress made.
	Run().GameState = uint32(EGameState::Travelling);
	Run().RoutePath = 1;
	EXPECT_TRUE(Roll().empty());
	Db->Routes[1].TradeGroup = int32(Market);
	Run().RouteProgress = 12.7f;
	const std::vector<FTradeOffer> AtTwelve = Roll();
	Run().RouteProgress = 12.2f;
	EXPECT_EQ(Roll(), AtTwelve);
}

TEST_F(FTradeGraveTest, AGraveOnTheTrail)
{
	Db->GlobalGravestones.MaxLocalGravestones = 3;
	Db->GlobalGravestones.MinFoodDropFraction = 0.5f;
	Db->GlobalGravestones.MaxFoodDropFraction = 0.5f;
	Db->GlobalGravestones.MaxFoodDrop = 10;
	Db->GlobalGravestones.MinOtherDrop = 5;
	Db->GlobalGravestones.MaxOtherDrop = 5;
	Db->GlobalGravestones.OtherDropFraction = 0.5f;
	Db->Items[Coins].GravestoneMaxDropCount = 6;
	Db->Items[Wheel].GravestoneMaxDropCount = 6;
	Run().Inventory = {{Jerky, 4, 0, 0, 0}, {Beans, 3, 1, 0, 0}, {Coins, 30, 2, 0, 0}, {Wheel, 1, 3, 0, 0}};
	const std::vector<FInventoryEntry> Carried = Run().Inventory;

	// Someone lives: the grave is bare. On the trail it stands where the party is.
	Run().RoutePath = 2;
	Run().RouteProgress = 17.5f;
	EXPECT_TRUE(Sim->AddLocalGravestone());
	ASSERT_EQ(Run().Gravestone.size(), 1u);
	EXPECT_EQ(Run().Gravestone[0], (FGravestoneDrop{0, 2, 17.5f, {}}));

	// All lost: 3.5 of the 7 food units round up to 4, and half of each other good, capped by its own limit.
	for (FPartyMember& Member : Run().Characters)
	{
		Member.Stats[SimStatHealth] = 0.0f;
	}
	EXPECT_TRUE(Sim->AddLocalGravestone());
	const std::vector<FGravestoneItem>& Goods = Run().Gravestone[1].Items;
	int32 Food = 0;
	for (const FGravestoneItem& Item : Goods)
	{
		Food += Item.ItemKind == Jerky || Item.ItemKind == Beans ? Item.ItemCount : 0;
	}
	EXPECT_EQ(Food, 4);
	EXPECT_EQ(Goods.back().ItemKind, uint32(Wheel));
	EXPECT_EQ(Goods.back().ItemCount, 1);
	EXPECT_EQ(Goods[Goods.size() - 2].ItemKind, uint32(Coins));
	EXPECT_EQ(Goods[Goods.size() - 2].ItemCount, 6);
	EXPECT_EQ(Run().Inventory, Carried); // the grave holds a copy

	// At a location the grave stands at the end of a route that arrives there; the third record pushes out the oldest.
	Run().RouteProgress = 0.0f;
	Run().RoutePath = 3; // StartFinal does not end at the river
	Run().Location = SimTestWorld::River;
	Posted.clear();
	EXPECT_TRUE(Sim->AddLocalGravestone());
	ASSERT_EQ(Run().Gravestone.size(), 2u);
	EXPECT_EQ(Run().Gravestone[0].RouteProgress, 17.5f);
	EXPECT_EQ(Run().Gravestone[1].Route, 1u);
	EXPECT_EQ(Run().Gravestone[1].RouteProgress, 100.0f);
	EXPECT_EQ(Take(ESimEventType::GravestoneConsumed),
	          (std::vector<FSimEvent>{FSimEvent(ESimEventType::GravestoneConsumed)}));
	EXPECT_FALSE(Run().Gravestone[0].Items.empty()); // the bare one went

	// No route ends at the start: no grave, and the caller is told.
	Run().Location = SimTestWorld::Lonely;
	Db->Routes[0].End = int32(SimTestWorld::Final);
	Posted.clear();
	EXPECT_FALSE(Sim->AddLocalGravestone());
	EXPECT_EQ(Run().Gravestone.size(), 2u);
	EXPECT_TRUE(Posted.empty());
}

TEST_F(FTradeGraveTest, EpitaphsAndProfileSettings)
{
	Db->EpitaphGroupsTable = {{"Epitaph_Brave", int32(EEpitaphGroups::FrailMonument)}, {"Epitaph_Kind", 0}};
	Run().EpitaphGroupsUnlocked.clear();
	uint32 Group = 99;
	EXPECT_FALSE(IsEpitaphTextUnlocked(*Sim, "Epitaph_Brave", Group));
	EXPECT_EQ(Group, uint32(EEpitaphGroups::FrailMonument));
	Run().EpitaphGroupsUnlocked.insert(uint32(EEpitaphGroups::FrailMonument));
	EXPECT_TRUE(IsEpitaphTextUnlocked(*Sim, "Epitaph_Brave", Group));
	EXPECT_TRUE(IsEpitaphTextUnlocked(*Sim, "Epitaph_Unknown", Group));
	EXPECT_EQ(Group, 0u);

	TMap<uint32, std::string> Options;
	EXPECT_TRUE(SetIdFlagInMap(Options, 4, true, "large"));
	EXPECT_FALSE(SetIdFlagInMap(Options, 4, true, "large"));
	EXPECT_TRUE(SetIdFlagInMap(Options, 4, true, "huge"));
	EXPECT_EQ(Options.at(4), "huge");
	EXPECT_TRUE(SetIdFlagInMap(Options, 4, false, ""));
	EXPECT_FALSE(SetIdFlagInMap(Options, 4, false, ""));
	EXPECT_TRUE(Options.empty());

	struct FCase
	{
		int32 Value;
		bool bBird;
		bool bIgnore;
		int32 Birds;
		uint32 Animals;
	};
	FSimRunState& State = Run();
	State.BirdsCounterThisRun = 2;
	State.AnimalsCounterThisRun = 10;
	for (const FCase& Case : {FCase{5, true, false, 5, 13}, {3, true, true, 3, 13}, {1, true, false, 1, 11},
	                          {0, true, false, 0, 0}, {7, false, false, 0, 7}, {9, false, true, 0, 7}})
	{
		SetAnimalsCounterThisRun(State, Case.Value, Case.bBird, Case.bIgnore);
		EXPECT_EQ(State.BirdsCounterThisRun, Case.Birds) << Case.Value;
		EXPECT_EQ(State.AnimalsCounterThisRun, Case.Animals) << Case.Value;
	}
	Sim->SetScenarioCharactersUserLimit(3);
	EXPECT_EQ(Sim->GetScenarioCharactersUserLimit(), 3u);
}
