#pragma once

// A rich text block whose layout marshaller comes from a provider asset, and the provider that puts a
// high-contrast backing (a box, with an optional shadow) behind every line of text.
//
// One backing per line: the marshaller adds it at the line's first run, so a translucent backing keeps its
// colour however many runs the markup makes of the line.

#include "UMG/RichTextBlock.h"
#include "UObject/DataAsset.h"
#include "Widgets/HighContrastBacking.h"

struct FHighContrastBackingSettings
{
	// Its tint is the box colour.
	FSlateBrush Brush;
	// Extra height of the box in layout units, half above and half below the line.
	float HeightAdjustment = 0.0f;
	FMargin Padding;
	// Of the shadow box; a negative component moves the main box instead.
	FVector2D ShadowOffset;
	FLinearColor ShadowColorAndOpacity = FLinearColor(0.0f, 0.0f, 0.0f, 0.0f);
};

// Makes the marshaller of a rich text block. Providers are shared assets: one serves many widgets.
class URichTextLayoutMarshallerProvider : public UDataAsset
{
public:
	// The base gives the engine's marshaller.
	virtual std::shared_ptr<FRichTextLayoutMarshaller> CreateMarshaller(
	    std::shared_ptr<IRichTextMarkupParser> Parser, std::shared_ptr<IRichTextMarkupWriter> Writer,
	    TArray<std::shared_ptr<ITextDecorator>> Decorators, const ISlateStyle* StyleInstance);

protected:
	URichTextLayoutMarshallerProvider() = default;
};

class UDefaultRichTextBlockMarshaller : public URichTextLayoutMarshallerProvider
{
};

class UHighContrastBackingMarshallerProvider : public URichTextLayoutMarshallerProvider
{
public:
	FHighContrastBackingSettings Settings;

	FHighContrastBackingSettings GetSettings() const { return Settings; }
	std::shared_ptr<FRichTextLayoutMarshaller> CreateMarshaller(std::shared_ptr<IRichTextMarkupParser> Parser,
	                                                            std::shared_ptr<IRichTextMarkupWriter> Writer,
	                                                            TArray<std::shared_ptr<ITextDecorator>> Decorators,
	                                                            const ISlateStyle* StyleInstance) override;
};

// The engine's marshaller, with a backing below each line.
class FHighContrastBackingMarshaller : public FRichTextLayoutMarshaller
{
public:
	using FRichTextLayoutMarshaller::FRichTextLayoutMarshaller;

	// Reads the settings from Provider while it lives (weakly: the marshaller never keeps it alive), then goes on
	// with the last settings read.
	void BindSettings(UHighContrastBackingMarshallerProvider* Provider);
	// False while no settings were ever given.
	bool GetSettings(FHighContrastBackingSettings& OutSettings) const;

protected:
	void AppendRunsForText(int32 LineIndex, const FTextRunParseResults& RunParseResult, const FString& ProcessedString,
	                       const FTextBlockStyle& InDefaultTextStyle, const std::shared_ptr<FString>& InOutModelText,
	                       FTextLayout& TargetTextLayout, TArray<std::shared_ptr<ISlateRun>>& Runs,
	                       TArray<FTextLineHighlight>& LineHighlights) override;

private:
	bool bSettingsSet = false;
	TWeakObjectPtr<UHighContrastBackingMarshallerProvider> SettingsSource;
	mutable FHighContrastBackingSettings StoredSettings;
};

// Paints one backing: the box spans the glyph height grown by HeightAdjustment, plus the padding (see
// HighContrastBacking.h).
class FHighContrastBackingLineHighlighter : public FSlateTextLineHighlighter
{
public:
	FHighContrastBackingLineHighlighter(const FHighContrastBackingSettings& InSettings, const FSlateFontInfo& InFont);

	void GetLineMetrics(float FontScale, int16& OutLinePos, int16& OutLineThickness) const override;
	int32 OnPaint(const FPaintArgs& Args, const FTextLayoutLineView& Line, float OffsetX, float Width,
	              const FTextBlockStyle& DefaultStyle, const FGeometry& AllottedGeometry,
	              FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& WidgetStyle,
	              bool bParentEnabled) const override;

	const FHighContrastBackingSettings& GetBackingSettings() const { return Settings; }

private:
	FHighContrastBackingSettings Settings;
};

class UMarshalledRichTextBlock : public URichTextBlock
{
public:
	// None: the engine's marshaller.
	URichTextLayoutMarshallerProvider* MarshallerProvider = nullptr;

	// Blueprint event, raised each time the Slate widget is rebuilt.
	virtual void Construct() {}

protected:
	std::shared_ptr<SWidget> RebuildWidget() override;
	void OnWidgetRebuilt() override;
};
