#pragma once

// The evaluator of compiled event functions: trigger conditions, menu conditions and node parameters. It reads the
// run and both databases and returns one 32-bit word; it keeps no state and allocates nothing. Only the random codes
// (which draw from the context's generator) and the trade codes (which first roll the run's offers when it has none)
// change anything. Bad input never fails: an index past the code, an unknown code word, a missing operand or a
// literal out of its range gives 0.

#include "Core/CoreTypes.h"

#include <vector>

struct GameDB;
struct FEventDatabase;
struct FEventInstance;
struct FSimRunState;
struct FSimRandom;

/** One evaluation's inputs, built on the stack for one top-level call. */
struct FEventFunctionContext
{
	const std::vector<uint32>* Code = nullptr; // the event database's function code
	FEventInstance* Instance = nullptr;        // the running event; null reads as an idle one
	const ::GameDB* GameDB = nullptr;
	const FEventDatabase* EventDatabase = nullptr;
	FSimRunState* State = nullptr;
	FSimRandom* Random = nullptr; // null: the random codes give their fixed answers
};

/** The value of the node whose code word stands at Index. */
uint32 EvaluateEventFunction(const FEventFunctionContext& Context, uint32 Index);

/** Evaluates without a generator: every random code gives its fixed answer. */
uint32 EvaluateEventFunctionAt(const std::vector<uint32>& Code, uint32 Index, FEventInstance* Instance,
                               const GameDB& Db, const FEventDatabase& Events, FSimRunState& State);

/** Evaluates with Random (may be null) as the generator of the random codes and selections. */
uint32 EvaluateEventFunctionSelect(const std::vector<uint32>& Code, uint32 Index, FEventInstance* Instance,
                                   const GameDB& Db, const FEventDatabase& Events, FSimRunState& State,
                                   FSimRandom* Random);
