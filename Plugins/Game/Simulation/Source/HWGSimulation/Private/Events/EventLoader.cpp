// One event script: its members, its node graph, and the include scripts spliced into it.

#include "Events/EventLoader.h"
#include "GameDB/MessageText.h"

#include "EventIncludeCopies.h"
#include "EventNameTable.h"
#include "EventNodeReaders.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBLookups.h"
#include "GameDB/GameDBParse.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

void FEventKeyTable::Reset(size_t Count)
{
	size_t Capacity = 16;
	while (Capacity < Count + Count / 2)
	{
		Capacity *= 2;
	}
	// A table as large, or a little larger (graphs and locals of scripts in turn differ), is emptied by its epoch
	// alone.
	if (Slots.size() < Capacity || Slots.size() > Capacity * 8 || Epoch == ~uint32(0))
	{
		Slots.assign(Capacity, FSlot());
		Epoch = 0;
	}
	Capacity = Slots.size();
	++Epoch;
	Mask = Capacity - 1;
	Used = 0;
}

void FEventKeyTable::Grow()
{
	std::vector<FSlot> Old = std::move(Slots);
	const uint32 OldEpoch = Epoch;
	Slots.clear();
	Reset(std::max<size_t>(Old.size(), 8));
	for (const FSlot& Slot : Old)
	{
		if (Slot.Epoch == OldEpoch)
		{
			Set({Slot.Data, Slot.Size}, Slot.Value);
		}
	}
}

uint64 FEventLookupCache::Hash(uintptr_t Lookup, uint32 Extra, std::string_view Text)
{
	// Names mostly differ in their first or last bytes: those with the length, the lookup and Extra, folded so
	// that the high half (the slot) and the low half (the tag) depend on all of them.
	const size_t Size = Text.size();
	const auto [Head, Tail] = EventTextWords(Text.data(), Size);
	uint64 Value = (Head ^ uint64(Lookup)) * 0x9E3779B97F4A7C15ull;
	Value ^= (Tail ^ (uint64(Extra) << 32 | Size)) * 0xC2B2AE3D27D4EB4Full;
	Value ^= Value >> 29;
	return Value * 0xBF58476D1CE4E5B9ull;
}

const FEventLookupCache::FKnown* FEventLookupCache::Find(uintptr_t Lookup, uint32 Extra, std::string_view Text) const
{
	if (Slots.empty())
	{
		return nullptr;
	}
	const uint64 TextHash = Hash(Lookup, Extra, Text);
	const uint32 Tag = static_cast<uint32>(TextHash);
	const size_t Mask = Slots.size() - 1;
	for (size_t At = (TextHash >> 32) & Mask;; At = (At + 1) & Mask)
	{
		const FSlot& Slot = Slots[At];
		if (Slot.Lookup == 0)
		{
			return nullptr;
		}
		if (Slot.Tag == Tag && Slot.Lookup == Lookup && Slot.Extra == Extra && Slot.Size == Text.size())
		{
			const size_t Head = std::min(Text.size(), HeadSize);
			if (EventSameBytes(Slot.Head, Text.data(), Head) &&
			    (Text.size() == Head ||
			     EventSameBytes(Texts.data() + Slot.Offset + Head, Text.data() + Head, Text.size() - Head)))
			{
				return &Slot.Known;
			}
		}
	}
}

void FEventLookupCache::Add(uintptr_t Lookup, uint32 Extra, std::string_view Text, FKnown Known)
{
	// Bounded like the texts a load may hold: past that, lookups are searched every time.
	constexpr size_t MaxTexts = size_t(1) << 24;
	if (Texts.size() + Text.size() > MaxTexts)
	{
		return;
	}
	if ((Used + 1) * 2 > Slots.size())
	{
		std::vector<FSlot> Old = std::move(Slots);
		Slots.assign(std::max<size_t>(Old.size() * 2, 256), FSlot());
		const size_t Mask = Slots.size() - 1;
		for (const FSlot& Slot : Old)
		{
			if (Slot.Lookup != 0)
			{
				const uint64 SlotHash = Hash(Slot.Lookup, Slot.Extra, {Texts.data() + Slot.Offset, Slot.Size});
				size_t At = (SlotHash >> 32) & Mask;
				while (Slots[At].Lookup != 0)
				{
					At = (At + 1) & Mask;
				}
				Slots[At] = Slot;
			}
		}
	}
	const uint64 TextHash = Hash(Lookup, Extra, Text);
	const size_t Mask = Slots.size() - 1;
	size_t At = (TextHash >> 32) & Mask;
	while (Slots[At].Lookup != 0)
	{
		At = (At + 1) & Mask;
	}
	FSlot& Slot = Slots[At];
	Slot = {Lookup, Extra, static_cast<uint32>(TextHash), static_cast<uint32>(Texts.size()),
	        static_cast<uint32>(Text.size()), Known};
	std::memcpy(Slot.Head, Text.data(), std::min(Text.size(), HeadSize));
	Texts.append(Text);
	++Used;
}

void FEventLookupCache::UseDb(const GameDB* Db)
{
	if (Db != FilledFrom)
	{
		Slots.clear();
		Texts.clear();
		Used = 0;
		FilledFrom = Db;
	}
}

