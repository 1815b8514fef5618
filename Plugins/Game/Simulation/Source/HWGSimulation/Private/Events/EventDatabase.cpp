#include "Events/EventDatabase.h"

#include "Events/EventFunctionCodes.h"

#include "EventBytes.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <tuple>
#include <utility>

FEventDatabase::FEventDatabase()
{
	// Integer 0 at index 0 and Integer 1 at index 2: a function index left 0 is false, 2 is true.
	FunctionCode = {static_cast<uint32>(EEventFunctionCode::Integer), 0, static_cast<uint32>(EEventFunctionCode::Integer),
	                1};
	// Node 0 belongs to no script, so a link of 0 means none.
	Nodes.emplace_back();
	Strings.emplace_back();
}

uint64 FEventDatabase::FindEventIndex(uint32 EventId) const
{
	// A complete load stores event k at position k.
	if (EventId < Events.size() && Events[EventId].Id == EventId)
	{
		return EventId;
	}
	for (size_t Index = 0; Index < Events.size(); ++Index)
	{
		if (Events[Index].Id == EventId)
		{
			return Index;
		}
	}
	return NoEvent;
}

uint64 FEventStringIndex::Hash(std::string_view Text)
{
	// Eight bytes at a time, multiplied and folded: the texts are keys and positions, mostly short. The last word
	// overlaps the one before when the length is no multiple of eight, and a text shorter than eight is read as two
	// words of four that overlap: loads of a fixed width, with no call to copy the tail.
	constexpr uint64 Multiplier = 0x9E3779B97F4A7C15ull;
	const char* Data = Text.data();
	const size_t Size = Text.size();
	uint64 Value = Size * Multiplier;
	const auto Mix = [&Value](uint64 Word)
	{
		Value = (Value ^ Word) * Multiplier;
		Value ^= Value >> 29;
	};
	if (Size >= 8)
	{
		uint64 Word = 0;
		for (size_t At = 0; At + 8 < Size; At += 8)
		{
			std::memcpy(&Word, Data + At, 8);
			Mix(Word);
		}
		std::memcpy(&Word, Data + Size - 8, 8);
		Mix(Word);
	}
	else if (Size >= 4)
	{
		uint32 First = 0;
		uint32 Last = 0;
		std::memcpy(&First, Data, 4);
		std::memcpy(&Last, Data + Size - 4, 4);
		Mix(uint64(First) << 32 | Last);
	}
	else if (Size != 0)
	{
		Mix(uint64(static_cast<uint8>(Data[0])) | uint64(static_cast<uint8>(Data[Size / 2])) << 8 |
		    uint64(static_cast<uint8>(Data[Size - 1])) << 16);
	}
	// Slots are chosen by the low bits and tags are the high ones, so every bit must depend on every byte: texts
	// that differ only in their last bytes (numbered keys) would otherwise share a few slots and probe long runs.
	Value ^= Value >> 33;
	Value *= 0xFF51AFD7ED558CCDull;
	Value ^= Value >> 33;
	Value *= 0xC4CEB9FE1A85EC53ull;
	Value ^= Value >> 33;
	return Value;
}

uint32 FEventStringIndex::Find(std::string_view Text, uint64 TextHash, const std::vector<std::string>& Strings) const
{
	if (Slots.empty())
	{
		return 0;
	}
	const size_t Mask = Slots.size() - 1;
	const uint32 Tag = static_cast<uint32>(TextHash >> 32);
	for (size_t At = TextHash & Mask;; At = (At + 1) & Mask)
	{
		const FSlot& Slot = Slots[At];
		if (Slot.Index == 0)
		{
			return 0;
		}
		if (Slot.Tag == Tag)
		{
			const std::string& Known = Strings[Slot.Index];
			if (Known.size() == Text.size() && EventSameBytes(Known.data(), Text.data(), Text.size()))
			{
				return Slot.Index;
			}
		}
	}
}

void FEventStringIndex::Add(uint32 Index, uint64 TextHash, const std::vector<std::string>& Strings)
{
	if ((Used + 1) * 4 > Slots.size() * 3)
	{
		const std::vector<FSlot> Old = std::exchange(Slots, std::vector<FSlot>(std::max<size_t>(Slots.size() * 2, 1024)));
		Used = 0;
		for (const FSlot& Slot : Old)
		{
			if (Slot.Index != 0)
			{
				Add(Slot.Index, Hash(Strings[Slot.Index]), Strings);
			}
		}
	}
	const size_t Mask = Slots.size() - 1;
	size_t At = TextHash & Mask;
	while (Slots[At].Index != 0)
	{
		At = (At + 1) & Mask;
	}
	Slots[At] = {static_cast<uint32>(TextHash >> 32), Index};
	++Used;
}

void FEventStringIndex::clear()
{
	Slots = {};
	Used = 0;
}

uint32 InternEventString(FEventDatabase& Database, const char* Text)
{
	return Text != nullptr ? InternEventString(Database, std::string_view(Text)) : 0;
}

uint32 InternEventString(FEventDatabase& Database, std::string_view Text)
{
	if (Text.empty())
	{
		return 0;
	}
	// Most texts are met again (positions, keys of texts): those are found without making a string.
	const uint64 TextHash = FEventStringIndex::Hash(Text);
	if (const uint32 Found = Database.StringLookup.Find(Text, TextHash, Database.Strings); Found != 0)
	{
		return Found;
	}
	const uint32 Index = static_cast<uint32>(Database.Strings.size());
	Database.Strings.emplace_back(Text);
	Database.StringLookup.Add(Index, TextHash, Database.Strings);
	return Index;
}

