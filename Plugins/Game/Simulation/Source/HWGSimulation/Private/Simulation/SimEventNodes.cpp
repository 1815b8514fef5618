// Node execution: the frame every node type passes through (from the execution facts of EventNodeTypes.inc), the
// flow, variable, quest, speech and timer rules, and the main event's presentation step.

#include "Simulation/SimEventFlow.h"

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

#include <utility>

DEFINE_LOG_CATEGORY_STATIC(SimEvents, Log, All);

namespace
{
	constexpr float StepSeconds = 1.0f / 30.0f;

	const FEventDatabase& EventsOf(const FEventNodeContext& C)
	{
		return *C.Simulation->GetEventDatabase();
	}

	const FEventNode* CurrentNode(const FEventNodeContext& C)
	{
		const FEventDatabase& Events = EventsOf(C);
		return C.Instance->CurrentNode < Events.Nodes.size() ? &Events.Nodes[C.Instance->CurrentNode] : nullptr;
	}

	uint32 Value(const FEventNodeContext& C, uint32 Function)
	{
		const FEventDatabase& Events = EventsOf(C);
		return EvaluateEventFunctionSelect(Events.FunctionCode, Function, C.Instance, *C.GameDB, Events, *C.State,
		                                   C.Random);
	}

	bool GoNext(const FEventNodeContext& C, const FEventNode& Node)
	{
		C.Instance->CurrentNode = Node.Next;
		return true;
	}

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

	/** Writes a local slot; a slot past the event's locals is skipped, so a bad script cannot write out of bounds. */
	void SetLocal(const FEventNodeContext& C, uint32 Slot, int32 NewValue)
	{
		if (Slot < C.Instance->LocalValues.size())
		{
			C.Instance->LocalValues[Slot] = NewValue;
		}
	}

	uint32 EventQuest(const FEventNodeContext& C)
	{
		const FEventDatabase& Events = EventsOf(C);
		const uint32 Index = C.Instance->EventIndex;
		return Index < Events.Events.size() ? Events.Events[Index].Quest : uint32(C.GameDB->GlobalNulls.Quest);
	}

	FQuestState* QuestEntry(const FEventNodeContext& C)
	{
		const int32 Entry = FSimRunState::FindQuestLogIndex(*C.State, EventQuest(C));
		return Entry >= 0 ? &C.State->Quests[size_t(Entry)] : nullptr;
	}

	/** A timer of whole 1/30 s steps: the float left is re-derived from the steps, so no rounding drift adds a step. */
	bool HoldTimer(FEventInstance& Instance)
	{
		const uint32 Steps = EventWaitSteps(Instance.WaitTimer);
		if (Steps == 0)
		{
			Instance.WaitTimer = 0.0f;
			return false;
		}
		Instance.WaitTimer = float(Steps - 1) * StepSeconds;
		return true;
	}

	bool ExecuteWait(const FEventNodeContext& C, const FEventNode& Node, bool bFirstVisit)
	{
		const FWaitNode Wait = Node.Get<FWaitNode>();
		if (Wait.Type != WaitRealSeconds)
		{
			return true;
		}
		if (bFirstVisit)
		{
			C.Instance->WaitTimer = float(int32(Value(C, Wait.Data))) / 10.0f;
		}
		return HoldTimer(*C.Instance) ? false : GoNext(C, Node);
	}

	bool ExecuteWaitForSpeechBubbles(const FEventNodeContext& C, const FEventNode& Node, bool bFirstVisit)
	{
		if (bFirstVisit)
		{
			C.Instance->WaitTimer = C.GameDB->Globals.MaxSpeechBubbleWaitTime;
		}
		if (C.State->bWaitingForSpeechBubbles && HoldTimer(*C.Instance))
		{
			return false;
		}
		// The event goes on with the next update, not within this one.
		C.Instance->CurrentNode = Node.Next;
		return false;
	}