bool FindEventRow(const FEventLoadContext& Context, FEventRowFinder Find, const FEventJson& Key, uint32& Out)
{
	return FindEventCached(Context.Lookups, EventLookupOf(Find), 0, {Key.GetString(), Key.GetStringLength()}, Out,
	                       [&](uint32& Row) { return Find(*Context.Db, Key.GetString(), Row); });
}

bool FindEventEnum(const FEventLoadContext& Context, const FGameDBEnumNames& Names, std::string_view Name, int32& Out)
{
	uint32 Value = 0;
	const bool bFound = FindEventCached(Context.Lookups, EventLookupOf(&Names), 0, Name, Value, [&](uint32& Found) {
		int32 Enum = 0;
		const bool bKnown = GameDBEnumFromView(Names, Name, Enum);
		Found = static_cast<uint32>(Enum);
		return bKnown;
	});
	Out = static_cast<int32>(Value);
	return bFound;
}

bool FindEventQuestVariable(const FEventLoadContext& Context, uint32 Quest, const FEventJson& Name, uint32& Out)
{
	return FindEventCached(Context.Lookups, EventLookupOf(&FindQuestVariablesRowIndex), Quest,
	                       {Name.GetString(), Name.GetStringLength()}, Out,
	                       [&](uint32& Row) { return FindQuestVariablesRowIndex(*Context.Db, Quest, Name.GetString(), Row); });
}

FEventNameTable::FEventNameTable(uint32 Count, const char* (*Name)(uint32))
{
	size_t Capacity = 16;
	while (Capacity < Count + Count / 2)
	{
		Capacity *= 2;
	}
	Slots.assign(Capacity, FSlot());
	Mask = Capacity - 1;
	for (uint32 Value = 0; Value < Count; ++Value)
	{
		const std::string_view Text = Name(Value);
		uint16 Known = 0;
		if (Text.empty() || Text.size() > MaxSize || Value > 0xFFFF || Names.size() + Text.size() > 0xFFFF ||
		    Find(Text, Known))
		{
			throw std::logic_error("a name does not fit the name table, or is given twice");
		}
		const uint64 TextHash = Hash(Text);
		size_t At = TextHash & Mask;
		while (Slots[At].Size != 0)
		{
			At = (At + 1) & Mask;
		}
		Slots[At] = {static_cast<uint16>(TextHash >> 48), static_cast<uint16>(Value), static_cast<uint16>(Names.size()),
		             static_cast<uint8>(Text.size())};
		Names.append(Text);
	}
}

void FEventLoadContext::Fail(std::string_view Message)
{
	if (!ErrorText->empty())
	{
		ErrorText->push_back('\n');
	}
	// Messages echo the script's texts, which may be of any length.
	ErrorText->append(CutForMessage(Message));
}

void FEventLoadContext::Warn(std::string_view What)
{
	++WarningCount;
	if (Options == nullptr || Options->Warnings == nullptr)
	{
		return;
	}
	std::string Line;
	for (const std::string_view Part : Member)
	{
		Line.append(Line.empty() ? "" : ".").append(Part);
	}
	Options->Warnings->push_back((Line.empty() ? std::string("(script)") : Line) + ": " + std::string(What));
}

bool ReadEventBool(const FEventJson& Object, std::string_view Name, bool bDefault)
{
	const FEventJson* Value = FindEventMember(Object, Name);
	return Value != nullptr && Value->IsBool() ? Value->GetBool() : bDefault;
}

uint32 InternEventString(FEventLoadContext& Context, const char* Text)
{
	return InternEventString(*Context.Database, Text);
}

uint32 InternEventString(FEventLoadContext& Context, const FEventJson& Value)
{
	return InternEventString(*Context.Database, EventStringText(Context, Value));
}

std::string_view EventStringText(const FEventLoadContext& Context, const FEventJson& Value)
{
	const std::string_view Whole(Value.GetString(), Value.GetStringLength());
	return Context.bStringsMayHoldNul ? Whole.substr(0, Whole.find('\0')) : Whole;
}

bool IsCleanEventString(const FEventLoadContext& Context, const FEventJson& Value)
{
	return Value.IsString() && (!Context.bStringsMayHoldNul ||
	                            std::memchr(Value.GetString(), '\0', Value.GetStringLength()) == nullptr);
}

namespace
{
	std::string_view Text(const FEventJson& Value)
	{
		return {Value.GetString(), Value.GetStringLength()};
	}

	// A key given as a JSON string with a NUL names no row; the lookups take NUL-terminated keys.
	bool FindKey(const FEventLoadContext& Context, bool (*Find)(const GameDB&, const char*, uint32&),
	             const FEventJson& Value, uint32& Out)
	{
		Out = 0;
		return IsCleanEventString(Context, Value) && FindEventRow(Context, Find, Value, Out);
	}

	std::string ScriptKey(const GameDB& Db, uint32 Row)
	{
		return Row < Db.GeneratedEventScripts.size() ? Db.GeneratedEventScripts[Row].Name : std::to_string(Row);
	}
} // namespace

bool ReadEventNodeLink(FEventLoadContext& Context, const FEventJson& Object, std::string_view Name, uint32& OutIndex)
{
	return ReadEventNodeLinkValue(Context, FindEventMember(Object, Name), Name, OutIndex);
}

