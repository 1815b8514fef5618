// Node execution: the frame every node type passes through (from the execution facts of EventNodeTypes.inc and the
// rule lists of SimEventNodeRules.h), the flow, variable, quest, speech and timer rules, and the main event's
// presentation step.

#include "SimEventNodeRules.h"

#include "Events/EventDatabase.h"
#include "Events/EventJourneyNodeRecords.h"
#include "Events/EventNodeTypes.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "Logging/LogMacros.h"
#include "Simulation/EventFunctions.h"
#include "Simulation/SimEventTriggers.h"
#include "Simulation/SimRandom.h"
#include "SimRows.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <utility>

// Receives the warnings ExecuteEventNode writes when a trait node, or a node type without a rule,
// ends an event.
DEFINE_LOG_CATEGORY_STATIC(SimEvents, Log, All);

using namespace EventNodes;

namespace
{
	// HoldTimer stores a wait as a whole number of these steps, so one call of a waiting rule uses
	// up 1/30 s.
	constexpr float StepSeconds = 1.0f / 30.0f;

	// Indexed directly by FEventNode::Type, so the rows of the list must run in the order of the
	// enum values without gaps. A null entry means the type has no rule, and ExecuteEventNode then
	// ends the event.
	constexpr FEventNodeRule EventNodeRules[] = {
#define TREKWOOD_EVENT_NODE_TYPE(Value, Name, Record, Reader, Rule, Outside, SpawnOnly) EventNodeRule<EEventNodeType::Name>,
#include "Events/EventNodeTypes.inc"
#undef TREKWOOD_EVENT_NODE_TYPE
	};
	// Same order and indexing as EventNodeRules. A null entry is normal here:
	// ExecuteEventNodeWithPresentation then falls back to ExecuteEventNode.
	constexpr FEventNodeRule PresentationNodeSteps[] = {
#define TREKWOOD_EVENT_NODE_TYPE(Value, Name, Record, Reader, Rule, Outside, SpawnOnly)                                 \
	PresentationNodeStep<EEventNodeType::Name>,
#include "Events/EventNodeTypes.inc"
#undef TREKWOOD_EVENT_NODE_TYPE
	};
	// Lookups test Type against EventNodeTypeCount alone, so both tables must have exactly that
	// many entries. This checks the count, not the order of the rows.
	static_assert(std::size(EventNodeRules) == EventNodeTypeCount && std::size(PresentationNodeSteps) == EventNodeTypeCount);

	/** EUpdateType over Base and V; Percent is the caller's, as floats and whole numbers round it differently. */
	template <typename T, typename FPercent>
	T CombineByUpdateType(uint32 Type, T Base, T V, FPercent Percent)
	{
		// With Base 50 and V 20, type 0 gives 70, type 1 gives 20, and type 2 gives 10 through
		// Percent.
		switch (Type)
		{
		case 0:
			return Base + V;
		case 1:
			return V;
		case 2:
			return Percent();
		// An unknown type leaves the old value as it was.
		default:
			return Base;
		}
	}

	// Null means the index lies past the node table, and the execution functions answer that with
	// EndEvent. Index 0, which EndEvent writes, is not filtered out here and gives the first node
	// of a table that is not empty.
	const FEventNode* CurrentNode(const FEventNodeContext& C)
	{
		const FEventDatabase& Events = EventsOf(C);
		return C.Instance->CurrentNode < Events.Nodes.size() ? &Events.Nodes[C.Instance->CurrentNode] : nullptr;
	}

	// Null when the running event's quest has no entry in the quest log; the quest rules then
	// change nothing and move on.
	FQuestState* QuestEntry(const FEventNodeContext& C)
	{
		const int32 Entry = FSimRunState::FindQuestLogIndex(*C.State, EventQuest(C));
		return Entry >= 0 ? &C.State->Quests[size_t(Entry)] : nullptr;
	}

	/** A timer of whole 1/30 s steps: the float left is re-derived from the steps, so no rounding drift adds a step. */
	bool HoldTimer(FEventInstance& Instance)
	{
		// A timer of 3 steps holds for three calls, storing 2, 1 and 0 steps, and the fourth call
		// returns false.
		const uint32 Steps = EventWaitSteps(Instance.WaitTimer);
		if (Steps == 0)
		{
			Instance.WaitTimer = 0.0f;
			return false;
		}
		Instance.WaitTimer = float(Steps - 1) * StepSeconds;
		return true;
	}

