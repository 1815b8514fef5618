// The party's goods in the wagon grid: placing, adding, removing and discarding inventory entries, and prices.

#include "Simulation/SimInventory.h"

#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "Logging/LogMacros.h"
#include "SimRows.h"
#include "Simulation/SimMath.h"
#include "Simulation/SimWagon.h"
#include "Simulation/SimGravestones.h"
#include "Simulation/Simulation.h"

#include <algorithm>
#include <limits>

DEFINE_LOG_CATEGORY_STATIC(SimInventory, Log, All);

namespace
{
	// These two damage values block a cell for goods; a cell with any other value stays free.
	constexpr uint32 WeakenedCell = uint32(EWagonDamageType::Weakened);
	constexpr uint32 DisabledCell = uint32(EWagonDamageType::Disabled);

	// Clamps a table value into the grid's 16-bit size: -3 gives 0 and 70000 gives 65535.
	uint16 GridSize(int32 Cells)
	{
		return uint16(std::clamp(Cells, 0, int32(std::numeric_limits<uint16>::max())));
	}

	// The size check lets BuildWagonGrid index Db.Wagons with ShopWagon directly.
	bool IsShopWithWagon(const GameDB& Db, const FSimRunState& Run)
	{
		return EGameState(Run.GameState) == EGameState::Shop && Run.ShopWagon != uint32(Db.GlobalNulls.Wagon) &&
		       Run.ShopWagon < Db.Wagons.size();
	}

	// Marks the placed entries without testing here whether they fit. Skip is an index into
	// Entries, and -1 skips none. Entries whose item has no shape take up no cells.
	void PlaceEntries(const GameDB& Db, const std::vector<FInventoryEntry>& Entries, int32 Skip, FInventoryGrid& Grid)
	{
		for (size_t Index = 0; Index < Entries.size(); ++Index)
		{
			const FInventoryEntry& Entry = Entries[Index];
			if (int32(Index) == Skip || !Entry.IsPlaced())
			{
				continue;
			}
			if (const FInventoryGrid* Shape = FindItemShape(Db, Entry.Item))
			{
				PlaceShapeInGrid(Entry.X, Entry.Y, Entry.Rotation, *Shape, Grid);
			}
		}
	}

	// Keeps each placed entry that still fits and displaces the others; true when any was displaced.
	bool RevalidateEntries(const GameDB& Db, std::vector<FInventoryEntry>& Entries, bool bToUnplaced,
	                       FInventoryGrid& Grid)
	{
		bool bDisplaced = false;
		for (FInventoryEntry& Entry : Entries)
		{
			// List order decides who keeps a contested cell: each entry is tested against the
			// blocked cells and the entries kept before it, so of two overlapping ones the later
			// is displaced.
			const FInventoryGrid* Shape = FindItemShape(Db, Entry.Item);
			if (!Entry.IsPlaced() || !Shape)
			{
				continue;
			}
			if (CanPlaceShape(Entry.X, Entry.Y, Entry.Rotation, *Shape, Grid))
			{
				MarkShape(Entry.X, Entry.Y, Entry.Rotation, *Shape, Grid);
				continue;
			}
			if (bToUnplaced)
			{
				Entry.X = UnplacedPosition;
				Entry.Y = UnplacedPosition;
			}
			else
			{
				// The complement takes the entry off its cells yet keeps the old position
				// recoverable, since a second complement restores it: 3 becomes -4, and -4 becomes
				// 3 again. UnplacedPosition would lose it.
				Entry.X = ~Entry.X;
				Entry.Y = ~Entry.Y;
			}
			bDisplaced = true;
		}
		return bDisplaced;
	}

	// Adds in 64 bits and stops at the int32 limits, so 2147483647 plus 5 stays 2147483647 instead
	// of wrapping.
	int32 SaturatingAdd(int32 A, int64 B)
	{
		return int32(std::clamp<int64>(int64(A) + B, std::numeric_limits<int32>::lowest(),
		                               std::numeric_limits<int32>::max()));
	}

