// River crossings: the river on the day, the chances of fording and caulking, and the attempts.

#include "Simulation/SimRiver.h"

#include "GameDB/GameDB.h"
#include "GameDB/GameDBLookups.h"
#include "SimRows.h"
#include "Simulation/SimInventory.h"
#include "Simulation/SimMath.h"
#include "Simulation/SimRunState.h"
#include "Simulation/SimWagon.h"

#include <algorithm>

namespace
{

	// Falls back to one shared default row when the index is outside the table, so callers can
	// read fields without a null check.
	const RiverCrossingsRow& CrossingRow(const GameDB& Db, uint32 Row)
	{
		static const RiverCrossingsRow Empty;
		const RiverCrossingsRow* Found = FindRow(Db.RiverCrossings, Row);
		return Found ? *Found : Empty;
	}

	// Value over Max held to [0, 1]; a maximum of 0 counts as a ratio of 0 rather than an infinity.
	float Normalised(float Value, float Max)
	{
		return Max != 0.0f ? std::clamp(Value / Max, 0.0f, 1.0f) : 0.0f;
	}

	// Each admitted row whose depth clip holds wins in proportion to its weight; 1 (tip over, overturn) when none.
	template <typename Row, typename Admit>
	int32 PickFailure(const std::vector<Row>& Filters, const FRiverCrossingInfo& River, FSimRandom& Random, Admit&& IsAdmitted)
	{
		const float DN = River.NormalisedDepth();
		const float WN = River.NormalisedWidth();
		const float CN = River.NormalisedCurrent();
		int32 Outcome = 1;
		float Total = 0.0f;
		for (const Row& Filter : Filters)
		{
			// The clip range includes both ends. A skipped row adds nothing to Total and uses no
			// random draw.
			if (!IsAdmitted(Filter.Outcome) || !(Filter.ClipDepthMin <= DN && DN <= Filter.ClipDepthMax))
			{
				continue;
			}
			// Each bias slides linearly from its Min to its Max as the ratio goes from 0 to 1.
			// With WN at 0.25, BiasWidthMin 4 and BiasWidthMax 8, the width adds 0.75 * 4 + 0.25 *
			// 8 = 5.
			const float Weight = Filter.Base + ((1.0f - WN) * Filter.BiasWidthMin + WN * Filter.BiasWidthMax) +
			                     ((1.0f - DN) * Filter.BiasDepthMin + DN * Filter.BiasDepthMax) +
			                     ((1.0f - CN) * Filter.BiasCurrentMin + CN * Filter.BiasCurrentMax);
			Total += Weight;
			// One pass is enough because a later row replaces the earlier winner with chance
			// Weight / Total so far. With weights 2 and 6 the first row wins at once, then the
			// second takes over when 6 >= 8 * draw, which is three times in four. A zero weight is
			// tested first and spends no draw.
			if (Weight != 0.0f && Weight >= Total * Random.NextFloat())
			{
				Outcome = Filter.Outcome;
			}
		}
		return Outcome;
	}
}

// OutId is written on both paths. The 0 left by a miss is also a valid row index, so only the
// return value tells the two apart.
bool LookupRiverCrossingId(const GameDB& Db, uint32 Location, uint32 Section, uint32& OutId)
{
	uint32 Row = 0;
	if (!FindLocationRiverCrossingsRowIndex(Db, Location, Section, Row))
	{
		OutId = 0;
		return false;
	}
	OutId = uint32(Db.LocationRiverCrossings[Row].RiverCrossing);
	return true;
}

// Depth and current fall in a straight line from their maximum on the day of arrival to their
// minimum after MaxWaitDays. The day's noise is then added, and the width is derived from the
// noisy depth.
FRiverCrossingInfo::FRiverCrossingInfo(const GameDB& InDb, const FSimRunState& InRun) : Db(InDb), Run(InRun)
{
	LookupRiverCrossingId(Db, Run.Location, Run.RiverSection, RiverCrossing);
	const uint32 Today = Run.DateTime.Seconds / SecondsPerDay;
	// The noise is the day's own: every calculator built today draws the same two values.
	FSimRandom DayNoise(Today);
	// A signed difference: an arrival before New Year lies below the new year's first day.
	const int32 Waited = int32(Today - Run.LocationArriveDay);
	DaysWaited = Waited > 0 ? uint32(Waited) : 0;
	const RiverCrossingsRow& Row = CrossingRow(Db, RiverCrossing);
	const float Days = float(DaysWaited);
	// The strict test also keeps a MaxWaitDays of 0 away from the division below, since Days is
	// never negative.
	if (Row.MaxWaitDays > Days)
	{
		// With MaxWaitDays 4, one day waited, DepthMax 10 and DepthMin 2, T is 0.25 and the depth
		// is 7.5 + 0.5 = 8.
		const float T = Days / Row.MaxWaitDays;
		Depth = (1.0f - T) * Row.DepthMax + T * Row.DepthMin;
		Current = (1.0f - T) * Row.CurrentMax + T * Row.CurrentMin;
	}
	else
	{
		Depth = Row.DepthMin;
		Current = Row.CurrentMin;
	}
	// Subtracting 0.5 centres the noise, so a DepthNoise of 2 moves the depth by at most 1 either
	// way. Depth must draw before current, or the two would swap their values for the day.
	Depth += (DayNoise.NextFloat() - 0.5f) * Row.DepthNoise;
	Current += (DayNoise.NextFloat() - 0.5f) * Row.CurrentNoise;
	// A river whose depth never varies has no width range to move along: it keeps its narrowest.
	const float Range = Row.DepthMax - Row.DepthMin;
	const float M = Range != 0.0f ? (Depth - Row.DepthMin) / Range : 0.0f;
	// M is not clamped, so noise that pushes the depth past its range pushes the width past its
	// own as well. A depth of 8 between 2 and 10 gives M = 0.75, and widths of 20 to 100 then give
	// 80.
	Width = Row.WidthMax * M + Row.WidthMin * (1.0f - M);
}

