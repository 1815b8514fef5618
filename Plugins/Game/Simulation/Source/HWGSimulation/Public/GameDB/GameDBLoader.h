#pragma once

// Reads the game database document into a GameDB.

#include "GameDB/GameDB.h"
#include "GameDB/GameDBSchema.h"

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

/**
 * Why a load failed, for tools and logs. The loader fills it only when one is given, so it costs nothing otherwise;
 * the loader's result stays its boolean either way.
 */
struct FGameDBLoadDiagnostics
{
	std::string Table;  // empty when the document itself failed
	std::string RowKey; // member name of the failing row; empty for a table or a single-row table
	std::string Column; // empty when the key or the table failed
	std::string Reason;
	// The numbers that loaded but not as numbers, one line each as Describe() words a place: a float column beyond a
	// float's range holds infinity, as the narrowing gives it. They do not fail the load; a tool reports them.
	std::vector<std::string> NonFiniteNumbers;

	// One line: table "X", row "Y", column "Z": reason.
	std::string Describe() const;
	static std::string Describe(const std::string& Table, const std::string& RowKey, const std::string& Column,
	                            const std::string& Reason);
};

struct FGameDBLoadOptions
{
	// Sorts each table's rows in place instead of through an index buffer, as when no buffer can be allocated.
	bool bSortWithoutIndexBuffer = false;
};

/** The widest and highest wagon a game database may hold, in cells: far above any real wagon, and small enough
 * that a wagon's grid and damage cells stay a few kilobytes. */
constexpr int32 MaxWagonSide = 64;

/**
 * The bounds that keep a loaded database's sizes within what a run can hold (so far the wagons' width and height,
 * at most MaxWagonSide): false, with Diagnostics naming the row and column when given, for the first row beyond one.
 */
bool CheckGameDBBounds(const GameDB& Db, FGameDBLoadDiagnostics* Diagnostics = nullptr);

/**
 * Reads the whole game database document (NUL-terminated; the document ends at the first NUL) into Db and checks
 * its bounds (CheckGameDBBounds). Returns true when every table was read and the bounds hold. When the document does not parse or a table is missing, Db is unchanged; a later failure
 * leaves the tables read before it filled.
 */
bool LoadGameDBFromJson(const char* Text, GameDB& Db, FGameDBLoadDiagnostics* Diagnostics = nullptr);
/** The same for a document held in a string, whose length spares the loader a pass to find its end. */
bool LoadGameDBFromJson(const std::string& Text, GameDB& Db, FGameDBLoadDiagnostics* Diagnostics = nullptr);

/** The readers of the three widest tables; Root is the document's root object. Each returns false on any fault. */
bool ReadScenariosTable(const rapidjson::Value& Root, GameDB& Db, FGameDBLoadDiagnostics* Diagnostics = nullptr);
bool ReadDebugProfilesTable(const rapidjson::Value& Root, GameDB& Db, FGameDBLoadDiagnostics* Diagnostics = nullptr);
bool ReadGlobalsTable(const rapidjson::Value& Root, GameDB& Db, FGameDBLoadDiagnostics* Diagnostics = nullptr);

/** The descriptors of every table of the game database, in load order. */
const FGameDBCatalogue& GetGameDBCatalogue();

/** The generic reader over any catalogue and its record: what LoadGameDBFromJson runs over GameDB. */
bool LoadGameDBRecordFromJson(const char* Text, const FGameDBCatalogue& Catalogue, void* Record,
                              FGameDBLoadDiagnostics* Diagnostics = nullptr,
                              const FGameDBLoadOptions* Options = nullptr);
bool LoadGameDBRecordFromJson(const std::string& Text, const FGameDBCatalogue& Catalogue, void* Record,
                              FGameDBLoadDiagnostics* Diagnostics = nullptr,
                              const FGameDBLoadOptions* Options = nullptr);

/** Reads one table of the catalogue from the root object, as the loader does at the table's place. */
bool ReadGameDBTable(const rapidjson::Value& Root, const FGameDBCatalogue& Catalogue, int32 TableIndex, void* Record,
                     FGameDBLoadDiagnostics* Diagnostics = nullptr);
