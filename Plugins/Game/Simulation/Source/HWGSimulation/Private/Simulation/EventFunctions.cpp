// The event function evaluator: one dispatch over the code table (EventFunctionCodes.inc), whose rule column names
// the handlers below. Handlers that many codes share are templates over a small test or reading.

#include "Simulation/EventFunctions.h"

#include "Events/EventControlFlags.h"
#include "Events/EventDatabase.h"
#include "Events/EventFunctionCodes.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBLookups.h"
#include "Simulation/GameState.h"
#include "Simulation/SimAchievements.h"
#include "Simulation/SimCalendar.h"
#include "Simulation/SimChallengePeriods.h"
#include "Simulation/SimEventRecords.h"
#include "Simulation/SimMath.h"
#include "Simulation/SimNeeds.h"
#include "Simulation/SimParty.h"
#include "Simulation/SimRandom.h"
#include "Simulation/SimRiver.h"
#include "Simulation/SimRunState.h"
#include "Simulation/SimWagon.h"
#include "SimRows.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <string_view>

namespace
{
	// Party slots are mask bits 0-3, the running event's NPCs bits 4 and up.
	constexpr uint32 PartyBitCount = 4;
	constexpr uint32 NpcBitCount = 28;
	// Returned where 0 would be a real answer, such as party slot 0 or a rescue due now. The
	// signed comparisons below read it as -1.
	constexpr uint32 NoPosition = 0xFFFFFFFFu;

	// Takes the place of a null instance, so that handlers can read an instance without testing
	// for one.
	const FEventInstance IdleInstance;

	/** One node being evaluated: its context, where its code word stands and how many operands it has. */
	struct FOperands
	{
		const FEventFunctionContext& C;
		// Position of the node's own code word; operand K stands at Index + K, counted from 1.
		uint32 Index;
		uint32 Count;

		const GameDB& Db() const { return *C.GameDB; }
		FSimRunState& State() const { return *C.State; }
		const FEventDatabase& Events() const { return *C.EventDatabase; }
		const FEventInstance& Instance() const { return C.Instance != nullptr ? *C.Instance : IdleInstance; }

		/** Literal operand K (1-3); the dispatcher has made sure it is there. */
		uint32 Word(uint32 K) const { return (*C.Code)[Index + K]; }

		/**
		 * Function operand K. A missing word counts as 0. So does one that points at this node or a later one: the
		 * loader never writes such an operand, and following it could recurse without end.
		 */
		uint32 Eval(uint32 K) const
		{
			const std::vector<uint32>& Code = *C.Code;
			// Added in 64 bits so that a large index can't wrap round and pass the size test.
			if (uint64(Index) + K >= Code.size())
			{
				return 0;
			}
			const uint32 Target = Code[Index + K];
			// Operands stand before the node that uses them. A node at 10 may follow 9, but an
			// operand of 10 or 12 reads as 0, so each step goes down and the recursion ends.
			return Target < Index ? EvaluateEventFunction(C, Target) : 0;
		}

		/** The mask of a character code: its last operand. */
		uint32 Mask() const { return Eval(Count); }
		/** The literal before the mask of a two-operand character code, else 0. */
		uint32 LeadingLiteral() const { return Count >= 2 ? Word(1) : 0; }
	};

	using FRuleFunction = uint32 (*)(const FOperands&);

	uint32 Bool(bool bValue)
	{
		return bValue ? 1u : 0u;
	}

	// Characters past the fourth are left out, since their bits would be taken for NPCs.
	uint32 PartySlots(const FSimRunState& State)
	{
		return uint32(std::min<size_t>(State.Characters.size(), PartyBitCount));
	}

	// Capped so that the highest NPC bit is 4 + 27 = 31, the last one a 32-bit mask can be shifted
	// to.
	uint32 NpcSlots(const FEventInstance& Instance)
	{
		return uint32(std::min<size_t>(Instance.NpcList.size(), NpcBitCount));
	}

	bool Selects(uint32 Mask, uint32 Bit)
	{
		return (Mask & (1u << Bit)) != 0;
	}

	// ---- Member tests: (operands, member, the code's literal); those without a literal ignore it.

	bool Anyone(const FOperands&, const FPartyMember&, uint32)
	{
		return true;
	}

	bool IsAliveMember(const FOperands&, const FPartyMember& Member, uint32)
	{
		return Member.IsActive();
	}

	// Being abandoned goes before being dead: a member with a nonzero AbandonState passes
	// IsAbandonedMember and never this test, whatever their health.
	bool IsDeadMember(const FOperands&, const FPartyMember& Member, uint32)
	{
		return !Member.IsAlive() && Member.AbandonState == 0;
	}

	bool IsAbandonedMember(const FOperands&, const FPartyMember& Member, uint32)
	{
		return Member.AbandonState != 0;
	}

	bool HoldsTrait(const FOperands&, const FPartyMember& Member, uint32 Trait)
	{
		return Member.HoldsTrait(Trait);
	}

	// A member whose visual variant leads to no class matches no class, not even class 0.
	bool IsOfClass(const FOperands& Ops, const FPartyMember& Member, uint32 Class)
	{
		uint32 MemberClass = 0;
		return GetVisualVariantClass(Ops.Db(), Member.VisualVariant, MemberClass) && MemberClass == Class;
	}

	bool HasStatus(const FOperands&, const FPartyMember& Member, uint32 Effect)
	{
		return Member.HasStatusEffect(Effect);
	}

	// Type is a kind of effect, not a StatusEffects row. Several rows may share it, and holding
	// any one of them is enough.
	bool IsStatusEffectActive(const FOperands& Ops, const FPartyMember& Member, uint32 Type)
	{
		const std::vector<StatusEffectsRow>& Effects = Ops.Db().StatusEffects;
		for (uint32 Slot = 0; Slot < Member.StatusEffects.size() && Slot < Effects.size(); ++Slot)
		{
			if (Member.HasStatusEffect(Slot) && uint32(Effects[Slot].Type) == Type)
			{
				return true;
			}
		}
		return false;
	}

	bool IsStatRevealed(const FOperands&, const FPartyMember& Member, uint32 Stat)
	{
		// The bound is tested first because StatRevealed has no entry past the last stat.
		return Stat < SimStatCount && Member.StatRevealed[Stat];
	}

	using FMemberTest = bool (*)(const FOperands&, const FPartyMember&, uint32);

	/** The mask of the party members passing Test. */
	template <FMemberTest Test>
	uint32 MembersPassing(const FOperands& Ops, uint32 Literal, bool bAliveOnly)
	{
		const FSimRunState& State = Ops.State();
		// Bit n stands for party slot n, so passing members in slots 0 and 2 give 1 + 4 = 5.
		uint32 Mask = 0;
		for (uint32 Slot = 0; Slot < PartySlots(State); ++Slot)
		{
			const FPartyMember& Member = State.Characters[Slot];
			if ((!bAliveOnly || Member.IsActive()) && Test(Ops, Member, Literal))
			{
				Mask |= 1u << Slot;
			}
		}
		return Mask;
	}

	// Looks at the whole party, dead and abandoned members included, for tests that need no
	// literal.
	template <FMemberTest Test>
	uint32 PartyMask(const FOperands& Ops)
	{
		return MembersPassing<Test>(Ops, 0, false);
	}

	// The first operand is the trait, class, status or stat to look for, and only active members
	// can pass.
	template <FMemberTest Test>
	uint32 AliveMask(const FOperands& Ops)
	{
		return MembersPassing<Test>(Ops, Ops.Word(1), true);
	}

	/** At least one party slot selected, and every selected party member passes; NPC bits take no part. */
	template <FMemberTest Test>
	uint32 EverySelected(const FOperands& Ops)
	{
		// The mask is the last operand in both forms, so one handler serves codes with a literal
		// before it and codes without.
		const uint32 Literal = Ops.LeadingLiteral();
		const uint32 Mask = Ops.Mask();
		const FSimRunState& State = Ops.State();
		bool bAny = false;
		for (uint32 Slot = 0; Slot < PartySlots(State); ++Slot)
		{
			if (Selects(Mask, Slot))
			{
				if (!Test(Ops, State.Characters[Slot], Literal))
				{
					return 0;
				}
				bAny = true;
			}
		}
		// Stays false when nobody was selected; otherwise an empty group would pass every test.
		return Bool(bAny);
	}

	// Returns the lowest selected slot, dead or alive. A mask that holds only NPC bits gives null.
	const FPartyMember* FirstSelectedMember(const FSimRunState& State, uint32 Mask)
	{
		for (uint32 Slot = 0; Slot < PartySlots(State); ++Slot)
		{
			if (Selects(Mask, Slot))
			{
				return &State.Characters[Slot];
			}
		}
		return nullptr;
	}

