/*
 * Drives the fishing minigame and the phase machine beneath it in a small test world.
 * StartMinigame creates the simulation and turns ticking on, Tick adds the frame time to an
 * accumulator and runs fixed steps from it, and the steps carry out the phase requests made
 * between ticks. Recording subclasses stand in for the content's side and note what the minigame
 * tells them. EndMinigame drops the simulation while the results stay readable, and without a
 * loaded database no simulation is made at all.
 */
#include "EngineTestSupport.h"
#include "MinigameTestWorld.h"

#include "Minigames/FishingMinigame.h"
#include "Misc/PlatformMisc.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace
{
	// Notes each PostSimUpdate. It comes once per Tick and not once per step, and it also comes
	// when there is no simulation.
	class ARecordingFishingMinigame : public AWGFishingMinigame
	{
	public:
		std::vector<std::string> Calls;
		void PostSimUpdate(float) override { Calls.push_back("post"); }
	};

	// Keeps the last look and skill it was given. -1 means the setter was never called, since the
	// rows expected here are 0 and up.
	class ARecordingFisher : public AWGFishingActor
	{
	public:
		int32 Visual = -1;
		int32 Skill = -1;
		void SetFisherVisual(FFishingFisherVisual_ID V) override { Visual = V.GetIndex(); }
		void SetFisherSkill(FFishingSkillSetting_ID S) override { Skill = S.GetIndex(); }
	};

	// Overriding the creation hook puts a recording fisher in place, which is what makes the later
	// cast of FisherActor to ARecordingFisher valid.
	class AFisherSpawningMinigame : public ARecordingFishingMinigame
	{
	public:
		AWGFishingActor* CreateActor(const FFishingActorDetails&) override
		{
			return GetWorld()->SpawnActor<ARecordingFisher>();
		}
	};

	// Needs a started minigame: before the start and after the end there is no simulation to read
	// from.
	uint32 PhaseOf(const AWGFishingMinigame& Minigame) { return Minigame.GetSimulation()->Phases.Current; }

	// A machine whose two handlers keep asking for each other.
	struct FPingPong
	{
		int32 Updates = 0;
	};
	// Asks for the other phase on every update, so the machine never settles and only the limit on
	// phase changes can end the step.
	class FPingPongHandler final : public MinigamePhaseHandler<FPingPong, int>
	{
	public:
		explicit FPingPongHandler(uint32 InOther) : Other(InOther) {}
		void Update(FMinigamePhasePair& Phases, FPingPong& Owner, const int&) override
		{
			++Owner.Updates;
			Phases.Request(Other);
		}
		uint32 Other;
	};
} // namespace

TEST(MinigamePhaseMachine, EntersSetupFirstAndEndsAStepOfHandlersThatAskForEachOther)
{
	FPingPongHandler ToOne(1), ToZero(0);
	// A handler's place in the list is its phase number. ToOne serves phase 0 and asks for 1,
	// ToZero serves phase 1 and asks for 0.
	MinigamePhaseMachine<FPingPong, int> Machine{{&ToOne, &ToZero}};
	FMinigamePhasePair Phases;
	EXPECT_EQ(Phases.Current, NoMinigamePhase);
	FPingPong Owner;
	// Reaching the limit is not the end of the machine: the step still returns true, and each
	// phase entered on the way was updated once.
	EXPECT_TRUE(StepPhaseMachine(Phases, Machine, Owner, 0));
	EXPECT_EQ(Owner.Updates, MaxPhaseChangesPerStep);
	// A request past the handler list is a phase without a handler; Postgame ends the machine.
	Phases.Request(EMinigamePhase::Postgame);
	Owner.Updates = 0;
	EXPECT_FALSE(StepPhaseMachine(Phases, Machine, Owner, 0));
	EXPECT_EQ(Phases.Current, uint32(EMinigamePhase::Postgame));
	EXPECT_EQ(Owner.Updates, 0);
}

