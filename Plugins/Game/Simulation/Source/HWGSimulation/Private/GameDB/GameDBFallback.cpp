/*
 * Hands every caller the same immutable, default-constructed database, built on first call.
 */
#include "GameDB/GameDBFallback.h"

const GameDB* GetFallbackGameDB()
{
	static const GameDB Fallback;
	return &Fallback;
}
