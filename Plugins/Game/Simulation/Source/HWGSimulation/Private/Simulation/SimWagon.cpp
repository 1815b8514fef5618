// Damage to the wagon's cells and what it shakes loose.

#include "Simulation/SimWagon.h"

#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "SimRows.h"
#include "Simulation/SimInventory.h"
#include "Simulation/Simulation.h"

#include <algorithm>

namespace
{
	constexpr uint32 NoDamage = uint32(EWagonDamageType::None);
	constexpr uint32 Weakened = uint32(EWagonDamageType::Weakened);
	constexpr uint32 Exposed = uint32(EWagonDamageType::Exposed);
	// The range checks below treat this as the highest damage type, so a type added above it would
	// be refused by them.
	constexpr uint32 Disabled = uint32(EWagonDamageType::Disabled);

	// A uniform pick among the undamaged cells: the k-th (from 0) replaces the pick when RandomRange(0, k) is 0.
	int32 PickUndamagedCell(FSimRunSaveData& Run)
	{
		// Stays -1 when no undamaged cell is left, which the caller takes as the signal to stop.
		int32 Pick = -1;
		int32 Seen = 0;
		for (size_t Cell = 0; Cell < Run.WagonDamage.size(); ++Cell)
		{
			if (Run.WagonDamage[Cell] == NoDamage)
			{
				if (Run.Random.RandomRange(0, Seen) == 0)
				{
					Pick = int32(Cell);
				}
				++Seen;
			}
		}
		return Pick;
	}

	// A uniform pick among the undamaged cells nearest to (X, Y) by squared distance.
	int32 PickNearestUndamagedCell(FSimRunSaveData& Run, uint32 Width, int32 X, int32 Y)
	{
		int32 Pick = -1;
		int64 Best = 0;
		int32 Ties = 0;
		for (size_t Cell = 0; Cell < Run.WagonDamage.size(); ++Cell)
		{
			if (Run.WagonDamage[Cell] != NoDamage)
			{
				continue;
			}
			// Cells are stored row by row: at Width 4, cell 6 is column 2, row 1. The casts to
			// int64 keep the differences signed.
			const int64 DX = int64(Cell % Width) - X;
			const int64 DY = int64(Cell / Width) - Y;
			const int64 Distance = DX * DX + DY * DY;
			// A strictly closer cell restarts the tie count, so the draw below is RandomRange(0,
			// 0) and takes it for certain. Equally near cells then compete with even chances.
			if (Pick < 0 || Distance < Best)
			{
				Best = Distance;
				Ties = 0;
			}
			else if (Distance > Best)
			{
				continue;
			}
			if (Run.Random.RandomRange(0, Ties) == 0)
			{
				Pick = int32(Cell);
			}
			++Ties;
		}
		return Pick;
	}
}

// Disabled cells are left out, so they use up none of the damage limit that DamageWagon enforces.
uint32 CountDamagedWagonSlots(const FSimRunSaveData& Run)
{
	return uint32(std::count_if(Run.WagonDamage.begin(), Run.WagonDamage.end(),
	                            [](uint32 Cell) { return Cell == Weakened || Cell == Exposed; }));
}

uint32 CountWagonSlotsWithDamage(const FSimRunSaveData& Run, uint32 DamageType)
{
	return uint32(std::count(Run.WagonDamage.begin(), Run.WagonDamage.end(), DamageType));
}

