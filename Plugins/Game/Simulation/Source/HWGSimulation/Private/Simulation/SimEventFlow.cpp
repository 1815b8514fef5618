// The frame around event scripts: starting and finishing an instance, the node loop shared by the main event, travel
// dialogs and nested runs, and the Event flow state that presents the main event and takes the content's answers.

#include "Simulation/SimEventFlow.h"

#include "SimEventNodeRules.h"

#include "Events/EventDatabase.h"
#include "Events/EventNodeTypes.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBLookups.h"
#include "Logging/LogMacros.h"
#include "Simulation/EventFunctions.h"
#include "Simulation/SimAchievements.h"
#include "Simulation/SimEventTriggers.h"
#include "Simulation/SimMath.h"
#include "Simulation/SimQuests.h"
#include "SimRows.h"

#include <cmath>

DEFINE_LOG_CATEGORY_STATIC(SimEvents, Log, All);

namespace
{
	constexpr uint32 CommandSetMenuOption = 24, CommandNotifyMenuTimedOut = 25, CommandChallengeButtonPressed = 42;
	constexpr uint32 SourceLocationNpc = 3;
}

const char* GetEventScriptName(const FEventNodeContext& Context)
{
	const FEventDatabase& Events = *Context.Simulation->GetEventDatabase();
	const uint32 Index = Context.Instance->EventIndex;
	// EventIndex is a position in the event database, while the script row is found by the
	// definition's Id. If either lookup fails, the result is "?", so the function can be used in
	// log messages.
	const GeneratedEventScriptsRow* Row =
	    Index < Events.Events.size() ? FindRow(Context.GameDB->GeneratedEventScripts, Events.Events[Index].Id) : nullptr;
	return Row != nullptr ? Row->Name.c_str() : "?";
}

// EventIndex must be valid, as it is used without a check here. Besides filling the instance, this
// changes the run: it raises the hunting and fishing counts and opens or updates the event's
// quest. It does not set the instance running; the callers or RunNodeLoop do that.
void StartEventInstance(const FEventNodeContext& Context, uint32 EventIndex, const FPendingEvent& Request)
{
	FEventInstance& Instance = *Context.Instance;
	const GameDB& Db = *Context.GameDB;
	FSimRunState& State = *Context.State;
	const FEventDatabase& Events = *Context.Simulation->GetEventDatabase();
	CopyEventRequest(Db, Request, EventIndex, Instance);
	const FEventDefinition& Event = Events.Events[EventIndex];
	Instance.bVisualSpawnOnly = State.ContractConfig.HasModifier(uint32(EContractModifierType::EventVisualSpawnOnly));
	if (Event.CountsHuntingStats)
	{
		++State.HuntingOpportunities;
	}
	if (Event.HasFishingMinigame)
	{
		++State.FishingOpportunities;
	}
	if (Event.Quest != uint32(Db.GlobalNulls.Quest))
	{
		// A negative index means the quest is not in the log yet.
		const int32 Entry = FSimRunState::FindQuestLogIndex(State, Event.Quest);
		if (Entry >= 0)
		{
			// Enabling is one-shot: each quest event consumes the set, its own nodes enable the next ones.
			State.Quests[size_t(Entry)].Events.clear();
		}
		else
		{
			State.Quests.push_back(MakeQuestState(Db, Event.Quest));
		}
	}
	// All locals exist as zeros before the first initialiser runs. The initialisers receive the
	// instance and run in order, so one that reads a later local finds 0. The order also fixes how
	// they draw from the random stream.
	Instance.LocalValues.assign(Event.Locals.size(), 0);
	for (size_t Local = 0; Local < Event.Locals.size(); ++Local)
	{
		Instance.LocalValues[Local] = int32(EvaluateEventFunctionSelect(
		    Events.FunctionCode, Event.Locals[Local].InitialValue, &Instance, Db, Events, State, Context.Random));
	}
	Instance.CurrentNode = Event.StartNode;
}