bool ReadEventNodeLinkByTable(FEventLoadContext& Context, const FEventJson* Value, std::string_view Name,
                              uint32& OutIndex)
{
	OutIndex = 0;
	if (Value == nullptr)
	{
		Context.Fail("Failed to read node link for:" + std::string(Name));
		return false;
	}
	if (!Value->IsString())
	{
		Context.Fail("Failed node link is not a string:" + std::string(Name));
		return false;
	}
	const std::string_view Key = Text(*Value);
	if (const FEventJson* Nodes = Context.GraphNodes; Nodes != nullptr && Context.NextPosition < Nodes->MemberCount())
	{
		const FEventJson& Next = (Nodes->MemberBegin() + Context.NextPosition)->name;
		if (IsEventName(Next, Key))
		{
			OutIndex = Context.GraphBase + Context.NextPosition;
			return true;
		}
	}
	const uint32* Index = Context.NodeKeys.Find(Key);
	if (Index == nullptr)
	{
		Context.Fail("Cannot find matching node for:" + std::string(Key));
		return false;
	}
	OutIndex = *Index;
	return true;
}

bool ReadEventControlFlags(FEventLoadContext& Context, const FEventJson& Value, uint32& OutMask)
{
	OutMask = 0;
	if (Value.IsNull())
	{
		return true;
	}
	if (!Value.IsArray())
	{
		Context.Fail("Expected array while reading FEventControlFlags structure");
		return false;
	}
	for (const FEventJson& Element : Value.GetArray())
	{
		uint32 Row = 0;
		if (!FindKey(Context, &FindEventControlFlagsRowIndex, Element, Row))
		{
			Context.Fail("Couldn't find specified value in the DB");
			return false;
		}
		if (Row >= 32)
		{
			Context.Fail("Too many flag types exist in DB. Either update code to allow more (reasonably trivial), or "
			             "reduce/condense tags in DB.");
			return false;
		}
		OutMask |= 1u << Row;
	}
	return true;
}

bool ReadScenarioTypeSet(FEventLoadContext& Context, const FEventJson& Value, std::unordered_set<uint32>& OutSet)
{
	if (!Value.IsArray())
	{
		Context.Fail("Expected a json array");
		return false;
	}
	for (const FEventJson& Element : Value.GetArray())
	{
		uint32 Row = 0;
		if (!FindKey(Context, &FindScenarioTypesRowIndex, Element, Row))
		{
			Context.Fail("Couldn't find specified value in the DB");
			return false;
		}
		if (!OutSet.insert(Row).second)
		{
			Context.Fail("Duplicate value found when loading a set");
			return false;
		}
	}
	return true;
}

struct FEventLoadCaches
{
	struct FEntry
	{
		std::string Source; // the text parsed, to tell when IncludeTexts has changed since
		std::unique_ptr<char[]> Strings;
		rapidjson::Document Document;
		bool bStringsHoldNul = true;
		FEventIncludeCopies Copies;
	};
	std::vector<std::unique_ptr<FEntry>> ByRow; // by row of GeneratedEventScripts
	// The node key table's slots, the local names' and the member path's room, handed from script to script so
	// that each finds them in the cache instead of allocating them again.
	FEventKeyTable NodeKeys;
	FEventKeyTable LocalNames;
	std::vector<std::string_view> Member;
	FEventLookupCache Lookups;
	// What the scripts loaded so far added to the pools that grow most (nodes, function code, formatted texts, menu
	// options), include rows apart from the others, to size the pools for the rest (ReservePoolsForTheRest).
	static constexpr size_t PoolCount = 4;
	struct FPoolSizes
	{
		size_t Sizes[PoolCount] = {};
	};
	struct FPoolGrowth
	{
		size_t Scripts = 0;
		size_t Added[PoolCount] = {};
	};
	FPoolGrowth IncludeRows;
	FPoolGrowth EventRows;
};

namespace
{
	// The parsed text of an include, parsed on first use and again only when its text has changed.
	FEventLoadCaches::FEntry& ParsedInclude(FEventDatabase& Database, uint32 Row, const std::string& Text)
	{
		if (!Database.LoadCaches)
		{
			Database.LoadCaches = std::make_shared<FEventLoadCaches>();
		}
		std::vector<std::unique_ptr<FEventLoadCaches::FEntry>>& ByRow = Database.LoadCaches->ByRow;
		if (Row >= ByRow.size())
		{
			ByRow.resize(size_t(Row) + 1);
		}
		std::unique_ptr<FEventLoadCaches::FEntry>& Entry = ByRow[Row];
		if (!Entry || Entry->Source != Text)
		{
			Entry = std::make_unique<FEventLoadCaches::FEntry>();
			Entry->Source = Text;
			ParseGameDBText(Entry->Document, Entry->Source.c_str(), Entry->Strings, &Entry->bStringsHoldNul);
		}
		return *Entry;
	}

	// One IncludeEvent node waiting to be spliced, and the entry whose copy holds it (-1: the event's own graph),
	// so that the chain of includes leading to it can be walked.
	struct FIncludeEntry
	{
		uint32 Node = 0;
		int32 Parent = -1;
	};

	struct FIncludeList
	{
		std::vector<FIncludeEntry> Entries;
		int32 Current = -1;
	};

