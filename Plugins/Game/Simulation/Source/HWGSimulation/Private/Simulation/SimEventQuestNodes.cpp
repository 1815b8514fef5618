// Node rules of quests, the scenario and its challenges: quest values of other quests, quest logs, the scenario's
// variables, status and score, the challenge button and display, and the rescue clock.

#include "SimEventNodeRules.h"

#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "Simulation/SimEventTriggers.h"
#include "Simulation/SimMath.h"
#include "SimRows.h"

#include <algorithm>
#include <cstdint>

using namespace EventNodes;

namespace
{
	constexpr uint32 DecorationLostHollowsChallenge = 2;
	constexpr int64 SecondsPerHour = 3600;

	/** The key text of text format N, or nullptr. */
	const std::string* TextKey(const FEventNodeContext& C, uint32 N)
	{
		// The format's string index is checked against the event string table, so an index past
		// its end gives nullptr, which ExecuteModifyPreviousQuestLog treats as "no match".
		const std::vector<std::string>& Strings = EventsOf(C).Strings;
		const uint32 String = C.Simulation->GetFormatTextDef(N).String;
		return String < Strings.size() ? &Strings[String] : nullptr;
	}

	// Both tests are inclusive ranges over ETextParams and so depend on its order: a kind inserted
	// between the end points is classified here too.
	bool IsCharacterOrTrait(uint32 Kind)
	{
		return (Kind >= uint32(ETextParams::Character) && Kind <= uint32(ETextParams::CharacterVisual)) ||
		       (Kind >= uint32(ETextParams::Trait) && Kind <= uint32(ETextParams::GroupGender0));
	}

	bool IsLocationOrIcon(uint32 Kind)
	{
		return (Kind >= uint32(ETextParams::LocationNext) && Kind <= uint32(ETextParams::LocationPrevious_NF)) ||
		       (Kind >= uint32(ETextParams::MiscIconVisual) && Kind <= uint32(ETextParams::MiscIcon3));
	}
}

// Returns one value for each parameter, in the same order, so a value's position matches its
// parameter's.
std::vector<int32> EvaluateTextParameters(const FEventNodeContext& C, const FFormatTextDef& Text)
{
	std::vector<int32> Values;
	Values.reserve(Text.Params.size());
	for (const FFormatTextParam& Param : Text.Params)
	{
		if (IsLocationOrIcon(Param.Type))
		{
			// The zero holds the place of a parameter that is not evaluated here; skipping it
			// would shift the later values.
			Values.push_back(0);
			continue;
		}
		const uint32 V = Value(C, Param.Value);
		// Characters and traits keep just the low four bits of the value: 35 (0x23) becomes 3.
		Values.push_back(int32(IsCharacterOrTrait(Param.Type) ? V & 15 : V));
	}
	return Values;
}

// Finds the variable by name among the locals of the scenario's event, then writes it by position.
// A different scenario type, an unknown event or an unknown name changes nothing and goes on to
// the next node.
bool ExecuteSetScenarioTypeValue(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FSetScenarioTypeValueNode Set = Node.Get<FSetScenarioTypeValueNode>();
	const ScenariosRow* Scenario = FindRow(C.GameDB->Scenarios, C.State->Scenario);
	const FEventDatabase& Events = EventsOf(C);
	if (Scenario == nullptr || uint32(Scenario->Type) != Set.Scenario || Set.VariableName >= Events.Strings.size())
	{
		return GoNext(C, Node);
	}
	const uint64 ScenarioEvent = Events.FindEventIndex(uint32(Scenario->Event));
	if (ScenarioEvent >= Events.Events.size())
	{
		return GoNext(C, Node);
	}
	const std::vector<FEventLocal>& Locals = Events.Events[ScenarioEvent].Locals;
	const std::string& Name = Events.Strings[Set.VariableName];
	// Compares the text rather than the string index, so equal names stored under different
	// indexes still match. With duplicate names the first local wins.
	const auto Found = std::find_if(Locals.begin(), Locals.end(), [&](const FEventLocal& Local) {
		return Local.Name < Events.Strings.size() && Events.Strings[Local.Name] == Name;
	});
	if (Found == Locals.end())
	{
		return GoNext(C, Node);
	}
	const uint32 Position = uint32(Found - Locals.begin());
	const int32 NewValue = int32(Value(C, Set.Value));
	// The position is valid only in the scenario event's own locals. In another running event the
	// same position would be a different variable, so only the run state's copy is written then.
	if (C.Instance->EventIndex == ScenarioEvent)
	{
		SetLocal(C, Position, NewValue);
	}
	if (Position < C.State->Variables.size())
	{
		C.State->Variables[Position] = NewValue;
	}
	C.Simulation->PostEvent(FSimEvent(ESimEventType::ScenarioVariableChanged).SetI32(0, int32(Position)));
	return GoNext(C, Node);
}

