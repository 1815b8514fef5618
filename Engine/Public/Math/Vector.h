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

// Four floats: a homogeneous point, or four packed values (a sprite's baked vertices hold X, Y, U and V).
struct FVector4
{
	float X = 0.0f;
	float Y = 0.0f;
	float Z = 0.0f;
	float W = 0.0f;

	constexpr FVector4() = default;
	constexpr FVector4(float InX, float InY, float InZ, float InW)
	    : X(InX)
	    , Y(InY)
	    , Z(InZ)
	    , W(InW)
	{
	}
	constexpr bool operator==(const FVector4& O) const { return X == O.X && Y == O.Y && Z == O.Z && W == O.W; }
};
