/*
 * Lays out lines of text made of runs, and paints them with highlights such as underlines. Lines
 * are added first, then highlights, because a highlight is checked against a line that already
 * exists. Measuring and painting both go through GetLineViews, which works out line positions,
 * sizes and ascents afresh from the line models, so no layout is cached. Distances are in scaled
 * pixels and are divided by the scale to give local units when something is drawn.
 */
#include "Slate/Text/TextLayout.h"

#include "SlateCore/Fonts/FontMeasure.h"

#include <algorithm>

// Ranges that do not meet give an empty range rather than a reversed one: [2,5) with [8,10) has
// Begin 8 and a smaller end of 5, and the outer max lifts the end to 8.
FTextRange FTextRange::Intersect(const FTextRange& Other) const
{
	const int32 Begin = std::max(BeginIndex, Other.BeginIndex);
	return FTextRange(Begin, std::max(Begin, std::min(EndIndex, Other.EndIndex)));
}

FVector2D FSlateTextRun::Measure(const FString& LineText, int32 BeginIndex, int32 EndIndex, float Scale) const
{
	return FSlateFontMeasure::Get().Measure(LineText.Mid(BeginIndex, EndIndex - BeginIndex), Style.Font, Scale);
}

float FSlateTextRun::GetAscent(float Scale) const
{
	const FSlateFontMeasure& Measure = FSlateFontMeasure::Get();
	// GetBaseline is the descender, normally negative, so adding it takes the part below the
	// baseline off the full height: 19 + (-4) gives an ascent of 15.
	return static_cast<float>(Measure.GetMaxCharacterHeight(Style.Font, Scale) + Measure.GetBaseline(Style.Font, Scale));
}

int32 FSlateTextRun::OnPaint(const FString& LineText, const FVector2D& Offset, const FGeometry& AllottedGeometry,
                             FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& WidgetStyle,
                             bool bParentEnabled) const
{
	return SlateText::PaintLine(AllottedGeometry, OutDrawElements, LayerId, Offset,
	                            LineText.Mid(Range.BeginIndex, Range.Len()), Style, WidgetStyle, bParentEnabled);
}

void FSlateTextLineHighlighter::GetLineMetrics(float FontScale, int16& OutLinePos, int16& OutLineThickness) const
{
	FSlateFontMeasure::Get().GetUnderlineMetrics(Font, FontScale, OutLinePos, OutLineThickness);
}

int32 FSlateTextLineHighlighter::OnPaint(const FPaintArgs&, const FTextLayoutLineView& Line, float OffsetX,
                                         float Width, const FTextBlockStyle&, const FGeometry& AllottedGeometry,
                                         FSlateWindowElementList& OutDrawElements, int32 LayerId,
                                         const FWidgetStyle& WidgetStyle, bool bParentEnabled) const
{
	if (Width == 0.0f)
	{
		return LayerId;
	}
	const float Scale = AllottedGeometry.Scale;
	int16 LinePos = 0;
	int16 Thickness = 0;
	GetLineMetrics(Scale, LinePos, Thickness);
	const FVector2D Position(Line.Offset.X + OffsetX, Line.Offset.Y + Line.Ascent - LinePos);
	// A small font can round to a thickness of 0, so the line is kept at least one pixel high.
	const FVector2D Size(Width, std::max<float>(Thickness, 1.0f));
	const ESlateDrawEffect Effect = bParentEnabled ? ESlateDrawEffect::None : ESlateDrawEffect::DisabledEffect;
	int32 Layer = LayerId;
	if (ShadowColorAndOpacity.A > 0.0f && (ShadowOffset.X != 0.0f || ShadowOffset.Y != 0.0f))
	{
		const FVector2D Shadow = Position + ShadowOffset * Scale;
		FSlateDrawElement::MakeBox(OutDrawElements, ++Layer,
		                           ToPaintGeometry(AllottedGeometry, Shadow / Scale, Size / Scale), &LineBrush, Effect,
		                           ShadowColorAndOpacity * WidgetStyle.ColorAndOpacityTint);
	}
	FSlateDrawElement::MakeBox(OutDrawElements, ++Layer,
	                           ToPaintGeometry(AllottedGeometry, Position / Scale, Size / Scale), &LineBrush, Effect,
	                           Color.GetColor(WidgetStyle) * WidgetStyle.ColorAndOpacityTint);
	return Layer;
}