	/** Builds the menu on show; false when nothing on it can be chosen. */
	bool BuildMenu(const FEventNodeContext& C, const FEventNode& Node)
	{
		const FMenuSelectNode Menu = Node.Get<FMenuSelectNode>();
		const FEventDatabase& Events = EventsOf(C);
		FEventInstance& Instance = *C.Instance;
		// The setting turns a timer into 0, meaning untimed, unless the option carries
		// IgnoreDisableEventTimers.
		const bool bTimersOff = C.State->AccessibilitySettings.contains(uint32(EAccessibilitySetting::DisableEventTimers));
		// Party members own bits 0 to 3 of a character mask. Three members give binary 111,
		// whether or not they are present.
		const uint32 PartyBits = (1u << std::min<size_t>(C.State->Characters.size(), 4)) - 1;
		// Event NPCs own the bits from 4 upwards in list order: two NPCs give 0x30, and 28 of them
		// fill the mask up to bit 31.
		const uint32 NpcBits = uint32(((uint64(1) << std::min<size_t>(Instance.NpcList.size(), 28)) - 1) << 4);
		Instance.MenuOptions.clear();
		bool bSelectable = false;
		// The second bound stops the loop at the end of the option table when a node's range
		// reaches past it.
		for (uint32 Index = Menu.FirstOption; Index < Menu.FirstOption + Menu.OptionCount && Index < Events.MenuOptions.size();
		     ++Index)
		{
			const FEventMenuOption& Option = Events.MenuOptions[Index];
			FEventMenuOptionState Shown;
			Shown.OptionIndex = Index;
			// The timer function gives signed tenths of a second, so 75 becomes 7.5.
			Shown.TimerSeconds = Option.IgnoreDisableEventTimers || !bTimersOff
			                         ? float(int32(Value(C, Option.Timer))) / 10.0f
			                         : 0.0f;
			const bool bCharacters = Option.Type == MenuOptionCharacterSelect;
			Shown.CharacterMask = bCharacters ? Value(C, Option.Character) : 0;
			// A character option also needs at least one selected bit that belongs to a party slot
			// or listed NPC. Mask 0x10 with an empty NPC list leaves it disabled.
			Shown.bEnabled = Value(C, Option.Condition) != 0 &&
			                 (!bCharacters || (Shown.CharacterMask & (PartyBits | NpcBits)) != 0);
			// Without AllowFailState a timed option does not count, as it can run out. A menu made
			// up of timed options alone then makes PresentMenuSelect end the event.
			bSelectable |= Shown.bEnabled && (Menu.AllowFailState || Shown.TimerSeconds <= 0.0f);
			// Disabled options are listed too, so the content can show them as not available.
			Instance.MenuOptions.push_back(Shown);
		}
		if (Menu.RandomizeMenuOptions)
		{
			// Fisher-Yates shuffle from the last entry down. OptionIndex travels with each entry,
			// so a shuffled option still leads to its own row. It takes one draw fewer than there
			// are options, which shifts what later code draws from the same generator.
			for (int32 Last = int32(Instance.MenuOptions.size()) - 1; Last >= 1; --Last)
			{
				std::swap(Instance.MenuOptions[size_t(Last)],
				          Instance.MenuOptions[size_t(C.Random->RandomRange(0, Last))]);
			}
		}
		return bSelectable;
	}
}

namespace EventNodes
{
	// The database pointer is dereferenced without a test, so nodes may run only while the
	// simulation holds an event database.
	const FEventDatabase& EventsOf(const FEventNodeContext& C)
	{
		return *C.Simulation->GetEventDatabase();
	}

	// Evaluates one of the data-driven functions that node fields refer to. The result is raw 32
	// bits: callers that expect a signed number must cast to int32 first. A function may draw from
	// C.Random, so evaluating it twice can give two different results.
	uint32 Value(const FEventNodeContext& C, uint32 Function)
	{
		const FEventDatabase& Events = EventsOf(C);
		return EvaluateEventFunctionSelect(Events.FunctionCode, Function, C.Instance, *C.GameDB, Events, *C.State,
		                                   C.Random);
	}

