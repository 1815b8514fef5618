#pragma once

// An axis-aligned 2-D box. A default box is empty and not valid; one made from two corners is valid, even when the
// corners meet (a box of zero size).

#include "Math/Vector2D.h"

struct FBox2D
{
	FVector2D Min;
	FVector2D Max;
	bool bIsValid = false;

	constexpr FBox2D() = default;
	constexpr FBox2D(const FVector2D& InMin, const FVector2D& InMax)
	    : Min(InMin)
	    , Max(InMax)
	    , bIsValid(true)
	{
	}

	constexpr FVector2D GetSize() const { return Max - Min; }
	constexpr bool operator==(const FBox2D& Other) const
	{
		return Min == Other.Min && Max == Other.Max && bIsValid == Other.bIsValid;
	}
};
