#pragma once

// `trekwood check`: a list of content checks, each loading one kind of content and printing one summary line.

#include "CommandLine.h"

#include <memory>
#include <string>
#include <vector>

struct GameDB;

namespace Trekwood
{
	struct FCheckContext
	{
		const FParsedArgs& Args;
		std::string ContentDir;
		// Lines a check adds about content that loads but is suspect; printed after its summary.
		std::vector<std::string> Warnings;
		// The game database once the game-database step has loaded it, for the steps after it.
		std::shared_ptr<const GameDB> LoadedGameDB;
	};

	struct FCheckStep
	{
		const char* Name;
		// Prints its summary line and returns true, or returns false with the reason in Error.
		bool (*Run)(FCheckContext& Context, std::string& Error);
	};

	// Every check in order; each content module adds its own.
	const std::vector<FCheckStep>& AllCheckSteps();

	int RunCheck(const FParsedArgs& Args);

	// Reads the game database file at Path into Db, or returns false with the reason in Error (CheckGameDB.cpp).
	bool LoadGameDBFile(const std::string& Path, GameDB& Db, std::string& Error);

	// Loads the game database of the content folder, or --db (CheckGameDB.cpp).
	bool CheckGameDB(FCheckContext& Context, std::string& Error);

	// Loads the sound banks of the content folder into an object database (CheckSoundBanks.cpp).
	bool CheckSoundBanks(FCheckContext& Context, std::string& Error);

	// Starts the game instance over the content folder; its fatal error fails the check (CheckGameInstance.cpp).
	bool CheckGameInstance(FCheckContext& Context, std::string& Error);

	// Loads the event scripts that the game database names, as start-up does (CheckEventScripts.cpp).
	bool CheckEventScripts(FCheckContext& Context, std::string& Error);

	// Builds the attenuation presets, modifier lists and modulators of the loaded banks as the engine would, and
	// lists refused items and curve points of unknown shape (CheckSoundShaping.cpp).
	bool CheckSoundShaping(std::string& Error);
	// Builds a scene's bus graph from the loaded banks and every compressor (CheckSoundScene.cpp).
	bool CheckSoundScene(std::string& Error);
	// Creates every sound-object description and opens every media file against its description
	// (CheckSoundObjects.cpp).
	bool CheckSoundObjects(std::string& Error);
	// An id as 0x%08x, and the readable name the banks gave an id, else that hex.
	std::string SoundHex(uint32_t Value);
	std::string SoundNameOf(uint32_t Id);

	// Registers the string tables of the list files and counts database texts without an entry (CheckStringTables.cpp).
	bool CheckStringTables(FCheckContext& Context, std::string& Error);
}
