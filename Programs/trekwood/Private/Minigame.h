#pragma once

#include "CommandLine.h"

namespace Trekwood
{
	// "trekwood minigame hunt|raft --seed N": a headless hunt over the minigame fixture, its results and a state hash.
	int RunMinigame(const FParsedArgs& Args);
	// "trekwood minigame raft --raft KEY --seed N": a headless raft run over the fixture's course (MinigameRaft.cpp).
	int RunRaft(const FParsedArgs& Args);
	extern const char* RaftUsage;
}
