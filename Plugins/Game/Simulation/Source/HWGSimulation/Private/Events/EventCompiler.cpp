// The expression compiler: one loop over the function codes' signatures and the operand kinds' lookups.

#include "Events/EventFunctionCodes.h"
#include "EventFunctionTable.h"
#include "EventLoadContext.h"
#include "EventNameTable.h"

#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBLookups.h"
#include "Simulation/GameState.h"

#include <cstdio>
#include <cstring>

namespace
{
	// State starts as Init so that Out has a defined value on a miss; the return value tells a
	// miss from a real Init.
	bool GameStateFromName(const char* Name, uint32& Out)
	{
		EGameState State = EGameState::Init;
		const bool bFound = GameStateFromString(Name, State);
		Out = static_cast<uint32>(State);
		return bFound;
	}

	// The position in the list is the word, so the order of Names matters: "Completed" gives 2.
	// The match is exact, case included. A miss also writes 0, the word of "Locked", so callers
	// must test the result.
	bool AchievementStateFromName(const char* Name, uint32& Out)
	{
		static constexpr const char* Names[] = {"Locked", "Unlocked", "Completed"};
		for (uint32 Index = 0; Index < 3; ++Index)
		{
			if (std::strcmp(Name, Names[Index]) == 0)
			{
				Out = Index;
				return true;
			}
		}
		Out = 0;
		return false;
	}

	// How a script's name for an operand becomes its word: a table key, an enum value name or a fixed name list.
	struct FOperandKindRule
	{
		// At most one of FindRow, Enum and FindName is set, and FindByName tries them in this
		// order. The three texts below build the failure messages in CompileCall.
		bool (*FindRow)(const GameDB&, const char*, uint32&);
		const FGameDBEnumNames* Enum;
		bool (*FindName)(const char*, uint32&);
		const char* NotString;
		const char* NotStringSuffix;
		const char* Unknown;
	};

// Each of these expands to the three lookup fields of FOperandKindRule, so the single Lookup
// argument of an operand entry fills all three. Special and Data leave them null, and FindByName
// then finds nothing.
#define Table(T) &Find##T##RowIndex, nullptr, nullptr
#define Enum(E) nullptr, &G##E##Names, nullptr
#define Names(F) nullptr, nullptr, &F
#define Special nullptr, nullptr, nullptr
#define Data nullptr, nullptr, nullptr
	const FOperandKindRule OperandKinds[] = {
#define TREKWOOD_EVENT_OPERAND(Value, Name, Lookup, NotString, NotStringSuffix, Unknown)                               \
	{Lookup, NotString, NotStringSuffix, Unknown},
#include "Events/EventOperandKinds.inc"
#undef TREKWOOD_EVENT_OPERAND
	};
#undef Table
#undef Enum
#undef Names
#undef Special
#undef Data
	// CompileCall indexes this array by operand kind, so an entry too few or too many must stop
	// the build.
	static_assert(sizeof(OperandKinds) / sizeof(OperandKinds[0]) == EventOperandKindCount);

	std::string_view Text(const FEventJson& Value)
	{
		return {Value.GetString(), Value.GetStringLength()};
	}

	// A JSON string may hold a NUL; such a text names no key, and no lookup may see only its first part.
	bool HasNul(const FEventLoadContext& Context, const FEventJson& Value)
	{
		return !IsCleanEventString(Context, Value);
	}

	// Turns a name into its word by whichever lookup the rule carries. Out is 0 on a miss, which
	// may also be a valid word, so only the result tells the two apart.
	bool FindByName(const FEventLoadContext& Context, const FOperandKindRule& Rule, const FEventJson& Value,
	                uint32& Out)
	{
		Out = 0;
		if (HasNul(Context, Value))
		{
			return false;
		}
		const char* Name = Value.GetString();
		if (Rule.FindRow != nullptr)
		{
			return FindEventRow(Context, Rule.FindRow, Value, Out);
		}
		if (Rule.Enum != nullptr)
		{
			int32 EnumValue = 0;
			const bool bFound = FindEventEnum(Context, *Rule.Enum, Text(Value), EnumValue);
			Out = static_cast<uint32>(EnumValue);
			return bFound;
		}
		return Rule.FindName != nullptr && Rule.FindName(Name, Out);
	}

