#pragma once

#include "CommandLine.h"
#include "Core/CoreTypes.h"

#include <limits>

namespace Trekwood
{
	/** --seed of both minigames: 0 would leave the generators unseeded. */
	inline constexpr TRange<uint32> MinigameSeeds{1, std::numeric_limits<uint32>::max()};
	/** --seconds of both: a course's run times fit well inside this; a run that has not ended by then is stuck. */
	inline constexpr TRange<float> MinigameSeconds{0.0f, 3600.0f};
	/** The seed of a minigame job, said as "minigame <Job>: --seed ...". */
	uint32 ParseMinigameSeed(const FParsedArgs& Args, const char* Job);

	// "trekwood minigame hunt|raft --seed N": a headless hunt over the minigame fixture, its results and a state hash.
	int RunMinigame(const FParsedArgs& Args);
	// "trekwood minigame raft --raft KEY --seed N": a headless raft run over the fixture's course (MinigameRaft.cpp).
	int RunRaft(const FParsedArgs& Args);
	extern const char* RaftUsage;
}
