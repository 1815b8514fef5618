#pragma once

// The members of node types as data. A node type lists its members in reading order, each a kind of value with its
// place in the type's payload record and its messages; ReadEventMembers reads any such list, so every rule about
// absent members, wrong JSON types and the order of messages lives in one place.

#include "EventLoadContext.h"

#include <cstddef>
#include <span>
#include <utility>

enum class EEventMemberKind : uint8
{
	Expression,    // compiled by ResolveEventVariable: a function index
	Link,          // a node key of the same graph: a node pool index
	Row,           // a string key of a game table: its row (Row names the lookup)
	Enum,          // a game-data enum name through ReadEnumValue, with its messages
	EnumName,      // a game-data enum name through <Enum>FromString: the member's own messages only
	ValueSet,      // a string through an event value parser (Parse), with the parser's message
	String,        // a string, interned: an index in Strings
	FormatText,    // ReadFormatTextDef: an index in FormatTexts
	LocalVariable, // ReadEventLocalVariableId: a local variable id
	Flag,          // ReadEventBool; the record's initial value is the default
	Presence,      // 1 when the member is present, else 0; never fails
	Absence,       // 1 when the member is absent, else 0; never fails
};

/** How an absent member is read. */
enum class EEventMemberPresence : uint8
{
	Optional,       // the field keeps its initial value
	Required,       // fails with the Absent message; with none, read as a JSON null so the kind's reader says so
	ReadWhenAbsent, // read as a JSON null: an expression compiles to 0, a name fails as any value not a string
};

using FEventValueParser = bool (*)(FEventLoadContext& Context, const char* Name, uint32& Out);

struct FEventMemberSpec
{
	std::string_view Name; // the JSON member (a view, so that finding it measures nothing)
	EEventMemberKind Kind = EEventMemberKind::Expression;
	EEventMemberPresence Presence = EEventMemberPresence::Optional;
	bool bBadNamesKey = false; // the Bad message is followed by the text read
	uint16 Offset = 0;         // in the payload record
	const char* Absent = nullptr;    // Required: the message when absent
	const char* NotString = nullptr; // kinds that take a string: the message for any other JSON value (else Bad)
	const char* Bad = nullptr;       // after the kind reader's own message, when the value does not read
	const FGameDBEnumNames* Enum = nullptr;
	FEventRowFinder Row = nullptr;
	FEventValueParser Parse = nullptr;

	constexpr FEventMemberSpec Required(const char* Message = nullptr) const
	{
		FEventMemberSpec Spec = *this;
		Spec.Presence = EEventMemberPresence::Required;
		Spec.Absent = Message;
		return Spec;
	}
	constexpr FEventMemberSpec ReadWhenAbsent() const
	{
		FEventMemberSpec Spec = *this;
		Spec.Presence = EEventMemberPresence::ReadWhenAbsent;
		return Spec;
	}
	constexpr FEventMemberSpec Fails(const char* Message) const
	{
		FEventMemberSpec Spec = *this;
		Spec.Bad = Message;
		return Spec;
	}
	constexpr FEventMemberSpec FailsNaming(const char* Message) const
	{
		FEventMemberSpec Spec = Fails(Message);
		Spec.bBadNamesKey = true;
		return Spec;
	}
	constexpr FEventMemberSpec NotStringFails(const char* Message) const
	{
		FEventMemberSpec Spec = *this;
		Spec.NotString = Message;
		return Spec;
	}
	constexpr FEventMemberSpec Of(const FGameDBEnumNames& Names) const
	{
		FEventMemberSpec Spec = *this;
		Spec.Enum = &Names;
		return Spec;
	}
	constexpr FEventMemberSpec In(FEventRowFinder Finder) const
	{
		FEventMemberSpec Spec = *this;
		Spec.Row = Finder;
		return Spec;
	}
	constexpr FEventMemberSpec ParsedBy(FEventValueParser Parser) const
	{
		FEventMemberSpec Spec = *this;
		Spec.Parse = Parser;
		return Spec;
	}
};

/** A member spec whose field width fits its kind: flags are 8-bit, every other kind a 32-bit word. */
consteval FEventMemberSpec MakeEventMember(EEventMemberKind Kind, std::string_view Name, size_t Offset, size_t Size)
{
	const bool bFlag = Kind == EEventMemberKind::Flag || Kind == EEventMemberKind::Presence ||
	                   Kind == EEventMemberKind::Absence;
	if (Size != (bFlag ? 1u : 4u) || Offset > 0xFFFF)
	{
		throw "the field's width does not fit the member's kind";
	}
	FEventMemberSpec Spec;
	Spec.Name = Name;
	Spec.Kind = Kind;
	Spec.Offset = static_cast<uint16>(Offset);
	// A local variable id has no value to fall back on: its reader names the member when it is absent.
	if (Kind == EEventMemberKind::LocalVariable)
	{
		Spec.Presence = EEventMemberPresence::Required;
	}
	return Spec;
}

