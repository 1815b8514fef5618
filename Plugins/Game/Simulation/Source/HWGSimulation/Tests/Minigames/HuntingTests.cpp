/*
 * Checks the hunting simulation on its own and then the actor that wraps it. The simulation tests
 * build a HuntingSim over fixture data, take its first step, ask for Gameplay and feed it one
 * input per step. The actor tests go through StartMinigame and Tick, then read the score, the
 * bounty conditions and the actors that mirror the simulation. Where exact counts matter, starting
 * animals are turned off and the test adds its own. The last test covers the auto-play's requests
 * to leave the pregame and the postgame.
 */
#include "MinigameTestWorld.h"

#include "AutoPlay/WGAutoPlay.h"
#include "Events/EventNodeTypes.h"
#include "GameDB/GameDB.h"
#include "Minigames/HuntingMinigame.h"
#include "Misc/PlatformMisc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
	FActiveContractModifier Modifier(EContractModifierType Type, std::vector<int32> Params = {})
	{
		return {uint32(Type), std::move(Params), {}};
	}

	// The fixed 7 and 8 and the given Id return in the game mode's record as "7/8/Id", which is
	// how the bounty test tells which condition was reported.
	FActiveBountyCondition Condition(EContractBountyConditionType Type, std::vector<int32> Params, uint32 Id)
	{
		return {uint32(Type), 7, 8, Id, std::move(Params), {}};
	}

	// A hunt over the fixture without starting animals, unless a test adds some.
	struct FHunt
	{
		explicit FHunt(std::vector<FActiveContractModifier> Modifiers = {})
		{
			FillMinigameFixture(Db);
			// Both spawning rows are made quiet, since row 1 is the one the secondary animals use.
			// Tests that want other data change Db or Settings before calling Start.
			Db.HuntingSpawningSettings[0] = {"Quiet", 0, 0, 0, 0.0f, 0.0f, 1e6f, 1e6f};
			Db.HuntingSpawningSettings[1] = Db.HuntingSpawningSettings[0];
			Settings.RandSeed = 5;
			Settings.ContractConfig.Modifiers = std::move(Modifiers);
		}

		// The first step enters the opening phase, and the request for Gameplay is carried out by
		// the next Step, so a test's first own step is already part of the hunt. The simulation
		// stays owned by FHunt, and the returned reference lives no longer than it.
		HuntingSim& Start()
		{
			Sim = std::make_unique<HuntingSim>(Db, nullptr, Settings);
			Sim->Step({});
			Sim->Phases.Request(EMinigamePhase::Gameplay);
			return *Sim;
		}

		// Start has to come first, because the animal goes straight into the simulation's list.
		// The returned reference may dangle after the next AddAnimal, when the list grows.
		HuntingAnimal& AddAnimal(float X, float Y, uint32 Type, int32 Health)
		{
			HuntingAnimal Animal;
			// The hit centre is set along with the position, as hits are measured from it with
			// HitRadius.
			Animal.X = Animal.HitX = X;
			Animal.Y = Animal.HitY = Y;
			Animal.Type = Type;
			Animal.Health = Health;
			Animal.HitRadius = 30.0f;
			// Both halves of the phase pair are set, so no phase change is pending and the animal
			// is roaming from its first step.
			Animal.Phases.Requested = Animal.Phases.Current = uint32(EHuntingAnimalPhase::Roaming);
			Sim->Primary.Animals.push_back(Animal);
			return Sim->Primary.Animals.back();
		}

		void Fire(float X, float Y, float VX, float VY) { Sim->FireHuntingProjectile(X, Y, VX, VY); }

		GameDB Db;
		HuntingSimSettings Settings;
		// Declared last and therefore destroyed first, before the database and settings it was
		// built from.
		std::unique_ptr<HuntingSim> Sim;
	};
} // namespace

// Directions longer than 1 are scaled to length 1: (3, 4) has length 5 and becomes (0.6, 0.8).
// Shorter ones pass unchanged, which keeps a half-pushed stick slow. A direction with a NaN or
// infinite part becomes zero, as it has no usable length.
TEST(HuntingMinigame, SetMoveDirectionShortensLongDirections)
{
	AWGHuntingMinigame Minigame;
	struct FCase
	{
		FVector2D In, Out;
	};
	for (const FCase& Case : {FCase{{3, 4}, {0.6f, 0.8f}}, FCase{{0.3f, 0.4f}, {0.3f, 0.4f}}, FCase{{0, -2}, {0, -1}},
	                          FCase{{NAN, 1}, {0, 0}}, FCase{{INFINITY, 0}, {0, 0}}})
	{
		Minigame.SetMoveDirection(Case.In);
		EXPECT_FLOAT_EQ(Minigame.GetMoveDirection().X, Case.Out.X);
		EXPECT_FLOAT_EQ(Minigame.GetMoveDirection().Y, Case.Out.Y);
	}
}

