// The node rules: every type the runtime owns has its case, and the rules family by family over hand-built graphs.
// Skill checks are checked against a model of their rolls over the independent generator model.

#include "EventFlowTestWorld.h"
#include "GoodsTestWorld.h"

#include "EngineTestSupport.h"
#include "Simulation/SimInventory.h"
#include "Simulation/SimQuests.h"
#include "Simulation/SimRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace EventFlowTest;

namespace
{
	// The mixed types count in two groups: PresentationWorld is a presentation and a world rule,
	// PresentationEvent a presentation and an event rule. The three tests therefore overlap, and
	// such a type may need both a rule and a step.
	bool IsPresentation(EEventNodeRule Rule)
	{
		return Rule == EEventNodeRule::Presentation || Rule == EEventNodeRule::PresentationWorld ||
		       Rule == EEventNodeRule::PresentationEvent;
	}
	bool IsEvent(EEventNodeRule Rule)
	{
		return Rule == EEventNodeRule::Event || Rule == EEventNodeRule::PresentationEvent;
	}
	bool IsWorld(EEventNodeRule Rule)
	{
		return Rule == EEventNodeRule::World || Rule == EEventNodeRule::PresentationWorld;
	}

	// The runtime's types whose case this build does not have yet; the list only shrinks.
	const std::set<uint32> NotYetRun = {};
}

TEST(EventNodeRules, EveryTypeOfTheRuntimeHasItsCase)
{
	// A type of the node executor's or the world's rules that applies a rule outside the presentation needs a rule;
	// a type of the presentation needs a presentation step.
	for (uint32 Type = 0; Type < EventNodeTypeCount; ++Type)
	{
		const FEventNodeExecution& Facts = EventNodeExecution[Type];
		// A rule is demanded only where the type is applied outside the presentation; for another
		// Outside value, such as EndEvent, none is looked for.
		const bool bNeedsRule = (IsEvent(Facts.Rule) || IsWorld(Facts.Rule)) && Facts.Outside == EEventNodeOutside::Apply;
		const bool bNeedsStep = IsPresentation(Facts.Rule);
		// Each half reads as need implies has, so a type that needs neither passes. For a type on
		// the NotYetRun list the expectation is turned around: the test fails as soon as its case
		// exists, until it is taken off the list.
		const bool bHas = (!bNeedsRule || HasEventNodeRule(Type)) && (!bNeedsStep || HasPresentationNodeStep(Type));
		if (NotYetRun.contains(Type))
		{
			EXPECT_FALSE(bHas) << "type " << Type << " has its case now: take it off the list";
			continue;
		}
		EXPECT_TRUE(bHas) << "type " << Type << " has no case";
	}
	EXPECT_FALSE(HasEventNodeRule(EventNodeTypeCount));
	EXPECT_FALSE(HasPresentationNodeStep(EventNodeTypeCount));
}

namespace
{
	constexpr uint32 Carpentry = 0;
	// ESkillCheckRevealTiming
	constexpr uint32 ShowSuccess = 0, RevealStatOnUse = 1, RevealStatOnSuccess = 2, DelayedShowSuccess = 3,
	                 DelayedRevealStatOnUse = 4, RevealNone = 6;
	// Marks a missing database row. It must stay outside the real values, which are 0 or more,
	// because a chance of 0.0 is a row of its own and not the same as no row.
	constexpr float NoRow = -1.0f;

	struct FSkillCase
	{
		const char* Name;
		uint32 Seed;
		float StatValue;
		int32 Shift;
		float Chance; // NoRow: no SkillCheckChances row for the level
		float GainOnSuccess; // NoRow: no stat-gain row
		float GainOnFail;
		float Streak;
		bool bStreakOnSuccess;
		uint32 Timing;
	};

	struct FSkillOutcome
	{
		bool bSuccess = false;
		bool bGain = false;
		uint32 StreakBits = 0;
		float Stat = 0.0f;
		bool bRevealed = false;
		uint32 ResultsBeforeDisplay = 0;
		uint32 ResultsAfter = 0;
	};

	constexpr float SuccessModifier = 5.0f, FailModifier = 12.5f;

	// The stat is rounded up before the shift is taken off: 3.2 with a shift of 2 gives 4 - 2 = 2.
	// RunCheck writes its rows for this level and ModelArgument passes it on, so both sides judge
	// the same level.
	int32 Level(const FSkillCase& Case)
	{
		return int32(std::ceil(Case.StatValue)) - Case.Shift;
	}

	/** One check by the member in slot 1, in a graph whose branches both lead to a DisplaySkillCheck. */
	FSkillOutcome RunCheck(const FSkillCase& Case)
	{
		FFlowWorld W;
		GameDB& Db = *W.Db;
		Db.SkillCheckDifficulties.resize(1);
		if (Case.Shift != 0)
		{
			Db.SkillCheckDifficultyShifts.push_back({int32(Carpentry), 0, Case.Shift});
		}
		if (Case.Chance != NoRow)
		{
			Db.SkillCheckChances.push_back({Level(Case), Case.Chance});
		}
		if (Case.GainOnSuccess != NoRow)
		{
			Db.SkillCheckStatImprovementChances.push_back({std::max(Level(Case), 0), 0, Case.GainOnSuccess, Case.GainOnFail});
		}
		Db.GlobalSkillCheckSettings.StatGainStreakbreakerSuccessModifier = SuccessModifier;
		Db.GlobalSkillCheckSettings.StatGainStreakbreakerFailModifier = FailModifier;
		Db.GlobalSkillCheckSettings.ApplyStreakbreakerToChanceOnSuccess = Case.bStreakOnSuccess;
		FSimRunState& State = W.Sim->GetRunState();
		State.Characters.resize(2);
		for (FPartyMember& Member : State.Characters)
		{
			Member.Stats[SimStatHealth] = 3.0f;
			std::fill(std::begin(Member.StatMax), std::end(Member.StatMax), 6.0f);
		}
		State.Characters[1].Stats[Carpentry] = Case.StatValue;
		State.Characters[1].StatImproveChance[Carpentry] = Case.Streak;
		// The same seed goes to the model, so the number and order of draws must match from here
		// on. One extra draw before or inside the check shifts the ones after it.
		State.Random = FSimRandom(Case.Seed);

		const uint32 Display = W.Node(EEventNodeType::DisplaySkillCheck);
		FSetLocalNode Mark;
		Mark.Value = W.Constant(1);
		// Both branches set a mark and then meet at the same DisplaySkillCheck, so a delayed
		// result is shown whatever the outcome was.
		const uint32 Succeeded = W.Node(EEventNodeType::SetLocal, Mark, Display);
		Mark.Value = W.Constant(2);
		const uint32 Failed = W.Node(EEventNodeType::SetLocal, Mark, Display);
		FSkillCheckNode Check;
		Check.OnFailed = Failed;
		Check.StatToCheck = Carpentry;
		Check.PartyMember = W.Constant(0b10);
		Check.RevealTiming = Case.Timing;
		W.Event(1, W.Node(EEventNodeType::SkillCheck, Check, Succeeded), 1);

		FSkillOutcome Out;
		// The observer hears of a node before the node acts. The count taken on reaching Display
		// is thus the results shown by the check itself, and a delayed result appears first in
		// ResultsAfter.
		W.Sim->SetNodeObserver([&](uint32 Node) {
			if (Node == Display)
			{
				Out.ResultsBeforeDisplay = W.Count(ESimEventType::OnSkillCheckResult);
			}
		});
		EXPECT_TRUE(W.Sim->RunNestedEvent({1, 5, 0, 0, 0, 0})) << Case.Name;
		const FPartyMember& Member = State.Characters[1];
		// The run is fresh, so the counter is 0 or 1 and tells the outcome. The gain is read from
		// the stat itself, and the streak is kept as bits for an exact comparison.
		Out.bSuccess = State.SkillChecksSucceeded == 1;
		Out.Stat = Member.Stats[Carpentry];
		Out.bGain = Out.Stat > Case.StatValue;
		Out.StreakBits = std::bit_cast<uint32>(Member.StatImproveChance[Carpentry]);
		Out.bRevealed = Member.StatRevealed[Carpentry];
		Out.ResultsAfter = W.Count(ESimEventType::OnSkillCheckResult);
		EXPECT_EQ(State.SkillChecksPerformed, 1u) << Case.Name;
		EXPECT_EQ(W.Count(ESimEventType::TryApplyTraitAfterSkillCheck), 1u) << Case.Name;
		return Out;
	}

	// Writes one case as a quoted Python string of nine values separated by commas, with - for a
	// missing row. The case without a gain row gives - for both gains, since one row holds the
	// two. The stream keeps six significant digits, which is enough for the short decimals in the
	// table; a longer value would reach the model rounded.
	std::string ModelArgument(const FSkillCase& Case)
	{
		std::ostringstream Out;
		auto Number = [&](float V) {
			if (V == NoRow)
			{
				Out << "-";
			}
			else
			{
				Out << V;
			}
		};
		Out << "'" << Case.Seed << "," << Level(Case) << ",";
		Number(Case.Chance);
		Out << ",";
		Number(Case.GainOnSuccess);
		Out << ",";
		Number(Case.GainOnSuccess == NoRow ? NoRow : Case.GainOnFail);
		Out << "," << Case.Streak << "," << SuccessModifier << "," << FailModifier << "," << Case.bStreakOnSuccess
		    << "'";
		return Out.str();
	}
}

