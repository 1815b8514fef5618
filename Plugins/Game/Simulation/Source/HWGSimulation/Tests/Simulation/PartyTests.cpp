#include "Simulation/SimContract.h"
#include "Simulation/SimParty.h"
#include "Simulation/SimRandom.h"

#include "EngineTestSupport.h"
#include "PartyTestWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using namespace PartyTestWorld;

namespace
{
	StatusEffectStatDurationsRow Rule(uint32 Effect, uint32 Stat, bool bMax, float Percent, float Add)
	{
		return {int32(Effect), int32(Stat), bMax, Percent, Add};
	}

	FPartyMember Generate(const GameDB& Db, const FCharacterChoiceRules& Rules, uint32 Seed, bool bLocked = true)
	{
		FSimRandom Random(Seed);
		return GenerateRandomCharacter(Rules, Db, Random, 1, {}, {}, bLocked);
	}

	uint32 ClassOf(const GameDB& Db, const FPartyMember& Member)
	{
		uint32 Class = 99;
		GetVisualVariantClass(Db, Member.VisualVariant, Class);
		return Class;
	}
}

TEST(PartyMember, MakeTakesDefaultsClassAndTraitModifiersWithinCaps)
{
	std::unique_ptr<GameDB> Db = Make();
	Db->StatSettings[Carpentry].MaxLowest = 6.5f; // cut to the ceiling
	Db->StatSettings[Health].MaxLowest = 5.0f;

	// No traits: limits 0..6 (or MaxLowest), values the defaults plus the class's modifiers.
	const FPartyMember Plain = MakePartyMember(*Db, 2, {}); // a Healer
	EXPECT_EQ(Plain.Stats[Medical], 5.0f);
	EXPECT_EQ(Plain.Stats[Wit], 3.0f);
	EXPECT_EQ(Plain.StatMax[Carpentry], 6.0f);
	for (uint32 Stat = 0; Stat < SimStatCount; ++Stat)
	{
		EXPECT_EQ(Plain.StatMin[Stat], 0.0f) << Stat;
		EXPECT_EQ(Plain.StatRevealed[Stat], Stat < 4) << Stat;
	}
	EXPECT_EQ(Plain.StatusEffects.size(), Db->StatusEffects.size());
	EXPECT_TRUE(Plain.CanBeAllergic && Plain.CanBeGunshy && Plain.IsActive());

	// Frail caps Health at 4, but MaxLowest 5 wins; Brilliant raises Wit's floor to 2 and adds 2.
	const FPartyMember Capped = MakePartyMember(*Db, 0, {Frail, Brilliant});
	EXPECT_EQ(Capped.StatMax[Health], 5.0f);
	EXPECT_EQ(Capped.Stats[Health], 4.0f);
	EXPECT_EQ(Capped.Stats[Stamina], 4.0f);
	EXPECT_EQ(Capped.StatMin[Wit], 2.0f);
	EXPECT_EQ(Capped.Stats[Wit], 5.0f);
	EXPECT_EQ(Capped.Stats[Medical], 3.0f); // a Drover

	// Defaults above a cap are cut to it.
	Db->StatSettings[Health].MaxLowest = 0.0f;
	Db->StatSettings[Health].DefaultValue = 6.0f;
	EXPECT_EQ(MakePartyMember(*Db, 0, {Frail}).Stats[Health], 4.0f);
	// A look from a damaged save gets no class modifiers instead of reading past the table.
	EXPECT_EQ(MakePartyMember(*Db, 99, {}).Stats[Medical], 3.0f);
}

