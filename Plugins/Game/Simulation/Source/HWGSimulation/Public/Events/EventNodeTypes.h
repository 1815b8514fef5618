#pragma once

// The node types of event scripts and the payload record each one stores in its node (EventNodeTypes.inc).

#include "Core/CoreTypes.h"

#include <cstddef>
#include <iterator>

enum class EEventNodeType : uint32
{
#define TREKWOOD_EVENT_NODE_TYPE(Value, Name, Record, Reader, Rule, Outside, SpawnOnly) Name = Value,
#include "Events/EventNodeTypes.inc"
#undef TREKWOOD_EVENT_NODE_TYPE
};

inline constexpr uint32 EventNodeTypeCount = 129;

/** The rules that give a node type its meaning: the presentation step, the node executor, the world rules. */
enum class EEventNodeRule : uint8
{
	Presentation,
	Event,
	World,
	PresentationWorld,
	PresentationEvent,
};

/** What the node executor does with a type outside the presentation step. */
enum class EEventNodeOutside : uint8
{
	Apply,      // its rule
	PassToNext, // served by the presentation step only
	EndEvent,   // it needs the player or the presentation
};

/** The type's group in visual-spawn-only mode. */
enum class EEventNodeSpawnOnly : uint8
{
	Run,
	Skip, // to Next, without effect
	End,  // the event
};

struct FEventNodeExecution
{
	EEventNodeRule Rule;
	EEventNodeOutside Outside;
	EEventNodeSpawnOnly SpawnOnly;
};

inline constexpr FEventNodeExecution EventNodeExecution[] = {
#define TREKWOOD_EVENT_NODE_TYPE(Value, Name, Record, Reader, Rule, Outside, SpawnOnly)                                 \
	{EEventNodeRule::Rule, EEventNodeOutside::Outside, EEventNodeSpawnOnly::SpawnOnly},
#include "Events/EventNodeTypes.inc"
#undef TREKWOOD_EVENT_NODE_TYPE
};
static_assert(std::size(EventNodeExecution) == EventNodeTypeCount);

/** One field of a payload record: its name, where it stands and its width (4: a 32-bit word, 1: an 8-bit flag). */
struct FEventRecordField
{
	const char* Name;
	uint16 Offset;
	uint8 Size;
};

/** The fields of a payload record, in order; TREKWOOD_EVENT_RECORD gives every record its list. */
template <typename TRecord>
struct TEventRecordFields;

// A payload record is declared once, as a list of F(Type, Field, Default): the struct and its field list (which
// `trekwood event` prints by) both come from it, so they cannot disagree.
#define TREKWOOD_EVENT_RECORD_MEMBER(Type, Field, Default) Type Field = Default;
#define TREKWOOD_EVENT_RECORD_INFO(Type, Field, Default)                                                             \
	FEventRecordField{#Field, static_cast<uint16>(offsetof(FRecord, Field)), static_cast<uint8>(sizeof(Type))},
#define TREKWOOD_EVENT_RECORD(Name, FIELDS)                                                                          \
	struct Name                                                                                                      \
	{                                                                                                                \
		FIELDS(TREKWOOD_EVENT_RECORD_MEMBER)                                                                         \
	};                                                                                                               \
	template <>                                                                                                      \
	struct TEventRecordFields<Name>                                                                                  \
	{                                                                                                                \
		using FRecord = Name;                                                                                        \
		static constexpr FEventRecordField Fields[] = {FIELDS(TREKWOOD_EVENT_RECORD_INFO)};                          \
		static constexpr uint32 Count = sizeof(Fields) / sizeof(Fields[0]);                                          \
	};

/** The payload of a type that stores nothing of its own. */
struct FEventNodeNoFields
{
};
template <>
struct TEventRecordFields<FEventNodeNoFields>
{
	static constexpr const FEventRecordField* Fields = nullptr;
	static constexpr uint32 Count = 0;
};

/** IncludeEvent: the included script, spliced in at load time. */
#define TREKWOOD_INCLUDE_EVENT_FIELDS(F) F(uint32, Event, 0) // row of GeneratedEventScripts
TREKWOOD_EVENT_RECORD(FIncludeEventNode, TREKWOOD_INCLUDE_EVENT_FIELDS)

#include "Events/EventNodeRecords.h"
#include "Events/EventJourneyNodeRecords.h"

/** The name of a node type, or "" for a value outside the 129. */
const char* EventNodeTypeName(uint32 Type);

/** The fields of a node type's payload record, in order (none for a value outside the 129). */
const FEventRecordField* EventNodeFields(uint32 Type, uint32& OutCount);