// Reached from RunNodeLoop when the current node is 0. It marks the instance finished and settles
// its quest; the EventEnd message for the main event follows in a later Update.
void FinishEventInstance(const FEventNodeContext& Context)
{
	FEventInstance& Instance = *Context.Instance;
	FSimulation& Sim = *Context.Simulation;
	FSimRunState& State = *Context.State;
	const GameDB& Db = *Context.GameDB;
	const FEventDatabase& Events = *Sim.GetEventDatabase();
	Instance.State = EEventInstanceState::Finished;
	// The owed failure screen is posted for every event that ends with it, not only for quest events: otherwise a
	// failed crossing in a plain event would never be reported.
	if (Instance.bRiverCrossFailed)
	{
		// Cleared before posting, so the failure is reported once.
		Instance.bRiverCrossFailed = 0;
		Sim.PostEvent(FSimEvent(ESimEventType::OnRiverCrossFailed));
	}
	if (Instance.EventIndex >= Events.Events.size())
	{
		return;
	}
	const FEventDefinition& Event = Events.Events[Instance.EventIndex];
	const int32 Entry = FSimRunState::FindQuestLogIndex(State, Event.Quest);
	if (Event.Quest == uint32(Db.GlobalNulls.Quest) || Entry < 0)
	{
		return;
	}
	// StartEventInstance emptied this set for a quest already in the log, so if it is empty now,
	// no node has enabled a follow-up event and the quest is complete.
	if (State.Quests[size_t(Entry)].Events.empty())
	{
		State.CompletedQuests.insert(Event.Quest);
		State.Quests.erase(State.Quests.begin() + Entry);
		return;
	}
	const QuestsRow* Quest = FindRow(Db.Quests, Event.Quest);
	uint32 StartRow = 0;
	// Checked after the completion test, so a quest that starts and completes within one event is
	// not announced as started.
	if (Quest != nullptr && Quest->DisplayAsQuest && !Event.StartsQuest &&
	    FindQuestStartEventsRowIndex(Db, Event.Quest, Event.Id, StartRow))
	{
		Sim.PostEvent(FSimEvent(ESimEventType::OnQuestStarted).SetU32(0, Event.Quest));
	}
}

// Thirty steps make a second: 0.5 gives 15, and 0.01 rounds down to 0. Zero, negative and NaN
// durations give 0, and one too long for 32 bits saturates.
uint32 EventWaitSteps(float Seconds)
{
	return Seconds > 0.0f ? SaturatingCast<uint32>(std::round(double(Seconds) * 30.0)) : 0;
}

FSimFlowStateEvent::FSimFlowStateEvent(FSimulation& InSim) : Sim(InSim)
{
	for (FEventInstance& Instance : Nested)
	{
		Instance.ResetToIdle();
	}
}

// The context points into the simulation's live state and owns nothing, so it is built afresh for
// each call.
FEventNodeContext FSimFlowStateEvent::MakeContext(FEventInstance& Instance)
{
	FSimRunState& State = Sim.GetRunState();
	return {&Instance, &State.Random, &Sim, Sim.GetGameDB(), &State};
}

// Runs nodes until the step function yields by returning false, the instance leaves the Running
// state, or the graph arrives at node 0, its end. Calling it again continues from CurrentNode,
// which is how an event spreads over several steps.
void FSimFlowStateEvent::RunNodeLoop(const FEventNodeContext& Context, FStep Step)
{
	FEventInstance& Instance = *Context.Instance;
	// The events this run's nodes post are about this instance; a nested run hands the main one back when it ends.
	struct FNodeInstanceScope
	{
		FEventInstance*& Current;
		FEventInstance* Outer;
		~FNodeInstanceScope() { Current = Outer; }
	} Scope{NodeInstance, NodeInstance};
	NodeInstance = &Instance;
	// Counts calls of this loop, so an event that yields and is resumed adds more than one.
	++Context.State->EventExecutionCounter;
	Instance.State = EEventInstanceState::Running;
	for (uint32 Executed = 0; Instance.State == EEventInstanceState::Running; ++Executed)
	{
		// Tells the step whether a node is being entered or resumed. If node 7 yields without
		// moving on, the next call finds 7 in both fields and passes false, so the node can carry
		// on instead of starting over.
		const uint32 Previous = Instance.PreviousNode;
		Instance.PreviousNode = Instance.CurrentNode;
		if (Instance.CurrentNode == 0)
		{
			FinishEventInstance(Context);
			return;
		}
		if (Executed == MaxEventNodesPerCall)
		{
			// A graph that loops without yielding would hold the step for ever.
			UE_LOG(SimEvents, Warning, TEXT("Event %s ran %u nodes without waiting; it is ended at node %u"),
			       GetEventScriptName(Context), MaxEventNodesPerCall, Instance.CurrentNode);
			// Going on to node 0 lets the event end by the normal route, with its quest and
			// failure handling. The test for node 0 comes before the limit, so the extra pass does
			// not trip it again.
			Instance.CurrentNode = 0;
			continue;
		}
		if (Sim.GetNodeObserver())
		{
			// Told before the step runs, because the step may change CurrentNode.
			Sim.GetNodeObserver()(Instance.CurrentNode);
		}
		if (!Step(Context, Instance.CurrentNode != Previous))
		{
			return;
		}
	}
}

