#include "Simulation/SimParty.h"
#include "Simulation/Simulation.h"

#include "EngineTestSupport.h"
#include "PartyTestWorld.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <string>

using namespace PartyTestWorld;

namespace
{
	constexpr uint32 DeathEvent = 1; // GeneratedEventScripts rows
	constexpr uint32 LeaveEvent = 2;
	constexpr uint32 RejoinEvent = 3;

	GuidebookAchievementsRow Achievement(const char* Name, int32 Target)
	{
		GuidebookAchievementsRow Row;
		Row.Name = Name;
		Row.Target = Target;
		return Row;
	}

	std::unique_ptr<GameDB> MakeRulesDb()
	{
		std::unique_ptr<GameDB> Db = Make();
		Db->Globals.CharacterDeathEvent = int32(DeathEvent);
		Db->Globals.CharacterLeaveEvent = int32(LeaveEvent);
		Db->Globals.CharacterRejoinEvent = int32(RejoinEvent);
		// Sorted by name, as the loader keeps them.
		Db->GuidebookAchievements = {Achievement("AllSkills", 1), Achievement("BeYourBestSelf", 1),
		                             Achievement("JackOfAllTraits", 3), Achievement("LoweredExpectations", 1),
		                             Achievement("None", 1), Achievement("TripleTrait", 1)};
		Db->GlobalNulls.GuidebookAchievement = 4;
		Db->GlobalAchievements.AllSkillsDiscovered = 0;
		Db->StatusEffectDurations.resize(3);
		Db->StatusEffectDurations[0] = {int32(Cold), 2.0f, 4.0f, 25.0f, 0, 0, 0, 50.0f, 0.0f, 3.0f};
		Db->StatusEffectDurations[1] = {int32(Sprain), 1.0f, 1.0f, 0.0f, 0, 0, 0, 0.0f, 0.0f, 0.0f};
		Db->StatusEffectDurations[2] = {int32(Fever), 2.0f, 6.0f, 0.0f, 0, 0, 0, 0.0f, 70.0f, 2.0f};
		Db->StatusEffectStatStarts = {{int32(Cold), Health, false, -1.0f}, {int32(Exhausted), Morale, false, -1.0f},
		                              {int32(Sprain), Stamina, true, -2.0f}};
		return Db;
	}

	struct FRulesTest : ::testing::Test
	{
		std::unique_ptr<GameDB> Db = MakeRulesDb();
		FEventDatabase Events;
		std::unique_ptr<FSimulation> Sim;
		std::vector<FSimEvent> Posted;

		void SetUp() override { Rebuild(); }

		// After changing the database.
		void Rebuild()
		{
			Sim = std::make_unique<FSimulation>(Db.get(), &Events);
			Sim->SetEventSink([this](const FSimEvent& Event) { Posted.push_back(Event); });
			FSimRunState& Run = Sim->GetRunState();
			Run.Scenario = 1;
			Run.Characters = {MakePartyMember(*Db, 0, {Athletic, 0}), MakePartyMember(*Db, 2, {Brilliant, Frail}),
			                  MakePartyMember(*Db, 1, {Messy, Neat})};
			Posted.clear();
		}

		FSimRunState& Run() { return Sim->GetRunState(); }
		FPartyMember& Member(uint32 Index) { return Run().Characters[Index]; }

		std::vector<FSimEvent> Take(ESimEventType Type)
		{
			std::vector<FSimEvent> Out;
			for (const FSimEvent& Event : Posted)
			{
				if (Event.GetType() == Type)
				{
					Out.push_back(Event);
				}
			}
			return Out;
		}

		void AddModifier(EContractModifierType Type, const char* Text = nullptr)
		{
			FActiveContractModifier Modifier;
			Modifier.Type = uint32(Type);
			if (Text != nullptr)
			{
				Modifier.StringParams.push_back(Text);
			}
			Run().ContractConfig.Modifiers.push_back(Modifier);
		}
	};