	// ---- Looks: the CharacterVisualDetails row of a member (through its ClassVisualVariants row) or of an NPC. A
	// row past its table reads as absent.

	const CharacterVisualDetailsRow* MemberLook(const GameDB& Db, const FPartyMember& Member)
	{
		// Two steps, from variant to look, and a missing row at either one gives null.
		const ClassVisualVariantsRow* Variant = FindRow(Db.ClassVisualVariants, Member.VisualVariant);
		return Variant == nullptr ? nullptr : FindRow(Db.CharacterVisualDetails, uint32(Variant->Visual));
	}

	const CharacterVisualDetailsRow* NpcLook(const GameDB& Db, const FEventInstance& Instance, uint32 Npc)
	{
		// Npc must be below NpcSlots; the callers' loops see to that, and nothing is tested here.
		return FindRow(Db.CharacterVisualDetails, Instance.NpcList[Npc]);
	}

	bool IsFemale(const CharacterVisualDetailsRow& Look, uint32)
	{
		// Any gender other than Male passes, so this is wider than a comparison with one value.
		return Look.Gender != int32(EGender::Male);
	}

	bool HasEthnicity(const CharacterVisualDetailsRow& Look, uint32 Ethnicity)
	{
		return uint32(Look.Ethnicity) == Ethnicity;
	}

	bool HasPeople(const CharacterVisualDetailsRow& Look, uint32 People)
	{
		return uint32(Look.People) == People;
	}

	using FLookTest = bool (*)(const CharacterVisualDetailsRow&, uint32);

	/** The test on the first selected character: the lowest selected party slot, else the lowest selected NPC. */
	template <FLookTest Test>
	uint32 FirstSelectedLook(const FOperands& Ops)
	{
		const uint32 Literal = Ops.LeadingLiteral();
		const uint32 Mask = Ops.Mask();
		const CharacterVisualDetailsRow* Look = nullptr;
		if (const FPartyMember* Member = FirstSelectedMember(Ops.State(), Mask))
		{
			// Once a party member is selected the NPCs are not tried, so a member without a look
			// gives 0 even if the mask also holds an NPC.
			Look = MemberLook(Ops.Db(), *Member);
		}
		else
		{
			const FEventInstance& Instance = Ops.Instance();
			for (uint32 Npc = 0; Npc < NpcSlots(Instance); ++Npc)
			{
				if (Selects(Mask, PartyBitCount + Npc))
				{
					Look = NpcLook(Ops.Db(), Instance, Npc);
					break;
				}
			}
		}
		return Bool(Look != nullptr && Test(*Look, Literal));
	}

	/** The selected characters (party slots alive or not, and NPCs) whose look passes. */
	template <FLookTest Test>
	uint32 LookSubMask(const FOperands& Ops)
	{
		const uint32 Literal = Ops.Word(1);
		const uint32 Mask = Ops.Eval(2);
		const FSimRunState& State = Ops.State();
		const FEventInstance& Instance = Ops.Instance();
		uint32 Result = 0;
		for (uint32 Slot = 0; Slot < PartySlots(State); ++Slot)
		{
			const CharacterVisualDetailsRow* Look = MemberLook(Ops.Db(), State.Characters[Slot]);
			if (Selects(Mask, Slot) && Look != nullptr && Test(*Look, Literal))
			{
				Result |= 1u << Slot;
			}
		}
		for (uint32 Npc = 0; Npc < NpcSlots(Instance); ++Npc)
		{
			const CharacterVisualDetailsRow* Look = NpcLook(Ops.Db(), Instance, Npc);
			if (Selects(Mask, PartyBitCount + Npc) && Look != nullptr && Test(*Look, Literal))
			{
				// Put back at the bit it was selected by: NPC 0 becomes bit 4, value 16. The
				// result can therefore be fed to another mask code.
				Result |= 1u << (PartyBitCount + Npc);
			}
		}
		return Result;
	}

	// ---- Stat readings: effective (status effects applied) and stored.

	float EffectiveValue(const GameDB& Db, const FPartyMember& Member, uint32 Stat)
	{
		return Member.GetStatValue(Db, Stat).Value;
	}

	float EffectiveMin(const GameDB& Db, const FPartyMember& Member, uint32 Stat)
	{
		return Member.GetStatMin(Db, Stat);
	}

	float EffectiveMax(const GameDB& Db, const FPartyMember& Member, uint32 Stat)
	{
		return Member.GetStatMax(Db, Stat).Max;
	}

	// Reads the number as stored, without the status effects that the effective readings take into
	// account. A stat past the last one gives 0.
	float StoredValue(const GameDB&, const FPartyMember& Member, uint32 Stat)
	{
		return Stat < SimStatCount ? Member.Stats[Stat] : 0.0f;
	}

	float StoredMin(const GameDB&, const FPartyMember& Member, uint32 Stat)
	{
		return Stat < SimStatCount ? Member.StatMin[Stat] : 0.0f;
	}

	float StoredMax(const GameDB&, const FPartyMember& Member, uint32 Stat)
	{
		return Stat < SimStatCount ? Member.StatMax[Stat] : 0.0f;
	}

	using FStatReading = float (*)(const GameDB&, const FPartyMember&, uint32);

	/** Rounded up to a whole number; negative values (and NaN) give 0. */
	uint32 WholeStat(float Value)
	{
		const float Up = std::ceil(Value);
		// Rounding up means 0.2 reads as 1, so a stat reads as 0 only when nothing of it is left.
		// The comparison is false for NaN, which keeps it from the cast.
		return Up > 0.0f ? SaturatingCast<uint32>(Up) : 0u;
	}

	// Reads the stat of the first selected party member. NPC bits are ignored, and an empty
	// selection gives 0, the same as a stat of 0.
	template <FStatReading Read>
	uint32 MemberStat(const FOperands& Ops)
	{
		const uint32 Stat = Ops.Word(1);
		const FPartyMember* Member = FirstSelectedMember(Ops.State(), Ops.Eval(2));
		return Member == nullptr ? 0 : WholeStat(Read(Ops.Db(), *Member, Stat));
	}

	// ---- Choices. A random choice takes the i-th candidate (from 0) when there is no generator or RandomRange(0, i)
	// gives 0, so without one the last candidate wins.

	struct FRandomChoice
	{
		// May be null, and then each offer replaces the one before it.
		FSimRandom* Random;
		uint32 Seen = 0;
		uint32 Chosen = 0;

		// Picks in one pass without knowing the number of candidates. If RandomRange is even and
		// includes both ends, the second replaces the first with chance 1/2 and the third with
		// 1/3, leaving each of three a chance of 1/3.
		void Offer(uint32 Bit)
		{
			// Draws once per candidate, so the number of candidates decides how far the generator
			// moves. Skipping or adding an offer changes later random results.
			if (Random == nullptr || Random->RandomRange(0, int32(Seen)) == 0)
			{
				Chosen = 1u << Bit;
			}
			// Counted after the draw: the first candidate draws from 0 to 0 and is taken.
			++Seen;
		}
	};

	// Offers the selected members who are active and pass the test, in slot order. With no
	// candidate the result is 0, the empty mask.
	template <FMemberTest Test>
	uint32 ChooseAlive(const FOperands& Ops, uint32 Mask, uint32 Literal)
	{
		const FSimRunState& State = Ops.State();
		FRandomChoice Choice{Ops.C.Random};
		for (uint32 Slot = 0; Slot < PartySlots(State); ++Slot)
		{
			const FPartyMember& Member = State.Characters[Slot];
			if (Selects(Mask, Slot) && Member.IsActive() && Test(Ops, Member, Literal))
			{
				Choice.Offer(Slot);
			}
		}
		return Choice.Chosen;
	}

	template <FMemberTest Test>
	uint32 SelectAlive(const FOperands& Ops)
	{
		// Codes without operands have no word to read after them, so the operand count is tested
		// before Word is called.
		return ChooseAlive<Test>(Ops, ~0u, Ops.Count >= 1 ? Ops.Word(1) : 0);
	}

	uint32 SelectAliveFromGroup(const FOperands& Ops)
	{
		return ChooseAlive<Anyone>(Ops, Ops.Eval(1), 0);
	}

