#pragma once

// The engine's pseudo-random generator: the minimal standard multiplicative generator (48271, 2^31 - 1).

#include <cstdint>

namespace aumbra
{
	class RandomGenerator
	{
	public:
		void Seed(uint32_t NewSeed);
		// 0 to 2147483645.
		uint32_t Next();
		// Both bounds included; returns First without a step when Last < First.
		int32_t NextInRange(int32_t First, int32_t Last);
		// Min + (Max - Min) * fraction; Max itself can come out.
		float NextFloat(float Min, float Max);

		uint32_t GetSeed() const { return SeedValue; }
		uint32_t GetState() const { return State; }

	private:
		void Step();

		uint32_t SeedValue = 1;
		uint32_t State = 1;
	};

	// A fresh non-zero seed from the microsecond clock; successive calls differ even within one microsecond.
	// Called only from the update thread.
	uint32_t UniqueSeed();
} // namespace aumbra