	// The node types ApplyNodeRules has a rule for, so that the others (most nodes) pass with one test instead of a
	// jump through the switch's table, which nodes of random types would mispredict nearly every time.
	constexpr EEventNodeType TypesWithRules[] = {
	    EEventNodeType::AddEventNPC,     EEventNodeType::AddProp,         EEventNodeType::SetVisualState,
	    EEventNodeType::StartQuest,      EEventNodeType::ReportHuntingMinigameStats,
	    EEventNodeType::FishingMinigame, EEventNodeType::HuntingMinigame, EEventNodeType::RaftBegin,
	    EEventNodeType::IncludeEvent,    EEventNodeType::Return,
	};

	struct FTypeBits
	{
		uint64 Words[(EventNodeTypeCount + 63) / 64] = {};

		constexpr FTypeBits()
		{
			for (const EEventNodeType Type : TypesWithRules)
			{
				Words[static_cast<uint32>(Type) / 64] |= uint64(1) << (static_cast<uint32>(Type) % 64);
			}
		}
		constexpr bool Has(uint32 Type) const
		{
			return Type < EventNodeTypeCount && (Words[Type / 64] >> (Type % 64) & 1) != 0;
		}
	};
	constexpr FTypeBits RuledTypes;

	// Called for the types of RuledTypes only.
	void ApplyNodeRules(FEventDefinition& Definition, FEventNode& Node, uint32 Index, uint32 ReturnLink,
	                    FIncludeList& Includes)
	{
		// The flags read from the records of their node types join here as those types are read.
		switch (Node.GetType())
		{
		case EEventNodeType::AddEventNPC:
			Definition.SpawnsVisuals |= Node.Get<FAddEventNPCNode>().SpawnModel != 0;
			break;
		case EEventNodeType::AddProp:
			Definition.SpawnsVisuals = true;
			break;
		case EEventNodeType::SetVisualState:
			Definition.MovesWagon |= Node.Get<FSetVisualStateNode>().Type == uint32(EVisualStateValue::Moving);
			break;
		case EEventNodeType::StartQuest:
			Definition.StartsQuest = true;
			break;
		case EEventNodeType::ReportHuntingMinigameStats:
			Definition.CountsHuntingStats |= Node.Get<FReportHuntingMinigameStatsNode>().CountsTowardsStats != 0;
			break;
		case EEventNodeType::FishingMinigame:
			Definition.HasFishingMinigame = true;
			Definition.RunsStandaloneMinigame |= Node.Get<FFishingMinigameNode>().RunAsStandalone != 0;
			break;
		case EEventNodeType::HuntingMinigame:
			Definition.RunsStandaloneMinigame |= Node.Get<FHuntingMinigameNode>().RunAsStandalone != 0;
			break;
		case EEventNodeType::RaftBegin:
			Definition.RunsStandaloneMinigame |= Node.Get<FRaftBeginNode>().RunAsStandalone != 0;
			break;
		case EEventNodeType::IncludeEvent:
			Includes.Entries.push_back({Index, Includes.Current});
			break;
		case EEventNodeType::Return:
			Node.Next = ReturnLink;
			break;
		default:
			// A type given a rule above must be among TypesWithRules.
			break;
		}
	}

	// AsRead, when given, receives the nodes as read (before the rules above) and their keys.
	bool ReadEventNodes(FEventLoadContext& Context, const FEventJson& Object, FEventDefinition& Definition,
	                    uint32 ReturnLink, FIncludeList& Includes, uint32& OutStart,
	                    FEventIncludeCopies::FRead* AsRead = nullptr)
	{
		std::vector<FEventNode>& Pool = Context.Database->Nodes;
		const FEventJson* Nodes = FindEventMember(Object, "Nodes");
		if (Nodes == nullptr || (Nodes->IsObject() && Nodes->MemberCount() == 0))
		{
			Context.NodeKeys.Reset(0);
		}
		else
		{
			if (!Nodes->IsObject())
			{
				Context.Fail("Nodes is not an object");
				return false;
			}
			const uint32 Base = static_cast<uint32>(Pool.size());
			uint32 Position = 0;
			bool bKeysRepeat = false;
			Context.NodeKeys.Reset(Nodes->MemberCount());
			for (const auto& Member : Nodes->GetObject())
			{
				if (!Member.name.IsString())
				{
					Context.Fail("Nodes key is not a string");
					return false;
				}
				bKeysRepeat = !Context.NodeKeys.Set(Text(Member.name), Base + Position++) || bKeysRepeat;
			}
			FEventMemberScope NodesScope(Context, "Nodes");
			Context.GraphNodes = bKeysRepeat ? nullptr : Nodes;
			Context.GraphBase = Base;
			Context.NextPosition = 0;
			for (const auto& Member : Nodes->GetObject())
			{
				// Read where it will stand: a node's readers append side records, never nodes.
				const uint32 Index = static_cast<uint32>(Pool.size());
				++Context.NextPosition;
				FEventNode& Node = Pool.emplace_back();
				if (!ReadEventNode(Context, Member.name, Member.value, Node))
				{
					Context.GraphNodes = nullptr;
					Pool.pop_back();
					Context.Fail("Nodes read failure:" + std::string(Text(Member.name)));
					return false;
				}
				if (AsRead != nullptr)
				{
					AsRead->Nodes.push_back(Node);
					AsRead->Keys.push_back(Text(Member.name));
				}
				if (RuledTypes.Has(Node.Type))
				{
					ApplyNodeRules(Definition, Node, Index, ReturnLink, Includes);
				}
				if (Context.Options != nullptr && Context.Options->NodeKeys != nullptr)
				{
					Context.Options->NodeKeys->emplace_back(Text(Member.name));
				}
			}
			Context.GraphNodes = nullptr;
		}
		if (FindEventMember(Object, "StartNode") != nullptr &&
		    !ReadEventNodeLink(Context, Object, "StartNode", OutStart))
		{
			Context.Fail("Start node read failure");
			return false;
		}
		return true;
	}

