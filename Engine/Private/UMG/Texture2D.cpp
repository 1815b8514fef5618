#include "UMG/Texture2D.h"

#include <cstring>
#include <fstream>

namespace
{
	uint32 ReadBigEndian32(const unsigned char* Bytes)
	{
		return (uint32(Bytes[0]) << 24) | (uint32(Bytes[1]) << 16) | (uint32(Bytes[2]) << 8) | uint32(Bytes[3]);
	}
}

bool UTexture2D::LoadFromFile(const FString& Path, FString& Error)
{
	// The signature, then the first chunk, which must be IHDR: length, type, width, height.
	static const unsigned char Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
	unsigned char Header[24] = {};
	std::ifstream File(*Path, std::ios::binary);
	if (!File)
	{
		Error = FString::Printf("cannot read the texture %s", *Path);
		return false;
	}
	File.read(reinterpret_cast<char*>(Header), sizeof(Header));
	if (File.gcount() != static_cast<std::streamsize>(sizeof(Header)) || std::memcmp(Header, Signature, 8) != 0 ||
	    std::memcmp(Header + 12, "IHDR", 4) != 0 || ReadBigEndian32(Header + 8) != 13)
	{
		Error = FString::Printf("%s is not a PNG file", *Path);
		return false;
	}
	const uint32 Width = ReadBigEndian32(Header + 16);
	const uint32 Height = ReadBigEndian32(Header + 20);
	// The format allows up to 2^31 - 1; zero is invalid.
	if (Width == 0 || Height == 0 || Width > 0x7FFFFFFFu || Height > 0x7FFFFFFFu)
	{
		Error = FString::Printf("%s has an invalid size %ux%u", *Path, Width, Height);
		return false;
	}
	SourcePath = Path;
	SizeX = static_cast<int32>(Width);
	SizeY = static_cast<int32>(Height);
	return true;
}

UTexture2D* UTexture2D::CreateTransient(int32 InSizeX, int32 InSizeY, EPixelFormat InFormat, UObject* Outer)
{
	// Four bytes a pixel must stay addressable by an int32 count, as the engine's bulk data is.
	if (InSizeX < 1 || InSizeY < 1 || InFormat != EPixelFormat::PF_B8G8R8A8 ||
	    int64(InSizeX) * InSizeY > int64(0x7FFFFFFF) / 4)
	{
		return nullptr;
	}
	UTexture2D* Texture = NewObject<UTexture2D>(Outer);
	Texture->SizeX = InSizeX;
	Texture->SizeY = InSizeY;
	Texture->PixelFormat = InFormat;
	Texture->MipData.assign(size_t(InSizeX) * size_t(InSizeY) * 4, 0);
	return Texture;
}
