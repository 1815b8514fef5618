#include "EventIncludeCopies.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <span>

namespace
{
	using FMarks = FEventIncludeCopies::FMarks;
	using FRead = FEventIncludeCopies::FRead;

	// The pools, in FMarks order.
	enum EPool : uint8
	{
		NodePool,
		CodePool,
		TextPool,
		OptionPool,
		CasePool,
		ChangePool,
	};

	constexpr int NoPool = -1;

	// A field of a record and, when it is an index, the pool it points into. Where that is known the comparison
	// need not tell it from how the pools moved, which it cannot when two pools moved alike.
	struct FField
	{
		uint16 Offset;
		uint8 Size;
		int8 Pool = NoPool;
		bool bFirst = false; // where a run of records of Pool begins: its pool's size when the run is empty
	};

#define TREKWOOD_COPY_FIELD(Record, Member, ...)                                                                       \
	FField                                                                                                             \
	{                                                                                                                  \
		offsetof(Record, Member), sizeof(Record::Member), __VA_ARGS__                                                  \
	}
	// The side records are few and known: every index field is named, every other field must be the same.
	constexpr FField OptionFields[] = {
	    TREKWOOD_COPY_FIELD(FEventMenuOption, Type),
	    TREKWOOD_COPY_FIELD(FEventMenuOption, Condition, CodePool),
	    TREKWOOD_COPY_FIELD(FEventMenuOption, NextNode, NodePool),
	    TREKWOOD_COPY_FIELD(FEventMenuOption, DisplayIfDisabled),
	    TREKWOOD_COPY_FIELD(FEventMenuOption, IsHuntingMinigame),
	    TREKWOOD_COPY_FIELD(FEventMenuOption, Text, TextPool),
	    TREKWOOD_COPY_FIELD(FEventMenuOption, Timer, CodePool),
	    TREKWOOD_COPY_FIELD(FEventMenuOption, IgnoreDisableEventTimers),
	    TREKWOOD_COPY_FIELD(FEventMenuOption, Character, CodePool),
	    TREKWOOD_COPY_FIELD(FEventMenuOption, VariableName),
	    TREKWOOD_COPY_FIELD(FEventMenuOption, bHasStatType),
	    TREKWOOD_COPY_FIELD(FEventMenuOption, StatType),
	};
	constexpr FField CaseFields[] = {
	    TREKWOOD_COPY_FIELD(FEventSwitchCase, Value),
	    TREKWOOD_COPY_FIELD(FEventSwitchCase, Link, NodePool),
	};
	constexpr FField ChangeFields[] = {
	    TREKWOOD_COPY_FIELD(FEventInventoryChange, Item),
	    TREKWOOD_COPY_FIELD(FEventInventoryChange, Count, CodePool),
	    TREKWOOD_COPY_FIELD(FEventInventoryChange, Update),
	};

	// The node fields that begin a run of side records: menu options, switch cases and inventory changes move
	// alike whenever only one include writes them.
	struct FRunField
	{
		EEventNodeType Type;
		FField Field;
	};
	constexpr FRunField RunFields[] = {
	    {EEventNodeType::MenuSelect, TREKWOOD_COPY_FIELD(FMenuSelectNode, FirstOption, OptionPool, true)},
	    {EEventNodeType::Switch, TREKWOOD_COPY_FIELD(FSwitchNode, FirstCase, CasePool, true)},
	    {EEventNodeType::SetInventory, TREKWOOD_COPY_FIELD(FSetInventoryNode, FirstChange, ChangePool, true)},
	};
#undef TREKWOOD_COPY_FIELD

	FField NodeField(uint32 Type, const FEventRecordField& Field)
	{
		for (const FRunField& Run : RunFields)
		{
			if (static_cast<uint32>(Run.Type) == Type && Run.Field.Offset == Field.Offset)
			{
				return Run.Field;
			}
		}
		return {Field.Offset, Field.Size};
	}

	template <typename T>
	void CopyRange(std::vector<T>& Out, const std::vector<T>& Pool, uint32 Begin, uint32 End)
	{
		Out.assign(Pool.begin() + Begin, Pool.begin() + End);
	}

	template <typename T>
	void Append(std::vector<T>& Pool, const std::vector<T>& Records)
	{
		Pool.insert(Pool.end(), Records.begin(), Records.end());
	}

