// Local, scenario and quest variables, the game clock and experience.

#include "EventNodeReaders.h"

#include "GameDB/GameDB.h"
#include "GameDB/GameDBLookups.h"

#include <cstring>

namespace
{
	// Reads the nodes that change variables, the clock, experience and quest events from JSON into
	// typed records. Most nodes are described fully by a member table and a reader bound to it.
	// AddTime and the two quest variable nodes have readers written by hand, because part of their
	// record must be worked out before or after the table is read. In those, a value set in the
	// record beforehand has to be in place when the table reading starts. A failure is written to
	// the load context and the reader returns false.
	constexpr FEventMemberSpec SetLocalMembers[] = {
	    TREKWOOD_EVENT_MEMBER(LocalVariable, "VariableName", FSetLocalNode, VariableName)
	        .Fails("Node SetLocal failure to read variable name"),
	    TREKWOOD_EVENT_MEMBER(Expression, "Value", FSetLocalNode, Value).Fails("Node SetLocal failure to read value"),
	};

	// VariableName is kept as text: it names a local of the scenario's own script, not of this one.
	constexpr FEventMemberSpec SetScenarioTypeValueMembers[] = {
	    TREKWOOD_EVENT_MEMBER(Row, "Scenario", FSetScenarioTypeValueNode, Scenario)
	        .In(&FindScenarioTypesRowIndex)
	        .Required("Failed to read Scenario type for SetScenarioTypeValue")
	        .NotStringFails("Scenario type is not a string")
	        .FailsNaming("Couldn't find the scenario type: "),
	    TREKWOOD_EVENT_MEMBER(String, "VariableName", FSetScenarioTypeValueNode, VariableName)
	        .Required("Failed to read local var ID for SetScenarioTypeValue")
	        .NotStringFails("Failed to read local var ID VariableName because it's not a string:"),
	    TREKWOOD_EVENT_MEMBER(Expression, "Value", FSetScenarioTypeValueNode, Value)
	        .Fails("Node SetScenarioTypeValue failure to read value"),
	};

	// NextEvent is resolved to a row of the generated event scripts while loading, so a name that
	// is not among them fails the node at load and not when the event is due. There is no separate
	// message for a value that is not a string; only the absent member has its own text.
	constexpr FEventMemberSpec EnableQuestEventMembers[] = {
	    TREKWOOD_EVENT_MEMBER(Row, "NextEvent", FEnableQuestEventNode, NextEvent)
	        .In(&FindGeneratedEventScriptsRowIndex)
	        .Required("EnableQuestEvent has no NextEvent field")
	        .Fails("Node EnableQuestEvent failure to read NextEvent name"),
	};

	// Value is read as an expression and not as a plain number, so a script may compute the
	// amount. It has no default: leaving it out is an error with its own message.
	constexpr FEventMemberSpec AddXPMembers[] = {
	    TREKWOOD_EVENT_MEMBER(Expression, "Value", FAddXPNode, Value)
	        .Required("AddXP has no Value field")
	        .Fails("Node AddXP failure to read value"),
	};

