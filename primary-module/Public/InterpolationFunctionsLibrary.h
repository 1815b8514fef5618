#pragma once

// Linear blends of UMG layout values: every component is From - (From - To) * Factor, in single precision, and the
// factor is not clamped, so factors outside 0..1 extrapolate. Angles blend as plain numbers, without wrapping.

#include "Math/Vector2D.h"
#include "SlateCore/Anchors.h"
#include "UMG/WidgetTransform.h"
#include "UObject/Object.h"

class UInterpolationFunctionsLibrary : public UBlueprintFunctionLibrary
{
public:
	static float InterpolateFloat(float From, float To, float Factor);
	static FVector2D InterpolateVector2D(const FVector2D& From, const FVector2D& To, float Factor = 0.5f);
	static FAnchors InterpolateAnchors(const FAnchors& From, const FAnchors& To, float Factor);
	static FWidgetTransform InterpolateWidgetTransform(const FWidgetTransform& From, const FWidgetTransform& To,
	                                                   float Factor);
};
