#pragma once

// The wagon's cells: each is None, Weakened, Exposed or Disabled (EWagonDamageType). Weakened and Disabled cells hold
// no goods; Weakened and Exposed ones count as damage against the wagon's SlotDamageLimit.

#include "Core/CoreTypes.h"

struct GameDB;
struct FSimRunSaveData;

/** Cells of the run wagon that are Weakened or Exposed. */
uint32 CountDamagedWagonSlots(const FSimRunSaveData& Run);
uint32 CountWagonSlotsWithDamage(const FSimRunSaveData& Run, uint32 DamageType);
/**
 * Sets up to Count None cells of the run wagon to DamageType: the start cell (X, Y) when inside, else a random None
 * cell; the rest scattered at random, or clustered nearest to the last cell set.
 */
void DamageWagonSlots(const GameDB& Db, FSimRunSaveData& Run, uint32 DamageType, uint32 Count, bool bClustered, int32 X,
                      int32 Y);
