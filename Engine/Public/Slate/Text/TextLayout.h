#pragma once

// A laid-out text: lines (a line per line break of the model), each made of runs that measure and paint a range of
// the line's text, and line highlights painted with their line, below the text (negative z-order) or over it.
// The layout works at a scale (the allotted geometry's): line views and run widths are in scaled units.

#include "Slate/TextWidgets.h"
#include "SlateCore/Styling.h"

#include <memory>

struct FTextRange
{
	int32 BeginIndex = 0;
	int32 EndIndex = 0;

	FTextRange() = default;
	FTextRange(int32 InBegin, int32 InEnd)
	    : BeginIndex(InBegin)
	    , EndIndex(InEnd)
	{
	}
	int32 Len() const { return EndIndex - BeginIndex; }
	bool IsEmpty() const { return EndIndex <= BeginIndex; }
	// The part both ranges cover (empty, at the later start, when they do not meet).
	FTextRange Intersect(const FTextRange& Other) const;
	bool operator==(const FTextRange& Other) const
	{
		return BeginIndex == Other.BeginIndex && EndIndex == Other.EndIndex;
	}
};

// A run's markup name and attributes, kept so the layout can be written back as markup.
struct FRunInfo
{
	FRunInfo() = default;
	explicit FRunInfo(FString InName)
	    : Name(std::move(InName))
	{
	}
	FString Name;
	TMap<FString, FString> MetaData;
};

// Where a line sits, in scaled units, and which model line it shows.
struct FTextLayoutLineView
{
	int32 ModelIndex = 0;
	FVector2D Offset;
	FVector2D Size;
	// From the line's top to its baseline.
	float Ascent = 0.0f;
};

// A piece of a line in one look.
class ISlateRun
{
public:
	virtual ~ISlateRun() = default;
	virtual FTextRange GetTextRange() const = 0;
	virtual const FRunInfo& GetRunInfo() const = 0;
	// Width of the part [Begin, End) of this run and the run's height, at Scale.
	virtual FVector2D Measure(const FString& LineText, int32 BeginIndex, int32 EndIndex, float Scale) const = 0;
	// From the run's top to its baseline, at Scale.
	virtual float GetAscent(float Scale) const = 0;
	// Paints the run with its top-left at Offset (the geometry's local units); returns the last layer used.
	virtual int32 OnPaint(const FString& LineText, const FVector2D& Offset, const FGeometry& AllottedGeometry,
	                      FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& WidgetStyle,
	                      bool bParentEnabled) const = 0;
};

// Text in a text style.
class FSlateTextRun : public ISlateRun
{
public:
	FSlateTextRun(FRunInfo InRunInfo, const FTextRange& InRange, const FTextBlockStyle& InStyle)
	    : RunInfo(std::move(InRunInfo))
	    , Range(InRange)
	    , Style(InStyle)
	{
	}
	static std::shared_ptr<FSlateTextRun> Create(FRunInfo RunInfo, const FTextRange& Range,
	                                             const FTextBlockStyle& Style)
	{
		return std::make_shared<FSlateTextRun>(std::move(RunInfo), Range, Style);
	}
	const FTextBlockStyle& GetStyle() const { return Style; }
	FTextRange GetTextRange() const override { return Range; }
	const FRunInfo& GetRunInfo() const override { return RunInfo; }
	FVector2D Measure(const FString& LineText, int32 BeginIndex, int32 EndIndex, float Scale) const override;
	float GetAscent(float Scale) const override;
	int32 OnPaint(const FString& LineText, const FVector2D& Offset, const FGeometry& AllottedGeometry,
	              FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& WidgetStyle,
	              bool bParentEnabled) const override;

private:
	FRunInfo RunInfo;
	FTextRange Range;
	FTextBlockStyle Style;
};

// Paints something along a range of a line.
class ISlateLineHighlighter
{
public:
	virtual ~ISlateLineHighlighter() = default;
	// OffsetX and Width are the range's, in scaled units, from the line's start; returns the last layer used.
	virtual int32 OnPaint(const FPaintArgs& Args, const FTextLayoutLineView& Line, float OffsetX, float Width,
	                      const FTextBlockStyle& DefaultStyle, const FGeometry& AllottedGeometry,
	                      FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& WidgetStyle,
	                      bool bParentEnabled) const = 0;
};

