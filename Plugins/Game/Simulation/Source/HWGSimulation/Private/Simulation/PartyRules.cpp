/*
 * Applies the rules for party members' stats, traits and status effects, for leaving and
 * rejoining, and for the party's travel condition. Stat writes go through SetStatValue and
 * SetStatMax, which limit the new figure, post an event when its rounded form moves, and then run
 * UpdateExhaustionAndForlorn. That check can start or end effects, which change stats again, so
 * these methods call each other recursively; StartingEffects and the early returns on unchanged
 * values end the loops. AdvanceStatusEffectsOneDay drives the daily pass: it ages effects first,
 * then handles illness, contagion and despair. Random draws share RunState.Random, so adding,
 * skipping or reordering one shifts the results of those after it.
 */
#include "Simulation/Simulation.h"

#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBLookups.h"
#include "SimRows.h"
#include "Simulation/SimMath.h"
#include "Simulation/SimParty.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace
{
	constexpr uint32 TriggerPartyDeath = 22;   // EEventTriggerType
	constexpr uint32 TriggerPartyAbandon = 23;
	constexpr uint32 TriggerPartyRejoin = 24;
	constexpr uint32 IllnessType = 2;          // EStatusEffectTypes::Illness
	constexpr uint32 TraitZoologist = 26;      // ETraits
	constexpr uint32 TraitResilient = 33;


	// Rounding up means a member with 0.2 health still shows 1; the figure reaches 0 only when the
	// value itself is 0 or less. Death and exhaustion are tested on this figure.
	int32 RoundUp(float Value) { return SaturatingCast<int32>(std::ceil(Value)); }

	// The pending-event source of one member; members past 31 have no bit to stand for them.
	uint32 MemberBit(uint32 Member) { return Member < 32 ? 1u << Member : 0u; }

	// A modifier applies to the stat if its text is either "ALL" or the stat's own name.
	bool NamesStat(const FActiveContractConfig& Contract, EContractModifierType Type, uint32 Stat)
	{
		return Contract.HasModifierWithText(uint32(Type), "ALL") ||
		       Contract.HasModifierWithText(uint32(Type), EStatsToString(int32(Stat)));
	}

	float MaxLowestOf(const GameDB& Db, uint32 Stat)
	{
		uint32 Row = 0;
		FindStatSettingsRowIndex(Db, Stat, Row);
		const StatSettingsRow* Settings = FindRow(Db.StatSettings, Row);
		return Settings != nullptr ? Settings->MaxLowest : 0.0f;
	}

	// Null means the effect has no durations row; callers then give it no rolled length, no
	// immunity afterwards and no change from rest.
	const StatusEffectDurationsRow* FindDurations(const GameDB& Db, uint32 Effect)
	{
		uint32 Row = 0;
		return FindStatusEffectDurationsRowIndex(Db, Effect, Row) ? &Db.StatusEffectDurations[Row] : nullptr;
	}

	// Old and New are rounded figures, and bIsMax tells a change of the maximum from a change of
	// the value.
	FSimEvent StatEvent(uint32 Member, uint32 Stat, bool bIsMax, int32 Old, int32 New, uint32 ChangeType)
	{
		return FSimEvent(ESimEventType::StatUpdate)
		    .SetU32(0, Member)
		    .SetU32(1, Stat)
		    .SetU32(2, bIsMax ? 1 : 0)
		    .SetI32(3, Old)
		    .SetI32(4, New)
		    .SetU32(5, ChangeType);
	}

	// From is the index of the member the effect was caught from, or -1 if there is none. OldDays
	// of 0 marks a start and NewDays of 0 an end.
	FSimEvent EffectEvent(uint32 Member, int32 From, uint32 Effect, float OldDays, float NewDays)
	{
		return FSimEvent(ESimEventType::StatusEffectUpdate)
		    .SetU32(0, Member)
		    .SetI32(1, From)
		    .SetU32(2, Effect)
		    .SetFloat(3, OldDays)
		    .SetFloat(4, NewDays);
	}
}

// Gives null for an index out of range as well as for an inactive member. Callers look the member
// up again after nested stat or effect changes, because those can end the member's activity.
FPartyMember* FSimulation::FindActiveMember(uint32 Member)
{
	if (Member >= RunState.Characters.size() || !RunState.Characters[Member].IsActive())
	{
		return nullptr;
	}
	return &RunState.Characters[Member];
}

// Value is the new stored value, not a change. Contract blocks come first, then the clamp, then
// the floor for health, and only what is left after these is compared with the stored value.
void FSimulation::SetStatValue(uint32 Member, uint32 Stat, uint32 ChangeType, float Value)
{
	FPartyMember* M = FindActiveMember(Member);
	if (M == nullptr || Stat >= SimStatCount)
	{
		return;
	}
	const float Stored = M->Stats[Stat];
	const FActiveContractConfig& Contract = RunState.ContractConfig;
	if ((Value > Stored && NamesStat(Contract, EContractModifierType::DisableStatIncreases, Stat)) ||
	    (Value < Stored && NamesStat(Contract, EContractModifierType::DisableStatDecreases, Stat)) ||
	    (Stat == SimStatHealth && Value > Stored && Contract.HasModifier(uint32(EContractModifierType::NoHealing))))
	{
		Value = Stored;
	}
	// A blocked change does not return early: the stored value itself still passes through the
	// clamp.
	Value = M->ClampStat(*Db, Stat, Value).Clamped;
	// Must follow the clamp, so that nothing lowers the result again. With deaths off, 5 health
	// less 8 gives -3 and ends as 1.
	if (Stat == SimStatHealth && Value <= 0.0f && !RunState.bDeathsAllowed)
	{
		Value = 1.0f;
	}
	// Leaving here when nothing changes also ends the recursion through
	// UpdateExhaustionAndForlorn.
	if (Value == Stored)
	{
		return;
	}
	if (Stat == SimStatHygiene && Value > Stored)
	{
		M->TravelHygieneDays = 0.0f;
	}
	// Before and After come from GetStatValue, not from the stored number. A drop from 40.7 to
	// 40.2 is stored but posts no event, since both round up to 41.
	const int32 Before = RoundUp(M->GetStatValue(*Db, Stat).Value);
	M->Stats[Stat] = Value;
	const int32 After = RoundUp(M->GetStatValue(*Db, Stat).Value);
	if (Before != After)
	{
		PostEvent(StatEvent(Member, Stat, false, Before, After, ChangeType));
	}
	// Queued only on the step from above 0 to 0 or below, so further losses at 0 do not queue a
	// second death.
	if (Stat == SimStatHealth && Before > 0 && After <= 0)
	{
		RunState.PendingEvents.push_back({uint32(Db->Globals.CharacterDeathEvent), TriggerPartyDeath, 0, 2,
		                                   MemberBit(Member), ChangeType});
	}
	UpdateExhaustionAndForlorn(Member);
}