	// The cast to int32 comes before the division so that negative results survive: 0xFFFFFFF6
	// over 10 gives -1.0, not some 429 million.
	float Scaled(const FEventNodeContext& C, uint32 Function, float Divisor)
	{
		return float(int32(Value(C, Function))) / Divisor;
	}

	// The true result tells the caller to go on with the new node in this update. Rules that must
	// yield call this for the move and return false themselves.
	bool GoNext(const FEventNodeContext& C, const FEventNode& Node)
	{
		C.Instance->CurrentNode = Node.Next;
		return true;
	}

	// A link of 0 has the same effect as EndEvent, because both write 0 to CurrentNode.
	bool GoTo(const FEventNodeContext& C, uint32 Link)
	{
		C.Instance->CurrentNode = Link;
		return true;
	}

	bool EndEvent(const FEventNodeContext& C)
	{
		C.Instance->CurrentNode = 0;
		return true;
	}

	bool HasLocal(const FEventNodeContext& C, uint32 Slot)
	{
		return Slot < C.Instance->LocalValues.size();
	}

	// A slot outside the instance's locals is ignored, so rules can pass on a node's variable
	// without checking it first.
	void SetLocal(const FEventNodeContext& C, uint32 Slot, int32 NewValue)
	{
		if (HasLocal(C, Slot))
		{
			C.Instance->LocalValues[Slot] = NewValue;
		}
	}

	const FEventDefinition* RunningEvent(const FEventNodeContext& C)
	{
		const FEventDatabase& Events = EventsOf(C);
		return C.Instance->EventIndex < Events.Events.size() ? &Events.Events[C.Instance->EventIndex] : nullptr;
	}

	// Falls back to the database's null quest when no event definition is found. Callers compare
	// with GlobalNulls.Quest to detect an event without a quest.
	uint32 EventQuest(const FEventNodeContext& C)
	{
		const FEventDefinition* Event = RunningEvent(C);
		return Event != nullptr ? Event->Quest : uint32(C.GameDB->GlobalNulls.Quest);
	}

	// Null both for a slot past the party and for a member who exists but is not active.
	FPartyMember* ActiveMember(const FEventNodeContext& C, uint32 Slot)
	{
		std::vector<FPartyMember>& Party = C.State->Characters;
		return Slot < Party.size() && Party[Slot].IsActive() ? &Party[Slot] : nullptr;
	}

	bool SingleSlot(uint32 Mask, uint32& OutSlot)
	{
		// Accepts a single bit among the four party slots: mask 4 gives slot 2, while 0, 6 and 16
		// fail and leave OutSlot untouched.
		if (Mask == 0 || (Mask & (Mask - 1)) != 0 || Mask > 8)
		{
			return false;
		}
		OutSlot = uint32(std::countr_zero(Mask));
		return true;
	}

	float CombineUpdate(uint32 Type, float Base, float V)
	{
		return CombineByUpdateType(Type, Base, V, [&] { return Base * V / 100.0f; });
	}

	// The percentage goes through double, so a large product cannot overflow int64. The result is
	// cut towards zero: 50 percent of 7 is 3.
	int64 CombineWholeUpdate(uint32 Type, int64 Base, int64 V)
	{
		return CombineByUpdateType(Type, Base, V, [&] { return int64(double(Base) * double(V) / 100.0); });
	}

	bool HasModifier(const FEventNodeContext& C, uint32 Modifier)
	{
		return C.State->ContractConfig.HasModifier(Modifier);
	}
}

bool HasEventNodeRule(uint32 Type)
{
	return Type < EventNodeTypeCount && EventNodeRules[Type] != nullptr;
}

bool HasPresentationNodeStep(uint32 Type)
{
	return Type < EventNodeTypeCount && PresentationNodeSteps[Type] != nullptr;
}

bool ExecuteIfElse(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FIfElseNode If = Node.Get<FIfElseNode>();
	return Value(C, If.Condition) != 0 ? GoTo(C, If.SuccessNext) : GoNext(C, Node);
}

