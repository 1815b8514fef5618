#pragma once

// How a level's run begins: which run it plays (a scenario, perhaps in zen mode, or a contract), whether it resumes
// the run stored in the save text or sets up a new one, its seed, and the commands it starts with. The engine shell
// fills the launch from the game instance and the developer settings; a headless host fills it itself, gives the
// game mode its save text with SetLoadGameString (or answers RequestLoadGameString), its seeds through
// FPlatformRandom and FRunDebugOptions::RandomSeed, and its clocks through FRunLaunch and the core's
// GetLiveClockSeconds seam.

#include "Core/Containers.h"
#include "Core/CoreTypes.h"
#include "Core/DateTime.h"
#include "Core/Name.h"
#include "Core/String.h"
#include "GameInstance/ContractLaunchSettings.h"
#include "SaveData/SaveDataTypes.h"

#include <string>
#include <vector>

struct GameDB;
struct FEventDatabase;
struct FSimRunState;
struct FSavedProfile;
struct FVisuals;
struct FActiveContractModifier;
class FWGGameModeCore;

/** Whose score a requested gravestone document came with. */
struct FLeaderboardGravestone
{
	FString Username;
	int64 Context = 0;
};

/** What the level plays, chosen before it opened. */
struct FRunLaunch
{
	/** A contract launch when its ContractConfig is active; its Scenario and StartLocation then hold. */
	FContractLaunchSettings Contract;
	/** The scenario of a scenario launch (Scenarios row). */
	uint32 Scenario = 0;
	/** A random party of four, past the shop, never saved; the stored run is ignored but the profile is read. */
	bool bZenMode = false;
	/** Money claimed at the start of a weekly-challenge run; 0 for none. */
	int32 StartingWeeklyChallengeBonusMoney = 0;
	/** The weekly clock: which week a weekly-challenge run and the profile's weekly record belong to. */
	FDateTime WeeklyChallengeTime;

	static FRunLaunch ForScenario(uint32 ScenarioRow, bool bZen = false)
	{
		FRunLaunch Launch;
		Launch.Scenario = ScenarioRow;
		Launch.bZenMode = bZen;
		return Launch;
	}
	static FRunLaunch ForContract(const FContractLaunchSettings& Settings)
	{
		FRunLaunch Launch;
		Launch.Contract = Settings;
		Launch.Scenario = uint32(Settings.Scenario.GetIndex());
		return Launch;
	}
	bool IsContract() const { return Contract.ContractConfig.IsActive(); }
};

/**
 * The developer's overrides of a launch. Distribution builds pass none: events, travel events and deaths are then
 * allowed and nothing is replaced. The one-shot members (the Pending ones, DebugProfile, DebugScenario) are emptied
 * by the start that uses them, so a later level start does not repeat them.
 */
struct FRunDebugOptions
{
	/** The "-Scenario=" and "-Location=" values of the command line. */
	FString CommandLineScenario;
	FString CommandLineLocation;
	FString DebugProfile;
	FString DebugScenario;
	FString DebugLaunchLocation;
	FString DebugLaunchContract;
	bool bZenMode = false;
	bool bAllowEvents = true;
	bool bAllowTravelEvents = true;
	bool bAllowDeaths = true;
	bool bAutoPlay = false;
	bool bTriggerDebugQuestEvents = false;
	bool bAlwaysTriggerEventsRunningFromEditor = false;
	/** 0 or more: the run's seed; -1: drawn from the platform's random source. */
	int32 RandomSeed = -1;
	TArray<FString> PendingDebugEvents;
	FString PendingDebugProfile;
	FString PendingDebugLocation;
	FString PendingDebugSave;
	/** Accessibility settings (EAccessibilitySetting) every run of these options has on. */
	TSet<uint32> ForcedAccessibilitySettings;
	/** The folders holding "DebugSaves/": the content folder first, then the root; empty ones are skipped. */
	FString ContentDir;
	FString RootDir;
};

/** How a run start ended. */
struct FRunStartResult
{
	bool bStarted = false;
	/** The run was loaded from a save text: the simulation's start flag is clear (GameLoadComplete(true)). */
	bool bResumed = false;
	/** A debug override took part, so journey analytics are not begun. */
	bool bDebugOverride = false;
	/** The result of reading the save text; OK when there was none. */
	ELoadResult LoadResult = ELoadResult::OK;
	/** Why not even the save text's profile read (the level then starts with no run); empty when it read. */
	FString TextUnreadReason;
	/** Why the start failed: "Failed to init simulation" and the reason. Empty on success. */
	FString Error;
	/** The seed given to the run (before the simulation mixes it). */
	uint32 Seed = 0;
	/** The options asked for auto-play; the host switches it on. */
	bool bAutoPlay = false;
};

/**
 * Creates GameMode's simulation over Db and Events and starts the launch's run in it (the engine's BeginPlay steps
 * 5 to 13): chooses the launch, seed and debug flags, resumes the stored run or sets up a new one, starts it, applies
 * the start-up commands, installs the game mode as the simulation's event sink and raises GameLoadComplete. A save
 * text whose run does not read starts a new run with the text's profile; one whose profile does not read either
 * starts the level with the run the simulation was built with (in Init, never saved), LoadResult saying why. A
 * start that fails (a launch naming no run to set up) leaves the simulation disabled and writes nothing over the
 * save text; the result says why.
 */
FRunStartResult StartLevelRun(FWGGameModeCore& GameMode, const GameDB& Db, const FEventDatabase& Events,
                              const FRunLaunch& Launch, FRunDebugOptions* Debug = nullptr);

/**
 * Sets up the debug profile DebugProfiles row Profile in Run, writing the game mode's profile and visuals: scores,
 * guidebook progress, date, party and gravestones, wagon, place, goods and the leg record. CommandLineLocation, when
 * it names a location, replaces the row's start. OK when the run validates, OK_Recover_Minor when validation mended
 * it, OK_Recover_Major (the run back in Init) when its travel timers had to be clamped into 0..1000000 (one drawn
 * past that, or not a number, would never fire), Error_Corrupt otherwise.
 */
ELoadResult ApplyDebugProfile(FWGGameModeCore& GameMode, uint32 Profile, const GameDB& Db,
                              const FEventDatabase& Events, FSimRunState& Run, const FString& CommandLineLocation);

/** The names of the scenario event's local variables, in the script's order (empty without its event). */
TArray<FName> GetScenarioEventNames(const GameDB& Db, const FEventDatabase& Events, uint32 Scenario);

/** The seed every player of a contract gets: schedule start ^ scenario, then one bit per modifier by position. */
uint32 MakeContractSeed(uint32 ScheduleStart, uint32 Scenario, const std::vector<FActiveContractModifier>& Modifiers);

/** True when Name may name a debug save file: one or more letters, digits, '_' or '-'. */
bool IsDebugProfileFileName(const FString& Name);

/**
 * Sets up a new run in Run, Profile and Visuals for the scenario the save key names, reading the profile from
 * SaveText (when not empty) with Flags. Error_Corrupt when the key names no scenario; the reader's error when the
 * profile does not read, and then bOutTextUnread is set. Run must hold the simulation's initial state.
 */
ELoadResult StartNewRun(const FString& SaveText, const std::string& SaveKey, const GameDB& Db,
                        const FEventDatabase& Events, const FDateTime& WeeklyClock, FSimRunState& Run,
                        FSavedProfile& Profile, FVisuals& Visuals, FString& ExtraSaveSections, int32 Flags,
                        FString* OutReason = nullptr, bool* bOutTextUnread = nullptr);
