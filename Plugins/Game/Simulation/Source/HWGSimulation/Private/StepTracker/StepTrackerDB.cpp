/*
 * Expands macro lists of enums and tables into functions that turn enumerators into text and back
 * and that fetch table rows by index. Row access goes through the one database returned by
 * GetStepTrackerDB, whose Find functions check the index and return an empty row when it is out of
 * range. The free row functions at the end and the BreakST functions are thin ways into those same
 * lookups, so none of them has to handle a missing row itself.
 */
#include "StepTracker/StepTrackerDB.h"

#include <iterator>

// The # operator turns the enumerator into a string literal, and the trailing comma lets the
// expanded list stand directly inside an initialiser.
#define TREKWOOD_ST_QUOTED_NAME(Value) #Value,
// A name's place in the list is taken as its enum value: the third name parses to value 2, and
// value 2 prints as the third name. The enumerators must therefore count up from 0 without gaps
// and in list order. Parsing needs an exact match, case included, and leaves Out untouched when it
// fails. Printing a value beyond the list gives its number instead. The unnamed Enum parameters
// serve only to pick the overload.
#define TREKWOOD_ST_DEFINE_ENUM_NAMES(Enum)                                                                            \
	const TArray<std::string_view>& EnumeratorNames(Enum)                                                              \
	{                                                                                                                  \
		static const TArray<std::string_view> Names = {TREKWOOD_ST_ENUM_##Enum(TREKWOOD_ST_QUOTED_NAME)};              \
		return Names;                                                                                                  \
	}                                                                                                                  \
	const char* EnumName(Enum) { return #Enum; }                                                                       \
	bool ParseEnumerator(std::string_view Text, Enum& Out)                                                             \
	{                                                                                                                  \
		/* A constant list: the loader asks once a cell, and most names differ in their size. */                       \
		static constexpr std::string_view Names[] = {TREKWOOD_ST_ENUM_##Enum(TREKWOOD_ST_QUOTED_NAME)};                \
		for (size_t Index = 0; Index < std::size(Names); ++Index)                                                      \
		{                                                                                                              \
			if (Names[Index] == Text)                                                                                  \
			{                                                                                                          \
				Out = static_cast<Enum>(Index);                                                                        \
				return true;                                                                                           \
			}                                                                                                          \
		}                                                                                                              \
		return false;                                                                                                  \
	}                                                                                                                  \
	FString LexToString(Enum Value)                                                                                    \
	{                                                                                                                  \
		const TArray<std::string_view>& Names = EnumeratorNames(Enum{});                                               \
		const size_t Index = static_cast<size_t>(Value);                                                               \
		return Index < Names.size() ? FString(Names[Index]) : FString::FromInt(static_cast<int64>(Index));             \
	}
// Defines the whole set of functions for each enum in the list, so an enum added there gets its
// names and parser without a change here.
TREKWOOD_ST_ENUMS(TREKWOOD_ST_DEFINE_ENUM_NAMES)
#undef TREKWOOD_ST_DEFINE_ENUM_NAMES
#undef TREKWOOD_ST_QUOTED_NAME

#define TREKWOOD_ST_DEFINE_FIND(Table, RowType, Id, Suffix)                                                            \
	const RowType& DBStepTracker::Find##Suffix(int32 RowIndex) const                                                   \
	{                                                                                                                  \
		static const RowType Empty{};                                                                                  \
		if (RowIndex < 0 || static_cast<size_t>(RowIndex) >= Table.size())                                             \
		{                                                                                                              \
			return Empty;                                                                                              \
		}                                                                                                              \
		return Table[static_cast<size_t>(RowIndex)];                                                                   \
	}                                                                                                                  \
	const RowType& UStepTrackerDBFunctionLibrary::BreakST##Suffix(Id Value)                                            \
	{                                                                                                                  \
		return GetStepTrackerDB().Find##Suffix(Value.Index);                                                           \
	}
TREKWOOD_ST_TABLES(TREKWOOD_ST_DEFINE_FIND)
#undef TREKWOOD_ST_DEFINE_FIND

DBStepTracker& GetStepTrackerDB()
{
	// Built on the first call, so code that runs during static initialisation can use it too.
	// Every caller gets the same object and may change it, and a change shows in all later
	// lookups.
	static DBStepTracker Instance;
	return Instance;
}

// A negative index, or one at or past the table's size, gives a shared default row, so the result
// can be read without a test. It cannot be told from a real row that holds only defaults; a caller
// that cares has to check the index itself.
const FSTDilema& GetStepTrackerDilemaRow(int32 RowIndex)
{
	return GetStepTrackerDB().FindDilema(RowIndex);
}

// The index counts rows of the condition table: with 10 rows, 0 to 9 reach a row, while -1 and 10
// both give the default one.
const FSTDilemaCondition& GetStepTrackerDilemaConditionRow(int32 RowIndex)
{
	return GetStepTrackerDB().FindDilemaCondition(RowIndex);
}

// The result refers to the row in the table and is not a copy, so it must not be kept across a
// change that moves or removes the table's rows.
const FSTDilemaResult& GetStepTrackerDilemaResultRow(int32 RowIndex)
{
	return GetStepTrackerDB().FindDilemaResult(RowIndex);
}

// The default row is a separate static object for each lookup, so a missing landmark never shares
// its row with another table.
const FSTLandmark& GetStepTrackerLandmarkRow(int32 RowIndex)
{
	return GetStepTrackerDB().FindLandmark(RowIndex);
}
