/*
 * Bundles a rotation in degrees, an offset and a per-axis scale as plain public fields; nothing
 * here composes transforms or applies them to a point.
 */
#pragma once

// A placement: scale, then rotation, then translation. Only the parts the game reads are here.

#include "Math/Rotator.h"
#include "Math/Vector.h"

struct FTransform
{
	FRotator Rotation;
	FVector Translation;
	// Starts at one, not zero, so a default or translation-only transform keeps sizes unchanged.
	FVector Scale3D{1.0f, 1.0f, 1.0f};

	constexpr FTransform() = default;
	constexpr explicit FTransform(const FVector& InTranslation)
	    : Translation(InTranslation)
	{
	}
	constexpr FTransform(const FRotator& InRotation, const FVector& InTranslation,
	                     const FVector& InScale = FVector(1.0f, 1.0f, 1.0f))
	    : Rotation(InRotation)
	    , Translation(InTranslation)
	    , Scale3D(InScale)
	{
	}
	constexpr FVector GetTranslation() const { return Translation; }
	constexpr FVector GetLocation() const { return Translation; }
	void SetTranslation(const FVector& InTranslation) { Translation = InTranslation; }
};