	// Finds the N-th selected slot, counted from 0 and with dead members included. A mask of 11
	// holds slots 0, 1 and 3, so N = 2 gives slot 3, the mask 8.
	uint32 SelectIndexFromGroup(const FOperands& Ops)
	{
		const uint32 N = Ops.Eval(1);
		const uint32 Mask = Ops.Eval(2);
		uint32 Seen = 0;
		for (uint32 Slot = 0; Slot < PartySlots(Ops.State()); ++Slot)
		{
			// Seen goes up only for selected slots, because the first test fails for the others
			// before the increment is reached.
			if (Selects(Mask, Slot) && Seen++ == N)
			{
				return 1u << Slot;
			}
		}
		return 0;
	}

	// Takes dead members and NPCs as well as living members, unlike SelectAliveFromGroup.
	uint32 SelectAnyFromGroup(const FOperands& Ops)
	{
		const uint32 Mask = Ops.Eval(1);
		// One choice runs through both loops, so party members and NPCs compete on equal terms.
		FRandomChoice Choice{Ops.C.Random};
		for (uint32 Slot = 0; Slot < PartySlots(Ops.State()); ++Slot)
		{
			if (Selects(Mask, Slot))
			{
				Choice.Offer(Slot);
			}
		}
		for (uint32 Npc = 0; Npc < NpcSlots(Ops.Instance()); ++Npc)
		{
			if (Selects(Mask, PartyBitCount + Npc))
			{
				Choice.Offer(PartyBitCount + Npc);
			}
		}
		return Choice.Chosen;
	}

	/** An extreme-stat search: which reading, and whether the smallest or the largest wins. */
	template <FStatReading InRead, bool bInMinimum>
	struct FExtremeSearch
	{
		static constexpr FStatReading Read = InRead;
		static constexpr bool bMinimum = bInMinimum;
	};
	using LowestStat = FExtremeSearch<EffectiveValue, true>;
	using HighestStat = FExtremeSearch<EffectiveValue, false>;
	using LowestTrueStat = FExtremeSearch<StoredValue, true>;
	using HighestTrueStat = FExtremeSearch<StoredValue, false>;

	/**
	 * The alive member of the mask with the extreme value: a minimum starts from the largest float and takes a value
	 * at most the best, a maximum starts from 0 and takes one at least the best, so ties go to the later slot.
	 */
	template <typename Search>
	uint32 ChooseExtreme(const FOperands& Ops, uint32 Stat, uint32 Mask)
	{
		const FSimRunState& State = Ops.State();
		float Best = Search::bMinimum ? std::numeric_limits<float>::max() : 0.0f;
		uint32 Chosen = 0;
		for (uint32 Slot = 0; Slot < PartySlots(State); ++Slot)
		{
			const FPartyMember& Member = State.Characters[Slot];
			if (!Selects(Mask, Slot) || !Member.IsActive())
			{
				continue;
			}
			const float Value = Search::Read(Ops.Db(), Member, Stat);
			// Equality counts as better: if slots 0 and 2 both hold 40, slot 2 is chosen. A
			// maximum can't choose a negative value, but it can choose 0.
			if (Search::bMinimum ? Value <= Best : Value >= Best)
			{
				Best = Value;
				Chosen = 1u << Slot;
			}
		}
		// Still 0 when the mask held no active member, so callers get an empty mask and not a
		// default slot.
		return Chosen;
	}

	template <typename Search>
	uint32 SelectExtreme(const FOperands& Ops)
	{
		return ChooseExtreme<Search>(Ops, Ops.Word(1), ~0u);
	}

	template <typename Search>
	uint32 SelectExtremeFromGroup(const FOperands& Ops)
	{
		const uint32 Stat = Ops.Word(1);
		return ChooseExtreme<Search>(Ops, Stat, Ops.Eval(2));
	}

	// ---- Literals and variables.

	uint32 Literal(const FOperands& Ops)
	{
		return Ops.Word(1);
	}

	// Gives 0 for a literal that is not below Count, so this rule does its own check whether or
	// not the dispatcher did one.
	template <uint32 Count>
	uint32 LiteralBelow(const FOperands& Ops)
	{
		return Ops.Word(1) < Count ? Ops.Word(1) : 0;
	}

	uint32 LocalValue(const FOperands& Ops)
	{
		const std::vector<int32>& Values = Ops.Instance().LocalValues;
		const uint32 Slot = Ops.Word(1);
		// Values are signed, but travel between nodes as 32-bit words; the cast keeps the bits,
		// and the arithmetic below turns them back.
		return Slot < Values.size() ? uint32(Values[Slot]) : 0;
	}

	uint32 QuestVariableValue(const FSimRunState& State, uint32 Quest, uint32 Variable)
	{
		const int32 Log = FSimRunState::FindQuestLogIndex(State, Quest);
		if (Log < 0)
		{
			return 0;
		}
		const FQuestState& Entry = State.Quests[size_t(Log)];
		// A quest entry stores a run of variables starting at FirstVariable. With a first of 3 and
		// two stored, variable 4 is at position 1, while 2 and 5 read as 0. The first test must
		// come before the subtraction, which would wrap for smaller numbers.
		if (Variable < Entry.FirstVariable || Variable - Entry.FirstVariable >= Entry.Variables.size())
		{
			return 0;
		}
		return uint32(Entry.Variables[Variable - Entry.FirstVariable]);
	}

	uint32 QuestValue(const FOperands& Ops)
	{
		const uint32 Event = Ops.Instance().EventIndex;
		if (Event >= Ops.Events().Events.size())
		{
			return 0;
		}
		// Reads from the quest of the running event, where GetQuestValue names its quest as an
		// operand.
		return QuestVariableValue(Ops.State(), Ops.Events().Events[Event].Quest, Ops.Word(1));
	}

	uint32 GetQuestValue(const FOperands& Ops)
	{
		return QuestVariableValue(Ops.State(), Ops.Word(1), Ops.Word(2));
	}

	uint32 ScriptConstant(const FOperands& Ops)
	{
		const ScriptConstantsRow* Row = FindRow(Ops.Db().ScriptConstants, Ops.Word(1));
		return Row == nullptr ? 0 : uint32(Row->Value);
	}

	/** A variable of the current scenario: a local of its script event, live while that event runs, else stored. */
	uint32 ScenarioVariable(const FOperands& Ops, uint32 Name)
	{
		const FEventDatabase& Events = Ops.Events();
		const FSimRunState& State = Ops.State();
		const ScenariosRow* Scenario = FindRow(Ops.Db().Scenarios, State.Scenario);
		if (Name >= Events.Strings.size() || Scenario == nullptr)
		{
			return 0;
		}
		const uint64 Event = Events.FindEventIndex(uint32(Scenario->Event));
		if (Event == FEventDatabase::NoEvent)
		{
			return 0;
		}
		const std::vector<FEventLocal>& Locals = Events.Events[Event].Locals;
		// Names are positions in the string table, so they compare as numbers. The place of the
		// match in Locals is also the place of its value in the lists below.
		const auto Found = std::find_if(Locals.begin(), Locals.end(),
		                                [Name](const FEventLocal& Local) { return Local.Name == Name; });
		if (Found == Locals.end())
		{
			return 0;
		}
		const size_t Position = size_t(Found - Locals.begin());
		const FEventInstance& Instance = Ops.Instance();
		// While the scenario's own event runs, the instance holds its current values; at other
		// times they are read from the run state.
		const std::vector<int32>& Values = Instance.EventIndex == Event ? Instance.LocalValues : State.Variables;
		return Position < Values.size() ? uint32(Values[Position]) : 0;
	}

	uint32 ScenarioValue(const FOperands& Ops)
	{
		return ScenarioVariable(Ops, Ops.Word(1));
	}

	// ---- Arithmetic, logic and comparison: signed 32-bit words, wrapping without signed overflow.

	uint32 WrapAdd(int32 A, int32 B)
	{
		// Unsigned arithmetic wraps, where signed overflow is undefined: 2147483647 + 1 gives
		// -2147483648 when read as signed.
		return uint32(A) + uint32(B);
	}

	uint32 WrapSub(int32 A, int32 B)
	{
		return uint32(A) - uint32(B);
	}

	uint32 WrapMul(int32 A, int32 B)
	{
		return uint32(A) * uint32(B);
	}

	uint32 WrapDiv(int32 A, int32 B)
	{
		// Dividing by 0 gives 0, so content can't stop the program with it.
		if (B == 0)
		{
			return 0;
		}
		// The true quotient, 2147483648, does not fit in a signed word and the division would be
		// undefined. The wrapped result is the same number again.
		if (A == std::numeric_limits<int32>::min() && B == -1)
		{
			return uint32(A);
		}
		return uint32(A / B);
	}

	uint32 Smaller(int32 A, int32 B)
	{
		return uint32(std::min(A, B));
	}

