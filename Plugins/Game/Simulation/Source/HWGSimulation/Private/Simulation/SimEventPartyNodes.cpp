// Node rules that act on the party and its journey: stats, status effects, leaving and rejoining, resting and trait
// effects, the event's NPCs, pace, rations and eating. Each goes through the party and needs rules of FSimulation.

#include "SimEventNodeRules.h"

#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBLookups.h"
#include "Simulation/SimMath.h"
#include "SimRows.h"

#include <algorithm>
#include <cstdint>

using namespace EventNodes;

namespace
{
	// Four bits of a 32-bit character mask belong to the party, which leaves 28 for NPCs. A higher
	// limit would push AddNpc's shift past the mask.
	constexpr size_t MaxEventNpcs = 28;
	// Heal types in ExecuteStatusHeal; a type that is neither of these uses the doctor's
	// percentage.
	constexpr uint32 HealMedicine = 0, HealRemedy = 1;

	/** Each party slot the mask selects whose member exists, whether or not present. */
	template <typename F>
	void ForEachSelected(const FEventNodeContext& C, uint32 Mask, F&& Fn)
	{
		// Bits from 4 upwards stand for event NPCs and are passed over here.
		for (uint32 Slot = 0; Slot < 4 && Slot < C.State->Characters.size(); ++Slot)
		{
			if ((Mask & (1u << Slot)) != 0)
			{
				Fn(Slot);
			}
		}
	}

	/** Sets an effect's days left to Days; an effect that did not grow has its chance value reset. */
	void SetEffectDays(const FEventNodeContext& C, uint32 Slot, uint32 Effect, float Days)
	{
		FStatusEffectSlot& Held = C.State->Characters[Slot].StatusEffects[Effect];
		// Compared before the simulation call, while the old duration is still there. With 3 days
		// left, a new value of 3 or 2 resets the chance, and 5 keeps it.
		if (Held.DaysRemaining >= Days)
		{
			Held.ChanceValue = 0.0f;
		}
		C.Simulation->SetStatusEffectDuration(Slot, Effect, Days);
	}

	/** The NPC's bit in character masks once it joins the list, or 0 when the list is full. */
	int32 AddNpc(const FEventNodeContext& C, uint32 Visual)
	{
		std::vector<uint32>& Npcs = C.Instance->NpcList;
		if (Npcs.size() >= MaxEventNpcs)
		{
			return 0;
		}
		Npcs.push_back(Visual);
		// The first NPC gets bit 4 (16), the second bit 5 (32), and the 28th bit 31. The bit
		// follows from the list position, so entries must not be moved or removed while script
		// locals still hold such masks.
		return int32(1u << (4 + Npcs.size() - 1));
	}
}