TEST(HuntingSim, ProjectileHitsFollowHealthPiercingAndTheLastHit)
{
	struct FCase
	{
		const char* Name;
		bool bPiercing;
		int32 Health;
		int32 Shots;
		uint32 ExpectedHits;
		int32 ExpectedHealth;
	};
	// Without piercing, each shot costs one health and counts one hit, so three shots bring health
	// 3 to 0. With piercing, one shot counts two hits, one for each animal.
	const std::vector<FCase> Cases = {
	    {"health 3, two shots", false, 3, 2, 2, 1},
	    {"health 3, three shots", false, 3, 3, 3, 0},
	    {"a piercing shot through two animals", true, 1, 1, 2, 0},
	};
	for (const FCase& Case : Cases)
	{
		FHunt Hunt(Case.bPiercing ? std::vector{Modifier(EContractModifierType::HuntingPiercingBullets)}
		                          : std::vector<FActiveContractModifier>{});
		HuntingSim& Sim = Hunt.Start();
		Hunt.AddAnimal(300, 0, 2, Case.Health);
		if (Case.bPiercing)
		{
			// Placed 30 away with a hit radius of 30, so a projectile creeping forward from x =
			// 300 is within reach of both animals.
			Hunt.AddAnimal(330, 0, 2, Case.Health);
		}
		for (int32 Shot = 0; Shot < Case.Shots; ++Shot)
		{
			Hunt.Fire(300, 0, 1, 0); // slow: in the animal for several steps, counted once
			for (int32 I = 0; I < 4; ++I)
				Sim.Step({});
		}
		EXPECT_EQ(Sim.Hunter.ShotsHit, Case.ExpectedHits) << Case.Name;
		EXPECT_EQ(Sim.Primary.Animals[0].Health, Case.ExpectedHealth) << Case.Name;
		// Dying has to begin exactly when health reaches 0: an animal left with 1 health must not
		// be in that phase.
		EXPECT_EQ(Sim.Primary.Animals[0].IsIn(EHuntingAnimalPhase::Dying), Case.ExpectedHealth == 0) << Case.Name;
	}
}

// The first projectile moves 900 / 30 = 30 units in a step, from 999 to 1029, past the edge at
// 1000. It keeps its slot, inactive and parked at 1e10, so the second stays at index 1. That one
// must still make its full move in the same step: 600 / 30 = 20.
TEST(HuntingSim, AProjectileLeavingTheFieldDoesNotHoldBackTheNext)
{
	FHunt Hunt;
	HuntingSim& Sim = Hunt.Start();
	Hunt.Fire(999, 0, 900, 0); // leaves the 2000-wide spawn area in its first step
	Hunt.Fire(0, 0, 0, 600);
	Sim.Step({});
	EXPECT_FALSE(Sim.Projectiles[0].IsActive());
	EXPECT_FLOAT_EQ(Sim.Projectiles[0].X, 1e10f);
	EXPECT_NEAR(Sim.Projectiles[1].Y, 20.0f, 1e-4f);
	EXPECT_EQ(Sim.GetActiveProjectileCount(), 1);
}

TEST(HuntingSim, ARicochetNextToTheHunterIsRemoved)
{
	FHunt Hunt({Modifier(EContractModifierType::HuntingBulletRichochet, {0})});
	HuntingSim& Sim = Hunt.Start();
	Hunt.AddAnimal(10, 0, 0, 2);
	Hunt.Fire(10, 0, 1, 0);
	Sim.Step({});
	// The hit counts even though the deflected projectile, only 10 units from the hunter at the
	// origin, is gone by the end of the same step.
	EXPECT_EQ(Sim.Hunter.ShotsHit, 1u);
	EXPECT_EQ(Sim.GetActiveProjectileCount(), 0);
}

