#pragma once

// `trekwood check`: a list of content checks, each loading one kind of content and printing one summary line. Every
// step runs, whatever an earlier one found (unless it needs what an earlier one could not load); the faults come
// last, one line each on stderr, then "check failed: N faults".

#include "CommandLine.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct GameDB;
struct DBStepTracker;
struct FEventDatabase;
struct FEventScriptLoadReport;

namespace Trekwood
{
	struct FCheckContext
	{
		const FParsedArgs& Args;
		std::string ContentDir;
		// Lines a check adds about content that loads but is suspect; printed after its summary.
		std::vector<std::string> Warnings;
		// The faults found so far, one line each naming the file (and the row or node) where it can.
		std::vector<std::string> Faults;
		// The game database once the game-database step has loaded it, for the steps after it.
		std::shared_ptr<const GameDB> LoadedGameDB;
		// The event scripts once their step has loaded them all, and what each added, for the string-table step.
		std::shared_ptr<const FEventDatabase> LoadedEvents;
		std::shared_ptr<const FEventScriptLoadReport> LoadedEventsReport;
		// The hashed ids of the actions of the loaded sound banks, ascending, once per bank that has the action, for
		// the steps after the banks'.
		std::vector<uint32_t> SoundBankActionIds;
		// The exit code of a failed step: the content has faults, unless a step says what it needs could not be
		// loaded at all (a content folder or a --db file that is not there or cannot be read).
		int FailureCode = Exit::Failed;
	};

	struct FCheckStep
	{
		const char* Name;
		// Prints its summary line and returns true, or returns false with its faults in Error (one a line) or in
		// Context.Faults.
		bool (*Run)(FCheckContext& Context, std::string& Error);
		// The steps whose result it reads: when one of them failed, it is not run (its faults would be theirs).
		std::vector<const char*> Needs = {};
	};

	// Every check in order; each content module adds its own.
	const std::vector<FCheckStep>& AllCheckSteps();

	int RunCheck(const FParsedArgs& Args);

	// What reading a game database file found beside its result.
	struct FGameDBFileNotes
	{
		// The file itself could not be read (not there, not a file, a read error): no text reached the loader.
		bool bUnreadable = false;
		// The loader's numbers that load as infinity, one line each.
		std::vector<std::string> NonFiniteNumbers;
		// The Scenarios rows' start years as the file writes them (the loader holds one below 1800 at 1800).
		std::map<std::string, int64_t> WrittenStartYears;
	};

	// Reads the game database file at Path into Db, or returns false with the reason in Error (CheckGameDB.cpp).
	bool LoadGameDBFile(const std::string& Path, GameDB& Db, std::string& Error, FGameDBFileNotes* Notes = nullptr);

	// The winter and start dates of the database that name a day their month does not have, one line each
	// (CheckGameDB.cpp).
	std::vector<std::string> GameDBDateFaults(const GameDB& Db);

	// The scenarios whose journey cannot begin: a start year out of the range a run's date holds (as the file
	// writes it, from WrittenStartYears where it has the row), or one in which no route leaves the start location.
	// A row whose start location reaches the final location by no route at all is no journey and is left alone
	// (CheckGameDB.cpp).
	std::vector<std::string> GameDBJourneyFaults(const GameDB& Db,
	                                             const std::map<std::string, int64_t>& WrittenStartYears);

	// Loads the game database of the content folder, or --db; a number that loads as infinity is a fault, as are a
	// date no month has and a scenario whose journey cannot begin (CheckGameDB.cpp).
	bool CheckGameDB(FCheckContext& Context, std::string& Error);

	// Loads the sound banks of the content folder into an object database (CheckSoundBanks.cpp).
	bool CheckSoundBanks(FCheckContext& Context, std::string& Error);
	// The content's sound bank folder, and its bank files: the setup bank first, then the others by name; false when
	// the setup bank is missing.
	std::string SoundBankFolder(const FCheckContext& Context);
	bool ListSoundBankFiles(const std::string& Folder, std::vector<std::string>& Banks, std::string& Error);
	// Starts every action of the banks once in an offline engine and renders a second (CheckSoundActionRuns.cpp).
	bool CheckSoundActionRuns(FCheckContext& Context, std::string& Error);

	// The game's sound actions: all there, GUID texts well formed and distinct, and, once the banks name actions by
	// GUID, each in exactly one bank (CheckSoundActions.cpp).
	bool CheckSoundActions(FCheckContext& Context, std::string& Error);

	// Starts the game instance over the content folder; its fatal error fails the check (CheckGameInstance.cpp).
	bool CheckGameInstance(FCheckContext& Context, std::string& Error);

	// Loads the event scripts that the game database names, as start-up does, but past a failure: each unreadable
	// include and script is one line of Error, with the loader's reason, each other failure its messages; no Events
	// folder fails when the database names scripts (CheckEventScripts.cpp).
	bool CheckEventScripts(FCheckContext& Context, std::string& Error);

	// Builds the attenuation presets, modifier lists and modulators of the loaded banks as the engine would, and
	// lists refused items and curve points of unknown shape (CheckSoundShaping.cpp).
	bool CheckSoundShaping(std::string& Error);
	// Builds a scene's bus graph from the loaded banks and every compressor (CheckSoundScene.cpp).
	bool CheckSoundScene(std::string& Error);
	// Builds every effect description at stereo and at 5.1 and lists refused settings (CheckSoundEffects.cpp).
	bool CheckSoundEffects(std::string& Error);
	// Creates every sound-object description and opens every media file against its description
	// (CheckSoundObjects.cpp).
	bool CheckSoundObjects(std::string& Error);
	// Adds the faults of the banks' containers: missing or unmakeable children, blend items without an id, segments
	// without a positive cue interval, playlists of an unknown mode or without a selector (CheckSoundContainers.cpp).
	void CheckSoundContainers(std::vector<std::string>& Faults);
	// Opens every file media of the loaded banks against its description, adding what is missing or refused; the
	// count of file media (CheckSoundObjects.cpp; `sound render` refuses to render over such faults).
	size_t CheckSoundMediaFiles(std::vector<std::string>& Faults);
	// A result code of the sound engine by its name and number, "NoRouteCase (0x8006002a)", or the number alone
	// when no part of the engine names it (CheckSoundBanks.cpp).
	std::string SoundResultText(uint32_t Code);
	// An id as 0x%08x, and the readable name the banks gave an id, else that hex.
	std::string SoundHex(uint32_t Value);
	std::string SoundNameOf(uint32_t Id);

	// The step-tracker database of a content folder, and loading one: false with the file's first fault in Error
	// (CheckStepTracker.cpp).
	std::string StepTrackerDBFilePath(const std::string& ContentDir);
	bool LoadStepTrackerFile(const std::string& Path, ::DBStepTracker& Db, std::string& Error);
	bool CheckStepTracker(FCheckContext& Context, std::string& Error);

	// Registers the string tables of the list files and counts database texts without an entry (CheckStringTables.cpp).
	bool CheckStringTables(FCheckContext& Context, std::string& Error);
}