TEST(EventNodeRules, SkillChecksAgreeWithTheModelOfTheirRolls)
{
	const FSkillCase Cases[] = {
	    {"a sure chance, the gain roll on its own", 1, 3.0f, 0, 1.0f, 50.0f, 20.0f, 0.0f, false, ShowSuccess},
	    {"a partial chance draws", 5, 2.0f, 0, 0.5f, 30.0f, 10.0f, 0.2f, false, ShowSuccess},
	    {"a partial chance, another draw", 77, 2.0f, 0, 0.5f, 30.0f, 10.0f, 0.2f, false, ShowSuccess},
	    {"a zero chance fails; the fail chance with the streak", 9, 4.0f, 0, 0.0f, 30.0f, 60.0f, 0.3f, false,
	     RevealStatOnSuccess},
	    {"no chances row: level 0 fails", 3, 0.0f, 0, NoRow, 40.0f, 35.0f, 0.0f, false, ShowSuccess},
	    {"no chances row: level 1 succeeds", 3, 1.0f, 0, NoRow, 40.0f, 35.0f, 0.0f, false, RevealStatOnUse},
	    {"the difficulty shifts the level", 11, 3.2f, 2, 0.75f, 25.0f, 15.0f, 0.1f, false, ShowSuccess},
	    {"the streak counts on success too", 21, 2.0f, 0, 1.0f, 10.0f, 10.0f, 0.95f, true, ShowSuccess},
	    {"a low gain chance grows the streak", 31, 2.0f, 0, 1.0f, 1.0f, 1.0f, 0.0f, false, ShowSuccess},
	    {"no gain row: no gain, the streak kept", 41, 2.0f, 0, 0.6f, NoRow, 0.0f, 0.4f, false, ShowSuccess},
	    {"delayed: shown by DisplaySkillCheck", 51, 3.0f, 0, 1.0f, 90.0f, 90.0f, 0.0f, false, DelayedShowSuccess},
	    {"delayed reveal", 61, 3.0f, 0, 0.4f, 50.0f, 50.0f, 0.0f, false, DelayedRevealStatOnUse},
	    {"applied at once without a result", 71, 3.0f, 0, 1.0f, 90.0f, 90.0f, 0.0f, false, RevealNone},
	};
	std::string Arguments;
	for (const FSkillCase& Case : Cases)
	{
		// A trailing comma is allowed in a Python list, so the pieces can be joined without a
		// special last one. One run of the script answers for the whole table, three numbers per
		// case in table order.
		Arguments += ModelArgument(Case) + ",";
	}
	const std::string Model = RunPython("import sys, runpy\nsys.argv = ['model', " + Arguments + "]\n"
	                                    "runpy.run_path('" TREKWOOD_SOURCE_DIR
	                                    "/Plugins/Game/Simulation/Source/HWGSimulation/Tests/Simulation/"
	                                    "skill_check_model.py', run_name='__main__')\n",
	                                    "/usr/bin/python3");
	std::istringstream Lines(Model);
	std::set<bool> Successes, Gains;
	for (const FSkillCase& Case : Cases)
	{
		int Success = -1, Gain = -1;
		uint32 Streak = 0;
		// ASSERT stops at the first case without an answer, since going on would judge later cases
		// by numbers that were not read. The whole output is printed to show where it breaks off.
		ASSERT_TRUE(Lines >> Success >> Gain >> Streak) << Case.Name << "\n" << Model;
		const FSkillOutcome Out = RunCheck(Case);
		EXPECT_EQ(Out.bSuccess, Success == 1) << Case.Name;
		EXPECT_EQ(Out.bGain, Gain == 1) << Case.Name;
		// The streak must agree to the last bit: a nearly equal value would pass a float
		// comparison but could tip a later roll.
		EXPECT_EQ(Out.StreakBits, Streak) << Case.Name << ": streak " << std::bit_cast<float>(Out.StreakBits)
		                                  << ", model " << std::bit_cast<float>(Streak);
		EXPECT_FLOAT_EQ(Out.Stat, Case.StatValue + (Out.bGain ? 1.0f : 0.0f)) << Case.Name;
		const bool bDelayed = Case.Timing == DelayedShowSuccess || Case.Timing == DelayedRevealStatOnUse;
		// There are three kinds of timing: an immediate result is posted before the display node,
		// a delayed one by that node, and RevealNone posts none at all. The expected counts before
		// and after are 1 and 1, 0 and 1, and 0 and 0.
		EXPECT_EQ(Out.ResultsBeforeDisplay, bDelayed || Case.Timing == RevealNone ? 0u : 1u) << Case.Name;
		EXPECT_EQ(Out.ResultsAfter, Case.Timing == RevealNone ? 0u : 1u) << Case.Name;
		// The stat is revealed on use whatever the outcome, or on success only. The case with a
		// zero chance has RevealStatOnSuccess and fails, so its stat stays hidden.
		const bool bReveal = Case.Timing == RevealStatOnUse || Case.Timing == DelayedRevealStatOnUse ||
		                     (Case.Timing == RevealStatOnSuccess && Out.bSuccess);
		EXPECT_EQ(Out.bRevealed, bReveal) << Case.Name;
		Successes.insert(Out.bSuccess);
		Gains.insert(Out.bGain);
	}
	// Guards the table itself: if the seeds or chances were changed so that one outcome no longer
	// occurred, the loop above would still pass while testing half the rule.
	EXPECT_EQ(Successes.size(), 2u) << "the table holds both outcomes";
	EXPECT_EQ(Gains.size(), 2u) << "and both stat-gain outcomes";
}

TEST(EventNodeRules, SkillChecksThatNameNoSingleMemberFailWithoutDrawing)
{
	// The four masks name nobody, two members, a bit above the four party bits, and slot 3 of a
	// party of two. None of them picks one present member, so the check fails before rolling.
	for (const uint32 Mask : {0u, 0b11u, 0b10000u, 0b1000u})
	{
		FFlowWorld W;
		// A chance of 0.5 at the member's level is one that has to be rolled, so an unchanged
		// generator shows that the roll was not reached.
		W.Db->SkillCheckChances.push_back({1, 0.5f});
		FSimRunState& State = W.Sim->GetRunState();
		State.Characters.resize(2);
		State.Characters[0].Stats[SimStatHealth] = 1.0f;
		State.Characters[0].Stats[Carpentry] = 1.0f;
		State.Characters[1].Stats[SimStatHealth] = 1.0f;
		FSkillCheckNode Check;
		Check.PartyMember = W.Constant(int32(Mask));
		Check.OnFailed = 0;
		W.Event(1, W.Node(EEventNodeType::SkillCheck, Check));
		const FSimRandom Before = State.Random;
		ASSERT_TRUE(W.Sim->RunNestedEvent({1, 5, 0, 0, 0, 0}));
		EXPECT_EQ(State.Random, Before) << Mask;
		EXPECT_EQ(State.SkillChecksPerformed, 1u) << Mask;
		EXPECT_EQ(State.SkillChecksSucceeded, 0u) << Mask;
		EXPECT_EQ(W.Count(ESimEventType::TryApplyTraitAfterSkillCheck), 0u) << Mask;
	}
}

namespace
{
	/** A world with a party of Count present members, each with Health 3 and room for two status effects. */
	struct FPartyWorld : FFlowWorld
	{
		explicit FPartyWorld(uint32 Count = 2)
		{
			// Two effects of types that are not kept for good.
			Db->StatusEffects.resize(2);
			Db->StatusEffects[0].Type = 2;
			Db->StatusEffects[1].Type = 3;
			FSimRunState& State = Sim->GetRunState();
			State.Characters.resize(Count);
			for (FPartyMember& Member : State.Characters)
			{
				Member.Stats[SimStatHealth] = 3.0f;
				std::fill(std::begin(Member.StatMax), std::end(Member.StatMax), 6.0f);
				Member.StatMax[Carpentry] = 5.0f;
				// One entry per StatusEffects row: the effect's row number is its index here, so
				// the two sizes must match.
				Member.StatusEffects.resize(2);
			}
		}
		FPartyMember& Member(uint32 Slot) { return Sim->GetRunState().Characters[Slot]; }
		/** Runs one node of the record as a nested event with Locals locals. */
		template <typename TRecord>
		void Run(EEventNodeType Type, const TRecord& Record, uint32 Locals = 0)
		{
			// Earlier events are dropped because id 1 is used again on each call; a second event 1
			// would leave two with the same id.
			Events.Events.clear();
			Event(1, Node(Type, Record), Locals);
			ASSERT_TRUE(Sim->RunNestedEvent({1, 5, 0, 0, 0, 0}));
		}
	};
}

TEST(EventNodeRules, SetStatCombinesItsValues)
{
	// Type 0 adds, 1 sets and 2 takes a percentage: 50 percent of 3 is 1.5, which a minimum of 2
	// lifts to 2. With bMax the maximum is changed in place of the stat, 5 - 2 = 3.
	struct FCase
	{
		const char* Name;
		uint32 Type; // EUpdateType
		int32 Value;
		int32 Minimum;
		bool bMax;
		float Expected;
	} Cases[] = {
	    {"half of 3", 2, 50, 0, false, 1.5f}, {"half of 3, at least 2", 2, 50, 2, false, 2.0f},
	    {"3 and 1", 0, 1, 0, false, 4.0f},    {"set to 1", 1, 1, 0, false, 1.0f},
	    {"the maximum, 5 less 2", 0, -2, 0, true, 3.0f},
	};
	for (const FCase& Case : Cases)
	{
		FPartyWorld W;
		W.Member(0).Stats[Carpentry] = 3.0f;
		W.Member(1).Stats[Carpentry] = 3.0f;
		// The mask names both members, but one who has left the party is skipped, so the second
		// keeps a stat of 3 and a maximum of 5 in each case.
		W.Member(1).AbandonState = 1; // away: left alone
		FSetStatNode Set;
		Set.Character = W.Constant(0b11);
		Set.Value = W.Constant(Case.Value);
		Set.MinimumModifiedValue = W.Constant(Case.Minimum);
		Set.Stat = Carpentry;
		Set.IsStatMax = Case.bMax;
		Set.Type = Case.Type;
		W.Run(EEventNodeType::SetStat, Set);
		EXPECT_FLOAT_EQ(Case.bMax ? W.Member(0).StatMax[Carpentry] : W.Member(0).Stats[Carpentry], Case.Expected)
		    << Case.Name;
		EXPECT_FLOAT_EQ(W.Member(1).Stats[Carpentry], 3.0f) << Case.Name;
		EXPECT_FLOAT_EQ(W.Member(1).StatMax[Carpentry], 5.0f) << Case.Name;
	}
}

TEST(EventNodeRules, StatusEffectsOfTheSelectedMembers)
{
	// Effect 1 starts with 3 days and a chance of 0.5. Shortening it by 1 leaves 2 days and sets
	// the chance to 0, while lengthening it by 2 gives 5 days and keeps the chance. Effect 0 is
	// not active, so a change of its days does not start it.
	struct FCase
	{
		const char* Name;
		bool bByType;
		bool bStart;
		uint32 Status;
		int32 Value;
		float Days;  // of effect 1 afterwards
		float Chance; // of effect 1 afterwards
	} Cases[] = {
	    {"an active effect shortened: its chance reset", false, false, 1, -1, 2.0f, 0.0f},
	    {"an active effect lengthened keeps its chance", false, false, 1, 2, 5.0f, 0.5f},
	    {"an inactive effect is left alone", false, false, 0, 4, 3.0f, 0.5f},
	    {"by type: every active effect of the type", true, false, 0, -2, 1.0f, 0.0f},
	};
	for (const FCase& Case : Cases)
	{
		FPartyWorld W(1);
		W.Member(0).StatusEffects[1] = {3.0f, 0.0f, 0.0f, 0.5f};
		FSetStatusNode Set;
		Set.Character = W.Constant(1);
		// With the flag set, StatusType picks the effects and Status is ignored: the last row
		// names effect 0 but shortens effect 1, which has type 3. Without it StatusType has no
		// say, although it is filled in here too.
		Set.bHasStatusType = Case.bByType;
		Set.StatusType = 3;
		Set.IsStart = Case.bStart;
		Set.Status = Case.Status;
		Set.Type = 0;
		Set.Value = W.Constant(Case.Value);
		W.Run(EEventNodeType::SetStatus, Set);
		EXPECT_FLOAT_EQ(W.Member(0).StatusEffects[1].DaysRemaining, Case.Days) << Case.Name;
		EXPECT_FLOAT_EQ(W.Member(0).StatusEffects[1].ChanceValue, Case.Chance) << Case.Name;
		EXPECT_FALSE(W.Member(0).HasStatusEffect(0)) << Case.Name;
	}
}

