// Trade offers: what traders at the current place offer, and what they want for it from the party's goods.

#include "GameDB/GameDB.h"
#include "SimRows.h"
#include "Simulation/GameState.h"
#include "Simulation/SimMath.h"
#include "Simulation/SimRunState.h"

#include <algorithm>

namespace
{
	bool IsExcluded(const GameDB& Db, int32 Group, uint32 Item)
	{
		return std::any_of(Db.TradeExcludedItemElements.begin(), Db.TradeExcludedItemElements.end(),
		                   [&](const TradeExcludedItemElementsRow& Row) { return Row.Group == Group && uint32(Row.Item) == Item; });
	}

	// Only the first Chosen wanted slots are compared, because the later ones are not filled yet.
	// The offered item counts as taken, so it is never picked as its own price.
	bool IsTaken(const FTradeOffer& Offer, uint32 Chosen, uint32 Item)
	{
		if (Item == Offer.OfferedItem)
		{
			return true;
		}
		for (uint32 I = 0; I < Chosen; ++I)
		{
			if (Offer.Wanted[I].Item == Item)
			{
				return true;
			}
		}
		return false;
	}

	bool IsOffered(const std::vector<FTradeOffer>& Offers, uint32 Item)
	{
		return std::any_of(Offers.begin(), Offers.end(), [&](const FTradeOffer& O) { return O.OfferedItem == Item; });
	}
}

// Offers already rolled are kept, so a second call changes nothing until the list is emptied.
void FSimRunState::RollTradeOffers(const GameDB& Db)
{
	if (!TradeOffers.empty())
	{
		return;
	}
	const EGameState State = EGameState(GameState);
	// A generator of its own, so that the offers at a place depend on the seed and the place alone.
	FSimRandom Random(RunSeed);
	const uint32 Word = Random.Next();
	uint32 Place = LocationArriveDay;
	if (State == EGameState::Event)
	{
		Place = DateTime.Seconds;
	}
	else if (State == EGameState::Travelling)
	{
		Place = SaturatingCast<uint32>(RouteProgress);
	}
	Random.Seed(Word ^ Place);

	// A group left at -1 finds no group row, which makes MaxTrades 0 and skips the loop.
	int32 Group = -1;
	if (State == EGameState::Travelling)
	{
		const RoutesRow* Route = FindRow(Db.Routes, RoutePath);
		Group = Route ? Route->TradeGroup : -1;
	}
	else if (const LocationsRow* Here = FindRow(Db.Locations, Location))
	{
		Group = Here->TradeGroup;
	}
	const TradeGroupsRow* GroupRow = Group >= 0 ? FindRow(Db.TradeGroups, uint32(Group)) : nullptr;
	const size_t MaxTrades = GroupRow ? size_t(std::max(GroupRow->MaxTrades, 0)) : 0;
	const ScenariosRow* Scenario = FindRow(Db.Scenarios, this->Scenario);
	const int32 ExcludedGroup = Scenario ? Scenario->TradeExcludedItemGroup : -1;
	const int32 FallbackGroup = Scenario ? Scenario->TradeFallbackGroup : -1;

	// Each pass adds one offer or returns, and items already offered are skipped, so the loop ends
	// and no item is offered twice.
	while (TradeOffers.size() < MaxTrades)
	{
		const TradesRow* Chosen = nullptr;
		float Sum = 0.0f;
		for (const TradesRow& Row : Db.Trades)
		{
			if (Row.TradeGroup != Group || IsOffered(TradeOffers, uint32(Row.Item)))
			{
				continue;
			}
			// A row of weight zero is taken outright and ends the scan. The next pass skips its
			// item and can move on to other rows.
			if (Row.Weight == 0.0f)
			{
				Chosen = &Row;
				break;
			}
			Sum += Row.Weight;
			// A row replaces the pick with chance Weight / Sum. For weights 1 and 3 the second row
			// is compared at Sum 4 and wins when the random number is at most 0.75.
			if (Sum * Random.NextFloat() <= Row.Weight)
			{
				Chosen = &Row;
			}
		}
		if (!Chosen)
		{
			return;
		}
		FTradeOffer Offer;
		Offer.OfferedItem = uint32(Chosen->Item);
		Offer.OfferedCount = uint32(Random.RandomRange(Chosen->Min, std::max(Chosen->Max, Chosen->Min)));
		const ItemsRow* Offered = FindRow(Db.Items, Offer.OfferedItem);
		for (uint32 I = 0; I < 4; ++I)
		{
			FTradeOffer::FWanted& Wanted = Offer.Wanted[I];
			int32 Candidates = 0;
			for (const FInventoryEntry& Entry : Inventory)
			{
				if (IsExcluded(Db, ExcludedGroup, Entry.Item) || IsTaken(Offer, I, Entry.Item))
				{
					continue;
				}
				// Candidate k, from 0, replaces the pick with chance 1 in k + 1, which is uniform
				// over entries. An item held in two entries therefore has two chances.
				if (Random.RandomRange(0, Candidates) == Candidates)
				{
					Wanted.Item = Entry.Item;
				}
				++Candidates;
			}
			if (Candidates == 0)
			{
				for (const TradeFallbackItemsRow& Row : Db.TradeFallbackItems)
				{
					if (Row.Group == FallbackGroup && !IsTaken(Offer, I, uint32(Row.Item)))
					{
						Wanted.Item = uint32(Row.Item);
						break;
					}
				}
			}
			const ItemsRow* Asked = FindRow(Db.Items, Wanted.Item);
			const float ForValue = Asked ? Asked->TradeForValue : 0.0f;
			// An item worth nothing in trade would be asked for without end: it is asked for once.
			const float Amount = ForValue != 0.0f ? (Offered ? Offered->TradeValue : 0.0f) * Chosen->ValueFactor /
			                                             ForValue * float(Offer.OfferedCount) + 0.5f
			                                       : 1.0f;
			// The added 0.5 rounds to the nearest whole: value 10, factor 1, count 1 and ForValue
			// 4 give 2.5 + 0.5 = 3. Amounts below 1 are raised to 1, so nothing is asked for in
			// zero quantity.
			Wanted.Amount = std::max(SaturatingCast<uint32>(Amount), 1u);
		}
		TradeOffers.push_back(Offer);
	}
}
