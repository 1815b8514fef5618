#pragma once

#include "CommandLine.h"
#include "Core/CoreTypes.h"

#include <cstdint>
#include <string>

struct GameDB;

namespace Trekwood
{
	// `trekwood row <Table> [<member name> | #<index>]`: one row as the content's query copies it (Row.cpp).
	int RunRow(const FParsedArgs& Args);

	// The member name a row of a table is written under in the database file ("Steady", "A#B"), as `row` takes it;
	// "#<index>" for a table without one (Row.cpp).
	std::string GameDBRowName(const GameDB& Db, const char* Table, uint32_t Row);

	// The index of the row of a vector table of the game database written under that member name ("A", "A#B");
	// false when the table or the row is not there.
	bool FindGameDBRowByMemberName(const GameDB& Db, const std::string& Table, const std::string& Member,
	                               uint32& OutRow);
}