// All the times that pace a shot are set to zero. Ten steps with the trigger held must still
// return, with no shot counted and no projectile made.
TEST(HuntingSim, ShootingDataThatNeverFiresDoesNotStallAStep)
{
	FHunt Hunt;
	Hunt.Db.GlobalHuntingSettings.SpawnProjectileTime = 0.0f;
	Hunt.Db.HuntingSkillSettings[0].ReloadTime = 0.0f;
	Hunt.Db.HuntingSkillSettings[0].MoveTime = 0.0f;
	HuntingSim& Sim = Hunt.Start();
	for (int32 I = 0; I < 10; ++I)
		Sim.Step({0, 0, true});
	EXPECT_EQ(Sim.Hunter.ShotsFired, 0u);
	EXPECT_EQ(Sim.Projectiles.size(), 0u);
}

TEST(HuntingSim, StartingCountsAreOrderedAndBounded)
{
	FHunt Hunt;
	// Two billion animals would exhaust memory if the table's count were taken as it stands, so
	// each group is cut off at MaxStartingAnimalsPerGroup.
	Hunt.Db.HuntingSpawningSettings[0] = {"Swarm", 2000000000, 2000000000, 0, 0, 0, 0, 0};
	// The minimum is above the maximum. The pair is put in order first, so the count falls between
	// 1 and 3.
	Hunt.Db.HuntingSpawningSettings[1] = {"Backwards", 3, 1, 0, 0, 0, 0, 0};
	Hunt.Settings.SecondaryAnimalSpawnRate = 1;
	Hunt.Settings.RouteAnimalGroup = 1;
	HuntingSim& Sim = Hunt.Start();
	EXPECT_EQ(Sim.Primary.Animals.size(), size_t(MaxStartingAnimalsPerGroup));
	EXPECT_GE(Sim.Secondary.Animals.size(), 1u);
	EXPECT_LE(Sim.Secondary.Animals.size(), 3u);
	EXPECT_EQ(Sim.SecondaryTypes, (std::vector<uint32>{1, 2})) << "the route's animals but the primary";
}

TEST(HuntingSim, GunfirePushBackMovesTheHunterBackByTheDistance)
{
	FHunt Hunt({Modifier(EContractModifierType::HuntingGunfirePushBack, {90, 300})});
	HuntingSim& Sim = Hunt.Start();
	// Facing 0 points along +X, so the recoil runs towards -X. It must stop at the first
	// parameter, 90, and the thirty steps, about one second, leave time for the hunter to return
	// to Idle.
	Sim.Hunter.Facing = 0.0f;
	Sim.Step({0, 0, true});
	for (int32 I = 0; I < 30; ++I)
		Sim.Step({});
	EXPECT_EQ(Sim.Hunter.ShotsFired, 1u);
	EXPECT_NEAR(Sim.Hunter.X, -90.0f, 1e-3f);
	EXPECT_TRUE(Sim.Hunter.Phases.Current == uint32(EHunterPhase::Idle));
}

