#pragma once

// The configuration a fishing minigame starts with; the live fishing schedules override parts of it.

#include "Core/Containers.h"
#include "Core/Name.h"
#include "GameDB/DatabaseAccessStructs.h"
#include "GameDB/RowHandleLess.h"


struct FWGFishingMinigameConfig
{
	bool IsStandalone = false; // the minigame keeps its fisher when it ends
	FFishingFishGroup_ID FishGroup;
	TSet<FFishingFish_ID, FRowHandleLess> BoostedFish;
	int32 FisherPartyMemberIndex = 0;
	int32 CastLineStat = 0;
	int32 BaitCount = 20;
	FName FishingArena;
	FFishingFish_ID FishOfTheDay;
	float TimeOfDay = -1.0f;
	int32 FishingTime = 0;
	bool bHasWeather = false;
	bool UseChaining = false;
	int32 MaxFish = 0;
	FWeatherProfile_ID WeatherProfile;
	float FishSpawnMultiplier = 1.0f;
	float TrophyChanceMultiplier = 1.0f;
	float FishBiteTimeMultiplier = 1.0f;
	float MaxFishActiveMultiplier = 1.0f;
};
