/*
 * Answers lookups of function signatures, operand kind names and node type names by number, and
 * checks the tables behind them while compiling. The arrays are indexed directly by value, so the
 * assertions on order, length and record size guard what the lookups and the compiler rely on. A
 * number out of range gives null for a signature and an empty text for a name.
 */
#include "Events/EventFunctionCodes.h"

#include "EventFunctionTable.h"
#include "Events/EventNodeTypes.h"

#include <type_traits>

namespace
{
	using enum EEventOperand;

	constexpr const auto& EventFunctionSignatures = EventFunctionTable::Signatures;

	// Entry k must describe code k, since lookups index without searching. The limit of three
	// operands also matches the fixed word array in CompileCall.
	constexpr bool InValueOrder()
	{
		for (uint32 Index = 0; Index < EventFunctionCodeCount; ++Index)
		{
			const FEventFunctionSignature& S = EventFunctionSignatures[Index];
			if (static_cast<uint32>(S.Code) != Index || S.OperandCount > 3 || (S.bDataOnly && S.OperandCount != 1))
			{
				return false;
			}
		}
		return true;
	}
	static_assert(InValueOrder(), "function codes must be listed in value order, data-only ones with one operand");

	constexpr const char* OperandKindNames[] = {
#define TREKWOOD_EVENT_OPERAND(Value, Name, Lookup, NotString, NotStringSuffix, Unknown) #Name,
#include "Events/EventOperandKinds.inc"
#undef TREKWOOD_EVENT_OPERAND
	};
	// Catches a missing or extra entry, not a swapped pair: the .inc file must list the kinds in
	// value order.
	static_assert(sizeof(OperandKindNames) / sizeof(OperandKindNames[0]) == EventOperandKindCount);

	constexpr const char* NodeTypeNames[] = {
#define TREKWOOD_EVENT_NODE_TYPE(Value, Name, Record, Reader, Rule, Outside, SpawnOnly) #Name,
#include "Events/EventNodeTypes.inc"
#undef TREKWOOD_EVENT_NODE_TYPE
	};
	static_assert(sizeof(NodeTypeNames) / sizeof(NodeTypeNames[0]) == EventNodeTypeCount);

	// Every payload record fits its node.
#define TREKWOOD_EVENT_NODE_TYPE(Value, Name, Record, Reader, Rule, Outside, SpawnOnly)                                                          \
	static_assert(sizeof(Record) <= 60 && std::is_trivially_copyable_v<Record>, #Record " does not fit a node");      \
	static_assert(static_cast<uint32>(EEventNodeType::Name) == Value);
#include "Events/EventNodeTypes.inc"
#undef TREKWOOD_EVENT_NODE_TYPE
} // namespace

// Callers must test for null before reading the signature, as EmitEventFunctionN does.
const FEventFunctionSignature* FindEventFunctionSignature(uint32 Code)
{
	return Code < EventFunctionCodeCount ? &EventFunctionSignatures[Code] : nullptr;
}

const char* EventOperandKindName(uint32 Kind)
{
	return Kind < EventOperandKindCount ? OperandKindNames[Kind] : "";
}

const char* EventNodeTypeName(uint32 Type)
{
	return Type < EventNodeTypeCount ? NodeTypeNames[Type] : "";
}
