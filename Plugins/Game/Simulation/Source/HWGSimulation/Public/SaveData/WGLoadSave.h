#pragma once

// The save-and-load library of the content outside a run: dropping one stored run from a save text, the saved
// statistics object, and the debug unlocks. Each finds the game instance of its world object's world.

#include "Core/Containers.h"
#include "Core/String.h"
#include "GameDB/DatabaseAccessStructs.h"
#include "SaveData/SaveDataTypes.h"
#include "UObject/Object.h"

#include <string>

struct FContractLaunchSettings;
struct FGameSaveDetails;
struct FGameCenterScores;
struct FUnlockableItemList;
class UWGSavedGameStats;

enum class ESaveRunRemoval : uint8
{
	Removed,
	NoSuchRun,   // no "VovovIza" object, or no member named the slot key byte for byte
	Unreadable,  // empty text, a parse error or a root that is no object
	PrintFailed, // the document did not print
};

/**
 * Takes the run stored under SlotKey out of Text: Out becomes the whole document printed again (the root's members
 * in document order, the other runs as they were) when it is Removed, else a copy of Text.
 */
ESaveRunRemoval RemoveRunFromSaveText(const FString& Text, const std::string& SlotKey, FString& Out);

class UWGLoadSave : public UBlueprintFunctionLibrary
{
public:
	/** The "VersionSave" this build writes. */
	static int32 GetCurrentSaveVersion();
	/**
	 * The main menu's summary of LoadStr at the weekly-challenge clock (BuildGameSaveDetails); the default record
	 * (VersionCheck Error, Result Error_Corrupt, no run in progress) outside a game of the game's class.
	 */
	static FGameSaveDetails GetGameSaveDetails(const FString& LoadStr, const UObject* WorldObject);
	/** Whether the details' run keys hold, byte for byte, the key a launch with ContractSettings would save under. */
	static bool HasSavedContractInstance(const FGameSaveDetails& SaveDetails,
	                                     const FContractLaunchSettings& ContractSettings, const UObject* WorldObject);
	/**
	 * LoadStr without the run of Scenario. Whenever nothing is removed (no game instance of the game's class, a
	 * text that does not parse, no such run) LoadStr comes back unchanged and the reason is logged: an empty answer
	 * stored as the save would erase it.
	 */
	static FString ResetVovovIza(const FString& LoadStr, FScenario_ID Scenario, const UObject* WorldObject);
	/** The same for the run of the settings' scenario, under its contract's key while the contract is active. */
	static FString ResetContract(const FString& LoadStr, const FContractLaunchSettings& ContractSettings,
	                             const UObject* WorldObject);
	/**
	 * Reads LoadStr (profile only, at the weekly-challenge clock) into a new statistics object in the world of
	 * WorldObject. Error_Corrupt, OutStats untouched, for an empty text or outside a game of the game's class;
	 * OutStats null for Error_Version and Error_Corrupt.
	 */
	static ELoadResult GetSavedGameStats(const FString& LoadStr, UWGSavedGameStats*& OutStats,
	                                     const UObject* WorldObject);
	/**
	 * The store's scores implied by LoadStr's profile (CollectGameCenterScores). Scores empty, LoadResult as passed,
	 * for an empty text or outside a game of the game's class; empty with the error after a refused text.
	 */
	static void GetGameCenterScoresFromSave2(const FString& LoadStr, const UObject* WorldObject,
	                                         ELoadResult& LoadResult, FGameCenterScores& Scores);
	/** The same; the high scores and percentages go to the four outputs, replaced even when empty. */
	static void GetGameCenterScoresFromSave(const FString& LoadStr, const UObject* WorldObject,
	                                        ELoadResult& LoadResult, TArray<FString>& LeaderboardIds,
	                                        TArray<int64>& LeaderboardScores, TArray<int64>& LeaderboardContexts,
	                                        TMap<FString, float>& AchievementProgress);
	/** DebugUnlockItemsInSaveJson over the game instance's databases; LoadStr unchanged without one. */
	static FString DebugUnlockItems(const FString& LoadStr, const FUnlockableItemList& ToUnlock,
	                                const UObject* WorldObject);
};
