/*
 * Computes where the backing of a text line goes, without drawing anything. MakeBoxes takes the
 * line's height and position from GetLineMetrics, adds the padding, and emits an optional shadow
 * box followed by the main box.
 */
#include "Widgets/HighContrastBacking.h"

#include <algorithm>

// The adjustment grows the box evenly above and below. With height 20, baseline -4, adjustment 2
// and scale 1.5, the position is 3 + 2 * 16 = 35 and the thickness 23; MakeBoxes then starts at 20
// - 4 - 17.5 = -1.5, so the box spans -1.5 to 21.5. The casts drop fractions.
HighContrastBacking::FLineMetrics HighContrastBacking::GetLineMetrics(uint16 MaxCharacterHeight, int16 Baseline,
                                                                      float HeightAdjustment, float Scale)
{
	const float Adjustment = HeightAdjustment * Scale;
	FLineMetrics Metrics;
	Metrics.LinePosition = static_cast<int16>(Adjustment + 2.0f * (static_cast<float>(Baseline) + MaxCharacterHeight));
	Metrics.Thickness = static_cast<int16>(Adjustment + MaxCharacterHeight);
	return Metrics;
}

int32 HighContrastBacking::MakeBoxes(const FPaintInput& In, int32 LayerId, TArray<FBox>& OutBoxes)
{
	if (In.Width == 0.0f)
	{
		return LayerId;
	}
	const FLineMetrics Metrics = GetLineMetrics(In.MaxCharacterHeight, In.Baseline, In.HeightAdjustment, In.Scale);
	const FVector2D Size(In.Width + In.Padding.Left + In.Padding.Right,
	                     std::max<float>(Metrics.Thickness, 1.0f) + In.Padding.Top + In.Padding.Bottom);
	const FVector2D Position(In.LineOffset.X + In.RangeOffsetX - In.Padding.Left,
	                         In.LineOffset.Y + In.MaxCharacterHeight + In.Baseline - 0.5f * Metrics.LinePosition -
	                             In.Padding.Top);
	const float S = In.Scale;
	const FVector2D Offset = In.ShadowOffset;
	const bool bShadow = In.ShadowColor.A > 0.0f && (Offset.X * Offset.X + Offset.Y * Offset.Y) > 0.0f;
	int32 Layer = LayerId;
	if (bShadow)
	{
		// The offset is split by sign between the two boxes, so neither moves left of or above
		// Position. For (3, -2) the shadow moves right by 3 and the main box down by 2, in units
		// after the division by S.
		const FVector2D Shift(std::max(Offset.X, 0.0f) * S, std::max(Offset.Y, 0.0f) * S);
		OutBoxes.push_back(FBox{++Layer, FVector2D((Position.X + Shift.X) / S, (Position.Y + Shift.Y) / S),
		                  FVector2D(Size.X / S, Size.Y / S), In.ShadowColor * In.StyleTint});
	}
	// The main box moves by the negative part of the offset whether or not a shadow is drawn.
	const FVector2D Shift(std::max(-Offset.X, 0.0f) * S, std::max(-Offset.Y, 0.0f) * S);
	OutBoxes.push_back(FBox{++Layer, FVector2D((Position.X + Shift.X) / S, (Position.Y + Shift.Y) / S),
	                  FVector2D(Size.X / S, Size.Y / S), In.Color * In.StyleTint});
	return Layer;
}
