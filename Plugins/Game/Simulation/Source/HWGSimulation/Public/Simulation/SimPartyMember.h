#pragma once

// One member of the party. Most party rules act on active members only: alive (Health above 0) and present.

#include "Core/Containers.h"
#include "Core/CoreTypes.h"

#include <vector>

struct GameDB;

constexpr uint32 SimStatCount = 12;  // EStats
constexpr uint32 SimSkillCount = 8;  // Carpentry .. Composure, the stats a character sheet lists
constexpr uint32 SimStatHealth = 8;  // EStats::Health
constexpr uint32 SimStatMorale = 9;
constexpr uint32 SimStatHygiene = 10;
constexpr uint32 SimStatStamina = 11;
constexpr float SimStatCeiling = 6.0f; // no stat limit goes above this

/** A stat under the member's active status effects. */
struct FStatValue
{
	float Value = 0.0f;
	float Min = 0.0f;
	float Max = 0.0f;
};

struct FStatMax
{
	float Max = 0.0f;
	float Min = 0.0f;
};

struct FClampedStat
{
	float Clamped = 0.0f; // Raised, cut to the effective maximum
	float Raised = 0.0f;  // the value, raised to the effective minimum
};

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

	/** False for a slot past the member's slots: scripts can name any row. */
	bool HasStatusEffect(uint32 Slot) const;
	bool HoldsTrait(uint32 Trait) const;
	// The queries below take Stat < SimStatCount; a larger one reads as all zeros.
	/** The stored value and limits, with the rules of every active status effect applied in slot order. */
	FStatValue GetStatValue(const GameDB& Db, uint32 Stat) const;
	float GetStatMin(const GameDB& Db, uint32 Stat) const;
	/** The effective maximum (never below the minimum) and the minimum. */
	FStatMax GetStatMax(const GameDB& Db, uint32 Stat) const;
	FClampedStat ClampStat(const GameDB& Db, uint32 Stat, float Value) const;

	bool operator==(const FPartyMember&) const = default;
};