	// The 155 names hashed once: scripts call a function at nearly every step of an expression.
	const char* FunctionName(uint32 Code)
	{
		// Unchecked index: Code must be below EventFunctionCodeCount, the count handed to the name
		// table together with this function.
		return EventFunctionTable::Signatures[Code].Name;
	}

	const FEventNameTable& FunctionsByName()
	{
		// A function-local static: built at the first lookup and shared by all later ones.
		static const FEventNameTable Functions(EventFunctionCodeCount, &FunctionName);
		return Functions;
	}

	// Whole numbers print exactly, as 3000000000 does; the rest get 17 significant digits, enough
	// to tell any two doubles apart.
	std::string NumberText(const FEventJson& Value)
	{
		if (Value.IsInt64())
		{
			return std::to_string(Value.GetInt64());
		}
		if (Value.IsUint64())
		{
			return std::to_string(Value.GetUint64());
		}
		char Buffer[32];
		std::snprintf(Buffer, sizeof(Buffer), "%.17g", Value.GetDouble());
		return Buffer;
	}

	// Declared ahead because the two functions recurse into each other: a value may be a call, and
	// a call's operands may be values.
	bool CompileCall(FEventLoadContext& Context, const FEventJson& Call, uint32& OutIndex);

	// A code with the operands its signature takes: the compiler emits a code at nearly every value of every
	// expression, and its callers know the signature already.
	uint32 Emit(std::vector<uint32>& Code, EEventFunctionCode Function, uint32 OperandCount, const uint32* Operands)
	{
		// The index counts words, not functions: with four words in Code, a code with one operand
		// gets index 4 and the next one starts at 6.
		const uint32 Index = static_cast<uint32>(Code.size());
		Code.push_back(static_cast<uint32>(Function));
		for (uint32 Operand = 0; Operand < OperandCount; ++Operand)
		{
			Code.push_back(Operands[Operand]);
		}
		return Index;
	}

	// A data code (Integer, Local, ...): each takes one operand.
	uint32 EmitData(std::vector<uint32>& Code, EEventFunctionCode Function, uint32 Operand)
	{
		return Emit(Code, Function, 1, &Operand);
	}

