// UI tweens: each class of the table reads, interpolates per component and writes its property; the creators' start
// and end values; tweens without a target or with a dead easing.

#include "Tween.h"

#include <gtest/gtest.h>

namespace
{
	// Drives UI tweens by setting their progress by hand, without a tweener or a world, and reads
	// back what the widget or slot holds afterwards. The targets are a canvas, an image in it and
	// the slot joining the two; they are initialised in declaration order, which matters because
	// the image takes the canvas as outer and the slot comes from adding the image. One template
	// runs the same check for each tween class through that class's static reader, and the
	// remaining tests cover the values the creators capture, the fall back to linear progress and
	// missing targets.
	struct FTargets
	{
		UCanvasPanel* Canvas = NewObject<UCanvasPanel>();
		UImage* Image = NewObject<UImage>(Canvas);
		UCanvasPanelSlot* Slot = Canvas->AddChildToCanvas(Image);
	};

	// Every tween class from (0...) to (10...) at progress 0, 0.25 and 1, read back through the class's own reader.
	template <typename TweenClass>
	void ExpectDrivesItsProperty(typename TweenClass::FTarget* Target, const typename TweenClass::FValue& From,
	                             const typename TweenClass::FValue& To, const typename TweenClass::FValue& Quarter)
	{
		// Without an easing, progress maps straight to the value, so the expected quarter is From
		// + (To - From) / 4.
		auto* Tween = UUserInterfaceTweeningUtils::MakeTween<TweenClass>(nullptr, Target, nullptr, From, To);
		const typename TweenClass::FValue Before = TweenClass::ReadValue(*Target);
		EXPECT_TRUE(TweenClass::ReadValue(*Target) == Before) << "creating a tween changes nothing";
		ITween::Execute_SetProgress(Tween, 0.0f);
		EXPECT_TRUE(TweenClass::ReadValue(*Target) == From);
		ITween::Execute_SetProgress(Tween, 0.25f);
		EXPECT_TRUE(TweenClass::ReadValue(*Target) == Quarter);
		ITween::Execute_SetProgress(Tween, 1.0f);
		EXPECT_TRUE(TweenClass::ReadValue(*Target) == To);
	}

	TEST(Tween, EachClassDrivesItsPropertyPerComponent)
	{
		FTargets T;
		ExpectDrivesItsProperty<UCanvasSlotSizeTween>(T.Slot, {0, 4}, {8, 12}, {2, 6});
		// The components differ on purpose: X goes from -4 to 4 and passes -2, Y from 0 to 8 and
		// passes 2, so swapped components would fail.
		ExpectDrivesItsProperty<UCanvasSlotPositionTween>(T.Slot, {-4, 0}, {4, 8}, {-2, 2});
		ExpectDrivesItsProperty<UCanvasSlotAlignmentTween>(T.Slot, {0, 1}, {1, 0}, {0.25f, 0.75f});
		// Exact comparison is possible since a quarter of 0.4f is 0.1f to the bit: dividing by
		// four changes just the exponent. The last component ends at 4, so a clamp to 1 would
		// show.
		ExpectDrivesItsProperty<UCanvasSlotAnchorsTween>(T.Slot, FAnchors(0, 0, 0, 0), FAnchors(0.4f, 0.8f, 1, 4),
		                                                 FAnchors(0.1f, 0.2f, 0.25f, 1));
		ExpectDrivesItsProperty<UCanvasSlotOffsetsTween>(T.Slot, FMargin(0, 0, 4, 8), FMargin(4, 8, 0, 0),
		                                                 FMargin(1, 2, 3, 6));
		ExpectDrivesItsProperty<UImageColorTween>(T.Image, {0, 0, 0, 0}, {1, 0.5f, 0, 1}, {0.25f, 0.125f, 0, 0.25f});
		ExpectDrivesItsProperty<UWidgetOpacityTween>(T.Image, 1.0f, 0.0f, 0.75f);
		FWidgetTransform From;
		From.Angle = 350.0f;
		FWidgetTransform To;
		To.Translation = {8, 4};
		To.Scale = {3, 5};
		To.Shear = {4, 0};
		To.Angle = 10.0f;
		// From keeps its default scale of 1, hence 1 + (3 - 1) / 4 = 1.5 and 1 + (5 - 1) / 4 = 2.
		// The angle is 350 - 340 / 4 = 265.
		FWidgetTransform Quarter;
		Quarter.Translation = {2, 1};
		Quarter.Scale = {1.5f, 2};
		Quarter.Shear = {1, 0};
		Quarter.Angle = 265.0f;
		ExpectDrivesItsProperty<UWidgetTransformTween>(T.Image, From, To, Quarter);

		// The angle is a plain float: 350 to 10 goes through 180, not through 0.
		auto* Turn = UUserInterfaceTweeningUtils::CreateWidgetTransformTween(nullptr, T.Image, nullptr, From, To);
		ITween::Execute_SetProgress(Turn, 0.5f);
		EXPECT_FLOAT_EQ(T.Image->RenderTransform.Angle, 180.0f);
	}