	uint32 Larger(int32 A, int32 B)
	{
		return uint32(std::max(A, B));
	}

	uint32 IsEqual(int32 A, int32 B)
	{
		return Bool(A == B);
	}

	uint32 IsNotEqual(int32 A, int32 B)
	{
		return Bool(A != B);
	}

	uint32 IsGreater(int32 A, int32 B)
	{
		return Bool(A > B);
	}

	uint32 IsGreaterOrEqual(int32 A, int32 B)
	{
		return Bool(A >= B);
	}

	uint32 IsLess(int32 A, int32 B)
	{
		return Bool(A < B);
	}

	uint32 IsLessOrEqual(int32 A, int32 B)
	{
		return Bool(A <= B);
	}

	// The mask operations take signed words only to fit Binary; the casts leave the bits as they
	// are.
	uint32 MaskUnion(int32 A, int32 B)
	{
		return uint32(A) | uint32(B);
	}

	uint32 MaskWithout(int32 A, int32 B)
	{
		return uint32(A) & ~uint32(B);
	}

	uint32 MaskIntersection(int32 A, int32 B)
	{
		return uint32(A) & uint32(B);
	}

	template <uint32 (*Op)(int32, int32)>
	uint32 Binary(const FOperands& Ops)
	{
		// Evaluated in two statements to fix the order. As arguments of one call they could run in
		// either order, and operands that draw random numbers would then swap their draws.
		const int32 A = int32(Ops.Eval(1));
		const int32 B = int32(Ops.Eval(2));
		return Op(A, B);
	}

	uint32 Clamp(const FOperands& Ops)
	{
		const int32 X = int32(Ops.Eval(1));
		const int32 Lo = int32(Ops.Eval(2));
		const int32 Hi = int32(Ops.Eval(3));
		// The upper bound is applied last and wins when the bounds are crossed: 5 between 10 and 3
		// gives 3.
		return uint32(std::min(std::max(X, Lo), Hi));
	}

	uint32 And(const FOperands& Ops)
	{
		// The second operand is evaluated only if the first is not 0, so a random draw inside it
		// may not happen. Or skips its second operand in the same way when the first is not 0.
		return Bool(Ops.Eval(1) != 0 && Ops.Eval(2) != 0);
	}

	uint32 Or(const FOperands& Ops)
	{
		return Bool(Ops.Eval(1) != 0 || Ops.Eval(2) != 0);
	}

	uint32 Not(const FOperands& Ops)
	{
		return Bool(Ops.Eval(1) == 0);
	}

	// ---- Random.

	uint32 RandomInt(const FOperands& Ops)
	{
		const int32 A = int32(Ops.Eval(1));
		const int32 B = int32(Ops.Eval(2));
		// The bounds may come in either order.
		const int32 Lo = std::min(A, B);
		const int32 Hi = std::max(A, B);
		if (Ops.C.Random == nullptr)
		{
			return uint32(Lo);
		}
		// Draws from 0 to the width and adds the lower bound: 7 and 3 draw from 0 to 4, then add
		// 3. Unsigned arithmetic avoids overflow when the bounds have different signs.
		return uint32(Lo) + uint32(Ops.C.Random->RandomRange(0, int32(uint32(Hi) - uint32(Lo))));
	}

	uint32 RandomPercent(const FOperands& Ops)
	{
		const int32 Percent = int32(Ops.Eval(1));
		// Certain results, here and at 100, are settled without a draw and leave the generator
		// where it was.
		if (Percent <= 0)
		{
			return 0;
		}
		if (Percent >= 100)
		{
			return 1;
		}
		if (Ops.C.Random == nullptr)
		{
			// Without a generator the likelier outcome is taken, and an even chance counts as yes.
			return Bool(Percent >= 50);
		}
		return Bool(Ops.C.Random->Random2RN() * 100.0f < float(Percent));
	}

	// ---- Character masks and counts.

	uint32 GroupRemaining(const FOperands& Ops)
	{
		// The active members who are not in the operand's mask; no NPC bit can come out of it.
		return PartyMask<IsAliveMember>(Ops) & ~Ops.Eval(1);
	}

	uint32 GroupTargeted(const FOperands& Ops)
	{
		return Ops.Instance().TargetMask;
	}

	// A bit for each filled party slot: three characters give 7. Combining a mask with it drops
	// NPC bits and empty slots.
	uint32 PartyBits(const FSimRunState& State)
	{
		return (1u << PartySlots(State)) - 1u;
	}

	uint32 CountGroup(const FOperands& Ops)
	{
		// Counts selected members whether or not they are alive; NPCs are not counted.
		return uint32(std::popcount(Ops.Eval(1) & PartyBits(Ops.State())));
	}

	uint32 IsCharacterValid(const FOperands& Ops)
	{
		return Bool((Ops.Eval(1) & PartyBits(Ops.State())) != 0);
	}

	uint32 GetCharacterPosition(const FOperands& Ops)
	{
		const uint32 Selected = Ops.Eval(1) & PartyBits(Ops.State());
		// The lowest set bit is the position: a mask of 12 holds slots 2 and 3 and gives 2. An
		// empty mask is caught first, as counting its zeros would give 32.
		return Selected == 0 ? NoPosition : uint32(std::countr_zero(Selected));
	}

	uint32 HasCharacterStatChangeType(const FOperands& Ops)
	{
		return Bool(Ops.Instance().SourceExtra == Ops.Word(1));
	}

	// ---- Inventory and oxen. Money is counted in hundredths.

	uint32 SumOfItem(const FSimRunState& State, uint32 Item)
	{
		uint32 Sum = 0;
		// The same item can fill several inventory entries, so the scan goes to the end.
		for (const FInventoryEntry& Entry : State.Inventory)
		{
			if (Entry.Item == Item)
			{
				Sum += uint32(Entry.Count);
			}
		}
		return Sum;
	}

	uint32 CountOfItem(const FOperands& Ops, uint32 Item)
	{
		const uint32 Sum = SumOfItem(Ops.State(), Item);
		// The inventory holds whole units of money while scripts compare hundredths, so 12 reads
		// as 1200.
		return Item == uint32(Ops.Db().GlobalItems.Money) ? Sum * 100u : Sum;
	}

	uint32 CountItem(const FOperands& Ops)
	{
		const uint32 Item = Ops.Word(1);
		// Under this modifier the count is a fixed number, whatever the inventory holds.
		if (Item == uint32(Ops.Db().GlobalItems.Ammo) &&
		    Ops.State().ContractConfig.HasModifier(uint32(EContractModifierType::HuntingInfiniteAmmo)))
		{
			return 10000;
		}
		return CountOfItem(Ops, Item);
	}

	uint32 CountItemByID(const FOperands& Ops)
	{
		uint32 Item = 0;
		// Starts from an item's GUID. The infinite ammo modifier plays no part here, so ammo gives
		// its real count.
		return FSimRunState::GetItemFromGuid(Ops.State(), Ops.Eval(1), &Item) ? CountOfItem(Ops, Item) : 0;
	}

	uint32 CountItemType(const FOperands& Ops)
	{
		const uint32 Type = Ops.Word(1);
		uint32 Sum = 0;
		for (const FInventoryEntry& Entry : Ops.State().Inventory)
		{
			const ItemsRow* Item = FindRow(Ops.Db().Items, Entry.Item);
			if (Item != nullptr && uint32(Item->Type) == Type)
			{
				Sum += uint32(Entry.Count);
			}
		}
		// Scaled as in CountOfItem, so counting money by type or by item gives figures in the same
		// unit.
		return Type == uint32(EItemTypes::Money) ? Sum * 100u : Sum;
	}

	uint32 CountOxen(const FOperands& Ops)
	{
		return Ops.State().OxenCount;
	}

	// Null when the run's wagon is not a row of the table; the callers then answer 0.
	const WagonsRow* RunWagon(const FOperands& Ops)
	{
		return FindRow(Ops.Db().Wagons, Ops.State().Wagon);
	}

	uint32 CountOxenMax(const FOperands& Ops)
	{
		const WagonsRow* Wagon = RunWagon(Ops);
		return Wagon == nullptr ? 0 : uint32(Wagon->Oxen);
	}

	uint32 CountOxenExhausted(const FOperands& Ops)
	{
		return Ops.State().OxenExhaustedCount;
	}

	// ---- Date, time and journey.

	uint32 GetYear(const FOperands& Ops)
	{
		return Ops.State().DateTime.Year;
	}

	uint32 GetHour(const FOperands& Ops)
	{
		// Seconds of the day cut to whole hours: 13:30 is 48600 seconds and gives 13.
		return Ops.State().DateTime.GetTimeOfDay() / 3600u;
	}

