#pragma once

// A texture: a PNG file, whose size is read from the file's header when it is loaded. The pixels are read by the
// renderer that draws it.

#include "Core/String.h"
#include "UObject/Object.h"

class UTexture2D : public UObject
{
public:
	// Reads the size from the PNG header; false with the reason in Error (the texture is unchanged).
	bool LoadFromFile(const FString& Path, FString& Error);

	const FString& GetSourcePath() const { return SourcePath; }
	int32 GetSizeX() const { return SizeX; }
	int32 GetSizeY() const { return SizeY; }
	// The size the renderer samples from: the image's own here, as nothing is streamed or padded.
	float GetSurfaceWidth() const { return static_cast<float>(SizeX); }
	float GetSurfaceHeight() const { return static_cast<float>(SizeY); }
	// For textures made in code rather than read from a file.
	void SetSize(int32 InSizeX, int32 InSizeY)
	{
		SizeX = InSizeX;
		SizeY = InSizeY;
	}

private:
	FString SourcePath;
	int32 SizeX = 0;
	int32 SizeY = 0;
};
