#pragma once

// An include script spliced in again is copied from what reading it wrote before, instead of being read once more.
//
// Reading an include writes records into six pools (nodes, function code, formatted texts, menu options, switch
// cases, inventory changes), and a word of a record is either the same wherever it is written or an index into the
// records the same read wrote, which moves with them. Which words are which is learnt by comparing two real reads
// in the same context written at different places: a word that differs must point into its own read's records of
// exactly one pool and differ by exactly how far that pool's records moved; anything else (a word that moves in
// another way, records that differ in number or type, a read that warned or left a message) keeps the include read
// every time. A copy then writes the later read's records where the pools end now, its moving words shifted.
//
// What a read yields depends on the include's text and, beyond it, only on the including event's quest and locals
// (names resolve against them) and the game database: the copy is used only in the context the two reads had.

#include "Events/EventDatabase.h"

#include <string_view>

struct GameDB;
#include <vector>

class FEventIncludeCopies
{
public:
	/** The sizes of the six pools, where a read or a copy begins and ends. */
	struct FMarks
	{
		static constexpr int PoolCount = 6;
		uint32 At[PoolCount] = {};
	};

	/** The records one read wrote, as it wrote them (nodes before the loader's own rules). */
	struct FRead
	{
		FMarks Begin;
		FMarks End;
		std::vector<FEventNode> Nodes;      // given by the reader
		std::vector<std::string_view> Keys; // the node keys, views of the cached include document
		// Copied from the pools by EndRead.
		std::vector<uint32> Code;
		std::vector<FFormatTextDef> Texts;
		std::vector<FEventMenuOption> Options;
		std::vector<FEventSwitchCase> Cases;
		std::vector<FEventInventoryChange> Changes;
		bool bStartGiven = false;
		uint32 Start = 0; // when given: a node pool index of the read's own nodes
	};

	// One word that moves with a pool: where it stands (a record of the read's records of one pool) and the pool.
	struct FMove
	{
		uint8 List = 0;    // the pool the record is in
		uint8 Pool = 0;    // the pool the word points into
		uint16 Offset = 0; // byte offset in the record; for a formatted text, its parameter
		uint32 Record = 0; // position among the read's records of that pool
	};

	static FMarks Mark(const FEventDatabase& Database);

	/** Whether a copy can stand for a read in this context. */
	bool CanCopy(const GameDB& Db, uint32 Quest, const std::vector<FEventLocal>& Locals) const;

	/** Before a read in this context (which forgets what was learnt for another): whether to keep what it writes. */
	bool BeginRead(const GameDB& Db, uint32 Quest, const std::vector<FEventLocal>& Locals);

	/** After a successful read begun by BeginRead. bSideEffects: it warned or left a message. */
	void EndRead(const FEventDatabase& Database, FRead&& Read, bool bSideEffects);

	/** Appends a copy of the learnt read where the pools end; returns the start node (After when none is given).
	 *  The copy's nodes are the last Keys().size() of the pool, in order. */
	uint32 Copy(FEventDatabase& Database, uint32 After) const;

	const std::vector<std::string_view>& Keys() const { return Learnt.Keys; }

	/** The learnt read's nodes as it read them, which a copy's nodes are but for their moving words. */
	const std::vector<FEventNode>& Nodes() const { return Learnt.Nodes; }

private:
	bool Learn(const FRead& Earlier, const FRead& Later);

	bool SameContext(const GameDB& InDb, uint32 InQuest, const std::vector<FEventLocal>& Locals) const;

	const GameDB* Db = nullptr;
	uint32 Quest = 0;
	std::vector<uint32> LocalNames;
	bool bContextSet = false;
	bool bLearnt = false;
	bool bNever = false;
	bool bHavePrevious = false;
	uint8 FailedLearns = 0;
	FRead Previous;
	FRead Learnt;
	std::vector<FMove> Moves;
};