TEST(PartyMember, EffectiveStatAppliesActiveEffectsInSlotOrder)
{
	std::unique_ptr<GameDB> Db = Make();
	// Cold halves Wit, Sprain adds 1 to it; Sprain also lowers the Wit maximum far below the minimum.
	Db->StatusEffectStatDurations = {Rule(Cold, Wit, false, 50.0f, 0.0f), Rule(Sprain, Wit, false, 100.0f, 1.0f),
	                                 Rule(Sprain, Wit, true, 10.0f, 0.0f)};
	FPartyMember M = MakePartyMember(*Db, 0, {});
	M.Stats[Wit] = 4.0f;
	M.StatMin[Wit] = 1.5f;

	struct FCase
	{
		const char* Name;
		bool bCold;
		bool bSprain;
		FStatValue Expected;
	};
	const FCase Cases[] = {
		{"none active", false, false, {4.0f, 1.5f, 6.0f}},
		{"halved", true, false, {2.0f, 1.5f, 6.0f}},
		{"halved, never below the minimum", true, false, {1.5f, 1.5f, 6.0f}},
		// The maximum rule gives 0.6, which is raised to the minimum; that then cuts the value (3).
		{"both, in slot order", true, true, {1.5f, 1.5f, 1.5f}},
	};
	for (const FCase& Case : Cases)
	{
		M.Stats[Wit] = std::string(Case.Name).find("never") != std::string::npos ? 2.0f : 4.0f;
		M.StatusEffects[Cold].DaysRemaining = Case.bCold ? 2.0f : 0.0f;
		M.StatusEffects[Sprain].DaysRemaining = Case.bSprain ? 2.0f : 0.0f;
		const FStatValue Got = M.GetStatValue(*Db, Wit);
		EXPECT_EQ(Got.Value, Case.Expected.Value) << Case.Name;
		EXPECT_EQ(Got.Min, Case.Expected.Min) << Case.Name;
		EXPECT_EQ(Got.Max, Case.Expected.Max) << Case.Name;
		EXPECT_EQ(M.GetStatMax(*Db, Wit).Max, Case.Expected.Max) << Case.Name;
	}
	// Without the maximum rule the two value rules compose in slot order: 4 x 0.5 + 1.
	Db->StatusEffectStatDurations.pop_back();
	EXPECT_EQ(M.GetStatValue(*Db, Wit).Value, 3.0f);
	const FClampedStat Clamped = M.ClampStat(*Db, Wit, 9.0f);
	EXPECT_EQ(Clamped.Raised, 9.0f);
	EXPECT_EQ(Clamped.Clamped, 6.0f);

	// Slots and stats past the tables read as absent.
	EXPECT_FALSE(M.HasStatusEffect(99));
	EXPECT_EQ(M.GetStatValue(*Db, 12).Value, 0.0f);
}

TEST(PartyGeneration, ChoiceRulesFromPartyAndContract)
{
	std::unique_ptr<GameDB> Db = Make();
	std::vector<FPartyMember> Party = {MakePartyMember(*Db, 2, {Brilliant, Frail}), MakePartyMember(*Db, 3, {Messy}),
	                                   MakePartyMember(*Db, 0, {Athletic, Brilliant}), MakePartyMember(*Db, 77, {})};
	Party[2].Stats[Health] = 0.0f; // the dead count too
	FActiveContractConfig Contract;
	Contract.Modifiers = {{uint32(EContractModifierType::MinTraitWeight), {-3, 9}, {}},
	                      {uint32(EContractModifierType::MaxTraitWeight), {}, {}},
	                      {uint32(EContractModifierType::OnlyAllowClass), {}, {"Trader", "Nobody"}},
	                      {uint32(EContractModifierType::OnlyAllowClass), {}, {"Drover"}}};
	FCharacterChoiceRules Rules;
	Rules.ChosenClasses = {Healer};
	BuildCharacterClassChoices(Rules, *Db, Party, Contract);
	EXPECT_EQ(Rules.ClassCounts, (std::vector<uint32>{1, 2, 0}));
	// 2 - 1 + 1 + 2; the single-trait member adds nothing.
	EXPECT_EQ(Rules.PartyTraitWeight, 4);
	EXPECT_EQ(Rules.MinTraitWeight, -3);
	EXPECT_EQ(Rules.MaxTraitWeight, 100000); // a modifier without numbers leaves the default
	EXPECT_EQ(Rules.AllowedClasses, (TSet<uint32>{Drover, Trader}));
	EXPECT_EQ(Rules.ChosenClasses, TSet<uint32>{Healer});

	// Counting the members in one by one from an empty party gives the same rules as building them from the party.
	FCharacterChoiceRules Counted;
	Counted.ChosenClasses = {Healer};
	BuildCharacterClassChoices(Counted, *Db, {}, Contract);
	for (const FPartyMember& Member : Party)
	{
		AddCharacterToClassChoices(Counted, *Db, Member);
	}
	EXPECT_EQ(Counted.ClassCounts, Rules.ClassCounts);
	EXPECT_EQ(Counted.PartyTraitWeight, Rules.PartyTraitWeight);
	EXPECT_EQ(Counted.MinTraitWeight, Rules.MinTraitWeight);
	EXPECT_EQ(Counted.MaxTraitWeight, Rules.MaxTraitWeight);
	EXPECT_EQ(Counted.AllowedClasses, Rules.AllowedClasses);
	EXPECT_EQ(Counted.ChosenClasses, Rules.ChosenClasses);
}