	// CostMultiply is a percentage. Adding 50 before the whole-number division by 100 rounds to
	// the nearest unit, halves upward: 125 * 10 gives 1300 / 100 = 13, while 125 * 9 gives 1175 /
	// 100 = 11.
	uint32 RoundedPrice(float CostMultiply, float Cost)
	{
		return SaturatingCast<uint32>(CostMultiply * Cost + 50.0f) / 100u;
	}
}

// Returns null when the item or its shape is unknown. The pointer refers into Db's own table, so
// it must not outlive that table.
const FInventoryGrid* FindItemShape(const GameDB& Db, uint32 Item)
{
	const ItemsRow* Row = FindRow(Db.Items, Item);
	if (!Row)
	{
		return nullptr;
	}
	const ItemShapesRow* Shape = FindRow(Db.ItemShapes, uint32(Row->Shape));
	return Shape ? &Shape->Shape : nullptr;
}

// Resets Grid to the wagon's size and marks only the cells that goods can't use. In the shop a
// chosen wagon replaces the party's own, so its blocked cells come from the table and not from the
// run's damage.
void BuildWagonGrid(const GameDB& Db, const FSimRunState& Run, FInventoryGrid& Grid)
{
	if (IsShopWithWagon(Db, Run))
	{
		const WagonsRow& Wagon = Db.Wagons[Run.ShopWagon];
		Grid.Reset(GridSize(Wagon.Width), GridSize(Wagon.Height));
		// The table holds the cells of all wagons together; a row belongs here when its name
		// matches one of this wagon's two slot groups.
		for (const WagonGridsRow& Cell : Db.WagonGrids)
		{
			if (Cell.X < Wagon.Width && Cell.Y < Wagon.Height &&
			    (Cell.Name == Wagon.WeakenedSlots || Cell.Name == Wagon.DisabledSlots))
			{
				Grid.Set(uint32(Cell.X), uint32(Cell.Y));
			}
		}
		return;
	}
	const WagonsRow* Wagon = FindRow(Db.Wagons, Run.Wagon);
	Grid.Reset(Wagon ? GridSize(Wagon->Width) : 0, Wagon ? GridSize(Wagon->Height) : 0);
	const size_t Cells = size_t(Grid.Width) * Grid.Height;
	// Damage that doesn't cover the whole grid is ignored altogether, which leaves every cell free
	// and keeps the loop below within the list.
	if (Cells == 0 || Run.WagonDamage.size() < Cells)
	{
		return;
	}
	for (size_t Cell = 0; Cell < Cells; ++Cell)
	{
		const uint32 Damage = Run.WagonDamage[Cell];
		if (Damage == WeakenedCell || Damage == DisabledCell)
		{
			// Damage is stored row by row: at width 4, cell 6 is column 2 of row 1.
			Grid.Set(uint32(Cell % Grid.Width), uint32(Cell / Grid.Width));
		}
	}
}

// Rebuilds the grid from nothing, so earlier contents don't matter. The skip indices leave out an
// entry that is being moved, which would otherwise collide with its own old cells; -1 leaves out
// none.
void FillInventoryGrid(const GameDB& Db, const FSimRunState& Run, FInventoryGrid& Grid, int32 SkipInventoryIndex,
                       int32 SkipCartIndex)
{
	BuildWagonGrid(Db, Run, Grid);
	PlaceEntries(Db, Run.Inventory, SkipInventoryIndex, Grid);
	if (EGameState(Run.GameState) == EGameState::Shop)
	{
		PlaceEntries(Db, Run.ShopCart, SkipCartIndex, Grid);
	}
}

