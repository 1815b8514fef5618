#pragma once

// A level change rendered sample by sample: a level that moves from its current value towards a target along a
// named shape over a number of frames. The owner moves the fade's window one block per render pass and asks a
// PooledBuffer to write that block's levels.

#include "BankKeys.h"

#include <cstdint>

namespace aumbra
{
	enum FadeState : int32_t
	{
		FadeRising = 0,
		FadeFalling = 1,
		FadeSteady = 2,
	};

	struct Fade
	{
		int32_t State = FadeSteady;
		// One of the four fade shape names; any other name leaves the level at the offset.
		uint32_t Shape = Key::ShapeLinear;
		// The rate the frame counts refer to, carried from fade requests; the ramp does not read it.
		uint32_t Rate = 44100;
		int32_t Length = 0;
		// Frames of the first block before the ramp begins.
		int32_t Lead = 0;
		int32_t StartFrame = -1;
		int32_t EndFrame = -1;
		int32_t WindowBegin = -1;
		int32_t WindowEnd = -1;
		float StartValue = 1.0f;
		float EndValue = 1.0f;
		float Offset = 0.0f;
		float Phase = 0.0f;
		float Slope = 0.0f;

		// The level at the current phase.
		float GetValue() const;
		// The level at a given phase of this fade's set-up.
		float GetValueAt(float AtPhase) const;
		float GetTargetValue() const;
		// The phase step per frame for the shape and direction; 0 when steady or for an unknown shape.
		float GetSlope() const;
		void SetRising(float Current, float Target);
		void SetFalling(float Current, float Target);
		void SetSteady(float Level);
		// Moves the window over the next block; false once the ramp's frames are all behind.
		bool NextWindow(uint32_t FramesPerUpdate);

		// Whether the shape is one of the four fade shapes.
		bool HasKnownShape() const;
		// One phase step, clamped into the shape's range.
		void StepPhase();
		// Count ramp frames: a phase step, then the level at that phase, for each.
		void RenderRamp(float* Out, int64_t Count);
	};
} // namespace aumbra
