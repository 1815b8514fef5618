/*
 * Drives RaftRun frame by frame through a small fixture and checks its states, speed, steering,
 * hits, score, bounty conditions and contract modifiers. FRaft owns the database, settings,
 * contract and course that a run is built from, so a test changes the first three before Start and
 * then advances time with Tick. Rocks go into the course while the run is under way, and the
 * events the run reports are collected in a list that the tests count. Time has two sources: fixed
 * frames of a sixtieth of a second, and a wall clock that moves when a test changes Now.
 */
#include "GameDB/GameDB.h"
#include "Minigames/MinigameFixture.h"
#include "Minigames/RaftCourse.h"
#include "Minigames/RaftRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
	constexpr float Frame = 1.0f / 60.0f;

	FActiveContractModifier Modifier(EContractModifierType Type, std::vector<int32> Params = {},
	                                 std::vector<std::string> Texts = {})
	{
		return {uint32(Type), std::move(Params), std::move(Texts)};
	}

	FActiveBountyCondition Condition(EContractBountyConditionType Type, std::vector<int32> Params)
	{
		return {uint32(Type), 7, 8, uint32(Type) + 100, std::move(Params), {}};
	}

	// A run of the fixture's rafts (0 Driftwood: 3 lives, end tile at 30 s; 1 Ironpine: 5 lives, endless), with
	// the course at world X 0, Y 0.
	struct FRaft
	{
		// The database is filled here and not in Start, so a test can still edit rows or add rafts
		// before the run exists.
		explicit FRaft(uint32 InRaft = 1) : Raft(InRaft)
		{
			FillMinigameFixture(Db);
			Settings.StartLocation = {0.0f, 0.0f, 0.0f};
		}

		// Goes through Loading and Pregame at once, so the returned run is already Running. Both
		// callbacks capture this fixture, which therefore has to stay in place while the run
		// lives.
		RaftRun& Start()
		{
			Run = std::make_unique<RaftRun>(
				Db, Raft, Settings, Contract, [this](ERaftRunEvent Event) { Events.push_back(Event); },
				[this] { return Now; });
			Run->Start();
			Run->FinishLoading();
			Run->EndPregame();
			return *Run;
		}

		void Tick(int32 Frames = 1)
		{
			// The state is checked before each frame, so asking for more frames than the run has
			// left is harmless: the loop ends once the raft is Complete.
			for (int32 I = 0; I < Frames && Run->RaftState == ERaftState::Running; ++I)
			{
				Run->StepScale(Frame);
				Run->Step(Frame, Course);
				// Recovery advances after the step, so a hit taken in this frame already shows one
				// Frame of RecoveryTime when Tick returns.
				Run->AdvanceRecovery(Frame);
			}
		}

		/** Ticks until the raft has counted a hit more (or Frames pass). */
		void TickUntilHit(int32 Frames = 600)
		{
			// Compares with the count at entry, so earlier hits do not end the wait. The assertion
			// at the end leaves this helper only; the calling test carries on after a failure.
			const size_t Before = Count(ERaftRunEvent::Collision);
			for (int32 I = 0; I < Frames && Count(ERaftRunEvent::Collision) == Before; ++I)
			{
				Tick();
			}
			ASSERT_GT(Count(ERaftRunEvent::Collision), Before);
		}

		/** A rock in the raft's way, Ahead units in front of it. */
		void RockAhead(float Ahead) { Course.Rocks.push_back({Run->Strafe, Run->Distance + Ahead, 20.0f}); }

		// Counts over the whole life of the fixture; nothing here empties Events between phases of
		// a test.
		size_t Count(ERaftRunEvent Event) const { return size_t(std::count(Events.begin(), Events.end(), Event)); }

		uint32 Raft;
		GameDB Db;
		FRaftRunSettings Settings;
		FActiveContractConfig Contract;
		FRaftRockField Course;
		std::vector<ERaftRunEvent> Events;
		// Wall-clock seconds handed to the run. Ticking does not move them, which lets a test set
		// wall time and run time apart.
		int64 Now = 1'800'000'000;
		// Declared last so that it is destroyed first, while the members its callbacks reach still
		// exist.
		std::unique_ptr<RaftRun> Run;
	};
} // namespace

