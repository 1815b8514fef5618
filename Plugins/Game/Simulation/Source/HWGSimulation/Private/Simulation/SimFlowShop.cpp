// The Shop flow state: the shop's goods and wagons on offer, the cart laid out in the wagon's grid, and checkout.

#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBLookups.h"
#include "GameDB/UnlockTests.h"
#include "SimRows.h"
#include "Simulation/SimAchievements.h"
#include "Simulation/SimCommandTypes.h"
#include "Simulation/SimFlowStates.h"
#include "Simulation/SimInventory.h"

#include <algorithm>

namespace
{
	// Written to both X and Y of an entry that has no room in the wagon's grid.
	constexpr int32 Unplaced = -999;

	bool InYears(int32 Year, int32 Start, int32 End) { return Start <= Year && Year <= End; }

	FGameDBRowSet ToRowSet(const TSet<uint32>& Set) { return FGameDBRowSet(Set.begin(), Set.end()); }

	// The pointer leads into State.ShopItems, so it holds only until that list is changed. Of
	// several entries for one item, the first is used.
	FSimShopItem* FindShopItem(FSimRunState& State, uint32 Item)
	{
		const auto Found = std::find_if(State.ShopItems.begin(), State.ShopItems.end(),
		                                [&](const FSimShopItem& Entry) { return Entry.Item == Item; });
		return Found == State.ShopItems.end() ? nullptr : &*Found;
	}
}

bool FSimFlowStateShop::IsOffered(uint32 Wagon) const
{
	const std::vector<uint32>& Offered = Sim.GetRunState().OfferedWagons;
	return std::find(Offered.begin(), Offered.end(), Wagon) != Offered.end();
}

// Lays everything out again for another wagon: first the party's goods that had a place, then the
// unpacked ones, and last the cart. Choosing the wagon already shown does nothing.
void FSimFlowStateShop::SelectWagon(uint32 Wagon)
{
	FSimRunState& State = Sim.GetRunState();
	const GameDB& Db = *Sim.GetGameDB();
	if (State.ShopWagon == Wagon)
	{
		return;
	}
	State.ShopWagon = Wagon;
	// Both lists are taken out before packing starts, so that old positions do not block the new
	// layout.
	std::vector<FInventoryEntry> Goods = std::move(State.Inventory);
	std::vector<FInventoryEntry> Cart = std::move(State.ShopCart);
	State.Inventory.clear();
	State.ShopCart.clear();
	// Placed goods claim their room first; the unpacked ones take what is left. They are the party's already, so
	// laying them out again counts nothing (gold fever, MidasTouch) a second time.
	for (const bool bPlaced : {true, false})
	{
		for (FInventoryEntry Entry : Goods)
		{
			if (Entry.IsPlaced() == bPlaced && !PackInventoryItem(Db, Sim.GetScratchGrid(), State, Entry.Item, Entry.Count))
			{
				// Beyond the inventory's bound the stack stays as it was, unpacked, rather than being lost.
				Entry.X = Entry.Y = Unplaced;
				Entry.Rotation = 0;
				State.Inventory.push_back(Entry);
			}
		}
	}
	for (FInventoryEntry Entry : Cart)
	{
		const ItemsRow* Item = FindRow(Db.Items, Entry.Item);
		// Cart entries keep their old position and rotation if these still fit, and are not packed
		// anew. They return one at a time, so each is tested with the earlier ones already back.
		if (!Entry.IsPlaced() || Item == nullptr ||
		    !Sim.DoesItemFit(Entry.X, Entry.Y, Entry.Rotation, uint32(Item->Shape), -1, -1))
		{
			Entry.X = Entry.Y = Unplaced;
			Entry.Rotation = 0;
		}
		State.ShopCart.push_back(Entry);
	}
}

// Applies only to a party without a wagon of its own in a shop that offers some. The scenario's
// default is preferred if it is on offer, otherwise the first wagon offered is shown.
void FSimFlowStateShop::SelectDefaultWagon()
{
	const FSimRunState& State = Sim.GetRunState();
	const GameDB& Db = *Sim.GetGameDB();
	if (State.Wagon != uint32(Db.GlobalNulls.Wagon) || State.OfferedWagons.empty())
	{
		return;
	}
	const ScenariosRow* Scenario = FindRow(Db.Scenarios, State.Scenario);
	if (Scenario != nullptr && IsOffered(uint32(Scenario->DefaultShopWagon)))
	{
		SelectWagon(uint32(Scenario->DefaultShopWagon));
	}
	if (Sim.GetRunState().ShopWagon == uint32(Db.GlobalNulls.Wagon))
	{
		SelectWagon(State.OfferedWagons.front());
	}
}