struct FTextLineHighlight
{
	FTextLineHighlight(int32 InLineIndex, const FTextRange& InRange, int32 InZOrder,
	                   std::shared_ptr<ISlateLineHighlighter> InHighlighter)
	    : LineIndex(InLineIndex)
	    , Range(InRange)
	    , ZOrder(InZOrder)
	    , Highlighter(std::move(InHighlighter))
	{
	}
	int32 LineIndex;
	FTextRange Range;
	int32 ZOrder;
	std::shared_ptr<ISlateLineHighlighter> Highlighter;
};

// The stock highlighter: a line of its brush along the range, where the font puts its underline, with an
// optional shadow. Subclasses place the line elsewhere through GetLineMetrics.
class FSlateTextLineHighlighter : public ISlateLineHighlighter
{
public:
	FSlateTextLineHighlighter(const FSlateBrush& InLineBrush, const FSlateFontInfo& InFont, const FSlateColor& InColor,
	                          const FVector2D& InShadowOffset, const FLinearColor& InShadowColor)
	    : LineBrush(InLineBrush)
	    , Font(InFont)
	    , Color(InColor)
	    , ShadowOffset(InShadowOffset)
	    , ShadowColorAndOpacity(InShadowColor)
	{
	}
	// Where the line sits below the baseline and how thick it is, at FontScale.
	virtual void GetLineMetrics(float FontScale, int16& OutLinePos, int16& OutLineThickness) const;
	int32 OnPaint(const FPaintArgs& Args, const FTextLayoutLineView& Line, float OffsetX, float Width,
	              const FTextBlockStyle& DefaultStyle, const FGeometry& AllottedGeometry,
	              FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& WidgetStyle,
	              bool bParentEnabled) const override;

	FSlateBrush LineBrush;
	FSlateFontInfo Font;
	FSlateColor Color;
	FVector2D ShadowOffset;
	FLinearColor ShadowColorAndOpacity;
};

class FTextLayout
{
public:
	struct FLineModel
	{
		std::shared_ptr<FString> Text;
		TArray<std::shared_ptr<ISlateRun>> Runs;
		TArray<FTextLineHighlight> LineHighlights;
	};

	void ClearLines();
	// A line of the model with its runs, which must cover its text in order.
	void AddLine(std::shared_ptr<FString> Text, TArray<std::shared_ptr<ISlateRun>> Runs);
	// Kept with its line, its range clipped to the line's text; false (nothing kept) for a line that does not exist.
	bool AddLineHighlight(const FTextLineHighlight& Highlight);
	void AddLineHighlights(const TArray<FTextLineHighlight>& Highlights);

	// The style of lines without runs (their height).
	void SetDefaultTextStyle(const FTextBlockStyle& Style) { DefaultStyle = Style; }
	const FTextBlockStyle& GetDefaultTextStyle() const { return DefaultStyle; }
	void SetScale(float InScale) { Scale = InScale; }
	float GetScale() const { return Scale; }

	const TArray<FLineModel>& GetLineModels() const { return LineModels; }
	// The views at the current scale, lines stacked from the top.
	TArray<FTextLayoutLineView> GetLineViews() const;
	// The size of all lines at the current scale.
	FVector2D GetSize() const;
	// Where Index sits on its line, and how wide a range of the line is, in scaled units.
	float GetOffsetX(int32 LineIndex, int32 Index) const;
	float GetRangeWidth(int32 LineIndex, const FTextRange& Range) const;

	// Each line from LayerId: its highlights below the text, its runs, then its highlights over the text. Returns
	// the last layer used. Positions are scaled units divided by the geometry's scale.
	int32 Paint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, FSlateWindowElementList& OutDrawElements,
	            int32 LayerId, const FWidgetStyle& WidgetStyle, bool bParentEnabled) const;

private:
	TArray<FLineModel> LineModels;
	FTextBlockStyle DefaultStyle;
	float Scale = 1.0f;
};
