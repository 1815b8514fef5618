/*
 * Provides small value types whose arithmetic returns new values, with += as the one operator that
 * changes its operand. Float vectors carry the layout maths, while integer points compare exactly
 * and also serve as the corners and size of a rectangle.
 */
#pragma once

// Plain 2-D value types: float vectors for layout and integer points for pixel sizes.

#include "Core/CoreTypes.h"

#include <cmath>

struct FVector2D
{
	float X = 0.0f;
	float Y = 0.0f;

	constexpr FVector2D() = default;
	constexpr FVector2D(float InX, float InY)
	    : X(InX)
	    , Y(InY)
	{
	}

	static constexpr FVector2D ZeroVector() { return {0.0f, 0.0f}; }
	static constexpr FVector2D UnitVector() { return {1.0f, 1.0f}; }

	constexpr FVector2D operator+(const FVector2D& Other) const { return {X + Other.X, Y + Other.Y}; }
	constexpr FVector2D operator-(const FVector2D& Other) const { return {X - Other.X, Y - Other.Y}; }
	// Multiplies axis by axis, not as a dot product: (2, 3) * (4, 5) gives (8, 15).
	constexpr FVector2D operator*(const FVector2D& Other) const { return {X * Other.X, Y * Other.Y}; }
	// No check for zero: a zero divisor on either axis yields infinity or NaN there.
	constexpr FVector2D operator/(const FVector2D& Other) const { return {X / Other.X, Y / Other.Y}; }
	constexpr FVector2D operator*(float Scale) const { return {X * Scale, Y * Scale}; }
	constexpr FVector2D operator/(float Scale) const { return {X / Scale, Y / Scale}; }
	constexpr FVector2D operator-() const { return {-X, -Y}; }
	FVector2D& operator+=(const FVector2D& Other)
	{
		X += Other.X;
		Y += Other.Y;
		return *this;
	}
	// Exact comparison without tolerance, so values that differ only by rounding are unequal, and
	// a NaN makes a vector unequal even to itself.
	constexpr bool operator==(const FVector2D& Other) const { return X == Other.X && Y == Other.Y; }
	constexpr bool operator!=(const FVector2D& Other) const { return !(*this == Other); }

	float Size() const { return std::sqrt(X * X + Y * Y); }
	// The component along an axis: 0 is X, 1 is Y.
	float& Component(int32 Axis) { return Axis == 0 ? X : Y; }
	// Every axis other than 0 reads Y; the index is not range-checked.
	float Component(int32 Axis) const { return Axis == 0 ? X : Y; }
	// Takes the larger value per axis, so the result may equal neither input: (3, 1) and (2, 5)
	// give (3, 5).
	static FVector2D Max(const FVector2D& A, const FVector2D& B)
	{
		return {A.X > B.X ? A.X : B.X, A.Y > B.Y ? A.Y : B.Y};
	}
};

constexpr FVector2D operator*(float Scale, const FVector2D& Vector)
{
	return Vector * Scale;
}

struct FIntPoint
{
	int32 X = 0;
	int32 Y = 0;

	constexpr FIntPoint() = default;
	constexpr FIntPoint(int32 InX, int32 InY)
	    : X(InX)
	    , Y(InY)
	{
	}
	constexpr bool operator==(const FIntPoint& Other) const { return X == Other.X && Y == Other.Y; }
	constexpr bool operator!=(const FIntPoint& Other) const { return !(*this == Other); }
};

// An integer rectangle: Min inclusive, Max exclusive (pixel rectangles of a viewport).
struct FIntRect
{
	FIntPoint Min;
	FIntPoint Max;

	constexpr FIntRect() = default;
	constexpr FIntRect(FIntPoint InMin, FIntPoint InMax)
	    : Min(InMin)
	    , Max(InMax)
	{
	}
	// With Max exclusive no +1 is needed: Min.X 10 and Max.X 14 cover 4 pixels. Swapped corners
	// give a negative width, not zero.
	constexpr int32 Width() const { return Max.X - Min.X; }
	constexpr int32 Height() const { return Max.Y - Min.Y; }
	constexpr FIntPoint Size() const { return {Width(), Height()}; }
	constexpr bool operator==(const FIntRect& Other) const { return Min == Other.Min && Max == Other.Max; }
};
