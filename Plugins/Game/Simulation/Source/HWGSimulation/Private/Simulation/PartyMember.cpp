/*
 * Builds party members from the game database, reads their stats under active status effects, and
 * draws random recruits. BuildCharacterClassChoices first turns the current party and contract
 * into an FCharacterChoiceRules, which GenerateRandomCharacter then uses to pick a class, a look
 * and two traits. Those picks go to MakePartyMember, which fixes the stat bounds before it sums
 * and clamps the starting values. Later reads combine the stored stats with the effect rules on
 * the fly, so an effect that runs out leaves the stored numbers as they were.
 */
#include "GameDB/GameDB.h"
#include "GameDB/GameDBLookups.h"
#include "GameDB/UnlockTests.h"
#include "SimRows.h"
#include "Simulation/SimContract.h"
#include "Simulation/SimMath.h"
#include "Simulation/SimParty.h"
#include "Simulation/SimRandom.h"

#include "GameDB/GameDBEnums.h"

#include <algorithm>
#include <limits>

namespace
{
	// Status-effect rules that act on a stat's value; the others act on its maximum.
	float ApplyEffectRules(const GameDB& Db, const FPartyMember& Member, uint32 Stat, bool bMaxPart, float Value)
	{
		// Rules chain in slot order and then table order, each working on the previous result.
		// With AddValue -10 and PercentScale 50, a value of 80 becomes 30, and a second such rule
		// makes it 5. A slot's index is the effect it stands for.
		for (uint32 Slot = 0; Slot < Member.StatusEffects.size(); ++Slot)
		{
			if (Member.StatusEffects[Slot].DaysRemaining <= 0.0f)
			{
				continue;
			}
			for (const StatusEffectStatDurationsRow& Row : Db.StatusEffectStatDurations)
			{
				if (uint32(Row.Name) == Slot && uint32(Row.Stat) == Stat && Row.bIsMax == bMaxPart)
				{
					Value = Row.AddValue + Value * (Row.PercentScale / 100.0f);
				}
			}
		}
		return Value;
	}

	const StatSettingsRow* FindStatSettings(const GameDB& Db, uint32 Stat)
	{
		uint32 Row = 0;
		FindStatSettingsRowIndex(Db, Stat, Row); // row 0 stands in for a missing stat
		return FindRow(Db.StatSettings, Row);
	}

	// Out is written only on a match, so callers must check the return value before reading it.
	template <typename Row>
	bool CopyFirstRowOfTrait(const std::vector<Row>& Rows, uint32 Trait, Row& Out)
	{
		for (const Row& Candidate : Rows)
		{
			if (uint32(Candidate.Trait) == Trait)
			{
				Out = Candidate;
				return true;
			}
		}
		return false;
	}

	FGameDBRowSet ToRowSet(const TSet<uint32>& Set) { return FGameDBRowSet(Set.begin(), Set.end()); }

	bool IsClassEligible(const FCharacterChoiceRules& Rules, const GameDB& Db, uint32 Class,
	                     const FGameDBRowSet& ScenarioTypes, const FGameDBRowSet& Classes, bool bIncludeLocked)
	{
		if (!Rules.AllowedClasses.empty())
		{
			// A non-empty allowed set decides alone: it lets in classes that are still locked and
			// overrides bIncludeLocked.
			return Rules.AllowedClasses.count(Class) != 0;
		}
		return bIncludeLocked || IsCharacterClassRowInSet(Class, Db, ScenarioTypes, Classes);
	}

	bool AreTraitsExclusive(const GameDB& Db, uint32 A, uint32 B)
	{
		// A pair is stored once in the table but holds in both directions, so both orders are
		// compared.
		for (const TraitExclusionsRow& Row : Db.TraitExclusions)
		{
			if ((uint32(Row.Name) == A && uint32(Row.Excludes) == B) ||
			    (uint32(Row.Name) == B && uint32(Row.Excludes) == A))
			{
				return true;
			}
		}
		return false;
	}

	// Trait holds the settings row's Name value, not its table index; Weight only has meaning
	// relative to the other candidates.
	struct FTraitCandidate
	{
		uint32 Trait = 0;
		uint32 Weight = 0;
	};

