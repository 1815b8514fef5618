#pragma once

// A rotation as three angles in degrees, and its interpolation.

#include <cmath>

struct FRotator
{
	float Pitch = 0.0f;
	float Yaw = 0.0f;
	float Roll = 0.0f;

	constexpr FRotator() = default;
	constexpr FRotator(float InPitch, float InYaw, float InRoll)
	    : Pitch(InPitch)
	    , Yaw(InYaw)
	    , Roll(InRoll)
	{
	}
	constexpr FRotator operator+(const FRotator& O) const { return {Pitch + O.Pitch, Yaw + O.Yaw, Roll + O.Roll}; }
	constexpr FRotator operator-(const FRotator& O) const { return {Pitch - O.Pitch, Yaw - O.Yaw, Roll - O.Roll}; }
	constexpr FRotator operator*(float Scale) const { return {Pitch * Scale, Yaw * Scale, Roll * Scale}; }
	constexpr bool operator==(const FRotator& O) const
	{
		return Pitch == O.Pitch && Yaw == O.Yaw && Roll == O.Roll;
	}

	// An angle brought into -180..180 (180 stays 180, -180 becomes 180).
	static float NormalizeAxis(float Angle)
	{
		float Wrapped = std::fmod(Angle, 360.0f);
		if (Wrapped > 180.0f)
		{
			Wrapped -= 360.0f;
		}
		else if (Wrapped <= -180.0f)
		{
			Wrapped += 360.0f;
		}
		return Wrapped;
	}
	FRotator GetNormalized() const { return {NormalizeAxis(Pitch), NormalizeAxis(Yaw), NormalizeAxis(Roll)}; }
};

// From A towards B by Alpha (unclamped). With bShortestPath each axis turns the shorter way: its difference is
// wrapped into -180..180 first. Otherwise every axis moves by its plain difference, so 350 to 10 passes 180. The
// result is not normalised.
inline FRotator RLerp(const FRotator& A, const FRotator& B, float Alpha, bool bShortestPath)
{
	FRotator Delta = B - A;
	if (bShortestPath)
	{
		Delta = Delta.GetNormalized();
	}
	return A + Delta * Alpha;
}
