#pragma once

// A float curve asset: an object holding one rich curve.

#include "Curves/RichCurve.h"
#include "UObject/Object.h"

class UCurveFloat : public UObject
{
public:
	FRichCurve FloatCurve;

	float GetFloatValue(float InTime) const { return FloatCurve.Eval(InTime); }
	void GetTimeRange(float& MinTime, float& MaxTime) const { FloatCurve.GetTimeRange(MinTime, MaxTime); }
	void GetValueRange(float& MinValue, float& MaxValue) const { FloatCurve.GetValueRange(MinValue, MaxValue); }
};