void FSimulation::ApplyStatChange(uint32 Member, uint32 Stat, uint32 ChangeType, float Delta)
{
	if (Member >= RunState.Characters.size() || Stat >= SimStatCount)
	{
		return;
	}
	const FPartyMember& M = RunState.Characters[Member];
	// Changes that come from traits themselves skip the scales, so one trait's modifier is not
	// scaled by another trait or by itself.
	if (ChangeType != uint32(Db->GlobalTraitSettings.StatChangeType))
	{
		const bool bRest = ChangeType == uint32(Db->GlobalRestSettings.StatChangeType);
		for (const TraitStatAdjustScalesRow& Row : Db->TraitStatAdjustScales)
		{
			if (Row.bIsMax || uint32(Row.Stat) != Stat || !M.HoldsTrait(uint32(Row.Name)))
			{
				continue;
			}
			// Scales of several held traits multiply together, and the sign of Delta picks the
			// scale for each row.
			Delta *= Delta > 0.0f ? Row.IncreaseScale : Row.DecreaseScale;
			// Rest of the trait's own kind earns the scale once more, as a flat bonus.
			if (bRest && uint32(Row.StatChangeType) == ChangeType)
			{
				// For example, -10 with a DecreaseScale of 0.5 becomes -5 above and -5.5 here.
				Delta = Delta > 0.0f ? Delta + Row.IncreaseScale : Delta - Row.DecreaseScale;
			}
		}
	}
	// Adds to the stored value and not to the GetStatValue figure, so adjustments from active
	// effects are not written into the stored stat.
	SetStatValue(Member, Stat, ChangeType, M.Stats[Stat] + Delta);
}

void FSimulation::SetStatMax(uint32 Member, uint32 Stat, uint32 ChangeType, float Value)
{
	if (Member >= RunState.Characters.size() || Stat >= SimStatCount)
	{
		return;
	}
	FPartyMember& M = RunState.Characters[Member];
	// The largest of the three lower bounds wins first, and the ceiling is applied last, so it
	// beats them all.
	float NewMax = std::min(std::max({Value, MaxLowestOf(*Db, Stat), M.StatMin[Stat]}), SimStatCeiling);
	if (Stat == SimStatHealth && NewMax <= 0.0f && !RunState.bDeathsAllowed)
	{
		// Any positive maximum rounds up to at least 1, so 0.01 keeps the shown maximum health
		// above 0.
		NewMax = 0.01f;
	}
	if (NewMax == M.StatMax[Stat])
	{
		return;
	}
	// The value comes down before the new maximum is stored, so its event and any effects it sets
	// off precede the event for the maximum.
	if (NewMax < M.Stats[Stat])
	{
		SetStatValue(Member, Stat, ChangeType, NewMax);
	}
	const int32 Before = RoundUp(M.GetStatMax(*Db, Stat).Max);
	M.StatMax[Stat] = NewMax;
	const int32 After = RoundUp(M.GetStatMax(*Db, Stat).Max);
	if (Before != After)
	{
		PostEvent(StatEvent(Member, Stat, true, Before, After, ChangeType));
	}
	UpdateExhaustionAndForlorn(Member);
}

void FSimulation::RevealStat(uint32 Member, uint32 Stat)
{
	if (Member >= RunState.Characters.size() || Stat >= SimStatCount ||
	    RunState.ContractConfig.HasModifier(uint32(EContractModifierType::NoStatReveal)))
	{
		return;
	}
	FPartyMember& M = RunState.Characters[Member];
	if (!M.StatRevealed[Stat])
	{
		M.StatRevealed[Stat] = true;
		PostEvent(FSimEvent(ESimEventType::StatReveal).SetU32(0, Member).SetU32(1, Stat));
	}
	// Reached even when the stat was already revealed. The achievement counts only in scenarios of
	// the same type as TrekwoodScenario.
	const ScenariosRow* Scenario = FindRow(Db->Scenarios, RunState.Scenario);
	const ScenariosRow* Main = FindRow(Db->Scenarios, uint32(Db->Globals.TrekwoodScenario));
	if (Scenario == nullptr || Main == nullptr || Scenario->Type != Main->Type)
	{
		return;
	}
	// One inactive member, or one hidden stat among the first SimSkillCount, is enough to withhold
	// the progress.
	for (const FPartyMember& Other : RunState.Characters)
	{
		if (!Other.IsActive() || !std::all_of(Other.StatRevealed, Other.StatRevealed + SimSkillCount,
		                                      [](bool bRevealed) { return bRevealed; }))
		{
			return;
		}
	}
	AddAchievementProgress(uint32(Db->GlobalAchievements.AllSkillsDiscovered), 1);
}

