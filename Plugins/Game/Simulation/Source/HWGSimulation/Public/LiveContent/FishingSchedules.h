#pragma once

// Fishing that changes with real time: recurring fishing events, the fish of the day and the region of the week,
// each computed from the game database and a time (the game mode passes the local fishing clock), nothing stored.

#include "Core/Containers.h"
#include "Core/DateTime.h"
#include "GameDB/DatabaseAccessStructs.h"
#include "GameDB/GameDB.h"
#include "LiveContent/FishingMinigameConfig.h"
#include "UObject/Object.h"

/** Which values of a modifier override the configuration. CastLineStat is never set. */
struct FWGFishingConfigActiveModifiers
{
	bool FishGroup = false;
	bool CastLineStat = false;
	bool BaitCount = false;
	bool FishingArena = false;
	bool TimeOfDay = false;
	bool FishingTime = false;
	bool WeatherProfile = false;
	bool FishSpawnMultiplier = false;
	bool TrophyChanceMultiplier = false;
	bool FishBiteTimeMultiplier = false;
	bool MaxFishActiveMultiplier = false;
};

struct FWGFishingConfigModifier
{
	FWGFishingMinigameConfig ConfigValues;
	FWGFishingConfigActiveModifiers ActiveValues;
};

struct FWGFishingConfigEventInfo
{
	FWGFishingConfigModifier Modifier;
	FFishingConfigEvent_ID EventDB;
	FDateTime StartTime;
	FDateTime EndTime;
};

struct FWGFishingDailyFishInfo
{
	FFishingFish_ID Fish;
	FDateTime StartTime; // the calendar day of the asked time
	FDateTime EndTime;
};

struct FWGFishingConfigModifierInfo
{
	FWGFishingConfigModifier Modifier;
	FDateTime StartTime; // the week of the rotation
	FDateTime EndTime;
	FFishingConfigWeeklyRegion_ID FishingConfigRegion;
};

/** Where both rotations begin: GlobalFishingSettings WeeklyRegionStartDate, else 2020-01-06 00:00. */
FDateTime GetFishingScheduleStart(const GameDB& Db);

/**
 * The occurrences of every FishingConfigEvents row up to To, row by row in table order, each row's in time order:
 * with bByEnd those still running after From, else those starting after From. A row whose date no parser reads
 * never occurs; a row whose step does not move the date occurs once.
 */
TArray<FWGFishingConfigEventInfo> CollectFishingEvents(const GameDB& Db, const FDateTime& From, const FDateTime& To,
                                                       bool bByEnd);

/** The event running at Time (start included, end excluded); of several, the first row. Out untouched when none. */
bool FindFishingEventAtTime(const GameDB& Db, const FDateTime& Time, FWGFishingConfigEventInfo& OutInfo);

/** The overrides of FishingConfigModifiers row ModifierRow: the values that are not neutral, and its boosted group. */
FWGFishingConfigModifier BuildFishingConfigModifier(const GameDB& Db, uint32 ModifierRow);

/** Copies the set values of Modifier into Config and adds its boosted fish; returns the changed Config. */
FWGFishingMinigameConfig ApplyFishingConfigOverrides(const FWGFishingConfigModifier& Modifier,
                                                     FWGFishingMinigameConfig& Config);

/** The fish of Time's day in the rotation; the empty record when the rotation has no rows. */
FWGFishingDailyFishInfo ComputeDailyFish(const GameDB& Db, const FDateTime& Time);

/** The region of Time's week in the rotation; the empty record when the rotation has no rows. */
FWGFishingConfigModifierInfo ComputeActiveWeeklyRegion(const GameDB& Db, const FDateTime& Time);

/** The fish of each day after From up to To. */
TArray<FWGFishingDailyFishInfo> CollectUpcomingFish(const GameDB& Db, const FDateTime& From, const FDateTime& To);

/** The region of each week after From up to To. */
TArray<FWGFishingConfigModifierInfo> CollectUpcomingWeeklyRegions(const GameDB& Db, const FDateTime& From,
                                                                  const FDateTime& To);

// The content's view, over the game database of WorldObject's game instance.
class UWGFishingConfigEvent : public UBlueprintFunctionLibrary
{
public:
	static bool GetEventAtTime(const FDateTime& ForTime, FWGFishingConfigEventInfo& EventInfo, const UObject* WorldObject);
	/** Occurrences starting after FromDate (an event already running is not listed) and not after ToDate. */
	static TArray<FWGFishingConfigEventInfo> GetUpcomingEvents(const FDateTime& FromDate, const FDateTime& ToDate,
	                                                           const UObject* WorldObject);
};

class UWGFishingDailyFish : public UBlueprintFunctionLibrary
{
public:
	static FWGFishingDailyFishInfo GetDailyFish(const FDateTime& ForTime, const UObject* WorldObject);
	static TArray<FWGFishingDailyFishInfo> GetUpcomingFish(const FDateTime& FromDate, const FDateTime& ToDate,
	                                                       const UObject* WorldObject);
};

class UWGFishingWeeklyRegion : public UBlueprintFunctionLibrary
{
public:
	static FWGFishingConfigModifierInfo GetActiveWeeklyRegion(const FDateTime& ForTime, const UObject* WorldObject);
	static TArray<FWGFishingConfigModifierInfo> GetUpcomingWeeklyRegions(const FDateTime& FromDate,
	                                                                     const FDateTime& ToDate,
	                                                                     const UObject* WorldObject);
};
