/*
 * Simulates a raft run as a fixed chain of states: Start begins loading, FinishLoading and
 * EndPregame lead to Running, and Step moves the raft until the completion delay has passed. In
 * each step steering changes Strafe, travel changes Distance, and only then is the path swept for
 * hits and scored. RecoveryTime links these parts: a hit sets it to 0, Travel slows the raft by
 * it, and Collide counts no further hit until it is full again. Step advances neither RecoveryTime
 * nor Scale, so AdvanceRecovery and StepScale have to be called besides it. Contract modifiers and
 * bounty conditions change the rules, and MetBountyConditions reports the outcome.
 */
#include "Minigames/RaftRun.h"

#include "GameDB/GameDB.h"
#include "GameDB/GameDBLookups.h"
#include "MinigameStateHash.h"

#include <algorithm>
#include <cmath>

// Splits the range into three equal parts, one per difficulty. With a Range of 90, a RunTime of 45
// gives progress 0.5, 3 * 0.5 = 1.5, and so set 1.
ERaftObstacleSetDifficulty RaftObstacleDifficulty(float RunTime, float Range)
{
	// A range of no length is past at once.
	const float Progress = Range > 0.0f ? std::min(RunTime / Range, 1.0f) : 1.0f;
	// At full progress the floor gives 3, one past the last set, so the clamp keeps it at 2. It
	// also holds a negative RunTime at 0.
	return ERaftObstacleSetDifficulty(std::clamp(int32(std::floor(3.0f * Progress)), 0, 2));
}

FRaftSpeedProfile FRaftSpeedProfile::Read(const GameDB& Db, uint32 Raft)
{
	// The table holds the curves of every raft, sorted by raft then time: the raft's own rows are its curve. A raft
	// without rows falls back on the whole table, which is what content with a single curve expects.
	FRaftSpeedProfile Curve;
	auto Add = [&Curve](const RaftSpeedCurvesRow& Row) {
		// Both columns are stored in hundredths: a Time of 50 becomes 0.5 of the curve, a Speed of
		// 100 the full way to the top speed.
		Curve.Points.push_back({float(uint32(Row.Time)) / 100.0f, float(uint32(Row.Speed)) / 100.0f});
	};
	for (const RaftSpeedCurvesRow& Row : Db.RaftSpeedCurves)
	{
		if (uint32(Row.Raft) == Raft)
		{
			Add(Row);
		}
	}
	if (Curve.Points.empty())
	{
		for (const RaftSpeedCurvesRow& Row : Db.RaftSpeedCurves)
		{
			Add(Row);
		}
	}
	return Curve;
}

// Interpolates linearly between the two points around T. Point speeds are shares of the way from
// SpeedMin to SpeedMax: with points (0, 0) and (1, 1), limits 100 and 300 and T = 0.25, the result
// is 150. One point gives a constant speed, no points give SpeedMin.
float FRaftSpeedProfile::SpeedAt(float T, float SpeedMin, float SpeedMax) const
{
	if (Points.size() < 2)
	{
		return Points.empty() ? SpeedMin : SpeedMin + Points[0].Speed * (SpeedMax - SpeedMin);
	}
	size_t I = 1;
	while (I + 1 < Points.size() && !(T < Points[I].Time))
	{
		++I;
	}
	const FPoint& P0 = Points[I - 1];
	const FPoint& P1 = Points[I];
	const float V0 = SpeedMin + P0.Speed * (SpeedMax - SpeedMin);
	const float V1 = SpeedMin + P1.Speed * (SpeedMax - SpeedMin);
	const float Span = P1.Time - P0.Time;
	// Two points at the same time would divide by zero below; the earlier one's speed is taken
	// instead.
	if (!(Span > 0.0f))
	{
		return V0;
	}
	const float A = (T - P0.Time) / Span;
	return V0 * (1.0f - A) + V1 * A;
}