void FSimFlowStateShop::ReturnCart()
{
	FSimRunState& State = Sim.GetRunState();
	for (const FInventoryEntry& Entry : State.ShopCart)
	{
		if (FSimShopItem* Listed = FindShopItem(State, Entry.Item))
		{
			// Each cart entry took exactly one stack from the list, whatever number of units it
			// holds, so one stack goes back.
			++Listed->StackCount;
		}
	}
	State.ShopCart.clear();
}

void FSimFlowStateShop::Enter(EGameState& Next)
{
	FSimRunState& State = Sim.GetRunState();
	const GameDB& Db = *Sim.GetGameDB();
	State.ShopCart.clear();
	State.ShopWagon = uint32(Db.GlobalNulls.Wagon);
	const ShopsRow* Shop = FindRow(Db.Shops, State.Shop);
	const int32 Year = int32(State.DateTime.Year);
	if (Shop == nullptr || !InYears(Year, Shop->StartYear, Shop->EndYear))
	{
		// A missing shop, or one outside its years, is skipped and the run goes on to the state
		// stored by whoever opened it.
		Next = EGameState(State.StateAfterShop);
		return;
	}
	const FGameDBRowSet Completed = ToRowSet(State.ScenarioTypesComplete);
	// The stock is built only when the list is empty. Leaving and coming back at the same place
	// thus does not refill it; the travelling state clears it on entry.
	if (State.ShopItems.empty())
	{
		const FGameDBRowSet Unlocked = ToRowSet(State.ItemsUnlocked);
		for (const ShopItemsRow& Row : Db.ShopItems)
		{
			const ItemsRow* Item = FindRow(Db.Items, uint32(Row.Item));
			if (uint32(Row.Name) == State.Shop && Item != nullptr && InYears(Year, Row.StartYear, Row.EndYear) &&
			    Year >= Item->YearShopAvailable && IsItemRowInSet(uint32(Row.Item), Db, Completed, Unlocked))
			{
				State.ShopItems.push_back({uint32(Row.Item), Row.StacksAvailable});
			}
		}
	}
	State.OfferedWagons.clear();
	// Wagons named by a contract replace the shop's own range. Names without a row are skipped.
	for (const FActiveContractModifier& Modifier : State.ContractConfig.Modifiers)
	{
		if (Modifier.Type != uint32(EContractModifierType::ForceWagon))
		{
			continue;
		}
		for (const std::string& Name : Modifier.StringParams)
		{
			uint32 Wagon = 0;
			if (FindWagonsRowIndex(Db, Name.c_str(), Wagon))
			{
				State.OfferedWagons.push_back(Wagon);
			}
		}
	}
	// Also reached when none of a contract's wagon names is known, and then the shop's usual
	// wagons are offered.
	if (State.OfferedWagons.empty())
	{
		const FGameDBRowSet Unlocked = ToRowSet(State.WagonsUnlocked);
		for (const ShopWagonsRow& Row : Db.ShopWagons)
		{
			if (uint32(Row.Name) == State.Shop && uint32(Row.Wagon) < Db.Wagons.size() &&
			    InYears(Year, Row.StartYear, Row.EndYear) && IsWagonRowInSet(uint32(Row.Wagon), Db, Completed, Unlocked))
			{
				State.OfferedWagons.push_back(uint32(Row.Wagon));
			}
		}
	}
	// With neither goods nor wagons there is nothing to do, so the shop closes before it is shown.
	if (State.ShopItems.empty() && State.OfferedWagons.empty())
	{
		Next = EGameState(State.StateAfterShop);
		return;
	}
	SelectDefaultWagon();
}

void FSimFlowStateShop::Exit(EGameState Requested)
{
	(void)Requested;
	FSimRunState& State = Sim.GetRunState();
	State.ShopCart.clear();
	// After a checkout no shop wagon is selected any more and this returns at once. Otherwise it
	// lays the goods out again without the wagon that was being tried.
	SelectWagon(uint32(Sim.GetGameDB()->GlobalNulls.Wagon));
	State.OfferedWagons.clear();
}

