/*
 * Runs a hunting minigame in fixed time steps, with one phase machine for the whole game and one
 * each for the hunter and every animal. A gameplay step advances the clock, steps the hunter,
 * settles touches and meat, then moves projectiles and finally both animal groups; the postgame
 * step keeps projectiles and animals going without the hunter or new spawns. The handlers hold no
 * state of their own and work on the HuntingSim and entity passed to them. Animals and projectiles
 * live in reusable slots, and events name them by slot index. Spawning, headings and waits draw
 * from the shared Random, so the order of draws is part of the result.
 */
#include "Minigames/HuntingSim.h"
#include "MinigameStateHash.h"

#include "GameDB/GameDB.h"
#include "Minigames/MinigameServices.h"

#include <algorithm>
#include <cmath>

namespace
{
	constexpr float StepSeconds = MinigameStepSeconds;
	constexpr float Pi = 3.14159f;
	constexpr float TwoPi = 6.28318f;
	constexpr float SnapAngle = 0.7853975f; // 45 degrees

	// The result always refers to a real object: an index past the end falls back on row 0, and an
	// empty table gives a default row that lives as long as the program. Index 7 in a table of 3
	// rows yields row 0.
	template <typename TRow>
	const TRow& RowOr0(const std::vector<TRow>& Rows, uint32 Index)
	{
		static const TRow Empty{};
		if (Rows.empty())
		{
			return Empty;
		}
		return Index < Rows.size() ? Rows[Index] : Rows[0];
	}

	float DistanceSquared(float AX, float AY, float BX, float BY)
	{
		const float DX = AX - BX;
		const float DY = AY - BY;
		return DX * DX + DY * DY;
	}

	// Squares are compared to avoid a root. Circles that just touch count as within, and Reach
	// should not be negative because squaring drops its sign.
	bool Within(float AX, float AY, float BX, float BY, float Reach)
	{
		return DistanceSquared(AX, AY, BX, BY) <= Reach * Reach;
	}

	// The facing brought into [0, 2pi) and snapped to the nearest 45 degrees.
	float SnappedFacing(float Facing)
	{
		// An atan2 facing needs at most one turn; the limit of four keeps the loop bounded. The
		// rounding can reach a full circle: -0.1 becomes about 6.18, which snaps to 8 * 45 = 360
		// degrees instead of 0, so users of the result must treat both as the same direction.
		for (int32 Turns = 0; Facing < 0.0f && Turns < 4; ++Turns)
		{
			Facing += TwoPi;
		}
		return std::floor(Facing / SnapAngle + 0.5f) * SnapAngle;
	}

	using FSimHandler = MinigamePhaseHandler<HuntingSim, HuntingStepInput>;
	using FHunterHandler = MinigamePhaseHandler<HuntingHunter, FHuntingEntityStep>;
	using FAnimalHandler = MinigamePhaseHandler<HuntingAnimal, FHuntingEntityStep>;

	class FSetupHandler final : public FSimHandler
	{
	public:
		void Enter(FMinigamePhasePair& Phases, HuntingSim& Sim, const HuntingStepInput&) override
		{
			Sim.Raise({HuntingSimEvent::Setup, false, 0});
			// Swapped minimum and maximum columns are put in order before the draw, and the clamp
			// turns a negative count into none.
			const auto Count = [&Sim](bool bPrimary) {
				const HuntingSpawningSettingsRow& Row = Sim.SpawningRow(bPrimary);
				const int32 Low = std::min(Row.InitialMin, Row.InitialMax);
				const int32 High = std::max(Row.InitialMin, Row.InitialMax);
				return std::clamp(Sim.Random.RandomRange(Low, High), 0, MaxStartingAnimalsPerGroup);
			};
			const int32 PrimaryCount = Count(true);
			for (int32 I = 0; I < PrimaryCount; ++I)
			{
				// Each spawn takes further draws for its edge, its position and possibly the next
				// wait, so the primary animals must all be placed before the secondary count is
				// drawn.
				Sim.SpawnHuntingAnimal(true, Sim.Settings.PrimaryAnimalType);
			}
			// Drawn even without secondary types, so the sequence does not depend on the route's animals.
			const int32 SecondaryCount = Count(false);
			for (int32 I = 0; I < SecondaryCount; ++I)
			{
				if (!Sim.SecondaryTypes.empty())
				{
					const int32 Pick = Sim.Random.RandomRange(0, int32(Sim.SecondaryTypes.size()) - 1);
					Sim.SpawnHuntingAnimal(false, Sim.SecondaryTypes[size_t(Pick)]);
				}
			}
			Phases.Request(EMinigamePhase::Pregame);
		}
	};

	class FGameplayHandler final : public FSimHandler
	{
	public:
		void Update(FMinigamePhasePair&, HuntingSim& Sim, const HuntingStepInput& Input) override;
	};

	class FPostgameHandler final : public FSimHandler
	{
	public:
		// The hunter is not stepped here, so no new shots start, while those in flight can still
		// hit. Passing false stops spawn timers from firing or being started.
		void Update(FMinigamePhasePair&, HuntingSim& Sim, const HuntingStepInput& Input) override
		{
			Sim.Clock += StepSeconds;
			Sim.StepProjectilesAndAnimals(Input, false);
		}
	};