RaftRun::RaftRun(const GameDB& InDb, uint32 InRaftID, const FRaftRunSettings& InSettings,
                 FActiveContractConfig InContract, FEventCallback InCallback, FUtcClock InClock)
	: Db(InDb), RaftID(InRaftID), Settings(InSettings), ContractConfig(std::move(InContract)),
	  Callback(std::move(InCallback)), Clock(std::move(InClock))
{
	if (!Db.Rafts.empty())
	{
		// An unknown raft ID falls back on row 0. The speed curve below is still looked up with
		// the ID as given and has its own fallback.
		Raft = Db.Rafts[RaftID < Db.Rafts.size() ? RaftID : 0];
	}
	SpeedCurve = FRaftSpeedProfile::Read(Db, RaftID);
	TraceHits.reserve(8);
}

// Out is written only on success, so a caller's earlier value survives a missing modifier or a
// parameter list that is too short.
bool RaftRun::ModifierParam(EContractModifierType Type, size_t Index, int32& Out) const
{
	const FActiveContractModifier* Modifier = ContractConfig.FindModifier(uint32(Type));
	if (!Modifier || Index >= Modifier->NumericParams.size())
	{
		return false;
	}
	Out = Modifier->NumericParams[Index];
	return true;
}

void RaftRun::Start()
{
	RaftState = ERaftState::Loading;
	RunTime = 0.0f;
	PreviousLocation = {Settings.StartLocation.X + Strafe, Settings.StartLocation.Y + Distance, Settings.StartLocation.Z};
	Location = PreviousLocation;
	Distance += Settings.StartDistanceTravelled;
	Strafe += Settings.StartStrafe;
	// Full recovery at the start means full speed, and that the very first hit counts.
	RecoveryTime = InvulnerabilityTime();
	StartUp();
	StartUnixSeconds = Clock ? Clock() : 0;
}

// Turns the contract's modifiers and bounty conditions into plain fields once, so that the steps
// need not look these up again. Each part is left at its neutral value when the contract lacks it.
void RaftRun::StartUp()
{
	int32 Param = 0;
	bScoreByCollision = Has(EContractModifierType::RaftingScoreByCollision);
	if (ModifierParam(EContractModifierType::RaftingScoreByCollision, 0, Param))
	{
		// A collision is worth at least one point, even if the parameter is 0 or negative.
		ScorePerCollision = Param > 1 ? Param : 1;
	}

	FActiveBountyCondition Condition;
	if (ContractConfig.GetFirstBountyConditionOfType(
	        uint32(EContractBountyConditionType::RaftingReachTheTargetScoreHavingXLivesLeft), Condition) &&
	    !Condition.ConditionNumericParams.empty())
	{
		// A target of 0 switches the check in Step off, which is also what an unknown contract ID
		// gives.
		BountyTargetScore = ContractConfig.ID < Db.Contracts.size() ? Db.Contracts[ContractConfig.ID].RequiredScore : 0;
		BountyLivesRequired = Condition.ConditionNumericParams[0];
	}

	SpeedTimerMultiplier = 1.0f;
	SpeedTimerStep = 0;
	SpeedTimerMultipliers.clear();
	if (const FActiveContractModifier* Timer =
	        ContractConfig.FindModifier(uint32(EContractModifierType::RaftingSpeedTimerMultiplier));
	    Timer && !Timer->StringParams.empty())
	{
		uint32 Row = 0;
		if (FindRaftsRowIndex(Db, Timer->StringParams[0].c_str(), Row))
		{
			// Collects the multipliers of the raft named by the modifier in table order; CountHit
			// walks through them hit by hit.
			for (const RaftSpeedTimerMultipliersRow& Step : Db.RaftSpeedTimerMultipliers)
			{
				if (uint32(Step.Raft) == Row)
				{
					SpeedTimerMultipliers.push_back(Step.SpeedTimerMultiplier);
				}
			}
		}
	}

	if (ContractConfig.GetFirstBountyConditionOfType(
	        uint32(EContractBountyConditionType::RaftingProlongXScoreModifierForY), Condition) &&
	    Condition.ConditionNumericParams.size() >= 2)
	{
		BountyMultiplierValue = Condition.ConditionNumericParams[0];
		BountyMultiplierSeconds = float(Condition.ConditionNumericParams[1]);
	}

	if (ModifierParam(EContractModifierType::RaftingStartsAtHealth, 0, Param))
	{
		if (Raft.MaxCollisions != 0)
		{
			// Health is stored as hits already taken. With MaxCollisions 5 and a parameter of 2
			// the count starts at 3, leaving 2. The inner max keeps at least one life, the outer
			// one stops a parameter above the maximum from making the count negative.
			CollisionCount = std::max(Raft.MaxCollisions - std::max(Param, 1), 0);
		}
		Raise(ERaftRunEvent::HealthChanged);
	}

	// Infinity means no repair: Travel can subtract from it for ever without getting below 0.
	RepairDistance = std::numeric_limits<float>::infinity();
	if (ModifierParam(EContractModifierType::RaftingRepairDistance, 0, Param))
	{
		RepairDistance = float(Param);
	}
	RaftDrift = 0.0f;
	if (ModifierParam(EContractModifierType::RaftingRaftDrift, 0, Param) && Param >= 1)
	{
		RaftDrift = float(Param);
	}
	// Sets the base that ScoreStep compares with, so that the step the run starts on is not
	// announced as a rise.
	MultiplierStep = MultiplierStepAt(MultiplierTime);
}

