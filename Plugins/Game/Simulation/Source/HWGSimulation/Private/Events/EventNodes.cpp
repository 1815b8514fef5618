// Reading one node: its type from its key, its members through the type table, then its "Next".

#include "EventNodeReaders.h"

#include <algorithm>
#include <array>

namespace
{
	bool NoMembers(FEventLoadContext&, const FEventJson&, FEventNode&)
	{
		return true;
	}

	// A type whose members are not read yet: refused rather than loaded without them.
	constexpr FEventNodeReader Pending = nullptr;

	constexpr FEventNodeReader Readers[] = {
#define TREKWOOD_EVENT_NODE_TYPE(Value, Name, Record, Reader) Reader,
#include "Events/EventNodeTypes.inc"
#undef TREKWOOD_EVENT_NODE_TYPE
	};
	static_assert(sizeof(Readers) / sizeof(Readers[0]) == EventNodeTypeCount);

	struct FTypeName
	{
		std::string_view Name;
		uint32 Type;
	};

	const std::array<FTypeName, EventNodeTypeCount>& SortedTypeNames()
	{
		static const std::array<FTypeName, EventNodeTypeCount> Sorted = [] {
			std::array<FTypeName, EventNodeTypeCount> Out{};
			for (uint32 Type = 0; Type < EventNodeTypeCount; ++Type)
			{
				Out[Type] = {EventNodeTypeName(Type), Type};
			}
			std::sort(Out.begin(), Out.end(), [](const FTypeName& A, const FTypeName& B) { return A.Name < B.Name; });
			return Out;
		}();
		return Sorted;
	}
} // namespace

bool ParseEventNodeType(FEventLoadContext& Context, std::string_view Key, EEventNodeType& Out)
{
	const std::string_view Name = Key.substr(0, std::min(Key.find('#'), Key.size()));
	const auto& Sorted = SortedTypeNames();
	const auto It = std::lower_bound(Sorted.begin(), Sorted.end(), Name,
	                                 [](const FTypeName& Entry, std::string_view W) { return Entry.Name < W; });
	if (It != Sorted.end() && It->Name == Name)
	{
		Out = static_cast<EEventNodeType>(It->Type);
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
	const std::string KeyText(Key.GetString(), Key.GetStringLength());
	Node.Type = static_cast<uint32>(EEventNodeType::DisplayPage);
	EEventNodeType Type = EEventNodeType::DisplayPage;
	if (!ParseEventNodeType(Context, KeyText, Type))
	{
		Context.Fail("Node - Unable to get node type:" + KeyText);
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
		Context.Fail("Unhandled node type:" + KeyText);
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
	if (FindEventMember(Value, "Next") != nullptr && !ReadEventNodeLink(Context, Value, "Next", Node.Next))
	{
		Context.Fail("Node - Error reading Next node");
		return false;
	}
	return true;
}