	// The chain of scripts that leads to the include of entry Index, outermost first, ending with the one it names.
	std::vector<uint32> IncludeChain(const FEventLoadContext& Context, const FIncludeList& Includes, int32 Index)
	{
		std::vector<uint32> Chain;
		for (int32 At = Index; At >= 0; At = Includes.Entries[At].Parent)
		{
			Chain.push_back(Context.Database->Nodes[Includes.Entries[At].Node].Get<FIncludeEventNode>().Event);
		}
		Chain.push_back(Context.EventId);
		std::reverse(Chain.begin(), Chain.end());
		return Chain;
	}

	// Whether the script entry Index names stands earlier in its chain: the event itself or an include around it.
	bool IncludesItself(const FEventLoadContext& Context, const FIncludeList& Includes, int32 Index, uint32 Row)
	{
		if (Row == Context.EventId)
		{
			return true;
		}
		for (int32 At = Includes.Entries[Index].Parent; At >= 0; At = Includes.Entries[At].Parent)
		{
			if (Context.Database->Nodes[Includes.Entries[At].Node].Get<FIncludeEventNode>().Event == Row)
			{
				return true;
			}
		}
		return false;
	}

	bool ResolveIncludes(FEventLoadContext& Context, FEventDefinition& Definition, FIncludeList& Includes)
	{
		const GameDB& Db = *Context.Db;
		// An include's names resolve against the event's quest and locals (EventIncludeCopies.h), known by their
		// interned names only while no text of the event holds a NUL.
		const bool bMayCopy = !Context.bStringsMayHoldNul &&
		                      (Context.Options == nullptr || Context.Options->bCopyIncludes);
		const size_t NodesBefore = Context.Database->Nodes.size();
		const size_t CodeBefore = Context.Database->FunctionCode.size();
		for (size_t Index = 0; Index < Includes.Entries.size(); ++Index)
		{
			const uint32 NodeIndex = Includes.Entries[Index].Node;
			const uint32 Row = Context.Database->Nodes[NodeIndex].Get<FIncludeEventNode>().Event;
			// A view of the row's key (the row always stands in the table: the node's reader found it there).
			const std::string KeyText = Row < Db.GeneratedEventScripts.size() ? std::string() : ScriptKey(Db, Row);
			const std::string_view Key =
			    Row < Db.GeneratedEventScripts.size() ? std::string_view(Db.GeneratedEventScripts[Row].Name) : KeyText;
			// Checked before each splice, so the pool passes a bound by one include's worth at most.
			if (Context.Database->Nodes.size() - NodesBefore > MaxEventIncludeNodes ||
			    Context.Database->FunctionCode.size() - CodeBefore > MaxEventIncludeCodeWords)
			{
				Context.Fail("Include Event expansion passes " + std::to_string(MaxEventIncludeNodes) + " nodes or " +
				             std::to_string(MaxEventIncludeCodeWords) + " function code words, at " + std::string(Key) +
				             " (" + std::to_string(Index) + " includes spliced)");
				return false;
			}

			const auto Found = Context.Database->IncludeTexts.find(Row);
			if (Found == Context.Database->IncludeTexts.end())
			{
				Context.Fail("Include Event not supplied: " + std::string(Key));
				return false;
			}

			// A script spliced into itself, directly or through others, would be copied without end.
			if (IncludesItself(Context, Includes, static_cast<int32>(Index), Row))
			{
				const std::vector<uint32> Chain = IncludeChain(Context, Includes, static_cast<int32>(Index));
				std::string Path;
				for (uint32 Link : Chain)
				{
					Path += (Path.empty() ? "" : " > ") + ScriptKey(Db, Link);
				}
				Context.Fail("Include Event includes itself: " + std::string(Key) + " (" + Path + ")");
				return false;
			}

			FEventLoadCaches::FEntry& Include = ParsedInclude(*Context.Database, Row, Found->second);
			const rapidjson::Document& Document = Include.Document;
			// From here on the script's strings may come from this include's document as well.
			Context.bStringsMayHoldNul = Context.bStringsMayHoldNul || Include.bStringsHoldNul;
			if (Document.HasParseError())
			{
				Context.Fail("Json parse error in event include at " + std::to_string(Document.GetErrorOffset()));
				return false;
			}
			if (!Document.IsObject())
			{
				Context.Fail("Json root is not an object");
				return false;
			}
			const uint32 After = Context.Database->Nodes[NodeIndex].Next;
			uint32 Start = After;
			Includes.Current = static_cast<int32>(Index);
			FEventMemberScope Scope(Context, Key);
			FEventIncludeCopies& Copies = Include.Copies;
			if (bMayCopy && Copies.CanCopy(Db, Context.Quest, Definition.Locals))
			{
				std::vector<FEventNode>& Nodes = Context.Database->Nodes;
				const uint32 First = static_cast<uint32>(Nodes.size());
				Start = Copies.Copy(*Context.Database, After);
				if (Context.Options != nullptr && Context.Options->CopiedIncludes != nullptr)
				{
					++*Context.Options->CopiedIncludes;
				}
				// The types from the learnt nodes the copy was just made from: a narrow load of the copy would wait
				// for the wide stores that wrote it.
				const std::vector<FEventNode>& Learnt = Copies.Nodes();
				for (uint32 At = 0; At < Learnt.size(); ++At)
				{
					if (RuledTypes.Has(Learnt[At].Type))
					{
						ApplyNodeRules(Definition, Nodes[First + At], First + At, After, Includes);
					}
				}
				if (Context.Options != nullptr && Context.Options->NodeKeys != nullptr)
				{
					Context.Options->NodeKeys->insert(Context.Options->NodeKeys->end(), Copies.Keys().begin(),
					                                  Copies.Keys().end());
				}
			}
			else
			{
				FEventIncludeCopies::FRead Read;
				FEventIncludeCopies::FRead* AsRead =
				    bMayCopy && Copies.BeginRead(Db, Context.Quest, Definition.Locals) ? &Read : nullptr;
				Read.Begin = FEventIncludeCopies::Mark(*Context.Database);
				const size_t ErrorSize = Context.ErrorText->size();
				const uint32 Warnings = Context.WarningCount;
				if (!ReadEventNodes(Context, Document, Definition, After, Includes, Start, AsRead))
				{
					Context.Fail("Include Event has node read error: " + std::string(Key));
					return false;
				}
				if (AsRead != nullptr)
				{
					Read.End = FEventIncludeCopies::Mark(*Context.Database);
					Read.bStartGiven = FindEventMember(Document, "StartNode") != nullptr;
					Read.Start = Start;
					Copies.EndRead(*Context.Database, std::move(Read),
					               Context.ErrorText->size() != ErrorSize || Context.WarningCount != Warnings);
				}
			}
			Context.Database->Nodes[NodeIndex].Next = Start;
		}
		return true;
	}