bool ExecuteSetStat(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FSetStatNode Set = Node.Get<FSetStatNode>();
	const GameDB& Db = *C.GameDB;
	// Must come before the stat indexes the member arrays.
	if (Set.Stat >= SimStatCount)
	{
		return GoNext(C, Node);
	}
	ForEachSelectedActive(C, Value(C, Set.Character), [&](uint32 Slot) {
		const FPartyMember& Member = C.State->Characters[Slot];
		const float Base = Set.IsStatMax ? Member.StatMax[Set.Stat] : Member.Stats[Set.Stat];
		// Evaluated for each member in turn, so a function with a random result can give each one
		// a different amount.
		const float Combined = CombineUpdate(Set.Type, Base, float(int32(Value(C, Set.Value))));
		// The minimum limits the result, not the change. A stat of 30 reduced by 20 with a minimum
		// of 25 ends at 25, so Delta is -5.
		const float Target = std::max(Combined, float(int32(Value(C, Set.MinimumModifiedValue))));
		// Stat indexes below SimSkillCount count as skills. The test uses the intended target,
		// before trait scales change the delta.
		if (Base < Target && Set.Stat < SimSkillCount)
		{
			C.Simulation->AddAchievementProgress(uint32(Db.GlobalAchievements.SkillsRaisedAchievement), 1);
		}
		float Delta = Target - Base;
		if (!Set.IsStatMax)
		{
			C.Simulation->ApplyStatChange(Slot, Set.Stat, Set.StatChangeType, Delta);
			// Leaves only the lambda; the next selected member is still handled.
			return;
		}
		// Scales of several held traits multiply: a delta of 10 with increase scales 1.5 and 1.2
		// becomes 18. Only rows marked bIsMax apply, as this branch changes the maximum.
		for (const TraitStatAdjustScalesRow& Scale : Db.TraitStatAdjustScales)
		{
			if (Scale.bIsMax && uint32(Scale.Stat) == Set.Stat && Member.HoldsTrait(uint32(Scale.Name)))
			{
				Delta *= Delta > 0.0f ? Scale.IncreaseScale : Scale.DecreaseScale;
			}
		}
		// Takes the new maximum itself, whereas ApplyStatChange above takes a difference.
		C.Simulation->SetStatMax(Slot, Set.Stat, Set.StatChangeType, Member.StatMax[Set.Stat] + Delta);
	});
	return GoNext(C, Node);
}

bool ExecuteRevealStat(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FRevealStatNode Reveal = Node.Get<FRevealStatNode>();
	ForEachSelectedActive(C, Value(C, Reveal.Character),
	                      [&](uint32 Slot) { C.Simulation->RevealStat(Slot, Reveal.Stat); });
	return GoNext(C, Node);
}

bool ExecuteSetStatus(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FSetStatusNode Set = Node.Get<FSetStatusNode>();
	const GameDB& Db = *C.GameDB;
	ForEachSelectedActive(C, Value(C, Set.Character), [&](uint32 Slot) {
		if (Set.bHasStatusType)
		{
			const float V = float(int32(Value(C, Set.Value)));
			// A node that names a status type changes each effect of that type the member already
			// holds, and starts none.
			for (uint32 Effect = 0; Effect < Db.StatusEffects.size(); ++Effect)
			{
				const FPartyMember& Member = C.State->Characters[Slot];
				if (uint32(Db.StatusEffects[Effect].Type) == Set.StatusType && Member.HasStatusEffect(Effect))
				{
					SetEffectDays(C, Slot, Effect, CombineUpdate(Set.Type, Member.StatusEffects[Effect].DaysRemaining, V));
				}
			}
		}
		else if (Set.IsStart)
		{
			// Starting an effect does not read the node's Value or update type.
			C.Simulation->AddStatusEffect(Slot, Set.Status, -1);
		}
		else if (C.State->Characters[Slot].HasStatusEffect(Set.Status))
		{
			// Reached only when the member has the effect, so changing its days cannot start it.
			const float Old = C.State->Characters[Slot].StatusEffects[Set.Status].DaysRemaining;
			SetEffectDays(C, Slot, Set.Status, CombineUpdate(Set.Type, Old, float(int32(Value(C, Set.Value)))));
		}
	});
	return GoNext(C, Node);
}