	// Compiles one JSON value and gives the index of its code. An integer becomes a constant, a
	// string is told apart by its first character ('@' quest variable, ':' global, '$' local,
	// otherwise a weekday or month), and an array is a call. On failure a message is recorded and
	// OutIndex stays 0.
	bool CompileValue(FEventLoadContext& Context, const FEventJson& Value, uint32& OutIndex)
	{
		std::vector<uint32>& Code = Context.Database->FunctionCode;
		OutIndex = 0;
		if (Value.IsInt())
		{
			// Negative numbers keep their bits in the unsigned word: -1 is stored as 0xFFFFFFFF.
			OutIndex = EmitData(Code, EEventFunctionCode::Integer, static_cast<uint32>(Value.GetInt()));
			return true;
		}
		if (Value.IsString())
		{
			const std::string_view Whole = Text(Value);
			const std::string_view RestView = Whole.empty() ? Whole : Whole.substr(1);
			const bool bClean = !HasNul(Context, Value);
			// NUL-terminated, for the key lookups; a clean text has no NUL before its end.
			const char* Rest = Value.GetString() + (Whole.empty() ? 0 : 1);
			uint32 Word = 0;
			// An empty string has no first character; the NUL put in its place leads to the
			// default case, which rejects it as a date value.
			switch (Whole.empty() ? '\0' : Whole.front())
			{
			case '@':
				// The quest is passed beside the name because a quest variable is looked up within
				// Context.Quest; global constants pass 0 there.
				if (bClean && FindEventCached(Context.Lookups, EventLookupOf(&FindQuestVariablesRowIndex), Context.Quest,
				                              RestView, Word, [&](uint32& Row) {
					                              return FindQuestVariablesRowIndex(*Context.Db, Context.Quest, Rest, Row);
				                              }))
				{
					OutIndex = EmitData(Code, EEventFunctionCode::QuestValue, Word);
					return true;
				}
				Context.Fail("Unknown quest variable: " + std::string(RestView));
				return false;
			case ':':
				if (bClean && FindEventCached(Context.Lookups, EventLookupOf(&FindScriptConstantsRowIndex), 0, RestView, Word,
				                              [&](uint32& Row) { return FindScriptConstantsRowIndex(*Context.Db, Rest, Row); }))
				{
					OutIndex = EmitData(Code, EEventFunctionCode::DBGlobal, Word);
					return true;
				}
				Context.Fail("Unknown global variable: " + std::string(RestView));
				return false;
			case '$':
			{
				if (const uint32* Local = Context.LocalNames.Find(RestView))
				{
					OutIndex = EmitData(Code, EEventFunctionCode::Local, *Local);
					return true;
				}
				Context.Fail("Unknown local variable: " + std::string(RestView));
				return false;
			}
			default:
			{
				int32 Tag = 0;
				// Weekdays are tried before months, so a name found in both would become a
				// weekday.
				if (bClean && !Whole.empty() && FindEventEnum(Context, GEWeekDaysNames, Whole, Tag))
				{
					OutIndex = EmitData(Code, EEventFunctionCode::WeekDayTag, static_cast<uint32>(Tag));
					return true;
				}
				if (bClean && !Whole.empty() && FindEventEnum(Context, GEMonthsNames, Whole, Tag))
				{
					OutIndex = EmitData(Code, EEventFunctionCode::MonthTag, static_cast<uint32>(Tag));
					return true;
				}
				Context.Fail("Unknown date value: " + std::string(Whole));
				return false;
			}
			}
		}
		if (Value.IsArray())
		{
			return CompileCall(Context, Value, OutIndex);
		}
		// Everything else counts as the constant 0, as it always has; only null is meant that way.
		if (Value.IsBool())
		{
			Context.Warn(std::string(Value.GetBool() ? "true" : "false") + " is no expression and counts as 0");
		}
		else if (Value.IsNumber())
		{
			Context.Warn("the number " + NumberText(Value) + " is no 32-bit integer and counts as 0");
		}
		else if (Value.IsObject())
		{
			Context.Warn("an object is no expression and counts as 0");
		}
		// OutIndex is still 0 here, the index where InitEventFunctionCode puts Integer 0, so no
		// new code is needed.
		return true;
	}