	uint32 GetWeekDay(const FOperands& Ops)
	{
		// The leading colons are needed, because the plain name would find this handler and hide
		// the calendar function.
		return ::GetWeekDay(Ops.State().DateTime);
	}

	uint32 GetYearDay(const FOperands& Ops)
	{
		return Ops.State().DateTime.GetDayOfYear();
	}

	uint32 GetJourneyStartYearDay(const FOperands& Ops)
	{
		return Ops.State().StartTime.GetDayOfYear();
	}

	uint32 CalculateYearDay(const FOperands& Ops)
	{
		const uint32 Month = Ops.Eval(1);
		const int32 Day = int32(Ops.Eval(2));
		// Months count from 0 and days from 1. The limit of 31 holds for every month; the month's
		// real length is not looked at here.
		if (Month >= 12 || Day < 1 || Day > 31)
		{
			return 0;
		}
		return ::GetYearDay(Ops.State().DateTime.Year, Month, uint32(Day));
	}

	uint32 DaysStarving(const FOperands& Ops)
	{
		return GetDaysStarving(Ops.Db(), Ops.State());
	}

	uint32 TravelPercent(const FOperands& Ops)
	{
		const FSimRunState& State = Ops.State();
		const ScenariosRow* Scenario = FindRow(Ops.Db().Scenarios, State.Scenario);
		if (Scenario == nullptr)
		{
			return 0;
		}
		// Distances are measured as what is left to travel, so the start has the larger number.
		// With a start of 2000, a final of 0 and 1500 left, 1 - 1500/2000 gives 25 percent.
		const float Start = State.GetLocationDistance(uint32(Scenario->StartLocation));
		const float Final = State.GetLocationDistance(uint32(Scenario->FinalLocation));
		const float Left = State.GetDistanceLeft(Ops.Db());
		// Catches a scenario whose start and end coincide or are reversed, before the division
		// below.
		if (Start - Final <= 1.1920929e-7f)
		{
			return 0;
		}
		// Clamped so that a party off the span between start and end still reads as 0 to 100.
		const float Done = std::clamp(1.0f - (Left - Final) / (Start - Final), 0.0f, 1.0f);
		return SaturatingCast<uint32>(Done * 100.0f);
	}

	uint32 DaysUntilWinter(const FOperands& Ops)
	{
		return CalculateDaysUntilWinter(Ops.Db(), Ops.State().DateTime, Ops.State().ContractConfig);
	}

	uint32 DaysAheadOfSchedule(const FOperands& Ops)
	{
		const FSimRunState& State = Ops.State();
		if (State.Location >= State.ScheduleDays.size())
		{
			return 0;
		}
		return State.LocationArriveDay - State.ScheduleDays[State.Location];
	}

	// Both states interrupt another one, which is kept in StateToResume until the event is over.
	bool InEvent(const FSimRunState& State)
	{
		return State.GameState == uint32(EGameState::Event) || State.GameState == uint32(EGameState::EventDispatch);
	}

	uint32 IsGameState(const FOperands& Ops)
	{
		const FSimRunState& State = Ops.State();
		const uint32 Wanted = Ops.Word(1);
		// A script runs inside an event, so the state that the event interrupted counts as the
		// current one too.
		return Bool(State.GameState == Wanted || (InEvent(State) && State.StateToResume == Wanted));
	}

	// ---- Location, route, pace and rations. The party is on its route while the route starts where it is.

	const RoutesRow* RouteOn(const FOperands& Ops)
	{
		const RoutesRow* Route = FindRow(Ops.Db().Routes, Ops.State().RoutePath);
		return Route != nullptr && uint32(Route->Start) == Ops.State().Location ? Route : nullptr;
	}

	uint32 NextLocation(const FOperands& Ops)
	{
		const RoutesRow* Route = RouteOn(Ops);
		// Off its route, the party's next location is the one where it stands, so IsLocationNext
		// is then true for the current location.
		return Route != nullptr ? uint32(Route->End) : Ops.State().Location;
	}

	uint32 GetLocationNextDistance(const FOperands& Ops)
	{
		const RoutesRow* Route = RouteOn(Ops);
		// With a route of 120 and progress of 45.5, 74.5 is left and reads as 74.
		return Route == nullptr ? 0 : uint32(SaturatingCast<int32>(Route->Distance - Ops.State().RouteProgress));
	}

	uint32 GetLocationPreviousDistance(const FOperands& Ops)
	{
		// Progress counts only while the party is on its route; elsewhere the stored number is not
		// used.
		return RouteOn(Ops) == nullptr ? 0 : uint32(SaturatingCast<int32>(Ops.State().RouteProgress));
	}

	uint32 IsStartLocation(const FOperands& Ops)
	{
		const GameDB& Db = Ops.Db();
		const uint32 ScenarioRow = Ops.State().Scenario;
		const ScenariosRow* Scenario = FindRow(Db.Scenarios, ScenarioRow);
		if (Scenario == nullptr)
		{
			return 0;
		}
		uint32 Start = uint32(Scenario->StartLocation);
		uint32 Row = 0;
		// A ScenarioRoutes row overrides the scenario's own start location with the start of its
		// route.
		if (FindScenarioRoutesRowIndex(Db, ScenarioRow, Row))
		{
			const RoutesRow* Route = FindRow(Db.Routes, uint32(Db.ScenarioRoutes[Row].Route));
			// A row that names no valid route gives 0; the scenario's own start is not used as a
			// fallback.
			if (Route == nullptr)
			{
				return 0;
			}
			Start = uint32(Route->Start);
		}
		return Bool(Ops.Word(1) == Start);
	}

	uint32 IsLocationCurrent(const FOperands& Ops)
	{
		return Bool(Ops.Word(1) == Ops.State().Location);
	}

	uint32 IsLocationNext(const FOperands& Ops)
	{
		return Bool(Ops.Word(1) == NextLocation(Ops));
	}

	// The member pointer chooses which pace field of the run is read, so one handler can serve
	// several codes. The literal is compared with the row's Name value, not its row number.
	template <uint32 FSimRunSaveData::*Pace>
	uint32 PaceIs(const FOperands& Ops)
	{
		const PacesRow* Row = FindRow(Ops.Db().Paces, Ops.State().*Pace);
		return Bool(Row != nullptr && uint32(Row->Name) == Ops.Word(1));
	}

	uint32 IsNextDayRations(const FOperands& Ops)
	{
		const RationsRow* Row = FindRow(Ops.Db().Rations, Ops.State().Ration);
		return Bool(Row != nullptr && uint32(Row->Name) == Ops.Word(1));
	}

	uint32 IsRoute(const FOperands& Ops)
	{
		// Matching the stored path is not enough: the party must also be at that route's start.
		return Bool(Ops.Word(1) == Ops.State().RoutePath && RouteOn(Ops) != nullptr);
	}

	uint32 ItemIndex(const FOperands& Ops)
	{
		// Indexes the table without a test, so the code that uses this rule must keep the
		// dispatcher's range check on its literal.
		return uint32(Ops.Db().Items[Ops.Word(1)].GUID);
	}

	uint32 LocationUniqueId(const FOperands& Ops, uint32 Location)
	{
		const LocationsRow* Row = FindRow(Ops.Db().Locations, Location);
		return Row == nullptr ? 0 : uint32(Row->UniqueID);
	}

	uint32 LocationCurrentIndex(const FOperands& Ops)
	{
		return LocationUniqueId(Ops, Ops.State().Location);
	}

	uint32 LocationNextIndex(const FOperands& Ops)
	{
		return LocationUniqueId(Ops, NextLocation(Ops));
	}

	// ---- River crossing: the calculator built for the run's location and section.

	uint32 HasRiverCrossing(const FOperands& Ops)
	{
		return Bool(HasLocationRiverCrossing(Ops.Db(), Ops.State().Location));
	}

	/** Whole after adding a half, so 2.45 feet read as 25 tenths. */
	uint32 RoundedHalfUp(float Value)
	{
		return uint32(SaturatingCast<int32>(Value + 0.5f));
	}

	uint32 GetRiverDepth(const FOperands& Ops)
	{
		// Given in tenths, because results are whole words and a depth needs the fraction.
		return RoundedHalfUp(FRiverCrossingInfo(Ops.Db(), Ops.State()).Depth * 10.0f);
	}

