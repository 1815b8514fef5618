#pragma once

// The columns of the game database that hold keys of database texts (GetDatabaseText), from the schema's list of
// text columns. Tools walk them to see which keys a database uses.

#include "GameDB/GameDB.h"

#include <functional>
#include <string>

struct FGameDBTextColumn
{
	const char* Table;
	const char* Column; // the row field; "Name" where the row key is itself a text key
};

/** Every text column, tables in load order. */
const FGameDBTextColumn* GetGameDBTextColumns(int32& OutCount);

using FGameDBTextVisitor = std::function<void(const FGameDBTextColumn& Column, uint32 Row, const std::string& Key)>;

/** Calls Visit with each text key the database holds (empty keys too): tables in load order, rows in order. */
void ForEachGameDBText(const GameDB& Db, const FGameDBTextVisitor& Visit);