// Does nothing unless the damage array matches the wagon's width times height, since cells are
// indexed from those sizes. The limit on damaged slots is not checked here; DamageWagon lowers
// Count beforehand.
void DamageWagonSlots(const GameDB& Db, FSimRunSaveData& Run, uint32 DamageType, uint32 Count, bool bClustered,
                      int32 X, int32 Y)
{
	const WagonsRow* Wagon = FindRow(Db.Wagons, Run.Wagon);
	if (Count == 0 || !Wagon || Wagon->Width <= 0 || Wagon->Height <= 0 ||
	    Run.WagonDamage.size() != size_t(Wagon->Width) * size_t(Wagon->Height))
	{
		return;
	}
	const uint32 Width = uint32(Wagon->Width);
	// Coordinates outside the wagon, such as -1, ask for a random undamaged starting cell.
	int32 Cell = X >= 0 && Y >= 0 && X < Wagon->Width && Y < Wagon->Height ? Y * Wagon->Width + X
	                                                                       : PickUndamagedCell(Run);
	if (Cell < 0)
	{
		return;
	}
	// A named cell is overwritten even if it has another kind of damage. If it already has this
	// type it costs nothing: with Count 2, two other cells are then damaged instead of one.
	if (Run.WagonDamage[size_t(Cell)] != DamageType)
	{
		Run.WagonDamage[size_t(Cell)] = DamageType;
		--Count;
	}
	for (; Count > 0; --Count)
	{
		// Clustered damage measures from the cell hit last, not from the first one, so it spreads
		// as a chain.
		Cell = bClustered ? PickNearestUndamagedCell(Run, Width, Cell % Wagon->Width, Cell / Wagon->Width)
		                  : PickUndamagedCell(Run);
		if (Cell < 0)
		{
			return;
		}
		Run.WagonDamage[size_t(Cell)] = DamageType;
	}
}

// ---------------------------------------------------------------------------------------------------------------

bool FSimulation::DamageWagon(uint32 Type, uint32 Count, bool bClustered, int32 X, int32 Y)
{
	if (Type == NoDamage || Type > Disabled || !RunState.bWagonDamageAllowed ||
	    RunState.ContractConfig.HasModifier(uint32(EContractModifierType::DisableWagonDamage)))
	{
		return false;
	}
	const WagonsRow* Wagon = FindRow(Db->Wagons, RunState.Wagon);
	const uint32 Damaged = CountDamagedWagonSlots(RunState);
	const uint32 Limit = Wagon ? uint32(std::max(Wagon->SlotDamageLimit, 0)) : 0;
	if (Damaged >= Limit)
	{
		return false;
	}
	const uint32 Before = CountWagonSlotsWithDamage(RunState, Type);
	// Damaged is below Limit here, so the subtraction cannot wrap. With a limit of 6, 4 damaged
	// and Count 5, only 2 are applied.
	DamageWagonSlots(*Db, RunState, Type, std::min(Limit - Damaged, Count), bClustered, X, Y);
	DropDisplacedItems(Type);
	const uint32 After = CountWagonSlotsWithDamage(RunState, Type);
	if (After == Before)
	{
		return false;
	}
	PostEvent(FSimEvent(ESimEventType::WagonDamageChanged).SetU32(0, Type).SetU32(1, Before).SetU32(2, After).SetU32(3, 1));
	return true;
}

bool FSimulation::RepairWagonSlot(uint32 X, uint32 Y, uint32 Item)
{
	const WagonsRow* Wagon = FindRow(Db->Wagons, RunState.Wagon);
	// Negative sizes are clamped to 0 first, because as uint32 they would let nearly any
	// coordinate through.
	if (Wagon == nullptr || X >= uint32(std::max(Wagon->Width, 0)) || Y >= uint32(std::max(Wagon->Height, 0)))
	{
		return false;
	}
	const size_t Cell = size_t(Y) * size_t(Wagon->Width) + X;
	if (Cell >= RunState.WagonDamage.size())
	{
		return false;
	}
	const uint32 Was = RunState.WagonDamage[Cell];
	if (Was == NoDamage || Was == Disabled)
	{
		return false;
	}
	const uint32 Count = CountWagonSlotsWithDamage(RunState, Was);
	// The event goes out before the cell changes, so Count still includes this cell and Count - 1
	// cannot wrap.
	PostEvent(FSimEvent(ESimEventType::WagonDamageChanged).SetU32(0, Was).SetU32(1, Count).SetU32(2, Count - 1).SetU32(3, 1));
	// The toolbox mends a weakened slot only as far as exposed; anything else makes it whole.
	RunState.WagonDamage[Cell] = Was == Weakened && Item == uint32(Db->GlobalItems.Toolbox) ? Exposed : NoDamage;
	return true;
}