bool RaftRun::FinishLoading()
{
	// The start tile may already be loaded at the first tick; waiting for its load notice would then wait for ever.
	if (RaftState != ERaftState::Loading)
	{
		return false;
	}
	RaftState = ERaftState::Pregame;
	return true;
}

void RaftRun::EndPregame()
{
	if (RaftState == ERaftState::Pregame)
	{
		RaftState = ERaftState::Running;
	}
}

// Runs the time since the last hit up to InvulnerabilityTime and no further.
void RaftRun::AdvanceRecovery(float Seconds)
{
	if (RecoveryTime < InvulnerabilityTime())
	{
		RecoveryTime += Seconds;
		if (!(RecoveryTime < InvulnerabilityTime()))
		{
			// Has to land on the exact value, because Collide tests for equality before it counts
			// a hit.
			RecoveryTime = InvulnerabilityTime();
		}
	}
}

// Swings the raft's size between two values, easing in and out of each. The parameters are the
// period in milliseconds and both sizes in percent. From 100 to 50, a quarter of the way through
// gives E = 0.5 * 0.5^4 = 0.03125 and a scale of about 0.984; halfway gives 0.75.
float RaftRun::StepScale(float Seconds)
{
	int32 Period = 0;
	int32 From = 0;
	int32 To = 0;
	if (!ModifierParam(EContractModifierType::RaftingScaleOverTime, 0, Period) ||
	    !ModifierParam(EContractModifierType::RaftingScaleOverTime, 1, From) ||
	    !ModifierParam(EContractModifierType::RaftingScaleOverTime, 2, To) || Period <= 0)
	{
		// Without a period there is nothing to ease over.
		Scale = 1.0f;
		return Scale;
	}
	// Both ends at 0 mean they are not set yet. They are filled only then, since the swap below
	// changes them and reading the parameters again would undo it.
	if (ScaleFrom == 0.0f && ScaleTo == 0.0f)
	{
		ScaleFrom = float(From) / 100.0f;
		ScaleTo = float(To) / 100.0f;
	}
	const float PeriodSeconds = float(Period) / 1000.0f;
	// While the run is paused or not running the phase stands still, but the scale is still worked
	// out from it.
	if (RaftState == ERaftState::Running && !bPaused)
	{
		ScalePhaseTime += Seconds;
		if (ScalePhaseTime > PeriodSeconds)
		{
			ScalePhaseTime -= PeriodSeconds;
			// The old end becomes the new start, so the size carries on from where the last period
			// left it.
			std::swap(ScaleFrom, ScaleTo);
		}
	}
	const float F = ScalePhaseTime / PeriodSeconds;
	const float E = F < 0.5f ? 0.5f * std::pow(2.0f * F, 4.0f) : 1.0f - 0.5f * std::pow(2.0f - 2.0f * F, 4.0f);
	Scale = ScaleFrom + E * (ScaleTo - ScaleFrom);
	return Scale;
}

