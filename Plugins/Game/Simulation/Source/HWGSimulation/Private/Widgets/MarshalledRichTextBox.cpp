/*
 * Puts a backing box behind each line of a rich text block. The block asks its marshaller provider
 * for a marshaller while building its widget; the high-contrast marshaller attaches a highlighter
 * to each line as runs are appended, and that highlighter turns font measurements and settings
 * into boxes at paint time. Settings travel from the provider through the marshaller into the
 * highlighter.
 */
#include "Widgets/MarshalledRichTextBox.h"

#include "SlateCore/Fonts/FontMeasure.h"

std::shared_ptr<FRichTextLayoutMarshaller> URichTextLayoutMarshallerProvider::CreateMarshaller(
    std::shared_ptr<IRichTextMarkupParser> Parser, std::shared_ptr<IRichTextMarkupWriter> Writer,
    TArray<std::shared_ptr<ITextDecorator>> Decorators, const ISlateStyle* StyleInstance)
{
	return FRichTextLayoutMarshaller::Create(std::move(Parser), std::move(Writer), std::move(Decorators),
	                                         StyleInstance);
}

std::shared_ptr<FRichTextLayoutMarshaller> UHighContrastBackingMarshallerProvider::CreateMarshaller(
    std::shared_ptr<IRichTextMarkupParser> Parser, std::shared_ptr<IRichTextMarkupWriter> Writer,
    TArray<std::shared_ptr<ITextDecorator>> Decorators, const ISlateStyle* StyleInstance)
{
	// Built as the concrete type because BindSettings must run before the marshaller is handed
	// out: until then GetSettings returns false and lines get no backing.
	auto Marshaller = std::make_shared<FHighContrastBackingMarshaller>(std::move(Parser), std::move(Writer),
	                                                                   std::move(Decorators), StyleInstance);
	Marshaller->BindSettings(this);
	return Marshaller;
}

void FHighContrastBackingMarshaller::BindSettings(UHighContrastBackingMarshallerProvider* Provider)
{
	bSettingsSet = true;
	SettingsSource = Provider;
}

// Returns false only before BindSettings. After that, each call refreshes StoredSettings from the
// provider while SettingsSource still yields one; once it doesn't, the last stored copy is used,
// so text laid out later keeps its look.
bool FHighContrastBackingMarshaller::GetSettings(FHighContrastBackingSettings& OutSettings) const
{
	if (!bSettingsSet)
	{
		return false;
	}
	if (const UHighContrastBackingMarshallerProvider* Provider = SettingsSource.Get())
	{
		StoredSettings = Provider->GetSettings();
	}
	OutSettings = StoredSettings;
	return true;
}

void FHighContrastBackingMarshaller::AppendRunsForText(int32 LineIndex, const FTextRunParseResults& RunParseResult,
                                                       const FString& ProcessedString,
                                                       const FTextBlockStyle& InDefaultTextStyle,
                                                       const std::shared_ptr<FString>& InOutModelText,
                                                       FTextLayout& TargetTextLayout,
                                                       TArray<std::shared_ptr<ISlateRun>>& Runs,
                                                       TArray<FTextLineHighlight>& LineHighlights)
{
	// The base call comes first so that the line's ordinary runs are appended even when no
	// settings are bound and this method returns early.
	FRichTextLayoutMarshaller::AppendRunsForText(LineIndex, RunParseResult, ProcessedString, InDefaultTextStyle,
	                                             InOutModelText, TargetTextLayout, Runs, LineHighlights);
	FHighContrastBackingSettings Settings;
	if (!GetSettings(Settings))
	{
		return;
	}
	// One backing per line, added at its first run: a backing per run would stack translucent boxes.
	for (const FTextLineHighlight& Highlight : LineHighlights)
	{
		// The cast picks out this class's own highlighter, so other highlights on the same line
		// don't suppress the backing. A line made of three runs comes here three times and gets
		// its backing on the first.
		if (Highlight.LineIndex == LineIndex &&
		    std::dynamic_pointer_cast<FHighContrastBackingLineHighlighter>(Highlight.Highlighter))
		{
			return;
		}
	}
	// The whole processed string: the layout clips the range to the line.
	LineHighlights.emplace_back(LineIndex, FTextRange(0, ProcessedString.Len()), -100,
	                            std::make_shared<FHighContrastBackingLineHighlighter>(Settings, InDefaultTextStyle.Font));
}

// The base class receives the brush, font, tint and shadow values; Settings is kept as well
// because the padding and height adjustment are not passed to it.
FHighContrastBackingLineHighlighter::FHighContrastBackingLineHighlighter(const FHighContrastBackingSettings& InSettings,
                                                                         const FSlateFontInfo& InFont)
    : FSlateTextLineHighlighter(InSettings.Brush, InFont, InSettings.Brush.TintColor, InSettings.ShadowOffset,
                                InSettings.ShadowColorAndOpacity)
    , Settings(InSettings)
{
}

