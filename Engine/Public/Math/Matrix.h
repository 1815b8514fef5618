#pragma once

// 4x4 float matrices in the engine's convention: points are row vectors, transformed as P * M, so a product A * B
// applies A first. Planes are (X, Y, Z, W) with X*x + Y*y + Z*z = W.

#include "Math/Rotator.h"
#include "Math/Vector.h"

struct FPlane
{
	float X = 0.0f;
	float Y = 0.0f;
	float Z = 0.0f;
	float W = 0.0f;
};

struct FMatrix
{
	float M[4][4] = {};

	static FMatrix Identity();
	static FMatrix Translation(const FVector& Offset);
	/** The rotation's axes as rows: forward (X), right (Y), up (Z). */
	static FMatrix Rotation(const FRotator& Rotation);
	FMatrix Transposed() const;
	FMatrix operator*(const FMatrix& Other) const;
	/** (P, 1) * M: X, Y, Z and W of the result. */
	FPlane TransformPosition(const FVector& Point) const;
};

/** World to view: the inverse of the view's rotation, then the axes swapped so the view looks down +Z, right +X. */
FMatrix MakeViewRotationMatrix(const FRotator& ViewRotation);
/**
 * A perspective projection with reversed depth and no far plane: depth 1 at MinZ, falling towards 0 far away.
 * HalfFOV is in radians across the width.
 */
FMatrix MakeReversedZPerspectiveMatrix(float HalfFOV, float Width, float Height, float MinZ);
