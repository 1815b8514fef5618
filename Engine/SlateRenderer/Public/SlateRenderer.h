#pragma once

// Draws a window's recorded elements into an image, in layer order: each text in its font (FreeType, through cairo),
// each box as its transformed quad, filled with its tint or with its brush's texture times the tint, blended with
// straight alpha.

#include "Core/String.h"
#include "Math/Color.h"
#include "Math/Vector2D.h"
#include "SlateCore/DrawElements.h"

#include <string>
#include <vector>

// 8-bit RGBA, straight alpha, rows from the top.
struct FRenderedImage
{
	int32 Width = 0;
	int32 Height = 0;
	std::vector<uint8> Rgba;

	FRenderedImage() = default;
	FRenderedImage(int32 InWidth, int32 InHeight)
	    : Width(InWidth)
	    , Height(InHeight)
	    , Rgba(static_cast<size_t>(InWidth) * static_cast<size_t>(InHeight) * 4, 0)
	{
	}
	const uint8* Pixel(int32 X, int32 Y) const { return &Rgba[(static_cast<size_t>(Y) * Width + X) * 4]; }
	uint8* Pixel(int32 X, int32 Y) { return &Rgba[(static_cast<size_t>(Y) * Width + X) * 4]; }
	// "#RRGGBBAA" of one pixel.
	FString PixelHex(int32 X, int32 Y) const;
};

// Draws Elements on a transparent image of Size; false with the reason (a texture that cannot be read, a size out
// of range) in Error.
bool RenderElements(const FSlateWindowElementList& Elements, FIntPoint Size, FRenderedImage& Out, FString& Error);

// The image as a PNG file's bytes; false with the reason in Error.
bool EncodePng(const FRenderedImage& Image, std::string& Out, FString& Error);
// Writes the PNG whole through the durable writer: a failed write leaves the old file as it was (unless only the
// folder's sync failed after the new file took its place, which the reason then says).
bool SavePng(const FRenderedImage& Image, const FString& Path, FString& Error);
bool LoadPng(const FString& Path, FRenderedImage& Out, FString& Error);

// One line per element, in drawing order: layer, position in pixels, local size, scale, tint and texture.
FString DescribeElements(const FSlateWindowElementList& Elements);
