#pragma once

// `trekwood play`: a whole journey played headless on a content folder.

#include "CommandLine.h"
#include "Core/CoreTypes.h"

#include <limits>

namespace Trekwood
{
	/** `play --seed`: the run's seed is a signed word whose negative values mean "none". */
	inline constexpr TRange<uint32> PlaySeeds{0, uint32(std::numeric_limits<int32>::max())};

	int RunPlay(const FParsedArgs& Args);
}
