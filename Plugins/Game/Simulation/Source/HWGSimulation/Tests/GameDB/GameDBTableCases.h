#pragma once

// Case tables for the tests of one family of game database tables: each case edits the sample database, loads it and
// either checks what was stored or checks where the load failed. Two spellings of a case share one runner:
// FGameDBTableCase (built with Loads/Fails) and FTableCase (an aggregate whose failing table is nullptr on success).

#include "GameDB/GameDBLoader.h"
#include "GameDBTestDocument.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

struct FGameDBTableCase
{
	std::string Name; // a test name: letters, digits and underscores
	std::function<void(FGameDBTestDocument&)> Edit;
	std::function<void(const GameDB&)> Check; // run after the load, whether it succeeded or failed
	bool bLoads = true;
	std::string FailTable;  // when the load must fail: the table the failure names
	std::string FailColumn; // and its column; empty when the row's key or the row itself fails
	bool bCheckFailColumn = true;
};

using FGameDBEdit = std::function<void(FGameDBTestDocument&)>;
using FGameDBCheck = std::function<void(const GameDB&)>;

FGameDBTableCase Loads(std::string Name, FGameDBEdit Edit, FGameDBCheck Check);
FGameDBTableCase Fails(std::string Name, FGameDBEdit Edit, std::string Table, std::string Column = "",
                       FGameDBCheck Check = {});

// Appends a copy of row FromKey of Table under the member name NewKey, even when a row of that name exists, with the
// given columns replaced (each value is JSON text).
void AppendRowCopy(FGameDBTestDocument& Doc, const char* Table, const char* FromKey, const char* NewKey,
                   std::initializer_list<std::pair<const char*, const char*>> Columns = {});
// Moves row Key of Table to the end of the table object, so that the rows stand out of order in the document.
void MoveRowToEnd(FGameDBTestDocument& Doc, const char* Table, const char* Key);

void RunGameDBTableCase(const FGameDBTableCase& Case);

inline void PrintTo(const FGameDBTableCase& Case, std::ostream* Out)
{
	*Out << Case.Name;
}

inline std::string GameDBTableCaseName(const testing::TestParamInfo<FGameDBTableCase>& Info)
{
	return Info.param.Name;
}

// The test suite of one family: a parameterised test over its case table.
#define GAMEDB_TABLE_CASES(Suite, CasesFunction)                                                                       \
	class Suite : public testing::TestWithParam<FGameDBTableCase>                                                      \
	{                                                                                                                  \
	};                                                                                                                 \
	TEST_P(Suite, Loads)                                                                                               \
	{                                                                                                                  \
		RunGameDBTableCase(GetParam());                                                                                \
	}                                                                                                                  \
	INSTANTIATE_TEST_SUITE_P(GameDB, Suite, testing::ValuesIn(CasesFunction()), GameDBTableCaseName)

struct FTableCase
{
	// A test name: letters, digits and underscores.
	const char* Name;
	std::function<void(FGameDBTestDocument&)> Edit;
	// The load must fail in this table; nullptr: the load must succeed.
	const char* FailingTable = nullptr;
	// When the load fails, the column it must name ("" for a key or a whole row); nullptr: not checked.
	const char* FailingColumn = nullptr;
	// Runs on the database after the load, whether it succeeded or failed as expected.
	std::function<void(const GameDB&)> Check = nullptr;
};

void RunTableCase(const FTableCase& Case);

// Shows a case by its name in test output.
void PrintTo(const FTableCase& Case, std::ostream* Out);

std::string TableCaseName(const testing::TestParamInfo<FTableCase>& Info);

// Adds a copy of the row Key of Table under NewKey at the end of the table, even when NewKey is there already;
// returns the new row's object.
rapidjson::Value& CopyRow(FGameDBTestDocument& Doc, const char* Table, const char* Key, const char* NewKey);

// The first row whose Field equals Value; fails the test and throws when there is none.
template <typename RowT, typename FieldT, typename ValueT>
const RowT& FindRow(const std::vector<RowT>& Rows, FieldT RowT::*Field, const ValueT& Value)
{
	for (const RowT& Row : Rows)
	{
		if (Row.*Field == Value)
		{
			return Row;
		}
	}
	ADD_FAILURE() << "no row with the expected key";
	throw std::runtime_error("row not found");
}

// The row index of the first row of a string-keyed table whose Name is Name, or -1.
template <typename RowT>
int32 IndexNamed(const std::vector<RowT>& Rows, const std::string& Name)
{
	for (size_t Index = 0; Index < Rows.size(); ++Index)
	{
		if (Rows[Index].Name == Name)
		{
			return static_cast<int32>(Index);
		}
	}
	return -1;
}

template <typename RowT>
const RowT& Named(const std::vector<RowT>& Rows, const std::string& Name)
{
	return FindRow(Rows, &RowT::Name, Name);
}

// One field of every row, in the stored (sorted) order.
template <typename RowT, typename FieldT>
std::vector<FieldT> Column(const std::vector<RowT>& Rows, FieldT RowT::*Field)
{
	std::vector<FieldT> Values;
	for (const RowT& Row : Rows)
	{
		Values.push_back(Row.*Field);
	}
	return Values;
}

// Declares the parameterised test Suite.Cases over the case array Array.
#define TABLE_CASES(Suite, Array)                                                                                      \
	class Suite : public testing::TestWithParam<FTableCase>                                                            \
	{                                                                                                                  \
	};                                                                                                                 \
	TEST_P(Suite, Cases)                                                                                               \
	{                                                                                                                  \
		RunTableCase(GetParam());                                                                                      \
	}                                                                                                                  \
	INSTANTIATE_TEST_SUITE_P(Tables, Suite, testing::ValuesIn(Array), TableCaseName)