// Shares its formula with OnPaint through HighContrastBacking::GetLineMetrics, so the reported
// line metrics and the painted box agree for the same font and scale. Change the formula there,
// not here.
void FHighContrastBackingLineHighlighter::GetLineMetrics(float FontScale, int16& OutLinePos,
                                                         int16& OutLineThickness) const
{
	const FSlateFontMeasure& Measure = FSlateFontMeasure::Get();
	const HighContrastBacking::FLineMetrics Metrics =
	    HighContrastBacking::GetLineMetrics(Measure.GetMaxCharacterHeight(Font, FontScale),
	                                        Measure.GetBaseline(Font, FontScale), Settings.HeightAdjustment, FontScale);
	OutLinePos = Metrics.LinePosition;
	OutLineThickness = Metrics.Thickness;
}

int32 FHighContrastBackingLineHighlighter::OnPaint(const FPaintArgs&, const FTextLayoutLineView& Line, float OffsetX,
                                                   float Width, const FTextBlockStyle&,
                                                   const FGeometry& AllottedGeometry,
                                                   FSlateWindowElementList& OutDrawElements, int32 LayerId,
                                                   const FWidgetStyle& WidgetStyle, bool bParentEnabled) const
{
	const FSlateFontMeasure& Measure = FSlateFontMeasure::Get();
	HighContrastBacking::FPaintInput In;
	In.Width = Width;
	In.LineOffset = Line.Offset;
	In.RangeOffsetX = OffsetX;
	// The font must be measured at this same scale, because MakeBoxes mixes the measured heights
	// with the scaled line offset and then divides everything by Scale.
	In.Scale = AllottedGeometry.Scale;
	In.MaxCharacterHeight = Measure.GetMaxCharacterHeight(Font, In.Scale);
	In.Baseline = Measure.GetBaseline(Font, In.Scale);
	In.HeightAdjustment = Settings.HeightAdjustment;
	In.Padding = Settings.Padding;
	In.ShadowOffset = ShadowOffset;
	In.ShadowColor = ShadowColorAndOpacity;
	// Resolves the brush colour against the widget style only; the style's tint is passed
	// separately and MakeBoxes multiplies it into both the main and the shadow colour.
	In.Color = Color.GetColor(WidgetStyle);
	In.StyleTint = WidgetStyle.ColorAndOpacityTint;
	TArray<HighContrastBacking::FBox> Boxes;
	const int32 LastLayer = HighContrastBacking::MakeBoxes(In, LayerId, Boxes);
	const ESlateDrawEffect Effect = bParentEnabled ? ESlateDrawEffect::None : ESlateDrawEffect::DisabledEffect;
	for (const HighContrastBacking::FBox& Box : Boxes)
	{
		// Box positions and sizes are already divided by the scale, so they go in as local units
		// of AllottedGeometry; scaling them here again would misplace the backing.
		FSlateDrawElement::MakeBox(OutDrawElements, Box.Layer, ToPaintGeometry(AllottedGeometry, Box.Position, Box.Size),
		                           &LineBrush, Effect, Box.Color);
	}
	// The highest layer used: LayerId + 2 with a shadow, LayerId + 1 without one, and LayerId
	// itself when the width is zero and nothing was drawn.
	return LastLayer;
}

std::shared_ptr<SWidget> UMarshalledRichTextBlock::RebuildWidget()
{
	// Has to run first, since StyleInstance is read further down when the marshaller is created.
	UpdateStyleData();
	TArray<std::shared_ptr<ITextDecorator>> Decorators;
	CreateDecorators(Decorators);
	std::shared_ptr<IRichTextMarkupParser> Parser = CreateMarkupParser();
	std::shared_ptr<IRichTextMarkupWriter> Writer = CreateMarkupWriter();
	// Without a provider the block falls back to the plain rich text marshaller and shows no
	// backing. The style is passed as a raw pointer, so ownership stays with this block.
	std::shared_ptr<FRichTextLayoutMarshaller> Marshaller =
	    MarshallerProvider ? MarshallerProvider->CreateMarshaller(Parser, Writer, Decorators, StyleInstance.get())
	                       : FRichTextLayoutMarshaller::Create(Parser, Writer, Decorators, StyleInstance.get());
	return MakeRichTextBlock(std::move(Marshaller));
}

void UMarshalledRichTextBlock::OnWidgetRebuilt()
{
	URichTextBlock::OnWidgetRebuilt();
	// Runs after the base class has finished, and on every rebuild, so work done in Construct must
	// tolerate being repeated for the same block.
	Construct();
}