// AbandonState uses 0 for a member who has not left, so a Reason of 0 is refused. With deaths off,
// nobody can leave.
void FSimulation::AbandonMember(uint32 Member, int32 Reason)
{
	FPartyMember* M = FindActiveMember(Member);
	if (M == nullptr || Reason == 0 || !RunState.bDeathsAllowed)
	{
		return;
	}
	M->AbandonState = Reason;
	RunState.PendingEvents.push_back(
	    {uint32(Db->Globals.CharacterLeaveEvent), TriggerPartyAbandon, 0, 1, MemberBit(Member), 0});
	PostEvent(FSimEvent(ESimEventType::PartyAbandon).SetI32(0, Reason).SetU32(1, Member));
}

void FSimulation::RejoinMember(uint32 Member)
{
	if (Member >= RunState.Characters.size() || RunState.Characters[Member].AbandonState == 0)
	{
		return;
	}
	// Kept before the state is cleared, so that the event can still report why the member had
	// left.
	const int32 Reason = RunState.Characters[Member].AbandonState;
	RunState.Characters[Member].AbandonState = 0;
	RunState.PendingEvents.push_back(
	    {uint32(Db->Globals.CharacterRejoinEvent), TriggerPartyRejoin, 0, 1, MemberBit(Member), 0});
	PostEvent(FSimEvent(ESimEventType::PartyRejoin).SetI32(0, Reason).SetU32(1, Member));
}

// Changes only the limits; the stored value stays as it is and no event is posted.
void FSimulation::ApplyTraitCaps(FPartyMember& M, const TraitStatCapsRow& Cap)
{
	const uint32 Stat = uint32(Cap.Stat);
	if (Stat >= SimStatCount)
	{
		return;
	}
	M.StatMin[Stat] = std::max(0.0f, Cap.Min);
	// The minimum wins over a smaller maximum: a cap of Min 20 and Max 10 gives 20 for both.
	// MaxLowestOf can then raise the maximum further, say to 30.
	M.StatMax[Stat] = std::max(M.StatMin[Stat], std::min(Cap.Max, SimStatCeiling));
	M.StatMin[Stat] = std::clamp(M.StatMin[Stat], 0.0f, SimStatCeiling);
	M.StatMax[Stat] = std::clamp(std::max(MaxLowestOf(*Db, Stat), M.StatMax[Stat]), 0.0f, SimStatCeiling);
}

void FSimulation::SetTrait(uint32 Member, uint32 Trait, uint32 ChangeType)
{
	FPartyMember* M = FindActiveMember(Member);
	if (M == nullptr)
	{
		return;
	}
	// 0 marks an empty trait slot, and the first one found is filled.
	const auto Empty = std::find(M->Traits.begin(), M->Traits.end(), 0u);
	if (Empty != M->Traits.end())
	{
		*Empty = Trait;
	}
	// Modifiers run before the caps, so each amount is applied under the limits in force before
	// this trait's caps.
	for (const TraitStatModifiersRow& Row : Db->TraitStatModifiers)
	{
		if (uint32(Row.Name) == Trait)
		{
			ApplyStatChange(Member, uint32(Row.Stat), ChangeType, Row.Amount);
		}
	}
	for (const TraitStatCapsRow& Cap : Db->TraitStatCaps)
	{
		if (uint32(Cap.Name) == Trait)
		{
			ApplyTraitCaps(RunState.Characters[Member], Cap);
		}
	}
	PostEvent(FSimEvent(ESimEventType::ApplyNewTrait).SetU32(0, Trait).SetU32(1, Member));
	SetNamedAchievementProgressAndNotify(*this, "TripleTrait", 1);
	RecordObtainedTrait(Trait);
}

void FSimulation::ChangeTrait(uint32 Member, uint32 NewTrait, uint32 OldTrait, uint32 ChangeType)
{
	FPartyMember* M = FindActiveMember(Member);
	if (M == nullptr)
	{
		return;
	}
	const auto Slot = std::find(M->Traits.begin(), M->Traits.end(), OldTrait);
	if (Slot != M->Traits.end())
	{
		*Slot = NewTrait;
	}
	// The net change per stat, applied in ascending stat order so a run replays the same way everywhere. A trait
	// changed to itself counts only its own modifiers.
	TMap<uint32, float> Sums;
	for (const TraitStatModifiersRow& Row : Db->TraitStatModifiers)
	{
		if (uint32(Row.Name) == NewTrait)
		{
			// With +10 from the new trait and +4 from the old one, the stat gets a single change
			// of +6. Applying the two separately could lose part of one to the clamp and post
			// events for a passing value.
			Sums[uint32(Row.Stat)] += Row.Amount;
		}
		else if (uint32(Row.Name) == OldTrait)
		{
			Sums[uint32(Row.Stat)] -= Row.Amount;
		}
	}
	for (const auto& [Stat, Sum] : Sums)
	{
		ApplyStatChange(Member, Stat, ChangeType, Sum);
	}
	// The limits from before the old trait are not stored, so dropping its cap opens the stat to
	// the full range from 0 to SimStatCeiling. If both traits are the same, the cap goes back on
	// in the same pass.
	for (const TraitStatCapsRow& Cap : Db->TraitStatCaps)
	{
		FPartyMember& Target = RunState.Characters[Member];
		if (uint32(Cap.Name) == OldTrait && uint32(Cap.Stat) < SimStatCount)
		{
			Target.StatMin[Cap.Stat] = 0.0f;
			Target.StatMax[Cap.Stat] = SimStatCeiling;
		}
		if (uint32(Cap.Name) == NewTrait)
		{
			ApplyTraitCaps(Target, Cap);
		}
	}
	PostEvent(FSimEvent(ESimEventType::ShowChangeTraitUIMessage)
	              .SetU32(0, OldTrait)
	              .SetU32(1, NewTrait)
	              .SetU32(2, Member));
	CheckTraitSwapAchievements(OldTrait, NewTrait);
	RecordObtainedTrait(NewTrait);
}

