#pragma once

// A river crossing at the party's location: the river's depth, width and current on the day (falling from its
// maximum towards its minimum while the party waits, with a noise fixed for the day), the success chances of fording
// and of caulking the wagon, and the two attempts.

#include "Core/CoreTypes.h"
#include "GameDB/GameDBEnums.h"

struct GameDB;
struct FInventoryGrid;
struct FSimRunState;

enum class ERiverTravelType : uint32
{
	None = 0,
	Ford = 1,
	Caulk = 2,
	Ferry = 3,
};

/** The RiverCrossings row of a location's section; false and 0 when the location has none. */
bool LookupRiverCrossingId(const GameDB& Db, uint32 Location, uint32 Section, uint32& OutId);

/** A success chance and its five parts, each a fraction; Total is their sum held to [0, 1]. */
struct FRiverCrossingChance
{
	float Base = 0.0f;
	float Wait = 0.0f;
	float Damage = 0.0f;
	float Pelts = 0.0f;
	float Unpack = 0.0f;
	float Total = 0.0f;
};

/** Built on the stack for one question and never stored; it reads the run state it was built over. */
struct FRiverCrossingInfo
{
	uint32 RiverCrossing = 0; // RiverCrossings row; 0 when the location has none
	float Depth = 0.0f;
	float Width = 0.0f;
	float Current = 0.0f;
	uint32 DaysWaited = 0;
	const GameDB& Db;
	const FSimRunState& Run;

	/** The river at the run's location and section today; the run's own generator is not touched. */
	FRiverCrossingInfo(const GameDB& InDb, const FSimRunState& InRun);

	/** The five parts from their percentages; Scratch is overwritten with the filled wagon grid. */
	FRiverCrossingChance ComputeChance(FInventoryGrid& Scratch, float SuccessPercent, float WaitPercent,
	                                   float DamagePercent, float PeltPercent, float UnpackPercent) const;
	/** No chance at all once the river is FordMaxDepth deep. */
	FRiverCrossingChance GetFordChance(FInventoryGrid& Scratch) const;
	FRiverCrossingChance GetCaulkChance(FInventoryGrid& Scratch) const;
	/** The band of the current as a percentage of MaxCurrent; Still when the table has no bands. */
	ERiverCurrents GetCurrentBand() const;

	/** Records the attempt in InRun, the state it was built over, and draws from its generator. */
	ERiverFordOutcomes AttemptFord(FInventoryGrid& Scratch, FSimRunState& InRun) const;
	/** As AttemptFord; an undamaged wagon can overturn but never sinks. */
	ERiverCaulkOutcomes AttemptCaulk(FInventoryGrid& Scratch, FSimRunState& InRun) const;

	/** The river's values over the crossing table's maxima, each held to [0, 1]; a maximum of 0 gives 0. */
	float NormalisedDepth() const;
	float NormalisedWidth() const;
	float NormalisedCurrent() const;
};
