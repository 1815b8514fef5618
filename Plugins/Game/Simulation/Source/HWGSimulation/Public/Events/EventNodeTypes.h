#pragma once

// The node types of event scripts and the payload record each one stores in its node (EventNodeTypes.inc).

#include "Core/CoreTypes.h"

#include <cstddef>

enum class EEventNodeType : uint32
{
#define TREKWOOD_EVENT_NODE_TYPE(Value, Name, Record, Reader) Name = Value,
#include "Events/EventNodeTypes.inc"
#undef TREKWOOD_EVENT_NODE_TYPE
};

inline constexpr uint32 EventNodeTypeCount = 129;

/** The payload of a type that stores nothing of its own. */
struct FEventNodeNoFields
{
};

/** IncludeEvent: the included script, spliced in at load time. */
struct FIncludeEventNode
{
	uint32 Event = 0; // row of GeneratedEventScripts
};

/** The name of a node type, or "" for a value outside the 129. */
const char* EventNodeTypeName(uint32 Type);