	/** The RiverCrossings row of the run's location and section, or null when it has none there. */
	const RiverCrossingsRow* CurrentCrossing(const FOperands& Ops)
	{
		uint32 Crossing = 0;
		const FSimRunState& State = Ops.State();
		return LookupRiverCrossingId(Ops.Db(), State.Location, State.RiverSection, Crossing)
		           ? FindRow(Ops.Db().RiverCrossings, Crossing)
		           : nullptr;
	}

	uint32 GetRiverLength(const FOperands& Ops)
	{
		const RiverCrossingsRow* Crossing = CurrentCrossing(Ops);
		return Crossing == nullptr ? 0 : RoundedHalfUp(Crossing->RealLength);
	}

	uint32 GetRiverCurrent(const FOperands& Ops)
	{
		return uint32(FRiverCrossingInfo(Ops.Db(), Ops.State()).GetCurrentBand());
	}

	uint32 GetRiverPelts(const FOperands& Ops)
	{
		return Ops.State().RiverPelts;
	}

	uint32 GetRiverMaxPelts(const FOperands& Ops)
	{
		const RiverCrossingsRow* Crossing = CurrentCrossing(Ops);
		return Crossing == nullptr ? 0 : uint32(Crossing->MaxPelts);
	}

	uint32 IsRiverRocky(const FOperands& Ops)
	{
		const RiverCrossingsRow* Crossing = CurrentCrossing(Ops);
		return Bool(Crossing != nullptr && Crossing->Surface == int32(ERiverSurfaces::Rocky));
	}

	uint32 HasRiverNextSection(const FOperands& Ops)
	{
		uint32 Crossing = 0;
		// Only the answer to the lookup matters; the crossing it finds is not used.
		return Bool(LookupRiverCrossingId(Ops.Db(), Ops.State().Location, Ops.State().RiverSection + 1, Crossing));
	}

	uint32 GetRiverSuccess(const FOperands& Ops)
	{
		const uint32 Attempt = Ops.State().RiverAttemptType;
		if (Attempt == uint32(ERiverTravelType::None))
		{
			return 0;
		}
		// Only these two ways of crossing depend on the recorded outcome, where 0 means success.
		// Any other attempt counts as a success.
		if (Attempt == uint32(ERiverTravelType::Ford) || Attempt == uint32(ERiverTravelType::Caulk))
		{
			return Bool(Ops.State().RiverAttemptOutcome == 0);
		}
		return 1;
	}

	// ---- Achievements, scenarios, quests and places.

	uint32 IsAchievementStatus(const FOperands& Ops)
	{
		return Bool(GetAchievementStatusOfRun(Ops.Word(1), Ops.State()) == Ops.Word(2));
	}

	uint32 GetCurrentAchievementValue(const FOperands& Ops)
	{
		return GetAchievementProgress(Ops.Word(1), Ops.State(), Ops.Db());
	}

	bool ScenarioHasType(const FOperands& Ops, uint32 Type)
	{
		const ScenariosRow* Scenario = FindRow(Ops.Db().Scenarios, Ops.State().Scenario);
		return Scenario != nullptr && uint32(Scenario->Type) == Type;
	}

	uint32 IsScenarioType(const FOperands& Ops)
	{
		return Bool(ScenarioHasType(Ops, Ops.Word(1)));
	}

	uint32 HasCompletedScenario(const FOperands& Ops)
	{
		return Bool(Ops.State().ScenarioTypesComplete.count(Ops.Word(1)) != 0);
	}

	uint32 GetScenarioTypeValue(const FOperands& Ops)
	{
		// The variable is read only if the current scenario has the wanted type, so a variable of
		// the same name in another type of scenario is not mistaken for it.
		return ScenarioHasType(Ops, Ops.Word(1)) ? ScenarioVariable(Ops, Ops.Word(2)) : 0;
	}

	uint32 IsRegion(const FOperands& Ops)
	{
		const RoutesRow* Route = RouteOn(Ops);
		return Bool(Route != nullptr && uint32(Route->Region) == Ops.Word(1));
	}

	uint32 IsWaypointType(const FOperands& Ops)
	{
		const GameDB& Db = Ops.Db();
		const FSimRunState& State = Ops.State();
		// A waypoint is only current during an event that interrupted the waypoint state.
		if (!InEvent(State) || State.StateToResume != uint32(EGameState::Waypoint))
		{
			return 0;
		}
		uint32 Waypoint = 0;
		// A hunting override takes the place of the map: the waypoint then comes from the hunting
		// table and the connection is ignored.
		if (State.HuntingOverride != uint32(EHuntingType::None))
		{
			uint32 Row = 0;
			if (!FindHuntingWaypointsRowIndex(Db, State.HuntingOverride, Row))
			{
				return 0;
			}
			Waypoint = uint32(Db.HuntingWaypoints[Row].Waypoint);
		}
		else
		{
			const WaypointConnectionsRow* Connection =
				FindRow(Db.WaypointConnections, State.WaypointData.Connection);
			const std::vector<uint32>& Nodes = State.WaypointData.Nodes;
			// End is a position in Nodes, and the node found there holds the Waypoints row, so
			// both the connection and the position are tested.
			if (Connection == nullptr || uint32(Connection->End) >= Nodes.size())
			{
				return 0;
			}
			Waypoint = Nodes[uint32(Connection->End)];
		}
		return Bool(Waypoint == Ops.Word(1));
	}

	uint32 IsDifficulty(const FOperands& Ops)
	{
		return Bool(GetScenarioDifficulty(Ops.Db(), Ops.State()) == Ops.Word(1));
	}

	// ---- Wagon, breakdown and weather.

	uint32 IsBrokenDown(const FOperands& Ops)
	{
		return Bool(Ops.State().BrokenDown.State != uint32(EBreakDown::None));
	}

	uint32 IsBrokenDownType(const FOperands& Ops)
	{
		return Bool(Ops.State().BrokenDown.State == Ops.Word(1));
	}

	uint32 DaysBrokenDown(const FOperands& Ops)
	{
		const FSimRunState& State = Ops.State();
		// StartDay is used only while there is a breakdown, so an older value in it can't give a
		// count.
		if (State.BrokenDown.State == uint32(EBreakDown::None))
		{
			return 0;
		}
		return DaysSinceYearDay(State.DateTime, State.BrokenDown.StartDay);
	}

	uint32 SlotDamage(const FOperands& Ops)
	{
		return CountDamagedWagonSlots(Ops.State());
	}

	uint32 SlotDamageType(const FOperands& Ops)
	{
		return CountWagonSlotsWithDamage(Ops.State(), Ops.Word(1));
	}

	uint32 SlotDamageLimit(const FOperands& Ops)
	{
		const WagonsRow* Wagon = RunWagon(Ops);
		return Wagon == nullptr ? 0 : uint32(Wagon->SlotDamageLimit);
	}

	uint32 HasInventoryUnpacked(const FOperands& Ops)
	{
		const std::vector<FInventoryEntry>& Inventory = Ops.State().Inventory;
		return Bool(std::any_of(Inventory.begin(), Inventory.end(),
		                        [](const FInventoryEntry& Entry) { return !Entry.IsPlaced(); }));
	}

	// ---- Trades: the run rolls its offers first when it has none.

	const FTradeOffer* Offer(const FOperands& Ops, uint32 Index)
	{
		FSimRunState& State = Ops.State();
		// Even reading an offer can change the run state, which is why State is handed out as
		// writable. The pointer returned goes into TradeOffers and must not be kept past a change
		// to that list.
		State.RollTradeOffers(Ops.Db());
		return Index < State.TradeOffers.size() ? &State.TradeOffers[Index] : nullptr;
	}

	/** Alternative Index of an offer; null past the ones it wants. */
	const FTradeOffer::FWanted* Wanted(const FTradeOffer* Trade, uint32 Index)
	{
		// An offer has four places for wanted items, so the index is held below 4 even if
		// WantedCount is larger.
		return Trade != nullptr && Index < Trade->WantedCount && Index < 4 ? &Trade->Wanted[Index] : nullptr;
	}

	uint32 ItemGuid(const FOperands& Ops, uint32 Item)
	{
		const ItemsRow* Row = FindRow(Ops.Db().Items, Item);
		return Row == nullptr ? 0 : uint32(Row->GUID);
	}

	uint32 TradeCount(const FOperands& Ops)
	{
		Ops.State().RollTradeOffers(Ops.Db());
		return uint32(Ops.State().TradeOffers.size());
	}

	uint32 TradeItemID(const FOperands& Ops)
	{
		const FTradeOffer* Trade = Offer(Ops, Ops.Eval(1));
		return Trade == nullptr ? 0 : ItemGuid(Ops, Trade->OfferedItem);
	}

