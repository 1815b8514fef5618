#pragma once

// The high-contrast backing behind a line of rich text, worked out from plain numbers: the line metrics a font
// gives at a scale, and the boxes (an optional shadow, then the main box) that paint one highlighted range.
//
// With maxH the font's maximum character height and base its baseline (usually negative) at scale s, and
// adj = HeightAdjustment x s: line position = trunc(adj + 2 (base + maxH)), thickness = trunc(adj + maxH). The main
// box spans the glyph height grown by adj, half above and half below, plus the padding; it is never less than 1
// unit high before padding. A negative shadow offset moves the main box instead of the shadow.

#include "Math/Color.h"
#include "Math/Vector2D.h"
#include "SlateCore/SlateTypes.h"

namespace HighContrastBacking
{
	struct FLineMetrics
	{
		int16 LinePosition = 0;
		int16 Thickness = 0;
	};

	FLineMetrics GetLineMetrics(uint16 MaxCharacterHeight, int16 Baseline, float HeightAdjustment, float Scale);

	// What one backing needs to know of its settings and of where it paints, in layout (scaled) units.
	struct FPaintInput
	{
		float Width = 0.0f;            // of the highlighted range
		FVector2D LineOffset;          // of the line view
		float RangeOffsetX = 0.0f;     // of the range within the line
		float Scale = 1.0f;            // of the allotted geometry
		uint16 MaxCharacterHeight = 0; // the font's, at Scale
		int16 Baseline = 0;            // the font's, at Scale
		float HeightAdjustment = 0.0f;
		FMargin Padding;
		FVector2D ShadowOffset;
		FLinearColor ShadowColor;
		FLinearColor Color;           // the brush tint resolved against the widget style
		FLinearColor StyleTint{1, 1, 1, 1}; // the widget style's colour and opacity
	};

	// A box in the allotted geometry's local units (position and size divided by the scale).
	struct FBox
	{
		int32 Layer = 0;
		FVector2D Position;
		FVector2D Size;
		FLinearColor Color;
	};

	// The boxes to draw, shadow first, and the last layer id used (LayerId itself when nothing is drawn, as for a
	// range of zero width).
	int32 MakeBoxes(const FPaintInput& In, int32 LayerId, TArray<FBox>& OutBoxes);
}