	FSimEvent StatUpdate(uint32 Member, uint32 Stat, bool bMax, int32 Old, int32 New, uint32 Change)
	{
		FSimEvent Event(ESimEventType::StatUpdate);
		return Event.SetU32(0, Member).SetU32(1, Stat).SetU32(2, bMax).SetI32(3, Old).SetI32(4, New).SetU32(5, Change);
	}
}

TEST_F(FRulesTest, SetStatValueGuardsLimitsAndReportsRoundedChanges)
{
	// Inactive or missing members change nothing and post nothing.
	Member(1).AbandonState = 2;
	Member(2).Stats[Health] = 0.0f;
	for (uint32 Index : {1u, 2u, 7u})
	{
		Sim->SetStatValue(Index, Wit, 3, 1.0f);
	}
	EXPECT_EQ(Member(1).Stats[Wit], 5.0f);
	EXPECT_EQ(Member(2).Stats[Wit], 3.0f);
	EXPECT_TRUE(Posted.empty());

	// Cut to the maximum, reported rounded up.
	Sim->SetStatValue(0, Wit, 3, 9.0f);
	EXPECT_EQ(Member(0).Stats[Wit], 6.0f);
	// 6 -> 5.2 rounds to 6: stored, but nothing to report.
	Sim->SetStatValue(0, Wit, 3, 5.2f);
	EXPECT_EQ(Member(0).Stats[Wit], 5.2f);
	ASSERT_EQ(Posted.size(), 1u);
	EXPECT_EQ(Posted[0], StatUpdate(0, Wit, false, 3, 6, 3));

	// Rising hygiene clears the days travelled unwashed.
	Member(0).TravelHygieneDays = 4.0f;
	Sim->SetStatValue(0, Hygiene, 3, 3.0f);
	EXPECT_EQ(Member(0).TravelHygieneDays, 4.0f);
	Sim->SetStatValue(0, Hygiene, 3, 5.0f);
	EXPECT_EQ(Member(0).TravelHygieneDays, 0.0f);
}

TEST_F(FRulesTest, ContractSwitchesOnStatChanges)
{
	AddModifier(EContractModifierType::DisableStatIncreases, "ALL");
	AddModifier(EContractModifierType::DisableStatDecreases, "Wit");
	Sim->SetStatValue(0, Carpentry, 3, 5.0f);
	Sim->SetStatValue(0, Wit, 3, 1.0f);
	Sim->SetStatValue(0, Carpentry, 3, 1.0f); // decreases of other stats still happen
	EXPECT_EQ(Member(0).Stats[Wit], 3.0f);
	EXPECT_EQ(Member(0).Stats[Carpentry], 1.0f);
	// The maximum is not a value: it still moves.
	Sim->SetStatMax(0, Carpentry, 3, 4.0f);
	EXPECT_EQ(Member(0).StatMax[Carpentry], 4.0f);
	EXPECT_EQ(Posted.back(), StatUpdate(0, Carpentry, true, 6, 4, 3));

	Run().ContractConfig.Modifiers.clear();
	AddModifier(EContractModifierType::NoHealing);
	Member(0).Stats[Health] = 2.0f;
	Member(0).Stats[Stamina] = 2.0f;
	Sim->SetStatValue(0, Health, 3, 4.0f);
	Sim->SetStatValue(0, Stamina, 3, 6.0f);
	EXPECT_EQ(Member(0).Stats[Health], 2.0f);
	EXPECT_EQ(Member(0).Stats[Stamina], 6.0f);
}