	class FHunterMoveHandler final : public FHunterHandler
	{
	public:
		void Update(FMinigamePhasePair& Phases, HuntingHunter& Hunter, const FHuntingEntityStep& Ctx) override
		{
			HuntingSim& Sim = Ctx.Sim;
			// Idle is the default for the step and is requested first, so that the shooting or
			// moving request below comes after it.
			Phases.Request(uint32(EHunterPhase::Idle));
			// Firing takes priority over movement: the early return means that a step which starts
			// a shot does not move the hunter. ShotsFired counts up towards AmmoCount and only
			// rises once the projectile leaves.
			if (Ctx.Input.bFire && Sim.Clock >= Hunter.ReloadEndTime &&
			    Hunter.ShotsFired < uint32(Sim.Settings.AmmoCount))
			{
				Phases.Request(uint32(EHunterPhase::Shooting));
				return;
			}
			const float X = Ctx.Input.MoveX;
			const float Y = Ctx.Input.MoveY;
			// The squared limit is a dead zone of length 0.01. Beyond it the input's length scales
			// the speed, so (0.5, 0) moves at half of MovementSpeed.
			if (X * X + Y * Y > 0.0001f)
			{
				Hunter.TimeMoving += Ctx.Seconds;
				Hunter.Facing = std::atan2(Y, X);
				Phases.Request(uint32(EHunterPhase::Moving));
				const float Speed = Sim.SkillRow().MovementSpeed;
				float NewX = Hunter.X + X * Ctx.Seconds * Speed;
				float NewY = Hunter.Y + Y * Ctx.Seconds * Speed;
				// The move is worked out in locals, so the hunter's stored position changes only
				// after colliders and the play area have been applied.
				Sim.PushHunterOutOfColliders(NewX, NewY);
				Hunter.X = NewX;
				Hunter.Y = NewY;
			}
		}
	};

	// Runs one shot on a timeline counted from entering the phase: the projectile leaves at S, any
	// push back lasts from S to S + T, and the phase ends once MoveTime has passed after S and the
	// push is over.
	class FHunterShootHandler final : public FHunterHandler
	{
	public:
		void Enter(FMinigamePhasePair&, HuntingHunter& Hunter, const FHuntingEntityStep& Ctx) override
		{
			Hunter.PhaseTime = 0.0f;
			// Reloading counts from the start of the shot, not from the moment the projectile
			// leaves.
			Hunter.ReloadEndTime = Ctx.Sim.Clock + Ctx.Sim.SkillRow().ReloadTime;
		}

		void Update(FMinigamePhasePair& Phases, HuntingHunter& Hunter, const FHuntingEntityStep& Ctx) override
		{
			HuntingSim& Sim = Ctx.Sim;
			const float T0 = Hunter.PhaseTime;
			const float T1 = T0 + Ctx.Seconds;
			Hunter.PhaseTime = T1;
			const float S = Sim.Db.GlobalHuntingSettings.SpawnProjectileTime;
			const float Snapped = SnappedFacing(Hunter.Facing);
			// Open at the start and closed at the end, the interval lets exactly one step fire.
			// With S = 0.5 and steps of 0.25, the step from 0.25 to 0.5 fires and the one from 0.5
			// to 0.75 does not. S must be above 0, because the first step starts at 0.
			if (T0 < S && S <= T1)
			{
				++Hunter.ShotsFired;
				// With an empty angle table these stay 0 and the projectile starts at the hunter's
				// own position.
				float OffsetX = 0.0f;
				float OffsetY = 0.0f;
				FindShotOffset(Sim.Db, Snapped, OffsetX, OffsetY);
				const float Speed = Sim.SkillRow().ProjectileSpeed;
				Sim.FireHuntingProjectile(Hunter.X + OffsetX, Hunter.Y + OffsetY, std::cos(Snapped) * Speed,
				                   std::sin(Snapped) * Speed);
			}
			const float D = Sim.PushBackDistance;
			const float T = Sim.PushBackDuration;
			bool bPushed = false;
			// True when this step overlaps the push, which may begin or end partway through a
			// step.
			if (D != 0.0f && T1 >= S && S + T >= T0)
			{
				// Used as it stands when there is no duration: the whole distance is applied in
				// one move.
				float Displacement = -D;
				if (T > 0.0f)
				{
					// d(tau) = D (tau^2 / T^2 - 2 tau / T): from 0 to -D over T, easing out.
					const auto Curve = [D, T](float Tau) {
						Tau = std::clamp(Tau, 0.0f, T);
						return D * (Tau * Tau / (T * T) - 2.0f * Tau / T);
					};
					// Taking the difference of the curve at both ends of the step makes the steps
					// add up to -D whatever their length. With D = 2 and T = 1, the first half
					// moves by 2 * (0.25 - 1) = -1.5 and the second by -0.5. The clamp in Curve
					// cuts off the time outside the push.
					Displacement = Curve(T1 - S) - Curve(std::max(T0 - S, 0.0f));
					// Holds the hunter in the shooting phase until the push has run out, even if
					// MoveTime is shorter.
					bPushed = T1 < S + T;
				}
				float NewX = Hunter.X + std::cos(Snapped) * Displacement;
				float NewY = Hunter.Y + std::sin(Snapped) * Displacement;
				Sim.PushHunterOutOfColliders(NewX, NewY);
				Hunter.X = NewX;
				Hunter.Y = NewY;
			}
			if (Hunter.PhaseTime >= S + Sim.SkillRow().MoveTime && !bPushed)
			{
				Phases.Request(uint32(EHunterPhase::Idle));
			}
		}