TEST(EventNodeRules, HealsScaleTheDurationsOfActiveEffects)
{
	struct FCase
	{
		uint32 Type; // Medicine, Remedy, Doctor
		int32 ScalePercent;
		float Days;
	} Cases[] = {{0, 100, 2.0f}, {1, 100, 3.5f}, {2, 50, 3.5f}};
	for (const FCase& Case : Cases)
	{
		FPartyWorld W(1);
		StatusEffectDurationsRow Row;
		Row.Name = 1;
		// The percentage is taken of this maximum, not of the days left, and added to them.
		// Medicine gives 3 + 10 * -20 % = 1 day, Remedy 3 + 0.5 = 3.5, and Doctor at half scale 3
		// + 10 * 10 % * 0.5 = 3.5.
		Row.DayDurationMax = 10.0f;
		Row.MedicinePercentModify = -20.0f;
		Row.RemedyPercentModify = 5.0f;
		Row.DoctorPercentModify = 10.0f;
		W.Db->StatusEffectDurations = {Row};
		W.Member(0).StatusEffects[1] = {3.0f, 0.0f, 0.0f, 0.5f};
		FStatusHealNode Heal;
		Heal.Character = W.Constant(1);
		Heal.Type = Case.Type;
		Heal.ScalePercent = W.Constant(Case.ScalePercent);
		W.Run(EEventNodeType::StatusHeal, Heal);
		EXPECT_FLOAT_EQ(W.Member(0).StatusEffects[1].DaysRemaining, Case.Type == 0 ? 1.0f : Case.Days) << Case.Type;
		EXPECT_FLOAT_EQ(W.Member(0).StatusEffects[1].ChanceValue, Case.Type == 0 ? 0.0f : 0.5f)
		    << Case.Type << ": a heal that shortens resets the chance";
	}
}

TEST(EventNodeRules, EventNpcsTakeTheNextBit)
{
	// The low four bits of a character mask belong to the party, so event NPCs start at bit 4: the
	// first is 1 << 4 and the third 1 << 6. After 28 of them the 32 bits are used up, nothing is
	// added and the local gets 0. A slot past the locals stops the node before it adds anyone.
	struct FCase
	{
		const char* Name;
		size_t Listed;
		uint32 Slot;
		int32 Local; // afterwards
		size_t Npcs;
	} Cases[] = {{"the first NPC", 0, 0, 1 << 4, 1},
	             {"the third", 2, 0, 1 << 6, 3},
	             {"a full list", 28, 0, 0, 28},
	             {"a slot past the locals", 0, 3, -1, 0}};
	for (const EEventNodeType Type : {EEventNodeType::AddEventNPC, EEventNodeType::AddEventNPCInstant})
	{
		for (const FCase& Case : Cases)
		{
			FFlowWorld W;
			FAddEventNPCNode Add;
			Add.Visual = 7;
			Add.VariableName = Case.Slot;
			FSetLocalNode Mark;
			// The local starts at -1 so that a node that wrote 0, as for a full list, can be told
			// from one that wrote nothing.
			Mark.Value = W.Constant(-1);
			const uint32 Start = W.Node(EEventNodeType::SetLocal, Mark, W.Node(Type, Add));
			W.Event(1, Start, 1);
			FEventInstance Dialog;
			ASSERT_TRUE(W.Flow->StartEventIn({1, 5, 0, 0, 0, 0}, Dialog));
			Dialog.NpcList.assign(Case.Listed, 3);
			W.Flow->StepEventIn(Dialog);
			EXPECT_EQ(Dialog.LocalValues[0], Case.Local) << Case.Name;
			EXPECT_EQ(Dialog.NpcList.size(), Case.Npcs) << Case.Name;
			const ESimEventType Posted =
			    Type == EEventNodeType::AddEventNPC ? ESimEventType::AddNPCModel : ESimEventType::AddNPCInstant;
			EXPECT_EQ(W.Count(Posted), Case.Npcs > Case.Listed ? 1u : 0u) << Case.Name;
		}
	}
}

TEST(EventNodeRules, LocationNpcsAreFoundByNamePlaceAndYear)
{
	struct FCase
	{
		const char* Name;
		uint32 Location;
		uint32 Year;
		int32 Local;
		uint32 Row;
	} Cases[] = {{"the row of the year", 1, 1852, 1 << 4, 2},
	             {"an earlier row", 1, 1849, 1 << 4, 1},
	             {"another place", 0, 1852, 0, 0},
	             {"no row for the year", 1, 1870, 0, 0}};
	for (const FCase& Case : Cases)
	{
		FFlowWorld W;
		auto Npc = [](const char* Name, int32 Location, int32 From, int32 To, int32 Visual) {
			LocationNPCsRow Row;
			Row.Name = Name;
			Row.Location = Location;
			Row.StartYear = From;
			Row.EndYear = To;
			Row.Visual = Visual;
			return Row;
		};
		// Rows 1 and 2 share name and place and differ in their years, 1840 to 1850 and 1851 to
		// 1860, so the year has to decide between them. The Ferryman fits the place and both of
		// the years that find a row, which leaves the name to rule that row out.
		W.Db->LocationNPCs = {Npc("Ferryman", 1, 1840, 1860, 4), Npc("Smith", 1, 1840, 1850, 5),
		                      Npc("Smith", 1, 1851, 1860, 6)};
		W.Events.Strings = {"", "Smith"};
		FSimRunState& State = W.Sim->GetRunState();
		State.Location = Case.Location;
		State.DateTime.Year = Case.Year;
		FAddLocationNPCNode Add;
		// The node holds an index into the event strings, not a table row: string 1 is Smith, and
		// its text is what is matched against the Name column.
		Add.Name = 1;
		Add.VariableName = 0;
		W.Event(1, W.Node(EEventNodeType::AddLocationNPC, Add), 1);
		FEventInstance Dialog;
		ASSERT_TRUE(W.Flow->StartEventIn({1, 5, 0, 0, 0, 0}, Dialog));
		W.Flow->StepEventIn(Dialog);
		EXPECT_EQ(Dialog.LocalValues[0], Case.Local) << Case.Name;
		if (Case.Local != 0)
		{
			ASSERT_EQ(W.Count(ESimEventType::AddLocationNPC), 1u) << Case.Name;
			EXPECT_EQ(W.Posted.back().GetU32(0), Case.Row) << Case.Name;
			// The posted event names the table row, while the instance's list takes that row's
			// visual; the local has the bit of the first list entry.
			EXPECT_EQ(Dialog.NpcList, std::vector<uint32>{uint32(W.Db->LocationNPCs[Case.Row].Visual)}) << Case.Name;
		}
	}
}

TEST(EventNodeRules, ScenarioStatusChangesQueueTheirEvents)
{
	// A change to Finished queues the scenario's success event 2, and one to Failed its failure
	// event 3. Setup is not accepted as a target, a finished run does not turn into a failed one,
	// and in the Complete state the status still changes but no event follows.
	struct FCase
	{
		const char* Name;
		EScenarioStatus From;
		EScenarioStatus To;
		EGameState GameState;
		EScenarioStatus Expected;
		uint32 Queued; // 0: none
	} Cases[] = {
	    {"failing queues the failure event", EScenarioStatus::InProgress, EScenarioStatus::Failed, EGameState::Event,
	     EScenarioStatus::Failed, 3},
	    {"finishing queues the success event", EScenarioStatus::InProgress, EScenarioStatus::Finished,
	     EGameState::Event, EScenarioStatus::Finished, 2},
	    {"in progress queues nothing", EScenarioStatus::Setup, EScenarioStatus::InProgress, EGameState::Event,
	     EScenarioStatus::InProgress, 0},
	    {"Setup is ignored", EScenarioStatus::InProgress, EScenarioStatus::Setup, EGameState::Event,
	     EScenarioStatus::InProgress, 0},
	    {"a finished run stays finished", EScenarioStatus::Finished, EScenarioStatus::Failed, EGameState::Event,
	     EScenarioStatus::Finished, 0},
	    {"the Complete state queues nothing", EScenarioStatus::InProgress, EScenarioStatus::Failed,
	     EGameState::Complete, EScenarioStatus::Failed, 0},
	};
	for (const FCase& Case : Cases)
	{
		FFlowWorld W;
		W.Db->Scenarios[1].SuccessEvent = 2;
		W.Db->Scenarios[1].FailureEvent = 3;
		FSimRunState& State = W.Sim->GetRunState();
		State.Status = Case.From;
		FStatusNode Status;
		Status.Status = uint32(Case.To);
		W.Event(1, W.Node(EEventNodeType::UpdateScenarioStatus, Status));
		FEventInstance Dialog;
		ASSERT_TRUE(W.Flow->StartEventIn({1, 5, 0, 0, 0, 0}, Dialog));
		State.GameState = uint32(Case.GameState);
		W.Flow->StepEventIn(Dialog);
		EXPECT_EQ(State.Status, Case.Expected) << Case.Name;
		ASSERT_EQ(State.PendingEvents.size(), Case.Queued != 0 ? 1u : 0u) << Case.Name;
		if (Case.Queued != 0)
		{
			EXPECT_EQ(State.PendingEvents[0].EventId, Case.Queued) << Case.Name;
			EXPECT_EQ(State.PendingEvents[0].TriggerType, uint32(EEventTriggerType::Scenario)) << Case.Name;
			EXPECT_EQ(State.PendingEvents[0].QueuedByNode, 0u) << Case.Name << ": a scenario's end is no journey event";
		}
	}
}

