#pragma once

// Easings map a linear progress (the alpha) to an eased one. UEasing is the interface content classes implement;
// callers go through IEasing::Execute_GetEasedValue, so a content subclass's GetEasedValue_Implementation wins over
// the native one. The properties are set on creation (UEasingUtils) and read-only afterwards.

#include "Curves/CurveFloat.h"
#include "UObject/Interface.h"

enum class EEasingType : uint8
{
	EaseIn = 0,
	EaseOut = 1,
	EaseInOut = 2,
};

class UEasing : public UInterface
{
};

class IEasing
{
public:
	virtual ~IEasing() = default;
	virtual float GetEasedValue_Implementation(float Alpha) const = 0;
	// Alpha unchanged for an object that is null or no easing.
	static float Execute_GetEasedValue(const UObject* Object, float Alpha);
};

class UExponentialEasing : public UObject, public IEasing
{
public:
	EEasingType Type = EEasingType::EaseIn;
	float Exponent = 2.0f;
	float GetEasedValue_Implementation(float Alpha) const override;
};

class USinusoidalEasing : public UObject, public IEasing
{
public:
	EEasingType Type = EEasingType::EaseIn;
	float GetEasedValue_Implementation(float Alpha) const override;
};

class UCircularEasing : public UObject, public IEasing
{
public:
	EEasingType Type = EEasingType::EaseIn;
	float GetEasedValue_Implementation(float Alpha) const override;
};

class UBackEasing : public UObject, public IEasing
{
public:
	EEasingType Type = EEasingType::EaseIn;
	float Amplitude = 1.70158f;
	float GetEasedValue_Implementation(float Alpha) const override;
};

class UBounceEasing : public UObject, public IEasing
{
public:
	EEasingType Type = EEasingType::EaseIn;
	float GetEasedValue_Implementation(float Alpha) const override;
};

class UElasticEasing : public UObject, public IEasing
{
public:
	EEasingType Type = EEasingType::EaseIn;
	float Amplitude = 1.0f;
	float Frequency = 0.3f;
	// Derived from the two above after initialisation and by CreateElasticEasing only; later changes to them leave
	// it as it was.
	float PhaseShift = 0.0f;

	void PostInitProperties() override;
	float GetAmplitude() const { return Amplitude; }
	float GetFrequency() const { return Frequency; }
	float GetEasedValue_Implementation(float Alpha) const override;
};

class UStepEasing : public UObject, public IEasing
{
public:
	int32 Steps = 10;
	float GetEasedValue_Implementation(float Alpha) const override;
};

class UCustomCurveEasing : public UObject, public IEasing
{
public:
	UCurveFloat* Curve = nullptr;
	// The curve's value at Alpha; Alpha itself without a live curve.
	float GetEasedValue_Implementation(float Alpha) const override;
};

class UEasingUtils : public UBlueprintFunctionLibrary
{
public:
	static UExponentialEasing* CreateExponentialEasing(UObject* Outer, EEasingType Type, float Exponent);
	static USinusoidalEasing* CreateSinusoidalEasing(UObject* Outer, EEasingType Type);
	static UCircularEasing* CreateCircularEasing(UObject* Outer, EEasingType Type);
	static UBackEasing* CreateBackEasing(UObject* Outer, EEasingType Type, float Amplitude);
	static UBounceEasing* CreateBounceEasing(UObject* Outer, EEasingType Type);
	static UElasticEasing* CreateElasticEasing(UObject* Outer, EEasingType Type, float Amplitude, float Frequency);
	static UStepEasing* CreateStepEasing(UObject* Outer, int32 Steps);
	static UCustomCurveEasing* CreateCustomCurveEasing(UObject* Outer, UCurveFloat* Curve);
};