	private:
		// The offset of the HuntingProjectileAngles row nearest the snapped angle, on either side of it.
		static void FindShotOffset(const GameDB& Db, float Snapped, float& OutX, float& OutY)
		{
			const auto& Rows = Db.HuntingProjectileAngles;
			if (Rows.empty())
			{
				return;
			}
			const float Degrees = Snapped * 180.0f / Pi;
			// The binary search needs the rows sorted by ascending Angle, in degrees.
			auto Low = std::lower_bound(Rows.begin(), Rows.end(), Degrees,
			                            [](const HuntingProjectileAnglesRow& Row, float A) { return float(Row.Angle) < A; });
			const HuntingProjectileAnglesRow* First = nullptr;
			const HuntingProjectileAnglesRow* Second = nullptr;
			// Before the first row or past the last, the neighbours lie on either side of the full
			// circle, so the two ends of the table are compared. For 360 degrees with rows from 0
			// to 315, these are 0 and 315, and row 0 wins with a wrapped difference of 0.
			if (Low == Rows.begin() || Low == Rows.end())
			{
				First = &Rows.front();
				Second = &Rows.back();
			}
			else
			{
				First = &*Low;
				Second = &*(Low - 1);
			}
			// Angular distance the short way round. One correction is enough while both angles lie
			// between 0 and 360 degrees.
			const auto Difference = [Snapped](const HuntingProjectileAnglesRow& Row) {
				float Diff = float(Row.Angle) * Pi / 180.0f - Snapped;
				if (Diff > Pi)
				{
					Diff -= TwoPi;
				}
				else if (Diff < -Pi)
				{
					Diff += TwoPi;
				}
				return std::abs(Diff);
			};
			// On a tie the second candidate wins, which is the lower angle unless the search ended
			// at either end of the table.
			const HuntingProjectileAnglesRow& Chosen = Difference(*First) < Difference(*Second) ? *First : *Second;
			OutX = Chosen.OffsetX;
			OutY = Chosen.OffsetY;
		}
	};

	// Projectiles test against this centre, while terrain and touch tests use X and Y. It has to
	// be refreshed after every change of position, or hits would be tested where the animal used
	// to be.
	void UpdateHitCentre(HuntingAnimal& Animal, const HuntingSim& Sim)
	{
		const HuntingAnimalsRow& Row = Sim.AnimalRow(Animal.Type);
		Animal.HitX = Animal.X + Row.CollisionOffsetX * Sim.ScaleFactor;
		Animal.HitY = Animal.Y + Row.CollisionOffsetY * Sim.ScaleFactor;
	}

	// Lowers Fade linearly, but only once the meat has been collected under the manual collection
	// modifier. With a FadeTime of 2 seconds, a step of 0.5 takes off 0.25. A FadeTime of 0 or
	// less drops it to 0 at once and avoids the division.
	void FadeCarcass(HuntingAnimal& Animal, const HuntingSim& Sim, float Seconds)
	{
		if (!Sim.HasModifier(EContractModifierType::HuntingManualMeatCollection) || !Animal.bMeatCollected ||
		    !(Animal.Fade > 0.0f))
		{
			return;
		}
		const float FadeTime = Sim.Db.GlobalHuntingSettings.AnimalFadeTime;
		Animal.Fade = FadeTime > 0.0f ? std::max(Animal.Fade - Seconds / FadeTime, 0.0f) : 0.0f;
	}

	class FAnimalRoamHandler final : public FAnimalHandler
	{
	public:
		// An animal that starts inside the play area runs directly away from the hunter and draws
		// nothing; one outside it heads for a random point within.
		void Enter(FMinigamePhasePair&, HuntingAnimal& Animal, const FHuntingEntityStep& Ctx) override
		{
			HuntingSim& Sim = Ctx.Sim;
			const FHuntingRect& Play = Sim.PlayArea;
			if (Play.Contains(Animal.X, Animal.Y))
			{
				Animal.Heading = std::atan2(Animal.Y - Sim.Hunter.Y, Animal.X - Sim.Hunter.X);
				return;
			}
			// The scaling keeps the target off the outer tenth on each side. In a play area from
			// -10 to 10, a draw of 0 gives U = 0.1 and a target at -8.
			const float U = Sim.Random.NextFloat() * 0.8f + 0.1f;
			const float V = Sim.Random.NextFloat() * 0.8f + 0.1f;
			const float TargetX = Play.MinX * (1.0f - U) + Play.MaxX * U;
			const float TargetY = Play.MinY * (1.0f - V) + Play.MaxY * V;
			Animal.Heading = std::atan2(TargetY - Animal.Y, TargetX - Animal.X);
		}

