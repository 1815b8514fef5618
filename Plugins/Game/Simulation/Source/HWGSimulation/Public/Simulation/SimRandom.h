#pragma once

// The simulation's one source of chance. The sequence is part of the saved game: a loaded run must continue with
// exactly the values it would have drawn, so every step here is bit-exact and nothing reads a clock or the C library.

#include "Core/CoreTypes.h"

#include <vector>

/** Complementary multiply-with-carry generator of lag 8. A plain value: copying it forks the sequence. */
struct FSimRandom
{
	uint32 Q[8] = {};
	uint32 Carry = 0;
	// The word used last, 0-7.
	uint32 Index = 0;

	FSimRandom() : FSimRandom(0) {}
	explicit FSimRandom(uint32 InSeed) { Seed(InSeed); }

	/** Fills the state from Seed; 0 stands for 12345. */
	void Seed(uint32 InSeed);

	uint32 Next();
	/** [0, 1), except that raw values within 128 of 2^32 round to exactly 1.0. */
	float NextFloat();
	/** A value in [Min, Max], both ends included; the full 32-bit span returns the raw value. */
	int32 RandomRange(int32 Min, int32 Max);
	/** The mean of two percent rolls: 0, 0.005, ... 0.99, triangular. */
	float Random2RN();
	/** An index drawn in proportion to Weights; -1 for an empty list. The draw count depends on the weights. */
	int32 WeightedIndex(const std::vector<float>& Weights);

	bool operator==(const FSimRandom& Other) const = default;
};
