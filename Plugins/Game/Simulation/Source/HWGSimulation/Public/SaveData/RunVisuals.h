#pragma once

// What the content shows of a run that the run state does not keep in a usable form: the party's names and epitaph
// texts, the legs, the online gravestones' epitaphs, the score and the run's statistics; and the epitaph half of a
// gravestone, which the profile's and the run's gravestones share.

#include "Core/Containers.h"
#include "Core/CoreTypes.h"
#include "Core/String.h"
#include "GameDB/DatabaseAccessStructs.h"
#include "Internationalization/Text.h"

/** The epitaph half of a gravestone; the placement half is the run state's FGravestoneDrop. */
struct GravestoneEpitaph
{
	FText CharacterName;
	ETextGender Gender = ETextGender::Neuter;
	uint32 Kind = 0; // 0 custom texts, 1 predefined epitaph; any other value writes neither
	uint32 PredefinedEpitaph = 0; // PredefinedEpitaphs row
	FString Heading;   // ST_Epitaph_Heading key
	FString Phrase;    // ST_Epitaph_Phrase key
	FString Amendment; // ST_Epitaph_Amendment key

	bool operator==(const GravestoneEpitaph& Other) const
	{
		return CharacterName.ToString().Equals(Other.CharacterName.ToString(), ESearchCase::CaseSensitive) &&
		       Gender == Other.Gender && Kind == Other.Kind && PredefinedEpitaph == Other.PredefinedEpitaph &&
		       Heading.Equals(Other.Heading, ESearchCase::CaseSensitive) &&
		       Phrase.Equals(Other.Phrase, ESearchCase::CaseSensitive) &&
		       Amendment.Equals(Other.Amendment, ESearchCase::CaseSensitive);
	}
};

struct FCharacterVisual
{
	FText Name;
	FCharacterName_ID SafeName;
	FStatChangeType_ID DeathStatChange;
	bool bHasGravestonePredefinedID = false;
	FPredefinedEpitaph_ID GravestonePredefinedID;
	FString GravestoneHeading;
	FString GravestonePhrase;
	FString GravestoneAmendment;
};

struct FLegVisualBaseData
{
	int32 RouteChallengesAttempted = 0;
	int32 RouteChallengesComplete = 0;
	int32 ScoreAtStartOfLeg = 0;
	TArray<FRoute_ID> RoutePath;
	TArray<FLocation_ID> LocationPath;
};

struct FLegVisualData : FLegVisualBaseData
{
	int32 Days = 0;
};

struct FLegVisualCurrentData : FLegVisualBaseData
{
	int32 StartDay = 0;
	// Route challenges completed since the last fort; kept for the run in play, not saved.
	int32 RouteChallengesCompleteSinceLastFort = 0;
};

struct FHuntingStats
{
	int32 TimesRun = 0;
	int32 PeltsCollected = 0;
	int32 FoodCollected = 0;
};

struct FFishingStats
{
	int32 TimesRun = 0;
	int32 FoodCollected = 0;
};

struct FCollectableAnimalStats
{
	int32 Spawned = 0;
	int32 Collected = 0;
};

struct FCurrentRunStats
{
	TArray<FGeneratedEventScript_ID> RecentEvents;
	FHuntingStats HuntingStats;
	FFishingStats FishingStats;
	FCollectableAnimalStats CollectableAnimalStats;
};

struct FVisuals
{
	TArray<FCharacterVisual> Characters; // one per party member, at its index
	FLegVisualCurrentData CurrentLeg;
	TArray<FLegVisualData> CompletedLegs;
	TArray<GravestoneEpitaph> OnlineGravestoneEpitaphs; // entry i belongs to the run's online gravestone i
	int32 ScenarioScore = 0;
	FCurrentRunStats CurrentRunStats;
};
