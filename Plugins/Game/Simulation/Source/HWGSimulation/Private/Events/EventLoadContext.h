#pragma once

// The state every reader of one event script shares, and the small readers the node readers build on.

#include "Events/EventDatabase.h"
#include "Events/EventFunctionCodes.h"
#include "Events/EventLoader.h"
#include "Events/EventValueSets.h"
#include "GameDB/GameDBEnumNames.h"

#include <rapidjson/document.h>

#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct GameDB;

/** Node keys to pool indexes: open addressing over views of the document's keys, its slots kept from graph to graph. */
class FEventKeyTable
{
public:
	/** Empties the table, with room for Count keys. */
	void Reset(size_t Count);
	/** A key given twice keeps the later value; false when the key was there already. */
	bool Set(std::string_view Key, uint32 Value);
	const uint32* Find(std::string_view Key) const;

private:
	// Sixteen bytes, so that a probe touches little memory: a lookup of a key is mostly one cache miss or none.
	struct FSlot
	{
		const char* Data = nullptr; // null: empty (a JSON text is never null, even when empty)
		uint32 Size = 0;
		uint32 Value = 0;
	};
	static uint32 Hash(std::string_view Key);
	FSlot& SlotOf(std::string_view Key, uint32 KeyHash);

	std::vector<FSlot> Slots;
	size_t Mask = 0;
	uint32 Used = 0;
};

/** A table of Count names, Name(n) giving the name of value n (a static vocabulary; the texts outlive it). */
FEventKeyTable MakeEventNameTable(uint32 Count, const char* (*Name)(uint32));

struct FEventLoadContext
{
	std::string* ErrorText = nullptr;
	FEventDatabase* Database = nullptr;
	const GameDB* Db = nullptr;
	// Both view texts of the script's documents, which outlive every reader of the script.
	FEventKeyTable LocalNames; // without the "$", to the local variable id
	FEventKeyTable NodeKeys;   // of the graph being read, to node pool indexes
	// While a graph's nodes are read: the graph, its first pool index and the position after the node being read.
	// Most links name the node written next, which is checked before the table (only while no key is repeated, as
	// a repeated key stands for its last node).
	const rapidjson::Value* GraphNodes = nullptr;
	uint32 GraphBase = 0;
	uint32 NextPosition = 0;
	uint32 Quest = 0;
	uint32 EventId = 0;
	// Set by ReadEventMembers: the leading members of NamedPrefixObject it found in turn, none of them "Next".
	const rapidjson::Value* NamedPrefixObject = nullptr;
	uint32 NamedPrefix = 0;

	const FEventLoadOptions* Options = nullptr;
	// The member being compiled, for warnings: its path from the root ("Nodes", "IfElse#1", "Condition"), views of
	// names that outlive their scopes; joined only when a warning is told.
	std::vector<std::string_view> Member;
	uint32 ExpressionDepth = 0;
	// Every warning told, whether or not the caller collects them.
	uint32 WarningCount = 0;
	// False only while every document the script reads is known to hold no NUL in any string.
	bool bStringsMayHoldNul = true;

	// Cold: the compiler moves every path that ends in a message out of the way of the loading code, which then fits
	// the instruction cache better.
	/** Appends Message on a line of its own. */
	[[gnu::cold]] void Fail(std::string_view Message);
	[[gnu::cold]] void Warn(std::string_view What);
};

/** Names the member compiled inside its scope in warnings; restores the previous one after. */
class FEventMemberScope
{
public:
	// Inline: every node and every expression member opens one.
	FEventMemberScope(FEventLoadContext& InContext, std::string_view Member)
	    : Context(InContext)
	{
		Context.Member.push_back(Member);
	}
	~FEventMemberScope() { Context.Member.pop_back(); }
	FEventMemberScope(const FEventMemberScope&) = delete;
	FEventMemberScope& operator=(const FEventMemberScope&) = delete;

private:
	FEventLoadContext& Context;
};

using FEventJson = rapidjson::Value;

/** Equal bytes, compared eight at a time inline: names and keys are short, and a library call per comparison costs
 *  more than the comparison. */
inline bool EventSameBytes(const char* A, const char* B, size_t Size)
{
	if (Size < 8)
	{
		for (size_t At = 0; At < Size; ++At)
		{
			if (A[At] != B[At])
			{
				return false;
			}
		}
		return true;
	}
	uint64 WordA = 0;
	uint64 WordB = 0;
	for (size_t At = 0; At + 8 < Size; At += 8)
	{
		std::memcpy(&WordA, A + At, 8);
		std::memcpy(&WordB, B + At, 8);
		if (WordA != WordB)
		{
			return false;
		}
	}
	std::memcpy(&WordA, A + Size - 8, 8);
	std::memcpy(&WordB, B + Size - 8, 8);
	return WordA == WordB;
}

/** Whether the JSON string Name holds exactly Text's bytes (a member name or a key; Name must be a string). Inline:
 *  every member lookup of every node comes here. */
inline bool IsEventName(const FEventJson& Name, std::string_view Text)
{
	return Name.GetStringLength() == Text.size() && EventSameBytes(Name.GetString(), Text.data(), Text.size());
}

/** The member of that exact name (length and bytes; the first when repeated), or null. Object may be no object. */
inline const FEventJson* FindEventMember(const FEventJson& Object, std::string_view Name)
{
	if (!Object.IsObject())
	{
		return nullptr;
	}
	for (const auto& Member : Object.GetObject())
	{
		if (IsEventName(Member.name, Name))
		{
			return &Member.value;
		}
	}
	return nullptr;
}

