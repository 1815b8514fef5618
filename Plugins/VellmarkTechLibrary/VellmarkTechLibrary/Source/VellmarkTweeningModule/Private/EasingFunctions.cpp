#include "EasingFunctions.h"

#include <cmath>

namespace VellmarkEasing
{
	namespace
	{
		constexpr float HalfPi = 1.5707964f;
		constexpr float TwoPi = 6.2831855f;

		// The bounce-out shape; a value at a bound falls to the next piece.
		float BounceOut(float X)
		{
			if (X < 0.36363637f)
			{
				return 7.5625f * X * X;
			}
			if (X < 0.72727275f)
			{
				const float D = X - 0.54545456f;
				return 7.5625f * D * D + 0.75f;
			}
			if (X < 0.90909094f)
			{
				const float D = X - 0.8181818f;
				return 7.5625f * D * D + 0.9375f;
			}
			const float D = X - 0.95454544f;
			return 7.5625f * D * D + 0.984375f;
		}
	} // namespace

	float Exponential(uint8 Type, float T, float Exponent)
	{
		switch (Type)
		{
		case EaseIn:
			return powf(T, Exponent);
		case EaseOut:
			return 1.0f - powf(1.0f - T, Exponent);
		case EaseInOut:
			if (T < 0.5f)
			{
				return 0.5f * powf(2.0f * T, Exponent);
			}
			return 0.5f * (1.0f - powf(1.0f - (2.0f * T - 1.0f), Exponent)) + 0.5f;
		default:
			return T;
		}
	}

	float Sinusoidal(uint8 Type, float T)
	{
		switch (Type)
		{
		case EaseIn:
			return 1.0f - cosf(HalfPi * T);
		case EaseOut:
			return sinf(HalfPi * T);
		case EaseInOut:
			if (T < 0.5f)
			{
				return 0.5f * (1.0f - cosf(HalfPi * (2.0f * T)));
			}
			return 0.5f * sinf(HalfPi * (2.0f * T - 1.0f)) + 0.5f;
		default:
			return T;
		}
	}

	float Circular(uint8 Type, float T)
	{
		switch (Type)
		{
		case EaseIn:
			return 1.0f - sqrtf(1.0f - T * T);
		case EaseOut:
		{
			const float U = T - 1.0f;
			return sqrtf(1.0f - U * U);
		}
		case EaseInOut:
			if (T < 0.5f)
			{
				const float C = 2.0f * T;
				return 0.5f * (1.0f - sqrtf(1.0f - C * C));
			}
			else
			{
				const float C = 2.0f * T - 2.0f;
				return 0.5f * sqrtf(1.0f - C * C) + 0.5f;
			}
		default:
			return T;
		}
	}

	float Back(uint8 Type, float T, float Amplitude)
	{
		switch (Type)
		{
		case EaseIn:
			return T * T * ((Amplitude + 1.0f) * T - Amplitude);
		case EaseOut:
		{
			const float U = T - 1.0f;
			return U * U * ((Amplitude + 1.0f) * U + Amplitude) + 1.0f;
		}
		case EaseInOut:
		{
			// The usual in-out back with the overshoot 1.525 x amplitude, halved.
			const float C = 2.0f * T;
			if (C < 1.0f)
			{
				return 0.7625f * C * C * (C * (Amplitude + 0.6557377f) - Amplitude);
			}
			const float D = C - 2.0f;
			return 0.7625f * D * D * (D * (Amplitude + 0.6557377f) + Amplitude) + 1.0f;
		}
		default:
			return T;
		}
	}

	float Bounce(uint8 Type, float T)
	{
		switch (Type)
		{
		case EaseIn:
			return 1.0f - BounceOut(1.0f - T);
		case EaseOut:
			return BounceOut(T);
		case EaseInOut:
			if (T < 0.5f)
			{
				return 0.5f * (1.0f - BounceOut(1.0f - 2.0f * T));
			}
			return 0.5f * BounceOut(2.0f * T - 1.0f) + 0.5f;
		default:
			return T;
		}
	}

	float ElasticPhaseShift(float Amplitude, float Frequency)
	{
		float K = 1.0f / Amplitude;
		// An amplitude below 1 (or 0) gives a quarter period.
		if (K > 1.0f)
		{
			K = 1.0f;
		}
		else if (K < -1.0f)
		{
			K = -1.0f;
		}
		return Frequency / TwoPi * asinf(K);
	}

	float Elastic(uint8 Type, float T, float Amplitude, float Frequency, float PhaseShift)
	{
		switch (Type)
		{
		case EaseIn:
		{
			const float U = T - 1.0f;
			return -Amplitude * exp2f(10.0f * U) * sinf((U - PhaseShift) * TwoPi / Frequency);
		}
		case EaseOut:
			return Amplitude * exp2f(-10.0f * T) * sinf((T - PhaseShift) * TwoPi / Frequency) + 1.0f;
		case EaseInOut:
		{
			const float E = 2.0f * T - 1.0f;
			if (2.0f * T < 1.0f)
			{
				return -0.5f * Amplitude * exp2f(10.0f * E) * sinf((E - PhaseShift) * TwoPi / Frequency);
			}
			return 0.5f * Amplitude * exp2f(-10.0f * E) * sinf((E - PhaseShift) * TwoPi / Frequency) + 1.0f;
		}
		default:
			return T;
		}
	}

	float Step(int32 Steps, float T)
	{
		if (Steps < 2 || T <= 0.0f)
		{
			return 0.0f;
		}
		if (T >= 1.0f)
		{
			return 1.0f;
		}
		return floorf(static_cast<float>(Steps) * T) / static_cast<float>(Steps - 1);
	}
}
