// Reading one node: its type from its key, its members through the type table, then its "Next".

#include "EventNodeReaders.h"

#include <algorithm>

namespace
{
	bool NoMembers(FEventLoadContext&, const FEventJson&, FEventNode&)
	{
		return true;
	}

	// A type whose members are not read yet: refused rather than loaded without them. No type is pending now.
	[[maybe_unused]] constexpr FEventNodeReader Pending = nullptr;

	constexpr FEventNodeReader Readers[] = {
#define TREKWOOD_EVENT_NODE_TYPE(Value, Name, Record, Reader, Rule, Outside, SpawnOnly) Reader,
#include "Events/EventNodeTypes.inc"
#undef TREKWOOD_EVENT_NODE_TYPE
	};
	static_assert(sizeof(Readers) / sizeof(Readers[0]) == EventNodeTypeCount);

	struct FRecordFieldList
	{
		const FEventRecordField* Fields;
		uint32 Count;
	};
	constexpr FRecordFieldList FieldLists[] = {
#define TREKWOOD_EVENT_NODE_TYPE(Value, Name, Record, Reader, Rule, Outside, SpawnOnly)                                                          \
	{TEventRecordFields<Record>::Fields, TEventRecordFields<Record>::Count},
#include "Events/EventNodeTypes.inc"
#undef TREKWOOD_EVENT_NODE_TYPE
	};

	const FEventKeyTable& TypesByName()
	{
		static const FEventKeyTable Types = MakeEventNameTable(EventNodeTypeCount, &EventNodeTypeName);
		return Types;
	}
} // namespace

const FEventRecordField* EventNodeFields(uint32 Type, uint32& OutCount)
{
	OutCount = Type < EventNodeTypeCount ? FieldLists[Type].Count : 0;
	return OutCount != 0 ? FieldLists[Type].Fields : nullptr;
}

bool ParseEventNodeType(FEventLoadContext& Context, std::string_view Key, EEventNodeType& Out)
{
	const std::string_view Name = Key.substr(0, std::min(Key.find('#'), Key.size()));
	if (const uint32* Type = TypesByName().Find(Name))
	{
		Out = static_cast<EEventNodeType>(*Type);
		return true;
	}
	Out = EEventNodeType::DisplayPage;
	Context.Fail("Invalid node type name:" + std::string(Key));
	return false;
}

bool ReadEventNode(FEventLoadContext& Context, const FEventJson& Key, const FEventJson& Value, FEventNode& Node)
{
	if (!Key.IsString() || !Value.IsObject())
	{
		Context.Fail("Node Key is not string or value is not object");
		return false;
	}
	const std::string_view KeyText(Key.GetString(), Key.GetStringLength());
	Node.Type = static_cast<uint32>(EEventNodeType::DisplayPage);
	EEventNodeType Type = EEventNodeType::DisplayPage;
	if (!ParseEventNodeType(Context, KeyText, Type))
	{
		Context.Fail("Node - Unable to get node type:" + std::string(KeyText));
		return false;
	}
	Node.Type = static_cast<uint32>(Type);
	if (Node.Type >= EventNodeTypeCount)
	{
		Context.Fail("Unhandled node type:");
		return false;
	}
	const FEventNodeReader Reader = Readers[Node.Type];
	if (Reader == nullptr)
	{
		Context.Fail("Unhandled node type:" + std::string(KeyText));
		return false;
	}
	{
		FEventMemberScope Scope(Context, KeyText);
		if (!Reader(Context, Value, Node))
		{
			return false;
		}
	}
	Node.Next = 0;
	const FEventJson* Next = FindEventMember(Value, "Next");
	if (Next != nullptr && !ReadEventNodeLinkValue(Context, Next, "Next", Node.Next))
	{
		Context.Fail("Node - Error reading Next node");
		return false;
	}
	return true;
}
