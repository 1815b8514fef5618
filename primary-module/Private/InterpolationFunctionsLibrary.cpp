/*
 * Blends floats, vectors, anchors and widget transforms linearly, taking each larger type apart
 * until its components reach the one float formula. The factor is not clamped, so values outside 0
 * to 1 extrapolate.
 */
#include "InterpolationFunctionsLibrary.h"

float UInterpolationFunctionsLibrary::InterpolateFloat(float From, float To, float Factor)
{
	// From 10 to 20 with factor 0.25: 10 - (-10) * 0.25 = 12.5.
	return From - (From - To) * Factor;
}

FVector2D UInterpolationFunctionsLibrary::InterpolateVector2D(const FVector2D& From, const FVector2D& To, float Factor)
{
	return {InterpolateFloat(From.X, To.X, Factor), InterpolateFloat(From.Y, To.Y, Factor)};
}

FAnchors UInterpolationFunctionsLibrary::InterpolateAnchors(const FAnchors& From, const FAnchors& To, float Factor)
{
	FAnchors Result;
	Result.Minimum = InterpolateVector2D(From.Minimum, To.Minimum, Factor);
	Result.Maximum = InterpolateVector2D(From.Maximum, To.Maximum, Factor);
	return Result;
}

FWidgetTransform UInterpolationFunctionsLibrary::InterpolateWidgetTransform(const FWidgetTransform& From,
                                                                            const FWidgetTransform& To, float Factor)
{
	FWidgetTransform Result;
	Result.Translation = InterpolateVector2D(From.Translation, To.Translation, Factor);
	Result.Scale = InterpolateVector2D(From.Scale, To.Scale, Factor);
	Result.Shear = InterpolateVector2D(From.Shear, To.Shear, Factor);
	// The angle blends as a plain number without wrapping: 350 to 10 at 0.5 gives 180.
	Result.Angle = InterpolateFloat(From.Angle, To.Angle, Factor);
	return Result;
}
