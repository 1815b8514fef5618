// The layout blends and the project's DPI rule.

#include "DPIScalingRule.h"
#include "InterpolationFunctionsLibrary.h"

#include <gtest/gtest.h>

namespace
{
	TEST(InterpolationFunctions, BlendEachComponentWithoutClampingOrWrapping)
	{
		struct FCase
		{
			float From, To, Factor, Expected;
		};
		// Factor 1.5 overshoots, 2 + (4 - 2) * 1.5 = 5, and -0.5 gives 1, below both ends. A blend
		// that clamped its factor to 0..1 would fail these two rows.
		const FCase Cases[] = {{2, 4, 0.25f, 2.5f}, {2, 4, 1.5f, 5}, {2, 4, -0.5f, 1}, {2, 4, 0, 2}, {2, 4, 1, 4}};
		for (const FCase& C : Cases)
		{
			EXPECT_FLOAT_EQ(UInterpolationFunctionsLibrary::InterpolateFloat(C.From, C.To, C.Factor), C.Expected)
			    << C.From << " to " << C.To << " at " << C.Factor;
		}
		EXPECT_EQ(UInterpolationFunctionsLibrary::InterpolateVector2D({0, 10}, {10, 20}, 0.5f), FVector2D(5, 15));
		// All four numbers blend separately, so the Y pair running from 0..1 to 1..0 meets at 0.5
		// without being sorted or kept apart.
		const FAnchors Anchors =
		    UInterpolationFunctionsLibrary::InterpolateAnchors(FAnchors(0, 0, 1, 1), FAnchors(0.5f, 1, 0.5f, 0), 0.5f);
		EXPECT_EQ(Anchors, FAnchors(0.25f, 0.5f, 0.75f, 0.5f));

		FWidgetTransform From;
		From.Translation = {0, 10};
		From.Scale = {1, 1};
		From.Shear = {0, 20};
		From.Angle = 350;
		FWidgetTransform To;
		To.Translation = {10, 30};
		To.Scale = {3, 2};
		To.Shear = {10, 0};
		To.Angle = 10;
		const FWidgetTransform Half = UInterpolationFunctionsLibrary::InterpolateWidgetTransform(From, To, 0.5f);
		EXPECT_EQ(Half.Translation, FVector2D(5, 20));
		EXPECT_EQ(Half.Scale, FVector2D(2, 1.5f));
		EXPECT_EQ(Half.Shear, FVector2D(5, 10));
		// Linear, the long way round: no wrapping at 360.
		EXPECT_FLOAT_EQ(Half.Angle, 180);
	}

	TEST(DPIScalingRule, TheTighterOfTheTwoRatiosTo1920By1080)
	{
		struct FCase
		{
			FIntPoint Size;
			float Expected;
		};
		// 2688 x 1242 gives ratios 1.4 and 1.15, so height decides; 1080 x 1920 gives 0.5625 and
		// about 1.78, so width does. 1334 x 750 is nearly a tie (0.6948 against 0.6944), hence the
		// exact fractions as expected values.
		const FCase Cases[] = {
		    {{1920, 1080}, 1.0f},
		    {{2688, 1242}, 1242.0f / 1080.0f},
		    {{1334, 750}, 750.0f / 1080.0f},
		    {{1080, 1920}, 1080.0f / 1920.0f},
		    {{3840, 2160}, 2.0f},
		};
		UDPIScalingRule Rule;
		for (const FCase& C : Cases)
		{
			EXPECT_FLOAT_EQ(Rule.GetDPIScaleBasedOnSize(C.Size), C.Expected) << C.Size.X << "x" << C.Size.Y;
		}
		EXPECT_FLOAT_EQ(Rule.GetDPIScaleBasedOnSize({2688, 1242}), 1.15f);

		// The user-interface settings call the project's rule once it is set.
		UUserInterfaceSettings Settings;
		// Without a custom rule this size scales by 1.0, so the 1.15 below can only come from the
		// class set in between.
		EXPECT_FLOAT_EQ(Settings.GetDPIScaleBasedOnSize({2688, 1242}), 1.0f);
		Settings.SetCustomScalingRuleClass<UDPIScalingRule>();
		EXPECT_FLOAT_EQ(Settings.GetDPIScaleBasedOnSize({2688, 1242}), 1.15f);
	}
} // namespace