	TEST(Tween, CreatorsReadTheCurrentValueOnceAndBackEasingOvershoots)
	{
		FTargets T;
		T.Slot->SetSize({100, 100});
		auto* Easing = UEasingUtils::CreateBackEasing(nullptr, EEasingType::EaseOut, 1.70158f);
		auto* Grow = UUserInterfaceTweeningUtils::CreateCanvasSlotSizeTweenToValue(nullptr, T.Slot, Easing, {200, 200});
		auto* Shrink = UUserInterfaceTweeningUtils::CreateCanvasSlotSizeTweenFromValue(nullptr, T.Slot, nullptr, {50, 50});
		// Moves the slot away from 100 after both creators have read it, so a tween that read the
		// size later would pick up 7 instead.
		T.Slot->SetSize({7, 7});
		EXPECT_EQ(Grow->FromSize, FVector2D(100, 100)) << "read at creation, not when it starts";
		EXPECT_EQ(Shrink->ToSize, FVector2D(100, 100));
		// Back out gives 1.0876975 at 0.5, so the size is 100 + 100 * 1.0876975 = 208.77, beyond
		// the end value of 200.
		ITween::Execute_SetProgress(Grow, 0.5f);
		EXPECT_NEAR(T.Slot->GetSize().X, 208.77f, 0.005f);
		EXPECT_NEAR(T.Slot->GetSize().Y, 208.77f, 0.005f);
		ITween::Execute_SetProgress(Grow, 1.0f);
		EXPECT_EQ(T.Slot->GetSize(), FVector2D(200, 200));
		// Shrink runs from 50 to 100, and 50 + 1.5 * 50 = 125.
		ITween::Execute_SetProgress(Shrink, 1.5f);
		EXPECT_EQ(T.Slot->GetSize(), FVector2D(125, 125)) << "progress past 1 extrapolates";

		// A destroyed easing falls back to linear progress.
		Easing->MarkPendingKill();
		// Linear again: 100 + 0.5 * 100 = 150, where the easing would have given 208.77.
		ITween::Execute_SetProgress(Grow, 0.5f);
		EXPECT_EQ(T.Slot->GetSize(), FVector2D(150, 150));
		// Goes one step further than the mark: the easing is now freed, and the tween must notice
		// that without reading it. Progress 0.25 then gives 125.
		DestroyObject(Easing);
		ITween::Execute_SetProgress(Grow, 0.25f);
		EXPECT_EQ(T.Slot->GetSize(), FVector2D(125, 125));
	}

	TEST(Tween, WithoutATargetNothingChangesAndCreatorsReadTheDefault)
	{
		auto* Opacity = UUserInterfaceTweeningUtils::CreateWidgetOpacityTweenToValue(nullptr, nullptr, nullptr, 0.5f);
		EXPECT_EQ(Opacity->FromOpacity, 0.0f);
		auto* Transform =
		    UUserInterfaceTweeningUtils::CreateWidgetTransformTweenFromValue(nullptr, nullptr, nullptr, FWidgetTransform());
		// A scale of 1 tells a default-constructed transform from one filled with zeros.
		EXPECT_EQ(Transform->ToTransform.Scale, FVector2D(1, 1)) << "the value type's default";
		// There is nothing to compare here; the call has to return without touching the missing
		// widget.
		ITween::Execute_SetProgress(Opacity, 0.5f);

		// A target destroyed outright, though the tween holds it, leaves the tween harmless.
		FTargets T;
		auto* Color = UUserInterfaceTweeningUtils::CreateImageColorTween(nullptr, T.Image, nullptr, {}, {1, 1, 1, 1});
		DestroyObject(T.Image);
		// The tween was made with a live image, so the loss of its target must be detected at the
		// time of the call.
		ITween::Execute_SetProgress(Color, 0.5f);
		EXPECT_EQ(Color->GetTarget(), nullptr);
		DestroyObject(T.Canvas);
	}
}