TEST_F(FRulesTest, DeathQueuesOneRequestUnlessDeathsAreOff)
{
	Member(1).Stats[Health] = 0.5f;
	Sim->ApplyStatChange(1, Health, 5, -1.0f);
	Sim->ApplyStatChange(1, Health, 5, -1.0f); // the dead take no more changes
	EXPECT_FALSE(Member(1).IsAlive());
	ASSERT_EQ(Run().PendingEvents.size(), 1u);
	EXPECT_EQ(Run().PendingEvents[0], (FPendingEvent{DeathEvent, 22, 0, 2, 1u << 1, 5}));
	EXPECT_EQ(Posted, (std::vector<FSimEvent>{StatUpdate(1, Health, false, 1, 0, 5)}));

	Run().bDeathsAllowed = false;
	Sim->SetStatValue(0, Health, 5, -3.0f);
	EXPECT_EQ(Member(0).Stats[Health], 1.0f);
	Sim->SetStatMax(0, Health, 5, 0.0f);
	EXPECT_EQ(Member(0).StatMax[Health], 0.01f);
	EXPECT_EQ(Member(0).Stats[Health], 0.01f);
	EXPECT_TRUE(Member(0).IsAlive());
	// Nobody leaves while deaths are off.
	Sim->AbandonMember(0, 1);
	EXPECT_EQ(Member(0).AbandonState, 0);
	EXPECT_EQ(Run().PendingEvents.size(), 1u);
}

TEST_F(FRulesTest, LeavingAndRejoining)
{
	Sim->AbandonMember(2, 0); // no reason: nothing
	Sim->AbandonMember(2, 3);
	Sim->AbandonMember(2, 1); // already away
	Sim->RejoinMember(0);     // never left
	Sim->RejoinMember(2);
	EXPECT_EQ(Member(2).AbandonState, 0);
	EXPECT_EQ(Run().PendingEvents,
	          (std::vector<FPendingEvent>{{LeaveEvent, 23, 0, 1, 1u << 2, 0}, {RejoinEvent, 24, 0, 1, 1u << 2, 0}}));
	ASSERT_EQ(Posted.size(), 2u);
	EXPECT_EQ(Posted[0], FSimEvent(ESimEventType::PartyAbandon).SetU32(0, 3).SetU32(1, 2));
	EXPECT_EQ(Posted[1], FSimEvent(ESimEventType::PartyRejoin).SetU32(0, 3).SetU32(1, 2));
}

TEST_F(FRulesTest, TraitScalesOnStatChanges)
{
	// Athletic doubles Stamina gains and halves losses; rest of its own kind adds the scale once more.
	Db->TraitStatAdjustScales = {{int32(Athletic), Stamina, false, 2.0f, 0.5f, int32(RestChange)}};
	struct FCase
	{
		uint32 Change;
		float Delta;
		float Expected;
	};
	const FCase Cases[] = {{3, 1.0f, 3.0f}, {3, -1.0f, 0.5f}, {RestChange, 1.0f, 5.0f}, {RestChange, -1.0f, 0.0f},
	                       {TraitChange, 1.0f, 2.0f}};
	for (const FCase& Case : Cases)
	{
		Member(0).Stats[Stamina] = 1.0f;
		Sim->ApplyStatChange(0, Stamina, Case.Change, Case.Delta);
		EXPECT_EQ(Member(0).Stats[Stamina], Case.Expected) << Case.Change << " " << Case.Delta;
	}
}

TEST_F(FRulesTest, SetTraitFillsASlotAppliesItAndCountsAchievements)
{
	Sim->SetTrait(0, Frail, TraitChange);
	EXPECT_EQ(Member(0).Traits, (std::vector<uint32>{Athletic, Frail}));
	EXPECT_EQ(Member(0).Stats[Health], 4.0f);
	EXPECT_EQ(Member(0).StatMax[Health], 4.0f);
	EXPECT_EQ(Take(ESimEventType::ApplyNewTrait).size(), 1u);
	EXPECT_EQ(Run().Achievements.count(5), 1u); // TripleTrait
	EXPECT_EQ(Run().AchievementProgress.at(2), 1u); // JackOfAllTraits: one trait obtained

	// Full slots: the list stays, the rest still happens.
	Posted.clear();
	Sim->SetTrait(1, Athletic, TraitChange);
	EXPECT_EQ(Member(1).Traits, (std::vector<uint32>{Brilliant, Frail}));
	EXPECT_EQ(Member(1).Stats[Stamina], 5.0f);
	EXPECT_EQ(Take(ESimEventType::ApplyNewTrait).size(), 1u);
	EXPECT_EQ(Run().AchievementProgress.at(2), 2u);
	EXPECT_EQ(Run().ObtainedTraits, (TSet<uint32>{Athletic, Frail}));
}

