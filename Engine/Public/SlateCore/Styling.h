#pragma once

// Brushes and colours of painting: a brush is what a box is filled with (its tint, and a texture when it has one);
// an FSlateColor is a colour or "the foreground colour", resolved against the widget style at paint time.

#include "Math/Color.h"
#include "Math/Vector2D.h"

class UObject;

struct FWidgetStyle
{
	FLinearColor ColorAndOpacityTint = FLinearColor::White();
	FLinearColor ForegroundColor = FLinearColor::White();

	FWidgetStyle& BlendColorAndOpacityTint(const FLinearColor& Tint)
	{
		ColorAndOpacityTint = ColorAndOpacityTint * Tint;
		return *this;
	}
	FWidgetStyle& SetForegroundColor(const FLinearColor& Color)
	{
		ForegroundColor = Color;
		return *this;
	}
};

class FSlateColor
{
public:
	FSlateColor()
	    : Specified(FLinearColor::White())
	{
	}
	FSlateColor(const FLinearColor& Color)
	    : Specified(Color)
	{
	}
	static FSlateColor UseForeground()
	{
		FSlateColor Color;
		Color.bUseForeground = true;
		return Color;
	}
	bool IsColorSpecified() const { return !bUseForeground; }
	const FLinearColor& GetSpecifiedColor() const { return Specified; }
	FLinearColor GetColor(const FWidgetStyle& Style) const
	{
		return bUseForeground ? Style.ForegroundColor : Specified;
	}
	bool operator==(const FSlateColor& O) const { return bUseForeground == O.bUseForeground && Specified == O.Specified; }

private:
	FLinearColor Specified;
	bool bUseForeground = false;
};

enum class ESlateBrushDrawType : uint8
{
	NoDrawType,
	Box,
	Image,
};

struct FSlateBrush
{
	FVector2D ImageSize{32.0f, 32.0f};
	FSlateColor TintColor;
	ESlateBrushDrawType DrawAs = ESlateBrushDrawType::Image;
	// The texture (a UTexture2D) or none: a box of the tint alone.
	UObject* ResourceObject = nullptr;

	UObject* GetResourceObject() const { return ResourceObject; }
	void SetResourceObject(UObject* Object) { ResourceObject = Object; }
	// The resource first: brushes that differ mostly differ there.
	bool operator==(const FSlateBrush& O) const
	{
		return ResourceObject == O.ResourceObject && DrawAs == O.DrawAs && ImageSize == O.ImageSize &&
		       TintColor == O.TintColor;
	}
};