// Adds up five shares, each a percentage turned into a fraction and scaled by how well its
// condition is met. Scratch is only a work area: its former content is lost.
FRiverCrossingChance FRiverCrossingInfo::ComputeChance(FInventoryGrid& Scratch, float SuccessPercent,
                                                       float WaitPercent, float DamagePercent, float PeltPercent,
                                                       float UnpackPercent) const
{
	const RiverCrossingsRow& Row = CrossingRow(Db, RiverCrossing);
	FRiverCrossingChance Chance;
	Chance.Base = SuccessPercent / 100.0f;
	Chance.Wait = WaitPercent / 100.0f;
	// Once MaxWaitDays have passed the share counts in full. Before that, one day out of four
	// earns a quarter of it.
	if (Row.MaxWaitDays > float(DaysWaited))
	{
		Chance.Wait *= float(DaysWaited) / Row.MaxWaitDays;
	}
	Chance.Damage = DamagePercent / 100.0f;
	const uint32 Damaged = CountDamagedWagonSlots(Run);
	const WagonsRow* Wagon = FindRow(Db.Wagons, Run.Wagon);
	const int32 Limit = Wagon ? Wagon->SlotDamageLimit : 0;
	// Damage takes away from this share: 2 damaged slots against a limit of 8 leave 0.75 of it,
	// and 8 or more leave nothing. With no wagon row or no limit the share stays whole.
	if (Damaged > 0 && Limit > 0)
	{
		Chance.Damage *= 1.0f - std::min(float(Damaged) / float(Limit), 1.0f);
	}
	Chance.Pelts = PeltPercent / 100.0f;
	// Pelts earn the share in proportion up to MaxPelts, so 3 out of 12 give a quarter, and any
	// beyond that add nothing.
	if (int64(Run.RiverPelts) < Row.MaxPelts)
	{
		Chance.Pelts *= float(Run.RiverPelts) / float(Row.MaxPelts);
	}
	Chance.Unpack = UnpackPercent / 100.0f;
	FillInventoryGrid(Db, Run, Scratch, -1, -1);
	const uint32 Cells = uint32(Scratch.Width) * Scratch.Height;
	// The emptier the grid, the larger the share: 6 cells set out of 24 leave 0.75 of it. A grid
	// without cells skips the division and keeps the full share.
	if (Cells > 0)
	{
		Chance.Unpack *= 1.0f - float(std::min(Scratch.CountSet(), Cells)) / float(Cells);
	}
	// Only the total is clamped. The separate shares are returned as computed and may add up to
	// more than 1.
	Chance.Total = std::clamp(Chance.Base + Chance.Wait + Chance.Damage + Chance.Pelts + Chance.Unpack, 0.0f, 1.0f);
	return Chance;
}

FRiverCrossingChance FRiverCrossingInfo::GetFordChance(FInventoryGrid& Scratch) const
{
	const RiverCrossingsRow& Row = CrossingRow(Db, RiverCrossing);
	FRiverCrossingChance Chance = ComputeChance(Scratch, Row.FordSuccessPercent, Row.FordWaitPercent,
	                                            Row.FordDamagePercent, Row.FordPeltPercent, Row.FordUnpackPercent);
	// A depth of exactly FordMaxDepth already rules fording out. Only Total is zeroed, and the
	// five shares keep their values.
	if (Depth >= Db.GlobalRiverCrossing.FordMaxDepth)
	{
		Chance.Total = 0.0f;
	}
	return Chance;
}