// Needed after the wagon or its damage changes. Inventory is checked before the cart, so on a
// clash the goods already owned keep their cells. Grid ends up holding the entries that still fit.
bool RevalidateItemPositions(const GameDB& Db, FSimRunState& Run, FInventoryGrid& Grid)
{
	BuildWagonGrid(Db, Run, Grid);
	const bool bShop = EGameState(Run.GameState) == EGameState::Shop;
	bool bDisplaced = RevalidateEntries(Db, Run.Inventory, bShop, Grid);
	if (bShop)
	{
		// The call stands left of the || so that it runs even when the inventory already lost a
		// place; the other way round, short-circuiting would leave the cart unchecked.
		bDisplaced = RevalidateEntries(Db, Run.ShopCart, true, Grid) || bDisplaced;
	}
	return bDisplaced;
}

// Counts one mishap per call, whatever the number of units dropped.
void NoteItemDropped(const GameDB& Db, FSimRunState& Run, uint32 Item)
{
	if (Item == uint32(Db.GlobalItems.Nitro))
	{
		++Run.NitroDrops;
		++Run.Session.SessionNitroMishaps;
	}
}

// Tops up existing stacks first, then appends new ones, unplaced if the grid has no room. Returns
// false only when the stack limit would be exceeded; a count of 0 or less or an unknown item is a
// successful no-op. Grid is scratch space and is filled only when new stacks are needed.
bool PackInventoryItem(const GameDB& Db, FInventoryGrid& Grid, FSimRunState& Run, uint32 Item, int32 Count)
{
	const ItemsRow* Row = FindRow(Db.Items, Item);
	if (Count <= 0 || !Row)
	{
		return true;
	}
	// A stack size of 0 would never use the count up.
	const int64 StackSize = std::max(Row->StackCount, 1);
	// What the top-up leaves for new stacks, worked out before anything changes so that a refusal changes nothing.
	int64 Left = Count;
	for (size_t Index = 0; Index < Run.Inventory.size() && Left > 0; ++Index)
	{
		const FInventoryEntry& Entry = Run.Inventory[Index];
		if (Entry.Item == Item)
		{
			// With stack size 20, an entry of 15 and 30 to add, 5 go into the entry and Left
			// becomes 25.
			Left = StackSize >= int64(Entry.Count) + Left ? 0 : Left - (StackSize - Entry.Count);
		}
	}
	// Rounds up, so the 25 left over at stack size 20 need (25 + 19) / 20 = 2 new stacks.
	const int64 NewStacks = (Left + StackSize - 1) / StackSize;
	if (int64(Run.Inventory.size()) + NewStacks > int64(MaxInventoryStacks))
	{
		UE_LOG(SimInventory, Warning,
		       TEXT("Refused to add %d of item %u: it needs %lld new stacks beside the %zu held, and an inventory holds "
		            "at most %u stacks"),
		       Count, Item, (long long)NewStacks, Run.Inventory.size(), MaxInventoryStacks);
		return false;
	}
	// The second pass repeats the sums of the first, this time writing them, so both must follow
	// the same rules or the limit check no longer holds.
	Left = Count;
	for (FInventoryEntry& Entry : Run.Inventory)
	{
		if (Entry.Item != Item)
		{
			continue;
		}
		if (StackSize >= int64(Entry.Count) + Left)
		{
			Entry.Count = int32(Entry.Count + Left);
			return true;
		}
		// An entry above the stack size gives its excess back.
		Left -= StackSize - Entry.Count;
		Entry.Count = int32(StackSize);
	}
	// Filled after the top-up, which changes counts but no positions; skipping nothing keeps new
	// stacks off all goods already placed.
	FillInventoryGrid(Db, Run, Grid, -1, -1);
	const FInventoryGrid* Shape = FindItemShape(Db, Item);
	// The grid only fills during the call, so once a stack finds no place none of the later ones will.
	bool bRoomLeft = Shape != nullptr;
	while (Left > 0)
	{
		FInventoryEntry Stack;
		Stack.Item = Item;
		Stack.Count = int32(std::min(StackSize, Left));
		Stack.X = UnplacedPosition;
		Stack.Y = UnplacedPosition;
		if (bRoomLeft && FindFreeGridPosition(*Shape, Grid, Stack.X, Stack.Y, Stack.Rotation))
		{
			PlaceShapeInGrid(Stack.X, Stack.Y, Stack.Rotation, *Shape, Grid);
		}
		else
		{
			bRoomLeft = false;
			// Clears whatever a failed search may have left in the position and rotation.
			Stack.X = Stack.Y = UnplacedPosition;
			Stack.Rotation = 0;
		}
		Run.Inventory.push_back(Stack);
		// The last, partly filled stack takes Left below zero, which ends the loop: 25, 5, -15.
		Left -= StackSize;
	}
	return true;
}

