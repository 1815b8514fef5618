#pragma once

// One member of the party. Most party rules act on active members only: alive (Health above 0) and present.

#include "Core/Containers.h"
#include "Core/CoreTypes.h"

#include <vector>

constexpr uint32 SimStatCount = 12;  // EStats
constexpr uint32 SimStatHealth = 8;  // EStats::Health

struct FStatusEffectSlot
{
	float DaysRemaining = 0.0f; // active while above 0
	float DaysPassed = 0.0f;
	float DaysImmune = 0.0f;
	float ChanceValue = 0.0f;

	bool operator==(const FStatusEffectSlot&) const = default;
};

struct FPartyMember
{
	uint32 VisualVariant = 0; // ClassVisualVariants row
	float Stats[SimStatCount] = {};
	float StatMin[SimStatCount] = {};
	float StatMax[SimStatCount] = {};
	float StatImproveChance[SimStatCount] = {};
	bool StatRevealed[SimStatCount] = {};
	float TravelHygieneDays = 0.0f;
	uint32 RestCounterForRelaxedTrait = 0;
	uint32 RestCounterForLuckyTrait = 0;
	uint32 ClothesChangedCounter = 0;
	bool CanBeAllergic = true;
	bool CanBeGunshy = true;
	uint32 LastRestedLocation = 0; // Locations row
	int32 AbandonState = 0;        // EAbandonReasons; None (0) while present
	std::vector<uint32> Traits;    // ETraits, None marks an empty slot
	std::vector<FStatusEffectSlot> StatusEffects; // one slot per StatusEffects row
	TMap<uint32, int32> IllnessHistory;           // StatusEffects row -> count
	uint32 LastRoute = 0;                         // Routes row the member died or left on

	bool IsAlive() const { return Stats[SimStatHealth] > 0.0f; }
	bool IsActive() const { return IsAlive() && AbandonState == 0; }

	bool operator==(const FPartyMember&) const = default;
};