bool ExecuteStatusHeal(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FStatusHealNode Heal = Node.Get<FStatusHealNode>();
	const GameDB& Db = *C.GameDB;
	// Evaluated once and shared by the selected members; 50 gives a scale of 0.5.
	const float Scale = Scaled(C, Heal.ScalePercent, 100.0f);
	ForEachSelectedActive(C, Value(C, Heal.Character), [&](uint32 Slot) {
		// Healing covers only effects with a row in this table; others are left alone.
		for (const StatusEffectDurationsRow& Row : Db.StatusEffectDurations)
		{
			const uint32 Effect = uint32(Row.Name);
			if (!C.State->Characters[Slot].HasStatusEffect(Effect))
			{
				continue;
			}
			const float Modify = Heal.Type == HealMedicine ? Row.MedicinePercentModify
			                     : Heal.Type == HealRemedy ? Row.RemedyPercentModify
			                                               : Row.DoctorPercentModify;
			// A negative percentage shortens the effect. Scale 1, a maximum of 10 days and -50
			// percent give -5, so 8 days left become 3.
			const float Days = Scale * Row.DayDurationMax * Modify / 100.0f;
			FStatusEffectSlot& Held = C.State->Characters[Slot].StatusEffects[Effect];
			if (Days <= 0.0f)
			{
				Held.ChanceValue = 0.0f;
			}
			// Read from the slot before the duration is written. The sum may be zero or less,
			// which is also what the achievement test below looks for.
			const float NewDays = Held.DaysRemaining + Days;
			C.Simulation->SetStatusEffectDuration(Slot, Effect, NewDays);
			if (Heal.Type == HealMedicine && NewDays <= 0.0f &&
			    Effect == uint32(Db.GlobalAchievementsSettings.CoolDownStatusEffect))
			{
				C.Simulation->AddAchievementProgress(uint32(Db.GlobalAchievements.CoolDown), 1);
			}
		}
	});
	return GoNext(C, Node);
}

bool ExecutePartyAbandon(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FPartyAbandonNode Abandon = Node.Get<FPartyAbandonNode>();
	// Uses the selection that ignores presence, so AbandonMember is also called for selected
	// members who are already away.
	ForEachSelected(C, Value(C, Abandon.Character),
	                [&](uint32 Slot) { C.Simulation->AbandonMember(Slot, int32(Abandon.Reason)); });
	return GoNext(C, Node);
}

bool ExecutePartyRejoin(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	// ForEachSelectedActive would pass over members who are away, the very ones a rejoin is for.
	ForEachSelected(C, Value(C, Node.Get<FCharacterNode>().Character),
	                [&](uint32 Slot) { C.Simulation->RejoinMember(Slot); });
	return GoNext(C, Node);
}

bool ExecuteFinishedResting(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	C.Simulation->PostEvent(FSimEvent(ESimEventType::TryApplyTraitsAfterResting));
	for (FPartyMember& Member : C.State->Characters)
	{
		// Resting repeatedly at one location counts once. Resting elsewhere in between makes the
		// first location count again.
		if (Member.IsActive() && Member.LastRestedLocation != C.State->Location)
		{
			Member.LastRestedLocation = C.State->Location;
			++Member.RestCounterForRelaxedTrait;
			++Member.RestCounterForLuckyTrait;
		}
	}
	return GoNext(C, Node);
}

bool ExecuteApplyTraitEffect(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FTraitNode Trait = Node.Get<FTraitNode>();
	ForEachSelectedActive(C, Value(C, Trait.Character), [&](uint32 Slot) {
		if (C.State->Characters[Slot].HoldsTrait(Trait.Trait))
		{
			C.Simulation->PostEvent(FSimEvent(ESimEventType::TryApplyTraitEffect).SetU32(0, Slot).SetU32(1, Trait.Trait));
		}
	});
	return GoNext(C, Node);
}

bool ExecuteAddEventNPC(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FAddEventNPCNode Add = Node.Get<FAddEventNPCNode>();
	// Without a valid local no NPC is added, as there would be nowhere to keep its mask.
	if (HasLocal(C, Add.VariableName))
	{
		// Read before AddNpc, because adding the 28th NPC fills the list, and a later test would
		// suppress the post for that NPC.
		const bool bFull = C.Instance->NpcList.size() >= MaxEventNpcs;
		SetLocal(C, Add.VariableName, AddNpc(C, Add.Visual));
		if (!bFull)
		{
			C.Simulation->PostEvent(FSimEvent(Node.Type == uint32(EEventNodeType::AddEventNPCInstant)
			                                      ? ESimEventType::AddNPCInstant
			                                      : ESimEventType::AddNPCModel));
		}
	}
	return GoNext(C, Node);
}