TEST_F(FRulesTest, ChangeTraitAppliesNetModifiersInStatOrder)
{
	// Athletic -> Frail: Health -1 and Stamina -1 - 1, Health first; Frail's cap comes in; positive to negative.
	Member(0).Stats[Health] = 5.0f;
	Sim->ChangeTrait(0, Frail, Athletic, 3);
	EXPECT_EQ(Member(0).Traits, (std::vector<uint32>{Frail, 0}));
	const std::vector<FSimEvent> Stats = Take(ESimEventType::StatUpdate);
	ASSERT_EQ(Stats.size(), 2u);
	EXPECT_EQ(Stats[0], StatUpdate(0, Health, false, 5, 4, 3));
	EXPECT_EQ(Stats[1], StatUpdate(0, Stamina, false, 6, 4, 3));
	EXPECT_EQ(Member(0).StatMax[Health], 4.0f);
	EXPECT_EQ(Take(ESimEventType::ShowChangeTraitUIMessage),
	          std::vector<FSimEvent>{FSimEvent(ESimEventType::ShowChangeTraitUIMessage).SetU32(0, Athletic).SetU32(1, Frail)});
	EXPECT_EQ(Run().Achievements.count(3), 1u); // LoweredExpectations
	EXPECT_EQ(Run().Achievements.count(1), 0u);

	// Frail -> Frail applies Frail's own modifiers once (nothing nets out) and resets then re-applies its caps.
	Member(0).StatMax[Health] = 6.0f;
	Sim->ChangeTrait(0, Frail, Frail, 3);
	EXPECT_EQ(Member(0).Stats[Health], 3.0f);
	EXPECT_EQ(Member(0).Stats[Stamina], 3.0f);
	EXPECT_EQ(Member(0).StatMax[Health], 4.0f);
	// Negative to positive.
	Sim->ChangeTrait(0, Neat, Frail, 3);
	EXPECT_EQ(Run().Achievements.count(1), 1u); // BeYourBestSelf
	EXPECT_EQ(Member(0).StatMax[Health], 6.0f);
}

