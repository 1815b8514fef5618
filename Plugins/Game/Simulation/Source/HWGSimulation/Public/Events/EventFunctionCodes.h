#pragma once

// The function codes of compiled expressions and the kinds of their operands (EventFunctionCodes.inc,
// EventOperandKinds.inc). One expression in the function code is a code word followed by its operand words.

#include "Core/CoreTypes.h"

#include <initializer_list>

enum class EEventOperand : uint8
{
#define TREKWOOD_EVENT_OPERAND(Value, Name, Lookup, NotString, NotStringSuffix, Unknown) Name = Value,
#include "Events/EventOperandKinds.inc"
#undef TREKWOOD_EVENT_OPERAND
};
// The content's tools call the operand kinds by this name.
using EEventFunctionParam = EEventOperand;

inline constexpr uint32 EventOperandKindCount = 42;

enum class EEventFunctionCode : uint32
{
#define TREKWOOD_EVENT_FUNCTION(Value, Name, DataOnly, Rule, ...) Name = Value,
#include "Events/EventFunctionCodes.inc"
#undef TREKWOOD_EVENT_FUNCTION
};

inline constexpr uint32 EventFunctionCodeCount = 155;

/** What the compiler and the evaluator know of one code. */
struct FEventFunctionSignature
{
	EEventFunctionCode Code;
	const char* Name;
	bool bDataOnly;
	EEventOperand Operands[3];
	uint8 OperandCount;
};

/** The signature of Code, or null for a value of 155 or more. */
const FEventFunctionSignature* FindEventFunctionSignature(uint32 Code);

/** The name of an operand kind, or "" outside the 42. */
const char* EventOperandKindName(uint32 Kind);