// Gold counts toward the fever and session totals only once it has been packed, so a refused add
// leaves them alone. This posts no events; FSimulation::AddItem does that.
bool AddInventoryItem(const GameDB& Db, FInventoryGrid& Grid, FSimRunState& Run, uint32 Item, int32 Count)
{
	const ItemsRow* Row = FindRow(Db.Items, Item);
	if (Count <= 0 || !Row)
	{
		return true;
	}
	if (!PackInventoryItem(Db, Grid, Run, Item, Count))
	{
		return false;
	}
	if (Row->Type == int32(EItemTypes::Gold))
	{
		Run.GoldFeverProgress = SaturatingAdd(Run.GoldFeverProgress, Count);
		Run.GoldFeverTotal = SaturatingAdd(Run.GoldFeverTotal, Count);
		Run.Session.SessionGoldCollected =
		    uint32(std::min<uint64>(uint64(Run.Session.SessionGoldCollected) + uint32(Count), UINT32_MAX));
	}
	return true;
}

// Entries should be removed through here, because PriorityFood.Position is an index into the same
// list. With position 5, erasing entry 2 makes it 4 and erasing entry 5 makes it -1.
bool EraseInventoryEntry(FSimRunSaveData& Run, int32 Index)
{
	if (Index < 0 || size_t(Index) >= Run.Inventory.size())
	{
		return false;
	}
	Run.Inventory.erase(Run.Inventory.begin() + Index);
	int32& Position = Run.PriorityFood.Position;
	if (Position == Index)
	{
		Position = -1;
	}
	else if (Position > Index)
	{
		--Position;
	}
	return true;
}

// Counts unplaced stacks too, and stops at the int32 maximum.
int32 CountInventoryItem(const std::vector<FInventoryEntry>& Entries, uint32 Item)
{
	int32 Count = 0;
	for (const FInventoryEntry& Entry : Entries)
	{
		if (Entry.Item == Item)
		{
			Count = SaturatingAdd(Count, Entry.Count);
		}
	}
	return Count;
}

int32 CountInventoryItemsOfType(const GameDB& Db, const FSimRunSaveData& Run, uint32 ItemType)
{
	int32 Count = 0;
	for (const FInventoryEntry& Entry : Run.Inventory)
	{
		const ItemsRow* Row = FindRow(Db.Items, Entry.Item);
		if (Row && uint32(Row->Type) == ItemType)
		{
			Count = SaturatingAdd(Count, Entry.Count);
		}
	}
	return Count;
}

bool FSimRunState::HasUnplacedItems() const
{
	return std::any_of(Inventory.begin(), Inventory.end(), [](const FInventoryEntry& E) { return !E.IsPlaced(); });
}

// ---------------------------------------------------------------------------------------------------------------
// The simulation's inventory rules.

void FSimulation::NoteUnpackedInventoryChanged()
{
	const EGameState State = GetCurrentState();
	// In these states the change goes unannounced.
	if (State != EGameState::Init && State != EGameState::Shop && State != EGameState::Complete)
	{
		PostEvent(FSimEvent(ESimEventType::UnpackedInventoryChanged));
	}
}