	bool ReadStatusEntry(FEventLoadContext& Context, const FEventJson& Info, const char* Member, uint32& OutEntry)
	{
		if (!Info.IsObject())
		{
			// Walking a value of another type would read what is not there.
			Context.Fail(std::string(Member) + " is not an object");
			return false;
		}
		if (FindEventMember(Info, "UpdateStatusEntry") != nullptr &&
		    !ReadEventNodeLink(Context, Info, "UpdateStatusEntry", OutEntry))
		{
			Context.Fail("Start node read failure");
			return false;
		}
		return true;
	}

	bool ReadExpressionMember(FEventLoadContext& Context, const FEventJson& Root, const char* Member, uint32& Out,
	                          const char* FailMessage)
	{
		const FEventJson* Value = FindEventMember(Root, Member);
		if (Value == nullptr)
		{
			return true;
		}
		FEventMemberScope Scope(Context, Member);
		if (!ResolveEventVariable(Context, *Value, Out))
		{
			Context.Fail(FailMessage);
			return false;
		}
		return true;
	}

	bool ReadStringMember(FEventLoadContext& Context, const FEventJson& Root, const char* Member, uint32& Out)
	{
		const FEventJson* Value = FindEventMember(Root, Member);
		if (Value == nullptr)
		{
			return true;
		}
		if (!Value->IsString())
		{
			Context.Fail(std::string(Member) + " is not a string");
			return false;
		}
		Out = InternEventString(Context, *Value);
		return true;
	}
} // namespace

