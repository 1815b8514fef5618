#pragma once

// The content's copy of one party member, which the game mode fills from the run and the menus show.

#include "Core/Containers.h"
#include "Core/Name.h"
#include "GameDB/DatabaseAccessStructs.h"
#include "GameDB/RowHandleLess.h"
#include "GameDB/GameDBEnums.h"
#include "Internationalization/Text.h"


struct FCharacterData
{
	FText Name;
	FClassVisualVariant_ID VisualVariant;
	FName VisualTableKey;
	FCharacterClass_ID Class;
	FCharacterName_ID SafeName;
	EGender Gender{};
	TArray<ETraits> Traits;
	bool bIsAlive = false;
	bool bIsAbandoned = false;
	bool bCanBeHealedByHerbal = false;
	bool bCanBeScaredByBullet = false;
	int32 RestCounterForRelaxedTrait = 0;
	int32 RestCounterForLuckyTrait = 0;
	int32 ClothesChangedCounter = 0;
	EAbandonReasons AbandonState{};
	TMap<FStatusEffect_ID, int32, FRowHandleLess> IllnessHistory;
	TArray<FStatusEffect_ID> ActiveEffects;
	FRoute_ID LastRoute;
	FName DeathStatChangeVisualLink;
	FText GravestoneHeading;
	FText GravestonePhrase;
};
