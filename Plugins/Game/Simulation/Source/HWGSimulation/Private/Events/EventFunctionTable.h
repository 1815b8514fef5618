#pragma once

// The signature of every function code, in value order: the one table behind FindEventFunctionSignature, visible
// to the compiler so that reading a signature takes no call.

#include "Events/EventFunctionCodes.h"

#include <initializer_list>

namespace EventFunctionTable
{
	using enum EEventOperand;

	constexpr uint8 CountOperands(std::initializer_list<EEventOperand> Operands)
	{
		return static_cast<uint8>(Operands.size());
	}

	inline constexpr FEventFunctionSignature Signatures[] = {
#define TREKWOOD_EVENT_FUNCTION(Value, Name, DataOnly, Rule, ...)                                                      \
	{EEventFunctionCode::Name, #Name, DataOnly, {__VA_ARGS__}, CountOperands({__VA_ARGS__})},
#include "Events/EventFunctionCodes.inc"
#undef TREKWOOD_EVENT_FUNCTION
	};
	static_assert(sizeof(Signatures) / sizeof(Signatures[0]) == EventFunctionCodeCount);
} // namespace EventFunctionTable