void FTextLayout::ClearLines()
{
	LineModels.clear();
}

void FTextLayout::AddLine(std::shared_ptr<FString> Text, TArray<std::shared_ptr<ISlateRun>> Runs)
{
	FLineModel Line;
	// A null text becomes an empty string, because the other methods dereference Line.Text without
	// a check.
	Line.Text = Text ? std::move(Text) : std::make_shared<FString>();
	Line.Runs = std::move(Runs);
	LineModels.push_back(std::move(Line));
}

bool FTextLayout::AddLineHighlight(const FTextLineHighlight& Highlight)
{
	if (Highlight.LineIndex < 0 || static_cast<size_t>(Highlight.LineIndex) >= LineModels.size())
	{
		return false;
	}
	FLineModel& Line = LineModels[static_cast<size_t>(Highlight.LineIndex)];
	FTextLineHighlight Clipped = Highlight;
	// A range that runs past the text is cut to its end, and one wholly outside becomes empty and
	// measures as zero width.
	Clipped.Range = Highlight.Range.Intersect(FTextRange(0, Line.Text->Len()));
	Line.LineHighlights.push_back(std::move(Clipped));
	return true;
}

void FTextLayout::AddLineHighlights(const TArray<FTextLineHighlight>& Highlights)
{
	for (const FTextLineHighlight& Highlight : Highlights)
	{
		AddLineHighlight(Highlight);
	}
}

TArray<FTextLayoutLineView> FTextLayout::GetLineViews() const
{
	TArray<FTextLayoutLineView> Views;
	float Top = 0.0f;
	const FSlateFontMeasure& Measure = FSlateFontMeasure::Get();
	for (size_t Index = 0; Index < LineModels.size(); ++Index)
	{
		const FLineModel& Line = LineModels[Index];
		FTextLayoutLineView View;
		View.ModelIndex = static_cast<int32>(Index);
		View.Offset = FVector2D(0.0f, Top);
		// A line without runs takes the default style's height, so a blank line still pushes the
		// following ones down.
		if (Line.Runs.empty())
		{
			View.Size.Y = static_cast<float>(Measure.GetMaxCharacterHeight(DefaultStyle.Font, Scale));
			View.Ascent = View.Size.Y + static_cast<float>(Measure.GetBaseline(DefaultStyle.Font, Scale));
		}
		for (const std::shared_ptr<ISlateRun>& Run : Line.Runs)
		{
			const FTextRange Range = Run->GetTextRange();
			const FVector2D Size = Run->Measure(*Line.Text, Range.BeginIndex, Range.EndIndex, Scale);
			View.Size.X += Size.X;
			View.Size.Y = std::max(View.Size.Y, Size.Y);
			// The largest ascent becomes the line's shared baseline, which Paint uses to line up
			// runs of different sizes.
			View.Ascent = std::max(View.Ascent, Run->GetAscent(Scale));
		}
		Top += View.Size.Y;
		Views.push_back(View);
	}
	return Views;
}

FVector2D FTextLayout::GetSize() const
{
	FVector2D Size;
	for (const FTextLayoutLineView& View : GetLineViews())
	{
		Size.X = std::max(Size.X, View.Size.X);
		Size.Y += View.Size.Y;
	}
	return Size;
}