		void Update(FMinigamePhasePair& Phases, HuntingAnimal& Animal, const FHuntingEntityStep& Ctx) override
		{
			HuntingSim& Sim = Ctx.Sim;
			const float Length = Sim.AnimalRow(Animal.Type).Speed * Sim.SpeedFactor * Ctx.Seconds;
			const float StartX = Animal.X;
			const float StartY = Animal.Y;
			const float OldHeading = Animal.Heading;
			float StepX = std::cos(Animal.Heading) * Length;
			float StepY = std::sin(Animal.Heading) * Length;
			Animal.X = StartX + StepX;
			Animal.Y = StartY + StepY;
			const HuntingTerrainCollider* Collider = nullptr;
			// The step has been taken before the test. On a hit, the animal goes back to its start
			// and takes a full step along the new heading, so it does not stay inside the collider
			// it ran into.
			if (Sim.DeepestCollider(Animal.X, Animal.Y, Animal.ObstacleRadius, Collider))
			{
				// Reflect the heading about the normal from the collider's centre.
				float NX = Animal.X - Collider->X;
				float NY = Animal.Y - Collider->Y;
				const float NLength = std::sqrt(NX * NX + NY * NY);
				if (NLength > 0.0f)
				{
					NX /= NLength;
					NY /= NLength;
				}
				else
				{
					NX = 1.0f;
					NY = 0.0f;
				}
				const float DX = std::cos(Animal.Heading);
				const float DY = std::sin(Animal.Heading);
				const float Dot = DX * NX + DY * NY;
				// Heading (1, 0) against normal (-1, 0) has Dot = -1 and becomes (-1, 0), straight
				// back; a glancing hit keeps its motion along the surface.
				Animal.Heading = std::atan2(DY - 2.0f * Dot * NY, DX - 2.0f * Dot * NX);
				StepX = std::cos(Animal.Heading) * Length;
				StepY = std::sin(Animal.Heading) * Length;
				Animal.X = StartX + StepX;
				Animal.Y = StartY + StepY;
				if (Sim.DeepestCollider(Animal.X, Animal.Y, Animal.ObstacleRadius, Collider))
				{
					// The reflected step is blocked too, so the animal turns round from its old
					// heading. Picking the sign by the old heading keeps the angle near the range
					// of -pi to pi: 1 becomes about -2.14. This last position is not tested again.
					Animal.Heading = OldHeading + (OldHeading > 0.0f ? -3.1415968f : 3.1415968f);
					Animal.X = StartX + std::cos(Animal.Heading) * Length;
					Animal.Y = StartY + std::sin(Animal.Heading) * Length;
				}
			}
			UpdateHitCentre(Animal, Sim);
			// Leaving the spawn area ends the animal's run. Once Gone, its slot can be taken by
			// SpawnHuntingAnimal.
			if (!Sim.SpawnArea.Contains(Animal.X, Animal.Y))
			{
				Phases.Request(uint32(EHuntingAnimalPhase::Gone));
			}
		}
	};

	class FAnimalDyingHandler final : public FAnimalHandler
	{
	public:
		void Enter(FMinigamePhasePair&, HuntingAnimal& Animal, const FHuntingEntityStep&) override
		{
			// The slot may have held an earlier animal, so its timer and meat flag must start
			// afresh.
			Animal.PhaseTime = 0.0f;
			Animal.bMeatCollected = false;
		}

		void Update(FMinigamePhasePair&, HuntingAnimal& Animal, const FHuntingEntityStep& Ctx) override
		{
			HuntingSim& Sim = Ctx.Sim;
			Animal.PhaseTime += Ctx.Seconds;
			const HuntingAnimalsRow& Row = Sim.AnimalRow(Animal.Type);
			// The body slides on with speed falling linearly to 0: halfway through
			// DeathMomentumTime it moves at half speed. As PhaseTime is not negative, the test
			// also keeps a DeathMomentumTime of 0 out of the division. Terrain does not stop the
			// slide.
			if (Animal.PhaseTime < Row.DeathMomentumTime)
			{
				const float Length =
				    Row.Speed * (1.0f - Animal.PhaseTime / Row.DeathMomentumTime) * Sim.SpeedFactor * Ctx.Seconds;
				Animal.X += std::cos(Animal.Heading) * Length;
				Animal.Y += std::sin(Animal.Heading) * Length;
				UpdateHitCentre(Animal, Sim);
			}
			FadeCarcass(Animal, Sim, Ctx.Seconds);
		}
	};

	class FAnimalDeadHandler final : public FAnimalHandler
	{
	public:
		void Update(FMinigamePhasePair&, HuntingAnimal& Animal, const FHuntingEntityStep& Ctx) override
		{
			FadeCarcass(Animal, Ctx.Sim, Ctx.Seconds);
		}
	};

	// One instance of each handler serves every simulation and entity, so anything that must last
	// between steps belongs in the sim, hunter or animal.
	FSetupHandler SetupHandler;
	FGameplayHandler GameplayHandler;
	FPostgameHandler PostgameHandler;
	FHunterMoveHandler HunterMoveHandler;
	FHunterShootHandler HunterShootHandler;
	FAnimalRoamHandler AnimalRoamHandler;
	FAnimalDyingHandler AnimalDyingHandler;
	FAnimalDeadHandler AnimalDeadHandler;

	// A handler's place in the list ties it to a phase number, so the order must follow the phase
	// enum. Idle and moving share one handler, which decides between them at each step.
	const MinigamePhaseMachine<HuntingHunter, FHuntingEntityStep> HunterMachine{
	    {&HunterMoveHandler, &HunterMoveHandler, &HunterShootHandler}};
	const MinigamePhaseMachine<HuntingAnimal, FHuntingEntityStep> AnimalMachine{
	    {&AnimalRoamHandler, &AnimalDyingHandler, &AnimalDeadHandler}};

