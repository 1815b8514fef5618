#pragma once

// A 3-D float vector.

struct FVector
{
	float X = 0.0f;
	float Y = 0.0f;
	float Z = 0.0f;

	constexpr FVector() = default;
	constexpr FVector(float InX, float InY, float InZ)
	    : X(InX)
	    , Y(InY)
	    , Z(InZ)
	{
	}
	constexpr FVector operator+(const FVector& O) const { return {X + O.X, Y + O.Y, Z + O.Z}; }
	constexpr FVector operator-(const FVector& O) const { return {X - O.X, Y - O.Y, Z - O.Z}; }
	constexpr FVector operator*(float Scale) const { return {X * Scale, Y * Scale, Z * Scale}; }
	constexpr bool operator==(const FVector& O) const { return X == O.X && Y == O.Y && Z == O.Z; }
};
