#pragma once

// The simulation module's log categories and the epoch of the game's time unit.

#include "Core/DateTime.h"
#include "Logging/LogMacros.h"

DECLARE_LOG_CATEGORY_EXTERN(LogGlobalStats, Log, All);

namespace HWGSimulationLog
{
	// Names of categories that the analytics log hook tells apart.
	const FName& SimCategory();            // "Sim"
	const FName& EventTesterCategory();    // "EventTester"
	const FName& LocalAnalyticsCategory(); // "LogLocalAnalytics"
} // namespace HWGSimulationLog

/** 2020-01-01 00:00:00.000: the game's times are unsigned seconds since then. A constant, so usable at any time. */
inline constexpr FDateTime GGameTimeEpoch(637134336000000000);
