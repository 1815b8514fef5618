// Local gravestones, epitaph unlocks and the small profile and run settings beside them.

#include "Simulation/SimGravestones.h"

#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "SimRows.h"
#include "Simulation/SimInventory.h"
#include "Simulation/SimMath.h"
#include "Simulation/Simulation.h"

#include <algorithm>

// Builds the grave left on a route during a run, limits item lists meant for graves, and answers
// or updates small pieces of run and profile state. Placing a grave first settles the route and
// distance, then rolls the dropped items from the carried inventory, and last trims the stored
// list. The rolls draw from the run's own random stream, so adding, removing or reordering a draw
// changes every later result taken from it. The remaining functions work independently of graves:
// a lookup over a lazily filled cache, and setters that edit the caller's data in place.
void CapGravestoneItems(const GameDB& Db, std::vector<FGravestoneItem>& Items)
{
	int32 FoodLeft = std::max(Db.GlobalGravestones.MaxFoodDrop, 0);
	std::vector<FGravestoneItem> Kept;
	for (FGravestoneItem Item : Items)
	{
		const ItemsRow* Row = FindRow(Db.Items, Item.ItemKind);
		if (Row == nullptr || Item.ItemCount <= 0)
		{
			continue;
		}
		if (Row->Type == int32(EItemTypes::Food))
		{
			// Food shares one budget across the list, so earlier entries win: with a limit of 10,
			// stacks of 7 and 6 become 7 and 3.
			Item.ItemCount = std::min(Item.ItemCount, FoodLeft);
			FoodLeft -= Item.ItemCount;
		}
		else
		{
			Item.ItemCount = std::min(Item.ItemCount, Row->GravestoneMaxDropCount);
		}
		if (Item.ItemCount > 0)
		{
			Kept.push_back(Item);
		}
	}
	Items = std::move(Kept);
}

bool FSimulation::AddLocalGravestone()
{
	uint32 Route = RunState.RoutePath;
	float Distance = RunState.RouteProgress;
	if (Distance == 0.0f)
	{
		// At a location the grave stands at the end of a route that arrives there.
		const RoutesRow* Current = FindRow(Db->Routes, Route);
		if (!Current || uint32(Current->End) != RunState.Location)
		{
			const auto Found = std::find_if(Db->Routes.begin(), Db->Routes.end(),
			                                [&](const RoutesRow& Row) { return uint32(Row.End) == RunState.Location; });
			if (Found == Db->Routes.end())
			{
				return false;
			}
			// A row's position in the table serves as its route id, which is why the index can be
			// stored and used to subscript Routes below.
			Route = uint32(Found - Db->Routes.begin());
		}
		Distance = Db->Routes[Route].Distance;
	}

	FGravestoneDrop Drop;
	Drop.Route = Route;
	Drop.RouteProgress = Distance;
	const bool bSurvivor = std::any_of(RunState.Characters.begin(), RunState.Characters.end(),
	                                   [](const FPartyMember& M) { return M.IsActive(); });
	// Items are rolled only when no party member is active; otherwise the grave is still added,
	// with an empty item list.
	if (!bSurvivor)
	{
		const GlobalGravestonesRow& Settings = Db->GlobalGravestones;
		const size_t ItemCount = Db->Items.size();
		std::vector<int32> Carried(ItemCount, 0);
		for (const FInventoryEntry& Entry : RunState.Inventory)
		{
			if (Entry.Item < ItemCount)
			{
				Carried[Entry.Item] = std::max(0, Carried[Entry.Item] + std::max(Entry.Count, 0));
			}
		}
		auto IsFood = [&](size_t Item) { return Db->Items[Item].Type == int32(EItemTypes::Food); };
		std::vector<int32> Grave(ItemCount, 0);

		std::vector<int32> Food(ItemCount, 0);
		int64 FoodUnits = 0;
		for (size_t Item = 0; Item < ItemCount; ++Item)
		{
			if (IsFood(Item))
			{
				Food[Item] = Carried[Item];
				FoodUnits += Carried[Item];
			}
		}
		const float R = RunState.Random.NextFloat();
		const float Fraction =
		    std::max((1.0f - R) * Settings.MinFoodDropFraction + R * Settings.MaxFoodDropFraction, 0.0f);
		// Adding 0.5 rounds to the nearest unit, so a fraction of 0.25 over 10 units gives 3
		// drops, before the cap applies.
		const int64 FoodDrops =
		    std::min<int64>(Settings.MaxFoodDrop, SaturatingCast<int64>(Fraction * float(FoodUnits) + 0.5f));
		for (int64 Drop1 = 0; Drop1 < FoodDrops; ++Drop1)
		{
			int32 Pick = -1;
			int64 Sum = 0;
			for (size_t Item = 0; Item < ItemCount; ++Item)
			{
				if (Food[Item] <= 0)
				{
					continue;
				}
				Sum += Food[Item];
				const int32 Top = int32(std::min<int64>(Sum - 1, INT32_MAX));
				// One pass picks a unit weighted by remaining stock, a later item replacing the
				// pick with chance count / running sum. With counts 3 and 1, the first is always
				// taken, then the second replaces it 1 time in 4.
				if (RunState.Random.RandomRange(0, Top) < Food[Item])
				{
					Pick = int32(Item);
				}
			}
			if (Pick < 0)
			{
				break;
			}
			--Food[size_t(Pick)];
			++Grave[size_t(Pick)];
		}

		const int32 Goods = RunState.Random.RandomRange(Settings.MinOtherDrop, std::max(Settings.MaxOtherDrop, Settings.MinOtherDrop));
		std::vector<int32> Other(ItemCount, 0);
		for (size_t Item = 0; Item < ItemCount; ++Item)
		{
			if (!IsFood(Item))
			{
				const int32 Share = SaturatingCast<int32>(Settings.OtherDropFraction * float(Carried[Item]) + 0.5f);
				Other[Item] = std::min(Db->Items[Item].GravestoneMaxDropCount, Share);
			}
		}
		// Each round takes one kind's whole share, so Goods counts kinds rather than units.
		// Zeroing the share keeps a kind from being drawn twice.
		for (int32 Drop2 = 0; Drop2 < Goods; ++Drop2)
		{
			int32 Pick = -1;
			int32 Seen = 0;
			for (size_t Item = 0; Item < ItemCount; ++Item)
			{
				if (Other[Item] > 0)
				{
					// The nth candidate replaces the pick with chance 1/n, leaving three kinds
					// equally likely at 1/3 each.
					if (RunState.Random.RandomRange(0, Seen) == 0)
					{
						Pick = int32(Item);
					}
					++Seen;
				}
			}
			if (Pick < 0)
			{
				break;
			}
			Grave[size_t(Pick)] += Other[size_t(Pick)];
			Other[size_t(Pick)] = 0;
		}
		for (size_t Item = 0; Item < ItemCount; ++Item)
		{
			if (Grave[Item] > 0)
			{
				Drop.Items.push_back({uint32(Item), Grave[Item]});
			}
		}
	}
	RunState.Gravestone.push_back(std::move(Drop));
	if (RunState.Gravestone.size() >= size_t(std::max(Db->GlobalGravestones.MaxLocalGravestones, 0)))
	{
		RunState.Gravestone.erase(RunState.Gravestone.begin());
		PostEvent(FSimEvent(ESimEventType::GravestoneConsumed).SetU32(0, 0).SetU32(1, 0));
	}
	return true;
}

