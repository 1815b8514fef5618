#pragma once

// The descriptors that the generic table reader works from. The generator writes one FGameDBTableDesc per table of
// the catalogue from the schema; nothing here is written by hand per table.

#include "Core/CoreTypes.h"
#include "GameDB/GameDBEnumNames.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

/** How one field is read: a key part (from the member name) or a column (from the row object). */
enum class EGameDBKind : uint8
{
	String,
	Int32,
	Float,
	Bool,
	Enum,
	Ref,           // a string naming a row of a string-keyed table; stores the row index
	EnumRef,       // a value name of the enum that keys the target table; stores the index of that row
	EnumList,      // space-separated value names into a vector of int32
	Shape,         // a shape pattern into an FInventoryGrid
	NumberRef,     // a 32-bit integer equal to a number key of the target table; stores the row index
	VisualVariant, // two strings naming the two key parts of a row of the target table
};

/** The rule applied to a number after it is read. */
enum class EGameDBRule : uint8
{
	AsRead,
	NonNegative,
	Clamp,
	AtLeast,
};

enum class EGameDBKeyKind : uint8
{
	None, // a single-row table
	String,
	Number,
	Enum,
	Row,
	Composite,
};

enum class EGameDBCompare : uint8
{
	Bytes,
	U32,
	I32,
};

struct FGameDBField
{
	const char* Name = nullptr; // the field of the row
	EGameDBKind Kind = EGameDBKind::String;
	EGameDBRule Rule = EGameDBRule::AsRead;
	bool bDeferred = false;       // resolved after every table
	const char* Column = nullptr; // JSON column; null for a key part
	uint32 ColumnLength = 0;
	const char* Column2 = nullptr; // the second column of a visual-variant pair
	uint32 Column2Length = 0;
	uint16 Slot = 0;  // position of Column in the table's column names
	uint16 Slot2 = 0; // position of Column2
	const FGameDBEnumNames* Enum = nullptr;
	int16 Target = -1; // catalogue index of the referenced table
	int32 IntLo = 0;
	int32 IntHi = 0;
	float FloatLo = 0.0f;
	float FloatHi = 0.0f;
	uint32 Offset = 0; // of the field in the row
};

struct FGameDBSortKey
{
	uint32 Offset;
	EGameDBKind Kind; // String compares bytes; Bool reads one byte; everything else an int32
	EGameDBCompare Compare;
};

struct FGameDBColumnName
{
	const char* Name;
	uint32 Length;
};

struct FGameDBTableDesc;

/** Type-erased access to one table's storage in its record. */
struct FGameDBTableOps
{
	// A vector table: destroys the rows and sizes the vector to Count default rows. A single-row table: the row.
	void* (*Prepare)(void* Record, size_t Count) = nullptr;
	void* (*Data)(void* Record) = nullptr;
	size_t (*Count)(const void* Record) = nullptr;
	// Moves the rows so that position P holds the row that was at Order[P]; Order is used up.
	void (*Permute)(void* Rows, uint32* Order, size_t Count) = nullptr;
	// Stable sort of the rows themselves, for when no index buffer can be had.
	void (*SortRows)(void* Rows, size_t Count, const FGameDBTableDesc& Table) = nullptr;
};

struct FGameDBTableDesc
{
	const char* Name = nullptr;
	uint32 NameLength = 0;
	int16 Index = 0;
	bool bSingle = false;
	bool bDeclared = false; // a family file declares it
	bool bActive = false;   // declared, and every table it refers to is active: it is read
	EGameDBKeyKind KeyKind = EGameDBKeyKind::None;
	const FGameDBField* KeyParts = nullptr;
	uint8 KeyPartCount = 0;
	const FGameDBField* Columns = nullptr; // in read order; deferred references excluded
	uint16 ColumnCount = 0;
	const FGameDBField* Deferred = nullptr;
	uint8 DeferredCount = 0;
	const FGameDBColumnName* ColumnNames = nullptr; // the columns of the first pass, by slot
	uint16 ColumnNameCount = 0;
	const FGameDBSortKey* Sort = nullptr;
	uint8 SortCount = 0;
	uint32 RowSize = 0;
	FGameDBTableOps Ops;
};

/** A whole record: its tables in load order. */
struct FGameDBCatalogue
{
	const char* RecordName;
	const FGameDBTableDesc* Tables;
	int32 TableCount;
	// Tables read by name at their places (the three wide tables); -1 when not in this catalogue.
	int16 ScenariosTable;
	int16 DebugProfilesTable;
	int16 GlobalsTable;
};

/** Orders two rows by the table's sort keys: negative, 0 or positive. */
int CompareGameDBRows(const void* A, const void* B, const FGameDBTableDesc& Table);

template <typename RecordT, typename RowT, std::vector<RowT> RecordT::*Member>
struct TGameDBVectorOps
{
	static void* Prepare(void* Record, size_t Count)
	{
		std::vector<RowT>& Rows = static_cast<RecordT*>(Record)->*Member;
		Rows.clear();
		Rows.resize(Count);
		return Rows.data();
	}
	static void* Data(void* Record) { return (static_cast<RecordT*>(Record)->*Member).data(); }
	static size_t Count(const void* Record) { return (static_cast<const RecordT*>(Record)->*Member).size(); }
	static void Permute(void* Data, uint32* Order, size_t Count)
	{
		RowT* Rows = static_cast<RowT*>(Data);
		constexpr uint32 Done = 0x80000000u;
		for (size_t Start = 0; Start < Count; ++Start)
		{
			if ((Order[Start] & Done) || Order[Start] == Start)
			{
				Order[Start] |= Done;
				continue;
			}
			RowT Held = std::move(Rows[Start]);
			size_t At = Start;
			for (;;)
			{
				const size_t From = Order[At];
				Order[At] |= Done;
				if (From == Start)
				{
					Rows[At] = std::move(Held);
					break;
				}
				Rows[At] = std::move(Rows[From]);
				At = From;
			}
		}
	}
	static void SortRows(void* Data, size_t Count, const FGameDBTableDesc& Table)
	{
		RowT* Rows = static_cast<RowT*>(Data);
		std::stable_sort(Rows, Rows + Count,
		                 [&Table](const RowT& A, const RowT& B) { return CompareGameDBRows(&A, &B, Table) < 0; });
	}
	static constexpr FGameDBTableOps Ops = {&Prepare, &Data, &Count, &Permute, &SortRows};
};

template <typename RecordT, typename RowT, RowT RecordT::*Member>
struct TGameDBSingleOps
{
	static void* Prepare(void* Record, size_t) { return &(static_cast<RecordT*>(Record)->*Member); }
	static void* Data(void* Record) { return &(static_cast<RecordT*>(Record)->*Member); }
	static size_t Count(const void*) { return 1; }
	static constexpr FGameDBTableOps Ops = {&Prepare, &Data, &Count, nullptr, nullptr};
};