// Writes only if the variable's quest is in the quest log; otherwise the value is not even
// evaluated.
bool ExecuteSetQuestValue(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FSetQuestVariableNode Set = Node.Get<FSetQuestVariableNode>();
	const QuestVariablesRow* Variable = FindRow(C.GameDB->QuestVariables, Set.QuestVariable);
	const int32 Entry = Variable != nullptr ? FSimRunState::FindQuestLogIndex(*C.State, uint32(Variable->Quest)) : -1;
	if (Entry >= 0)
	{
		FQuestState& Quest = C.State->Quests[size_t(Entry)];
		// Turns the global variable id into a slot of this quest. With FirstVariable 40 and five
		// variables, ids 40 to 44 pass, and 42 lands in slot 2.
		if (Set.QuestVariable >= Quest.FirstVariable && Set.QuestVariable - Quest.FirstVariable < Quest.Variables.size())
		{
			Quest.Variables[Set.QuestVariable - Quest.FirstVariable] = int32(Value(C, Set.SetDataFunc));
		}
	}
	return GoNext(C, Node);
}

bool ExecuteAddQuestLog(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FAddQuestLogNode Add = Node.Get<FAddQuestLogNode>();
	if (RunningEvent(C) == nullptr)
	{
		return GoNext(C, Node);
	}
	const uint32 Quest = EventQuest(C);
	FQuestLogEntry Entry;
	Entry.DateTime = int32(C.State->DateTime.Seconds);
	Entry.Type = Add.Type;
	Entry.Text = Add.Text;
	// The values are worked out now and stored with the entry, so later changes to their sources
	// do not alter it.
	Entry.TextValues = EvaluateTextParameters(C, C.Simulation->GetFormatTextDef(Add.Text));
	// Indexing creates the quest's list on its first entry.
	C.State->QuestLogs[Quest].push_back(std::move(Entry));
	if (Add.ShowNotification)
	{
		C.Simulation->PostEvent(FSimEvent(ESimEventType::OnQuestLogAdded).SetU32(0, Quest));
	}
	return GoNext(C, Node);
}

// Rewrites the newest log entry of the event's quest that has the same key text. The entry keeps
// its place and its DateTime.
bool ExecuteModifyPreviousQuestLog(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FModifyPreviousQuestLogNode Modify = Node.Get<FModifyPreviousQuestLogNode>();
	// Uses find, not indexing, so a quest without logs does not gain an empty list.
	const auto Log = C.State->QuestLogs.find(EventQuest(C));
	const std::string* Key = TextKey(C, Modify.Text);
	if (Log == C.State->QuestLogs.end() || Key == nullptr)
	{
		return GoNext(C, Node);
	}
	for (auto Entry = Log->second.rbegin(); Entry != Log->second.rend(); ++Entry)
	{
		const std::string* EntryKey = TextKey(C, Entry->Text);
		// Formats are matched by key text, not by number, so an entry written with another format
		// of the same key is found as well.
		if (EntryKey == nullptr || *EntryKey != *Key)
		{
			continue;
		}
		if (Modify.bHasType)
		{
			Entry->Type = Modify.Type;
		}
		if (Modify.UpdateText)
		{
			// Text and TextValues are replaced together, because the values belong to the
			// parameters of that particular format.
			Entry->Text = Modify.Text;
			Entry->TextValues = EvaluateTextParameters(C, C.Simulation->GetFormatTextDef(Modify.Text));
		}
		break;
	}
	return GoNext(C, Node);
}

