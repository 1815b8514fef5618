// Key lookups on tables of a realistic size: a string key and a three-part integer key.

#include "GameDB/GameDBLookups.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
	// Shared by both fixture tables: exactly 1024 location names, and Rows / 24 = 42 types for the
	// three-part key.
	constexpr int32 Rows = 1024;

	std::unique_ptr<GameDB> MakeDb(std::vector<std::string>& OutNames)
	{
		auto Db = std::make_unique<GameDB>();
		for (int32 Index = 0; Index < Rows; ++Index)
		{
			// 100003 is prime and greater than Rows, so the remainders, and with them the names,
			// are distinct: index 13 gives 102947 % 100003 = 2944. The largest product, 1023 *
			// 7919, still fits in int32.
			OutNames.push_back("Location_" + std::to_string(Index * 7919 % 100003));
		}
		// The order is that of text, not of the numbers, and OutNames[i] ends up as the name of
		// row i.
		std::sort(OutNames.begin(), OutNames.end());
		for (const std::string& Name : OutNames)
		{
			Db->Locations.emplace_back().Name = Name;
		}
		// 42 types by 12 stats by 2 signs make 1008 rows, appended in ascending order of type,
		// stat, sign.
		for (int32 Type = 0; Type < Rows / 24; ++Type)
		{
			for (int32 Stat = 0; Stat < 12; ++Stat)
			{
				for (int32 Positive = 0; Positive < 2; ++Positive)
				{
					StatChangeVisualsRow& Row = Db->StatChangeVisuals.emplace_back();
					Row.Name = Type;
					Row.Stat = Stat;
					Row.bIsPositive = Positive != 0;
				}
			}
		}
		return Db;
	}

	void BM_FindLocationsRowIndex(benchmark::State& State)
	{
		std::vector<std::string> Names;
		const std::unique_ptr<GameDB> Db = MakeDb(Names);
		size_t Next = 0;
		for (auto _ : State)
		{
			uint32 Row = 0;
			benchmark::DoNotOptimize(FindLocationsRowIndex(*Db, Names[Next].c_str(), Row));
			benchmark::DoNotOptimize(Row);
			// 389 is odd and so shares no factor with 1024: the walk jumps about the table yet
			// visits each name once before it repeats.
			Next = (Next + 389) % Names.size();
		}
	}
	BENCHMARK(BM_FindLocationsRowIndex);

	void BM_FindStatChangeVisualsRowIndex(benchmark::State& State)
	{
		std::vector<std::string> Names;
		const std::unique_ptr<GameDB> Db = MakeDb(Names);
		uint32 Key = 0;
		for (auto _ : State)
		{
			uint32 Row = 0;
			// The remainders keep each part inside what MakeDb filled, so a matching row exists:
			// key 7 asks for type 7, stat 7, positive.
			benchmark::DoNotOptimize(
			    FindStatChangeVisualsRowIndex(*Db, Key % (Rows / 24), Key % 12, static_cast<uint8>(Key & 1), Row));
			benchmark::DoNotOptimize(Row);
			Key += 7;
		}
	}
	BENCHMARK(BM_FindStatChangeVisualsRowIndex);
} // namespace

BENCHMARK_MAIN();