	// The word at Offset of the copy's record, from the learnt record's word: read from the learnt records, not the
	// pool just written, whose wide stores a narrow load would wait for.
	void Shifted(void* Record, const void* From, uint16 Offset, uint32 By)
	{
		uint32 Word = 0;
		std::memcpy(&Word, static_cast<const uint8*>(From) + Offset, 4);
		Word += By;
		std::memcpy(static_cast<uint8*>(Record) + Offset, &Word, 4);
	}

	uint32 WordAt(const void* Record, uint16 Offset)
	{
		uint32 Word = 0;
		std::memcpy(&Word, static_cast<const uint8*>(Record) + Offset, 4);
		return Word;
	}

	// Compares the records of two reads word by word, noting each word that moves with a pool.
	class FLearner
	{
	public:
		FLearner(const FRead& InEarlier, const FRead& InLater, std::vector<FEventIncludeCopies::FMove>& InMoved)
		    : Earlier(InEarlier)
		    , Later(InLater)
		    , Moved(InMoved)
		{
		}

		static constexpr int Same = -1;
		static constexpr int Neither = -2;

		// Whether the earlier word points into the earlier read's own records of Pool (or just past them, for the
		// beginning of a run) and the later word as far into the later read's.
		bool Moves(uint32 EarlierWord, uint32 LaterWord, int Pool, bool bFirst) const
		{
			const uint32 Begin = Earlier.Begin.At[Pool];
			return EarlierWord >= Begin && EarlierWord - Begin < Earlier.End.At[Pool] - Begin + (bFirst ? 1 : 0) &&
			       LaterWord - EarlierWord == Later.Begin.At[Pool] - Begin;
		}

		// For a field of a known pool: that pool when it moves with it, else Same when equal, else Neither. A run's
		// beginning always moves (when no record of its pool is written anywhere it moves by nothing, but a copy
		// must still follow the pool later).
		int Classify(uint32 EarlierWord, uint32 LaterWord, const FField& Field) const
		{
			if (Field.Pool != NoPool)
			{
				if (Moves(EarlierWord, LaterWord, Field.Pool, Field.bFirst))
				{
					return Field.Pool;
				}
				return EarlierWord == LaterWord && !Field.bFirst ? Same : Neither;
			}
			return Classify(EarlierWord, LaterWord);
		}

		// Same when equal; else the one pool whose own records of the earlier read the earlier word points into,
		// the later word pointing as far into the later read's; else Neither.
		int Classify(uint32 EarlierWord, uint32 LaterWord) const
		{
			if (EarlierWord == LaterWord)
			{
				return Same;
			}
			int Found = Neither;
			for (int Pool = 0; Pool < FMarks::PoolCount; ++Pool)
			{
				if (Moves(EarlierWord, LaterWord, Pool, false))
				{
					if (Found != Neither)
					{
						return Neither;
					}
					Found = Pool;
				}
			}
			return Found;
		}

		bool Word(uint8 List, uint32 Record, const FField& Field, uint32 EarlierWord, uint32 LaterWord)
		{
			const int Pool = Classify(EarlierWord, LaterWord, Field);
			if (Pool == Neither)
			{
				return false;
			}
			if (Pool != Same)
			{
				Moved.push_back({List, static_cast<uint8>(Pool), Field.Offset, Record});
			}
			return true;
		}

		// bAllKnown: every index field names its pool, so any other field must be the same.
		bool Fields(uint8 List, uint32 Record, const void* EarlierRecord, const void* LaterRecord,
		            std::span<const FField> RecordFields, bool bAllKnown)
		{
			for (const FField& Field : RecordFields)
			{
				if (Field.Size != 4 || (bAllKnown && Field.Pool == NoPool))
				{
					if (std::memcmp(static_cast<const uint8*>(EarlierRecord) + Field.Offset,
					                static_cast<const uint8*>(LaterRecord) + Field.Offset, Field.Size) != 0)
					{
						return false;
					}
					continue;
				}
				if (!Word(List, Record, Field, WordAt(EarlierRecord, Field.Offset), WordAt(LaterRecord, Field.Offset)))
				{
					return false;
				}
			}
			return true;
		}

		bool Node(uint32 Record, const FEventNode& A, const FEventNode& B)
		{
			if (A.Type != B.Type)
			{
				return false;
			}
			uint32 Count = 0;
			const FEventRecordField* Payload = EventNodeFields(A.Type, Count);
			size_t Extent = 0;
			for (uint32 At = 0; At < Count; ++At)
			{
				const FField Field = NodeField(A.Type, Payload[At]);
				if (!Fields(NodePool, Record, &A, &B, {&Field, 1}, false))
				{
					return false;
				}
				Extent = std::max<size_t>(Extent, Field.Offset + Field.Size);
			}
			// The record's padding aside, the payload beyond its fields is never written: it must agree.
			Extent = (Extent + 3) / 4 * 4;
			if (std::memcmp(A.Payload + Extent, B.Payload + Extent, FEventNode::PayloadSize - Extent) != 0)
			{
				return false;
			}
			return Word(NodePool, Record, {offsetof(FEventNode, Next), 4, NodePool}, A.Next, B.Next);
		}