// Change is signed: positive for goods gained, negative for goods lost.
void FSimulation::PostInventoryUpdate(uint32 Item, int32 Change)
{
	PostEvent(FSimEvent(ESimEventType::InventoryUpdate).SetU32(0, Item).SetI32(1, Change));
}

// Shape is a row of ItemShapes, not an item. The test overwrites ScratchGrid, so its earlier
// contents are lost.
bool FSimulation::DoesItemFit(int32 X, int32 Y, uint32 Rotation, uint32 Shape, int32 SkipInventoryIndex,
                              int32 SkipCartIndex)
{
	const ItemShapesRow* Row = FindRow(Db->ItemShapes, Shape);
	if (!Row)
	{
		return false;
	}
	FillInventoryGrid(*Db, RunState, ScratchGrid, SkipInventoryIndex, SkipCartIndex);
	return CanPlaceShape(X, Y, Rotation, Row->Shape, ScratchGrid);
}

// bNotify silences only the InventoryUpdate event; gold fever, achievement progress and the
// unpacked notice still follow. False means the goods were refused and nothing was changed or
// posted.
bool FSimulation::AddItem(uint32 Item, int32 Count, bool bNotify)
{
	const ItemsRow* Row = FindRow(Db->Items, Item);
	if (Count <= 0 || !Row)
	{
		return true;
	}
	if (!AddInventoryItem(*Db, ScratchGrid, RunState, Item, Count))
	{
		return false;
	}
	if (bNotify)
	{
		PostInventoryUpdate(Item, Count);
	}
	if (Row->Type == int32(EItemTypes::Gold))
	{
		PostEvent(FSimEvent(ESimEventType::GoldFeverProgressChanged));
		CheckGoldFever();
	}
	if (Item == uint32(Db->GlobalAchievementsSettings.MidasTouchItem))
	{
		AddAchievementProgress(uint32(Db->GlobalAchievements.MidasTouch), uint32(Count));
	}
	NoteUnpackedInventoryChanged();
	return true;
}

void FSimulation::CheckGoldFever()
{
	// While held during an event the progress keeps growing, and a later call can still trigger on
	// it.
	if (RunState.bGoldFeverHold && GetCurrentState() == EGameState::Event)
	{
		return;
	}
	const GlobalGoldFeverSettingsRow& Settings = Db->GlobalGoldFeverSettings;
	// The loader keeps the level at 1 or more; a level below that would never lower the progress.
	const int32 Level = std::max(Settings.TriggerLevel, 1);
	// The progress must exceed the level: at level 100, 100 does nothing and 101 triggers and
	// leaves 1. One call spends one level, so 250 leaves 150 for the next call.
	if (RunState.GoldFeverProgress <= Level)
	{
		return;
	}
	RunState.GoldFeverProgress -= Level;
	const FPendingEvent Request{uint32(Settings.Event), GoldFeverEventTrigger, 0, 0, 0, 0};
	// The level is already spent here, so the progress drops even when no event can start.
	if (IsEventAvailable(Request) && HasEventFlowState())
	{
		PostEvent(FSimEvent(ESimEventType::GoldFeverActivated));
		RunNestedEvent(Request);
	}
	PostEvent(FSimEvent(ESimEventType::GoldFeverProgressChanged));
}