// MaxCollisions of 0 means the raft takes any number of hits and never sinks.
bool RaftRun::IsSunk() const
{
	return Raft.MaxCollisions != 0 && CollisionCount >= Raft.MaxCollisions;
}

// The stretch begins one end tile length before PlacementCursor: with the cursor at 10000 and a
// length of 2000, from 8000 on. Step then stops the raft at 9000, half a tile length before the
// cursor.
bool RaftRun::IsInEndStretch() const
{
	return bEndTilePlaced && Distance >= PlacementCursor - Settings.EndTileLength;
}

bool RaftRun::IsEndless() const
{
	return Raft.TimeUntilEndTile == 0.0f;
}

// The value -1 stands for unlimited health and must not be read as a number of lives.
int32 RaftRun::GetCurrentHealthValue() const
{
	return Raft.MaxCollisions == 0 ? -1 : Raft.MaxCollisions - CollisionCount;
}

// Finds the last row whose time, stored in milliseconds, is not above X. There is no early exit,
// so the table has to ascend for this to be the current step. The result is also 0 for an empty
// table, which callers must check before they index it.
int32 RaftRun::MultiplierStepAt(float X) const
{
	int32 Step = 0;
	for (size_t I = 0; I < Db.RaftScoreMultiplierCurves.size(); ++I)
	{
		if (float(uint32(Db.RaftScoreMultiplierCurves[I].Time)) / 1000.0f <= X)
		{
			Step = int32(I);
		}
	}
	return Step;
}

int32 RaftRun::GetScoreMultiplier() const
{
	const auto& Curve = Db.RaftScoreMultiplierCurves;
	const int32 Step = MultiplierStepAt(MultiplierTime);
	return Curve.empty() ? 0 : Curve[size_t(Step)].ScoreMultiplier;
}

