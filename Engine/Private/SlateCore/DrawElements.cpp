#include "SlateCore/DrawElements.h"

#include <algorithm>

void FSlateDrawElement::MakeBox(FSlateWindowElementList& List, int32 Layer, const FPaintGeometry& Geometry,
                                const FSlateBrush* Brush, ESlateDrawEffect Effect, const FLinearColor& Tint)
{
	if (!Brush || Brush->DrawAs == ESlateBrushDrawType::NoDrawType)
	{
		return;
	}
	FSlateDrawElement Element;
	Element.Layer = Layer;
	Element.Geometry = Geometry;
	Element.Brush = *Brush;
	Element.Effect = Effect;
	Element.Tint = Tint;
	List.Add(std::move(Element));
}

void FSlateDrawElement::MakeText(FSlateWindowElementList& List, int32 Layer, const FPaintGeometry& Geometry,
                                 const FString& Text, const FSlateFontInfo& Font, ESlateDrawEffect Effect,
                                 const FLinearColor& Tint)
{
	if (Text.IsEmpty())
	{
		return;
	}
	FSlateDrawElement Element;
	Element.ElementType = ESlateDrawElementType::Text;
	Element.Layer = Layer;
	Element.Geometry = Geometry;
	Element.Brush.DrawAs = ESlateBrushDrawType::NoDrawType;
	Element.Effect = Effect;
	Element.Tint = Tint;
	Element.Text = Text;
	Element.Font = Font;
	List.Add(std::move(Element));
}

std::vector<FSlateDrawElement> FSlateWindowElementList::GetElementsInLayerOrder() const
{
	std::vector<FSlateDrawElement> Sorted = Elements;
	std::stable_sort(Sorted.begin(), Sorted.end(),
	                 [](const FSlateDrawElement& A, const FSlateDrawElement& B) { return A.Layer < B.Layer; });
	return Sorted;
}