bool FSimFlowStateShop::HandleCommand(const FSimCommand& Command, EGameState& Next)
{
	FSimRunState& State = Sim.GetRunState();
	const GameDB& Db = *Sim.GetGameDB();
	const uint32 NoWagon = uint32(Db.GlobalNulls.Wagon);
	switch (ESimCommandType(Command.Type))
	{
	case ESimCommandType::ShopSetWagon:
		// A party without a wagon cannot go back to having none selected. For a party that owns
		// one, the same value means keeping its own.
		if (State.Wagon == NoWagon && Command.A == NoWagon)
		{
			return false;
		}
		if (IsOffered(Command.A) || Command.A == NoWagon)
		{
			SelectWagon(Command.A);
			return true;
		}
		return false;
	case ESimCommandType::ShopAddItem:
	{
		FSimShopItem* Listed = FindShopItem(State, Command.A);
		const ItemsRow* Item = FindRow(Db.Items, Command.A);
		const FInventoryGrid* Shape = FindItemShape(Db, Command.A);
		// Refused before anything is changed, so a sold-out item leaves both the list and the cart
		// as they were.
		if (Listed == nullptr || Listed->StackCount <= 0 || Item == nullptr)
		{
			return false;
		}
		int32 X = Unplaced, Y = Unplaced;
		uint32 Rotation = 0;
		FillInventoryGrid(Db, State, Sim.GetScratchGrid(), -1, -1);
		// An item that finds no room still goes into the cart, only without a place, and the
		// player can move it later.
		if (Shape == nullptr || !FindFreeGridPosition(*Shape, Sim.GetScratchGrid(), X, Y, Rotation))
		{
			X = Y = Unplaced;
			Rotation = 0;
		}
		// One command takes one stack. An item with a stack size of 20 adds an entry of 20 units,
		// while the list goes down by 1; a size below 1 counts as 1.
		State.ShopCart.push_back({Command.A, std::max(Item->StackCount, 1), X, Y, Rotation});
		--Listed->StackCount;
		return true;
	}
	case ESimCommandType::ShopMoveItem:
	{
		if (Command.A >= State.ShopCart.size())
		{
			return false;
		}
		FInventoryEntry& Entry = State.ShopCart[Command.A];
		const int32 X = int32(Command.B), Y = int32(Command.C);
		// A negative coordinate takes the entry out of the grid but leaves it in the cart. This
		// always succeeds.
		if (X < 0 || Y < 0)
		{
			Entry.X = Entry.Y = Unplaced;
			Entry.Rotation = 0;
			return true;
		}
		const ItemsRow* Item = FindRow(Db.Items, Entry.Item);
		if (Item == nullptr || !Sim.DoesItemFit(X, Y, Command.D, uint32(Item->Shape), -1, int32(Command.A)))
		{
			return false;
		}
		State.ShopCart[Command.A].X = X;
		State.ShopCart[Command.A].Y = Y;
		State.ShopCart[Command.A].Rotation = Command.D;
		return true;
	}
	case ESimCommandType::ShopCheckout:
	{
		const bool bWagon = State.ShopWagon != NoWagon;
		// The total has to be taken while the cart is still filled, as it is emptied further down.
		const uint64 Cost = Sim.GetShoppingCartTotal();
		// The sign is tested before the cast, since a negative amount would turn into a huge
		// unsigned one and pay for anything.
		if (Sim.GetMoneyAmount() < 0 || uint64(Sim.GetMoneyAmount()) < Cost)
		{
			return false;
		}
		Sim.RemoveItems(uint32(Db.GlobalItems.Money), int32(Cost), -1);
		if (bWagon)
		{
			ChangeRunWagon(Db, State, State.ShopWagon);
			// Wear and grease belong to the old wagon, so the new one starts with neither.
			State.WagonWear = 0.0f;
			State.WagonGreaseDays = 0;
			State.ShopWagon = NoWagon;
		}
		const ScenariosRow* Scenario = FindRow(Db.Scenarios, State.Scenario);
		const bool bAtStart = Scenario != nullptr && uint32(Scenario->StartLocation) == State.Location;
		std::vector<FInventoryEntry> Cart = std::move(State.ShopCart);
		State.ShopCart.clear();
		for (const FInventoryEntry& Entry : Cart)
		{
			FSimShopItem* Listed = FindShopItem(State, Entry.Item);
			if (Listed == nullptr)
			{
				continue;
			}
			if (!Entry.IsPlaced())
			{
				// An entry without a place is not handed over; its stack returns to the shop's
				// list instead.
				++Listed->StackCount;
				continue;
			}
			State.Inventory.push_back(Entry);
			++State.ShoppingCountTotal;
			// Purchases at the scenario's start location raise this second count as well as the
			// total.
			State.ShoppingCount += bAtStart ? 1 : 0;
		}
		Next = EGameState(State.StateAfterShop);
		FSimulationView View(Sim);
		AddMoneySpentAchievement(View, uint32(Cost));
		State.Session.SessionMoneySpent += uint32(Cost);
		Sim.PostEvent(FSimEvent(ESimEventType::MoneySpent).SetI32(0, int32(Cost)));
		return true;
	}
	case ESimCommandType::ShopCancel:
	case ESimCommandType::ShopEmptyCart:
		// The cart must be emptied before the wagon is changed, or SelectWagon would lay its
		// entries out again. Cancel then leaves the shop, while emptying the cart stays and picks
		// the default wagon anew.
		ReturnCart();
		SelectWagon(NoWagon);
		if (Command.Type == uint32(ESimCommandType::ShopCancel))
		{
			Next = EGameState(State.StateAfterShop);
		}
		else
		{
			SelectDefaultWagon();
		}
		return true;
	default:
		return false;
	}
}
