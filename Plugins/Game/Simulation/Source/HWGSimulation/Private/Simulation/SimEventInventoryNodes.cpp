// Node rules of the inventory and money: item changes by amount, total or share, damage to the goods, unpacking and
// packing, a gravestone's goods taken, and a finished trade.

#include "SimEventNodeRules.h"

#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "GameDB/InventoryGrid.h"
#include "SimRows.h"
#include "Simulation/SimGravestones.h"
#include "Simulation/SimInventory.h"
#include "Simulation/SimMath.h"

#include <algorithm>
#include <vector>

using namespace EventNodes;

namespace
{
	constexpr uint32 UpdatePercent = 2; // EUpdateValue
	constexpr uint32 DamageSlot = 0;    // EInventoryDamageType
	constexpr uint32 DamageRiverLoss = 1;
	constexpr uint32 DamageGeneral = 2;

	// Changes are worked out in 64 bits and saturate here instead of wrapping.
	int32 ClampToInt32(int64 V)
	{
		return int32(std::clamp<int64>(V, INT32_MIN, INT32_MAX));
	}

	/** Event 13, outside Init, Shop and Complete, as the goods rules post it. */
	void NoteUnpackedChanged(const FEventNodeContext& C)
	{
		const EGameState State = C.Simulation->GetCurrentState();
		if (State != EGameState::Init && State != EGameState::Shop && State != EGameState::Complete)
		{
			C.Simulation->PostEvent(FSimEvent(ESimEventType::UnpackedInventoryChanged));
		}
	}

	/** The wagon's grid with only its exposed cells set. */
	void BuildExposedGrid(const GameDB& Db, const FSimRunState& State, FInventoryGrid& Grid)
	{
		const WagonsRow* Wagon = FindRow(Db.Wagons, State.Wagon);
		// The grid takes 16-bit sizes, hence the upper bound. An unknown wagon gives an empty
		// grid, on which no placed item overlaps an exposed cell.
		const int32 Width = Wagon ? std::clamp(Wagon->Width, 0, 65535) : 0;
		const int32 Height = Wagon ? std::clamp(Wagon->Height, 0, 65535) : 0;
		Grid.Reset(uint16(Width), uint16(Height));
		// The damage list may be shorter than the grid; cells past its end count as not exposed. A
		// zero width gives zero cells, so the division by Width below is never reached.
		const size_t Cells = std::min(size_t(Width) * size_t(Height), State.WagonDamage.size());
		for (size_t Cell = 0; Cell < Cells; ++Cell)
		{
			if (State.WagonDamage[Cell] == uint32(EWagonDamageType::Exposed))
			{
				// Cells are stored row by row: in a grid 5 wide, cell 7 is column 2, row 1.
				Grid.Set(uint32(Cell % size_t(Width)), uint32(Cell / size_t(Width)));
			}
		}
	}

	/** The stack's count after a slot loss of Percent per exposed cell, over Cells cells in turn. */
	uint64 SlotLoss(uint64 Count, uint64 Percent, uint32 Cells)
	{
		// Each cell takes its share of what the previous one left, rounded half up. At 10 percent
		// over 3 cells, 100 goes to 90, 81 and then 73. A stack of 4 loses nothing, as 0.4 rounds
		// to 0.
		for (uint32 Step = 0; Step < Cells && Count > 0; ++Step)
		{
			const uint64 Lost = (Percent * Count + 50) / 100;
			if (Lost >= Count)
			{
				return 0;
			}
			Count -= Lost;
		}
		return Count;
	}
}

