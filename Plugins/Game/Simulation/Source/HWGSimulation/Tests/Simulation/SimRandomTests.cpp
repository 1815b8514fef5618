#include "Simulation/SimRandom.h"

#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <sstream>
#include <string>
#include <vector>

namespace
{
	std::string Words(const std::vector<uint32>& Values)
	{
		std::string Out;
		for (uint32 Value : Values)
		{
			Out += (Out.empty() ? "" : " ") + std::to_string(Value);
		}
		return Out;
	}

	template <typename F>
	std::string Draw(int Count, F&& Fn)
	{
		std::vector<uint32> Values;
		for (int I = 0; I < Count; ++I)
		{
			Values.push_back(Fn());
		}
		return Words(Values);
	}

	// The same lines the model prints, from our generator.
	std::string Transcript(uint32 Seed)
	{
		static const std::pair<int32, int32> Ranges[] = {{5, 5}, {0, -1}, {-10, 10}, {0, 99},
		                                                 {INT32_MIN, INT32_MAX}, {1, 6}, {INT32_MIN, 0}};
		static const std::vector<std::vector<float>> Weights = {
			{}, {1.0f}, {3.0f, 1.0f, 1.0f}, {5.0f, 5.0f, 5.0f, 5.0f}, {0.0f, 2.0f, 0.0f, 7.0f, 1.0f},
			{10.0f, 20.0f, 30.0f, 40.0f}};
		FSimRandom G(Seed);
		std::ostringstream Out;
		Out << "state " << Words(std::vector<uint32>(G.Q, G.Q + 8)) << " " << G.Carry << " " << G.Index << "\n";
		Out << "next " << Draw(24, [&] { return G.Next(); }) << "\n";
		Out << "float " << Draw(16, [&] { return std::bit_cast<uint32>(G.NextFloat()); }) << "\n";
		for (const auto& [Lo, Hi] : Ranges)
		{
			Out << "range " << Lo << " " << Hi << " " << Draw(8, [&] { return uint32(G.RandomRange(Lo, Hi)); }) << "\n";
		}
		Out << "2rn " << Draw(8, [&] { return std::bit_cast<uint32>(G.Random2RN()); }) << "\n";
		for (const std::vector<float>& W : Weights)
		{
			Out << "weighted " << W.size() << " " << Draw(6, [&] { return uint32(G.WeightedIndex(W)); }) << "\n";
		}
		FSimRandom Fork = G;
		Fork.Next();
		Out << "after-fork " << Draw(4, [&] { return G.Next(); }) << "\n";
		return Out.str();
	}
}

// Every operation, over several seeds, against a model written separately from the generator's description.
TEST(SimRandom, AgreesWithIndependentModel)
{
	const std::vector<uint32> Seeds = {0, 1, 1234, 12345, 0x4DD, 0x7FFFFFFF, 0xFFFFFFFF, 2718281828u};
	std::string Args;
	std::string Ours;
	for (uint32 Seed : Seeds)
	{
		Args += "'" + std::to_string(Seed) + "',";
		Ours += Transcript(Seed);
	}
	const std::string Model = RunPython("import sys, runpy\nsys.argv = ['model', " + Args + "]\n"
	                                    "runpy.run_path('" TREKWOOD_SOURCE_DIR
	                                    "/Plugins/Game/Simulation/Source/HWGSimulation/Tests/Simulation/"
	                                    "sim_random_model.py', run_name='__main__')\n");
	EXPECT_EQ(Ours, Model);
}

TEST(SimRandom, SeedingAndSequenceFacts)
{
	// Seed 0 stands for 12345, and the first state word is 12345 through one xorshift step.
	EXPECT_EQ(FSimRandom(0), FSimRandom(12345));
	uint32 X = 12345;
	X ^= X << 13;
	X ^= X >> 17;
	X ^= X << 5;
	FSimRandom G(12345);
	EXPECT_EQ(G.Q[0], X);
	EXPECT_EQ(G.Carry, 362436u);
	EXPECT_EQ(G.Index, 7u);
	// Eight draws visit the words 0..7 in order and leave each word holding what was returned.
	for (uint32 I = 0; I < 8; ++I)
	{
		const uint32 Value = G.Next();
		EXPECT_EQ(G.Index, I);
		EXPECT_EQ(G.Q[I], Value);
	}
	// Seed() is the constructor.
	FSimRandom Reseeded(99);
	Reseeded.Next();
	Reseeded.Seed(12345);
	EXPECT_EQ(Reseeded, FSimRandom(12345));
}

TEST(SimRandom, RangeEdges)
{
	FSimRandom G(7);
	for (int I = 0; I < 100; ++I)
	{
		EXPECT_EQ(G.RandomRange(5, 5), 5);
		const int32 R = G.RandomRange(-3, 3);
		EXPECT_GE(R, -3);
		EXPECT_LE(R, 3);
	}
	FSimRandom A(7);
	FSimRandom B(7);
	EXPECT_EQ(uint32(A.RandomRange(0, -1)), B.Next());
}

TEST(SimRandom, NextFloatReachesOneOnlyAtTheTop)
{
	// A state whose next word is known: Q[0] = 0 and Carry = 0 give t = 0, so the draw is 0xFFFFFFFE.
	FSimRandom Top;
	Top.Index = 7;
	Top.Q[0] = 0;
	Top.Carry = 0;
	EXPECT_EQ(Top.NextFloat(), 1.0f);
	// With Q[0] = 0 the draw is 0xFFFFFFFE - Carry: 2^32 - 128 still rounds up to 2^32, 2^32 - 129 does not.
	FSimRandom Near = Top;
	Near.Index = 7;
	Near.Q[0] = 0;
	Near.Carry = 126; // draw 0xFFFFFFFE - 126 = 2^32 - 128
	EXPECT_EQ(Near.NextFloat(), 1.0f);
	Near.Index = 7;
	Near.Q[0] = 0;
	Near.Carry = 127; // draw 2^32 - 129
	EXPECT_LT(Near.NextFloat(), 1.0f);
}