	// Traits that pull a leaning party back towards the middle weigh Boosted; every other candidate 1000.
	std::vector<FTraitCandidate> GatherTraitCandidates(const FCharacterChoiceRules& Rules, const GameDB& Db)
	{
		// A WeightIncrease of 0.5 gives 1500 against the usual 1000. The leaning tests below are
		// strict: with a limit of 3, a party at 3 is still balanced and one at 4 leans positive.
		const uint32 Boosted = SaturatingCast<uint32>((Db.GlobalTraitSettings.WeightIncrease + 1.0f) * 1000.0f);
		const int32 Limit = Db.GlobalTraitSettings.WeightLimit;
		const int32 Party = Rules.PartyTraitWeight;
		const bool bLeansPositive = Party > Limit;
		// Widening before the negation keeps the lowest int32 limit from overflowing.
		const bool bLeansNegative = Party < -int64(Limit);
		std::vector<FTraitCandidate> Candidates;
		for (const TraitSettingsRow& Row : Db.TraitSettings)
		{
			const int32 W = Row.TraitBalanceWeighting;
			if (!Row.IsStartup || W < Rules.MinTraitWeight || W > Rules.MaxTraitWeight ||
			    Rules.ExcludedTraits.count(uint32(Row.Name)) != 0)
			{
				continue;
			}
			bool bBoosted = false;
			if (bLeansPositive && bLeansNegative)
			{
				bBoosted = W != 0; // only a negative limit lets both hold
			}
			else if (bLeansPositive)
			{
				bBoosted = W < 0;
			}
			else if (bLeansNegative)
			{
				bBoosted = W > 0;
			}
			// A zero weight at the front of the list would make ChooseTrait draw from the range 1
			// to 0.
			if (bBoosted && Boosted == 0)
			{
				continue;
			}
			Candidates.push_back({uint32(Row.Name), bBoosted ? Boosted : 1000u});
		}
		return Candidates;
	}

	// Each candidate ends up chosen with probability weight / total; Skip leaves a candidate out.
	template <typename SkipFn>
	uint32 ChooseTrait(const std::vector<FTraitCandidate>& Candidates, FSimRandom& Random, uint32 Start, SkipFn Skip)
	{
		// One pass with a running total: for weights 1000 and 1500 the first is taken, then the
		// second replaces it when a draw from 1 to 2500 is at most 1500, which is 60%. Start is
		// returned when the list is empty or Skip rejects everything.
		uint32 Choice = Start;
		int64 Sum = 0;
		for (const FTraitCandidate& Candidate : Candidates)
		{
			if (Skip(Candidate.Trait))
			{
				continue;
			}
			// The total is capped so that it still fits the int32 range passed to RandomRange.
			Sum = std::min<int64>(Sum + Candidate.Weight, std::numeric_limits<int32>::max());
			if (Random.RandomRange(1, int32(Sum)) <= int64(Candidate.Weight))
			{
				Choice = Candidate.Trait;
			}
		}
		return Choice;
	}
}

bool FPartyMember::HasStatusEffect(uint32 Slot) const
{
	return Slot < StatusEffects.size() && StatusEffects[Slot].DaysRemaining > 0.0f;
}

// Trait 0 means no trait here, so it is not held even when the list contains it.
bool FPartyMember::HoldsTrait(uint32 Trait) const
{
	return Trait != 0 && std::find(Traits.begin(), Traits.end(), Trait) != Traits.end();
}

FStatValue FPartyMember::GetStatValue(const GameDB& Db, uint32 Stat) const
{
	if (Stat >= SimStatCount)
	{
		return {};
	}
	FStatValue Result{Stats[Stat], StatMin[Stat], StatMax[Stat]};
	Result.Value = ApplyEffectRules(Db, *this, Stat, false, Result.Value);
	// The maximum is settled before the value is clamped, so an effect that halves a maximum of
	// 100 also pulls a value of 90 down to 50. Raising it to the minimum keeps the range from
	// inverting.
	Result.Max = std::max(ApplyEffectRules(Db, *this, Stat, true, Result.Max), Result.Min);
	Result.Value = std::min(std::max(Result.Value, Result.Min), Result.Max);
	return Result;
}

float FPartyMember::GetStatMin(const GameDB& Db, uint32 Stat) const
{
	(void)Db;
	return Stat < SimStatCount ? StatMin[Stat] : 0.0f;
}

// Must give the same maximum as GetStatValue, since ClampStat and MakePartyMember take their upper
// bound from here.
FStatMax FPartyMember::GetStatMax(const GameDB& Db, uint32 Stat) const
{
	if (Stat >= SimStatCount)
	{
		return {};
	}
	return {std::max(ApplyEffectRules(Db, *this, Stat, true, StatMax[Stat]), StatMin[Stat]), StatMin[Stat]};
}

