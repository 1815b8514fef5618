#pragma once

#include "GameDB/GameDB.h"

/**
 * The process-wide GameDB that the world-object accessor hands out when no game instance of the game's class is
 * reachable: built on first use (thread-safe), destroyed at exit, never loaded, so it holds only the defaults.
 */
const GameDB* GetFallbackGameDB();