void ClearEventScriptCaches(FEventDatabase& Database)
{
	Database.IncludeTexts.clear();
	Database.StringLookup.clear();
	Database.LoadCaches.reset();
}

namespace
{
	// Appends "<What> <At>" when the two differ and nothing differed before.
	template <typename T>
	void Compare(std::string& Out, const T& A, const T& B, const char* What, size_t At)
	{
		if (Out.empty() && !(A == B))
		{
			Out = std::string(What) + " " + std::to_string(At);
		}
	}

	template <typename T, typename TSame>
	void CompareLists(std::string& Out, const std::vector<T>& A, const std::vector<T>& B, const char* What, TSame Same)
	{
		Compare(Out, A.size(), B.size(), What, std::max(A.size(), B.size()));
		for (size_t At = 0; Out.empty() && At < A.size() && At < B.size(); ++At)
		{
			Compare(Out, Same(A[At], B[At]), true, What, At);
		}
	}

	// The two fields of each record of a list, as pairs that compare as a whole.
	template <typename T, typename TFirst, typename TSecond>
	std::vector<std::pair<uint32, uint32>> FieldPairs(const std::vector<T>& List, TFirst T::*First, TSecond T::*Second)
	{
		std::vector<std::pair<uint32, uint32>> Out;
		for (const T& Record : List)
		{
			Out.emplace_back(Record.*First, Record.*Second);
		}
		return Out;
	}

	bool SameNode(const FEventNode& A, const FEventNode& B)
	{
		if (A.Type != B.Type || A.Next != B.Next)
		{
			return false;
		}
		uint32 Count = 0;
		const FEventRecordField* Fields = EventNodeFields(A.Type, Count);
		for (uint32 At = 0; At < Count; ++At)
		{
			if (std::memcmp(A.Payload + Fields[At].Offset, B.Payload + Fields[At].Offset, Fields[At].Size) != 0)
			{
				return false;
			}
		}
		return true;
	}
} // namespace

std::string EventDatabaseDifference(const FEventDatabase& A, const FEventDatabase& B)
{
	std::string Out;
	CompareLists(Out, A.Nodes, B.Nodes, "node", &SameNode);
	CompareLists(Out, A.FunctionCode, B.FunctionCode, "function code word", std::equal_to<>());
	CompareLists(Out, A.Strings, B.Strings, "string", std::equal_to<>());
	CompareLists(Out, A.FormatTexts, B.FormatTexts, "formatted text",
	             [](const FFormatTextDef& X, const FFormatTextDef& Y)
	             {
		             return X.String == Y.String && X.Italics == Y.Italics &&
		                    FieldPairs(X.Params, &FFormatTextParam::Type, &FFormatTextParam::Value) ==
		                        FieldPairs(Y.Params, &FFormatTextParam::Type, &FFormatTextParam::Value);
	             });
	CompareLists(
	    Out, A.MenuOptions, B.MenuOptions, "menu option",
	    [](const FEventMenuOption& X, const FEventMenuOption& Y)
	    {
		    return std::tie(X.Type, X.Condition, X.NextNode, X.DisplayIfDisabled, X.IsHuntingMinigame, X.Text, X.Timer,
		                    X.IgnoreDisableEventTimers, X.Character, X.VariableName, X.bHasStatType, X.StatType) ==
		           std::tie(Y.Type, Y.Condition, Y.NextNode, Y.DisplayIfDisabled, Y.IsHuntingMinigame, Y.Text, Y.Timer,
		                    Y.IgnoreDisableEventTimers, Y.Character, Y.VariableName, Y.bHasStatType, Y.StatType);
	    });
	CompareLists(Out, A.SwitchCases, B.SwitchCases, "switch case",
	             [](const FEventSwitchCase& X, const FEventSwitchCase& Y)
	             { return X.Value == Y.Value && X.Link == Y.Link; });
	CompareLists(Out, A.InventoryChanges, B.InventoryChanges, "inventory change",
	             [](const FEventInventoryChange& X, const FEventInventoryChange& Y)
	             { return X.Item == Y.Item && X.Count == Y.Count && X.Update == Y.Update; });
	CompareLists(Out, A.Events, B.Events, "event",
	             [](const FEventDefinition& X, const FEventDefinition& Y)
	             {
		             return std::tie(X.Quest, X.Title, X.Style, X.Id, X.VisualScriptName, X.TriggerCondition,
		                             X.IsImportantTalk, X.Tags, X.AllowItemUsage, X.NoUseItems, X.ScenarioTypeWhitelist,
		                             X.StartNode, X.Specialization, X.ChallengeUpdateStatusEntry,
		                             X.ScenarioUpdateStatusEntry, X.SpawnsVisuals, X.MovesWagon, X.CountsHuntingStats,
		                             X.HasFishingMinigame, X.StartsQuest, X.RunsStandaloneMinigame) ==
		                        std::tie(Y.Quest, Y.Title, Y.Style, Y.Id, Y.VisualScriptName, Y.TriggerCondition,
		                                 Y.IsImportantTalk, Y.Tags, Y.AllowItemUsage, Y.NoUseItems,
		                                 Y.ScenarioTypeWhitelist, Y.StartNode, Y.Specialization,
		                                 Y.ChallengeUpdateStatusEntry, Y.ScenarioUpdateStatusEntry, Y.SpawnsVisuals,
		                                 Y.MovesWagon, Y.CountsHuntingStats, Y.HasFishingMinigame, Y.StartsQuest,
		                                 Y.RunsStandaloneMinigame) &&
		                    FieldPairs(X.Locals, &FEventLocal::Name, &FEventLocal::InitialValue) ==
		                        FieldPairs(Y.Locals, &FEventLocal::Name, &FEventLocal::InitialValue);
	             });
	return Out;
}
