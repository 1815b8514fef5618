#include "AvatarTexture.h"

#include "UMG/Texture2D.h"

#include <cstring>
#include <memory>

// The decoder is compiled here, PNG only and private to this file, so the sanitizers and the fuzzer see its code and
// no other copy of stb_image in a program can clash with it.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_MAX_DIMENSIONS MaxAvatarSide
#include <stb/stb_image.h>

namespace
{
	uint32 ReadBigEndian32(const uint8* Bytes)
	{
		return (uint32(Bytes[0]) << 24) | (uint32(Bytes[1]) << 16) | (uint32(Bytes[2]) << 8) | uint32(Bytes[3]);
	}

	// The image up to its IEND chunk, without its empty IDAT chunks, which carry nothing: the decoder would copy zero
	// bytes from them into a buffer it has not made yet. None when a chunk claims more bytes than the image holds,
	// since the decoder would allocate what the chunk claims before finding the bytes missing.
	TOptional<TArray<uint8>> WithoutEmptyImageData(const TArray<uint8>& Png)
	{
		TArray<uint8> Kept(Png.begin(), Png.begin() + 8);
		size_t At = 8;
		while (At + 8 <= Png.size())
		{
			const uint64 Length = ReadBigEndian32(&Png[At]);
			const uint64 Whole = 12 + Length;
			if (At + Whole > Png.size())
			{
				return std::nullopt;
			}
			if (Length != 0 || std::memcmp(&Png[At + 4], "IDAT", 4) != 0)
			{
				Kept.insert(Kept.end(), Png.begin() + At, Png.begin() + At + Whole);
			}
			if (std::memcmp(&Png[At + 4], "IEND", 4) == 0)
			{
				return Kept;
			}
			At += Whole;
		}
		// Fewer bytes than a chunk's header: the decoder stops there.
		Kept.insert(Kept.end(), Png.begin() + At, Png.end());
		return Kept;
	}
}

UTexture2D* MakeAvatarTexture(const TArray<uint8>& Photo, UObject* Outer)
{
	static const uint8 Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
	if (Photo.size() < sizeof(Signature) || std::memcmp(Photo.data(), Signature, sizeof(Signature)) != 0 ||
	    Photo.size() > size_t(INT32_MAX))
	{
		return nullptr;
	}
	const TOptional<TArray<uint8>> Cleaned = WithoutEmptyImageData(Photo);
	if (!Cleaned)
	{
		return nullptr;
	}
	const TArray<uint8>& Png = *Cleaned;
	const int Length = static_cast<int>(Png.size());
	int Width = 0;
	int Height = 0;
	int Channels = 0;
	// The header first, so an oversized image is refused before its pixels are allocated.
	if (!stbi_info_from_memory(Png.data(), Length, &Width, &Height, &Channels) || Width < 1 || Height < 1 ||
	    Width > MaxAvatarSide || Height > MaxAvatarSide)
	{
		return nullptr;
	}
	const std::unique_ptr<stbi_uc, void (*)(void*)> Rgba(
	    stbi_load_from_memory(Png.data(), Length, &Width, &Height, &Channels, 4), &stbi_image_free);
	if (!Rgba)
	{
		return nullptr;
	}
	UTexture2D* Texture = UTexture2D::CreateTransient(Width, Height, EPixelFormat::PF_B8G8R8A8, Outer);
	if (!Texture)
	{
		return nullptr;
	}
	TArray<uint8>& Pixels = Texture->GetMipData();
	for (size_t At = 0; At + 4 <= Pixels.size(); At += 4)
	{
		Pixels[At + 0] = Rgba.get()[At + 2];
		Pixels[At + 1] = Rgba.get()[At + 1];
		Pixels[At + 2] = Rgba.get()[At + 0];
		Pixels[At + 3] = Rgba.get()[At + 3];
	}
	Texture->UpdateResource();
	return Texture;
}