	// The order matters: the hunter steps first, so touches use the new position and a projectile
	// fired now already flies in this step.
	void FGameplayHandler::Update(FMinigamePhasePair&, HuntingSim& Sim, const HuntingStepInput& Input)
	{
		Sim.Clock += StepSeconds;
		FHuntingEntityStep Ctx{Sim, Input, StepSeconds};
		StepPhaseMachine(Sim.Hunter.Phases, HunterMachine, Sim.Hunter, Ctx);
		const HuntingHunter& Hunter = Sim.Hunter;
		const bool bDieOnTouch = Sim.HasModifier(EContractModifierType::HuntingAnimalsDieOnTouch);
		const bool bManualMeat = Sim.HasModifier(EContractModifierType::HuntingManualMeatCollection);
		for (bool bPrimary : {true, false})
		{
			for (HuntingAnimal& Animal : Sim.Group(bPrimary).Animals)
			{
				const bool bTouching =
				    Within(Animal.X, Animal.Y, Hunter.X, Hunter.Y, Hunter.CollisionRadius + Animal.ObstacleRadius);
				if (bDieOnTouch && bTouching && Animal.IsIn(EHuntingAnimalPhase::Roaming))
				{
					// A request does not have to change the phase at once, so the health check
					// keeps an animal whose last point is already gone from being killed a second
					// time.
					if (Animal.Health != 0)
					{
						Animal.Health = 0;
						Animal.LastHitProjectile = 0;
						Animal.Phases.Request(uint32(EHuntingAnimalPhase::Dying));
					}
					Animal.bMeatCollected = true;
				}
			}
		}
		if (bManualMeat)
		{
			for (bool bPrimary : {true, false})
			{
				for (HuntingAnimal& Animal : Sim.Group(bPrimary).Animals)
				{
					if ((Animal.IsIn(EHuntingAnimalPhase::Dying) || Animal.IsIn(EHuntingAnimalPhase::Dead)) &&
					    !Animal.bMeatCollected &&
					    Within(Animal.X, Animal.Y, Hunter.X, Hunter.Y, Hunter.CollisionRadius + Animal.ObstacleRadius))
					{
						Animal.bMeatCollected = true;
					}
				}
			}
		}
		Sim.StepProjectilesAndAnimals(Input, true);
	}
} // namespace

HuntingSim::HuntingSim(const GameDB& InDb, FEventCallback InCallback, const HuntingSimSettings& InSettings)
    : Db(InDb)
    , Settings(InSettings)
    , Random(InSettings.RandSeed)
    , Callback(std::move(InCallback))
{
	const GlobalHuntingSettingsRow& Global = Db.GlobalHuntingSettings;
	// Both areas are centred on the origin: a width of 40 spans -20 to 20.
	SpawnArea = {-Global.SpawnAreaWidth * 0.5f, -Global.SpawnAreaHeight * 0.5f, Global.SpawnAreaWidth * 0.5f,
	             Global.SpawnAreaHeight * 0.5f};
	PlayArea = {-Global.PlayAreaWidth * 0.5f, -Global.PlayAreaHeight * 0.5f, Global.PlayAreaWidth * 0.5f,
	            Global.PlayAreaHeight * 0.5f};
	Hunter.CollisionRadius = Global.HunterCollisionRadius;
	Hunter.Facing = 3.14159f;
	if (const int32 Distance = ModifierParam(EContractModifierType::HuntingGunfirePushBack, 0, 0); Distance >= 1)
	{
		PushBackDistance = float(Distance);
		// The lookup needs no null check, since a parameter of at least 1 can only have come from
		// a modifier that was found. The second parameter is in milliseconds, so 250 gives 0.25
		// seconds.
		const FActiveContractModifier* PushBack =
		    Settings.ContractConfig.FindModifier(uint32(EContractModifierType::HuntingGunfirePushBack));
		if (PushBack->NumericParams.size() > 1)
		{
			PushBackDuration = float(PushBack->NumericParams[1]) / 1000.0f;
		}
	}
	if (const int32 Percent = ModifierParam(EContractModifierType::HuntingAnimalSpeedPercentage, 0, 0); Percent >= 1)
	{
		SpeedFactor = float(Percent) / 100.0f;
	}
	if (const int32 Percent = ModifierParam(EContractModifierType::HuntingAnimalScalePercentage, 0, 0); Percent >= 1)
	{
		ScaleFactor = float(Percent) / 100.0f;
	}
	const auto& Members = Db.HuntingAnimalsGroupMembers;
	// Relies on the members being sorted by Group: the search finds the first row of the route's
	// group and the loop stops at the first row of another.
	auto It = std::lower_bound(Members.begin(), Members.end(), Settings.RouteAnimalGroup,
	                           [](const HuntingAnimalsGroupMembersRow& Row, uint32 G) { return uint32(Row.Group) < G; });
	for (; It != Members.end() && uint32(It->Group) == Settings.RouteAnimalGroup; ++It)
	{
		// The primary animal is left out so that a secondary spawn cannot pick it. Repeated rows
		// are kept and make their animal more likely.
		if (uint32(It->Animal) != Settings.PrimaryAnimalType)
		{
			SecondaryTypes.push_back(uint32(It->Animal));
		}
	}
	Machine.Handlers = {&SetupHandler, nullptr, &GameplayHandler, nullptr, &PostgameHandler};
}

bool HuntingSim::Step(const HuntingStepInput& Input)
{
	return StepPhaseMachine(Phases, Machine, *this, Input);
}

const HuntingAnimalsRow& HuntingSim::AnimalRow(uint32 Type) const
{
	return RowOr0(Db.HuntingAnimals, Type);
}

const HuntingSkillSettingsRow& HuntingSim::SkillRow() const
{
	return RowOr0(Db.HuntingSkillSettings, Settings.SkillRow);
}