TEST_F(FRulesTest, AddingTimedAndPersistentEffects)
{
	FSimRandom Expected = Run().Random;
	const float R = Expected.NextFloat();
	Sim->AddStatusEffect(0, Cold, 2);
	const float Days = (1.0f - R) * 2.0f + R * 4.0f;
	EXPECT_EQ(Member(0).StatusEffects[Cold].DaysRemaining, Days);
	EXPECT_EQ(Member(0).IllnessHistory.at(Cold), 1);
	EXPECT_EQ(Sim->GetStatusEffectStartsThisRun().at(Cold), 1);
	EXPECT_EQ(Run().Session.SessionStatusEffectCounts, (TMap<uint32, int32>{{Cold, 1}})) << "the session report's count";
	EXPECT_EQ(Member(0).Stats[Health], 4.0f); // the start's adjustment
	EXPECT_EQ(Posted.back(), FSimEvent(ESimEventType::StatusEffectUpdate).SetU32(0, 0).SetU32(1, 2).SetU32(2, Cold)
	                             .SetFloat(3, 0.0f).SetFloat(4, Days));

	// Already active and lasting longer than a new draw could give: nothing changes, no start counted twice.
	Member(0).StatusEffects[Cold].DaysRemaining = 9.0f;
	Posted.clear();
	Sim->AddStatusEffect(0, Cold, -1);
	EXPECT_EQ(Member(0).StatusEffects[Cold].DaysRemaining, 9.0f);
	EXPECT_EQ(Member(0).IllnessHistory.at(Cold), 1);
	EXPECT_EQ(Run().Session.SessionStatusEffectCounts.at(Cold), 1);
	EXPECT_TRUE(Posted.empty());

	// The maximum part of a start: Sprain lowers the Stamina maximum by 2, which cuts the value.
	Sim->AddStatusEffect(2, Sprain, -1);
	EXPECT_EQ(Member(2).StatMax[Stamina], 4.0f);
	EXPECT_EQ(Member(2).Stats[Stamina], 4.0f);

	// Zero Stamina brings Exhaustion, whose own start lowers Morale; it starts once, for 10000 days.
	Sim->SetStatValue(1, Stamina, 3, 0.0f);
	EXPECT_EQ(Member(1).StatusEffects[Exhausted].DaysRemaining, 10000.0f);
	EXPECT_EQ(Member(1).IllnessHistory.at(Exhausted), 1);
	EXPECT_EQ(Member(1).Stats[Morale], 3.0f);
	// Exhaustion lengthens a timed effect started while it lasts.
	FSimRandom Next = Run().Random;
	const float R2 = Next.NextFloat();
	Sim->AddStatusEffect(1, Cold, -1);
	EXPECT_EQ(Member(1).StatusEffects[Cold].DaysRemaining, (1.0f - R2) * 2.0f + R2 * 4.0f + 4.0f * 50.0f / 100.0f);
	// Enough Stamina cures it.
	Sim->SetStatValue(1, Stamina, 3, 3.0f);
	EXPECT_FALSE(Member(1).HasStatusEffect(Exhausted));
}

TEST_F(FRulesTest, RemovalGivesImmunityAndContractsFixEffects)
{
	Sim->SetStatusEffectDuration(0, Cold, 2.0f); // command 49 starts it first
	ASSERT_TRUE(Member(0).HasStatusEffect(Cold));
	EXPECT_EQ(Member(0).StatusEffects[Cold].DaysRemaining, 2.0f);
	Sim->SetStatusEffectDuration(0, Cold, 0.0f);
	EXPECT_FALSE(Member(0).HasStatusEffect(Cold));
	EXPECT_EQ(Member(0).StatusEffects[Cold].DaysImmune, 3.0f);
	Sim->RemoveStatusEffect(0, Cold); // not active: nothing
	Sim->RemoveStatusEffect(0, 99);

	// Permanent: 10000 days times Resilient's share, and no way back.
	Db->AdditionalTraitApplyingConfigs.resize(1);
	Db->AdditionalTraitApplyingConfigs[0].Trait = int32(Resilient);
	Db->AdditionalTraitApplyingConfigs[0].Arg1 = 40;
	AddModifier(EContractModifierType::PermanentStatusEffects);
	Member(1).Traits = {Resilient, 0};
	Sim->AddStatusEffect(1, Fever, -1);
	EXPECT_FLOAT_EQ(Member(1).StatusEffects[Fever].DaysRemaining, 6000.0f);
	Sim->RemoveStatusEffect(1, Fever);
	EXPECT_TRUE(Member(1).HasStatusEffect(Fever));

	// A disabled effect starts neither by itself nor through a duration.
	AddModifier(EContractModifierType::DisableStatusEffect, "Cold");
	Sim->AddStatusEffect(2, Cold, -1);
	Sim->SetStatusEffectDuration(2, Cold, 5.0f);
	EXPECT_FALSE(Member(2).HasStatusEffect(Cold));
	EXPECT_TRUE(Member(2).IllnessHistory.empty());
}

