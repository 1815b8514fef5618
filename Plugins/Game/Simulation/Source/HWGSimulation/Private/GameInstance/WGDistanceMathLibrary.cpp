/*
 * Turns a typed distance into number text in the unit that the player's distance setting selects.
 * Each of the three public conversions hands DistanceText its raw Units and two factors, to
 * kilometers and to miles; DistanceText reads the setting, gets the amount from DisplayAmount and
 * formats it. Nothing is kept between calls, so a changed setting shows the next time a text is
 * built. The result is the bare number, with no unit name added.
 */
#include "GameInstance/WGDistanceMathLibrary.h"

#include "GameInstance/WGGameInstance.h"

namespace
{
	// Both factors are plain floats, so a swapped pair still compiles: kilometers come first,
	// miles second.
	FText DistanceText(float Units, float ToKilometers, float ToMiles, ERoundingMode RoundingMode, bool bAlwaysSign,
	                   bool bUseGrouping, int32 MinimumIntegralDigits, int32 MaximumIntegralDigits,
	                   int32 MinimumFractionalDigits, int32 MaximumFractionalDigits)
	{
		FNumberFormattingOptions Options;
		Options.SetAlwaysSign(bAlwaysSign)
		    .SetUseGrouping(bUseGrouping)
		    .SetRoundingMode(RoundingMode)
		    .SetMinimumIntegralDigits(MinimumIntegralDigits)
		    .SetMaximumIntegralDigits(MaximumIntegralDigits)
		    .SetMinimumFractionalDigits(MinimumFractionalDigits)
		    .SetMaximumFractionalDigits(MaximumFractionalDigits);
		const float Amount = UWGDistanceMathLibrary::DisplayAmount(Units, UWGGameInstance::GetDistanceUnitsSetting(),
		                                                           ToKilometers, ToMiles);
		// AsNumber writes for the current culture: 3.14159 with at most two fractional digits
		// reads 3.14, or 3,14 where a comma is used.
		return FText::AsNumber(Amount, &Options);
	}
}

FText UWGDistanceMathLibrary::Conv_MilesToText(const FMiles& InMiles, ERoundingMode RoundingMode, bool bAlwaysSign,
                                               bool bUseGrouping, int32 MinimumIntegralDigits,
                                               int32 MaximumIntegralDigits, int32 MinimumFractionalDigits,
                                               int32 MaximumFractionalDigits)
{
	// The source is already in miles, hence the miles factor of 1.
	return DistanceText(InMiles.Units, WGDistanceFactors::KilometersPerMile, 1.0f, RoundingMode, bAlwaysSign,
	                    bUseGrouping, MinimumIntegralDigits, MaximumIntegralDigits, MinimumFractionalDigits,
	                    MaximumFractionalDigits);
}

FText UWGDistanceMathLibrary::Conv_KilometersToText(const FKilometers& InKilometers, ERoundingMode RoundingMode,
                                                    bool bAlwaysSign, bool bUseGrouping, int32 MinimumIntegralDigits,
                                                    int32 MaximumIntegralDigits, int32 MinimumFractionalDigits,
                                                    int32 MaximumFractionalDigits)
{
	// The kilometers factor is 1 here, and the other one converts.
	return DistanceText(InKilometers.Units, 1.0f, WGDistanceFactors::MilesPerKilometer, RoundingMode, bAlwaysSign,
	                    bUseGrouping, MinimumIntegralDigits, MaximumIntegralDigits, MinimumFractionalDigits,
	                    MaximumFractionalDigits);
}

FText UWGDistanceMathLibrary::Conv_MetersToText(const FMeters& InMeters, ERoundingMode RoundingMode, bool bAlwaysSign,
                                                bool bUseGrouping, int32 MinimumIntegralDigits,
                                                int32 MaximumIntegralDigits, int32 MinimumFractionalDigits,
                                                int32 MaximumFractionalDigits)
{
	// Neither factor is 1, because meters are converted for both settings: 1500 meters make 1.5
	// kilometers.
	return DistanceText(InMeters.Units, WGDistanceFactors::KilometersPerMeter, WGDistanceFactors::MilesPerMeter,
	                    RoundingMode, bAlwaysSign, bUseGrouping, MinimumIntegralDigits, MaximumIntegralDigits,
	                    MinimumFractionalDigits, MaximumFractionalDigits);
}
