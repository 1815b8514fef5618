#pragma once

// What `save stats` and `save notifications` share: the content loaded into a game instance with a world, and a
// save text read into the saved game's statistics object inside it.

#include "CommandLine.h"

#include "GameInstance/WGGameInstance.h"
#include "SaveData/SavedGameStats.h"

#include <memory>
#include <string>

namespace Trekwood
{
	struct FSavedStatsSession
	{
		std::unique_ptr<UWGGameInstance> Instance;
		UWorld* World = nullptr;
		UWGSavedGameStats* Stats = nullptr;
		ELoadResult Result = ELoadResult::OK;
	};

	/** Loads the content into a game instance with a world; 0, or the program's exit code with the message printed. */
	int OpenContentWorld(const FParsedArgs& Args, FSavedStatsSession& Session);
	/** The text of the save at Path; 0, or 3 with the message printed. */
	int ReadSaveFile(const std::string& Path, FString& OutText);

	/**
	 * Loads the content and reads the save at Path; 0 when the statistics are there, else the program's exit code
	 * (3 for content or a save that cannot be read), with the message printed.
	 */
	int OpenSavedStats(const FParsedArgs& Args, const std::string& Path, FSavedStatsSession& Session);
}