const HuntingSpawningSettingsRow& HuntingSim::SpawningRow(bool bPrimary) const
{
	return RowOr0(Db.HuntingSpawningSettings,
	              bPrimary ? Settings.PrimaryAnimalSpawnRate : Settings.SecondaryAnimalSpawnRate);
}

// A modifier that is not active and one with too few parameters both give Default. Callers that
// pass 0 and test for at least 1 therefore treat the two alike.
int32 HuntingSim::ModifierParam(EContractModifierType Type, size_t Index, int32 Default) const
{
	const FActiveContractModifier* Modifier = Settings.ContractConfig.FindModifier(uint32(Type));
	return Modifier && Index < Modifier->NumericParams.size() ? Modifier->NumericParams[Index] : Default;
}

int32 HuntingSim::GetActiveProjectileCount() const
{
	return int32(std::count_if(Projectiles.begin(), Projectiles.end(),
	                           [](const HuntingProjectile& P) { return P.IsActive(); }));
}

float HuntingSim::SpawnWait(bool bPrimary)
{
	const HuntingSpawningSettingsRow& Row = SpawningRow(bPrimary);
	const int32 Rate = ModifierParam(EContractModifierType::HuntingAnimalSpawnRate, 0, 0);
	const float Factor = Rate >= 1 ? 100.0f / float(Rate) : 1.0f;
	return Factor * (Row.SpawnWaitMin + (Row.SpawnWaitMax - Row.SpawnWaitMin) * Random.NextFloat());
}

// Reuses the first Gone slot or appends a new one. Appending can move the group's animals in
// memory, so no reference to or loop over them may be live across this call.
void HuntingSim::SpawnHuntingAnimal(bool bPrimary, uint32 Type)
{
	HuntingAnimalGroup& Target = Group(bPrimary);
	auto Free = std::find_if(Target.Animals.begin(), Target.Animals.end(),
	                         [](const HuntingAnimal& A) { return A.IsIn(EHuntingAnimalPhase::Gone); });
	// Taken before the append, which invalidates the iterator. If no slot is free, this equals the
	// old size, which is the index the new animal gets.
	size_t Slot = size_t(Free - Target.Animals.begin());
	if (Free == Target.Animals.end())
	{
		Target.Animals.emplace_back();
		Raise({HuntingSimEvent::NewAnimalSlot, bPrimary, int32(Slot)});
	}
	HuntingAnimal& Animal = Target.Animals[Slot];
	const HuntingAnimalsRow& Row = AnimalRow(Type);
	Animal.Type = Type;
	Animal.Phases.Request(uint32(EHuntingAnimalPhase::Roaming));
	Animal.ObstacleRadius = Row.ObstacleCollisionRadius * ScaleFactor;
	Animal.HitRadius = ScaleFactor * Row.CollisionRadius;
	Animal.Health = Row.Health;
	// Edge 0 top, 1 bottom, 2 right, 3 left; the free coordinate anywhere along it.
	const int32 Edge = Random.RandomRange(0, 3);
	const float U = Random.NextFloat();
	if (Edge <= 1)
	{
		Animal.Y = Edge == 0 ? SpawnArea.MaxY : SpawnArea.MinY;
		Animal.X = SpawnArea.MinX * (1.0f - U) + SpawnArea.MaxX * U;
	}
	else
	{
		Animal.X = Edge == 2 ? SpawnArea.MaxX : SpawnArea.MinX;
		Animal.Y = SpawnArea.MinY * (1.0f - U) + SpawnArea.MaxY * U;
	}
	UpdateHitCentre(Animal, *this);
	Raise({HuntingSimEvent::AnimalSpawned, bPrimary, int32(Slot)});
	// Counted straight away so that several spawns in a row respect the limit for the timer below;
	// UpdateGroup later counts afresh.
	++Target.AliveCount;
	const HuntingSpawningSettingsRow& Spawning = SpawningRow(bPrimary);
	// A negative time means that the group is full and no timer runs. UpdateGroup starts a respawn
	// wait when a place becomes free.
	Target.NextSpawnTime =
	    uint32(Target.AliveCount) < uint32(Spawning.MaxAnimals) ? Clock + SpawnWait(bPrimary) : -1.0f;
}

void HuntingSim::FireHuntingProjectile(float X, float Y, float VX, float VY)
{
	auto Free = std::find_if(Projectiles.begin(), Projectiles.end(),
	                         [](const HuntingProjectile& P) { return !P.IsActive(); });
	const size_t Slot = size_t(Free - Projectiles.begin());
	if (Free == Projectiles.end())
	{
		Projectiles.emplace_back();
	}
	HuntingProjectile& Projectile = Projectiles[Slot];
	const GlobalHuntingSettingsRow& Global = Db.GlobalHuntingSettings;
	Projectile.X = X;
	Projectile.Y = Y;
	Projectile.HitX = X + Global.ProjectileCollisionOffsetX;
	Projectile.HitY = Y + Global.ProjectileCollisionOffsetY;
	Projectile.HitRadius = Global.ProjectileCollisionRadius;
	Projectile.VX = VX;
	Projectile.VY = VY;
	Projectile.Heading = std::atan2(VY, VX);
	// Each shot gets a new id even in a reused slot, because animals remember the id that last hit
	// them and ignore it from then on.
	Projectile.Id = ++ProjectileIdCounter;
	Raise({HuntingSimEvent::ProjectileFired, false, int32(Slot)});
	if (HasModifier(EContractModifierType::HuntingAnimalsFleeAfterShot))
	{
		for (bool bPrimary : {true, false})
		{
			for (HuntingAnimal& Animal : Group(bPrimary).Animals)
			{
				if (Animal.Health != 0)
				{
					Animal.Heading = std::atan2(Animal.Y - Hunter.Y, Animal.X - Hunter.X);
				}
			}
		}
	}
}