// The comparison is strict: a frame of exactly one step runs nothing, and the extra microsecond
// triggers the first step. That step enters Pregame and creates the fisher, so FisherActor stays
// null until then.
TEST(FishingMinigame, StepsOnlyOnceTheAccumulatorExceedsAStep)
{
	FMinigameTestWorld World;
	auto* Minigame = World.World->SpawnActor<AFisherSpawningMinigame>();
	EXPECT_FALSE(Minigame->IsActorTickEnabled());
	Minigame->StartMinigame();
	EXPECT_TRUE(Minigame->IsActorTickEnabled());

	Minigame->Tick(0.033333335f);
	EXPECT_EQ(Minigame->FisherActor, nullptr);
	EXPECT_EQ(PhaseOf(*Minigame), NoMinigamePhase);
	Minigame->Tick(1e-6f);
	ASSERT_NE(Minigame->FisherActor, nullptr);
	EXPECT_EQ(PhaseOf(*Minigame), uint32(EMinigamePhase::Pregame));
	// The fisher's look is "FisherPlayer" (row 1) and its skill always level 0.
	auto* Fisher = static_cast<ARecordingFisher*>(Minigame->FisherActor);
	EXPECT_EQ(Fisher->Visual, 1);
	EXPECT_EQ(Fisher->Skill, 0);

	auto* Long = World.World->SpawnActor<AFisherSpawningMinigame>();
	Long->StartMinigame();
	// 0.1 s falls a hair short of three steps in float, so two run and the third waits in the
	// accumulator. The single "post" below shows that the hook follows frames, not steps.
	Long->Tick(0.1f);
	// Two steps leave just under one step behind (one step would leave twice as much).
	EXPECT_GT(Long->GetStepAccumulator(), 0.0333f);
	EXPECT_LT(Long->GetStepAccumulator(), MinigameStepSeconds);
	EXPECT_EQ(Long->Calls, (std::vector<std::string>{"post"}));
}

// Every step a frame owes runs, however many; a frame the accumulator cannot count down (2^20 s or more, or no
// number of seconds) is dropped with a warning and leaves the accumulator as it was, so the loop always ends.
TEST(FishingMinigame, AFrameRunsTheStepsItOwesUnlessItCannotBeCountedDown)
{
	struct FCase
	{
		float Before, Frame;
		int64 Steps;
		bool bDropped;
	};
	// At 2^20 neighbouring floats are 0.125 apart. Subtracting a step of about 0.033 is less than
	// half of that and rounds back to the same number, so a countdown would never end. Just below
	// 2^20 the gap is 0.0625, and half of it, 0.03125, is still smaller than a step, so the
	// subtraction makes progress.
	const FCase Cases[] = {
	    {0.0f, 0.1f, 2, false},
	    {0.0f, MinigameStepSeconds, 0, false},
	    // An hour at once: every step, as float subtraction counts them (numpy's float32 says 107854).
	    {0.02f, 3600.0f, 107854, false},
	    {0.0f, 1048576.0f, 0, true},
	    {0.0f, 3.0e38f, 0, true},
	    {0.0f, std::numeric_limits<float>::infinity(), 0, true},
	    {0.0f, -std::numeric_limits<float>::infinity(), 0, true},
	    {0.0f, std::numeric_limits<float>::quiet_NaN(), 0, true},
	};
	for (const FCase& Case : Cases)
	{
		float Accumulator = Case.Before;
		int64 Steps = 0;
		FScopedLogCapture Log;
		RunFixedMinigameSteps(Accumulator, Case.Frame, [&] { ++Steps; });
		EXPECT_EQ(Steps, Case.Steps) << Case.Frame;
		EXPECT_EQ(Log.CountContaining("cannot be counted down"), Case.bDropped ? 1 : 0) << Case.Frame;
		if (Case.bDropped)
		{
			EXPECT_EQ(Accumulator, Case.Before) << Case.Frame;
		}
		else
		{
			// Equality is allowed, because an accumulator holding exactly one step does not run
			// it.
			EXPECT_LE(Accumulator, MinigameStepSeconds) << Case.Frame;
		}
	}
}

