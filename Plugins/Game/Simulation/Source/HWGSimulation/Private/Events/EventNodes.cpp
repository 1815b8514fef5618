// Reading one node: its type from its key, its members through the type table, then its "Next".

#include "EventNameTable.h"
#include "EventNodeReaders.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <vector>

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

	const char* NodeTypeName(uint32 Type)
	{
		return EventNodeTypeName(Type);
	}

	const FEventNameTable& TypesByName()
	{
		static const FEventNameTable Types(EventNodeTypeCount, &NodeTypeName);
		return Types;
	}
} // namespace

const FEventRecordField* EventNodeFields(uint32 Type, uint32& OutCount)
{
	OutCount = Type < EventNodeTypeCount ? FieldLists[Type].Count : 0;
	return OutCount != 0 ? FieldLists[Type].Fields : nullptr;
}

namespace
{
	// The length of a key's type name: up to its first "#", or the whole key. Only the first 32 bytes are looked at
	// (no type name is longer than 30 bytes, so a "#" further on leaves a name that names no type, as the whole key
	// does), as blocks that overlap when the key is shorter: every node's key comes here, and a loop whose end
	// depends on the name would be mispredicted at nearly every key.
	size_t TypeNameSize(const char* Text, size_t Size)
	{
#if defined(__SSE2__)
		if (Size >= 16)
		{
			const __m128i Hashes = _mm_set1_epi8('#');
			const size_t Second = std::min<size_t>(16, Size - 16);
			const __m128i First = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Text));
			const __m128i Then = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Text + Second));
			const uint64 Found = uint64(static_cast<uint32>(_mm_movemask_epi8(_mm_cmpeq_epi8(First, Hashes)))) |
			                     uint64(static_cast<uint32>(_mm_movemask_epi8(_mm_cmpeq_epi8(Then, Hashes)))) << Second;
			return Found != 0 ? static_cast<size_t>(__builtin_ctzll(Found)) : Size;
		}
#endif
		constexpr uint64 Ones = 0x0101010101010101ull;
		constexpr uint64 Highs = 0x8080808080808080ull;
		constexpr uint64 Hashes = Ones * static_cast<uint8>('#');
		constexpr size_t None = ~size_t(0);
		if (Size < 8)
		{
			for (size_t At = 0; At < Size; ++At)
			{
				if (Text[At] == '#')
				{
					return At;
				}
			}
			return Size;
		}
		// The first "#" of the word at From, or None. The lowest byte of X that is 0 is flagged exactly (a borrow
		// may flag bytes above it only).
		const auto FirstHash = [&](size_t From)
		{
			uint64 Word = 0;
			std::memcpy(&Word, Text + From, 8);
			const uint64 X = Word ^ Hashes;
			const uint64 Found = (X - Ones) & ~X & Highs;
			return Found != 0 ? From + static_cast<size_t>(__builtin_ctzll(Found)) / 8 : None;
		};
		const size_t Last = Size - 8;
		const size_t At = std::min(std::min(FirstHash(0), FirstHash(std::min<size_t>(8, Last))),
		                           std::min(FirstHash(std::min<size_t>(16, Last)), FirstHash(std::min<size_t>(24, Last))));
		return At != None ? At : Size;
	}
} // namespace

bool ParseEventNodeType(FEventLoadContext& Context, std::string_view Key, EEventNodeType& Out)
{
	if (uint16 Type = 0; TypesByName().Find(Key.substr(0, TypeNameSize(Key.data(), Key.size())), Type))
	{
		Out = static_cast<EEventNodeType>(Type);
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
	Context.NamedPrefixObject = nullptr;
	{
		FEventMemberScope Scope(Context, KeyText);
		if (!Reader(Context, Value, Node))
		{
			return false;
		}
	}
	Node.Next = 0;
	// The first "Next": none stands among the members the reader found in turn.
	const FEventJson* Next = nullptr;
	const uint32 Skip = Context.NamedPrefixObject == &Value ? Context.NamedPrefix : 0;
	for (auto Member = Value.MemberBegin() + Skip; Member != Value.MemberEnd(); ++Member)
	{
		if (IsEventName(Member->name, "Next"))
		{
			Next = &Member->value;
			break;
		}
	}
	if (Next != nullptr && !ReadEventNodeLinkValue(Context, Next, "Next", Node.Next))
	{
		Context.Fail("Node - Error reading Next node");
		return false;
	}
	return true;
}