// Removes up to Count units, fewer if the party holds less. EntryIndex is tried first but only for
// food, and only if it still names a stack of this item.
void FSimulation::RemoveItems(uint32 Item, int32 Count, int32 EntryIndex)
{
	const ItemsRow* Row = FindRow(Db->Items, Item);
	if (Count <= 0 || !Row)
	{
		return;
	}
	std::vector<FInventoryEntry>& Inventory = RunState.Inventory;
	int64 Left = Count;
	int64 Removed = 0;
	// Takes from entry Index; true when it was used up and erased.
	auto TakeFrom = [&](int32 Index) {
		FInventoryEntry& Entry = Inventory[size_t(Index)];
		// Strictly less, so a stack that is used up exactly is erased and doesn't linger with a
		// count of 0. Entry refers into the vector and must not be used after the erase.
		if (Left < Entry.Count)
		{
			Entry.Count -= int32(Left);
			Removed += Left;
			Left = 0;
			return;
		}
		// An entry with a count of 0 or less is erased without altering the sums, so the loop
		// below still makes progress.
		Left -= std::max(Entry.Count, 0);
		Removed += std::max(Entry.Count, 0);
		EraseInventoryEntry(RunState, Index);
		NoteUnpackedInventoryChanged();
	};
	if (Row->Type == int32(EItemTypes::Food) && EntryIndex >= 0 && size_t(EntryIndex) < Inventory.size() &&
	    Inventory[size_t(EntryIndex)].Item == Item)
	{
		TakeFrom(EntryIndex);
	}
	while (Left > 0)
	{
		int32 Chosen = -1;
		// The first unplaced stack goes first, then the smallest placed one, which frees cells
		// soonest. Taking 6 from placed stacks of 5 and 3 erases the 3 and leaves 2 of the 5. The
		// search restarts each time because an erase shifts the indices.
		for (size_t Index = 0; Index < Inventory.size(); ++Index)
		{
			const FInventoryEntry& Entry = Inventory[Index];
			if (Entry.Item != Item)
			{
				continue;
			}
			if (!Entry.IsPlaced())
			{
				Chosen = int32(Index);
				break;
			}
			if (Chosen < 0 || Entry.Count < Inventory[size_t(Chosen)].Count)
			{
				Chosen = int32(Index);
			}
		}
		if (Chosen < 0)
		{
			break;
		}
		TakeFrom(Chosen);
	}
	if (Removed > 0)
	{
		// One event reports what was really taken, which can be less than Count.
		PostInventoryUpdate(Item, -SaturatingCast<int32>(double(Removed)));
	}
}

void FSimulation::RemoveRandomItemsOfType(uint32 ItemType, int32 Count)
{
	DiscardCounters.assign(Db->Items.size(), 0);
	std::vector<FInventoryEntry>& Inventory = RunState.Inventory;
	int32 Left = Count;
	while (Left > 0)
	{
		int32 Chosen = -1;
		int64 Sum = 0;
		for (size_t Index = 0; Index < Inventory.size(); ++Index)
		{
			const FInventoryEntry& Entry = Inventory[Index];
			const ItemsRow* Row = FindRow(Db->Items, Entry.Item);
			// Empty stacks are passed over because they would give the draws below an invalid
			// range.
			if (!Row || uint32(Row->Type) != ItemType || Entry.Count <= 0)
			{
				continue;
			}
			const int64 Top = std::min<int64>(Sum + Entry.Count - 1, std::numeric_limits<int32>::max());
			// Picks a stack with odds proportional to its count in a single pass. With counts 3
			// and 1, the first draw of 0..2 always chooses the first stack; the second, of 0..3,
			// switches on 0 alone, giving odds of 3 to 1. Each candidate uses one draw, so adding
			// or dropping one shifts all later results of the seeded generator.
			if (RunState.Random.RandomRange(0, int32(Top)) < Entry.Count)
			{
				Chosen = int32(Index);
			}
			Sum += Entry.Count;
		}
		if (Chosen < 0)
		{
			break;
		}
		FInventoryEntry& Entry = Inventory[size_t(Chosen)];
		// Takes a random part of the stack, at least 1, so each round lowers Left and the loop
		// ends.
		const int32 Taken = RunState.Random.RandomRange(1, std::min(Entry.Count, Left));
		DiscardCounters[Entry.Item] = SaturatingAdd(DiscardCounters[Entry.Item], Taken);
		Entry.Count -= Taken;
		Left -= Taken;
		if (Entry.Count == 0)
		{
			EraseInventoryEntry(RunState, Chosen);
			NoteUnpackedInventoryChanged();
		}
	}
	// Losses are summed per item and posted once each, after all removals are done.
	for (size_t Item = 0; Item < DiscardCounters.size(); ++Item)
	{
		if (DiscardCounters[Item] > 0)
		{
			PostInventoryUpdate(uint32(Item), -DiscardCounters[Item]);
		}
	}
}

