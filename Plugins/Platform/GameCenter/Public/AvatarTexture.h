#pragma once

// Player photos arrive as PNG bytes; the content shows them as transient BGRA textures.

#include "CoreMinimal.h"

class UObject;
class UTexture2D;

// A photo larger than this on either side is refused rather than decoded: Game Center's are far smaller, and the
// pixels of a forged header would not fit in memory.
constexpr int32 MaxAvatarSide = 4096;

// The PNG decoded into a new transient texture in 8-bit BGRA owned by Outer; null when the bytes are not a PNG image
// that decodes or exceed MaxAvatarSide.
UTexture2D* MakeAvatarTexture(const TArray<uint8>& Png, UObject* Outer);
