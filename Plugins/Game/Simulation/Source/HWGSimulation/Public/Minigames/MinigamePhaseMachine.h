#pragma once

// The phase machine that drives the minigame simulations and their entities: a requested and a current phase, and a
// handler per phase that is told when its phase is entered, left and stepped. Requests made by anyone take effect at
// the machine's next step.

#include "Core/CoreTypes.h"

#include <vector>

/** Phases of both minigame simulations. */
enum class EMinigamePhase : uint32
{
	Setup = 0,
	Pregame = 1,
	Gameplay = 2,
	Paused = 3,
	Postgame = 4,
};

/** The current phase of a machine that has not stepped yet. */
inline constexpr uint32 NoMinigamePhase = 0xFFFFFFFFu;

/** Phase changes one step makes at most; a request left over waits for the next step. */
inline constexpr int32 MaxPhaseChangesPerStep = 16;

struct FMinigamePhasePair
{
	uint32 Requested = 0;
	uint32 Current = NoMinigamePhase;

	void Request(uint32 Phase) { Requested = Phase; }
	void Request(EMinigamePhase Phase) { Requested = uint32(Phase); }
	bool IsIn(EMinigamePhase Phase) const { return Current == uint32(Phase); }
};

// The content's phase requests of a minigame simulation; each acts only from the phase it leaves, and not at all
// without a simulation (null).
inline void RequestGameplayAfterPregame(FMinigamePhasePair* Phases)
{
	if (Phases && Phases->IsIn(EMinigamePhase::Pregame))
	{
		Phases->Request(EMinigamePhase::Gameplay);
	}
}
/** Gameplay to Paused, or Paused back to Gameplay. */
inline void RequestPauseChange(FMinigamePhasePair* Phases, bool bPause)
{
	const EMinigamePhase From = bPause ? EMinigamePhase::Gameplay : EMinigamePhase::Paused;
	if (Phases && Phases->IsIn(From))
	{
		Phases->Request(bPause ? EMinigamePhase::Paused : EMinigamePhase::Gameplay);
	}
}
/** Postgame, from any phase. */
inline void RequestPostgame(FMinigamePhasePair* Phases)
{
	if (Phases)
	{
		Phases->Request(EMinigamePhase::Postgame);
	}
}

/** What a phase does; every part is optional. Owner is what the machine moves, Context the step's input. */
template <typename TOwner, typename TContext>
class MinigamePhaseHandler
{
public:
	virtual ~MinigamePhaseHandler() = default;
	virtual void Enter(FMinigamePhasePair& Phases, TOwner& Owner, const TContext& Context)
	{
		(void)Phases, (void)Owner, (void)Context;
	}
	virtual void Exit(FMinigamePhasePair& Phases, TOwner& Owner, const TContext& Context)
	{
		(void)Phases, (void)Owner, (void)Context;
	}
	virtual void Update(FMinigamePhasePair& Phases, TOwner& Owner, const TContext& Context)
	{
		(void)Phases, (void)Owner, (void)Context;
	}
};

/** The handlers by phase number; an empty entry, or a phase past the end, has none. */
template <typename TOwner, typename TContext>
struct MinigamePhaseMachine
{
	using FHandler = MinigamePhaseHandler<TOwner, TContext>;

	std::vector<FHandler*> Handlers;

	FHandler* Find(uint32 Phase) const { return Phase < Handlers.size() ? Handlers[Phase] : nullptr; }
};

/**
 * One step of Phases: leave the current phase for the requested one while they differ, then update the current
 * phase, and again while an update asked for another. Handlers that keep asking for each other end the step after
 * MaxPhaseChangesPerStep changes, so content data cannot stall a frame. True while the phase is not Postgame.
 */
template <typename TOwner, typename TContext>
bool StepPhaseMachine(FMinigamePhasePair& Phases, const MinigamePhaseMachine<TOwner, TContext>& Machine, TOwner& Owner,
                      const TContext& Context)
{
	for (int32 Changes = 0;;)
	{
		if (Phases.Current != Phases.Requested)
		{
			if (auto* Leaving = Machine.Find(Phases.Current))
			{
				Leaving->Exit(Phases, Owner, Context);
			}
			Phases.Current = Phases.Requested;
			if (auto* Entering = Machine.Find(Phases.Current))
			{
				Entering->Enter(Phases, Owner, Context);
			}
			++Changes;
		}
		if (auto* Current = Machine.Find(Phases.Current))
		{
			Current->Update(Phases, Owner, Context);
		}
		if (Phases.Requested == Phases.Current || Changes >= MaxPhaseChangesPerStep)
		{
			break;
		}
	}
	return Phases.Current != uint32(EMinigamePhase::Postgame);
}

/** The fixed step of the minigame simulations: 1/30 s (0.033333335 as a float). */
inline constexpr float MinigameStepSeconds = 1.0f / 30.0f;
