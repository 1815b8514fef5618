#pragma once

// Display texts and identifiers of the game database. The database stores no display text: its text columns hold
// keys of the string table "DBStringTable", with "ST_StepTracker" as the fallback for keys missing there.

#include "GameDB/GameDBEnums.h"
#include "Internationalization/Text.h"

/** The string tables that database texts come from, in lookup order. */
inline constexpr const char* DatabaseStringTableId = "DBStringTable";
inline constexpr const char* StepTrackerStringTableId = "ST_StepTracker";

/**
 * The text of Key in "DBStringTable"; when that text is the missing-entry placeholder (the key is not there, or its
 * entry literally reads "<MISSING STRING TABLE ENTRY>"), the text of Key in "ST_StepTracker", which shows the
 * placeholder when the key is missing there too. Looked up on every call.
 */
FText GetDatabaseText(const FString& Key);

/**
 * The platform leaderboard identifier of a leaderboard ("lb.01", "reclb.01", ...): "" for None, for values above 31
 * and for the leg leaderboards, which have none of their own. Never null.
 */
const char* GetLeaderboardId(ELeaderboards Value);
