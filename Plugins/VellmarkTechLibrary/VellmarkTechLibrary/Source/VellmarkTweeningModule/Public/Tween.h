#pragma once

// UI tweens: each applies one progress value to one property of one widget or canvas slot, through an easing. A
// tween keeps no time (its tweener does) and no memory of earlier calls, so it can be driven backwards or shared.
//
// The eight tween classes and their 24 creators come from one table, VELLMARK_UI_TWEENS: a fault in how tweens read,
// interpolate or write is mended in one place. A tween keeps its target and its easing alive while it is itself
// held, by a tweener's list or anyone (TDependentObjectPtr): a widget the content lets go of while a tween on it runs
// is still animated, and once the tweener lets go of the tween, nothing stays alive because of the tween, whatever
// its outer (the target itself, an outer of the target, another object). One whose target was destroyed outright
// (or never was) changes nothing, and a destroyed or pending-kill easing counts as none (linear progress).

#include "Easing.h"
#include "TweenInterpolation.h"
#include "UMG/Components.h"
#include "UObject/Interface.h"

class UTween : public UInterface
{
};

class ITween
{
public:
	virtual ~ITween() = default;
	virtual void SetProgress_Implementation(float Value) = 0;
	// Does nothing for an object that is null or no tween.
	static void Execute_SetProgress(UObject* Object, float Value);
};

class UEasedTweenBase : public UObject, public ITween
{
public:
	TScriptInterface<IEasing> Easing;

	void SetEasing(const TScriptInterface<IEasing>& InEasing);
	void SetProgress_Implementation(float Value) override { (void)Value; }
	// Value through the easing when it is alive, else Value itself.
	float GetEasedAlpha(float Value) const;

private:
	TDependentObjectPtr<UObject> EasingHold{this};
};

// Name, target class, target property, value type, start and end properties, how the current value is read from
// `Target`, and how `Value` is written to it.
#define VELLMARK_UI_TWEENS(X)                                                                                         \
	X(CanvasSlotSize, UCanvasPanelSlot, CanvasSlot, FVector2D, FromSize, ToSize, Target.GetSize(),                     \
	  Target.SetSize(Value))                                                                                           \
	X(CanvasSlotPosition, UCanvasPanelSlot, CanvasSlot, FVector2D, FromPosition, ToPosition, Target.GetPosition(),     \
	  Target.SetPosition(Value))                                                                                       \
	X(CanvasSlotAlignment, UCanvasPanelSlot, CanvasSlot, FVector2D, FromAlignment, ToAlignment,                        \
	  Target.LayoutData.Alignment, Target.SetAlignment(Value))                                                         \
	X(CanvasSlotAnchors, UCanvasPanelSlot, CanvasSlot, FAnchors, FromAnchors, ToAnchors, Target.LayoutData.Anchors,    \
	  Target.SetAnchors(Value))                                                                                        \
	X(CanvasSlotOffsets, UCanvasPanelSlot, CanvasSlot, FMargin, FromOffsets, ToOffsets, Target.LayoutData.Offsets,     \
	  Target.SetOffsets(Value))                                                                                        \
	X(ImageColor, UImage, Image, FLinearColor, FromColor, ToColor, Target.ColorAndOpacity,                             \
	  Target.SetColorAndOpacity(Value))                                                                                \
	X(WidgetOpacity, UWidget, Widget, float, FromOpacity, ToOpacity, Target.GetRenderOpacity(),                        \
	  Target.SetRenderOpacity(Value))                                                                                  \
	X(WidgetTransform, UWidget, Widget, FWidgetTransform, FromTransform, ToTransform, Target.RenderTransform,           \
	  Target.SetRenderTransform(Value))

// Drives any tween class of the table: eased alpha, per-component interpolation, the target's setter.
template <typename TweenClass>
void ApplyTweenProgress(TweenClass& Tween, float Value)
{
	typename TweenClass::FTarget* Target = Tween.GetTarget();
	if (!IsValid(Target))
	{
		return;
	}
	const float Alpha = Tween.GetEasedAlpha(Value);
	TweenClass::WriteValue(*Target, VellmarkTween::Interpolate(Tween.GetFrom(), Tween.GetTo(), Alpha));
}

#define VELLMARK_DECLARE_TWEEN(Name, TargetClass, TargetName, ValueType, FromName, ToName, ReadExpression,          \
                               WriteStatement)                                                                       \
	class U##Name##Tween : public UEasedTweenBase                                                                      \
	{                                                                                                                  \
	public:                                                                                                            \
		using FTarget = TargetClass;                                                                                   \
		using FValue = ValueType;                                                                                      \
		TDependentObjectPtr<TargetClass> TargetName{this};                                                             \
		ValueType FromName{};                                                                                          \
		ValueType ToName{};                                                                                            \
                                                                                                                       \
		void SetProgress_Implementation(float Value) override { ApplyTweenProgress(*this, Value); }                    \
		TargetClass* GetTarget() const { return TargetName.Get(); }                                                    \
		void SetTarget(TargetClass* InTarget) { TargetName.Reset(InTarget); }                                          \
		const ValueType& GetFrom() const { return FromName; }                                                          \
		const ValueType& GetTo() const { return ToName; }                                                              \
		void SetValues(const ValueType& From, const ValueType& To)                                                     \
		{                                                                                                              \
			FromName = From;                                                                                           \
			ToName = To;                                                                                               \
		}                                                                                                              \
		static ValueType ReadValue(const TargetClass& Target) { return ReadExpression; }                               \
		static void WriteValue(TargetClass& Target, const ValueType& Value) { WriteStatement; }                        \
	};