TEST(FishingMinigame, IgnoresRequestsThatDoNotMatchThePhase)
{
	struct FCase
	{
		const char* Name;
		// Names have to be spelt as in the loop below, since one that matches no branch does
		// nothing.
		std::vector<std::string> Script; // "tick", "end pregame", "pause", "resume", "end gameplay"
		EMinigamePhase Expected;
	};
	// Before the first tick the two end requests differ: ending the pregame is ignored because
	// that phase has not begun, while ending the gameplay is kept and leads to Postgame at once.
	const std::vector<FCase> Cases = {
	    {"end pregame before the first tick", {"end pregame", "tick", "tick"}, EMinigamePhase::Pregame},
	    {"end pregame in pregame", {"tick", "end pregame", "tick"}, EMinigamePhase::Gameplay},
	    {"pause in pregame", {"tick", "pause", "tick"}, EMinigamePhase::Pregame},
	    {"resume in gameplay", {"tick", "end pregame", "tick", "resume", "tick"}, EMinigamePhase::Gameplay},
	    {"pause in gameplay", {"tick", "end pregame", "tick", "pause", "tick"}, EMinigamePhase::Paused},
	    {"resume when paused", {"tick", "end pregame", "tick", "pause", "tick", "resume", "tick"},
	     EMinigamePhase::Gameplay},
	    {"end gameplay when paused", {"tick", "end pregame", "tick", "pause", "tick", "end gameplay", "tick"},
	     EMinigamePhase::Postgame},
	    {"end gameplay before the first tick", {"end gameplay", "tick"}, EMinigamePhase::Postgame},
	};
	for (const FCase& Case : Cases)
	{
		FMinigameTestWorld World;
		auto* Minigame = World.World->SpawnActor<AWGFishingMinigame>();
		Minigame->StartMinigame();
		for (const std::string& Step : Case.Script)
		{
			// 0.04 s is more than one step, and the longest script's four ticks come to 0.16 s, or
			// 4.8 steps, so every tick runs exactly one step and no phase is passed unseen.
			if (Step == "tick")
				Minigame->Tick(0.04f);
			else if (Step == "end pregame")
				Minigame->EndPregamePhase();
			else if (Step == "pause")
				Minigame->SetPaused(true);
			else if (Step == "resume")
				Minigame->SetPaused(false);
			else if (Step == "end gameplay")
				Minigame->EndGameplay();
		}
		EXPECT_EQ(PhaseOf(*Minigame), uint32(Case.Expected)) << Case.Name;
	}
}

// 7 * 1.5 is 10.5 and gives 10, while -3 * 1.5 is -4.5 and gives -4, which rounding down would
// make -5. A product beyond int32 is held at 2147483520, the largest float below 2^31.
TEST(FishingMinigame, MultipliersScaleAndTruncateTowardZero)
{
	// Not spawned and never started, as the modifiers tested here work from Config alone.
	AWGFishingMinigame Minigame;
	struct FCase
	{
		float Multiplier;
		int32 Default;
		int32 BiteTime;
	};
	for (const FCase& Case : {FCase{1.5f, 7, 10}, FCase{0.9f, 7, 6}, FCase{1.5f, -3, -4}, FCase{1e30f, 2, 2147483520}})
	{
		Minigame.Config.FishBiteTimeMultiplier = Case.Multiplier;
		Minigame.Config.MaxFishActiveMultiplier = Case.Multiplier;
		EXPECT_EQ(Minigame.ModifyFishBiteTime(Case.Default, FFishingFish_ID()), Case.BiteTime) << Case.Multiplier;
		EXPECT_EQ(Minigame.ModifyMaxFishActive(Case.Default), Case.BiteTime) << Case.Multiplier;
	}
	Minigame.Config.FishSpawnMultiplier = 2.0f;
	Minigame.Config.TrophyChanceMultiplier = 0.5f;
	EXPECT_FLOAT_EQ(Minigame.ModifyFishSpawnChance(0.25f), 0.5f);
	EXPECT_FLOAT_EQ(Minigame.ModifyTrophyFishChance(0.25f, FFishingFish_ID(3)), 0.125f);
}