	// Flags never fail, so reading them together with the others keeps the reading order's messages.
	constexpr FEventMemberSpec AddTimeMembers[] = {
	    TREKWOOD_EVENT_MEMBER(Expression, "Value", FAddTimeNode, Value)
	        .Required("AddTime has no Value field")
	        .Fails("Node AddTime failure to read value"),
	    TREKWOOD_EVENT_MEMBER(ValueSet, "Type", FAddTimeNode, Type)
	        .ParsedBy(&ParseAddTimeTypeName)
	        .Fails("Node AddTime has bad type"),
	    TREKWOOD_EVENT_MEMBER(Flag, "RunStartDayEvents", FAddTimeNode, RunStartDayEvents),
	    TREKWOOD_EVENT_MEMBER(Flag, "RunConsumeRations", FAddTimeNode, RunConsumeRations),
	    TREKWOOD_EVENT_MEMBER(Flag, "RunTravelHygiene", FAddTimeNode, RunTravelHygiene),
	    TREKWOOD_EVENT_MEMBER(Flag, "RunConsumeStamina", FAddTimeNode, RunConsumeStamina),
	    TREKWOOD_EVENT_MEMBER(Expression, "RestGroup", FAddTimeNode, RestGroup)
	        .Fails("Node AddTime failure to read RestGroup"),
	    TREKWOOD_EVENT_MEMBER(Expression, "RestScalePercent", FAddTimeNode, RestScalePercent)
	        .Fails("Node AddTime failure to read RestScalePercent"),
	    TREKWOOD_EVENT_MEMBER(Flag, "RestOxen", FAddTimeNode, RestOxen),
	    TREKWOOD_EVENT_MEMBER(Flag, "TravelTimeOnly", FAddTimeNode, TravelTimeOnly),
	    TREKWOOD_EVENT_MEMBER(Flag, "AllowDeath", FAddTimeNode, AllowDeath),
	    TREKWOOD_EVENT_MEMBER(Presence, "OverrideTransitionTime", FAddTimeNode, bHasOverrideTransitionTime),
	    TREKWOOD_EVENT_MEMBER(Expression, "OverrideTransitionTime", FAddTimeNode, OverrideTransitionTime)
	        .Fails("Node AddTime failure to read OverrideTransitionTime"),
	};

	// A quest variable by its name within Quest; absent, not a string and not found are the caller's messages.
	bool ReadQuestVariable(FEventLoadContext& Context, const FEventJson& Object, uint32 Quest, const char* Absent,
	                       const char* Bad, uint32& Out)
	{
		// QuestVariable cannot be an entry of the member tables, because its name has a meaning
		// only within a quest and a table entry has no place for one. Both quest nodes therefore
		// call this first, with the quest they mean and their own messages.
		const FEventJson* Name = FindEventMember(Object, "QuestVariable");
		if (Name == nullptr)
		{
			Context.Fail(Absent);
			return false;
		}
		// The string check comes first and the || stops there when it fails, so the lookup is only
		// given a value that passed as a string. Both failures end in the same message.
		if (!IsCleanEventString(Context, *Name) || !FindEventQuestVariable(Context, Quest, *Name, Out))
		{
			Context.Fail(Bad);
			return false;
		}
		return true;
	}

	// Only the value is read by this table. QuestVariable is filled in by ReadSetQuestVariableNode
	// before the table is used, so using the table alone would leave that field at its default.
	constexpr FEventMemberSpec SetQuestVariableMembers[] = {
	    TREKWOOD_EVENT_MEMBER(Expression, "SetDataFunc", FSetQuestVariableNode, SetDataFunc)
	        .Required("SetQuestVariable has no SetDataFunc field")
	        .Fails("Node SetQuestVariable failure to read value"),
	};
	// The same field of the same record as in SetQuestVariableMembers; only the messages differ,
	// so that they name the node the script's author wrote. A member added to one table is
	// probably wanted in the other, as both nodes end in the same record.
	constexpr FEventMemberSpec SetQuestValueMembers[] = {
	    TREKWOOD_EVENT_MEMBER(Expression, "SetDataFunc", FSetQuestVariableNode, SetDataFunc)
	        .Required("SetQuestValue has no SetDataFunc field")
	        .Fails("Node SetQuestValue failure to read value"),
	};
} // namespace

TREKWOOD_EVENT_MEMBERS_READER(ReadSetLocalNode, FSetLocalNode, SetLocalMembers)
TREKWOOD_EVENT_MEMBERS_READER(ReadSetScenarioTypeValueNode, FSetScenarioTypeValueNode, SetScenarioTypeValueMembers)
TREKWOOD_EVENT_MEMBERS_READER(ReadEnableQuestEventNode, FEnableQuestEventNode, EnableQuestEventMembers)
TREKWOOD_EVENT_MEMBERS_READER(ReadAddXPNode, FAddXPNode, AddXPMembers)

