#pragma once

// The platform's source of chance for what is not part of a run's saved sequence: the seed of the character
// generator, presentation rolls and the game mode's other picks. The game seeds it from the system's entropy; tests
// and headless runs give a seed, so a run replays. It replaces the C library's rand() and any process-wide generator.

#include "Core/CoreTypes.h"
#include "Simulation/SimRandom.h"

class FPlatformRandom
{
public:
	explicit FPlatformRandom(uint32 Seed) : Generator(Seed) {}
	/** Seeded from the system's entropy source. */
	static FPlatformRandom FromEntropy();

	uint32 Next() { return Generator.Next(); }
	/** The C library's rand contract: 0 to 2^31 - 1. */
	int32 Rand() { return int32(Generator.Next() >> 1); }
	int32 RandomRange(int32 Min, int32 Max) { return Generator.RandomRange(Min, Max); }

	// Headless runs: a stopped run keeps the source's state beside its save and resumes from it.
	const FSimRandom& GetState() const { return Generator; }
	static FPlatformRandom FromState(const FSimRandom& State)
	{
		FPlatformRandom Random(0);
		Random.Generator = State;
		return Random;
	}

private:
	FSimRandom Generator;
};