// Plays 1000 short hunts with random settings, modifiers, terrain and input. Every step checks
// that the hunter is inside the play area, and every hunt that no more shots were fired than the
// ammunition allowed.
TEST(HuntingSim, SeededRandomHuntsStayInsideTheirLimitsAndReplay)
{
	const std::vector<FActiveContractModifier> Choices = {
	    Modifier(EContractModifierType::HuntingGunfirePushBack, {400, 200}),
	    Modifier(EContractModifierType::HuntingAnimalsDieOnTouch),
	    Modifier(EContractModifierType::HuntingPiercingBullets),
	    Modifier(EContractModifierType::HuntingBulletRichochet, {5}),
	    Modifier(EContractModifierType::HuntingAnimalsFleeAfterShot),
	    Modifier(EContractModifierType::HuntingManualMeatCollection),
	    Modifier(EContractModifierType::HuntingAnimalSpawnRate, {400}),
	    Modifier(EContractModifierType::HuntingAnimalSpeedPercentage, {250}),
	};
	GameDB Db;
	FillMinigameFixture(Db);
	const auto Run = [&](uint32 Seed) {
		// This generator builds the whole case and also its inputs, so the order of the draws is
		// part of each seed's meaning. A draw added in between changes every later choice.
		FSimRandom Chooser(Seed);
		HuntingSimSettings Settings;
		Settings.RandSeed = Seed;
		Settings.AmmoCount = Chooser.RandomRange(0, 6);
		Settings.PrimaryAnimalType = uint32(Chooser.RandomRange(0, 2));
		Settings.SkillRow = uint32(Chooser.RandomRange(0, 2));
		Settings.RouteAnimalGroup = uint32(Chooser.RandomRange(0, 1));
		for (const FActiveContractModifier& Choice : Choices)
			if (Chooser.RandomRange(0, 2) == 0)
				Settings.ContractConfig.Modifiers.push_back(Choice);
		HuntingSim Sim(Db, nullptr, Settings);
		for (int32 I = 0; I < 4; ++I)
			Sim.AddHuntingTerrainCollider(Chooser.NextFloat() * 1600 - 800, Chooser.NextFloat() * 900 - 450, 60);
		// Seeds the minigame's random numbers in addition to Settings.RandSeed. Without it a
		// second Run of the same seed would carry on from wherever the previous hunt left them,
		// and the hashes could differ.
		SeedMinigameRand(Seed);
		Sim.Step({});
		Sim.Phases.Request(EMinigamePhase::Gameplay);
		// 240 steps are about eight seconds of play, with a new direction drawn for each step.
		for (int32 I = 0; I < 240; ++I)
		{
			const float Angle = Chooser.NextFloat() * 6.2831855f;
			Sim.Step({std::cos(Angle), std::sin(Angle), Chooser.RandomRange(0, 3) == 0});
			if (!Sim.PlayArea.Contains(Sim.Hunter.X, Sim.Hunter.Y))
				ADD_FAILURE() << "seed " << Seed << " step " << I << " hunter at " << Sim.Hunter.X << ", "
				              << Sim.Hunter.Y;
		}
		EXPECT_LE(Sim.Hunter.ShotsFired, uint32(Settings.AmmoCount)) << Seed;
		return HashHuntingState(Sim);
	};
	for (uint32 Seed = 1; Seed <= 1000; ++Seed)
	{
		const uint64 Hash = Run(Seed);
		// Only every hundredth seed is run twice, which adds ten hunts to the thousand. Equal
		// hashes of the final state mean the replay ended the same way.
		if (Seed % 100 == 0)
		{
			EXPECT_EQ(Run(Seed), Hash) << "seed " << Seed << " replays";
		}
	}
}

// Percentages apply one after another and each result is truncated: 33 at 150 % is 49, and 49 at
// 50 % is 24. The per-shot modifier adds -2 for each of 2 shots, giving 29. Moving for 2.9 s
// counts as 2 whole seconds, and both parameters add up: 33 + 2 * (10 + 1) is 55.
TEST(HuntingMinigame, ResultsApplyTheScoreModifiersInOrder)
{
	struct FCase
	{
		const char* Name;
		std::vector<FActiveContractModifier> Modifiers;
		int32 Score;
	};
	const std::vector<FCase> Cases = {
	    {"no modifier", {}, 33},
	    {"150 % then 50 %", {Modifier(EContractModifierType::HuntingScoreMultiplierPercentage, {150, 50})}, 24},
	    {"a parameter below 1 is skipped", {Modifier(EContractModifierType::HuntingScoreMultiplierPercentage, {0, 200})},
	     66},
	    {"minus 2 per shot", {Modifier(EContractModifierType::HuntingScorePerShot, {-2})}, 29},
	    {"per whole second moving", {Modifier(EContractModifierType::HuntingScorePerSecondMoving, {10, 1})}, 55},
	};
	for (const FCase& Case : Cases)
	{
		FMinigameTestWorld World;
		World.Db().HuntingAnimals[0].Score = 33;
		// With no starting animals and none allowed later, the one animal added below is the whole
		// score. This has to be set before StartMinigame.
		World.Db().HuntingSpawningSettings[0].InitialMin = World.Db().HuntingSpawningSettings[0].InitialMax = 0;
		World.Db().HuntingSpawningSettings[0].MaxAnimals = 0;
		auto* Minigame = World.World->SpawnActor<AWGHuntingMinigame>();
		Minigame->Config.RandSeed = 3;
		Minigame->Config.ContractConfig.Modifiers = Case.Modifiers;
		Minigame->StartMinigame();
		Minigame->Tick(0.04f);
		HuntingSim& Sim = *Minigame->GetSimulation();
		// Its type is left at the default, row 0, whose score was set to 33. The Dying phase is
		// what makes the animal count.
		HuntingAnimal Fallen;
		Fallen.Phases.Current = uint32(EHuntingAnimalPhase::Dying);
		Sim.Primary.Animals.push_back(Fallen);
		Sim.Hunter.ShotsFired = 2;
		Sim.Hunter.TimeMoving = 2.9f;
		EXPECT_EQ(Minigame->GetHuntingResults().Score, Case.Score) << Case.Name;
	}
}

