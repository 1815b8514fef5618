#pragma once

// 2-D transforms of layout and rendering. Points are row vectors multiplied from the left: a point (x, y) becomes
// (x * M00 + y * M10, x * M01 + y * M11), then the translation is added.

#include "Math/Vector2D.h"

#include <cmath>

struct FMatrix2x2
{
	float M00 = 1.0f;
	float M01 = 0.0f;
	float M10 = 0.0f;
	float M11 = 1.0f;

	constexpr FMatrix2x2() = default;
	constexpr FMatrix2x2(float In00, float In01, float In10, float In11)
	    : M00(In00)
	    , M01(In01)
	    , M10(In10)
	    , M11(In11)
	{
	}
	static constexpr FMatrix2x2 Scale(float X, float Y) { return {X, 0.0f, 0.0f, Y}; }
	// A rotation by Degrees, clockwise on a screen whose Y axis points down.
	static FMatrix2x2 Rotation(float Degrees)
	{
		const float Radians = Degrees * 3.14159265358979323846f / 180.0f;
		const float Cos = std::cos(Radians);
		const float Sin = std::sin(Radians);
		return {Cos, Sin, -Sin, Cos};
	}
	// Shear in degrees along each axis.
	static FMatrix2x2 Shear(const FVector2D& Degrees)
	{
		const float ToRadians = 3.14159265358979323846f / 180.0f;
		return {1.0f, std::tan(Degrees.Y * ToRadians), std::tan(Degrees.X * ToRadians), 1.0f};
	}

	constexpr FVector2D TransformVector(const FVector2D& V) const
	{
		return {V.X * M00 + V.Y * M10, V.X * M01 + V.Y * M11};
	}
	// This transform first, then Other.
	constexpr FMatrix2x2 Concatenate(const FMatrix2x2& Other) const
	{
		return {M00 * Other.M00 + M01 * Other.M10, M00 * Other.M01 + M01 * Other.M11,
		        M10 * Other.M00 + M11 * Other.M10, M10 * Other.M01 + M11 * Other.M11};
	}
	constexpr float Determinant() const { return M00 * M11 - M01 * M10; }
	constexpr bool operator==(const FMatrix2x2& O) const
	{
		return M00 == O.M00 && M01 == O.M01 && M10 == O.M10 && M11 == O.M11;
	}
};

// A 2x2 matrix and a translation: the transform of render geometry.
struct FSlateRenderTransform
{
	FMatrix2x2 Matrix;
	FVector2D Translation;

	constexpr FSlateRenderTransform() = default;
	constexpr FSlateRenderTransform(const FMatrix2x2& InMatrix, const FVector2D& InTranslation = {})
	    : Matrix(InMatrix)
	    , Translation(InTranslation)
	{
	}
	explicit constexpr FSlateRenderTransform(const FVector2D& InTranslation)
	    : Translation(InTranslation)
	{
	}

	constexpr FVector2D TransformPoint(const FVector2D& P) const { return Matrix.TransformVector(P) + Translation; }
	constexpr FVector2D TransformVector(const FVector2D& V) const { return Matrix.TransformVector(V); }
	// This transform first, then Other.
	constexpr FSlateRenderTransform Concatenate(const FSlateRenderTransform& Other) const
	{
		return {Matrix.Concatenate(Other.Matrix), Other.TransformPoint(Translation)};
	}
	constexpr bool operator==(const FSlateRenderTransform& O) const
	{
		return Matrix == O.Matrix && Translation == O.Translation;
	}
};
