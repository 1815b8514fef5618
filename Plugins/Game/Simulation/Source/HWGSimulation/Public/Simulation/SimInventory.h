#pragma once

// The party's goods: inventory entries placed in the wagon's grid, their counts, and the wagon's damaged cells.
// The rules that post events are FSimulation members (Simulation.h); these are the plain ones over the database and
// the run state. Every erasure of an inventory entry goes through EraseInventoryEntry.

#include "Core/CoreTypes.h"
#include "GameDB/InventoryGrid.h"

#include <vector>

struct GameDB;
struct FInventoryEntry;
struct FSimRunSaveData;
struct FSimRunState;

/** Trigger types of the event requests the goods rules build. */
constexpr uint32 ItemEventTrigger = 7;
constexpr uint32 GoldFeverEventTrigger = 26;
/** Source kind of a request raised by an inventory grid cell. */
constexpr uint32 GridCellEventSource = 4;

/**
 * The wagon's grid with its unusable cells set: in the Shop state with a shop wagon chosen, that wagon's weakened
 * and disabled cells from WagonGrids; otherwise the run wagon's Weakened and Disabled damage cells.
 */
void BuildWagonGrid(const GameDB& Db, const FSimRunState& Run, FInventoryGrid& Grid);
/** BuildWagonGrid, then every placed inventory entry (and, in the Shop state, cart entry) but the two skipped; -1
 * skips nothing. */
void FillInventoryGrid(const GameDB& Db, const FSimRunState& Run, FInventoryGrid& Grid, int32 SkipInventoryIndex,
                       int32 SkipCartIndex);
/**
 * Rebuilds the grid from the wagon and keeps each placed entry that still fits; one that does not is displaced, to
 * the complement of its position (to (-999, -999) in the Shop state, cart entries too). True when any was.
 */
bool RevalidateItemPositions(const GameDB& Db, FSimRunState& Run, FInventoryGrid& Grid);

/** The shape of an Items row, or nullptr for a row or shape out of range. */
const FInventoryGrid* FindItemShape(const GameDB& Db, uint32 Item);

/** The most stacks an inventory holds: far above any wagon's cells, so only a runaway count meets it. */
constexpr uint32 MaxInventoryStacks = 65536;
/**
 * Tops up the item's stacks in list order, then appends new stacks at the first free places of the filled grid
 * (unplaced when none). A stack size below 1 counts as 1. Counts nothing else: goods laid out again keep their
 * tallies. False, with a warning and nothing changed, when the inventory would hold more than MaxInventoryStacks.
 */
bool PackInventoryItem(const GameDB& Db, FInventoryGrid& Grid, FSimRunState& Run, uint32 Item, int32 Count);
/** PackInventoryItem for goods new to the run: gold also feeds the gold-fever counters and the session's gold. */
bool AddInventoryItem(const GameDB& Db, FInventoryGrid& Grid, FSimRunState& Run, uint32 Item, int32 Count);
/** An item that hit the ground and set off its dropped event: nitro counts as a drop and as the session's mishap. */
void NoteItemDropped(const GameDB& Db, FSimRunState& Run, uint32 Item);
/**
 * Removes entry Index, keeping the priority-food position on the entry it named: down by one above Index, -1 at
 * it. False for an index out of range.
 */
bool EraseInventoryEntry(FSimRunSaveData& Run, int32 Index);

int32 CountInventoryItem(const std::vector<FInventoryEntry>& Entries, uint32 Item);
int32 CountInventoryItemsOfType(const GameDB& Db, const FSimRunSaveData& Run, uint32 ItemType);
