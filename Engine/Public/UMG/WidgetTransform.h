#pragma once

// A UMG widget's render transform as authored: translation, scale, shear (degrees) and angle (degrees).

#include "Math/TransformCalculus2D.h"

struct FWidgetTransform
{
	FVector2D Translation;
	FVector2D Scale{1.0f, 1.0f};
	FVector2D Shear;
	float Angle = 0.0f;

	bool IsIdentity() const { return Translation == FVector2D() && Scale == FVector2D(1, 1) && Shear == FVector2D() && Angle == 0.0f; }
	// Scale, then shear, then rotation, then translation.
	FSlateRenderTransform ToSlateRenderTransform() const
	{
		const FMatrix2x2 M = FMatrix2x2::Scale(Scale.X, Scale.Y)
		                         .Concatenate(FMatrix2x2::Shear(Shear))
		                         .Concatenate(FMatrix2x2::Rotation(Angle));
		return FSlateRenderTransform(M, Translation);
	}
	bool operator==(const FWidgetTransform& O) const
	{
		return Translation == O.Translation && Scale == O.Scale && Shear == O.Shear && Angle == O.Angle;
	}
};
