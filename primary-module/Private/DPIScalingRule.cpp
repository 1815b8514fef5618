/*
 * Scales against 1920x1080 by the tighter axis: 2560x1080 gives 1.0.
 */
#include "DPIScalingRule.h"

#include <algorithm>

float UDPIScalingRule::GetDPIScaleBasedOnSize(FIntPoint Size) const
{
	return std::min(static_cast<float>(Size.Y) / 1080.0f, static_cast<float>(Size.X) / 1920.0f);
}
