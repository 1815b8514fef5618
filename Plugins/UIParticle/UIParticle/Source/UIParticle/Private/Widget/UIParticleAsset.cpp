#include "Widget/UIParticleAsset.h"

namespace
{
	void FollowEmitTime(FUIParticleProperty& Property, bool bLoop)
	{
		for (FUIParticleFloatCurve* Curve : {&Property.FloatCurveValue, &Property.FloatCurveRangeValue.Min,
		                                     &Property.FloatCurveRangeValue.Max})
		{
			Curve->CurveType = ECurveType::EmitLifeTime;
			Curve->Loop = Curve->Loop || bLoop;
		}
	}
} // namespace

UUIParticleEmitterAsset::UUIParticleEmitterAsset()
{
	for (FUIParticleProperty* Property : {&MaxParticleCount, &SpawnParticlePerSecond, &ParticleEmitAngle,
	                                      &RotationStart, &StartSpeed, &SineDirectionStart})
	{
		FollowEmitTime(*Property, false);
	}
	FollowEmitTime(EmitPosition.X, true);
	FollowEmitTime(EmitPosition.Y, true);
}
