/*
 * Computes a level that rises, falls or holds, a block at a time. A phase moves by Slope per
 * frame, and the shape turns it into a level that StartValue, EndValue and Offset place. Shape
 * must be set before SetRising or SetFalling picks the first phase, and Length before GetSlope;
 * the caller stores that slope in Slope, which RenderRamp and StepPhase only read. NextWindow
 * tells which frames of the ramp the next block covers.
 */
#include "mixer/Fade.h"

#include "BankKeys.h"
#include "mixer/Curve.h"

#include <algorithm>
#include <cmath>

namespace aumbra
{
	namespace
	{
		constexpr float Pi = 3.14159265358979323846f;
		constexpr float HalfPi = Pi / 2.0f;
		constexpr float ExponentialEnd = 5.0f;
		constexpr float E = 2.7182817f;

		float Clamp01(float Value)
		{
			return std::clamp(Value, 0.0f, 1.0f);
		}

		// The shape's phase range; false for a name outside the four shapes.
		bool PhaseRange(uint32_t Shape, float& OutLow, float& OutHigh)
		{
			switch (Shape)
			{
			case Key::ShapeLinear:
				OutLow = 0.0f;
				OutHigh = 1.0f;
				return true;
			case Key::FadeExponential:
				OutLow = 0.0f;
				OutHigh = ExponentialEnd;
				return true;
			case Key::FadeSine:
				OutLow = -HalfPi;
				OutHigh = HalfPi;
				return true;
			case Key::FadeQuarterSine:
				OutLow = 0.0f;
				OutHigh = HalfPi;
				return true;
			default:
				return false;
			}
		}

		float Factor(uint32_t Shape, float Phase)
		{
			switch (Shape)
			{
			case Key::FadeExponential:
				if (Phase <= 0.0f)
				{
					return 1.0f;
				}
				// e^-5 is still about 0.007, so the end of the range is forced to 0 and a fade-out
				// meets its target.
				if (Phase >= ExponentialEnd)
				{
					return 0.0f;
				}
				return std::pow(E, -Phase);
			case Key::FadeSine:
				return (SignedSine(Phase) + 1.0f) * 0.5f;
			case Key::FadeQuarterSine:
				return QuarterSine(Phase);
			default:
				return 0.0f;
			}
		}
	} // namespace

	bool Fade::HasKnownShape() const
	{
		float Low = 0.0f;
		float High = 0.0f;
		return PhaseRange(Shape, Low, High);
	}

	float Fade::GetValueAt(float AtPhase) const
	{
		if (State == FadeSteady)
		{
			return StartValue;
		}
		switch (Shape)
		{
		case Key::ShapeLinear:
			return Clamp01(AtPhase + Offset);
		case Key::FadeExponential:
		case Key::FadeSine:
		case Key::FadeQuarterSine:
		{
			// The factor places the level between the two ends: falling from 0.8 to 0.2, a factor
			// of 0.5 gives 0.2 + 0.6 * 0.5 = 0.5.
			const float Lower = std::min(StartValue, EndValue);
			return Clamp01(Offset + Lower + std::fabs(EndValue - StartValue) * Factor(Shape, AtPhase));
		}
		default:
			return Clamp01(Offset);
		}
	}

	float Fade::GetValue() const
	{
		return GetValueAt(Phase);
	}

	// A rising fade holds its height in EndValue, so the level it left from must be added back.
	float Fade::GetTargetValue() const
	{
		return State == FadeRising ? std::min(Offset + EndValue, 1.0f) : EndValue;
	}

	float Fade::GetSlope() const
	{
		if (State == FadeSteady)
		{
			return 0.0f;
		}
		// A ramp of no frames reaches its end in its one step instead of dividing by zero.
		const float Frames = static_cast<float>(std::max(Length, 1));
		const bool bRising = State == FadeRising;
		switch (Shape)
		{
		case Key::ShapeLinear:
			return (EndValue - StartValue) / Frames;
		case Key::FadeExponential:
			// The exponential factor shrinks as the phase grows, so a rise walks the phase down
			// from 5 to 0.
			return (bRising ? -ExponentialEnd : ExponentialEnd) / Frames;
		case Key::FadeSine:
			return (bRising ? Pi : -Pi) / Frames;
		case Key::FadeQuarterSine:
			return (bRising ? HalfPi : -HalfPi) / Frames;
		default:
			return 0.0f;
		}
	}