// Finds the collider with the greatest overlap. Circles that only touch do not count, equal
// overlaps keep the earlier one, and Out is null when the result is false. Out points into
// TerrainColliders, so it must not outlive a change to that list.
bool HuntingSim::DeepestCollider(float X, float Y, float Radius, const HuntingTerrainCollider*& Out) const
{
	float Deepest = 0.0f;
	Out = nullptr;
	for (const HuntingTerrainCollider& Collider : TerrainColliders)
	{
		const float Reach = Radius + Collider.Radius;
		const float Distance = std::sqrt(DistanceSquared(X, Y, Collider.X, Collider.Y));
		const float Penetration = Reach - Distance;
		if (Distance < Reach && Penetration > Deepest)
		{
			Deepest = Penetration;
			Out = &Collider;
		}
	}
	return Out != nullptr;
}

// Leaving one collider can push the hunter into the next, so the deepest overlap is resolved
// again, up to five times to bound the work when wedged. With radius 1 at X = 2 and a collider of
// radius 2 at the origin, the overlap is 1 and X becomes 3.
void HuntingSim::PushHunterOutOfColliders(float& X, float& Y) const
{
	for (int32 Pass = 0; Pass < 5; ++Pass)
	{
		const HuntingTerrainCollider* Collider = nullptr;
		if (!DeepestCollider(X, Y, Hunter.CollisionRadius, Collider))
		{
			break;
		}
		const float DX = X - Collider->X;
		const float DY = Y - Collider->Y;
		const float Distance = std::sqrt(DX * DX + DY * DY);
		const float Penetration = Hunter.CollisionRadius + Collider->Radius - Distance;
		// Standing on the centre itself has no way out; +X is taken.
		const float NX = Distance > 0.0f ? DX / Distance : 1.0f;
		const float NY = Distance > 0.0f ? DY / Distance : 0.0f;
		X += NX * Penetration;
		Y += NY * Penetration;
	}
	// Clamping comes last, so the play area's bounds hold whatever the colliders did.
	X = std::clamp(X, PlayArea.MinX, PlayArea.MaxX);
	Y = std::clamp(Y, PlayArea.MinY, PlayArea.MaxY);
}

void HuntingSim::CollideWithGroup(HuntingProjectile& Projectile, HuntingAnimalGroup& Target, bool& bBounced)
{
	for (HuntingAnimal& Animal : Target.Animals)
	{
		// The id check stops a projectile that flies on through an animal from taking a point of
		// health in every step they overlap.
		if (!Animal.IsIn(EHuntingAnimalPhase::Roaming) || Animal.LastHitProjectile == Projectile.Id ||
		    !Within(Projectile.HitX, Projectile.HitY, Animal.HitX, Animal.HitY, Projectile.HitRadius + Animal.HitRadius))
		{
			continue;
		}
		++Hunter.ShotsHit;
		if (Animal.Health != 0)
		{
			Animal.LastHitProjectile = Projectile.Id;
			if (--Animal.Health == 0)
			{
				Animal.Phases.Request(uint32(EHuntingAnimalPhase::Dying));
			}
		}
		// Tested before piercing, so ricochet wins when both are active. The loop goes on, and the
		// same projectile can hit further animals in this step.
		if (HasModifier(EContractModifierType::HuntingBulletRichochet))
		{
			const float Heading = float(MinigameRand() & 0xFFFFFF) / 16777215.0f * 6.2831855f;
			const float Speed = SkillRow().ProjectileSpeed;
			Projectile.VX = std::cos(Heading) * Speed;
			Projectile.VY = std::sin(Heading) * Speed;
			Projectile.Heading = Heading;
			bBounced = true;
			continue;
		}
		if (HasModifier(EContractModifierType::HuntingPiercingBullets))
		{
			continue;
		}
		// An ordinary bullet stops at the first animal in list order, not the nearest one, and
		// stays where it hit.
		Projectile.VX = 0.0f;
		Projectile.VY = 0.0f;
		return;
	}
}

