#pragma once

// Rotations as unit quaternions, in the engine's left-handed convention: a rotator's yaw turns about +Z, its pitch
// raises the nose (about -Y) and its roll banks about -X, applied roll first, then pitch, then yaw. A * B rotates by
// B first, then by A.

#include "Math/Rotator.h"
#include "Math/Vector.h"

#include <cmath>

struct FQuat
{
	float X = 0.0f;
	float Y = 0.0f;
	float Z = 0.0f;
	float W = 1.0f;

	constexpr FQuat() = default;
	constexpr FQuat(float InX, float InY, float InZ, float InW) : X(InX), Y(InY), Z(InZ), W(InW) {}

	explicit FQuat(const FRotator& R)
	{
		constexpr float HalfDegree = 3.14159265358979f / 360.0f;
		const float SP = std::sin(R.Pitch * HalfDegree), CP = std::cos(R.Pitch * HalfDegree);
		const float SY = std::sin(R.Yaw * HalfDegree), CY = std::cos(R.Yaw * HalfDegree);
		const float SR = std::sin(R.Roll * HalfDegree), CR = std::cos(R.Roll * HalfDegree);
		X = CR * SP * SY - SR * CP * CY;
		Y = -CR * SP * CY - SR * CP * SY;
		Z = CR * CP * SY - SR * SP * CY;
		W = CR * CP * CY + SR * SP * SY;
	}

	static const FQuat Identity;

	/** From Euler angles in degrees: X is the roll, Y the pitch, Z the yaw. */
	static FQuat MakeFromEuler(const FVector& Euler) { return FQuat(FRotator(Euler.Y, Euler.Z, Euler.X)); }

	FQuat operator*(const FQuat& B) const
	{
		return {W * B.X + X * B.W + Y * B.Z - Z * B.Y, W * B.Y - X * B.Z + Y * B.W + Z * B.X,
		        W * B.Z + X * B.Y - Y * B.X + Z * B.W, W * B.W - X * B.X - Y * B.Y - Z * B.Z};
	}

	float SizeSquared() const { return X * X + Y * Y + Z * Z + W * W; }

	/** Length 1; the identity when the length is too small to divide by. */
	FQuat GetNormalized() const
	{
		const float SquareSum = SizeSquared();
		if (!(SquareSum >= 1e-8f))
		{
			return {};
		}
		const float Scale = 1.0f / std::sqrt(SquareSum);
		return {X * Scale, Y * Scale, Z * Scale, W * Scale};
	}

	FVector RotateVector(const FVector& V) const
	{
		// v' = v + 2w (q x v) + 2 q x (q x v)
		const FVector T(2.0f * (Y * V.Z - Z * V.Y), 2.0f * (Z * V.X - X * V.Z), 2.0f * (X * V.Y - Y * V.X));
		return {V.X + W * T.X + (Y * T.Z - Z * T.Y), V.Y + W * T.Y + (Z * T.X - X * T.Z),
		        V.Z + W * T.Z + (X * T.Y - Y * T.X)};
	}

	FRotator Rotator() const
	{
		constexpr float ToDegrees = 180.0f / 3.14159265358979f;
		const float Singularity = Z * X - W * Y;
		const float YawY = 2.0f * (W * Z + X * Y);
		const float YawX = 1.0f - 2.0f * (Y * Y + Z * Z);
		// Looking straight up or down, yaw and roll turn about the same axis: the roll takes what is left.
		constexpr float Threshold = 0.4999995f;
		const float Yaw = std::atan2(YawY, YawX) * ToDegrees;
		if (Singularity < -Threshold)
		{
			return {-90.0f, Yaw, FRotator::NormalizeAxis(-Yaw - 2.0f * std::atan2(X, W) * ToDegrees)};
		}
		if (Singularity > Threshold)
		{
			return {90.0f, Yaw, FRotator::NormalizeAxis(Yaw - 2.0f * std::atan2(X, W) * ToDegrees)};
		}
		return {std::asin(2.0f * Singularity) * ToDegrees, Yaw,
		        std::atan2(-2.0f * (W * X + Y * Z), 1.0f - 2.0f * (X * X + Y * Y)) * ToDegrees};
	}

	/** Spherical interpolation by Alpha along the shorter arc, normalised. */
	static FQuat Slerp(const FQuat& A, const FQuat& B, float Alpha)
	{
		const float RawCosom = A.X * B.X + A.Y * B.Y + A.Z * B.Z + A.W * B.W;
		const float Cosom = std::abs(RawCosom);
		float Scale0 = 1.0f - Alpha;
		float Scale1 = Alpha;
		if (Cosom < 0.9999f)
		{
			const float Omega = std::acos(Cosom);
			const float InvSin = 1.0f / std::sin(Omega);
			Scale0 = std::sin((1.0f - Alpha) * Omega) * InvSin;
			Scale1 = std::sin(Alpha * Omega) * InvSin;
		}
		Scale1 = RawCosom >= 0.0f ? Scale1 : -Scale1;
		return FQuat(Scale0 * A.X + Scale1 * B.X, Scale0 * A.Y + Scale1 * B.Y, Scale0 * A.Z + Scale1 * B.Z,
		             Scale0 * A.W + Scale1 * B.W)
		    .GetNormalized();
	}
};

inline constexpr FQuat FQuat::Identity{};