TEST(RaftRun, StatesMoveOnAndLoadingAlwaysEnds)
{
	FRaft Raft;
	// Built by hand because FRaft::Start would pass straight through the states under test. It
	// also shows that a run can do without an event callback and a clock here.
	RaftRun Run(Raft.Db, 0, Raft.Settings, {}, nullptr, nullptr);
	// Called out of turn: before Start it must leave the state at Idle.
	Run.EndPregame();
	EXPECT_EQ(Run.RaftState, ERaftState::Idle);
	Run.Start();
	EXPECT_EQ(Run.RaftState, ERaftState::Loading);
	// The first Loading tick moves on whether or not the start tile has loaded by then.
	EXPECT_TRUE(Run.FinishLoading());
	EXPECT_EQ(Run.RaftState, ERaftState::Pregame);
	// A second call finds the run past Loading, so it reports false and changes nothing.
	EXPECT_FALSE(Run.FinishLoading());
	FRaftRockField Course;
	Run.Step(Frame, Course);
	EXPECT_EQ(Run.Distance, 0.0f) << "Pregame runs no step";
	Run.EndPregame();
	EXPECT_EQ(Run.RaftState, ERaftState::Running);
	Run.bPaused = true;
	Run.Step(Frame, Course);
	EXPECT_EQ(Run.Distance, 0.0f) << "paused runs no step";
}

TEST(RaftRun, SpeedCurveIsTheRaftsOwnRows)
{
	GameDB Db;
	FillMinigameFixture(Db);
	struct FCase
	{
		uint32 Raft;
		float T;
		float Expected;
	};
	// Raft 0: (0, 0) (0.5, 0.7) (1, 1); raft 1: (0, 0.1) (1, 1); range 600..1200.
	const FCase Cases[] = {
		{0, 0.0f, 600.0f}, {0, 0.25f, 810.0f}, {0, 0.75f, 1110.0f}, {0, 1.0f, 1200.0f},
		{0, 1.2f, 1272.0f}, // beyond the end the last segment goes on
		{1, 0.0f, 660.0f},  {1, 0.5f, 930.0f},
	};
	for (const FCase& Case : Cases)
	{
		const FRaftSpeedProfile Curve = FRaftSpeedProfile::Read(Db, Case.Raft);
		EXPECT_NEAR(Curve.SpeedAt(Case.T, 600.0f, 1200.0f), Case.Expected, 0.05f) << Case.Raft << " at " << Case.T;
	}
	EXPECT_EQ(FRaftSpeedProfile::Read(Db, 0).Points.size(), 3u);
	// Five points are the three rows of raft 0 plus the two of raft 1.
	EXPECT_EQ(FRaftSpeedProfile::Read(Db, 9).Points.size(), 5u) << "a raft without rows reads the whole table";

	// Curves too short to interpolate: no point gives the minimum speed, and one point gives its
	// own value, 600 + 0.5 * 600 = 900. Two points at the same time have no span to divide by, and
	// the first one's value is used.
	FRaftSpeedProfile Short;
	EXPECT_EQ(Short.SpeedAt(0.5f, 600.0f, 1200.0f), 600.0f);
	Short.Points = {{0.0f, 0.5f}};
	EXPECT_EQ(Short.SpeedAt(0.5f, 600.0f, 1200.0f), 900.0f);
	Short.Points = {{0.3f, 0.5f}, {0.3f, 1.0f}};
	EXPECT_EQ(Short.SpeedAt(0.3f, 600.0f, 1200.0f), 900.0f);
}