TEST_F(FRulesTest, RevealStatAndAllSkills)
{
	Sim->RevealStat(0, Wit);
	Sim->RevealStat(0, Wit);
	EXPECT_TRUE(Member(0).StatRevealed[Wit]);
	EXPECT_EQ(Take(ESimEventType::StatReveal).size(), 1u);
	EXPECT_EQ(Run().Achievements.count(0), 0u);
	for (uint32 Index = 0; Index < 3; ++Index)
	{
		for (uint32 Skill = 0; Skill < SimSkillCount; ++Skill)
		{
			Sim->RevealStat(Index, Skill);
		}
	}
	EXPECT_EQ(Run().Achievements.count(0), 1u);

	Rebuild();
	AddModifier(EContractModifierType::NoStatReveal);
	Sim->RevealStat(0, Wit);
	EXPECT_FALSE(Member(0).StatRevealed[Wit]);
}

TEST_F(FRulesTest, PartyCommandsIgnoreBadIndexes)
{
	const FSimRunState Before = Run();
	for (uint32 Type : {45u, 46u, 47u, 49u, 50u, 51u, 53u, 54u})
	{
		EXPECT_TRUE(Sim->ExecuteCommand(Cmd(Type, 9, 1, std::bit_cast<uint32>(-2.0f), 0))) << Type;
	}
	// A slot past the member's slots and a stat past the stats are as absent.
	EXPECT_TRUE(Sim->ExecuteCommand(Cmd(49, 0, 40, std::bit_cast<uint32>(3.0f), 0)));
	EXPECT_TRUE(Sim->ExecuteCommand(Cmd(47, 0, 30, std::bit_cast<uint32>(3.0f), 0)));
	EXPECT_EQ(Run(), Before);
	EXPECT_TRUE(Posted.empty());

	EXPECT_TRUE(Sim->ExecuteCommand(Cmd(47, 0, Wit, std::bit_cast<uint32>(-2.0f), 0)));
	EXPECT_EQ(Member(0).Stats[Wit], 1.0f);
	Member(0).RestCounterForLuckyTrait = 4;
	EXPECT_TRUE(Sim->ExecuteCommand(Cmd(51, 0)));
	EXPECT_TRUE(Sim->ExecuteCommand(Cmd(53, 0, 0)));
	EXPECT_TRUE(Sim->ExecuteCommand(Cmd(52)));
	EXPECT_EQ(Member(0).RestCounterForLuckyTrait, 0u);
	EXPECT_FALSE(Member(0).CanBeAllergic);
	EXPECT_EQ(Run().NumOfMessyNeatTransformations, 1u);
	EXPECT_TRUE(Sim->ExecuteCommand(Cmd(46, 0, Athletic, Frail, 0)));
	EXPECT_EQ(Member(0).Traits[0], Frail);
}

