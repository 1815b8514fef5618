#pragma once

// What the diagnostics collectors (performance, log) share when they set up their own data handler.

#include "VellmarkAnalyticsDataHandler.h"

namespace VellmarkCollectors
{
	// Active unless the Info.plist Boolean named after the instance says otherwise; disabled, not posting; user id,
	// install time stamp, device and build information on every event; no file cache; payloads of up to 10 events
	// and 870400 bytes, none kept on disk. Callers set what is their own (post interval, lifetime events).
	FVellmarkAnalyticsConfig StartingConfig(const FString& InstanceName);
	// The switch "LocalSessionId=", else key "LocalSessionId" of the instance's engine configuration section.
	FString ReadLocalSessionId(const FString& InstanceName);
	// After Initialize: posting goes on with an active and enabled handler; otherwise enabled and posting go off.
	// Applies Config and answers whether the handler is on.
	bool ApplyStartingSwitch(FVellmarkAnalyticsDataHandler& Handler, FVellmarkAnalyticsConfig Config);
} // namespace VellmarkCollectors
