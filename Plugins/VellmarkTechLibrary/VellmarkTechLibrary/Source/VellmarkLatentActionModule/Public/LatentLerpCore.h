#pragma once

// The decision a latent lerp takes at each update, apart from the objects it writes: one else-if chain, first match
// wins. The order matters: a zero duration finishes before anything else, a run's first update fires Then before a
// pause is looked at, and termination wins over a pause. (Once terminated, the action itself writes and fires
// nothing, whichever step this chooses.)

namespace VellmarkLatent
{
	enum class ELerpStep
	{
		// Duration exactly 0: the run finishes, firing Complete once.
		FinishZeroDuration,
		// The first update of a run: fires Then.
		Then,
		// Terminated: the action goes without firing.
		Remove,
		// Paused: nothing happens and the time stands still.
		Paused,
		// The elapsed time has reached the duration: fires Complete and the run finishes.
		Complete,
		// The time advances and the curve is sampled: fires Update.
		Update,
	};

	inline ELerpStep ChooseLerpStep(float Duration, bool bFirstUpdate, bool bTerminate, bool bPaused, float ElapsedTime)
	{
		if (Duration == 0.0f)
		{
			return ELerpStep::FinishZeroDuration;
		}
		else if (bFirstUpdate)
		{
			return ELerpStep::Then;
		}
		else if (bTerminate)
		{
			return ELerpStep::Remove;
		}
		else if (bPaused)
		{
			return ELerpStep::Paused;
		}
		else if (ElapsedTime >= Duration)
		{
			return ELerpStep::Complete;
		}
		return ELerpStep::Update;
	}
}
