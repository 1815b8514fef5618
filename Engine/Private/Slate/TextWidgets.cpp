/*
 * Splits, measures and paints plain text for the text block and the editable text widgets. Text is
 * cut into lines in the same way for the desired size and for painting, so the two agree. Lines
 * are drawn by PaintLine, which the run-based text layout uses as well. The editable widgets
 * differ in what they show: the hint when the text is empty, and a single joined line unless
 * bMultiLine is set.
 */
#include "Slate/TextWidgets.h"

#include "SlateCore/Fonts/FontMeasure.h"

#include <algorithm>

TArray<FString> SlateText::SplitLines(const FString& Text)
{
	// Starting with one line means that empty text still yields a line and thus a height. A break
	// at the end adds an empty last line: "a\r\nb\n" gives "a", "b" and "".
	TArray<FString> Lines(1);
	const std::string& Bytes = Text.ToStdString();
	for (size_t Index = 0; Index < Bytes.size(); ++Index)
	{
		const char C = Bytes[Index];
		if (C == '\r' || C == '\n')
		{
			// A carriage return followed by a line feed counts as one break, so the second
			// character is skipped.
			if (C == '\r' && Index + 1 < Bytes.size() && Bytes[Index + 1] == '\n')
			{
				++Index;
			}
			Lines.emplace_back();
		}
		else
		{
			Lines.back().AppendChar(C);
		}
	}
	return Lines;
}

FVector2D SlateText::MeasureLines(const TArray<FString>& Lines, const FSlateFontInfo& Font)
{
	float Width = 0.0f;
	for (const FString& Line : Lines)
	{
		Width = std::max(Width, FSlateFontMeasure::Get().Measure(Line, Font).X);
	}
	const float Height = static_cast<float>(FSlateFontMeasure::Get().GetMaxCharacterHeight(Font));
	// Height depends on the number of lines and the font, not on the characters in them.
	return {Width, Height * static_cast<float>(Lines.size())};
}

int32 SlateText::PaintLine(const FGeometry& Geometry, FSlateWindowElementList& OutDrawElements, int32 LayerId,
                           const FVector2D& Offset, const FString& Line, const FTextBlockStyle& Style,
                           const FWidgetStyle& WidgetStyle, bool bParentEnabled)
{
	const FVector2D Size = FSlateFontMeasure::Get().Measure(Line, Style.Font);
	const ESlateDrawEffect Effect = bParentEnabled ? ESlateDrawEffect::None : ESlateDrawEffect::DisabledEffect;
	const bool bShadow = Style.ShadowColorAndOpacity.A > 0.0f &&
	                     (Style.ShadowOffset.X != 0.0f || Style.ShadowOffset.Y != 0.0f);
	if (bShadow)
	{
		FSlateDrawElement::MakeText(OutDrawElements, LayerId, ToPaintGeometry(Geometry, Offset + Style.ShadowOffset, Size),
		                            Line, Style.Font, Effect,
		                            Style.ShadowColorAndOpacity * WidgetStyle.ColorAndOpacityTint);
	}
	// The text's layer is the same with or without a shadow: at LayerId 3 the shadow uses 3, the
	// text 4, and 4 is returned.
	FSlateDrawElement::MakeText(OutDrawElements, LayerId + 1, ToPaintGeometry(Geometry, Offset, Size), Line, Style.Font,
	                            Effect, Style.ColorAndOpacity.GetColor(WidgetStyle) * WidgetStyle.ColorAndOpacityTint);
	return LayerId + 1;
}

namespace
{
	int32 PaintLines(const TArray<FString>& Lines, const FGeometry& Geometry, FSlateWindowElementList& Out,
	                 int32 LayerId, const FTextBlockStyle& Style, const FWidgetStyle& WidgetStyle, bool bEnabled)
	{
		const float LineHeight = static_cast<float>(FSlateFontMeasure::Get().GetMaxCharacterHeight(Style.Font));
		int32 Layer = LayerId;
		for (size_t Index = 0; Index < Lines.size(); ++Index)
		{
			// Every line gets the same LayerId, as lines are set one line height apart, so the
			// layers used do not grow with the number of lines.
			Layer = std::max(Layer, SlateText::PaintLine(Geometry, Out, LayerId,
			                                             FVector2D(0.0f, LineHeight * static_cast<float>(Index)),
			                                             Lines[Index], Style, WidgetStyle, bEnabled));
		}
		return Layer;
	}
} // namespace

STextBlock::STextBlock()
    : SLeafWidget(FName("STextBlock"))
{
	SetVisibility(EVisibility::SelfHitTestInvisible);
}

FVector2D STextBlock::ComputeDesiredSize(float) const
{
	return SlateText::MeasureLines(SlateText::SplitLines(GetText().ToString()), Style.Font);
}

int32 STextBlock::OnPaint(const FPaintArgs&, const FGeometry& AllottedGeometry, FSlateWindowElementList& OutDrawElements,
                          int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	return PaintLines(SlateText::SplitLines(GetText().ToString()), AllottedGeometry, OutDrawElements, LayerId, Style,
	                  InWidgetStyle, bParentEnabled && IsEnabled());
}

TArray<FString> SEditableTextBase::GetShownLines(bool& bOutHint) const
{
	FString Shown = GetText().ToString();
	bOutHint = Shown.IsEmpty();
	if (bOutHint)
	{
		Shown = GetHintText().ToString();
	}
	TArray<FString> Lines = SlateText::SplitLines(Shown);
	if (!bMultiLine)
	{
		// A single-line widget shows breaks as spaces, so "a" and "b" on two lines appear as "a
		// b".
		return {FString::Join(Lines, " ")};
	}
	return Lines;
}

FVector2D SEditableTextBase::ComputeDesiredSize(float) const
{
	bool bHint = false;
	// An empty widget takes the size of its hint, because GetShownLines has already swapped it in.
	return SlateText::MeasureLines(GetShownLines(bHint), Style.Font);
}

int32 SEditableTextBase::OnPaint(const FPaintArgs&, const FGeometry& AllottedGeometry,
                                 FSlateWindowElementList& OutDrawElements, int32 LayerId,
                                 const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	bool bHint = false;
	const TArray<FString> Lines = GetShownLines(bHint);
	FWidgetStyle Shown = InWidgetStyle;
	if (bHint)
	{
		// The hint is the text's colour at half its opacity.
		Shown.BlendColorAndOpacityTint(FLinearColor(1.0f, 1.0f, 1.0f, 0.5f));
	}
	return PaintLines(Lines, AllottedGeometry, OutDrawElements, LayerId, Style, Shown, bParentEnabled && IsEnabled());
}

SEditableText::SEditableText()
    : SEditableTextBase(FName("SEditableText"))
{
}

SMultiLineEditableText::SMultiLineEditableText()
    : SEditableTextBase(FName("SMultiLineEditableText"))
{
	// Makes GetShownLines keep the line breaks.
	bMultiLine = true;
}