// Done both on entering and on leaving, so no instance data or control flags carry over between
// the Event state and the others.
void FSimFlowStateEvent::ResetForEvents()
{
	Sim.PostEvent(FSimEvent(ESimEventType::SetWagonVisibility).SetByte(0, 0, 1));
	Sim.GetEventInstance().ResetToIdle();
	Sim.GetRunState().ControlFlags = 0;
}

void FSimFlowStateEvent::Enter(EGameState& Next)
{
	(void)Next;
	ResetForEvents();
}

void FSimFlowStateEvent::Exit(EGameState Requested)
{
	(void)Requested;
	ResetForEvents();
	// The achievements receive the running total when the state is left, not at the end of each
	// event.
	for (const CompleteEventCountAchievementsRow& Row : Sim.GetGameDB()->CompleteEventCountAchievements)
	{
		SetAchievementProgressAndNotify(Sim, uint32(Row.Achievement), Sim.GetRunState().EventsCompleteCount);
	}
}

// Each call handles one stage of the main event. An event that never waits takes four calls: start
// it, run its nodes, post EventEnd, and return to the dispatcher.
void FSimFlowStateEvent::Update(EGameState& Next)
{
	FSimRunState& State = Sim.GetRunState();
	FEventInstance& Instance = Sim.GetEventInstance();
	const FEventDatabase& Events = *Sim.GetEventDatabase();
	switch (Instance.State)
	{
	case EEventInstanceState::Idle:
	{
		if (State.PendingEvents.empty())
		{
			Next = EGameState::EventDispatch;
			return;
		}
		// Copied out before the erase, which would leave a reference pointing at other data. The
		// request is used up even if it is refused below.
		const FPendingEvent Request = State.PendingEvents.front();
		State.PendingEvents.erase(State.PendingEvents.begin());
		const uint64 Index = Events.FindEventIndex(Request.EventId);
		// An unknown event id shows up as an index beyond the end of the list.
		if (Index >= Events.Events.size() || !State.bEventsAllowed)
		{
			Next = EGameState::EventDispatch;
			return;
		}
		// Captured before the script runs, so the value at the start stays available if a node
		// changes the flag.
		State.bApproachNotBegunAtEventStart = State.bApproachNotBegun;
		StartEventInstance(MakeContext(Instance), uint32(Index), Request);
		++State.EventStarts[Request.EventId];
		// Posted after the instance is filled, because the JSON text of this event takes the
		// script and trigger names from it.
		Sim.PostEvent(FSimEvent(ESimEventType::EventStart));
		if (Request.SourceKind == SourceLocationNpc)
		{
			const uint32 Row = Request.Source < Sim.GetGameDB()->LocationNPCs.size() ? Request.Source : 0;
			Sim.PostEvent(FSimEvent(ESimEventType::AddLocationNPC).SetU32(0, Row));
		}
		Instance.State = EEventInstanceState::Running;
		return;
	}
	case EEventInstanceState::Running:
		RunNodeLoop(MakeContext(Instance), &ExecuteEventNodeWithPresentation);
		return;
	// Nothing moves here until HandleCommand accepts an answer.
	case EEventInstanceState::WaitingForContent:
		return;
	case EEventInstanceState::Finished:
		Sim.PostEvent(FSimEvent(ESimEventType::EventEnd));
		Instance.State = EEventInstanceState::Ended;
		return;
	case EEventInstanceState::Ended:
		State.bGoldFeverHold = false;
		Next = EGameState::EventDispatch;
		return;
	}
}