TEST(EventNodeRules, TheRescueClock)
{
	// Now is second 1000, and added or set values count hours. Adding works on the time left,
	// which is taken as 0 for a rescue already past: 1000 + 0 + 3600. The percentage halves 800 to
	// 400, and a result before now is lifted to one second ahead. An unknown update type leaves
	// the date alone.
	struct FCase
	{
		const char* Name;
		uint32 Type;
		int32 Value;
		uint32 RescueAt;
		uint32 Expected;
	} Cases[] = {
	    {"two hours more", 0, 2, 1000 + 600, 1000 + 600 + 7200},
	    {"set to three hours", 1, 3, 5000, 1000 + 10800},
	    {"half the time left", 2, 50, 1000 + 800, 1000 + 400},
	    {"a rescue already due adds from now", 0, 1, 10, 1000 + 3600},
	    {"pushed into the past: one second away", 0, -5, 1000 + 600, 1000 + 1},
	    {"another type keeps the time left", 7, 9, 1000 + 600, 1000 + 600},
	};
	for (const FCase& Case : Cases)
	{
		FFlowWorld W;
		FSimRunState& State = W.Sim->GetRunState();
		State.DateTime = {1850, 1000};
		State.RescueDate = {1850, Case.RescueAt};
		FValueUpdateNode Update;
		Update.Value = W.Constant(Case.Value);
		Update.UpdateType = Case.Type;
		const uint32 Hide = W.Node(EEventNodeType::HideTimeTillRescue);
		W.Event(1, W.Node(EEventNodeType::SetTimeTillRescue, Update, Hide));
		ASSERT_TRUE(W.Sim->RunNestedEvent({1, 5, 0, 0, 0, 0}));
		EXPECT_EQ(State.RescueDate.Year, 1850u) << Case.Name;
		EXPECT_EQ(State.RescueDate.Seconds, Case.Expected) << Case.Name;
		// The date stops being readable through the HideTimeTillRescue node behind the update, so
		// this also shows that the event went on.
		EXPECT_FALSE(State.RescueDateReadable) << Case.Name;
	}
}

TEST(EventNodeRules, QuestLogsAreWrittenAndAmended)
{
	FFlowWorld W;
	constexpr uint32 Quest = 1;
	W.Db->QuestStartEvents.push_back({int32(Quest), 1});
	W.Events.Strings = {"", "Q_Ferry_Found", "Q_Ferry_Crossed"};
	FFormatTextDef Found;
	Found.String = 1;
	// A log entry stores the values of its parameters, not the functions: 42 is kept, 0x35 becomes
	// 5 and the 9 given for LocationNext becomes 0.
	Found.Params = {{uint32(ETextParams::Num0), W.Constant(42)},
	                {uint32(ETextParams::Character1), W.Constant(0x35)},
	                {uint32(ETextParams::LocationNext), W.Constant(9)}};
	FFormatTextDef Crossed;
	Crossed.String = 2;
	FFormatTextDef FoundAgain = Found;
	// FoundAgain shares string 1 with Found but is a format of its own at index 3. The string is
	// the key by which the entry to amend is found, so text 3 can replace text 1.
	FoundAgain.Params = {{uint32(ETextParams::Num0), W.Constant(7)}};
	W.Events.FormatTexts = {FFormatTextDef{}, Found, Crossed, FoundAgain};
	FAddQuestLogNode Add;
	Add.Text = 1;
	Add.Type = 0;
	Add.ShowNotification = 1;
	FAddQuestLogNode AddCrossed = Add;
	AddCrossed.Text = 2;
	AddCrossed.ShowNotification = 0;
	FModifyPreviousQuestLogNode Modify;
	Modify.Text = 3;
	Modify.Type = 2;
	Modify.bHasType = 1;
	Modify.UpdateText = 1;
	// Built from the end to the start, as a node needs the index of its successor. The run is
	// Found, Found, Crossed and then the change.
	const uint32 Last = W.Node(EEventNodeType::ModifyPreviousQuestLog, Modify);
	const uint32 Second = W.Node(EEventNodeType::AddQuestLog, AddCrossed, Last);
	const uint32 First = W.Node(EEventNodeType::AddQuestLog, Add, Second);
	W.Event(1, W.Node(EEventNodeType::AddQuestLog, Add, First), 0, Quest);
	FSimRunState& State = W.Sim->GetRunState();
	State.DateTime = {1850, 86400 * 3};
	ASSERT_TRUE(W.Sim->RunNestedEvent({1, 5, 0, 0, 0, 0}));
	const std::vector<FQuestLogEntry>& Log = State.QuestLogs.at(Quest);
	ASSERT_EQ(Log.size(), 3u);
	EXPECT_EQ(Log[0].TextValues, (std::vector<int32>{42, 5, 0})) << "a character is its slot, a place 0";
	EXPECT_EQ(Log[0].DateTime, 86400 * 3);
	EXPECT_EQ(Log[0].Type, 0u) << "only the newest entry of the key changes";
	// Log[2] is the newest entry of all, yet Log[1] is changed, because the search goes by string
	// and not by position alone.
	EXPECT_EQ(Log[1].Type, 2u);
	EXPECT_EQ(Log[1].Text, 3u);
	EXPECT_EQ(Log[1].TextValues, std::vector<int32>{7});
	EXPECT_EQ(Log[2].Text, 2u);
	// Three entries were added, but Crossed has ShowNotification off, and amending an entry posts
	// nothing of this type.
	EXPECT_EQ(W.Count(ESimEventType::OnQuestLogAdded), 2u);
}

TEST(EventNodeRules, LeavingRestingAndTraitEffects)
{
	// The order of the nodes matters: the trait effect comes first, while member 0 is still in the
	// party; then that member leaves, and the rest is counted for those who stay. Member 2 has no
	// Health and member 1 has rested at location 2 before, which leaves member 3 for the lucky
	// trait's count.
	FPartyWorld W(4);
	W.Member(0).Traits = {4};
	W.Member(1).Traits = {4};
	W.Member(2).Stats[SimStatHealth] = 0.0f;
	W.Member(1).LastRestedLocation = 2;
	W.Sim->GetRunState().Location = 2;
	FTraitNode Trait;
	Trait.Character = W.Constant(0b111);
	Trait.Trait = 4;
	FCharacterNode Rested;
	const uint32 Rest = W.Node(EEventNodeType::FinishedResting, Rested);
	FPartyAbandonNode Abandon;
	Abandon.Character = W.Constant(0b1);
	Abandon.Reason = 1;
	const uint32 Leave = W.Node(EEventNodeType::PartyAbandon, Abandon, Rest);
	W.Event(1, W.Node(EEventNodeType::ApplyTraitEffect, Trait, Leave));
	ASSERT_TRUE(W.Sim->RunNestedEvent({1, 5, 0, 0, 0, 0}));
	EXPECT_EQ(W.Count(ESimEventType::TryApplyTraitEffect), 2u) << "the two present members with the trait";
	EXPECT_NE(W.Member(0).AbandonState, 0);
	EXPECT_EQ(W.Count(ESimEventType::TryApplyTraitsAfterResting), 1u);
	EXPECT_EQ(W.Member(0).RestCounterForLuckyTrait, 0u) << "away";
	EXPECT_EQ(W.Member(1).RestCounterForLuckyTrait, 0u) << "rested here before";
	EXPECT_EQ(W.Member(2).RestCounterForRelaxedTrait, 0u) << "dead";
	EXPECT_EQ(W.Member(3).RestCounterForRelaxedTrait, 1u);
	EXPECT_EQ(W.Member(3).RestCounterForLuckyTrait, 1u);
	EXPECT_EQ(W.Member(3).LastRestedLocation, 2u);

	FCharacterNode Rejoin;
	Rejoin.Character = W.Constant(0b1);
	W.Run(EEventNodeType::PartyRejoin, Rejoin);
	EXPECT_EQ(W.Member(0).AbandonState, 0);
}

namespace
{
	/** Runs Staged, then a SetLocal of 1 and a page, in the Event state: true when the first node update yielded. */
	template <typename TRecord>
	bool RunStaged(FFlowWorld& W, EEventNodeType Type, const TRecord& Record)
	{
		// The mark stands behind the node under test. If the node yields, the update ends before
		// the mark and the local is still 0; if not, the mark is set and the page behind it stops
		// the update.
		FSetLocalNode Mark;
		Mark.Value = W.Constant(1);
		const uint32 After = W.Node(EEventNodeType::SetLocal, Mark, W.Node(EEventNodeType::DisplayPage));
		W.Event(1, W.Node(Type, Record, After), 1);
		W.Queue(1);
		W.Sim->Update(0); // the start
		W.Sim->Update(0); // the nodes up to the first yield
		return W.Main().LocalValues[0] == 0;
	}
}

