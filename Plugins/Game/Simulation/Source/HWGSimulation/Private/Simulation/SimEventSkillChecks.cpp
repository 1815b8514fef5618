// Skill checks: the roll against the party member's shifted stat level, the stat-gain roll with its streak breaker,
// and the results that are applied at once or held until a DisplaySkillCheck node shows them.

#include "SimEventNodeRules.h"

#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBLookups.h"
#include "Simulation/SimMath.h"
#include "Simulation/SimRandom.h"

#include <cmath>

using namespace EventNodes;

namespace
{
	// ESkillCheckRevealTiming
	constexpr uint32 RevealStatOnUse = 1, RevealStatOnSuccess = 2, DelayedShowSuccess = 3, DelayedRevealStatOnUse = 4,
	                 DelayedRevealStatOnSuccess = 5, RevealNone = 6;

	int32 RoundUp(float Value)
	{
		return SaturatingCast<int32>(std::ceil(Value));
	}

	bool CountsAsSkill(uint32 Stat)
	{
		return Stat < SimSkillCount;
	}

	void CountSkillRaised(const FEventNodeContext& C)
	{
		C.Simulation->AddAchievementProgress(uint32(C.GameDB->GlobalAchievements.SkillsRaisedAchievement), 1);
	}

	/** Sets the stat to a whole value drawn between its limits, both rounded up. */
	void RandomizeStat(const FEventNodeContext& C, uint32 Slot, uint32 Stat)
	{
		const FStatValue Now = C.State->Characters[Slot].GetStatValue(*C.GameDB, Stat);
		const int32 Drawn = C.Random->RandomRange(RoundUp(Now.Min), RoundUp(Now.Max));
		C.Simulation->SetStatValue(Slot, Stat, uint32(C.GameDB->GlobalSkillCheckSettings.StatGainChangeType),
		                           float(Drawn));
	}

	/** The stat gain by one (or the loss, with inverted increases); returns the value rounded up afterwards. */
	int32 ImproveStat(const FEventNodeContext& C, uint32 Slot, uint32 Stat)
	{
		const float Step = HasModifier(C, uint32(EContractModifierType::InvertRandomStatIncreases)) ? -1.0f : 1.0f;
		C.Simulation->ApplyStatChange(Slot, Stat, uint32(C.GameDB->GlobalSkillCheckSettings.StatGainChangeType), Step);
		return RoundUp(C.State->Characters[Slot].GetStatValue(*C.GameDB, Stat).Value);
	}

	/** The stat-gain roll; the member's streak for the stat grows on a miss and resets on a gain. */
	bool RollStatGain(const FEventNodeContext& C, uint32 Slot, uint32 Stat, uint32 Difficulty, int32 Level, bool bSuccess)
	{
		const GameDB& Db = *C.GameDB;
		const bool bInvert = HasModifier(C, uint32(EContractModifierType::InvertRandomStatIncreases));
		const int32 LookupLevel = bInvert ? 6 - Level : Level;
		uint32 Row = 0;
		// The table stores levels below 0 as 0, so a negative level finds no row.
		if (LookupLevel < 0 || !FindSkillCheckStatImprovementChancesRowIndex(Db, uint32(LookupLevel), Difficulty, Row))
		{
			return false;
		}
		const SkillCheckStatImprovementChancesRow& Chances = Db.SkillCheckStatImprovementChances[Row];
		const GlobalSkillCheckSettingsRow& Settings = Db.GlobalSkillCheckSettings;
		float& Streak = C.State->Characters[Slot].StatImproveChance[Stat];
		const float Grow =
		    (bSuccess ? Settings.StatGainStreakbreakerSuccessModifier : Settings.StatGainStreakbreakerFailModifier) /
		    100.0f;
		float Chance = 0.0f;
		if (bSuccess && !Settings.ApplyStreakbreakerToChanceOnSuccess)
		{
			Chance = Chances.ChanceOnSuccess / 100.0f;
		}
		else
		{
			Chance = Streak + (bSuccess ? Chances.ChanceOnSuccess : Chances.ChanceOnFail) / 100.0f;
		}
		const bool bGain = Chance >= C.Random->NextFloat();
		Streak = bGain ? 0.0f : Streak + Grow;
		return bGain;
	}

	bool IsSuccess(const FEventNodeContext& C, int32 Level)
	{
		uint32 Row = 0;
		if (!FindSkillCheckChancesRowIndex(*C.GameDB, Level, Row))
		{
			return Level > 0;
		}
		const float Chance = C.GameDB->SkillCheckChances[Row].Chance;
		if (Chance >= 1.0f)
		{
			return true;
		}
		return Chance > 0.0f && Chance >= C.Random->NextFloat();
	}
}