// One day for a party of four, against the outcome worked out from the independent generator model's draws: the
// first member rests with a cold that may take Health, the second carries a contagious fever, the third is the
// one the fever can reach and may despair, the fourth is dirtier still but immune to the fever.
TEST_F(FRulesTest, OneDayMatchesTheModelsDraws)
{
	Db->StatusEffects[Cold].DailyStat = int32(Health);
	Db->StatusEffects[Cold].DailyStatAdjust = -1.0f;
	Db->StatusEffects[Cold].DailyInitialChance = 0.5f;
	Db->StatusEffects[Cold].DailyChanceIncrease = 0.25f;
	Db->IllnessHygieneLevels = {{1, 30.0f, 10.0f}, {2, 30.0f, 10.0f}, {3, 30.0f, 10.0f}};
	Db->ForlornStatusChances = {{1, 0.6f}};
	Db->Paces.resize(1);
	Db->Paces[0].StartHour = 8;
	Db->Paces[0].EndHour = 18;
	Db->Paces[0].EndMinute = 30;

	std::string Ours;
	for (uint32 Seed = 1; Seed <= 40; ++Seed)
	{
		Rebuild();
		Run().Random.Seed(Seed);
		Run().Characters.push_back(MakePartyMember(*Db, 0, {}));
		const float HygieneOf[] = {1.0f, 3.0f, 2.0f, 0.0f};
		for (uint32 Index = 0; Index < 4; ++Index)
		{
			Member(Index).Stats[Hygiene] = HygieneOf[Index];
		}
		Member(0).StatusEffects[Cold] = {3.0f, 1.0f, 0.0f, 0.5f};
		Member(1).StatusEffects[Fever] = {5.0f, 0.0f, 0.0f, 0.0f};
		Member(2).Stats[Morale] = 1.0f;
		Member(3).StatusEffects[Fever].DaysImmune = 1.5f;
		Sim->AdvanceStatusEffectsOneDay(0b0001, 0.5f);
		char Line[256];
		std::snprintf(Line, sizeof(Line), "%u %08x %08x %08x %08x %08x %08x %d\n", Seed,
		              std::bit_cast<uint32>(Member(0).Stats[Health]),
		              std::bit_cast<uint32>(Member(0).StatusEffects[Cold].DaysRemaining),
		              std::bit_cast<uint32>(Member(0).StatusEffects[Cold].ChanceValue),
		              std::bit_cast<uint32>(Run().TimeUntilIllness),
		              std::bit_cast<uint32>(Member(2).StatusEffects[Fever].DaysRemaining),
		              std::bit_cast<uint32>(Member(3).StatusEffects[Fever].DaysImmune),
		              Member(2).HasStatusEffect(Gloomy) ? 1 : 0);
		Ours += Line;
		EXPECT_EQ(Member(1).StatusEffects[Fever].DaysRemaining, 4.0f);
		EXPECT_EQ(Member(0).StatusEffects[Cold].DaysPassed, 2.0f);
		EXPECT_FALSE(Member(3).HasStatusEffect(Fever)); // immune, though the dirtiest
	}
	const std::string Model = RunPython(
	    "import struct, sys\n"
	    "sys.argv = ['model']\n"
	    "sys.path.insert(0, '" TREKWOOD_SOURCE_DIR "/Plugins/Game/Simulation/Source/HWGSimulation/Tests/Simulation')\n"
	    "from sim_random_model import Model, f32, f32_bits\n"
	    "for seed in range(1, 41):\n"
	    "    g = Model(seed)\n"
	    // The cold counts down (resting adds back 4 x 25 / 100 x 0.5), then rolls against its chance.
	    "    cold = f32(f32(3.0 - 1.0) + f32(f32(f32(4.0 * 25.0) / 100.0) * 0.5))\n"
	    "    health, chance = 5.0, 0.5\n"
	    "    if g.next_float() < 0.5:\n"
	    "        health, chance = 4.0, 0.0\n"
	    "    else:\n"
	    "        chance = 0.75\n"
	    // Hygiene 1 is the lowest (30), 3 and 2 add 10 each; 0 has no level.
	    "    illness = 0.0\n"
	    "    if g.next_float() < 0.5:\n"
	    "        illness = f32(g.next_float() * 10.5)\n"
	    // The fever spreads at 70 %: from the second member to the third, the only one it can reach.
	    "    fever = 0.0\n"
	    "    if g.next_float() < f32(70.0 / 100.0):\n"
	    "        g.random_range(0, 0)\n"
	    "        r = g.next_float()\n"
	    "        fever = f32(f32(f32(1.0 - r) * 2.0) + f32(r * 6.0))\n"
	    "    gloomy = 1 if f32(0.6) >= g.next_float() else 0\n"
	    "    print('%u %08x %08x %08x %08x %08x %08x %d' % (seed, f32_bits(health), f32_bits(cold), f32_bits(chance),\n"
	    "          f32_bits(illness), f32_bits(fever), f32_bits(0.5), gloomy))\n");
	EXPECT_EQ(Ours, Model);
}