	uint32 TradeItemCount(const FOperands& Ops)
	{
		const FTradeOffer* Trade = Offer(Ops, Ops.Eval(1));
		return Trade == nullptr ? 0 : Trade->OfferedCount;
	}

	uint32 TradeForCount(const FOperands& Ops)
	{
		const FTradeOffer* Trade = Offer(Ops, Ops.Eval(1));
		// Capped like the lookup in Wanted, so a script that counts up to this number never asks
		// for a place that isn't there.
		return Trade == nullptr ? 0 : std::min<uint32>(Trade->WantedCount, 4);
	}

	uint32 TradeForItemID(const FOperands& Ops)
	{
		// Both operands are evaluated before the offer is fetched, so no nested evaluation can
		// change the list while a pointer into it is held.
		const uint32 Index = Ops.Eval(1);
		const uint32 Alternative = Ops.Eval(2);
		const FTradeOffer::FWanted* Item = Wanted(Offer(Ops, Index), Alternative);
		return Item == nullptr ? 0 : ItemGuid(Ops, Item->Item);
	}

	uint32 TradeForItemCount(const FOperands& Ops)
	{
		const uint32 Index = Ops.Eval(1);
		const uint32 Alternative = Ops.Eval(2);
		const FTradeOffer::FWanted* Item = Wanted(Offer(Ops, Index), Alternative);
		return Item == nullptr ? 0 : Item->Amount;
	}

	uint32 IsWeatherActive(const FOperands& Ops)
	{
		return Bool(Ops.State().Weather != uint32(Ops.Db().GlobalNulls.WeatherProfile));
	}

	uint32 IsWeatherType(const FOperands& Ops)
	{
		return Bool(Ops.State().Weather == Ops.Word(1));
	}

	uint32 GetWagonGreaseApplied(const FOperands& Ops)
	{
		return Ops.State().WagonGreaseDays;
	}

	uint32 GetWagonQuality(const FOperands& Ops)
	{
		const WagonsRow* Wagon = RunWagon(Ops);
		const WagonQualitiesRow* Quality =
			Wagon == nullptr ? nullptr : FindRow(Ops.Db().WagonQualities, uint32(Wagon->Quality));
		return Quality == nullptr ? 0 : uint32(Quality->Name);
	}

	uint32 IsWagonType(const FOperands& Ops)
	{
		return Bool(Ops.State().Wagon == Ops.Word(1));
	}

	// ---- Other facts of the run.

	uint32 TimesTalkedToNPC(const FOperands& Ops)
	{
		const FEventInstance& Instance = Ops.Instance();
		// Source is a LocationNPCs row only for this kind of source; for any other, the number
		// would be looked up in the wrong table.
		if (Instance.Request.SourceKind != 3)
		{
			return 0;
		}
		const LocationNPCsRow* Npc = FindRow(Ops.Db().LocationNPCs, Instance.Request.Source);
		if (Npc == nullptr)
		{
			return 0;
		}
		// A scan rather than find(): the map's keys are strings, and building one to look up could allocate.
		for (const auto& [Name, Count] : Ops.State().TimesTalkedToNPC)
		{
			if (std::string_view(Name) == std::string_view(Npc->Name))
			{
				return uint32(Count);
			}
		}
		return 0;
	}

	uint32 CountUndiscoveredWaypoints(const FOperands& Ops)
	{
		if (RouteOn(Ops) == nullptr)
		{
			return 0;
		}
		const FSimRunState& State = Ops.State();
		const FWaypointData& Map = State.WaypointData;
		uint32 Count = 0;
		// The two lists describe the same nodes by position, so the shorter one sets the limit.
		for (size_t Node = 0; Node < Map.Nodes.size() && Node < Map.Reached.size(); ++Node)
		{
			const WaypointsRow* Waypoint = FindRow(Ops.Db().Waypoints, Map.Nodes[Node]);
			// Counts nodes that were reached but whose waypoint the run has not discovered.
			// Waypoints that are always discovered are left out, and one that stands at two nodes
			// counts twice.
			if (Map.Reached[Node] && Waypoint != nullptr && !Waypoint->AlwaysDiscovered &&
			    State.DiscoveredWaypoints.count(Map.Nodes[Node]) == 0)
			{
				++Count;
			}
		}
		return Count;
	}

	uint32 CountGravestoneItems(const FOperands& Ops)
	{
		const FSimRunState& State = Ops.State();
		// GravestoneShown is a position in whichever list the flag names, so the list must be
		// chosen before the bound is tested.
		const std::vector<FGravestoneDrop>& List = State.bGravestoneShownOnline ? State.OnlineGravestone : State.Gravestone;
		if (State.GravestoneShown >= List.size())
		{
			return 0;
		}
		uint32 Sum = 0;
		for (const FGravestoneItem& Item : List[State.GravestoneShown].Items)
		{
			Sum += uint32(Item.ItemCount);
		}
		return Sum;
	}

	/** Free (its unlock scenario type is the null one), unlocked by a completed scenario type, or one by one. */
	template <typename TRow>
	uint32 IsRowUnlocked(const FOperands& Ops, const std::vector<TRow>& Table, const TSet<uint32>& Unlocked)
	{
		// Table is indexed directly below, so the codes that use this must keep the dispatcher's
		// range check on their literal.
		const uint32 Row = Ops.Word(1);
		const uint32 Type = uint32(Table[Row].UnlockScenarioType);
		return Bool(Type == uint32(Ops.Db().GlobalNulls.ScenarioType) ||
		            Ops.State().ScenarioTypesComplete.count(Type) != 0 || Unlocked.count(Row) != 0);
	}

	uint32 HasUnlockedWagon(const FOperands& Ops)
	{
		return IsRowUnlocked(Ops, Ops.Db().Wagons, Ops.State().WagonsUnlocked);
	}

	uint32 HasUnlockedItem(const FOperands& Ops)
	{
		return IsRowUnlocked(Ops, Ops.Db().Items, Ops.State().ItemsUnlocked);
	}

	uint32 HasUnlockedClass(const FOperands& Ops)
	{
		return IsRowUnlocked(Ops, Ops.Db().CharacterClasses, Ops.State().CharacterClassesUnlocked);
	}

	uint32 HoursUntilRescue(const FOperands& Ops)
	{
		const FSimDate& Rescue = Ops.State().RescueDate;
		const FSimDate& Now = Ops.State().DateTime;
		// A default date means that no rescue is set. It must not read as 0, which stands for a
		// rescue that is due.
		if (Rescue == FSimDate())
		{
			return NoPosition;
		}
		const int64 Left = Rescue.Year < Now.Year ? 0 : SecondsOfYearUntil(Now, Rescue);
		// Rounded up, so a part of an hour counts: 3600 seconds give 1 hour and 3601 give 2. Only
		// a time that has come or passed gives 0.
		return Left <= 0 ? 0 : uint32(std::min<int64>((Left + 3599) / 3600, UINT32_MAX));
	}

	uint32 SurvivorCount(const FOperands& Ops)
	{
		return uint32(Ops.State().Survivors);
	}

	uint32 IsInContract(const FOperands& Ops)
	{
		return Bool(Ops.State().ContractConfig.ID != 0);
	}

	uint32 HasContractModifier(const FOperands& Ops)
	{
		return Bool(Ops.State().ContractConfig.HasModifier(Ops.Word(1)));
	}

	uint32 GetContractModifierNumericParam(const FOperands& Ops)
	{
		// Read in place: the modifier is not copied.
		if (const FActiveContractModifier* Modifier = Ops.State().ContractConfig.FindModifier(Ops.Word(1)))
		{
			// Evaluated only when the modifier is active.
			const uint32 Param = Ops.Eval(2);
			if (Param < Modifier->NumericParams.size())
			{
				return uint32(Modifier->NumericParams[Param]);
			}
		}
		// The third operand is the script's default, used when the modifier is not active or has
		// no such parameter.
		return Ops.Eval(3);
	}

	uint32 CurrentTeam(const FOperands& Ops)
	{
		return GetChallengeProgressThisPeriod(Ops.Db(), Ops.State(), true);
	}

	uint32 IsCommunityGoalTeam(const FOperands& Ops)
	{
		return Bool(CurrentTeam(Ops) == Ops.Word(1));
	}

	uint32 IsCommunityGoalActive(const FOperands& Ops)
	{
		return Bool(CurrentTeam(Ops) != uint32(EWeeklyCommunityGoalTeams::None));
	}