void FSimulation::ChangeWagonSlotTypes(uint32 From, uint32 To)
{
	// Disabled cells can be neither the source nor the result of a conversion.
	if (From == To || From >= Disabled || To >= Disabled)
	{
		return;
	}
	// Both counts must be read before the replace, which mixes the two sets. Turning 3 weakened
	// cells into exposed ones beside 2 exposed reports 3 to 0 and 2 to 5.
	const uint32 OldFrom = CountWagonSlotsWithDamage(RunState, From);
	const uint32 OldTo = CountWagonSlotsWithDamage(RunState, To);
	if (OldFrom == 0)
	{
		return;
	}
	std::replace(RunState.WagonDamage.begin(), RunState.WagonDamage.end(), From, To);
	DropDisplacedItems(To);
	PostEvent(FSimEvent(ESimEventType::WagonDamageChanged).SetU32(0, From).SetU32(1, OldFrom).SetU32(2, 0).SetU32(3, 0));
	PostEvent(FSimEvent(ESimEventType::WagonDamageChanged)
	              .SetU32(0, To)
	              .SetU32(1, OldTo)
	              .SetU32(2, OldTo + OldFrom)
	              .SetU32(3, 1));
}

void FSimulation::DropDisplacedItems(uint32 Type)
{
	// For the other damage types the positions are not even revalidated, because the first test
	// short-circuits the call.
	if ((Type != Weakened && Type != Disabled) || !RevalidateItemPositions(*Db, RunState, ScratchGrid))
	{
		return;
	}
	const WagonsRow* Wagon = FindRow(Db->Wagons, RunState.Wagon);
	if (GetCurrentState() == EGameState::Event && bDroppedItemEvents && Wagon)
	{
		std::vector<FPendingEvent> Requests;
		std::vector<FInventoryEntry>& Inventory = RunState.Inventory;
		// Index advances by hand: after an erase it stays put, as the loop counts on the next
		// entry having moved into that place.
		for (size_t Index = 0; Index < Inventory.size();)
		{
			const FInventoryEntry Entry = Inventory[Index];
			// The complement turns a displaced entry's stored position back into its cell: -1
			// gives 0 and -3 gives 2. A stored 2 gives -3 and fails the range check.
			const int32 CellX = ~Entry.X;
			const int32 CellY = ~Entry.Y;
			const ItemsRow* Row = FindRow(Db->Items, Entry.Item);
			if (Entry.IsPlaced() || CellX < 0 || CellY < 0 || CellX >= Wagon->Width || CellY >= Wagon->Height || !Row)
			{
				++Index;
				continue;
			}
			const FPendingEvent Request{uint32(Row->DroppedEvent), ItemEventTrigger, 0, GridCellEventSource,
			                            uint32(CellX), uint32(CellY)};
			if (!IsEventAvailable(Request))
			{
				++Index;
				continue;
			}
			NoteItemDropped(*Db, RunState, Entry.Item);
			Requests.push_back(Request);
			// Without this flag the item stays in the inventory, still displaced, although its
			// event has been requested.
			if (Row->DestroyOnDroppedEvent)
			{
				PostInventoryUpdate(Entry.Item, -Entry.Count);
				EraseInventoryEntry(RunState, int32(Index));
				continue;
			}
			++Index;
		}
		// The events run only after the walk, since one that changed the inventory would upset
		// Index and the loop's bounds.
		for (const FPendingEvent& Request : Requests)
		{
			RunNestedEvent(Request);
		}
	}
	NoteUnpackedInventoryChanged();
}