void FSimulation::RecordObtainedTrait(uint32 Trait)
{
	RunState.ObtainedTraits.insert(Trait);
	// Sends the size of the whole collection as progress, not a step of 1.
	SetNamedAchievementProgressAndNotify(*this, "JackOfAllTraits", uint32(RunState.ObtainedTraits.size()));
}

void FSimulation::CheckTraitSwapAchievements(uint32 OldTrait, uint32 NewTrait)
{
	uint32 OldRow = 0;
	uint32 NewRow = 0;
	if (!FindTraitSettingsRowIndex(*Db, OldTrait, OldRow) || !FindTraitSettingsRowIndex(*Db, NewTrait, NewRow))
	{
		return;
	}
	// Only a swap between a positive and a non-positive trait counts: losing a positive one gives
	// LoweredExpectations, gaining one gives BeYourBestSelf. If either trait has no settings row,
	// neither is given.
	const bool bOldPositive = Db->TraitSettings[OldRow].IsPositive;
	const bool bNewPositive = Db->TraitSettings[NewRow].IsPositive;
	if (bOldPositive != bNewPositive)
	{
		SetNamedAchievementProgressAndNotify(*this, bOldPositive ? "LoweredExpectations" : "BeYourBestSelf", 1);
	}
}

// The counterpart for maxima of the scaling in ApplyStatChange: it takes the rows that method
// skips and adds no rest bonus. It returns the scaled change, so callers must add the current
// maximum before calling SetStatMax.
float FSimulation::ScaleMaxAdjust(const FPartyMember& M, uint32 Stat, float Amount) const
{
	for (const TraitStatAdjustScalesRow& Row : Db->TraitStatAdjustScales)
	{
		if (Row.bIsMax && uint32(Row.Stat) == Stat && M.HoldsTrait(uint32(Row.Name)))
		{
			Amount *= Amount > 0.0f ? Row.IncreaseScale : Row.DecreaseScale;
		}
	}
	return Amount;
}

// Starting or ending an effect can move the shown figures while the stored stats stay the same,
// which SetStatValue would not report. Take this snapshot before touching the effect's slot and
// pass it to PostChangedStats afterwards.
void FSimulation::NoteRoundedStats(const FPartyMember& M, int32 (&Values)[SimStatCount],
                                   int32 (&Maxima)[SimStatCount]) const
{
	for (uint32 Stat = 0; Stat < SimStatCount; ++Stat)
	{
		Values[Stat] = RoundUp(M.GetStatValue(*Db, Stat).Value);
		Maxima[Stat] = RoundUp(M.GetStatMax(*Db, Stat).Max);
	}
}

void FSimulation::PostChangedStats(uint32 Member, const int32 (&OldValues)[SimStatCount],
                                   const int32 (&OldMaxima)[SimStatCount], uint32 ChangeType)
{
	int32 Values[SimStatCount];
	int32 Maxima[SimStatCount];
	NoteRoundedStats(RunState.Characters[Member], Values, Maxima);
	for (uint32 Stat = 0; Stat < SimStatCount; ++Stat)
	{
		if (Values[Stat] != OldValues[Stat])
		{
			PostEvent(StatEvent(Member, Stat, false, OldValues[Stat], Values[Stat], ChangeType));
		}
		if (Maxima[Stat] != OldMaxima[Stat])
		{
			PostEvent(StatEvent(Member, Stat, true, OldMaxima[Stat], Maxima[Stat], ChangeType));
		}
	}
}