void HuntingSim::StepProjectilesAndAnimals(const HuntingStepInput& Input, bool bSpawning)
{
	const GlobalHuntingSettingsRow& Global = Db.GlobalHuntingSettings;
	// Clears the velocity and parks the projectile far outside the field; its slot can then be
	// reused.
	const auto Deactivate = [&Global](HuntingProjectile& Projectile) {
		Projectile.VX = 0.0f;
		Projectile.VY = 0.0f;
		Projectile.X = 1e10f;
		Projectile.Y = 1e10f;
		Projectile.HitX = Projectile.X + Global.ProjectileCollisionOffsetX;
		Projectile.HitY = Projectile.Y + Global.ProjectileCollisionOffsetY;
	};
	const bool bImmune = HasModifier(EContractModifierType::HuntingAnimalsImmuneToBullets);
	const bool bRicochet = HasModifier(EContractModifierType::HuntingBulletRichochet);
	const float RicochetReach = float(ModifierParam(EContractModifierType::HuntingBulletRichochet, 0, 0));
	for (HuntingProjectile& Projectile : Projectiles)
	{
		if (!Projectile.IsActive())
		{
			continue;
		}
		Projectile.X += Projectile.VX * StepSeconds;
		Projectile.Y += Projectile.VY * StepSeconds;
		Projectile.HitX = Projectile.X + Global.ProjectileCollisionOffsetX;
		Projectile.HitY = Projectile.Y + Global.ProjectileCollisionOffsetY;
		bool bBounced = false;
		if (!bImmune)
		{
			CollideWithGroup(Projectile, Primary, bBounced);
			// A bullet spent on a primary animal must not also hit a secondary one.
			if (Projectile.IsActive())
			{
				CollideWithGroup(Projectile, Secondary, bBounced);
			}
		}
		// A bullet that has bounced in this step is removed if it is close to the hunter; the
		// modifier's first parameter widens that distance.
		if (bRicochet && bBounced && Projectile.IsActive() &&
		    Within(Projectile.HitX, Projectile.HitY, Hunter.X, Hunter.Y,
		           RicochetReach + Hunter.CollisionRadius + Projectile.HitRadius))
		{
			Deactivate(Projectile);
		}
		// Both the position and the offset hit centre must be outside, so a projectile whose hit
		// circle is still centred in the field flies on.
		if (Projectile.IsActive() && !SpawnArea.Contains(Projectile.X, Projectile.Y) &&
		    !SpawnArea.Contains(Projectile.HitX, Projectile.HitY))
		{
			// One projectile leaving the field does not hold the others back for this step.
			Deactivate(Projectile);
		}
	}
	// Animals move after the projectiles, so hits are tested against their positions from the
	// previous step, and a killing hit reaches the animal's phase machine within the same step.
	UpdateGroup(true, Input, bSpawning);
	UpdateGroup(false, Input, bSpawning);
}

void HuntingSim::UpdateGroup(bool bPrimary, const HuntingStepInput& Input, bool bSpawning)
{
	HuntingAnimalGroup& Target = Group(bPrimary);
	// Spawning comes before the loop below because it may reallocate the animals. Neither 0 nor a
	// negative time counts as a running timer.
	if (bSpawning && Target.NextSpawnTime > 0.0f && Target.NextSpawnTime < Clock)
	{
		if (bPrimary)
		{
			SpawnHuntingAnimal(true, Settings.PrimaryAnimalType);
		}
		else if (!SecondaryTypes.empty())
		{
			const int32 Pick = Random.RandomRange(0, int32(SecondaryTypes.size()) - 1);
			SpawnHuntingAnimal(false, SecondaryTypes[size_t(Pick)]);
		}
	}
	// Recounted from the phases after each animal's step, so deaths and departures free their
	// places without separate bookkeeping.
	Target.AliveCount = 0;
	FHuntingEntityStep Ctx{*this, Input, StepSeconds};
	for (HuntingAnimal& Animal : Target.Animals)
	{
		StepPhaseMachine(Animal.Phases, AnimalMachine, Animal, Ctx);
		if (Animal.IsIn(EHuntingAnimalPhase::Roaming))
		{
			++Target.AliveCount;
		}
	}
	const HuntingSpawningSettingsRow& Row = SpawningRow(bPrimary);
	// Starts one wait when a full group has lost an animal. With a range of 3 to 5 seconds, a draw
	// of 0.25 gives 3.5. The draw is taken only here, so the timer is not drawn anew in later
	// steps.
	if (bSpawning && Target.NextSpawnTime < 0.0f && uint32(Target.AliveCount) < uint32(Row.MaxAnimals))
	{
		Target.NextSpawnTime = Clock + Row.RespawnWaitMin + (Row.RespawnWaitMax - Row.RespawnWaitMin) * Random.NextFloat();
	}
}


// Folds the changing state into one value for comparing runs with the same settings, which are not
// hashed themselves. The order of the calls and slots matters, so adding, removing or moving a
// field changes the result.
uint64 HashHuntingState(const HuntingSim& Sim)
{
	FStateHash Hash;
	Hash(Sim.Phases.Requested), Hash(Sim.Phases.Current), Hash(Sim.Clock);
	const HuntingHunter& H = Sim.Hunter;
	Hash(H.X), Hash(H.Y), Hash(H.Facing), Hash(H.Phases.Current), Hash(H.PhaseTime), Hash(H.TimeMoving);
	Hash(H.ShotsFired), Hash(H.ShotsHit), Hash(H.ReloadEndTime);
	for (const HuntingAnimalGroup* Group : {&Sim.Primary, &Sim.Secondary})
	{
		Hash(Group->NextSpawnTime), Hash(Group->AliveCount);
		for (const HuntingAnimal& A : Group->Animals)
		{
			Hash(A.X), Hash(A.Y), Hash(A.Heading), Hash(A.Phases.Requested), Hash(A.Phases.Current);
			Hash(A.PhaseTime), Hash(A.Type), Hash(A.Health), Hash(A.LastHitProjectile), Hash(A.Fade);
			Hash(A.bMeatCollected);
		}
	}
	Hash(Sim.ProjectileIdCounter);
	for (const HuntingProjectile& P : Sim.Projectiles)
	{
		Hash(P.X), Hash(P.Y), Hash(P.VX), Hash(P.VY), Hash(P.Id);
	}
	// Including the generator's state tells apart two runs that look alike now but would draw
	// different numbers next.
	Hash(Sim.Random.Q), Hash(Sim.Random.Carry), Hash(Sim.Random.Index);
	return Hash.Value;
}