bool ExecuteUpdateScenarioStatus(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const EScenarioStatus Status = EScenarioStatus(Node.Get<FStatusNode>().Status);
	FSimRunState& State = *C.State;
	// Setup can't be entered from here, Finished and Failed are final, and repeating the current
	// status does nothing, so an end event is not queued twice by this node.
	if (Status == EScenarioStatus::Setup || Status == State.Status || State.Status == EScenarioStatus::Finished ||
	    State.Status == EScenarioStatus::Failed || uint32(Status) > uint32(EScenarioStatus::Failed))
	{
		return GoNext(C, Node);
	}
	// Stored before the checks below, so the status changes even when no follow-up event is
	// queued.
	State.Status = Status;
	const ScenariosRow* Scenario = FindRow(C.GameDB->Scenarios, State.Scenario);
	if (Scenario == nullptr || EGameState(State.GameState) == EGameState::Complete)
	{
		return GoNext(C, Node);
	}
	// Only the two end statuses have an event; any other takes the null script, which the next
	// test filters out.
	const int32 Script = Status == EScenarioStatus::Failed     ? Scenario->FailureEvent
	                     : Status == EScenarioStatus::Finished ? Scenario->SuccessEvent
	                                                           : C.GameDB->GlobalNulls.Script;
	if (Script != C.GameDB->GlobalNulls.Script)
	{
		// Queued rather than run here, so the current event goes on to its next node first.
		State.PendingEvents.push_back({uint32(Script), uint32(EEventTriggerType::Scenario), 0, 0, 0, 0});
	}
	return GoNext(C, Node);
}

bool ExecuteSetScenarioScore(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const int32 Score = int32(Value(C, Node.Get<FSetScenarioScoreNode>().ScoreFunc));
	C.Simulation->PostEvent(FSimEvent(ESimEventType::SetScenarioScore).SetI32(0, Score));
	return GoNext(C, Node);
}

bool ExecuteSetOnChallengeButtonPressed(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	// Only stores the node for later; the event continues at once, and a later call replaces the
	// stored node.
	C.Instance->ChallengeButtonNode = Node.Get<FSetOnChallengeButtonPressedNode>().OnPressed;
	return GoNext(C, Node);
}

bool ExecuteSetChallengeSuccessDisplay(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FSetChallengeSuccessDisplayNode Display = Node.Get<FSetChallengeSuccessDisplayNode>();
	C.Instance->DecorationType = DecorationLostHollowsChallenge;
	const int32 Survivors = int32(Value(C, Display.SurvivorsCommited));
	// Limits the chance to 0 to 100, so 130 is posted as 100; the survivor count is passed on
	// unclamped.
	const int32 Chance = std::clamp(int32(Value(C, Display.SuccessChance)), 0, 100);
	C.Simulation->PostEvent(
	    FSimEvent(ESimEventType::LostHollowsSuccessChanceChanged).SetI32(0, Survivors).SetI32(1, Chance));
	return GoNext(C, Node);
}

// Works on the time left, not on the date, then rebuilds the date from the current time.
bool ExecuteSetTimeTillRescue(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FValueUpdateNode Update = Node.Get<FValueUpdateNode>();
	FSimRunState& State = *C.State;
	// An overdue rescue counts as zero time left, so adding 5 hours gives 5 hours from now.
	const int64 Remaining = std::max<int64>(SecondsBetween(State.DateTime, State.RescueDate), 0);
	// The int32 cast keeps negative values negative, and the 64-bit type keeps the products below
	// from overflowing: 1,000,000 hours is already 3.6 billion seconds.
	const int64 V = int32(Value(C, Update.Value));
	int64 NewRemaining = Remaining;
	switch (Update.UpdateType)
	{
	case 0:
		NewRemaining = Remaining + V * SecondsPerHour;
		break;
	case 1:
		NewRemaining = V * SecondsPerHour;
		break;
	case 2:
		// V is a percentage of the time left: 50 with 7200 seconds left gives 3600. Multiplying
		// first avoids losing the fraction to integer division.
		NewRemaining = V * Remaining / 100;
		break;
	default:
		break;
	}
	// A rescue pushed into the past stays one second away.
	NewRemaining = NewRemaining < 0 ? 1 : NewRemaining;
	// Counting from the current year can carry Seconds past that year's end, so RollSimDateYear
	// has to come after both assignments.
	State.RescueDate.Year = State.DateTime.Year;
	State.RescueDate.Seconds = uint32(std::min<int64>(int64(State.DateTime.Seconds) + NewRemaining, UINT32_MAX));
	RollSimDateYear(State.RescueDate);
	return GoNext(C, Node);
}

bool ExecuteHideTimeTillRescue(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	// Clears only the flag; RescueDate itself stays as it was.
	C.State->RescueDateReadable = false;
	return GoNext(C, Node);
}
