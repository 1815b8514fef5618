#pragma once

// Table-of-cases tests for the game database tables: each case edits the sample database, loads it, and either
// expects the load to fail in a given table (and column) or checks the rows it read.

#include "GameDB/GameDBLoader.h"
#include "GameDBTestDocument.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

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