// Starts an effect, or lengthens one that is already active. The length is settled first, then the
// one-time stat changes are applied, and only then is the slot filled, which is what makes the
// effect active.
void FSimulation::AddStatusEffect(uint32 Member, uint32 Effect, int32 FromMember)
{
	FPartyMember* M = FindActiveMember(Member);
	const StatusEffectsRow* Row = FindRow(Db->StatusEffects, Effect);
	// An effect listed in StartingEffects is in the middle of its own start, so a nested request
	// for it is dropped.
	if (M == nullptr || Row == nullptr || Effect >= M->StatusEffects.size() ||
	    StartingEffects.count({Member, Effect}) != 0)
	{
		return;
	}
	const FActiveContractConfig& Contract = RunState.ContractConfig;
	constexpr uint32 Disable = uint32(EContractModifierType::DisableStatusEffect);
	if (Contract.HasModifierWithText(Disable, "ALL") || Contract.HasModifierWithText(Disable, Row->Name))
	{
		return;
	}
	float Days = 0.0f;
	if (IsPersistentStatusEffect(*Db, Effect) ||
	    Contract.HasModifier(uint32(EContractModifierType::PermanentStatusEffects)))
	{
		Days = 10000.0f;
	}
	else if (const StatusEffectDurationsRow* Durations = FindDurations(*Db, Effect))
	{
		// Drawn only on this path; persistent effects use up no random number.
		const float R = RunState.Random.NextFloat();
		// R slides between the two ends: with a range of 4 to 8 days and R at 0.25, this gives 3 +
		// 2 = 5 days.
		Days = (1.0f - R) * Durations->DayDurationMin + R * Durations->DayDurationMax;
		if (M->HasStatusEffect(uint32(Db->GlobalStatusEffects.Exhaustion)))
		{
			// The extra is a share of the longest duration, not of the rolled one: at 50 percent
			// and a maximum of 8, it adds 4 days whatever the roll.
			Days += Durations->DayDurationMax * Durations->ExhaustionPercentModify / 100.0f;
		}
	}
	AnimalRelatedTraitConfigsRow Animal;
	if (FindAnimalRelatedTraitConfig(*Db, TraitZoologist, Animal) && M->HoldsTrait(TraitZoologist))
	{
		Days *= Animal.EffectDurationModifier;
	}
	AdditionalTraitApplyingConfigsRow Additional;
	if (FindAdditionalTraitApplyingConfig(*Db, TraitResilient, Additional) && M->HoldsTrait(TraitResilient))
	{
		// An Arg1 of 25 leaves 75 percent of the days, on top of any change made by the previous
		// trait.
		Days *= float(100 - Additional.Arg1) * 0.01f;
	}
	// Also the way out for an effect that is neither persistent nor listed with a duration, since
	// its Days never left 0.
	if (Days == 0.0f)
	{
		return;
	}
	// A repeat can only lengthen the effect. The counters and the one-time stat changes below
	// belong to a fresh start and are not run again.
	if (M->HasStatusEffect(Effect))
	{
		if (Days > M->StatusEffects[Effect].DaysRemaining)
		{
			SetStatusEffectDuration(Member, Effect, Days);
		}
		return;
	}

	// Must be set before the stat changes below. They can reach UpdateExhaustionAndForlorn, which
	// would see the slot still empty and start the same effect again.
	StartingEffects.insert({Member, Effect});
	M->IllnessHistory[Effect] += 1;
	StatusEffectStartsThisRun[Effect] += 1;
	RunState.Session.SessionStatusEffectCounts[Effect] += 1;
	const uint32 ChangeType = uint32(Row->StatChangeType);
	// Values change before maxima, and the order matters. Take value 50, maximum 60, and an effect
	// of -10 on the value and -20 on the maximum: this order gives 40 and 40, while maxima first
	// would trim the value to 40 and then lower it to 30.
	for (const StatusEffectStatStartsRow& Start : Db->StatusEffectStatStarts)
	{
		if (uint32(Start.Name) == Effect && !Start.bIsMax)
		{
			ApplyStatChange(Member, uint32(Start.Stat), ChangeType, Start.AdjustValue);
		}
	}
	for (const StatusEffectStatStartsRow& Start : Db->StatusEffectStatStarts)
	{
		const uint32 Stat = uint32(Start.Stat);
		if (uint32(Start.Name) == Effect && Start.bIsMax && Stat < SimStatCount)
		{
			const FPartyMember& Current = RunState.Characters[Member];
			SetStatMax(Member, Stat, ChangeType, ScaleMaxAdjust(Current, Stat, Start.AdjustValue) + Current.StatMax[Stat]);
		}
	}
	StartingEffects.erase({Member, Effect});
	// The changes above may have killed the member, in which case the effect must not become
	// active.
	M = FindActiveMember(Member);
	if (M == nullptr)
	{
		return;
	}
	int32 OldValues[SimStatCount];
	int32 OldMaxima[SimStatCount];
	// Taken after the start adjustments, whose events are already posted, so only the shift caused
	// by the filled slot is reported.
	NoteRoundedStats(*M, OldValues, OldMaxima);
	FStatusEffectSlot& Slot = M->StatusEffects[Effect];
	Slot.DaysRemaining = Days;
	Slot.DaysImmune = 0.0f;
	Slot.ChanceValue = Row->DailyInitialChance;
	PostChangedStats(Member, OldValues, OldMaxima, ChangeType);
	// Writes each stored value back through SetStatValue, so it is clamped again now that the
	// effect is active. Values that do not move return early.
	for (uint32 Stat = 0; Stat < SimStatCount; ++Stat)
	{
		SetStatValue(Member, Stat, ChangeType, RunState.Characters[Member].Stats[Stat]);
	}
	// Effects already running get the same extra days that a new effect gets when it starts during
	// exhaustion.
	if (Effect == uint32(Db->GlobalStatusEffects.Exhaustion))
	{
		for (uint32 Other = 0; Other < RunState.Characters[Member].StatusEffects.size(); ++Other)
		{
			const StatusEffectDurationsRow* Durations = FindDurations(*Db, Other);
			const FPartyMember& Current = RunState.Characters[Member];
			if (Other != Effect && Durations != nullptr && Current.HasStatusEffect(Other))
			{
				SetStatusEffectDuration(Member, Other,
				                        Current.StatusEffects[Other].DaysRemaining +
				                            Durations->DayDurationMax * Durations->ExhaustionPercentModify / 100.0f);
			}
		}
	}
	PostEvent(EffectEvent(Member, FromMember, Effect, 0.0f, Days));
	UpdateExhaustionAndForlorn(Member);
}

void FSimulation::RemoveStatusEffect(uint32 Member, uint32 Effect)
{
	FPartyMember* M = FindActiveMember(Member);
	if (M == nullptr || !M->HasStatusEffect(Effect) ||
	    RunState.ContractConfig.HasModifier(uint32(EContractModifierType::PermanentStatusEffects)))
	{
		return;
	}
	int32 OldValues[SimStatCount];
	int32 OldMaxima[SimStatCount];
	NoteRoundedStats(*M, OldValues, OldMaxima);
	FStatusEffectSlot& Slot = M->StatusEffects[Effect];
	const float OldDays = Slot.DaysRemaining;
	const StatusEffectDurationsRow* Durations = FindDurations(*Db, Effect);
	Slot.DaysRemaining = 0.0f;
	// SpreadContagion passes over members with immune days left; AddStatusEffect itself does not
	// test them.
	Slot.DaysImmune = Durations != nullptr ? Durations->DayImmunityDuration : 0.0f;
	PostChangedStats(Member, OldValues, OldMaxima, uint32(Db->GlobalNulls.StatChangeType));
	PostEvent(EffectEvent(Member, -1, Effect, OldDays, 0.0f));
	UpdateExhaustionAndForlorn(Member);
}