TEST(RaftRun, DivisionsByContentDataStayFinite)
{
	struct FCase
	{
		float RunTime, Range;
		ERaftObstacleSetDifficulty Expected;
	};
	using D = ERaftObstacleSetDifficulty;
	// The share of the range decides, and its boundary belongs to the harder set: 10 of 30 is
	// exactly one third and already Medium. Times past the range stay Hard, and a range of 0 gives
	// Hard instead of a division by zero.
	const FCase Cases[] = {{0.0f, 30.0f, D::Easy},    {9.9f, 30.0f, D::Easy}, {10.0f, 30.0f, D::Medium},
	                       {25.0f, 30.0f, D::Hard},   {99.0f, 30.0f, D::Hard}, {0.0f, 0.0f, D::Hard}};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(RaftObstacleDifficulty(Case.RunTime, Case.Range), Case.Expected) << Case.RunTime << "/" << Case.Range;
	}

	// No recovery time, no time to top speed, a scale period of 0.
	FRaft Raft;
	Raft.Db.Rafts[1].InvulnerabilityTime = 0.0f;
	Raft.Db.Rafts[1].TimeToSpeedMax = 0.0f;
	Raft.Contract.Modifiers = {Modifier(EContractModifierType::RaftingScaleOverTime, {0, 50, 150})};
	RaftRun& Run = Raft.Start();
	Raft.RockAhead(30.0f);
	Raft.TickUntilHit();
	// Measured after the hit, so the next tick shows the speed directly: at 1600 units a second
	// one frame covers about 26.7 units. With no time to top speed there is nothing to build up
	// again.
	const float Before = Run.Distance;
	Raft.Tick();
	EXPECT_NEAR(Run.Distance - Before, 1600.0f * Frame, 0.01f) << "full speed straight after a hit";
	EXPECT_EQ(Run.Scale, 1.0f);
	EXPECT_TRUE(std::isfinite(Run.Distance) && std::isfinite(Run.SpeedTime));
}

TEST(RaftRun, InputsPushTheRaftSideways)
{
	struct FCase
	{
		bool L, R, bReversed;
		int32 Sign; // of Strafe after a second
	};
	// Both inputs together cancel out, and the reversed modifier swaps the two sides.
	const FCase Cases[] = {{true, false, false, -1}, {false, true, false, 1}, {true, true, false, 0},
	                       {true, false, true, 1},   {false, true, true, -1}, {false, false, false, 0}};
	for (const FCase& Case : Cases)
	{
		FRaft Raft;
		if (Case.bReversed)
		{
			Raft.Contract.Modifiers = {Modifier(EContractModifierType::RaftingReversedControls)};
		}
		RaftRun& Run = Raft.Start();
		Run.bInputMoveLeft = Case.L;
		Run.bInputMoveRight = Case.R;
		// This direct step is the first of 60 frames; the 59 ticks below complete the second. The
		// pushes are reported after reversal, and with both inputs held both flags are set
		// although the raft does not move sideways.
		const FRaftPushes Pushes = Run.Step(Frame, Raft.Course);
		EXPECT_EQ(Pushes.bLeft, (Case.L && !Case.bReversed) || (Case.R && Case.bReversed));
		EXPECT_EQ(Pushes.bRight, (Case.R && !Case.bReversed) || (Case.L && Case.bReversed));
		Raft.Tick(59);
		const int32 Sign = Run.Strafe > 0.0f ? 1 : (Run.Strafe < 0.0f ? -1 : 0);
		EXPECT_EQ(Sign, Case.Sign) << Case.L << Case.R << Case.bReversed;
		EXPECT_LE(std::abs(Run.Strafe), Run.Settings.MaxStrafe);
	}
}

TEST(RaftRun, DriftAndBanksHoldTheRaft)
{
	FRaft Raft;
	// An offset from the centre gives the drift a side to move towards.
	Raft.Settings.StartStrafe = 10.0f;
	Raft.Contract.Modifiers = {Modifier(EContractModifierType::RaftingRaftDrift, {120})};
	Raft.Course.Banks = {200.0f, 150.0f, -300.0f};
	RaftRun& Run = Raft.Start();
	// Half a second at 120 units a second adds 60 to the starting 10.
	Raft.Tick(30);
	EXPECT_NEAR(Run.Strafe, 10.0f + 60.0f, 0.5f) << "drift moves away from the centre line";
	// Two more seconds of drift would carry the raft to about 310, well past both banks on the
	// positive side. It stops at 200 and not at 150, and the bank at -300 plays no part.
	Raft.Tick(120);
	EXPECT_EQ(Run.Strafe, 200.0f) << "held at the farthest bank on its side";
}

