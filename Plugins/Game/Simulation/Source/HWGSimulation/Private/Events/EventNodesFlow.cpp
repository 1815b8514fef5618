// Event flow and quest nodes: included and queued scripts, tutorial tasks, the quest log and quest completion.

#include "EventNodeReaders.h"

#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBLookups.h"

#include <cstring>

// Written out by hand, where QueueEvent finds a row through the same
// FindGeneratedEventScriptsRowIndex with a table entry: here the text must also pass
// IsCleanEventString before the lookup. The row found goes into a local record, which reaches the
// node only when everything has succeeded.
bool ReadIncludeEventNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node)
{
	// Null here means the member is absent. It has to be ruled out first, since the checks below
	// dereference the pointer.
	const FEventJson* Event = FindEventMember(Object, "Event");
	if (Event == nullptr)
	{
		// A missing member gets its own message, so the author of a script can tell a forgotten
		// "Event" from one that names no script.
		Context.Fail("IncludeEvent has no Event field");
		return false;
	}
	FIncludeEventNode Record;
	// The order matters: the || stops at the first failure, so FindEventRow is never given text
	// that IsCleanEventString has refused. Record.Event is filled by the lookup.
	if (!IsCleanEventString(Context, *Event) ||
	    !FindEventRow(Context, &FindGeneratedEventScriptsRowIndex, *Event, Record.Event))
	{
		// Both failures end here, so this message alone does not say whether the text was refused
		// or no row has that name.
		Context.Fail("Node IncludeEvent failure to read Event name");
		return false;
	}
	// Last on purpose: each return of false above leaves before this, so a failed read never
	// stores a half-filled record in the node.
	Node.Set(Record);
	return true;
}

// Without "Succeeded" the quest succeeds: the record starts at function index 2, the constant 1.
TREKWOOD_EVENT_MEMBER_NODE(CompleteQuest, FCompleteQuestNode,
                           TREKWOOD_EVENT_MEMBER(Expression, "Succeeded", FCompleteQuestNode, Succeeded)
                               .Fails("Node CompleteQuest failure to read Succeeded"))

TREKWOOD_EVENT_MEMBER_NODE(QueueEvent, FQueueEventNode,
                           TREKWOOD_EVENT_MEMBER(Row, "Event", FQueueEventNode, Event)
                               .In(&FindGeneratedEventScriptsRowIndex)
                               .Required("QueueEvent has no Event field")
                               .Fails("Node QueueEvent failure to read Event name"))

TREKWOOD_EVENT_MEMBER_NODE(TutorialTask, FTutorialTaskNode,
                           TREKWOOD_EVENT_MEMBER(String, "Task", FTutorialTaskNode, Task)
                               .Required("TutorialTask has no Task")
                               .NotStringFails("TutorialTask Task is not a string"),
                           TREKWOOD_EVENT_MEMBER(Flag, "Enabled", FTutorialTaskNode, Enabled),
                           TREKWOOD_EVENT_MEMBER(Expression, "Value", FTutorialTaskNode, Value)
                               .Fails("Node TutorialTask failure to read Value"))

TREKWOOD_EVENT_MEMBER_NODE(AddQuestLog, FAddQuestLogNode,
                           TREKWOOD_EVENT_MEMBER(FormatText, "Text", FAddQuestLogNode, Text)
                               .Required()
                               .Fails("Node AddQuestLog format text is bad"),
                           TREKWOOD_EVENT_MEMBER(EnumName, "Type", FAddQuestLogNode, Type)
                               .Of(GEQuestLogTypeNames)
                               .Required("AddQuestLog: missing 'Type' parameter")
                               .Fails("AddQuestLog: 'Type' is not valid"),
                           TREKWOOD_EVENT_MEMBER(Flag, "ShowNotification", FAddQuestLogNode, ShowNotification))

// ModifyPreviousQuestLog reports with AddQuestLog's messages, as it always has.
TREKWOOD_EVENT_MEMBER_NODE(ModifyPreviousQuestLog, FModifyPreviousQuestLogNode,
                           TREKWOOD_EVENT_MEMBER(FormatText, "Text", FModifyPreviousQuestLogNode, Text)
                               .Required()
                               .Fails("Node AddQuestLog format text is bad"),
                           TREKWOOD_EVENT_MEMBER(Presence, "Type", FModifyPreviousQuestLogNode, bHasType),
                           TREKWOOD_EVENT_MEMBER(EnumName, "Type", FModifyPreviousQuestLogNode, Type)
                               .Of(GEQuestLogTypeNames)
                               .Fails("AddQuestLog: 'Type' is not valid"),
                           TREKWOOD_EVENT_MEMBER(Flag, "UpdateText", FModifyPreviousQuestLogNode, UpdateText))
