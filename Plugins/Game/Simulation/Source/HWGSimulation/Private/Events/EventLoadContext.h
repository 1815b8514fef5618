#pragma once

// The state every reader of one event script shares, and the small readers the node readers build on.

#include "Events/EventDatabase.h"
#include "Events/EventFunctionCodes.h"
#include "Events/EventLoader.h"
#include "Events/EventValueSets.h"
#include "EventBytes.h"
#include "GameDB/GameDBEnumNames.h"

#include <rapidjson/document.h>

#include <cstdint>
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
	// A slot holds a key only while its epoch is the table's: emptying the table for the next graph moves to the
	// next epoch instead of writing every slot, whose wide stores the first probes of that graph would wait for.
	struct FSlot
	{
		const char* Data = nullptr;
		uint32 Size = 0;
		uint32 Value = 0;
		uint32 Epoch = 0; // 0: never used
		uint32 Unused = 0;
	};
	static uint32 Hash(std::string_view Key);
	FSlot& SlotOf(std::string_view Key, uint32 KeyHash);
	void Grow();

	std::vector<FSlot> Slots;
	size_t Mask = 0;
	uint32 Used = 0;
	uint32 Epoch = 1;
};

// Inline: every node key, local name and function name is entered or looked up here.

inline uint32 FEventKeyTable::Hash(std::string_view Key)
{
	// Keys of one graph mostly share their type name and differ in the tag at their end: mix the length with the
	// first and the last eight bytes.
	const size_t Size = Key.size();
	const auto [Head, Tail] = EventTextWords(Key.data(), Size);
	uint64 Value = (Head * 0x9E3779B97F4A7C15ull) ^ Tail ^ Size;
	Value ^= Value >> 31;
	// The high half of a product depends on every bit of the value; the slots are indexed by the low bits.
	return static_cast<uint32>((Value * 0xC2B2AE3D27D4EB4Full) >> 32);
}

inline FEventKeyTable::FSlot& FEventKeyTable::SlotOf(std::string_view Key, uint32 KeyHash)
{
	for (size_t At = KeyHash & Mask;; At = (At + 1) & Mask)
	{
		FSlot& Slot = Slots[At];
		if (Slot.Epoch != Epoch || (Slot.Size == Key.size() && EventSameBytes(Slot.Data, Key.data(), Key.size())))
		{
			return Slot;
		}
	}
}

inline bool FEventKeyTable::Set(std::string_view Key, uint32 Value)
{
	if (Slots.empty() || (Used + 1) * 4 > Slots.size() * 3)
	{
		Grow();
	}
	FSlot& Slot = SlotOf(Key, Hash(Key));
	const bool bNew = Slot.Epoch != Epoch;
	if (bNew)
	{
		Slot = {Key.data(), static_cast<uint32>(Key.size()), Value, Epoch};
		++Used;
	}
	Slot.Value = Value;
	return bNew;
}

inline const uint32* FEventKeyTable::Find(std::string_view Key) const
{
	if (Slots.empty())
	{
		return nullptr;
	}
	const FSlot& Slot = const_cast<FEventKeyTable*>(this)->SlotOf(Key, Hash(Key));
	return Slot.Epoch == Epoch ? &Slot.Value : nullptr;
}


/**
 * Names a load has looked up already, with what they were found to be: a game table's key (its row), an enum's or a
 * value set's name (its value). Each such lookup is a search over texts scattered in memory, and scripts name the
 * same few again and again. A lookup is known by its search (the finder, the enum's names) and one number beside the
 * text (the quest of a quest variable), and is kept with what it gave, whether or not it found the name (a date
 * value is looked for among the week days before the months). The game database stays as it is while one
 * event database's scripts load (the include copies rely on that too): the table is emptied when the database
 * changes and with the other loading caches.
 */
class FEventLookupCache
{
public:
	/** What a lookup gave: the value it left, and whether it found the name. */
	struct FKnown
	{
		uint32 Value = 0;
		bool bFound = false;
	};

