#pragma once

// What the generated Blueprint structs, handles and queries of the game database share: the handle base, the row
// field conversions, the one query template and the property lists that stand in for reflection.

#include "Core/Containers.h"
#include "Core/CoreTypes.h"
#include "Core/String.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBBytes.h"
#include "GameDB/GameDBEnumNames.h"
#include "Internationalization/Text.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

/**
 * A row handle: the row's index in its table's sorted vector. Content code passes, stores and compares handles but
 * cannot read or set the index; native code makes one from an index explicitly. A default handle names row 0.
 */
template <typename TSelf>
class TDatabaseRowHandle
{
public:
	constexpr TDatabaseRowHandle() = default;
	constexpr explicit TDatabaseRowHandle(int32 InIndex) : Index(InIndex) {}
	constexpr int32 GetIndex() const { return Index; }
	friend constexpr bool operator==(const TSelf& A, const TSelf& B) { return A.Index == B.Index; }

private:
	int32 Index = 0;
};

/** The kinds of Blueprint property a row field becomes. */
enum class EDatabaseAccessKind : uint8
{
	String,
	Text,
	Enum,
	Bool,
	Int32,
	Float,
	Handle,
	EnumList,
};

/** One property of a row struct, as reflection would give it. */
struct FDatabaseAccessProperty
{
	const char* Name;
	EDatabaseAccessKind Kind;
	bool bWritable; // Blueprint may set it, not only read it
	size_t Offset;  // of the member in its struct
	const char* Type; // the C++ type ("FText", "EItemTypes", "FItemShape_ID", "TArray<ETraits>")
	const FGameDBEnumNames* Enum = nullptr; // an enum or enum list's value names
	TArray<uint8> (*ReadEnumList)(const void* Struct) = nullptr; // an enum list's values
};

struct FDatabaseAccessStruct
{
	const char* Name;  // "FItem"
	const char* Table; // "Items"
	const FDatabaseAccessProperty* Properties;
	int32 PropertyCount;
};

// Row field conversions. Our FString holds UTF-8, so a stored string arrives byte for byte, up to its first NUL.

/** Cuts String at its first NUL, when it holds one; out of line, as only long strings and cut ones come here. */
void CutDatabaseStringAtNul(FString& String);

inline FString ToDatabaseString(const std::string& Bytes)
{
	const char* Data = Bytes.data();
	const size_t Size = Bytes.size();
	if (Data == nullptr)
	{
		// A string's bytes are never null; said so, the copy below skips its check for a null source.
		__builtin_unreachable();
	}
	// Copied whole and cut after, so that the copy need not wait for the search, which almost never finds a NUL.
	FString Out(Data, Size);
	if (DatabaseBytesMayHoldNul(Data, Size)) [[unlikely]]
	{
		CutDatabaseStringAtNul(Out);
	}
	return Out;
}

/** The database text keyed by the stored string; looked up on every call, an empty key too. */
FText ToDatabaseText(const std::string& Key);

/** An enum property is the low byte of the stored int32. */
template <typename TEnum>
TEnum ToDatabaseEnum(int32 Value)
{
	return static_cast<TEnum>(static_cast<uint8>(Value));
}

template <typename TEnum>
TArray<TEnum> ToDatabaseEnums(const std::vector<int32>& Values)
{
	TArray<TEnum> Out;
	Out.reserve(Values.size());
	for (const int32 Value : Values)
	{
		Out.push_back(ToDatabaseEnum<TEnum>(Value));
	}
	return Out;
}

template <typename TStruct, typename TEnum>
TArray<uint8> ReadDatabaseEnumListOf(const void* Struct, TArray<TEnum> TStruct::*Member)
{
	const TArray<TEnum>& Values = static_cast<const TStruct*>(Struct)->*Member;
	TArray<uint8> Out;
	for (const TEnum Value : Values)
	{
		Out.push_back(static_cast<uint8>(Value));
	}
	return Out;
}

template <auto Member>
TArray<uint8> ReadDatabaseEnumList(const void* Struct)
{
	return ReadDatabaseEnumListOf(Struct, Member);
}

/** Logs that a query's handle names no row of its table. */
void WarnMissingGameDBRow(const char* StructName, int32 Index, size_t RowCount);

/**
 * The query of a vector table: the copy of the row at Index. A handle outside the table (every handle, while the
 * fallback database with its empty tables is all there is) gives the struct's defaults and a warning.
 */
template <typename TStruct, typename TRow>
TStruct CopyGameDBRow(const std::vector<TRow>& Rows, int32 Index)
{
	const uint32 Position = static_cast<uint32>(Index);
	// Compared in bytes: the count of rows would divide by the row's size on every call.
	const size_t Bytes = static_cast<size_t>(reinterpret_cast<const char*>(Rows.data() + Rows.size()) -
	                                         reinterpret_cast<const char*>(Rows.data()));
	if (size_t(Position) * sizeof(TRow) >= Bytes) [[unlikely]]
	{
		WarnMissingGameDBRow(TStruct::Describe().Name, Index, Rows.size());
		return TStruct();
	}
	return TStruct(Rows[Position]);
}

/** A property's value as the row dump prints it: strings and texts quoted, enums by name, handles as "#<index>". */
std::string FormatDatabaseAccessValue(const FDatabaseAccessProperty& Property, const void* Struct);

using FDatabaseAccessFunction = void (*)();

/** Any library function, type-erased, so that the list of tables can name it. */
template <typename TFunction>
FDatabaseAccessFunction EraseDatabaseAccessFunction(TFunction* Function)
{
	return reinterpret_cast<FDatabaseAccessFunction>(Function);
}

using FDatabaseAccessRowVisitor = void (*)(const void* Struct, void* Context);

/** One table as the library offers it. */
struct FDatabaseAccessTable
{
	const char* Table;
	const FDatabaseAccessStruct& (*Describe)();
	const char* Handle;   // null for a single-row table
	const char* Query;    // "GetItem"
	FDatabaseAccessFunction QueryFunction;
	const char* Equality; // null for a single-row table
	FDatabaseAccessFunction EqualityFunction;
	uint32 (*Count)(const GameDB& Db);
	// Makes the copy of row Index exactly as the query does and hands it to Visit.
	void (*Visit)(const GameDB& Db, uint32 Index, FDatabaseAccessRowVisitor Visit, void* Context);
};

template <typename TStruct, typename TRow, std::vector<TRow> GameDB::*Member>
struct TDatabaseAccessVectorOps
{
	static uint32 Count(const GameDB& Db) { return static_cast<uint32>((Db.*Member).size()); }
	static void Visit(const GameDB& Db, uint32 Index, FDatabaseAccessRowVisitor Visitor, void* Context)
	{
		const TStruct Copy = CopyGameDBRow<TStruct>(Db.*Member, static_cast<int32>(Index));
		Visitor(&Copy, Context);
	}
};

template <typename TStruct, typename TRow, TRow GameDB::*Member>
struct TDatabaseAccessSingleOps
{
	static uint32 Count(const GameDB&) { return 1; }
	static void Visit(const GameDB& Db, uint32, FDatabaseAccessRowVisitor Visitor, void* Context)
	{
		const TStruct Copy(Db.*Member);
		Visitor(&Copy, Context);
	}
};