// Days is the new remaining time, not a change. Zero or less is handed to RemoveStatusEffect,
// which leaves the effect and its days alone under a PermanentStatusEffects contract.
void FSimulation::SetStatusEffectDuration(uint32 Member, uint32 Effect, float Days)
{
	FPartyMember* M = FindActiveMember(Member);
	if (M == nullptr || Effect >= M->StatusEffects.size() || Effect >= Db->StatusEffects.size() ||
	    Days == M->StatusEffects[Effect].DaysRemaining)
	{
		return;
	}
	if (Days <= 0.0f)
	{
		RemoveStatusEffect(Member, Effect);
		return;
	}
	if (!M->HasStatusEffect(Effect))
	{
		// AddStatusEffect settles its own length, which the end of this method replaces with Days
		// unless the effect is persistent. Such a start posts two events: from 0 to the first
		// length, then from that length to Days.
		AddStatusEffect(Member, Effect, -1);
		// An effect the contract disables, or one without a duration, did not start: storing days would make it
		// active without its start.
		M = FindActiveMember(Member);
		if (M == nullptr || !M->HasStatusEffect(Effect))
		{
			return;
		}
	}
	if (IsPersistentStatusEffect(*Db, Effect))
	{
		return;
	}
	PostEvent(EffectEvent(Member, -1, Effect, M->StatusEffects[Effect].DaysRemaining, Days));
	M->StatusEffects[Effect].DaysRemaining = Days;
}

void FSimulation::UpdateExhaustionAndForlorn(uint32 Member)
{
	FPartyMember* M = FindActiveMember(Member);
	// The check's own changes ask for it again (through the effect's start or end); when content names one effect
	// for both Exhaustion and Forlorn, each call undoes the last without end. A check in progress, marked in the
	// set of effects being started under the pair (member, no effect), is not entered twice.
	const std::pair<uint32, uint32> InProgress{Member, std::numeric_limits<uint32>::max()};
	if (M == nullptr || !StartingEffects.insert(InProgress).second)
	{
		return;
	}
	const GlobalStatusEffectsRow& Globals = Db->GlobalStatusEffects;
	const uint32 Exhaustion = uint32(Globals.Exhaustion);
	const int32 Stamina = RoundUp(M->GetStatValue(*Db, SimStatStamina).Value);
	// Exhaustion starts when rounded stamina is 0 and ends at ExhaustionStaminaCure or at the
	// member's maximum, whichever is lower. With a cure of 20 and a maximum of 15 it ends at 15;
	// without the minimum, that member could not reach the cure. Between 0 and that point nothing
	// changes.
	if (Stamina <= 0 && !M->HasStatusEffect(Exhaustion))
	{
		AddStatusEffect(Member, Exhaustion, -1);
	}
	else if (Stamina > 0 && M->HasStatusEffect(Exhaustion) &&
	         Stamina >= std::min(RoundUp(M->GetStatMax(*Db, SimStatStamina).Max), Globals.ExhaustionStaminaCure))
	{
		RemoveStatusEffect(Member, Exhaustion);
	}
	M = FindActiveMember(Member);
	const uint32 Forlorn = uint32(Globals.Forlorn);
	// Morale must exceed the limit: with a cure of 30, 30 keeps the effect and 31 ends it. Forlorn
	// is not started here but in CheckDespair.
	if (M != nullptr && M->HasStatusEffect(Forlorn) &&
	    Globals.ForlornMoraleCure < RoundUp(M->GetStatValue(*Db, SimStatMorale).Value))
	{
		RemoveStatusEffect(Member, Forlorn);
	}
	// A return that skipped this line would leave the mark in place and switch the check off for
	// this member.
	StartingEffects.erase(InProgress);
}

void FSimulation::AdvanceStatusEffectsOneDay(uint32 RestMask, float RestFraction)
{
	for (uint32 Member = 0; Member < RunState.Characters.size(); ++Member)
	{
		// A member who dies or leaves during its own day stops there.
		for (uint32 Effect = 0; Effect < Db->StatusEffects.size() && FindActiveMember(Member) != nullptr; ++Effect)
		{
			FPartyMember& M = RunState.Characters[Member];
			if (Effect >= M.StatusEffects.size())
			{
				break;
			}
			const StatusEffectsRow& Row = Db->StatusEffects[Effect];
			FStatusEffectSlot& Slot = M.StatusEffects[Effect];
			if (Slot.DaysImmune > 0.0f)
			{
				Slot.DaysImmune -= 1.0f;
			}
			bool bRolls = Slot.DaysRemaining > 0.0f;
			if (bRolls)
			{
				Slot.DaysPassed += 1.0f;
				if (!IsPersistentStatusEffect(*Db, Effect))
				{
					float Days = Slot.DaysRemaining - 1.0f;
					const StatusEffectDurationsRow* Durations = FindDurations(*Db, Effect);
					if ((RestMask & MemberBit(Member)) != 0 && Durations != nullptr)
					{
						// Rest changes the day's loss by a share of the longest duration. With a
						// maximum of 10, a RestPercentModify of -20 and a RestFraction of 0.5, one
						// further day is taken off.
						Days += Durations->DayDurationMax * Durations->RestPercentModify / 100.0f * RestFraction;
					}
					SetStatusEffectDuration(Member, Effect, Days);
					// The new duration may have ended the effect, and an ended effect makes no
					// daily roll.
					bRolls = RunState.Characters[Member].HasStatusEffect(Effect);
				}
			}
			if (bRolls && Row.DailyStatAdjust != 0.0f && FindActiveMember(Member) != nullptr)
			{
				FStatusEffectSlot& Rolled = RunState.Characters[Member].StatusEffects[Effect];
				// Each miss raises the chance and a hit sets it back to 0: starting at 0.1 with an
				// increase of 0.2, the rolls run at 0.1, 0.3, 0.5 until one succeeds.
				if (RunState.Random.NextFloat() < Rolled.ChanceValue)
				{
					// Reset before the stat change, since that change can end or restart effects
					// and AddStatusEffect writes this field too.
					Rolled.ChanceValue = 0.0f;
					const uint32 Stat = uint32(Row.DailyStat);
					if (Row.DailyStatIsMax && Stat < SimStatCount)
					{
						const FPartyMember& Current = RunState.Characters[Member];
						SetStatMax(Member, Stat, uint32(Row.StatChangeType),
						           ScaleMaxAdjust(Current, Stat, Row.DailyStatAdjust) + Current.StatMax[Stat]);
					}
					else if (!Row.DailyStatIsMax)
					{
						ApplyStatChange(Member, Stat, uint32(Row.StatChangeType), Row.DailyStatAdjust);
					}
				}
				else
				{
					Rolled.ChanceValue += Row.DailyChanceIncrease;
				}
			}
			// Posts this one effect each day even if its days did not move, with the same number
			// as old and new.
			if (Effect == RefreshedStatusEffect && FindActiveMember(Member) != nullptr)
			{
				const float Days = RunState.Characters[Member].StatusEffects[Effect].DaysRemaining;
				PostEvent(EffectEvent(Member, -1, Effect, Days, Days));
			}
		}
	}
	// These run after all members have aged their effects, so they see the day's final stats, and
	// an effect caught here is first aged on the next pass.
	ScheduleIllnessFromHygiene();
	SpreadContagion();
	CheckDespair();
}

