#pragma once

// The members of node types as data. A node type lists its members in reading order, each a kind of value with its
// place in the type's payload record and its messages; ReadEventMembers reads any such list, so every rule about
// absent members, wrong JSON types and the order of messages lives in one place.

#include "EventLoadContext.h"

#include <cstddef>
#include <span>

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

using FEventRowFinder = bool (*)(const GameDB& Db, const char* Key, uint32& OutRow);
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
		return ReadEventNodeRecord<Record>(Context, Object, Node, Members);                                            \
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