bool IsEpitaphTextUnlocked(FSimulation& Simulation, std::string_view Key, uint32& OutGroup)
{
	TMap<std::string, uint32, std::less<>>& Groups = Simulation.GetEpitaphGroups();
	// The cache is filled on first use; emplace keeps the first row when a StringID repeats.
	if (Groups.empty())
	{
		for (const EpitaphGroupsTableRow& Row : Simulation.GetGameDB()->EpitaphGroupsTable)
		{
			Groups.emplace(Row.StringID, uint32(Row.EpitaphGroup));
		}
	}
	const auto Found = Groups.find(Key);
	OutGroup = Found != Groups.end() ? Found->second : uint32(EEpitaphGroups::None);
	// A key without a group counts as unlocked.
	return OutGroup == uint32(EEpitaphGroups::None) ||
	       Simulation.GetRunState().EpitaphGroupsUnlocked.contains(OutGroup);
}

// Returns true only if the map changed, so erasing an absent id or storing identical text yields
// false.
bool SetIdFlagInMap(TMap<uint32, std::string>& Map, uint32 Id, bool bSet, std::string_view Text)
{
	if (!bSet)
	{
		return Map.erase(Id) > 0;
	}
	const auto [Where, bInserted] = Map.try_emplace(Id, Text);
	if (bInserted)
	{
		return true;
	}
	if (Where->second == Text)
	{
		return false;
	}
	Where->second = Text;
	return true;
}

void SetAnimalsCounterThisRun(FSimRunSaveData& Run, int32 Value, bool bBird, bool bIgnoreAnimals)
{
	if (bBird)
	{
		if (!bIgnoreAnimals)
		{
			// Signed 32-bit arithmetic that wraps, done unsigned so that it is defined.
			Run.AnimalsCounterThisRun =
			    Value == 0 ? 0 : Run.AnimalsCounterThisRun + (uint32(Value) - uint32(Run.BirdsCounterThisRun));
		}
		// Must follow the animal update, which needs the old bird count: animals 10, birds 4 and a
		// new value of 6 give 12 animals.
		Run.BirdsCounterThisRun = Value;
	}
	else if (!bIgnoreAnimals)
	{
		Run.AnimalsCounterThisRun = uint32(Value);
	}
}