bool ExecuteAddLocationNPC(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FAddLocationNPCNode Add = Node.Get<FAddLocationNPCNode>();
	if (!HasLocal(C, Add.VariableName))
	{
		return GoNext(C, Node);
	}
	const std::vector<std::string>& Strings = EventsOf(C).Strings;
	const std::vector<LocationNPCsRow>& Rows = C.GameDB->LocationNPCs;
	const int32 Year = int32(C.State->DateTime.Year);
	// Stays 0 when no row matches or the NPC list is full.
	int32 Bit = 0;
	// The first row that matches location, year and name wins; the year limits are inclusive.
	for (uint32 Row = 0; Row < Rows.size() && C.Instance->NpcList.size() < MaxEventNpcs; ++Row)
	{
		const LocationNPCsRow& Npc = Rows[Row];
		if (uint32(Npc.Location) == C.State->Location && Year >= Npc.StartYear && Year <= Npc.EndYear &&
		    Add.Name < Strings.size() && Npc.Name == Strings[Add.Name])
		{
			Bit = AddNpc(C, uint32(Npc.Visual));
			C.Simulation->PostEvent(FSimEvent(ESimEventType::AddLocationNPC).SetU32(0, Row));
			break;
		}
	}
	// Written even without a match, so that a mask from an earlier node does not remain in the
	// local.
	SetLocal(C, Add.VariableName, Bit);
	return GoNext(C, Node);
}

bool ExecuteSetPace(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	uint32 Row = 0;
	// Sets the pace to come, not TravelPace. ExecuteAddTime reads NextPace for the start of the
	// following day. An unknown value leaves it unchanged.
	if (FindPacesRowIndex(*C.GameDB, Node.Get<FEnumValueNode>().Value, Row))
	{
		C.State->NextPace = Row;
	}
	return GoNext(C, Node);
}

bool ExecuteSetRations(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	uint32 Row = 0;
	if (FindRationsRowIndex(*C.GameDB, Node.Get<FEnumValueNode>().Value, Row))
	{
		C.State->Ration = Row;
	}
	return GoNext(C, Node);
}

bool ExecuteConsumeFood(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FConsumeFoodNode Eat = Node.Get<FConsumeFoodNode>();
	const int32 Amount = int32(Value(C, Eat.Amount));
	if (Amount < 1)
	{
		return GoNext(C, Node);
	}
	int64 Food = Amount;
	if (Eat.InDays)
	{
		uint32 Ration = C.State->Ration;
		// A ration named by the node applies to this meal only, as State.Ration is not written. An
		// unknown one means nothing is eaten.
		if (Eat.bHasRationType && !FindRationsRowIndex(*C.GameDB, Eat.RationType, Ration))
		{
			return GoNext(C, Node);
		}
		// Amount counts days here. Two days for a party size of 4 at 3 food a day, with a ration
		// scale of 50 percent, come to 12.
		if (Eat.bHasPartySize)
		{
			const RationsRow* Row = FindRow(C.GameDB->Rations, Ration);
			float Scale = 1.0f;
			const FActiveContractModifier* Modifier =
			    C.State->ContractConfig.FindModifier(uint32(EContractModifierType::RationScale));
			if (Modifier != nullptr && !Modifier->NumericParams.empty())
			{
				Scale = float(Modifier->NumericParams[0]) / 100.0f;
			}
			const double PerDay = Row != nullptr ? double(std::max(Row->FoodPerDay, 0)) : 0.0;
			// Multiplied as double and saturated, so extreme values cannot overflow. A negative
			// party size gives a negative total, which the test below drops.
			Food = SaturatingCast<int64>(double(Amount) * double(int32(Value(C, Eat.PartySize))) * PerDay * Scale);
		}
		else
		{
			Food = int64(Amount) * int64(C.Simulation->GetDailyFoodNeed(Ration));
		}
	}
	if (Food >= 1)
	{
		float Restore = 0.0f, Gain = 0.0f;
		// Capped before the narrowing cast, which would otherwise wrap. Restore and Gain are
		// outputs this rule does not use.
		C.Simulation->ConsumeFood(uint32(std::min<int64>(Food, UINT32_MAX)), Restore, Gain);
	}
	return GoNext(C, Node);
}