// Advances the run by one step and returns which way the raft was pushed. The order matters: the
// position is settled first, then tested for hits, then scored, so a hit that sinks the raft earns
// nothing more in that step.
FRaftPushes RaftRun::Step(float Seconds, IRaftCourseQueries& World)
{
	FRaftPushes Pushes;
	if (RaftState != ERaftState::Running || bPaused)
	{
		return Pushes;
	}
	Steer(Seconds, Pushes);

	if (IsInEndStretch())
	{
		// In the end stretch the raft is drawn to the centre line. The limits at 0 stop it from
		// crossing the line, so at most one of the two branches takes effect in a step.
		const float Centring = std::abs(Settings.StrafeEndSpeed) * Seconds;
		if (Strafe > 0.0f)
		{
			Strafe = std::max(Strafe - Centring, 0.0f);
			Pushes.bLeft = true;
		}
		if (Strafe < 0.0f)
		{
			Strafe = std::min(Strafe + Centring, 0.0f);
			Pushes.bRight = true;
		}
	}
	Strafe = std::clamp(Strafe, -Settings.MaxStrafe, Settings.MaxStrafe);

	// Below 0 the raft is still on its lead-in: it travels, but neither the run time nor the
	// speed-up has begun.
	if (Distance >= 0.0f)
	{
		RunTime += Seconds;
		AccelerationDelay = std::max(AccelerationDelay - Seconds, 0.0f);
		// The comparison with 0 is exact because the max above cuts the remainder off at 0.
		if (AccelerationDelay == 0.0f)
		{
			// SpeedTime is the place on the speed curve, not clock time. A hit reduces it, and the
			// contract's multiplier makes it grow faster or slower.
			SpeedTime = std::min(SpeedTime + SpeedTimerMultiplier * Seconds, Raft.TimeToSpeedMax);
		}
	}
	if (!IsSunk())
	{
		Travel(Seconds);
	}
	if (bEndTilePlaced)
	{
		Distance = std::min(Distance, PlacementCursor - 0.5f * Settings.EndTileLength);
	}
	const float X = Settings.StartLocation.X + Strafe;
	const float Y = Settings.StartLocation.Y + Distance;
	// X and Y are already fixed here. When Collide holds the raft in at a wall it changes Strafe,
	// which shows in the position from the next step on.
	if (!IsInEndStretch() && !IsSunk())
	{
		Collide(World, X, Y);
	}
	// The end of this step is where the next sweep begins, so this must follow Collide, which
	// still needs the old value.
	PreviousLocation = Location = {X, Y, Settings.StartLocation.Z};

	if (!bScoreByCollision && Distance >= 0.0f && !IsInEndStretch() && !IsSunk())
	{
		ScoreStep(Seconds);
	}
	if (BountyTargetScore >= 1 && BountyLivesRequired >= 1 &&
	    HasCondition(EContractBountyConditionType::RaftingReachTheTargetScoreHavingXLivesLeft) &&
	    Score >= BountyTargetScore)
	{
		// The lives are judged once, at the moment the target is reached. Clearing the target ends
		// the check, so later hits cannot change the outcome.
		bBountyTargetWithLives = GetCurrentHealthValue() >= BountyLivesRequired;
		BountyTargetScore = 0;
	}
	if (IsInEndStretch() || IsSunk())
	{
		// The run lingers for CompleteDelay after the finish or the sinking. The Complete event is
		// raised once, as the new state makes later steps return at the top.
		CompleteTime += Seconds;
		if (CompleteTime >= Settings.CompleteDelay)
		{
			RaftState = ERaftState::Complete;
			Raise(ERaftRunEvent::Complete);
		}
	}
	return Pushes;
}

// Positive strafe is to the left. With both keys held the two forces cancel, yet both pushes are
// reported.
void RaftRun::Steer(float Seconds, FRaftPushes& Pushes)
{
	if (!IsInEndStretch() && !IsSunk())
	{
		const bool L = bInputMoveLeft;
		const bool R = bInputMoveRight;
		const bool V = Has(EContractModifierType::RaftingReversedControls);
		if ((L && !V) || (R && V))
		{
			StrafeVelocity += Settings.StrafeForce * Seconds;
			Pushes.bLeft = true;
		}
		if ((R && !V) || (L && V))
		{
			StrafeVelocity -= Settings.StrafeForce * Seconds;
			Pushes.bRight = true;
		}
		int32 Points = 0;
		if ((L || R) && ModifierParam(EContractModifierType::RaftingScorePerSecondSteering, 0, Points) && Points != 0)
		{
			const float Before = std::trunc(SteeringScoreTime);
			SteeringScoreTime += Seconds;
			// Points are given when the steering time passes a whole second: from 1.98 to 2.03 the
			// truncated value goes from 1 to 2. Negative points can lower the score, but not below
			// 0.
			if (std::trunc(SteeringScoreTime) != Before)
			{
				Score = std::max(Score + Points, 0);
			}
		}
		// Raising the drag to the power of the step length makes the decay independent of the step
		// rate: a drag of 4 halves the speed over half a second, in one step or in ten.
		StrafeVelocity = StrafeVelocity / std::pow(Settings.StrafeDrag, Seconds);
		Strafe += StrafeVelocity * Seconds;
	}
	else
	{
		StrafeVelocity = 0.0f;
	}
	// Drift pushes away from the centre line, in the end stretch too.
	if (Strafe > 0.0f)
	{
		Strafe += RaftDrift * Seconds;
	}
	else if (Strafe < 0.0f)
	{
		Strafe -= RaftDrift * Seconds;
	}
}

