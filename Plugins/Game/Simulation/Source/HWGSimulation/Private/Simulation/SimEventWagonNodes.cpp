// Node rules of the wagon and its oxen: the team and its exhaustion, breakdowns, damage to the wagon's cells and
// their repair, grease and the wagon's visibility.

#include "SimEventNodeRules.h"

#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "SimRows.h"
#include "Simulation/SimInventory.h"
#include "Simulation/SimWagon.h"

#include <algorithm>
#include <array>

using namespace EventNodes;

namespace
{
	constexpr uint32 NoDamage = uint32(EWagonDamageType::None);
	constexpr uint32 Weakened = uint32(EWagonDamageType::Weakened);
	constexpr uint32 Exposed = uint32(EWagonDamageType::Exposed);
	constexpr uint32 Disabled = uint32(EWagonDamageType::Disabled);

	// Works in 64 bits so that a subtraction below zero ends at 0: a result of -3 gives 0, where a
	// plain cast to uint32 would give 4294967293. Results above the uint32 range stop at its
	// maximum.
	uint32 NotBelowZero(int64 V)
	{
		return uint32(std::clamp<int64>(V, 0, UINT32_MAX));
	}

	// The order Weakened, Exposed, Disabled is relied on by ExecuteRepairWagon, which turns an
	// index back into a damage type as Weakened + Kind. The three enum values must therefore stay
	// consecutive and in this order.
	std::array<uint32, 3> CountDamage(const FSimRunState& State)
	{
		return {CountWagonSlotsWithDamage(State, Weakened), CountWagonSlotsWithDamage(State, Exposed),
		        CountWagonSlotsWithDamage(State, Disabled)};
	}
}

bool ExecuteSetOxen(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FSetOxenNode Oxen = Node.Get<FSetOxenNode>();
	FSimRunState& State = *C.State;
	// The node changes either the exhausted oxen or the whole team, and the update is combined
	// with the count that it will replace.
	const uint32 Base = Oxen.IsExhaustion ? State.OxenExhaustedCount : State.OxenCount;
	const uint32 New = NotBelowZero(CombineWholeUpdate(Oxen.Type, Base, int32(Value(C, Oxen.Value))));
	if (Oxen.IsExhaustion)
	{
		C.Simulation->SetOxenExhausted(New);
	}
	else
	{
		C.Simulation->SetOxenCount(New, Oxen.IsDeathRemove != 0);
	}
	return GoNext(C, Node);
}

bool ExecuteSetBrokenDown(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	FSimRunState& State = *C.State;
	const uint32 Old = State.BrokenDown.State;
	const uint32 New = Node.Get<FSetBrokenDownNode>().State;
	constexpr uint32 None = uint32(EBreakDown::None);
	// One breakdown never turns into another: only a repair or a breakdown of a whole wagon changes the state.
	if ((Old != None && New != None) || Old == New || !State.bBreakdownsAllowed ||
	    HasModifier(C, uint32(EContractModifierType::DisableWagonBreakdowns)))
	{
		return GoNext(C, Node);
	}
	// A repair takes this path too, so the start day and the recovery days are written again even
	// when New is None. Seconds count within the year, so the division gives a day of the year.
	State.BrokenDown = {New, int32(State.DateTime.Seconds / SecondsPerDay), C.GameDB->Globals.BrokenDownRecoverDays};
	if (New != None)
	{
		++State.BreakdownCount;
		++State.BreakdownsThisSession;
	}
	C.Simulation->PostEvent(FSimEvent(ESimEventType::BreakDownChanged).SetU32(0, Old).SetU32(1, New));
	return GoNext(C, Node);
}

bool ExecuteDamageWagon(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FDamageWagonNode Damage = Node.Get<FDamageWagonNode>();
	const int32 Count = int32(Value(C, Damage.SlotCount));
	// A count below 1 must stop here: cast to uint32, a negative count would become a huge number
	// of cells.
	if (Count >= 1 && Damage.Type != NoDamage)
	{
		const FPendingEvent& Request = C.Instance->Request;
		// The request's source is a cell only when a grid cell raised the event. Otherwise both
		// values go out as -1, even if the node asks for focused damage.
		const bool bFocus = Damage.IsFocused && Request.SourceKind == GridCellEventSource;
		C.Simulation->DamageWagon(Damage.Type, uint32(Count), Damage.IsGrouped != 0,
		                          bFocus ? int32(Request.Source) : -1, bFocus ? int32(Request.SourceExtra) : -1);
	}
	return GoNext(C, Node);
}