/** The member's JSON boolean, or Default when it is absent or no boolean. Never fails. */
bool ReadEventBool(const FEventJson& Object, std::string_view Name, bool bDefault);

/** A link member: a string naming a node key of the graph being read. OutIndex is 0 on failure. */
bool ReadEventNodeLink(FEventLoadContext& Context, const FEventJson& Object, std::string_view Name, uint32& OutIndex);

/** The same for a member already found (null when absent). */
bool ReadEventNodeLinkValue(FEventLoadContext& Context, const FEventJson* Value, std::string_view Name,
                            uint32& OutIndex);

/** A control flag set: null is empty; else an array of keys of EventControlFlags rows below 32. */
bool ReadEventControlFlags(FEventLoadContext& Context, const FEventJson& Value, uint32& OutMask);

/** A set of ScenarioTypes rows: an array of keys, each at most once. */
bool ReadScenarioTypeSet(FEventLoadContext& Context, const FEventJson& Value, std::unordered_set<uint32>& OutSet);

uint32 InternEventString(FEventLoadContext& Context, const char* Text);
/** A JSON string interned as the NUL-terminated lookups see it: up to its first NUL. */
uint32 InternEventString(FEventLoadContext& Context, const FEventJson& Value);

/** A JSON string's text up to its first NUL. Value must be a string. */
std::string_view EventStringText(const FEventLoadContext& Context, const FEventJson& Value);

/** A JSON string holding no NUL: a text with one names no key, since the lookups take NUL-terminated text. */
bool IsCleanEventString(const FEventLoadContext& Context, const FEventJson& Value);

// Expressions (EventCompiler.cpp).

/** Compiles one expression into the function code; OutIndex is its function index, 0 on failure. */
bool ResolveEventVariable(FEventLoadContext& Context, const FEventJson& Value, uint32& OutIndex);

/** Appends a code with its one operand; 0 and nothing appended when the code takes another number of operands. */
uint32 EmitEventFunction(std::vector<uint32>& Code, EEventFunctionCode Function, uint32 Operand);
uint32 EmitEventFunctionN(std::vector<uint32>& Code, EEventFunctionCode Function, uint32 OperandCount,
                          const uint32* Operands);
void InitEventFunctionCode(std::vector<uint32>& Code);

/** The function code of a name; on failure Out is Integer and the message names it. */
bool ParseEventFunctionCode(FEventLoadContext& Context, const char* Name, EEventFunctionCode& Out);

// Nodes (EventNodes.cpp).

/** The node type of a key (its text before the first "#"); on failure Out is DisplayPage. */
bool ParseEventNodeType(FEventLoadContext& Context, std::string_view Key, EEventNodeType& Out);

/** Reads one member of "Nodes" into Node (passed zeroed, DisplayPage); its side records go to the database. */
bool ReadEventNode(FEventLoadContext& Context, const FEventJson& Key, const FEventJson& Value, FEventNode& Node);

// Value sets (EventValueSets.cpp).

/** Without default: on failure Out holds the set's own failure value and the message names the set. */
bool ParseUpdateValueName(FEventLoadContext& Context, const char* Name, uint32& Out);
bool ParseFacingValueName(FEventLoadContext& Context, const char* Name, uint32& Out);
bool ParseWaitName(FEventLoadContext& Context, const char* Name, uint32& Out);
bool ParseVisualStateName(FEventLoadContext& Context, const char* Name, uint32& Out);
bool ParseAddTimeTypeName(FEventLoadContext& Context, const char* Name, uint32& Out);

/** With default: on failure Out is Default and the message is "Invalid enum name:" + the name. */
bool ParseMenuOptionType(FEventLoadContext& Context, const char* Name, uint32& Out, uint32 Default);
bool ParseUpdateValue(FEventLoadContext& Context, const char* Name, uint32& Out, uint32 Default);
bool ParseStatusHealType(FEventLoadContext& Context, const char* Name, uint32& Out, uint32 Default);
bool ParsePropSpawnEffect(FEventLoadContext& Context, const char* Name, uint32& Out, uint32 Default);
bool ParseRiverTravelType(FEventLoadContext& Context, const char* Name, uint32& Out, uint32 Default);
bool ParseSkillCheckRevealTiming(FEventLoadContext& Context, const char* Name, uint32& Out, uint32 Default);
bool ParseAchievementSetType(FEventLoadContext& Context, const char* Name, uint32& Out, uint32 Default);
bool ParseRouteChallengeState(FEventLoadContext& Context, const char* Name, uint32& Out, uint32 Default);
bool ParseScenarioStatus(FEventLoadContext& Context, const char* Name, uint32& Out, uint32 Default);
bool ParseInventoryDamageType(FEventLoadContext& Context, const char* Name, uint32& Out, uint32 Default);

/** A game-data enum value named by a JSON string; Out is not written when Value is no string. */
bool ReadEnumValue(FEventLoadContext& Context, const FEventJson& Value, const FGameDBEnumNames& Names, int32& Out);

/** The members of an event script's root object into Definition (EventLoader.cpp). */
bool ReadEventDefinition(FEventLoadContext& Context, const FEventJson& Root, FEventDefinition& Definition);
