#pragma once

#include "Core/String.h"

namespace ELogVerbosity
{
	// Lower is more severe. A category logs a line when the line's verbosity is at or below the category's.
	enum Type : uint8
	{
		NoLogging = 0,
		Fatal = 1,
		Error = 2,
		Warning = 3,
		Display = 4,
		Log = 5,
		Verbose = 6,
		VeryVerbose = 7,
		All = VeryVerbose,
		NumVerbosity,
	};
} // namespace ELogVerbosity

// "Fatal", "Error", ... ("VeryVerbose" for All).
const char* ToString(ELogVerbosity::Type Verbosity);
// Reads a verbosity name ignoring case ("All" reads as VeryVerbose); false for any other text.
bool ParseLogVerbosityFromString(const FString& Text, ELogVerbosity::Type& OutVerbosity);