// Every update type is reduced to a signed difference from the amount held, which is then added or
// removed. An unknown type changes nothing.
void ApplyItemChange(const FEventNodeContext& C, uint32 Item, uint32 Type, int32 Value)
{
	int64 V = Value;
	// A percentage is not an amount of money, so it is not scaled. For the other types 250 becomes
	// 3 and -250 becomes -3.
	if (Item == uint32(C.GameDB->GlobalItems.Money) && Type != UpdatePercent)
	{
		// Money in scripts is in hundredths; whole units, halves away from zero.
		V = V > 0 ? (V + 50) / 100 : -((50 - V) / 100);
	}
	const int64 Total = CountInventoryItem(C.State->Inventory, Item);
	int64 Change = 0;
	switch (Type)
	{
	case 0:
		Change = V;
		break;
	case 1:
		Change = V - Total;
		break;
	case UpdatePercent:
		// The new total is rounded before the old one is subtracted: 50 percent of 5 gives 3, a
		// change of -2.
		Change = (V * Total + 50) / 100 - Total;
		break;
	default:
		break;
	}
	if (Change > 0)
	{
		C.Simulation->AddItem(Item, ClampToInt32(Change), true);
	}
	else if (Change < 0)
	{
		C.Simulation->RemoveItems(Item, ClampToInt32(-Change), -1);
	}
}

bool ExecuteSetInventory(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FSetInventoryNode Set = Node.Get<FSetInventoryNode>();
	const std::vector<FEventInventoryChange>& Changes = EventsOf(C).InventoryChanges;
	// The sum is taken in 64 bits so it cannot wrap, and a range running past the table stops at
	// its end.
	for (uint64 Index = Set.FirstChange; Index < uint64(Set.FirstChange) + Set.ChangeCount && Index < Changes.size();
	     ++Index)
	{
		const FEventInventoryChange Change = Changes[Index];
		// Applied one by one against a fresh count, so a second change to the same item builds on
		// the first.
		ApplyItemChange(C, Change.Item, Change.Update, int32(Value(C, Change.Count)));
	}
	return GoNext(C, Node);
}

bool ExecuteSetInventoryByID(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FSetInventoryByIDNode Set = Node.Get<FSetInventoryByIDNode>();
	uint32 Row = 0;
	// An unknown GUID changes nothing, leaves the count unevaluated and still moves on.
	if (FSimRunState::GetItemFromGuid(*C.State, Value(C, Set.GUID), &Row))
	{
		ApplyItemChange(C, Row, Set.Type, int32(Value(C, Set.Count)));
	}
	return GoNext(C, Node);
}