TEST(EventNodeRules, StagingIsHandedToTheContent)
{
	struct FCase
	{
		const char* Name;
		std::function<bool(FFlowWorld&)> Run; // true: it yielded
		ESimEventType Posted;
		bool bYields;
		std::vector<float> Floats; // words 1.. of the posted event (word 0 for PlayVFX, SetCamera, SetWaterLevel)
	};
	const FCase Cases[] = {
	    {"a prop", [](FFlowWorld& W) { return RunStaged(W, EEventNodeType::AddProp, FAddPropNode{}); },
	     ESimEventType::AddProp, false, {}},
	    {"a one-shot animation that waits",
	     [](FFlowWorld& W) {
		     FSetCharacterAnimationNode N;
		     // A wait needs both flags: the next case sets Wait without OneShot and does not
		     // yield, as a looping animation has no end to wait for.
		     N.Characters = W.Constant(5);
		     N.OneShot = 1;
		     N.Wait = 1;
		     return RunStaged(W, EEventNodeType::SetCharacterAnimation, N);
	     },
	     ESimEventType::SetCharacterAnimation, true, {}},
	    {"a looping animation does not wait",
	     [](FFlowWorld& W) {
		     FSetCharacterAnimationNode N;
		     N.Characters = W.Constant(5);
		     N.Wait = 1;
		     return RunStaged(W, EEventNodeType::SetCharacterAnimation, N);
	     },
	     ESimEventType::SetCharacterAnimation, false, {}},
	    {"shown after a delay",
	     [](FFlowWorld& W) {
		     FSetCharacterVisibleNode N;
		     N.Characters = W.Constant(5);
		     // Tenths of a second, posted as 1.5 seconds. The delay is left to the content, so the
		     // event itself does not yield.
		     N.Postpone = W.Constant(15);
		     return RunStaged(W, EEventNodeType::SetCharacterVisible, N);
	     },
	     ESimEventType::SetCharacterVisible, false, {1.5f}},
	    {"a move that waits",
	     [](FFlowWorld& W) {
		     FSetCharacterMoveNode N;
		     N.Characters = W.Constant(5);
		     N.Duration = W.Constant(20);
		     N.Wait = 1;
		     return RunStaged(W, EEventNodeType::SetCharacterMove, N);
	     },
	     ESimEventType::SetCharacterMove, true, {2.0f}},
	    {"a walk in hundredths and tenths",
	     [](FFlowWorld& W) {
		     FWalkToNode N;
		     N.Characters = W.Constant(5);
		     N.Speed = W.Constant(150);
		     N.EasingParam = W.Constant(5);
		     return RunStaged(W, EEventNodeType::WalkTo, N);
	     },
	     ESimEventType::WalkTo, false, {1.5f, 0.5f}},
	    {"a group move", [](FFlowWorld& W) {
		     FSetCharacterGroupMoveNode N;
		     N.Characters = W.Constant(5);
		     N.Duration = W.Constant(5);
		     return RunStaged(W, EEventNodeType::SetCharacterGroupMove, N);
	     },
	     ESimEventType::SetCharacterGroupMove, false, {0.5f}},
	    {"an action that waits", [](FFlowWorld& W) {
		     FPlayCharacterActionNode N;
		     N.Characters = W.Constant(5);
		     N.Duration = W.Constant(10);
		     N.Wait = 1;
		     return RunStaged(W, EEventNodeType::PlayCharacterAction, N);
	     },
	     ESimEventType::PlayCharacterAction, true, {1.0f}},
	    {"a camera that waits", [](FFlowWorld& W) {
		     FSetCameraNode N;
		     N.Duration = W.Constant(30);
		     N.Wait = 1;
		     return RunStaged(W, EEventNodeType::SetCamera, N);
	     },
	     ESimEventType::SetCamera, true, {}},
	    {"the water level in thousandths", [](FFlowWorld& W) {
		     FSetWaterLevelNode N;
		     N.Level = W.Constant(1500);
		     N.Duration = W.Constant(40);
		     return RunStaged(W, EEventNodeType::SetWaterLevel, N);
	     },
	     ESimEventType::SetWaterLevel, false, {}},
	    {"a shake", [](FFlowWorld& W) {
		     FSetCameraShakeNode N;
		     N.Duration = W.Constant(10);
		     return RunStaged(W, EEventNodeType::SetCameraShake, N);
	     },
	     ESimEventType::SetCameraShake, false, {1.0f}},
	    {"a tutorial task yields", [](FFlowWorld& W) {
		     FTutorialTaskNode N;
		     N.Value = W.Constant(3);
		     return RunStaged(W, EEventNodeType::TutorialTask, N);
	     },
	     ESimEventType::TutorialTask, true, {}},
	};
	for (const FCase& Case : Cases)
	{
		FFlowWorld W;
		const bool bYielded = Case.Run(W);
		EXPECT_EQ(bYielded, Case.bYields) << Case.Name;
		ASSERT_EQ(W.Count(Case.Posted), 1u) << Case.Name;
		const FSimEvent* Event = nullptr;
		for (const FSimEvent& Each : W.Posted)
		{
			// Picks the one event of the type, whose presence the ASSERT on the count has made
			// certain; without it Event could still be null below.
			Event = Each.GetType() == Case.Posted ? &Each : Event;
		}
		for (size_t Word = 0; Word < Case.Floats.size(); ++Word)
		{
			EXPECT_FLOAT_EQ(Event->GetFloat(uint32(Word + 1)), Case.Floats[Word]) << Case.Name << " word " << Word + 1;
		}
	}
	// The values with a word of their own.
	FFlowWorld Water;
	// The water level posts its floats from word 0 on, which the table's loop from word 1 cannot
	// check. 1500 thousandths become 1.5 and 40 tenths become 4.0.
	FSetWaterLevelNode Level;
	Level.Level = Water.Constant(1500);
	Level.Duration = Water.Constant(40);
	RunStaged(Water, EEventNodeType::SetWaterLevel, Level);
	const auto Shown = std::find_if(Water.Posted.begin(), Water.Posted.end(),
	                                [](const FSimEvent& E) { return E.GetType() == ESimEventType::SetWaterLevel; });
	ASSERT_NE(Shown, Water.Posted.end());
	EXPECT_FLOAT_EQ(Shown->GetFloat(0), 1.5f);
	EXPECT_FLOAT_EQ(Shown->GetFloat(1), 4.0f);

	FFlowWorld Calm;
	// The setting drops the posted event but not the node's place in the graph: the run still goes
	// on to the mark.
	Calm.Sim->GetRunState().AccessibilitySettings[uint32(EAccessibilitySetting::DisableScreenShake)] = "1";
	EXPECT_FALSE(RunStaged(Calm, EEventNodeType::SetCameraShake, FSetCameraShakeNode{}));
	EXPECT_FALSE(Calm.Saw(ESimEventType::SetCameraShake)) << "no shake with the setting";

	FFlowWorld Visual;
	FSetVisualStateNode State;
	State.Type = 1;
	RunStaged(Visual, EEventNodeType::SetVisualState, State);
	EXPECT_EQ(Visual.Sim->GetRunState().VisualState, 1u);
	EXPECT_TRUE(Visual.Saw(ESimEventType::EventModelMovement));
}

TEST(EventNodeRules, CrossingAttemptsFollowTheirOutcome)
{
	// Ford outcomes 0 to 3 match the links in order. A caulk has one outcome fewer: 2 means
	// sinking and takes the last link, 3, while outcome 3 leads nowhere and ends the event. The 9
	// in the Link column stands for that end.
	struct FCase
	{
		const char* Name;
		EEventNodeType Type;
		uint32 Outcome;
		uint32 Link; // 0 success, then the outcome links in order; 9 the end of the event
	} Cases[] = {
	    {"a ford that succeeds", EEventNodeType::RiverFord, 0, 0},
	    {"a ford stuck", EEventNodeType::RiverFord, 2, 2},
	    {"a ford washed away", EEventNodeType::RiverFord, 3, 3},
	    {"a caulk that overturns", EEventNodeType::RiverCaulk, 1, 1},
	    {"a caulk that sinks takes the sink link", EEventNodeType::RiverCaulk, 2, 3},
	    {"an outcome past the links ends the event", EEventNodeType::RiverCaulk, 3, 9},
	};
	for (const FCase& Case : Cases)
	{
		FFlowWorld W;
		// Five marks, one per link; each sets the local to its number and ends on a failure screen.
		const uint32 Screen = W.Node(EEventNodeType::ShowRiverCrossFailureScreen);
		uint32 Marks[4];
		for (uint32 Mark = 0; Mark < 4; ++Mark)
		{
			FSetLocalNode Set;
			// The marks are 10 to 13, so a local still at 0 means that no link was followed.
			Set.Value = W.Constant(int32(Mark) + 10);
			Marks[Mark] = W.Node(EEventNodeType::SetLocal, Set, Screen);
		}
		uint32 Start = 0;
		if (Case.Type == EEventNodeType::RiverFord)
		{
			FRiverFordNode Ford{Marks[0], Marks[1], Marks[2], Marks[3], 1, Case.Outcome};
			Start = W.Node(Case.Type, Ford);
		}
		else
		{
			FRiverCaulkNode Caulk{Marks[0], Marks[1], Marks[2], Marks[3], 1, Case.Outcome};
			Start = W.Node(Case.Type, Caulk);
		}
		W.Event(1, Start, 1);
		W.Queue(1);
		W.Sim->Update(0);
		W.Sim->Update(0);
		FSimRunState& State = W.Sim->GetRunState();
		EXPECT_EQ(W.Main().LocalValues[0], Case.Link == 9 ? 0 : int32(Case.Link) + 10) << Case.Name;
		EXPECT_EQ(State.RiverAttemptOutcome, Case.Outcome) << Case.Name;
		// One counter or the other goes up whichever way the attempt ended, even for the outcome
		// without a link. The begin event checked next is posted for failed attempts and not for a
		// crossing that succeeds.
		EXPECT_EQ(State.RiverCrossingsSucceeded + State.RiverCrossingsFailed, 1u) << Case.Name;
		const ESimEventType Begin =
		    Case.Type == EEventNodeType::RiverFord ? ESimEventType::RiverFordBegin : ESimEventType::RiverCaulkBegin;
		EXPECT_EQ(W.Count(Begin), Case.Outcome == 0 ? 0u : 1u) << Case.Name;
		// The extra updates give the notice time to come twice, once from the failure screen and
		// once from the event's end. It has to be one for a failed attempt and none for a success.
		for (int32 Update = 0; Update < 3; ++Update)
		{
			W.Sim->Update(0);
		}
		EXPECT_EQ(W.Count(ESimEventType::OnRiverCrossFailed), Case.Outcome == 0 ? 0u : 1u)
		    << Case.Name << ": the failure screen or the event's end posts it, once";
	}
}

TEST(EventNodeRules, HuntsAnswerWithTheirResults)
{
	struct FCase
	{
		const char* Name;
		int32 Modifier; // -1: none
		int32 AmmoLeft;
	} Cases[] = {{"ammunition is spent", -1, 5},
	             {"unlimited ammunition spares it", int32(EContractModifierType::HuntingInfiniteAmmo), 10},
	             {"the meat scale does not", int32(EContractModifierType::HuntingMeatScale), 5}};
	for (const FCase& Case : Cases)
	{
		FFlowWorld W;
		W.Db->Items.resize(2);
		W.Db->GlobalItems.Ammo = 1;
		FSimRunState& State = W.Sim->GetRunState();
		// Ten rounds, of which the answer reports five fired. With HuntingInfiniteAmmo the ten
		// stay, while another hunting modifier does not protect them.
		State.Inventory.push_back({1, 10, -1, -1, 0});
		State.Characters.resize(2);
		State.Characters[1].Stats[SimStatHealth] = 2.0f;
		if (Case.Modifier >= 0)
		{
			FActiveContractModifier Modifier;
			Modifier.Type = uint32(Case.Modifier);
			State.ContractConfig.Modifiers.push_back(Modifier);
		}
		FHuntingMinigameNode Hunt;
		// The mask has to name a single living member; the hunter is posted as slot 1, not as the
		// mask 2.
		Hunt.PartyMember = W.Constant(0b10);
		Hunt.MeatAquiredReturnVariable = 0;
		Hunt.PeltsAquiredReturnVariable = 1;
		Hunt.ScoreReturnVariable = 2;
		Hunt.bHasScoreReturnVariable = 1;
		Hunt.HuntTime = W.Constant(90);
		W.Event(1, W.Node(EEventNodeType::HuntingMinigame, Hunt), 3);
		W.Queue(1);
		W.Sim->Update(0);
		W.Sim->Update(0);
		ASSERT_EQ(W.Main().State, EEventInstanceState::WaitingForContent) << Case.Name;
		ASSERT_TRUE(W.Saw(ESimEventType::StartHuntingMinigame)) << Case.Name;
		EXPECT_EQ(W.Posted.back().GetU32(8), 1u) << Case.Name << ": the hunter";
		EXPECT_EQ(W.Posted.back().GetI32(9), 90) << Case.Name;
		// While the event waits for a hunt, the raft's command 28 is refused and must leave the
		// wait as it is for the real answer.
		EXPECT_FALSE(W.Sim->ExecuteCommand(Command(28, 1, 2))) << "not the raft's answer";
		// The answer carries meat 40 and pelts 3, then shots fired, hits and the score. Three go
		// to the locals the node names, and the two shot counts to the run's statistics.
		FSimCommand Done = Command(29, 40, 3);
		Done.C = 5;
		Done.D = 2;
		Done.E = 77;
		ASSERT_TRUE(W.Sim->ExecuteCommand(Done)) << Case.Name;
		EXPECT_EQ(W.Main().LocalValues, (std::vector<int32>{40, 3, 77})) << Case.Name;
		EXPECT_EQ(State.HuntingShotsFired, 5u) << Case.Name;
		EXPECT_EQ(State.HuntingShotsHit, 2u) << Case.Name;
		int32 Ammo = 0;
		for (const FInventoryEntry& Entry : State.Inventory)
		{
			Ammo += Entry.Item == 1 ? Entry.Count : 0;
		}
		EXPECT_EQ(Ammo, Case.AmmoLeft) << Case.Name;
	}
}