// Returning false refuses the command, and the caller then puts the instance back to waiting.
bool FSimFlowStateEvent::HandleMenuAnswer(const FSimCommand& Command, const FEventNode& Node)
{
	FEventInstance& Instance = Sim.GetEventInstance();
	const FEventDatabase& Events = *Sim.GetEventDatabase();
	if (Command.Type == CommandSetMenuOption)
	{
		if (Command.A >= Instance.MenuOptions.size())
		{
			return false;
		}
		// Command.A counts the options as shown, which need not match their positions in the
		// database; OptionIndex leads from one to the other.
		const FEventMenuOptionState& Shown = Instance.MenuOptions[Command.A];
		if (!Shown.bEnabled || Shown.OptionIndex >= Events.MenuOptions.size())
		{
			return false;
		}
		const FEventMenuOption& Option = Events.MenuOptions[Shown.OptionIndex];
		if (Option.Type == MenuOptionCharacterSelect &&
		    Option.VariableName < Instance.LocalValues.size())
		{
			// The chosen character is stored as a mask with one bit set: 3 gives 8. The modulo
			// keeps the shift below 32, where a larger one would be undefined.
			Instance.LocalValues[Option.VariableName] = int32(1u << (Command.B % 32));
		}
		Instance.CurrentNode = Option.NextNode;
		return true;
	}
	if (Command.Type == CommandNotifyMenuTimedOut && Node.Get<FMenuSelectNode>().AllowFailState)
	{
		for (const FEventMenuOptionState& Shown : Instance.MenuOptions)
		{
			// A single enabled option without a positive timer is enough to refuse the time-out.
			if (Shown.bEnabled && Shown.TimerSeconds <= 0.0f)
			{
				return false;
			}
		}
		// A time-out follows the node's own link, not that of an option.
		Instance.CurrentNode = Node.Next;
		return true;
	}
	return false;
}

bool FSimFlowStateEvent::HandleCommand(const FSimCommand& Command, EGameState& Next)
{
	(void)Next;
	FEventInstance& Instance = Sim.GetEventInstance();
	const FEventDatabase& Events = *Sim.GetEventDatabase();
	// Answers count only while the instance waits on a real node. An accepted answer just moves
	// the instance on; its nodes run at the next Update.
	if (Instance.State != EEventInstanceState::WaitingForContent || Instance.CurrentNode == 0 ||
	    Instance.CurrentNode >= Events.Nodes.size())
	{
		return false;
	}
	const FEventNode& Node = Events.Nodes[Instance.CurrentNode];
	bool bHandled = false;
	// The answer runs with the instance running again; an answer that asks the content once more leaves it waiting.
	Instance.State = EEventInstanceState::Running;
	// Tested before the node type, so the button works on whichever node is waiting.
	if (Command.Type == CommandChallengeButtonPressed)
	{
		Instance.CurrentNode = Instance.ChallengeButtonNode;
		Instance.ChallengeButtonNode = 0;
		Instance.DecorationType = 0;
		bHandled = true;
	}
	else if (Node.Type == uint32(EEventNodeType::MenuSelect))
	{
		bHandled = HandleMenuAnswer(Command, Node);
	}
	else
	{
		bHandled = EventNodes::AnswerPresentation(MakeContext(Instance), Node, Command);
	}
	if (!bHandled)
	{
		// A refused command leaves the event waiting, so the content can answer again.
		Instance.State = EEventInstanceState::WaitingForContent;
	}
	return bHandled;
}

// Runs a whole event inside the current call, without presentation. The result says whether it
// ran, not how it turned out.
bool FSimFlowStateEvent::RunNestedEvent(const FPendingEvent& Request)
{
	if (NestedDepth >= MaxNestedEventDepth || !Sim.IsEventAvailable(Request))
	{
		return false;
	}
	// Each depth has its own slot, so an event started from within a nested one leaves the outer
	// instance intact.
	FEventInstance& Instance = Nested[NestedDepth];
	Instance.ResetToIdle();
	const FEventNodeContext Context = MakeContext(Instance);
	// Raised before the script starts, so that anything it starts in turn takes the next slot.
	++NestedDepth;
	const uint64 Index = Sim.GetEventDatabase()->FindEventIndex(Request.EventId);
	StartEventInstance(Context, uint32(Index), Request);
	RunNodeLoop(Context, &ExecuteEventNode);
	// Nested slots are not resumed: if a node yields, the rest of the event is dropped here.
	Instance.State = EEventInstanceState::Ended;
	--NestedDepth;
	return true;
}