TEST(RaftRun, CountedHitsSlowDamageAndSink)
{
	FRaft Raft;
	RaftRun& Run = Raft.Start();
	Raft.Tick(120);
	const float SpeedTime = Run.SpeedTime;
	Raft.RockAhead(40.0f);
	Raft.TickUntilHit();
	// The tick of the hit goes on with the score and the blink clock.
	EXPECT_EQ(Run.CollisionCount, 1);
	EXPECT_EQ(Run.RecoveryTime, Frame);
	EXPECT_EQ(Run.MultiplierTime, Frame);
	EXPECT_EQ(Run.MultiplierStep, 0);
	// A counted hit keeps 60 percent of the speed time. The few frames between the reading above
	// and the hit add a little, hence the tolerance.
	EXPECT_NEAR(Run.SpeedTime, SpeedTime * 0.6f, 0.05f);
	EXPECT_EQ(Run.AccelerationDelay, 0.5f);

	// Still on the rock while recovering: the hit bounces but does not count.
	const float Stopped = Run.Distance;
	Raft.Tick();
	// Even the slowest speed of this raft's curve, 880 units a second, would cover over 14 units
	// in one frame.
	EXPECT_LT(Run.Distance - Stopped, 1.0f) << "a counted hit stops the raft";
	// Together with the tick above this is about 0.68 s: longer than the acceleration delay of 0.5
	// s, so the raft moves again, but still within its recovery.
	Raft.Tick(40);
	EXPECT_EQ(Run.CollisionCount, 1);
	EXPECT_GT(Run.Distance, Stopped);

	for (int32 Life = 2; Life <= 5; ++Life)
	{
		// A second and a half lets the recovery run out; otherwise the next rock would not cost a
		// life.
		Raft.Tick(90);
		Raft.RockAhead(40.0f);
		Raft.TickUntilHit();
		EXPECT_EQ(Run.CollisionCount, Life);
	}
	EXPECT_TRUE(Run.IsSunk());
	EXPECT_EQ(Raft.Count(ERaftRunEvent::Sunk), 1u);
	const float Sunk = Run.Distance;
	// Sinking lasts four seconds. Stopping two frames short and then ticking three more brackets
	// the end without depending on how the division rounds.
	Raft.Tick(int32(4.0f / Frame) - 2);
	EXPECT_EQ(Run.Distance, Sunk);
	EXPECT_EQ(Run.RaftState, ERaftState::Running);
	Raft.Tick(3);
	EXPECT_EQ(Run.RaftState, ERaftState::Complete);
	EXPECT_EQ(Raft.Count(ERaftRunEvent::Complete), 1u);
}

TEST(RaftRun, CheatKeepsLivesButStillPenalises)
{
	FRaft Raft;
	Raft.Settings.bCheatDisableLifeLoss = true;
	RaftRun& Run = Raft.Start();
	Raft.Tick(60);
	Raft.RockAhead(40.0f);
	// The wait relies on the Collision event, which is still sent although no life is lost.
	Raft.TickUntilHit();
	EXPECT_EQ(Run.CollisionCount, 0);
	EXPECT_EQ(Run.RecoveryTime, Frame);
	EXPECT_EQ(Run.AccelerationDelay, 0.5f);
}

