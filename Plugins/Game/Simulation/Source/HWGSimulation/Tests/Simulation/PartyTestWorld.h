/*
 * Builds a database for party tests by taking the base world from SimTestWorld and filling in the
 * tables for stats, classes, looks, traits and status effects. Rows refer to each other by
 * position or by enum value, so the enums, the table order and the numbers in the link tables must
 * change together. The caller owns the result and can alter rows before using it.
 */
#pragma once

// The journey test world with a small cast: three classes (the Trader locked behind the Prairie scenario type), six
// looks, five starting traits and a few status effects, enough for the party rules to have something to act on.

#include "GameDB/GameDBEnums.h"
#include "SimTestWorld.h"
#include "Simulation/SimCommandMake.h"

namespace PartyTestWorld
{
	inline FSimCommand Cmd(uint32 Type, uint32 A = 0, uint32 B = 0, uint32 C = 0, uint32 D = 0)
	{
		return MakeSimCommand(Type, A, B, C, D);
	}

	// Values double as row positions in CharacterClasses, so reordering one means reordering the
	// other.
	enum EClass : uint32 { Drover = 0, Healer = 1, Trader = 2 };
	enum EEffect : uint32 { Cold = 0, Exhausted = 1, Gloomy = 2, Sprain = 3, Fever = 4 };
	// Only the stats that tests name are listed; the gaps (2 to 5 and 7) still get rows in Make.
	enum EStat : uint32 { Carpentry = 0, Medical = 1, Wit = 6, Health = 8, Morale = 9, Hygiene = 10, Stamina = 11 };
	constexpr uint32 Athletic = uint32(ETraits::Athletic);
	constexpr uint32 Brilliant = uint32(ETraits::Brilliant);
	constexpr uint32 Frail = uint32(ETraits::Frail);
	constexpr uint32 Messy = uint32(ETraits::Messy);
	constexpr uint32 Neat = uint32(ETraits::Neat);
	constexpr uint32 Zoologist = uint32(ETraits::Zoologist);
	constexpr uint32 Resilient = uint32(ETraits::Resilient);
	constexpr uint32 TraitChange = 1; // StatChangeTypes rows
	constexpr uint32 RestChange = 2;
	constexpr uint32 NullChange = 0;

	inline TraitSettingsRow Trait(uint32 Name, int32 Weight, bool bStartup, bool bPositive)
	{
		TraitSettingsRow Row;
		Row.Name = int32(Name);
		Row.TraitBalanceWeighting = Weight;
		Row.IsStartup = bStartup;
		Row.IsPositive = bPositive;
		return Row;
	}

	inline StatusEffectsRow Effect(const char* Name, EStatusEffectTypes Type)
	{
		StatusEffectsRow Row;
		Row.Name = Name;
		Row.Type = int32(Type);
		// Differs from NullChange, TraitChange and RestChange, so changes caused by effects stay
		// distinguishable from those.
		Row.StatChangeType = 3;
		return Row;
	}

	inline std::unique_ptr<GameDB> Make()
	{
		std::unique_ptr<GameDB> Db = SimTestWorld::Make();
		for (uint32 Stat = 0; Stat < 12; ++Stat)
		{
			StatSettingsRow Row;
			Row.Name = int32(Stat);
			// The order of the tests matters: Stamina (11) is also at or above Morale (9), but is
			// caught first and gets 5. Morale and Hygiene get 4, and stats 0 to 7 get 3.
			Row.DefaultValue = Stat == Health || Stat == Stamina ? 5.0f : Stat >= Morale ? 4.0f : 3.0f;
			Row.DefaultReveal = Stat < 4;
			Db->StatSettings.push_back(Row);
		}
		Db->ScenarioTypes.resize(3);
		Db->ScenarioTypes[0].Name = "None";
		Db->ScenarioTypes[1].Name = "Prairie";
		Db->ScenarioTypes[2].Name = "Secret";
		Db->ScenarioTypes[2].IsHidden = true;
		// Needs the base world to hold at least two scenarios already, since this table is not
		// resized here.
		Db->Scenarios[1].Type = 1;
		Db->Globals.TrekwoodScenario = 1;
		Db->CharacterClasses.resize(3);
		Db->CharacterClasses[Drover].Name = "Drover";
		Db->CharacterClasses[Healer].Name = "Healer";
		Db->CharacterClasses[Trader].Name = "Trader";
		Db->CharacterClasses[Trader].UnlockScenarioType = 1;
		const std::pair<const char*, int32> Looks[] = {
			{"DroverMan", 0}, {"DroverWoman", 1}, {"HealerMan", 0}, {"HealerWoman", 1}, {"TraderMan", 0},
			{"TraderWoman", 1}};
		for (const auto& [Name, Gender] : Looks)
		{
			CharacterVisualDetailsRow Row;
			Row.Name = Name;
			Row.Gender = Gender;
			Db->CharacterVisualDetails.push_back(Row);
		}
		// The second number is a row in CharacterVisualDetails, so it follows the order of Looks.
		// A member's look is a position in this table: 2 is HealerMan, hence a Healer.
		Db->ClassVisualVariants = {{Drover, 0, true}, {Drover, 1, true}, {Healer, 2, true}, {Healer, 3, true},
		                           {Trader, 4, true}, {Trader, 5, true}};
		Db->ClassStatModifiers = {{Healer, Medical, 2.0f}};
		Db->TraitSettings = {Trait(Athletic, 1, true, true), Trait(Brilliant, 2, true, true),
		                     Trait(Frail, -1, true, false), Trait(Messy, -2, true, false), Trait(Neat, 1, true, true),
		                     Trait(Zoologist, 0, false, true), Trait(Resilient, 0, false, true)};
		// Added to the stat defaults: Brilliant takes Wit from 3 to 5, and Frail takes Health and
		// Stamina from 5 to 4.
		Db->TraitStatModifiers = {{int32(Athletic), Stamina, 1.0f}, {int32(Brilliant), Wit, 2.0f},
		                          {int32(Frail), Health, -1.0f}, {int32(Frail), Stamina, -1.0f}};
		Db->TraitStatCaps = {{int32(Brilliant), Wit, 2.0f, 6.0f}, {int32(Frail), Health, 0.0f, 4.0f}};
		// Listed in one order only, yet the pair must be kept apart whichever trait is drawn
		// first.
		Db->TraitExclusions = {{int32(Messy), int32(Neat)}};
		Db->GlobalTraitSettings.WeightLimit = 2;
		Db->GlobalTraitSettings.WeightIncrease = 1.0f;
		Db->GlobalTraitSettings.StatChangeType = int32(TraitChange);
		Db->GlobalRestSettings.StatChangeType = int32(RestChange);
		Db->GlobalNulls.StatChangeType = int32(NullChange);

		// Must stay in EEffect order, because the Exhaustion and Forlorn settings below point to
		// rows by those values.
		Db->StatusEffects = {Effect("Cold", EStatusEffectTypes::Illness), Effect("Exhausted", EStatusEffectTypes::Exhaustion),
		                     Effect("Gloomy", EStatusEffectTypes::Forlorn), Effect("Sprain", EStatusEffectTypes::Injury),
		                     Effect("Fever", EStatusEffectTypes::Illness)};
		Db->GlobalStatusEffects.Exhaustion = Exhausted;
		Db->GlobalStatusEffects.Forlorn = Gloomy;
		Db->GlobalStatusEffects.ExhaustionStaminaCure = 3;
		Db->GlobalStatusEffects.ForlornMoraleCure = 3;
		Db->GlobalStatusEffects.ContagiousHygieneLimit = 4;
		return Db;
	}
}
