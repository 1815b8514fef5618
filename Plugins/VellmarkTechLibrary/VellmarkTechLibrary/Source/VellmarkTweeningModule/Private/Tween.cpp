#include "Tween.h"

void ITween::Execute_SetProgress(UObject* Object, float Value)
{
	if (ITween* Tween = dynamic_cast<ITween*>(Object))
	{
		Tween->SetProgress_Implementation(Value);
	}
}

void UEasedTweenBase::SetEasing(const TScriptInterface<IEasing>& InEasing)
{
	Easing = InEasing;
	EasingHold.Reset(InEasing.GetObject());
}

float UEasedTweenBase::GetEasedAlpha(float Value) const
{
	const UObject* Object = Easing.GetObject();
	if (IsValid(Object) && Easing.GetInterface())
	{
		return IEasing::Execute_GetEasedValue(Object, Value);
	}
	return Value;
}