		bool Text(uint32 Record, const FFormatTextDef& A, const FFormatTextDef& B)
		{
			if (A.String != B.String || A.Italics != B.Italics || A.Params.size() != B.Params.size() ||
			    A.Params.size() > 0xFFFF)
			{
				return false;
			}
			for (size_t At = 0; At < A.Params.size(); ++At)
			{
				if (A.Params[At].Type != B.Params[At].Type ||
				    !Word(TextPool, Record, {static_cast<uint16>(At), 4, CodePool}, A.Params[At].Value,
				          B.Params[At].Value))
				{
					return false;
				}
			}
			return true;
		}

	private:
		const FRead& Earlier;
		const FRead& Later;
		std::vector<FEventIncludeCopies::FMove>& Moved;
	};
} // namespace

FMarks FEventIncludeCopies::Mark(const FEventDatabase& Database)
{
	FMarks Marks;
	Marks.At[NodePool] = static_cast<uint32>(Database.Nodes.size());
	Marks.At[CodePool] = static_cast<uint32>(Database.FunctionCode.size());
	Marks.At[TextPool] = static_cast<uint32>(Database.FormatTexts.size());
	Marks.At[OptionPool] = static_cast<uint32>(Database.MenuOptions.size());
	Marks.At[CasePool] = static_cast<uint32>(Database.SwitchCases.size());
	Marks.At[ChangePool] = static_cast<uint32>(Database.InventoryChanges.size());
	return Marks;
}

bool FEventIncludeCopies::SameContext(const GameDB& InDb, uint32 InQuest, const std::vector<FEventLocal>& Locals) const
{
	if (!bContextSet || &InDb != Db || InQuest != Quest || Locals.size() != LocalNames.size())
	{
		return false;
	}
	for (size_t At = 0; At < Locals.size(); ++At)
	{
		if (Locals[At].Name != LocalNames[At])
		{
			return false;
		}
	}
	return true;
}

bool FEventIncludeCopies::CanCopy(const GameDB& InDb, uint32 InQuest, const std::vector<FEventLocal>& Locals) const
{
	return bLearnt && SameContext(InDb, InQuest, Locals);
}

bool FEventIncludeCopies::BeginRead(const GameDB& InDb, uint32 InQuest, const std::vector<FEventLocal>& Locals)
{
	if (!SameContext(InDb, InQuest, Locals))
	{
		Db = &InDb;
		Quest = InQuest;
		LocalNames.clear();
		for (const FEventLocal& Local : Locals)
		{
			LocalNames.push_back(Local.Name);
		}
		bContextSet = true;
		bLearnt = false;
		bNever = false;
		bHavePrevious = false;
		FailedLearns = 0;
	}
	return !bNever && !bLearnt;
}

void FEventIncludeCopies::EndRead(const FEventDatabase& Database, FRead&& Read, bool bSideEffects)
{
	if (bSideEffects)
	{
		// A copy would not tell the warnings and messages again.
		bNever = true;
		return;
	}
	CopyRange(Read.Code, Database.FunctionCode, Read.Begin.At[CodePool], Read.End.At[CodePool]);
	CopyRange(Read.Texts, Database.FormatTexts, Read.Begin.At[TextPool], Read.End.At[TextPool]);
	CopyRange(Read.Options, Database.MenuOptions, Read.Begin.At[OptionPool], Read.End.At[OptionPool]);
	CopyRange(Read.Cases, Database.SwitchCases, Read.Begin.At[CasePool], Read.End.At[CasePool]);
	CopyRange(Read.Changes, Database.InventoryChanges, Read.Begin.At[ChangePool], Read.End.At[ChangePool]);
	if (bHavePrevious && Learn(Previous, Read))
	{
		Learnt = std::move(Read);
		Previous = FRead();
		bHavePrevious = false;
		bLearnt = true;
		return;
	}
	// Reads whose pools moved alike (or not at all) cannot tell which pool a word follows: try the next pair.
	if (bHavePrevious && ++FailedLearns >= 3)
	{
		bNever = true;
	}
	Previous = std::move(Read);
	bHavePrevious = true;
}

