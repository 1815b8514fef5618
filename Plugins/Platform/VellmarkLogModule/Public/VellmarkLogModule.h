#pragma once

// Log verbosity names for the telemetry plug-ins.

#include "Core/String.h"

// The engine's verbosity number for a name, letter case ignored: "NoLogging" 0, "Fatal" 1, "Error" 2, "Warning" 3,
// "Display" 4, "Log" 5, "Verbose" 6, "VeryVerbose" and "All" 7; any other text, the empty one too, 8 (no verbosity).
int32 ParseLogVerbosity(const FString& Text);
