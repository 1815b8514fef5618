#pragma once

// Start + (end - start) x alpha, one float component at a time and unclamped. A widget transform's angle is a plain
// float here too: 350 to 10 passes through 180.

#include "Math/Color.h"
#include "Math/Vector2D.h"
#include "SlateCore/Anchors.h"
#include "SlateCore/SlateTypes.h"
#include "UMG/WidgetTransform.h"

namespace VellmarkTween
{
	inline float Interpolate(float From, float To, float Alpha)
	{
		return From + (To - From) * Alpha;
	}
	inline FVector2D Interpolate(const FVector2D& From, const FVector2D& To, float Alpha)
	{
		return {Interpolate(From.X, To.X, Alpha), Interpolate(From.Y, To.Y, Alpha)};
	}
	inline FAnchors Interpolate(const FAnchors& From, const FAnchors& To, float Alpha)
	{
		FAnchors Result;
		Result.Minimum = Interpolate(From.Minimum, To.Minimum, Alpha);
		Result.Maximum = Interpolate(From.Maximum, To.Maximum, Alpha);
		return Result;
	}
	inline FMargin Interpolate(const FMargin& From, const FMargin& To, float Alpha)
	{
		FMargin Result;
		Result.Left = Interpolate(From.Left, To.Left, Alpha);
		Result.Top = Interpolate(From.Top, To.Top, Alpha);
		Result.Right = Interpolate(From.Right, To.Right, Alpha);
		Result.Bottom = Interpolate(From.Bottom, To.Bottom, Alpha);
		return Result;
	}
	inline FLinearColor Interpolate(const FLinearColor& From, const FLinearColor& To, float Alpha)
	{
		return {Interpolate(From.R, To.R, Alpha), Interpolate(From.G, To.G, Alpha), Interpolate(From.B, To.B, Alpha),
		        Interpolate(From.A, To.A, Alpha)};
	}
	inline FWidgetTransform Interpolate(const FWidgetTransform& From, const FWidgetTransform& To, float Alpha)
	{
		FWidgetTransform Result;
		Result.Translation = Interpolate(From.Translation, To.Translation, Alpha);
		Result.Scale = Interpolate(From.Scale, To.Scale, Alpha);
		Result.Shear = Interpolate(From.Shear, To.Shear, Alpha);
		Result.Angle = Interpolate(From.Angle, To.Angle, Alpha);
		return Result;
	}
}
