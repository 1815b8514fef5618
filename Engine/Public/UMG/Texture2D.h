#pragma once

// A texture: a PNG file, whose size is read from the file's header when it is loaded and whose pixels are read by the
// renderer that draws it; or a transient texture made in memory, whose first mip level holds its pixels.

#include "Core/Containers.h"
#include "Core/String.h"
#include "UObject/Object.h"

enum class EPixelFormat : uint8
{
	PF_Unknown = 0,
	// Four bytes a pixel: blue, green, red, alpha.
	PF_B8G8R8A8 = 1,
};

class UTexture2D : public UObject
{
public:
	// A texture of the size whose first mip level is zeroed pixels of the format, owned by Outer (the transient
	// package when null); null for a size below 1 or an unknown format.
	static UTexture2D* CreateTransient(int32 InSizeX, int32 InSizeY, EPixelFormat InFormat = EPixelFormat::PF_B8G8R8A8,
	                                   UObject* Outer = nullptr);

	// Reads the size from the PNG header; false with the reason in Error (the texture is unchanged).
	bool LoadFromFile(const FString& Path, FString& Error);

	const FString& GetSourcePath() const { return SourcePath; }
	int32 GetSizeX() const { return SizeX; }
	int32 GetSizeY() const { return SizeY; }
	EPixelFormat GetPixelFormat() const { return PixelFormat; }
	// The first mip level's pixels, row by row from the top; empty for a texture loaded from a file.
	TArray<uint8>& GetMipData() { return MipData; }
	const TArray<uint8>& GetMipData() const { return MipData; }
	// Hands the mip data to the renderer; counted, so a reader can tell the pixels were published.
	void UpdateResource() { ++ResourceUpdates; }
	int32 GetResourceUpdates() const { return ResourceUpdates; }

private:
	FString SourcePath;
	int32 SizeX = 0;
	int32 SizeY = 0;
	EPixelFormat PixelFormat = EPixelFormat::PF_Unknown;
	TArray<uint8> MipData;
	int32 ResourceUpdates = 0;
};