bool ReadEventDefinition(FEventLoadContext& Context, const FEventJson& Root, FEventDefinition& Definition)
{
	const GameDB& Db = *Context.Db;

	Definition.Quest = Context.Quest = static_cast<uint32>(Db.GlobalNulls.Quest);
	if (const FEventJson* Quest = FindEventMember(Root, "Quest"))
	{
		if (!Quest->IsString())
		{
			Context.Fail("Quest is not a string");
			return false;
		}
		if (!FindKey(Context, &FindQuestsRowIndex, *Quest, Definition.Quest))
		{
			Context.Fail("Couldn't find the Quest: " + std::string(Text(*Quest)));
			return false;
		}
		Context.Quest = Definition.Quest;
	}

	if (!ReadStringMember(Context, Root, "Title", Definition.Title))
	{
		return false;
	}

	Definition.Style = static_cast<uint32>(Db.GlobalDefaults.EventStyle);
	if (const FEventJson* Style = FindEventMember(Root, "Style"))
	{
		if (!Style->IsString())
		{
			Context.Fail("Style is not a string");
			return false;
		}
		if (!FindKey(Context, &FindEventStylesRowIndex, *Style, Definition.Style))
		{
			Context.Fail("Couldn't find the Style: " + std::string(Text(*Style)));
			return false;
		}
	}

	if (!ReadStringMember(Context, Root, "VisualScriptName", Definition.VisualScriptName))
	{
		return false;
	}

	// Before the locals: these two cannot name them.
	if (!ReadExpressionMember(Context, Root, "TriggerCondition", Definition.TriggerCondition,
	                          "Failure to function for TriggerCondition") ||
	    !ReadExpressionMember(Context, Root, "IsImportantTalk", Definition.IsImportantTalk,
	                          "Failure to function for IsImportantTalk"))
	{
		return false;
	}

	if (const FEventJson* Tags = FindEventMember(Root, "Tags"))
	{
		if (!Tags->IsArray())
		{
			Context.Fail("Invalid \"Tags\" entry in Event definition: Expected array");
			return false;
		}
		for (const FEventJson& Tag : Tags->GetArray())
		{
			if (!Tag.IsString())
			{
				Context.Fail("Invalid \"Tags\" entry item in Event definition: Expected string");
				return false;
			}
			uint32 Row = 0;
			if (!FindKey(Context, &FindEventTagsRowIndex, Tag, Row))
			{
				Context.Fail("Unknown value for 'Tags' entry");
				return false;
			}
			Definition.Tags.push_back(Row);
		}
		std::sort(Definition.Tags.begin(), Definition.Tags.end());
	}

	Definition.AllowItemUsage = ReadEventBool(Root, "AllowItemUsage", true);
	if (Definition.AllowItemUsage)
	{
		if (const FEventJson* Items = FindEventMember(Root, "NoUseItems"))
		{
			if (!Items->IsArray())
			{
				Context.Fail("Invalid \"NoUseItems\" entry in Event definition: Expected array");
				return false;
			}
			for (const FEventJson& Item : Items->GetArray())
			{
				uint32 Row = 0;
				if (!FindKey(Context, &FindItemsRowIndex, Item, Row))
				{
					Context.Fail("Invalid \"NoUseItems\" entry item in Event definition: Expected valid item string");
					return false;
				}
				Definition.NoUseItems.push_back(Row);
			}
		}
	}

	if (const FEventJson* Whitelist = FindEventMember(Root, "ScenarioTypeWhitelist"))
	{
		if (!ReadScenarioTypeSet(Context, *Whitelist, Definition.ScenarioTypeWhitelist))
		{
			Context.Fail("Failed to load \"ScenarioTypeWhitelist\"");
			return false;
		}
	}

	if (const FEventJson* Locals = FindEventMember(Root, "Locals"))
	{
		if (!Locals->IsObject())
		{
			Context.Fail("Locals is not an object");
			return false;
		}
		FEventMemberScope LocalsScope(Context, "Locals");
		Definition.Locals.reserve(Locals->MemberCount());
		for (const auto& Local : Locals->GetObject())
		{
			if (!Local.name.IsString())
			{
				Context.Fail("Local key is not a string");
				return false;
			}
			const std::string_view Name = Text(Local.name);
			uint32 Initial = 0;
			FEventMemberScope Scope(Context, Name);
			if (!ResolveEventVariable(Context, Local.value, Initial))
			{
				Context.Fail("Failure to create local data for " + std::string(Name));
				return false;
			}
			Context.LocalNames.Set(Name, static_cast<uint32>(Definition.Locals.size()));
			Definition.Locals.push_back({InternEventString(Context, Local.name), Initial});
		}
	}

	FIncludeList Includes;
	if (!ReadEventNodes(Context, Root, Definition, 0, Includes, Definition.StartNode))
	{
		return false;
	}

	if (const FEventJson* Challenge = FindEventMember(Root, "ChallengeInfo"))
	{
		Definition.Specialization = 1;
		if (!ReadStatusEntry(Context, *Challenge, "ChallengeInfo", Definition.ChallengeUpdateStatusEntry))
		{
			return false;
		}
	}
	if (const FEventJson* Scenario = FindEventMember(Root, "ScenarioInfo"))
	{
		if (Definition.Specialization != 0)
		{
			Context.Fail("Multiple event specialization types defined");
			return false;
		}
		Definition.Specialization = 2;
		if (!ReadStatusEntry(Context, *Scenario, "ScenarioInfo", Definition.ScenarioUpdateStatusEntry))
		{
			return false;
		}
	}

	return ResolveIncludes(Context, Definition, Includes);
}

namespace
{
	FEventLoadCaches::FPoolSizes PoolSizes(const FEventDatabase& Database)
	{
		return {{Database.Nodes.size(), Database.FunctionCode.size(), Database.FormatTexts.size(),
		         Database.MenuOptions.size()}};
	}

	template <typename TPool>
	void ReserveAsPredicted(TPool& Pool, size_t Predicted, size_t Spare)
	{
		// More than the scripts so far predict: scripts differ, and falling short by a little would copy the whole
		// pool once more later, when it is large. A pool whose room covers the prediction already is left as it is.
		if (Predicted > Pool.capacity())
		{
			Pool.reserve(Predicted + Spare);
		}
	}