bool FEventIncludeCopies::Learn(const FRead& Earlier, const FRead& Later)
{
	Moves.clear();
	for (int Pool = 0; Pool < FMarks::PoolCount; ++Pool)
	{
		// The later read must stand wholly after the earlier one (the pools only grow while loading) and have
		// written as many records.
		if (Later.End.At[Pool] - Later.Begin.At[Pool] != Earlier.End.At[Pool] - Earlier.Begin.At[Pool] ||
		    Later.End.At[Pool] < Later.Begin.At[Pool] ||
		    (Earlier.End.At[Pool] != Earlier.Begin.At[Pool] && Later.Begin.At[Pool] < Earlier.End.At[Pool]))
		{
			return false;
		}
	}
	if (Earlier.Nodes.size() != Earlier.End.At[NodePool] - Earlier.Begin.At[NodePool] ||
	    Later.Nodes.size() != Earlier.Nodes.size() || Later.Keys.size() != Later.Nodes.size() ||
	    Earlier.bStartGiven != Later.bStartGiven)
	{
		return false;
	}
	FLearner Learner(Earlier, Later, Moves);
	if (Earlier.bStartGiven && Learner.Classify(Earlier.Start, Later.Start, {0, 4, NodePool}) != NodePool)
	{
		return false;
	}
	for (uint32 At = 0; At < Earlier.Nodes.size(); ++At)
	{
		if (!Learner.Node(At, Earlier.Nodes[At], Later.Nodes[At]))
		{
			return false;
		}
	}
	for (uint32 At = 0; At < Earlier.Code.size(); ++At)
	{
		// A code word is a code, a constant or the index of an operand's code.
		if (!Learner.Word(CodePool, At, {0, 4, CodePool}, Earlier.Code[At], Later.Code[At]))
		{
			return false;
		}
	}
	for (uint32 At = 0; At < Earlier.Texts.size(); ++At)
	{
		if (!Learner.Text(At, Earlier.Texts[At], Later.Texts[At]))
		{
			return false;
		}
	}
	for (uint32 At = 0; At < Earlier.Options.size(); ++At)
	{
		if (!Learner.Fields(OptionPool, At, &Earlier.Options[At], &Later.Options[At], OptionFields, true))
		{
			return false;
		}
	}
	for (uint32 At = 0; At < Earlier.Cases.size(); ++At)
	{
		if (!Learner.Fields(CasePool, At, &Earlier.Cases[At], &Later.Cases[At], CaseFields, true))
		{
			return false;
		}
	}
	for (uint32 At = 0; At < Earlier.Changes.size(); ++At)
	{
		if (!Learner.Fields(ChangePool, At, &Earlier.Changes[At], &Later.Changes[At], ChangeFields, true))
		{
			return false;
		}
	}
	return true;
}

uint32 FEventIncludeCopies::Copy(FEventDatabase& Database, uint32 After) const
{
	const FMarks Now = Mark(Database);
	Append(Database.Nodes, Learnt.Nodes);
	Append(Database.FunctionCode, Learnt.Code);
	Append(Database.FormatTexts, Learnt.Texts);
	Append(Database.MenuOptions, Learnt.Options);
	Append(Database.SwitchCases, Learnt.Cases);
	Append(Database.InventoryChanges, Learnt.Changes);
	for (const FMove& Move : Moves)
	{
		const uint32 By = Now.At[Move.Pool] - Learnt.Begin.At[Move.Pool];
		const uint32 Record = Now.At[Move.List] + Move.Record;
		switch (Move.List)
		{
			case NodePool:
				Shifted(&Database.Nodes[Record], &Learnt.Nodes[Move.Record], Move.Offset, By);
				break;
			case CodePool:
				Database.FunctionCode[Record] = Learnt.Code[Move.Record] + By;
				break;
			case TextPool:
				Database.FormatTexts[Record].Params[Move.Offset].Value =
				    Learnt.Texts[Move.Record].Params[Move.Offset].Value + By;
				break;
			case OptionPool:
				Shifted(&Database.MenuOptions[Record], &Learnt.Options[Move.Record], Move.Offset, By);
				break;
			case CasePool:
				Shifted(&Database.SwitchCases[Record], &Learnt.Cases[Move.Record], Move.Offset, By);
				break;
			default:
				Shifted(&Database.InventoryChanges[Record], &Learnt.Changes[Move.Record], Move.Offset, By);
				break;
		}
	}
	return Learnt.bStartGiven ? Learnt.Start - Learnt.Begin.At[NodePool] + Now.At[NodePool] : After;
}