bool ExecuteSwitch(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FSwitchNode Switch = Node.Get<FSwitchNode>();
	// Evaluated once before the loop, so a function with a random result gives the same number to
	// each comparison.
	const uint32 Chosen = Value(C, Switch.Condition);
	const auto& Cases = EventsOf(C).SwitchCases;
	// The first matching case wins, and without a match the node's Next serves as the default.
	for (uint32 Case = Switch.FirstCase; Case < Switch.FirstCase + Switch.CaseCount && Case < Cases.size(); ++Case)
	{
		if (Cases[Case].Value == Chosen)
		{
			return GoTo(C, Cases[Case].Link);
		}
	}
	return GoNext(C, Node);
}

bool ExecuteSetLocal(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FSetLocalNode Set = Node.Get<FSetLocalNode>();
	SetLocal(C, Set.VariableName, int32(Value(C, Set.Value)));
	const ScenariosRow* Scenario = FindRow(C.GameDB->Scenarios, C.State->Scenario);
	const FEventDefinition* Event = RunningEvent(C);
	// Posted only when the running event is the scenario's own. The post names the slot, not the
	// value, so a listener has to read the local itself.
	if (Scenario != nullptr && Event != nullptr && Event->Id == uint32(Scenario->Event))
	{
		C.Simulation->PostEvent(FSimEvent(ESimEventType::ScenarioVariableChanged).SetI32(0, int32(Set.VariableName)));
	}
	return GoNext(C, Node);
}

bool ExecuteQueueEvent(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	// The event is only queued; the current one continues. The queued entry takes over the trigger
	// type that started this event.
	C.State->PendingEvents.push_back({Node.Get<FQueueEventNode>().Event, C.Instance->Request.TriggerType, 1, 0, 0, 0});
	return GoNext(C, Node);
}

bool ExecuteWait(const FEventNodeContext& C, const FEventNode& Node, bool bFirstVisit)
{
	const FWaitNode Wait = Node.Get<FWaitNode>();
	// Other wait types neither start a timer nor move CurrentNode here. PresentWait deals with
	// them itself and does not pass them on.
	if (Wait.Type != WaitRealSeconds)
	{
		return true;
	}
	// Set only on the first visit, as setting it again each update would keep the wait from
	// ending. Data is in tenths: 5 gives 0.5 s, or 15 steps.
	if (bFirstVisit)
	{
		C.Instance->WaitTimer = Scaled(C, Wait.Data, 10.0f);
	}
	return HoldTimer(*C.Instance) ? false : GoNext(C, Node);
}

bool ExecuteWaitForSpeechBubbles(const FEventNodeContext& C, const FEventNode& Node, bool bFirstVisit)
{
	if (bFirstVisit)
	{
		// This upper limit lets the event go on even if the speech flag stays set.
		C.Instance->WaitTimer = C.GameDB->Globals.MaxSpeechBubbleWaitTime;
	}
	// The flag is tested first, so the timer counts down only while bubbles are still awaited.
	if (C.State->bWaitingForSpeechBubbles && HoldTimer(*C.Instance))
	{
		return false;
	}
	// The event goes on with the next update, not within this one.
	C.Instance->CurrentNode = Node.Next;
	return false;
}

bool ExecuteDisplaySpeechBubble(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FDisplaySpeechBubbleNode Bubble = Node.Get<FDisplaySpeechBubbleNode>();
	// ExecuteWaitForSpeechBubbles reads this flag, so it has to be set by the time a following
	// wait node runs.
	C.State->bWaitingForSpeechBubbles = true;
	FSimEvent Event(ESimEventType::ShowSpeechBubble);
	Event.SetInstance(C.Instance)
	    .SetU32(2, Bubble.Text)
	    .SetU32(3, Bubble.Type)
	    .SetU32(4, Bubble.Style)
	    .SetFloat(5, Scaled(C, Bubble.Duration, 10.0f))
	    .SetU32(6, Bubble.Channel)
	    .SetByte(7, 0, Bubble.Queue)
	    .SetByte(7, 1, Bubble.AnimateTalk)
	    .SetByte(7, 2, Bubble.CharacterFacing);
	C.Simulation->PostEvent(Event);
	return GoNext(C, Node);
}

bool ExecuteEnableQuestEvent(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	if (FQuestState* Entry = QuestEntry(C))
	{
		Entry->Events.insert(Node.Get<FEnableQuestEventNode>().NextEvent);
	}
	return GoNext(C, Node);
}