FClampedStat FPartyMember::ClampStat(const GameDB& Db, uint32 Stat, float Value) const
{
	// The second result has the minimum applied but not the maximum, so the overshoot stays
	// visible: 120 against a maximum of 100 gives 100 and 120.
	const float Raised = std::max(GetStatMin(Db, Stat), Value);
	return {std::min(Raised, GetStatMax(Db, Stat).Max), Raised};
}

// Class 0 is also a real row, so only the return value tells a failed lookup from that class.
bool GetVisualVariantClass(const GameDB& Db, uint32 VisualVariant, uint32& OutClass)
{
	const ClassVisualVariantsRow* Row = FindRow(Db.ClassVisualVariants, VisualVariant);
	OutClass = Row != nullptr ? uint32(Row->Name) : 0;
	return Row != nullptr;
}

FPartyMember MakePartyMember(const GameDB& Db, uint32 VisualVariant, const std::vector<uint32>& Traits)
{
	FPartyMember Member;
	Member.VisualVariant = VisualVariant;
	Member.Traits = Traits;
	// One slot per effect row, because ApplyEffectRules matches slot indices against effect
	// numbers.
	Member.StatusEffects.resize(Db.StatusEffects.size());

	float Base[SimStatCount] = {};
	for (uint32 Stat = 0; Stat < SimStatCount; ++Stat)
	{
		float MaxLowest = 0.0f;
		if (const StatSettingsRow* Settings = FindStatSettings(Db, Stat))
		{
			Base[Stat] = Settings->DefaultValue;
			Member.StatRevealed[Stat] = Settings->DefaultReveal;
			MaxLowest = Settings->MaxLowest;
		}
		float Lo = 0.0f;
		float Hi = SimStatCeiling;
		// Caps from several traits intersect: the highest minimum and the lowest maximum win.
		for (const TraitStatCapsRow& Cap : Db.TraitStatCaps)
		{
			if (uint32(Cap.Stat) != Stat)
			{
				continue;
			}
			for (uint32 Trait : Traits)
			{
				if (Trait == uint32(Cap.Name))
				{
					Lo = std::max(Lo, Cap.Min);
					Hi = std::min(Hi, Cap.Max);
				}
			}
		}
		Member.StatMin[Stat] = std::clamp(Lo, 0.0f, SimStatCeiling);
		// The maximum is lifted to both MaxLowest and Lo, so conflicting caps cannot put it below
		// the minimum. With Lo 60, Hi 40 and MaxLowest 25, both bounds become 60.
		Member.StatMax[Stat] = std::clamp(std::max({MaxLowest, Lo, Hi}), 0.0f, SimStatCeiling);
	}

	// A look from a damaged save has no class and so no class modifiers.
	uint32 Class = 0;
	if (GetVisualVariantClass(Db, VisualVariant, Class))
	{
		for (const ClassStatModifiersRow& Row : Db.ClassStatModifiers)
		{
			if (uint32(Row.Name) == Class && uint32(Row.Stat) < SimStatCount)
			{
				Base[Row.Stat] += Row.Amount;
			}
		}
	}
	// The search runs per table row, so a trait listed twice still adds its amount once.
	// GenerateRandomCharacter can pass such a pair.
	for (const TraitStatModifiersRow& Row : Db.TraitStatModifiers)
	{
		if (uint32(Row.Stat) < SimStatCount &&
		    std::find(Traits.begin(), Traits.end(), uint32(Row.Name)) != Traits.end())
		{
			Base[Row.Stat] += Row.Amount;
		}
	}
	// Clamping waits until all modifiers are summed. With a maximum of 100, 90 plus 20 minus 15
	// ends at 95; clamping after each step would give 85.
	for (uint32 Stat = 0; Stat < SimStatCount; ++Stat)
	{
		Member.Stats[Stat] = std::min(std::max(Base[Stat], Member.GetStatMin(Db, Stat)), Member.GetStatMax(Db, Stat).Max);
	}
	return Member;
}

// ClassCounts must already be sized to the class table, or the member's class goes uncounted.
// Trait weight comes from the first two traits, and a member with fewer than two adds none.
void AddCharacterToClassChoices(FCharacterChoiceRules& Rules, const GameDB& Db, const FPartyMember& Member)
{
	uint32 Class = 0;
	if (GetVisualVariantClass(Db, Member.VisualVariant, Class) && Class < Rules.ClassCounts.size())
	{
		++Rules.ClassCounts[Class];
	}
	if (Member.Traits.size() >= 2)
	{
		for (uint32 Index = 0; Index < 2; ++Index)
		{
			uint32 Row = 0;
			if (FindTraitSettingsRowIndex(Db, Member.Traits[Index], Row))
			{
				Rules.PartyTraitWeight += Db.TraitSettings[Row].TraitBalanceWeighting;
			}
		}
	}
}

