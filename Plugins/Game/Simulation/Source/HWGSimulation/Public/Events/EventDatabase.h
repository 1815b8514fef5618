#pragma once

// The loaded event scripts: events, their node graphs, the compiled expressions and the strings they use. Filled
// once at start-up and read-only afterwards; every entry refers to others by index, never by pointer.

#include "Core/CoreTypes.h"
#include "Events/EventNodeTypes.h"

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

/** One local variable of an event; its position in the event's Locals is its id. */
struct FEventLocal
{
	uint32 Name = 0;         // index in Strings, without the "$"
	uint32 InitialValue = 0; // function index
};

/** One loaded event script. */
struct FEventDefinition
{
	uint32 Quest = 0;            // row of Quests
	uint32 Title = 0;            // index in Strings
	uint32 Style = 0;            // row of EventStyles
	uint32 Id = 0;               // the event's own row of GeneratedEventScripts
	uint32 VisualScriptName = 0; // index in Strings
	uint32 TriggerCondition = 2; // function index; 2 is the constant 1
	uint32 IsImportantTalk = 0;  // function index; 0 is the constant 0
	std::vector<uint32> Tags;    // rows of EventTags, ascending, repeats kept
	bool AllowItemUsage = true;
	std::vector<uint32> NoUseItems;                // rows of Items, in script order
	std::unordered_set<uint32> ScenarioTypeWhitelist; // rows of ScenarioTypes
	std::vector<FEventLocal> Locals;
	uint32 StartNode = 0;      // node pool index
	uint32 Specialization = 0; // 0 none, 1 challenge event, 2 scenario event
	uint32 ChallengeUpdateStatusEntry = 0; // node pool index
	uint32 ScenarioUpdateStatusEntry = 0;  // node pool index
	// Derived from the event's nodes, included ones too.
	bool SpawnsVisuals = false;
	bool MovesWagon = false;
	bool CountsHuntingStats = false;
	bool HasFishingMinigame = false;
	bool StartsQuest = false;
	bool RunsStandaloneMinigame = false;
};

/** One node of the pool: a payload record of its type (EventNodeTypes.h), then the type and the following node. */
struct FEventNode
{
	static constexpr size_t PayloadSize = 60;

	alignas(4) uint8 Payload[PayloadSize] = {};
	uint32 Type = static_cast<uint32>(EEventNodeType::DisplayPage);
	uint32 Next = 0; // node pool index; 0 is none

	/** The payload read as the record of a node type; words the record does not cover stay as they are. */
	template <typename TRecord>
	TRecord Get() const
	{
		static_assert(sizeof(TRecord) <= PayloadSize && std::is_trivially_copyable_v<TRecord>);
		TRecord Record;
		std::memcpy(&Record, Payload, sizeof(TRecord));
		return Record;
	}

	template <typename TRecord>
	void Set(const TRecord& Record)
	{
		static_assert(sizeof(TRecord) <= PayloadSize && std::is_trivially_copyable_v<TRecord>);
		// An empty record's one byte is indeterminate: copying it would leave a stray value in the first field.
		if constexpr (!std::is_empty_v<TRecord>)
		{
			std::memcpy(Payload, &Record, sizeof(TRecord));
		}
	}

	EEventNodeType GetType() const { return static_cast<EEventNodeType>(Type); }
};
static_assert(sizeof(FEventNode) == 68);

/** One choice of a MenuSelect node. */
struct FEventMenuOption
{
	uint32 Type = 0;      // EMenuOptionType
	uint32 Condition = 2; // function index
	uint32 NextNode = 0;  // node pool index
	uint8 DisplayIfDisabled = 0;
	uint8 IsHuntingMinigame = 0;
	uint32 Text = 0;  // index in FormatTexts
	uint32 Timer = 0; // function index
	uint8 IgnoreDisableEventTimers = 0;
	uint32 Character = 0;    // function index
	uint32 VariableName = 0; // local variable id
	uint8 bHasStatType = 0;
	uint32 StatType = 10; // EStats; Hygiene
};

/** One case of a Switch node. */
struct FEventSwitchCase
{
	uint32 Value = 0;
	uint32 Link = 0; // node pool index
};

/** One item change of a SetInventory node. */
struct FEventInventoryChange
{
	uint32 Item = 0;   // row of Items
	uint32 Count = 0;  // function index
	uint32 Update = 0; // EUpdateValue
};

/** One placeholder of a formatted text. */
struct FFormatTextParam
{
	uint32 Type = 0;  // ETextParams
	uint32 Value = 0; // function index, or an index in Strings for the icon and visual names
};

/** A formatted text: its key, italics and the parameters that fill its placeholders. */
struct FFormatTextDef
{
	uint32 String = 0; // index in Strings
	uint8 Italics = 0;
	std::vector<FFormatTextParam> Params;
};

/**
 * The texts of Strings by content, while loading: open addressing over indexes into Strings, each slot keeping the
 * text's hash so that a probe compares texts only when the hashes agree. Indexes, not views: a short string's bytes
 * move with it when Strings grows.
 */
class FEventStringIndex
{
public:
	/** The index of Text in Strings, or 0 when it is not there (index 0 is "", never entered). */
	uint32 Find(std::string_view Text, uint64 TextHash, const std::vector<std::string>& Strings) const;
	/** Enters Strings[Index], which must not be there yet. */
	void Add(uint32 Index, uint64 TextHash, const std::vector<std::string>& Strings);
	bool empty() const { return Used == 0; }
	void clear();

	static uint64 Hash(std::string_view Text);

private:
	struct FSlot
	{
		uint32 Tag = 0;   // the high half of the hash
		uint32 Index = 0; // 0: empty
	};
	std::vector<FSlot> Slots;
	size_t Used = 0;
};

struct FEventDatabase
{
	std::vector<FEventDefinition> Events; // in load order
	std::vector<FEventMenuOption> MenuOptions;
	std::vector<FEventNode> Nodes; // the node pool of every event and every included copy
	std::vector<FEventSwitchCase> SwitchCases;
	std::vector<FEventInventoryChange> InventoryChanges;
	std::vector<uint32> FunctionCode;
	std::vector<FFormatTextDef> FormatTexts;
	std::vector<std::string> Strings;
	// Loading only; emptied by ClearEventScriptCaches.
	std::unordered_map<uint32, std::string> IncludeTexts; // row of GeneratedEventScripts to its JSON text
	FEventStringIndex StringLookup;
	// Loading only: each include text parsed once however often it is spliced in, and the loader's scratch tables
	// (EventLoader.cpp).
	std::shared_ptr<struct FEventLoadCaches> LoadCaches;

	static constexpr uint64 NoEvent = ~uint64(0);

	/** The fixed entries only: the constants 0 (index 0) and 1 (index 2), the placeholder node 0 and the string "". */
	FEventDatabase();

	/** The position in Events of the event with this id, or NoEvent. */
	uint64 FindEventIndex(uint32 EventId) const;
};

/** The index of Text in Strings, added when new; null and "" are 0. Only while loading (it uses StringLookup). */
uint32 InternEventString(FEventDatabase& Database, const char* Text);
uint32 InternEventString(FEventDatabase& Database, std::string_view Text);

/** Empties the loading caches once every script is loaded. */
void ClearEventScriptCaches(FEventDatabase& Database);

/** The first record in which two databases differ (its pool and position, as "node 12"), or "" when every record
 *  of every pool agrees field by field (padding aside): for checking that two ways of loading give the same. */
std::string EventDatabaseDifference(const FEventDatabase& A, const FEventDatabase& B);