// Unlike fording, caulking has no depth limit.
FRiverCrossingChance FRiverCrossingInfo::GetCaulkChance(FInventoryGrid& Scratch) const
{
	const RiverCrossingsRow& Row = CrossingRow(Db, RiverCrossing);
	return ComputeChance(Scratch, Row.CaulkSuccessPercent, Row.CaulkWaitPercent, Row.CaulkDamagePercent,
	                     Row.CaulkPeltPercent, Row.CaulkUnpackPercent);
}

// Takes the first band whose Percent lies above the current's percentage, so the table must be in
// ascending order. With bands at 20, 60 and 100, a current of 30% falls in the second, and so does
// one of exactly 20%.
ERiverCurrents FRiverCrossingInfo::GetCurrentBand() const
{
	const std::vector<RiverCurrentRangesRow>& Bands = Db.RiverCurrentRanges;
	if (Bands.empty())
	{
		return ERiverCurrents::Still;
	}
	const float MaxCurrent = Db.GlobalRiverCrossing.MaxCurrent;
	// Adding 0.5 before the cast rounds a positive percentage to the nearest whole number. A
	// MaxCurrent of 0 counts as 0% instead of dividing by it.
	const int32 Percent = MaxCurrent != 0.0f ? SaturatingCast<int32>(Current / MaxCurrent * 100.0f + 0.5f) : 0;
	// Compared unsigned: a negative percentage lands in the last band.
	for (const RiverCurrentRangesRow& Band : Bands)
	{
		if (uint32(Band.Percent) > uint32(Percent))
		{
			return ERiverCurrents(Band.Current);
		}
	}
	return ERiverCurrents(Bands.back().Current);
}

float FRiverCrossingInfo::NormalisedDepth() const
{
	return Normalised(Depth, Db.GlobalRiverCrossing.MaxDepth);
}

float FRiverCrossingInfo::NormalisedWidth() const
{
	return Normalised(Width, Db.GlobalRiverCrossing.MaxWidth);
}

float FRiverCrossingInfo::NormalisedCurrent() const
{
	return Normalised(Current, Db.GlobalRiverCrossing.MaxCurrent);
}

// The chance comes from the run this object was built on, while the random draws and the recorded
// attempt go to InRun. Success is recorded first and overwritten only when the roll fails.
ERiverFordOutcomes FRiverCrossingInfo::AttemptFord(FInventoryGrid& Scratch, FSimRunState& InRun) const
{
	InRun.RiverAttemptType = uint32(ERiverTravelType::Ford);
	InRun.RiverAttemptOutcome = uint32(ERiverFordOutcomes::Success);
	const RiverCrossingsRow& Row = CrossingRow(Db, RiverCrossing);
	const FRiverCrossingChance Chance = ComputeChance(Scratch, Row.FordSuccessPercent, Row.FordWaitPercent,
	                                                  Row.FordDamagePercent, Row.FordPeltPercent, Row.FordUnpackPercent);
	// The test for a total above 0 matters because a draw of 0 would otherwise pass a chance of 0.
	// When the river is too deep or the chance is 0, no success roll is drawn and the generator
	// goes straight to the choice of failure.
	if (Depth < Db.GlobalRiverCrossing.FordMaxDepth && Chance.Total > 0.0f && Chance.Total >= InRun.Random.Random2RN())
	{
		return ERiverFordOutcomes::Success;
	}
	const int32 Outcome = PickFailure(Db.RiverFordFilters, *this, InRun.Random,
	                                  [](int32 Kind) { return Kind != int32(ERiverFordOutcomes::Success); });
	InRun.RiverAttemptOutcome = uint32(Outcome);
	return ERiverFordOutcomes(Outcome);
}

// Follows the same steps as AttemptFord, but without a depth test and with its own table of
// failures.
ERiverCaulkOutcomes FRiverCrossingInfo::AttemptCaulk(FInventoryGrid& Scratch, FSimRunState& InRun) const
{
	InRun.RiverAttemptType = uint32(ERiverTravelType::Caulk);
	InRun.RiverAttemptOutcome = uint32(ERiverCaulkOutcomes::Success);
	const FRiverCrossingChance Chance = GetCaulkChance(Scratch);
	if (Chance.Total > 0.0f && Chance.Total >= InRun.Random.Random2RN())
	{
		return ERiverCaulkOutcomes::Success;
	}
	const bool bDamaged = CountDamagedWagonSlots(InRun) > 0;
	// Sinking is admitted only when at least one wagon slot is damaged. An undamaged wagon that
	// fails gets one of the other outcomes.
	const int32 Outcome = PickFailure(Db.RiverCaulkFilters, *this, InRun.Random, [bDamaged](int32 Kind) {
		return Kind != int32(ERiverCaulkOutcomes::Success) && (bDamaged || Kind != int32(ERiverCaulkOutcomes::Sink));
	});
	InRun.RiverAttemptOutcome = uint32(Outcome);
	return ERiverCaulkOutcomes(Outcome);
}