// The tween classes the table makes: UCanvasSlotSizeTween, UCanvasSlotPositionTween, UCanvasSlotAlignmentTween,
// UCanvasSlotAnchorsTween, UCanvasSlotOffsetsTween, UImageColorTween, UWidgetOpacityTween, UWidgetTransformTween.
VELLMARK_UI_TWEENS(VELLMARK_DECLARE_TWEEN)
#undef VELLMARK_DECLARE_TWEEN

class UUserInterfaceTweeningUtils : public UBlueprintFunctionLibrary
{
public:
	// Start and end from the arguments.
	template <typename TweenClass>
	static TweenClass* MakeTween(UObject* Outer, typename TweenClass::FTarget* Target,
	                             const TScriptInterface<IEasing>& Easing, const typename TweenClass::FValue& From,
	                             const typename TweenClass::FValue& To)
	{
		auto* Tween = NewObject<TweenClass>(Outer);
		Tween->SetTarget(Target);
		Tween->SetEasing(Easing);
		Tween->SetValues(From, To);
		return Tween;
	}
	// Starts where the target is now (the value type's default without a target).
	template <typename TweenClass>
	static TweenClass* MakeTweenToValue(UObject* Outer, typename TweenClass::FTarget* Target,
	                                    const TScriptInterface<IEasing>& Easing, const typename TweenClass::FValue& To)
	{
		return MakeTween<TweenClass>(Outer, Target, Easing, CurrentValue<TweenClass>(Target), To);
	}
	// Ends where the target is now (the value type's default without a target).
	template <typename TweenClass>
	static TweenClass* MakeTweenFromValue(UObject* Outer, typename TweenClass::FTarget* Target,
	                                      const TScriptInterface<IEasing>& Easing,
	                                      const typename TweenClass::FValue& From)
	{
		return MakeTween<TweenClass>(Outer, Target, Easing, From, CurrentValue<TweenClass>(Target));
	}

#define VELLMARK_DECLARE_TWEEN_CREATORS(Name, TargetClass, TargetName, ValueType, FromName, ToName, ...)             \
	static U##Name##Tween* Create##Name##Tween(UObject* Outer, TargetClass* TargetName,                                \
	                                           TScriptInterface<IEasing> Easing, ValueType FromName, ValueType ToName)  \
	{                                                                                                                  \
		return MakeTween<U##Name##Tween>(Outer, TargetName, Easing, FromName, ToName);                                 \
	}                                                                                                                  \
	static U##Name##Tween* Create##Name##TweenToValue(UObject* Outer, TargetClass* TargetName,                         \
	                                                  TScriptInterface<IEasing> Easing, ValueType ToName)              \
	{                                                                                                                  \
		return MakeTweenToValue<U##Name##Tween>(Outer, TargetName, Easing, ToName);                                    \
	}                                                                                                                  \
	static U##Name##Tween* Create##Name##TweenFromValue(UObject* Outer, TargetClass* TargetName,                       \
	                                                    TScriptInterface<IEasing> Easing, ValueType FromName)          \
	{                                                                                                                  \
		return MakeTweenFromValue<U##Name##Tween>(Outer, TargetName, Easing, FromName);                                \
	}
	// The creators the table makes, written out so that a search by name finds them:
	//   CreateCanvasSlotSizeTween, CreateCanvasSlotSizeTweenToValue, CreateCanvasSlotSizeTweenFromValue
	//   CreateCanvasSlotPositionTween, CreateCanvasSlotPositionTweenToValue, CreateCanvasSlotPositionTweenFromValue
	//   CreateCanvasSlotAlignmentTween, CreateCanvasSlotAlignmentTweenToValue, CreateCanvasSlotAlignmentTweenFromValue
	//   CreateCanvasSlotAnchorsTween, CreateCanvasSlotAnchorsTweenToValue, CreateCanvasSlotAnchorsTweenFromValue
	//   CreateCanvasSlotOffsetsTween, CreateCanvasSlotOffsetsTweenToValue, CreateCanvasSlotOffsetsTweenFromValue
	//   CreateImageColorTween, CreateImageColorTweenToValue, CreateImageColorTweenFromValue
	//   CreateWidgetOpacityTween, CreateWidgetOpacityTweenToValue, CreateWidgetOpacityTweenFromValue
	//   CreateWidgetTransformTween, CreateWidgetTransformTweenToValue, CreateWidgetTransformTweenFromValue
	VELLMARK_UI_TWEENS(VELLMARK_DECLARE_TWEEN_CREATORS)
#undef VELLMARK_DECLARE_TWEEN_CREATORS

private:
	template <typename TweenClass>
	static typename TweenClass::FValue CurrentValue(const typename TweenClass::FTarget* Target)
	{
		return IsValid(Target) ? TweenClass::ReadValue(*Target) : typename TweenClass::FValue{};
	}
};