	bool ExecuteSwitch(const FEventNodeContext& C, const FEventNode& Node)
	{
		const FSwitchNode Switch = Node.Get<FSwitchNode>();
		const uint32 Chosen = Value(C, Switch.Condition);
		const auto& Cases = EventsOf(C).SwitchCases;
		for (uint32 Case = Switch.FirstCase; Case < Switch.FirstCase + Switch.CaseCount && Case < Cases.size(); ++Case)
		{
			if (Cases[Case].Value == Chosen)
			{
				return GoTo(C, Cases[Case].Link);
			}
		}
		return GoNext(C, Node);
	}

	bool ExecuteSetLocal(const FEventNodeContext& C, const FEventNode& Node)
	{
		const FSetLocalNode Set = Node.Get<FSetLocalNode>();
		SetLocal(C, Set.VariableName, int32(Value(C, Set.Value)));
		const ScenariosRow* Scenario = FindRow(C.GameDB->Scenarios, C.State->Scenario);
		const FEventDatabase& Events = EventsOf(C);
		if (Scenario != nullptr && C.Instance->EventIndex < Events.Events.size() &&
		    Events.Events[C.Instance->EventIndex].Id == uint32(Scenario->Event))
		{
			C.Simulation->PostEvent(
			    FSimEvent(ESimEventType::ScenarioVariableChanged).SetI32(0, int32(Set.VariableName)));
		}
		return GoNext(C, Node);
	}

	bool ExecuteSpeechBubble(const FEventNodeContext& C, const FEventNode& Node)
	{
		const FDisplaySpeechBubbleNode Bubble = Node.Get<FDisplaySpeechBubbleNode>();
		C.State->bWaitingForSpeechBubbles = true;
		FSimEvent Event(ESimEventType::ShowSpeechBubble);
		Event.SetInstance(C.Instance)
		    .SetU32(2, Bubble.Text)
		    .SetU32(3, Bubble.Type)
		    .SetU32(4, Bubble.Style)
		    .SetFloat(5, float(int32(Value(C, Bubble.Duration))) / 10.0f)
		    .SetU32(6, Bubble.Channel)
		    .SetByte(7, 0, Bubble.Queue)
		    .SetByte(7, 1, Bubble.AnimateTalk)
		    .SetByte(7, 2, Bubble.CharacterFacing);
		C.Simulation->PostEvent(Event);
		return GoNext(C, Node);
	}

	bool ExecuteEventRule(const FEventNodeContext& C, const FEventNode& Node, bool bFirstVisit)
	{
		switch (EEventNodeType(Node.Type))
		{
		case EEventNodeType::IfElse:
		{
			const FIfElseNode If = Node.Get<FIfElseNode>();
			return Value(C, If.Condition) != 0 ? GoTo(C, If.SuccessNext) : GoNext(C, Node);
		}
		case EEventNodeType::Switch:
			return ExecuteSwitch(C, Node);
		case EEventNodeType::SetLocal:
			return ExecuteSetLocal(C, Node);
		case EEventNodeType::QueueEvent:
			C.State->PendingEvents.push_back(
			    {Node.Get<FQueueEventNode>().Event, C.Instance->Request.TriggerType, 1, 0, 0, 0});
			return GoNext(C, Node);
		case EEventNodeType::IncludeEvent:
		case EEventNodeType::Return:
		case EEventNodeType::DevRerouteNode:
			return GoNext(C, Node);
		case EEventNodeType::Wait:
			return ExecuteWait(C, Node, bFirstVisit);
		case EEventNodeType::WaitForSpeechBubbles:
			return ExecuteWaitForSpeechBubbles(C, Node, bFirstVisit);
		case EEventNodeType::DisplaySpeechBubble:
			return ExecuteSpeechBubble(C, Node);
		case EEventNodeType::EnableQuestEvent:
			if (FQuestState* Entry = QuestEntry(C))
			{
				Entry->Events.insert(Node.Get<FEnableQuestEventNode>().NextEvent);
			}
			return GoNext(C, Node);
		case EEventNodeType::SetQuestVariable:
		{
			const FSetQuestVariableNode Set = Node.Get<FSetQuestVariableNode>();
			FQuestState* Entry = QuestEntry(C);
			if (Entry != nullptr && Set.QuestVariable >= Entry->FirstVariable &&
			    Set.QuestVariable - Entry->FirstVariable < Entry->Variables.size())
			{
				Entry->Variables[Set.QuestVariable - Entry->FirstVariable] = int32(Value(C, Set.SetDataFunc));
			}
			return GoNext(C, Node);
		}
		case EEventNodeType::AddXP:
		{
			const int32 XP = int32(Value(C, Node.Get<FAddXPNode>().Value));
			if (XP >= 1)
			{
				C.Simulation->PostEvent(FSimEvent(ESimEventType::AddXP).SetI32(0, XP));
			}
			return GoNext(C, Node);
		}
		default:
			// The rule of this type is not run by this build; ending the event is safer than skipping its effect.
			UE_LOG(SimEvents, Warning, TEXT("Event %s: node type %u is not run by this build; the event ends"),
			       GetEventScriptName(C), Node.Type);
			return EndEvent(C);
		}
	}

