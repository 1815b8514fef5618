#pragma once

// `trekwood particles describe ASSET`: every field of a UI particle asset, and the check of the sample effects.

#include "Check.h"
#include "CommandLine.h"
#include "Core/CoreTypes.h"

class FString;
class FUIParticleAssetLibrary;
class UObject;

namespace Trekwood
{
	/** `particles simulate --frames`: over four hours at 60 frames a second. */
	inline constexpr TRange<int32> ParticleFrames{1, 1000000};
	/** `particles simulate --fps`. */
	inline constexpr TRange<float> ParticleFps{1.0f, 1000.0f};
	/** `particles simulate --size`: each side, in pixels. */
	inline constexpr TRange<float> ParticleSides{1.0f, 16384.0f};

	int RunParticles(const FParsedArgs& Args);
	// The asset a command names, "-" being standard input, read as an emitter asset; null with the reason in Error.
	UObject* LoadParticleAssetArgument(FUIParticleAssetLibrary& Library, const std::string& File, FString& Error);
	// `particles simulate`, in its own file.
	int RunParticlesSimulate(const FParsedArgs& Args);

	// Loads every UI particle file under the content folder's UIParticles/ and says how many of each kind.
	bool CheckUIParticles(FCheckContext& Context, std::string& Error);
}