bool ExecuteAddTime(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FAddTimeNode Add = Node.Get<FAddTimeNode>();
	const GameDB& Db = *C.GameDB;
	FSimRunState& State = *C.State;
	// Held as int64 so that the hours times 3600 cannot overflow.
	const int64 Hours = int32(Value(C, Add.Value));
	const int64 Now = State.DateTime.GetTimeOfDay();
	// Start of the travel day in seconds after midnight: 7:30 gives 27000. A pace without a row
	// starts at midnight.
	auto DayStart = [&](uint32 Pace) {
		const PacesRow* Row = FindRow(Db.Paces, Pace);
		return Row == nullptr ? int64(0) : int64(Row->StartHour) * 3600 + int64(Row->StartMinute) * 60;
	};
	// EAddTimeType
	constexpr uint32 AddHours = 0, SetHour = 1, DayStartOffset = 2;
	int64 Seconds = 0;
	switch (Add.Type)
	{
	case AddHours:
		Seconds = Hours >= 1 ? Hours * 3600 : 0;
		break;
	case SetHour:
		// Hours outside 0 to 23 leave Seconds at 0, so no time passes. At 10:00, asking for hour 8
		// skips 22 hours.
		if (Hours >= 0 && Hours <= 23)
		{
			// The next time the clock shows that hour: a full day when it shows it now.
			Seconds = Hours * 3600 > Now ? Hours * 3600 - Now : Hours * 3600 + SecondsPerDay - Now;
		}
		break;
	case DayStartOffset:
	{
		const int64 Offset = Hours >= 1 ? Hours * 3600 : 0;
		// Today's start follows TravelPace, tomorrow's NextPace. With offset 1 and a start at
		// 8:00, 6:00 skips 3 hours. At 20:00, with tomorrow starting at 7:00, it skips 12 hours to
		// 8:00.
		const int64 Start = DayStart(State.TravelPace) + Offset;
		Seconds = Now < Start ? Start - Now : Offset + SecondsPerDay + DayStart(State.NextPace) - Now;
		break;
	}
	default:
		break;
	}
	if (Seconds > 0)
	{
		// The node's control flags apply only during the skip and to the values evaluated for it;
		// the old flags must come back afterwards or they would affect later steps.
		const uint32 SavedFlags = State.ControlFlags;
		State.ControlFlags = Add.ControlFlags;
		const float Transition =
		    Add.bHasOverrideTransitionTime != 0 ? float(int32(Value(C, Add.OverrideTransitionTime))) / 10.0f : -1.0f;
		// TravelTimeOnly counts only for the AddHours type. The last argument packs two flags:
		// AllowDeath adds 256 and RunTravelHygiene adds 1, so both give 257.
		C.Simulation->SkipTime(uint32(std::min<int64>(Seconds, UINT32_MAX)), Value(C, Add.RestGroup), Add.RestOxen != 0,
		                       Add.RunStartDayEvents != 0, Add.RunConsumeRations != 0, Add.RunConsumeStamina != 0,
		                       Add.Type == AddHours && Add.TravelTimeOnly != 0,
		                       float(int32(Value(C, Add.RestScalePercent))) / 100.0f, Transition,
		                       uint32(Add.AllowDeath != 0) * 256 + uint32(Add.RunTravelHygiene != 0));
		State.ControlFlags = SavedFlags;
	}
	// Tested after the skip, which may cost the last members their lives; a lost party ends the
	// event instead of running the next node.
	if (State.IsPartyLost())
	{
		return EndEvent(C);
	}
	return GoNext(C, Node);
}
