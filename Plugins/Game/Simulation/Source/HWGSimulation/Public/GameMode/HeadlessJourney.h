#pragma once

// A whole journey played without an engine: the game-mode core hosted by a content that answers the game's calls as
// a headless game does (no leaderboards, no shared gravestones, saves kept by the caller), a player that answers
// every wait, and a frame loop at a fixed 1/30 s with its guards. Everything a run writes goes out as JSON lines, so
// equal options give equal lines; `trekwood play` and the journey benchmark are its callers.

#include "Core/CoreTypes.h"
#include "Core/DateTime.h"
#include "Core/String.h"
#include "AutoPlay/AutoPlayer.h"
#include "GameMode/CompleteState.h"
#include "Simulation/SimRandom.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct GameDB;
struct FEventDatabase;

/** How a headless journey ended. */
enum class EHeadlessJourneyEnd : uint8
{
	Complete,    // the run reached Complete (completeState says how)
	Stopped,     // stopped as asked, after the autosave at the asked location
	Stuck,       // no change of state, location, event node, day or mile for the stall limit
	Timeout,     // over --max-days or --max-steps
	StartFailed, // the run did not start or the save did not load
	SaveFailed,  // a save could not be kept
};

/**
 * What a stop keeps beside the game's save, which holds none of it: the working state that the resume needs to go on
 * as the uninterrupted run did from the end of the stop's frame.
 */
struct FHeadlessStopState
{
	FSimRandom AutoPlay;
	FSimRandom Platform;
	/** The game mode's generator of random characters and names; a stop file without it leaves the run start's. */
	bool bHasCharacterRandom = false;
	FSimRandom CharacterRandom;
	/** The game mode's play clock counts whole seconds into the save; the part second it had counted goes here. */
	float PlaySecondFraction = 0.0f;
	/**
	 * Where in its frame the save was written: at the start of a step inside the game mode's tick (a save the
	 * player's answer asked for), or after the game mode's part of the frame, leaving the player's part.
	 */
	bool bSavedInStep = false;
	/** The game mode's fixed-step accumulator (inside a step: before that step's share) and the travel clock's part
	 * of a game second. */
	float StepAccumulator = 0.0f;
	float TravelStepCarry = 0.0f;
	/**
	 * The run had no weather yet (the null row, as a new run starts): the save leaves it out, and it reads back as the
	 * scenario's default weather.
	 */
	bool bNoWeather = false;
	/** The auto-player's pause as it stood when the save was written, before its own part of that frame. */
	FAutoPlayTiming AutoPlayTiming;
};

struct FHeadlessJourneyOptions
{
	uint32 Scenario = 0;
	bool bZen = false;
	/** A contract to launch, by its Contracts key, as the menus launch one; empty for none. Not with bZen. */
	std::string Contract;
	/** The debug seed: the run's seed, the player's generator and the platform's random source follow it. */
	uint32 Seed = 1;
	/** The fixed live clock (UTC). */
	FDateTime Clock = FDateTime(2024, 6, 1, 12, 0, 0);
	/** Set again on every entry into Travelling, since a location's arrival resets it to 1. */
	float TravelScale = 1.0f;
	/** A save text to resume; empty for a new run. */
	FString LoadText;
	/** What a stop kept beside its save, restored when resuming one. */
	bool bHasStopState = false;
	FHeadlessStopState StopState;
	uint64 MaxDays = 400;
	uint64 MaxSteps = 2000000;
	uint64 StallFrames = 60000;
	/** 0: play on; N: stop after the first autosave written at the N-th location of the journey (the start is 1). */
	uint32 StopAtLocation = 0;
	/** The player's pause before each decision. */
	float AutoPlayWaitTime = 5.0f;

	/** Each log line, without its newline; none when empty. */
	std::function<void(std::string_view Line)> WriteLog;
	/** Keeps a save text; false when it could not (the run then ends with SaveFailed). */
	std::function<bool(const FString& SaveText)> KeepSave;
	/** Keeps the stop: the save text at the asked location and the state beside it; false when it could not. */
	std::function<bool(const FString& SaveText, const FHeadlessStopState& State)> KeepStop;
	/** Called once a simulated day, and at the end. */
	std::function<void(uint32 Day, std::string_view Location, float RouteShare)> Progress;
};

struct FHeadlessPartyMember
{
	std::string Name;
	bool bAlive = false;
	float Health = 0.0f;
};

struct FHeadlessJourneyResult
{
	EHeadlessJourneyEnd End = EHeadlessJourneyEnd::StartFailed;
	ECompleteState CompleteState = ECompleteState::NotComplete;
	/** Why a start, a save or a run failed: the loader's message, or state, event, node type and what it waits for. */
	std::string Message;
	std::string StartDate;
	std::string EndDate;
	uint32 Days = 0;
	uint64 Steps = 0;
	uint64 Frames = 0;
	std::vector<std::string> Locations;
	/** Score by category, then the total under "total". */
	std::vector<std::pair<std::string, int32>> Score;
	/**
	 * The debug seed the journey was played with; the seed the run start chose (that one, or a contract's from its
	 * calendar); and the run's own seed, which the run state keeps for its derived generators: the chosen seed XOR
	 * 0x4DD as the set-up stores it, or a resumed save's.
	 */
	uint32 Seed = 0;
	uint32 StartSeed = 0;
	uint32 RunSeed = 0;
	bool bResumed = false;
	std::vector<FHeadlessPartyMember> Party;
	/** A stop was asked for and never came; Message says how many locations the journey reached. */
	bool bStopMissed = false;
};

/**
 * The earliest clock a contract launch takes: the contract calendar counts seconds from 2020-01-01, and a start at
 * second 0 reads as no contract.
 */
extern const char* const EarliestContractClock;

/** Plays one journey on the loaded content. Draws nothing from the wall clock; equal options, equal lines. */
FHeadlessJourneyResult PlayHeadlessJourney(const GameDB& Db, const FEventDatabase& Events,
                                           const FHeadlessJourneyOptions& Options);

/** "Success", a failure state's name, "Stopped", "Stuck" or "Timeout". */
const char* HeadlessJourneyStatusName(const FHeadlessJourneyResult& Result);
const char* CompleteStateName(ECompleteState State);

/** The summary as one JSON object, keys in a fixed order. */
std::string HeadlessJourneySummaryJson(const FHeadlessJourneyResult& Result);

/** A stop file's text: the save text and the state beside it. */
std::string WriteHeadlessStop(const FString& SaveText, const FHeadlessStopState& State);
/**
 * Reads a stop file's text; false when Text is no stop file (it may then be a plain save text). A stop file whose
 * members do not read is reported through Error.
 */
bool ReadHeadlessStop(const std::string& Text, FString& OutSaveText, FHeadlessStopState& OutState, std::string& Error);
