// The backing's line metrics and boxes, from the numbers a font gives.

#include "Widgets/HighContrastBacking.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
	using namespace HighContrastBacking;

	FPaintInput Line()
	{
		FPaintInput In;
		In.Width = 100;
		In.LineOffset = FVector2D(10, 20);
		In.RangeOffsetX = 5;
		In.Scale = 2;
		In.MaxCharacterHeight = 30;
		In.Baseline = -8;
		In.HeightAdjustment = 2;
		In.Padding = FMargin(0);
		In.Color = FLinearColor(0, 0, 0, 0.5f);
		return In;
	}
} // namespace

TEST(HighContrastBacking, LineMetricsTruncateTowardZero)
{
	struct FCase
	{
		uint16 MaxH;
		int16 Base;
		float Adjustment, Scale;
		int16 Position, Thickness;
	};
	const FCase Cases[] = {
	    {30, -8, 2, 2, 48, 34},   // 4 + 2 (22) = 48; 4 + 30
	    {30, -8, 0.3f, 1, 44, 30}, // 44.3 and 30.3 truncate
	    {10, -12, 0, 1, -4, 10},   // a negative position truncates toward zero too
	    {0, 0, -0.5f, 1, 0, 0},    // -0.5 truncates to 0
	};
	for (const FCase& C : Cases)
	{
		const FLineMetrics M = GetLineMetrics(C.MaxH, C.Base, C.Adjustment, C.Scale);
		EXPECT_EQ(M.LinePosition, C.Position) << C.MaxH << " " << C.Base << " " << C.Adjustment;
		EXPECT_EQ(M.Thickness, C.Thickness) << C.MaxH << " " << C.Base << " " << C.Adjustment;
	}
}

TEST(HighContrastBacking, BoxesByShadowPaddingAndThickness)
{
	// Line(): thickness 34, line position 48, so the box top is 20 + 30 - 8 - 24 = 18 (scaled units).
	struct FCase
	{
		const char* Name;
		FVector2D ShadowOffset;
		float ShadowAlpha;
		FMargin Padding;
		uint16 MaxH;
		float Adjustment;
		int32 Boxes;
		FVector2D MainPosition, MainSize; // local units (divided by the scale 2)
	};
	const FCase Cases[] = {
	    {"no offset", FVector2D(0, 0), 1, FMargin(0), 30, 2, 1, FVector2D(7.5f, 9), FVector2D(50, 17)},
	    {"no alpha", FVector2D(3, 3), 0, FMargin(0), 30, 2, 1, FVector2D(7.5f, 9), FVector2D(50, 17)},
	    {"shadow right", FVector2D(2, 0), 1, FMargin(0), 30, 2, 2, FVector2D(7.5f, 9), FVector2D(50, 17)},
	    // The main box moves by 2 x s (4 scaled units, 2 local) and the shadow stays at the unshifted place.
	    {"shadow left", FVector2D(-2, 0), 1, FMargin(0), 30, 2, 2, FVector2D(9.5f, 9), FVector2D(50, 17)},
	    {"padding", FVector2D(0, 0), 1, FMargin{4, 2, 6, 8}, 30, 2, 1, FVector2D(5.5f, 8), FVector2D(55, 22)},
	    // A thickness of 0 still gives a box 1 unit high before padding.
	    {"thin", FVector2D(0, 0), 1, FMargin{0, 1, 0, 1}, 0, -0.2f, 1, FVector2D(7.5f, 9.5f), FVector2D(50, 1.5f)},
	};
	for (const FCase& C : Cases)
	{
		FPaintInput In = Line();
		In.ShadowOffset = C.ShadowOffset;
		In.ShadowColor = FLinearColor(1, 1, 1, C.ShadowAlpha);
		In.Padding = C.Padding;
		In.MaxCharacterHeight = C.MaxH;
		In.HeightAdjustment = C.Adjustment;
		if (C.MaxH == 0)
		{
			In.Baseline = 0;
		}
		TArray<FBox> Boxes;
		const int32 Last = MakeBoxes(In, 7, Boxes);
		ASSERT_EQ(static_cast<int32>(Boxes.size()), C.Boxes) << C.Name;
		const FBox& Main = Boxes.back();
		EXPECT_EQ(Last, 7 + C.Boxes) << C.Name;
		EXPECT_EQ(Main.Layer, Last) << C.Name;
		EXPECT_FLOAT_EQ(Main.Position.X, C.MainPosition.X) << C.Name;
		EXPECT_FLOAT_EQ(Main.Position.Y, C.MainPosition.Y) << C.Name;
		EXPECT_FLOAT_EQ(Main.Size.X, C.MainSize.X) << C.Name;
		EXPECT_FLOAT_EQ(Main.Size.Y, C.MainSize.Y) << C.Name;
		EXPECT_EQ(Main.Color.A, 0.5f) << C.Name;
		if (C.Boxes == 2)
		{
			const FBox& Shadow = Boxes[0];
			EXPECT_EQ(Shadow.Layer, 8) << C.Name;
			EXPECT_FLOAT_EQ(Shadow.Position.X, 7.5f + std::max(C.ShadowOffset.X, 0.0f)) << C.Name;
			EXPECT_FLOAT_EQ(Shadow.Size.Y, Main.Size.Y) << C.Name;
		}
	}
	// A range of zero width paints nothing and keeps the layer.
	FPaintInput Empty = Line();
	Empty.Width = 0;
	TArray<FBox> Boxes;
	EXPECT_EQ(MakeBoxes(Empty, 7, Boxes), 7);
	EXPECT_TRUE(Boxes.empty());
}