bool ExecuteSetQuestVariable(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FSetQuestVariableNode Set = Node.Get<FSetQuestVariableNode>();
	FQuestState* Entry = QuestEntry(C);
	// An entry holds one run of variable ids: with FirstVariable 40 and three variables, ids 40 to
	// 42 fit and 41 is stored at index 1. The first comparison keeps the unsigned subtraction from
	// wrapping.
	if (Entry != nullptr && Set.QuestVariable >= Entry->FirstVariable &&
	    Set.QuestVariable - Entry->FirstVariable < Entry->Variables.size())
	{
		Entry->Variables[Set.QuestVariable - Entry->FirstVariable] = int32(Value(C, Set.SetDataFunc));
	}
	return GoNext(C, Node);
}

bool ExecuteAddXP(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const int32 XP = int32(Value(C, Node.Get<FAddXPNode>().Value));
	if (XP >= 1)
	{
		C.Simulation->PostEvent(FSimEvent(ESimEventType::AddXP).SetI32(0, XP));
	}
	return GoNext(C, Node);
}

bool PresentMenuSelect(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	if (!BuildMenu(C, Node))
	{
		return EndEvent(C);
	}
	// CurrentNode stays on the menu while the content waits for a choice, so the answer can still
	// be matched to this node.
	C.Instance->State = EEventInstanceState::WaitingForContent;
	C.Simulation->PostEvent(FSimEvent(ESimEventType::MenuSelect));
	return false;
}

bool PresentCallScript(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	C.Simulation->PostEvent(FSimEvent(ESimEventType::CallScript).SetU32(0, Node.Get<FCallScriptNode>().FunctionName));
	// The move happens now, but the result is dropped in favour of false, so the next node waits
	// for the next update.
	GoNext(C, Node);
	return false;
}

bool PresentDisplayPage(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	C.Simulation->PostEvent(FSimEvent(ESimEventType::DisplayPage));
	GoNext(C, Node);
	return false;
}

// Goes on within the same update, unlike PresentDisplayPage, which yields.
bool PresentDisplayBlankPage(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	C.Simulation->PostEvent(FSimEvent(ESimEventType::DisplayBlankPage));
	return GoNext(C, Node);
}

bool PresentWait(const FEventNodeContext& C, const FEventNode& Node, bool bFirstVisit)
{
	const FWaitNode Wait = Node.Get<FWaitNode>();
	if (Wait.Type != WaitRealSeconds)
	{
		C.Simulation->PostEvent(FSimEvent(ESimEventType::EventWait).SetI32(0, int32(Value(C, Wait.Data))));
		GoNext(C, Node);
		return false;
	}
	// The wait is announced once; later visits only run down the timer.
	if (bFirstVisit)
	{
		C.Simulation->PostEvent(FSimEvent(ESimEventType::EventWait).SetI32(0, int32(Value(C, Wait.Data))));
	}
	// This must be ExecuteEventNode: the variant with presentation would find this step again and
	// recurse without end.
	return ExecuteEventNode(C, bFirstVisit);
}

bool PresentStartQuest(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	if (EventQuest(C) == uint32(C.GameDB->GlobalNulls.Quest))
	{
		return GoNext(C, Node);
	}
	C.Simulation->PostEvent(FSimEvent(ESimEventType::OnQuestStarted).SetU32(0, EventQuest(C)));
	GoNext(C, Node);
	return false;
}

bool PresentCompleteQuest(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	if (EventQuest(C) == uint32(C.GameDB->GlobalNulls.Quest))
	{
		return GoNext(C, Node);
	}
	const bool bSucceeded = Value(C, Node.Get<FCompleteQuestNode>().Succeeded) != 0;
	if (bSucceeded)
	{
		++C.State->SuccessfulQuests;
	}
	C.Simulation->PostEvent(
	    FSimEvent(ESimEventType::OnQuestCompleted).SetU32(0, EventQuest(C)).SetByte(1, 0, bSucceeded));
	GoNext(C, Node);
	return false;
}

