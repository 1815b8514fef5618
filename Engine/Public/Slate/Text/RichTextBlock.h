#pragma once

// SRichTextBlock: a text in rich-text markup, laid out by its marshaller (lines at line breaks, runs in their
// styles, line highlights) at the scale it is painted at.

#include "Slate/Text/RichTextLayoutMarshaller.h"

class SRichTextBlock : public SLeafWidget
{
public:
	SRichTextBlock();
	void SetText(TAttribute<FText> InText) { Text = std::move(InText); }
	// The markup; an unset text is empty.
	FText GetText() const { return Text.Get(); }
	// The default style of runs no style claims.
	void SetTextStyle(const FTextBlockStyle& InStyle);
	const FTextBlockStyle& GetTextStyle() const { return TextStyle; }
	// None: a marshaller of the default parser and writer without decorators or styles.
	void SetMarshaller(std::shared_ptr<FRichTextLayoutMarshaller> InMarshaller);
	const std::shared_ptr<FRichTextLayoutMarshaller>& GetMarshaller() const { return Marshaller; }

	// Keeps what the marshaller points into (its style set) alive as long as this widget.
	void KeepAlive(std::shared_ptr<const void> Owned) { KeptAlive = std::move(Owned); }

	// The layout of the current text at Scale.
	const FTextLayout& GetTextLayout(float Scale) const;

protected:
	FVector2D ComputeDesiredSize(float) const override;
	int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, FSlateWindowElementList& OutDrawElements,
	              int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

private:
	TAttribute<FText> Text;
	FTextBlockStyle TextStyle;
	std::shared_ptr<FRichTextLayoutMarshaller> Marshaller;
	std::shared_ptr<const void> KeptAlive;
	// Laid out again when the text, the style or the marshaller changes.
	mutable FTextLayout Layout;
	mutable FString LaidOutText;
	mutable bool bLayoutDirty = true;
};