// Runs a script whose locals outlive the run in the caller's Variables. The first call, with
// bUpdate false, begins at the start node and hands the locals out; later calls load them, begin
// at the script's update entry and hand them back changed.
bool FSimFlowStateEvent::RunPersistentScript(const FPendingEvent& Request, uint32 Kind, bool bUpdate,
                                             std::vector<int32>& Variables, uint32 ChallengeRoute, uint32 ChallengeId,
                                             bool bFinalUpdate)
{
	const FEventDatabase& Events = *Sim.GetEventDatabase();
	const uint64 Index = Events.FindEventIndex(Request.EventId);
	// The script's specialization must match the requested kind; IsEventAvailable is not consulted
	// here.
	if (NestedDepth >= MaxNestedEventDepth || Index >= Events.Events.size() ||
	    Events.Events[Index].Specialization != Kind)
	{
		return false;
	}
	const FEventDefinition& Event = Events.Events[Index];
	FEventInstance& Instance = Nested[NestedDepth];
	Instance.ResetToIdle();
	const FEventNodeContext Context = MakeContext(Instance);
	StartEventInstance(Context, uint32(Index), Request);
	Instance.ChallengeRoute = ChallengeRoute;
	Instance.ChallengeId = ChallengeId;
	Instance.bFinalChallengeUpdate = bFinalUpdate ? 1 : 0;
	if (bUpdate)
	{
		// The stored values are matched to locals by position, so a different count cannot be
		// loaded. The caller's values are left as they were.
		if (Variables.size() != Instance.LocalValues.size())
		{
			Instance.ResetToIdle();
			return false;
		}
		// Replaces the initial values that StartEventInstance has just evaluated.
		Instance.LocalValues = Variables;
		Instance.CurrentNode = Kind == ScriptKindRouteChallenge ? Event.ChallengeUpdateStatusEntry
		                                                        : Event.ScenarioUpdateStatusEntry;
	}
	++NestedDepth;
	RunNodeLoop(Context, &ExecuteEventNode);
	--NestedDepth;
	Instance.State = EEventInstanceState::Ended;
	// Must follow the run, to hand out the values as the nodes left them.
	Variables.swap(Instance.LocalValues);
	return true;
}

// Prepares an instance that the caller owns and runs none of its nodes; StepEventIn does that.
bool FSimFlowStateEvent::StartEventIn(const FPendingEvent& Request, FEventInstance& Instance)
{
	if (!Sim.IsEventAvailable(Request))
	{
		return false;
	}
	StartEventInstance(MakeContext(Instance), uint32(Sim.GetEventDatabase()->FindEventIndex(Request.EventId)),
	                   Request);
	return true;
}

bool FSimFlowStateEvent::StepEventIn(FEventInstance& Instance)
{
	RunNodeLoop(MakeContext(Instance), &ExecuteEventNode);
	// True means the event has more to do and should be stepped again.
	return Instance.State != EEventInstanceState::Finished;
}

// Can be called repeatedly: the state is created once and the same object is returned afterwards.
// It relies on SetFlowState to fill EventFlow, which is dereferenced right after.
FSimFlowStateEvent& FSimulation::InstallEventFlowState()
{
	if (EventFlow == nullptr)
	{
		SetFlowState(EGameState::Event, std::make_unique<FSimFlowStateEvent>(*this));
	}
	return *EventFlow;
}

bool FSimulation::HasEventFlowState() const
{
	return EventFlow != nullptr;
}

bool FSimulation::RunNestedEvent(const FPendingEvent& Request)
{
	// Without an Event flow state nothing runs and the answer is false, so a time skip then passes
	// its day starts without events.
	return EventFlow != nullptr && EventFlow->RunNestedEvent(Request);
}