// Moves the raft along the course and repairs it by distance covered. Right after a hit the
// recovery share is 0, so the raft stands still and then gathers speed as RecoveryTime fills.
void RaftRun::Travel(float Seconds)
{
	// A speed curve that ends at time 0 is at its end at once.
	const float T = Raft.TimeToSpeedMax > 0.0f ? SpeedTime / Raft.TimeToSpeedMax : 1.0f;
	const float V = SpeedCurve.SpeedAt(T, Raft.TravelSpeedMin, Raft.TravelSpeedMax);
	// No recovery time: the raft is back at full speed at once.
	const float Recovery = InvulnerabilityTime() > 0.0f ? RecoveryTime / InvulnerabilityTime() : 1.0f;
	const float Move = Recovery * Seconds * V;
	Distance += Move;
	if (CollisionCount > 0)
	{
		// Infinity marks that no repair is being counted yet; the first travel with damage starts
		// a full stretch.
		if (std::isinf(RepairRemaining))
		{
			RepairRemaining = RepairDistance;
		}
		RepairRemaining -= Move;
		if (RepairRemaining < 0.0f)
		{
			--CollisionCount;
			// The overshoot is kept. With a RepairDistance of 500 and 3 units beyond it, the next
			// repair is due after 497.
			RepairRemaining += RepairDistance;
			Raise(ERaftRunEvent::HealthChanged);
		}
	}
	if (CollisionCount == 0)
	{
		// Without damage the count is dropped, so the next hit starts a full stretch instead of
		// using up an old one.
		RepairRemaining = std::numeric_limits<float>::infinity();
	}
}

// Sweeps the raft's sphere along this step's path rather than testing the end point, so a fast
// raft cannot skip over an obstacle. Bouncing applies to each usable hit, while damage waits for
// full recovery.
void RaftRun::Collide(IRaftCourseQueries& World, float X, float Y)
{
	const float H = Settings.StartLocation.Z + Settings.PlayerCollisionSweepHeight;
	const FRaftSweepHit Hit =
		World.SweepSphere({PreviousLocation.X, PreviousLocation.Y, H}, {X, Y, H}, Scale * Settings.PlayerRadius);
	if (Hit.bBlockingHit)
	{
		const float MoveX = X - PreviousLocation.X;
		const float MoveY = Y - PreviousLocation.Y;
		const float MoveSq = MoveX * MoveX + MoveY * MoveY;
		const float NormalSq = Hit.NormalX * Hit.NormalX + Hit.NormalY * Hit.NormalY;
		// Both lengths are divided by below, and a sweep that starts inside an obstacle gives no
		// bounce.
		if (MoveSq > 1e-8f && NormalSq > 1e-8f && !Hit.bStartPenetrating)
		{
			const float MoveLength = std::sqrt(MoveSq);
			const float NormalLength = std::sqrt(NormalSq);
			// D is the cosine between the movement and the line into the obstacle: 1 head-on, 0
			// for a glancing touch. Moving along Y into a normal of (0.6, -0.8) gives D = 0.8 and
			// a sideways speed of 0.8 * Bounce towards positive X. It replaces the old speed, and
			// a normal without an X part stops the strafe.
			const float D = (MoveX / MoveLength) * (-Hit.NormalX / NormalLength) +
			                (MoveY / MoveLength) * (-Hit.NormalY / NormalLength);
			const float Sign = Hit.NormalX > 0.0f ? 1.0f : (Hit.NormalX < 0.0f ? -1.0f : 0.0f);
			StrafeVelocity = Sign * std::max(D, 0.0f) * Settings.Bounce;
		}
		if (RecoveryTime == InvulnerabilityTime())
		{
			CountHit();
		}
	}

	// The side limit: the farthest wall on the raft's side holds it in.
	const float TraceZ = Settings.StartLocation.Z - 0.7f * Scale * Settings.PlayerRadius;
	const bool bMinus = X < 0.0f;
	TraceHits.clear();
	World.TraceAllHitsAcross(Y, TraceZ, bMinus ? -Settings.MaxStrafe : Settings.MaxStrafe, TraceHits);
	// Bound stays 0 when the trace finds no wall on that side, and the raft is then not held in.
	float Bound = 0.0f;
	for (float ImpactX : TraceHits)
	{
		Bound = bMinus ? std::min(Bound, ImpactX) : std::max(Bound, ImpactX);
	}
	if (Bound != 0.0f && (bMinus ? X < Bound : X > Bound))
	{
		Strafe = Bound;
	}
}

