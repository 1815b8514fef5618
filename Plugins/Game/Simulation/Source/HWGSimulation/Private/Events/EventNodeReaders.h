#pragma once

// The member readers of the node types (EventNodeTypes.inc names each); one family of types per source file.

#include "EventNodeMembers.h"

using FEventNodeReader = bool (*)(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);

// Event flow (EventNodesFlow.cpp).
bool ReadIncludeEventNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