	/** Builds the menu on show; false when nothing on it can be chosen. */
	bool BuildMenu(const FEventNodeContext& C, const FEventNode& Node)
	{
		const FMenuSelectNode Menu = Node.Get<FMenuSelectNode>();
		const FEventDatabase& Events = EventsOf(C);
		FEventInstance& Instance = *C.Instance;
		const bool bTimersOff = C.State->AccessibilitySettings.contains(uint32(EAccessibilitySetting::DisableEventTimers));
		const uint32 PartyBits = (1u << std::min<size_t>(C.State->Characters.size(), 4)) - 1;
		const uint32 NpcBits = uint32(((uint64(1) << std::min<size_t>(Instance.NpcList.size(), 28)) - 1) << 4);
		Instance.MenuOptions.clear();
		bool bSelectable = false;
		for (uint32 Index = Menu.FirstOption; Index < Menu.FirstOption + Menu.OptionCount && Index < Events.MenuOptions.size();
		     ++Index)
		{
			const FEventMenuOption& Option = Events.MenuOptions[Index];
			FEventMenuOptionState Shown;
			Shown.OptionIndex = Index;
			Shown.TimerSeconds = Option.IgnoreDisableEventTimers || !bTimersOff
			                         ? float(int32(Value(C, Option.Timer))) / 10.0f
			                         : 0.0f;
			const bool bCharacters = Option.Type == MenuOptionCharacterSelect;
			Shown.CharacterMask = bCharacters ? Value(C, Option.Character) : 0;
			Shown.bEnabled = Value(C, Option.Condition) != 0 &&
			                 (!bCharacters || (Shown.CharacterMask & (PartyBits | NpcBits)) != 0);
			bSelectable |= Shown.bEnabled && (Menu.AllowFailState || Shown.TimerSeconds <= 0.0f);
			Instance.MenuOptions.push_back(Shown);
		}
		if (Menu.RandomizeMenuOptions)
		{
			for (int32 Last = int32(Instance.MenuOptions.size()) - 1; Last >= 1; --Last)
			{
				std::swap(Instance.MenuOptions[size_t(Last)],
				          Instance.MenuOptions[size_t(C.Random->RandomRange(0, Last))]);
			}
		}
		return bSelectable;
	}
}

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
		break;
	}
	return EndEvent(C);
}

bool ExecuteEventNode(const FEventNodeContext& C, bool bFirstVisit)
{
	if (SkipNodeForVisualSpawnOnly(C))
	{
		return true;
	}
	const FEventNode* Node = CurrentNode(C);
	if (Node == nullptr || Node->Type >= EventNodeTypeCount)
	{
		return EndEvent(C);
	}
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
	return ExecuteEventRule(C, *Node, bFirstVisit);
}

