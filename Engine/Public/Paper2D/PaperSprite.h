#pragma once

// A 2-D sprite: a rectangle of an atlas texture and the triangles baked from it. The game reads its atlas placement
// and its baked vertices; drawing is the renderer's.

#include "Math/Vector.h"
#include "Math/Vector2D.h"
#include "UMG/Texture2D.h"

// Where a sprite sits in its atlas: the texture and the sprite's corner and size in UV units.
struct FSlateAtlasData
{
	const UTexture2D* AtlasTexture = nullptr;
	FVector2D StartUV{0.0f, 0.0f};
	FVector2D SizeUV{1.0f, 1.0f};
};

class UPaperSprite : public UObject
{
public:
	FSlateAtlasData GetSlateAtlasData() const { return AtlasData; }
	void SetSlateAtlasData(const FSlateAtlasData& InAtlasData) { AtlasData = InAtlasData; }

	// Three vertices per triangle, each (X, Y, U, V) in the sprite's own units.
	TArray<FVector4> BakedRenderData;

private:
	FSlateAtlasData AtlasData;
};