// Losses are worked out over the whole inventory first; then the total is stored, empty stacks are
// erased and the dropped events run. An unknown damage type loses nothing.
bool ExecuteDamageInventory(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FDamageInventoryNode Damage = Node.Get<FDamageInventoryNode>();
	if (!HasLocal(C, Damage.ReturnItemCount))
	{
		// The one node here that stops the loop: the script asks for a result it has no room for.
		EndEvent(C);
		return false;
	}
	// Set before the early return, so the script reads 0 when the scale is below 1.
	SetLocal(C, Damage.ReturnItemCount, 0);
	const int32 Scale = int32(Value(C, Damage.ScalePercent));
	if (Scale < 1)
	{
		return GoNext(C, Node);
	}
	const GameDB& Db = *C.GameDB;
	FSimRunState& State = *C.State;
	FInventoryGrid Exposed;
	if (Damage.Type == DamageSlot)
	{
		BuildExposedGrid(Db, State, Exposed);
	}
	int64 LostInAll = 0;
	// Held back until the loop is done, because a nested event could change the inventory being
	// walked.
	std::vector<FPendingEvent> Dropped;
	for (FInventoryEntry& Entry : State.Inventory)
	{
		const ItemsRow* Row = FindRow(Db.Items, Entry.Item);
		if (Row == nullptr || Entry.Count <= 0)
		{
			continue;
		}
		const uint64 Count = uint64(Entry.Count);
		uint64 Left = Count;
		if (Damage.Type == DamageSlot)
		{
			const FInventoryGrid* Shape = FindItemShape(Db, Entry.Item);
			if (Shape == nullptr)
			{
				continue;
			}
			// An unplaced stack lies in the open: every cell of its shape counts.
			const uint32 Cells = Entry.IsPlaced() ? CountShapeOverlap(Entry.X, Entry.Y, Entry.Rotation, *Shape, Exposed)
			                                      : Shape->CountSet();
			if (Cells == 0)
			{
				continue;
			}
			// The item's rate is scaled and rounded first: 25 percent at scale 50 gives 13 percent
			// per cell.
			const uint64 Percent = (uint64(std::max(Row->SlotDamagePercent, 0)) * uint64(Scale) + 50) / 100;
			Left = SlotLoss(Count, Percent, Cells);
			if (Left < Count)
			{
				const FPendingEvent Request{uint32(Row->DroppedEvent), ItemEventTrigger, 0, GridCellEventSource,
				                            uint32(Entry.X), uint32(Entry.Y)};
				// Asked while the entry still holds its old count; this stack's loss is written
				// further down.
				if (C.Simulation->IsEventAvailable(Request))
				{
					Dropped.push_back(Request);
					if (Row->DestroyOnDroppedEvent)
					{
						// The whole stack goes, and the loss reported below covers all of it.
						Left = 0;
					}
				}
			}
		}
		else if (Damage.Type == DamageRiverLoss || Damage.Type == DamageGeneral)
		{
			const int32 Rate = Damage.Type == DamageRiverLoss ? Row->RiverLossPercent : Row->GeneralDamagePercent;
			const uint64 Percent = (uint64(std::max(Rate, 0)) * uint64(Scale) + 50) / 100;
			// Taken once from the whole stack, unlike slot damage: 13 percent of 50 is 6.5, so 7
			// are lost.
			const uint64 Lost = (Count * Percent + 50) / 100;
			Left = Lost >= Count ? 0 : Count - Lost;
		}
		if (Left < Count)
		{
			const int64 Lost = int64(Count - Left);
			C.Simulation->PostEvent(FSimEvent(ESimEventType::InventoryUpdate).SetU32(0, Entry.Item).SetI32(1, int32(-Lost)));
			LostInAll += Lost;
			// An emptied stack stays in the list for now, as erasing it here would upset the loop.
			Entry.Count = int32(Left);
		}
	}
	SetLocal(C, Damage.ReturnItemCount, ClampToInt32(LostInAll));
	// Walked from the back, so an erase does not shift the entries still to be checked.
	for (size_t Index = State.Inventory.size(); Index-- > 0;)
	{
		if (State.Inventory[Index].Count == 0)
		{
			EraseInventoryEntry(State, int32(Index));
		}
	}
	for (const FPendingEvent& Request : Dropped)
	{
		C.Simulation->RunNestedEvent(Request);
	}
	return GoNext(C, Node);
}

// Moves up to Count randomly chosen placed stacks out of the grid, one per turn. They stay in the
// inventory with their counts.
bool ExecuteInventoryUnpack(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const int32 Count = int32(Value(C, Node.Get<FCountNode>().Count));
	std::vector<FInventoryEntry>& Inventory = C.State->Inventory;
	for (int32 Turn = 0; Turn < Count; ++Turn)
	{
		int32 Pick = -1;
		int32 Seen = 0;
		for (size_t Index = 0; Index < Inventory.size(); ++Index)
		{
			if (Inventory[Index].IsPlaced())
			{
				// Reservoir draw: the second placed stack replaces the first on a 0 from 0 to 1,
				// the third on a 0 from 0 to 2, so three stacks have equal chances. It uses one
				// draw per placed stack each turn.
				if (C.Random->RandomRange(0, Seen) == 0)
				{
					Pick = int32(Index);
				}
				++Seen;
			}
		}
		// Nothing is left in the grid, so further turns would find nothing either.
		if (Pick < 0)
		{
			break;
		}
		Inventory[size_t(Pick)].X = UnplacedPosition;
		Inventory[size_t(Pick)].Y = UnplacedPosition;
	}
	NoteUnpackedChanged(C);
	return GoNext(C, Node);
}

