#pragma once

// Case tables for the tests of one family of game database tables: each case edits the sample database, loads it and
// either checks what was stored or checks where the load failed.

#include "GameDBTestDocument.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>

struct FGameDBTableCase
{
	std::string Name; // a test name: letters, digits and underscores
	std::function<void(FGameDBTestDocument&)> Edit;
	std::function<void(const GameDB&)> Check; // run after the load, whether it succeeded or failed
	bool bLoads = true;
	std::string FailTable;  // when the load must fail: the table the failure names
	std::string FailColumn; // and its column; empty when the row's key or the row itself fails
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
