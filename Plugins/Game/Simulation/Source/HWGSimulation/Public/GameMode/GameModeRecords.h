#pragma once

// What a journey leaves behind in the profile and the run's visuals: its legs, its totals and high scores, its
// rewards. Free functions over the records themselves, so the game mode's completion and the save edits that have
// no running game share one body.

#include "Core/CoreTypes.h"
#include "GameDB/DatabaseAccessStructs.h"
#include "SaveData/RunVisuals.h"
#include "SaveData/SavedProfile.h"

struct GameDB;
struct FSimRunState;

/** The values a completion raised: each is set when the run beat the stored best. */
struct FPlayerNewHighScoreInfo
{
	bool Travel = false;
	bool Time = false;
	bool Character = false;
	bool Money = false;
	bool FinalLocation = false;
	bool Special = false;
	bool AnimalsFound = false;
	bool WagonCondition = false;
	bool Scenario = false;
	bool Total = false;

	bool operator==(const FPlayerNewHighScoreInfo&) const = default;
};

struct FContractRewards
{
	bool bRecieved = false;
	int32 GalleryTokensAwarded = 0;

	bool operator==(const FContractRewards&) const = default;
};

/**
 * Each of the ten values of Stored (Travel .. Total) becomes Run's where Run's is higher (signed); with Flags, each
 * raised value also sets its flag. Flags are never cleared here. Context stays.
 */
void RaiseHighScores(FPlayerScoreInfo& Stored, const FPlayerScoreInfo& Run, FPlayerNewHighScoreInfo* Flags);

/** The first Legs row, in table order, that ends at Location; false when none does. */
bool FindLegEndingAt(const GameDB& Db, uint32 Location, uint32& OutLeg);

/**
 * Leaving a location: the current route joins the leg's path; when a leg ends here it is closed (LastCompletedLeg,
 * CompletedLegs, LeastDaysForEachLeg) and the next begins with ScoreTotal as its starting score; the location
 * joins the (new) leg's path.
 */
void RecordLegProgressIn(const GameDB& Db, const FSimRunState& Run, int32 ScoreTotal, FVisuals& Visuals,
                         FLegVisualData& LastCompletedLeg, FSavedProfile& Profile);

/** "Today" of a run date: its whole day of the year. */
int32 RunDayOfYear(uint32 SecondOfYear);

/**
 * The profile's statistics of a ScenarioTypes row, under the row's name, added zeroed when absent; a row outside
 * the table answers the record of the empty name.
 */
FScenarioStats& FindOrAddScenarioTypeRecord(FSavedProfile& Profile, const GameDB& Db, uint32 ScenarioType);

/**
 * A weekly run of a week other than the one the profile last recorded stores its start and zeroes the weekly
 * scenario type's statistics, so the new week's rewards are judged against the new week's best.
 */
void ResetWeeklyChallengeStats(FSavedProfile& Profile, const GameDB& Db, int64 WeeklyChallengeStartTime);