TEST(RaftRun, StartingHealthAndRepair)
{
	struct FCase
	{
		uint32 Raft;
		int32 Health;
		int32 Count;
	};
	// Raft 0 has 3 lives, raft 1 five; a raft without a limit keeps its count.
	const FCase Cases[] = {{0, 1, 2}, {0, 0, 2}, {0, -4, 2}, {0, 2, 1}, {0, 9, 0}, {1, 3, 2}, {2, 1, 0}};
	for (const FCase& Case : Cases)
	{
		FRaft Raft(Case.Raft);
		// The copy becomes raft 2, the one without a collision limit.
		Raft.Db.Rafts.push_back(Raft.Db.Rafts[1]);
		Raft.Db.Rafts[2].MaxCollisions = 0;
		Raft.Contract.Modifiers = {Modifier(EContractModifierType::RaftingStartsAtHealth, {Case.Health})};
		RaftRun& Run = Raft.Start();
		EXPECT_EQ(Run.CollisionCount, Case.Count) << Case.Raft << " " << Case.Health;
		// Sent once at the start even when the count stays at 0.
		EXPECT_EQ(Raft.Count(ERaftRunEvent::HealthChanged), 1u);
	}

	FRaft Raft;
	Raft.Contract.Modifiers = {Modifier(EContractModifierType::RaftingStartsAtHealth, {3}),
	                           Modifier(EContractModifierType::RaftingRepairDistance, {500})};
	RaftRun& Run = Raft.Start();
	EXPECT_EQ(Run.CollisionCount, 2);
	const float Start = Run.Distance;
	while (Run.CollisionCount == 2)
	{
		Raft.Tick();
	}
	// A repair takes effect on a whole tick, so the distance can overshoot 500 by part of a
	// frame's travel.
	EXPECT_NEAR(Run.Distance - Start, 500.0f, 20.0f);
	while (Run.CollisionCount == 1)
	{
		Raft.Tick();
	}
	EXPECT_NEAR(Run.Distance - Start, 1000.0f, 20.0f);
	// With no lost life left there is nothing to repair, so the next repair is infinitely far
	// away. The three health events are the start and the two repairs.
	EXPECT_TRUE(std::isinf(Run.RepairRemaining));
	EXPECT_EQ(Raft.Count(ERaftRunEvent::HealthChanged), 3u);
}

TEST(RaftRun, ScoreAndMultiplier)
{
	// Ironpine is endless: the multiplier sound plays at each new step. Steps at 0, 5, 10 and 20 s.
	FRaft Raft;
	RaftRun& Run = Raft.Start();
	Raft.Tick(int32(5.5f / Frame));
	EXPECT_EQ(Run.GetScoreMultiplier(), 2);
	EXPECT_EQ(Raft.Count(ERaftRunEvent::MultiplierUp), 1u);
	// A point falls due every quarter second, times the multiplier: 20 in the first five seconds
	// at 1, then 2 in the last half second at 2, making 24.
	EXPECT_NEAR(Run.Score, 20 * 1 + 2 * 2, 2);
	Raft.RockAhead(40.0f);
	Raft.TickUntilHit();
	EXPECT_EQ(Run.GetScoreMultiplier(), 1) << "a counted hit loses the multiplier";
	EXPECT_EQ(Raft.Count(ERaftRunEvent::MultiplierUp), 1u);

	// A course with an end tile never plays it.
	FRaft Ending(0);
	Ending.Start();
	Ending.Tick(int32(12.0f / Frame));
	EXPECT_EQ(Ending.Run->GetScoreMultiplier(), 3);
	EXPECT_EQ(Ending.Count(ERaftRunEvent::MultiplierUp), 0u);

	// Scoring by hits: no time score; negative steering points never take the score below 0.
	FRaft ByHits;
	ByHits.Contract.Modifiers = {Modifier(EContractModifierType::RaftingScoreByCollision, {25}),
	                             Modifier(EContractModifierType::RaftingScorePerSecondSteering, {-10})};
	RaftRun& Hits = ByHits.Start();
	Hits.bInputMoveLeft = true;
	ByHits.Tick(int32(2.5f / Frame));
	EXPECT_EQ(Hits.Score, 0);
	Hits.bInputMoveLeft = false;
	ByHits.RockAhead(40.0f);
	// Exactly 25 shows that the points withheld at 0 are not carried as a debt that the hit would
	// have to pay off first.
	ByHits.TickUntilHit();
	EXPECT_EQ(Hits.Score, 25);
}