	/** What Lookup gave for Text (with Extra) before, or null. */
	const FKnown* Find(uintptr_t Lookup, uint32 Extra, std::string_view Text) const;
	void Add(uintptr_t Lookup, uint32 Extra, std::string_view Text, FKnown Known);
	/** Empties the table when Db is not the database it was filled from. */
	void UseDb(const GameDB* Db);

private:
	// A line each, with the text's first bytes, so that finding a name mostly reads nothing else.
	static constexpr size_t HeadSize = 32;
	struct alignas(64) FSlot
	{
		uintptr_t Lookup = 0; // 0: empty
		uint32 Extra = 0;
		uint32 Tag = 0;
		uint32 Offset = 0; // of the text in Texts
		uint32 Size = 0;
		FKnown Known;
		char Head[HeadSize] = {};
	};
	static_assert(sizeof(FSlot) == 64);
	static uint64 Hash(uintptr_t Lookup, uint32 Extra, std::string_view Text);

	std::vector<FSlot> Slots;
	std::string Texts;
	size_t Used = 0;
	const GameDB* FilledFrom = nullptr;
};

/** The key of a lookup in FEventLookupCache: the address of its finder function or of its names. */
template <typename T>
uintptr_t EventLookupOf(T* Search)
{
	return reinterpret_cast<uintptr_t>(Search);
}

/** Value of Text by Lookup (with Extra) from Cache when known there, else by Search (a callable taking uint32&,
 *  a pure search), whose result is kept. Out is as Search leaves it, whether or not the name is found. Cache may be
 *  null. */
template <typename TSearch>
bool FindEventCached(FEventLookupCache* Cache, uintptr_t Lookup, uint32 Extra, std::string_view Text, uint32& Out,
                     TSearch&& Search)
{
	if (Cache != nullptr)
	{
		if (const FEventLookupCache::FKnown* Known = Cache->Find(Lookup, Extra, Text))
		{
			Out = Known->Value;
			return Known->bFound;
		}
	}
	const bool bFound = Search(Out);
	if (Cache != nullptr)
	{
		Cache->Add(Lookup, Extra, Text, {Out, bFound});
	}
	return bFound;
}

using FEventRowFinder = bool (*)(const GameDB& Db, const char* Key, uint32& OutRow);

struct FEventLoadContext;

/** The row Find gives the key Key (a JSON string holding no NUL), through the context's lookup cache. */
bool FindEventRow(const FEventLoadContext& Context, FEventRowFinder Find, const rapidjson::Value& Key, uint32& Out);

/** The value of the enum name Name (a text holding no NUL), through the lookup cache; Out as GameDBEnumFromView
 *  leaves it. */
bool FindEventEnum(const FEventLoadContext& Context, const FGameDBEnumNames& Names, std::string_view Name, int32& Out);

/** The row of quest variable Name (a JSON string holding no NUL) of Quest, through the lookup cache. */
bool FindEventQuestVariable(const FEventLoadContext& Context, uint32 Quest, const rapidjson::Value& Name, uint32& Out);

struct FEventLoadContext
{
	std::string* ErrorText = nullptr;
	FEventDatabase* Database = nullptr;
	const GameDB* Db = nullptr;
	// Lookups already made while loading this database's scripts (null: none kept).
	FEventLookupCache* Lookups = nullptr;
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
inline bool ReadEventNodeLinkValue(FEventLoadContext& Context, const FEventJson* Value, std::string_view Name,
                                   uint32& OutIndex);

/** ReadEventNodeLinkValue past its first test: the key table, and every message. */
bool ReadEventNodeLinkByTable(FEventLoadContext& Context, const FEventJson* Value, std::string_view Name,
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

// Inline: nearly every node's "Next" names the node written after it, which is tested before anything else.
inline bool ReadEventNodeLinkValue(FEventLoadContext& Context, const FEventJson* Value, std::string_view Name,
                                   uint32& OutIndex)
{
	if (const FEventJson* Nodes = Context.GraphNodes;
	    Value != nullptr && Value->IsString() && Nodes != nullptr && Context.NextPosition < Nodes->MemberCount())
	{
		if (IsEventName((Nodes->MemberBegin() + Context.NextPosition)->name,
		                {Value->GetString(), Value->GetStringLength()}))
		{
			OutIndex = Context.GraphBase + Context.NextPosition;
			return true;
		}
	}
	return ReadEventNodeLinkByTable(Context, Value, Name, OutIndex);
}