/** Member "Name" of kind Kind into field Field of Record. */
#define TREKWOOD_EVENT_MEMBER(Kind, Name, Record, Field)                                                               \
	MakeEventMember(EEventMemberKind::Kind, Name, offsetof(Record, Field), sizeof(Record::Field))

/** The value parsers that take a default, for a ValueSet member: its absence keeps the record's own default. */
template <bool (*Parse)(FEventLoadContext&, const char*, uint32&, uint32)>
bool ParseEventValueSet(FEventLoadContext& Context, const char* Name, uint32& Out)
{
	return Parse(Context, Name, Out, Out);
}

/** Reads Members in order into Record (the payload record, filled with its defaults); stops at the first failure. */
bool ReadEventMembers(FEventLoadContext& Context, const FEventJson& Object, std::span<const FEventMemberSpec> Members,
                      void* Record);

/** Reads one entry into its field of Record from the member found for it (null when absent). */
bool ReadEventMember(FEventLoadContext& Context, const FEventJson* Value, const FEventMemberSpec& Spec, uint8* Record);

/** FindEventMember, called rather than written in at each entry of every list. */
[[gnu::noinline]] const FEventJson* FindEventMemberOutOfLine(const FEventJson& Object, std::string_view Name);

/** Where ReadEventMembersOf stands in the object's members: the in-turn rule of ReadEventMembers. */
struct FEventMemberWalk
{
	const FEventJson& Object;
	uint32 Count = 0;
	uint32 Next = 0;
	bool bInTurn = true;
	uint32 NamedPrefix = 0;
	const FEventJson* Previous = nullptr;
};

/** Entry At of Members, as ReadEventMembers reads it, written out for that entry: its name is known when compiled,
 *  so finding it compares with constants, and the kinds that cannot fail, or an optional member left out, need no
 *  call. */
template <const auto& Members, size_t At>
[[gnu::always_inline]] inline bool ReadEventMemberAt(FEventLoadContext& Context, FEventMemberWalk& Walk, uint8* Bytes)
{
	constexpr const FEventMemberSpec& Spec = Members[At];
	const FEventJson* Value = nullptr;
	if constexpr (At > 0 && Members[At - 1].Name == Spec.Name)
	{
		// The same member read as another kind (its presence, then its value).
		Value = Walk.Previous;
	}
	else
	{
		if (Walk.bInTurn && Walk.Next < Walk.Count)
		{
			const auto& Member = *(Walk.Object.MemberBegin() + Walk.Next);
			if (IsEventName(Member.name, Spec.Name))
			{
				Value = &Member.value;
				++Walk.Next;
				if constexpr (Spec.Name != "Next")
				{
					Walk.NamedPrefix += Walk.NamedPrefix + 1 == Walk.Next ? 1 : 0;
				}
			}
		}
		if (Value == nullptr)
		{
			Value = FindEventMemberOutOfLine(Walk.Object, Spec.Name);
			Walk.bInTurn = Walk.bInTurn && Value == nullptr;
		}
	}
	Walk.Previous = Value;
	uint8* Field = Bytes + Spec.Offset;
	if constexpr (Spec.Kind == EEventMemberKind::Flag)
	{
		// The record's initial value is the default for an absent member or one that is no boolean.
		*Field = (Value != nullptr && Value->IsBool() ? Value->GetBool() : *Field != 0) ? 1 : 0;
		return true;
	}
	else if constexpr (Spec.Kind == EEventMemberKind::Presence)
	{
		*Field = Value != nullptr ? 1 : 0;
		return true;
	}
	else if constexpr (Spec.Kind == EEventMemberKind::Absence)
	{
		*Field = Value == nullptr ? 1 : 0;
		return true;
	}
	else
	{
		if constexpr (Spec.Presence == EEventMemberPresence::Optional)
		{
			if (Value == nullptr)
			{
				return true;
			}
		}
		return ReadEventMember(Context, Value, Spec, Bytes);
	}
}

/** ReadEventMembers over a list known when compiled (a constexpr array of static storage): the same reading,
 *  written out entry by entry. */