	// Compiles [name, operand, ...] by the signature of the named function. Operands are resolved
	// first and the call is emitted last, so nested code sits at lower indexes. With four words in
	// Code, a function with two Expr operands given 5 and 7 puts them at 4 and 6, and the call at
	// 8 holds its code, 4 and 6.
	bool CompileCall(FEventLoadContext& Context, const FEventJson& Call, uint32& OutIndex)
	{
		OutIndex = 0;
		if (Call.Empty())
		{
			Context.Fail("Function array is empty");
			return false;
		}
		if (!Call[0].IsString())
		{
			Context.Fail("Function name is not a string");
			return false;
		}
		// Made into text only for a message.
		const std::string_view Name = Text(Call[0]);
		EEventFunctionCode Function = EEventFunctionCode::Integer;
		// A clean name is its whole text: looked up by its length, with no strlen; only a failure goes the long way.
		uint16 Known = 0;
		if (!HasNul(Context, Call[0]) && FunctionsByName().Find(Name, Known))
		{
			Function = static_cast<EEventFunctionCode>(Known);
		}
		else if (HasNul(Context, Call[0]) || !ParseEventFunctionCode(Context, Call[0].GetString(), Function))
		{
			// ParseEventFunctionCode reports an unknown name itself, but it is skipped for a name
			// with a NUL, so that message is made here.
			if (HasNul(Context, Call[0]))
			{
				Context.Fail("Invalid function code name:" + std::string(Name));
			}
			Context.Fail("Failed to find function name");
			return false;
		}
		// Function is a code below EventFunctionCodeCount: found by its name.
		const FEventFunctionSignature& Signature = EventFunctionTable::Signatures[static_cast<uint32>(Function)];
		if (Signature.bDataOnly)
		{
			Context.Fail("Function type is data only:" + std::string(Name));
			return false;
		}
		// The array also holds the name: a function of two operands needs three elements.
		if (Call.Size() != 1u + Signature.OperandCount)
		{
			Context.Fail("Function type bad number of arguments:" + std::string(Name) + " need: " +
			             std::to_string(Signature.OperandCount));
			return false;
		}
		// Three words suffice because EventFunctionCodes.cpp asserts that no signature takes more
		// operands.
		uint32 Words[3] = {};
		for (uint32 Index = 0; Index < Signature.OperandCount; ++Index)
		{
			const EEventOperand Kind = Signature.Operands[Index];
			const FEventJson& Element = Call[Index + 1];
			if (Kind == EEventOperand::Expr)
			{
				// Bounds the recursion, so deeply nested script data fails with a message instead
				// of exhausting the stack.
				if (Context.ExpressionDepth >= MaxEventExpressionDepth)
				{
					Context.Fail("Function nesting deeper than " + std::to_string(MaxEventExpressionDepth) +
					             " calls in:" + std::string(Name));
					return false;
				}
				++Context.ExpressionDepth;
				const bool bCompiled = CompileValue(Context, Element, Words[Index]);
				// Lowered before the result is tested, so a failed operand leaves the depth as it
				// was.
				--Context.ExpressionDepth;
				if (!bCompiled)
				{
					Context.Fail("Function has bad parameter:" + std::string(Name) + " index: " + std::to_string(Index));
					return false;
				}
				continue;
			}
			const FOperandKindRule& Rule = OperandKinds[static_cast<uint32>(Kind)];
			if (!Element.IsString())
			{
				Context.Fail(Rule.NotString + std::string(Name) + Rule.NotStringSuffix);
				return false;
			}
			if (Kind == EEventOperand::Name)
			{
				// A name with a NUL is kept up to it, as every interned text is.
				Words[Index] = InternEventString(Context, Element);
				continue;
			}
			bool bFound = false;
			// The quest is the word resolved just before this one, so a signature must put the
			// quest operand directly ahead of this kind.
			if (Kind == EEventOperand::QuestVariableOfQuest)
			{
				bFound = !HasNul(Context, Element) && FindEventQuestVariable(Context, Words[Index - 1], Element, Words[Index]);
			}
			else
			{
				bFound = FindByName(Context, Rule, Element, Words[Index]);
			}
			if (!bFound)
			{
				Context.Fail(Rule.Unknown + std::string(Name) + ":" + std::string(Text(Element)));
				return false;
			}
		}
		OutIndex = Emit(Context.Database->FunctionCode, Function, Signature.OperandCount, Words);
		return true;
	}
} // namespace

// Finds a code by its NUL-terminated name. A miss records a message and sets Out to Integer,
// itself a real code, so callers must go by the result.
bool ParseEventFunctionCode(FEventLoadContext& Context, const char* Name, EEventFunctionCode& Out)
{
	if (uint16 Code = 0; FunctionsByName().Find(Name, Code))
	{
		Out = static_cast<EEventFunctionCode>(Code);
		return true;
	}
	Out = EEventFunctionCode::Integer;
	Context.Fail("Invalid function code name:" + std::string(Name));
	return false;
}

bool ResolveEventVariable(FEventLoadContext& Context, const FEventJson& Value, uint32& OutIndex)
{
	return CompileValue(Context, Value, OutIndex);
}

// Checks the operand count against the signature before emitting. An unknown code or a wrong count
// appends nothing and returns 0, the same index as the constant 0.
uint32 EmitEventFunctionN(std::vector<uint32>& Code, EEventFunctionCode Function, uint32 OperandCount,
                          const uint32* Operands)
{
	const FEventFunctionSignature* Signature = FindEventFunctionSignature(static_cast<uint32>(Function));
	if (Signature == nullptr || Signature->OperandCount != OperandCount)
	{
		return 0;
	}
	return Emit(Code, Function, OperandCount, Operands);
}

uint32 EmitEventFunction(std::vector<uint32>& Code, EEventFunctionCode Function, uint32 Operand)
{
	return EmitEventFunctionN(Code, Function, 1, &Operand);
}

// Resets the pool to its two fixed constants, Integer 0 at index 0 and Integer 1 at index 2. Run
// it before emitting anything else: indexes taken earlier no longer hold after the clear.
void InitEventFunctionCode(std::vector<uint32>& Code)
{
	Code.clear();
	EmitData(Code, EEventFunctionCode::Integer, 0);
	EmitData(Code, EEventFunctionCode::Integer, 1);
}