bool ExecuteEventNodeWithPresentation(const FEventNodeContext& C, bool bFirstVisit)
{
	if (SkipNodeForVisualSpawnOnly(C))
	{
		return true;
	}
	const FEventNode* Node = CurrentNode(C);
	if (Node == nullptr || Node->Type >= EventNodeTypeCount)
	{
		return EndEvent(C);
	}
	FSimulation& Sim = *C.Simulation;
	FEventInstance& Instance = *C.Instance;
	const uint32 NullQuest = uint32(C.GameDB->GlobalNulls.Quest);
	switch (EEventNodeType(Node->Type))
	{
	case EEventNodeType::MenuSelect:
		if (!BuildMenu(C, *Node))
		{
			return EndEvent(C);
		}
		Instance.State = EEventInstanceState::WaitingForContent;
		Sim.PostEvent(FSimEvent(ESimEventType::MenuSelect));
		return false;
	case EEventNodeType::CallScript:
		Sim.PostEvent(FSimEvent(ESimEventType::CallScript).SetU32(0, Node->Get<FCallScriptNode>().FunctionName));
		GoNext(C, *Node);
		return false;
	case EEventNodeType::DisplayPage:
		Sim.PostEvent(FSimEvent(ESimEventType::DisplayPage));
		GoNext(C, *Node);
		return false;
	case EEventNodeType::DisplayBlankPage:
		Sim.PostEvent(FSimEvent(ESimEventType::DisplayBlankPage));
		return GoNext(C, *Node);
	case EEventNodeType::Wait:
	{
		const FWaitNode Wait = Node->Get<FWaitNode>();
		if (Wait.Type != WaitRealSeconds)
		{
			Sim.PostEvent(FSimEvent(ESimEventType::EventWait).SetI32(0, int32(Value(C, Wait.Data))));
			GoNext(C, *Node);
			return false;
		}
		if (bFirstVisit)
		{
			Sim.PostEvent(FSimEvent(ESimEventType::EventWait).SetI32(0, int32(Value(C, Wait.Data))));
		}
		return ExecuteEventNode(C, bFirstVisit);
	}
	case EEventNodeType::StartQuest:
		if (EventQuest(C) == NullQuest)
		{
			return GoNext(C, *Node);
		}
		Sim.PostEvent(FSimEvent(ESimEventType::OnQuestStarted).SetU32(0, EventQuest(C)));
		GoNext(C, *Node);
		return false;
	case EEventNodeType::CompleteQuest:
	{
		if (EventQuest(C) == NullQuest)
		{
			return GoNext(C, *Node);
		}
		const bool bSucceeded = Value(C, Node->Get<FCompleteQuestNode>().Succeeded) != 0;
		if (bSucceeded)
		{
			++C.State->SuccessfulQuests;
		}
		Sim.PostEvent(FSimEvent(ESimEventType::OnQuestCompleted).SetU32(0, EventQuest(C)).SetByte(1, 0, bSucceeded));
		GoNext(C, *Node);
		return false;
	}
	case EEventNodeType::SetGoldFeverChecksEnabled:
		C.State->bGoldFeverHold = Value(C, Node->Get<FSetGoldFeverChecksEnabledNode>().Enabled) != 0;
		Sim.CheckGoldFever();
		return GoNext(C, *Node);
	case EEventNodeType::EventVisualSpawnOnlyBranch:
		if (!Instance.bVisualSpawnOnly &&
		    !C.State->ContractConfig.HasModifier(uint32(EContractModifierType::EventVisualSpawnOnly)))
		{
			return GoNext(C, *Node);
		}
		Instance.bVisualSpawnOnly = 0;
		return GoTo(C, Node->Get<FEventVisualSpawnOnlyBranchNode>().EventVisualsOnlyPath);
	default:
		return ExecuteEventNode(C, bFirstVisit);
	}
}