bool ExecuteInventoryAutoPack(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FInventoryAutoPackNode Pack = Node.Get<FInventoryAutoPackNode>();
	const GameDB& Db = *C.GameDB;
	FSimRunState& State = *C.State;
	FInventoryGrid Grid;
	// The grid starts with the cells already taken, and each stack placed below is added to it.
	FillInventoryGrid(Db, State, Grid, -1, -1);
	bool bPlacedAny = false;
	for (FInventoryEntry& Entry : State.Inventory)
	{
		const FInventoryGrid* Shape = FindItemShape(Db, Entry.Item);
		// With bHasItem set, only stacks of that item are packed. An item without a shape cannot
		// be placed.
		if (Entry.IsPlaced() || Shape == nullptr || (Pack.bHasItem && Entry.Item != Pack.Item))
		{
			continue;
		}
		int32 X = UnplacedPosition, Y = UnplacedPosition;
		uint32 Rotation = 0;
		if (FindFreeGridPosition(*Shape, Grid, X, Y, Rotation))
		{
			// Without this mark the next stack could be given the same cells. Earlier stacks in
			// the list get the first choice of space.
			MarkShape(X, Y, Rotation, *Shape, Grid);
			bPlacedAny = true;
		}
		Entry.X = X;
		Entry.Y = Y;
		Entry.Rotation = Rotation;
	}
	if (bPlacedAny)
	{
		NoteUnpackedChanged(C);
	}
	return GoNext(C, Node);
}

bool ExecuteInventoryUnpackDiscard(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	C.Simulation->DiscardUnplacedItems();
	return GoNext(C, Node);
}

bool ExecuteConsumeGravestone(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	// The script moves on first, so a missing gravestone skips the rewards without holding up the
	// event.
	GoNext(C, Node);
	FSimRunState& State = *C.State;
	const bool bOnline = State.bGravestoneShownOnline;
	std::vector<FGravestoneDrop>& List = bOnline ? State.OnlineGravestone : State.Gravestone;
	const uint32 Index = State.GravestoneShown;
	if (Index >= List.size())
	{
		return true;
	}
	// A record can come from another player's download: its goods are cut to what a local drop could hold.
	std::vector<FGravestoneItem> Items = List[Index].Items;
	CapGravestoneItems(*C.GameDB, Items);
	// The goods were copied above, so they outlive the erased record.
	List.erase(List.begin() + Index);
	for (const FGravestoneItem& Item : Items)
	{
		C.Simulation->AddItem(Item.ItemKind, Item.ItemCount, true);
	}
	++State.GravestonesConsumed;
	// Carries the index the record had before it was erased, and which of the two lists it came
	// from.
	C.Simulation->PostEvent(FSimEvent(ESimEventType::GravestoneConsumed).SetByte(0, 0, bOnline).SetI32(1, int32(Index)));
	return true;
}

bool ExecuteSetTradeDone(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FSetTradeDoneNode Trade = Node.Get<FSetTradeDoneNode>();
	// All four operands are evaluated up front in a fixed order, even if the trade turns out
	// empty, which keeps the sequence of random draws the same.
	const uint32 Spent = Value(C, Trade.ItemSpent);
	(void)Value(C, Trade.ItemGain); // evaluated for its draws, as every operand is
	const int32 CountSpent = int32(Value(C, Trade.CountSpent));
	const int32 CountGain = int32(Value(C, Trade.CountGain));
	uint32 Row = 0;
	// Progress needs a nonzero amount spent of the one item named in the achievement settings, and
	// counts units, not trades.
	if ((CountSpent != 0 || CountGain != 0) && FSimRunState::GetItemFromGuid(*C.State, Spent, &Row) &&
	    Row == uint32(C.GameDB->GlobalAchievementsSettings.CantEatItem) && CountSpent != 0)
	{
		C.Simulation->AddAchievementProgress(uint32(C.GameDB->GlobalAchievements.CantEatIt), uint32(CountSpent));
	}
	// Counts every run of this node, including one with both counts zero.
	++C.State->TradeCount;
	return GoNext(C, Node);
}