void BuildCharacterClassChoices(FCharacterChoiceRules& Rules, const GameDB& Db, const std::vector<FPartyMember>& Party,
                                const FActiveContractConfig& Contract)
{
	// Counts and party weight restart from zero, so calling this again does not count members
	// twice. ChosenClasses and ExcludedTraits are left as the caller set them.
	Rules.ClassCounts.assign(Db.CharacterClasses.size(), 0);
	Rules.PartyTraitWeight = 0;
	for (const FPartyMember& Member : Party)
	{
		AddCharacterToClassChoices(Rules, Db, Member);
	}
	Rules.MinTraitWeight = -100000;
	Rules.MaxTraitWeight = 100000;
	const FActiveContractModifier* Min = Contract.FindModifier(uint32(EContractModifierType::MinTraitWeight));
	if (Min != nullptr && !Min->NumericParams.empty())
	{
		Rules.MinTraitWeight = Min->NumericParams.front();
	}
	const FActiveContractModifier* Max = Contract.FindModifier(uint32(EContractModifierType::MaxTraitWeight));
	if (Max != nullptr && !Max->NumericParams.empty())
	{
		Rules.MaxTraitWeight = Max->NumericParams.front();
	}
	// Names from several OnlyAllowClass modifiers merge into one set, and names without a class
	// row are dropped. An empty set puts IsClassEligible back on the unlock rules.
	Rules.AllowedClasses.clear();
	for (const FActiveContractModifier& Modifier : Contract.Modifiers)
	{
		if (Modifier.Type != uint32(EContractModifierType::OnlyAllowClass))
		{
			continue;
		}
		for (const std::string& Name : Modifier.StringParams)
		{
			uint32 Row = 0;
			if (FindCharacterClassesRowIndex(Db, Name.c_str(), Row))
			{
				Rules.AllowedClasses.insert(Row);
			}
		}
	}
}

// Looks at unlocks only; contract restrictions do not enter here.
bool IsCharacterClassAvailable(const GameDB& Db, uint32 Class, const TSet<uint32>& ScenarioTypesComplete,
                               const TSet<uint32>& ClassesUnlocked)
{
	return IsCharacterClassRowInSet(Class, Db, ToRowSet(ScenarioTypesComplete), ToRowSet(ClassesUnlocked));
}

// Classes come back in table order. Scenario appearance limits are not applied, so
// GenerateRandomCharacter may pass over a class listed here.
std::vector<uint32> GetAvailableCharacterClasses(const FCharacterChoiceRules& Rules, const GameDB& Db,
                                                 const TSet<uint32>& ScenarioTypesComplete,
                                                 const TSet<uint32>& ClassesUnlocked, bool bIncludeLocked)
{
	const FGameDBRowSet ScenarioTypes = ToRowSet(ScenarioTypesComplete);
	const FGameDBRowSet Classes = ToRowSet(ClassesUnlocked);
	std::vector<uint32> Result;
	for (uint32 Class = 0; Class < Db.CharacterClasses.size(); ++Class)
	{
		if (IsClassEligible(Rules, Db, Class, ScenarioTypes, Classes, bIncludeLocked))
		{
			Result.push_back(Class);
		}
	}
	return Result;
}