TEST(EventNodeRules, AHuntWithoutASingleHunterIsPassed)
{
	FFlowWorld W;
	// The new members have Health 0, so nobody can hunt. The node then passes on in the same
	// update instead of waiting for an answer that would not come.
	W.Sim->GetRunState().Characters.resize(2);
	FHuntingMinigameNode Hunt;
	Hunt.PartyMember = W.Constant(0b10); // the member is dead
	Hunt.MeatAquiredReturnVariable = 0;
	Hunt.PeltsAquiredReturnVariable = 7; // past the locals: never written
	FSetLocalNode Mark;
	Mark.Value = W.Constant(1);
	W.Event(1, W.Node(EEventNodeType::HuntingMinigame, Hunt, W.Node(EEventNodeType::SetLocal, Mark, 0)), 2);
	W.Queue(1);
	W.Sim->Update(0);
	W.Sim->Update(0);
	EXPECT_FALSE(W.Saw(ESimEventType::StartHuntingMinigame));
	EXPECT_EQ(W.Main().State, EEventInstanceState::Finished);
}

TEST(EventNodeRules, RaftCollisionsDamageThePartyOrTheFood)
{
	for (const uint32 Collisions : {0u, 3u})
	{
		FFlowWorld W;
		W.Db->Rafts.resize(1);
		W.Db->Rafts[0].TimeUntilEndTile = 5.0f;
		FSimRunState& State = W.Sim->GetRunState();
		State.Characters.resize(1);
		State.Characters[0].Stats[SimStatHealth] = 0.5f; // rounds up to 1: never a Health candidate
		State.Characters[0].Stats[SimStatStamina] = 4.0f;
		State.Characters[0].Stats[SimStatHygiene] = 4.0f;
		std::fill(std::begin(State.Characters[0].StatMax), std::end(State.Characters[0].StatMax), 6.0f);
		FRaftBeginNode Raft;
		Raft.VariableName = 0;
		Raft.ScoreVariableName = 5; // past the locals: skipped
		W.Event(1, W.Node(EEventNodeType::RaftBegin, Raft), 1);
		W.Queue(1);
		W.Sim->Update(0);
		W.Sim->Update(0);
		ASSERT_TRUE(W.Saw(ESimEventType::RaftBegin));
		const FSimRandom Before = State.Random;
		ASSERT_TRUE(W.Sim->ExecuteCommand(Command(28, Collisions, 800)));
		EXPECT_EQ(W.Main().LocalValues, std::vector<int32>{int32(Collisions)});
		const FPartyMember& Member = State.Characters[0];
		// Which stat loses the point depends on the draws, so the sum is checked: 8 less one per
		// collision, 5 after three.
		EXPECT_FLOAT_EQ(Member.Stats[SimStatStamina] + Member.Stats[SimStatHygiene], 8.0f - float(Collisions));
		EXPECT_FLOAT_EQ(Member.Stats[SimStatHealth], 0.5f);
		// One draw per candidate per collision: two candidates each time.
		FSimRandom Expected = Before;
		// Three collisions draw six numbers, and none draws nothing. Drawing for a stat that is no
		// candidate, such as Health here, would shift the run's later random results.
		for (uint32 Draw = 0; Draw < 2 * Collisions; ++Draw)
		{
			Expected.Next();
		}
		EXPECT_EQ(State.Random, Expected);
	}
}

TEST(EventNodeRules, ManualPackingWaitsOneUpdateForThePlayer)
{
	FFlowWorld W;
	W.Db->Items.resize(2);
	FSimRunState& State = W.Sim->GetRunState();
	// The two -1 values are the missing cell: the stack is in the inventory but has no place in
	// the wagon, which is what the discard looks for.
	State.Inventory.push_back({1, 3, -1, -1, 0});
	FInventoryManualPackNode Pack;
	Pack.AskUser = 1;
	Pack.DiscardUnpacked = 1;
	W.Event(1, W.Node(EEventNodeType::InventoryManualPack, Pack, W.Node(EEventNodeType::DisplayPage)));
	W.Queue(1);
	W.Sim->Update(0);
	W.Sim->Update(0);
	ASSERT_EQ(W.Count(ESimEventType::PlaceInventoryCheck), 1u);
	EXPECT_EQ(W.Posted.back().GetU32(0), 1u);
	EXPECT_EQ(State.Inventory.size(), 1u) << "the player packs first";
	// The discard waits for the second update, so packing done in between can still save goods.
	// The same update goes on to the page.
	W.Sim->Update(0);
	EXPECT_TRUE(State.Inventory.empty()) << "what is still unplaced is discarded";
	EXPECT_TRUE(W.Saw(ESimEventType::DisplayPage));
}

TEST(EventNodeRules, TheDebugQuestMenuQueuesTheChosenScript)
{
	// Answer 3 queues script 3, and 16 is accepted without queueing anything. 17 lies past the
	// list: it is refused, the event keeps waiting and the menu is posted a second time.
	struct FCase
	{
		uint32 Answer;
		bool bHandled;
		bool bQueued;
	} Cases[] = {{3, true, true}, {16, true, false}, {17, false, false}};
	for (const FCase& Case : Cases)
	{
		FFlowWorld W;
		W.Event(1, W.Node(EEventNodeType::DebugQuestEventSelectMenu));
		W.Queue(1);
		W.Sim->Update(0);
		W.Sim->Update(0);
		ASSERT_EQ(W.Main().State, EEventInstanceState::WaitingForContent);
		EXPECT_EQ(W.Sim->ExecuteCommand(Command(24, Case.Answer, 0)), Case.bHandled) << Case.Answer;
		const std::vector<FPendingEvent>& Queue = W.Sim->GetRunState().PendingEvents;
		EXPECT_EQ(Queue.size(), Case.bQueued ? 1u : 0u) << Case.Answer;
		if (Case.bQueued)
		{
			EXPECT_EQ(Queue[0], (FPendingEvent{3, uint32(EEventTriggerType::CheatTriggered), 0, 0, 0, 0}));
		}
		EXPECT_EQ(W.Count(ESimEventType::MenuSelect), Case.bHandled ? 1u : 2u) << Case.Answer << ": shown again";
	}
}

TEST(EventNodeRules, WagonRepairsAskForASlotUntilNothingIsLeftToMend)
{
	constexpr uint32 Weakened = 1, Exposed = 2, Disabled = 3, Board = 1, Toolbox = 2, Rope = 3;
	// Cell 0 starts weakened. A board mends it to 0, and the toolbox takes it to exposed, value 2.
	// A repair that is not possible changes nothing and ends the request, though the command
	// itself is still accepted.
	struct FCase
	{
		const char* Name;
		uint32 Item;
		uint32 X;
		uint32 Slot; // afterwards, cell 0
		bool bStillAsking;
	} Cases[] = {
	    {"a board mends the slot; another damaged slot and a board left", Board, 0, 0, true},
	    {"the toolbox mends a weakened slot to exposed", Toolbox, 0, Exposed, true},
	    {"an item that is no repair: the request ends", Rope, 0, Weakened, false},
	    {"a disabled slot cannot be mended", Board, 2, Weakened, false},
	    {"a slot outside the wagon", Board, 9, Weakened, false},
	};
	for (const FCase& Case : Cases)
	{
		FFlowWorld W;
		W.Db->Wagons[0].Width = 3;
		W.Db->Wagons[0].Height = 1;
		W.Db->Items.resize(4);
		W.Db->GlobalItems.Toolbox = int32(Toolbox);
		ItemUsesRow Repair;
		Repair.IsWagonRepair = true;
		Repair.Name = int32(Board);
		ItemUsesRow Tools = Repair;
		Tools.Name = int32(Toolbox);
		W.Db->ItemUses = {Repair, Tools};
		FSimRunState& State = W.Sim->GetRunState();
		// The exposed cell keeps the request alive after the first repair, as there is still a
		// board to mend it with. The disabled cell cannot be mended and so is no reason to ask
		// again.
		State.WagonDamage = {Weakened, Exposed, Disabled};
		State.Inventory = {{Board, 2, -1, -1, 0}, {Toolbox, 2, -1, -1, 0}, {Rope, 1, -1, -1, 0}};
		FRepairWagonUserNode Node;
		Node.RepairByItem = Board;
		W.Event(1, W.Node(EEventNodeType::RepairWagonUser, Node, W.Node(EEventNodeType::DisplayPage)));
		W.Queue(1);
		W.Sim->Update(0);
		W.Sim->Update(0);
		ASSERT_EQ(W.Count(ESimEventType::RepairWagonRequest), 1u) << Case.Name;
		EXPECT_EQ(W.Posted.back().GetU32(0), Board) << Case.Name;
		FSimCommand Mend = Command(34, Case.Item, Case.X);
		Mend.C = 0;
		ASSERT_TRUE(W.Sim->ExecuteCommand(Mend)) << Case.Name;
		EXPECT_EQ(State.WagonDamage[0], Case.Slot) << Case.Name;
		W.Sim->Update(0);
		EXPECT_EQ(W.Count(ESimEventType::RepairWagonRequest), Case.bStillAsking ? 2u : 1u) << Case.Name;
		EXPECT_EQ(W.Saw(ESimEventType::DisplayPage), !Case.bStillAsking) << Case.Name;
		if (Case.bStillAsking)
		{
			EXPECT_EQ(CountInventoryItem(State.Inventory, Case.Item), 1) << Case.Name << ": one used";
			// Command 55 ends the repairs by the player's choice, with damage and material still
			// left.
			ASSERT_TRUE(W.Sim->ExecuteCommand(Command(55, 0, 0))) << Case.Name;
			W.Sim->Update(0);
			EXPECT_TRUE(W.Saw(ESimEventType::DisplayPage)) << Case.Name << ": the player ends the repairs";
		}
	}
}