bool PresentSetGoldFeverChecksEnabled(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	C.State->bGoldFeverHold = Value(C, Node.Get<FSetGoldFeverChecksEnabledNode>().Enabled) != 0;
	// Runs after the flag is written, so the check works with the new value.
	C.Simulation->CheckGoldFever();
	return GoNext(C, Node);
}

bool PresentEventVisualSpawnOnlyBranch(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	if (!C.Instance->bVisualSpawnOnly && !HasModifier(C, uint32(EContractModifierType::EventVisualSpawnOnly)))
	{
		return GoNext(C, Node);
	}
	// Cleared so that the nodes on the chosen path run normally; otherwise
	// SkipNodeForVisualSpawnOnly would go on filtering them. The contract modifier is not cleared
	// and takes this path at each such branch.
	C.Instance->bVisualSpawnOnly = 0;
	return GoTo(C, Node.Get<FEventVisualSpawnOnlyBranchNode>().EventVisualsOnlyPath);
}

// True means the current node has been dealt with by skipping it or ending the event, so the
// caller must return without running it. False means the node should run.
bool SkipNodeForVisualSpawnOnly(const FEventNodeContext& C)
{
	if (!C.Instance->bVisualSpawnOnly)
	{
		return false;
	}
	const FEventNode* Node = CurrentNode(C);
	if (Node == nullptr || Node->Type >= EventNodeTypeCount)
	{
		return EndEvent(C);
	}
	switch (EventNodeExecution[Node->Type].SpawnOnly)
	{
	case EEventNodeSpawnOnly::Run:
		return false;
	case EEventNodeSpawnOnly::Skip:
		return GoNext(C, *Node);
	case EEventNodeSpawnOnly::End:
		// Leaves the switch for the EndEvent below, which also catches a value the cases do not
		// name.
		break;
	}
	return EndEvent(C);
}

bool ExecuteEventNode(const FEventNodeContext& C, bool bFirstVisit)
{
	// Repeats the test when the call comes through the presentation path, with the same result; it
	// is needed for callers that come here directly.
	if (SkipNodeForVisualSpawnOnly(C))
	{
		return true;
	}
	const FEventNode* Node = CurrentNode(C);
	if (Node == nullptr || Node->Type >= EventNodeTypeCount)
	{
		return EndEvent(C);
	}
	// The execution table is consulted before the rule, so a type marked PassToNext or EndEvent
	// does not reach its rule even if it has one.
	switch (EventNodeExecution[Node->Type].Outside)
	{
	case EEventNodeOutside::PassToNext:
		return GoNext(C, *Node);
	case EEventNodeOutside::EndEvent:
		if (Node->Type == uint32(EEventNodeType::ChangeTrait) || Node->Type == uint32(EEventNodeType::SetTrait) ||
		    Node->Type == uint32(EEventNodeType::DeleteTrait))
		{
			// Trait nodes end the event wherever they stand, as they always have; say so, so authors notice.
			UE_LOG(SimEvents, Warning, TEXT("Event %s: a trait node (type %u) ends the event"), GetEventScriptName(C),
			       Node->Type);
		}
		return EndEvent(C);
	case EEventNodeOutside::Apply:
		break;
	}
	if (const FEventNodeRule Rule = EventNodeRules[Node->Type])
	{
		return Rule(C, *Node, bFirstVisit);
	}
	// The rule of this type is not run by this build; ending the event is safer than skipping its effect.
	UE_LOG(SimEvents, Warning, TEXT("Event %s: node type %u is not run by this build; the event ends"),
	       GetEventScriptName(C), Node->Type);
	return EndEvent(C);
}

bool ExecuteEventNodeWithPresentation(const FEventNodeContext& C, bool bFirstVisit)
{
	// Comes before the step lookup so that a skipped node posts nothing to the content.
	if (SkipNodeForVisualSpawnOnly(C))
	{
		return true;
	}
	const FEventNode* Node = CurrentNode(C);
	if (Node == nullptr || Node->Type >= EventNodeTypeCount)
	{
		return EndEvent(C);
	}
	// A presentation step replaces the ordinary rule. A step that needs both has to call
	// ExecuteEventNode itself, as PresentWait does.
	if (const FEventNodeRule Step = PresentationNodeSteps[Node->Type])
	{
		return Step(C, *Node, bFirstVisit);
	}
	return ExecuteEventNode(C, bFirstVisit);
}
