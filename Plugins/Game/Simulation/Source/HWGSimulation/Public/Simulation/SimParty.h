#pragma once

// Building party members: a member from a look and two traits, and the random character generator that offers a
// party, with the rules of which classes may appear and which traits balance the party.

#include "Core/Containers.h"
#include "Core/CoreTypes.h"
#include "Simulation/SimPartyMember.h"

#include <vector>

struct GameDB;
struct FSimRandom;
struct FActiveContractConfig;
struct AnimalRelatedTraitConfigsRow;
struct AdditionalTraitApplyingConfigsRow;

/** A party holds at most four members: the bits that name event characters follow the members' four. */
constexpr uint32 MaxPartySize = 4;

/** The choice rules of one batch of generated characters. */
struct FCharacterChoiceRules
{
	TSet<uint32> ChosenClasses;  // CharacterClasses rows generated in this batch (the caller fills it)
	TSet<uint32> AllowedClasses; // when not empty, only these classes may be generated
	std::vector<uint32> ClassCounts; // per CharacterClasses row, members of that class in the party
	int32 PartyTraitWeight = 0;      // sum of TraitBalanceWeighting over the party's first two traits
	int32 MinTraitWeight = -100000;  // only traits weighted within [Min, Max] are drawn
	int32 MaxTraitWeight = 100000;
	TSet<uint32> ExcludedTraits; // ETraits already given in this batch (the caller fills it)
};

/** A new member of look VisualVariant (a ClassVisualVariants row) holding Traits, its stats at their defaults. */
FPartyMember MakePartyMember(const GameDB& Db, uint32 VisualVariant, const std::vector<uint32>& Traits);

/** Fills the counts, trait weights and allowed classes from the party and the contract; leaves the caller's sets. */
void BuildCharacterClassChoices(FCharacterChoiceRules& Rules, const GameDB& Db, const std::vector<FPartyMember>& Party,
                                const FActiveContractConfig& Contract);

/** Counts one more party member in the rules' class counts and trait weight, as BuildCharacterClassChoices counts
 *  each member of its party: a caller adding members one by one keeps the rules without a rebuild per member. */
void AddCharacterToClassChoices(FCharacterChoiceRules& Rules, const GameDB& Db, const FPartyMember& Member);

/** The class a look belongs to; false when the look is not a ClassVisualVariants row. */
bool GetVisualVariantClass(const GameDB& Db, uint32 VisualVariant, uint32& OutClass);

/** Whether a class is free or unlocked, by the unlock test the event functions use. Class must be a row. */
bool IsCharacterClassAvailable(const GameDB& Db, uint32 Class, const TSet<uint32>& ScenarioTypesComplete,
                               const TSet<uint32>& ClassesUnlocked);

/** CharacterClasses rows in table order: the allowed ones, else the available (or, with bIncludeLocked, all). */
std::vector<uint32> GetAvailableCharacterClasses(const FCharacterChoiceRules& Rules, const GameDB& Db,
                                                 const TSet<uint32>& ScenarioTypesComplete,
                                                 const TSet<uint32>& ClassesUnlocked, bool bIncludeLocked);

/** One random character for the scenario row; every draw comes from Random. */
FPartyMember GenerateRandomCharacter(const FCharacterChoiceRules& Rules, const GameDB& Db, FSimRandom& Random,
                                     uint32 Scenario, const TSet<uint32>& ScenarioTypesComplete,
                                     const TSet<uint32>& ClassesUnlocked, bool bIncludeLocked);

/** Starvation, Exhaustion, Forlorn and Headshot do not count down; false for a row out of range. */
bool IsPersistentStatusEffect(const GameDB& Db, uint32 Effect);

/** Copies the first config row of Trait; false, Out untouched, when there is none. */
bool FindAnimalRelatedTraitConfig(const GameDB& Db, uint32 Trait, AnimalRelatedTraitConfigsRow& Out);
bool FindAdditionalTraitApplyingConfig(const GameDB& Db, uint32 Trait, AdditionalTraitApplyingConfigsRow& Out);
