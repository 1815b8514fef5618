// `trekwood sim <what>`: the simulation's random generator and a started run's journey facts.

#include "Sim.h"

#include "Simulation/SimRandom.h"

#include <charconv>
#include <cstdio>
#include <string>

namespace Trekwood
{
	namespace
	{

		template <typename T>
		T ParseNumber(const FParsedArgs& Args, const char* Name, T Default)
		{
			const std::optional<std::string> Text = Args.Get(Name);
			if (!Text)
			{
				return Default;
			}
			T Value{};
			const char* End = Text->data() + Text->size();
			const auto Result = std::from_chars(Text->data(), End, Value);
			if (Text->empty() || Result.ec != std::errc() || Result.ptr != End)
			{
				throw FUsageError("--" + std::string(Name) + " wants a whole number in range, not '" + *Text + "'");
			}
			return Value;
		}

		int RunRandom(const FParsedArgs& Args)
		{
			const uint32 Seed = ParseNumber<uint32>(Args, "seed", 0);
			const uint32 Count = ParseNumber<uint32>(Args, "count", 8);
			FSimRandom Random(Seed);
			for (uint32 I = 0; I < Count; ++I)
			{
				std::printf("%s%u", I == 0 ? "" : " ", Random.Next());
			}
			std::printf("\n");
			return 0;
		}
	}

	int RunSim(const FParsedArgs& Args)
	{
		const std::vector<std::string>& What = Args.Positional();
		if (What.size() != 1)
		{
			throw FUsageError("say what to run: 'random' or 'info'");
		}
		if (What[0] == "random")
		{
			for (const char* Foreign : {"scenario", "content", "db"})
			{
				if (Args.Has(Foreign))
				{
					throw FUsageError(std::string("random takes no --") + Foreign);
				}
			}
			return RunRandom(Args);
		}
		throw FUsageError("unknown sim command '" + What[0] + "'");
	}
}
