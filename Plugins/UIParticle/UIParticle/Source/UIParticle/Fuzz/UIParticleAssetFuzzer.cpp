// Feeds arbitrary bytes to the emitter asset reader (assets are content, read by `trekwood check` and `trekwood
// particles describe`). References resolve in the repository's sample content, so inputs can reach other files. A
// failed load must say why and keep nothing; a load that succeeds must write out and read back as the same asset.

#include "Widget/UIParticleAssetFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	const std::string Text(reinterpret_cast<const char*>(Data), Size);
	FUIParticleAssetLibrary Library(FString(TREKWOOD_SOURCE_DIR "/Content/"));
	FString Error;
	const UUIParticleEmitterAsset* Asset =
	    Library.LoadEmitterFromString(Text, FString(TREKWOOD_SOURCE_DIR "/Content/UIParticles/Fuzz.json"), Error);
	if (!Asset)
	{
		if (Error.IsEmpty() || Library.GetLoadedCount() != 0)
		{
			std::fprintf(stderr, "a failed load must explain itself and keep nothing\n");
			std::abort();
		}
		return 0;
	}
	std::string Written;
	if (!WriteUIParticleEmitterAsset(*Asset, Library, Written, Error))
	{
		std::fprintf(stderr, "a loaded asset must write out: %s\n", *Error);
		std::abort();
	}
	const UUIParticleEmitterAsset* Again =
	    Library.LoadEmitterFromString(Written, FString(TREKWOOD_SOURCE_DIR "/Content/UIParticles/Again.json"), Error);
	if (!Again || !UIParticleEmitterAssetsEqual(*Asset, *Again))
	{
		std::fprintf(stderr, "a written asset must read back the same: %s\n%s\n", *Error, Written.c_str());
		std::abort();
	}
	return 0;
}
