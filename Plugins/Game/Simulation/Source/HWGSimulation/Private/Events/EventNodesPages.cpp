// Menus, pages and branches: what an event says and where it goes next.

#include "EventNodeReaders.h"

namespace
{
	// ReadMenuSelectNode runs this table over the JSON object first and fetches the options
	// afterwards with ReadEventMenuOptions, so the options have no entry here.
	constexpr FEventMemberSpec MenuSelectMembers[] = {
	    TREKWOOD_EVENT_MEMBER(FormatText, "Text", FMenuSelectNode, Text)
	        .Required()
	        .Fails("Node MenuSelect format text is bad"),
	    TREKWOOD_EVENT_MEMBER(Flag, "AllowFailState", FMenuSelectNode, AllowFailState),
	    TREKWOOD_EVENT_MEMBER(Flag, "AnimateTalk", FMenuSelectNode, AnimateTalk),
	    TREKWOOD_EVENT_MEMBER(Flag, "RandomizeMenuOptions", FMenuSelectNode, RandomizeMenuOptions),
	};

	// FunctionName has one message for being absent and another for being something other than a
	// string, so a script author can tell the two apart.
	constexpr FEventMemberSpec CallScriptMembers[] = {
	    TREKWOOD_EVENT_MEMBER(String, "FunctionName", FCallScriptNode, FunctionName)
	        .Required("Node CallScript has no FunctionName member")
	        .NotStringFails("Node CallScript FunctionName is not a string"),
	};

	// CustomNextText has two entries on purpose: one fills the text, the other fills
	// bHasCustomNextText. Both must name the same JSON member, or the flag would stop describing
	// the text.
	constexpr FEventMemberSpec DisplayPageMembers[] = {
	    TREKWOOD_EVENT_MEMBER(FormatText, "Text", FDisplayPageNode, Text)
	        .Required()
	        .Fails("Node DisplayPage format text is bad"),
	    TREKWOOD_EVENT_MEMBER(FormatText, "CustomNextText", FDisplayPageNode, CustomNextText)
	        .Fails("Node DisplayPage format custom next text is bad"),
	    TREKWOOD_EVENT_MEMBER(Presence, "CustomNextText", FDisplayPageNode, bHasCustomNextText),
	    TREKWOOD_EVENT_MEMBER(Flag, "AnimateTalk", FDisplayPageNode, AnimateTalk),
	};

	constexpr FEventMemberSpec IfElseMembers[] = {
	    TREKWOOD_EVENT_MEMBER(Expression, "Condition", FIfElseNode, Condition)
	        .Fails("Node SuccessNext failure to read condition"),
	    TREKWOOD_EVENT_MEMBER(Link, "SuccessNext", FIfElseNode, SuccessNext)
	        .Fails("Node SuccessNext failure to read node link"),
	};

	// The cases have no entry here because they are a list: ReadSwitchNode reads them through
	// ReadSwitchCase after this table has passed.
	constexpr FEventMemberSpec SwitchMembers[] = {
	    TREKWOOD_EVENT_MEMBER(Expression, "Condition", FSwitchNode, Condition)
	        .Fails("Node Switch failure to read condition"),
	};

	constexpr FEventMemberSpec SwitchCaseMembers[] = {
	    TREKWOOD_EVENT_MEMBER(Link, "Link", FEventSwitchCase, Link).Fails("Node Switch failure to read node link"),
	};

	// A case's value is compared with the condition's result as a 32-bit word, so a negative one wraps.
	bool ReadSwitchCase(FEventLoadContext& Context, const FEventJson& Element, FEventSwitchCase& Case)
	{
		if (!Element.IsObject())
		{
			Context.Fail("Node Switch case is not an object");
			return false;
		}
		// A case without a Value is not refused; Case.Value then stays as it was when the case was
		// handed in.
		if (const FEventJson* Value = FindEventMember(Element, "Value"))
		{
			// Both tests are needed because a number above the signed 64-bit range is an integer
			// by the second one only. A fraction such as 1.5 passes neither and fails the case.
			if (!Value->IsInt64() && !Value->IsUint64())
			{
				Context.Fail("Node Switch case Value is not an integer");
				return false;
			}
			// The cast keeps the low 32 bits: -1 is stored as 4294967295, and 4294967297 is stored
			// as 1.
			Case.Value = static_cast<uint32>(Value->IsInt64() ? static_cast<uint64>(Value->GetInt64())
			                                                  : Value->GetUint64());
		}
		return ReadEventMembersOf<SwitchCaseMembers>(Context, Element, &Case);
	}
} // namespace

// The record is built locally and put into Node after both reads have succeeded, so a false return
// leaves Node as this function received it.
bool ReadMenuSelectNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node)
{
	FMenuSelectNode Record;
	if (!ReadEventMembersOf<MenuSelectMembers>(Context, Object, &Record))
	{
		return false;
	}
	// FirstOption and OptionCount are filled by the call, so the record carries a range of options
	// rather than the options themselves.
	if (!ReadEventMenuOptions(Context, Object, Record.FirstOption, Record.OptionCount))
	{
		Context.Fail("Node MenuSelect options are bad");
		return false;
	}
	Node.Set(Record);
	return true;
}

// These three nodes need nothing beyond their table, so the macro supplies the whole reader. A
// node that also owns a list of side records needs a function such as ReadSwitchNode.
TREKWOOD_EVENT_MEMBERS_READER(ReadCallScriptNode, FCallScriptNode, CallScriptMembers)
TREKWOOD_EVENT_MEMBERS_READER(ReadDisplayPageNode, FDisplayPageNode, DisplayPageMembers)
TREKWOOD_EVENT_MEMBERS_READER(ReadIfElseNode, FIfElseNode, IfElseMembers)

bool ReadSwitchNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node)
{
	FSwitchNode Record;
	// The condition is read first, and a failure there skips the cases. The cases go into the
	// SwitchCases array of the database, one ReadSwitchCase call filling one of them, while the
	// record keeps just FirstCase and CaseCount.
	if (!ReadEventMembersOf<SwitchMembers>(Context, Object, &Record) ||
	    !ReadEventSideRecords(Context, Object, "Cases", "Node Switch Cases is not an array", Context.Database->SwitchCases,
	                          &ReadSwitchCase, Record.FirstCase, Record.CaseCount))
	{
		return false;
	}
	Node.Set(Record);
	return true;
}
