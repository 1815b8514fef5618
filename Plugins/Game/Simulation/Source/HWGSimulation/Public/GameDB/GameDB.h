// Generated from the game database schema by Schema/GameDB/generate.py; do not edit.
#pragma once

#include "GameDB/GameDBRows.h"
#include "GameDB/GameDBTables.h"

#include <vector>

/**
 * The game database: one member per table that is read, in load order; a sorted vector of rows for a
 * vector table, one inline row for a single-row table. Read-only once loaded.
 */
struct GameDB
{
	GlobalLegacyConversionsRow GlobalLegacyConversions;
	GlobalVersionsRow GlobalVersions;
	std::vector<ProductionStatesRow> ProductionStates;
	std::vector<StringProductionStatesRow> StringProductionStates;
	std::vector<SettingsDefaultsRow> SettingsDefaults;
};