	// Offset carries the level the rise begins at, and the ramp covers only the difference: 0.2 to
	// 0.8 gives Offset 0.2 and EndValue 0.6. An unknown shape leaves Phase as it was.
	void Fade::SetRising(float Current, float Target)
	{
		State = FadeRising;
		StartValue = 0.0f;
		Offset = Current;
		EndValue = Target - Current;
		switch (Shape)
		{
		case Key::ShapeLinear:
			Phase = 0.0f;
			break;
		case Key::FadeExponential:
			Phase = ExponentialEnd;
			break;
		case Key::FadeSine:
			Phase = -HalfPi;
			break;
		case Key::FadeQuarterSine:
			Phase = 0.0f;
			break;
		default:
			break;
		}
	}

	void Fade::SetFalling(float Current, float Target)
	{
		State = FadeFalling;
		StartValue = Current;
		Offset = 0.0f;
		EndValue = Target;
		switch (Shape)
		{
		case Key::ShapeLinear:
			// With no offset, the linear phase is the level itself and runs down to Target.
			Phase = Current;
			break;
		case Key::FadeExponential:
			Phase = 0.0f;
			break;
		case Key::FadeSine:
			Phase = HalfPi;
			break;
		case Key::FadeQuarterSine:
			Phase = HalfPi;
			break;
		default:
			break;
		}
	}

	void Fade::SetSteady(float Level)
	{
		State = FadeSteady;
		StartValue = EndValue = Phase = Level;
		Offset = 0.0f;
	}

	// A WindowBegin of -1 marks a ramp not yet begun. For 1200 frames, blocks of 512 and a Lead of
	// 0, the windows are 0-511, 512-1023 and 1024-1199. The fourth call returns false with
	// WindowBegin already past the end, so the caller must set a window itself.
	bool Fade::NextWindow(uint32_t FramesPerUpdate)
	{
		const int32_t Block = static_cast<int32_t>(FramesPerUpdate);
		WindowBegin = WindowBegin == -1 ? StartFrame : WindowEnd + 1;
		if (WindowBegin > EndFrame)
		{
			return false;
		}
		// Lead shortens the first window only; later ones take a whole block or what is left.
		WindowEnd = WindowEnd == -1 ? std::min(EndFrame, WindowBegin + Block - Lead - 1)
		                            : std::min(EndFrame, WindowEnd + Block);
		return true;
	}

	void Fade::RenderRamp(float* Out, int64_t Count)
	{
		float Low = 0.0f;
		float High = 0.0f;
		if (State == FadeSteady || !PhaseRange(Shape, Low, High))
		{
			std::fill(Out, Out + Count, GetValue());
			return;
		}
		// The shape is chosen once per block, not per frame; the levels are those of GetValueAt.
		float At = Phase;
		const float Lower = std::min(StartValue, EndValue);
		const float Span = std::fabs(EndValue - StartValue);
		const auto Render = [&](auto FactorAt)
		{
			for (int64_t Frame = 0; Frame < Count; ++Frame)
			{
				// The phase moves before the level is written, so the last frame meets the target:
				// a linear rise from 0 to 1 over four frames gives 0.25, 0.5, 0.75, 1.
				At = std::clamp(At + Slope, Low, High);
				Out[Frame] = Clamp01(Offset + Lower + Span * FactorAt(At));
			}
		};
		switch (Shape)
		{
		case Key::ShapeLinear:
			for (int64_t Frame = 0; Frame < Count; ++Frame)
			{
				At = std::clamp(At + Slope, Low, High);
				Out[Frame] = Clamp01(At + Offset);
			}
			break;
		case Key::FadeExponential:
			Render([](float P) { return Factor(Key::FadeExponential, P); });
			break;
		case Key::FadeSine:
			Render([](float P) { return (SignedSine(P) + 1.0f) * 0.5f; });
			break;
		default:
			Render([](float P) { return QuarterSine(P); });
			break;
		}
		// Written back so that the next block goes on where this one ended.
		Phase = At;
	}

	// Moves the phase as one frame of RenderRamp would, without writing a level.
	void Fade::StepPhase()
	{
		float Low = 0.0f;
		float High = 0.0f;
		if (PhaseRange(Shape, Low, High))
		{
			Phase = std::clamp(Phase + Slope, Low, High);
		}
	}
} // namespace aumbra
