#pragma once

// The walking journey's own database: six tables of rows in file order, found by row index alone. Everything is
// derived from StepTrackerTables.inc.

#include "Core/Containers.h"
#include "Core/String.h"
#include "Internationalization/Text.h"
#include "StepTracker/Distances.h"
#include "StepTracker/StepTrackerTables.inc"
#include "UObject/Object.h"

#include <string_view>

#define TREKWOOD_ST_ENUMERATOR(Value) Value,
#define TREKWOOD_ST_DECLARE_ENUM(Enum)                                                                                 \
	enum class Enum : uint8                                                                                            \
	{                                                                                                                  \
		TREKWOOD_ST_ENUM_##Enum(TREKWOOD_ST_ENUMERATOR)                                                                \
	};
TREKWOOD_ST_ENUMS(TREKWOOD_ST_DECLARE_ENUM)
#undef TREKWOOD_ST_DECLARE_ENUM
#undef TREKWOOD_ST_ENUMERATOR

// The enumerator names of each enumeration in value order, and a name's value (exact, letter case included).
#define TREKWOOD_ST_DECLARE_ENUM_NAMES(Enum)                                                                           \
	const TArray<std::string_view>& EnumeratorNames(Enum);                                                             \
	const char* EnumName(Enum);                                                                                        \
	bool ParseEnumerator(std::string_view Text, Enum& Out);                                                            \
	FString LexToString(Enum Value);
TREKWOOD_ST_ENUMS(TREKWOOD_ST_DECLARE_ENUM_NAMES)
#undef TREKWOOD_ST_DECLARE_ENUM_NAMES

// A row index into one table; 0 by default.
#define TREKWOOD_ST_DECLARE_ID(Table, Row, Id, Suffix)                                                                 \
	struct Id                                                                                                          \
	{                                                                                                                  \
		int32 Index = 0;                                                                                               \
		friend bool operator==(const Id&, const Id&) = default;                                                        \
		friend auto operator<=>(const Id&, const Id&) = default;                                                       \
	};
TREKWOOD_ST_TABLES(TREKWOOD_ST_DECLARE_ID)
#undef TREKWOOD_ST_DECLARE_ID

#define TREKWOOD_ST_FIELD(Type, Column) Type Column{};
#define TREKWOOD_ST_DECLARE_ROW(Table, Row, Id, Suffix)                                                                \
	struct Row                                                                                                         \
	{                                                                                                                  \
		TREKWOOD_ST_COLUMNS_##Table(TREKWOOD_ST_FIELD)                                                                 \
	};
TREKWOOD_ST_TABLES(TREKWOOD_ST_DECLARE_ROW)
#undef TREKWOOD_ST_DECLARE_ROW
#undef TREKWOOD_ST_FIELD

/** The six tables in file order. Out-of-range indexes give the table's shared empty row. */
struct DBStepTracker
{
#define TREKWOOD_ST_TABLE_MEMBER(Table, Row, Id, Suffix) TArray<Row> Table;
	TREKWOOD_ST_TABLES(TREKWOOD_ST_TABLE_MEMBER)
#undef TREKWOOD_ST_TABLE_MEMBER

#define TREKWOOD_ST_FIND(Table, Row, Id, Suffix) const Row& Find##Suffix(int32 RowIndex) const;
	TREKWOOD_ST_TABLES(TREKWOOD_ST_FIND)
#undef TREKWOOD_ST_FIND
};

/** The process-wide database: empty until the step tracker's Init loads the file. */
DBStepTracker& GetStepTrackerDB();

const FSTDilema& GetStepTrackerDilemaRow(int32 RowIndex);
const FSTDilemaCondition& GetStepTrackerDilemaConditionRow(int32 RowIndex);
const FSTDilemaResult& GetStepTrackerDilemaResultRow(int32 RowIndex);
const FSTLandmark& GetStepTrackerLandmarkRow(int32 RowIndex);

/**
 * Reads the file's text (NUL-terminated) into Database, which should be empty. True when the text parsed and no
 * problem was found. OutMessages, when given, receives the problems in the order found (a text that is not JSON
 * fails with none); on failure Database holds what was read up to the first problem.
 */
bool LoadStepTrackerDatabase(DBStepTracker& Database, const char* Text, TArray<FString>* OutMessages = nullptr);

/** The database file under the content folder, and its string table. */
inline constexpr const char* StepTrackerDBRelativePath = "DBStepTracker/StepTrackerDB.json";
inline constexpr const char* StepTrackerStringTable = "ST_StepTracker";

class UStepTrackerDBFunctionLibrary : public UBlueprintFunctionLibrary
{
public:
#define TREKWOOD_ST_LIBRARY(Table, Row, Id, Suffix)                                                                    \
	static const Row& BreakST##Suffix(Id Value);                                                                       \
	static bool EqualEqual_##Row(const Id& Arg1, const Id& Arg2) { return Arg1.Index == Arg2.Index; }
	TREKWOOD_ST_TABLES(TREKWOOD_ST_LIBRARY)
#undef TREKWOOD_ST_LIBRARY
};
