#pragma once

// Colours: FLinearColor is four floats (0..1, straight alpha); FColor is 8-bit sRGB-free bytes as written in
// "#RRGGBB" or "#RRGGBBAA" texts. No gamma conversion happens between the two: colours stay as authored.

#include "Core/CoreTypes.h"
#include "Core/String.h"

#include <optional>

struct FLinearColor
{
	float R = 0.0f;
	float G = 0.0f;
	float B = 0.0f;
	float A = 1.0f;

	constexpr FLinearColor() = default;
	constexpr FLinearColor(float InR, float InG, float InB, float InA = 1.0f)
	    : R(InR)
	    , G(InG)
	    , B(InB)
	    , A(InA)
	{
	}

	static constexpr FLinearColor White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
	static constexpr FLinearColor Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
	static constexpr FLinearColor Transparent() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

	constexpr FLinearColor operator*(const FLinearColor& Other) const
	{
		return {R * Other.R, G * Other.G, B * Other.B, A * Other.A};
	}
	constexpr bool operator==(const FLinearColor& Other) const
	{
		return R == Other.R && G == Other.G && B == Other.B && A == Other.A;
	}
	constexpr bool operator!=(const FLinearColor& Other) const { return !(*this == Other); }
	FLinearColor CopyWithNewOpacity(float Opacity) const { return {R, G, B, Opacity}; }

	// "#RRGGBB" or "#RRGGBBAA" (the "#" optional, hex digits in either case); nothing for any other text.
	static std::optional<FLinearColor> FromHex(const FString& Text);
	// "#RRGGBBAA", each channel rounded to the nearest byte.
	FString ToHex() const;
};
