#pragma once

// --now and --utc-offset: the moment a headless run takes for the device clock, one option set for every command
// whose answers depend on real time.

#include "CommandLine.h"

#include "Core/DateTime.h"

#include <memory>
#include <vector>

namespace Trekwood
{
	/** Options plus --now and --utc-offset, for a command's option list. */
	std::vector<FOptionSpec> WithClockOptions(std::vector<FOptionSpec> Options);

	/**
	 * The clock the options ask for: --now (ISO 8601; a zone converts it to UTC, none means UTC) with --utc-offset
	 * (+hh:mm or -hh:mm, default +00:00) between UTC and the device's local time. Null when --now is absent, so the
	 * system clock stays. Throws FUsageError on a text it cannot read.
	 */
	std::unique_ptr<FFixedDateTimeClock> MakeClockFromOptions(const FParsedArgs& Args);

	/** The offsets --utc-offset takes, as the help and the refusal say them: the zones of the world lie inside. */
	inline constexpr const char* UtcOffsetRange = "-14:00 to +14:00";

	/** Reads "+hh:mm" or "-hh:mm" within UtcOffsetRange; false on anything else. */
	bool ParseUtcOffset(const std::string& Text, FTimespan& OutOffset);
	/** ParseUtcOffset of --utc-offset; FUsageError "<What> takes +hh:mm or -hh:mm from ... , not '<Text>'". */
	FTimespan ParseUtcOffsetOption(const std::string& What, const std::string& Text);
}