FPartyMember GenerateRandomCharacter(const FCharacterChoiceRules& Rules, const GameDB& Db, FSimRandom& Random,
                                     uint32 Scenario, const TSet<uint32>& ScenarioTypesComplete,
                                     const TSet<uint32>& ClassesUnlocked, bool bIncludeLocked)
{
	// Draws come in a fixed order: gender, class ties, look, then traits. Moving or adding one
	// changes the character that a given generator state produces.
	const int32 Gender = Random.RandomRange(0, 1);
	const ScenariosRow* ScenarioRow = FindRow(Db.Scenarios, Scenario);
	const uint32 ScenarioType = ScenarioRow != nullptr ? uint32(ScenarioRow->Type) : 0;

	// Class: the lowest priority wins (0: a minimum not met yet ... 3: already in the party), ties uniformly.
	const FGameDBRowSet ScenarioTypes = ToRowSet(ScenarioTypesComplete);
	const FGameDBRowSet Unlocked = ToRowSet(ClassesUnlocked);
	uint32 Class = 0;
	// One above the worst real priority, so the first eligible class is accepted without a draw.
	uint32 BestPriority = 4;
	int32 Count = 0;
	for (uint32 C = 0; C < Db.CharacterClasses.size(); ++C)
	{
		if (!IsClassEligible(Rules, Db, C, ScenarioTypes, Unlocked, bIncludeLocked))
		{
			continue;
		}
		const uint32 N = C < Rules.ClassCounts.size() ? Rules.ClassCounts[C] : 0;
		bool bMinimumMet = true;
		uint32 Row = 0;
		if (FindCharacterClassesForScenariosRowIndex(Db, C, ScenarioType, Row))
		{
			const CharacterClassesForScenariosRow& Limits = Db.CharacterClassesForScenarios[Row];
			if (N > uint32(Limits.MaxAppearances))
			{
				continue;
			}
			bMinimumMet = N >= uint32(Limits.MinAppearances);
		}
		// Between those two ends, 1 is an absent class whose minimum is met and 2 an absent one
		// found in ChosenClasses.
		const uint32 Priority = N > 0 ? 3 : Rules.ChosenClasses.count(C) != 0 ? 2 : bMinimumMet ? 1 : 0;
		if (Priority < BestPriority)
		{
			BestPriority = Priority;
			Class = C;
			Count = 1;
		}
		else if (Priority == BestPriority)
		{
			// Count is the number of ties seen before this one, so the third tied class replaces
			// the choice with a chance of 1 in 3, which leaves all three equal.
			if (Random.RandomRange(0, Count) == 0)
			{
				Class = C;
			}
			++Count;
		}
	}

	uint32 Look = 0;
	int32 Matches = 0;
	for (uint32 V = 0; V < Db.ClassVisualVariants.size(); ++V)
	{
		const ClassVisualVariantsRow& Row = Db.ClassVisualVariants[V];
		const CharacterVisualDetailsRow* Visual = FindRow(Db.CharacterVisualDetails, uint32(Row.Visual));
		if (!Row.Draftable || uint32(Row.Name) != Class || Visual == nullptr || Visual->Gender != Gender)
		{
			continue;
		}
		++Matches;
		// Matches already includes this look, so the first match is taken for certain and the
		// second with a chance of one half.
		if (Random.RandomRange(1, Matches) == 1)
		{
			Look = V;
		}
	}

	const std::vector<FTraitCandidate> Candidates = GatherTraitCandidates(Rules, Db);
	const uint32 FirstStart = Db.TraitSettings.empty() ? 0 : uint32(Db.TraitSettings.front().Name);
	const uint32 First = ChooseTrait(Candidates, Random, FirstStart, [](uint32) { return false; });
	// Starting from First means the member gets the same trait twice when no other candidate is
	// compatible. The candidate weights are not recomputed after the first pick.
	const uint32 Second = ChooseTrait(Candidates, Random, First, [&](uint32 Trait) {
		return Trait == First || AreTraitsExclusive(Db, First, Trait);
	});
	return MakePartyMember(Db, Look, {First, Second});
}

bool IsPersistentStatusEffect(const GameDB& Db, uint32 Effect)
{
	constexpr uint32 PersistentTypes = 99; // Starvation, Exhaustion, Forlorn, Headshot
	const StatusEffectsRow* Row = FindRow(Db.StatusEffects, Effect);
	// The mask has bits 0, 1, 5 and 6 set (1 + 2 + 32 + 64). Type 5 shifts it to 3, whose low bit
	// is set; type 2 shifts it to 24, whose low bit is clear. The test against 32 comes first
	// because shifting a uint32 by its full width or more is undefined.
	return Row != nullptr && uint32(Row->Type) < 32 && ((PersistentTypes >> uint32(Row->Type)) & 1u) != 0;
}

bool FindAnimalRelatedTraitConfig(const GameDB& Db, uint32 Trait, AnimalRelatedTraitConfigsRow& Out)
{
	return CopyFirstRowOfTrait(Db.AnimalRelatedTraitConfigs, Trait, Out);
}

bool FindAdditionalTraitApplyingConfig(const GameDB& Db, uint32 Trait, AdditionalTraitApplyingConfigsRow& Out)
{
	return CopyFirstRowOfTrait(Db.AdditionalTraitApplyingConfigs, Trait, Out);
}