TEST(PartyGeneration, AvailableClassesUseTheUnlockTest)
{
	std::unique_ptr<GameDB> Db = Make();
	FCharacterChoiceRules Rules;
	struct FCase
	{
		TSet<uint32> TypesComplete;
		TSet<uint32> Unlocked;
		bool bIncludeLocked;
		std::vector<uint32> Expected;
	};
	const FCase Cases[] = {
		{{}, {}, false, {Drover, Healer}},
		{{1}, {}, false, {Drover, Healer, Trader}},
		{{}, {Trader}, false, {Drover, Healer, Trader}},
		{{2}, {}, true, {Drover, Healer, Trader}},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(GetAvailableCharacterClasses(Rules, *Db, Case.TypesComplete, Case.Unlocked, Case.bIncludeLocked),
		          Case.Expected);
	}
	// The contract's list is exactly what may appear, locked or not.
	Rules.AllowedClasses = {Trader};
	EXPECT_EQ(GetAvailableCharacterClasses(Rules, *Db, {}, {}, false), std::vector<uint32>{Trader});
	EXPECT_TRUE(IsCharacterClassAvailable(*Db, Drover, {}, {}));
	EXPECT_FALSE(IsCharacterClassAvailable(*Db, Trader, {}, {}));
}

TEST(PartyGeneration, ClassPriorities)
{
	std::unique_ptr<GameDB> Db = Make();
	Db->CharacterClassesForScenarios = {{Healer, 1, 1, 2}};
	FCharacterChoiceRules Rules;
	Rules.ClassCounts = {0, 0, 0};
	// A minimum not met yet (priority 0) beats every class without one, whatever the draws.
	for (uint32 Seed = 1; Seed <= 300; ++Seed)
	{
		ASSERT_EQ(ClassOf(*Db, Generate(*Db, Rules, Seed)), Healer) << Seed;
	}
	struct FCase
	{
		const char* Name;
		std::vector<uint32> Counts;
		TSet<uint32> Chosen;
		TSet<uint32> Allowed;
		std::vector<uint32> Possible;
	};
	const FCase Cases[] = {
		{"count at the maximum still eligible", {0, 2, 0}, {}, {Healer}, {Healer}},
		{"count above the maximum excluded: row 0", {0, 3, 0}, {}, {Healer}, {Drover}},
		{"already chosen in the batch loses to a fresh class", {0, 1, 0}, {Drover}, {Drover, Trader}, {Trader}},
		{"in the party loses to chosen", {1, 0, 0}, {Healer}, {Drover, Healer}, {Healer}},
		{"equal priorities share", {0, 1, 0}, {}, {Drover, Trader}, {Drover, Trader}},
	};
	for (const FCase& Case : Cases)
	{
		Rules.ClassCounts = Case.Counts;
		Rules.ChosenClasses = Case.Chosen;
		Rules.AllowedClasses = Case.Allowed;
		std::set<uint32> Seen;
		for (uint32 Seed = 1; Seed <= 200; ++Seed)
		{
			Seen.insert(ClassOf(*Db, Generate(*Db, Rules, Seed)));
		}
		EXPECT_EQ(Seen, std::set<uint32>(Case.Possible.begin(), Case.Possible.end())) << Case.Name;
	}
	// Without the include-locked flag the locked Trader never appears; with it, it does.
	Db->CharacterClassesForScenarios.clear();
	Rules = {};
	std::set<uint32> Unlocked;
	std::set<uint32> All;
	for (uint32 Seed = 1; Seed <= 200; ++Seed)
	{
		Unlocked.insert(ClassOf(*Db, Generate(*Db, Rules, Seed, false)));
		All.insert(ClassOf(*Db, Generate(*Db, Rules, Seed, true)));
	}
	EXPECT_EQ(Unlocked, (std::set<uint32>{Drover, Healer}));
	EXPECT_EQ(All, (std::set<uint32>{Drover, Healer, Trader}));
}