TEST(EventNodeRules, AnUndamagedWagonIsNotRepaired)
{
	FFlowWorld W;
	W.Sim->GetRunState().WagonDamage = {0, 3};
	W.Event(1, W.Node(EEventNodeType::RepairWagonUser, FRepairWagonUserNode{}, W.Node(EEventNodeType::DisplayPage)));
	W.Queue(1);
	W.Sim->Update(0);
	W.Sim->Update(0);
	EXPECT_FALSE(W.Saw(ESimEventType::RepairWagonRequest));
	EXPECT_TRUE(W.Saw(ESimEventType::DisplayPage));
}

TEST(EventNodeRules, RouteAndWaypointChoicesFollowTheLocationsRules)
{
	// Route 1 leaves Start and route 2 does not; connection 1 continues connection 0, and 0 continues nothing. A
	// route whose cached layout has no waypoint ahead asks for the leg's waypoint before the event goes on.
	struct FCase
	{
		const char* Name;
		EEventNodeType Type;
		EGameState Return;
		bool bAsks;
		bool bWaypointNext;
	} Cases[] = {
	    {"a route choice in LocationPost", EEventNodeType::SelectRoute, EGameState::LocationPost, true, false},
	    {"a route choice in Location", EEventNodeType::SelectRoute, EGameState::Location, true, false},
	    {"a route whose leg asks for its waypoint", EEventNodeType::SelectRoute, EGameState::Location, true, true},
	    {"no route choice while travelling", EEventNodeType::SelectRoute, EGameState::Travelling, false, false},
	    {"a waypoint choice", EEventNodeType::SelectWaypoint, EGameState::Waypoint, true, false},
	    {"no waypoint choice elsewhere", EEventNodeType::SelectWaypoint, EGameState::LocationPost, false, false},
	};
	for (const FCase& Case : Cases)
	{
		FFlowWorld W;
		W.Db->Routes[1].StartYear = 1800;
		W.Db->Routes[1].EndYear = 1900;
		W.Db->WaypointConnections = {{0, 0, 1}, {0, 1, 2}};
		FSimRunState& Run = W.Sim->GetRunState();
		Run.Location = SimTestWorld::Start;
		Run.WaypointData.Connection = 0;
		if (Case.bWaypointNext)
		{
			// A cached layout for route 1 whose segment ends at 0 has no waypoint ahead. Choosing
			// the route then leads straight to a question for the next waypoint.
			FWaypointData Layout;
			Layout.Connection = 0;
			Layout.SegmentEnd = 0.0f;
			Run.WaypointMapCache[1] = Layout;
		}
		W.Event(1, W.Node(Case.Type, FEventNodeNoFields{}, W.Node(EEventNodeType::DisplayPage)));
		W.Queue(1);
		// The choice depends on the state the event returns to, not on the current one, which is
		// Event while the node runs.
		Run.StateToResume = uint32(Case.Return);
		W.Sim->Update(0);
		W.Sim->Update(0);
		const bool bRoute = Case.Type == EEventNodeType::SelectRoute;
		EXPECT_EQ(W.Saw(bRoute ? ESimEventType::SelectRoute : ESimEventType::SelectWaypoint), Case.bAsks) << Case.Name;
		EXPECT_EQ(W.Saw(ESimEventType::DisplayPage), !Case.bAsks) << Case.Name;
		if (!Case.bAsks)
		{
			continue;
		}
		// Route 2 does not leave Start and connection 0 does not continue the current one, so
		// these answers are refused and the event keeps waiting for a valid one.
		const uint32 Answer = bRoute ? 18 : 19, Refused = bRoute ? 2 : 0;
		EXPECT_FALSE(W.Sim->ExecuteCommand(Command(Answer, Refused, 0))) << Case.Name << ": refused by the rules";
		EXPECT_EQ(W.Main().State, EEventInstanceState::WaitingForContent) << Case.Name;
		// Cleared so that a SelectWaypoint seen next can come only from the answer.
		W.Posted.clear();
		ASSERT_TRUE(W.Sim->ExecuteCommand(Command(Answer, 1, 0))) << Case.Name;
		EXPECT_EQ(bRoute ? Run.RoutePath : Run.WaypointData.Connection, 1u) << Case.Name;
		if (Case.bWaypointNext)
		{
			EXPECT_TRUE(W.Saw(ESimEventType::SelectWaypoint)) << Case.Name;
			// An update in between must not carry the event on: the second answer, command 19, is
			// still owed.
			W.Sim->Update(0);
			EXPECT_FALSE(W.Saw(ESimEventType::DisplayPage)) << Case.Name << ": the event waits for the waypoint";
			ASSERT_TRUE(W.Sim->ExecuteCommand(Command(19, 1, 0))) << Case.Name;
			EXPECT_EQ(Run.WaypointData.Connection, 1u) << Case.Name;
		}
		W.Sim->Update(0);
		EXPECT_TRUE(W.Saw(ESimEventType::DisplayPage)) << Case.Name;
		EXPECT_EQ(W.Sim->GetCurrentState(), EGameState::Event) << Case.Name << ": the event goes on";
	}
}

TEST(EventNodeRules, PaceRationsScoreAndTheChallengeDisplay)
{
	FFlowWorld W;
	W.Db->Paces.resize(3);
	// The node holds the enum value kept in Name, not the row: 4 is found in row 2 and stored as
	// pace 2. The value 9 is in no row, so NextPace keeps the 2 set earlier.
	W.Db->Paces[2].Name = 4;
	W.Db->Rations.resize(2);
	W.Db->Rations[1].Name = 3;
	FSimRunState& State = W.Sim->GetRunState();
	FEnumValueNode Pace{4}, Ration{3}, UnknownPace{9};
	FSetScenarioScoreNode Score;
	Score.ScoreFunc = W.Constant(1234);
	FSetChallengeSuccessDisplayNode Display;
	Display.SurvivorsCommited = W.Constant(6);
	Display.SuccessChance = W.Constant(150);
	// Linked from the last node back, so the run order is pace, rations, unknown pace, score and
	// display. That order puts the score in Posted[0] and the display in Posted[1].
	uint32 Node = W.Node(EEventNodeType::SetChallengeSuccessDisplay, Display, W.Node(EEventNodeType::DisplayPage));
	Node = W.Node(EEventNodeType::SetScenarioScore, Score, Node);
	Node = W.Node(EEventNodeType::SetPace, UnknownPace, Node);
	Node = W.Node(EEventNodeType::SetRations, Ration, Node);
	W.Event(1, W.Node(EEventNodeType::SetPace, Pace, Node));
	FEventInstance Dialog;
	ASSERT_TRUE(W.Flow->StartEventIn({1, 5, 0, 0, 0, 0}, Dialog));
	W.Flow->StepEventIn(Dialog);
	EXPECT_EQ(State.NextPace, 2u) << "an unknown pace leaves the one set";
	EXPECT_EQ(State.Ration, 1u);
	EXPECT_EQ(Dialog.DecorationType, 2u);
	ASSERT_EQ(W.Count(ESimEventType::SetScenarioScore), 1u);
	ASSERT_EQ(W.Count(ESimEventType::LostHollowsSuccessChanceChanged), 1u);
	EXPECT_EQ(W.Posted[0].GetI32(0), 1234);
	EXPECT_EQ(W.Posted[1].GetI32(0), 6);
	EXPECT_EQ(W.Posted[1].GetI32(1), 100) << "the chance is held to 100";
}

TEST(EventNodeRules, TheChallengeButtonJumpsFromAnyWait)
{
	FFlowWorld W;
	FSetLocalNode Mark;
	Mark.Value = W.Constant(5);
	const uint32 Pressed = W.Node(EEventNodeType::SetLocal, Mark);
	FSetOnChallengeButtonPressedNode Button{Pressed};
	const uint32 Menu = W.Menu({W.Option(0)});
	// The node stores the button's target on the instance and goes on to the menu. Pressing the
	// button later jumps there from the wait, without an answer to the menu, and clears the
	// target.
	W.Event(1, W.Node(EEventNodeType::SetOnChallengeButtonPressed, Button, Menu), 1);
	W.Queue(1);
	W.Sim->Update(0);
	W.Sim->Update(0);
	ASSERT_EQ(W.Main().State, EEventInstanceState::WaitingForContent);
	EXPECT_EQ(W.Main().ChallengeButtonNode, Pressed);
	ASSERT_TRUE(W.Sim->ExecuteCommand(Command(42, 0, 0)));
	EXPECT_EQ(W.Main().ChallengeButtonNode, 0u);
	W.Sim->Update(0);
	EXPECT_EQ(W.Main().LocalValues, std::vector<int32>{5});
}

TEST(EventNodeRules, ScenarioAndQuestValuesOfOtherScripts)
{
	FFlowWorld W;
	GameDB& Db = *W.Db;
	Db.ScenarioTypes.resize(2);
	Db.Scenarios[1].Type = 1;
	Db.Scenarios[1].Event = 2;
	Db.Quests.resize(3);
	Db.QuestVariables = {{1, "Found"}, {2, "Paid"}, {2, "Owed"}};
	W.Events.Strings = {"", "Wagons", "Ferries"};
	FSimRunState& State = W.Sim->GetRunState();
	State.Variables = {0, 0};
	// Made after the QuestVariables rows, since the quest's values are laid out from them: Paid is
	// 0 and Owed is 1.
	State.Quests.push_back(MakeQuestState(Db, 2));
	// The scenario's own script names its locals; event 1 writes the second of them.
	FEventDefinition& Scenario = W.Event(2, 0, 2);
	// The names are string indexes. VariableName 2 is Ferries, the second local of the scenario's
	// script, so its value is written to State.Variables[1]. The locals are named before the next
	// event is added, which could move the one this reference points to.
	Scenario.Locals[0].Name = 1;
	Scenario.Locals[1].Name = 2;
	FSetScenarioTypeValueNode Set;
	Set.Scenario = 1;
	Set.VariableName = 2;
	Set.Value = W.Constant(8);
	// The run's scenario has type 1. A write meant for type 0 is dropped, so 99 appears nowhere
	// and one change is posted.
	FSetScenarioTypeValueNode OtherType = Set;
	OtherType.Scenario = 0;
	OtherType.Value = W.Constant(99);
	// The first field is the QuestVariables row. Row 2 is Owed, position 1 among quest 2's own
	// variables; row 0 belongs to quest 1, which is not active, so 40 is written nowhere.
	FSetQuestVariableNode Owed{2, W.Constant(30)};
	FSetQuestVariableNode NoEntry{0, W.Constant(40)};
	uint32 Node = W.Node(EEventNodeType::SetQuestValue, NoEntry);
	Node = W.Node(EEventNodeType::SetQuestValue, Owed, Node);
	Node = W.Node(EEventNodeType::SetScenarioTypeValue, OtherType, Node);
	W.Event(1, W.Node(EEventNodeType::SetScenarioTypeValue, Set, Node));
	ASSERT_TRUE(W.Sim->RunNestedEvent({1, 5, 0, 0, 0, 0}));
	EXPECT_EQ(State.Variables, (std::vector<int32>{0, 8}));
	ASSERT_EQ(W.Count(ESimEventType::ScenarioVariableChanged), 1u);
	EXPECT_EQ(W.Posted[0].GetI32(0), 1);
	ASSERT_EQ(State.Quests.size(), 1u);
	EXPECT_EQ(State.Quests[0].Variables, (std::vector<int32>{0, 30})) << "the variable of another quest";
}

