/*
 * Asks the custom scaling rule for the DPI scale and falls back to 1.
 */
#include "UMG/UserInterfaceSettings.h"

float UDPICustomScalingRule::GetDPIScaleBasedOnSize(FIntPoint) const
{
	return 1.0f;
}

float UUserInterfaceSettings::GetDPIScaleBasedOnSize(FIntPoint Size) const
{
	return CustomScalingRule ? CustomScalingRule->GetDPIScaleBasedOnSize(Size) : 1.0f;
}
