// Bank loading speed: parsing, reading the lists into property trees and filing them into the object database.

#include "Globals.h"
#include "LogSink.h"
#include "Names.h"
#include "ObjectDatabase.h"
#include "SoundBank.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace aumbra;

namespace
{
	// Builds a two-element JSON array: a header object, then an object whose containers list holds
	// SoundCount sounds with ids from sound_0 upwards, so the text grows with the count while the
	// entries keep one shape.
	std::string MakeBankText(int SoundCount)
	{
		std::string Text = "[{\"label\": \"Bench\", \"bank_id\": \"bench\", \"version\": 5, "
		                   "\"format_version_awuu7qs\": \"1.25\"}, {\"containers\": [";
		for (int Index = 0; Index < SoundCount; ++Index)
		{
			const std::string Id = std::to_string(Index);
			// The separator goes before each entry but the first, so Index 0 adds none and the
			// list ends without a trailing comma.
			Text += (Index ? ", " : "") + std::string("{\"id\": \"sound_") + Id + "\", \"label\": \"Sound " + Id +
			        "\", \"type\": \"sound\", \"bus\": \"bus_sfx\", \"source\": {\"id\": \"media_" + Id +
			        "\"}, \"properties\": {\"gain\": {\"default_axwx3q\": -3, \"ios\": -4}, \"pitch_random_min\": "
			        "-50, \"pitch_random_max\": 50, \"cue_points\": [0.1, 0.5, 0.9]}}";
		}
		return Text + "]}]";
	}

	void BM_LoadAndAddBank(benchmark::State& State)
	{
		GNameTable.Create();
		const std::string Text = MakeBankText(static_cast<int>(State.range(0)));
		for (auto _ : State)
		{
			// Database and bank are made anew in each pass, so AddBank files into an empty
			// database; their destruction falls inside the loop and is timed too.
			ObjectDatabase Database;
			auto Bank = MakeEngineObject<SoundBank>();
			if (Bank->LoadFromMemory(Text.data(), Text.size()) != 0)
			{
				State.SkipWithError("bank did not load");
				break;
			}
			bool bBusesChanged = false;
			Database.AddBank(Bank, bBusesChanged);
			Bank->ReleaseDocument();
			benchmark::DoNotOptimize(Database.GetDescriptionCount(DescriptionStoreId::SoundObjects));
		}
		// Passes times text size, which lets the report show bytes per second and makes the two
		// bank sizes comparable.
		State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(Text.size()));
		GNameTable.Destroy();
	}
	BENCHMARK(BM_LoadAndAddBank)->Arg(100)->Arg(2000);

	void BM_FindSoundObjectDescription(benchmark::State& State)
	{
		GNameTable.Create();
		const std::string Text = MakeBankText(2000);
		ObjectDatabase Database;
		auto Bank = MakeEngineObject<SoundBank>();
		Bank->LoadFromMemory(Text.data(), Text.size());
		bool bBusesChanged = false;
		Database.AddBank(Bank, bBusesChanged);
		// Lies within the ids sound_0 to sound_1999 made above, and is hashed before the loop so
		// that the lookup alone is timed.
		const NameId Id = HashName("sound_1234");
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(Database.FindSoundObjectDescription(Id));
		}
		GNameTable.Destroy();
	}
	BENCHMARK(BM_FindSoundObjectDescription);
} // namespace

BENCHMARK_MAIN();