void FSimulation::ScheduleIllnessFromHygiene()
{
	float Sum = 0.0f;
	const IllnessHygieneLevelsRow* Lowest = nullptr;
	int32 LowestHygiene = 0;
	for (uint32 Member = 0; Member < RunState.Characters.size(); ++Member)
	{
		const FPartyMember* M = FindActiveMember(Member);
		if (M == nullptr)
		{
			continue;
		}
		const int32 Hygiene = RoundUp(M->GetStatValue(*Db, SimStatHygiene).Value);
		uint32 Level = 0;
		if (Hygiene < 0 || !FindIllnessHygieneLevelsRowIndex(*Db, uint32(Hygiene), Level))
		{
			continue;
		}
		const IllnessHygieneLevelsRow& Row = Db->IllnessHygieneLevels[Level];
		// Example: the first member adds a LowestPercentChance of 10 and has an additional chance
		// of 4. A dirtier member with a lowest chance of 30 then turns the sum into 10 + 4 - 10 +
		// 30 = 34 percent. On equal hygiene, the earlier member stays the lowest.
		if (Lowest == nullptr || Hygiene < LowestHygiene)
		{
			// The dirtiest member carries the larger chance; the one it displaces now counts as any other.
			if (Lowest != nullptr && Sum > 0.0f)
			{
				Sum += Lowest->AdditionalPercentChance - Lowest->LowestPercentChance;
			}
			Sum += Row.LowestPercentChance;
			Lowest = &Row;
			LowestHygiene = Hygiene;
		}
		else
		{
			Sum += Row.AdditionalPercentChance;
		}
	}
	if (Sum <= 0.0f || !(RunState.Random.NextFloat() < Sum / 100.0f))
	{
		return;
	}
	const float Draw = RunState.Random.NextFloat();
	uint32 PaceRow = 0;
	if (FindPacesRowIndex(*Db, RunState.TravelPace, PaceRow))
	{
		const PacesRow& Pace = Db->Paces[PaceRow];
		// Length of the travel day in hours; a negative minute difference evens out. From 8:30 to
		// 17:00 is -1800 + 32400 = 30600 seconds, or 8.5 hours, so a Draw of 0.5 sets the illness
		// 4.25 hours ahead.
		const float Hours =
		    float((Pace.EndMinute - Pace.StartMinute) * 60 + (Pace.EndHour - Pace.StartHour) * 3600) / 3600.0f;
		RunState.TimeUntilIllness = Draw * Hours;
	}
}

void FSimulation::SpreadContagion()
{
	const int32 HygieneLimit = Db->GlobalStatusEffects.ContagiousHygieneLimit;
	for (const StatusEffectDurationsRow& Durations : Db->StatusEffectDurations)
	{
		// The roll comes before the search for a carrier, so each effect with a contagious
		// percentage uses this draw even when nobody has it.
		if (Durations.ContagiousPercent <= 0.0f ||
		    !(RunState.Random.NextFloat() < Durations.ContagiousPercent / 100.0f))
		{
			continue;
		}
		const uint32 Effect = uint32(Durations.Name);
		int32 Source = -1;
		float SourceDays = 0.0f;
		int32 Target = -1;
		int32 TargetHygiene = 0;
		int32 Ties = 0;
		for (uint32 Member = 0; Member < RunState.Characters.size(); ++Member)
		{
			const FPartyMember* M = FindActiveMember(Member);
			if (M == nullptr || Effect >= M->StatusEffects.size())
			{
				continue;
			}
			if (M->HasStatusEffect(Effect))
			{
				// The carrier with the most days left is named as the source; on a tie, the
				// earlier member stays.
				if (Source < 0 || M->StatusEffects[Effect].DaysRemaining > SourceDays)
				{
					Source = int32(Member);
					SourceDays = M->StatusEffects[Effect].DaysRemaining;
				}
				continue;
			}
			// Any active effect of the illness type protects a member from catching another.
			// Because rows are handled in turn, this includes one caught from an earlier row.
			bool bIll = false;
			for (uint32 Other = 0; Other < M->StatusEffects.size() && Other < Db->StatusEffects.size(); ++Other)
			{
				bIll = bIll || (M->HasStatusEffect(Other) && uint32(Db->StatusEffects[Other].Type) == IllnessType);
			}
			const int32 Hygiene = RoundUp(M->GetStatValue(*Db, SimStatHygiene).Value);
			if (bIll || M->StatusEffects[Effect].DaysImmune > 0.0f || Hygiene >= HygieneLimit)
			{
				continue;
			}
			// A dirtier candidate throws out the previous ones and starts the tie count again.
			if (Target < 0 || Hygiene < TargetHygiene)
			{
				Target = -1;
				TargetHygiene = Hygiene;
				Ties = 0;
			}
			if (Hygiene == TargetHygiene)
			{
				// Picks evenly among equally dirty members without listing them. The first is
				// drawn from 0 to 0 and is taken, the second replaces it one time in two, the
				// third one time in three, which leaves each of three with a chance of one third.
				if (RunState.Random.RandomRange(0, Ties) == 0)
				{
					Target = int32(Member);
				}
				++Ties;
			}
		}
		if (Source >= 0 && Target >= 0)
		{
			AddStatusEffect(uint32(Target), Effect, Source);
		}
	}
}

