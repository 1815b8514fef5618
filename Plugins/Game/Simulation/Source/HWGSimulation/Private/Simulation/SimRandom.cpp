#include "Simulation/SimRandom.h"

#include "Simulation/SimMath.h"

#include <algorithm>
#include <utility>

namespace
{
	constexpr uint64 Multiplier = 716514398u; // 0x2AB5245E
}

void FSimRandom::Seed(uint32 InSeed)
{
	uint32 X = InSeed == 0 ? 12345u : InSeed;
	for (uint32& Word : Q)
	{
		X ^= X << 13;
		X ^= X >> 17;
		X ^= X << 5;
		Word = X;
	}
	Carry = 362436;
	Index = 7;
}

uint32 FSimRandom::Next()
{
	Index = (Index + 1) & 7;
	const uint64 T = uint64(Q[Index]) * Multiplier + Carry;
	const uint32 Hi = uint32(T >> 32);
	uint32 X = Hi + uint32(T);
	if (X < Hi)
	{
		Carry = Hi + 1;
		++X;
	}
	else
	{
		Carry = Hi;
	}
	Q[Index] = 0xFFFFFFFEu - X;
	return Q[Index];
}

float FSimRandom::NextFloat()
{
	// The conversion rounds to nearest, which is what lets the top 128 values reach 1.0.
	return float(Next()) * 0x1p-32f;
}

int32 FSimRandom::RandomRange(int32 Min, int32 Max)
{
	const uint32 R = Next();
	const uint32 Span = uint32(Max) - uint32(Min) + 1u;
	if (Span == 0)
	{
		return int32(R);
	}
	return int32(uint32(Min) + R % Span);
}

float FSimRandom::Random2RN()
{
	const uint32 A = Next();
	const uint32 B = Next();
	return float((A % 100) + (B % 100)) / 200.0f;
}

int32 FSimRandom::WeightedIndex(const std::vector<float>& Weights)
{
	if (Weights.empty())
	{
		return -1;
	}
	// The total is kept whole after each addition, as the weights are whole numbers in practice.
	int32 Total = 0;
	for (float Weight : Weights)
	{
		Total = SaturatingCast<int32>(float(Total) + Weight);
	}
	std::vector<std::pair<int32, float>> Entries;
	Entries.reserve(Weights.size());
	for (size_t I = 0; I < Weights.size(); ++I)
	{
		Entries.emplace_back(int32(I), Weights[I] / float(Total));
	}
	// Stable, so equal probabilities keep list order and every platform draws the same index.
	std::stable_sort(Entries.begin(), Entries.end(),
	                 [](const auto& A, const auto& B) { return A.second < B.second; });
	float Sum = 0.0f;
	for (const auto& [EntryIndex, Probability] : Entries)
	{
		Sum += Probability;
		if (Random2RN() < Sum)
		{
			return EntryIndex;
		}
	}
	return Entries.back().first;
}