TEST(HuntingMinigame, ReportsTheHuntingBountyConditionsThatHold)
{
	struct FCase
	{
		uint32 Fired, Hit;
		std::vector<std::string> Reached;
	};
	// The conditions allow no miss, one miss and four shots. 4 fired with 3 hit is one miss, which
	// fails only the first. 5 fired with 2 hit is three misses and one shot too many, so none
	// holds. An unfired gun meets all three.
	const std::vector<FCase> Cases = {
	    {0, 0, {"7/8/1", "7/8/2", "7/8/3"}},
	    {4, 3, {"7/8/2", "7/8/3"}},
	    {5, 2, {}},
	};
	for (const FCase& Case : Cases)
	{
		FMinigameTestWorld World;
		auto* Minigame = World.World->SpawnActor<AWGHuntingMinigame>();
		Minigame->CheckForHuntingBountyConditions(); // no simulation: nothing
		Minigame->Config.ContractConfig.BountyConditions = {
		    Condition(EContractBountyConditionType::HuntingConditionDontMissAny, {}, 1),
		    Condition(EContractBountyConditionType::HuntingConditionDontMissX, {1}, 2),
		    Condition(EContractBountyConditionType::HuntingConditionDontShootMoreThanX, {4}, 3),
		};
		Minigame->StartMinigame();
		// The counters are written directly and no tick follows, so nothing in the hunt can change
		// them before the check.
		Minigame->GetSimulation()->Hunter.ShotsFired = Case.Fired;
		Minigame->GetSimulation()->Hunter.ShotsHit = Case.Hit;
		Minigame->CheckForHuntingBountyConditions();
		EXPECT_EQ(World.GameMode->Reached, Case.Reached) << Case.Fired << "/" << Case.Hit;
	}
}

TEST(HuntingMinigame, FiresOnceForTwoRequestsAndMirrorsTheHunt)
{
	FMinigameTestWorld World;
	auto* Minigame = World.World->SpawnActor<AWGHuntingMinigame>();
	Minigame->Config.RandSeed = 11;
	Minigame->Config.ContractConfig.Modifiers = {Modifier(EContractModifierType::HuntingReverseMovement)};
	Minigame->AddTerrainCollider({0, 0}, 10); // before the start: no simulation to hold it
	Minigame->StartMinigame();
	EXPECT_TRUE(Minigame->IsHuntingStarted());
	Minigame->Tick(0.04f);
	ASSERT_NE(Minigame->HunterActor, nullptr);
	EXPECT_FALSE(Minigame->PrimaryAnimalActors.empty());
	Minigame->EndPregamePhase();
	Minigame->FireGun();
	// No tick lies between the two requests, so they merge into one. The 30 ticks after them, 1.2
	// s, would give a second shot time to appear.
	Minigame->FireGun();
	for (int32 I = 0; I < 30; ++I)
		Minigame->Tick(0.04f);
	const HuntingSim& Sim = *Minigame->GetSimulation();
	EXPECT_EQ(Sim.Hunter.ShotsFired, 1u);
	EXPECT_TRUE(Sim.TerrainColliders.empty());
	ASSERT_EQ(Minigame->ProjectileActors.size(), 1u);

	// Reversed controls: pushing +X walks and faces -X.
	Minigame->SetMoveDirection({1, 0});
	Minigame->Tick(0.04f);
	EXPECT_LT(Sim.Hunter.X, 0.0f);
	// The cosine is compared because half a turn can be held as pi or -pi. The absolute yaw below
	// is taken for the same reason.
	EXPECT_NEAR(std::cos(Sim.Hunter.Facing), -1.0f, 1e-6f);
	EXPECT_FLOAT_EQ(Minigame->HunterActor->GetActorLocation().X, Sim.Hunter.X);
	EXPECT_NEAR(std::abs(Minigame->HunterActor->GetActorRotation().Yaw), 180.0f, 1e-3f);
	const TArray<FHuntingCollider> Colliders = Minigame->GetColliders();
	ASSERT_FALSE(Colliders.empty());
	EXPECT_EQ(Colliders[0], (FHuntingCollider{EHuntingColliderCategory::Ground, {Sim.Hunter.X, Sim.Hunter.Y}, 24.0f}));

	Minigame->EndMinigame();
	EXPECT_EQ(Minigame->HunterActor, nullptr);
	EXPECT_FALSE(Minigame->IsHuntingStarted());
	// Ending twice must do no harm. Unlike the fishing results, which are stored on the actor, the
	// hunting results are worked out from the simulation and are empty once it has ended.
	Minigame->EndMinigame();
	EXPECT_EQ(Minigame->GetHuntingResults(), FWGHuntingMinigameResults{});
}