// Applies everything that one counted hit costs. The state is updated before the events are
// raised, so a listener that reads the run sees the hit already included.
void RaftRun::CountHit()
{
	RecoveryTime = 0.0f;
	MultiplierTime = 0.0f;
	// The cheat spares only the life; the losses of speed and multiplier still apply.
	if (!Settings.bCheatDisableLifeLoss)
	{
		++CollisionCount;
	}
	SpeedTime *= Raft.CollisionSpeedPenalty;
	AccelerationDelay = Raft.CollisionAccelerationDelay;
	if (bScoreByCollision)
	{
		Score += ScorePerCollision;
	}

	const int64 RunSecond = int64(RunTime);
	FActiveBountyCondition Condition;
	// A value of 0 stands for no earlier hit, so the check is skipped once a later second has been
	// stored.
	if (LastCollisionSecond == 0 &&
	    ContractConfig.GetFirstBountyConditionOfType(
	        uint32(EContractBountyConditionType::RaftingDontHitObstacleForXAfterStart), Condition) &&
	    !Condition.ConditionNumericParams.empty())
	{
		// Measured on the wall clock, as the content's rewards were tuned.
		const int64 Now = Clock ? Clock() : StartUnixSeconds;
		if (Now - StartUnixSeconds <= Condition.ConditionNumericParams[0])
		{
			bBountyNoEarlyHit = false;
		}
	}
	// With a limit of 5, hits at seconds 10 and 14 are only 4 apart and fail the condition for the
	// rest of the run.
	if (ContractConfig.GetFirstBountyConditionOfType(
	        uint32(EContractBountyConditionType::RaftingDontHitObstacleOftenThanX), Condition) &&
	    !Condition.ConditionNumericParams.empty() && RunSecond - LastCollisionSecond < Condition.ConditionNumericParams[0])
	{
		bBountyHitsSpaced = false;
	}

	if (Has(EContractModifierType::RaftingSpeedTimerMultiplier) && !SpeedTimerMultipliers.empty())
	{
		// Each hit takes the next multiplier and the last one then stays: with three entries the
		// hits use 0, 1, 2, 2.
		SpeedTimerMultiplier = SpeedTimerMultipliers[size_t(SpeedTimerStep)];
		SpeedTimerStep = std::min(SpeedTimerStep + 1, int32(SpeedTimerMultipliers.size()) - 1);
	}
	// Must come after both bounty checks, which need the time of the hit before this one.
	LastCollisionSecond = RunSecond;
	// MultiplierTime was reset, so the step falls back too; otherwise climbing again would not
	// count as a rise in ScoreStep.
	MultiplierStep = MultiplierStepAt(MultiplierTime);
	Raise(ERaftRunEvent::Collision);
	if (IsSunk())
	{
		Raise(ERaftRunEvent::Sunk);
	}
}

