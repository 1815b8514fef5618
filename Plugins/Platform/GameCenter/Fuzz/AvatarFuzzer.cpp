// The avatar decoder on outside bytes: whatever Game Center hands over as a player's photo. Seeds are small PNGs of
// both colour types made by the fixture script.

#include "AvatarTexture.h"

#include "UMG/Texture2D.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	const TArray<uint8> Png(Data, Data + Size);
	if (UTexture2D* Texture = MakeAvatarTexture(Png, nullptr))
	{
		if (Texture->GetSizeX() > MaxAvatarSide || Texture->GetSizeY() > MaxAvatarSide ||
		    Texture->GetMipData().size() != size_t(Texture->GetSizeX()) * size_t(Texture->GetSizeY()) * 4)
		{
			std::abort();
		}
		DestroyObject(Texture);
	}
	return 0;
}