void FSimulation::DiscardUnplacedItems()
{
	DiscardCounters.assign(Db->Items.size(), 0);
	FPriorityFood& Priority = RunState.PriorityFood;
	const int32 PriorityTotal = CountInventoryItem(RunState.Inventory, Priority.Item);
	bool bRemoved = false;
	// The index advances only past kept entries, as an erase moves the next entry into the same
	// slot.
	for (size_t Index = 0; Index < RunState.Inventory.size();)
	{
		// A copy, since the entry is still read around an erase that would invalidate a reference.
		const FInventoryEntry Entry = RunState.Inventory[Index];
		if (Entry.IsPlaced())
		{
			++Index;
			continue;
		}
		if (Entry.Item < DiscardCounters.size())
		{
			DiscardCounters[Entry.Item] = SaturatingAdd(DiscardCounters[Entry.Item], Entry.Count);
		}
		// The erase keeps the priority position in step, and clears it when it named this entry.
		if (Entry.Item == Priority.Item && Entry.Count >= PriorityTotal)
		{
			Priority.FoodPriorityStatus = false;
		}
		EraseInventoryEntry(RunState, int32(Index));
		bRemoved = true;
	}
	for (size_t Item = 0; Item < DiscardCounters.size(); ++Item)
	{
		if (DiscardCounters[Item] > 0)
		{
			PostInventoryUpdate(uint32(Item), -DiscardCounters[Item]);
		}
	}
	if (bRemoved)
	{
		PostEvent(FSimEvent(ESimEventType::UnpackedInventoryDiscarded));
	}
}

int32 FSimulation::GetMoneyAmount() const
{
	return CountInventoryItem(RunState.Inventory, uint32(Db->GlobalItems.Money));
}

// The infinite ammo modifier reports a fixed count whatever the party holds.
int32 FSimulation::GetHuntingAmmoCount(uint32 ItemType) const
{
	if (RunState.ContractConfig.HasModifier(uint32(EContractModifierType::HuntingInfiniteAmmo)))
	{
		return 10000;
	}
	return CountInventoryItemsOfType(*Db, RunState, ItemType);
}

// A percentage; without a known shop it is 0, which makes every price 0.
float FSimulation::GetShopCostMultiply() const
{
	const ShopsRow* Shop = FindRow(Db->Shops, RunState.Shop);
	return Shop ? Shop->CostMultiply : 0.0f;
}

uint32 FSimulation::GetWagonPrice(uint32 Wagon) const
{
	const WagonsRow* Row = FindRow(Db->Wagons, Wagon);
	return Row ? RoundedPrice(GetShopCostMultiply(), float(Row->BaseCost)) : 0;
}

// The price of a full stack, not of one unit: 20 units at base cost 3 and 150 percent cost 90.
uint32 FSimulation::GetItemPrice(uint32 Item) const
{
	const ItemsRow* Row = FindRow(Db->Items, Item);
	return Row ? RoundedPrice(GetShopCostMultiply(), float(Row->StackCount) * float(Row->BaseCost)) : 0;
}

// Each placed cart entry costs one full stack whatever its count, and unplaced entries cost
// nothing. The 64-bit sum leaves room for many 32-bit prices.
uint64 FSimulation::GetShoppingCartTotal() const
{
	uint64 Cost = RunState.ShopWagon != uint32(Db->GlobalNulls.Wagon) ? GetWagonPrice(RunState.ShopWagon) : 0;
	for (const FInventoryEntry& Entry : RunState.ShopCart)
	{
		Cost += Entry.IsPlaced() ? GetItemPrice(Entry.Item) : 0;
	}
	return Cost;
}