void FSimulation::CheckDespair()
{
	const uint32 Forlorn = uint32(Db->GlobalStatusEffects.Forlorn);
	for (uint32 Member = 0; Member < RunState.Characters.size(); ++Member)
	{
		const FPartyMember* M = FindActiveMember(Member);
		if (M == nullptr || M->HasStatusEffect(Forlorn))
		{
			continue;
		}
		const int32 Morale = RoundUp(M->GetStatValue(*Db, SimStatMorale).Value);
		uint32 Row = 0;
		// Members who are already forlorn, have negative morale or match no chance row use up no
		// random number.
		if (Morale >= 0 && FindForlornStatusChancesRowIndex(*Db, uint32(Morale), Row) &&
		    Db->ForlornStatusChances[Row].Chance >= RunState.Random.NextFloat())
		{
			AddStatusEffect(Member, Forlorn, -1);
		}
	}
}

// Averages rounded stamina over rounded maximum for active members, then averages that with the
// rested share of the oxen, if there are any. Members at 40/100 and 80/100 give 0.6; with 1 of 4
// oxen exhausted, the result is (0.6 + 0.75) / 2 = 0.675.
float FSimulation::ComputePartyTravelCondition() const
{
	float Sum = 0.0f;
	uint32 Count = 0;
	for (const FPartyMember& Member : RunState.Characters)
	{
		if (!Member.IsActive())
		{
			continue;
		}
		++Count;
		// A maximum that rounds up to 0 would divide by 0: that member counts as spent.
		const float Max = std::ceil(Member.GetStatMax(*Db, SimStatStamina).Max);
		if (Max > 0.0f)
		{
			Sum += std::ceil(Member.GetStatValue(*Db, SimStatStamina).Value) / Max;
		}
	}
	float Condition = Count == 0 ? 0.0f : Sum / float(Count);
	if (RunState.OxenCount > 0)
	{
		// The minimum keeps the unsigned subtraction from wrapping if more oxen are marked
		// exhausted than exist.
		const uint32 Rested = RunState.OxenCount - std::min(RunState.OxenExhaustedCount, RunState.OxenCount);
		Condition = (Condition + float(Rested) / float(RunState.OxenCount)) / 2.0f;
	}
	return Condition;
}

// Returns the stored result while its inputs are unchanged. The key must cover whatever
// ComputePartyTravelCondition depends on: an input added there but not here would leave an
// outdated result in use.
float FSimulation::GetPartyTravelCondition() const
{
	FTravelConditionCache& Cache = TravelCondition;
	if (!Cache.bSlotsResolved)
	{
		// The status effects whose rules touch stamina, its value or its maximum: only their slots can change it.
		Cache.bSlotsResolved = true;
		Cache.bCacheable = true;
		for (const StatusEffectStatDurationsRow& Row : Db->StatusEffectStatDurations)
		{
			const uint32 Slot = uint32(Row.Name);
			if (uint32(Row.Stat) != SimStatStamina ||
			    std::find(Cache.Slots, Cache.Slots + Cache.SlotCount, Slot) != Cache.Slots + Cache.SlotCount)
			{
				continue;
			}
			// More distinct stamina effects than the key has room for turn caching off, and each
			// call then computes the condition afresh.
			if (Cache.SlotCount == TravelConditionEffects)
			{
				Cache.bCacheable = false;
				break;
			}
			Cache.Slots[Cache.SlotCount++] = Slot;
		}
	}
	const std::vector<FPartyMember>& Party = RunState.Characters;
	if (!Cache.bCacheable || Party.size() > TravelConditionMembers)
	{
		return ComputePartyTravelCondition();
	}
	const uint32 Count = uint32(Party.size());
	bool bHit = Cache.bValid && Cache.MemberCount == Count && Cache.OxenCount == RunState.OxenCount &&
	            Cache.OxenExhaustedCount == RunState.OxenExhaustedCount;
	for (uint32 Index = 0; Index < Count; ++Index)
	{
		const FPartyMember& Member = Party[Index];
		FTravelConditionMemberKey Key;
		// An absent member's figures are not read, so they are not part of the key.
		if (Member.IsActive())
		{
			Key.bActive = 1;
			// Comparing bit patterns avoids float comparison rules: a NaN matches itself, and 0
			// and -0 count as different, which costs only a recomputation.
			Key.Stamina = std::bit_cast<uint32>(Member.Stats[SimStatStamina]);
			Key.Min = std::bit_cast<uint32>(Member.StatMin[SimStatStamina]);
			Key.Max = std::bit_cast<uint32>(Member.StatMax[SimStatStamina]);
			for (uint32 Slot = 0; Slot < Cache.SlotCount; ++Slot)
			{
				// Read as the effect rules read it: a slot applies unless its days are 0 or fewer.
				const uint32 Effect = Cache.Slots[Slot];
				const bool bApplies =
				    Effect < Member.StatusEffects.size() && !(Member.StatusEffects[Effect].DaysRemaining <= 0.0f);
				Key.Effects |= uint64(bApplies) << Slot;
			}
		}
		// The loop goes on after a mismatch, because the remaining members' keys must be brought
		// up to date before the new result is stored.
		if (!(Key == Cache.Members[Index]))
		{
			bHit = false;
			Cache.Members[Index] = Key;
		}
	}
	if (!bHit)
	{
		Cache.Condition = ComputePartyTravelCondition();
		Cache.bValid = true;
		Cache.MemberCount = Count;
		Cache.OxenCount = RunState.OxenCount;
		Cache.OxenExhaustedCount = RunState.OxenExhaustedCount;
	}
	return Cache.Condition;
}