bool ReadAddTimeNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node)
{
	FAddTimeNode Record;
	// Stamina is consumed whenever it is processed, unless the script says otherwise.
	Record.RunConsumeStamina = ReadEventBool(Object, "RunProcessStamina", false) ? 1 : 0;
	// The table also has a RunConsumeStamina entry, which overrides the value set above only when
	// the script gives that member. With RunProcessStamina true and RunConsumeStamina absent the
	// field stays 1; with RunConsumeStamina false as well it becomes 0. Setting the default after
	// this call would overwrite what the script said.
	if (!ReadEventMembersOf<AddTimeMembers>(Context, Object, &Record))
	{
		return false;
	}
	// Bad control flags do not fail the node: content loads as it always has, with the flags before the bad one,
	// and its message stays in the load's text. It is also told as a warning so that it is seen.
	static const FEventJson Null;
	const FEventJson* Flags = FindEventMember(Object, "ControlFlags");
	// The error text may already hold messages from earlier nodes, so its length is noted to tell
	// later which part the flags added.
	const size_t Before = Context.ErrorText->size();
	// Absent flags are read as a JSON null through the same call. Both arms of the conditional are
	// const objects of one type, so it yields a reference and the JSON is not copied.
	if (!ReadEventControlFlags(Context, Flags != nullptr ? *Flags : Null, Record.ControlFlags))
	{
		// This view points into ErrorText itself. Cutting off the first Before characters relies
		// on the flag reader only adding to the text. If 40 characters were there and "\nbad flag"
		// was added, the view becomes "\nbad flag" and, after the loop, "bad flag".
		std::string_view Message(*Context.ErrorText);
		Message.remove_prefix(Before);
		while (!Message.empty() && Message.front() == '\n')
		{
			Message.remove_prefix(1);
		}
		// The scope needs a name to live until the end of this block; an unnamed temporary would
		// be gone before Warn is called.
		FEventMemberScope Scope(Context, "ControlFlags");
		// The message is copied into a new string before Warn runs, so the warning does not depend
		// on the view into ErrorText staying valid.
		Context.Warn(std::string(Message) + " (the flags from there on are ignored)");
	}
	// The node is set only here, after the table has been read, so a failed member returns above
	// without this function having touched Node. ControlFlags holds whatever was read before a bad
	// flag.
	Node.Set(Record);
	return true;
}

// Resolves the variable first, then lets the table read SetDataFunc into the same record and store
// it in the node. A node with both members bad therefore reports the variable.
bool ReadSetQuestVariableNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node)
{
	// The quest of the event being read; in an included script, that of the event including it.
	FSetQuestVariableNode Record;
	if (!ReadQuestVariable(Context, Object, Context.Quest, "SetQuestVariable has no QuestVariable field",
	                       "Node SetQuestVariable failure to read QuestVariable name", Record.QuestVariable))
	{
		return false;
	}
	return ReadEventNodeRecordOf<SetQuestVariableMembers>(Context, Object, Node, Record);
}

// Differs from ReadSetQuestVariableNode in where the quest comes from: the script names it, so a
// variable of another quest can be set. The result is the same record type, and what follows the
// lookup need not know which of the two nodes was written.
bool ReadSetQuestValueNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node)
{
	const FEventJson* Quest = FindEventMember(Object, "Quest");
	if (Quest == nullptr)
	{
		Context.Fail("SetQuestValue has no QuestVariable field");
		return false;
	}
	uint32 QuestRow = 0;
	// The quest must be resolved before the variable, because QuestRow is the quest in which the
	// variable's name is searched. The string check again guards the lookup through the short
	// circuit of ||.
	if (!IsCleanEventString(Context, *Quest) || !FindEventRow(Context, &FindQuestsRowIndex, *Quest, QuestRow))
	{
		Context.Fail("Node SetQuestValue failure to read Quest name");
		return false;
	}
	FSetQuestVariableNode Record;
	// The quest passed here is the named one and not Context.Quest. Two quests may use the same
	// variable name, and passing the wrong quest could then find the wrong variable without an
	// error.
	if (!ReadQuestVariable(Context, Object, QuestRow, "SetQuestValue has no QuestVariable field",
	                       "Node SetQuestValue failure to read QuestVariable name", Record.QuestVariable))
	{
		return false;
	}
	return ReadEventNodeRecordOf<SetQuestValueMembers>(Context, Object, Node, Record);
}
