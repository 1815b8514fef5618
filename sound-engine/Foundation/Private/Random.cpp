/*
 * Implements a multiplicative congruential generator whose state stays between 1 and Modulus - 1,
 * plus a source of time-based seeds. State 0 would repeat forever, so seeding replaces it by 1.
 */
#include "Random.h"

#include "Clock.h"

namespace aumbra
{
	namespace
	{
		constexpr uint32_t Modulus = 2147483647u;
		constexpr uint64_t Multiplier = 48271u;

		// The last seed handed out, in microseconds; only the update thread draws seeds.
		int64_t LastUniqueSeed = 0;
	} // namespace

	void RandomGenerator::Seed(uint32_t NewSeed)
	{
		uint32_t Value = NewSeed % Modulus;
		if (Value == 0)
		{
			Value = 1;
		}
		SeedValue = Value;
		State = Value;
	}

	void RandomGenerator::Step()
	{
		// The product needs 64 bits; it stays below 2^47.
		State = static_cast<uint32_t>((uint64_t(State) * Multiplier) % Modulus);
	}

	uint32_t RandomGenerator::Next()
	{
		Step();
		return State - 1;
	}

	// Both ends are included. From seed 1 the state becomes 48271, so a 1 to 6 draw gives 1 +
	// 48270 % 6 = 1.
	int32_t RandomGenerator::NextInRange(int32_t First, int32_t Last)
	{
		const int64_t Span = int64_t(Last) - int64_t(First);
		if (Span < 0)
		{
			return First;
		}
		Step();
		return static_cast<int32_t>(int64_t(First) + int64_t((State - 1) % uint64_t(Span + 1)));
	}

	float RandomGenerator::NextFloat(float Min, float Max)
	{
		Step();
		const float Fraction = static_cast<float>(State - 1) * (1.0f / 2147483648.0f);
		return Min + (Max - Min) * Fraction;
	}

	uint32_t UniqueSeed()
	{
		const int64_t Now = GetTimeMicroseconds();
		// Calls within one microsecond count upwards instead of repeating a seed.
		int64_t Candidate = Now > LastUniqueSeed ? Now : LastUniqueSeed + 1;
		int64_t Remainder = Candidate % int64_t(Modulus);
		while (Remainder == 0)
		{
			++Candidate;
			Remainder = Candidate % int64_t(Modulus);
		}
		LastUniqueSeed = Candidate;
		return static_cast<uint32_t>(Remainder);
	}
} // namespace aumbra
