#pragma once

// Float-to-integer truncation for the whole simulation. A plain cast is undefined for NaN and for values outside the
// target type, and rule code meets both (a zero total, an overflowing scale), so every truncation goes through here.

#include <cmath>
#include <concepts>
#include <limits>

/** Truncates toward zero; NaN gives 0, values beyond the type's range give its nearest end. */
template <std::integral To, std::floating_point From>
constexpr To SaturatingCast(From Value)
{
	if (Value != Value)
	{
		return To(0);
	}
	// Compared in long double, where both ends of every 32- and 64-bit type are exact or round outward.
	constexpr long double Lowest = static_cast<long double>(std::numeric_limits<To>::lowest());
	constexpr long double Highest = static_cast<long double>(std::numeric_limits<To>::max());
	const long double Wide = static_cast<long double>(Value);
	if (Wide <= Lowest)
	{
		return std::numeric_limits<To>::lowest();
	}
	if (Wide >= Highest)
	{
		return std::numeric_limits<To>::max();
	}
	return static_cast<To>(Wide);
}
