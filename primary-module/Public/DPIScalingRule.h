#pragma once

// The project's DPI rule: the interface is laid out for 1920 x 1080 and scaled by the tighter of the two ratios, so
// it always fits the screen.

#include "UMG/UserInterfaceSettings.h"

class UDPIScalingRule : public UDPICustomScalingRule
{
public:
	float GetDPIScaleBasedOnSize(FIntPoint Size) const override;
};
