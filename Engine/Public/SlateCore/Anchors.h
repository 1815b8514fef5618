#pragma once

// Where a canvas child is pinned, as fractions of the canvas size: equal minimum and maximum pin a point, different
// ones stretch the child between them.

#include "Math/Vector2D.h"

struct FAnchors
{
	FVector2D Minimum;
	FVector2D Maximum;

	constexpr FAnchors() = default;
	constexpr FAnchors(float Uniform)
	    : Minimum(Uniform, Uniform)
	    , Maximum(Uniform, Uniform)
	{
	}
	constexpr FAnchors(float X, float Y)
	    : Minimum(X, Y)
	    , Maximum(X, Y)
	{
	}
	constexpr FAnchors(float MinX, float MinY, float MaxX, float MaxY)
	    : Minimum(MinX, MinY)
	    , Maximum(MaxX, MaxY)
	{
	}
	constexpr bool IsStretchedHorizontal() const { return Minimum.X != Maximum.X; }
	constexpr bool IsStretchedVertical() const { return Minimum.Y != Maximum.Y; }
	constexpr bool operator==(const FAnchors& O) const { return Minimum == O.Minimum && Maximum == O.Maximum; }
};
