#pragma once

// Distances in miles, kilometres and metres: conversions, arithmetic and comparisons within one unit, and the text
// of a distance in the units the player's setting selects. Single precision, plain IEEE 754: a NaN compares false
// (NotEqual true), a division by zero gives an infinity or NaN.

#include "Internationalization/Text.h"
#include "SaveData/DisplayPreferences.h"
#include "UObject/Object.h"

// Each conversion is one multiplication by the float nearest to its factor, so none divides or chains factors.
namespace WGDistanceFactors
{
	inline constexpr float KilometersPerMile = 1.60934f;
	inline constexpr float MetersPerMile = 1609.34f;
	inline constexpr float MilesPerKilometer = 0.62137276f;
	inline constexpr float MilesPerMeter = 0.00062137276f;
	inline constexpr float KilometersPerMeter = 0.001f;
	inline constexpr float MetersPerKilometer = 1000.0f;
}

// One operation set per unit, written once: (struct, name in the function names, name of Divide-by-float).
#define WG_DISTANCE_UNIT_OPERATIONS(Type, Name, DivideFloatName)                                                      \
	static Type Add_##Name##Name(const Type& A, const Type& B) { return Make<Type>(A.Units + B.Units); }               \
	static Type Subtract_##Name##Name(const Type& A, const Type& B) { return Make<Type>(A.Units - B.Units); }          \
	static Type Multiply_##Name##Float(const Type& A, float B) { return Make<Type>(A.Units * B); }                    \
	static Type DivideFloatName(const Type& A, float B) { return Make<Type>(A.Units / B); }                           \
	static float Divide_##Name##Name(const Type& A, const Type& B) { return A.Units / B.Units; }                      \
	static bool EqualEqual_##Name##Name(const Type& A, const Type& B) { return A.Units == B.Units; }                  \
	static bool NotEqual_##Name##Name(const Type& A, const Type& B) { return A.Units != B.Units; }                    \
	static bool Less_##Name##Name(const Type& A, const Type& B) { return A.Units < B.Units; }                         \
	static bool LessEqual_##Name##Name(const Type& A, const Type& B) { return A.Units <= B.Units; }                   \
	static bool Greater_##Name##Name(const Type& A, const Type& B) { return A.Units > B.Units; }                      \
	static bool GreaterEqual_##Name##Name(const Type& A, const Type& B) { return A.Units >= B.Units; }

class UWGDistanceMathLibrary : public UBlueprintFunctionLibrary
{
public:
	static FKilometers Conv_MilesToKilometers(const FMiles& InMiles)
	{
		return Make<FKilometers>(InMiles.Units * WGDistanceFactors::KilometersPerMile);
	}
	static FMeters Conv_MilesToMeters(const FMiles& InMiles)
	{
		return Make<FMeters>(InMiles.Units * WGDistanceFactors::MetersPerMile);
	}
	static FMiles Conv_KilometersToMiles(const FKilometers& InKilometers)
	{
		return Make<FMiles>(InKilometers.Units * WGDistanceFactors::MilesPerKilometer);
	}
	static FMeters Conv_KilometersToMeters(const FKilometers& InKilometers)
	{
		return Make<FMeters>(InKilometers.Units * WGDistanceFactors::MetersPerKilometer);
	}
	static FMiles Conv_MetersToMiles(const FMeters& InMeters)
	{
		return Make<FMiles>(InMeters.Units * WGDistanceFactors::MilesPerMeter);
	}
	static FKilometers Conv_MetersToKilometers(const FMeters& InMeters)
	{
		return Make<FKilometers>(InMeters.Units * WGDistanceFactors::KilometersPerMeter);
	}

	WG_DISTANCE_UNIT_OPERATIONS(FMiles, Miles, Divide_FMilesFloat)
	WG_DISTANCE_UNIT_OPERATIONS(FKilometers, Kilometers, Divide_KilometersFloat)
	WG_DISTANCE_UNIT_OPERATIONS(FMeters, Meters, Divide_MetersFloat)

	// The number alone (kilometres under Metric, miles otherwise), formatted for the current culture; the content
	// puts the unit label beside it.
	static FText Conv_MilesToText(const FMiles& InMiles, ERoundingMode RoundingMode, bool bAlwaysSign,
	                              bool bUseGrouping, int32 MinimumIntegralDigits, int32 MaximumIntegralDigits,
	                              int32 MinimumFractionalDigits, int32 MaximumFractionalDigits);
	static FText Conv_KilometersToText(const FKilometers& InKilometers, ERoundingMode RoundingMode, bool bAlwaysSign,
	                                   bool bUseGrouping, int32 MinimumIntegralDigits, int32 MaximumIntegralDigits,
	                                   int32 MinimumFractionalDigits, int32 MaximumFractionalDigits);
	static FText Conv_MetersToText(const FMeters& InMeters, ERoundingMode RoundingMode, bool bAlwaysSign,
	                               bool bUseGrouping, int32 MinimumIntegralDigits, int32 MaximumIntegralDigits,
	                               int32 MinimumFractionalDigits, int32 MaximumFractionalDigits);

	// The number the texts show for an amount, given the effective units (Metric or Imperial) and the two factors
	// to kilometres and to miles.
	static float DisplayAmount(float Units, EDistanceUnits Effective, float ToKilometers, float ToMiles)
	{
		return Effective == EDistanceUnits::Metric ? Units * ToKilometers : Units * ToMiles;
	}

private:
	template <typename Type>
	static Type Make(float Units)
	{
		Type Result;
		Result.Units = Units;
		return Result;
	}
};

#undef WG_DISTANCE_UNIT_OPERATIONS
