#pragma once

// Measures texts in a font over FreeType, from the font's own outlines (unhinted), so that sizes do not depend on
// the machine: the width of a string (the sum of its glyphs' advances), the font's maximum character height
// (ascender to descender) and its baseline (the descender, usually negative), each at a layout scale. The renderer
// places glyphs from ShapeText, so what is drawn is what was measured.

#include "Math/Vector2D.h"
#include "SlateCore/Fonts/SlateFontInfo.h"

#include <vector>

struct FT_FaceRec_;

class FSlateFontMeasure
{
public:
	static FSlateFontMeasure& Get();

	// Width of Text (one line) and the maximum character height; zero for a font that cannot be read.
	FVector2D Measure(const FString& Text, const FSlateFontInfo& Font, float Scale = 1.0f) const;
	uint16 GetMaxCharacterHeight(const FSlateFontInfo& Font, float Scale = 1.0f) const;
	int16 GetBaseline(const FSlateFontInfo& Font, float Scale = 1.0f) const;
	// Where the font puts its underline (above the baseline: usually negative) and how thick it is, at Scale.
	void GetUnderlineMetrics(const FSlateFontInfo& Font, float Scale, int16& OutPosition, int16& OutThickness) const;
	// The font's size in pixels at Scale.
	static float GetPixelSize(const FSlateFontInfo& Font, float Scale = 1.0f);

	struct FShapedGlyph
	{
		uint32 GlyphIndex = 0;
		// Where the glyph's origin sits on the baseline, from the start of the text.
		float X = 0.0f;
	};
	// The glyphs of Text and their places, and the whole advance in OutWidth; a code point the font lacks is its
	// missing glyph (index 0).
	std::vector<FShapedGlyph> ShapeText(const FString& Text, const FSlateFontInfo& Font, float Scale = 1.0f,
	                                    float* OutWidth = nullptr) const;

	// Whether the font file can be read; false with the reason.
	bool CanLoad(const FSlateFontInfo& Font, FString& Error) const;
	// The loaded face of a font file, kept for the life of the process; null when it cannot be read.
	FT_FaceRec_* FindFace(const FString& FontFile) const;

private:
	FSlateFontMeasure() = default;
};