TEST(HuntingMinigame, AsksToQuitWithoutALoadedDatabase)
{
	FMinigameTestWorld World(false);
	auto* Minigame = World.World->SpawnActor<AWGHuntingMinigame>();
	Minigame->StartMinigame();
	EXPECT_TRUE(IsEngineExitRequested());
	EXPECT_FALSE(Minigame->IsHuntingStarted());
}

// The auto-play's hand-over at a hunting node: each hunting minigame is asked to end its pregame while its hunt is in
// Pregame and its postgame once in Postgame; nothing in the other phases, before the hunt, or at another node.
TEST(HuntingMinigame, TheAutoPlayEndsThePregameAndThePostgame)
{
	// The overrides only record, so a request does not move the hunt on. The test changes the
	// phases itself and can ask several times within one phase.
	class AHandedOverHunt : public AWGHuntingMinigame
	{
	public:
		void RequestEndPregame() override { Requests.push_back("pregame"); }
		void RequestEndPostgame() override { Requests.push_back("postgame"); }
		std::vector<std::string> Requests;
	};
	FMinigameTestWorld World;
	auto* Hunt = World.World->SpawnActor<AHandedOverHunt>();
	auto* Idle = World.World->SpawnActor<AHandedOverHunt>(); // never started: no hunt, no phase
	Hunt->Config.RandSeed = 5;
	// The list is cleared first, so each call returns just the requests of its own hand-over.
	const auto HandOver = [&](EEventNodeType Node) {
		Hunt->Requests.clear();
		AWGAutoPlay::EndMinigamePhases(World.World, uint32(Node));
		return Hunt->Requests;
	};
	using FRequests = std::vector<std::string>;
	EXPECT_EQ(HandOver(EEventNodeType::HuntingMinigame), FRequests{}) << "no hunt yet";
	Hunt->StartMinigame();
	// Starting alone enters no phase. The first step does, and only then is there a pregame to
	// end.
	Hunt->Tick(0.04f);
	ASSERT_TRUE(Hunt->GetSimulation()->Phases.IsIn(EMinigamePhase::Pregame));
	EXPECT_EQ(HandOver(EEventNodeType::RaftBegin), FRequests{});
	EXPECT_EQ(HandOver(EEventNodeType::FishingMinigame), FRequests{});
	EXPECT_EQ(HandOver(EEventNodeType::HuntingMinigame), FRequests{"pregame"});
	Hunt->EndPregamePhase();
	Hunt->Tick(0.04f);
	ASSERT_TRUE(Hunt->GetSimulation()->Phases.IsIn(EMinigamePhase::Gameplay));
	EXPECT_EQ(HandOver(EEventNodeType::HuntingMinigame), FRequests{});
	Hunt->SetPaused(true);
	Hunt->Tick(0.04f);
	ASSERT_TRUE(Hunt->GetSimulation()->Phases.IsIn(EMinigamePhase::Paused));
	EXPECT_EQ(HandOver(EEventNodeType::HuntingMinigame), FRequests{});
	Hunt->SetPaused(false);
	Hunt->EndGameplay();
	Hunt->Tick(0.04f);
	ASSERT_TRUE(Hunt->GetSimulation()->Phases.IsIn(EMinigamePhase::Postgame));
	EXPECT_EQ(HandOver(EEventNodeType::HuntingMinigame), FRequests{"postgame"});
	EXPECT_EQ(HandOver(EEventNodeType::MenuSelect), FRequests{});
	EXPECT_TRUE(Idle->Requests.empty());
	AWGAutoPlay::EndMinigamePhases(nullptr, uint32(EEventNodeType::HuntingMinigame)); // no world: nothing to do
}