void ApplySkillCheckResult(const FEventNodeContext& C, const FPendingSkillCheck& Check)
{
	const uint32 Slot = Check.PartyMemberIndex;
	if (Slot < C.State->Characters.size() && Check.Stat < SimStatCount)
	{
		if (Check.bRevealStat)
		{
			C.Simulation->RevealStat(Slot, Check.Stat);
		}
		if (HasModifier(C, uint32(EContractModifierType::RandomizeStatAfterUse)))
		{
			RandomizeStat(C, Slot, Check.Stat);
		}
		else if (Check.bImproveStat)
		{
			const int32 Before = RoundUp(C.State->Characters[Slot].GetStatValue(*C.GameDB, Check.Stat).Value);
			if (ImproveStat(C, Slot, Check.Stat) > Before && CountsAsSkill(Check.Stat))
			{
				CountSkillRaised(C);
			}
		}
	}
	C.Simulation->PostEvent(FSimEvent(ESimEventType::OnSkillCheckResult)
	                            .SetU32(0, Check.bSuccess)
	                            .SetU32(1, Check.Stat)
	                            .SetU32(2, Check.PartyMemberIndex));
}

bool ExecuteSkillCheck(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FSkillCheckNode Check = Node.Get<FSkillCheckNode>();
	FSimRunState& State = *C.State;
	C.Instance->CurrentNode = Check.OnFailed;
	++State.SkillChecksPerformed;
	uint32 Slot = 0;
	const uint32 Stat = Check.StatToCheck;
	// The failure branch stands unless exactly one present member of the party is named.
	if (!SingleSlot(Value(C, Check.PartyMember), Slot) || ActiveMember(C, Slot) == nullptr || Stat >= SimStatCount)
	{
		return true;
	}
	int32 Level = RoundUp(State.Characters[Slot].GetStatValue(*C.GameDB, Stat).Value);
	uint32 ShiftRow = 0;
	if (FindSkillCheckDifficultyShiftsRowIndex(*C.GameDB, Stat, Check.Difficulty, ShiftRow))
	{
		Level -= C.GameDB->SkillCheckDifficultyShifts[ShiftRow].Shift;
	}
	const bool bSuccess = IsSuccess(C, Level);
	if (bSuccess)
	{
		++State.SkillChecksSucceeded;
		C.Instance->CurrentNode = Node.Next;
	}
	if (!Check.DontEvolveTraits)
	{
		C.Simulation->PostEvent(
		    FSimEvent(ESimEventType::TryApplyTraitAfterSkillCheck).SetU32(0, Stat).SetU32(1, Slot).SetU32(2, bSuccess));
	}
	const bool bGain = Check.ImproveStat && RollStatGain(C, Slot, Stat, Check.Difficulty, Level, bSuccess);
	if (Check.RevealTiming == RevealNone)
	{
		if (HasModifier(C, uint32(EContractModifierType::RandomizeStatAfterUse)))
		{
			RandomizeStat(C, Slot, Stat);
		}
		else if (bGain && ImproveStat(C, Slot, Stat) > Level && CountsAsSkill(Stat))
		{
			CountSkillRaised(C);
		}
		return true;
	}
	FPendingSkillCheck Result;
	Result.bSuccess = bSuccess;
	Result.Stat = Stat;
	Result.PartyMemberIndex = Slot;
	Result.bImproveStat = bGain;
	switch (Check.RevealTiming)
	{
	case RevealStatOnUse:
	case DelayedRevealStatOnUse:
		Result.bRevealStat = 1;
		break;
	case RevealStatOnSuccess:
	case DelayedRevealStatOnSuccess:
		Result.bRevealStat = bSuccess;
		break;
	default:
		break;
	}
	const bool bDelayed = Check.RevealTiming == DelayedShowSuccess || Check.RevealTiming == DelayedRevealStatOnUse ||
	                      Check.RevealTiming == DelayedRevealStatOnSuccess;
	if (bDelayed)
	{
		C.Instance->PendingSkillChecks.push_back(Result);
	}
	else
	{
		ApplySkillCheckResult(C, Result);
	}
	return true;
}

bool ExecuteDisplaySkillCheck(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	// Taken out first: a result's events reach the content, which must not see the list half applied.
	const std::vector<FPendingSkillCheck> Checks = std::move(C.Instance->PendingSkillChecks);
	C.Instance->PendingSkillChecks.clear();
	for (const FPendingSkillCheck& Check : Checks)
	{
		ApplySkillCheckResult(C, Check);
	}
	return GoNext(C, Node);
}
