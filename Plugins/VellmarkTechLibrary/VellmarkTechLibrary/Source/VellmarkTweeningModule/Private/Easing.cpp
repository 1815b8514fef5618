/*
 * Maps an alpha to an eased alpha through small easing objects that share one interface. Callers
 * go through Execute_GetEasedValue, which dispatches to the object's own implementation; most of
 * these pass their stored settings to the VellmarkEasing functions, while the custom one samples a
 * curve. The factory functions create an object under the given outer and then fill in its
 * settings. Where no easing or curve is available, alpha comes back unchanged, which amounts to
 * linear easing.
 */
#include "Easing.h"

#include "EasingFunctions.h"

float IEasing::Execute_GetEasedValue(const UObject* Object, float Alpha)
{
	// A cross-cast from the object to the interface. It yields null both for a null object and for
	// one that does not implement IEasing.
	const IEasing* Easing = dynamic_cast<const IEasing*>(Object);
	return Easing ? Easing->GetEasedValue_Implementation(Alpha) : Alpha;
}

float UExponentialEasing::GetEasedValue_Implementation(float Alpha) const
{
	return VellmarkEasing::Exponential(static_cast<uint8>(Type), Alpha, Exponent);
}

float USinusoidalEasing::GetEasedValue_Implementation(float Alpha) const
{
	return VellmarkEasing::Sinusoidal(static_cast<uint8>(Type), Alpha);
}

float UCircularEasing::GetEasedValue_Implementation(float Alpha) const
{
	return VellmarkEasing::Circular(static_cast<uint8>(Type), Alpha);
}

float UBackEasing::GetEasedValue_Implementation(float Alpha) const
{
	return VellmarkEasing::Back(static_cast<uint8>(Type), Alpha, Amplitude);
}

float UBounceEasing::GetEasedValue_Implementation(float Alpha) const
{
	return VellmarkEasing::Bounce(static_cast<uint8>(Type), Alpha);
}

void UElasticEasing::PostInitProperties()
{
	UObject::PostInitProperties();
	// Derived from Amplitude and Frequency and cached, so evaluation need not recompute it. Code
	// that changes either field later must refresh it as well.
	PhaseShift = VellmarkEasing::ElasticPhaseShift(Amplitude, Frequency);
}

float UElasticEasing::GetEasedValue_Implementation(float Alpha) const
{
	return VellmarkEasing::Elastic(static_cast<uint8>(Type), Alpha, Amplitude, Frequency, PhaseShift);
}

float UStepEasing::GetEasedValue_Implementation(float Alpha) const
{
	return VellmarkEasing::Step(Steps, Alpha);
}

float UCustomCurveEasing::GetEasedValue_Implementation(float Alpha) const
{
	// Checked at each evaluation, so a missing or destroyed curve falls back to linear.
	return IsValid(Curve) ? Curve->GetFloatValue(Alpha) : Alpha;
}

UExponentialEasing* UEasingUtils::CreateExponentialEasing(UObject* Outer, EEasingType Type, float Exponent)
{
	auto* Easing = NewObject<UExponentialEasing>(Outer);
	Easing->Type = Type;
	Easing->Exponent = Exponent;
	return Easing;
}

USinusoidalEasing* UEasingUtils::CreateSinusoidalEasing(UObject* Outer, EEasingType Type)
{
	auto* Easing = NewObject<USinusoidalEasing>(Outer);
	Easing->Type = Type;
	return Easing;
}

UCircularEasing* UEasingUtils::CreateCircularEasing(UObject* Outer, EEasingType Type)
{
	auto* Easing = NewObject<UCircularEasing>(Outer);
	Easing->Type = Type;
	return Easing;
}

UBackEasing* UEasingUtils::CreateBackEasing(UObject* Outer, EEasingType Type, float Amplitude)
{
	auto* Easing = NewObject<UBackEasing>(Outer);
	Easing->Type = Type;
	Easing->Amplitude = Amplitude;
	return Easing;
}

UBounceEasing* UEasingUtils::CreateBounceEasing(UObject* Outer, EEasingType Type)
{
	auto* Easing = NewObject<UBounceEasing>(Outer);
	Easing->Type = Type;
	return Easing;
}

UElasticEasing* UEasingUtils::CreateElasticEasing(UObject* Outer, EEasingType Type, float Amplitude, float Frequency)
{
	auto* Easing = NewObject<UElasticEasing>(Outer);
	Easing->Type = Type;
	Easing->Amplitude = Amplitude;
	Easing->Frequency = Frequency;
	// NewObject has already run PostInitProperties with the default settings, so the shift must be
	// computed again from the values just assigned.
	Easing->PhaseShift = VellmarkEasing::ElasticPhaseShift(Amplitude, Frequency);
	return Easing;
}

UStepEasing* UEasingUtils::CreateStepEasing(UObject* Outer, int32 Steps)
{
	auto* Easing = NewObject<UStepEasing>(Outer);
	Easing->Steps = Steps;
	return Easing;
}

UCustomCurveEasing* UEasingUtils::CreateCustomCurveEasing(UObject* Outer, UCurveFloat* Curve)
{
	auto* Easing = NewObject<UCustomCurveEasing>(Outer);
	Easing->Curve = Curve;
	return Easing;
}
