/*
 * Turns a verbosity name into its number by a walk through a fixed table, ignoring case, and
 * registers a module class that adds nothing to its interface.
 */
#include "VellmarkLogModule.h"

#include "Modules/ModuleInterface.h"
#include "Modules/ModuleManager.h"

namespace
{
	struct FVerbosityName
	{
		const char* Name;
		int32 Verbosity;
	};
	// Tried in this order.
	constexpr FVerbosityName VerbosityNames[] = {
	    {"All", 7},     {"NoLogging", 0}, {"Fatal", 1},   {"Error", 2},       {"Warning", 3},
	    {"Display", 4}, {"Log", 5},       {"Verbose", 6}, {"VeryVerbose", 7},
	};
	// One past the highest number in the table, so a caller can tell an unknown name from
	// "NoLogging", which gives 0.
	constexpr int32 NoVerbosity = 8;

	class FVellmarkLogModule : public IModuleInterface
	{
	};
} // namespace

int32 ParseLogVerbosity(const FString& Text)
{
	for (const FVerbosityName& Entry : VerbosityNames)
	{
		if (Text.Equals(Entry.Name, ESearchCase::IgnoreCase))
		{
			return Entry.Verbosity;
		}
	}
	return NoVerbosity;
}

IMPLEMENT_MODULE(FVellmarkLogModule, VellmarkLogModule)