// Pays points in whole ticks and carries the rest over. A base of 10 at multiplier 3 adds 30 per
// tick, and a negative base counts as 0.
void RaftRun::ScoreStep(float Seconds)
{
	MultiplierTime += Seconds;
	ScoreTickAccumulator += Seconds;
	const auto& Curve = Db.RaftScoreMultiplierCurves;
	if (ScoreTickAccumulator >= Settings.ScoreTickTime)
	{
		ScoreTickAccumulator -= Settings.ScoreTickTime;
		const int32 Step = MultiplierStepAt(MultiplierTime);
		// Only a run without an end tile announces a higher multiplier.
		if (Step > MultiplierStep && IsEndless())
		{
			Raise(ERaftRunEvent::MultiplierUp);
		}
		MultiplierStep = Step;
		const int32 Multiplier = Curve.empty() ? 0 : Curve[size_t(Step)].ScoreMultiplier;
		Score += std::max(Settings.ScorePerSecondBase, 0) * Multiplier;
	}
	if (BountyMultiplierValue >= 1 && GetScoreMultiplier() == BountyMultiplierValue)
	{
		// The time adds up over separate stretches; losing the multiplier does not clear it.
		BountyTimeAtMultiplier += Seconds;
	}
}

// The flags alone are not enough, as some describe things that simply did not happen. A condition
// is reported only if the contract also contains it.
std::vector<FActiveBountyCondition> RaftRun::MetBountyConditions() const
{
	const std::pair<EContractBountyConditionType, bool> Results[] = {
		{EContractBountyConditionType::RaftingDontHitObstacleForXAfterStart, bBountyNoEarlyHit},
		{EContractBountyConditionType::RaftingDontHitObstacleOftenThanX, bBountyHitsSpaced},
		{EContractBountyConditionType::RaftingReachTheTargetScoreHavingXLivesLeft, bBountyTargetWithLives},
		{EContractBountyConditionType::RaftingProlongXScoreModifierForY,
		 BountyTimeAtMultiplier > BountyMultiplierSeconds},
	};
	std::vector<FActiveBountyCondition> Met;
	for (const auto& [Type, bMet] : Results)
	{
		FActiveBountyCondition Condition;
		if (bMet && ContractConfig.GetFirstBountyConditionOfType(uint32(Type), Condition))
		{
			Met.push_back(std::move(Condition));
		}
	}
	return Met;
}

// Folds the changing state into one number, so that two runs can be compared. Location is left out
// because it is set equal to PreviousLocation wherever it changes here. Settings, contract and
// input flags are not included, so equal hashes say nothing about them.
uint64 HashRaftRunState(const RaftRun& Run)
{
	FStateHash Hash;
	Hash(Run.RaftState), Hash(Run.bEndTilePlaced), Hash(Run.Distance), Hash(Run.SpeedTime), Hash(Run.MultiplierTime);
	Hash(Run.Strafe), Hash(Run.StrafeVelocity), Hash(Run.AccelerationDelay), Hash(Run.CollisionCount);
	Hash(Run.RepairRemaining), Hash(Run.Score), Hash(Run.RecoveryTime), Hash(Run.RunTime), Hash(Run.CompleteTime);
	Hash(Run.PlacementCursor), Hash(Run.ScoreTickAccumulator), Hash(Run.SteeringScoreTime), Hash(Run.ScalePhaseTime);
	Hash(Run.ScaleFrom), Hash(Run.ScaleTo), Hash(Run.SpeedTimerMultiplier), Hash(Run.SpeedTimerStep);
	Hash(Run.LastCollisionSecond), Hash(Run.bBountyHitsSpaced), Hash(Run.bBountyNoEarlyHit);
	Hash(Run.bBountyTargetWithLives), Hash(Run.BountyTimeAtMultiplier), Hash(Run.MultiplierStep);
	Hash(Run.PreviousLocation.X), Hash(Run.PreviousLocation.Y), Hash(Run.PreviousLocation.Z);
	return Hash.Value;
}
