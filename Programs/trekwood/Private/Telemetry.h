#pragma once

#include "CommandLine.h"

namespace Trekwood
{
	// "trekwood telemetry crash [--signal NAME]" and "trekwood telemetry collect [--server URL]": a crash caught by
	// the crash collector, and the next start's collection of its report.
	int RunTelemetry(const FParsedArgs& Args);
}
