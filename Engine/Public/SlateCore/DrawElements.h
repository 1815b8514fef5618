#pragma once

// What painting produces: each MakeBox and MakeText is recorded as a value, in call order, for a renderer to draw.

#include "SlateCore/Fonts/SlateFontInfo.h"
#include "SlateCore/Geometry.h"
#include "SlateCore/Styling.h"

#include <vector>

class SWidget;

enum class ESlateDrawEffect : uint8
{
	None = 0,
	// Replace what is below instead of blending over it.
	NoBlending = 1 << 0,
	// The tint's colour is already multiplied by its alpha.
	PreMultipliedAlpha = 1 << 1,
	// Drawn greyed, as a disabled widget is.
	DisabledEffect = 1 << 2,
};

inline ESlateDrawEffect operator|(ESlateDrawEffect A, ESlateDrawEffect B)
{
	return static_cast<ESlateDrawEffect>(static_cast<uint8>(A) | static_cast<uint8>(B));
}
inline bool HasDrawEffect(ESlateDrawEffect Effects, ESlateDrawEffect Flag)
{
	return (static_cast<uint8>(Effects) & static_cast<uint8>(Flag)) != 0;
}

enum class ESlateDrawElementType : uint8
{
	Box,
	Text,
};

struct FSlateDrawElement
{
	int32 Layer = 0;
	FPaintGeometry Geometry;
	// The element's brush among its list's brushes (FSlateWindowElementList::GetBrush).
	int32 BrushIndex = 0;
	ESlateDrawEffect Effect = ESlateDrawEffect::None;
	// The brush's tint already multiplied in by the widget that painted it.
	FLinearColor Tint = FLinearColor::White();
	ESlateDrawElementType ElementType = ESlateDrawElementType::Box;
	// Of a text element: its line among its list's texts (FSlateWindowElementList::GetText).
	int32 TextIndex = -1;

	// One line of Text set in Font, in local units (the font at scale 1, its glyphs placed by the font measure), its
	// top at the geometry's top; the render transform scales it as it does a box. None for an empty text.
	static void MakeText(class FSlateWindowElementList& List, int32 Layer, const FPaintGeometry& Geometry,
	                     const FString& Text, const FSlateFontInfo& Font,
	                     ESlateDrawEffect Effect = ESlateDrawEffect::None,
	                     const FLinearColor& Tint = FLinearColor::White());
	// A box of Brush over Geometry; none for a missing brush or one that draws nothing.
	static void MakeBox(class FSlateWindowElementList& List, int32 Layer, const FPaintGeometry& Geometry,
	                    const FSlateBrush* Brush, ESlateDrawEffect Effect = ESlateDrawEffect::None,
	                    const FLinearColor& Tint = FLinearColor::White());
};

class FSlateWindowElementList
{
public:
	FSlateWindowElementList() = default;
	explicit FSlateWindowElementList(const FVector2D& InWindowSize)
	    : WindowSize(InWindowSize)
	{
	}

	const std::vector<FSlateDrawElement>& GetElements() const { return Elements; }
	// The elements by layer, call order kept within a layer: the order a renderer draws them in.
	std::vector<FSlateDrawElement> GetElementsInLayerOrder() const;
	const FVector2D& GetWindowSize() const { return WindowSize; }
	const FSlateBrush& GetBrush(const FSlateDrawElement& Element) const
	{
		return Brushes[static_cast<size_t>(Element.BrushIndex)];
	}
	// Adds an element drawn with Brush. Elements added one after another with an equal brush share one copy of it,
	// so that thousands of boxes of one kind (particles) do not each carry their own.
	void Add(int32 Layer, const FPaintGeometry& Geometry, const FSlateBrush& Brush, ESlateDrawEffect Effect,
	         const FLinearColor& Tint)
	{
		if (Brushes.empty() || !(Brushes.back() == Brush))
		{
			Brushes.push_back(Brush);
		}
		Elements.push_back(FSlateDrawElement{Layer, Geometry, static_cast<int32>(Brushes.size() - 1), Effect, Tint});
	}
	// A line of text and its font, kept beside the elements so that boxes carry no strings.
	struct FTextLine
	{
		FString Text;
		FSlateFontInfo Font;
	};
	const FTextLine& GetText(const FSlateDrawElement& Element) const
	{
		return Texts[static_cast<size_t>(Element.TextIndex)];
	}
	// Adds a text element; it draws no brush.
	void AddText(int32 Layer, const FPaintGeometry& Geometry, FTextLine Line, ESlateDrawEffect Effect,
	             const FLinearColor& Tint)
	{
		FSlateBrush None;
		None.DrawAs = ESlateBrushDrawType::NoDrawType;
		Add(Layer, Geometry, None, Effect, Tint);
		Texts.push_back(std::move(Line));
		Elements.back().ElementType = ESlateDrawElementType::Text;
		Elements.back().TextIndex = static_cast<int32>(Texts.size() - 1);
	}
	// Empties the list for the next frame, keeping its memory, as a window's list is kept from frame to frame.
	void Reset()
	{
		Elements.clear();
		Brushes.clear();
		Texts.clear();
	}

private:
	FVector2D WindowSize;
	std::vector<FSlateDrawElement> Elements;
	std::vector<FSlateBrush> Brushes;
	std::vector<FTextLine> Texts;
};

inline void FSlateDrawElement::MakeText(FSlateWindowElementList& List, int32 Layer, const FPaintGeometry& Geometry,
                                        const FString& Text, const FSlateFontInfo& Font, ESlateDrawEffect Effect,
                                        const FLinearColor& Tint)
{
	if (!Text.IsEmpty())
	{
		List.AddText(Layer, Geometry, {Text, Font}, Effect, Tint);
	}
}

inline void FSlateDrawElement::MakeBox(FSlateWindowElementList& List, int32 Layer, const FPaintGeometry& Geometry,
                                       const FSlateBrush* Brush, ESlateDrawEffect Effect, const FLinearColor& Tint)
{
	if (Brush && Brush->DrawAs != ESlateBrushDrawType::NoDrawType)
	{
		List.Add(Layer, Geometry, *Brush, Effect, Tint);
	}
}

// Passed down the paint of one frame.
class FPaintArgs
{
public:
	FPaintArgs(const SWidget* InParent, const FVector2D& InWindowOffset, double InCurrentTime, float InDeltaTime)
	    : Parent(InParent)
	    , WindowOffset(InWindowOffset)
	    , CurrentTime(InCurrentTime)
	    , DeltaTime(InDeltaTime)
	{
	}
	FPaintArgs WithNewParent(const SWidget* NewParent) const
	{
		return FPaintArgs(NewParent, WindowOffset, CurrentTime, DeltaTime);
	}
	const SWidget* GetParentWidget() const { return Parent; }
	// Where the window's client area is on the screen.
	const FVector2D& GetWindowToDesktopTransform() const { return WindowOffset; }
	double GetCurrentTime() const { return CurrentTime; }
	float GetDeltaTime() const { return DeltaTime; }

private:
	const SWidget* Parent;
	FVector2D WindowOffset;
	double CurrentTime;
	float DeltaTime;
};
