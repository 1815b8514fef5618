#pragma once

// What a journey leaves behind in the profile and the run's visuals: its legs, its totals and high scores, its
// rewards. Free functions over the records themselves, so the game mode's completion and the save edits that have
// no running game share one body.

#include "Core/CoreTypes.h"
#include "Core/DateTime.h"
#include "GameDB/DatabaseAccessStructs.h"
#include "GameDB/GameDBEnums.h"
#include "Internationalization/Text.h"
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

/** One quest-log entry by its quest, its second of the year and its text. */
struct FQuestLogID
{
	uint32 Quest = 0; // Quests row
	uint32 Second = 0;
	uint32 Text = 0; // text-format number

	bool operator==(const FQuestLogID&) const = default;
};

/** One choice of an epitaph list: a string-table key and its text for the character. */
struct FEpitaphOption
{
	FString Key;
	FText FormattedText;
};

/** One predefined epitaph as it reads for the character. */
struct FPredefinedEpitaphOption
{
	FPredefinedEpitaph_ID ID;
	FText Heading;
	FText Phrase;
};

/** A quest-log entry as the journal shows it: dated in the run's year and its text formatted. */
struct FWGQuestLogEntry
{
	FQuestLogID LogID;
	FDateTime Time;
	EQuestLogType Type = EQuestLogType::Normal;
	FText Text;
	bool bSeen = false;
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

/**
 * The leg the party is on: the leg of the first LegLocations row at the location it left (the route's start while
 * travelling), or the next leg once it stands at that leg's end; 0 when no row names the location.
 */
uint32 FindCurrentLeg(const GameDB& Db, const FSimRunState& Run);

/**
 * The leg's locations reachable from its start over routes open in Year, breadth first, and those routes in the
 * order they were found; both empty when the leg has no row at its own start.
 */
void CollectLegData(const GameDB& Db, uint32 Leg, uint32 Year, TArray<FLegLocation_ID>& OutLocations,
                    TArray<FRoute_ID>& OutRoutes);

/** The base type an animal variant counts as; a variant chain that loops stops where it would repeat. */
uint32 FindCollectableAnimalBaseType(const GameDB& Db, uint32 Animal);