float FTextLayout::GetOffsetX(int32 LineIndex, int32 Index) const
{
	if (LineIndex < 0 || static_cast<size_t>(LineIndex) >= LineModels.size())
	{
		return 0.0f;
	}
	const FLineModel& Line = LineModels[static_cast<size_t>(LineIndex)];
	float Offset = 0.0f;
	for (const std::shared_ptr<ISlateRun>& Run : Line.Runs)
	{
		const FTextRange Range = Run->GetTextRange();
		// Runs must be in text order for this early exit. With runs [0,4) and [4,9), index 6 adds
		// all of the first run and characters 4 and 5 of the second; an index past the last run
		// gives the full width.
		if (Index <= Range.BeginIndex)
		{
			break;
		}
		Offset += Run->Measure(*Line.Text, Range.BeginIndex, std::min(Index, Range.EndIndex), Scale).X;
	}
	return Offset;
}

float FTextLayout::GetRangeWidth(int32 LineIndex, const FTextRange& Range) const
{
	return GetOffsetX(LineIndex, Range.EndIndex) - GetOffsetX(LineIndex, Range.BeginIndex);
}

int32 FTextLayout::Paint(const FPaintArgs& Args, const FGeometry& AllottedGeometry,
                         FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& WidgetStyle,
                         bool bParentEnabled) const
{
	int32 MaxLayer = LayerId;
	for (const FTextLayoutLineView& View : GetLineViews())
	{
		const FLineModel& Line = LineModels[static_cast<size_t>(View.ModelIndex)];
		TArray<const FTextLineHighlight*> Highlights;
		for (const FTextLineHighlight& Highlight : Line.LineHighlights)
		{
			Highlights.push_back(&Highlight);
		}
		// Equal ZOrder values keep the order in which the highlights were added.
		std::stable_sort(Highlights.begin(), Highlights.end(),
		                 [](const FTextLineHighlight* A, const FTextLineHighlight* B) { return A->ZOrder < B->ZOrder; });
		auto PaintHighlight = [&](const FTextLineHighlight& Highlight, int32 Layer)
		{
			return Highlight.Highlighter->OnPaint(Args, View, GetOffsetX(View.ModelIndex, Highlight.Range.BeginIndex),
			                                      GetRangeWidth(View.ModelIndex, Highlight.Range), DefaultStyle,
			                                      AllottedGeometry, OutDrawElements, Layer, WidgetStyle, bParentEnabled);
		};
		// Each line starts again from LayerId, since lines sit below one another; MaxLayer gathers
		// the highest layer for the caller.
		int32 Layer = LayerId;
		for (const FTextLineHighlight* Highlight : Highlights)
		{
			if (Highlight->ZOrder < 0 && Highlight->Highlighter)
			{
				Layer = std::max(Layer, PaintHighlight(*Highlight, Layer));
			}
		}
		// All runs of a line share this layer. With LayerId 5 and no highlight beneath, it is 6; a
		// run painted by PaintLine then returns 7, so a highlight above the text draws its first
		// box at 8.
		const int32 TextLayer = Layer + 1;
		float X = View.Offset.X;
		for (const std::shared_ptr<ISlateRun>& Run : Line.Runs)
		{
			const FTextRange Range = Run->GetTextRange();
			// A run with ascent 12 on a line with ascent 15 starts 3 pixels lower, so that both
			// stand on one baseline.
			const FVector2D Offset(X, View.Offset.Y + View.Ascent - Run->GetAscent(Scale));
			Layer = std::max(Layer, Run->OnPaint(*Line.Text, Offset / Scale, AllottedGeometry, OutDrawElements,
			                                     TextLayer, WidgetStyle, bParentEnabled));
			X += Run->Measure(*Line.Text, Range.BeginIndex, Range.EndIndex, Scale).X;
		}
		for (const FTextLineHighlight* Highlight : Highlights)
		{
			if (Highlight->ZOrder >= 0 && Highlight->Highlighter)
			{
				Layer = std::max(Layer, PaintHighlight(*Highlight, Layer));
			}
		}
		MaxLayer = std::max(MaxLayer, Layer);
	}
	return MaxLayer;
}