TEST(EventNodeRules, FishingAnswersUseTheBait)
{
	FFlowWorld W;
	W.Db->Items.resize(2);
	W.Db->GlobalItems.Bait = 1;
	FSimRunState& State = W.Sim->GetRunState();
	State.Inventory.push_back({1, 6, -1, -1, 0});
	State.Characters.resize(1);
	State.Characters[0].Stats[SimStatHealth] = 2.0f;
	FFishingMinigameNode Fish;
	Fish.PartyMember = W.Constant(1);
	Fish.MeatAquiredReturnVariable = 0;
	Fish.ScoreReturnVariable = 1;
	Fish.MaxFish = W.Constant(4);
	W.Event(1, W.Node(EEventNodeType::FishingMinigame, Fish), 2);
	W.Queue(1);
	W.Sim->Update(0);
	W.Sim->Update(0);
	ASSERT_TRUE(W.Saw(ESimEventType::StartFishingMinigame));
	EXPECT_EQ(W.Posted.back().GetI32(3), 4);
	EXPECT_EQ(State.FishingMingamesRun, 1u);
	// Meat 25 and score 310 go to the two named locals, and C is the bait used: 6 - 2 leaves 4.
	FSimCommand Done = Command(30, 25, 310);
	Done.C = 2;
	ASSERT_TRUE(W.Sim->ExecuteCommand(Done));
	EXPECT_EQ(W.Main().LocalValues, (std::vector<int32>{25, 310}));
	EXPECT_EQ(CountInventoryItem(State.Inventory, 1), 4);
}

TEST(EventNodeRules, DroppedGoodsRunTheirEventThroughTheRuntime)
{
	// The goods world's dynamite starts its event when a disabled cell shakes it loose during an event.
	FFlowWorld W;
	W.Db = GoodsTestWorld::Make();
	// The first simulation was built over the database just replaced, so a new one is made, and
	// with it the sink has to be set again.
	W.Sim = std::make_unique<FSimulation>(W.Db.get(), &W.Events);
	W.Sim->SetEventSink([&W](const FSimEvent& Event) { W.Posted.push_back(Event); });
	FSimRunState& State = W.Sim->GetRunState();
	State.Scenario = 1;
	SetRunWagon(*W.Db, State, GoodsTestWorld::WagonRow);
	FAddXPNode XP;
	XP.Value = W.Constant(12);
	W.Event(GoodsTestWorld::BlastEvent, W.Node(EEventNodeType::AddXP, XP));
	State.GameState = uint32(EGameState::Event);
	// The dynamite lies at cell 2, 1, the same cell that the damage below disables.
	State.Inventory = {{GoodsTestWorld::Dynamite, 3, 2, 1, 0}};
	ASSERT_TRUE(W.Sim->DamageWagon(uint32(EWagonDamageType::Disabled), 1, false, 2, 1));
	// The XP comes from the blast event run nested inside the damage call, with no update in
	// between.
	EXPECT_EQ(W.Count(ESimEventType::AddXP), 1u);
	EXPECT_EQ(State.NitroDrops, 1u);
	EXPECT_EQ(State.Session.SessionNitroMishaps, 1u);
	EXPECT_TRUE(State.Inventory.empty()) << "destroyed by its event";
}

TEST(EventNodeRules, ShuffledMenusAgreeWithTheGeneratorModel)
{
	// Fisher-Yates from the last position down, drawing RandomRange(0, i): the order the model's draws give.
	const uint32 Seeds[] = {1, 99, 4242, 31337};
	std::string Program = "import sys, runpy\nsys.argv = ['model']\nM = runpy.run_path('" TREKWOOD_SOURCE_DIR
	                      "/Plugins/Game/Simulation/Source/HWGSimulation/Tests/Simulation/sim_random_model.py')"
	                      "['Model']\n";
	// Four swaps for five options, i from 4 to 1, each with a fresh draw from 0 to i. The printed
	// line lists the original position of the option at each place.
	for (const uint32 Seed : Seeds)
	{
		Program += "g = M(" + std::to_string(Seed) + ")\no = list(range(5))\nfor i in range(4, 0, -1):\n"
		           "    j = g.random_range(0, i)\n    o[i], o[j] = o[j], o[i]\nprint(*o)\n";
	}
	std::istringstream Model(RunPython(Program, "/usr/bin/python3"));
	std::set<std::vector<uint32>> Orders;
	for (const uint32 Seed : Seeds)
	{
		FFlowWorld W;
		std::vector<FEventMenuOption> Options;
		for (uint32 Option = 0; Option < 5; ++Option)
		{
			Options.push_back(W.Option(0));
		}
		const uint32 Menu = W.Menu(Options);
		FMenuSelectNode Shuffled = W.Events.Nodes[Menu].Get<FMenuSelectNode>();
		Shuffled.RandomizeMenuOptions = 1;
		W.Events.Nodes[Menu].Set(Shuffled);
		W.Event(1, Menu);
		W.Queue(1);
		// The seed is set before the first update, so the menu's shuffle must be the first thing
		// in the event to draw.
		W.Sim->GetRunState().Random = FSimRandom(Seed);
		W.Sim->Update(0);
		W.Sim->Update(0);
		std::vector<uint32> Ours, Expected(5);
		for (const FEventMenuOptionState& Shown : W.Main().MenuOptions)
		{
			// OptionIndex counts over the whole option list of the database; taking off the menu's
			// FirstOption gives the position 0 to 4 that the model prints.
			Ours.push_back(Shown.OptionIndex - W.Events.Nodes[Menu].Get<FMenuSelectNode>().FirstOption);
		}
		for (uint32& Position : Expected)
		{
			ASSERT_TRUE(Model >> Position);
		}
		EXPECT_EQ(Ours, Expected) << "seed " << Seed;
		Orders.insert(Ours);
	}
	EXPECT_GT(Orders.size(), 1u) << "the seeds give different orders";
}

TEST(EventNodeRules, RaisedSkillsCountTowardsTheirAchievement)
{
	struct FCase
	{
		const char* Name;
		uint32 Stat;
		int32 Add;
		uint32 Counted;
	} Cases[] = {{"a skill raised for both members", Carpentry, 1, 2},
	             {"Health is no skill", SimStatHealth, 1, 0},
	             {"a skill lowered", Carpentry, -1, 0}};
	for (const FCase& Case : Cases)
	{
		FPartyWorld W;
		W.Db->GuidebookAchievements.resize(2);
		W.Db->GuidebookAchievements[1].Name = "Handy";
		// The target of 100 is far above the 2 points counted, so the achievement is not reached
		// and the progress can be read as a plain count.
		W.Db->GuidebookAchievements[1].Target = 100;
		W.Db->GlobalAchievements.SkillsRaisedAchievement = 1;
		for (uint32 Slot : {0u, 1u})
		{
			W.Member(Slot).Stats[Carpentry] = 2.0f;
		}
		FSetStatNode Set;
		Set.Character = W.Constant(0b11);
		Set.Value = W.Constant(Case.Add);
		// A low minimum lets the lowering case through: the stat can go down to 2 - 1 = 1, and the
		// count still stays at 0.
		Set.MinimumModifiedValue = W.Constant(-10);
		Set.Stat = Case.Stat;
		W.Run(EEventNodeType::SetStat, Set);
		const TMap<uint32, uint32>& Progress = W.Sim->GetAchievementProgressMap(1);
		const auto Found = Progress.find(1);
		EXPECT_EQ(Found != Progress.end() ? Found->second : 0u, Case.Counted) << Case.Name;
	}
}

TEST(EventNodeRules, EatingByUnitsOrByDays)
{
	// A meagre ration is 2 units per person and day. Two days for three people take 12 of the 20,
	// the contract's 50 percent halves that to 6, and one day for the three present members takes
	// 6 as well. An amount of 0 eats nothing.
	struct FCase
	{
		const char* Name;
		bool bInDays;
		int32 Amount;
		int32 PartySize; // 0: not given
		int32 RationScale; // 0: no modifier
		int32 Left; // of 20 jerky
	} Cases[] = {{"units", false, 5, 0, 0, 15},
	             {"days for a given party", true, 2, 3, 0, 8},
	             {"days scaled by the contract", true, 2, 3, 50, 14},
	             {"days for the present party", true, 1, 0, 0, 14},
	             {"nothing below one", false, 0, 0, 0, 20}};
	for (const FCase& Case : Cases)
	{
		FFlowWorld W;
		W.Db = GoodsTestWorld::Make();
		W.Sim = std::make_unique<FSimulation>(W.Db.get(), &W.Events);
		FSimRunState& State = W.Sim->GetRunState();
		State.Scenario = 1;
		State.Ration = GoodsTestWorld::Meagre;
		State.Characters = {MakePartyMember(*W.Db, 0, {0, 0}), MakePartyMember(*W.Db, 1, {0, 0}),
		                    MakePartyMember(*W.Db, 2, {0, 0})};
		State.Inventory = {{GoodsTestWorld::Jerky, 20, -1, -1, 0}};
		if (Case.RationScale != 0)
		{
			FActiveContractModifier Scale;
			Scale.Type = uint32(EContractModifierType::RationScale);
			Scale.NumericParams = {Case.RationScale};
			State.ContractConfig.Modifiers.push_back(Scale);
		}
		FConsumeFoodNode Eat;
		Eat.InDays = Case.bInDays;
		Eat.Amount = W.Constant(Case.Amount);
		// Without the flag the party size is counted from the members present, and the 0 in
		// PartySize is not used.
		Eat.bHasPartySize = Case.PartySize != 0;
		Eat.PartySize = W.Constant(Case.PartySize);
		W.Event(1, W.Node(EEventNodeType::ConsumeFood, Eat));
		ASSERT_TRUE(W.Sim->RunNestedEvent({1, 5, 0, 0, 0, 0})) << Case.Name;
		EXPECT_EQ(CountInventoryItem(State.Inventory, GoodsTestWorld::Jerky), Case.Left) << Case.Name;
	}
}