TEST(PartyGeneration, LookMatchesGenderAndTraitsFollowTheRules)
{
	std::unique_ptr<GameDB> Db = Make();
	FCharacterChoiceRules Rules;
	std::set<uint32> Looks;
	for (uint32 Seed = 1; Seed <= 300; ++Seed)
	{
		const FPartyMember M = Generate(*Db, Rules, Seed);
		// The look's gender is the first draw.
		FSimRandom Replay(Seed);
		const int32 Gender = Replay.RandomRange(0, 1);
		ASSERT_EQ(Db->CharacterVisualDetails[Db->ClassVisualVariants[M.VisualVariant].Visual].Gender, Gender);
		Looks.insert(M.VisualVariant);
		ASSERT_EQ(M.Traits.size(), 2u);
		ASSERT_NE(M.Traits[0], M.Traits[1]);
		ASSERT_FALSE((M.Traits[0] == Messy && M.Traits[1] == Neat) || (M.Traits[0] == Neat && M.Traits[1] == Messy));
		ASSERT_TRUE(M.Traits[0] != Zoologist && M.Traits[1] != Resilient); // not startup traits
	}
	EXPECT_EQ(Looks.size(), 6u);
	// A class without a look of the drawn gender falls back to the first look.
	Db->ClassVisualVariants[5].Draftable = false;
	Rules.AllowedClasses = {Trader};
	for (uint32 Seed = 1; Seed <= 50; ++Seed)
	{
		FSimRandom Replay(Seed);
		EXPECT_EQ(Generate(*Db, Rules, Seed).VisualVariant, Replay.RandomRange(0, 1) == 1 ? 0u : 4u) << Seed;
	}
	Rules = {};

	// A single qualifying trait is given twice.
	Rules.MinTraitWeight = 2;
	Rules.MaxTraitWeight = 2;
	EXPECT_EQ(Generate(*Db, Rules, 5).Traits, (std::vector<uint32>{Brilliant, Brilliant}));

	// WeightIncrease -1 makes the boosted traits weigh 0: a party leaning positive never gets a negative one.
	Db->GlobalTraitSettings.WeightIncrease = -1.0f;
	Rules = {};
	Rules.PartyTraitWeight = 3;
	for (uint32 Seed = 1; Seed <= 300; ++Seed)
	{
		const FPartyMember M = Generate(*Db, Rules, Seed);
		ASSERT_TRUE(M.Traits[0] != Frail && M.Traits[0] != Messy && M.Traits[1] != Frail && M.Traits[1] != Messy);
	}
	// Excluded traits are never drawn.
	Rules.ExcludedTraits = {Athletic, Brilliant};
	for (uint32 Seed = 1; Seed <= 50; ++Seed)
	{
		EXPECT_EQ(Generate(*Db, Rules, Seed).Traits, (std::vector<uint32>{Neat, Neat}));
	}
}

// The first trait's frequencies against the weights of a party leaning positive (negative traits weigh 2000, the
// rest 1000), by a chi-square test: a fault in the weighted choice shows as p far below the bound.
TEST(PartyGeneration, FirstTraitFollowsTheWeights)
{
	std::unique_ptr<GameDB> Db = Make();
	FCharacterChoiceRules Rules;
	Rules.PartyTraitWeight = 3;
	std::map<uint32, int> Counts;
	constexpr int Runs = 10000;
	for (uint32 Seed = 1; Seed <= Runs; ++Seed)
	{
		++Counts[Generate(*Db, Rules, Seed).Traits[0]];
	}
	const uint32 Order[] = {Athletic, Brilliant, Frail, Messy, Neat};
	std::string Observed;
	for (uint32 Trait : Order)
	{
		Observed += std::to_string(Counts[Trait]) + ",";
	}
	const std::string P = RunPython("from scipy.stats import chisquare\n"
	                                "obs = [" + Observed + "]\n"
	                                "exp = [x * " + std::to_string(Runs) + " / 7 for x in (1, 1, 2, 2, 1)]\n"
	                                "print(1 if chisquare(obs, exp).pvalue > 1e-4 else 0)\n",
	                                "/usr/bin/python3");
	EXPECT_EQ(P, "1\n") << Observed;
}

TEST(PartyGeneration, SameSeedSameCharacter)
{
	std::unique_ptr<GameDB> Db = Make();
	FCharacterChoiceRules Rules;
	FSimRandom A(42);
	FSimRandom B(42);
	for (int I = 0; I < 20; ++I)
	{
		ASSERT_EQ(GenerateRandomCharacter(Rules, *Db, A, 1, {}, {}, true),
		          GenerateRandomCharacter(Rules, *Db, B, 1, {}, {}, true));
	}
	EXPECT_EQ(A, B);
}

TEST(PartyMember, PersistentEffectsAndTraitConfigs)
{
	std::unique_ptr<GameDB> Db = Make();
	EXPECT_FALSE(IsPersistentStatusEffect(*Db, Cold));
	EXPECT_TRUE(IsPersistentStatusEffect(*Db, Exhausted));
	EXPECT_TRUE(IsPersistentStatusEffect(*Db, Gloomy));
	EXPECT_FALSE(IsPersistentStatusEffect(*Db, Sprain));
	EXPECT_FALSE(IsPersistentStatusEffect(*Db, 99));
	Db->AdditionalTraitApplyingConfigs.resize(2);
	Db->AdditionalTraitApplyingConfigs[0].Trait = int32(Athletic);
	Db->AdditionalTraitApplyingConfigs[1].Trait = int32(Resilient);
	Db->AdditionalTraitApplyingConfigs[1].Arg1 = 40;
	AdditionalTraitApplyingConfigsRow Found;
	ASSERT_TRUE(FindAdditionalTraitApplyingConfig(*Db, Resilient, Found));
	EXPECT_EQ(Found.Arg1, 40);
	AnimalRelatedTraitConfigsRow Animal;
	EXPECT_FALSE(FindAnimalRelatedTraitConfig(*Db, Zoologist, Animal));
}