	// Start-up loads every script of the table in turn. Once a small share of them is in, the pools are sized for
	// the whole table as the scripts so far predict, so that they are not copied again at every doubling (a wrong
	// guess only means growing as before; room never written takes no memory). Include scripts (whose texts are in
	// IncludeTexts) are mostly short and their keys sort together, often first: their rows and the others predict
	// apart, each for the rows of its kind still to come, and the guess is made again each time the count of the
	// others doubles, up to half of them.
	void ReservePoolsForTheRest(FEventDatabase& Database, const GameDB& Db, FEventLoadCaches& Caches, uint32 EventId,
	                            const FEventLoadCaches::FPoolSizes& Before)
	{
		const bool bInclude = Database.IncludeTexts.find(EventId) != Database.IncludeTexts.end();
		FEventLoadCaches::FPoolGrowth& Growth = bInclude ? Caches.IncludeRows : Caches.EventRows;
		const FEventLoadCaches::FPoolSizes After = PoolSizes(Database);
		++Growth.Scripts;
		for (size_t Pool = 0; Pool < FEventLoadCaches::PoolCount; ++Pool)
		{
			Growth.Added[Pool] += After.Sizes[Pool] - Before.Sizes[Pool];
		}
		const size_t Total = Db.GeneratedEventScripts.size();
		const size_t Includes = std::min(Database.IncludeTexts.size(), Total);
		const size_t Events = Total - Includes;
		const FEventLoadCaches::FPoolGrowth& Others = Caches.EventRows;
		const size_t First = std::max<size_t>(16, Events / 32);
		if (bInclude || Others.Scripts < First || Others.Scripts > Events / 2 || Others.Scripts % First != 0 ||
		    ((Others.Scripts / First) & (Others.Scripts / First - 1)) != 0)
		{
			return;
		}
		const size_t EventsLeft = Events - Others.Scripts;
		const size_t IncludesLeft = Includes - std::min(Includes, Caches.IncludeRows.Scripts);
		size_t Predicted[FEventLoadCaches::PoolCount] = {};
		size_t Spare[FEventLoadCaches::PoolCount] = {};
		for (size_t Pool = 0; Pool < FEventLoadCaches::PoolCount; ++Pool)
		{
			const size_t PerEvent = Others.Added[Pool] / Others.Scripts;
			const size_t PerInclude =
			    Caches.IncludeRows.Scripts != 0 ? Caches.IncludeRows.Added[Pool] / Caches.IncludeRows.Scripts : PerEvent;
			Predicted[Pool] = After.Sizes[Pool] + PerEvent * EventsLeft + PerInclude * IncludesLeft;
		}
		// The first guess, from the fewest scripts, is the least sure and copies the least: half as much again to
		// spare. Later ones, an eighth.
		const bool bFirst = Others.Scripts == First;
		for (size_t Pool = 0; Pool < FEventLoadCaches::PoolCount; ++Pool)
		{
			Spare[Pool] = Predicted[Pool] / (bFirst ? 2 : 8);
		}
		ReserveAsPredicted(Database.Nodes, Predicted[0], Spare[0]);
		ReserveAsPredicted(Database.FunctionCode, Predicted[1], Spare[1]);
		ReserveAsPredicted(Database.FormatTexts, Predicted[2], Spare[2]);
		ReserveAsPredicted(Database.MenuOptions, Predicted[3], Spare[3]);
		Database.Events.reserve(Total);
	}
} // namespace

bool LoadEventDefinitionFromJson(FEventDatabase& Database, uint32 EventId, const char* Text, const GameDB& Db,
                                 std::string& ErrorText, const FEventLoadOptions& Options)
{
	// A script's document mostly fits this first block, so that loading one touches no fresh memory for it.
	alignas(4096) char FirstBlock[32 * 1024];
	rapidjson::MemoryPoolAllocator<> Pool(FirstBlock, sizeof(FirstBlock));
	// Room on the parser's stack for a script's largest object at once (it holds an object's members until its end),
	// so that it is not grown a little at a time.
	rapidjson::Document Document(&Pool, 16 * 1024);
	std::unique_ptr<char[]> Strings;
	bool bStringsHoldNul = true;
	// Iterative: no nesting can exhaust the stack.
	ParseGameDBText(Document, Text, Strings, &bStringsHoldNul);
	if (Document.HasParseError())
	{
		ErrorText += "Json parse error in event database at " + std::to_string(Document.GetErrorOffset());
		return false;
	}
	if (!Document.IsObject())
	{
		ErrorText += "Json root is not an object";
		return false;
	}
	FEventLoadContext Context;
	Context.ErrorText = &ErrorText;
	Context.Database = &Database;
	Context.Db = &Db;
	Context.EventId = EventId;
	Context.Options = &Options;
	Context.bStringsMayHoldNul = bStringsHoldNul;
	if (!Database.LoadCaches)
	{
		Database.LoadCaches = std::make_shared<FEventLoadCaches>();
	}
	FEventLoadCaches& Caches = *Database.LoadCaches;
	Caches.Lookups.UseDb(&Db);
	Context.Lookups = &Caches.Lookups;
	std::swap(Context.NodeKeys, Caches.NodeKeys);
	std::swap(Context.LocalNames, Caches.LocalNames);
	std::swap(Context.Member, Caches.Member);
	Context.LocalNames.Reset(0);
	Context.Member.clear();
	FEventDefinition Definition;
	const FEventLoadCaches::FPoolSizes Before = PoolSizes(Database);
	const bool bRead = ReadEventDefinition(Context, Document, Definition);
	std::swap(Context.NodeKeys, Caches.NodeKeys);
	std::swap(Context.LocalNames, Caches.LocalNames);
	std::swap(Context.Member, Caches.Member);
	if (!bRead)
	{
		return false;
	}
	Definition.Id = EventId;
	Database.Events.push_back(std::move(Definition));
	ReservePoolsForTheRest(Database, Db, Caches, EventId, Before);
	return true;
}
