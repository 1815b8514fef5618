#pragma once

// The simulation module's log categories and the epoch of the game's time unit.

#include "Core/DateTime.h"
#include "Logging/LogMacros.h"

// Shared with the services' global statistics, which write their lines to the low-level output under the same
// category, so one verbosity setting governs both.
DECLARE_LOG_CATEGORY_EXTERN(LogGlobalStats, Display, All);

namespace HWGSimulationLog
{
	// Names of categories that the analytics log hook tells apart.
	const FName& SimCategory();            // "Sim"
	const FName& EventTesterCategory();    // "EventTester"
	const FName& LocalAnalyticsCategory(); // "LogLocalAnalytics"
} // namespace HWGSimulationLog

/** 2020-01-01 00:00:00.000: the game's times are unsigned seconds since then. A constant, so usable at any time. */
inline constexpr FDateTime GGameTimeEpoch(637134336000000000);