// A fish listed twice in a group is returned twice, as in 1, 2, 2. A group without fish and the
// invalid index -1 both give an empty list, as does a call before the start.
TEST(FishingMinigame, CollectsTheFishOfAGroupInTableOrder)
{
	FMinigameTestWorld World;
	auto* Minigame = World.World->SpawnActor<AWGFishingMinigame>();
	EXPECT_TRUE(Minigame->CollectFishTypes(FFishingFishGroup_ID(0)).empty()) << "before the start";
	Minigame->StartMinigame();
	const auto Indexes = [&](int32 Group) {
		std::vector<int32> Out;
		for (FFishingFish_ID Fish : Minigame->CollectFishTypes(FFishingFishGroup_ID(Group)))
			Out.push_back(Fish.GetIndex());
		return Out;
	};
	EXPECT_EQ(Indexes(0), (std::vector<int32>{1, 2, 2}));
	EXPECT_EQ(Indexes(1), (std::vector<int32>{}));
	EXPECT_EQ(Indexes(2), (std::vector<int32>{0}));
	EXPECT_EQ(Indexes(-1), (std::vector<int32>{}));
}

TEST(FishingMinigame, EndingDestroysTheFisherUnlessStandaloneAndKeepsTheResults)
{
	for (bool bStandalone : {false, true})
	{
		FMinigameTestWorld World;
		auto* Minigame = World.World->SpawnActor<AWGFishingMinigame>();
		Minigame->Config.IsStandalone = bStandalone;
		Minigame->StartMinigame();
		// The fisher is created by the first step, so without this tick there would be nothing for
		// EndMinigame to destroy or keep.
		Minigame->Tick(0.05f);
		AWGFishingActor* Fisher = Minigame->FisherActor;
		ASSERT_NE(Fisher, nullptr);
		Minigame->SetFishingResults(3, 120, 7);
		Minigame->EndMinigame();
		EXPECT_FALSE(Minigame->IsActorTickEnabled());
		EXPECT_EQ(Minigame->GetSimulation(), nullptr);
		EXPECT_EQ(Minigame->FisherActor != nullptr, bStandalone);
		EXPECT_EQ(World.World->GetActorsOfClass<AWGFishingActor>().size(), bStandalone ? 1u : 0u);
		// The results are read after the simulation has gone, so they have to be held by the actor
		// itself.
		EXPECT_EQ(Minigame->GetFishingResults(), (FWGFishingMinigameResults{3, 120, 7}));
		// Without a simulation the requests do nothing and the content still hears every tick.
		Minigame->EndPregamePhase();
		Minigame->SetPaused(true);
		Minigame->EndGameplay();
		Minigame->Tick(0.05f);
	}
}

TEST(FishingMinigame, AsksToQuitWithoutALoadedDatabase)
{
	FMinigameTestWorld World(false);
	auto* Minigame = World.World->SpawnActor<ARecordingFishingMinigame>();
	// Checked first, so that a request left over from an earlier test cannot pass for the one
	// StartMinigame makes.
	EXPECT_FALSE(IsEngineExitRequested());
	Minigame->StartMinigame();
	EXPECT_TRUE(IsEngineExitRequested());
	EXPECT_EQ(Minigame->GetSimulation(), nullptr);
	Minigame->Tick(0.1f);
	EXPECT_EQ(Minigame->Calls, (std::vector<std::string>{"post"}));
}
