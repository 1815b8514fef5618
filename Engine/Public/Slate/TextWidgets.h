#pragma once

// The text widgets: STextBlock (a text, given as a value or a bound getter) and the editable texts, SEditableText
// and SMultiLineEditableText, each with its text and a hint shown while the text is empty. Texts are set in their
// style's font and measured with the font measure; line breaks start new lines.

#include "Internationalization/Text.h"
#include "SlateCore/TextBlockStyle.h"
#include "SlateCore/Widgets.h"

namespace SlateText
{
	// The lines of a text, split at line breaks (LF, CR LF or CR).
	TArray<FString> SplitLines(const FString& Text);
	// The size of the lines set in Font: the widest line by the lines' count times the font's height.
	FVector2D MeasureLines(const TArray<FString>& Lines, const FSlateFontInfo& Font);
	// Paints one line at Offset in the geometry's units: its shadow (when the style has one) on LayerId, the text on
	// LayerId + 1. Returns the last layer used.
	int32 PaintLine(const FGeometry& Geometry, FSlateWindowElementList& OutDrawElements, int32 LayerId,
	                const FVector2D& Offset, const FString& Line, const FTextBlockStyle& Style,
	                const FWidgetStyle& WidgetStyle, bool bParentEnabled);
}

// Shows a text that is a value or, bound, what its getter answers at each measure and paint.
class STextBlock : public SLeafWidget
{
public:
	STextBlock();
	void SetText(TAttribute<FText> InText) { Text = std::move(InText); }
	FText GetText() const { return Text.Get(); }
	void SetTextStyle(const FTextBlockStyle& InStyle) { Style = InStyle; }
	const FTextBlockStyle& GetTextStyle() const { return Style; }
	void SetFont(const FSlateFontInfo& InFont) { Style.Font = InFont; }
	void SetColorAndOpacity(const FSlateColor& InColor) { Style.ColorAndOpacity = InColor; }

protected:
	FVector2D ComputeDesiredSize(float) const override;
	int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, FSlateWindowElementList& OutDrawElements,
	              int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

private:
	TAttribute<FText> Text;
	FTextBlockStyle Style;
};

// The editable texts: what the player typed, and the hint shown, greyed, while nothing is typed. Typing itself
// (keys into the text) is the platform keyboard's and is not modelled here; the content sets the text.
class SEditableTextBase : public SLeafWidget
{
public:
	using SLeafWidget::SLeafWidget;
	void SetText(TAttribute<FText> InText) { Text = std::move(InText); }
	FText GetText() const { return Text.Get(); }
	void SetHintText(TAttribute<FText> InHint) { HintText = std::move(InHint); }
	FText GetHintText() const { return HintText.Get(); }
	void SetTextStyle(const FTextBlockStyle& InStyle) { Style = InStyle; }
	const FTextBlockStyle& GetTextStyle() const { return Style; }
	bool SupportsKeyboardFocus() const override { return true; }

protected:
	// The lines shown: the text's, or the hint's while the text is empty; single-line widgets show one line.
	TArray<FString> GetShownLines(bool& bOutHint) const;
	FVector2D ComputeDesiredSize(float) const override;
	int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, FSlateWindowElementList& OutDrawElements,
	              int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;
	bool bMultiLine = false;

private:
	TAttribute<FText> Text;
	TAttribute<FText> HintText;
	FTextBlockStyle Style;
};

// One line: line breaks in the text show as spaces.
class SEditableText : public SEditableTextBase
{
public:
	SEditableText();
};

class SMultiLineEditableText : public SEditableTextBase
{
public:
	SMultiLineEditableText();
};
