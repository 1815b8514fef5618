#pragma once

// The easing curves as plain single-precision functions of the alpha t. Nothing is clamped: values outside 0..1 go
// through the same formulas, and only the step curve maps them to its end values. Each function with a type takes
// EaseIn 0, EaseOut 1 and EaseInOut 2; any other type returns t unchanged. A t of 0.5 (or a NaN) takes the second
// half of an in-out curve.

#include "Core/CoreTypes.h"

namespace VellmarkEasing
{
	enum : uint8
	{
		EaseIn = 0,
		EaseOut = 1,
		EaseInOut = 2,
	};

	float Exponential(uint8 Type, float T, float Exponent);
	float Sinusoidal(uint8 Type, float T);
	float Circular(uint8 Type, float T);
	float Back(uint8 Type, float T, float Amplitude);
	float Bounce(uint8 Type, float T);
	// PhaseShift comes from ElasticPhaseShift(Amplitude, Frequency).
	float Elastic(uint8 Type, float T, float Amplitude, float Frequency, float PhaseShift);
	// Frequency is the period of the oscillation; 1 / Amplitude is limited to -1..1 before its arcsine.
	float ElasticPhaseShift(float Amplitude, float Frequency);
	// Steps values 0, 1/(n-1), ..., 1, each for 1/n of the range; fewer than 2 steps give 0.
	float Step(int32 Steps, float T);
}