	uint32 IsCommunityGoal(const FOperands& Ops)
	{
		const GameDB& Db = Ops.Db();
		const FSimRunState& State = Ops.State();
		if (CurrentTeam(Ops) == uint32(EWeeklyCommunityGoalTeams::None))
		{
			return 0;
		}
		const CommunityChallengePeriodSettingsRow* Period =
			FindRow(Db.CommunityChallengePeriodSettings, State.CommunityGoalConfiguration);
		const uint32 Challenges = uint32(Db.CommunityGoalChallenges.size());
		if (Period == nullptr || Challenges == 0)
		{
			return 0;
		}
		// The challenges repeat in table order: with 7 of them, period 9 uses number 2. The test
		// for an empty table above keeps this from dividing by 0.
		const uint32 Challenge = GetChallengePeriodNumber(*Period, State.CommunityGoalJoinDate) % Challenges;
		if ((Challenge & 0x80000000u) != 0)
		{
			return 0;
		}
		return Bool(uint32(Db.CommunityGoalChallenges[Challenge].Goal) == Ops.Word(1));
	}

	uint32 IsAccessibilitySettingEnabled(const FOperands& Ops)
	{
		return Bool(Ops.State().AccessibilitySettings.count(Ops.Word(1)) != 0);
	}

	uint32 CryptidEncounters(const FOperands& Ops)
	{
		const TMap<uint32, int32>& Encounters = Ops.State().CryptidEncounters;
		const auto Found = Encounters.find(Ops.Word(1));
		return Found == Encounters.end() ? 0 : uint32(Found->second);
	}

	uint32 HasFoundCryptid(const FOperands& Ops)
	{
		const TMap<uint32, int32>& Encounters = Ops.State().CryptidEncounters;
		const auto Found = Encounters.find(Ops.Word(1));
		// The table is indexed only after an encounter was found, and with no test of its own, so
		// the literal must stay range checked.
		return Bool(Found != Encounters.end() && Found->second >= Ops.Db().Cryptids[Ops.Word(1)].RequiredEncounters);
	}

	uint32 GetCryptidEncountersCount(const FOperands& Ops)
	{
		return CryptidEncounters(Ops);
	}

	uint32 ControlFlagEnabled(const FOperands& Ops)
	{
		// The stored flag works the other way round: a set flag means disabled, so a run with no
		// flags set has everything enabled.
		return Bool(!FEventControlFlags::IsSet(Ops.State().ControlFlags, Ops.Word(1)));
	}

	uint32 GetHeadshotChance(const FOperands& Ops)
	{
		const std::vector<StatusEffectsTraitConfigsRow>& Configs = Ops.Db().StatusEffectsTraitConfigs;
		const auto Config = std::find_if(Configs.begin(), Configs.end(), [](const StatusEffectsTraitConfigsRow& Row) {
			return Row.TraitToSet == int32(ETraits::DimWitted);
		});
		if (Config == Configs.end())
		{
			return 0;
		}
		const std::vector<FPartyMember>& Party = Ops.State().Characters;
		// Counts every holder in the party; members who are dead or abandoned are not left out.
		const auto DimWitted = std::count_if(Party.begin(), Party.end(), [](const FPartyMember& Member) {
			return Member.HoldsTrait(uint32(ETraits::DimWitted));
		});
		// The columns are numbered one above the count: no holder uses Char1, three use Char4. A
		// larger count gives 0.
		switch (DimWitted)
		{
		case 0:
			return uint32(Config->Char1_Chance1);
		case 1:
			return uint32(Config->Char2_Chance1);
		case 2:
			return uint32(Config->Char3_Chance1);
		case 3:
			return uint32(Config->Char4_Chance1);
		default:
			return 0;
		}
	}

	// ---- The table: each code's rule, and the range of each operand kind's literals.

	struct FRule
	{
		FRuleFunction Apply;
		// False leaves an out-of-range literal to the rule itself instead of answering 0 before it
		// runs.
		bool bRangeChecked = true;
	};

// Expands to two initializers, so an entry wrapped in it also fills bRangeChecked. The comma is
// intended.
#define Unchecked(Rule) Rule, false
	constexpr FRule Rules[] = {
#define TREKWOOD_EVENT_FUNCTION(Value, Name, DataOnly, Rule, ...) {Rule},
#include "Events/EventFunctionCodes.inc"
#undef TREKWOOD_EVENT_FUNCTION
	};
#undef Unchecked
	// Rules are found by code value, so there must be one entry per code and in code order. This
	// checks the number of entries but not their order.
	static_assert(sizeof(Rules) / sizeof(Rules[0]) == EventFunctionCodeCount);

	using FOperandRange = uint64 (*)(const GameDB&);

	// Ranges are exclusive: a literal is accepted when it is below the number returned.
	uint64 GameStateFromNameRange(const GameDB&)
	{
		return uint64(EGameState::MAX);
	}

	uint64 AchievementStateFromNameRange(const GameDB&)
	{
		return 3; // Locked, Unlocked, Completed
	}

	// Table kinds hold a row of their table, enum kinds a value of their enum; the rest are checked by their rule.
#define Table(T) [](const GameDB& Db) { return uint64(Db.T.size()); }
// Builds the name of the enum's name table by pasting, so each enum used this way needs a table
// called G, the enum's name, then Names.
#define Enum(E) [](const GameDB&) { return uint64(G##E##Names.ValueCount); }
// Refers to one of the range functions above, whose names must therefore end in Range.
#define Names(F) &F##Range
// A null range makes the dispatcher skip the check, so a rule that takes such an operand has to
// cope with any value.
#define Special nullptr
#define Data nullptr
	// Found by the number of the operand kind, so the order of the included list matters; the
	// assertion below compares only the count.
	const FOperandRange OperandRanges[] = {
#define TREKWOOD_EVENT_OPERAND(Value, Name, Lookup, NotString, NotStringSuffix, Unknown) Lookup,
#include "Events/EventOperandKinds.inc"
#undef TREKWOOD_EVENT_OPERAND
	};
#undef Table
#undef Enum
#undef Names
#undef Special
#undef Data
	static_assert(sizeof(OperandRanges) / sizeof(OperandRanges[0]) == EventOperandKindCount);
} // namespace

// Evaluates the node at Index. The code word and its literals are checked first and then the rule
// runs; a code that is unknown, cut short or out of range gives 0, which scripts read as false.
uint32 EvaluateEventFunction(const FEventFunctionContext& Context, uint32 Index)
{
	if (Context.Code == nullptr || Index >= Context.Code->size())
	{
		return 0;
	}
	const std::vector<uint32>& Code = *Context.Code;
	const FEventFunctionSignature* Signature = FindEventFunctionSignature(Code[Index]);
	if (Signature == nullptr)
	{
		return 0;
	}
	// Must come after the signature test, because an unknown code could lie past the end of Rules.
	const FRule& Rule = Rules[Code[Index]];
	for (uint32 K = 0; K < Signature->OperandCount; ++K)
	{
		const EEventOperand Kind = Signature->Operands[K];
		// Function operands are left to the rule, which evaluates them through Eval when it needs
		// them. Doing it here would run both sides of And and Or and use up random draws.
		if (Kind == EEventOperand::Expr)
		{
			continue;
		}
		// K counts from 0 here but from 1 in Word and Eval, hence the extra 1. For a node at 5 the
		// first literal is at 6.
		const uint64 At = uint64(Index) + 1 + K;
		if (At >= Code.size())
		{
			return 0;
		}
		const FOperandRange Range = OperandRanges[uint32(Kind)];
		// The test for a missing word above holds for unchecked rules as well; only the range is
		// optional.
		if (Rule.bRangeChecked && Range != nullptr && Code[At] >= Range(*Context.GameDB))
		{
			return 0;
		}
	}
	return Rule.Apply(FOperands{Context, Index, Signature->OperandCount});
}

// Evaluates without a generator, so results are repeatable: random selections take the last
// candidate, RandomInt its lower bound, and percentages succeed from 50 up.
uint32 EvaluateEventFunctionAt(const std::vector<uint32>& Code, uint32 Index, FEventInstance* Instance,
                               const GameDB& Db, const FEventDatabase& Events, FSimRunState& State)
{
	return EvaluateEventFunctionSelect(Code, Index, Instance, Db, Events, State, nullptr);
}

uint32 EvaluateEventFunctionSelect(const std::vector<uint32>& Code, uint32 Index, FEventInstance* Instance,
                                   const GameDB& Db, const FEventDatabase& Events, FSimRunState& State,
                                   FSimRandom* Random)
{
	// Holds pointers to the caller's objects for the length of this call only. Instance and Random
	// may be null; the rest come from references.
	const FEventFunctionContext Context{&Code, Instance, &Db, &Events, &State, Random};
	return EvaluateEventFunction(Context, Index);
}