template <const auto& Members>
bool ReadEventMembersOf(FEventLoadContext& Context, const FEventJson& Object, void* Record)
{
	uint8* Bytes = static_cast<uint8*>(Record);
	FEventMemberWalk Walk{Object, Object.IsObject() ? Object.MemberCount() : 0};
	const bool bRead = [&]<size_t... At>(std::index_sequence<At...>) {
		return (ReadEventMemberAt<Members, At>(Context, Walk, Bytes) && ...);
	}(std::make_index_sequence<std::size(Members)>{});
	if (!bRead)
	{
		return false;
	}
	Context.NamedPrefixObject = &Object;
	Context.NamedPrefix = Walk.NamedPrefix;
	return true;
}

/** A node type read by its member list alone, through a local copy of its record stored only on success. */
template <typename TRecord>
bool ReadEventNodeRecord(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node,
                         std::span<const FEventMemberSpec> Members, TRecord Record = TRecord())
{
	if (!ReadEventMembers(Context, Object, Members, &Record))
	{
		return false;
	}
	Node.Set(Record);
	return true;
}

/** The same over a list known when compiled, read in place: the node starts with the record's defaults and its
 *  fields are written where they stand (a node that fails is not kept, so what it holds then does not matter).
 *  Copying a record whose fields were just written one by one would wait for each of those narrow stores. */
template <const auto& Members, typename TRecord>
bool ReadEventNodeRecordOf(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node,
                           const TRecord& Record = TRecord())
{
	Node.Set(Record);
	return ReadEventMembersOf<Members>(Context, Object, Node.Payload);
}

// Texts, menu options, local variables and speech bubble styles (EventTexts.cpp).

/** Member Name of Object as a formatted text: a string, an array [key, params...] or an object; appended to
 *  FormatTexts, OutIndex its index. */
bool ReadFormatTextDef(FEventLoadContext& Context, const FEventJson& Object, std::string_view Name, uint32& OutIndex);

/** The same for the member already found (null when absent). */
bool ReadFormatTextDefValue(FEventLoadContext& Context, const FEventJson* Value, std::string_view Name,
                            uint32& OutIndex);

/** The parameters of a formatted text: the elements of Array from First on, each [ETextParams name, value]. */
bool ReadFormatTextParams(FEventLoadContext& Context, const FEventJson& Array, uint32 First,
                          std::vector<FFormatTextParam>& OutParams);

/** The "MenuOptions" array of a MenuSelect node, appended to MenuOptions: its first index and count (at least 1). */
bool ReadEventMenuOptions(FEventLoadContext& Context, const FEventJson& Object, uint32& OutFirst, uint32& OutCount);

/** Member Name of Object naming one of the event's local variables (without the "$"): its id. */
bool ReadEventLocalVariableId(FEventLoadContext& Context, const FEventJson& Object, std::string_view Name,
                              uint32& OutId);

/** The same for the member already found (null when absent). */
bool ReadEventLocalVariableIdValue(FEventLoadContext& Context, const FEventJson* Value, std::string_view Name,
                                   uint32& OutId);

/** A speech bubble style: an ESpeechBubbleStyles name, or one of the five short names. */
bool ReadSpeechBubbleStyle(FEventLoadContext& Context, const FEventJson& Value, uint32& OutStyle);

/** The reader of a node type whose members are all in its list: no logic of its own. */
#define TREKWOOD_EVENT_MEMBERS_READER(Function, Record, Members)                                                       \
	bool Function(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node)                              \
	{                                                                                                                  \
		return ReadEventNodeRecordOf<Members, Record>(Context, Object, Node);                                         \
	}

/** The elements of the optional array member Name, each read by ReadOne into a record appended to List: OutFirst is
 *  where the node's records start, OutCount how many it has. A failure keeps the records already appended. */
template <typename TSideRecord, typename TReadOne>
bool ReadEventSideRecords(FEventLoadContext& Context, const FEventJson& Object, std::string_view Name,
                          const char* NotArray, std::vector<TSideRecord>& List, TReadOne ReadOne, uint32& OutFirst,
                          uint32& OutCount)
{
	OutFirst = static_cast<uint32>(List.size());
	OutCount = 0;
	if (const FEventJson* Array = FindEventMember(Object, Name))
	{
		if (!Array->IsArray())
		{
			Context.Fail(NotArray);
			return false;
		}
		for (const FEventJson& Element : Array->GetArray())
		{
			TSideRecord Record;
			if (!ReadOne(Context, Element, Record))
			{
				return false;
			}
			List.push_back(Record);
		}
	}
	OutCount = static_cast<uint32>(List.size()) - OutFirst;
	return true;
}
