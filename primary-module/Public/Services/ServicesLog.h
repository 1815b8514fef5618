#pragma once

// The services' own log lines. They bypass the engine's log devices: a line its category admits is formatted as the
// engine formats one and written to the platform's low-level debug output, where tests capture it
// (FScopedLowLevelOutputCapture). All three categories start at Display; "LogGlobalStats" is the simulation's own.

#include "HWGSimulationLog.h"
#include "Logging/LogMacros.h"

extern FLogCategoryBase LogGameGlobalStats;           // "LogGameGlobalStats"
extern FLogCategoryBase LogVellmarkAnalyticsServices; // "LogVellmarkAnalytics"

void ServicesLog(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const char* Format, ...)
    TREKWOOD_PRINTF_FORMAT(3, 4);