TEST(RaftRun, StartBeforeTheStartLine)
{
	FRaft Raft;
	Raft.Settings.StartDistanceTravelled = -100.0f;
	RaftRun& Run = Raft.Start();
	Raft.Tick(5);
	// Five frames at 880 units a second cover about 73 units, so the raft is near -27. Until it
	// crosses 0 the run time, the speed time and the score stand still.
	EXPECT_NEAR(Run.Distance, -100.0f + 5 * 880.0f * Frame, 0.1f) << "the curve's first speed";
	EXPECT_EQ(Run.RunTime, 0.0f);
	EXPECT_EQ(Run.SpeedTime, 0.0f);
	EXPECT_EQ(Run.Score, 0);
	Raft.Tick(30);
	EXPECT_GT(Run.RunTime, 0.0f);
}

TEST(RaftRun, EndTileStopsAndCentresTheRaft)
{
	FRaft Raft(0);
	Raft.Settings.StartStrafe = 100.0f;
	RaftRun& Run = Raft.Start();
	Raft.Tick(10);
	// From here the run steers itself: it centres the raft, ignores input, adds no score and comes
	// to rest 2000 units before PlacementCursor.
	Run.EndTileLaid(Run.Distance + 4000.0f);
	EXPECT_TRUE(Run.IsInEndStretch());
	Run.bInputMoveRight = true;
	// The raft is at a positive strafe, so the centre lies to its left, against the input held.
	const FRaftPushes Pushes = Run.Step(Frame, Raft.Course);
	EXPECT_TRUE(Pushes.bLeft) << "centring marks the push towards the centre";
	EXPECT_FALSE(Pushes.bRight) << "no steering in the end stretch";
	const int32 Score = Run.Score;
	Raft.Tick(int32(3.9f / Frame));
	EXPECT_EQ(Run.Strafe, 0.0f);
	EXPECT_EQ(Run.Distance, Run.PlacementCursor - 2000.0f);
	EXPECT_EQ(Run.Score, Score);
	Raft.Tick(10);
	EXPECT_EQ(Run.RaftState, ERaftState::Complete);
}

TEST(RaftRun, BountyConditions)
{
	using C = EContractBountyConditionType;
	FRaft Raft;
	// The contract ID is used as an index, so row 3 has to exist.
	Raft.Db.Contracts.resize(4);
	Raft.Db.Contracts[3].RequiredScore = 10;
	Raft.Contract.ID = 3;
	Raft.Contract.BountyConditions = {Condition(C::RaftingDontHitObstacleForXAfterStart, {5}),
	                                  Condition(C::RaftingDontHitObstacleOftenThanX, {3}),
	                                  Condition(C::RaftingReachTheTargetScoreHavingXLivesLeft, {4}),
	                                  Condition(C::RaftingProlongXScoreModifierForY, {1, 4})};
	RaftRun& Run = Raft.Start();
	auto Met = [&Run] {
		std::vector<uint32> Types;
		for (const FActiveBountyCondition& Condition : Run.MetBountyConditions())
		{
			Types.push_back(Condition.ConditionType);
		}
		return Types;
	};
	// Conditions come back in the order they were given. The two about avoiding hits hold until a
	// hit breaks them, while the other two have to be earned.
	EXPECT_EQ(Met(), (std::vector<uint32>{6, 5}));

	// Score 10 with all five lives; more than 4 s at multiplier 1.
	Raft.Tick(int32(4.5f / Frame));
	EXPECT_EQ(Met(), (std::vector<uint32>{6, 5, 14, 7}));
	EXPECT_EQ(Run.BountyTargetScore, 0) << "condition 14 is judged once";

	// A hit 4 wall-clock seconds after the start breaks condition 6; a second within 3 run seconds breaks 5.
	Raft.Now += 4;
	Raft.RockAhead(40.0f);
	Raft.TickUntilHit();
	EXPECT_EQ(Met(), (std::vector<uint32>{5, 14, 7}));
	Raft.Tick(70);
	Raft.RockAhead(40.0f);
	Raft.TickUntilHit();
	EXPECT_EQ(Met(), (std::vector<uint32>{14, 7}));

	// Reaching the score with too few lives.
	FRaft Late;
	Late.Db.Contracts.resize(4);
	Late.Db.Contracts[3].RequiredScore = 10;
	Late.Contract.ID = 3;
	Late.Contract.Modifiers = {Modifier(EContractModifierType::RaftingStartsAtHealth, {3})};
	Late.Contract.BountyConditions = {Condition(C::RaftingReachTheTargetScoreHavingXLivesLeft, {4})};
	Late.Start();
	// The score passes 10 with three lives where four are required, so the one judgement goes
	// against the condition.
	Late.Tick(int32(4.5f / Frame));
	EXPECT_FALSE(Late.Run->bBountyTargetWithLives);
	EXPECT_TRUE(Late.Run->MetBountyConditions().empty());
}