bool ExecuteRepairWagon(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FRepairWagonNode Repair = Node.Get<FRepairWagonNode>();
	const int32 Count = int32(Value(C, Repair.SlotCount));
	if (Count < 1)
	{
		return GoNext(C, Node);
	}
	FSimRunState& State = *C.State;
	const std::array<uint32, 3> Before = CountDamage(State);
	// Each turn clears one cell chosen at random among those that still qualify, so a repaired
	// cell cannot be picked twice. The loop ends early once no candidate is left.
	for (int32 Turn = 0; Turn < Count; ++Turn)
	{
		int32 Pick = -1;
		int32 Seen = 0;
		for (size_t Cell = 0; Cell < State.WagonDamage.size(); ++Cell)
		{
			const uint32 Slot = State.WagonDamage[Cell];
			// A node with a type repairs exactly that type, Disabled included. Without a type it
			// takes damaged cells but leaves Disabled ones alone.
			const bool bCandidate = Repair.bHasType ? Slot == Repair.Type : Slot != NoDamage && Slot != Disabled;
			if (bCandidate)
			{
				// One pass picks without first collecting the candidates: a later one may replace
				// the earlier pick. Every candidate costs one draw from the run's random stream,
				// so with three weakened cells and Count 2 the turns draw three times and then
				// twice. Changing the number of draws shifts later random results.
				if (State.Random.RandomRange(0, Seen) == 0)
				{
					Pick = int32(Cell);
				}
				++Seen;
			}
		}
		if (Pick < 0)
		{
			break;
		}
		State.WagonDamage[size_t(Pick)] = NoDamage;
	}
	const std::array<uint32, 3> After = CountDamage(State);
	// Events go out after all turns, at most one for each damage type. Going from two Weakened
	// cells to none posts a single event with 2 and 0.
	for (uint32 Kind = 0; Kind < 3; ++Kind)
	{
		if (Before[Kind] != After[Kind])
		{
			C.Simulation->PostEvent(FSimEvent(ESimEventType::WagonDamageChanged)
			                            .SetU32(0, Weakened + Kind)
			                            .SetU32(1, Before[Kind])
			                            .SetU32(2, After[Kind])
			                            .SetU32(3, 1));
		}
	}
	return GoNext(C, Node);
}

bool ExecuteDamageExposedSlots(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	C.Simulation->ChangeWagonSlotTypes(Exposed, Weakened);
	return GoNext(C, Node);
}

bool ExecuteSetWagonGrease(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FSetWagonGreaseNode Grease = Node.Get<FSetWagonGreaseNode>();
	FSimRunState& State = *C.State;
	const uint32 Old = State.WagonGreaseDays;
	const uint32 New = NotBelowZero(CombineWholeUpdate(Grease.Type, Old, int32(Value(C, Grease.Value))));
	State.WagonGreaseDays = New;
	// Going from 0 to 3 days posts the start event and then the change event. Going from 3 to 5,
	// or from 3 to 0, posts only the change.
	if (Old == 0 && New >= 1)
	{
		C.Simulation->PostEvent(FSimEvent(ESimEventType::WagonGreaseStart));
	}
	if (New != Old)
	{
		C.Simulation->PostEvent(FSimEvent(ESimEventType::WagonGreaseDaysRemainingChanged));
	}
	return GoNext(C, Node);
}

bool ExecuteSetWagonVisibility(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	// The run state keeps no visibility flag here; the posted event is the whole effect.
	C.Simulation->PostEvent(
	    FSimEvent(ESimEventType::SetWagonVisibility).SetByte(0, 0, Node.Get<FSetWagonVisibilityNode>().IsVisible));
	return GoNext(C, Node);
}
