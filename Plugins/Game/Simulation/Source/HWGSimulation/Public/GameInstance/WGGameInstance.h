#pragma once

// The game's game instance: it lives as long as the app and holds the databases that every run reads.

#include "GameDB/GameDB.h"
#include "GameFramework/GameInstance.h"

class UWGGameInstance : public UGameInstance
{
public:
	/** The outcome of the start-up loading. */
	bool bDatabaseLoaded = false;
	/** The one loaded game database; until start-up loads it, only the single-row tables' defaults. */
	::GameDB GameDB;
};

/**
 * The game database of the game instance that WorldObject's world belongs to, when that is a UWGGameInstance (or a
 * subclass); otherwise (a null object, an object outside a game world, another game instance class) the process-wide
 * fallback of GameDBFallback.h. Never null, never an error.
 */
const GameDB* GetGameDBFromWorldObject(const UObject* WorldObject);