TEST(RaftRun, SpeedTimerStepsFollowTheNamedRaft)
{
	FRaft Raft;
	Raft.Contract.Modifiers = {Modifier(EContractModifierType::RaftingSpeedTimerMultiplier, {}, {"Ironpine"})};
	RaftRun& Run = Raft.Start();
	EXPECT_EQ(Run.SpeedTimerMultipliers, (std::vector<float>{1.5f, 2.0f}));
	// Each counted hit moves one step along the list, and the third stays on the last entry.
	const float Expected[] = {1.5f, 2.0f, 2.0f};
	for (float Multiplier : Expected)
	{
		Raft.Tick(100);
		Raft.RockAhead(40.0f);
		Raft.TickUntilHit();
		EXPECT_EQ(Run.SpeedTimerMultiplier, Multiplier);
	}

	FRaft Unknown;
	Unknown.Contract.Modifiers = {Modifier(EContractModifierType::RaftingSpeedTimerMultiplier, {}, {"Nowhere"})};
	Unknown.Start();
	Unknown.RockAhead(40.0f);
	Unknown.TickUntilHit();
	EXPECT_EQ(Unknown.Run->SpeedTimerMultiplier, 1.0f);
}

TEST(RaftRun, ScaleOverTimeEasesBetweenItsBounds)
{
	FRaft Raft;
	Raft.Contract.Modifiers = {Modifier(EContractModifierType::RaftingScaleOverTime, {1000, 50, 150})};
	RaftRun& Run = Raft.Start();
	EXPECT_EQ(Run.StepScale(0.0f), 0.5f);
	Raft.Tick(30);
	EXPECT_NEAR(Run.Scale, 1.0f, 0.01f);
	Raft.Tick(30);
	EXPECT_NEAR(Run.Scale, 1.5f, 0.01f);
	Raft.Tick(15);
	// A quarter of the way back the ease has covered 8 * 0.25^4 = 0.03125 of the range of 1.0; a
	// linear return would already be down at 1.25.
	EXPECT_NEAR(Run.Scale, 1.5f - 0.03125f, 0.01f) << "eases back after the swap";
}

TEST(RaftRun, EqualRunsGiveEqualHashes)
{
	// Builds a new fixture for each call, so the two runs share no state. Rocks and inputs follow
	// from the loop index alone: 45 frames left, 45 right, 45 with neither. Should the raft sink
	// early, the remaining ticks do nothing.
	auto Play = [] {
		FRaft Raft;
		RaftRun& Run = Raft.Start();
		for (int32 I = 0; I < 40; ++I)
		{
			Raft.Course.Rocks.push_back({float((I * 37) % 300) - 150.0f, float(I) * 400.0f + 300.0f, 25.0f});
		}
		for (int32 I = 0; I < 1200; ++I)
		{
			Run.bInputMoveLeft = (I / 45) % 3 == 0;
			Run.bInputMoveRight = (I / 45) % 3 == 1;
			Raft.Tick();
		}
		return HashRaftRunState(Run);
	};
	EXPECT_EQ(Play(), Play());
}
