#pragma once

// Distance values of the walking journey: the step-tracker database keeps miles as its file gives them, the step
// data and the tracker's answers are metres.

#include "Core/CoreTypes.h"

struct FMeters
{
	float Value = 0.0f;
	friend bool operator==(const FMeters&, const FMeters&) = default;
};

struct FMiles
{
	float Value = 0.0f;
	friend bool operator==(const FMiles&, const FMiles&) = default;
};

// Both factors, and so every product, are single precision, as the stored distances are.
inline constexpr float MetresPerMile = 1609.34f;
inline constexpr float MilesPerMetre = 0.00062137277f;
