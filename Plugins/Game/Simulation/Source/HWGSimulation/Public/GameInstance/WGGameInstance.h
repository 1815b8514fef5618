#pragma once

// The game's game instance: it lives as long as the app and holds the databases that every run reads.

#include "Events/EventDatabase.h"
#include "GameDB/GameDB.h"
#include "GameFramework/GameInstance.h"
#include "Logging/LogMacros.h"

#include <string>

DECLARE_LOG_CATEGORY_EXTERN(LogWGGameInstance, Log, All);

class UWGGameInstance : public UGameInstance
{
public:
	/** The engine's start-up, then both databases from the project's content folder. */
	void Init() override;

	/**
	 * The game database of ContentDir's "DB" folder, then the event scripts it names from "Events". A failure of
	 * either is fatal ("Failure to load game database", or the event loader's message).
	 */
	void LoadDatabases(const std::string& ContentDir);

	/** The outcome of the start-up loading. */
	bool bDatabaseLoaded = false;
	/** The one loaded game database; until start-up loads it, only the single-row tables' defaults. */
	::GameDB GameDB;
	/** The event scripts; until start-up loads them, only the fixed entries. */
	FEventDatabase EventDatabase;
};

/**
 * The game database of the game instance that WorldObject's world belongs to, when that is a UWGGameInstance (or a
 * subclass); otherwise (a null object, an object outside a game world, another game instance class) the process-wide
 * fallback of GameDBFallback.h. Never null, never an error.
 */
const GameDB* GetGameDBFromWorldObject(const UObject* WorldObject);
