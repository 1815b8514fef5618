#pragma once

// How a text is set: its font, its colour, and an optional shadow drawn below it at an offset.

#include "SlateCore/Fonts/SlateFontInfo.h"
#include "SlateCore/Styling.h"

struct FTextBlockStyle
{
	FSlateFontInfo Font;
	FSlateColor ColorAndOpacity;
	// In layout units; a shadow is drawn when the offset is not zero and its colour not transparent.
	FVector2D ShadowOffset;
	FLinearColor ShadowColorAndOpacity = FLinearColor(0.0f, 0.0f, 0.0f, 1.0f);

	FTextBlockStyle& SetFont(const FSlateFontInfo& InFont)
	{
		Font = InFont;
		return *this;
	}
	FTextBlockStyle& SetColorAndOpacity(const FSlateColor& InColor)
	{
		ColorAndOpacity = InColor;
		return *this;
	}
	bool operator==(const FTextBlockStyle& Other) const
	{
		return Font == Other.Font && ColorAndOpacity == Other.ColorAndOpacity && ShadowOffset == Other.ShadowOffset &&
		       ShadowColorAndOpacity == Other.ShadowColorAndOpacity;
	}
};
